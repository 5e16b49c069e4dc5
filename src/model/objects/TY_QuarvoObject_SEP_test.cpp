/*
 * Checks the SEP text of a location in both directions: what the writer produces from an object's
 * tables, what the reader stores from given lines, and that written text reads back. The fixture
 * builds the type "BOH" with its structures, and the tests fill an object through the helpers and
 * compare lines or record values. The writer finds its filter through a globally installed set, so
 * a test calls Install before exporting, while the reader is handed its filter directly. Lines
 * carry a ten-character key and a three-digit number before their content, which is why many
 * checks start at index 13.
 */
#include "core/legacy/SV_ImExFilters.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "model/objects/LayersTestSupport.h"

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

struct TSEPEntryLine {
    int LineNr, FBeg, FLen, FDec, FPos;
};

std::unique_ptr<TSVO_SEPFltr> MakeSEPFilter(const char* AHeadDesc,
                                            std::initializer_list<TSEPEntryLine> AEntries)
{
    auto filter = std::make_unique<TSVO_SEPFltr>();
    filter->HeadDesc = QString::fromLatin1(AHeadDesc);
    filter->Entrys = std::make_unique<TColl>();
    for (const TSEPEntryLine& l : AEntries) {
        auto e = std::make_unique<TSVO_SEPEntry>();
        // The casts keep only the low eight bits, so the numbers in a test's list have to stay
        // within 0 to 255.
        e->LineNr = quint8(l.LineNr);
        e->FBeg = quint8(l.FBeg);
        e->FLen = quint8(l.FLen);
        e->FDec = quint8(l.FDec);
        e->FPos = quint8(l.FPos);
        filter->Entrys->Insert(std::move(e));
    }
    return filter;
}

// The four entries of the first line, which the writer leaves to KOMMENTAR.
constexpr TSEPEntryLine SEPFirstLine[] = {
    {1, 1, 10, 0, 0}, {1, 11, 3, 0, 0}, {1, 14, 10, 0, 0}, {1, 24, 10, 0, 0}};

