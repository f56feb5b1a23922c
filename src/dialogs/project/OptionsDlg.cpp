#include "dialogs/project/OptionsDlg.h"

#include "core/AppDoc.h"
#include "dialogs/project/FontLabels.h"
#include "dialogs/project/LanguageLists.h"
#include "dialogs/project/OptionsRules.h"
#include "dialogs/walls/AppearanceRequest.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "ui_OptionsDlg.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/FitToScreen.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"

namespace {

constexpr double kTouchCategoryScale = 1.4;
constexpr double kCategoryScale = 1.2;
constexpr double kTouchListScale = 1.3;
constexpr int kCategorySpacing = 3;
constexpr int kCategoryMargin = 25;
constexpr int kLanguageListMargin = 30;

enum class EPage { View = 0, Language, General, Defaults, Export };

/// The options that the View page shows, and the commands that toggle them.
struct ViewToggle {
    QCheckBox* Ui::CVxOptionsDlg::*Box;
    EVxCommand Command;
    bool CVxOptions::*Option; ///< Null for the document's black and white.
};

const ViewToggle kViewToggles[] = {
    {&Ui::CVxOptionsDlg::ChkDrawBW, EVxCommand::DrawBlackAndWhite, nullptr},
    {&Ui::CVxOptionsDlg::ChkDrawFloorTextures, EVxCommand::DrawFloorTextures, &CVxOptions::DrawFloorTextures},
    {&Ui::CVxOptionsDlg::ChkShowGrid, EVxCommand::ShowGrid, &CVxOptions::ShowGrid},
    {&Ui::CVxOptionsDlg::ChkShowGridLabels, EVxCommand::ShowGridLabels, &CVxOptions::ShowGridLabels},
    {&Ui::CVxOptionsDlg::ChkShowCaptions, EVxCommand::ShowCaptions, &CVxOptions::ShowCaptions},
};

/// The check boxes that stand for one option each.
struct Switch {
    QCheckBox* Ui::CVxOptionsDlg::*Box;
    bool CVxOptions::*Option;
};

const Switch kSwitches[] = {
    {&Ui::CVxOptionsDlg::ChkAutoOpenLast, &CVxOptions::AutoOpenLastProject},
    {&Ui::CVxOptionsDlg::ChkMoveNonSelected, &CVxOptions::MoveNonSelected},
    {&Ui::CVxOptionsDlg::ChkExport100, &CVxOptions::ExpIn100},
    {&Ui::CVxOptionsDlg::ChkExpAddText, &CVxOptions::ExpAddText},
    {&Ui::CVxOptionsDlg::ChkShowUserLibCaptions, &CVxOptions::ShowUserLibCaptions},
    {&Ui::CVxOptionsDlg::ChkMeasLineRotated, &CVxOptions::RotatedMeasLineCaption},
    {&Ui::CVxOptionsDlg::ChkUseCalculator, &CVxOptions::UseIntegratedCalc},
    {&Ui::CVxOptionsDlg::ChkConvertFeet, &CVxOptions::ConvertFeetInEdit},
};

[[nodiscard]] CVxOptions& Options()
{
    return *CVxOptions::GetInstance();
}

void ShowInterval(QCheckBox* box, QLineEdit* edit, int interval)
{
    box->setChecked(interval > 0);
    MarkNumberField(edit);
    edit->setText(QString::number(std::abs(static_cast<qint64>(interval))));
}

/// A font that reads back as it was keeps its stored text.
void StoreFont(const CVxFontDef& font, CVxString& stored)
{
    CVxFontDef before;
    before.FromString(stored);
    if (font != before)
        stored = font.ToString();
}

[[nodiscard]] QFont Enlarged(QFont font, double factor)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

/// The text in two lines, broken at the space that makes the longer line shortest; a text without a space stays whole.
[[nodiscard]] QString BreakIntoTwoLines(const QString& text, const QFontMetrics& metrics)
{
    QString best = text;
    int bestWidth = metrics.horizontalAdvance(text);
    for (int space = text.indexOf(' '); space >= 0; space = text.indexOf(' ', space + 1)) {
        const QString first = text.left(space);
        const QString second = text.mid(space + 1);
        const int width = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < bestWidth) {
            best = first + '\n' + second;
            bestWidth = width;
        }
    }
    return best;
}

