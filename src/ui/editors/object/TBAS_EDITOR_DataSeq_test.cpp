// The data-sequence page of the editor on a location with two sequences:
// the list beside the grid of the selected one, the grid following the
// selection, a removal that lets go of the shown table first; and its
// picture for the screenshot run ("object-editor-datasequences.png").
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/editors/object/QuarvoDataSeqCommandDialogs.h"
#include "ui/editors/object/QuarvoDataSeqLayoutCalculation.h"
#include "ui/editors/object/QuarvoDataSeqPanel.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace ObjectEditorTest;

namespace {

// Fixture with two object types that have sequence tables: the plain location DEMO and the
// borehole log Y1BORLOG. Prompts, import filters and calculation templates are global to the
// program, so the fixture clears them after each test.
class ObjectEditorDataSeq : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        // The name field is 40 characters wide. That is the maximum length which the rename and
        // new test expects the name prompt to receive.
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSND"), 10, {}, {QStringLiteral("SNDID")})
            ->FieldDefs()
            ->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 40, 0, 0, 0, QStringLiteral("Name"));
        // The structure is kept in a variable because its depth field gets a unit below. SNDID,
        // DEPTH and SNDVALUE are the fields a value record is made of.
        TYClass_TableStructure* values =
            AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSNV"), 11, {},
                     {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
        values->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit(QStringLiteral("m"));
        // The borehole log with its three kinds of sequences.
        AddType(QStringLiteral("Y1BORLOG"), QStringLiteral("Borehole log"), true);
        // The same two tables as for DEMO under the log's own names, so a log can hold sequences
        // too.
        AddTable(QStringLiteral("Y1BORLOG"), QStringLiteral("Y1BORLOGSND"), 10, {}, {QStringLiteral("SNDID")})
            ->FieldDefs()
            ->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 40, 0, 0, 0, QStringLiteral("Name"));
        AddTable(QStringLiteral("Y1BORLOG"), QStringLiteral("Y1BORLOGSNV"), 11, {},
                 {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
    }
    void TearDown() override
    {
        // The tests install prompts that capture their local variables by reference. These must go
        // before the next test, as those locals no longer exist by then.
        ResetDataSeqPrompts();
        // Only some tests create the filters, hence the check.
        if (QuarvoDataSeqImportFilters()) FreeQuarvoDataSeqImportFilters();
        if (QuarvoConfig()) QuarvoConfig()->DataseqCalculations()->Clear();
        ObjectEditor::TearDown();
    }
    // The values of the sequence of that name, as "depth=value".
    QStringList Values(TBAS_EDITOR& E, const char* Name) const
    {
        // Field 3 holds the depth and field 4 the value, matching what StoreSequences writes. A
        // name that is not found gives an empty list, just like a sequence without records, so a
        // test that expects rows also proves that the sequence exists.
        QStringList rows;
        if (const TYClass_Table* t = E.QuarvoObject()->DATASEQ_FindTableByName(QString::fromLatin1(Name)))
            for (int i = 0; i < t->GetRecordCount(); ++i)
                rows << t->GetRecord(i)->GetValue(3) + QLatin1Char('=') + t->GetRecord(i)->GetValue(4);
        return rows;
    }
    // Two stored sequences of the location.
    void StoreSequences()
    {
        // Writes through a separately loaded object and saves it, so the editor opened afterwards
        // reads the sequences from the database.
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        // The differing record counts, 4 and 2, let a test tell from the count alone which
        // sequence the grid shows.
        for (auto [name, rows] : {std::pair{"Cone resistance", 4}, std::pair{"Friction", 2}}) {
            TYClass_Table* sequence = object->DATASEQ_CreateNew(QString::fromLatin1(name));
            for (int i = 1; i <= rows; ++i) {
                TYClass_Record* record = sequence->AppendObjectRecord(false);
                // Depths go up by 0.75 and values by 1.25. Cone resistance therefore ends at depth
                // 3.00 with 5.00, and Friction at 1.50 with 2.50. Later tests calculate from these
                // numbers.
                record->SetValue(3, QString::number(i * 0.75, 'f', 2));
                record->SetValue(4, QString::number(i * 1.25, 'f', 2));
            }
        }
        // The summary table is brought up to date before the object is saved, so both are stored
        // together.
        object->TTABS_UpdateSummaryTable(CatT_DataSequence);
        Save(*object);
    }
    // Column 1 of the tree holds the name as shown to the user, without the prefix of a design
    // profile or of general data. The order is that of the list.
    QStringList ListNames(TDataSeqPanel& Panel) const
    {
        QStringList names;
        for (int i = 0; i < Panel.FDataSequenceTreeList->topLevelItemCount(); ++i)
            names << Panel.FDataSequenceTreeList->topLevelItem(i)->text(1);
        return names;
    }
};

