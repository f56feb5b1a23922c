// Saves a picture of every window, dialog, menu and panel that the commands of the program open, so that a person can
// look at them all in one language, scale and layout:
//
//     screenshots OUTPUT [--languages FOLDER] [--touch] [--unit KEY] [PROJECT]
//
// The options and the language are the user's (run it with a home of its own); FOLDER adds further language files.
// KEY ("inches", "m", ...) converts the project into that unit first, so that every length is shown in it.
// Every command of the main window runs in turn, with one object selected, then with nothing; the properties of a
// door and of a dimension line follow. A window that a command opens is saved with each of its tabs, then cancelled.
// tools/screenshots/take runs it in every language, at both scales and in touch mode.

#include "app/MainWindow.h"
#include "app/panels/Panels.h"
#include "core/AppDoc.h"
#include "core/CommandCatalog.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "foundation/text/Units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <set>
#include <utility>

namespace {

using Cmd = EVxCommand;

/// Would leave the program, open another program, or wait on the network.
const std::set<Cmd> kLeftOut = {Cmd::Exit,         Cmd::Close,       Cmd::NewWindow,   Cmd::Help,
                                Cmd::VisitWebSite, Cmd::Wiki,        Cmd::SendAsEmail, Cmd::CheckForNewVersion,
                                Cmd::RecentFile1,  Cmd::RecentFile2, Cmd::RecentFile3, Cmd::RecentFile4,
                                Cmd::TouchMode,    Cmd::WhatsNew};

/// Change the look of the window, which is saved, and are then given again to change it back.
const std::set<Cmd> kToggles = {Cmd::HelpOverlay,     Cmd::LocalCoordinates,  Cmd::ShowObjects, Cmd::DrawBlackAndWhite,
                                Cmd::ShowAnnotations, Cmd::DrawFloorTextures, Cmd::ShowGrid,    Cmd::ShowGridLabels,
                                Cmd::ShowCaptions,    Cmd::ShowFloorPlanImage};

/// Take away or move out of sight what the later commands need.
const std::set<Cmd> kDestructive = {Cmd::Cut,
                                    Cmd::Remove,
                                    Cmd::RemoveAllObjects,
                                    Cmd::RemoveAllLabels,
                                    Cmd::RemoveAllDimensionLines,
                                    Cmd::RemoveFloor,
                                    Cmd::ClearAnnotations,
                                    Cmd::Ungroup,
                                    Cmd::RemoveFloorPlanImage,
                                    Cmd::DiscardChanges,
                                    Cmd::AcceptChanges,
                                    Cmd::AddFloor,
                                    Cmd::SwapWithHigherFloor,
                                    Cmd::SwapWithLowerFloor,
                                    Cmd::GoUpOneFloor,
                                    Cmd::GoDownOneFloor};

void Wait(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QString FileNamePart(QString text)
{
    text.remove('&');
    text.replace(QRegularExpression("[^\\w]+", QRegularExpression::UseUnicodePropertiesOption), "-");
    return text.left(40).toLower();
}

/// The texts of `form` that their widgets show cut off, as "objectName: text".
QStringList FindClippedTexts(const QWidget& form)
{
    QStringList clipped;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&form) || widget->width() <= 0)
            continue;
        QString text;
        bool cut = false;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            if (label->wordWrap())
                cut = label->heightForWidth(label->width()) > label->height() + 1;
            else
                cut = label->sizeHint().width() > label->width() + 1;
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (const auto* tool = qobject_cast<const QToolButton*>(widget);
                tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            text = button->text();
            cut = button->sizeHint().width() > button->width() + 1;
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            text = group->title();
            cut = group->fontMetrics().horizontalAdvance(text) + 12 > group->width();
        }
        if (cut && !text.trimmed().isEmpty() && !text.startsWith('<'))
            clipped << QString("%1: %2").arg(widget->objectName(), text.simplified());
    }
    return clipped;
}

/// Saves the windows that open while a command runs, and closes them again.
class CVxWindowCatcher : public QObject {
public:
    CVxWindowCatcher(QString folder, QTextStream& index) : m_folder(std::move(folder)), m_index(index)
    {
        m_timer.setInterval(150);
        connect(&m_timer, &QTimer::timeout, this, &CVxWindowCatcher::Look);
    }

    void Begin(const QString& name)
    {
        m_name = name;
        m_count = 0;
        m_before.clear();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                m_before.insert(widget);
        }
        m_timer.start();
    }

    /// Waits for windows that the command opened without a loop of their own.
    void End()
    {
        Wait(300);
        Look();
        m_timer.stop();
    }

    /// As NAME.png, with a line in the index.
    void Save(QWidget& widget, const QString& name)
    {
        const QString file = name + ".png";
        widget.grab().save(QDir(m_folder).filePath(file));
        const QSize size = widget.size();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        m_index << file << '\t' << widget.metaObject()->className() << '\t' << widget.windowTitle() << '\t'
                << size.width() << 'x' << size.height()
                << (size.width() > screen.width() || size.height() > screen.height() ? "\tlarger than the screen" : "");
        if (const QStringList clipped = FindClippedTexts(widget); !clipped.isEmpty())
            m_index << "\tcut off: " << clipped.join(" | ");
        m_index << '\n';
        m_index.flush();
    }

