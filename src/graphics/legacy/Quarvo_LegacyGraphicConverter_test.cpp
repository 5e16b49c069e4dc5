/*
 * Checks the conversion of the older graphic documents, scene files, layout lists and palettes
 * into the current model. One group of tests builds the old trees in memory and hands them
 * straight to the converters; another writes old byte layouts and goes through the loaders, which
 * reach the same converters by the hooks installed in SetUp. The fixture owns the process-wide
 * state that both ways need: class registrations, loader hooks, registered element converters and
 * a temporary folder. TearDown takes the hooks and converters out again, so a test may register
 * its own. The input values mostly differ from field to field, so a value landing in the wrong
 * target shows up as a wrong number.
 */
#include "graphics/legacy/Quarvo_LegacyGraphicConverter.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/legacy/YL_Graphics.h"
#include "core/legacy/YL_LogElements.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/LegacyRecordBytes.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "gis/Quarvo_GisClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/legacy/testsupport/LegacyGraphicBytes.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionObjects.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

// ---- Legacy trees in memory ------------------------------------------------------------------

template <class T>
T* AddTo(TColl& List)
{
    // The raw pointer is taken before the move, because item is null once Insert has its
    // ownership. The list owns the object from then on, so callers fill it through the returned
    // pointer and must not delete it, and the pointer is good only while the list lives.
    auto item = std::make_unique<T>();
    T* raw = item.get();
    List.Insert(std::move(item));
    return raw;
}

// Adds a unit, the old container that wraps elements, and gives it its kind number and an empty
// child list at once. Callers dereference TheObjects right after the call to add children, so the
// list has to exist even for a unit that stays empty, such as the one of kind 99.
template <class T>
T* AddUnitTo(TColl& List, quint8 Ident)
{
    T* unit = AddTo<T>(List);
    unit->Ident = Ident;
    unit->TheObjects = std::make_unique<TColl>();
    return unit;
}

// Starts from the default record and replaces two members. A negative height is a character height
// in pixels, as in a Windows LOGFONT, and the escapement counts tenths of a degree. Font(-16)
// therefore stands for 16 * 72 / 96 = 12 points, the size that several tests expect back.
TYLBT_Font Font(qint32 Height, qint32 Escapement = 0)
{
    TYLBT_Font f = TYLBT_Font::Default();
    f.lfHeight = Height;
    f.lfEscapement = Escapement;
    return f;
}

// The old files are built by the stored layouts of testsupport/LegacyGraphicBytes.h.
using namespace LegacyGraphicBytes;

// ---- Fixture -----------------------------------------------------------------------------------

class LegacyConversion : public ::testing::Test {
protected:
    // Registers the classes of the libraries whose objects the tests create, save or read back,
    // then the classes of the old streams, and last the converters in the loaders. A new test
    // whose conversion makes objects of a further library needs that library's registration here
    // as well.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterLegacyStreamClasses();
        InstallQuarvoLegacyGraphicConverters();
    }
    void TearDown() override
    {
        // Empty functions replace what a test registered. The chart test registers a lambda that
        // holds a reference to its local vector, and that vector is gone by the time TearDown
        // runs. Left in place, the lambda would write through a dangling reference on the next
        // chart or report conversion.
        RegisterLegacyElementConverter(YLOT_DrawYDChart, {});
        RegisterLegacyElementConverter(YLOT_DrawReport, {});
        // The loader hooks are static and would outlive the fixture, so other tests of the same
        // program would meet them. Clearing them here, with the stream classes and stream versions
        // below, lets the next SetUp begin from the same state whichever test ran before.
        TYClass_Graphic::SetLegacyConverter({});
        TYClass_LayoutList::SetLegacyConverter({});
        SetUserPaletteLegacyConverter({});
        SetSceneSetLegacyConverter({});
        ClearStreamClassRegistry();
        ResetGraphicStreamVersions();
    }
    // Converts without a loader and drops the converter's answer. A test that needs to know
    // whether charts were made calls ConvertLegacyGraphic itself, and one that expects the
    // loader's own note about charts has to go through a file.
    QuarvoPtr<TYClass_Graphic> Converted(const TYL_Coll& Legacy)
    {
        auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        ConvertLegacyGraphic(Legacy, *g);
        return g;
    }
    QString WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        // The file closes, and so flushes, when f leaves scope at the return, which is why a
        // caller can open the path immediately. The open is checked by EXPECT, since the fatal
        // ASSERT macros cannot be used in a function that returns a value.
        const QString path = Dir.filePath(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return path;
    }

    // These members are constructed before SetUp and destroyed after TearDown, in reverse order.
    // The temporary folder goes first and takes the written files with it; the class registry
    // scope goes last, when no test object needs it any more.
    ScopedClassRegistry Registry;
    TestResourceTable Resources;
    QTemporaryDir Dir;
};

// ---- Document and elements ---------------------------------------------------------------------

