/*
 * Exercises the dictionary registration against real files in a temporary folder: loading
 * dictionaries by descriptor, building them in memory, reading and writing "DICREG.SYS", and
 * answering look-ups. The fixture gives each test its own folder and an empty registration whose
 * system folder is that folder, so a test writes files, registers items, calls the registration
 * and then checks both its answers and the bytes on disk. Items and loaded dictionaries are
 * separate states: a dictionary can be loaded without an item, and an item can exist with nothing
 * loaded. Most failures are expected as errors with a numbered resource text, after which the
 * earlier state must still stand. Tests that install a process-wide registration or change the
 * shared Russian endings undo this at their end, since later tests run in the same process.
 */
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValidInfo.h"
#include "core/legacy/SignRecords.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/DictionaryRussianEndings.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_YQWhere.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace DictionariesTest;

// Shared base of the tests: a fresh folder plus a registration that looks for its files there. The
// helpers write dictionary files or raw bytes into that folder and turn a raised error into text
// that can be compared.
class DictionaryRegistrationTest : public TDictionaryFixture {
protected:
    // The legacy stream classes are registered before the registration is created, so that tests
    // can feed it files in the old form. With the system folder set to the temporary one, a
    // descriptor such as ABC leads to ABC.YSD in it.
    DictionaryRegistrationTest()
    {
        RegisterLegacyStreamClasses();
        Reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        Reg->SetSystemFolder(Dir.path());
    }
    // Joins with a slash and does not create folders; a test that needs a subfolder has to make it
    // first.
    QString Path(const QString& Name) const { return Dir.path() + QLatin1Char('/') + Name; }
    // A dictionary file of one code, binary or class XML.
    void WriteDictionary(const QString& FileName, const char* Code, bool AsXML = false) const
    {
        // One code is enough to tell the files apart: each test looks for its own code to see
        // which file was read. The file extension is the same for both forms, so the name says
        // nothing about the content.
        auto dic = Make({{Code, "Long"}});
        if (AsXML)
            dic->SaveToClassXMLFile(Path(FileName));
        else
            dic->SaveQuarvoClassToFile(Path(FileName));
    }
    // A file that cannot be opened gives empty bytes, not a failure. A test that indexes into the
    // result therefore checks its size first.
    static QByteArray FileBytes(const QString& FileName)
    {
        QFile f(FileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. It ends this
    // helper only, not the calling test, although the failure is still recorded. Truncating lets a
    // test replace a damaged file by a shorter one.
    static void WriteBytes(const QString& FileName, const QByteArray& Bytes)
    {
        QFile f(FileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Bytes);
    }
    // The error's lines, joined, or empty when nothing was raised.
    template <class F>
    static QString ErrorOf(F&& Fn)
    {
        // Only EQuarvoError is turned into text. Any other exception passes through and fails the
        // test, so an error of the wrong kind cannot be mistaken for the expected one. Lines are
        // joined with "|", which is why callers search with contains() and do not compare the
        // whole text.
        try {
            Fn();
        } catch (const EQuarvoError& e) {
            return e.Errors().join(QLatin1Char('|'));
        }
        return QString();
    }

    // Declared before Reg on purpose of lifetime: members are destroyed in reverse order, so the
    // folder is still there while the registration is being destroyed.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_DictionaryRegistration> Reg;
};

// LoadStreamDictionary has two ways of giving nothing: null without an error for descriptors that
// have no file to read, and an error for a file that should load but does not. This test covers
// the first way and the successful loads.
TEST_F(DictionaryRegistrationTest, LoadStreamDictionaryAnswersByDescriptorKind)
{
    WriteDictionary(QStringLiteral("ABC.YSD"), "a");
    WriteDictionary(QStringLiteral("$X.YSD"), "x");
    WriteDictionary(QStringLiteral("DBD.YSD"), "d");
    WriteDictionary(QStringLiteral("XB.YSD"), "b");  // binary, though registered as class XML
    WriteDictionary(QStringLiteral("XX.YSD"), "c", true);
    // DBD.YSD exists, yet the item says that the content comes from a database, so the null
    // expected below shows that the flag decides and not the presence of a file.
    Reg->AddRegistrationItem(QStringLiteral("DBD"), QStringLiteral("Database"), QString(), 0, 1, QString())
        ->SetIsDatabaseDictionary(true);
    // Bit 11 of the options registers the dictionary as class XML. XB.YSD is binary all the same,
    // so this load has to go through the fallback to the binary reader.
    Reg->AddRegistrationItem(QStringLiteral("XB"), QStringLiteral("Xml binary"), QString(), 1u << 11, 1,
                             QString());
    // Bits 11 and 4 together, 2048 + 16 = 2064: class XML, and the SEP3 mark that is checked on
    // the loaded description further down.
    Reg->AddRegistrationItem(QStringLiteral("XX"), QStringLiteral("Xml"), QString(), (1u << 11) | (1u << 4),
                             1, QString());

    EXPECT_EQ(Reg->LoadStreamDictionary(QStringLiteral("  ")), nullptr);
    // "$" lists are made at run time only: the file beside them is not read.
    EXPECT_EQ(Reg->LoadStreamDictionary(QStringLiteral("$X")), nullptr);
    EXPECT_EQ(Reg->LoadStreamDictionary(QStringLiteral("DBD")), nullptr);
    EXPECT_EQ(Reg->LoadedDictionaryCount(), 0);

    // ABC has no registration item; the file alone is enough to load it. The request in small
    // letters finds ABC.YSD, and the description takes the descriptor as the caller spelled it.
    TYClass_Dictionary* abc = Reg->LoadStreamDictionary(QStringLiteral("abc"));
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->Description()->Descriptor(), QStringLiteral("abc"));
    // The same pointer comes back for another spelling: loaded dictionaries are found ignoring
    // case, and a repeated request does not read the file again or add a second copy.
    EXPECT_EQ(Reg->LoadStreamDictionary(QStringLiteral("ABC")), abc);
    EXPECT_EQ(Reg->GetDictionaryByDescriptor(QStringLiteral("Abc")), abc);
    EXPECT_EQ(abc->SEARCH_DefaultLong(QStringLiteral("a"), false), QStringLiteral("Long"));

    TYClass_Dictionary* xb = Reg->LoadStreamDictionary(QStringLiteral("XB"));
    ASSERT_NE(xb, nullptr);
    EXPECT_TRUE(xb->SEARCH_CODEExists(QStringLiteral("b")));
    // The file itself carries no such name; the display name comes from the registration item.
    EXPECT_EQ(xb->Description()->DisplayName(), QStringLiteral("Xml binary"));
    TYClass_Dictionary* xx = Reg->LoadStreamDictionary(QStringLiteral("xx"));
    ASSERT_NE(xx, nullptr);
    EXPECT_TRUE(xx->Description()->IsSEP3());  // the item's options reach the description
    // ABC, XB and XX. The blank, "$" and database requests above left no entry behind.
    EXPECT_EQ(Reg->LoadedDictionaryCount(), 3);
}

// Being loaded does not make a dictionary usable. The answer also depends on where it came from: a
// file needs a registration item, one made in memory does not, and a database one needs a
// successful load.
TEST_F(DictionaryRegistrationTest, UnregisteredLoadedFileDictionaryIsNotUsable)
{
    WriteDictionary(QStringLiteral("FREE.YSD"), "a");
    ASSERT_NE(Reg->LoadStreamDictionary(QStringLiteral("FREE")), nullptr);
    EXPECT_FALSE(Reg->CanUseDictionary(QStringLiteral("FREE")));
    Reg->CreateInMemDic(QStringLiteral("%IMDUNS"), QStringLiteral("Units"), 1, nullptr);
    EXPECT_TRUE(Reg->CanUseDictionary(QStringLiteral("%imduns")));

    // Here the item exists and a dictionary of that descriptor is loaded, but the item is marked
    // as database, so the answer stays false until Dic_DatabaseSuccLoad is set. The flag alone
    // changes the result from the first check to the second.
    auto* db =
        Reg->AddRegistrationItem(QStringLiteral("%IMDDB"), QStringLiteral("Db"), QString(), 0, 1, QString());
    db->SetIsDatabaseDictionary(true);
    Reg->CreateInMemDic(QStringLiteral("%IMDDB"), QStringLiteral("Db"), 1, nullptr);
    EXPECT_FALSE(Reg->CanUseDictionary(QStringLiteral("%IMDDB")));
    db->Dic_DatabaseSuccLoad = true;
    EXPECT_TRUE(Reg->CanUseDictionary(QStringLiteral("%IMDDB")));
    EXPECT_FALSE(Reg->CanUseDictionary(QStringLiteral("NONE")));
}

// What the tables and the object types ask of the installed registration:
// the registration itself (the program installs it) and the services over
// it answer alike, loading, unloading and reporting the database load error.
TEST_F(DictionaryRegistrationTest, EveryInstalledFormLoadsUnloadsAndReportsLoadErrors)
{
    WriteDictionary(QStringLiteral("ABC.YSD"), "a");
    Reg->AddRegistrationItem(QStringLiteral("ABC"), QStringLiteral("Abc"), QString(), 0, 1, QString());
    Reg->AddRegistrationItem(QStringLiteral("BAD"), QStringLiteral("Bad"), QString(), 0, 1, QString());
    WriteBytes(Path(QStringLiteral("BAD.YSD")), QByteArrayLiteral("no dictionary"));
    auto* db = Reg->AddRegistrationItem(QStringLiteral("DBD"), QStringLiteral("Database"), QString(), 0, 1,
                                        QString());
    db->SetIsDatabaseDictionary(true);
    db->DRI_DBOption()->SetReloadTableStructureName(QStringLiteral("LOCREG"));
    db->Dic_DatabaseLoadError = QStringLiteral("the table is missing");

    // The services hold no dictionaries of their own but work on the same Reg. Each pass therefore
    // has to end with nothing loaded, or the second form would start from what the first one left.
    const TDictionaryRegistrationServices services(*Reg);
    const std::pair<const char*, const IQuarvoDictionaryRegistration*> forms[] = {{"registration", Reg.get()},
                                                                                  {"services", &services}};
    for (const auto& [name, form] : forms) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(form->LoadDictionaryByDescriptor(QStringLiteral("abc")));
        EXPECT_TRUE(form->CanUseDictionary(QStringLiteral("ABC")));
        form->UnLoadDictionary(QStringLiteral("Abc"));
        EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("ABC")), nullptr);
        // The item for ABC is still registered. For a dictionary from a file, usable means
        // registered and loaded, so unloading takes the answer back to false.
        EXPECT_FALSE(form->CanUseDictionary(QStringLiteral("ABC")));
        // A file that does not load, an unknown descriptor, and a database
        // dictionary, which only the database can read: nothing is loaded.
        TCapturedQuarvoLog log;
        // Unlike LoadStreamDictionary, which raises for a bad file, this call answers false. The
        // log entry is then the only trace of the cause, which is why it is checked next.
        EXPECT_FALSE(form->LoadDictionaryByDescriptor(QStringLiteral("BAD")));
        // The file's error is not shown but kept in the program log.
        EXPECT_TRUE(log.Has(QStringLiteral("LoadDictionaryByDescriptor")))
            << log.Lines().join(u'|').toStdString();
        EXPECT_FALSE(form->LoadDictionaryByDescriptor(QStringLiteral("NONE")));
        EXPECT_FALSE(form->LoadDictionaryByDescriptor(QStringLiteral("DBD")));
        EXPECT_EQ(Reg->LoadedDictionaryCount(), 0);
        // The load error is read from the item, so it is available although the dictionary was
        // never loaded. ABC has an item without an error and NONE has no item; both kinds of gap
        // answer with an empty text.
        EXPECT_EQ(form->DatabaseLoadError(QStringLiteral("dbd")), QStringLiteral("the table is missing"));
        EXPECT_EQ(form->DatabaseLoadError(QStringLiteral("ABC")), QString());
        EXPECT_EQ(form->GetDictionary_ReloadTableStructureName(QStringLiteral("dbd")),
                  QStringLiteral("LOCREG"));
        EXPECT_EQ(form->GetDictionary_ReloadTableStructureName(QStringLiteral("NONE")), QString());
    }
}

