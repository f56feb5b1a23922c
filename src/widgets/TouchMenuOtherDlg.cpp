#include "widgets/TouchMenuOtherDlg.h"

#include "core/AppDoc.h"
#include "ui_TouchMenuOtherDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/HomeFormClickableLabel.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"
#include "widgets/StandardDialogs.h"

#include <QDir>

namespace {

/// Leaves room for the pointer towards the anchor.
constexpr int kPointerMargin = 10;

[[nodiscard]] Qt::Edge GetPopupSide(EVxCommand command)
{
    if (command == EVxCommand::PlaceToLayer)
        return Qt::LeftEdge;
    return command == EVxCommand::Floor ? Qt::TopEdge : Qt::BottomEdge;
}

[[nodiscard]] QString GetPlainCommandName(EVxCommand command)
{
    return CVxAppDoc::GetInstance().GetCommandName(command).ToQString();
}

} // namespace

QPoint PlacePopup(const QSize& size, const QRect& anchor, Qt::Edge side, const QSize& bounds)
{
    QPoint corner(anchor.center().x() - size.width() / 2, anchor.bottom());
    if (side == Qt::LeftEdge)
        corner = {anchor.left() - size.width(), anchor.center().y() - size.height() / 2};
    else if (side == Qt::TopEdge)
        corner.setY(anchor.top() - size.height());
    return {std::max(0, std::min(corner.x(), bounds.width() - 1 - size.width())),
            std::max(0, std::min(corner.y(), bounds.height() - 1 - size.height()))};
}

CVxTouchMenuOtherDlg::CVxTouchMenuOtherDlg(EVxCommand command, QWidget* anchor, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CVxTouchMenuOtherDlg>()),
      m_anchor(anchor),
      m_side(GetPopupSide(command))
{
    m_ui->setupUi(this);
    MakeResizableDialog(this);
    LocalizeForm("Messages", {{m_ui->btnBack, 88, "< Back"}});
    connect(m_ui->btnBack, &QPushButton::clicked, this, [this] { ShowPage(m_ui->page); });

    QFont titleFont = m_ui->lbTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    m_ui->lbTitle->setFont(titleFont);
    m_ui->lbTitle->setMinimumHeight(m_ui->btnBack->sizeHint().height());

    m_ui->page->setWindowTitle(GetPlainCommandName(command));
    FillPages(command);
    m_ui->pageLayout->addStretch();
    m_ui->pageFloorLayout->addStretch();

    if (anchor) {
        const int extra = ScaleToDpi(kPointerMargin);
        const QMargins pointer(0, m_side == Qt::BottomEdge ? extra : 0, m_side == Qt::LeftEdge ? extra : 0,
                               m_side == Qt::TopEdge ? extra : 0);
        layout()->setContentsMargins(layout()->contentsMargins() + pointer);
    }
    ShowPage(m_ui->page);
    PlaceAtAnchor();
}

CVxTouchMenuOtherDlg::~CVxTouchMenuOtherDlg() = default;

void CVxTouchMenuOtherDlg::FillPages(EVxCommand command)
{
    switch (command) {
    case EVxCommand::OpenOrNew:
        AddCommands({EVxCommand::NewProject, EVxCommand::Open, EVxCommand::BrowseProjects});
        AddSecondPageLink(LocalizeQ("Messages", 184, "Samples"));
        AddSamples();
        break;
    case EVxCommand::Export:
        AddCommands({EVxCommand::SaveAs, EVxCommand::Print, EVxCommand::SaveAsImage, EVxCommand::CopyImageToClipboard,
                     EVxCommand::CopyListingToClipboard, EVxCommand::CopyStatisticsToClipboard});
        break;
    case EVxCommand::MoreFunctions:
        AddSecondPageLink(LocalizeQ("Messages", 115, "Floor"));
        AddFloorCommands(m_ui->pageFloor);
        AddLink(m_ui->page, LocalizeQ("LayersWindow", 3, "Add Layer"), [this] { AskForNewLayer(); });
        AddCommands({EVxCommand::Transformations, EVxCommand::InsertAreas, EVxCommand::DimensionAllWalls,
                     EVxCommand::SelectAll, EVxCommand::RemoveAllObjects, EVxCommand::RemoveAllLabels,
                     EVxCommand::RemoveAllDimensionLines, EVxCommand::BrowseUserLibrary, EVxCommand::Comments,
                     EVxCommand::TerrainEditor, EVxCommand::Explore3DSetup});
        break;
    case EVxCommand::Floor:
        AddFloorCommands(m_ui->page);
        break;
    case EVxCommand::PlaceToLayer:
        AddLayers();
        break;
    default:
        break;
    }
}

