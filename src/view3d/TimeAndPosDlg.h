#pragma once

#include "model/project/GlobalShadow.h"
#include "view3d/Cities.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxTimeAndPosDlg;
}

/// Chooses where and when the sun shines. In viewer mode it offers only the date and the time, and has no buttons.
class CVxTimeAndPosDlg : public QDialog {
    Q_OBJECT

public:
    CVxTimeAndPosDlg(const CVxGlobalShadow& shadow, bool viewerMode, QWidget* parent = nullptr);
    ~CVxTimeAndPosDlg() override;

    /// A day and time that were never chosen show as now.
    void SetShadow(const CVxGlobalShadow& shadow);
    [[nodiscard]] const CVxGlobalShadow& GetShadow() const { return m_shadow; }
    void ApplyLanguage();
    /// The place becomes that of new projects too.
    void accept() override;

signals:
    void timeOrPosChanged(CVxGlobalShadow* settings);

private:
    void SetUpPlaces();
    void FillCities();
    void ShowCity();
    void ShowPlace();
    void ShowMoment();
    void OnCityChosen(int row);
    void OnPlaceEdited();
    void OnMomentChanged(int day, int minutes);

    const std::unique_ptr<Ui::CVxTimeAndPosDlg> m_ui;
    CVxGlobalShadow m_shadow;
    std::vector<CVxCity> m_cities;
    CVxStringArray m_countryCodes;
    bool m_showingMoment = false;
};
