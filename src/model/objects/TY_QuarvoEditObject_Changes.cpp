// What the edit object fills in after a field changed, after a record was
// inserted or duplicated, before a record is posted and when a code was
// scanned into a new record.
#include "model/objects/TY_QuarvoEditObject.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/SignRecords.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>

namespace {

// Field names and codes are compared without regard to case but with their spaces, so a caller
// holding a record value trims it first, as the "ERST" check does.
bool ChangeSame(const QString& AText, const char* AName)
{
    return AText.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
}

// The WOLT data model keeps the point in three further systems.
struct TWOLTCoordinateTarget {
    // EPSG is both the code the point is converted to and, as text, the value written to
    // SystemField.
    int EPSG;
    const char* XField;
    const char* YField;
    int XDecimals;
    int YDecimals;
    const char* SystemField;
};
// The decimals follow the unit of each system: 4326 is in degrees, where seven decimals are about
// a centimetre, while the other two are in metres, where two decimals give the same precision.
constexpr TWOLTCoordinateTarget kWOLTCoordinateTargets[] = {
    {4326, "LAENGE", "BREITE", 7, 7, "KSYS_LB"},
    {4647, "OST", "NORD", 2, 2, "KSYS_ON"},
    {31467, "RECHTS", "HOCH", 2, 2, "KSYS_RH"},
};

// NaN becomes 0 so that callers can test for a missing number with a plain comparison to 0. A
// coordinate that really is 0 therefore counts as missing too.
double ChangeRealOrZero(double AValue)
{
    return std::isnan(AValue) ? 0.0 : AValue;
}

// The value of a general-data field: the edited record's when it is a
// general-data record holding the field (the grid may edit a copy), else the
// object's.
QString ChangeGenValue(TYClass_QuarvoObject& AObject, const TYClass_Record& ARecord,
                       const QString& AFieldName)
{
    const TYClass_TableDescription* description = ARecord.TableDescription();
    // Both conditions are needed: a record of another table may have a field of the same name,
    // which must not be taken for the object's general data.
    if (description && description->Tab_Type() == 1 && ARecord.FindFieldIndex(AFieldName) >= 0)
        return ARecord.GetValue(AFieldName);
    return AObject.GENDATA_GetFieldContent(AFieldName);
}

// Reads the number from the edited record or the object through ChangeGenValue; a NaN from parsing
// arrives as 0, the "not given" value of the coordinate rules.
double ChangeGenReal(TYClass_QuarvoObject& AObject, const TYClass_Record& ARecord, const char* AFieldName)
{
    return ChangeRealOrZero(
        StrToFloatPoint(ChangeGenValue(AObject, ARecord, QString::fromLatin1(AFieldName)).trimmed()));
}

}  // namespace

// The single way the rules of a field change write into the record: it sets the value and notes
// the field's index, so the caller learns which fields changed besides the one the user edited.
void TYClass_QuarvoEditObject::EditSetField(TYClass_Record& ARecord, const QString& AFieldName,
                                            const QString& AValue, TYClass_IDList& ACalculatedFields) const
{
    const int index = ARecord.FindFieldIndex(AFieldName);
    // A field the record does not have is skipped silently, which lets the rules name fields that
    // only some tables contain.
    if (index < 0) return;
    ARecord.SetValue(index, AValue);
    // An index is listed once, even when several rules set the same field during one change.
    ACalculatedFields.AddNotExistingID(quint32(index));
}

// ---- Field changes -------------------------------------------------------------------------------------