// Fixture with one full type and one without layers. Filters owns the set while the writer sees
// only a raw pointer to it, so the two have to be changed together.
class SEPText : public LayersFixture {
protected:
    // General data (positions from 1): 1 PRJ_ID ... 3 KOMMENTAR, 4 TK25,
    // 5 ARFACH, 6 ARNUM, 7 NAME, 8 ELEV (N), 9 DRILLDATE (D), 10 ZCOORDB (N).
    // Layers: depth-to at 2, then 3 .. 13 as SEP layer structures have them.
    void SetUp() override
    {
        LayersFixture::SetUp();
        Core("LOC", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"KOMMENTAR", "C", 80},
              {"TK25"},
              {"ARFACH"},
              {"ARNUM"},
              {"NAME"},
              {"ELEV", "N", 10},
              {"DRILLDATE", "D", 10},
              {"ZCOORDB", "N", 10}},
             "BOH", true);
        Layers = LayerStructure("LAY", 2, false,
                                {{"PRJ_ID", "C", 6},
                                 {"LOCID", "N", 10},
                                 {"DEPTH", "N", 10},
                                 {"PETRO", "C", 200},
                                 {"F4", "C", 80},
                                 {"F5"},
                                 {"F6"},
                                 {"F7"},
                                 {"F8"},
                                 {"F9"},
                                 {"F10"},
                                 {"F11"},
                                 {"F12"},
                                 {"F13"}});
        Layers->GetDescription()->SetIsSEP1Compatible(true);
        // The expected layer texts show depths with two decimals: "2.5" is written as "2.50".
        Field(*Layers, "DEPTH")->SetField_Dec(2);
        Field(*Layers, "DEPTH")->SetField_Fmt(QStringLiteral("10.2"));
        // The tests address sample values by index from 0, so TOP is 3, BOTTOM 4 and S11 is 11.
        // Inserting a field here would shift those checks and the AddRow lists.
        Core("SMP", 9,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INVID", "C", 16},
              {"TOP", "N", 10},
              {"BOTTOM", "N", 10},
              {"NAME"},
              {"S6"},
              {"S7"},
              {"S8"},
              {"S9"},
              {"S10"},
              {"S11"}},
             "PRB");
        Core("BORE", 4, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"BLBEG"}, {"BLEND"}, {"BLWIDE"}});
        Core("FILL", 5,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"VFBEG"}, {"VFEND"}, {"VFCODE"}, {"VFTYP"}});
        Core("PIPES", 6,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INVID", "C", 16},
              {"TOURID"},
              {"ELCODE"},
              {"ELTYP"},
              {"ELMAT"},
              {"ELBEG"},
              {"ELEND"},
              {"ELWIDE"}});
        Core("FIL", 8, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"INVZBEG"}, {"INVZEND"}},
             "FIL");
        Type("BOH", {"LOC", "LAY", "SMP", "BORE", "FILL", "PIPES", "FIL"});
        // Has general data only, for the case where the header can be written but no layer
        // structure is found.
        Type("NOLAY", {"LOC"});
    }
    void TearDown() override
    {
        // Clears the global pointer while the set still exists; Filters is destroyed only later,
        // together with the fixture.
        SetQuarvoSEPFilters(nullptr);
        LayersFixture::TearDown();
    }
    // Installs a set holding this one filter.
    void Install(std::unique_ptr<TSVO_SEPFltr> AFilter)
    {
        // On a repeated call the former set is destroyed by this assignment, so the new pointer
        // has to be installed before the next export.
        Filters = std::make_unique<TSVO_SEPFltrs>();
        Filters->Insert(std::move(AFilter));
        SetQuarvoSEPFilters(Filters.get());
    }
    static TYClass_Table& Table(TYClass_QuarvoObject& O, const char* Desc)
    {
        // The result is dereferenced at once, so Desc has to name a structure that belongs to the
        // object's type.
        return *O.TABLES_TableNeeded(QString::fromLatin1(Desc));
    }
    static void SetGeneral(TYClass_QuarvoObject& O, const char* Field, const char* Value)
    {
        O.GENDATA_SetFieldContent(QString::fromLatin1(Field), QString::fromUtf8(Value), false, true);
    }
    TYClass_TableStructure* Layers = nullptr;
    std::unique_ptr<TSVO_SEPFltrs> Filters;
};

// One object per case, with a single value placed on the second line from column 20. Numbers are
// right-aligned with the decimals of the entry ("12.5" in 6 columns with 2 decimals is " 12.50"),
// dates lose their dots and, at length 6, the century, and text is filled with blanks or cut.
TEST_F(SEPText, HeaderValuesAreFormattedByFieldTypeAndPlacedAtTheirColumns)
{
    struct TCase {
        const char* Field;
        const char* Content;
        int FLen, FDec;
        const char* Expected;
    } cases[] = {
        {"ELEV", "12.5", 6, 2, " 12.50"},
        {"ELEV", "12,5", 6, 2, "      "},  // a decimal comma is no number
        {"ELEV", "", 4, 1, "    "},
        {"DRILLDATE", "05.03.1919", 6, 0, "050319"},
        {"DRILLDATE", "05.03.1919", 8, 0, "05031919"},
        {"NAME", "abcdefgh", 4, 0, "abcd"},  // cut without warning
        {"NAME", "ab", 5, 0, "ab   "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Content);
        // Field positions as in SetUp. Comparing with a std::string compares the characters, where
        // two plain char pointers would compare addresses.
        const int fpos = c.Field == std::string("ELEV") ? 8 : c.Field == std::string("DRILLDATE") ? 9 : 7;
        Install(MakeSEPFilter("BOH", {SEPFirstLine[0],
                                      SEPFirstLine[1],
                                      SEPFirstLine[2],
                                      SEPFirstLine[3],
                                      {2, 20, c.FLen, c.FDec, fpos}}));
        auto o = NewObject("BOH");
        SetGeneral(*o, "KOMMENTAR", "first line as it is");
        SetGeneral(*o, c.Field, c.Content);
        QStringList lines;
        EXPECT_EQ(o->EXPORT_WriteSEPToStrings(lines), 0);
        ASSERT_GE(lines.size(), 2);
        // The first line is KOMMENTAR as it stands, neither padded nor built from the four
        // entries; header lines after it are filled up to 80 characters.
        EXPECT_EQ(lines.at(0), "first line as it is");
        EXPECT_EQ(lines.at(1).size(), 80);
        // Column 20 of the entry is index 19 here.
        EXPECT_EQ(lines.at(1).mid(19, c.FLen), QString::fromLatin1(c.Expected));
        // The number follows the ten-character key, and counting starts at 001 on the second line
        // of the text, because the first carries no number.
        EXPECT_EQ(lines.at(1).mid(10, 3), "001");
    }
}

