// The picture content of the picture elements and of other picture holders:
// where the picture comes from, its bytes, how it is drawn, its portal link,
// its effects and its bar code options. The stored bytes are decoded once
// into a holder (TSMetafile, TSJPGImage) and drawn from it until new data or
// a type change frees it.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/element/IQuarvoGraphicPictureDocuments.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QString>
#include <memory>

class TQuarvoDC;
class TWO_System;
class TYClass_Line;
class TYClass_PictureBarCodeOptions;
class TYClass_YLPortalLink;

enum TGraphPictureType : quint8 {
    gpt_empty = 0,
    gpt_bmp = 1,
    gpt_wmf = 2,
    gpt_quarvo = 3,
    gpt_mcm = 4,
    gpt_Layoutlist = 5,
    gpt_adc = 6,
    gpt_classdata = 7,
    gpt_BarCode = 8,
};

enum TGraphVarPictureSource : quint8 {
    gvps_file = 0,
    gvps_layoutlist = 1,
    gvps_adc = 2,
    gvps_classdata = 3,
    gvps_BarCode = 4,
};

// ---- Effects ------------------------------------------------------------------------------------

#define TYClass_PictureEffectShadow_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawShadow, SetDrawShadow, "DrawShadow")                           \
    X(VALUE, 2, TY_PropertyInt16, Int16, XOffset, SetXOffset, "XOffset")                                     \
    X(VALUE, 3, TY_PropertyInt16, Int16, YOffset, SetYOffset, "YOffset")                                     \
    X(VALUE, 4, TY_PropertyByte, Byte, Alpha, SetAlpha, "Alpha")                                             \
    X(VALUE, 5, TY_PropertyInt32, Int32, Color, SetColor, "Color")

class TYClass_PictureEffectShadow : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureEffectShadow, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureEffectShadow)
    void InitProperties() override;
    QString GetUserClassName() const override { return QStringLiteral("Shadow"); }
    quint16 GetClassChangeMsg() const override { return 217; }
    // The frames show the opacity the other way round.
    quint8 GUIAlpha() const { return quint8(255 - Alpha()); }
    void SetGUIAlpha(quint8 Value) { SetAlpha(quint8(255 - Value)); }
};

#define TYClass_PictureEffectColoring_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Boolean, Coloring, SetColoring, "Coloring")                                 \
    X(VALUE, 2, TY_PropertyByte, Byte, Hue, SetHue, "Hue")                                                   \
    X(VALUE, 3, TY_PropertyByte, Byte, Saturation, SetSaturation, "Saturation")                              \
    X(VALUE, 4, TY_PropertyInt16, Int16, Brightness, SetBrightness, "Brightness")

class TYClass_PictureEffectColoring : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureEffectColoring, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureEffectColoring)
    void InitProperties() override;
    QString GetUserClassName() const override { return QStringLiteral("Coloring"); }
    quint16 GetClassChangeMsg() const override { return 218; }
};

#define TYClass_PictureEffectVignette_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawVignette, SetDrawVignette, "DrawVignette")                     \
    X(VALUE, 2, TY_PropertyInt16, Int16, Dimension, SetDimension, "Dimension")

class TYClass_PictureEffectVignette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureEffectVignette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureEffectVignette)
    void InitProperties() override;
    QString GetUserClassName() const override { return QStringLiteral("Vignette"); }
    quint16 GetClassChangeMsg() const override { return 219; }
};

#define TYClass_PictureEffectTransparency_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseTransparency, SetUseTransparency, "UseTransparency")            \
    X(VALUE, 2, TY_PropertyByte, Byte, Transparency, SetTransparency, "Transparency")

class TYClass_PictureEffectTransparency : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureEffectTransparency, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureEffectTransparency)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(4916); }
    quint16 GetClassChangeMsg() const override { return 220; }
    quint8 GUITransparency() const { return quint8(255 - Transparency()); }
    void SetGUITransparency(quint8 Value) { SetTransparency(quint8(255 - Value)); }
};

#define TYClass_PictureEffects_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseEffects, SetUseEffects, "UseEffects")                           \
    X(CHILD_AT, 2, TYClass_PictureEffectShadow, 3, EffectShadow, "EffectShadow")                             \
    X(CHILD_AT, 3, TYClass_PictureEffectColoring, 2, EffectColoring, "EffectColoring")                       \
    X(CHILD_AT, 4, TYClass_PictureEffectVignette, 4, EffectVignette, "EffectVignette")                       \
    X(CHILD_AT, 5, TYClass_PictureEffectTransparency, 1, EffectTransparency, "EffectTransparency")

