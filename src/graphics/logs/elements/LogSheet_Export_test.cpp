// The log sheet's exports: the column, the depth scale, the symbol log and
// the sample column of one location written into a PDF, whose texts
// pdftotext reads, and into a DXF file, which ezdxf reads and audits.
#include "graphics/logs/elements/LogSheetTestFixture_test.h"

#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_GraphicIO.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

namespace {

using namespace LogSheetTest;

// Reads the file with ezdxf: the audit's errors, the names of the blocks
// that hold entities, and the
// texts of every block and of the model space.
const char* const kSheetSummary = R"PY(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
texts = []
for layout in [doc.modelspace()] + list(doc.blocks):
    for e in layout:
        if e.dxftype() == "TEXT":
            texts.append(e.dxf.text)
        elif e.dxftype() == "MTEXT":
            texts.append(e.plain_text())
print(json.dumps({"errors": len(auditor.errors), "blocks": [b.name for b in doc.blocks if len(list(b)) > 0], "texts": texts}))
)PY";

// Each test starts from one calculated sheet of four elements and differs only in the output it
// draws them to: PDF, screen image or DXF.
class LogSheetExport : public LogSheetFixture {
protected:
    void SetUp() override
    {
        LogSheetFixture::SetUp();
        // Clay and gravel carry symbols for the symbol log.
        MakeSheet({{"1.50", "S"}, {"3.00", "T"}, {"4.20", "G"}, {"6.00", "S"}},
                  {{"P1", "1.0", "1.5", "KP", "Kernprobe"}, {"P2", "2.5", "3.0", "SP", "Sonderprobe"}});
        AddDepthScale();
        AddSymbolLog();
        // The helper puts the symbol log at 1400, where the samples start; from 1250 its 100 units
        // end at 1350, clear of them.
        Symbols->Basic()->SetXPos(1250);
        AddSamples();
        Samples->Basic()->SetXPos(1400);
        // 600 units instead of the helper's 400 reach from 1400 to 2000, still on the 2100 wide
        // page.
        Samples->Basic()->SetXWide(600);
        // Runs last, so that the calculation sees the moved and widened elements; the layer column
        // goes first as the frame's master.
        CalculateSheet();
    }
    // Valid only after SetUp, as the last three pointers are null until their Add helper has run.
    // The order is also the drawing order.
    std::vector<TYClass_GraphicElementar*> Elements() const { return {Log, Depth, Symbols, Samples}; }
    // Full metres above the deepest layer bottom, 6.00.
    const QStringList Labels = {"1.0", "2.0", "3.0", "4.0", "5.0"};
};

TEST_F(LogSheetExport, ThePdfHoldsTheSampleTextsAndTheScaleLabels)
{
    // Stops here with the element's name, as a failed calculation would otherwise show up only as
    // missing words.
    for (TYClass_GraphicElementar* e : Elements())
        ASSERT_TRUE(e->Runtime.CalcOK) << e->GetUserClassName().toStdString();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
        // A4 in pixels at 300 dpi: 210 / 25.4 * 300 = 2480.3 gives 2480, 297 / 25.4 * 300 = 3507.9
        // gives 3508.
        const int w = int(std::lround(210 / 25.4 * 300)), h = int(std::lround(297 / 25.4 * 300));
        // Spreads the 2100 by 2970 page units over these pixels, about 1.18 pixels to a unit.
        const TWO_System world(0, 2970, 2100, 0, 0, h, w, 0, false, UnFit);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        for (TYClass_GraphicElementar* e : Elements())
            e->DrawToDevice(&dc, nullptr, world, options);
        // The document has to be complete before the buffer is read below.
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    // A null string means that no text could be read: an error where CI is "true", elsewhere a
    // reason to skip.
    if (read.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // Whole words are compared, so "1.0" isn't found inside "11.0".
    const QStringList words = read.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : QStringList{"Kernprobe", "Sonderprobe"} + Labels)
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << " not in: " << read.toStdString();
}

TEST_F(LogSheetExport, TheScreenPaintsEveryElement)
{
    // A4 at 96 dpi; the screen fills signs as bitmaps.
    QImage image(794, 1123, QImage::Format_RGB32);
    image.fill(Qt::white);
    const TWO_System world(0, 2970, 2100, 0, 0, image.height(), image.width(), 0, false, UnFit);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Screen, true);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Screen;
        for (TYClass_GraphicElementar* e : Elements())
            e->DrawToDevice(&dc, nullptr, world, options);
    }
    for (TYClass_GraphicElementar* e : Elements()) {
        const TIntRect r = e->Runtime.ExtR;
        const QRect box(QPoint(world.ConWX(r.Left), world.ConWY(r.Top)),
                        QPoint(world.ConWX(r.Right), world.ConWY(r.Bottom)));
        qint64 inked = 0;
        // Normalizing allows for corners in either order, and the cut with the image keeps pixel()
        // within its range.
        const QRect clipped = box.normalized().intersected(image.rect());
        // QRect's bottom() and right() belong to the rectangle, hence <=.
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
        EXPECT_GT(inked, 20) << e->GetUserClassName().toStdString();
    }
    // The expectations above don't end the test, so the picture is saved even when one fails.
    PictureTest::SaveScreenshotPicture(image, QStringLiteral("log-sheet-elements"));
}

TEST_F(LogSheetExport, TheDxfHoldsTheSymbolLogBlockAndTheScaleLabels)
{
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options.ExportScale = 1;
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    // No device here: the elements draw into the export group, which ExportToDXF then writes out.
    for (TYClass_GraphicElementar* e : Elements())
        e->DrawToDevice(nullptr, io->GrfExpGroup(), World, options);
    const QString file = Tree.Path(QStringLiteral("sheet.dxf"));
    io->ExportToDXF(file);

    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kSheetSummary), file, failure, skipped);
    // Comes before the failure check, because a skip also leaves its reason in that string.
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    QStringList blocks, texts;
    for (const QJsonValue& v : summary.value(QStringLiteral("blocks")).toArray())
        blocks << v.toString();
    for (const QJsonValue& v : summary.value(QStringLiteral("texts")).toArray())
        texts << v.toString().trimmed();
    // Only the start of the name is fixed. The script lists just blocks with entities, so an empty
    // one wouldn't match.
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [](const QString& b) {
        return b.startsWith(QStringLiteral("SYMBOLLOG"));
    })) << blocks.join(u',').toStdString();
    for (const QString& label : Labels)
        EXPECT_TRUE(texts.contains(label))
            << label.toStdString() << " not in: " << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Kernprobe"))) << texts.join(u'|').toStdString();
}

}  // namespace
