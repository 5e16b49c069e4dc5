// The object data editor on a real object node of an SQLite project: the
// node kinds it takes, its general-data mask with the caption, the edit
// cycle (edit, type, save, end with and without the question, cancel), the
// external codes, the pages of the location's tables and one save of all
// of them as one unit.
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_Resources.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/config/QuarvoRegistry.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/editors/QuarvoEditorSettings.h"
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/main/TQuarvoMethodHandler.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace ObjectEditorTest;

namespace {

// Adds nothing to the shared fixture; the name only groups the tests of the window itself.
class ObjectEditorWindow : public ObjectEditor {};

TEST_F(ObjectEditorWindow, MethodFortyFourIsTheEditorOnceRegistered)
{
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_BASEditor));
    // Taking the registration away shows that it is what makes the method known. It is put back
    // within the test, so that tests running later in the same process find the editor again.
    UnregisterQuarvoObjectEditor();
    EXPECT_FALSE(HasQuarvoMethodForm(CWT_BASEditor));
    RegisterQuarvoObjectEditor();
    EXPECT_TRUE(QuarvoMethodAvailable(CWT_BASEditor));
}

// The syntax options: the right mouse button on TB_CheckSyntax opens them
// with the switches' marks; each click inverts its switch and stores it.
TEST_F(ObjectEditorWindow, TheSyntaxOptionsInvertTheirSwitchAndStoreIt)
{
    // Both switches are global to the process: their values are kept to compare with and to set
    // back at the end, whatever the test started from.
    const bool underline = QuarvoSpellCheckSwitch();
    const bool word = QuarvoSpellCheckWordSwitch();
    TBAS_EDITOR& e = *Open();
    QWidget* button = nullptr;
    // widgetForAction() gives null for a bar that does not hold the action, so the search goes on
    // until the first bar that shows tag 125 as a button.
    for (QToolBar* bar : e.findChildren<QToolBar*>())
        if (!button) button = bar->widgetForAction(e.Action(125));
    ASSERT_NE(button, nullptr);
    // The signal is emitted directly, which opens the menu without a real mouse click.
    emit button->customContextMenuRequested(QPoint(1, 1));
    ASSERT_TRUE(e.SyntaxMenu()->isVisible());
    const QList<QAction*> items = e.SyntaxMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->isChecked(), underline);
    EXPECT_EQ(items[1]->isChecked(), word);
    e.SyntaxMenu()->close();
    // The default of -1 tells a value that was not written from a stored 0 or 1.
    const auto stored = [](const char* Ident) {
        return RegReadInteger(BasEditorRegistryKey, BasEditorRegistrySection, QString::fromLatin1(Ident), -1);
    };
    // Each switch is clicked twice. If underlining starts as on, the first click stores 0 and the
    // second 1, so the registry and the switch are back where they began and both directions were
    // seen.
    e.CmdErrorUnderlineClick();
    EXPECT_EQ(QuarvoSpellCheckSwitch(), !underline);
    EXPECT_EQ(stored("SpellChecker"), underline ? 0 : 1);
    e.CmdErrorUnderlineClick();
    EXPECT_EQ(QuarvoSpellCheckSwitch(), underline);
    EXPECT_EQ(stored("SpellChecker"), underline ? 1 : 0);
    e.CmdErrorCharClick();
    EXPECT_EQ(QuarvoSpellCheckWordSwitch(), !word);
    EXPECT_EQ(stored("SpellCheckerWord"), word ? 0 : 1);
    e.CmdErrorCharClick();
    EXPECT_EQ(stored("SpellCheckerWord"), word ? 1 : 0);
    // Repeats the starting values for the case that a check above failed halfway and left a switch
    // inverted.
    SetQuarvoSpellCheckSwitch(underline);
    SetQuarvoSpellCheckWordSwitch(word);
}

TEST_F(ObjectEditorWindow, OpensTheLocationOnItsGeneralDataMask)
{
    TBAS_EDITOR& e = *Open();
    EXPECT_EQ(e.ValidYOMClass(), validgc_SingleObject);
    // The :: names the page constant, as opposed to the method GenData_Editor() that the target
    // interface offers.
    EXPECT_EQ(e.CurrentEditorType(), ::GenData_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(Text(e, "LONGNAME", *this), QStringLiteral("Demo 1"));
    EXPECT_EQ(e.CaptionText(), QStringLiteral("  Demo 1     (Site AB0001 - AB0001)    Demo location"));
    EXPECT_TRUE(e.MessageText().isEmpty());
    // Tag 102 enters and ends the edit mode, 103 saves and 104 cancels, here and in the tests
    // below. While browsing there is something to start but nothing to save.
    EXPECT_TRUE(e.Action(102)->isEnabled());
    EXPECT_FALSE(e.Action(103)->isEnabled());
    // Pages of the type's tables are offered; the 1:n page for the groundwater table.
    EXPECT_TRUE(e.Action(155)->isVisible());
    EXPECT_TRUE(e.Action(156)->isVisible());
    EXPECT_FALSE(e.Action(157)->isVisible());
}

TEST_F(ObjectEditorWindow, OtherNodesShowTheMessageAndNoPage)
{
    // A project node is neither a location nor a query of locations, so the window opens but
    // refuses to show a page: the message takes its place, no editor counts as valid and the page
    // toolbars stay hidden.
    Editor = OpenOn(Project);
    TBAS_EDITOR& e = *Editor;
    EXPECT_EQ(e.ValidYOMClass(), validgc_NoValidClass);
    EXPECT_EQ(e.MessageText(),
              QStringLiteral("The current Quarvo object is not an object or measurement point."));
    EXPECT_EQ(e.ValidEditorType(), NoEditor);
    for (TBasToolbar t : {btb_Well, btb_Layer, btb_Pumping})
        EXPECT_FALSE(e.Toolbar(t)->isVisible()) << int(t);
    EXPECT_FALSE(e.Action(102)->isEnabled());
    // An object query opens on its overview, loaded after the link.
    Editor = OpenOn(AllObjects(*Project));
    // Assigning Editor has destroyed the first window, so the reference e must not be used from
    // here on; the checks go through Editor.
    EXPECT_EQ(Editor->ValidYOMClass(), validgc_ObjectQuery);
    EXPECT_TRUE(Editor->MessageText().isEmpty());
    EXPECT_EQ(Editor->CurrentEditorType(), GenDataGrid_Editor);
}

TEST_F(ObjectEditorWindow, EditTypeSaveKeepsEditingAndTellsTheProgramOnce)
{
    // Made before the window opens, so that it records each notice sent during the test. Code4()
    // counts the notices with code 4, the one a successful save sends.
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    Type(e, "LONGNAME", QStringLiteral("Demo 1a"));
    Click(e, 103);
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1a"));
    // Besides the database the save has to bring the tree up to date: the node carries the new
    // name without a refresh.
    EXPECT_EQ(Node->GetUserClassName(), QStringLiteral("Demo 1a"));
    EXPECT_EQ(Code4(codes), 1);
    // Saving does not end the edit. The button stays down, and the mask, shown anew from the saved
    // object, still has the text.
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_TRUE(e.Action(102)->isChecked());
    EXPECT_EQ(Text(e, "LONGNAME", *this), QStringLiteral("Demo 1a"));
    // A second save of the same editor is no conflict with the first.
    Type(e, "NOTE", QStringLiteral("second"));
    Click(e, 103);
    // The second save starts from the state the first one left. If the editor still compared with
    // the data loaded at the start, its own first save would look like a change by someone else.
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("second"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// A location needs a name, and one its project does not have yet: an empty
// or a taken name is refused with its message and nothing is stored.
TEST_F(ObjectEditorWindow, ALocationNeedsANameItsProjectDoesNotHaveYet)
{
    // A second location in the same project, so that "Demo 2" is a name already taken.
    NewLocation(QStringLiteral("Demo 2"));
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    struct Case {
        const char* Typed;
        const char* Message;
    };
    const Case refused[] = {{"", "An entry is required here."},
                            {"Demo 2", "The entry 'Demo 2' already exists."}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.Typed);
        // Both lists are emptied for each case, or the message of the first case would be counted
        // in the second.
        Script.Shown.clear();
        Errors.clear();
        Type(e, "LONGNAME", QString::fromLatin1(c.Typed));
        // An empty text has no keys to type, so the Delete key is pressed in addition to clear the
        // field.
        if (!*c.Typed) QTest::keyClick(Control(e, "LONGNAME"), Qt::Key_Delete);
        Click(e, 103);
        EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1"));
        // The message may come as a dialog or through the error list. The sum of both has to be 1:
        // the user is told once, by either way, and not by both.
        EXPECT_EQ(AskedCount(c.Message) + ErrorCount(c.Message), 1)
            << (Script.Shown + Errors).join(QLatin1Char('\n')).toStdString();
        // The refusal leaves the window editing, which is why the next case and the valid name
        // after the loop can be typed without pressing 102 again.
        EXPECT_TRUE(e.InEditModeFlag());
    }
    Type(e, "LONGNAME", QStringLiteral("Demo 3"));
    Click(e, 103);
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 3"));
}

TEST_F(ObjectEditorWindow, EndingTheEditAsksAndNoReloads)
{
    // The first argument switches the automatic saving. With it off, leaving the edit mode with
    // changed data has to ask.
    ConfigureDatabase(false);
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Changed"));
    // The answer is laid ready before the click, because the question is asked and answered while
    // the click is handled.
    Script.Answers = {mrNo};
    Click(e, 102);
    EXPECT_TRUE(Asked("The object data of"));
    EXPECT_FALSE(e.InEditModeFlag());
    // No means that the changes are dropped: the mask shows the loaded name again and the database
    // still has it.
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
    // The same steps as in the test before, with automatic saving on: no answer is prepared
    // because no question may come.
    ConfigureDatabase(true);
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Auto"));
    Click(e, 102);
    EXPECT_FALSE(Asked("The object data of"));
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Auto"));
    // The first save without a question says so, once.
    EXPECT_EQ(AskedCount("are saved automatically"), 1);
    // The second round saves silently. The count runs over the whole test, so a repeated notice
    // would make it 2.
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Again"));
    Click(e, 102);
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Again"));
    EXPECT_EQ(AskedCount("are saved automatically"), 1);
}

TEST_F(ObjectEditorWindow, SaveOutsideEditModeWritesNothing)
{
    TBAS_EDITOR& e = *Open();
    // The log is switched on only after the window has loaded its data, so its size changes just
    // when a statement is written after this point.
    StartSQLLog();
    const QString log = TYDOLogger::Instance()->FileName();
    const qint64 before = QFileInfo(log).size();
    // The save is tried directly and through its command tag. The button is disabled while
    // browsing, so a click would prove nothing about the check inside the save.
    e.Action_EditSave();
    e.RunCommand(103);
    EXPECT_EQ(QFileInfo(log).size(), before);
    // The log is closed before its file is removed, since an open file cannot be deleted on every
    // platform.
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
    // Entering and cancelling at once has nothing to lose, so nothing may have been shown up to
    // here.
    EXPECT_TRUE(Script.Shown.isEmpty());
    EXPECT_FALSE(e.InEditModeFlag());
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Dropped"));
    // Committed with Enter: a pending edit of the focused field would be taken back first.
    QTest::keyClick(Control(e, "LONGNAME"), Qt::Key_Return);
    // No to the question keeps both the edit mode and the typed name; the same cancel answered
    // with Yes then drops the name and shows the stored one.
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

// The 1:n page's button names the page's tables (here the groundwater
// table), not the general "Additional comments".
TEST_F(ObjectEditorWindow, TheOneToManyButtonIsNamedByItsTables)
{
    TBAS_EDITOR& e = *Open();
    // The expected text is taken from the definitions of the type. The check that it is not empty
    // matters: two empty texts would compare equal and prove nothing.
    const QString tables = e.QuarvoObject()->QuarvoObjectDefinitions()->GetHExtHint(QStringLiteral("DEMO"));
    ASSERT_FALSE(tables.isEmpty());
    EXPECT_EQ(e.Action(152)->toolTip(), tables);
}

// The grid of the page paints nothing between the two halves of a language
// change, and again after it.
TEST_F(ObjectEditorWindow, TheGridsHoldTheirPaintingWhileTheLanguageChanges)
{
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(One2N_Editor);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    QTableView* view = e.ObjectGrid()->QuarvoRootLevelView()->TableView();
    // The starting state has to be checked, or a view that was already held would pass the next
    // check for the wrong reason.
    ASSERT_TRUE(view->updatesEnabled());
    // The two calls belong together: the first switches the updates of the view off, and only the
    // second switches them on again.
    e.BeforeLanguageChanged();
    EXPECT_FALSE(view->updatesEnabled());
    e.AfterLanguageChanged();
    EXPECT_TRUE(view->updatesEnabled());
}

TEST_F(ObjectEditorWindow, ExternalCodes)
{
    TBAS_EDITOR& e = *Open();
    // Starts on another page, so that the switch to the general data below is a visible change.
    e.Editor_SetExternal(Sample_Editor);
    ASSERT_EQ(e.CurrentEditorType(), Sample_Editor);
    // Codes 8 and 41: the general data in edit mode, the focus in the first field.
    IQuarvoBaseEditorTarget& target = e;
    target.GenData_Editor();
    // The order of the three calls counts: the page is built first, then put into edit mode, and
    // only then is there an editable first field to take the focus.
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
    // Number 7 stands for no page here, so the page opened by number 6 stays.
    target.Editor_SetExternalCOMEditor(7);
    EXPECT_EQ(e.CurrentEditorType(), One2N_Editor);
    e.Editor_SetExternal(GWSingle_Editor);
    EXPECT_EQ(e.CurrentEditorType(), GWSingle_Editor);
    EXPECT_TRUE(e.Action(127)->isChecked());
    // Code 67 saves.
    target.GenData_Editor();
    // Typing works without another start because the edit mode begun above has survived the page
    // changes in between.
    Type(e, "LONGNAME", QStringLiteral("By code"));
    target.Action_EditSave();
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("By code"));
}

TEST_F(ObjectEditorWindow, TagsWithoutACommandDoNothing)
{
    TBAS_EDITOR& e = *Open();
    // A tag without a command has to leave both the page and the mode as they are.
    for (qint32 tag : {105, 186, 0})
        e.RunCommand(tag);
    EXPECT_EQ(e.CurrentEditorType(), ::GenData_Editor);
    EXPECT_FALSE(e.InEditModeFlag());
    // The status pass leaves the coordinate calculator and the well filter alone.
    e.SetControlStatus();
    EXPECT_FALSE(e.Action(193)->isEnabled());
}

TEST_F(ObjectEditorWindow, SetUpReadsAndCleanUpWritesTheRegistryValues)
{
    // Stored before the window is opened, because the values are read while it is set up.
    RegWriteString(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("FontName"),
                   QStringLiteral("Arial"));
    RegWriteInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("GraphicPreview"), 2);
    TBAS_EDITOR& e = *Open();
    // The stored "Arial" is not taken over: the layer text uses Courier New, and that is also the
    // name written back at the end.
    EXPECT_EQ(BasLayerTextFont().Name, QStringLiteral("Courier New"));
    EXPECT_TRUE(e.Action(126)->isChecked());   // TB_PrevGraph: a stored 2 is the default
    EXPECT_FALSE(e.Action(189)->isChecked());  // TB_PrevMap: missing, up
    // Showing the stored switches writes nothing; toggling one writes it at once.
    EXPECT_EQ(
        RegReadInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("GraphicPreview"), -1),
        2);
    // The missing value left the button up, so this is a real change of state, and a change is
    // written at once and not first when the window closes.
    e.Action(189)->setChecked(true);
    EXPECT_EQ(
        RegReadInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("MapPreview"), -1), 1);
    e.Action(126)->setChecked(false);
    EXPECT_EQ(
        RegReadInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("GraphicPreview"), -1),
        0);
    // The panel is found by its object name, which therefore must stay as it is. It gets a height
    // of 180 so that there is a known value for the cleanup to write.
    auto* panel = e.findChild<QWidget*>(QStringLiteral("PNLayerPreview"));
    ASSERT_NE(panel, nullptr);
    panel->resize(panel->width(), 180);
    // Writes what was not stored on the way: the height of the text preview and the font name.
    e.Finalize();
    EXPECT_EQ(RegReadInteger(BasEditorRegistryKey, BasEditorRegistrySection,
                             QStringLiteral("TextPreviewHeight"), 0),
              180);
    EXPECT_EQ(
        RegReadString(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("FontName"), QString()),
        QStringLiteral("Courier New"));
}

