#include "graphics/document/Quarvo_GraphicPictureDocuments.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphicPictureDocuments.h"

#include <QRegion>

#include <algorithm>
#include <any>
#include <utility>

namespace {

class TGraphicPictureDocument final : public IQuarvoPictureDocument {
public:
    explicit TGraphicPictureDocument(QuarvoPtr<TYClass_Graphic> Document) : FDocument(std::move(Document)) {}

    TY_Quarvo* DocumentObject() const override { return FDocument.get(); }
    QSize PageSize() const override { return {FDocument->GetPageSizeX(), FDocument->GetPageSizeY()}; }

    bool Draw(TQuarvoDC& DC, const TIntRect& DeviceRect, const TYL_DrawOptions& DrawOpt, bool KeepAspect,
              QString& Problem) override
    {
        Problem.clear();
        TIntRect rect = DeviceRect;
        if (rect.Left > rect.Right) std::swap(rect.Left, rect.Right);
        if (rect.Top > rect.Bottom) std::swap(rect.Top, rect.Bottom);
        if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return false;
        // The document's world is set up for this rectangle; the page's
        // own world length of two pixels stays the page's.
        const TW2PixGuard keepW2Pix;
        const int saved = DC.SaveDC();
        bool drawn = false;
        try {
            // The picture shows its content inside its rectangle only.
            const QRegion area(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
            DC.SelectClipRegion(DC.HasClipRegion() ? DC.ClipRegion().intersected(area) : area);
            // The destination and the placeholders follow the page the
            // picture is on; layers and selection are the document's own
            // (the outer page's layer numbers and selection mean nothing in it).
            TYL_ExtendedDrawOptions options;
            InitDrawOptions(FDocument->ActLayer(), options.DrawOptions);
            options.DrawOptions.OutDest = DrawOpt.OutDest;
            options.DrawOptions.NoDataScreen = DrawOpt.NoDataScreen;
            options.DrawOptions.NoDataOther = DrawOpt.NoDataOther;
            options.DrawOptions.DrawEmptyFrames = DrawOpt.DrawEmptyFrames;
            options.DrawOptions.UsePrj = DrawOpt.UsePrj;
            options.KeepAspect = KeepAspect;
            drawn = FDocument->DrawQuarvoClass(&DC, DC.DpiX(), rect, rect, std::any(options));
        } catch (...) {
            // Drawing a page never fails because of a picture on it.
            Problem = GetQuarvoErrorText(std::current_exception(), true).trimmed();
            drawn = false;
        }
        DC.RestoreDC(saved);
        return drawn;
    }

private:
    QuarvoPtr<TYClass_Graphic> FDocument;
};

class TGraphicPictureDocuments final : public IQuarvoGraphicPictureDocuments {
public:
    QByteArray ReadDocumentFile(const QString& FileName) const override
    {
        QuarvoPtr<TYClass_Graphic> document = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        document->LoadFromFileExt(FileName);
        TQuarvoStream S;
        document->SaveQuarvoClassToStream(S);
        return S.Bytes();
    }

    std::unique_ptr<IQuarvoPictureDocument> DecodeDocument(const QByteArray& Stream, const QString& FileName,
                                                           TY_Quarvo& Owner) const override
    {
        // The parent first: the first calculation already asks where the
        // document lies (an inserted picture, the layout list, the graphics
        // that show it).
        QuarvoPtr<TYClass_Graphic> document = TY_Quarvo::CreateRuntime<TYClass_Graphic>(&Owner);
        TQuarvoStream S(Stream);
        document->LoadQuarvoClassFromStream(S);
        if (!FileName.isEmpty()) document->SetClassFileName(FileName);
        document->PrepareDrawQuarvoClass(std::any());
        return std::make_unique<TGraphicPictureDocument>(std::move(document));
    }
};

}  // namespace

const IQuarvoGraphicPictureDocuments& QuarvoGraphicDocumentPictures()
{
    static const TGraphicPictureDocuments documents;
    return documents;
}

void InstallQuarvoGraphicPictureDocuments()
{
    SetQuarvoGraphicPictureDocuments(&QuarvoGraphicDocumentPictures());
}
