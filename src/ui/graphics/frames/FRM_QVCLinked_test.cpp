// The drawing-layers quick setting over an A4 document with five layers,
// three of them quick settings (one hidden): which layers become nodes,
// the panel's height, and what a check switches.
#include "ui/graphics/frames/FRM_QVCLinked.h"

#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/document/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

using namespace GraphicEditorTest;

namespace {

class QVCLayersTest : public GraphicEditorFixture {
protected:
    QVCLayersTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        Doc = NewDocument(true);
        Layers = Doc->GraphicLayers()->Layers();
        // Layer 1 stays a plain layer; Walls and Doors are quick settings
        // (Doors hidden), Roof a plain one, Labels a quick setting.
        for (const auto& [name, quick, visible] : {std::tuple{"Walls", true, true}, {"Roof", false, true},
                                                   {"Doors", true, false}, {"Labels", true, true}}) {
            TYClass_Layer* l = Layers->AddNewLayer(QString::fromLatin1(name));
            l->SetOption(TYClass_Layer::lo_QuickSetting, quick);
            l->SetVisible(visible);
        }
        Layers->CreateVisTab();
        QVC = TY_Quarvo::CreateRuntime(TYClass_QVC_Layers::QClass, Doc.get());
    }
    std::unique_ptr<TYFRM_QVC_Layers> Frame()
    {
        auto frame = std::make_unique<TYFRM_QVC_Layers>();
        frame->SetPropertyClassObject(QVC.get(), &Host);
        frame->SetupEdits();
        return frame;
    }
    QTreeWidgetItem* Node(TYFRM_QVC_Layers& F, const QString& Name)
    {
        const QList<QTreeWidgetItem*> found = F.TreeLayers->findItems(Name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_Layers* Layers = nullptr;
    QuarvoPtr<TY_Quarvo> QVC;
    RecordingFrameHost Host;
};

TEST_F(QVCLayersTest, PanelGrowsWithTheQuickSettingLayersUpToSeven)
{
    const std::pair<int, int> heights[] = {{0, 35}, {1, 57}, {3, 101}, {6, 167}, {7, 169}, {20, 169}};
    for (const auto& [count, height] : heights)
        EXPECT_EQ(QVCLayersPanelHeight(count), height) << count << " layers";
    auto frame = Frame();
    EXPECT_EQ(frame->Panel->height(), 101);
    EXPECT_EQ(frame->height(), 101);
}

TEST_F(QVCLayersTest, OnlyQuickSettingLayersBecomeNodesCheckedWhenVisible)
{
    auto frame = Frame();
    ASSERT_EQ(frame->TreeLayers->topLevelItemCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << frame->TreeLayers->topLevelItem(i)->text(0);
    // In the layers' order (the graphic keeps them sorted by name).
    EXPECT_EQ(names, (QStringList{"Doors", "Labels", "Walls"}));
    EXPECT_EQ(Node(*frame, "Walls")->checkState(0), Qt::Checked);
    EXPECT_EQ(Node(*frame, "Doors")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(frame->NodeLayer(Node(*frame, "Doors")), Layers->FindLayer("Doors"));
    // Building the nodes switched nothing and posted nothing.
    EXPECT_FALSE(Layers->FindLayer("Doors")->Visible());
    EXPECT_TRUE(Codes().empty());
}

TEST_F(QVCLayersTest, CheckingANodeSwitchesItsLayerAndTheVisibilityTable)
{
    auto frame = Frame();
    TYClass_Layer* doors = Layers->FindLayer("Doors");
    ASSERT_FALSE(Layers->VisTab(doors->Number()));
    Node(*frame, "Doors")->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(doors->Visible());
    EXPECT_TRUE(Layers->VisTab(doors->Number()));
    EXPECT_EQ(Codes(), std::vector<quint16>{271});

    TYClass_Layer* walls = Layers->FindLayer("Walls");
    Node(*frame, "Walls")->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(walls->Visible());
    EXPECT_FALSE(Layers->VisTab(walls->Number()));
    // A change of the node that leaves its check (its text) switches nothing.
    Node(*frame, "Labels")->setText(0, QStringLiteral("Labels!"));
    EXPECT_TRUE(Layers->FindLayer("Labels")->Visible());
    EXPECT_EQ(Codes(), std::vector<quint16>{271});
}

TEST_F(QVCLayersTest, HelpViewShowsTwoCheckedSampleLayers)
{
    TYFRM_QVC_Layers frame;
    frame.SetHelpCtrlClassMode(1);
    ASSERT_EQ(frame.TreeLayers->topLevelItemCount(), 2);
    EXPECT_EQ(frame.TreeLayers->topLevelItem(0)->text(0), QStringLiteral("Layout"));
    EXPECT_EQ(frame.TreeLayers->topLevelItem(1)->text(0), QStringLiteral("Borehole log"));
    EXPECT_EQ(frame.TreeLayers->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(frame.NodeLayer(frame.TreeLayers->topLevelItem(0)), nullptr);
}

}  // namespace
