// Record validation of the edit object: from/to pairs, the FELT layer rules
// and the chronostratigraphy, the layer-query syntax message, dates of the
// general data, well installations, groundwater rows, interpretation groups,
// the TK25 sheet and the object type's plausibility rules.
#include "model/objects/EditObjectTestSupport.h"

#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objects/IQuarvoObjectTextServices.h"

namespace {

using namespace EditTest;

// A fixed day replaces the real date, so the future-date cases give the same result whenever they
// run: 14.05.2026 still counts as today, while 15.05.2026 already lies ahead.
QDate ValidationToday()
{
    return QDate(2026, 5, 14);
}

// Base of the validation tests. It swaps the message texts for short markers and pins today's
// date; the tests then name the changed fields in Validate and read the message, and through Info
// the field to focus.
class RecordValidation : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // Each message id becomes its own text, 1650 giving "m1650", so an expected string tells
        // exactly which rule fired and not merely that one did.
        for (quint16 id : {1650, 1648, 1852, 2595, 2596, 9139, 9000, 4454, 4436, 2819, 9002,
                           4438, 4439, 4440, 4443, 9003, 4437, 4441, 4444, 4445, 4446, 9013})
            Texts.Set(id, QStringLiteral("m%1").arg(id));
        // Texts with %s show that the rule fills in its arguments: 4442 takes two codes, 2683
        // takes text 2441, and 9011 ends in a blank because text 9013 is joined directly behind
        // it.
        Texts.Set(4442, QStringLiteral("m4442 %s %s"));
        Texts.Set(2683, QStringLiteral("m2683 %s"));
        Texts.Set(2441, QStringLiteral("Measurement values"));
        Texts.Set(9011, QStringLiteral("m9011 %s "));
        // The function replaced here is kept, as TearDown has to put it back; otherwise the fixed
        // day would leak into tests that run later in the same process.
        FPreviousToday = SetQuarvoTodayFunction(&ValidationToday);
    }
    void TearDown() override
    {
        SetQuarvoTodayFunction(FPreviousToday);
        EditFixture::TearDown();
    }
    // The validation of the changed fields; the message, or "" when valid.
    QString Validate(TYClass_QuarvoEditObject& AObject, TYClass_Table& ATable, TYClass_Record& ARecord,
                     std::initializer_list<const char*> AChanged)
    {
        // Starts from a fresh result, so a verdict or focus field from an earlier call in the same
        // test cannot be mistaken for this one.
        Info = TTY_ValidInfo();
        // The changed fields are passed separately from the record's values. Many rules run only
        // if their fields are in this list, so the same record can fail with one list and pass
        // with another.
        AObject.Edit_ValidateRecordContent(ATable, ARecord, *Fields(ATable, AChanged), Info);
        return Info.IsValid ? QString() : Info.ErrorMessage;
    }

    TestResourceTable Texts;
    // Holds the result of the last Validate call; tests read InFieldIndex from it right after the
    // call, before the next one overwrites it.
    TTY_ValidInfo Info;

private:
    TQuarvoTodayFunction FPreviousToday = nullptr;
};

// The row starts at 3 and ends at 2. With both fields reported the pair is refused and the end
// gets the focus; with the start alone the same wrong pair passes. An end of 3 equals the start
// and is accepted.
TEST_F(RecordValidation, ASampleEndAboveItsStartFailsOnlyWhenBothWereChanged)
{
    BuildBorehole();
    auto object = Edit("BOH");
    TYClass_Table& samples = *object->TABLES_TableNeeded(QStringLiteral("SMP"));
    TYClass_Record* sample = AddRow(samples, {nullptr, nullptr, "ABC1230042PRB001", "1", "3", "2"});
    EXPECT_EQ(Validate(*object, samples, *sample, {"INVZBEG", "INVZEND"}), QStringLiteral("m1650"));
    EXPECT_EQ(Info.InFieldIndex, Index(samples, "INVZEND"));
    EXPECT_EQ(Validate(*object, samples, *sample, {"INVZBEG"}), QString());
    sample->SetValue(Index(samples, "INVZEND"), QStringLiteral("3"));
    EXPECT_EQ(Validate(*object, samples, *sample, {"INVZBEG", "INVZEND"}), QString()) << "equal depths";
}