/// The width of the widest line of the texts.
[[nodiscard]] int GetWidestLine(const QStringList& texts, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& text : texts) {
        for (const QString& line : text.split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace

CVxOptionsDlg::CVxOptionsDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxOptionsDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Options);
    ScaleFixedSizeLabels(this);

    LocalizeTexts();
    connect(m_ui->listCat, &QListWidget::currentRowChanged, m_ui->stackedWidget, &QStackedWidget::setCurrentIndex);
    FillCategories();
    for (int code = 0; code < kUnitCount; ++code)
        m_ui->CbDefUnit->addItem(GetUnitLongName(static_cast<EVxUnit>(code)).ToQString());
    m_ui->CbDefUnit->setCurrentIndex(static_cast<int>(EVxUnit::Centimetre));
    m_ui->SegmLineEnds->setPredefinedSegments(EVxSegmentSet::LineEnds);

    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::OptionsDlg);
    connect(m_ui->ChkAutoSave, &QCheckBox::clicked, this, &CVxOptionsDlg::ChkAutoSaveClick);
    connect(m_ui->ChkCheckVersion, &QCheckBox::clicked, this, &CVxOptionsDlg::ChkCheckVersionClick);
    connect(m_ui->BtnFont, &QToolButton::clicked, this, &CVxOptionsDlg::BtnFontClick);
    connect(m_ui->BtnPrintFont, &QToolButton::clicked, this, &CVxOptionsDlg::BtnPrintFontClick);
    for (CVxColorPickerLabel* swatch :
         {m_ui->ImgLine, m_ui->ImgFill, m_ui->ImgTextColor, m_ui->ImgFloorColor, m_ui->ImgWallColor})
        connect(swatch, &CVxColorPickerLabel::clicked, this, [this, swatch] { ColorPickerClick(swatch); });
    for (const ViewToggle& toggle : kViewToggles)
        connect(m_ui.get()->*toggle.Box, &QCheckBox::clicked, this, &CVxOptionsDlg::ApplyViewOptions);

    LoadValues();
    FillLanguageLists(m_ui->LsLang, m_ui->CbCountry, m_countryCodes);
    m_ui->LsLang->setMinimumWidth(m_ui->LsLang->sizeHintForColumn(0) + kLanguageListMargin);
    if (CVxLocalize::GetInstance().IsRightToLeft())
        m_ui->LsLang->setLayoutDirection(Qt::LeftToRight);
    adjustSize();
    // On a screen too narrow for the categories beside the widest page, such as a small one at a large scale, the
    // categories take two lines, so that the dialog fits rather than scrolls sideways.
    if (width() > GetRoomOnScreen(this).width()) {
        BreakCategories();
        adjustSize();
    }
    setFixedSize(size());
}

CVxOptionsDlg::~CVxOptionsDlg() = default;

void CVxOptionsDlg::LocalizeTexts()
{
    Ui::CVxOptionsDlg& ui = *m_ui;
    LocalizeForm("OptionsDlg", {{this, 1, "Options"},
                                {ui.BoxColors, 2},
                                {ui.LbLine, 3},
                                {ui.LbFill, 4},
                                {ui.LbCaption, 5},
                                {ui.ChkExport100, 7},
                                {ui.LbDefUnit, 8},
                                {ui.BoxExport, 9},
                                {ui.ChkExpAddText, 10},
                                {ui.BoxGeneral, 11},
                                {ui.ChkMoveNonSelected, 13},
                                {ui.ChkAutoOpenLast, 16},
                                {ui.ChkAutoSave, 22},
                                {ui.LbMin, 23},
                                {ui.ChkCheckVersion, 24},
                                {ui.LbDays, 25},
                                {ui.ChkShowUserLibCaptions, 26},
                                {ui.ChkUseCalculator, 27},
                                {ui.ChkMeasLineRotated, 29}});
    ui.ChkConvertFeet->setText(LocalizeQ("OptionsDlg", 28, "Display inches values as feet + inches") + " (Shift+F)");
    LocalizeForm("ObjectPropertiesDlg", {{ui.LbLineEnds, 41}});
    LocalizeForm("RoomPropertiesDlg", {{ui.LbFloorColor, 4}, {ui.LbWallColor, 9}});
    LocalizeForm("MainMenu", {{ui.BoxView, 26},
                              {ui.ChkDrawBW, 98},
                              {ui.ChkDrawFloorTextures, 95},
                              {ui.ChkShowGrid, 27},
                              {ui.ChkShowGridLabels, 64},
                              {ui.ChkShowCaptions, 29}});
    LocalizeForm("LanguagesDlg", {{ui.BoxLanguage, 1}, {ui.LbCountry, 4}});
    ui.LbLang->setText((GetLanguageCaption() + ":").ToQString());
}