private:
    void Look()
    {
        if (m_busy)
            return;
        m_busy = true;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            Wait(200);
            Save(*popup, m_name + Suffix("menu"));
            popup->close();
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || m_before.contains(widget) || qobject_cast<QMenu*>(widget) ||
                widget->inherits("QTipLabel"))
                continue;
            m_before.insert(widget);
            Wait(500);
            if (!widget->isVisible())
                continue;
            const QString name = m_name + Suffix(FileNamePart(widget->metaObject()->className()));
            Save(*widget, name);
            for (QTabWidget* tabs : widget->findChildren<QTabWidget*>()) {
                if (!tabs->isVisible())
                    continue;
                const int current = tabs->currentIndex();
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    if (tab == current || !tabs->isTabEnabled(tab))
                        continue;
                    tabs->setCurrentIndex(tab);
                    Wait(150);
                    Save(*widget, QString("%1-tab%2").arg(name).arg(tab));
                }
                tabs->setCurrentIndex(current);
            }
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
            else
                widget->close();
            Wait(200);
        }
        m_busy = false;
    }

    QString Suffix(const QString& what)
    {
        return QString("-%1%2").arg(what).arg(m_count++ ? QString::number(m_count) : "");
    }

    QString m_folder;
    QTextStream& m_index;
    QString m_name;
    int m_count = 0;
    bool m_busy = false;
    QSet<QWidget*> m_before;
    QTimer m_timer;
};

/// The first part of that type on the floor, or -1.
int FindPart(const CVxAppDoc& doc, EVxPartType type)
{
    const CVxPartSlots& parts = doc.GetFloor().Parts;
    for (int index = 0; index < parts.GetSlotCount(); ++index) {
        if (const CVxPart* part = parts.GetUsed(index); part && part->Type == type)
            return index;
    }
    return -1;
}

void RunCommands(CVxMainWindow& window, CVxWindowCatcher& catcher, QTextStream& index, const QString& prefix,
                 const std::set<Cmd>& only)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    for (int number = 1; number <= 175; ++number) {
        const auto command = static_cast<Cmd>(number);
        if (kLeftOut.count(command) || kDestructive.count(command) || (!only.empty() && !only.count(command)))
            continue;
        if (!window.GetAction(command) && GetDefaultCommandName(command).IsEmpty())
            continue;
        if (const QAction* action = window.GetAction(command);
            action ? !action->isEnabled() : !doc.GetCommandState(command)) {
            index << prefix << number << "\tdisabled\n";
            continue;
        }
        // The same name in every language, so that the folders compare picture by picture.
        const QString name = QString("%1%2").arg(prefix).arg(number, 3, 10, QChar('0'));
        catcher.Begin(name);
        // The earlier commands changed the project, and the wizard would only be reached past the save question,
        // which the commands that open files show as well.
        const bool modified = std::exchange(doc.Project.Modified, doc.Project.Modified && command != Cmd::NewProject);
        window.ProcessCommand(command);
        doc.Project.Modified = doc.Project.Modified || modified;
        catcher.End();
        // An editing mode, or a changed look, is the window's own picture, and is left again.
        const bool mode = doc.GetActiveMode().has_value();
        if (mode || kToggles.count(command)) {
            Wait(300);
            catcher.Save(window, name + "-window");
            catcher.Begin(name + "-leave");
            if (mode)
                doc.EndEditingMode(true, true);
            else
                window.ProcessCommand(command);
            catcher.End();
        }
        doc.CancelCurrentMode(false);
        index << name << "\tobjects: " << doc.GetFloor().Parts.GetUsedCount() << '\n';
    }
}

