// The store on the system under test: SQLite on a temporary file here, and
// PostgreSQL, MariaDB and Firebird through the server suites
// (quarvo_documents_postgresql, ...), which run the DocumentStoreSystems
// tests against the servers of the test set-up.
#include "documents/model/TQuarvoDocumentStore.h"

#include "core/EQuarvoError.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyDocumentTreeBytes.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "documents/model/DocumentsTestSupport.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using DatabaseTest::SystemUnderTest;

// The environment is registered while the globals are initialized, before the tests run.
// GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

const QString Project = QStringLiteral("PRJ001");
// An owner's key is the project (PRJ001), a number of four digits (0012), three letters (BHR) and
// three digits, 000 for the location itself.
const QString Owner = QStringLiteral("PRJ0010012BHR000");

// Thrown by the step hooks. It is a type of its own, unrelated to EQuarvoError, so EXPECT_THROW
// can tell the planted fault from a refusal by the store.
struct TStoreFault {};

// Gives each test a database under the system being tested, with new document tables and a store
// on it. The helpers build sets and documents and take a snapshot of the tables, which the fault
// tests compare before and after.
class DocumentStoreSystems : public DocumentsTest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        // A skip leaves SetUp at once, but GoogleTest still calls TearDown, which therefore has to
        // cope with a null Store and a null Db.
        if (SystemUnderTest().ConnectionString.isEmpty()) GTEST_SKIP() << "SKIPPED: no test server";
        Db = OpenDatabase(QStringLiteral("Docs"));
        // On a server, tables of an aborted run may still be there. They are dropped first so that
        // every test starts with empty ones.
        DatabaseTest::DropExistingTables(Link(), Tables());
        Store = std::make_unique<TQuarvoDocumentStore>(*Db);
        Store->CheckOrCreateTables();
        // Document() below gives each item the description type TDESC, so its table must exist
        // before the first add.
        Store->CheckDescriptionTable(QStringLiteral("TDESC"));
    }
    void TearDown() override
    {
        // The store works on *Db and goes first. The tables are dropped while the connection still
        // exists, and the database is released before the base class cleans up.
        Store.reset();
        // With a closed link or an open transaction the drop is left out; the next SetUp removes
        // what remains.
        if (Db && Link().FIsOpen() && Link().TransactionDepth() == 0)
            DatabaseTest::DropExistingTables(Link(), Tables());
        Db.reset();
        DocumentsFixture::TearDown();
    }
    // The names carry the schema prefix, as the drop needs them. ADC_TPHOTO is created by the
    // description test alone, but is listed so that it goes too.
    QStringList Tables() const
    {
        QStringList tables;
        for (const char* t :
             {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_ADCSTRUC", "ADC_ADCALIAS", "ADC_TDESC", "ADC_TPHOTO"})
            tables << Db->YDODatabase()->YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
        return tables;
    }
    // Each call opens a connection of its own with the same connection string. A second name thus
    // gives a second session on the same data, which the tests with two writers and with the
    // killed session need.
    static QuarvoPtr<TYClass_Database> OpenDatabase(const QString& Name)
    {
        QuarvoPtr<TYClass_Database> db =
            DatabaseTest::OpenTestDatabase(Name, SystemUnderTest().ConnectionString);
        return db;
    }
    TYDOBASDatabase& Link() const { return *Db->YDODatabase(); }
    QuarvoPtr<TYClass_DocumentsOfObject> NewSet() const
    {
        // The set holds only the owner's keys and no documents. What a test finds in it after a
        // read has come from the database.
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = Project;
        set->INVID = Owner;
        return set;
    }
    // Builds a document ready for adding. With a File it is a link and gets no data, whatever is
    // passed in Data; without one it carries Data, which may be empty.
    static TADCNewDocument Document(const QString& Name, const QString& Type, const QByteArray& Data,
                                    bool Zip = false, const QString& File = QString())
    {
        TADCNewDocument document;
        document.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        document.Item->SetADC_NAME(Name);
        document.Item->SetADC_TYPE(Type);
        document.Item->SetADC_FILE(File);
        document.Item->SetADC_DESC(QStringLiteral("TDESC"));
        // The value has a fraction so that the round trip also shows whether the part after the
        // decimal point is kept.
        document.Item->SetADC_DATETIME(46000.5);
        if (File.isEmpty()) document.Item->SetData(Data);
        document.Zip = Zip;
        return document;
    }
    // Adds a single document through the fixture's store, or through With when a test has a second
    // one. AddDocuments takes a vector, so the document is moved into one of length 1.
    QList<qint32> Add(TYClass_DocumentsOfObject& Set, TADCNewDocument Document,
                      TQuarvoDocumentStore* With = nullptr)
    {
        std::vector<TADCNewDocument> documents;
        documents.push_back(std::move(Document));
        return (With ? *With : *Store).AddDocuments(Set, documents);
    }
    // What the four tables hold: row counts and the stored tree's bytes.
    QStringList Snapshot(TYDOBASDatabase& On)
    {
        QStringList state;
        // Only the number of rows is taken from these three tables, so a row changed in place does
        // not show in a snapshot; an added or removed one does.
        for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_TDESC"})
            state << QString::number(On.GetRecordCountPrefix(QString::fromLatin1(t), QStringLiteral("ADC_ID"),
                                                             QStringLiteral("ADC_ID >= 0")));
        // The tree is compared as hex of its raw bytes, so a tree rewritten with any difference is
        // noticed. The query has no owner condition and relies on the tests that use it having one
        // stored tree.
        TQuarvoStream tree;
        On.YDO_GetBlobData(
            QStringLiteral("SELECT STRUCDEF FROM %1").arg(On.YDO_GetSchemaPrefixTabName("ADC_ADCSTRUC")),
            tree);
        state << QString::fromLatin1(tree.Bytes().toHex());
        return state;
    }
    // The names keep the set's order, so a comparison checks the order of the documents as well as
    // their presence.
    static QStringList Names(const TYClass_DocumentsOfObject& Set)
    {
        QStringList names;
        for (int i = 0; i < Set.DocumentCount(); ++i)
            names << Set.Document(i)->ADC_NAME();
        return names;
    }

    QuarvoPtr<TYClass_Database> Db;
    std::unique_ptr<TQuarvoDocumentStore> Store;
};

// Takes the four forms a document can have through one add: plain bytes, zipped bytes, no bytes at
// all and a link to a file.
TEST_F(DocumentStoreSystems, DocumentsGoInWithTheirTreeAndComeBackWithTheirBytes)
{
    // Random bytes with a fixed seed take in the values a text conversion would damage, zero bytes
    // among them, and are the same in each run.
    QByteArray report(70000, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& c : report)
        c = char(random.bounded(256));
    // A single repeated character packs very well, so the stored size of the zipped document must
    // come out below 30000.
    const QByteArray note = QByteArray(30000, 'n');
    auto set = NewSet();
    std::vector<TADCNewDocument> documents;
    documents.push_back(Document(QStringLiteral("O'Brien report"), QStringLiteral("PDF"), report));
    documents.push_back(Document(QStringLiteral("Note"), QStringLiteral("RTF"), note, true));
    documents.push_back(Document(QStringLiteral("Empty"), QStringLiteral("TXT"), QByteArray()));
    documents.push_back(Document(QStringLiteral("Plan"), QStringLiteral("DWG"), {}, false,
                                 QStringLiteral("$P$\\plans\\a.dwg")));
    const QList<qint32> ids = Store->AddDocuments(*set, documents);
    ASSERT_EQ(ids.size(), 4);
    // A QSet drops duplicates, so a size of 4 means that the four documents got four different
    // numbers.
    EXPECT_EQ(QSet<qint32>(ids.begin(), ids.end()).size(), 4);
    EXPECT_EQ(set->DocumentCount(), 4);

    auto read = NewSet();
    // A second store with a new set reads what the tables hold; nothing the first store or set
    // keeps in memory can make the comparison pass.
    TQuarvoDocumentStore other(*Db);
    other.ReadDocumentsOfObject(*read, nullptr, nullptr);
    EXPECT_EQ(Names(*read), (QStringList{"O'Brien report", "Note", "Empty", "Plan"}));
    // The flag is false when the tree came out of its table rather than being made new for the
    // owner.
    EXPECT_FALSE(read->DocumentStructure()->NewDocTree);
    for (qint32 id : ids)
        EXPECT_NE(read->FindDocumentNode(id), nullptr) << id;
    TYClass_DocumentItem* pdf = read->FindADCObjectByID(ids.at(0));
    // ADC_SIZE is the size as stored: the full 70000 for the plain document, less than the
    // original 30000 for the zipped one.
    EXPECT_EQ(pdf->ADC_SIZE(), report.size());
    EXPECT_FALSE(pdf->DataCompressed());
    EXPECT_EQ(pdf->ADC_DATA(), nullptr);  // lists read no data
    other.ReadDocumentData(*pdf, true);
    EXPECT_TRUE(pdf->ADC_DATA()->Bytes() == report);
    TYClass_DocumentItem* rtf = read->FindADCObjectByID(ids.at(1));
    EXPECT_TRUE(rtf->DataCompressed());
    EXPECT_LT(rtf->ADC_SIZE(), note.size());
    // With true the data comes back unpacked, so the bytes equal the original although the row
    // holds them zipped.
    other.ReadDocumentData(*rtf, true);
    EXPECT_TRUE(rtf->ADC_DATA()->Bytes() == note);
    TYClass_DocumentItem* empty = read->FindADCObjectByID(ids.at(2));
    // After the read an empty document has a data object of size 0. Before it the pointer is null,
    // as checked for the PDF, so empty and not loaded can be told apart.
    other.ReadDocumentData(*empty, true);
    EXPECT_EQ(empty->ADC_DATA()->Size(), 0);
    TYClass_DocumentItem* plan = read->FindADCObjectByID(ids.at(3));
    EXPECT_TRUE(plan->IsLinkToFile());
    EXPECT_EQ(plan->ADC_FILE(), QStringLiteral("$P$\\plans\\a.dwg"));
    EXPECT_EQ(plan->ADC_SIZE(), 0);
    // The document was added without a folder path, so its node lies directly in the root, whose
    // path has two leading backslashes and one at the end.
    EXPECT_EQ(read->GetFullDocumentPath(ids.at(3)), QStringLiteral("\\\\Documents\\"));
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(TryDecodeDate(plan->ADC_DATETIME(), y, m, d));
    EXPECT_DOUBLE_EQ(plan->ADC_DATETIME(), 46000.5);
}

TEST_F(DocumentStoreSystems, AFaultBetweenTheStatementsOfAnAddLeavesEveryTableAsItWas)
{
    auto set = NewSet();
    // One stored document gives the snapshot something to lose: a fault that damaged existing rows
    // or the existing tree would show as well as a row left over.
    Add(*set, Document(QStringLiteral("first"), QStringLiteral("PDF"), QByteArray(5000, 'a')));
    const QStringList before = Snapshot(Link());
    // The store calls StepHook with the name of the step just done. An exception thrown there
    // strikes after that statement and before the next, so the loop covers every gap, including
    // the one between the tree and the commit.
    for (const char* step : {"data", "link", "description", "tree"}) {
        SCOPED_TRACE(step);
        Store->StepHook = [step](const QString& Done) {
            if (Done == QLatin1String(step)) throw TStoreFault();
        };
        EXPECT_THROW(
            Add(*set, Document(QStringLiteral("second"), QStringLiteral("PDF"), QByteArray(9000, 'b'))),
            TStoreFault);
        // The database and the objects in memory are both checked. If the set kept the refused
        // item or its node, the next save of the tree would store a node without a document.
        EXPECT_EQ(Snapshot(Link()), before);
        EXPECT_EQ(Names(*set), (QStringList{"first"}));
        EXPECT_EQ(set->DocumentStructure()->RootNode()->ChildCount(), 1);
    }
    Store->StepHook = nullptr;
    // The same store and set take the same document after four failures, which shows that no
    // transaction or half-added item was left behind.
    Add(*set, Document(QStringLiteral("second"), QStringLiteral("PDF"), QByteArray(9000, 'b')));
    EXPECT_EQ(Names(*set), (QStringList{"first", "second"}));
}

// A replacement adds the new document and deletes the old one in one
// transaction: a fault at any step, also while adding, leaves the old
// document, its link and its node.
TEST_F(DocumentStoreSystems, AReplacementIsWholeOrNothingAndTakesTheOldNode)
{
    auto set = NewSet();
    TADCNewDocument old = Document(QStringLiteral("core"), QStringLiteral("JPG"), QByteArray(4000, 'o'));
    old.FolderPath = QStringLiteral("\\\\Documents\\Photos\\");
    // The folder must be in the tree to receive the document. The path is given here with one
    // leading backslash and none at the end, and is read back below in the full form with two and
    // one.
    set->AddFullDocumentPath(QStringLiteral("\\Documents\\Photos"));
    const qint32 oldID = Add(*set, std::move(old)).value(0);
    ASSERT_GT(oldID, 0);
    const QString folder = set->GetFullDocumentPath(oldID);
    EXPECT_EQ(folder, QStringLiteral("\\\\Documents\\Photos\\"));
    const QStringList before = Snapshot(Link());
    // A replacement passes through the steps of an add and through "replace", which lies between
    // the description and the tree.
    for (const char* step : {"data", "link", "description", "replace", "tree"}) {
        SCOPED_TRACE(step);
        Store->StepHook = [step](const QString& Done) {
            if (Done == QLatin1String(step)) throw TStoreFault();
        };
        // The new document has the old one's name but 6000 bytes instead of 4000, so the size
        // tells them apart. It names no folder, so its place has to come from the document it
        // replaces. It is built anew for each attempt.
        TADCNewDocument next = Document(QStringLiteral("core"), QStringLiteral("JPG"), QByteArray(6000, 'n'));
        EXPECT_THROW(Store->ReplaceDocument(*set, next, oldID), TStoreFault);
        EXPECT_EQ(Snapshot(Link()), before);
        ASSERT_NE(set->FindADCObjectByID(oldID), nullptr);
        EXPECT_EQ(set->GetFullDocumentPath(oldID), folder);
    }
    Store->StepHook = nullptr;
    TADCNewDocument next = Document(QStringLiteral("core"), QStringLiteral("JPG"), QByteArray(6000, 'n'));
    const qint32 newID = Store->ReplaceDocument(*set, next, oldID);
    EXPECT_NE(newID, oldID);
    EXPECT_EQ(set->FindADCObjectByID(oldID), nullptr);
    // The new node stands in Photos although the new document gave no path: it took over the old
    // node's folder.
    EXPECT_EQ(set->GetFullDocumentPath(newID), folder);
    auto read = NewSet();
    TQuarvoDocumentStore other(*Db);
    other.ReadDocumentsOfObject(*read, nullptr, nullptr);
    EXPECT_EQ(Names(*read), (QStringList{"core"}));
    ASSERT_NE(read->FindADCObjectByID(newID), nullptr);
    EXPECT_EQ(read->FindADCObjectByID(newID)->ADC_SIZE(), 6000);
    EXPECT_EQ(read->GetFullDocumentPath(newID), folder);
    // The old one must be there to give way.
    TADCNewDocument again = Document(QStringLiteral("core"), QStringLiteral("JPG"), QByteArray(10, 'x'));
    EXPECT_THROW(Store->ReplaceDocument(*set, again, oldID), EQuarvoError);
}

TEST_F(DocumentStoreSystems, DeletesMovesAndRenamesAreWholeOrNothing)
{
    // Two documents allow a deletion of several at once to fail as a whole, and leave one behind
    // when the other is moved.
    auto set = NewSet();
    const qint32 a = Add(*set, Document(QStringLiteral("a"), QStringLiteral("PDF"), "1")).first();
    const qint32 b = Add(*set, Document(QStringLiteral("b"), QStringLiteral("PDF"), "2")).first();
    const QStringList before = Snapshot(Link());
    // The tree is written after the rows have been changed, so a fault at this step proves that
    // those changes are taken back too.
    Store->StepHook = [](const QString& Done) {
        if (Done == QLatin1String("tree")) throw TStoreFault();
    };
    EXPECT_THROW(Store->DeleteDocuments(*set, {a, b}), TStoreFault);
    EXPECT_EQ(Snapshot(Link()), before);
    EXPECT_EQ(Names(*set), (QStringList{"a", "b"}));
    // The target is another owner, location 13 of the same project. A move concerns two sets, and
    // after the fault the first must still list the document and the second must be empty.
    auto target = NewSet();
    target->INVID = QStringLiteral("PRJ0010013BHR000");
    EXPECT_THROW(Store->MoveDocuments(*set, *target, {a}, QString()), TStoreFault);
    EXPECT_EQ(Snapshot(Link()), before);
    EXPECT_EQ(target->DocumentCount(), 0);
    // This hook throws at whatever step comes first, so the rename is interrupted without the test
    // depending on the name of its step.
    Store->StepHook = [](const QString&) { throw TStoreFault(); };
    EXPECT_THROW(Store->RenameDocument(*set, a, QStringLiteral("renamed")), TStoreFault);
    EXPECT_EQ(set->FindADCObjectByID(a)->ADC_NAME(), QStringLiteral("a"));
    Store->StepHook = nullptr;

    // The same move as above, now without a fault. It is checked in both sets and then in a new
    // one read from the database.
    Store->MoveDocuments(*set, *target, {a}, QString());
    EXPECT_EQ(Names(*set), (QStringList{"b"}));
    EXPECT_EQ(Names(*target), (QStringList{"a"}));
    auto reread = NewSet();
    reread->INVID = target->INVID;
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*reread, nullptr, nullptr);
    EXPECT_EQ(Names(*reread), (QStringList{"a"}));
    Store->DeleteDocuments(*set, {b});
    EXPECT_EQ(set->DocumentCount(), 0);
    // The tree and the link decide what a set lists, so the row with the bytes is looked up on its
    // own: a deletion must not leave it behind.
    EXPECT_EQ(Link().GetRecordCountPrefix(QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_ID"),
                                          QStringLiteral("ADC_ID = :ID"), {{QStringLiteral("ID"), b}}),
              0);
}

