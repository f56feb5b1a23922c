#include "dialogs/output/PrintPreview.h"
#include "dialogs/output/PageList.h"

#include "support/DocumentTest.h"
#include "support/TiledPrintSetup.h"

#include <QColor>

namespace {

using PrintPreview = CVxDocumentTest;

/// The widths of the runs of dark pixels along the row.
std::vector<int> DarkRunsInRow(const QImage& image, int row)
{
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, row)) < 64 && qAlpha(image.pixel(x, row)) > 192) {
            ++run;
        } else if (run > 0) {
            runs.push_back(std::exchange(run, 0));
        }
    }
    if (run > 0)
        runs.push_back(run);
    return runs;
}

TEST_F(PrintPreview, EverySideOfEveryPageFrameIsEquallyThickAtEveryPixelRatio)
{
    doc.GetFloor().Walls = {};
    doc.Project.Width = 2400;
    doc.Project.Height = 600;
    CVxPrintSetup setup = MakeTiledPrintSetup();
    ASSERT_GT(setup.PagesAcross, 2);

    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QSize size(301, 173);
        const QImage preview = RenderPrintPreview(setup, CVxPageList(), size, ratio);
        // Through the sheets' top margins, where nothing is printed.
        const QRect first = CVxPreviewGrid(setup, size).GetCell(1);
        const int line = std::max(1, qRound(ratio));
        const int row = qRound(first.top() * ratio) + line + 1;
        const std::vector<int> runs = DarkRunsInRow(preview, row);
        // The frames of neighbouring sheets touch.
        ASSERT_EQ(runs.size(), size_t(setup.PagesAcross) + 1);
        for (size_t run = 0; run < runs.size(); ++run) {
            const bool outer = run == 0 || run + 1 == runs.size();
            EXPECT_EQ(runs[run], outer ? line : 2 * line) << "frame " << run;
        }
        EXPECT_EQ(AlignToDevicePixels({QPoint(3, 5), QSize(10, 20)}, ratio).width(),
                  qRound(13 * ratio) - qRound(3 * ratio));
    }
}

} // namespace
