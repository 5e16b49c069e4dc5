// The document manager on an archive database: what the window shows, and
// that each command is one store call that leaves window and database as
// they were when it fails. The "Systems" cases run on SQLite here and once
// more on every server of the test set-up.
#include "ui/documents/TADCMan.h"

#include "core/EQuarvoError.h"
#include "documents/model/TArchiveTempFiles.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TYClass_ADC_NewDocument.h"
#include "ui/documents/DocumentManagerTestSupport.h"
#include "ui/documents/PhotoDescriptionTestSupport.h"
#include "ui/documents/Quarvo_EnclosedDocumentOwners.h"
#include "ui/documents/TDLG_ADC_EditAliasNames.h"
#include "ui/documents/TDlgAddADC.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/YOM_DocumentArchiveModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace DocumentManagerTest;

// The variable exists for its initializer: the environment has to be registered before the tests
// start. googletest takes ownership of the object, so nothing here deletes it.
const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

const QString Project = QStringLiteral("PRJ001");
const QString Owner = QStringLiteral("PRJ0010012BHR000");
const QString OtherOwner = QStringLiteral("PRJ0010013BHR000");

// Each test starts from the same archive of one owner with four documents. Ids follows the order
// of adding: 0 to 2 are Report A, B and C in "Reports", 3 is the photo at the root. Counts such as
// 4, 3 or 1 in the tests derive from this.
class DocumentManagerSystems : public DocumentArchiveFixture {
protected:
    void SetUp() override
    {
        DocumentArchiveFixture::SetUp();
        // A skip in the base SetUp leaves just that function, so it has to be asked for here
        // before the database is used.
        if (IsSkipped()) return;
        // This is a global that a window reads when it opens. A value left by an earlier test
        // would change which node Open() selects.
        DocManagerStartFinderID.clear();
        // Three documents in "Reports", a photo at the root.
        auto set = OwnerSet(Owner);
        TQuarvoDocumentStore store(*Db);
        // The owner is read before the folder is added, so the store and the set agree on the tree
        // that AddDocuments then extends.
        store.ReadDocumentsOfObject(*set, nullptr, nullptr);
        const QString reports = set->DocumentStructure()->GetADCFinderID(
            set->DocumentStructure()->AddFolder(nullptr, QStringLiteral("Reports")));
        std::vector<TADCNewDocument> docs;
        for (const char* name : {"Report A", "Report B", "Report C"})
            docs.push_back(
                Document(QString::fromLatin1(name), QStringLiteral("TXT"), QByteArray(300, 'r'), reports));
        // No folder path is given, which puts the document at the root. The tests below rely on
        // its 1024 bytes of 'p', both for the size label and for telling stored data from edited
        // data.
        docs.push_back(Document(QStringLiteral("Photo"), QStringLiteral("TXT"), QByteArray(1024, 'p')));
        Ids = store.AddDocuments(*set, docs);
        ASSERT_EQ(Ids.size(), 4);
    }
    // Returns a set that carries keys and no documents; the caller has to read it through a store.
    // Tests use a fresh one to see what the database holds, apart from the objects the window
    // keeps in memory.
    static QuarvoPtr<TYClass_DocumentsOfObject> OwnerSet(const QString& InvID)
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = Project;
        set->INVID = InvID;
        return set;
    }
    // Opens a window the way the program does, with one difference: errors land in Errors instead
    // of on the screen. A test can then count them or require that there were none. The handler
    // captures the fixture, so the window must not outlive the test.
    std::unique_ptr<TADCMan> Open(const QString& InvID = Owner)
    {
        auto man = std::make_unique<TADCMan>();
        man->Initialize();
        // Set before LoadData, so that a failure while loading is recorded too.
        man->ShowError = [this](std::exception_ptr E) {
            try {
                // The exception arrives as a pointer and has to be thrown again to reach its text.
                // One that does not derive from std::exception is noted as "fault".
                std::rethrow_exception(E);
            } catch (const std::exception& e) {
                Errors << QString::fromUtf8(e.what());
            } catch (...) {
                Errors << QStringLiteral("fault");
            }
        };
        man->SetPrimaryParams(Project, InvID, Db.get(), nullptr, QStringLiteral("Demo 1"), AdcTet_Location,
                              false);
        man->LoadData();
        return man;
    }
    // Gives the tree as lines in the order shown, a parent before its children, with two blanks
    // per level. A document in a folder stands on level 3 and gets six blanks, so comparing the
    // lines checks the nesting as well as the names.
    static QStringList TreeTexts(const TADCMan& Man)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(Man.DocTreeView); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                ++depth;
            texts << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
        }
        return texts;
    }
    // The first node in tree order with exactly this text, or null. A rebuilt tree has new items,
    // so the tests search again after a change instead of keeping the pointer.
    static QTreeWidgetItem* Find(const TADCMan& Man, const QString& Text)
    {
        for (QTreeWidgetItemIterator it(Man.DocTreeView); *it; ++it)
            if ((*it)->text(0) == Text) return *it;
        return nullptr;
    }

    QList<qint32> Ids;
    QStringList Errors;
    // Answers holds the replies for the coming message boxes, in order; Shown collects what was
    // asked. Neither needs a user at the screen.
    ScriptedDialogs Dialogs;
};

