/*
 * Tests for the dictionary commands that edit table names, delete a dictionary and export one or
 * all of them. The first group works on files and SQLite through a shared editor fixture; the
 * second runs on prepared database systems with its own registration. The tests call the windows'
 * handlers directly and then look at what is left behind: registration items, files, tables and
 * recorded dialogs. Two helpers put the dictionary's codes and the exported table's rows into the
 * same sorted text form, so that a whole export is compared at once. The static ChooseTarget hook
 * and the global registration are shared state that the fixtures reset.
 */
#include "ui/model/Meth_DictionaryCommands.h"

#include "app/Quarvo_DemoDatabase.h"
#include "core/EQuarvoError.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYDODatabase.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/DictionaryEditorTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace DictionaryEditorTest;

// What the export's code table must hold for a dictionary: per code its
// code and long text in each language of the columns, sorted.
QStringList ExpectedCodeRows(const TYClass_Dictionary& Dic, const QList<quint16>& Languages)
{
    QStringList rows;
    // The text in the dictionary's own language is read through DefaultLong, the texts in other
    // languages through LongText, so the two cases are told apart by this number.
    const quint16 main = Dic.Description()->ClassLanguage();
    for (int i = 0; i < Dic.Codes()->Count(); ++i) {
        const TYClass_DictionaryCode* code = Dic.Codes()->CodeAt(i);
        QStringList cells{code->Code()};
        for (quint16 l : Languages)
            cells << (l == main ? code->DefaultLong() : code->LongText(l));
        rows << cells.join(u'|');
    }
    // Rows are compared as text lists and the SELECT on the other side names no order, so both
    // helpers sort before they return.
    rows.sort();
    return rows;
}

// The code rows of the exported table through a plain SELECT, in the same
// form; Languages gets the languages of its text columns.
QStringList ExportedCodeRows(TYDOBASDatabase& Link, const QString& Table, QList<quint16>& Languages)
{
    auto read = TY_Quarvo::CreateRoot<TYClass_Table>();
    Link.ReadUnstructuredTableData(QStringLiteral("SELECT * FROM ") + Table, *read, 0);
    QList<int> columns;
    // Stays -1 when the table has no CODE_INP column; the row loop relies on the column being
    // there.
    int codeColumn = -1;
    Languages.clear();
    for (int f = 0; f < read->FieldDefs()->Count(); ++f) {
        const QString name = read->FieldDefs()->Field(f)->Field_Name().toUpper();
        if (name == QLatin1String("CODE_INP")) codeColumn = f;
        if (name.startsWith(QLatin1String("CODE_L"))) {
            columns << f;
            // The language number is what follows the six characters of CODE_L: CODE_L1 gives 1
            // and CODE_L12 gives 12. Columns and Languages grow together, so the cells of a row
            // come in the order of Languages, which ExpectedCodeRows then follows.
            Languages << quint16(name.mid(6).toUInt());
        }
    }
    QStringList rows;
    for (int r = 0; r < read->GetRecordCount(); ++r) {
        const TYClass_Record* row = read->GetRecord(r);
        const QString code = row->GetValue(codeColumn);
        // The expected rows are built from the dictionary's codes alone, so rows that begin with a
        // dollar sign have no counterpart there and would break the comparison.
        if (code.startsWith(u'$')) continue;  // parameters
        QStringList cells{code};
        for (int c : columns)
            cells << row->GetValue(c);
        rows << cells.join(u'|');
    }
    rows.sort();
    return rows;
}

