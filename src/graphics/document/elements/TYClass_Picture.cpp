/*
 * Stores a picture's bytes, decodes them on request into a metafile, raster or graphic document
 * holder, and draws from that holder. The calls have an order: loading stores bytes and type,
 * PreparePicture decodes them and readies the effects, and WorldDrawDC paints what is already
 * decoded. The data source owns the bytes and the holder, and the picture joins it with draw
 * options and effects. PictureType decides which holder counts. Checks on loading, on decoding and
 * on the layout list look-up refuse cases in which a picture would show itself.
 */
#include "graphics/document/elements/TYClass_Picture.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_FileReading.h"
#include "core/TQuarvoStream.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"

#include <QFile>
#include <QFileInfo>

// This class declares no items in the header, so it has no QUARVO_ITEMS_IMPL line; a class with
// QUARVO_ITEMS gets both lines here.
QUARVO_CLASS_IMPL(TYFrame_VarPictureDataSource)
QUARVO_CLASS_IMPL(TYClass_PictureEffectShadow)
QUARVO_ITEMS_IMPL(TYClass_PictureEffectShadow)
QUARVO_CLASS_IMPL(TYClass_PictureEffectColoring)
QUARVO_ITEMS_IMPL(TYClass_PictureEffectColoring)
QUARVO_CLASS_IMPL(TYClass_PictureEffectVignette)
QUARVO_ITEMS_IMPL(TYClass_PictureEffectVignette)
QUARVO_CLASS_IMPL(TYClass_PictureEffectTransparency)
QUARVO_ITEMS_IMPL(TYClass_PictureEffectTransparency)
QUARVO_CLASS_IMPL(TYClass_PictureEffects)
QUARVO_ITEMS_IMPL(TYClass_PictureEffects)
QUARVO_CLASS_IMPL(TYClass_PictureCreateFromURL)
QUARVO_ITEMS_IMPL(TYClass_PictureCreateFromURL)
QUARVO_CLASS_IMPL(TYClass_PictureDataSource)
QUARVO_ITEMS_IMPL(TYClass_PictureDataSource)
QUARVO_CLASS_IMPL(TYClass_PictureDrawOptions)
QUARVO_ITEMS_IMPL(TYClass_PictureDrawOptions)
QUARVO_CLASS_IMPL(TYClass_Picture)
QUARVO_ITEMS_IMPL(TYClass_Picture)

namespace {

// The hourglass while a file loads, also when loading fails.
class TPictureWaitCursor {
public:
    TPictureWaitCursor() { BeginWaitCursor(); }
    ~TPictureWaitCursor() { EndWaitCursor(); }
    // A copy would call EndWaitCursor a second time for a single BeginWaitCursor, so copying is
    // ruled out.
    TPictureWaitCursor(const TPictureWaitCursor&) = delete;
    TPictureWaitCursor& operator=(const TPictureWaitCursor&) = delete;
};

QString NoPictureDocumentsProblem()
{
    return QStringLiteral("Graphic documents cannot be shown without the graphic document library.");
}

// The guard of a graphic document's decoding, reset on every path.
class TDecodingMark {
public:
    // Holds a reference, so the flag must outlive the mark. In PreparePictureClass it is a member
    // of the data source and the mark a local in one block.
    explicit TDecodingMark(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TDecodingMark() { FFlag = false; }
    // A copy going out of scope would clear the flag while the decoding it guards still runs.
    TDecodingMark(const TDecodingMark&) = delete;
    TDecodingMark& operator=(const TDecodingMark&) = delete;

private:
    bool& FFlag;
};

// Goes by the name alone and does not open the file. The suffix is what follows the last dot, in
// upper case: "plan.v2.ygf" gives "YGF" and is accepted, while a name without a dot gives an empty
// suffix and is not.
bool IsGraphicDocumentFile(const QString& Filename)
{
    const QString ext = QFileInfo(Filename).suffix().toUpper();
    return ext == QLatin1String("YGF") || ext == QLatin1String("YLO");
}

}  // namespace

// ---- Effects ------------------------------------------------------------------------------------

void TYClass_PictureEffectShadow::InitProperties()
{
    inherited::InitProperties();
    // The result tells by item number which items were created in this call, and the numbers are
    // those of the ITEMS list in the header. A default is set just for such an item, so
    // renumbering the list means changing the numbers here too.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetXOffset(20);
    if (created.Created(3)) SetYOffset(20);
    // Alpha is stored as opacity. The frames show 255 - 200 = 55 for this default, through
    // GUIAlpha.
    if (created.Created(4)) SetAlpha(200);
}

void TYClass_PictureEffectColoring::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetSaturation(239);
}

