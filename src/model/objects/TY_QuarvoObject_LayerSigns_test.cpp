/*
 * Tests how coded layer texts become sign parts, norm texts, special texts and default macros. The
 * fixture builds an object type with a location table and a layer table; the tests attach small
 * dictionaries to the layer fields, write a row and compare what the object returns. Parts come
 * back in a TWBO_GAnteile list, whose merging and ordering rules have a test of their own, while
 * consistency codes arrive in a separate reference list that is cleared before use. Field
 * positions in the structure matter, because the fixture passes a field index where a name might
 * be expected.
 */
#include "model/objects/LayersTestSupport.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

// Shared ground for the sign part tests: Parts() runs one PETRO text through a named dictionary
// and Codes() turns the result into strings that are easy to compare. Tests that need the level
// logic or the whole record call the object directly with Structure and Table.
class LayerSignParts : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        // The order of these fields is part of the tests: PETRO has to stay at index 3, which
        // Parts() passes as a number, and the fields behind the two keys appear in the generated
        // macros in this order.
        Structure = LayerStructure("LAYS", 2, false,
                                   {{"PRJ_ID", "C", 6},
                                    {"LOCID", "N", 10},
                                    {"DEPTH", "N", 10},
                                    {"PETRO"},
                                    {"ADD"},
                                    {"GRBMIN", "N", 10},
                                    {"GRBMAX", "N", 10},
                                    {"FARBE"}});
        Type("BOR", {"LOC", "LAYS"});
        Object = NewObject("BOR");
        // The object works on its own copy of the definitions.
        Structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYS"));
        // Fetched after the object exists, since the rows have to belong to the object's table and
        // not to the definitions that were set up before it.
        Table = Object->TABLES_TableNeeded(QStringLiteral("LAYS"));
    }
    // The parts of one row's PETRO text through the dictionary.
    TWBO_GAnteile Parts(const char* Text, const char* Dictionary, TConsistencyRefs* Konsistenz = nullptr,
                        std::initializer_list<std::pair<const char*, const char*>> More = {})
    {
        // More can fill further fields of the same row, such as GRBMIN and GRBMAX, which a formula
        // reads beside the PETRO text.
        TYClass_Record* row = Row(*Table, {{"PETRO", Text}});
        for (const auto& [f, v] : More)
            row->SetValue(Table->FindFieldIndex(QString::fromLatin1(f)), QString::fromLatin1(v));
        TWBO_GAnteile parts;
        TConsistencyRefs own;
        ClearConsistencyRefs(own);
        // The 3 is the index of PETRO. A caller that does not look at consistency codes gets the
        // local list, cleared like a caller's own, because entries that are already taken are
        // passed over when the codes are filled in.
        Object->LAYERS_CalulateFieldSignParts(*row, *Structure, 3, parts, Konsistenz ? *Konsistenz : own,
                                              QString::fromLatin1(Dictionary), 0, 0);
        return parts;
    }
    // One string per part in list order, as code, number, slash and percentage: a part G with
    // number 2 and 20 per cent reads "G2/20". Comparing the whole list therefore checks the order
    // and the count as well.
    static QStringList Codes(const TWBO_GAnteile& P)
    {
        QStringList out;
        for (const TWBO_GA& a : P.Anteile())
            out << a.SignCode + QString::number(a.OriZahl) + QLatin1Char('/') + QString::number(a.SignProz);
        return out;
    }

    TYClass_TableStructure* Structure = nullptr;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    TYClass_Table* Table = nullptr;
};

