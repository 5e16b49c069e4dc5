// The layer pictures of a log's layer column: each layer's signs from the
// constituents of its coded description, its consistency references, the
// background colour of a second code level, and the components of an
// interbedded or structured layer.
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TWBO_GAnteile.h"
#include "model/objects/TY_QuarvoObject.h"

#include <cmath>

namespace QuarvoObjectGraphics {

// Works in stages that build on each other: up to four main signs are taken from the parts in
// their order, their quantities are set, then up to six sub signs and up to four additional signs
// are added. Parts beyond a limit are dropped. The result is reset first, so nothing of its old
// content survives.
void ArrangeLayerSign(const TWBO_GAnteile& Parts, TLayerSignType SignType,
                      const std::function<bool(qint32)>& IsSpecial, TLayerSign& ASign)
{
    ASign = TLayerSign{};
    // In these two modes all main parts are taken, in the others a strong part shuts out later
    // ones.
    const bool mainCols = SignType == dlogst_maincols || SignType == dlogst_mainprozent;
    // An empty function is allowed and means that no sign is special.
    const auto special = [&](qint32 Number) { return IsSpecial && IsSpecial(Number); };

    // The constituent each main sign came from, for the arrangement.
    std::array<const TWBO_GA*, 4> origin{};
    // Counts the signs handled, including one that merely fills the open first slot, so it can run
    // ahead of MainSignsC.
    int used = 0;
    bool x11 = false, x12 = false;
    const TWBO_GA* firstTaken = nullptr;
    for (const TWBO_GA& part : Parts.Anteile()) {
        if (used >= 4) break;
        if (special(part.SignNo1)) continue;
        const bool main = part.Intensity == 10 || part.SignProz == 100;
        const bool specialMain = part.Intensity >= 11 && part.Intensity <= 14;
        // Outside the column modes, intensity 11 or 12 ends the taking of ordinary main parts, and
        // 12 also ends that of 11 to 14. Intensities 11, 10, 12, 13 in this order leave 11 and 12.
        const bool taken = mainCols ? (main || specialMain) : ((main && !x11) || (specialMain && !x12));
        if (!taken) continue;
        if (!firstTaken) firstTaken = &part;
        const TCodeSignRef sign{part.SignNo1, 0, part.BackC, part.SignC, part.RelWide, part.RelStart};
        // A first part with OriZahl 14 and sign number 0 keeps its slot open for the next part.
        // That part lends its sign number, while the colours and widths stay those of the first:
        // signs 0 and 7 become one main sign 7.
        if (ASign.MainSignsC > 0 && firstTaken->OriZahl == 14 && ASign.MainSigns[0].Index == 0) {
            ASign.MainSigns[0].Index = part.SignNo1;
            origin[0] = &part;
        } else {
            origin[size_t(ASign.MainSignsC)] = &part;
            ASign.MainSigns[size_t(ASign.MainSignsC++)] = sign;
        }
        ++used;
        // A second sign number takes a slot of its own with the same colours and widths, if one is
        // left. The legend still gets a single entry for the part.
        if (part.SignNo2 > 0 && used < 4) {
            TCodeSignRef second = sign;
            second.Index = part.SignNo2;
            origin[size_t(ASign.MainSignsC)] = &part;
            ASign.MainSigns[size_t(ASign.MainSignsC++)] = second;
            ++used;
        }
        if (ASign.MainLegendSignsC < 4)
            part.ToLegendSign(ASign.MainLegendSigns[size_t(ASign.MainLegendSignsC++)]);
        // Set after the part is stored, so the flags act on the parts that follow it.
        if (part.Intensity == 11 || part.Intensity == 12) x11 = true;
        if (part.Intensity == 12) x12 = true;
    }

    // How the main signs share the column's width.
    int start = 0;
    // A first part with OriZahl 13 gets quantity 5 and stays out of the sharing; the rules below
    // then apply to the signs after it.
    if (firstTaken && firstTaken->OriZahl == 13 && ASign.MainSignsC > 0) {
        ASign.MainSigns[0].Quantity = 5;
        start = 1;
    }
    const int n = ASign.MainSignsC - start;
    auto q = [&](int i) -> quint8& { return ASign.MainSigns[size_t(start + i)].Quantity; };
    if (n == 1) {
        q(0) = 1;
    } else if (n == 2) {
        // Two signs get 3 and 3 when the second one's part has an OriZahl of 10 or more, otherwise
        // 2 and 4.
        const bool ranked = origin[size_t(start + 1)]->OriZahl >= 10;
        q(0) = ranked ? 3 : 2;
        q(1) = ranked ? 3 : 4;
    } else if (n == 3 || (n == 4 && start == 0)) {
        // Three signs get 3, 4 and 4, four signs get 4 each.
        q(0) = n == 3 ? 3 : 4;
        for (int i = 1; i < n; ++i)
            q(i) = 4;
        // Outside the column modes the second and third sign change places, so A, B, C is drawn as
        // A, C, B. Both have quantity 4, which leaves the widths as they are.
        if (!mainCols) std::swap(ASign.MainSigns[size_t(start + 1)], ASign.MainSigns[size_t(start + 2)]);
    }

    // A taken part of intensity 12 stands without sub signs.
    if (!x12)
        for (const TWBO_GA& part : Parts.Anteile()) {
            if (part.Intensity >= 10 || part.SignProz == 0) continue;
            // A part with the full share is normally a main sign already. Once intensity 11 or 12
            // was taken, such a part may have been passed over above and is listed as a sub sign
            // instead.
            if (part.SignProz == 100 && !x11) continue;
            if (ASign.SubSignsC < 6) part.ToSubSign(ASign.SubSigns[size_t(ASign.SubSignsC++)]);
            if (ASign.SubLegendSignsC < 6)
                part.ToLegendSign(ASign.SubLegendSigns[size_t(ASign.SubLegendSignsC++)]);
        }

    // Special signs were skipped as main signs; those of main parts are kept here by number alone.
    for (const TWBO_GA& part : Parts.Anteile())
        if (special(part.SignNo1) && (part.Intensity == 10 || part.SignProz == 100) && ASign.AddSignsC < 4)
            ASign.AddSigns[size_t(ASign.AddSignsC++)] = part.SignNo1;
}

}  // namespace QuarvoObjectGraphics

