// The catalogue of measurement-value extensions: the start-up over
// "MESVALEXT.SYS" and "METHODEN.SYS" in a temporary SYSLIB folder, the
// method lists, and the exchange of methods with a workbook through an
// in-memory stand-in of the spreadsheet adapter.
#include "model/measurements/model/TYClass_MesValueExtensions.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/measurements/model/QuarvoSpreadsheetAdapter.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TCells = QMap<QPair<int, int>, QString>;

// A workbook of one sheet kept in memory per file name; integer cells are
// marked with a leading "#" so that a test sees how a value was written.
class FakeWorkbook : public IQuarvoSpreadsheetAdapter {
public:
    // Static, so the sheets outlive each adapter: the factory hands out a new FakeWorkbook on
    // every call, and what one saves another must be able to load. SetUp clears the map between
    // tests.
    static QMap<QString, TCells>& Files()
    {
        static QMap<QString, TCells> files;
        return files;
    }
    void LoadFromFile(const QString& AFileName) override
    {
        // An unknown name raises 1044. Otherwise the cells are copied, so later cell changes reach
        // the map only through SaveToFile.
        if (!Files().contains(AFileName)) throw EQuarvoError::CreateResFmt(1044, {AFileName});
        FCells = Files().value(AFileName);
    }
    // Replaces any sheet kept under that name. Nothing is written to disk, so a test that imports
    // an exported workbook has to create the file itself.
    void SaveToFile(const QString& AFileName) override { Files().insert(AFileName, FCells); }
    void SetActiveWorksheet(int) override {}
    int RowCount() const override
    {
        // The highest used row index plus one, so gaps count: cells in rows 0 and 2 give 3. A
        // sheet without cells gives 0.
        int rows = 0;
        for (auto it = FCells.cbegin(); it != FCells.cend(); ++it)
            rows = std::max(rows, it.key().first + 1);
        return rows;
    }
    QString CellText(int ARow, int AColumn) const override
    {
        QString text = FCells.value({ARow, AColumn});
        // Drops the integer mark, so "#13" reads as "13", the same as a text cell with these
        // digits.
        return text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    }
    void SetCellString(int ARow, int AColumn, const QString& AValue) override
    {
        // An empty value still makes an entry, so comparing the whole map tells an empty text that
        // was written from a cell left absent.
        FCells[{ARow, AColumn}] = AValue;
    }
    void SetCellInteger(int ARow, int AColumn, qint64 AValue) override
    {
        FCells[{ARow, AColumn}] = QLatin1Char('#') + QString::number(AValue);
    }

private:
    TCells FCells;
};

// "Quarvo20-Methoden" 1.0: one group of data type "W01" with the methods.
struct OldMethod {
    qint32 id;
    const char* name;
    const char* din;
};
// Comment, EU and ISO are the same for every method; a test varies only number, name and DIN.
QByteArray OldMethodsFile(std::initializer_list<OldMethod> AMethods)
{
    TLegacyBytes b;
    b.root(2129, "Quarvo20-Methoden", 1, 0).coll(1);
    // The count stands before the methods and has to match the loop below.
    b.id(2128).descr4("W01").coll(qint32(AMethods.size()));
    for (const OldMethod& m : AMethods)
        b.id(2127).i32(m.id).text(m.name).text("note").text(m.din).text("EN 1").text("ISO 2");
    return b.bytes();
}

class MesValueCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before every test of the fixture, so these registrations are repeated within one
        // process.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test works on a
        // missing folder.
        ASSERT_TRUE(Dir.isValid());
        // A copy of the global entry, which TearDown writes back, so that a change made during the
        // test does not reach the next one.
        SavedOld = QuarvoStmIdf(u"Quarvo20-Methoden");
        SetQuarvoSpreadsheetAdapterFactory([] { return std::make_unique<FakeWorkbook>(); });
        FakeWorkbook::Files().clear();
    }
    void TearDown() override
    {
        // NeedQuarvoMesValueExtensions returns a catalogue that is already there, so one left over
        // would hide the folder of the next test.
        FreeQuarvoMesValueExtensions();
        SetQuarvoSpreadsheetAdapterFactory({});
        // The handlers capture locals of the test body by reference. These are gone by now, so the
        // handlers must not stay installed.
        QuarvoUIBridge().ClearEvents();
        QuarvoStmIdf(u"Quarvo20-Methoden") = SavedOld;
    }
    QString File(const QString& AName) const { return Dir.filePath(AName); }
    void Write(const QString& AName, const QByteArray& ABytes) const
    {
        // A failing ASSERT leaves only this helper, not the calling test. The file is closed, and
        // so flushed, when f goes out of scope.
        QFile f(File(AName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
    }
    static TYClass_MesValueMethod* AddMethod(TYClass_MesValueMethods& AMethods, qint32 AIdent,
                                             const QString& AName, const QString& ADIN = {})
    {
        // Adding already gives the method the next free number; SetIdent then replaces it with the
        // one the test wants.
        auto* m = AMethods.AddClassToCollection<TYClass_MesValueMethod>();
        m->SetIdent(AIdent);
        m->SetName(AName);
        m->SetDIN(ADIN);
        return m;
    }
    // "Number:name" in collection order, so one comparison checks the count, the order and both
    // values.
    static QStringList Names(const TYClass_MesValueMethods& AMethods)
    {
        QStringList names;
        for (int i = 0; i < AMethods.Count(); ++i)
            names << QStringLiteral("%1:%2").arg(AMethods.Method(i)->Ident()).arg(AMethods.Method(i)->Name());
        return names;
    }
    // A workbook file on disk (the import reads only existing files) whose
    // cells the stand-in holds.
    QString Workbook(const TCells& ACells) const
    {
        // The name is fixed, so a further call replaces the workbook of the call before. The file
        // on disk stays empty.
        const QString path = File(QStringLiteral("methods.xlsx"));
        QFile f(path);
        // EXPECT, because the ASSERT macros can only be used in functions that return void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        FakeWorkbook::Files().insert(path, ACells);
        return path;
    }

    QTemporaryDir Dir;
    TSTMIdf SavedOld;
    TestResourceTable Texts;
};

// The number 5 is expected before 3, which shows that the order does not come from the numbers.
TEST_F(MesValueCatalogue, TheOlderMethodFileIsTakenOverOnce)
{
    Write(QStringLiteral("METHODEN.SYS"), OldMethodsFile({{5, "Sand", "DIN 4022"}, {3, "Ton", ""}}));
    TYClass_MesValueExtensions* catalogue = CreateQuarvoMesValueExtensions(Dir.path());
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(Names(*catalogue->Methods()), (QStringList{"5:Sand", "3:Ton"}));
    const TYClass_MesValueMethod* sand = catalogue->Methods()->FindMethod(5);
    // The four texts differ, so two swapped fields would be noticed; in the older file the comment
    // stands before the standards.
    EXPECT_EQ((QStringList{sand->DIN(), sand->EU(), sand->ISO(), sand->Comment()}),
              (QStringList{"DIN 4022", "EN 1", "ISO 2", "note"}));
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("METHODEN.SYS"))));

    // What the new file holds comes back at the next start, sorted by name.
    FreeQuarvoMesValueExtensions();
    // The older file is gone and the catalogue in memory was freed, so these methods can only come
    // from "MESVALEXT.SYS".
    catalogue = CreateQuarvoMesValueExtensions(Dir.path());
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(Names(*catalogue->Methods()), (QStringList{"5:Sand", "3:Ton"}));
    EXPECT_EQ(GetMethodNameByID(QStringLiteral("3")), QStringLiteral("Ton"));
}