CVxHomeFormClickableLabel* CVxTouchMenuOtherDlg::AddLink(QWidget* page, const QString& text,
                                                         std::function<void()> onClick)
{
    auto* link = new CVxHomeFormClickableLabel(text, page);
    page->layout()->addWidget(link);
    connect(link, &CVxClickableLabel::clicked, this, std::move(onClick));
    return link;
}

CVxHomeFormClickableLabel* CVxTouchMenuOtherDlg::AddClosingLink(QWidget* page, const QString& text,
                                                                std::function<void()> work)
{
    return AddLink(page, text, [this, work = std::move(work)] {
        reject();
        work();
    });
}

CVxHomeFormClickableLabel* CVxTouchMenuOtherDlg::AddCommand(QWidget* page, EVxCommand command)
{
    return AddClosingLink(page, GetPlainCommandName(command), [command] { GetShell().ProcessCommand(command); });
}

void CVxTouchMenuOtherDlg::AddCommands(std::initializer_list<EVxCommand> commands)
{
    for (const EVxCommand command : commands)
        AddCommand(m_ui->page, command);
}

void CVxTouchMenuOtherDlg::AddSecondPageLink(const QString& title)
{
    m_ui->pageFloor->setWindowTitle(title);
    AddLink(m_ui->page, title, [this] { ShowPage(m_ui->pageFloor); })->SetArrow(true);
}

void CVxTouchMenuOtherDlg::AddFloorCommands(QWidget* page)
{
    const CVxProject& project = CVxAppDoc::GetInstance().Project;
    const int floor = project.GetCurrentFloorIndex();
    AddCommand(page, EVxCommand::AddFloor);
    AddCommand(page, EVxCommand::RemoveFloor);
    AddCommand(page, EVxCommand::SwapWithHigherFloor)->setEnabled(floor < project.GetFloorCount() - 1);
    AddCommand(page, EVxCommand::SwapWithLowerFloor)->setEnabled(floor > 0);
}

void CVxTouchMenuOtherDlg::AddSamples()
{
    const QDir folder(CVxAppDoc::GetInstance().GetSamplesFolder().ToQString());
    for (const QFileInfo& file : folder.entryInfoList({"*.vnp"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        AddClosingLink(m_ui->pageFloor, file.completeBaseName(),
                       [file] { GetShell().OpenProjectFile(file.filePath()); });
}

void CVxTouchMenuOtherDlg::AddLayers()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxViewLayers& layers = doc.GetFloor().Layers;
    const int current = doc.GetCurrentPart() ? doc.GetCurrentPart()->Layer : layers.Active;
    for (int layer = layers.GetCount() - 1; layer >= 0; --layer) {
        const QString name = layers.GetName(layer).ToQString();
        AddClosingLink(m_ui->page, name.isEmpty() ? LocalizeQ("Messages", 57, "General Layer") : name, [layer] {
            GetShell().ProcessCommand(EVxCommand::PlaceToLayer, layer);
        })->SetSelected(layer == current);
    }
}

void CVxTouchMenuOtherDlg::ShowPage(QWidget* page)
{
    m_ui->stackedWidget->setCurrentWidget(page);
    m_ui->lbTitle->setText(page->windowTitle());
    setWindowTitle(page->windowTitle());
    m_ui->btnBack->setVisible(page != m_ui->page);
    adjustSize();
}

void CVxTouchMenuOtherDlg::PlaceAtAnchor()
{
    const QWidget* window = parentWidget();
    if (!m_anchor || !window)
        return;
    const QRect anchor(window->mapFromGlobal(m_anchor->mapToGlobal({})), m_anchor->size());
    move(window->mapToGlobal(PlacePopup(frameSize(), anchor, m_side, window->size())));
}

void CVxTouchMenuOtherDlg::AskForNewLayer()
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxString proposed = Localize("Messages", 56, "Layer") + " " + CVxString(doc.GetFloor().Layers.GetCount());

    // A pop-up grabs the keyboard, so it steps aside for the question; hiding it as a dialog would end its run.
    QWidget::setVisible(false);
    CVxString name;
    // A floor at the bound is told so before the name is asked for.
    if (!doc.MayGrowFloor(doc.GetFloor(), 1, 0) ||
        !AskForText(parentWidget(), Localize("LayersWindow", 3, "Add Layer"),
                    Localize("RenameDlg", 2, "Enter new name"), proposed, name)) {
        QWidget::setVisible(true);
        return;
    }

    doc.AddLayer(name.IsEmpty() ? proposed : name);
    GetAppHelper().RebuildLayerMenu(true);
    GetShell().UpdateToolbarVisibility();
    GetAppHelper().UpdateObjectToolbar();
    // Only a dialog that is shown ends its run when rejected.
    QWidget::setVisible(true);
    reject();
}