TEST_F(ObjectEditorDataSeq, TheGridShowsTheSelectedSequenceAndARemovalLetsGoOfItFirst)
{
    StoreSequences();
    TBAS_EDITOR& e = *Open();
    e.resize(900, 500);
    e.Editor_SetExternal(DataSeq_Editor);
    TDataSeqPanel* panel = e.DataSeqPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ListNames(*panel),
              QStringList({QStringLiteral("Cone resistance"), QStringLiteral("Friction")}));
    ASSERT_NE(e.ObjectGrid(), nullptr);
    // Nothing has been selected yet: the page shows the first sequence by itself, and 4 records
    // mean Cone resistance.
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 4);
    // False selects by name; the commands pass true when they hold a descriptor.
    panel->SelectDataSeq(QStringLiteral("Friction"), false);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 2);

    // Command 102 switches the editor into edit mode, without which the removal button is
    // disabled.
    Click(e, 102);
    // Replaces the panel's question by a yes, so that no dialog waits for an answer.
    panel->Ask = [](const QString&, const QString&) { return true; };
    // Friction is both the selected sequence and the one shown in the grid. This is the case in
    // which the grid has to let go of the table before it is removed.
    panel->BT_SND3->click();
    EXPECT_EQ(ListNames(*panel), QStringList({QStringLiteral("Cone resistance")}));
    ASSERT_NE(e.ObjectGrid(), nullptr) << "the first sequence shown again";
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 4);

    // Another page and back: the panel goes and comes with the page.
    e.Editor_SetExternal(::GenData_Editor);
    // The panel pointer taken above is no longer usable from here on.
    EXPECT_EQ(e.DataSeqPanel(), nullptr);
}

TEST_F(ObjectEditorDataSeq, ANewRecordTakesTheDepthBeforePlusTheInterval)
{
    StoreSequences();
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(DataSeq_Editor);
    TDataSeqPanel* panel = e.DataSeqPanel();
    ASSERT_NE(panel, nullptr);
    Click(e, 102);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    TYClass_Table* table = e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    // The index is looked up by name, so the test does not depend on the position of the depth
    // field.
    const int depth = table->FindFieldIndex(QStringLiteral("DEPTH"));
    panel->CBAutoTiefe->setChecked(true);
    panel->RETiefe->setValue(0.5);
    // Records count from 0, so index 3 is the fourth one, with depth 4 * 0.75 = 3.00. Together
    // with the interval of 0.5 the next depth must be 3.5.
    e.ObjectGrid()->SetFocusedQuarvoRecordIndex(3);  // the record ending at 3
    Click(e, 122);
    ASSERT_EQ(table->GetRecordCount(), 5);
    QStringList depths;
    // All depths are collected because the test does not fix where in the table the new record
    // lands.
    for (int i = 0; i < table->GetRecordCount(); ++i)
        depths << table->GetRecord(i)->GetValue(depth);
    // Either way of writing the number is accepted, with one or two decimals.
    EXPECT_TRUE(depths.contains(QStringLiteral("3.5")) || depths.contains(QStringLiteral("3.50")))
        << depths.join(QLatin1Char(' ')).toStdString();
    // The depth reaches the new record by way of the field's default value, which is still set
    // after the command.
    EXPECT_EQ(table->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Def(), QStringLiteral("3.5"));

    // Without the automatic interval the default goes.
    panel->CBAutoTiefe->setChecked(false);
    // The default from the first insertion has to be cleared, or the next record would silently
    // take 3.5 again.
    Click(e, 122);
    EXPECT_TRUE(table->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Def().isEmpty());
}