// The key is four characters of TK25, two of ARFACH and ARNUM filled with zeros to four. A TK25 of
// another length becomes "0000" and an ARFACH of another length "HY", but a longer ARNUM is kept
// whole, so "123456" gives a key of twelve characters and moves the line number two columns to the
// right.
TEST_F(SEPText, ArchiveKeyAndTheMarkOfTheSecondLine)
{
    struct TCase {
        const char* TK25;
        const char* Fach;
        const char* Num;
        const char* Key;
    } cases[] = {
        {"5813", "AB", "17", "5813AB0017"},
        {"581", "AB", "17", "0000AB0017"},
        {"5813", "", "", "5813HY0000"},
        {"5813", "ABC", "123456", "5813HY123456"},
    };
    Install(MakeSEPFilter("BOH", {SEPFirstLine[0],
                                  SEPFirstLine[1],
                                  SEPFirstLine[2],
                                  SEPFirstLine[3],
                                  {2, 40, 4, 0, 7},
                                  {3, 20, 4, 0, 7}}));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        auto o = NewObject("BOH");
        SetGeneral(*o, "TK25", c.TK25);
        SetGeneral(*o, "ARFACH", c.Fach);
        SetGeneral(*o, "ARNUM", c.Num);
        SetGeneral(*o, "NAME", "B1");
        QStringList lines;
        EXPECT_EQ(o->EXPORT_WriteSEPToStrings(lines), 0);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines.at(1).startsWith(QString::fromLatin1(c.Key) + "001")) << lines.at(1).toStdString();
        // Index 30 holds for each case, the twelve-character key included: the mark has a fixed
        // column and does not move with the key.
        EXPECT_EQ(lines.at(1).at(30), u'U');
        EXPECT_TRUE(lines.at(2).startsWith(QString::fromLatin1(c.Key) + "002"));
        EXPECT_NE(lines.at(2).at(30), u'U');
    }
}

// Result 2 means that no filter was found for the type, whether no set is installed or the set
// holds none of that name, and then nothing is added to the list. Result 3 means that the type has
// no layer structure.
TEST_F(SEPText, ResultsWithoutFilterOrLayerStructure)
{
    auto o = NewObject("BOH");
    QStringList lines;
    EXPECT_EQ(o->EXPORT_WriteSEPToStrings(lines), 2);  // no set installed
    Install(MakeSEPFilter("other", {}));
    EXPECT_EQ(o->EXPORT_WriteSEPToStrings(lines), 2);
    EXPECT_TRUE(lines.isEmpty());
    Install(MakeSEPFilter("nolay", {SEPFirstLine[0],
                                    SEPFirstLine[1],
                                    SEPFirstLine[2],
                                    SEPFirstLine[3],
                                    {2, 20, 4, 0, 7}}));  // found ignoring case
    auto n = NewObject("NOLAY");
    SetGeneral(*n, "KOMMENTAR", "K");
    EXPECT_EQ(n->EXPORT_WriteSEPToStrings(lines), 3);
    EXPECT_EQ(lines.size(), 2);  // the header stays
}

