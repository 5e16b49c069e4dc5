// The layer column: life cycle, layer settings, pictures, calculation and
// the page walk. The column drawing is in TYClass_DrawLog_Column.cpp, the
// texts in TYClass_DrawLog_Texts.cpp.
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/Quarvo_LogFrameObject.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/layer/IQuarvoInputPropertiesValues.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <algorithm>
#include <cmath>

// Turns the layer data of the log's object into picture lists and answers the frame's questions
// about widths, depths and pages from them. CreateElementPictures rebuilds the lists: settings are
// resolved first, then layers, components, wells and texts are made, and last the depths are
// corrected for angle, scale factor and elevation. CalcDraw then derives the layout from these
// lists, and PageWalk picks the pictures of one page for the drawing. The settings members filled
// by PrepareLayerSettings are shared by these passes, so it has to run before anything reads them.
// A null FLayerPics stands for "no layers".
QUARVO_CLASS_IMPL(TYClass_DrawLog)
QUARVO_ITEMS_IMPL(TYClass_DrawLog)

namespace {

// The sample text whose width the depth texts take.
const QString kDepthSample = QStringLiteral("888.00");

}  // namespace

// ---- Life cycle ---------------------------------------------------------------------------------

void TYClass_DrawLog::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    if (Basic()) Basic()->SetIdent(kYLOT_DrawLog);
}

// Brings the run-time members to a defined start. The picture lists stay null until
// CreateElementPictures fills them, while FGraphicADCs and FLegendItems are allocated here and
// live until DoneRuntime. The sign and text values are placeholders that PrepareLayerSettings
// replaces once an object is available.
void TYClass_DrawLog::InitRuntime()
{
    inherited::InitRuntime();
    FLayerPics.reset();
    FComponentPics.reset();
    FWellPics.reset();
    FLayerTexts.reset();
    FSubLayerTexts.reset();
    FGraphicADCs = std::make_unique<TADCGraphicADCs>();
    FLegendItems = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    FSignTRC = 0;
    FTextTRC = 0;
    FSignMergeTRC = dlogst_auto;
    FTextAlignTC = 3;
    FNullBased = false;
    FDepthDecimals = 2;
    FClassError = glqce_OK;
    TRCBSWide = 100;
    FElevationOffset = 0;
    FWrapCache.Clear();
}

// Drops the pictures before the containers made in InitRuntime, and calls the inherited clean-up
// last, so the base class is still intact while this class releases its own members.
void TYClass_DrawLog::DoneRuntime()
{
    ClearElementPictures();
    FGraphicADCs.reset();
    FLegendItems.reset();
    inherited::DoneRuntime();
}

// Sets the ident again after loading, because a loaded element may bring another value than the
// one InitProperties set.
void TYClass_DrawLog::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (Basic()) Basic()->SetIdent(kYLOT_DrawLog);
}

TY_Quarvo* TYClass_DrawLog::TreeViewUI_DefaultClass()
{
    return INFO_GetScaleParams();
}

TYClass_Font* TYClass_DrawLog::GetFont() const
{
    return Log() && Log()->LogText() ? Log()->LogText()->Schriftart() : nullptr;
}

// ---- Object and descriptors ---------------------------------------------------------------------

bool TYClass_DrawLog::IsImageMode() const
{
    // The documents source of a log: ">DOC" in front of the general-data
    // macro that names the images.
    return Log() &&
           Log()->LogDataSource()->DataSource().startsWith(QStringLiteral(">DOC"), Qt::CaseInsensitive);
}

QString TYClass_DrawLog::DataSourceDesc() const
{
    return Log() ? GetFinalLogDataSourceDesc(Log()->LogDataSource()->DataSource()) : QString();
}

QString TYClass_DrawLog::DataTableDesc() const
{
    return Log() ? GetFinalLogDataTableDesc(Log()->LogDataSource()->DataSource()) : QString();
}

TYClass_LoadedQuarvoObject* TYClass_DrawLog::DATA_GetObject() const
{
    return LogColumnObject(*this, Log() ? Log()->LogDataSource() : nullptr);
}

