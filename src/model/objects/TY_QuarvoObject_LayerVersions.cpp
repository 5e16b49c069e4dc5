// Layer versions (title records of type 18 with a layer table of type 19
// each), versions taken over from another object, the one-layer preview,
// the ground-description bridges, sample lists, link records and
// search-and-replace in one field.
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>

namespace {

// The title tables of the KORUNE model name their versions in field 3; the
// S3 title table starts a copied version as a new interpretation.
constexpr const char* VersionNamedTitleTables[] = {"BOKORTYP", "BKKORTYP"};
constexpr const char* VersionS3TitleTable = "S3SCHTIT";

// Decides whether field 3 of the title table holds the name of a version. Both directions, name to
// descriptor and descriptor to name, ask here and so agree on the tables.
bool VersionTitleIsNamed(const TYClass_Table& ATitles)
{
    for (const char* t : VersionNamedTitleTables)
        if (SameTextAscii(ATitles.StructureDescriptor(), QLatin1String(t))) return true;
    return false;
}

// The fields of the destination filled from the source's fields of the same name.
void VersionCopyByFieldName(const TYClass_Table& ASourceTable, const TYClass_Record& ASource,
                            const TYClass_Table& ADestinationTable, TYClass_Record& ADestination)
{
    // Runs over the destination's fields, so a field the source lacks keeps its value and a field
    // only the source has is ignored. The version number in field 2 is copied like the rest, which
    // is why the callers set it afterwards.
    const TYClass_FieldDefs* to = ADestinationTable.FieldDefs();
    for (int i = 0; i < to->Count(); ++i) {
        const int from = ASourceTable.FindFieldIndex(to->Field(i)->Field_Name());
        if (from >= 0) ADestination.SetValue(i, ASource.GetValue(from));
    }
}

// The preview height is given in metres; a depth kept in another unit gets it
// converted when the unit catalogue knows both, else as it is.
double PreviewHeightInUnit(double AHeight, const QString& AUnit)
{
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    if (AUnit.isEmpty() || !units) return AHeight;
    double converted = AHeight;
    return units->Convert(QStringLiteral("m"), AUnit, converted, AHeight) ? converted : AHeight;
}

}  // namespace

// Finds the first title with the given name and builds the table descriptor from the version
// number in field 2. Trailing blanks are removed from the wanted name, not from the stored one.
// Title tables without names give an empty text, even if a number is passed.
QString TYClass_QuarvoObject::LAYERS_GetSVDescByVersionName(const QString& ASVVersionName) const
{
    const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription);
    if (!titles || !VersionTitleIsNamed(*titles)) return {};
    const QString wanted = TrimRight(ASVVersionName);
    for (int i = 0; i < titles->GetRecordCount(); ++i)
        if (titles->GetRecord(i)->GetValue(3) == wanted)
            return CATTABS_GetTableDescriptor(CatT_LayerDescription, titles->GetRecord(i)->GetValueInt(2));
    return {};
}

// The way back from a descriptor to what the user sees: the name where the titles have names, else
// the version number as text. A descriptor without a title record gives an empty text.
QString TYClass_QuarvoObject::LAYERS_GetVersionNameBySVDesc(const QString& ADescriptor) const
{
    const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription);
    if (!titles) return {};
    const qint32 version = CATTABS_GetTableVersion(ADescriptor);
    const TYClass_Record* title = CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, version);
    if (!title) return {};
    return VersionTitleIsNamed(*titles) ? title->GetValue(3) : QString::number(version);
}

// An object without a title table counts as having one version; an existing but empty title table
// gives 0.
int TYClass_QuarvoObject::LAYERS_GetSVVersionCount() const
{
    const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription);
    return titles ? titles->GetRecordCount() : 1;
}

bool TYClass_QuarvoObject::LAYERS_SEP3SchichtVersionIsERST(qint32 AVersion) const
{
    const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription);
    const TYClass_Record* title = CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, AVersion);
    return titles && title &&
           SameTextAscii(title->GetValue(titles->FindFieldIndex(QStringLiteral("INTGRUPPE"))),
                         QLatin1String("ERST"));
}

