#pragma once

#include "dialogs/objprops/ObjPropSync.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CVxObjStairsPropForm;
}

/// The page of a staircase: its number of steps, its height and its construction, with the stairs seen from the side
/// and the going and the rise of one step.
class CVxObjStairsPropForm : public QWidget, public CVxObjPropSync {
    Q_OBJECT

public:
    explicit CVxObjStairsPropForm(QWidget* parent = nullptr);
    ~CVxObjStairsPropForm() override;

    void GetLinkedEdits() override;
    void OnValueChanged(int value, const CVxString& name) override;
    void RefreshPreview() override;
    void LoadFromPart(const CVxPart& part, bool multiple) override;
    void StoreToPart(CVxPart& part, bool multiple) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateFillIcons();
    void on_spinSteps_valueChanged(int value);
    void on_segmFillChanged();
    void on_edZHeight_textEdited();
    void PaintPreview();

    const std::unique_ptr<Ui::CVxObjStairsPropForm> m_ui;
};
