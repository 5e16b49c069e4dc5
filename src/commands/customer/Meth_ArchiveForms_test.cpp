// The windows of the archive transfers, started on the nodes of the tree as
// the main window starts them: the archive chooser, the runs they hand the
// node's objects to, the target project question, the options of the TIMRO
// modes and the pages of the KEBZ update; and the pictures of the windows
// for a person to look at, written by the screenshot run under Xvfb.
#include "commands/customer/ArchiveTestSupport.h"
#include "commands/customer/Dlg_SelectProjectFromDB.h"
#include "commands/customer/Meth_ArchiveForms.h"
#include "commands/customer/Quarvo_CommandsCustomer.h"

#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/Dlg_Compare.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ArchiveTest;

// The loops that open the archive windows and the unregistering in TearDown both run from this
// array, so an ident left out here is skipped by both.
constexpr TMethodIdent ArchiveFormIdents[] = {CWT_VEKT_ImportExtData, CWT_VEKT_MoveToArchiv,
                                              CWT_TIMRO_ImportExtData, CWT_XR_ImportToArchive,
                                              CWT_KEBZ_UpdateArchive};

// Start opens a method window on a node and hands it to Runner instead of waiting for a user; the
// number Runner returns stands for the window's modal result. Shown counts the windows opened. A
// test puts its clicks and expectations into Runner and afterwards reads what the run left behind:
// database rows, tree nodes, and the protocol in ShownLines and ShownCaption.
class ArchiveForms : public ArchiveMove {
protected:
    void SetUp() override
    {
        ArchiveMove::SetUp();
        RegisterQuarvoCustomerCommands();
        // Catches the protocol instead of showing it. Each call overwrites the last, so after two
        // runs only the second protocol can be checked.
        QuarvoUIBridge().UIOnShowProtokoll = [this](const QStringList& Lines, const QString& Caption,
                                                    const QString&) {
            ShownLines = Lines;
            ShownCaption = Caption;
        };
    }
    void TearDown() override
    {
        // The hook captured this fixture, and the bridge outlives it. Left in place, a later
        // protocol would write into a destroyed object.
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        // Tests replace this runner with lambdas that hold references to their locals. Putting the
        // modal exec back keeps a later dialog from calling into a finished test.
        SelectProjectRunner() = [](TDlgSelectProject& Dialog) { return Dialog.exec(); };
        for (TMethodIdent ident : ArchiveFormIdents)
            RegisterQuarvoMethodForm(ident, nullptr);
        // These three idents are not in ArchiveFormIdents, so the loop above does not reach them.
        for (TMethodIdent ident : {CWT_MOSNIMPEXT, CWT_OvrelImportWst, CWT_WASK_Geothermie})
            RegisterQuarvoMethodForm(ident, nullptr);
        // The base is torn down last, mirroring SetUp, where it comes first.
        ArchiveMove::TearDown();
    }
    // The chooser's row of the database selected; false without one.
    static bool Pick(TMeth_ArchiveTransferForm& Form, const QString& Name)
    {
        // Exact matching compares the whole caption, so "Arch" does not pick up a row whose name
        // merely contains it.
        const QList<QTreeWidgetItem*> items = Form.DBListView->findItems(Name, Qt::MatchExactly);
        if (items.isEmpty()) return false;
        Form.DBListView->setCurrentItem(items.first());
        // OK follows the selection, not the current row. Whether setCurrentItem also selects
        // depends on the list's selection mode, so the row is selected explicitly.
        items.first()->setSelected(true);
        return true;
    }
    // Reads the first column of the top-level rows in display order; child rows are not visited.
    static QStringList ListRows(const QTreeWidget& List)
    {
        QStringList rows;
        for (int i = 0; i < List.topLevelItemCount(); ++i)
            rows << List.topLevelItem(i)->text(0);
        return rows;
    }
    // Runs the window of the ident on the node: the archive picked, OK pressed.
    int RunOnNode(TMethodIdent Ident, TYOM_Elementar* Node)
    {
        // Stays -1 when no window opened or the archive was not listed, which is distinct from
        // both Rejected (0) and Accepted (1).
        int result = -1;
        Runner = [&result](TQuarvoMethodForm& Form) {
            // The cast to a reference throws when another kind of window is registered for the
            // ident, so a wrong registration cannot pass unnoticed.
            auto& form = dynamic_cast<TMeth_ArchiveTransferForm&>(Form);
            if (!Pick(form, QStringLiteral("Arch"))) return 0;
            // A click on a disabled button does nothing, and OK is enabled only after the pick, so
            // the order of these two steps matters. The result is read straight after the click:
            // Accepted if the run closed the window, something else if it stayed open.
            form.ButtonOK->click();
            result = form.result();
            return result;
        };
        Start(Ident, Node);
        // The lambda refers to the local result, so it must not outlive this call.
        Runner = nullptr;
        return result;
    }
    // The query below the project Sheet, read afresh; null when the project node or its query is
    // missing. Call it after the boreholes have been written, as later rows are not in its result.
    TYOMDB_ObjectQuery* SheetQuery()
    {
        TYOMDB_Project* project = Geo->SearchProjektKnoten(Sheet);
        TYOMDB_ObjectQuery* query = project ? AllObjects(*project) : nullptr;
        // Marks the query as not run before the refresh, so that its result comes from the
        // database and not from an earlier execution.
        if (query && query->GetObjectQuery()) query->GetObjectQuery()->Executed = false;
        if (query) query->Refresh(true, false);
        return query;
    }
    QStringList ShownLines;
    QString ShownCaption;
};

