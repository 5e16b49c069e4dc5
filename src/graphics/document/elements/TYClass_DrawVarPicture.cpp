#include "graphics/document/elements/TYClass_DrawVarPicture.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"
#include "graphics/document/element/Quarvo_EditorPanning.h"
#include "graphics/document/element/TADC_RUZAMapInfo.h"
#include "graphics/document/element/TYClass_DrawElementList.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"

#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_DrawVarPicture)

namespace {

QString& DocumentFolder()
{
    static QString folder;
    return folder;
}

// Whether Path lies inside Root (both absolute and clean).
bool InsideFolder(const QString& Path, const QString& Root)
{
    if (Root.isEmpty() || Path.isEmpty()) return false;
    const QString root = Root.endsWith(QLatin1Char('/')) ? Root : Root + QLatin1Char('/');
    return Path.startsWith(root);
}

const TStandardElementKind& VarPictureKind()
{
    return *StandardElementKind(212);
}

QString VariableImage()
{
    return QStringLiteral("Variable image");
}

// Classes of the map subsystem and the quick view the element meets by ID.
constexpr quint16 kMapObjectClassID = 684;
constexpr quint16 kMapLayoutExtentClassID = 782;
constexpr quint16 kSitePlanFrameClassID = 308;
constexpr quint16 kQVCMapRotationClassID = 1368;
// The data source's choices of the property editor.
constexpr quint16 kPictureDataSourceClassID = 203;
const QString kPictureObjectManagerQuery = QStringLiteral("->UTQREP");
// The north arrow's symbol of the default library.
constexpr quint16 kNorthArrowSymbol = 129;
// A map feature's clickable square on a portal page, in pixels.
constexpr qint32 kFeatureLinkHalfSize = 10;
constexpr qint32 kScreenRefreshMargin = 100;
constexpr qint32 kScaleMapGroupMargin = 300;

// A general-data macro's text as a number: a comma or a point before the decimals.
bool ReadCoordinate(const QString& AText, double& AValue)
{
    QString text = AText.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    AValue = text.toDouble(&ok);
    return ok && !text.isEmpty();
}

}  // namespace

// ---- The map -------------------------------------------------------------------------------------------

IQuarvoRUZAMapLayout* TYClass_DrawVarPicture::RUZA_MapLayout() const
{
    return dynamic_cast<IQuarvoRUZAMapLayout*>(GetRUZAMapLayout());
}

TADC_RUZAMapInfo* TYClass_DrawVarPicture::RUZA_GetMapInfo() const
{
    IADCGraphicDocumentItem* item = CurrentADCItem();
    return item && item->IsRUZAMap() ? item->RUZAMapInfo() : nullptr;
}

bool TYClass_DrawVarPicture::RUZA_ContainsMap(qint32 MapADCID) const
{
    const IADCGraphicDocumentItem* item = CurrentADCItem();
    return item && item->ADC_ID() == MapADCID;
}

TY_Quarvo* TYClass_DrawVarPicture::RUZA_MapLayoutExtent() const
{
    const IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    return layout ? layout->MapLayout_Extent() : nullptr;
}

TMapRuntimeInformation* TYClass_DrawVarPicture::RUZA_MapLayoutRuntime() const
{
    const IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    return layout ? layout->MapLayout_RuntimeInformation() : nullptr;
}

TY_Quarvo* TYClass_DrawVarPicture::RUZA_SitePlanFrames() const
{
    const IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    return layout ? layout->MapLayout_SitePlanFrames() : nullptr;
}

TY_Quarvo* TYClass_DrawVarPicture::RUZA_NorthArrow() const
{
    const IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    return layout ? layout->MapLayout_NorthArrow() : nullptr;
}

TY_Quarvo* TYClass_DrawVarPicture::RUZA_MapScaleBar() const
{
    const IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    return layout ? layout->MapLayout_ScaleBar() : nullptr;
}

TY_Quarvo* TYClass_DrawVarPicture::RUZA_MapLegend() const
{
    const IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    return layout ? layout->MapLayout_Legend() : nullptr;
}

