/*
 * Checks a dictionary in memory and in its stored forms. The first group builds small dictionaries
 * with Make and checks what the run-time preparation derives from the codes, then how options,
 * delimiters, texts and signs are packed and read back. The second group writes one Sample
 * dictionary as a binary stream, class XML and JSON, and loads it back or loads altered copies of
 * its bytes. A load that fails has to leave the target dictionary with its earlier codes and
 * look-ups.
 */
#include "model/dictionaries/TYClass_Dictionary.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/SignRecords.h"
#include "core/testsupport/LegacyBytes.h"
#include "model/dictionaries/DictionariesTestSupport.h"

#include <QTemporaryDir>

namespace {

using DictionariesTest::TDictionaryFixture;

class DictionaryModelTest : public TDictionaryFixture {};

// ---- Runtime preparation ------------------------------------------------------------------

TEST_F(DictionaryModelTest, PreparationSortsIndexesAndListsLanguages)
{
    // Ordinal by UTF-16 unit: capitals before small letters.
    auto dic = Make({{"b", "zweite"}, {"B", "erste"}, {"A", "erste"}});
    const TYClass_DictionaryCodes& codes = *dic->Codes();
    // The codes went in as b, B, A. Their units are 0x62, 0x42 and 0x41, so the sorted order is A,
    // B, b.
    EXPECT_EQ(CodeTexts(codes), (QStringList{"A", "B", "b"}));
    // SortID is the position after sorting, counted from 1, while CodeAt counts from 0.
    EXPECT_EQ((QList<qint32>{codes.CodeAt(0)->SortID, codes.CodeAt(1)->SortID, codes.CodeAt(2)->SortID}),
              (QList<qint32>{1, 2, 3}));
    // Equal default long texts stand in code order.
    ASSERT_EQ(codes.LongReferences().size(), 3u);
    // The index is ordered by text first, so both "erste" items come before "zweite".
    // CodeItemIndex is a position in the sorted code list, which ties the index to the order it
    // was built for.
    EXPECT_EQ(codes.LongReferences()[0].DefaultLong, QStringLiteral("erste"));
    EXPECT_EQ(codes.LongReferences()[0].CodeItemIndex, 0);
    EXPECT_EQ(codes.LongReferences()[1].CodeItemIndex, 1);
    EXPECT_EQ(codes.LongReferences()[2].CodeItemIndex, 2);
    // A and B share this text; the look-up returns the first of them in code order.
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("erste"))->Code(), QStringLiteral("A"));
    EXPECT_EQ(codes.Languages(), QList<qint32>{1});

    // Languages in order of first appearance; a code without a default
    // definition still has an index item, with an empty text.
    auto mixed = Make({{"X", "x"}});
    auto* y = AddCode(*mixed, {"Y"});
    y->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(QStringLiteral("why"));
    // Removes the definition at position 0 and leaves Y with the one for language 5, so Y has no
    // default text. The refresh follows the edits because the languages and the index are derived
    // from the finished codes.
    y->CodeDefs()->RemoveCodeDef(0);
    mixed->REFRESH_CodesRuntimes();
    EXPECT_EQ(mixed->Codes()->Languages(), (QList<qint32>{1, 5}));
    // The empty text sorts before "x", so Y leads the index although it is second in the code
    // list.
    EXPECT_EQ(mixed->Codes()->LongReferences()[0].DefaultLong, QString());
    EXPECT_EQ(mixed->Codes()->LongReferences()[0].CodeItemIndex, 1);

    auto empty = Make({});
    EXPECT_TRUE(empty->Codes()->Languages().isEmpty());
    EXPECT_TRUE(empty->Codes()->LongReferences().empty());
}