TYClass_QuarvoObject* TYClass_DrawLog::LogObject() const
{
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

void TYClass_DrawLog::MFrameGetUsedObjects(QList<qint32>& IDList) const
{
    AddLogColumnFrameObject(*this, Log() ? Log()->LogDataSource() : nullptr, IDList);
}

bool TYClass_DrawLog::UseAbsoluteTiefenText() const
{
    return Log() && Log()->LogText()->LogTextOptions()->AbsoluteDepth();
}

bool TYClass_DrawLog::UseAngleTiefenText() const
{
    return Log() && Log()->LogText()->LogTextOptions()->UseObjectAngle();
}

// Takes the unit from the depth field of the log's data table, in the unit system in use. Each
// link of that chain may be missing (object, structure, field list, depth field, symbol), and then
// the answer is "m", so callers get a usable symbol in any case.
QString TYClass_DrawLog::INFO_GetDepthUnitSymbol() const
{
    const TYClass_QuarvoObject* object = LogObject();
    const TYClass_TableStructure* structure =
        object ? object->TABLES_FindDataStructure(DataTableDesc()) : nullptr;
    const TYClass_FieldDef* depth =
        structure && structure->FieldDefs() ? structure->FieldDefs()->FindDepthField() : nullptr;
    const QString unit = depth ? depth->GetUnitSymbol(FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
    return unit.isEmpty() ? QStringLiteral("m") : unit;
}

// Leaves Macro empty when there is no object or log. The settings are prepared first because the
// default macro depends on FTextTRC, which may be stale if the object or the text options changed
// since the last calculation.
void TYClass_DrawLog::GetDefaultTextMacro(QString& Macro)
{
    Macro.clear();
    TYClass_QuarvoObject* object = LogObject();
    if (!object || !Log()) return;
    PrepareLayerSettings();
    Macro = object->LAYERS_GetDefaultMacro(DataTableDesc(), DataSourceDesc(), FTextTRC,
                                           Log()->LogText()->LogTextMacro()->TextType());
}

// ---- Layer settings -----------------------------------------------------------------------------

quint8 TYClass_DrawLog::ObjectTypeTRC() const
{
    const TYClass_QuarvoObject* object = LogObject();
    if (!object) return 0;
    // A structured ground description draws in the translation type of its
    // description standard; a plain layer table in its description's language.
    if (const auto* borehole =
            QuarvoCast<TYClass_UGL_Borehole>(object->TABLES_FindLayerDataClass(DataSourceDesc())))
        if (const TYClass_UGL_Conf_Standard* standard = borehole->UGL_Config_Standard())
            return quint8(std::clamp<qint32>(standard->ClassLanguage(), 0, 255));
    const TYClass_TableStructure* structure = object->TABLES_FindDataStructure(DataTableDesc());
    const TYClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? quint8(std::min<quint32>(description->Tab_Language(), 255)) : 0;
}

// Resolves the settings that pictures, texts and layout share: a value set by the user wins,
// otherwise the translation type of the object decides. Returns false without an object, log or
// table structure; null-based flag, decimals and column width then hold their defaults, but the
// sign and text types keep their earlier values. It can also write to the log's text macro, so it
// is not a pure query.
bool TYClass_DrawLog::PrepareLayerSettings()
{
    FNullBased = false;
    FDepthDecimals = 2;
    TRCBSWide = 100;
    TYClass_QuarvoObject* object = LogObject();
    if (!object || !Log()) return false;
    const TYClass_TableStructure* structure = object->TABLES_FindDataStructure(DataTableDesc());
    if (!structure) return false;

    const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
    const quint8 objectTRC = ObjectTypeTRC();
    TYClass_LogLayers* layers = Log()->LogGraphic()->LogBorhole()->LogLayers();
    // Zero means "not set" for these types. With LogTRC 0 and an object type of 4 the signs use 4;
    // with LogTRC 2 they use 2, whatever the object says.
    FSignTRC = layers->LogTRC() != 0 ? layers->LogTRC() : objectTRC;
    const TLayerSignType signType = layers->MainLayers()->LayerSign()->SignType();
    // An explicit sign type is taken as it is. For the automatic one the choice follows FSignTRC,
    // not the object's own type, so FSignTRC must be resolved before this step.
    if (signType != dlogst_auto)
        FSignMergeTRC = signType;
    else
        FSignMergeTRC = types.GetBoreholeOption(FSignTRC) == tdbopt_Nen ? dlogst_nen : dlogst_merge;
    TRCBSWide = layers->LogWidthAuto() ? types.GetBoreholeLogWide(FSignTRC) : layers->LogWidth();

    TYClass_LogTextOptions* options = Log()->LogText()->LogTextOptions();
    FTextTRC = options->TextTRC() != 0 ? options->TextTRC() : objectTRC;
    // The default alignment comes from the object's type, not from FTextTRC. Choosing another text
    // type for the log therefore leaves the alignment unchanged unless TextAlignTRC is set as
    // well.
    FTextAlignTC = options->TextAlignTRC() != 0 ? options->TextAlignTRC()
                                                : quint8(types.GetBoreholeTextAlign(objectTRC));

    TYClass_LogTextMacro* macro = Log()->LogText()->LogTextMacro();
    // A user-defined macro is left alone. For the other text types the stored macro is brought in
    // line with the standard one for the current source and text type, and written only if it
    // differs, so repeated calls change nothing.
    if (macro->TextType() != TWB_WhatText::UserDef) {
        const QString standard =
            object->LAYERS_GetDefaultMacro(DataTableDesc(), DataSourceDesc(), FTextTRC, macro->TextType());
        if (macro->TextMacro() != standard) macro->SetTextMacro(standard);
    }

    const TYClass_TableDescription* description = structure->Description();
    FNullBased = description && description->NullBasedLayers();
    // Decimals set in the text options win over those of the depth field. If there is neither, the
    // value 2 from the start of the method remains.
    if (options->SetDecimals()) {
        FDepthDecimals = options->Decimals();
    } else {
        const TYClass_FieldDef* depth =
            structure->FieldDefs() ? structure->FieldDefs()->FindDepthField() : nullptr;
        if (depth) FDepthDecimals = depth->GetNumericDisplayDecimals(FieldUnitSystemUnit, INFO_UnitSystem());
    }
    return true;
}

// ---- Pictures -----------------------------------------------------------------------------------

void TYClass_DrawLog::ClearElementPictures()
{
    FLayerPics.reset();
    FComponentPics.reset();
    FWellPics.reset();
    FLayerTexts.reset();
    FSubLayerTexts.reset();
    if (FGraphicADCs) FGraphicADCs->Clear();
}

// Rebuilds everything from the data. The order matters: the texts are made for the layers that
// exist, and the depth corrections come after both. CalculateBasePY reads the top of the first
// picture, so the base line is corrected last, when that top is final.
void TYClass_DrawLog::CreateElementPictures()
{
    ClearElementPictures();
    FClassError = glqce_OK;
    FElevationOffset = 0;
    if (IsImageMode()) {
        // The location's images instead of layers (TYClass_DrawLog_Images.cpp).
        CreateDocumentPictures();
        return;
    }
    CreateLayerPictures();
    CreateLayerTexts();
    MergeEqualLayers();
    LEGEND_FinalCalculation();
    RecalcBoreholeAngle();
    CalcElevations();
    if (Basic()) CorrectBasePY(TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY()));
}

// Applies up to two factors to the depths of the picture lists that exist. Both may be active, in
// which case the second works on depths already changed by the first. FLayerTexts is not among the
// lists treated here. It must run before CalcElevations, otherwise the elevation offset would be
// multiplied too.
void TYClass_DrawLog::RecalcBoreholeAngle()
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return;
    auto apply = [&](double Factor) {
        if (FLayerPics) FLayerPics->RecalcBoreholeAngle(Factor);
        if (FComponentPics) FComponentPics->RecalcBoreholeAngle(Factor);
        if (FWellPics) FWellPics->RecalcBoreholeAngle(Factor);
        if (FSubLayerTexts) FSubLayerTexts->RecalcBoreholeAngle(Factor);
    };
    // The inclination first, then the scale factor.
    if (scale->UseAngleInGraphic()) apply(GetAngleFactorFromFrame());
    if (scale->UseFactor()) apply(scale->ScaleFactor());
}