// ---- FELT layers
// --------------------------------------------------------------------------------------------

class FELTValidation : public RecordValidation {
protected:
    // Structure, object type and dictionaries are set up before the object is opened at the end,
    // and Table is then fetched from that object.
    void SetUp() override
    {
        RecordValidation::SetUp();
        Structure = LayerStructure("FELTSCHV", 2, true,
                                   {{"PRJ_ID", "C", 6},
                                    {"LOCID", "N", 10},
                                    {"DEPTHFROM", "N", 10},
                                    {"DEPTHTO", "N", 10},
                                    {"LAYERID", "N", 10},
                                    {"LAYERCNTR", "N", 10},
                                    {"HBS1"},
                                    {"HBS2"},
                                    {"NBS1"},
                                    {"A1"},
                                    {"NBS2"},
                                    {"A2"},
                                    {"NBS3"},
                                    {"A3"},
                                    {"NBS4"},
                                    {"A4"},
                                    {"NBS5"},
                                    {"A5"},
                                    {"MERKM1"},
                                    {"MA1"},
                                    {"MERKM2"},
                                    {"MA2"},
                                    {"F1"},
                                    {"F2"},
                                    {"ABFOLGE"},
                                    {"CHRSTRAT"}});
        Type("FELTSCHV", {"FELTSCHV"});
        Petrography = &AddDictionary("FEPET", {{"G"}, {"S"}, {"T"}, {"U"}, {"K"}, {"W"}, {"X"}});
        // W and X each get a type that the other codes lack. The tests on repeated components and
        // on the main component's place depend on this, so plain codes such as G or S cannot
        // replace them there.
        AddTypes(*Petrography, "W", {1});
        AddTypes(*Petrography, "X", {2});
        // All seven component fields share one dictionary, so a code can stand in a main slot
        // (HBS) or a secondary slot (NBS) and be compared across them.
        for (const char* field : {"HBS1", "HBS2", "NBS1", "NBS2", "NBS3", "NBS4", "NBS5"})
            SetDictionary(*Structure, field, "FEPET", 0);
        Chrono = &AddDictionary("FECHR", {{"QHO"}, {"QPL"}, {"TPL"}});
        // The tree runs from the young to the old.
        for (const char* code : {"QHO", "QPL", "TPL"})
            Chrono->RootNode()->AddChildNode(dicttn_code, QString::fromLatin1(code));
        SetDictionary(*Structure, "CHRSTRAT", "FECHR", 0);
        Object = Edit("FELTSCHV");
        Table = Object->TABLES_TableNeeded(QStringLiteral("FELTSCHV"));
    }
    // Adds a layer with a few preset values and then writes the given ones over them, so a case
    // may override a preset, for instance LAYERCNTR "1" instead of "0". Fields that are not named
    // keep what the new row holds.
    TYClass_Record* Layer(std::initializer_list<std::pair<const char*, const char*>> AValues)
    {
        TYClass_Record* record = Row(*Table, {{"DEPTHTO", "2"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
        for (const auto& [name, value] : AValues)
            record->SetValue(Index(*Table, name), QString::fromLatin1(value));
        return record;
    }

    TYClass_TableStructure* Structure = nullptr;
    TYClass_Dictionary* Petrography = nullptr;
    TYClass_Dictionary* Chrono = nullptr;
    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    // Raw pointer obtained from Object, so it must not be used after Object is released.
    TYClass_Table* Table = nullptr;
};

// Covers gaps and repeats among the components: NBS2 without NBS1 gives m4439, "G" beside "g"
// gives m4438 because case is ignored, and a sign in A1 without a component in NBS1 gives m4440.
TEST_F(FELTValidation, TheComponentSlotsFollowTheirRules)
{
    // These types are added after SetUp has opened the object, and the T/U case still expects
    // m4442, so validation has to see dictionary changes made later. The message names both codes
    // in slot order.
    AddTypes(*Petrography, "T", {3});
    AddTypes(*Petrography, "U", {4});
    // The first two cases hold the same five components and differ only in their signs: three
    // times "+" is refused with m4443, three times "-" passes. An empty Expected means the layer
    // is valid.
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> Values;
        const char* Expected;
    } cases[] = {
        {{{"HBS1", "G"},
          {"HBS2", "S"},
          {"NBS1", "K"},
          {"A1", "+"},
          {"NBS2", "W"},
          {"A2", "+"},
          {"NBS3", "X"},
          {"A3", "+"}},
         "m4443"},
        {{{"HBS1", "G"},
          {"HBS2", "S"},
          {"NBS1", "K"},
          {"A1", "-"},
          {"NBS2", "W"},
          {"A2", "-"},
          {"NBS3", "X"},
          {"A3", "-"}},
         ""},
        {{{"HBS1", "G"}, {"NBS2", "S"}}, "m4439"},
        {{{"HBS1", "G"}, {"NBS1", "g"}}, "m4438"},
        {{{"HBS1", "G"}, {"A1", "+"}}, "m4440"},
        {{{"HBS1", "T"}, {"NBS1", "U"}}, "m4442 T U"},
        {{{"HBS1", "G"}, {"HBS2", "S"}, {"NBS1", "K"}, {"NBS2", "W"}, {"NBS3", "X"}, {"NBS4", "T"}}, "m4443"},
        {{{"HBS1", "G"}, {"NBS1", "K"}, {"NBS2", "W"}}, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Rules can also look at the other rows of the table, so the layer of the previous case
        // must be gone before the next one is judged.
        Table->ClearRecords();
        TYClass_Record* layer = Layer(c.Values);
        // HBS1 alone is reported as changed, yet faults in NBS and A fields are found too: the
        // component rules look at the whole layer.
        EXPECT_EQ(Validate(*Object, *Table, *layer, {"HBS1"}), QString::fromLatin1(c.Expected))
            << "case " << n;
        if (*c.Expected) {
            // The focus goes to the field that was changed, not to the slot at fault; in the NBS2
            // gap case it is still HBS1.
            EXPECT_EQ(Info.InFieldIndex, Index(*Table, "HBS1")) << "case " << n;
        }
        ++n;
    }
}

// An attribute in MERKM2 needs one in MERKM1, the two may not be equal even in different case, and
// a sign in MA1 needs its attribute. Equal colours are refused when F2 is changed, but not when F1
// is.
TEST_F(FELTValidation, AttributesColoursAndTheMainComponentsPlace)
{
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> Values;
        std::initializer_list<const char*> Changed;
        const char* Expected;
        const char* Focus;
    } cases[] = {
        {{{"MERKM2", "fest"}}, {"MERKM1"}, "m4437", "MERKM1"},
        {{{"MERKM1", "fest"}, {"MERKM2", "FEST"}}, {"MERKM1"}, "m9003", "MERKM1"},
        {{{"MA1", "+"}}, {"MERKM1"}, "m4441", "MERKM1"},
        {{{"F1", "rot"}, {"F2", "rot"}}, {"F2"}, "m9002", "F2"},
        {{{"F1", "rot"}, {"F2", "rot"}}, {"F1"}, "", ""},
        {{{"HBS1", "X"}, {"LAYERCNTR", "1"}}, {"HBS1"}, "m2819", "HBS1"},
    };
    for (const auto& c : cases) {
        Table->ClearRecords();
        TYClass_Record* layer = Layer(c.Values);
        EXPECT_EQ(Validate(*Object, *Table, *layer, c.Changed), QString::fromLatin1(c.Expected))
            << c.Expected;
        // An empty Focus marks a valid case, for which there is no field to compare.
        if (*c.Focus) {
            EXPECT_EQ(Info.InFieldIndex, Index(*Table, c.Focus)) << c.Expected;
        }
    }
    // Two layers with the same code W but different LAYERID values. The first row passes although
    // the second repeats its code; the second is refused, so the outcome depends on which row is
    // being validated.
    Table->ClearRecords();
    Layer({{"HBS1", "W"}});
    TYClass_Record* second = Layer({{"HBS1", "W"}, {"LAYERID", "1"}});
    EXPECT_EQ(Validate(*Object, *Table, *Table->GetRecord(0), {"HBS1"}), QString());
    EXPECT_EQ(Validate(*Object, *Table, *second, {"HBS1"}), QStringLiteral("m4436"));
}

// Entries are split at "-" and ranked by their place in the dictionary tree. TPL stands after QHO
// there and is therefore older, so "TPL-QHO" passes and "QHO-TPL" gives m4446. "QHO-QPL-TPL" is
// out of order as well but reports m4445, so the number of entries is judged first. XYZ is not in
// the tree and has no rank, so its pair is accepted.
TEST_F(FELTValidation, AChronostratigraphyHasAtMostTwoEntriesTheOlderFirst)
{
    const struct {
        const char* Value;
        const char* Expected;
    } cases[] = {
        {"TPL-QHO", ""}, {"QHO-TPL", "m4446"}, {"QPL", ""}, {"QHO-QPL-TPL", "m4445"}, {"XYZ-QHO", ""}};
    for (const auto& c : cases) {
        Table->ClearRecords();
        TYClass_Record* layer = Layer({{"CHRSTRAT", c.Value}});
        EXPECT_EQ(Validate(*Object, *Table, *layer, {"CHRSTRAT"}), QString::fromLatin1(c.Expected))
            << c.Value;
    }
}

TEST_F(FELTValidation, TheRegionalStratigraphyClassDataFollowTheQuality)
{
    // This test needs a general-data table with QUALITAET next to the layers, so it defines its
    // own object type and leaves the fixture's Object unused.
    Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"QUALITAET"}}, "BOH", true);
    Type("FELTQ", {"LOC", "FELTSCHV"});
    auto object = Edit("FELTQ");
    TYClass_Table* loc = object->TABLES_TableNeeded(QStringLiteral("LOC"));
    // Uses the general-data row if the object already has one and appends one otherwise, so the
    // test does not rely on how the object was opened.
    TYClass_Record* general = loc->GetRecordCount() ? loc->GetRecord(0) : loc->AppendObjectRecord(false);
    general->SetValue(Index(*loc, "QUALITAET"), QStringLiteral("2"));
    // Both outputs start with values that differ from the expected ones, so the checks prove that
    // the call really wrote them.
    int count = -1;
    bool alterOK = false;
    EXPECT_EQ(object->LAYERS_GetFELTRegStratClassData(QStringLiteral("A-B"), nullptr, count, alterOK),
              QStringLiteral("S\tA,1\tB,1\t"));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(alterOK);
    // The quality decides the digit behind each class: "2" gave "A,1", "1" gives "A,0". With
    // "A-B-C" the count is 3 while the text lists two classes, so the count follows the input and
    // not the output.
    general->SetValue(Index(*loc, "QUALITAET"), QStringLiteral("1"));
    EXPECT_EQ(object->LAYERS_GetFELTRegStratClassData(QStringLiteral("A-B-C"), nullptr, count, alterOK),
              QStringLiteral("S\tA,0\tB,0\t"));
    EXPECT_EQ(count, 3);
    // Empty input gives an empty text and sets the count back from 3 to 0 rather than leaving the
    // old value.
    EXPECT_EQ(object->LAYERS_GetFELTRegStratClassData(QString(), nullptr, count, alterOK), QString());
    EXPECT_EQ(count, 0);
}

