/*
 * Turns the text, dates and IDs of a layer query into checked values and back, without touching a
 * widget. The condition check runs in steps: LayerConditionTokens cuts out the "$" tokens,
 * CheckLayerCondition replaces them with plain formula text, and the formula tree then builds and
 * calculates the result. LayerConditionTranslator supplies the field values for that from a sample
 * object, and an empty translator is a valid answer that the check understands. The remaining
 * functions convert time stamps, ID lists and run data; unusable input comes back as false, 0, -1
 * or an invalid date-time and throws nothing of their own.
 */
#include "ui/queries/LayerQueryEditorLogic.h"

#include "core/TSVO_TransOpt.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/TY_ValueTexts.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <limits>

namespace {

// A value as a literal of the formula language: a number as it is, any
// other text in single quotes with its quotes doubled.
QString ConditionLiteral(const QString& Value, bool Numeric)
{
    if (Numeric) {
        QString number = Value.trimmed();
        // A decimal comma becomes a point, so "1,5" is written as 1.5; an empty number counts as
        // 0, because an operand left out would break the formula around it.
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        return number.isEmpty() ? QStringLiteral("0") : number;
    }
    QString text = Value;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Every occurrence of Token, case ignored.
void ReplaceAllIgnoringCase(QString& Text, const QString& Token, const QString& By)
{
    qsizetype at = Text.indexOf(Token, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        Text.replace(at, Token.size(), By);
        // The search goes on behind the inserted text. A replacement that held the token itself
        // would otherwise be found again and the loop would not end.
        at = Text.indexOf(Token, at + By.size(), Qt::CaseInsensitive);
    }
}

}  // namespace

QStringList LayerConditionTokens(const QString& Condition)
{
    // For "$PETRO$ = 'A' and $1:" the first "$" is followed by another "$" before the colon, which
    // gives "$PETRO$"; the search resumes behind it and finds "$1:". A repeated token is listed
    // once, since the check replaces all its occurrences in one go.
    QStringList tokens;
    qsizetype at = Condition.indexOf(QLatin1Char('$'));
    while (at >= 0) {
        const qsizetype colon = Condition.indexOf(QLatin1Char(':'), at + 1);
        const qsizetype dollar = Condition.indexOf(QLatin1Char('$'), at + 1);
        qsizetype end;
        // A blank between "$" and ":" rules out a clause reference; the token then runs to the
        // next "$", if there is one. A "$" with no end at all stops the scan and stays in the
        // formula as it is.
        if (colon >= 0 && (dollar < 0 || colon < dollar) &&
            !Condition.mid(at + 1, colon - at - 1).contains(QLatin1Char(' ')))
            end = colon;
        else if (dollar >= 0)
            end = dollar;
        else
            break;
        const QString token = Condition.mid(at, end - at + 1);
        if (!tokens.contains(token)) tokens << token;
        at = Condition.indexOf(QLatin1Char('$'), end + 1);
    }
    return tokens;
}

TSVQConditionCheck CheckLayerCondition(const TYClass_SVQ_LayerQuery& Query, const QString& Condition,
                                       const TSVQParameterTranslator& Translate)
{
    TSVQConditionCheck check;
    QString formula = Condition;
    // The tokens come from the untouched condition while the replacements go into the copy, so
    // inserted values are not read as tokens. The first faulty token ends the check, before a
    // formula is built.
    for (const QString& token : LayerConditionTokens(Condition)) {
        QString by;
        if (token.endsWith(QLatin1Char(':'))) {
            const int id = TYClass_SVQ_LayerQuery::GetClauselID(token);
            if (id < 0) return {1, token};
            // ID 0 is accepted without a look at the query, so "$0:" passes even when the query
            // has no clauses.
            if (id != 0 && !Query.FindClausel(id)) return {2, token};
            by = QStringLiteral("(1=1)");
        } else if (!Translate) {
            by = QStringLiteral("(1=1)");
        } else {
            QString value;
            bool numeric = false;
            // A translator may also signal failure by handing the token back unchanged, so that is
            // tested besides its return value.
            if (!Translate(token, value, numeric) || value == token) return {3, token};
            if (numeric) {
                // Upper case lets "null" be found in any spelling. A number without a value takes
                // the place of a whole condition: "$NULLF$ and $1:" becomes "(1=1) and (1=1)".
                value = value.toUpper();
                by = value.contains(QLatin1StringView("NULL")) ? QStringLiteral("(1=1)")
                                                               : ConditionLiteral(value, true);
            } else {
                by = ConditionLiteral(value, false);
            }
        }
        ReplaceAllIgnoringCase(formula, token, by);
    }
    QuarvoPtr<TQuarvo_FormelTree> tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
    // Building comes before calculating, so an unclosed parenthesis is reported as 4 and a
    // division by zero as 5. A math error can arrive as an exception or as CalcError, and both
    // give the same code.
    try {
        tree->SetExpression(formula);
        if (tree->BuildError() != 0) return {4, QString()};
        tree->Calculate();
        if (tree->CalcError() != 0) return {5, QString()};
    } catch (const EFormulaMathError&) {
        return {5, QString()};
    }
    return check;
}

QString LayerConditionMessage(const TSVQConditionCheck& Check)
{
    // Codes 1 to 3 put the offending token into the text, while 4 and 5 concern the whole formula
    // and have none to name.
    switch (Check.Error) {
    case 1: return GetResStringFmt(4378, {Check.Parameter});
    case 2: return GetResStringFmt(4379, {Check.Parameter});
    case 3: return GetResStringFmt(4380, {Check.Parameter});
    case 4: return GetResString(4381);
    case 5: return GetResString(4382);
    default: return QString();
    }
}

TSVQParameterTranslator LayerConditionTranslator(const TYClass_SVQ_LayerQuery& Query)
{
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // Each missing prerequisite yields an empty function instead of an error, and
    // CheckLayerCondition then leaves the field parameters unchecked.
    if (!definitions || !definitions->HasObjectType(Query.ObjectTypeDesc())) return nullptr;
    const QString layerTable = Query.LayerTabDesc();
    if (layerTable.isEmpty()) return nullptr;
    // The sample object lives as long as the translator.
    auto object = std::make_shared<QuarvoPtr<TYClass_QuarvoObject>>(TYClass_QuarvoObject::Empty_Create());
    try {
        (*object)->RUNTIME_Initialisation(*definitions, Query.ObjectTypeDesc());
        (*object)->TABLES_CreateDummyRecordWithData();
    } catch (const EQuarvoError&) {
        return nullptr;
    }
    const TYClass_Table* table = (*object)->TABLES_FindTable(layerTable);
    if (!table || !table->GetRecord(0) || !table->GetTableStructure()) return nullptr;
    // The table pointer belongs to the sample object, so the function must hold the object as
    // well. The shared pointer keeps the function copyable, as std::function requires, and its
    // copies work on the same object.
    return [object, table](const QString& Parameter, QString& Value, bool& Numeric) {
        const TYClass_TableStructure* structure = table->GetTableStructure();
        Value = (*object)->TRANSLATE_RecordData(Parameter, 0, to_WithOutReformat, structure,
                                                table->GetRecord(0), QString());
        // A field parameter names its field between the "$" signs.
        const QString name = Parameter.mid(1, Parameter.size() - 2);
        const int field = table->FindFieldIndex(name);
        Numeric = field >= 0 && structure->GetFieldDefs()->Field(field)->Field_TypeC() == u'N';
        // A parameter that is no field of the layer table is classed by its value: text that reads
        // as a number, or holds NULL, counts as numeric. The replacement works on a copy, so Value
        // keeps its comma.
        if (field < 0) {
            bool isNumber = false;
            QString(Value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isNumber);
            Numeric = isNumber || Value.toUpper().contains(QLatin1StringView("NULL"));
        }
        return Value != Parameter;
    };
}

QDateTime LayerQueryTimeStamp(const QDateTime& Now)
{
    QDateTime stamp = Now;
    stamp.setTime(QTime(Now.time().hour(), Now.time().minute()));
    return stamp;
}

QDateTime LayerQueryStampToDateTime(double Stamp)
{
    TQuarvoDateTimeParts parts;
    // 0 stands for "no stamp" and gives an invalid date-time, the counterpart of what
    // LayerQueryStampFromDateTime writes for one.
    if (Stamp == 0 || !DecodeQuarvoDateTime(Stamp, parts)) return {};
    return QDateTime(QDate(parts.Year, parts.Month, parts.Day),
                     QTime(parts.Hour, parts.Minute, parts.Second, parts.MSec));
}

double LayerQueryStampFromDateTime(const QDateTime& Stamp)
{
    if (!Stamp.isValid()) return 0;
    const QDate d = Stamp.date();
    const QTime t = Stamp.time();
    TQuarvoDateTimeParts parts{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    double value = 0;
    return EncodeQuarvoDateTime(parts, value) ? value : 0;
}

bool ParseLayerQueryIDs(const QString& Text, QList<quint16>& IDs)
{
    QList<quint16> parsed;
    for (const QString& part : Text.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        if (p.isEmpty()) continue;
        bool ok = false;
        const uint value = p.toUInt(&ok);
        // The range is tested before the cast, since 65536 is a good uint but would wrap to 0 as a
        // quint16. IDs is assigned only after the last part has passed.
        if (!ok || value > std::numeric_limits<quint16>::max()) return false;
        parsed << quint16(value);
    }
    IDs = parsed;
    return true;
}

bool SetLayerQueryIDs(TYClass_IDList& List, const QString& Text)
{
    QList<quint16> ids;
    if (!ParseLayerQueryIDs(Text, ids)) return false;
    QList<qint32> values;
    for (quint16 id : ids)
        values << qint32(id);
    // The old IDs are dropped only once the whole text has parsed, so "3,1,99999" leaves the list
    // as it was. An empty text does parse, and empties the list.
    List.FreeAll();
    List.AddIDs(values);
    return true;
}

QString LayerQueryIDsText(const TYClass_IDList& List)
{
    return List.GetSeparatedIDs(QLatin1Char(','));
}

TYLQResultState LayerQueryRunState(qint64 Options, bool FileLoaded, const QDateTime& LastChange,
                                   const QDateTime& RunTime)
{
    // The order decides: a single-clause run is present even if no file is loaded, so the bit is
    // tested first.
    if (Options & 1) return ylqr_Present;
    if (!FileLoaded) return ylqr_NoDefinition;
    // Both sides are cut to the minute, because a run time may come without seconds. A change at
    // 10:41:30 against a run at 10:41 is still present, one at 10:42 is out of date.
    return LayerQueryTimeStamp(LastChange) <= LayerQueryTimeStamp(RunTime) ? ylqr_Present : ylqr_OutOfDate;
}

QDateTime LayerQueryRunTime(const QString& Date, const QString& Time)
{
    QDate date;
    // The formats are tried in turn on the first ten characters, with ISO parsing of the full text
    // as the last resort. An unreadable time becomes midnight, whereas an unreadable date leaves
    // the result invalid.
    for (const char* format : {"yyyyMMdd", "yyyy-MM-dd", "dd.MM.yyyy"}) {
        date = QDate::fromString(Date.trimmed().left(10), QString::fromLatin1(format));
        if (date.isValid()) break;
    }
    if (!date.isValid()) date = QDateTime::fromString(Date.trimmed(), Qt::ISODate).date();
    QTime time = QTime::fromString(Time.trimmed(), QStringLiteral("hh:mm:ss"));
    if (!time.isValid()) time = QTime::fromString(Time.trimmed(), QStringLiteral("hh:mm"));
    if (!time.isValid()) time = QTime(0, 0);
    return QDateTime(date, time);
}

qint64 LayerQueryRunNumber(const QString& Text)
{
    bool ok = false;
    const qint64 number = Text.trimmed().toLongLong(&ok);
    return ok ? number : -1;
}