// Adds to the editor fixture a second reading of the saved registration, a database dictionary to
// work on and a folder for export files.
class DictionaryCommandsTest : public TDictionaryEditorFixture {
protected:
    // The hook is static and a test sets it to a lambda that refers to its own locals. Cleared
    // here, it cannot be called after those locals are gone, also when an ASSERT ended the test
    // early.
    ~DictionaryCommandsTest() override { TFunc_ExportDictionary::ChooseTarget = nullptr; }
    // Reads the registration anew from the system folder, so a test sees what was stored and not
    // what Reg holds in memory. The global registration is set to Reg afterwards, so that later
    // calls in the test work on Reg and not on the copy, which lives only as long as the caller
    // keeps it.
    QuarvoPtr<TYClass_DictionaryRegistration> Reload() const
    {
        QuarvoPtr<TYClass_DictionaryRegistration> saved = CreateQuarvoDictionaryRegistration(Syslib());
        SetQuarvoGlobalDictionaryRegistration(Reg.get());
        return saved;
    }
    // Registers a dictionary whose content comes from a table. The table name is ZONES whatever
    // descriptor is given, and the field names are left unset.
    TYClass_DictionaryRegistrationItem* AddDatabaseDictionary(const QString& Desc)
    {
        TYClass_DictionaryRegistrationItem* item =
            Reg->AddRegistrationItem(Desc, QStringLiteral("Zones"), QString(), 0, 1, QString());
        item->SetIsDatabaseDictionary(true);
        item->SetDatabaseSource(QStringLiteral("ZONES"));
        return item;
    }
    QTemporaryDir FDir;
};

