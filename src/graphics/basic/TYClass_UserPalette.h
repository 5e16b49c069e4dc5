// The user's palettes of ready-made styles: named fills, line styles, fonts
// and symbols (each palette keeps at least one entry), and the user palette
// that bundles them with a colour palette in one ".PAL" file. The user
// assigns its entries to graphic elements from the palette tool window.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TSignStyle.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QStringList>

#include <functional>

// ---- Named entries: a user-given name over one style object -------------------------------------

#define TYClass_NamedGraphicSign_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, EntryName, SetEntryName, "EntryName")                             \
    X(CHILD, 2, TYClass_GraphicSign, GraphicSign, "GraphicSign")

class TYClass_NamedGraphicSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedGraphicSign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedGraphicSign)
    void InitProperties() override;
    // EntryName, or "Fill" (1561).
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled" (1042).
    void SetUserClassName(const QString& AName) override;
    qint32 GetImageIndex() const override { return 84; }
    // The sign's merged sign and its colours.
    void TreeViewUI_CreateChildNodes() override;
};

#define TYClass_NamedLine_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyString, String, EntryName, SetEntryName, "EntryName")                             \
    X(CHILD, 2, TYClass_Line, Line, "Line")

class TYClass_NamedLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedLine)
    void InitProperties() override;
    // EntryName, or "Line type" (1025).
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override;
    qint32 GetImageIndex() const override { return 87; }
    void TreeViewUI_CreateChildNodes() override {}
};

#define TYClass_NamedFont_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyString, String, EntryName, SetEntryName, "EntryName")                             \
    X(CHILD, 2, TYClass_Font, Font, "Font")

class TYClass_NamedFont : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedFont, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedFont)
    void InitProperties() override;
    // EntryName, or "Font" (1022).
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override;
    qint32 GetImageIndex() const override { return 26; }
    void TreeViewUI_CreateChildNodes() override {}
};

#define TYClass_NamedSymbol_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, EntryName, SetEntryName, "EntryName")                             \
    X(CHILD, 2, TYClass_GraphicSymbol, Symbol, "Symbol")

class TYClass_NamedSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedSymbol)
    void InitProperties() override;
    // EntryName as it is, also when empty.
    QString GetUserClassName() const override { return EntryName(); }
    void SetUserClassName(const QString& AName) override;
    qint32 GetImageIndex() const override { return 19; }
    // The symbol's symbol definition and its sign outline.
    void TreeViewUI_CreateChildNodes() override;
};

// ---- The palettes: one entry class each, never empty -------------------------------------------

#define TYClass_GraphicSignPalette_ITEMS(X) X(COLLECTION, TYClass_NamedGraphicSign, "")

class TYClass_GraphicSignPalette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicSignPalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicSignPalette)
    void InitProperties() override;
    // CheckMinOneSign, then the sort IDs by order.
    void AfterCreateOrLoad() override;
    // "Fill pattern" (1172).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 30; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_NamedGraphicSign* EntryAt(int Index) const
    {
        return CollectionItemClass<TYClass_NamedGraphicSign>(Index);
    }
    void CheckMinOneSign();
};

#define TYClass_LinePalette_ITEMS(X) X(COLLECTION, TYClass_NamedLine, "")

class TYClass_LinePalette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LinePalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LinePalette)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // "Line types" (1164).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 31; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_NamedLine* EntryAt(int Index) const { return CollectionItemClass<TYClass_NamedLine>(Index); }
    void CheckMinOneLine();
};

#define TYClass_FontPalette_ITEMS(X) X(COLLECTION, TYClass_NamedFont, "")

class TYClass_FontPalette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FontPalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FontPalette)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // "Fonts" (3261).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 88; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_NamedFont* EntryAt(int Index) const { return CollectionItemClass<TYClass_NamedFont>(Index); }
    void CheckMinOneFont();
};

#define TYClass_SymbolPalette_ITEMS(X) X(COLLECTION, TYClass_NamedSymbol, "")

