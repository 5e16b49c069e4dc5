/*
 * Implements the settings tree of a data sequence diagram in a log: default values, visible tree
 * nodes, names, icons, help IDs and the resolving of parameter names. A diagram holds its series
 * below DrawSeries, and a series combines a parameter, a value axis and a graphic. The draw type
 * stored in the graphic steers much of the rest: curve, table and link nodes climb the parent
 * chain to their series and ask for it, so their name and icon follow it without being stored.
 * When the diagram uses a master scale, that scale is assigned to the axes of the series after
 * loading and again to a series the user adds.
 */
#include "graphics/logs/TYClass_DataSeq.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"

QUARVO_CLASS_IMPL(TYClass_DataSeqParam)
QUARVO_ITEMS_IMPL(TYClass_DataSeqParam)
QUARVO_CLASS_IMPL(TYClass_DataSeqCurveLegend)
QUARVO_ITEMS_IMPL(TYClass_DataSeqCurveLegend)
QUARVO_CLASS_IMPL(TYClass_DataSeqCurve)
QUARVO_ITEMS_IMPL(TYClass_DataSeqCurve)
QUARVO_CLASS_IMPL(TYFrame_DataSeqSingleValues)
QUARVO_CLASS_IMPL(TYClass_DataSeqTable)
QUARVO_ITEMS_IMPL(TYClass_DataSeqTable)
QUARVO_CLASS_IMPL(TYClass_DataSeqPeakValues)
QUARVO_ITEMS_IMPL(TYClass_DataSeqPeakValues)
QUARVO_CLASS_IMPL(TYClass_DataSeqLink)
QUARVO_ITEMS_IMPL(TYClass_DataSeqLink)
QUARVO_CLASS_IMPL(TYClass_DataSeqGraphic)
QUARVO_ITEMS_IMPL(TYClass_DataSeqGraphic)
QUARVO_CLASS_IMPL(TYClass_DataSeqSerie)
QUARVO_ITEMS_IMPL(TYClass_DataSeqSerie)
QUARVO_CLASS_IMPL(TYClass_DataSeqSeries)
QUARVO_ITEMS_IMPL(TYClass_DataSeqSeries)
QUARVO_CLASS_IMPL(TYClass_DataSeqSeriesOptions)
QUARVO_ITEMS_IMPL(TYClass_DataSeqSeriesOptions)
QUARVO_CLASS_IMPL(TYClass_DataSeqSeriesExtOptions)
QUARVO_ITEMS_IMPL(TYClass_DataSeqSeriesExtOptions)
QUARVO_CLASS_IMPL(TYClass_DataSeqDrawSeries)
QUARVO_ITEMS_IMPL(TYClass_DataSeqDrawSeries)
QUARVO_CLASS_IMPL(TYClass_DataSeqGridLines)
QUARVO_ITEMS_IMPL(TYClass_DataSeqGridLines)
QUARVO_CLASS_IMPL(TYClass_DataSeqGrid)
QUARVO_ITEMS_IMPL(TYClass_DataSeqGrid)
QUARVO_CLASS_IMPL(TYClass_DataSeqCaption)
QUARVO_ITEMS_IMPL(TYClass_DataSeqCaption)
QUARVO_CLASS_IMPL(TYClass_DataSeqLayout)
QUARVO_ITEMS_IMPL(TYClass_DataSeqLayout)
QUARVO_CLASS_IMPL(TYClass_DataSeq)
QUARVO_ITEMS_IMPL(TYClass_DataSeq)