// ---- The layer-query syntax ----------------------------------------------------------------------------

class FakeSyntaxClasses : public IQuarvoLayerSyntaxClasses {
public:
    // The text the faked check returns. A test may change it between two validations, and an empty
    // text means there is no objection.
    QString Message;
    int GetSyntaxOperationID(const QString&, const QString&) const override { return 3; }
    QString SVQMain_CheckSchichtSyntaxGLS(const TQuarvoObjectLayerQueryInfo&, const TYClass_Table&,
                                          const TYClass_Record&) const override
    {
        return Message;
    }

private:
    // Building the fake is enough to put it into use; the test never hands it to the object
    // itself.
    TQuarvoInstaller<const IQuarvoLayerSyntaxClasses*, const IQuarvoLayerSyntaxClasses*> FInstalled{
        QuarvoLayerSyntaxClasses, SetQuarvoLayerSyntaxClasses, this};
};

// A trailing "[PETRO]" tells which field to focus. It is cut from the shown message together with
// the blank before it. A message without a bracket comes through unchanged, and an empty one
// leaves the record valid.
TEST_F(RecordValidation, ASyntaxMessageNamingAFieldFocusesItWithoutTheBracket)
{
    LayerStructure("LAY", 2, false, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO"}});
    Type("BOH", {"LAY"});
    auto object = Edit("BOH");
    TYClass_Table& layers = *object->TABLES_TableNeeded(QStringLiteral("LAY"));
    TYClass_Record* layer = AddRow(layers, {nullptr, nullptr, "2", "G"});
    FakeSyntaxClasses syntax;
    syntax.Message = QStringLiteral("The code does not fit the layer [PETRO]");
    EXPECT_EQ(Validate(*object, layers, *layer, {"PETRO"}),
              QStringLiteral("The code does not fit the layer"));
    EXPECT_EQ(Info.InFieldIndex, Index(layers, "PETRO"));
    syntax.Message = QStringLiteral("Groundwater above the surface");
    EXPECT_EQ(Validate(*object, layers, *layer, {"PETRO"}), QStringLiteral("Groundwater above the surface"));
    syntax.Message.clear();
    EXPECT_EQ(Validate(*object, layers, *layer, {"PETRO"}), QString());
}

// ---- General data -----------------------------------------------------------------------------------------

TEST_F(RecordValidation, DrillingDatesLieInOrderAndNotInTheFuture)
{
    // The two tables differ only in the name of their last date column, DATUM or BEDAT, so the
    // same row of values fits both while different log-date rules apply.
    Core("KELDSEP3", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"BZEITA"}, {"BZEITE"}, {"DATUM"}}, "BOH",
         true);
    Core("PORVIK", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"BZEITA"}, {"BZEITE"}, {"BEDAT"}}, "BOH",
         true);
    Type("KELDSEP3", {"KELDSEP3"});
    Type("PORVIK", {"PORVIK"});
    // For KELDSEP3 a log date of 02.05. before the end on 03.05. gives m2596, and 20.05. is
    // refused as lying in the future. For PORVIK 30.04. comes before the start on 01.05. and gives
    // m9139, while 04.05. passes. A start that cannot be read as a date raises no message.
    const struct {
        const char* Table;
        const char* Start;
        const char* End;
        const char* Log;
        const char* Expected;
        const char* Focus;
    } cases[] = {
        {"KELDSEP3", "15.05.2026", "", "", "m1852", "BZEITA"},
        {"KELDSEP3", "14.05.2026", "", "", "", ""},
        {"KELDSEP3", "10.05.2026", "09.05.2026", "", "m2595", "BZEITE"},
        {"KELDSEP3", "01.05.2026", "03.05.2026", "02.05.2026", "m2596", "DATUM"},
        {"KELDSEP3", "01.05.2026", "03.05.2026", "20.05.2026", "m1852", "DATUM"},
        {"PORVIK", "01.05.2026", "03.05.2026", "30.04.2026", "m9139", "BEDAT"},
        {"PORVIK", "01.05.2026", "03.05.2026", "04.05.2026", "", ""},
        {"PORVIK", "kein Datum", "", "", "", ""},
    };
    for (const auto& c : cases) {
        auto object = Edit(c.Table);
        TYClass_Table& table = *object->TABLES_TableNeeded(QString::fromLatin1(c.Table));
        TYClass_Record* record = AddRow(table, {nullptr, nullptr, c.Start, c.End, c.Log});
        // FindFieldIndex gives a negative index for a missing column, which tells here which of
        // the two log-date names the table uses.
        const char* log = table.FindFieldIndex(QStringLiteral("DATUM")) >= 0 ? "DATUM" : "BEDAT";
        EXPECT_EQ(Validate(*object, table, *record, {"BZEITA", "BZEITE", log}),
                  QString::fromLatin1(c.Expected))
            << c.Table << " " << c.Start << " " << c.End << " " << c.Log;
        if (*c.Focus) {
            EXPECT_EQ(Info.InFieldIndex, Index(table, c.Focus));
        }
    }
}