TEST_F(DocumentManagerSystems, OpensOnTheOwnersTreeAndShowsTheDetailsOfASelectedDocument)
{
    auto man = Open();
    // The order within a folder is the archive's.
    QStringList texts = TreeTexts(*man);
    EXPECT_EQ(texts.mid(0, 2), (QStringList{"Demo 1", "  Documents"}));
    // Blanks sort before letters, so deeper lines come first: the reports with six blanks, then
    // the four-blank nodes, then "Documents", and the owner last. That makes the comparison
    // independent of the order within a folder.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"      Report A", "      Report B", "      Report C", "    Photo",
                                  "    Reports", "  Documents", "Demo 1"}));
    EXPECT_EQ(man->windowTitle(), QStringLiteral("Document management : Demo 1"));
    // Without a start entry the first folder or document is selected.
    EXPECT_EQ(man->SelectedItem()->text(0), QStringLiteral("Documents"));
    man->SelectItem(Find(*man, QStringLiteral("Photo")));
    // The KB figure is not the plain quotient: 1024 bytes show as 2 KB, and the 12 bytes of a
    // later test as 1 KB, as whole kilobytes plus one would give.
    EXPECT_EQ(man->LBSize->text(), QStringLiteral("Size:  1024 Byte  (2 KB)"));
    EXPECT_FALSE(man->InfoPanel->isHidden());
    EXPECT_TRUE(man->LVPanel->isHidden());
    // F2 starts the label editing of an editable node.
    man->show();
    // Keys and focus need a window that is really on the screen, so the test stops here if it does
    // not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(man.get()));
    man->DocTreeView->setFocus();
    QTest::keyClick(man->DocTreeView, Qt::Key_F2);
    // Qt's item views open the editor as a child of the viewport, which is why it is searched
    // there and not below the tree itself.
    auto* editor = man->DocTreeView->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Photo"));
    QTest::keyClick(editor, Qt::Key_Escape);
    // A closed editor is deleted later through a posted event. Carrying that out now keeps the old
    // line edit from being taken for the new one in the next search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A folder renamed through the editor: the tree is built again after it.
    man->SelectItem(Find(*man, QStringLiteral("Reports")));
    QTest::keyClick(man->DocTreeView, Qt::Key_F2);
    const QList<QLineEdit*> editors = man->DocTreeView->viewport()->findChildren<QLineEdit*>();
    // The last child is the newest one, should an older editor still be there.
    QLineEdit* folderEditor = editors.isEmpty() ? nullptr : editors.last();
    ASSERT_NE(folderEditor, nullptr);
    folderEditor->setText(QStringLiteral("Site reports"));
    QTest::keyClick(folderEditor, Qt::Key_Return);
    // The rebuild after a folder rename waits in the event queue. Without this call the search
    // below would still look at the old tree.
    QCoreApplication::processEvents();
    ASSERT_NE(Find(*man, QStringLiteral("Site reports")), nullptr);
    EXPECT_EQ(Find(*man, QStringLiteral("Site reports"))->childCount(), 3);
    man->hide();
    // A folder shows its list: three documents, names sorted after the fill.
    man->SelectItem(Find(*man, QStringLiteral("Reports")));
    ASSERT_EQ(man->LV->topLevelItemCount(), 3);
    EXPECT_EQ(man->LV->topLevelItem(0)->text(2), QStringLiteral("1"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(DocumentManagerSystems, TheRtfPreviewIsReadOnlyForAnotherDocumentUntilThePreviewIsSwitchedOff)
{
    auto set = OwnerSet(Owner);
    TQuarvoDocumentStore store(*Db);
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    std::vector<TADCNewDocument> docs;
    docs.push_back(Document(QStringLiteral("Note"), QStringLiteral("RTF"),
                            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Core box three\\par}"));
    store.AddDocuments(*set, docs);
    auto man = Open();
    // Preview and page are set before the node is selected, so that the selection itself makes the
    // window read the text.
    man->CBPreview->setChecked(true);
    man->PreviewPage->setCurrentIndex(1);
    man->SelectItem(Find(*man, QStringLiteral("Note")));
    // Trimmed, because the closing paragraph mark of the RTF text can leave a line break at the
    // end.
    ASSERT_EQ(man->PreviewRichEdit->toPlainText().trimmed(), QStringLiteral("Core box three"));
    // Marked, so that a second read would show: another document and back
    // keeps what was read; switching the preview off and on reads again.
    man->PreviewRichEdit->setPlainText(QStringLiteral("marked"));
    man->SelectItem(Find(*man, QStringLiteral("Photo")));
    man->SelectItem(Find(*man, QStringLiteral("Note")));
    EXPECT_EQ(man->PreviewRichEdit->toPlainText(), QStringLiteral("marked"));
    man->CBPreview->setChecked(false);
    man->CBPreview->setChecked(true);
    EXPECT_EQ(man->PreviewRichEdit->toPlainText().trimmed(), QStringLiteral("Core box three"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// A start entry has the form "@doc" followed by the document's ID. The test opens one window with
// an ID that does not exist and one with Report B's, then follows the selected entry out again
// when the window closes.
TEST_F(DocumentManagerSystems, AStartEntryThatNamesNothingLeavesTheTopNodeSelected)
{
    DocManagerStartFinderID = QStringLiteral("@doc999999");
    auto man = Open();
    // The owner's node is selected here, not "Documents" as when no start entry is set at all.
    EXPECT_EQ(man->SelectedItem(), man->DocTreeView->topLevelItem(0));
    DocManagerStartFinderID = QStringLiteral("@doc") + QString::number(Ids.at(1));
    auto second = Open();
    EXPECT_EQ(second->SelectedItem()->text(0), QStringLiteral("Report B"));
    // Opening uses the entry up. Otherwise the next window, opened on another owner perhaps, would
    // look for the same document.
    EXPECT_TRUE(DocManagerStartFinderID.isEmpty());
    // Closing leaves the selected entry for the object-manager tree.
    TQuarvoDocumentServices services;
    TQuarvoDocumentArchiveModel archive(services);
    // The registered archive is a local object, so it is taken out again right after the close and
    // before it goes out of scope.
    SetQuarvoDocumentArchive(&archive);
    EXPECT_TRUE(second->CanDestroyMethod());
    SetQuarvoDocumentArchive(nullptr);
    EXPECT_EQ(archive.DocTreeSelectFinderID, QStringLiteral("@doc") + QString::number(Ids.at(1)));
}

// Renaming is followed through four cases on the same window: the same name, a blank name, a
// failing write and a folder. Each case starts from the names the one before left, so their order
// matters.
TEST_F(DocumentManagerSystems, RenamesWriteOnlyWhatChangedAndAFailedRenameKeepsTheOldName)
{
    auto man = Open();
    QTreeWidgetItem* item = Find(*man, QStringLiteral("Report A"));
    ASSERT_NE(item, nullptr);
    // The same name writes nothing.
    const QString sql =
        DatabaseTest::LoggedSQL([&] { EXPECT_FALSE(man->RenameItem(item, QStringLiteral("Report A  "))); });
    EXPECT_FALSE(sql.contains(QStringLiteral("UPDATE"), Qt::CaseInsensitive)) << sql.toStdString();
    // Blanks become "[untitled]", stored at once.
    EXPECT_TRUE(man->RenameItem(item, QStringLiteral("   ")));
    // Comparing the pointers shows that a document's rename keeps the tree item, unlike a
    // folder's, after which the tree is built again.
    EXPECT_EQ(Find(*man, QStringLiteral("[untitled]")), item);
    auto read = OwnerSet(Owner);
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*read, nullptr, nullptr);
    EXPECT_EQ(read->FindADCObjectByID(Ids.at(0))->ADC_NAME(), QStringLiteral("[untitled]"));
    // A failure between the statements: the old name in the tree and the item.
    man->Store().StepHook = [](const QString&) { throw EQuarvoError::CreateStr(QStringLiteral("injected")); };
    EXPECT_FALSE(man->RenameItem(item, QStringLiteral("Renamed")));
    // Taken out before the folder case, since closing the window also writes through this store
    // and would fail as well.
    man->Store().StepHook = nullptr;
    EXPECT_EQ(item->text(0), QStringLiteral("[untitled]"));
    // The tree text and the item in memory are separate copies of the name, so both must have gone
    // back.
    EXPECT_EQ(man->ADCColl->Set(0)->FindADCObjectByID(Ids.at(0))->ADC_NAME(), QStringLiteral("[untitled]"));
    EXPECT_EQ(Errors.size(), 1);
    // A folder's new name is kept in the tree until the window closes.
    QTreeWidgetItem* folder = Find(*man, QStringLiteral("Reports"));
    EXPECT_TRUE(man->RenameItem(folder, QStringLiteral("Old reports")));
    QCoreApplication::processEvents();
    ASSERT_NE(Find(*man, QStringLiteral("Old reports")), nullptr);
    // The documents below carry the folder's new path.
    EXPECT_EQ(man->NodeOf(Find(*man, QStringLiteral("Old reports"))->child(0))->ParentNode()->NodeName(),
              QStringLiteral("Old reports"));
    // Closing is what writes the folder names. The fresh read after it proves that the new name
    // reached the database and not just the window.
    EXPECT_TRUE(man->CanDestroyMethod());
    auto after = OwnerSet(Owner);
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*after, nullptr, nullptr);
    EXPECT_NE(after->DocumentStructure()->FindFolder(QStringLiteral("Old reports")), nullptr);
}

// Snapshot() gives the stored archive as comparable text, so one equality shows that nothing was
// written. The delete is run three times: declined, failing partway, and carried out.
TEST_F(DocumentManagerSystems, AFolderDeleteAsksWithTheCountAndFailsWhole)
{
    auto man = Open();
    man->SelectItem(Find(*man, QStringLiteral("Reports")));
    const QStringList before = Snapshot();
    const QStringList tree = TreeTexts(*man);
    // No: nothing changes.
    Dialogs.Answers = {mrNo};
    man->DeleteSelected();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown.at(0).Text,
              QStringLiteral(
                  "Do you really want to delete the folder 'Reports' ?\nThe folder contains 3 document(s) ! "
                  "THese documents will be lost if you delete the folder. There is no undo of this command ! "
                  "Proceed ?"));
    EXPECT_EQ(Snapshot(), before);
    // A database error after the second document: all three stay, the
    // stored tree and the window's tree too.
    int deleted = 0;
    // The counter rises on steps named "data" alone. The throw at the second one comes when one
    // document is already deleted within the step, so the comparison after it shows that this
    // delete was taken back as well.
    man->Store().StepHook = [&](const QString& Step) {
        if (Step == QLatin1String("data") && ++deleted == 2) throw TArchiveFault();
    };
    Dialogs.Answers = {mrYes};
    man->SelectItem(Find(*man, QStringLiteral("Reports")));
    man->DeleteSelected();
    man->Store().StepHook = nullptr;
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(TreeTexts(*man), tree);
    // Checked besides the database and the tree, because the set in memory could have lost its
    // documents before the failure came.
    EXPECT_EQ(man->ADCColl->Set(0)->DocumentCount(), 4);
    // Yes: the folder and its documents go in one step.
    Dialogs.Answers = {mrYes};
    man->SelectItem(Find(*man, QStringLiteral("Reports")));
    man->DeleteSelected();
    // The emptied folder has to go too, so the whole tree is compared and not just the number of
    // documents.
    EXPECT_EQ(TreeTexts(*man), (QStringList{"Demo 1", "  Documents", "    Photo"}));
    auto read = OwnerSet(Owner);
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*read, nullptr, nullptr);
    EXPECT_EQ(read->DocumentCount(), 1);
    EXPECT_EQ(read->DocumentStructure()->FindFolder(QStringLiteral("Reports")), nullptr);
}

TEST_F(DocumentManagerSystems, AnEmptyFolderAsksAloneAndProtectedDocumentsKeepTheirFolder)
{
    auto man = Open();
    man->SelectItem(Find(*man, QStringLiteral("Documents")));
    // The folder is made below the selected node and gets the name "New folder".
    man->NewFolder();
    ASSERT_NE(Find(*man, QStringLiteral("New folder")), nullptr);
    man->SelectItem(Find(*man, QStringLiteral("New folder")));
    Dialogs.Answers = {mrNo};
    man->DeleteSelected();
    // The question has no sentence about lost documents here, as the folder holds none; the test
    // before shows the long form with its count.
    ASSERT_EQ(Dialogs.Texts(),
              QStringList{QStringLiteral("Do you really want to delete the folder 'New folder' ?")});
    // A write-protected document below: refused with 2965, nothing asked.
    man->ADCColl->Set(0)->FindADCObjectByID(Ids.at(1))->SetIsReadOnly(true);
    man->SelectItem(Find(*man, QStringLiteral("Reports")));
    // Emptied so that the single entry below is the refusal. No answer is prepared, as no question
    // may follow it.
    Dialogs.Shown.clear();
    man->DeleteSelected();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).Text.startsWith(QStringLiteral("The folder cannot be deleted")));
    EXPECT_EQ(man->ADCColl->Set(0)->DocumentCount(), 4);
    // The root folder is never deleted.
    man->SelectItem(Find(*man, QStringLiteral("Documents")));
    EXPECT_FALSE(man->BTDel->isEnabled());
}

