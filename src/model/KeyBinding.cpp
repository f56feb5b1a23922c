#include "model/KeyBinding.h"

#include "foundation/graphics/Appearance.h"
#include "foundation/ini/IniFileReader.h"

namespace {

struct ValueReader {
    const CVxString& value;
    CVxIniFileReader& reader;

    void operator()(bool* flag) const { *flag = ParseIniBool(value, *flag); }
    void operator()(int* number) const { *number = ParseIniInt(value, *number); }
    void operator()(uint32_t* color) const { *color = ParseIniInt(value, *color); }
    void operator()(double* number) const { *number = ParseIniDouble(value, *number); }
    void operator()(CVxString* text) const { *text = value; }
    void operator()(CVxAppearance* appearance) const { appearance->FromString(value, &reader); }
};

} // namespace

bool ReadBoundKey(CVxKeyBindings bindings, const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    for (const CVxKeyBinding& binding : bindings) {
        if (key == binding.Key) {
            std::visit(ValueReader{value, reader}, binding.Member);
            return true;
        }
    }
    return false;
}
