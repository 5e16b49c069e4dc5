// Building and executing the import of one measurement data type: the import
// table from the source rows, the search of existing records, the value
// conversion, the states, rules and formulas, and the execution in one unit
// of work; the archive transfer of an object's measurements.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/measurements/import/YMesImportBuild.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString kSampleImportDataType = QStringLiteral("$SI");
const QChar kKeySeparator(0x1F);

TYClass_MeasurementDescription* DescriptionOf(TYClass_Database* ADatabase)
{
    return ADatabase ? MeasurementDescriptionOf(*ADatabase) : nullptr;
}

bool IsSampleImportDataType(const QString& ADescriptor)
{
    return ADescriptor.compare(kSampleImportDataType, Qt::CaseInsensitive) == 0;
}

// The texts of a resource in every language that has one.
QStringList ResourceTextsAllLanguages(quint32 AResourceID)
{
    QStringList texts{GetResString(AResourceID)};
    QuarvoPtr<TYClass_LocalizeStrings> strings = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
    strings->SetupFromResource(AResourceID);
    for (int l = ystr_german; l <= ystr_swedish; ++l) {
        const QString text = strings->GetString(TResourceLanguage(l));
        if (!text.isEmpty() && !texts.contains(text)) texts << text;
    }
    texts.removeAll(QString());
    return texts;
}

QString TrimRight(const QString& AText)
{
    qsizetype n = AText.size();
    while (n > 0 && AText.at(n - 1).isSpace())
        --n;
    return AText.left(n);
}

