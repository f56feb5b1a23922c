#pragma once

#include "foundation/ini/IniFileReader.h"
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
    /// Writes it now. A failure leaves the previous copy, and is reported only when Open would refuse the new one.
    void Save();
    /// The interval counts from now.
    void RestartInterval();
    /// The user's own file holds the project, or it is not wanted any more.
    void DeleteCopy();

    /// The copy that an earlier run left behind, or an empty text. It is this run's copy from now on.
    CVxString FindLeftCopy();
    /// Whether the user wants the copy back.
    bool AskToRecover(QWidget* parent) const;

private:
    CVxMainStatusBar& m_statusBar;
    QTimer m_timer;
    uint32_t m_lastSaveTick = 0;
    EVxReadFailure m_toldRefusal = EVxReadFailure::None; ///< The bound that the user last heard refused a copy.
};
