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
    /// Marks the link with an arrow at its end, as one that leads to further choices: ">" on the right, or in a
    /// right-to-left layout "<" on the left, with the text on the other side.
    void SetArrow(bool shown);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QChar GetArrow() const { return isRightToLeft() ? '<' : '>'; }
    /// Keeps the room for the arrow free of text.
    void PlaceArrow();

    bool m_arrow = false;
    bool m_selected = false;
};
