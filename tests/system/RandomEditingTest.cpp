#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "core/AppDoc.h"
#include "support/MainWindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <sstream>
#include <thread>

// A seeded stream of what a user does, sent to the real window: commands, clicks, drags, keys, editing modes, pastes,
// undos, floors and units. VINTORA_RANDOM_STEPS and VINTORA_RANDOM_SEED choose a longer or another run, and
// VINTORA_RANDOM_CHECK_EVERY the number of steps between two checks of the project (100).

namespace {

using namespace std::chrono_literals;

/// Commands that leave the program, start other programs or the network, or open windows of their own.
const EVxCommand kLeftOut[] = {
    EVxCommand::None,           EVxCommand::Exit,          EVxCommand::NewWindow,      EVxCommand::Help,
    EVxCommand::WhatsNew,       EVxCommand::VisitWebSite,  EVxCommand::Wiki,           EVxCommand::CheckForNewVersion,
    EVxCommand::SendAsEmail,    EVxCommand::ExportWebPage, EVxCommand::FollowLink,     EVxCommand::Explore3D,
    EVxCommand::Explore3DSetup, EVxCommand::Print,         EVxCommand::BrowseProjects, EVxCommand::ShoppingCart,
};

const EVxCommand kModes[] = {
    EVxCommand::EditWalls,       EVxCommand::Rooms,          EVxCommand::TerrainEditor,     EVxCommand::Annotations,
    EVxCommand::Attachments,     EVxCommand::EditFromSide,   EVxCommand::EditPolygonPoints, EVxCommand::AcceptChanges,
    EVxCommand::DiscardChanges,  EVxCommand::SelectionTool,  EVxCommand::NewWall,           EVxCommand::NewWallPolygon,
    EVxCommand::NewFloorOpening, EVxCommand::NewMeasurement,
};

const EVxCommand kEdits[] = {
    EVxCommand::Undo,
    EVxCommand::Redo,
    EVxCommand::Undo,
    EVxCommand::Copy,
    EVxCommand::Cut,
    EVxCommand::Paste,
    EVxCommand::Paste,
    EVxCommand::SelectAll,
    EVxCommand::Duplicate,
    EVxCommand::Remove,
    EVxCommand::Group,
    EVxCommand::Ungroup,
    EVxCommand::RotateLeft,
    EVxCommand::MirrorVertically,
    EVxCommand::AddFloor,
    EVxCommand::GoUpOneFloor,
    EVxCommand::GoDownOneFloor,
    EVxCommand::RemoveFloor,
    EVxCommand::SwapWithHigherFloor,
    EVxCommand::AddLabel,
    EVxCommand::AddObject,
    EVxCommand::Save,
};

const Qt::Key kKeys[] = {Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                         Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Space, Qt::Key_Backspace,
                         Qt::Key_A,      Qt::Key_Z,      Qt::Key_C,     Qt::Key_V,     Qt::Key_Plus};

const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                            Qt::AltModifier};

/// Ends the program with a message when the steps stop coming, since a hang would otherwise only end in a timeout.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] {
              for (int quiet = 0; !m_done; ++quiet) {
                  std::this_thread::sleep_for(100ms);
                  if (const int step = m_step.exchange(-1); step != -1) {
                      m_last = step;
                      quiet = 0;
                  } else if (quiet > 600) {
                      std::fprintf(stderr, "No progress for a minute after step %d\n", m_last);
                      std::abort();
                  }
              }
          })
    {}
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }
    void Step(int step) { m_step = step; }

private:
    std::atomic<int> m_step{0};
    std::atomic<bool> m_done{false};
    int m_last = 0;
    std::thread m_thread;
};

/// Parts are written under their slot numbers, which reading closes up; the files that a project refers to come back
/// from the folder it was unpacked into; and the resized copies of its pictures are made again when needed.
QStringList WithoutSlotNumbers(const QByteArray& text)
{
    static const QRegularExpression slotNumber(R"(^(\[Part|GroupID=)\d+)", QRegularExpression::MultilineOption);
    static const QRegularExpression folder(R"((\{\$BT\}|/[^|\r\n]*)/(?=[^/|\r\n]+))");
    static const QRegularExpression resizeCache(R"(\s*\[PictureResizeCache\][^[]*)");
    return QString::fromUtf8(text).replace(slotNumber, "\\1").replace(folder, "").replace(resizeCache, "").split('\n');
}

