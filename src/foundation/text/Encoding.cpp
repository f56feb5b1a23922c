#include "foundation/text/Encoding.h"

#include <utf8.h>

namespace {

constexpr struct {
    const char* Name;
    int CodePage;
} kEncodings[] = {
    {"windows-1250", 1250}, {"windows-1251", 1251}, {"windows-1252", 1252}, {"iso-8859-1", 1252},
    {"windows-1253", 1253}, {"windows-1254", 1254}, {"windows-1255", 1255}, {"windows-1256", 1256},
    {"windows-874", 874},   {"gb2312", 20936},      {"big5", 10002},        {"utf-8", kCodePageUtf8},
    {"utf-7", 65000},
};

} // namespace

CVxStringA WStrToUtf8(const CVxString& text)
{
    const QStringView units = text.View();
    if (units.isValidUtf16())
        return units.toUtf8();
    const QVector<uint> codePoints = units.toUcs4(); // Has U+FFFD for lone surrogates, where toUtf8 has "?".
    std::string bytes;
    utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(bytes));
    return bytes;
}

CVxString Utf8ToWStr(const CVxStringA& bytes)
{
    const char* begin = bytes.c_str();
    const char* end = utf8::find_invalid(begin, begin + bytes.GetLength());
    std::u16string units(size_t(end - begin), u'\0');
    const char16_t* unitsEnd = utf8::unchecked::utf8to16(begin, end, units.data());
    return {units.data(), int(unitsEnd - units.data())};
}

int GetCodePageFromEncoding(const CVxString& name)
{
    for (const auto& encoding : kEncodings) {
        if (name == encoding.Name)
            return encoding.CodePage;
    }
    return kCodePageUnknown;
}

CVxString EscapeLineBreaks(const CVxString& text)
{
    return text.ReplaceAll("\r\n", "\n").ReplaceAll("\r", "\n").ReplaceAll("\n", "\\n");
}

CVxString UnescapeLineBreaks(const CVxString& text, bool cutComment)
{
    return (cutComment ? text.Left(text.Find('#')) : text).ReplaceAll("\\n", "\r\n");
}
