// The kernel input file's elements that the value sets, model norms,
// ground masses and foundations write themselves. Attributes come in the
// order the file lists them, numbers with "." as decimal separator.
#include "core/QuarvoXml.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "model/dictionaries/TYClass_Dictionary.h"

namespace {

// The value is passed on even when it is empty, so a caller that wants an attribute left out must
// not call this.
void Attr(TQuarvoXmlNode& Node, const char* Name, const QString& Value)
{
    Node.SetAttribute(QString::fromLatin1(Name), Value);
}

}  // namespace

// Adds one "parameter" element: identity and "auto" first, then attributes chosen by property type
// and variation. A single value goes into "value"; several go into "values" or a range, announced
// by "variation".
void TYClass_InputPropertyValue::MorvelXML(TQuarvoXmlNode Parent) const
{
    const TYClass_InputProperty* def = PropertyDefinitions();
    // This return has to stay ahead of AddElement, otherwise a value without a definition would
    // leave an empty element in the parent.
    if (!def) return;
    TQuarvoXmlNode p = Parent.AddElement(QStringLiteral("parameter"));
    Attr(p, "guid", def->PropertyGUID());
    Attr(p, "name", def->XMLName());
    if (UseInAnalysisName()) Attr(p, "use-in-object-ids", QStringLiteral("yes"));
    // Written for both states and independent of the variation: an automatic value still gets its
    // variation and value attributes below.
    Attr(p, "auto", AutomaticValue() ? QStringLiteral("true") : QStringLiteral("false"));
    const TInputPropertyVariationType variation = VariationType();
    switch (def->PropertyType()) {
    case iptp_numeric: {
        switch (variation) {
        case ipnt_constant: Attr(p, "value", InputValue()); break;
        case ipnt_list:
            // A list counts as a variation only from two entries on. With one entry, or none, the
            // same list text is written as a plain "value".
            if (InputValueListCount() < 2) {
                Attr(p, "value", InputValueList());
            } else {
                Attr(p, "variation", QStringLiteral("values"));
                Attr(p, "values", InputValueList());
            }
            break;
        case ipnt_increment: {
            // One decimal count serves start, end and step, so the three numbers of a range are
            // formatted alike.
            const int decimals = UnitDependedDecimals();
            Attr(p, "variation", QStringLiteral("range"));
            Attr(p, "min-value", FloatToStrFixedPoint(decimals, IncrementStart()));
            Attr(p, "max-value", FloatToStrFixedPoint(decimals, IncrementEnd()));
            Attr(p, "inc-value", FloatToStrFixedPoint(decimals, Increment()));
            break;
        }
        case ipnt_novalue: Attr(p, "variation", QStringLiteral("noValue")); break;
        case ipnt_auto: Attr(p, "variation", QStringLiteral("auto")); break;
        // These add no variation or value. The break leaves only the inner switch, so "type" and
        // "unit" still follow.
        case ipnt_statistic:
        case ipnt_listAllButton: break;
        }
        Attr(p, "type", QStringLiteral("float"));
        Attr(p, "unit", GetCurrentUnitAbbreviation());
        break;
    }
    case iptp_text: {
        const TYClass_InputPropertyString* text = def->StringDefinitions();
        // Text without string definitions is treated as simple: its type is "string" and no
        // dictionary is looked up.
        const TInpPropTp kind = text ? text->PropertyType() : tipt_Simple;
        Attr(p, "type", kind == tipt_Simple ? QStringLiteral("string") : QStringLiteral("enum"));
        // Only the dictionary kind translates its values. Another kind that is not simple is also
        // written as "enum", but with the values as entered.
        const TYClass_Dictionary* dic = kind == tipt_Dict && text ? text->Dictionary() : nullptr;
        switch (variation) {
        case ipnt_constant: {
            QString value = InputValue();
            // The code replaces the entered text only if the dictionary finds one. With code "S"
            // for "Sand" the file gets "S"; without a code it keeps "Sand".
            if (dic)
                if (const QString code = dic->SEARCH_CodeStringByDefaultLong(value, true); !code.isEmpty())
                    value = code;
            Attr(p, "value", value);
            break;
        }
        case ipnt_list: {
            // Only the text written depends on the dictionary; whether it is one value or several
            // is decided by the count of the input list in both cases.
            const QString values = dic ? GetCodesForStringValueList() : InputValueList();
            if (InputValueListCount() < 2) {
                Attr(p, "value", values);
            } else {
                Attr(p, "variation", QStringLiteral("values"));
                Attr(p, "values", values);
            }
            break;
        }
        case ipnt_novalue: Attr(p, "variation", QStringLiteral("noValue")); break;
        case ipnt_auto: Attr(p, "variation", QStringLiteral("auto")); break;
        case ipnt_increment:
        case ipnt_statistic:
        case ipnt_listAllButton: break;
        }
        break;
    }
    // A date ends up with the attributes written above the switch and has neither type nor value.
    case iptp_date: break;
    case iptp_filename:
        // For a file name the variation is not consulted; an empty input alone decides for
        // "noValue", and then no "type" is written.
        if (InputValue().isEmpty()) {
            Attr(p, "variation", QStringLiteral("noValue"));
        } else {
            Attr(p, "type", QStringLiteral("string"));
            Attr(p, "value", InputValue());
        }
        break;
    }
}