void TYClass_QuarvoEditObject::EditWOLTCoordinates(TYClass_Record& ARecord, TYClass_IDList& ACalculatedFields,
                                                   QString& ACalculationMessage)
{
    // The values come from the edited record where it is the general-data record, so a coordinate
    // just typed is used before it reaches the object.
    const double x = ChangeGenReal(*this, ARecord, "XCOORD");
    const double y = ChangeGenReal(*this, ARecord, "YCOORD");
    const int epsg = StrToIntZero(ChangeGenValue(*this, ARecord, QStringLiteral("KSYS")).trimmed());
    // Without a complete point and its system nothing can be converted, so the three derived pairs
    // are emptied instead of showing a position that no longer matches the input.
    if (x == 0 || y == 0 || epsg == 0) {
        for (const TWOLTCoordinateTarget& target : kWOLTCoordinateTargets) {
            EditSetField(ARecord, QString::fromLatin1(target.XField), QString(), ACalculatedFields);
            EditSetField(ARecord, QString::fromLatin1(target.YField), QString(), ACalculatedFields);
        }
        return;
    }
    try {
        const IQuarvoEditCoordinateServices& services = RequiredQuarvoEditCoordinateServices();
        TQuarvoCoordSystemExtent extent;
        // The range check applies only when the system is found by its EPSG code; for an unknown
        // one the conversion is tried without it.
        if (services.FindCoordSystemByEPSG(epsg, extent)) {
            const auto outside = [](double AValue, double AMin, double AMax, quint32 AMessage) {
                // The limits themselves are still inside. The comparison uses the exact extent,
                // while the warning shows it rounded to whole numbers.
                if (AValue >= AMin && AValue <= AMax) return false;
                ShowMessageDlg(GetResStringFmt(AMessage, {QString::number(std::llround(AMin)),
                                                          QString::number(std::llround(AMax))}),
                               GetResString(1635), mtWarning);
                return true;
            };
            // The test stops at the first coordinate out of range, so the user sees one warning at
            // most. Returning here leaves the derived fields as they were.
            if (outside(x, extent.MinX, extent.MaxX, 8306) || outside(y, extent.MinY, extent.MaxY, 8307))
                return;
        }
        // A map-sheet file that cannot be read ends the step: nothing is
        // converted on the strength of a failed lookup.
        QString gisError;
        // False has two meanings, told apart by the error text: with a text the lookup itself
        // failed and the step ends, without one the message 9317 is set and the conversion still
        // goes on.
        if (!EditPrepareWOLTKeys(gisError)) {
            if (!gisError.isEmpty()) {
                ACalculationMessage = gisError;
                return;
            }
            ACalculationMessage = GetResString(9317);
        }
        // Every conversion first: a failing one changes no field.
        double converted[std::size(kWOLTCoordinateTargets)][2];
        for (size_t i = 0; i < std::size(kWOLTCoordinateTargets); ++i) {
            // The conversion works in place, so each target is seeded with the source point again;
            // otherwise the second target would start from the result of the first.
            converted[i][0] = x;
            converted[i][1] = y;
            services.ConvertCoordinate2D(epsg, kWOLTCoordinateTargets[i].EPSG, converted[i][0],
                                         converted[i][1]);
        }
        for (size_t i = 0; i < std::size(kWOLTCoordinateTargets); ++i) {
            const TWOLTCoordinateTarget& target = kWOLTCoordinateTargets[i];
            EditSetField(ARecord, QString::fromLatin1(target.XField),
                         FloatToStrFixedPoint(target.XDecimals, converted[i][0]), ACalculatedFields);
            EditSetField(ARecord, QString::fromLatin1(target.YField),
                         FloatToStrFixedPoint(target.YDecimals, converted[i][1]), ACalculatedFields);
            EditSetField(ARecord, QString::fromLatin1(target.SystemField), QString::number(target.EPSG),
                         ACalculatedFields);
        }
    } catch (const std::exception& error) {
        // An exception from the services or the conversion ends here as the message of the field
        // change and does not reach the editor.
        ACalculationMessage = EditErrorText(error);
    }
}