TEST_F(LegacyConversion, DocumentTakesLayersPageUnitsAndElementsByKind)
{
    TYL_Coll legacy;
    legacy.LListID = 4;
    legacy.LongName = QStringLiteral("Old");
    legacy.ActLayer = 2;
    legacy.GraphLayer = std::make_unique<TYLO_Layers>();
    // Two layers with opposite options: the value 1 must give a visible layer and 0 a hidden one.
    // The active layer is the hidden one, number 2, so the test also shows that its number is
    // carried over without regard to visibility.
    for (quint8 n : {quint8(1), quint8(2)}) {
        auto* l = AddTo<TYLO_Layer>(*legacy.GraphLayer);
        l->Number = n;
        l->Name = QStringLiteral("L%1").arg(n);
        l->Options = n == 1 ? 1 : 0;
    }
    legacy.PrjSystem = std::make_unique<TYLO_PrjSystem>();
    legacy.PrjSystem->PageFX = 2100;
    legacy.PrjSystem->PageFY = 2970;
    legacy.PrjSystem->WldXS = 2.5;
    legacy.PrjSystem->PosUnits = std::make_unique<TYLO_Units>();
    auto* unit = AddTo<TYLO_Unit>(*legacy.PrjSystem->PosUnits);
    unit->Faktor = 1000;
    unit->ProjectionUnitName = QStringLiteral("m");

    // A group holding a circle; a rectangle unit whose unit is dropped; a
    // unit of an unknown kind.
    auto* group = AddUnitTo<TYLO_EGroup>(legacy, 20);
    group->XPos = 10;
    group->XWide = 500;
    auto* circle = AddTo<TYLO_ECircle>(*group->TheObjects);
    circle->Ident = 8;
    // The old element stores its position and an offset inside its group separately, while the new
    // one has a single position. Here 40 plus the rectangle's left of 5 must give 45. The group's
    // own XPos of 10 takes no part in the sum.
    circle->XPos = 40;
    circle->GroupRect.Left = 5;
    circle->Radius = 250;
    circle->Layer = 2;
    auto* rectUnit = AddUnitTo<TYLO_Rectangle>(legacy, 21);
    auto* rect = AddTo<TYLO_ERectangle>(*rectUnit->TheObjects);
    rect->Ident = 5;
    rect->XWide = 300;
    rect->YWide = 100;
    // The record has room for four main signs, but the stored count says 5. A conversion that
    // loops up to the count would read past the array, so it has to stop at four; the check on the
    // fourth sign's index and intensity shows that the last stored one still arrives.
    rect->DrawParam.FillSign.MainSignC = 5;
    for (int i = 0; i < 4; ++i)
        rect->DrawParam.FillSign.MainSign[size_t(i)] = {qint16(i + 1), quint8(i + 1)};
    rect->DrawParam.FillSign.NebenSign = {9, 90};
    rect->DrawParam.FillType = 1;
    rect->DrawParam.SignTab = QStringLiteral("TAB");
    rect->DrawParam.PenWidth = 4;
    // Position and group offset near the ends of the range stay within it.
    rect->XPos = std::numeric_limits<qint32>::max() - 10;
    // Left + XPos would pass the upper end of the range by 90, and Top + YPos the lower end by as
    // much. Plain 32-bit addition would overflow, which is undefined for signed numbers in C++, so
    // the conversion is expected to stop at the largest and smallest value instead.
    rect->GroupRect.Left = 100;
    rect->YPos = std::numeric_limits<qint32>::min() + 10;
    rect->GroupRect.Top = -100;
    // Kind 99 belongs to no known unit. It is added last and empty, and the expected top-level
    // count of 2 shows that it vanishes without stopping the conversion of the units before it.
    AddUnitTo<TYLO_EGroup>(legacy, 99);

    auto g = Converted(legacy);
    EXPECT_EQ(g->LListID(), 4);
    EXPECT_EQ(g->Description(), QStringLiteral("Old"));
    TYClass_Layers& layers = *g->GraphicLayers()->Layers();
    ASSERT_EQ(layers.Count(), 2);
    EXPECT_TRUE(layers.ByNumber(1)->Visible());
    EXPECT_FALSE(layers.ByNumber(2)->Visible());
    EXPECT_EQ(g->ActLayer(), 2);
    EXPECT_EQ(g->GraphicPage()->PageParams()->PageSizeY(), 2970);
    EXPECT_DOUBLE_EQ(g->GraphicPage()->ProjectionParams()->ScaleX(), 2.5);
    ASSERT_EQ(g->GraphicPage()->PositionUnits()->Count(), 1);
    EXPECT_EQ(g->GraphicPage()->PositionUnits()->UnitAt(0)->ProjectionUnitName(), QStringLiteral("m"));

    TYClass_GraphicObjects& top = *g->GraphicObjects();
    ASSERT_EQ(top.Count(), 2) << "the group and the rectangle; the unknown unit is skipped";
    auto* newGroup = dynamic_cast<TYClass_GraphicGroup*>(top.CollectionItemClass(0));
    ASSERT_TRUE(newGroup);
    ASSERT_EQ(newGroup->GroupObjects()->Count(), 1);
    auto* newCircle = dynamic_cast<TYClass_DrawCircle*>(newGroup->GroupObjects()->CollectionItemClass(0));
    ASSERT_TRUE(newCircle);
    EXPECT_EQ(newCircle->Radius(), 250);
    EXPECT_EQ(newCircle->GetBasic()->XPos(), 45) << "position plus the left of the group rectangle";
    EXPECT_EQ(newCircle->GetBasic()->Layer(), 2);

    auto* newRect = dynamic_cast<TYClass_DrawRectangle*>(top.CollectionItemClass(1));
    ASSERT_TRUE(newRect);
    EXPECT_EQ(newRect->GetBasic()->XWide(), 300);
    EXPECT_EQ(newRect->GetBasic()->XPos(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(newRect->GetBasic()->YPos(), std::numeric_limits<qint32>::min());
    const TYClass_GraphicSign& sign = *newRect->SignOutLine()->Sign();
    EXPECT_EQ(sign.SignDefs()->MainSign4()->Index(), 4) << "a count of 5 takes the four stored signs";
    EXPECT_EQ(sign.SignDefs()->MainSign4()->Intensity(), 4);
    EXPECT_EQ(sign.SignDefs()->HelpSign()->Index(), 9);
    EXPECT_EQ(sign.SignDefs()->HelpSign()->Intensity(), 1)
        << "90 is no intensity: read as 1, as the sign does";
    EXPECT_EQ(sign.SignDefs()->SignType(), FTYL_Vector);
    EXPECT_EQ(sign.SignDefs()->SignTab(), QStringLiteral("TAB"));
    EXPECT_TRUE(sign.Colors()->UserDefined());
    EXPECT_EQ(newRect->SignOutLine()->OutLine()->Width(), 4);
    // The rectangle had no group in the new document, yet it must still sort after the group that
    // preceded its unit in the old list. The sort IDs have to rise in the old order even where a
    // unit was dissolved.
    EXPECT_LT(top.CollectionItemClass(0)->SortID, top.CollectionItemClass(1)->SortID);
}

TEST_F(LegacyConversion, FontsAndTexts)
{
    struct Case {
        qint32 Height, Escapement;
        qint16 Align;
        quint16 Size, Angle, TextAlign;
    };
    // The size is the height without its sign times 72 / 96: 13 gives 9.75 and so 10, 14 gives
    // 10.5 and so 11. The last two columns show that alignment survives the angles 0 and 900 but
    // falls to 0 at 450. In the third row 3600 is out of range and becomes 0, so the alignment of
    // 2 stays.
    const Case cases[] = {
        {-16, 0, 2, 12, 0, 2},     {-13, 900, 2, 10, 900, 2},  // 9.75 rounds to 10
        {-14, 3600, 2, 11, 0, 2},                              // 10.5 away from zero; 3600 is 0
        {-16, 450, 2, 12, 450, 0},                             // oblique: no alignment
        {16, 0, 1, 12, 0, 1},                                  // a cell height gives the same size
    };
    for (const Case& c : cases) {
        // Height and angle are packed into one number to name the failing row: the second row
        // reads -130000 + 900 = -129100. The factor is larger than any angle in the table, so the
        // rows cannot share a number.
        SCOPED_TRACE(c.Height * 10000 + c.Escapement);
        TYLBT_TextParam t;
        t.TheText = QStringLiteral("T");
        t.TheFont = Font(c.Height, c.Escapement);
        t.TheFont.lfWeight = 700;
        t.TextCol = 0x0000FF;
        t.TheAlign = c.Align;
        // In this record 1 means an opaque background, as the check for a font that is not
        // transparent shows. That is the reverse of the Windows background mode, where the
        // constant 1 stands for transparent, so the two must not be mixed up.
        t.BackMode = 1;
        t.WordBreak = true;
        auto text = TY_Quarvo::CreateRoot<TYClass_TextOut>();
        ConvertLegacyText(t, *text);
        EXPECT_EQ(text->Font()->FontSize(), c.Size);
        EXPECT_EQ(text->Font()->FontAngle(), c.Angle);
        EXPECT_EQ(text->Font()->TextAlign(), c.TextAlign);
        EXPECT_TRUE(text->Font()->FontBold());
        EXPECT_EQ(text->Font()->FontColor(), 0x0000FFu);
        EXPECT_FALSE(text->Font()->Transparent());
        EXPECT_TRUE(text->TextParams()->WordBreak());
        EXPECT_EQ(text->TextParams()->Text(), QStringLiteral("T"));
    }
}

TEST_F(LegacyConversion, FrameTakesItsParametersAndEmbedsTheObjectData)
{
    // Builds the same frame with or without the embedded object bytes. The project ID and the
    // location 12 in those bytes repeat the ones in the frame's parameters, so the embedded object
    // and the parameters describe the same location.
    auto frameOf = [](TYL_Coll& Legacy, bool WithData) {
        auto* frame = AddUnitTo<TYLO_Profil>(Legacy, 28);
        frame->XWide = 400;
        frame->PGParams.JoinTyp = 1;
        frame->PGParams.ThePrjID = std::make_unique<TPJO_PrjID>();
        frame->PGParams.ThePrjID->PrjId = QStringLiteral("XYZ789");
        frame->PGParams.ThePrjID->DBIdent = QStringLiteral("MyDB");
        frame->PGParams.ActLocID = 12;
        frame->PGParams.ScaleP.BSVerScale = 200;
        frame->PGParams.ScaleVon = QStringLiteral("SCALE");
        frame->PGParams.UserBreak = true;
        frame->PGParams.UserBreakD = 2.5;
        if (WithData) {
            TLegacyBytes b;
            b.root(2000, "Quarvo20-LOCOBJ", 0, 1).u16(0).strN(6, "XYZ789").u16(12).id(0).id(0).id(0);
            frame->TheSVBytes = b.bytes();
        }
    };
    for (bool withData : {true, false}) {
        SCOPED_TRACE(withData);
        TYL_Coll legacy;
        frameOf(legacy, withData);
        auto g = Converted(legacy);
        ASSERT_EQ(g->GraphicObjects()->Count(), 1);
        auto* frame = dynamic_cast<TYClass_SObjectFrame*>(g->GraphicObjects()->CollectionItemClass(0));
        ASSERT_TRUE(frame);
        TYClass_SObjectFrameParams& p = *frame->FrameParams();
        // Directly after the conversion the connection is a data connection in both rounds, even
        // where there is no object to show. The change to an empty connection is expected only
        // after the save and reload further down, so these two checks must not be merged.
        EXPECT_EQ(p.ConnectionType(), YLSCon_Data);
        EXPECT_EQ(p.ProjectParams()->PrjID(), QStringLiteral("XYZ789"));
        EXPECT_EQ(p.ProjectParams()->PrjDatabaseName(), QStringLiteral("MyDB"));
        EXPECT_EQ(p.LocationID(), 12);
        EXPECT_EQ(p.ScaleParams()->Scale(), 200u);
        EXPECT_EQ(p.ScaleParams()->ScaleField(), QStringLiteral("SCALE"));
        EXPECT_DOUBLE_EQ(p.ScaleParams()->UserBreakBy(), 2.5);
        EXPECT_EQ(frame->GetDATA_FirstObject() != nullptr, withData);

        // Stored and read again, a frame without its object is an empty one;
        // a frame with its object has it again, although the frame reads it
        // before the document reads its definitions cache.
        TQuarvoStream s;
        g->SaveQuarvoClassToStream(s);
        // The same stream object is written and then read, so it has to be put back to its start
        // first.
        s.SetPosition(0);
        auto again = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        again->LoadQuarvoClassFromStream(s);
        auto* reloaded = dynamic_cast<TYClass_SObjectFrame*>(again->GraphicObjects()->CollectionItemClass(0));
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(reloaded->FrameParams()->ConnectionType(), withData ? YLSCon_Data : YLSCon_Empty);
        ASSERT_EQ(reloaded->GetDATA_FirstObject() != nullptr, withData);
        if (withData) {
            TYClass_QuarvoObject* object = reloaded->GetDATA_FirstObject()->LoadedObject();
            ASSERT_TRUE(object);
            EXPECT_TRUE(object->QuarvoObjectDefinitions());
            // Checked before the comparison, because two empty identifiers would also be equal and
            // would hide an object that lost its identity on the way through the stream.
            EXPECT_FALSE(frame->DATA_GetFirstObjectIdent().isEmpty());
            EXPECT_EQ(reloaded->DATA_GetFirstObjectIdent(), frame->DATA_GetFirstObjectIdent());
        }
    }
}

TEST_F(LegacyConversion, ChartsAndReportTablesGoThroughTheirRegistrationPoints)
{
    // A group with two charts and a report table.
    TYL_Coll legacy;
    auto* group = AddUnitTo<TYLO_EGroup>(legacy, 20);
    for (quint8 kind : {quint8(YLOT_DrawYDChart), quint8(YLOT_DrawReport), quint8(YLOT_DrawYDChart)}) {
        // The two kinds have different record types, and the conditional needs one common type.
        // The cast to the shared base on the first branch provides it, and the second branch then
        // converts by itself. Both records are owned by the group's list.
        TYLO_EBaseRectangle* e =
            kind == YLOT_DrawReport
                ? static_cast<TYLO_EBaseRectangle*>(AddTo<TYLO_ELTable>(*group->TheObjects))
                : AddTo<TYLO_EGGL>(*group->TheObjects);
        e->Ident = kind;
        e->XWide = 100;
    }
    const QString chartNote = LegacyElementLeftOutNote(QStringLiteral("chart"));
    const QString reportNote = LegacyElementLeftOutNote(QStringLiteral("report table"));
    EXPECT_EQ(chartNote, QStringLiteral("A chart element of the older format could not be converted and was "
                                        "left out."));

    // Without converters: left out, each kind told once.
    auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    // The answer is false because no chart element was made, although the old group holds two
    // charts. The group itself is kept but stays empty. The three elements left out give two
    // notes, one per kind, in the order in which the kinds first appear.
    EXPECT_FALSE(ConvertLegacyGraphic(legacy, *g));
    auto* newGroup = g->GraphicObjects()->CollectionItemClass<TYClass_GraphicGroup>(0);
    ASSERT_TRUE(newGroup);
    EXPECT_EQ(newGroup->GroupObjects()->Count(), 0);
    EXPECT_EQ(g->ExceptionStack(), (QStringList{chartNote, reportNote}));

    // A registered kind makes its element in the group and gives no note; a
    // chart made so is told to the loader.
    std::vector<quint8> seen;
    // Stands in for the converter of a later library. It records the kind it was called for, and
    // makes its element in the list it is given, which is how the element ends up inside the
    // group. The cast down relies on both registered kinds being sized elements, as the ones built
    // above are.
    auto placeholder = [&](const TYLO_EBasis& Legacy, TY_Quarvo& List) -> TYClass_GraphicElementar* {
        seen.push_back(Legacy.Ident);
        auto* e = List.AddClassToCollection<TYClass_DrawRectangle>();
        e->GetBasic()->SetIdent(Legacy.Ident);
        e->GetBasic()->SetXWide(static_cast<const TYLO_ESized&>(Legacy).XWide);
        return e;
    };
    // With the report kind alone registered, the group gets one element, the answer stays false
    // and the chart note remains. This keeps apart two things that are easily confused: the answer
    // speaks of charts, not of registered kinds in general.
    RegisterLegacyElementConverter(YLOT_DrawReport, placeholder);
    g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    EXPECT_FALSE(ConvertLegacyGraphic(legacy, *g));
    EXPECT_EQ(g->GraphicObjects()->CollectionItemClass<TYClass_GraphicGroup>(0)->GroupObjects()->Count(), 1);
    EXPECT_EQ(g->ExceptionStack(), (QStringList{chartNote}));
    RegisterLegacyElementConverter(YLOT_DrawYDChart, placeholder);
    g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    EXPECT_TRUE(ConvertLegacyGraphic(legacy, *g));
    // The list covers both conversions. The first calls the converter once, for the report (45),
    // as charts are not yet registered. The second follows the old order chart, report, chart and
    // adds 43, 45, 43.
    EXPECT_EQ(seen, (std::vector<quint8>{45, 43, 45, 43}));
    EXPECT_TRUE(g->ExceptionStack().isEmpty());

    // Through the loader: the chart's note 3438. A converter that fails after
    // the file was read leaves the document as it was, and the file's name
    // is in the error.
    const QString path = WriteFile(QStringLiteral("chart.YGF"), LegacyDocument(4, [](TLegacyBytes& b) {
                                       ThreeShapes(b);
                                       ChartUnit(b);
                                   }));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    loaded->LoadFromFileExt(path);
    EXPECT_EQ(loaded->ExceptionStack(), (QStringList{GetResString(3438)}));
    ASSERT_EQ(loaded->GraphicObjects()->Count(), 4);
    // The saved bytes serve as a fingerprint of the whole document. Comparing them after the
    // failed load finds a change anywhere in it, which a comparison of element counts would not.
    TQuarvoStream before;
    loaded->SaveQuarvoClassToStream(before);
    // The converter adds an element before it throws, so at the moment of failure the conversion
    // has a partly filled tree. That is the state which must not reach the loaded document. The
    // return behind the throw is not reached; it gives the lambda the return type that the
    // registration needs.
    RegisterLegacyElementConverter(YLOT_DrawYDChart, [](const TYLO_EBasis&, TY_Quarvo& List) {
        List.AddClassToCollection<TYClass_DrawRectangle>();
        throw EQuarvoError::CreateStr(QStringLiteral("chart refused"));
        return static_cast<TYClass_GraphicElementar*>(nullptr);
    });
    try {
        loaded->LoadFromFileExt(path);
        ADD_FAILURE() << "loaded";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("chart refused"))) << e.Message().toStdString();
    }
    TQuarvoStream after;
    loaded->SaveQuarvoClassToStream(after);
    EXPECT_EQ(after.Bytes(), before.Bytes()) << "nothing half-built";
    // The notes of the first, successful load have to survive as well: the failed load may neither
    // clear the stack nor add to it.
    EXPECT_EQ(loaded->ExceptionStack(), (QStringList{GetResString(3438)}));
}