namespace {

using QuarvoObjectGraphics::KeepsRecordOrder;
using QuarvoObjectGraphics::TLayerComponents;
using QuarvoObjectGraphics::UsableLayerRange;

// Sign types 10 and 11 of the translation type's sign table are laid over
// the fill and never share its width.
std::function<bool(qint32)> SpecialSigns(quint8 ATRCDrv)
{
    const TSGN_SgnReg* registry = QuarvoSgnReg();
    // Without a registry the empty function makes the arrangement treat no sign as special.
    if (!registry) return {};
    const QString table = QuarvoTranslationTypeCatalogue().GetSignTable(ATRCDrv);
    return [registry, table](qint32 Number) {
        // Checked before the cast to 16 bits, which would otherwise turn 65537 into sign 1.
        if (Number <= 0 || Number > 0xFFFF) return false;
        const TSgnDrawType type = registry->GetSignTypeByNumber(table, quint16(Number));
        return type == SgnAddA || type == SgnAddB;
    };
}

// The interbedding of the object type "BOKORUNE": the code after the depth
// field names how the layer is drawn and which of the records sharing its
// layer ID are its components.
struct TInterbedding {
    // Null means that the layers are drawn without interbedding; the field numbers below are -1
    // where the table lacks the field.
    const TYClass_Dictionary* Dictionary = nullptr;
    int CodeField = -1;
    int ShareField = -1;
    int OrderField = -1;
    int IDField = -1;
    // Records by layer ID, in stored order, found once for the pass.
    QHash<qint32, QList<const TYClass_Record*>> ByLayerID;
};

// Needs I.Dictionary to be set, which also implies a valid CodeField. An empty code gives null, as
// does a record that names no interbedding.
const TYClass_DictionaryCodeDef* InterbeddingCode(const TInterbedding& I, const TYClass_Record& R,
                                                  quint8 Language)
{
    const QString code = R.GetValue(I.CodeField);
    if (code.isEmpty()) return nullptr;
    return I.Dictionary->SEARCH_CodeDef(code, Language);
}

}  // namespace

