/*
 * Implements test doubles for graphic elements and the objects that own them. The rectangle, log
 * and group elements count or record the calls made to them, while public fields set by a test
 * steer what they answer. The graphic answers layer questions from bitsets and a name map, and
 * builds new rectangles as the same test element, so split pictures come back as inspectable
 * objects. The documents cache hands out owners kept under a project and inventory ID pair. Hooks
 * and failure switches let a test interrupt drawing, placement or reading part way.
 */
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"

// Only classes whose declaration has QUARVO_ITEMS get a QUARVO_ITEMS_IMPL line as well. The frame
// and the log element declare no items of their own, so they have just the class line.
QUARVO_CLASS_IMPL(TYTest_ElementList)
QUARVO_ITEMS_IMPL(TYTest_ElementList)
QUARVO_CLASS_IMPL(TYTest_RectElement)
QUARVO_ITEMS_IMPL(TYTest_RectElement)
QUARVO_CLASS_IMPL(TYTest_Graphic)
QUARVO_ITEMS_IMPL(TYTest_Graphic)
QUARVO_CLASS_IMPL(TYTest_Group)
QUARVO_ITEMS_IMPL(TYTest_Group)
QUARVO_CLASS_IMPL(TYTest_Frame)
QUARVO_CLASS_IMPL(TYTest_LogElement)
QUARVO_CLASS_IMPL(TYTest_DocumentsCache)

void TYTest_ElementList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- The rectangle element ----------------------------------------------------------------------------

void TYTest_RectElement::InitProperties()
{
    inherited::InitProperties();
    // The ident is set only when this call created Basic, so an element that already has its Basic
    // keeps the ident in it.
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(YLOT_DrawRectangle);
}

// Null when there is no sign outline. The export and fill methods below dereference the result
// directly, so they need SignOutLine to exist.
TYClass_Line* TYTest_RectElement::GetOutLine() const
{
    return SignOutLine() ? SignOutLine()->GetOutLine() : nullptr;
}

void TYTest_RectElement::DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                                   TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    ++ContourDraws;
    // The counter is raised before the hook runs, so a hook that throws still leaves this attempt
    // counted, but no rectangle is drawn.
    if (OnContour) OnContour(DrawDC);
    World.Rectangle(DrawDC, DrawExtR());
}

void TYTest_RectElement::DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    const TIntRect r = DrawExtR();
    // The export takes the four edges of the extent, whereas OBJECTS_AddRectangle takes a position
    // with width and height.
    GetOutLine()->GRFIO_AddRectangle(ParentClass, ElementLayer(), r.Left, r.Top, r.Right, r.Bottom);
}

void TYTest_RectElement::DrawObjectHatchToIO(TY_Quarvo* ParentClass)
{
    GRFIO_AddRectangleHatch(*SignOutLine()->GetSign(), ParentClass, ElementLayer(), DrawExtR());
}

void TYTest_RectElement::DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World, quint8 Layer)
{
    Q_UNUSED(World);
    auto* graphic = GetGraphic();
    if (!graphic) return;
    const TIntRect r = DrawExtR();
    // Integer division rounds down, and the right part takes the remainder so that no gap opens.
    // With Left 10 and Right 111, half is 50: the left part starts at 10 with width 50, the right
    // part at 60 with width 51.
    const qint32 half = (r.Right - r.Left) / 2;
    graphic->OBJECTS_AddRectangle(ElementList, r.Left, r.Top, half, r.Bottom - r.Top, Layer, SignOutLine());
    graphic->OBJECTS_AddRectangle(ElementList, r.Left + half, r.Top, r.Right - r.Left - half,
                                  r.Bottom - r.Top, Layer, SignOutLine());
}

void TYTest_RectElement::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      TYL_DrawOptions DrawOpt)
{
    // Buffered is read on each call, so a test can switch paths between two draws. The base method
    // is called with its class name because a plain call would come back to this override.
    if (Buffered)
        EMFDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    else
        TYClass_GraphicElementar::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

void TYTest_RectElement::IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                         TYL_DrawOptions DrawOpt)
{
    // The count and the destination are stored before OnIntDraw, so both describe the attempt even
    // if the hook throws and nothing is drawn.
    ++IntDraws;
    IntDrawDestinations.push_back(DrawOpt.OutDest);
    if (OnIntDraw) OnIntDraw();
    SimpleSignOutLineOut(DrawDC, ParentClass, World, DrawOpt,
                         DrawFillOption(YLDT_BackFill) | DrawFillOption(YLDT_OutLine));
}

bool TYTest_RectElement::Link_IsLinkedTo(const QString& ALinkToName) const
{
    // An element without a link name is linked to nothing. Without the empty check, an empty name
    // would match an empty query.
    return !LinkToName.isEmpty() && LinkToName.compare(ALinkToName, Qt::CaseInsensitive) == 0;
}

