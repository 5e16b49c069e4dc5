// Checks over every class in the class registry, for the tests of each
// library after it has registered its classes (and those below it): a class
// added later is checked without a new line.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The declared items of each registered class, its layout, its JSON
// attribute rows, its collection options and its typed accessors agree. One
// line per disagreement; empty when all agree.
QStringList QuarvoItemListDisagreements();

// A form of the round trip whose documented load rule changes a value of a
// class, with the rule.
struct TQuarvoRoundTripRule {
    const char* ClassName;
    const char* Form;  // "binary", "xml" or "json"
    const char* Rule;
};
// The rules of the classes of all libraries.
const std::vector<TQuarvoRoundTripRule>& QuarvoRoundTripRules();

// Every registered class is created, every value it holds set to a value
// other than its default (a collection gets one item, filled likewise), and
// the object is sent through the binary stream, the class XML form and the
// JSON form and compared with the original. The JSON form carries only the
// values with a JSON attribute row (and no 64-bit value): the others are
// expected back with their defaults. One line "<class> <form>: ..." per
// failure not named by the rules; empty when every class comes back whole.
QStringList QuarvoRoundTripFailures();
