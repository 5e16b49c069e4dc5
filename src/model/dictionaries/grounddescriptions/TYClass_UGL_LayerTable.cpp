// A ground description as the layer tables that logs, layer queries, reports
// and exports read, and the derived tables of a graphic: one continuous log
// of the samples' layers and a description text per sample.
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "model/dictionaries/grounddescriptions/IUGLObjectHost.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"

namespace {

// Boreholes with a description type append ':' and the macro to this descriptor, so macro LAB gets
// its own log table under "%Y1SMPGD:LAB" beside the plain one.
const QString kSampleLogDescriptor = QStringLiteral("%Y1SMPGD");
const QString kSampleDescriptionField = QStringLiteral("%SMPDESC");

// Gives null when the borehole has no ground description or that has no host. The callers treat
// this as nothing to derive and return.
IUGLObjectHost* UGLTableHost(const TYClass_UGL_Borehole& Borehole)
{
    const TYClass_UGL_ObjectGroundDescription* gd = Borehole.GroundDescription();
    return gd ? gd->ObjectHost() : nullptr;
}

// The structure the object holds for the table, else the table's own.
TYClass_TableStructure* UGLStructureOf(IUGLObjectHost* Host, TYClass_Table& Table)
{
    // The object's structure wins over the table's own, so fields added through the result may sit
    // in a structure the table does not use yet. UGLTakeStructure closes that gap afterwards.
    if (Host)
        if (TYClass_TableStructure* s = Host->ObjectStructure(Table.TableDescriptor())) return s;
    return Table.GetTableStructure();
}

// The table follows a structure that was changed apart from it.
void UGLTakeStructure(TYClass_Table& Table, const TYClass_TableStructure& Structure)
{
    TYClass_TableStructure* own = Table.TableStructure();
    // When UGLStructureOf fell back to the table's own structure, the change is already in place
    // and there is nothing to map.
    if (!own || own == &Structure) return;
    // The mapping runs while the table's own structure still lists the old fields. Only then is
    // that list replaced by the new one, so keep this order.
    Table.MapToStructure(Structure.FieldDefs());
    own->AssignClass(&Structure);
}

// Writes the property values of the main ground type into the fields named Prefix plus the
// four-digit property GUID: prefix "UGL_0003_" and property 1 give "UGL_0003_0001". A missing
// description, ground type or property list writes nothing.
void UGLWriteGroundTypeFields(const TYClass_UGL_Description* Description, const QString& Prefix,
                              const TYClass_FieldDefs& Fields, TYClass_Record& Record)
{
    const TYClass_UGL_GroundType* type = Description ? Description->MainGroundType() : nullptr;
    const TYClass_UGL_Properties* properties = type ? type->UGL_Properties() : nullptr;
    for (int i = 0; properties && i < properties->Count(); ++i) {
        const TYClass_UGL_Property* p = properties->Property(i);
        // Empty values are not written, so their cells stay as the new record has them.
        if (!p || p->PropValue().isEmpty()) continue;
        const int field = Fields.FindFieldIndex(
            Prefix + QStringLiteral("%1").arg(p->PropertyGUID(), 4, 10, QLatin1Char('0')));
        // A property without a field in this structure is passed over, not treated as an error.
        if (field >= 0) Record.SetValue(field, p->PropValue());
    }
}

}  // namespace

// ---- Layer table ----------------------------------------------------------------------------

