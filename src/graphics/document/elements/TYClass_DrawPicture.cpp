/*
 * Chooses the picture that belongs to the current page of a graphic, prepares it and draws it into
 * the element's rectangle. PreparePictureElement takes an entry of the assigned document list if
 * there is one, otherwise the data source's own picture, and turns platform errors into the text
 * in ActProblem. DrawToDevice runs that step first, then picks a drawing path from the current
 * entry and the picture type, with an error frame as the last resort. The current entry is a plain
 * pointer into the list held by FGraphicADCs, so it must be reset before that list goes away.
 */
#include "graphics/document/elements/TYClass_DrawPicture.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/database/TYClass_Database.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QFileInfo>
#include <QRegion>

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DrawPicture)
QUARVO_ITEMS_IMPL(TYClass_DrawPicture)

namespace {

const TStandardElementKind& PictureKind()
{
    // The result is dereferenced at once, so kind 148 has to be registered before the name, image
    // or help methods run.
    return *StandardElementKind(148);
}

// The device's state comes back on every path.
class TSavedDCState {
public:
    explicit TSavedDCState(TQuarvoDC& DC) : FDC(DC), FLevel(DC.SaveDC()) {}
    ~TSavedDCState() { FDC.RestoreDC(FLevel); }
    // A copy would restore the same level a second time from its own destructor.
    TSavedDCState(const TSavedDCState&) = delete;
    TSavedDCState& operator=(const TSavedDCState&) = delete;

private:
    // Held by reference, so the device context must outlive this guard.
    TQuarvoDC& FDC;
    int FLevel;
};

QString TooFewDocuments()
{
    return QStringLiteral("For the current page no document is available, because the amount of existing "
                          "documents is too small.");
}

}  // namespace

void TYClass_DrawPicture::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DrawPicture::InitRuntime()
{
    inherited::InitRuntime();
    // GraphicADCs() dereferences this pointer unchecked, so it may be called only between
    // InitRuntime and DoneRuntime.
    FGraphicADCs = std::make_unique<TADCGraphicADCs>();
    FCurrentADCItem = nullptr;
    FOVLManager = nullptr;
    FYLLinkParams.reset();
    LastDrawOK = false;
}

void TYClass_DrawPicture::DoneRuntime()
{
    // Dropped before FGraphicADCs is reset below, because it points at an entry of that list.
    FCurrentADCItem = nullptr;
    FOVLManager = nullptr;
    FYLLinkParams.reset();
    // The data source may still refer to the archive object of the current entry, so it lets go
    // while the list exists. The picture itself may be null at this stage.
    if (TYClass_Picture* picture = Picture()) picture->PictureDataSource()->ClearADCObject();
    FGraphicADCs.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawPicture::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, PictureKind());
}

void TYClass_DrawPicture::InitHelp()
{
    StandardInitHelp(*this, PictureKind());
}

QString TYClass_DrawPicture::GetUserClassName() const
{
    return StandardUserClassName(*this, PictureKind());
}

QString TYClass_DrawPicture::GetObjName() const
{
    return GetResString(PictureKind().NameResource);
}

qint32 TYClass_DrawPicture::GetImageIndex() const
{
    return PictureKind().ImageIndex;
}

void TYClass_DrawPicture::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_AddChildClass(Basic());
    TYClass_Picture* picture = Picture();
    TreeViewUI_AddChildClass(picture);
    TreeViewUI_AddChildNode(picture->PictureDataSource(), picture);
    // A bar code is drawn with its own options, so their node takes the place of the general draw
    // options.
    if (picture->PictureDataSource()->VarPictureSource() == gvps_BarCode)
        TreeViewUI_AddChildNode(picture->PictureBarCodeOptions(), picture);
    else
        TreeViewUI_AddChildNode(picture->PictureDrawOptions(), picture);
    if (PortalEnabled()) TreeViewUI_AddChildNode(picture->YLPortalLink(), picture);
}

