/*
 * Runs three database jobs: a count of layer codes written out as CSV, a recalculation that loads,
 * calculates and saves each registered object in place, and an export that copies selected
 * boreholes into another database. The count passes through three functions in turn, from a sorted
 * list through quoted lines to a UTF-8 file. The other two jobs first read their whole row list
 * into memory, then walk it under an action scope, look for a cancel before each object and return
 * Total, Done and Cancelled. In the export the order matters: guards, then the selection from the
 * source, then the changes to the target. Errors leave by exception and are not caught here, so
 * the caller gets no count after a failure.
 */
#include "commands/customer/Meth_WASK_GeothermieRun.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

constexpr quint32 WaskCaptionResID = 9270;
constexpr quint32 WaskCalculationResID = 4537;
constexpr quint32 WaskFromResID = 1707;

// One object still to be processed. Project and location ID together are the key it is loaded by;
// the name only feeds the progress text.
struct TWaskRow {
    QString ProjectID;
    qint32 ObjectID = 0;
    QString Name;
};

// Appends to Rows without clearing it. The callback's texts are read by position in the name list,
// so 0 is PRJ_ID, 1 is LOCID and 2 is LONGNAME, and the two must change together. A LOCID that
// does not parse as a number becomes 0.
void WaskReadRows(TYDOBASDatabase& Link, const QString& SQL, QList<TWaskRow>& Rows)
{
    QList<bool> present;
    Link.ReadRowTexts(
        SQL, {}, {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("LONGNAME")}, present,
        [&](const QStringList& Texts) {
            Rows.append({Texts.value(0).trimmed(), Texts.value(1).trimmed().toInt(), Texts.value(2)});
        });
}

// Index counts from one, so the loops pass i + 1. The name is appended after the formatting, so a
// percent sign in it is never taken for a placeholder.
QString WaskProgressText(int Index, int Count, const QString& Name)
{
    return QStringLiteral("(") + GetResStringFmt(WaskFromResID, {Index, Count}) + QStringLiteral(") ") + Name;
}