// The photo is moved first and the folder second, so the second owner goes from 0 to 1 to 4
// documents while the first goes from 4 to 3 to 0.
TEST_F(DocumentManagerSystems, AMoveBetweenOwnersAsksAndMovesTheLinkAtOnce)
{
    auto man = Open();
    // A second owner in the window, as the enclosed objects add them.
    TYClass_DocumentsOfObject* other = man->ADCColl->AddDocumentsOfObject(Project, OtherOwner);
    // A further owner is read by its key with this link type, the same one the walk over enclosed
    // objects gives the owners it adds.
    other->LinkType = AdcTet_InvId;
    man->Store().ReadDocumentsOfObject(*other, nullptr, nullptr);
    // Adding a set does not show it. The tree is built again before any item is looked up, and the
    // new owner becomes the second top node.
    man->GenTree();
    QTreeWidgetItem* photo = Find(*man, QStringLiteral("Photo"));
    QTreeWidgetItem* target = man->DocTreeView->topLevelItem(1)->child(0);
    // Asking whether a drop is possible puts no question to the user; the one dialog counted below
    // comes from MoveItem.
    ASSERT_TRUE(man->CanDrop(photo, target));
    Dialogs.Answers = {mrNo};
    EXPECT_FALSE(man->MoveItem(photo, target));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).Text.startsWith(QStringLiteral("Do you really want to change the link")));
    EXPECT_TRUE(Dialogs.Shown.at(0).Text.contains(QStringLiteral("'Demo 1'")));
    Dialogs.Answers = {mrYes};
    photo = Find(*man, QStringLiteral("Photo"));
    EXPECT_TRUE(man->MoveItem(photo, man->DocTreeView->topLevelItem(1)->child(0)));
    QStringList owners;
    // The link table is read directly. One row with the new owner means the link was changed; a
    // copied link would give two rows.
    Link().ReadFieldValues(QStringLiteral("SELECT INVID FROM %1 WHERE ADC_ID = :ID")
                               .arg(Link().YDO_GetSchemaPrefixTabName("ADC_ADCLINK")),
                           {{QStringLiteral("ID"), Ids.at(3)}}, owners);
    ASSERT_EQ(owners.size(), 1);
    // Trimmed because a server may pad a fixed-width column with blanks.
    EXPECT_EQ(owners.at(0).trimmed(), OtherOwner);
    EXPECT_EQ(other->DocumentCount(), 1);
    EXPECT_EQ(man->ADCColl->Set(0)->DocumentCount(), 3);
    // A folder with its documents goes over whole.
    Dialogs.Answers = {mrYes};
    EXPECT_TRUE(
        man->MoveItem(Find(*man, QStringLiteral("Reports")), man->DocTreeView->topLevelItem(1)->child(0)));
    // One photo from before plus the folder's three reports.
    EXPECT_EQ(other->DocumentCount(), 4);
    // The folder must exist as a node of its own under the new owner, with the documents still
    // inside it and not spread over the root.
    TYClass_DocumentStructureNode* moved = other->DocumentStructure()->FindFolder(QStringLiteral("Reports"));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->ChildCount(), 3);
    EXPECT_EQ(man->ADCColl->Set(0)->DocumentStructure()->FindFolder(QStringLiteral("Reports")), nullptr);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// The enclosed objects of a project: the box opens the dialog, the walk
