#pragma once

#include "foundation/ini/ReadIniClient.h"

#include <QHash>

/// The [Main] section of a language file.
class CVxLocFileInfo : public IVxReadIniClient {
public:
    /// No translation comes near it: the largest holds some hundred kilobytes.
    static constexpr qint64 kFileCeiling = qint64(16) << 20;

    /// True when the file names its language. A file beyond the ceiling, or one that cannot be read for want of
    /// memory, is left unread and IsRefused tells.
    bool ReadHeader(const CVxString& path);
    [[nodiscard]] bool IsRefused() const { return m_refused; }
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    CVxString Path;
    CVxString Name; ///< A file without one is not offered.
    int LanguageID = 0;
    CVxString LanguageCode;
    int CodePage = 0;
    CVxString DefaultCountry;
    CVxString HelpFile;
    CVxString WhatsNewFile;
    CVxString Credits;
    bool RightToLeft = false;

private:
    bool m_refused = false;
};

/// The numbered texts of one section of a language file. An empty item is a missing one.
class CVxLocStrings : public IVxReadIniClient {
public:
    explicit CVxLocStrings(CVxStringA name) : m_name(std::move(name)) {}

    [[nodiscard]] const CVxStringA& GetName() const { return m_name; }
    /// Leaves `text` alone when the item is missing.
    bool GetItem(int item, CVxString& text) const;
    void SetItem(int item, const CVxString& text) { m_items.insert(item, text); }
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

private:
    CVxStringA m_name;
    QHash<int, CVxString> m_items;
};
