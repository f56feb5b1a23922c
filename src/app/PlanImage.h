#pragma once

#include <QImage>

/// The scale for a picture of the whole plan: 100 % or the view's, as the options say, within the limits for files
/// (`large`) or the clipboard.
[[nodiscard]] double GetExportScale(bool large);

/// The whole plan with the space around it. The caption is drawn only when the options ask for it too.
[[nodiscard]] QImage RenderPlanImage(double scale, bool withCaption);

void CopyPlanImageToClipboard();
void CopyRoomStatisticsToClipboard();