TEST_F(MesValueCatalogue, ANumberInBothFilesKeepsTheCurrentEntry)
{
    {
        // The block destroys this catalogue before the start-up, so only its file is left to read.
        auto catalogue = TY_Quarvo::CreateRoot<TYClass_MesValueExtensions>();
        AddMethod(*catalogue->Methods(), 5, QStringLiteral("Kies"));
        catalogue->Matrixes()->AddClassToCollection<TYClass_MesValueMatrix>()->SetName(
            QStringLiteral("Water"));
        // Saved directly, since SaveStandard needs the folder that Initialize sets and raises 1709
        // without it.
        catalogue->SaveQuarvoClassToFile(File(QStringLiteral("MESVALEXT.SYS")));
    }
    Write(QStringLiteral("METHODEN.SYS"), OldMethodsFile({{5, "Sand", ""}, {3, "Ton", ""}}));
    TYClass_MesValueExtensions* catalogue = CreateQuarvoMesValueExtensions(Dir.path());
    ASSERT_NE(catalogue, nullptr);
    // Number 5 is in both files and keeps "Kies" from the newer one; number 3 is only in the older
    // file and is added.
    EXPECT_EQ(Names(*catalogue->Methods()), (QStringList{"5:Kies", "3:Ton"}));
    TQuarvoTextList matrices;
    catalogue->Matrixes()->GetNameList(matrices);
    ASSERT_EQ(matrices.size(), 2);
    // The empty entry without an object comes first, so the matrix at collection index 0 is entry
    // 1 of the list.
    EXPECT_TRUE(matrices[0].Text.isEmpty() && !matrices[0].Object);
    EXPECT_EQ(matrices[1].Text, QStringLiteral("Water"));
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("METHODEN.SYS"))));
}

TEST_F(MesValueCatalogue, AFailedSaveKeepsTheOlderFileAndADamagedCatalogueGivesNone)
{
    const QByteArray old = OldMethodsFile({{3, "Ton", ""}});
    Write(QStringLiteral("METHODEN.SYS"), old);
    // The new file cannot be written where a folder of its name is.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("MESVALEXT.SYS")));
    TYClass_MesValueExtensions* catalogue = CreateQuarvoMesValueExtensions(Dir.path());
    // The failed save does not fail the start-up: the methods taken over can be used in memory.
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(Names(*catalogue->Methods()), QStringList{"3:Ton"});
    QFile kept(File(QStringLiteral("METHODEN.SYS")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The older file is unchanged byte for byte, so the next start can take it over again.
    EXPECT_EQ(kept.readAll(), old);

    // rmdir removes only an empty folder, so this also shows that the failed save left nothing in
    // it.
    ASSERT_TRUE(QDir(Dir.path()).rmdir(QStringLiteral("MESVALEXT.SYS")));
    Write(QStringLiteral("MESVALEXT.SYS"), QByteArray("damaged"));
    // The catalogue from the first start does not survive the failing one; the global pointer is
    // null afterwards too.
    EXPECT_EQ(CreateQuarvoMesValueExtensions(Dir.path()), nullptr);
    EXPECT_EQ(QuarvoMesValueExtensions(), nullptr);
    // The damaged file raises before the take-over begins, so the older file is neither read nor
    // deleted.
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("METHODEN.SYS"))));
    EXPECT_EQ(GetMethodNameByID(QStringLiteral("3")), QString());

    // A frame that needs the catalogue gets the error, or, tolerating it, an
    // empty catalogue that stays.
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { NeedQuarvoMesValueExtensions(Dir.path(), false); }).isEmpty());
    EXPECT_EQ(QuarvoMesValueExtensions(), nullptr);
    TYClass_MesValueExtensions* tolerated = NeedQuarvoMesValueExtensions(Dir.path(), true);
    ASSERT_NE(tolerated, nullptr);
    // Empty although "METHODEN.SYS" holds a method, because initialising stopped at the damaged
    // file.
    EXPECT_EQ(tolerated->Methods()->Count(), 0);
    // The damaged file is still there, but an installed catalogue is returned without initialising
    // again, so even the strict call does not raise.
    EXPECT_EQ(NeedQuarvoMesValueExtensions(Dir.path(), false), tolerated);
}

