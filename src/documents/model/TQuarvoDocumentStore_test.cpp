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

const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

const QString Project = QStringLiteral("PRJ001");
const QString Owner = QStringLiteral("PRJ0010012BHR000");

struct TStoreFault {};

class DocumentStoreSystems : public DocumentsTest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        if (SystemUnderTest().ConnectionString.isEmpty()) GTEST_SKIP() << "SKIPPED: no test server";
        Db = OpenDatabase(QStringLiteral("Docs"));
        DatabaseTest::DropExistingTables(Link(), Tables());
        Store = std::make_unique<TQuarvoDocumentStore>(*Db);
        Store->CheckOrCreateTables();
        Store->CheckDescriptionTable(QStringLiteral("TDESC"));
    }
    void TearDown() override
    {
        Store.reset();
        if (Db && Link().FIsOpen() && Link().TransactionDepth() == 0)
            DatabaseTest::DropExistingTables(Link(), Tables());
        Db.reset();
        DocumentsFixture::TearDown();
    }
    QStringList Tables() const
    {
        QStringList tables;
        for (const char* t :
             {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_ADCSTRUC", "ADC_ADCALIAS", "ADC_TDESC", "ADC_TPHOTO"})
            tables << Db->YDODatabase()->YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
        return tables;
    }
    static QuarvoPtr<TYClass_Database> OpenDatabase(const QString& Name)
    {
        QuarvoPtr<TYClass_Database> db =
            DatabaseTest::OpenTestDatabase(Name, SystemUnderTest().ConnectionString);
        return db;
    }
    TYDOBASDatabase& Link() const { return *Db->YDODatabase(); }
    QuarvoPtr<TYClass_DocumentsOfObject> NewSet() const
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = Project;
        set->INVID = Owner;
        return set;
    }
    static TADCNewDocument Document(const QString& Name, const QString& Type, const QByteArray& Data,
                                    bool Zip = false, const QString& File = QString())
    {
        TADCNewDocument document;
        document.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        document.Item->SetADC_NAME(Name);
        document.Item->SetADC_TYPE(Type);
        document.Item->SetADC_FILE(File);
        document.Item->SetADC_DESC(QStringLiteral("TDESC"));
        document.Item->SetADC_DATETIME(46000.5);
        if (File.isEmpty()) document.Item->SetData(Data);
        document.Zip = Zip;
        return document;
    }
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
        for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_TDESC"})
            state << QString::number(On.GetRecordCountPrefix(QString::fromLatin1(t), QStringLiteral("ADC_ID"),
                                                             QStringLiteral("ADC_ID >= 0")));
        TQuarvoStream tree;
        On.YDO_GetBlobData(
            QStringLiteral("SELECT STRUCDEF FROM %1").arg(On.YDO_GetSchemaPrefixTabName("ADC_ADCSTRUC")),
            tree);
        state << QString::fromLatin1(tree.Bytes().toHex());
        return state;
    }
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