namespace {

constexpr quint16 kDataSeqParamsClassID = 771;
constexpr quint16 kMObjectFrameClassID = 321;

// Climbs the parent chain to the enclosing series. The result is null for an object that stands
// outside a series, so callers test it before use.
const TYClass_DataSeqSerie* SerieOf(const TY_Quarvo& Object)
{
    return QuarvoCast<TYClass_DataSeqSerie>(Object.GetParentClass(TYClass_DataSeqSerie::QClass));
}

// True for the pure symbol type and for curve with symbols. Outside a series the answer is false,
// so callers then fall back to their table or band variant.
bool SerieDrawsSymbols(const TY_Quarvo& Object)
{
    const TYClass_DataSeqSerie* serie = SerieOf(Object);
    return serie && (serie->DrawType() == dsqdt_symbols || serie->DrawType() == dsqdt_CurveSymbols);
}

// The comparison is case-sensitive, as in DataSequenceSource, so both agree on what counts as a
// prefix. GetCaptionParamName relies on it to decide whether a colon separates a source part from
// the name.
bool StartsWithAnySourcePrefix(const QString& Name)
{
    for (const char* prefix : {kDataSeqPrefixSamples, kDataSeqPrefixLayers, kDataSeqPrefixGeneralData,
                               kDataSeqPrefixMESSamples, kDataSeqPrefixMESFilters, kDataSeqPrefixMESObject})
        if (Name.startsWith(QLatin1String(prefix))) return true;
    return false;
}

// The unit system of the element the settings belong to; empty outside one.
QString CurrentUnitSystem(const TY_Quarvo& Object)
{
    auto* element =
        dynamic_cast<TYClass_GraphicElementar*>(const_cast<TY_Quarvo&>(Object).GetParentGraphicElementar());
    // The cast also yields null when the parent element is of another type, and the caller then
    // gets an empty unit system.
    return element ? element->INFO_UnitSystem() : QString();
}

}  // namespace

// Null when the object has no diagram above it. Series code has to allow for that, for instance by
// showing its own axis node or skipping the master scale.
TYClass_DataSeq* DataSeqOf(const TY_Quarvo& Object)
{
    return QuarvoCast<TYClass_DataSeq>(Object.GetParentClass(TYClass_DataSeq::QClass));
}

// ---- TYClass_DataSeqParam -----------------------------------------------------------------------------

void TYClass_DataSeqParam::InitProperties()
{
    inherited::InitProperties();
    // InitItems reports which items it has just created, and a default is set just for those;
    // setting it unconditionally would overwrite the item on each run. The start value 1 matters
    // because index 0 means all frame objects in ShowAllMFrameObjects and HasAllMFrameSeries. The
    // other InitProperties methods follow the same pattern.
    if (InitItems(QItems).Created(7)) SetMFrameObjIndex(1);
}

QString TYClass_DataSeqParam::GetUserClassName() const
{
    // The parameter's own name serves as the node name just below a parent of class 771 and when
    // it is not empty. Elsewhere the general resource text is shown.
    if (ParentQuarvo && ParentQuarvo->IsClassType(kDataSeqParamsClassID) && !ParamName().isEmpty())
        return ParamName();
    return GetResString(3050);
}

qint32 TYClass_DataSeqParam::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    // The same class serves as the main parameter of a series and as the second parameter of a
    // link; the direct parent tells which help topic fits.
    return ParentQuarvo && ParentQuarvo->IsClassType(TYClass_DataSeqLink::QClass) ? 4130 : 1426;
}

TSV_DataSequenceSource TYClass_DataSeqParam::DataSequenceSource(const QString& FinalParamName) const
{
    // A query name takes precedence over whatever prefix the parameter name carries.
    if (!QueryName().isEmpty()) return dsqsource_Query;
    struct TPrefix {
        const char* Text;
        TSV_DataSequenceSource Source;
    };
    // The first match wins. Should a new prefix begin with the text of another one, the longer has
    // to stand first or it would never be reached.
    static constexpr TPrefix prefixes[] = {
        {kDataSeqPrefixSamples, dsqsource_Samples},         {kDataSeqPrefixLayers, dsqsource_Layers},
        {kDataSeqPrefixGeneralData, dsqsource_GeneralData}, {kDataSeqPrefixMESSamples, dsqsource_MESSamples},
        {kDataSeqPrefixMESFilters, dsqsource_MESFilters},   {kDataSeqPrefixMESObject, dsqsource_MESObject},
    };
    for (const TPrefix& p : prefixes)
        if (FinalParamName.startsWith(QLatin1String(p.Text), Qt::CaseSensitive)) return p.Source;
    // A name without a known prefix, the empty name included, is taken as a plain data sequence.
    // The same holds for a prefix in different case.
    return dsqsource_DataSequence;
}

bool TYClass_DataSeqParam::ParamFromMeasurement() const
{
    // Three sources count as measurement data. DataSequenceSourceImage groups the same three under
    // one icon, so a new measurement source needs adding in both places.
    const TSV_DataSequenceSource source = DataSequenceSource();
    return source == dsqsource_MESSamples || source == dsqsource_MESObject || source == dsqsource_MESFilters;
}