TEST_F(SEPText, LayerRecordsRunOverLinesOf63CharactersNumberedFrom100)
{
    // With entries for the first line only there are no numbered header lines, so layer lines
    // start at index 1 of the list.
    Install(MakeSEPFilter("BOH", {SEPFirstLine[0]}));
    auto o = NewObject("BOH");
    SetGeneral(*o, "TK25", "5813");
    TYClass_Table& lay = Table(*o, "LAY");
    // "1.00/" + 124 characters + "$" = 130 characters.
    Row(lay, {{"DEPTH", "1"}, {"PETRO", QString(124, u'x').toLatin1().constData()}});
    Row(lay, {{"DEPTH", "2.5"}, {"PETRO", "G"}, {"F4", "hart"}});
    QStringList lines;
    ASSERT_EQ(o->EXPORT_WriteSEPToStrings(lines), 0);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(1).mid(10, 3), "100");
    EXPECT_EQ(lines.at(1).size(), 13 + 63);
    EXPECT_EQ(lines.at(2).mid(10, 3), "101");
    EXPECT_EQ(lines.at(2).size(), 13 + 63);
    // TK25 is the only part of the key that is set; "HY" and "0000" stand in for the other two.
    EXPECT_EQ(lines.at(3), "5813HY0000102" + QString(3, u'x') + "$");
    EXPECT_EQ(lines.at(1).mid(13) + lines.at(2).mid(13) + lines.at(3).mid(13),
              "1.00/" + QString(124, u'x') + "$");
    // A layer without samples is exactly its full text (the last one marked
    // "et"); the numbering goes on.
    QStringList texts;
    QList<TYClass_Record*> records;
    o->LAYERS_CreateFullTextSEPExport(QStringLiteral("LAY"), texts, records);
    ASSERT_EQ(texts.size(), 2);
    // The mark "et" is the sixth part of the text, so empty parts before it keep their slashes.
    EXPECT_EQ(texts.at(1), "2.50/G/hart///et$");
    EXPECT_EQ(lines.at(4), "5813HY0000103" + texts.at(1));
}

// The sample goes into the layer whose depth range holds its bottom: 2 falls into the first layer
// (0 to 2), 4 into the second (2 to 5). Empty layer parts keep their slashes so that the sample
// text stays the seventh part.
TEST_F(SEPText, SamplesFollowTheirLayerAsSeventhPart)
{
    Install(MakeSEPFilter("BOH", {SEPFirstLine[0]}));
    auto o = NewObject("BOH");
    TYClass_Table& lay = Table(*o, "LAY");
    Row(lay, {{"DEPTH", "2"}, {"PETRO", "G"}});
    Row(lay, {{"DEPTH", "5"}, {"PETRO", "S"}});
    TYClass_Table& smp = Table(*o, "SMP");
    // Bottom 2 belongs to the first layer (top < depth <= bottom).
    AddRow(smp, {"", "", "P1", "1,5", "2", "K1", "x", "GP", "a", nullptr, "b", "z"});
    // Only index 9 is filled besides the depths; the empty groups leave no commas, so "(c)"
    // follows the interval directly.
    AddRow(smp, {"", "", "P2", "3", "4", nullptr, nullptr, nullptr, nullptr, "c", nullptr, nullptr});
    QStringList lines;
    ASSERT_EQ(o->EXPORT_WriteSEPToStrings(lines), 0);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1).mid(13), "2.00/G/////1.50-2.00(K1),GP(x),a(:b),z$");
    EXPECT_EQ(lines.at(2).mid(13), "5.00/S////et/3.00-4.00(c)$");
}

// Layer numbers have three digits and run from 100 to 999, which is room for 900 lines. Each of
// the 901 layers needs one, so the last finds no number: the result is 4, and the lines written so
// far stay in the list.
TEST_F(SEPText, TheWriterStopsBeforeLineNumber1000)
{
    Install(MakeSEPFilter("BOH", {SEPFirstLine[0]}));
    auto o = NewObject("BOH");
    TYClass_Table& lay = Table(*o, "LAY");
    for (int i = 1; i <= 901; ++i)
        Row(lay, {{"DEPTH", QByteArray::number(i).constData()}});
    QStringList lines;
    EXPECT_EQ(o->EXPORT_WriteSEPToStrings(lines), 4);
    ASSERT_EQ(lines.size(), 1 + 900);
    EXPECT_EQ(lines.last().mid(10, 3), "999");
    // A layer with nothing but a depth has no slashes at all. The mark "et" does not appear
    // because the last layer, 901, was not written.
    EXPECT_EQ(lines.last().mid(13), "900.00$");
}

