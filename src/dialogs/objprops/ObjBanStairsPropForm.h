#pragma once

#include "dialogs/objprops/ObjPropSync.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CVxObjBanStairsPropForm;
}

/// The page of a banister: a lower part B and count - 1 equal parts A above it make up its height, which the page
/// works out and hands to the dialog.
class CVxObjBanStairsPropForm : public QWidget, public CVxObjPropSync {
    Q_OBJECT

public:
    explicit CVxObjBanStairsPropForm(QWidget* parent = nullptr);
    ~CVxObjBanStairsPropForm() override;

    void GetLinkedEdits() override;
    /// Then A takes up what the height has changed by.
    void CopyLinkedEditsBack() override;
    void RefreshPreview() override;
    void LoadFromPart(const CVxPart& part, bool multiple) override;
    /// The ratio is only worked out anew when the count, A or B has changed, and kept when it would not lie in [0, 1].
    void StoreToPart(CVxPart& part, bool multiple) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_edA_textEdited();
    void on_edZHeight_textEdited();
    void PaintPreview();

    const std::unique_ptr<Ui::CVxObjBanStairsPropForm> m_ui;
    int m_loadedCount = -1;
    QString m_loadedHeight; ///< The dialog's text as loaded, which A already matches.
};
