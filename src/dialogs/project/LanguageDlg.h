#pragma once

#include "foundation/text/String.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxLanguageDlg;
}

/// Chooses the language of the program and the user's country. OK stores the country and loads the language, even
/// the one that is loaded already; Cancel changes nothing.
class CVxLanguageDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxLanguageDlg(QWidget* parent = nullptr);
    ~CVxLanguageDlg() override;

    void accept() override;

    /// Set before the dialog is shown, it points the user at the country as soon as the dialog is up.
    bool AskForCountry = false;
    /// Whether the country file gave any country to choose.
    [[nodiscard]] bool HasCountries() const { return !m_countryCodes.empty(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnAfterShow();

    const std::unique_ptr<Ui::CVxLanguageDlg> m_ui;
    CVxStringArray m_countryCodes; ///< In the order of CbCountry.
};
