// The mask editor's record operations on the layers of an edit object:
// moving (a step past the last layer makes a new one, an empty last layer
// goes again), inserting, duplicating, deleting, the permissions from the
// table options, and cancelling a typed value.
#include "ui/editors/QuarvoMaskEditor.h"

#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/table/TY_Table.h"
#include "ui/editors/MaskEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace MaskEditorTest;

namespace {

// Drives a mask editor through its public record operations and checks the record position, field
// values, focus and recorded dialogs after each step. The layer tests fill the table first and
// then open the editor on it, and the answers to dialogs come from a recorder the test can set
// beforehand. Hooks are lambdas that count calls or write back through their reference parameters.
// A second fixture builds its own editor on the version titles, where the record index and the
// version number are two different things.
class MaskEditorRecords : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        MaskEditorFixture::SetUp();
        BuildLayerMask();
    }
    void ThreeLayers()
    {
        AddLayer("1.0", "sand");
        AddLayer("2.5", "gravel");
        AddLayer("4.0", "silt");
    }
    // The index counts from zero and the record count does not, so "2/3 page 0" is the last of
    // three layers seen on the first page. One string lets a single comparison catch a wrong
    // index, a leftover record or a wrong page.
    QString Position() const
    {
        return QStringLiteral("%1/%2 page %3")
            .arg(Editor->CurrentRecordIndex())
            .arg(Editor->RecordCount())
            .arg(Editor->currentIndex());
    }
};

TEST_F(MaskEditorRecords, NextPastTheLastLayerMakesAnEmptyOneThatPreviousRemovesAgain)
{
    ThreeLayers();
    OpenEditor();
    EXPECT_FALSE(Editor->CanNavigate(engd_GotoPrev));
    Editor->Navigate(engd_GotoLast);
    EXPECT_EQ(Position(), QStringLiteral("2/3 page 0"));
    EXPECT_EQ(Value("SOIL"), QStringLiteral("silt"));
    EXPECT_TRUE(Editor->CanNavigate(engd_GotoNext)) << "a new layer can follow";
    EXPECT_FALSE(Editor->CanNavigate(engd_GotoLast));
    // Leaving page 0 first gives the next check its meaning: "page 0" after the step then shows
    // that a new layer turns the mask back to its first page.
    Editor->SwitchToMask(1, true);
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Position(), QStringLiteral("3/4 page 0"));
    EXPECT_TRUE(Editor->MaskIsEmpty());
    EXPECT_EQ(FocusedField(), QStringLiteral("DEPTH"));
    // Still empty: no further layer.
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Position(), QStringLiteral("3/4 page 0"));
    EXPECT_FALSE(Editor->HasSyntaxMsg()) << "an empty last layer is no error";
    // The step goes from index 3 to 2 while the count falls from 4 to 3. Removing the empty layer
    // and moving back must not add up to two steps, which would end at index 1.
    Editor->Navigate(engd_GotoPrev);
    EXPECT_EQ(Position(), QStringLiteral("2/3 page 0")) << "back exactly one, the empty layer gone";
    EXPECT_EQ(Value("SOIL"), QStringLiteral("silt"));
    Editor->Navigate(engd_GotoFirst);
    EXPECT_EQ(Position(), QStringLiteral("0/3 page 0"));
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MaskEditorRecords, OutsideEditModeNextStopsAtTheLastLayer)
{
    ThreeLayers();
    OpenEditor(MSKEdLayers, false);
    Editor->Navigate(engd_GotoLast);
    EXPECT_FALSE(Editor->CanNavigate(engd_GotoNext));
    // Navigate is called although CanNavigate has just refused, so the stop at the last layer is
    // checked in the move itself and not just in the query.
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Position(), QStringLiteral("2/3 page 0"));
    EXPECT_FALSE(ControlOf("SOIL")->isEnabled());
}