// A photo description type: its structure lists the two fields it
// describes, its table (made as the registration makes it) holds the key
// first.
TEST_F(DocumentStoreSystems, ADescriptionIsReadEditedAndWrittenWholeOrNothing)
{
    // The structure names only the described fields, TOPIC with 40 characters and SHOTS with 5
    // digits. It does not contain the key, which the load has to add.
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("TPHOTO"));
    structure->FieldDefs()->AddField(QStringLiteral("TOPIC"), QStringLiteral("C"), 40, 0);
    structure->FieldDefs()->AddField(QStringLiteral("SHOTS"), QStringLiteral("N"), 5, 0);
    {
        // Creates the table with ADC_ID in front and the fields of the structure after it. This
        // order is what makes field 0 of the loaded record the key, as checked below.
        TYDO_DDLCommandSet commands;
        TYDO_DDLCommand* command =
            commands.Add(tddl_CheckOrCreate, Link().YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_TPHOTO")),
                         DDLCommandOption(ctopt_RaiseException));
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("ADC_ID"), QStringLiteral("N"), 10, 0);
        fields->AppendFields(structure->FieldDefs(), AppendFieldsSkipExisting, QString());
        fields->AssignToDFTabDef(command->TabDef);
        Link().YDO_DDLCommandSet(commands);
    }
    auto set = NewSet();
    TADCNewDocument photo = Document(QStringLiteral("Core box"), QStringLiteral("JPG"), "jpg");
    // Document() set TDESC. The type is changed before the add because the add writes the key row
    // into the table of the type the item then has.
    photo.Item->SetADC_DESC(QStringLiteral("TPHOTO"));
    const qint32 id = Add(*set, std::move(photo)).first();
    TYClass_DocumentItem* item = set->FindADCObjectByID(id);
    // The add wrote the key row; the record reads it with the key in front.
    ASSERT_TRUE(Store->LoadDocumentDescription(*item, *structure));
    TYClass_Record* record = item->ADC_DESCRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->TableFieldDefs()->Field(0)->Field_Name(), QStringLiteral("ADC_ID"));
    EXPECT_EQ(record->GetValueInt(0), id);
    EXPECT_EQ(record->RecordState(), trst_read);
    record->SetValue(QStringLiteral("TOPIC"), QStringLiteral("Core box 3, 12-15 m"));
    record->SetValue(QStringLiteral("SHOTS"), QStringLiteral("4"));
    Store->HandleDescription(tecmd_update, *item);
    // A written record is back in the state of one just read, so it no longer counts as changed or
    // new.
    EXPECT_EQ(record->RecordState(), trst_read);
    // Reads the description through a new item each time, so it shows what the table holds and not
    // the values still waiting in record. The result is TOPIC and SHOTS with a bar between them.
    const auto stored = [&] {
        auto fresh = Store->ReadDocumentItem(id);
        EXPECT_TRUE(Store->LoadDocumentDescription(*fresh, *structure));
        return fresh->ADC_DESCRecord()->GetValue(QStringLiteral("TOPIC")) + QLatin1Char('|') +
               fresh->ADC_DESCRecord()->GetValue(QStringLiteral("SHOTS"));
    };
    EXPECT_EQ(stored(), QStringLiteral("Core box 3, 12-15 m|4"));

    // A fault before the commit leaves the stored description.
    record->SetValue(QStringLiteral("TOPIC"), QStringLiteral("changed"));
    Store->StepHook = [](const QString&) { throw TStoreFault(); };
    EXPECT_THROW(Store->HandleDescription(tecmd_update, *item), TStoreFault);
    Store->StepHook = nullptr;
    // record still holds "changed" here; only the stored row has kept its old text.
    EXPECT_EQ(stored(), QStringLiteral("Core box 3, 12-15 m|4"));

    // Without its row the record is new, and saving it inserts the row.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(Link().YDO_GetSchemaPrefixTabName("ADC_TPHOTO")),
                      {});
    // The load succeeds without a row and gives a new record whose key is already filled in. From
    // here on the record is fetched from the item again, since record was obtained before this
    // load.
    ASSERT_TRUE(Store->LoadDocumentDescription(*item, *structure));
    EXPECT_EQ(item->ADC_DESCRecord()->RecordState(), trst_new);
    EXPECT_EQ(item->ADC_DESCRecord()->GetValueInt(0), id);
    item->ADC_DESCRecord()->SetValue(QStringLiteral("TOPIC"), QStringLiteral("again"));
    Store->HandleDescription(tecmd_update, *item);
    // SHOTS was not set in the new record, so nothing follows the bar. The old value 4 went with
    // the deleted row.
    EXPECT_EQ(stored(), QStringLiteral("again|"));
    Store->HandleDescription(tecmd_delete, *item);
    EXPECT_EQ(Link().GetRecordCountPrefix(QStringLiteral("ADC_TPHOTO"), QStringLiteral("ADC_ID"),
                                          QStringLiteral("ADC_ID >= 0")),
              0);

    // No description type, or a type without its table: nothing to load.
    TYClass_DocumentItem* plain = set->FindADCObjectByID(Add(*set, Document("p", "PDF", "1")).first());
    // The two refusals return false without an error and leave the record null: first an empty
    // type, then a type for which no table exists.
    plain->SetADC_DESC(QString());
    EXPECT_FALSE(Store->LoadDocumentDescription(*plain, *structure));
    plain->SetADC_DESC(QStringLiteral("NOTABLE"));
    EXPECT_FALSE(Store->LoadDocumentDescription(*plain, *structure));
    EXPECT_EQ(plain->ADC_DESCRecord(), nullptr);
    // A read-only document's description is not written.
    item->SetADC_OPT(item->ADC_OPT() | ADC_OPT_IsReadOnly);
    // QuarvoErrorLinesOf runs the call and returns the lines of the error it raised. An empty list
    // means that it went through, so this check demands a refusal.
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { Store->HandleDescription(tecmd_update, *item); }).isEmpty());
}

