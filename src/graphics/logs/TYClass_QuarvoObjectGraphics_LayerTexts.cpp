// The layer texts of a log column: one text per layer from the column's
// macro, whose sections between two "§" are translated once per component
// of the layer, over a plain layer table or a ground description's borehole.
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TQuarvoTranslateElevationScope.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using QuarvoObjectGraphics::KeepsRecordOrder;
using QuarvoObjectGraphics::TLayerComponents;
using QuarvoObjectGraphics::UsableLayerRange;

const QChar SectionSign(0x00A7);

// Replaces each section between two "§" (both included) by what Expand
// makes of its inner text; the search goes on behind the replacement, so
// its text is never expanded again. An unpaired "§" stays.
QString ExpandComponentSections(const QString& Macro, const std::function<QString(const QString&)>& Expand)
{
    // Works on a copy whose length changes with each replacement, so the positions below are
    // always taken from the current text and never from Macro.
    QString text = Macro;
    qsizetype open = text.indexOf(SectionSign);
    while (open >= 0) {
        const qsizetype close = text.indexOf(SectionSign, open + 1);
        if (close < 0) break;
        const QString inner = text.mid(open + 1, close - open - 1);
        // An empty section is dropped without calling Expand: "x§§y" becomes "xy".
        const QString replacement = inner.isEmpty() ? QString() : Expand(inner);
        // The count covers both signs. In "a§b§c" open is 1 and close is 3, so three characters
        // are replaced.
        text.replace(open, close - open + 1, replacement);
        // Starts behind the inserted text, so a "§" that came in with it cannot pair with a later
        // one. "§$SOIL$§§" over "sand" gives "sand§": the last sign finds no partner and stays.
        open = text.indexOf(SectionSign, open + replacement.size());
    }
    return text;
}

// A component text begins at its first character that is no line break.
QString WithoutLeadingLineBreaks(const QString& Text)
{
    // Carriage returns and line feeds count alike, in any mix. Breaks after the first other
    // character are kept.
    qsizetype i = 0;
    while (i < Text.size() && (Text[i] == QLatin1Char('\r') || Text[i] == QLatin1Char('\n')))
        ++i;
    // When the text holds nothing but line breaks, i equals its size and the result is empty,
    // which makes AddSubLayerText drop the text.
    return Text.mid(i);
}

// The one place where sub-layer texts enter the list, for table components and borehole sub-layers
// alike, so its filters hold for both. SortBy may differ from At: a text can stand at the middle
// of its range and still be ordered by its top.
void AddSubLayerText(TSVO_SubLayerTexts& Subs, double Top, double Bottom, double At, double SortBy,
                     const QString& Text)
{
    const QString text = WithoutLeadingLineBreaks(Text);
    if (text.isEmpty()) return;
    // No depth that is no number reaches the sorted list.
    for (double depth : {Top, Bottom, At, SortBy})
        if (!std::isfinite(depth)) return;
    // Created only after all checks have passed, since NaN compares false with everything and
    // would have no defined place in the order. Infinite depths are turned away too.
    QuarvoPtr<TSVO_SubLayerText> sub = TSVO_SubLayerText::Create(Top, Bottom, At, SortBy);
    sub->TheText = text;
    // Ownership passes to the list here; sub must not be used afterwards.
    Subs.Insert(std::move(sub));
}

// A depth of a component record, NaN when the field is missing, empty or
// no number.
double ComponentDepth(const TYClass_Record& R, int Field)
{
    // A structure without such a field reports a negative index, which must not reach
    // GetValueReal.
    if (Field < 0) return NAN;
    const double value = R.GetValueReal(Field);
    // Infinity becomes NaN as well, so the caller can decide with isnan alone whether a depth is
    // there.
    return std::isfinite(value) ? value : NAN;
}