TEST_F(MaskEditorRecords, AnEmptyLayerBeforeOthersIsASyntaxErrorThatKeepsThePosition)
{
    AddLayer("1.0");
    // This row carries nothing but its key fields, and that still counts as an empty layer.
    Row(*Layers(), {{"PRJ_ID", "ABC123"}, {"LOCID", "42"}});
    AddLayer("4.0");
    OpenEditor();
    // Arriving on the empty layer is allowed and sets the message without a dialog. The second
    // Next is the one that is refused and shows it, which is why exactly one dialog is expected
    // below.
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Position(), QStringLiteral("1/3 page 0"));
    EXPECT_TRUE(Editor->HasSyntaxMsg());
    EXPECT_EQ(Editor->ValidInfo().ErrorMessage,
              QStringLiteral("More layers follow - spaces are not allowed here."));
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Position(), QStringLiteral("1/3 page 0")) << "the check refuses the move";
    EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral(
                                 "Input control|1|More layers follow - spaces are not allowed here.")});
    EXPECT_EQ(FocusedField(), QStringLiteral("DEPTH")) << "the first field of the page";
}

TEST_F(MaskEditorRecords, DeletingAsksWithNoAsDefaultAndTheOnlyLayerIsReplacedByAnEmptyOne)
{
    AddLayer("1.0", "sand");
    OpenEditor();
    int before = 0, after = 0;
    // The delete hook captures this flag by reference, so changing it between two calls switches
    // the veto on or off without installing a new hook.
    bool allow = true;
    Editor->OnBeforeDeleteRecord = [&](QObject*, TYClass_Table*, bool& Allow, TYClass_Record*) {
        ++before;
        Allow = allow;
    };
    Editor->OnAfterDeleteRecord = [&](QObject*, TYClass_Table*) { ++after; };
    ASSERT_TRUE(Editor->State_CanDeleteRecord());
    // No answer has been set yet, so this call must end at the question: the hook before deletion
    // is not reached until the user has confirmed.
    Editor->DeleteRecord();
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral("Delete layer|3|Do you really want to remove the current layer?")});
    EXPECT_EQ(Dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No is the default";
    EXPECT_EQ(before, 0) << "not confirmed";
    EXPECT_EQ(Value("SOIL"), QStringLiteral("sand"));
    Dialogs.Answer = mrYes;
    // Now the question is answered with Yes but the hook refuses. The before counter rises, the
    // after counter stays at 0 and the layer keeps its value.
    allow = false;
    Editor->DeleteRecord();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0) << "vetoed";
    EXPECT_EQ(Value("SOIL"), QStringLiteral("sand"));
    allow = true;
    // The deletion starts from page 1, so the position checked afterwards also shows the return to
    // page 0. The count stays at 1 because an empty layer takes the place of the deleted one.
    Editor->SwitchToMask(1, false);
    Editor->DeleteRecord();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Position(), QStringLiteral("0/1 page 0"));
    EXPECT_TRUE(Editor->MaskIsEmpty()) << "a new record without default values";
    EXPECT_EQ(FocusedField(), QStringLiteral("DEPTH"));
}

TEST_F(MaskEditorRecords, ADuplicatedMainLayerIsInsertedWithAnEmptyDepth)
{
    ThreeLayers();
    OpenEditor();
    // Collecting the flag of each call checks two things at once: the hook ran exactly once, and
    // it was told that the record is a duplicate.
    std::vector<bool> inserted;
    Editor->OnAfterInsertRecord = [&](QObject*, TYClass_Table*, bool Duplicated, TYClass_Record*) {
        inserted.push_back(Duplicated);
    };
    Editor->SetCurrentRecordIndex(1);
    Editor->ShowData(false);
    ASSERT_TRUE(Editor->State_CanDuplicateRecord());
    // The argument is the index the copy takes. With layer 1 as the source, the copy lands at 2
    // and silt moves from 2 to 3, which the check on record 3 confirms.
    EXPECT_TRUE(Editor->DuplicateRecord(2));
    EXPECT_EQ(Position(), QStringLiteral("2/4 page 0"));
    EXPECT_EQ(Value("SOIL"), QStringLiteral("gravel"));
    EXPECT_EQ(Value("DEPTH"), QString());
    EXPECT_EQ(Value("PRJ_ID"), QStringLiteral("ABC123"));
    EXPECT_EQ(inserted, std::vector<bool>{true});
    EXPECT_EQ(LayersFixture::Value(Layers()->GetRecord(3), *Layers(), "SOIL"), QStringLiteral("silt"));
    // An empty layer is not duplicated.
    Editor->Navigate(engd_GotoLast);
    Editor->Navigate(engd_GotoNext);
    EXPECT_FALSE(Editor->DuplicateRecord(5));
}

