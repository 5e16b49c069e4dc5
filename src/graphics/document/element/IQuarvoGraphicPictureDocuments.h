// The graphic documents a picture shows (picture type 3): a document read
// from its file into the picture's bytes, decoded from those bytes once and
// drawn into the picture's device rectangle. The document classes come
// after the elements, so the pictures reach them only through this seam,
// which the document library installs when its classes are registered.
// Without it a picture of a graphic document reports that it cannot be
// shown.
#pragma once

#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

class TQuarvoDC;
class TY_Quarvo;

// A decoded graphic document, owned by the picture that decoded it.
class IQuarvoPictureDocument {
public:
    virtual ~IQuarvoPictureDocument() = default;
    // The document itself (a TYClass_Graphic), owned by this holder.
    virtual TY_Quarvo* DocumentObject() const = 0;
    // The page in page units (tenths of a millimetre).
    virtual QSize PageSize() const = 0;
    // The document's page drawn into DeviceRect of DC, the page mapped onto
    // the rectangle (centred and fitted when KeepAspect, else stretched),
    // clipped to it; the device's state comes back afterwards. Never raises:
    // a failure draws what it drew so far and gives false with the reason in
    // Problem.
    virtual bool Draw(TQuarvoDC& DC, const TIntRect& DeviceRect, const TYL_DrawOptions& DrawOpt,
                      bool KeepAspect, QString& Problem) = 0;
};

class IQuarvoGraphicPictureDocuments {
public:
    virtual ~IQuarvoGraphicPictureDocuments() = default;
    // The graphic document of the file in its object-stream form; raises
    // EQuarvoError when the file is missing or is no graphic document.
    virtual QByteArray ReadDocumentFile(const QString& FileName) const = 0;
    // The document of an object stream, prepared for drawing (its first
    // calculation). Owner (the picture's data source) becomes its parent
    // without holding it among its items, so that the document knows it is
    // a picture's content and what it lies in. FileName: the file the bytes
    // came from, empty when not known. Raises EQuarvoError.
    virtual std::unique_ptr<IQuarvoPictureDocument>
    DecodeDocument(const QByteArray& Stream, const QString& FileName, TY_Quarvo& Owner) const = 0;
};

// The problem of a picture that would show a graphic it lies in (AName:
// the graphic's file or picture name).
QString PictureShowsItselfProblem(const QString& AName);

// The installed seam, or null.
const IQuarvoGraphicPictureDocuments* QuarvoGraphicPictureDocuments();
void SetQuarvoGraphicPictureDocuments(const IQuarvoGraphicPictureDocuments* Documents);
