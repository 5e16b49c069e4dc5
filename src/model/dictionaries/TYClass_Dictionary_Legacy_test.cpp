/*
 * Builds old dictionary files byte by byte, loads them and checks the converted model. A test
 * describes its content in an OldDictionary, mostly starting from Sample, and OldBytes writes it
 * in the stored layout for version 0, 1 or 2. The fixture registers the legacy stream classes that
 * loading needs and puts the shared stream state back afterwards. The cases cover the three
 * versions, loading from disk, tree repair, a Cyrillic default language and damaged input.
 */
#include "model/dictionaries/TYClass_Dictionary.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/LegacyBytes.h"
#include "model/dictionaries/DictionariesTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

// ---- Old dictionary files, from their stored layout ------------------------------------------

struct OldSign {
    // The language number of this sign definition.
    quint8 Trc;
    // Packed values as ApplySignDefToCode and ApplySignDefToDefinition take them apart; the
    // samples compose them with shifts so that each part can be seen.
    quint32 Opt1 = 0;
    quint32 Opt2 = 0;
    quint32 Opt3 = 0;
    QByteArray DinKurz = {};
    quint16 Sign1 = 0;
};

struct OldCode {
    QByteArray Code;
    qint32 Opt = 0;
    // Position in OldDictionary::Longs, not in the code list. Sample also uses one beyond the end
    // on purpose.
    qint16 LongIdx = 0;
    std::vector<OldSign> Signs;
    std::vector<std::vector<QByteArray>> Lists;  // types, transitions, attributes
    // DamagedOldFilesKeepNothing sets another number here to make the load fail.
    quint16 ListID = 50;
};

struct OldParam {
    QByteArray Name;
    // 0 stands for the dictionary's default language.
    quint8 Trc;
    QByteArray Text;
};

struct OldTree {
    quint32 ID, Parent, Sort;
    quint8 Type;
    // Counts in Classes for Type 1 and in Codes for Type 2.
    qint16 Idx;
};

struct OldDictionary {
    // The file version, which decides what OldBytes writes: type lists from 1 on, bar width and
    // tree only from 2 on.
    quint8 Lo = 2;
    quint16 DefTrc = 1;
    QByteArray Name = "Boden";
    std::vector<OldCode> Codes;
    std::vector<QByteArray> Longs;
    std::vector<std::tuple<int, QByteArray, qint16>> LanguageLongs;  // language, text, code index
    std::vector<OldParam> Params;
    std::vector<OldParam> NormParams;
    std::vector<OldTree> Tree;
    std::vector<std::pair<QByteArray, QByteArray>> Classes;
};

// Writes one parameter list. Version 0 ends each entry after its text; later versions add a
// drawing data object, which is ID 0 when dins is null. Only whether dins is null matters, its
// codes are not read.
QByteArray OldParams(const std::vector<OldParam>& params, quint8 lo,
                     const std::vector<OldCode>* dins = nullptr)
{
    TLegacyBytes b;
    b.coll(qint32(params.size()));
    for (const OldParam& p : params) {
        b.id(2045).text(p.Name).u8(p.Trc).text(p.Text);
        if (lo == 0) continue;
        if (!dins) {
            b.id(0);
            continue;
        }
        // The norm variable's drawing data: the type lists of its type.
        b.id(2047).text(p.Name).coll(0).u16(50).u32(3);
        // Types, transitions and attributes in that order. The "x" checks that a text that is no
        // number is skipped.
        b.usStrColl({"7"}).usStrColl({}).usStrColl({"8", "x"});
    }
    return b.bytes();
}