/// Numbers are written with six decimals when eight do not end in a zero, and so may come back a little changed.
bool IsSameLine(QString left, QString right)
{
    left = left.trimmed();
    right = right.trimmed();
    if (left == right)
        return true;
    static const QRegularExpression number(R"(-?\d+(\.\d+)?)");
    if (QString(left).replace(number, "#") != QString(right).replace(number, "#"))
        return false;
    auto a = number.globalMatch(left);
    auto b = number.globalMatch(right);
    while (a.hasNext() && b.hasNext()) {
        const double x = a.next().captured().toDouble();
        const double y = b.next().captured().toDouble();
        if (std::abs(x - y) > 1e-6 * std::max(1.0, std::abs(x)))
            return false;
    }
    return true;
}

/// The distance lines of an object dragged along a wall lie among the objects until the drag ends, which every save
/// does first.
CVxProject AsSaved(CVxProject project)
{
    for (CVxPart& part : project.GetCurrentFloor().Parts) {
        if (part.Type == EVxPartType::MeasLine && (part.AppTag & PartTag::kDistanceLine))
            part.Used = false;
    }
    return project;
}

/// Every change that can move a window, a door or another object that snaps to walls puts it back against its wall,
/// which reopening would otherwise do. Empty when all are in place, else where one is and where it belongs.
std::string FindMisplacedWallObject(const CVxProject& project)
{
    const auto differs = [](double x, double y) { return std::abs(x - y) > 1e-6 * std::max(1.0, std::abs(x)); };
    for (size_t f = 0; f < project.Floors.size(); ++f) {
        CVxFloor snapped = project.Floors[f];
        snapped.UpdateWallSnapping();
        for (int i = 0; i < snapped.Parts.GetSlotCount(); ++i) {
            const CVxPart& part = project.Floors[f].Parts[i];
            const CVxPart& place = snapped.Parts[i];
            if (part.Used && (differs(part.PosX, place.PosX) || differs(part.PosY, place.PosY) ||
                              differs(part.Rotation, place.Rotation))) {
                std::ostringstream text;
                text << "object " << i << " of floor " << f << " at " << part.PosX << ", " << part.PosY << " turned "
                     << part.Rotation << ", not at " << place.PosX << ", " << place.PosY << " turned "
                     << place.Rotation;
                return text.str();
            }
        }
    }
    return {};
}

/// Empty for equal projects, else the lines that differ, with the section of each.
std::string FirstDifference(const QByteArray& left, const QByteArray& right)
{
    const QStringList a = WithoutSlotNumbers(left);
    const QStringList b = WithoutSlotNumbers(right);
    QString report;
    QString section;
    for (int i = 0, shown = 0; i < std::max(a.size(), b.size()) && shown < 8; ++i) {
        if (a.value(i).startsWith('['))
            section = a.value(i).trimmed();
        if (!IsSameLine(a.value(i), b.value(i))) {
            report += section + " " + a.value(i).trimmed() + "\n    against " + b.value(i).trimmed() + "\n";
            ++shown;
        }
    }
    return report.toStdString();
}

class RandomEditing : public CVxMainWindowTest {
protected:
    int Pick(int count) { return std::uniform_int_distribution<>(0, count - 1)(m_random); }
    template <typename T, size_t N>
    const T& PickFrom(const T (&items)[N])
    {
        return items[Pick(int(N))];
    }