TEST_F(MesValueCatalogue, AFileOfVersion1HoldsOneByteStrings)
{
    // The header of version 1.0, the root (598) with its methods (600) of
    // one method (599): number 7, name "Sieve" and "ä" in code page 1252,
    // then empty matrices (602) and laboratories (604).
    TLegacyBytes b;
    b.i16(0).text("Quarvo-MESVALEXT").u8(1).u8(0);
    // The last number of each such line counts the entries below it: three children for the root,
    // one method, two values of the method.
    b.u8(1).u8(0).u16(598).u32(3);
    b.u8(1).u8(1).u16(600).u32(1);
    b.u8(1).u8(0).u16(599).u32(2);
    b.u8(5).u8(1).i32(7);
    // The "ä" is the single byte E4, which becomes U+00E4 only when the string is read as code
    // page 1252.
    b.u8(2).u8(2).text("Sieve \xe4");
    b.u8(1).u8(2).u16(602).u32(0);
    b.u8(1).u8(3).u16(604).u32(0);
    Write(QStringLiteral("MESVALEXT.SYS"), b.bytes());
    TYClass_MesValueExtensions* catalogue = CreateQuarvoMesValueExtensions(Dir.path());
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(Names(*catalogue->Methods()), QStringList{QStringLiteral("7:Sieve \u00e4")});
    // The string encoding is a global setting. It has to be UTF-16 again after an old file, or
    // streams used later would treat their strings as one-byte.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(MesValueCatalogue, NamesOfNumbersAndTheNameListWithStandards)
{
    // The folder is empty: neither file exists, which gives an empty catalogue and no error.
    TYClass_MesValueExtensions* catalogue = CreateQuarvoMesValueExtensions(Dir.path());
    ASSERT_NE(catalogue, nullptr);
    TYClass_MesValueMethods* methods = catalogue->Methods();
    // The four methods cover the cases of GetNameWithDIN: a name containing "DIN", a plain name
    // with a standard, a lower-case "din" that does not count, and no standard at all.
    AddMethod(*methods, 4, QStringLiteral("DIN 38404"), QStringLiteral("DIN 38404-5"));
    AddMethod(*methods, 5, QStringLiteral("Sand"), QStringLiteral("DIN 4022"));
    AddMethod(*methods, 6, QStringLiteral("din test"), QStringLiteral("X 1"));
    AddMethod(*methods, 7, QStringLiteral("Ton"));
    // Zero and a negative number, two texts that are no number, and a number no method has.
    for (const char* text : {"0", "-3", "abc", "", "99"})
        EXPECT_EQ(GetMethodNameByID(QLatin1String(text)), QString()) << text;
    EXPECT_EQ(GetMethodNameByID(QStringLiteral("5")), QStringLiteral("Sand"));

    TQuarvoTextList list;
    methods->GetNameList(list, true);
    QStringList shown;
    for (const TQuarvoTextItem& e : list)
        shown << e.Text;
    EXPECT_EQ(shown, (QStringList{"", "DIN 38404", "Sand[DIN 4022]", "din test[X 1]", "Ton"}));
    methods->GetNameList(list, false);
    // The list still held "Sand[DIN 4022]" here, so this also shows that GetNameList replaces the
    // old entries.
    EXPECT_EQ(list[2].Text, QStringLiteral("Sand"));
    // Number 6 belongs to the third method, and the empty first entry shifts it to 3. Entry 0
    // therefore stands both for no number and for an unknown one.
    EXPECT_EQ(TYClass_MesValueMethods::GetListIndex(list, 6), 3);
    EXPECT_EQ(TYClass_MesValueMethods::GetListIndex(list, 0), 0);
    EXPECT_EQ(TYClass_MesValueMethods::GetListIndex(list, 42), 0);
}

TEST_F(MesValueCatalogue, NewMethodsAreNumberedAndDuplicatesAreInvalid)
{
    auto methods = TY_Quarvo::CreateRoot<TYClass_MesValueMethods>();
    // The first method of an empty collection gets 1; after a highest number of 41 the next one
    // gets 42.
    EXPECT_EQ(methods->AddClassToCollection<TYClass_MesValueMethod>()->Ident(), 1);
    methods->Method(0)->SetIdent(41);
    EXPECT_EQ(methods->AddClassToCollection<TYClass_MesValueMethod>()->Ident(), 42);

    methods->FreeAll();
    TYClass_MesValueMethod* a = AddMethod(*methods, 7, QStringLiteral("A"));
    TYClass_MesValueMethod* b = AddMethod(*methods, 7, QStringLiteral("B"));
    TYClass_MesValueMethod* c = AddMethod(*methods, 8, QString());
    TTY_ValidInfo info;
    // Each of the two methods is invalid, and its message names the other one.
    EXPECT_FALSE(a->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The method number 7 is already used from the method B"));
    // Cleared before each check, so that a message from the check before cannot be taken for a new
    // one.
    info.Clear();
    EXPECT_FALSE(b->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The method number 7 is already used from the method A"));
    info.Clear();
    EXPECT_FALSE(c->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The method name can not be empty"));
    // The same number with the same name is still invalid, but without a message.
    b->SetName(QStringLiteral("A"));
    info.Clear();
    EXPECT_FALSE(a->ClassIsValid(nullptr, info));
    EXPECT_TRUE(info.ErrorMessage.isEmpty());
    b->SetIdent(9);
    info.Clear();
    // With number 9 for b, a is valid again, although c in the same collection still has no name.
    EXPECT_TRUE(a->ClassIsValid(nullptr, info));
}

TEST_F(MesValueCatalogue, AWorkbookReplacesTheMethodsOnlyWhenEveryRowReads)
{
    auto methods = TY_Quarvo::CreateRoot<TYClass_MesValueMethods>();
    AddMethod(*methods, 1, QStringLiteral("Old"));
    // The header row is skipped, so these texts have no effect on the import.
    const TCells header{{{0, 0}, "Method name"}, {{0, 1}, "number"}};
    TCells good = header;
    good.insert({1, 0}, QStringLiteral("  Sieve  "));
    good.insert({1, 1}, QStringLiteral("12"));
    good.insert({1, 2}, QStringLiteral("DIN 18123"));
    good.insert({1, 5}, QStringLiteral("dry"));
    good.insert({2, 0}, QStringLiteral("Pipette"));
    // An integer cell, while the row above holds its number as text; both must import.
    good.insert({2, 1}, QStringLiteral("#13"));
    good.insert({2, 4}, QStringLiteral("ISO 11277"));

    struct Case {
        const char* name;
        TCells cells;
        QStringList error;
    };
    // The errors are in the second data row. An import that replaced the methods row by row would
    // already have lost "Old" by then.
    TCells emptyName = good, noNumber = good;
    emptyName.insert({2, 0}, QStringLiteral("   "));
    noNumber.insert({2, 1}, QStringLiteral("1.5"));
    const Case bad[] = {
        {"empty name", emptyName, {Texts.LookupResString(8776)}},
        {"number no integer", noNumber, {Texts.LookupResString(8777)}},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        const QString path = Workbook(c.cells);
        EXPECT_EQ(QuarvoErrorLinesOf([&] { methods->ImportFromWorkbook(path); }), c.error);
        EXPECT_EQ(Names(*methods), QStringList{"1:Old"});
    }
    // A missing file gives false, not an error.
    EXPECT_FALSE(methods->ImportFromWorkbook(File(QStringLiteral("none.xlsx"))));

    ASSERT_TRUE(methods->ImportFromWorkbook(Workbook(good)));
    // The rows keep their order; sorted by name, "Pipette" would come first.
    EXPECT_EQ(Names(*methods), (QStringList{"12:Sieve", "13:Pipette"}));
    EXPECT_EQ(methods->Method(0)->DIN(), QStringLiteral("DIN 18123"));
    EXPECT_EQ(methods->Method(0)->Comment(), QStringLiteral("dry"));
    EXPECT_EQ(methods->Method(1)->ISO(), QStringLiteral("ISO 11277"));

    SetQuarvoSpreadsheetAdapterFactory({});
    // The workbook exists on disk, so false can only come from the missing adapter.
    EXPECT_FALSE(methods->ImportFromWorkbook(Workbook(header)));
    EXPECT_FALSE(methods->ExportToWorkbook(File(QStringLiteral("out.xlsx"))));
}

TEST_F(MesValueCatalogue, TheExportWritesTheHeaderAndOneRowPerMethod)
{
    auto methods = TY_Quarvo::CreateRoot<TYClass_MesValueMethods>();
    TYClass_MesValueMethod* m = AddMethod(*methods, 12, QStringLiteral("Sieve"), QStringLiteral("DIN 18123"));
    m->SetComment(QStringLiteral("dry"));
    AddMethod(*methods, 13, QStringLiteral("Pipette"))->SetEU(QStringLiteral("EN 9"));
    const QString path = File(QStringLiteral("out.xlsx"));
    ASSERT_TRUE(methods->ExportToWorkbook(path));
    TCells expected;
    // In column order A to F: name, number, DIN, EU, ISO, comment.
    const quint16 header[] = {7457, 7829, 7452, 7454, 7455, 6802};
    for (int c = 0; c < 6; ++c)
        expected.insert({0, c}, Texts.LookupResString(header[c]));
    expected.insert({1, 0}, QStringLiteral("Sieve"));
    // The mark shows that the number was written as an integer cell, not as text.
    expected.insert({1, 1}, QStringLiteral("#12"));
    expected.insert({1, 2}, QStringLiteral("DIN 18123"));
    expected.insert({1, 5}, QStringLiteral("dry"));
    expected.insert({2, 0}, QStringLiteral("Pipette"));
    expected.insert({2, 1}, QStringLiteral("#13"));
    expected.insert({2, 3}, QStringLiteral("EN 9"));
    // Compares the whole sheet, so an extra cell for an empty text would fail as well.
    EXPECT_EQ(FakeWorkbook::Files().value(path), expected);

    // What was written reads back as the same methods.
    auto back = TY_Quarvo::CreateRoot<TYClass_MesValueMethods>();
    QFile(path).open(QIODevice::WriteOnly);
    ASSERT_TRUE(back->ImportFromWorkbook(path));
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(methods.get()));
}

TEST_F(MesValueCatalogue, TheCollectionFramesImportAndExportGoThroughTheBridge)
{
    RecordingDialogs dialogs;
    auto methods = TY_Quarvo::CreateRoot<TYClass_MesValueMethods>();
    AddMethod(*methods, 1, QStringLiteral("Old"));
    TCells cells{{{0, 0}, "h"}, {{1, 0}, "New"}, {{1, 1}, "2"}};
    const QString path = Workbook(cells);

    // No bridge: nothing is asked, read or written.
    EXPECT_FALSE(methods->ImportCollectionClass());
    methods->AfterExportQuarvoClass();
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    QString filter;
    QuarvoUIBridge().UIOnGetOpenFileName = [&](const QString& AFilters, QString& AFileName, const QString&) {
        filter = AFilters;
        AFileName = path;
        return true;
    };
    dialogs.Answer = mrNo;
    // The file was chosen but the confirmation declined, so the result is false and the methods
    // stay.
    EXPECT_FALSE(methods->ImportCollectionClass());
    EXPECT_EQ(filter, Texts.LookupResString(8778));
    EXPECT_EQ(Names(*methods), QStringList{"1:Old"});
    dialogs.Answer = mrYes;
    EXPECT_TRUE(methods->ImportCollectionClass());
    EXPECT_EQ(Names(*methods), QStringList{"2:New"});
    // The declined question, the accepted question and the final information.
    ASSERT_EQ(dialogs.Shown.size(), 3);
    EXPECT_TRUE(dialogs.Shown[1].startsWith(Texts.LookupResString(6510) + QLatin1Char('|')));
    EXPECT_TRUE(dialogs.Shown[1].endsWith(Texts.LookupResString(8779)));
    EXPECT_EQ(dialogs.Shown[2], QStringLiteral("%1|%2|%3")
                                    .arg(Texts.LookupResString(6510))
                                    .arg(int(mtInformation))
                                    .arg(Texts.LookupResString(1043)));

    const QString out = File(QStringLiteral("export.xlsx"));
    QuarvoUIBridge().UIOnGetSaveFileName = [&](const QString&, QString& AFileName, const QString&, bool) {
        AFileName = out;
        return true;
    };
    // Returns nothing, so the result is read from the saved sheet, where row 1 is the first method
    // below the header, and from the dialog shown last.
    methods->AfterExportQuarvoClass();
    EXPECT_EQ(FakeWorkbook::Files().value(out).value({1, 0}), QStringLiteral("New"));
    EXPECT_TRUE(dialogs.Shown.last().startsWith(Texts.LookupResString(5830) + QLatin1Char('|')));
}

}  // namespace