TEST_F(SEPText, ReaderFillsHeaderWithDefaultsAndExpandsDates)
{
    ScopedToday today;
    // A length of 0 takes the line to its end, and blanks at the end are dropped: "Kommentar  " is
    // stored as "Kommentar".
    auto filter = MakeSEPFilter("BOH", {{1, 1, 0, 0, 3},
                                        {2, 14, 1, 0, 6},  // empty position 6: "0"
                                        {2, 20, 6, 0, 9},  // a date of six digits
                                        {2, 30, 0, 0, 7},  // the rest of the line
                                        {3, 14, 10, 0, 8}});
    auto o = NewObject("BOH");
    const QString key = QStringLiteral("5813HY0017");
    // Key and number fill columns 1 to 13. Six blanks take 14 to 19, so column 14 is empty for
    // ARNUM, the date stands at 20 to 25 and the name starts at 30, as the entries say.
    const QStringList text = {"Kommentar  ", key + "001" + "      050319    Name of it  ",
                              key + "002" + " 12.5"};
    EXPECT_EQ(o->IMPORT_ReadSEP1(text, *filter), 0);
    EXPECT_EQ(o->GENDATA_GetFieldContent("KOMMENTAR"), "Kommentar");
    EXPECT_EQ(o->GENDATA_GetFieldContent("ARNUM"), "0");               // position 6
    EXPECT_EQ(o->GENDATA_GetFieldContent("DRILLDATE"), "05.03.2019");  // the century is lost
    EXPECT_EQ(o->GENDATA_GetFieldContent("NAME"), "Name of it");
    // Columns 14-23 reach beyond the line: not complete, not stored.
    EXPECT_EQ(o->GENDATA_GetFieldContent("ELEV"), "");

    // Ending inside the header: 2 with what was read.
    auto cut = NewObject("BOH");
    EXPECT_EQ(cut->IMPORT_ReadSEP1(text.mid(0, 2), *filter), 2);
    EXPECT_EQ(cut->GENDATA_GetFieldContent("NAME"), "Name of it");
}

// After the header, the reader appends layer lines to each other until a "$" ends the record, then
// splits the record at its slashes into the layer fields and passes the seventh part on to the
// sample table.
TEST_F(SEPText, ReaderJoinsLayerRecordsAndReadsSamples)
{
    auto filter = MakeSEPFilter("BOH", {{1, 1, 20, 0, 3}, {2, 14, 4, 0, 7}});
    auto o = NewObject("BOH", "ABC123", 42);
    const QString key = QStringLiteral("5813HY0017");
    const QStringList text = {
        "K",
        key + "001" + "B1",
        key + "050" + "a line number below 100 is no layer line",
        "short",
        key + "100" + "1.50/G,s/",
        key + "101" + "hart//grau/fest 'remark' /1.00-1.50(P1=x),GP(q),a(c:d),z;2-0$",
        key + "abc" + "3.0/S$ ignored",
        key + "103" + "4.0/T/never ended",
    };
    EXPECT_EQ(o->IMPORT_ReadSEP1(text, *filter), 0);
    const TYClass_Table& lay = Table(*o, "LAY");
    ASSERT_EQ(lay.GetRecordCount(), 2);
    const TYClass_Record* first = lay.GetRecord(0);
    EXPECT_EQ(Value(first, lay, "DEPTH"), "1.50");
    EXPECT_EQ(Value(first, lay, "PETRO"), "G,s");
    EXPECT_EQ(Value(first, lay, "F4"), "hart");
    // The two slashes after "hart" are an empty part, which still takes its field, so "grau" lands
    // in F6.
    EXPECT_EQ(Value(first, lay, "F5"), "");
    EXPECT_EQ(Value(first, lay, "F6"), "grau");
    EXPECT_EQ(Value(first, lay, "F7"), "fest");
    // The quoted text is taken out of its part and stored in F13, the last field, leaving "fest"
    // alone in F7.
    EXPECT_EQ(first->GetValue(13), "remark");
    EXPECT_EQ(Value(lay.GetRecord(1), lay, "DEPTH"), "3.0");

    const TYClass_Table& smp = Table(*o, "SMP");
    ASSERT_EQ(smp.GetRecordCount(), 2);
    const TYClass_Record* p = smp.GetRecord(0);
    // The sample identifier is built from the project "ABC123", the location 42 as "0042", the
    // "PRB" given for this structure in SetUp and a running number.
    EXPECT_EQ(p->GetValue(2), "ABC1230042PRB001");
    EXPECT_EQ(p->GetValue(3), "1.00");
    EXPECT_EQ(p->GetValue(4), "1.50");
    // Only what stands before the "=" in "(P1=x)" goes into this field.
    EXPECT_EQ(p->GetValue(5), "P1");
    EXPECT_EQ(p->GetValue(7), "GP");
    EXPECT_EQ(p->GetValue(6), "q");
    EXPECT_EQ(p->GetValue(8), "a");
    EXPECT_EQ(p->GetValue(9), "c");
    EXPECT_EQ(p->GetValue(10), "d");
    EXPECT_EQ(p->GetValue(11), "z");
    // A bottom of 0 takes the top.
    EXPECT_EQ(smp.GetRecord(1)->GetValue(3), "2.00");
    EXPECT_EQ(smp.GetRecord(1)->GetValue(4), "2.00");
}

