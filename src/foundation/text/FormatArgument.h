#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

class CVxString;
class CVxStringA;

/// One argument of a printf-style format. It knows its own type, so a wrong conversion letter (a translator's slip,
/// say) gives odd text at worst. It refers to the text it was made from and must not outlive the call.
struct CVxFormatArgument {
    template <typename T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    CVxFormatArgument(T number) : Value(static_cast<long long>(number)), IsLong(sizeof(T) > sizeof(int))
    {}
    CVxFormatArgument(double number) : Value(number) {}
    CVxFormatArgument(QChar unit) : Value(static_cast<long long>(unit.unicode())) {}
    CVxFormatArgument(const char* text) : Value(std::string_view(text ? text : "")) {}
    CVxFormatArgument(const char16_t* text) : Value(QStringView(text)) {}
    CVxFormatArgument(const QByteArray& text) : Value(std::string_view(text.constData(), size_t(text.size()))) {}
    CVxFormatArgument(const QString& text) : Value(QStringView(text)) {}
    CVxFormatArgument(const CVxStringA& text);
    CVxFormatArgument(const CVxString& text);

    std::variant<long long, double, std::string_view, QStringView> Value;
    bool IsLong = false; ///< Whether "%u" and "%x" show 64 bits of a negative number rather than 32.
};

using CVxFormatArguments = std::initializer_list<CVxFormatArgument>;

/// printf on UTF-8 text, always with "." as decimal separator. "%s" takes any kind of text; length modifiers are
/// accepted and not needed; a conversion with an unknown letter or without an argument is dropped.
[[nodiscard]] QByteArray FormatUtf8(std::string_view format, CVxFormatArguments arguments);
