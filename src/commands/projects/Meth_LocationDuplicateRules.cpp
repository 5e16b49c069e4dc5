/*
 * Turns the contents of a location into option rules and carries out the copy for the options
 * chosen. DuplicateFactsOf gathers what is present, DuplicateOptionEnabled judges each option from
 * it, and the user's ticks come back as a TDuplicateChoice. DuplicateLocation applies that choice
 * at three points: DuplicateSkipSet names table types not to load, DuplicateVersionNumbers finds
 * the layer versions to drop from the loaded object, and DuplicateTransferOptions passes the
 * measurement and document ticks to the add step. Apart from the constant row table, no state is
 * kept between calls.
 */
#include "commands/projects/Meth_LocationDuplicateRules.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objects/access/TY_DBData_Object.h"

namespace {

// Sets one bit per type, so {2, 19} gives 4 + 524288 = 524292. Types must lie between 0 and 31, as
// a shift by 32 is undefined for a 32-bit value; the left-out list of the well row contains 32 and
// cannot be passed here.
quint32 DuplicateTabTypes(std::initializer_list<int> Types)
{
    quint32 set = 0;
    for (int type : Types)
        set |= 1u << type;
    return set;
}

// The text of what went wrong, for a message box.
QString DuplicateErrorText(std::exception_ptr Error)
{
    // An exception_ptr cannot be inspected directly, so it is rethrown to sort it by type.
    // Standard exceptions give their text, read as UTF-8; others give an empty string.
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

}  // namespace

const std::array<TDuplicateOptionRow, 5>& DuplicateOptionRows()
{
    // Built once, so the returned reference stays valid. The options list shows the rows in this
    // order. Measurements and documents have no table types to leave out, because
    // DuplicateTransferOptions handles them.
    static const std::array<TDuplicateOptionRow, 5> rows = {{
        {dupo_Measurements, 7374, 122, 2978, {}},
        {dupo_Documents, 2968, 157, 2980, {}},
        {dupo_Layers, 1158, 491, 10508, {2, 18, 19}},
        {dupo_Well, 10507, 83, 10509, {3, 4, 5, 6, 7, 8, 15, 26, 27, 28, 29, 30, 31, 32}},
        {dupo_DataSequences, 10506, 57, 10510, {10, 11}},
    }};
    return rows;
}

TDuplicateFacts DuplicateFactsOf(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                 const QString& ProjectID, qint32 LocationID, const QString& ObjectType)
{
    TDuplicateFacts facts;
    // Each of these two tests has its own try, so a failure of one is logged, disables only its
    // own row and does not stop the other.
    try {
        facts.HasINV = Database.INFO_LocationHasINV(ProjectID, LocationID);
    } catch (...) {
        QuarvoLogCaught(u"the measuring points of a location to duplicate");
    }
    try {
        facts.HasADC = Database.INFO_LocationHasADC(ProjectID, LocationID);
    } catch (...) {
        QuarvoLogCaught(u"the documents of a location to duplicate");
    }
    facts.IsSEP3 = ObjectType.compare(QLatin1String(kDuplicateSEP3Type), Qt::CaseInsensitive) == 0;
    // Only one of the two is filled, LayerVersions for SEP3 and HasLayers otherwise, and
    // DuplicateOptionEnabled reads the matching one.
    if (facts.IsSEP3)
        Access.OBJECT_ReadSEP3LayerVersions(Database, ProjectID, LocationID, facts.LayerVersions, QString());
    else
        facts.HasLayers = Database.INFO_LocationHasDataByTabTypes(ProjectID, ObjectType,
                                                                  DuplicateTabTypes({2, 19}), LocationID);
    facts.HasWell = Database.INFO_LocationHasDataByTabTypes(ProjectID, ObjectType,
                                                            DuplicateTabTypes({3, 4, 26}), LocationID);
    facts.HasDataSequences =
        Database.INFO_LocationHasDataByTabTypes(ProjectID, ObjectType, DuplicateTabTypes({10}), LocationID);
    return facts;
}

bool DuplicateOptionEnabled(TDuplicateOption Option, const TDuplicateFacts& Facts)
{
    switch (Option) {
    case dupo_Measurements: return Facts.HasINV;
    case dupo_Documents: return Facts.HasADC;
    case dupo_Layers:
        // A SEP3 location's node holds its versions; the first one cannot be
        // left out, and then the layers cannot be either.
        if (Facts.IsSEP3) {
            for (const QString& code : Facts.LayerVersions)
                if (code.compare(QLatin1String(kDuplicateFirstVersion), Qt::CaseInsensitive) == 0)
                    return false;
            // Reached only without ERST in the list: other codes alone give true, an empty list
            // false.
            return !Facts.LayerVersions.isEmpty();
        }
        return Facts.HasLayers;
    case dupo_Well: return Facts.HasWell;
    case dupo_DataSequences: return Facts.HasDataSequences;
    }
    return false;
}

// The form shows this text and later hands it to DuplicateVersionCodes, so both functions must
// search by the same default long text.
QString DuplicateVersionText(const TYClass_Dictionary* Versions, const QString& Code)
{
    const QString text = Versions ? Versions->SEARCH_DefaultLong(Code, false) : QString();
    return text.isEmpty() ? Code : text;
}

QStringList DuplicateVersionCodes(const TYClass_Dictionary* Versions, const QStringList& Texts)
{
    QStringList codes;
    if (!Versions) return codes;
    for (const QString& text : Texts) {
        const QString code = Versions->SEARCH_CodeStringByDefaultLong(text, false);
        // Texts without a code are passed over, and two texts that lead to the same code yield it
        // once.
        if (!code.isEmpty() && !codes.contains(code)) codes << code;
    }
    return codes;
}

TLTO_TabSet DuplicateSkipSet(const TDuplicateChoice& Choice)
{
    TLTO_TabSet skip;
    for (const TDuplicateOptionRow& row : DuplicateOptionRows()) {
        // LayersNone already means leaving out, so it is not negated like the other two. With
        // LayersNone and Well false and DataSequences true, only the well row applies and the set
        // holds its 14 types. Single unticked layer versions have no effect here.
        bool leaveOut = false;
        switch (row.Option) {
        case dupo_Layers: leaveOut = Choice.LayersNone; break;
        case dupo_Well: leaveOut = !Choice.Well; break;
        case dupo_DataSequences: leaveOut = !Choice.DataSequences; break;
        default: break;
        }
        if (leaveOut)
            for (int type : row.LeftOutTypes)
                skip.set(size_t(type));
    }
    return skip;
}

// The result is 0 when neither is ticked; with both ticked the two option bits are combined.
quint32 DuplicateTransferOptions(const TDuplicateChoice& Choice)
{
    quint32 options = 0;
    if (Choice.Documents) options |= AddObjectOption(DocumentOption_HandleDocuments);
    if (Choice.Measurements) options |= AddObjectOption(MeasurementOption_HandleMeasurements);
    return options;
}

QStringList DuplicateVersionNumbers(const TYClass_QuarvoObject& Object, const QStringList& Codes)
{
    QStringList numbers;
    // The title table links each interpretation group to a version number. Without that table or
    // either field the result is empty.
    const TYClass_Table* titles = Object.CATTABS_FindMasterTable(CatT_LayerDescription);
    if (!titles || Codes.isEmpty()) return numbers;
    const int version = titles->FindFieldIndex(QStringLiteral("INTV"));
    const int group = titles->FindFieldIndex(QStringLiteral("INTGRUPPE"));
    if (version < 0 || group < 0) return numbers;
    for (int i = 0; i < titles->GetRecordCount(); ++i) {
        const TYClass_Record* title = titles->GetRecord(i);
        if (!Codes.contains(title->GetValue(group), Qt::CaseInsensitive)) continue;
        // Padded with zeros to four digits, so 3 becomes "0003" and 12 becomes "0012". Several
        // titles may share a group, and a repeated number is added once.
        const QString number = QStringLiteral("%1").arg(title->GetValueInt(version), 4, 10, QLatin1Char('0'));
        if (!numbers.contains(number)) numbers << number;
    }
    return numbers;
}

TDuplicateOutcome DuplicateLocation(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                    const QString& ProjectID, qint32 LocationID,
                                    const TDuplicateChoice& Choice)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
    // Loading comes first because the new name is built from the loaded one and the version titles
    // are read from the loaded tables.
    Access.OBJECT_LoadData(Database, *object, ProjectID, LocationID, TLTO_TabSet(), DuplicateSkipSet(Choice));
    object->GENDATA_SetLongName(GetResString(2362) + QLatin1Char(' ') + object->GENDATA_GetLongName());
    const bool sep3 =
        object->ObjectDescriptor().compare(QLatin1String(kDuplicateSEP3Type), Qt::CaseInsensitive) == 0;
    // With LayersNone the layer tables were already left out of the load, so there are no versions
    // to pick. The removal must happen before OBJECT_Add, which takes the object as it then
    // stands.
    if (sep3 && !Choice.LayersNone && !Choice.RemoveVersionCodes.isEmpty())
        object->LAYERS_RemoveVersions(DuplicateVersionNumbers(*object, Choice.RemoveVersionCodes));
    TDuplicateOutcome outcome;
    const TFormulaCalculationOptions formulas =
        FormulaCalculationOption(trecfcopt_ObjectTable) | FormulaCalculationOption(trecfcopt_ObjectNewGUIDs);
    try {
        // The ID is passed by pointer as well as returned, because the assignment does not happen
        // when the call throws. If 57 was already stored by then, the copy counts as made and the
        // error becomes LaterFailure; with 0 the exception goes on to the caller.
        outcome.NewLocationID =
            Access.OBJECT_Add(&Database, Database, *object, ProjectID, DuplicateTransferOptions(Choice),
                              formulas, {}, &outcome.NewLocationID);
    } catch (...) {
        // A copy that was registered stays; only what came after it is missing.
        if (outcome.NewLocationID <= 0) throw;
        outcome.LaterFailure = DuplicateErrorText(std::current_exception());
        QuarvoLogCaught(u"the measurement values of a duplicated location");
    }
    // The objects access copies no documents in this version: the copy is
    // made without them, and the user is told.
    if (Choice.Documents && outcome.LaterFailure.isEmpty())
        outcome.LaterFailure = GetResString(2968) + QStringLiteral(": ") + GetResString(20933);
    return outcome;
}
