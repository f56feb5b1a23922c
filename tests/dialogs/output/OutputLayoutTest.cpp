#include "dialogs/output/ExportHtml3DDlg.h"
#include "dialogs/output/ImportObjectsDlg.h"
#include "dialogs/output/PartListExportDlg.h"
#include "dialogs/output/PartListForm.h"
#include "dialogs/output/PrintDlg.h"
#include "dialogs/output/ShoppingCartDlg.h"

#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"

#include <QtWidgets>

#include <gtest/gtest.h>

namespace {

/// Labels, buttons and boxes that show less than their whole text.
QStringList FindClippedTexts(const QWidget& root)
{
    QStringList clipped;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const bool hasText = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
        if (!hasText || qobject_cast<const QToolButton*>(widget))
            continue;
        // A wrapping label is as high as its lines at the width it has.
        const bool wraps = label && label->wordWrap();
        const int neededHeight = wraps ? label->heightForWidth(label->width()) : widget->sizeHint().height();
        if ((!wraps && widget->width() < widget->minimumSizeHint().width()) || widget->height() < neededHeight)
            clipped << widget->objectName();
    }
    return clipped;
}

struct Look {
    const char* Name;
    int FontSize;
    Qt::LayoutDirection Direction;
    EVxUnit Unit = EVxUnit::Centimetre;
    bool Touch = false;
};

class OutputLayoutTest : public CVxDocumentTest, public testing::WithParamInterface<Look> {
protected:
    OutputLayoutTest() : m_font(QApplication::font())
    {
        QFont font = m_font;
        font.setPointSize(GetParam().FontSize);
        QApplication::setFont(font);
        QApplication::setLayoutDirection(GetParam().Direction);
        doc.Project.Unit = GetParam().Unit;
        helper.TouchMode = GetParam().Touch;
        CVxPart chair = MakePart(EVxPartType::Rectangle, {20, 50, 65, 95}, "Chair with a long name");
        chair.Price = 1234567;
        AddPart(chair);
        AddPart(chair);
    }
    ~OutputLayoutTest() override
    {
        QApplication::setFont(m_font);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void Check(QWidget& widget, const QString& name)
    {
        widget.show();
        QApplication::processEvents();
        SaveScreenshot(widget, name + "-" + GetParam().Name);
        EXPECT_EQ(FindClippedTexts(widget), QStringList()) << qPrintable(name);
    }

    CVxFakeShell shell;

private:
    const QFont m_font;
};

TEST_P(OutputLayoutTest, EveryTextFits)
{
    CVxPartListExportDlg exportDialog;
    Check(exportDialog, "listing-export");
    CVxImportObjectsDlg importDialog;
    Check(importDialog, "import-listing");
    CVxShoppingCartDlg cart;
    Check(cart, "shopping-cart");
    CVxPrintDlg print;
    Check(print, "print");
    CVxExportHtml3DDlg webPage;
    Check(webPage, "web-page");

    doc.Ready = true;
    CVxPartListForm listing;
    listing.resize(360, 300);
    listing.UpdateButtonSizes();
    listing.RefreshListing();
    listing.FlushRefresh();
    Check(listing, "object-listing");
    EXPECT_EQ(Child<QTableWidget>(listing, "PartView").rowCount(), 2);
}

using LowScreenTest = CVxDocumentTest;

TEST_F(LowScreenTest, TheWebPageSettingsScrollBesideTheButtons)
{
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * 2);
    QApplication::setFont(large);
    {
        CVxFakeShell shell;
        CVxExportHtml3DDlg dialog;
        ExpectScrollsToFitScreen(dialog, Child<QWidget>(dialog, "Content"), "EdOutputFolder");
    }
    QApplication::setFont(font);
}

INSTANTIATE_TEST_SUITE_P(Looks, OutputLayoutTest,
                         testing::Values(Look{"normal", 9, Qt::LeftToRight}, Look{"large", 16, Qt::LeftToRight},
                                         Look{"rtl", 9, Qt::RightToLeft},
                                         Look{"inches_touch", 9, Qt::LeftToRight, EVxUnit::Inch, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