// "DD.MM.YYYY" of a date text read with the pattern; empty when it is none.
QString DateToDMY(const QString& AText, const QString& AQtPattern, bool AWithTime)
{
    const QString text = AText.trimmed();
    if (AWithTime) {
        for (const QString& p :
             {AQtPattern + QStringLiteral(" hh:mm:ss"), AQtPattern + QStringLiteral(" hh:mm"),
              AQtPattern + QStringLiteral(" h:mm"), AQtPattern}) {
            const QDateTime dt = QDateTime::fromString(text, p);
            if (dt.isValid()) return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        }
        return QString();
    }
    const QDate d = QDate::fromString(text.section(QLatin1Char(' '), 0, 0), AQtPattern);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace

// ---- Value conversion --------------------------------------------------------------------------

TYMesImportValueConverter::TYMesImportValueConverter(const QString& ADateFormat)
    : FDatePattern(
          YMesImportDateFormatToQt(ADateFormat.isEmpty() ? YMesImportDefaultDateFormat() : ADateFormat)),
      FNotTested(ResourceTextsAllLanguages(6771)), FNotDetected(ResourceTextsAllLanguages(6773))
{
}

TYMesImportConvertedValue TYMesImportValueConverter::Convert(const QString& AValue,
                                                             const TYClass_FieldDef& ATarget,
                                                             const TYClass_FieldDef* ASource,
                                                             const TAffineConstant* AConverter, bool ACutText,
                                                             bool AIsSMPTIME) const
{
    TYMesImportConvertedValue result;
    const QString value = TrimRight(AValue);
    if (value.isEmpty()) return result;
    switch (ATarget.FieldTypeType()) {
    case quarft_Text:
        result.Value = AIsSMPTIME ? value.left(5) : value;
        if (ACutText && ATarget.Field_Len() > 0 && result.Value.size() > ATarget.Field_Len())
            result.Value = result.Value.left(ATarget.Field_Len());
        break;
    case quarft_Int:
    case quarft_Double: ConvertNumber(value, ATarget, AConverter, result); break;
    case quarft_Date:
    case quarft_TimeStamp: {
        const TQuarvoFieldType sourceType = ASource ? ASource->FieldTypeType() : quarft_Text;
        if (sourceType == quarft_Date || sourceType == quarft_TimeStamp) {
            result.Value = value;
        } else {
            const QString dmy = DateToDMY(value, FDatePattern, ATarget.FieldTypeType() == quarft_TimeStamp);
            // A text that is no date stays as it is: the validation names it.
            result.Value = dmy.isEmpty() ? value : dmy;
        }
        break;
    }
    case quarft_Memo: result.Value = value; break;
    default: break;
    }
    return result;
}

void TYMesImportValueConverter::ConvertNumber(const QString& AValue, const TYClass_FieldDef& ATarget,
                                              const TAffineConstant* AConverter,
                                              TYMesImportConvertedValue& AResult) const
{
    // "n.t." and "n.d." in any language are the no-data codes, never converted.
    // Texts equal but for case have the same length: others are not compared.
    for (const QString& t : FNotTested)
        if (AValue.size() == t.size() && AValue.compare(t, Qt::CaseInsensitive) == 0) {
            AResult.Value = QStringLiteral("-88");
            return;
        }
    for (const QString& t : FNotDetected)
        if (AValue.size() == t.size() && AValue.compare(t, Qt::CaseInsensitive) == 0) {
            AResult.Value = QStringLiteral("-99");
            return;
        }
    const bool negativeAllowed = ATarget.MesParamNegativeAllowed();
    const bool below = AValue.startsWith(QLatin1Char('<'));
    QString number = below ? AValue.mid(1).trimmed() : AValue;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double x = TryStrToFloatPoint(number, ok);
    if (!ok) {
        // A text that is no number is copied: the validation names it.
        AResult.Value = AValue;
        return;
    }
    if (below) {
        // A negated bound would read as a real value where negative values
        // are allowed, or as a no-data code: neither is what the file said.
        if (negativeAllowed || IsFieldNoDataMarker(-x)) {
            AResult.Value = AValue;
            AResult.Invalid = true;
            AResult.Message = GetResString(5109);
            return;
        }
        if (AConverter) x = AConverter->Transform(x);
        AResult.Value = FloatToStrPoint(-x);
        AResult.BelowDetectionLimit = true;
        return;
    }
    if (AConverter && (negativeAllowed || !IsFieldNoDataMarker(x))) x = AConverter->Transform(x);
    AResult.Value = FloatToStrPoint(x);
}

bool YMesImportSameValue(const QString& A, const QString& B, TQuarvoFieldType AType)
{
    if (A == B) return true;
    switch (AType) {
    case quarft_Int:
    case quarft_Double: {
        bool okA = false, okB = false;
        const double a = TryStrToFloatPoint(QString(A).replace(QLatin1Char(','), QLatin1Char('.')), okA);
        const double b = TryStrToFloatPoint(QString(B).replace(QLatin1Char(','), QLatin1Char('.')), okB);
        return okA && okB && a == b;
    }
    case quarft_Date: {
        const double a = DMYStrToDate(A), b = DMYStrToDate(B);
        return a != 0 && a == b;
    }
    case quarft_TimeStamp: {
        const double a = DMYStrToDateTime(A), b = DMYStrToDateTime(B);
        return a != 0 && a == b;
    }
    default: return false;
    }
}

// ---- Search keys --------------------------------------------------------------------------------

QString YMesImportDateSearchValue(const QString& ADMYDate, const QString& ATime, bool ATimeStamp,
                                  bool AWithTime)
{
    if (ATimeStamp) {
        const double stamp = DMYStrToDateTime(ADMYDate);
        return stamp == 0 ? ADMYDate : DateTimeToDMYStrMs(stamp);
    }
    const double date = DMYStrToDate(ADMYDate.section(QLatin1Char(' '), 0, 0));
    if (date == 0) return ADMYDate;
    int y = 0, m = 0, d = 0;
    TryDecodeDate(date, y, m, d);
    QString key = QStringLiteral("%1%2%3")
                      .arg(y, 4, 10, QLatin1Char('0'))
                      .arg(m, 2, 10, QLatin1Char('0'))
                      .arg(d, 2, 10, QLatin1Char('0'));
    if (!AWithTime) return key;
    const QString time = ATime.left(5);
    return key + QLatin1Char(' ') + (time.isEmpty() ? QStringLiteral("00:00") : time);
}

// ---- The build -----------------------------------------------------------------------------------

namespace {

// What the build of one data-type import needs at hand.
struct TBuildContext {
    TYClass_YMesImport& Job;
    TYMesImportRun& Run;
    TYClass_Database& Database;
    TYClass_MeasurementDataType& DataType;
    const TYClass_Table& Source;
    TYClass_Table& Import;
    TYMesImportValueConverter Converter;
    int LinkColumn = -1;
    bool SampleMode = false;
    bool HasLinks = false;
    // The search of existing records.
    bool Search = false;
    int SearchSource[2] = {-1, -1};  // the source columns of the search value (and the time)
    TYClass_DBData_DataType* Loaded = nullptr;
    // The INVID of each measuring-point name of the source: the links stay
    // as they are while the import is built, and a file names few points
    // in many rows.
    QHash<QString, QString> INVIDOfSource;
};

int SourceColumnLinkedTo(const TBuildContext& C, int AImportField)
{
    for (size_t s = 0; s < C.Run.Destinations.size(); ++s)
        if (C.Run.Destinations[s].FieldIndex == AImportField) return int(s);
    return -1;
}

QString ConvertedSourceValue(const TBuildContext& C, const TYClass_Record& ARow, int AColumn)
{
    if (AColumn < 0) return QString();
    const TYMesImportDestinationInfo& d = C.Run.Destinations[size_t(AColumn)];
    const TYClass_FieldDef* target = C.Import.FieldDefs()->Field(d.FieldIndex);
    return C.Converter
        .Convert(ARow.GetValue(AColumn), *target, C.Source.FieldDefs()->Field(AColumn), d.Converter.get(),
                 C.Job.Options()->Validation()->CutText(), d.FieldIndex == C.Run.Fields.SMPTIME)
        .Value;
}

// The search value of a source row, empty when it has none. For the date
// search AWithTime adds the time (the index keys); the preload compares the
// day alone, as the register is searched by its date.
QString RowSearchValue(const TBuildContext& C, const TYClass_Record& ARow, bool AWithTime)
{
    const TYClass_YMesImportOptionsValidation* v = C.Job.Options()->Validation();
    switch (C.Job.Options()->Records()->SearchBy()) {
    case ymirsb_SmpName: {
        QString name = ConvertedSourceValue(C, ARow, C.SearchSource[0]);
        if (name.isEmpty() && v->UseAutoName()) name = v->AutoName();
        return name;
    }
    case ymirsb_SmpID: return ConvertedSourceValue(C, ARow, C.SearchSource[0]).trimmed();
    case ymirsb_SmpDate: {
        const bool stamp = C.DataType.INFO_UseTimeStamp();
        QString date = ConvertedSourceValue(C, ARow, C.SearchSource[0]);
        const QString time = ConvertedSourceValue(C, ARow, C.SearchSource[1]);
        if (date.isEmpty() && v->UseAutoDate())
            date = stamp ? DateTimeToDMYStrMs(v->AutoDate()) : DateToDMYStr(v->AutoDate());
        if (date.isEmpty()) return QString();
        return YMesImportDateSearchValue(date, time, stamp, AWithTime && !C.DataType.Option_WithoutTime());
    }
    }
    return QString();
}

// The same value of a loaded record of the data type (its complete field list).
QString RecordSearchValue(const TBuildContext& C, const TYClass_Record& ARecord, bool AWithTime)
{
    switch (C.Job.Options()->Records()->SearchBy()) {
    case ymirsb_SmpName: return ARecord.GetValue(mrf_SMPNAME);
    case ymirsb_SmpID: return ARecord.GetValue(mrf_SMPID).trimmed();
    case ymirsb_SmpDate:
        return YMesImportDateSearchValue(ARecord.GetValue(mrf_SMPDATE), ARecord.GetValue(mrf_SMPTIME),
                                         C.DataType.INFO_UseTimeStamp(),
                                         AWithTime && !C.DataType.Option_WithoutTime());
    }
    return QString();
}

bool RowHasValues(const TYClass_Record& ARow)
{
    for (int i = 0; i < ARow.ValueCount(); ++i)
        if (!ARow.GetRecordValueAt(i)->Value.trimmed().isEmpty()) return true;
    return false;
}

// The measuring point of a source row, empty when it has none.
QString RowINVID(TBuildContext& C, const TYClass_Record& ARow)
{
    if (!C.Job.DestinationMesPoint().isEmpty()) return C.Job.DestinationMesPoint();
    if (C.LinkColumn < 0) return QString();
    const QString source = ARow.GetValue(C.LinkColumn);
    if (const auto it = C.INVIDOfSource.constFind(source); it != C.INVIDOfSource.cend()) return *it;
    const QString invid = C.Job.MesPointLink()->GetINVID(source);
    C.INVIDOfSource.insert(source, invid);
    return invid;
}

// A linked measuring point counts only when the database registers it and
// its investigation type allows the data type; the answer is kept per INVID.
bool INVIDAccepted(TBuildContext& C, const QString& AINVID)
{
    if (AINVID.isEmpty()) return false;
    auto found = C.Run.RefusedINVIDs.constFind(AINVID);
    if (found != C.Run.RefusedINVIDs.constEnd()) return found->isEmpty();
    QString reason;
    TYDOBASDatabase& link = *C.Database.YDODatabase();
    bool registered = false;
    for (const char* table : {"LOC_LOCREG", "LOC_FILREG", "LOC_PRBREG"}) {
        const QString name = link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(table));
        if (!link.TableInDBExists(name)) continue;
        if (!link.YDO_FDC_ExecuteScalar(
                     QStringLiteral("SELECT COUNT(*) FROM %1 WHERE INVID = :INVID").arg(name),
                     {{QStringLiteral("INVID"), AINVID}})
                 .toInt())
            continue;
        registered = true;
        break;
    }
    TYClass_MeasurementDescription* description = DescriptionOf(&C.Database);
    if (!registered) {
        reason =
            GetResString(6681) + QStringLiteral(" ") + AINVID + QStringLiteral(": ") + GetResString(5109);
    } else if (!C.SampleMode && description &&
               !description->InvTypes()->InvTypeHasDataType(TQuarvoInvid::InvTypeOf(AINVID),
                                                            C.DataType.Descriptor())) {
        reason =
            GetResString(6681) + QStringLiteral(" ") + AINVID + QStringLiteral(": ") + GetResString(5109);
    }
    C.Run.RefusedINVIDs.insert(AINVID, reason);
    return reason.isEmpty();
}

void BuildStructure(TBuildContext& C)
{
    TYClass_Table& t = C.Import;
    TYClass_FieldDefs* fields = t.FieldDefs();
    C.DataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields, dtfltp_CompleteTable);
    if (C.SampleMode) {
        fields->Field(mrf_INVID)->SetField_Name(QStringLiteral("INVIDMI"));
        const TYClass_FieldDefs* sample = C.Job.SampleTableStructure->FieldDefs();
        for (int i = 2; i < sample->Count(); ++i) {
            TYClass_FieldDef* added = fields->AddClassCopyToCollection(sample->Field(i));
            if (i > 2) added->SetField_Name(QLatin1Char('#') + added->Field_Name());
        }
    }
    // A link to a field of the data type or, in sample mode, a sample field.
    C.HasLinks = YMesImportPrepareDestinations(C.Job, C.Source, t);
    const int invid = t.FindFieldIndex(QStringLiteral("INVID"));
    if (invid >= 0) {
        C.DataType.EDIT_PrepareINVIDField(t.GetTableStructure(), C.Job.MesPointLink()->DictionaryDescriptor(),
                                          false);
        fields->Field(invid)->SetField_Long(GetResString(C.SampleMode ? 2385 : 6681));
        fields->Field(invid)->SetField_Cnt(1);
    }
    if (TYClass_FieldDef* name = fields->FindFieldDef(QStringLiteral("SMPNAME")))
        name->SetField_Fmt(QStringLiteral("20"));
    for (int i = 0; i < fields->Count(); ++i)
        fields->Field(i)->SetIsLastFixedCol(false);

    TYMesImportFieldIndexes& f = C.Run.Fields;
    f = TYMesImportFieldIndexes{};
    f.INVID = invid;
    f.INVIDMI = t.FindFieldIndex(QStringLiteral("INVIDMI"));
    f.INVTYPE = t.FindFieldIndex(QStringLiteral("INVTYPE"));
    f.SMPID = t.FindFieldIndex(QStringLiteral("SMPID"));
    f.PARSMPID = t.FindFieldIndex(QStringLiteral("PARSMPID"));
    f.SMPNAME = t.FindFieldIndex(QStringLiteral("SMPNAME"));
    f.SMPDATE = t.FindFieldIndex(QStringLiteral("SMPDATE"));
    f.SMPTIME = t.FindFieldIndex(QStringLiteral("SMPTIME"));
    const auto supported = [&](const char* AName) {
        const QString name = QString::fromLatin1(AName);
        return C.Job.SupportedSmpFields.contains(name, Qt::CaseInsensitive) ? t.FindFieldIndex(name) : -1;
    };
    f.INVZBEG = supported("#INVZBEG");
    f.INVZEND = supported("#INVZEND");
    f.INVNAME = supported("#INVNAME");
}

