// The plausibility report: its rules checked on every record of an object's
// data table. Each rule adds a result field "%P<index>_<name>" that receives
// the rule's message for each record that breaks it; the presentation then
// keeps all records, the plausible or the implausible ones. The same check
// serves one record at a time. Row references in the rules' macros ("FE(-1)"
// the previous record's FE, "FE(+~)" the last record's) are filled in as
// extra fields before the rules run. A rule that is switched off
// (PlausiEnabled false) is not applied.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/structures/TYClass_Plausibilities.h"

#include <QList>
#include <QPair>
#include <QStringList>

class TYClass_QuarvoObject;
class TYClass_QuarvoTree;
class TYClass_Record;
class TYClass_Table;
struct TPlausiPreparedRule;

enum TPlausiPresentation : quint8 { pp_ShowAll = 0, pp_ShowPlausible = 1, pp_ShowImplausible = 2 };

// The object whose data the rules are checked on: it translates the rules'
// macros with its general data and with a record's data.
class IQuarvoPlausiObject {
public:
    virtual ~IQuarvoPlausiObject() = default;
    // The formula with the general data written in; with AInApostrophes
    // every text value as a formula literal (an apostrophe in it doubled).
    virtual QString TranslateGeneralData(const QString& AMacro, bool AInApostrophes) = 0;
    virtual QString TranslateRecordData(const QString& AMacro, const TYClass_Table& ATable,
                                        const TYClass_Record& ARecord) = 0;
};

// A domain object in the current unit system.
class TQuarvoObjectPlausiTranslator : public IQuarvoPlausiObject {
public:
    TQuarvoObjectPlausiTranslator(TYClass_QuarvoObject& AObject, const QString& AUnitSystem)
        : FObject(AObject), FUnitSystem(AUnitSystem)
    {
    }
    QString TranslateGeneralData(const QString& AMacro, bool AInApostrophes) override;
    QString TranslateRecordData(const QString& AMacro, const TYClass_Table& ATable,
                                const TYClass_Record& ARecord) override;

private:
    TYClass_QuarvoObject& FObject;
    QString FUnitSystem;
};

// The rules a record breaks: the message and the rule.
using TPlausiMessages = QList<QPair<QString, TYClass_Plausibility*>>;

#define TYClass_PlausiCalculator_ITEMS(X)                                                                    \
    X(CHILD_AT, 1, TYClass_Plausibilities, 1, Plausibilities, "Plausibilities")                              \
    X(ENUM, 2, TY_PropertyByte, TPlausiPresentation, PlausiPresentation, SetPlausiPresentation,              \
      "PlausiPresentation")

class TYClass_PlausiCalculator : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PlausiCalculator, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PlausiCalculator)
    void InitProperties() override;
    // "Plausibility report" (5767).
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    // "%P" + index + "_" + name.
    static QString ResultFieldName(int AIndex, const TYClass_Plausibility& ARule);
    // Checks every record and keeps those the presentation asks for. A null
    // object translates nothing.
    void CalculatePlausis(IQuarvoPlausiObject* AObject, TYClass_Table& ADataTable);
    // Checks one record of the table; AList receives the messages of the
    // rules it breaks. Nothing is filtered.
    void CalculatePlausisOnSingleDS(IQuarvoPlausiObject* AObject, TYClass_Table& ADataTable,
                                    TPlausiMessages& AList, TYClass_Record& ARecord);
    // "CALCPARS" (5766) with one node per rule (its result field as descriptor).
    void BuildPlausiCalculatorParameters(TYClass_QuarvoTree* ATree) const;

    // Run-time: the macro variables of all rules, sorted, once each.
    QStringList AllMacroVariables;

private:
    void PrepareTable(TYClass_Table& ADataTable);
    // Whether the record keeps the rule; writes the message when not.
    bool EvaluateRule(IQuarvoPlausiObject* AObject, TYClass_Plausibility& ARule,
                      TPlausiPreparedRule& APrepared, TYClass_Table& ATable, TYClass_Record& ARecord);
};
