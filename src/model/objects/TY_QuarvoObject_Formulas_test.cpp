/*
 * Checks how an object computes record values by formula, prepares itself after creation and
 * validates layer depths. The fixture registers table structures and object types; a test then
 * creates an object of one type, calls the calculation or check, and reads the results back.
 * Structures and types must be registered before the object is made, since the object takes its
 * tables from its type. The depth checks reuse the fixture and add a helper for the validation
 * call.
 */
#include "core/TY_ValidInfo.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "model/objects/LayersTestSupport.h"

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

class RecordFormulas : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        // Field indexes count from 0 in the order of these lists, and the tests use some of them
        // as bare numbers, so inserting a field shifts them.
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ZCOORDE", "N", 10}, {"QUARVOGUID", "C", 38}},
             "BOH", true);
        Petro = LayerStructure("MOS2SVDA", 2, false,
                               {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO"}, {"PETH1"},
                                {"PETH2"}, {"PETH3"}, {"STRAT"}, {"STRATV"}, {"STRATB"}});
        Versioned = LayerStructure("VLAY", 19, true,
                                   {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10},
                                    {"DEPTHFROM", "N", 10}, {"DEPTHTO", "N", 10}, {"LAYERID", "N", 10},
                                    {"LAYERCNTR", "N", 10}});
        // Index 3 is DEPTHFROM; the option makes the calculation derive a layer's top from the
        // layer above.
        Versioned->GetDescription()->SetItemOption(3, tob_CalcLayerFromDepth, true);
        Plain = LayerStructure("PLAY", 2, false, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}});
        Type("BOR", {"LOC", "MOS2SVDA", "VLAY", "PLAY"});
        Type("KELDSEP3", {"LOC", "PLAY", "VLAY"});
    }
    TYClass_TableStructure *Petro = nullptr, *Versioned = nullptr, *Plain = nullptr;
};

TEST_F(RecordFormulas, PetrographyAndStratigraphyParts)
{
    // Of the codes a to e, b and e get no place in PETH1 to PETH3: the first row gives a, c, d,
    // and b alone later gives an empty PETH1.
    TYClass_Dictionary& dic = AddDictionary("PETD", {{"a", "A", "A", 12, 1}, {"b", "B", "B", 9, 2}, {"c", "C", "C", 14, 3},
                           {"d", "D", "D", 10, 4}, {"e", "E", "E", 13, 5}},
                  ",", false);
    AllowNumbers(dic);
    SetDictionary(*Petro, "PETRO", "PETD", 0);
    auto object = NewObject("BOR");
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("MOS2SVDA"));
    // Equal numbers keep the parts in text order.
    TYClass_Record* r = Row(*t, {{"PETRO", "a1,b1,c1,d1,e1"}, {"STRAT", "jo - ju"}, {"PETH3", "old"}});
    QuarvoPtr<TYClass_IDList> changed = TY_Quarvo::CreateRoot<TYClass_IDList>();
    object->TABLES_CalculateHardCodedRecordFormulas(*t, *r, 0, changed.get());
    EXPECT_EQ(Value(r, *t, "PETH1"), "a");
    EXPECT_EQ(Value(r, *t, "PETH2"), "c");
    EXPECT_EQ(Value(r, *t, "PETH3"), "d");
    EXPECT_EQ(Value(r, *t, "STRATV"), "jo");
    EXPECT_EQ(Value(r, *t, "STRATB"), "ju");
    // The list holds field indexes; PETH3 began as "old" and was replaced by "d", so its index
    // must be there.
    EXPECT_TRUE(changed->HasID(quint32(t->FindFieldIndex(QStringLiteral("PETH3")))));
    // The second run works on a row that already has results: "ju" and "a" must be cleared, not
    // just left unwritten. It also shows that the list of changed fields may be null.
    r->SetValue(t->FindFieldIndex(QStringLiteral("STRAT")), QStringLiteral("jo"));
    r->SetValue(t->FindFieldIndex(QStringLiteral("PETRO")), QStringLiteral("b"));
    object->TABLES_CalculateHardCodedRecordFormulas(*t, *r, 0, nullptr);
    EXPECT_EQ(Value(r, *t, "STRATB"), "");
    EXPECT_EQ(Value(r, *t, "PETH1"), "");
}