// True as soon as one layer of the version has a value in INTKLASSE. A missing table or field
// counts as no classes.
bool TYClass_QuarvoObject::LAYERS_TableHasIntKlassen(qint32 AnSvzID) const
{
    const TYClass_Table* layers = TTABS_FindTempTable(CatT_LayerDescription, AnSvzID);
    if (!layers) return false;
    const int field = layers->FindFieldIndex(QStringLiteral("INTKLASSE"));
    if (field < 0) return false;
    for (int i = 0; i < layers->GetRecordCount(); ++i)
        if (!layers->GetRecord(i)->GetValueEmpty(field)) return true;
    return false;
}

// Writes the group into each layer of the version and marks the records as updated. The summary
// table is refreshed once at the end, after all records have their new value.
void TYClass_QuarvoObject::LAYERS_SetIntGruppe(qint32 AnSvzID, const QString& AnIntGrp)
{
    TYClass_Table* layers = TTABS_FindTempTable(CatT_LayerDescription, AnSvzID);
    if (!layers || layers->GetRecordCount() == 0) return;
    const int field = layers->FindFieldIndex(QStringLiteral("INTGRUPPE"));
    if (field < 0) return;
    for (int i = 0; i < layers->GetRecordCount(); ++i) {
        layers->GetRecord(i)->SetValue(field, AnIntGrp);
        layers->GetRecord(i)->SetRecordState(trst_update);
    }
    TTABS_UpdateSummaryTable(CatT_LayerDescription);
}

// Appends a copy of a version under a new number: first the title, then the layers. It returns the
// new number and the title's index, or -1 for both when the version or a free number cannot be
// found. Copying version 3 when the next number is 5 gives a title 5 and layers that all carry 5.
qint32 TYClass_QuarvoObject::LAYERS_CopyVersion(qint32 AActVersion, int& AVersionRecordIndex)
{
    AVersionRecordIndex = -1;
    TYClass_Table* titles = CATTABS_MasterTableNeeded(CatT_LayerDescription);
    if (!titles) return -1;
    const TYClass_Record* old = CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, AActVersion);
    if (!old) return -1;
    const qint32 number = CATTABS_GetNewVersionNumber(CatT_LayerDescription);
    if (number == -1) return -1;
    TYClass_Record* title = titles->AppendObjectRecord(false);
    title->AssignValues(old);
    // Runs after the values are copied and before the fields below are set, so that those have the
    // last word.
    titles->Edit_AfterRecordDuplicate(title);
    AVersionRecordIndex = titles->GetRecordCount() - 1;
    const int group = titles->FindFieldIndex(QStringLiteral("INTGRUPPE"));
    // The copy starts without a group. Otherwise the copy of a title with "ERST" would also count
    // as such in LAYERS_SEP3SchichtVersionIsERST.
    if (group >= 0) title->SetValue(group, QString());
    if (SameTextAscii(titles->StructureDescriptor(), QLatin1String(VersionS3TitleTable))) {
        title->SetValue(titles->FindFieldIndex(QStringLiteral("INTNEU")), QStringLiteral("2"));
        title->SetValue(titles->FindFieldIndex(QStringLiteral("INTBASIS")), QStringLiteral("0"));
    }
    // AssignValues has brought the old number along, and with it two titles would answer to the
    // same version.
    title->SetValueInt(2, number);

    const TYClass_Table* oldLayers = TTABS_FindTempTable(CatT_LayerDescription, AActVersion);
    // A version without layers gets just its title; no layer table is created for it, and the new
    // number is still returned.
    if (oldLayers && oldLayers->GetRecordCount() > 0) {
        TYClass_Table* layers = TTABS_FindTempTable(CatT_LayerDescription, number);
        if (!layers) layers = TTABS_AddTempTable(CatT_LayerDescription, number, QString());
        if (layers) {
            // A layer table may already exist under the new number, and its records must not mix
            // with the copied ones.
            layers->ClearRecords();
            for (int i = 0; i < oldLayers->GetRecordCount(); ++i) {
                TYClass_Record* copy = layers->AppendObjectRecord(false);
                copy->AssignValues(oldLayers->GetRecord(i));
                layers->Edit_AfterRecordDuplicate(copy);
                // Field 2 ties a layer to its version, so each copied layer needs the new number
                // as the title does.
                copy->SetValueInt(2, number);
            }
            TTABS_UpdateSummaryTable(CatT_LayerDescription);
        }
    }
    return number;
}