TY_Quarvo* TYClass_DrawPicture::TreeViewUI_DefaultClass()
{
    return Picture()->PictureDataSource();
}

void TYClass_DrawPicture::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    inherited::GetProblemInfo(ProblemInfo);
    // With no problem of its own the element leaves what the base class reported; otherwise its
    // text replaces it.
    if (GraphicADCs().ActProblem.isEmpty()) return;
    ProblemInfo.TheProblem = 1;
    ProblemInfo.TheProblemStr = GraphicADCs().ActProblem;
    ProblemInfo.TheLoesungStr = QStringLiteral("Check the selection in the property data source");
}

void TYClass_DrawPicture::CalcDraw(TQuarvoDC& CalcDC)
{
    // Resets the message number alone. The text is cleared case by case in PreparePictureElement,
    // so that a file that failed to load keeps its problem over several calls.
    GraphicADCs().ActProblemMsgID = 0;
    PreparePictureElement();
    // Runs after the picture is chosen, so that the effects belong to the picture of this page.
    Picture()->PrepareEffects();
    inherited::CalcDraw(CalcDC);
}

void TYClass_DrawPicture::CreateElementPictures()
{
    TYClass_Picture* picture = Picture();
    TYClass_YLPortalLink* link = picture->YLPortalLink();
    // The result is kept in FYLLinkParams and FConditionFontColor, the same two members
    // PORTAL_GetLinkMap passes on when the link map is built.
    PORTAL_CalculateLink(picture->PictureDataSource()->MacroDataSource(), link->MFrameObjIndex(),
                         link->YLConditionLinks(), QString(), FYLLinkParams, FConditionFontColor);
}

void TYClass_DrawPicture::PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems)
{
    PORTAL_BasicLinkMap(Picture()->YLPortalLink()->YLConditionLinks(), QString(), World, LinkMapItems,
                        FYLLinkParams, FConditionFontColor);
}

TYClass_QuarvoObject* TYClass_DrawPicture::PortalObject() const
{
    // The frame object index counts from 1 and DATA_GetObject from 0. An index of 3 asks for
    // object 2; an index of 0 or less is raised to 1 and asks for object 0.
    const qint32 n = std::max<qint32>(1, Picture()->YLPortalLink()->MFrameObjIndex());
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(n - 1);
    // The database object stands in for the first object alone; a higher index without an object
    // gives null.
    if (!loaded && n == 1) loaded = DATA_GetDBQuarvoObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

bool TYClass_DrawPicture::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                             TYClass_QuarvoTree* Tree)
{
    // Cleared before the tree is checked, so the caller gets no stale hint even when the result is
    // false.
    InfoHint.clear();
    if (!Tree) return false;
    PORTAL_BuildLinkParameters(PortalObject(), Picture()->PictureDataSource()->MacroDataSource(), PropQuarvo,
                               PropID, Tree);
    return true;
}

void TYClass_DrawPicture::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                     QStringList* List)
{
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    // The rename works on a copy. The setter below is called only if the name really changed, so
    // an unaffected data source is not written to.
    QString name = source->MacroDataSource();
    HandleFrameQueryName(name, OldName, NewName, List);
    if (name != source->MacroDataSource()) source->SetMacroDataSource(name);
}

bool TYClass_DrawPicture::BeforeUserDelete()
{
    // The cast gives null both for no manager and for a manager without this interface, so one
    // test covers both cases.
    if (auto* manager = dynamic_cast<IQuarvoRUZAOverlayManager*>(FOVLManager))
        manager->PictureElementDeleted(this);
    return false;
}