TEST_F(DocumentStoreSystems, UpdatedDataIsStoredInItsFormAndAGoneRowIsReported)
{
    auto set = NewSet();
    const qint32 id =
        Add(*set, Document(QStringLiteral("n"), QStringLiteral("RTF"), "{\\rtf1 old}", true)).first();
    const QByteArray edited = QByteArray("{\\rtf1 edited}") + QByteArray(4000, ' ');
    // The caller passes plain bytes and does not mention zip. The store packs them because the
    // document was added zipped, and the two checks that follow confirm both the form and the
    // content.
    EXPECT_TRUE(Store->UpdateDocumentData(*set, id, edited, 46001.0));
    TYClass_DocumentItem* item = set->FindADCObjectByID(id);
    EXPECT_TRUE(item->DataCompressed());
    Store->ReadDocumentData(*item, true);
    EXPECT_TRUE(item->ADC_DATA()->Bytes() == edited);

    // The row with the data is deleted behind the store's back, while the set still lists the
    // document. The update then finds no row to change and must report that instead of returning
    // as if it had saved.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE ADC_ID = :ID")
                          .arg(Link().YDO_GetSchemaPrefixTabName("ADC_ADCDATA")),
                      {{QStringLiteral("ID"), id}});
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { Store->UpdateDocumentData(*set, id, "x", 46002.0); }).isEmpty());
}

