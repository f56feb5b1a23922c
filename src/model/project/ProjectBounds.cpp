#include "model/project/ProjectBounds.h"

#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"
#include "model/Identical.h"
#include "model/project/Project.h"

#include <QFileInfo>
#include <QHash>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// Whether a save embeds each file that the text names, asked once for each measure: a house names the same few
/// textures at thousands of surfaces.
class EmbeddedFiles {
public:
    explicit EmbeddedFiles(const CVxProject& project) : m_project(project) {}

    [[nodiscard]] bool Contains(const CVxString& path)
    {
        if (const auto known = m_known.constFind(path); known != m_known.cend())
            return *known;
        const bool embedded = m_project.IsEmbeddedFile(path);
        m_known.insert(path, embedded);
        return embedded;
    }

private:
    const CVxProject& m_project;
    QHash<CVxString, bool> m_known;
};

/// Writes a project's text into memory as a container would hold it, and notes the files that it would embed.
class ExtentWriter : public CVxIniWriter {
public:
    ExtentWriter(CVxProject& project, EmbeddedFiles& files, QSet<CVxString>& embedded,
                 CVxStringA preamble = kIniPreamble)
        : CVxIniWriter(std::move(preamble), project.WorkFolder.GetPath()),
          m_project(project),
          m_files(files),
          m_embedded(embedded)
    {}

    [[nodiscard]] bool IsOpen() const override { return true; }
    bool Close() override { return true; }

    CVxString MakePathRef(const CVxString& path) override
    {
        if (path.IsEmpty())
            return CVxIniWriter::MakePathRef(path);
        const bool embedded = m_files.Contains(path);
        OnPathNamed(path, embedded);
        if (!embedded)
            return CVxIniWriter::MakePathRef(path);
        NoteEmbedded(path);
        return path.GetFileName();
    }

    void NoteEmbedded(const CVxString& path)
    {
        m_embedded.insert(path);
        // As a save marks it, so that the pictures' section is counted as it is written.
        m_project.PictureResizeCache.MarkUsed(path);
    }

protected:
    virtual void OnPathNamed(const CVxString& /*path*/, bool /*embedded*/) {}

private:
    CVxProject& m_project;
    EmbeddedFiles& m_files;
    QSet<CVxString>& m_embedded;
};

void AddEmbeddedFiles(CVxProjectExtent& extent, const QSet<CVxString>& embedded)
{
    for (const CVxString& path : embedded)
        extent.AddFile(QFileInfo(path.ToQString()).size());
}

[[nodiscard]] int DecimalLength(int value)
{
    return CVxStringA(value).GetLength();
}

} // namespace

EVxReadFailure JudgeOpenBounds(const CVxProjectExtent& extent)
{
    const CVxUnpackLimits limits;
    if (extent.MostLayers > CVxViewLayers::kMaxLayers)
        return EVxReadFailure::TooManyLayers;
    if (extent.MostStrokes > CVxAnnotation::kMaxStrokes)
        return EVxReadFailure::TooManyStrokes;
    if (extent.TextSize > limits.TextCeiling)
        return EVxReadFailure::TextTooLarge;
    // The text is an entry of the container too.
    if (extent.FileCount + 1 > limits.EntryCeiling)
        return EVxReadFailure::TooManyEntries;
    if (extent.LargestFile > limits.FileCeiling)
        return EVxReadFailure::EntryTooLarge;
    if (extent.FilesSize + extent.TextSize > limits.TotalCeiling)
        return EVxReadFailure::TooLargeInTotal;
    return EVxReadFailure::None;
}

EVxReadFailure JudgeChosenFile(const CVxString& path)
{
    CVxProjectExtent extent;
    extent.AddFile(QFileInfo(path.ToQString()).size());
    return JudgeOpenBounds(extent);
}

CVxProjectExtent CVxProject::MeasurePlans() const
{
    CVxProjectExtent extent;
    for (const CVxFloor& floor : Floors) {
        extent.MostLayers = std::max(extent.MostLayers, floor.Layers.GetCount());
        extent.MostStrokes = std::max(extent.MostStrokes, floor.Annotations.Strokes.size());
    }
    return extent;
}

bool CVxProject::IsEmbeddedFile(const CVxString& path) const
{
    return !IsUrl(path) && !WorkFolder.IsBarred(path) && QFileInfo(path.ToQString()).isFile();
}

