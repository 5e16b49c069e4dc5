// The charts' services of a layout: the data-sequence series of an object
// and the area classification of a record, through chart elements that
// answer as the test tells them.
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/records/TY_Record.h"
#include "graphics/document/IQuarvoChartCalculation.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

class TYTest_Chart : public TYTest_RectElement, public IQuarvoChartCalculation {
    QUARVO_CLASS(TYTest_Chart, TYTest_RectElement)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        // ChartsOf() compares the element type before it asks for the interface, so the double
        // must carry the chart ident to be found at all.
        Basic()->SetIdent(YLOT_DrawYDChart);
    }
    bool CalculateDataSequence(TYClass_QuarvoObject& Object) override
    {
        // Noted before the throw, so a call that raises is still recorded.
        Objects.push_back(&Object);
        if (Raises) throw std::runtime_error("chart failed");
        return Calculates;
    }
    QString CALC_AreaClassification(const TYClass_Record& Record) override
    {
        Records.push_back(&Record);
        return Area;
    }
    bool Calculates = false;
    bool Raises = false;
    QString Area;
    // Only addresses are kept, for comparison. An object that was handed over is gone once the
    // frame's cache is emptied, so these pointers must not be dereferenced.
    std::vector<const TYClass_QuarvoObject*> Objects;
    std::vector<const TYClass_Record*> Records;
};
QUARVO_CLASS_IMPL(TYTest_Chart)

class ChartServices : public ::testing::Test {
protected:
    ChartServices()
    {
        AddSectionTestClassRegistrations();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsOperationsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTest_Chart>(60192);
        RegisterQuarvoClasses();
        // The document is created last, after the classes it and its children are made from have
        // been registered.
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    }
    TYClass_SObjectFrame* AddFrame()
    {
        return Doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    }
    static QuarvoPtr<TYClass_QuarvoObject> Object() { return TYClass_QuarvoObject::Empty_Create(); }
    // The registry and the texts are declared before Doc, so they exist when the constructor body
    // runs, and Doc is destroyed first, while both still stand.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Graphic> Doc;
};

TEST_F(ChartServices, EveryChartOfTheFirstFrameCalculatesTheObjectsSeries)
{
    EXPECT_FALSE(GraphicOperations(*Doc).DataSeq_CalculateSeries(QStringLiteral("Site"), Object()))
        << "no frame";
    TYClass_SObjectFrame* frame = AddFrame();
    // The frame holds a chart, a plain rectangle and another chart, so the test also shows that an
    // element of another type between charts does not end the search.
    auto* first = frame->GroupObjects()->AddClassToCollection<TYTest_Chart>();
    frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    auto* second = frame->GroupObjects()->AddClassToCollection<TYTest_Chart>();
    // Only the second chart reports success, so a true result proves that one success is enough
    // and that the first chart's false did not stop the loop.
    second->Calculates = true;
    auto* otherFrame = AddFrame()->GroupObjects()->AddClassToCollection<TYTest_Chart>();

    QuarvoPtr<TYClass_QuarvoObject> object = Object();
    // The address is noted now because object is empty after the move below.
    const TYClass_QuarvoObject* handed = object.get();
    EXPECT_TRUE(GraphicOperations(*Doc).DataSeq_CalculateSeries(QStringLiteral("Site"), std::move(object)));
    EXPECT_EQ(first->Objects, std::vector<const TYClass_QuarvoObject*>{handed}) << "asked although it failed";
    EXPECT_EQ(second->Objects, std::vector<const TYClass_QuarvoObject*>{handed});
    EXPECT_TRUE(otherFrame->Objects.empty()) << "only the first single-object frame";
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("Site"));
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr) << "the object went with the frame's cache";

    // Now neither chart calculates, so the result turns false although both were asked.
    second->Calculates = false;
    EXPECT_FALSE(GraphicOperations(*Doc).DataSeq_CalculateSeries(QStringLiteral("Site"), Object()));

    // A chart that raises: the cache is emptied all the same.
    first->Raises = true;
    // The exception reaches the caller unchanged, and the emptied cache checked next shows that
    // the guard ran while it passed through.
    EXPECT_THROW(GraphicOperations(*Doc).DataSeq_CalculateSeries(QStringLiteral("Site"), Object()),
                 std::runtime_error);
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr);
}

// An object the caller keeps (the object data editor's): the charts
// calculate into it, the frame only referred to it, and it lives on after
// the frame's cache was emptied, also when a chart raises.
TEST_F(ChartServices, ACallersObjectIsCalculatedAndStaysTheCallers)
{
    QuarvoPtr<TYClass_QuarvoObject> kept = Object();
    EXPECT_FALSE(GraphicOperations(*Doc).DataSeq_CalculateSeries(QStringLiteral("Site"), *kept))
        << "no frame";
    TYClass_SObjectFrame* frame = AddFrame();
    auto* chart = frame->GroupObjects()->AddClassToCollection<TYTest_Chart>();
    // Success is set up front, so the true result below comes from the borrowed object reaching
    // the chart.
    chart->Calculates = true;
    EXPECT_TRUE(GraphicOperations(*Doc).DataSeq_CalculateSeries(QStringLiteral("Site"), *kept));
    EXPECT_EQ(chart->Objects, std::vector<const TYClass_QuarvoObject*>{kept.get()});
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("Site"));
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr) << "the frame let go of it";
    // Reading through kept after the call would touch a destroyed object if emptying the cache had
    // deleted it. A freshly created object has the ID 0.
    EXPECT_EQ(kept->ObjectID(), 0) << "still the caller's, alive";

    chart->Raises = true;
    // The same ownership must hold on the exception path, so the ID is read once more afterwards.
    EXPECT_THROW(GraphicOperations(*Doc).DataSeq_CalculateSeries(QStringLiteral("Site"), *kept),
                 std::runtime_error);
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(kept->ObjectID(), 0);
}

TEST_F(ChartServices, TheFirstChartClassifiesTheRecord)
{
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
    // A leftover text makes the clearing visible, since an empty start value would pass even if
    // the call did nothing.
    QString text = QStringLiteral("stale");
    GraphicOperations(*Doc).CALC_AreaClassification(*record, text);
    EXPECT_TRUE(text.isEmpty()) << "no frame";
    TYClass_SObjectFrame* frame = AddFrame();
    // The frame now exists but holds only a rectangle, which leads to the empty chart list and not
    // to the missing frame.
    frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    text = QStringLiteral("stale");
    GraphicOperations(*Doc).CALC_AreaClassification(*record, text);
    EXPECT_TRUE(text.isEmpty()) << "no chart";
    auto* first = frame->GroupObjects()->AddClassToCollection<TYTest_Chart>();
    first->Area = QStringLiteral("Ca-HCO3");
    auto* second = frame->GroupObjects()->AddClassToCollection<TYTest_Chart>();
    second->Area = QStringLiteral("Na-Cl");
    GraphicOperations(*Doc).CALC_AreaClassification(*record, text);
    EXPECT_EQ(text, QStringLiteral("Ca-HCO3"));
    EXPECT_EQ(first->Records, std::vector<const TYClass_Record*>{record.get()});
    // The second chart would have answered differently, and its empty record list shows that it
    // was not even asked.
    EXPECT_TRUE(second->Records.empty());
}

}  // namespace
