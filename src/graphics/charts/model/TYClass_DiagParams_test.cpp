// The hydrochemical calculator: its parameter list as stored, the
// evaluation of water analyses from records of a measurement table against
// independently computed reference waters and published charge balances,
// the completeness and carbonate rules, the estimate, the checks, the
// formation types and the protocol in its three forms.
#include "core/TY_QuarvoCompare.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/ChartsWaterAnalyses_test.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <map>

namespace {

using TValues = std::vector<std::pair<QString, QString>>;

// mg/l of a water given in mmol(eq)/l, through the calculator's own factors
// (so that the conversion gives the meq/l back) or through equivalent
// weights of the standard atomic weights (as a laboratory reports mg/l).
TValues FromMeqByFactors(const std::map<int, double>& Meq)
{
    // A std::map runs in key order, so the pairs come out by ascending parameter number. Each
    // number indexes both ParamTable and FieldLinks, so the rows of these two tables have to stay
    // in the same order.
    TValues values;
    for (const auto& [param, meq] : Meq) {
        const TChartParam& row = TYClass_DiagParams::ParamTable()[std::size_t(param)];
        const TFieldLink& link = TYClass_DiagParams::FieldLinks()[std::size_t(param)];
        // Dividing by the factor undoes the conversion made by the calculator: 2 mmol(eq)/l of
        // HCO3 become 2 / 0.0164 = 121.95 mg/l, and times 0.0164 that is 2 again. A parameter
        // whose factor is 0 cannot go through here; the pH is therefore added separately as plain
        // text.
        values.push_back({QString::fromLatin1(link.FName), ValueText(meq / row.MmolFactor)});
    }
    return values;
}

TValues FromMeqByWeights(double Ca, double Mg, double Na, double K, double Alkalinity, double Cl, double SO4)
{
    // The divalent ions Ca, Mg and SO4 are divided by 2 to get the weight per charge: 4.153 meq/l
    // of Ca are 4.153 x 20.039 = 83.22 mg/l. The whole alkalinity is entered as HCO3. These
    // weights do not come from the calculator's table, so a wrong factor there shows up as a
    // shifted balance instead of cancelling out.
    return {{"CA", ValueText(Ca * 40.078 / 2)},        {"MG", ValueText(Mg * 24.305 / 2)},
            {"NA", ValueText(Na * 22.98977)},          {"K", ValueText(K * 39.0983)},
            {"HCO3", ValueText(Alkalinity * 61.0168)}, {"CL", ValueText(Cl * 35.453)},
            {"SO4", ValueText(SO4 * 96.06 / 2)}};
}

// A balanced water in mg/l (C 5.08 and A 5.00 mmol(eq)/l, error 1.64 %).
TValues CompleteWater()
{
    // Many expected numbers below hang on these values. HCO3 183 is 3 x 61, so an m-value of 3
    // agrees with it exactly, and the error is (5.08324 - 5.0007) / 5.04197 = 1.64 %. No minor
    // compound is given, so each protocol of this water lists all six of them as missing.
    return {{"CA", "40"},    {"MG", "12"},   {"NA", "46"}, {"K", "3.9"},
            {"HCO3", "183"}, {"CL", "35.5"}, {"SO4", "48"}};
}

TValues Without(TValues Values, const QStringList& Fields)
{
    // Values is a copy, so the caller's list stays whole. The pair is removed rather than set to 0
    // because the two differ for the calculator: a field without a value is a missing compound,
    // while a value that reads as 0 still counts as analysed.
    std::erase_if(Values, [&](const auto& v) { return Fields.contains(v.first); });
    return Values;
}

TValues With(TValues Values, const TValues& More)
{
    for (const auto& m : More) {
        // The old pair goes before the new one is appended, so a field name occurs once in the
        // result. If More names a field twice, its last value wins.
        std::erase_if(Values, [&](const auto& v) { return v.first == m.first; });
        Values.push_back(m);
    }
    return Values;
}

// The fixture joins a measurement table with one calculator. A test either calls Read and then one
// of the Calculate methods, which write to the calculator's own protocol, or it calls IonBalance,
// which evaluates a record in one step and fills the Protocol member here. Both ways leave their
// results in Calc, where Daten and LastInfoLog show the analysis evaluated last.
class DiagParams : public ChartsTest {
protected:
    // The calculator is built anew for every test, since googletest creates a fixture object per
    // test. Changed field names or old protocol lines cannot reach the next one.
    DiagParams() { Calc = TY_Quarvo::CreateRoot<TYClass_DiagParams>(); }

    // The analysis of the values read as the charts read it (the item
    // fields without their data-type code).
    void Read(const TValues& Values, const QString& Name = QString(), const QString& Date = QString())
    {
        const TYClass_Record* record = Water.Add(Values, Name, Date);
        // The indices have to be set before the record is read, because they tell which column
        // belongs to which parameter. They are set on every call, so a test may change field names
        // or switch to another table in between.
        Calc->InitFieldIndices(Water.Fields(), true);
        Calc->SetValuesFromRecord(*record);
    }
    // The ion-balance error in percent of the record check, with the protocol.
    double IonBalance(const TValues& Values, quint8 Mode = 1)
    {
        Protocol.clear();
        double value = 0;
        // The error comes back through the reference parameter, in percent, or as -999 when the
        // balance cannot be evaluated. A caller has to treat -999 as a code and not as a
        // percentage.
        Calc->PVR_GetIonenBilanz(Water.Fields(), *Water.Add(Values), &Protocol, value, Mode);
        return value;
    }
    // The Ca share g of the cation triangle, back from the point.
    static double CalciumShare(const Piper_Parameter& P) { return -P.x_Kation - P.y_Kation / 1.732 - 0.02; }

    TWaterAnalyses Water;
    QuarvoPtr<TYClass_DiagParams> Calc;
    QStringList Protocol;
};

// ---- The parameter list ----------------------------------------------------------------------------

TEST_F(DiagParams, ANewListHoldsEveryParameterWithItsDefaultFieldAndName)
{
    ASSERT_EQ(Calc->Count(), kDiagParamCount);
    const struct {
        int Number;
        const char* Field;
        const char* Name;
    } rows[] = {{0, "WAS:CA", "Ca"},
                {7, "WAS:SO4", "SO4"},
                {8, "WAS:FE_G", "Fe"},
                {13, "WAS:PO4", "PO4"},
                {14, "WAS:AR", "Rresidue"},
                {15, "WAS:PH", "pH-value"},
                {18, "WAS:KH", "Carbonate hardness"},
                {21, "WAS:LEITF", "Electrical conductivity"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Number);
        const TYClass_DiagParam* p = Calc->ParamAt(r.Number);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ParamNumber(), r.Number);
        EXPECT_EQ(p->FieldName(), QString::fromLatin1(r.Field));
        EXPECT_EQ(p->GetUserClassName(), QString::fromLatin1(r.Name));
    }
    // The list starts with an entry of its own to show that GetUsedDatTypes adds to it and keeps
    // what is there. WAS is added once although many fields carry it, FLD follows from the changed
    // pH field, and NOCODE, which has no colon, adds nothing.
    QStringList types{QStringLiteral("XYZ")};
    Calc->FindParam(dpPH)->SetFieldName(QStringLiteral("FLD:PH"));
    Calc->FindParam(dpAR)->SetFieldName(QStringLiteral("NOCODE"));
    Calc->GetUsedDatTypes(types);
    EXPECT_EQ(types, QStringList({"XYZ", "WAS", "FLD"}));
    // The help topic follows the chart that owns the list.
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    // The same parameter number gives a different topic in each chart, so the topic cannot be
    // taken from the parameter alone.
    EXPECT_EQ(chart->PiperChart()->GetParams()->ParamAt(0)->GetHelpClassID(0), 641);
    EXPECT_EQ(chart->DurovChart()->GetParams()->ParamAt(0)->GetHelpClassID(0), 624);
    EXPECT_EQ(chart->GeneseChart()->GetParams()->ParamAt(0)->GetHelpClassID(0), 627);
    EXPECT_TRUE(chart->PiperChart()->UseIonBalance());
}

