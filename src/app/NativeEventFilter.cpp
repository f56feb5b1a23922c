#include "app/NativeEventFilter.h"

#include "app/MainWindow.h"

bool MyNativeEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    constexpr uint32_t kSettingChange = 0x001A;
    if (eventType != "windows_generic_MSG")
        return false;
    const auto& native = *static_cast<const CVxWindowsMessage*>(message);
    if (native.Id == kSettingChange && native.Text && CVxString(native.Text) == "UserInteractionMode" &&
        GetAppHelper().IsTouchMode() != GetAppHelper().IsSystemTabletMode())
        m_window.ProcessCommand(EVxCommand::TouchMode);
    return false;
}