QByteArray OldBytes(const OldDictionary& d)
{
    // The order of the calls from here on is the file layout itself, so a moved or dropped write
    // shifts everything behind it.
    TLegacyBytes b;
    b.root(2049, "Quarvo20-DICSTM", 1, d.Lo)
        .descr9("BODEN")
        .text(d.Name)
        .u32(0x20)
        .u16(d.DefTrc)
        .strN(16, ",;");
    b.id(2042).i32(qint32(d.Codes.size()));
    // The second text is the lower-case code, which lets the test tell CodeDB ("g") from Code
    // ("G").
    for (const OldCode& c : d.Codes)
        b.id(2040).text(c.Code).text(c.Code.toLower()).i32(c.Opt).i16(c.LongIdx);
    b.u8(0).id(2043).i32(qint32(d.Longs.size()));
    for (size_t i = 0; i < d.Longs.size(); ++i)
        b.id(2041).text(d.Longs[i]).i16(qint16(i));
    b.u8(0);
    // All 32 language tables are written, empty ones included, since the reader expects each in
    // its place.
    for (int lang = 1; lang <= 32; ++lang) {
        int n = 0;
        // The comparison adds 0 or 1; the count is needed first because it stands before the
        // entries.
        for (const auto& l : d.LanguageLongs)
            n += std::get<0>(l) == lang;
        b.id(2044).i32(n);
        for (const auto& [l, text, idx] : d.LanguageLongs)
            if (l == lang) b.id(2041).text(text).i16(idx);
        b.u8(1);
    }
    b.raw(OldParams(d.Params, d.Lo));
    b.id(2048).i32(qint32(d.Codes.size()));
    // One entry per code, even for a code without signs or lists.
    for (const OldCode& c : d.Codes) {
        b.id(2047).text(c.Code).coll(qint32(c.Signs.size()));
        for (const OldSign& s : c.Signs) {
            b.id(2046).u8(s.Trc).u32(s.Opt1).u32(s.Opt2).u32(s.Opt3).text(s.DinKurz).u16(s.Sign1).u16(0);
            b.u32(0x112233).u32(0xFFFFFF);
            // Version 2 adds the percentage bar width, here 80; for older files the test expects
            // 100.
            if (d.Lo > 1) b.u32(0).u8(80).text("p");
        }
        if (d.Lo != 0) {
            b.u16(c.ListID).u32(quint32(c.Lists.size()));
            for (const auto& list : c.Lists) {
                b.id(70).i32(qint32(list.size()));
                for (const QByteArray& t : list)
                    b.text(t);
            }
        }
    }
    b.u8(0).raw(OldParams(d.NormParams, d.Lo, &d.Codes)).strColl({});
    // Files of version 0 and 1 end before the tree.
    if (d.Lo > 1) {
        b.id(2057).id(2056).i32(qint32(d.Tree.size()));
        for (const OldTree& e : d.Tree)
            b.id(2055).u32(e.ID).u32(e.Parent).u32(e.Sort).u8(e.Type).i16(e.Idx).i32(0);
        b.u8(1).id(2054).coll(qint32(d.Classes.size()));
        for (const auto& [name, data] : d.Classes)
            b.id(2053).text(name).u16(0).text(data);
    }
    return b.bytes();
}

