// The binding of a layout's frames to the objects of a query result, on the
// object frames' database fixture (SQLite in the plain run, the servers of
// the test set-up in the suites quarvo_graphicsoperations_<system>).
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "graphics/document/IQuarvoReportExport.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

namespace {

class BindingBase : public FramesBase {
protected:
    void SetUp() override
    {
        FramesBase::SetUp();
        // Seven locations in all: B1 to B3 of the fixture and B4 to B7.
        for (int n = 4; n <= 7; ++n)
            AddLocation(QStringLiteral("B%1").arg(n).toLatin1().constData(), 95.0 + n);
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->SetDescription(QStringLiteral("Sheet"));
    }
    void TearDown() override
    {
        Doc.reset();
        FramesBase::TearDown();
    }
    // A location saved while the program's list lends the database back.
    void AddLocation(const char* Name, double Elevation)
    {
        TakeDatabaseBack();
        IDs.append(NewLocation(Name, Elevation, {1}));
        Database = db.get();
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release()));
    }
    std::vector<TYClass_SObjectFrame*> AddSingleFrames(int Count)
    {
        std::vector<TYClass_SObjectFrame*> frames;
        for (int i = 0; i < Count; ++i) {
            auto* frame = Doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
            frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
            frames.push_back(frame);
        }
        return frames;
    }
    // The result of the locations (1 to 7, or IDs added later) in that order.
    QuarvoPtr<TYClass_YQResult> ResultOf(std::initializer_list<int> Numbers)
    {
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        for (int n : Numbers)
            result->Objects()->AddLocationObject(kProject, IDs.at(n - 1), QStringLiteral("B%1").arg(n));
        result->Projects()->AddProjectParams(*ProjectParams);
        return result;
    }
    void SetCondition(const QString& Condition)
    {
        Doc->GraphicExtConfig()->SetLayoutOverviewConfiguration(true);
        Doc->GraphicExtConfig()->LayoutOverviewConfig()->SetObjectCondition(Condition);
    }
    // The location number (1 on) each frame shows, 0 for none.
    static std::vector<int> Bound(const std::vector<TYClass_SObjectFrame*>& Frames, const QList<qint32>& IDs)
    {
        std::vector<int> bound;
        for (TYClass_SObjectFrame* frame : Frames) {
            int shown = 0;
            for (int i = 0; i < IDs.size(); ++i)
                if (frame->DATA_HasConnectedObject(kProject, IDs.at(i))) shown = i + 1;
            bound.push_back(shown);
        }
        return bound;
    }
    QuarvoPtr<TYClass_Graphic> Doc;
};

class BindingSystems : public DatabaseTest::OnSystemUnderTest<BindingBase> {};

struct TTilingCase {
    int Objects;
    int Frames;
    int Start;
    int MaxPage;
    int CurrentPage;
    std::vector<int> Bound;
};

TEST_F(BindingSystems, AResultIsSpreadOverTheSingleFramesPageByPage)
{
    const std::vector<TTilingCase> cases = {
        {7, 3, 3, 3, 2, {4, 5, 6}},  // the second page: objects 3, 4 and 5 (from 0)
        {7, 3, 6, 3, 3, {7, 0, 0}},  // the last page, two frames left empty
        {2, 3, 0, 1, 1, {1, 2, 0}},  // fewer objects than frames: the third is cleared
    };
    for (const TTilingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Objects << " objects, start " << c.Start);
        Doc->GraphicObjects()->FreeAll();
        const auto frames = AddSingleFrames(c.Frames);
        // A frame bound before is cleared when no object is left for it.
        frames.back()->DATA_ConnectDataClassCalc(ResultOf({1}).get(), nullptr, 0);
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        for (int n = 1; n <= c.Objects; ++n)
            result->Objects()->AddLocationObject(kProject, IDs.at(n - 1), QStringLiteral("B%1").arg(n));
        result->Projects()->AddProjectParams(*ProjectParams);
        for (bool changed : {false, true}) {
            Doc->IsBadGraph = changed;
            GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), c.Start, false);
            EXPECT_EQ(Doc->IsBadGraph, changed);
        }
        const TPageInformation& info = Doc->GraphicPage()->PageInformation;
        EXPECT_EQ(info.Tiled_SingleFrameCount, c.Frames);
        EXPECT_EQ(info.Tiled_YOMObjectCount, c.Objects);
        EXPECT_EQ(info.Tiled_ObjectStartIndex, c.Start);
        EXPECT_EQ(info.Tiled_MaxPageCount, c.MaxPage);
        EXPECT_EQ(info.Tiled_CurrentPage, c.CurrentPage);
        EXPECT_EQ(info.QVPrint_FirstValidYOMObject, c.Start);
        EXPECT_EQ(Bound(frames, IDs), c.Bound);
    }
}