TEST_F(DictionaryModelTest, ExtIntCodesAreTheCodesEndingInADigit)
{
    // Options are a bit mask in which the enum value is the bit number. "K2a" has a digit but does
    // not end in one, so it stays out of the list, which comes back sorted.
    auto dic = Make({{"K1"}, {"K2a"}, {"A10"}}, 1, 1u << dico_UseExtIntCodes);
    EXPECT_EQ(dic->Codes()->ExtIntCodes(), (QStringList{"A10", "K1"}));
    EXPECT_TRUE(dic->SEARCH_CodeInExtIntCodes(QStringLiteral("K1")));
    EXPECT_FALSE(dic->SEARCH_CodeInExtIntCodes(QStringLiteral("K2a")));
    // Without the option every code counts as one.
    auto plain = Make({{"K1"}, {"K2a"}});
    // The list stays empty without the option, so an empty list alone does not mean that no code
    // qualifies.
    EXPECT_TRUE(plain->Codes()->ExtIntCodes().isEmpty());
    EXPECT_TRUE(plain->SEARCH_CodeInExtIntCodes(QStringLiteral("K2a")));
}

// ---- Packed options and texts, one table -------------------------------------------------------

TEST_F(DictionaryModelTest, PackedOptionsAndStoredTextForms)
{
    auto dic = Make({{"G"}});
    TYClass_DictionaryCode* code = dic->Codes()->CodeAt(0);
    // Written goes into the packed setter, and ReadBack is what the getter rebuilds: at most one
    // number type bit, plus the independent bits 1, 5, 6 and 7.
    struct ObjectOpt {
        quint32 Written;
        TDictCodeTranslateNumberType Type;
        quint32 ReadBack;
    };
    // When several type bits are set, the first in the order wins and the others are lost. Bits 4
    // and 8 (0x110) give dctnu_Anteil2 and read back as 0x10 alone.
    const ObjectOpt objectOpts[] = {
        {(1u << 4) | (1u << 8), dctnu_Anteil2, 1u << 4},  // the order 3, 4, 2, 8, 9, 10
        {(1u << 3) | (1u << 4), dctnu_Anteil1, 1u << 3},
        {(1u << 2) | (1u << 10), dctnu_Menge1, 1u << 2},
        {1u << 9, dctnu_Qualitaet, 1u << 9},
        {(1u << 0) | (1u << 1) | (1u << 5) | (1u << 6) | (1u << 7), dctnu_Empty,
         (1u << 1) | (1u << 5) | (1u << 6) | (1u << 7)},  // bit 0 is no option
    };
    // The same code object takes row after row, so each write must replace the type left by the
    // row before. The last row has no type bit and must clear dctnu_Qualitaet.
    for (const ObjectOpt& c : objectOpts) {
        code->SetObjectCodeOpt(c.Written);
        EXPECT_EQ(code->TranslateNumberType(), c.Type) << c.Written;
        EXPECT_EQ(code->ObjectCodeOpt(), c.ReadBack) << c.Written;
    }
    code->SetObjectCodeOpt(1u << 1);
    EXPECT_TRUE(code->TranslateOptionRemoveSeparator());
    // The exact comparison also demands that no other base option is left over from the rows
    // above.
    EXPECT_EQ(code->CodeBaseOptions(), 1u << dcbo_TranslateOptionRemoveSeparator);

    // Type n stands for bit n - 1, and the lowest set bit decides: bits 2 and 4 give type 3. Type
    // 6 writes bit 5, while 7 is out of range and stores no option, which reads back as type 0.
    code->SetCodeGroupOptions((1u << 2) | (1u << 4));
    EXPECT_EQ(code->CodeGroupOptionType(), 3);
    code->SetCodeGroupOptionType(6);
    EXPECT_EQ(code->CodeGroupOptions(), 1u << 5);
    code->SetCodeGroupOptionType(7);
    EXPECT_EQ(code->CodeGroupOptions(), 0u);
    EXPECT_EQ(code->CodeGroupOptionType(), 0);

    struct Delims {
        bool TwoDelimiters;
        const char* Text;
        QChar Main;
        QChar Def;
    };
    // With one delimiter the first character becomes Dic_CutDef and Dic_CutMain stays null. With
    // two, the first goes to Dic_CutMain and the second to Dic_CutDef, which is null when the text
    // has one character. Dic_CutChar keeps the whole text either way.
    const Delims delims[] = {
        {false, ", ", QChar(), QLatin1Char(',')},
        {true, ", ", QLatin1Char(','), QLatin1Char(' ')},
        {true, ";", QLatin1Char(';'), QChar()},
        {false, "", QChar(), QChar()},
    };
    TYClass_DictionaryDescription* d = dic->Description();
    for (const Delims& c : delims) {
        // The option is set before the text, so that SetDelimiters splits by the rule of this row.
        d->SetOption(dico_TwoDelimiters, c.TwoDelimiters);
        d->SetDelimiters(QString::fromLatin1(c.Text));
        EXPECT_EQ(d->Dic_CutMain, c.Main) << c.Text << c.TwoDelimiters;
        EXPECT_EQ(d->Dic_CutDef, c.Def) << c.Text << c.TwoDelimiters;
        EXPECT_EQ(d->Dic_CutChar, QString::fromLatin1(c.Text));
    }

    // The quotes let a single blank be stored as a norm text: the translation returns the bare
    // blank, the stored form keeps its quotes.
    code->SetDefaultNormText(QStringLiteral("' '"));
    code->SetDefaultLong(QStringLiteral("Sand  [fein]"));
    EXPECT_EQ(code->TranslationNorm(0), QStringLiteral(" "));
    EXPECT_EQ(code->DefaultNormText(), QStringLiteral("' '"));
    // With true, the bracketed comment and the blanks before it are cut off. Language 0 returns
    // the default text.
    EXPECT_EQ(code->TranslationLong(0, true), QStringLiteral("Sand"));
    EXPECT_EQ(code->TranslationLong(0, false), QStringLiteral("Sand  [fein]"));
    code->SetDefaultLong(QStringLiteral("[nur Kommentar]"));
    // A text that is nothing but a comment comes back whole, as cutting it would leave nothing to
    // show.
    EXPECT_EQ(code->TranslationLong(1, true), QStringLiteral("[nur Kommentar]"));
    EXPECT_EQ(code->TranslationLong(5, true), QString()) << "no definition of that language";

    TDrawSign sign;
    TYClass_DictionaryCodeSign* s = code->DefaultCodeDef()->Sign();
    EXPECT_EQ(s->BackColor(), SignWhite);
    EXPECT_EQ(s->BarWide(), 100);
    s->SetSign1(12);
    s->DrawSign(sign);
    EXPECT_EQ(sign.MainSignC, 1);
    EXPECT_EQ(sign.MainSign[0].Index, 12);
    EXPECT_EQ(sign.MainSign[0].Quantity, 1);
    s->SetSign2(3);
    s->SetTransparent(true);
    // The same TDrawSign is filled a second time, so the count must be set anew: 2, not 3. With a
    // second sign present, the quantity of the first rises from 1 to 3.
    s->DrawSign(sign);
    EXPECT_EQ(sign.MainSignC, 2);
    EXPECT_EQ(sign.MainSign[1].Index, 3);
    EXPECT_EQ(sign.MainSign[0].Quantity, 3);
    EXPECT_TRUE(sign.Transparent);
}

