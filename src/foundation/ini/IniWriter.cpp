#include "foundation/ini/IniWriter.h"

#include "foundation/ini/ReadIniClient.h"
#include "foundation/system/AtomicFile.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/Encoding.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int kFreeSlot = -1;
constexpr size_t kFewestKeySlots = 64;

[[nodiscard]] size_t HashKey(std::string_view key)
{
    return qHashBits(key.data(), key.size());
}

[[nodiscard]] CVxStringA MakeSectionLine(const CVxStringA& name)
{
    return "[" + name + "]" + kIniLineEnd;
}

[[nodiscard]] CVxStringA MakeKeyLine(const CVxStringA& key, const CVxStringA& value)
{
    return key + '=' + value + kIniLineEnd;
}

/// A line end would cut the value short and have its rest read as keys and sections.
[[nodiscard]] CVxStringA ToSingleLine(const CVxString& value)
{
    QByteArray bytes = WStrToUtf8(value).ToQByteArray();
    return bytes.replace('\r', ' ').replace('\n', ' ');
}

} // namespace

CVxIniWriter::CVxIniWriter(const CVxString& path) : m_file(OpenIniFileForWrite(path, true)), m_folder(path.GetFolder())
{}

CVxIniWriter::CVxIniWriter(CVxStringA preamble, CVxString folder)
    : m_text(std::move(preamble)), m_folder(std::move(folder))
{}

CVxIniWriter::~CVxIniWriter() = default;

bool CVxIniWriter::IsOpen() const
{
    return m_file != nullptr;
}

bool CVxIniWriter::Close()
{
    const std::unique_ptr<CVxAtomicFile> file = std::move(m_file);
    return file && FilePutString(file->GetStream(), m_text) && CommitFile(*file);
}

bool CVxIniWriter::CommitFile(CVxAtomicFile& file)
{
    m_writtenFile.reset();
    CVxFileSum written;
    if (!file.Commit(m_sumsWrittenFile ? &written : nullptr))
        return false;
    if (m_sumsWrittenFile)
        m_writtenFile = written;
    return true;
}

void CVxIniWriter::BeginSection(const CVxStringA& name)
{
    if (m_hasSection)
        m_text += kIniLineEnd;
    m_hasSection = !name.IsEmpty();
    m_text += MakeSectionLine(name);
    for (const SectionKey& key : m_sectionKeys)
        m_keySlots[key.Slot] = kFreeSlot;
    m_sectionKeys.clear();
}

void CVxIniWriter::WriteInt(const CVxStringA& key, int value)
{
    AddKeyLine(key, CVxStringA(value));
}

void CVxIniWriter::WriteString(const CVxStringA& key, const CVxString& value)
{
    AddKeyLine(key, ToSingleLine(value));
}

void CVxIniWriter::WriteDouble(const CVxStringA& key, double value)
{
    AddKeyLine(key, DoubleToStr(value));
}

void CVxIniWriter::WriteListString(const CVxStringA& key, const CVxString& value)
{
    AppendKeyLine(key, ToSingleLine(value));
}

void CVxIniWriter::AddKeyLine(const CVxStringA& key, const CVxStringA& value)
{
    if (NoteSectionKey(key.View()))
        AppendKeyLine(key, value);
}

void CVxIniWriter::AppendKeyLine(const CVxStringA& key, const CVxStringA& value)
{
    m_text += key;
    m_text += '=';
    m_text += value;
    m_text += kIniLineEnd;
}

bool CVxIniWriter::NoteSectionKey(std::string_view key)
{
    if ((m_sectionKeys.size() + 1) * 2 > m_keySlots.size())
        GrowKeySlots();
    const size_t mask = m_keySlots.size() - 1;
    const std::string_view text = m_text.View();
    for (size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        const int index = m_keySlots[slot];
        if (index == kFreeSlot) {
            m_keySlots[slot] = int(m_sectionKeys.size());
            m_sectionKeys.push_back({m_text.GetLength(), int(key.size()), slot});
            return true;
        }
        const SectionKey& known = m_sectionKeys[size_t(index)];
        if (text.substr(size_t(known.Start), size_t(known.Length)) == key)
            return false;
    }
}

void CVxIniWriter::GrowKeySlots()
{
    m_keySlots.assign(std::max(kFewestKeySlots, m_keySlots.size() * 2), kFreeSlot);
    const size_t mask = m_keySlots.size() - 1;
    const std::string_view text = m_text.View();
    for (size_t index = 0; index < m_sectionKeys.size(); ++index) {
        SectionKey& key = m_sectionKeys[index];
        size_t slot = HashKey(text.substr(size_t(key.Start), size_t(key.Length))) & mask;
        while (m_keySlots[slot] != kFreeSlot)
            slot = (slot + 1) & mask;
        m_keySlots[slot] = int(index);
        key.Slot = slot;
    }
}

CVxString CVxIniWriter::MakePathRef(const CVxString& path)
{
    if (CVxString stored; m_pathClient && m_pathClient->OnMakePathRef(stored, path, m_folder))
        return stored;
    return MakeRelativePath(path, m_folder);
}

CVxStringWriter::CVxStringWriter(const CVxStringA& header) : CVxIniWriter(header + kIniLineEnd + kIniLineEnd, {}) {}

std::unique_ptr<CVxAtomicFile> OpenIniFileForWrite(const CVxString& path, bool withByteOrderMark)
{
    auto file = std::make_unique<CVxAtomicFile>(path);
    if (!file->IsOpen())
        return nullptr;
    if (withByteOrderMark)
        FilePutString(file->GetStream(), kIniPreamble);
    return file;
}

void WriteIniSection(FILE* file, const CVxStringA& name)
{
    FilePutString(file, MakeSectionLine(name));
}

void WriteIniInt(FILE* file, const CVxStringA& key, int value)
{
    FilePutString(file, MakeKeyLine(key, CVxStringA(value)));
}

void WriteIniString(FILE* file, const CVxStringA& key, const CVxString& value)
{
    FilePutString(file, MakeKeyLine(key, ToSingleLine(value)));
}

void WriteIniDouble(FILE* file, const CVxStringA& key, double value)
{
    FilePutString(file, MakeKeyLine(key, DoubleToStr(value)));
}