class TYClass_PictureEffects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureEffects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureEffects)
    void InitProperties() override;
    QString GetUserClassName() const override { return QStringLiteral("Effects"); }
    quint16 GetClassChangeMsg() const override { return 216; }
};

// ---- Data source and presentation options -----------------------------------------------------

#define TYClass_PictureCreateFromURL_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Boolean, CreateFromURL, SetCreateFromURL, "CreateFromURL")

// Stored and edited only: no drawing reads it.
class TYClass_PictureCreateFromURL : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureCreateFromURL, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureCreateFromURL)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3167); }
    qint32 GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 202; }
};

#define TYClass_PictureDataSource_ITEMS(X)                                                                   \
    X(ENUM, 1, TY_PropertyByte, TGraphPictureType, PictureType, SetPictureType, "PictureType")               \
    X(ENUM, 2, TY_PropertyByte, TQuarvoImageFormat, PictureSubType, SetPictureSubType, "PictureSubType")     \
    X(VALUE, 3, TY_PropertyString, String, DataSourceName, SetDataSourceName, "DataSourceName")              \
    X(STREAM, 4, TY_PropertyStream, PictureData, SetPictureData, "PictureData")                              \
    X(ENUM, 5, TY_PropertyByte, TGraphVarPictureSource, VarPictureSource, SetVarPictureSource,               \
      "VarPictureSource")                                                                                    \
    X(ENUM, 6, TY_PropertyByte, TGraphPictureADCLink, PictureADCLink, SetPictureADCLink, "PictureADCLink")   \
    X(VALUE, 7, TY_PropertyString, String, PictureSourceMacro, SetPictureSourceMacro, "PictureSourceMacro")  \
    X(VALUE, 8, TY_PropertyByte, Byte, MacroTRC, SetMacroTRC, "MacroTRC")                                    \
    X(VALUE, 9, TY_PropertyByte, Boolean, PrintIcon, SetPrintIcon, "PrintIcon")                              \
    X(VALUE, 10, TY_PropertyString, String, MacroDataSource, SetMacroDataSource, "MacroDataSource")          \
    X(VALUE, 11, TY_PropertyByte, Boolean, ShowSingleDocOnEveryPage, SetShowSingleDocOnEveryPage,            \
      "ShowSingleDocOnEveryPage")                                                                            \
    X(CHILD_IF_STORED, 12, TYClass_PictureCreateFromURL, PictureCreateFromURL, "PictureCreateFromURL")

// The marker class by which the data source of a variable picture
// (under a TYClass_DrawVarPicture) gets the variable picture's frame.
class TYFrame_VarPictureDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_VarPictureDataSource, TY_Quarvo)
};

// The decoded form of the stored bytes: one holder at a time.
struct TPictureDecoded {
    std::unique_ptr<TSMetafile> Metafile;
    std::unique_ptr<TSJPGImage> Image;
    std::unique_ptr<IQuarvoPictureDocument> Document;
};

class TYClass_PictureDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureDataSource)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3141); }
    qint32 GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // The decoded holder is not copied: the copy decodes its own.
    void AssignRuntime(const TY_Quarvo* Source) override;
    // Under a variable picture (class 212): TYFrame_VarPictureDataSource.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The empty stream when there is none yet.
    TQuarvoStream& PictureDataNeeded();
    void ClearPicture();
    void ClearPRDATA();
    void ClearADCObject() { FCurrentADCObject = nullptr; }
    // Decodes PictureData for the metafile, raster and graphic document
    // types; an error frees the holder, empties the type and is raised again.
    // A graphic document is decoded through the document library's seam and
    // refused while it is being decoded already (a document that shows
    // itself through a layout list).
    void PreparePictureClass();
    // A graphic document (".YGF", and a layout's ".YLO") is refused when it
    // is the file of a graphic this picture lies in, at any depth.
    void NewPictureFromFile(const QString& Filename);
    // The file is that of a graphic this data source lies in: the document
    // it belongs to, or a document that shows, as a picture, the one it
    // belongs to, and so on up.
    bool IsGraphicAboveFile(const QString& Filename) const;
    // A bitmap made in memory: type gpt_mcm, subtype yifmt_bmp.
    void PictureFromStream(const QByteArray& AImageStream);
    QString GetSaveFileFilter() const;
    QString GetSaveFileExtention() const;
    bool GetImageSize(qint32& W, qint32& H) const;
    bool IsQuarvoGraphic() const { return FCurrentPRDATA.Document != nullptr; }
    IQuarvoPictureDocument* GetQuarvoGraphic() const { return FCurrentPRDATA.Document.get(); }
    // The file the graphic document was read from in this session; empty
    // for one decoded from stored bytes only.
    const QString& QuarvoGraphicFile() const { return FQuarvoGraphicFile; }
    TSJPGImage* GetMCMImage() const;
    TQuarvoStream* GetMCMPictureData() const;
    TSMetafile* GetMetafile() const { return FCurrentPRDATA.Metafile.get(); }

    // The archive document item shown (not owned).
    TY_Quarvo* CurrentADCObject() const { return FCurrentADCObject; }
    void SetCurrentADCObject(TY_Quarvo* Item) { FCurrentADCObject = Item; }

