#pragma once

#include "foundation/text/String.h"

/// Switches the trace log on, keeping the previous one as "vnerrlog.old.txt". Does nothing when it is on already.
void OpenLogFile(const CVxString& path);
/// Switches it off again. The end of the process does the same.
void CloseLogFile();

int WriteLogLine(const char* format, CVxFormatArguments arguments);

/// Writes the local time and a printf-style message, which brings its own "\n", when the log is on. Answers the length
/// of the message. Any thread may log.
template <typename... Arguments>
int DebugLog(const char* format, const Arguments&... arguments)
{
    return WriteLogLine(format, {arguments...});
}