TEST_F(DocumentStoreSystems, WhatTheColumnsCannotHoldIsRefusedBeforeTheTransaction)
{
    auto set = NewSet();
    const QStringList before = Snapshot(Link());
    // Each case breaks one rule and is otherwise valid: the type has 1 to 8 characters, the name
    // at most 254.
    const struct {
        const char* what;
        QString name;
        QString type;
    } cases[] = {
        {"a type of 9 characters", QStringLiteral("x"), QStringLiteral("ABCDEFGHI")},
        {"a name of 255 characters", QString(255, QLatin1Char('n')), QStringLiteral("PDF")},
        {"no type", QStringLiteral("x"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The hook runs after each step, so a failure recorded here means that the store began to
        // write before it had checked the document.
        Store->StepHook = [](const QString&) { ADD_FAILURE() << "a statement ran"; };
        EXPECT_FALSE(QuarvoErrorLinesOf([&] { Add(*set, Document(c.name, c.type, "data")); }).isEmpty());
        EXPECT_EQ(Snapshot(Link()), before);
    }
    Store->StepHook = nullptr;
    // The longest permitted values, a name of 254 and a type of 8 characters, must go in;
    // otherwise the limits could be one too low without a test noticing.
    EXPECT_TRUE(QuarvoErrorLinesOf([&] {
                    Add(*set, Document(QString(254, QLatin1Char('n')), QStringLiteral("ABCDEFGH"), "d"));
                }).isEmpty());
}

TEST_F(DocumentStoreSystems, TwoWritersOfOneOwnerBothKeepTheirDocuments)
{
    QuarvoPtr<TYClass_Database> second = OpenDatabase(QStringLiteral("Docs2"));
    TQuarvoDocumentStore otherStore(*second);
    auto mine = NewSet();
    auto theirs = NewSet();
    // Both sets are read before either writer adds, so each starts from an empty tree and does not
    // know of the other's document. If the second add simply stored its own tree, the first
    // writer's node would be lost.
    Store->ReadDocumentsOfObject(*mine, nullptr, nullptr);
    otherStore.ReadDocumentsOfObject(*theirs, nullptr, nullptr);
    const qint32 a = Add(*mine, Document(QStringLiteral("mine"), QStringLiteral("PDF"), "1")).first();
    const qint32 b =
        Add(*theirs, Document(QStringLiteral("theirs"), QStringLiteral("PDF"), "2"), &otherStore).first();
    EXPECT_NE(a, b);
    // A folder saved by the first writer keeps the second writer's node.
    mine->DocumentStructure()->AddFolder(nullptr, QStringLiteral("New folder"));
    // mine still lacks the second writer's node when it is saved. The save has to join the stored
    // tree with the new folder rather than overwrite it.
    Store->SaveStructure(*mine);
    auto read = NewSet();
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*read, nullptr, nullptr);
    EXPECT_EQ(Names(*read), (QStringList{"mine", "theirs"}));
    EXPECT_NE(read->DocumentStructure()->FindFolder(QStringLiteral("New folder")), nullptr);
    QList<qint32> nodes;
    // Counts the document nodes below the root. Names() lists the documents and would not show a
    // missing or doubled node.
    read->DocumentStructure()->GetChildDocuments(nullptr, nodes);
    EXPECT_EQ(nodes.size(), 2);
}

TEST_F(DocumentStoreSystems, AStoredTreeThatCannotBeReadIsRebuiltFromTheDocuments)
{
    auto set = NewSet();
    const qint32 id = Add(*set, Document(QStringLiteral("kept"), QStringLiteral("PDF"), "1")).first();
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET STRUCDEF = :S").arg(Link().YDO_GetSchemaPrefixTabName("ADC_ADCSTRUC")),
        {{QStringLiteral("S"), QByteArray("Quarvo-WRONGHEADER and then garbage")}});
    // The capture starts after the damage is done and before the read, so the message found below
    // comes from the read.
    TCapturedQuarvoLog log;
    auto read = NewSet();
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*read, nullptr, nullptr);
    // The document's row and link were untouched, so its node can be made again from them. Without
    // it the document would be stored but have no place in the tree.
    EXPECT_NE(read->FindDocumentNode(id), nullptr);
    EXPECT_TRUE(log.Has(QStringLiteral("cannot be read and is rebuilt")));
}

