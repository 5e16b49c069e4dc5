/*
 * Checks the linked measurement table in two ways. The fixture-based tests put records into the
 * cached measurement list, run MakeSummaryTable() through Make() and compare whole columns, so
 * that the number and order of rows are checked along with the values. Records stay in the list
 * between two Make() calls of one test, while the result and the problem texts are those of the
 * latest call. The linking tests work on TIDO_Linker directly and compare its indexed rows with
 * those of a plain scan written out here.
 */
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include <QTemporaryDir>

#include <QRandomGenerator>

#include <numeric>
#include <random>

#include <algorithm>

namespace {

class SummaryTable : public MesdataTest {
protected:
    // Turns its arguments into a request and returns what MakeSummaryTable() returns, so that a
    // test can assert on it before reading Result, Linker and Problems. Without AWithObject the
    // request has no object, and the table then lacks the object's general data.
    bool Make(quint8 AType, const QStringList& AInvids, const QStringList& ATypes,
              TSVO_InterpretationTypes AOptions = 0, bool AWithObject = false,
              const QString& ASelection = QString())
    {
        TSummaryTableRequest request;
        request.Object = AWithObject ? &Object() : nullptr;
        request.INVIDType = AType;
        request.INVIDList = AInvids;
        request.DatTypList = ATypes;
        request.TableSelection = ASelection;
        request.Options = AOptions;
        // MakeSummaryTable() adds to the list it is given, so texts of an earlier call in the same
        // test would otherwise be counted again.
        Problems.clear();
        return MakeSummaryTable(*List, request, *Result, &Linker, &Problems);
    }
    // The field's texts, one per row in row order; an empty text stands for a row to which the
    // part gave no record or no value.
    QStringList Col(const char* AField) const { return Column(*Result, QString::fromLatin1(AField)); }

    QuarvoPtr<TYClass_Table> Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    TIDO_Linker Linker;
    QStringList Problems;
};

TEST_F(SummaryTable, SamplesLinkBySampleNameAndEachSampleGivesOneRow)
{
    // The two S1 records carry different dates and still have to meet in one row, which shows that
    // the sample name is the link here and the date is not.
    Rec(kMesSample1, "D1", "S1", "01.03.2025", {{"PH", "7.1"}});
    Rec(kMesSample1, "D1", "S2", "01.03.2025", {{"PH", "6.5"}});
    Rec(kMesSample1, "D2", "S1", "02.03.2025", {{"CL", "40"}});
    // The types are requested in reverse, so the order checked below cannot come from the request.
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"D2", "D1"}));
    EXPECT_EQ(Linker.LinkType, tidolt_smpname);
    // The parts follow the description's order, each field named by its data type.
    ASSERT_EQ(Linker.Count(), 2);
    EXPECT_EQ(Linker.Part(0).DatTypeDesc, QStringLiteral("D1"));
    EXPECT_EQ(Col("D1:SMPNAME"), (QStringList{"S1", "S2"}));
    EXPECT_EQ(Col("D1:PH"), (QStringList{"7.1", "6.5"}));
    EXPECT_EQ(Col("D2:CL"), (QStringList{"40", ""})) << "S2 has no D2 record";
    EXPECT_GE(Result->FindFieldIndex(kSummaryDepthField), 0);
    // A D2 sample without D1 record starts a row of its own.
    Rec(kMesSample1, "D2", "S3", "02.03.2025", {{"CL", "12"}});
    // D1 comes first in the linker and starts the rows for S1 and S2, taking along the D2 record
    // of S1. Then D2 is the first part with records left, and its S3 starts the third row.
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"D1", "D2"}));
    EXPECT_EQ(Col("D2:CL"), (QStringList{"40", "", "12"}));
    EXPECT_EQ(Col("D1:PH"), (QStringList{"7.1", "6.5", ""}));
}