// Whether the source has what the search by the job's SearchBy needs.
void PrepareSearch(TBuildContext& C)
{
    C.Search = false;
    if (!C.Job.Options()->Records()->UpdateRecords() || C.SampleMode) return;
    const TYMesImportFieldIndexes& f = C.Run.Fields;
    switch (C.Job.Options()->Records()->SearchBy()) {
    case ymirsb_SmpDate:
        if (C.DataType.Option_WithoutDateTime()) return;
        C.SearchSource[0] = SourceColumnLinkedTo(C, f.SMPDATE);
        if (!C.DataType.Option_WithoutTime()) C.SearchSource[1] = SourceColumnLinkedTo(C, f.SMPTIME);
        break;
    case ymirsb_SmpName:
        if (C.DataType.Option_WithoutName()) return;
        C.SearchSource[0] = SourceColumnLinkedTo(C, f.SMPNAME);
        break;
    case ymirsb_SmpID: C.SearchSource[0] = SourceColumnLinkedTo(C, f.SMPID); break;
    }
    C.Search = C.SearchSource[0] >= 0;
}

// One bound select of SMPID and the search field per measuring point and
// data type; the keys are matched in memory and only the SMPIDs not loaded
// yet are read. The keys searched are kept with the loaded data type, so a
// second build does not search them again.
void PreloadExistingRecords(TBuildContext& C)
{
    TYClass_DBData_DataType* loaded = C.Loaded;
    const quint8 by = C.Job.Options()->Records()->SearchBy();
    QMap<QString, QSet<QString>> keysByINVID;
    for (int r = 0; r < C.Source.GetRecordCount(); ++r) {
        const TYClass_Record* row = C.Source.GetRecord(r);
        if (!RowHasValues(*row)) continue;
        const QString invid = RowINVID(C, *row);
        if (invid.isEmpty()) continue;
        const QString value = RowSearchValue(C, *row, false);
        if (value.isEmpty()) continue;
        const QString searched = QString::number(by) + kKeySeparator + invid + kKeySeparator + value;
        if (loaded->SearchConditions.contains(searched)) continue;
        keysByINVID[invid].insert(value);
    }
    if (keysByINVID.isEmpty()) return;

    static const char* const searchFields[] = {"SMPDATE", "SMPNAME", "SMPID"};
    const QString searchField = QString::fromLatin1(searchFields[by]);
    TYDOBASDatabase& link = *C.Database.YDODatabase();
    const QString sql =
        QStringLiteral("SELECT SMPID, %1, SMPTIME FROM %2 WHERE (INVID = :INVID) AND (DAT_TYPE = "
                       ":DAT_TYPE)")
            .arg(searchField, C.Database.SQL_GetTableName(QStringLiteral("MESREG")));
    QSet<qint64> known;
    for (const TYClass_Record* r : loaded->LoadedDataTypeTable()->Records())
        known.insert(r->GetValue(mrf_SMPID).toLongLong());
    QStringList smpids;
    {
        TQuarvoActionScope progress(true, 1041, int(keysByINVID.size()), ydaOpt_AllowCancel);
        int step = 0;
        for (auto it = keysByINVID.constBegin(); it != keysByINVID.constEnd(); ++it) {
            QuarvoActionTxtInc(GetResStringFmt(3293, {++step, int(keysByINVID.size())}));
            if (QuarvoActionCancelled()) break;
            QuarvoPtr<TYClass_Table> rows =
                C.Database.TABLE_CreateFromSystemStructure(QStringLiteral("MESREG"));
            link.ReadTableContent(
                sql,
                {{QStringLiteral("INVID"), it.key()}, {QStringLiteral("DAT_TYPE"), C.DataType.Descriptor()}},
                *rows, 0);
            const int smpidField = rows->FindFieldIndex(QStringLiteral("SMPID"));
            const int valueField = rows->FindFieldIndex(searchField);
            const int timeField = rows->FindFieldIndex(QStringLiteral("SMPTIME"));
            for (const TYClass_Record* row : rows->Records()) {
                QString value = row->GetValue(valueField);
                if (by == ymirsb_SmpDate)
                    value = YMesImportDateSearchValue(value, row->GetValue(timeField),
                                                      C.DataType.INFO_UseTimeStamp(), false);
                else if (by == ymirsb_SmpID)
                    value = value.trimmed();
                if (!it.value().contains(value)) continue;
                const qint64 smpid = row->GetValue(smpidField).toLongLong();
                if (known.contains(smpid)) continue;
                known.insert(smpid);
                smpids << QString::number(smpid);
            }
            for (const QString& value : it.value())
                loaded->SearchConditions
                    << QString::number(by) + kKeySeparator + it.key() + kKeySeparator + value;
        }
    }
    if (smpids.isEmpty()) return;
    QuarvoPtr<TYClass_DBData_DataType> found = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    found->InitializeDataType(C.DataType, true);
    if (!found->LoadDataType(C.Database, C.DataType, QString(), nullptr, nullptr,
                             MESLoadOption(mlopt_LoadSMPIds) | MESLoadOption(mlopt_LoadExtMesVal), smpids))
        return;
    TYClass_Table* table = found->LoadedDataTypeTable();
    const bool readOnlyRules =
        C.DataType.Plausibilities() && C.DataType.Plausibilities()->HasReadOnlyConditions();
    for (int i = table->GetRecordCount() - 1; readOnlyRules && i >= 0; --i)
        if (C.Run.MesData->RecordHasReadOnlyCondition(C.Database, &C.DataType, *table->GetRecord(i)))
            table->DeleteRecord(i);
    loaded->LoadedDataTypeTable()->AppendTable(table, false);
}

