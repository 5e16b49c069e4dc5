/*
 * Tests the display-set frame against the display sets of two geometry editor objects, a marker
 * and a line. The fixture binds one frame to the marker's set through a recording host and finds
 * its widgets by object name. Edits made on the widgets are checked twice: in the bound set and in
 * the change codes the host recorded.
 */
#include "ui/maps/FRM_GeoEditor_DisplaySet.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so Frame goes before the Marker and Host it is bound to,
// and the registry goes last.
class DisplaySetFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
        texts.Set(1031, QStringLiteral("Color"));
        texts.Set(3045, QStringLiteral("Size"));
        texts.Set(5938, QStringLiteral("Visible"));
        Marker = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Marker>();
        Frame.SetPropertyClassObject(Marker->GeoEditor_DisplaySet(), &Host);
        Frame.SetupEdits();
        Box = Frame.findChild<QComboBox*>(QStringLiteral("ColorBox"));
        Spin = Frame.findChild<QSpinBox*>(QStringLiteral("Spin_Size"));
        Visible = Frame.findChild<QCheckBox*>(QStringLiteral("Cbx_Visible"));
        // A fatal failure in SetUp skips the test body, so no test runs with a null widget
        // pointer.
        ASSERT_TRUE(Box && Spin && Visible);
    }
    // Flushing takes the recorded events away, so a call returns the codes posted since the call
    // before it, in order; events of other kinds are dropped.
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingFrameHost Host;
    QuarvoPtr<TYClass_GeoEditor_Marker> Marker;
    TYFRM_GeoEditor_DisplaySet Frame;
    QComboBox* Box = nullptr;
    QSpinBox* Spin = nullptr;
    QCheckBox* Visible = nullptr;
};

// The set's values shown without a change report; every edit writes its
// property and reports 360.
TEST_F(DisplaySetFrame, ShowsTheSetAndReportsEachChange)
{
    TYClass_GeoEditor_DisplaySet* set = Marker->GeoEditor_DisplaySet();
    EXPECT_EQ(Frame.SelectedColor(), 255) << "the nodal points' red is a table colour";
    EXPECT_EQ(Box->currentText(), QStringLiteral("Red"));
    EXPECT_EQ(Spin->value(), 8);
    EXPECT_EQ(Spin->minimum(), 1);
    EXPECT_EQ(Spin->maximum(), 50);
    EXPECT_TRUE(Visible->isChecked());
    EXPECT_TRUE(Codes().empty()) << "filling reports nothing";

    Spin->setValue(12);
    EXPECT_EQ(set->Size(), 12);
    Visible->setChecked(false);
    EXPECT_FALSE(set->Visible());
    Box->setCurrentIndex(Box->findText(QStringLiteral("Navy")));
    // Blue stands in the high byte: 0x800000 is red 0, green 0, blue 128.
    EXPECT_EQ(set->Color(), 0x800000);
    EXPECT_EQ(Codes(), (std::vector<quint16>{360, 360, 360}));
}

// A colour the table lacks (the line's $EE0000) stands as the custom colour;
// the help preview shows item 2, size 2 and shown without writing.
TEST_F(DisplaySetFrame, ACustomColourAndTheHelpPreview)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Line>();
    TYFRM_GeoEditor_DisplaySet frame;
    frame.SetPropertyClassObject(line->GeoEditor_DisplaySet(), &Host);
    frame.SetupEdits();
    auto* box = frame.findChild<QComboBox*>(QStringLiteral("ColorBox"));
    EXPECT_EQ(box->currentIndex(), 0);
    // 0xEE0000 is 238 * 65536 = 15597568, kept exactly although the box stands on item 0.
    EXPECT_EQ(frame.SelectedColor(), 15597568);

    Frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(Box->currentIndex(), 2);
    EXPECT_EQ(Spin->value(), 2);
    EXPECT_TRUE(Visible->isChecked());
    EXPECT_EQ(Marker->GeoEditor_DisplaySet()->Size(), 8) << "the preview writes nothing";
    // Both frames report to the same Host, so this also shows that filling the line's frame posted
    // nothing.
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