void TYClass_DrawPicture::CheckADCPrepare()
{
    // PreparePictureElement sets the item before it calls this method; without one there is
    // nothing to prepare.
    if (!FCurrentADCItem) return;
    // Set ahead of the database check, so the item has the setting even without a database.
    // DrawADCIcon reads it back for devices other than the screen.
    FCurrentADCItem->SetPrintIcon(Picture()->PictureDataSource()->PrintIcon());
    TYClass_Database* database = GetDATA_Database();
    if (!database) return;
    TADCGraphicADCs& adcs = GraphicADCs();
    // The text of the page shown before must not stay; it is filled again below if this document
    // cannot be shown.
    adcs.ActProblem.clear();
    PrepareADCMapInfo();
    // Data already loaded is kept, so that drawing every page does not read
    // the document again.
    if (TY_Quarvo* item = FCurrentADCItem->ADCObject())
        database->DOCUMENTS_ADCPrepare(item, ADCPrepareOption(AdcPo_GraphicDisplay) |
                                                 ADCPrepareOption(AdcPo_WithoutUnLoad));
    QString info;
    quint16 msgID = 0;
    // True means the document has a message in place of a displayable picture. DrawADCDocument
    // asks the same question and then draws the icon.
    if (FCurrentADCItem->PreparedInfo(info, msgID)) {
        adcs.ActProblem = info;
        adcs.ActProblemMsgID = msgID;
    }
    // Done for a document with a problem too. The counterpart is DOCUMENTS_FindCachedADCDATA,
    // which PreparePictureElement calls before it comes here.
    DOCUMENTS_CacheADCDATA(FCurrentADCItem);
}

void TYClass_DrawPicture::PrepareLayoutListPicture(const QString& AName)
{
    TYClass_Picture* listed = FindLayoutListPictureOf(*this, AName);
    if (!listed) {
        GraphicADCs().ActProblem =
            QStringLiteral("No image file with the name '%1' could be found in the layout list.").arg(AName);
        return;
    }
    // A picture of the list that shows a document this element lies in.
    if (HasClassAsParent(listed)) {
        // Preparing such a picture would lead back to this element, so the refusal has to come
        // before PreparePicture.
        GraphicADCs().ActProblem = PictureShowsItselfProblem(AName);
        return;
    }
    // Cleared ahead of the decoding, so a platform error thrown there is stored by
    // PreparePictureElement and is not wiped afterwards.
    GraphicADCs().ActProblem.clear();
    listed->PreparePicture();
}

void TYClass_DrawPicture::LoadPictureFromStream(const QByteArray& AStream)
{
    Picture()->PictureDataSource()->PictureFromStream(AStream);
}

QString TYClass_DrawPicture::LayoutListPictureName() const
{
    const TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    // The data source name means a layout list entry for this type alone, so other types answer
    // with an empty name.
    return source->PictureType() == gpt_Layoutlist ? source->DataSourceName() : QString();
}

void TYClass_DrawPicture::TakeLayoutListPicture(const TY_Quarvo& Picture)
{
    // The parameter hides the Picture method, hence the explicit this.
    TYClass_PictureDataSource* own = this->Picture()->PictureDataSource();
    const auto* listed = QuarvoCast<TYClass_Picture>(&Picture);
    try {
        // Thrown inside the try block, so a wrong argument also leaves the element with an empty
        // picture before the error goes on to the caller.
        if (!listed) throw EQuarvoError::CreateStr(QStringLiteral("Invalid picture"));
        const TYClass_PictureDataSource* source = listed->PictureDataSource();
        const TQuarvoStream* data = source->PictureData();
        own->ClearPRDATA();
        // A listed picture without data gives an empty byte array, not an error.
        own->PictureDataNeeded().SetBytes(data ? data->Bytes() : QByteArray());
        own->SetPictureSubType(source->PictureSubType());
        own->SetPictureType(source->PictureType());
    } catch (...) {
        // A failure halfway could leave bytes that do not match the type. Both are reset together,
        // then the error is passed on.
        own->ClearPRDATA();
        own->SetPictureType(gpt_empty);
        throw;
    }
}

QString TYClass_DrawPicture::FindDisplayFile(const QString& APictureName) const
{
    return FindPictureFile(APictureName, true);
}