// Five idents on two kinds of node make ten windows, each checked for its chooser and its OK
// button.
TEST_F(ArchiveForms, EachWindowOpensOnALocationOrQueryNodeAndOffersEveryOtherDatabase)
{
    NewLocation(QStringLiteral("L1"));
    TYOMDB_ObjectQuery* query = All();
    ASSERT_TRUE(query);
    ASSERT_GT(query->Count(), 0);
    TYOM_Elementar* location = query->At<TYOMDB_Object>(0);
    for (TMethodIdent ident : ArchiveFormIdents)
        for (TYOM_Elementar* node : {static_cast<TYOM_Elementar*>(query), location}) {
            // Taken anew for each window, so the check after Start expects exactly one more.
            const int shown = Shown;
            Runner = [&](TQuarvoMethodForm& Form) {
                // A pointer cast lets a wrong window fail the expectation with its ident and the
                // loop go on, where a reference cast would throw.
                auto* form = dynamic_cast<TMeth_ArchiveTransferForm*>(&Form);
                EXPECT_TRUE(form) << int(ident);
                if (!form) return 0;
                // The working database is configured too, so a single row shows that it was left
                // out.
                EXPECT_EQ(ListRows(*form->DBListView), QStringList{QStringLiteral("Arch")}) << int(ident);
                EXPECT_FALSE(form->ButtonOK->isEnabled()) << int(ident);
                EXPECT_EQ(form->SourceDatabase, &Database());
                EXPECT_TRUE(Pick(*form, QStringLiteral("Arch")));
                EXPECT_TRUE(form->ButtonOK->isEnabled()) << int(ident);
                EXPECT_EQ(form->DestDB, Arch);
                // OK has to follow the selection both ways: enabled by the pick, disabled again
                // once nothing is selected.
                form->DBListView->clearSelection();
                EXPECT_FALSE(form->ButtonOK->isEnabled()) << int(ident);
                return 0;
            };
            Start(ident, node);
            // The expectations inside Runner count for nothing if no window opens; this line turns
            // that case into a failure.
            EXPECT_EQ(Shown, shown + 1) << int(ident);
        }
    // Neither a project nor a database is a node of these windows.
    const int shown = Shown;
    // Ten starts on unsuitable nodes must leave the counter where it was.
    for (TMethodIdent ident : ArchiveFormIdents) {
        Start(ident, Project);
        Start(ident, Geo);
    }
    EXPECT_EQ(Shown, shown);
    Runner = nullptr;
}

