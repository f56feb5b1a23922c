#include "dialogs/output/ExportHtml3DDlg.h"

#include "core/AppDoc.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "ui_ExportHtml3DDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/ScrollToFit.h"
#include "widgets/Shell.h"
#include "widgets/StandardDialogs.h"
#include "widgets/WaitCursor.h"

#include <QScopedValueRollback>
#include <QShowEvent>

namespace {

constexpr int kEnglishLanguage = 1033;
constexpr int kWidestDefaultPicture = 600;
constexpr int kFallbackPictureWidth = 500;
constexpr QSize kDefaultSceneSize(600, 450);
constexpr int kShortestSettings = 10;
constexpr QChar kSeparator = u'~';
/// Stands for a separator within a stored field. It cannot be typed.
constexpr QChar kMaskedSeparator = u'\x1F';
/// The frame, the margins and the cursor of a line edit.
constexpr int kColorEditPadding = 14;

[[nodiscard]] double GetAspectRatio(const CVxProject& project)
{
    const double ratio = project.GetTotalWidth() / project.GetTotalHeight();
    return project.GetTotalWidth() > 0 && ratio > 0 && std::isfinite(ratio) ? ratio : 1;
}

/// The page shows the plan view's picture, whose shape is that of the view, not of the whole plan; `fallback` serves
/// while there is no picture.
[[nodiscard]] double GetAspectRatio(const QSize& picture, double fallback)
{
    return picture.isEmpty() ? fallback : double(picture.width()) / picture.height();
}

[[nodiscard]] int ReadPixels(const QLineEdit* edit, int fallback)
{
    return ClampToInt(LineEditToNumber(edit, fallback));
}

void ShowSize(QLineEdit* width, QLineEdit* height, const QSize& size)
{
    width->setText(QString::number(size.width()));
    height->setText(QString::number(size.height()));
}

} // namespace

CVxExportHtml3DDlg::CVxExportHtml3DDlg(QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CVxExportHtml3DDlg>()),
      m_aspectRatio(GetAspectRatio(GetShell().GetPlanImageSize(), GetAspectRatio(CVxAppDoc::GetInstance().Project)))
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Export);
    ScaleFixedSizeLabels(this);
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::ExportHtmlDlg);
    LocalizeTexts();
    FillLists();
    ConnectControls();
    BtnResetDefaultsClick();
    ApplySettingsString(CVxOptions::GetInstance()->ExportHTMLOptions);
}

CVxExportHtml3DDlg::~CVxExportHtml3DDlg() = default;

void CVxExportHtml3DDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ScrollFixedSizeDialogToFitScreen(this, m_ui->Content);
}

void CVxExportHtml3DDlg::accept()
{
    if (!ConfirmColors() || !ConfirmFolder())
        return;
    CVxOptions::GetInstance()->ExportHTMLOptions = BuildSettingsString();
    if (ExportWebPage(true))
        QDialog::accept();
}

void CVxExportHtml3DDlg::LocalizeTexts()
{
    Ui::CVxExportHtml3DDlg& ui = *m_ui;
    // clang-format off
    LocalizeForm("ExportHTMLDlg", {
        {this, 1}, {ui.BoxContent, 2}, {ui.LbTitle, 3}, {ui.LbSubtitle, 4}, {ui.ChkInclude2D, 5}, {ui.Lb2DLabel, 6},
        {ui.Lb3DLabel, 6}, {ui.ChkInclude3D, 7}, {ui.Lb3DWarning, 8}, {ui.BoxFont, 12}, {ui.LbFont, 13},
        {ui.LbFontSize, 14}, {ui.LbLinksColor, 19}, {ui.LbVisitedLinksColor, 20}, {ui.LbActiveLinksColor, 21},
        {ui.BoxOutput, 22}, {ui.LbOutputFolder, 23}});
    // clang-format on
    LocalizeForm("RoomPropertiesDlg", {{ui.Lb2DWidth, 2}, {ui.Lb3DWidth, 2}, {ui.Lb2DHeight, 3}, {ui.Lb3DHeight, 3}});
    LocalizeForm("LabelPropertiesDlg", {{ui.LbBgColor, 7}, {ui.LbTextColor, 6}});
    LocalizeForm("MergeRoomsDlg", {{ui.BtnBrowse, 4}});
    LocalizeForm("Messages", {{ui.BtnResetDefaults, 84}});
}

