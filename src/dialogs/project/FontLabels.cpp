#include "dialogs/project/FontLabels.h"

CVxString FormatFontLabel(const CVxString& head, const CVxFontDef& font)
{
    return head + ": " + font.Family + " " + CVxString(QString::number(font.Size, 'g', 6)) + "pt";
}