// A failed load must leave no trace: no half-filled dictionary in the list and no memory of the
// failure that would block a later attempt.
TEST_F(DictionaryRegistrationTest, FailedLoadsRaise1745KeepNothingAndTryAgain)
{
    // Resource text 1745 with the descriptor filled in. Building the expected text from the
    // resources keeps the test independent of the wording.
    const QString loadError = GetResStringFmt(1745, {QStringLiteral("BAD")});
    WriteBytes(Path(QStringLiteral("BAD.YSD")), QByteArray("not a dictionary"));
    const QString first = ErrorOf([&] { Reg->LoadStreamDictionary(QStringLiteral("BAD")); });
    EXPECT_TRUE(first.contains(loadError)) << first.toStdString();
    EXPECT_EQ(Reg->LoadedDictionaryCount(), 0);
    // The damaged file is replaced by a good one under the same name. The next request reads the
    // file again and succeeds, so a user can repair a file without restarting.
    WriteDictionary(QStringLiteral("BAD.YSD"), "ok");
    EXPECT_NE(Reg->LoadStreamDictionary(QStringLiteral("BAD")), nullptr);

    // A missing file and descriptors that would leave the folder.
    for (const QString& d : {QStringLiteral("MISSING"), QStringLiteral("../x"), QStringLiteral("a/b"),
                             QStringLiteral("a\\b"), QStringLiteral("/etc/x"), QStringLiteral("C:x")}) {
        // Descriptors become file names, so ones with path parts or a drive letter must be
        // refused. They raise the same error as a missing file, with the descriptor as it was
        // given.
        const QString e = ErrorOf([&] { Reg->LoadStreamDictionary(d); });
        EXPECT_TRUE(e.contains(GetResStringFmt(1745, {d}))) << d.toStdString() << ": " << e.toStdString();
    }
    // Just BAD, loaded after its repair; none of the six failed requests added an entry.
    EXPECT_EQ(Reg->LoadedDictionaryCount(), 1);
}

