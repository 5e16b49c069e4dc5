// Calculated fields of an object's records: the calculations the system
// always makes (GUIDs, layer from-depths, the rules of a few customer
// structures), the formulas the object types configure, and the depth
// checks of a layer record in the editor.
#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TWBO_GAnteile.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>
#include <limits>
#include <QRegularExpression>

namespace {

// The customer structures and object types the fixed calculations and the
// end-depth check name.
constexpr const char* FormulaPetroTable = "MOS2SVDA";
// Structures whose records get the defaults and the clearing rules of part 3.
constexpr const char* FormulaFeltTables[] = {"FELTSCHV", "FELTHYDI", "FELTINGI"};
constexpr const char* FormulaPorvikTable = "PORVIK";
// Layer tables that feed the general data of PORVIK; if both have changes, the later one in this
// list decides ESTRAT.
constexpr const char* FormulaPorvikLayerTables[] = {"PRVSCHGE", "PRVSCHS3"};
// These are object types, compared with ObjectDescriptor(), while the lists above name table
// structures.
constexpr const char* FormulaEndDepthTypes[] = {"KELDSEP3", "KELDVEKT", "OSKWERT", "FELTGEOA"};
// FELT layers are classified by the code type of their main component.
constexpr qint32 FeltLayerType1 = 1;
constexpr qint32 FeltLayerType2 = 2;

// The array is taken by reference so that its length is deduced; names can be added to a list
// without keeping a count.
template <size_t N>
bool FormulaNameIn(const QString& AName, const char* const (&AList)[N])
{
    for (const char* n : AList)
        if (SameTextAscii(AName, QLatin1String(n))) return true;
    return false;
}

// Sets the field when the value differs; lists it as calculated.
bool FormulaSet(const TYClass_Table& ATable, TYClass_Record& ARecord, const QString& AField, const QString& AValue,
                TYClass_IDList* ACalculated)
{
    const int field = ATable.FindFieldIndex(AField);
    // A field the structure lacks is passed over, so the rules can name fields without checking
    // first. An equal value returns before the state is touched; otherwise a mere recalculation
    // would mark unchanged records for update.
    if (field < 0 || ARecord.GetValue(field) == AValue) return false;
    ARecord.SetValue(field, AValue);
    ARecord.SetRecordState(trst_update);
    if (ACalculated && !ACalculated->HasID(quint32(field))) ACalculated->AddID(quint32(field));
    return true;
}

}  // namespace

// Without ARecord the whole table is calculated. The steps build on each other: missing GUIDs
// first, then the fixed rules for all chosen records, then the configured formulas, which
// therefore work on the results of the fixed rules. ACalculatedFields may be null; it gathers
// field indexes without duplicates over all records.
void TYClass_QuarvoObject::TABLES_CalculateRecordFormulas(TYClass_Table& ATable, TYClass_Record* ARecord,
                                                          TFormulaCalculationOptions AOptions,
                                                          TYClass_IDList* ACalculatedFields, int AFieldIndex)
{
    Q_UNUSED(AFieldIndex);
    Runtime.AnyDataChangeDetected = true;
    QList<TYClass_Record*> records;
    if (ARecord)
        records << ARecord;
    else
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            records << ATable.GetRecord(i);

    const int guid = ATable.FindFieldIndex(QStringLiteral("QUARVOGUID"));
    if (guid >= 0)
        for (TYClass_Record* r : std::as_const(records))
            if (r->GetValueEmpty(guid) && (ATable.TableType() != 10 || r->GetRecordState() == trst_update)) {
                r->SetValue(guid, CreateGUIDString());
                r->SetRecordState(trst_update);
            }
    for (TYClass_Record* r : std::as_const(records))
        TABLES_CalculateHardCodedRecordFormulas(ATable, *r, AOptions, ACalculatedFields);

    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectDefinitions();
    std::vector<TYClass_CalcFormulas*> lists;
    // No configured formulas end the method here, after the GUIDs and the fixed rules have been
    // applied.
    if (!defs->GetObjectFormulas(ATable.GetTableStructure(), AOptions, lists)) return;
    QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    // The connection's object owner stands for its user (the login name without one).
    parser->SetDataBaseUserName(GetObjectOwner());
    parser->FObjectTypeDefinitions = QuarvoObjectDefinitions();
    parser->FormulaCalculationOptions = AOptions;
    // Both callbacks ignore the text they are asked with and answer with this object. They capture
    // this, which holds because the parser lives no longer than the call.
    parser->OnGetQuarvoObjectDescriptor = [this](TYClass_MacroParser&, const QString&) { return ObjectDescriptor(); };
    parser->OnGetQuarvoObject = [this](TYClass_MacroParser&, const QString&) -> TY_Quarvo* { return this; };
    for (TYClass_Record* r : std::as_const(records)) {
        // CalculatedFields() is read right after each record, before the parser goes on to the
        // next.
        parser->CalculateRecordFormulas(*r);
        if (ACalculatedFields)
            for (int field : parser->CalculatedFields())
                if (!ACalculatedFields->HasID(quint32(field))) ACalculatedFields->AddID(quint32(field));
        // Tables of type 1 carry general data, so the values the parser calculated are also handed
        // to the object's general data field by field.
        if (ATable.TableType() == 1)
            for (int field : parser->CalculatedFields())
                GENDATA_SetFieldContent(ATable.FieldDefs()->Field(field)->Field_Name(), r->GetValue(field), false,
                                        true);
    }
}

