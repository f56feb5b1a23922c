#pragma once

#include <QWidget>

enum class EVxBorderSide { Top = 1, Bottom = 4, Left = 16, Right = 64 };
Q_DECLARE_FLAGS(EVxBorderSides, EVxBorderSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxBorderSides)

/// A frame over one cell of a grid of thumbnails. The mouse passes through it.
class CVxThumbBorderWidget : public QWidget {
    Q_OBJECT

public:
    explicit CVxThumbBorderWidget(QWidget* parent = nullptr);

    /// The cell is in the coordinates of `reference`, a sibling of this widget.
    void PlaceOver(const QWidget* reference, int x, int y, int width, int height);
    /// Thick lines on those sides; without any, a thin frame all round.
    void SetBorderSides(EVxBorderSides sides);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EVxBorderSides m_sides;
};
