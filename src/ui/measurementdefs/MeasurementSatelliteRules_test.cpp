// The rules of the frames around a data type without widgets: the
// detection-limit bits, the data-sequence visibility, the comparison value's
// one reading rule, the field lists of formulas, and the investigation-type
// renames kept for the editor's OK step.
#include "ui/measurementdefs/MeasurementSatelliteRules.h"

#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QLocale>

namespace {

using namespace MeasurementDefsTest;

TEST(SatelliteRules, DetectionLimitRuleAndItsBits)
{
    struct Row {
        TCalcFormulaDTL Rule;
        quint32 Bits;
    } rows[] = {
        {cfdtl_Zero, 1u << 7}, {cfdtl_Minimum, 1u << 11}, {cfdtl_Value, 1u << 13}, {cfdtl_Maximum, 0}};
    const quint32 others = (1u << 2) | (1u << 3) | (1u << 15);
    const quint32 all3 = (1u << 7) | (1u << 11) | (1u << 13);
    for (const Row& r : rows) {
        // Setting clears the other two and keeps every other bit.
        EXPECT_EQ(OptionsWithDTLType(others | all3, r.Rule), others | r.Bits) << int(r.Rule);
        EXPECT_EQ(DTLTypeOfOptions(others | r.Bits), r.Rule);
        // The model reads and writes them the same way.
        auto formula = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
        formula->SetOptions(others | all3);
        formula->SetDTLType(r.Rule);
        EXPECT_EQ(formula->Options(), others | r.Bits);
    }
    // The first set bit decides: 7 before 11 before 13.
    EXPECT_EQ(DTLTypeOfOptions((1u << 11) | (1u << 13)), cfdtl_Minimum);
    EXPECT_EQ(DTLTypeOfOptions(all3), cfdtl_Zero);
}

TEST(SatelliteRules, DataSequenceNameVisibility)
{
    struct Row {
        const char* Text;
        const char* Search;
        bool ShowEmpty;
        bool Visible;
    } rows[] = {
        {"Tip resistance", "", false, true},
        {"", "", false, true},
        {"Tip resistance", "TIP", false, true},
        {"Tip resistance", "sleeve", false, false},
        {"", "tip", false, false},
        {"", "tip", true, true},  // the search is ignored
        {"Tip resistance", "", true, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(
            DataSequenceNameVisible(QString::fromLatin1(r.Text), QString::fromLatin1(r.Search), r.ShowEmpty),
            r.Visible)
            << r.Text << "/" << r.Search << "/" << r.ShowEmpty;
}

TEST(SatelliteRules, ComparisonValueIsShownAndReadByOneRule)
{
    // Whatever the user's locale, the shown text reads back as the value.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString shown = FormatCompareValue(1.5, 4);
    EXPECT_EQ(shown, QStringLiteral("1.5000"));
    double v = 0;
    ASSERT_TRUE(ParseCompareValue(shown, v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    QLocale::setDefault(before);
    struct Row {
        const char* Text;
        bool Valid;
        double Value;
    } rows[] = {{"1,5", true, 1.5},    {" -2.25 ", true, -2.25}, {"0", true, 0},   {",5", true, 0.5},
                {"-", false, 0},       {"1,", false, 0},         {"", false, 0},   {"1.234,5", false, 0},
                {"1.500,0", false, 0}, {"abc", false, 0},        {"1e3", false, 0}};
    for (const Row& r : rows) {
        double got = -99;
        EXPECT_EQ(ParseCompareValue(QString::fromLatin1(r.Text), got), r.Valid) << r.Text;
        if (r.Valid)
            EXPECT_DOUBLE_EQ(got, r.Value) << r.Text;
        else
            EXPECT_EQ(got, -99) << "an invalid text leaves the value alone: " << r.Text;
    }
}

class SatelliteRulesFixture : public TMeasurementDefsFixture {};

TEST_F(SatelliteRulesFixture, FieldChoicesOfAFormulaOwner)
{
    auto* formula = DT->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    const QStringList list = OwnerFieldChoices(formula, true);
    // The record header and the parameters of every group, each with its name in brackets.
    for (const char* name : {"SMPNAME", "SMPDATE", "SMPTIME", "NO3", "PH", "NOTE"}) {
        const QString bracket = QLatin1Char('[') + QString::fromLatin1(name) + QLatin1Char(']');
        EXPECT_EQ(list.filter(bracket).size(), 1) << name;
    }
    EXPECT_EQ(list.size(), 6);
    QStringList sorted = list;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(list, sorted);
    EXPECT_EQ(OwnerFieldUnit(formula, QStringLiteral("NO3")),
              DT->MESPARAM_DATTYPE_FindFieldDef("NO3")->Field_Unit());
    // The code-scanner's formulas see the same owner.
    auto* scanFormula = DT->CodeScanConfig()->Formulas()->AddClassToCollection<TYClass_CalcFormula>();
    EXPECT_EQ(OwnerFieldChoices(scanFormula, true), list);
    // Without an owner there is nothing to choose.
    auto lonely = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
    EXPECT_TRUE(OwnerFieldChoices(lonely.get(), true).isEmpty());
}

TEST_F(SatelliteRulesFixture, InvestigationTypeRenamesAreKeptUntilApplied)
{
    struct Step {
        const char* Old;
        const char* New;
    };
    struct Case {
        std::vector<Step> Steps;
        QList<QPair<QString, QString>> Pending;
    } cases[] = {
        {{{"BRG", "BOH"}}, {{"BRG", "BOH"}}},
        // Validated twice: one rename.
        {{{"BRG", "BOH"}, {"BRG", "BOH"}}, {{"BRG", "BOH"}}},
        // Renamed on: the first name to the last.
        {{{"BRG", "BOH"}, {"BOH", "BXX"}}, {{"BRG", "BXX"}}},
        {{{"BRG", "BOH"}, {"BRG", "BXX"}}, {{"BRG", "BXX"}}},
        // Back to the old name: nothing left to do.
        {{{"BRG", "BOH"}, {"BOH", "BRG"}}, {}},
        {{{"BRG", "BOH"}, {"BRG", "BRG"}}, {}},
        {{{"", "BOH"}, {"FIL", "FIL"}}, {}},
    };
    for (const Case& c : cases) {
        auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        for (const Step& s : c.Steps)
            description->INVTYPES_RecordRename(QString::fromLatin1(s.Old), QString::fromLatin1(s.New));
        EXPECT_EQ(description->INVTYPES_PendingRenames(), c.Pending);
        description->INVTYPES_ApplyPendingRenames();
        EXPECT_TRUE(description->INVTYPES_PendingRenames().isEmpty());
    }
}

}  // namespace