void BuildSearchIndex(TBuildContext& C)
{
    TYClass_StringSearchIDs& ids = *C.Run.SearchIDs;
    const TYClass_Table* table = C.Loaded->LoadedDataTypeTable();
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record* r = table->GetRecord(i);
        ids.AddStringID(r->GetValue(mrf_INVID) + kKeySeparator + RecordSearchValue(C, *r, true), i);
    }
    ids.SortEntries();
}

// What formulas and the change protocol ask of the job while they run: the
// object type and the object of the record's measuring point, the record as
// stored, and the records of another data type at that point (loaded once).
void InstallFormulaCallbacks(TYClass_YMesImport& AJob)
{
    TYMesImportRun& run = AJob.Run();
    TYClass_DBData_Measurements& data = *run.MesData;
    data.OnGetQuarvoObjectDescriptor = [&run, &data](TYClass_MacroParser&, const QString&) -> QString {
        const QString invid = data.MesdataDataINVID();
        auto cached = run.ObjectTypeOfINVID.constFind(invid);
        if (cached != run.ObjectTypeOfINVID.constEnd()) return *cached;
        qint32 objectID = 0;
        const bool ok = TQuarvoInvid::TryLocationIDOf(invid, objectID);
        const QString type =
            run.Database && invid.size() >= 10 && ok
                ? run.Database->OBJECT_GetObjectTypeDesc(TQuarvoInvid::ProjectOf(invid), objectID)
                : QString();
        run.ObjectTypeOfINVID.insert(invid, type);
        return type;
    };
    data.OnGetQuarvoObject = [&run, &data](TYClass_MacroParser&, const QString&) -> TY_Quarvo* {
        return YMesImportObjectOfINVID(run, data.MesdataDataINVID());
    };
    data.OnGetOriginalRecord = [&run, &data](TYClass_MacroParser&,
                                             const TYClass_Record& ARecord) -> const TYClass_Record* {
        const qint64 smpid = ARecord.GetValue(mrf_SMPID).toLongLong();
        if (!smpid) return nullptr;
        for (int i = 0; i < data.DBData_DataTypes()->Count(); ++i)
            if (const TYClass_Table* t = data.DBData_DataTypes()->DataType(i)->LoadedDataTypeTable())
                for (const TYClass_Record* r : const_cast<TYClass_Table*>(t)->Records())
                    if (r->GetValue(mrf_SMPID).toLongLong() == smpid) return r;
        Q_UNUSED(run);
        return nullptr;
    };
    data.OnGetDataTypeData = [&run, &data](TYClass_MacroParser&, const QString&,
                                           const QString& ARelated) -> const TYClass_Record* {
        TYClass_MeasurementDescription* description = DescriptionOf(run.Database);
        TYClass_MeasurementDataType* related =
            description ? description->DATATYPE_COMPLEX_FindDataType(ARelated) : nullptr;
        const QString invid = data.MesdataDataINVID();
        if (!related || invid.isEmpty()) return nullptr;
        TYClass_DBData_DataType* loaded = data.DBData_DataTypes()->NeedMesdataDataType(*related, true);
        if (!loaded->LoadedIDs.contains(invid)) {
            QuarvoPtr<TYClass_DBData_DataType> more = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
            more->InitializeDataType(*related, true);
            if (more->LoadDataType(*run.Database, *related, QString(), nullptr, nullptr,
                                   MESLoadOption(mlopt_LoadExtMesVal), QStringList{invid}))
                loaded->LoadedDataTypeTable()->AppendTable(more->LoadedDataTypeTable(), false);
            loaded->LoadedIDs << invid;
        }
        for (const TYClass_Record* r : loaded->LoadedDataTypeTable()->Records())
            if (r->GetValue(mrf_INVID) == invid) return r;
        return nullptr;
    };
}