TEST_F(ArchiveForms, TheTreesNodesOfferTheArchiveEntriesAndEachOpensItsWindowOnTheNode)
{
    NewLocation(QStringLiteral("L1"));
    TYOMDB_ObjectQuery* query = All();
    ASSERT_TRUE(query);
    ASSERT_GT(query->Count(), 0);
    TYOM_Elementar* location = query->At<TYOMDB_Object>(0);
    for (TYOM_Elementar* node : {static_cast<TYOM_Elementar*>(query), location}) {
        node->GetMethodList();
        QStringList names;
        node->GetMethodNames(names);
        EXPECT_EQ(names.count(GetResString(21572)), 1);
        EXPECT_EQ(names.count(GetResString(9114)), 2) << "the XR import and the KEBZ update";
        // No rights granted: neither the VEKT update nor the move.
        EXPECT_FALSE(node->HasMethodInList(CWT_VEKT_ImportExtData));
        EXPECT_FALSE(node->HasMethodInList(CWT_VEKT_MoveToArchiv));
        for (TMethodIdent ident : {CWT_TIMRO_ImportExtData, CWT_XR_ImportToArchive, CWT_KEBZ_UpdateArchive}) {
            EXPECT_TRUE(node->HasMethodInList(ident)) << int(ident);
            // Reset for each ident, so that a window opened in an earlier pass cannot satisfy the
            // comparison below.
            TYOM_Elementar* opened = nullptr;
            Runner = [&](TQuarvoMethodForm& Form) {
                if (auto* form = dynamic_cast<TMeth_ArchiveTransferForm*>(&Form)) opened = form->DBKnoten;
                return 0;
            };
            Start(ident, node);
            EXPECT_EQ(opened, node) << int(ident);
        }
    }
    Runner = nullptr;
}