// Quotes a field only when the delimiter, a quote or a line feed makes it ambiguous. With ';' as
// delimiter, Ab stays Ab, ab;c becomes "ab;c" and a"b becomes "a""b".
QString WaskCSVField(const QString& Text, QChar Delimiter)
{
    if (!Text.contains(Delimiter) && !Text.contains(QLatin1Char('"')) && !Text.contains(QLatin1Char('\n')))
        return Text;
    QString quoted = Text;
    // Inner quotes are doubled before the outer pair goes on, otherwise the outer pair would be
    // doubled too.
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

// Counts in one pass: the hash maps a code to its position in the list, and the list keeps the
// order of first meeting. Rows G, Ab, Ab give positions G=0 and Ab=1 with counts 1 and 2; the sort
// then puts Ab first.
QList<TWASKPetrography> WASK_CountPetrography(TYClass_Database& Database)
{
    const TQuarvoActionScope progress(true, WaskCalculationResID, 2, 0);
    // Null for a database without it: the names stay empty.
    TYClass_Dictionary* dictionary = DICTIONARY_LoadDictionary(Database, QStringLiteral("LBPETRO"), 0);
    TYDOBASDatabase& link = *Database.YDODatabase();
    QList<TWASKPetrography> statistic;
    QHash<QString, qsizetype> index;
    QList<bool> present;
    link.ReadRowTexts(QStringLiteral("SELECT PETH1 FROM ") +
                          link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_MOS2SVDA")),
                      {}, {QStringLiteral("PETH1")}, present, [&](const QStringList& Texts) {
                          const QString code = Texts.value(0).trimmed();
                          if (code.isEmpty()) return;
                          auto it = index.find(code);
                          if (it == index.end()) {
                              // The size before the append is the position the new entry is about
                              // to take, so the insert has to come first. A position stays valid
                              // when the list grows, which a pointer into it would not.
                              it = index.insert(code, statistic.size());
                              TWASKPetrography entry;
                              entry.Code = code;
                              // Looked up once for each distinct code, not for each row.
                              if (dictionary) entry.Name = dictionary->SEARCH_DefaultLong(code, false);
                              statistic.append(entry);
                          }
                          ++statistic[*it].Count;
                      });
    // The sort must be stable to keep equal counts in the order first met. It moves the entries,
    // so the positions in the hash no longer hold afterwards.
    std::stable_sort(statistic.begin(), statistic.end(),
                     [](const TWASKPetrography& A, const TWASKPetrography& B) { return A.Count > B.Count; });
    return statistic;
}

// The count is plain digits and needs no quoting. An empty name still leaves its delimiter, as in
// G;2; so that each line has three fields.
QStringList WASK_PetrographyLines(const QList<TWASKPetrography>& Statistic, QChar Delimiter)
{
    QStringList lines;
    for (const TWASKPetrography& e : Statistic)
        lines << WaskCSVField(e.Code, Delimiter) + Delimiter + QString::number(e.Count) + Delimiter +
                     WaskCSVField(e.Name, Delimiter);
    return lines;
}

void WASK_SavePetrographyStatistic(TYClass_Database& Database, const QString& FileName)
{
    // Counted before the file is opened, because opening truncates it: a failing query leaves an
    // existing file as it was.
    const QStringList lines =
        WASK_PetrographyLines(WASK_CountPetrography(Database), QuarvoFormatSettings().ListSeparator);
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EQuarvoError::CreateStr(
            QStringLiteral("The file \"%1\" cannot be written: %2").arg(FileName, f.errorString()));
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    // QFile buffers its writes, so a full disk may show only here. Left to the destructor, that
    // error would go unreported.
    if (!f.flush())
        throw EQuarvoError::CreateStr(
            QStringLiteral("The file \"%1\" cannot be written: %2").arg(FileName, f.errorString()));
}

// The keys are read completely before the first save, so the saves cannot disturb the list being
// walked. A cancel after three of ten objects returns Total 10, Done 3 and Cancelled true.
TWASKRunCount WASK_RecalculateAll(TYClass_Database& Database)
{
    TYDOBASDatabase& link = *Database.YDODatabase();
    QList<TWaskRow> rows;
    WaskReadRows(link,
                 QStringLiteral("SELECT PRJ_ID, LOCID, LONGNAME FROM ") +
                     link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                     QStringLiteral(" ORDER BY INVID"),
                 rows);
    TWASKRunCount count;
    count.Total = int(rows.size());
    const TQuarvoActionScope progress(true, WaskCaptionResID, count.Total, ydaOpt_AllowCancel);
    // May be null, so each use in the loop is guarded.
    IQuarvoActionWindow* window = QuarvoActionWindow();
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    for (int i = 0; i < count.Total; ++i) {
        if (window) window->SetActionTxtInc(WaskProgressText(i + 1, count.Total, rows[i].Name));
        // Asked between two objects, so a cancel never falls between the load and the save of one.
        if (QuarvoActionCancelled()) {
            count.Cancelled = true;
            break;
        }
        // A new object for each row, so that nothing of the previous one can be saved under the
        // next key.
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
        access->OBJECT_LoadData(Database, *object, rows[i].ProjectID, rows[i].ObjectID);
        object->TABLES_CalculateObjectFormulas(FormulaCalculationOption(trecfcopt_ObjectTable));
        access->OBJECT_SaveData(Database, *object,
                                SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
        // Reached only when the save did not throw, so Done counts saved objects.
        ++count.Done;
    }
    return count;
}

// The bounds differ in kind: a depth of exactly 35 is taken, a GISGW of exactly 0 or 500 is not.
// The line feed is mere white space to SQL.
QString WASK_DefaultExportCondition()
{
    return QStringLiteral("(GEOLPOS<>0) AND (S1MAXDEPTH>=35) AND (GISGW>0) AND \n(GISGW<500)");
}

TWASKRunCount WASK_ExportUsable(TYClass_Database& Source, TYClass_Database& Target, const QString& Condition)
{
    if (Condition.trimmed().isEmpty())
        throw EQuarvoError::CreateStr(QStringLiteral("Die Bedingung für den Export ist leer!"));
    if (!Target.INFO_IsEmptyDatabase())
        throw EQuarvoError::CreateStr(QStringLiteral("Die gewählte Datenbank ist nicht leer!"));
    // The user's condition first, inside a read-only unit as one statement:
    // what it cannot read leaves the target as it was.
    TYDOBASDatabase& link = *Source.YDODatabase();
    // The builder fills two texts; the one run below is paramSQL.
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_MOS2STAM")), false, sql,
                                paramSQL, QString(), Condition, QStringLiteral("PRJ_ID, LOCID, LONGNAME"));
    QuarvoPtr<TYClass_Table> selected = TY_Quarvo::CreateRoot<TYClass_Table>();
    link.YDO_ReadOnlyTableContent(paramSQL, {}, *selected, ReadTableContentOption(rtcoo_ExpandStructure));
    QList<TWaskRow> rows;
    const int prj = selected->FindFieldIndex(QStringLiteral("PRJ_ID"));
    const int loc = selected->FindFieldIndex(QStringLiteral("LOCID"));
    const int name = selected->FindFieldIndex(QStringLiteral("LONGNAME"));
    for (int r = 0; r < selected->RecordCount(); ++r) {
        TYClass_Record* rec = selected->GetRecord(r);
        rows.append(
            {rec->GetValue(prj).trimmed(), rec->GetValue(loc).trimmed().toInt(), rec->GetValue(name)});
    }

    TWASKRunCount count;
    count.Total = int(rows.size());
    const TQuarvoActionScope progress(true, WaskCaptionResID, count.Total + 1, ydaOpt_AllowCancel);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    // The target is prepared only for a condition that ran.
    TYClass_DatabaseSettings* settings = Target.Settings();
    // The settings are lines of name=value. An entry of this name is dropped before the new one is
    // appended, so just one remains: "A=1" and "uniquelocationid = False" become "A=1" and
    // "UniqueLocationID=True". The name is compared whole, up to the first equals sign.
    QString params = settings->CompatibilityString();
    QStringList lines = params.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& L) {
        return L.trimmed()
                   .section(QLatin1Char('='), 0, 0)
                   .trimmed()
                   .compare(QLatin1String("UniqueLocationID"), Qt::CaseInsensitive) == 0;
    });
    lines.append(QStringLiteral("UniqueLocationID=True"));
    settings->SetCompatibilityString(lines.join(QLatin1Char('\n')));
    Target.STRUCTURE_PrepareDatabase();
    Target.OBJECTTYPE_Register(QStringLiteral("MOSNSTV2"));
    Target.OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("MOSNSTV2"));

    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Limits the load to these table types. The object handed to OBJECT_Add is the one loaded with
    // this set.
    TLTO_TabSet load;
    for (int t : {1, 2, 18, 19})
        load.set(t);
    for (int i = 0; i < count.Total; ++i) {
        if (window) window->SetActionTxtInc(WaskProgressText(i + 1, count.Total, rows[i].Name));
        if (QuarvoActionCancelled()) {
            count.Cancelled = true;
            break;
        }
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Source);
        access->OBJECT_LoadData(Source, *object, rows[i].ProjectID, rows[i].ObjectID, load, TLTO_TabSet());
        // Removes versions 2 to 10 from the copy in memory. The source object is never saved, so
        // its own database keeps them.
        for (qint32 version = 2; version <= 10; ++version)
            if (object->TTABS_FindTempTable(CatT_LayerDescription, version))
                object->CATTABS_DeleteVersion(CatT_LayerDescription, version);
        access->OBJECT_Add(nullptr, Target, *object, QString(), 1,
                           FormulaCalculationOption(trecfcopt_ObjectTable), {});
        ++count.Done;
    }
    return count;
}