// ---- Well installations, groundwater rows, interpretation groups, the TK25 sheet -----------------

TEST_F(RecordValidation, WellInstallationsNeedTheirWidthAndLockedOnesAFilterCode)
{
    TYClass_TableStructure* pipes = Core("PIPES", 6,
                                         {{"PRJ_ID", "C", 6},
                                          {"LOCID", "N", 10},
                                          {"ELCODE"},
                                          {"ELBEG", "N", 10},
                                          {"ELEND", "N", 10},
                                          {"ELWIDE"}});
    Type("BOH", {"PIPES"});
    TYClass_Dictionary& codes = AddDictionary("ELC", {{"F"}, {"R"}, {"P"}});
    // F is marked as a measuring point and P as a design point, while R has neither option. The
    // checks below depend on this difference and not on the letters.
    Code(codes, "F")->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, true);
    Code(codes, "P")->SetCodeBaseOption(dcbo_SyntaxOptionWellDesignPoint, true);
    SetDictionary(*pipes, "ELCODE", "ELC", 0);
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("PIPES"));
    // The row breaks two rules at once, running from 5 to 2 without a width. The depth message is
    // expected first; the missing width shows up once the end has been set to 8.
    TYClass_Record* pipe = AddRow(table, {nullptr, nullptr, "R", "5", "2", ""});
    EXPECT_EQ(Validate(*object, table, *pipe, {"ELBEG", "ELEND", "ELWIDE"}), QStringLiteral("m1650"));
    pipe->SetValue(Index(table, "ELEND"), QStringLiteral("8"));
    EXPECT_EQ(Validate(*object, table, *pipe, {"ELBEG", "ELEND", "ELWIDE"}), QStringLiteral("m1648"));
    // The width is still empty but not among the changed fields, so it is not asked for.
    EXPECT_EQ(Validate(*object, table, *pipe, {"ELBEG", "ELEND"}), QString());
    // Same reversed depths and empty width as the first pipe, but a design point is excused from
    // both rules.
    TYClass_Record* point = AddRow(table, {nullptr, nullptr, "P", "5", "2", ""});
    EXPECT_EQ(Validate(*object, table, *point, {"ELBEG", "ELEND", "ELWIDE"}), QString()) << "a design point";

    // Once a row is locked because it has measurements, its code must be one with the
    // measuring-point option: R is refused, F is accepted. Text 2441 fills the message as the
    // reason for the lock.
    pipe->RecordLockType = rlockt_HasMeasurements;
    EXPECT_EQ(Validate(*object, table, *pipe, {"ELCODE"}), QStringLiteral("m2683 Measurement values"));
    pipe->SetValue(Index(table, "ELCODE"), QStringLiteral("F"));
    EXPECT_EQ(Validate(*object, table, *pipe, {"ELCODE"}), QString());
}