TEST_F(ObjectEditorWindow, AnotherUnitSystemRebuildsThePageAndKeepsWhatWasTyped)
{
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    Type(e, "NOTE", QStringLiteral("typed"));
    // Throws the mask away and builds a new one. The typed text exists only in the edited object
    // and the old controls, so it has to be carried over. A pointer to the old mask is of no use
    // afterwards, which is why MaskEditor() is asked again each time.
    e.UnitSystemChanged();
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(Text(e, "NOTE"), QStringLiteral("typed"));
    EXPECT_TRUE(e.InEditModeFlag());
    // The window and the mask each have their own edit state; the new mask has to be brought into
    // the state of the window.
    EXPECT_TRUE(e.MaskEditor()->InEditMode());
    // Called between typing and saving to show that a change of the spelling options loses no
    // input either.
    e.SpellCheckChanged();
    Click(e, 103);
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("typed"));
}

TEST_F(ObjectEditorWindow, OrtkernLayersAreARecordGrid)
{
    // Written in small letters on purpose: the table is found all the same, and the name of its
    // stored views below has it in capitals.
    TYClass_InputMaskRegistration::LastUsedLayerTable = QStringLiteral("ortkern");
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    EXPECT_EQ(e.CurrentEditorType(), Layer_Editor);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    EXPECT_EQ(e.MaskEditor(), nullptr);
    // The grid's stored views under the table's name, on the grid toolbar.
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->ViewSettingsName(),
              QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:ORTKERN"));
    // The settings bar points at the grid currently shown. It has to follow when the grid goes, or
    // it would keep a pointer to a freed grid.
    EXPECT_EQ(e.ObjectGridViewSettings()->QuarvoCxGrid(), e.ObjectGrid());
    // Back on a mask page the grid and its toolbar go.
    e.Editor_SetExternal(::GenData_Editor);
    EXPECT_EQ(e.ObjectGrid(), nullptr);
    EXPECT_EQ(e.ObjectGridViewSettings()->QuarvoCxGrid(), nullptr);
}

}  // namespace

namespace {

class ObjectEditorUnit : public ObjectEditor {
protected:
    // A layer typed in the layer mask (Next makes it), and rows of the sample
    // and the groundwater table in the object, as their grids leave them
    // (a page change in edit mode saves, so the three wait for one save
    // only when two of them come in beside the shown page); then Save.
    void EditThreeTablesAndSave(TBAS_EDITOR& E, const QString& SampleName)
    {
        // An ASSERT in here leaves only this helper and not the calling test, which goes on with
        // its own checks.
        E.Editor_SetExternal(Layer_Editor);
        ASSERT_NE(E.MaskEditor(), nullptr);
        Click(E, 102);
        Type(E, "DEPTH", QStringLiteral("2.5"));
        Type(E, "SOIL", QStringLiteral("Sand"));
        Click(E, 121);
        // The other two tables are filled in the object directly, without their pages. A visit to
        // those pages would save each time, and the one save at the end would have nothing left to
        // bundle.
        TYClass_QuarvoEditObject* object = E.QuarvoObject();
        TYClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("DEMOSMP"));
        TYClass_Record* sample = samples->AppendObjectRecord(false);
        // Called after appending the sample and before its values are set, as the object is told
        // of a new record this way; the groundwater row is added without it.
        object->Edit_AfterInsertRecord(*samples, *sample, false);
        // The name comes from the caller: "P1" fits its column, while a longer one makes this
        // record, and with it the whole save, fail.
        sample->SetValue(samples->FindFieldIndex(QStringLiteral("INVNAME")), SampleName);
        TYClass_Table* water = object->TABLES_TableNeeded(QStringLiteral("GWDEMO"));
        water->AppendObjectRecord(false)->SetValue(water->FindFieldIndex(QStringLiteral("GWTIEFE")),
                                                   QStringLiteral("1.75"));
        Click(E, 103);
    }
};

TEST_F(ObjectEditorUnit, OneSaveStoresEveryTable)
{
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    EditThreeTablesAndSave(e, QStringLiteral("P1"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // One row in each of the three tables, but only one notice with code 4: the program hears of
    // one save and not of three.
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOLAY")), 1);
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOSMP")), 1);
    EXPECT_EQ(StoredRows(QStringLiteral("GWDEMO")), 1);
    EXPECT_EQ(Code4(codes), 1);
}

TEST_F(ObjectEditorUnit, AValueTooLongForItsColumnStoresNothingAndKeepsTheEdits)
{
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    // The name has 22 characters and the column takes 8. The layer and the groundwater row in the
    // same save are valid.
    EditThreeTablesAndSave(e, QStringLiteral("Much longer than eight"));
    // Two messages are expected, once each: the reason, which names the limit, and the general one
    // that the object was not saved.
    EXPECT_EQ(ErrorCount("exceeds the maximum length of 8 characters"), 1)
        << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ErrorCount("The object could not be saved."), 1);
    // All tables are counted, not only the one with the fault: the valid rows must not be left
    // behind as half of a save.
    for (const char* table : {"DEMOLAY", "DEMOSMP", "GWDEMO"})
        EXPECT_EQ(StoredRows(QString::fromLatin1(table)), 0) << table;
    EXPECT_EQ(Code4(codes), 0);
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_EQ(e.CurrentEditorType(), Layer_Editor);
    TYClass_QuarvoEditObject* object = e.QuarvoObject();
    // The records are still in the object, so the user can shorten the name and save again. For
    // the layers the count is a lower bound, because only the typed layer is of interest here.
    EXPECT_EQ(object->TABLES_GetRecordCount(QStringLiteral("DEMOSMP")), 1);
    EXPECT_EQ(object->TABLES_GetRecordCount(QStringLiteral("GWDEMO")), 1);
    EXPECT_GE(object->TABLES_GetRecordCount(QStringLiteral("DEMOLAY")), 1);
    ASSERT_NE(e.MaskEditor(), nullptr);
}

TEST_F(ObjectEditorUnit, ALocationThatFailsToLoadIsFreedWithTheMessage)
{
    Node = ObjectNode(*Project, LocID);
    ASSERT_NE(Node, nullptr);
    // A loading procedure of a customer this program does not carry: every
    // load of the database fails.
    Database().Settings()->SetCompatibilityString(QStringLiteral("LocLoadProc=KORUNE"));
    // The opening steps are written out instead of using Open(), because the last of them is
    // expected to throw and has to stand in the try block.
    Editor = std::make_unique<TBAS_EDITOR>();
    Editor->MIdent = CWT_BASEditor;
    Editor->Initialize();
    Editor->show();
    Editor->SetYOMClass(Node);
    // The node is accepted, as it is a real location. The loading first happens in ShowNodeData(),
    // so the failure comes there.
    ASSERT_TRUE(Editor->PrepareNode());
    try {
        Editor->ShowNodeData();
        // Reached only if nothing was thrown, which has to count as a failure of its own.
        ADD_FAILURE() << "the location loaded";
    } catch (const EQuarvoError& Error) {
        EXPECT_TRUE(QString::fromUtf8(Error.what()).contains(QStringLiteral("could not be opened")))
            << Error.what();
    }
    // After the failure the window must be as it is for a node it does not take: no object kept,
    // no valid page, the message shown and no way into the edit mode.
    EXPECT_EQ(Editor->QuarvoObject(), nullptr);
    EXPECT_EQ(Editor->ValidEditorType(), NoEditor);
    EXPECT_EQ(Editor->MessageText(),
              QStringLiteral("The current Quarvo object is not an object or measurement point."));
    EXPECT_FALSE(Editor->Action(102)->isEnabled());
}

}  // namespace

namespace {

class ObjectEditorRules : public ObjectEditor {
protected:
    // The layer mask in edit mode, 150 m typed into the depth and confirmed;
    // what was shown until then forgotten.
    void EnterTooDeepALayer(TBAS_EDITOR& e)
    {
        // The value of 150 breaks the rule of AddDepthRule(), which holds below 100. Return
        // commits the field, so that the record has the depth before the page is left. The list of
        // messages is emptied last, so that callers count only what comes afterwards.
        e.Editor_SetExternal(Layer_Editor);
        ASSERT_NE(e.MaskEditor(), nullptr);
        Click(e, 102);
        Type(e, "DEPTH", QStringLiteral("150"));
        QTest::keyClick(Control(e, "DEPTH"), Qt::Key_Return);
        Script.Shown.clear();
    }
};

TEST_F(ObjectEditorRules, AFormulaFillsItsFieldOnceTheFieldItFollowsIsCommitted)
{
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    Type(e, "DEPTH", QStringLiteral("2"));
    // The formula of this table doubles AVAL into BVAL. While 21 is still being typed BVAL must
    // not show 42 yet; after Return it shows 42.00.
    Type(e, "AVAL", QStringLiteral("21"));
    EXPECT_NE(Text(e, "BVAL"), QStringLiteral("42"));
    QTest::keyClick(Control(e, "AVAL"), Qt::Key_Return);
    EXPECT_EQ(Text(e, "BVAL"), QStringLiteral("42.00"));
    // The general data's formulas run on the object when it is saved.
    e.Editor_SetExternal(::GenData_Editor);
    // On the general data the field is not committed with Return: the save itself has to take over
    // the 5 and compute 10 from it.
    Type(e, "AVAL", QStringLiteral("5"));
    Click(e, 103);
    EXPECT_EQ(Stored("BVAL"), QStringLiteral("10"));
}

// The plausibility rule of the layers' depth: a message when a layer goes
// deeper than 100 m.
void AddDepthRule(TYClass_TableStructure& Layers)
{
    auto* rule = Layers.GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("Depth [DEPTH]"));
    // The formula says what is plausible, so the message comes when it is false. With 150 in
    // DEPTH, 150 < 100 is false and the layer is reported; with 2.5 it holds and nothing is shown.
    rule->SetFormula(QStringLiteral("$DEPTH$ < 100"));
    rule->SetMessageMacro(QStringLiteral("Layer deeper than 100 m"));
    // A rule of this type only informs: the tests below show that the page can still be left.
    rule->SetPlausiType(pt_Message);
    rule->SetPlausiMode(pm_Plausible);
    rule->SetPlausiEnabled(true);
}