// ---- Log column settings -----------------------------------------------------------------------

TEST_F(LegacyConversion, WellAndSampleSettings)
{
    // The constant width is taken over only when it is not 0, and is then multiplied by ten: 7
    // becomes 70 and switches the constant width on. With 0 both settings keep the values of a new
    // well.
    for (quint8 constant : {quint8(7), quint8(0)}) {
        TYLPG_EAusbauDP w;
        w.ASBHorScale = 50;
        w.ASBHorConst = constant;
        w.ASBAutoDist = false;
        // The old arrays count from 0 and the new piezometers from 1, so index 2 is Piezometer3.
        // HideRT also has the opposite sense of the new setting: true there must give false in
        // DrawPiezometer, and the fourth, not hidden, is still drawn.
        w.ASBDistanzen[2] = 33;
        w.HideRT[2] = true;
        w.TXFont = Font(-16);
        auto well = TY_Quarvo::CreateRoot<TYClass_Well>();
        // The defaults are read from the new well before the conversion runs, so the round with 0
        // compares with what the class really starts with and keeps working if those defaults
        // change.
        const bool defaultConstant = well->WellHorScale()->UseConstantWide();
        const quint16 defaultWide = well->WellHorScale()->ConstantWide();
        ConvertLegacyWell(w, *well);
        EXPECT_EQ(well->WellHorScale()->Scale(), 50);
        EXPECT_EQ(well->WellHorScale()->UseConstantWide(), constant ? true : defaultConstant);
        EXPECT_EQ(well->WellHorScale()->ConstantWide(), constant ? 70 : defaultWide);
        EXPECT_FALSE(well->Piezometers()->AutoOffsets());
        EXPECT_EQ(well->Piezometers()->Piezometer3()->PiezometerOffset(), 33);
        EXPECT_FALSE(well->Piezometers()->Piezometer3()->DrawPiezometer());
        EXPECT_TRUE(well->Piezometers()->Piezometer4()->DrawPiezometer());
        EXPECT_EQ(well->WellText()->Schriftart()->FontSize(), 12);
    }
    // TXAnstrich decides more than the ticks of the graphic. When it is off, the boundary, side
    // and tick lines of the sample table must all have style 0, although the old record still
    // carries the styles 2, 3 and 4.
    for (bool ticks : {false, true}) {
        SCOPED_TRACE(ticks);
        TYLPG_EProbenDP s;
        s.TXAnstrich = ticks;
        s.PrbDrawType = 1;
        s.TrcDrvPBWide = 20;
        // A height of 0 means that the old record sets none, and the new graphic must then use the
        // height of the sample interval.
        s.TrcDrvPBHigh = 0;
        s.LNGrenze = {2, 0xFF, 1};
        s.LNRand = {3, 0xFF, 1};
        s.LNAnstrich = {4, 0xFF, 1};
        s.PBArten = QStringLiteral("BP");
        auto samples = TY_Quarvo::CreateRoot<TYClass_Samples>();
        ConvertLegacySamples(s, *samples);
        TYClass_SampleDrawType& d = *samples->SampleDrawType();
        EXPECT_EQ(d.DrawType(), dsmpdt_graphic);
        EXPECT_EQ(d.SampleGraphicOptions()->SampleGraphic()->DrawTicks(), ticks);
        EXPECT_TRUE(d.SampleGraphicOptions()->SampleGraphic()->UseIntervallHeight());
        EXPECT_EQ(d.SampleGraphicOptions()->SampleGraphic()->RectangleWidth(), 20);
        EXPECT_EQ(d.SampleTable()->Boundaries()->Style(), ticks ? 2 : 0);
        EXPECT_EQ(d.SampleTable()->Sides()->Style(), ticks ? 3 : 0);
        EXPECT_EQ(d.SampleTable()->Ticks()->Style(), ticks ? 4 : 0);
        EXPECT_EQ(samples->SampleSourceOptions()->Probenarten(), QStringLiteral("BP"));
    }
}