TEST_F(DocumentStoreSystems, AnOldStoredTreeOpensWithItsFoldersAndIsNotRewritten)
{
    // An owner's tree in the first archive format: two folders holding the
    // three documents out of their sort order, and an entry whose parent is
    // gone.
    RegisterLegacyStreamClasses();
    auto set = NewSet();
    // In the old format the name of a document's node is its number as text, so the numbers given
    // by the adds are kept as byte strings.
    QList<QByteArray> ids;
    for (const char* name : {"a", "b", "c"})
        ids << QByteArray::number(
            Add(*set, Document(QString::fromLatin1(name), QStringLiteral("PDF"), "1")).first());
    // Each entry is its number, its parent's number, its position among its siblings, 1 for a
    // folder or 2 for a document, and its name. Entries 4 and 5 lie in Photos at positions 2 and
    // 1, so the document of entry 5 must come first. Entry 7 names parent 99, which is not in the
    // list.
    const QByteArray old = LegacyDocumentTreeBytes({{1, 0, 0, 1, "Root"},
                                                    {2, 1, 2, 1, "Photos"},
                                                    {3, 1, 1, 1, "Reports"},
                                                    {4, 2, 2, 2, ids[0]},
                                                    {5, 2, 1, 2, ids[1]},
                                                    {6, 3, 1, 2, ids[2]},
                                                    {7, 99, 1, 2, "9999"}});
    const QString table = Link().YDO_GetSchemaPrefixTabName("ADC_ADCSTRUC");
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET STRUCDEF = :S").arg(table), {{QStringLiteral("S"), old}});

    TCapturedQuarvoLog log;
    auto read = NewSet();
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*read, nullptr, nullptr);
    const TYClass_DocumentStructureNode* root = read->DocumentStructure()->RootNode();
    // Flattens the two levels into lines in child order, so one comparison checks the folders,
    // their order, their documents and the absence of the entry without a parent.
    QStringList outline;
    for (int i = 0; i < root->ChildCount(); ++i) {
        const TYClass_DocumentStructureNode* folder = root->Child(i);
        outline << folder->NodeName();
        for (int k = 0; k < folder->ChildCount(); ++k)
            outline << folder->NodeName() + u'/' + folder->Child(k)->NodeName();
    }
    EXPECT_EQ(outline, (QStringList{"Reports", "Reports/" + ids[2], "Photos", "Photos/" + ids[1],
                                    "Photos/" + ids[0]}));
    EXPECT_TRUE(log.Has(QStringLiteral("1 entries not reached")));

    // Reading wrote nothing back: the stored tree is the old one until the
    // user changes it.
    TQuarvoStream stored;
    Link().YDO_GetBlobData(QStringLiteral("SELECT STRUCDEF FROM %1").arg(table), stored);
    EXPECT_EQ(stored.Bytes().toHex(), old.toHex());
    // Takes back the registration made at the start, so the tests that follow do not run with the
    // old stream classes registered.
    ClearStreamClassRegistry();
}