TEST_F(ObjectEditorRules, AFailingPlausibilityRuleWarnsAsInputControl)
{
    // The texts of the program are set per test. The title of the warning has to be known here, as
    // it is compared below.
    texts.Set(1635, QStringLiteral("Input control"));
    TBAS_EDITOR& e = *Open();
    // A rule added to the definitions the opened location uses.
    TYClass_TableStructure* layers =
        e.QuarvoObject()->QuarvoObjectDefinitions()->FindDefinitionsDataStructure(QStringLiteral("DEMOLAY"));
    // The rule goes into the definitions held by the opened object. It is added after the opening,
    // so it affects this location only and never passes through an installation of the type.
    ASSERT_NE(layers, nullptr);
    AddDepthRule(*layers);
    EnterTooDeepALayer(e);
    // An ASSERT that failed in the helper has ended just the helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    // A warning does not keep the user on the page.
    EXPECT_TRUE(e.CanChangeNode(true));
    // Shown holds the title and the text in one string with "|" between them. The start is
    // compared with the title and the end with the message; the part between is left open.
    ASSERT_EQ(Script.Shown.size(), 1);
    EXPECT_TRUE(Script.Shown[0].startsWith(QStringLiteral("Input control|")))
        << Script.Shown[0].toStdString();
    EXPECT_TRUE(Script.Shown[0].endsWith(QStringLiteral("Layer deeper than 100 m")))
        << Script.Shown[0].toStdString();
}

// A rule installed with the type reaches the location of a database that
// got the type: it warns in the layer mask.
class ObjectEditorInstalledRule : public ObjectEditorRules {
protected:
    // Here the rule goes into the type before it is installed, so it has to travel with the type
    // into the database and from there into the opened location.
    void AdjustTypes() override
    {
        AddDepthRule(*Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLAY")));
    }
};

TEST_F(ObjectEditorInstalledRule, ARuleInstalledWithTheTypeWarnsInTheEditor)
{
    texts.Set(1635, QStringLiteral("Input control"));
    TBAS_EDITOR& e = *Open();
    const TYClass_TableStructure* layers =
        e.QuarvoObject()->QuarvoObjectDefinitions()->FindDefinitionsDataStructure(QStringLiteral("DEMOLAY"));
    ASSERT_NE(layers, nullptr);
    // Exactly one rule: it has arrived, and the installation has not doubled it.
    EXPECT_EQ(layers->GetPlausibilities()->Count(), 1);
    EnterTooDeepALayer(e);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(e.CanChangeNode(true));
    ASSERT_EQ(Script.Shown.size(), 1);
    EXPECT_TRUE(Script.Shown[0].endsWith(QStringLiteral("Layer deeper than 100 m")))
        << Script.Shown[0].toStdString();
}

TEST_F(ObjectEditorRules, TheCustomerEndDepthFollowsTheDeepestLayer)
{
    // The first %s takes the depth of the deepest layer, the second the end depth of the general
    // data, each with two decimals.
    texts.Set(9219, QStringLiteral("Layers to %sm, general data %sm: correct?"));
    // A location of the customer type "PORVIK", as the test is about the end depth rule seen with
    // that type. Its layers end at 2.00 and 5.25 m.
    const qint32 id = NewLocation(QStringLiteral("Customer 1"), QStringLiteral("PORVIK"));
    AddRow(id, QStringLiteral("PORSCHGE"),
           {{"DEPTH", QStringLiteral("2.00")}, {"SOIL", QStringLiteral("Sand")}});
    AddRow(id, QStringLiteral("PORSCHGE"),
           {{"DEPTH", QStringLiteral("5.25")}, {"SOIL", QStringLiteral("Clay")}});
    Node = ObjectNode(*Project, id);
    ASSERT_NE(Node, nullptr);
    Editor = OpenOn(Node);
    TBAS_EDITOR& e = *Editor;
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    // The end depth of 3 m lies above the deepest layer at 5.25 m, so the save has to ask. Yes
    // replaces 3 by 5.25 before the data are written.
    Type(e, "ZCOORDE", QStringLiteral("3"));
    Script.Answers = {mrYes};
    Click(e, 103);
    EXPECT_TRUE(Asked("Layers to 5.25m, general data 3.00m"));
    // Loaded anew from the database, so the value checked is the stored one and not the one in the
    // window.
    QuarvoPtr<TYClass_QuarvoObject> stored = Load(id);
    EXPECT_DOUBLE_EQ(stored->GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDE")), 5.25);
    // Deep enough: no question.
    Script.Shown.clear();
    // The end depth is now 5.25 and equal to the deepest layer, so an unrelated change is saved
    // without the question.
    Type(e, "LONGNAME", QStringLiteral("Customer 1a"));
    Click(e, 103);
    EXPECT_FALSE(Asked("Layers to"));
}

// Closing the window by itself asks as leaving the node does: a refused last
// layer keeps the window open and stores nothing.
TEST_F(ObjectEditorRules, ClosingTheWindowWithARefusedLastLayerKeepsItOpen)
{
    texts.Set(2818, QStringLiteral("The last layer ends above the end depth (%s m). End the layer data?"));
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("2.50")}, {"SOIL", QStringLiteral("Sand")}});
    // The end depth is set on a loaded object and saved before the window opens. With a layer down
    // to 2.50 m and an end at 10 m the layers are incomplete, which is what the check looks for.
    QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("10"), false, true);
    Save(*object);
    // The second argument switches the check of the last layer. The first one turns automatic
    // saving on, so the only question that can come is the one about the layer.
    ConfigureDatabase(true, true);
    TBAS_EDITOR& e = *Open();
    e.show();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    Type(e, "SOIL", QStringLiteral("Gravel"));
    Script.Shown.clear();
    Script.Answers = {mrNo};
    // close() gives false when the window refuses the close event. That No keeps the window open
    // also means that the automatic saving must not have run before the question.
    EXPECT_FALSE(e.close());
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(Asked("The last layer ends above the end depth (10.00 m)"));
    EXPECT_TRUE(e.InEditModeFlag());
    // Counts the row with the old soil: still 1, so "Gravel" has not reached the database.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_DEMOLAY"), QStringLiteral("LOCID = :L AND SOIL = 'Sand'"),
                   {{QStringLiteral("L"), LocID}}),
              1);
    // Yes ends the layer data: the window closes.
    Script.Answers = {mrYes};
    EXPECT_TRUE(e.close());
    EXPECT_FALSE(e.isVisible());
}

TEST_F(ObjectEditorRules, TheLastLayerCheckAsksOnlyWhenConfigured)
{
    texts.Set(2818, QStringLiteral("The last layer ends above the end depth (%s m). End the layer data?"));
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("2.50")}, {"SOIL", QStringLiteral("Sand")}});
    QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("10"), false, true);
    Save(*object);
    // Both settings run through the same steps, so each check compares with the flag itself.
    // Without the check the page is left freely and without a question; with it No refuses.
    for (bool check : {false, true}) {
        ConfigureDatabase(true, check);
        Script.Shown.clear();
        TBAS_EDITOR& e = *Open();
        e.Editor_SetExternal(Layer_Editor);
        ASSERT_NE(e.MaskEditor(), nullptr);
        Click(e, 102);
        Script.Answers = {mrNo};
        EXPECT_EQ(e.CanChangeNode(true), !check) << check;
        EXPECT_EQ(Asked("The last layer ends above the end depth (10.00 m)"), check) << check;
        // No keeps the page: the change to another page is refused.
        Script.Answers = {mrNo};
        // A change of the page inside the window has to pass the same question as leaving the
        // node.
        e.Editor_SetExternal(Sample_Editor);
        EXPECT_EQ(e.CurrentEditorType(), check ? Layer_Editor : Sample_Editor) << check;
        // The window is freed before the next pass changes the settings of the database and opens
        // a new one.
        Editor.reset();
    }
}

}  // namespace

namespace {

class ObjectEditorReadOnly : public ObjectEditor {};

TEST_F(ObjectEditorReadOnly, AReadOnlyLocationNeverEntersEditMode)
{
    texts.Set(2612, QStringLiteral("Read only"));
    // Option 1 in the register marks the location as read-only. It is set before the window opens,
    // since it is read with the location.
    SetRegisterOptions(LocID, 1);
    TBAS_EDITOR& e = *Open();
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_FALSE(e.Action(102)->isEnabled());
    // Called directly because the disabled button would swallow a click: the check has to be in
    // the method and not only in the state of the button.
    e.Action_EditStart();
    EXPECT_FALSE(e.InEditModeFlag());
    // Code 8 asks for edit mode from outside: refused the same way.
    IQuarvoBaseEditorTarget& target = e;
    target.StartEdit();
    EXPECT_FALSE(e.InEditModeFlag());
    // The note stands between the name and the site, so it is seen without trying to edit.
    EXPECT_TRUE(
        e.CaptionText().startsWith(QStringLiteral("  Demo 1  (Read only)     (Site AB0001 - AB0001)")))
        << e.CaptionText().toStdString();
}

TEST_F(ObjectEditorReadOnly, ASaveRefusedAsReadOnlyKeepsTheEdits)
{
    texts.Set(2624, QStringLiteral("The object is write-protected."));
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    // The edit mode is entered while the location is still writable, so only the save can notice
    // the change made after this.
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Changed"));
    // Someone made the location read-only since it was loaded.
    e.QuarvoObject()->Runtime.LocRegOptions |= 1;
    // Refused with one message. Nothing is written and no notice is sent, but the edit mode and
    // the typed name stay, so the input is not lost with the refusal.
    e.Action_EditSave();
    EXPECT_EQ(ErrorCount("The object is write-protected."), 1)
        << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1"));
    EXPECT_EQ(Code4(codes), 0);
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_EQ(Text(e, "LONGNAME"), QStringLiteral("Changed"));
}

}  // namespace

namespace {

class ObjectEditorKeys : public ObjectEditor {};

TEST_F(ObjectEditorKeys, TheLayerPageSeesItsKeysBeforeTheFocusedControl)
{
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("1.00")}, {"SOIL", QStringLiteral("Sand")}});
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("2.00")}, {"SOIL", QStringLiteral("Clay")}});
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    auto* soil = qobject_cast<QLineEdit*>(Control(e, "SOIL"));
    ASSERT_NE(soil, nullptr);
    e.activateWindow();
    // Key presses reach the control as in real use only with an active window and a focus in the
    // field, so the test waits for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    soil->setFocus();
    // With the cursor before "Sand" the edit's own Ctrl+Delete would remove the word. The
    // unchanged text below therefore shows that the page got the key first.
    soil->setCursorPosition(0);
    // Ctrl+Delete is the page's delete command, not the edit's word deletion;
    // the question is answered No, the layer stays.
    Script.Answers = {mrNo};
    QTest::keyClick(soil, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(soil->text(), QStringLiteral("Sand"));
    // Still two layers, because the question of the delete command was answered with No.
    EXPECT_EQ(e.MaskEditor()->RecordCount(), 2);
    // Ctrl+PageDown goes to the next layer.
    QTest::keyClick(soil, Qt::Key_PageDown, Qt::ControlModifier);
    // The index counts from 0 and the status text from 1: index 1 of two layers is shown as 2 / 2.
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 1);
    EXPECT_EQ(Text(e, "SOIL"), QStringLiteral("Clay"));
    EXPECT_EQ(e.StatusText(0), QStringLiteral(" 2 / 2"));
}

}  // namespace

namespace {

// A layer record grid whose interpretation class is narrowed to the codes
// of the record's interpretation group.
class ObjectEditorRestrictions : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        // A dictionary kept in memory only, usable without a registration entry.
        AddDictionary(QStringLiteral("%IMDINTK"),
                      {{"A1", "Alpha one"}, {"A2", "Alpha two"}, {"B1", "Beta one"}});
        // The two fields are what the narrowing works on: the group is plain text in the record,
        // the class takes its values from the dictionary. TVKK_NoEditC is set as its input type.
        TYClass_TableStructure* layers = Types->FindDefinitionsCoreStructure(QStringLiteral("ORTKERN"));
        layers->FieldDefs()->AddField(QStringLiteral("INTGRUPPE"), QStringLiteral("C"), 10, 0, 0, 0,
                                      QStringLiteral("Group"));
        layers->FieldDefs()->AddField(QStringLiteral("INTKLASSE"), QStringLiteral("C"), 10, 0, 0, 0,
                                      QStringLiteral("Class"));
        TYClass_FieldDef* klasse = layers->FieldDefs()->FindFieldDef(QStringLiteral("INTKLASSE"));
        klasse->SetField_Dic(QStringLiteral("%IMDINTK"));
        klasse->SetDictionaryInputType(TVKK_NoEditC);
    }
};

