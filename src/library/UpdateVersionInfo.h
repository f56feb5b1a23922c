#pragma once

#include "foundation/ini/ReadIniClient.h"

/// What the web service's "version.txt" says about the newest version of the program.
struct CVxUpdateVersionInfo : IVxReadIniClient {
    /// Reads [Version] and the section of that language, later values replacing earlier ones.
    void Load(const CVxString& path, int languageId);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    int VersionNum = 0; ///< 0 when there was no usable answer.
    CVxString VersionTxt;
    CVxStringA Download;
    CVxString Description;
    int MajorVersionNum = 0;
    CVxString MajorVersionDesc;
};
