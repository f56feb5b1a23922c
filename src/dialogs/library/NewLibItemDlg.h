#pragma once

#include "foundation/text/String.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxNewLibItemDlg;
}

/// "Save to Library": asks for the name of a new library object and, when the user has several pages, for its page.
class CVxNewLibItemDlg : public QDialog {
    Q_OBJECT

public:
    CVxNewLibItemDlg(const CVxString& proposedName, QWidget* parent);
    ~CVxNewLibItemDlg() override;

    /// `page` is an index into `CVxUserLibrary::Pages`. The name may be empty.
    void GetResult(CVxString& name, int& page) const;

private:
    const std::unique_ptr<Ui::CVxNewLibItemDlg> m_ui;
};