TYClass_Record*
TYClass_QuarvoObject::LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc,
                                                          QString& ALayerVersionDesc) const
{
    // The descriptor is handed back only together with a title: if none is found it is emptied
    // again, so a caller can test either of the two.
    ALayerVersionDesc = TABLES_GetDataTableDescriptorFromDisplayDataSource(ADisplayDataSourceDesc);
    TYClass_Record* title =
        CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, CATTABS_GetTableVersion(ALayerVersionDesc));
    if (!title) ALayerVersionDesc.clear();
    return title;
}

TYClass_Record*
TYClass_QuarvoObject::LAYERS_FindLayerVersionMasterRecord(const QString& ADisplayDataSourceDesc) const
{
    QString desc;
    return LAYERS_FindLayerVersionMasterRecord(ADisplayDataSourceDesc, desc);
}

// Takes over the title of a version from another object, always under a new number of this object,
// and makes sure a layer table exists for it. The layers themselves are not copied. The returned
// descriptor names the new version, not the one that was passed in.
QString TYClass_QuarvoObject::LAYERS_AddSourceVersion(const TYClass_QuarvoObject& ASourceQuarvoObject,
                                                      const QString& AVersionDesc)
{
    const TYClass_Table* sourceTitles = ASourceQuarvoObject.CATTABS_FindMasterTable(CatT_LayerDescription);
    const TYClass_Record* sourceTitle = ASourceQuarvoObject.CATTABS_GetMasterRecordByVersion(
        CatT_LayerDescription, CATTABS_GetTableVersion(AVersionDesc));
    // Checked before this object is touched, so an unknown source version leaves no title behind.
    if (!sourceTitles || !sourceTitle) return {};
    TYClass_Table* titles = CATTABS_MasterTableNeeded(CatT_LayerDescription);
    if (!titles) return {};
    const qint32 number = CATTABS_GetNewVersionNumber(CatT_LayerDescription);
    TYClass_Record* title = titles->AppendObjectRecord(false);
    VersionCopyByFieldName(*sourceTitles, *sourceTitle, *titles, *title);
    // Has to follow the copy by field names, which may have written the source's number into field
    // 2.
    title->SetValueInt(2, number);
    if (!TTABS_FindTempTable(CatT_LayerDescription, number))
        TTABS_AddTempTable(CatT_LayerDescription, number, QString());
    return CATTABS_GetTableDescriptor(CatT_LayerDescription, number);
}

// Takes over a version under these rules: if this object has the same number, that version is
// deleted and replaced under its number, otherwise the copy is added under a new one. With code
// "3" an existing version 3 is replaced as 3; without it the number comes from
// CATTABS_GetNewVersionNumber and need not be 3.
TYClass_QuarvoObject::TAssignLayerVersionResult
TYClass_QuarvoObject::LAYERS_KEBZ_AssignVersion(const TYClass_QuarvoObject& ASourceQuarvoObject,
                                                const QString& AVersionCode, bool ACopyLayers)
{
    const QString descriptor = QStringLiteral("SV_V") + AVersionCode;
    const qint32 sourceVersion = CATTABS_GetTableVersion(descriptor);
    const TYClass_Table* sourceTitles = ASourceQuarvoObject.CATTABS_FindMasterTable(CatT_LayerDescription);
    const TYClass_Record* sourceTitle =
        sourceTitles
            ? ASourceQuarvoObject.CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, sourceVersion)
            : nullptr;
    // Nothing has been deleted up to here, so a missing source leaves the version of this object
    // as it was.
    if (!sourceTitle) return SourceNotFound;
    TYClass_Table* titles = CATTABS_MasterTableNeeded(CatT_LayerDescription);
    if (!titles) return SourceNotFound;

    TAssignLayerVersionResult result = DestinationAdd;
    qint32 number = sourceVersion;
    if (CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, sourceVersion)) {
        // The old version goes before the new title is appended, so that no two titles carry the
        // number at the same time.
        CATTABS_DeleteVersion(CatT_LayerDescription, sourceVersion);
        result = DestinationReplace;
    } else {
        number = CATTABS_GetNewVersionNumber(CatT_LayerDescription);
    }
    // Looked up after the deletion, because a pointer fetched earlier could belong to the deleted
    // version. The table is emptied in either case, so that without ACopyLayers the version stands
    // there with no layers.
    TYClass_Table* layers = TTABS_FindTempTable(CatT_LayerDescription, number);
    if (!layers) layers = TTABS_AddTempTable(CatT_LayerDescription, number, QString());
    if (layers) layers->ClearRecords();
    TYClass_Record* title = titles->AppendObjectRecord(false);
    VersionCopyByFieldName(*sourceTitles, *sourceTitle, *titles, *title);
    title->SetValueInt(2, number);
    if (ACopyLayers && layers)
        if (const TYClass_Table* sourceLayers =
                ASourceQuarvoObject.TTABS_FindTempTable(CatT_LayerDescription, sourceVersion))
            for (int i = 0; i < sourceLayers->GetRecordCount(); ++i) {
                TYClass_Record* copy = layers->AppendObjectRecord(false);
                // Copied by field name and not by position, since the two objects may have
                // differently built layer tables.
                VersionCopyByFieldName(*sourceLayers, *sourceLayers->GetRecord(i), *layers, *copy);
                copy->SetValueInt(2, number);
            }
    return result;
}