qint32 TYClass_DataSeqParam::DataSequenceSourceImage() const
{
    switch (DataSequenceSource()) {
    case dsqsource_Samples: return 77;
    case dsqsource_Layers: return 28;
    case dsqsource_GeneralData: return 34;
    case dsqsource_MESSamples:
    case dsqsource_MESObject:
    case dsqsource_MESFilters: return 98;
    case dsqsource_Query: return 90;
    case dsqsource_DataSequence: break;
    }
    return 9;
}

// ---- Curve, table, peak values, link, graphic ---------------------------------------------------------

void TYClass_DataSeqCurveLegend::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Chart is the preset legend type, but UseChartLegend still answers false until a chart name
    // is entered and the legend is switched on.
    if (created.Created(3)) SetChartSerie(1);
    if (created.Created(4)) SetColorLegendType(tclt_chart);
}

void TYClass_DataSeqCurve::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetCloseToAxis(true);
    if (created.Created(2)) {
        // A yellow brush fill of the user's own colours.
        TYClass_GraphicSign* sign = SignOutLine()->Sign();
        sign->SignDefs()->SetSignType(FTYL_Brush);
        sign->SignDefs()->MainSign1()->SetIndex(17);
        sign->Colors()->SetUserDefined(true);
        // With red in the lowest byte, 0x00FFFF is red 255, green 255 and blue 0, hence yellow.
        // Read as RRGGBB the same number would be cyan.
        sign->Colors()->SetSignColor(0x00FFFF);
    }
    if (created.Created(4)) SetCutCurveDistance(1.0);
}

void TYClass_DataSeqCurve::InitHelp()
{
    inherited::InitHelp();
    TYClass_GraphicSign* sign = SignOutLine()->Sign();
    sign->SetHelpClassID(1460);
    sign->SignDefs()->SetHelpClassID(1462);
    sign->Colors()->SetHelpClassID(1464);
    SignOutLine()->OutLine()->SetHelpClassID(1466);
}

// The node is called a bar or a curve according to the series' draw type. Outside a series it
// counts as a curve, and GetImageIndex makes the same choice for the icon.
QString TYClass_DataSeqCurve::GetUserClassName() const
{
    const TYClass_DataSeqSerie* serie = SerieOf(*this);
    return GetResString(serie && serie->DrawType() == dsqdt_bar ? 1290 : 1289);
}

qint32 TYClass_DataSeqCurve::GetImageIndex() const
{
    const TYClass_DataSeqSerie* serie = SerieOf(*this);
    return serie && serie->DrawType() == dsqdt_bar ? 315 : 65;
}

TLogTreeChildren TYClass_DataSeqCurve::TreeChildren() const
{
    TLogTreeChildren shown;
    // With a legend in use the fill node leaves the tree, while the outline stays listed in either
    // case.
    if (!CurveLegend()->UseLegend()) shown.push_back({SignOutLine()->Sign(), false});
    shown.push_back({SignOutLine()->OutLine(), false});
    return shown;
}

void TYClass_DataSeqTable::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(10)) SetDecimals(2);
}

// One table class serves two purposes: for the symbol draw types the node takes another name and
// icon, and GetFrameClass opens the single-value editor.
QString TYClass_DataSeqTable::GetUserClassName() const
{
    return GetResString(SerieDrawsSymbols(*this) ? 1292 : 1173);
}

qint32 TYClass_DataSeqTable::GetImageIndex() const
{
    return SerieDrawsSymbols(*this) ? 21 : 64;
}

qint32 TYClass_DataSeqTable::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    const TYClass_DataSeqSerie* serie = SerieOf(*this);
    // This test is narrower than SerieDrawsSymbols: for curve with symbols the node has the symbol
    // name and icon but the general table help 1601.
    return serie && serie->DrawType() == dsqdt_symbols ? 4127 : 1601;
}

// Looks at the series' main parameter, not at the one in the link. A table outside a series never
// allows the macro.
bool TYClass_DataSeqTable::OptionalMacroAllowed() const
{
    const TYClass_DataSeqSerie* serie = SerieOf(*this);
    return serie && (serie->ParamDef()->ParamFromMeasurement() || serie->ParamDef()->ParamFromQuery());
}

bool TYClass_DataSeqTable::EditAsSingleValues() const
{
    return SerieDrawsSymbols(*this);
}

const TY_ClassInfo& TYClass_DataSeqTable::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // Decided on each call from the current draw type, so the frame class can differ for the same
    // object after the type has been changed.
    if (EditAsSingleValues()) return TYFrame_DataSeqSingleValues::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_DataSeqPeakValues::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Announces what ExecutePasteFromClipboard can take: the inherited offers come first, then a font.