void TYClass_InputPropertiesValues::MorvelXML(TQuarvoXmlNode Parent) const
{
    // DependenceUnvisible is the result of the last CheckDependencies, so the dependencies must be
    // checked after input changes and before the file is written.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_InputPropertyValue* v = ValueAt(i);
            v && v->HasVisibleReference() && !v->DependenceUnvisible)
            v->MorvelXML(Parent);
}

void TYClass_MorvelO_ModelNorms::MorvelXML(TQuarvoXmlNode Parent) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_MorvelO_ModelNorm* n = ModelNormAt(i);
        if (!n) continue;
        TQuarvoXmlNode p = Parent.AddElement(QStringLiteral("parameter"));
        Attr(p, "guid", n->ModelGUID());
        Attr(p, "name", n->ModelNameXML());
        if (n->UseNormInAnalysisName()) Attr(p, "use-in-object-ids", QStringLiteral("yes"));
        // Same rule as for value lists: two or more norms make a variation, one norm or none is
        // written as "value".
        if (n->NormCount() < 2) {
            Attr(p, "value", n->NormNamesXML());
        } else {
            Attr(p, "variation", QStringLiteral("values"));
            Attr(p, "values", n->NormNamesXML());
        }
        Attr(p, "type", QStringLiteral("enum"));
    }
}

// WriteResult switches the whole subtree between the result form and the generator form, including
// the element names of the ground units. UseInName matters only for the generator form.
void TYClass_MorvelO_GroundMass::MorvelXML(TQuarvoXmlNode Parent, bool UseInName, bool WriteResult) const
{
    TQuarvoXmlNode m = Parent.AddElement(WriteResult ? QStringLiteral("GroundmassModel")
                                                     : QStringLiteral("GroundmassModelGenerator"));
    if (WriteResult) {
        Attr(m, "variation", VariationName());
        Attr(m, "tree-name", TreeName());
        Attr(m, "full-name", FullName());
    } else if (UseInName) {
        Attr(m, "use-in-object-ids", QStringLiteral("yes"));
    }
    Attr(m, "name", Name());
    Attr(m, "guid", GUID());
    // The ground mass's own parameters come before its units, so they are the first children of
    // the element.
    if (const TYClass_InputPropertiesValues* values = GroundModelPropertiesValues()) values->MorvelXML(m);
    const TYClass_MorvelO_GroundUnits* units = MorvelO_GroundUnits();
    // Without a unit list the condition fails at once and the element keeps only its own
    // parameters.
    for (int i = 0; units && i < units->Count(); ++i) {
        const TYClass_MorvelO_GroundUnit* u = units->UnitAt(i);
        if (!u) continue;
        TQuarvoXmlNode e =
            m.AddElement(WriteResult ? QStringLiteral("GroundUnit") : QStringLiteral("GroundUnitGenerator"));
        // Type and behaviour are plain names of the unit, not input property values, so their
        // parameters are built by hand and carry no guid or "auto".
        for (const auto& [name, value] : {std::pair{"groundType", u->GroundTypeName()},
                                          std::pair{"groundBehaviour", u->GroundBehaviourName()}}) {
            TQuarvoXmlNode p = e.AddElement(QStringLiteral("parameter"));
            Attr(p, "name", QString::fromLatin1(name));
            Attr(p, "type", QStringLiteral("enum"));
            Attr(p, "value", value);
        }
        // The lower boundary is a single value outside the unit's value set and is therefore
        // written separately.
        if (const TYClass_InputPropertyValue* bottom = u->BottomVariant()) bottom->MorvelXML(e);
        if (const TYClass_InputPropertiesValues* values = u->InputPropertiesValues()) values->MorvelXML(e);
    }
}

void TYClass_MorvelO_Foundation::MorvelXML(TQuarvoXmlNode Parent, bool UseInName, bool WriteResult) const
{
    // The type supplies the first parameter and the section name, so a foundation without one
    // writes nothing at all.
    const TYClass_Morvel_FoundationType* type = GetFoundationType();
    if (!type) return;
    TQuarvoXmlNode a =
        Parent.AddElement(WriteResult ? QStringLiteral("Action") : QStringLiteral("ActionGenerator"));
    if (WriteResult) {
        Attr(a, "variation", VariationName());
        Attr(a, "tree-name", TreeName());
        Attr(a, "full-name", FullName());
    } else if (UseInName) {
        Attr(a, "use-in-object-ids", QStringLiteral("yes"));
    }
    Attr(a, "name", Name());
    Attr(a, "guid", GUID());
    // The chosen foundation type is itself a parameter: name and guid say which choice it is,
    // "value" says what was chosen.
    TQuarvoXmlNode t = a.AddElement(QStringLiteral("parameter"));
    Attr(t, "guid", type->GUID());
    Attr(t, "name", type->XMLParameterName());
    Attr(t, "type", QStringLiteral("enum"));
    Attr(t, "value", type->XMLName());
    if (const TYClass_InputPropertiesValues* values = InputPropertiesValues()) values->MorvelXML(a);
    if (!type->HasSections()) return;
    // The name becomes an element name, and XML allows no spaces there. A name "Pile Section
    // Generator" gives "PileSectionGenerator", and in the result form "PileSection".
    QString section = type->SectionsName().remove(QLatin1Char(' '));
    if (WriteResult) section.remove(QStringLiteral("Generator"));
    const TYClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    // Each section set gets its own element, even if none of its values writes a parameter, so the
    // elements keep the section order.
    for (int i = 0; sections && i < sections->Count(); ++i)
        if (const TYClass_InputPropertiesValues* values = sections->SectionAt(i))
            values->MorvelXML(a.AddElement(section));
}