void TYTest_RectElement::CalcDraw(TQuarvoDC& CalcDC)
{
    ++CalcDraws;
    TYClass_GraphicElementar::CalcDraw(CalcDC);
}

void TYTest_RectElement::SetSolidFill(TWinColor FillColor, TWinColor LineColor)
{
    SignOutLine()->SetBrushSign(1, FillColor);
    SignOutLine()->GetOutLine()->SetColor(LineColor);
    SignOutLine()->GetOutLine()->SetStyle(1);
}

// ---- The graphic ------------------------------------------------------------------------------------------

void TYTest_Graphic::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYTest_Graphic::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Vars)
{
    Q_UNUSED(Vars);
}

qint32 TYTest_Graphic::GetPageSizeX() const
{
    return GraphicPage()->PageParams()->PageSizeX();
}

qint32 TYTest_Graphic::GetPageSizeY() const
{
    return GraphicPage()->PageParams()->PageSizeY();
}

void TYTest_Graphic::UpdatePageInformation(const TPageInformation& Info)
{
    // Copies just these three fields; the rest of the page's information keeps its values.
    TPageInformation& page = GraphicPage()->PageInformation;
    page.IsTiledQuickLayout = Info.IsTiledQuickLayout;
    page.LinkMapItemsPageNumber = Info.LinkMapItemsPageNumber;
    page.PortalServiceQuery = Info.PortalServiceQuery;
}

namespace {

// The layer bitsets hold 256 bits and their index operator does no range check, so this test must
// stand before the lookup in each &&. Layers 0 and 255 pass, -1 and 256 do not.
bool InLayerRange(qint32 LayerNumber)
{
    return LayerNumber >= 0 && LayerNumber < 256;
}

}  // namespace

QString TYTest_Graphic::LAYER_GetName(qint32 LayerNumber) const
{
    // An unnamed layer gives an empty string.
    return LayerNames.value(LayerNumber);
}

qint32 TYTest_Graphic::LAYER_GetNumber(const QString& LayerName) const
{
    // The map runs in ascending key order, so if two layers share a name, ignoring case, the
    // lowest number wins.
    for (auto it = LayerNames.begin(); it != LayerNames.end(); ++it)
        if (it.value().compare(LayerName, Qt::CaseInsensitive) == 0) return it.key();
    return -1;
}

bool TYTest_Graphic::LAYER_IsVisible(qint32 LayerNumber) const
{
    return InLayerRange(LayerNumber) && !Hidden[size_t(LayerNumber)];
}

bool TYTest_Graphic::LAYER_IsSectionObjectLayer(qint32 LayerNumber) const
{
    return InLayerRange(LayerNumber) && SectionObjectLayers[size_t(LayerNumber)];
}

bool TYTest_Graphic::LAYER_IsSitePlanLayer(qint32 LayerNumber) const
{
    return InLayerRange(LayerNumber) && SitePlanLayers[size_t(LayerNumber)];
}

bool TYTest_Graphic::LAYER_IsEmbeddedLayoutLayer(qint32 LayerNumber) const
{
    return InLayerRange(LayerNumber) && EmbeddedLayoutLayers[size_t(LayerNumber)];
}

bool TYTest_Graphic::LAYER_IsPlain(qint32 LayerNumber) const
{
    // The range check is needed here too: the three calls all return false for a number such as
    // 300, which would otherwise count as plain.
    return InLayerRange(LayerNumber) && !LAYER_IsSectionObjectLayer(LayerNumber) &&
           !LAYER_IsSitePlanLayer(LayerNumber) && !LAYER_IsEmbeddedLayoutLayer(LayerNumber);
}

bool TYTest_Graphic::LAYER_IsEditable(qint32 LayerNumber) const
{
    // The active layer is editable even when hidden; other layers must be visible and need
    // AllLayersEnabled. With ActiveLayer 3 and layers 3 and 4 hidden, 3 is editable and 4 is not.
    // A section, site plan or embedded layout layer is not editable even when active.
    return LAYER_IsPlain(LayerNumber) &&
           (LayerNumber == ActiveLayer || (AllLayersEnabled && LAYER_IsVisible(LayerNumber)));
}

void TYTest_Graphic::LAYER_Delete(qint32 LayerNumber)
{
    // Removes the name only; the layer's bits in the bitsets stay as they are.
    LayerNames.remove(LayerNumber);
}