TEST_F(BindingSystems, TheTitleNamesTheBoundObjects)
{
    AddSingleFrames(2);
    EXPECT_EQ(GraphicOperations(*Doc).AssignYOMObjects(nullptr, ResultOf({2, 3, 4}).get(), 1, false),
              QStringLiteral("Sheet+B3+B4"));
}

TEST_F(BindingSystems, WithTheStartObjectOnlyEveryFrameShowsItOrNone)
{
    // B1 (101.5) passes, B2 (99.0) fails.
    SetCondition(QStringLiteral("$ZCOORDB$ > 100"));
    const auto frames = AddSingleFrames(3);
    auto result = ResultOf({1, 2, 3});
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, true);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{1, 1, 1}));
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 1, true);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Doc->GraphicPage()->PageInformation.QVPrint_CheckedYOMObjects, 1);
    EXPECT_EQ(Doc->GraphicPage()->PageInformation.QVPrint_ValidYOMObjects, 0);
    // Without the start-only switch the failing object is passed over.
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 1, false);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{3, 0, 0}));
}

TEST_F(BindingSystems, AnObjectWithoutItsProjectInTheResultIsSkippedAndCounted)
{
    const auto frames = AddSingleFrames(2);
    auto result = ResultOf({});
    result->Objects()->AddLocationObject(QStringLiteral("XYZ999"), 1, QStringLiteral("elsewhere"));
    result->Objects()->AddLocationObject(kProject, IDs.at(4), QStringLiteral("B5"));
    result->Projects()->AddProjectParams(*ProjectParams);
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{5, 0}));
    const TPageInformation& info = Doc->GraphicPage()->PageInformation;
    EXPECT_EQ(info.QVPrint_CheckedYOMObjects, 2);
    EXPECT_EQ(info.QVPrint_ValidYOMObjects, 1);
    EXPECT_EQ(info.QVPrint_FirstValidYOMObject, 1);
}

TEST_F(BindingSystems, TheConditionSeesFieldValuesAsValuesNeverAsFormula)
{
    AddLocation("O'Brien", 100.0);
    const auto frames = AddSingleFrames(3);
    auto result = ResultOf({1, 8, 2});
    // A name with an apostrophe, pasted into the formula as text, would end
    // the string early; bound as a value it is compared whole.
    SetCondition(QStringLiteral("$LONGNAME$ = 'O''Brien'"));
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{8, 0, 0}));
    EXPECT_EQ(Doc->GraphicPage()->PageInformation.QVPrint_ValidYOMObjects, 1);
    EXPECT_TRUE(Doc->ExceptionStack().isEmpty());

    // Numbers compare as numbers: 100.0 is not above 100, 101.5 is.
    SetCondition(QStringLiteral("$ZCOORDB$ >= 100 and $ZCOORDB$ < 101"));
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{8, 0, 0}));

    // A condition that cannot be evaluated lets every object pass and says so.
    SetCondition(QStringLiteral("$LONGNAME$ > 5 +"));
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{1, 8, 2}));
    ASSERT_EQ(Doc->ExceptionStack().size(), 3);
    EXPECT_TRUE(Doc->ExceptionStack().at(1).contains(QStringLiteral("\"B8\"")))
        << Doc->ExceptionStack().at(1).toStdString();
}