TYClass_YMesImportRecordInfo& InfoOf(TYClass_Record& ARecord)
{
    return *QuarvoCast<TYClass_YMesImportRecordInfo>(ARecord.RecordClassData());
}

}  // namespace

bool YMesImportPrepareDestinations(TYClass_YMesImport& AJob, const TYClass_Table& ASource,
                                   TYClass_Table& AImport)
{
    TYMesImportRun& run = AJob.Run();
    TYClass_FieldDefs* fields = AImport.FieldDefs();
    // The value counter tells the preview which fields the links fill.
    for (int i = 0; i < fields->Count(); ++i)
        fields->Field(i)->SetField_Cnt(0);
    run.Destinations.clear();
    run.Destinations.resize(size_t(std::max(0, ASource.GetFieldDefsCount_Intf())));
    bool linked = false;
    for (int s = 0; s < ASource.GetFieldDefsCount_Intf(); ++s) {
        const TYClass_FieldDef* sourceField = ASource.FieldDefs()->Field(s);
        if (!sourceField) continue;
        QString target;
        TYMesImportDestinationInfo& d = run.Destinations[size_t(s)];
        AJob.ParameterLink()->GetDatabaseFieldInfo(sourceField->Field_Name(), d.Converter, target);
        d.FieldIndex = target.isEmpty() ? -1 : AImport.FindFieldIndex(target);
        if (d.FieldIndex < 0) {
            d.Converter.reset();
            continue;
        }
        fields->Field(d.FieldIndex)->SetField_Cnt(1);
        linked = true;
    }
    return linked;
}

void YMesImportTransferValues(TYClass_YMesImport& AJob, const TYMesImportValueConverter& AConverter,
                              const TYClass_Table& ASource, const TYClass_Record& ARow,
                              TYClass_Record& AImport, bool AWithExtensions)
{
    TYMesImportRun& run = AJob.Run();
    TYClass_YMesImportRecordInfo& info = InfoOf(AImport);
    const TYClass_FieldDefs* targetFields = AImport.TableFieldDefs();
    const bool update = info.RecordState() == ymirs_UpdateImport;
    const TYMesImportRecordUpdateType updateType = AJob.Options()->Records()->UpdateType();
    bool assigned = false;
    const bool cutText = AJob.Options()->Validation()->CutText();
    for (size_t s = 0; s < run.Destinations.size(); ++s) {
        const TYMesImportDestinationInfo& d = run.Destinations[s];
        if (d.FieldIndex < 0) continue;
        const TYClass_FieldDef* target = targetFields->Field(d.FieldIndex);
        const TYMesImportConvertedValue v =
            AConverter.Convert(ARow.GetValue(int(s)), *target, ASource.FieldDefs()->Field(int(s)),
                               d.Converter.get(), cutText, d.FieldIndex == run.Fields.SMPTIME);
        if (v.Value.isEmpty()) continue;
        const QString current = AImport.GetValue(d.FieldIndex);
        bool take = true;
        if (update) {
            if (YMesImportSameValue(v.Value, current, target->FieldTypeType())) continue;
            if (current.isEmpty()) {
                info.AddUpdateInfo(d.FieldIndex, ymius_New);
            } else if (updateType != ymirup_Replace) {
                info.AddUpdateInfo(d.FieldIndex, ymius_NoUpdate)
                    ->SetOldValue(PointToDecimalSeparator(v.Value));
                take = false;
            } else {
                info.AddUpdateInfo(d.FieldIndex, ymius_Update)->SetOldValue(PointToDecimalSeparator(current));
            }
        }
        if (!take) continue;
        AImport.SetValue(d.FieldIndex, v.Value);
        assigned = true;
        if (v.Invalid) info.AddValidInfo(d.FieldIndex, ymivs_IsInValid, v.Message);
        if (v.BelowDetectionLimit)
            if (TMEMClass_MesValueExtension* ext = AImport.GetValueExtWrite(d.FieldIndex))
                ext->SetMesChar(QStringLiteral("<"));
        if (AWithExtensions)
            if (const TMEMClass_MesValueExtension* sourceExt = ARow.GetValueExtRead(int(s)))
                if (sourceExt->HasData())
                    if (TMEMClass_MesValueExtension* ext = AImport.GetValueExtWrite(d.FieldIndex))
                        *ext = *sourceExt;
    }
    if (assigned) AImport.SetRecordState(update ? trst_update : trst_new);
}