TEST_F(DocumentStoreSystems, DocumentsGoInWithTheirTreeAndComeBackWithTheirBytes)
{
    QByteArray report(70000, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& c : report)
        c = char(random.bounded(256));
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
    EXPECT_EQ(QSet<qint32>(ids.begin(), ids.end()).size(), 4);
    EXPECT_EQ(set->DocumentCount(), 4);

    auto read = NewSet();
    TQuarvoDocumentStore other(*Db);
    other.ReadDocumentsOfObject(*read, nullptr, nullptr);
    EXPECT_EQ(Names(*read), (QStringList{"O'Brien report", "Note", "Empty", "Plan"}));
    EXPECT_FALSE(read->DocumentStructure()->NewDocTree);
    for (qint32 id : ids)
        EXPECT_NE(read->FindDocumentNode(id), nullptr) << id;
    TYClass_DocumentItem* pdf = read->FindADCObjectByID(ids.at(0));
    EXPECT_EQ(pdf->ADC_SIZE(), report.size());
    EXPECT_FALSE(pdf->DataCompressed());
    EXPECT_EQ(pdf->ADC_DATA(), nullptr);  // lists read no data
    other.ReadDocumentData(*pdf, true);
    EXPECT_TRUE(pdf->ADC_DATA()->Bytes() == report);
    TYClass_DocumentItem* rtf = read->FindADCObjectByID(ids.at(1));
    EXPECT_TRUE(rtf->DataCompressed());
    EXPECT_LT(rtf->ADC_SIZE(), note.size());
    other.ReadDocumentData(*rtf, true);
    EXPECT_TRUE(rtf->ADC_DATA()->Bytes() == note);
    TYClass_DocumentItem* empty = read->FindADCObjectByID(ids.at(2));
    other.ReadDocumentData(*empty, true);
    EXPECT_EQ(empty->ADC_DATA()->Size(), 0);
    TYClass_DocumentItem* plan = read->FindADCObjectByID(ids.at(3));
    EXPECT_TRUE(plan->IsLinkToFile());
    EXPECT_EQ(plan->ADC_FILE(), QStringLiteral("$P$\\plans\\a.dwg"));
    EXPECT_EQ(plan->ADC_SIZE(), 0);
    EXPECT_EQ(read->GetFullDocumentPath(ids.at(3)), QStringLiteral("\\\\Documents\\"));
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(TryDecodeDate(plan->ADC_DATETIME(), y, m, d));
    EXPECT_DOUBLE_EQ(plan->ADC_DATETIME(), 46000.5);
}

TEST_F(DocumentStoreSystems, AFaultBetweenTheStatementsOfAnAddLeavesEveryTableAsItWas)
{
    auto set = NewSet();
    Add(*set, Document(QStringLiteral("first"), QStringLiteral("PDF"), QByteArray(5000, 'a')));
    const QStringList before = Snapshot(Link());
    for (const char* step : {"data", "link", "description", "tree"}) {
        SCOPED_TRACE(step);
        Store->StepHook = [step](const QString& Done) {
            if (Done == QLatin1String(step)) throw TStoreFault();
        };
        EXPECT_THROW(
            Add(*set, Document(QStringLiteral("second"), QStringLiteral("PDF"), QByteArray(9000, 'b'))),
            TStoreFault);
        EXPECT_EQ(Snapshot(Link()), before);
        EXPECT_EQ(Names(*set), (QStringList{"first"}));
        EXPECT_EQ(set->DocumentStructure()->RootNode()->ChildCount(), 1);
    }
    Store->StepHook = nullptr;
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
    set->AddFullDocumentPath(QStringLiteral("\\Documents\\Photos"));
    const qint32 oldID = Add(*set, std::move(old)).value(0);
    ASSERT_GT(oldID, 0);
    const QString folder = set->GetFullDocumentPath(oldID);
    EXPECT_EQ(folder, QStringLiteral("\\\\Documents\\Photos\\"));
    const QStringList before = Snapshot(Link());
    for (const char* step : {"data", "link", "description", "replace", "tree"}) {
        SCOPED_TRACE(step);
        Store->StepHook = [step](const QString& Done) {
            if (Done == QLatin1String(step)) throw TStoreFault();
        };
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
    auto set = NewSet();
    const qint32 a = Add(*set, Document(QStringLiteral("a"), QStringLiteral("PDF"), "1")).first();
    const qint32 b = Add(*set, Document(QStringLiteral("b"), QStringLiteral("PDF"), "2")).first();
    const QStringList before = Snapshot(Link());
    Store->StepHook = [](const QString& Done) {
        if (Done == QLatin1String("tree")) throw TStoreFault();
    };
    EXPECT_THROW(Store->DeleteDocuments(*set, {a, b}), TStoreFault);
    EXPECT_EQ(Snapshot(Link()), before);
    EXPECT_EQ(Names(*set), (QStringList{"a", "b"}));
    auto target = NewSet();
    target->INVID = QStringLiteral("PRJ0010013BHR000");
    EXPECT_THROW(Store->MoveDocuments(*set, *target, {a}, QString()), TStoreFault);
    EXPECT_EQ(Snapshot(Link()), before);
    EXPECT_EQ(target->DocumentCount(), 0);
    Store->StepHook = [](const QString&) { throw TStoreFault(); };
    EXPECT_THROW(Store->RenameDocument(*set, a, QStringLiteral("renamed")), TStoreFault);
    EXPECT_EQ(set->FindADCObjectByID(a)->ADC_NAME(), QStringLiteral("a"));
    Store->StepHook = nullptr;

    Store->MoveDocuments(*set, *target, {a}, QString());
    EXPECT_EQ(Names(*set), (QStringList{"b"}));
    EXPECT_EQ(Names(*target), (QStringList{"a"}));
    auto reread = NewSet();
    reread->INVID = target->INVID;
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*reread, nullptr, nullptr);
    EXPECT_EQ(Names(*reread), (QStringList{"a"}));
    Store->DeleteDocuments(*set, {b});
    EXPECT_EQ(set->DocumentCount(), 0);
    EXPECT_EQ(Link().GetRecordCountPrefix(QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_ID"),
                                          QStringLiteral("ADC_ID = :ID"), {{QStringLiteral("ID"), b}}),
              0);
}