TEST_F(BindingSystems, OneObjectGoesToTheFirstFramesAndTheLookUpsFindIt)
{
    // A layout without frames: nothing bound, the changed flag kept.
    Doc->IsBadGraph = true;
    GraphicOperations(*Doc).SetObjectToFirstFrame(ResultOf({2}).get());
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_FALSE(GraphicOperations(*Doc).HasSFrames());
    EXPECT_EQ(GraphicOperations(*Doc).FIND_SFrameElementByIdent(YLOT_DrawRectangle, QString()), nullptr);
    EXPECT_EQ(Doc->GetFirstLoadedObject(), nullptr);

    Doc->IsBadGraph = false;
    const auto frames = AddSingleFrames(2);
    auto* mframe = Doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    mframe->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    Doc->GraphicObjects()->AddClassToCollection<TYTest_RectElement>();
    EXPECT_EQ(GraphicOperations(*Doc).SingleFrameCount(), 2);
    EXPECT_TRUE(GraphicOperations(*Doc).HasMFrames());
    EXPECT_EQ(GraphicOperations(*Doc).G4_CountElementsByType(YLOT_SObjectFrame), 2);
    frames[1]->DATA_ConnectDataClassCalc(ResultOf({3}).get(), nullptr, 0);
    EXPECT_TRUE(GraphicOperations(*Doc).HasJoinedLoc(kProject, quint16(IDs.at(2))));

    GraphicOperations(*Doc).SetObjectToFirstFrame(ResultOf({2}).get());
    EXPECT_FALSE(Doc->IsBadGraph);
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{2, 0}));
    EXPECT_EQ(mframe->DATA_GetObjectCount(), 1);
    EXPECT_TRUE(GraphicOperations(*Doc).HasJoinedLoc(kProject, quint16(IDs.at(1))));
    EXPECT_FALSE(GraphicOperations(*Doc).HasJoinedLoc(kProject, quint16(IDs.at(2))));
    auto* child = static_cast<TYClass_GraphicElementar*>(frames[0]->GroupObjects()->At(0));
    EXPECT_EQ(GraphicOperations(*Doc).FIND_SFrameElementByIdent(child->ElementType(), QString()), child);
    ASSERT_NE(Doc->GetFirstLoadedObject(), nullptr);
    EXPECT_EQ(Doc->GetFirstLoadedObject(), frames[0]->GetDATA_FirstObject());
    EXPECT_EQ(Doc->GetFirstLoadedObject()->LoadedObject()->ObjectID(), IDs.at(1));

    // A query result goes to the first frames; the others keep theirs.
    frames[1]->DATA_ConnectDataClassCalc(ResultOf({6}).get(), nullptr, 0);
    GraphicOperations(*Doc).SetQueryResultToLayout(ResultOf({4}).get());
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{4, 6}));
}

TEST_F(BindingSystems, AnEditedObjectIsReloadedInTheFramesThatShowIt)
{
    const auto frames = AddSingleFrames(2);
    frames[0]->DATA_ConnectDataClassCalc(ResultOf({1}).get(), nullptr, 0);
    frames[1]->DATA_ConnectDataClassCalc(ResultOf({2}).get(), nullptr, 0);
    auto node = TY_Quarvo::CreateRoot<TYTest_ObjectNode>();
    node->Project = ProjectParams.get();
    node->LocationID = IDs.at(0);
    GraphicOperations(*Doc).UpdateJoinedObjectFromYOM(node.get());
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{1, 2}));
    // Not a node of the object manager: nothing happens.
    GraphicOperations(*Doc).UpdateJoinedObjectFromYOM(ResultOf({3}).get());
    EXPECT_EQ(Bound(frames, IDs), (std::vector<int>{1, 2}));
}

// A report element: one row per object of its frame (the name, and the
// number 1,5 in the program's decimal comma), then a row of awkward texts.
class TYTest_Report : public TYTest_RectElement, public IQuarvoReportCalculation {
    QUARVO_CLASS(TYTest_Report, TYTest_RectElement)
public:
    void REPORT_SetDataSource(const QString& DataSourceDesc) override { DataSource = DataSourceDesc; }
    void DATA_DefineCols(const QStringList& Macros) override { Cols = Macros; }
    std::vector<TQuarvoReportRow> REPORT_GetContent() const override
    {
        std::vector<TQuarvoReportRow> rows;
        const IQuarvoObjectFrame* frame = GetObjectFrame();
        // (The multi-object frame numbers its objects from 1; 0 is all of them.)
        for (qint32 i = 1; frame && i <= frame->DATA_GetObjectCount(); ++i)
            rows.push_back({{frame->DATA_GetObjectName(i)}, {QStringLiteral("1,5"), true}});
        rows.push_back(
            {{QStringLiteral("Smith, J.")}, {QStringLiteral("x")}, {QStringLiteral("say \"hi\"\nnow")}});
        return rows;
    }
    void GetContentTable(TYClass_Table&) const override {}
    QString DataSource;
    QStringList Cols;
};
QUARVO_CLASS_IMPL(TYTest_Report)

class ReportResults : public DatabaseTest::OnSystemUnderTest<BindingBase> {
protected:
    void RegisterClasses() override
    {
        BindingBase::RegisterClasses();
        RegisterQuarvoClass<TYTest_Report>(250);
    }
};