namespace {

// The passes of one code level over a layer data source.
class TSignPasses {
public:
    // The references are borrowed and must outlive the pass. Pics is both the output and the
    // source of the settings: range, translation types and sign type.
    TYClass_QuarvoObjectGraphics& Graphics;
    TYClass_QuarvoObject& Object;
    TSVO_LayerPics& Pics;
    quint8 Level;

    void Sign(const TYClass_Record& R, const TYClass_TableStructure& S, TLayerSign& Sign,
              TConsistencyRefPair& Refs)
    {
        Graphics.LAYERS_CalculateRecordSign(Object, R, S, Pics.ATRCDrv, Pics.TextTrc, Level, Pics.BSDrawTrc,
                                            Sign, Refs);
    }

    // Sets how the main layer is drawn and, unless it is a plain main layer, attaches the records
    // that share its layer ID as components.
    void AddInterbedded(const TInterbedding& I, const TYClass_Table& Table, const TYClass_Record& R,
                        TSVO_LayerPic& P)
    {
        const TYClass_DictionaryCodeDef* def = InterbeddingCode(I, R, Pics.ATRCDrv);
        if (!def) return;
        switch (def->Graphic()->GraphicType()) {
        case 0: P.DrawType = svoldt_mainlayer; break;
        case 1: P.DrawType = svoldt_interbedding; break;
        case 2: P.DrawType = svoldt_sequence; break;
        case 3: P.DrawType = svoldt_merge; break;
        default: break;
        }
        if (P.DrawType == svoldt_mainlayer || I.IDField < 0 || R.GetValueEmpty(I.IDField)) return;
        const TYClass_TableStructure& structure = *Table.GetTableStructure();
        for (const TYClass_Record* other : I.ByLayerID.value(R.GetValueInt(I.IDField))) {
            // The index holds pointers to the table's own records, so comparing addresses is
            // enough to leave out the layer itself.
            if (other == &R) continue;
            const TYClass_DictionaryCodeDef* odef = InterbeddingCode(I, *other, Pics.ATRCDrv);
            const quint16 type = odef ? odef->Graphic()->GraphicType() : 0;
            // Components are records of graphic type 1 (a symbol) or 2 (a layer). A record without
            // a definition counts as type 0 and is left out, so odef is not null from here on.
            if (type != 1 && type != 2) continue;
            double top = 0, bottom = 0;
            Table.GetLayerTopBottom(other, top, bottom);
            if (!std::isfinite(top) || !std::isfinite(bottom)) continue;
            QuarvoPtr<TSVO_ComponentPic> c = TSVO_ComponentPic::Create(top, bottom);
            c->DrawType = type == 1 ? svocdt_symbol : svocdt_layer;
            c->SymbolNr = odef->Graphic()->SymbolNumber();
            // The component's consistency is calculated along with its sign but not kept.
            TConsistencyRefPair refs{};
            Sign(*other, structure, c->FillSign, refs);
            c->BuildLegendTextFromFillSign();
            bool ok = false;
            const qint32 share = I.ShareField >= 0 ? other->GetValue(I.ShareField).trimmed().toInt(&ok) : 0;
            // A share that is no whole number from 0 to 100 becomes -1: "30" stays 30, "0" stays
            // 0, while "150" and an empty field give -1.
            c->Anteil = ok && share >= 0 && share <= 100 ? share : -1;
            if (I.OrderField >= 0) c->Folge = other->GetValueInt(I.OrderField);
            P.GetSubPics().Insert(std::move(c));
        }
    }