TEST_F(LegacyConversion, LayerLogColumnSettings)
{
    struct Case {
        quint8 QueryType;
        TLayerQueryType Query;
        TLayerQueryOperationType Operation;
        quint8 DrawType, SignArt, TableFrame;
        qint16 Width;
        qint32 Escapement;
    };
    // The rows also cover values outside the known ranges. Query type 0 falls back to an operation
    // of classification, sign kind 9 to the automatic sign and table frame 7 to the plain table.
    // Draw type 1 is the borehole column, while 0 and 2 both give a table.
    const Case cases[] = {
        {1, dloglqt_singlequery, dloglct_classification, 1, 3, 2, 0, 0},
        {2, dloglqt_operation, dloglct_generalisation, 0, 9, 7, 30, 450},
        {3, dloglqt_operation, dloglct_profiletype, 1, 5, 3, 0, 0},
        {0, dloglqt_operation, dloglct_classification, 2, 0, 0, 12, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.QueryType));
        TYLPG_EDinColDP d;
        d.ActTabDesc = QStringLiteral("LAYERS");
        d.SignSVQuery = true;
        d.SVQueryType = c.QueryType;
        d.SVQueryField = QStringLiteral("L.PETRO");
        // The members are the sign table, two main signs and two colours. The checks pin the less
        // obvious ones: 8 is the index of the second main sign, which gets intensity 1, and the
        // last colour is the background.
        d.SVQuerySign = {QStringLiteral("TAB"), 7, 8, 0x0000FF, 0x00FF00};
        d.SVQueryFile = QStringLiteral("q.sql");
        d.SVQueryID = 4;
        d.ColDrawType = c.DrawType;
        d.TrcDrvBSArt = c.SignArt;
        d.TrcDrvBSWide = c.Width;
        d.TabUmrType = c.TableFrame;
        d.NoDrawCol = true;
        d.LNGrenze = {2, 0xFF, 1};
        d.LNRand = {3, 0xFF, 1};
        d.TXWhat = 2;
        d.TXFont = Font(-16, c.Escapement);
        d.TXFontOpaque = true;
        auto log = TY_Quarvo::CreateRoot<TYClass_Log>();
        ConvertLegacyLogColumn(d, *log);
        const TYClass_LogDataSource& source = *log->LogDataSource();
        EXPECT_EQ(source.DataSource(), QStringLiteral("LAYERS"));
        EXPECT_EQ(source.SignSourceType(), dlogsst_query);
        EXPECT_EQ(source.LayerQuery()->LayerQueryType(), c.Query);
        // Asked only for operations. For a single query the operation type in the table above is a
        // filler and says nothing about the expected result.
        if (c.Query == dloglqt_operation)
            EXPECT_EQ(source.LayerQuery()->LayerQueryOperation()->OperationType(), c.Operation);
        EXPECT_EQ(source.LayerQuery()->LayerQueryOperation()->OperationID(), 4);
        const TYClass_GraphicSign& sign = *source.LayerQuery()->LayerSingleQuery()->GraphicSign();
        EXPECT_EQ(sign.SignDefs()->MainSign2()->Index(), 8);
        EXPECT_EQ(sign.SignDefs()->MainSign2()->Intensity(), 1);
        EXPECT_EQ(sign.Colors()->BackColor(), 0x00FF00u);
        EXPECT_TRUE(sign.Colors()->UserDefined());

        const TYClass_LogGraphic& graphic = *log->LogGraphic();
        EXPECT_EQ(graphic.DrawType(), c.DrawType == 1 ? dlogdt_Borhole : dlogdt_table);
        const TYClass_LogLayers& layers = *graphic.LogBorhole()->LogLayers();
        EXPECT_FALSE(layers.DrawLayers());
        // A width of 0 asks for the automatic width. The stored width is then not compared,
        // because in that case the test makes no claim about what LogWidth holds.
        EXPECT_EQ(layers.LogWidthAuto(), c.Width == 0);
        if (c.Width) EXPECT_EQ(layers.LogWidth(), c.Width);
        EXPECT_EQ(layers.MainLayers()->LayerSign()->SignType(),
                  c.SignArt <= 5 ? TLayerSignType(c.SignArt) : dlogst_auto);
        EXPECT_EQ(layers.MainLayers()->LayerBorders()->Boundaries()->Style(), 2);
        // LNRand ends up as the centre line of the special elements here, whereas in the sample
        // conversion the member of that name becomes the side lines of the table. A change to one
        // conversion should therefore not be copied to the other.
        EXPECT_EQ(graphic.LogSpecialElements()->LogLines()->CenterLine()->Style(), 3);
        EXPECT_EQ(graphic.LogTable()->TableType(),
                  c.TableFrame <= 3 ? TLogTableType(c.TableFrame) : dlogtt_table);

        const TYClass_LogText& text = *log->LogText();
        EXPECT_EQ(text.LogTextMacro()->TextType(), TWB_WhatText::Klartext);
        EXPECT_FALSE(text.Schriftart()->Transparent());
        EXPECT_EQ(text.Schriftart()->FontSize(), 12);
        // Here 450 and 900 both lead to 6. This differs from a plain text, which keeps its
        // alignment at 900 and loses it at 450, so the log column needs a rule of its own on top
        // of the shared font conversion.
        if (c.Escapement) EXPECT_EQ(text.Schriftart()->TextAlign(), 6) << "a turned text aligns by 6";
    }
}