TY_Quarvo* TYClass_DrawVarPicture::RUZA_OverlayManager() const
{
    const IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    return layout ? layout->MapLayout_OverlayManager() : nullptr;
}

namespace {

IQuarvoRUZAMapLayoutExtent* UserCenterExtent(const TYClass_DrawVarPicture& Element)
{
    TY_Quarvo* extent = Element.RUZA_MapLayoutExtent();
    if (!extent || !extent->GetPVBoolean(QuarvoRUZAMapLayoutIdents::kUseUserCenter)) return nullptr;
    return dynamic_cast<IQuarvoRUZAMapLayoutExtent*>(extent);
}

}  // namespace

bool TYClass_DrawVarPicture::RUZA_RefreshMap(TY_Quarvo* Map, qint32 MapADCID, bool UseMapInstance)
{
    if (!Map || !RUZA_ContainsMap(MapADCID)) return false;
    IADCGraphicDocumentItem& item = *CurrentADCItem();
    item.UnPrepareData();
    try {
        IQuarvoRUZADocumentMap* map = nullptr;
        if (UseMapInstance) {
            item.BorrowPreparedObject(Map);
            map = dynamic_cast<IQuarvoRUZADocumentMap*>(Map);
        } else {
            // The item's own map, made by the map subsystem's class: 3208
            // while that class is not registered.
            QuarvoPtr<TY_Quarvo> copy = CreateQuarvoClass(kMapObjectClassID);
            copy->AssignClass(Map);
            map = dynamic_cast<IQuarvoRUZADocumentMap*>(copy.get());
            item.TakePreparedObject(std::move(copy));
        }
        // An object that is no map of the map subsystem cannot show itself.
        if (!map) throw EQuarvoError::CreateResFmt(3208, {QStringLiteral("TYClass_RUZA_Map")});
        map->PrepareForDocumentItem(item);
    } catch (...) {
        item.UnPrepareData();
        throw;
    }
    if (IQuarvoRUZAMapLayoutExtent* extent = UserCenterExtent(*this))
        if (const TADC_RUZAMapInfo* info = item.RUZAMapInfo()) extent->AdjustUserCenter(info->PrintExtent);
    return true;
}

double TYClass_DrawVarPicture::RUZA_ScaleMap(double NewScale)
{
    TADC_RUZAMapInfo* info = RUZA_GetMapInfo();
    if (!info) return 1;
    const QSize size = info->CalculateScaleSize(NewScale);
    Basic()->SetXWide(size.width());
    Basic()->SetYWide(size.height());
    SetExtention();
    CalcWorldCoord();
    info->MapLayoutRect.Right = info->MapLayoutRect.Left + size.width();
    const double scale = info->MapScale();
    EDIT_Explose(kScaleMapGroupMargin);
    return scale;
}

void TYClass_DrawVarPicture::RUZA_RefreshMapInfo()
{
    if (TADC_RUZAMapInfo* info = RUZA_GetMapInfo()) info->RecalcMapLayoutRect(DrawExtR());
}

void TYClass_DrawVarPicture::RUZA_CheckUserCenterCoordinates()
{
    IQuarvoRUZAMapLayoutExtent* extent = UserCenterExtent(*this);
    TYClass_QuarvoObject* object = extent ? MacroObject() : nullptr;
    if (!object) return;
    const TY_Quarvo* stored = RUZA_MapLayoutExtent();
    const auto translated = [&](quint8 Ident) {
        return object->TRANSLATE_GeneralData(stored->GetPVString(Ident), object->GetLanguageID(), 0,
                                             INFO_UnitSystem());
    };
    double x = 0, y = 0;
    bool epsgOK = false;
    const int epsg = translated(QuarvoRUZAMapLayoutIdents::kEPSGMacro).trimmed().toInt(&epsgOK);
    if (!ReadCoordinate(translated(QuarvoRUZAMapLayoutIdents::kXCoordMacro), x) ||
        !ReadCoordinate(translated(QuarvoRUZAMapLayoutIdents::kYCoordMacro), y) || !epsgOK)
        return;
    const TADC_RUZAMapInfo* info = RUZA_GetMapInfo();
    if (!info) return;
    const int mapEPSG = info->GetPRINT_MapEPSG();
    if (epsg != mapEPSG) {
        // Without the coordinate services the point cannot be placed.
        const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices();
        if (!services) return;
        services->ConvertCoordinate2D(epsg, mapEPSG, x, y);
    }
    extent->SetCenterX(x);
    extent->SetCenterY(y);
}