// Keeps the XCOORD/YCOORD pair and the UTM pair in step by converting from the changed pair to the
// other. The EPSG field records which pair was the source.
void TYClass_QuarvoEditObject::EditVEKTCoordinates(TYClass_Record& ARecord, const QString& AFieldName,
                                                   TYClass_IDList& ACalculatedFields)
{
    // The pair the user changed is the source: a typed UTM pair is never
    // recomputed from the Gauss-Krueger one it is meant to replace.
    const bool utmChanged = ChangeSame(AFieldName, "XUTM32N") || ChangeSame(AFieldName, "YUTM32N");
    const double x = ChangeGenReal(*this, ARecord, "XCOORD");
    const double y = ChangeGenReal(*this, ARecord, "YCOORD");
    const double east = ChangeGenReal(*this, ARecord, "XUTM32N");
    const double north = ChangeGenReal(*this, ARecord, "YUTM32N");
    double a = 0;
    double b = 0;
    // A half-filled pair changes nothing. If the user types XUTM32N while YUTM32N is still empty,
    // north is 0 and both branches are passed over; typing YUTM32N afterwards runs the backward
    // conversion and sets EPSG to 25832.
    if (!utmChanged && x != 0 && y != 0) {
        ConvertPlanarCoordsForward(a, b, x, y);
        EditSetField(ARecord, QStringLiteral("XUTM32N"), FloatToStrGeneralPoint(a), ACalculatedFields);
        EditSetField(ARecord, QStringLiteral("YUTM32N"), FloatToStrGeneralPoint(b), ACalculatedFields);
        EditSetField(ARecord, QStringLiteral("EPSG"), QStringLiteral("31467"), ACalculatedFields);
    } else if (utmChanged && east != 0 && north != 0) {
        ConvertPlanarCoordsBackward(a, b, east, north);
        EditSetField(ARecord, QStringLiteral("XCOORD"), FloatToStrGeneralPoint(a), ACalculatedFields);
        EditSetField(ARecord, QStringLiteral("YCOORD"), FloatToStrGeneralPoint(b), ACalculatedFields);
        EditSetField(ARecord, QStringLiteral("EPSG"), QStringLiteral("25832"), ACalculatedFields);
    }
}

void TYClass_QuarvoEditObject::EditInterpretationGroupChanged(const TYClass_TableStructure& AStructure,
                                                              TYClass_Record& ARecord,
                                                              TYClass_IDList& ACalculatedFields)
{
    if (AStructure.GetDescription()->Tab_Type() != 18) return;
    const QString group = ARecord.GetValue(QStringLiteral("INTGRUPPE"));
    // The group is passed on to the object's layers for tables of type 18 in general; the INTNEU
    // default below is narrower and applies to "S3SCHTIT" alone, for groups other than "ERST".
    LAYERS_SetIntGruppe(ARecord.GetValueInt(2), group);
    if (!ChangeSame(AStructure.StructureDescriptor(), "S3SCHTIT") || ChangeSame(group.trimmed(), "ERST"))
        return;
    const QString neu = ARecord.GetValue(QStringLiteral("INTNEU"));
    // Only an empty value or one beginning with 0 is replaced: "0" becomes "2", while "1" stays as
    // entered.
    if (neu.isEmpty() || neu.startsWith(QLatin1Char('0')))
        EditSetField(ARecord, QStringLiteral("INTNEU"), QStringLiteral("2"), ACalculatedFields);
}