// Edits the four names with blanks at different ends, saves and reads them back from the stored
// registration. The second half opens the same dictionary with system editing off and expects the
// names to stay as the first half left them.
TEST_F(DictionaryCommandsTest, TableAndFieldNamesAreStoredTrimmedOnlyInSystemEditMode)
{
    AddDatabaseDictionary(QStringLiteral("ZONES"));
    auto zones = MakeNode(QStringLiteral("ZONES"));
    TExtDicProp window;
    window.Initialize();
    // A file dictionary's node has no table names.
    window.SetYOMClass(Node.get());
    EXPECT_FALSE(window.PrepareNode());
    window.SetYOMClass(zones.get());
    ASSERT_TRUE(window.PrepareNode());
    EXPECT_EQ(window.ED1->text(), QStringLiteral("ZONES"));
    EXPECT_EQ(window.ED1->maxLength(), 150);
    // Blanks before, after and on both sides show that both ends are trimmed for the stored value.
    window.ED1->setText(QStringLiteral(" ZONES2 "));
    window.ED2->setText(QStringLiteral(" CODE "));
    window.ED3->setText(QStringLiteral("TXT "));
    window.ED4->setText(QStringLiteral(" SYM"));
    window.ButtonOKClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(
        Dialogs.Shown.value(0),
        QStringLiteral("Quarvo-System|%1|You must restart Quarvo-System for the changed settings to take "
                       "effect.")
            .arg(int(mtInformation)));
    QuarvoPtr<TYClass_DictionaryRegistration> saved = Reload();
    const TYClass_DictionaryRegistrationItem* item =
        saved->GetRegistrationItemByDescriptor(QStringLiteral("ZONES"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(QStringList({item->DatabaseSource(), item->DatabaseFieldCode(), item->DatabaseFieldLong(),
                           item->DatabaseFieldNorm()}),
              QStringList({QStringLiteral("ZONES2"), QStringLiteral("CODE"), QStringLiteral("TXT"),
                           QStringLiteral("SYM")}));

    // Outside system edit mode nothing can be stored.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    auto again = MakeNode(QStringLiteral("ZONES"));
    TExtDicProp viewer;
    viewer.Initialize();
    viewer.SetYOMClass(again.get());
    ASSERT_TRUE(viewer.PrepareNode());
    EXPECT_FALSE(viewer.ED1->isEnabled());
    EXPECT_FALSE(viewer.ButtonOK->isEnabled());
    // A disabled edit still takes text from code and the click handler is called past its disabled
    // button, so this proves that the handler itself refuses to store, not just that the controls
    // are grey.
    viewer.ED1->setText(QStringLiteral("OTHER"));
    viewer.ButtonOKClick();
    EXPECT_EQ(Reg->GetRegistrationItemByDescriptor(QStringLiteral("ZONES"))->DatabaseSource(),
              QStringLiteral("ZONES2"));
}

// Follows one deletion through all its traces: the file, the item in memory, the item in the saved
// registration and the copy in the trash folder.
TEST_F(DictionaryCommandsTest, DeletionSavesTheRegistrationAndKeepsACopyOfTheFileInTheTrash)
{
    const QString trash = TMeth_Dictionary_Delete::TrashFolder();
    ASSERT_FALSE(trash.isEmpty());
    // The folder is emptied first, so a copy found later can only come from this deletion.
    QDir(trash).removeRecursively();
    QFile original(SoilFile());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // Closed before the command runs, because an open handle can keep a file from being deleted on
    // some platforms.
    original.close();

    TMeth_Dictionary_Delete window;
    window.Initialize();
    // Before a node is checked the help sample is shown.
    EXPECT_EQ(window.LTName->text(), QStringLiteral("Dictionary 1"));
    window.SetYOMClass(Node.get());
    ASSERT_TRUE(window.PrepareNode());
    EXPECT_TRUE(window.LB2->text().startsWith(QStringLiteral("The dictionary '%1' is not used")
                                                  .arg(Node->RegistrationItem->DisplayNameCLDefault())));
    window.ButtonOKClick();
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(SoilFile()));
    EXPECT_EQ(Reg->GetRegistrationItemByDescriptor(QuarvoDemoSoilDictionary), nullptr);
    // The check on Reg shows the change in memory, this one that the registration was written as
    // well.
    EXPECT_EQ(Reload()->GetRegistrationItemByDescriptor(QuarvoDemoSoilDictionary), nullptr);
    QFile copy(QDir(trash).filePath(QuarvoDemoSoilDictionary + QStringLiteral(".YSD")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), bytes);
    QDir(trash).removeRecursively();
}

TEST_F(DictionaryCommandsTest, AFileWithoutABackupStaysAndIsToldOf)
{
    // A plain file where the trash folder would go: no copy can be made.
    const QString trash = TMeth_Dictionary_Delete::TrashFolder();
    QDir(trash).removeRecursively();
    // The parent folder must exist, or the blocking file could not be created in the place of the
    // trash folder.
    QDir().mkpath(QFileInfo(trash).absolutePath());
    {
        QFile blocker(trash);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    TMeth_Dictionary_Delete window;
    window.Initialize();
    window.SetYOMClass(Node.get());
    ASSERT_TRUE(window.PrepareNode());
    window.ButtonOKClick();
    EXPECT_TRUE(QFile::exists(SoilFile()));
    // The registration item goes although the file stays: the failed copy holds back the deletion
    // of the file, not the removal from the registration.
    EXPECT_EQ(Reg->GetRegistrationItemByDescriptor(QuarvoDemoSoilDictionary), nullptr);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0], QStringLiteral("Delete dictionary|%1|The file %2 could not be deleted.")
                                    .arg(int(mtWarning))
                                    .arg(SoilFile()));
    // Removed again because later tests need a folder at this path.
    QFile::remove(trash);
}

