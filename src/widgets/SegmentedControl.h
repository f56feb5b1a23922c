#pragma once

#include <QWidget>

#include <vector>

class QToolButton;

/// The sets of pictograms that a segmented control can draw for itself.
enum class EVxSegmentSet {
    LineEnds = 0,      ///< None, slash, arrow, dot, outside arrow.
    LineStyles = 1,    ///< In the order of EVxLineStyle.
    LineWidths = 2,    ///< 1, 2, 4 and 7 pixels.
    FillStyles = 3,    ///< In the order of EVxFillStyle.
    WallReference = 4, ///< One face, the axis, the other face, custom.
};

/// A row of joined buttons of which at most one is selected. It runs left to right in every language.
/// An index that names no segment is ignored everywhere.
class CVxSegmentedControl : public QWidget {
    Q_OBJECT

public:
    explicit CVxSegmentedControl(QWidget* parent = nullptr);

    [[nodiscard]] int segmentCount() const { return static_cast<int>(m_segments.size()); }
    void setSegmentCount(int count);
    void setPredefinedSegments(EVxSegmentSet set);

    /// -1 for none.
    [[nodiscard]] int selectedSegment() const;
    /// -1 keeps the selection, like every index without a segment; see clearSelection.
    void setSelectedSegment(int index);
    /// For a value that differs among several objects.
    void clearSelection();

    void setSegmentText(int index, const QString& text);
    void setSegmentToolTip(int index, const QString& text);
    /// Without a positive width and height the icon size stays.
    void setSegmentIcon(int index, const QIcon& icon, int width = 0, int height = 0);
    [[nodiscard]] QToolButton* GetSegmentButton(int index) const;

signals:
    /// On every click, even on the selected segment, and never for a change made by the program.
    void selectedSegmentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintSegment(QToolButton* segment) const;

    std::vector<QToolButton*> m_segments;
};