// Moves the object down by its height difference to the highest elevation of the frame, so that
// objects side by side line up by elevation. With a highest elevation of 120 and an own one of
// 117.5 the offset is 2.5. Nothing moves if the frame does not use elevations. FElevationOffset
// keeps the offset that was applied, and stays 0 when an early return is taken.
void TYClass_DrawLog::CalcElevations()
{
    double maxElevation = 0;
    if (!DATA_MFrameUseElevation(maxElevation)) return;
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    if (!loaded) return;
    const double elevation = loaded->Elevation();
    // A missing elevation (9999 or no number) leaves the object where it is.
    if (!std::isfinite(elevation) || elevation == 9999 || !std::isfinite(maxElevation)) return;
    const double offset = maxElevation - elevation;
    FElevationOffset = offset;
    if (offset == 0) return;
    if (FLayerPics) FLayerPics->RecalcElevation(offset);
    if (FComponentPics) FComponentPics->RecalcElevation(offset);
    if (FWellPics) FWellPics->RecalcElevation(offset);
    if (FSubLayerTexts) FSubLayerTexts->RecalcElevation(offset);
    // The layer list gained a gap picture in front; an empty text keeps the
    // texts paired with their layers.
    if (offset > 0 && FLayerTexts && FLayerPics &&
        FLayerTexts->Count() < FLayerPics->Count() + (FNullBased ? 1 : 0))
        FLayerTexts->AtInsert(0, TSVO_LayerText::Create(0, nullptr));
}