// The component's text placed by its own depths within its layer HG..LG.
void AddComponentText(TSVO_SubLayerTexts& Subs, const TYClass_TableStructure& Structure,
                      const TYClass_Record& Component, double HG, double LG, const QString& Text)
{
    // The depths stay apart from HG and LG at first, because which of them exist decides where the
    // text stands and how it is sorted.
    const double from = ComponentDepth(Component, Structure.GetDepthFromFldNr());
    const double to = ComponentDepth(Component, Structure.GetDepthToFldNr());
    const bool hasFrom = !std::isnan(from), hasTo = !std::isnan(to);
    if (hasFrom && hasTo) {
        // With both depths known the text stands in the middle but sorts by its top: 2 to 3 m
        // gives position 2.5 and sort depth 2.
        AddSubLayerText(Subs, from, to, from + (to - from) / 2, from, Text);
        return;
    }
    if (!hasFrom && !hasTo) {
        // A component without depths takes the whole layer and stands at its top: in a layer from
        // 1 to 4 m it gets range 1-4, position 1 and sort depth 1.
        AddSubLayerText(Subs, HG, LG, HG, HG, Text);
        return;
    }
    // With one depth known, the layer supplies the other end and the text stands at the known
    // depth. In a layer from 1 to 4 m, a lone lower depth of 3 gives range 1-3 at 3, a lone upper
    // depth of 2 gives range 2-4 at 2.
    const double top = hasFrom ? from : HG;
    const double bottom = hasFrom ? LG : to;
    double at = hasFrom ? from : to;
    // A text at the layer's bottom would stand beside the next layer.
    if (at == LG) at -= 0.001;
    AddSubLayerText(Subs, top, bottom, at, at, Text);
}

// One record macro with its components from the index.
void CalculateRecordMacro(TYClass_QuarvoObject& Object, const TYClass_Table& Table,
                          const TLayerComponents& Components, const TYClass_Record& Record, double HG,
                          double LG, const QString& Macro, qint32 TranslationID, const QString& UnitSystem,
                          const TLTO_CalculatedLocTypeVars& Vars, TSVO_TransOpts TransOpts,
                          TSVO_LayerTexts& Texts, TSVO_SubLayerTexts* Subs)
{
    // Dereferenced below for each component text, so callers must have checked that the table has
    // a structure.
    const TYClass_TableStructure* structure = Table.GetTableStructure();
    // Layer and component records go through the same variables. A depth variable inside a section
    // therefore gives the depths of the layer, not those of the component; only the record fields
    // change.
    const auto translate = [&](const QString& AMacro, const TYClass_Record& ARecord) {
        return Object.TRANSLATE_RecordData(AMacro, TranslationID, TransOpts, &Vars, structure, &ARecord,
                                           UnitSystem);
    };
    const QString expanded = ExpandComponentSections(Macro, [&](const QString& Inner) {
        // Without components the signs merely disappear around a text translated for the layer
        // itself. This path adds nothing to Subs, even when a list is given.
        if (!Components.HasComponents) return translate(Inner, Record);
        QString joined;
        for (const TYClass_Record* c : Components.Of(Record)) {
            const QString text = translate(Inner, *c);
            // Skipped before the branch, so an empty component text leaves no entry in either
            // form.
            if (text.isEmpty()) continue;
            // With a list the component texts go there and the section shrinks to nothing in the
            // layer's text; without one they are strung together in the order the index returns
            // them.
            if (Subs)
                AddComponentText(*Subs, *structure, *c, HG, LG, text);
            else
                joined += text;
        }
        return joined;
    });
    // The text is tied to the layer by its bottom depth and the address of its record, so Record
    // has to outlive any use of that pointer.
    QuarvoPtr<TSVO_LayerText> text = TSVO_LayerText::Create(LG, &Record);
    // Runs over the whole expanded macro, section results included, after the sections were
    // resolved. Doing it first would fill the fields inside a section from the layer instead of
    // from its components.
    text->TheText = translate(expanded, Record);
    // One text is added per call even if it came out empty, so the count of texts follows the
    // layers and not their contents.
    Texts.Add(std::move(text));
}

// The table that owns a ground description's borehole.
TYClass_Table* OwningTable(const TY_Quarvo& Borehole)
{
    // Climbs from the direct parent upwards and takes the nearest table. Without one the result is
    // null and the caller produces no texts for the borehole.
    for (TY_Quarvo* p = Borehole.ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* table = QuarvoCast<TYClass_Table>(p)) return table;
    return nullptr;
}

// The result is negative for an unknown name; the callers test for that before they use it as an
// index.
int FieldIndex(const TYClass_FieldDefs& Fields, const char* Name)
{
    return Fields.FindFieldIndex(QLatin1String(Name));
}

