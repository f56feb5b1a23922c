#pragma once

#include "library/FileDownloader.h"

class QWidget;

/// Asks the web service for the newest version of the program, and tells the user.
class CVxVersionCheck : public QObject {
    Q_OBJECT

public:
    /// The window owns the check and its messages.
    explicit CVxVersionCheck(QWidget* window);

    /// Ignored while a check runs.
    void Start();

private:
    void OnCheckVersionDownloaded();

    QWidget* const m_window;
    CVxQtFileDownloader m_downloader;
};