// The two methods belong together and should be changed together.
void TYClass_DataSeqPeakValues::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                 TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    OfferFontPaste(*this, ClipboardClass, ClipboardInfo);
}

void TYClass_DataSeqPeakValues::ExecutePasteFromClipboard(TY_Quarvo* ClipClass,
                                                          TClipInsertOption InsertOption)
{
    // PasteFont reports whether it dealt with the clipboard object. If not, the inherited paste
    // gets its turn, so the formats offered by the base class still work.
    if (!PasteFont(Schriftart(), ClipClass, InsertOption, true))
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

void TYClass_DataSeqLink::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetDrawValues(true);
}

void TYClass_DataSeqLink::InitHelp()
{
    inherited::InitHelp();
    Line()->SetHelpClassID(4132);
    Schriftart()->SetHelpClassID(4134);
}

QString TYClass_DataSeqLink::GetUserClassName() const
{
    return GetResString(SerieDrawsSymbols(*this) ? 2604 : 4576);
}

qint32 TYClass_DataSeqLink::GetImageIndex() const
{
    return SerieDrawsSymbols(*this) ? 67 : 384;
}

bool TYClass_DataSeqLink::HasUseFullLink() const
{
    // A switched-on link without a parameter is not usable yet. Trimming makes a name of blanks
    // count as empty.
    return UseLink() && !ParamDef()->ParamName().trimmed().isEmpty();
}

TLogTreeChildren TYClass_DataSeqLink::TreeChildren() const
{
    TLogTreeChildren shown;
    // While the link is off, not even its parameter node appears.
    if (!UseLink()) return shown;
    shown.push_back({ParamDef(), false});
    const auto* graphic = QuarvoCast<TYClass_DataSeqGraphic>(ParentQuarvo);
    // A band has no line or value font to edit. For a bar series just the parameter is listed; for
    // a symbol series with DrawValues on it is parameter, line and font. A link whose parent is
    // not a graphic is treated like the symbol case.
    if (!graphic || !graphic->LinkAsBand()) {
        shown.push_back({Line(), false});
        if (DrawValues()) shown.push_back({Schriftart(), false});
    }
    return shown;
}

void TYClass_DataSeqGraphic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawType(dsqdt_bar);
    // Zero position and direction are set on the child object, which belongs to item 7; the guard
    // keeps later runs from resetting the user's angle settings.
    if (created.Created(7)) {
        AngleParam()->SetZeroPosition(0);
        AngleParam()->SetDirection(rot_positiv);
    }
}

bool TYClass_DataSeqGraphic::DrawMiniTable() const
{
    // The small table accompanies curves and bars only. For curve with symbols LinkAsBand is
    // false, so the answer is false even if the table draws values.
    return LinkAsBand() && Tabelle()->DrawValues();
}

bool TYClass_DataSeqGraphic::LinkAsBand() const
{
    // Curve with symbols is left out on purpose of the test: its link is offered with line and
    // font, as for pure symbols.
    return DrawType() == dsqdt_Curve || DrawType() == dsqdt_bar;
}

// Lists the parts that the draw type makes use of. A new draw type needs a case here, otherwise
// the switch falls through to the empty list and the node shows no children.
TLogTreeChildren TYClass_DataSeqGraphic::TreeChildren() const
{
    switch (DrawType()) {
    case dsqdt_Curve:
    case dsqdt_bar: return {{Curve(), false}, {Tabelle(), false}, {Ausreisser(), false}, {Link(), false}};
    case dsqdt_table: return {{Tabelle(), false}};
    case dsqdt_symbols:
        return {{Symbol(), false},
                {Tabelle(), false},
                {Ausreisser(), false},
                {Link(), false},
                {AngleParam(), false}};
    case dsqdt_CurveSymbols:
        return {{Curve(), false},      {Symbol(), false}, {Tabelle(), false},
                {Ausreisser(), false}, {Link(), false},   {AngleParam(), false}};
    }
    return {};
}

// ---- TYClass_DataSeqSerie -----------------------------------------------------------------------------

void TYClass_DataSeqSerie::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqSerie::InitRuntime()
{
    inherited::InitRuntime();
    // The data object exists between InitRuntime and DoneRuntime and is owned by the series.
    // Running InitRuntime again replaces it, which invalidates pointers taken earlier.
    FSeriesData = std::make_unique<TDataSequenceSeriesData>();
}

