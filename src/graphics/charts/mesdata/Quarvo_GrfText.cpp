/*
 * Replaces the macros between dollar signs in a chart's text, plain or RTF, with measurement
 * values. MakeGrfText finds each pair of dollars and hands it to EvaluateMacro, which takes the
 * value from a given result table or, without one, from measurement data that it loads into the
 * list. Two kinds of failure are kept apart throughout: no result leaves the macro as written,
 * while an empty result removes it from the text. After a replacement the search goes on behind
 * the inserted value, so values are not evaluated again.
 */
#include "graphics/charts/mesdata/Quarvo_GrfText.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TQuarvoTranslateCOREProducer.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <optional>

namespace {

// Bundles the arguments of one MakeGrfText call. List and the pointers are borrowed, and List is
// not const because evaluating a macro may load data into it.
struct TGrfTextContext {
    TYClass_MesdataInvidList& List;
    TYClass_QuarvoObject* Object;
    const TYClass_Table* OptionalDataTable;
    QString DatabaseName;
    QString INVID;
    qint32 Language;
};

// The INVID of the n-th (from 1) row of the object's table of that type.
QString PositionINVID(const TYClass_QuarvoObject* AObject, int ATableType, int APosition)
{
    // Positions count from 1: 2 reads record 1. Zero, a negative number or a position past the
    // last row gives an empty INVID, which later makes the macro vanish instead of staying
    // visible.
    if (!AObject || APosition < 1) return QString();
    const TYClass_Table* table = AObject->TABLES_FindTableByType(ATableType);
    if (!table || APosition > table->GetRecordCount()) return QString();
    const int field = table->FindFieldIndex(QStringLiteral("INVID"));
    return field < 0 ? QString() : table->GetRecord(APosition - 1)->GetValue(field);
}

// The INVID a source names, or none when the source is no known one.
std::optional<QString> SourceINVID(const TGrfTextContext& AContext, const QString& ASource)
{
    const QString location = AContext.Object ? AContext.Object->INVID_GetLocationINVID() : QString();
    // Without a source the INVID of the call applies, and the location's when that is empty too.
    if (ASource.isEmpty()) return AContext.INVID.isEmpty() ? location : AContext.INVID;
    const QString source = ASource.trimmed().toUpper();
    if (source == QLatin1String("LOC")) return location;
    // The numbers are the table types of the two sources. "SMP( 2 )" leaves "( 2 )", whose inside
    // trims to 2 and names the second row of table type 9.
    for (const auto& [name, type] : {std::pair{"FIL", 8}, std::pair{"SMP", 9}}) {
        if (!source.startsWith(QLatin1String(name))) continue;
        const QString rest = source.mid(3).trimmed();
        if (!rest.startsWith(QLatin1Char('(')) || !rest.endsWith(QLatin1Char(')'))) return std::nullopt;
        bool ok = false;
        const int position = rest.mid(1, rest.size() - 2).trimmed().toInt(&ok);
        // Covers empty brackets, text and numbers too large for an int: the source counts as
        // unknown and the macro stays as written.
        if (!ok) return std::nullopt;
        return PositionINVID(AContext.Object, type, position);
    }
    return std::nullopt;
}

// The value of one macro (given with its dollars), or none when it fails.
std::optional<QString> EvaluateMacro(const TGrfTextContext& AContext, const QString& AMacro)
{
    QString name, leading, condition, param, trailing;
    bool isSystem = false;
    // System macros are not answered here; they stay in the text like unreadable ones.
    if (!ParseCondMacro(AMacro, name, leading, isSystem, condition, param, trailing) || isSystem)
        return std::nullopt;
    QString value;
    // With a result table the name is simply one of its columns. Data types, sources and the list
    // play no part, and an unknown column leaves the macro standing.
    if (AContext.OptionalDataTable) {
        QString statistic, format;
        if (!SplitFunctionCall(param, statistic, format)) return std::nullopt;
        const TYClass_Table& table = *AContext.OptionalDataTable;
        const int field = table.FindFieldIndex(name);
        if (field < 0) return std::nullopt;
        value =
            table.CalculateStatisticMacro(table.FieldDefs()->Field(field), field, statistic, format, nullptr);
    } else {
        QString source;
        QString path = name;
        // The part before the first dot is the source: "SMP(2).D1:PH" splits into "SMP(2)" and
        // "D1:PH", and the colon then gives data type D1 and parameter PH.
        if (const qsizetype dot = path.indexOf(QLatin1Char('.')); dot >= 0) {
            source = path.left(dot);
            path = path.mid(dot + 1);
        }
        const qsizetype colon = path.indexOf(QLatin1Char(':'));
        if (colon < 0) return std::nullopt;
        const QString dataType = path.left(colon).trimmed().toUpper();
        const QString parameter = path.mid(colon + 1).trimmed().toUpper();
        if (dataType.isEmpty() || parameter.isEmpty()) return std::nullopt;
        const TYClass_MeasurementDescription* description = AContext.List.MesDescription();
        const TYClass_MeasurementDataType* type =
            description ? description->DATATYPE_COMPLEX_FindDataType(dataType) : nullptr;
        // The description has to know both the data type, as a root type, and the parameter.
        // Checking this first keeps a misspelt name visible and avoids loading data for it.
        if (!type || !type->INFO_IsRootDataType()) return std::nullopt;
        const TYClass_FieldDef* field = type->FIELDDEFS_DATTYPE_FindFieldDef(parameter);
        if (!field) return std::nullopt;
        // Unit texts come from the field's definition, so they need no INVID and no loaded data.
        // An option other than US or UL leaves the value empty and so removes the macro.
        if (param.startsWith(QLatin1Char('~'))) {
            const QString option = param.mid(1).trimmed().toUpper();
            const TResourceLanguage language = TResourceLanguage(AContext.Language);
            if (option == QLatin1String("US"))
                value = field->GetFieldUnitSymbol(FieldUnitSystemUnit, QString(), language,
                                                  BuildLocalizeUIString);
            else if (option == QLatin1String("UL"))
                value =
                    field->GetFieldUnitLong(FieldUnitSystemUnit, QString(), language, BuildLocalizeUIString);
        } else if (param.contains(QLatin1String("<#"))) {
            // A parameter with embedded tags is expanded by a producer that passes its tags to the
            // object. Without an object no handler is set.
            TQuarvoTranslateCOREProducer producer(dataType + QLatin1Char(':') + parameter, transpt_ParamExt);
            if (AContext.Object)
                producer.OnHTMLTag = [object = AContext.Object](const TQuarvoTranslateCOREProducer& P,
                                                                const QString& Tag,
                                                                const TQuarvoTagParams& Params) {
                    return object->TRANSLATE_OnMacroText(P, Tag, Params);
                };
            value = producer.Content(param);
        } else {
            QString statistic, format;
            if (!SplitFunctionCall(param, statistic, format)) return std::nullopt;
            const std::optional<QString> invid = SourceINVID(AContext, source);
            if (!invid) return std::nullopt;
            // An empty INVID means a known source without a row. The value stays empty, as it does
            // when the data type is not loaded or has no records.
            if (!invid->isEmpty()) {
                // The lookups below read the list's cache, so the data type has to be loaded for
                // this INVID first.
                AContext.List.LoadDataGraphic(AContext.DatabaseName, *invid, dataType, 0, QString());
                const TYClass_DBData_Measurements* entry = AContext.List.GetInvidMesdataData(*invid);
                const TYClass_DBData_DataType* loaded =
                    entry ? entry->DBData_DataTypes()->FindLoadedMesdataDataType(dataType) : nullptr;
                const TYClass_Table* table = loaded ? loaded->LoadedDataTypeTable() : nullptr;
                const int index = table ? table->FindFieldIndex(parameter) : -1;
                if (index >= 0 && table->GetRecordCount() > 0)
                    value = table->CalculateStatisticMacro(table->FieldDefs()->Field(index), index, statistic,
                                                           format, nullptr);
            }
        }
    }
    // The surrounding texts belong to the value: when it is empty they are dropped too, so no lone
    // caption or unit remains.
    if (!value.isEmpty()) value = leading + value + trailing;
    return value;
}

}  // namespace