// The value in front of the flag is the intensity, the two behind it are number and percentage.
// Parts are the same when code and sign numbers agree; then the larger number wins, otherwise a
// new part is placed by its number, largest first.
TEST(SignPartList, AddAnteilMergesByCodeAndSignsAndOrdersByNumber)
{
    TWBO_GAnteile list;
    list.AddAnteil("A", "", "", "", 10, false, 2, 20, 100, 0, 1, 0, 0, 0);
    list.AddAnteil("B", "", "", "", 5, false, 3, 30, 100, 0, 2, 0, 0, 0);
    list.AddAnteil("C", "", "", "", 5, false, 2, 20, 100, 0, 3, 0, 0,
                   0);  // behind A: equal numbers keep arrival
    list.AddAnteil("A", "", "", "", 10, false, 1, 10, 100, 0, 1, 0, 0, 0);  // smaller: A stays as it was
    list.AddAnteil("C", "", "", "", 5, false, 4, 40, 100, 0, 3, 0, 0,
                   0);  // larger: C takes 4 and 40, keeps place
    list.AddAnteil("A", "", "", "", 10, false, 9, 90, 100, 0, 7, 0, 0, 0);  // other sign numbers: a new part
    list.AddAnteil("Z", "", "", "", 0, false, 9, 90, 100, 0, 1, 0, 0, 0);   // intensity 0
    list.AddAnteil("E", "", "", "", 10, false, 9, 90, 100, 0, 0, 0, 0, SignWhite);  // an empty main component
    QStringList order;
    for (const TWBO_GA& a : list.Anteile())
        order << a.SignCode + QString::number(a.OriZahl) + QLatin1Char('/') + QString::number(a.SignProz);
    // C4 stands behind A2 although its number is larger, because a merge changes the values in
    // place and does not sort again. A appears twice since its sign numbers differ, and Z and E
    // were refused.
    EXPECT_EQ(order, QStringList({"A9/90", "B3/30", "A2/20", "C4/40"}));
}

