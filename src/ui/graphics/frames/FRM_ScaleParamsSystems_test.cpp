// The scale frames over a location read from a database (SQLite in the
// plain run, each server in the suites quarvo_graphicframes_postgresql,
// ...): the "read from" and inclination lists of an element's scale in a
// single-object frame offer the general data fields of the location's
// object type as the database's definitions give them.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "graphics/basic/TYClass_ScaleParams.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/frames/FRM_ScaleParams.h"

#include <QComboBox>

namespace {

class GraphicFramesSystemsScale : public DatabaseTest::OnSystemUnderTest<FramesBase> {
protected:
    static QStringList Items(const QComboBox* Box)
    {
        QStringList l;
        for (int i = 0; i < Box->count(); ++i)
            l << Box->itemText(i);
        return l;
    }
    RecordingFrameHost Host;
};

TEST_F(GraphicFramesSystemsScale, AnElementsScaleInAFrameOffersTheLocationsGeneralDataFields)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto* log = frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    QuarvoPtr<TYClass_ScaleParams> scale = TY_Quarvo::CreateRuntime<TYClass_ScaleParams>(log);
    scale->SetScaleField(QStringLiteral("ZCOORDB"));
    {
        // Before a location is bound the lists are empty.
        TYFRM_ScaleParams unbound;
        unbound.SetPropertyClassObject(scale.get(), &Host);
        unbound.SetupEdits();
        EXPECT_EQ(unbound.CBHeadFields->count(), 0);
    }
    auto result = Result({2}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));

    const QStringList expected = {QStringLiteral("LOCID"),   QStringLiteral("LONGNAME"),
                                  QStringLiteral("RECID"),   QStringLiteral("ZCOORDB"),
                                  QStringLiteral("$LOCID$"), QStringLiteral("$LONGNAME$"),
                                  QStringLiteral("$RECID$"), QStringLiteral("$ZCOORDB$")};
    TYFRM_ScaleParams scaleFrame;
    scaleFrame.SetPropertyClassObject(scale.get(), &Host);
    scaleFrame.SetupEdits();
    ASSERT_NE(scaleFrame.CurrentObject, nullptr);
    EXPECT_EQ(Items(scaleFrame.CBHeadFields), expected) << "the general data, not the layers";
    EXPECT_EQ(scaleFrame.CBHeadFields->currentText(), QStringLiteral("ZCOORDB"));
    TYFRM_ScaleParamsAngle angleFrame;
    angleFrame.SetPropertyClassObject(scale->AngleOptions(), &Host);
    angleFrame.SetupEdits();
    EXPECT_EQ(Items(angleFrame.CBAngle), expected);
    EXPECT_EQ(scale->ScaleField(), QStringLiteral("ZCOORDB"));
    EXPECT_TRUE(scale->AngleField().isEmpty());
}

}  // namespace