TEST_F(SummaryTable, AStatePartNeverStartsARowAndGivesItsLatestRecordOnOrBeforeEachDate)
{
    for (const char* date : {"01.01.2025", "05.01.2025", "07.01.2025", "10.01.2025", "xx.01.2025"})
        Rec(kMesFilter, "D1", "", QString::fromLatin1(date), {{"PH", QString::fromLatin1(date).left(2)}});
    // The state records are entered out of date order and with 07.01. twice, so the lookup must
    // sort by date and still keep the entry order among equal dates. The row of 05.01. gets "a"
    // from 03.01., and the row of 10.01. gets "b" from the first record of 07.01.
    Rec(kMesFilter, "ST", "", "07.01.2025", {{"LEVEL", "b"}});
    Rec(kMesFilter, "ST", "", "03.01.2025", {{"LEVEL", "a"}});
    Rec(kMesFilter, "ST", "", "07.01.2025", {{"LEVEL", "b2"}});
    ASSERT_TRUE(Make(kSummaryFilters, {kMesFilter}, {"D1", "ST"}));
    EXPECT_EQ(Linker.LinkType, tidolt_smpdate);
    EXPECT_EQ(Linker.Part(1).StateIndex, kStatePartIndex);
    EXPECT_EQ(Col("D1:PH"), (QStringList{"01", "05", "07", "10", "xx"}));
    // The first of two records of the latest date; a date that is none reads 0.
    EXPECT_EQ(Col("ST:LEVEL"), (QStringList{"", "a", "b", "b", ""}));
    // Alone, a state part gives no row.
    ASSERT_TRUE(Make(kSummaryFilters, {kMesFilter}, {"ST"}));
    EXPECT_EQ(Result->GetRecordCount(), 0);
}

TEST_F(SummaryTable, GeneralDataEmptyInvidsAndUnknownTableTypes)
{
    Rec(kMesSample1, "D1", "S1", "01.03.2025", {{"PH", "7.1"}});
    // Marks the data type as loaded for this INVID without giving it a record. That differs from
    // an INVID which was not loaded at all, as the part after UnloadData() shows.
    Loaded(kMesSample2, "D1");
    const TSVO_InterpretationTypes empty = InterpretationOption(tsvo_AddEmptyMesDS);
    // The INVIDs are given with the empty one first, and the rows have to keep that order.
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample2, kMesSample1}, {"D1"}, empty, true));
    EXPECT_EQ(Col("INVID"), (QStringList{kMesSample2, kMesSample1}));
    EXPECT_EQ(Col("D1:PH"), (QStringList{"", "7.1"}));
    EXPECT_EQ(Col("___:%BEG+OFF"), (QStringList{"4", ""})) << "the empty INVID's row takes the sample top";
    EXPECT_EQ(Col("INVZEND"), (QStringList{"4.5", "2"}));
    EXPECT_EQ(Linker.ZBegField, Result->FindFieldIndex(QStringLiteral("INVZBEG")));

    ASSERT_TRUE(Make(kSummarySamples, {kMesSample2, kMesSample1}, {"D1"}, 0, true));
    EXPECT_EQ(Col("INVID"), QStringList{kMesSample1}) << "without the option no row";
    // Never loaded: no row, whatever the options; so for an INVID differing in case.
    List->UnloadData();
    Rec(kMesSample1, "D1", "S1", "01.03.2025", {{"PH", "7.1"}});
    // The records are stored under the INVID as spelled in kMesSample1, so its lower-case form
    // finds nothing and counts as not loaded. The option for empty INVIDs makes no row for it
    // either.
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample2, kMesSample1.toLower()}, {"D1"}, empty, true));
    EXPECT_EQ(Result->GetRecordCount(), 0);

    // The location's general data go into every row of its measurements.
    Rec(kMesLocation, "D2", "", "01.01.2024", {{"CL", "5"}});
    Rec(kMesLocation, "D2", "", "02.01.2024", {{"CL", "6"}});
    ASSERT_TRUE(Make(kSummaryLocation, {kMesLocation}, {"D2"}, 0, true));
    EXPECT_EQ(Col("LONGNAME"), (QStringList{"Well 1", "Well 1"}));
    // The start depth comes from a different general field for each table type: ZCOORDB for a
    // location, INVZBEG for a sample as checked above.
    EXPECT_EQ(Linker.ZBegField, Result->FindFieldIndex(QStringLiteral("ZCOORDB")));

    // Result still holds the two location rows when the loop starts, so the checks also show that
    // a refused table type leaves neither fields nor rows of the earlier table behind.
    for (quint8 type : {quint8(5), quint8(0)}) {
        EXPECT_FALSE(Make(type, {kMesLocation}, {"D2"}, 0, true));
        EXPECT_EQ(Result->FieldDefs()->Count(), 0);
        EXPECT_EQ(Result->GetRecordCount(), 0);
    }
    EXPECT_FALSE(Make(kSummaryLocation, {}, {"D2"}));
}