// The counterpart to XB in the first test: the fallback is for files that really are binary.
// Trying it on broken XML would replace the useful parse error by a misleading one about the file
// header.
TEST_F(DictionaryRegistrationTest, ClassXMLFallsBackToBinaryOnlyForABinaryFile)
{
    Reg->AddRegistrationItem(QStringLiteral("BROKEN"), QStringLiteral("Broken"), QString(), 1u << 11, 1,
                             QString());
    WriteBytes(Path(QStringLiteral("BROKEN.YSD")), QByteArray("<Dictionary><unclosed>"));
    const QString e = ErrorOf([&] { Reg->LoadStreamDictionary(QStringLiteral("BROKEN")); });
    EXPECT_TRUE(e.contains(GetResStringFmt(1745, {QStringLiteral("BROKEN")}))) << e.toStdString();
    // The XML error is what is reported, not a header error of the binary reader.
    EXPECT_FALSE(e.contains(GetResStringFmt(1633, {QStringLiteral("Quarvo20-DICSTM")}))) << e.toStdString();
    EXPECT_EQ(Reg->LoadedDictionaryCount(), 0);
}

// CreateInMemDic takes the descriptor as it is, because nothing is written yet. The check belongs
// to the moment when the descriptor becomes a file name.
TEST_F(DictionaryRegistrationTest, SaveAndUnloadRefuseUnsafeDescriptors)
{
    Reg->CreateInMemDic(QStringLiteral("../evil"), QStringLiteral("Evil"), 1, nullptr);
    const QString e =
        ErrorOf([&] { Reg->SaveDictionary(QStringLiteral("../evil"), Dir.path() + QLatin1Char('/')); });
    // Text 1868 is filled with the display name "Evil", not with the descriptor.
    EXPECT_TRUE(e.contains(GetResStringFmt(1868, {QStringLiteral("Evil")}))) << e.toStdString();
    // The place where the file would have landed: one level above the temporary folder.
    EXPECT_FALSE(QFile::exists(Dir.path() + QStringLiteral("/../evil.YSD")));

    Reg->CreateInMemDic(QStringLiteral("GOOD"), QStringLiteral("Good"), 1, nullptr);
    // The dictionary was created as GOOD and is found by "good"; the file is then looked for under
    // the spelling passed here. The folder is passed with its closing slash.
    Reg->SaveDictionary(QStringLiteral("good"), Dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("good.YSD"))));
    Reg->UnLoadDictionary(QStringLiteral("GOOD"));
    EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("GOOD")), nullptr);
    // Unloading removes the named dictionary and leaves the others, including the one that could
    // not be saved.
    EXPECT_NE(Reg->LoadedDictionary(QStringLiteral("../evil")), nullptr);
}