void TYClass_PictureEffectVignette::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetDimension(10);
}

void TYClass_PictureEffectTransparency::InitProperties()
{
    inherited::InitProperties();
    // The stored value also runs the other way round from the one shown: 255 here appears as 255 -
    // 255 = 0 in GUITransparency, so a new effect starts without any transparency for the user.
    if (InitItems(QItems).Created(2)) SetTransparency(255);
}

void TYClass_PictureEffects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PictureCreateFromURL::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Data source --------------------------------------------------------------------------------

void TYClass_PictureDataSource::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(6)) SetPictureADCLink(gpadcl_location);
    if (created.Created(11)) SetShowSingleDocOnEveryPage(true);
}

// The variable picture element (TYClass_DrawVarPicture), named by its ID:
// its library is above this one.
constexpr quint16 kVarPictureOwnerClassID = 212;

// The answer depends on where the object hangs in the parent tree, so the same class gets another
// frame under a variable picture than elsewhere.
const TY_ClassInfo& TYClass_PictureDataSource::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (HasAsParent(kVarPictureOwnerClassID)) return TYFrame_VarPictureDataSource::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

// Brings the state outside the stored items in line with the new content. The old holder has to go
// because PreparePictureClass keeps an existing one and would go on showing the former picture.
void TYClass_PictureDataSource::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    ClearPRDATA();
    ClearADCObject();
    // The bytes are copied, and with them where they came from.
    const auto* source = QuarvoCast<TYClass_PictureDataSource>(Source);
    // A null result of the cast leaves the path empty, which stands for a document known from its
    // stored bytes only.
    FQuarvoGraphicFile = source ? source->FQuarvoGraphicFile : QString();
}

TQuarvoStream& TYClass_PictureDataSource::PictureDataNeeded()
{
    if (TQuarvoStream* data = PictureData()) return *data;
    // 4 is the item number of PictureData in the ITEMS list.
    return *PrepareStreamProperty(4);
}

// Frees the decoded forms only. Bytes, type and file path stay, so the next PreparePictureClass
// can decode the same picture again.
void TYClass_PictureDataSource::ClearPRDATA()
{
    FCurrentPRDATA.Metafile.reset();
    FCurrentPRDATA.Image.reset();
    FCurrentPRDATA.Document.reset();
}

// Empties the stream but keeps the stream object. PictureSubType and DataSourceName are left as
// they are; the subtype is read for decoding only under gpt_mcm.
void TYClass_PictureDataSource::ClearPicture()
{
    ClearPRDATA();
    ClearADCObject();
    if (TQuarvoStream* data = PictureData()) data->Clear();
    FQuarvoGraphicFile.clear();
    SetPictureType(gpt_empty);
}