CVxProjectExtent CVxProject::MeasureSavedExtent()
{
    CVxProjectExtent extent = MeasurePlans();
    EmbeddedFiles files(*this);
    QSet<CVxString> embedded;
    ExtentWriter writer(*this, files, embedded);
    WriteText(writer);
    extent.TextSize = writer.GetWrittenSize();
    AddEmbeddedFiles(extent, embedded);
    return extent;
}

struct CVxSavedExtentMeter::NamedPath {
    CVxString Path;
    bool Embedded = false;
};

struct CVxSavedExtentMeter::MeasuredPart {
    std::shared_ptr<const CVxPart> Part; ///< As it was written; null for a free slot.
    qint64 Size = 0;                     ///< Of its sections, each with the line break before it.
    std::vector<NamedPath> Paths;        ///< That its sections name, as they were then.
};

namespace {

/// A section of a floor that is written again only when what it writes has changed.
template <typename Content, typename Path>
struct MeasuredSection {
    std::optional<Content> Copy; ///< As it was written.
    qint64 Growth = 0;           ///< Of the section beyond what it is without content.
    std::vector<Path> Paths;     ///< That the section names, as they were then.
};

} // namespace

struct CVxSavedExtentMeter::MeasuredFloor {
    uint64_t Identity = 0;
    std::vector<MeasuredPart> Slots;
    MeasuredSection<CVxRoomWalls, NamedPath> Walls;
    MeasuredSection<CVxFloorPlanDef, NamedPath> Rooms;
};

/// Writes the objects that changed, one after the other, and tells what each named.
class CVxSavedExtentMeter::Writer : public ExtentWriter {
public:
    Writer(CVxProject& project, EmbeddedFiles& files, QSet<CVxString>& embedded)
        : ExtentWriter(project, files, embedded, {}), m_files(files)
    {
        // In the text a line break comes before each section but the first, which is never an object's.
        BeginSection("Objects");
    }

    [[nodiscard]] std::vector<NamedPath> TakeNamedPaths() { return std::exchange(m_named, {}); }

    /// Whether the files still are, or are not, embedded as they were.
    [[nodiscard]] bool AreAsNamed(const std::vector<NamedPath>& paths)
    {
        return std::all_of(paths.cbegin(), paths.cend(),
                           [this](const NamedPath& path) { return m_files.Contains(path.Path) == path.Embedded; });
    }

    /// How much longer the section is with its content than without, written again only when the content or
    /// whether its files are embedded has changed since. Any member that differs counts, so that none that the text
    /// holds can be missed.
    template <typename Content, typename Write>
    [[nodiscard]] qint64 MeasureSection(MeasuredSection<Content, NamedPath>& measured, const Content& content,
                                        const Write& write)
    {
        if (measured.Copy && AreIdentical(*measured.Copy, content) && AreAsNamed(measured.Paths)) {
            NoteEmbedded(measured.Paths);
            return measured.Growth;
        }
        const qint64 start = GetWrittenSize();
        write(content, *this);
        const qint64 middle = GetWrittenSize();
        measured.Paths = TakeNamedPaths();
        write(Content(), *this);
        measured.Growth = (middle - start) - (GetWrittenSize() - middle);
        measured.Copy = content;
        return measured.Growth;
    }

    using ExtentWriter::NoteEmbedded;
    void NoteEmbedded(const std::vector<NamedPath>& paths)
    {
        for (const NamedPath& path : paths) {
            if (path.Embedded)
                NoteEmbedded(path.Path);
        }
    }

protected:
    void OnPathNamed(const CVxString& path, bool embedded) override { m_named.push_back({path, embedded}); }

private:
    EmbeddedFiles& m_files;
    std::vector<NamedPath> m_named;
};

namespace {

/// Whether the part writes what the copy wrote in the same slot: the selection is not saved.
[[nodiscard]] bool WritesAsBefore(CVxPart& part, const CVxPart& before)
{
    const QScopedValueRollback<bool> selected(part.Selected, before.Selected);
    return part.IsIdentical(before);
}

/// Moves what a floor holds there aside, leaving it empty, and puts it back when it goes out of scope.
template <typename Content>
class SetAside {
public:
    explicit SetAside(Content& place) : m_place(place) { std::swap(m_place, m_content); }
    ~SetAside() { std::swap(m_place, m_content); }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    Content& m_place;
    Content m_content;
};

} // namespace