// Makes the layer, component and well lists for the current object. It relies on
// ClearElementPictures having run, since an early return leaves the lists as they are. The layers
// come either from the signs stored in the data or from a query, and the component and well lists
// are made even if the layers gave nothing.
void TYClass_DrawLog::CreateLayerPictures()
{
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_QuarvoObject* object = LogObject();
    if (!graphics || !scale || !object || !Log()) return;
    const QString sourceDesc = DataSourceDesc();
    if (!object->TABLES_FindLayerDataClass(sourceDesc)) return;
    const QString tabDesc = DataTableDesc();
    // The table may be null here: the data branch works by descriptor, and the query branch checks
    // its source before using it.
    TYClass_Table* table = object->TABLES_FindTable(tabDesc);
    // Has to come before the block below, which copies FSignTRC, FTextTRC and FSignMergeTRC into
    // the picture list for the makers to read.
    if (!PrepareLayerSettings()) return;
    FLayerPics = std::make_unique<TSVO_LayerPics>();
    FClassError = glqce_OK;

    TYClass_LogLayers* layers = Log()->LogGraphic()->LogBorhole()->LogLayers();
    const TYClass_LayerSignLevel* level = layers->MainLayers()->LayerSignLevel();
    FLayerPics->ATRCDrv = FSignTRC;
    FLayerPics->TextTrc = FTextTRC;
    FLayerPics->BSDrawTrc = FSignMergeTRC;
    FLayerPics->MergeLevel = level->MergedLevel();
    FLayerPics->BackColorLevel = level->BackColorLevel();
    FLayerPics->SignLevel = level->SignLevel();
    FLayerPics->DoMerge = level->LevelType() == dlogsl_merge;
    // The final range, not the one the user typed, limits the pictures. AutoRange goes along with
    // it because the picture makers receive both.
    FLayerPics->Von = scale->RangeFinalFrom();
    FLayerPics->Bis = scale->RangeFinalTo();
    FLayerPics->AutoRange = scale->AutoRange();
    FLayerPics->BreakProz = kBreakProz;

    const QString typeCode = object->ObjectDescriptor().toUpper();
    TYClass_SubLayers* subLayers = layers->SubLayers();
    if (Log()->LogDataSource()->SignSourceType() == dlogsst_data) {
        // The limits for interbedded layers are set for these object types only; for other types
        // the list keeps its own defaults. The KORUNE type also has a minimum percentage, the Y1
        // group just a maximum count.
        if (typeCode == QLatin1String("BOKORUNE")) {
            const TYClass_SubLayersKORUNEParams* params =
                subLayers->SubLayersKORUNE()->SubLayersKORUNEParams();
            FLayerPics->MaxInterCount = params->MaxAnzahl();
            FLayerPics->MinInterPercent = params->MinProzent();
        } else if (typeCode == QLatin1String("Y1BORLOG") || typeCode == QLatin1String("YTBORLOG") ||
                   typeCode == QLatin1String("UGBORLOG")) {
            FLayerPics->MaxInterCount = subLayers->SubLayersY1()
                                            ->SubLayersY1Interbedding()
                                            ->SubLayersY1InterbeddingParams()
                                            ->MaxAnzahl();
        }
        // Stays false when the call throws, so a half-filled list is dropped below in the same way
        // as an unsuccessful one.
        bool made = false;
        try {
            made = graphics->LAYERS_CalculateMergedTablePictures(*object, tabDesc, *FLayerPics);
        } catch (const EPlatformError& E) {
            // A layer table the signs cannot be made of draws nothing; the
            // graphic reports why.
            INFO_AddGraphicException(E);
        }
        if (!made) FLayerPics.reset();
    } else if (!IsLegacyObjectTypeDesc(object->ObjectDescriptor())) {
        // Only the built-in layer-description types answer layer queries.
        FClassError = glqce_loctype;
        FLayerPics.reset();
    } else {
        // A structured ground description is classified through a layer
        // table made of it; an empty one gives no pictures.
        QuarvoPtr<TYClass_Table> prepared;
        // The prepared table is owned by the pointer declared above, outside the inner block, so
        // that source stays valid until CreateQueryPictures has returned.
        TYClass_Table* source = table;
        if (QuarvoCast<TYClass_UGL_Borehole>(object->TABLES_FindLayerDataClass(sourceDesc))) {
            prepared = TY_Quarvo::CreateRoot<TYClass_Table>();
            object->SVQ_GroundDescriptionPrepareTable(sourceDesc, *prepared);
            source = prepared->GetRecordCount() > 0 ? prepared.get() : nullptr;
        }
        if (source)
            CreateQueryPictures(*object, *source);
        else
            FLayerPics.reset();
    }
    // HasPict tests the pointer and not the count, so an empty list must become null here.
    // Otherwise an object without layers would be treated as having pictures.
    if (FLayerPics && FLayerPics->IsEmpty()) FLayerPics.reset();

    if (subLayers->DrawSubLayers()) CreateComponentPictures(*object, tabDesc);

    // The well pictures are handled like the layers: the list is created first, filled by the
    // call, and dropped again if the call fails, throws or finds nothing. Later steps therefore
    // need no more than a null check.
    FWellPics = std::make_unique<TSVO_WellPics>();
    bool filters = false;
    try {
        filters = graphics->WELL_CalcFILPics(*object, 0, FSignTRC, *FWellPics);
    } catch (const EPlatformError& E) {
        INFO_AddGraphicException(E);
    }
    if (!filters || FWellPics->IsEmpty()) FWellPics.reset();
}