TY_Quarvo* TYClass_DrawVarPicture::RUZA_AddSingleFrame()
{
    TY_Quarvo* frames = RUZA_SitePlanFrames();
    TY_Quarvo* frame = frames ? frames->AddClassToCollection(kSitePlanFrameClassID) : nullptr;
    if (!frame) return nullptr;
    // The frame's grid (child 2) and grid texts (child 3) stay off.
    if (TY_Quarvo* grid = frame->GetChild(2)) {
        grid->SetPVBoolean(1, false);
        grid->SetPVBoolean(2, false);
    }
    if (TY_Quarvo* texts = frame->GetChild(3))
        for (quint8 ident : {7, 9, 11, 13})
            texts->SetPVBoolean(ident, false);
    return frame;
}

void TYClass_DrawVarPicture::RUZA_DrawFeatures(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                               const TWO_System& World, const TYL_DrawOptions& DrawOpt)
{
    IQuarvoGraphic* graphic = GetGraphic();
    TADC_RUZAMapInfo* info = RUZA_GetMapInfo();
    IQuarvoRUZAMapLayout* layout = RUZA_MapLayout();
    // The export of drawings (a parent class, no device) has no map picture,
    // but the map's frames, arrow, bar and legend go into it.
    const bool exporting = !DrawDC && ParentClass;
    if (!(LastDrawOK || exporting) || !graphic || !info || !layout || !(DrawDC || exporting)) return;
    std::unique_ptr<TQuarvoDC> calcDC = DrawDC ? nullptr : CreateScreenInfoDC();
    TQuarvoDC& calc = DrawDC ? *DrawDC : *calcDC;
    auto* owner = dynamic_cast<TY_Quarvo*>(graphic);
    QuarvoPtr<TY_Quarvo> list = owner ? TY_Quarvo::CreateRuntime(TYClass_DrawElementList::QClass, owner)
                                      : TY_Quarvo::CreateRoot(TYClass_DrawElementList::QClass);
    const quint8 layer = ElementLayer();
    const TGisExtent extent = info->DisplayExtent();
    if (TY_Quarvo* frames = layout->MapLayout_SitePlanFrames())
        for (TY_Object* item : frames->Items())
            if (auto* frame = dynamic_cast<IQuarvoMapLayoutFrame*>(item))
                frame->MAPFRAME_GetElementList(list.get(), layer, info->MapLayoutRect, info->MapScale(),
                                               extent);
    if (info->GetDrawNorthArrow())
        if (const TY_Quarvo* arrow = layout->MapLayout_NorthArrow()) {
            using namespace QuarvoRUZAMapLayoutIdents;
            QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
            symbol->SymbolDefs()->SetIndex(kNorthArrowSymbol);
            // Tenths of a degree, counter-clockwise; the arrow's angle turns the map clockwise.
            symbol->SymbolDefs()->SetSymbolAngle(quint16(3600 - 10 * arrow->GetPVInt32(kNorthArrowAngle)));
            if (TYClass_GraphicElementar* element = graphic->OBJECTS_AddSymbol(
                    list.get(), Basic()->XPos() + arrow->GetPVInt32(kNorthArrowX1),
                    Basic()->YPos() + arrow->GetPVInt32(kNorthArrowY1), arrow->GetPVInt32(kNorthArrowWidth),
                    arrow->GetPVInt32(kNorthArrowHeight), layer, symbol.get()))
                element->CalcDraw(calc);
        }
    if (info->GetDrawScalebar())
        if (auto* bar = dynamic_cast<IQuarvoRUZAMapScaleBar*>(layout->MapLayout_ScaleBar()))
            bar->GetElementList(list.get(), layer, info->GetPRINT_MapUnits(), info->GetScalebarWidth(),
                                info->MapLayoutRect.Right - info->MapLayoutRect.Left,
                                extent.XMax - extent.XMin);
    if (info->GetDrawLegend())
        if (auto* legend = dynamic_cast<IQuarvoRUZAMapLegend*>(layout->MapLayout_Legend()))
            legend->GetElementList(list.get(), layer);
    DRAW_RenderElementList(list.get(), DrawDC, ParentClass, World, DrawOpt);
    list.reset();
    if (auto* overlays = dynamic_cast<IQuarvoRUZAOverlayManager*>(layout->MapLayout_OverlayManager());
        overlays && DrawDC)
        overlays->HandleOverlays(owner, DrawExtR(), DrawOpt, World, ParentClass, *DrawDC);
}