// The comma separates main from secondary parts here. A secondary part without a number of its own
// takes its intensity as number, so "u" with intensity 5 reads as 5 and 50 per cent and moves in
// front of G2.
TEST_F(LayerSignParts, SecondaryPartsAfterTheMainSeparatorNeedSmallNumbersAndParenthesesGiveNothing)
{
    TYClass_Dictionary& dic = AddDictionary("PET", {{"G", "Kies", "G", 10, 1},
                                                    {"s", "sandig", "s", 5, 2},
                                                    {"u", "schluffig", "u", 5, 3},
                                                    {"x", "steinig", "x", 5, 4},
                                                    {"t", "tonig", "t", 12, 5}});
    // With the default setting a number counts in tenths: 2 becomes 20 per cent, and the intensity
    // 12 of "t" becomes 120.
    AllowNumbers(dic);
    struct TCase {
        const char* Text;
        QStringList Parts;
    };
    const TCase cases[] = {
        {"G2,s1(x),u", {"u5/50", "G2/20", "s1/10"}},
        // A secondary part of intensity 12 reads as number 12: 120 per cent.
        {"G2,t", {"G2/20"}},
        // Before the main separator everything counts.
        {"t", {"t12/120"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Codes(Parts(c.Text, "PET")), c.Parts) << c.Text;
    // Percentages above 99 also end a secondary part.
    TYClass_Dictionary& wide = AddDictionary("PETW", {{"G", "Kies", "G", 10, 1}, {"s", "sandig", "s", 5, 2}});
    // Here a step of the number is worth 12 per cent, so that the limit can be met from both
    // sides: s8 gives 96 and stays, s9 gives 108 and is dropped. G2 becomes 24 for the same
    // reason.
    AllowNumbers(wide, 12);
    EXPECT_EQ(Codes(Parts("G2,s8", "PETW")), QStringList({"s8/96", "G2/24"}));
    EXPECT_EQ(Codes(Parts("G2,s9", "PETW")), QStringList({"G2/24"}));
    EXPECT_EQ(Codes(Parts("G2,s3", "PETW")), QStringList({"s3/36", "G2/24"}));
}

// The last text of an entry can be a formula that changes what the code draws. A list of codes
// gives several parts, a pair of percentages gives start and width, and the grain formula computes
// the width from the row's GRBMIN and GRBMAX.
TEST_F(LayerSignParts, PercentFormulasGiveWidthsAndStarts)
{
    AddDictionary("FRM",
                  {{"M", "Mix", "M", 10, 9, 0, 100, "A=70,B"},
                   {"A", "a", "A", 10, 5, 0, 30},
                   {"B", "b", "B", 10, 6, 0, 40},
                   {"R", "r", "R", 10, 7, 0, 33, "20%-60%"},
                   {"Q", "q", "Q", 10, 8, 0, 33, "x%-y%"},
                   {"W", "w", "W", 10, 3, 0, 33, "10%-140%"},
                   {"GR", "gr", "GR", 10, 2, 0, 33, "bkor_grobboden"}},
                  ",;()-", false);
    // "A=70,B" puts two parts in place of M. Both keep the code M, but their sign numbers come
    // from A and B; A gets the width 70 written in the formula instead of its own 30, and B,
    // having none there, keeps its 40.
    const TWBO_GAnteile mix = Parts("M", "FRM");
    ASSERT_EQ(mix.Count(), 2);
    EXPECT_EQ(mix.At(0).SignCode, "M");
    EXPECT_EQ(mix.At(1).SignCode, "M");
    EXPECT_EQ(mix.At(0).RelWide, 70);
    EXPECT_EQ(mix.At(1).RelWide, 40);
    EXPECT_EQ(mix.At(0).SignNo1, 5);
    EXPECT_EQ(mix.At(1).SignNo1, 6);

    struct TRange {
        const char* Code;
        int Start, Width;
    };
    // The second percentage is a width and no end: "20%-60%" starts at 20 and is 60 wide. A width
    // of 140 is not accepted and the entry's own 33 stands in, while a formula without readable
    // numbers gives the full range from 0 to 100.
    for (const TRange& r : {TRange{"R", 20, 60}, TRange{"Q", 0, 100}, TRange{"W", 10, 33}}) {
        const TWBO_GAnteile p = Parts(r.Code, "FRM");
        ASSERT_EQ(p.Count(), 1) << r.Code;
        EXPECT_EQ(p.At(0).RelStart, r.Start) << r.Code;
        EXPECT_EQ(p.At(0).RelWide, r.Width) << r.Code;
    }
    struct TGrain {
        const char *Min, *Max;
        int Width;  // -1: no part
    };
    // Halves go to the even neighbour.
    for (const TGrain& g : {TGrain{"40", "65", 52}, TGrain{"42", "65", 54}, TGrain{"0", "1", 0},
                            TGrain{"90", "120", -1}, TGrain{"abc", "65", -1}}) {
        // The width is the mean of both limits: 40 and 65 give 52.5 and so 52, 42 and 65 give 53.5
        // and so 54, 0 and 1 give 0.5 and so 0. A width of 0 is still a part; limits that cannot
        // be used give no part at all.
        const TWBO_GAnteile p = Parts("GR", "FRM", nullptr, {{"GRBMIN", g.Min}, {"GRBMAX", g.Max}});
        if (g.Width < 0) {
            EXPECT_EQ(p.Count(), 0) << g.Min << " " << g.Max;
            continue;
        }
        ASSERT_EQ(p.Count(), 1) << g.Min << " " << g.Max;
        EXPECT_EQ(p.At(0).RelWide, g.Width) << g.Min << " " << g.Max;
    }
}

// Ka, Kb and Kc are consistency codes, marked by the last number of their entries. They never show
// up as parts, but fill the reference list that is handed in beside the part list.
TEST_F(LayerSignParts, RepeatedCodesConsistencyCodesAndBadInput)
{
    TYClass_Dictionary& dic = AddDictionary("NRM",
                                            {{"s", "sandig", "s", 5, 2},
                                             {"Ka", "weich", "", 10, 0, 0, 100, "", 1},
                                             {"Kb", "steif", "", 10, 0, 0, 100, "", 1},
                                             {"Kc", "fest", "", 10, 0, 0, 100, "", 3}},
                                            ",;()-", false);
    AllowNumbers(dic);
    for (const char* k : {"Ka", "Kb", "Kc"}) {
        Code(dic, k)->DefaultCodeDef()->Graphic()->SetGraphicType(2);
        // The second letter of the code gives the symbol number: 'a' gives 11, 'b' gives 12 and
        // 'c' gives 13. The expectations below can so tell which code filled which entry.
        Code(dic, k)->DefaultCodeDef()->Graphic()->SetSymbolNumber(quint16(k[1] - 'a' + 11));
    }
    // The same code twice is one part with the larger number, whichever comes first in the text.
    EXPECT_EQ(Codes(Parts("s1,s3", "NRM")), QStringList({"s3/30"}));
    EXPECT_EQ(Codes(Parts("s3,s1", "NRM")), QStringList({"s3/30"}));

    TConsistencyRefs k;
    ClearConsistencyRefs(k);
    // The codes fill the list in text order, Ka the first entry and Kb the second, with the long
    // text of the code as legend.
    EXPECT_EQ(Parts("Ka,Kb,Kc", "NRM", &k).Count(), 0);
    EXPECT_EQ(k[0].SymbolNr, 11);
    EXPECT_EQ(k[0].LegendText, "weich");
    EXPECT_EQ(k[1].SymbolNr, 12);

    // Unknown codes, an unregistered dictionary and an empty text give nothing.
    EXPECT_EQ(Parts("qq,zz", "NRM").Count(), 0);
    EXPECT_EQ(Parts("s1", "NOSUCH").Count(), 0);
    EXPECT_EQ(Parts("", "NRM").Count(), 0);
}

TEST_F(LayerSignParts, ASEP3FieldGoesWholeThroughTheSEP3Parser)
{
    TYClass_Dictionary& dic = AddDictionary("S3P",
                                            {{"mS", "Mittelsand", "mS", 15, 12, 3, 40},
                                             {"fS", "Feinsand", "fS", 2, 5},
                                             {"Kb", "steif", "", 10, 7, 0, 100, "", 1},
                                             {"Kc", "fest", "", 10, 8, 0, 100, "", 1}},
                                            ",-()");
    // The option has to be set on the dictionary's description before the record is read, because
    // it decides which parser gets the field's text.
    dic.Description()->SetOption(dico_IsSEP3, true);
    AllowNumbers(dic);
    for (const char* k : {"Kb", "Kc"}) {
        Code(dic, k)->DefaultCodeDef()->Graphic()->SetGraphicType(2);
        Code(dic, k)->DefaultCodeDef()->Graphic()->SetSymbolNumber(quint16(k[1] - 'a' + 11));
    }
    SetDictionary(*Structure, "PETRO", "S3P", 1);
    // The cutter of other dictionaries would take "fS4(Kb)" apart; the SEP3
    // parser reads the attribute group and the trailing blank away.
    TYClass_Record* row = Row(*Table, {{"PETRO", "fS4(Kb),mS,Kc  "}});
    TWBO_GAnteile parts;
    TConsistencyRefs k;
    ClearConsistencyRefs(k);
    // The whole record is asked here and not a single field, so the dictionary is found through
    // the assignment made above. The third number is the level, and 0 leaves the choice to the
    // object.
    Object->LAYERS_CalulateRecordSignParts(*row, *Structure, 0, 0, 0, parts, k);
    // Ordered by number: mS by its intensity 15 (tenths: 150 %), fS by its 4.
    EXPECT_EQ(Codes(parts), QStringList({"mS15/150", "fS4/40"}));
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_EQ(parts.At(0).SignNo1, 12);
    EXPECT_EQ(parts.At(0).SignNo2, 3);
    EXPECT_EQ(parts.At(0).RelWide, 40);
    // The number written behind the code is kept as an extension in parentheses. fS is listed
    // second because its 4 is smaller than the intensity 15 that mS falls back to.
    EXPECT_EQ(parts.At(1).SignDExt, "(4)");
    // Type 2 and the symbol numbers come from the graphics set above, Kb being 12 and Kc 13. The
    // indexes 7 and 8 are the sign numbers of the two dictionary entries, so both sources have to
    // reach the reference.
    EXPECT_EQ(k[0].DrawType, 2);
    EXPECT_EQ(k[0].SymbolNr, 12);
    EXPECT_EQ(k[0].FillSign.MainSign[0].Index, 7);
    EXPECT_EQ(k[1].SymbolNr, 13);
    EXPECT_EQ(k[1].FillSign.MainSign[0].Index, 8);

    // A taken first entry leaves the parser's first find to the second; a
    // full list takes nothing more.
    ClearConsistencyRefs(k);
    // Any draw type other than the cleared one marks the entry as taken. Kb then moves to the
    // second entry with its 12, and Kc finds no room.
    k[0].DrawType = 9;
    TWBO_GAnteile again;
    Object->LAYERS_CalulateRecordSignParts(*row, *Structure, 0, 0, 1, again, k);
    EXPECT_EQ(k[0].DrawType, 9);
    EXPECT_EQ(k[1].SymbolNr, 12);
    // The 99 is a marker: if the second run wrote into the full list, it would be replaced by 12
    // or 13.
    k[1].SymbolNr = 99;
    Object->LAYERS_CalulateRecordSignParts(*row, *Structure, 0, 0, 1, again, k);
    EXPECT_EQ(k[1].SymbolNr, 99);
}

// PETRO is given to level 2 and ADD to level 3, with nothing on level 1. Level 0 passes the empty
// level, takes A from level 2 and stops there, so B and C appear only when level 3 is asked for.
TEST_F(LayerSignParts, LevelZeroTakesTheFirstLevelThatGivesParts)
{
    AddDictionary("L2", {{"A", "a", "A", 10, 1}}, ",", false);
    AddDictionary("L3", {{"B", "b", "B", 10, 2}, {"C", "c", "C", 10, 3}}, ",", false);
    SetDictionary(*Structure, "PETRO", "L2", 2);
    SetDictionary(*Structure, "ADD", "L3", 3);
    TYClass_Record* row = Row(*Table, {{"PETRO", "A"}, {"ADD", "B,C"}});
    TWBO_GAnteile parts;
    TConsistencyRefs k;
    ClearConsistencyRefs(k);
    Object->LAYERS_CalulateRecordSignParts(*row, *Structure, 0, 0, 0, parts, k);
    EXPECT_EQ(Codes(parts), QStringList({"A10/100"}));
    TWBO_GAnteile three;
    Object->LAYERS_CalulateRecordSignParts(*row, *Structure, 0, 0, 3, three, k);
    EXPECT_EQ(three.Count(), 2);
    Field(*Structure, "PETRO")->SetField_Long(QStringLiteral("Petrography"));
    Field(*Structure, "ADD")->SetField_Long(QStringLiteral("Additions"));
    // For the names, level 0 means the fields of all levels, joined by a carriage return, unlike
    // the parts, where it picks one level. A level without fields gives an empty text.
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAYS"), 0), "Petrography\rAdditions");
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(QStringLiteral("LAYS"), 1), "");
}

// G and S, both with 12, are joined by a plus, and u with 5 follows after a comma. The code g has
// the same short text as G, so "G,g,u" names it once, and k has no short text and leaves nothing.
TEST_F(LayerSignParts, NormTextJoinsShortTextsOnce)
{
    TYClass_Dictionary& dic = AddDictionary("NT",
                                            {{"G", "Kies", "G", 12, 1},
                                             {"S", "Sand", "S", 12, 2},
                                             {"u", "schluffig", "u", 5, 3},
                                             {"g", "kiesig", "G", 12, 4},
                                             {"k", "steinig", "", 5, 6}},
                                            ",;()-", false);
    Q_UNUSED(dic);
    SetDictionary(*Structure, "PETRO", "NT");
    struct TCase {
        const char* Text;
        const char* Norm;
    };
    for (const TCase& c : {TCase{"G,S,u", "G+S, u"}, TCase{"G,g,u", "G, u"}, TCase{"k", ""}, TCase{"", ""}}) {
        TYClass_Record* row = Row(*Table, {{"PETRO", c.Text}});
        EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(*row, *Structure, 0, 1, false, false), c.Norm)
            << c.Text;
    }
    TYClass_Record* row = Row(*Table, {{"PETRO", "G,S,u"}});
    // The first flag leaves out the secondary parts, the second writes the long texts in place of
    // the short ones.
    EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(*row, *Structure, 0, 1, true, false), "G+S");
    EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(*row, *Structure, 0, 1, false, true),
              "Kies+Sand, schluffig");
}

