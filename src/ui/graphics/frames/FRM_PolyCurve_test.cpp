// The chart polylines' curve frame and the point frame in axis values.
#include "ui/graphics/frames/FRM_PolyCurve.h"

#include "graphics/basic/TYClass_PolyPoints.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace GraphicEditorTest;

namespace {

class PolyFrames : public GrfFramesTest::FrameHostFixture {
protected:
    // Replaces the edit's text through key events, so the frame's own signal path is tested rather
    // than a direct setter. Each character is a separate key click, which means one call can post
    // more than one change code.
    static void Type(TQuarvoSpinEdit* Edit, const char* Text)
    {
        QLineEdit* line = Edit->findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, Text);
    }
};

TEST_F(PolyFrames, ALinearCurveDisablesTheQuality)
{
    QuarvoPtr<TYClass_PolyCurve> curve = TY_Quarvo::CreateRoot<TYClass_PolyCurve>();
    curve->SetPolyCurveType(typdt_spline);
    curve->SetSplineQuality(10);
    TYFRM_PolyCurve frame;
    frame.SetPropertyClassObject(curve.get(), &Host);
    frame.SetupEdits();
    frame.show();
    EXPECT_EQ(frame.ddl_CurveType->currentIndex(), 1);
    EXPECT_TRUE(frame.EDQ->isEnabled());
    // The list ends on the spline so that EDQ is enabled again when the typing below starts.
    // Beginning with linear covers the switch from enabled to disabled.
    const std::pair<int, TQuarvoPolyCurveType> items[] = {
        {0, typdt_linear}, {2, typdt_bezier}, {1, typdt_spline}};
    for (const auto& [index, type] : items) {
        frame.ddl_CurveType->setCurrentIndex(index);
        // Called by hand because setCurrentIndex does not emit the activated signal the frame
        // listens to.
        frame.ddl_CurveTypeChange();
        EXPECT_EQ(curve->PolyCurveType(), type);
        EXPECT_EQ(frame.EDQ->isEnabled(), type != typdt_linear) << index;
    }
    Type(frame.EDQ, "25");
    EXPECT_EQ(curve->SplineQuality(), 25);
    const std::vector<quint16> codes = Codes();
    EXPECT_FALSE(codes.empty());
    // Choosing a type and typing a quality must both post 202, however many codes were collected.
    for (quint16 c : codes)
        EXPECT_EQ(c, 202);
}

TEST_F(PolyFrames, AxisValuesAreStoredAsTyped)
{
    QuarvoPtr<TYClass_PolyPoints> points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    TYClass_PolyPoint* point = points->AddPoint(0, 0, 0.5, 0.25, false);
    TYFRM_PolyPointAbs frame;
    frame.SetPropertyClassObject(point, &Host);
    frame.SetupEdits();
    frame.show();
    EXPECT_EQ(frame.REXR->Value(), 0.5);
    EXPECT_TRUE(Codes().empty()) << "filling posts nothing";
    Type(frame.REXR, "1250.5");
    Type(frame.REYR, "-7");
    // The point starts at 0.5 and 0.25. Both typed values, 1250.5 and -7, lie outside 0 to 1, so a
    // clamp to fractions would show up here.
    EXPECT_EQ(point->RX(), 1250.5) << "not clamped to fractions";
    EXPECT_EQ(point->RY(), -7);
    const std::vector<quint16> codes = Codes();
    ASSERT_FALSE(codes.empty());
    for (quint16 c : codes)
        EXPECT_EQ(c, 201);
}

}  // namespace