// The numbers give one borehole for each outcome. 11 is in the archive once, so New 1 is taken
// over; 22 is there twice, so New 2 is ambiguous and reported with the count 2; 33 is missing, so
// New 3 is reported as not found.
TEST_F(ArchiveForms, TheUpdateWindowRunsOverTheQueryResultAndStaysOpen)
{
    const qint32 a1 = Archived(QStringLiteral("Old 1"), 11, QStringLiteral("old"));
    Archived(QStringLiteral("Old 2"), 22, QStringLiteral("old"));
    Archived(QStringLiteral("Old 3"), 22, QStringLiteral("old"));
    const QStringList tables = VEKT_CustomerTables();
    // The working side passes its number as text and the archive side as an integer, so the run
    // has to bring "11" and 11 together.
    Borehole(*Geo, PrjID, QStringLiteral("New 1"), QStringLiteral("11"), tables, QStringLiteral("new"));
    Borehole(*Geo, PrjID, QStringLiteral("New 2"), QStringLiteral("22"), tables, QStringLiteral("new"));
    Borehole(*Geo, PrjID, QStringLiteral("New 3"), QStringLiteral("33"), tables, QStringLiteral("new"));
    EXPECT_NE(RunOnNode(CWT_VEKT_ImportExtData, All()), QDialog::Accepted);
    EXPECT_EQ(ShownCaption, QStringLiteral("Archivbestand aktualisieren"));
    // Exactly one success: the ambiguous and the missing borehole must not be counted as taken
    // over.
    EXPECT_EQ(ShownLines.count(QStringLiteral("Übernahme erfolgreich.")), 1);
    EXPECT_TRUE(
        ShownLines.contains(QStringLiteral("Es wurden 2 Bohrungen mit der angegebenen DVIDNR gefunden!")));
    EXPECT_TRUE(ShownLines.contains(
        QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!")));
    // Both the name and the customer table's text must have changed under the same archive id,
    // which shows that the old record was updated rather than a second one added.
    EXPECT_EQ(ArchiveLongName(a1), QStringLiteral("New 1"));
    EXPECT_EQ(ArchiveText(tables[1], a1), QStringLiteral("new"));
}

// B1 has an archive number and moves; B2 has none, is named in the protocol and stays. The window
// still closes as accepted, so one borehole left behind does not make the whole move fail.
TEST_F(ArchiveForms, TheMoveWindowTakesTheMovedBoreholesOutOfTheTreeAndCloses)
{
    Working(QStringLiteral("B1"), QStringLiteral("A-7"));
    Working(QStringLiteral("B2"), QString());
    TYOMDB_ObjectQuery* query = SheetQuery();
    ASSERT_TRUE(query);
    ASSERT_EQ(query->Count(), 2);
    EXPECT_EQ(RunOnNode(CWT_VEKT_MoveToArchiv, query), QDialog::Accepted);
    EXPECT_EQ(ShownCaption, QStringLiteral("In Archivbestand verschieben"));
    EXPECT_TRUE(ShownLines.contains(QStringLiteral("Übertragung erfolgreich.")));
    EXPECT_TRUE(ShownLines.contains(QStringLiteral("Die Bohrung enthält keine Archivnummer!")));
    EXPECT_EQ(Captions(*query), QStringList{QStringLiteral("B2")});
    EXPECT_EQ(WorkingRows(Sheet), 1);
    EXPECT_EQ(ArchiveRows(), 1);
}

// Both boreholes carry an archive number and could be moved, so only the choice of node keeps the
// second one in place.
TEST_F(ArchiveForms, TheMoveWindowOnALocationNodeMovesThatBoreholeOnly)
{
    Working(QStringLiteral("B1"), QStringLiteral("A-7"));
    Working(QStringLiteral("B2"), QStringLiteral("A-8"));
    TYOMDB_ObjectQuery* query = SheetQuery();
    ASSERT_TRUE(query);
    ASSERT_EQ(query->Count(), 2);
    TYOM_Elementar* first = query->At<TYOMDB_Object>(0);
    // Copied before the run, because the move takes this node out of the tree and the pointer must
    // not be used afterwards. Reading the name from the node also avoids assuming which borehole
    // the query lists first.
    const QString name = first->GetUserClassName();
    EXPECT_EQ(RunOnNode(CWT_VEKT_MoveToArchiv, first), QDialog::Accepted);
    EXPECT_EQ(query->Count(), 1);
    EXPECT_FALSE(Captions(*query).contains(name));
    // The node the window was started on is gone, so the selection has to land on the query above
    // it.
    EXPECT_TRUE(query->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(ArchiveRows(), 1);
}

TEST_F(ArchiveForms, TheTargetProjectQuestionAcceptsOnlyAChosenProject)
{
    // A recognisable start value: an empty string could not show whether Cancel had cleared it.
    QString project = QStringLiteral("unchanged");
    bool keep = false;
    // Cancel: nothing the caller holds changes.
    SelectProjectRunner() = [](TDlgSelectProject& Dialog) {
        // Ticked before Cancel, so that a tick passed on to the caller despite the cancel would
        // show up in keep.
        Dialog.CBx_KeepDestination->setChecked(true);
        Dialog.ButtonCancel->click();
        return Dialog.result();
    };
    EXPECT_FALSE(SelectTargetProject(QStringLiteral("where to?"), Archive(), project, keep));
    EXPECT_EQ(project, QStringLiteral("unchanged"));
    EXPECT_FALSE(keep);

    QStringList ids;
    bool stayedOpen = false;
    SelectProjectRunner() = [&](TDlgSelectProject& Dialog) {
        EXPECT_EQ(Dialog.LabText->text(), QStringLiteral("where to?"));
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Zielprojekt"));
        for (int i = 0; i < Dialog.PrjView->Count(); ++i)
            ids << Dialog.PrjView->Item(i)->text(1);
        // OK without a project leaves the dialog open.
        Dialog.ButtonOK->click();
        // Noted here and checked after the call, since the dialog goes on to be accepted further
        // down and its final result would hide this step.
        stayedOpen = Dialog.result() != QDialog::Accepted;
        QTreeWidgetItem* row = Dialog.PrjView->FindItemByDesc(QStringLiteral("TK3625"));
        if (!row) return 0;
        Dialog.PrjView->setCurrentItem(row);
        Dialog.CBx_KeepDestination->setChecked(true);
        // The signal is emitted directly, without mouse events. A double click on a project row
        // has to accept the dialog just as OK does.
        emit Dialog.PrjView->itemDoubleClicked(row, 0);
        return Dialog.result();
    };
    EXPECT_TRUE(SelectTargetProject(QStringLiteral("where to?"), Archive(), project, keep));
    // The test does not depend on the order of the dialog's rows. Both sides are compared sorted,
    // so the expected list has to be written in sorted order as well.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{ArchPrj, Sheet, QStringLiteral("TK3625")}));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(project, QStringLiteral("TK3625"));
    EXPECT_TRUE(keep);
}

TEST_F(ArchiveForms, TheXRWindowTurnsItsOptionsIntoTheRun)
{
    NewLocation(QStringLiteral("L1"));
    // Built directly and without a node, which is enough for checking the defaults and how the
    // options depend on each other.
    TMeth_XR_ImportToArchive form;
    form.Initialize();
    for (QCheckBox* box :
         {form.CBx_Coordinates, form.CBx_GenData, form.CBx_Casing, form.CBx_Layers, form.CBx_MESImport})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(form.GBADC->isEnabled());
    EXPECT_TRUE(form.CBADC_SYN->isChecked());
    EXPECT_TRUE(form.CBADC_COP->isChecked());
    EXPECT_TRUE(form.RBMes_Extend->isChecked());
    // Without the import of measurements the choice between extending and replacing has no effect,
    // so its buttons are locked, and ticking the box again must release them.
    form.CBx_MESImport->setChecked(false);
    EXPECT_FALSE(form.RBMes_Extend->isEnabled());
    EXPECT_FALSE(form.RBMes_Replace->isEnabled());
    form.CBx_MESImport->setChecked(true);
    EXPECT_TRUE(form.RBMes_Replace->isEnabled());
    // A type the archive does not take is named in the protocol.
    RunOnNode(CWT_XR_ImportToArchive, All());
    EXPECT_TRUE(ShownLines.contains(
        QStringLiteral("Das Objekt vom Typ 'Demo location' wird nicht in das Archiv übernommen.")))
        << ShownLines.join(QLatin1Char('\n')).toStdString();
}

// One form goes through the modes in turn, so each SetImportMode also has to undo what the
// previous mode hid or disabled: the documents box is shown for midTIMRO, hidden for midPELV and
// back for midWASK.
TEST_F(ArchiveForms, EachTIMROModeOffersItsOwnOptions)
{
    TMeth_TIMRO_ImportExtData form;
    form.Initialize();
    EXPECT_EQ(form.m_ImportMode, midTIMRO);
    struct Case {
        TModeImport Mode;
        bool Change, AppendShown, DocumentsShown;
    } cases[] = {{midTIMRO, true, false, true}, {midPELV, false, true, false}, {midWASK, false, true, true}};
    for (const Case& c : cases) {
        // Set to the opposite first; otherwise the check for the automatic choice would pass even
        // if SetImportMode left the buttons alone.
        form.RdB_ActionAsk->setChecked(true);
        form.SetImportMode(c.Mode);
        EXPECT_TRUE(form.RdB_ActionAutomatic->isChecked());
        EXPECT_EQ(form.RdB_SVChange->isChecked(), c.Change) << int(c.Mode);
        EXPECT_EQ(form.m_SVChange, c.Change) << int(c.Mode);
        // The form is never shown, so isVisible would be false for every child. isHidden reports
        // whether the widget itself was hidden explicitly.
        EXPECT_EQ(!form.RdB_SVAppend->isHidden(), c.AppendShown) << int(c.Mode);
        EXPECT_EQ(!form.CBxADC->isHidden(), c.DocumentsShown) << int(c.Mode);
        EXPECT_EQ(form.CBxADC->isEnabled(), c.DocumentsShown) << int(c.Mode);
        // setChecked works on hidden and disabled boxes too, which produces the ticked but hidden
        // state that RunOptions has to ignore.
        form.CBxADC->setChecked(true);
        const TTIMROImportOptions options = form.RunOptions();
        // A hidden box copies nothing, whatever its tick.
        EXPECT_EQ(options.CopyDocuments, c.DocumentsShown) << int(c.Mode);
        form.CBxADC->setChecked(false);
        EXPECT_EQ(options.Mode, c.Mode);
        EXPECT_FALSE(options.ActionAsk);
        EXPECT_EQ(options.SVChange, c.Change);
    }
    // Asking and the automatic choice exclude each other, so the panel with the automatic options
    // is disabled.
    form.RdB_ActionAsk->setChecked(true);
    EXPECT_TRUE(form.RunOptions().ActionAsk);
    EXPECT_FALSE(form.Pan_ActionAutomatic->isEnabled());
}

TEST_F(ArchiveForms, TheKEBZListOffersOnlyVersionsTheWorkingDataHas)
{
    TMeth_KEBZ_UpdateArchive form;
    form.Initialize();
    EXPECT_TRUE(form.PanUpdateOptions->isHidden());
    EXPECT_FALSE(form.PanSelectArchive->isHidden());
    // The working data's versions come first, the archive's second. ERST is in both and becomes an
    // update, SV02 is only in the working data and is added, ALT is only in the archive and gets a
    // row without an action.
    form.LayerVersions = KEBZ_BuildVersionList({QStringLiteral("ERST"), QStringLiteral("SV02")},
                                               {QStringLiteral("ALT"), QStringLiteral("ERST")});
    form.FillCompareVersionList();
    QTreeWidget& list = *form.CompareVersionList;
    ASSERT_EQ(list.topLevelItemCount(), 3);
    struct Row {
        const char* Action;
        const char* Archive;
        const char* Source;
        bool Checkable;
    } rows[] = {{"Update", "ERST", "ERST", true}, {"Add", "", "SV02", true}, {"", "ALT", "", false}};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        EXPECT_EQ(item->text(0), QLatin1String(rows[i].Action)) << i;
        EXPECT_EQ(item->text(1), QLatin1String(rows[i].Archive)) << i;
        EXPECT_EQ(item->text(2), QLatin1String(rows[i].Source)) << i;
        // A row without a check box reports Unchecked, so one comparison covers both kinds of row.
        EXPECT_EQ(item->checkState(0) == Qt::Checked, rows[i].Checkable) << i;
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsUserCheckable), rows[i].Checkable) << i;
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsEnabled), rows[i].Checkable) << i;
    }
    // Nothing ticked: the message, and no update.
    list.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // The third row cannot be ticked, so clearing these two leaves no action at all.
    list.topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // No archive has been picked in this form, so the check for chosen actions has to stop the
    // click before an update is started.
    form.BtnOptOkClick();
    EXPECT_TRUE(ShownWith(QStringLiteral("Es sind keine Aktionen für die Ausführung gewählt.")));
    EXPECT_TRUE(form.MemoProtokoll->isHidden());

    // After the update its protocol is shown, and OK saves it.
    form.ShowProtocol({QStringLiteral("QUARVOGUID: g1  (B1)"), QStringLiteral("ERST: ausgetauscht")});
    EXPECT_TRUE(form.CompareVersionList->isHidden());
    EXPECT_FALSE(form.MemoProtokoll->isHidden());
    EXPECT_EQ(form.BtnOptOk->text(), QStringLiteral("Save"));
    EXPECT_EQ(form.BtnOptCancel->text(), QStringLiteral("Close"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kebz.txt"));
    form.SaveProtocolTo(file);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Read as raw bytes, so encoding and line ends are both fixed: UTF-8, with a line feed after
    // every line including the last.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()),
              QStringLiteral("QUARVOGUID: g1  (B1)\nERST: ausgetauscht\n"));
}