qint32 TYTest_Graphic::LAYER_SetName(qint32 LayerNumber, const QString& LayerName, qint32 OptionBit)
{
    Q_UNUSED(OptionBit);
    // A number not yet in the map is replaced, not used: with layers 0, 1 and 5 named, naming
    // layer 3 stores the name under 6, and in an empty map it goes under 0. Callers must go on
    // with the returned number.
    if (!LayerNames.contains(LayerNumber)) LayerNumber = LayerNames.isEmpty() ? 0 : LayerNames.lastKey() + 1;
    LayerNames.insert(LayerNumber, LayerName);
    return LayerNumber;
}

bool TYTest_Graphic::LAYER_IsDrawn(qint32 LayerNumber, TYL_DestType OutDest) const
{
    Q_UNUSED(OutDest);
    // NotDrawn is separate from Hidden, so a hidden layer can still count as drawn. The answer is
    // the same for each destination.
    return InLayerRange(LayerNumber) && !NotDrawn[size_t(LayerNumber)];
}

TYClass_GraphicElementar* TYTest_Graphic::OBJECTS_AddRectangle(TY_Quarvo* ElementList, qint32 AXPos,
                                                               qint32 AYPos, qint32 AXWide, qint32 AYWide,
                                                               quint8 ALayer,
                                                               const TYClass_SignOutLine* ASignOutLine)
{
    if (!ElementList) return nullptr;
    auto* element = ElementList->AddClassToCollection<TYTest_RectElement>();
    element->SetBasicProperties(AXPos, AYPos, AXWide, AYWide, ALayer);
    // Without a given outline the new element keeps the sign outline it was created with.
    if (ASignOutLine) element->SignOutLine()->AssignClass(ASignOutLine);
    return element;
}

QString TYTest_Graphic::SECTION_GetSceneName(qint32 SceneNumber, qint32 LayerNumber) const
{
    if (LAYER_IsSectionObjectLayer(LayerNumber)) return QStringLiteral("Scene %1").arg(SceneNumber);
    return QString::number(SceneNumber);
}

TY_Quarvo* TYTest_Graphic::SECTION_GetSectionOfLayer(qint32 LayerNumber) const
{
    return LAYER_IsSectionObjectLayer(LayerNumber) ? SectionOfLayers : nullptr;
}

TY_Quarvo* TYTest_Graphic::SITEPLAN_GetByName(const QString& AName) const
{
    // Each listed name leads to the same SitePlan object, so null means either an unlisted name or
    // that no SitePlan has been set.
    for (const QString& name : SitePlanNames)
        if (name.compare(AName, Qt::CaseInsensitive) == 0) return SitePlan;
    return nullptr;
}

QString TYTest_Graphic::QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                               bool& FoundSelectors)
{
    Q_UNUSED(UseRTFText);
    FoundSelectors = TranslatedText.contains(QStringLiteral("%SEL"));
    // Works on a copy because the input is const, and replaces each occurrence: "%SEL m" becomes
    // "value m". The match is case-sensitive.
    return QString(TranslatedText).replace(QStringLiteral("%SEL"), QStringLiteral("value"));
}

// ---- Group and frame
// ---------------------------------------------------------------------------------------

void TYTest_Group::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(YLOT_GraphicGroup);
}

TYClass_GraphicElementar* TYTest_Group::FIND_ElementByIdent(quint16 AIdent, const QString& ALayerName) const
{
    Q_UNUSED(ALayerName);
    // Searches the direct children in list order and returns the first match; it does not descend
    // into nested groups.
    for (TY_Object* item : Children()->Items())
        if (auto* element = QuarvoCast<TYClass_GraphicElementar>(item))
            if (element->ElementType() == AIdent) return element;
    return nullptr;
}

void TYTest_Group::ChildChanged(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType)
{
    ChildChanges.emplace_back(AChild, AUpdateType);
}

void TYTest_Frame::InitProperties()
{
    // Asked before the inherited call, in which the group gives a newly created Basic the group
    // ident. The frame then overwrites that with its own ident, unless the loader holds item 1,
    // whose ident must be kept.
    const bool stored = LoaderHasClass(1);
    inherited::InitProperties();
    if (!stored) Basic()->SetIdent(YLOT_SObjectFrame);
}

void TYTest_Frame::DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                           QString& ObjectID) const
{
    // An index out of range leaves all three output arguments untouched, so the caller's earlier
    // values remain.
    if (ObjectIndex < 0 || ObjectIndex >= ObjectIDs.size()) return;
    Kind = 0;
    MesPointID = QStringLiteral("MP%1").arg(ObjectIndex);
    ObjectID = ObjectIDs.at(ObjectIndex);
}

bool TYTest_Frame::DATA_GetStartElevation(double& MaxElevation) const
{
    MaxElevation = 0;
    return false;
}

