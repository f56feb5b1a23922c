#pragma once

#include "dialogs/objprops/ObjPropSync.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class CVxObjBanStairsPropForm;
}

/// The rail ratio, the share of the height that the lower part B takes, of a banister whose height is B and `count` - 1
/// equal parts A above it. None for parts that give no banister to draw: A or B below 0, or no height at all.
[[nodiscard]] std::optional<double> GetBanisterRailRatio(double a, double b, int count);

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
    /// The ratio is only worked out anew when the count, A or B has changed, and kept when they give no banister.
    void StoreToPart(CVxPart& part, bool multiple) override;
    /// Changed parts that give no banister are refused.
    [[nodiscard]] bool ConfirmValues() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_edA_textEdited();
    void on_edZHeight_textEdited();
    void PaintPreview();
    [[nodiscard]] bool IsChanged() const;

    const std::unique_ptr<Ui::CVxObjBanStairsPropForm> m_ui;
    int m_loadedCount = -1;
    QString m_loadedHeight; ///< The dialog's text as loaded, which A already matches.
};