TEST_F(DocumentStoreSystems, TheServicesPrepareByKindAndTurnFailuresIntoTheInfoText)
{
    TQuarvoDocumentServices services;
    // A small picture is made in memory and encoded as PNG, so the test needs no file. It is added
    // zipped, so preparing it has to unpack it before it can be decoded.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto set = NewSet();
    std::vector<TADCNewDocument> documents;
    documents.push_back(Document(QStringLiteral("photo"), QStringLiteral("PNG"), png, true));
    documents.push_back(Document(QStringLiteral("report"), QStringLiteral("PDF"), "%PDF-1.4"));
    // The link points to a file that does not exist. The add accepts it all the same; the failure
    // appears only when the document is prepared.
    documents.push_back(
        Document(QStringLiteral("gone"), QStringLiteral("JPG"), {}, false, QStringLiteral("/nowhere/x.jpg")));
    Store->AddDocuments(*set, documents);
    auto read = NewSet();
    services.DOCUMENTS_ReadDocumentsOfObject(*Db, read.get());
    ASSERT_EQ(read->DocumentCount(), 3);

    TYClass_DocumentItem* photo = read->Document(0);
    // With options 0 a failure is not thrown but kept in PreparedInfo, as the two documents after
    // this one show.
    services.DOCUMENTS_ADCPrepare(*Db, photo, 0);
    qint32 width = 0, height = 0;
    // The size is known only once the picture has been decoded, so a width of 8 shows that the
    // whole way from the row to the image worked.
    EXPECT_TRUE(photo->GetImageSize(width, height));
    EXPECT_EQ(width, 8);

    TYClass_DocumentItem* report = read->Document(1);
    services.DOCUMENTS_ADCPrepare(*Db, report, 0);
    ASSERT_NE(report->PreparedInfo(), nullptr);
    // The PDF ends with an info text instead of a picture, under another message number than the
    // missing file below.
    EXPECT_EQ(report->PreparedInfo()->ADC_MsgID, 2861);

    TYClass_DocumentItem* gone = read->Document(2);
    services.DOCUMENTS_ADCPrepare(*Db, gone, 0);
    ASSERT_NE(gone->PreparedInfo(), nullptr);
    EXPECT_EQ(gone->PreparedInfo()->ADC_MsgID, 2859);
    EXPECT_TRUE(gone->PreparedInfo()->ADC_Info.contains(QStringLiteral("/nowhere/x.jpg")));
    // The failed attempt is cleared first, so the next call prepares the document anew. With
    // AdcPo_RaiseException the same missing file is then raised as an error.
    gone->UnPrepareData();
    EXPECT_FALSE(QuarvoErrorLinesOf([&] {
                     services.DOCUMENTS_ADCPrepare(*Db, gone, ADCPrepareOption(AdcPo_RaiseException));
                 }).isEmpty());

    // Documents on a level the settings switch off are not shown there.
    EXPECT_TRUE(services.DOCUMENTS_ShowDocumentsOnNode(*Db, adcn_Location));
    // Switching off locations affects that level alone: projects stay allowed, while an add to
    // set, which belongs to a location, is refused.
    Db->Settings()->GetDocumentSettings()->SetAllowOnLocation(false);
    EXPECT_FALSE(services.DOCUMENTS_ShowDocumentsOnNode(*Db, adcn_Location));
    EXPECT_TRUE(services.DOCUMENTS_AllowOnNode(*Db, adcn_Project));
    EXPECT_FALSE(QuarvoErrorLinesOf([&] {
                     Add(*set, Document(QStringLiteral("x"), QStringLiteral("PDF"), "1"));
                 }).isEmpty());
}

TEST_F(DocumentStoreSystems, ASessionKilledInTheMiddleOfAnAddLeavesNoRow)
{
    const QString system = SystemUnderTest().Name;
    if (system != QLatin1String("postgresql") && system != QLatin1String("mariadb"))
        GTEST_SKIP() << "only servers have sessions to kill";
    // A second connection does the killing and the checking, because the first one is dead by
    // then.
    QuarvoPtr<TYClass_Database> admin = OpenDatabase(QStringLiteral("Admin"));
    TYDOBASDatabase& killer = *admin->YDODatabase();
    const bool postgres = system == QLatin1String("postgresql");
    // Asks for the session number on the store's own connection. Asked through killer it would
    // give the number of the wrong session.
    const QString session = Link().YDO_FDC_ExecuteScalar(postgres ? QStringLiteral("SELECT pg_backend_pid()")
                                                                  : QStringLiteral("SELECT CONNECTION_ID()"));
    const QStringList before = Snapshot(killer);
    auto set = NewSet();
    Store->StepHook = [&](const QString& Done) {
        // After "link" the rows for the data and the link are written but not committed, so the
        // server has something to roll back when the session ends.
        if (Done != QLatin1String("link")) return;
        if (postgres)
            killer.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT pg_terminate_backend(") + session +
                                         QLatin1Char(')'));
        else
            killer.ExecuteSQL(QStringLiteral("KILL CONNECTION ") + QString::number(session.toLongLong()));
    };
    const QStringList lines = QuarvoErrorLinesOf(
        [&] { Add(*set, Document(QStringLiteral("lost"), QStringLiteral("PDF"), "bytes")); });
    EXPECT_FALSE(lines.isEmpty());
    // The set in memory must not keep the document either, although here the failure came from the
    // lost connection and not from the hook.
    EXPECT_EQ(set->DocumentCount(), 0);
    EXPECT_EQ(Snapshot(killer), before);
    // Opens the connection again so that TearDown finds an open link and can drop the tables.
    Db->YDODatabase()->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
}