void RegisterGraphicElementTestClasses()
{
    RegisterQuarvoClass<TYTest_ElementList>(60101);
    RegisterQuarvoClass<TYTest_RectElement>(60102);
    RegisterQuarvoClass<TYTest_Graphic>(60103);
    RegisterQuarvoClass<TYTest_Group>(60104);
    RegisterQuarvoClass<TYTest_Frame>(60105);
    RegisterQuarvoClass<TYTest_LogElement>(60106);
    RegisterQuarvoClass<TYTest_DocumentsCache>(60107);
}

// ---- The group's scale and the log element ------------------------------------------------------------

TYClass_ScaleParams* TYTest_Group::UseScale()
{
    // Created on first use, and until then INFO_GetScaleParams returns null. Later calls return
    // the same object without resetting it, so a scale changed by a test persists. The group owns
    // it.
    if (!FScale) {
        FScale = TY_Quarvo::CreateRuntime<TYClass_ScaleParams>(this);
        FScale->SetScale(100);
        FScale->SetScalePaperUnitSymbol(QStringLiteral("cm"));
    }
    return FScale.get();
}

double TYTest_LogElement::PictHG(qint32 Nr) const
{
    return Nr >= 0 && size_t(Nr) < Pictures.size() ? Pictures[size_t(Nr)].first : 0;
}

double TYTest_LogElement::PictLG(qint32 Nr) const
{
    return Nr >= 0 && size_t(Nr) < Pictures.size() ? Pictures[size_t(Nr)].second : 0;
}

void TYTest_LogElement::GetSumAndMae(double& SumM, double& Maecht) const
{
    SumM = 0;
    Maecht = 0;
    // Intervals (0, 2) and (2, 5) give a sum of 5 and a greatest thickness of 3. With no pictures
    // both stay 0.
    for (const auto& [top, bottom] : Pictures) {
        SumM += bottom - top;
        Maecht = std::max(Maecht, bottom - top);
    }
}

bool TYTest_LogElement::CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr,
                                       qint32 PictHigh, QString& TheText)
{
    Q_UNUSED(CalcDC);
    Q_UNUSED(World);
    Q_UNUSED(PictHigh);
    TheText = QStringLiteral("Picture %1").arg(PictNr);
    // The text is already set when placement fails, but Placed gets no entry.
    if (FailPlace) return false;
    qint32 top = 0;
    CheckTextAlign(1, false, TextHeight, TextHeight, top);
    Placed.emplace_back(PictNr, top);
    return true;
}

namespace {

// Holds its own copy of the ID, so it stays usable after the owner it was copied from is gone.
class TYTest_DocumentItem : public IADCGraphicDocumentItem {
public:
    explicit TYTest_DocumentItem(qint32 ID) : FID(ID) {}
    QString ADC_TYPE() const override { return QString::number(FID); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }

private:
    qint32 FID;
};

}  // namespace

std::unique_ptr<IADCGraphicDocumentItem> TYTest_DocumentsCache::TOwner::CopyDocument(int Index) const
{
    // DocumentID looks the index up with at(), so an index out of range throws std::out_of_range
    // and creates no item.
    return std::make_unique<TYTest_DocumentItem>(DocumentID(Index));
}

IADCGraphicDocumentsOfOwner* TYTest_DocumentsCache::FindOwner(const QString& PRJID,
                                                              const QString& INVID) const
{
    auto it = FOwners.find({PRJID, INVID});
    // The cache keeps ownership; the pointer is valid until ClearCache or the end of the cache.
    return it == FOwners.end() ? nullptr : it->second.get();
}

bool TYTest_DocumentsCache::AddDistinctADCObjects(const QString& PRJID, const QString& INVID)
{
    // A known pair returns false and keeps its documents; true means that an empty owner was
    // added.
    if (FindOwner(PRJID, INVID)) return false;
    AddOwner(PRJID, INVID);
    return true;
}

void TYTest_DocumentsCache::ReadADCObjects(TYClass_Database& Database, const QString& PRJID,
                                           const QString& INVID)
{
    // Throws before anything is recorded, so Read and ReadFrom still show the last successful
    // read.
    if (ReadFails) throw EPlatformError(QStringLiteral("The document tables cannot be read."));
    Read.append(PRJID + QLatin1Char('/') + INVID);
    ReadFrom = &Database;
}

TYTest_DocumentsCache::TOwner& TYTest_DocumentsCache::AddOwner(const QString& PRJID, const QString& INVID)
{
    // The index operator inserts a null pointer for a new pair, which the next line fills. An
    // existing owner is returned with its documents, and adding further owners does not move it.
    auto& owner = FOwners[{PRJID, INVID}];
    if (!owner) owner = std::make_unique<TOwner>();
    return *owner;
}