void TYClass_DrawVarPicture::PrepareADCMapInfo()
{
    IADCGraphicDocumentItem* item = CurrentADCItem();
    if (item && item->IsRUZAMap()) item->RUZA_CreateMapInfo(RUZA_MapLayout());
}

void TYClass_DrawVarPicture::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                          TYL_DrawOptions DrawOpt)
{
    if (TADC_RUZAMapInfo* info = RUZA_GetMapInfo()) {
        RUZA_RefreshMapInfo();
        // A map is too slow to follow the page: the editor draws it after.
        if (EditorPanning().Active) {
            EditorPanning().AddRect(DrawExtR());
            return;
        }
        info->UseScreenBuffer = DrawOpt.OutDest == YLDT_Screen || DrawOpt.OutDest == YLDT_HTML;
    }
    inherited::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    RUZA_DrawFeatures(DrawDC, ParentClass, World, DrawOpt);
}

TIntRect TYClass_DrawVarPicture::CalculateScreenRefreshRectangle()
{
    TIntRect rect = inherited::CalculateScreenRefreshRectangle();
    RUZA_RefreshMapInfo();
    if (const TADC_RUZAMapInfo* info = RUZA_GetMapInfo(); info && info->GetDrawLegend()) {
        const TIntRect& map = info->MapLayoutRect;
        const qint32 legendLeft = info->GetLegendXPos();
        const qint32 legendRight = legendLeft + info->GetLegendXWide();
        if (legendLeft < map.Left)
            rect.Left = legendLeft;
        else if (legendRight > map.Right)
            rect.Right = legendRight;
        if (info->GetLegendYPos() < map.Top) rect.Top = info->GetLegendYPos();
    }
    rect.Left -= kScreenRefreshMargin;
    rect.Top -= kScreenRefreshMargin;
    rect.Right += kScreenRefreshMargin;
    rect.Bottom += kScreenRefreshMargin;
    Runtime.ScreenRefreshRectangle = rect;
    return rect;
}

void TYClass_DrawVarPicture::PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems)
{
    if (!PortalEnabled()) return;
    const TADC_RUZAMapInfo* info = RUZA_GetMapInfo();
    const TMapRuntimeInformation* runtime = RUZA_MapLayoutRuntime();
    if (!info || !runtime) {
        inherited::PORTAL_GetLinkMap(World, LinkMapItems);
        return;
    }
    if (!LinkMapItems) return;
    const TGisExtent extent = info->DisplayExtent();
    // The map's extent onto the element's rectangle, centred, north up.
    const TIntRect rect = DrawExtR();
    const TWO_System map(extent.XMin, extent.YMin, extent.XMax, extent.YMax, rect.Left, rect.Bottom,
                         rect.Right, rect.Top, true, Center);
    for (const TMapSimpleLink& link : runtime->SimpleLinks) {
        if (link.X < extent.XMin || link.X > extent.XMax || link.Y < extent.YMin || link.Y > extent.YMax)
            continue;
        const qint32 x = World.ConWX(map.ConWX(link.X));
        const qint32 y = World.ConWY(map.ConWY(link.Y));
        TYClass_LinkMapItem* item = LinkMapItems->AddClassToCollection<TYClass_LinkMapItem>();
        item->SetRectangle(x - kFeatureLinkHalfSize, y - kFeatureLinkHalfSize, x + kFeatureLinkHalfSize,
                           y + kFeatureLinkHalfSize);
        item->SetQuarvoServiceAction(link.ServiceAction);
        item->SetURLParams(link.URLParams);
        item->SetHREFMacro(link.HREF);
    }
}

