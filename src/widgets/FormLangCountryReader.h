#pragma once

#include "foundation/ini/ReadIniClient.h"

class QComboBox;

/// Appends the countries of "Language/countries.ini" to a combo box, and their codes to a list in the same order.
class CVxFormLangCountryReader : public IVxReadIniClient {
public:
    CVxFormLangCountryReader(CVxStringArray& codes, QComboBox* combo) : m_codes(codes), m_combo(combo) {}

    /// Reads the section "Countries" of the file; a missing file adds nothing.
    void ReadFile(const CVxString& path);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

private:
    CVxStringArray& m_codes;
    QComboBox* m_combo;
};
