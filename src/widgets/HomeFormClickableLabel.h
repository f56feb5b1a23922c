#pragma once

#include "widgets/ClickableLabel.h"

[[nodiscard]] QString MakeLinkStyleSheet(bool selected);
/// The widget's font, enlarged for a link.
[[nodiscard]] QFont MakeLinkFont(const QWidget* widget);

/// A large link in a list of choices. Its text is plain, since it may be a name from a file.
class CVxHomeFormClickableLabel : public CVxClickableLabel {
    Q_OBJECT

public:
    explicit CVxHomeFormClickableLabel(QWidget* parent = nullptr);
    explicit CVxHomeFormClickableLabel(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    /// Marks the link with a ">" at its end, as one that leads to further choices.
    void SetArrow(bool shown);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int GetArrowWidth() const;

    bool m_arrow = false;
    bool m_selected = false;
};