TEST_F(MaskEditorRecords, InsertPutsANewLayerBeforeTheCurrentOneUnlessThatIsEmpty)
{
    ThreeLayers();
    OpenEditor();
    int inserted = 0;
    Editor->OnAfterInsertRecord = [&](QObject*, TYClass_Table*, bool, TYClass_Record*) { ++inserted; };
    Editor->SetCurrentRecordIndex(1);
    Editor->ShowData(false);
    // The new layer takes index 1 and pushes gravel to index 2. A second call finds the current
    // layer empty and adds nothing, so the count stays at 4 and gravel stays at 2.
    Editor->InsertRecord();
    EXPECT_EQ(Position(), QStringLiteral("1/4 page 0"));
    EXPECT_TRUE(Editor->MaskIsEmpty());
    EXPECT_EQ(inserted, 1);
    Editor->InsertRecord();
    EXPECT_EQ(Editor->RecordCount(), 4) << "no second empty layer";
    EXPECT_EQ(LayersFixture::Value(Layers()->GetRecord(2), *Layers(), "SOIL"), QStringLiteral("gravel"));
}

TEST_F(MaskEditorRecords, TheTableOptionsAndTheKindDecideWhatMayBeAddedOrDeleted)
{
    ThreeLayers();
    TYClass_TableDescription* description = Layers()->GetTableStructure()->GetDescription();
    // Option is a bit number in the table options, not a mask. The value -1 stands for no option
    // at all.
    struct TCase {
        int Option;
        bool Add, Delete;
    };
    for (const TCase& c :
         {TCase{-1, true, true}, TCase{tob_EditNotAllowed, false, false},
          TCase{tob_DeleteRecordNotAllowed, true, false}, TCase{tob_InsertRecordNotAllowed, false, true}}) {
        // Exactly one bit is set per case, or none for -1, and the editor is opened again under
        // the changed options before its permissions are read.
        description->SetTab_Opt(c.Option < 0 ? 0 : quint32(1) << c.Option);
        OpenEditor();
        EXPECT_EQ(Editor->State_CanAddRecord(), c.Add) << c.Option;
        EXPECT_EQ(Editor->State_CanDuplicateRecord(), c.Add) << c.Option;
        EXPECT_EQ(Editor->State_CanDeleteRecord(), c.Delete) << c.Option;
        Editor->Navigate(engd_GotoLast);
        EXPECT_EQ(Editor->CanNavigate(engd_GotoNext), c.Add) << c.Option;
    }
    // With the options back at 0, the refusal checked next can come from the kind of editor alone.
    // The first record is protected, while the second may be deleted.
    description->SetTab_Opt(0);
    // The well's general data keeps its first record.
    OpenEditor(MSKEdWellGeneralData);
    EXPECT_FALSE(Editor->State_CanDeleteRecord());
    Editor->Navigate(engd_GotoNext);
    EXPECT_TRUE(Editor->State_CanDeleteRecord());
}