// Each line is code, long text and an optional short text, separated by tabs. Codes are compared
// with case, long texts must be unique within the dictionary, and lines without a code or a long
// text are dropped.
TEST_F(DictionaryRegistrationTest, CreateInMemDicKeepsLongTextsUniqueAndSkipsRepeats)
{
    // Seven lines, three codes. The second "a" repeats a code, "c" has no long text, the fifth
    // line has no code and "d" has an empty long text. "A" stays because it differs from "a" in
    // case.
    const QStringList lines = {QStringLiteral("a\tSand\tS"), QStringLiteral("b\tSand"),
                               QStringLiteral("a\tOther"),   QStringLiteral("c"),
                               QStringLiteral("\tNo code"),  QStringLiteral("d\t"),
                               QStringLiteral("A\tBig")};
    TYClass_Dictionary* dic = Reg->CreateInMemDic(QStringLiteral("%IMDT"), QStringLiteral("T"), 5, &lines);
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(CodeTexts(*dic->Codes()),
              (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(dic->SEARCH_DefaultLong(QStringLiteral("a"), false), QStringLiteral("Sand"));
    // "Sand" already belongs to code a, so the code is appended in brackets to keep the long texts
    // distinct. The first line with a text keeps it unchanged.
    EXPECT_EQ(dic->SEARCH_DefaultLong(QStringLiteral("b"), false), QStringLiteral("Sand [b]"));
    EXPECT_EQ(dic->SEARCH_CODEGetDefaultNormText(QStringLiteral("a")), QStringLiteral("S"));
    EXPECT_EQ(dic->Description()->ClassLanguage(), 5);
    // Building in memory adds to the loaded dictionaries only. Nothing enters the items, so
    // nothing about it can reach "DICREG.SYS".
    EXPECT_FALSE(Reg->HasRegistrationItem(QStringLiteral("%IMDT")));
    // A second build replaces the first.
    Reg->CreateInMemDic(QStringLiteral("%imdt"), QStringLiteral("T"), 5, nullptr);
    // Still one: "%imdt" counts as the same descriptor as "%IMDT". A null list of lines is
    // accepted.
    EXPECT_EQ(Reg->LoadedDictionaryCount(), 1);
}

// A version-1 registration as the old program wrote it: one record with
// every value set.
QByteArray OldRegistrationBytes()
{
    TLegacyBytes b;
    // Class id 2051 with version 1, then a collection of one record with id 2050. The option value
    // 0x811 has bits 0, 4 and 11 set (1 + 16 + 2048), and 5 is the language. The order of these
    // calls is the byte order of the old record, so a value added or moved here shifts everything
    // after it.
    b.root(2051, "Quarvo20-DICREG", 1, 2).coll(1).id(2050).descr9("BODEN").text("Boden").u32(0x811).u8(5);
    b.strN(16, ",;");
    // The database part: the flag, then the table and the fields for code, long text and short
    // text. Four different texts make a mix-up of two fields visible in the test.
    b.u8(1).text("TAB").text("CODE").text("LONG").text("NORM");
    return b.bytes();
}

// Goes the whole way: old bytes in, values checked one by one, current form out, and that form
// read back and compared with the item taken over.
TEST_F(DictionaryRegistrationTest, VersionOneFileIsTakenOverAndWrittenBackAsCurrentForm)
{
    WriteBytes(Path(QStringLiteral("DICREG.SYS")), OldRegistrationBytes());
    Reg->LoadQuarvoClassFromFile(Path(QStringLiteral("DICREG.SYS")), true);
    ASSERT_EQ(Reg->GetRegistrationItems()->Count(), 1);
    TYClass_DictionaryRegistrationItem* item = Reg->GetRegistrationItemByDescriptor(QStringLiteral("boden"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Descriptor(), QStringLiteral("BODEN"));
    EXPECT_EQ(item->DisplayNameCLDefault(), QStringLiteral("Boden"));
    EXPECT_EQ(item->Options(), 0x811u);
    EXPECT_EQ(item->ClassLanguage(), 5);
    EXPECT_EQ(item->Delimiters(), QStringLiteral(",;"));
    EXPECT_TRUE(item->IsDatabaseDictionary());
    EXPECT_EQ(item->DatabaseSource(), QStringLiteral("TAB"));
    EXPECT_EQ(item->DatabaseFieldCode(), QStringLiteral("CODE"));
    EXPECT_EQ(item->DatabaseFieldLong(), QStringLiteral("LONG"));
    EXPECT_EQ(item->DatabaseFieldNorm(), QStringLiteral("NORM"));
    // The old form has its own string encoding, so reading it changes the global setting. It has
    // to be UTF-16 again afterwards, or the save below would write strings the next load cannot
    // read.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    Reg->SaveDictionaryRegistration(Dir.path());
    const QByteArray saved = FileBytes(Path(QStringLiteral("DICREG.SYS")));
    // The checks below read up to byte 20, so a missing or short file has to stop the test here.
    ASSERT_GT(saved.size(), 21);
    // The class id is stored low byte first: 2051 is 0x0803, so the file starts with 03 08, and 3
    // + 8 * 256 gives 2051 again.
    EXPECT_EQ(quint8(saved[0]) | (quint8(saved[1]) << 8), 2051);
    EXPECT_EQ(saved.mid(4, 15), QByteArray("Quarvo20-DICREG"));
    // These two bytes follow the 15 letters of the header, which start at byte 4. The old file was
    // built with 1 and 2 in this place; the first value is now 2, the current version.
    EXPECT_EQ(saved.mid(19, 2), QByteArray("\x02\x02", 2));
    auto back = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    back->LoadQuarvoClassFromFile(Path(QStringLiteral("DICREG.SYS")), true);
    ASSERT_EQ(back->GetRegistrationItems()->Count(), 1);  // the runtime items were not written
    EXPECT_TRUE(back->GetRegistrationItems()->ItemAt(0)->Compare_ClassIdenticalWith(item));
}

// A load that breaks off halfway must not have touched the items yet, so KEEP survives and no part
// of BODEN may replace it.
TEST_F(DictionaryRegistrationTest, DamagedRegistrationRaisesAndKeepsTheItems)
{
    Reg->AddRegistrationItem(QStringLiteral("KEEP"), QStringLiteral("Keep"), QString(), 0, 1, QString());
    QByteArray bytes = OldRegistrationBytes();
    // Cuts into the end of the last record, so the header and most of the values still read well
    // and the error comes late.
    bytes.chop(6);
    WriteBytes(Path(QStringLiteral("DICREG.SYS")), bytes);
    EXPECT_THROW(Reg->LoadQuarvoClassFromFile(Path(QStringLiteral("DICREG.SYS")), true), std::exception);
    EXPECT_TRUE(Reg->HasRegistrationItem(QStringLiteral("KEEP")));
    // The encoding has to be set back on the way out through an exception too, not only after a
    // complete load.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(DictionaryRegistrationTest, WhereConditionSurvivesLoadAndSaveByteForByte)
{
    auto* item =
        Reg->AddRegistrationItem(QStringLiteral("DBW"), QStringLiteral("Db"), QString(), 0, 1, QString());
    item->SetIsDatabaseDictionary(true);
    // Conditions under one branch are joined by AND; a second AddOr would start an alternative.
    // The two conditions here give the inner brackets in the text expected below.
    TYClass_YQOr* branch = item->DRI_DBOption()->YQWhere()->AddOr();
    branch->AddAnd(QStringLiteral("T.KIND"), QStringLiteral("= 'A'"), true);
    // The ":?" stands for a value that is filled in later. The preview text prints it as it is,
    // while the distance value is kept beside the condition and does not appear in the text.
    branch->AddAnd(QStringLiteral("T.X"), QStringLiteral("> :?"), true)->SetDistanceValue(0.5);
    item->DRI_DBOption()->SetReloadTableStructureName(QStringLiteral("LOCDEF"));
    Reg->SaveDictionaryRegistration(Dir.path());
    const QByteArray first = FileBytes(Path(QStringLiteral("DICREG.SYS")));

    auto back = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    back->LoadQuarvoClassFromFile(Path(QStringLiteral("DICREG.SYS")), true);
    EXPECT_EQ(back->GetDictionary_ReloadTableStructureName(QStringLiteral("dbw")), QStringLiteral("LOCDEF"));
    EXPECT_EQ(back->GetRegistrationItemByDescriptor(QStringLiteral("DBW"))
                  ->DRI_DBOption()
                  ->YQWhere()
                  ->GetWhereClausel(QueryBuildSQLOption(qbusqlo_Preview), false),
              QStringLiteral("((T.KIND = 'A') AND (T.X > :?))"));
    // The subfolder has to exist before the save, which raises for a missing folder. It also keeps
    // the first file from being overwritten before the comparison.
    QDir().mkpath(Path(QStringLiteral("again")));
    back->SaveDictionaryRegistration(Path(QStringLiteral("again")));
    // Compared as hex so that a failure prints readable bytes. Loading and saving without a change
    // must give the same file, or each start of the program would alter it.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("again/DICREG.SYS"))).toHex(), first.toHex());
}

// Saving has to take the runtime items out of the collection and put them back afterwards. The
// test looks at both sides: the file without them and the registration still with them.
TEST_F(DictionaryRegistrationTest, RuntimeDictionariesAreNeverWrittenAndComeBackAfterEverySave)
{
    Reg->AddRegistrationItem(QStringLiteral("ONE"), QStringLiteral("One"), QString(), 0, 1, QString());
    Reg->AddRuntimeDictionaries();
    Reg->AddRuntimeDictionaries();  // only once each
    // ONE plus the two runtime items WODGK5 and WOBPKART; the second call found them present and
    // added nothing.
    ASSERT_EQ(Reg->GetRegistrationItems()->Count(), 3);
    EXPECT_EQ(Reg->GetDictionaryName(QStringLiteral("wodgk5")), QStringLiteral("(KVLA) DGK 5"));

    Reg->SaveDictionaryRegistration(Dir.path());
    auto back = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    back->LoadQuarvoClassFromFile(Path(QStringLiteral("DICREG.SYS")), true);
    EXPECT_EQ(back->GetRegistrationItems()->Count(), 1);
    EXPECT_TRUE(Reg->HasRegistrationItem(QStringLiteral("WODGK5")));
    EXPECT_TRUE(Reg->HasRegistrationItem(QStringLiteral("WOBPKART")));

    // The folder does not exist, so writing fails while the runtime items are out. They must be
    // put back on this path as well, each once, which the count of 3 confirms.
    EXPECT_THROW(Reg->SaveDictionaryRegistration(Path(QStringLiteral("no/such/folder"))), std::exception);
    EXPECT_TRUE(Reg->HasRegistrationItem(QStringLiteral("WODGK5")));
    EXPECT_TRUE(Reg->HasRegistrationItem(QStringLiteral("WOBPKART")));
    EXPECT_EQ(Reg->GetRegistrationItems()->Count(), 3);
}

// Follows the start of the program: read "DICREG.SYS", attach the local files, let the hook add
// items, add the runtime dictionaries, sort, and install the result as the global registration.
TEST_F(DictionaryRegistrationTest, StartUpReadsTheRegistrationLocalFilesAndSorts)
{
    // The folder is still empty. A missing registration file is an error at start-up and does not
    // lead to an empty registration.
    EXPECT_THROW(CreateQuarvoDictionaryRegistration(Dir.path()), EQuarvoError);

    auto source = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    source->AddRegistrationItem(QStringLiteral("ZED"), QStringLiteral("zulu"), QString(), 0, 1, QString());
    source->AddRegistrationItem(QStringLiteral("ALF"), QStringLiteral("Alpha"), QString(), 0, 1, QString());
    source->SaveDictionaryRegistration(Dir.path());
    auto local = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItemLocal>();
    local->DRIL_LinkInfo()->SetLinkInfoBaseURL(QStringLiteral("https://info.example/"));
    local->DRIL_LinkInfo()->SetUseLinkInfo(true);
    // A local file belongs to the item whose descriptor is its base name, ignoring case: zed.dril
    // goes to ZED.
    local->SaveQuarvoClassToFile(Path(QStringLiteral("zed.dril")));

    bool hookRan = false;
    // UGLD is added by the hook and yet stands in its sorted place below, so sorting has to come
    // after the hook.
    auto reg = CreateQuarvoDictionaryRegistration(Dir.path(), [&](TYClass_DictionaryRegistration& r) {
        hookRan = true;
        r.AddRegistrationItem(QStringLiteral("UGLD"), QStringLiteral("Mid"), QStringLiteral(","), 560, 1,
                              QStringLiteral("UGL1"));
    });
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(QuarvoGlobalDictionaryRegistration(), reg.get());
    EXPECT_EQ(QuarvoDictionaryRegistration(), reg.get());
    QStringList order;
    for (int i = 0; i < reg->GetRegistrationItems()->Count(); ++i)
        order << reg->GetRegistrationItems()->ItemAt(i)->Descriptor();
    // The order follows the display names, not the descriptors: "(KVLA) DGK 5" for WODGK5 comes
    // before "Alpha", "Mid" and "zulu". By descriptor, the two WO items would stand between UGLD
    // and ZED.
    EXPECT_EQ(order, (QStringList{QStringLiteral("WOBPKART"), QStringLiteral("WODGK5"), QStringLiteral("ALF"),
                                  QStringLiteral("UGLD"), QStringLiteral("ZED")}));
    const auto* zed = reg->GetRegistrationItemByDescriptor(QStringLiteral("ZED"));
    EXPECT_TRUE(zed->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->UseLinkInfo());
    // The file stored no such name; it is the display name of the item the local part was attached
    // to.
    EXPECT_EQ(zed->DictionaryRegistrationItemLocal()->GetUserClassName(), QStringLiteral("zulu"));
    EXPECT_TRUE(reg->GetRegistrationItemByDescriptor(QStringLiteral("ugld"))->Dic_UGLDict());
    // Destroying the registration also clears both global pointers, so code that asks for it
    // afterwards gets null and not a dangling pointer.
    reg.reset();
    EXPECT_EQ(QuarvoGlobalDictionaryRegistration(), nullptr);
    EXPECT_EQ(QuarvoDictionaryRegistration(), nullptr);
}

// Copying brings over the description of a dictionary but not where its data lie: table and field
// names belong to the destination's own database.
TEST_F(DictionaryRegistrationTest, CopyByListKeepsTheDestinationsTableAndFieldNames)
{
    QTemporaryDir sourceDir;
    auto source = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    auto* s = source->AddRegistrationItem(QStringLiteral("DBC"), QStringLiteral("New name"), QString(), 16, 1,
                                          QString());
    s->SetIsDatabaseDictionary(true);
    s->SetDatabaseSource(QStringLiteral("SRC_TAB"));
    s->SetDatabaseFieldCode(QStringLiteral("SRC_CODE"));
    source->AddRegistrationItem(QStringLiteral("FILE"), QStringLiteral("File"), QString(), 0, 1, QString());
    auto dic = Make({{"f", "File code"}});
    dic->SaveQuarvoClassToFile(sourceDir.path() + QStringLiteral("/FILE.YSD"));

    // Registered as "dbc" while the list says "DBC". The copy has to update this item, and the
    // checks through d show that it was changed in place and not replaced.
    auto* d =
        Reg->AddRegistrationItem(QStringLiteral("dbc"), QStringLiteral("Old"), QString(), 0, 1, QString());
    d->SetIsDatabaseDictionary(true);
    d->SetDatabaseSource(QStringLiteral("MY_TAB"));
    d->SetDatabaseFieldCode(QStringLiteral("MY_CODE"));
    d->SetDatabaseFieldLong(QStringLiteral("MY_LONG"));

    // DBC exists on both sides and is merged, FILE is new and is added together with its file, and
    // NONE is unknown to the source and is passed over without an error.
    Reg->CopyDictionariesByList({QStringLiteral("DBC"), QStringLiteral("FILE"), QStringLiteral("NONE")},
                                source.get(), sourceDir.path() + QLatin1Char('/'),
                                Dir.path() + QLatin1Char('/'));
    EXPECT_EQ(d->DisplayNameCLDefault(), QStringLiteral("New name"));
    EXPECT_EQ(d->Options(), 16u);
    EXPECT_EQ(d->DatabaseSource(), QStringLiteral("MY_TAB"));
    EXPECT_EQ(d->DatabaseFieldCode(), QStringLiteral("MY_CODE"));
    // The source never set a long field, so this also shows that an empty source value does not
    // wipe the one here.
    EXPECT_EQ(d->DatabaseFieldLong(), QStringLiteral("MY_LONG"));
    EXPECT_TRUE(Reg->HasRegistrationItem(QStringLiteral("FILE")));
    EXPECT_FALSE(Reg->HasRegistrationItem(QStringLiteral("NONE")));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("FILE.YSD"))));
    // Without a source registration the call has to return without doing anything; an exception or
    // a crash would fail the test.
    Reg->CopyDictionariesByList({QStringLiteral("DBC")}, nullptr, QString(), QString());
}

TEST_F(DictionaryRegistrationTest, LookupsAnswerTheFirstItemIgnoringCaseAndNothingForUnknown)
{
    // Bits 4 and 10 are the marks that IsSEP3Dictionary and IsKA4Dictionary read.
    auto* first = Reg->AddRegistrationItem(QStringLiteral("Petro"), QStringLiteral("Petrography"), QString(),
                                           (1u << 4) | (1u << 10), 1, QString());
    first->SetDisplayName(QStringLiteral("Petrography"));
    EXPECT_EQ(Reg->GetRegistrationItemByDescriptor(QStringLiteral("PETRO")), first);
    EXPECT_EQ(Reg->GetRegistrationItemByDisplayName(QStringLiteral("PETROGRAPHY")), first);
    EXPECT_TRUE(Reg->IsSEP3Dictionary(QStringLiteral("petro")));
    EXPECT_TRUE(Reg->IsKA4Dictionary(QStringLiteral("petro")));
    // Renamed in an editor: the lookups follow the item.
    first->SetDescriptor(QStringLiteral("Other"));
    // The old descriptor has to stop answering at once. Any index kept for the look-ups must
    // therefore notice a change made directly on the item.
    EXPECT_EQ(Reg->GetRegistrationItemByDescriptor(QStringLiteral("PETRO")), nullptr);
    EXPECT_EQ(Reg->GetRegistrationItemByDescriptor(QStringLiteral("other")), first);

    // An unknown and an empty descriptor are treated alike: null, false or an empty text, without
    // raising, so callers need no check of their own.
    for (const QString& d : {QStringLiteral("UNKNOWN"), QString()}) {
        EXPECT_EQ(Reg->GetRegistrationItemByDescriptor(d), nullptr);
        EXPECT_TRUE(Reg->GetDictionaryName(d).isEmpty());
        EXPECT_FALSE(Reg->IsSEP3Dictionary(d));
        EXPECT_TRUE(Reg->DatabaseLoadError(d).isEmpty());
        EXPECT_TRUE(Reg->GetDictionary_ReloadTableStructureName(d).isEmpty());
        EXPECT_TRUE(Reg->GetDefaultNormText(QStringLiteral("a"), d).isEmpty());
        EXPECT_FALSE(Reg->CODEIsMeasurementPointCode(QStringLiteral("a"), d));
        QStringList longs;
        Reg->GetDefaultLongs(d, longs, true);
        // The list is not left empty: with the last argument true it holds one empty entry even
        // when there is no dictionary.
        EXPECT_EQ(longs, QStringList{QString()});
    }

    QStringList wanted = {QStringLiteral("OTHER"), QStringLiteral("NOPE")};
    QStringList detected;
    // Works on both lists: a descriptor that is found moves from wanted to detected, in the
    // caller's spelling ("OTHER", though the item is called "Other"), and what stays in wanted is
    // missing.
    Reg->DetectDictionaries(wanted, DictSource(DictSourceGSD), &detected);
    EXPECT_EQ(wanted, QStringList{QStringLiteral("NOPE")});
    EXPECT_EQ(detected, QStringList{QStringLiteral("OTHER")});
}

// Deletion has two steps: CanDeleteCollectionItem asks whether it is allowed, and
// BeforeDeleteCollectionItem then does the work on the collection, the registration file and the
// dictionary file.
TEST_F(DictionaryRegistrationTest, DeletingAnItemSavesWithoutItThenDeletesTheFile)
{
    Reg->AddRegistrationItem(QStringLiteral("GONE"), QStringLiteral("Gone"), QString(), 0, 1, QString());
    Reg->AddRegistrationItem(QStringLiteral("STAY"), QStringLiteral("Stay"), QString(), 0, 1, QString());
    WriteDictionary(QStringLiteral("GONE.YSD"), "g");
    TYClass_DictionaryRegistrationItems* items = Reg->GetRegistrationItems();
    QString message;
    EXPECT_TRUE(items->CanDeleteCollectionItem(items->ItemAt(0), message));
    // The registration cannot know by itself where a dictionary is in use, so it asks this
    // callback. The deletion above was allowed while none was set; now STAY counts as used and is
    // refused with text 2059.
    Reg->OnGLOBAL_MeasurementDescription_DictionaryUsed = [](const TYClass_DictionaryRegistrationItem& i) {
        return i.Descriptor() == QStringLiteral("STAY");
    };
    EXPECT_FALSE(items->CanDeleteCollectionItem(items->ItemAt(1), message));
    EXPECT_EQ(message, GetResString(2059));

    bool removed = false;
    // The item is already gone when this returns, and removed tells the caller so. The pointer
    // passed in must not be used again, which is why the checks below go by descriptor.
    items->BeforeDeleteCollectionItem(items->ItemAt(0), removed);
    EXPECT_TRUE(removed);
    EXPECT_FALSE(Reg->HasRegistrationItem(QStringLiteral("GONE")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("GONE.YSD"))));
    // The test itself never saved, so a registration file that holds STAY but not GONE was written
    // by the deletion.
    auto back = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    back->LoadQuarvoClassFromFile(Path(QStringLiteral("DICREG.SYS")), true);
    EXPECT_FALSE(back->HasRegistrationItem(QStringLiteral("GONE")));
    EXPECT_TRUE(back->HasRegistrationItem(QStringLiteral("STAY")));
}

