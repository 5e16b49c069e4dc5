// The chart points of a prepared analysis (Piper, Durov, Valjasko) and the
// calculations the three charts run per record.
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/charts/model/TYClass_DiagParams.h"

#include <cmath>

namespace {

const double kCos30 = std::sqrt(3.0) / 2;
constexpr double kCos60 = 0.5;
const double kSin60 = std::sqrt(3.0) / 2;

// Catches the infinity or NaN that a floating-point division by zero leaves, so that no such
// coordinate reaches a chart.
bool AllFinite(std::initializer_list<double> Values)
{
    for (double v : Values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// Turns the ion shares of each side into a point in the cation triangle, one in the anion triangle
// and one in the diamond. Result is assigned only after every coordinate has proved finite, so a
// failed call leaves it unchanged.
bool TYClass_DiagParams::CalcPiperPoint(const Datensatz& D, Piper_Parameter& Result)
{
    const auto& p = D.Param;
    const double ph = p[dpPH];
    // A pH outside the open range 0 to 14 adds no H+ to the cation sum.
    const double h = ph > 0 && ph < 14 ? HydrogenMilliEquivalents(ph) : 0;
    const double sc = p[dpCa] + p[dpMg] + p[dpNa] + p[dpK] + p[dpFe] + p[dpMn] + p[dpNH4] + h;
    const double sa = p[dpHCO3] + p[dpCO3] + p[dpCl] + p[dpSO4] + p[dpNO3] + p[dpNO2];
    if (sc == 0 || sa == 0) return false;
    // Fe and Mn are counted with Ca. Na, K, NH4 and H+ get no share of their own; they are what g
    // and hm leave of 1.
    const double g = (p[dpCa] + p[dpFe] + p[dpMn]) / sc;
    const double hm = p[dpMg] / sc;
    const double m = (p[dpSO4] + p[dpNO3] + p[dpNO2]) / sa;
    const double r = p[dpCl] / sa;
    // The triangles use 0.866 and 1.732 as the chart templates do; the
    // diamond's height is the exact sine.
    Piper_Parameter out;
    // With g = 0.6 and hm = 0.2 the point is x = -0.6 - 0.1 - 0.02 = -0.72 and y = 0.173. The 0.02
    // moves the cation triangle left and the anion triangle right, which leaves a gap between
    // them.
    out.x_Kation = -g - 0.866 * hm / 1.732 - 0.02;
    out.y_Kation = 0.866 * hm;
    out.x_Anion = 0.866 * m / 1.732 + r + 0.02;
    out.y_Anion = 0.866 * m;
    // With g + hm = 0.8 and m + r = 0.8 the halves cancel to x = 0, and y = 0.866 * 1.6 + 0.02 =
    // 1.406.
    out.x_Vierstoff = 0.5 * (-g - hm + m + r);
    out.y_Vierstoff = kSin60 * (g + hm + m + r) + 0.02;
    if (!AllFinite({out.x_Kation, out.y_Kation, out.x_Anion, out.y_Anion, out.x_Vierstoff, out.y_Vierstoff}))
        return false;
    Result = out;
    return true;
}

// The shares are taken from three cations and three anions only; K, CO3 and the minor compounds do
// not enter the divisors.
bool TYClass_DiagParams::CalcDurovPoint(const Datensatz& D, Durov_Parameter& Result)
{
    const auto& p = D.Param;
    const double cations = p[dpMg] + p[dpCa] + p[dpNa];
    const double anions = p[dpCl] + p[dpSO4] + p[dpHCO3];
    if (cations == 0 || anions == 0) return false;
    const double a = p[dpMg] / cations;
    const double b = p[dpNa] / cations;
    const double c = p[dpCl] / anions;
    const double d = p[dpSO4] / anions;
    Durov_Parameter out;
    // Mg 0.2 and Na 0.3 of the cations give x = -0.173 and y = 0.1 + 0.3 = 0.4, so this triangle
    // lies left of the axis.
    out.x_Kation = -kCos30 * a;
    out.y_Kation = kCos60 * a + b;
    out.x_Anion = kCos60 * d + c;
    // The added 1 puts the anion triangle on top of the unit square: sulfate 0.2 gives y = 1.173.
    out.y_Anion = kCos30 * d + 1;
    if (!AllFinite({out.x_Kation, out.y_Kation, out.x_Anion, out.y_Anion})) return false;
    Result = out;
    return true;
}

// Only a complete analysis can be rated, since an estimated one has no ion-balance error. At a TDS
// of 8 the limit is 0.02, so an error of 0.015 is accepted; at 6 the limit is 0.01 and the same
// error is not.
int TYClass_DiagParams::RateInterpretation(const Datensatz& D)
{
    if (D.Durchfuehrbarkeit != 2) return 0;
    double limit = 0.05;
    if (D.TDS <= 5)
        limit = 0.005;
    else if (D.TDS <= 7.5)
        limit = 0.01;
    else if (D.TDS <= 10)
        limit = 0.02;
    else if (D.TDS <= 15)
        limit = 0.03;
    return std::fabs(D.Fehler) <= limit ? 1 : 0;
}

bool TYClass_DiagParams::ClassifyGenese(const Datensatz& D, Valjasko_Parameter& Result, QStringList* Protocol)
{
    const auto& p = D.Param;
    const double hc = p[dpHCO3] + p[dpCO3];
    const double cm = p[dpCa] + p[dpMg];
    const double so4 = p[dpSO4];
    Valjasko_Parameter out;
    out.Interpretation = RateInterpretation(D);
    // The order matters, as each test relies on the earlier ones having failed. With hc = 3, so4 =
    // 1 and cm = 5 the first two fail; Ca = 3.5 then gives type 3 and Ca = 4.5 type 4.
    if (hc >= cm)
        out.Typ = 1;
    else if (cm <= hc + so4)
        out.Typ = 2;
    else if (p[dpCa] <= hc + so4)
        out.Typ = 3;
    else
        out.Typ = 4;

    // Each type has its own divisor and shares. The divisions run before the divisor is tested,
    // which floating-point numbers allow; the check after the switch rejects the outcome.
    double a = 0;
    double b = 0;
    double divisor = 0;
    switch (out.Typ) {
    case 1:
        // With hc = 4, cm = 3, Cl = 2 and so4 = 1 the divisor is 4, a and b are 0.25, and the
        // point is x = -0.217, y = 0.375.
        divisor = hc + p[dpCl] + so4 - cm;
        a = (hc - cm) / divisor;
        b = so4 / divisor;
        out.x = -kCos30 * a;
        out.y = kCos60 * a + b;
        break;
    case 2:
        divisor = p[dpCl] + so4;
        a = (cm - hc) / divisor;
        b = so4 / divisor;
        out.x = a;
        out.y = b;
        break;
    case 3:
        divisor = p[dpMg] + p[dpNa] + p[dpK];
        a = p[dpMg] / divisor;
        b = (hc + so4 - p[dpCa]) / divisor;
        out.x = a;
        out.y = b;
        break;
    default:
        // With Ca 5, Mg 2, Na 6, K 0, hc 2 and so4 1 the divisor is 10, a and b are 0.2, and the
        // point lies below the axis at x = 0.3, y = -0.173.
        divisor = p[dpNa] + p[dpK] + p[dpCa] + p[dpMg] - hc - so4;
        a = p[dpMg] / divisor;
        b = (p[dpCa] - hc - so4) / divisor;
        out.x = kCos60 * b + a;
        out.y = -kCos30 * b;
        break;
    }
    // Stands before the protocol is written, so a failed classification adds no lines and leaves
    // Result alone.
    if (divisor == 0 || !AllFinite({a, b, out.x, out.y})) return false;

    QString types;
    // Several rules can hold at once: types lists them all, while Genese_typ keeps the last. In
    // type 2, a = 0.5 and b = 0.6 give "3, 4" and the value 4, so the order of the rules matters.
    const auto rule = [&](bool Holds, int Type) {
        if (!Holds) return;
        types = AddToSeparatedText(types, QStringLiteral(", "), QString::number(Type));
        out.Genese_typ = Type;
    };
    const auto within = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    switch (out.Typ) {
    case 1: rule(within(a, 0.5, 0.8) && b <= 0.1, 6); break;
    case 2:
        rule(a >= 0.8, 1);
        rule(a >= 0.45 && within(b, 0.65, 0.85), 2);
        rule(a >= 0.15 && within(b, 0.5, 0.65), 3);
        rule(b <= 0.65 && within(a, 0.4, 0.6), 4);
        break;
    case 3:
        rule(b >= 0.4 && within(a, 0.4, 0.6), 4);
        rule(b <= 0.4 && within(a, 0.4, 0.6), 5);
        break;
    default:
        rule(b <= 0.2 && a <= 0.1, 7);
        // This rule tests the plotted coordinates, unlike its neighbours, which test the shares a
        // and b.
        rule(out.y >= -0.1 && within(out.x, 0.4, 0.6), 5);
        rule(b <= 0.7 && a <= 0.7, 8);
        break;
    }

    if (Protocol) {
        // The classification's own texts, in German whatever the language.
        static const char* const kTypeLines[] = {
            "* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ ",
            "* Typ nach Valjasko/Rechlin/Schirrmeister : Sulfat-Natrium-Typ ",
            "* Typ nach Valjasko/Rechlin/Schirrmeister : Magnesium-Sulfat-Typ",
            "* Typ nach Valjasko/Rechlin/Schirrmeister : Chlorid-Typ",
        };
        Protocol->append(QString::fromUtf8(kTypeLines[out.Typ - 1]));
        if (out.Genese_typ >= 0)
            Protocol->append(QStringLiteral("* Genese-Typ nach Rechlin : ") + types);
        else
            Protocol->append(QStringLiteral("* kein markanter Genese-Typ nach Rechlin "));
        Protocol->append(
            out.Interpretation == 1
                ? QString::fromUtf8(
                      "* Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ vorhanden")
                : QStringLiteral("* keine Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ !"));
    }
    Result = out;
    return true;
}

// ---- The calculations of the charts ---------------------------------------------------------------------

void TYClass_DiagParams::NoPoint()
{
    // Keeps Durchfuehrbar in step with the false that the calculation returns, although the
    // preparation had found the analysis evaluable.
    FDaten.Durchfuehrbarkeit = 0;
    FProtokoll.append(GetResString(10483));
}

bool TYClass_DiagParams::CalculatePiper(bool AUseIonBalance)
{
    // PrepareAnalysis overwrites FDaten with converted and estimated values, so each calculation
    // needs a fresh copy of the values read.
    FDaten = FRead;
    double unused = 0;
    PrepareAnalysis(&FProtokoll, 0, unused, AUseIonBalance);
    if (!Durchfuehrbar()) return false;
    Piper_Parameter result;
    if (!CalcPiperPoint(FDaten, result)) {
        NoPoint();
        return false;
    }
    FPiperResults = result;
    return true;
}

bool TYClass_DiagParams::CalculateDurov()
{
    FDaten = FRead;
    double unused = 0;
    // Durov and formation points always use the ion balance; only Piper leaves the choice to its
    // caller.
    PrepareAnalysis(&FProtokoll, 0, unused, true);
    if (!Durchfuehrbar()) return false;
    Durov_Parameter result;
    if (!CalcDurovPoint(FDaten, result)) {
        NoPoint();
        return false;
    }
    FDurovResults = result;
    return true;
}

bool TYClass_DiagParams::CalculateGenese()
{
    FDaten = FRead;
    double unused = 0;
    PrepareAnalysis(&FProtokoll, 0, unused, true);
    if (!Durchfuehrbar()) return false;
    Valjasko_Parameter result;
    // The classification appends its lines after those of the preparation, and FGeneseResults
    // changes only on success.
    if (!ClassifyGenese(FDaten, result, &FProtokoll)) {
        NoPoint();
        return false;
    }
    FGeneseResults = result;
    return true;
}