void CVxExportHtml3DDlg::FillLists()
{
    m_ui->Cb3DWarning->addItems({LocalizeQ("ExportHTMLDlg", 9, "none"), LocalizeQ("ExportHTMLDlg", 10, "English")});
    const CVxLocalize& localize = CVxLocalize::GetInstance();
    const CVxLocFileInfo* language = localize.FindLanguageByID(localize.GetLanguageID());
    if (language && language->LanguageID != kEnglishLanguage)
        m_ui->Cb3DWarning->addItem(language->Name.ToQString());

    m_ui->CbFont->addItems(
        {"Arial", "Arial Black", "Comic Sans MS", "Courier", "Georgia", "Tahoma", "Times", "Trebuchet MS", "Verdana"});
    m_ui->CbFontSize->addItems({LocalizeQ("ExportHTMLDlg", 15, "Small"), LocalizeQ("ExportHTMLDlg", 16, "Medium"),
                                LocalizeQ("ExportHTMLDlg", 17, "Large"),
                                LocalizeQ("ExportHTMLDlg", 18, "Extra Large")});
}

void CVxExportHtml3DDlg::ConnectControls()
{
    Ui::CVxExportHtml3DDlg& ui = *m_ui;
    connect(ui.BtnBrowse, &QPushButton::clicked, this, &CVxExportHtml3DDlg::BtnBrowseClick);
    connect(ui.BtnResetDefaults, &QPushButton::clicked, this, &CVxExportHtml3DDlg::BtnResetDefaultsClick);
    connect(ui.ChkInclude2D, &QCheckBox::toggled, this, &CVxExportHtml3DDlg::ChkInclude2DClick);
    connect(ui.ChkInclude3D, &QCheckBox::toggled, this, &CVxExportHtml3DDlg::ChkInclude3DClick);
    connect(ui.Ed2DWidth, &QLineEdit::textChanged, this, &CVxExportHtml3DDlg::Ed2DWidthChange);
    connect(ui.Ed2DHeight, &QLineEdit::textChanged, this, &CVxExportHtml3DDlg::Ed2DHeightChange);
    for (const auto& [edit, swatch] : GetColorFields()) {
        swatch->unsetCursor(); // The swatch only shows what is typed.
        connect(edit, &QLineEdit::textChanged, this, &CVxExportHtml3DDlg::EdBgColorChange);
        // A large font needs more room for the whole colour than the usual width.
        const int colorWidth = edit->fontMetrics().horizontalAdvance("#DDDDDD") + kColorEditPadding;
        edit->setMinimumWidth(colorWidth);
        edit->setMaximumWidth(std::max(edit->maximumWidth(), colorWidth));
    }
}

std::vector<std::pair<QLineEdit*, CVxColorPickerLabel*>> CVxExportHtml3DDlg::GetColorFields() const
{
    const Ui::CVxExportHtml3DDlg& ui = *m_ui;
    return {{ui.EdBgColor, ui.ImgBgColor},
            {ui.EdTextColor, ui.ImgTextColor},
            {ui.EdLinksColor, ui.ImgLinksColor},
            {ui.EdVisitedLinksColor, ui.ImgVisitedLinksColor},
            {ui.EdActiveLinksColor, ui.ImgActiveLinksColor}};
}

void CVxExportHtml3DDlg::ChkInclude2DClick()
{
    Ui::CVxExportHtml3DDlg& ui = *m_ui;
    for (QWidget* widget :
         QWidgetList{ui.Lb2DWidth, ui.Ed2DWidth, ui.Lb2DHeight, ui.Ed2DHeight, ui.Lb2DLabel, ui.Ed2DLabel})
        widget->setEnabled(ui.ChkInclude2D->isChecked());
}

void CVxExportHtml3DDlg::ChkInclude3DClick()
{
    Ui::CVxExportHtml3DDlg& ui = *m_ui;
    for (QWidget* widget : QWidgetList{ui.Lb3DWarning, ui.Cb3DWarning, ui.Lb3DWidth, ui.Ed3DWidth, ui.Lb3DHeight,
                                       ui.Ed3DHeight, ui.Lb3DLabel, ui.Ed3DLabel})
        widget->setEnabled(ui.ChkInclude3D->isChecked());
}

void CVxExportHtml3DDlg::Ed2DWidthChange()
{
    if (const int pixels = ReadPixels(m_ui->Ed2DWidth, 0); pixels > 0 && !m_updating) {
        const QSignalBlocker updating(m_ui->Ed2DHeight);
        m_ui->Ed2DHeight->setText(QString::number(NearestInt(pixels / m_aspectRatio)));
    }
}