// The general data are not calculated in a stored table: they are gathered into one record of a
// temporary table, calculated there and written back. They come before the other tables, so rules
// that look at the layers see them as they were before this run.
void TYClass_QuarvoObject::TABLES_CalculateObjectFormulas(TFormulaCalculationOptions AOptions)
{
    QuarvoPtr<TYClass_Table> general = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (GENDATA_BuildTableStructure(*general->TableStructure())) {
        TYClass_Record* record = general->AppendRecord();
        GENDATA_BuildRecord(*general, *record);
        // The fresh record has to take over the changed state of the general data, because some
        // fixed rules act only on records marked as updated.
        if (GENDATA_WasChanged()) record->SetRecordState(trst_update);
        TABLES_CalculateRecordFormulas(*general, nullptr, AOptions, nullptr);
        GENDATA_UpdateRecord(*general, *record, true);
    }
    for (TYClass_Table* table : ObjectDataTables()) {
        // Type 1 has been dealt with by the temporary record above.
        if (table->TableType() == 1 || table->Description()->IsClassData()) continue;
        TABLES_CalculateRecordFormulas(*table, nullptr, AOptions, nullptr);
    }
}

// Four independent parts, each chosen by the table description or the structure name, so a record
// can pass through none of them. Part 1 can change a second record of the table, the layer below;
// the other parts write to ARecord alone.
void TYClass_QuarvoObject::TABLES_CalculateHardCodedRecordFormulas(TYClass_Table& ATable, TYClass_Record& ARecord,
                                                                   TFormulaCalculationOptions AOptions,
                                                                   TYClass_IDList* ACalculatedFields)
{
    const TYClass_TableStructure* s = ATable.GetTableStructure();
    const TYClass_TableDescription* d = s->GetDescription();
    const QString structure = s->GetStructureDescriptor();

    // 1. The top of a main layer is the bottom of the one above it in the same version.
    if (d->CalcLayerFromDepth() && ARecord.GetRecordState() == trst_update) {
        const int toField = s->GetDepthToFldNr();
        const int fromField = s->GetDepthFromFldNr();
        const int cntField = s->GetDepthLayerCntFld();
        const int versionField = ATable.FindFieldIndex(QStringLiteral("INTV"));
        // Without a counter field there are no components and each record counts as a main layer.
        const bool main = cntField < 0 || ARecord.IsMainLayer(cntField);
        const double D = toField >= 0 ? ARecord.GetValueReal(toField) : NAN;
        // A record without a readable bottom has no place in the sequence, so neither its own top
        // nor that of the layer below is touched.
        if (main && fromField >= 0 && !std::isnan(D)) {
            const QString version = versionField >= 0 ? ARecord.GetValue(versionField) : QString();
            double previous = 0;
            bool hasPrevious = false;
            TYClass_Record* next = nullptr;
            double nextDepth = 0;
            // Neighbours are found by depth, not by position, so the records need not be sorted.
            // Components, other versions and records without a bottom are passed over; a layer
            // with the same bottom is neither above nor below. With bottoms 9, 2 and 5 the record
            // at 5 finds 2 above and 9 below.
            for (int i = 0; i < ATable.GetRecordCount(); ++i) {
                TYClass_Record* r = ATable.GetRecord(i);
                if (r == &ARecord || (cntField >= 0 && !r->IsMainLayer(cntField))) continue;
                if (versionField >= 0 && r->GetValue(versionField) != version) continue;
                const double depth = r->GetValueReal(toField);
                if (std::isnan(depth)) continue;
                if (depth < D && (!hasPrevious || depth > previous)) {
                    previous = depth;
                    hasPrevious = true;
                }
                if (depth > D && (!next || depth < nextDepth)) {
                    next = r;
                    nextDepth = depth;
                }
            }
            // The layer below starts where this one ends: in the example its top becomes 5.
            // Comparing with the number D avoids marking that record when only the notation
            // differs. Its change is not listed in ACalculatedFields, which speaks for ARecord.
            if (next && !SameFloatTextValue(next->GetValue(fromField), D)) {
                next->SetValue(fromField, ARecord.GetValue(toField));
                next->SetRecordState(trst_update);
            }
            // The top of this layer is the bottom found above it, 2 in the example; the uppermost
            // layer starts at 0.
            FormulaSet(ATable, ARecord, s->GetFieldDefs()->Field(fromField)->Field_Name(),
                       hasPrevious ? FloatToStrGeneralPoint(previous) : QStringLiteral("0"), ACalculatedFields);
        }
    }

    // 2. Petrography and stratigraphy parts.
    if (SameTextAscii(structure, QLatin1String(FormulaPetroTable))) {
        const int petro = ATable.FindFieldIndex(QStringLiteral("PETRO"));
        if (petro >= 0) {
            TWBO_GAnteile parts;
            TConsistencyRefs konsistenz;
            ClearConsistencyRefs(konsistenz);
            LAYERS_CalulateFieldSignParts(ARecord, *s, petro, parts, konsistenz,
                                          s->GetFieldDefs()->Field(petro)->Field_Dic(), 0, 0);
            QStringList codes;
            // Takes the first three sign codes with an intensity from 10 to 14, in the order of
            // the parts.
            for (const TWBO_GA& part : parts.Anteile())
                if (part.Intensity >= 10 && part.Intensity <= 14 && codes.size() < 3) codes << part.SignCode;
            // All three fields are written, also with an empty text, so that codes of an earlier
            // petrography do not remain: two codes empty PETH3.
            for (int n = 0; n < 3; ++n)
                FormulaSet(ATable, ARecord, QStringLiteral("PETH%1").arg(n + 1), n < codes.size() ? codes.at(n) : QString(),
                           ACalculatedFields);
        }
        const int strat = ATable.FindFieldIndex(QStringLiteral("STRAT"));
        if (strat >= 0) {
            // Comma and hyphen both separate, and empty parts are dropped. "a,b-c" puts a into
            // STRATV and b into STRATB, while c is ignored; a single part empties STRATB.
            QStringList parts;
            for (const QString& p : ARecord.GetValue(strat).split(QRegularExpression(QStringLiteral("[,-]"))))
                if (!p.trimmed().isEmpty()) parts << p.trimmed();
            FormulaSet(ATable, ARecord, QStringLiteral("STRATV"), parts.value(0), ACalculatedFields);
            FormulaSet(ATable, ARecord, QStringLiteral("STRATB"), parts.value(1), ACalculatedFields);
        }
    }

    // 3. The FELT layers.
    if (FormulaNameIn(structure, FormulaFeltTables)) {
        // A filled NBS field gets "3" in its A field if that is empty; an entered value stays.
        // This runs before the clearing below, which thus has the last word on these fields.
        for (int n = 1; n <= 5; ++n) {
            const int nbs = ATable.FindFieldIndex(QStringLiteral("NBS%1").arg(n));
            const int a = ATable.FindFieldIndex(QStringLiteral("A%1").arg(n));
            if (nbs >= 0 && a >= 0 && !ARecord.GetValueEmpty(nbs) && ARecord.GetValueEmpty(a))
                FormulaSet(ATable, ARecord, QStringLiteral("A%1").arg(n), QStringLiteral("3"), ACalculatedFields);
        }
        const int hbs1 = ATable.FindFieldIndex(QStringLiteral("HBS1"));
        const int abfolge = ATable.FindFieldIndex(QStringLiteral("ABFOLGE"));
        const int reg = ATable.FindFieldIndex(QStringLiteral("REG"));
        const TLayerRegisteredDictionaries lookup;
        // No HBS1 field or no loaded dictionary leaves the pointer null; both type tests are then
        // false and the type rules do nothing.
        const TYClass_Dictionary* dic = hbs1 >= 0 ? lookup.LoadedDictionary(s->GetFieldDefs()->Field(hbs1)->Field_Dic()) : nullptr;
        const QString mainCode = hbs1 >= 0 ? ARecord.GetValue(hbs1) : QString();
        const bool type1 = dic && dic->TYPES_CodeHasType(mainCode, FeltLayerType1);
        const bool type2 = dic && dic->TYPES_CodeHasType(mainCode, FeltLayerType2);
        // Both flags keep the state before any field is cleared; the rules below go by these flags
        // and not by the fields they may just have emptied.
        const bool sequence = abfolge >= 0 && !ARecord.GetValueEmpty(abfolge);
        const bool regional = reg >= 0 && !ARecord.GetValueEmpty(reg);
        // Empties the fields from AFirst to the end of the structure except the named ones. What
        // is cleared thus depends on the order of the fields: one moved in front of HBS1 escapes
        // the type rules.
        const auto clearFrom = [&](int AFirst, std::initializer_list<const char*> AKeep) {
            const TYClass_FieldDefs* fields = s->GetFieldDefs();
            for (int i = AFirst; i < fields->Count(); ++i) {
                const QString name = fields->Field(i)->Field_Name();
                bool keep = false;
                for (const char* k : AKeep)
                    keep = keep || SameTextAscii(name, QLatin1String(k));
                if (!keep) FormulaSet(ATable, ARecord, name, QString(), ACalculatedFields);
            }
        };
        if (hbs1 >= 0) {
            if (type1) clearFrom(hbs1 + 1, {"BEMERKUNG"});
            // For a code that has both types, the rule of type 1 has already emptied the
            // additional fields this one would keep.
            if (type2) clearFrom(hbs1 + 1, {"BEMERKUNG", "CHRSTRAT", "REG", "KOPP"});
            if (abfolge >= 0 && sequence) {
                // clearFrom does not reach fields before HBS1, so BES is emptied by name wherever
                // it stands.
                FormulaSet(ATable, ARecord, QStringLiteral("BES"), QString(), ACalculatedFields);
                // Starts at HBS1 itself, unlike the type rules: a record with ABFOLGE loses its
                // main component too.
                clearFrom(hbs1, {"BEMERKUNG", "ABFOLGE"});
            }
        }
        // KOPP depends on REG and is emptied when REG is empty.
        if (reg >= 0 && !regional) FormulaSet(ATable, ARecord, QStringLiteral("KOPP"), QString(), ACalculatedFields);
    }

    // 4. The general data of PORVIK remember who described the layers and how deep they reach.
    if (SameTextAscii(structure, QLatin1String(FormulaPorvikTable)) &&
        (TABLES_FindTableByType(2) || TABLES_FindTableByType(19))) {
        for (const char* layerDesc : FormulaPorvikLayerTables) {
            TYClass_Table* layers = TABLES_FindTable(QString::fromLatin1(layerDesc));
            // Layers without changes leave the general data alone; otherwise a recalculation would
            // enter a new editor and date for old descriptions.
            if (!layers || !layers->STATE_CalculateUpdated()) continue;
            // Owner and date are entered in the editor's calculation; the run after creation
            // passes other options and leaves them out.
            if (HasFormulaCalculationOption(AOptions, trecfcopt_ObjectEdit)) {
                FormulaSet(ATable, ARecord, QStringLiteral("ERFSD"), GetObjectOwner(), ACalculatedFields);
                FormulaSet(ATable, ARecord, QStringLiteral("DATUMSD"),
                           QuarvoToday().toString(QStringLiteral("dd.MM.yyyy")), ACalculatedFields);
            }
            if (layers->GetRecordCount() > 0) {
                // The last record in table order stands for the deepest layer. Its STRAT is cut at
                // the first comma and then at the first hyphen: "a-b,c" gives a. A table without
                // records leaves ESTRAT as it is.
                QString strat = layers->GetRecord(layers->GetRecordCount() - 1)->GetValue(QStringLiteral("STRAT"));
                strat = strat.section(QLatin1Char(','), 0, 0).section(QLatin1Char('-'), 0, 0);
                FormulaSet(ATable, ARecord, QStringLiteral("ESTRAT"), strat, ACalculatedFields);
            }
        }
    }
}