TEST_F(SummaryTable, OffsetsLinkDepthsWinAndRowsAreSortedByDepth)
{
    // Offsets of one sample: the depth field, when there is one, fills the depth column.
    Rec(kMesSample1, "DP", "S1", "", {{"OFFS", "3"}, {"DEPTH", "3.5"}, {"VAL", "c"}});
    // This record has no DEPTH, so its depth column is filled by way of the offset and reads 1.
    // The next one has offset 2 and depth 0.5, and the depth wins. Sorted by that column the rows
    // are b, a, c; by offset they would be a, b, c, and in entry order c, a, b.
    Rec(kMesSample1, "DP", "S1", "", {{"OFFS", "1"}, {"VAL", "a"}});
    Rec(kMesSample1, "DP", "S1", "", {{"OFFS", "2"}, {"DEPTH", "0.5"}, {"VAL", "b"}});
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"DP", "D1"}, 0, true));
    EXPECT_TRUE(Linker.LinkOffsets);
    EXPECT_EQ(Col("DP:VAL"), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(Col("___:%BEG+OFF"), (QStringList{"0.5", "1", "3.5"}));
    // Of the two requested types just DP has a depth field, so one index is recorded.
    EXPECT_EQ(Linker.DepthFields.size(), 1);
}

TEST_F(SummaryTable, ASelectionThatCannotBeAppliedKeepsTheDataAndSaysSo)
{
    Rec(kMesSample1, "D1", "S1", "01.03.2025", {{"PH", "7.1"}});
    Rec(kMesSample1, "D1", "S2", "01.03.2025", {{"PH", "6.5"}});
    // A selection names a column as the table does, data type and field between dollar signs. Here
    // 7.1 passes and the row with 6.5 is dropped.
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"D1"}, 0, false, QStringLiteral("$D1:PH$ > 7")));
    EXPECT_EQ(Col("D1:PH"), QStringList{"7.1"});
    EXPECT_TRUE(Problems.isEmpty());
    // The second condition lacks its right-hand value, so the expression cannot be evaluated. The
    // call still succeeds, both rows stay, and one text tells of it.
    ASSERT_TRUE(
        Make(kSummarySamples, {kMesSample1}, {"D1"}, 0, false, QStringLiteral("$D1:PH$ > 1 and $D1:PH$ <")));
    EXPECT_EQ(Col("D1:PH"), (QStringList{"7.1", "6.5"}));
    EXPECT_EQ(Problems.size(), 1);
}

