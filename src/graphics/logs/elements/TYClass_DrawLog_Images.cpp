// The image mode of the layer column: the location's picture documents of
// a ">DOC" source, mapped to depth, cut into one page image per page of the
// frame's master, with an optional header band, and drawn into the
// element's width.
#include "graphics/logs/elements/TYClass_DrawLog.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/logs/TADCSortedPictureLog.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer, with ties going to the even neighbour in the default rounding
// mode: 2.5 gives 2 and 3.5 gives 4.
qint32 RoundEven(double Value)
{
    // NaN passes through std::clamp unchanged and has no integer value, so it becomes 0 here, and
    // so do both infinities.
    if (!std::isfinite(Value)) return 0;
    // The clamp comes before the cast because converting a double outside the qint32 range is
    // undefined behaviour.
    return qint32(std::clamp(std::nearbyint(Value), -2147483648.0, 2147483647.0));
}

// Hands the element's document list to the database's document services
// as their item list, and takes it back on every path.
class TDocumentItemsLoan {
public:
    explicit TDocumentItemsLoan(TADCGraphicADCs& ADCs)
        : FADCs(ADCs), FItems(TY_Quarvo::CreateRoot<TADCGraphicDocumentItems>())
    {
        // The list is moved, not copied, since its items are uniquely owned. Until the loan ends,
        // code must reach the documents through Items() and not through ADCList.
        FItems->Items = std::move(FADCs.ADCList);
    }
    // Runs during stack unwinding too, so an exception in a database call cannot lose the
    // documents. The TADCGraphicADCs object must outlive the loan, as only a reference to it is
    // kept.
    ~TDocumentItemsLoan() { FADCs.ADCList = std::move(FItems->Items); }
    TDocumentItemsLoan(const TDocumentItemsLoan&) = delete;
    TDocumentItemsLoan& operator=(const TDocumentItemsLoan&) = delete;
    TY_Quarvo* Items() const { return FItems.get(); }

private:
    TADCGraphicADCs& FADCs;
    QuarvoPtr<TADCGraphicDocumentItems> FItems;
};

}  // namespace

// ---- Collecting the images ----------------------------------------------------------------------

void TYClass_DrawLog::CreateDocumentPictures()
{
    // Each failed precondition up to the try block simply ends the collection, without a report.
    if (!FGraphicADCs || !Log()) return;
    TYClass_QuarvoObject* object = LogObject();
    TYClass_Database* database = GetDATA_Database();
    if (!object || !database) return;
    if (!DOCUMENTS_PrepareADCObjects(gpadcl_location, *FGraphicADCs)) return;

    // The documents the general-data macro names, in the output unit system.
    quint8 kind = 0;
    QString invid, objectID;
    DATA_GetFrameObjectInfo(0, kind, invid, objectID);
    TLTO_CalculatedLocTypeVars vars;
    INFO_AppendMacroParameters(vars);
    const QString unitSystem = INFO_UnitSystem();
    // The source setting is a macro text; translating it with the calculated location variables
    // gives the document list that DOCUMENTS_PrepareADCList then turns into items.
    const QString source = object->TRANSLATE_GeneralData(
        Log()->LogDataSource()->DocumentSource(), object->GetLanguageID(), 0, invid, &vars, unitSystem);
    DOCUMENTS_PrepareADCList(source, *FGraphicADCs);
    FGraphicADCs->KeepImagesOnly();
    if (FGraphicADCs->ADCList.empty()) return;
    try {
        // The loan is scoped to the try block, so the list is back in FGraphicADCs before the
        // handler runs and before the filtering below reads it.
        TDocumentItemsLoan loan(*FGraphicADCs);
        database->DOCUMENTS_LoadBoreholeImageDescriptions(loan.Items(), unitSystem);
        database->DOCUMENTS_PrepareDocumentItemsData(loan.Items(), ADCPrepareOption(AdcPo_GraphicDisplay));
    } catch (const EPlatformError& E) {
        // The images that were prepared stay; the others are removed below.
        INFO_AddGraphicException(E);
    }
    // Only the documents that know their depth can be placed on a page, and
    // only those with a picture; the size comes from the file's header, the
    // pictures are decoded when a page needs them, at the size it needs.
    auto& list = FGraphicADCs->ADCList;
    // This filter also sets up an invariant: every item left is an IADCPictureDocument, which is
    // why the angle loop below can use its cast without a null check.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::unique_ptr<IADCGraphicDocumentItem>& Item) {
                                  const auto* picture = dynamic_cast<IADCPictureDocument*>(Item.get());
                                  return !picture || picture->PictureSize().isEmpty();
                              }),
               list.end());
    // The stored angles turn the pictures after decoding.
    for (const auto& item : list)
        dynamic_cast<IADCPictureDocument*>(item.get())->SetPictureAngle(item->PicLogAngle());
}