// A Piper chart stored with a list of two parameters (written by hand in the
// class XML form, as a file of another version holds it): both keep their
// fields, the other twenty are added, and the chart saves and loads as
// itself in both forms.
TEST_F(DiagParams, AStoredListKeepsItsFieldsAndIsCompletedAndSavesAsItself)
{
    const QString stored = QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8"?><QuarvoClass Version="1.0"><YDChartPiper P02BY="0">)"
        R"(<DiagParams ID="1"><DiagParam P01IL="15" P02ST="LAB:PH_FIELD"/><DiagParam P01IL="0" P02ST="LAB:CALCIUM"/>)"
        R"(</DiagParams></YDChartPiper></QuarvoClass>)");
    // The stored list puts number 15 before number 0, so position and parameter number differ.
    // Code that reads a loaded list has to look a parameter up with FindParam; ParamAt goes by
    // position.
    auto piper = FromXML<TYClass_YDChartPiper>(stored);
    // A new chart has this switch on, so the false can only come from the stored P02BY="0".
    EXPECT_FALSE(piper->UseIonBalance());
    TYClass_DiagParams* params = piper->GetParams();
    ASSERT_EQ(params->Count(), kDiagParamCount);
    EXPECT_EQ(params->ParamAt(0)->ParamNumber(), 15) << "the stored order stays";
    EXPECT_EQ(params->FindParam(dpPH)->FieldName(), QStringLiteral("LAB:PH_FIELD"));
    EXPECT_EQ(params->FindParam(dpCa)->FieldName(), QStringLiteral("LAB:CALCIUM"));
    // Mg is not in the stored text, so its field is the default one given to a parameter that was
    // added on loading.
    EXPECT_EQ(params->FindParam(dpMg)->FieldName(), QStringLiteral("WAS:MG"));

    // The bytes are written after the list was completed. Loading them and saving again has to
    // give the same bytes, so completing a list that is already full must change neither its order
    // nor its fields.
    const QByteArray bytes = Bytes(*piper);
    auto loaded = Loaded<TYClass_YDChartPiper>(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(piper.get()));
    EXPECT_EQ(Bytes(*loaded), bytes);
    // The class name is compared as text because it belongs to the stored form: renaming the class
    // would change what is written.
    EXPECT_EQ(loaded->GetParams()->ClassType().ClassName(), QStringLiteral("TYClass_DiagParams"));
    auto again = FromXML<TYClass_YDChartPiper>(loaded->SaveToClassXMLString());
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(piper.get()));
}

