#pragma once

#include <QString>

#include <vector>

class QWidget;

/// The visible widgets of the window that the user reads or clicks, which must neither be cut short nor lie on one
/// another.
[[nodiscard]] std::vector<QWidget*> GetLeafWidgets(QWidget& window);
/// The object name and the class, for messages.
[[nodiscard]] QString DescribeWidget(const QWidget* widget);

/// Fails for a caption narrower than its text, for two widgets that overlap, and for a widget that reaches beyond its
/// window.
void ExpectTidyLayout(QWidget& window);
