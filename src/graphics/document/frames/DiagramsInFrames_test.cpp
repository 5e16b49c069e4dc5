// The data-sequence series' "all objects of the frame" inside the frames:
// the logs do not link the frames, this test binary links both.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

namespace {

// A frame's element that holds a diagram, as the data-sequence element does.
#define TYTest_DiagramElement_ITEMS(X)                                                                       \
    X(CHILD, 1, TYClass_GraphicBasic, Basic, "Basic")                                                        \
    X(CHILD, 2, TYClass_DataSeq, Diagram, "Diagram")

class TYTest_DiagramElement : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYTest_DiagramElement, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYTest_DiagramElement)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

QUARVO_CLASS_IMPL(TYTest_DiagramElement)
QUARVO_ITEMS_IMPL(TYTest_DiagramElement)

// Diagrams of the log columns inside the object frames.
class DataSeqInFrames : public ::testing::Test {
protected:
    // Being a member, it is constructed before the constructor body runs, so the registrations
    // made there fall within its scope.
    ScopedClassRegistry Registry;
    DataSeqInFrames()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        // This class is local to the test, so the registration functions above cannot know it; it
        // is registered by hand under an ID of its own.
        RegisterQuarvoClass<TYTest_DiagramElement>(60130);
    }
    // A diagram element in the frame, its first series of object index Index.
    template <class TFrame>
    static TYClass_DataSeqSerie* SerieIn(TFrame& Frame, quint16 Index)
    {
        // The word template is needed because the type of Frame depends on TFrame; without it the
        // < would be read as less-than. A further call on the same frame adds another element, so
        // its series is independent of the first.
        auto* element = Frame.GroupObjects()->template AddClassToCollection<TYTest_DiagramElement>();
        // Series 0 is used without being added first, so the helper relies on a new diagram
        // already having one there.
        TYClass_DataSeqSerie* serie = element->Diagram()->Series()->Serie(0);
        serie->ParamDef()->SetMFrameObjIndex(Index);
        return serie;
    }
};

// No query result is connected to either frame: the answers come from the series' index and the
// kind of frame around it. Index 0 stands for all objects in the multi-object frame but not in the
// single-object frame, and index 2 stands for one object.
TEST_F(DataSeqInFrames, ASeriesOfIndexZeroShowsAllObjectsOfAMultiObjectFrameOnly)
{
    QString name;
    qint32 image = 0;
    // Class ID 321 must lead to the multi-object frame; name and image are there because the call
    // takes them, and are not checked.
    ASSERT_EQ(GetQuarvoClassInfo(321, name, image), &TYClass_MObjectFrame::QClass);
    auto multi = TY_Quarvo::CreateRoot<TYClass_MObjectFrame>();
    EXPECT_TRUE(SerieIn(*multi, 0)->ShowAllMFrameObjects());
    TYClass_DataSeqSerie* second = SerieIn(*multi, 2);
    EXPECT_FALSE(second->ShowAllMFrameObjects()) << "one object of the frame";
    EXPECT_EQ(second->GetMFrameObjIndex(), 2);
    auto single = TY_Quarvo::CreateRoot<TYClass_SObjectFrame>();
    EXPECT_FALSE(SerieIn(*single, 0)->ShowAllMFrameObjects()) << "a single-object frame";
}

}  // namespace