// Three separate cases by the changed field: a coordinate looks up district and height, ZCOORDB
// maintains the height's origin mark, and TK25 or ARFACHEXT determines the archive number. The
// Runtime values remembered here link one call to the next.
void TYClass_QuarvoEditObject::EditMELTOChange(TYClass_Table& ATable, TYClass_Record& ARecord,
                                               const QString& AFieldName, TYClass_IDList& ACalculatedFields,
                                               QString& ACalculationMessage)
{
    TYClass_Database* database = GetParentDatabase();
    if (!database) return;
    auto tableHas = [&](const char* AName) { return ATable.FindFieldIndex(QString::fromLatin1(AName)) >= 0; };
    if (ChangeSame(AFieldName, "XCOORD") || ChangeSame(AFieldName, "YCOORD")) {
        double x = ChangeGenReal(*this, ARecord, "XCOORD");
        double y = ChangeGenReal(*this, ARecord, "YCOORD");
        // XCOORD and YCOORD decide whether there is a position at all, even where RECHTS and HOCH
        // then supply the values for the lookups.
        if (x == 0 || y == 0) return;
        if (RUNTIME_LocEditMELTO_SEP3()) {
            x = ChangeGenReal(*this, ARecord, "RECHTS");
            y = ChangeGenReal(*this, ARecord, "HOCH");
        }
        // The last position looked up is remembered, so a change that leaves the point where it
        // was neither queries again nor repeats the height question.
        if (x == Runtime.REM_CurrentXCoord && y == Runtime.REM_CurrentYCoord) return;
        Runtime.REM_CurrentXCoord = x;
        Runtime.REM_CurrentYCoord = y;
        const QString xText = FloatToStrGeneralPoint(x);
        const QString yText = FloatToStrGeneralPoint(y);
        // Each lookup runs only when the edited table has the field for its result, and each has
        // its own try block, so a failed district lookup does not prevent the height lookup.
        if (tableHas("GEMARKUNG")) {
            try {
                const QString district = database->MELTO_GetGemarkung(xText, yText);
                EditSetField(ARecord, QStringLiteral("GEMARKUNG"), district, ACalculatedFields);
            } catch (const std::exception& error) {
                ACalculationMessage = EditErrorText(error);
                // The flag stays set after this call, whereas the message is cleared at the start
                // of the next field change.
                Runtime.REM_MELTO_CalcGemError = true;
            }
        }
        if (tableHas("ZCOORDB")) {
            try {
                QString heightError;
                const double height = database->MELTO_GetHoehe(xText, yText, heightError);
                const double elevation = ChangeGenReal(*this, ARecord, "ZCOORDB");
                // The user is asked only when the looked-up height differs from the present one.
                // An empty ZCOORDB counts as 0, so a height of 112.5 leads to the question, while
                // a ZCOORDB of 112.5 already there does not.
                if (height != elevation) {
                    if (heightError.isEmpty()) {
                        const int answer =
                            AskMessageDlg(GetResStringFmt(9131, {height}), GetResString(9130),
                                          MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation);
                        // Any answer but Yes leaves ZCOORDB and HFIND untouched.
                        if (answer == mrYes) {
                            EditSetField(ARecord, QStringLiteral("ZCOORDB"), FloatToStrFixedPoint(2, height),
                                         ACalculatedFields);
                            // The adopted height is kept for the ZCOORDB case below, which
                            // compares later entries with it to decide whether the mark "D" still
                            // holds.
                            Runtime.REM_CurrentZCoordB = height;
                            EditSetField(ARecord, QStringLiteral("HFIND"), QStringLiteral("D"),
                                         ACalculatedFields);
                        }
                    } else {
                        ACalculationMessage = heightError;
                    }
                }
            } catch (const std::exception& error) {
                ACalculationMessage = EditErrorText(error);
            }
        }
        return;
    }
    if (ChangeSame(AFieldName, "ZCOORDB")) {
        // "D" marks a height taken over from the lookup. Once ZCOORDB holds another value the mark
        // no longer applies and is removed; any other HFIND entry is left alone.
        if (ChangeGenReal(*this, ARecord, "ZCOORDB") != Runtime.REM_CurrentZCoordB &&
            ChangeGenValue(*this, ARecord, QStringLiteral("HFIND")).trimmed() == QLatin1String("D"))
            EditSetField(ARecord, QStringLiteral("HFIND"), QString(), ACalculatedFields);
        return;
    }
    if ((ChangeSame(AFieldName, "TK25") || ChangeSame(AFieldName, "ARFACHEXT")) && tableHas("ARNUM")) {
        const QString tk25 = ChangeGenValue(*this, ARecord, QStringLiteral("TK25"));
        const QString extension = ChangeGenValue(*this, ARecord, QStringLiteral("ARFACHEXT"));
        // Going back to the loaded TK25 and extension restores the loaded number instead of
        // requesting a new one. With TK25 loaded as "A", changing it to "B" requests a number, and
        // changing it back to "A" brings back the original. If either loaded value is empty, this
        // shortcut is not taken.
        if (!Runtime.REM_LoadTK25.isEmpty() && !Runtime.REM_LoadARFACHExt.isEmpty() &&
            Runtime.REM_LoadTK25 == tk25 && Runtime.REM_LoadARFACHExt == extension) {
            EditSetField(ARecord, QStringLiteral("ARNUM"), Runtime.REM_LoadARNUM, ACalculatedFields);
            return;
        }
        try {
            // The old number must be read before the field is set, because the notice 9316 is
            // given only when the number really changed.
            const QString previous = ARecord.GetValue(QStringLiteral("ARNUM")).trimmed();
            const QString next = QString::number(
                database->OBJECT_GetNextARNUM(ObjectDescriptor(), INVID_GetLocationINVID(), tk25, extension));
            // Reached only when the query succeeded; an exception leaves ARNUM as it was and
            // supplies the message instead.
            EditSetField(ARecord, QStringLiteral("ARNUM"), next, ACalculatedFields);
            if (next != previous) ACalculationMessage = GetResString(9316);
        } catch (const std::exception& error) {
            ACalculationMessage = EditErrorText(error);
        }
    }
}

