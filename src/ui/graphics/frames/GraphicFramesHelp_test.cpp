// Every frame of this library, the part frames included, in the help
// display and unbound: the samples fill without an object, and neither an
// unbound frame nor its sample writes anything or posts a change.
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_SimpleSign.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

using namespace GraphicEditorTest;

namespace {

class GraphicFramesHelp : public GraphicEditorFixture {};

TEST_F(GraphicFramesHelp, EveryFrameShowsItsSamplesAndAnUnboundFramePostsNothing)
{
    std::vector<const TQuarvoFrameClass*> frames(GraphicFrameClasses().begin(), GraphicFrameClasses().end());
    for (const TQuarvoFrameClass* part :
         {&TYFRM_FontExtended::QFrameClass, &TYFRM_FontOpaque::QFrameClass,
          &TYFRM_FontAngleHorAlign::QFrameClass, &TYFRM_FontSpecialAlign::QFrameClass,
          &TYFRM_FontVertAlign::QFrameClass, &TYFRM_BasicLineWide::QFrameClass,
          &TYFRM_SimpleRaster::QFrameClass, &TYFRM_SimpleSignColors::QFrameClass})
        frames.push_back(part);
    RecordingFrameHost host;
    ClearQuarvoThemeIconMisses();
    for (const TQuarvoFrameClass* f : frames) {
        SCOPED_TRACE(f->Name);
        for (quint8 mode : {0, 1}) {
            std::unique_ptr<TY3PropertyFrame> frame = f->Create(nullptr);
            ASSERT_TRUE(frame);
            frame->SetPropertyClassObject(nullptr, &host);
            frame->SetupEdits();
            frame->SetHelpCtrlClassMode(mode);
            EXPECT_GT(frame->FindFramePanel()->height(), 0);
        }
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(host.Target.Flush().empty());
    }
    // A button without a line in the icon table shows the neutral icon, which
    // tells the user nothing about what it does.
    QStringList glyphs;
    for (const auto& [space, index] : QuarvoThemeIconMisses())
        if (space == qis_Glyphs) glyphs << QString::number(index);
    glyphs.sort();
    EXPECT_TRUE(glyphs.isEmpty()) << "glyphs without an icon: "
                                  << glyphs.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