// The texts of a ground description's borehole: its layers and sub-layers
// are objects, so one run-time record is filled from each in turn and the
// macro translated against it.
void CalculateBoreholeMacro(TYClass_QuarvoObject& Object, TYClass_UGL_Borehole& Borehole,
                            const TYClass_Table& Parent, qint32 TranslationID, const QString& UnitSystem,
                            double Von, double Bis, bool Auto, TSVO_TransOpts TransOpts, const QString& Macro,
                            double AngleFactor, TSVO_LayerTexts& Texts, TSVO_SubLayerTexts* Subs)
{
    // Owned here for the whole run. fields below is a reference into it and must not outlive it.
    QuarvoPtr<TYClass_TableStructure> structure = Borehole.CreateLayerTableStructure();
    if (!structure) return;
    TYClass_FieldDefs& fields = *structure->GetFieldDefs();
    // Has to come before the searches below, because the style names of the macro are looked up
    // among these added fields.
    Borehole.AddSpecialTranslationStyleFields(fields);
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();

    // The structure's own depth fields come first and the fixed names are a fallback. If both fail
    // the index stays negative and fill leaves that depth out.
    int from = structure->GetDepthFromFldNr();
    if (from < 0) from = FieldIndex(fields, "DEPTHFROM");
    int to = structure->GetDepthToFldNr();
    if (to < 0) to = FieldIndex(fields, "DEPTHTO");
    // All indexes are looked up once before the layer loop; a negative one makes fill skip that
    // value.
    const int description = FieldIndex(fields, "DADORIVU");
    const int groundUnit = FieldIndex(fields, "GROUNDUNIT");
    const int unitSymbol = FieldIndex(fields, "UNITSYMBOL");
    const int queryID = FieldIndex(fields, "YLQ_ID");
    const int queryName = FieldIndex(fields, "YLQ_NAME");
    const int queryResult = FieldIndex(fields, "GLQ_RESULT");

    struct TStyledField {
        int Field;
        const TYClass_UGL_Conf_TransStyleSheets* Style;
    };
    // Only styles that the macro names are collected, since running a sheet costs time for each
    // layer and may raise. A macro without the field never touches the sheet.
    std::vector<TStyledField> styled;
    QStringList names;
    ExtractDollarMacros(Macro, names, nullptr, false, false, false);
    for (const QString& name : std::as_const(names)) {
        const int field = fields.FindFieldIndex(name);
        if (field < 0) continue;
        if (const TYClass_UGL_Conf_TransStyleSheets* style = Borehole.FindSpecialTranslationStyle(name))
            if (std::none_of(styled.begin(), styled.end(),
                             [field](const TStyledField& s) { return s.Field == field; }))
                styled.push_back({field, style});
    }

    const double elevation = Object.GENDATA_GetElevation();
    const TYClass_TableStructure* parentStructure = Parent.GetTableStructure();
    // A description's own table may not say that its layers have
    // components; its depth field is named all the same.
    int parentTo = parentStructure ? parentStructure->GetDepthToFldNr() : -1;
    if (parentStructure && parentTo < 0) parentTo = FieldIndex(*parentStructure->GetFieldDefs(), "DEPTHTO");
    const int decimals =
        parentTo >= 0 ? parentStructure->GetFieldDefs()->GetLayoutUnitSystemDisplayDecimals(parentTo) : 2;
    // Shared by fill and translate through their captures. Each fill overwrites it together with
    // the record, so translate always speaks of the object filled last.
    TLTO_CalculatedLocTypeVars vars;

    // The record as one layer or sub-layer gives it.
    const auto fill = [&](TY_Quarvo* Layer, double Top, double Bottom) {
        auto* main = QuarvoCast<TYClass_UGL_Layer>(Layer);
        // Layer must be one of the two types: when main is null, sub is used without a further
        // check.
        auto* sub = QuarvoCast<TYClass_UGL_SubLayer>(Layer);
        vars.SetLAYERInfo({Top, Bottom, elevation, AngleFactor, decimals});
        // The record is reused, so old values have to go first. Otherwise a sub-layer, which sets
        // no ground unit or unit symbol, would show those of the layer filled before it.
        record->Clear();
        if (from >= 0) record->SetValueReal(from, Top, fields.Field(from)->Field_Dec());
        if (to >= 0) record->SetValueReal(to, Bottom, fields.Field(to)->Field_Dec());
        if (description >= 0) record->SetValue(description, main ? main->Description() : sub->Description());
        if (main && groundUnit >= 0) record->SetValue(groundUnit, main->GroundUnit());
        if (main && unitSymbol >= 0) record->SetValue(unitSymbol, main->UnitSymbol());
        const TYClass_UGL_Description* d = main ? main->UGL_Description() : sub->UGL_Description();
        if (d) {
            if (queryID >= 0) record->SetValue(queryID, d->YLQ_ID);
            if (queryName >= 0) record->SetValue(queryName, d->YLQ_NAME);
            if (queryResult >= 0) record->SetValue(queryResult, d->YLQ_RESULT);
        }
        for (const TStyledField& s : styled) {
            QString text;
            // A main layer flagged this way runs no sheet and gets an empty text in the field.
            if (!(main && main->RuntimeEmptySampleLayer)) {
                const TYClass_UGL_Conf_TransStyleSheet* sheet =
                    main ? s.Style->MainLayerXSL() : s.Style->SubLayerXSL();
                // A sheet that fails raises from here, before the text of the current layer is
                // added.
                Borehole.XSLGenerateDescription(Layer, sheet, text, s.Style->TranslateTRC());
            }
            record->SetValue(s.Field, text);
        }
    };
    const auto translate = [&](const QString& AMacro) {
        return Object.TRANSLATE_RecordData(AMacro, TranslationID, TransOpts, &vars, structure.get(),
                                           record.get(), UnitSystem);
    };

    TYClass_UGL_LayerData* data = Borehole.LayerData();
    // A borehole without layer data ends the loop at once and gives no texts.
    for (int l = 0; data && l < data->LayerCount(); ++l) {
        TYClass_UGL_Layer* layer = data->Layer(l);
        double top = 0, bottom = 0;
        // Sets top and bottom and decides whether the layer is shown; with a limited range they
        // may come back cut to it. Bis is handed over before Von here.
        if (!layer || !layer->CheckInsertToGraphic(Auto, top, bottom, Bis, Von)) continue;
        if (!std::isfinite(top) || !std::isfinite(bottom)) continue;
        const QString expanded = ExpandComponentSections(Macro, [&](const QString& Inner) {
            QString joined;
            const TYClass_UGL_SubLayers* subs = layer->UGL_SubLayers();
            for (int s = 0; subs && s < subs->Count(); ++s) {
                TYClass_UGL_SubLayer* sub = subs->SubLayer(s);
                if (!sub) continue;
                const double subTop = sub->TopCalculated(), subBottom = sub->BottomCalculated();
                // Moves record and variables to the sub-layer, so depth variables inside a section
                // give the sub-layer's depths, unlike in the table path.
                fill(sub, subTop, subBottom);
                const QString text = translate(Inner);
                if (text.isEmpty()) continue;
                if (Subs)
                    AddSubLayerText(*Subs, subTop, subBottom, sub->RemarkDepth(), subTop, text);
                else
                    joined += text;
            }
            return joined;
        });
        // Must follow the expansion: the sections leave the last sub-layer in the shared record,
        // and the layer's own text would otherwise be made from it.
        fill(layer, top, bottom);
        // No record is attached, because the run-time record serves all layers in turn and is gone
        // when this function ends.
        QuarvoPtr<TSVO_LayerText> text = TSVO_LayerText::Create(bottom, nullptr);
        text->TheText = translate(expanded);
        Texts.Add(std::move(text));
    }
}

}  // namespace