void TYClass_DataSeqSerie::DoneRuntime()
{
    // Released before the inherited teardown, the reverse of the order in InitRuntime.
    FSeriesData.reset();
    inherited::DoneRuntime();
}

void TYClass_DataSeqSerie::InitHelp()
{
    inherited::InitHelp();
    ParamDef()->PreSelection()->Selectors()->SetHelpClassID(4282);
    LegendMacros()->SetHelpClassID(4271);
}

void TYClass_DataSeqSerie::AfterUserAddCollectionItem()
{
    inherited::AfterUserAddCollectionItem();
    // A new series has missed the master scale handed out after loading, so the diagram passes it
    // on here.
    if (const TYClass_DataSeq* diagram = DataSeqOf(*this)) diagram->AfterUserAddSerie(*this);
}

QString TYClass_DataSeqSerie::GetUserClassName() const
{
    // Parameter "GR" with user caption "Gamma" gives "GR (Gamma)". Without a parameter name a
    // resource text in parentheses takes its place, and the caption is still appended.
    QString name = ParamDef()->ParamName();
    if (name.isEmpty()) name = QLatin1Char('(') + GetResString(1038) + QLatin1Char(')');
    if (!UserCaption().isEmpty()) name += QStringLiteral(" (") + UserCaption() + QLatin1Char(')');
    return name;
}

qint32 TYClass_DataSeqSerie::GetImageIndex() const
{
    switch (DrawType()) {
    case dsqdt_Curve: return 65;
    case dsqdt_bar: return 315;
    case dsqdt_table: return 64;
    case dsqdt_symbols: return 314;
    case dsqdt_CurveSymbols: return 312;
    }
    return 315;
}

TLogTreeChildren TYClass_DataSeqSerie::TreeChildren() const
{
    TLogTreeChildren shown{{ParamDef(), false}};
    const TYClass_DataSeq* diagram = DataSeqOf(*this);
    // Under a master scale the series' axis receives the diagram's settings, so its node is
    // hidden. Without an enclosing diagram it stays visible.
    if (!diagram || !diagram->ParameterAchse()->UseMasterSkala()) shown.push_back({ParamAxisSerie(), false});
    shown.push_back({Graphic(), false});
    shown.push_back({LegendMacros(), false});
    return shown;
}

TDataSeqDrawType TYClass_DataSeqSerie::DrawType() const
{
    return Graphic()->DrawType();
}

QString TYClass_DataSeqSerie::GetFinalParamName(const QString& AParamDefParamName,
                                                const TYClass_QuarvoObject* AQuarvoObject) const
{
    // A blank name stands for the first data sequence of the object, or an empty string if there
    // is no object. Trimming affects this test alone; a name with content is passed on with its
    // blanks.
    if (AParamDefParamName.trimmed().isEmpty())
        return AQuarvoObject ? AQuarvoObject->DATASEQ_GetFirstName() : QString();
    // A leading "$" marks a name to be translated from general data in the element's unit system.
    // Without an object the raw text comes back, and so does a name with a blank in front of the
    // "$".
    if (AParamDefParamName.startsWith(QLatin1Char('$')) && AQuarvoObject)
        return const_cast<TYClass_QuarvoObject*>(AQuarvoObject)
            ->TRANSLATE_GeneralData(AParamDefParamName, 0, 0, CurrentUnitSystem(*this));
    return AParamDefParamName;
}

QString TYClass_DataSeqSerie::GetFinalFirstParamName(const TYClass_QuarvoObject* AQuarvoObject) const
{
    return GetFinalParamName(ParamDef()->ParamName(), AQuarvoObject);
}

QString TYClass_DataSeqSerie::GetFinalSecondParamName(const TYClass_QuarvoObject* AQuarvoObject) const
{
    // A blank link name also resolves to the object's first data sequence. Ask HasUseFullLink
    // beforehand where an unset link must not produce a name.
    return GetFinalParamName(Graphic()->Link()->ParamDef()->ParamName(), AQuarvoObject);
}

