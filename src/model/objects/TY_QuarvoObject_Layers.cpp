// Layer tables of an object: which table holds the layers, its records in
// depth order (main layers and their components), a layer by depth, new and
// deleted layer records, and the depth selectors of pre-selections.
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/IQuarvoLayerSelection.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>

namespace {

// Wider than the search functions below, which accept 2 and 19: a selector on a table of type 40
// is a depth selector too. LAYERS_IsDepthSelector relies on this test to turn away the tables that
// hold no layers.
bool LayersIsLayerTableType(int AType)
{
    return AType == 2 || AType == 19 || AType == 40;
}

// Whether the borehole descriptions of a ground description hold layers.
bool GroundDescriptionHasLayers(const TY_Quarvo* AClassData)
{
    // Class data of another class fails the cast and counts as having no layers, so callers may
    // pass whatever class data a table holds.
    const auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(AClassData);
    if (!ground) return false;
    return ground->UGL_Boreholes()->HasLayerData();
}

}  // namespace

// Keeps the caller's earlier choice as long as it names a known structure. Otherwise a structure
// of type 2 goes before one of type 19, and the result is empty when the object type has neither.
QString TYClass_QuarvoObject::LAYERS_FindTableDesc(const QString& APreviousTable) const
{
    if (!APreviousTable.isEmpty() && TABLES_FindDataStructure(APreviousTable)) return APreviousTable;
    QString desc = TABLES_FindDataStructureDesc(2, true);
    if (desc.isEmpty()) desc = TABLES_FindDataStructureDesc(19, true);
    return desc;
}

// The first match in the order of the object type's structures wins, and an empty result means
// that no structure of type 2 or 19 has the flag. Type 40 is passed over here.
QString TYClass_QuarvoObject::LAYERS_GetDINFormDesc() const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures()) {
        const TYClass_TableDescription* d = s->GetDescription();
        if ((d->Tab_Type() == 2 || d->Tab_Type() == 19) && d->CanPrintDIN4022())
            return s->GetStructureDescriptor();
    }
    return {};
}

// Tests the flag alone and not the table type, so it can accept a structure that
// LAYERS_GetDINFormDesc would pass over. An unknown descriptor gives false.
bool TYClass_QuarvoObject::LAYERS_IsDINFormularTabDesc(const QString& ADesc) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADesc);
    return s && s->GetDescription()->CanPrintDIN4022();
}

// Works like LAYERS_GetDINFormDesc with the SEP1 flag in place of the DIN 4022 one: first match in
// structure order, else empty.
QString TYClass_QuarvoObject::LAYERS_GetSEPTabDesc() const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures()) {
        const TYClass_TableDescription* d = s->GetDescription();
        if ((d->Tab_Type() == 2 || d->Tab_Type() == 19) && d->IsSEP1Compatible())
            return s->GetStructureDescriptor();
    }
    return {};
}

// Works in two passes. The first gathers the layer tables that hold data, in structure order; the
// second prefers a main table among them and otherwise takes the first. With two filled tables A
// and B, B is returned if it alone is a main table, A if neither is. An empty result means no
// table has layer data yet.
QString TYClass_QuarvoObject::LAYERS_AutoFindTable() const
{
    struct TCandidate {
        QString Descriptor;
        const TYClass_TableStructure* Structure;
    };
    QList<TCandidate> candidates;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures()) {
        const quint16 type = s->GetDescription()->Tab_Type();
        if (type == 2) {
            const TYClass_Table* table = TABLES_FindTable(s->GetStructureDescriptor());
            if (!table) continue;
            // A ground description keeps its layers in the class data, not in records, so the
            // record count alone would miss a filled description.
            const bool ground =
                !table->EmptyTableClassData() && GroundDescriptionHasLayers(table->GetTableClassData());
            if (ground || table->GetRecordCount() > 0) candidates.append({s->GetStructureDescriptor(), s});
        } else if (type == 19) {
            // Tables of type 19 exist in versions, so the data is looked for in the version tables
            // of the category and not under the structure's own descriptor.
            if (const TYClass_Tables* versions = CategorieTables(CatT_LayerDescription))
                for (int i = 0; i < versions->Count(); ++i) {
                    const TYClass_Table* table = versions->Table(i);
                    // The candidate carries the descriptor of the version table, so the caller
                    // gets that very version, while its main-table flag is still read from the
                    // structure.
                    if (table && table->GetRecordCount() > 0)
                        candidates.append({table->TableDescriptor(), s});
                }
        }
    }
    for (const TCandidate& c : candidates)
        if (c.Structure->GetDescription()->IsMainTab()) return c.Descriptor;
    return candidates.isEmpty() ? QString() : candidates.first().Descriptor;
}