// The address is built from user data and opened outside the program, so the base must be http or
// https and the values are percent-encoded. A base that does not qualify gives an empty address,
// not an error.
TEST_F(DictionaryRegistrationTest, LinkAddressesEncodeTheirValuesAndOnlyWebAddressesPass)
{
    auto link = TY_Quarvo::CreateRoot<TYClass_DRIL_LinkInfo>();
    struct Case {
        const char* Base;
        const char* Code;
        const char* Expected;
    } cases[] = {
        {"https://info.example/", "mS", "https://info.example/DictionaryItemInfo?Dictionary=D%20E&Code=mS"},
        {"http://info.example/x/", "a&b#c?d",
         "http://info.example/x/DictionaryItemInfo?Dictionary=D%20E&Code=a%26b%23c%3Fd"},
        {"file:///etc/", "mS", ""},
        {"javascript:alert(1)//", "mS", ""},
        {"", "mS", ""},
    };
    // In "a&b#c?d" the signs become %26, %23 and %3F. Left as they are, "&" would start a new
    // parameter and "#" would cut off the rest of the code. The blank in "D E" becomes %20.
    for (const Case& c : cases) {
        link->SetLinkInfoBaseURL(QString::fromUtf8(c.Base));
        EXPECT_EQ(link->GetURL(QStringLiteral("D E"), QString::fromUtf8(c.Code)),
                  QString::fromUtf8(c.Expected))
            << c.Base;
    }
}