// Makes the pictures of the sub-layers for object types that have a component standard; other
// types leave FComponentPics null. It uses FSignTRC, FTextTRC and FSignMergeTRC without preparing
// them and reads Log() unchecked, so it must be called after PrepareLayerSettings has succeeded,
// as CreateLayerPictures does.
void TYClass_DrawLog::CreateComponentPictures(TYClass_QuarvoObject& Object, const QString& TabDesc)
{
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!graphics || !scale) return;
    TYClass_SubLayers* subLayers = Log()->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    QString layerTypeField;
    const TLogComponentStandard standard = ComponentStandardOf(Object.ObjectDescriptor(), layerTypeField);
    if (standard == lcs_none) return;

    // The sign level of the named standard's layers.
    const TY_Quarvo* areas = nullptr;
    switch (standard) {
    case lcs_vekt: areas = subLayers->SubLayersVEKT()->SubLayersVEKTLayers(); break;
    case lcs_z1: areas = subLayers->SubLayersZ1()->SubLayersZ1Layers(); break;
    case lcs_y1: areas = subLayers->SubLayersY1()->SubLayersY1Layers(); break;
    case lcs_y3: areas = subLayers->SubLayersY3()->SubLayersY3Layers(); break;
    case lcs_r1: areas = subLayers->SubLayersR1()->SubLayersR1Layers(); break;
    case lcs_none: break;
    }
    // Child 2 of the chosen settings object should be its sign level. If the child is missing or
    // of another type the cast gives null, and the level of the main layers is used, so level is
    // set in every case.
    const auto* level = areas ? QuarvoCast<TYClass_LayerSignLevel>(areas->GetChild(2)) : nullptr;
    if (!level) level = Log()->LogGraphic()->LogBorhole()->LogLayers()->MainLayers()->LayerSignLevel();

    FComponentPics = std::make_unique<TSVO_ComponentPics>();
    FComponentPics->ATRCDrv = FSignTRC;
    FComponentPics->TextTRC = FTextTRC;
    FComponentPics->BSDrawTrc = FSignMergeTRC;
    FComponentPics->MergeLevel = level->MergedLevel();
    FComponentPics->BackColorLevel = level->BackColorLevel();
    FComponentPics->SignLevel = level->SignLevel();
    FComponentPics->DoMerge = level->LevelType() == dlogsl_merge;
    FComponentPics->Von = scale->RangeFinalFrom();
    FComponentPics->Bis = scale->RangeFinalTo();
    FComponentPics->AutoRange = scale->AutoRange();
    bool made = false;
    try {
        // Two makers serve the five standards: VEKT and Z1 need the name of the layer type field,
        // while Y1, Y3 and R1 share the other call and do without it.
        made = standard == lcs_vekt || standard == lcs_z1
                   ? graphics->LAYERS_ComponentsVEKT_Z1(Object, TabDesc, layerTypeField, *FComponentPics)
                   : graphics->LAYERS_ComponentsY1(Object, TabDesc, *FComponentPics);
    } catch (const EPlatformError& E) {
        INFO_AddGraphicException(E);
    }
    if (!made) FComponentPics.reset();
}

// Maps an object type code to its component standard, ignoring case. LayerTypeField is filled for
// the VEKT and Z1 groups and left empty for the rest: "porvik" gives lcs_z1 with field SART,
// "ENISOBOR" gives lcs_z1 with SUBLAYTP, "R1BORLOG" gives lcs_r1 without a field, and an unknown
// code gives lcs_none.
TLogComponentStandard TYClass_DrawLog::ComponentStandardOf(const QString& TypeCode, QString& LayerTypeField)
{
    LayerTypeField.clear();
    const QString code = TypeCode.toUpper();
    auto any = [&](std::initializer_list<const char*> Codes) {
        for (const char* c : Codes)
            if (code == QLatin1String(c)) return true;
        return false;
    };
    if (any({"CATLVEKT", "OSKWERT"})) {
        LayerTypeField = QStringLiteral("EGART");
        return lcs_vekt;
    }
    if (any({"Z1BORLOG", "YEMENOBJ", "ENISOBOR", "ENISO002", "OENB4400", "PORVIK", "CATLSEP3"})) {
        if (code == QLatin1String("Z1BORLOG"))
            LayerTypeField = QStringLiteral("LAYERTYPE");
        else if (code == QLatin1String("PORVIK") || code == QLatin1String("CATLSEP3"))
            LayerTypeField = QStringLiteral("SART");
        else
            LayerTypeField = QStringLiteral("SUBLAYTP");
        return lcs_z1;
    }
    if (any({"Y1BORLOG", "YTBORLOG", "UGBORLOG"})) return lcs_y1;
    if (any({"Y3BORLOG", "MEBORLOG"})) return lcs_y3;
    if (any({"R1BORLOG"})) return lcs_r1;
    return lcs_none;
}