TEST_F(LegacyConversion, MasterSectionTakesLocationsLineAndScenes)
{
    TYL_Coll legacy;
    legacy.SchnittParams = std::make_unique<TYLO_Schnitt>();
    TYLO_Schnitt& old = *legacy.SchnittParams;
    old.BrgList = std::make_unique<TYLO_SchnittBrg>();
    auto* b = AddTo<TYLO_PSBrg>(*old.BrgList);
    b->PrjID = QStringLiteral("PRJ001");
    b->LocID = 12;
    b->ShortName = QStringLiteral("B1");
    b->XCoord = 3500000;
    b->ZBeg = 101.5;
    b->VIYCoord = 7;
    b->Abschnitt = 2;
    b->PosArt = 2;
    // One byte per scene tells whether the location is shown in it. The index counts from 0 and
    // the scene IDs from 1, so the bytes 0 and 4 must come back as "1,5".
    b->ScUse = QByteArray(50, '\0');
    b->ScUse[0] = 1;
    b->ScUse[4] = 1;
    old.SchnittL = std::make_unique<TColl>();
    for (double x : {10.0, 20.0}) {
        auto* p = AddTo<TYLO_SLinePoint>(*old.SchnittL);
        p->RX = x;
        p->RY = 5;
        p->LocID = -1;
    }
    old.HorScale = 250;
    old.CutNN = true;
    old.CalcNNVar = QStringLiteral("NN");
    old.Sueden = true;
    old.Scenen = std::make_unique<TYLO_SScenen>();
    old.Scenen->SceneList = std::make_unique<TColl>();
    // A log scene, a scene kind without counterpart, a sounding scene.
    for (quint8 type : {quint8(29), quint8(37), quint8(36)}) {
        auto* scene = AddTo<TYLO_SScene>(*old.Scenen->SceneList);
        scene->ScType = type;
        scene->ScName = QStringLiteral("S%1").arg(type);
        scene->UsrWide = 300;
        scene->OffX = 4;
        scene->Columns.DinColP.ColDrawType = 1;
        scene->Columns.DinColP.TrcDrvBSWide = 25;
        scene->Columns.SondiP.SOTypVerb = 4;
        scene->Columns.SondiP.SOWertWHor = true;
    }
    auto g = Converted(legacy);
    auto* section = dynamic_cast<TYClass_Section*>(g->MasterCross());
    ASSERT_TRUE(section);
    // An empty stack also shows that the skipped scene of kind 37 leaves no note, unlike a chart
    // or report table that is left out.
    EXPECT_TRUE(g->ExceptionStack().isEmpty()) << g->ExceptionStack().join(u'|').toStdString();

    ASSERT_EQ(section->SectionObjects()->Count(), 1);
    const TYClass_SectionObject& o = *section->SectionObjects()->ObjectAt(0);
    EXPECT_EQ(o.ProjectID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(o.LocationID(), 12);
    EXPECT_DOUBLE_EQ(o.XCoord(), 3500000);
    EXPECT_DOUBLE_EQ(o.ZCoordB(), 101.5);
    EXPECT_DOUBLE_EQ(o.YIntersectCoord(), 7);
    EXPECT_EQ(o.LineSection(), 2);
    EXPECT_EQ(o.PositionType(), spt_projection);
    EXPECT_EQ(o.SceneIDs()->GetSeparatedIDs(u','), QStringLiteral("1,5"));

    ASSERT_EQ(section->SectionPoints()->Count(), 2);
    EXPECT_DOUBLE_EQ(section->SectionPoints()->PointAt(1)->XCoord(), 20);
    EXPECT_DOUBLE_EQ(section->SectionPoints()->PointAt(1)->YCoord(), 5);
    const TYClass_SectionParams& p = *section->SectionParams();
    EXPECT_DOUBLE_EQ(p.HorizontalScale(), 250);
    EXPECT_TRUE(p.CutAbsolute());
    EXPECT_EQ(p.CalculateAbsoluteVar(), QStringLiteral("NN"));
    EXPECT_TRUE(p.SouthernHemisphere());

    const std::vector<TYClass_SectionScene*> scenes = section->SectionScenes()->Scenes();
    ASSERT_EQ(scenes.size(), 2u) << "kind 37 has no counterpart";
    EXPECT_EQ(scenes[0]->SceneName(), QStringLiteral("S29"));
    EXPECT_EQ(scenes[0]->UserWide(), 300);
    EXPECT_EQ(scenes[0]->OffsetX(), 4);
    auto* log = dynamic_cast<TYClass_Log*>(scenes[0]->SceneObject());
    ASSERT_TRUE(log) << "29 is a log scene";
    EXPECT_EQ(log->LogGraphic()->DrawType(), dlogdt_Borhole);
    EXPECT_EQ(log->LogGraphic()->LogBorhole()->LogLayers()->LogWidth(), 25);
    auto* seq = dynamic_cast<TYClass_DataSeq*>(scenes[1]->SceneObject());
    ASSERT_TRUE(seq);
    const TYClass_DataSeqSerie& serie = *seq->DrawSeries()->Series()->Serie(0);
    EXPECT_EQ(serie.Graphic()->DrawType(), dsqdt_symbols);
    EXPECT_FALSE(serie.Graphic()->Tabelle()->DrawValues());
}

TEST_F(LegacyConversion, MasterSitePlanTakesLocationsParametersAndScenes)
{
    TYL_Coll legacy;
    legacy.PlanParams = std::make_unique<TYLO_Plan>();
    TYLO_Plan& old = *legacy.PlanParams;
    old.BrgList = std::make_unique<TYLO_LPBrgL>();
    // The eastings are added in rising order, so a conversion that merely copied the list would
    // put B10 first. The names are made from the numbers, which lets the check for B30 prove the
    // sorting.
    for (double x : {10.0, 30.0}) {
        auto* b = AddTo<TYLO_LPBrg>(*old.BrgList);
        b->XCoord = x;
        b->ShortName = QStringLiteral("B%1").arg(x);
    }
    old.MapScale = 5000;
    old.StepWide = 50;
    old.DPBZAnWide = 12;
    old.Scenen = std::make_unique<TYLO_PScenen>();
    old.Scenen->SceneList = std::make_unique<TColl>();
    // Each of the four scenes gets the same records, and its kind picks the one that counts: 21
    // the frame, 34 the text, 25 the line and 38 the symbol. No kind is skipped here, so positions
    // in the new list match the old ones.
    for (quint8 type : {quint8(21), quint8(34), quint8(25), quint8(38)}) {
        auto* scene = AddTo<TYLO_PScene>(*old.Scenen->SceneList);
        scene->ScType = type;
        scene->ScName = QStringLiteral("P%1").arg(type);
        scene->UsrWide = 120;
        // The flags are positional. The first three stand for the top, bottom and left border, and
        // the two of TextDraw below for the text at the right and at the top. The alternating
        // values make a swap of neighbours visible.
        scene->LPRahmP.RahmDraw = {true, false, true, false};
        scene->LPRahmP.GittStep = 100;
        scene->LPRahmP.TextDraw = {true, false};
        scene->AnstrichP = {3, 0xFF, 2};
        scene->LPSymP.SWide = 7;
        scene->LPSymP.SymType = 1;
        scene->LPSymP.SymFld = QStringLiteral("SYM");
    }
    auto g = Converted(legacy);
    auto* plan = dynamic_cast<TYClass_SitePlan*>(g->MasterSitePlan());
    ASSERT_TRUE(plan);
    EXPECT_TRUE(g->ExceptionStack().isEmpty()) << g->ExceptionStack().join(u'|').toStdString();
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 2);
    EXPECT_EQ(plan->SitePlanObjects()->CollectionItemClass<TYClass_SitePlanObject>(0)->ShortName(),
              QStringLiteral("B30"))
        << "largest easting first";
    EXPECT_DOUBLE_EQ(plan->SitePlanParams()->MapScale(), 5000);
    EXPECT_DOUBLE_EQ(plan->SitePlanParams()->RoundStep(), 50);
    EXPECT_EQ(plan->SitePlanParams()->CTPMaxTickLen(), 12);

    const TYClass_SitePlanScenes& scenes = *plan->SitePlanScenes();
    ASSERT_EQ(scenes.Count(), 4);
    auto sceneAt = [&](int I) { return scenes.CollectionItemClass<TYClass_SitePlanScene>(I); };
    EXPECT_EQ(sceneAt(0)->UserWide(), 120);
    auto* frame = dynamic_cast<TYClass_SitePlanFrame*>(sceneAt(0)->SceneObject());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->Borders()->DrawTopBorder());
    EXPECT_FALSE(frame->Borders()->DrawBottomBorder());
    EXPECT_TRUE(frame->Borders()->DrawLeftBorder());
    EXPECT_DOUBLE_EQ(frame->Grid()->GridStep(), 100);
    EXPECT_TRUE(frame->GridText()->RightGridText());
    EXPECT_FALSE(frame->GridText()->TopGridText());
    EXPECT_TRUE(dynamic_cast<TYClass_TextOut*>(sceneAt(1)->SceneObject())) << "34 becomes a text scene";
    auto* line = dynamic_cast<TYClass_Line*>(sceneAt(2)->SceneObject());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Style(), 3);
    auto* symbol = dynamic_cast<TYClass_SitePlanSymbol*>(sceneAt(3)->SceneObject());
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->SizeType()->SizeY(), 7);
    EXPECT_TRUE(symbol->SymbolType()->ReadFromData());
    EXPECT_EQ(symbol->SymbolType()->DataSource(), QStringLiteral("SYM"));
}

