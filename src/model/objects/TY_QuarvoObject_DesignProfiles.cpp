// Design profiles: three data sequences of one location that give a design
// value over depth as best, low and high estimate, edited side by side in the
// design-profile table; and the editing form of a data sequence's values.
#include "model/objects/TY_QuarvoObject.h"

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"

#include <QHash>
#include <cmath>

namespace {

// The three estimates: the sequence prefix and the profile table's column.
struct TDesignProfileEstimate {
    // Put directly before the profile name to form the sequence's name: "_DPBE:" and "Prof A" give
    // "_DPBE:Prof A".
    const char* Prefix;
    // Index in the profile table, which needs at least seven fields for the last estimate.
    int Column;
};
// DATASEQ_CreateDesignProfile walks this table with a fixed count of 3, so a further estimate
// needs a change there as well.
constexpr TDesignProfileEstimate kDesignProfileEstimates[] = {
    {"_DPBE:", 4},
    {"_DPLE:", 5},
    {"_DPHE:", 6},
};
constexpr int kDesignProfileDepthField = 3;
// Index of the value in a sequence's record. It equals the profile column of the best estimate, so
// only the other two have to be moved when a profile row is made from a sequence record.
constexpr int kDesignProfileValueField = 4;

// The display name is also the key of the profile: DATASEQ_RenameDesignProfile reads it back to
// find the three sequences. It must therefore be the bare profile name without a prefix.
void DesignProfileSetName(TYClass_Table& ATable, const QString& AName)
{
    // One name in every language: the other languages' texts go.
    TYClass_LocalizeStrings* names = ATable.Description()->DisplayName_LocalizeStrings();
    if (names) {
        names->FreeAll();
        names->SetupNew(AName);
    }
    ATable.Description()->SetStoredDisplayName(AName);
}

QString DesignProfileName(const TYClass_Table& ATable)
{
    return ATable.Description()->DisplayNameCLDefault();
}

}  // namespace

// Merges the three sequences into one row per depth. A missing sequence just leaves its column
// empty, and an unknown name gives an empty table that bears the name.
void TYClass_QuarvoObject::DATASEQ_PrepareDesignProfileTable(const QString& AProfileName)
{
    // The table is made on first use and then reused for every profile, hence the clearing of the
    // records of the one shown before.
    if (!FEditDesignProfileTable) RUNTIME_PrepareEditDesignProfileTable();
    TYClass_Table& profile = *FEditDesignProfileTable;
    profile.ClearRecords();
    DesignProfileSetName(profile, AProfileName);
    if (profile.FieldDefs()->Count() <= 6) return;
    // Rows are matched by the text of the depth, not by its number, so "1.0" and "1.00" are
    // different keys. Sequences filled by DATASEQ_CreateDesignProfile match because they share one
    // number format.
    QHash<QString, TYClass_Record*> byDepth;
    for (const TDesignProfileEstimate& estimate : kDesignProfileEstimates) {
        const TYClass_Table* sequence =
            DATASEQ_FindTableByName(QString::fromLatin1(estimate.Prefix) + AProfileName);
        if (!sequence) continue;
        for (int i = 0; i < sequence->GetRecordCount(); ++i) {
            const TYClass_Record* value = sequence->GetRecord(i);
            const QString depth = value->GetValue(kDesignProfileDepthField);
            // The depth already has a row, from an earlier estimate or from this one. If a
            // sequence has a depth twice, the later value stays.
            if (TYClass_Record* row = byDepth.value(depth)) {
                row->SetValue(estimate.Column, value->GetValue(kDesignProfileValueField));
                continue;
            }
            TYClass_Record* row = profile.AddRecord(value);
            // The row starts out from the sequence's record, with the value in column 4. A low
            // estimate of 7 at a depth without a best estimate must move to column 5, or it would
            // show as the best one.
            if (estimate.Column != kDesignProfileValueField) {
                row->SetValue(estimate.Column, value->GetValue(kDesignProfileValueField));
                row->SetValue(kDesignProfileValueField, QString());
            }
            byDepth.insert(depth, row);
        }
    }
    // Rows stand in the order in which their depths were first met, so a depth that only the high
    // estimate has would otherwise come last.
    profile.SortBySingleField(kDesignProfileDepthField, QStringLiteral("N"));
    // As loaded: an edit that changes nothing leaves the sequences alone.
    profile.STATE_ResetUpdateFlags(false, false);
}

