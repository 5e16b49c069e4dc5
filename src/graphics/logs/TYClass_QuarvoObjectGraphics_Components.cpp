// The component column and the symbol log of a borehole log: components
// recorded inside the layers as bands or symbols, and up to two symbols of
// one symbol-log group beside each layer, split around its components.
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"

#include <cmath>

namespace QuarvoObjectGraphics {

// Walks the spans once, with a cursor at the depth filled so far, and puts a copy of P into each
// gap. Layer 0 to 10 with components 2-3 and 8-12 gives 0-2 and 3-8; the cursor then stands at 12,
// past Bottom, so no last piece follows. The spans are taken in the order given and are not sorted
// here. P itself is never inserted, only its symbol references are copied.
void SplitAroundComponents(const TYOG_SymbolLogPicture& P, const QList<TDepthSpan>& Components, double Top,
                           double Bottom, TYOG_SymbolLogPictures& Result)
{
    const auto copy = [&](double From, double To) {
        QuarvoPtr<TYOG_SymbolLogPicture> piece = TYOG_SymbolLogPicture::Create(From, To);
        piece->ConsistencyRefs = P.ConsistencyRefs;
        Result.Insert(std::move(piece));
    };
    double cursor = Top;
    for (const TDepthSpan& c : Components) {
        // The strict comparison keeps zero-length pieces out: a component starting at the cursor
        // adds nothing above itself.
        if (cursor < c.Top) copy(cursor, c.Top);
        // The cursor only moves down. After 5-7 an overlapping 2-6 leaves it at 7, so depth
        // already covered is not filled again.
        if (c.Bottom > cursor) cursor = c.Bottom;
    }
    if (cursor < Bottom) copy(cursor, Bottom);
}

}  // namespace QuarvoObjectGraphics