TEST_F(SummaryTable, AComplexDataTypeGivesARowPerPathThroughItsMatchingChildren)
{
    // Builds a root type CX with a nested type CS in a group. Their records are joined by key: a
    // child's mrf_PARSMPID names the mrf_SMPID of its parent.
    TYClass_MeasurementDataType* root = Type("CX", 0, {{"NOTE", "C", 20, 0, "Note", ""}});
    auto* group = root->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
    group->SetName(QStringLiteral("Parts"));
    auto* sub = group->MeasurementDataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    sub->SetDescriptor(QStringLiteral("CS"));
    auto* params =
        sub->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    params->SetDescriptor(QStringLiteral("G1"));
    params->ParamDefs()->AddField(QStringLiteral("VAL"), QStringLiteral("C"), 10, 0);
    sub->MESPARAM_Changed();
    // The list is initialised again because the description has gained two types since the fixture
    // was set up.
    List->InitalizeMeasurementDescription(*Desc, QString());
    Rec(kMesSample1, "CX", "S1", "", {{"NOTE", "first"}})->SetValue(mrf_SMPID, QStringLiteral("10"));
    Rec(kMesSample1, "CX", "S2", "", {{"NOTE", "second"}})->SetValue(mrf_SMPID, QStringLiteral("11"));
    for (const char* v : {"p", "q"})
        Rec(kMesSample1, "CS", "", "", {{"VAL", QString::fromLatin1(v)}})
            ->SetValue(mrf_PARSMPID, QStringLiteral("10"));
    // No CX record has the key 12, so this child hangs on no path and must not appear in the
    // table.
    Rec(kMesSample1, "CS", "", "", {{"VAL", "other"}})->SetValue(mrf_PARSMPID, QStringLiteral("12"));
    // Asking for the child type alone brings in the columns of its root as well, and both make up
    // a single part. S1 has two children and gives two rows that repeat its note; S2 has none and
    // gives one row with an empty child value.
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"CS"}));
    ASSERT_EQ(Linker.Count(), 1);
    EXPECT_EQ(Col("CX:NOTE"), (QStringList{"first", "first", "second"}));
    EXPECT_EQ(Col("CS:VAL"), (QStringList{"p", "q", ""}));
}

// The object's ground description "GD": three main layers, and sample 1
// from 1.5 to 2 with two layers of its own.
TYClass_UGL_Borehole* DescribeSampleOne(TYClass_QuarvoObject& AObject)
{
    // The main layers give bottoms from the surface, so they cover 0 to 1, 1 to 3 and 3 to 6. The
    // borehole is filled completely before it is handed to the object.
    QuarvoPtr<TYClass_UGL_Borehole> borehole = TY_Quarvo::CreateRoot<TYClass_UGL_Borehole>();
    for (const auto& [bottom, unit] :
         {std::pair{1.0, "Topsoil"}, std::pair{3.0, "Sand"}, std::pair{6.0, "Clay"}}) {
        auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        layer->SetBottom(bottom);
        layer->SetGroundUnit(QString::fromLatin1(unit));
    }
    // Sample 1 from 1.5 to 2: two layers of its own.
    auto* sample = borehole->SampleData()->UGL_Samples()->AddClassToCollection<TYClass_UGL_Sample>();
    // The INVID is stored in lower case on purpose: the sample has to be found although the
    // measurements use the spelling of kMesSample1.
    sample->SetINVID(kMesSample1.toLower());
    sample->SampleTop = 1.5;
    sample->SampleBottom = 2;
    // These bottoms count from the top of the sample: with a top of 1.5 the layers run from 1.5 to
    // 1.7 and from 1.7 to 2, the second ending at SampleBottom.
    for (const auto& [bottom, text] : {std::pair{0.2, "silty sand"}, std::pair{0.5, "gravelly sand"}}) {
        auto* layer = sample->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        layer->SetBottom(bottom);
        layer->SetDescription(QString::fromLatin1(text));
    }
    // The address is taken before the move, which leaves the local pointer empty. From then on the
    // object's table owns the borehole, and the returned pointer is valid as long as the table
    // keeps it.
    TYClass_UGL_Borehole* own = borehole.get();
    AObject.TABLES_TableNeeded(QStringLiteral("GD"))->SetTableClassData(std::move(borehole));
    return own;
}