// GW is empty while GWF holds a value. This is refused when GWF is among the changed fields, with
// the focus on the empty GW, and passes when GW alone is reported.
TEST_F(RecordValidation, AGroundwaterRowNamesItsLevel)
{
    Core("S3GRUNDW", 12, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"GW"}, {"GWF"}, {"GWS"}, {"GWV"}});
    Type("BOH", {"S3GRUNDW"});
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("S3GRUNDW"));
    TYClass_Record* row = AddRow(table, {nullptr, nullptr, "", "x"});
    EXPECT_EQ(Validate(*object, table, *row, {"GW", "GWF"}), QStringLiteral("m9000"));
    EXPECT_EQ(Info.InFieldIndex, Index(table, "GW"));
    EXPECT_EQ(Validate(*object, table, *row, {"GW"}), QString());
    row->SetValue(Index(table, "GW"), QStringLiteral("3.2"));
    EXPECT_EQ(Validate(*object, table, *row, {"GW", "GWF"}), QString());
}

// The group "erst" on a row with INTV 2 is refused, but only while INTGRUPPE itself is being
// changed; a change of INTV alone does not raise the message.
TEST_F(RecordValidation, TheFirstDescriptionIsNoInterpretation)
{
    Core("S3SCHTIT", 18, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"INTGRUPPE"}});
    Type("BOH", {"S3SCHTIT"});
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("S3SCHTIT"));
    TYClass_Record* title = AddRow(table, {nullptr, nullptr, "2", "erst"});
    EXPECT_EQ(Validate(*object, table, *title, {"INTGRUPPE"}), QStringLiteral("m4454"));
    EXPECT_EQ(Validate(*object, table, *title, {"INTV"}), QString());
}