    // False means that there was nothing to go through: no structure, no lower depth field or no
    // main layer. Main layers that all lie outside the range still give true.
    bool TablePass(const TYClass_Table& Table, qint32& BreakProz)
    {
        const TYClass_TableStructure* structure = Table.GetTableStructure();
        if (!structure) return false;
        BreakProz = structure->CalcBreakProz(Level);
        const int depthTo = structure->GetDepthToFldNr();
        if (depthTo < 0) return false;
        const int depthFrom = structure->GetDepthFromFldNr();
        const TLayerComponents components(Table);

        TInterbedding interbedding;
        if (Object.ObjectDescriptor().compare(QLatin1String("BOKORUNE"), Qt::CaseInsensitive) == 0) {
            const TYClass_FieldDefs& fields = *structure->GetFieldDefs();
            // The code is expected in the field directly after the lower depth; if that depth is
            // the last field, there is no interbedding.
            interbedding.CodeField = depthTo + 1 < fields.Count() ? depthTo + 1 : -1;
            if (interbedding.CodeField >= 0)
                interbedding.Dictionary = TLayerRegisteredDictionaries().LoadedDictionary(
                    fields.Field(interbedding.CodeField)->Field_Dic());
            interbedding.ShareField = fields.FindFieldIndex(QStringLiteral("SBESTPROZ"));
            interbedding.OrderField = fields.FindFieldIndex(QStringLiteral("SBESTFOLGE"));
            interbedding.IDField = structure->GetDepthLayerIDFld();
            // One run over the table here spares a search through all records for each layer. The
            // pointers hold as long as the table's records are not changed during the pass.
            if (interbedding.Dictionary && interbedding.IDField >= 0)
                for (int i = 0; i < Table.GetRecordCount(); ++i) {
                    const TYClass_Record* r = Table.GetRecord(i);
                    if (!r->GetValueEmpty(interbedding.IDField))
                        interbedding.ByLayerID[r->GetValueInt(interbedding.IDField)].append(r);
                }
        }

        // The lower depth of the last usable layer is the proposed top of the next: lower depths 1
        // and 3 give layers from 0 to 1 and from 1 to 3.
        double runningTop = 0;
        int mainIndex = 0;
        bool any = false;
        for (int i = 0; i < Table.GetRecordCount(); ++i) {
            const TYClass_Record* record = Table.GetRecord(i);
            if (!components.IsMainLayer(*record)) continue;
            any = true;
            // Counted before the range check, so a layer with unusable depths still takes up an
            // index.
            const int n = mainIndex++;
            double top = runningTop, bottom = 0;
            if (!UsableLayerRange(Table, *record, n, structure->GetDescription()->NullBasedLayers(),
                                  components.HasComponents, depthFrom, depthTo, top, bottom))
                continue;
            // The clipped copies go into the picture; top and bottom stay whole for the next
            // layer.
            double hg = top, lg = bottom;
            if (Pics.AutoRange || IntervalOverlap(hg, lg, top, bottom, Pics.Von, Pics.Bis)) {
                QuarvoPtr<TSVO_LayerPic> pic =
                    TSVO_LayerPic::Create(hg, lg, TLayerSign{}, TConsistencyRefPair{});
                Sign(*record, *structure, pic->FillSign, pic->Konsistenz);
                if (interbedding.Dictionary) AddInterbedded(interbedding, Table, *record, *pic);
                Pics.Add(std::move(pic));
            }
            // Done for layers outside the visible range too; otherwise the first visible layer
            // would start at the wrong depth.
            runningTop = bottom;
        }
        if (!any) return false;
        // Structures that keep their record order are neither sorted nor made contiguous.
        if (!KeepsRecordOrder(*structure)) {
            Pics.SortUp();
            Pics.AdjustHG();
            // Making the list contiguous starts it at 0; a range-clipped
            // column starts at the range's top.
            if (!Pics.AutoRange && !Pics.IsEmpty() && Pics.First()->HG < Pics.Von)
                Pics.First()->HG = Pics.Von;
        }
        return true;
    }