TEST_F(RecordFormulas, AChangedBottomMovesTheNextTopOnlyInItsVersion)
{
    auto object = NewObject("BOR");
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("VLAY"));
    // The stored top of 5 lies below the bottom of 1; the calculation replaces it with 0, as no
    // layer stands above it in INTV 1.
    TYClass_Record* first = Row(*t, {{"INTV", "1"}, {"DEPTHFROM", "5"}, {"DEPTHTO", "1"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
    TYClass_Record* second = Row(*t, {{"INTV", "1"}, {"DEPTHFROM", "1"}, {"DEPTHTO", "2"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}});
    TYClass_Record* other = Row(*t, {{"INTV", "2"}, {"DEPTHFROM", "1"}, {"DEPTHTO", "3"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
    // Reset before the edit, so that the update state found on second comes from the calculation;
    // first is marked by hand.
    t->STATE_ResetUpdateFlags(false, false);
    first->SetValue(t->FindFieldIndex(QStringLiteral("DEPTHTO")), QStringLiteral("1.2"));
    first->SetRecordState(trst_update);
    object->TABLES_CalculateRecordFormulas(*t, first, 0, nullptr);
    EXPECT_EQ(Value(first, *t, "DEPTHFROM"), "0");
    EXPECT_EQ(Value(second, *t, "DEPTHFROM"), "1.2");
    EXPECT_EQ(second->GetRecordState(), trst_update);
    EXPECT_EQ(Value(other, *t, "DEPTHFROM"), "1");
    EXPECT_TRUE(object->Runtime.AnyDataChangeDetected);
    // A table without the option is not touched.
    t->GetTableStructure()->GetDescription()->SetItemOption(3, tob_CalcLayerFromDepth, false);
    // The option is read at calculation time: after switching it off, 1.4 stays with first and
    // second keeps the 1.2 of the earlier run.
    first->SetValue(t->FindFieldIndex(QStringLiteral("DEPTHTO")), QStringLiteral("1.4"));
    object->TABLES_CalculateRecordFormulas(*t, first, 0, nullptr);
    EXPECT_EQ(Value(second, *t, "DEPTHFROM"), "1.2");
}

TEST_F(RecordFormulas, ConfiguredFormulasRunThroughTheMacroParser)
{
    TYClass_TableStructure* calc =
        Core("CALC", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"A", "N", 10}, {"B", "N", 10}});
    auto* f = calc->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    // A field name between $ signs stands for the value in the same row: A is 3 and 4, so B
    // becomes 6 and 8.
    f->SetFormula(QStringLiteral("$A$ * 2"));
    f->SetDestination(QStringLiteral("B"));
    f->SetActive(true);
    f->SetOverwrite(true);
    Type("CALCT", {"LOC", "CALC"});
    auto object = NewObject("CALCT");
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("CALC"));
    Row(*t, {{"DEPTH", "1"}, {"A", "3"}});
    Row(*t, {{"DEPTH", "2"}, {"A", "4"}});
    QuarvoPtr<TYClass_IDList> changed = TY_Quarvo::CreateRoot<TYClass_IDList>();
    object->TABLES_CalculateRecordFormulas(*t, nullptr, FormulaCalculationOption(trecfcopt_ObjectTable),
                                           changed.get());
    EXPECT_EQ(Column(*t, 4), QStringList({"6", "8"}));
    EXPECT_TRUE(changed->HasID(4));
    // Field 3 is A. B already holds 6, and the overwriting formula turns it into 5 * 2 = 10, while
    // the untouched second row gives 8 again.
    t->GetRecord(0)->SetValue(3, QStringLiteral("5"));
    object->TABLES_CalculateObjectFormulas(FormulaCalculationOption(trecfcopt_ObjectTable));
    EXPECT_EQ(Column(*t, 4), QStringList({"10", "8"}));
}

TEST_F(RecordFormulas, AfterCreateTheGeneralDataExistAndGetTheirGUID)
{
    Field(*Core("LOC2", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"KIND"}}), "KIND")
        ->SetField_Def(QStringLiteral("B"));
    Type("TWO", {"LOC", "LOC2"});
    auto object = NewObject("TWO");
    // No row is added by hand: the call itself makes one record in each of the two tables, with
    // the default of KIND and a new GUID.
    object->RUNTIME_PrepareAfterCreate();
    const TYClass_Table* loc = object->TABLES_FindTable(QStringLiteral("LOC"));
    const TYClass_Table* loc2 = object->TABLES_FindTable(QStringLiteral("LOC2"));
    ASSERT_TRUE(loc && loc2);
    ASSERT_EQ(loc->GetRecordCount(), 1);
    ASSERT_EQ(loc2->GetRecordCount(), 1);
    EXPECT_EQ(Value(loc2->GetRecord(0), *loc2, "KIND"), "B");
    EXPECT_FALSE(Value(loc->GetRecord(0), *loc, "QUARVOGUID").isEmpty());
}