// Classifies the layers of Table and fills FLayerPics, which the caller must have created and set
// up. Either a single clause is turned into a temporary query, or a stored query is loaded through
// the shared cache. The result goes to FClassError, and anything but glqce_OK drops the list, so a
// partial classification is not drawn.
void TYClass_DrawLog::CreateQueryPictures(TYClass_QuarvoObject& Object, TYClass_Table& Table)
{
    TYClass_LogLayerQuery* settings = Log()->LogDataSource()->LayerQuery();
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    const QString tableDesc =
        Table.GetTableStructure() ? Table.GetTableStructure()->StructureDescriptor() : DataTableDesc();
    // Cleared first, so that the sign table of an earlier query does not remain when this one has
    // no sign or its file cannot be loaded.
    FQuerySignTable.clear();
    TSVQ_ClassError result = glqce_OK;
    if (settings->LayerQueryType() == dloglqt_singlequery) {
        // One clause over the field; the definition is the clause's value
        // itself, so a quote in it stays part of the value.
        const TYClass_LogLayerSingleQuery* single = settings->LayerSingleQuery();
        if (const TYClass_GraphicSign* sign = single->QuerySign())
            FQuerySignTable = sign->SignDefs()->SignTab();
        QuarvoPtr<TYClass_SVQ_LayerQuery> query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        single->MakeLayerQuery(*query, Object.ObjectDescriptor(), FQuerySignTable);
        // The query must know the layer information of the object's table before it can classify,
        // so this call precedes the calculation in both branches.
        query->SVQMain_InitLayerQueryExecute(Object.SVQ_GetLayerQueryInfo(tableDesc));
        result = query->SVQMain_CalcClassificationSign(glqo_class, Table, scale->RangeFinalFrom(),
                                                       scale->RangeFinalTo(), scale->AutoRange(), 1, nullptr,
                                                       nullptr, FLayerPics.get());
    } else {
        TYClass_LogLayerQueryOperation* operation = settings->LayerQueryOperation();
        TSVQ_LayerQueries* cache = QuarvoLayerQueries();
        // A plain pointer, unlike the temporary query above: this method does not release what the
        // cache hands out. It stays null if there is no cache, which ends in the same error as a
        // file that cannot be loaded.
        TYClass_SVQ_LayerQuery* query = nullptr;
        try {
            if (cache) query = cache->LoadLayerQuery(operation->OperationFileName());
        } catch (const std::exception&) {
            // A damaged or missing file is the element's problem, not an
            // error of the run.
            query = nullptr;
        }
        if (!query) {
            FClassError = glqce_classfile;
            FLayerPics.reset();
            return;
        }
        FQuerySignTable = query->SignDesc();
        // Prepares the parameters before they are read in the next statement. If they do not offer
        // the values interface, the cast gives null and the query is called without input values.
        operation->PrepareOperationParams();
        const auto* values = dynamic_cast<const IQuarvoInputPropertiesValues*>(operation->OperationParams());
        query->SVQMain_InitLayerQueryExecute(Object.SVQ_GetLayerQueryInfo(tableDesc));
        result = query->SVQMain_CalcClassificationSign(TSVQ_Operation(operation->OperationCode()), Table,
                                                       scale->RangeFinalFrom(), scale->RangeFinalTo(),
                                                       scale->AutoRange(), operation->OperationID(), values,
                                                       operation->GeothermicOptions(), FLayerPics.get());
    }
    FClassError = result;
    if (result != glqce_OK) FLayerPics.reset();
}

// Image mode and layer mode have separate stores, so the answer depends on the current data
// source. In image mode PictCount is normally 0 although this returns true.
bool TYClass_DrawLog::HasPict() const
{
    if (IsImageMode()) return FGraphicADCs && !FGraphicADCs->ADCList.empty();
    return FLayerPics != nullptr;
}

qint32 TYClass_DrawLog::PictCount() const
{
    return FLayerPics ? FLayerPics->Count() : 0;
}

// Returns 0 for an index out of range or without pictures, so a result of 0 does not prove that a
// picture starts at depth 0. PictLG behaves the same way.
double TYClass_DrawLog::PictHG(qint32 Nr) const
{
    return FLayerPics && Nr >= 0 && Nr < FLayerPics->Count() ? FLayerPics->At(Nr)->HG : 0;
}

double TYClass_DrawLog::PictLG(qint32 Nr) const
{
    return FLayerPics && Nr >= 0 && Nr < FLayerPics->Count() ? FLayerPics->At(Nr)->LG : 0;
}

double TYClass_DrawLog::GetMinTiefe() const
{
    return PictCount() > 0 ? PictHG(0) : 0;
}

// Takes the lower edge of the last picture instead of searching for the largest, which relies on
// the list being ordered by depth.
double TYClass_DrawLog::GetMaxTiefe() const
{
    return PictCount() > 0 ? PictLG(PictCount() - 1) : 0;
}

// Asks the object's table instead of the pictures, so it also works before pictures exist and is
// not affected by angle, scale or elevation. A depth that is not finite becomes 0.
double TYClass_DrawLog::GetMaxTiefeParams() const
{
    const TYClass_QuarvoObject* object = LogObject();
    if (!object) return 0;
    const double depth = object->TABLES_GetMaxTableDepth(DataTableDesc());
    return std::isfinite(depth) ? depth : 0;
}