// The sign belongs to the definition of one language, while the top-depth option belongs to the
// code. The two can therefore differ: a language without a definition gives no sign but still
// reports the option.
TEST_F(DictionaryRegistrationTest, SingleSignsComeFromTheDefinitionOfTheLanguage)
{
    auto dic = Make({{"mS", "Mittelsand"}, {"fS", "Feinsand"}});
    dic->Description()->SetDescriptor(QStringLiteral("SIGNS"));
    TYClass_DictionaryCode* ms = dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false);
    ms->DefaultCodeDef()->Sign()->SetSign1(12);
    ms->DefaultCodeDef()->Sign()->SetSignColor(255);
    // LanguageCodeDefNeeded creates the definition for language 5 if there is none; FindCodeDef on
    // the next line only finds it, so the order of the two matters.
    ms->CodeDefs()->LanguageCodeDefNeeded(5)->Sign()->SetSign1(40);
    ms->CodeDefs()->FindCodeDef(5)->Sign()->SetSign2(41);
    ms->SetCodeBaseOption(dcbo_TranslateOptionTopDepthOnly, true);
    // Ownership passes to the registration here, so the dictionary has to be complete by now; the
    // dic pointer is empty afterwards.
    Reg->AddLoadedDictionary(std::move(dic));

    struct TCase {
        const char* Code;
        quint16 Language;
        bool Found;
        quint16 FirstSign;
        qint32 MainSigns;
        bool TopDepthOnly;
    };
    const TCase cases[] = {
        {"mS", 0, true, 12, 1, true},                                 // the dictionary's own language
        {"mS", 1, true, 12, 1, true},  {"mS", 5, true, 40, 2, true},  // a second sign: two main signs
        {"mS", 7, false, 0, 0, true},                                 // no definition of the language
        {"ms", 0, false, 0, 0, false},                                // exact search only
        {"", 0, false, 0, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " " << c.Language);
        // The results are filled with wrong values first, and topDepthOnly with the opposite of
        // what is expected. A call that leaves an output untouched is then noticed, also when
        // nothing is found.
        TDrawSign sign;
        sign.MainSignC = 9;
        sign.SignColor = 7;
        bool topDepthOnly = !c.TopDepthOnly;
        const TYClass_DictionaryCodeDef* def = Reg->SIGN_CalculateSingleSign(
            QString::fromLatin1(c.Code), QStringLiteral("signs"), c.Language, sign, topDepthOnly);
        EXPECT_EQ(def != nullptr, c.Found);
        EXPECT_EQ(topDepthOnly, c.TopDepthOnly);
        EXPECT_EQ(sign.MainSignC, c.MainSigns);
        // With no main sign, the first entry has no meaning and is not compared.
        if (c.MainSigns > 0) {
            EXPECT_EQ(sign.MainSign[0].Index, c.FirstSign);
        }
        if (!c.Found) {
            EXPECT_EQ(sign.SignColor, 0u);
        }
    }
    TDrawSign sign;
    bool topDepthOnly = true;
    EXPECT_EQ(
        Reg->SIGN_CalculateSingleSign(QStringLiteral("mS"), QStringLiteral("NONE"), 0, sign, topDepthOnly),
        nullptr);
    // For an unknown dictionary the option is reset to false, as it is for an unknown code.
    EXPECT_FALSE(topDepthOnly);
}