// An old selection list of one selection named Name with the selectors
// (name, data type, filter items) given.
std::unique_ptr<TIVO_Selections> Selections(const QString& Name,
                                            std::initializer_list<std::array<QString, 3>> Selectors)
{
    auto list = std::make_unique<TIVO_Selections>();
    auto* selection = AddTo<TIVO_DatSelection>(*list);
    selection->IV_Name = Name;
    selection->Selectors = std::make_unique<TColl>();
    for (const auto& [name, type, filter] : Selectors) {
        auto* selector = AddTo<TIVO_Selector>(*selection->Selectors);
        selector->IV_Name = name;
        selector->IV_Desc = type;
        // An empty text adds no filter item, so the selector keeps an empty filter list. That is
        // the state in which the conversion drops a selector, and the selector S2 of the sounding
        // test depends on it.
        if (!filter.isEmpty()) selector->Filter = {filter};
    }
    return list;
}

// The measurement model as the selections' conversion asks it: data type
// CPT with a numeric parameter DEPTH.
class TLegacyCPTFields final : public IYQLegacySelectionFields {
public:
    // The object puts itself into a global pointer and clears it again when destroyed, so it has
    // to live as long as the conversions that ask it. It sets the pointer to null at the end
    // rather than to an earlier value, so two such objects must not be nested.
    TLegacyCPTFields() { SetYQLegacySelectionFields(this); }
    ~TLegacyCPTFields() override { SetYQLegacySelectionFields(nullptr); }
    bool DataTypeExists(const QString& Type) const override { return Type == QLatin1StringView("CPT"); }
    QString FieldType(const QString& Type, const QString& Field) const override
    {
        return Type == QLatin1StringView("CPT") && Field == QLatin1StringView("DEPTH") ? QStringLiteral("N")
                                                                                       : QString();
    }
};

TEST_F(LegacyConversion, OldSceneFilesLoadAsSceneSets)
{
    namespace R = LegacyRecordBytes;
    // A section scene file of Lo 4 (its column records of that version,
    // whatever version a graphic read before had): a sounding, a kind
    // without counterpart and a sample scene.
    TLegacyBytes sb;
    // The 4 in the header and the 4 given to SceneColumns below belong together: the layout of the
    // column records depends on the version, and unequal numbers would make the reader lose its
    // place in the bytes.
    sb.root(3101, "Quarvo20-SSCENE", 0, 4);
    R::ScaleP(sb).coll(3);
    for (const auto& [name, type] : {std::pair{"Sounding", 36}, {"Other", 37}, {"Samples", 33}}) {
        sb.id(3100).text(name).u8(quint8(type)).i16(10).i16(2).i16(3);
        R::SceneColumns(sb, 4);
        R::TextParam(sb, "V");
        sb.raw(QByteArray(16, '\0'));
    }
    auto section = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    TQuarvoStream s(sb.bytes());
    section->LoadQuarvoClassFromStream(s);
    const std::vector<TYClass_SectionScene*> scenes = section->Scenes();
    ASSERT_EQ(scenes.size(), 2u) << "kind 37 has no counterpart";
    EXPECT_EQ(scenes[0]->SceneName(), QStringLiteral("Sounding"));
    EXPECT_EQ(scenes[0]->UserWide(), 10);
    EXPECT_EQ(scenes[0]->OffsetY(), 3);
    auto* seq = dynamic_cast<TYClass_DataSeq*>(scenes[0]->SceneObject());
    ASSERT_TRUE(seq);
    const TYClass_DataSeqSerie& serie = *seq->DrawSeries()->Series()->Serie(0);
    EXPECT_EQ(serie.Graphic()->DrawType(), dsqdt_symbols) << "kind 4 draws symbols";
    EXPECT_FALSE(serie.Graphic()->Tabelle()->DrawValues());
    EXPECT_EQ(serie.Graphic()->Symbol()->Symbol()->SymbolDefs()->SymbTab(), QStringLiteral("QUARDEF"));
    auto* samples = dynamic_cast<TYClass_Samples*>(scenes[1]->SceneObject());
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->RectangleWidth(), 5);
    // Old files hold their texts in the system's ANSI code page. The encoding must be back at
    // UTF-16 after the load, or the next stream in the current form would be read with the wrong
    // one.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // A site-plan scene file: a variable-text scene (34) becomes a text scene.
    TLegacyBytes pb;
    pb.root(3109, "Quarvo20-PSCENE", 0, 4);
    // A site-plan scene stores the frame, line, symbol, text and column records whatever its kind.
    // They have to be written here in this order even though a text scene uses just one of them,
    // since a missing piece would shift the rest.
    R::ScaleP(pb).coll(1).id(3108).text("Name").u8(34).i16(40).i16(0).i16(0);
    R::Line(pb, 0, 0, 1).u8(1).u8(1).u8(1).u8(1);
    R::Line(pb, 0, 0, 1).u8(0).u8(0).real48(100);
    R::Font(pb).u32(0).u8(1).u8(1).u8(2);
    pb.descr9("QUARDEF").i16(3);
    R::Raster(pb).u8(0).u32(0);
    pb.u8(0).text("").u8(0).text("").u8(0).text("").i16(30).u8(0);
    R::Line(pb, 0, 0, 1);
    R::TextParam(pb, "Bore name");
    R::SceneColumns(pb, 4);
    pb.raw(QByteArray(16, '\0'));
    auto plan = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    TQuarvoStream ps(pb.bytes());
    plan->LoadQuarvoClassFromStream(ps);
    ASSERT_EQ(plan->Count(), 1) << "the old scenes in place of the default ones";
    const auto* text = plan->CollectionItemClass<TYClass_SitePlanScene>(0);
    EXPECT_EQ(text->SceneName(), QStringLiteral("Name"));
    auto* out = dynamic_cast<TYClass_TextOut*>(text->SceneObject());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->TextParams()->Text(), QStringLiteral("Bore name"));

    // A cut file fails as a bad block and leaves the set as it was.
    TQuarvoStream cut(sb.bytes().left(sb.size() / 2));
    EXPECT_THROW(section->LoadQuarvoClassFromStream(cut), EQuarvoError);
    EXPECT_EQ(section->Scenes().size(), 2u);
}