void TYClass_YMesImport::BuildDataTypeImportData(TYClass_Database* ADatabase,
                                                 const TYClass_Table* ASourceTable)
{
    TYMesImportRun& run = Run();
    run.StartBuild(ADatabase);
    if (!ASourceTable || !ADatabase) return;
    TYClass_MeasurementDescription* description = DescriptionOf(ADatabase);
    TYClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(ParameterLink()->DataObjectTypeDesc())
                    : nullptr;
    if (!dataType) return;
    int linkColumn = -1;
    if (DestinationMesPoint().isEmpty()) {
        linkColumn = ASourceTable->FindFieldIndex(MesPointLink()->LinkField());
        if (linkColumn < 0) return;
    }
    const bool sampleMode = ImportMode == YMesImportMesData_Samples && SampleTableStructure;
    if (!IsSampleImportDataType(dataType->Descriptor()))
        MEASUREMENTS_CheckDataTypeStructures(*ADatabase, dataType);
    if (!run.MesData) {
        run.MesData = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        InstallFormulaCallbacks(*this);
    }

    TBuildContext c{*this,
                    run,
                    *ADatabase,
                    *dataType,
                    *ASourceTable,
                    *run.ImportData,
                    TYMesImportValueConverter(DataSource()->DateFormat())};
    c.LinkColumn = linkColumn;
    c.SampleMode = sampleMode;
    BuildStructure(c);
    c.Loaded = run.MesData->DBData_DataTypes()->NeedMesdataDataType(*dataType, true);
    PrepareSearch(c);
    if (c.Search) {
        PreloadExistingRecords(c);
        BuildSearchIndex(c);
    }

    // The records, one per source row with values.
    TYClass_Table& import = *run.ImportData;
    const TYMesImportFieldIndexes& f = run.Fields;
    const TYClass_YMesImportOptionsValidation* v = Options()->Validation();
    const TYClass_YMesImportOptionsRecords* records = Options()->Records();
    const int rowCount = ASourceTable->GetRecordCount();
    for (int r = 0; r < rowCount; ++r) {
        if (OnPreviewProgress) OnPreviewProgress(r + 1, rowCount);
        if (QuarvoActionCancelled()) break;
        const TYClass_Record* row = ASourceTable->GetRecord(r);
        if (!RowHasValues(*row)) continue;
        QString invid = RowINVID(c, *row);
        QString refused;
        if (!invid.isEmpty() && !INVIDAccepted(c, invid)) {
            refused = run.RefusedINVIDs.value(invid);
            invid.clear();
        }
        const TYClass_Record* existing = nullptr;
        if (c.Search && !invid.isEmpty()) {
            const qint32 at =
                run.SearchIDs->FindStringID(invid + kKeySeparator + RowSearchValue(c, *row, true));
            if (at >= 0) existing = c.Loaded->LoadedDataTypeTable()->FindRecord(at);
        }
        TYClass_Record* record = existing ? import.AddRecord(existing) : import.AppendRecord();
        if (!existing) {
            record->SetValue(f.INVID >= 0 ? f.INVID : f.INVIDMI, invid);
            if (f.INVTYPE >= 0)
                record->SetValue(f.INVTYPE,
                                 sampleMode ? SampleTableStructure->GetDescription()->Tab_InvestigationType()
                                            : TQuarvoInvid::InvTypeOf(invid));
        }
        record->SetRecordState(trst_read);
        auto info = TY_Quarvo::CreateRoot<TYClass_YMesImportRecordInfo>();
        TYClass_YMesImportRecordInfo& state = *info;
        record->SetRecordClassData(std::move(info));
        run.SourceRows << r;
        if (!c.HasLinks)
            state.SetRecordState(ymirs_WithoutMesParamLink);
        else if (invid.isEmpty()) {
            state.SetRecordState(ymirs_WithoutMesPointLink);
            // Why the linked point was refused, for the protocol.
            state.SetPlausiMessage(refused);
        } else if (existing && records->UpdateType() == ymirup_Ignore)
            state.SetRecordState(ymirs_UpdateIgnore);
        else if (existing) {
            state.SetRecordState(ymirs_UpdateImport);
            for (int i = 0; i < import.FieldDefs()->Count(); ++i)
                state.AddUpdateInfo(i, ymius_Keep);
        } else
            state.SetRecordState(records->AddRecords() ? ymirs_NewImport : ymirs_NewIgnore);
        if (state.RecordState() == ymirs_UpdateIgnore) continue;
        if (c.HasLinks) YMesImportTransferValues(*this, c.Converter, *ASourceTable, *row, *record, true);
        if (PARSMPID != 0 && f.PARSMPID >= 0) record->SetValue(f.PARSMPID, QString::number(PARSMPID));
        if (f.SMPDATE >= 0) {
            const bool stamp = import.FieldDefs()->Field(f.SMPDATE)->FieldTypeType() == quarft_TimeStamp;
            if (!dataType->Option_WithDateTime())
                record->SetValue(f.SMPDATE, Now().toString(stamp ? QStringLiteral("dd.MM.yyyy hh:mm:ss")
                                                                 : QStringLiteral("dd.MM.yyyy")));
            else if (v->UseAutoDate() && record->GetValue(f.SMPDATE).isEmpty())
                record->SetValue(f.SMPDATE,
                                 stamp ? DateTimeToDMYStrMs(v->AutoDate()) : DateToDMYStr(v->AutoDate()));
        }
        if (f.SMPNAME >= 0 && dataType->Option_WithName() && v->UseAutoName() &&
            record->GetValue(f.SMPNAME).isEmpty())
            record->SetValue(f.SMPNAME, v->AutoName());
        if (YMesImportStateImport(state.RecordState())) {
            if (sampleMode) {
                state.SetNeedINVZBEG(f.INVZBEG >= 0);
                state.SetNeedINVZEND(f.INVZEND >= 0);
                state.SetNeedINVZNAME(f.INVNAME >= 0);
                for (int field : {f.INVZBEG, f.INVZEND, f.INVNAME})
                    if (field >= 0 && record->GetValue(field).trimmed().isEmpty()) {
                        state.SetRecordState(ymirs_WithoutSampleData);
                        record->SetRecordState(trst_read);
                        break;
                    }
            } else if (!record->MES_HasData(MESPARAM_DATATYPE_ParameterStart)) {
                state.SetRecordState(ymirs_WithoutData);
                record->SetRecordState(trst_read);
            }
        }
    }
    run.SearchIDs = TY_Quarvo::CreateRoot<TYClass_StringSearchIDs>();
    if (sampleMode) YMesImportCheckExistingSamples(*this);

    // Rules, validation, formulas and the change protocol of the records to import.
    if (!v->IgnorePlausibilityErrors())
        for (int i = 0; i < import.GetRecordCount(); ++i) {
            TYClass_Record* record = import.GetRecord(i);
            TYClass_YMesImportRecordInfo& state = InfoOf(*record);
            if (!YMesImportStateImport(state.RecordState())) continue;
            TTY_ValidInfo valid;
            run.MesData->ValidateRecordContent(*ADatabase, *dataType, *record, valid);
            if (valid.IsValid) continue;
            QString message = valid.ErrorMessage;
            while (message.contains(QStringLiteral("\n\n")))
                message.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
            state.SetRecordState(ymirs_NotPlausible);
            state.SetPlausiMessage(message);
        }
    QList<int> ignore{f.INVID, f.INVIDMI, f.INVTYPE, f.SMPID};
    if (dataType->Option_WithoutName()) ignore << f.SMPNAME;
    if (dataType->Option_WithoutDateTime())
        ignore << f.SMPDATE << f.SMPTIME;
    else if (dataType->Option_WithoutTime())
        ignore << f.SMPTIME;
    ignore.removeAll(-1);
    import.EDIT_ValidateImportData(&ignore);
    if (dataType->CalcFormulas() && dataType->CalcFormulas()->HasActiveFormulas())
        for (int i = 0; i < import.GetRecordCount(); ++i) {
            TYClass_Record* record = import.GetRecord(i);
            if (!YMesImportStateImport(InfoOf(*record).RecordState())) continue;
            const TRecordState kept = record->GetRecordState();
            run.MesData->SetMesdataDataINVID(record->GetValue(f.INVID >= 0 ? f.INVID : f.INVIDMI));
            run.MesData->COMPLEX_CalculateSingleRecord(*ADatabase, *dataType, *record, -1,
                                                       DataTypeFormulas_DataType, false, false);
            record->SetRecordState(kept);
        }
    if (v->CalcRecordChanges() && dataType->Option_RecordChangeProtocol()) {
        // The owner of the database objects, else the effective user's login:
        // never a name the environment could set.
        QString user = ADatabase->YDODatabase()->YDO_GetObjOwner();
        if (user.isEmpty()) user = GetWindowsUserName();
        for (int i = 0; i < import.GetRecordCount(); ++i) {
            TYClass_Record* record = import.GetRecord(i);
            if (!YMesImportStateImport(InfoOf(*record).RecordState())) continue;
            const qint64 smpid = record->GetValue(mrf_SMPID).toLongLong();
            const TYClass_Record* original = smpid ? c.Loaded->FindRecordBySMPID(smpid) : nullptr;
            if (!original)
                for (const TYClass_Record* r : c.Loaded->LoadedDataTypeTable()->Records())
                    if (r->GetValue(mrf_SMPID).toLongLong() == smpid && smpid) original = r;
            record->MES_ChangeProtocol(original, user);
        }
    }

    // The preview's form: the time field apart, dates as texts, the state columns.
    if (f.SMPTIME >= 0) import.FieldDefs()->Field(f.SMPTIME)->SetField_Name(QStringLiteral("_SMPTIME"));
    import.FieldDefs()->SetDateFieldDefToString();
    FillStateColumns();
}

