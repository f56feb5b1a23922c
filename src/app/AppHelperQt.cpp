#include "app/AppHelperQt.h"

#include "app/DocumentAddress.h"
#include "app/MainRenderArea.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/system/DesktopOpener.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSplashScreen>
#include <QUrl>

#include <utility>

namespace {

constexpr qint64 kLoadProgressDelayMs = 700; ///< An opening that is done sooner shows nothing.

/// The centres of the cross and of the circular arrow in their cursor pictures.
constexpr int kCrossHotSpot = 6;
constexpr int kRotateHotSpot = 11;

[[nodiscard]] QMessageBox::Icon GetIcon(EVxMsgBoxFlags flags)
{
    if (flags.testFlag(EVxMsgBox::Critical))
        return QMessageBox::Critical;
    if (flags.testFlag(EVxMsgBox::Warning))
        return QMessageBox::Warning;
    if (flags.testFlag(EVxMsgBox::Question))
        return QMessageBox::Question;
    return flags.testFlag(EVxMsgBox::Information) ? QMessageBox::Information : QMessageBox::NoIcon;
}

[[nodiscard]] QMessageBox::StandardButtons GetButtons(EVxMsgBoxFlags flags)
{
    if (flags.testFlag(EVxMsgBox::OkCancel))
        return QMessageBox::Ok | QMessageBox::Cancel;
    if (flags.testFlag(EVxMsgBox::Ok))
        return QMessageBox::Ok;
    if (flags.testFlag(EVxMsgBox::YesNoCancel))
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    return flags.testFlag(EVxMsgBox::YesNo) ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
}

[[nodiscard]] bool AsksQuestion(EVxMsgBoxFlags flags)
{
    return flags.testFlag(EVxMsgBox::OkCancel) || flags.testFlag(EVxMsgBox::YesNo) ||
           flags.testFlag(EVxMsgBox::YesNoCancel);
}

/// The first letter becomes the accelerator, where it can be typed and tells the button from the other one.
[[nodiscard]] QString WithAccelerator(const QString& text, const QString& other)
{
    const bool usable = !text.isEmpty() && !other.isEmpty() && text[0] != other[0] && text[0] <= QLatin1Char('z');
    return usable ? '&' + text : text;
}

void LocalizeButtons(QMessageBox& box)
{
    const QString yes = LocalizeQ("Messages", 178, "Yes");
    const QString no = LocalizeQ("Messages", 179, "No");
    const std::pair<QMessageBox::StandardButton, QString> texts[] = {
        {QMessageBox::Ok, LocalizeQ("Messages", 1, "OK")},
        {QMessageBox::Cancel, LocalizeQ("Messages", 2, "Cancel")},
        {QMessageBox::Yes, WithAccelerator(yes, no)},
        {QMessageBox::No, WithAccelerator(no, yes)},
    };
    for (const auto& [which, text] : texts) {
        if (QAbstractButton* button = box.button(which))
            button->setText(text);
    }
}

/// Some desktops keep it above all windows, where it would cover a question asked during the start-up.
void HideSplashScreen()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QSplashScreen*>(widget))
            widget->hide();
    }
}

[[nodiscard]] EVxAnswer ToAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return EVxAnswer::Yes;
    case QMessageBox::No:
        return EVxAnswer::No;
    case QMessageBox::Cancel:
        return EVxAnswer::Cancel;
    default:
        return EVxAnswer::Ok;
    }
}

