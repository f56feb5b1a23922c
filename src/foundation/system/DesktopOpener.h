#pragma once

#include <QUrl>

#include <functional>

/// Hands an address to the desktop's opener, `xdg-open`, which starts the program that the desktop has for it.
///
/// The opener says only when it ends whether that program could show the address, and it may wait for the program to
/// end, so the answer comes later on the GUI thread: `onFailure` runs when the opener cannot be started, or when it
/// ends with a failure within `kDesktopOpenerPatienceMs` (no browser, or one that refused to start). An opener that
/// is still waiting then is left to the program it started.
void OpenOnDesktop(const QUrl& address, std::function<void()> onFailure);

inline constexpr int kDesktopOpenerPatienceMs = 20000;

/// The opener, looked up on the PATH.
inline constexpr char kDesktopOpener[] = "xdg-open";