void TYClass_DataSeqSerie::PrepareParamDefUnit(const QString& AUnitSystem,
                                               const TYClass_QuarvoObject* AQuarvoObject)
{
    const QString name = ParamDef()->ParamName();
    // Works with the raw name, so names starting with "$" are skipped. Each early return leaves
    // the display name and unit from an earlier call as they were.
    if (name.startsWith(QLatin1Char('$')) || !AQuarvoObject) return;
    const TYClass_DataSequenceTypesHolder* types =
        AQuarvoObject->QuarvoObjectDefinitions()
            ? AQuarvoObject->QuarvoObjectDefinitions()->GetDataSequenceTypesHolder(
                  AQuarvoObject->ObjectDescriptor())
            : nullptr;
    if (!types) return;
    const QString typeGUID = AQuarvoObject->DATASEQ_GetTypeGUID(name);
    // Both texts start empty and are stored afterwards in any case, so a type for which nothing is
    // filled in clears the old display name and unit.
    QString unit;
    QString display;
    types->PrepareDataSeqInfo(AUnitSystem, typeGUID, unit, display, name);
    ParamDef()->SetParamNameDisplayName(display);
    ParamDef()->SetParamUnit(unit);
}

QString TYClass_DataSeqSerie::GetCaptionParamName(const TYClass_QuarvoObject* AQuarvoObject) const
{
    // The user's caption wins and is returned unchanged, without looking at prefixes or colons.
    if (!UserCaption().isEmpty()) return UserCaption();
    const QString name = GetFinalFirstParamName(AQuarvoObject);
    const int colon = name.indexOf(QLatin1Char(':'));
    // Just names with a source prefix are cut, at the first colon. A remainder of " Fe " gives
    // "Fe", while an ordinary name that happens to contain a colon stays whole.
    if (StartsWithAnySourcePrefix(name) && colon >= 0) return name.mid(colon + 1).trimmed();
    return name;
}

QString TYClass_DataSeqSerie::GetLayerTabName(const QString& FinalParamName)
{
    // Drops four characters without checking them, so the name must carry a four-character prefix.
    // "abcdTab1: Fe" becomes "Tab1: Fe" and, cut at the colon, "Tab1". Without a colon the whole
    // remainder is the tab name, and a name of four characters or fewer gives an empty one.
    QString name = FinalParamName.mid(4);
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 0) name.truncate(colon);
    return name.trimmed();
}

// A legend takes effect only when switched on, of chart type, given a chart name and used by a
// draw type that has a curve or bar. It excludes UseSeriesLegend, since the legend type holds one
// value at a time.
bool TYClass_DataSeqSerie::UseChartLegend() const
{
    const TYClass_DataSeqCurveLegend* legend = Graphic()->Curve()->CurveLegend();
    const TDataSeqDrawType type = DrawType();
    return legend->UseLegend() && legend->ColorLegendType() == tclt_chart && !legend->ChartName().isEmpty() &&
           (type == dsqdt_Curve || type == dsqdt_bar || type == dsqdt_CurveSymbols);
}

bool TYClass_DataSeqSerie::UseSeriesLegend() const
{
    const TYClass_DataSeqCurveLegend* legend = Graphic()->Curve()->CurveLegend();
    const TDataSeqDrawType type = DrawType();
    return legend->UseLegend() && legend->ColorLegendType() == tclt_serie &&
           !legend->DataSequenceParam().isEmpty() &&
           (type == dsqdt_Curve || type == dsqdt_bar || type == dsqdt_CurveSymbols);
}

bool TYClass_DataSeqSerie::IsBasedOnGeneralData() const
{
    // Judges by the prefix of the raw name: a query name is not considered and "$" names are not
    // translated first.
    return ParamDef()->ParamName().startsWith(QLatin1String(kDataSeqPrefixGeneralData));
}

bool TYClass_DataSeqSerie::ShowAllMFrameObjects() const
{
    // Index 0 means all frame objects, but that has a meaning here only inside a frame of class
    // 321.
    return HasAsParent(kMObjectFrameClassID) && ParamDef()->MFrameObjIndex() == 0;
}

quint16 TYClass_DataSeqSerie::GetMFrameObjIndex() const
{
    return ParamDef()->MFrameObjIndex();
}

bool TYClass_DataSeqSerie::DrawSeparateParamAxis() const
{
    // A table has no value scale, so its DrawAxis setting is ignored while that draw type is
    // active.
    return DrawType() != dsqdt_table && ParamAxisSerie()->DrawAxis();
}

bool TYClass_DataSeqSerie::ShouldUseOptionalMacro() const
{
    return !Graphic()->Tabelle()->OptionalMacro().isEmpty();
}

// ---- TYClass_DataSeqSeries ----------------------------------------------------------------------------

