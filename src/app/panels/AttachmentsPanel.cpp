#include "app/panels/AttachmentsPanel.h"

#include "app/AppHelperQt.h"
#include "app/MainWindow.h"

namespace {

CVxAttachForm* FindAttachForm(CVxMainWindow& window)
{
    return window.GetPanels().FindForm<CVxAttachForm>(EVxPanel::Attachments);
}

} // namespace

void CVxAppHelperQt::FillAttachmentList(const CVxProject& project)
{
    if (CVxAttachForm* form = FindAttachForm(m_window))
        form->FillAttachmentList(project);
}

bool CVxAppHelperQt::AddAttachmentToList(const CVxAttachment& attachment, const CVxString& caption, int number)
{
    CVxAttachForm* form = FindAttachForm(m_window);
    return form && form->AddAttachmentToList(attachment, caption, number);
}

void CVxAppHelperQt::SelectAttachmentInList(int number)
{
    if (CVxAttachForm* form = FindAttachForm(m_window))
        form->SelectAttachmentInList(number);
}