// ---- Execution --------------------------------------------------------------------------------

namespace {

const char* const kStateColumnNames[] = {"MIMPRECVALSTATE", "MIMPRECUPDSTATE", "MIMPRECWRISTATE"};

}  // namespace

void YMesImportUndoPreviewStructure(TYClass_YMesImport& AJob, const TYClass_FieldDefs* ATargetFields)
{
    TYClass_Table* table = AJob.Run().ImportData.get();
    if (!table) return;
    if (TYClass_FieldDef* time = table->FieldDefs()->FindFieldDef(QStringLiteral("_SMPTIME")))
        time->SetField_Name(QStringLiteral("SMPTIME"));
    for (int i = 0; ATargetFields && i < ATargetFields->Count(); ++i) {
        const TYClass_FieldDef* target = ATargetFields->Field(i);
        const TQuarvoFieldType type = target->FieldTypeType();
        if (type != quarft_Date && type != quarft_TimeStamp) continue;
        if (TYClass_FieldDef* own = table->FieldDefs()->FindFieldDef(target->Field_Name())) {
            own->SetField_Type(target->Field_Type());
            own->SetField_Len(target->Field_Len());
        }
    }
    // The state columns are the last fields: emptied and dropped without
    // moving the values above them (the reserved slots of general data).
    for (const char* name : kStateColumnNames) {
        const int at = table->FindFieldIndex(QLatin1String(name));
        if (at < 0) continue;
        for (int r = 0; r < table->GetRecordCount(); ++r)
            table->GetRecord(r)->ClearColumn(at);
        table->FieldDefs()->RemoveField(QLatin1String(name));
    }
}

void YMesImportProtocolEnd(TYClass_YMesImport& AJob, bool ACancelled)
{
    QStringList& protocol = AJob.Run().ImportProtocol;
    protocol << GetResString(ACancelled ? 8955 : 8954) + QLatin1Char(' ') +
                    DateTimeToOrderedStr(YMesImportNowStamp(AJob));
    if (ACancelled) protocol << GetResString(10431);
}

double YMesImportNowStamp(const TYClass_YMesImport& AJob)
{
    const QDateTime now = AJob.Now();
    double date = 0, time = 0;
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
    return ComposeDateTime(date, time);
}

bool YMesImportRecordStepCancelled(int& AStep, int ATotal)
{
    QuarvoActionTxtInc(GetResStringFmt(3293, {++AStep, ATotal}));
    return QuarvoActionCancelled();
}

bool YMesImportFinishExecution(TYClass_YMesImport& AJob, TYDOUnitOfWork& AWork, bool ACancelled)
{
    if (ACancelled)
        AWork.Rollback();
    else
        AWork.Commit();
    YMesImportProtocolEnd(AJob, ACancelled);
    return !ACancelled;
}