TEST_F(MaskEditorRecords, CancelGivesTheFieldBackTheValueItHadWhenTheControlGotTheFocus)
{
    AddLayer("1.0", "sand");
    OpenEditor();
    QWidget* soil = ControlOf("SOIL");
    // The value that a cancel brings back is the one held when the focus arrives, so the focus
    // must be set before anything is typed.
    soil->setFocus();
    EXPECT_FALSE(Editor->State_EditModified());
    // The keys are added behind the existing text, "sand" plus "y clay". The field already holds
    // "sandy clay" before the cancel, so cancelling has to restore the stored value as well as the
    // control, and another control of the same field must follow.
    QTest::keyClicks(soil, QStringLiteral("y clay"));
    EXPECT_TRUE(Editor->State_EditModified());
    EXPECT_EQ(Value("SOIL"), QStringLiteral("sandy clay"));
    Editor->CancelDataEdit();
    EXPECT_EQ(Value("SOIL"), QStringLiteral("sand"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(soil)->text(), QStringLiteral("sand"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlOf("SOIL", 1))->text(), QStringLiteral("sand"));
    EXPECT_FALSE(Editor->State_EditModified());
}

TEST_F(MaskEditorRecords, ABarCodeGoesIntoANewLayerAndTheHostsFieldGetsTheFocus)
{
    AddLayer("1.0", "sand");
    OpenEditor();
    QStringList codes;
    // Complete and FieldIndex are results of the hook. It writes the code into the new record
    // itself and names the field that is to get the focus, and the editor then turns to page 1 for
    // it.
    Editor->OnAddBarCodeRecord = [&](QObject*, TYClass_Table* Table, bool& Complete, int& FieldIndex,
                                     const QString& Code, TYClass_Record* Record) {
        codes << Code;
        Record->SetValue(Table->FindFieldIndex(QStringLiteral("CODE")), Code);
        Complete = true;
        FieldIndex = Table->FindFieldIndex(QStringLiteral("CODE"));
    };
    Editor->AppendBarCodeRecord(QStringLiteral("4711"));
    EXPECT_EQ(codes, QStringList{QStringLiteral("4711")});
    EXPECT_EQ(Editor->RecordCount(), 2);
    EXPECT_EQ(Value("CODE"), QStringLiteral("4711"));
    EXPECT_EQ(Editor->currentIndex(), 1);
    EXPECT_EQ(FocusedField(), QStringLiteral("CODE"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlOf("CODE", 1))->text(), QStringLiteral("4711"));
}

}  // namespace

namespace {

// The titles of the borehole log versions (a category master table): the
// first data collection (version 0, "ERST") and version 3.
class MaskEditorVersions : public EditTest::EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        BuildBorehole("BOR");
        Object = Edit("BOR");
        int index = -1;
        // Both versions must exist before the editor is initialised, since they are the two
        // records it navigates. The index is merely an output here and is not read.
        Object->CATTABS_VersionNeeded(CatT_LayerDescription, 0, index);
        Object->CATTABS_VersionNeeded(CatT_LayerDescription, 3, index);
        TMaskBuilder::Edit(Masks.Page(QStringLiteral("Title")), "INTGRUPPE", VNoV, ItemRect(10, 10, 100, 20));
        Editor = std::make_unique<TQuarvoMaskEditor>(nullptr);
        Editor->Initalize(Object.get(), MSKEdLayerGeneralData, true, Masks.Mask.get(),
                          QStringLiteral("S3SCHTIT"));
        Editor->ShowData(false);
    }
    // The editor was given plain pointers to the object and the mask, so it goes first, then the
    // object, and the base fixture last.
    void TearDown() override
    {
        Editor.reset();
        Object.reset();
        EditFixture::TearDown();
    }

    TMaskBuilder Masks;
    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    RecordingDialogs Dialogs;
    std::unique_ptr<TQuarvoMaskEditor> Editor;
};

TEST_F(MaskEditorVersions, VersionsAreNavigatedAndDeletedThroughTheObjectButNotTheFirstDataCollection)
{
    // Record index 0 holds version 0 and index 1 holds version 3. The checks read index and
    // version separately so that the two cannot be mixed up.
    EXPECT_EQ(Editor->RecordCount(), 2);
    EXPECT_EQ(Editor->CurrentCategorieVersion(), 0);
    Editor->DeleteRecord();
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral(
                  "Delete borehole log|2|You cannot delete the layer data of the 'First data collection'.")});
    EXPECT_EQ(Editor->RecordCount(), 2);
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Editor->CurrentRecordIndex(), 1);
    EXPECT_EQ(Editor->CurrentCategorieVersion(), 3);
    // The refusal from the first attempt is dropped, so the next comparison sees nothing but the
    // question.
    Dialogs.Shown.clear();
    Dialogs.Answer = mrYes;
    Editor->DeleteRecord();
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral(
                  "Delete borehole log|3|Do you really want to delete this version of the borehole log?")});
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No is the default";
    EXPECT_EQ(Editor->RecordCount(), 1);
    EXPECT_EQ(Editor->CurrentRecordIndex(), 0);
    EXPECT_EQ(Editor->CurrentCategorieVersion(), 0);
    // Asking the object itself shows that the version is gone from its tables and not merely from
    // the editor's record list.
    EXPECT_EQ(Object->CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, 3), nullptr);
}

}  // namespace