void TYClass_DrawVarPicture::CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX,
                                        qint32 ByY, qint32 World2)
{
    inherited::CornerMove(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
    if (!RUZA_GetMapInfo()) return;
    if (IQuarvoRUZAMapLayoutExtent* extent = UserCenterExtent(*this)) extent->AdjustUserCenter();
}

void TYClass_DrawVarPicture::CalcDraw(TQuarvoDC& CalcDC)
{
    inherited::CalcDraw(CalcDC);
    RUZA_RefreshMapInfo();
    RUZA_CheckUserCenterCoordinates();
}

void TYClass_DrawVarPicture::GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt,
                                          TYL_RightInfo& RightInfo)
{
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    const IADCGraphicDocumentItem* item = CurrentADCItem();
    // The pop-up menu offers the document's own display.
    if (Picture()->PictureDataSource()->VarPictureSource() == gvps_adc && item && item->ADCIcon())
        RightInfo.RightIParam = 1;
}

void TYClass_DrawVarPicture::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    const TADCGraphicADCs& adcs = GraphicADCs();
    if (!GetDATA_Database() || adcs.ActProblem.isEmpty()) return;
    ProblemInfo.TheProblem = 1;
    ProblemInfo.TheProblemStr = adcs.ActProblem;
    // A document type the preview cannot show (2861) has a display of its own.
    ProblemInfo.TheLoesungStr =
        adcs.ActProblemMsgID == 2861
            ? QStringLiteral("Right-click the object and choosethe display function from the pop-up menu")
            : QStringLiteral("Check the selection in the property data source");
}

void TYClass_DrawVarPicture::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_AddChildClass(Basic());
    TYClass_Picture* picture = Picture();
    TreeViewUI_AddChildClass(picture);
    TreeViewUI_AddChildNode(picture->PictureDataSource(), picture);
    TY_Quarvo* layout = GetRUZAMapLayout();
    if (layout && RUZA_GetMapInfo())
        TreeViewUI_AddChildNode(layout, picture);
    else if (picture->PictureDataSource()->VarPictureSource() == gvps_BarCode)
        TreeViewUI_AddChildNode(picture->PictureBarCodeOptions(), picture);
    else
        TreeViewUI_AddChildNode(picture->PictureDrawOptions(), picture);
    if (PortalEnabled()) TreeViewUI_AddChildNode(picture->YLPortalLink(), picture);
}

void TYClass_DrawVarPicture::TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
{
    if (!PropQuarvo) return;
    if (!PropQuarvo->IsClassType(kPictureDataSourceClassID)) {
        // The link to a layout offers that layout's quick-view settings.
        PORTAL_AddLayoutQVCNames(PropQuarvo, List);
        return;
    }
    Q_UNUSED(PropID);
    TabList_AddListItem(List, QLatin1Char('(') + GetResString(1038) + QLatin1Char(')'), 34);
    TabList_AddListItem(
        List, GetResString(5884) + QStringLiteral(" [") + kPictureObjectManagerQuery + QStringLiteral("]"),
        90);
    QStringList sources;
    DATA_AddQueryDataSources(sources);
    for (const QString& source : sources)
        if (source.compare(kPictureObjectManagerQuery, Qt::CaseInsensitive) != 0) List << source;
    if (const TYClass_QuarvoObject* object = MacroObject()) {
        QList<QPair<QString, qint32>> classes;
        object->TABLES_AddQuarvoDrawClasses(classes);
        for (const auto& table : std::as_const(classes))
            TabList_AddListItem(List, table.first, table.second);
    }
}

QString TYClass_DrawVarPicture::TabList_GetInfoHint(quint8 PropID)
{
    Q_UNUSED(PropID);
    return GetResString(2715);
}

