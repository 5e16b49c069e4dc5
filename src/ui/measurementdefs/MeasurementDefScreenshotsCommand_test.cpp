// The data-type command of the system tree on the tests' data type "TW1"
// (the installation's system folder is a temporary copy): in its property
// dialog the parameter groups frame adds a group "G03" through the group
// dialog and a parameter through the parameter dialog; OK saves the
// description to the folder, and read back it holds both. In the screenshot
// run (Xvfb) the data type frame and the parameter frame are written as
// pictures.
#include "ui/measurements/MeasurementEditorTestSupport.h"
#include "ui/measurements/commands/TDataTypeCommands.h"

#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/measurementdefs/FRM_MeasurementFieldDef.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroups.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace MesEditorTest;

namespace {

// Does nothing unless a screenshot folder is set, so an ordinary run writes no pictures.
void Shot(QWidget* Window, const char* Name)
{
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(Window, QString::fromLatin1(Name));
}

class MeasurementDefScreenshotsCommand : public MesEditorFixture {
protected:
    void SetUp() override
    {
        MesEditorFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before its objects are used.
        if (HasFatalFailure()) return;
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        RegisterQuarvoMeasurementDefFrames();
        QuarvoFrameClasses().Clear();
        RegisterPropertyFrames();
        TypesNode = TY_Quarvo::CreateRoot<TYOMSY_DataTypes>();
    }
    void TearDown() override
    {
        // The frame classes and the system edit switch are reached through global accessors and
        // would carry over into later tests. The node is released before the base fixture takes
        // down its surroundings.
        QuarvoFrameClasses().Clear();
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
        TypesNode.reset();
        MesEditorFixture::TearDown();
    }
    QuarvoPtr<TYOMSY_DataTypes> TypesNode;
};

TEST_F(MeasurementDefScreenshotsCommand, DataTypeCommandAddsGroupAndParameter)
{
    auto* node = TypesNode->AddClassToCollection<TYOMSY_DataType>();
    // Links the tree node to the data type the command is to edit, the same "TW1" that is looked
    // up again after saving.
    node->DataTypeDesc = QStringLiteral("TW1");
    auto form = std::make_unique<TFunc_EditMeasurementDatatype>();
    form->YOMDB_Databases = Databases;
    form->SetYOMClass(node);
    form->Initialize();
    ASSERT_TRUE(form->PrepareNode());
    bool reached = false;
    // Set up before ExecuteModalOK, which blocks while the dialog is open. An ASSERT in here
    // leaves only the lambda, so reached stays false and the check after the dialog fails the
    // test.
    WidgetTest::WhenModal([&reached](QWidget* Dialog) {
        auto* panel = Dialog->findChild<TQuarvoClassEditPanel*>();
        ASSERT_NE(panel, nullptr);
        Shot(Dialog, "measurement-datatype-frame");
        TQuarvoTreeView* tree = panel->PropertyTV();
        QTreeWidgetItem* groupsNode = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (QuarvoCast<TYClass_MeasurementParameterGroups>(QuarvoItemObject(*it))) groupsNode = *it;
        ASSERT_NE(groupsNode, nullptr) << "the parameter groups in the dialog's tree";
        tree->setCurrentItem(groupsNode);
        // Lets pending events run before the frame belonging to the new selection is looked up.
        QApplication::processEvents();
        auto* frame = Dialog->findChild<TYFRM_MeasurementParameterGroupsSYS*>();
        ASSERT_NE(frame, nullptr) << "the parameter groups frame";
        // The selection decides what AddClick adds: with the first top-level item a group, with a
        // group's own node a parameter.
        frame->SelectNodes({frame->Tree()->topLevelItem(0)});
        // Like the outer handler, this one has to be in place before AddClick opens its dialog.
        WidgetTest::WhenModal([](QWidget* Group) {
            QTest::keyClicks(Group->findChild<QLineEdit*>(QStringLiteral("tbx_NameBtn")), "Metals");
            QTest::keyClicks(Group->findChild<QLineEdit*>(QStringLiteral("tbx_ShortName")), "G03");
            Group->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        frame->AddClick();
        auto* groups = QuarvoCast<TYClass_MeasurementParameterGroups>(QuarvoItemObject(groupsNode));
        TYClass_MeasurementParameterGroup* g03 = groups->GROUPS_FindGroup(QStringLiteral("G03"));
        ASSERT_NE(g03, nullptr);
        frame->SelectNodes({frame->NodeOf(g03)});
        WidgetTest::WhenModal([](QWidget* Param) {
            auto* fieldFrame = Param->findChild<TYFRM_MeasurementFieldDef*>();
            ASSERT_NE(fieldFrame, nullptr);
            // Replaces the unit selection with a fixed answer, so triggering the unit button below
            // opens no further dialog.
            fieldFrame->SelectUnit = [] { return QStringLiteral("mg/l"); };
            QTest::keyClicks(Param->findChild<QLineEdit*>(QStringLiteral("tbx_LongNameBtn")), "Copper");
            QTest::keyClicks(Param->findChild<QLineEdit*>(QStringLiteral("tbx_ShortName")), "CU");
            auto* type = Param->findChild<QComboBox*>(QStringLiteral("ddl_FieldType"));
            const int dbl = type->findText(QStringLiteral("Double"));
            type->setCurrentIndex(dbl);
            // setCurrentIndex does not emit activated, which Qt sends only for a choice by the
            // user, so the test emits it itself.
            emit type->activated(dbl);
            Param->findChild<QAction*>(QStringLiteral("tbx_UnitButton"))->trigger();
            Param->findChild<QSpinBox*>(QStringLiteral("Ed_Decimals"))->setValue(3);
            Shot(Param, "measurement-parameter-frame");
            Param->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        frame->AddClick();
        // Read before OK is clicked, while g03 still belongs to the open dialog's data.
        reached = g03->ParamCount() == 1;
        Dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    bool focus = false;
    form->ExecuteModalOK(focus);
    ASSERT_TRUE(reached);

    // A fresh description loaded from the folder shows that the changes were written, not merely
    // kept in memory.
    QuarvoPtr<TYClass_MeasurementDescription> saved = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    saved->DESCRIPTION_LoadFromFolder(Installation.Q(QStringLiteral("SYSLIB/")));
    TYClass_MeasurementDataType* dt = saved->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"));
    ASSERT_NE(dt, nullptr);
    ASSERT_NE(dt->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G03")), nullptr);
    TYClass_FieldDef* cu = dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("CU"));
    ASSERT_NE(cu, nullptr);
    EXPECT_EQ(cu->Field_Unit(), QStringLiteral("mg/l"));
    // Only the decimals set above are fixed here; the width in front of the point is left open.
    EXPECT_TRUE(cu->Field_Fmt().endsWith(QStringLiteral(".3"))) << cu->Field_Fmt().toStdString();
    // A lower bound, because the exact number depends on the highest one already in the
    // description.
    EXPECT_GE(cu->Param_ID(), 50001u);
    EXPECT_EQ(cu->Field_Grp(), QStringLiteral("G03"));
}

}  // namespace