TEST_F(ObjectEditorRestrictions, TheRecordsGroupNarrowsTheClassCombo)
{
    // Group "A" leaves the codes A1 and A2 for the first record, group "B" leaves only B1 for the
    // second.
    AddRow(LocID, QStringLiteral("ORTKERN"),
           {{"DEPTH", QStringLiteral("1.00")}, {"INTGRUPPE", QStringLiteral("A")}});
    AddRow(LocID, QStringLiteral("ORTKERN"),
           {{"DEPTH", QStringLiteral("2.00")}, {"INTGRUPPE", QStringLiteral("B")}});
    TYClass_InputMaskRegistration::LastUsedLayerTable = QStringLiteral("ORTKERN");
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    TYClass_Table* table = e.QuarvoObject()->TABLES_FindTable(QStringLiteral("ORTKERN"));
    ASSERT_NE(table, nullptr);
    const TYClass_FieldDef* klasse = table->FieldDefs()->FindFieldDef(QStringLiteral("INTKLASSE"));
    ASSERT_NE(klasse, nullptr);
    // Reads the list from the field definition at each call, because it changes with the focused
    // record. Entries without text are skipped, as they are no choice to compare. The name hides
    // the texts of the fixture inside this test.
    const auto texts = [&] {
        QStringList list;
        for (const auto& item : klasse->ValidateOptions()->DictionaryLongItems())
            if (!item.Text.isEmpty()) list << item.Text;
        return list;
    };
    e.ObjectGrid()->SetFocusedQuarvoRecordIndex(0);
    EXPECT_EQ(texts(), (QStringList{"Alpha one", "Alpha two"}));
    // The list belongs to the field and not to the record, so moving the focus has to fill it
    // again; otherwise the classes of group A would be offered here.
    e.ObjectGrid()->SetFocusedQuarvoRecordIndex(1);
    EXPECT_EQ(texts(), QStringList{"Beta one"});
}

}  // namespace

namespace {

// A layer table with components: two main layers to 1 and 2 m, the second
// with one component, and a mask for the components.
class ObjectEditorSubLayers : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        TYClass_TableStructure* layers = Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLAY"));
        // DEPTHFROM and DEPTHTO hold the span of a layer; LAYERID and LAYERCNTR hold its place
        // among the main layers and components.
        for (const char* field : {"DEPTHFROM", "DEPTHTO", "LAYERID", "LAYERCNTR"})
            layers->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 10, 2, 0, 0,
                                          QString::fromLatin1(field));
        layers->Description()->SetLayerHasComponents(true);
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Components"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Component"));
        AddEdit(page, "DEPTHFROM", VRealV, 10);
        AddEdit(page, "DEPTHTO", VRealV, 40);
        AddEdit(page, "SOIL", VNoV, 70);
        // Registered for the same table as the main layers' mask but as ymaskt_SubLayerData, so
        // that the page has a mask of its own for the components.
        Register(*mask, QStringLiteral("DEMOLAYS"), QStringLiteral("DEMOLAY"), ymaskt_SubLayerData);
    }
    TBAS_EDITOR* OpenLayers()
    {
        // LAYERID names the main layer and LAYERCNTR is 0 for the main layer itself. So Sand is
        // main layer 0 down to 1 m, Clay is main layer 1 down to 2 m, and Gravel lens, with
        // LAYERID 1 and LAYERCNTR 1, is the first component of Clay from 1.2 to 1.5 m.
        AddRow(LocID, QStringLiteral("DEMOLAY"),
               {{"DEPTHTO", QStringLiteral("1")},
                {"LAYERID", QStringLiteral("0")},
                {"LAYERCNTR", QStringLiteral("0")},
                {"SOIL", QStringLiteral("Sand")}});
        AddRow(LocID, QStringLiteral("DEMOLAY"),
               {{"DEPTHTO", QStringLiteral("2")},
                {"LAYERID", QStringLiteral("1")},
                {"LAYERCNTR", QStringLiteral("0")},
                {"SOIL", QStringLiteral("Clay")}});
        AddRow(LocID, QStringLiteral("DEMOLAY"),
               {{"DEPTHFROM", QStringLiteral("1.2")},
                {"DEPTHTO", QStringLiteral("1.5")},
                {"LAYERID", QStringLiteral("1")},
                {"LAYERCNTR", QStringLiteral("1")},
                {"SOIL", QStringLiteral("Gravel lens")}});
        TBAS_EDITOR* e = Open();
        e->Editor_SetExternal(Layer_Editor);
        return e;
    }
};

TEST_F(ObjectEditorSubLayers, TheButtonsSwitchBetweenMainLayersAndTheirComponents)
{
    TBAS_EDITOR& e = *OpenLayers();
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_TRUE(e.Action(172)->isVisible());
    EXPECT_TRUE(e.Action(171)->isChecked());
    // ActLayerID is -1 while the main layers are shown, and otherwise the LAYERID of the main
    // layer whose components are shown. Button 171 stands for the main layers and 172 for the
    // components.
    EXPECT_EQ(e.MaskEditor()->ActLayerID, -1);
    EXPECT_EQ(Text(e, "SOIL"), QStringLiteral("Sand"));
    // A main layer without components has none to show while browsing.
    e.Action_SwitchSubLayers(false, 0);
    // Sand has no component row, so there is only a message, and the button has to stay on the
    // main layers.
    EXPECT_TRUE(Asked("This layer contains no component description."));
    EXPECT_EQ(e.MaskEditor()->ActLayerID, -1);
    EXPECT_TRUE(e.Action(171)->isChecked());
    // The second main layer's component, and back to that main layer.
    e.MaskEditor()->SetLayerRecord(1, false, false);
    ASSERT_EQ(Text(e, "SOIL"), QStringLiteral("Clay"));
    e.Action_SwitchSubLayers(false, 0);
    // The mask is asked for again after each switch, as the components have a mask of their own.
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->ActLayerID, 1);
    EXPECT_EQ(Text(e, "SOIL"), QStringLiteral("Gravel lens"));
    e.Action_SwitchSubLayers(false, 0);  // shown already: nothing
    EXPECT_EQ(e.MaskEditor()->ActLayerID, 1);
    // The way back leads to Clay, the main layer the components belong to, and not to the first
    // layer.
    e.Action_SwitchSubLayers(true, 0);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->ActLayerID, -1);
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 1);
    EXPECT_EQ(Text(e, "SOIL"), QStringLiteral("Clay"));
}

TEST_F(ObjectEditorSubLayers, AMainLayerThatCannotBeLeftGetsNoComponents)
{
    TBAS_EDITOR& e = *OpenLayers();
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    // A record that cannot be left: its error is shown and the view stays.
    e.MaskEditor()->InsertRecord();
    // The switch first has to leave the current record. As the inserted one is refused, neither
    // the view nor the button may change.
    e.Action_SwitchSubLayers(false, 0);
    EXPECT_TRUE(Asked("More layers follow"));
    EXPECT_EQ(e.MaskEditor()->ActLayerID, -1);
    EXPECT_TRUE(e.Action(171)->isChecked());
}

// F3 on the layer mask checks every layer: none faulty gives the message,
// a faulty component is shown among the components with TB_SVZSub down.
TEST_F(ObjectEditorSubLayers, F3OnTheLayerMaskGoesToTheFaultyComponent)
{
    {
        // The first window works on the three faultless rows. It has a block of its own so that
        // its reference ends before Open() makes the second window.
        TBAS_EDITOR& e = *OpenLayers();
        ASSERT_NE(e.MaskEditor(), nullptr);
        Click(e, 102);
        ASSERT_TRUE(e.InEditModeFlag());
        int key = Qt::Key_F3;
        e.KeyDown(key, Qt::NoModifier);
        // KeyDown() takes the key by reference and sets it to 0 when the window has used it.
        EXPECT_EQ(key, 0);
        EXPECT_TRUE(Asked("No syntax errors found."));
        EXPECT_EQ(e.MaskEditor()->ActLayerID, -1);
        // Ends the edit mode, so the first window has no pending edit when it is replaced.
        Click(e, 102);
    }
    // A second component of the second main layer (1 to 2 m) above it.
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTHFROM", QStringLiteral("0.5")},
            {"DEPTHTO", QStringLiteral("0.8")},
            {"LAYERID", QStringLiteral("1")},
            {"LAYERCNTR", QStringLiteral("2")},
            {"SOIL", QStringLiteral("Deep lens")}});
    // A new window is needed, because the added row was written to the database and the first
    // window had loaded its data before.
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    // The check starts on the first main layer, so it has to search further by itself. The faulty
    // row spans 0.5 to 0.8 m, outside the 1 to 2 m of its main layer.
    ASSERT_EQ(Text(e, "SOIL"), QStringLiteral("Sand"));
    int key = Qt::Key_F3;
    e.KeyDown(key, Qt::NoModifier);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_TRUE(e.Action(172)->isChecked());
    // The faulty component is shown within the components of LAYERID 1, the view being switched on
    // the way.
    EXPECT_EQ(e.MaskEditor()->ActLayerID, 1);
    EXPECT_EQ(Text(e, "SOIL"), QStringLiteral("Deep lens"));
}

// Every key of the layer page that the window's key summary offers does what
// the summary says. Buttons whose visibility rests on object types this
// fixture has not (the code scanner, the legacy layer query, the SEP 3 tree)
// are shown by hand: the keys follow the buttons.
TEST_F(ObjectEditorSubLayers, EveryKeyTheSummaryOffersDoesWhatItSays)
{
    texts.Set(4049, QStringLiteral("No tree structure for this entry."));
    texts.Set(21150, QStringLiteral("Switch between main layer and sub layer"));
    TBAS_EDITOR& e = *OpenLayers();
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    int layerQueries = 0;
    // Stands in for the layer query and counts its calls. It returns false, so no query is carried
    // out and the layers stay as they are.
    SetBasLayerQueryPreview([&layerQueries](TYClass_QuarvoEditObject&, const QString&, int&, qint32) {
        ++layerQueries;
        return false;
    });
    // Runs once before the first key and again after each one, so that the next key finds its
    // button visible and enabled whatever the last command did to the states.
    auto show = [&e] {
        for (qint32 tag : {128, 143, 190}) {
            e.Action(tag)->setVisible(true);
            e.Action(tag)->setEnabled(true);
        }
    };
    show();
    // The second main layer has a component for Ctrl+K to reach.
    e.MaskEditor()->SetLayerRecord(1, false, false);
    ASSERT_TRUE(e.Action(171)->isChecked());
    const QString summary = e.ShortCutsText();
    // Line is the start of the summary entry, Done tells whether the effect of the key has come
    // about.
    struct TCase {
        const char* Line;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::function<bool()> Done;
    };
    // F4 toggles the graphic preview, so its effect is a change against this value and not a fixed
    // state.
    const bool graphBefore = e.Action(126)->isChecked();
    QString modal;
    // The order matters for the last two entries: Ctrl+K goes from the main layers to the
    // components of layer 1, and Ctrl with the plus key of the number pad starts from there and
    // returns to -1.
    const TCase cases[] = {
        {"F4:", Qt::Key_F4, Qt::NoModifier, [&] { return e.Action(126)->isChecked() != graphBefore; }},
        {"F6:", Qt::Key_F6, Qt::NoModifier, [&] { return Asked("No tree structure"); }},
        {"F7:", Qt::Key_F7, Qt::NoModifier, [&] { return layerQueries == 1; }},
        {"F8:", Qt::Key_F8, Qt::NoModifier, [&] { return modal == QStringLiteral("TDlg_NewBarCodeRecord"); }},
        {"Ctrl+K:", Qt::Key_K, Qt::ControlModifier,
         [&] { return e.Action(172)->isChecked() && e.MaskEditor() && e.MaskEditor()->ActLayerID == 1; }},
        {"Ctrl+K:", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier,
         [&] { return e.Action(171)->isChecked() && e.MaskEditor() && e.MaskEditor()->ActLayerID == -1; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        // The summary is written in the language of the program, so "Ctrl+" is replaced by the
        // program's own text for it before comparing.
        EXPECT_TRUE(summary.contains(
            QString::fromLatin1(c.Line).replace(QStringLiteral("Ctrl+"), GetResString(21140))))
            << summary.toStdString();
        ASSERT_NE(e.MaskEditor(), nullptr);
        // The code scanner waits for a code: the test closes it.
        if (c.Key == Qt::Key_F8)
            QTimer::singleShot(0, [&modal] {
                // Runs inside the event loop of the dialog. KeyDown() does not return while the
                // modal dialog is open, so the closing has to be queued before the key is sent.
                if (QWidget* w = QApplication::activeModalWidget()) {
                    modal = QString::fromLatin1(w->metaObject()->className());
                    w->close();
                }
            });
        // F6 asks for the entry of the focused field, so the window has to be active and the focus
        // in a field first.
        if (c.Key == Qt::Key_F6) {
            e.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&e));
            Control(e, "SOIL")->setFocus();
        }
        // A copy, because KeyDown() overwrites the key it is given.
        int key = c.Key;
        e.KeyDown(key, c.Modifiers);
        EXPECT_EQ(key, 0) << "consumed";
        EXPECT_TRUE(c.Done());
        show();
    }
    // With Alt the function keys are not the window's.
    int key = Qt::Key_F7;
    e.KeyDown(key, Qt::AltModifier);
    // The key keeps its value and the query is not run a second time: with Alt it is left to
    // others.
    EXPECT_EQ(key, Qt::Key_F7);
    EXPECT_EQ(layerQueries, 1);
    // A hidden button's key does nothing.
    e.Action(143)->setVisible(false);
    // The variable still holds F7 from the call before, which did not use it. The count stays at 1
    // although the key has no modifier now, so only the hidden button can be the reason.
    e.KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(layerQueries, 1);
}

