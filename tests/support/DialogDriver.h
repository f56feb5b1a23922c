#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QSet>
#include <QTimer>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

/// Plays the user in the modal dialogs that the code under test runs, one answer for each in the order they open:
///
///     CVxDialogAnswers answers({[](QDialog& dialog) {
///         TypeInto(dialog, "EdName", "Kitchen");
///         ClickButton(dialog, QDialogButtonBox::Ok);
///     }});
///
/// A dialog that its answer leaves open is cancelled. One without an answer, or an unused answer, fails the test.
class CVxDialogAnswers {
public:
    using Answer = std::function<void(QDialog&)>;

    explicit CVxDialogAnswers(std::initializer_list<Answer> answers) : CVxDialogAnswers(std::deque<Answer>(answers)) {}
    explicit CVxDialogAnswers(std::deque<Answer> answers);
    ~CVxDialogAnswers();

private:
    void LookForDialog();

    std::deque<Answer> m_answers;
    QSet<const QWidget*> m_busy; ///< Being answered, or open before.
    QTimer m_timer;
};

/// The descendant of that object name. Throws, and so fails the test, when there is none.
template <typename Widget>
Widget& Child(const QObject& parent, const char* name)
{
    if (auto* child = parent.findChild<Widget*>(name))
        return *child;
    throw std::runtime_error(std::string("No such widget: ") + name);
}

/// Replaces the text of a line edit as the user would.
void TypeInto(const QWidget& form, const char* editName, const QString& text);
void ClickButton(const QWidget& form, const char* buttonName);
void ClickButton(const QWidget& form, QDialogButtonBox::StandardButton which);

/// Saves the widget as "name.png" in the folder that VINTORA_SCREENSHOTS names; without that variable, does nothing.
void SaveScreenshot(QWidget& widget, const QString& name);

/// Expects a dialog that is taller than its screen to fit it with its buttons in reach, and `content` to scroll below
/// them with the widget `lastField` still in it. Shows the dialog.
void ExpectScrollsToFitScreen(QDialog& dialog, const QWidget& content, const char* lastField);
