#include "dialogs/project/FontLabels.h"

#include "foundation/text/Localize.h"

#include <QFontDialog>
#include <QLabel>

CVxString FormatFontLabel(const CVxString& head, const CVxFontDef& font)
{
    return head + ": " + font.Family + " " + CVxString(QString::number(font.Size, 'g', 6)) + "pt";
}

void ShowCaptionFonts(QLabel* caption, const CVxFontDef& captionFont, QLabel* print, const CVxFontDef& printFont)
{
    // A family comes from a file, and is shown as it is written.
    for (QLabel* label : {caption, print})
        label->setTextFormat(Qt::PlainText);
    caption->setText(FormatFontLabel(Localize("RoomPropertiesDlg", 22, "Caption font"), captionFont).ToQString());
    print->setText(FormatFontLabel(Localize("PrintDlg", 1, "Print"), printFont).ToQString());
}

bool ChooseFont(QWidget* parent, CVxFontDef& font)
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font.ToQFont(), parent, {});
    if (accepted)
        font.FromQFont(chosen);
    return accepted;
}
