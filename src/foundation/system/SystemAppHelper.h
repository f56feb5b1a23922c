#pragma once

#include "foundation/system/AppHelperCallback.h"

/// The platform services that need no window: files, special folders, time and identity.
/// It serves tools and tests as it is, and the application's helper adds the screen and the dialogs to it.
class CVxSystemAppHelper : public IVxAppHelperCallback {
public:
    uint32_t GetTickCount() override;
    void Sleep(uint32_t milliseconds) override;

    CVxString CreateGuidText() override;
    CVxString GetLocalAppDataFolder() override;
    CVxString GetRoamingAppDataFolder() override;
    CVxString GetDocumentsFolder() override;
    CVxString GetUserName() override;
    CVxString GetDateTimeText(const CVxString& format) override;

    bool FolderExists(const CVxString& path) override;
    void CreateFolderPath(const CVxString& path) override;
    void RemoveFolder(const CVxString& path) override;
    bool CopyFile(const CVxString& source, const CVxString& target) override;
    bool MoveFile(const CVxString& source, const CVxString& target) override;
    bool DeleteFile(const CVxString& path) override;
};