void CVxOptionsDlg::FillCategories()
{
    QListWidget* list = m_ui->listCat;
    for (const QGroupBox* box : {m_ui->BoxView, m_ui->BoxLanguage, m_ui->BoxGeneral, m_ui->BoxColors, m_ui->BoxExport})
        list->addItem(box->title());
    list->item(static_cast<int>(EPage::Language))->setText(GetLanguageCategory().ToQString());
    list->setSpacing(kCategorySpacing);

    const bool touch = GetAppHelper().IsTouchMode();
    const QFont listFont = list->font();
    list->setFont(Enlarged(listFont, touch ? kTouchCategoryScale : kCategoryScale));
    FitCategoryListWidth();
    if (touch) {
        list->setCurrentRow(static_cast<int>(EPage::View));
        for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->LsLang, m_ui->CbCountry, m_ui->CbDefUnit})
            widget->setFont(Enlarged(listFont, kTouchListScale));
    } else {
        list->item(static_cast<int>(EPage::View))->setHidden(true);
        list->setCurrentRow(static_cast<int>(EPage::Language));
    }
}

void CVxOptionsDlg::FitCategoryListWidth()
{
    // Wide enough for every category, which a large font must not cut short.
    QListWidget* list = m_ui->listCat;
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    const int width =
        GetWidestLine(texts, list->fontMetrics()) + 2 * (list->frameWidth() + kCategorySpacing) + kCategoryMargin;
    list->setMinimumWidth(width);
    list->setMaximumWidth(width);
}

void CVxOptionsDlg::BreakCategories()
{
    QListWidget* list = m_ui->listCat;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setText(BreakIntoTwoLines(list->item(row)->text(), list->fontMetrics()));
    FitCategoryListWidth();
}

void CVxOptionsDlg::LoadValues()
{
    const CVxOptions& options = Options();
    Ui::CVxOptionsDlg& ui = *m_ui;
    ui.ImgLine->Color = options.DefLineColor;
    ui.ImgFill->Color = options.DefFillColor;
    ui.ImgTextColor->Color = options.DefTextColor;
    ui.ImgWallColor->Color = options.DefWallColor;
    m_floorAppearance.FromString(options.FloorAppear);
    ui.ImgFloorColor->Color = m_floorAppearance.Main.Color;
    m_fillStyle = options.DefFillStyle;
    m_wallFillStyle = options.DefWallFillStyle;
    ui.SegmLineEnds->setSelectedSegment(options.DefMeasLineEnds);
    m_shownLineEnds = ui.SegmLineEnds->selectedSegment();
    for (const Switch& row : kSwitches)
        (ui.*row.Box)->setChecked(options.*row.Option);
    ShowInterval(ui.ChkAutoSave, ui.EdAutoSave, options.AutoSaveInterval);
    ChkAutoSaveClick();
    ShowInterval(ui.ChkCheckVersion, ui.EdCheckVersion, options.AutoCheckVersionInterval);
    ChkCheckVersionClick();
    for (const ViewToggle& toggle : kViewToggles) {
        const bool on = toggle.Option ? options.*toggle.Option : CVxAppDoc::GetInstance().View.BlackAndWhite;
        (ui.*toggle.Box)->setChecked(on);
    }

    for (CVxColorPickerLabel* swatch : {ui.ImgLine, ui.ImgFill, ui.ImgTextColor, ui.ImgFloorColor, ui.ImgWallColor})
        UpdateSwatch(swatch);
    m_captionFont.FromString(options.DefCaptionFont);
    m_captionPrintFont.FromString(options.DefCaptionPrintFont);
    UpdateFontLabels();
    ui.CbDefUnit->setCurrentIndex(static_cast<int>(UnitFromKey(options.DefaultUnit)));
}

void CVxOptionsDlg::UpdateSwatch(CVxColorPickerLabel* swatch)
{
    if (swatch == m_ui->ImgFill)
        SetColorTextureSwatch(swatch, CVxColorTexture(swatch->Color), static_cast<EVxFillStyle>(m_fillStyle),
                              m_ui->ImgLine->Color);
    else if (swatch == m_ui->ImgWallColor)
        SetColorTextureSwatch(swatch, CVxColorTexture(swatch->Color), static_cast<EVxFillStyle>(m_wallFillStyle));
    else if (swatch == m_ui->ImgFloorColor)
        SetAppearanceSwatch(swatch, m_floorAppearance);
    else
        UpdateColorLabelSwatch(swatch);
}

void CVxOptionsDlg::UpdateFontLabels()
{
    ShowCaptionFonts(m_ui->LbCaptionFont, m_captionFont, m_ui->LbCaptionPrintFont, m_captionPrintFont);
}