TEST_F(ObjectEditorDataSeq, NewAndRenameAskForANameOnlyInEditModeAndSelectTheSequence)
{
    StoreSequences();
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(DataSeq_Editor);
    TDataSeqPanel* panel = e.DataSeqPanel();
    ASSERT_NE(panel, nullptr);
    // Opening the page alone does not allow changes. Export works regardless, since it needs just
    // a shown object and a selection.
    EXPECT_FALSE(panel->BT_SND1->isEnabled()) << "not in edit mode";
    EXPECT_FALSE(panel->BT_SND2->isEnabled());
    EXPECT_TRUE(panel->btn_SNDExport->isEnabled());
    Click(e, 102);
    EXPECT_TRUE(panel->BT_SND1->isEnabled());
    EXPECT_TRUE(panel->BT_SND2->isEnabled());
    QString caption;
    QStringList inUse;
    int maxLength = -1;
    QString answer;
    // Stands in for the name dialog. It records what the command passes in and answers with the
    // variable answer; an empty answer means cancelled. One prompt thus serves all the clicks
    // below.
    DataSeqPrompts().InputName = [&](const QString& Caption, const QStringList& Existing, int MaxLength,
                                     QString& Name) {
        caption = Caption;
        inUse = Existing;
        maxLength = MaxLength;
        Name = answer;
        return !answer.isEmpty();
    };
    // Cancelled: nothing new.
    panel->BT_SND1->click();
    EXPECT_EQ(ListNames(*panel).size(), 2);
    answer = QStringLiteral("Pore pressure");
    panel->BT_SND1->click();
    EXPECT_EQ(caption, QStringLiteral("Data sequence name"));
    // Sorted first, because the order in which the names are collected is not part of what is
    // tested.
    inUse.sort();
    EXPECT_EQ(inUse, QStringList({QStringLiteral("Cone resistance"), QStringLiteral("Friction")}));
    // The width of the field SNDNAME from AdjustTypes.
    EXPECT_EQ(maxLength, 40);
    EXPECT_EQ(ListNames(*panel), QStringList({QStringLiteral("Cone resistance"), QStringLiteral("Friction"),
                                              QStringLiteral("Pore pressure")}));
    // The descriptors are kept, as the rename below has to leave the same sequence selected under
    // its new name.
    const QStringList selected = panel->SelectedDescriptors();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(panel->ItemOfDescriptor(selected.first())->text(1), QStringLiteral("Pore pressure"));
    ASSERT_NE(e.ObjectGrid(), nullptr) << "the new sequence's grid";
    // The new sequence is selected alone, its table is shown, and it can be written to, as
    // CanEditDataSeq demands.
    EXPECT_TRUE(e.CanEditDataSeq());

    // Rename the selected one; its own name changes nothing.
    answer = QStringLiteral("Pore pressure");
    // The command frees the grid before it tries the rename. The grid check after this click
    // proves that it is shown again although the name stayed the same.
    panel->BT_SND2->click();
    EXPECT_EQ(ListNames(*panel).size(), 3);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    answer = QStringLiteral("u2");
    panel->BT_SND2->click();
    EXPECT_EQ(ListNames(*panel), QStringList({QStringLiteral("Cone resistance"), QStringLiteral("Friction"),
                                              QStringLiteral("u2")}));
    // A rename changes the name and not the descriptor, so the list kept from before must still
    // match.
    EXPECT_EQ(panel->SelectedDescriptors(), selected) << "the same sequence, selected again";
    Click(e, 103);
    // Loaded anew from the database after command 103, so the names compared are the stored ones
    // and not those of the open editor.
    QuarvoPtr<TYClass_QuarvoObject> stored = Load(LocID);
    QStringList names;
    // The list kind sndlt_all takes in every sequence of this location.
    stored->DATASEQ_AddNames(names, false, sndlt_all, true, true);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Cone resistance"), QStringLiteral("Friction"),
                                  QStringLiteral("u2")}));
}