// lists the project's objects and (with measuring points chosen) each
// object's points, every owner below the one it was found in, its
// documents read, its read-only flag taken from the list; unchecking
// leaves the primary owner alone. A cancelled dialog and a walk that finds
// nothing give the box back unchecked (the latter with 2949).
TEST_F(DocumentManagerSystems, EnclosedObjectsStandBelowTheOwnerTheyWereFoundIn)
{
    // Built by hand instead of through Open(), because here the primary owner is the project
    // itself and has another link type.
    auto man = std::make_unique<TADCMan>();
    man->Initialize();
    man->ShowError = [this](std::exception_ptr) { Errors << QStringLiteral("fault"); };
    man->SetPrimaryParams(Project, QStringLiteral("PROJECT"), Db.get(), nullptr, QStringLiteral("Site"),
                          AdcTet_Project, false);
    man->LoadData();
    // Records each call as kind and location number, so the walk's order and its extent can be
    // compared at the end.
    QList<std::pair<int, qint32>> asked;
    // Takes the place of the archive's list, so the test decides which objects exist. The checks
    // inside run for each call the walk makes.
    man->ListEnclosedOwners = [&](TADC_TreeEntryType AKind, const QString& AProject, qint32 ALocation,
                                  bool AAll, bool AParentReadOnly, TYClass_DocumentLinks& ALinks) {
        EXPECT_EQ(AProject, Project);
        EXPECT_FALSE(AAll);
        // A read-only owner's points are read only too.
        EXPECT_EQ(AParentReadOnly, ALocation == 13);
        // The location is the number within the key: "PRJ0010012000" comes back as 12 and
        // "PRJ0010013000" as 13. The project's own call has 0.
        asked.append({int(AKind), ALocation});
        auto add = [&](const QString& AInvID, const char* AName, bool AReadOnly) {
            auto* link = ALinks.AddClassToCollection<TYClass_DocumentLink>();
            link->SetADC_PRJID(Project);
            link->SetADC_INVID(AInvID);
            link->SetADC_NAME(QString::fromLatin1(AName));
            link->SetADC_READONLY(AReadOnly);
        };
        // The project has two objects, the second read only. Location 12 has one point, whose key
        // is the fixture's owner with its four documents; location 13 has none.
        if (AKind == AdcTet_Project) {
            add(QStringLiteral("PRJ0010012000"), "Demo 1", false);
            add(QStringLiteral("PRJ0010013000"), "Demo 2", true);
        } else if (AKind == AdcTet_Location && ALocation == 12) {
            add(Owner, "Point 12", false);
        }
    };
    bool objects = false;
    bool points = false;
    // Plays the parameter dialog: the choices go out through the references and true stands for
    // OK. The two flags are captured by reference, so setting them later still takes effect.
    man->RunSubParamsDialog = [&](TADC_TreeEntryType AKind, bool&, bool& AObjects, bool& APoints,
                                  bool& AAll) {
        EXPECT_EQ(AKind, AdcTet_Project);
        AObjects = objects;
        APoints = points;
        AAll = false;
        return true;
    };
    objects = points = true;
    // The check box starts dialog, walk, reading and tree building in one go, so the results can
    // be examined on the next line.
    man->CBSubDoks->setChecked(true);
    EXPECT_TRUE(man->CBSubDoks->isChecked());
    EXPECT_EQ(asked, (QList<std::pair<int, qint32>>{
                         {AdcTet_Project, 0}, {AdcTet_Location, 12}, {AdcTet_Location, 13}}));
    // The project, its two objects and the one point.
    ASSERT_EQ(man->ADCColl->Count(), 4);
    const QStringList texts = TreeTexts(*man);
    // The searched texts include the indentation, so a hit also proves the level. A missing text
    // gives -1, which the first check catches for the site and the greater-than checks for the
    // others.
    const int site = int(texts.indexOf(QStringLiteral("Site")));
    const int demo1 = int(texts.indexOf(QStringLiteral("  Demo 1")));
    const int point = int(texts.indexOf(QStringLiteral("    Point 12")));
    ASSERT_GE(site, 0) << texts.join('|').toStdString();
    EXPECT_GT(demo1, site) << texts.join('|').toStdString();
    EXPECT_GT(point, demo1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("  Demo 2"))) << texts.join('|').toStdString();
    // The point's documents are read: the fixture's four.
    TYClass_DocumentsOfObject* pointOwner = man->ADCColl->FindADCObjects(Project, Owner);
    ASSERT_NE(pointOwner, nullptr);
    EXPECT_EQ(pointOwner->DocumentCount(), 4);
    EXPECT_EQ(pointOwner->LinkType, AdcTet_InvId);
    // The flag came from the list entry of "Demo 2" and must have reached the owner's set, where
    // the window looks it up.
    EXPECT_TRUE(man->ADCColl->FindADCObjects(Project, QStringLiteral("PRJ0010013000"))->DocumentsReadOnly);
    EXPECT_TRUE(Find(*man, QStringLiteral("Photo")));

    man->CBSubDoks->setChecked(false);
    // Unchecking has to drop all three added owners, not just hide them in the tree.
    EXPECT_EQ(man->ADCColl->Count(), 1);
    EXPECT_FALSE(Find(*man, QStringLiteral("Demo 1")));

    // Cancel: the box goes back.
    man->RunSubParamsDialog = [](TADC_TreeEntryType, bool&, bool&, bool&, bool&) { return false; };
    // The manager takes the tick out again itself, while the signal of this very call is being
    // handled.
    man->CBSubDoks->setChecked(true);
    EXPECT_FALSE(man->CBSubDoks->isChecked());
    EXPECT_EQ(man->ADCColl->Count(), 1);
    // Nothing found: said, and the box goes back.
    man->RunSubParamsDialog = [](TADC_TreeEntryType, bool&, bool&, bool&, bool&) { return true; };
    man->ListEnclosedOwners = [](TADC_TreeEntryType, const QString&, qint32, bool, bool,
                                 TYClass_DocumentLinks&) {};
    man->CBSubDoks->setChecked(true);
    EXPECT_FALSE(man->CBSubDoks->isChecked());
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Dialogs.Shown.last().Text, GetResString(2949));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// The archive's lists of a project's objects: only those with documents,
// or all of them in the register's order, the parent's read-only flag
// passed on.
TEST_F(DocumentManagerSystems, TheProjectsObjectsWithDocumentsOrAll)
{
    const QString locreg = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // A server keeps its tables between runs, so a table left by an interrupted run would make the
    // CREATE fail.
    DatabaseTest::DropExistingTables(Link(), {locreg});
    Link().ExecuteSQL(
        QStringLiteral(
            "CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, INVID VARCHAR(16), LONGNAME VARCHAR(40))")
            .arg(locreg));
    // Both objects are registered, but the fixture's documents belong to the first alone. That
    // difference is what separates the two lists below.
    for (const auto& [id, invid, name] :
         {std::tuple{12, Owner, "Demo 1"}, std::tuple{13, OtherOwner, "Demo 2"}})
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, LONGNAME) VALUES (:P, :L, :I, :N)")
                .arg(locreg),
            {{QStringLiteral("P"), Project},
             {QStringLiteral("L"), id},
             {QStringLiteral("I"), invid},
             {QStringLiteral("N"), QString::fromLatin1(name)}});
    // Writes an entry as name, key and, if set, "ro", parted by bars, so one comparison covers all
    // three.
    auto names = [](const TYClass_DocumentLinks& ALinks) {
        QStringList list;
        for (int i = 0; i < ALinks.Count(); ++i)
            list << ALinks.Link(i)->ADC_NAME() + QLatin1Char('|') + ALinks.Link(i)->ADC_INVID() +
                        (ALinks.Link(i)->ADC_READONLY() ? QStringLiteral("|ro") : QString());
        return list;
    };
    auto with = TY_Quarvo::CreateRoot<TYClass_DocumentLinks>();
    // The parent's flag is false here, hence no "|ro"; in the second call it is true and both
    // entries carry it.
    DOCUMENTS_GetChildDocumentsList(*Db, AdcTet_Project, Project, *with, false, 0);
    EXPECT_EQ(names(*with), QStringList{QStringLiteral("Demo 1|") + Owner});
    auto all = TY_Quarvo::CreateRoot<TYClass_DocumentLinks>();
    DOCUMENTS_GetAllDocumentsList(*Db, AdcTet_Project, Project, *all, true, 0);
    EXPECT_EQ(names(*all), (QStringList{QStringLiteral("Demo 1|") + Owner + QStringLiteral("|ro"),
                                        QStringLiteral("Demo 2|") + OtherOwner + QStringLiteral("|ro")}));
    // Dropped so that later tests on the same database do not find it. A failed EXPECT goes on to
    // this line, so it is reached in that case too.
    DatabaseTest::DropExistingTables(Link(), {locreg});
}

TEST_F(DocumentManagerSystems, MovesWithinAnOwnerReorderTheTreeAndRefuseNoOps)
{
    auto man = Open();
    QTreeWidgetItem* reports = Find(*man, QStringLiteral("Reports"));
    // The names are taken from their places, because the order in which the archive lists the
    // three reports is not fixed by the test.
    const QString last = reports->child(2)->text(0);
    const QString first = reports->child(0)->text(0);
    // Dropping a document on another puts it in front of that one. With the reports as 1, 2, 3 the
    // folder now reads 3, 1, 2.
    EXPECT_TRUE(man->MoveItem(reports->child(2), reports->child(0)));  // before the first
    reports = Find(*man, QStringLiteral("Reports"));
    EXPECT_EQ(reports->child(0)->text(0), last);
    EXPECT_EQ(reports->child(1)->text(0), first);
    // Already first in its folder: nothing happens.
    EXPECT_FALSE(man->MoveItem(reports->child(0), reports));
    // The second onto the folder: to the first place.
    EXPECT_TRUE(man->MoveItem(reports->child(1), reports));
    reports = Find(*man, QStringLiteral("Reports"));
    EXPECT_EQ(reports->child(0)->text(0), first);
    // The photo into the folder: at its end.
    EXPECT_TRUE(man->MoveItem(Find(*man, QStringLiteral("Photo")), Find(*man, QStringLiteral("Reports"))));
    EXPECT_EQ(Find(*man, QStringLiteral("Reports"))->child(3)->text(0), QStringLiteral("Photo"));
    // The flag marks the tree as having an order that differs from the stored one. No question was
    // asked, as the owner stays the same.
    EXPECT_TRUE(man->ADCColl->Set(0)->DocumentStructure()->DocTreeChanged);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // A drag from the folder list carries the list's item, not the folder
    // selected in the tree; a drag from elsewhere carries nothing.
    man->SelectItem(Find(*man, QStringLiteral("Reports")));
    ASSERT_GT(man->LV->topLevelItemCount(), 0);
    man->LV->setCurrentItem(man->LV->topLevelItem(0));
    // The list has rows of its own, so the row has to be led back to the tree item of the same
    // document. Taking the tree's current item would move the whole folder.
    QTreeWidgetItem* dragged = man->DraggedItem(man->LV);
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->text(0), man->LV->topLevelItem(0)->text(0));
    EXPECT_EQ(man->DraggedItem(man->DocTreeView), Find(*man, QStringLiteral("Reports")));
    EXPECT_EQ(man->DraggedItem(nullptr), nullptr);
}