void TYClass_UGL_LayerData::CreateQuarvoLayerTable(TYClass_Table& LayerTable) const
{
    const TYClass_UGL_Borehole* borehole = Borehole();
    const TYClass_UGL_Conf* conf = borehole ? borehole->UGL_Config() : nullptr;
    // Without a borehole or its configuration the table keeps the structure and records it came
    // with.
    if (!conf) return;
    QuarvoPtr<TYClass_TableStructure> full =
        conf->CreateLayerTableStructure(true, borehole->DepthField(false));
    TYClass_TableStructure* own = LayerTable.TableStructure();
    if (!full || !own) return;
    // The table takes over the content of the temporary structure, which is then released. The
    // field indexes below must therefore come from the table's own structure and not from the
    // released one.
    own->AssignClass(full.get());
    full.reset();
    const TYClass_FieldDefs& fields = *own->FieldDefs();
    // A field that the configuration leaves out gives a negative index, and each write below
    // checks for that before it uses the column.
    const int from = fields.FindFieldIndex(QStringLiteral("DEPTHFROM"));
    const int to = fields.FindFieldIndex(QStringLiteral("DEPTHTO"));
    const int id = fields.FindFieldIndex(QStringLiteral("LAYERID"));
    const int counter = fields.FindFieldIndex(QStringLiteral("LAYERCNTR"));
    const QString prefix = QStringLiteral("UGL_%1_").arg(borehole->UGL_StandardID(), 4, 10, QLatin1Char('0'));
    for (int l = 0; l < LayerCount(); ++l) {
        TYClass_UGL_Layer* layer = Layer(l);
        if (!layer) continue;
        TYClass_Record* record = LayerTable.AppendRecord();
        // The ID is the layer's index in the list, and sub-layers repeat the ID of their layer.
        // The counter tells them apart: 0 is the layer itself, 1 its first sub-layer. A null entry
        // in the list leaves a gap in the IDs.
        if (id >= 0) record->SetValueInt(id, l);
        if (counter >= 0) record->SetValueInt(counter, 0);
        // A main layer writes only its bottom. DEPTHFROM stays empty here and is filled for
        // sub-layers alone.
        if (to >= 0) record->SetValueReal(to, layer->Bottom(), 2);
        // The tag refers to the layer's own description object, not to a copy, so it is of use
        // only as long as the layer exists.
        record->QuarvoTag = layer->UGL_Description();
        // An interbedded main layer leaves its property fields empty; the values then appear in
        // the records of its sub-layers.
        if (layer->UGL_Description() && !layer->UGL_Description()->IsInterbedded())
            UGLWriteGroundTypeFields(layer->UGL_Description(), prefix, fields, *record);
        const TYClass_UGL_SubLayers* subs = layer->UGL_SubLayers();
        for (int s = 0; subs && s < subs->Count(); ++s) {
            const TYClass_UGL_SubLayer* sub = subs->SubLayer(s);
            if (!sub) continue;
            TYClass_Record* subRecord = LayerTable.AppendRecord();
            if (id >= 0) subRecord->SetValueInt(id, l);
            if (counter >= 0) subRecord->SetValueInt(counter, s + 1);
            // An undefined top or bottom leaves its cell empty, so a reader can tell it from a
            // depth of 0.00.
            if (from >= 0 && sub->TopDefined()) subRecord->SetValueReal(from, sub->Top(), 2);
            if (to >= 0 && sub->BottomDefined()) subRecord->SetValueReal(to, sub->Bottom(), 2);
            subRecord->QuarvoTag = sub->UGL_Description();
            // Sub-layers write their values also when interbedded.
            UGLWriteGroundTypeFields(sub->UGL_Description(), prefix, fields, *subRecord);
        }
    }
}

// Writes by fixed position, without a look-up by name. Positions 4 to 8 must match the order of
// the fields that CreateLayerTableStructure() delivers; if a field moves there, selections would
// silently compare the wrong column.
void TYClass_UGL_Borehole::FillOutLayerRecord(const TYClass_UGL_Layer& Layer, TYClass_Record& Record) const
{
    Record.SetValueReal(4, Layer.Top(), 2);
    Record.SetValueReal(5, Layer.Bottom(), 2);
    Record.SetValue(6, Layer.Description());
    Record.SetValue(7, Layer.GroundUnit());
    Record.SetValue(8, Layer.UnitSymbol());
}

// Tests the expression against a single temporary record that holds the main layer at the depth.
// The record belongs to no table, so the field definitions of the temporary structure are what
// link the names in the expression to positions in the record.
bool TYClass_UGL_Borehole::CalulateLayerSelection(const QString& Expression, double BottomDepth) const
{
    const TYClass_UGL_Layer* layer = LayerData()->FindMainLayerByDepth(BottomDepth);
    // A depth without a main layer counts as not selected, whatever the expression says.
    if (!layer) return false;
    QuarvoPtr<TYClass_TableStructure> structure = CreateLayerTableStructure();
    if (!structure) return false;
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
    FillOutLayerRecord(*layer, *record);
    return RecordMatchesSelection(Expression, record.get(), structure->FieldDefs());
}

// ---- Graphics -------------------------------------------------------------------------------