TEST_F(ObjectEditorDataSeq, ABoreholeLogMakesDesignProfilesAndGeneralDataOfItsKind)
{
    const qint32 log = NewLocation(QStringLiteral("Log 1"), QStringLiteral("Y1BORLOG"));
    TYOMDB_Object* node = ObjectNode(*Project, log);
    ASSERT_NE(node, nullptr);
    // The editor is kept in the fixture's member; e is a reference to it for the length of the
    // test.
    Editor = OpenOn(node);
    TBAS_EDITOR& e = *Editor;
    e.Editor_SetExternal(DataSeq_Editor);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    // The list kind follows the radio buttons of the panel, and with it the way in which the new
    // button makes a sequence.
    e.DataSeqPanel()->SNDRB_DP->setChecked(true);
    ASSERT_EQ(e.DataSeqPanel()->Kind(), sndlt_dp);
    ASSERT_TRUE(e.DataSeqPanel()->BT_SND1->isEnabled());
    bool depthChoice = false;
    // The log type has no sequence types, so the command uses this prompt and not the type dialog.
    // NoDepthChoice arrives as false, which the test turns round into depthChoice.
    DataSeqPrompts().DesignProfile = [&](const QStringList&, bool NoDepthChoice, QString& Name, int& Type) {
        depthChoice = !NoDepthChoice;
        Name = QStringLiteral("Upper");
        Type = dpt_user;
        return true;
    };
    // The panel is fetched from the editor for each use rather than held in a variable, as a
    // command may replace it.
    e.DataSeqPanel()->BT_SND1->click();
    EXPECT_TRUE(depthChoice);
    EXPECT_EQ(ListNames(*e.DataSeqPanel()), QStringList({QStringLiteral("Upper")}));
    EXPECT_EQ(e.DataSeqPanel()->SelectedDescriptors().size(), 1);
    // The list shows Upper, while the object keeps the profile as _DPLE:Upper. The prefix carries
    // the kind of profile along with the name.
    EXPECT_NE(e.QuarvoObject()->DATASEQ_FindTableByName(QStringLiteral("_DPLE:Upper")), nullptr);

    e.DataSeqPanel()->SNDRB_USER->setChecked(true);
    ASSERT_EQ(e.DataSeqPanel()->Kind(), sndlt_gds);
    QString caption;
    // General data without types asks through the dictionary prompt, even though this object has
    // no dictionary set up in the test.
    DataSeqPrompts().DictionaryName = [&](const QString& Caption, const QStringList&, const QStringList&,
                                          QString& Name) {
        caption = Caption;
        Name = QStringLiteral("A");
        return true;
    };
    e.DataSeqPanel()->BT_SND1->click();
    EXPECT_EQ(caption, QStringLiteral("New"));
    EXPECT_EQ(ListNames(*e.DataSeqPanel()), QStringList({QStringLiteral("A")}));
    // Again the prefix marks the kind: A in the list is _GDS:A in the object.
    // DataSeq_ImportWithFilter puts the same prefix before imported series.
    EXPECT_NE(e.QuarvoObject()->DATASEQ_FindTableByName(QStringLiteral("_GDS:A")), nullptr);
}

TEST_F(ObjectEditorDataSeq, AFormulaTemplateCalculatesASequenceFromAnother)
{
    StoreSequences();
    // The collection owns the template; TearDown clears it, so the pointer is used within this
    // test only.
    auto* formula = QuarvoConfig()->DataseqCalculations()->AddClassToCollection<TYClass_DataseqCalculation>();
    // The target stands left of the equals sign and the source right of it. Friction exists
    // already and is to be overwritten with twice the cone resistance.
    formula->SetName(QStringLiteral("$Friction[4]$ = $>DS:Cone resistance$ * 2"));
    formula->SetCalculationType(tdsct_formula);
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(DataSeq_Editor);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    Click(e, 102);
    ASSERT_TRUE(e.DataSeqPanel()->BT_DSCalc->isEnabled());
    bool rostOffered = true;
    int operation = 0;
    // Returns whatever operation holds, so the same prompt first plays a cancelled dialog (0) and
    // then a chosen template (1).
    DataSeqPrompts().Calculation = [&](double& Baseline, bool Rost, TYClass_DataseqCalculation*& Template) {
        // The base line preset by the command, also when the dialog is opened for a formula.
        EXPECT_DOUBLE_EQ(Baseline, 0.5);
        rostOffered = Rost;
        Template = formula;
        return operation;
    };
    // The save before the command builds the page anew.
    e.DataSeqPanel()->BT_DSCalc->click();
    EXPECT_FALSE(rostOffered) << "no fluorescence sounding";
    // With 0 the command returns before it touches the sequences, and the two stored records
    // remain.
    EXPECT_EQ(Values(e, "Friction").size(), 2) << "nothing chosen";
    operation = 1;
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    e.DataSeqPanel()->BT_DSCalc->click();
    const QStringList friction = Values(e, "Friction");
    // Four records, one for each depth of Cone resistance: the two old records of Friction were
    // replaced and not added to.
    ASSERT_EQ(friction.size(), 4) << friction.join(QLatin1Char(' ')).toStdString();
    // The last source record is 4 * 1.25 = 5.00, and doubled it gives 10.
    EXPECT_EQ(friction.last().section(QLatin1Char('='), 1).toDouble(), 10.0) << "twice 5.00 at 3.00";
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    EXPECT_EQ(ListNames(*e.DataSeqPanel()).size(), 2);
}