// The common content of most tests, with a faulty entry beside the good ones for each rule of the
// conversion.
OldDictionary Sample(quint8 Lo)
{
    OldDictionary d;
    d.Lo = Lo;
    // In G's first sign, 20 is symbol log group 5, bit 8 the measurement point, 2 in bits 16-19
    // the grammar type and bit 20 its use. Long index 1 selects "Kies".
    d.Codes = {{"G",
                1 << 4,
                1,
                {{1, 20 | (1u << 8) | (2u << 16) | (1u << 20), 0x05030201u | (3u << 16), 0x4, "gr", 12},
                 {5, 7, 0, 0, "gv", 13}},
                {{"3"}, {"4"}, {"5", "x"}}},
               {"S", 0, 0, {{1, 7}}, {}},
               {"T", 0, 7, {}, {}}};  // long index outside the table
    d.Longs = {"Sand", "Kies"};
    // The entry for language 1 must be ignored, as that is the default language, and the empty
    // text for 22 must create no definition.
    d.LanguageLongs = {{5, "gravel", 0}, {1, "ignored: default language", 0}, {22, "", 1}};
    // "$typ12" and "$TYP12" differ only in case and must give one type with the first text;
    // "$TYPX" has no number and gives none.
    d.Params = {
        {"$TRNUMB2", 0, "20"}, {"$typ12", 1, "Typ zwoelf"}, {"$TYP12", 1, "again"}, {"$TYPX", 0, "x"}};
    d.NormParams = {{"$TRNUMB2", 5, "few"}, {"$TYP12", 1, "4"}};
    // 1 root; 2 class "Sand" with G and S; 3 orphan below 9; 4 and 5 a loop;
    // 6 a class index outside the table.
    d.Tree = {{1, 0, 1, 1, 0}, {2, 1, 1, 1, 1}, {7, 2, 2, 2, 1}, {8, 2, 1, 2, 0},  {3, 9, 1, 2, 0},
              {4, 5, 1, 1, 1}, {5, 4, 1, 1, 1}, {6, 1, 2, 1, 9}, {10, 2, 3, 2, 99}};
    // Position 0 names the root and position 1 the class with the codes. Tree entry 6 asks for
    // position 9, which does not exist.
    d.Classes = {{"Wurzel", "R"}, {"Sande", "SA"}};
    return d;
}

// The class registry and the stream identifier are shared by the whole process, so what the
// constructor changes has to be undone for the tests that follow.
class DictionaryLegacyTest : public DictionariesTest::TDictionaryFixture {
protected:
    DictionaryLegacyTest() { RegisterLegacyStreamClasses(); }
    ~DictionaryLegacyTest() override
    {
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo20-DICSTM") = FSaved;
    }
    QuarvoPtr<TYClass_Dictionary> Load(const QByteArray& Bytes)
    {
        auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        TQuarvoStream s(Bytes);
        dic->LoadQuarvoClassFromStream(s);
        return dic;
    }
    // Initialized before the constructor body runs, so it holds the identifier from before the
    // registration.
    const TSTMIdf FSaved = QuarvoStmIdf(u"Quarvo20-DICSTM");
};

