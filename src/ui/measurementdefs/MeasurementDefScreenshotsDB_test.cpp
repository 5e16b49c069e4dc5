// The road of a database administrator: from the demo database's node the
// data-type manager opens the database's data types; "Add" creates W01 with
// three of its five parameters through the wizard, the parameters frame
// drops one of them again after its confirmation, and the measurement editor
// then shows W01's page with the two parameters left. In the screenshot run
// (Xvfb) the manager with the parameters frame and the wizard's second page
// are written as pictures.
#include "ui/measurements/MeasurementEditorTestSupport.h"
#include "ui/measurements/commands/TFunc_DBDataTypeManager.h"

#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/measurementdefs/DLG_AddDataTypeToDB.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypesDB.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroupsDB.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"

#include <QPushButton>
#include <QTest>

using namespace MesEditorTest;

namespace {

// Writes nothing when no screenshot folder is set, so the calls in the test body cost nothing in
// an ordinary run.
void ShotDB(QWidget* Window, const char* Name)
{
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(Window, QString::fromLatin1(Name));
}

// The one order for every list compared below: Columns and the last check walk this array, so
// their results come out in this order whatever the order in the table. Expected lists must be
// written in it too.
const char* const KW01Params[] = {"WPH", "WCOND", "WTURB", "WO2", "WNOTE"};

// Adds W01 to the description of the base fixture and gives the test two lookups: the columns
// really present in a database table, and the tree node of a given object.
class MeasurementDefScreenshotsDB : public MesEditorFixture {
protected:
    void SetUp() override
    {
        MesEditorFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before anything is built on it.
        if (HasFatalFailure()) return;
        RegisterQuarvoMeasurementDefFrames();
        // Emptied before RegisterPropertyFrames, not after it, so that nothing registered by that
        // call is lost again.
        QuarvoFrameClasses().Clear();
        RegisterPropertyFrames();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the frame classes first, the base fixture
        // last.
        QuarvoFrameClasses().Clear();
        MesEditorFixture::TearDown();
    }
    // The system data type W01 with five parameters, for the demo boreholes.
    void AdjustDescription(TYClass_MeasurementDescription& D) override
    {
        MesEditorFixture::AdjustDescription(D);
        auto* w = D.DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        w->SetDescriptor(QStringLiteral("W01"));
        w->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Well water"));
        auto* g = w->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->SetDescriptor(QStringLiteral("G1"));
        g->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Values"));
        // Every parameter is of type "N" with length 10 and 2 decimals; the long name of WPH
        // becomes "Long WPH".
        for (const char* name : KW01Params)
            g->ParamDefs()
                ->AddField(QString::fromLatin1(name), QStringLiteral("N"), 10, 2)
                ->SetField_Long(QStringLiteral("Long ") + QString::fromLatin1(name));
        // The parameters went straight into the group's field list, so the data type is told of
        // the change once all five are in.
        w->MESPARAM_Changed();
        // The result of FindInvType is used unchecked: the borehole type must already be in the
        // description the base class has filled.
        D.InvTypes()->FindInvType(QuarvoDemoBoreholeInvType)->DataTypes()->AddString(QStringLiteral("W01"));
    }
    // Reads the structure from the table in the database, not from the description, and so proves
    // what the wizard and the frame did to the table itself. Columns that are not in KW01Params
    // are left out of the result.
    QStringList Columns(const QString& Table)
    {
        TYClass_Database& db = *DemoNode->GetDatabase();
        auto s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        db.YDODatabase()->CreateTabStructureFromTable(db.YDODatabase()->YDO_GetSchemaPrefixTabName(Table),
                                                      s.get());
        QStringList names;
        for (const char* p : KW01Params)
            if (s->FieldDefs()->HasField(QString::fromLatin1(p))) names << QString::fromLatin1(p);
        return names;
    }
    // Compares addresses, so Object must be the very instance the tree was built from, not an
    // equal one from another description. The iterator also visits collapsed items; without a
    // match the result is nullptr.
    static QTreeWidgetItem* NodeOf(TQuarvoTreeView* Tree, TY_Quarvo* Object)
    {
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            if (QuarvoItemObject(*it) == Object) return *it;
        return nullptr;
    }
};

// Each step that opens a modal dialog blocks until that dialog closes. Therefore the handler for a
// dialog is always handed to WhenModal before the call that opens it, and the handlers nest as the
// dialogs do.
TEST_F(MeasurementDefScreenshotsDB, AddADataTypeDropAParameterAndEditIt)
{
    auto form = std::make_unique<TFunc_DBDataTypeManager>();
    form->YOMDB_Databases = Databases;
    form->SetYOMClass(DemoNode);
    form->Initialize();
    ASSERT_TRUE(form->PrepareNode());
    // An ASSERT inside a handler leaves only that lambda, not the test. These flags carry the
    // outcome to the test body, which also fails when a handler never ran.
    bool added = false;
    bool dropped = false;
    WidgetTest::WhenModal([&](QWidget* Dialog) {
        auto* panel = Dialog->findChild<TQuarvoClassEditPanel*>();
        ASSERT_NE(panel, nullptr);
        auto* list = Dialog->findChild<TYFRM_MeasurementDatatypesDB*>();
        ASSERT_NE(list, nullptr) << "the data-type list frame of the database";
        WidgetTest::WhenModal([&](QWidget* Wizard) {
            auto* add = qobject_cast<TDlgAddDataTypeToDB*>(Wizard);
            ASSERT_NE(add, nullptr);
            ASSERT_TRUE(add->ChooseDataType(QStringLiteral("W01")));
            // Pages count from 0: this click leads from the choice of the data type to page 1,
            // where the parameter nodes are ticked.
            add->ButtonNext->click();
            ASSERT_EQ(add->Page(), 1);
            // WTURB and WNOTE stay unticked, so the column check can tell a table made from the
            // choice from one made with all five parameters.
            for (const char* p : {"WPH", "WCOND", "WO2"})
                add->ParameterNode(QString::fromLatin1(p))->setCheckState(0, Qt::Checked);
            ShotDB(Wizard, "datatype-add-dialog");
            // On the second page the same button finishes the wizard; only then is Result expected
            // to name the new type.
            add->ButtonNext->click();
            added = add->Result() == QLatin1String("W01");
        });
        // Returns after the wizard has closed, so added can be checked on the next line.
        list->SB_Add->click();
        ASSERT_TRUE(added);
        EXPECT_EQ(Columns(QStringLiteral("MES_W01TAB01")), (QStringList{"WPH", "WCOND", "WO2"}));

        // The parameters of W01 in the dialog's tree.
        TYClass_MeasurementDataType* w01 = MeasurementDescriptionOf(*DemoNode->GetDatabase())
                                               ->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"));
        // Taken from the description of the database node after the wizard is done; NodeOf needs
        // exactly this object to find its node.
        ASSERT_NE(w01, nullptr);
        TQuarvoTreeView* tree = panel->PropertyTV();
        QTreeWidgetItem* typeNode = NodeOf(tree, w01);
        ASSERT_NE(typeNode, nullptr) << "W01 in the dialog's tree";
        // The type's node is selected and expanded before the node of its groups is looked up.
        // Events are processed after each step so that pending updates of tree and panel have run
        // by then.
        tree->setCurrentItem(typeNode);
        QApplication::processEvents();
        typeNode->setExpanded(true);
        QApplication::processEvents();
        QTreeWidgetItem* groupsNode = NodeOf(tree, w01->MeasurementParameterGroups());
        ASSERT_NE(groupsNode, nullptr);
        tree->setCurrentItem(groupsNode);
        QApplication::processEvents();
        // Looked up only after the groups node is current, since the dialog shows the frame that
        // belongs to the selected node.
        auto* frame = Dialog->findChild<TYFRM_MeasurementParameterGroupsDB*>();
        ASSERT_NE(frame, nullptr) << "the database parameters frame";
        // Unchecking WCOND; the removal's list is confirmed, then its question.
        Dialogs.Answers = {mrYes};
        // Both the recorded answer and this handler must be in place before the box is unticked,
        // as the removal asks its questions while the calls below are still running.
        WidgetTest::WhenModal([](QWidget* Confirm) {
            auto* dialog = qobject_cast<TDlgFieldDefs*>(Confirm);
            ASSERT_NE(dialog, nullptr);
            dialog->ButtonProceed->click();
        });
        frame->ParameterNode(QStringLiteral("WCOND"))->setCheckState(0, Qt::Unchecked);
        // Must come before the columns are read: the comparison below expects WCOND to be gone
        // from the table already, while the dialog is still open.
        frame->flush();
        dropped = Columns(QStringLiteral("MES_W01TAB01")) == QStringList({"WPH", "WO2"});
        ShotDB(Dialog, "datatype-db-frames");
        // Closes the manager, which lets ExecuteModalOK below return.
        Dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    bool focus = false;
    // The whole handler above runs inside this call; the flags are meaningful only after it.
    form->ExecuteModalOK(focus);
    ASSERT_TRUE(added);
    ASSERT_TRUE(dropped);

    // The measurement editor: W01's page with the two parameters left.
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    const int page = e->PageOfDataType(QStringLiteral("W01"));
    // A negative index means that the editor has no page for W01.
    ASSERT_GE(page, 0);
    e->EditorPages()->setCurrentIndex(page);
    Turn();
    TQuarvoCxTableView* view = View(*e);
    ASSERT_NE(view, nullptr);
    QStringList shown;
    // A negative field index means that the view's table lacks the parameter. WTURB and WNOTE were
    // never chosen and WCOND was dropped, which leaves WPH and WO2.
    for (const char* p : KW01Params)
        if (view->QuarvoTable()->FindFieldIndex(QString::fromLatin1(p)) >= 0) shown << QString::fromLatin1(p);
    EXPECT_EQ(shown, (QStringList{"WPH", "WO2"}));
}

}  // namespace