TEST_F(DictionaryCommandsTest, ExportIntoASQLiteFileReplacesTheRowsAndACancelExportsNothing)
{
    TFunc_ExportDictionary func;
    func.Initialize();
    func.SetYOMClass(Node.get());
    ASSERT_TRUE(func.PrepareNode());
    ASSERT_NE(func.OneDic, nullptr);
    const QString file = FDir.filePath(QStringLiteral("dic.db"));
    // Captured by reference, so one hook plays both parts: with false it is a cancel, even though
    // it has already filled in the file name, and with true it is a confirmed choice.
    bool chosen = false;
    TFunc_ExportDictionary::ChooseTarget = [&](TDictionaryExportChoice& Choice) {
        Choice.SQLiteFile = file;
        return chosen;
    };
    bool focus = false;
    func.ExecuteModalOK(focus);
    // The flag started as false, so a true here was set by the call, on a cancel too.
    EXPECT_TRUE(focus);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(Dialogs.Shown.isEmpty());

    chosen = true;
    func.ExecuteModalOK(focus);
    // The second run meets the tables of the first. If it added its rows to them, every code would
    // appear twice in the comparison below.
    func.ExecuteModalOK(focus);
    ASSERT_EQ(Dialogs.Shown.size(), 2);
    EXPECT_EQ(Dialogs.Shown[0], QStringLiteral("Export|%1|The dictionary '%2' was exported.")
                                    .arg(int(mtInformation))
                                    .arg(func.OneDic->DisplayNameText()));
    // A connection of its own reads the file, so the check does not lean on anything the export
    // may still hold.
    std::unique_ptr<TYDOBASDatabase> link = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Check"));
    link->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file, QString(), false);
    QList<quint16> languages;
    const QStringList rows = ExportedCodeRows(*link, QuarvoDemoSoilDictionary, languages);
    ASSERT_FALSE(languages.isEmpty());
    // Twice exported, one set of rows.
    EXPECT_EQ(rows, ExpectedCodeRows(*func.OneDic, languages));
    EXPECT_TRUE(link->TableInDBExists(QuarvoDemoSoilDictionary + QStringLiteral("_SIGN")));
    link->YDO_CloseDataBase();

    // A file name that would add a setting to the connection is refused.
    EXPECT_THROW(func.ExportTo({FDir.filePath(QStringLiteral("x.db;DriverID=PG")), nullptr}), EQuarvoError);
}

// Lets the export fail at the sign table, which is prepared with a column that must have a value.
// The code table has to end up without rows although nothing was wrong with it, and the database's
// reason has to reach the caller.
TEST_F(DictionaryCommandsTest, ATableTheDatabaseRefusesLeavesNoHalfExportAndPassesItsMessageOn)
{
    TFunc_ExportDictionary func;
    func.Initialize();
    func.SetYOMClass(Node.get());
    ASSERT_TRUE(func.PrepareNode());
    const QString file = FDir.filePath(QStringLiteral("refusing.db"));
    {
        // A sign table with a column the export does not fill and that takes no NULL.
        std::unique_ptr<TYDOBASDatabase> link = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Prepare"));
        link->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file, QString(), false);
        link->ExecuteSQL(
            QStringLiteral("CREATE TABLE DEMOSOIL_SIGN (SIGNCODE VARCHAR(80), BLOCKER INTEGER NOT NULL)"));
        link->YDO_CloseDataBase();
    }
    try {
        func.ExportTo({file, nullptr});
        // Reached only when ExportTo returns normally, which would mean that the prepared table
        // did not stop it.
        ADD_FAILURE() << "exported";
    } catch (const EQuarvoError& e) {
        // Either the column's name or the constraint's wording is enough, since the exact text is
        // the database driver's.
        EXPECT_TRUE(e.Message().contains(QLatin1String("BLOCKER"), Qt::CaseInsensitive) ||
                    e.Message().contains(QLatin1String("NOT NULL"), Qt::CaseInsensitive))
            << e.Message().toStdString();
    }
    std::unique_ptr<TYDOBASDatabase> link = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Check"));
    link->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file, QString(), false);
    EXPECT_EQ(link->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM DEMOSOIL")).toInt(), 0);
    link->YDO_CloseDataBase();
}

TEST_F(DictionaryCommandsTest, ADatabaseDictionaryNodeOffersNoExport)
{
    AddDatabaseDictionary(QStringLiteral("ZONES"));
    auto zones = MakeNode(QStringLiteral("ZONES"));
    TFunc_ExportDictionary func;
    func.Initialize();
    func.SetYOMClass(zones.get());
    EXPECT_FALSE(func.PrepareNode());
    TMeth_Dictionary_Delete del;
    del.Initialize();
    // The node for the whole list of dictionaries is another class than the node for one
    // dictionary, so the delete command must turn it down.
    auto other = TY_Quarvo::CreateRoot<TYOMSY_Dictionaries>();
    del.SetYOMClass(other.get());
    EXPECT_FALSE(del.PrepareNode());
}

// ---- On the database systems --------------------------------------------------------------------

class DictionaryExportSystemsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    // The classes are registered for the prepared database before the tests use it; the value
    // lists, object types and dictionaries come before the core classes.
    void RegisterClasses() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // Builds a registration with the demo dictionaries in a temporary folder and makes it the
    // global one. The base class comes first because Link is used at the end of this method.
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        Reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        Reg->SetSystemFolder(Syslib.path() + u'/');
        AddQuarvoDemoDictionaries(*Reg, Syslib.path() + u'/');
        SetQuarvoGlobalDictionaryRegistration(Reg.get());
        const TYClass_DictionaryRegistrationItems* items = Reg->GetRegistrationItems();
        // Each dictionary is exported into two tables, one named like its descriptor and one with
        // _SIGN added, so DEMOSOIL stands for DEMOSOIL and DEMOSOIL_SIGN.
        for (int i = 0; i < items->Count(); ++i)
            ExportTables << items->ItemAt(i)->Descriptor()
                         << items->ItemAt(i)->Descriptor() + QStringLiteral("_SIGN");
        // Tables left by an earlier run would let the checks for existing tables pass without an
        // export.
        DatabaseTest::DropExistingTables(Link(), ExportTables);
    }
    void TearDown() override
    {
        TFunc_ExportDictionary::ChooseTarget = nullptr;
        PreparedDatabaseTestBase::TearDown();
        // The global pointer is cleared before Reg lets go of the registration, so it does not
        // point at a released object.
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        Reg.reset();
    }
    void DropTables() override
    {
        DropTablesAndSystemTables({});
        DatabaseTest::DropExistingTables(Link(), ExportTables);
    }
    // The node gets its own copy of the registered item, so changes made through the node do not
    // reach Reg by themselves.
    QuarvoPtr<TYOMSY_Dictionary> Node(const QString& Desc)
    {
        auto node = TY_Quarvo::CreateRoot<TYOMSY_Dictionary>();
        node->RegistrationItem = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
        node->RegistrationItem->AssignClass(Reg->GetRegistrationItemByDescriptor(Desc));
        return node;
    }

    QTemporaryDir Syslib;
    QuarvoPtr<TYClass_DictionaryRegistration> Reg;
    // Filled once in SetUp from the items registered by then. Dictionaries that a test adds later
    // are not in it and are neither checked nor dropped through it.
    QStringList ExportTables;
    RecordingDialogs Dialogs;
};

class DictionaryExportSystems : public DatabaseTest::OnSystemUnderTest<DictionaryExportSystemsBase> {};

// Goes the whole way round: exports the file dictionary into the open test database, compares the
// rows, then registers the new table as a database dictionary and loads it from there.
TEST_F(DictionaryExportSystems, DemoSoilExportedGivesItsCodesAndLoadsBackAsADatabaseDictionary)
{
    auto node = Node(QuarvoDemoSoilDictionary);
    TFunc_ExportDictionary func;
    func.Initialize();
    func.SetYOMClass(node.get());
    ASSERT_TRUE(func.PrepareNode());
    TFunc_ExportDictionary::ChooseTarget = [this](TDictionaryExportChoice& Choice) {
        Choice.Database = db.get();
        return true;
    };
    bool focus = false;
    func.ExecuteModalOK(focus);
    EXPECT_TRUE(db->IsOpen());  // it was open before
    QList<quint16> languages;
    const QStringList rows = ExportedCodeRows(Link(), QuarvoDemoSoilDictionary, languages);
    ASSERT_FALSE(languages.isEmpty());
    const QStringList expected = ExpectedCodeRows(*func.OneDic, languages);
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(Link().TableInDBExists(QuarvoDemoSoilDictionary + QStringLiteral("_SIGN")));

    TYClass_DictionaryRegistrationItem* item =
        Reg->AddRegistrationItem(QStringLiteral("SOILDB"), QStringLiteral("Soil from the database"),
                                 QString(), 0, languages.first(), QString());
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseSource(QuarvoDemoSoilDictionary);
    item->SetDatabaseFieldCode(QStringLiteral("CODE_INP"));
    // The text column is named after the language number, so language 1 gives CODE_L1. Using the
    // first language found in the table makes sure that the column exists.
    item->SetDatabaseFieldLong(QStringLiteral("CODE_L%1").arg(languages.first()));
    TDatabaseDictionaryServices services(Reg.get());
    const TYClass_Dictionary* loaded = services.LoadDatabaseDictionary(*db, *item);
    ASSERT_NE(loaded, nullptr);
    QStringList loadedCodes, fileCodes;
    // The table also carries the rows with a dollar sign, which loading brings in as codes, while
    // the file dictionary does not list them among its codes.
    for (int i = 0; i < loaded->Codes()->Count(); ++i)
        if (!loaded->Codes()->CodeAt(i)->Code().startsWith(u'$'))
            loadedCodes << loaded->Codes()->CodeAt(i)->Code();
    for (int i = 0; i < func.OneDic->Codes()->Count(); ++i)
        fileCodes << func.OneDic->Codes()->CodeAt(i)->Code();
    loadedCodes.sort();
    fileCodes.sort();
    EXPECT_EQ(loadedCodes, fileCodes);
}