TEST_F(SummaryTable, SampleRowsCarryTheirSampleLayersAndTheMainLayersGroundUnit)
{
    DescribeSampleOne(Object());
    // The measurement lies exactly on the top of the first sample layer, which is the depth the
    // option atTop looks for. It also falls into the main layer from 1 to 3, hence the ground unit
    // Sand.
    Rec(kMesSample1, "DP", "S1", "", {{"OFFS", "1.5"}, {"VAL", "a"}});
    const TSVO_InterpretationTypes atTop = InterpretationOption(tsvo_SampleGroundDescriptionAtTop);
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"DP"}, atTop, true));
    EXPECT_EQ(Col("DP:VAL"), QStringList{"a"});
    EXPECT_EQ(Col("%DADORIVU"), QStringList{"silty sand"});
    EXPECT_EQ(Col("%DADORIVU_FROM"), QStringList{"1.50"});
    EXPECT_EQ(Col("%DADORIVU_TO"), QStringList{"1.70"});
    EXPECT_EQ(Col("%DADORIVU_GROUNDUNIT"), QStringList{"Sand"});
    // Layers no row reached get rows of their own, in depth order.
    ASSERT_TRUE(
        Make(kSummarySamples, {kMesSample1}, {"DP"}, atTop | InterpretationOption(tsvo_AddEmptyMesDS), true));
    // The measured row uses up the first layer. The second one gets a row with its own top, 1.5 +
    // 0.2 = 1.70, as depth and with the INVID filled in, so that it can still be assigned to its
    // sample.
    EXPECT_EQ(Col("%DADORIVU"), (QStringList{"silty sand", "gravelly sand"}));
    EXPECT_EQ(Col("___:%BEG+OFF"), (QStringList{"1.5", "1.70"}));
    EXPECT_EQ(Col("INVID"), (QStringList{kMesSample1, kMesSample1}));
}

// Each named style set of the ground description's configuration gives a
// column, filled from the sample layer; a sheet that does not transform
// leaves its column empty and says so, and the table is still made.
TEST_F(SummaryTable, TheSpecialStyleSheetsGiveAColumnPerNamedSet)
{
    QTemporaryDir folder;
    // The configuration is written to a file and read back through TUGLConfigs, as the table finds
    // it by descriptor. The text GD has to agree in the configuration, the file name and the
    // borehole, and the standard's ID 1 in the configuration and the borehole.
    QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
    conf->ConfDescriptor = QStringLiteral("GD");
    auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
    standard->SetStandardID(1);
    for (const auto& [name, macro, xsl] :
         {std::tuple{"Short", "SHORTTEXT",
                     "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                     "<xsl:output method=\"text\"/><xsl:template match=\"/\">short to "
                     "<xsl:value-of select=\"MAINLAYER/@To\"/></xsl:template></xsl:stylesheet>"},
          std::tuple{"Broken", "BROKEN", "<xsl:stylesheet"}}) {
        auto* set = standard->UGL_Conf_ExtendedTransStyleSheets()
                        ->AddClassToCollection<TYClass_UGL_Conf_TransStyleSheets>();
        set->SetName(QString::fromLatin1(name));
        set->SetMacroName(QString::fromLatin1(macro));
        set->MainLayerXSL()->SetContent(QString::fromLatin1(xsl));
    }
    conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(folder.path(), QStringLiteral("GD")));
    TUGLConfigs configs;
    configs.CheckLoadUGL(folder.path(), QStringLiteral("GD"));
    ASSERT_NE(configs.FindUGL(QStringLiteral("GD")), nullptr);
    // Declared after configs and so destroyed before it, which ends the installation while the
    // configurations still exist.
    TUGLConfigsInstallation installed(configs);
    TYClass_UGL_Borehole* borehole = DescribeSampleOne(Object());
    borehole->SetStandardID(1);
    borehole->FSampleGD_Config_Descriptor = QStringLiteral("GD");
    Rec(kMesSample1, "DP", "S1", "", {{"OFFS", "1.5"}, {"VAL", "a"}});
    const TSVO_InterpretationTypes atTop = InterpretationOption(tsvo_SampleGroundDescriptionAtTop);
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"DP"}, atTop, true));
    EXPECT_LT(Result->FindFieldIndex(QStringLiteral("SHORTTEXT")), 0) << "only when asked";
    const TSVO_InterpretationTypes styles = atTop | InterpretationOption(tsvo_TranslateSpecialStyleSheets);
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"DP"}, styles, true));
    EXPECT_EQ(Col("%DADORIVU"), QStringList{"silty sand"});
    // An assertion that stops the test, because first() on an empty list below would be invalid.
    ASSERT_EQ(Col("SHORTTEXT").size(), 1);
    // The sheet prints the layer's lower end, 1.5 + 0.2 = 1.7. Comparing just the start of the
    // text leaves the number of decimals open.
    EXPECT_TRUE(Col("SHORTTEXT").first().startsWith(QStringLiteral("short to 1.7")))
        << Col("SHORTTEXT").first().toStdString();
    EXPECT_EQ(Col("BROKEN"), QStringList{""});
    EXPECT_EQ(Problems.size(), 1);
    // The rows of the layers no measurement reached carry them too.
    ASSERT_TRUE(Make(kSummarySamples, {kMesSample1}, {"DP"},
                     styles | InterpretationOption(tsvo_AddEmptyMesDS), true));
    ASSERT_EQ(Col("SHORTTEXT").size(), 2);
    EXPECT_TRUE(Col("SHORTTEXT").at(1).startsWith(QStringLiteral("short to 2")))
        << Col("SHORTTEXT").at(1).toStdString();
}

