#include "support/DialogDriver.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

CVxDialogAnswers::CVxDialogAnswers(std::deque<Answer> answers)
    : m_answers(std::move(answers)), m_busy{QApplication::activeModalWidget()}
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { LookForDialog(); });
    m_timer.start(1);
}

CVxDialogAnswers::~CVxDialogAnswers()
{
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " expected dialogs did not open";
}

void CVxDialogAnswers::LookForDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A long opening shows its progress, which asks nothing: on a busy machine it comes where it would not otherwise.
    if (!dialog || m_busy.contains(dialog) || qobject_cast<QProgressDialog*>(dialog))
        return;
    if (m_answers.empty()) {
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        ADD_FAILURE() << "Unexpected dialog: " << dialog->windowTitle().toStdString() << " "
                      << (box ? box->text().toStdString() : std::string());
        dialog->reject();
        return;
    }

    // A timer is silent while its slot runs, and the answer may open the next dialog.
    m_busy.insert(dialog);
    QTimer::singleShot(0, &m_timer, [this, dialog, alive = QPointer(dialog), answer = m_answers.front()] {
        if (alive) {
            EXPECT_NO_THROW(answer(*dialog));
        }
        if (alive && dialog->isVisible())
            dialog->reject();
        m_busy.remove(dialog);
    });
    m_answers.pop_front();
}

void TypeInto(const QWidget& form, const char* editName, const QString& text)
{
    auto& edit = Child<QLineEdit>(form, editName);
    edit.selectAll();
    edit.insert(text);
}

void ClickButton(const QWidget& form, const char* buttonName)
{
    Child<QAbstractButton>(form, buttonName).click();
}

void ClickButton(const QWidget& form, QDialogButtonBox::StandardButton which)
{
    const auto* box = form.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(box && box->button(which)) << "No such standard button";
    box->button(which)->click();
}

void SaveScreenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VINTORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + ".png")));
}

void ExpectScrollsToFitScreen(QDialog& dialog, const QWidget& content, const char* lastField)
{
    ASSERT_GT(dialog.sizeHint().height(), dialog.screen()->availableGeometry().height()) << "the dialog fits anyway";
    dialog.show();
    QApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    const auto& buttons = Child<QWidget>(dialog, "buttonBox");
    EXPECT_LT(dialog.height(), screen.height());
    const int buttonsTop = buttons.mapToGlobal(QPoint()).y();
    EXPECT_GE(buttonsTop, screen.top());
    EXPECT_LE(buttonsTop + buttons.height(), screen.bottom());
    const auto* area = qobject_cast<const QScrollArea*>(content.parentWidget()->parentWidget());
    ASSERT_TRUE(area) << "the content does not scroll";
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area->isAncestorOf(&Child<QWidget>(dialog, lastField)));
}