// ---- Page images --------------------------------------------------------------------------------

TADCPictureLogPage* TYClass_DrawLog::ImagePage(qint32 Page, double PageStart, double PageEnd)
{
    // Returns null only when there is nothing to draw from; otherwise a page comes back, though
    // its PageImage may be null, so callers have to test both.
    if (!FGraphicADCs || FGraphicADCs->ADCList.empty() || !Log()) return nullptr;
    TYClass_LogBoreholeDocuments* params = Log()->LogBoreholeDocuments();
    TADCSortedPictureLog sorted;
    for (const auto& item : FGraphicADCs->ADCList)
        sorted.Add(dynamic_cast<IADCPictureDocument*>(item.get()));
    TADCPictureLogPages& pages = FGraphicADCs->PictureLogPages;

    // Finds or builds one page. The cache key is the page number together with both depths, so a
    // changed depth range gets a new page instead of a stale image.
    auto render = [&](qint32 N, double Start, double End) {
        TADCPictureLogPage* page = pages.FindPage(quint32(std::max(N, 0)), Start, End);
        if (page) return page;
        // The page is added before it is known whether a picture covers the range. An empty page
        // is thus remembered as well, and the next call returns at the lookup without searching
        // again.
        page = pages.AddPage(quint32(std::max(N, 0)), Start, End);
        if (!sorted.GetFirstPicture(Start, End)) return page;
        QImage image;
        sorted.PreparePageImage(image, *params, Start, End);
        if (image.isNull()) return page;
        double from = Start;
        // Several pictures can share a page, each filled into the same image. The loop relies on
        // FindPicture moving from onwards; the test at the end stops it once from reaches End, and
        // also if from is NaN.
        while (IADCPictureDocument* picture = sorted.FindPicture(from, End)) {
            params->FillImage(*picture, image, Start, End);
            if (!(from < End)) break;
        }
        page->PageImage = std::move(image);
        return page;
    };

    TADCPictureLogPage* page = render(Page, PageStart, PageEnd);
    TYClass_LogBoreholeDocumentsHeader* header = params->LogBoreholeDocumentsHeader();
    // The header is made once and then kept in pages.Header. This happens after the requested page
    // is rendered, so that page 1 can be reused when it is the one asked for.
    if (header && header->DrawHeader() && !pages.Header) {
        // The header comes from the first image of page 1, at its scale.
        const double start1 = Page == 1 ? PageStart : CALC_GetMasterPageStartDepth(1);
        const double end1 = Page == 1 ? PageEnd : CALC_GetMasterPageEndDepth(1);
        // When another page is drawn first, page 1 is rendered here just for the header. It stays
        // in the cache under its own depths, ready for its own turn.
        TADCPictureLogPage* first = Page == 1 ? page : render(1, start1, end1);
        if (first && !first->PageImage.isNull())
            params->AddHeader(sorted.GetFirstPicture(start1, end1), pages, start1, end1,
                              first->PageImage.height(), first->PageImage.width());
        // AddHeader may have added pages; the page pointers stay valid (the
        // list holds them one by one).
    }
    return page;
}

