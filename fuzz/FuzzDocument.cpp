#include "FuzzDocument.h"

CVxFuzzDocument::CVxFuzzDocument()
{
    *CVxOptions::GetInstance() = {};
    doc.NewProject();
    doc.UpdateZoomScale();
    doc.Ready = true;
}

void CVxFuzzDocument::Reset()
{
    doc.CloseProject();
    doc.NewProject();
    doc.UpdateZoomScale();
    CVxOptions::GetInstance()->Recent = {};
    helper.ForgetCalls();
}

CVxFuzzDocument& GetFuzzDocument()
{
    static CVxFuzzDocument document;
    return document;
}