void TYClass_QuarvoObject::LAYERS_AddTableNames(QStringList& AList, bool AAddUGLDescriptionTypes) const
{
    QuarvoObjectDefinitions()->AddTableNames(ObjectDescriptor(), AList, false, {2, 40},
                                             AAddUGLDescriptionTypes);
    // Each version gets its own entry with its source in brackets: name "Layers" and source "Lab"
    // give "Layers [Lab]".
    if (const TYClass_Tables* versions = CategorieTables(CatT_LayerDescription))
        for (int i = 0; i < versions->Count(); ++i) {
            QString name, source;
            TABLES_GetDisplayName(versions->Table(i), false, name, source);
            AList << name + QLatin1Char(' ') + QLatin1Char('[') + source + QLatin1Char(']');
        }
}

// Sorts a list of its own before appending, so entries the caller already has in AList keep their
// place and stay in front of the new ones.
void TYClass_QuarvoObject::LAYERS_AddTableNamesLV(QStringList& AList, bool AAddUGLDescriptionTypes) const
{
    QStringList names;
    LAYERS_AddTableNames(names, AAddUGLDescriptionTypes);
    names.sort();
    // std::as_const keeps the loop from detaching, and so copying, the shared Qt list.
    for (const QString& name : std::as_const(names))
        AList << QStringLiteral("23\t") + name;
}

// An object without a pumping test category leaves AList unchanged.
void TYClass_QuarvoObject::HNM_AddTableNames(QStringList& AList) const
{
    const TYClass_Tables* tests = CategorieTables(CatT_Pumpingtest);
    if (!tests) return;
    for (int i = 0; i < tests->Count(); ++i)
        AList << tests->Table(i)->Description()->DisplayNameDesc();
}

// Same scheme as LAYERS_AddTableNamesLV: the new names are sorted among themselves, then appended
// with their own prefix.
void TYClass_QuarvoObject::HNM_AddTableNamesLV(QStringList& AList) const
{
    QStringList names;
    HNM_AddTableNames(names);
    names.sort();
    for (const QString& name : std::as_const(names))
        AList << QStringLiteral("44\t") + name;
}

void TYClass_QuarvoObject::LAYERS_GetLayerBegEnd(const QString& ATableDescriptor,
                                                 const TYClass_Record* ALayerRecord, double& ADepthFrom,
                                                 double& ADepthTo) const
{
    // Both depths are set before the lookup, so an unknown table gives 0 and 0. A caller can't
    // tell that from a layer that begins and ends at 0.
    ADepthFrom = 0;
    ADepthTo = 0;
    if (const TYClass_Table* table = TABLES_FindTable(ATableDescriptor))
        table->GetLayerTopBottom(ALayerRecord, ADepthFrom, ADepthTo);
}