TEST_F(LayerSignParts, GeneratedDefaultMacros)
{
    AddDictionary("PDIC", {{"G", "Kies", "G"}});
    SetDictionary(*Structure, "PETRO", "PDIC", 0);
    // Only DEPTH, PETRO, FARBE behind the keys: drop the others for this check.
    for (const char* f : {"ADD", "GRBMIN", "GRBMAX"})
        Structure->GetFieldDefs()->RemoveField(QString::fromLatin1(f));
    // Each field gets its own piece between dollar signs, with the blank or comma in brackets.
    // Only PETRO has a dictionary and therefore a suffix, @R for DIN and @C for SEP; DEPTH and
    // FARBE stay plain.
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("LAYS"), QString(), 0, TWB_WhatText::DIN),
              "$DEPTH[ ]$$[ ]PETRO@R$$[, ]FARBE$");
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("LAYS"), QString(), 0, TWB_WhatText::SEP),
              "$DEPTH[ ]$$[ ]PETRO@C$$[, ]FARBE$");
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("NONE"), QString(), 0, TWB_WhatText::DIN), "");
    // Other tables: from field 2 on, nothing for DIN.
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("LOC"), QString(), 0, TWB_WhatText::DIN), "");
}

TEST_F(LayerSignParts, StoredDefaultMacrosByKindTableAndLanguage)
{
    // With these fields gone the generated macro is "$DEPTH[ ]$$[ ]FARBE$", which no stored value
    // equals, so each case shows whether a stored or a generated macro was taken.
    for (const char* f : {"PETRO", "ADD", "GRBMIN", "GRBMAX"})
        Structure->GetFieldDefs()->RemoveField(QString::fromLatin1(f));
    Structure->GetDescription()->SetTab_Language(4);  // the table's own translation
    TYClass_ObjectTypeVars* vars =
        Object->QuarvoObjectDefinitions()->FindObjectTypeVars(QStringLiteral("BOR"));
    ASSERT_NE(vars, nullptr);
    // A stored macro is found by table, kind and language together. In the cases below kind 6
    // answers DIN, 14 answers SEP and 5 answers Klartext.
    const auto add = [&](const char* Table, qint32 Kind, qint16 Language, const char* Value) {
        auto* v = vars->AddClassToCollection<TYClass_ObjectTypeVar>();
        v->SetDescriptor(QString::fromLatin1(Table));
        v->SetVarType(Kind);
        v->SetVarLanguage(Language);
        v->SetObjectTypeVarValue(QString::fromLatin1(Value));
    };
    add("OTHER", 6, 0, "other table");
    // The lower-case name has to match the table LAYS, since "norm 0" is expected below.
    add("lays", 6, 0, "norm 0");
    add("LAYS", 6, 2, "norm 2");
    add("LAYS", 14, 0, "coded 0");
    // An empty table name stands for the main table, so this value counts once the main table flag
    // is set and not for LAYS as such.
    add("", 5, 0, "plain of the main table");
    const struct {
        TWB_WhatText What;
        quint16 Language;
        bool MainTab;
        QString Macro;
    } cases[] = {
        {TWB_WhatText::DIN, 0, false, QStringLiteral("norm 0")},
        {TWB_WhatText::DIN, 2, false, QStringLiteral("norm 2")},
        {TWB_WhatText::DIN, 4, false, QStringLiteral("norm 0")},                // the table's own: language 0
        {TWB_WhatText::DIN, 3, false, QStringLiteral("$DEPTH[ ]$$[ ]FARBE$")},  // none in 3: generated
        {TWB_WhatText::SEP, 0, false, QStringLiteral("coded 0")},
        {TWB_WhatText::SEP, 2, false, QStringLiteral("$DEPTH[ ]$$[ ]FARBE$")},
        {TWB_WhatText::Klartext, 0, false, QStringLiteral("$DEPTH[ ]$$[ ]FARBE$")},
        {TWB_WhatText::Klartext, 0, true, QStringLiteral("plain of the main table")},
        {TWB_WhatText::UserDef, 0, true, QStringLiteral("$DEPTH[ ]$$[ ]FARBE$")},
    };
    for (const auto& c : cases) {
        // The flag is set anew for each case, as the structure keeps it from one case to the next.
        // A language without an entry does not fall back to language 0: SEP in 2 is generated
        // although "coded 0" exists.
        Structure->GetDescription()->SetIsMainTab(c.MainTab);
        EXPECT_EQ(Object->LAYERS_GetDefaultMacro(QStringLiteral("LAYS"), QString(), c.Language, c.What),
                  c.Macro)
            << int(c.What) << " " << c.Language << " " << c.MainTab;
    }
}