TEST_F(DictionaryModelTest, DescriptionRules)
{
    auto dic = Make({});
    TYClass_DictionaryDescription* d = dic->Description();
    struct Case {
        const char* Descriptor;
        bool InMem;
        bool DGK5;
    };
    // The rows mix upper and lower case, so the comparison must ignore case. "%imdABC" counts by
    // its beginning alone, whereas "IMD" without the percent sign does not count.
    for (const Case& c :
         {Case{"%imdABC", true, false}, Case{"$gegtype", true, false}, Case{"$GEGBEHA", true, false},
          Case{"IMD", false, false}, Case{"wodgk5", false, true}}) {
        d->SetDescriptor(QString::fromLatin1(c.Descriptor));
        EXPECT_EQ(d->IsInMem(), c.InMem) << c.Descriptor;
        EXPECT_EQ(d->WOLT_IsDGK5(), c.DGK5) << c.Descriptor;
    }
    // These two checks run with "wodgk5", the descriptor left by the last row above, so that row
    // has to stay last. A blank inside is accepted for it but a leading one is not; "BODEN"
    // refuses the inner blank as well.
    EXPECT_TRUE(d->CheckSpaces(QStringLiteral("12 34")));
    EXPECT_FALSE(d->CheckSpaces(QStringLiteral(" 1234")));
    d->SetDescriptor(QStringLiteral("BODEN"));
    EXPECT_FALSE(d->CheckSpaces(QStringLiteral("12 34")));
    d->SetOptions(0x7);
    // Of the 32 bits passed, only 3, 4, 10, 11 and 12 are taken over. Bits 0 to 2 come from
    // SetOptions and stay, which makes 0x1C1F.
    d->SetSystemOptions(0xFFFFFFFFu);
    EXPECT_EQ(d->Options(), 0x7u | (1u << 3) | (1u << 4) | (1u << 10) | (1u << 11) | (1u << 12));
    EXPECT_FALSE(d->AllowCodeChange());
    EXPECT_TRUE(d->AllowKlartext());
}

