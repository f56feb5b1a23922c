#include "app/MainWindow.h"

#include "app/MainRenderArea.h"
#include "app/MainStatusBar.h"
#include "app/MainToolbar.h"
#include "app/ViewGeometry.h"
#include "core/AppDoc.h"
#include "foundation/text/Localize.h"
#include "model/selection/HandleMetrics.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ScreenScale.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kButtonSize = 34;
constexpr int kTouchButtonSize = 40;
constexpr int kMenuArrowWidth = 20;
constexpr int kPopupRadius = 10;
constexpr int kPanelSpacing = 18;
constexpr int kPanelTop = 20;

/// Keeps a pop-up's shape in step with its size, since a pop-up of several pages takes the size of each page.
class CVxPopupShaper : public QObject {
public:
    CVxPopupShaper(QWidget* popup, QPoint anchorCentre) : QObject(popup), m_anchorCentre(anchorCentre)
    {
        popup->installEventFilter(this);
        Shape(*popup);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            Shape(static_cast<QWidget&>(*watched));
        return false;
    }

private:
    void Shape(QWidget& popup) const
    {
        popup.setMask(MakePopupShape(popup.size(), m_anchorCentre - popup.pos(),
                                     static_cast<int>(kPopupRadius * GetDpiScaleFactor())));
    }

    const QPoint m_anchorCentre;
};

[[nodiscard]] EVxToolbarMode GetToolbarMode()
{
    if (GetAppHelper().IsTabletDevice())
        return EVxToolbarMode::Tablet;
    return GetAppHelper().IsTouchMode() ? EVxToolbarMode::Touch : EVxToolbarMode::Desktop;
}

/// Its Finish button rejects it, like its close box.
QDialog* MakeInteractionPanel(const CVxString& text, QWidget* parent)
{
    auto* panel =
        new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    panel->setWindowTitle(LocalizeQ("Toolbar", 37, "Touch Mode"));
    auto* label = new QLabel(text.ToQString());
    label->setTextFormat(Qt::PlainText);
    auto* finish = new QPushButton(LocalizeQ("Messages", 89, "Finish"));
    QObject::connect(finish, &QPushButton::clicked, panel, &QDialog::reject);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(kPanelSpacing, kPanelSpacing, kPanelSpacing, kPanelSpacing);
    layout->setSpacing(kPanelSpacing);
    layout->addWidget(label);
    layout->addWidget(finish);
    panel->setFixedSize(panel->sizeHint());
    return panel;
}

} // namespace

void CVxMainWindow::ToggleTouchMode()
{
    m_doc.ExecuteCommand(EVxCommand::TouchMode);
    ApplyTouchMode();
    m_doc.UpdateZoomScale();
    m_renderArea->update();
}

void CVxMainWindow::ApplyTouchMode()
{
    const bool touch = GetAppHelper().IsTouchMode();
    CVxHandleMetrics::Init();
    m_renderArea->GrabGestures();

    m_toolbar->SetCommandChecked(EVxCommand::TouchMode, touch);
    m_toolbar->ShowActionsForMode(GetToolbarMode());
    ApplyToolBarStyle();
    SetToolBarButtonSize(m_toolbar, kButtonSize, kTouchButtonSize);
    SetUpToolButtons();
    UpdateToolbarVisibility();
    UpdateSelectionBar();
    UpdateFloorCommands();

    menuBar()->setVisible(!touch);
    m_statusBar->setVisible(!touch);
    m_panels.ApplyTouchMode(touch);
    emit touchModeChanged();
}

void CVxMainWindow::ApplyToolBarStyle()
{
    const QString hover = GetAppHelper().IsTouchMode() ? "" : " QToolButton:hover,";
    m_toolbar->setStyleSheet(
        "QToolBar { background-color: rgb(245, 246, 247); }" + hover +
        " QToolButton:checked { border: 1px solid rgb(116, 149, 216); background-color: rgb(198, 211, 239); }");
}

void CVxMainWindow::SetUpToolButtons()
{
    if (QToolButton* button = m_toolbar->GetToolButton(EVxCommand::ModeBuildOnFloorPlanImage)) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setFixedWidth(static_cast<int>(m_toolbar->iconSize().width() + kMenuArrowWidth * GetDpiScaleFactor()));
    }
    m_copyPropertiesButton = m_toolbar->GetToolButton(EVxCommand::CopyProperties);
}

void CVxMainWindow::ShowInteractionPanel(const CVxString& text)
{
    if (!m_interactionPanel) {
        m_interactionPanel = MakeInteractionPanel(text, this);
        connect(m_interactionPanel, &QDialog::rejected, this, &CVxMainWindow::OnInteractionViewFinishPressed);
    }
    m_interactionPanel->move(x() + width() / 2 - m_interactionPanel->width() / 2, y() + kPanelTop);
    m_interactionPanel->show();
    m_toolbar->setEnabled(false);
}

void CVxMainWindow::CloseInteractionPanel()
{
    if (QDialog* panel = std::exchange(m_interactionPanel, nullptr)) {
        panel->hide();
        panel->deleteLater();
    }
    m_toolbar->setEnabled(true);
}

void CVxMainWindow::OnInteractionViewFinishPressed()
{
    m_doc.CancelCurrentMode(false);
    CloseInteractionPanel();
}

int CVxMainWindow::ExecPopupDialog(QDialog* dialog, QWidget* anchor)
{
    dialog->setStyleSheet("QDialog { background: rgb(250,250,250); }");
    dialog->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    if (anchor)
        new CVxPopupShaper(dialog, anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() / 2)));

    auto* clickCatcher = new CVxClickableLabel(this);
    clickCatcher->setStyleSheet("background: rgba(0, 0, 0, 40);"); // Sets the pop-up off from the white plan.
    clickCatcher->setGeometry(rect());
    clickCatcher->show();
    connect(clickCatcher, &CVxClickableLabel::clicked, dialog, &QDialog::reject);
    connect(dialog, &QDialog::finished, clickCatcher, &QWidget::hide);
    const int result = dialog->exec();
    clickCatcher->deleteLater();
    return result;
}