// Can be called repeatedly: a holder of the current type is kept and the bytes are not decoded
// again. Code that replaces the bytes must therefore free the holder with ClearPRDATA, or the old
// picture stays. The two refusals come before the try block, so they leave type and holders
// untouched, while a decoding error empties both.
void TYClass_PictureDataSource::PreparePictureClass()
{
    const TGraphPictureType type = PictureType();
    if (type == gpt_empty) {
        ClearPRDATA();
        return;
    }
    const IQuarvoGraphicPictureDocuments* documents = nullptr;
    // The library is asked for only when a document still has to be decoded. One that is already
    // decoded is kept even if the library is no longer available.
    if (type == gpt_quarvo && !FCurrentPRDATA.Document) {
        // Refused before anything changes: the decoding under way (of this
        // very picture, further up) goes on with its own state.
        if (FDecodingDocument) {
            const QString name =
                FQuarvoGraphicFile.isEmpty() ? DataSourceName() : QFileInfo(FQuarvoGraphicFile).fileName();
            // The message names the file when one is known, and otherwise the data source name.
            throw EQuarvoError::CreateStr(PictureShowsItselfProblem(name));
        }
        documents = QuarvoGraphicPictureDocuments();
        // Not a fault of the data: the picture stays as it is stored.
        if (!documents) throw EQuarvoError::CreateStr(NoPictureDocumentsProblem());
    }
    TQuarvoStream* data = PictureData();
    // The stream position is shared state, so it is set back to the start before the bytes are
    // taken.
    if (data) data->SetPosition(0);
    // Without a stream the loaders get an empty array, and it is left to them to accept or refuse
    // it.
    const QByteArray bytes = data ? data->Bytes() : QByteArray();
    try {
        switch (type) {
        case gpt_wmf:
            FCurrentPRDATA.Image.reset();
            FCurrentPRDATA.Document.reset();
            if (!FCurrentPRDATA.Metafile) {
                // Loaded into a local first and moved into the member after success, so a
                // half-loaded holder is not kept.
                auto metafile = std::make_unique<TSMetafile>();
                metafile->LoadFromBytes(bytes);
                FCurrentPRDATA.Metafile = std::move(metafile);
            }
            break;
        case gpt_quarvo:
            FCurrentPRDATA.Metafile.reset();
            FCurrentPRDATA.Image.reset();
            if (!FCurrentPRDATA.Document) {
                // Lives until the end of this block. While DecodeDocument runs, a nested call on
                // this same data source finds the flag set and throws; if decoding fails, the flag
                // is cleared before the catch block runs.
                const TDecodingMark decoding(FDecodingDocument);
                // The library pointer is not null here: this branch needs a missing Document, and
                // under that same condition the check above has already thrown for a missing
                // library. Passing *this lets the decoded document have this data source as its
                // parent, on which IsGraphicAboveFile relies.
                FCurrentPRDATA.Document = documents->DecodeDocument(bytes, FQuarvoGraphicFile, *this);
            }
            break;
        case gpt_mcm:
            FCurrentPRDATA.Metafile.reset();
            FCurrentPRDATA.Document.reset();
            if (!FCurrentPRDATA.Image) {
                auto image = std::make_unique<TSJPGImage>();
                // The subtype tells the raster holder which format the bytes are in, so it has to
                // be set together with them.
                image->LoadFromBytes(bytes, PictureSubType());
                FCurrentPRDATA.Image = std::move(image);
            }
            break;
        default:
            // The other types draw from their source, not from decoded data.
            break;
        }
    } catch (...) {
        // Emptying the type as well keeps later calls from decoding the same bad bytes again: the
        // next one takes the gpt_empty path and returns.
        ClearPRDATA();
        SetPictureType(gpt_empty);
        throw;
    }
}

// Compares canonical paths, in which links and relative parts are resolved, so two spellings of
// one file count as the same.
bool TYClass_PictureDataSource::IsGraphicAboveFile(const QString& Filename) const
{
    const QString target = QFileInfo(Filename).canonicalFilePath();
    // Qt returns an empty canonical path for a file that does not exist, and no graphic above can
    // be matched with it.
    if (target.isEmpty()) return false;
    // A document decoded for a picture has the picture's data source as its
    // parent, so the walk goes on through the documents that show it.
    const TY_Quarvo* at = this;
    while (const IQuarvoGraphic* graphic = at->ParentSupports<IQuarvoGraphic>()) {
        const QString file = graphic->GetFullFileName();
        // A graphic without a file name is passed over, but the walk still goes on above it.
        if (!file.isEmpty() && QFileInfo(file).canonicalFilePath() == target) return true;
        // The interface pointer has to be turned back into an object of the parent tree for the
        // next look-up; when that is not possible the walk ends.
        at = dynamic_cast<const TY_Quarvo*>(graphic);
        if (!at) break;
    }
    return false;
}