// The upper depth is not read from the layer's own record: it is the lower depth of the main layer
// above. With main layers down to 1, 2 and 3, the second one gives 1 to 2. The return value is the
// content of field AExtFld in the main record.
QString TYClass_QuarvoObject::LAYERS_GetMainFromTo(const TYClass_Table* ATable, qint32 AActLayerId,
                                                   const QString& AExtFld, double& ADepthFrom,
                                                   double& ADepthTo) const
{
    ADepthFrom = 0;
    ADepthTo = 0;
    if (!ATable) return {};
    const TYClass_TableStructure* s = ATable->GetTableStructure();
    const int idField = s->GetDepthLayerIDFld();
    const int cntField = s->GetDepthLayerCntFld();
    const int toField = s->GetDepthToFldNr();
    // FindMainRecord sets this to the position among the main layers, which the search for the
    // layer above needs.
    int index = -1;
    const TYClass_Record* main = ATable->FindMainRecord(AActLayerId, idField, cntField, index);
    if (!main) return {};
    ADepthTo = main->GetValueRealZero(toField);
    // The first main layer has none above it, so ADepthFrom stays 0. The -1 in place of a layer ID
    // asks for main layers.
    if (const TYClass_Record* above = ATable->FindRecord(index - 1, -1, idField, cntField))
        ADepthFrom = above->GetValueRealZero(toField);
    // Both depths are already set here, so a caller that needs no field content can pass an empty
    // name and still use them.
    if (AExtFld.isEmpty()) return {};
    return main->GetValue(ATable->FindFieldIndex(AExtFld));
}

QString TYClass_QuarvoObject::LAYERS_GetMainFromTo(const QString& ATableDesc, qint32 AActLayerId,
                                                   const QString& AExtFld, double& ADepthFrom,
                                                   double& ADepthTo) const
{
    return LAYERS_GetMainFromTo(TABLES_FindTable(ATableDesc), AActLayerId, AExtFld, ADepthFrom, ADepthTo);
}

// A layer covers its top but not its bottom, so a depth on a boundary belongs to the deeper layer.
// With layers to 1.0 and 2.5, depth 1.0 finds the second and 2.5 finds none. In a table with
// components the main layers alone are searched.
TYClass_Record* TYClass_QuarvoObject::LAYERS_GetRecordByDepth(const QString& ATabDesc, double ADepth) const
{
    const TYClass_Table* table = TABLES_FindTable(ATabDesc);
    if (!table) return nullptr;
    const int count = table->GetTypeDependedRecordCount(-1);
    for (int i = 0; i < count; ++i) {
        TYClass_Record* layer = table->FindTypeDependedRecord(i);
        double top = 0, bottom = 0;
        table->GetLayerTopBottom(layer, top, bottom);
        // A layer from 0 to 0 has no thickness and could never pass the test below, since 0 < 0 is
        // false. It is therefore matched on its own, for depth 0.
        if (ADepth == 0 && bottom == 0 && top == 0) return layer;
        if (CompareFloatTolerant(top, ADepth) <= 0 && CompareFloatTolerant(ADepth, bottom) < 0) return layer;
    }
    return nullptr;
}

// Appends to AResultRecords without clearing it and returns the size of the whole list, so pass an
// empty list to get the number of layers. The pointers lead to the table's own records and must
// not be used after those are deleted.
int TYClass_QuarvoObject::LAYERS_GetLayerRecordPointers(const QString& ATabDesc, bool AWithSubs,
                                                        QList<TYClass_Record*>& AResultRecords) const
{
    const TYClass_Table* table = TABLES_FindTable(ATabDesc);
    if (!table) return 0;
    // Without components each record is a layer of its own, so AWithSubs makes no difference.
    if (!table->HasLayerComponents()) {
        for (int i = 0; i < table->GetRecordCount(); ++i)
            AResultRecords.append(table->GetRecord(i));
        return int(AResultRecords.size());
    }
    const TYClass_TableStructure* s = table->GetTableStructure();
    const int idField = s->GetDepthLayerIDFld();
    const int cntField = s->GetDepthLayerCntFld();
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        TYClass_Record* main = table->GetRecord(i);
        // A counter other than 0 marks a component. It is skipped here and picked up behind its
        // main layer, so a component whose ID matches no main layer is left out.
        if (main->GetValueInt(cntField) != 0) continue;
        AResultRecords.append(main);
        // A main layer with an empty ID takes no components; its empty text must not be compared
        // as if it were a number.
        if (!AWithSubs || main->GetValueEmpty(idField)) continue;
        const qint32 id = StrToIntZero(main->GetValue(idField));
        // The whole table is searched because components may stand anywhere in it, even after
        // later main layers.
        for (int j = 0; j < table->GetRecordCount(); ++j) {
            TYClass_Record* sub = table->GetRecord(j);
            if (sub->GetValueInt(cntField) != 0 && StrToIntZero(sub->GetValue(idField)) == id)
                AResultRecords.append(sub);
        }
    }
    return int(AResultRecords.size());
}

