#pragma once

#include "foundation/text/LanguageFile.h"

/// A section of the language file: its name ("Messages", "OptionsDlg"), or the index that FindSection gave.
struct CVxLocSection {
    CVxLocSection(const char* name) : Name(name) {}
    CVxLocSection(int index) : Index(index) {}

    const char* Name = nullptr;
    int Index = -1;
};

/// The language files that were found, and the texts of the selected one. Every text has its English default at the
/// place where it is used.
class CVxLocalize {
public:
    [[nodiscard]] static CVxLocalize& GetInstance();

    [[nodiscard]] CVxString GetString(CVxLocSection section, int item, const CVxString& english) const;
    /// Leaves `text` alone when the language has none.
    bool TryGetString(CVxLocSection section, int item, CVxString& text) const;
    [[nodiscard]] CVxString GetMessageString(int item, const CVxString& english) const;
    /// The name of a built-in library object.
    [[nodiscard]] CVxString GetLibraryString(int item, const CVxString& english) const;
    /// -1 when there is none. Valid until another language is selected.
    [[nodiscard]] int FindSection(const CVxStringA& name) const;

    // A widget keeps the text of its form when the language has none. Templates, so that this layer need not link the
    // widgets.

    template <typename Label>
    void LocalizeLabel(CVxLocSection section, int item, Label* label) const
    {
        if (CVxString text; TryGetString(section, item, text))
            label->setText(text.ToQString());
    }
    template <typename Button>
    void LocalizeButton(CVxLocSection section, int item, Button* button) const
    {
        LocalizeLabel(section, item, button);
    }
    template <typename Action>
    void LocalizeAction(CVxLocSection section, int item, Action* action) const
    {
        LocalizeLabel(section, item, action);
    }
    template <typename GroupBox>
    void LocalizeGroupBox(CVxLocSection section, int item, GroupBox* box) const
    {
        if (CVxString text; TryGetString(section, item, text))
            box->setTitle(text.ToQString());
    }
    template <typename Widget>
    void LocalizeToolTip(CVxLocSection section, int item, Widget* widget) const
    {
        if (CVxString text; TryGetString(section, item, text))
            widget->setToolTip(text.ToQString());
    }
    template <typename ButtonBox>
    void LocalizeButtonBox(ButtonBox* box) const
    {
        const std::pair<typename ButtonBox::StandardButton, CVxString> texts[] = {
            {ButtonBox::Ok, GetMessageString(1, "OK")},
            {ButtonBox::Cancel, GetMessageString(2, "Cancel")},
            {ButtonBox::Close, GetMessageString(3, "Close")},
            {ButtonBox::Help, GetMessageString(4, "Help")},
        };
        for (const auto& [which, text] : texts) {
            if (auto* button = box->button(which))
                button->setText(text.ToQString());
        }
    }

    /// Adds the folder's "*.lng" files; false when it has none.
    bool ScanLanguageFiles(const CVxString& folder);
    /// `index` counts all files found. After a failed load the program speaks English.
    bool SelectLanguage(int index);
    bool SelectLanguageByID(int languageId);
    /// Forgets all files and returns to English.
    void Clear();

    /// These two count only the files that name their language.
    [[nodiscard]] int GetLanguageCount() const;
    bool GetLanguage(int number, CVxString& name, int& languageId) const;
    [[nodiscard]] const CVxLocFileInfo* FindLanguageByID(int languageId) const;

    [[nodiscard]] CVxString GetHelpFile() const { return GetSelected().HelpFile; }
    [[nodiscard]] CVxString GetWhatsNewFile() const { return GetSelected().WhatsNewFile; }
    [[nodiscard]] CVxString GetCredits() const { return GetSelected().Credits; }
    [[nodiscard]] bool IsRightToLeft() const { return GetSelected().RightToLeft; }
    [[nodiscard]] int GetLanguageID() const { return GetSelected().LanguageID; }
    /// The language's code, such as "de"; empty for English.
    [[nodiscard]] CVxString GetLanguageCode() const { return GetSelected().LanguageCode; }

private:
    bool LoadFromFile(int index);
    [[nodiscard]] int ResolveSection(CVxLocSection section) const;
    [[nodiscard]] const CVxLocFileInfo& GetSelected() const;

    std::vector<CVxLocFileInfo> m_files;
    std::vector<CVxLocStrings> m_sections;
    QHash<CVxStringA, int> m_sectionOfName;
    int m_selected = -1;
};

/// The usual way to get a text: `Localize("Messages", 5, "Open")`.
[[nodiscard]] CVxString Localize(CVxLocSection section, int item, const CVxString& english);
/// The same for a widget.
[[nodiscard]] QString LocalizeQ(CVxLocSection section, int item, const CVxString& english);