void TYClass_QuarvoObject::LAYERS_RemoveVersions(const QStringList& ARemoveLayerVersions)
{
    // Each line holds a version code without the "SV_V" in front, blanks around it allowed. Codes
    // that do not name an existing version are passed over.
    for (const QString& line : ARemoveLayerVersions) {
        const qint32 version = CATTABS_GetTableVersion(QStringLiteral("SV_V") + line.trimmed());
        if (version >= 0 && CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, version))
            CATTABS_DeleteVersion(CatT_LayerDescription, version);
    }
}

// Picks the version with the highest rank in field 6. Ranks 2, 5, 5 choose the second title, as an
// equal rank does not displace an earlier one. Without titles the descriptor from
// LAYERS_GetSEPTabDesc is returned.
QString TYClass_QuarvoObject::LAYERS_GetBestMOSN2() const
{
    QString result = LAYERS_GetSEPTabDesc();
    const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription);
    if (!titles || titles->GetRecordCount() == 0) return result;
    const int idField = titles->FindFieldIndex(QStringLiteral("INTV"));
    qint32 version = titles->GetRecord(0)->GetValueInt(idField);
    qint32 best = 0;
    for (int i = 0; i < titles->GetRecordCount(); ++i) {
        const qint32 rank = titles->GetRecord(i)->GetValueInt(6);
        if (i == 0) {
            // The first title is the choice to beat, and its rank counts as at least 0. A later
            // title therefore needs a rank above 0 to be taken, even if the first has a negative
            // one.
            best = std::max(best, rank);
            continue;
        }
        if (rank > best) {
            best = rank;
            version = titles->GetRecord(i)->GetValueInt(idField);
        }
    }
    return CATTABS_GetTableDescriptor(CatT_LayerDescription, version);
}

// Writes the depths only when layers are found, so the caller has to set both values beforehand.
// The search ends at the first ground description, even if that has no borehole or no layers.
void TYClass_QuarvoObject::LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const
{
    for (const TYClass_Table* table : ObjectDataTables()) {
        if (table->EmptyTableClassData()) continue;
        const auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData());
        if (!ground) continue;
        if (ground->UGL_Boreholes()->Count() == 0) return;
        const TYClass_UGL_LayerData* data = ground->UGL_Boreholes()->Borehole(0)->LayerData();
        if (!data || data->LayerCount() == 0) return;
        // Top of the first and bottom of the last layer, which gives the full range as long as the
        // layers are stored in the order of their depths.
        ATop = data->Layer(0)->Top();
        ABottom = data->Layer(data->LayerCount() - 1)->Bottom();
        return;
    }
}