CVxSavedExtentMeter::CVxSavedExtentMeter() = default;
CVxSavedExtentMeter::~CVxSavedExtentMeter() = default;
CVxSavedExtentMeter::CVxSavedExtentMeter(CVxSavedExtentMeter&&) noexcept = default;
CVxSavedExtentMeter& CVxSavedExtentMeter::operator=(CVxSavedExtentMeter&&) noexcept = default;

void CVxSavedExtentMeter::Forget()
{
    m_floors.clear();
    m_folders = {};
}

CVxProjectExtent CVxSavedExtentMeter::Measure(CVxProject& project, const PartLender& lender)
{
    // What an object writes for a path depends on these.
    const CVxString folders = project.WorkFolder.GetPath() + "\n" + GetProjUnpackPath();
    if (folders != m_folders)
        Forget();
    m_folders = folders;

    CVxProjectExtent extent = project.MeasurePlans();
    EmbeddedFiles files(project);
    QSet<CVxString> embedded;
    ExtentWriter text(project, files, embedded);
    Writer changed(project, files, embedded);
    std::vector<MeasuredFloor> floors;
    qint64 partsSize = 0;
    project.WriteText(text, [&](CVxFloor& floor) {
        const int used = floor.Parts.GetUsedCount();
        {
            const SetAside<CVxPartSlots> parts(floor.Parts);
            const SetAside<CVxRoomWalls> walls(floor.Walls);
            const SetAside<CVxFloorPlanDef> rooms(floor.FloorPlanDef);
            floor.WriteToIni(text);
        }
        // Written as 0 while the objects were aside.
        partsSize += DecimalLength(used) - DecimalLength(0);

        const auto known = std::find_if(m_floors.begin(), m_floors.end(), [&](const MeasuredFloor& measured) {
            return measured.Identity == floor.GetIdentity();
        });
        MeasuredFloor& measured = floors.emplace_back();
        measured.Identity = floor.GetIdentity();
        if (known != m_floors.end())
            std::swap(measured, *known);
        partsSize +=
            changed.MeasureSection(measured.Walls, floor.Walls, [](const CVxRoomWalls& walls, CVxIniWriter& writer) {
                walls.Write(writer, "RoomWalls");
            });
        partsSize += changed.MeasureSection(
            measured.Rooms, floor.FloorPlanDef,
            [](const CVxFloorPlanDef& rooms, CVxIniWriter& writer) { rooms.WriteToIni(writer, "FloorPlanDef"); });
        partsSize += MeasureParts(floor, measured, lender ? lender(floor) : nullptr, changed);
    });
    // A floor that the project no longer has is forgotten.
    m_floors = std::move(floors);
    extent.TextSize = text.GetWrittenSize() + partsSize;
    AddEmbeddedFiles(extent, embedded);
    return extent;
}

qint64 CVxSavedExtentMeter::MeasureParts(CVxFloor& floor, MeasuredFloor& measured, const CVxSharedParts* lent,
                                         Writer& writer)
{
    const int slotCount = floor.Parts.GetSlotCount();
    measured.Slots.resize(size_t(slotCount));
    qint64 size = 0;
    for (int index = 0; index < slotCount; ++index) {
        MeasuredPart& entry = measured.Slots[size_t(index)];
        CVxPart* part = floor.GetUsedPart(index);
        if (!part) {
            entry = {};
            continue;
        }
        // As the floor sets it for the file.
        part->GroupID = part->IsComplexObject() ? index + 1 : 0;
        const std::shared_ptr<const CVxPart>* shared =
            lent && size_t(index) < lent->size() ? &(*lent)[size_t(index)] : nullptr;
        if (entry.Part && WritesAsBefore(*part, *entry.Part) && writer.AreAsNamed(entry.Paths)) {
            // Another state's copy serves as well, and lets go of the meter's own.
            if (shared && *shared != entry.Part && WritesAsBefore(*part, **shared))
                entry.Part = *shared;
            writer.NoteEmbedded(entry.Paths);
        } else {
            const qint64 before = writer.GetWrittenSize();
            part->WriteToIni(writer, CVxStringA::Formatted("Part%d", index));
            entry.Size = writer.GetWrittenSize() - before;
            entry.Paths = writer.TakeNamedPaths();
            entry.Part = shared && WritesAsBefore(*part, **shared) ? *shared : std::make_shared<const CVxPart>(*part);
        }
        size += entry.Size;
    }
    return size;
}