[[nodiscard]] QCursor MakeCursor(EVxCursor kind)
{
    switch (kind) {
    case EVxCursor::Hidden:
        return Qt::BlankCursor;
    case EVxCursor::Cross:
        return Qt::CrossCursor;
    case EVxCursor::Move:
        return Qt::SizeAllCursor;
    case EVxCursor::ResizeVertical:
        return Qt::SizeVerCursor;
    case EVxCursor::ResizeHorizontal:
        return Qt::SizeHorCursor;
    case EVxCursor::ResizeRising:
        return Qt::SizeBDiagCursor;
    case EVxCursor::ResizeFalling:
        return Qt::SizeFDiagCursor;
    case EVxCursor::Text:
        return Qt::IBeamCursor;
    case EVxCursor::Place:
        return {QPixmap(":/icons/cur_cross.png"), kCrossHotSpot, kCrossHotSpot};
    case EVxCursor::Select:
        return {QPixmap(":/icons/cur_cross-sel.png"), kCrossHotSpot, kCrossHotSpot};
    case EVxCursor::SelectMore:
        return {QPixmap(":/icons/cur_cross-selplus.png"), kCrossHotSpot, kCrossHotSpot};
    case EVxCursor::Locked:
        return {QPixmap(":/icons/cur_locked.png"), 0, 0};
    case EVxCursor::Rotate:
        return {QPixmap(":/icons/cur_rotate.png"), kRotateHotSpot, kRotateHotSpot};
    case EVxCursor::CopyProperties:
        return {QPixmap(":/icons/cur_paintformat.png"), 0, 0};
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

CVxAppHelperQt::CVxAppHelperQt(CVxMainWindow& window) : m_window(window), m_screenDpi(window.logicalDpiY())
{
    SetAppHelper(this);
}

CVxAppHelperQt::~CVxAppHelperQt()
{
    m_loadProgress.reset();
    SetAppHelper(nullptr);
}

bool CVxAppHelperQt::IsTouchMode()
{
    return CVxOptions::GetInstance()->TouchInterface;
}

bool CVxAppHelperQt::IsTouchGestureActive()
{
    return IsTouchMode() && m_window.GetRenderArea()->IsTouchActive();
}

EVxAnswer CVxAppHelperQt::MessageBox(const CVxString& text, const CVxString& caption, EVxMsgBoxFlags flags,
                                     QWidget* parent)
{
    if (m_holdingMessages && !AsksQuestion(flags)) {
        m_heldMessages.push_back({text, caption, flags});
        return EVxAnswer::Ok;
    }
    if (!parent)
        parent = QApplication::activeWindow() ? QApplication::activeWindow() : &m_window;
    if (!parent->isVisible()) {
        HideSplashScreen();
        parent = nullptr;
    }
    QMessageBox box(GetIcon(flags), caption.ToQString(), text.ToQString(), GetButtons(flags), parent);
    box.setTextFormat(Qt::PlainText);
    if (flags.testFlag(EVxMsgBox::DefaultNo))
        box.setDefaultButton(QMessageBox::No);
    LocalizeButtons(box);
    return ToAnswer(box.exec());
}

void CVxAppHelperQt::ShowHeldMessages()
{
    m_holdingMessages = false;
    for (const HeldMessage& message : std::exchange(m_heldMessages, {}))
        MessageBox(message.Text, message.Caption, message.Flags, &m_window);
}

void CVxAppHelperQt::OpenUrl(const CVxString& url)
{
    QDesktopServices::openUrl(url.Contains("://") ? QUrl(url.ToQString()) : QUrl::fromLocalFile(url.ToQString()));
}

void CVxAppHelperQt::OpenDocument(const CVxString& path)
{
    const QUrl address = MakeDocumentUrl(path);
    // Otherwise F1, a Help button or a link of the 3D view would do nothing at all when no browser starts.
    OpenOnDesktop(GetDesktopUrl(address), [this, file = CVxString(address.toLocalFile())] {
        MessageBox(Localize("Messages", 330, "No program could be started to open the file:") + "\n" + file,
                   Localize("Messages", 34, "Error"), EVxMsgBox::Warning, nullptr);
    });
}

bool CVxAppHelperQt::IsKeyPressed(EVxKey key)
{
    switch (key) {
    case EVxKey::Shift:
        return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    case EVxKey::Control:
        return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    case EVxKey::LeftMouseButton:
        return m_window.GetRenderArea()->IsLeftButtonDown();
    default:
        return false;
    }
}

void CVxAppHelperQt::GetCursorPlanPos(double& x, double& y)
{
    if (IsTouchMode())
        return;
    const QPoint position = m_window.GetRenderArea()->GetCursorCanvasPos();
    const CVxViewMargins& margins = CVxAppDoc::GetInstance().View.Margins;
    x = position.x() - margins.Left;
    y = position.y() - margins.Top;
}

void CVxAppHelperQt::SetCursor(EVxCursor cursor)
{
    CVxMainRenderArea& area = *m_window.GetRenderArea();
    if (std::exchange(area.CursorKind, cursor) != cursor)
        area.setCursor(MakeCursor(cursor));
}

void CVxAppHelperQt::ShowLoadProgress(int percent)
{
    if (percent >= 100) {
        m_loadProgress.reset();
        m_loadTime.invalidate();
        return;
    }
    if (!m_loadTime.isValid())
        m_loadTime.start();
    if (!m_loadProgress) {
        if (m_loadTime.elapsed() < kLoadProgressDelayMs)
            return;
        HideSplashScreen();
        m_loadProgress = std::make_unique<QProgressDialog>(LocalizeQ("Messages", 345, "Opening the project..."),
                                                           QString(), 0, 100, &m_window);
        m_loadProgress->setWindowTitle("Vintora");
        m_loadProgress->setWindowModality(Qt::ApplicationModal);
        m_loadProgress->setMinimumDuration(0);
        m_loadProgress->setAutoReset(false);
        m_loadProgress->show();
    }
    // A modal progress dialog lets the windows paint while it is updated.
    m_loadProgress->setValue(percent);
}

void CVxAppHelperQt::RefreshCursor()
{
    EVxModifiers modifiers;
    modifiers.setFlag(EVxModifier::Shift, IsKeyPressed(EVxKey::Shift));
    modifiers.setFlag(EVxModifier::Control, IsKeyPressed(EVxKey::Control));
    const QPoint position = m_window.GetRenderArea()->GetCursorCanvasPos();
    CVxAppDoc::GetInstance().UpdateCursor(modifiers, position.x(), position.y());
}