// Gives each row of the data table the ground unit found at its depth: field 0 is read as depth,
// field 2 receives the unit. On the way the depth table collects the layers of the units that were
// met.
void TYClass_QuarvoObject::LAYERS_AddGroundUnitData(TYClass_Table& ADataTable, TYClass_Table& ADepthTable,
                                                    const QString& AGroundUnitField) const
{
    QString macro = AGroundUnitField.trimmed();
    if (macro.startsWith(QLatin1Char('$'))) macro.remove(0, 1);
    if (macro.endsWith(QLatin1Char('$'))) macro.chop(1);
    // Only the part in front of the first dot names the layer data: "$TAB.UNIT$" becomes
    // "TAB.UNIT" and then "TAB".
    const QString tablePart = macro.section(QLatin1Char('.'), 0, 0);
    const auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(TABLES_FindLayerDataClass(tablePart));
    const TYClass_UGL_LayerData* data = borehole ? borehole->LayerData() : nullptr;
    if (!data) return;
    QStringList met;
    for (int i = 0; i < ADataTable.GetRecordCount(); ++i) {
        TYClass_Record* r = ADataTable.GetRecord(i);
        const double depth = r->GetValueReal(0);
        // A row without a readable depth, or with one outside the layers, keeps its field 2 and
        // adds nothing to the depth table.
        const TYClass_UGL_Layer* layer = std::isnan(depth) ? nullptr : data->FindMainLayerByDepth(depth);
        if (!layer) continue;
        const QString unit = layer->GroundUnit();
        r->SetValue(2, unit);
        // Each ground unit's layers go into the depth table once (names as a string list compares them).
        bool seen = false;
        for (const QString& m : std::as_const(met))
            seen = seen || m.compare(unit, Qt::CaseInsensitive) == 0;
        if (seen) continue;
        met << unit;
        data->FindAllLayerByGroundUnitName(unit, ADepthTable);
    }
}

