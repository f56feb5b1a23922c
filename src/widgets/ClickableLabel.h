#pragma once

#include <QLabel>

/// A label that acts as a link or a button, for any mouse button.
class CVxClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit CVxClickableLabel(QWidget* parent = nullptr);
    explicit CVxClickableLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