// ---- Files ----------------------------------------------------------------------------------

class DictionaryFileTest : public TDictionaryFixture {
protected:
    static QuarvoPtr<TYClass_Dictionary> Sample()
    {
        auto dic = Make({{"mS", "Mittelsand", "mS"}, {"G", "Kies [grob]", "' '"}});
        auto* code = dic->Codes()->CodeAt(0);
        code->SetCodeDB(QStringLiteral("MS"));
        code->CodeTypes()->Types()->AddID(3);
        code->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(QStringLiteral("medium sand"));
        auto* p = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        p->SetParamName(QStringLiteral("$TRNUMB2"));
        p->SetDefaultContent(QStringLiteral("20"));
        auto* t = dic->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(3);
        t->SetTypeName(QStringLiteral("Sand"));
        dic->RootNode()
            ->AddChildNode(dicttn_class, QStringLiteral("Sande"), QStringLiteral("S"))
            ->AddChildNode(dicttn_code, QStringLiteral("mS"));
        dic->PARAMS_PrepareAllowedNumbers();
        return dic;
    }
    QTemporaryDir Dir;
};

TEST_F(DictionaryFileTest, BinaryAndClassXMLFormsReloadEqual)
{
    auto dic = Sample();
    TQuarvoStream s;
    dic->SaveQuarvoClassToStream(s);
    const QByteArray bytes = s.Bytes();
    // The header takes 21 bytes: two for the number 2049, low byte first, two for the length 15,
    // the 15 characters of the identifier, and two for the version 2.2. The size is asserted
    // first, since the single bytes are read by index.
    ASSERT_GT(bytes.size(), 21);
    EXPECT_EQ(quint8(bytes[0]) | (quint8(bytes[1]) << 8), 2049);
    EXPECT_EQ(bytes.mid(2, 2), QByteArray("\x0F\x00", 2));
    EXPECT_EQ(bytes.mid(4, 15), QByteArray("Quarvo20-DICSTM"));
    EXPECT_EQ(bytes.mid(19, 2), QByteArray("\x02\x02", 2));

    auto back = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    TQuarvoStream in(bytes);
    back->LoadQuarvoClassFromStream(in);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(dic.get()));
    // Nothing is prepared by hand on the loaded dictionary. The number limit, the look-ups and the
    // languages below must therefore come from the load itself.
    EXPECT_EQ(back->Dic_MaxZahl(), 2);
    EXPECT_EQ(back->SEARCH_DefaultLong(QStringLiteral("mS"), false), QStringLiteral("Mittelsand"));
    EXPECT_EQ(back->Codes()->SEARCH_CodeByDefaultLong(QStringLiteral("Mittelsand"))->Code(),
              QStringLiteral("mS"));
    EXPECT_EQ(back->Codes()->Languages(), (QList<qint32>{1, 5}));

    // The stored layout, pinned: the file beside the test holds these bytes.
    EXPECT_EQ(ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/dictionary_sample.hex")).toHex(),
              bytes.toHex())
        << "dictionary_sample.hex should hold " << bytes.toHex().constData();

    auto fromXML = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    fromXML->LoadFromClassXMLString(dic->SaveToClassXMLString());
    EXPECT_TRUE(fromXML->Compare_ClassIdenticalWith(dic.get()));
    // One index item for each of the two codes shows that the XML load prepares the run-time data
    // too.
    EXPECT_EQ(fromXML->Codes()->LongReferences().size(), 2u);
}