TEST_F(ArchiveForms, AKEBZSearchWithoutMatchesGoesBackToTheArchivePage)
{
    NewLocation(QStringLiteral("L1"));
    // The search needs this table in the archive. It is created empty, so the search runs through
    // and finds nothing.
    const QString stamm = Link(*Arch).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3STAMM"));
    Link(*Arch).ExecuteSQL(QStringLiteral("CREATE TABLE ") + stamm +
                           QStringLiteral(" (QUARVOGUID VARCHAR(38), PRJ_ID VARCHAR(20), LOCID INTEGER)"));
    TMeth_KEBZ_UpdateArchive* seen = nullptr;
    bool archivePage = false;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& form = dynamic_cast<TMeth_KEBZ_UpdateArchive&>(Form);
        // Only tested for null after Start, to show that Runner was reached; the window must not
        // be used through it once Start has returned.
        seen = &form;
        if (!Pick(form, QStringLiteral("Arch"))) return 0;
        form.BtnDBOk->click();
        // Read while the window is open, as the state of its pages cannot be asked for after
        // Start.
        archivePage = !form.PanSelectArchive->isHidden() && form.PanUpdateOptions->isHidden();
        return 0;
    };
    Start(CWT_KEBZ_UpdateArchive, All());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(
        ShownWith(QStringLiteral("In der gewählten Archivdatenbank konnten keine passenden Objekte")));
    EXPECT_TRUE(archivePage);

    // An archive without the register is named before any search.
    Link(*Arch).ExecuteSQL(QStringLiteral("DROP TABLE ") + stamm);
    // Cleared so that the true left by the first start cannot answer for the second.
    archivePage = false;
    Start(CWT_KEBZ_UpdateArchive, All());
    Runner = nullptr;
    EXPECT_TRUE(ShownWith(QStringLiteral("In der Archivdatenbank fehlt die Tabelle LOC_S3STAMM!")));
    EXPECT_TRUE(archivePage);
}