TEST_F(DictionaryLegacyTest, OldFilesOfEveryVersionAreConverted)
{
    // The same content goes through all versions; where the expected value depends on lo, that
    // version does not store the field.
    for (quint8 lo : {quint8(0), quint8(1), quint8(2)}) {
        auto dic = Load(OldBytes(Sample(lo)));
        // Reading an old file must leave the global string encoding at UTF-16, or later streams
        // would be read wrongly.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
        EXPECT_EQ(dic->Description()->Descriptor(), QStringLiteral("BODEN")) << int(lo);
        EXPECT_EQ(dic->Description()->ClassLanguage(), 1);
        EXPECT_EQ(dic->Description()->Dic_CutDef, QLatin1Char(','));
        EXPECT_TRUE(dic->Description()->UseExtIntCodes());
        EXPECT_EQ(CodeTexts(*dic->Codes()), (QStringList{"G", "S", "T"}));
        const TYClass_DictionaryCode* g = dic->Codes()->CodeAt(0);
        EXPECT_EQ(g->CodeDB(), QStringLiteral("g"));
        EXPECT_EQ(g->TranslateNumberType(), dctnu_Anteil2);
        EXPECT_EQ(g->DefaultLong(), QStringLiteral("Kies"));
        EXPECT_EQ(g->TranslationLong(5, false), QStringLiteral("gravel"));
        EXPECT_EQ(dic->Codes()->CodeAt(2)->DefaultLong(), QString()) << "long index outside the table";
        // Opt1 20: symbol-log group 5 and intensity 0; 7: intensity 7.
        EXPECT_EQ(g->SymbolLogGroup(), 5);
        const TYClass_DictionaryCodeDef* gd = g->DefaultCodeDef();
        // The low byte 20 is a group and so no intensity, while S has 7 and therefore an intensity
        // but no group.
        EXPECT_EQ(gd->Sign()->Intensity(), 0);
        EXPECT_EQ(dic->Codes()->CodeAt(1)->DefaultCodeDef()->Sign()->Intensity(), 7);
        EXPECT_EQ(dic->Codes()->CodeAt(1)->SymbolLogGroup(), 0);
        EXPECT_EQ(g->CodeDefs()->FindCodeDef(5)->Sign()->Intensity(), 7);
        EXPECT_TRUE(g->SyntaxOptionMeasurementPoint());
        EXPECT_EQ(g->CodeGroupOptions(), 4u);
        EXPECT_EQ(gd->Grammar()->GrammarType(), gcgrat_frau);
        EXPECT_TRUE(gd->Grammar()->UseGrammar());
        // Opt2 is 0x05030201, read from the lowest byte upwards; the extra 3 << 16 sets bits that
        // are already set.
        EXPECT_EQ(gd->Graphic()->GraphicType(), 1);
        EXPECT_EQ(gd->Graphic()->LineStyle(), 2);
        EXPECT_EQ(gd->Graphic()->DrawOrder(), 3);
        EXPECT_EQ(gd->Graphic()->SymbolNumber(), 5);
        EXPECT_EQ(gd->Norm(), QStringLiteral("gr"));
        EXPECT_EQ(gd->Sign()->Sign1(), 12);
        EXPECT_EQ(gd->Sign()->SignColor(), 0x112233u);
        EXPECT_EQ(gd->Sign()->BarWide(), lo > 1 ? 80 : 100);
        EXPECT_EQ(g->CodeDefs()->FindCodeDef(5)->Norm(), QStringLiteral("gv"));
        EXPECT_EQ(g->CodeDefs()->FindCodeDef(5)->Sign()->Sign1(), 13);
        // The type lists only from Lo 1 on; a text that is no number is skipped.
        EXPECT_EQ(g->HasTypeID(3), lo != 0) << int(lo);
        // The list is {"5", "x"}, of which only 5 is a number.
        EXPECT_EQ(g->CodeTypes()->Attributes()->Count(), lo != 0 ? 1 : 0);

        // Parameters: language 0 is the default language.
        EXPECT_EQ(dic->Params()->GetParamContent(QStringLiteral("$trnumb2"), 1), QStringLiteral("20"));
        // The norm has language 5 and the content the default language, yet both belong to the one
        // parameter.
        EXPECT_EQ(dic->Params()->GetParamNorm(QStringLiteral("$TRNUMB2"), 5), QStringLiteral("few"));
        EXPECT_EQ(dic->Dic_MinZahl(), 2);
        // Two "$TYP" of one number give one type; "$TYP" without a number none.
        ASSERT_EQ(dic->TypeParams()->Count(), 1) << int(lo);
        const TYClass_DictionaryTypeParam* t = dic->TypeParams()->TypeParam(0);
        EXPECT_EQ(t->TypeID(), 12u);
        EXPECT_EQ(t->TypeName(), QStringLiteral("Typ zwoelf"));
        // The 4 comes from the text of the norm parameter "$TYP12".
        EXPECT_EQ(t->TypeOption(), 4u);
        EXPECT_EQ(t->TypeTypes()->Types()->Count(), lo != 0 ? 1 : 0);
        EXPECT_EQ(dic->Codes()->ExtIntCodes(), QStringList());
    }
}