// A new folder gives the tree something to save, and the hook lets the saving fail at its first
// step. The test then goes through the answers to the question that follows.
TEST_F(DocumentManagerSystems, ClosingWithATreeThatCannotBeSavedAsksNeverClosesSilently)
{
    auto man = Open();
    man->SelectItem(Find(*man, QStringLiteral("Documents")));
    man->NewFolder();
    man->Store().StepHook = [](const QString&) { throw TArchiveFault(); };
    Dialogs.Answers = {mrCancel};
    // Cancel keeps the window open with its unsaved tree, so nothing is lost yet.
    EXPECT_FALSE(man->CanDestroyMethod());
    // Retry saves again, which fails again and asks a second time; Ignore then lets the window
    // close. With the Cancel before, that makes three dialogs.
    Dialogs.Answers = {mrRetry, mrIgnore};
    EXPECT_TRUE(man->CanDestroyMethod());  // retried, failed again, discarded
    EXPECT_EQ(Dialogs.Shown.size(), 3);
    man->Store().StepHook = nullptr;
    Dialogs.Shown.clear();
    // After Ignore the changes count as given up, so a further close has nothing to save and does
    // not ask, even though the store works again.
    EXPECT_TRUE(man->CanDestroyMethod());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(DocumentManagerSystems, AliasRowsAreWrittenAsTheyAreLeftAndLinksResolveThroughThemAtOnce)
{
    auto man = Open();
    // The dialog shares the window's services. That is why a changed alias shows in the links
    // without opening anything again.
    TDLG_ADC_EditAliasNames dialog(*Db, man->Services());
    dialog.ShowError = man->ShowError;
    EXPECT_EQ(dialog.EditGrid->rowCount(), 0);
    dialog.InsertRow();
    dialog.EditGrid->item(0, 0)->setText(QStringLiteral("PHOTOS"));
    // Replaces the folder chooser. The slash at the end is there on purpose: the row must come out
    // without it.
    dialog.ChooseFolder = [](const QString&) { return QStringLiteral("/srv/site/photos/"); };
    dialog.ChooseRowFolder(0);
    EXPECT_EQ(dialog.EditGrid->item(0, 1)->text(), QStringLiteral("/srv/site/photos"));
    // The alias's ID is kept in the user data of the name cell. The first row stored gets 1.
    EXPECT_EQ(dialog.EditGrid->item(0, 0)->data(Qt::UserRole).toInt(), 1);
    // The name between the dollar signs is replaced by the folder, and the backslash of the stored
    // link becomes a slash.
    EXPECT_EQ(man->Services().Aliases(*Db).GetPhysicalFileName(QStringLiteral("$PHOTOS$\\a.png")),
              QStringLiteral("/srv/site/photos/a.png"));
    dialog.InsertRow();
    // Here the folder is entered before the name, the other way round from the first row. The row
    // must be stored in either order, and it gets the ID 2.
    dialog.EditGrid->item(1, 1)->setText(QStringLiteral("/srv/plans"));
    dialog.EditGrid->item(1, 0)->setText(QStringLiteral("PLANS"));
    EXPECT_EQ(dialog.EditGrid->item(1, 0)->data(Qt::UserRole).toInt(), 2);
    // Another folder for the first alias: the links follow at once.
    dialog.EditGrid->item(0, 1)->setText(QStringLiteral("/mnt/photos"));
    EXPECT_EQ(man->Services().Aliases(*Db).GetPhysicalFileName(QStringLiteral("$PHOTOS$\\a.png")),
              QStringLiteral("/mnt/photos/a.png"));
    // Deleted without a question.
    dialog.DeleteRow(0);
    const QList<TADCAliasRow> rows = man->Store().ReadAliasRows();
    // The remaining row keeps its ID 2: deleting the first one does not number the others again.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).ID, 2);
    EXPECT_EQ(rows.at(0).Name, QStringLiteral("PLANS"));
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// ---- The add dialog ------------------------------------------------------------------------

class DocumentManagerSystemsAdd : public DocumentManagerSystems {
protected:
    // Writes a file of the given size and returns its path. A file of the same name is
    // overwritten, and it is closed on return, so the dialog reads it complete.
    QString File(const QString& Name, qint64 Size, char Fill = 'x')
    {
        const QString path = Dir.filePath(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(Size, Fill));
        return path;
    }
    QTemporaryDir Dir;
};

// The test goes through both steps of the dialog with several files. Next() prepares the documents
// and Ok() writes them, and the snapshot between the two holds that border.
TEST_F(DocumentManagerSystemsAdd, ThreeFilesGoInTogetherWithTheMainDocumentLast)
{
    auto man = Open();
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    TDlgAddADC dialog(*Db, man->Store(), owner, owner.DocumentStructure()->RootNode(), nullptr);
    dialog.AddFiles({File(QStringLiteral("a.txt"), 10), File(QStringLiteral("b.txt"), 20),
                     File(QStringLiteral("c.txt"), 30)});
    EXPECT_EQ(dialog.LBSelected->text(), QStringLiteral("Chosen files:3"));
    EXPECT_EQ(dialog.EdName->text(), QStringLiteral("Chosen files:3"));
    // Each of several files takes its own name, so there is nothing to type; the field shows the
    // count instead.
    EXPECT_FALSE(dialog.EdName->isEnabled());
    dialog.CBZip->setChecked(false);
    const QStringList before = Snapshot();
    ASSERT_TRUE(dialog.Next());
    EXPECT_EQ(Snapshot(), before);  // nothing written before OK
    ASSERT_TRUE(dialog.Ok());
    ASSERT_EQ(dialog.AddedDocs.size(), 3) << Dialogs.Texts().join('|').toStdString();
    // AddedDocs keeps the order in which the files were chosen. The names are those of the files
    // without their extension.
    EXPECT_EQ(owner.FindADCObjectByID(dialog.AddedDocs.last())->ADC_NAME(), QStringLiteral("c"));
    EXPECT_EQ(owner.FindADCObjectByID(dialog.AddedDocs.first())->ADC_NAME(), QStringLiteral("a"));
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Texts().join('|').toStdString();
}

TEST_F(DocumentManagerSystemsAdd, FurtherFilesPassTheSameChecksAndTheRefusedAreNamedTogether)
{
    auto man = Open();
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    TDlgAddADC dialog(*Db, man->Store(), owner, owner.DocumentStructure()->RootNode(), nullptr);
    // One file without an extension, one whose extension has ten characters, and a good one at the
    // end, which makes it the main document.
    dialog.AddFiles({File(QStringLiteral("noext"), 5), File(QStringLiteral("long.abcdefghij"), 5),
                     File(QStringLiteral("main.txt"), 5)});
    dialog.CBZip->setChecked(false);
    ASSERT_TRUE(dialog.Next());
    // Two refused files do not stop the good one: Ok() still succeeds, and both refusals stand in
    // a single message.
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(dialog.AddedDocs.size(), 1);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).Text.contains(QStringLiteral("noext: The document type is unknown")));
    EXPECT_TRUE(
        Dialogs.Shown.at(0).Text.contains(QStringLiteral("long.abcdefghij: The document type is unknown")));
}

// Each block opens a dialog of its own, so a main file or a switched button of one case cannot
// reach the next. The scripted messages are cleared between them for the same reason.
TEST_F(DocumentManagerSystemsAdd, TheMainFileIsCheckedForItsTypeSizeAndName)
{
    auto man = Open();
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    {
        TDlgAddADC dialog(*Db, man->Store(), owner, nullptr, nullptr);
        // The main file is checked as soon as it is chosen, so the message is there before Next()
        // is called.
        dialog.AddFiles({File(QStringLiteral("README"), 5)});
        EXPECT_EQ(Dialogs.Texts(),
                  QStringList{QStringLiteral(
                      "The document type is unknown, because the document has no file extension. "
                      "Hence the document cannot be opened.")});
        EXPECT_FALSE(dialog.Next());
    }
    Dialogs.Shown.clear();
    {
        TDlgAddADC dialog(*Db, man->Store(), owner, nullptr, nullptr);
        // 5 times 1024 times 1024 is 5242880, and exactly that much still goes into the database.
        // One byte more brings the message and switches to a link.
        dialog.AddFiles({File(QStringLiteral("exact.bin"), 5242880)});
        EXPECT_TRUE(Dialogs.Shown.isEmpty());
        EXPECT_TRUE(dialog.RBDataBase->isChecked());
        dialog.AddFiles({File(QStringLiteral("big.bin"), 5242881)});
        ASSERT_EQ(Dialogs.Shown.size(), 1);
        EXPECT_TRUE(Dialogs.Shown.at(0).Text.contains(QStringLiteral("exceeds a file size of 5 MB")));
        EXPECT_TRUE(dialog.RBLink->isChecked());
    }
    Dialogs.Shown.clear();
    {
        TDlgAddADC dialog(*Db, man->Store(), owner, nullptr, nullptr);
        // Chosen while it stands alone, so no message comes. With plan.dwg beside it, choosing the
        // same file again finds the second file of that name.
        dialog.AddFiles({File(QStringLiteral("plan.pdf"), 50)});
        File(QStringLiteral("plan.dwg"), 50);
        dialog.AddFiles({Dir.filePath(QStringLiteral("plan.pdf"))});
        ASSERT_EQ(Dialogs.Shown.size(), 1);
        EXPECT_TRUE(
            Dialogs.Shown.at(0).Text.startsWith(QStringLiteral("The selected file exists with different")));
        EXPECT_TRUE(dialog.RBLink->isChecked());
        // An empty name stays in step 1.
        dialog.EdName->clear();
        Dialogs.Shown.clear();
        EXPECT_FALSE(dialog.Next());
        EXPECT_EQ(Dialogs.Texts(), QStringList{QStringLiteral("A name must be entered.")});
    }
}