TEST_F(DictionaryExportSystems, ExportAllSkipsDatabaseDictionariesAndClosesADatabaseClosedBefore)
{
    // Added after SetUp, so ZONES is missing from ExportTables and needs its own check that no
    // such table was made.
    TYClass_DictionaryRegistrationItem* zones = Reg->AddRegistrationItem(
        QStringLiteral("ZONES"), QStringLiteral("Zones"), QString(), 0, 1, QString());
    zones->SetIsDatabaseDictionary(true);
    zones->SetDatabaseSource(QStringLiteral("ZONES"));
    db->QuarvoClose();
    TMeth_ExportAllDictionaries window;
    window.Initialize();
    window.ExportAll(*db);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_EQ(Dialogs.Shown.value(0),
              QStringLiteral("Export all dictionaries|%1|Executed successfully").arg(int(mtInformation)));
    // The export closed the database again, so it has to be opened before the tables can be looked
    // up.
    ASSERT_TRUE(db->QuarvoOpen());
    for (const QString& table : ExportTables)
        EXPECT_TRUE(Link().TableInDBExists(table)) << table.toStdString();
    EXPECT_FALSE(Link().TableInDBExists(QStringLiteral("ZONES")));
    // An open database stays open.
    window.ExportAll(*db);
    EXPECT_TRUE(db->IsOpen());
}

TEST_F(DictionaryExportSystems, ACancelInTheProgressWindowStopsBeforeTheNextDictionary)
{
    // Takes the place of the progress window, recording its texts and cancelling at a chosen one.
    RecordingActionWindow window;
    // The export of a dictionary shows its name once more: the third text
    // is the second dictionary's, which the cancel then keeps from going.
    window.CancelAfter = 3;
    TMeth_ExportAllDictionaries method;
    method.Initialize();
    method.ExportAll(*db);
    const TYClass_DictionaryRegistrationItems* items = Reg->GetRegistrationItems();
    // With fewer than two dictionaries there would be no second one to be held back and the checks
    // below would read past the list.
    ASSERT_GE(items->Count(), 2);
    EXPECT_EQ(window.LastMax, items->Count() + 1);
    EXPECT_TRUE(window.LastOptions & ydaOpt_AllowCancel);
    EXPECT_EQ(window.Texts.size(), 3) << window.Calls.join(u'\n').toStdString();
    // The first dictionary is there in full view of the cancel and the second is not, so the
    // cancel takes effect between two dictionaries.
    EXPECT_TRUE(Link().TableInDBExists(items->ItemAt(0)->Descriptor()));
    EXPECT_FALSE(Link().TableInDBExists(items->ItemAt(1)->Descriptor()));
    // The end is told also after a cancel.
    EXPECT_EQ(Dialogs.Shown.size(), 1);
}

}  // namespace
