#include "support/FakeAppHelper.h"

CVxFakeAppHelper::CVxFakeAppHelper() : m_previous(&GetAppHelper())
{
    SetAppHelper(this);
}

CVxFakeAppHelper::~CVxFakeAppHelper()
{
    SetAppHelper(m_previous);
}

int CVxFakeAppHelper::CountCalls(const std::string& operation) const
{
    const auto found = m_calls.find(operation);
    return found == m_calls.end() ? 0 : found->second;
}

void CVxFakeAppHelper::GetCursorPlanPos(double& x, double& y)
{
    if (CursorPos) {
        x = CursorPos->x();
        y = CursorPos->y();
    }
}

EVxAnswer CVxFakeAppHelper::MessageBox(const CVxString& text, const CVxString& caption, EVxMsgBoxFlags flags, QWidget*)
{
    Messages.push_back({text, caption, flags});
    if (Answers.empty())
        return EVxAnswer::None;
    const EVxAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void CVxFakeAppHelper::OnEditingModeChanged(EVxEditingMode mode, bool started, bool discarded)
{
    ModeChanges.push_back({mode, started, discarded});
}

bool CVxFakeAppHelper::AddAttachmentToList(const CVxAttachment& attachment, const CVxString& caption, int number)
{
    Record(__func__);
    return !OnAddAttachment || OnAddAttachment(attachment, caption, number);
}

EVxAnswer CVxFakeAppHelper::ShowPartProperties(bool, CVxPart& part, bool)
{
    Run(__func__, OnPartDialog, part);
    return EVxAnswer::Handled;
}

EVxAnswer CVxFakeAppHelper::EditPartProperties(CVxPart& part, bool)
{
    Record(__func__);
    return OnPartDialog ? OnPartDialog(part) : EVxAnswer::Cancel;
}

void CVxFakeAppHelper::ShowControlPointDialog(const CVxWallVertex& point, double height)
{
    Run(__func__, OnControlPointDialog, point, height);
}

EVxAnswer CVxFakeAppHelper::ShowRoomsDialog(int)
{
    Record(__func__);
    return EVxAnswer::Handled;
}

EVxAnswer CVxFakeAppHelper::ChooseColor(CVxColorPickData& data)
{
    Record(__func__);
    return OnChooseColor ? OnChooseColor(data) : EVxAnswer::Cancel;
}

EVxAnswer CVxFakeAppHelper::ChooseImageFile(CVxString& path)
{
    Record(__func__);
    path = ImageToChoose.value_or(path);
    return ImageToChoose ? EVxAnswer::Ok : EVxAnswer::Cancel;
}