// Provides the three sequences and, unless AKind is 0, gives each the same depth rows without
// values. The depths are the surface and the layer bottoms; AKind 2 adds a row just above and just
// below each inner boundary.
void TYClass_QuarvoObject::DATASEQ_CreateDesignProfile(const QString& AProfileName, int AKind)
{
    TYClass_Table* sequences[3] = {};
    for (int e = 0; e < 3; ++e)
        sequences[e] =
            DATASEQ_TableNeeded(QString::fromLatin1(kDesignProfileEstimates[e].Prefix) + AProfileName);
    if (AKind == 0) return;
    // The automatic choice takes only tables with layers; a layer table
    // without records still gives the surface row.
    QString layerDesc = LAYERS_AutoFindTable();
    if (layerDesc.isEmpty())
        if (const TYClass_Table* any = TABLES_FindTableByType(2)) layerDesc = any->TableDescriptor();
    const TYClass_Table* layers = TABLES_FindTable(layerDesc);
    const TYClass_TableStructure* structure = TABLES_FindDataStructure(layerDesc);
    // Without a layer table the sequences stay as they are, without even the surface row.
    if (!layers || !structure) return;

    QList<double> depths{0.0};
    // Layer bottoms come from the ground description if the table has one with a borehole; only
    // its first borehole counts. Otherwise they are read from the layer records.
    const auto* ground = layers->EmptyTableClassData()
                             ? nullptr
                             : QuarvoCast<TYClass_UGL_ObjectGroundDescription>(layers->GetTableClassData());
    if (ground && ground->UGL_Boreholes()->Count() > 0) {
        if (const TYClass_UGL_LayerData* data = ground->UGL_Boreholes()->Borehole(0)->LayerData())
            for (int i = 0; i < data->LayerCount(); ++i)
                depths << data->Layer(i)->Bottom();
    } else {
        const int depthTo = structure->GetDepthToFldNr();
        const int count = TABLES_GetTypeDependedRecordCount(layerDesc, -1);
        // A negative depthTo means there is no such field; the loop then doesn't run and only the
        // surface remains.
        for (int i = 0; i < count && depthTo >= 0; ++i)
            if (const TYClass_Record* layer = TABLES_GetRecord(layerDesc, i, -1)) {
                const double depth = layer->GetValueReal(depthTo);
                // A layer whose bottom isn't a number is skipped, as NaN would otherwise become a
                // row.
                if (!std::isnan(depth)) depths << depth;
            }
    }
    // The steps belong to the layer boundaries: the surface row stays one row.
    QList<double> rows;
    for (int i = 0; i < depths.size(); ++i) {
        // The surface and the last bottom get no step. Depths 0, 2 and 5 give 0, 1.999, 2, 2.001
        // and 5 with AKind 2, but just 0, 2 and 5 with AKind 1.
        const bool step = AKind == 2 && i > 0 && i < depths.size() - 1;
        if (step)
            rows << depths[i] - 0.001 << depths[i] << depths[i] + 0.001;
        else
            rows << depths[i];
    }
    for (TYClass_Table* sequence : sequences) {
        if (!sequence) continue;
        // Three decimals are the least that keep the 0.001 steps apart; with two, 1.999 and 2.001
        // would both become 2.00.
        for (double depth : rows)
            sequence->AppendObjectRecord(false)->SetValue(kDesignProfileDepthField,
                                                          FloatToStrFixedPoint(3, depth));
    }
}

void TYClass_QuarvoObject::DATASEQ_DeleteDesignProfile(const QString& AProfileName)
{
    if (!EditDesignProfileTable()) return;
    for (const TDesignProfileEstimate& estimate : kDesignProfileEstimates)
        if (const TYClass_Table* sequence =
                DATASEQ_FindTableByName(QString::fromLatin1(estimate.Prefix) + AProfileName))
            DATASEQ_DeleteSndTable(sequence->TableDescriptor());
    // The profile table itself stays for the next profile; only its rows go.
    FEditDesignProfileTable->ClearRecords();
}

