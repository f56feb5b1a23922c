#pragma once

#include "foundation/text/String.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CVxCommentsForm;
}

/// The project's comments in a dock, written into the project at every keystroke. They mark the project modified but
/// take no undo step. The dock keeps its place and size from one run to the next.
class CVxCommentsForm : public QWidget {
    Q_OBJECT

public:
    /// Takes its saved place and size from the options.
    explicit CVxCommentsForm(QWidget* parent = nullptr);
    ~CVxCommentsForm() override;

    void ApplyLanguage();
    [[nodiscard]] bool IsDockVisible() const;
    void ShowDock(bool show);
    /// Writes the place and size into the options, and the width of the side that a visible dock sits on.
    void SaveDockState();
    /// Shows the text without marking the project modified.
    void SetCommentsText(const CVxString& text);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void on_EdComments_textChanged();

    friend CVxCommentsForm* CreateCommentsDock();

    const std::unique_ptr<Ui::CVxCommentsForm> m_ui;
    bool m_updating = false;
    QPoint m_floatingPosition; ///< Of the dock when it last floated, or as read from the options.
    int m_height = 190;        ///< Of the size hint.
    int m_place = 1;           ///< An EVxDockPlace.
};

/// The panel in a dock of the main window, at the side or in the place where it was last.
[[nodiscard]] CVxCommentsForm* CreateCommentsDock();

/// The comments in a dialog of their own, for the touch layout. OK marks the project modified.
void RunCommentsDialog(QWidget* parent);