// Fills this object with a single layer of the source object, stretched to ALayerHeight. Ground
// descriptions copy a layer with its sub-layers, other tables copy a main record with its
// components; in both, depths are counted from 0 at the top of the layer.
void TYClass_QuarvoObject::LAYERS_LayerPreview_Change(const TYClass_QuarvoObject& ASourceObject,
                                                      const QString& ADataTableDescriptor,
                                                      const QString& ADrawTableDescriptor,
                                                      const TYClass_UGL_Layers* AUGL_Layers, int ARecordIndex,
                                                      double ALayerHeight)
{
    // Empties this object before the source is looked up, so the source has to be a different
    // object.
    DataTables()->FreeAll();
    const TYClass_Table* source = ASourceObject.TABLES_FindTable(ADataTableDescriptor);
    if (!source || !TABLES_FindDataStructure(ADataTableDescriptor)) return;
    TYClass_Table* draw = TABLES_TableNeeded(ADrawTableDescriptor);
    if (!draw) return;
    draw->ClearRecords();
    if (draw->GetTableStructure()->GetDescription()->IsClassData()) {
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(draw->GetTableClassData());
        const TYClass_UGL_Layer* layer =
            AUGL_Layers && ARecordIndex >= 0 && ARecordIndex < AUGL_Layers->Count()
                ? AUGL_Layers->Layer(ARecordIndex)
                : nullptr;
        // The index is checked above, because it refers to the caller's layer list here and not to
        // a table. The preview stays empty if it does not fit.
        if (!ground || !layer) return;
        TYClass_UGL_Boreholes* boreholes = ground->UGL_Boreholes();
        TYClass_UGL_Borehole* borehole =
            boreholes->Count() > 0 ? boreholes->Borehole(0) : boreholes->AddBorehole();
        if (!borehole) return;
        if (const auto* source =
                QuarvoCast<TYClass_UGL_Borehole>(AUGL_Layers->GetParentClass(TYClass_UGL_Borehole::QClass))) {
            // Standard and description type come from the borehole that owns the layer. They are
            // taken over before the unit is read from the preview's borehole below.
            borehole->SetStandardID(source->StandardID());
            borehole->SetDescriptionTypeMacro(source->DescriptionTypeMacro());
        }
        const double top = layer->Top();
        const double bottom = layer->Bottom();
        // Sub-layers are scaled into the same converted height as the layer, so
        // that they stay inside it whatever the depth unit.
        const double height = PreviewHeightInUnit(ALayerHeight, borehole->UnitSystemSymbol(false, -1));
        const auto scaled = [&](double d) {
            // A layer from 2 to 4 with height 10 puts a sub-layer boundary at 3 to (3 - 2) * 10 /
            // 2 = 5. A layer without thickness would divide by zero and uses the height as plain
            // factor.
            return bottom - top == 0 ? (d - top) * height : (d - top) * height / (bottom - top);
        };
        auto* copy = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        // Brings the sub-layers along with their old depths, which is why they are scaled on the
        // copy afterwards and the source stays as it is.
        copy->AssignClass(layer);
        copy->SetBottom(height);
        TYClass_UGL_SubLayers* subs = copy->UGL_SubLayers();
        for (int i = 0; i < subs->Count(); ++i) {
            auto* sub = subs->At<TYClass_UGL_SubLayer>(i);
            // An undefined depth must stay undefined, as a scaled value would turn it into a real
            // boundary.
            if (sub->TopDefined()) sub->SetTop(scaled(sub->Top()));
            if (sub->BottomDefined()) sub->SetBottom(scaled(sub->Bottom()));
        }
        return;
    }
    const TYClass_Record* main = source->FindTypeDependedRecord(ARecordIndex);
    if (!main) return;
    const TYClass_TableStructure* s = draw->GetTableStructure();
    // Both indexes come from the drawing table but are also used on the source's records below, so
    // the depth fields need the same positions in both tables.
    const int toField = s->GetDepthToFldNr();
    const int fromField = s->GetDepthFromFldNr();
    TYClass_Record* copy = draw->AppendObjectRecord(false);
    copy->AssignValues(main);
    // Components share the depth fields of their main layer, so they are
    // scaled into the same converted height.
    const double height =
        toField >= 0 ? PreviewHeightInUnit(ALayerHeight, s->GetFieldDefs()->Field(toField)->Field_Unit())
                     : ALayerHeight;
    // Overwrites the copied depth with the height, written with a point and two decimals: a height
    // of 1 is stored as 1.00.
    if (toField >= 0) copy->SetValue(toField, FloatToStrFixedPoint(2, height));
    if (!source->HasLayerComponents()) return;
    const TYClass_TableStructure* ss = source->GetTableStructure();
    const qint32 layer = main->GetValueInt(ss->GetDepthLayerIDFld());
    double top = 0, bottom = 0;
    LAYERS_GetMainFromTo(source, layer, QString(), top, bottom);
    // Without thickness there is nothing to scale against, so the components are left out and the
    // main record stands alone. The division below relies on this check.
    if (bottom - top <= 0) return;
    QList<TYClass_Record*> components;
    LAYERS_GetLayerComponents(*source, ss->GetDepthLayerIDFld(), layer, ss->GetDepthLayerCntFld(),
                              components);
    const auto scaled = [&](double d) { return (d - top) * height / (bottom - top); };
    for (const TYClass_Record* c : std::as_const(components)) {
        TYClass_Record* row = draw->AppendObjectRecord(false);
        row->AssignValues(c);
        for (int field : {fromField, toField}) {
            // Empty depths stay empty in the copy. With a layer from 2 to 4 and height 1, a
            // component depth of 2.5 becomes 0.25.
            if (field < 0 || c->GetValueEmpty(field)) continue;
            const double d = c->GetValueReal(field);
            if (!std::isnan(d)) row->SetValue(field, FloatToStrFixedPoint(2, scaled(d)));
        }
    }
}

// Lets the borehole behind the data source write its layers into the given table. If there is no
// such borehole or it has no layer data, the table is left as it came.
void TYClass_QuarvoObject::SVQ_GroundDescriptionPrepareTable(const QString& ADataSource,
                                                             TYClass_Table& ALayerTable) const
{
    if (const auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(TABLES_FindLayerDataClass(ADataSource)))
        if (const TYClass_UGL_LayerData* data = borehole->LayerData())
            data->CreateQuarvoLayerTable(ALayerTable);
}

