// The fixture of the document manager's tests: the classes registered as
// the program registers them, the program's English texts (the widget test
// main's), an archive database on the system under test (SQLite on a
// temporary file, or a server of the test set-up), and scripted answers to
// every message box with the texts that were shown.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "foundation/Quarvo_FoundationClasses.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

namespace DocumentManagerTest {

// One requested message box, kept as text and caption only; the dialog type, buttons and position
// passed with it are not recorded.
struct TShownMessage {
    QString Text;
    QString Caption;
};

// Answers the message boxes in order (mrNo once the script is used up).
class ScriptedDialogs : public IQuarvoDialogs {
public:
    QList<int> Answers;
    QList<TShownMessage> Shown;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        // Recorded before the answer is chosen, so a box that no script entry covers still shows
        // up in Shown.
        Shown.append({Text, Caption});
        // takeFirst consumes the entry: with one answer queued and two boxes raised, the first box
        // gets that answer and the second gets mrNo.
        return Answers.isEmpty() ? mrNo : Answers.takeFirst();
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const TShownMessage& m : Shown)
            texts << m.Text;
        return texts;
    }

private:
    // Declared after Answers and Shown because members are built in order and destroyed in
    // reverse: both lists exist before this object is handed over, and they outlive FInstalled.
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

// Carries no data, so a handler can go only by its type.
struct TArchiveFault {};

class DocumentArchiveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDocumentsClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Passes a raw pointer while Structures keeps the object; TearDown therefore sets it back
        // to nullptr before the member is destroyed.
        SetQuarvoSystemStructures(Structures.get());
        // The skip returns from SetUp here with Db still null, yet GoogleTest runs TearDown all
        // the same.
        if (DatabaseTest::SystemUnderTest().ConnectionString.isEmpty())
            GTEST_SKIP() << "SKIPPED: no test server";
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        Db->SetDatabaseName(QStringLiteral("Docs"));
        Db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Docs"));
        Db->YDODatabase()->YDO_OpenConnection(DatabaseTest::SystemUnderTest().ConnectionString, QString(),
                                              false);
        // Clears tables left by a run that ended without its cleanup, so the tables created next
        // start without old rows. It needs the open connection.
        DatabaseTest::DropExistingTables(Link(), Tables());
        TQuarvoDocumentStore(*Db).CheckOrCreateTables();
    }
    void TearDown() override
    {
        // The order of the tests matters: Link() dereferences Db, which is null after a skip. With
        // a transaction still open the tables are left alone, and the next SetUp on that database
        // drops them.
        if (Db && Link().FIsOpen() && Link().TransactionDepth() == 0)
            DatabaseTest::DropExistingTables(Link(), Tables());
        Db.reset();
        SetQuarvoSystemStructures(nullptr);
    }
    // Needs Db with its physical link, since the schema prefix comes from there.
    QStringList Tables() const
    {
        QStringList tables;
        for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_ADCSTRUC", "ADC_ADCALIAS"})
            tables << Db->YDODatabase()->YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
        return tables;
    }
    TYDOBASDatabase& Link() const { return *Db->YDODatabase(); }
    // Rows of the data and link tables, and the stored trees' bytes.
    QStringList Snapshot()
    {
        // The list holds the data count, the link count, the INVID values and last the tree bytes,
        // so comparing the lists from before and after an operation shows whether it changed any
        // of these.
        QStringList state;
        // The count call takes the bare table name, while the SELECT texts below put the prefix in
        // themselves.
        for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK"})
            state << QString::number(Link().GetRecordCountPrefix(
                QString::fromLatin1(t), QStringLiteral("ADC_ID"), QStringLiteral("ADC_ID >= 0")));
        QStringList trees;
        Link().ReadFieldValues(
            QStringLiteral("SELECT INVID FROM %1").arg(Link().YDO_GetSchemaPrefixTabName("ADC_ADCSTRUC")), {},
            trees);
        state << trees;
        TQuarvoStream tree;
        Link().YDO_GetBlobData(
            QStringLiteral("SELECT STRUCDEF FROM %1").arg(Link().YDO_GetSchemaPrefixTabName("ADC_ADCSTRUC")),
            tree);
        // Hex keeps zero and non-text bytes comparable as a string: the bytes 0A FF become "0aff".
        state << QString::fromLatin1(tree.Bytes().toHex());
        return state;
    }
    // Builds the document in memory only and touches no fixture state, hence static; without a
    // Folder argument, FolderPath stays empty.
    static TADCNewDocument Document(const QString& Name, const QString& Type, const QByteArray& Data,
                                    const QString& Folder = QString())
    {
        TADCNewDocument document;
        document.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        document.Item->SetADC_NAME(Name);
        document.Item->SetADC_TYPE(Type);
        // A constant instead of the clock, so repeated calls give equal times.
        document.Item->SetADC_DATETIME(46000.5);
        document.Item->SetData(Data);
        document.FolderPath = Folder;
        return document;
    }

    // Declared first, so it is destroyed last, after the Structures and Db objects whose classes
    // were registered during SetUp.
    ScopedClassRegistry Registry;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_Database> Db;
};

}  // namespace DocumentManagerTest