TEST_F(LayerSignParts, SpecialTextsWriteTheCodesOfOneGroup)
{
    TYClass_Dictionary& dic =
        AddDictionary("SP", {{"G", "Kies", "Gn"}, {"S", "Sand", "Sn"}, {"u", "schluffig", "un"}});
    AllowNumbers(dic);
    // The option is a bit mask: bit 2 puts G and S into group 2, the number passed in the calls
    // below. The code u stays outside and is left out of the results.
    for (const char* c : {"G", "S"})
        Code(dic, c)->SetCodeGroupOptions(1u << 2);
    SetDictionary(*Structure, "PETRO", "SP", 0);
    struct TCase {
        const char* Text;
        TWB_WhatText What;
        const char* Result;
    };
    const TCase cases[] = {
        {"G-S,u", TWB_WhatText::DIN, "Gn-Sn"}, {"G,u,S2", TWB_WhatText::DIN, "Gn,Sn"},
        {"G-S2,u", TWB_WhatText::SEP, "G-S2"}, {"G-S", TWB_WhatText::Klartext, "Kies-Sand"},
        {"u", TWB_WhatText::DIN, ""},          {"G,S", TWB_WhatText::UserDef, ""}};
    for (const TCase& c : cases) {
        TYClass_Record* row = Row(*Table, {{"PETRO", c.Text}});
        // Separators between the remaining codes are kept, so "G,u,S2" gives "Gn,Sn". DIN writes
        // short texts and drops the number, SEP writes the codes with their numbers, Klartext
        // writes the long texts, and UserDef gives nothing.
        EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(*row, *Structure, 0, 2, c.What), c.Result)
            << c.Text;
    }
}

