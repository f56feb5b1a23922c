#include "view3d/MovieWriter.h"

#include "foundation/system/Options.h"
#include "view3d/ViewerMessages.h"
#include "widgets/StandardDialogs.h"

namespace {

/// One entry for each EVxVideoCodec.
constexpr char kCodecFilter[] = "AVI - Motion JPEG (*.avi);;AVI - Uncompressed (*.avi)";

} // namespace

bool CVxMovieWriter::Start()
{
    int& codec = CVxOptions::GetInstance()->VideoCodec;
    m_path = SelectFileToSave(m_parent, LocalizeQ("Explore3DDlg", 21, "Capture Movie from Viewpoints"), "3D.avi",
                              kCodecFilter, EVxLastFolder::Remember, &codec);
    if (m_path.IsEmpty())
        return false;
    if (m_file.emplace(m_path, static_cast<EVxVideoCodec>(codec), m_framesPerSecond).IsOpen())
        return true;
    m_file.reset();
    ReportUnwrittenFile(m_parent, m_path);
    return false;
}

bool CVxMovieWriter::AddFrame(const CVxString& picturePath)
{
    m_lastResult = m_file ? m_file->AddFrame(QImage(picturePath.ToQString())) : CVxAviFile::Result::Failed;
    return m_lastResult == CVxAviFile::Result::Added;
}

void CVxMovieWriter::Release()
{
    if (!m_file)
        return;
    const bool written = m_file->IsEmpty() || m_file->Commit();
    m_file.reset();
    if (!written || m_lastResult == CVxAviFile::Result::Failed) {
        ReportUnwrittenFile(m_parent, m_path);
    } else if (m_lastResult == CVxAviFile::Result::Full) {
        ReportViewerError(m_parent,
                          Localize("Explore3DDlg", 43, "The movie ends here, because an AVI file cannot be larger."),
                          m_path);
    }
}