class ObjectEditorPumpingTests : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        // Type 22 holds the general data of each test and type 23 its steps. Both carry SUBID, the
        // field they have in common. Only the general data get a mask; the steps show as a record
        // grid.
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOHNM"), 22,
                 {QStringLiteral("SUBID"), QStringLiteral("TESTNAME")});
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOHNS"), 23, {QStringLiteral("SUBID")},
                 {QStringLiteral("STEPTIME"), QStringLiteral("WLEVEL")});
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Pumping test"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Test"));
        AddEdit(page, "TESTNAME", VNoV, 10);
        Register(*mask, QStringLiteral("DEMOHNMM"), QStringLiteral("DEMOHNM"), ymaskt_GeneralDataPumpTest);
    }
    // Like StoredRows(), with one more condition on the rows, so a test can check a stored value
    // and not only a count.
    int StoredWhere(const char* Table, const QString& Where)
    {
        return Rows(*Geo, QStringLiteral("LOC_") + QString::fromLatin1(Table),
                    QStringLiteral("PRJ_ID = :P AND LOCID = :L AND ") + Where,
                    {{QStringLiteral("P"), PrjID}, {QStringLiteral("L"), LocID}});
    }
};

TEST_F(ObjectEditorPumpingTests, TheGeneralDataOfATestAndItsStepsAreSavedAsOneUnit)
{
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    ASSERT_TRUE(e.Action(153)->isVisible());
    Click(e, 153);
    ASSERT_EQ(e.CurrentEditorType(), Pumpingtest_Editor);
    // The general data of the first test in their mask, the toolbar with them.
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->EdType(), MSKEdPumpingtest);
    // isVisibleTo() asks whether the bar would show if the window did, so the result does not
    // depend on the window being on screen.
    EXPECT_TRUE(e.Toolbar(btb_Pumping)->isVisibleTo(&e));
    EXPECT_TRUE(e.Action(173)->isChecked());
    EXPECT_TRUE(e.Action(174)->isEnabled());
    Click(e, 102);
    Type(e, "TESTNAME", QStringLiteral("Test A"));
    // The steps of that test in a record grid; what was typed stays.
    Click(e, 174);
    // Mask and grid take turns: showing the steps frees the mask of the general data.
    EXPECT_EQ(e.MaskEditor(), nullptr);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    TYClass_Table* steps = e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->GetTableStructure()->GetDescription()->Tab_Type(), 23);
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->ViewSettingsName(),
              QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:DEMOHNS"));
    // The steps are appended to the table behind the grid. They wait there together with the typed
    // name of the test for one save.
    for (const char* level : {"1.5", "2.25"}) {
        TYClass_Record* step = steps->AppendObjectRecord(false);
        step->SetValue(steps->FindFieldIndex(QStringLiteral("WLEVEL")), QString::fromLatin1(level));
    }
    Click(e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // The name was typed on the other half of the page and is stored all the same: the save covers
    // both tables of the test and sends one notice.
    EXPECT_EQ(StoredWhere("DEMOHNM", QStringLiteral("TESTNAME = 'Test A'")), 1);
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOHNS")), 2);
    EXPECT_EQ(StoredWhere("DEMOHNS", QStringLiteral("WLEVEL = 2.25")), 1);
    EXPECT_EQ(Code4(codes), 1);
    EXPECT_TRUE(e.InEditModeFlag());
    // The save shows the page anew and must not fall back to the general data, where the page
    // starts.
    ASSERT_NE(e.ObjectGrid(), nullptr) << "the steps stay shown after saving";
    // Back to the general data of the test.
    Click(e, 173);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(Text(e, "TESTNAME"), QStringLiteral("Test A"));
}

TEST_F(ObjectEditorPumpingTests, LookingAtThePageStoresNoEmptyTest)
{
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    // The page shows a first test to fill in; left unedited, it goes again.
    Click(e, 153);
    ASSERT_NE(e.MaskEditor(), nullptr);
    // Goes through the steps and then to the general data of the location, so the test that was
    // only offered is left by both ways.
    Click(e, 174);
    Click(e, 151);
    // Nothing was changed: cancelling asks nothing.
    Click(e, 102);
    // A test made just by looking must not count as a change, or this cancel would ask.
    Click(e, 104);
    EXPECT_FALSE(Asked("Do you really want to quit"));
    EXPECT_FALSE(e.InEditModeFlag());
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Renamed"));
    Click(e, 103);
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Renamed"));
    // A real save has run, as the new name shows, and still no row exists for the test nobody
    // filled in.
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOHNM")), 0);
    EXPECT_EQ(Code4(codes), 1);
}

TEST_F(ObjectEditorPumpingTests, AnotherPageStartsAgainOnTheGeneralDataOfTheTest)
{
    TBAS_EDITOR& e = *Open();
    Click(e, 153);
    // Leaves the page in its second half, so that a remembered state would show when it is opened
    // again.
    Click(e, 174);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    Click(e, 151);
    EXPECT_FALSE(e.Toolbar(btb_Pumping)->isVisibleTo(&e));
    Click(e, 153);
    // Opened again, the page starts on the general data of the test and not on the steps where it
    // was left.
    EXPECT_TRUE(e.Action(173)->isChecked());
    EXPECT_NE(e.MaskEditor(), nullptr);
}

// The result tables of a geotechnical analysis: the class data of a table of
// type 37, edited in the class edit panel.
class ObjectEditorResultTables : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        TYClass_TableStructure* results =
            AddTable(QStringLiteral("DEMO"), QStringLiteral("Y1GRDYDA"), 37, {});
        // Marks a table whose content is one class object instead of single fields, which is why
        // it needs the blob field below.
        results->Description()->SetIsClassData(true);
        // The class data are stored as a blob.
        results->FieldDefs()->AddField(QStringLiteral("YCLASSDATA"), QStringLiteral("B"), 0, 0, 0, 0,
                                       QStringLiteral("Class data"));
    }
    // The window on the result-tables page of a location whose result
    // tables hold one table.
    TBAS_EDITOR* OpenResults()
    {
        TBAS_EDITOR* e = Open();
        TYClass_Table* table = e->QuarvoObject()->TABLES_TableNeeded(QStringLiteral("Y1GRDYDA"));
        // EXPECT and not ASSERT, because this function returns a value and an ASSERT may only
        // stand in a function returning void. The null checks after it take over the job of
        // stopping.
        EXPECT_NE(table, nullptr);
        auto* results =
            table ? QuarvoCast<TYClass_DynamicMeasurementData>(table->GetTableClassData()) : nullptr;
        EXPECT_NE(results, nullptr);
        // The inner table is added in memory before the page is opened, so that the panel finds it
        // when it builds its tree.
        if (results)
            results->DynTables()->AddClassToCollection<TYClass_Table>()->SetDataDescriptor(
                QStringLiteral("DEMOLAY"));
        Results = results;
        Click(*e, 159);
        return e;
    }
    // Points into the object loaded by the window and is not owned; it is valid only as long as
    // that object is.
    TYClass_DynamicMeasurementData* Results = nullptr;
};

TEST_F(ObjectEditorResultTables, TheClassEditPanelShowsTheResultTablesAndFollowsTheEditMode)
{
    TBAS_EDITOR& e = *OpenResults();
    ASSERT_TRUE(e.Action(159)->isVisible());
    ASSERT_EQ(e.CurrentEditorType(), DynMesData_Editor);
    ASSERT_NE(e.ClassEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.ObjectGrid(), nullptr);
    EXPECT_EQ(e.ClassEditor()->FrameHandler()->PropertyObject(), Results);
    // The result tables below their node, opened.
    ASSERT_EQ(e.ClassEditor()->PropertyTV()->topLevelItemCount(), 1);
    // Items of the tree belong to the panel. This pointer is good only until the panel is built
    // again.
    QTreeWidgetItem* top = e.ClassEditor()->PropertyTV()->topLevelItem(0);
    EXPECT_TRUE(top->isExpanded());
    EXPECT_EQ(top->childCount(), 1);
    // ShowDisabled() is how the panel knows that it only displays: true while browsing, false once
    // the window edits.
    EXPECT_TRUE(e.ClassEditor()->FrameHandler()->ShowDisabled()) << "browsing shows the disabled states";
    EXPECT_TRUE(e.CaptionText().startsWith(QStringLiteral("  Demo 1     (Site AB0001 - AB0001)    ")))
        << e.CaptionText().toStdString();
    // Neither records nor navigation on this page.
    for (qint32 tag : {120, 121, 122, 124})
        EXPECT_FALSE(e.Action(tag)->isEnabled()) << tag;
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    // The panel has to follow the window into the edit mode; otherwise its frames would stay
    // locked although the button is down.
    EXPECT_FALSE(e.ClassEditor()->FrameHandler()->ShowDisabled());
    // Cancel with nothing changed leaves the edit mode without a question.
    Click(e, 104);
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_FALSE(Asked("Do you really want to quit"));
    EXPECT_NE(e.ClassEditor(), nullptr);
}

TEST_F(ObjectEditorResultTables, ASaveKeepsTheSelectedNode)
{
    TBAS_EDITOR& e = *OpenResults();
    ASSERT_NE(e.ClassEditor(), nullptr);
    Click(e, 102);
    // The item of the one table below the top node. The save makes a new panel, so this pointer
    // must not be used after it.
    QTreeWidgetItem* table = e.ClassEditor()->PropertyTV()->topLevelItem(0)->child(0);
    ASSERT_NE(table, nullptr);
    e.ClassEditor()->PropertyTV()->setCurrentItem(table);
    Click(e, 103);
    // The panel is made anew by the save, on the same node.
    ASSERT_NE(e.ClassEditor(), nullptr);
    // Found again by its place and its text, since the item chosen before is gone with the old
    // panel.
    QTreeWidgetItem* current = e.ClassEditor()->PropertyTV()->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->parent(), e.ClassEditor()->PropertyTV()->topLevelItem(0));
    EXPECT_EQ(current->text(0), QStringLiteral("DEMOLAY"));
    EXPECT_TRUE(e.InEditModeFlag());
}

TEST_F(ObjectEditorResultTables, F3ChecksTheClassesInEditMode)
{
    texts.Set(1642, QStringLiteral("No syntax errors found."));
    TBAS_EDITOR& e = *OpenResults();
    ASSERT_NE(e.ClassEditor(), nullptr);
    // Browsing, F3 is not the window's.
    int key = Qt::Key_F3;
    // While browsing the key is left as it is, so it can still be used by others.
    e.KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(key, Qt::Key_F3);
    Click(e, 102);
    // The check belongs to the syntax command, tag 125, which is enabled in edit mode; the key
    // follows the state of its button.
    ASSERT_TRUE(e.Action(125)->isEnabled());
    e.KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(AskedCount("No syntax errors found."), 1);
}

TEST_F(ObjectEditorResultTables, TheWheelOverTheFramesIsTheirs)
{
    TBAS_EDITOR& e = *OpenResults();
    ASSERT_NE(e.ClassEditor(), nullptr);
    // In screen coordinates, as the wheel handlers take them. It is a copy, so it can still be
    // used after the panel is gone.
    const QRect frames = e.ClassEditor()->FrameBoxScreenRectangle();
    ASSERT_FALSE(frames.isEmpty());
    bool handled = false;
    e.HandleMouseWheelDown(Qt::NoModifier, frames.center(), handled);
    // The variable stays true from one call to the next. The false expected further down can
    // therefore come only from the handler writing it each time.
    EXPECT_TRUE(handled);
    e.HandleMouseWheelUp(Qt::NoModifier, frames.center(), handled);
    EXPECT_TRUE(handled);
    // Elsewhere, and on a page without the panel, the wheel goes on.
    e.HandleMouseWheelDown(Qt::NoModifier, frames.topLeft() - QPoint(5, 5), handled);
    EXPECT_FALSE(handled);
    Click(e, 151);
    // The same point as at first, but the page has no panel now, so the place alone does not
    // decide.
    e.HandleMouseWheelDown(Qt::NoModifier, frames.center(), handled);
    EXPECT_FALSE(handled);
}

TEST_F(ObjectEditorResultTables, AChangedPropertyMarksTheTableForTheSave)
{
    TBAS_EDITOR& e = *OpenResults();
    ASSERT_NE(e.ClassEditor(), nullptr);
    Click(e, 102);
    // A frame reports a changed property of the class.
    QCoreApplication::postEvent(&e,
                                new TQuarvoFrameEvent(yfn_PropertyChange, 296, TQuarvoFrameSender(Results)));
    // A posted event waits for the event loop, which does not run in this test; this delivers it
    // now. The event was handed over to Qt, which deletes it.
    QCoreApplication::sendPostedEvents(&e);
    // WasUpdateC marks the table as changed for the save. The panel edits a class object and no
    // record fields, so the report of the frame is what sets the mark.
    EXPECT_TRUE(e.QuarvoObject()->TABLES_FindTable(QStringLiteral("Y1GRDYDA"))->TableData()->WasUpdateC);
    // Cancelling now asks before the change is lost; No keeps editing.
    Script.Answers = {mrNo};
    Click(e, 104);
    EXPECT_TRUE(Asked("Do you really want to quit"));
    // The mark counts as a change of the object: the cancel asks, and No keeps the edit mode.
    EXPECT_TRUE(e.InEditModeFlag());
}