// ---- The indexed linking against the literal algorithm ------------------------------------------------

// The literal algorithm: take the first record of the first part with
// records, then scan every other part for its first equal link. (Placed
// records are marked rather than erased, which keeps its order and its
// scans but not the cost of moving the rest.)
std::vector<TIDO_LinkedRow> LiteralLink(const TIDO_Linker& ALinker)
{
    // What is left of one part. Links and Dates are indexed by record index and stay complete,
    // which the state parts rely on; Records pairs each link's hash with its record index, Gone
    // marks the placed ones, and no record before Front is still free.
    struct TRest {
        std::vector<std::pair<size_t, int>> Records;
        std::vector<char> Gone;
        size_t Front = 0;
        std::vector<QString> Links;
        std::vector<double> Dates;
        bool Empty()
        {
            // Besides answering, this moves Front on to the first record still free. The caller
            // reads the starter's record at Front right after, so it depends on this call having
            // returned false.
            while (Front < Records.size() && Gone[Front])
                ++Front;
            return Front >= Records.size();
        }
    };
    const int n = ALinker.Count();
    std::vector<TRest> rest(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        const TIDO_LinkPart& part = ALinker.Part(p);
        TRest& r = rest[size_t(p)];
        for (int i = 0; i < part.RecordCount(); ++i) {
            r.Links.push_back(LinkText(*part.PartData->GetRecord(i), part.LinkField));
            // The hash lets the long scan below compare numbers first and look at the text when
            // they agree.
            r.Records.emplace_back(qHash(r.Links.back()), i);
            r.Dates.push_back(LinkDate(r.Links.back()));
        }
        r.Gone.assign(r.Records.size(), 0);
    }
    std::vector<TIDO_LinkedRow> rows;
    // Each round places at least the starting record, so the loop ends once the parts other than
    // state parts have run out.
    while (true) {
        int start = -1;
        for (int p = 0; p < n && start < 0; ++p)
            if (ALinker.Part(p).StateIndex != kStatePartIndex && !rest[size_t(p)].Empty()) start = p;
        if (start < 0) break;
        TIDO_LinkedRow row;
        row.Starter = start;
        row.Records.assign(size_t(n), -1);
        TRest& starter = rest[size_t(start)];
        const int first = starter.Records[starter.Front].second;
        starter.Gone[starter.Front] = 1;
        row.Records[size_t(start)] = first;
        const QString value = starter.Links[size_t(first)];
        const size_t hash = qHash(value);
        // A record with an empty link still makes a row, but a row of its own: two records without
        // a date or name do not belong together.
        if (n > 1 && !value.isEmpty())
            for (int q = 0; q < n; ++q) {
                if (q == start) continue;
                const TIDO_LinkPart& other = ALinker.Part(q);
                // When offsets are linked, a part without an offset field cannot take part in
                // another part's row; its records start their own rows later.
                if (ALinker.LinkOffsets && other.OffsetField < 0) continue;
                TRest& r = rest[size_t(q)];
                if (other.StateIndex == kStatePartIndex) {
                    if (ALinker.LinkType == tidolt_smpdate) {
                        const double date = LinkDate(value);
                        int best = -1;
                        double bestDate = 0;
                        for (int i = 0; i < int(r.Links.size()); ++i) {
                            const double d = r.Dates[size_t(i)];
                            // The strict comparison keeps the earliest entry among equal dates. An
                            // undated state record counts as 0 and is taken when nothing later
                            // fits; a row with an unreadable date has 0 too and can match nothing
                            // but such records.
                            if (d <= date && (best < 0 || d > bestDate)) {
                                best = i;
                                bestDate = d;
                            }
                        }
                        row.Records[size_t(q)] = best;
                    } else {
                        const auto it = std::find(r.Links.begin(), r.Links.end(), value);
                        row.Records[size_t(q)] = it == r.Links.end() ? -1 : int(it - r.Links.begin());
                    }
                    // State records are not marked as gone, so the next row can use the same one
                    // again.
                    continue;
                }
                // Raw arrays: the scan is the quadratic part, also in debug builds.
                const std::pair<size_t, int>* records = r.Records.data();
                char* gone = r.Gone.data();
                const size_t count = r.Records.size();
                // Front may lag behind the first free record, which costs a few steps but skips
                // nothing, since all records before it are placed.
                for (size_t i = r.Front; i < count; ++i)
                    if (!gone[i] && records[i].first == hash && r.Links[size_t(records[i].second)] == value) {
                        row.Records[size_t(q)] = records[i].second;
                        gone[i] = 1;
                        // One record per part and row: with a date twice in both parts, the second
                        // pair is left for a later row and the two are not multiplied into four.
                        break;
                    }
            }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Two data types linked by date, the second shuffled and without 10 % of
// the dates, some dates twice, some empty; a small state part.
struct TLinkFixture {
    std::vector<QuarvoPtr<TYClass_Table>> Tables;
    TIDO_Linker Linker;

    TLinkFixture(int ARecords, quint32 ASeed)
    {
        QRandomGenerator random(ASeed);
        const QDate start(2000, 1, 1);
        // The reference stays valid when Tables grows, because the vector moves the owning
        // pointers and not the tables themselves.
        auto table = [&]() -> TYClass_Table& {
            Tables.push_back(TY_Quarvo::CreateRoot<TYClass_Table>());
            return *Tables.back();
        };
        // The date for number i: 13, 110 and so on give an empty text, and numbers with remainder
        // 3 by 7 repeat the day before, so that 2 and 3 both give 03.01.2000.
        auto date = [&](int i) {
            if (i % 97 == 13) return QString();
            return start.addDays(i % 7 == 3 ? i - 1 : i).toString(QStringLiteral("dd.MM.yyyy"));
        };
        TYClass_Table& first = table();
        for (int i = 0; i < ARecords; ++i)
            first.AppendRecord()->SetValue(mrf_SMPDATE, date(i));
        std::vector<int> order(static_cast<size_t>(ARecords));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(ASeed));
        TYClass_Table& second = table();
        for (int i : order)
            if (random.bounded(10) != 0) second.AppendRecord()->SetValue(mrf_SMPDATE, date(i));
        TYClass_Table& state = table();
        // The numbers run from -15 to ARecords + 14, so state dates can fall before the first and
        // after the last measurement. Rows without any state on or before their date are possible
        // as well.
        for (int i = 0; i < 40; ++i)
            state.AppendRecord()->SetValue(mrf_SMPDATE, date(int(random.bounded(ARecords + 30)) - 15));
        Linker.LinkType = tidolt_smpdate;
        int index = 0;
        for (TYClass_Table* t : {&first, &second, &state}) {
            auto part = std::make_unique<TIDO_LinkPart>();
            part->PartData = t;
            part->FreePartData = false;
            part->LinkField = mrf_SMPDATE;
            // The state part gets the index that sorts it last, so its records are found at
            // position 2 of each row.
            part->StateIndex = t == &state ? kStatePartIndex : index;
            ++index;
            Linker.Insert(std::move(part));
        }
    }
};

// Compares row by row in order; the sizes are checked first because the loop indexes both lists by
// the length of the first.
bool SameRows(const std::vector<TIDO_LinkedRow>& A, const std::vector<TIDO_LinkedRow>& B)
{
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i].Starter != B[i].Starter || A[i].Records != B[i].Records) return false;
    return true;
}

