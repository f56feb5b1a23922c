#include "foundation/ini/CompressedFileReader.h"

#include "foundation/ini/IniFileReader.h"

#include <QImageReader>

#include <algorithm>

namespace {

/// Any other name could lead out of the target folder.
bool IsBareFileName(const CVxString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.Find('/') < 0 && name.Find('\\') < 0 &&
           name.Find(QChar()) < 0;
}

/// By the extension, as the image reader chooses its format.
bool IsPictureName(const CVxString& name)
{
    const QByteArray extension = name.GetExtension().Mid(1).ToLower().ToQString().toLatin1();
    return !extension.isEmpty() && QImageReader::supportedImageFormats().contains(extension);
}

} // namespace

void CVxCompressedFileReader::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key == "Name")
        m_name = value;
    else if (key == "UncpSize")
        m_uncompressedSize = std::max(value.ToInt(), 0);
    else if (key == "DataSize")
        ReadEntryData(value.ToInt(), reader);
}

bool CVxCompressedFileReader::IsMainEntry() const
{
    const CVxString extension = m_name.GetExtension();
    return IsBareFileName(m_name) && (extension == ".vnp" || extension == ".vnl");
}

void CVxCompressedFileReader::ReadEntryData(int storedSize, CVxIniFileReader& reader)
{
    m_isComplete = storedSize >= 0 && storedSize <= reader.GetBytesLeft();
    if (!m_isComplete) {
        reader.SkipData(reader.GetBytesLeft());
        return;
    }
    const EVxLoadFlags flags = reader.LoadFlags;
    const bool isWanted =
        IsMainEntry() || (!flags.testFlag(EVxLoadFlag::SkipEmbeddedFiles) &&
                          (!flags.testFlag(EVxLoadFlag::EmbeddedPicturesOnly) || IsPictureName(m_name)));
    if (!isWanted || !IsBareFileName(m_name)) {
        reader.SkipData(storedSize);
        return;
    }
    const CVxString path = m_targetFolder + m_name;
    const bool extracted = m_uncompressedSize ? reader.InflateDataToFile(storedSize, path, *m_uncompressedSize)
                                              : reader.CopyDataToFile(storedSize, path);
    m_extractedPath = extracted ? path : CVxString();
}

CVxString ExtractContainer(CVxIniFileReader& reader, const CVxString& targetFolder)
{
    CVxString mainPath;
    while (reader.SectionName == "File") {
        CVxCompressedFileReader entry(targetFolder);
        reader.ReadSection(&entry);
        if (!entry.IsComplete())
            return {};
        if (entry.IsMainEntry())
            mainPath = entry.GetExtractedPath();
    }
    return mainPath;
}