void TYClass_UGL_ObjectGroundDescription::GObjectClassData_PrepareForGraphic(TY_Quarvo* Database,
                                                                             const QString& UnitSystem)
{
    inherited::GObjectClassData_PrepareForGraphic(Database, UnitSystem);
    // The log's table is the parent of this object. Without that table or a host there is nothing
    // to extend.
    auto* table = QuarvoCast<TYClass_Table>(ParentQuarvo);
    if (!table || !FHost) return;
    TYClass_TableStructure* structure = nullptr;
    try {
        structure = UGLStructureOf(FHost, *table);
    } catch (const EPlatformError&) {
        // If the structure look-up throws, the graphic is prepared without the extra fields and
        // derived tables, and the error goes no further.
        return;
    }
    if (!structure) return;
    TYClass_FieldDefs* fields = structure->FieldDefs();
    // Structures of the configuration's layer table have the field already;
    // a second one would make look-ups by name ambiguous.
    if (!fields->FindFieldDef(QStringLiteral("UNITSYMBOL")))
        fields->AddTextFieldDef(QStringLiteral("UNITSYMBOL"), 254, GetResString(2073));
    TYClass_UGL_Boreholes* boreholes = UGL_Boreholes();
    // The fields of all boreholes are collected first, so that the table is mapped once, to the
    // complete list, before any derived table is built.
    for (int i = 0; i < boreholes->Count(); ++i)
        if (boreholes->Borehole(i)) boreholes->Borehole(i)->AddSpecialTranslationStyleFields(*fields);
    UGLTakeStructure(*table, *structure);
    const QString descriptor = table->TableDescriptor();
    for (int i = 0; i < boreholes->Count(); ++i) {
        TYClass_UGL_Borehole* borehole = boreholes->Borehole(i);
        if (!borehole) continue;
        // The log comes first because it registers the structures whose tables the description
        // step then requests. The flag makes the borehole at index 0 the one that fills the plain
        // log.
        borehole->CreateSampleBorelog_PrepareForGraphic(descriptor, i == 0);
        borehole->CreateSampleDescriptions_PrepareForGraphic(i == 0);
    }
}

void TYClass_UGL_Borehole::CreateSampleBorelog_PrepareForGraphic(const QString& Descriptor,
                                                                 bool IsFirstBorelog)
{
    IUGLObjectHost* host = UGLTableHost(*this);
    if (!host || !host->ObjectStructure(Descriptor)) return;
    // Registers a structure derived from Descriptor, requests its table and fills the borehole
    // found there with the layers of this one's samples. If the table holds no such class data,
    // the log is skipped.
    const auto build = [&](const QString& LogDescriptor, const QString& DisplayName) {
        host->AddStructurePrepareForGraphic(LogDescriptor, DisplayName, Descriptor, 1281, 9, 40);
        TYClass_Table* table = host->TableNeeded(LogDescriptor);
        auto* log = table ? QuarvoCast<TYClass_UGL_Borehole>(table->GetTableClassData()) : nullptr;
        if (!log) return;
        log->SetStandardID(StandardID());
        log->SetDescriptionTypeMacro(DescriptionTypeMacro());
        log->FSampleGD_Config_Descriptor = Descriptor;
        TYClass_UGL_Layers* layers = log->LayerData()->UGL_Layers();
        // One continuous log: the running depth starts at 0, gaps become
        // empty layers and overlaps are cut at the running depth.
        double running = 0;
        // Samples S1 at 1.0 with a layer down to 1.0, S2 at 3.0 with layers to 0.5 and 1.5, and S3
        // at 4.0 with a layer to 1.0 give 0-1 empty, 1-2, 2-3 empty, 3-3.5, 3.5-4.5 and 4.5-5.
        // Samples are taken in list order without sorting.
        for (int s = 0; s < SampleData()->SampleCount(); ++s) {
            const TYClass_UGL_Sample* sample = SampleData()->Sample(s);
            const TYClass_UGL_LayerData* data = sample ? sample->LayerData() : nullptr;
            for (int l = 0; data && l < data->LayerCount(); ++l) {
                const TYClass_UGL_Layer* layer = data->Layer(l);
                if (!layer) continue;
                // Layer depths count from the top of their sample, so the sample's top is added to
                // get depths in the log.
                const double top = sample->SampleTop + layer->Top();
                const double bottom = sample->SampleTop + layer->Bottom();
                // A layer that ends at or above the running depth is already covered and would
                // have no thickness left, so it is dropped.
                if (CompareFloatTolerant(bottom, running) <= 0) continue;
                if (CompareFloatTolerant(running, top) < 0) {
                    auto* filler = layers->AddClassToCollection<TYClass_UGL_Layer>();
                    // Only bottoms are set in the log. A layer's top follows from the bottom
                    // before it, which is what cuts an overlapping layer without further work.
                    filler->SetBottom(top);
                    filler->RuntimeEmptySampleLayer = true;
                }
                auto* copy = layers->AddClassToCollection<TYClass_UGL_Layer>();
                copy->AssignClass(layer);
                // Must follow AssignClass, which brings along the bottom relative to the sample.
                copy->SetBottom(bottom);
                running = bottom;
            }
        }
    };
    // A first borehole that also has a description type fills both logs, the plain one and the one
    // of its type.
    if (IsFirstBorelog) build(kSampleLogDescriptor, QStringLiteral("Sample ground descriptions"));
    if (!DescriptionTypeMacro().isEmpty()) {
        const TYClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType();
        build(kSampleLogDescriptor + u':' + DescriptionTypeMacro(),
              QStringLiteral("Sample ground descriptions ") +
                  (type ? type->DescriptionTypeFullName() : QString()));
    }
}