TEST_F(SEPText, ReaderTakesTheWellConstructionLines)
{
    // One entry per line up to line 19, so that the reader moves past 14-18.
    std::vector<TSEPEntryLine> entries{{1, 1, 10, 0, 3}};
    for (int l = 2; l <= 19; ++l)
        entries.push_back({l, 14, 2, 0, 0});
    auto filter = std::make_unique<TSVO_SEPFltr>();
    filter->HeadDesc = QStringLiteral("BOH");
    filter->Entrys = std::make_unique<TColl>();
    for (const TSEPEntryLine& l : entries) {
        auto e = std::make_unique<TSVO_SEPEntry>();
        e->LineNr = quint8(l.LineNr);
        e->FBeg = quint8(l.FBeg);
        e->FLen = quint8(l.FLen);
        filter->Entrys->Insert(std::move(e));
    }
    auto o = NewObject("BOH");
    // The end depth of the bore is not in the text. The reader takes it from this field, so it has
    // to be set before the read.
    SetGeneral(*o, "ZCOORDB", "12.5");
    // Builds a blank line of 80 characters and overwrites it from the given columns, counted from
    // 1. A text has to end by column 80, or the line would grow.
    const auto at = [](std::initializer_list<std::pair<int, const char*>> AFields) {
        QString line(80, u' ');
        for (const auto& [column, text] : AFields) {
            const QString t = QString::fromUtf8(text);
            line.replace(column - 1, t.size(), t);
        }
        return line;
    };
    QStringList text(19, QString(80, u' '));
    text[0] = "K";
    text[13] = at({{62, "  140"}});
    text[14] = at({{52, "  1.0"}, {57, "  3.5"}, {62, "  50"}, {66, "PVC"}});
    text[15] = at({{15, "  4.0"}, {21, "  6.0"}, {27, "    "}});  // no diameter: no pipe
    text[16] = at({{15, "  7.0"}, {21, "  9.0"}, {27, "x"}});     // diameter no number: 0
    // Pairs of start and end: 0.0-1.0, 1.0-3.0, an unreadable start with 4.0, and 4.0-5.0.
    text[17] = at({{15, "  0.0"},
                   {20, "  1.0"},
                   {25, "  1.0"},
                   {30, "  3.0"},
                   {36, "  x  "},
                   {41, "  4.0"},
                   {46, "  4.0"},
                   {51, "  5.0"}});
    EXPECT_EQ(o->IMPORT_ReadSEP1(text, *filter), 0);

    const TYClass_Table& bore = Table(*o, "BORE");
    ASSERT_EQ(bore.GetRecordCount(), 1);
    EXPECT_EQ(Value(bore.GetRecord(0), bore, "BLEND"), "12.5");
    EXPECT_EQ(Value(bore.GetRecord(0), bore, "BLWIDE"), "140");

    const TYClass_Table& pipes = Table(*o, "PIPES");
    ASSERT_EQ(pipes.GetRecordCount(), 2);
    EXPECT_EQ(Value(pipes.GetRecord(0), pipes, "TOURID"), "1");
    EXPECT_EQ(Value(pipes.GetRecord(0), pipes, "ELCODE"), "fir");
    EXPECT_EQ(Value(pipes.GetRecord(0), pipes, "ELMAT"), "PVC");
    EXPECT_EQ(Value(pipes.GetRecord(0), pipes, "ELBEG"), "1.00");
    EXPECT_EQ(Value(pipes.GetRecord(0), pipes, "ELEND"), "3.50");
    EXPECT_EQ(Value(pipes.GetRecord(0), pipes, "ELWIDE"), "50");
    EXPECT_EQ(Value(pipes.GetRecord(1), pipes, "TOURID"), "3");
    EXPECT_EQ(Value(pipes.GetRecord(1), pipes, "ELWIDE"), "0");
    const TYClass_Table& fil = Table(*o, "FIL");
    ASSERT_EQ(fil.GetRecordCount(), 2);
    EXPECT_EQ(Value(fil.GetRecord(0), fil, "INVID"), Value(pipes.GetRecord(0), pipes, "INVID"));
    // Without this, the comparison above would also hold for two empty identifiers.
    EXPECT_FALSE(Value(fil.GetRecord(0), fil, "INVID").isEmpty());
    EXPECT_EQ(Value(fil.GetRecord(1), fil, "INVZEND"), "9.00");

    // Line 18: seals and gravel alternate by the interval's place; the third is no number.
    const TYClass_Table& fill = Table(*o, "FILL");
    ASSERT_EQ(fill.GetRecordCount(), 3);
    // The interval 4.0-5.0 is the third row but stands in fourth place, so it is gravel like the
    // second; the skipped one does not shift the alternation.
    EXPECT_EQ(Column(fill, 4), QStringList({"ts", "fik", "fik"}));
    EXPECT_EQ(Column(fill, 5), QStringList({"Wassersperre", "Kiesschüttung", "Kiesschüttung"}));
    // Filling depths keep the form of the text ("1.0"), whereas the pipe depths above were brought
    // to two decimals ("1.00").
    EXPECT_EQ(Column(fill, 2), QStringList({"0.0", "1.0", "4.0"}));
}