// Appends to ResTxte and ResSubs without clearing them. TabDesc is resolved first: if it leads to
// a borehole, that wins even over a given DataTable; otherwise DataTable goes before the table
// found by name.
void TYClass_QuarvoObjectGraphics::LAYERS_CalculateMacro(TYClass_QuarvoObject& AQuarvoObject,
                                                         TYClass_Table* DataTable, const QString& TabDesc,
                                                         qint32 TranslationID, const QString& AUnitSystem,
                                                         double Von, double Bis, bool Auto,
                                                         TSVO_TransOpts TransOpts, const QString& Macro,
                                                         double AngleFactor, TSVO_LayerTexts& ResTxte,
                                                         TSVO_SubLayerTexts* ResSubs)
{
    // The texts of the column only read the location: its elevation is read
    // once for all of them.
    const TQuarvoTranslateElevationScope elevationOnce(AQuarvoObject);
    TY_Quarvo* source = AQuarvoObject.TABLES_FindLayerDataClass(TabDesc);
    if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(source)) {
        if (const TYClass_Table* parent = OwningTable(*borehole))
            CalculateBoreholeMacro(AQuarvoObject, *borehole, *parent, TranslationID, AUnitSystem, Von, Bis,
                                   Auto, TransOpts, Macro, AngleFactor, ResTxte, ResSubs);
        // Leaves even when no owning table was found; a borehole never falls through to the table
        // path.
        return;
    }
    const TYClass_Table* table = DataTable ? DataTable : QuarvoCast<TYClass_Table>(source);
    if (!table) return;
    const TYClass_TableStructure* structure = table->GetTableStructure();
    if (!structure) return;
    const TYClass_TableDescription* description = structure->GetDescription();
    const int depthTo = structure->GetDepthToFldNr();
    // Layers are defined by their lower depth, so a table without that field gives no texts.
    if (depthTo < 0) return;
    const int depthFrom = structure->GetDepthFromFldNr();
    const bool nullBased = description->NullBasedLayers();
    const int decimals = structure->GetFieldDefs()->GetLayoutUnitSystemDisplayDecimals(depthTo);
    const double elevation = AQuarvoObject.GENDATA_GetElevation();
    // Built once for the whole table and used for each layer, which avoids a walk over all records
    // per section.
    const TLayerComponents components(*table);

    double runningTop = 0;
    // Counts main layers only, including those without a usable range, so component records in
    // between do not shift the number.
    int mainIndex = 0;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record* record = table->GetRecord(i);
        if (!components.IsMainLayer(*record)) continue;
        const int n = mainIndex++;
        // The bottom of the last usable layer is offered as top. With depths 1, 3, empty, 6 the
        // last layer runs from 3 to 6, because the empty one leaves runningTop alone.
        double top = runningTop, bottom = 0;
        if (!UsableLayerRange(*table, *record, n, nullBased, components.HasComponents, depthFrom, depthTo,
                              top, bottom))
            continue;
        // With Auto set, Von and Bis are ignored. A layer that overlaps the range is taken whole:
        // 3 to 6 m stays 3 to 6 for a range of 3.5 to 5.
        if (Auto || IntervalsOverlap(top, bottom, Von, Bis)) {
            TLTO_CalculatedLocTypeVars vars;
            vars.SetLAYERInfo({top, bottom, elevation, AngleFactor, decimals});
            CalculateRecordMacro(AQuarvoObject, *table, components, *record, top, bottom, Macro,
                                 TranslationID, AUnitSystem, vars, TransOpts, ResTxte, ResSubs);
        }
        // Stands outside the range test on purpose of order: layers that are not shown must still
        // move the top, or the first shown layer would begin at 0.
        runningTop = bottom;
    }
    // Sorts the whole list by bottom depth, including texts that were in it before this call.
    if (!KeepsRecordOrder(*structure)) ResTxte.SortUp();
}