// Chart parameters saved before the calculator was there (no list at all):
// every hydrochemical chart gets the full list.
TEST_F(DiagParams, ChartParametersStoredWithoutAListGetOne)
{
    QFile file(QStringLiteral(QUARVO_TESTDATA "/fuzz/TYClass_YDChartParams_fuzz/chart-params.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto params = Loaded<TYClass_YDChartParams>(file.readAll());
    ASSERT_TRUE(params);
    const TYClass_YDChart* chart = params->YDChart();
    for (const TYClass_DiagParams* list : {chart->PiperChart()->GetParams(), chart->DurovChart()->GetParams(),
                                           chart->GeneseChart()->GetParams()}) {
        // The null check is an ASSERT because the next line goes through the pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Count(), kDiagParamCount);
    }
}

// ---- Values ---------------------------------------------------------------------------------------

TEST_F(DiagParams, ValuesBelowTheDetectionLimitAreNormalised)
{
    // The cases mark both ends of each range. Above -50 a negative value loses its sign, so -49.99
    // gives 49.99; between -50 and -100 it becomes 0; -50 itself and everything from -100 down
    // stay as they are. Zero and positive values pass unchanged.
    const struct {
        double In, Out;
    } cases[] = {{-0.5, 0.5}, {-49.99, 49.99}, {-50, -50},   {-50.01, 0}, {-75, 0},
                 {-99.99, 0}, {-100, -100},    {-150, -150}, {0, 0},      {3.25, 3.25}};
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_DiagParams::NormaliseValue(c.In), c.Out) << c.In;
}

TEST_F(DiagParams, MissingFieldsAndTextsReadAsNotAnalysed)
{
    // A table whose structure has no K field, and a text in the Ca field.
    TWaterAnalyses noK(
        TWaterAnalyses::DefaultParameters().filter(QRegularExpression(QStringLiteral("^(?!K$)"))));
    // The expression excludes only the name that is exactly K, so KH and the other names beginning
    // with K stay in the table. This line makes sure the field is really gone before the test
    // relies on it.
    ASSERT_EQ(noK.Field(QStringLiteral("K")), -1);
    const TYClass_Record* record = noK.Add(With(CompleteWater(), {{"CA", "n.b."}}));
    Calc->InitFieldIndices(noK.Fields(), true);
    Calc->SetValuesFromRecord(*record);
    EXPECT_EQ(Calc->FindParam(dpCa)->FFieldIndex, noK.Field(QStringLiteral("CA")));
    EXPECT_EQ(Calc->FindParam(dpK)->FFieldIndex, -1);
    // The text gives 0 as a number, but the parameter is still listed as missing below. A 0 from
    // Param is therefore not enough to tell an analysed value from a missing one.
    EXPECT_EQ(Calc->Param(dpCa), 0);
    EXPECT_EQ(Calc->Param(dpMg), 12);
    // A number just past the last parameter gives NaN and not 0. NaN compares unequal even to
    // itself, hence the check with std::isnan.
    EXPECT_TRUE(std::isnan(Calc->Param(kDiagParamCount)));
    EXPECT_FALSE(Calc->CalculatePiper(true));
    EXPECT_EQ(Calc->LastInfoLog().fehlend_hauptinhalte, QStringLiteral("Ca, K"));
    EXPECT_EQ(Calc->Daten().Durchfuehrbarkeit, 0) << "score 4.5";
}

// ---- Reference waters ------------------------------------------------------------------------------

// Seawater (the classic major-ion table in g/kg, here mg/l = g/kg x 1000)
// and a synthetic water given in mmol(eq)/l: their positions computed
// independently (notes C.3).
TEST_F(DiagParams, ReferenceWatersPlotWhereTheyWereComputedIndependently)
{
    // The synthetic water can be followed by hand. Its cations sum to 4, so Ca has the share 0.5
    // and Mg 0.25, and x_Kation is -0.5 - 0.125 - 0.02 = -0.645. For Durov K is left out and the
    // sum is 3.9, so y is 0.5 x 0.25641 + 0.230769 = 0.358974. The seawater positions are given
    // with four decimals only, which is why its tolerance is wider.
    const struct {
        const char* Name;
        TValues Values;
        bool UseIonBalance;
        Piper_Parameter Piper;
        double DurovX, DurovY;
        double Tolerance;
    } waters[] = {
        {"seawater",
         {{"CL", "18980"},
          {"NA", "10556"},
          {"SO4", "2649"},
          {"MG", "1272"},
          {"CA", "400"},
          {"K", "380"},
          {"HCO3", "140"}},
         true,
         {-0.1417, 0.1526, 0.9696, 0.0805, 0.3931, 1.0644},
         0.9496,
         0.8762,
         1e-3},
        {"synthetic",
         FromMeqByFactors(
             {{dpCa, 2}, {dpMg, 1}, {dpNa, 0.9}, {dpK, 0.1}, {dpHCO3, 2}, {dpCl, 1}, {dpSO4, 1}}),
         false,
         {-0.645, 0.2165, 0.395, 0.2165, -0.125, 1.102532},
         0.375,
         0.358974,
         1e-6},
    };
    for (const auto& w : waters) {
        SCOPED_TRACE(w.Name);
        Read(w.Values);
        ASSERT_TRUE(Calc->CalculatePiper(w.UseIonBalance));
        const Piper_Parameter& p = Calc->PiperResults();
        EXPECT_NEAR(p.x_Kation, w.Piper.x_Kation, w.Tolerance);
        EXPECT_NEAR(p.y_Kation, w.Piper.y_Kation, w.Tolerance);
        EXPECT_NEAR(p.x_Anion, w.Piper.x_Anion, w.Tolerance);
        EXPECT_NEAR(p.y_Anion, w.Piper.y_Anion, w.Tolerance);
        EXPECT_NEAR(p.x_Vierstoff, w.Piper.x_Vierstoff, w.Tolerance);
        EXPECT_NEAR(p.y_Vierstoff, w.Piper.y_Vierstoff, w.Tolerance);
        Read(w.Values);
        ASSERT_TRUE(Calc->CalculateDurov());
        // The point of the Durov square.
        EXPECT_NEAR(Calc->DurovResults().x_Anion, w.DurovX, w.Tolerance);
        EXPECT_NEAR(Calc->DurovResults().y_Kation, w.DurovY, w.Tolerance);
    }
    // The seawater's shares of the cations in meq-%: Ca 3.4, Mg 17.6, Na+K 79.0.
    Read(waters[0].Values);
    // The loop ended with the synthetic water, so the seawater is read and calculated again. Only
    // after a calculation does Daten hold mmol(eq)/l; the values as read are mg/l, and shares
    // formed from them would be shares by weight.
    ASSERT_TRUE(Calc->CalculatePiper(true));
    const auto& m = Calc->Daten().Param;
    const double cations = m[dpCa] + m[dpMg] + m[dpNa] + m[dpK];
    EXPECT_NEAR(100 * m[dpCa] / cations, 3.4, 0.05);
    EXPECT_NEAR(100 * m[dpMg] / cations, 17.6, 0.05);
    EXPECT_NEAR(100 * (m[dpNa] + m[dpK]) / cations, 79.0, 0.05);
    EXPECT_EQ(Calc->Daten().Plausibility, 1);
}

// The points against the chart formulas written out again here, term by
// term, over waters that use every ion the sums take (iron, manganese,
// ammonium, nitrate, nitrite, carbonate, H+ from the pH), applied to the
// values the calculator converted: a wrong term, sum or constant in the
// calculator moves a point by far more than 1e-6.
TEST_F(DiagParams, PointsFollowTheChartFormulas)
{
    const struct {
        const char* Name;
        std::map<int, double> Meq;
        const char* PH;
    } waters[] = {
        {"every ion",
         {{dpCa, 3},
          {dpMg, 1.5},
          {dpNa, 1.2},
          {dpK, 0.2},
          {dpFe, 0.05},
          {dpMn, 0.02},
          {dpNH4, 0.03},
          {dpHCO3, 3.5},
          {dpCO3, 0.1},
          {dpCl, 1.2},
          {dpSO4, 0.9},
          {dpNO3, 0.3},
          {dpNO2, 0.01}},
         "7.2"},
        {"sodium chloride",
         {{dpCa, 0.5}, {dpMg, 0.3}, {dpNa, 5}, {dpK, 0.4}, {dpHCO3, 2}, {dpCl, 3.5}, {dpSO4, 0.6}},
         "8.1"},
        {"acid sulphate",
         {{dpCa, 8},
          {dpMg, 4},
          {dpNa, 0.6},
          {dpK, 0.1},
          {dpHCO3, 1.5},
          {dpCl, 0.8},
          {dpSO4, 10},
          {dpNO3, 0.2}},
         "3.5"},
        {"pH out of range",
         {{dpCa, 1}, {dpMg, 1}, {dpNa, 1}, {dpK, 0.1}, {dpHCO3, 1}, {dpCl, 1}, {dpSO4, 1}},
         "14.5"},
    };
    // The triangles use the rounded constants 0.866 and 1.732, the four-sided field and the Durov
    // points the exact sine and cosine. They cannot be exchanged: sin 60 and 0.866 differ by
    // 0.000025, which is far above the tolerance of 1e-6.
    const double cos30 = std::cos(M_PI / 6), cos60 = 0.5, sin60 = std::sin(M_PI / 3);
    for (const auto& w : waters) {
        SCOPED_TRACE(w.Name);
        // The pH is added as text of its own, because it is not a concentration and must not pass
        // through the conversion factors.
        const TValues values = With(FromMeqByFactors(w.Meq), {{"PH", w.PH}});
        Read(values);
        ASSERT_TRUE(Calc->CalculatePiper(false));
        // The formulas take the values from the calculator and not from the table above, so
        // rounding in the mg/l texts cannot disturb the comparison. What is tested here is the
        // geometry; the conversion itself is covered by the reference waters.
        const auto& p = Calc->Daten().Param;
        // H+ in mmol(eq)/l, as the sums are (10^-pH is mol/l), within 0 < pH < 14.
        const double h = p[dpPH] > 0 && p[dpPH] < 14 ? 1000 * std::pow(10.0, -p[dpPH]) : 0;
        // H+ belongs in the sum even in a nearly neutral water. At pH 7.2 it is only 0.000063, but
        // on a sum of 6.0 it moves the Ca share by about 0.000005, still more than the tolerance.
        // At pH 3.5 it is 0.316, and the pH of 14.5 adds nothing.
        const double sc = p[dpCa] + p[dpMg] + p[dpNa] + p[dpK] + p[dpFe] + p[dpMn] + p[dpNH4] + h;
        const double sa = p[dpHCO3] + p[dpCO3] + p[dpCl] + p[dpSO4] + p[dpNO3] + p[dpNO2];
        // Iron and manganese count with Ca, nitrate and nitrite with SO4. Na, K, NH4 and H+ as
        // well as HCO3 and CO3 appear only in the sums: they have no term of their own, but each
        // of them makes the other shares smaller.
        const double g = (p[dpCa] + p[dpFe] + p[dpMn]) / sc, hm = p[dpMg] / sc;
        const double m = (p[dpSO4] + p[dpNO3] + p[dpNO2]) / sa, r = p[dpCl] / sa;
        const Piper_Parameter& piper = Calc->PiperResults();
        EXPECT_NEAR(piper.x_Kation, -g - 0.866 * hm / 1.732 - 0.02, 1e-6);
        EXPECT_NEAR(piper.y_Kation, 0.866 * hm, 1e-6);
        EXPECT_NEAR(piper.x_Anion, 0.866 * m / 1.732 + r + 0.02, 1e-6);
        EXPECT_NEAR(piper.y_Anion, 0.866 * m, 1e-6);
        EXPECT_NEAR(piper.x_Vierstoff, 0.5 * (-g - hm + m + r), 1e-6);
        EXPECT_NEAR(piper.y_Vierstoff, sin60 * (g + hm + m + r) + 0.02, 1e-6);

        Read(values);
        ASSERT_TRUE(Calc->CalculateDurov());
        const auto& q = Calc->Daten().Param;
        // The Durov sums take three cations and three anions. K, iron, manganese, ammonium, H+,
        // nitrate, nitrite and CO3 are left out, so the shares of one water differ between the two
        // charts.
        const double cations = q[dpMg] + q[dpCa] + q[dpNa], anions = q[dpCl] + q[dpSO4] + q[dpHCO3];
        const double a = q[dpMg] / cations, b = q[dpNa] / cations;
        const double c = q[dpCl] / anions, d = q[dpSO4] / anions;
        const Durov_Parameter& durov = Calc->DurovResults();
        EXPECT_NEAR(durov.x_Kation, -cos30 * a, 1e-6);
        EXPECT_NEAR(durov.y_Kation, cos60 * a + b, 1e-6);
        EXPECT_NEAR(durov.x_Anion, cos60 * d + c, 1e-6);
        EXPECT_NEAR(durov.y_Anion, cos30 * d + 1, 1e-6);
    }
}

// Published charge balances of USGS NWIS station 05079250 (smwrData
// IonBalance, in meq/l, given here as mg/l through equivalent weights): the
// error is (C - A) / (0.5 (C + A)), twice NWIS's percent difference. The
// published sums also hold H+ and F, which the calculator leaves out, and
// its factors have four digits: 0.1 percentage points of tolerance.
TEST_F(DiagParams, PublishedChargeBalancesAreJudgedAsPublished)
{
    const struct {
        const char* Sample;
        TValues Values;
        double Percent;
        bool Plausible;
    } samples[] = {
        {"2 (C 7.364, A 7.322)", FromMeqByWeights(4.153, 2.741, 0.397, 0.073, 6.913, 0.161, 0.241), 0.57,
         true},
        {"5", FromMeqByWeights(3.585, 2.627, 0.395, 0.118, 6.753, 0.237, 0.431), -9.89, false},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.Sample);
        // The sign matters: an excess of anions gives a negative error, as in the second sample. A
        // check that compared absolute values would let swapped sums pass.
        EXPECT_NEAR(IonBalance(s.Values), s.Percent, 0.1);
        // Neither sample lies near a limit. The error of 0.57 % is below both the 2 % and the 5 %
        // limit and 9.89 % is above both, so the tolerance of the comparison cannot change the
        // verdict.
        EXPECT_EQ(Calc->Daten().Plausibility == 1, s.Plausible);
        EXPECT_TRUE(Protocol.contains(s.Plausible
                                          ? QStringLiteral("* Ion balance plausible\tIon balance error "
                                                           "plausible (after DVWK 1992)")
                                          : QStringLiteral("* Ion balance implausible\tIon balance error "
                                                           "implausible (after DVWK 1992)")))
            << Protocol.join(QLatin1Char('|')).toStdString();
    }
    // Without a protocol list nothing is written and the error comes back.
    double value = 0;
    // The protocol is optional and the null pointer is a valid argument. The value must not depend
    // on it, which the comparison with PVR_CheckIonenBilanz confirms for the second entry point.
    Calc->PVR_GetIonenBilanz(Water.Fields(), *Water.Add(samples[0].Values), nullptr, value, 1);
    EXPECT_NEAR(value, 0.57, 0.1);
    EXPECT_DOUBLE_EQ(Calc->PVR_CheckIonenBilanz(Water.Fields(), *Water.Add(samples[0].Values), nullptr),
                     value);
}

