#pragma once

#include "dialogs/output/PartListing.h"

#include <QTableWidgetItem>
#include <QTimer>
#include <QWidget>

#include <memory>

class QMenu;

namespace Ui {
class CVxPartListForm;
}

/// A cell that sorts by the number in its user role rather than by its text.
class CVxPartTableWidgetNumItem : public QTableWidgetItem {
public:
    CVxPartTableWidgetNumItem() = default;

    bool operator<(const QTableWidgetItem& other) const override;
};

/// The docked object listing: the objects of the current floor with their sizes, positions, grid cells and prices.
/// Its rows and the plan's selection follow each other. Requests to refill are gathered into one, made when the event
/// loop is next idle, or when the panel is shown again.
class CVxPartListForm : public QWidget {
    Q_OBJECT

public:
    explicit CVxPartListForm(QWidget* parent = nullptr);
    ~CVxPartListForm() override;

    /// Asks for a refill from the current floor.
    void RefreshListing();
    /// Makes a refill that was asked for at once.
    void FlushRefresh();
    /// Groups the objects of the floor anew, for the rows, the selection and the export.
    void BuildGroups(const CVxFloor& floor);
    void UpdateTotalPrice();
    void Localize();
    void SaveState();
    [[nodiscard]] bool IsDockVisible() const;
    void ShowDock(bool show);
    void UpdateButtonSizes();
    /// Runs the export dialog and copies the rows to the clipboard.
    void ExportToClipboard();

    /// The entries of the rows from the top down, as the user has sorted them.
    [[nodiscard]] std::vector<int> GetRowEntries() const;
    [[nodiscard]] CVxListingSource GetSource() const;
    [[nodiscard]] int GetColumnMask() const { return m_columns; }
    [[nodiscard]] QPoint GetFloatingPosition() const { return m_floatingPosition; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ReadState();
    void ApplyColumns();
    void CreateMenus();
    void RefillListing();
    void FindNext(bool next);

    void ChkGroupedClick();
    void BtnColDefClick();
    void ColumnShow1Click();
    void PartContextMenuRequested(const QPoint& position);
    void PartItemSelectionChanged();
    void EdFindTextChanged();
    void EdFindReturnPressed();
    void ObjectPropertiesShortcutPressed();

    const std::unique_ptr<Ui::CVxPartListForm> m_ui;
    const std::unique_ptr<QMenu> m_columnMenu;
    const std::unique_ptr<QMenu> m_objectMenu;
    int m_columns = kDefaultListingColumns;
    int m_widths[kListingColumnCount] = {90, 50, 120, 120, 40, 55};
    QPoint m_floatingPosition;
    std::vector<CVxListingGroup> m_groups;
    bool m_refreshLock = false;
    bool m_echoGuard = true; ///< Until the first refill, so that no selection reaches the plan before.
    bool m_dirty = true;     ///< A refill waits for the panel to be shown.
    QTimer m_refillTimer;
};

/// The panel in a dock at the right of the main window, floating where it was left when it was not docked.
[[nodiscard]] CVxPartListForm* CreatePartListDock();