    // Makes one picture per layer of a structured description. A single ground type gives its sign
    // to the layer itself; several become components of an interbedded layer. A layer without
    // ground types gets no picture.
    void StructuredPass(TYClass_UGL_Borehole& Borehole)
    {
        TYClass_UGL_LayerData* data = Borehole.LayerData();
        for (int l = 0; data && l < data->LayerCount(); ++l) {
            TYClass_UGL_Layer* layer = data->Layer(l);
            double top = 0, bottom = 0;
            if (!layer || !layer->CheckInsertToGraphic(Pics.AutoRange, top, bottom, Pics.Bis, Pics.Von))
                continue;
            if (!std::isfinite(top) || !std::isfinite(bottom)) continue;
            const TYClass_UGL_Description* description = layer->UGL_Description();
            const TYClass_UGL_GroundTypes* types = description ? description->UGL_GroundTypes() : nullptr;
            const int count = types ? types->Count() : 0;
            const bool several = count > 1;
            TSVO_LayerPic* pic = nullptr;
            for (int g = 0; g < count; ++g) {
                TLayerSign sign{};
                TConsistencyRefPair refs{};
                QuarvoPtr<TYClass_TableStructure> structure;
                QuarvoPtr<TYClass_Record> record;
                // If no record can be made from the ground type, the empty sign stays and the
                // entry still takes its place.
                if (const TYClass_UGL_GroundType* type = types->GroundType(g))
                    if (type->CreateStructureAndRuntimeRecord(structure, record) && structure && record)
                        Sign(*record, *structure, sign, refs);
                QuarvoPtr<TSVO_ComponentPic> c = TSVO_ComponentPic::Create(top, bottom);
                c->DrawType = svocdt_layer;
                c->FillSign = sign;
                c->BuildLegendTextFromFillSign();
                if (g == 0) {
                    // The list keeps the picture; pic merely points to it while the components are
                    // added.
                    pic = Pics.Add(TSVO_LayerPic::Create(top, bottom, sign, refs));
                    if (!several) break;
                    pic->DrawType = svoldt_interbedding;
                    // The first sign now belongs to the first component, so the layer's own fill
                    // is emptied. The consistency of the first ground type stays with the layer.
                    pic->FillSign = TLayerSign{};
                }
                pic->GetSubPics().Insert(std::move(c));
            }
        }
    }
};

}  // namespace

void TYClass_QuarvoObjectGraphics::LAYERS_CalculateRecordSign(TYClass_QuarvoObject& AQuarvoObject,
                                                              const TYClass_Record& ARecord,
                                                              const TYClass_TableStructure& AStructure,
                                                              quint8 ATRCDrv, quint8 TextTrc, quint8 ALevel,
                                                              TLayerSignType ASignType, TLayerSign& ASign,
                                                              TConsistencyRefPair& AKonsistenz)
{
    // Both outputs are reset, so a record without parts does not keep the sign of an earlier call.
    ASign = TLayerSign{};
    AKonsistenz = TConsistencyRefPair{};
    TWBO_GAnteile parts;
    AQuarvoObject.LAYERS_CalulateRecordSignParts(ARecord, AStructure, ATRCDrv, TextTrc, ALevel, parts,
                                                 AKonsistenz);
    // The sign stays empty here, but the consistency may already have been filled by the call
    // above.
    if (parts.Count() == 0) return;
    QuarvoObjectGraphics::ArrangeLayerSign(parts, ASignType, SpecialSigns(ATRCDrv), ASign);
}