// Collects the samples whose depth in field 4 lies above AVon and up to ABis. The result is a null
// pointer instead of an empty list, so callers test the pointer and not the count.
QuarvoPtr<TYClass_Table> TYClass_QuarvoObject::SAMPLES_CreateSampleList(double AVon, double ABis,
                                                                        const QString& ASampleTypes) const
{
    const TYClass_Table* samples = TABLES_FindTableByType(9);
    if (!samples || samples->GetRecordCount() == 0) return nullptr;
    const int typeField = samples->FieldDefs()->GetFirstPrimarySignField();
    // The names are split at the comma and compared as they are, so "A, B" looks for " B" with its
    // blank. An empty text takes all types.
    const QStringList types = ASampleTypes.isEmpty() ? QStringList() : ASampleTypes.split(QLatin1Char(','));
    QuarvoPtr<TYClass_Table> list = TY_Quarvo::CreateRoot<TYClass_Table>();
    list->TableStructure()->AssignClass(samples->GetTableStructure());
    for (int i = 0; i < samples->GetRecordCount(); ++i) {
        const TYClass_Record* r = samples->GetRecord(i);
        const double d = r->GetValueReal(4);
        // The upper limit is left out and the lower one included, so a sample on the boundary of
        // two layers belongs to one of them. At 4.0 it goes to the layer from 2 to 4 and not to
        // the one from 4 to 6.
        if (std::isnan(d) || !(AVon < d && d <= ABis)) continue;
        // If types are asked for but the table has no field for them, no sample is taken.
        if (!types.isEmpty() && (typeField < 0 || !types.contains(r->GetValue(typeField)))) continue;
        list->AddRecord(r);
    }
    if (list->GetRecordCount() == 0) return nullptr;
    return list;
}

// Gives the samples of one layer, of whatever type. A layer stores just its bottom here, so its
// top is the bottom of the record before it, and 0 for the first record.
QuarvoPtr<TYClass_Table>
TYClass_QuarvoObject::SAMPLES_CreateSampleList(const QString& ADesc, int ARecordIndex, qint32 ALayerID) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADesc);
    const TYClass_Record* layer = s ? TABLES_GetRecord(ADesc, ARecordIndex, ALayerID) : nullptr;
    if (!layer) return nullptr;
    const int toField = s->GetDepthToFldNr();
    const TYClass_Record* above =
        ARecordIndex > 0 ? TABLES_GetRecord(ADesc, ARecordIndex - 1, ALayerID) : nullptr;
    const double von = above ? above->GetValueRealZero(toField) : 0;
    return SAMPLES_CreateSampleList(von, layer->GetValueRealZero(toField), QString());
}

bool TYClass_QuarvoObject::SAMPLES_FindSampleByInvID(const QString& ASearchInvID, TYClass_Record*& AnPRBDS,
                                                     TYClass_TableStructure*& ASampleTabDef) const
{
    AnPRBDS = nullptr;
    // The structure is handed back even when the sample is not found; the record pointer or the
    // return value tells whether there was a match.
    ASampleTabDef = TABLES_FindDataStructure(9);
    const TYClass_Table* samples = TABLES_FindTableByType(9);
    if (!samples || !ASampleTabDef) return false;
    for (int i = 0; i < samples->GetRecordCount(); ++i)
        if (samples->GetRecord(i)->GetValue(2) == ASearchInvID) {
            AnPRBDS = samples->GetRecord(i);
            return true;
        }
    return false;
}

QString TYClass_QuarvoObject::SAMPLES_CreateDefaultTranslation() const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(9);
    if (!s || s->GetFieldDefs()->Count() <= 4) return {};
    // Builds the macro from field 4, the field that the sample list reads as depth. If it is
    // called DEPTH, the result is "$DEPTH$".
    return QLatin1Char('$') + s->GetFieldDefs()->Field(4)->Field_Name() + QLatin1Char('$');
}

// False leaves the value at 0, but the other two outputs tell why: a field of -1 means the table
// or the field is absent, a valid field with a null record means that no sample has this ID.
bool TYClass_QuarvoObject::SAMPLES_GetSampleCondition(const QString& AINVID, TYClass_Record*& ASampleRecord,
                                                      int& ASMPCONDField, qint32& ASMPCONDValue) const
{
    ASampleRecord = nullptr;
    ASMPCONDValue = 0;
    const TYClass_Table* samples = TABLES_FindTableByType(9);
    ASMPCONDField = samples ? samples->FindFieldIndex(QStringLiteral("SMP_COND")) : -1;
    if (ASMPCONDField == -1) return false;
    ASampleRecord = samples->FindRecordByINVID(AINVID);
    if (!ASampleRecord) return false;
    ASMPCONDValue = ASampleRecord->GetValueInt(ASMPCONDField);
    return true;
}