// A type whose layer descriptions are kept in versions: title data (type
// 18) and the layers of each version (type 19).
// The fixtures of a type with layer versions: its title data and its layers
// each edited in a mask of one page.
class ObjectEditorVersioned : public ObjectEditor {
protected:
    // The title data: page "Log" with one edit of Field.
    void RegisterTitleMask(const QString& Caption, const QString& MaskID, const QString& Table,
                           const char* Field)
    {
        // The mask type given at registration decides where a mask is used:
        // ymaskt_GeneralDataLayerData for the title data, ymaskt_LayerData below for the layers of
        // a version.
        QuarvoPtr<TYClass_Mask> mask = NewMask(Caption);
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Log"));
        AddEdit(page, Field, VNoV, 10);
        Register(*mask, MaskID, Table, ymaskt_GeneralDataLayerData);
    }
    // The layers: page "Layer" with the depth and the soil.
    void RegisterLayerMask(const QString& Caption, const QString& MaskID, const QString& Table)
    {
        QuarvoPtr<TYClass_Mask> mask = NewMask(Caption);
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Layer"));
        AddEdit(page, "DEPTH", VRealV, 10);
        AddEdit(page, "SOIL", VNoV, 40);
        Register(*mask, MaskID, Table, ymaskt_LayerData);
    }
};

class ObjectEditorLayerVersions : public ObjectEditorVersioned {
protected:
    void AdjustTypes() override
    {
        AddType(QStringLiteral("VERS"), QStringLiteral("Versioned borehole"), true);
        // Title data and layers both have the field INTV, which the fixtures add besides the
        // fields the masks show.
        AddTable(QStringLiteral("VERS"), QStringLiteral("VERSTIT"), 18,
                 {QStringLiteral("INTV"), QStringLiteral("TITLE")});
        AddTable(QStringLiteral("VERS"), QStringLiteral("VERSLAY"), 19,
                 {QStringLiteral("INTV"), QStringLiteral("SOIL")}, {QStringLiteral("DEPTH")});
        RegisterTitleMask(QStringLiteral("Borehole log"), QStringLiteral("VERSTITM"),
                          QStringLiteral("VERSTIT"), "TITLE");
        RegisterLayerMask(QStringLiteral("Layers"), QStringLiteral("VERSLAYM"), QStringLiteral("VERSLAY"));
    }
};

TEST_F(ObjectEditorLayerVersions, TheTitleDataAndTheLayersOfAVersionAreSavedAsOneUnit)
{
    // Replaces the location of the fixture before Open(), which opens the location with this
    // number.
    LocID = NewLocation(QStringLiteral("Versioned 1"), QStringLiteral("VERS"));
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_EQ(e.CurrentEditorType(), Layer_Editor);
    // The title data of the first version come first.
    ASSERT_TRUE(e.Action(169)->isVisible());
    EXPECT_TRUE(e.Action(169)->isChecked());
    // Buttons 169 and 170 switch between the two halves, title data and layers.
    // LayerVersionsShown() is true for the first and false for the second.
    EXPECT_TRUE(e.LayerVersionsShown());
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->EdType(), MSKEdLayerGeneralData);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    Type(e, "TITLE", QStringLiteral("Field log"));
    // The layers of that version.
    Click(e, 170);
    EXPECT_FALSE(e.LayerVersionsShown());
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->EdType(), MSKEdLayers);
    // The layers shown are those of the version whose title was just typed; the first version has
    // the number 0.
    EXPECT_EQ(e.MaskEditor()->CurrentCategorieVersion(), 0);
    Type(e, "DEPTH", QStringLiteral("2.5"));
    Type(e, "SOIL", QStringLiteral("Sand"));
    Click(e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // The title was typed before the switch to the layers and saved from there, so one save has
    // covered both halves of the page.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_VERSTIT"), QStringLiteral("LOCID = :L AND TITLE = 'Field log'"),
                   {{QStringLiteral("L"), LocID}}),
              1);
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_VERSLAY"), QStringLiteral("LOCID = :L AND SOIL = 'Sand'"),
                   {{QStringLiteral("L"), LocID}}),
              1);
    EXPECT_TRUE(e.InEditModeFlag());
    // Back to the title data: what was stored is shown.
    Click(e, 169);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->EdType(), MSKEdLayerGeneralData);
    EXPECT_EQ(Text(e, "TITLE"), QStringLiteral("Field log"));
}

TEST_F(ObjectEditorLayerVersions, TheLayersOfANewVersionWaitForItsTitleData)
{
    LocID = NewLocation(QStringLiteral("Versioned 2"), QStringLiteral("VERS"));
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    // Goes to the layers at once, without editing or saving the title data.
    Click(e, 170);
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_EQ(e.MaskEditor()->EdType(), MSKEdLayers);
    // The version was made when the page opened: it has no title data yet.
    Click(e, 102);
    EXPECT_TRUE(Asked("Please first switch to the title data of the borehole log"));
    // The layers cannot be edited before their version has title data, so the order is title first
    // and layers second. The message says where to go.
    EXPECT_FALSE(e.InEditModeFlag());
}

TEST_F(ObjectEditorLayerVersions, DuplicatingTheTitleDataAsksAndCopiesTheVersion)
{
    LocID = NewLocation(QStringLiteral("Versioned 3"), QStringLiteral("VERS"));
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_EQ(e.MaskEditor()->EdType(), MSKEdLayerGeneralData);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    Type(e, "TITLE", QStringLiteral("Field log"));
    // The count is compared relative to this value, because the page has already made a first
    // version by itself.
    const int before = e.MaskEditor()->RecordCount();
    Script.Answers = {mrNo};
    e.RunCommand(123);
    EXPECT_TRUE(Asked("Do you really want to duplicate all layers and create a new version?"));
    // The question offers several buttons; the default has to be the one for Yes.
    EXPECT_EQ(Script.LastDefaultPos, MsgDlgDefaultButtonPos(Script.LastButtons, mbYes));
    // No leaves the number of versions as it is, and the success message must not appear either.
    EXPECT_EQ(e.MaskEditor()->RecordCount(), before);
    EXPECT_FALSE(Asked("All layers were successfully duplicated."));
    Script.Answers = {mrYes};
    e.RunCommand(123);
    // The duplicated version is shown, so the mask is asked for again before its count is read.
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->RecordCount(), before + 1);
    EXPECT_TRUE(Asked("All layers were successfully duplicated."));
}

// Versions of a SEP3 borehole log: an interpretation starts only from the
// version of the first data collection (group "ERST").
class ObjectEditorSEP3Versions : public ObjectEditorVersioned {
protected:
    void AdjustTypes() override
    {
        AddType(QStringLiteral("S3V"), QStringLiteral("SEP3 borehole"), true);
        // The title table has the fields of an interpretation as well; INTGRUPPE holds the group
        // that decides whether a version can be duplicated.
        AddTable(QStringLiteral("S3V"), QStringLiteral("S3SCHTIT"), 18,
                 {QStringLiteral("INTV"), QStringLiteral("INTGRUPPE"), QStringLiteral("INTNEU"),
                  QStringLiteral("INTBASIS")});
        AddTable(QStringLiteral("S3V"), QStringLiteral("S3SCHDAT"), 19,
                 {QStringLiteral("INTV"), QStringLiteral("SOIL")}, {QStringLiteral("DEPTH")});
        RegisterTitleMask(QStringLiteral("SEP3 log"), QStringLiteral("S3SCHTITM"), QStringLiteral("S3SCHTIT"),
                          "INTGRUPPE");
        RegisterLayerMask(QStringLiteral("SEP3 layers"), QStringLiteral("S3SCHDATM"),
                          QStringLiteral("S3SCHDAT"));
    }
};

TEST_F(ObjectEditorSEP3Versions, OnlyTheFirstDataCollectionIsDuplicated)
{
    LocID = NewLocation(QStringLiteral("SEP3 1"), QStringLiteral("S3V"));
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_EQ(e.MaskEditor()->EdType(), MSKEdLayerGeneralData);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    // Nobody has typed this: the first version of a new location starts in the group "ERST" by
    // itself.
    ASSERT_EQ(Text(e, "INTGRUPPE"), QStringLiteral("ERST"));
    const int before = e.MaskEditor()->RecordCount();
    // The first data collection: asked and copied; the copy is shown.
    Script.Answers = {mrYes};
    e.RunCommand(123);
    EXPECT_TRUE(Asked("Do you really want to duplicate all layers and create a new version?"));
    EXPECT_TRUE(Asked("All layers were successfully duplicated."));
    ASSERT_EQ(e.MaskEditor()->RecordCount(), before + 1);
    // The copy as an interpretation: refused before any question.
    Type(e, "INTGRUPPE", QStringLiteral("INT1"));
    // The question of the first duplication is still in the list and would be found again by the
    // check below.
    Script.Shown.clear();
    // Yes is laid ready although no question should come. If the count stays the same, that is due
    // to the refusal and not to an answer of No.
    Script.Answers = {mrYes};
    e.RunCommand(123);
    EXPECT_TRUE(Asked("only the layer decription 'First data collection' can be used as a basis"));
    EXPECT_FALSE(Asked("Do you really want to duplicate all layers"));
    EXPECT_EQ(e.MaskEditor()->RecordCount(), before + 1);
}

class ObjectEditorStates : public ObjectEditor {};

TEST_F(ObjectEditorStates, TheFilterButtonIsLeftToTheWellPage)
{
    TBAS_EDITOR& e = *Open();
    // SetControlStatus never touches TB_ASBFi, whichever state it has (an
    // action that is not visible cannot be enabled).
    e.Action(165)->setVisible(true);
    // The order true, false, true covers both changes of state, so a status pass that forces
    // either value would be noticed.
    for (bool enabled : {true, false, true}) {
        e.Action(165)->setEnabled(enabled);
        e.SetControlStatus();
        EXPECT_EQ(e.Action(165)->isEnabled(), enabled);
    }
}

TEST_F(ObjectEditorStates, AMissingMaskLeavesThePageEmpty)
{
    // A type without a layer mask: its layer page shows nothing, and nothing fails.
    LocID = NewLocation(QStringLiteral("Customer 1"), QStringLiteral("PORVIK"));
    TBAS_EDITOR& e = *Open();
    ASSERT_NE(e.MaskEditor(), nullptr) << "its general data have a mask";
    e.Editor_SetExternal(Layer_Editor);
    EXPECT_EQ(e.CurrentEditorType(), Layer_Editor);
    EXPECT_EQ(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.ObjectGrid(), nullptr);
    // The two differ here on purpose: the current type is the page the user chose, the valid type
    // tells whether an editor could be built for it.
    EXPECT_EQ(e.ValidEditorType(), NoEditor);
    EXPECT_TRUE(e.MessageText().isEmpty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// The measurement data editor as the method keeper holds it: in edit mode,
// ending it when asked or not.
class MeasurementEditorStub : public TQuarvoMethodForm {
public:
    bool PrepareNode() override { return true; }
    // Editing is set by the tests from outside, so the stub can play an editor in or out of its
    // edit mode at will.
    bool IsInEditMode() override { return Editing; }
    // Counts each request and obeys only when Yields is set, which gives both a willing and a
    // stubborn editor.
    void Action_EditEnd(bool) override
    {
        ++EndAsked;
        if (Yields) Editing = false;
    }
    bool Editing = true;
    bool Yields = false;
    int EndAsked = 0;
};

class ObjectEditorMeasurementEditor : public ObjectEditor {
protected:
    void TearDown() override
    {
        // The factories registered in the tests write to a local variable of the test. They are
        // removed here, before the fixture is taken down, so that none can run once that variable
        // is gone.
        RegisterQuarvoMethodForm(CWT_MESEditor, nullptr);
        ObjectEditor::TearDown();
    }
};

TEST_F(ObjectEditorMeasurementEditor, EditingWaitsUntilTheMeasurementEditorHasEndedItsEdit)
{
    // The editor looks for the measurement editor through the global handler, so that has to be
    // the one the test opens the stub in.
    ASSERT_EQ(QuarvoMethodHandler(), Handler.get());
    MeasurementEditorStub* stub = nullptr;
    // The handler becomes the owner of the form. The raw pointer is kept beside it to steer and
    // question the stub.
    RegisterQuarvoMethodForm(CWT_MESEditor, [&stub](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        auto form = std::make_unique<MeasurementEditorStub>();
        stub = form.get();
        return form;
    });
    TBAS_EDITOR& e = *Open();
    ASSERT_NE(Handler->ShowQuarvoMethod(CWT_MESEditor, -1, QPoint(-1, -1), ewpt_Ignore, Node, {}, nullptr),
              nullptr);
    ASSERT_NE(stub, nullptr);
    // It keeps its edit mode: this window stays out of it.
    e.Action_EditStart();
    // Asked once, and it went on editing. This window must then stay out, and its button must not
    // be left down.
    EXPECT_EQ(stub->EndAsked, 1);
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_FALSE(e.Action(102)->isChecked());
    // It ends its edit when asked: this window edits.
    stub->Yields = true;
    // The same call succeeds once the other editor gives way, so the refusal was not lasting.
    e.Action_EditStart();
    EXPECT_EQ(stub->EndAsked, 2);
    EXPECT_TRUE(e.InEditModeFlag());
}

TEST_F(ObjectEditorMeasurementEditor, MeasurementsAndDocumentsMarkTheLockedMeasuringPointsAgain)
{
    MeasurementEditorStub* stub = nullptr;
    RegisterQuarvoMethodForm(CWT_MESEditor, [&stub](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        auto form = std::make_unique<MeasurementEditorStub>();
        stub = form.get();
        return form;
    });
    // A sample without any measurement or document, so marking again has to end at rlockt_None.
    AddRow(LocID, QStringLiteral("DEMOSMP"), {{"INVID", QStringLiteral("S1")}});
    TBAS_EDITOR& e = *Open();
    TYClass_Record* sample = e.QuarvoObject()->TABLES_TableNeeded(QStringLiteral("DEMOSMP"))->GetRecord(0);
    ASSERT_NE(sample, nullptr);
    // The sample has neither measurements nor documents: each notice that
    // marks again unlocks it.
    const struct {
        TMethodIdent Sender;
        // EditorOpen tells whether the measurement editor exists, EditorEditing whether it is
        // editing, and Marked whether the notice has to refresh the locks.
        bool EditorOpen, EditorEditing, Marked;
    } cases[] = {
        {CWT_ADCManager, false, false, true}, {CWT_ImportMeasurementData, false, false, true},
        {CWT_GrfMain, false, false, false},   {CWT_MESEditor, false, false, true},
        {CWT_MESEditor, true, false, true},   {CWT_MESEditor, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Sender));
        // The editor is opened at the first case that needs it and stays open. Cases without it
        // must therefore stand before the others in the table.
        if (c.EditorOpen && !stub)
            ASSERT_NE(
                Handler->ShowQuarvoMethod(CWT_MESEditor, -1, QPoint(-1, -1), ewpt_Ignore, Node, {}, nullptr),
                nullptr);
        if (stub) stub->Editing = c.EditorEditing;
        // A wrong lock is planted before each case: if the notice marks again it turns into
        // rlockt_None, otherwise it stays.
        sample->RecordLockType = rlockt_HasMeasurements;
        e.HandleObjDataChange(c.Sender);
        // Compares the two truths, so a refresh that should not happen fails as well. While the
        // measurement editor is editing, its notice leaves the locks alone.
        EXPECT_EQ(sample->RecordLockType == rlockt_None, c.Marked);
    }
}

// The configuration version of the geotechnical analyses an object records.
class ObjectEditorGeotechVersion : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
            ->FieldDefs()
            ->AddField(QStringLiteral("MORVELVER"), QStringLiteral("C"), 20, 0, 0, 0,
                       QStringLiteral("Version"));
    }
    void TearDown() override
    {
        // The installed version is a static setting of the editor class and would otherwise carry
        // over into later tests.
        TBAS_EDITOR::SetInstalledGeotechVersion(nullptr);
        ObjectEditor::TearDown();
    }
    // Writes the version straight to the general data in the database, so it has to be called
    // before the window loads the location.
    void RecordVersion(const QString& Version)
    {
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_ReplaceObjectGeneralData(
            Database(), PrjID, LocID, {QStringLiteral("MORVELVER=") + Version});
    }
};