int TYClass_QuarvoObject::LAYERS_GetLayerComponents(const TYClass_Table& ALayerTab, int ALayerIDFld,
                                                    qint32 ALayerID, int ALayerCntFld,
                                                    QList<TYClass_Record*>& AComps)
{
    // Unlike LAYERS_GetLayerRecordPointers this clears the list first, so the result is the number
    // of components of this one layer, in table order.
    AComps.clear();
    for (int i = 0; i < ALayerTab.GetRecordCount(); ++i) {
        TYClass_Record* r = ALayerTab.GetRecord(i);
        if (r->GetValueInt(ALayerIDFld) == ALayerID && r->GetValueInt(ALayerCntFld) != 0) AComps.append(r);
    }
    return int(AComps.size());
}

// Check the return value before using the depths: on false both still hold their start values,
// with the minimum above the maximum. Components 1.2 to 1.5 and 1.5 to 1.8 give 1.2 and 1.8.
bool TYClass_QuarvoObject::LAYERS_GetSubMinMax(const QString& ATabDesc, qint32 AActLayerId, double& AMinDepth,
                                               double& AMaxDepth) const
{
    AMinDepth = 1.7e38;
    AMaxDepth = -1.7e38;
    const TYClass_Table* table = TABLES_FindTable(ATabDesc);
    if (!table) return false;
    const TYClass_TableStructure* s = table->GetTableStructure();
    const int idField = s->GetDepthLayerIDFld();
    const int cntField = s->GetDepthLayerCntFld();
    const int fromField = s->GetDepthFromFldNr();
    const int toField = s->GetDepthToFldNr();
    // The ID and counter fields are needed to recognise components. A missing from or to field is
    // tolerated and skipped in the inner loop.
    if (idField < 0 || cntField < 0) return false;
    bool taken = false;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record* r = table->GetRecord(i);
        if (r->GetValueEmpty(idField) || r->GetValueInt(idField) != AActLayerId ||
            r->GetValueInt(cntField) == 0)
            continue;
        // Either end can set the minimum or the maximum, so a component with just a lower depth of
        // 1.5 still counts, as 1.5 for both.
        for (int field : {fromField, toField}) {
            if (field < 0 || r->GetValueEmpty(field)) continue;
            const double d = r->GetValueReal(field);
            // Comparisons with NaN are false, so both limits would keep their start values while
            // taken became true.
            if (std::isnan(d)) continue;
            AMinDepth = std::min(AMinDepth, d);
            AMaxDepth = std::max(AMaxDepth, d);
            taken = true;
        }
    }
    return taken;
}

// Gives true when there is nothing to complain about: the check is already marked as done, the
// table has no depth above 0, or its deepest value reaches the end depth. With an end depth of 5,
// a table down to 4 fails and one down to 5 passes. The mark is read here but not set.
bool TYClass_QuarvoObject::LAYERS_CheckLastDepth(const QString& ATabDesc)
{
    if (Runtime.LastLayerDepthChecked) return true;
    const double maximum = TABLES_GetMaxTableDepth(ATabDesc);
    if (maximum == 0) return true;
    return maximum >= GENDATA_GetEndDepth();
}