// ---- The pictures ----------------------------------------------------------------------------------

class ArchiveFormsScreenshots : public ArchiveForms {
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp and keeps the test body from running, but TearDown is still
        // called; FSetUp tells it whether there is anything to undo.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        // Set before the base's SetUp, so that a setup failing halfway is torn down as well.
        FSetUp = true;
        ArchiveForms::SetUp();
    }
    void TearDown() override
    {
        if (FSetUp) ArchiveForms::TearDown();
    }
    bool FSetUp = false;
    // The window of the ident on the query node, the archive picked, saved.
    void Shoot(TMethodIdent Ident, const QString& Name,
               const std::function<void(TQuarvoMethodForm&)>& Before = {})
    {
        NewLocation(QStringLiteral("B-101 Nordfeld"));
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& form = dynamic_cast<TMeth_ArchiveTransferForm&>(Form);
            Pick(form, QStringLiteral("Arch"));
            // Runs after the pick and just before the picture, so a caller can turn the window to
            // another page. The window is then left without OK, and no transfer runs.
            if (Before) Before(Form);
            WidgetTest::SaveScreenshot(&form, Name);
            return 0;
        };
        Start(Ident, All());
        Runner = nullptr;
    }
};

TEST_F(ArchiveFormsScreenshots, ArchiveUpdateWithTheArchiveChosen)
{
    Shoot(CWT_VEKT_ImportExtData, QStringLiteral("archive-update-vekt"));
}