TEST_F(RecordValidation, CoordinatesOfAMeasuringPointLieOnItsTK25Sheet)
{
    Core("MOSNSTV2", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"XCOORD"}, {"YCOORD"}, {"EPSG"}, {"TK25"}},
         "BOH", true);
    Type("MOSNSTV2", {"MOSNSTV2"});
    auto object = Edit("MOSNSTV2");
    // The sheet to compare with comes from the object's runtime data; the test writes nothing to
    // the TK25 column.
    object->Runtime.REM_LoadTK25 = QStringLiteral("4711");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("MOSNSTV2"));
    TYClass_Record* record = table.GetRecordCount() ? table.GetRecord(0) : table.AppendObjectRecord(false);
    EXPECT_EQ(Validate(*object, table, *record, {"XCOORD"}), QString())
        << "no map service: nothing to compare";
    // Created only now, because the check above needs the state without a map service. From here
    // on the service reports the sheet set in the fake.
    FakeCoordinates coordinates;
    coordinates.Sheet = QStringLiteral("4712");
    EXPECT_EQ(Validate(*object, table, *record, {"XCOORD"}), QStringLiteral("m9011 4712 m9013"));
    EXPECT_EQ(Info.InFieldIndex, Index(table, "XCOORD"));
    coordinates.Sheet = QStringLiteral("4711");
    EXPECT_EQ(Validate(*object, table, *record, {"XCOORD"}), QString());
}

