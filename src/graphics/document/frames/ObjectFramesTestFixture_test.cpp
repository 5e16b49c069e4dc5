/*
 * Implements the fixture's test classes: a node that adds locations to a query result, and a log
 * that turns the layers of a frame object into bands. CalcDraw fills Bands and sets CalcOK, and
 * DrawToDevice reads both, so bands appear only after a successful calculation.
 */
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "graphics/basic/TWO_System.h"

namespace {

// Initialised before main runs the tests, so the environment is known in time; GoogleTest takes
// ownership of it.
const auto* const RegisteredFramesEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

}  // namespace

QUARVO_CLASS_IMPL(TYTest_UsingElement)
QUARVO_CLASS_IMPL(TYTest_DatabaseNode)
QUARVO_CLASS_IMPL(TYTest_ObjectNode)

bool TYTest_ObjectNode::YOMDATA_AddObjectsToQueryResult(TY_Quarvo& Result, bool Append)
{
    auto* result = dynamic_cast<TYClass_YQResult*>(&Result);
    if (!result || !Project) return false;
    if (!Append) result->Clear();
    const QList<qint32> ids = Objects.isEmpty() ? QList<qint32>{LocationID} : Objects;
    for (qint32 id : ids)
        result->Objects()->AddLocationObject(Project->PrjID(), id, QStringLiteral("L%1").arg(id));
    // When appending, the project may already be in the result; the check keeps it from being
    // added twice.
    if (!result->Projects()->FindProjectParams(Project->PrjID()))
        result->Projects()->AddProjectParams(*Project);
    return !ids.isEmpty();
}
QUARVO_CLASS_IMPL(TYTest_LayerBands)

namespace FramesTest {

void TYTest_LayerBands::CalcDraw(TQuarvoDC& CalcDC)
{
    Q_UNUSED(CalcDC);
    Bands.clear();
    // ObjectNumber counts from 1, the index from 0; outside a multi-object frame index 0 is the
    // frame's one object.
    const qint32 index = INFO_IsPartOfMFrame() ? ObjectNumber - 1 : 0;
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    Runtime.CalcOK = object != nullptr;
    if (!object) return;
    const TYClass_Table* layers = object->TABLES_FindTableByType(2);
    double top = 0;
    for (int i = 0; layers && i < layers->RecordCount(); ++i) {
        // Column 2 is DEPTH, the layer's bottom, and its top is the bottom before it: 1.5 and 4
        // give the bands 0 to 1.5 and 1.5 to 4.
        const double bottom = layers->GetRecord(i)->GetValue(2).toDouble();
        Bands.emplace_back(top, bottom);
        top = bottom;
    }
}

void TYTest_LayerBands::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     TYL_DrawOptions DrawOpt)
{
    if (!Runtime.CalcOK || !DrawDC) {
        TYClass_GraphicElementar::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    const TIntRect r = Runtime.ExtR;
    for (size_t i = 0; i < Bands.size(); ++i) {
        // A bottom of 1.5 m lies 150 page units below the top edge, before World converts it for
        // the device.
        const TIntRect band{World.ConWX(r.Left), World.ConWY(r.Top + Bands[i].first * 100),
                            World.ConWX(r.Right), World.ConWY(r.Top + Bands[i].second * 100)};
        DrawDC->FillRect(band, TQuarvoBrush::Solid(i % 2 == 0 ? WinRGB(128, 128, 128) : WinRGB(255, 160, 0)));
    }
}

}  // namespace FramesTest