TEST_F(DocumentManagerSystemsAdd, CompressionAsksWhenItSavesLittleAndCanBeDeclined)
{
    auto man = Open();
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    // Random bytes hardly shrink: the question comes, "No" stores them plain.
    QByteArray noise(20000, Qt::Uninitialized);
    // The fixed start value gives the same bytes in every run, so the test does not depend on
    // chance. The unsigned arithmetic wraps round by rule, and the top eight bits are used because
    // the low bits of such a generator repeat quickly.
    quint32 seed = 7;
    for (char& c : noise)
        c = char((seed = seed * 1103515245u + 12345u) >> 24);
    const QString path = Dir.filePath(QStringLiteral("noise.dat"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(noise);
    // Closed by hand so that the bytes are on disk before the dialog reads the file.
    f.close();
    TDlgAddADC dialog(*Db, man->Store(), owner, nullptr, nullptr);
    dialog.AddFiles({path});
    ASSERT_TRUE(dialog.CBZip->isEnabled());
    dialog.CBZip->setChecked(true);
    // "No" declines the compression and not the document, so Next() still succeeds.
    Dialogs.Answers = {mrNo};
    ASSERT_TRUE(dialog.Next());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).Text.startsWith(QStringLiteral("The compressed files are")));
    EXPECT_EQ(Dialogs.Shown.at(0).Caption, QStringLiteral("Compress"));
    ASSERT_TRUE(dialog.Ok());
    TYClass_DocumentItem* stored = owner.FindADCObjectByID(dialog.AddedDocs.last());
    EXPECT_FALSE(stored->DataCompressed());
    // The full size of the file, as a compressed copy was not kept.
    EXPECT_EQ(stored->ADC_SIZE(), 20000);
}

TEST_F(DocumentManagerSystemsAdd, ACreatedRtfDocumentIsStoredAsItsTextInTheDatabase)
{
    auto man = Open();
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    TDlgAddADC dialog(*Db, man->Store(), owner, nullptr, nullptr);
    ASSERT_TRUE(dialog.RBNew->isEnabled());
    dialog.RBNew->setChecked(true);
    // Called directly, so the rest of the test does not depend on the button's own signal having
    // done it.
    dialog.ChooseKind(ad_new);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled()) << "nothing created yet";
    EXPECT_FALSE(dialog.Next());
    auto rtf = TY_Quarvo::CreateRoot<TYClass_ADC_NewRTFTemplate>();
    // Fills the dialog from a template without showing the choice of templates. OK becomes
    // available now, as there is a document to add.
    ASSERT_TRUE(dialog.CreateDocumentFrom(*rtf));
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
    EXPECT_TRUE(dialog.RBDataBase->isChecked());
    EXPECT_FALSE(dialog.RBLink->isEnabled()) << "a created document lives in the database";
    // A name is needed.
    dialog.EdName->clear();
    EXPECT_FALSE(dialog.Next());
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Dialogs.Shown.last().Text, QStringLiteral("A name must be entered."));
    dialog.EdName->setText(QStringLiteral("Site notes"));
    ASSERT_TRUE(dialog.Next());
    ASSERT_TRUE(dialog.Ok());
    TYClass_DocumentItem* stored = owner.FindADCObjectByID(dialog.AddedDocs.last());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ADC_TYPE(), QStringLiteral("RTF"));
    EXPECT_EQ(stored->ADC_NAME(), QStringLiteral("Site notes"));
    // Read anew from the database, since the owner's item could still hold what the dialog put
    // into it. The row and the data come in separate calls.
    auto reread = man->Store().ReadDocumentItem(stored->ADC_ID());
    man->Store().ReadDocumentData(*reread, true);
    ASSERT_NE(reread->ADC_DATA(), nullptr);
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not the bytes of both
    // texts.
    EXPECT_TRUE(reread->ADC_DATA()->Bytes() == ADC_EmptyRTFDocument) << "the RTF text, not an object stream";
}

// The two kinds that have no file behind them: an entry without a document, which gets a default
// name, and an address, which is typed into the name field.
TEST_F(DocumentManagerSystemsAdd, AddressesAndEmptyEntriesNeedNoFile)
{
    auto man = Open();
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    {
        TDlgAddADC dialog(*Db, man->Store(), owner, nullptr, nullptr);
        dialog.RBNULL->setChecked(true);
        dialog.ChooseKind(ad_null);
        EXPECT_TRUE(dialog.ButtonOK->isEnabled());
        ASSERT_TRUE(dialog.Next());
        ASSERT_TRUE(dialog.Ok());
        EXPECT_EQ(owner.FindADCObjectByID(dialog.AddedDocs.last())->ADC_NAME(),
                  QStringLiteral("Without document"));
    }
    {
        TDlgAddADC dialog(*Db, man->Store(), owner, nullptr, nullptr);
        dialog.ChooseKind(ad_url);
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        // Any text makes the button available; what the address may be is decided in Next(). A
        // file address is refused with one message and nothing is stored.
        dialog.EdName->setText(QStringLiteral("file:///etc/passwd"));
        EXPECT_TRUE(dialog.ButtonOK->isEnabled());
        const QStringList before = Snapshot();
        EXPECT_FALSE(dialog.Next());
        EXPECT_EQ(Snapshot(), before);
        ASSERT_EQ(Dialogs.Shown.size(), 1);
        dialog.EdName->setText(QStringLiteral("https://example.org/site"));
        ASSERT_TRUE(dialog.Next());
        ASSERT_TRUE(dialog.Ok());
        EXPECT_EQ(owner.FindADCObjectByID(dialog.AddedDocs.last())->ADC_TYPE(), QStringLiteral("URL"));
    }
}

TEST_F(DocumentManagerSystemsAdd, AReplacedDocumentKeepsItsPlace)
{
    auto man = Open();
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    TYClass_DocumentItem* old = owner.FindADCObjectByID(Ids.at(1));  // Report B, second in its folder
    // Stands in for showing the dialog. The returned IDs are how the manager learns which
    // documents came in, so that it can put the new one in the old one's place.
    man->RunAddDialog = [&](TYClass_DocumentsOfObject& O, TYClass_DocumentStructureNode* F,
                            TYClass_DocumentItem* R) {
        TDlgAddADC dialog(*Db, man->Store(), O, F, R);
        dialog.AddFiles({File(QStringLiteral("New B.txt"), 12)});
        dialog.CBZip->setChecked(false);
        EXPECT_TRUE(dialog.Next()) << Dialogs.Texts().join('|').toStdString();
        EXPECT_TRUE(dialog.Ok());
        return dialog.AddedDocs;
    };
    man->SelectItem(Find(*man, QStringLiteral("Report B")));
    ASSERT_NE(old, nullptr);
    man->ExchangeDocument();
    // Looked up after the exchange, since the tree may have been built again. The new document
    // must stand at index 1, where Report B was, and not at the end.
    QTreeWidgetItem* reports = Find(*man, QStringLiteral("Reports"));
    ASSERT_EQ(reports->childCount(), 3);
    // The name of the replaced document stays, as typed in the dialog.
    EXPECT_EQ(reports->child(1)->text(0), QStringLiteral("Report B"));
    EXPECT_EQ(owner.FindADCObjectByID(Ids.at(1)), nullptr);
    // One went and one came, so the four stay four.
    EXPECT_EQ(owner.DocumentCount(), 4);
}