QString MakeGrfText(TYClass_MesdataInvidList& AList, TYClass_QuarvoObject* AObject,
                    const TYClass_Table* AOptionalDataTable, const QString& ADatabaseName,
                    const QString& AINVID, bool AAsRTF, qint32 ATranslateLanguage, const QString& AMacro,
                    QStringList* AProblems)
{
    if (AMacro.isEmpty()) return AMacro;
    const TGrfTextContext context{AList,         AObject, AOptionalDataTable,
                                  ADatabaseName, AINVID,  ATranslateLanguage};
    if (!AAsRTF) {
        QString text = AMacro;
        qsizetype at = text.indexOf(QLatin1Char('$'));
        while (at >= 0) {
            const qsizetype close = text.indexOf(QLatin1Char('$'), at + 1);
            // A last dollar without a partner is ordinary text and ends the search.
            if (close < 0) break;
            const std::optional<QString> value = EvaluateMacro(context, text.mid(at, close - at + 1));
            if (!value) {
                // Goes on behind the closing dollar. Starting at that dollar would pair it with
                // the opening one of the next macro.
                at = text.indexOf(QLatin1Char('$'), close + 1);
                continue;
            }
            text.replace(at, close - at + 1, *value);
            // With the value "7", "$A$ $B$" becomes "7 $B$" and the search resumes at position 1,
            // behind the 7. A dollar inside a value is therefore not taken for the start of a
            // macro.
            at = text.indexOf(QLatin1Char('$'), at + value->size());
        }
        return text;
    }
    // Only the start of the text is tested, leading blanks aside. Other text comes back unchanged,
    // with a note when the caller collects problems.
    if (!AMacro.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        if (AProblems)
            AProblems->append(QStringLiteral("The text is no RTF text: its macros stay as written."));
        return AMacro;
    }
    TQuarvoRTF rtf;
    rtf.SetRTFString(AMacro);
    // Macros are looked for in the text without its formatting codes, because those codes may
    // split a macro in the RTF source.
    QString plain = rtf.PositionText();
    if (!plain.contains(QLatin1Char('$'))) return AMacro;
    bool changed = false;
    qsizetype at = plain.indexOf(QLatin1Char('$'));
    while (at >= 0) {
        const qsizetype close = plain.indexOf(QLatin1Char('$'), at + 1);
        if (close < 0) break;
        const QString macro = plain.mid(at, close - at + 1);
        const std::optional<QString> value = EvaluateMacro(context, macro);
        if (!value) {
            at = plain.indexOf(QLatin1Char('$'), close + 1);
            continue;
        }
        // Position and length of this macro go along, since the same macro may occur elsewhere in
        // the text.
        rtf.ReplaceText(macro, *value, int(at), int(macro.size()), RTFSearchType(rst_MatchCase));
        changed = true;
        // The replacement shifts what follows, so the plain text is read anew before the next
        // position is taken from it.
        plain = rtf.PositionText();
        at = plain.indexOf(QLatin1Char('$'), at + value->size());
    }
    // Without a replacement the caller gets the original string, not one written anew by the RTF
    // object.
    return changed ? rtf.RTFString() : AMacro;
}

QString TQuarvoGrfTextService::MakeGrfText(const QString& Text, TYClass_QuarvoObject* Object, qint32 Language,
                                           bool AsRTF, const QString& INVID, const QString& DatabaseName,
                                           const TYClass_Table* ResultTable,
                                           TYClass_MesdataInvidList& MesdataList, QStringList& Problems) const
{
    // The leading colons select the free function; without them the name would refer to this
    // method. The result table becomes the optional data table, so giving one switches the macros
    // from measurement data to its columns.
    return ::MakeGrfText(MesdataList, Object, ResultTable, DatabaseName, INVID, AsRTF, Language, Text,
                         &Problems);
}
