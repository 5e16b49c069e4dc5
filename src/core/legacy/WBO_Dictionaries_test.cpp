/*
 * Builds old dictionary and registration streams byte by byte, reads them back through TSReader
 * and checks the objects that come out. A test changes fields of a DicFixture, DicBytes turns it
 * into a stream with the help of the smaller builders, and Read returns the loaded TWBO_DIC. The
 * Lo byte goes down into the builders because it decides which fields are written at all. The
 * registration test writes its short stream itself. The write order is the stored layout, so a
 * moved or missing field shifts whatever is read after it.
 */
#include "core/legacy/WBO_Dictionaries.h"

#include "core/QuarvoCodePages.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/LegacyFileTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// ---- Fixture pieces, from the stored layouts ------------------------------------------

struct DicCode {
    QByteArray Code;
    QByteArray CodeDb;
    qint32 Opt = 0;
    // Position in DicFixture::Longs. DicBytes gives each of those texts its own position as
    // KurzIdx, so codes and long texts must stay parallel for the links to agree in both
    // directions.
    qint16 LongIdx = 0;
};

// Holds just the fields that vary between tests; SignDefBytes fills the other stored ones with
// constants.
struct DicSign {
    quint8 Trc = 0;
    quint32 Opt1 = 0;
    QByteArray DinKurz;
    quint16 Sign1 = 0;
};

struct DicCodeDin {
    QByteArray Code;
    std::vector<DicSign> Signs;
    // The embedded string lists (from Lo 1 on): none, or these lists.
    std::vector<std::vector<QByteArray>> Lists;
    // With 50 and no lists the builder stores ID 0, meaning none. Another value is written as it
    // stands, even without lists, which lets a test store an ID the reader refuses.
    quint16 ListID = 50;
};

struct DicParam {
    QByteArray Name;
    quint8 Trc = 0;
    QByteArray Text;
};

struct DicTreeEntry {
    quint32 ID, Parent, Sort;
    quint8 Type;
    qint16 Idx;
};

struct DicLong {
    int Language;  // 1..32
    QByteArray Text;
    qint16 KurzIdx;
};

// The defaults make a complete Lo 2 dictionary. Tests rely on their values and counts, and the
// stored hex files are compared with streams built from them, so a change here has to be carried
// into both.
struct DicFixture {
    quint8 Hi = 1;
    quint8 Lo = 2;
    quint16 DefTrc = 1;
    quint32 Options = 0x20;
    QByteArray Name = "Boden";
    QByteArray Delimiters = ", ";
    std::vector<DicCode> Codes = {{"A", "a", 8, 0}, {"A3", "a3", 0, 1}, {"G", "g", 0, 2}};
    std::vector<QByteArray> Longs = {"Alpha", "Alpha drei", "Gamma"};
    std::vector<DicLong> LanguageLongs = {{5, "alpha", 0}};
    std::vector<DicParam> Params = {
        {"$typ12", 1, "Typ zwoelf"}, {"$TYPX", 0, "kein Typ"}, {"$TRNUMB2", 0, "20"}};
    std::vector<DicParam> NormParams = {{"$TYP12", 1, "4"}};
    std::vector<DicCodeDin> Dins = {
        {"A", {{1, 20, "a", 12}, {5, 7, "b", 13}}, {{"3"}, {"4"}, {"5"}, {"dropped"}}}, {"A3", {}, {}}};
    // Entry 1 is the top, with parent 0. Entries 2 and 3 hang below it, and their sort numbers 2
    // and 1 put entry 3 ahead of entry 2 among the children.
    std::vector<DicTreeEntry> Tree = {{1, 0, 1, 1, 0}, {2, 1, 2, 2, 0}, {3, 1, 1, 1, 1}};
    std::vector<std::pair<QByteArray, QByteArray>> TreeClasses = {{"Root", "R"}, {"Sand", "S"}};
};