// The core box photo described by the photo description type.
class DocumentManagerSystemsDescription : public DocumentManagerSystems {
protected:
    void SetUp() override
    {
        DocumentManagerSystems::SetUp();
        if (IsSkipped()) return;
        // The description type is installed before the document that refers to it is added.
        Photo.Install(Link());
        auto set = OwnerSet(Owner);
        TQuarvoDocumentStore store(*Db);
        store.ReadDocumentsOfObject(*set, nullptr, nullptr);
        std::vector<TADCNewDocument> docs;
        docs.push_back(Document(QStringLiteral("Core box"), QStringLiteral("TXT"), "box"));
        // This value ties the document to the photo description type. The fixture's other
        // documents have none, which is why no mask shows for them.
        docs.front().Item->SetADC_DESC(QStringLiteral("TPHOTO"));
        CoreBox = store.AddDocuments(*set, docs).first();
    }
    void TearDown() override
    {
        // Db can be missing after a skipped SetUp, and a test that failed may leave the connection
        // closed or a transaction open. The type is removed just when none of that holds, and
        // before the base class clears away the connection.
        if (Db && Link().FIsOpen() && Link().TransactionDepth() == 0) Photo.Remove(Link());
        DocumentManagerSystems::TearDown();
    }
    // The window is shown because these tests type into it. The node is selected before the page
    // is turned, so page 2 opens with the core box's mask.
    std::unique_ptr<TADCMan> OpenOnDescription()
    {
        auto man = Open();
        Photo.Attach(*man);
        man->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(man.get()));
        man->SelectItem(Find(*man, QStringLiteral("Core box")));
        man->PreviewPage->setCurrentIndex(2);
        return man;
    }
    static QLineEdit* Field(const TADCMan& Man, const char* Name)
    {
        return TPhotoDescriptionType::Field(Man, Name);
    }
    // Selecting the text first lets the typed keys replace the old content instead of adding to
    // it.
    static void Type(QLineEdit* Edit, const QString& Text)
    {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }
    QString StoredTopic()
    {
        TQuarvoDocumentStore store(*Db);
        auto fresh = store.ReadDocumentItem(CoreBox);
        return fresh && store.LoadDocumentDescription(*fresh, *Photo.Structure)
                   ? fresh->ADC_DESCRecord()->GetValue(QStringLiteral("TOPIC"))
                   : QStringLiteral("<none>");
    }

    TPhotoDescriptionType Photo;
    qint32 CoreBox = 0;
};

// Three ways out of a changed mask are tried in turn: another node with Yes, another page with No,
// and the button. After each one the database is read to see whether the text was written.
TEST_F(DocumentManagerSystemsDescription, TheDescriptionIsEditedInItsMaskAndSavedOnlyWhenAskedOrApplied)
{
    auto man = OpenOnDescription();
    ASSERT_NE(man->EditNote, nullptr);
    EXPECT_EQ(man->LBMaskName->text(), QStringLiteral("Photo description"));
    EXPECT_EQ(man->GetHelpID(), 2021);
    EXPECT_EQ(man->BTUeb->text(), QStringLiteral("Apply"));
    ASSERT_NE(Field(*man, "TOPIC"), nullptr);
    // Leaving the node asks; Yes writes the description.
    Type(Field(*man, "TOPIC"), QStringLiteral("Core box 3, 12-15 m"));
    Dialogs.Answers = {mrYes};
    man->SelectItem(Find(*man, QStringLiteral("Photo")));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("Save changes ?"));
    EXPECT_EQ(Dialogs.Shown[0].Caption, QStringLiteral("Document description"));
    EXPECT_EQ(man->SelectedItem()->text(0), QStringLiteral("Photo"));
    // The pointer must be cleared with the mask; code that tests it would otherwise reach a mask
    // no longer shown.
    EXPECT_EQ(man->EditNote, nullptr) << "the photo has no description type";
    EXPECT_EQ(StoredTopic(), QStringLiteral("Core box 3, 12-15 m"));

    // Back on the box the stored text shows; No leaves it stored as it was.
    man->SelectItem(Find(*man, QStringLiteral("Core box")));
    ASSERT_NE(Field(*man, "TOPIC"), nullptr);
    EXPECT_EQ(Field(*man, "TOPIC")->text(), QStringLiteral("Core box 3, 12-15 m"));
    Type(Field(*man, "TOPIC"), QStringLiteral("dropped"));
    Dialogs.Answers = {mrNo};
    // Turning the page asks just as leaving the node does, and "No" lets the page turn without
    // writing.
    man->PreviewPage->setCurrentIndex(0);
    EXPECT_EQ(man->PreviewPage->currentIndex(), 0);
    EXPECT_EQ(StoredTopic(), QStringLiteral("Core box 3, 12-15 m"));

    // "Apply" writes without asking.
    man->PreviewPage->setCurrentIndex(2);
    // The count so far is kept, so the checks below can show that neither the button nor the close
    // adds a question.
    const qsizetype asked = Dialogs.Shown.size();
    Type(Field(*man, "TOPIC"), QStringLiteral("applied"));
    QTest::mouseClick(man->BTUeb, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Shown.size(), asked);
    EXPECT_EQ(StoredTopic(), QStringLiteral("applied"));
    // Nothing changed since: closing asks nothing.
    EXPECT_TRUE(man->CanDestroyMethod());
    EXPECT_EQ(Dialogs.Shown.size(), asked);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// One bad date has to hold all three ways out: the node, the page and the window. After that the