void TYClass_DataSeqSeries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqSeries::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Keeps the collection at one series or more, matching MinItemCount below. Sort IDs are
    // assigned afterwards so that a series added here gets one too.
    if (Count() == 0) AddClassToCollection<TYClass_DataSeqSerie>();
    SetSortIDsByOrder();
}

void TYClass_DataSeqSeries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3101;
    CollectionOptions.MinItemCount = 1;
}

int TYClass_DataSeqSeries::NewSerieIndex() const
{
    const auto* drawSeries = QuarvoCast<TYClass_DataSeqDrawSeries>(ParentQuarvo);
    // In stacked mode a new series goes to the front, otherwise to the end: with three series
    // present the index is 0 or 3.
    return drawSeries && drawSeries->SeriesOptions()->DrawStapel() ? 0 : Count();
}

// Assigns the master scale to the axis of each series, replacing what was set there. Callers check
// UseMasterSkala first, since series with scales of their own would lose them.
void TYClass_DataSeqSeries::ParamAxisChange(const TYClass_ValueAxisParams& MasterParams)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DataSeqSerie* serie = Serie(i)) serie->ParamAxisSerie()->AssignClass(&MasterParams);
}

bool TYClass_DataSeqSeries::IsLinkedTo(const QString& ALinkToName) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_DataSeqSerie* serie = Serie(i);
        // A chart name left over from a legend that is off or of another type does not count as a
        // link. Upper and lower case are treated alike.
        if (serie && serie->UseChartLegend() &&
            serie->Graphic()->Curve()->CurveLegend()->ChartName().compare(ALinkToName, Qt::CaseInsensitive) ==
                0)
            return true;
    }
    return false;
}

// An empty collection also gives true, as no series speaks against it.
bool TYClass_DataSeqSeries::AllSeriesAsTabelle() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DataSeqSerie* serie = Serie(i); serie && serie->DrawType() != dsqdt_table)
            return false;
    return true;
}

bool TYClass_DataSeqSeries::HasGraphWithTab() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DataSeqSerie* serie = Serie(i); serie && serie->Graphic()->DrawMiniTable())
            return true;
    return false;
}

bool TYClass_DataSeqSeries::HasMeasurementSerie() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DataSeqSerie* serie = Serie(i); serie && serie->ParamDef()->ParamFromMeasurement())
            return true;
    return false;
}

bool TYClass_DataSeqSeries::HasAllMFrameSeries() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DataSeqSerie* serie = Serie(i); serie && serie->ParamDef()->MFrameObjIndex() == 0)
            return true;
    return false;
}

bool TYClass_DataSeqSeries::HasQVSelectors(QList<QPair<QString, TYClass_Selector*>>* List) const
{
    bool found = false;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_DataSeqSerie* serie = Serie(i);
        if (!serie) continue;
        if (serie->ParamDef()->PreSelection()->HasQVSelectors(List)) {
            found = true;
            // Without a list the first hit settles the question. With one, the loop goes on so
            // that the remaining series can add their selectors.
            if (!List) return true;
        }
    }
    return found;
}

bool TYClass_DataSeqSeries::HasChangedQVSelectors(const QString& SelectorName,
                                                  const QString& SelectorParam) const
{
    // In the loop the call stands to the left of the || for a reason: with changed in front,
    // short-circuit evaluation would skip the call once one series had reported a change.
    bool changed = false;
    // Every pre-selection hears of the change, not only the first that has it.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DataSeqSerie* serie = Serie(i))
            changed = serie->ParamDef()->PreSelection()->HasChangedQVSelectors(SelectorName, SelectorParam) ||
                      changed;
    return changed;
}

// ---- Options ------------------------------------------------------------------------------------------

void TYClass_DataSeqSeriesOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetDrawEmptySeries(true);
    if (created.Created(5)) SetAutoHorizontalWide(true);
    // The user width and distance get start values although the automatic flags are on, so
    // switching to manual finds 400 and 100 instead of unset numbers.
    if (created.Created(6)) SetUserHorizontalWide(400);
    if (created.Created(7)) SetAutoHorizontalDistance(true);
    if (created.Created(8)) SetUserHorizontalDistance(100);
}

void TYClass_DataSeqSeriesExtOptions::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetCutCurveDistance(1.0);
}

void TYClass_DataSeqDrawSeries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Layout -------------------------------------------------------------------------------------------

void TYClass_DataSeqGridLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DataSeqGridLines::GetUserClassName() const
{
    // The item position in the parent tells the two kinds of grid lines apart. GetHelpClassID
    // makes the same test, so a renumbering of the items affects both.
    return GetResString(Ident == 3 ? 3097 : 3098);
}

