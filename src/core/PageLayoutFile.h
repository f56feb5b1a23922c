#pragma once

#include "model/project/Project.h"

#include <QDateTime>

class CVxDC;
class CVxPrintSetup;

/// The frame, logo and texts that a custom page layout puts on every printed page. Unpacking the file is slow and a
/// preview has many pages, so it is read once and kept until it changes.
class CVxPageLayoutFile {
public:
    /// A file that cannot be read draws nothing.
    explicit CVxPageLayoutFile(const CVxString& path);
    ~CVxPageLayoutFile() { m_layout.ClearWorkFolder(); }
    Q_DISABLE_COPY_MOVE(CVxPageLayoutFile)

    /// Whether this is that file as it is on the disk now.
    [[nodiscard]] bool IsCurrent(const CVxString& path) const;
    /// `unit` is the one in which the texts give lengths.
    void Draw(CVxDC& dc, const CVxPrintSetup& setup, EVxUnit unit, EVxDrawFlags flags) const;

private:
    const CVxString m_path;
    const QDateTime m_modified;
    CVxProject m_layout;
};