// Stores the bytes, type, subtype and path of the new picture together and leaves decoding for
// display to PreparePictureClass. The suffix picks the branch: "a.emf" and "a.wmf" both become
// gpt_wmf, "a.ygf" and "a.ylo" become gpt_quarvo, and any other name is tried as a raster image.
void TYClass_PictureDataSource::NewPictureFromFile(const QString& Filename)
{
    const bool graphic = IsGraphicDocumentFile(Filename);
    const IQuarvoGraphicPictureDocuments* documents = graphic ? QuarvoGraphicPictureDocuments() : nullptr;
    // Refused before the picture changes: it keeps what it showed.
    if (graphic && IsGraphicAboveFile(Filename))
        throw EQuarvoError::CreateStr(PictureShowsItselfProblem(QFileInfo(Filename).fileName()));
    if (graphic && !documents) throw EQuarvoError::CreateStr(NoPictureDocumentsProblem());
    // Created after the refusals, so the hourglass appears only when a file is really going to be
    // read.
    const TPictureWaitCursor wait;
    // Read and checked before anything is replaced: a file that cannot be
    // decoded raises and leaves the current picture as it was.
    const QString ext = QFileInfo(Filename).suffix().toUpper();
    if (ext == QLatin1String("WMF") || ext == QLatin1String("EMF")) {
        TSMetafile metafile;
        metafile.LoadFromFile(Filename);
        // Stores the image the metafile holder gives back after loading, and not a second reading
        // of the file.
        PictureDataNeeded().SetBytes(metafile.Image());
        SetPictureType(gpt_wmf);
        SetPictureSubType(yifmt_unknown);
        FQuarvoGraphicFile.clear();
    } else if (graphic) {
        PictureDataNeeded().SetBytes(documents->ReadDocumentFile(Filename));
        SetPictureType(gpt_quarvo);
        SetPictureSubType(yifmt_unknown);
        // Made absolute so that the path stays valid when the current directory changes; decoding
        // later hands it to the library.
        FQuarvoGraphicFile = QFileInfo(Filename).absoluteFilePath();
    } else {
        // The holder checks the format; its bytes stay as they were read.
        TSJPGImage image;
        // This local image is there for the check and for its Type(). It is dropped at the end of
        // the branch, and the display holder is decoded later from the stored bytes.
        image.LoadFromFile(Filename);
        PictureDataNeeded().SetBytes(QuarvoReadRegularFile(Filename));
        SetPictureType(gpt_mcm);
        SetPictureSubType(image.Type());
        FQuarvoGraphicFile.clear();
    }
    // Has to follow the new bytes: with the old holder gone, the next PreparePictureClass decodes
    // the new data. On an error above, this line is not reached and the old holder remains.
    ClearPRDATA();
}

void TYClass_PictureDataSource::PictureFromStream(const QByteArray& AImageStream)
{
    // The bytes are stored unchecked. An unreadable stream shows up when PreparePictureClass
    // decodes it.
    PictureDataNeeded().SetBytes(AImageStream);
    SetPictureType(gpt_mcm);
    SetPictureSubType(yifmt_bmp);
}

// The part before the bar is the text for the user, the part after it the pattern. An empty result
// means that the type has no file form to save, as with bar codes or layout list pictures.
QString TYClass_PictureDataSource::GetSaveFileFilter() const
{
    switch (PictureType()) {
    case gpt_bmp: return QStringLiteral("Windows-Bitmap (*.bmp)|*.BMP");
    case gpt_wmf: return QStringLiteral("Windows-Metafile (*.wmf)|*.WMF");
    case gpt_quarvo: return QStringLiteral("Quarvo-Graphic (*.ygf)|*.YGF");
    case gpt_mcm:
        // The exact raster format is known from the decoded holder; before decoding, JPG is the
        // fallback. GetSaveFileExtention makes the same choice, and the two have to stay in step.
        return FCurrentPRDATA.Image ? FCurrentPRDATA.Image->GetSaveFileFilter()
                                    : QStringLiteral("JPG-File (*.jpg)|*.JPG");
    default: return QString();
    }
}

