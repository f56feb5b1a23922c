#pragma once

#include "dialogs/library/LibraryOutline.h"
#include "foundation/system/Command.h"

#include <QWidget>

#include <functional>
#include <memory>

class QDialog;
class QListWidgetItem;
class QScrollArea;
class QToolButton;

namespace Ui {
class CVxLibraryForm;
}

/// The parts of the library panel that an editing mode can disable.
enum class EVxLibraryPart {
    BuildLinks = 0x1,
    EditLinks = 0x2,
    List = 0x4,
    Search = 0x8,
    PageLinks = 0x10,
    Appearance = 0x20,
    Floors = 0x40,
    All = 0xFFFF,
};
Q_DECLARE_FLAGS(EVxLibraryParts, EVxLibraryPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxLibraryParts)

/// The library panel, from which objects get onto the plan. It shows its home page, one page of the library or what a
/// search has found, and below that the appearance of whatever was clicked last and the floors.
class CVxLibraryForm : public QWidget {
    Q_OBJECT

public:
    explicit CVxLibraryForm(QWidget* parent = nullptr);
    ~CVxLibraryForm() override;

    [[nodiscard]] bool IsDockVisible() const;
    void ShowDock(bool show);
    void ApplyLanguage();
    void ApplyTouchLayout();
    void EnableParts(EVxLibraryParts parts, bool enabled);

    // Following the document

    void Refresh();
    /// Follows a change of the library, and stays on the page and at the place that it shows.
    void RefreshList();
    /// Reads the library's pages anew; RefillList must follow.
    void RebuildPages();
    void RefillList();
    void RefreshFloorButtons();
    /// Shows the document's appearance target, if any. With an empty caption the texts stay.
    void UpdateAppearancePart(const CVxString& caption, const CVxString& title);
    /// Shows the number of libraries on offer, unless 0, in the link to the additional ones.
    void on_DownloadCheckFinished(int count);

    // Browsing

    /// Ends a search and shows the page of that number; the home page for a number that is no page's.
    void ShowEntriesFrom(int page);
    [[nodiscard]] int GetEntryCount() const { return m_outline.GetCount(); }
    void BtnLibHomeClick();
    void StartSearch();
    /// The touch layout's way to the library. `anchor` may be null.
    void ShowAddObjectsPopup(QWidget* anchor);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CommandLink {
        QToolButton* Button;
        EVxCommand Command;
        const char* Icon;
    };

    [[nodiscard]] std::vector<CommandLink> GetCommandLinks() const;
    void SetUpLinks();
    void SetUpBrowser();
    void SetUpTargetAndFloors();
    /// Lets the contents scroll in a dock lower than they need, so that the docks below keep their places.
    void SetUpScrolling();
    void ShowSections();
    void ShowEnabledParts();

    [[nodiscard]] QString GetSearchText() const;
    [[nodiscard]] bool IsAtHome() const;
    [[nodiscard]] const CVxLibraryOutline::Entry* GetShownEntry() const;
    [[nodiscard]] QPixmap DrawTilePicture(int key) const;
    void GoBack();
    void OnTileClicked(const QListWidgetItem* item);
    void ActivateTile(const QListWidgetItem* item);
    void ShowListMenu(const QPoint& position);
    /// Does the work with the keyboard back on the plan, and from the pop-up only when that has closed.
    void RunOnPlan(std::function<void()> work);

    const std::unique_ptr<Ui::CVxLibraryForm> m_ui;
    CVxLibraryOutline m_outline;
    int m_page = CVxLibraryOutline::kHome;
    EVxLibraryParts m_disabledParts;
    QScrollArea* m_scroll = nullptr;
    QDialog* m_popup = nullptr;
    std::function<void()> m_afterPopup;
};

/// Makes the form in an untitled, fixed dock on the left of the main window.
[[nodiscard]] CVxLibraryForm* CreateLibraryDock();