// ---- Placement ----------------------------------------------------------------------------------

TIntRect TYClass_DrawLog::FitToSource(const TIntRect& Destination, qint32 SourceWidth, qint32 SourceHeight,
                                      quint8 Align)
{
    // The differences are taken in 64 bits because two qint32 edges far apart can overflow a
    // 32-bit subtraction.
    const qint64 dw = qint64(Destination.Right) - Destination.Left;
    const qint64 dh = qint64(Destination.Bottom) - Destination.Top;
    if (Align == UnFit || SourceWidth <= 0 || SourceHeight <= 0 || dw <= 0 || dh <= 0) return Destination;
    // The smaller ratio keeps the proportions and lets the whole source fit. A 50 by 50 source in
    // a 200 by 100 destination has ratios 4 and 2, so it becomes 100 by 100; Center then leaves 50
    // free on each side.
    const double scale = std::min(double(dw) / SourceWidth, double(dh) / SourceHeight);
    const qint32 w = RoundEven(SourceWidth * scale);
    const qint32 h = RoundEven(SourceHeight * scale);
    TIntRect r = Destination;
    switch (Align) {
    case Center:
        r.Left = qint32(Destination.Left + (dw - w) / 2);
        r.Top = qint32(Destination.Top + (dh - h) / 2);
        r.Right = r.Left + w;
        r.Bottom = r.Top + h;
        break;
    // Only the two edges away from the anchored corner move; Right and Top keep the destination's
    // values from the copy above.
    case RightUpper:
        r.Left = Destination.Right - w;
        r.Bottom = Destination.Top + h;
        break;
    default:  // LeftLower
        r.Right = Destination.Left + w;
        r.Top = Destination.Bottom - h;
        break;
    }
    return r;
}

// Chooses which columns of the page image are shown and where. The full height is always used;
// only the width is cut, so the depth scale stays whole. An empty image returns the default
// placement.
TLogImagePlacement TYClass_DrawLog::PlaceImage(const TYClass_LogBoreholeDocuments& Params, qint32 ImageWidth,
                                               qint32 ImageHeight, const TIntRect& Destination)
{
    TLogImagePlacement p;
    if (ImageWidth <= 0 || ImageHeight <= 0) return p;
    // Full alignment stretches the entire image over the destination, ignoring its proportions and
    // the left cut.
    if (Params.AlignFull()) {
        p.DisplayWidth = ImageWidth;
        p.Source = QRect(0, 0, ImageWidth, ImageHeight);
        p.Destination = Destination;
        return p;
    }
    const qint64 dw = qint64(Destination.Right) - Destination.Left;
    const qint64 dh = qint64(Destination.Bottom) - Destination.Top;
    // The width that has the destination's proportions at full image height. A 400 by 1000 image
    // for a 100 by 500 destination shows 1000 * 100 / 500 = 200 columns, leaving MaxCutLeft at
    // 200.
    qint32 display = dh > 0 ? RoundEven(double(ImageHeight) * double(dw) / double(dh)) : ImageWidth;
    // An image narrower than that is shown whole, and FitToSource then aligns it: 100 by 1000 in
    // the same destination is scaled by 0.5 to a width of 50.
    display = std::clamp(display, 1, ImageWidth);
    p.DisplayWidth = display;
    p.MaxCutLeft = ImageWidth - display;
    // A stored cut beyond the limit is pulled back, so the source rectangle stays inside the
    // image: a cut of 250 with a limit of 200 gives 200.
    p.NewLeft = std::clamp(Params.CutLeft(), 0, p.MaxCutLeft);
    p.Source = QRect(p.NewLeft, 0, display, ImageHeight);
    p.Destination = FitToSource(Destination, display, ImageHeight, Params.Align());
    return p;
}

// ---- Drawing ------------------------------------------------------------------------------------

