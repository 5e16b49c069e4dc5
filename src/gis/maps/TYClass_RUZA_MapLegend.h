// The legend of a map on a graphic page: TQuarvoRUZALegend reads the layers
// of a map view and draws one sample picture per legend entry of each
// layer's style (with the canvas's own marker sprites, pens and brushes,
// into images, no second view); TYClass_RUZA_MapLegend keeps the layout's
// legend settings and turns the pictures and texts into rectangle, line,
// text and picture elements of the page's graphic.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class IGisMapViewer;
class TGisLayerStack;
struct TGisStyleSection;

enum TLegendOption : quint8 {
    lo_IgnoreInactiveLayers = 0,
    lo_VectorLayers = 1,
    lo_PixelLayers = 2,
    lo_IgnoreLayerWithoutItems = 3,
    lo_ImageBorders = 4,
};
using TLegendOptions = quint8;
constexpr TLegendOptions LegendOption(TLegendOption Option)
{
    return TLegendOptions(1u << Option);
}

struct TLegendItem {
    QString DisplayName;
    int ImageIndex = -1;  // -1: no picture
};

struct TLegendLayer {
    QString DisplayName;
    bool Active = true;
    bool LayerExpanded = true;
    std::vector<std::unique_ptr<TLegendItem>> LegendItems;
};

class TQuarvoRUZALegend {
public:
    enum class TSampleKind : quint8 { Point, Arc, Polygon };

    std::vector<std::unique_ptr<TLegendLayer>> Layers;
    std::vector<QImage> ImageList;
    TLegendOptions Options = 0;
    // After a rebuild that a view's update caused.
    std::function<void()> OnUpdate;

    int ImageWidth() const { return FImageWidth; }
    int ImageHeight() const { return FImageHeight; }
    // Alone: the pictures stay.
    void SetImageWidth(int Value) { FImageWidth = Value; }
    void SetImageHeight(int Value) { FImageHeight = Value; }
    // Both, and the pictures are dropped.
    void SetImageSize(int Width, int Height);
    int DPI() const { return FDPI; }
    void SetDPI(int Value) { FDPI = Value > 0 ? Value : 96; }

    // Rebuilds from the view's layers at its scale (a null view is ignored).
    void RebuildLegend(IGisMapViewer* Sender);
    // Rebuilds from the layers drawn at 1:Scale.
    void RebuildFromLayers(TGisLayerStack& Layers, double Scale);
    // The view finished an update: rebuild and tell OnUpdate.
    void ViewUpdated(IGisMapViewer* Sender);
    // The item's picture as a bitmap; empty when there are no pictures or the
    // item has none. Raises 2819 for an index out of range.
    QByteArray GetLegendPicture(int LayerIndex, int ItemIndex) const;

    // The picture of a sample shape drawn with the section's style.
    QImage RenderSample(TSampleKind Kind, const TGisStyleSection& Section) const;
    // An altitude-zone line "min,max,colour,legend": its colour and text;
    // false for a line without exactly three commas or an unreadable colour.
    static bool ReadZoneLine(const QString& Line, QColor& Color, QString& Text);

private:
    int AddImage(QImage Image);
    int FImageWidth = 28;
    int FImageHeight = 15;
    int FDPI = 96;
    double FCurrentScale = 0;
};

#define TYClass_RUZA_MapLegend_LayerOptions_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawSeparatorLine, SetDrawSeparatorLine, "DrawSeparatorLine")      \
    X(CHILD, 2, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 3, TYClass_Line, Line, "Line")                                                                  \
    X(VALUE, 4, TY_PropertyInt16, Int16, XShift, SetXShift, "XShift")                                        \
    X(VALUE, 5, TY_PropertyByte, Boolean, ShowLayerNames, SetShowLayerNames, "ShowLayerNames")

// The layer headlines (1361).
class TYClass_RUZA_MapLegend_LayerOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapLegend_LayerOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapLegend_LayerOptions)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 21; }
};

#define TYClass_RUZA_MapLegend_ItemOptions_ITEMS(X)                                                          \
    X(CHILD, 1, TYClass_Font, Font, "Font")                                                                  \
    X(VALUE, 2, TY_PropertyInt16, Int16, XShift, SetXShift, "XShift")                                        \
    X(VALUE, 3, TY_PropertyInt16, Int16, ImageSize, SetImageSize, "ImageSize")

// The legend entries (1362); ImageSize in tenths of a millimetre.
class TYClass_RUZA_MapLegend_ItemOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapLegend_ItemOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapLegend_ItemOptions)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 187; }
};

#define TYClass_RUZA_MapLegend_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawLegend, SetDrawLegend, "DrawLegend")                           \
    X(VALUE, 2, TY_PropertyInt16, Int16, XOffset, SetXOffset, "XOffset")                                     \
    X(VALUE, 3, TY_PropertyInt16, Int16, YOffset, SetYOffset, "YOffset")                                     \
    X(VALUE, 4, TY_PropertyInt16, Int16, XWide, SetXWide, "XWide")                                           \
    X(CHILD_AT, 5, TYClass_RUZA_MapLegend_LayerOptions, 1, LayerOptions, "LayerOptions")                     \
    X(CHILD_AT, 6, TYClass_RUZA_MapLegend_ItemOptions, 2, ItemOptions, "ItemOptions")                        \
    X(CHILD_AT, 8, TYClass_SignOutLine, 3, Background, "Background")

// The legend settings of a map layout (783).
class TYClass_RUZA_MapLegend : public TY_Quarvo, public IQuarvoRUZAMapLegend {
    QUARVO_CLASS(TYClass_RUZA_MapLegend, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapLegend)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10567); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 186; }

    // Remembers the legend and its rectangle (layout units) and sizes its
    // pictures to ImageSize at the legend's DPI.
    void ConnectCurrentLegend(TQuarvoRUZALegend* Legend, const TIntRect& Rect);
    TQuarvoRUZALegend* CurrentLegend() const { return FCurrentLegend; }
    const TIntRect& LegendRect() const { return FLegendRect; }
    void GetElementList(TY_Quarvo* ElementList, quint8 Layer) override;

private:
    TQuarvoRUZALegend* FCurrentLegend = nullptr;
    TIntRect FLegendRect{};
};