namespace {

// One pass at one code level; true when the list holds a picture.
bool CalculateTablePictures(TYClass_QuarvoObjectGraphics& Graphics, TYClass_QuarvoObject& Object,
                            const QString& TabDesc, qint32& BreakProz, TSVO_LayerPics& Pics, quint8 Level)
{
    // Stands until the source is known: a structured borehole sets its own value, and a table
    // calculates one from its structure.
    BreakProz = 60;
    TSignPasses pass{Graphics, Object, Pics, Level};
    TY_Quarvo* source = Object.TABLES_FindLayerDataClass(TabDesc);
    if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(source)) {
        BreakProz = 73;
        pass.StructuredPass(*borehole);
    } else if (auto* table = QuarvoCast<TYClass_Table>(source)) {
        // A table with nothing to go through skips the component step; the result then depends on
        // what the list already held.
        if (!pass.TablePass(*table, BreakProz)) return !Pics.IsEmpty();
    } else {
        return !Pics.IsEmpty();
    }
    for (TSVO_LayerPic* pic : Pics) {
        if (!pic->SubPics || pic->SubPics->IsEmpty()) continue;
        // A result of 0 skips the two steps below for this layer.
        if (pic->SubPics->EntferneAnteile(Pics.MinInterPercent) == 0) continue;
        // Cutting to the maximum count comes before the scaling to 100, so that the scaling works
        // on the components that are kept.
        pic->SubPics->Truncate(Pics.MaxInterCount);
        pic->SubPics->NormiereZu100();
    }
    return !Pics.IsEmpty();
}

quint32 BackColorOf(const TLayerSign& Sign)
{
    return GetLayerSignBackColor(Sign);
}

}  // namespace

// Without merging, one pass at the merge level is the whole result. With merging, one pass at the
// sign level delivers the pictures and a second one at the background level, in a list of its own,
// delivers the background colours. Pictures are paired by position, which relies on both passes
// going over the same layers with the same settings.
bool TYClass_QuarvoObjectGraphics::LAYERS_CalculateMergedTablePictures(TYClass_QuarvoObject& AQuarvoObject,
                                                                       const QString& TabDesc,
                                                                       TSVO_LayerPics& ResDINPic)
{
    if (!ResDINPic.DoMerge)
        return CalculateTablePictures(*this, AQuarvoObject, TabDesc, ResDINPic.BreakProz, ResDINPic,
                                      ResDINPic.MergeLevel);
    // Pictures already in the list are not recoloured. With two of them, the picture at index 2 is
    // paired with background picture 0.
    const int before = ResDINPic.Count();
    const bool made = CalculateTablePictures(*this, AQuarvoObject, TabDesc, ResDINPic.BreakProz, ResDINPic,
                                             ResDINPic.SignLevel);
    if (!made) return made;
    TSVO_LayerPics background;
    // A different range or component limit would give the second list other entries and shift the
    // pairing.
    background.AssignProperties(ResDINPic);
    // Keeps the BreakProz of the sign level from being overwritten by the second pass.
    qint32 ignored = 0;
    CalculateTablePictures(*this, AQuarvoObject, TabDesc, ignored, background, ResDINPic.BackColorLevel);
    for (int i = before; i < ResDINPic.Count(); ++i) {
        TSVO_LayerPic* pic = ResDINPic.At(i);
        const int j = i - before;
        const TSVO_LayerPic* other = j < background.Count() ? background.At(j) : nullptr;
        // A layer without a counterpart gets a white background.
        SetLayerSignBackColor(pic->FillSign, other ? BackColorOf(other->FillSign) : SignWhite);
        // The components keep their own background when the counterpart is missing or has no
        // components.
        if (!pic->SubPics || !other || !other->SubPics) continue;
        for (int c = 0; c < pic->SubPics->Count(); ++c) {
            // If the counterpart has fewer components, the surplus ones become white.
            const TSVO_ComponentPic* oc = c < other->SubPics->Count() ? other->SubPics->At(c) : nullptr;
            SetLayerSignBackColor(pic->SubPics->At(c)->FillSign, oc ? BackColorOf(oc->FillSign) : SignWhite);
        }
    }
    return made;
}