TEST_F(LegacyConversion, SoundingBecomesOneSeriesDrawnByItsKind)
{
    struct Case {
        quint8 Kind;
        TDataSeqDrawType Drawn;
        bool TableDrawn;
    };
    // Each row switches the value table on through SOWertWHor. Kind 4 alone overrides that switch;
    // the unknown kind 9 is drawn with symbols like kind 4, but its table stays on.
    const Case cases[] = {
        {1, dsqdt_Curve, true},    {2, dsqdt_bar, true},     {3, dsqdt_table, true},
        {4, dsqdt_symbols, false}, {9, dsqdt_symbols, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        TYLPG_ESondiDP d;
        d.SOTypVerb = c.Kind;
        d.SondiName = QStringLiteral("qc");
        d.PBArten = QStringLiteral("CPT");
        d.PBArtenAsExcl = true;
        d.SOWertWHor = true;
        d.SecSondiName = QStringLiteral("fs");
        d.SODiffKomma = 2;
        // The step 5 and the decimals 3 differ on purpose of the check below: on a logarithmic
        // axis the step must be 3, so a conversion that took SOHorStep regardless of the scale
        // would be found out.
        d.SOHorStep = 5;
        d.SOHorLogScale = true;
        d.SOHorKomma = 3;
        d.SOHorAbstand = 4;
        d.SOHorMainLine = {2, 0xFF, 1};
        d.SOVerMainLine = {3, 0xFF, 1};
        d.SOWertFont = Font(-16);
        auto seq = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
        // Whatever series the new diagram has, the conversion leaves one.
        seq->DrawSeries()->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
        seq->DrawSeries()->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
        ConvertLegacySounding(d, *seq);
        ASSERT_EQ(seq->DrawSeries()->Series()->SerieCount(), 1);
        const TYClass_DataSeqSerie& serie = *seq->DrawSeries()->Series()->Serie(0);
        EXPECT_EQ(serie.ParamDef()->ParamName(), QStringLiteral("qc"));
        EXPECT_EQ(serie.ParamDef()->Probenarten(), QStringLiteral("CPT"));
        EXPECT_TRUE(serie.ParamDef()->ProbenartenExl());
        EXPECT_EQ(serie.Graphic()->DrawType(), c.Drawn);
        EXPECT_EQ(serie.Graphic()->Tabelle()->DrawValues(), c.TableDrawn);
        EXPECT_EQ(serie.Graphic()->Tabelle()->Schriftart()->FontSize(), 12);
        EXPECT_TRUE(serie.Graphic()->Link()->UseLink());
        EXPECT_EQ(serie.Graphic()->Link()->ParamDef()->ParamName(), QStringLiteral("fs"));
        EXPECT_EQ(serie.Graphic()->Link()->AnzahlKomma(), 2);
        // A logarithmic axis steps by the decimals field; the distance is
        // stored in tenths of a millimetre; the series take the axis.
        const TYClass_ValueAxisParams& axis = *seq->ParameterAchse()->Skala();
        EXPECT_DOUBLE_EQ(axis.Step(), 3);
        EXPECT_EQ(axis.UserAbstCMM(), 40);
        EXPECT_TRUE(axis.LogScale());
        EXPECT_DOUBLE_EQ(serie.ParamAxisSerie()->Step(), 3);
        EXPECT_TRUE(serie.ParamAxisSerie()->LogScale());
        // The parameter axis's own line is the vertical main line, the depth
        // axis's the horizontal one.
        EXPECT_EQ(seq->ParameterAchse()->Darstellung()->TopLeft()->AxisLine()->Style(), 3);
        // The lines cross over within one axis: the parameter axis draws its own line with the
        // vertical style 3, but its main ticks with the horizontal style 2. The horizontal grid
        // below again takes the vertical style.
        EXPECT_EQ(seq->ParameterAchse()->Darstellung()->BottomRight()->MainTick()->Line()->Style(), 2);
        EXPECT_EQ(seq->TiefenAchse()->Darstellung()->TopLeft()->AxisLine()->Style(), 2);
        EXPECT_EQ(seq->Layout()->Gitter()->GridHor()->MainLine()->Style(), 3);
    }
    // The first selection of each old list becomes the series' and the
    // link's pre-selection; a selector without a filter is dropped.
    {
        // Has to stand before the conversion and stay in scope until after it, because the filters
        // are translated with the help of the fields it reports. "DEPTH > 2" becomes "$DEPTH$>2":
        // the field name is enclosed in dollar signs and the blanks go.
        const TLegacyCPTFields fields;
        TYLPG_ESondiDP d;
        d.MessSelections =
            Selections(QStringLiteral("Deep"), {{QStringLiteral("S1"), QStringLiteral("CPT"), "DEPTH > 2"},
                                                {QStringLiteral("S2"), QStringLiteral("CPT"), QString()}});
        // A second selection without selectors, added to show that it is ignored: the name Deep of
        // the first one must win.
        AddTo<TIVO_DatSelection>(*d.MessSelections)->IV_Name = QStringLiteral("Second");
        d.SecMessSelections =
            Selections(QStringLiteral("Link"), {{QStringLiteral("L1"), QStringLiteral("CPT"), "DEPTH < 9"}});
        auto seq = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
        ConvertLegacySounding(d, *seq);
        const TYClass_PreSelection& pre = *seq->DrawSeries()->Series()->Serie(0)->ParamDef()->PreSelection();
        EXPECT_EQ(pre.SelectionName(), QStringLiteral("Deep"));
        ASSERT_EQ(pre.Selectors()->Count(), 1);
        const auto* selector = pre.Selectors()->CollectionItemClass<TYClass_Selector>(0);
        EXPECT_EQ(selector->SelectorName(), QStringLiteral("S1"));
        EXPECT_EQ(selector->SelectionObject(), QStringLiteral("CPT"));
        EXPECT_EQ(selector->ExpressionMacro(), QStringLiteral("$DEPTH$>2"));
        const TYClass_PreSelection& linked =
            *seq->DrawSeries()->Series()->Serie(0)->Graphic()->Link()->ParamDef()->PreSelection();
        EXPECT_EQ(linked.SelectionName(), QStringLiteral("Link"));
        ASSERT_EQ(linked.Selectors()->Count(), 1);
        EXPECT_EQ(linked.Selectors()->CollectionItemClass<TYClass_Selector>(0)->ExpressionMacro(),
                  QStringLiteral("$DEPTH$<9"));
    }

    // Taken from the database's table: no parameter name of its own.
    TYLPG_ESondiDP automatic;
    // With this flag the parameter name given below is dropped. No second sounding name is set
    // either, so the link stays off, in contrast to the cases above, where the name "fs" switches
    // it on.
    automatic.ActTabAuto = true;
    automatic.SondiName = QStringLiteral("qc");
    auto seq = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    ConvertLegacySounding(automatic, *seq);
    EXPECT_TRUE(seq->DrawSeries()->Series()->Serie(0)->ParamDef()->ParamName().isEmpty());
    EXPECT_FALSE(seq->DrawSeries()->Series()->Serie(0)->Graphic()->Link()->UseLink());
}

// ---- Palettes ----------------------------------------------------------------------------------

TEST_F(LegacyConversion, PaletteEntriesAreUntitledAndNoPaletteIsEmpty)
{
    TPALO_UserPals legacy;
    legacy.FillPals = std::make_unique<TColl>();
    auto* fills = AddTo<TPALO_UsrFillPal>(*legacy.FillPals);
    fills->Entries = std::make_unique<TColl>();
    for (int i = 0; i < 2; ++i) {
        auto* e = AddTo<TPALO_UsrFillEntry>(*fills->Entries);
        e->FillName = QStringLiteral("Named %1").arg(i);
        e->FillParam.FillSign.MainSignC = 1;
        // The entries get the sign indexes 3 and 4. As their names are replaced by the same
        // resource text, the index is what still tells them apart and proves that their order is
        // kept.
        e->FillParam.FillSign.MainSign[0].SIdx = qint16(i + 3);
    }
    // The list of line palettes exists but is empty, while the lists for fonts and symbols are not
    // set here at all. Both situations must end the same way, with one entry in the new palette.
    legacy.LinePals = std::make_unique<TColl>();  // no line palette at all
    auto palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    ConvertLegacyUserPalette(legacy, *palette);
    EXPECT_EQ(palette->PaletteName(), QStringLiteral("USER"));
    ASSERT_EQ(palette->SignPalette()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(palette->SignPalette()->EntryAt(i)->EntryName(), GetResString(1042));
        EXPECT_EQ(palette->SignPalette()->EntryAt(i)->GraphicSign()->SignDefs()->MainSign1()->Index(), i + 3);
    }
    EXPECT_EQ(palette->LinePalette()->Count(), 1);
    EXPECT_EQ(palette->FontPalette()->Count(), 1);
    EXPECT_EQ(palette->SymbolPalette()->Count(), 1);
}

// ---- Files -------------------------------------------------------------------------------------

TEST_F(LegacyConversion, OldFileOpensUnchangedAndSavesInTheCurrentForm)
{
    // Three shapes and a chart, which has no conversion yet.
    const QByteArray bytes = LegacyDocument(4, [](TLegacyBytes& b) {
        ThreeShapes(b);
        ChartUnit(b);
    });
    const QString path = WriteFile(QStringLiteral("old.YGF"), bytes);
    QFile::setPermissions(path, QFileDevice::ReadOwner);  // opening must not need to write
    // Taken after the file is written and made read-only. Together with the byte comparison below
    // it shows that opening an old file neither changes nor rewrites it.
    const QDateTime before = QFileInfo(path).lastModified();

    auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    g->LoadFromFileExt(path);
    ASSERT_EQ(g->GraphicObjects()->Count(), 4) << "three shapes and the group that held the chart";
    EXPECT_TRUE(dynamic_cast<TYClass_DrawRectangle*>(g->GraphicObjects()->CollectionItemClass(0)));
    EXPECT_TRUE(dynamic_cast<TYClass_DrawLine*>(g->GraphicObjects()->CollectionItemClass(1)));
    auto* text = dynamic_cast<TYClass_DrawText*>(g->GraphicObjects()->CollectionItemClass(2));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextO()->TextParams()->Text(), QStringLiteral("Old text"));
    EXPECT_TRUE(g->ExceptionStack().contains(LegacyElementLeftOutNote(QStringLiteral("chart"))))
        << g->ExceptionStack().join(u'|').toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), before);

    const QString saved = Dir.filePath(QStringLiteral("new.YGF"));
    g->SaveToFile(saved);
    QFile s(saved);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    TQuarvoStream header(s.readAll());
    const quint16 version = header.CheckStream(QuarvoStmIdf(u"Quarvo20-CADGRF"));
    // The version word has its first part in the low byte and its second in the high byte, so
    // version 0.18 is 18 * 256 = 4608. This is the part by which a loader tells the saved file
    // from an old one.
    EXPECT_EQ(version & 0xFF, 0);
    EXPECT_EQ(version >> 8, 18);
    auto again = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    again->LoadFromFileExt(saved);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(g.get()));
}