// A layout template runs the layout calculation the program installed on
// the edited object, named by the layout's file and the database; what it
// calculates into the object shows in the list. Without an installed
// calculation the command fails and the object keeps its sequences.
TEST_F(ObjectEditorDataSeq, ALayoutTemplateCalculatesIntoTheEditedObjectThroughTheInstalledRun)
{
    StoreSequences();
    // The name of a layout template is the path of the layout; the command passes it on unchanged
    // as the file.
    auto* layout = QuarvoConfig()->DataseqCalculations()->AddClassToCollection<TYClass_DataseqCalculation>();
    layout->SetName(QStringLiteral("/layouts/Friction.YLO"));
    layout->SetCalculationType(tdsct_layout);
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(DataSeq_Editor);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    Click(e, 102);
    DataSeqPrompts().Calculation = [&](double&, bool, TYClass_DataseqCalculation*& Template) {
        Template = layout;
        return 1;
    };
    QStringList runs;
    // Kept for comparison only. The run must receive the object open in the editor, since results
    // written into a copy would not reach the list.
    const TYClass_QuarvoObject* edited = e.QuarvoObject();
    SetDataSeqLayoutCalculation(
        [&](const QString& File, const QString& Database, TYClass_QuarvoObject& Object) {
            runs << File + QLatin1Char('|') + Database;
            EXPECT_EQ(&Object, edited);
            // Acts as the layout's result: a new sequence made directly in the object, which the
            // command then has to bring into the list by itself.
            EXPECT_NE(Object.DATASEQ_CreateNew(QStringLiteral("From layout")), nullptr);
            return true;
        });
    // The installed run is global and captures locals of this test. The destructor removes it on
    // every way out, including an ASSERT that returns early.
    struct TUninstall {
        ~TUninstall() { SetDataSeqLayoutCalculation({}); }
    } uninstall;
    ASSERT_TRUE(e.DataSeqPanel()->BT_DSCalc->isEnabled());
    e.DataSeqPanel()->BT_DSCalc->click();
    // Exactly one entry, so the run was called once, with the file and the database name in that
    // order.
    EXPECT_EQ(runs, QStringList{QStringLiteral("/layouts/Friction.YLO|") + e.Database()->DatabaseName()});
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    EXPECT_TRUE(ListNames(*e.DataSeqPanel()).contains(QStringLiteral("From layout")))
        << ListNames(*e.DataSeqPanel()).join(QLatin1Char(' ')).toStdString();

    // From here the second half tests the command without an installed run.
    SetDataSeqLayoutCalculation({});
    const QStringList before = ListNames(*e.DataSeqPanel());
    QString error;
    // The error leaves the click handler as an exception and ends in the application's handler.
    // This one keeps the message in a string so that the test can look at it.
    const TQuarvoExceptionHandler previous =
        QuarvoApplication::SetExceptionHandler([&error](std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const EQuarvoError& Error) {
                error = Error.Message();
            } catch (...) {
                error = QStringLiteral("another error");
            }
        });
    e.DataSeqPanel()->BT_DSCalc->click();
    // The former handler is put back before the checks, as the lambda refers to the local error.
    QuarvoApplication::SetExceptionHandler(previous);
    EXPECT_TRUE(error.contains(QStringLiteral("TDataSeqLayoutCalculation"))) << error.toStdString();
    // Still the one run from the first half.
    EXPECT_EQ(runs.size(), 1);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    // The command fails before it refreshes the list, and the object has not been changed, so the
    // names are the same as before.
    EXPECT_EQ(ListNames(*e.DataSeqPanel()), before);
    EXPECT_FALSE(YActionActive()) << "the progress window stopped";
}

