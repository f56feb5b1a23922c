#include "view3d/ViewerWindows.h"

#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumWidth = 174;

/// The start of an X event as Qt hands it on for the event type "xcb_generic_event_t", with the fields of a
/// DestroyNotify.
struct CVxXEventHead {
    uint8_t ResponseType;
    uint8_t Detail;
    uint16_t Sequence;
    uint32_t Event;
    uint32_t Window;
};
/// As the server reports it; a program that sends one sets the top bit, and is not believed.
constexpr uint8_t kDestroyNotify = 17;

/// Of the free part of the screen that a window without a stored place may take, leaving room for its frame.
constexpr double kFirstShare = 0.9;

[[nodiscard]] const QScreen& ScreenOfActiveWindow()
{
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : nullptr;
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

/// A window opened for the first time keeps its designed size where the screen has room for it, and is centred.
void CentreWindowOnScreen(QWidget& window)
{
    const QRect free = ScreenOfActiveWindow().availableGeometry();
    const QSize size = window.size().boundedTo(free.size() * kFirstShare).expandedTo({kMinimumWidth, 0});
    window.resize(size);
    window.move(free.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace

CVxTextWindow::CVxTextWindow(const QString& title, const QSize& minimumSize, QWidget* parent)
    : QDialog(parent), m_edit(new QPlainTextEdit)
{
    setWindowTitle(title);
    MakeResizableDialog(this);
    m_edit->setReadOnly(true);
    m_edit->setMinimumSize(minimumSize);
    FillDialog(*this, m_edit);
    resize(minimumSize);
}

void CVxTextWindow::SetText(const QString& text)
{
    m_edit->setPlainText(text);
}

void CVxTextWindow::AddParagraph(const QString& text)
{
    m_edit->appendPlainText(text);
}

void FillDialog(QDialog& dialog, QWidget* content)
{
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins({});
    layout->addWidget(content);
}

void RestoreWindowPlace(QWidget& window, const CVxStringA& option)
{
    const std::vector<int> numbers = ParseStateText(option);
    if (numbers.size() < 4) {
        CentreWindowOnScreen(window);
        return;
    }
    const QPoint corner(std::max(numbers[0], 0), std::max(numbers[1], 0));
    const QScreen* screen = QGuiApplication::screenAt(corner);
    const QRect free = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // Taller or wider than the screen, its title bar would lie out of reach; narrower than its contents, Qt widens it
    // after it was placed, past the edge.
    const QSize size = QSize(numbers[2], numbers[3])
                           .boundedTo(free.size())
                           .expandedTo(window.minimumSizeHint())
                           .expandedTo({kMinimumWidth, 0});

    window.move(std::max(free.left(), std::min(corner.x(), free.right() - size.width())),
                std::max(free.top(), std::min(corner.y(), free.bottom() - size.height())));
    window.resize(size);
}

void StoreWindowPlace(const QWidget& window, CVxStringA& option)
{
    if (!window.isMinimized() && !window.isMaximized())
        option = FormatStateText({window.x(), window.y(), window.width(), window.height()});
}

void BringWindowUp(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

CVxLostWindowWatch::CVxLostWindowWatch(const QWidget& window, std::function<void()> onLost)
    : m_window(window), m_onLost(std::move(onLost))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CVxLostWindowWatch::~CVxLostWindowWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CVxLostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, long* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto& event = *static_cast<const CVxXEventHead*>(message);
    const WId window = m_window.internalWinId();
    if (event.ResponseType == kDestroyNotify && window != 0 && event.Window == window)
        m_onLost();
    return false;
}