TEST_F(DictionaryLegacyTest, OldFileOnDiskLoadsThroughTheFileLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BODEN.YSD"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(OldBytes(Sample(1)));
    // Closed before loading, so that buffered bytes are on disk.
    f.close();
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->LoadQuarvoClassFromFile(path, true);
    EXPECT_EQ(CodeTexts(*dic->Codes()), (QStringList{"G", "S", "T"}));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

// Uses version 2, the only one for which OldBytes writes a tree.
TEST_F(DictionaryLegacyTest, TreeDropsOrphansLoopsAndBadIndexes)
{
    auto dic = Load(OldBytes(Sample(2)));
    const TYClass_DictionaryTreeNode* root = dic->RootNode();
    EXPECT_EQ(root->NodeType(), dicttn_class);
    EXPECT_EQ(root->NodeName(), QStringLiteral("Wurzel"));
    EXPECT_EQ(root->NodeData(), QStringLiteral("R"));
    // Entry 2 remains; 6 has a bad class index, and 3, 4 and 5 cannot be reached from the root.
    ASSERT_EQ(root->ChildCount(), 1);
    const TYClass_DictionaryTreeNode* sand = root->Child(0);
    EXPECT_EQ(sand->NodeName(), QStringLiteral("Sande"));
    EXPECT_EQ(sand->NodeData(), QStringLiteral("SA"));
    // Entry 10 is a third child, but its code index 99 lies outside the table.
    ASSERT_EQ(sand->ChildCount(), 2);
    // In the old sort order: G (SortID 1), then S (2).
    EXPECT_EQ(sand->Child(0)->NodeName(), QStringLiteral("G"));
    EXPECT_EQ(sand->Child(0)->NodeType(), dicttn_code);
    EXPECT_EQ(sand->Child(1)->NodeName(), QStringLiteral("S"));
    QList<TYClass_DictionaryCode*> codes;
    dic->TREE_GetCodesForClassData(QStringLiteral("U\tSA"), codes);
    EXPECT_EQ(codes.size(), 2);
}

// The file has single-byte texts, and with default language 22 they must be decoded with code page
// 1251.
TEST_F(DictionaryLegacyTest, CyrillicDefaultLanguage)
{
    OldDictionary d = Sample(2);
    d.DefTrc = 22;
    d.Name = "\xC1\xF3\xF0";
    d.Codes = {{"\xC1", 0, 0, {}, {}}};
    d.Longs = {"\xF1\xF3"};
    d.Params = {{"P", 0, "\xC1"}};
    // Norms, tree and language texts of Sample are cleared, as they refer to codes and texts
    // replaced here.
    d.NormParams = {};
    d.Tree = {};
    d.LanguageLongs = {};
    auto dic = Load(OldBytes(d));
    EXPECT_EQ(dic->DisplayNameText(), AnsiCPToWide("\xC1\xF3\xF0", 1251));
    EXPECT_EQ(dic->Codes()->CodeAt(0)->Code(), AnsiCPToWide("\xC1", 1251));
    EXPECT_EQ(dic->Codes()->CodeAt(0)->TranslationLong(22, false), AnsiCPToWide("\xF1\xF3", 1251));
    EXPECT_EQ(dic->Params()->GetParamContent(QStringLiteral("P"), 22), AnsiCPToWide("\xC1", 1251));
}

// A load that fails must leave the dictionary as it was before, not empty or half filled.
TEST_F(DictionaryLegacyTest, DamagedOldFilesKeepNothing)
{
    const QByteArray good = OldBytes(Sample(2));
    OldDictionary bad = Sample(2);
    // Only the list number of one code is wrong; the rest of the file is intact.
    bad.Codes[1].ListID = 51;
    const QByteArray list51 = OldBytes(bad);
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QString Line;
    };
    const Case cases[] = {
        {"cut", good.left(good.size() / 2), GetResString(1631)},
        {"list 51", list51, GetResStringFmt(3208, {QStringLiteral("51")})},
    };
    for (const Case& c : cases) {
        auto dic = Make({{"KEEP", "bleibt"}});
        // The XML text serves as a snapshot of the content, compared again after the failed load.
        const QString before = dic->SaveToClassXMLString();
        TQuarvoStream s(c.Bytes);
        try {
            dic->LoadQuarvoClassFromStream(s);
            // Reached only when the load did not throw.
            ADD_FAILURE() << c.Name;
        } catch (const EQuarvoError& e) {
            // The expected line has to be among the errors; others may stand beside it.
            EXPECT_TRUE(e.Errors().contains(c.Line)) << c.Name << ": " << e.Errors().join('|').toStdString();
        }
        EXPECT_EQ(dic->SaveToClassXMLString(), before) << c.Name;
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << c.Name;
    }
}

}  // namespace