// A photo description type: its structure lists the two fields it
// describes, its table (made as the registration makes it) holds the key
// first.
TEST_F(DocumentStoreSystems, ADescriptionIsReadEditedAndWrittenWholeOrNothing)
{
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("TPHOTO"));
    structure->FieldDefs()->AddField(QStringLiteral("TOPIC"), QStringLiteral("C"), 40, 0);
    structure->FieldDefs()->AddField(QStringLiteral("SHOTS"), QStringLiteral("N"), 5, 0);
    {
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
    EXPECT_EQ(record->RecordState(), trst_read);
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
    EXPECT_EQ(stored(), QStringLiteral("Core box 3, 12-15 m|4"));

    // Without its row the record is new, and saving it inserts the row.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(Link().YDO_GetSchemaPrefixTabName("ADC_TPHOTO")),
                      {});
    ASSERT_TRUE(Store->LoadDocumentDescription(*item, *structure));
    EXPECT_EQ(item->ADC_DESCRecord()->RecordState(), trst_new);
    EXPECT_EQ(item->ADC_DESCRecord()->GetValueInt(0), id);
    item->ADC_DESCRecord()->SetValue(QStringLiteral("TOPIC"), QStringLiteral("again"));
    Store->HandleDescription(tecmd_update, *item);
    EXPECT_EQ(stored(), QStringLiteral("again|"));
    Store->HandleDescription(tecmd_delete, *item);
    EXPECT_EQ(Link().GetRecordCountPrefix(QStringLiteral("ADC_TPHOTO"), QStringLiteral("ADC_ID"),
                                          QStringLiteral("ADC_ID >= 0")),
              0);

    // No description type, or a type without its table: nothing to load.
    TYClass_DocumentItem* plain = set->FindADCObjectByID(Add(*set, Document("p", "PDF", "1")).first());
    plain->SetADC_DESC(QString());
    EXPECT_FALSE(Store->LoadDocumentDescription(*plain, *structure));
    plain->SetADC_DESC(QStringLiteral("NOTABLE"));
    EXPECT_FALSE(Store->LoadDocumentDescription(*plain, *structure));
    EXPECT_EQ(plain->ADC_DESCRecord(), nullptr);
    // A read-only document's description is not written.
    item->SetADC_OPT(item->ADC_OPT() | ADC_OPT_IsReadOnly);
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { Store->HandleDescription(tecmd_update, *item); }).isEmpty());
}

TEST_F(DocumentStoreSystems, UpdatedDataIsStoredInItsFormAndAGoneRowIsReported)
{
    auto set = NewSet();
    const qint32 id =
        Add(*set, Document(QStringLiteral("n"), QStringLiteral("RTF"), "{\\rtf1 old}", true)).first();
    const QByteArray edited = QByteArray("{\\rtf1 edited}") + QByteArray(4000, ' ');
    EXPECT_TRUE(Store->UpdateDocumentData(*set, id, edited, 46001.0));
    TYClass_DocumentItem* item = set->FindADCObjectByID(id);
    EXPECT_TRUE(item->DataCompressed());
    Store->ReadDocumentData(*item, true);
    EXPECT_TRUE(item->ADC_DATA()->Bytes() == edited);

    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE ADC_ID = :ID")
                          .arg(Link().YDO_GetSchemaPrefixTabName("ADC_ADCDATA")),
                      {{QStringLiteral("ID"), id}});
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { Store->UpdateDocumentData(*set, id, "x", 46002.0); }).isEmpty());
}