QByteArray SignDefBytes(const DicSign& s, quint8 lo)
{
    TLegacyBytes b;
    // The zeros after Opt1 are Opt2 and Opt3, those after Sign1 are SignNr2 and SignC, and the
    // last value is BackC.
    b.id(2046).u8(s.Trc).u32(s.Opt1).u32(0).u32(0).text(s.DinKurz).u16(s.Sign1).u16(0).u32(0).u32(0xFFFFFF);
    // Line colour, width and formula exist from Lo 2 on. The width 60 differs from the 100 used
    // when none is stored, so a test can tell a read value from a default.
    if (lo > 1) b.u32(0).u8(60).text("F");
    return b.bytes();
}

QByteArray CodeDinBytes(const DicCodeDin& d, quint8 lo)
{
    TLegacyBytes b;
    b.id(2047).text(d.Code).coll(qint32(d.Signs.size()));
    for (const DicSign& s : d.Signs)
        b.raw(SignDefBytes(s, lo));
    if (lo != 0) {
        // The ID stands alone when there are no lists; otherwise the number of lists follows, then
        // each list with its own class ID and count.
        if (d.Lists.empty() && d.ListID == 50) {
            b.u16(0);
        } else {
            b.u16(d.ListID).u32(quint32(d.Lists.size()));
            for (const auto& list : d.Lists) {
                b.id(70).i32(qint32(list.size()));
                for (const QByteArray& t : list)
                    b.text(t);
            }
        }
    }
    return b.bytes();
}

QByteArray ParamsBytes(const std::vector<DicParam>& params, quint8 lo)
{
    TLegacyBytes b;
    b.coll(qint32(params.size()));
    for (const DicParam& p : params) {
        b.id(2045).text(p.Name).u8(p.Trc).text(p.Text);
        // Class ID 0 stores "no object", so from Lo 1 on these parameters load with a null
        // ParamDIN. At Lo 0 nothing may be written here, or the next parameter would start two
        // bytes late.
        if (lo != 0) b.id(0);
    }
    return b.bytes();
}

QByteArray DicBytes(const DicFixture& f)
{
    TLegacyBytes b;
    // The name is stored ahead of the default language that decides its code page, so its final
    // text can only be settled once the language number has been read.
    b.root(2049, "Quarvo20-DICSTM", f.Hi, f.Lo).descr9("BODEN").text(f.Name).u32(f.Options).u16(f.DefTrc);
    b.strN(16, f.Delimiters);
    b.id(2042).i32(qint32(f.Codes.size()));
    for (const DicCode& c : f.Codes)
        b.id(2040).text(c.Code).text(c.CodeDb).i32(c.Opt).i16(c.LongIdx);
    // A sorted list has one more byte behind its items: 0 here, 1 for the language tables below.
    // Leaving it out would shift the rest of the stream.
    b.u8(0);
    b.id(2043).i32(qint32(f.Longs.size()));
    for (qsizetype i = 0; i < qsizetype(f.Longs.size()); ++i)
        b.id(2041).text(f.Longs[size_t(i)]).i16(qint16(i));
    b.u8(0);
    // All 32 tables are written, empty ones too, because a table does not store its language: its
    // place in the sequence is the language number.
    for (int lang = 1; lang <= 32; ++lang) {
        std::vector<DicLong> rows;
        for (const DicLong& l : f.LanguageLongs)
            if (l.Language == lang) rows.push_back(l);
        b.id(2044).i32(qint32(rows.size()));
        for (const DicLong& l : rows)
            b.id(2041).text(l.Text).i16(l.KurzIdx);
        b.u8(1);
    }
    b.raw(ParamsBytes(f.Params, f.Lo));
    b.id(2048).i32(qint32(f.Dins.size()));
    for (const DicCodeDin& d : f.Dins)
        b.raw(CodeDinBytes(d, f.Lo));
    b.u8(0);
    b.raw(ParamsBytes(f.NormParams, f.Lo));
    b.strColl({"A3"});
    // Tree and tree classes end the stream and exist from Lo 2 on. For lower versions the reader
    // makes empty ones, which the version test expects instead of null pointers.
    if (f.Lo > 1) {
        b.id(2057).id(2056).i32(qint32(f.Tree.size()));
        for (const DicTreeEntry& e : f.Tree)
            b.id(2055).u32(e.ID).u32(e.Parent).u32(e.Sort).u8(e.Type).i16(e.Idx).i32(0);
        b.u8(0);
        b.id(2054).coll(qint32(f.TreeClasses.size()));
        for (const auto& [name, data] : f.TreeClasses)
            b.id(2053).text(name).u16(0).text(data);
    }
    return b.bytes();
}