// Makes sure that a record exists at ARecordIndex, counted among the main layers for ALayerID -1
// and otherwise among the components of that layer. In a table with components true means that
// records were created; false also covers an index that already exists when nothing is to be
// inserted, so it is no sign of failure.
bool TYClass_QuarvoObject::LAYERS_RecordNeeded(const QString& ATabDesc, int ARecordIndex, qint32 ALayerID,
                                               bool ADoInsert, bool AUseDefs)
{
    TYClass_Table* table = TABLES_TableNeeded(ATabDesc);
    if (!table) return false;
    if (!table->HasLayerComponents()) return table->ObjectRecordNeeded(ARecordIndex, ADoInsert, AUseDefs);

    // A new layer's interpretation group follows its version's title.
    const auto takeGroup = [&](TYClass_Record* ARecord) {
        // If the field, the title table or the title record is missing, the new layer keeps the
        // group it was created with.
        const int groupField = table->FindFieldIndex(QStringLiteral("INTGRUPPE"));
        const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription);
        if (!ARecord || groupField < 0 || !titles) return;
        const int titleField = titles->FindFieldIndex(QStringLiteral("INTGRUPPE"));
        if (titleField < 0) return;
        if (const TYClass_Record* title = CATTABS_GetMasterRecordByVersion(
                CatT_LayerDescription, CATTABS_GetTableVersion(table->TableDescriptor())))
            ARecord->SetValue(groupField, title->GetValue(titleField));
    };

    const int n = table->GetTypeDependedRecordCount(ALayerID);
    if (ARecordIndex > n - 1) {
        // Fills the gap up to the index and not just the last place: with 3 layers and index 4,
        // two are created, at 3 and 4.
        for (int i = 0; i < ARecordIndex - n + 1; ++i)
            takeGroup(table->CreateLayerRecord(ALayerID, AUseDefs, -1));
        return true;
    }
    // The index is below n at this point; a negative one creates nothing and ends in false.
    if (ADoInsert && ARecordIndex >= 0 && ARecordIndex <= n) {
        const TYClass_TableStructure* s = table->GetTableStructure();
        const TYClass_Record* before =
            ALayerID == -1 ? table->FindTypeDependedRecord(ARecordIndex)
                           : table->FindRecord(ARecordIndex, ALayerID, s->GetDepthLayerIDFld(),
                                               s->GetDepthLayerCntFld());
        // ARecordIndex counts within the layer group, but CreateLayerRecord needs a place in the
        // whole table. If components 0 and 1 of a layer are records 3 and 4, index 1 becomes
        // position 4. Without a record found, -1 is passed as in the loop above.
        const int position = before ? before->RecordIndex() : -1;
        takeGroup(table->CreateLayerRecord(ALayerID, AUseDefs, position));
        return true;
    }
    return false;
}

// With components the index counts within the group named by ALayerID; in a plain table it is the
// record index and ALayerID is ignored. An index without a record deletes nothing.
void TYClass_QuarvoObject::LAYERS_DeleteRecord(const QString& ATabDesc, int ARecordIndex, qint32 ALayerID)
{
    TYClass_Table* table = TABLES_FindTable(ATabDesc);
    if (!table) return;
    if (table->HasLayerComponents()) {
        if (TYClass_Record* record = TABLES_GetRecord(ATabDesc, ARecordIndex, ALayerID))
            table->DeleteObjectRecord(record);
        return;
    }
    if (ARecordIndex >= 0 && ARecordIndex < table->GetRecordCount()) table->DeleteRecord(ARecordIndex);
}