TEST_F(LegacyConversion, BadOldFilesFailWithTheFileName)
{
    const QByteArray good = LegacyDocument(3, ThreeShapes);
    // The two cuts fail at different depths. By the offsets added up below, the element count
    // fills the bytes 42 to 45, so 60 bytes end shortly after it, near the start of the first
    // element. Half the file ends further on.
    std::vector<QByteArray> bad = {good.left(good.size() / 2), good.left(60)};
    {
        QByteArray huge = good;
        // The element count (after the header and fixed fields) beyond the file.
        const int at = 2 + 2 + 15 + 2 + 1 + 2 + 1 + 17;
        // The count is stored with its lowest byte first, so this sets the highest one: 3 becomes
        // 0x7F000003, or 2130706435 elements. The load has to fail as a bad file like the others,
        // not by trying to provide for that many.
        huge[at + 3] = 0x7F;
        bad.push_back(huge);
    }
    {
        // The rectangle's stream ID (3012) made one no class has.
        QByteArray unknown = good;
        // 3012 is 0x0BC4, stored as C4 0B. Changing the first byte to FF turns it into 3071. The
        // search takes the first match, and the assertion stops the test if the layout of the
        // built file no longer holds that ID.
        const qsizetype at = unknown.indexOf(QByteArray("\xC4\x0B", 2));
        ASSERT_GT(at, 0);
        unknown[at] = char(0xFF);
        bad.push_back(unknown);
    }
    // Loaded into a document that already holds one: it stays as it was.
    auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    g->LoadFromFileExt(WriteFile(QStringLiteral("good.YGF"), good));
    ASSERT_EQ(g->GraphicObjects()->Count(), 3);
    // The same document goes through all the failing loads, so damage done by one of them would
    // also show in the rounds after it. Every error has to name the file and carry the common text
    // for a bad file.
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = WriteFile(QStringLiteral("bad%1.YGF").arg(i), bad[i]);
        try {
            g->LoadFromFileExt(path);
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& e) {
            EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(GetResString(1631))) << e.Message().toStdString();
        }
        EXPECT_EQ(g->GraphicObjects()->Count(), 3) << "nothing half-built";
    }
}

TEST_F(LegacyConversion, OldLayoutListOpensWithItsNumbersRepaired)
{
    TLegacyBytes b;
    b.root(3006, "Quarvo20-LAYLST", 0, 13).u8(0).coll(2);
    for (int i = 0; i < 2; ++i)
        b.raw(LegacyDocument(3, ThreeShapes, 5));  // both claim number 5
    b.u8(0);
    b.coll(1).id(3007).text("Group").coll(1).id(71).i16(5);
    // The report refers to number 5, which two layouts claim, and to 77, which neither has. The
    // list still has to open with the report in it; which layouts the references end up with is
    // not checked here.
    b.coll(1).id(3008).text("Report").coll(2).id(71).i16(5).id(71).i16(77);
    b.coll(1).id(3009).text("Logo").u8(5).text("x.yll").u8(0).u32(0).u8(0).raw(QByteArray(3, '\0'));
    const QString path = WriteFile(QStringLiteral("old.YLL"), b.bytes());

    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    list->LoadFromFile(path);
    ASSERT_EQ(list->Layouts()->Count(), 2);
    const auto* first = list->Layouts()->CollectionItemClass<TYClass_Graphic>(0);
    const auto* second = list->Layouts()->CollectionItemClass<TYClass_Graphic>(1);
    EXPECT_NE(first->LListID(), second->LListID()) << "numbers repaired";
    EXPECT_EQ(first->GraphicObjects()->Count(), 3);
    ASSERT_EQ(list->LayoutGroups()->Count(), 1);
    EXPECT_EQ(list->LayoutGroups()->GroupAt(0)->NamedIDs()->Name(), QStringLiteral("Group"));
    ASSERT_EQ(list->Reports()->Count(), 1);
    EXPECT_EQ(list->LayoutListPictures()->Count(), 1);
    EXPECT_EQ(list->LayoutListPictures()->CollectionItemClass<TYClass_LayoutListPicture>(0)->PictureName(),
              QStringLiteral("Logo"));
}

// ---- Picture -----------------------------------------------------------------------------------

TEST_F(LegacyConversion, ConvertedShapesDrawAsTheSameShapesBuiltNow)
{
    PictureTest::UseTestFonts();
    const QByteArray bytes = LegacyDocument(3, ThreeShapes);
    TQuarvoStream s(bytes);
    auto converted = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    converted->LoadQuarvoClassFromStream(s);

    // The same page built in the current model.
    auto built = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    built->GraphicPage()->PageParams()->SetPageSizeX(900);
    built->GraphicPage()->PageParams()->SetPageSizeY(400);
    auto* rect = built->GraphicObjects()->AddClassToCollection<TYClass_DrawRectangle>();
    rect->SetBasicProperties(100, 100, 300, 200, 1);
    TYClass_GraphicSign& sign = *rect->SignOutLine()->Sign();
    // The new sign's defaults are cleared first, so that just the values set below remain.
    // Anything left over would make the built sign differ from the converted one for reasons that
    // have nothing to do with the conversion.
    sign.SignDefs()->Clear();
    sign.SignDefs()->SetSignType(FTYL_Brush);
    sign.SignDefs()->MainSign1()->SetIndex(1);
    sign.SignDefs()->MainSign1()->SetIntensity(100);
    sign.Colors()->SetBackColor(0x0000FF);
    sign.Colors()->SetSignColor(0x0000FF);
    sign.Colors()->SetUserDefined(true);
    rect->SignOutLine()->OutLine()->SetColor(0);
    rect->SignOutLine()->OutLine()->SetWidth(1);
    rect->SignOutLine()->OutLine()->SetStyle(0);
    rect->SetExtention();
    auto* line = built->GraphicObjects()->AddClassToCollection<TYClass_DrawLine>();
    line->SetBasicProperties(450, 100, 350, 200, 1);
    line->GetOutLine()->SetColor(0x008000);
    line->GetOutLine()->SetWidth(3);
    line->GetOutLine()->SetStyle(0);
    line->SetExtention();
    auto* text = built->GraphicObjects()->AddClassToCollection<TYClass_DrawText>();
    text->SetBasicProperties(100, 340, 500, 40, 1);
    text->TextO()->TextParams()->SetText(QStringLiteral("Old text"));
    text->TextO()->Font()->SetFontName(QStringLiteral("Arial"));
    text->TextO()->Font()->SetFontSize(12);
    text->TextO()->Font()->SetTransparent(true);
    text->SetExtention();

    auto draw = [](TYClass_Graphic& G) {
        // The page is 900 by 400 tenths of a millimetre, so 90 / 25.4 * 96 gives 340 pixels and 40
        // / 25.4 * 96 gives 151. The world system below maps the whole page onto exactly this
        // area, and changing one size means changing the other.
        const QSize pixels(340, 151);  // 90 x 40 mm at 96 dpi
        TQuarvoImageDC dc(pixels, 96, YLDT_Printer);
        TYL_DrawOptions options;
        InitDrawOptions(G.ActLayer(), options);
        options.OutDest = YLDT_Printer;
        const TWO_System world(0, 400, 900, 0, 0, pixels.height(), pixels.width(), 0, false, UnFit);
        G.GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        return dc.Finish();
    };
    const QImage a = draw(*converted);
    const QImage b = draw(*built);
    // Both drawn by this run's painter (no golden: the two documents must
    // agree with each other).
    const QString failure =
        PictureTest::CheckSamePicture(a, b, QStringLiteral("legacy-shapes"), PictureTest::kTextTolerance);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Two blank pictures would also agree, so one pixel is checked by its colour. The rectangle's
    // centre (250, 200) falls on pixel (94, 75). The stored colour 0x0000FF is red, because the
    // red part is in the lowest byte, unlike the usual web notation.
    EXPECT_EQ(a.pixelColor(int(250 * 340 / 900), int(200 * 151 / 400)), QColor(255, 0, 0))
        << "the brush fill is drawn";
}

}  // namespace