bool TYClass_YMesImport::ExecuteDataTypeImportData(const TYClass_Table* ASourceTable)
{
    TYMesImportRun& run = Run();
    run.ImportProtocol.clear();
    ProtocolHead(YMesImportNowStamp(*this));
    TYClass_Table* import = run.ImportData.get();
    TYClass_MeasurementDescription* description = DescriptionOf(run.Database);
    TYClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(ParameterLink()->DataObjectTypeDesc())
                    : nullptr;
    if (!import || !dataType || !run.Database) return true;

    QuarvoPtr<TYClass_FieldDefs> targetFields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(targetFields.get(), dtfltp_CompleteTable);
    YMesImportUndoPreviewStructure(*this, targetFields.get());
    const int columns = ASourceTable ? ASourceTable->GetFieldDefsCount_Intf() : 0;

    bool cancelled = false;
    // Whatever way the execution ends, the loaded records and cached objects go.
    struct TCleanup {
        TYMesImportRun& Run;
        ~TCleanup()
        {
            if (Run.MesData) Run.MesData->DBData_DataTypes()->UnloadMesdataDataTypes();
            if (Run.ObjectsCache) Run.ObjectsCache->ClearCache();
        }
    } cleanup{run};
    // The objects given new samples are saved inside the unit, where no
    // table can change: their types' tables and the register's stamp
    // columns are checked here.
    if (ImportMode == YMesImportMesData_Samples && SampleTableStructure) {
        QSet<QString> types;
        for (int i = 0; i < import->GetRecordCount(); ++i) {
            const TYClass_Record* record = import->GetRecord(i);
            if (record->GetRecordState() != trst_new || run.Fields.INVID < 0) continue;
            if (TYClass_QuarvoObject* object =
                    YMesImportObjectOfINVID(run, record->GetValue(run.Fields.INVID)))
                types.insert(object->ObjectDescriptor());
        }
        if (!types.isEmpty()) run.Database->OBJECT_CheckLOCREGStampColumns();
        for (const QString& type : types)
            run.Database->OBJECTTYPE_CheckObjectTypeLOCTables(type);
    }
    {
        TYDOUnitOfWork work(*run.Database->YDODatabase());
        if (ImportMode == YMesImportMesData_Samples && SampleTableStructure) {
            cancelled = !YMesImportExecuteSamples(*this, *dataType, ASourceTable);
        } else {
            TQuarvoActionScope progress(true, 7123, run.CountNewRecords + run.CountUpdateRecords,
                                        ydaOpt_AllowCancel);
            const int count = import->GetRecordCount();
            int written = 0;
            // New records go to the database as one bulk insert after the
            // updates: in source order, with their SMPIDs drawn together,
            // written from the import's own records (their structure is the
            // complete one again), not from copies.
            std::vector<TYClass_Record*> inserts;
            for (int i = 0; i < count; ++i) {
                TYClass_Record* record = import->GetRecord(i);
                const int sourceRow = i < run.SourceRows.size() ? run.SourceRows.at(i) : -1;
                ProtocolRecord(i + 1, *record, ASourceTable ? ASourceTable->FindRecord(sourceRow) : nullptr,
                               columns);
                const auto* info = QuarvoCast<TYClass_YMesImportRecordInfo>(record->RecordClassData());
                const TRecordState state = record->GetRecordState();
                if (!info || !YMesImportStateImport(info->RecordState()) ||
                    (state != trst_new && state != trst_update))
                    continue;
                record->ClearInvalidValues();
                if (state == trst_new)
                    inserts.push_back(record);
                else
                    run.MesData->MesRecordAction(*run.Database, *dataType, *record, tecmd_update, 0);
                if (YMesImportRecordStepCancelled(written, run.CountNewRecords + run.CountUpdateRecords)) {
                    cancelled = true;
                    break;
                }
            }
            if (!cancelled) {
                // The IDs the insert gives the records are taken back after
                // it: the import table stays as it was built.
                std::vector<std::pair<QString, QString>> keys;
                keys.reserve(inserts.size());
                for (const TYClass_Record* r : inserts)
                    keys.emplace_back(r->GetValue(mrf_SMPID), r->GetValue(mrf_QUARVOGUID));
                run.MesData->InsertMesRecords(*run.Database, *dataType, inserts, 7123,
                                              MESSaveOption(msop_NewSMPID));
                for (size_t k = 0; k < inserts.size(); ++k) {
                    inserts[k]->SetValue(mrf_SMPID, keys[k].first);
                    inserts[k]->SetValue(mrf_QUARVOGUID, keys[k].second);
                }
                cancelled = QuarvoActionCancelled();
            }
        }
        return YMesImportFinishExecution(*this, work, cancelled);
    }
}

// ---- Archive transfer ----------------------------------------------------------------------------

void TYClass_YMesImport::AddDataToArchive(TYClass_Database& ASourceDatabase,
                                          TYClass_Database& ADestinationDatabase,
                                          TYClass_QuarvoObject& ADestinationObject,
                                          TYClass_QuarvoObject& ASourceObject)
{
    TYClass_MeasurementDescription* source = DescriptionOf(&ASourceDatabase);
    TYClass_MeasurementDescription* destination = DescriptionOf(&ADestinationDatabase);
    if (!source || !destination) return;
    for (int tableType : {1, 8, 9}) {
        const QString invType = ADestinationObject.INVID_GetTableInvType(tableType);
        TYClass_MeasurementInvType* destinationInvType = destination->InvTypes()->FindInvType(invType);
        if (invType.isEmpty() || !destinationInvType) continue;
        QList<TYClass_QuarvoObject::TInvIDEntry> entries;
        ASourceObject.INVID_PrepareINVIDs(tableType, entries);
        if (entries.isEmpty()) continue;
        QStringList sourceINVIDs;
        MesPointLink()->LinkItems()->ClearRecords();
        for (const TYClass_QuarvoObject::TInvIDEntry& e : entries) {
            QString moved;
            ADestinationObject.INVID_ChangeObject(e.INVID, moved);
            MesPointLink()->AddLink(moved, e.INVID);
            sourceINVIDs << e.INVID;
        }
        MesPointLink()->PrepareAddedLinks(QStringLiteral("INVID"));
        for (int d = 0; d < destinationInvType->DataTypes()->Count(); ++d) {
            const QString descriptor = destinationInvType->DataTypes()->GetString(d);
            TYClass_MeasurementDataType* sourceType = source->DATATYPE_COMPLEX_FindDataType(descriptor);
            TYClass_MeasurementDataType* destinationType =
                destination->DATATYPE_COMPLEX_FindDataType(descriptor);
            if (!sourceType || !destinationType) continue;
            QuarvoPtr<TYClass_DBData_DataType> loaded = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
            loaded->InitializeDataType(*sourceType, true);
            if (!loaded->LoadDataType(ASourceDatabase, *sourceType, QString(), nullptr, nullptr,
                                      MESLoadOption(mlopt_LoadExtMesVal), sourceINVIDs))
                continue;
            TYClass_Table* rows = loaded->LoadedDataTypeTable();
            if (rows->GetRecordCount() == 0) continue;
            // The source's own keys are not carried over: the destination
            // draws its SMPIDs and the records get their new INVIDs.
            ParameterLink()->SetDataObjectTypeDesc(descriptor);
            ParameterLink()->SetupDataTypeFields(destinationType, false);
            ParameterLink()->DataSourceItems.clear();
            for (int i = 0; i < rows->FieldDefs()->Count(); ++i)
                ParameterLink()->DataSourceItems.append(
                    TQuarvoTextItem{rows->FieldDefs()->Field(i)->Field_Name(), rows->FieldDefs()->Field(i)});
            ParameterLink()->PrepareDataTypeLinks(destinationType);
            ImportMode = YMesImportMesData_MesData;
            // The caller's record options decide (an archive update matches
            // records by date and updates them); by default each is added.
            BuildDataTypeImportData(&ADestinationDatabase, rows);
            ExecuteDataTypeImportData(rows);
        }
    }
    if (TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration())
        reg->UnLoadDictionary(MesPointLink()->DictionaryDescriptor());
}