// Returns the structure whose fields the expression is checked against, or null if the selector
// doesn't concern layers. AUsedTable names the table to ask and has a meaning only when the result
// is not null: it may be left untouched or already changed on a null result.
TYClass_TableStructure* TYClass_QuarvoObject::LAYERS_IsDepthSelector(const IQuarvoLayerSelector& ASelector,
                                                                     QString& AUsedTable) const
{
    if (ASelector.GetExpression().isEmpty() || ASelector.IsDataTypeSelection() || ASelector.ContainsHasAny())
        return nullptr;
    const QString own = ASelector.SelectedTable();
    const QString ground = QuarvoObjectDefinitions()->GroundDescription_GetObjectStructureDescriptor();
    const QString classTable = QStringLiteral("Y1SRCLAS");
    AUsedTable = own;
    // startsWith is true for an empty prefix, so without the first test each table would pass as
    // the description when the object type has none. The prefix match lets a descriptor with a
    // suffix, such as "UGLT:Other", through.
    const bool ownIsGround = !ground.isEmpty() && AsciiUpper(own).startsWith(AsciiUpper(ground));
    if (SameTextAscii(own, classTable)) {
        const TYClass_Table* t = TABLES_FindTable(classTable);
        // The table's own records come first; without them the selector is passed on to the ground
        // description.
        AUsedTable = t && t->GetRecordCount() > 0 ? classTable : ground;
    } else if (ownIsGround) {
        const TYClass_Table* t = TABLES_FindTable(ground);
        const bool layers =
            t && !t->EmptyTableClassData() && GroundDescriptionHasLayers(t->GetTableClassData());
        // The reverse fallback: a description without layers hands over to the class table,
        // whether or not that has records.
        AUsedTable = layers ? ground : classTable;
    }
    // The lookup uses the name without the suffix, which is put back into AUsedTable further down.
    // The structure returned and the table named can therefore differ.
    TYClass_TableStructure* s = TABLES_FindDataStructure(AUsedTable);
    if (!s || !LayersIsLayerTableType(s->GetDescription()->Tab_Type())) return nullptr;
    // The description-type suffix of the selector's own table stays. A
    // Y1SRCLAS selector that stands for the description keeps the
    // description: "Y1SRCLAS" would name no layer data and go unchecked.
    if (ownIsGround && SameTextAscii(AUsedTable, ground)) AUsedTable = own;
    return s;
}

// Tells whether LAYERS_CheckDepthSelection has anything to check, since that function also gives
// true when there are no depth selectors.
bool TYClass_QuarvoObject::LAYERS_HasDepthSelection(const IQuarvoLayerPreSelection* APreSelection) const
{
    if (!APreSelection) return false;
    for (const IQuarvoLayerSelector* selector : APreSelection->GetSelectors()) {
        QString used;
        if (selector && LAYERS_IsDepthSelector(*selector, used)) return true;
    }
    return false;
}

// The depth selectors are joined by AND, and the first one that fails ends the check. Selectors
// that don't concern layers are skipped here, so true says nothing about them.
bool TYClass_QuarvoObject::LAYERS_CheckDepthSelection(const IQuarvoLayerPreSelection* APreSelection,
                                                      double ABottomDepth) const
{
    if (!APreSelection) return true;
    for (const IQuarvoLayerSelector* selector : APreSelection->GetSelectors()) {
        QString used;
        const TYClass_TableStructure* s = selector ? LAYERS_IsDepthSelector(*selector, used) : nullptr;
        if (!s) continue;
        if (s->GetDescription()->IsClassData()) {
            // The borehole is looked up with the suffix included. If there is none for that
            // descriptor, the selector is passed over and does not fail.
            if (const auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(TABLES_FindLayerDataClass(used)))
                if (!borehole->CalulateLayerSelection(selector->GetExpression(), ABottomDepth)) return false;
            continue;
        }
        // Stricter than the class data branch: with no layer at the depth, the selection fails.
        const TYClass_Record* layer = LAYERS_GetRecordByDepth(used, ABottomDepth);
        if (!layer || !RecordMatchesSelection(selector->GetExpression(), layer, s->GetFieldDefs()))
            return false;
    }
    return true;
}