// Gives the sum of the thicknesses and the largest single one. Layers 0 to 2, 2 to 5 and 5 to 6
// give SumM 6 and Maecht 3; without pictures both are 0.
void TYClass_DrawLog::GetSumAndMae(double& SumM, double& Maecht) const
{
    SumM = 0;
    Maecht = 0;
    for (qint32 i = 0; i < PictCount(); ++i) {
        const double thickness = PictLG(i) - PictHG(i);
        SumM += thickness;
        Maecht = std::max(Maecht, thickness);
    }
}

// The width is set even if the result is 0: the user's value, or 800 for -1. The result tells
// whether there is something to show, and only then is a depth range given. An automatic range
// starts at 0 and not at the first layer's top; a fixed one returns the limits as the user set
// them.
qint32 TYClass_DrawLog::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd)
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    ObjXWide = AUserWide != -1 ? AUserWide : 800;
    ObjYBeg = 0;
    ObjYEnd = 0;
    if (!scale || !HasPict()) return 0;
    if (scale->AutoRange()) {
        ObjYBeg = 0;
        ObjYEnd = GetMaxTiefe();
    } else {
        ObjYBeg = scale->RangeFrom();
        ObjYEnd = scale->RangeTo();
    }
    return 1;
}

// ---- Calculation --------------------------------------------------------------------------------

void TYClass_DrawLog::CalcDraw(TQuarvoDC& CalcDC)
{
    // Must come before the new layout is calculated, because it marks the area the element covered
    // so far; after a move or resize that old area has to be repainted as well.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    FWrapCache.Clear();
    TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Log()) return;
    if (IsImageMode()) {
        if (FGraphicADCs) FGraphicADCs->ClearPictureLogPages();
        basic->SetMinXWide(10);
        // DoCalculation is not run in image mode, so CalcOK is set here. It needs at least one
        // image and a master, which supplies the depth scale.
        Runtime.CalcOK = FGraphicADCs && !FGraphicADCs->ADCList.empty() && CALC_GetMaster();
    } else {
        basic->SetMinXWide(Log()->LogGraphic()->DrawType() == dlogdt_table ? 30 : 400);
        DoCalculation(CalcDC, FNullBased);
    }
    CalcWorldCoord();
    inherited::CalcDraw(CalcDC);
    FrameCALC_ChildUpdated(this, Runtime.IsMaster ? YLPU_Master : YLPU_NoMaster);
}

// Fixes the inner right edge that WideForText later subtracts. The settings come first because the
// column's edge depends on TRCBSWide: a base x of 130 and a column of 100 give 230. In table mode
// there is no column, and the edge is simply 20 inside the element's width.
quint8 TYClass_DrawLog::PrepareCalculation(const TWO_System& World)
{
    PrepareLayerSettings();
    TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Log()) return 0;
    CorrectBasePX(World);
    if (Log()->LogGraphic()->DrawType() == dlogdt_table)
        Runtime.InnerRight = basic->XWide() - 20;
    else
        Runtime.InnerRight = basic->BasePX() + TRCBSWide;
    return 0;
}

// Leaves room left of the column for the depth texts, measured with a sample in the log's own
// font: a sample 80 wide gives 130. Without a font, or in table mode, just the margin of 50
// remains.
qint32 TYClass_DrawLog::CalculateBasePX(const TWO_System& World)
{
    if (!Log() || Log()->LogGraphic()->DrawType() == dlogdt_table) return 50;
    TYClass_Font* font = Log()->LogText()->Schriftart();
    qint32 width = 0, height = 0;
    if (font) GetTextExtend(*font, World, kDepthSample, width, height);
    return 50 + width;
}

// Distance from the element's top to the base line, found by converting the first layer's top to
// page units: a top of -1.5 at an output scale of 0.01 gives 150. With a fixed range, a first
// layer below zero needs no offset.
qint32 TYClass_DrawLog::CalculateBasePY(const TWO_System& World)
{
    Q_UNUSED(World);
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || PictCount() == 0) return 0;
    const double top = PictHG(0);
    if (!scale->AutoRange() && top > 0) return 0;
    const double outScale = GetOutScaleFromFrame();
    // Written as a negated comparison so that a scale that is not a number is rejected together
    // with zero and negative ones, before the division.
    if (!(outScale > 0)) return 0;
    const double value = std::nearbyint(std::fabs(top) / outScale);
    // The comparison guards the cast: a value too large for 32 bits, or not a number, gives 0.
    return value < 2147483647.0 ? qint32(value) : 0;
}

qint32 TYClass_DrawLog::CALC_GetYBaseOffset() const
{
    return Basic() ? Basic()->BasePY() : 0;
}

// The width left for the layer texts. For an element 800 wide with its inner right edge at 230
// this is 800 - 230 - 120 = 450; in table mode it is the width less 40. Outside table mode
// PrepareCalculation must have set InnerRight before.
qint32 TYClass_DrawLog::WideForText() const
{
    const TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Log()) return 0;
    if (Log()->LogGraphic()->DrawType() == dlogdt_table) return basic->XWide() - 40;
    return basic->XWide() - Runtime.InnerRight - 120;
}