void TYClass_DrawPicture::CheckLoadGraphDisplayFile(const QString& APictureName)
{
    // An empty name is no problem in itself: ActProblem and the present picture stay as they are.
    if (APictureName.isEmpty()) return;
    const QString file = FindDisplayFile(APictureName);
    if (file.isEmpty()) {
        GraphicADCs().ActProblem =
            QStringLiteral("No image file with the name '%1' could be found.").arg(APictureName);
        return;
    }
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    // A graphic that would show itself is refused, not loaded (it would load
    // itself again without end).
    if (source->IsGraphicAboveFile(file)) {
        GraphicADCs().ActProblem = PictureShowsItselfProblem(QFileInfo(file).fileName());
        return;
    }
    // Success does not clear ActProblem; PreparePictureElement does that before the call.
    // Exceptions other than EPlatformError go through to the caller.
    try {
        source->NewPictureFromFile(file);
        Picture()->PreparePicture();
    } catch (const EPlatformError&) {
        GraphicADCs().ActProblem =
            QStringLiteral("The image file '%1' could not be opened. Either the format is "
                           "not supported or the file is corrupt.")
                .arg(file);
    }
}

void TYClass_DrawPicture::PreparePictureElement()
{
    TADCGraphicADCs& adcs = GraphicADCs();
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    try {
        // An assigned list takes precedence over the data source's own picture, and every path
        // inside this block returns.
        if (!adcs.ADCList.empty()) {
            const int count = int(adcs.ADCList.size());
            // Pages count from 1, entries from 0. With two entries, page 2 gives index 1 and is
            // valid, while page 3 gives index 2 and ends in the problem below.
            int index = GetGraphActPage() - 1;
            // A single entry can serve the whole graphic: on page 4 index 3 becomes 0.
            if (count == 1 && source->ShowSingleDocOnEveryPage()) index = 0;
            if (index < 0 || index >= count) {
                FCurrentADCItem = nullptr;
                source->ClearADCObject();
                adcs.ActProblem = TooFewDocuments();
                // Forgetting the name forces a new load on return to a page that has an entry.
                // Otherwise the same name would skip the load and the problem set here would stay.
                adcs.LastLoadedFile.clear();
                return;
            }
            IADCGraphicDocumentItem* entry = adcs.ADCList[size_t(index)].get();
            // Named entries carry just a name for a file, a list picture or a bar code; an entry
            // that fails this cast is treated as an archive document.
            const auto* named = dynamic_cast<const TADCNamedEntry*>(entry);
            if (!named) {
                // The archive's documents: the one of this page is shown.
                adcs.ActProblem.clear();
                FCurrentADCItem = entry;
                source->SetCurrentADCObject(entry->ADCObject());
                // The cache is searched before CheckADCPrepare, so data already prepared for this
                // document can be used there.
                DOCUMENTS_FindCachedADCDATA(entry);
                CheckADCPrepare();
                return;
            }
            // With no current item, DrawToDevice goes by the picture type instead of drawing an
            // archive document.
            FCurrentADCItem = nullptr;
            switch (source->PictureType()) {
            case gpt_Layoutlist:
                source->SetDataSourceName(named->Name);
                PrepareLayoutListPicture(named->Name);
                break;
            case gpt_BarCode:
                adcs.ActProblem.clear();
                // For a bar code the name is the text to encode; DrawToDevice hands it to
                // DrawBarCode, so nothing is loaded.
                source->SetDataSourceName(named->Name);
                break;
            default:
                // A file is loaded again only when its name changes.
                if (named->Name != adcs.LastLoadedFile) {
                    adcs.ActProblem.clear();
                    // Remembered before the load is tried, so a file that fails is not read again
                    // at each draw, and its problem stays until the name changes.
                    adcs.LastLoadedFile = named->Name;
                    CheckLoadGraphDisplayFile(named->Name);
                }
                break;
            }
            return;
        }
        FCurrentADCItem = nullptr;
        switch (source->PictureType()) {
        case gpt_Layoutlist: PrepareLayoutListPicture(source->DataSourceName()); break;
        // These types have nothing to decode here; DrawToDevice draws them from the class data or
        // the bar code text, and an archive type without an entry draws nothing.
        case gpt_adc:
        case gpt_classdata:
        case gpt_BarCode: break;
        default:
            // If this throws a platform error, the clearing below is skipped and the handler
            // stores the new message.
            Picture()->PreparePicture();
            // A picture that decodes again (a new file chosen in the frame)
            // no longer has the problem of the one before.
            if (source->PictureType() != gpt_empty) adcs.ActProblem.clear();
            break;
        }
    } catch (const EPlatformError& E) {
        adcs.ActProblem = E.Message();
    }
}