TEST(SignPartList, TheSEP3ParserFillsTheListDirectly)
{
    TWBO_GAnteile list;
    TSEP3GrainPart part;
    part.Code = QStringLiteral("G");
    part.Text = QStringLiteral("G");
    part.Translation = QStringLiteral("Kies");
    part.NormExtension = QStringLiteral("(3)");
    part.Number = 3;
    part.Percentage = 300;  // kept within a byte
    part.BarWide = 100;
    part.Intensity = 10;
    part.Sign1 = 7;
    // The call goes through the interface the parser knows, so the test covers how the fields of a
    // grain part are mapped to the list's own names.
    ISEP3GrainPartSink& sink = list;
    sink.AddAnteil(part);
    ASSERT_EQ(list.Count(), 1);
    const TWBO_GA& a = list.At(0);
    EXPECT_EQ(a.SignCode, "G");
    EXPECT_EQ(a.SignRepl, "G");
    EXPECT_EQ(a.SignLong, "Kies");
    EXPECT_EQ(a.SignDExt, "(3)");
    EXPECT_EQ(a.OriZahl, 3);
    EXPECT_EQ(a.SignProz, 255);
    EXPECT_EQ(a.SignNo1, 7);
    TCodeSignRef sub;
    a.ToSubSign(sub);
    EXPECT_EQ(sub.Index, 7);
    // The sub sign reports 100 here and not the 255 of SignProz, so the two values must not be
    // mixed up.
    EXPECT_EQ(sub.Percent, 100);
}

