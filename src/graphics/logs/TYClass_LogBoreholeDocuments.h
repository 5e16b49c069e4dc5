// The settings of a document column: the location's picture documents cut
// to the page's depth range and pasted into one page image, with an
// optional header band cut from the first picture.
#pragma once

#include "core/TY_Quarvo.h"

#include "graphics/basic/TWO_System.h"
#include "graphics/logs/Quarvo_LogParams.h"
#include <QRect>

class IADCPictureDocument;
class TADCPictureLogPages;
class QImage;
class TYClass_SignOutLine;

#define TYClass_LogBoreholeDocumentsHeader_ITEMS(X)                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawHeader, SetDrawHeader, "DrawHeader")                           \
    X(VALUE, 2, TY_PropertyByte, Boolean, RepeatHeader, SetRepeatHeader, "RepeatHeader")                     \
    X(VALUE, 3, TY_PropertyByte, Boolean, UserSelection, SetUserSelection, "UserSelection")                  \
    X(VALUE, 4, TY_PropertyInt32, Int32, PosTop, SetPosTop, "PosTop")                                        \
    X(VALUE, 5, TY_PropertyInt32, Int32, PosBottom, SetPosBottom, "PosBottom")

class TYClass_LogBoreholeDocumentsHeader : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogBoreholeDocumentsHeader, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogBoreholeDocumentsHeader)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return GetResString(5355); }
    qint32 GetImageIndex() const override { return 188; }
    QUARVO_LOG_PARAM_HELP(6826)

    // The pixel height of the header band built last (not stored).
    qint32 Pixel = 0;
};

#define TYClass_LogBoreholeDocuments_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Boolean, MaxWidthScale, SetMaxWidthScale, "MaxWidthScale")                  \
    X(VALUE, 2, TY_PropertyByte, Boolean, DisplayStatic, SetDisplayStatic, "DisplayStatic")                  \
    X(VALUE, 3, TY_PropertyInt32, Int32, PosLeft, SetPosLeft, "PosLeft")                                     \
    X(VALUE, 4, TY_PropertyInt32, Int32, PosRight, SetPosRight, "PosRight")                                  \
    X(CHILD_AT, 5, TYClass_LogBoreholeDocumentsHeader, 1, LogBoreholeDocumentsHeader,                        \
      "LogBoreholeDocumentsHeader")                                                                          \
    X(VALUE, 6, TY_PropertyInt32, Int32, CutLeft, SetCutLeft, "CutLeft")                                     \
    X(ENUM, 7, TY_PropertyByte, FitType, Align, SetAlign, "Align")                                           \
    X(CHILD_AT, 8, TYClass_SignOutLine, 2, SignOutLine, "SignOutLine")                                       \
    X(VALUE, 9, TY_PropertyByte, Boolean, AlignFull, SetAlignFull, "AlignFull")

class TYClass_LogBoreholeDocuments : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogBoreholeDocuments, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogBoreholeDocuments)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return GetResString(5309); }
    qint32 GetImageIndex() const override { return 47; }
    QUARVO_LOG_PARAM_HELP(6816)

    // The largest useful CutLeft, set by the log element while drawing (not stored).
    qint32 MaxCutLeft = 0;

    // ---- Cutting pictures into page images (the record is never changed)
    // The usable columns of a picture PictureWidth wide.
    void GetLeftRight(IADCPictureDocument& Picture, qint32 PictureWidth, qint32& Left, qint32& Right) const;
    // The rows of the picture's overlap in a page image PageHeight high.
    void FitVertical(IADCPictureDocument& Picture, qint32 PageHeight, double PageBegin, double PageEnd,
                     QRect& Rect) const;
    // The columns of a cut-out CutWidth wide, of height-to-width Ratio.
    void FitHorizontal(qint32 PageWidth, qint32 CutWidth, double Ratio, QRect& Rect) const;
    // Pastes the picture's overlap into the page image; nothing for a page
    // without length or a cut-out under a pixel.
    void FillImage(IADCPictureDocument& Picture, QImage& PageImage, double PageBegin, double PageEnd) const;
    // Builds the header image from the first picture's header band, at the
    // scale the picture has on page 1; the pages get a header object when
    // they have none. Nothing without a picture, for a zero width or
    // without a band (or when the selection leaves less than a row).
    void AddHeader(IADCPictureDocument* FirstPicture, TADCPictureLogPages& Pages, double PageBegin,
                   double PageEnd, qint32 PageHeight, qint32 PageWidth);
};