void CVxOptionsDlg::ColorPickerClick(CVxColorPickerLabel* swatch)
{
    Ui::CVxOptionsDlg& ui = *m_ui;
    CVxColorPickData request = MakeSwatchRequest(*this, swatch,
                                                 {
                                                     {ui.ImgLine, ui.LbLine},
                                                     {ui.ImgFill, ui.LbFill},
                                                     {ui.ImgTextColor, ui.LbCaption},
                                                     {ui.ImgFloorColor, ui.LbFloorColor},
                                                     {ui.ImgWallColor, ui.LbWallColor},
                                                 });
    if (swatch == ui.ImgFill) {
        request.Style = m_fillStyle;
        request.UseStyle = true;
        request.HatchColor = ui.ImgLine->Color;
    } else if (swatch == ui.ImgWallColor) {
        request.Style = m_wallFillStyle;
        request.UseStyle = true;
    } else if (swatch == ui.ImgFloorColor) {
        request.Appearance = m_floorAppearance;
        request.UseAppearance = true;
        request.Flags = kFloorChoices.Flags;
    }
    CVxAppDoc::GetInstance().ChooseAppearance(request);
}

void CVxOptionsDlg::OnColorChosen(const CVxColorPickData& result)
{
    CVxColorPickerLabel* const swatch = TakeChosenColor(result);
    if (!swatch)
        return;
    if (swatch == m_ui->ImgFill && result.Style >= 0) {
        m_fillStyle = result.Style;
    } else if (swatch == m_ui->ImgWallColor && result.Style >= 0) {
        m_wallFillStyle = result.Style;
    } else if (swatch == m_ui->ImgFloorColor) {
        m_floorAppearance = result.Appearance;
        m_floorChosen = true;
        CVxString& texture = m_floorAppearance.Main.TexturePath;
        if (texture.GetLength() > 2)
            texture = KeepAmongFavorites(texture);
    }
    UpdateSwatch(swatch);
    if (swatch == m_ui->ImgLine)
        UpdateSwatch(m_ui->ImgFill);
}

void CVxOptionsDlg::ChkAutoSaveClick()
{
    m_ui->EdAutoSave->setEnabled(m_ui->ChkAutoSave->isChecked());
}

void CVxOptionsDlg::ChkCheckVersionClick()
{
    m_ui->EdCheckVersion->setEnabled(m_ui->ChkCheckVersion->isChecked());
}

void CVxOptionsDlg::EditFont(CVxFontDef& font)
{
    if (ChooseFont(this, font))
        UpdateFontLabels();
}

void CVxOptionsDlg::ApplyViewOptions()
{
    CVxOptions& options = Options();
    for (const ViewToggle& toggle : kViewToggles) {
        const bool on = (m_ui.get()->*toggle.Box)->isChecked();
        if (toggle.Option)
            options.*toggle.Option = on;
        else
            CVxAppDoc::GetInstance().View.BlackAndWhite = on;
        GetShell().GetAction(toggle.Command)->setChecked(on);
    }
    GetAppHelper().RepaintPlan();
}

void CVxOptionsDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    CVxOptions& options = Options();
    Ui::CVxOptionsDlg& ui = *m_ui;
    options.DefLineColor = ui.ImgLine->Color;
    options.DefFillColor = ui.ImgFill->Color;
    options.DefTextColor = ui.ImgTextColor->Color;
    options.DefWallColor = ui.ImgWallColor->Color;
    if (m_floorChosen)
        options.FloorAppear = m_floorAppearance.ToString();
    options.DefFillStyle = m_fillStyle;
    options.DefWallFillStyle = m_wallFillStyle;
    if (const int ends = ui.SegmLineEnds->selectedSegment(); ends != m_shownLineEnds)
        options.DefMeasLineEnds = ends;
    for (const Switch& row : kSwitches)
        options.*row.Option = (ui.*row.Box)->isChecked();
    if (const EVxUnit unit = UnitFromCode(ui.CbDefUnit->currentIndex()); unit != UnitFromKey(options.DefaultUnit))
        options.DefaultUnit = GetUnitKey(unit);
    options.AutoSaveInterval = MakeInterval(LineEditToNumber(ui.EdAutoSave, options.AutoSaveInterval),
                                            ui.ChkAutoSave->isChecked(), options.AutoSaveInterval);
    options.AutoCheckVersionInterval =
        MakeInterval(LineEditToNumber(ui.EdCheckVersion, options.AutoCheckVersionInterval),
                     ui.ChkCheckVersion->isChecked(), options.AutoCheckVersionInterval);
    StoreFont(m_captionFont, options.DefCaptionFont);
    StoreFont(m_captionPrintFont, options.DefCaptionPrintFont);

    CVxLocalize& localize = CVxLocalize::GetInstance();
    if (const int language = GetChosenLanguageId(ui.LsLang); language != 0 && language != localize.GetLanguageID()) {
        localize.SelectLanguageByID(language);
        GetShell().ApplyLanguage();
    }
    if (const CVxString country = GetChosenCountry(ui.CbCountry, m_countryCodes); !country.IsEmpty())
        options.Country = country;
    ApplyViewOptions();

    QDialog::accept();
    GetAppHelper().RepaintPlan();
    GetAppHelper().RepaintStatusBar();
}