TEST_F(ObjectEditorGeotechVersion, VersionsCompareAsDottedNumbers)
{
    // The parts are compared as numbers from left to right. 2.10 is newer than 2.9 because 10 is
    // greater than 9, though as text it would come first. In 3 against 2.99.1 the first part
    // decides. A missing part counts as 0, so 2.1 is not newer than 2.1.0. With either side empty
    // nothing is newer.
    const struct {
        const char* Recorded;
        const char* Installed;
        bool Newer;
    } cases[] = {
        {"", "2.1", false},    {"2.1", "2.1", false},  {"2.10", "2.9", true},   {"2.9", "2.10", false},
        {"3", "2.99.1", true}, {"2.1.1", "2.1", true}, {"2.1", "2.1.0", false}, {"1.0", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TBAS_EDITOR::ConfigVersionNewer(QString::fromLatin1(c.Recorded),
                                                  QString::fromLatin1(c.Installed)),
                  c.Newer)
            << c.Recorded << " against " << c.Installed;
}

TEST_F(ObjectEditorGeotechVersion, AnObjectOfANewerConfigurationIsNotEdited)
{
    RecordVersion(QStringLiteral("3.0"));
    {
        // Without the geotechnical analyses no object counts as newer.
        TBAS_EDITOR& e = *Open();
        // No version is installed yet, so even the recorded 3.0 does not stop the edit.
        e.Action_EditStart();
        EXPECT_TRUE(e.InEditModeFlag());
        // Ends the edit mode, so the first window is closed without pending changes before the
        // version is set.
        e.Action_EditEnd(false);
        Editor.reset();
    }
    TBAS_EDITOR::SetInstalledGeotechVersion([] { return QStringLiteral("2.5"); });
    TBAS_EDITOR& e = *Open();
    // 3.0 is newer than the installed 2.5. The method is called directly, so the refusal does not
    // rest on the disabled button alone.
    e.Action_EditStart();
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_FALSE(e.Action(102)->isEnabled());
}

// A layer table that holds a structured ground description.
class ObjectEditorGroundDescription : public ObjectEditor {
protected:
    // The configuration "GEOLAY" with the one standard 1, loaded; with
    // Styles its named style set "Short" ("SHORTTEXT"), with Types one
    // description type.
    void InstallConfiguration(TUGLConfigs& Configs, bool Styles = false, bool Types = false)
    {
        const QString folder = Installation.Q(QStringLiteral("SYSLIB"));
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        // The descriptor has to equal that of the layer table, as the configuration of a table is
        // looked up by this name.
        conf->ConfDescriptor = QStringLiteral("GEOLAY");
        auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        // The number is what boreholes refer to: the tests use 1 for a standard that exists and 7
        // for one that does not.
        standard->SetStandardID(1);
        standard->SetName(QStringLiteral("Field description"));
        if (Styles) {
            auto* set = standard->UGL_Conf_ExtendedTransStyleSheets()
                            ->AddClassToCollection<TYClass_UGL_Conf_TransStyleSheets>();
            set->SetName(QStringLiteral("Short"));
            set->SetMacroName(QStringLiteral("SHORTTEXT"));
        }
        if (Types)
            standard->UGL_Conf_DescriptionTypes()
                ->AddClassToCollection<TYClass_UGL_Conf_DescriptionType>()
                ->SetDescriptionTypeName(QStringLiteral("Report"));
        // The configuration is written to a file and read back through the loader, so the tests
        // work with one loaded as from an installation and not with the object built here.
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(folder, QStringLiteral("GEOLAY")));
        Configs.CheckLoadUGL(folder, QStringLiteral("GEOLAY"));
        ASSERT_NE(Configs.FindUGL(QStringLiteral("GEOLAY")), nullptr);
    }
    void AdjustTypes() override
    {
        AddType(QStringLiteral("GEO"), QStringLiteral("Described borehole"), true);
        TYClass_TableStructure* layers = AddTable(QStringLiteral("GEO"), QStringLiteral("GEOLAY"), 2, {});
        layers->Description()->SetIsClassData(true);
        // The first letter tells the two fields apart: CLASSID becomes a number of length 4,
        // YCLASSDATA a blob of length 0.
        for (const char* field : {"CLASSID", "YCLASSDATA"})
            layers->FieldDefs()->AddField(QString::fromLatin1(field),
                                          QString::fromLatin1(field[0] == 'C' ? "N" : "B"),
                                          field[0] == 'C' ? 4 : 0, 0, 0, 0, QString::fromLatin1(field));
    }
    // The database's row of the class data: the class and its data as a blob.
    void DefineClassRow(const QString& Descriptor = QStringLiteral("GEOLAY"))
    {
        // Works on the definitions the database holds and not on Types, so it is called after the
        // type was installed, and before class data are stored.
        TYClass_ObjectTypeDefinitions* own = ObjectTypeDefinitionsOf(Database());
        ASSERT_NE(own, nullptr);
        TYClass_TableStructure* layers = own->FindDefinitionsCoreStructure(Descriptor);
        ASSERT_NE(layers, nullptr);
        QuarvoPtr<TYClass_FieldDefs> row = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        row->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0, 0, 1, QStringLiteral("Project"));
        for (const char* field : {"LOCID", "RECID", "CLASSID"})
            row->AddField(QString::fromLatin1(field), QStringLiteral("N"), 4, 0, 0, 0,
                          QString::fromLatin1(field));
        row->AddField(QStringLiteral("YCLASSDATA"), QStringLiteral("B"), 0, 0, 0, 0,
                      QStringLiteral("Class data"));
        // The structure takes over the field list; row is empty afterwards.
        layers->SetClassTableFieldDefs(std::move(row));
    }
};

TEST_F(ObjectEditorGroundDescription, AMissingConfigurationIsNamedAndLeavesThePageEmpty)
{
    texts.Set(5811, QStringLiteral("The configuration file %s is missing."));
    TUGLConfigs configs;
    configs.SetSystemFolder(Installation.Q(QStringLiteral("SYSLIB")));
    // Declared after configs, so it is destroyed before them and the installed configurations do
    // not outlive their object. The folder is set, but no configuration was written into it.
    TUGLConfigsInstallation installed(configs);
    LocID = NewLocation(QStringLiteral("Described 1"), QStringLiteral("GEO"));
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    EXPECT_EQ(e.CurrentEditorType(), Layer_Editor);
    EXPECT_EQ(e.ClassEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor(), nullptr);
    // One message that names the missing configuration. Opening the page must not repeat it for
    // each part that looks the configuration up.
    EXPECT_EQ(AskedCount("The configuration file"), 1) << Script.Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(AskedCount("GEOLAY"), 1);
}

TEST_F(ObjectEditorGroundDescription, TheDescriptionIsEditedInTheClassEditPanel)
{
    TUGLConfigs configs;
    InstallConfiguration(configs);
    TUGLConfigsInstallation installed(configs);
    LocID = NewLocation(QStringLiteral("Described 2"), QStringLiteral("GEO"));
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.ClassEditor(), nullptr) << Script.Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.ValidEditorType(), Layer_Editor);
    // The boreholes of the description are what the panel edits.
    auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
        e.QuarvoObject()->TABLES_FindTable(QStringLiteral("GEOLAY"))->GetTableClassData());
    ASSERT_NE(ground, nullptr);
    // The panel gets the list of boreholes within the description and not the description as a
    // whole.
    EXPECT_EQ(e.ClassEditor()->FrameHandler()->PropertyObject(), ground->UGL_Boreholes());
    Click(e, 102);
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_FALSE(e.ClassEditor()->FrameHandler()->ShowDisabled());
    // Another page frees the panel.
    Click(e, 151);
    // The pointer has to be null after the page change, since the panel edits data of a page no
    // longer shown.
    EXPECT_EQ(e.ClassEditor(), nullptr);
    EXPECT_EQ(e.CurrentEditorType(), ::GenData_Editor);
}

TEST_F(ObjectEditorGroundDescription, ADescriptionOfAnotherConfigurationIsOnlyShown)
{
    texts.Set(5645, QStringLiteral("The ground description was made with another configuration."));
    TUGLConfigs configs;
    InstallConfiguration(configs);
    TUGLConfigsInstallation installed(configs);
    LocID = NewLocation(QStringLiteral("Described 3"), QStringLiteral("GEO"));
    DefineClassRow();
    {
        // A borehole described by a standard this configuration lacks.
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GEOLAY"));
        ASSERT_NE(table, nullptr);
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData());
        ASSERT_NE(ground, nullptr);
        // The installed configuration has only the standard 1, so a borehole with the standard 7
        // cannot be read by it.
        ground->UGL_Boreholes()->AddBorehole()->SetStandardID(7);
        // Set by hand, because here no frame reports the change; this mark is what the save goes
        // by.
        table->TableData()->WasUpdateC = true;
        Save(*object);
    }
    // Makes sure that the description is really stored; an empty table would open without the
    // conflict and test something else.
    ASSERT_EQ(StoredRows(QStringLiteral("GEOLAY")), 1);
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.ClassEditor(), nullptr);
    EXPECT_EQ(AskedCount("made with another configuration"), 1);
    // The panel still shows the data, but locked, and neither the button nor the direct call below
    // leads into the edit mode.
    EXPECT_TRUE(e.ClassEditor()->FrameHandler()->ShowDisabled());
    EXPECT_FALSE(e.Action(102)->isEnabled());
    e.Action_EditStart();
    EXPECT_FALSE(e.InEditModeFlag());
}