void TYClass_QuarvoEditObject::Edit_FieldContentChanged(TYClass_Table& AEditTable,
                                                        TYClass_Record& AEditRecord, int AFieldIndex,
                                                        TYClass_IDList& ACalculatedFields,
                                                        TYClass_IDList& ADictionaryRefreshFields,
                                                        QString& ACalculationMessage)
{
    // The message starts empty on each change, but the two field lists are only added to, so their
    // previous content is up to the caller.
    ACalculationMessage.clear();
    const TYClass_TableStructure* structure = AEditTable.GetTableStructure();
    const TYClass_FieldDef* field = structure ? structure->GetFieldDefs()->Field(AFieldIndex) : nullptr;
    // Without a structure or a known field nothing follows from the change, not even the formulas.
    if (!field) return;
    // The name selects the steps below, which are not exclusive: XCOORD can trigger the WOLT, VEKT
    // and MELTO rules in turn. Their order matters, since a later step reads what an earlier one
    // wrote to the record, and the formulas come after all of them to calculate with the filled-in
    // values.
    const QString name = field->Field_Name();

    // 1. WOLT coordinates.
    if ((ChangeSame(name, "XCOORD") || ChangeSame(name, "YCOORD") || ChangeSame(name, "KSYS")) &&
        EditLocEditWOLT())
        EditWOLTCoordinates(AEditRecord, ACalculatedFields, ACalculationMessage);
    // 2. VEKT coordinates.
    if ((ChangeSame(name, "XCOORD") || ChangeSame(name, "YCOORD") || ChangeSame(name, "XUTM32N") ||
         ChangeSame(name, "YUTM32N")) &&
        EditLocEditVEKT())
        EditVEKTCoordinates(AEditRecord, name, ACalculatedFields);
    // 3. Interpretation groups.
    if (ChangeSame(name, "INTGRUPPE"))
        EditInterpretationGroupChanged(*structure, AEditRecord, ACalculatedFields);
    // 4. MELTO location editing.
    if (RUNTIME_LocEditMELTO() || RUNTIME_LocEditMELTO_SEP3())
        EditMELTOChange(AEditTable, AEditRecord, name, ACalculatedFields, ACalculationMessage);
    // 5. FELT layers.
    if (IsFELTObjectTypeDesc(structure->StructureDescriptor().toUpper())) {
        // CHRSTRAT is only a suggestion for an HBS1 value with a code of type 9, so an entry
        // already present is never overwritten.
        if (ChangeSame(name, "HBS1") && AEditTable.FindFieldIndex(QStringLiteral("CHRSTRAT")) >= 0 &&
            AEditRecord.GetValueHasCodeType(QStringLiteral("HBS1"), 9) &&
            AEditRecord.GetValue(QStringLiteral("CHRSTRAT")).isEmpty())
            EditSetField(AEditRecord, QStringLiteral("CHRSTRAT"), QStringLiteral("QHO"), ACalculatedFields);
        if (ChangeSame(name, "ABFOLGE")) {
            double from = 0;
            double to = 0;
            // Only the lower end of the main layers is used: both depths are set to it, so the
            // record starts and ends at the same depth. With to = 4.2 both become "4.20"; with NaN
            // both are emptied.
            LAYERS_GetMainFromTo(&AEditTable, AEditRecord.GetValueInt(QStringLiteral("LAYERID")), QString(),
                                 from, to);
            const QString depth = std::isnan(to) ? QString() : FloatToStrFixedPoint(2, to);
            EditSetField(AEditRecord, QStringLiteral("DEPTHFROM"), depth, ACalculatedFields);
            EditSetField(AEditRecord, QStringLiteral("DEPTHTO"), depth, ACalculatedFields);
        }
    }
    // 6. The record's formulas.
    TABLES_CalculateRecordFormulas(AEditTable, &AEditRecord,
                                   FormulaCalculationOption(trecfcopt_ObjectTable) |
                                       FormulaCalculationOption(trecfcopt_ObjectEdit),
                                   &ACalculatedFields, AFieldIndex);
    // 7. The code lists that depend on the field.
    TYClass_FieldDependencyDefs* dependencies = nullptr;
    // Each dependency is a chain of field names in which a later field's codes depend on the
    // earlier ones. For a chain A, B, C a change of B refreshes C but not A, and a change of C
    // refreshes nothing.
    if (QuarvoObjectDefinitions()->GetObjectFieldDependencyDefs(structure->StructureDescriptor(),
                                                                dependencies) &&
        dependencies)
        for (int d = 0; d < dependencies->Count(); ++d) {
            const TYClass_FieldDependencyDef* dependency = dependencies->DependencyDef(d);
            if (!dependency) continue;
            QStringList chain;
            dependency->GetFieldNames(chain);
            for (int p = 0; p + 1 < chain.size(); ++p) {
                if (chain[p].compare(name, Qt::CaseInsensitive) != 0) continue;
                for (int later = p + 1; later < chain.size(); ++later) {
                    const int index = AEditTable.FindFieldIndex(chain[later]);
                    // Chains may share fields, so an index is added only once; names the table
                    // does not have are skipped.
                    if (index >= 0) ADictionaryRefreshFields.AddNotExistingID(quint32(index));
                }
                break;
            }
        }
}