namespace {

using QuarvoObjectGraphics::TDepthSpan;
using QuarvoObjectGraphics::TLayerComponents;

// Matches the whole descriptor but ignores case, so "y1borlog" counts as well.
bool IsComponentLogType(const QString& Descriptor)
{
    for (const char* type : {"Y1BORLOG", "YTBORLOG", "Y3BORLOG", "MEBORLOG", "R1BORLOG", "UGBORLOG"})
        if (Descriptor.compare(QLatin1String(type), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// One field with a dictionary name is enough. LAYERS_ComponentsY1 uses this to pass over
// sub-layers whose record has no coded field at all.
bool HasDictionaryFields(const TYClass_TableStructure& Structure)
{
    const TYClass_FieldDefs& fields = *Structure.GetFieldDefs();
    for (int i = 0; i < fields.Count(); ++i)
        if (!fields.Field(i)->Field_Dic().isEmpty()) return true;
    return false;
}

// A layer component of a record, with the sign rules of the layer column.
bool AddLayerComponent(TYClass_QuarvoObjectGraphics& Graphics, TYClass_QuarvoObject& Object,
                       const TYClass_Record& R, const TYClass_TableStructure& S, double Top, double Bottom,
                       bool Transparent, bool NeedsSign, TSVO_ComponentPics& Pics)
{
    // Comparisons with NaN are false, so an undefined depth has to be dropped before the range
    // test and the picture see it.
    if (!std::isfinite(Top) || !std::isfinite(Bottom)) return false;
    double hg = Top, lg = Bottom;
    // With AutoRange the overlap test is not run and hg and lg stay the full span of the
    // component.
    if (!Pics.AutoRange && !IntervalOverlap(hg, lg, Top, Bottom, Pics.Von, Pics.Bis)) return false;
    TLayerSign sign{};
    TConsistencyRefPair refs{};
    // Merging takes two passes over the same record: the sign comes from SignLevel, and from the
    // BackColorLevel result only the background colour is carried over. Without merging, a single
    // pass at MergeLevel gives both.
    if (Pics.DoMerge) {
        Graphics.LAYERS_CalculateRecordSign(Object, R, S, Pics.ATRCDrv, Pics.TextTRC, Pics.SignLevel,
                                            Pics.BSDrawTrc, sign, refs);
        TLayerSign background{};
        Graphics.LAYERS_CalculateRecordSign(Object, R, S, Pics.ATRCDrv, Pics.TextTRC, Pics.BackColorLevel,
                                            Pics.BSDrawTrc, background, refs);
        SetLayerSignBackColor(sign, GetLayerSignBackColor(background));
    } else {
        Graphics.LAYERS_CalculateRecordSign(Object, R, S, Pics.ATRCDrv, Pics.TextTRC, Pics.MergeLevel,
                                            Pics.BSDrawTrc, sign, refs);
    }
    // NeedsSign is set for bands chosen by a kind code, which are dropped when the record yields
    // neither main nor additional signs. Plotted components pass false and are added even without
    // a sign.
    if (NeedsSign && sign.MainSignsC == 0 && sign.AddSignsC == 0) return false;
    QuarvoPtr<TSVO_ComponentPic> c = TSVO_ComponentPic::Create(hg, lg);
    c->DrawType = svocdt_layer;
    c->FillSign = sign;
    // The legend text is built from FillSign, so the sign has to be assigned first.
    c->BuildLegendTextFromFillSign();
    c->Transparent = Transparent;
    Pics.Add(std::move(c));
    return true;
}

// The symbols of one record: the first two codes after the depth field
// that belong to the group and have a drawn graphic in the language.
QuarvoPtr<TYOG_SymbolLogPicture> SymbolPicture(const TYClass_Record& R, const TYClass_TableStructure& S,
                                               double Top, double Bottom, quint8 Group, quint16 Language)
{
    if (!std::isfinite(Top) || !std::isfinite(Bottom)) return nullptr;
    const TLayerRegisteredDictionaries lookup;
    const TYClass_FieldDefs& fields = *S.GetFieldDefs();
    // Stays null until a code qualifies, so a null result tells the callers that the record has no
    // symbol for this group.
    QuarvoPtr<TYOG_SymbolLogPicture> picture;
    int found = 0;
    // The search starts behind the depth field, so codes in earlier columns are never considered.
    // A field number of -1 makes f start at 0, which fails f > 0 and skips the loop. The limit of
    // two holds across all fields together, not for each field.
    for (int f = S.GetDepthToFldNr() + 1; f > 0 && f < fields.Count() && found < 2; ++f) {
        const QString value = R.GetValue(f);
        const QString dic = fields.Field(f)->Field_Dic();
        if (value.isEmpty() || !lookup.LoadedDictionary(dic)) continue;
        TDictionaryParseHelper cutter(value, dic, S.IsSEPCompatible(f), S.GetSEPDefWB(f), lookup);
        // NextCut() has to run once before the first test. A cut code of dck_Text or below ends
        // this value; those between it and dck_Code are skipped and the parsing goes on.
        for (cutter.NextCut(); cutter.CutCode > dck_Text && found < 2; cutter.NextCut()) {
            if (cutter.CutCode < dck_Code || cutter.CutTeil.isEmpty() || !cutter.FinalDictionary) continue;
            QString marker = QString(cutter.FZ);
            const TYClass_DictionaryCode* code =
                cutter.FinalDictionary->SEARCH_CODEExt(cutter.CutTeil, marker, nullptr);
            // The requested group is the dictionary's group plus 15: 15 selects codes of group 0,
            // 16 those of group 1.
            if (!code || int(code->SymbolLogGroup()) + 15 != int(Group)) continue;
            const TYClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(Language);
            // A code without a graphic does not use up one of the two places. From "e,a,b,c",
            // where "e" has none, the result is "a" and "b".
            if (!def || def->Graphic()->GraphicType() == 0) continue;
            if (!picture) picture = TYOG_SymbolLogPicture::Create(Top, Bottom);
            // found is both the number of symbols so far and the next free slot; the loop limits
            // keep the index at 0 or 1.
            TConsistencyRef& ref = picture->ConsistencyRefs[size_t(found++)];
            ref.DrawType = def->Graphic()->GraphicType();
            ref.SymbolNr = def->Graphic()->SymbolNumber();
            def->Sign()->DrawSign(ref.FillSign);
            ref.LegendText = def->LongWithoutComment();
        }
    }
    return picture;
}

// A ground type's runtime record together with the structure needed to read it. The pointers may
// be dereferenced only when Valid is true. By declaration order Record is destroyed before
// Structure.
struct TGroundRecord {
    QuarvoPtr<TYClass_TableStructure> Structure;
    QuarvoPtr<TYClass_Record> Record;
    bool Valid = false;
};

// Accepts null and then returns an invalid record, so the result of FirstGroundType can be passed
// in unchecked.
TGroundRecord RecordOf(const TYClass_UGL_GroundType* Type)
{
    TGroundRecord r;
    r.Valid = Type && Type->CreateStructureAndRuntimeRecord(r.Structure, r.Record) && r.Structure && r.Record;
    return r;
}

// Null when the description, its list of ground types or the first entry is absent.
const TYClass_UGL_GroundType* FirstGroundType(const TYClass_UGL_Description* D)
{
    const TYClass_UGL_GroundTypes* types = D ? D->UGL_GroundTypes() : nullptr;
    return types && types->Count() > 0 ? types->GroundType(0) : nullptr;
}

}  // namespace

// Adds the components marked for plotting as bands, from either a borehole's sub-layers or the
// component rows of a layer table. ResCOMPic is not cleared: for an accepted object type the
// result tells whether the list holds anything, including pictures that were there before. Another
// object type returns false and leaves the list alone.
bool TYClass_QuarvoObjectGraphics::LAYERS_ComponentsY1(TYClass_QuarvoObject& AQuarvoObject,
                                                       const QString& TabDesc, TSVO_ComponentPics& ResCOMPic)
{
    const QString type = AQuarvoObject.ObjectDescriptor();
    if (!IsComponentLogType(type)) return false;
    const bool r1 = type.compare(QLatin1String("R1BORLOG"), Qt::CaseInsensitive) == 0;
    TY_Quarvo* source = AQuarvoObject.TABLES_FindLayerDataClass(TabDesc);
    if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(source)) {
        TYClass_UGL_LayerData* data = borehole->LayerData();
        for (int l = 0; data && l < data->LayerCount(); ++l) {
            const TYClass_UGL_Layer* layer = data->Layer(l);
            const TYClass_UGL_SubLayers* subs = layer ? layer->UGL_SubLayers() : nullptr;
            for (int s = 0; subs && s < subs->Count(); ++s) {
                const TYClass_UGL_SubLayer* sub = subs->SubLayer(s);
                if (!sub || !sub->PlotToGraphic()) continue;
                const TGroundRecord g = RecordOf(FirstGroundType(sub->UGL_Description()));
                if (!g.Valid || !HasDictionaryFields(*g.Structure)) continue;
                // Bands use the calculated depths of the sub-layer, whereas the symbol log below
                // takes Top() and Bottom() and requires both to be defined.
                AddLayerComponent(*this, AQuarvoObject, *g.Record, *g.Structure, sub->TopCalculated(),
                                  sub->BottomCalculated(), sub->TransparentGraphic(), false, ResCOMPic);
            }
        }
    } else if (auto* table = QuarvoCast<TYClass_Table>(source)) {
        const TYClass_TableStructure* structure = table->GetTableStructure();
        const TLayerComponents components(*table);
        const int plot = structure ? structure->GetPlotLayerFld() : -1;
        if (structure && components.HasComponents && plot >= 0) {
            // May be negative when the table has no such field; components of types other than R1
            // are then never transparent.
            const int dominant = table->FindFieldIndex(QStringLiteral("DOMFRACT"));
            for (int i = 0; i < table->GetRecordCount(); ++i) {
                const TYClass_Record* r = table->GetRecord(i);
                // Main layers are passed over, and only the value "1", with surrounding blanks
                // allowed, marks a component for plotting.
                if (components.IsMainLayer(*r) || r->GetValue(plot).trimmed() != QLatin1String("1")) continue;
                double top = 0, bottom = 0;
                bool topDerived = false, bottomDerived = false;
                table->GetLayerTopBottom(r, top, bottom, topDerived, bottomDerived);
                // R1 judges by the depths: a component recorded from 7 with its bottom taken from
                // the layer is transparent. The other types judge by an empty dominant fraction.
                const bool transparent =
                    r1 ? (topDerived || bottomDerived) : (dominant >= 0 && r->GetValueEmpty(dominant));
                AddLayerComponent(*this, AQuarvoObject, *r, *structure, top, bottom, transparent, false,
                                  ResCOMPic);
            }
        }
    }
    return !ResCOMPic.IsEmpty();
}

// Lets the code in LayerTypeField decide how each record is drawn: graphic type 1 gives a symbol
// at one depth, type 2 a band with the record's sign, and others are skipped. Without a layer
// table, components, the field or its dictionary it returns false before adding anything.
bool TYClass_QuarvoObjectGraphics::LAYERS_ComponentsVEKT_Z1(TYClass_QuarvoObject& AQuarvoObject,
                                                            const QString& TabDesc,
                                                            const QString& LayerTypeField,
                                                            TSVO_ComponentPics& ResCOMPic)
{
    auto* table = QuarvoCast<TYClass_Table>(AQuarvoObject.TABLES_FindLayerDataClass(TabDesc));
    const TYClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure || table->GetRecordCount() == 0 || !structure->GetDescription()->LayerHasComponents())
        return false;
    const int field = table->FindFieldIndex(LayerTypeField);
    if (field < 0) return false;
    const TYClass_Dictionary* dictionary =
        TLayerRegisteredDictionaries().LoadedDictionary(structure->GetFieldDefs()->Field(field)->Field_Dic());
    if (!dictionary) return false;
    // Main layers are not filtered out here; a record is passed over when its kind field is empty
    // or its code has no suitable graphic.
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record* r = table->GetRecord(i);
        const QString value = r->GetValue(field);
        if (value.isEmpty()) continue;
        const TYClass_DictionaryCodeDef* def = dictionary->SEARCH_CodeDef(value, ResCOMPic.ATRCDrv);
        const quint16 type = def ? def->Graphic()->GraphicType() : 0;
        if (type != 1 && type != 2) continue;
        double top = 0, bottom = 0;
        bool topDerived = false, bottomDerived = false;
        table->GetLayerTopBottom(r, top, bottom, topDerived, bottomDerived);
        if (type == 2) {
            AddLayerComponent(*this, AQuarvoObject, *r, *structure, top, bottom, false, true, ResCOMPic);
            continue;
        }
        if (def->Graphic()->SymbolNumber() == 0) continue;
        // A symbol sits in the middle, 3 for 2-4, unless exactly one end was derived. It then sits
        // at the recorded end: 7 for a component from 7 whose bottom was filled in as 10.
        double at = top + (bottom - top) / 2;
        if (topDerived && !bottomDerived) at = bottom;
        if (bottomDerived && !topDerived) at = top;
        if (!std::isfinite(at)) continue;
        // The range is tested against the symbol's own depth, not its span, and both limits are
        // inclusive. With a range of 3 to 6, the span 2-4 is kept because its symbol is at 3.
        if (!ResCOMPic.AutoRange && (at < ResCOMPic.Von || at > ResCOMPic.Bis)) continue;
        QuarvoPtr<TSVO_ComponentPic> c = TSVO_ComponentPic::Create(top, bottom);
        c->DrawType = svocdt_symbol;
        c->Mitte = at;
        c->SymbolNr = def->Graphic()->SymbolNumber();
        c->LegendText = def->LongWithoutComment();
        ResCOMPic.Add(std::move(c));
    }
    return !ResCOMPic.IsEmpty();
}