void CVxExportHtml3DDlg::Ed2DHeightChange()
{
    if (const int pixels = ReadPixels(m_ui->Ed2DHeight, 0); pixels > 0 && !m_updating) {
        const QSignalBlocker updating(m_ui->Ed2DWidth);
        m_ui->Ed2DWidth->setText(QString::number(NearestInt(pixels * m_aspectRatio)));
    }
}

void CVxExportHtml3DDlg::EdBgColorChange()
{
    for (const auto& [edit, swatch] : GetColorFields()) {
        if (const std::optional<QColor> color = ParseWebColor(edit->text());
            edit == sender() && color && color->isValid())
            swatch->ShowColor(FromQColor(*color));
    }
}

void CVxExportHtml3DDlg::UpdateColorEdits()
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    for (const auto& [edit, swatch] : GetColorFields()) {
        const uint32_t color = swatch->Color;
        edit->setText(CVxString::Formatted("#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color)).ToQString());
    }
}

QSize CVxExportHtml3DDlg::GetDefault2DSize() const
{
    const int planWidth = NearestInt(CVxAppDoc::GetInstance().Project.GetTotalWidth());
    const int width = planWidth > 0 ? std::min(planWidth, kWidestDefaultPicture) : kFallbackPictureWidth;
    return {width, NearestInt(width / m_aspectRatio)};
}

QWidgetList CVxExportHtml3DDlg::GetStoredFields() const
{
    const Ui::CVxExportHtml3DDlg& ui = *m_ui;
    // clang-format off
    return {ui.EdTitle, ui.EdSubtitle,
            ui.ChkInclude2D, ui.Ed2DWidth, ui.Ed2DHeight, ui.Ed2DLabel,
            ui.ChkInclude3D, ui.Cb3DWarning, ui.Ed3DWidth, ui.Ed3DHeight, ui.Ed3DLabel,
            ui.CbFont, ui.CbFontSize,
            ui.EdBgColor, ui.EdTextColor, ui.EdLinksColor, ui.EdVisitedLinksColor, ui.EdActiveLinksColor,
            ui.EdOutputFolder};
    // clang-format on
}

CVxString CVxExportHtml3DDlg::BuildSettingsString() const
{
    QString settings;
    for (const QWidget* field : GetStoredFields()) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(field))
            settings += edit->text().replace(kSeparator, kMaskedSeparator);
        else if (const auto* box = qobject_cast<const QCheckBox*>(field))
            settings += box->isChecked() ? '1' : '0';
        else if (const auto* list = qobject_cast<const QComboBox*>(field))
            settings += list == m_ui->CbFont ? list->currentText() : QString::number(list->currentIndex());
        settings += kSeparator;
    }
    return settings;
}

void CVxExportHtml3DDlg::ApplySettingsString(const CVxString& settings)
{
    if (settings.GetLength() < kShortestSettings)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    CVxStringTokenizer values(settings, CVxString(kSeparator));
    for (QWidget* field : GetStoredFields()) {
        if (!values.HasMoreTokens())
            return;
        const CVxString value = values.NextToken();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(value.ToQString().replace(kMaskedSeparator, kSeparator));
        else if (auto* box = qobject_cast<QCheckBox*>(field))
            box->setChecked(value.StartsWith("1"));
        else if (field == m_ui->CbFont)
            m_ui->CbFont->setCurrentText(value.ToQString());
        else if (auto* list = qobject_cast<QComboBox*>(field))
            list->setCurrentIndex(value.ToInt(list->currentIndex()));
    }
}

void CVxExportHtml3DDlg::BtnResetDefaultsClick()
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    Ui::CVxExportHtml3DDlg& ui = *m_ui;
    for (QLineEdit* edit : {ui.EdTitle, ui.EdSubtitle, ui.Ed2DLabel, ui.Ed3DLabel})
        edit->clear();
    ui.ChkInclude2D->setChecked(true);
    ui.ChkInclude3D->setChecked(true);
    ShowSize(ui.Ed2DWidth, ui.Ed2DHeight, GetDefault2DSize());
    ShowSize(ui.Ed3DWidth, ui.Ed3DHeight, kDefaultSceneSize);
    ui.Cb3DWarning->setCurrentIndex(int(EVxPluginWarning::English));
    ui.CbFont->setCurrentIndex(0);
    ui.CbFontSize->setCurrentIndex(int(EVxWebFontSize::Medium));
    const uint32_t blue = MakeColor(0, 0, 255);
    const uint32_t colors[] = {kColorWhite, kColorBlack, blue, blue, MakeColor(255, 0, 0)};
    const auto fields = GetColorFields();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i].second->ShowColor(colors[i]);
    UpdateColorEdits();
    ui.EdOutputFolder->setText(QDir::toNativeSeparators(GetUserDocsPath().ToQString() + "Vintor Export"));
}