TEST_F(ObjectEditorDataSeq, AFileImportedIntoTheCurrentSequenceReplacesItsValues)
{
    StoreSequences();
    // The folder with the filter definitions and the import file is deleted at the end of the
    // test.
    QTemporaryDir folder;
    TYClass_DataSeqImportFiltersDefs* defs =
        CreateQuarvoDataSeqImportFilters(folder.path() + QLatin1Char('/'));
    ASSERT_NE(defs, nullptr);
    const QString file = folder.filePath(QStringLiteral("friction.txt"));
    {
        QFile out(file);
        // The inner block closes the file, so its content is written out before the import reads
        // it.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("1.00\t7.00\n2.00\t8.00\n3.00\t9.00\n");
    }
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(DataSeq_Editor);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    // Selected before edit mode, as the import goes into the current sequence. Its descriptor is
    // noted for comparison after the list has been rebuilt.
    e.DataSeqPanel()->SelectDataSeq(QStringLiteral("Friction"), false);
    const QString friction = e.DataSeqPanel()->FDataSeq_LastDescriptor;
    Click(e, 102);
    ASSERT_TRUE(e.DataSeqPanel()->BT_SND4->isEnabled());
    QString offeredName;
    // Plays the import dialog: it sets up the filter that the command then fetches again under the
    // same name. Both sides get the same object, which is how the file and the mode reach the
    // import.
    DataSeqPrompts().ImportSond = [&](QString& Filter, const QString& CurrentName) {
        EXPECT_EQ(Filter, QStringLiteral("SONDUSER")) << "the free filter first";
        offeredName = CurrentName;
        TYClass_DataSeqImportFilter* user = QuarvoDataSeqImportFilters()->NeedFilter(Filter);
        user->SetDepthColumn(1);
        user->SetDataStart(2);
        user->SetDecimalDelimiter(QStringLiteral("."));
        user->SetSeriesCount(1);
        user->ImportFileName = file;
        user->UsedReduction = 1;
        // This mode makes the command pass the descriptor of the current sequence to the filter
        // and select that sequence again at the end.
        user->ImportDataSeqMode = idsqm_UpdateCurrent;
        return true;
    };
    e.DataSeqPanel()->BT_SND4->click();
    // The name was read before the save, which may rebuild the panel, and still reaches the
    // dialog.
    EXPECT_EQ(offeredName, QStringLiteral("Friction"));
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    EXPECT_EQ(e.DataSeqPanel()->SelectedDescriptors(), QStringList({friction})) << "selected again";
    const QStringList values = Values(e, "Friction");
    // Three lines in the file against two stored records: the old values are gone and not mixed
    // with the new ones.
    ASSERT_EQ(values.size(), 3) << values.join(QLatin1Char(' ')).toStdString();
    EXPECT_DOUBLE_EQ(values.last().section(QLatin1Char('='), 1).toDouble(), 9.0);
    EXPECT_EQ(ListNames(*e.DataSeqPanel()).size(), 2) << "no new sequence";
}