class LayerDepthChecks : public RecordFormulas {
protected:
    // Only the depth-to field is reported as changed. IsValid starts as true, so false afterwards
    // comes from the check.
    TTY_ValidInfo Validate(TYClass_QuarvoObject& O, const TYClass_TableStructure& S, const TYClass_Record& R)
    {
        QuarvoPtr<TYClass_IDList> changed = TY_Quarvo::CreateRoot<TYClass_IDList>();
        changed->AddID(quint32(S.GetDepthToFldNr()));
        TTY_ValidInfo info;
        info.IsValid = true;
        O.Edit_ValidateLayerDepths(S, R, info, *changed);
        return info;
    }
};

TEST_F(LayerDepthChecks, DepthsOfPlainLayers)
{
    auto object = NewObject("BOR");
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("PLAY"));
    Row(*t, {{"DEPTH", "1"}});
    TYClass_Record* r = Row(*t, {{"DEPTH", "2"}});
    Row(*t, {{"DEPTH", "3"}});
    struct TCase {
        const char* Depth;
        bool NullBased, Negative;
        int Message;  // 0: valid
    };
    // The row under test lies between layers at 1 and 3. A depth equal to a neighbour fails: 1
    // gives 1845 and 3 gives 1863. -1 gives 1865 while negative depths are off; with them on it
    // still gives 1845, as it lies above the layer at 1.
    const TCase cases[] = {{"2", false, false, 0},  {"1", false, false, 1845}, {"3", false, false, 1863},
                           {"0", false, false, 1845}, {"-1", false, false, 1865}, {"-1", false, true, 1845}};
    TYClass_TableStructure* plain = object->TABLES_FindDataStructure(QStringLiteral("PLAY"));
    for (const TCase& c : cases) {
        plain->GetDescription()->SetNullBasedLayers(c.NullBased);
        plain->GetDescription()->SetAllowNegativeLayerDepth(c.Negative);
        r->SetValue(2, QString::fromLatin1(c.Depth));
        const TTY_ValidInfo info = Validate(*object, *plain, *r);
        EXPECT_EQ(info.IsValid, c.Message == 0) << c.Depth;
        if (c.Message) {
            EXPECT_EQ(info.ErrorNumber, c.Message) << c.Depth;
        }
    }
    // The first layer at 0: only null-based or negative-depth tables take it.
    r->SetValue(2, QStringLiteral("2"));
    // The last case left negative depths on; they are switched off so that null-based layers alone
    // decide about 0.
    plain->GetDescription()->SetAllowNegativeLayerDepth(false);
    TYClass_Record* top = t->GetRecord(0);
    top->SetValue(2, QStringLiteral("0"));
    EXPECT_EQ(Validate(*object, *plain, *top).ErrorNumber, 1845);
    plain->GetDescription()->SetNullBasedLayers(true);
    EXPECT_TRUE(Validate(*object, *plain, *top).IsValid);
}

TEST_F(LayerDepthChecks, SubLayersAndTheEndDepth)
{
    auto object = NewObject("KELDSEP3");
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("VLAY"));
    // main and sub share LAYERID 0; LAYERCNTR 1 makes sub a part of main. Its bottom of 3.5
    // reaches below main's 2, so validating either one fails, with its own number.
    TYClass_Record* main = Row(*t, {{"DEPTHTO", "2"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
    TYClass_Record* sub = Row(*t, {{"DEPTHFROM", "1"}, {"DEPTHTO", "3.5"}, {"LAYERID", "0"}, {"LAYERCNTR", "1"}});
    TTY_ValidInfo info = Validate(*object, *Versioned, *main);
    EXPECT_EQ(info.ErrorNumber, 2605);
    EXPECT_TRUE(info.ErrorMessage.contains(QLatin1String("(to 3.50)"))) << info.ErrorMessage.toStdString();
    EXPECT_TRUE(info.ErrorMessage.endsWith(QLatin1String("at least 3.50."))) << info.ErrorMessage.toStdString();
    info = Validate(*object, *Versioned, *sub);
    EXPECT_EQ(info.ErrorNumber, 1876);
    EXPECT_EQ(info.InFieldIndex, Versioned->GetDepthToFldNr());

    // No end depth: not checked; an end depth above the layer: 2597.
    sub->SetValue(Versioned->GetDepthToFldNr(), QStringLiteral("1.5"));
    EXPECT_TRUE(Validate(*object, *Versioned, *main).IsValid);
    // An end depth that is no number counts as none, so main with its bottom at 2 passes; an end
    // depth of 1.5 makes it fail.
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("abc"), false, true);
    EXPECT_TRUE(Validate(*object, *Versioned, *main).IsValid);
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("1.5"), false, true);
    info = Validate(*object, *Versioned, *main);
    EXPECT_EQ(info.ErrorNumber, 2597);
    EXPECT_TRUE(info.ErrorMessage.contains(QLatin1String("(1.50)"))) << info.ErrorMessage.toStdString();
}

}  // namespace