TEST_F(SEPText, RecodingMovesCodesToTheirFieldsByCodeGroup)
{
    // Codes without a trailing digit, which the cutter would take as a number.
    TYClass_Dictionary& petro =
        AddDictionary("PDIC", {{"G"}, {"s"}, {"ha"}, {"hb"}, {"nc"}, {"hd"}}, ",;()-");
    // Bits 0 to 3 of the options send a code to F9, F10, F11 and F12 in that order. "G" and "s"
    // get no bit here and stay in PETRO.
    Code(petro, "ha")->SetCodeGroupOptions(1u << 0);
    Code(petro, "hb")->SetCodeGroupOptions(1u << 1);
    Code(petro, "nc")->SetCodeGroupOptions(1u << 2);
    // When this code moves, the target receives the norm text in place of the code, so F11 holds
    // "norm" and not "nc".
    Code(petro, "nc")->SetDefaultNormText(QStringLiteral("norm"));
    Code(petro, "hd")->SetCodeGroupOptions(1u << 3);
    auto o = NewObject("BOH");
    TYClass_TableStructure* s = o->TABLES_FindDataStructure(QStringLiteral("LAY"));
    SetDictionary(*s, "PETRO", "PDIC", 0);
    // The target fields have dictionaries too: their last cut character goes.
    for (const char* f : {"F8", "F9", "F10", "F11", "F12"})
        SetDictionary(*s, f, "PDIC", 0);
    TYClass_Table& lay = Table(*o, "LAY");
    // The four codes with a group bit leave PETRO together with their commas; the quoted text and
    // the unknown "x" stay in their order.
    TYClass_Record* r = Row(lay, {{"DEPTH", "1"},
                                  {"PETRO", "G,ha,s,hb,nc,hd,'text',x"},
                                  {"F4", "no dictionary here"},
                                  {"F8", "emptied"}});
    o->IMPORT_RecodeSEPRecord(*r, *s);
    EXPECT_EQ(Value(r, lay, "PETRO"), "G,s,'text',x");
    EXPECT_EQ(Value(r, lay, "F4"), "no dictionary here");  // nothing to cut: kept
    // F8 loses its old content although no code moves there.
    EXPECT_EQ(Value(r, lay, "F8"), "");
    EXPECT_EQ(Value(r, lay, "F9"), "ha");
    EXPECT_EQ(Value(r, lay, "F10"), "hb");
    EXPECT_EQ(Value(r, lay, "F11"), "norm");
    EXPECT_EQ(Value(r, lay, "F12"), "hd");

    // A structure that is not SEP-compatible is left alone.
    s->GetDescription()->SetIsSEP1Compatible(false);
    TYClass_Record* other = Row(lay, {{"DEPTH", "2"}, {"PETRO", "ha"}, {"F8", "stays"}});
    o->IMPORT_RecodeSEPRecord(*other, *s);
    EXPECT_EQ(Value(other, lay, "F8"), "stays");
}

