// The object data editor on a real object node of an SQLite project: the
// node kinds it takes, its general-data mask with the caption, the edit
// cycle (edit, type, save, end with and without the question, cancel), the
// external codes, the pages of the location's tables and one save of all
// of them as one unit.
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "core/TY_Resources.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TQuarvoMethodHandler.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QToolBar>

using namespace ObjectEditorTest;

namespace {

class ObjectEditorWindow : public ObjectEditor {};

TEST_F(ObjectEditorWindow, MethodFortyFourIsTheEditorOnceRegistered)
{
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_BASEditor));
    UnregisterQuarvoObjectEditor();
    EXPECT_FALSE(HasQuarvoMethodForm(CWT_BASEditor));
    RegisterQuarvoObjectEditor();
    EXPECT_TRUE(QuarvoMethodAvailable(CWT_BASEditor));
}

TEST_F(ObjectEditorWindow, OpensTheLocationOnItsGeneralDataMask)
{
    TBAS_EDITOR& e = *Open();
    EXPECT_EQ(e.ValidYOMClass(), validgc_SingleObject);
    EXPECT_EQ(e.CurrentEditorType(), ::GenData_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(Text(e, "LONGNAME", *this), QStringLiteral("Demo 1"));
    EXPECT_EQ(e.CaptionText(), QStringLiteral("  Demo 1     (Site AB0001 - AB0001)    Demo location"));
    EXPECT_TRUE(e.MessageText().isEmpty());
    EXPECT_TRUE(e.Action(102)->isEnabled());
    EXPECT_FALSE(e.Action(103)->isEnabled());
    // Pages of the type's tables are offered; the 1:n page for the groundwater table.
    EXPECT_TRUE(e.Action(155)->isVisible());
    EXPECT_TRUE(e.Action(156)->isVisible());
    EXPECT_FALSE(e.Action(157)->isVisible());
}

TEST_F(ObjectEditorWindow, OtherNodesShowTheMessageAndNoPage)
{
    Editor = OpenOn(Project);
    TBAS_EDITOR& e = *Editor;
    EXPECT_EQ(e.ValidYOMClass(), validgc_NoValidClass);
    EXPECT_EQ(e.MessageText(),
              QStringLiteral("The current Quarvo object is not a object or measurement point."));
    EXPECT_EQ(e.ValidEditorType(), NoEditor);
    for (TBasToolbar t : {btb_Well, btb_Layer, btb_Pumping})
        EXPECT_FALSE(e.Toolbar(t)->isVisible()) << int(t);
    EXPECT_FALSE(e.Action(102)->isEnabled());
    // An object query opens on its overview, which is no page of this editor yet.
    Editor = OpenOn(AllObjects(*Project));
    EXPECT_EQ(Editor->ValidYOMClass(), validgc_NoValidClass);
    EXPECT_FALSE(Editor->MessageText().isEmpty());
}

TEST_F(ObjectEditorWindow, EditTypeSaveKeepsEditingAndTellsTheProgramOnce)
{
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    Type(e, "LONGNAME", QStringLiteral("Demo 1a"));
    Click(e, 103);
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1a"));
    EXPECT_EQ(Node->GetUserClassName(), QStringLiteral("Demo 1a"));
    EXPECT_EQ(Code4(codes), 1);
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_TRUE(e.Action(102)->isChecked());
    EXPECT_EQ(Text(e, "LONGNAME", *this), QStringLiteral("Demo 1a"));
    // A second save of the same editor is no conflict with the first.
    Type(e, "NOTE", QStringLiteral("second"));
    Click(e, 103);
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("second"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ObjectEditorWindow, EndingTheEditAsksAndNoReloads)
{
    ConfigureDatabase(false);
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Changed"));
    Script.Answers = {mrNo};
    Click(e, 102);
    EXPECT_TRUE(Asked("The object data von"));
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_EQ(Text(e, "LONGNAME", *this), QStringLiteral("Demo 1"));
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1"));
    // Yes saves and ends.
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Kept"));
    Script.Answers = {mrYes};
    Click(e, 102);
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Kept"));
}

TEST_F(ObjectEditorWindow, AutomaticSavingEndsWithoutAQuestion)
{
    ConfigureDatabase(true);
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Auto"));
    Click(e, 102);
    EXPECT_FALSE(Asked("The object data von"));
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Auto"));
}

TEST_F(ObjectEditorWindow, SaveOutsideEditModeWritesNothing)
{
    TBAS_EDITOR& e = *Open();
    StartSQLLog();
    const QString log = TYDOLogger::Instance()->FileName();
    const qint64 before = QFileInfo(log).size();
    e.Action_EditSave();
    e.RunCommand(103);
    EXPECT_EQ(QFileInfo(log).size(), before);
    StopSQLLog();
    QFile::remove(log);
    EXPECT_TRUE(Script.Shown.isEmpty());
}

TEST_F(ObjectEditorWindow, CancelReloadsTheStoredData)
{
    ConfigureDatabase(false);
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    // Nothing changed: no question.
    Click(e, 104);
    EXPECT_TRUE(Script.Shown.isEmpty());
    EXPECT_FALSE(e.InEditModeFlag());
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Dropped"));
    // Committed with Enter: a pending edit of the focused field would be taken back first.
    QTest::keyClick(Control(e, "LONGNAME"), Qt::Key_Return);
    Script.Answers = {mrNo};
    Click(e, 104);
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_EQ(Text(e, "LONGNAME", *this), QStringLiteral("Dropped"));
    Script.Answers = {mrYes};
    Click(e, 104);
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_EQ(Text(e, "LONGNAME", *this), QStringLiteral("Demo 1"));
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1"));
}

TEST_F(ObjectEditorWindow, ExternalCodes)
{
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Sample_Editor);
    ASSERT_EQ(e.CurrentEditorType(), Sample_Editor);
    // Codes 8 and 41: the general data in edit mode, the focus in the first field.
    IQuarvoBaseEditorTarget& target = e;
    target.GenData_Editor();
    target.StartEdit();
    target.SetFocusToEditElement();
    EXPECT_EQ(e.CurrentEditorType(), ::GenData_Editor);
    EXPECT_TRUE(e.Action(151)->isChecked());
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_EQ(QApplication::focusWidget(), Control(e, "LONGNAME"));
    // Code 59 with the COM page numbers: 6 the 1:n tables, 7 nothing.
    target.Editor_SetExternalCOMEditor(6);
    EXPECT_EQ(e.CurrentEditorType(), One2N_Editor);
    EXPECT_NE(e.ObjectGrid(), nullptr);
    target.Editor_SetExternalCOMEditor(7);
    EXPECT_EQ(e.CurrentEditorType(), One2N_Editor);
    e.Editor_SetExternal(GWSingle_Editor);
    EXPECT_EQ(e.CurrentEditorType(), GWSingle_Editor);
    EXPECT_TRUE(e.Action(127)->isChecked());
    // Code 67 saves.
    target.GenData_Editor();
    Type(e, "LONGNAME", QStringLiteral("By code"));
    target.Action_EditSave();
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("By code"));
}

TEST_F(ObjectEditorWindow, TagsWithoutACommandDoNothing)
{
    TBAS_EDITOR& e = *Open();
    for (qint32 tag : {105, 186, 0})
        e.RunCommand(tag);
    EXPECT_EQ(e.CurrentEditorType(), ::GenData_Editor);
    EXPECT_FALSE(e.InEditModeFlag());
    // The status pass leaves the coordinate calculator and the well filter alone.
    e.SetControlStatus();
    EXPECT_FALSE(e.Action(193)->isEnabled());
}

TEST_F(ObjectEditorWindow, OrtkernLayersAreARecordGrid)
{
    TYClass_InputMaskRegistration::LastUsedLayerTable = QStringLiteral("ortkern");
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    EXPECT_EQ(e.CurrentEditorType(), Layer_Editor);
    EXPECT_NE(e.ObjectGrid(), nullptr);
    EXPECT_EQ(e.MaskEditor(), nullptr);
}

}  // namespace