void TYClass_QuarvoObjectGraphics::LAYERS_CalculateRecordMacro(
    TYClass_QuarvoObject& AQuarvoObject, const TYClass_Table& Table, const TYClass_Record& GRecord, double HG,
    double LG, const QString& Macro, qint32 TranslationID, const QString& AUnitSystem,
    const TLTO_CalculatedLocTypeVars& CalcVars, TSVO_TransOpts TransOpts, TSVO_LayerTexts& ResTxte,
    TSVO_SubLayerTexts* ResSubs)
{
    if (!Table.GetTableStructure()) return;
    // The index is built anew on each call, so for a whole table LAYERS_CalculateMacro does far
    // less work than this form called per record.
    const TLayerComponents components(Table);
    CalculateRecordMacro(AQuarvoObject, Table, components, GRecord, HG, LG, Macro, TranslationID, AUnitSystem,
                         CalcVars, TransOpts, ResTxte, ResSubs);
}

// Takes the depths from the table itself, then runs the form above with a list of its own and
// returns the single text as a string.
QString TYClass_QuarvoObjectGraphics::LAYERS_CalculateRecordMacro(
    TYClass_QuarvoObject& AQuarvoObject, TFieldUnitType AFieldUnitType, const QString& AUnitSystem,
    const TYClass_Table& Table, const TYClass_Record& GRecord, const QString& Macro, qint32 TranslationID,
    TSVO_TransOpts TransOpts)
{
    const TYClass_TableStructure* structure = Table.GetTableStructure();
    if (!structure) return QString();
    double top = 0, bottom = 0;
    Table.GetLayerTopBottom(&GRecord, top, bottom);
    const int depthTo = structure->GetDepthToFldNr();
    // Decimals follow the unit type and system the caller names, not those of the layout as in
    // LAYERS_CalculateMacro; 2 is used when there is no lower depth field.
    const int decimals =
        depthTo >= 0
            ? structure->GetFieldDefs()->GetNumericDisplayDecimals(depthTo, AFieldUnitType, AUnitSystem)
            : 2;
    TLTO_CalculatedLocTypeVars vars;
    vars.SetLAYERInfo({top, bottom, AQuarvoObject.GENDATA_GetElevation(), 1, decimals});
    TSVO_LayerTexts texts;
    // No sub-layer list is passed, so component texts are joined into the returned string.
    LAYERS_CalculateRecordMacro(AQuarvoObject, Table, GRecord, top, bottom, Macro, TranslationID, AUnitSystem,
                                vars, TransOpts, texts, nullptr);
    return texts.IsEmpty() ? QString() : texts.First()->TheText;
}