TEST_F(ArchiveFormsScreenshots, XRImport)
{
    Shoot(CWT_XR_ImportToArchive, QStringLiteral("xr-import"));
}

TEST_F(ArchiveFormsScreenshots, TIMROImport)
{
    Shoot(CWT_TIMRO_ImportExtData, QStringLiteral("timro-import"));
}

TEST_F(ArchiveFormsScreenshots, KEBZVersionsWithOneThatCannotBeChosen)
{
    Shoot(CWT_KEBZ_UpdateArchive, QStringLiteral("kebz-versions"), [](TQuarvoMethodForm& Form) {
        auto& form = dynamic_cast<TMeth_KEBZ_UpdateArchive&>(Form);
        // Turns the pages by hand, so the picture needs neither a search nor matching objects in
        // the archive.
        form.PanSelectArchive->hide();
        form.PanUpdateOptions->show();
        form.LBHelp->setText(GetResString(9345));
        // ERST becomes an update and SV02 an addition, while GLA1 exists only in the archive and
        // is the row that cannot be chosen. The function supplies a name for ERST and an empty one
        // for the other codes, so the picture shows both cases.
        form.LayerVersions = KEBZ_BuildVersionList(
            {QStringLiteral("ERST"), QStringLiteral("SV02")},
            {QStringLiteral("ERST"), QStringLiteral("GLA1")}, [](const QString& Code) {
                return Code == QStringLiteral("ERST") ? QStringLiteral("Erstaufnahme") : QString();
            });
        form.FillCompareVersionList();
        form.BtnOptOk->setEnabled(true);
    });
}