// Copies of documents into another archive: the database's own documents,
// a location's (with its measuring points') and a project's own, each one
// unit of the destination. Two SQLite files (the copy needs two databases;
// the statements are the store's, tested on every system above).
class DocumentCopy : public DocumentsTest::DocumentsFixture {
protected:
    // Creates an SQLite file in the test's own folder and connects to it. With WithTables false
    // the database stays without document tables, which the last test needs.
    QuarvoPtr<TYClass_Database> Open(const QString& Name, bool WithTables = true)
    {
        QFile(Folder.filePath(Name)).open(QIODevice::WriteOnly);
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(Name);
        db->INIT_CreatePhysicalLink(FDC_DataBase, Name);
        db->YDODatabase()->YDO_OpenConnection(
            QStringLiteral("DriverID=SQLite;Database=") + Folder.filePath(Name), QString(), false);
        if (WithTables) {
            TQuarvoDocumentStore(*db).CheckOrCreateTables();
            // The flag is set by hand because the tables are made here through a store. The copy
            // service sets it itself when it creates them, as the last test checks.
            db->FHasDocumentTables = true;
        }
        return db;
    }
    // One document in short form. Type comes last and has a default, so a list of four values
    // gives a PDF and a fifth changes the type.
    struct TDoc {
        const char* Folder;  // below the root, "" for the root
        const char* Name;
        double Date;
        const char* Bytes;
        const char* Type = "PDF";
    };
    // Derives the level from the owner's key. The last three characters of PRJ0010003BHR000 are
    // 000, a location; those of PRJ0010003FIL001 are 001, a measuring point. The two words are
    // tested first, as they are too short for that rule and would count as measuring points.
    static TADC_TreeEntryType LevelOf(const QString& Invid)
    {
        if (Invid == QLatin1String("DATABASE")) return AdcTet_Database;
        if (Invid == QLatin1String("PROJECT")) return AdcTet_Project;
        return Invid.mid(13, 3) == QLatin1String("000") ? AdcTet_Location : AdcTet_InvId;
    }
    static void Add(TYClass_Database& Db, const QString& Prj, const QString& Invid, std::vector<TDoc> Docs)
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = LevelOf(Invid);
        set->PRJID = Prj;
        set->INVID = Invid;
        TQuarvoDocumentStore store(Db);
        // The owner's present documents and tree are read first, so the new ones are added to
        // them.
        store.ReadDocumentsOfObject(*set, nullptr, nullptr);
        std::vector<TADCNewDocument> documents;
        for (const TDoc& doc : Docs) {
            TADCNewDocument document;
            document.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
            document.Item->SetADC_NAME(QString::fromLatin1(doc.Name));
            document.Item->SetADC_TYPE(QString::fromLatin1(doc.Type));
            document.Item->SetADC_DATETIME(doc.Date);
            // The length is taken from the terminating zero, so the test data must be text without
            // zero bytes.
            document.Item->SetData(QByteArray(doc.Bytes));
            // Makes the folders of the path where they are missing and uses the full name of the
            // last one. "Reports\2021" becomes "\\Documents\Reports\2021\", and an empty Folder
            // stands for the root.
            document.FolderPath =
                set->AddFullDocumentPath(QStringLiteral("\\\\Documents\\") + QString::fromLatin1(doc.Folder))
                    ->FullFolderName();
            documents.push_back(std::move(document));
        }
        store.AddDocuments(*set, documents);
    }
    // The owner's documents as "folder below the root|name|bytes", sorted.
    static QStringList Contents(TYClass_Database& Db, const QString& Prj, const QString& Invid)
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = LevelOf(Invid);
        set->PRJID = Prj;
        set->INVID = Invid;
        TQuarvoDocumentStore store(Db);
        store.ReadDocumentsOfObject(*set, nullptr, nullptr);
        QStringList lines;
        for (int i = 0; i < set->DocumentCount(); ++i) {
            TYClass_DocumentItem* item = set->Document(i);
            store.ReadDocumentData(*item, true);
            QString folder = set->GetFullDocumentPath(item->ADC_ID());
            // Cuts the path down to the part below the root: "\\Documents\Plans\" loses its
            // leading backslashes, then everything up to the next one, and "Plans\" is left. For a
            // document in the root the result is empty.
            while (folder.startsWith(QLatin1Char('\\')))
                folder.remove(0, 1);
            folder = folder.mid(folder.indexOf(QLatin1Char('\\')) + 1);
            lines << folder + QLatin1Char('|') + item->ADC_NAME() + QLatin1Char('|') +
                         QString::fromLatin1(item->ADC_DATA()->Bytes());
        }
        // Sorted, because the tests ask which documents an owner has and not in which order;
        // expected lists have to be in sorted order too.
        lines.sort();
        return lines;
    }
    // Counts the link rows of all owners. There is one per document, so documents that went to an
    // unexpected owner show up in the number.
    static int Links(TYClass_Database& Db)
    {
        return Db.YDODatabase()->GetRecordCountPrefix(QStringLiteral("ADC_ADCLINK"), QStringLiteral("ADC_ID"),
                                                      QStringLiteral("ADC_ID >= 0"));
    }
    QTemporaryDir Folder;
    TQuarvoDocumentServices Services;
};

TEST_F(DocumentCopy, AnObjectsDocumentsGoToTheOwnersOfItsCopy)
{
    QuarvoPtr<TYClass_Database> source = Open(QStringLiteral("source.db"));
    QuarvoPtr<TYClass_Database> destination = Open(QStringLiteral("destination.db"));
    // Location 3 with a measuring point, location 13 (whose number also ends
    // in 3), the project's own and the database's own documents.
    Add(*source, Project, QStringLiteral("PRJ0010003BHR000"),
        {{"Reports\\2021", "log", 46000, "log bytes"}, {"", "photo", 46000, "photo bytes", "PNG"}});
    Add(*source, Project, QStringLiteral("PRJ0010003FIL001"), {{"", "filter", 46000, "filter bytes"}});
    Add(*source, Project, QStringLiteral("PRJ0010013BHR000"), {{"", "other", 46000, "other bytes"}});
    Add(*source, Project, QStringLiteral("PROJECT"), {{"Plans", "plan", 46000, "plan bytes"}});
    Add(*source, QStringLiteral("DBDEF"), QStringLiteral("DATABASE"),
        {{"", "legend", 46000, "legend bytes"}});

    // The last four arguments are the options, the number in the destination, the number in the
    // source and the project in the destination. Location 3 of PRJ001 becomes location 7 of
    // ARC002, and its measuring point FIL001 goes with it.
    Services.DOCUMENTS_CopyADCs(*destination, *source, *destination, Project, 0, 7, 3,
                                QStringLiteral("ARC002"));
    EXPECT_EQ(
        Contents(*destination, QStringLiteral("ARC002"), QStringLiteral("ARC0020007BHR000")),
        (QStringList{QStringLiteral("Reports\\2021\\|log|log bytes"), QStringLiteral("|photo|photo bytes")}));
    EXPECT_EQ(Contents(*destination, QStringLiteral("ARC002"), QStringLiteral("ARC0020007FIL001")),
              QStringList{QStringLiteral("|filter|filter bytes")});
    // Two documents of the location and one of its measuring point. A fourth would mean that
    // location 13 was taken for location 3.
    EXPECT_EQ(Links(*destination), 3);
    EXPECT_EQ(Links(*source), 6);  // only read

    // Here -1 for both numbers means the project's own documents and none of its locations', so
    // one link is added to the three.
    Services.DOCUMENTS_CopyADCs(*destination, *source, *destination, Project, 0, -1, -1,
                                QStringLiteral("ARC002"));
    EXPECT_EQ(Contents(*destination, QStringLiteral("ARC002"), QStringLiteral("PROJECT")),
              QStringList{QStringLiteral("Plans\\|plan|plan bytes")});
    // The database copy carries the database's own documents, not again the
    // projects' and locations' that came with their copies.
    Services.DOCUMENTS_CopyDataBaseADCs(*destination, *source, *destination);
    EXPECT_EQ(Contents(*destination, QStringLiteral("DBDEF"), QStringLiteral("DATABASE")),
              QStringList{QStringLiteral("|legend|legend bytes")});
    // The three of the location, the plan and the legend. Had the database copy taken everything,
    // there would be more.
    EXPECT_EQ(Links(*destination), 5);

    // Within one database (a duplicated location) the original stays.
    Services.DOCUMENTS_CopyADCs(*source, *source, *source, Project, 0, 4, 13, Project);
    EXPECT_EQ(Contents(*source, Project, QStringLiteral("PRJ0010004BHR000")),
              QStringList{QStringLiteral("|other|other bytes")});
    EXPECT_EQ(Contents(*source, Project, QStringLiteral("PRJ0010013BHR000")),
              QStringList{QStringLiteral("|other|other bytes")});
    // A location's documents do not go to a project, nor past number 9999.
    EXPECT_THROW(Services.DOCUMENTS_CopyADCs(*source, *source, *destination, Project, 0, -1, 3, Project),
                 EQuarvoError);
    EXPECT_THROW(Services.DOCUMENTS_CopyADCs(*source, *source, *destination, Project, 0, 10000, 3, Project),
                 EQuarvoError);
    // Neither of the two refused calls has added a row.
    EXPECT_EQ(Links(*destination), 5);
}