QString TYClass_PictureDataSource::GetSaveFileExtention() const
{
    switch (PictureType()) {
    case gpt_bmp: return QStringLiteral(".BMP");
    case gpt_wmf: return QStringLiteral(".WMF");
    case gpt_quarvo: return QStringLiteral(".YGF");
    case gpt_mcm:
        return FCurrentPRDATA.Image ? FCurrentPRDATA.Image->GetSaveFileExt() : QStringLiteral(".JPG");
    default: return QString();
    }
}

// Needs a decoded raster image. For other types, and before PreparePictureClass, it returns false
// with both sizes at 0.
bool TYClass_PictureDataSource::GetImageSize(qint32& W, qint32& H) const
{
    W = 0;
    H = 0;
    const TSJPGImage* image = GetMCMImage();
    if (!image || image->IsEmpty()) return false;
    W = image->Width();
    H = image->Height();
    return true;
}

TSJPGImage* TYClass_PictureDataSource::GetMCMImage() const
{
    // The type is tested as well as the holder, so a raster image is not handed out while
    // PictureType says something else. The effect methods and the drawing rely on null meaning
    // that there is nothing to work on.
    return PictureType() == gpt_mcm ? FCurrentPRDATA.Image.get() : nullptr;
}

TQuarvoStream* TYClass_PictureDataSource::GetMCMPictureData() const
{
    return PictureType() == gpt_mcm ? PictureData() : nullptr;
}

// ---- Presentation options -----------------------------------------------------------------------

void TYClass_PictureDrawOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) SetKeepAspect(true);
    // White: all three colour bytes are 255, so their order does not matter.
    if (created.Created(5)) SetTransparentColor(0xFFFFFF);
}

// ---- The picture --------------------------------------------------------------------------------

void TYClass_Picture::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Reading code must use PictureEffects() and expect null, because a picture whose effects were not
// edited may have no such object. Calling this method merely to read would create one.
TYClass_PictureEffects& TYClass_Picture::PictureEffectsNeeded()
{
    if (!PictureEffects()) InitQuarvoClass<TYClass_PictureEffects>(4);
    return *PictureEffects();
}

void TYClass_Picture::PreparePicture()
{
    // Decoding comes first, since the effects are put on the raster holder it creates. If it
    // throws, the effects are not touched.
    PictureDataSource()->PreparePictureClass();
    PrepareEffects();
}

// Gathers the stored settings into one plain structure for the raster holder. The picture bytes
// are filled in even without an effects object, and the other fields then keep their defaults.
TPictureEffectData TYClass_Picture::EffectData() const
{
    TPictureEffectData d;
    if (const TQuarvoStream* data = PictureDataSource()->PictureData()) d.PictureData = data->Bytes();
    const TYClass_PictureEffects* fx = PictureEffects();
    if (!fx) return d;
    d.DrawShadow = fx->EffectShadow()->DrawShadow();
    d.ShadowColor = TWinColor(fx->EffectShadow()->Color());
    d.Coloring = fx->EffectColoring()->Coloring();
    d.Hue = fx->EffectColoring()->Hue();
    d.Saturation = fx->EffectColoring()->Saturation();
    d.Brightness = fx->EffectColoring()->Brightness();
    d.Vignette = fx->EffectVignette()->DrawVignette();
    d.VignetteDimension = fx->EffectVignette()->Dimension();
    d.UseTransparency = fx->EffectTransparency()->UseTransparency();
    d.Transparency = fx->EffectTransparency()->Transparency();
    return d;
}

// The main switch over all four effects. Each effect also has its own switch, and both must be on:
// with UseEffects off, a shadow with DrawShadow on is still prepared as off.
bool TYClass_Picture::EffectsOn() const
{
    const TYClass_PictureEffects* fx = PictureEffects();
    return fx && fx->UseEffects();
}

// Does nothing for metafiles, graphic documents and pictures not yet decoded, since effects exist
// on the raster holder only. Each of the four steps fetches the image and settings itself, so it
// can also be called alone after a single edit.
void TYClass_Picture::PrepareEffects()
{
    TSJPGImage* image = PictureDataSource()->GetMCMImage();
    if (!image) return;
    image->UseEffects = EffectsOn();
    image->PreparePictureEffects(EffectData(), image->UseEffects, true);
    PreparePictureEffectShadow();
    PreparePictureEffectColoring();
    PreparePictureEffectVignette();
    PreparePictureEffectTransparency();
}

