#pragma once

#include "foundation/text/String.h"

#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class CVxSkyBoxDlg;
}

/// Chooses the six pictures of the sky box.
class CVxSkyBoxDlg : public QDialog {
    Q_OBJECT

public:
    /// Left, right, front, back, top, bottom, as in CVxProject::GetSkyBoxPictures. Empty for a face without a picture.
    using Paths = std::array<CVxString, 6>;

    explicit CVxSkyBoxDlg(QWidget* parent = nullptr);
    ~CVxSkyBoxDlg() override;

    void SetPaths(const Paths& paths);
    [[nodiscard]] Paths GetPaths() const;

private:
    void Browse(QLineEdit* edit, const QString& caption);

    const std::unique_ptr<Ui::CVxSkyBoxDlg> m_ui;
    std::vector<QLineEdit*> m_edits;
};
