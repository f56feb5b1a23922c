#include "support/DocumentTest.h"

void CVxDocumentHelper::OnPlanSizeChanged(bool fitToView, bool resizeWindow)
{
    CVxFakeAppHelper::OnPlanSizeChanged(fitToView, resizeWindow);
    CVxAppDoc::GetInstance().RebuildRooms();
    CVxAppDoc::GetInstance().UpdateZoomScale();
}

CVxDocumentTest::CVxDocumentTest()
{
    options = {};
    doc.NewProject();
    doc.UpdateZoomScale();
    doc.Ready = true;
    helper.ForgetCalls();
}

CVxDocumentTest::~CVxDocumentTest()
{
    doc.Shutdown();
    options = m_optionsBefore;
}

void CVxDocumentTest::UseProject(const CVxProject& project)
{
    doc.CloseProject();
    doc.Project = project;
    doc.Project.Modified = false;
    doc.View.Zoom = project.BaseZoom;
    doc.RebuildRooms();
    doc.Project.UpdateWallSnapping();
    doc.UpdateZoomScale();
    doc.SelectedIndex = doc.GetFirstSelectedIndex();
    helper.ForgetCalls();
}

void CVxDocumentTest::Select(std::initializer_list<int> indexes)
{
    doc.DeselectAll(true);
    for (const int index : indexes)
        doc.SelectPart(index, false);
}

int CVxDocumentTest::UndoAll()
{
    int steps = 0;
    for (; doc.CanUndo(); ++steps)
        doc.Undo();
    return steps;
}