class LegacyDictionaryTest : public TLegacyFileTest {
protected:
    LegacyDictionaryTest() : TLegacyFileTest({u"Quarvo20-DICSTM", u"Quarvo20-DICREG"}) {}

    std::unique_ptr<TWBO_DIC> Read(const QByteArray& bytes)
    {
        // Old texts are 8-bit, so the encoding is switched for the duration of the read. The guard
        // puts the former one back even when the read throws, which the damaged stream test
        // checks.
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        TQuarvoStream s(bytes);
        TSReader r(s);
        return GetTyped<TWBO_DIC>(r, TSNeed::Required);
    }
};

// ---- Versions --------------------------------------------------------------------------

TEST_F(LegacyDictionaryTest, VersionLoDecidesWhatIsStored)
{
    struct Case {
        quint8 Lo;
        bool ParamHasDIN;  // read from the stream rather than made
        quint8 RelWide;
        qsizetype S3Types;
        qsizetype TreeEntries;
    };
    // Lo 0 has neither parameter drawing data nor lists, Lo 1 adds both, and Lo 2 adds the sign
    // width and the tree with its three entries.
    const Case cases[] = {{0, false, 100, 0, 0}, {1, true, 100, 1, 0}, {2, true, 60, 1, 3}};
    for (const Case& c : cases) {
        DicFixture f;
        f.Lo = c.Lo;
        const auto dic = Read(DicBytes(f));
        ASSERT_TRUE(dic) << int(c.Lo);
        const auto* par = dic->Dic_Params->AtAs<TWBO_DicPar>(0);
        if (c.ParamHasDIN) {
            EXPECT_EQ(par->ParamDIN, nullptr) << int(c.Lo);  // stored as none
        } else {
            ASSERT_NE(par->ParamDIN, nullptr);
            // The object made for Lo 0 takes the parameter name with its case unchanged.
            EXPECT_EQ(par->ParamDIN->SignCode, QStringLiteral("$typ12"));
            EXPECT_EQ(par->ParamDIN->SignDefCount(), 0);
        }
        const TWBO_CodeDIN* a = dic->CODE_GetSignDefs(QStringLiteral("A"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->SignDef(0)->TheSignDef.RelWide, c.RelWide) << int(c.Lo);
        EXPECT_EQ(a->S3Types.size(), c.S3Types) << int(c.Lo);
        ASSERT_NE(dic->Dic_Tree, nullptr);
        EXPECT_EQ(dic->Dic_Tree->TreeEntries->Count(), c.TreeEntries) << int(c.Lo);
        EXPECT_EQ(dic->Dic_TCE->Count(), c.TreeEntries ? 2 : 0);
    }
    // From Lo 1 on the fourth list is read and dropped.
    const auto dic = Read(DicBytes(DicFixture{}));
    const TWBO_CodeDIN* a = dic->CODE_GetSignDefs(QStringLiteral("A"));
    // The lists are assigned by position: types, transitions, attributes.
    EXPECT_EQ(a->S3Types, QStringList{"3"});
    EXPECT_EQ(a->S3Transitions, QStringList{"4"});
    EXPECT_EQ(a->S3Attributes, QStringList{"5"});
    EXPECT_EQ(dic->Descriptor, QStringLiteral("BODEN"));
    EXPECT_EQ(dic->Dic_Char, QStringLiteral(", "));
    EXPECT_EQ(dic->DicOptions, 0x20u);
    // This list lies behind the drawing data, so reading it correctly also shows that the dropped
    // fourth list was consumed to its end.
    EXPECT_EQ(dic->ExtIntCode, QStringList{"A3"});
}

TEST_F(LegacyDictionaryTest, CyrillicDefaultLanguageDecodesItsTextsIn1251)
{
    const QByteArray cyr = "\xC1\xF3\xF0";  // 1251: Бур, 1252: Áóð
    const QString asCyrillic = AnsiCPToWide(cyr, 1251);
    const QString asSystem = AnsiCPToWide(cyr, SystemAnsiCodePage());
    // Where the system code page decodes these bytes as 1251 does, the checks below could not tell
    // the two apart, so the test stops here.
    ASSERT_NE(asCyrillic, asSystem);
    for (quint16 defTrc : {quint16(22), quint16(1)}) {
        DicFixture f;
        f.DefTrc = defTrc;
        f.Name = cyr;
        f.Codes = {{cyr, cyr, 0, 0}};
        f.Longs = {cyr};
        f.LanguageLongs = {{22, cyr, 0}, {5, cyr, 0}};
        // The first parameter has language 0 and so follows the default language; the second names
        // 22 itself.
        f.Params = {{"P", 0, cyr}, {"Q", 22, cyr}};
        f.Dins = {{cyr, {{22, 0, cyr, 1}, {1, 0, cyr, 1}}, {}}};
        const auto dic = Read(DicBytes(f));
        const QString byDefault = defTrc == 22 ? asCyrillic : asSystem;
        EXPECT_EQ(dic->DisplayName, byDefault) << defTrc;
        EXPECT_EQ(dic->CodeTab->Code(0)->Code_Inp, byDefault) << defTrc;
        EXPECT_EQ(dic->LongTab->Long(0)->Code_Txt, byDefault) << defTrc;
        EXPECT_EQ(dic->Dic_Params->AtAs<TWBO_DicPar>(0)->ParamTxt, byDefault) << defTrc;
        // A parameter's own language wins; table 22 is always Cyrillic, the others never.
        EXPECT_EQ(dic->Dic_Params->AtAs<TWBO_DicPar>(1)->ParamTxt, asCyrillic) << defTrc;
        EXPECT_EQ(dic->LanguageTable(22)->AtAs<TWBO_LItem>(0)->Code_Txt, asCyrillic) << defTrc;
        EXPECT_EQ(dic->LanguageTable(5)->AtAs<TWBO_LItem>(0)->Code_Txt, asSystem) << defTrc;
        const TWBO_CodeDIN* din = dic->Dic_DinTab->CodeDIN(0);
        EXPECT_EQ(din->ReturnSignDef(22)->TheSignDef.DinKurz, asCyrillic) << defTrc;
        // Variant 1 follows the dictionary's default language, so under default 22 it is Cyrillic
        // too, unlike long-text table 5, which stays in the system code page.
        EXPECT_EQ(din->ReturnSignDef(1)->TheSignDef.DinKurz, byDefault) << defTrc;
    }
}

// ---- Look-ups ------------------------------------------------------------------------------

TEST_F(LegacyDictionaryTest, LookUpsAnswerAlsoOverKeysOutOfOrder)
{
    for (bool reversed : {false, true}) {
        DicFixture f;
        f.Dins = {{"A", {}, {}}, {"A3", {}, {}}, {"B", {}, {}}};
        // The IDs run 1, 3, 4, 2, 9, so the tree is out of order by EntryID in both passes, while
        // the drawing data is out of order only when reversed. Entries 3 and 4 share SortID 5 to
        // show how ties are kept.
        f.Tree = {{1, 0, 1, 1, 0}, {3, 1, 5, 2, 0}, {4, 1, 5, 2, 1}, {2, 1, 1, 1, 1}, {9, 1, 0, 2, 2}};
        if (reversed) {
            std::reverse(f.Dins.begin(), f.Dins.end());
            std::reverse(f.Tree.begin(), f.Tree.end());
        }
        const auto dic = Read(DicBytes(f));
        const TWBO_DINTAB& tab = *dic->Dic_DinTab;
        EXPECT_EQ(tab.KeysInOrder(), !reversed);
        qsizetype i = -1;
        // "A" with number 3 tries "A3" first and finds it. "B" with 3 finds no "B3" and falls back
        // to "B", and number 0 appends nothing.
        ASSERT_TRUE(tab.SearchCode(QStringLiteral("A"), i, 3)) << reversed;
        EXPECT_EQ(tab.CodeDIN(i)->SignCode, QStringLiteral("A3"));
        ASSERT_TRUE(tab.SearchCode(QStringLiteral("B"), i, 3));
        EXPECT_EQ(tab.CodeDIN(i)->SignCode, QStringLiteral("B"));
        ASSERT_TRUE(tab.SearchCode(QStringLiteral("A"), i, 0));
        EXPECT_EQ(tab.CodeDIN(i)->SignCode, QStringLiteral("A"));
        EXPECT_FALSE(tab.SearchCode(QString(), i, 3));
        EXPECT_FALSE(tab.SearchCode(QStringLiteral("C"), i, 0));

        const TWBO_TreeEntries& tree = *dic->Dic_Tree;
        ASSERT_NE(tree.GetByEntryID(4), nullptr) << reversed;
        EXPECT_EQ(tree.GetByEntryID(4)->EntryIdx, 1);
        EXPECT_EQ(tree.GetByEntryID(7), nullptr);
        // Entry 1 has parent 0 and stays out. The others sort by 0, 1, 5, 5, giving 9, 2 and then
        // 3 and 4 in tree order, which the reversed tree turns into 4 and 3.
        auto children = TWBO_SortIDTreeEntries::CreateBorrowingList();
        tree.GetSortedChildEntries(1, *children);
        std::vector<quint32> ids;
        for (qsizetype k = 0; k < children->Count(); ++k)
            ids.push_back(children->Entry(k)->EntryID);
        // By SortID; equal SortIDs in the order of the tree.
        const std::vector<quint32> expected =
            reversed ? std::vector<quint32>{9, 2, 4, 3} : std::vector<quint32>{9, 2, 3, 4};
        EXPECT_EQ(ids, expected) << reversed;
        children.reset();
        EXPECT_EQ(tree.TreeEntries->Count(), 5) << "the list only borrowed the entries";
    }
}

TEST_F(LegacyDictionaryTest, VariablesAndTypeNumbers)
{
    DicFixture f;
    f.DefTrc = 5;
    // The language 0 variable stands before the one of default language 5, so a search that simply
    // took the first match by name would return "zero" instead of "default".
    f.Params = {{"$typ12", 0, "zero"}, {"$TYP12", 5, "default"}, {"$TYPX", 3, "x"}, {"$TY", 0, ""}};
    // Blanks around the number are accepted, so " 4 " gives 4, while a text that is no number
    // gives 0.
    f.NormParams = {{"$TYP12", 5, " 4 "}, {"$TYP7", 5, "x"}};
    const auto dic = Read(DicBytes(f));
    const auto* p0 = dic->Dic_Params->AtAs<TWBO_DicPar>(0);
    EXPECT_TRUE(p0->IsTYP());
    EXPECT_EQ(p0->GetTypeNumber(), 12);
    EXPECT_TRUE(dic->Dic_Params->AtAs<TWBO_DicPar>(2)->IsTYP());
    EXPECT_EQ(dic->Dic_Params->AtAs<TWBO_DicPar>(2)->GetTypeNumber(), 0);
    EXPECT_FALSE(dic->Dic_Params->AtAs<TWBO_DicPar>(3)->IsTYP());
    // Language 0: the default language first, then 0; another language exactly.
    EXPECT_EQ(dic->FindSysVarText(DicVarTab, QStringLiteral("$typ12"), 0), QStringLiteral("default"));
    EXPECT_EQ(dic->FindSysVarText(DicVarTab, QStringLiteral("$TY"), 0), QString());
    EXPECT_EQ(dic->FindSysVarText(DicVarTab, QStringLiteral("$tyPX"), 3), QStringLiteral("x"));
    // The variable exists under language 3 only. A language other than 0 has no fallback, so 4
    // finds nothing.
    EXPECT_EQ(dic->FindSysVar(DicVarTab, QStringLiteral("$TYPX"), 4), nullptr);
    EXPECT_EQ(dic->GetNormTypeOfType(12), 4);
    EXPECT_EQ(dic->GetNormTypeOfType(7), 0);
    EXPECT_EQ(dic->GetNormTypeOfType(0), 0);
}

// ---- Bad input ------------------------------------------------------------------------------

TEST_F(LegacyDictionaryTest, DamagedStreamsRaiseTheStreamErrors)
{
    DicFixture f;
    f.Dins = {{"A", {}, {{"1"}}, 51}};
    try {
        Read(DicBytes(f));
        ADD_FAILURE() << "an embedded list ID 51 must be refused";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().join('\n').contains(GetResStringFmt(3208, {QStringLiteral("51")})))
            << e.Errors().join('\n').toStdString();
    }
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    const QByteArray good = DicBytes(DicFixture{});
    // Cuts the stream at every seventh length from 0 up. Each cut is shorter than the whole, so
    // the read must fail, with 1631 as the last error, and must leave the encoding restored.
    for (qsizetype cut = 0; cut < good.size(); cut += 7) {
        try {
            Read(good.left(cut));
            ADD_FAILURE() << cut;
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.Errors().last(), GetResString(1631)) << cut;
        }
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << cut;
    }
}