void TYClass_Picture::PreparePictureEffectShadow()
{
    TSJPGImage* image = PictureDataSource()->GetMCMImage();
    if (!image) return;
    const TPictureEffectData d = EffectData();
    const bool on = EffectsOn() && d.DrawShadow;
    // A changed setting renews the shadow: the holder keeps a made one.
    image->UnPrepareShadow();
    image->PrepareShadow(d, on, d.ShadowColor);
    // Offsets and alpha are fields of the holder and not arguments of PrepareShadow. Without an
    // effects object they keep the values they had.
    if (const TYClass_PictureEffects* fx = PictureEffects()) {
        image->ShadowX = fx->EffectShadow()->XOffset();
        image->ShadowY = fx->EffectShadow()->YOffset();
        image->ShadowAlpha = fx->EffectShadow()->Alpha();
    }
}

// Takes the prepared shadow off the image but leaves the stored settings alone, so the next
// PrepareEffects makes it again if it is still switched on. The other Remove methods work the same
// way.
void TYClass_Picture::RemovePictureEffectShadow()
{
    if (TSJPGImage* image = PictureDataSource()->GetMCMImage()) image->UnPrepareShadow();
}

void TYClass_Picture::PreparePictureEffectColoring()
{
    TSJPGImage* image = PictureDataSource()->GetMCMImage();
    if (!image) return;
    const TPictureEffectData d = EffectData();
    // Drops the earlier result first so that changed hue, saturation or brightness values take
    // effect.
    image->UnPrepareColoring();
    image->PrepareColoring(d, EffectsOn() && d.Coloring, d.Hue, d.Saturation, d.Brightness);
}

void TYClass_Picture::RemovePictureEffectColoring()
{
    if (TSJPGImage* image = PictureDataSource()->GetMCMImage()) image->UnPrepareColoring();
}

void TYClass_Picture::PreparePictureEffectVignette()
{
    TSJPGImage* image = PictureDataSource()->GetMCMImage();
    if (!image) return;
    const TPictureEffectData d = EffectData();
    // The same order as for the shadow: drop, then prepare with the current dimension.
    image->UnPrepareVignette();
    image->PrepareVignette(d, EffectsOn() && d.Vignette, d.VignetteDimension);
}

void TYClass_Picture::RemovePictureEffectVignette()
{
    if (TSJPGImage* image = PictureDataSource()->GetMCMImage()) image->UnPrepareVignette();
}

void TYClass_Picture::PreparePictureEffectTransparency()
{
    TSJPGImage* image = PictureDataSource()->GetMCMImage();
    if (!image) return;
    const TPictureEffectData d = EffectData();
    image->UnPrepareTransparency();
    // Passes the stored byte and not the value shown to the user: 55 in the frame arrives here as
    // 200.
    image->PrepareTransparency(d, EffectsOn() && d.UseTransparency, d.Transparency);
}

void TYClass_Picture::RemovePictureEffectTransparency()
{
    if (TSJPGImage* image = PictureDataSource()->GetMCMImage()) image->UnPrepareTransparency();
}

TYClass_Picture* FindLayoutListPictureOf(const TYClass_GraphicElementar& Element, const QString& AName)
{
    return QuarvoCast<TYClass_Picture>(Element.GetLayoutListPictureByName(AName));
}