qint32 TYClass_DataSeqGridLines::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return Ident == 3 ? 1632 : 1633;
}

void TYClass_DataSeqGrid::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqGrid::InitHelp()
{
    inherited::InitHelp();
    Begrenzungslinie()->SetHelpClassID(1634);
}

void TYClass_DataSeqCaption::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawCaption(true);
    // The alignment lives in the font object, which item 2 holds, hence the guard on that item
    // rather than on the caption flag.
    if (created.Created(2)) Schriftart()->SetTextAlign(kTextAlignCenter);
}

void TYClass_DataSeqCaption::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                              TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    OfferFontPaste(*this, ClipboardClass, ClipboardInfo);
}

void TYClass_DataSeqCaption::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    // Same scheme as for the peak values: the font is tried first and the inherited paste handles
    // whatever PasteFont declines.
    if (!PasteFont(Schriftart(), ClipClass, InsertOption, false))
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

void TYClass_DataSeqLayout::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqLayout::InitHelp()
{
    inherited::InitHelp();
    TYClass_SignOutLine* fill = BackFill();
    fill->SetHelpClassID(1626);
    fill->Sign()->SetHelpClassID(1618);
    fill->Sign()->SignDefs()->SetHelpClassID(1620);
    fill->Sign()->Colors()->SetHelpClassID(1622);
    fill->OutLine()->SetHelpClassID(1624);
}

// ---- TYClass_DataSeq ----------------------------------------------------------------------------------

void TYClass_DataSeq::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeq::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // These alignments are set on each create or load without a guard, so a different alignment
    // stored with the diagram does not survive loading.
    ParameterAchse()->Beschriftung()->Schriftart()->SetTextAlign(kTextAlignCenter | kTextAlignBottom);
    TiefenAchse()->Beschriftung()->Schriftart()->SetTextAlign(kTextAlignRight | kTextAlignBottom);
    // Brings the axes of the loaded series into line with the master scale. It follows the
    // inherited call.
    if (ParameterAchse()->UseMasterSkala()) Series()->ParamAxisChange(*ParameterAchse()->Skala());
}

TYClass_DataSeqSeries* TYClass_DataSeq::Series() const
{
    // Series are stored one level down, in DrawSeries; this shortcut keeps callers independent of
    // that nesting.
    return DrawSeries()->Series();
}

void TYClass_DataSeq::AfterUserAddSerie(TYClass_DataSeqSerie& Serie) const
{
    if (ParameterAchse()->UseMasterSkala()) Serie.ParamAxisSerie()->AssignClass(ParameterAchse()->Skala());
}

TLogTreeChildren TYClass_DataSeq::TreeChildren() const
{
    TLogTreeChildren shown;
    // The scale node leads the list, but appears only if LogScaleParamsNode supplies one for this
    // diagram.
    if (TYClass_ScaleParams* scale = LogScaleParamsNode(*this)) shown.push_back({scale, false});
    shown.push_back({DrawSeries(), false});
    shown.push_back({ParameterAchse(), false});
    shown.push_back({TiefenAchse(), false});
    shown.push_back({Layout(), false});
    return shown;
}

// Loads the sign and symbol libraries for the series and then for the background. A non-empty name
// first replaces the sign table in each of them; with an empty name their current tables are kept.
// Symbol tables are never changed here.
void TYClass_DataSeq::LoadSgnSymTabs(const QString& SignTableName)
{
    const TYClass_DataSeqSeries* series = Series();
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_DataSeqSerie* serie = series->Serie(i);
        if (!serie) continue;
        TYClass_MergedSign* defs = serie->Graphic()->Curve()->SignOutLine()->Sign()->SignDefs();
        // Has to come before the load call, which reads the table name back from the same
        // definitions.
        if (!SignTableName.isEmpty()) defs->SetSignTab(SignTableName);
        LoadLogSignAndSymbolLibraries(*this, defs->SignTab(),
                                      serie->Graphic()->Symbol()->Symbol()->SymbolDefs()->SymbTab());
    }
    TYClass_MergedSign* backFill = Layout()->BackFill()->Sign()->SignDefs();
    if (!SignTableName.isEmpty()) backFill->SetSignTab(SignTableName);
    // The background has a fill but no symbol, so no symbol table is named.
    LoadLogSignAndSymbolLibraries(*this, backFill->SignTab(), QString());
}
