#pragma once

#include "foundation/text/String.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxAboutDlg;
}

/// The program's picture, version and credits, the maker's addresses, and the boxes about Qt and OpenGL.
class CVxAboutDlg final : public QDialog {
    Q_OBJECT

public:
    CVxAboutDlg(const CVxString& aboutText, QWidget* parent = nullptr);
    ~CVxAboutDlg() override;

private slots:
    void on_btnAboutQt_clicked();
    void on_btnOpenGL_clicked();

private:
    const std::unique_ptr<Ui::CVxAboutDlg> m_ui;
};

/// Such as "Linux, 64 bit": the system that the program runs on and its word size.
[[nodiscard]] CVxString GetPlatformLine();