void TYClass_DrawLog::CalcWorldCoord()
{
    inherited::CalcWorldCoord();
    TYClass_GraphicBasic* basic = Basic();
    TYClass_GraphicPage* page = GetGraphicPage();
    if (!basic || !Log()) return;
    if (!page) {
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        return;
    }
    // Other draw types have no column to refer to, so they keep the position the inherited method
    // gave them.
    if (Log()->LogGraphic()->DrawType() != dlogdt_Borhole) return;
    // The reference point is the column's centre on the base line.
    basic->SetRXPos(page->GetWX(qint32(qint64(basic->BeginPX()) + TRCBSWide / 2)));
    basic->SetRYPos(page->GetWY(qint32(qint64(basic->YPos()) + basic->BasePY())));
}

// In image mode the rectangle starts at the top of the parent element instead of the column's own,
// so that a refresh also covers the space above the column.
TIntRect TYClass_DrawLog::CalculateScreenRefreshRectangle()
{
    TIntRect rect = inherited::CalculateScreenRefreshRectangle();
    if (IsImageMode()) {
        const auto* parent = QuarvoCast<TYClass_GraphicElementar>(ParentQuarvo);
        if (parent && parent->GetBasic()) rect.Top = parent->GetBasic()->YPos();
    }
    return rect;
}

// Ignores the library name it is given and loads the sign table that belongs to FSignTRC, so the
// settings must be resolved before. A library that cannot be loaded is reported on the graphic and
// does not stop the run.
void TYClass_DrawLog::LoadSgnSymTabs(const QString& SignLibName)
{
    Q_UNUSED(SignLibName);
    IQuarvoSignRegistry* registry = QuarvoSignRegistry();
    if (!registry) return;
    QString signTable, symbolTable;
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(FSignTRC, signTable, symbolTable);
    try {
        registry->LoadSignLib(signTable, true);
    } catch (const EPlatformError& E) {
        INFO_AddGraphicException(E);
    }
}

// ---- Pages --------------------------------------------------------------------------------------

bool TYClass_DrawLog::PagedByPictures() const
{
    // Pages follow whole pictures only for a master with neither a user break nor an automatic
    // one. A user break counts only if its length is above 0; switched on with length 0 it is
    // ignored.
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Runtime.IsMaster) return false;
    const bool userBreak = scale->UserBreak() && scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) > 0;
    return !userBreak && !scale->AutoBreak();
}

TLogPageWalk TYClass_DrawLog::PageWalk(qint32 Page) const
{
    TLogPageWalk walk;
    walk.Page = Page;
    walk.PageStart = GetPageBeg(Page);
    walk.PageEnd = GetPageEnd(Page);
    walk.OutScale = GetOutScaleFromFrame();
    walk.ByPictures = PagedByPictures();
    if (!FLayerPics) return walk;
    // Flexible pages say which pictures belong to the page. If they are missing, the full list is
    // walked and LayerOnPage alone decides. The last index is capped by the list, as the pages may
    // name a picture beyond its end.
    const TFlexPages* pages = walk.ByPictures ? CALC_GetFlexPages() : nullptr;
    qint32 first = 0, last = FLayerPics->Count() - 1;
    if (pages) {
        first = pages->BeginPic(Page);
        last = std::min(pages->EndPic(Page), last);
    }
    const TYClass_GraphicBasic* basic = Basic();
    for (qint32 i = std::max(first, 0); i <= last; ++i) {
        const TSVO_LayerPic* pic = FLayerPics->At(i);
        // A depth that is no number never reaches the mapping.
        if (!std::isfinite(pic->HG) || !std::isfinite(pic->LG)) continue;
        TLogPageItem item;
        item.Index = i;
        item.Pic = pic;
        TIntRect rect;
        if (walk.ByPictures) {
            // The page's own pictures, whole, from the page's first top.
            const double start = walk.PageStart;
            // Stretches the page's end to the layer's lower edge so that the layer is not cut:
            // with a page end of 9.5 and a layer from 8 to 10 the end used is 10.
            const double end = std::max(walk.PageEnd, pic->LG);
            if (!LayerOnPage(Page, start, end, pic->HG, pic->LG, walk.OutScale, item.Top, item.Bottom, rect))
                continue;
        } else if (!LayerOnPage(Page, walk.PageStart, walk.PageEnd, pic->HG, pic->LG, walk.OutScale, item.Top,
                                item.Bottom, rect)) {
            continue;
        }
        item.YTop = rect.Top;
        item.YBottom = rect.Bottom;
        walk.Items.push_back(item);
    }
    Q_UNUSED(basic);
    return walk;
}

// Compares depths that may differ by rounding after the factors were applied. The tolerance is
// relative to the smaller value but at least 1e-12: for depths of about 250 it is 2.5e-10, so 250
// and 250.0000000001 are equal. If either value is not a number the result is false.
bool TYClass_DrawLog::SameDepthValue(double A, double B)
{
    const double tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
    return std::fabs(A - B) <= tolerance;
}