void TYClass_UGL_Borehole::CreateSampleDescriptions_PrepareForGraphic(bool IsFirstBorelog)
{
    IUGLObjectHost* host = UGLTableHost(*this);
    TYClass_Table* sampleTable = host ? host->SampleTable() : nullptr;
    if (!sampleTable) return;
    // Makes sure the table has the description field, then writes one text per sample into the
    // matching record.
    const auto write = [&](TYClass_Table* Table) {
        if (!Table) return;
        TYClass_TableStructure* structure = UGLStructureOf(host, *Table);
        if (!structure) return;
        if (!structure->FieldDefs()->FindFieldDef(kSampleDescriptionField))
            structure->FieldDefs()->AddMemoFieldDef(kSampleDescriptionField,
                                                    QStringLiteral("Ground description"));
        UGLTakeStructure(*Table, *structure);
        // Looked up again in the table itself, because the mapping may have changed its fields.
        const int field = Table->FindFieldIndex(kSampleDescriptionField);
        if (field < 0) return;
        for (int s = 0; s < SampleData()->SampleCount(); ++s) {
            const TYClass_UGL_Sample* sample = SampleData()->Sample(s);
            if (!sample) continue;
            TYClass_Record* record = nullptr;
            // The first record whose value at position 2 equals the sample's INVID is taken.
            // Tables passed in here must keep the INVID at that position.
            for (int r = 0; r < Table->RecordCount() && !record; ++r)
                if (TYClass_Record* candidate = Table->GetRecord(r);
                    candidate && SameTextAscii(candidate->GetValue(2), sample->INVID()))
                    record = candidate;
            if (!record) continue;
            QStringList texts;
            const TYClass_UGL_LayerData* data = sample->LayerData();
            // Each layer text ends with a full stop and the texts are joined by blanks, so layers
            // B and C give "B. C.". A sample without layers writes an empty text.
            for (int l = 0; l < data->LayerCount(); ++l)
                if (data->Layer(l)) texts << data->Layer(l)->DescriptionWithoutLF() + u'.';
            record->SetValue(field, texts.join(u' '));
        }
    };
    const QString choice = host->ExportDescriptionType();
    if (!choice.isEmpty()) {
        // With a type chosen for the export, only boreholes of that type write, and they write to
        // the sample table and the plain log. The first borehole has no special role then.
        if (DescriptionTypeMacro() != choice) return;
        write(sampleTable);
        write(host->TableNeeded(kSampleLogDescriptor));
        return;
    }
    if (IsFirstBorelog) {
        write(sampleTable);
        write(host->TableNeeded(kSampleLogDescriptor));
    }
    // Without a choice, a borehole with a description type also writes to the log of its own type,
    // whether it is the first or not.
    if (!DescriptionTypeMacro().isEmpty())
        write(host->TableNeeded(kSampleLogDescriptor + u':' + DescriptionTypeMacro()));
}