/// Into the unit of that key or English name ("inches", "m", ...).
bool ConvertProject(const CVxStringA& name)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    for (int code = 0; code < kUnitCount; ++code) {
        const auto unit = static_cast<EVxUnit>(code);
        if (GetUnitKey(unit) == name || GetUnitLongName(unit) == CVxString(name))
            return unit == doc.Project.Unit || doc.ConvertProjectUnit(doc.Project.Unit, unit);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(QIcon(":/icons/vintora.png"));

    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("Usage: screenshots OUTPUT [--languages FOLDER] [--touch] [--unit KEY] [PROJECT]\n", stderr);
        return 2;
    }
    const QString output = arguments.takeFirst();
    QDir().mkpath(output);
    bool touch = false;
    CVxStringA unit;
    QStringList rest;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == "--languages" && !arguments.isEmpty())
            CVxLocalize::GetInstance().ScanLanguageFiles(arguments.takeFirst());
        else if (argument == "--touch")
            touch = true;
        else if (argument == "--unit" && !arguments.isEmpty())
            unit = CVxStringA(arguments.takeFirst().toUtf8().constData());
        else
            rest << argument;
    }

    QFile indexFile(QDir(output).filePath("index.tsv"));
    if (!indexFile.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Cannot write into %s\n", qPrintable(output));
        return 1;
    }
    QTextStream index(&indexFile);
    index.setCodec("UTF-8");

    CVxWindowCatcher catcher(output, index);
    // The first-run questions, if any, are pictures too.
    catcher.Begin("000-start");
    CVxMainWindow window(CVxCommandLine::Parse(QStringList("vintora") + rest, QApplication::applicationDirPath()));
    bool started = false;
    QEventLoop startUp;
    QObject::connect(&window, &CVxMainWindow::started, &startUp, [&] {
        started = true;
        startUp.quit();
    });
    QTimer::singleShot(60000, &startUp, &QEventLoop::quit);
    window.show();
    QApplication::setActiveWindow(&window);
    startUp.exec();
    if (!started) {
        std::fputs("The window did not start\n", stderr);
        return 1;
    }
    catcher.End();
    if (!unit.IsEmpty() && !ConvertProject(unit)) {
        std::fprintf(stderr, "Cannot show the project in %s\n", unit.c_str());
        return 1;
    }
    if (touch != CVxOptions::GetInstance()->TouchInterface)
        window.ProcessCommand(Cmd::TouchMode);
    if (window.isMaximized())
        Wait(1000);
    else
        window.resize(QSize(1400, 860).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
    Wait(1000);
    catcher.Save(window, "000-window");

    for (EVxPanel panel : {EVxPanel::Library, EVxPanel::ObjectListing, EVxPanel::Setup3D, EVxPanel::Align,
                           EVxPanel::Layers, EVxPanel::Attachments, EVxPanel::Comments}) {
        window.GetPanels().ShowDock(panel, true);
        Wait(300);
    }
    int menuNumber = 0;
    for (QAction* entry : window.menuBar()->actions()) {
        if (QMenu* menu = entry->menu()) {
            menu->popup(window.mapToGlobal(window.menuBar()->actionGeometry(entry).bottomLeft()));
            Wait(300);
            catcher.Save(*menu, QString("002-menu%1").arg(menuNumber++));
            menu->close();
        }
    }

    int dockNumber = 0;
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
        if (dock->isVisible())
            catcher.Save(*dock, QString("001-panel%1-%2").arg(dockNumber++).arg(FileNamePart(dock->objectName())));
    }
    catcher.Save(window, "001-window-all-panels");

    CVxAppDoc& doc = CVxAppDoc::GetInstance();

    const std::set<Cmd> onSelection = {Cmd::Properties,
                                       Cmd::Relocate,
                                       Cmd::AlignOrDistribute,
                                       Cmd::PlaceToLayer,
                                       Cmd::FloorColor,
                                       Cmd::DimensionObject,
                                       Cmd::SelectObjectImage,
                                       Cmd::Lock,
                                       Cmd::ContextCopyProperties,
                                       Cmd::CopyProperties,
                                       Cmd::Transformations,
                                       Cmd::MoreFunctions,
                                       Cmd::Export,
                                       Cmd::Group,
                                       Cmd::EditFromSide};
    for (int slot = 0; slot < doc.GetFloor().Parts.GetSlotCount(); ++slot) {
        if (const CVxPart* part = doc.GetFloor().Parts.GetUsed(slot))
            index << "part " << slot << '\t' << int(part->Type) << '\n';
    }
    if (const int object = FindPart(doc, EVxPartType::LibraryObject); object >= 0) {
        doc.SelectOnly(object, true);
        Wait(300);
        RunCommands(window, catcher, index, "object-", onSelection);
    }
    for (EVxPartType type : {EVxPartType::Door, EVxPartType::Window, EVxPartType::Label, EVxPartType::MeasLine,
                             EVxPartType::Polygon, EVxPartType::Table, EVxPartType::ComplexObject}) {
        if (const int part = FindPart(doc, type); part >= 0) {
            doc.SelectOnly(part, true);
            Wait(300);
            RunCommands(window, catcher, index, QString("type%1-").arg(int(type)), {Cmd::Properties});
        }
    }
    window.ProcessCommand(Cmd::Deselect);
    RunCommands(window, catcher, index, "", {});

    index.flush();
    indexFile.close();
    // The project is left as it was: nothing is to be saved, and no question asked.
    std::fflush(nullptr);
    std::_Exit(0);
}