bool TYClass_DrawPicture::DrawADCDocument(TQuarvoDC& DrawDC, const TWO_System& World, const TIntRect& OutRect)
{
    if (!FCurrentADCItem) return false;
    TIntRect dest = World.ConWRect(OutRect);
    const bool keepAspect = Picture()->PictureDrawOptions()->KeepAspect();
    QString info;
    quint16 msgID = 0;
    if (FCurrentADCItem->PreparedInfo(info, msgID)) {
        // The document cannot be shown here: its icon stands for it.
        DrawADCIcon(DrawDC, World, dest, *FCurrentADCItem);
        // Counts as drawn even if DrawADCIcon left the area blank, as on a printer without
        // PrintIcon, so DrawToDevice puts no error frame there.
        return true;
    }
    QImage* image = FCurrentADCItem->PreparedJPEGImage();
    // Without a decoded JPEG the item draws itself, and its result decides whether the error frame
    // follows.
    if (!image || image->isNull()) return FCurrentADCItem->StrBlt(DrawDC, dest, keepAspect);
    // The height is passed before the width, and dest is adjusted in place.
    if (keepAspect) FitRectToAspect(image->height(), image->width(), dest);
    DrawDC.AlphaBlend(dest, *image, image->rect());
    return true;
}

void TYClass_DrawPicture::DrawADCIcon(TQuarvoDC& DrawDC, const TWO_System& World, const TIntRect& DeviceRect,
                                      IADCGraphicDocumentItem& Item)
{
    const QImage* icon = Item.ADCIcon();
    if (!icon || icon->isNull()) return;
    if (DrawDC.DestType() != YLDT_Screen && !Item.PrintIcon()) return;
    // Pen, brush, font, text colour and clip region all change below. The guard stands outside the
    // try block, so it also restores them after a caught error.
    TSavedDCState saved(DrawDC);
    try {
        TIntRect r = DeviceRect;
        // The conversion to device units can turn the rectangle over. Left 200 and Right 50 are
        // swapped, so the width is 150 and not -150.
        if (r.Left > r.Right) std::swap(r.Left, r.Right);
        if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
        const int width = r.Right - r.Left, height = r.Bottom - r.Top;
        DrawDC.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, kWinBlack));
        DrawDC.SelectBrush(TQuarvoBrush::Hollow());
        DrawDC.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        // A square of at most 15 mm, centred.
        const int side = std::max(1, std::min({World.ConWS(150), width, height}));
        // Example: in a frame 200 wide and 80 high, with ConWS(150) giving 120, the side is 80, so
        // the icon starts 60 to the right of the frame's left edge and at its top.
        const int left = r.Left + (width - side) / 2;
        const int top = r.Top + (height - side) / 2;
        DrawDC.AlphaBlend(TIntRect{left, top, left + side, top + side}, *icon, icon->rect());
        const QString name = Item.ADC_NAME();
        if (!name.isEmpty()) {
            QFont font(QStringLiteral("Arial"));
            // QFont needs a pixel size above zero, which a small zoom could otherwise miss.
            font.setPixelSize(std::max(1, World.ConWS(40.5)));
            DrawDC.SelectFont(font);
            DrawDC.SetBkMode(TRANSPARENT);
            DrawDC.SetTextColor(kWinBlack);
            // Keeps a long name inside the frame.
            DrawDC.SelectClipRegion(QRegion(r.Left, r.Top, width, height));
            const QSize extent = DrawDC.TextExtent(name);
            // The offset may be negative: a name 160 wide in a frame of 100 starts 30 before the
            // left edge and is cut equally on both sides.
            DrawDC.TextOut(r.Left + (width - extent.width()) / 2, top + side + 2, name);
        }
    } catch (const EPlatformError&) {
        // An icon that cannot be drawn leaves the rest of the page as it is.
    }
}

