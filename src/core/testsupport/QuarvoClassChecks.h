// Checks over the classes in the class registry, for the test of each
// library after it has registered its classes (and those below it), over the
// library's own classes (ClassesOfRegistration): a class added later is
// checked without a new line.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

struct TY_ClassInfo;

// The classes that Registration (one library's registration routine) binds
// by itself, in a registry of their own. A library's test checks these: the
// classes of the libraries before it have their own tests, and checking
// them again in every later library made the checks grow with the square
// of the libraries. The registry is made again afterwards with every added
// registration (RegisterQuarvoCoreClasses), as the fixtures make it.
std::vector<TY_ClassInfo*> ClassesOfRegistration(void (*Registration)());

// The declared items of each registered class (or of each of Classes), its
// layout, its JSON attribute rows, its collection options and its typed
// accessors agree. One line per disagreement; empty when all agree.
QStringList QuarvoItemListDisagreements();
QStringList QuarvoItemListDisagreements(const std::vector<TY_ClassInfo*>& Classes);

// A documented load rule that changes one item when a class is sent through
// a form: that item of every object of ItemClass in the object sent (the
// class itself or one it holds) is not compared.
struct TQuarvoRoundTripRule {
    const char* ClassName;  // the class sent through the form
    const char* Form;       // "binary", "xml" or "json"
    const char* ItemClass;  // the class whose item the rule changes
    quint8 Ident;           // that item
    const char* Rule;
    // The change depends on the process (a GUI application's font
    // database): a rule that changes nothing is then no stale rule.
    bool MayChangeNothing = false;
};
// The rules of the classes of all libraries.
const std::vector<TQuarvoRoundTripRule>& QuarvoRoundTripRules();

// Every registered class is created, every value it holds set to a value
// other than its default (a collection gets one item, filled likewise), and
// the object is sent through the binary stream, the class XML form and the
// JSON form and compared with the original. The JSON form carries only the
// values with a JSON attribute row (and no 64-bit value): the others are
// expected back with their defaults. The items the rules of a class and
// form name are left out of the comparison; a class and form whose rules
// change nothing any more is reported too ("comes back whole without its
// rules"), so that no rule outlives its reason. One line
// "<class> <form>: ..." per failure; empty when every class comes back whole.
// Of every registered class, or of each of Classes.
QStringList QuarvoRoundTripFailures();
QStringList QuarvoRoundTripFailures(const std::vector<TY_ClassInfo*>& Classes);