// SEP3_PrepareDicsForConv changes loaded dictionaries in memory, picked by the descriptors WAZUSA
// and S3SART. Both are therefore loaded before the call, and no item or file is needed.
TEST_F(DictionaryRegistrationTest, ConversionPreparationMarksGroundwaterCodesAndDropsC)
{
    auto water = Make({{"gw", "Grundwasser"}, {"gwa", "angebohrt"}, {"sand", "Sand"}});
    water->Description()->SetDescriptor(QStringLiteral("WAZUSA"));
    // A code without a default definition gets one.
    water->Codes()->SEARCH_SearchCode(QStringLiteral("gwa"), false)->CodeDefs()->FreeAll();
    Reg->AddLoadedDictionary(std::move(water));
    auto sart = Make({{"c", "c"}, {"u", "Schluff"}});
    sart->Description()->SetDescriptor(QStringLiteral("S3SART"));
    Reg->AddLoadedDictionary(std::move(sart));

    Reg->SEP3_PrepareDicsForConv();
    const TYClass_DictionaryCodes* codes = Reg->LoadedDictionary(QStringLiteral("WAZUSA"))->Codes();
    const auto* gw = codes->SEARCH_SearchCode(QStringLiteral("gw"), false);
    const auto* gwa = codes->SEARCH_SearchCode(QStringLiteral("gwa"), false);
    const auto* sand = codes->SEARCH_SearchCode(QStringLiteral("sand"), false);
    EXPECT_EQ(gw->SymbolLogGroup(), 2);
    EXPECT_EQ(gw->DefaultCodeDef()->Graphic()->GraphicType(), 1);
    // The definition was removed above, so it has to be checked before the next line reaches
    // through it.
    ASSERT_NE(gwa->DefaultCodeDef(), nullptr);
    EXPECT_EQ(gwa->DefaultCodeDef()->Graphic()->GraphicType(), 11);
    // A code of the same dictionary that is not about groundwater keeps its group of 0.
    EXPECT_EQ(sand->SymbolLogGroup(), 0);
    EXPECT_EQ(CodeTexts(*Reg->LoadedDictionary(QStringLiteral("S3SART"))->Codes()),
              QStringList{QStringLiteral("u")});
}