// Collects one picture per layer, or with component data the components' pictures plus pieces of
// the layer's between them. ASymbolLogPictures is added to, not cleared, and the result only says
// whether it is non-empty.
bool TYClass_QuarvoObjectGraphics::LAYERS_CalcSymbolLogPictures(
    TYClass_QuarvoObject& AQuarvoObject, const QString& ADataSourceDesc, quint8 ASymbolLogGroup,
    bool AUseComponentData, TYOG_SymbolLogPictures& ASymbolLogPictures, quint16 ASymbolLogTRC)
{
    TY_Quarvo* source = AQuarvoObject.TABLES_FindLayerDataClass(ADataSourceDesc);
    const auto symbol = [&](const TYClass_Record& R, const TYClass_TableStructure& S, double Top,
                            double Bottom) {
        return SymbolPicture(R, S, Top, Bottom, ASymbolLogGroup, ASymbolLogTRC);
    };
    if (auto* table = QuarvoCast<TYClass_Table>(source)) {
        const TYClass_TableStructure* structure = table->GetTableStructure();
        if (!structure) return !ASymbolLogPictures.IsEmpty();
        const TLayerComponents components(*table);
        const bool split = AUseComponentData && components.HasComponents;
        for (int i = 0; i < table->GetRecordCount(); ++i) {
            const TYClass_Record* r = table->GetRecord(i);
            // Components are not visited as rows of their own; they are reached through their main
            // layer below, and only when splitting.
            if (!components.IsMainLayer(*r)) continue;
            double top = 0, bottom = 0;
            table->GetLayerTopBottom(r, top, bottom);
            QuarvoPtr<TYOG_SymbolLogPicture> p = symbol(*r, *structure, top, bottom);
            if (!split) {
                if (p) ASymbolLogPictures.Insert(std::move(p));
                continue;
            }
            // Holds only components that have a symbol of this group. One without a symbol does
            // not interrupt the layer's picture, which runs on across it.
            QList<TDepthSpan> made;
            for (const TYClass_Record* c : components.Of(*r)) {
                double ctop = 0, cbottom = 0;
                table->GetLayerTopBottom(c, ctop, cbottom);
                if (QuarvoPtr<TYOG_SymbolLogPicture> cp = symbol(*c, *structure, ctop, cbottom)) {
                    made.append({ctop, cbottom});
                    ASymbolLogPictures.Insert(std::move(cp));
                }
            }
            // Here p serves only as the pattern for the pieces. When it is null, the component
            // pictures already inserted still stand.
            if (p) QuarvoObjectGraphics::SplitAroundComponents(*p, made, top, bottom, ASymbolLogPictures);
        }
    } else if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(source)) {
        TYClass_UGL_LayerData* data = borehole->LayerData();
        for (int l = 0; data && l < data->LayerCount(); ++l) {
            const TYClass_UGL_Layer* layer = data->Layer(l);
            if (!layer) continue;
            const double top = layer->Top(), bottom = layer->Bottom();
            const TYClass_UGL_Description* d = layer->UGL_Description();
            const TYClass_UGL_GroundTypes* types = d ? d->UGL_GroundTypes() : nullptr;
            // Ground types are tried in order until one gives a result, so a layer shows the
            // symbols of one ground type only.
            for (int g = 0; types && g < types->Count(); ++g) {
                const TGroundRecord gr = RecordOf(types->GroundType(g));
                QuarvoPtr<TYOG_SymbolLogPicture> p =
                    gr.Valid ? symbol(*gr.Record, *gr.Structure, top, bottom) : nullptr;
                if (!AUseComponentData) {
                    if (!p) continue;
                    ASymbolLogPictures.Insert(std::move(p));
                    break;
                }
                QList<TDepthSpan> made;
                const TYClass_UGL_SubLayers* subs = layer->UGL_SubLayers();
                for (int s = 0; subs && s < subs->Count(); ++s) {
                    const TYClass_UGL_SubLayer* sub = subs->SubLayer(s);
                    if (!sub || !sub->TopDefined() || !sub->BottomDefined()) continue;
                    const TGroundRecord sr = RecordOf(FirstGroundType(sub->UGL_Description()));
                    if (!sr.Valid) continue;
                    if (QuarvoPtr<TYOG_SymbolLogPicture> sp =
                            symbol(*sr.Record, *sr.Structure, sub->Top(), sub->Bottom())) {
                        made.append({sub->Top(), sub->Bottom()});
                        ASymbolLogPictures.Insert(std::move(sp));
                    }
                }
                if (p) QuarvoObjectGraphics::SplitAroundComponents(*p, made, top, bottom, ASymbolLogPictures);
                // A further ground type is tried only when nothing has been inserted for this
                // layer. Without this stop the sub-layers' pictures would be inserted again on the
                // next pass.
                if (p || !made.isEmpty()) break;
            }
        }
    }
    return !ASymbolLogPictures.IsEmpty();
}