TY_Quarvo* TYClass_DrawVarPicture::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    return Config && Config->IsClassType(kQVCMapRotationClassID) ? this : nullptr;
}

bool TYClass_DrawVarPicture::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    const TY_Quarvo* arrow = RUZA_NorthArrow();
    if (!QView_IAmQVClassHandler(Config) || !arrow) return false;
    Config->SetPVInt32(1, arrow->GetPVInt32(QuarvoRUZAMapLayoutIdents::kNorthArrowAngle));
    return true;
}

void TYClass_DrawVarPicture::QView_DoPropChange(TY_Quarvo* Config)
{
    TY_Quarvo* arrow = RUZA_NorthArrow();
    if (!QView_IAmQVClassHandler(Config) || !arrow) return;
    arrow->SetPVInt32(QuarvoRUZAMapLayoutIdents::kNorthArrowAngle, Config->GetPVInt32(1));
    CreateElementPicturesCalcDrawDC();
}

void TYClass_DrawVarPicture::SetPortalDocumentFolder(const QString& Folder)
{
    DocumentFolder() = Folder;
}

QString TYClass_DrawVarPicture::PortalDocumentFolder()
{
    return DocumentFolder();
}

QString TYClass_DrawVarPicture::FindDisplayFile(const QString& APictureName) const
{
    if (!PortalEnabled()) return inherited::FindDisplayFile(APictureName);
    QStringList roots;
    if (const IQuarvoGraphic* graphic = GetGraphic(); graphic && !graphic->GetFullFileName().isEmpty())
        roots << QFileInfo(graphic->GetFullFileName()).absolutePath();
    if (!DocumentFolder().isEmpty()) roots << DocumentFolder();
    for (const QString& folder : roots) {
        const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        const QString name = QDir::cleanPath(QDir(root).filePath(APictureName));
        if (!InsideFolder(name, root)) continue;
        const QString found = FindPictureFile(name, true);
        if (found.isEmpty()) continue;
        // A link inside the folder must not lead out of it.
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        const QString canonical = QFileInfo(found).canonicalFilePath();
        if (InsideFolder(canonical, canonicalRoot)) return found;
    }
    return QString();
}

bool TYClass_DrawVarPicture::RUZA_AssignMap(qint32 MapADCID, TADC_TreeEntryType MapLinkType)
{
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    if (source->PictureType() != gpt_adc || source->VarPictureSource() != gvps_adc ||
        source->PictureSourceMacro().compare(QLatin1String("Map"), Qt::CaseInsensitive) != 0)
        return false;
    switch (MapLinkType) {
    case AdcTet_Project: source->SetPictureADCLink(gpadcl_project); break;
    case AdcTet_Location: source->SetPictureADCLink(gpadcl_location); break;
    case AdcTet_InvId: source->SetPictureADCLink(gpadcl_invid); break;
    default: source->SetPictureADCLink(gpadcl_database); break;
    }
    source->SetPictureSourceMacro(QStringLiteral("%ADC_ID=") + QString::number(MapADCID));
    return true;
}

void TYClass_DrawVarPicture::InitProperties()
{
    inherited::InitProperties();
    // The map layout belongs to the map subsystem: without it a new element
    // has none, and a stored one is kept as it was read.
    InitKeptQuarvoClass(kMapLayoutClassID, 4);
}

void TYClass_DrawVarPicture::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, VarPictureKind());
}

void TYClass_DrawVarPicture::InitHelp()
{
    StandardInitHelp(*this, VarPictureKind());
}

QString TYClass_DrawVarPicture::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? VariableImage() : name;
}

QString TYClass_DrawVarPicture::GetObjName() const
{
    return VariableImage();
}

qint32 TYClass_DrawVarPicture::GetImageIndex() const
{
    return VarPictureKind().ImageIndex;
}