// The endings are shared by the whole process. Resetting them first removes what an earlier test
// may have set, and resetting them last keeps X and Y from later ones.
TEST_F(DictionaryRegistrationTest, RussianEndingsKeepTheBuiltInsWithoutResourceTexts)
{
    ResetRussianAdjectiveEndings();
    TYClass_DictionaryRegistration::PrepareRussianGrammatik();
    EXPECT_EQ(RussianAdjectiveEndings().Endings[2], QStringLiteral("ая"));
    EXPECT_EQ(RussianAdjectiveEndings().Further, QStringLiteral("ий"));
    Texts.Set(9235, QStringLiteral("X"));
    Texts.Set(9234, QStringLiteral("Y"));
    TYClass_DictionaryRegistration::PrepareRussianGrammatik();
    // Text 9235 serves the first two endings and 9234 the further one. Ending 4 has no text set
    // here and keeps its built-in value, so each ending is replaced on its own.
    EXPECT_EQ(RussianAdjectiveEndings().Endings[0], QStringLiteral("X"));
    EXPECT_EQ(RussianAdjectiveEndings().Endings[1], QStringLiteral("X"));
    EXPECT_EQ(RussianAdjectiveEndings().Endings[4], QStringLiteral("ые"));
    EXPECT_EQ(RussianAdjectiveEndings().Further, QStringLiteral("Y"));
    ResetRussianAdjectiveEndings();
}

}  // namespace

namespace {

// Builds a table in memory in place of a database result. The values of a row are set by position,
// so they have to follow the field order KEY, TEXT, KIND.
QuarvoPtr<TYClass_Table> RowsTable(std::initializer_list<std::array<const char*, 3>> Rows)
{
    QuarvoPtr<TYClass_Table> t = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = t->TableStructure()->GetFieldDefs();
    for (const char* name : {"KEY", "TEXT", "KIND"})
        fields->AddField(QString::fromLatin1(name), QStringLiteral("C"), 40, 0);
    for (const auto& r : Rows) {
        TYClass_Record* row = t->AppendRecord();
        for (int i = 0; i < 3; ++i)
            row->SetValue(i, QString::fromUtf8(r[size_t(i)]));
    }
    return t;
}

TEST_F(DictionaryRegistrationTest, TablesReadDatabaseDictionariesThroughTheRegistration)
{
    // Tables find the registration through the global pointer, so it has to be installed before
    // the first call on a table. It is taken back at the end because the fixture destroys Reg
    // afterwards.
    SetQuarvoGlobalDictionaryRegistration(Reg.get());
    auto* item = Reg->AddRegistrationItem(QStringLiteral("DBROWS"), QStringLiteral("Rows"), QString(),
                                          1u << 4, 5, QString());
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseFieldCode(QStringLiteral("KEY"));
    item->SetDatabaseFieldLong(QStringLiteral("TEXT"));
    item->DRI_DBOption()->YQWhere()->AddOr()->AddAnd(QStringLiteral("KIND"), QStringLiteral("= 'a'"), true);
    TDictionaryRegistrationItemInfo info;
    ASSERT_TRUE(Reg->GetRegistrationItemByDescriptor(QStringLiteral("dbrows"), info));
    // In this form the field name is set between "$" signs, so a table can put its own field in
    // its place, unlike the plain names of the preview text.
    EXPECT_EQ(info.Condition, QStringLiteral("($KIND$ = 'a')"));
    EXPECT_FALSE(Reg->GetRegistrationItemByDescriptor(QStringLiteral("NONE"), info));

    auto rows = RowsTable({{"K1", "one", "a"}, {"K2", "two", "b"}, {"K0", "zero", "a"}});
    // The rows come from the table the call is made on. K2 has kind b and fails the condition; the
    // two others are sorted by code, so K0 comes before K1 although it was added last.
    IQuarvoEditDictionary* d = rows->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("DBROWS"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Language(), 5);
    EXPECT_TRUE(d->GetIsSEP());
    TYClass_Dictionary* dic = Reg->LoadedDictionary(QStringLiteral("DBROWS"));
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(CodeTexts(*dic->Codes()), (QStringList{QStringLiteral("K0"), QStringLiteral("K1")}));
    EXPECT_EQ(rows->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("dbrows")), d);  // loaded once
    EXPECT_EQ(d->CodeAt(0)->DefaultLong(), QStringLiteral("zero"));

    // The editors' table of the dictionary, and its codes back from it.
    auto edit = TY_Quarvo::CreateRoot<TYClass_Table>();
    // One record per code, in the order of the codes, with the code in the first column: K1 is
    // record 1.
    edit->Dictionary_BuildTable(d, true);
    EXPECT_EQ(edit->GetRecordCount(), 2);
    EXPECT_EQ(edit->GetRecord(1)->GetValue(0), QStringLiteral("K1"));

    // Both look-ups have to miss afterwards. The pointers d and dic came from the unloaded
    // dictionary and are not used again below.
    Reg->UnLoadDatabaseDictionaries();
    EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("DBROWS")), nullptr);
    EXPECT_EQ(Reg->GetLoadedDictionary(QStringLiteral("DBROWS")), nullptr);
    SetQuarvoGlobalDictionaryRegistration(nullptr);
}

}  // namespace

namespace {

// The tables reach coded contents through the installed registration: its
// checks and texts must come from its own loaded dictionaries.
TEST_F(DictionaryRegistrationTest, CodedContentsAreCheckedAndTranslatedOverTheLoadedDictionaries)
{
    // Make gives the dictionary the descriptor TEST, under which the calls below find it. No item
    // is registered: checking and translating need only the loaded dictionary.
    Reg->AddLoadedDictionary(Make({{"G", "Kies"}, {"S", "Sand"}}));
    // Called through the interface because that is how the tables reach the registration.
    const IQuarvoDictionaryRegistration& reg = *Reg;
    TTY_ValidInfo info;
    info.InFieldDictionary = QStringLiteral("TEST");
    info.InFieldMaxLen = 20;
    EXPECT_TRUE(reg.ValidateDictionary(TVQC_Single, QStringLiteral("G"), info));
    EXPECT_FALSE(reg.ValidateDictionary(TVQC_Single, QStringLiteral("X"), info));
    EXPECT_EQ(reg.TRANSLATE_Content(QStringLiteral("S"), QStringLiteral("test"), 0, TWB_WhatText::Klartext, 0,
                                    false, 0),
              QStringLiteral("Sand"));
    // S is already a valid code, so recoding gives it back unchanged.
    EXPECT_EQ(reg.EDIT_RecodeCodes(QStringLiteral("S"), QStringLiteral("TEST"), 0, false),
              QStringLiteral("S"));
}

}  // namespace