class TYClass_SymbolPalette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SymbolPalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SymbolPalette)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // "Symbols" (2557).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 32; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_NamedSymbol* EntryAt(int Index) const { return CollectionItemClass<TYClass_NamedSymbol>(Index); }
    void CheckMinOneSymbol();
};

// ---- The user palette ---------------------------------------------------------------------------

#define TYClass_UserPalette_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, PaletteName, SetPaletteName, "PaletteName")                       \
    X(CHILD_AT, 2, TYClass_GraphicSignPalette, 1, SignPalette, "SignPalette")                                \
    X(CHILD_AT, 3, TYClass_ColorPalette, 2, ColorPalette, "ColorPalette")                                    \
    X(CHILD_AT, 4, TYClass_LinePalette, 3, LinePalette, "LinePalette")                                       \
    X(CHILD_AT, 5, TYClass_FontPalette, 4, FontPalette, "FontPalette")                                       \
    X(CHILD_AT, 6, TYClass_SymbolPalette, 5, SymbolPalette, "SymbolPalette")                                 \
    X(VALUE, 7, TY_PropertyByte, Boolean, AssignBackColor, SetAssignBackColor, "AssignBackColor")            \
    X(VALUE, 8, TY_PropertyByte, Boolean, AssignSignColor, SetAssignSignColor, "AssignSignColor")            \
    X(VALUE, 9, TY_PropertyByte, Boolean, AssignSymbolOutLine, SetAssignSymbolOutLine, "AssignSymbolOutLine")

class TYClass_UserPalette : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_UserPalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserPalette)
    void InitProperties() override;
    // PaletteName, or "untitled" (1042).
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetPaletteName(AName); }
    qint32 GetImageIndex() const override { return 85; }
    // Old class ID 1616, "Quarvo-USRPAL" 3.3.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // The header is checked (1633, 1627 for a newer version). Version 0 and
    // 1: the legacy palette through the installed converter (without one
    // the load fails); 2: the current items with single-byte texts, the
    // string setting restored on every exit; 3: the current form. Then the
    // sign and symbol libraries its entries name are loaded.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // The file the palette was loaded from and is saved to.
    QString PaletteFileName;

    // By kind (sbsUsrFill, sbsUsrLine, sbsUsrFont, sbsUsrSymb, sbsUsrColor);
    // any other kind gives 0, nothing, an empty name and -1.
    int PaletteCount(TSignStyle ASgnStyle) const;
    void GetPaletteEntryNames(TSignStyle ASgnStyle, QStringList& List) const;
    QString GetEntryNameByIdx(TSignStyle ASgnStyle, int Index) const;
    // The first entry whose user name equals AName.
    int GetEntryIndexByName(TSignStyle ASgnStyle, const QString& AName) const;

    // The entry at SelectedPaletteIndex: none (white for the colour) when
    // there is no such entry.
    TYClass_GraphicSign* SelectedGraphicSign() const;
    TWinColor SelectedColor() const;
    TYClass_Line* SelectedLine() const;
    TYClass_Font* SelectedFont() const;
    TYClass_GraphicSymbol* SelectedSymbol() const;
    // The selected fill into DestSign, as the element kind ObjType takes it
    // (a symbol takes no vector sign); whether anything was assigned.
    bool SelectedGraphicSignToSign(TYClass_GraphicSign& DestSign, TYL_OType ObjType) const;
    // Loads the libraries the entries name, ignoring load errors.
    void CheckLoadSgnSymTabs() const;
    // Writes the palette to PaletteFileName; a failure raises 1709.
    void SaveChanges();
};

// The legacy palette files (versions 0 and 1) become palettes through the
// converter of the graphic documents, installed at start-up: it reads the
// older palette from the stream (at the file header) and fills Target.
// Without a converter such a file fails to load (and the registry skips it).
using TUserPaletteLegacyConverter = std::function<void(TQuarvoStream& S, TYClass_UserPalette& Target)>;
void SetUserPaletteLegacyConverter(TUserPaletteLegacyConverter Converter);
bool HasUserPaletteLegacyConverter();