// ---- Record hooks --------------------------------------------------------------------------------------

void TYClass_QuarvoEditObject::Edit_AfterInsertRecord(TYClass_Table& AEditTable, TYClass_Record& ANewRecord,
                                                      bool ADuplicatedRecord)
{
    // In tables of type 9 field 2 holds the record's own number, so a duplicate needs a new one
    // just as a plain insert does. It is set before the formulas run.
    if (AEditTable.TableType() == 9) ANewRecord.SetValue(2, TABLES_GetNewInvID(AEditTable, 2));
    if (!ADuplicatedRecord) return;
    // Formulas run here for duplicates only, with no list of calculated fields passed.
    TABLES_CalculateRecordFormulas(AEditTable, &ANewRecord,
                                   FormulaCalculationOption(trecfcopt_OnRecordDuplicate) |
                                       FormulaCalculationOption(trecfcopt_ObjectTable) |
                                       FormulaCalculationOption(trecfcopt_ObjectEdit),
                                   nullptr);
    if (IsSampleOrComponentTable(AEditTable.StructureDescriptor())) {
        const QString testID = AEditTable.Edit_GetNewY1TestID(&ANewRecord);
        // The copy gets its own test ID in place of the INVNAME it inherited; when none can be
        // determined, the copied name remains.
        if (!testID.isEmpty()) ANewRecord.SetValue(QStringLiteral("INVNAME"), testID);
    }
}