TEST_F(DocumentCopy, TheOptionsDecideWhatIsMatchedReplacedAndAdded)
{
    QuarvoPtr<TYClass_Database> source = Open(QStringLiteral("source.db"));
    // In the source "a" is newer than the archived one, "b" older, "c" new.
    Add(*source, Project, QStringLiteral("PRJ0010003BHR000"),
        {{"Reports", "a", 46005, "newer a"},
         {"Reports", "b", 46001, "older b"},
         {"Reports", "c", 46000, "c"}});
    // What the archive holds before each case. The second "a" lies in the root and has only its
    // name in common with the source's, so it must never be matched.
    const QStringList archived{QStringLiteral("Reports\\|a|old a"), QStringLiteral("Reports\\|b|new b"),
                               QStringLiteral("|a|a in the root")};
    // Option 8 matches documents by folder and name, 16 replaces a matched one if the source's is
    // newer, and 32 adds those without a match. With 8 and 16, "a" is replaced (46005 against
    // 46000), "b" stays (46001 against 46010) and "c" is left out. With 8 alone nothing changes.
    struct Case {
        quint32 Options;
        QStringList Expected;
    } cases[] = {
        // Without matching every document is added.
        {0, archived + QStringList{QStringLiteral("Reports\\|a|newer a"),
                                   QStringLiteral("Reports\\|b|older b"), QStringLiteral("Reports\\|c|c")}},
        {8, archived},
        {8 | 16,
         {QStringLiteral("Reports\\|a|newer a"), QStringLiteral("Reports\\|b|new b"),
          QStringLiteral("|a|a in the root")}},
        {8 | 32, archived + QStringList{QStringLiteral("Reports\\|c|c")}},
        {8 | 16 | 32,
         {QStringLiteral("Reports\\|a|newer a"), QStringLiteral("Reports\\|b|new b"),
          QStringLiteral("|a|a in the root"), QStringLiteral("Reports\\|c|c")}},
    };
    int n = 0;
    for (Case& c : cases) {
        // Each case gets a file of its own, since the copy changes the archive and the next case
        // must start from the same three documents.
        QuarvoPtr<TYClass_Database> archive = Open(QStringLiteral("archive%1.db").arg(++n));
        Add(*archive, QStringLiteral("ARC002"), QStringLiteral("ARC0020007BHR000"),
            {{"Reports", "a", 46000, "old a"},
             {"Reports", "b", 46010, "new b"},
             {"", "a", 46000, "a in the root"}});
        Services.DOCUMENTS_CopyADCs(*archive, *source, *archive, Project, c.Options, 7, 3,
                                    QStringLiteral("ARC002"));
        // Contents returns its lines sorted, while the expected lists above are put together in
        // reading order.
        c.Expected.sort();
        EXPECT_EQ(Contents(*archive, QStringLiteral("ARC002"), QStringLiteral("ARC0020007BHR000")),
                  c.Expected)
            << c.Options;
        EXPECT_EQ(Links(*archive), c.Expected.size()) << c.Options;  // a replaced one is gone
    }
}

TEST_F(DocumentCopy, AFailedCopyLeavesTheDestinationAsItWas)
{
    QuarvoPtr<TYClass_Database> source = Open(QStringLiteral("source.db"));
    QuarvoPtr<TYClass_Database> destination = Open(QStringLiteral("destination.db"));
    // The photo belongs to the location and the report to its measuring point, so the refusal
    // comes with the second owner. For the database both lie with one owner, so it comes with the
    // second document.
    Add(*source, Project, QStringLiteral("PRJ0010003BHR000"), {{"", "photo", 46000, "png", "PNG"}});
    Add(*source, Project, QStringLiteral("PRJ0010003FIL001"), {{"", "report", 46000, "pdf"}});
    Add(*source, QStringLiteral("DBDEF"), QStringLiteral("DATABASE"),
        {{"", "photo", 46000, "png", "PNG"}, {"", "report", 46000, "pdf"}});
    // The destination keeps pictures only: the second owner's document, or
    // the second document of one owner, is refused.
    TYClass_DatabaseSettingsDocuments* settings = destination->Settings()->GetDocumentSettings();
    settings->SetRegisteredDocTypesOnly(true);
    auto* png = settings->DatabaseSettingsDocTypes()->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
    png->SetDocExtension(QStringLiteral("PNG"));
    png->SetAllowStoreDB(true);

    EXPECT_THROW(Services.DOCUMENTS_CopyADCs(*destination, *source, *destination, Project, 0, 7, 3,
                                             QStringLiteral("ARC002")),
                 EQuarvoError);
    EXPECT_THROW(Services.DOCUMENTS_CopyDataBaseADCs(*source, *source, *destination), EQuarvoError);
    // The photos were of a permitted type and came before the refused reports. That no link
    // remains shows that the copy is one unit over owners and documents alike.
    EXPECT_EQ(Links(*destination), 0);
    // A transaction left open would draw the copies that follow into it, and their commit would
    // not be final.
    EXPECT_EQ(destination->YDODatabase()->TransactionDepth(), 0);

    // Allowed, all arrive.
    auto* pdf = settings->DatabaseSettingsDocTypes()->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
    pdf->SetDocExtension(QStringLiteral("PDF"));
    pdf->SetAllowStoreDB(true);
    Services.DOCUMENTS_CopyADCs(*destination, *source, *destination, Project, 0, 7, 3,
                                QStringLiteral("ARC002"));
    Services.DOCUMENTS_CopyDataBaseADCs(*source, *source, *destination);
    // Two documents from the location and its measuring point and two from the database, now that
    // both types are registered.
    EXPECT_EQ(Links(*destination), 4);

    // A destination without an archive gets its tables, but not inside the
    // caller's unit, where their DDL would commit it: there the copy fails
    // instead of dropping the documents.
    QuarvoPtr<TYClass_Database> bare = Open(QStringLiteral("bare.db"), false);
    {
        // Opens a unit on the destination before the copy is called, and closes it at the end of
        // the block without a commit.
        TYDOUnitOfWork caller(*bare->YDODatabase());
        EXPECT_THROW(
            Services.DOCUMENTS_CopyADCs(*bare, *source, *bare, Project, 0, 7, 3, QStringLiteral("ARC002")),
            EQuarvoError);
    }
    // The refused copy must not have created the tables on its way.
    EXPECT_FALSE(bare->YDODatabase()->TableInDBExists(
        bare->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA"))));
    // The same call succeeds once no unit is open: it creates the tables, sets the flag and copies
    // both documents.
    Services.DOCUMENTS_CopyADCs(*bare, *source, *bare, Project, 0, 7, 3, QStringLiteral("ARC002"));
    EXPECT_TRUE(bare->FHasDocumentTables);
    EXPECT_EQ(Links(*bare), 2);
}

}  // namespace