void TYClass_QuarvoObject::DATASEQ_RenameDesignProfile(const QString& ANewName)
{
    if (!EditDesignProfileTable()) return;
    // The old name comes from the profile table, so this renames the profile prepared last. It
    // must be read before DesignProfileSetName overwrites it.
    const QString old = DesignProfileName(*FEditDesignProfileTable);
    for (const TDesignProfileEstimate& estimate : kDesignProfileEstimates) {
        const QString prefix = QString::fromLatin1(estimate.Prefix);
        if (const TYClass_Table* sequence = DATASEQ_FindTableByName(prefix + old))
            DATASEQ_RenameSndTable(sequence->TableDescriptor(), prefix + ANewName);
    }
    DesignProfileSetName(*FEditDesignProfileTable, ANewName);
}

void TYClass_QuarvoObject::DATASEQ_PrepareEditStructure(TYClass_Table& AValues,
                                                        const QString& ADescriptor) const
{
    const TYClass_TableStructure* values = TABLES_FindDataStructure(11);
    const TYClass_FieldDef* unitSource =
        values && values->GetFieldDefs()->Count() > 4 ? values->GetFieldDefs()->Field(4) : nullptr;
    // Only a table's own structure: a shared one belongs to the definitions.
    TYClass_TableStructure* own = AValues.TableStructure();
    if (!own) return;
    TYClass_FieldDefs* fields = own->GetFieldDefs();
    // All fields from the value on become text, with the units of the definitions' value field.
    // This has to come before the type is applied, which turns the same fields into numbers again.
    for (int i = 4; i < fields->Count(); ++i) {
        TYClass_FieldDef* field = fields->Field(i);
        field->SetField_Type(QStringLiteral("C"));
        if (unitSource && field != unitSource) field->AssignSystemUnitDefs(unitSource);
    }
    const QString typeGUID = DATASEQ_GetTypeGUIDByDesc(ADescriptor);
    // With an empty GUID the call is skipped, so the depth units also stay untouched.
    if (!typeGUID.isEmpty()) DATASEQ_PrepareUnitSystemStructure(AValues, typeGUID);
}

// Returns null for an empty GUID, for an object without sequence types and for a GUID that isn't
// among them. Callers take null to mean that the type sets no units.
TYClass_FieldDef* TYClass_QuarvoObject::DATASEQ_FindSystemValueFieldDef(const QString& ATypeGUID) const
{
    if (ATypeGUID.isEmpty()) return nullptr;
    const TYClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    return holder ? holder->FindDataSequenceTypeFieldDef(ATypeGUID) : nullptr;
}

QString TYClass_QuarvoObject::DATASEQ_GetSystemValueFieldUnit(const QString& ADescriptor,
                                                              const QString& AUnitSystem) const
{
    const TYClass_FieldDef* system = DATASEQ_FindSystemValueFieldDef(DATASEQ_GetTypeGUIDByDesc(ADescriptor));
    return system ? system->GetUnitSymbol(FieldUnitSystemUnit, AUnitSystem) : QString();
}

void TYClass_QuarvoObject::DATASEQ_PrepareUnitSystemStructure(TYClass_Table& AValues,
                                                              const QString& ATypeGUID) const
{
    TYClass_TableStructure* own = AValues.TableStructure();
    if (!own) return;
    TYClass_FieldDefs* fields = own->GetFieldDefs();
    const TYClass_TableStructure* values = TABLES_FindDataStructure(11);
    const TYClass_FieldDef* depth =
        values && values->GetFieldDefs()->Count() > 3 ? values->GetFieldDefs()->Field(3) : nullptr;
    // Done before the type is looked up, so a sequence with an unknown GUID still gets the depth
    // units. The comparison avoids assigning the field to itself.
    if (depth && fields->Count() > 3 && fields->Field(3) != depth)
        fields->Field(3)->AssignSystemUnitDefs(depth);
    const TYClass_FieldDef* system = DATASEQ_FindSystemValueFieldDef(ATypeGUID);
    if (!system) return;
    // The type's own value field decides: its values are numbers in its units.
    for (int i = 4; i < fields->Count(); ++i) {
        TYClass_FieldDef* field = fields->Field(i);
        // Replaces the text type set by DATASEQ_PrepareEditStructure. For "{CPT}" the value ends
        // up as a number in kPa instead of text in MPa.
        field->SetFieldTypeType(quarft_Double);
        field->AssignSystemUnitDefs(system);
    }
}
