#include "core/FileWatcher.h"

#include "foundation/system/AppHelperCallback.h"

namespace {

/// None when the file is not, or not all the time, the one of that stamp.
[[nodiscard]] std::optional<uint32_t> SumFileOfStamp(const CVxString& path, const CVxFileStamp& stamp)
{
    if (CVxFileStamp::Of(path) != stamp)
        return std::nullopt;
    const std::optional<uint32_t> crc = Crc32OfPath(path);
    return CVxFileStamp::Of(path) == stamp ? crc : std::nullopt;
}

} // namespace

bool CVxFileWatcher::Watch(const CVxString& path)
{
    Unwatch();
    m_path = path;
    if (path.ToForwardSlashes().GetFolder().IsEmpty())
        return false;
    m_startTick = GetAppHelper().GetTickCount();
    m_watching = true;
    m_watcher.addPath(path.ToQString());
    return true;
}

void CVxFileWatcher::Unwatch()
{
    if (std::exchange(m_watching, false))
        m_watcher.removePath(m_path.ToQString());
}

void CVxFileWatcher::NoteKnownFile(const CVxString& path, const CVxFileStamp& stamp)
{
    m_knownPath = path;
    m_knownStamp = stamp;
    m_knownCrc = {};
    if (!path.IsEmpty() && stamp.IsOfFile())
        m_knownCrc = std::async(std::launch::async, SumFileOfStamp, path, stamp).share();
}

void CVxFileWatcher::NoteWrittenFile(const CVxString& path, const CVxWrittenFile& written)
{
    m_knownPath = path;
    m_knownStamp = written.Stamp;
    std::promise<std::optional<uint32_t>> crc;
    crc.set_value(written.Crc);
    m_knownCrc = crc.get_future().share();
}

void CVxFileWatcher::ForgetKnownFile()
{
    NoteKnownFile({}, {});
}

bool CVxFileWatcher::IsChangedSinceKnown(const CVxString& path)
{
    return CompareWithKnown(path) == EKnownState::Changed;
}

bool CVxFileWatcher::IsSameAsKnown(const CVxString& path)
{
    return CompareWithKnown(path) == EKnownState::Same;
}

bool CVxFileWatcher::IsAtRest(const CVxString& path)
{
    const CVxFileStamp now = CVxFileStamp::Of(path);
    return std::exchange(m_lastSeenStamp, now) == now;
}

CVxFileWatcher::EKnownState CVxFileWatcher::CompareWithKnown(const CVxString& path)
{
    if (path.IsEmpty() || path != m_knownPath)
        return EKnownState::Other;
    const CVxFileStamp now = CVxFileStamp::Of(path);
    if (!now.IsOfFile())
        return EKnownState::Gone;
    if (now == m_knownStamp)
        return EKnownState::Same;
    if (now.Size != m_knownStamp.Size || !m_knownCrc.valid())
        return EKnownState::Changed;
    const std::optional<uint32_t> known = m_knownCrc.get();
    if (!known || Crc32OfPath(path) != known)
        return EKnownState::Changed;
    m_knownStamp = now;
    return EKnownState::Same;
}