TEST_F(DocumentStoreSystems, WhatTheColumnsCannotHoldIsRefusedBeforeTheTransaction)
{
    auto set = NewSet();
    const QStringList before = Snapshot(Link());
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
        Store->StepHook = [](const QString&) { ADD_FAILURE() << "a statement ran"; };
        EXPECT_FALSE(QuarvoErrorLinesOf([&] { Add(*set, Document(c.name, c.type, "data")); }).isEmpty());
        EXPECT_EQ(Snapshot(Link()), before);
    }
    Store->StepHook = nullptr;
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
    Store->ReadDocumentsOfObject(*mine, nullptr, nullptr);
    otherStore.ReadDocumentsOfObject(*theirs, nullptr, nullptr);
    const qint32 a = Add(*mine, Document(QStringLiteral("mine"), QStringLiteral("PDF"), "1")).first();
    const qint32 b =
        Add(*theirs, Document(QStringLiteral("theirs"), QStringLiteral("PDF"), "2"), &otherStore).first();
    EXPECT_NE(a, b);
    // A folder saved by the first writer keeps the second writer's node.
    mine->DocumentStructure()->AddFolder(nullptr, QStringLiteral("New folder"));
    Store->SaveStructure(*mine);
    auto read = NewSet();
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*read, nullptr, nullptr);
    EXPECT_EQ(Names(*read), (QStringList{"mine", "theirs"}));
    EXPECT_NE(read->DocumentStructure()->FindFolder(QStringLiteral("New folder")), nullptr);
    QList<qint32> nodes;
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
    TCapturedQuarvoLog log;
    auto read = NewSet();
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*read, nullptr, nullptr);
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
    QList<QByteArray> ids;
    for (const char* name : {"a", "b", "c"})
        ids << QByteArray::number(
            Add(*set, Document(QString::fromLatin1(name), QStringLiteral("PDF"), "1")).first());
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
    ClearStreamClassRegistry();
}

