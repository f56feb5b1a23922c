#include "app/AboutText.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "dialogs/project/AboutDlg.h"
#include "dialogs/project/LanguageDlg.h"
#include "dialogs/project/NewProjectDlg.h"
#include "dialogs/project/OptionsDlg.h"
#include "dialogs/walls/NewRoomDlg.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "widgets/StandardDialogs.h"

#include <QInputDialog>

namespace {

/// The defaults of new objects that library entries follow unless the user gave them others.
struct ObjectDefaults {
    uint32_t LineColor;
    uint32_t FillColor;
    uint32_t TextColor;
    int FillStyle;
    int LineEnds;

    [[nodiscard]] static ObjectDefaults OfOptions()
    {
        const CVxOptions& options = *CVxOptions::GetInstance();
        return {options.DefLineColor, options.DefFillColor, options.DefTextColor, options.DefFillStyle,
                options.DefMeasLineEnds};
    }
    [[nodiscard]] bool operator==(const ObjectDefaults& other) const
    {
        return LineColor == other.LineColor && FillColor == other.FillColor && TextColor == other.TextColor &&
               FillStyle == other.FillStyle && LineEnds == other.LineEnds;
    }
};

template <typename Value>
void Follow(Value& value, Value before, Value after)
{
    if (value == before)
        value = after;
}

void UpdateLibraryEntries(CVxPartSlots& entries, const ObjectDefaults& before, const ObjectDefaults& after)
{
    for (CVxPart& entry : entries) {
        if (!entry.Used)
            continue;
        Follow(entry.LineColor, before.LineColor, after.LineColor);
        Follow(entry.AppearFill.Main.Color, before.FillColor, after.FillColor);
        Follow(entry.FillStyle, static_cast<EVxFillStyle>(before.FillStyle),
               static_cast<EVxFillStyle>(after.FillStyle));
        Follow(entry.TextColor, before.TextColor, after.TextColor);
        if (entry.Type == EVxPartType::MeasLine)
            Follow(entry.LineEnds, static_cast<EVxLineEnds>(before.LineEnds), static_cast<EVxLineEnds>(after.LineEnds));
    }
}

} // namespace

void CVxMainWindow::NewProject()
{
    if (!ConfirmClosingProject())
        return;
    CVxNewProjectDlg wizard(this);
    if (wizard.exec() == QDialog::Accepted && wizard.IsOneRoomChosen())
        CVxNewRoomDlg(wizard.GetSelectedUnit(), this).exec();
}

void CVxMainWindow::ShowAbout()
{
    CVxAboutDlg(GetAboutText(), this).exec();
}

void CVxMainWindow::ShowOptions()
{
    const ObjectDefaults before = ObjectDefaults::OfOptions();
    if (CVxOptionsDlg(this).exec() != QDialog::Accepted)
        return;
    if (const ObjectDefaults after = ObjectDefaults::OfOptions(); !(after == before))
        UpdateLibraryEntries(m_doc.Library.Parts, before, after);
    GetAppHelper().RefreshObjectListing();
}

void CVxMainWindow::ShowLanguageDialog(bool askForCountry)
{
    CVxLanguageDlg dialog(this);
    // Without a country file there is nothing to ask for, and the question would come at every start.
    if (askForCountry && !dialog.HasCountries())
        return;
    dialog.AskForCountry = askForCountry;
    dialog.exec();
}

bool CVxMainWindow::AskAreaLabelPrecision()
{
    const QStringList choices = {LocalizeQ("Explore3DDlg", 15, "Automatic"), "0", "1", "2", "3"};
    QInputDialog dialog(this);
    PrepareInputDialog(dialog, Localize("RoomMngDlg", 12, "Insert Areas to Project"),
                       Localize("RoomPropertiesDlg", 27, "Decimal places:"));
    dialog.setComboBoxItems(choices);
    dialog.setComboBoxEditable(false);
    int& precision = CVxOptions::GetInstance()->AreaLabelsDecimalPrec;
    dialog.setTextValue(choices.at(std::clamp(precision + 1, 0, static_cast<int>(choices.size()) - 1)));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    precision = static_cast<int>(choices.indexOf(dialog.textValue())) - 1;
    return true;
}
