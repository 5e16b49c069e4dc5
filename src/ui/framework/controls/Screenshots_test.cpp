// Pictures of the windows for a person to look at, written by the screenshot
// run under Xvfb (CTest quarvo_controls_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run.
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "ui/framework/controls/TQuarvoErrorDlg.h"
#include "ui/framework/controls/TQuarvoMessageDlg.h"
#include "ui/framework/controls/TYAction.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QHeaderView>

#include <tuple>

namespace {

// Skipping in SetUp keeps the test body from running at all, so the ordinary run builds none of
// these windows and writes no files.
class Screenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

TEST_F(Screenshots, ProgressWindow)
{
    // The action reads its time from this variable, so the test can let time pass without waiting.
    qint64 now = 0;
    TYAction action([&now] { return now; });
    action.Start(QStringLiteral("Import of the measurement data"), 100,
                 ydaOpt_AllowCancel | ydaOpt_ForceShow);
    action.SetPosition(30);
    // This start comes while the first is still running, so the window has an outer action at 30
    // of 100 and an inner one of 20 steps to show.
    action.Start(QStringLiteral("Reading borehole B 12"), 20, 0);
    action.SetActionTxt(QStringLiteral("Layer descriptions of borehole B 12"));
    // The clock has to move before the tick is processed, because the tick can only work with the
    // time it reads then.
    now += 60'000;
    action.ProcessTimeTick();
    WidgetTest::SaveScreenshot(&action, QStringLiteral("progress-window"));
    // Two starts are open at this point. They are ended after the picture is taken, so that it
    // shows the running state.
    action.StopAll();
}

TEST_F(Screenshots, MessageDialog)
{
    // MsgDlgButton turns a button into a flag, so several buttons can be joined with "|" into one
    // set.
    TQuarvoMessageDlg dlg(QStringLiteral("The layer description of borehole B 12 was changed. Do you want to "
                                         "save the changes before the window closes?"),
                          QStringLiteral("Layer descriptions"), mtConfirmation,
                          MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), 2, 0);
    // The dialog is pictured without an event loop of its own, and nobody is there to answer a
    // modal one.
    dlg.setModal(false);
    dlg.Place(640, 400, ewpt_Center);
    WidgetTest::SaveScreenshot(&dlg, QStringLiteral("message-dialog"));
}

TEST_F(Screenshots, ErrorDialog)
{
    TQuarvoErrorDlg dlg;
    dlg.setModal(false);
    // The exception is wrapped without being thrown. Its list runs from the technical cause to the
    // general message, which gives the dialog several lines to show.
    dlg.Prepare(std::make_exception_ptr(
        EQuarvoError::CreateList({QStringLiteral("SQLite: no such table: LOC_GEODATA"),
                                  QStringLiteral("The general data of location B 12 could not be read."),
                                  QStringLiteral("The object B 12 of project BAU could not be loaded.")})));
    WidgetTest::SaveScreenshot(&dlg, QStringLiteral("error-dialog"));
}

// A tree list built from a small object tree: name and descriptor split
// into columns, node data with unit and CAS number, a check group whose
// only member is in a disabled state, a number column sorted by value.
TEST_F(Screenshots, TreeListOfAnObjectTree)
{
    // The tree owns its nodes, and the raw pointers below are valid as long as it lives. It is
    // declared before the list and so outlives it.
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_QuarvoTreeNodes* nodes = tree->GetItems();
    // A null parent makes a top-level node. The node is returned so that the caller can add
    // children, a state or data to it.
    const auto add = [nodes](TYClass_QuarvoTreeNode* Parent, const char* Text, qint32 Image) {
        TYClass_QuarvoTreeNode* node = nodes->AddChild(Parent, QString::fromUtf8(Text));
        node->SetImageIndex(Image);
        return node;
    };
    TYClass_QuarvoTreeNode* wells = add(nullptr, "Groundwater wells [GWM]", 14);
    // The brackets hold a descriptor and, after the bar, a number for the third column, as in
    // "filter 1" and 12.5.
    add(wells, "Well B 12 [filter 1|12.5]", 20);
    add(wells, "Well B 13 [filter 2|8]", 20);
    add(wells, "Well B 14 [sealed|30]", 20)->StateIndex = 3;
    TYClass_QuarvoTreeNode* params = add(nullptr, "Parameters [PAR]", 33);
    for (const auto& [name, desc, unit, cas] :
         {std::tuple{"Benzene", "BENZ", "mg/l", "71-43-2"}, std::tuple{"Toluene", "TOL", "mg/l", "108-88-3"},
          std::tuple{"Nitrate", "NO3", "mg/l", "14797-55-8"}}) {
        auto data = TY_Quarvo::CreateRoot<TYClass_TreeNodeData>();
        data->SetName(QString::fromLatin1(name));
        data->SetDescriptor(QString::fromLatin1(desc));
        data->SetMesUnit(QString::fromLatin1(unit));
        data->SetSymbolCAS(QString::fromLatin1(cas));
        // The node text stays empty because name and descriptor come from the data. The node takes
        // the data over, so it must be filled before this line.
        add(params, "", 40)->SetExtData(std::move(data));
    }
    TYClass_QuarvoTreeNode* archive = add(nullptr, "Archive [ARC]", 14);
    add(archive, "Well A 1 [closed|4]", 20)->StateIndex = 4;

    TQuarvoCxTreeList list;
    list.AddColumn(QStringLiteral("Name"), 200);
    list.AddColumn(QStringLiteral("Descriptor"), 110);
    // The column is typed as a number so that 8 sorts before 12.5. As text, "12.5" would come
    // first.
    list.AddColumn(QStringLiteral("Depth / unit"), 90, QMetaType::Double);
    list.AddColumn(QStringLiteral("CAS number"), 100);
    list.BuildFromQuarvoTree(tree.get(),
                             TreeBuildOption(ytbo_NameDescriptor) | TreeBuildOption(ytbo_CASNumber) |
                                 TreeBuildOption(ytbo_DescFirstDelimiter) | TreeBuildOption(ytbo_CheckGroup));
    // Without this the groups could stay closed and the picture would lack their children.
    list.expandAll();
    // The rows are reached by position, so a change to the nodes above can tick or select another
    // row. A position that does not exist gives a null item.
    list.topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    list.topLevelItem(1)->child(1)->setSelected(true);
    // The columns add up to 500, so a width of 540 shows them without scrolling sideways.
    list.resize(540, 300);
    WidgetTest::SaveScreenshot(&list, QStringLiteral("tree-list"));
}

}  // namespace
