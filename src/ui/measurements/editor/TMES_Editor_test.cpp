// The measurement editor on the demo database (a new SQLite file): binding to
// the node kinds, the pages and their loading, the edit-mode gate, the
// persisted state, the short cuts and the start parameters.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include <QElapsedTimer>

using namespace MesEditorTest;

namespace {

class MesEditor : public MesEditorFixture {};

}  // namespace

TEST_F(MesEditor, Demo1sMeasuringPointOpensOnTheGroundwaterPage)
{
    TYOMDB_MesPoint* point = MesPoint(QStringLiteral("Demo 1"));
    ASSERT_NE(point, nullptr);
    TMES_Editor* e = Open(point);
    ASSERT_NE(e->EditorPages(), nullptr);
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QuarvoDemoWaterLevelType);
    EXPECT_EQ(Rows(*e), 24);
    EXPECT_EQ(Stored().size(), 24u);
}

TEST_F(MesEditor, Again)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    EXPECT_EQ(Rows(*e), 24);
}