// The layer preview beside the class edit panel follows the class chosen in
// the panel's tree.
TEST_F(ObjectEditorGroundDescription, ThePreviewFollowsTheClassChosenInThePanel)
{
    TUGLConfigs configs;
    InstallConfiguration(configs);
    TUGLConfigsInstallation installed(configs);
    LocID = NewLocation(QStringLiteral("Described 4"), QStringLiteral("GEO"));
    DefineClassRow();
    {
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GEOLAY"));
        ASSERT_NE(table, nullptr);
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData());
        ASSERT_NE(ground, nullptr);
        // This time the standard exists in the configuration, so the description opens without a
        // message.
        ground->UGL_Boreholes()->AddBorehole()->SetStandardID(1);
        table->TableData()->WasUpdateC = true;
        Save(*object);
    }
    TBAS_EDITOR& e = *Open();
    // The preview is shown only while its button is down, so the rest of the test depends on it.
    ASSERT_TRUE(e.Action(126)->isChecked());
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.ClassEditor(), nullptr);
    ASSERT_TRUE(e.LayerPreview()->isVisibleTo(&e));
    QTreeWidget* tree = e.ClassEditor()->PropertyTV();
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items << *it;
    // Two items are the least needed: the borehole and another one to change to.
    ASSERT_GE(items.size(), 2);
    QTreeWidgetItem* borehole = nullptr;
    for (QTreeWidgetItem* item : items)
        if (QuarvoCast<TYClass_UGL_Borehole>(QuarvoItemObject(item))) borehole = item;
    ASSERT_NE(borehole, nullptr);
    tree->setCurrentItem(borehole);
    // The preview takes the very class behind the chosen item as its source and not a copy.
    EXPECT_EQ(e.LayerPreview()->DataSource()->QuarvoClass(), QuarvoItemObject(borehole));
    // With a borehole chosen the descriptor is extended by its name; with another class it is the
    // table's descriptor alone. So the preview can tell the two cases apart.
    EXPECT_EQ(e.LayerPreview()->DrawTableDescriptor(),
              QStringLiteral("GEOLAY:") +
                  QuarvoCast<TYClass_UGL_Borehole>(QuarvoItemObject(borehole))->GetUserClassName());
    // The first or the last item, whichever is not the borehole, so that the selection really
    // changes.
    QTreeWidgetItem* other = items.first() == borehole ? items.last() : items.first();
    tree->setCurrentItem(other);
    EXPECT_EQ(e.LayerPreview()->DataSource()->QuarvoClass(), QuarvoItemObject(other));
    EXPECT_EQ(e.LayerPreview()->DrawTableDescriptor(), QStringLiteral("GEOLAY"));
}

// A frame that changed the classes' tree (101) or a property (296) has the
// layer preview draw the class anew; the property change also marks the
// layer table for the save.
TEST_F(ObjectEditorGroundDescription, AFrameChangeRedrawsTheClassLayerPreview)
{
    TUGLConfigs configs;
    InstallConfiguration(configs);
    TUGLConfigsInstallation installed(configs);
    LocID = NewLocation(QStringLiteral("Described 5"), QStringLiteral("GEO"));
    DefineClassRow();
    {
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GEOLAY"));
        ASSERT_NE(table, nullptr);
        QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData())
            ->UGL_Boreholes()
            ->AddBorehole()
            ->SetStandardID(1);
        table->TableData()->WasUpdateC = true;
        Save(*object);
    }
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.ClassEditor(), nullptr);
    ASSERT_TRUE(e.LayerPreview()->isVisibleTo(&e));
    QTreeWidget* tree = e.ClassEditor()->PropertyTV();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (QuarvoCast<TYClass_UGL_Borehole>(QuarvoItemObject(*it))) tree->setCurrentItem(*it);
    ASSERT_EQ(e.LayerPreview()->DrawTableDescriptor(), QStringLiteral("GEOLAY:Field description"));
    Click(e, 102);
    // The borehole's name shown in the preview comes from its standard. Renaming the standard
    // sends no notice by itself, so the new name appears only if the preview draws again.
    TYClass_UGL_Conf_Standard* standard = configs.FindUGL(QStringLiteral("GEOLAY"))->FindStandard(1);
    ASSERT_NE(standard, nullptr);
    struct TCase {
        int Kind;
        quint16 Code;
        const char* Name;
        // Tells whether the change also has to mark the table for the save: yes for a changed
        // property, no for a changed tree.
        bool Marks;
    };
    for (const TCase& c : {TCase{yfn_TreeChange, 0, "Renamed once", false},
                           TCase{yfn_PropertyChange, 296, "Renamed twice", true}}) {
        SCOPED_TRACE(c.Name);
        standard->SetName(QString::fromLatin1(c.Name));
        TYClass_TableData* data = e.QuarvoObject()->TABLES_FindTable(QStringLiteral("GEOLAY"))->TableData();
        // Taken back before each case, so that a mark found afterwards can come only from this
        // event.
        data->WasUpdateC = false;
        QCoreApplication::postEvent(&e, new TQuarvoFrameEvent(c.Kind, c.Code, TQuarvoFrameSender()));
        QCoreApplication::sendPostedEvents(&e);
        EXPECT_EQ(e.LayerPreview()->DrawTableDescriptor(),
                  QStringLiteral("GEOLAY:") + QString::fromLatin1(c.Name));
        EXPECT_EQ(data->WasUpdateC, c.Marks);
    }
}

// A ground mass (the class data "Y1GRGRM" on the result-tables page) whose
// configuration lacks the bottom-depth definition of its units.
class ObjectEditorGroundMass : public ObjectEditorGroundDescription {
protected:
    void AdjustTypes() override
    {
        // The classes have to be registered before the stored class data can be made into a ground
        // mass.
        AddQuarvoGeotechClassRegistration();
        RegisterQuarvoCoreClasses();
        // Type 37 with class data, as for the result tables, so the mass is edited on the same
        // page in the class edit panel.
        TYClass_TableStructure* mass = AddTable(QStringLiteral("DEMO"), QStringLiteral("Y1GRGRM"), 37, {});
        mass->Description()->SetIsClassData(true);
        for (const char* field : {"CLASSID", "YCLASSDATA"})
            mass->FieldDefs()->AddField(QString::fromLatin1(field),
                                        QString::fromLatin1(field[0] == 'C' ? "N" : "B"),
                                        field[0] == 'C' ? 4 : 0, 0, 0, 0, QString::fromLatin1(field));
    }
    TQuarvoInstaller<TYClass_Morvel_Config*, TYClass_Morvel_Config*> InstalledConfig{QuarvoMorvelConfig,
                                                                                     SetQuarvoMorvelConfig};
};

TEST_F(ObjectEditorGroundMass, AnIncompleteConfigurationOpensTheMassReadOnlyWithTheReason)
{
    texts.Set(5260, QStringLiteral("The parameter '%s' is not defined in the system configuration."));
    texts.Set(4356, QStringLiteral("The Morvel configuration file is outdated."));
    DefineClassRow(QStringLiteral("Y1GRGRM"));
    {
        // Stored while no configuration is installed: one unit.
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("Y1GRGRM"));
        ASSERT_NE(table, nullptr);
        auto* mass = QuarvoCast<TYClass_MorvelO_GroundMass>(table->GetTableClassData());
        ASSERT_NE(mass, nullptr);
        // The mass needs at least one unit, because the missing definition concerns the units.
        mass->MorvelO_GroundUnits()->AddUnit();
        table->TableData()->WasUpdateC = true;
        Save(*object);
    }
    {
        // With a configuration that has every definition the mass is edited.
        QuarvoPtr<TYClass_Morvel_Config> complete = BuildQuarvoDefaultMorvelConfig();
        // Only a raw pointer is installed. The window is therefore freed at the end of this block,
        // before complete goes out of scope.
        SetQuarvoMorvelConfig(complete.get());
        TBAS_EDITOR& e = *Open();
        Click(e, 159);
        ASSERT_NE(e.ClassEditor(), nullptr);
        Click(e, 102);
        EXPECT_TRUE(e.InEditModeFlag());
        e.Action_EditEnd(false);
        Editor.reset();
    }
    // An empty configuration has none of the definitions. It is installed before the window opens,
    // which is when the mass is checked.
    QuarvoPtr<TYClass_Morvel_Config> empty = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    SetQuarvoMorvelConfig(empty.get());
    TBAS_EDITOR& e = *Open();
    Click(e, 159);
    ASSERT_NE(e.ClassEditor(), nullptr) << Script.Shown.join(QLatin1Char('\n')).toStdString();
    // The message names the missing parameter, once. The general message about an outdated file
    // must not come in its place or in addition.
    EXPECT_EQ(AskedCount("The parameter 'GMM_ZBOT' is not defined"), 1)
        << Script.Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Asked("outdated"));
    // The mass can still be looked at: the panel is there but locked, and the edit mode is refused
    // by the button and by the method.
    EXPECT_TRUE(e.ClassEditor()->FrameHandler()->ShowDisabled());
    e.Action_EditStart();
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_FALSE(e.Action(102)->isEnabled());
}

// Tag 181 on the borehole chosen in the panel: the standard's styles, the
// user's choice stored under the standard's number; a configuration with
// description types offers no choice.
class ObjectEditorDescriptionStyle : public ObjectEditorGroundDescription {
protected:
    void Check(bool types)
    {
        TUGLConfigs configs;
        // The style set "Short" is there in both cases, so with description types it is they, and
        // not a lack of styles, that take the choice away.
        InstallConfiguration(configs, true, types);
        TUGLConfigsInstallation installed(configs);
        // Empties the stored choices, so that a style kept from an earlier test is not
        // preselected.
        RegWriteSectionValues(UGLUserSettingsKeyPath, QStringLiteral("UGL_GEOLAY"), {});
        LocID = NewLocation(QStringLiteral("Styled"), QStringLiteral("GEO"));
        DefineClassRow();
        {
            QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
            TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GEOLAY"));
            ASSERT_NE(table, nullptr);
            auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData());
            ASSERT_NE(ground, nullptr);
            ground->UGL_Boreholes()->AddBorehole()->SetStandardID(1);
            table->TableData()->WasUpdateC = true;
            Save(*object);
        }
        TBAS_EDITOR& e = *Open();
        e.Editor_SetExternal(Layer_Editor);
        ASSERT_NE(e.ClassEditor(), nullptr);
        Click(e, 102);
        ASSERT_TRUE(e.InEditModeFlag());
        QTreeWidget* tree = e.ClassEditor()->PropertyTV();
        QTreeWidgetItem* borehole = nullptr;
        QTreeWidgetItem* above = nullptr;
        // The iterator visits a parent before its children, so above ends as the last item met
        // before the borehole, and later items do not replace it.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (QuarvoCast<TYClass_UGL_Borehole>(QuarvoItemObject(*it)))
                borehole = *it;
            else if (!borehole)
                above = *it;
        }
        ASSERT_NE(borehole, nullptr);
        ASSERT_NE(above, nullptr);
        // Chosen first, so that picking the borehole next is a change of the selection that has to
        // update the button.
        tree->setCurrentItem(above);
        EXPECT_FALSE(e.Action(181)->isEnabled()) << "no borehole at or above the chosen class";
        tree->setCurrentItem(borehole);
        ASSERT_EQ(e.Action(181)->isEnabled(), !types);
        TYClass_UGL_Conf* conf = configs.FindUGL(QStringLiteral("GEOLAY"));
        ASSERT_NE(conf, nullptr);
        // Answers the style dialog with that descriptor; gives the preselected one.
        const auto choose = [&](const QString& Descriptor) {
            QString preselected;
            // Queued before the dialog opens, because the call below does not return until it is
            // closed. The references to the local variables hold for the same reason.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<TDlgSelectDescriptor*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->windowTitle(), GetResString(4672));
                // Read before another item is chosen: it is what the dialog offered by itself.
                // Column 1 of the list holds the descriptor.
                if (d->DescView->currentItem()) preselected = d->DescView->currentItem()->text(1);
                for (int i = 0; i < d->DescView->topLevelItemCount(); ++i)
                    if (d->DescView->topLevelItem(i)->text(1) == Descriptor)
                        d->DescView->setCurrentItem(d->DescView->topLevelItem(i));
                // Accepts through the dialog's own method, as a click on its button would.
                d->TryAcceptDescriptor();
            });
            e.Action_SelectStyleSheet();
            return preselected;
        };
        if (types) {
            // Offered no choice: no dialog, nothing stored.
            e.RunCommand(181);
            // The tag is sent although its button is disabled; nothing may be chosen or stored.
            EXPECT_TRUE(conf->UserTranslationStyles.isEmpty());
            return;
        }
        // Nothing was chosen before, so the standard's own style comes preselected. The choice is
        // kept as number=descriptor, here 1 for the standard of the borehole.
        EXPECT_EQ(choose(QStringLiteral("SHORTTEXT")), QStringLiteral("$DADORIVU$"));
        EXPECT_EQ(conf->UserTranslationStyles, QStringList{QStringLiteral("1=SHORTTEXT")});
        QStringList stored;
        // Read from the registry as well, since the list in the configuration alone would be lost
        // with the program.
        RegReadSectionValues(UGLUserSettingsKeyPath, QStringLiteral("UGL_GEOLAY"), stored);
        EXPECT_EQ(stored, QStringList{QStringLiteral("1=SHORTTEXT")});
        // The stored style comes preselected; back to the standard's own.
        EXPECT_EQ(choose(QStringLiteral("$DADORIVU$")), QStringLiteral("SHORTTEXT"));
        // Going back writes the standard's own style as an entry of its own; the line for standard
        // 1 is replaced and not removed or doubled.
        EXPECT_EQ(conf->UserTranslationStyles, QStringList{QStringLiteral("1=$DADORIVU$")});
    }
};

TEST_F(ObjectEditorDescriptionStyle, IsStoredPerStandard)
{
    Check(false);
}

TEST_F(ObjectEditorDescriptionStyle, IsNotOfferedWithDescriptionTypes)
{
    Check(true);
}

}  // namespace
