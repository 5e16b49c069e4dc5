// The geometry editor's stored display settings: how its edited line, its
// nodal points and its help nodes are drawn (size, colour, shown), each
// owner with its display set as child 1. A new nodal-point setting draws
// large red points and a new help-node setting smaller green ones; loaded
// settings keep what was stored, also values equal to the line's defaults.
#pragma once

#include "core/TY_Quarvo.h"

#define TYClass_GeoEditor_DisplaySet_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Byte, Size, SetSize, "Size")                                                \
    X(VALUE, 2, TY_PropertyInt32, Int32, Color, SetColor, "Color")                                           \
    X(VALUE, 3, TY_PropertyByte, Boolean, Visible, SetVisible, "Visible")

class TYClass_GeoEditor_DisplaySet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GeoEditor_DisplaySet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GeoEditor_DisplaySet)
public:
    static constexpr quint8 DefaultSize = 2;
    // $EE0000 as the colour number (red in the low byte): blue.
    static constexpr qint32 DefaultColor = 15597568;
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_GeoEditor_Line_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_GeoEditor_DisplaySet, GeoEditor_DisplaySet, "GeoEditor_DisplaySet")

class TYClass_GeoEditor_Line : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GeoEditor_Line, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GeoEditor_Line)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 12; }
};

#define TYClass_GeoEditor_Marker_ITEMS(X)                                                                    \
    X(CHILD, 1, TYClass_GeoEditor_DisplaySet, GeoEditor_DisplaySet, "GeoEditor_DisplaySet")

class TYClass_GeoEditor_Marker : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GeoEditor_Marker, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GeoEditor_Marker)
public:
    static constexpr quint8 NewSize = 8;
    static constexpr qint32 NewColor = 255;  // red
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 97; }
};

#define TYClass_GeoEditor_VirtualMarker_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_GeoEditor_DisplaySet, GeoEditor_DisplaySet, "GeoEditor_DisplaySet")

class TYClass_GeoEditor_VirtualMarker : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GeoEditor_VirtualMarker, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GeoEditor_VirtualMarker)
public:
    static constexpr quint8 NewSize = 6;
    static constexpr qint32 NewColor = 65314;  // $00FF22, green
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 247; }
};

// What the geometry editor asks of its display options: the owners of the
// three display sets, in slot order.
class IEditorProperties {
public:
    virtual ~IEditorProperties() = default;
    virtual TYClass_GeoEditor_Line* GeoEditor_Line() const = 0;
    virtual TYClass_GeoEditor_Marker* GeoEditor_Marker() const = 0;
    virtual TYClass_GeoEditor_VirtualMarker* GeoEditor_VirtualMarker() const = 0;
};

#define TYClass_GeoEditor_Behavior_ITEMS(X)                                                                  \
    X(CHILD, 1, TYClass_GeoEditor_Line, GeoEditor_LineChild, "GeoEditor_Line")                               \
    X(CHILD, 2, TYClass_GeoEditor_Marker, GeoEditor_MarkerChild, "GeoEditor_Marker")                         \
    X(CHILD, 3, TYClass_GeoEditor_VirtualMarker, GeoEditor_VirtualMarkerChild, "GeoEditor_VirtualMarker")

// The geometry editor's display options: the edited line or polygon
// outline, the knot points and the middle points. Hosts keep it in the user
// registry ("ChildWindows\GeometryEditor", "UserSettings").
class TYClass_GeoEditor_Behavior : public TY_Quarvo, public IEditorProperties {
    QUARVO_CLASS(TYClass_GeoEditor_Behavior, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GeoEditor_Behavior)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 35; }
    TYClass_GeoEditor_Line* GeoEditor_Line() const override { return GeoEditor_LineChild(); }
    TYClass_GeoEditor_Marker* GeoEditor_Marker() const override { return GeoEditor_MarkerChild(); }
    TYClass_GeoEditor_VirtualMarker* GeoEditor_VirtualMarker() const override
    {
        return GeoEditor_VirtualMarkerChild();
    }
};
