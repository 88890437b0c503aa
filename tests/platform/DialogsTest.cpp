#include "platform/qt/Dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The print dialog as the report window opens it, shown without waiting:
// the page range is in view and enabled, preset to every page. The widgets
// are found by the names Qt's own dialog gives them.

namespace {

struct PdfPrinter {
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("report.pdf"));
    }
};

TEST(PrintDialog, OffersThePageRangeInView)
{
    PdfPrinter pdf;
    QPrintDialog dialog(&pdf.printer);
    offerPageRange(dialog, 1, 3);
    dialog.show();
    auto* range = dialog.findChild<QRadioButton*>("printRange");
    auto* from = dialog.findChild<QSpinBox*>("from");
    auto* to = dialog.findChild<QSpinBox*>("to");
    ASSERT_NE(range, nullptr);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_TRUE(range->isVisible());
    EXPECT_TRUE(range->isEnabled());
    EXPECT_TRUE(from->isVisible());
    EXPECT_EQ(from->minimum(), 1);
    EXPECT_EQ(from->maximum(), 3);
    EXPECT_EQ(from->value(), 1);
    EXPECT_EQ(to->value(), 3);
    // Nothing else is offered to choose from.
    for (const char* name : {"printCurrentPage", "printSelection"}) {
        auto* other = dialog.findChild<QRadioButton*>(name);
        EXPECT_TRUE(other == nullptr || !other->isVisible()) << name;
    }

    range->click();
    from->setValue(2);
    dialog.accept();
    EXPECT_EQ(printDialogChoice(dialog).fromPage, 2);
    EXPECT_EQ(printDialogChoice(dialog).toPage, 3);
}

TEST(PrintDialog, AllPagesChoosesNoRange)
{
    PdfPrinter pdf;
    QPrintDialog dialog(&pdf.printer);
    offerPageRange(dialog, 1, 5);
    dialog.show();
    dialog.accept();
    EXPECT_EQ(printDialogChoice(dialog).fromPage, 0);
    EXPECT_EQ(printDialogChoice(dialog).toPage, 0);
}

} // namespace
