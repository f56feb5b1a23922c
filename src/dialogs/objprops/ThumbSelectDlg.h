#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/text/String.h"

#include <QDialog>

#include <functional>
#include <memory>

class CVxDC;
class CVxPart;
class CVxThumbBorderWidget;

namespace Ui {
class CVxThumbSelectDlg;
}

enum class EVxVariantKind { SubType = 0, HandleType = 1 };

/// A grid of pictures, numbered from 1 row by row. A click on one chooses it and accepts the dialog.
class CVxThumbSelectDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxThumbSelectDlg(QWidget* parent = nullptr);
    ~CVxThumbSelectDlg() override;

    /// `currentIndex` counts from 0, and is -1 for none.
    void ShowVariants(CVxPart part, int currentIndex, EVxVariantKind kind);
    /// False when the picture cannot be loaded or has no whole cell.
    [[nodiscard]] bool ShowIconStrip(const CVxString& fileName, int currentNumber);

    /// 0 for none.
    [[nodiscard]] int GetSelection() const { return m_selection; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QSize GetRoomOnScreen() const;
    [[nodiscard]] QSize GetGridSize() const;
    [[nodiscard]] CVxIntRect GetCellRect(int number) const;
    void ShowPicture(const QSize& size, const std::function<void(CVxDC&)>& drawCells);
    void DrawSelectedCell(CVxDC& dc) const;
    void DrawStripSelection(CVxDC& dc) const;
    void HoverAt(const QPoint& position);

    const std::unique_ptr<Ui::CVxThumbSelectDlg> m_ui;
    CVxThumbBorderWidget* m_hoverFrame = nullptr;
    int m_cellSize = 1;
    int m_columns = 1;
    int m_count = 0;
    int m_selection = 0;
    int m_hovered = 0;
};