private:
    TPictureDecoded FCurrentPRDATA;
    TY_Quarvo* FCurrentADCObject = nullptr;
    QString FQuarvoGraphicFile;
    bool FDecodingDocument = false;
};

#define TYClass_PictureDrawOptions_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Boolean, Transparent, SetTransparent, "Transparent")                        \
    X(VALUE, 2, TY_PropertyInt32, Int32, MonochromeColor, SetMonochromeColor, "MonochromeColor")             \
    X(VALUE, 3, TY_PropertyByte, Boolean, KeepAspect, SetKeepAspect, "KeepAspect")                           \
    X(VALUE, 4, TY_PropertyByte, Boolean, TransparentByColor, SetTransparentByColor, "TransparentByColor")   \
    X(VALUE, 5, TY_PropertyInt32, Int32, TransparentColor, SetTransparentColor, "TransparentColor")          \
    X(CHILD, 6, TYClass_Line, QuarvoObjectLineStyle, "QuarvoObjectLineStyle")

class TYClass_PictureDrawOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureDrawOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureDrawOptions)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3167); }
    qint32 GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 201; }
};

// ---- The picture --------------------------------------------------------------------------------

class TYClass_Picture;
// The picture named AName (ignoring case) of the layout list of the graphic
// that owns Element (the element base's look-up), or null; an empty name
// finds nothing.
TYClass_Picture* FindLayoutListPictureOf(const TYClass_GraphicElementar& Element, const QString& AName);

#define TYClass_Picture_ITEMS(X)                                                                             \
    X(CHILD_AT, 1, TYClass_PictureDataSource, 1, PictureDataSource, "PictureDataSource")                     \
    X(CHILD_AT, 2, TYClass_PictureDrawOptions, 2, PictureDrawOptions, "PictureDrawOptions")                  \
    X(CHILD, 3, TYClass_YLPortalLink, YLPortalLink, "YLPortalLink")                                          \
    X(CHILD_IF_STORED, 4, TYClass_PictureEffects, PictureEffects, "PictureEffects")                          \
    X(CHILD, 5, TYClass_PictureBarCodeOptions, PictureBarCodeOptions, "PictureBarCodeOptions")

class TYClass_Picture : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Picture, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Picture)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(1342); }
    qint32 GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 202; }

    // Decodes the data, then prepares the stored effects on the raster image.
    void PreparePicture();
    // Draws into OutRect (world units); false when nothing was drawn.
    bool WorldDrawDC(const TWO_System& World, TQuarvoDC& DC, const TIntRect& OutRect,
                     const TYL_DrawOptions& DrawOpt);
    // The device rectangle while drawing; afterwards the covered area in
    // world units.
    TIntRect LastDrawRectangle;
    // Why the last drawing drew nothing, when a graphic document said so.
    QString LastDrawProblem;

    // The effects object, made when the user first edits the effects.
    TYClass_PictureEffects& PictureEffectsNeeded();
    // The stored effects onto the raster image, each made once; called
    // after decoding and after every edit of an effect (messages 216-220).
    void PrepareEffects();
    void PictureEffectsChanged() { PrepareEffects(); }
    void PreparePictureEffectShadow();
    void RemovePictureEffectShadow();
    void PreparePictureEffectColoring();
    void RemovePictureEffectColoring();
    void PreparePictureEffectVignette();
    void RemovePictureEffectVignette();
    void PreparePictureEffectTransparency();
    void RemovePictureEffectTransparency();

private:
    TPictureEffectData EffectData() const;
    bool EffectsOn() const;
    bool DrawLayoutListPicture(const TWO_System& World, TQuarvoDC& DC, const TIntRect& OutRect,
                               const TYL_DrawOptions& DrawOpt);
};
