#include "view3d/ViewerMessages.h"

#include "foundation/system/AppHelperCallback.h"
#include "widgets/StandardDialogs.h"

#include <QLocale>
#include <QStringList>

void ReportViewerError(QWidget* parent, const CVxString& text, const CVxString& detail)
{
    GetAppHelper().MessageBox(detail.IsEmpty() ? text : text + "\n\n" + detail, Localize("Messages", 34, "Error"),
                              EVxMsgBox::Critical, parent);
}

void ReportMissingOpenGL(QWidget* parent)
{
    ReportViewerError(parent, Localize("Explore3DDlg", 41,
                                       "The 3D view needs OpenGL 2.1 or later, which this display does not offer."));
}

void ReportUnwrittenFile(QWidget* parent, const CVxString& path)
{
    ReportViewerError(parent, Localize("Explore3DDlg", 42, "The file could not be written."), path);
}

void ReportModelsLeftOut(QWidget* parent, const QStringList& models, int triangleBound)
{
    const CVxString text = CVxString::Formatted(
        Localize("PlanBounds", 13,
                 "These models have more than %s triangles, the most that the model of one object may have, and the "
                 "3D view leaves them out. Give their objects simpler models:"),
        QLocale().toString(triangleBound));
    GetAppHelper().MessageBox(text + "\n\n" + models.join('\n'), Localize("Messages", 33, "Warning"),
                              EVxMsgBox::Warning, parent);
}

CVxString AskForSnapshotFile(QWidget* parent)
{
    return SelectFileToSave(parent, LocalizeQ("Messages", 23, "Save as image"), "3D.jpg", "JPEG (*.jpg)");
}

bool AskForViewpointName(QWidget* parent, CVxString& name)
{
    return AskForText(parent, Localize("Explore3DDlg", 12, "Add Viewpoint"), Localize("RenameDlg", 2, "Enter new name"),
                      {}, name);
}