void TYClass_DrawLog::DrawImagePage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    const TYL_DrawOptions& DrawOpt, qint32 Page)
{
    Q_UNUSED(DrawOpt);
    TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Log()) return;
    TYClass_LogBoreholeDocuments* params = Log()->LogBoreholeDocuments();
    const double start = CALC_GetMasterPageStartDepth(Page);
    const double end = CALC_GetMasterPageEndDepth(Page);
    qint32 top = 0, bottom = 0;
    // Leaving here keeps the page and frame rectangles of the previous call, since they are
    // assigned only after the depths have been mapped.
    if (!std::isfinite(start) || !std::isfinite(end) ||
        !CalculateLayerY(start, end, start, end, GetOutScaleFromFrame(), top, bottom))
        return;
    const TIntRect pageRect{Runtime.ExtR.Left, top, Runtime.ExtR.Right, bottom};
    FImagePageRect = pageRect;
    FImageFrameRect = pageRect;

    // Called even without a DrawDC, so a pass that draws nothing still fills the page cache and
    // the header.
    TADCPictureLogPage* page = ImagePage(Page, start, end);
    if (DrawDC && page && !page->PageImage.isNull()) {
        const QImage& image = page->PageImage;
        const TIntRect device = World.ConWRect(pageRect);
        // The conversion to device coordinates may swap the edges, while the placement treats a
        // non-positive width or height as empty, so they are put in order first.
        const TIntRect destination{std::min(device.Left, device.Right), std::min(device.Top, device.Bottom),
                                   std::max(device.Left, device.Right), std::max(device.Top, device.Bottom)};
        const TLogImagePlacement placed = PlaceImage(*params, image.width(), image.height(), destination);
        FImageDisplayWidth = placed.DisplayWidth;
        FImageNewLeft = placed.NewLeft;
        // Drawing writes the limit back to the parameters, so MaxCutLeft there reflects the page
        // image and destination drawn last.
        params->MaxCutLeft = placed.MaxCutLeft;
        if (placed.Destination.Right > placed.Destination.Left &&
            placed.Destination.Bottom > placed.Destination.Top)
            DrawDC->StretchBlt(placed.Destination, image.copy(placed.Source));

        const TYClass_LogBoreholeDocumentsHeader* header = params->LogBoreholeDocumentsHeader();
        // FGraphicADCs needs no check here, because ImagePage returns a page only when it is set.
        const TADCPictureLogHeader* made = FGraphicADCs->PictureLogPages.Header.get();
        if (header && header->DrawHeader() && made && !made->HeaderImage.isNull() &&
            (header->RepeatHeader() || Page == 1)) {
            const QImage& headerImage = made->HeaderImage;
            // The header gets the page image's vertical scale: if 1000 rows are drawn 500 high, a
            // header of 80 rows becomes 40 high.
            const qint32 height = RoundEven(double(placed.Destination.Bottom - placed.Destination.Top) /
                                            image.height() * headerImage.height());
            // The same columns are cut as from the page image, so the header stays in line with
            // the picture below. The intersection guards against a header image narrower than that
            // range.
            const QRect strip = QRect(placed.NewLeft, 0, placed.DisplayWidth, headerImage.height())
                                    .intersected(headerImage.rect());
            if (height > 0 && !strip.isEmpty()) {
                // The band sits directly on top of the placed image, outside the page's depth
                // range, so it takes no space from the depth scale.
                const TIntRect above{destination.Left, placed.Destination.Top - height, destination.Right,
                                     placed.Destination.Top};
                const TIntRect fitted =
                    params->AlignFull() ? above
                                        : FitToSource(above, strip.width(), strip.height(), params->Align());
                DrawDC->StretchBlt(fitted, headerImage.copy(strip));
            }
        }
    }
    // The frame is outside the image branch, so it is drawn around the page's depth range even
    // where no picture covers it.
    if (TYClass_SignOutLine* frame = params->SignOutLine())
        frame->DrawRectangle(DrawDC, ParentClass, World, basic->Layer(), FImageFrameRect, false);
}