// Keeps INVID in line with ELCODE before the record is posted: a measurement point code has a
// number, any other code has none. If the table, field or dictionary needed to judge the code is
// not found, the record stays unchanged.
void TYClass_QuarvoEditObject::Edit_RecordPost(TYClass_Table& AEditTable, TYClass_Record& AEditRecord)
{
    const int type = AEditTable.TableType();
    if (type != 6 && type != 29) return;
    // The dictionary of ELCODE is taken from the type 6 table even when a type 29 record is
    // posted, so without that table neither type is processed.
    const TYClass_Table* wells = TABLES_FindTableByType(6);
    if (!wells) return;
    const int codeField = wells->FindFieldIndex(QStringLiteral("ELCODE"));
    if (codeField < 0) return;
    const QString descriptor = wells->FieldDefs()->Field(codeField)->Field_Dic();
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    if (descriptor.isEmpty() || !registration) return;
    // The registration may return nothing or a dictionary of another class; the cast gives null in
    // both cases and the hook ends.
    const auto* dictionary =
        dynamic_cast<const TYClass_Dictionary*>(registration->GetDictionaryByDescriptor(descriptor));
    if (!dictionary) return;
    const int invid = AEditTable.FindFieldIndex(QStringLiteral("INVID"));
    if (invid < 0) return;
    if (dictionary->SEARCH_CODEIsMeasurementPointCode(AEditRecord.GetValue(QStringLiteral("ELCODE")))) {
        // An existing number is kept, so posting the same record again does not renumber it. New
        // numbers are requested for the type 6 table, also for a record of type 29.
        if (AEditRecord.GetValue(invid).isEmpty()) AEditRecord.SetValue(invid, TABLES_GetNewInvID(*wells));
    } else {
        AEditRecord.SetValue(invid, QString());
    }
}

// Fills a new record from a scanned code and tells the editor which field to select next and
// whether the record is already complete. False means that the table has no scan configuration;
// the record and both output values are then untouched.
bool TYClass_QuarvoEditObject::Edit_NewCodeScanRecord(TYClass_Table& AEditTable, TYClass_Record& AEditRecord,
                                                      const QString& ACodeScan, int& ASelectFieldIndex,
                                                      bool& ARecordComplete)
{
    const TYClass_CodeScanConfig* config =
        QuarvoObjectDefinitions()->GetCodeScanSupport(AEditTable.GetTableStructure());
    if (!config) return false;
    const int target = AEditTable.FindFieldIndex(config->NewRecordCodeField());
    if (target >= 0) AEditRecord.SetValue(target, ACodeScan);
    // For a general-data table the code is also written to the object itself, since the record
    // being edited may be a copy.
    if (AEditTable.TableType() == 1)
        GENDATA_SetFieldContent(config->NewRecordCodeField(), ACodeScan, false, true);
    // The index is negative when the configured field is not in the table, so the caller has to
    // check it before selecting.
    ASelectFieldIndex = AEditTable.FindFieldIndex(config->NewRecordSelectField());
    ARecordComplete = config->NewRecordComplete();
    QuarvoPtr<TYClass_IDList> calculated = CreateRuntime<TYClass_IDList>();
    // The formulas run after the code is in the record and receive its field as the changed one.
    // The list of calculated fields serves this call alone and is dropped on return.
    TABLES_CalculateRecordFormulas(AEditTable, &AEditRecord,
                                   FormulaCalculationOption(trecfcopt_ObjectCodeScanRecord) |
                                       FormulaCalculationOption(trecfcopt_ObjectEdit),
                                   calculated.get(), target);
    return true;
}
