#include "foundation/text/String.h"

#include <algorithm>

int CVxStringArray::Find(const CVxString& text) const
{
    const auto found = std::find(begin(), end(), text);
    return found == end() ? -1 : int(found - begin());
}

CVxString CVxStringArray::Join(const CVxString& separator) const
{
    CVxString joined;
    for (const CVxString& entry : *this) {
        if (&entry != &front())
            joined += separator;
        joined += entry;
    }
    return joined;
}
