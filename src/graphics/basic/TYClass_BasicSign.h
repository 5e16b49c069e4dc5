// The basic sign (one vector fill sign of a sign library: three variants of
// filled and outlined draw commands with its extent, repeat size and default
// colours) and the basic symbol (one vector symbol of a symbol library in a
// box of 0..100, y downwards), with the export of a symbol as clear-text CGM.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"

#include <QStringList>

// How a basic sign is combined into a fill.
enum TSgnDrawType : quint8 {
    SgnInvalid = 0,
    SgnNull = 1,
    Sgn12a = 2,
    Sgn12b = 3,
    Sgn12c = 4,
    Sgn4 = 5,
    Sgn1A = 6,
    Sgn1B = 7,
    SgnWA = 8,
    SgnWB = 9,
    SgnAddA = 10,
    SgnAddB = 11,
};

// SignHWide, SignVWide: the horizontal and vertical repeat size, 100 each;
// BKColor, SYColor: the default background (white) and sign (black) colours;
// DrawExt: the extent of the drawing. The fill set holds the commands drawn
// filled, the empty set those drawn as outlines; each holds three lists,
// one per variant of the sign.
#define TYClass_BasicSign_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyWord16, Word16, SignNumber, SetSignNumber, "SignNumber")                          \
    X(VALUE, 2, TY_PropertyString, String, SignName, SetSignName, "SignName")                                \
    X(ENUM, 3, TY_PropertyByte, TSgnDrawType, SignType, SetSignType, "SignType")                             \
    X(VALUE, 4, TY_PropertyWord16, Word16, SignHWide, SetSignHWide, "SignHWide")                             \
    X(VALUE, 5, TY_PropertyWord16, Word16, SignVWide, SetSignVWide, "SignVWide")                             \
    X(VALUE, 6, TY_PropertyWord32, Word32, BKColor, SetBKColor, "BKColor")                                   \
    X(VALUE, 7, TY_PropertyWord32, Word32, SYColor, SetSYColor, "SYColor")                                   \
    X(CHILD, 8, TYClass_IntRectangle, DrawExt, "DrawExt")                                                    \
    X(CHILD, 9, TYClass_BasicDrawCommandsSet, FillDrawCommandsSet, "FillDrawCommandsSet")                    \
    X(CHILD, 10, TYClass_BasicDrawCommandsSet, EmptyDrawCommandsSet, "EmptyDrawCommandsSet")

class TYClass_BasicSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BasicSign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BasicSign)
    void InitProperties() override;
    // Every created or loaded sign has three lists in each set.
    void AfterCreateOrLoad() override;

    // List Index (0..2) of the fill set (Fill) or of the empty set; null
    // when there is no such list.
    TYClass_BasicDrawCommands* GetCommands(int Index, bool Fill) const;
    // Some list of either set holds a command.
    bool HasCommands() const;
    // Appends empty lists until each set holds at least three.
    void PrepareCommandSets();
};

#define TYClass_BasicSigns_ITEMS(X) X(COLLECTION, TYClass_BasicSign, "")

class TYClass_BasicSigns : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BasicSigns, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BasicSigns)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_BasicSign* SignAt(int Index) const { return CollectionItemClass<TYClass_BasicSign>(Index); }
};

#define TYClass_BasicSymbol_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyWord16, Word16, SymbolNumber, SetSymbolNumber, "SymbolNumber")                    \
    X(VALUE, 2, TY_PropertyString, String, SymbolName, SetSymbolName, "SymbolName")                          \
    X(CHILD, 3, TYClass_BasicDrawCommands, FillDrawCommands, "FillDrawCommands")                             \
    X(CHILD, 4, TYClass_BasicDrawCommands, EmptyDrawCommands, "EmptyDrawCommands")

class TYClass_BasicSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BasicSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BasicSymbol)
    void InitProperties() override;

    // Appends the symbol as clear-text CGM, one line per entry: the frame
    // (metafile, picture, extent -10000..10000 with y up, line width), the
    // outline commands, then the filled ones after "INTSTYLE SOLID;".
    void CreateCGM(QStringList& CGMLines) const;
};

#define TYClass_BasicSymbols_ITEMS(X) X(COLLECTION, TYClass_BasicSymbol, "")

class TYClass_BasicSymbols : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BasicSymbols, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BasicSymbols)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_BasicSymbol* SymbolAt(int Index) const { return CollectionItemClass<TYClass_BasicSymbol>(Index); }
};