    /// Answers whatever dialog, menu or message opens with a random button. The answer comes from a timer of its own,
    /// since the answering timer stays silent while the dialog that it answers opens the next one.
    void AnswerAnything()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || m_answering.contains(dialog))
            return;
        m_answering.insert(dialog);
        const int choice = Pick(12);
        Note("answer ", choice, " to ", dialog->metaObject()->className());
        QTimer::singleShot(0, dialog, [this, dialog, choice] {
            m_answering.remove(dialog);
            if (auto* box = qobject_cast<QMessageBox*>(dialog); box && !box->buttons().isEmpty())
                box->buttons().value(choice % box->buttons().size())->click();
            else if (choice < 4 && !qobject_cast<QFileDialog*>(dialog))
                dialog->accept();
            else
                dialog->reject();
        });
    }

    QPoint RandomPoint()
    {
        const QWidget& area = *window->GetRenderArea();
        return {Pick(std::max(area.width(), 1)), Pick(std::max(area.height(), 1))};
    }

    void SendMouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held,
                   Qt::KeyboardModifiers modifiers)
    {
        QWidget& area = *window->GetRenderArea();
        QMouseEvent event(type, at, area.mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(&area, &event);
    }

    void Drag(int moves)
    {
        const Qt::MouseButton button = Pick(6) == 0 ? Qt::RightButton : Qt::LeftButton;
        const Qt::KeyboardModifiers modifiers = PickFrom(kModifiers);
        QPoint at = RandomPoint();
        Note("drag ", int(button), " with ", int(modifiers), " from ", at.x(), ",", at.y(), " in ", moves, " moves");
        SendMouse(QEvent::MouseButtonPress, at, button, button, modifiers);
        for (int i = 0; i < moves; ++i) {
            at = RandomPoint();
            SendMouse(QEvent::MouseMove, at, Qt::NoButton, button, modifiers);
        }
        SendMouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
        if (Pick(8) == 0)
            SendMouse(QEvent::MouseButtonDblClick, at, button, button, modifiers);
    }

    /// Lengths are kept in hundredths of the unit, so a flat first grows to a size that kilometres can hold.
    void ConvertUnit(EVxUnit unit)
    {
        const double metres =
            ConvertUnits(std::min(doc->Project.Width, doc->Project.Height), doc->Project.Unit, EVxUnit::Metre);
        if (unit == EVxUnit::Kilometre && metres < 1000)
            doc->ScaleProject(1000);
        Note("unit ", int(unit));
        doc->ConvertProjectUnit(doc->Project.Unit, unit);
    }

    void Trigger(EVxCommand command)
    {
        if (std::find(std::begin(kLeftOut), std::end(kLeftOut), command) != std::end(kLeftOut))
            return;
        if (QAction* action = window->GetAction(command); action && action->isEnabled()) {
            Note("command ", int(command));
            action->trigger();
        }
    }

    void Step()
    {
        switch (Pick(10)) {
        case 0:
            Trigger(EVxCommand(1 + Pick(int(EVxCommand::OrderByZPosition))));
            break;
        case 1:
            Trigger(PickFrom(kModes));
            break;
        case 2:
        case 3:
            Trigger(PickFrom(kEdits));
            break;
        case 4:
        case 5:
            Drag(Pick(4));
            break;
        case 6:
            SendMouse(QEvent::MouseMove, RandomPoint(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            break;
        case 7: {
            const Qt::Key key = PickFrom(kKeys);
            const Qt::KeyboardModifiers modifiers = PickFrom(kModifiers);
            Note("key ", int(key), " with ", int(modifiers));
            QTest::keyClick(window->GetScrollArea(), key, modifiers);
            break;
        }
        case 8:
            if (Pick(20) == 0 && !doc->ActiveEditor)
                ConvertUnit(EVxUnit(Pick(kUnitCount)));
            else if (Pick(10) == 0)
                QApplication::clipboard()->setText(QString::number(Pick(1000)));
            else
                Trigger(EVxCommand::Paste);
            break;
        default:
            Note("key ", int(Qt::Key_Z), " with ", int(Qt::ControlModifier));
            QTest::keyClick(window->GetScrollArea(), Qt::Key_Z, Qt::ControlModifier);
            break;
        }
        QApplication::processEvents();
    }

    /// Every number is finite, the project comes back from its file unchanged, and one that differs from its own
    /// file says so. Answers what is wrong, or an empty text.
    std::string CheckProject()
    {
        static const QRegularExpression notFinite(R"((^|[=,;| ])-?(nan|inf))",
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::MultilineOption);
        const CVxProject project = AsSaved(doc->Project);
        const QByteArray text = GetProjectText(project);
        if (const QRegularExpressionMatch match = notFinite.match(QString::fromUtf8(text)); match.hasMatch())
            return "Not finite: " + text.mid(std::max(0, match.capturedStart() - 200), 400).toStdString();

        if (const std::string misplaced = FindMisplacedWallObject(project); !doc->ActiveEditor && !misplaced.empty())
            return "Away from its wall: " + misplaced;

        CVxProject copy = project;
        CVxProject reopened;
        CVxProject onDisk;
        // Each project read unpacks into a folder of its own, which only the program's own closing removes.
        const auto removeFolders = qScopeGuard([&] {
            reopened.WorkFolder.Delete();
            onDisk.WorkFolder.Delete();
        });
        if (!copy.SaveToFile(folder.Path("copy.vnp")) || !reopened.LoadFromFile(folder.Path("copy.vnp")))
            return "Cannot save and reopen";
        if (const std::string difference = FirstDifference(GetProjectText(reopened), text); !difference.empty())
            return "Reopened differently: " + difference;

        // The current floor is the view's, and changing it is no change of the project.
        static const QRegularExpression currentFloor(R"(^CurrentFloor=\d+)", QRegularExpression::MultilineOption);
        if (doc->ActiveEditor || doc->Project.IsModified() || doc->FilePath.IsEmpty() ||
            !onDisk.LoadFromFile(doc->FilePath))
            return {};
        onDisk.CurrentFloor = doc->Project.CurrentFloor;
        if (const std::string difference = FirstDifference(GetProjectText(onDisk), text); !difference.empty())
            return "Unmodified, but not as saved: " + difference;
        return {};
    }

    /// A description of what was done, for the report of a fault.
    template <typename... Values>
    void Note(const Values&... values)
    {
        std::ostringstream text;
        text << m_step << ": ";
        (text << ... << values);
        m_recent.push_back(text.str());
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }

    int m_step = 0;
    std::mt19937 m_random;
    std::deque<std::string> m_recent;
    QSet<QDialog*> m_answering;
    uint32_t m_seed = 1;
};

TEST_F(RandomEditing, NothingCrashesHangsOrIsLost)
{
    if (!qEnvironmentVariableIsEmpty("VINTORA_RANDOM_SEED"))
        m_seed = uint32_t(qEnvironmentVariableIntValue("VINTORA_RANDOM_SEED"));
    const int steps = qEnvironmentVariableIsEmpty("VINTORA_RANDOM_STEPS")
                          ? 1500
                          : qEnvironmentVariableIntValue("VINTORA_RANDOM_STEPS");
    const int checkEvery = qEnvironmentVariableIsEmpty("VINTORA_RANDOM_CHECK_EVERY")
                               ? 100
                               : std::max(1, qEnvironmentVariableIntValue("VINTORA_RANDOM_CHECK_EVERY"));
    m_random.seed(m_seed);
    StartWith(MakeFurnishedHouse());

    QTimer answering;
    answering.callOnTimeout([this] { AnswerAnything(); });
    answering.start(0);
    Watchdog watchdog;
    std::map<std::string, std::string> faults; ///< The first of each kind, with the steps that led to it.
    for (int step = 1; step <= steps && !HasFatalFailure(); ++step) {
        watchdog.Step(step);
        m_step = step;
        Step();
        std::string fault = window->isVisible() ? std::string() : "The window closed";
        if (fault.empty() && (step % checkEvery == 0 || step == steps))
            fault = CheckProject();
        if (fault.empty())
            continue;
        // After a fault the house is opened afresh, so that one fault is reported once.
        const std::string kind = fault.substr(0, fault.find(':'));
        if (!faults.count(kind)) {
            std::ostringstream report;
            report << "step " << step << " of seed " << m_seed << ", after:";
            for (const std::string& action : m_recent)
                report << "\n    " << action;
            faults[kind] = report.str() + "\n" + fault;
        }
        Quit();
        StartWith(MakeFurnishedHouse());
    }
    answering.stop();
    for (const auto& [kind, report] : faults)
        ADD_FAILURE() << report;
}

} // namespace
