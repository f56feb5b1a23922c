#pragma once

#include "foundation/text/String.h"

#include <QObject>
#include <QTimer>

#include <functional>

/// Writes the options file soon after a stored setting changed, so that a crash costs no choice. Any click, key,
/// closed dialog, command or change of the window's place may have changed one, wherever the setting is kept: each
/// starts a short delay again, which gathers a drag or a burst of keys into one look, and the file is written when
/// the options differ from what it got last.
class CVxOptionsKeeper : public QObject {
public:
    /// `gather` brings into the options what the windows keep to themselves until they are stored, such as the
    /// panels' sizes and the window's place. `window` is the one whose moves count.
    CVxOptionsKeeper(std::function<void()> gather, QWidget& window);

    /// Takes the options as they are now for what the file holds, and from now on keeps it up to date.
    void Start();
    /// A setting may have changed: the options are looked at once things have been quiet for the delay.
    void NoteChange();
    /// Writes the options now when they differ from what the file got last; false when the writing failed.
    bool WriteIfChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] CVxStringA GatherText() const;

    std::function<void()> m_gather;
    QWidget& m_window;
    QTimer m_delay;
    CVxStringA m_written; ///< What the file got last, as text.
    bool m_started = false;
};