// Writes an object and reads the lines into a second one. Both calls use the same filter, so an
// entry has to suit both directions: the date gets eight columns because six would lose the
// century, and 1999 could not come back.
TEST_F(SEPText, WrittenLayersAndSamplesReadBack)
{
    Install(MakeSEPFilter("BOH", {SEPFirstLine[0],
                                  SEPFirstLine[1],
                                  SEPFirstLine[2],
                                  SEPFirstLine[3],
                                  {2, 20, 8, 0, 9},
                                  {2, 40, 10, 0, 7}}));
    auto o = NewObject("BOH");
    SetGeneral(*o, "KOMMENTAR", "Comment");
    SetGeneral(*o, "NAME", "B 7");
    SetGeneral(*o, "DRILLDATE", "24.12.1999");
    TYClass_Table& lay = Table(*o, "LAY");
    // "1.20/", 90 characters and "$" make 96, so the record runs over two lines and the reader has
    // to join them again.
    Row(lay, {{"DEPTH", "1.2"}, {"PETRO", QString(90, u'g').toLatin1().constData()}});
    Row(lay, {{"DEPTH", "3"}, {"PETRO", "S"}, {"F4", "fest"}});
    // The bottom 2.5 puts the sample into the second layer, 1.2 to 3.
    AddRow(Table(*o, "SMP"), {"", "", "P", "2", "2.5", "K2", "x", "GP", "a", "b", "c", nullptr});
    QStringList lines;
    ASSERT_EQ(o->EXPORT_WriteSEPToStrings(lines), 0);

    auto back = NewObject("BOH");
    EXPECT_EQ(back->IMPORT_ReadSEP1(lines, *Filters->GetFltr(QStringLiteral("BOH"))), 0);
    EXPECT_EQ(back->GENDATA_GetFieldContent("NAME"), "B 7");
    EXPECT_EQ(back->GENDATA_GetFieldContent("DRILLDATE"), "24.12.1999");
    const TYClass_Table& l = Table(*back, "LAY");
    ASSERT_EQ(l.GetRecordCount(), 2);
    EXPECT_EQ(Value(l.GetRecord(0), l, "PETRO"), QString(90, u'g'));
    EXPECT_EQ(Value(l.GetRecord(1), l, "F4"), "fest");
    const TYClass_Table& smp = Table(*back, "SMP");
    ASSERT_EQ(smp.GetRecordCount(), 1);
    // The text carries sample depths with two decimals, so "2" comes back as "2.00".
    EXPECT_EQ(Column(smp, 3), QStringList({"2.00"}));
    EXPECT_EQ(Column(smp, 5), QStringList({"K2"}));
    EXPECT_EQ(Column(smp, 6), QStringList({"x"}));
    EXPECT_EQ(Column(smp, 7), QStringList({"GP"}));
    EXPECT_EQ(Column(smp, 9), QStringList({"b"}));
    EXPECT_EQ(Column(smp, 10), QStringList({"c"}));
}

}  // namespace