void TYClass_DrawVarPicture::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // The chosen picture comes from data: the document keeps only how to
    // choose it. The decoded picture stays, so the element still shows it.
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    FStoring = true;
    FOriginalPictureType = source->PictureType();
    const TQuarvoStream* data = source->PictureData();
    FHadPictureData = data != nullptr;
    FOriginalPictureData = data ? data->Bytes() : QByteArray();
    source->SetPictureData(nullptr);
    source->SetPictureType(gpt_empty);
}

void TYClass_DrawVarPicture::AfterTGStore()
{
    if (FStoring) {
        TYClass_PictureDataSource* source = Picture()->PictureDataSource();
        if (FHadPictureData) source->PictureDataNeeded().SetBytes(FOriginalPictureData);
        source->SetPictureType(FOriginalPictureType);
        FOriginalPictureData.clear();
        FStoring = false;
    }
    inherited::AfterTGStore();
}

void TYClass_DrawVarPicture::ClearElementPictures()
{
    Picture()->PictureDataSource()->ClearPicture();
    GraphicADCs().Clear();
}

TYClass_QuarvoObject* TYClass_DrawVarPicture::MacroObject() const
{
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

qint32 TYClass_DrawVarPicture::MacroLanguage(const TYClass_QuarvoObject* Object) const
{
    const quint8 trc = Picture()->PictureDataSource()->MacroTRC();
    return trc != 0 || !Object ? trc : Object->GetLanguageID();
}

QString TYClass_DrawVarPicture::TranslatedMacro() const
{
    const QString macro = Picture()->PictureDataSource()->PictureSourceMacro();
    TYClass_QuarvoObject* object = MacroObject();
    if (!object) return macro;
    // The measuring point's INVID reaches the macro, and the unit system is
    // the graphic's, as for the variable text.
    quint8 kind = 0;
    QString invid, objectID;
    DATA_GetFrameObjectInfo(0, kind, invid, objectID);
    TLTO_CalculatedLocTypeVars vars;
    INFO_AppendMacroParameters(vars);
    return object->TRANSLATE_GeneralData(macro, MacroLanguage(object), 0, invid, &vars, INFO_UnitSystem());
}

bool TYClass_DrawVarPicture::PrepareADCObjects()
{
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    return DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink(source->PictureADCLink()), GraphicADCs());
}

void TYClass_DrawVarPicture::CreateFromQueryRecords()
{
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    TYClass_Database* database = GetDATA_Database();
    if (!database) return;
    const bool archive = source->VarPictureSource() == gvps_adc;
    if (archive && !PrepareADCObjects()) return;
    TYClass_YQSingleQuery* query = DATA_GetSourceQuery(source->MacroDataSource());
    if (!query) return;
    quint8 kind = 0;
    QString invid, objectID;
    DATA_GetFrameObjectInfo(0, kind, invid, objectID);
    TLoadedSingleQueryResult* result = DATA_FrameQueryResultNeeded(*query, kind, objectID, nullptr, false);
    TADCGraphicADCs& adcs = GraphicADCs();
    adcs.ActProblem = QStringLiteral("The query used as data source has no results.");
    const TYClass_Table* table = result ? result->ResultTable.get() : nullptr;
    if (!table || table->GetRecordCount() == 0) return;
    TYClass_QuarvoObject* object = MacroObject();
    const qint32 language = MacroLanguage(object);
    const QString unitSystem = INFO_UnitSystem();
    const QString macro = source->PictureSourceMacro();
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const QString value =
            object ? object->TRANSLATE_RecordData(macro, language, 0, table->GetTableStructure(),
                                                  table->GetRecord(i), unitSystem)
                   : macro;
        switch (source->VarPictureSource()) {
        case gvps_layoutlist: source->SetPictureType(gpt_Layoutlist); break;
        case gvps_BarCode: source->SetPictureType(gpt_BarCode); break;
        case gvps_adc:
            source->SetPictureType(gpt_adc);
            source->ClearADCObject();
            DOCUMENTS_PrepareADCList(value, adcs);
            continue;
        default: break;
        }
        adcs.ADCList.push_back(std::make_unique<TADCNamedEntry>(value));
    }
    // Documents of other owners the records named by their IDs.
    if (!adcs.ForeignADCIDs.isEmpty()) {
        QList<qint32> ids;
        for (const QString& id : std::as_const(adcs.ForeignADCIDs))
            ids.append(id.toInt());
        QuarvoPtr<TADCGraphicDocumentItems> read = TY_Quarvo::CreateRuntime<TADCGraphicDocumentItems>(this);
        database->DOCUMENTS_ReadDocumentItems(ids, read.get());
        for (auto& item : read->Items)
            if (item) adcs.ADCList.push_back(std::move(item));
    }
}