// Appends a record that links this object to another element. Fields 2 and 4 both take the
// object's own ID, fields 3 and 5 the two texts of the target.
void TYClass_QuarvoObject::TABLES_InsertLink(int ALnkType, const QString& AInv, const QString& AInvT)
{
    TYClass_Table* links = TABLES_TableNeeded(ALnkType);
    if (!links) return;
    const QString own = INVID_GetLocationINVID();
    TYClass_Record* link = links->AppendObjectRecord(false);
    link->SetValue(2, own);
    link->SetValue(4, own);
    link->SetValue(3, AInv);
    link->SetValue(5, AInvT);
}

// Returns the number of changed values. A result of 0 has several causes, and AWasReadOnly singles
// out the one where the table or field must not be edited.
int TYClass_QuarvoObject::TABLES_SearchAndReplace(const QString& ATab, const QString& AFieldName,
                                                  const QString& AToSearch, const QString& AToReplace,
                                                  bool& AWasReadOnly, bool AWithWildCard)
{
    AWasReadOnly = false;
    const QString ground = QuarvoObjectDefinitions()->GroundDescription_GetObjectStructureDescriptor();
    QString tableDesc = ATab;
    // Names with the ground description's descriptor and a colon in front all live in one table,
    // so the lookup uses the descriptor alone. ATab itself is kept for the borehole lookup below,
    // which needs the full name.
    if (!ground.isEmpty() && AsciiUpper(ATab).startsWith(AsciiUpper(ground) + QLatin1Char(':')))
        tableDesc = ground;
    TYClass_Table* table = TABLES_FindTable(tableDesc);
    if (!table) return 0;
    const int field = table->FindFieldIndex(AFieldName);
    const bool editable = table->Description()->AllowEdit();
    // A field that is not among the table's fields does not count as read-only. It may still be
    // one of the borehole's names, so the test for a missing field follows after the borehole
    // branch.
    if (!editable || (field >= 0 && table->FieldDefs()->Field(field)->IsReadOnly())) {
        AWasReadOnly = true;
        return 0;
    }
    if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(TABLES_FindLayerDataClass(ATab))) {
        const int changed = borehole->SearchAndReplace(AFieldName, AToSearch, AToReplace);
        // The borehole's data changes without touching a record, so no record state shows it and
        // the table has to be marked itself.
        if (changed > 0) table->TableData()->WasUpdateC = true;
        return changed;
    }
    if (field < 0) return 0;
    const TYClass_TableStructure* s = table->GetTableStructure();
    int count = 0;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        TYClass_Record* r = table->GetRecord(i);
        QString old = r->GetValue(field);
        if (old.isEmpty()) {
            // Only the searches for "everything" take empty fields.
            if (!AWithWildCard || (AToSearch != QLatin1String("*") && AToSearch != QLatin1String("* *")))
                continue;
            // The empty value takes on the search text, so that search and value are equal in the
            // call below and the replacement is written into the empty field.
            old = AToSearch;
        } else if (AWithWildCard && AToSearch == QLatin1String("* *")) {
            // The marker of the empty values only, no pattern: as one it
            // would take every value with a blank in it.
            continue;
        }
        QString search = AToSearch;
        // A matching pattern is replaced by the value it matched, so the whole value is exchanged:
        // for "San*" and the value "Sand" the search becomes "Sand". Without a match the text goes
        // on as it was typed.
        if (AWithWildCard && MatchesWildcard(old, AToSearch, true)) search = old;
        QString newText;
        // Only values for which the replacement reports success are written, marked as updated and
        // counted.
        if (!TABLES_ReplaceCodes(*s, field, newText, AToReplace, search, old)) continue;
        r->SetValue(field, newText);
        r->SetRecordState(trst_update);
        ++count;
        // Changes in the table of type 1 are also reported by field name, once for each changed
        // record.
        if (table->TableType() == 1) TABLES_CheckSetLocRegUpdate(AFieldName);
    }
    return count;
}
