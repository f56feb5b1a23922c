#pragma once

#include "foundation/text/String.h"

#include <QAbstractNativeEventFilter>
#include <QDialog>

#include <functional>

class QPlainTextEdit;

/// A window that holds nothing but a read-only text.
class CVxTextWindow : public QDialog {
public:
    CVxTextWindow(const QString& title, const QSize& minimumSize, QWidget* parent);

    void SetText(const QString& text);
    void AddParagraph(const QString& text);

private:
    QPlainTextEdit* const m_edit;
};

/// Makes `content` all that the dialog shows.
void FillDialog(QDialog& dialog, QWidget* content);

// The options keep the place of a 3D window as "x~y~width~height~": the frame's corner and the client's size.

/// Moves the window back onto the screen where need be. For a text without the four numbers, the window is centred on
/// the screen of the active window and made smaller where that screen has no room for it.
void RestoreWindowPlace(QWidget& window, const CVxStringA& option);
/// Leaves the option alone while the window is minimised or maximised.
void StoreWindowPlace(const QWidget& window, CVxStringA& option);

/// Shows and raises the window, also when it is minimised.
void BringWindowUp(QWidget& window);

/// Calls back as soon as the window system has destroyed the window of `window` from outside, as a window manager or
/// another program may. Qt does not notice and goes on drawing into it, which a graphics driver may not survive.
class CVxLostWindowWatch : public QAbstractNativeEventFilter {
public:
    CVxLostWindowWatch(const QWidget& window, std::function<void()> onLost);
    ~CVxLostWindowWatch() override;
    CVxLostWindowWatch(const CVxLostWindowWatch&) = delete;
    CVxLostWindowWatch& operator=(const CVxLostWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    const QWidget& m_window;
    const std::function<void()> m_onLost;
};