// A borehole log's PCPT sequences come from files: one with a table
// description (here in lower case) is read with the UNIPLOT filter, the
// update removes every sequence before reading the new file, and a file of
// the other kind needs its filter, which raises when it is not defined.
TEST_F(ObjectEditorDataSeq, PCPTFilesImportAndUpdateTheSequencesOfABoreholeLog)
{
    QTemporaryDir folder;
    ASSERT_NE(CreateQuarvoDataSeqImportFilters(folder.path() + QLatin1Char('/')), nullptr);
    // Lines end in CR LF, including the last one. The check is an EXPECT because an ASSERT cannot
    // be used in a function that returns a value.
    const auto write = [&](const char* Name, const QStringList& Lines) {
        const QString file = folder.filePath(QString::fromLatin1(Name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return file;
    };
    // Builds one data line with fixed columns of 5, 9, 10, 11 and 11 characters, right-aligned, 46
    // in all. The third column is the time, constant at 0.00.
    const auto uniplot = [](int Record, const char* Depth, const char* A, const char* B) {
        return QString::number(Record).rightJustified(5) + QString::fromLatin1(Depth).rightJustified(9) +
               QStringLiteral("0.00").rightJustified(10) + QString::fromLatin1(A).rightJustified(11) +
               QString::fromLatin1(B).rightJustified(11);
    };
    // The description names the columns in the order in which uniplot writes them. For A the text
    // is "Cone, MPa", and the sequence is later expected as Cone, without the unit.
    const QStringList head{QStringLiteral("UNIPLOT data export"), QStringLiteral("table description"),
                           QStringLiteral("COLUMN ID: name"),     QStringLiteral("REC: record"),
                           QStringLiteral("DEPTH: depth"),        QStringLiteral("TIME: time"),
                           QStringLiteral("A: Cone, MPa"),        QStringLiteral("B: Friction"),
                           QStringLiteral("DATA TABLE")};
    const QString first = write(
        "first.txt", head + QStringList{uniplot(1, "1.00", "1.5", "2.0"), uniplot(2, "2.00", "1.6", "2.5")});
    // One record instead of two, with other values, so that replaced, added and unchanged
    // sequences can be told apart after the update.
    const QString second = write("second.txt", head + QStringList{uniplot(1, "1.00", "7.5", "8.0")});
    // Bare numbers without a description, which lead to a different filter than the two files
    // above.
    const QString other = write("other.txt", {QStringLiteral("1.00 2.00"), QStringLiteral("2.00 3.00")});

    const qint32 log = NewLocation(QStringLiteral("Log 1"), QStringLiteral("Y1BORLOG"));
    Editor = OpenOn(ObjectNode(*Project, log));
    TBAS_EDITOR& e = *Editor;
    e.Editor_SetExternal(DataSeq_Editor);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    Click(e, 102);
    // A borehole log starts with the PCPT list, with no radio button pressed.
    ASSERT_EQ(e.DataSeqPanel()->Kind(), sndlt_pcpt);
    ASSERT_TRUE(e.DataSeqPanel()->BT_SND1->isEnabled());
    QString file = first;
    // The prompt reads the variable file at each call, so a new assignment is enough to offer the
    // next file.
    DataSeqPrompts().OpenFile = [&](const QString&) { return file; };
    // For PCPT sequences this button starts the import from a file instead of asking for a name.
    e.DataSeqPanel()->BT_SND1->click();
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    EXPECT_EQ(ListNames(*e.DataSeqPanel()),
              QStringList({QStringLiteral("Cone"), QStringLiteral("Friction")}));
    EXPECT_EQ(Values(e, "Cone").size(), 2);

    file = second;
    // The panel may have been rebuilt by the import, so the answer is set on the current one.
    e.DataSeqPanel()->Ask = [](const QString&, const QString&) { return true; };
    ASSERT_TRUE(e.DataSeqPanel()->BT_SND2->isEnabled());
    // With the PCPT list this button updates instead of renaming: it removes the sequences first
    // and then imports the second file.
    e.DataSeqPanel()->BT_SND2->click();
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    EXPECT_EQ(ListNames(*e.DataSeqPanel()), QStringList({QStringLiteral("Cone"), QStringLiteral("Friction")}))
        << "replaced, not added";
    const QStringList cone = Values(e, "Cone");
    // The second file has a single record, so a count of 3 would mean that its values had been
    // added to the old ones.
    ASSERT_EQ(cone.size(), 1) << cone.join(QLatin1Char(' ')).toStdString();
    EXPECT_DOUBLE_EQ(cone.first().section(QLatin1Char('='), 1).toDouble(), 7.5);

    // Declining the removal keeps the sequences and reads no file.
    file = other;
    e.DataSeqPanel()->Ask = [](const QString&, const QString&) { return false; };
    e.DataSeqPanel()->BT_SND2->click();
    // One record is still there from the second file. An import of the other file would have
    // raised an error, which the next line rules out.
    EXPECT_EQ(Values(e, "Cone").size(), 1);
    EXPECT_TRUE(Errors.isEmpty());

    e.DataSeqPanel()->BT_SND1->click();
    // The filter is looked up before the shown table is let go of, so the error leaves the list as
    // it was, which the last check confirms.
    EXPECT_FALSE(Errors.isEmpty()) << "the other kind's filter is not defined";
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    EXPECT_EQ(ListNames(*e.DataSeqPanel()),
              QStringList({QStringLiteral("Cone"), QStringLiteral("Friction")}));
}

TEST_F(ObjectEditorDataSeq, Screenshot)
{
    // Skipped in ordinary runs, which set no folder for the pictures.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    StoreSequences();
    TBAS_EDITOR& e = *Open();
    e.resize(1000, 560);
    e.Editor_SetExternal(DataSeq_Editor);
    // Lets the event loop run for 50 ms, so that layout and painting can take place before the
    // picture is taken.
    QTest::qWait(50);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    const QImage picture = e.grab().toImage();
    // Creates the folder with its parents if needed, since saving a picture does not create one.
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(picture.save(
        QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("object-editor-datasequences.png"))));
}

}  // namespace