// Draws another picture in place of this one, found by DataSourceName in the layout list of the
// owning graphic. The listed picture is not decoded here, so without a holder of its own nothing
// is drawn and the result is false.
bool TYClass_Picture::DrawLayoutListPicture(const TWO_System& World, TQuarvoDC& DC, const TIntRect& OutRect,
                                            const TYL_DrawOptions& DrawOpt)
{
    auto* owner = dynamic_cast<TYClass_GraphicElementar*>(GetParentGraphicElementar());
    if (!owner) return false;
    TYClass_Picture* listed = FindLayoutListPictureOf(*owner, PictureDataSource()->DataSourceName());
    // A picture of the list that shows a document this picture lies in
    // would draw itself without end.
    if (!listed || listed == this || HasClassAsParent(listed)) return false;
    // The listed picture takes over this picture's options, such as fit and transparency, and
    // keeps them after the drawing.
    listed->PictureDrawOptions()->AssignProperties(PictureDrawOptions());
    const bool drawn = listed->WorldDrawDC(World, DC, OutRect, DrawOpt);
    // Callers read the reason from the picture they asked to draw, so it is passed up from the
    // listed one.
    LastDrawProblem = listed->LastDrawProblem;
    return drawn;
}

// Paints from the holders and does not decode, so PreparePicture has to run first; a missing
// holder gives false.
bool TYClass_Picture::WorldDrawDC(const TWO_System& World, TQuarvoDC& DC, const TIntRect& OutRect,
                                  const TYL_DrawOptions& DrawOpt)
{
    TYClass_PictureDataSource* source = PictureDataSource();
    const TYClass_PictureDrawOptions* options = PictureDrawOptions();
    const bool keep = options->KeepAspect();
    LastDrawRectangle = World.ConWRect(OutRect);
    // Cleared at the start so that a reason from an earlier drawing does not outlive it.
    LastDrawProblem.clear();
    bool result = false;
    if (TSJPGImage* image = source->GetMCMImage()) {
        image->UseTransparentColor = options->TransparentByColor();
        image->TransparentColor = TWinColor(options->TransparentColor());
        // SRCAND combines source and background bit by bit, so white lets the background through:
        // 0xFFFFFF AND 0x336699 gives 0x336699, while black stays black.
        image->CopyMode = options->Transparent() ? qint32(SRCAND) : TSJPGImage::kSRCCOPY;
        // The stored effects apply (prepared once, renewed by their edits).
        image->UseEffects = EffectsOn();
    }
    switch (source->PictureType()) {
    case gpt_wmf:
        if (const TSMetafile* metafile = source->GetMetafile()) {
            qint32 w = 0, h = 0;
            bool sized = true;
            try {
                // Called here for the size. A platform error is turned into a false result instead
                // of leaving the drawing routine. The signs of the sizes are dropped for the fit,
                // and a zero size skips it because it has no ratio.
                metafile->GetEMFHandle(w, h);
            } catch (const EPlatformError&) {
                sized = false;
            }
            // The fit here, so that the covered area is what is kept.
            if (sized && keep && w != 0 && h != 0)
                FitRectToAspect(std::abs(h), std::abs(w), LastDrawRectangle);
            result = sized && metafile->StrBlt(DC, LastDrawRectangle, false);
        }
        break;
    case gpt_mcm:
        if (const TSJPGImage* image = source->GetMCMImage()) {
            if (keep && !image->IsEmpty())
                FitRectToAspect(image->Height(), image->Width(), LastDrawRectangle);
            image->DrawWithEffects(DC, false, LastDrawRectangle);
            result = true;
        }
        break;
    case gpt_quarvo:
        if (IQuarvoPictureDocument* document = source->GetQuarvoGraphic()) {
            // Fitted here, so that the covered area is what is kept; the
            // document then fills the fitted rectangle.
            const QSize page = document->PageSize();
            // A page without a positive width and height has no usable ratio, so the document then
            // gets the whole rectangle.
            if (keep && page.width() > 0 && page.height() > 0)
                FitRectToAspect(page.height(), page.width(), LastDrawRectangle);
            result = document->Draw(DC, LastDrawRectangle, DrawOpt, false, LastDrawProblem);
        }
        break;
    // Hands on OutRect in world units and not the converted rectangle, because the listed
    // picture's WorldDrawDC does its own conversion.
    case gpt_Layoutlist: result = DrawLayoutListPicture(World, DC, OutRect, DrawOpt); break;
    default: break;
    }
    // Runs on failure too, so after each normal return the rectangle is in world units.
    LastDrawRectangle = World.ConRectWI(LastDrawRectangle);
    return result;
}