// ---- Plausibility rules -----------------------------------------------------------------------------------

TEST_F(RecordValidation, TheObjectTypesRulesComeLastAndMessagesAreWarnings)
{
    BuildBorehole();
    // The rule goes into the type's definition before the object is opened, so the object starts
    // out with it.
    TYClass_TableStructure* samples = Defs->FindDefinitionsDataStructure(QStringLiteral("SMP"));
    ASSERT_NE(samples, nullptr);
    auto* rule = samples->GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>();
    // The bracketed field in the name matches the one the formula reads between dollar signs, and
    // a failure is expected to focus that field.
    rule->SetName(QStringLiteral("Depth [INVZEND]"));
    rule->SetFormula(QStringLiteral("$INVZEND$ < 100"));
    rule->SetMessageMacro(QStringLiteral("too deep"));
    rule->SetPlausiType(pt_Error);
    // In this mode the formula describes the accepted state: with "< 100" an end of 50 passes and
    // 150 raises the macro text.
    rule->SetPlausiMode(pm_Plausible);
    rule->SetPlausiEnabled(true);
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("SMP"));
    TYClass_Record* sample = AddRow(table, {nullptr, nullptr, "ABC1230042PRB001", "1", "3", "150"});
    EXPECT_EQ(Validate(*object, table, *sample, {"INVZEND"}), QStringLiteral("too deep"));
    EXPECT_EQ(Info.InFieldIndex, Index(table, "INVZEND"));
    // The start of 200 lies above the end of 150, which also still breaks the added rule. Getting
    // m1650 shows that the built-in check stops before the type's rules are reached.
    sample->SetValue(Index(table, "INVZBEG"), QStringLiteral("200"));
    EXPECT_EQ(Validate(*object, table, *sample, {"INVZBEG", "INVZEND"}), QStringLiteral("m1650"))
        << "the built-in rules first";
    sample->SetValue(Index(table, "INVZBEG"), QStringLiteral("3"));
    sample->SetValue(Index(table, "INVZEND"), QStringLiteral("50"));
    EXPECT_EQ(Validate(*object, table, *sample, {"INVZEND"}), QString());

    // 150 breaks the error rule again, but this call asks for message rules only, so that rule is
    // passed over. The result is flagged as a warning even though nothing was found.
    sample->SetValue(Index(table, "INVZEND"), QStringLiteral("150"));
    TTY_ValidInfo messageInfo;
    object->Edit_ValidateRecordPlausibilities(table, *sample, messageInfo, pt_Message);
    EXPECT_TRUE(messageInfo.IsValid) << "no rule of that type";
    EXPECT_TRUE(messageInfo.IsWarning);
}

}  // namespace