class FeltTexts : public LayersFixture {};

TEST_F(FeltTexts, QuantitiesGiveNumberTranslations)
{
    Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
    Core("FELTSCHV", 2,
         {{"PRJ_ID", "C", 6},
          {"LOCID", "N", 10},
          {"DEPTH", "N", 10},
          {"F3"},
          {"F4"},
          {"F5"},
          {"F6"},
          {"F7"},
          {"F8"},
          {"F9"},
          {"NBS1"},
          {"A1"},
          {"NBS2"},
          {"A2"},
          {"NBS3"},
          {"A3"},
          {"NBS4"},
          {"A4"}});
    Type("FELT", {"LOC", "FELTSCHV"});
    AddDictionary("FENBS", {{"T", "Ton"}, {"S", "Sand"}, {"K", "Kies"}});
    TYClass_Dictionary& quantities = AddDictionary("FENBSA", {{"0", "none"}});
    for (int n : {2, 3, 4}) {
        auto* p = quantities.Params()->AddClassToCollection<TYClass_DictionaryParam>();
        // The quantity words are no codes of the dictionary but parameters, named $TRCODE2 to
        // $TRCODE4, whose content for language 0 is the text to be written.
        p->SetParamName(QStringLiteral("$TRCODE%1").arg(n));
        p->ParamDefs()->LanguageCodeDefNeeded(0)->SetContent(QStringLiteral("q%1").arg(n));
    }
    auto object = NewObject("FELT");
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("FELTSCHV"));
    TYClass_Record* row = Row(
        *t,
        {{"NBS1", "T"}, {"A1", "+"}, {"NBS2", "S"}, {"NBS3", "K"}, {"A3", "x"}, {"NBS4", "zz"}, {"A4", "2"}});
    // Each NBS field is read with the A field of the same number. "+" takes word 4 and an empty
    // attribute word 3, while "x" is unknown and leaves Kies without a word. The code zz is not in
    // the dictionary, so the pair is dropped together with its 2.
    EXPECT_EQ(object->LAYERS_CalcFELTTextDS(*row, QStringLiteral("FELTSCHV"), 34, 0),
              "q4 Ton, q3 Sand, Kies");
    EXPECT_EQ(object->LAYERS_CalcFELTTextDS(*row, QStringLiteral("OTHER"), 34, 0), "");
    // The attribute dictionaries are not registered: an empty text.
    EXPECT_EQ(object->LAYERS_CalcFELTTextDS(*row, QStringLiteral("FELTSCHV"), 35, 0), "");
}

}  // namespace