// Reports the first violation and stops. AValidInfo is written on failure alone, so the caller has
// to hand it over in its valid state. Main layers are checked against their neighbours, the end
// depth and their own components; a component is checked against its main layer.
void TYClass_QuarvoObject::Edit_ValidateLayerDepths(const TYClass_TableStructure& AStructure,
                                                    const TYClass_Record& ARecord, TTY_ValidInfo& AValidInfo,
                                                    const TYClass_IDList& AChangedFields) const
{
    const int fromField = AStructure.GetDepthFromFldNr();
    const int toField = AStructure.GetDepthToFldNr();
    // Other edits do not bring up depth errors that were already in the record.
    if (!(fromField >= 0 && AChangedFields.HasID(quint32(fromField))) &&
        !(toField >= 0 && AChangedFields.HasID(quint32(toField))))
        return;
    // The editor validates a copy that stands for its table record.
    const auto* original = QuarvoCast<TYClass_Record>(ARecord.QuarvoTag);
    // The position in the table comes from the original record, the depths to check from the
    // edited copy. Without an original the record itself must belong to a table; if it does not,
    // nothing is checked.
    const TYClass_Record* position = original ? original : &ARecord;
    const auto* table = QuarvoCast<TYClass_Table>(position->GetParentClass(TYClass_Table::QClass));
    if (!table || toField < 0) return;
    const TYClass_TableDescription* d = AStructure.GetDescription();
    const int idField = AStructure.GetDepthLayerIDFld();
    const int cntField = AStructure.GetDepthLayerCntFld();
    const bool components = idField >= 0 && cntField >= 0;
    const bool negative = d->AllowNegativeLayerDepth();
    const auto fail = [&](int AField, const QString& AMessage, qint32 ANumber) {
        AValidInfo.IsValid = false;
        AValidInfo.InFieldIndex = AField;
        AValidInfo.ErrorNumber = ANumber;
        AValidInfo.ErrorMessage = AMessage;
    };
    const double D = ARecord.GetValueReal(toField);

    if (!components || ARecord.IsMainLayer(cntField)) {
        const TYClass_Record* previous = nullptr;
        const TYClass_Record* next = nullptr;
        if (components) {
            // Neighbours are main layers in table order, with the components between them left
            // out: in main, component, component, main the first and the fourth record are
            // neighbours. A record not found among them has no neighbours to be compared with.
            QList<const TYClass_Record*> mains;
            for (int i = 0; i < table->GetRecordCount(); ++i)
                if (table->GetRecord(i)->IsMainLayer(cntField)) mains << table->GetRecord(i);
            const int at = int(mains.indexOf(position));
            if (at > 0) previous = mains.at(at - 1);
            if (at >= 0 && at + 1 < mains.size()) next = mains.at(at + 1);
        } else {
            const int at = position->RecordIndex();
            if (at > 0) previous = table->GetRecord(at - 1);
            if (at >= 0 && at + 1 < table->GetRecordCount()) next = table->GetRecord(at + 1);
        }
        if (D < 0 && !negative) return fail(toField, GetResString(1865), 1865);
        // A bottom of 0 is accepted where the table allows layers based at zero or negative
        // depths.
        if (D == 0 && !d->NullBasedLayers() && !negative) return fail(toField, GetResString(1845), 1845);
        // Bottoms must increase strictly: between 2 and 9 a value of 2 fails with 1845 and 9 with
        // 1863. The comparisons are negated so that they also fail when one of the depths is no
        // number; a plain "less or equal" would let it pass.
        if (previous && !(D > previous->GetValueReal(toField))) return fail(toField, GetResString(1845), 1845);
        if (next && !(D < next->GetValueReal(toField))) return fail(toField, GetResString(1863), 1863);
        if (FormulaNameIn(ObjectDescriptor(), FormulaEndDepthTypes)) {
            // An end depth that is no number is not checked (else every depth would fail).
            auto* self = const_cast<TYClass_QuarvoObject*>(this);
            bool ok = false;
            // The end depth comes from the general data field ZCOORDE. A layer may end exactly
            // there; the cast is needed because this method is const.
            const double end = TryStrToFloatPoint(self->GENDATA_GetFieldContent(QStringLiteral("ZCOORDE")).trimmed(), ok);
            if (ok && D > end) return fail(toField, GetResStringFmt(2597, {FloatToStrFixedLocal(2, end)}), 2597);
        }
        if (components) {
            double minDepth = 0, maxDepth = 0;
            // A main layer must not end above its deepest component: with components down to 4.5 a
            // bottom of 4 is refused, 4.5 is accepted.
            if (LAYERS_GetSubMinMax(table->TableDescriptor(), ARecord.GetValueInt(idField), minDepth, maxDepth) &&
                D < maxDepth) {
                const QString deepest = FloatToStrFixedLocal(2, maxDepth);
                fail(toField, GetResStringFmt(2605, {deepest, deepest}), 2605);
            }
        }
        return;
    }
    double top = 0, bottom = 0;
    // For a component the range of its main layer is looked up by the layer number both share.
    LAYERS_GetMainFromTo(table, ARecord.GetValueInt(idField), QString(), top, bottom);
    // The limits belong to the range: in a main layer from 2 to 5 a component may end at 5 but not
    // at 5.1.
    const auto outside = [&](double v) { return v < top || v > bottom; };
    // Empty depths are allowed for components and skipped. The bottom is checked first, so a wrong
    // top shows up only once the bottom fits.
    if (!ARecord.GetValueEmpty(toField) && outside(D)) return fail(toField, GetResString(1876), 1876);
    if (fromField >= 0 && !ARecord.GetValueEmpty(fromField) && outside(ARecord.GetValueReal(fromField)))
        fail(fromField, GetResString(1876), 1876);
}

void TYClass_QuarvoObject::RUNTIME_PrepareAfterCreate()
{
    // Runs through the structures of type 1 before the formulas start; the table handed back is
    // not used here.
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(1)) {
        TYClass_Table* table = nullptr;
        GENDATA_FindRecord(s->GetStructureDescriptor(), &table);
    }
    // The options combine table and creation formulas. The class objects follow last, after the
    // object's own values have been calculated.
    TABLES_CalculateObjectFormulas(FormulaCalculationOption(trecfcopt_ObjectTable) |
                                   FormulaCalculationOption(trecfcopt_ObjectCreate));
    RUNTIME_PrepareClassObjects(false);
}