// The parameters are the number of records and the seed. With the seed fixed, a failing case can
// be run again with the same data.
class SummaryTableLinkingSizes : public ::testing::TestWithParam<std::pair<int, quint32>> {};

TEST_P(SummaryTableLinkingSizes, TheIndexedLinkingGivesTheLiteralRows)
{
    {
        const auto [records, seed] = GetParam();
        TLinkFixture fixture(records, seed);
        const std::vector<TIDO_LinkedRow> indexed = fixture.Linker.Link();
        const std::vector<TIDO_LinkedRow> literal = LiteralLink(fixture.Linker);
        EXPECT_TRUE(SameRows(indexed, literal)) << records << " records";
        // Each record of the first part starts a row, which makes up the given number. The second
        // part has no date more often than the first, so its dated records all find a partner, and
        // the rows beyond that number come from its records with an empty date.
        EXPECT_GT(indexed.size(), size_t(records)) << "the missing dates give rows of their own";
        const auto withState = std::count_if(indexed.begin(), indexed.end(),
                                             [](const TIDO_LinkedRow& r) { return r.Records[2] >= 0; });
        // Makes sure that the comparison has really covered rows with a state record; equal rows
        // without one would prove nothing about the date lookup.
        EXPECT_GT(withState, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(Records, SummaryTableLinkingSizes,
                         ::testing::Values(std::pair{1000, 7u}, std::pair{20000, 11u}));

TEST(SummaryTableLinking, PartsKeepTheirOrderByStateIndexWithEqualKeysInInsertionOrder)
{
    TIDO_Linker linker;
    // Both keys that occur twice are entered with other keys in between, so the expected order
    // needs sorting by key and entry order within a key: B before C for 1, S1 before S2 for 999.
    for (const auto& [index, name] : {std::pair{999, "S1"}, std::pair{1, "B"}, std::pair{0, "A"},
                                      std::pair{1, "C"}, std::pair{999, "S2"}}) {
        auto part = std::make_unique<TIDO_LinkPart>();
        part->StateIndex = index;
        part->DatTypeDesc = QString::fromLatin1(name);
        linker.Insert(std::move(part));
    }
    QStringList names;
    for (int i = 0; i < linker.Count(); ++i)
        names << linker.Part(i).DatTypeDesc;
    EXPECT_EQ(names, (QStringList{"A", "B", "C", "S1", "S2"}));
    // None of these parts was given a table, so the search also has to cope with an unset
    // PartData.
    EXPECT_EQ(linker.SearchPartWithData(), nullptr);
}

TEST(SummaryTableLinking, LinkDatesReadOnlyDayMonthYear)
{
    // Counting from 30.12.1899 as 0, 31.12. is 1, 01.01.1900 is 2 and 02.01.1900 is 3.
    EXPECT_EQ(LinkDate(QStringLiteral("02.01.1900")), 3.0) << "day numbers from 30.12.1899";
    // Rejected are the empty text, a day and month without leading zeros, the year first, letters
    // in the right pattern, and a day that does not exist.
    for (const char* text : {"", "1.1.2020", "2020-01-01", "xx.yy.zzzz", "32.13.2020"})
        EXPECT_EQ(LinkDate(QString::fromLatin1(text)), 0.0) << text;
    // As text 31.12.2019 would sort after 01.01.2020, so the order must come from the date number.
    // The second text also shows that a time after the date does no harm.
    EXPECT_LT(LinkDate(QStringLiteral("31.12.2019")), LinkDate(QStringLiteral("01.01.2020 10:00")));
}

}  // namespace