void CVxExportHtml3DDlg::BtnBrowseClick()
{
    const QString folder = SelectFolder(this, m_ui->LbOutputFolder->text() + " " + windowTitle(),
                                        QDir::fromNativeSeparators(m_ui->EdOutputFolder->text()));
    if (!folder.isEmpty())
        m_ui->EdOutputFolder->setText(QDir::toNativeSeparators(folder));
}

bool CVxExportHtml3DDlg::ConfirmColors()
{
    for (const auto& [edit, swatch] : GetColorFields()) {
        if (IsWebColor(edit->text()))
            continue;
        // The examples stand outside the translated text, in which a number sign would begin a comment.
        ReportError(Localize("ExportHTMLDlg", 26, "This is no colour. Write one as in these examples:") +
                    " #FF8000, #F80, rgb(255 128 0), hsl(30, 100%, 50%), orange\n\n" + edit->text());
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

bool CVxExportHtml3DDlg::ConfirmFolder()
{
    const QString folder = m_ui->EdOutputFolder->text();
    if (folder.trimmed().isEmpty()) {
        ReportError(Localize("ExportHTMLDlg", 24, "Choose an output folder."));
        return false;
    }
    if (folder.contains(QRegularExpression("[?><|*]"))) {
        ReportError(Localize("Messages", 85, "Folder name contains illegal characters (/*?<>|)."));
        return false;
    }
    if (!GetAppHelper().FileExists(CVxWebPage::GetIndexPath(folder)))
        return true;
    return GetAppHelper().MessageBox(
               Localize("Messages", 86, "The page already exists in this directory.\nDo you want to overwrite it?"),
               Localize("Messages", 33, "Warning"), EVxMsgBox::Question | EVxMsgBox::YesNo, this) == EVxAnswer::Yes;
}

CVxWebPage CVxExportHtml3DDlg::ReadPage(double pictureAspectRatio) const
{
    const Ui::CVxExportHtml3DDlg& ui = *m_ui;
    CVxWebPage page;
    page.Title = ui.EdTitle->text();
    page.Subtitle = ui.EdSubtitle->text();
    if (ui.ChkInclude2D->isChecked()) {
        const int width = ReadPixels(ui.Ed2DWidth, kFallbackPictureWidth);
        page.Picture = {QSize(width, NearestInt(width / pictureAspectRatio)), ui.Ed2DLabel->text()};
    }
    if (ui.ChkInclude3D->isChecked()) {
        const QSize size(ReadPixels(ui.Ed3DWidth, kDefaultSceneSize.width()),
                         ReadPixels(ui.Ed3DHeight, kDefaultSceneSize.height()));
        page.Scene = {size, ui.Ed3DLabel->text()};
    }
    page.Warning = EVxPluginWarning(ui.Cb3DWarning->currentIndex());
    page.FontFamily = ui.CbFont->currentText();
    page.FontSize = EVxWebFontSize(ui.CbFontSize->currentIndex());
    page.BackgroundColor = ui.EdBgColor->text();
    page.TextColor = ui.EdTextColor->text();
    page.LinkColor = ui.EdLinksColor->text();
    page.VisitedLinkColor = ui.EdVisitedLinksColor->text();
    page.ActiveLinkColor = ui.EdActiveLinksColor->text();
    return page;
}

bool CVxExportHtml3DDlg::ExportWebPage(bool openAfter)
{
    const CVxString folder = QDir(m_ui->EdOutputFolder->text()).absolutePath();
    const auto failed = WithWaitCursor([&] {
        const QImage plan = m_ui->ChkInclude2D->isChecked() ? GetShell().RenderPlanImage() : QImage();
        return ReadPage(GetAspectRatio(plan.size(), m_aspectRatio)).Write(folder, plan);
    });
    if (failed) {
        ReportError(Localize("ExportHTMLDlg", 25, "The web page could not be written:") + "\n" + *failed);
        return false;
    }
    if (openAfter)
        GetAppHelper().OpenUrl(CVxWebPage::GetIndexPath(folder));
    return true;
}

void CVxExportHtml3DDlg::ReportError(const CVxString& text)
{
    GetAppHelper().MessageBox(text, Localize("Messages", 34, "Error"), EVxMsgBox::Critical | EVxMsgBox::Ok, this);
}
