#include "model/vrml/VrmlContext.h"

#include <QIODevice>

void CVxVrmlContext::Write(const CVxStringA& text)
{
    if (!File || File->write(text.ToQByteArray()) != text.GetLength())
        Failed = true;
}