void TYClass_DrawPicture::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                       TYL_DrawOptions DrawOpt)
{
    // The export of drawings (DXF) has no pictures.
    if (ParentClass || !DrawDC) return;
    // Reset first, so that a draw that takes none of the branches below does not report the
    // success of an earlier one.
    LastDrawOK = false;
    PreparePictureElement();
    TYClass_Picture* picture = Picture();
    const TYClass_PictureDataSource* source = picture->PictureDataSource();
    // Read after PreparePictureElement, which may have loaded another file into the data source.
    const TGraphPictureType type = source->PictureType();
    const TIntRect rect = DrawExtR();
    // A problem stops list and file pictures. Archive documents go on, because their icon is drawn
    // in just that case; class data and bar codes do not depend on a decoded picture.
    if (GraphicADCs().ActProblem.isEmpty() || type == gpt_adc || type == gpt_classdata ||
        type == gpt_BarCode) {
        if (FCurrentADCItem) {
            LastDrawOK = DrawADCDocument(*DrawDC, World, rect);
        } else if (type == gpt_BarCode) {
            // An empty text is not encoded and leaves LastDrawOK false, so the frame can appear.
            if (!source->DataSourceName().isEmpty()) {
                const TYClass_PictureBarCodeOptions* options = picture->PictureBarCodeOptions();
                DrawBarCode(*DrawDC, World.ConWRect(rect), source->DataSourceName(),
                            options->BarCodeSymbology(), options->ShowText(), options->CXRotationAngle(),
                            TWinColor(options->Color()));
                LastDrawOK = true;
            }
        } else if (type == gpt_classdata) {
            LastDrawOK = DrawClassData(*DrawDC, World, rect);
        } else if (type != gpt_adc) {
            // Reached for list, file and empty pictures; an archive type without a current item is
            // left out and draws nothing.
            LastDrawOK = picture->WorldDrawDC(World, *DrawDC, rect, DrawOpt);
            // A graphic document that could not draw says why.
            if (!LastDrawOK && GraphicADCs().ActProblem.isEmpty())
                GraphicADCs().ActProblem = picture->LastDrawProblem;
        }
    }
    // The frame is a placeholder, so it needs both a failed draw and options that ask for one.
    if (LastDrawOK || !DrawOptionsNoData(DrawOpt)) return;
    // Blue: nothing chosen; magenta: class data and bar codes; red: a
    // picture that failed.
    TWinColor colour = WinRGB(255, 0, 0);
    // An empty type with a problem, such as a file that was not found, fails this test and stays
    // red.
    if (type == gpt_empty && GraphicADCs().ActProblem.isEmpty())
        colour = WinRGB(0, 0, 255);
    else if (type == gpt_classdata || type == gpt_BarCode)
        colour = WinRGB(255, 0, 255);
    DrawErrorFaks(*DrawDC, World, colour);
}