TEST_F(ReportResults, TheReportOfTheBoundObjectsComesAsCsvLines)
{
    AddSingleFrames(1);
    QStringList lines{QStringLiteral("kept")};
    auto result = ResultOf({2, 3});
    TYClass_GraphicElementar* element = GraphicOperations(*Doc).REPORT_CalculateResults(
        result.get(), QStringLiteral("LAY"), {QStringLiteral("$A$"), QStringLiteral("$B$")}, lines);
    auto* report = dynamic_cast<TYTest_Report*>(element);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("kept"), QStringLiteral("B2,1.5"), QStringLiteral("B3,1.5"),
                                  QStringLiteral("\"Smith, J.\",x,\"say \"\"hi\"\"\nnow\"")}));
    EXPECT_EQ(report->DataSource, QStringLiteral("LAY"));
    EXPECT_EQ(report->Cols, (QStringList{QStringLiteral("$A$"), QStringLiteral("$B$")}));
    // It stays, in a multi-object frame after the layout's own frame.
    ASSERT_EQ(Doc->GraphicObjects()->Count(), 2);
    auto* frame = dynamic_cast<TYClass_MObjectFrame*>(Doc->GraphicObjects()->At(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GroupObjects()->At(0), report);
}

TEST_F(BindingSystems, WithoutAReportClassNothingIsAdded)
{
    QStringList lines;
    EXPECT_EQ(GraphicOperations(*Doc).REPORT_CalculateResults(ResultOf({1}).get(), QStringLiteral("LAY"), {},
                                                              lines),
              nullptr);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
}

// The customer switch of the geothermal layout, any case; with it the first
// frame's object graphics search the database, and a search that cannot run
// (no field XCOORD in the locations) raises with the frame emptied and the
// changed flag as it was. Without it the frame keeps its object.
TEST_F(BindingSystems, TheGeothermalCalculationRunsOnlyUnderTheCustomerSwitch)
{
    InstallQuarvoObjectGraphics();
    struct TUninstall {
        ~TUninstall()
        {
            SetQuarvoObjectGraphicPreparation(nullptr);
            TYClass_GraphicGroup::SetObjectGraphicsFactory({});
        }
    } uninstall;
    struct Case {
        const char* Switch;
        bool Runs;
    };
    for (const Case& c : {Case{"", false}, Case{"VURIDERUVIDUZ", false}, Case{"vuriderUVIDUZU", true}}) {
        SCOPED_TRACE(c.Switch);
        Doc->GraphicObjects()->FreeAll();
        TYClass_SObjectFrame* frame = AddSingleFrames(1).front();
        frame->DATA_ConnectDataClassCalc(ResultOf({1}).get(), nullptr, 0);
        ASSERT_NE(frame->GetDATA_FirstObject(), nullptr);
        Doc->GraphicExtConfig()->GraphicExtParameters()->SetText(
            QStringLiteral("SpecialFunction=%1\nObjectTypeDescriptor=PG\nSearchTable=PGLOC\n"
                           "SearchXField=XCOORD\nSearchYField=YCOORD\n")
                .arg(QLatin1String(c.Switch)));
        EXPECT_EQ(GraphicOperations(*Doc).AdHocSpecialFunctionWASKGeothermic(), c.Runs);
        // The document's changed flag is IsBadGraph: the run keeps it.
        Doc->IsBadGraph = false;
        quint16 error = 0;
        try {
            GraphicOperations(*Doc).CALC_WASKGeothermic();
        } catch (const EQuarvoError& e) {
            error = e.GDError();
        }
        EXPECT_EQ(error, c.Runs ? 6931 : 0);
        EXPECT_EQ(frame->GetDATA_FirstObject() != nullptr, !c.Runs);
        EXPECT_FALSE(Doc->IsBadGraph);
    }
}

}  // namespace

TEST_F(BindingSystems, FramesLinkedInOneDocumentKeepEachOthersObjectTypes)
{
    // The document holds the object types of every frame's objects once;
    // a frame loading its object again must not take them from the others.
    const auto frames = AddSingleFrames(3);
    frames[0]->DATA_ConnectDataClassCalc(ResultOf({1}).get(), nullptr, 0);
    frames[1]->DATA_ConnectDataClassCalc(ResultOf({2}).get(), nullptr, 0);
    frames[2]->DATA_ConnectDataClassCalc(ResultOf({3}).get(), nullptr, 0);
    frames[1]->DATA_Refresh(false);
    frames[2]->DATA_Clear(false);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        TYClass_LoadedQuarvoObject* loaded = frames[size_t(i)]->DATA_GetFirstObject();
        ASSERT_NE(loaded, nullptr);
        EXPECT_NO_THROW(EXPECT_EQ(loaded->LoadedObject()->ObjectDescriptor(), QStringLiteral("PG")));
    }
    // One type, held once; freed when no frame shows an object any more.
    EXPECT_EQ(Doc->ObjectTypeDefinitionsCache()->Count(), 1);
    Doc->DATA_ClearObjects();
    EXPECT_EQ(Doc->ObjectTypeDefinitionsCache()->Count(), 0);
}