TEST_F(ArchiveFormsScreenshots, SelectTargetProject)
{
    SelectProjectRunner() = [](TDlgSelectProject& Dialog) {
        // Without the project the picture is still taken, just with no row selected.
        if (QTreeWidgetItem* row = Dialog.PrjView->FindItemByDesc(QStringLiteral("TK3624")))
            Dialog.PrjView->setCurrentItem(row);
        WidgetTest::SaveScreenshot(&Dialog, QStringLiteral("select-target-project"));
        return 0;
    };
    QString project;
    bool keep = false;
    // The answer is not used; the call only serves to open the dialog with a realistic question.
    SelectTargetProject(GetResStringFmt(9241, {TY_Variant(QStringLiteral("B-101 Nordfeld")),
                                               TY_Variant(QStringLiteral("{5B0E-77A1}"))}),
                        Archive(), project, keep);
}

// The same three outcomes as in the update test, so that one protocol shows a success, an
// ambiguous number (22, twice in the archive) and a missing one (33).
TEST_F(ArchiveFormsScreenshots, ProtocolOfAFinishedRun)
{
    Archived(QStringLiteral("B-101 Archiv"), 11, QStringLiteral("alt"));
    Archived(QStringLiteral("B-102 Archiv"), 22, QStringLiteral("alt"));
    Archived(QStringLiteral("B-102 Kopie"), 22, QStringLiteral("alt"));
    const QStringList tables = VEKT_CustomerTables();
    Borehole(*Geo, PrjID, QStringLiteral("B-101 Nordfeld"), QStringLiteral("11"), tables,
             QStringLiteral("neu"));
    Borehole(*Geo, PrjID, QStringLiteral("B-102 Nordfeld"), QStringLiteral("22"), tables,
             QStringLiteral("neu"));
    Borehole(*Geo, PrjID, QStringLiteral("B-103 Nordfeld"), QStringLiteral("33"), tables,
             QStringLiteral("neu"));
    RunOnNode(CWT_VEKT_ImportExtData, All());
    TDlgShowProtokoll dialog;
    // SetUp's hook kept the run's protocol from being shown, so the caught lines and caption are
    // put into the dialog here.
    dialog.Prepare(ShownLines, ShownCaption, GetResString(1653));
    // A fixed size keeps the picture's dimensions independent of the length of the protocol.
    dialog.resize(560, 520);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("archive-protocol"));
}

}  // namespace
