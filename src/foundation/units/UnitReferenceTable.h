// An independent table of the units of the shipped catalogue, for its test
// (a sample of the pairs of units) and its benchmark (every pair).
#pragma once

#include <QString>
#include <map>

namespace UnitsTest {

// An independent table (NIST SP 811): each unit's value in SI units as
// (x + Offset) * Factor, and a kind; units of one kind convert into each other.
struct Reference {
    // Compare it by text, not by pointer: equal literals in different places need not share an
    // address.
    const char* kind;
    // Added before the factor is applied. 68 °F gives (68 + 459.67) * 5/9 = 293.15 K, and 293.15 -
    // 273.15 = 20 °C.
    double offset;
    double factor;
};

// Built on the first call and shared by all callers, as the static of an inline function is one
// object in the program.
inline const std::map<QString, Reference>& ReferenceTable()
{
    static const std::map<QString, Reference> table = [] {
        std::map<QString, Reference> t;
        // For units without an offset. A symbol entered twice keeps the last entry. The literals
        // must be UTF-8, and "µ" must be the same code point as in the symbols looked up.
        auto add = [&t](const char* kind, std::initializer_list<std::pair<const char*, double>> units) {
            for (const auto& [symbol, factor] : units)
                t[QString::fromUtf8(symbol)] = {kind, 0, factor};
        };
        add("length", {{"m", 1},
                       {"km", 1e3},
                       {"dm", 0.1},
                       {"cm", 0.01},
                       {"mm", 1e-3},
                       {"µm", 1e-6},
                       {"in", 0.0254},
                       {"ft", 0.3048},
                       {"yd", 0.9144},
                       {"mi", 1609.344}});
        add("mass", {{"kg", 1},
                     {"g", 1e-3},
                     {"mg", 1e-6},
                     {"µg", 1e-9},
                     {"ng", 1e-12},
                     {"t", 1e3},
                     {"lb", 0.45359237},
                     {"oz", 0.028349523125}});
        // "a" is the year of 365.25 days: 365.25 * 86400 = 31557600 s.
        add("time", {{"s", 1}, {"ms", 1e-3}, {"min", 60}, {"h", 3600}, {"d", 86400}, {"a", 31557600}});
        add("force", {{"N", 1}, {"kN", 1e3}, {"MN", 1e6}, {"lbf", 4.4482216152605}});
        // "mWS" is a metre of water: 1000 kg/m³ * 9.80665 m/s² * 1 m = 9806.65 Pa. "psi" is lbf
        // per square inch: 4.4482216152605 / 0.0254² = 6894.757.
        add("pressure", {{"Pa", 1},
                         {"hPa", 100},
                         {"kPa", 1e3},
                         {"MPa", 1e6},
                         {"bar", 1e5},
                         {"mbar", 100},
                         {"atm", 101325},
                         {"psi", 6894.757293168361},
                         {"mWS", 9806.65},
                         {"kN/m²", 1e3},
                         {"MN/m²", 1e6}});
        add("volume",
            {{"m³", 1}, {"dm³", 1e-3}, {"cm³", 1e-6}, {"l", 1e-3}, {"ml", 1e-6}, {"gal", 3.785411784e-3}});
        // The numerators are floating-point on purpose; the integer division 1 / 3600 would give
        // 0.
        add("flow", {{"m³/s", 1},
                     {"m³/h", 1.0 / 3600},
                     {"m³/d", 1.0 / 86400},
                     {"l/s", 1e-3},
                     {"l/min", 1e-3 / 60},
                     {"l/h", 1e-3 / 3600},
                     {"gal/min", 3.785411784e-3 / 60}});
        // The base is kg/m³, so "g/l" is 1: 1e-3 kg in 1e-3 m³.
        add("density", {{"kg/m³", 1},
                        {"g/l", 1},
                        {"mg/l", 1e-3},
                        {"µg/l", 1e-6},
                        {"ng/l", 1e-9},
                        {"g/m³", 1e-3},
                        {"mg/m³", 1e-6},
                        {"t/m³", 1e3},
                        {"g/cm³", 1e3}});
        // A kind apart from density, since converting between them needs a molar mass.
        add("amount concentration", {{"mol/m³", 1}, {"mol/l", 1e3}, {"mmol/l", 1}, {"µmol/l", 1e-3}});
        // Relative to 1: 10 % is 0.1, that is 100 g/kg or 100,000 ppm.
        add("fraction", {{"g/kg", 1e-3},
                         {"mg/kg", 1e-6},
                         {"µg/kg", 1e-9},
                         {"%", 1e-2},
                         {"‰", 1e-3},
                         {"ppm", 1e-6},
                         {"ppb", 1e-9}});
        add("amount", {{"mol", 1}, {"mmol", 1e-3}, {"µmol", 1e-6}});
        add("current", {{"A", 1}, {"mA", 1e-3}});
        // The only unit of its kind, so it converts just into itself.
        add("luminous intensity", {{"cd", 1}});
        t[QStringLiteral("K")] = {"temperature", 0, 1};
        t[QStringLiteral("mK")] = {"temperature", 0, 1e-3};
        // The offset is in the unit's own degrees, not in kelvin, because it is added before
        // scaling.
        t[QStringLiteral("°C")] = {"temperature", 273.15, 1};
        t[QStringLiteral("°F")] = {"temperature", 459.67, 5.0 / 9};
        return t;
    }();
    return table;
}

}  // namespace UnitsTest