TEST_F(DocumentStoreSystems, TheServicesPrepareByKindAndTurnFailuresIntoTheInfoText)
{
    TQuarvoDocumentServices services;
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
    documents.push_back(
        Document(QStringLiteral("gone"), QStringLiteral("JPG"), {}, false, QStringLiteral("/nowhere/x.jpg")));
    Store->AddDocuments(*set, documents);
    auto read = NewSet();
    services.DOCUMENTS_ReadDocumentsOfObject(*Db, read.get());
    ASSERT_EQ(read->DocumentCount(), 3);

    TYClass_DocumentItem* photo = read->Document(0);
    services.DOCUMENTS_ADCPrepare(*Db, photo, 0);
    qint32 width = 0, height = 0;
    EXPECT_TRUE(photo->GetImageSize(width, height));
    EXPECT_EQ(width, 8);

    TYClass_DocumentItem* report = read->Document(1);
    services.DOCUMENTS_ADCPrepare(*Db, report, 0);
    ASSERT_NE(report->PreparedInfo(), nullptr);
    EXPECT_EQ(report->PreparedInfo()->ADC_MsgID, 2861);

    TYClass_DocumentItem* gone = read->Document(2);
    services.DOCUMENTS_ADCPrepare(*Db, gone, 0);
    ASSERT_NE(gone->PreparedInfo(), nullptr);
    EXPECT_EQ(gone->PreparedInfo()->ADC_MsgID, 2859);
    EXPECT_TRUE(gone->PreparedInfo()->ADC_Info.contains(QStringLiteral("/nowhere/x.jpg")));
    gone->UnPrepareData();
    EXPECT_FALSE(QuarvoErrorLinesOf([&] {
                     services.DOCUMENTS_ADCPrepare(*Db, gone, ADCPrepareOption(AdcPo_RaiseException));
                 }).isEmpty());

    // Documents on a level the settings switch off are not shown there.
    EXPECT_TRUE(services.DOCUMENTS_ShowDocumentsOnNode(*Db, adcn_Location));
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
    QuarvoPtr<TYClass_Database> admin = OpenDatabase(QStringLiteral("Admin"));
    TYDOBASDatabase& killer = *admin->YDODatabase();
    const bool postgres = system == QLatin1String("postgresql");
    const QString session = Link().YDO_FDC_ExecuteScalar(postgres ? QStringLiteral("SELECT pg_backend_pid()")
                                                                  : QStringLiteral("SELECT CONNECTION_ID()"));
    const QStringList before = Snapshot(killer);
    auto set = NewSet();
    Store->StepHook = [&](const QString& Done) {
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
    EXPECT_EQ(set->DocumentCount(), 0);
    EXPECT_EQ(Snapshot(killer), before);
    Db->YDODatabase()->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
}

// Copying a database's archive into another is one unit: when the
// destination refuses the second owner's document, the first owner's
// documents are not left behind in it. Two SQLite files (the copy needs two
// databases; the statements are the store's, tested on every system above).
class DocumentCopy : public DocumentsTest::DocumentsFixture {
protected:
    QuarvoPtr<TYClass_Database> Open(const QString& Name)
    {
        QFile(Folder.filePath(Name)).open(QIODevice::WriteOnly);
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(Name);
        db->INIT_CreatePhysicalLink(FDC_DataBase, Name);
        db->YDODatabase()->YDO_OpenConnection(
            QStringLiteral("DriverID=SQLite;Database=") + Folder.filePath(Name), QString(), false);
        return db;
    }
    static void AddOne(TYClass_Database& Db, const QString& Invid, const QString& Type)
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = Project;
        set->INVID = Invid;
        std::vector<TADCNewDocument> documents(1);
        documents[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        documents[0].Item->SetADC_NAME(QStringLiteral("doc of ") + Invid);
        documents[0].Item->SetADC_TYPE(Type);
        documents[0].Item->SetData(QByteArrayLiteral("bytes"));
        TQuarvoDocumentStore(Db).AddDocuments(*set, documents);
    }
    static int Links(TYClass_Database& Db)
    {
        return Db.YDODatabase()->GetRecordCountPrefix(QStringLiteral("ADC_ADCLINK"), QStringLiteral("ADC_ID"),
                                                      QStringLiteral("ADC_ID >= 0"));
    }
    QTemporaryDir Folder;
};

TEST_F(DocumentCopy, AFailedCopyLeavesTheDestinationAsItWas)
{
    QuarvoPtr<TYClass_Database> source = Open(QStringLiteral("source.db"));
    QuarvoPtr<TYClass_Database> destination = Open(QStringLiteral("destination.db"));
    TQuarvoDocumentStore(*source).CheckOrCreateTables();
    TQuarvoDocumentStore(*destination).CheckOrCreateTables();
    source->FHasDocumentTables = true;
    AddOne(*source, QStringLiteral("PRJ0010001BHR000"), QStringLiteral("PNG"));
    AddOne(*source, QStringLiteral("PRJ0010002BHR000"), QStringLiteral("PDF"));
    // The destination keeps pictures only.
    TYClass_DatabaseSettingsDocuments* settings = destination->Settings()->GetDocumentSettings();
    settings->SetRegisteredDocTypesOnly(true);
    auto* png = settings->DatabaseSettingsDocTypes()->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
    png->SetDocExtension(QStringLiteral("PNG"));
    png->SetAllowStoreDB(true);

    TQuarvoDocumentServices services;
    EXPECT_THROW(services.DOCUMENTS_CopyDataBaseADCs(*source, *source, *destination), EQuarvoError);
    EXPECT_EQ(Links(*destination), 0);
    EXPECT_EQ(destination->YDODatabase()->TransactionDepth(), 0);

    // Allowed, the whole archive arrives.
    auto* pdf = settings->DatabaseSettingsDocTypes()->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
    pdf->SetDocExtension(QStringLiteral("PDF"));
    pdf->SetAllowStoreDB(true);
    services.DOCUMENTS_CopyDataBaseADCs(*source, *source, *destination);
    EXPECT_EQ(Links(*destination), 2);
}

}  // namespace