bool TYClass_DrawPicture::DrawClassData(TQuarvoDC& DrawDC, const TWO_System& World, const TIntRect& OutRect)
{
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // False lets DrawToDevice show the magenta frame if placeholders are wanted.
    if (!object) return false;
    const QString table = Picture()->PictureDataSource()->MacroDataSource();
    // The pen the class finds in the painter; the previous one comes back
    // whatever the drawing does.
    struct TPenBack {
        TQuarvoDC& DC;
        TQuarvoPen Previous;
        // Runs after the return expression below has been evaluated, so the class draws with the
        // new pen, and also when the drawing throws.
        ~TPenBack() { DC.SelectPen(Previous); }
    } penBack{DrawDC,
              DrawDC.SelectPen(Picture()->PictureDrawOptions()->QuarvoObjectLineStyle()->CreatePen(World))};
    return DrawDC.PaintWithPainter(World.ConWRect(OutRect), [&](QPainter& Painter, const QRect& Rect) {
        return object->TABLES_DrawQuarvoClass(table, Painter, Rect);
    });
}

void TYClass_DrawPicture::ScaleToPage()
{
    const IQuarvoGraphic* graphic = GetGraphic();
    if (!graphic) return;
    TYClass_GraphicBasic* basic = Basic();
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(graphic->GetPageSizeX());
    basic->SetYWide(graphic->GetPageSizeY());
    // Called after position and size are all set, so the extent and world coordinates are worked
    // out from the complete new rectangle.
    SetExtention();
    CalcWorldCoord();
}

void TYClass_DrawPicture::ScaleToPortalResolution(qint32 PortalW, qint32 PortalH)
{
    const IQuarvoGraphic* graphic = GetGraphic();
    // Both portal sizes are divisors below, so zero has to be refused.
    if (!graphic || PortalW == 0 || PortalH == 0) return;
    qint32 w = 0, h = 0;
    // Without a known image size the element keeps its present size.
    if (!Picture()->PictureDataSource()->GetImageSize(w, h)) return;
    TYClass_GraphicBasic* basic = Basic();
    // Example: a page 2100 wide, a portal image of 1050 pixels and a picture of 300 pixels give
    // 2100 / 1050 * 300 = 600. The division is done in double because whole numbers would lose the
    // fraction. The position is not changed.
    basic->SetXWide(qint32(std::lround(double(graphic->GetPageSizeX()) / PortalW * w)));
    basic->SetYWide(qint32(std::lround(double(graphic->GetPageSizeY()) / PortalH * h)));
    SetExtention();
    CalcWorldCoord();
}

void TYClass_DrawPicture::PictureEffectsChanged()
{
    Picture()->PrepareEffects();
}

void TYClass_DrawPicture::PictureEffectsShadowChanged()
{
    TYClass_Picture* picture = Picture();
    // The old shadow is removed before the new one is made. No other effect is renewed here,
    // unlike in the three methods below.
    picture->RemovePictureEffectShadow();
    picture->PreparePictureEffectShadow();
}

void TYClass_DrawPicture::PictureEffectsColoringChanged()
{
    // The vignette and the transparency are made from the colouring.
    TYClass_Picture* picture = Picture();
    picture->RemovePictureEffectColoring();
    picture->PreparePictureEffectColoring();
    // Continues the chain, with the new colouring already in place: colouring, then vignette, then
    // transparency. Another order would build an effect on an outdated one.
    PictureEffectsVignetteChanged();
}

void TYClass_DrawPicture::PictureEffectsVignetteChanged()
{
    TYClass_Picture* picture = Picture();
    picture->RemovePictureEffectVignette();
    picture->PreparePictureEffectVignette();
    // The transparency comes last, so it is renewed after a change of vignette as well as of
    // colouring.
    PictureEffectsTransparencyChanged();
}

void TYClass_DrawPicture::PictureEffectsTransparencyChanged()
{
    TYClass_Picture* picture = Picture();
    // End of the chain: a change of transparency leaves the colouring and the vignette as they
    // are.
    picture->RemovePictureEffectTransparency();
    picture->PreparePictureEffectTransparency();
}