void TYClass_DrawVarPicture::CreateElementPictures()
{
    ClearElementPictures();
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    if (source->VarPictureSource() == gvps_classdata) {
        if (!source->MacroDataSource().isEmpty()) source->SetPictureType(gpt_classdata);
        return;
    }
    if (source->PictureSourceMacro().isEmpty()) return;
    if (!source->MacroDataSource().isEmpty()) {
        CreateFromQueryRecords();
        inherited::CreateElementPictures();
        return;
    }
    const QString name = TranslatedMacro();
    switch (source->VarPictureSource()) {
    case gvps_file: CheckLoadGraphDisplayFile(name); break;
    case gvps_layoutlist:
        source->SetDataSourceName(name);
        source->SetPictureType(gpt_Layoutlist);
        break;
    case gvps_adc: {
        source->SetPictureType(gpt_adc);
        // Without documents the problem the preparation set stays.
        if (!PrepareADCObjects()) return;
        TADCGraphicADCs& adcs = GraphicADCs();
        adcs.ActProblem = QStringLiteral("No document with the name '%1' could be found.").arg(name);
        source->ClearADCObject();
        DOCUMENTS_PrepareADCList(name, adcs);
        break;
    }
    case gvps_BarCode:
        source->SetDataSourceName(name);
        source->SetPictureType(gpt_BarCode);
        break;
    default: break;
    }
    inherited::CreateElementPictures();
}

bool TYClass_DrawVarPicture::DOCUMENTS_ADCDataChanged(TYClass_Database* DataBase)
{
    if (Picture()->PictureDataSource()->PictureType() != gpt_adc || !DataBase ||
        DataBase != GetDATA_Database())
        return false;
    CreateElementPictures();
    return true;
}

bool TYClass_DrawVarPicture::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                                TYClass_QuarvoTree* Tree)
{
    InfoHint = GetResString(2715);
    if (!Tree) return true;
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    const bool objectID = QuarvoCast<TYClass_YLObjectID>(PropQuarvo) != nullptr;
    if ((objectID || QuarvoCast<TYClass_YLConditionLink>(PropQuarvo)) && RUZA_GetMapInfo()) {
        // The records a map object link tests are those of its layer's data.
        for (TY_Quarvo* above = PropQuarvo->ParentQuarvo; above; above = above->ParentQuarvo)
            if (const auto* link = dynamic_cast<const IQuarvoRUZAMapObjectLink*>(above)) {
                if (const TYClass_TableStructure* structure = link->SourceLayerTabStruct())
                    structure->AddFieldDefsParams(Tree, objectID);
                return true;
            }
    }
    if (PropQuarvo != source && !(PropQuarvo && PropQuarvo->IsClassType(kMapLayoutExtentClassID))) {
        PORTAL_BuildLinkParameters(PortalObject(), source->MacroDataSource(), PropQuarvo, PropID, Tree);
        return true;
    }
    TYClass_QuarvoObject* object = MacroObject();
    if (source->MacroDataSource().isEmpty() && object) {
        if (const TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions())
            definitions->BuildObjectTypeParameters(Tree, nullptr, object->ObjectDescriptor(), QString(), -1,
                                                   0, BuildFieldListOption(lbtvo_addallheadtables));
        return true;
    }
    AddDataSourceQueryParams(source->MacroDataSource(), Tree);
    return true;
}

qint32 TYClass_DrawVarPicture::CALC_GetPageCount() const
{
    const qint32 count = qint32(GraphicADCs().ADCList.size());
    return count > 0 ? count : inherited::CALC_GetPageCount();
}
