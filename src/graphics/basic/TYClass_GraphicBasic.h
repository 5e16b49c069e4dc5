// The position of every graphic element: its kind, layer, style bits,
// position and size in page units (tenths of a millimetre), the world
// values of the page projection, its anchors and the corner its
// coordinates count from, and how the position follows when the owner's
// size changes.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/Ext_math.h"

#include <QPoint>

#include <atomic>

enum TPlacementCorner : quint8 {
    pc_TopLeft = 0,
    pc_TopCenter = 1,
    pc_TopRight = 2,
    pc_CenterLeft = 3,
    pc_CenterCenter = 4,
    pc_CenterRight = 5,
    pc_BottomLeft = 6,
    pc_BottomCenter = 7,
    pc_BottomRight = 8,
};
// CoordinateOrigin beyond the nine corners: one axis only, or none.
inline constexpr quint8 kOriginCenterXOnly = 9;
inline constexpr quint8 kOriginCenterYOnly = 10;
inline constexpr quint8 kOriginLeftOnly = 11;
inline constexpr quint8 kOriginRightOnly = 12;
inline constexpr quint8 kOriginTopOnly = 13;
inline constexpr quint8 kOriginBottomOnly = 14;
inline constexpr quint8 kOriginNone = 255;

// A view of Anchors (bits 0 left, 1 top, 2 right, 3 bottom).
enum TGraphicAnchorType : quint8 {
    at_LeftTop = 0,
    at_Left = 1,
    at_LeftBottom = 2,
    at_Top = 3,
    at_Center = 4,
    at_Bottom = 5,
    at_RightTop = 6,
    at_Right = 7,
    at_RightBottom = 8,
};

// Ident: the element kind (TYL_OType), YLOT_GraphicBasic when new. Style:
// the element's style bits, 31. MinXWide, MinYWide: -1 for none. RXPos ...
// RYWide: the world values of the page projection. BasePX, BasePY: the
// element's base point relative to its position. Anchors: left and top.
#define TYClass_GraphicBasic_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyWord16, Word16, Ident, SetIdent, "Ident")                                         \
    X(VALUE, 2, TY_PropertyByte, Boolean, Selected, SetSelectedUncounted, "Selected")                        \
    X(VALUE, 3, TY_PropertyByte, Byte, Layer, SetLayer, "Layer")                                             \
    X(VALUE, 4, TY_PropertyWord16, Word16, Style, SetStyle, "Style")                                         \
    X(VALUE, 5, TY_PropertyInt32, Int32, XPos, SetXPos, "XPos")                                              \
    X(VALUE, 6, TY_PropertyInt32, Int32, YPos, SetYPos, "YPos")                                              \
    X(VALUE, 7, TY_PropertyInt32, Int32, XWide, SetXWide, "XWide")                                           \
    X(VALUE, 8, TY_PropertyInt32, Int32, YWide, SetYWide, "YWide")                                           \
    X(VALUE, 9, TY_PropertyInt32, Int32, MinXWide, SetMinXWide, "MinXWide")                                  \
    X(VALUE, 10, TY_PropertyInt32, Int32, MinYWide, SetMinYWide, "MinYWide")                                 \
    X(VALUE, 11, TY_PropertyReal, Real, RXPos, SetRXPos, "RXPos")                                            \
    X(VALUE, 12, TY_PropertyReal, Real, RYPos, SetRYPos, "RYPos")                                            \
    X(VALUE, 13, TY_PropertyReal, Real, RXWide, SetRXWide, "RXWide")                                         \
    X(VALUE, 14, TY_PropertyReal, Real, RYWide, SetRYWide, "RYWide")                                         \
    X(VALUE, 15, TY_PropertyInt32, Int32, BasePX, SetBasePX, "BasePX")                                       \
    X(VALUE, 16, TY_PropertyInt32, Int32, BasePY, SetBasePY, "BasePY")                                       \
    X(VALUE, 17, TY_PropertyString, String, ElementName, SetElementName, "ElementName")                      \
    X(VALUE, 18, TY_PropertyByte, Byte, Anchors, SetAnchors, "Anchors")                                      \
    X(VALUE, 19, TY_PropertyByte, Boolean, AnchorDynamic, SetAnchorDynamic, "AnchorDynamic")                 \
    X(VALUE, 20, TY_PropertyByte, Byte, CoordinateOrigin, SetCoordinateOrigin, "CoordinateOrigin")

// The marker class by which the frame of a plain position is chosen.
class TYFrame_BasicRectPos : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_BasicRectPos, TY_Quarvo)
};

class TYClass_GraphicBasic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicBasic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicBasic)
    void InitProperties() override;
    // "Position" (1256).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 24; }
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Not copied to the clipboard.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The frame key its owning element names (IQuarvoPositionFrameOwner),
    // else the plain position frame (TYFrame_BasicRectPos).
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The editor's selection flag, counted when it changes: the document
    // keeps a list of its selected elements beside the flags and follows
    // this count, so that a flag set past the list is seen.
    void SetSelected(bool Value);
    // Every change of a flag by SetSelected and every position record made,
    // loaded or assigned (its flag arrives unseen), process-wide.
    static quint64 SelectedChangeCount() { return FSelectedChanges.load(std::memory_order_relaxed); }
    void AssignRuntime(const TY_Quarvo* Source) override;

    QPoint XYPos() const { return {XPos(), YPos()}; }
    QPoint XYPosWide() const { return {XRight(), YBottom()}; }
    qint32 XRight() const { return XPos() + XWide(); }
    // Sets XWide to Value - XPos.
    void SetXRight(qint32 Value) { SetXWide(Value - XPos()); }
    qint32 YBottom() const { return YPos() + YWide(); }
    void SetYBottom(qint32 Value) { SetYWide(Value - YPos()); }
    qint32 BeginPX() const { return XPos() + BasePX(); }
    qint32 BeginPY() const { return YPos() + BasePY(); }
    // Position and size, not two corners: (XPos, YPos, XWide, YWide).
    TIntRect ElementRectangle() const { return {XPos(), YPos(), XWide(), YWide()}; }
    void SetElementRectangle(const TIntRect& R);

    bool AnchorLeft() const { return Anchors() & 1; }
    bool AnchorTop() const { return Anchors() & 2; }
    bool AnchorRight() const { return Anchors() & 4; }
    bool AnchorBottom() const { return Anchors() & 8; }
    void SetAnchorLeft(bool Value) { SetAnchorBit(0, Value); }
    void SetAnchorTop(bool Value) { SetAnchorBit(1, Value); }
    void SetAnchorRight(bool Value) { SetAnchorBit(2, Value); }
    void SetAnchorBottom(bool Value) { SetAnchorBit(3, Value); }
    // Another Anchors value reads as at_LeftTop; another type stores 3.
    TGraphicAnchorType AnchorType() const;
    void SetAnchorType(TGraphicAnchorType Value);

    bool OriginIsLeft() const;
    bool OriginIsRight() const;
    bool OriginIsCenterX() const;
    bool OriginIsTop() const;
    bool OriginIsBottom() const;
    bool OriginIsCenterY() const;
    // Keeps only the horizontal part of the origin (left, right, centre,
    // else none); RemoveOriginX only the vertical part.
    void RemoveOriginY();
    void RemoveOriginX();

    // Moves or stretches the element when its owner's size changes by XDiff
    // and YDiff, as Anchors and CoordinateOrigin say.
    void CalculatePositionWithOrigin(qint32 XDiff, qint32 YDiff);

private:
    void SetAnchorBit(int Bit, bool Value);
    static void SelectedChanged() { FSelectedChanges.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<quint64> FSelectedChanges{0};
};
