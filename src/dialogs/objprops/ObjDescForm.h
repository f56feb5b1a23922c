#pragma once

#include "dialogs/objprops/ObjPropSync.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CVxObjDescForm;
}

/// The "Description" page: an object's identifier, link, price and comment. The caption is the owner's to store.
class CVxObjDescForm : public QWidget, public CVxObjPropSync {
    Q_OBJECT

public:
    explicit CVxObjDescForm(QWidget* parent = nullptr);
    ~CVxObjDescForm() override;

    void GetLinkedEdits() override;
    void LoadFromPart(const CVxPart& part, bool multiple) override;
    void StoreToPart(CVxPart& part, bool multiple) override;

private:
    void on_btnLinkDef_clicked();
    void on_btnLinkRun_clicked();

    const std::unique_ptr<Ui::CVxObjDescForm> m_ui;
    QString m_loadedComment; ///< As the editor gives it back, which is not always as it was stored.
};
