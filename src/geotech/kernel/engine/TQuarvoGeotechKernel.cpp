/*
 * Expands an XML analysis input into parameter combinations, computes a footing's bearing
 * resistance or settlement for each, and returns one XML result per combination plus a summary.
 * ComputeGeotechKernelRun parses and checks the input, and ReadInput copies it into a TInput.
 * MemberCount counts combinations and Combination turns a running index back into chosen values,
 * so the two must use the same factors. GroundUnits and Foundation turn the chosen texts into
 * numbers, the Compute functions fill a TCalc, and ResultFile writes it. TChosen points into the
 * TInput, which must therefore stay alive and unchanged meanwhile.
 */
#include "geotech/kernel/engine/TQuarvoGeotechKernel.h"

#include "geotech/kernel/engine/Quarvo_GeotechMethods.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <cmath>
#include <functional>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <limits>
#include <optional>

using namespace GeotechMethods;

namespace {

// One XML attribute as plain text. Lists of these keep the order of the input, because
// WriteParamAttrs copies them back out in that order.
struct TAttr {
    QString Name;
    QString Value;
};

// Counts multiply and add without overflowing: many varied values would
// pass any 64-bit count.
constexpr qint64 CountCap = std::numeric_limits<qint64>::max() / 4;

// Expects factors of 0 or more and returns at most CountCap. Testing A against CountCap / B
// detects the overflow before the product is formed; a product that has reached the cap stays
// there when multiplied by further counts of 1 or more.
qint64 Mul(qint64 A, qint64 B)
{
    // Also keeps the division below from dividing by zero.
    if (A == 0 || B == 0) return 0;
    return A > CountCap / B ? CountCap : A * B;
}

// Expects both terms between 0 and CountCap, so that CountCap - B cannot go negative and the sum
// is formed only when it fits.
qint64 Add(qint64 A, qint64 B)
{
    return A > CountCap - B ? CountCap : A + B;
}

// One "parameter" element with its choices: a single value, the listed
// values or the stepped range; "noValue" and "auto" are one empty choice.
struct TParam {
    // Kept in full after Choices has been derived, since the result file repeats the attributes
    // that do not describe the variation.
    QList<TAttr> Attrs;
    // Filled once by ReadParam. It holds at least one entry, if only an empty text, so that a
    // parameter without a value multiplies the count by 1 and not by 0.
    QStringList Choices;
    // Gives an empty text both for a missing attribute and for an empty one; Has tells the two
    // apart.
    QString Attr(const QString& Name) const
    {
        for (const TAttr& a : Attrs)
            if (a.Name == Name) return a.Value;
        return {};
    }
    bool Has(const QString& Name) const
    {
        for (const TAttr& a : Attrs)
            if (a.Name == Name) return true;
        return false;
    }
    QString Name() const { return Attr(QStringLiteral("name")); }
    // Only the exact text "yes" switches this on; a missing attribute means no.
    bool UseInIds() const { return Attr(QStringLiteral("use-in-object-ids")) == QLatin1String("yes"); }
    qint64 Count() const { return Choices.size(); }
};

struct TUnit {
    QList<TParam> Params;
};
// The element name is stored because sections are not told apart when read, and WriteBody derives
// the name of the output element from it.
struct TSection {
    QString Element;
    QList<TParam> Params;
};
// A ground model or a foundation with its parameters. ReadBody fills both kinds the same way: a
// ground model is expected to bring Units, a foundation Sections.
struct TBody {
    QString Name;
    QString Guid;
    bool UseInIds = false;
    QList<TParam> Params;      // own parameters (a foundation's type first)
    QList<TUnit> Units;        // ground units
    QList<TSection> Sections;  // foundation sections
    // Every parameter that varies with the body, in document order.
    QList<const TParam*> AllParams() const
    {
        QList<const TParam*> all;
        for (const TParam& p : Params)
            all << &p;
        for (const TUnit& u : Units)
            for (const TParam& p : u.Params)
                all << &p;
        for (const TSection& s : Sections)
            for (const TParam& p : s.Params)
                all << &p;
        return all;
    }
    // The number of combinations within this body, the product of its parameters' choices. A body
    // without parameters counts once; one with parameters of 2, 1 and 3 choices counts 6 times.
    qint64 Count() const
    {
        qint64 n = 1;
        for (const TParam* p : AllParams())
            n = Mul(n, p->Count());
        return n;
    }
};

struct TInput {
    QString OutputFile;
    QString GeneratorName;
    // AnalysisNames and AnalysisGuids are parallel lists with one entry per serie member. The
    // number of members is taken from the Guids, which ReadInput pads to at least the length of
    // the names.
    QStringList AnalysisNames;
    QStringList AnalysisGuids;
    // Parameters of the analysis without an "auto" attribute; MemberNorms shares them out among
    // the serie members, while Params apply to every member.
    QList<TParam> Norms;
    QList<TParam> Params;
    QList<TBody> Masses;
    QList<TBody> Actions;
    bool PostProcessing = false;
};

// Turns libxml2's UTF-8 text into a QString; a null pointer, as for a missing attribute, becomes
// an empty text.
QString Str(const xmlChar* s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

QString NodeName(xmlNode* n)
{
    return Str(n->name);
}

// Lists the child elements and leaves out text, comments and white space between them. A null
// parent gives an empty list, so the result of Child can be passed in without a check.
QList<xmlNode*> Elements(xmlNode* parent)
{
    QList<xmlNode*> list;
    for (xmlNode* c = parent ? parent->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) list << c;
    return list;
}

// Returns the first child element of that name, or null when there is none.
xmlNode* Child(xmlNode* parent, const char* name)
{
    for (xmlNode* c : Elements(parent))
        if (NodeName(c) == QLatin1String(name)) return c;
    return nullptr;
}

// Writes a number with a decimal point and without trailing zeros: 2.5 goes from "2.500000" to
// "2.5", and 3 from "3.000000" to "3".
QString NumberText(double v, int decimals = 6)
{
    QString s = QString::number(v, 'f', decimals);
    // Zeros are cut only behind a decimal point; with 0 decimals, "100" would otherwise shrink to
    // "1".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and is cut to "-0", which is
    // written as plain 0.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Reads a number with either a decimal point or a decimal comma: "1,5" gives 1.5. There are no
// thousands separators, so "1,234.5" becomes "1.234.5" and is rejected.
std::optional<double> Number(const QString& Text)
{
    QString t = Text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Splits at commas, trims the parts and drops empty ones: "1, ,2" gives "1" and "2". Since the
// comma separates, numbers in such a list need a decimal point.
QStringList ListParts(const QString& Text)
{
    QStringList parts;
    for (const QString& p : Text.split(QLatin1Char(',')))
        if (!p.trimmed().isEmpty()) parts << p.trimmed();
    return parts;
}

// The choices of a parameter, counted as the host counts them: a range from
// s to e by st has floor((e - s)/st + 1e-9) + 1 values s + i st; a step of 0,
// below 0 or a start not below the end counts once.
QStringList Choices(const TParam& p)
{
    const QString variation = p.Attr(QStringLiteral("variation"));
    if (variation == QLatin1String("values")) {
        QStringList parts = ListParts(p.Attr(QStringLiteral("values")));
        // Without a usable "values" list the single "value" attribute is taken, and without that
        // one empty choice, so the list returned is not empty.
        if (parts.isEmpty()) parts = ListParts(p.Attr(QStringLiteral("value")));
        return parts.isEmpty() ? QStringList{QString()} : parts;
    }
    if (variation == QLatin1String("range")) {
        const auto s = Number(p.Attr(QStringLiteral("min-value")));
        const auto e = Number(p.Attr(QStringLiteral("max-value")));
        const auto st = Number(p.Attr(QStringLiteral("inc-value")));
        // Without a readable start there is nothing to step from; the parameter keeps one empty
        // choice, which later reads as a missing value.
        if (!s) return {QString()};
        if (!e || !st || *st <= 0 || *s >= *e) return {NumberText(*s)};
        // Counted as a double first: a tiny step over a long span passes any integer.
        const double steps = std::floor((*e - *s) / *st + 1e-9);
        // The comparison is made on doubles before the cast, because converting a double outside
        // the range of qint64 is undefined behaviour.
        const qint64 n =
            steps >= double(GeotechKernelMaxResults) ? GeotechKernelMaxResults : qint64(steps) + 1;
        QStringList values;
        for (qint64 i = 0; i < n && i < GeotechKernelMaxResults; ++i)
            values << NumberText(*s + double(i) * *st);
        return values;
    }
    if (variation == QLatin1String("noValue") || variation == QLatin1String("auto")) return {QString()};
    return {p.Attr(QStringLiteral("value"))};
}

// Copies the attributes out of the XML tree, so that the parameter outlives the document, and then
// derives its choices.
TParam ReadParam(xmlNode* n)
{
    TParam p;
    for (xmlAttr* a = n->properties; a; a = a->next) {
        // xmlNodeListGetString joins the text nodes of the attribute into a new string that the
        // caller owns; it must be released with xmlFree after Str has copied it.
        xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
        p.Attrs.append({Str(a->name), Str(v)});
        xmlFree(v);
    }
    // Has to follow the loop, since Choices reads the attributes just collected.
    p.Choices = Choices(p);
    return p;
}

QList<TParam> ReadParams(xmlNode* parent)
{
    QList<TParam> list;
    for (xmlNode* c : Elements(parent))
        if (NodeName(c) == QLatin1String("parameter")) list << ReadParam(c);
    return list;
}

// Reads one attribute, with an empty text when it is missing. xmlGetProp returns a copy, which is
// freed here once it has been converted.
QString Prop(xmlNode* n, const char* name)
{
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
    const QString s = Str(v);
    xmlFree(v);
    return s;
}

// Sorts the child elements into three groups: parameters, ground units and, under their own names,
// whatever else there is. The order within a group is kept; the order between groups becomes that
// of AllParams.
TBody ReadBody(xmlNode* n)
{
    TBody b;
    b.Name = Prop(n, "name");
    b.Guid = Prop(n, "guid");
    b.UseInIds = Prop(n, "use-in-object-ids") == QLatin1String("yes");
    for (xmlNode* c : Elements(n)) {
        const QString name = NodeName(c);
        if (name == QLatin1String("parameter"))
            b.Params << ReadParam(c);
        else if (name == QLatin1String("GroundUnitGenerator"))
            b.Units.append({ReadParams(c)});
        else
            b.Sections.append({name, ReadParams(c)});
    }
    return b;
}

// The schema's messages, collected instead of printed.
void CollectSchemaError(void* Context, const xmlError* Error)
{
    auto* list = static_cast<QStringList*>(Context);
    if (list->size() < 50)
        list->append(QStringLiteral("line %1: %2")
                         .arg(Error->line)
                         .arg(Str(reinterpret_cast<const xmlChar*>(Error->message)).trimmed()));
}

// Returns the schema's complaints, with an empty list meaning the document is valid. A schema that
// cannot be parsed counts as an error too, so an input does not pass merely because it could not
// be checked.
QStringList ValidateAgainstSchema(xmlDoc* Doc, const QByteArray& Schema)
{
    QStringList errors;
    xmlSchemaParserCtxt* pc = xmlSchemaNewMemParserCtxt(Schema.constData(), int(Schema.size()));
    xmlSchema* schema = pc ? xmlSchemaParse(pc) : nullptr;
    if (!schema) {
        errors << QStringLiteral("the kernel's input schema cannot be read");
    } else {
        xmlSchemaValidCtxt* vc = xmlSchemaNewValidCtxt(schema);
        // The cast bridges libxml2 releases that declare the error parameter of this callback with
        // and without const.
        xmlSchemaSetValidStructuredErrors(vc, reinterpret_cast<xmlStructuredErrorFunc>(CollectSchemaError),
                                          &errors);
        // A nonzero return covers both an invalid document and an internal failure. If no message
        // was collected, a general one is added, or the caller would take the empty list for
        // success.
        if (xmlSchemaValidateDoc(vc, Doc) != 0 && errors.isEmpty())
            errors << QStringLiteral("the input does not follow the schema");
        // The validation context refers to the schema and is therefore released first.
        xmlSchemaFreeValidCtxt(vc);
        xmlSchemaFree(schema);
    }
    if (pc) xmlSchemaFreeParserCtxt(pc);
    return errors;
}

// ---- the values of one combination

struct TChosen {
    const TParam* Param;
    QString Value;
};

// The choice of every parameter of a list for the combination Index (the
// last parameter varying fastest).
QList<TChosen> Choose(const QList<const TParam*>& Params, qint64 Index)
{
    QList<TChosen> chosen;
    chosen.resize(Params.size());
    for (qsizetype i = Params.size() - 1; i >= 0; --i) {
        // At least 1, so that the remainder and the division below cannot divide by zero.
        const qint64 n = std::max<qint64>(1, Params[i]->Count());
        chosen[i] = {Params[i], Params[i]->Choices.value(int(Index % n))};
        Index /= n;
    }
    return chosen;
}

// Takes the addresses of the list's own elements, so the list must outlive the result and must not
// grow or be changed while the pointers are in use.
QList<const TParam*> Pointers(const QList<TParam>& List)
{
    QList<const TParam*> all;
    for (const TParam& p : List)
        all << &p;
    return all;
}

// Everything chosen for one result. Mass and Action are indexes into the lists of TInput and stay
// at -1 when the input has no such body; GroundUnits and Foundation report that as an error.
struct TCombination {
    int Member = 0;  // the analysis of the serie
    QList<TChosen> Norms;
    QList<TChosen> Params;
    int Mass = -1;
    QList<TChosen> MassValues;
    int Action = -1;
    QList<TChosen> ActionValues;
};

// The model norms a serie member has: one share each when the parameters
// divide evenly among the members (written in serie order), else all.
QList<const TParam*> MemberNorms(const TInput& In, int Member)
{
    const int members = int(In.AnalysisGuids.size());
    QList<const TParam*> all = Pointers(In.Norms);
    if (members > 1 && all.size() % members == 0) {
        const qsizetype share = all.size() / members;
        return all.mid(Member * share, share);
    }
    return all;
}

// Bodies are alternatives, so their counts are added, not multiplied: bodies with 2 and 3
// combinations give 5. An empty list counts as 1, which keeps the combination alive so that the
// missing body can be reported in its result.
qint64 SumOf(const QList<TBody>& Bodies)
{
    qint64 n = 0;
    for (const TBody& b : Bodies)
        n = Add(n, b.Count());
    return Bodies.isEmpty() ? 1 : n;
}

// The number of combinations of one serie member: norms times parameters times ground models times
// foundations. Combination takes an index apart by the same factors, so a change here needs the
// matching change there.
qint64 MemberCount(const TInput& In, int Member)
{
    qint64 n = 1;
    for (const TParam* p : MemberNorms(In, Member))
        n = Mul(n, p->Count());
    for (const TParam& p : In.Params)
        n = Mul(n, p.Count());
    return Mul(Mul(n, SumOf(In.Masses)), SumOf(In.Actions));
}

// Picks a body and its combination from a sum index.
void PickBody(const QList<TBody>& Bodies, qint64 Index, int* Body, QList<TChosen>* Values)
{
    for (int i = 0; i < Bodies.size(); ++i) {
        const qint64 n = Bodies[i].Count();
        if (Index < n) {
            *Body = i;
            *Values = Choose(Bodies[i].AllParams(), Index);
            return;
        }
        Index -= n;
    }
}

// The reverse of the counting: turns an index from 0 up to the total into one combination. The
// foundations vary fastest, then the ground models, then the analysis parameters, and the norms
// slowest. With 3 models and 2 foundations of one combination each, index 5 gives foundation 5 % 2
// = 1 and model 5 / 2 = 2.
TCombination Combination(const TInput& In, qint64 Index)
{
    TCombination c;
    for (int m = 0; m < In.AnalysisGuids.size(); ++m) {
        const qint64 n = MemberCount(In, m);
        // The last member takes whatever index remains, so a member is found for any index as long
        // as there is one at all.
        if (Index < n || m + 1 == In.AnalysisGuids.size()) {
            c.Member = m;
            break;
        }
        Index -= n;
    }
    const qint64 actions = SumOf(In.Actions);
    const qint64 masses = SumOf(In.Masses);
    PickBody(In.Actions, Index % actions, &c.Action, &c.ActionValues);
    // Each division removes the part just used. The divisor must be the same number as in the
    // remainder above it, or the later choices would shift.
    Index /= actions;
    PickBody(In.Masses, Index % masses, &c.Mass, &c.MassValues);
    Index /= masses;
    const QList<const TParam*> params = Pointers(In.Params);
    qint64 paramCount = 1;
    for (const TParam* p : params)
        paramCount = Mul(paramCount, p->Count());
    c.Params = Choose(params, Index % paramCount);
    Index /= paramCount;
    // What is left of the index is already below the number of norm combinations, because the
    // member was picked by its full count.
    c.Norms = Choose(MemberNorms(In, c.Member), Index);
    return c;
}

// ---- computing

struct TCalc {
    QStringList Errors;
    QStringList Warnings;
    struct TSeries {
        // Independent names the series this one is plotted against; it is empty for the depth
        // series itself, and ResultFile also picks the number of decimals by it.
        QString Name, Unit, Independent;
        QList<double> Values;
    };
    QList<TSeries> Sets;
    struct TTable {
        QString Name, FullName;
        QList<std::tuple<QString, QString, QString>> Headers;  // name, full name, unit
        // Each row has one number per header, in the same order; ResultFile pairs them by
        // position.
        QList<QList<double>> Rows;
    };
    QList<TTable> Tables;
};

// One ground unit in numbers, with depths in metres below the surface. A strength or stiffness
// that is missing or unreadable stays unset, because which ones are needed depends on the method,
// and the methods check for themselves.
struct TGroundUnitValues {
    double Top = 0, Bottom = 0;
    QString Behaviour;
    std::optional<double> Phi, C, Cu, Gamma, Es;
};

std::optional<double> Look(const QString& Text)
{
    return Text.isEmpty() ? std::nullopt : Number(Text);
}

// Finds a parameter by name without regard to case. An empty result may mean that it is absent or
// that it has no value; the callers treat both alike and look one level further up.
QString ValueIn(const QList<TChosen>& Values, const QString& Name)
{
    for (const TChosen& v : Values)
        if (v.Param->Name().compare(Name, Qt::CaseInsensitive) == 0) return v.Value;
    return {};
}

// The ground units of the combination's mass, each value taken from the
// unit, else from the mass, else from the analysis.
QList<TGroundUnitValues> GroundUnits(const TInput& In, const TCombination& C, QStringList* Errors)
{
    QList<TGroundUnitValues> units;
    if (C.Mass < 0) {
        Errors->append(QStringLiteral("no ground model"));
        return units;
    }
    const TBody& mass = In.Masses[C.Mass];
    // The mass's choices come in its document order: its own parameters, then unit by unit.
    const QList<TChosen> massOwn = C.MassValues.mid(0, mass.Params.size());
    qsizetype offset = mass.Params.size();
    double top = 0;
    for (const TUnit& u : mass.Units) {
        const QList<TChosen> own = C.MassValues.mid(offset, u.Params.size());
        // Moves on to the next unit's values and must advance by exactly this unit's number of
        // parameters, or all units below would read foreign values.
        offset += u.Params.size();
        auto value = [&](const char* name) {
            const QString n = QString::fromLatin1(name);
            QString v = ValueIn(own, n);
            if (v.isEmpty()) v = ValueIn(massOwn, n);
            if (v.isEmpty()) v = ValueIn(C.Params, n);
            return v;
        };
        TGroundUnitValues g;
        g.Top = top;
        const auto bottom = Look(value("zBot"));
        // A bottom equal to the top is refused as well, since the unit would have no thickness.
        // With units down to 2 m and then 1.5 m, the second is reported and no units are returned.
        if (!bottom || *bottom <= top) {
            Errors->append(
                QStringLiteral("ground unit %1 of \"%2\": the bottom depth is missing or not below %3 m")
                    .arg(units.size() + 1)
                    .arg(mass.Name, NumberText(top)));
            return {};
        }
        g.Bottom = *bottom;
        g.Behaviour = value("groundBehaviour");
        g.Phi = Look(value("phi"));
        g.C = Look(value("c"));
        g.Cu = Look(value("cu"));
        g.Gamma = Look(value("gamma"));
        g.Es = Look(value("Es"));
        units << g;
        top = g.Bottom;
    }
    if (units.isEmpty())
        Errors->append(QStringLiteral("the ground model \"%1\" has no ground units").arg(mass.Name));
    return units;
}

struct TFoundationValues {
    TFooting Footing;
    double Load = 0;
    bool HasLoad = false;
};

// Reads the footing from the foundation's values, else from those of the analysis. An unknown
// type, or a size that is missing or not above 0, ends in an error and no value. The load may be
// missing, because the bearing resistance can be computed without it; ComputeSettlement asks for
// it through HasLoad.
std::optional<TFoundationValues> Foundation(const TInput& In, const TCombination& C, QStringList* Errors)
{
    if (C.Action < 0) {
        Errors->append(QStringLiteral("no foundation"));
        return std::nullopt;
    }
    const TBody& action = In.Actions[C.Action];
    auto value = [&](const char* name) {
        QString v = ValueIn(C.ActionValues, QString::fromLatin1(name));
        if (v.isEmpty()) v = ValueIn(C.Params, QString::fromLatin1(name));
        return v;
    };
    TFoundationValues f;
    const QString type = value("foundationType").toLower();
    if (type == QLatin1String("strip"))
        f.Footing.Shape = TFootingShape::Strip;
    else if (type == QLatin1String("rectangular"))
        f.Footing.Shape = TFootingShape::Rectangle;
    else if (type == QLatin1String("circular"))
        f.Footing.Shape = TFootingShape::Circle;
    else {
        Errors->append(
            QStringLiteral("foundation \"%1\": the type \"%2\" is not computed").arg(action.Name, type));
        return std::nullopt;
    }
    const auto b = Look(value("B"));
    if (!b || *b <= 0) {
        Errors->append(QStringLiteral("foundation \"%1\": B must be above 0").arg(action.Name));
        return std::nullopt;
    }
    f.Footing.B = *b;
    // Only a rectangle needs a length; for the other shapes L keeps the default of TFooting.
    if (f.Footing.Shape == TFootingShape::Rectangle) {
        const auto l = Look(value("L"));
        if (!l || *l <= 0) {
            Errors->append(QStringLiteral("foundation \"%1\": L must be above 0").arg(action.Name));
            return std::nullopt;
        }
        f.Footing.L = *l;
    }
    const auto d = Look(value("D"));
    // A missing or negative base depth counts as a footing at the surface.
    f.Footing.D = d ? std::max(0.0, *d) : 0;
    const auto v = Look(value("V"));
    f.HasLoad = v.has_value();
    f.Load = v.value_or(0);
    return f;
}

// Finds the unit at a depth. A depth right on a boundary belongs to the lower unit, and below the
// last bottom the last unit goes on: with bottoms at 2 and 5 m, 2 m and 7 m both give the second.
// Units must not be empty, and the reference is valid as long as the list is.
const TGroundUnitValues& UnitAt(const QList<TGroundUnitValues>& Units, double Depth)
{
    for (const TGroundUnitValues& u : Units)
        if (Depth < u.Bottom) return u;
    return Units.last();
}

// Sums unit weight times thickness down to Depth. With 18 down to 2 m and 20 down to 5 m, a depth
// of 3 m gives 18 * 2 + 20 * 1 = 56.
double Overburden(const QList<TGroundUnitValues>& Units, double Depth)
{
    double q = 0;
    for (const TGroundUnitValues& u : Units) {
        const double top = u.Top, bottom = std::min(u.Bottom, Depth);
        if (bottom > top) q += u.Gamma.value_or(0) * (bottom - top);
    }
    // Below the last unit its weight continues, in step with UnitAt; in the example above, 6 m
    // gives 36 + 60 + 20 = 116.
    if (!Units.isEmpty() && Depth > Units.last().Bottom)
        q += Units.last().Gamma.value_or(0) * (Depth - Units.last().Bottom);
    return q;
}

// R/A′ at the base depth D, or an error text.
std::optional<double> BearingAt(const QList<TGroundUnitValues>& Units, TFooting F, QString* Error)
{
    const TGroundUnitValues& u = UnitAt(Units, F.D);
    const double q = Overburden(Units, F.D);
    if (!u.Gamma) {
        *Error = QStringLiteral("a ground unit without unit weight (gamma)");
        return std::nullopt;
    }
    // The unit's behaviour decides between the methods. Only when none is given do the values
    // decide: a cu without a phi means undrained. Any other behaviour text leads to the drained
    // method.
    const bool undrained = u.Behaviour.compare(QLatin1String("Cohesive"), Qt::CaseInsensitive) == 0 ||
                           (u.Behaviour.isEmpty() && !u.Phi && u.Cu);
    if (undrained) {
        if (!u.Cu || *u.Cu < 0) {
            *Error = QStringLiteral("an undrained ground unit without undrained shear strength (cu)");
            return std::nullopt;
        }
        return UndrainedBearingResistance(F, *u.Cu, q);
    }
    if (!u.Phi) {
        *Error = QStringLiteral("a drained ground unit without friction angle (phi)");
        return std::nullopt;
    }
    if (*u.Phi < 0 || *u.Phi > 50) {
        *Error = QStringLiteral("the friction angle phi = %1° lies outside 0 to 50°").arg(NumberText(*u.Phi));
        return std::nullopt;
    }
    // A missing cohesion counts as 0, whereas a missing friction angle was refused above.
    return DrainedBearingResistance(F, {*u.Phi, u.C.value_or(0), q, *u.Gamma});
}

// Computes the resistance at the base depth first; if that fails, the error is stored and no
// series or table is written. Then come the curve over depth and a one-row table with the design
// values.
void ComputeBearing(const QList<TGroundUnitValues>& Units, const TFoundationValues& Fd, const QString& Norm,
                    TCalc* Calc)
{
    QString error;
    const auto r = BearingAt(Units, Fd.Footing, &error);
    if (!r) {
        Calc->Errors << error;
        return;
    }
    if (Fd.Footing.D > Units.last().Bottom)
        Calc->Warnings << QStringLiteral(
            "the foundation base lies below the deepest ground unit, which is taken to go on");
    // The byte array is held in a variable because constData points into it and must remain valid
    // during the call below.
    const QByteArray norm = Norm.toUtf8();
    const double factor = BearingPartialFactor(norm.constData());
    // The resistance over depth: 0 to twice the base depth (2 m for a base at
    // the surface) in ten steps, the base depth itself among them.
    const double maxDepth = Fd.Footing.D > 0 ? 2 * Fd.Footing.D : 2.0;
    TCalc::TSeries depth{QStringLiteral("depth1"), QStringLiteral("m"), {}, {}};
    TCalc::TSeries resistance{
        QStringLiteral("bearingResistance"), QStringLiteral("kPa"), QStringLiteral("depth1"), {}};
    TCalc::TSeries design{
        QStringLiteral("designResistance"), QStringLiteral("kPa"), QStringLiteral("depth1"), {}};
    for (int i = 0; i <= 10; ++i) {
        // A copy with another base depth; shape and size stay those of the foundation. For D = 1.5
        // m the curve runs to 3 m in steps of 0.3 m, and i = 5 hits 1.5 m.
        TFooting f = Fd.Footing;
        f.D = maxDepth * i / 10;
        QString ignored;
        const auto v = BearingAt(Units, f, &ignored);
        // A depth that cannot be computed, perhaps in a unit without strength values, is left out
        // of all three series together, so that their entries still belong to the same depths.
        if (!v) continue;
        depth.Values << f.D;
        resistance.Values << *v;
        design.Values << *v / factor;
    }
    Calc->Sets << depth << resistance << design;
    const double area = FootingArea(Fd.Footing);
    // The factors are shown for information; without a friction angle they are those of 0 degrees.
    const TBearingFactors n = BearingFactors(UnitAt(Units, Fd.Footing.D).Phi.value_or(0));
    TCalc::TTable table{QStringLiteral("BEARING"), QStringLiteral("Bearing resistance"), {}, {}};
    table.Headers = {{QStringLiteral("B"), QStringLiteral("Width B"), QStringLiteral("m")},
                     {QStringLiteral("L"), QStringLiteral("Length L"), QStringLiteral("m")},
                     {QStringLiteral("D"), QStringLiteral("Base depth D"), QStringLiteral("m")},
                     {QStringLiteral("AREA"), QStringLiteral("Area A'"), QStringLiteral("m2")},
                     {QStringLiteral("NQ"), QStringLiteral("N_q"), QString()},
                     {QStringLiteral("NC"), QStringLiteral("N_c"), QString()},
                     {QStringLiteral("NGAMMA"), QStringLiteral("N_gamma"), QString()},
                     {QStringLiteral("RA"), QStringLiteral("R/A'"), QStringLiteral("kPa")},
                     {QStringLiteral("RDA"), QStringLiteral("R_d/A'"), QStringLiteral("kPa")},
                     {QStringLiteral("RD"), QStringLiteral("R_d"), QStringLiteral("kN")},
                     {QStringLiteral("V"), QStringLiteral("Load V"), QStringLiteral("kN")},
                     {QStringLiteral("UTIL"), QStringLiteral("V/R_d"), QString()}};
    // The design resistance in kN: the characteristic value divided by the partial factor, times
    // the area. With 280 kPa, a factor of 1.4 and 2 m2 it is 400 kN, and a load of 100 kN gives a
    // utilisation of 0.25.
    const double rd = *r / factor * area;
    table.Rows.append({Fd.Footing.B, Fd.Footing.L, Fd.Footing.D, area, n.Nq, n.Nc, n.Ngamma, *r, *r / factor,
                       rd, Fd.Load, rd > 0 ? Fd.Load / rd : 0});
    Calc->Tables << table;
}

// Spreads the load evenly over the footing area and hands the units below the base to
// FlexibleLoadSettlement. Any missing value is reported before something is added to the result.
void ComputeSettlement(const QList<TGroundUnitValues>& Units, const TFoundationValues& Fd, TCalc* Calc)
{
    if (!Fd.HasLoad || Fd.Load < 0) {
        Calc->Errors << QStringLiteral("the settlement needs a load V of 0 or more");
        return;
    }
    std::vector<TSoilLayer> layers;
    for (const TGroundUnitValues& u : Units) {
        // Units ending at or above the base are not compressed and need no modulus. A unit the
        // base cuts through is kept with its full depth range.
        if (u.Bottom <= Fd.Footing.D) continue;
        if (!u.Es || *u.Es <= 0) {
            Calc->Errors << QStringLiteral("the ground unit from %1 m to %2 m has no constrained modulus Es")
                                .arg(NumberText(u.Top), NumberText(u.Bottom));
            return;
        }
        layers.push_back({u.Top, u.Bottom, *u.Es});
    }
    if (layers.empty()) {
        Calc->Errors << QStringLiteral("no ground unit lies below the foundation base");
        return;
    }
    const double q = Fd.Load / FootingArea(Fd.Footing);
    const TSettlement s = FlexibleLoadSettlement(Fd.Footing, q, layers, GeotechSettlementSublayers);
    // The depth passed is measured from the base and above 0, as units that end at or above the
    // base were skipped. More than a tenth of the pressure left there means that deeper ground
    // would add noticeably to the settlement.
    if (CentreVerticalStress(Fd.Footing, q, layers.back().Bottom - Fd.Footing.D) > 0.1 * q)
        Calc->Warnings << QStringLiteral(
            "the ground model ends where the load still adds more than a tenth of its pressure");
    TCalc::TSeries depth{QStringLiteral("depth1"), QStringLiteral("m"), {}, {}};
    TCalc::TSeries stress{QStringLiteral("stress"), QStringLiteral("kPa"), QStringLiteral("depth1"), {}};
    TCalc::TSeries settlement{
        QStringLiteral("settlement"), QStringLiteral("mm"), QStringLiteral("depth1"), {}};
    for (const TSettlementPoint& p : s.Points) {
        depth.Values << p.Depth;
        stress.Values << p.Stress;
        settlement.Values << p.Settlement;
    }
    Calc->Sets << depth << stress << settlement;
    // The method is linear in the load: the load-settlement line up to twice the load.
    TCalc::TTable table{QStringLiteral("LOADDISP"), QStringLiteral("Load and settlement"), {}, {}};
    table.Headers = {{QStringLiteral("LOAD"), QStringLiteral("Load"), QStringLiteral("kN")},
                     {QStringLiteral("PRESSURE"), QStringLiteral("Base pressure"), QStringLiteral("kPa")},
                     {QStringLiteral("SETTLEMENT"), QStringLiteral("Settlement"), QStringLiteral("mm")}};
    for (int i = 0; i <= 8; ++i) {
        // Runs from 0 to 2 in quarters, with i = 4 being the actual load. A load of 200 kN gives
        // rows at 0, 50, 100 and so on up to 400 kN.
        const double f = i / 4.0;
        table.Rows.append({Fd.Load * f, q * f, s.Total * f});
    }
    Calc->Tables << table;
}

// ---- writing

void WriteParamAttrs(QXmlStreamWriter& W, const TParam& P, const QString& Value)
{
    // The chosen value takes the place of the variation attributes; the rest
    // keep their order.
    static const QStringList varying = {QStringLiteral("variation"), QStringLiteral("values"),
                                        QStringLiteral("min-value"), QStringLiteral("max-value"),
                                        QStringLiteral("inc-value"), QStringLiteral("value")};
    const QString variation = P.Attr(QStringLiteral("variation"));
    bool valueWritten = false;
    for (const TAttr& a : P.Attrs) {
        if (!varying.contains(a.Name)) {
            W.writeAttribute(a.Name, a.Value);
            continue;
        }
        // The first variation attribute is replaced and the others are dropped; writing the same
        // attribute twice would make the XML malformed.
        if (valueWritten) continue;
        // These two kinds have no value to show, so the variation itself is written to keep them
        // distinguishable from an empty value.
        if (variation == QLatin1String("noValue") || variation == QLatin1String("auto"))
            W.writeAttribute(QStringLiteral("variation"), variation);
        else
            W.writeAttribute(QStringLiteral("value"), Value);
        valueWritten = true;
    }
}

// Attributes written after writeEmptyElement still go into that element; QXmlStreamWriter closes
// it with the next item it writes.
void WriteChosen(QXmlStreamWriter& W, const TChosen& C)
{
    W.writeEmptyElement(QStringLiteral("parameter"));
    WriteParamAttrs(W, *C.Param, C.Value);
}

// Builds the label that sets this combination apart, such as "Settlement; phi=30; B=1.5". A
// parameter appears only if it is marked for the names and really has several choices, and a body
// only if it is marked and there are several. The label is empty when nothing qualifies.
QString VariationName(const TInput& In, const TCombination& C)
{
    QStringList parts;
    if (In.AnalysisNames.size() > 1) parts << In.AnalysisNames.value(C.Member);
    auto add = [&](const QList<TChosen>& list) {
        for (const TChosen& v : list)
            if (v.Param->UseInIds() && v.Param->Count() > 1)
                parts << v.Param->Name() + QLatin1Char('=') + v.Value;
    };
    add(C.Norms);
    add(C.Params);
    if (C.Mass >= 0 && In.Masses[C.Mass].UseInIds && In.Masses.size() > 1) parts << In.Masses[C.Mass].Name;
    add(C.MassValues);
    if (C.Action >= 0 && In.Actions[C.Action].UseInIds && In.Actions.size() > 1)
        parts << In.Actions[C.Action].Name;
    add(C.ActionValues);
    return parts.join(QStringLiteral("; "));
}

// Values must come from Choose on B.AllParams(). The index i runs on through own parameters, units
// and sections in that order, so each value meets the element its parameter was read from.
void WriteBody(QXmlStreamWriter& W, const char* Element, const char* UnitElement, const TBody& B,
               const QList<TChosen>& Values, const QString& Variation, const QString& TreeName)
{
    W.writeStartElement(QString::fromLatin1(Element));
    W.writeAttribute(QStringLiteral("variation"), Variation);
    W.writeAttribute(QStringLiteral("tree-name"), TreeName);
    W.writeAttribute(QStringLiteral("full-name"),
                     B.Name + (Variation.isEmpty() ? QString() : QStringLiteral(" / ") + Variation));
    W.writeAttribute(QStringLiteral("name"), B.Name);
    W.writeAttribute(QStringLiteral("guid"), B.Guid);
    int i = 0;
    for (; i < B.Params.size(); ++i)
        WriteChosen(W, Values[i]);
    for (const TUnit& u : B.Units) {
        W.writeStartElement(QString::fromLatin1(UnitElement));
        for (int k = 0; k < u.Params.size(); ++k)
            WriteChosen(W, Values[i++]);
        W.writeEndElement();
    }
    for (const TSection& s : B.Sections) {
        // The result form's element name drops "Generator".
        W.writeStartElement(QString(s.Element).remove(QStringLiteral("Generator")));
        for (int k = 0; k < s.Params.size(); ++k)
            WriteChosen(W, Values[i++]);
        W.writeEndElement();
    }
    W.writeEndElement();
}

// Writes a result for failed combinations too: the message then lists the errors, and the chosen
// input is still repeated so that the reader can see what failed. Series and tables are left out
// when there are none.
QByteArray ResultFile(const TInput& In, const TCombination& C, const TCalc& Calc,
                      const TGeotechKernelOptions& Options, int Number)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("AnalysisResult"));
    w.writeAttribute(QStringLiteral("kernel-name"), GeotechKernelName);
    w.writeAttribute(QStringLiteral("kernel-version"), GeotechKernelVersion);
    w.writeAttribute(QStringLiteral("run-date"), Options.RunTime.toString(QStringLiteral("yyyy-MM-dd")));
    w.writeAttribute(QStringLiteral("run-time"), Options.RunTime.toString(QStringLiteral("HH:mm:ss")));
    w.writeStartElement(QStringLiteral("Messages"));
    const QString analysis = In.AnalysisNames.value(C.Member);
    w.writeTextElement(QStringLiteral("Message"),
                       Calc.Errors.isEmpty()
                           ? QStringLiteral("%1: result %2 computed").arg(analysis).arg(Number)
                           : QStringLiteral("%1: result %2 not computed: %3")
                                 .arg(analysis)
                                 .arg(Number)
                                 .arg(Calc.Errors.join(QStringLiteral("; "))));
    w.writeEndElement();
    const QString variation = VariationName(In, C);
    // Without a distinguishing label the running number takes its place, so that the tree still
    // gets a name specific to this result.
    const QString tree = variation.isEmpty() ? QStringLiteral("%1 %2").arg(In.GeneratorName).arg(Number)
                                             : In.GeneratorName + QLatin1Char(' ') + variation;
    w.writeStartElement(QStringLiteral("AnalysisInputData"));
    w.writeStartElement(QStringLiteral("Analysis"));
    w.writeAttribute(QStringLiteral("name"), In.GeneratorName);
    w.writeAttribute(QStringLiteral("variation"), variation);
    w.writeAttribute(QStringLiteral("tree-name"), tree);
    w.writeAttribute(QStringLiteral("full-name"),
                     In.GeneratorName + QStringLiteral(" / ") + analysis +
                         (variation.isEmpty() ? QString() : QStringLiteral(" / ") + variation));
    // ReadInput moved the analysis type out of the parameter lists into names and GUIDs, so it is
    // written here by hand, reduced to the one member of this result.
    w.writeEmptyElement(QStringLiteral("parameter"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("analysisType"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("enum"));
    w.writeAttribute(QStringLiteral("value"), analysis);
    w.writeAttribute(QStringLiteral("valueGUID"), In.AnalysisGuids.value(C.Member));
    for (const TChosen& n : C.Norms)
        WriteChosen(w, n);
    for (const TChosen& p : C.Params)
        WriteChosen(w, p);
    w.writeEndElement();
    if (C.Mass >= 0) {
        const TBody& m = In.Masses[C.Mass];
        WriteBody(w, "GroundmassModel", "GroundUnit", m, C.MassValues, variation, m.Name);
    }
    if (C.Action >= 0) {
        const TBody& a = In.Actions[C.Action];
        WriteBody(w, "Action", "", a, C.ActionValues, variation, a.Name);
    }
    w.writeEndElement();  // AnalysisInputData
    if (!Calc.Sets.isEmpty()) {
        w.writeStartElement(QStringLiteral("DataSet"));
        for (const TCalc::TSeries& s : Calc.Sets) {
            w.writeStartElement(QStringLiteral("parameterSeries"));
            w.writeAttribute(QStringLiteral("name"), s.Name);
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("float"));
            w.writeAttribute(QStringLiteral("seperator"), QStringLiteral(","));
            w.writeAttribute(QStringLiteral("unit"), s.Unit);
            if (!s.Independent.isEmpty())
                w.writeAttribute(QStringLiteral("independent-parameter-series"), s.Independent);
            QStringList texts;
            for (double v : s.Values)
                texts << NumberText(v, s.Independent.isEmpty() ? 3 : 4);
            // The comma is free to separate the values because NumberText writes a decimal point.
            w.writeCharacters(texts.join(QLatin1Char(',')));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    if (!Calc.Tables.isEmpty()) {
        w.writeStartElement(QStringLiteral("DataPointContainers"));
        for (const TCalc::TTable& t : Calc.Tables) {
            w.writeStartElement(QStringLiteral("DataPointContainer"));
            w.writeAttribute(QStringLiteral("name"), t.Name);
            w.writeAttribute(QStringLiteral("full-name"), t.FullName);
            w.writeStartElement(QStringLiteral("DataPointHeaders"));
            for (const auto& [name, full, unit] : t.Headers) {
                w.writeEmptyElement(QStringLiteral("DataPointHeader"));
                w.writeAttribute(QStringLiteral("name"), name);
                w.writeAttribute(QStringLiteral("type"), QStringLiteral("float"));
                w.writeAttribute(QStringLiteral("full-name"), full);
                w.writeAttribute(QStringLiteral("unit"), unit);
            }
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("DataPoints"));
            for (const QList<double>& row : t.Rows) {
                w.writeStartElement(QStringLiteral("DataPoint"));
                // Stops at the shorter of row and headers, so a row of the wrong length cannot
                // read past the header list.
                for (int i = 0; i < row.size() && i < t.Headers.size(); ++i) {
                    w.writeStartElement(QStringLiteral("value"));
                    w.writeAttribute(QStringLiteral("name"), std::get<0>(t.Headers[i]));
                    w.writeCharacters(NumberText(row[i], 4));
                    w.writeEndElement();
                }
                w.writeEndElement();
            }
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// Writes nothing for an empty list, so the summary has no empty Errors or Warnings element.
void WriteMessages(QXmlStreamWriter& W, const char* List, const char* Item,
                   const QList<TGeotechKernelMessage>& Messages)
{
    if (Messages.isEmpty()) return;
    W.writeStartElement(QString::fromLatin1(List));
    for (const TGeotechKernelMessage& m : Messages) {
        W.writeStartElement(QString::fromLatin1(Item));
        W.writeTextElement(QStringLiteral("type"), m.Type);
        W.writeTextElement(QStringLiteral("category"), m.Category);
        W.writeTextElement(QStringLiteral("message"), m.Message);
        W.writeTextElement(QStringLiteral("ID"), m.ID);
        W.writeTextElement(QStringLiteral("analysisGUID"), m.AnalysisGUID);
        W.writeEndElement();
    }
    W.writeEndElement();
}

}  // namespace

// Takes its content from the finished run, so Message, Errors, Warnings and Results must be filled
// before the call; the number of results is simply the size of Results.
QByteArray GeotechKernelSummaryFile(const TGeotechKernelRun& Run)
{
    const QString& Message = Run.Message;
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("AnalysisOutput"));
    w.writeAttribute(QStringLiteral("kernel-name"), GeotechKernelName);
    w.writeAttribute(QStringLiteral("kernel-version"), GeotechKernelVersion);
    w.writeAttribute(QStringLiteral("results"), QString::number(Run.Results.size()));
    w.writeStartElement(QStringLiteral("Messages"));
    w.writeTextElement(QStringLiteral("Message"), Message);
    w.writeEndElement();
    WriteMessages(w, "Errors", "Error", Run.Errors);
    WriteMessages(w, "Warnings", "Warning", Run.Warnings);
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

namespace {

// A Number of 0 leaves the ID empty, which marks a message about the input as a whole and not
// about one result.
TGeotechKernelMessage KernelMessage(const char* Type, const char* Category, const QString& Text, int Number,
                                    const QString& Guid)
{
    return {QString::fromLatin1(Type), QString::fromLatin1(Category), Text,
            Number > 0 ? QString::number(Number) : QString(), Guid};
}

// Copies everything needed out of the XML tree, so the document can be freed afterwards. It
// returns false only for a wrong root element; other gaps are left for the caller to report in the
// summary.
bool ReadInput(xmlNode* Root, TInput* In, QString* Why)
{
    const QString root = NodeName(Root);
    In->PostProcessing = root == QLatin1String("PostProcessingInputData");
    if (root != QLatin1String("AnalysisInputData") && !In->PostProcessing) {
        *Why = QStringLiteral("the root element is %1, not AnalysisInputData").arg(root);
        return false;
    }
    In->OutputFile = Prop(Root, "output-filename");
    xmlNode* generator = Child(Root, In->PostProcessing ? "PostProcessingGenerator" : "AnalysisGenerator");
    // Still a success: the output file is known by now, so the caller can report the missing
    // analysis type in a summary.
    if (!generator) return true;
    In->GeneratorName = Prop(generator, "name");
    const QString typeName =
        In->PostProcessing ? QStringLiteral("postProcessingType") : QStringLiteral("analysisType");
    for (const TParam& p : ReadParams(generator)) {
        // A parameter with the type's name but a "guid" of its own is an ordinary parameter and
        // falls through to the branches below.
        if (p.Name() == typeName && !p.Has(QStringLiteral("guid"))) {
            if (p.Attr(QStringLiteral("variation")) == QLatin1String("values")) {
                // Split directly and not with ListParts, which drops empty parts: a gap in one
                // list would then shift names against GUIDs.
                In->AnalysisNames = p.Attr(QStringLiteral("values")).split(QLatin1Char(','));
                In->AnalysisGuids = p.Attr(QStringLiteral("valuesGUID")).split(QLatin1Char(','));
            } else {
                In->AnalysisNames = {p.Attr(QStringLiteral("value"))};
                In->AnalysisGuids = {p.Attr(QStringLiteral("valueGUID"))};
            }
        } else if (!p.Has(QStringLiteral("auto"))) {
            // Model norms carry no "auto"; every input property does.
            In->Norms << p;
        } else {
            In->Params << p;
        }
    }
    for (QString& s : In->AnalysisNames)
        s = s.trimmed();
    for (QString& s : In->AnalysisGuids)
        s = s.trimmed();
    // A missing GUID becomes an empty one, so that members with a name but no GUID are still
    // counted and computed.
    while (In->AnalysisGuids.size() < In->AnalysisNames.size())
        In->AnalysisGuids << QString();
    for (xmlNode* m : Elements(Child(Root, "GroundmassModelGenerators")))
        if (NodeName(m) == QLatin1String("GroundmassModelGenerator")) In->Masses << ReadBody(m);
    for (xmlNode* a : Elements(Child(Root, "ActionGenerators")))
        if (NodeName(a) == QLatin1String("ActionGenerator")) In->Actions << ReadBody(a);
    return true;
}

}  // namespace

// Puts the number before the extension and keeps the folder: "out/run.xml" with 3 gives
// "out/run_3.xml". Only the last suffix is cut, so "a.b.xml" becomes "a.b_3.xml".
QString GeotechKernelResultPath(const QString& OutputFile, int Index)
{
    const QFileInfo info(OutputFile);
    return info.dir().filePath(QStringLiteral("%1_%2.xml").arg(info.completeBaseName()).arg(Index));
}

// Failures fall into two groups. If the input cannot be read or names no output file, Exit and
// ExitText are set and there is no summary. Later problems go into Errors and a summary is
// returned. Errors in single combinations do not stop the others.
TGeotechKernelRun ComputeGeotechKernelRun(const QByteArray& Input, const TGeotechKernelOptions& Options)
{
    TGeotechKernelRun run;
    // Comes before parsing, so an oversized input costs no parsing.
    if (Input.size() > GeotechKernelMaxInputBytes) {
        run.Exit = gkx_InputUnreadable;
        run.ExitText =
            QStringLiteral("the input file is larger than %1 bytes").arg(GeotechKernelMaxInputBytes);
        return run;
    }
    // No network, no DTD loading, no entity substitution: the file is
    // data, whoever wrote it.
    xmlDoc* doc = xmlReadMemory(Input.constData(), int(Input.size()), "input.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc || !xmlDocGetRootElement(doc)) {
        if (doc) xmlFreeDoc(doc);
        run.Exit = gkx_InputUnreadable;
        run.ExitText = QStringLiteral("the input file is no well-formed XML");
        return run;
    }
    // Checked before ReadInput, because reading attribute values would expand declared entities.
    if (doc->intSubset && doc->intSubset->entities) {
        xmlFreeDoc(doc);
        run.Exit = gkx_InputUnreadable;
        run.ExitText = QStringLiteral("the input file declares entities");
        return run;
    }
    TInput in;
    QString why;
    const bool shaped = ReadInput(xmlDocGetRootElement(doc), &in, &why);
    // Both readers of the tree must be done before it is freed; what they found is judged
    // afterwards, the root element first.
    const QStringList schemaErrors =
        Options.Schema.isEmpty() ? QStringList() : ValidateAgainstSchema(doc, Options.Schema);
    xmlFreeDoc(doc);
    if (!shaped) {
        run.Exit = gkx_InputUnreadable;
        run.ExitText = why;
        return run;
    }
    if (in.OutputFile.isEmpty()) {
        run.Exit = gkx_NoOutputFile;
        run.ExitText = QStringLiteral("the input file names no output file (output-filename)");
        return run;
    }
    run.OutputFile = in.OutputFile;
    for (const QString& e : schemaErrors)
        run.Errors << KernelMessage("error", "schema", e, 0, QString());
    if (in.PostProcessing)
        run.Errors << KernelMessage(
            "error", "input", QStringLiteral("post-processing analyses are not computed by this kernel"), 0,
            QString());
    // Reported only when nothing else is wrong, as a missing analysis type would often just follow
    // from an error already listed.
    if (in.AnalysisGuids.isEmpty() && run.Errors.isEmpty())
        run.Errors << KernelMessage("error", "input", QStringLiteral("the input names no analysis type"), 0,
                                    QString());
    if (!run.Errors.isEmpty()) {
        run.Message =
            QStringLiteral("%1 %2: the input was not computed").arg(GeotechKernelName, GeotechKernelVersion);
        run.Summary = GeotechKernelSummaryFile(run);
        return run;
    }
    qint64 total = 0;
    for (int m = 0; m < in.AnalysisGuids.size(); ++m)
        total = Add(total, MemberCount(in, m));
    // The limit is tested on the count alone, before any combination is computed. Since Add and
    // Mul stop at CountCap, a huge count arrives here as a large positive number and not as an
    // overflowed one.
    if (total > Options.MaxResults) {
        run.Errors << KernelMessage(
            "error", "input",
            QStringLiteral("%1 combinations are more than this kernel computes in one run (%2)")
                .arg(total)
                .arg(Options.MaxResults),
            0, QString());
        run.Message =
            QStringLiteral("%1 %2: the input was not computed").arg(GeotechKernelName, GeotechKernelVersion);
        run.Summary = GeotechKernelSummaryFile(run);
        return run;
    }
    for (qint64 i = 0; i < total; ++i) {
        const int number = int(i + 1);
        const TCombination c = Combination(in, i);
        const QString analysis = in.AnalysisNames.value(c.Member);
        const QString guid = in.AnalysisGuids.value(c.Member);
        TCalc calc;
        QStringList errors;
        // Ground and foundation are both read even if the first fails, so that one run shows the
        // errors of both.
        const QList<TGroundUnitValues> units = GroundUnits(in, c, &errors);
        const auto fd = Foundation(in, c, &errors);
        QString norm;
        // When several norms have a value, the last one that is not empty decides the partial
        // factor.
        for (const TChosen& n : c.Norms)
            if (!n.Value.isEmpty()) norm = n.Value;
        if (errors.isEmpty() && fd) {
            if (analysis.compare(QLatin1String("BearingResistance"), Qt::CaseInsensitive) == 0)
                ComputeBearing(units, *fd, norm, &calc);
            else if (analysis.compare(QLatin1String("Settlement"), Qt::CaseInsensitive) == 0)
                ComputeSettlement(units, *fd, &calc);
            else
                calc.Errors << QStringLiteral("the analysis type \"%1\" is not computed by this kernel")
                                   .arg(analysis);
        }
        calc.Errors = errors + calc.Errors;
        for (const QString& e : calc.Errors)
            run.Errors << KernelMessage("error", "input", e, number, guid);
        for (const QString& w : calc.Warnings)
            run.Warnings << KernelMessage("warning", "method", w, number, guid);
        // Added for failed combinations as well, so that entry i belongs to number i + 1, which
        // WriteGeotechKernelRun uses for the file name and the messages carry as their ID.
        run.Results << ResultFile(in, c, calc, Options, number);
    }
    run.Message = QStringLiteral("%1 %2: %3 results").arg(GeotechKernelName, GeotechKernelVersion).arg(total);
    run.Summary = GeotechKernelSummaryFile(run);
    return run;
}

TGeotechKernelRun ComputeGeotechKernelRunFile(const QString& InputPath, const TGeotechKernelOptions& Options)
{
    QFile f(InputPath);
    // The size is tested before reading, so an oversized file is not loaded into memory. For a
    // missing file the size is 0, and open fails instead.
    if (f.size() > GeotechKernelMaxInputBytes || !f.open(QIODevice::ReadOnly)) {
        TGeotechKernelRun run;
        run.Exit = gkx_InputUnreadable;
        run.ExitText = QStringLiteral("the input file %1 cannot be read").arg(InputPath);
        return run;
    }
    return ComputeGeotechKernelRun(f.readAll(), Options);
}

// Writes the summary first and then the results, and stops at the first failure; files already
// written stay in place. It needs the OutputFile of a run that got as far as a summary. Why may be
// null.
bool WriteGeotechKernelRun(const TGeotechKernelRun& Run, QString* Why)
{
    auto write = [&](const QString& path, const QByteArray& bytes) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an existing file as it was.
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
            if (Why) *Why = QStringLiteral("%1: %2").arg(path, f.errorString());
            return false;
        }
        return true;
    };
    if (!write(Run.OutputFile, Run.Summary)) return false;
    for (int i = 0; i < Run.Results.size(); ++i)
        if (!write(GeotechKernelResultPath(Run.OutputFile, i + 1), Run.Results[i])) return false;
    return true;
}