// Ties the hex files on disk to the builders. When a builder or a fixture default changes, the
// files have to change with it; the failure message prints the hex a file should hold.
TEST_F(LegacyDictionaryTest, FixtureFilesAreWhatTheBuilderMakes)
{
    DicFixture lo0;
    lo0.Lo = 0;
    DicFixture lo1;
    lo1.Lo = 1;
    DicFixture cyr;
    cyr.DefTrc = 22;
    cyr.Name = "\xC1\xF3\xF0";
    DicFixture bad;
    bad.Dins = {{"A", {}, {{"1"}}, 51}};
    const std::pair<const char*, QByteArray> cases[] = {
        {"legacy_dicstm_lo0.hex", DicBytes(lo0)},          {"legacy_dicstm_lo1.hex", DicBytes(lo1)},
        {"legacy_dicstm_lo2.hex", DicBytes(DicFixture{})}, {"legacy_dicstm_1251.hex", DicBytes(cyr)},
        {"legacy_dicstm_list51.hex", DicBytes(bad)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1StringView(name)).toHex(),
                  bytes.toHex())
            << name << " should hold " << bytes.toHex().constData();
}

TEST_F(LegacyDictionaryTest, RegistrationEntriesByVersion)
{
    for (quint8 lo : {quint8(0), quint8(1), quint8(2)}) {
        TLegacyBytes b;
        // As in the dictionary itself, the name comes before its language, here 22, so the byte C1
        // must come out as code page 1251 reads it.
        b.root(2051, "Quarvo20-DICREG", 1, lo).coll(1).id(2050).descr9("BODEN").text("\xC1").u32(7).u8(22);
        b.strN(16, ",");
        // Lo 1 adds the external table flag and three names, Lo 2 the norm name. Where they are
        // not stored, the flag must be false and the names empty.
        if (lo != 0) b.u8(1).text("TAB").text("CODE").text("LONG");
        if (lo > 1) b.text("NORM");
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        TQuarvoStream s(b.bytes());
        TSReader r(s);
        const auto reg = GetTyped<TWBO_DicReg>(r, TSNeed::Required);
        ASSERT_EQ(reg->Count(), 1);
        const TWBO_DicType* t = reg->DicType(0);
        EXPECT_EQ(t->DisplayName, AnsiCPToWide("\xC1", 1251));
        EXPECT_EQ(t->Dic_ExtWB, lo != 0);
        EXPECT_EQ(t->Dic_ExtTabLong, lo != 0 ? QStringLiteral("LONG") : QString());
        EXPECT_EQ(t->Dic_ExtTabNorm, lo > 1 ? QStringLiteral("NORM") : QString());
        // Nothing may be left over: a version that read too few fields could still pass the checks
        // above but would leave bytes behind.
        EXPECT_EQ(s.Remaining(), 0) << int(lo);
    }
}

}  // namespace
