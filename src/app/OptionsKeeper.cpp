#include "app/OptionsKeeper.h"

#include "foundation/ini/IniWriter.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Options.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <tuple>
#include <utility>

namespace {

/// Long enough to gather the steps of a drag or of typing, short enough that a crash soon after loses nothing.
constexpr std::chrono::milliseconds kQuietDelay(1000);

/// The events after which a setting may have changed. Mouse moves are not among them: a drag ends in a release.
[[nodiscard]] bool MayChangeSetting(const QObject* watched, const QEvent& event, const QWidget& window)
{
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::TouchEnd:
        return true;
    case QEvent::Hide:
        return qobject_cast<const QDialog*>(watched) != nullptr;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        return watched == &window;
    default:
        return false;
    }
}

} // namespace

CVxOptionsKeeper::CVxOptionsKeeper(std::function<void()> gather, QWidget& window)
    : m_gather(std::move(gather)), m_window(window)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kQuietDelay);
    connect(&m_delay, &QTimer::timeout, this, [this] { std::ignore = WriteIfChanged(); });
}

void CVxOptionsKeeper::Start()
{
    if (std::exchange(m_started, true))
        return;
    if (m_written.IsEmpty())
        m_written = GatherText();
    qApp->installEventFilter(this);
}

void CVxOptionsKeeper::NoteChange()
{
    if (m_started)
        m_delay.start();
}

bool CVxOptionsKeeper::WriteIfChanged()
{
    m_delay.stop();
    const CVxStringA text = GatherText();
    if (text == m_written)
        return true;
    if (!CVxOptions::GetInstance()->Save()) {
        // Tried again after the next change; the old file is still whole.
        DebugLog("The options could not be written\n");
        return false;
    }
    m_written = text;
    return true;
}

bool CVxOptionsKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (MayChangeSetting(watched, *event, m_window))
        NoteChange();
    return QObject::eventFilter(watched, event);
}

CVxStringA CVxOptionsKeeper::GatherText() const
{
    m_gather();
    CVxStringWriter writer;
    writer.BeginSection("Options");
    CVxOptions::GetInstance()->WriteKeys(writer);
    return writer.GetText();
}