TEST_F(DictionaryFileTest, JSONExportHasTheExportNamesInOrder)
{
    auto dic = Sample();
    const QString json = dic->SaveToJSONExportString();
    qsizetype at = 0;
    for (const char* name : {"\"Description\"",
                             "\"Descriptor\"",
                             "\"Delimiters\"",
                             "\"DisplayName\": \"Test\"",
                             "\"Codes\"",
                             "\"Code\": \"G\"",
                             "\"CodeBaseOptions\"",
                             "\"CodeDefs\"",
                             "\"Long\"",
                             "\"CodeTypes\"",
                             "\"Types\"",
                             "\"Params\"",
                             "\"ParamName\"",
                             "\"Content\": \"20\"",
                             "\"TypeParams\"",
                             "\"TypeName\": \"Sand\"",
                             "\"DictionaryTree\"",
                             "\"RootNode\"",
                             "\"NodeName\": \"Sande\"",
                             "\"NodeName\": \"mS\""}) {
        // Each search starts at the previous hit, so a name that comes too early in the text is
        // not found. After a miss the position stays where it was, and the remaining names are
        // still checked.
        const qsizetype next = json.indexOf(QLatin1StringView(name), at);
        EXPECT_GE(next, at) << name << "\n" << json.toStdString();
        if (next >= 0) at = next;
    }
    // Sample sets a CodeDB value, so its absence comes from the export's choice of properties and
    // not from an empty field.
    EXPECT_FALSE(json.contains(QLatin1StringView("CodeDB"))) << "not an export property";
    EXPECT_FALSE(json.contains(QLatin1StringView("Long_LocalizeStrings"))) << "none was stored";
}

TEST_F(DictionaryFileTest, NewerOrForeignFilesAreRefusedAndChangeNothing)
{
    auto source = Sample();
    TQuarvoStream s;
    source->SaveQuarvoClassToStream(s);
    QByteArray newer = s.Bytes();
    newer[20] = 3;  // 2.3
    QByteArray foreign = s.Bytes();
    // The identifier begins after four bytes, so 4 + 14 is its last character.
    foreign[4 + 14] = 'X';  // "Quarvo20-DICSTX"
    struct Case {
        const char* Name;
        QByteArray Bytes;
        quint16 Message;
    };
    for (const Case& c : {Case{"2.3", newer, 1627}, Case{"identifier", foreign, 1633}}) {
        auto dic = Make({{"KEEP", "bleibt"}});
        const QString before = dic->SaveToClassXMLString();
        TQuarvoStream in(c.Bytes);
        try {
            dic->LoadQuarvoClassFromStream(in);
            // Reached only if the load did not throw. An exception of another type leaves the try
            // block and fails the test too.
            ADD_FAILURE() << c.Name;
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.Message) << c.Name;
        }
        EXPECT_EQ(dic->SaveToClassXMLString(), before) << c.Name;
        EXPECT_EQ(dic->SEARCH_DefaultLong(QStringLiteral("KEEP"), false), QStringLiteral("bleibt"));
        // The string encoding is state outside the dictionary. A failed load that left it changed
        // would affect how later streams read their strings.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

TEST_F(DictionaryFileTest, DamagedCurrentStreamLeavesTheDictionaryAsItWas)
{
    auto source = Sample();
    TQuarvoStream s;
    source->SaveQuarvoClassToStream(s);
    const QByteArray bytes = s.Bytes();
    // A cut at 30 lies behind the 21 header bytes, so the header is complete and the failure comes
    // from the content. The cut 3 bytes before the end tests a load that has read nearly
    // everything before it fails.
    for (qsizetype cut : {qsizetype(30), bytes.size() / 2, bytes.size() - 3}) {
        auto dic = Make({{"KEEP", "bleibt"}});
        TQuarvoStream in(bytes.left(cut));
        EXPECT_ANY_THROW(dic->LoadQuarvoClassFromStream(in)) << cut;
        EXPECT_EQ(CodeTexts(*dic->Codes()), QStringList{"KEEP"}) << cut;
        EXPECT_EQ(dic->SEARCH_DefaultLong(QStringLiteral("KEEP"), false), QStringLiteral("bleibt")) << cut;
    }
}

}  // namespace
