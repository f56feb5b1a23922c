#include "app/AboutText.h"
#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "app/ToolBarHints.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"
#include "widgets/HomeFormClickableLabel.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr QColor kVeilColor(255, 255, 255, 80);
constexpr int kHintWidth = 300;
constexpr double kAboutFontFactor = 1.2;

/// The extension of a bar too short for its buttons closes once the overlay covers it, so it is closed first: the
/// labels are for the buttons that stay in view.
void CloseExtension(const QToolBar& bar)
{
    auto* extension = bar.findChild<QToolButton*>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly);
    if (extension && extension->isChecked())
        extension->click();
}

[[nodiscard]] QPixmap PaintOverlay(const QWidget& window, std::initializer_list<const QToolBar*> bars)
{
    for (const QToolBar* bar : bars) {
        if (bar)
            CloseExtension(*bar);
    }
    const qreal ratio = qApp->devicePixelRatio();
    QImage picture(int(window.width() * ratio), int(window.height() * ratio), QImage::Format_ARGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(kVeilColor);

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    std::vector<CVxToolBarHint> placed;
    for (const QToolBar* bar : bars) {
        if (bar && bar->isVisible())
            PaintToolBarHints(painter, *bar, window, placed);
    }
    painter.end();
    return QPixmap::fromImage(picture);
}

[[nodiscard]] QFrame* CreatePanel(const QString& name)
{
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setStyleSheet("#" + name +
                         " { background-color: rgba(255,255,255, 180); border: 1px solid rgb(180, 180, 180); }");
    new QVBoxLayout(panel);
    return panel;
}

[[nodiscard]] QFrame* CreateLinkPanel(const CVxMainToolbar& toolbar)
{
    QFrame* panel = CreatePanel("pLinkParent");
    auto* hint = new QLabel(LocalizeQ("Messages", 185, "Use more fingers to move objects with higher precision"));
    hint->setWordWrap(true);
    hint->setMaximumWidth(kHintWidth);
    panel->layout()->addWidget(hint);

    for (const EVxCommand command : {EVxCommand::Help, EVxCommand::Wiki, EVxCommand::WhatsNew}) {
        const CVxAction* action = toolbar.FindAction(command);
        if (!action || !action->isVisible())
            continue;
        auto* link = new CVxHomeFormClickableLabel(action->GetPlainText());
        link->setStyleSheet("QLabel { color: blue; text-decoration: underline; padding: 4px; }");
        QObject::connect(link, &CVxClickableLabel::clicked, action, &QAction::trigger);
        panel->layout()->addWidget(link);
        panel->layout()->setAlignment(link, Qt::AlignCenter);
    }
    return panel;
}

[[nodiscard]] QFrame* CreateAboutPanel()
{
    QFrame* panel = CreatePanel("pAboutParent");
    QFont font = panel->font();
    font.setPointSizeF(font.pointSizeF() * kAboutFontFactor);
    const auto addLabel = [&](const QString& text, Qt::TextFormat format) {
        auto* label = new QLabel;
        label->setTextFormat(format);
        label->setText(text);
        label->setFont(font);
        label->setOpenExternalLinks(format == Qt::RichText);
        panel->layout()->addWidget(label);
    };
    addLabel(GetAboutText().ToQString() + "\n", Qt::PlainText);
    addLabel(QString("web: <a href=\"%1\">%1</a>").arg(kWebSiteUrl), Qt::RichText);
    addLabel(QString("email: <a href=\"mailto:%1\">%1</a>").arg(kMailAddress), Qt::RichText);
    return panel;
}

/// The touch layout has no Help menu, so its contents stand in the middle of the overlay.
void AddTouchPanels(QWidget& overlay, const CVxMainToolbar& toolbar)
{
    auto* grid = new QGridLayout(&overlay);
    grid->setSpacing(0);
    for (const auto& [row, column] : {std::pair(0, 0), std::pair(0, 2), std::pair(2, 4)})
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row, column);
    grid->addWidget(CreateLinkPanel(toolbar), 1, 1);
    grid->addWidget(CreateAboutPanel(), 1, 3);
}

} // namespace

void CVxMainWindow::ShowHelpOverlay()
{
    const CVxPanel* layers = m_panels.Find(EVxPanel::Layers);
    const QToolBar* layersBar = layers ? layers->GetForm()->findChild<QToolBar*>() : nullptr;

    auto* overlay = new CVxClickableLabel(this);
    overlay->setObjectName("HelpOverlay");
    overlay->setPixmap(PaintOverlay(*this, {m_toolbar, m_selectionBar, m_alignBar, layersBar}));
    overlay->setGeometry(rect());
    if (GetAppHelper().IsTouchMode())
        AddTouchPanels(*overlay, *m_toolbar);
    overlay->show();
    connect(overlay, &CVxClickableLabel::clicked, overlay, &QObject::deleteLater);
}
