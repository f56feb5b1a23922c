#include "model/project/UnitReader.h"

void CVxUnitReader::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& /*reader*/)
{
    if (key == "Unit")
        Unit = UnitFromKey(CVxStringA(value));
    else if (key == "CurrentFloor")
        CurrentFloor = value.ToInt();
    else if (key == "ProjectFile")
        ProjectFile = value;
    else if (key == "ProjectId")
        ProjectId = value;
}
