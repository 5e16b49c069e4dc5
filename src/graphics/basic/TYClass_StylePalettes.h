// The pen style palette (named line types: a pen style with an optional user
// dash pattern) and the brush style palette (named area styles: hollow,
// solid, six hatches and twelve 8 x 8 patterns), one global instance of each
// for the whole process with the names in the user's language, and the
// brushes made from a palette entry for a device context. Elements store
// palette indexes, so the order of the built-in entries never changes.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/QuarvoGDI.h"

#include <QString>

#include <array>

class TQuarvoDC;

// DashLen, SpaceLen: a dash and the gap after it, in hundredths of a
// millimetre (the line drawing turns them into device lengths).
#define TYClass_UserPenStyleItem_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyWord32, Word32, DashLen, SetDashLen, "DashLen")                                   \
    X(VALUE, 2, TY_PropertyWord32, Word32, SpaceLen, SetSpaceLen, "SpaceLen")

class TYClass_UserPenStyleItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserPenStyleItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserPenStyleItem)
    void InitProperties() override;
};

#define TYClass_UserPenStyleItems_ITEMS(X) X(COLLECTION, TYClass_UserPenStyleItem, "")

class TYClass_UserPenStyleItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserPenStyleItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserPenStyleItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_UserPenStyleItem* ItemAt(int Index) const
    {
        return CollectionItemClass<TYClass_UserPenStyleItem>(Index);
    }
    TYClass_UserPenStyleItem* AddItem(quint32 DashLen, quint32 SpaceLen);
};

// WinPenStyle: a PS_* style.
#define TYClass_NamedPenStyle_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, EntryName, SetEntryName, "EntryName")                             \
    X(VALUE, 2, TY_PropertyWord32, Word32, WinPenStyle, SetWinPenStyle, "WinPenStyle")                       \
    X(CHILD, 3, TYClass_UserPenStyleItems, UserPenStyleItems, "UserPenStyleItems")

class TYClass_NamedPenStyle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedPenStyle, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedPenStyle)
    void InitProperties() override;
    // EntryName, or "Line type" (1025) when it is empty.
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled" (1042).
    void SetUserClassName(const QString& AName) override;
    qint32 GetImageIndex() const override { return 87; }
};

#define TYClass_PenStylePalette_ITEMS(X) X(COLLECTION, TYClass_NamedPenStyle, "")

class TYClass_PenStylePalette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PenStylePalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PenStylePalette)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_NamedPenStyle* EntryAt(int Index) const
    {
        return CollectionItemClass<TYClass_NamedPenStyle>(Index);
    }
    TYClass_NamedPenStyle* AddPenStyle(const QString& AName, quint32 AWinStyle);
    // Empty when there is no such entry.
    QString GetPenStyleName(int Index) const;
    // Compared without regard to case; -1 when no entry has that name.
    int GetPenStyleIndexByName(const QString& AName) const;
};

// WinBrushStyle: a BS_* style; WinBrushHatch: an HS_* hatch;
// HatchResourceName: the name of an 8 x 8 pattern ("Left2" ...), used in
// place of the hatch when it is not empty.
#define TYClass_NamedBrushStyle_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, EntryName, SetEntryName, "EntryName")                             \
    X(VALUE, 2, TY_PropertyWord32, Word32, WinBrushStyle, SetWinBrushStyle, "WinBrushStyle")                 \
    X(VALUE, 3, TY_PropertyWord32, Word32, WinBrushHatch, SetWinBrushHatch, "WinBrushHatch")                 \
    X(VALUE, 4, TY_PropertyString, String, HatchResourceName, SetHatchResourceName, "HatchResourceName")

class TYClass_NamedBrushStyle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedBrushStyle, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedBrushStyle)
    void InitProperties() override;
    QString GetUserClassName() const override { return EntryName(); }
    // An empty name is stored as "untitled" (1042), as for line types.
    void SetUserClassName(const QString& AName) override;
};

#define TYClass_BrushStylePalette_ITEMS(X) X(COLLECTION, TYClass_NamedBrushStyle, "")

class TYClass_BrushStylePalette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BrushStylePalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BrushStylePalette)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_NamedBrushStyle* EntryAt(int Index) const
    {
        return CollectionItemClass<TYClass_NamedBrushStyle>(Index);
    }
    TYClass_NamedBrushStyle* AddBrushStyle(const QString& AName, quint32 AWinBrushStyle,
                                           quint32 AWinBrushHatch, const QString& AHatchResourceName);
    QString GetBrushStyleName(int Index) const;
    int GetBrushStyleIndexByName(const QString& AName) const;
};

// The rows of an 8 x 8 pattern by its resource name (bit 7 the left pixel,
// a set bit drawn in the sign colour); false for a name that is not one.
bool PatternResourceRows(const QString& AName, std::array<quint8, 8>& Rows);

// ---- The global palettes ----------------------------------------------------------------------

// Null before the first InitializePenStylePalette and after FreePenStylePalette.
TYClass_PenStylePalette* QuarvoPenStylePalette();
// Creates the global palette when there is none, empties it and fills it
// with the built-in entries in their order, named in the current language.
void InitializePenStylePalette();
void FreePenStylePalette();
TYClass_BrushStylePalette* QuarvoBrushStylePalette();
void InitializeBrushStylePalette();
void FreeBrushStylePalette();

// ---- Brushes of the global brush palette on a device context ------------------------------------

// The brush of entry BrushStyle drawn in SignColor (hollow for an index
// beyond the palette). For every style but 0 (none) and 1 (full) the
// device's background colour becomes FullColor; the text colour always
// becomes SignColor (hatches and patterns draw their set pixels in it).
// OldBKC and OldTextC receive the device's colours before.
TQuarvoBrush CreateStyleBrush(TQuarvoDC& DC, int BrushStyle, TWinColor FullColor, TWinColor SignColor,
                              TWinColor& OldBKC, TWinColor& OldTextC);
// Gives the device its background and text colours back.
void ReleaseStyleBrush(TQuarvoDC& DC, TWinColor OldBKC, TWinColor OldTextC);
TQuarvoBrush CreateHollowBrush();
TQuarvoBrush CreateSolidBrush(TWinColor Color);
// Hollow for white when WhiteToHollow is set, else a solid brush.
TQuarvoBrush CreateColorBrush(TWinColor Color, bool WhiteToHollow);
