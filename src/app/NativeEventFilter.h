#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

class CVxMainWindow;

/// The head of the message that Qt hands on for the event type "windows_generic_MSG".
struct CVxWindowsMessage {
    void* Window = nullptr;
    uint32_t Id = 0;
    uintptr_t Parameter = 0;
    const char16_t* Text = nullptr; ///< Of a settings change; other messages use the field otherwise.
};

/// Makes the touch layout follow the tablet mode, on systems that announce one.
class MyNativeEventFilter : public QAbstractNativeEventFilter {
public:
    explicit MyNativeEventFilter(CVxMainWindow& window) : m_window(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    CVxMainWindow& m_window;
};