// ---- Completeness, carbonates and the estimate -------------------------------------------------------

TEST_F(DiagParams, CompletenessDecidesWhetherAndHowAnAnalysisIsEvaluated)
{
    // Durchfuehrbarkeit is 2 for a complete analysis, 1 for one that can be evaluated in spite of
    // a gap, and 0 for one that cannot. Only at 2 is there a balance error, because an estimate
    // closes the balance by itself and leaves nothing to judge. EstimatedParam -1 means that no
    // estimated value is checked.
    const struct {
        const char* Case;
        TValues Values;
        int Durchfuehrbarkeit;
        double Fehler;  // -999, or NaN: any but -999
        QString Missing;
        QString Estimated;
        int EstimatedParam;
        double EstimatedMeq;  // mmol(eq)/l
    } cases[] = {
        {"complete", CompleteWater(), 2, NAN, "", "", -1, 0},
        // A 5.0007, Ca + Mg 2.9824: the alkalis are the rest.
        {"Na and K missing", Without(CompleteWater(), {"NA", "K"}), 1, -999, "Na, K", "Total alkalis", dpNa,
         2.0183},
        // Score 5.5: evaluable, Na from the balance (A 5.0007, Ca + Mg + K 3.08224).
        {"Na missing", Without(CompleteWater(), {"NA"}), 1, -999, "Na", "Na", dpNa, 1.91846},
        // Score 5.5: evaluable with K as 0.
        {"K missing", Without(CompleteWater(), {"K"}), 1, -999, "K", "K", dpK, 0},
        // Cl from the balance: C 5.08324 - (HCO3 + SO4 3.9996).
        {"Cl missing", Without(CompleteWater(), {"CL"}), 1, -999, "Cl", "Cl", dpCl, 1.08364},
        {"Cl and SO4 missing", Without(CompleteWater(), {"CL", "SO4"}), 0, -999, "Cl, SO4", "", -1, 0},
        {"every main compound missing",
         {{"FE_G", "0.2"}},
         0,
         -999,
         "Ca, Mg, Na, K, HCO3, Cl, SO4",
         "",
         -1,
         0},
        // A negative estimate: the cations without Ca exceed the anions.
        {"Ca missing, too many cations", With(Without(CompleteWater(), {"CA"}), {{"NA", "460"}}), 0, -999,
         "Ca", "Ca", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const double percent = IonBalance(c.Values);
        // The code -999 comes back as it is, while a real error is multiplied by 100. Scaling the
        // code too would give -99900, and callers could no longer recognise it.
        EXPECT_EQ(percent, c.Fehler == -999 ? -999.0 : Calc->Daten().Fehler * 100);
        const TDiagramInfoLog& log = Calc->LastInfoLog();
        EXPECT_EQ(Calc->Daten().Durchfuehrbarkeit, c.Durchfuehrbarkeit);
        // The log and the result differ in one case: when an estimate was tried and turned out
        // negative, the log keeps 1 while the analysis becomes 0. WriteProtocol needs that 1 to
        // write the line about the failed estimate. With two main compounds missing such as Cl and
        // SO4, nothing is estimated and both are 0.
        EXPECT_EQ(log.Hauptinhalte_vollst,
                  c.Durchfuehrbarkeit == 0 && !c.Estimated.isEmpty() ? 1 : c.Durchfuehrbarkeit);
        if (c.Fehler == -999)
            EXPECT_EQ(Calc->Daten().Fehler, -999);
        else
            EXPECT_NE(Calc->Daten().Fehler, -999);
        EXPECT_EQ(log.fehlend_hauptinhalte, c.Missing);
        EXPECT_EQ(log.substituierter_Hauptinhalt, c.Estimated);
        // The test also keeps -1 from being cast to std::size_t, which would give a huge index.
        // When Na and K are both missing, their joint estimate of 5.0007 - 2.9824 = 2.0183 is
        // stored under Na.
        if (c.EstimatedParam >= 0) {
            EXPECT_NEAR(Calc->Daten().Param[std::size_t(c.EstimatedParam)], c.EstimatedMeq, 1e-4);
            EXPECT_TRUE(log.subst_Hauptinhalt_plausi);
        }
        if (c.Durchfuehrbarkeit < 2)
            EXPECT_TRUE(
                Protocol.contains(QStringLiteral("* Ion balance cannot be evaluated\tEvaluation of ion "
                                                 "balance impossible - interpretation uncertain")))
                << Protocol.join(QLatin1Char('|')).toStdString();
    }
    // This looks at the log left by the last iteration, so the case with the negative estimate has
    // to stay at the end of the table. There the cations already exceed the anion sum of 5.0007,
    // because Na alone was raised tenfold to 460 mg/l.
    EXPECT_FALSE(Calc->LastInfoLog().subst_Hauptinhalt_plausi) << "the last case's estimate";
}

// Every record is a new analysis: what an analysis gives does not depend on
// the one read before it.
TEST_F(DiagParams, TheAnalysisBeforeDecidesNothing)
{
    const TValues kMissing = Without(CompleteWater(), {"K"});
    Read(kMissing);
    ASSERT_TRUE(Calc->CalculatePiper(true));
    // This is a copy, so the later calculations cannot change the values it is compared with.
    const Piper_Parameter alone = Calc->PiperResults();
    for (const TValues& before : {TValues{{"FE_G", "1"}}, CompleteWater()}) {
        Read(before);
        // The result is ignored on purpose: the water with nothing but iron cannot be evaluated.
        // One predecessor is almost empty and the other complete, so leftovers of a failed
        // analysis and of a full one would both be noticed.
        Calc->CalculatePiper(true);
        Read(kMissing);
        ASSERT_TRUE(Calc->CalculatePiper(true));
        EXPECT_EQ(Calc->Daten().Durchfuehrbarkeit, 1);
        EXPECT_EQ(Calc->Daten().Param[dpK], 0);
        EXPECT_DOUBLE_EQ(Calc->PiperResults().x_Kation, alone.x_Kation);
        EXPECT_DOUBLE_EQ(Calc->PiperResults().y_Vierstoff, alone.y_Vierstoff);
    }
    // A second calculation of the same record starts from the values read.
    ASSERT_TRUE(Calc->CalculatePiper(true));
    EXPECT_DOUBLE_EQ(Calc->PiperResults().x_Kation, alone.x_Kation);
    // The values as read stay in mg/l after several calculations, Ca still being 40. If the
    // conversion were written back to them, a second calculation would apply the factors twice.
    EXPECT_EQ(Calc->ReadDaten().Param[dpCa], 40);
}

TEST_F(DiagParams, MissingCarbonatesComeFromMAndPValuesOrTheHardness)
{
    // With HCO3 removed, the carbonates have to come from elsewhere. For p below m/2, HCO3 is (m -
    // 2p) x 61 and CO3 is 2p x 30.03, so m 4 and p 0.5 give 183 and 30.03 mg/l. From m/2 on HCO3
    // is 0 and CO3 is (m - p) x 2 x 30.03. At p = m both are 0, and the analysis counts as
    // incomplete although a source was found.
    const TValues base = Without(CompleteWater(), {"HCO3"});
    const struct {
        const char* Case;
        TValues More;
        int Source;
        double HCO3, CO3;  // mg/l
        int Durchfuehrbarkeit;
    } cases[] = {
        {"p below m/2", {{"MWERT", "4"}, {"PWERT", "0.5"}}, 3, (4 - 1.0) * 61, 2 * 0.5 * 30.03, 2},
        {"p above m/2", {{"MWERT", "2"}, {"PWERT", "1.5"}}, 3, 0, (2 - 1.5) * 2 * 30.03, 2},
        {"p equal to m/2", {{"MWERT", "2"}, {"PWERT", "1"}}, 3, 0, 2 * 1 * 30.03, 2},
        {"p equal to m", {{"MWERT", "1"}, {"PWERT", "1"}}, 3, -999, 0, 1},
        {"m alone", {{"MWERT", "3"}}, 2, 3 * 61, 0, 2},
        {"hardness alone", {{"KH", "8.4"}}, 1, 8.4 * 21.8, 0, 2},
        {"m below the detection limit", {{"MWERT", "-3"}}, 2, 3 * 61, 0, 2},
        {"analysed", {{"HCO3", "183"}, {"MWERT", "3"}}, 4, 183, 0, 2},
        {"nothing", {}, 0, -999, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        IonBalance(With(base, c.More), 0);
        const TDiagramInfoLog& log = Calc->LastInfoLog();
        // Source 4 stands for an analysed value, which takes precedence over the m-value given
        // beside it. WriteProtocol has lines for sources 1 to 3 only, so 0 and 4 add none.
        EXPECT_EQ(log.Karbonat_Subst, c.Source);
        EXPECT_EQ(Calc->Daten().Durchfuehrbarkeit, c.Durchfuehrbarkeit);
        // The factors turn the expected mg/l into mmol(eq)/l. Cases marked -999 count as lacking a
        // carbonate, and their HCO3 value is left unchecked here.
        if (c.HCO3 != -999) EXPECT_NEAR(Calc->Daten().Param[dpHCO3], c.HCO3 * 0.0164, 1e-9);
        EXPECT_NEAR(Calc->Daten().Param[dpCO3], c.CO3 * 0.0333, 1e-9);
    }
    // The protocol says where they came from.
    IonBalance(With(base, {{"MWERT", "4"}, {"PWERT", "0.5"}}), 0);
    // Both results stand in one list entry with a line break inside, and contains compares whole
    // entries. Splitting them into two entries would look the same when joined but fail here.
    EXPECT_TRUE(Protocol.contains(QStringLiteral("HCO3 from m-Value/p-Value in mg/l : 183.00\r\n"
                                                 "CO3 from m-Value/p-Value in mg/l : 30.03")))
        << Protocol.join(QLatin1Char('|')).toStdString();
    IonBalance(With(base, {{"KH", "8.4"}}), 1);
    // The hardness of 8.4 degrees gives 8.4 x 21.8 = 183.12 mg/l. The text goes through fromUtf8
    // because of the degree sign.
    EXPECT_TRUE(Protocol.contains(QString::fromUtf8(
        "* HCO3+CO3 calculated via °KH\tHCO3 in mg/l calculated via carbonate hardness : 183.12")));
}

TEST_F(DiagParams, ContradictionsBetweenCarbonatesHardnessAndCationsAreListed)
{
    // The line has to have exactly the 29 underscores that WriteProtocol writes, since it is
    // searched for as a whole entry.
    const QString rule(29, QLatin1Char('_'));
    const struct {
        const char* Case;
        TValues More;
        quint8 Mode;
        QStringList Lines;  // the protocol from the rule line on; empty: no rule line
    } cases[] = {
        // (Ca + Mg) x 2.8 = 8.35 degrees: 8.4 lies within 5 %.
        {"hardness within 5 %", {{"GH", "8.4"}}, 0, {}},
        {"hardness 10 degrees",
         {{"GH", "10"}},
         0,
         {rule, "Contradictory parameters :", " ",
          "Percentage deviation calculated from total hardness (%) : -16.49\r\n(calculated from Erd alkali "
          "concentration)"}},
        {"hardness 10 degrees, labelled",
         {{"GH", "10"}},
         1,
         {rule, "Contradictory parameters :", " ",
          "Total hardness and Erd alkalis implausible\tPercentage deviation calculated from total hardness "
          "(%) : "
          "-16.49\r\n(calculated from Erd alkali concentration)"}},
        // HCO3 183 mg/l against 61 x 2 = 122 from the m-value.
        {"m-value against HCO3",
         {{"MWERT", "2"}},
         0,
         {rule, "Contradictory parameters :", " ",
          "HCO3 and m-Value implausible\r\nHCO3 analysed in mg/l : 183.00\r\nHCO3 calculated in mg/l via "
          "m-Value : "
          "122.00"}},
        {"m-value agrees with HCO3", {{"MWERT", "3"}}, 0, {}},
        // (3.5 - 0.2) x 61 = 201.3 and 0.2 x 30.03 = 6.006 mg/l.
        {"m and p against HCO3 and CO3",
         {{"CO3", "10"}, {"MWERT", "3.5"}, {"PWERT", "0.1"}},
         1,
         {rule, "Contradictory parameters :", " ",
          "HCO3 and m/p-Value implausible\tHCO3 analysed in mg/l : 183.00\r\nHCO3 from m-Value/p-Value in "
          "mg/l : "
          "201.30",
          "CO3 and m/p-Value implausible\tCO3 analysed in mg/l : 10.00\r\nCO3 from m-Value/p-Value in mg/l : "
          "6.01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The hardness cases follow from (8.35 - 10) / 10 = -16.49 %, while 8.4 is off by only
        // about 0.6 %. In the m and p case the line for the m-value alone is absent although 3.5 x
        // 61 = 213.5 differs from 183 as well: with a p-value given, the comparison uses both.
        IonBalance(With(CompleteWater(), c.More), c.Mode);
        const qsizetype at = Protocol.indexOf(rule);
        if (c.Lines.isEmpty()) {
            EXPECT_EQ(at, -1) << Protocol.join(QLatin1Char('|')).toStdString();
            // Without a contradiction there is no part of the protocol left to compare, and mid
            // must not be called with -1.
            continue;
        }
        ASSERT_GE(at, 0) << Protocol.join(QLatin1Char('|')).toStdString();
        // The comparison takes everything from the rule line to the end, so additional lines and a
        // changed order of the checks fail too. WriteProtocol writes this part last, which makes
        // that possible.
        EXPECT_EQ(Protocol.mid(at), c.Lines);
    }
}

TEST_F(DiagParams, TheIonBalanceLimitDependsOnTheIonSum)
{
    // Below an ion sum of 5 the error has to stay under 5 %, from 5 on under 2 %. Both limits are
    // exclusive, so 0.05 at 4.9 and -0.02 at 12 fail, and an error of 0.04 passes at 4.9 but not
    // at 5. The sign plays no part.
    const struct {
        double TDS, Fehler;
        bool Plausible;
    } cases[] = {{4.9, 0.04, true}, {4.9, -0.0499, true}, {4.9, 0.05, false}, {5, 0.04, false},
                 {5, 0.0199, true}, {12, -0.02, false},   {12, 0.0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_DiagParams::IonBalancePlausible(c.TDS, c.Fehler), c.Plausible)
            << c.TDS << " " << c.Fehler;
}

// H+ enters the cation sum in mmol(eq)/l: 1 at pH 3 and 10 at pH 2. An acid
// water (Ca 20, Mg 5, Na 10, K 1, Cl 30, SO4 80 mg/l) then has the Ca
// shares computed independently (notes E3); pH 0 and 14 add nothing.
TEST_F(DiagParams, HydrogenIonsCountInMilliEquivalents)
{
    // The cations of this water sum to about 1.87, so adding 1 at pH 3 takes the Ca share from
    // 0.5338 to 0.3478, and adding 10 at pH 2 takes it to 0.0841. Taken in mol/l, H+ would be
    // 0.001 and 0.01 and the point would hardly move.
    const TValues acid = {{"CA", "20"}, {"MG", "5"}, {"NA", "10"}, {"K", "1"}, {"CL", "30"}, {"SO4", "80"}};
    Read(acid);
    ASSERT_TRUE(Calc->CalculatePiper(false));
    const Piper_Parameter without = Calc->PiperResults();
    EXPECT_NEAR(CalciumShare(without), 0.5338, 1e-4);
    const struct {
        const char* PH;
        double Share;
    } cases[] = {{"3", 0.3478}, {"2", 0.0841}};
    for (const auto& c : cases) {
        Read(With(acid, {{"PH", c.PH}}));
        ASSERT_TRUE(Calc->CalculatePiper(false));
        EXPECT_NEAR(CalciumShare(Calc->PiperResults()), c.Share, 1e-4) << c.PH;
    }
    for (const char* ph : {"0", "14"}) {
        Read(With(acid, {{"PH", ph}}));
        ASSERT_TRUE(Calc->CalculatePiper(false));
        // Exact equality is meant here. H+ at pH 14 would be only 1e-11 mmol(eq)/l, which a
        // comparison with a tolerance could not see, whereas at pH 0 it would be 1000 and swamp
        // all other cations.
        EXPECT_EQ(Calc->PiperResults().x_Kation, without.x_Kation) << ph;
        EXPECT_EQ(Calc->PiperResults().y_Vierstoff, without.y_Vierstoff) << ph;
    }
}

// ---- Points that cannot be computed -----------------------------------------------------------------

TEST_F(DiagParams, AnIonSumOfZeroGivesNoPointAndAProtocolLine)
{
    Read(CompleteWater());
    ASSERT_TRUE(Calc->CalculatePiper(false));
    ASSERT_TRUE(Calc->CalculateDurov());
    // Both points are copied while they are valid, to be compared after the calculations that
    // fail.
    const Piper_Parameter piper = Calc->PiperResults();
    const Durov_Parameter durov = Calc->DurovResults();
    // Cations all below the detection limit (-75 reads 0) but present.
    const TValues noCations =
        With(CompleteWater(), {{"CA", "-75"}, {"MG", "-75"}, {"NA", "-75"}, {"K", "-75"}});
    const QString line = QStringLiteral("No diagram point: an ion sum the point is computed from is 0.");
    Read(noCations);
    // The protocol is emptied so that the last line can only come from the calculation that
    // follows.
    Calc->ClearProtokoll();
    EXPECT_FALSE(Calc->CalculatePiper(false));
    EXPECT_FALSE(Calc->Durchfuehrbar());
    EXPECT_EQ(Calc->Protokoll().last(), line);
    // A failed calculation leaves the previous point in place. Callers must therefore look at the
    // return value before they use the results, or they draw the point of another sample.
    EXPECT_EQ(Calc->PiperResults().x_Kation, piper.x_Kation) << "the last point stays";
    // With K at 39 mg/l the Piper cation sum is no longer 0, but the Durov sum of Mg, Ca and Na
    // still is. Each chart has to check its own sums.
    Read(With(noCations, {{"K", "39"}}));
    EXPECT_FALSE(Calc->CalculateDurov()) << "K is no part of the Durov point";
    EXPECT_EQ(Calc->Protokoll().last(), line);
    EXPECT_EQ(Calc->DurovResults().y_Kation, durov.y_Kation);

    // A formation type 1 water without Cl and SO4 whose carbonate equals Ca + Mg.
    Datensatz d;
    // Cl and SO4 are not set, so the test relies on a new Datensatz holding 0 for them. The
    // divisor of type 1 is then HCO3 - (Ca + Mg) + Cl + SO4 = 3 - 3 + 0 + 0 = 0, and there is no
    // position to compute.
    d.Param[dpCa] = 2;
    d.Param[dpMg] = 1;
    d.Param[dpNa] = 1;
    d.Param[dpHCO3] = 3;
    Valjasko_Parameter v;
    QStringList lines;
    EXPECT_FALSE(TYClass_DiagParams::ClassifyGenese(d, v, &lines));
    // Nothing may be written when the classification fails, otherwise the protocol would name a
    // type that has no point.
    EXPECT_TRUE(lines.isEmpty());
}

// ---- Formation types ---------------------------------------------------------------------------------

TEST_F(DiagParams, FormationTypesFollowTheRuleTable)
{
    // The expected coordinates are written as quotients so that the divisor can be read off. In
    // type 1 it is (3 - 1.5) + 0.5 + 0.05 = 2.05. Types 2 and 3 plot their two shares directly as
    // x and y, types 1 and 4 turn them with 0.5 and 0.8660254.
    const struct {
        const char* Case;
        std::map<int, double> Meq;
        int Typ;
        double X, Y;
        int Genese;
        const char* TypeLine;
        const char* GeneseLine;
    } cases[] = {
        // hc 3 >= cm 1.5; D1 2.05: A 0.7317, B 0.0244.
        {"type 1, rule 6",
         {{dpCa, 1}, {dpMg, 0.5}, {dpHCO3, 3}, {dpCl, 0.5}, {dpSO4, 0.05}},
         1,
         -0.8660254 * 1.5 / 2.05,
         0.5 * 1.5 / 2.05 + 0.05 / 2.05,
         6,
         "* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ ",
         "* Genese-Typ nach Rechlin : 6"},
        // A (3 - 2) / 2 = 0.5 and B 1.3 / 2 = 0.65 meet rules 2, 3 and 4.
        {"type 2, three rules",
         {{dpCa, 2}, {dpMg, 1}, {dpNa, 0.9}, {dpK, 0.1}, {dpHCO3, 2}, {dpCl, 0.7}, {dpSO4, 1.3}},
         2,
         0.5,
         0.65,
         4,
         "* Typ nach Valjasko/Rechlin/Schirrmeister : Sulfat-Natrium-Typ ",
         "* Genese-Typ nach Rechlin : 2, 3, 4"},
        // A 2 / 2.5 = 0.8, B 0.5 / 2.5 = 0.2: no rule.
        {"type 3, no rule",
         {{dpCa, 1}, {dpMg, 2}, {dpNa, 0.5}, {dpHCO3, 1}, {dpSO4, 0.5}},
         3,
         0.8,
         0.2,
         -1,
         "* Typ nach Valjasko/Rechlin/Schirrmeister : Magnesium-Sulfat-Typ",
         "* kein markanter Genese-Typ nach Rechlin "},
        // D4 2.55: A 0.0196, B 0.5882; only rule 8.
        {"type 4, rule 8",
         {{dpCa, 3}, {dpMg, 0.05}, {dpNa, 1}, {dpHCO3, 1}, {dpSO4, 0.5}},
         4,
         0.5 * 1.5 / 2.55 + 0.05 / 2.55,
         -0.8660254 * 1.5 / 2.55,
         8,
         "* Typ nach Valjasko/Rechlin/Schirrmeister : Chlorid-Typ",
         "* Genese-Typ nach Rechlin : 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Datensatz d;
        for (const auto& [param, meq] : c.Meq)
            d.Param[std::size_t(param)] = meq;
        d.Durchfuehrbarkeit = 2;
        // An ion sum of 8 with an error of 1.5 % on a complete analysis is rated as certain, so
        // every case ends with the same third line.
        d.TDS = 8;
        d.Fehler = 0.015;
        Valjasko_Parameter v;
        QStringList lines;
        ASSERT_TRUE(TYClass_DiagParams::ClassifyGenese(d, v, &lines));
        EXPECT_EQ(v.Typ, c.Typ);
        EXPECT_NEAR(v.x, c.X, 1e-6);
        EXPECT_NEAR(v.y, c.Y, 1e-6);
        // Several rules can apply at once. The line lists them all, 2, 3, 4, but Genese_typ keeps
        // only the last, here 4, and is -1 when none applies.
        EXPECT_EQ(v.Genese_typ, c.Genese);
        EXPECT_EQ(v.Interpretation, 1);
        EXPECT_EQ(lines,
                  QStringList({QString::fromUtf8(c.TypeLine), QString::fromUtf8(c.GeneseLine),
                               QString::fromUtf8("* Interpretationsicherheit für Valjasko-Diagramm und "
                                                 "Genese-Typ vorhanden")}));
    }
}

TEST_F(DiagParams, InterpretationCertaintyFollowsTheIonSumBands)
{
    // The permitted error grows with the ion sum: 0.5 % at 5, 1 % at 7.5, 3 % at 15 and 5 % above
    // that. Unlike the balance check, a value exactly on its limit still passes, and the sign
    // again does not count. The last case has no error at all but fails, because certainty needs a
    // complete analysis.
    const struct {
        double TDS, Fehler;
        int Durchfuehrbarkeit;
        int Interpretation;
    } cases[] = {{5, 0.005, 2, 1},   {5, -0.0051, 2, 0},  {7.5, 0.01, 2, 1},
                 {7.6, 0.011, 2, 1}, {10, 0.021, 2, 0},   {15, 0.03, 2, 1},
                 {15.1, 0.05, 2, 1}, {15.1, 0.051, 2, 0}, {5, 0, 1, 0}};
    for (const auto& c : cases) {
        Datensatz d;
        d.TDS = c.TDS;
        d.Fehler = c.Fehler;
        d.Durchfuehrbarkeit = c.Durchfuehrbarkeit;
        EXPECT_EQ(TYClass_DiagParams::RateInterpretation(d), c.Interpretation) << c.TDS << " " << c.Fehler;
    }
}

TEST_F(DiagParams, TheFormationChartAddsItsTypeToTheProtocol)
{
    // Unlike the rule tests, this goes the whole way from a record, so the type depends on the
    // conversion. The carbonate exceeds Ca + Mg by only 0.0188, and a small change of a factor
    // could turn the water into another type.
    Read(CompleteWater());
    Calc->ClearProtokoll();
    ASSERT_TRUE(Calc->CalculateGenese());
    // HCO3 3.0012 >= Ca + Mg 2.9824: type 1.
    EXPECT_EQ(Calc->GeneseResults().Typ, 1);
    const QStringList& lines = Calc->Protokoll();
    ASSERT_GE(lines.size(), 3);
    // ClassifyGenese writes three lines, for the type, the rule and the certainty, and they close
    // the protocol. The first of them is hence the third from the end.
    EXPECT_EQ(lines.at(lines.size() - 3),
              QStringLiteral("* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ "));
}

// ---- The protocol ----------------------------------------------------------------------------------

TEST_F(DiagParams, TheProtocolInItsThreeForms)
{
    // All minor compounds in the order in which they are listed when none was analysed. Only the
    // last test water of the table contains them.
    const QString minors = QStringLiteral("Fe, Mn, NH4, NO3, NO2, PO4(o)");
    const struct {
        const char* Case;
        TValues Values;
        quint8 Mode;
        QStringList Lines;
    } cases[] = {
        {"complete, plain",
         CompleteWater(),
         0,
         {"Major compounds fully analysed (Ca,Mg,Na,K,HCO3/CO3,Cl,SO4)",
          "Minor compounds not analysed : " + minors, "Ion balance error in % : 1.64",
          "Ion balance error plausible (after DVWK 1992)"}},
        {"complete, labelled",
         CompleteWater(),
         1,
         {"* Major compounds\tMajor compounds fully analysed (Ca,Mg,Na,K,HCO3/CO3,Cl,SO4)",
          "* Minor compounds missing\tMinor compounds not analysed : " + minors,
          "Ion balance error in % : 1.64",
          "* Ion balance plausible\tIon balance error plausible (after DVWK 1992)"}},
        {"complete, compact", CompleteWater(), 2, {"not analysed: " + minors, ""}},
        {"alkalis estimated, plain",
         Without(CompleteWater(), {"NA", "K"}),
         0,
         {"Major compound not analysed : Na, K",
          "Na, K: estimated concentration using the ionic balance in "
          "mmol(eq)/l : 2.02",
          "Minor compounds not analysed : " + minors,
          "Evaluation of ion balance impossible - interpretation uncertain"}},
        {"alkalis estimated, compact",
         Without(CompleteWater(), {"NA", "K"}),
         2,
         {"not analysed: Na, K," + minors, "estimated: Na, K"}},
        {"estimate negative, labelled",
         With(Without(CompleteWater(), {"CA"}), {{"NA", "460"}}),
         1,
         {"* Major compounds missing\tMajor compound not analysed : Ca",
          "* Estimation via the ion balance   is false\tEstimation of concentration via ion balance "
          "incorrect for "
          ": Ca\r\nEstimated error for",
          "* Minor compounds missing\tMinor compounds not analysed : " + minors,
          "* Ion balance cannot be evaluated\tEvaluation of ion balance impossible - interpretation "
          "uncertain"}},
        {"minors analysed",
         With(CompleteWater(), {{"FE_G", "0.1"},
                                {"MN", "0.01"},
                                {"NH4", "0.02"},
                                {"NO3", "5"},
                                {"NO2", "0.01"},
                                {"PO4_O", "0.1"}}),
         2,
         {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        IonBalance(c.Values, c.Mode);
        EXPECT_EQ(Protocol, c.Lines);
    }
    // The compact form extends lines 0 and 1 of a list that has them.
    Protocol = QStringList{"not analysed: CSV", "estimated: Cl", "third"};
    double value = 0;
    Calc->PVR_GetIonenBilanz(Water.Fields(), *Water.Add(Without(CompleteWater(), {"NA", "K"})), &Protocol,
                             value, 2);
    EXPECT_EQ(Protocol, QStringList({"not analysed: CSV,Na, K," + minors, "estimated: Cl,Na, K", "third"}));
}

TEST_F(DiagParams, TheChartsProtocolNamesEachSample)
{
    Calc->ClearProtokoll();
    Read(CompleteWater(), QStringLiteral("B 12/3"), QStringLiteral("17.05.2024"));
    ASSERT_TRUE(Calc->CalculatePiper(true));
    const QStringList& lines = Calc->Protokoll();
    ASSERT_GE(lines.size(), 3);
    // A chart's protocol covers many samples, so each starts with an empty line and a line with
    // name and date. The evaluation that follows is in the plain form of mode 0, without labels.
    EXPECT_EQ(lines.mid(0, 3), QStringList({"", "B 12/3 / 17.05.2024",
                                            "Major compounds fully analysed (Ca,Mg,Na,K,HCO3/CO3,Cl,SO4)"}));
    EXPECT_EQ(Calc->GetProtokoll(), lines.join(QStringLiteral("\r\n")));
    // The header is added at the end of the protocol and not at its top, so it has to be written
    // before the samples it belongs to.
    Calc->AddProtokollHeader(QStringLiteral("Piper"));
    EXPECT_EQ(Calc->Protokoll().last(), QStringLiteral("Piper"));
    Calc->ClearProtokoll();
    EXPECT_TRUE(Calc->Protokoll().isEmpty());
}

}  // namespace
