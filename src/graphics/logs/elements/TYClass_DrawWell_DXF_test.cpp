/*
 * Draws one borehole with backfill and two pipes, plus one groundwater mark, into a DXF file and
 * reads the file back with ezdxf. The well rows become pictures first, then both elements are
 * calculated, and only then are they drawn into the export group of one graphic, which writes the
 * file. An embedded Python script reduces the file to audit errors, hatch bounds and texts as
 * JSON. The test compares these with the page coordinates of the calculated well and with the
 * depths it put in.
 */
#include "graphics/logs/elements/DrawWellTestFixture_test.h"

#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/document/TYClass_GraphicIO.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace DrawWellTest;

// Reads the file with ezdxf: the audit's errors, the bounds of every hatch
// of every block, and every text.
const char* const kWellSummary = R"PY(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
hatches, texts = [], []
for block in doc.blocks:
    for e in block:
        if e.dxftype() == "HATCH":
            xs, ys = [], []
            for path in e.paths:
                if hasattr(path, "vertices"):
                    for v in path.vertices:
                        xs.append(v[0]); ys.append(v[1])
                else:
                    for edge in path.edges:
                        for p in (edge.start, edge.end):
                            xs.append(p[0]); ys.append(p[1])
            if xs:
                hatches.append([min(xs), min(ys), max(xs), max(ys)])
        elif e.dxftype() in ("TEXT", "MTEXT"):
            texts.append(e.dxf.text if e.dxftype() == "TEXT" else e.plain_text())
print(json.dumps({"errors": len(auditor.errors), "hatches": hatches, "texts": texts}))
)PY";

class DrawWellDXF : public DrawWellFixture {};

TEST_F(DrawWellDXF, FillsAreHatchesInsideTheColumnAndDepthsAreTexts)
{
    MakeWellLocation();
    Scale()->SetAutoScale(false);
    // The rows give a borehole from 0 to 5, backfill that changes at 1, and pipe pieces that end
    // at 3 and 4.5. The expected depth texts 3.00, 4.50 and 5.00 are the ends of these rows.
    WellRow("BL", {{"INTV", "1"}, {"BLBEG", "0"}, {"BLEND", "5"}, {"BLWIDE", "300"}});
    WellRow("VF", {{"INTV", "1"}, {"VFBEG", "0"}, {"VFEND", "1"}, {"VFCODE", "T"}});
    WellRow("VF", {{"INTV", "1"}, {"VFBEG", "1"}, {"VFEND", "5"}, {"VFCODE", "K"}});
    WellRow(
        "EL",
        {{"INTV", "1"}, {"TOURID", "1"}, {"ELBEG", "0"}, {"ELEND", "3"}, {"ELWIDE", "125"}, {"ELCODE", "R"}});
    WellRow("EL", {{"INTV", "1"},
                   {"TOURID", "1"},
                   {"ELBEG", "3"},
                   {"ELEND", "4.5"},
                   {"ELWIDE", "125"},
                   {"ELCODE", "F"}});
    Well->WellParams()->WellSourceOptions()->SetWellSource_Intv(1);
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(true);
    Well->CreateElementPictures();
    CalculateWell();
    ASSERT_TRUE(Well->Runtime.CalcOK);
    GWater->GWPics = std::make_unique<TSVO_GWaterPics>();
    // The mark at 2.1 supplies the expected text 2.10, which no well row could give.
    GWater->GWPics->Insert(TSVO_GWaterPic::Create(2.1, 1, QString(), QString(), QString(), -1, -1, nullptr));
    GWater->GWaterParams()->TextOptions()->SetDrawData(false);
    // A device is needed only for the calculation; the drawing calls below get none and put their
    // output into the export group.
    TQuarvoRecordingDC calc(YLDT_Printer);
    GWater->CalcDraw(calc);
    ASSERT_TRUE(GWater->Runtime.CalcOK);

    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    // The hatch bounds are compared directly with page positions, so the export must not rescale
    // them.
    io->Options.ExportScale = 1;
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    Well->DrawToDevice(nullptr, io->GrfExpGroup(), World, options);
    GWater->DrawToDevice(nullptr, io->GrfExpGroup(), World, options);
    const QString file = Tree.Path(QStringLiteral("well.dxf"));
    io->ExportToDXF(file);

    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kWellSummary), file, failure, skipped);
    // A skipped summary is told apart from a failed one: the first skips the test, the second
    // fails it with the message.
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    const QJsonArray hatches = summary.value(QStringLiteral("hatches")).toArray();
    // The borehole and the two backfills (the pipes of this fixture have no sign).
    ASSERT_GE(hatches.size(), 3) << QJsonDocument(summary).toJson(QJsonDocument::Compact).toStdString();
    const double left = Well->Basic()->BeginPX(), right = Well->Basic()->XPos() + Well->Runtime.InnerRight;
    const double top = Well->Basic()->YPos() + Well->Basic()->BasePY();
    for (const QJsonValue& h : hatches) {
        const QJsonArray b = h.toArray();
        EXPECT_GE(b.at(0).toDouble(), left - 0.01);
        EXPECT_LE(b.at(2).toDouble(), right + 0.01);
        // The file's y is the negated page y.
        EXPECT_LE(b.at(3).toDouble(), -top + 0.01);
        // The depth of 5 may take at most 500 page units. With a top of 200, the hatches must lie
        // between -700.01 and -199.99 in the file.
        EXPECT_GE(b.at(1).toDouble(), -(top + 500) - 0.01);
    }
    QStringList texts;
    for (const QJsonValue& t : summary.value(QStringLiteral("texts")).toArray())
        texts << t.toString();
    for (const char* want : {"3.00", "4.50", "5.00", "2.10"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(want)))
            << want << " in " << texts.join(u' ').toStdString();
}

}  // namespace
