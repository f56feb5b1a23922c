#pragma once

#include "foundation/text/String.h"

#include <QTimer>

#include <cstdint>

class CVxMainStatusBar;

/// Keeps a copy of the modified project in the user's application data, from which the next start recovers after a
/// crash.
class CVxAutoSaver {
public:
    explicit CVxAutoSaver(CVxMainStatusBar& statusBar);

    void Start();
    /// Writes the copy when it is due.
    void OnAutoSaveTimer();
    /// Writes it now. A failure leaves the previous copy, and is not reported.
    void Save();
    /// The interval counts from now.
    void RestartInterval();
    /// The user's own file holds the project, or it is not wanted any more.
    void DeleteCopy();

    /// The copy that an earlier run left behind, when the user wants it back; else empty.
    CVxString AskToRecover(QWidget* parent);

private:
    CVxMainStatusBar& m_statusBar;
    QTimer m_timer;
    uint32_t m_lastSaveTick = 0;
};