// date is emptied and the same change of node succeeds.
TEST_F(DocumentManagerSystemsDescription, AnInvalidDescriptionKeepsItsNodePageAndWindow)
{
    auto man = OpenOnDescription();
    ASSERT_NE(Field(*man, "SHOT"), nullptr);
    // February 2020 had 29 days, so the text has the form of a date but names no day.
    Type(Field(*man, "SHOT"), QStringLiteral("31.02.2020"));
    // Set on the tree itself, as a click would do it. The manager has to bring the selection back
    // after Qt has already moved it.
    man->DocTreeView->setCurrentItem(Find(*man, QStringLiteral("Photo")));
    EXPECT_EQ(man->SelectedItem()->text(0), QStringLiteral("Core box")) << "the node is kept";
    man->PreviewPage->setCurrentIndex(1);
    EXPECT_EQ(man->PreviewPage->currentIndex(), 2) << "the page is kept";
    EXPECT_FALSE(man->CanDestroyMethod());
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_TRUE(Dialogs.Shown.last().Text.endsWith(QStringLiteral("The date 31.02.2020 is invalid!")));
    // An empty topic: nothing of the refused mask was written.
    EXPECT_EQ(StoredTopic(), QString());
    // Corrected, it is saved when leaving.
    Field(*man, "SHOT")->clear();
    Type(Field(*man, "TOPIC"), QStringLiteral("corrected"));
    Dialogs.Answers = {mrYes};
    man->DocTreeView->setCurrentItem(Find(*man, QStringLiteral("Photo")));
    EXPECT_EQ(man->SelectedItem()->text(0), QStringLiteral("Photo"));
    EXPECT_EQ(StoredTopic(), QStringLiteral("corrected"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// A document edited in its own application: the copy it gets, and what the
// leave check does with it by the application's state and the answers.
class DocumentManagerSystemsExternal : public DocumentManagerSystems {
protected:
    void SetUp() override
    {
        DocumentManagerSystems::SetUp();
        if (IsSkipped()) return;
        // The hooks are shared by the whole process, so a copy is kept and put back in TearDown.
        // Otherwise later tests would call into a fixture that is gone.
        Saved = ADCDisplayHooks();
        // Notes the file instead of starting a program, and true reports the handing over as done.
        ADCDisplayHooks().OpenUrl = [this](const QUrl& Url) {
            Handed << Url.toLocalFile();
            return true;
        };
    }
    void TearDown() override
    {
        ADCDisplayHooks() = Saved;
        DocumentManagerSystems::TearDown();
    }
    // The manager with the photo (1024 bytes in the database) handed over.
    std::unique_ptr<TADCMan> OpenPhoto(bool& Running)
    {
        auto man = Open();
        man->ExternalFileInUse = [&Running](const QString&) { return Running; };
        man->SelectItem(Find(*man, QStringLiteral("Photo")));
        EXPECT_TRUE(man->BTOLE->isEnabled());
        EXPECT_EQ(man->BTOLE->text(), QStringLiteral("Start linked program"));
        man->BTOLE->click();
        // Exactly one file, which holds if the list was empty before. RunCases clears it for that
        // reason.
        EXPECT_EQ(Handed.size(), 1);
        return man;
    }
    // The application's save: new bytes, the old modification time put back.
    static void EditKeepingTheTime(const QString& FileName, const QByteArray& Bytes)
    {
        // The time is read before the file is opened, because the writing would change it. With
        // the old time put back, a check by date would miss the edit.
        const QDateTime age = QFileInfo(FileName).lastModified();
        QFile file(FileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
        ASSERT_TRUE(file.setFileTime(age, QFileDevice::FileModificationTime));
        file.close();
    }
    // The photo's bytes as the database has them. A missing document and one without data give
    // different texts, so a failure tells which it was.
    QByteArray Stored()
    {
        TQuarvoDocumentStore store(*Db);
        auto fresh = store.ReadDocumentItem(Ids.at(3));
        if (!fresh) return QByteArray("<none>");
        store.ReadDocumentData(*fresh, true);
        return fresh->ADC_DATA() ? fresh->ADC_DATA()->Bytes() : QByteArray("<no data>");
    }

    // One row of a table of cases. Running and Edit set the situation and Answers the replies; the
    // last three say whether leaving is allowed, whether the copy remains on disk and whether the
    // edited bytes reached the database.
    struct TTakeBackCase {
        const char* Case;
        bool Running;
        bool Edit;
        QList<int> Answers;
        bool Allowed;
        bool CopyStays;
        bool Stored;
    };
    // Runs the rows one after another on the same archive. Each pass has to put the photo, the
    // copy and the recorded lists back, or the next row would start from its leavings.
    void RunCases(const std::vector<TTakeBackCase>& Cases)
    {
        for (const TTakeBackCase& c : Cases) {
            SCOPED_TRACE(c.Case);
            Handed.clear();
            Dialogs.Shown.clear();
            // Declared before the window that refers to it, so it is destroyed after it.
            bool running = c.Running;
            auto man = OpenPhoto(running);
            const QString copy = Handed.value(0);
            if (c.Edit) EditKeepingTheTime(copy, "edited photo");
            Dialogs.Answers = c.Answers;
            EXPECT_EQ(man->LeaveCheck(), c.Allowed);
            // As many dialogs as prepared answers: one more or one fewer would mean another path
            // was taken, even if the outcome were the same.
            EXPECT_EQ(Dialogs.Shown.size(), c.Answers.size());
            EXPECT_EQ(QFileInfo::exists(copy), c.CopyStays);
            // The handed document is remembered exactly as long as leaving is refused, so that the
            // next check still finds it.
            EXPECT_EQ(man->OLEADCObject.has_value(), !c.Allowed);
            EXPECT_EQ(Stored(), c.Stored ? QByteArray("edited photo") : QByteArray(1024, 'p'));
            // When the window goes but the copy stays, the list of pending edits is what still
            // knows of it. Without the entry the user's later changes would be lost from sight.
            if (c.Allowed && c.CopyStays) {
                bool pending = false;
                for (const TArchiveTempEntry& e : QuarvoArchiveTempFiles().PendingEdits())
                    pending = pending || e.FileName == copy;
                EXPECT_TRUE(pending);
            }
            // What a case left is put back for the next.
            if (!c.Allowed) {
                // The case ended with the document still handed over. The application now counts
                // as closed and the change is declined, so the check passes and the window can be
                // destroyed.
                running = false;
                Dialogs.Answers = {mrNo};
                EXPECT_TRUE(man->LeaveCheck());
            }
            if (c.Stored) {
                // The edited bytes are in the database, so the 1024 bytes of 'p' are written back
                // for the next row.
                TQuarvoDocumentStore store(*Db);
                auto set = OwnerSet(Owner);
                store.ReadDocumentsOfObject(*set, nullptr, nullptr);
                ASSERT_TRUE(store.UpdateDocumentData(*set, Ids.at(3), QByteArray(1024, 'p'), 0));
            }
            // Clears the copy and its entry for the rows that left it behind.
            QuarvoArchiveTempFiles().Discard(copy);
        }
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    }

    TADCDisplayHooks Saved;
    QStringList Handed;
};

TEST_F(DocumentManagerSystemsExternal, AChangedCopyGoesBackIntoTheDatabaseByItsContent)
{
    bool running = false;
    auto man = OpenPhoto(running);
    const QString copy = Handed.value(0);
    // The copy is the owner's alone and never executable.
    const QFileDevice::Permissions rights = QFileInfo(copy).permissions();
    EXPECT_TRUE(rights & QFileDevice::WriteOwner);
    EXPECT_FALSE(rights & (QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::WriteGroup));
    EXPECT_EQ(QFileInfo(QFileInfo(copy).absolutePath()).permissions() &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    // Saved within the same tick of the clock: the content tells.
    EditKeepingTheTime(copy, "edited photo");
    Dialogs.Answers = {mrYes};
    EXPECT_TRUE(man->LeaveCheck());
    EXPECT_EQ(Dialogs.Texts(), (QStringList{QStringLiteral(
                                   "The document data from 'Photo' were changed. Do you want to save the "
                                   "changes in the database?")}));
    EXPECT_EQ(Stored(), QByteArray("edited photo"));
    EXPECT_FALSE(QFileInfo::exists(copy)) << "the copy goes once the data are stored";
    EXPECT_FALSE(man->OLEADCObject.has_value());
    // The label follows the stored data at once, without selecting the document again.
    EXPECT_EQ(man->LBSize->text(), QStringLiteral("Size:  12 Byte  (1 KB)"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(DocumentManagerSystemsExternal, WhileTheApplicationRunsTheCopyStaysUntilTheUserLetsGo)
{
    // The first question is about the running application, and the second, on saving the change,
    // comes only if leaving goes on and the content differs. That gives one answer in the first
    // two rows and two in the third.
    RunCases({
        // OK to 2881: the user goes to close the application first.
        {"running, OK", true, true, {mrOk}, false, true, false},
        // Cancel to 2881 and no change: the application may still save, so
        // the copy stays among the pending edits.
        {"running, cancelled, unchanged", true, false, {mrCancel}, true, true, false},
        {"running, cancelled, changed, stored", true, true, {mrCancel, mrYes}, true, false, true},
    });
}

TEST_F(DocumentManagerSystemsExternal, ADeclinedChangeGoesAndACancelKeepsTheWindowOpen)
{
    // The application is closed in all three rows, so the question about it is left out. An
    // unchanged copy is removed without asking, hence the empty list of answers.
    RunCases({
        {"changed, declined", false, true, {mrNo}, true, false, false},
        {"changed, cancelled", false, true, {mrCancel}, false, true, false},
        {"unchanged", false, false, {}, true, false, false},
    });
}

TEST_F(DocumentManagerSystemsExternal, ALinkedFileIsEditedInPlaceAndAProgramOnlyAfterTheQuestion)
{
    QTemporaryDir dir;
    const QString linked = dir.filePath(QStringLiteral("notes.sh"));
    {
        QFile f(linked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho archived\n");
    }
    auto set = OwnerSet(Owner);
    TQuarvoDocumentStore store(*Db);
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    TADCNewDocument doc = Document(QStringLiteral("Script"), QStringLiteral("SH"), QByteArray());
    // A file name and no data make the document a link, so the window has no copy to hand out.
    doc.Item->SetADC_FILE(linked);
    std::vector<TADCNewDocument> docs;
    docs.push_back(std::move(doc));
    store.AddDocuments(*set, docs);
    QStringList questions;
    // The question is recorded and refused, which must leave the file unopened and no document
    // remembered as handed over.
    ADCDisplayHooks().Confirm = [&](const QString& Question) {
        questions << Question;
        return false;
    };
    auto man = Open();
    man->SelectItem(Find(*man, QStringLiteral("Script")));
    man->BTOLE->click();
    // A script goes to no application before the user confirmed it.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.at(0).contains(QStringLiteral("shell script"))) << questions.at(0).toStdString();
    EXPECT_TRUE(Handed.isEmpty());
    EXPECT_FALSE(man->OLEADCObject.has_value());
    ADCDisplayHooks().Confirm = [](const QString&) { return true; };
    man->BTOLE->click();
    // The path is that of the linked file itself. A changed file is therefore already the changed
    // document and nothing has to be taken back.
    ASSERT_EQ(Handed, QStringList{linked});
    // The file is the document: the leave check asks nothing.
    EXPECT_TRUE(man->LeaveCheck());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // The leave check deletes copies after use; the user's own file must not be treated as one.
    EXPECT_TRUE(QFileInfo::exists(linked));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

}  // namespace
