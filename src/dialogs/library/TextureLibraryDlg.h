#pragma once

#include "dialogs/library/TextureDialogDelegate.h"
#include "library/TextureLibrary.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxTextureLibraryDlg;
}

/// Lets the user choose a texture from the libraries, the project, a file or the clipboard, and say how large it is.
/// Tile widths are passed, shown and typed in the project's unit.
class CVxTextureLibraryDlg : public QDialog {
    Q_OBJECT

public:
    /// `delegate` may be null.
    CVxTextureLibraryDlg(CVxTextureDialogDelegate* delegate, QWidget* parent);
    ~CVxTextureLibraryDlg() override;

    /// Also turns to the page that lists the texture, if one does.
    void SetCurrentTexture(const CVxString& path, double tileWidth, EVxTextureFlags flags, const CVxString& itemId);
    void GetCurrentTexture(CVxString& path, double& tileWidth, EVxTextureFlags& flags, CVxString& itemId) const;
    /// By its untranslated name; nothing happens when there is no such page.
    void SelectPage(const CVxString& name);

    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyLanguage();
    void FillPages();
    void RestoreState();

    [[nodiscard]] const CVxTextureLibPage* GetShownPage() const;
    void FillItems();
    void ChooseItem(int row);
    void ShowCurrent();
    void UpdateButtons();
    [[nodiscard]] double ReadTileWidth() const;

    void ChooseFile();
    void PastePicture();
    void AddOwnPicture(const CVxString& path);
    [[nodiscard]] bool IsOwnPictureSelected() const;
    void RemoveOwnPicture();
    /// A size typed for one of the user's pictures is offered again the next time.
    void KeepOwnTileWidth();

    const std::unique_ptr<Ui::CVxTextureLibraryDlg> m_ui;
    CVxTextureDialogDelegate* const m_delegate;
    std::vector<const CVxTextureLibPage*> m_pages; ///< By the rows of the page list.
    CVxTextureLibItem m_current;
    double m_tileWidth = 0; ///< In the project's unit; counts while its field is not edited.
};
