#pragma once

#include "foundation/system/Command.h"

#include <QDialog>

#include <functional>
#include <memory>

class CVxHomeFormClickableLabel;

namespace Ui {
class CVxTouchMenuOtherDlg;
}

/// The corner of a pop-up of `size` that lies at that `side` of the anchor, pushed into an area of `bounds`.
[[nodiscard]] QPoint PlacePopup(const QSize& size, const QRect& anchor, Qt::Edge side, const QSize& bounds);

/// The panel of large links that stands in for a menu in touch mode. Run it with IVxShell::ExecPopupDialog.
class CVxTouchMenuOtherDlg : public QDialog {
    Q_OBJECT

public:
    /// `command` is OpenOrNew, Export, MoreFunctions, Floor or PlaceToLayer. `anchor` may be null.
    CVxTouchMenuOtherDlg(EVxCommand command, QWidget* anchor, QWidget* parent);
    ~CVxTouchMenuOtherDlg() override;

private:
    void FillPages(EVxCommand command);
    CVxHomeFormClickableLabel* AddLink(QWidget* page, const QString& text, std::function<void()> onClick);
    /// The link closes the pop-up before it does its work.
    CVxHomeFormClickableLabel* AddClosingLink(QWidget* page, const QString& text, std::function<void()> work);
    CVxHomeFormClickableLabel* AddCommand(QWidget* page, EVxCommand command);
    void AddCommands(std::initializer_list<EVxCommand> commands);
    void AddSecondPageLink(const QString& title);
    void AddFloorCommands(QWidget* page);
    void AddSamples();
    void AddLayers();

    void ShowPage(QWidget* page);
    void PlaceAtAnchor();
    void AskForNewLayer();

    const std::unique_ptr<Ui::CVxTouchMenuOtherDlg> m_ui;
    QWidget* const m_anchor;
    const Qt::Edge m_side; ///< Of the anchor, where the pop-up stands.
};
