/*
 * Exercises the column's DXF export end to end: four layers are calculated, drawn into a graphic
 * document and written to a file, which a Python script then reads back with ezdxf. The script
 * prints one JSON summary with the audit's error count, the column blocks and the bounds of each
 * block they insert. The test compares those bounds with positions worked out from the column's
 * own page geometry, so the calculation has to succeed before the drawing and the export can be
 * checked.
 */
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/document/TYClass_GraphicIO.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using namespace DrawLogTest;

// Reads the file with ezdxf: the audit's errors, and for the block of the
// column ("BoreholeLog_<n>") the blocks it inserts with the bounds of their
// hatch boundaries (the nested inserts followed).
const char* const kSummary = R"PY(
import ezdxf, json, re, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
def bounds(block):
    xs, ys = [], []
    for e in doc.blocks.get(block):
        if e.dxftype() == "HATCH":
            for path in e.paths:
                if hasattr(path, "vertices"):
                    for v in path.vertices:
                        xs.append(v[0]); ys.append(v[1])
                else:
                    for edge in path.edges:
                        for p in (edge.start, edge.end):
                            xs.append(p[0]); ys.append(p[1])
        elif e.dxftype() == "INSERT":
            inner = bounds(e.dxf.name)
            if inner:
                xs += [inner[0], inner[2]]; ys += [inner[1], inner[3]]
    return [min(xs), min(ys), max(xs), max(ys)] if xs else []
logs = [b.name for b in doc.blocks if re.match(r"^BoreholeLog_\d+$", b.name)]
inserts = []
for name in logs:
    for e in doc.blocks.get(name):
        if e.dxftype() == "INSERT":
            inserts.append({"name": e.dxf.name, "bounds": bounds(e.dxf.name)})
print(json.dumps({"errors": len(auditor.errors), "logs": logs, "inserts": inserts}))
)PY";

class DrawLogDXF : public DrawLogFixture {};

TEST_F(DrawLogDXF, TheColumnIsABlockOfOneBlockPerMainLayer)
{
    // Each depth is the lower edge of its layer, and the next layer starts there; the first one
    // starts at 0.
    MakeLocation(
        {{"0.30", "Mu", "topsoil"}, {"1.20", "S", "sand"}, {"3.50", "T", "clay"}, {"5.00", "G", "gravel"}});
    Special()->LogPlasticity()->SetDrawPlasticity(false);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    // The scale also enters the tolerance below: 1 gives 0.001 file units.
    io->Options.ExportScale = 1;
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    Log->DrawToDevice(nullptr, io->GrfExpGroup(), World, options);
    const QString file = Tree.Path(QStringLiteral("log.dxf"));
    io->ExportToDXF(file);

    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kSummary), file, failure, skipped);
    // Asked before the failure text, because a skipped run carries its reason in that same text
    // and would otherwise count as failed.
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    ASSERT_EQ(summary.value(QStringLiteral("logs")).toArray().size(), 1);
    const QJsonArray inserts = summary.value(QStringLiteral("inserts")).toArray();
    // Fatal on a mismatch, since the loop below indexes four inserts.
    ASSERT_EQ(inserts.size(), 4);
    const qint32 left = Log->Basic()->BeginPX();
    const qint32 right = left + Log->TRCBSWide;
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    // Five edges for four layers: layer i lies between depths[i] and depths[i + 1], at 100 page
    // units per unit of depth. The second layer runs from 30 to 120 below the top.
    const double depths[] = {0, 0.30, 1.20, 3.50, 5.00};
    const double tolerance = 0.001 * io->Options.ExportScale + 1e-9;
    for (int i = 0; i < 4; ++i) {
        const QJsonObject insert = inserts.at(i).toObject();
        // Names count from 1 in layer order. The underscore closes the number, so MAINLAYER1_ does
        // not accept MAINLAYER10_.
        EXPECT_TRUE(insert.value(QStringLiteral("name"))
                        .toString()
                        .startsWith(QStringLiteral("MAINLAYER%1_").arg(i + 1)))
            << insert.value(QStringLiteral("name")).toString().toStdString();
        const QJsonArray b = insert.value(QStringLiteral("bounds")).toArray();
        // The script gives an empty list for a block without hatch boundaries, so the size is
        // checked before the four values are read.
        ASSERT_EQ(b.size(), 4) << i;
        // Page y grows downwards; the file's y is the negated page y.
        EXPECT_GE(b.at(0).toDouble(), left - tolerance) << i;
        EXPECT_LE(b.at(2).toDouble(), right + tolerance) << i;
        // Negation swaps the ends: the largest file y is the layer's upper edge, the smallest its
        // lower edge.
        EXPECT_NEAR(b.at(3).toDouble(), -(top + depths[i] * 100), tolerance + 1e-6) << i;
        EXPECT_NEAR(b.at(1).toDouble(), -(top + depths[i + 1] * 100), tolerance + 1e-6) << i;
    }
}

}  // namespace
