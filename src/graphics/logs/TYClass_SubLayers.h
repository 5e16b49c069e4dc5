// The components of the layers (interbedded and admixed sub-layers) as a
// log column shows them: one style object per regional description
// standard, the current style chosen from the object-type code, and the
// answers the log draw element reads for the current style (areas beside
// the main fill, symbols, interbedding), all taken from one table.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>

// The methods below hand these classes out by pointer, so forward declarations serve and users of
// this header include the full classes themselves when they need them.
class TYClass_LayerBorders;
class TYClass_LayerSignLevel;
class TYClass_Line;
class TYClass_SignOutLine;

// Stored as a byte; a value beyond the table reads as slcft_empty (no
// style, no tree children) and stays as stored.
enum TSubLayerConfigType : quint8 {
    // The values double as row numbers in the style table of the source file and are stored, so
    // existing ones must keep their numbers. A new style takes the next free one, 13, along with a
    // new table row.
    slcft_empty = 0,
    slcft_vekt = 1,
    // Has interbedding only: the area and symbol answers for it are false, 0 or null.
    slcft_korune = 2,
    // The one style here with both areas and an interbedding object of its own.
    slcft_y1 = 3,
    slcft_y3 = 4,
    slcft_r1 = 5,
    // Types 7, 8, 9, 11 and 12 read the same style object as this one, so their settings are
    // shared with it.
    slcft_z1 = 6,
    slcft_jemen = 7,
    slcft_ENISO = 8,
    slcft_sep3 = 9,
    // Has no style object of its own; it reads the one of slcft_y3.
    slcft_me = 10,
    slcft_OENB4400 = 11,
    slcft_ENISO002 = 12,
};

// The catalogue object types of the VEKT and SEP3 standards.
inline constexpr const char* kSubLayersVEKTObjectType = "KELDVEKT";
// Two codes lead to slcft_sep3, this one and PORVIK.
inline constexpr const char* kSubLayersSEP3ObjectType = "KELDSEP3";

// The component areas: the same layout in each style, only the lines of a
// new LayerBorders differ.
#define QUARVO_SUBLAYER_AREA_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawLayers, SetDrawLayers, "DrawLayers")                           \
    X(CHILD_AT, 2, TYClass_LayerSignLevel, 1, LayerSignLevel, "LayerSignLevel")                              \
    X(CHILD_AT, 3, TYClass_LayerBorders, 2, LayerBorders, "LayerBorders")                                    \
    X(VALUE, 4, TY_PropertyInt16, Int16, XOffset, SetXOffset, "XOffset")

// Declares InitProperties but leaves its body to the source file, where each class passes its own
// line styles. The macro ends with the closing brace and semicolon, so a use of it takes none.
#define QUARVO_SUBLAYER_AREA_CLASS(ClassName)                                                                \
    class ClassName : public TY_Quarvo {                                                                     \
        QUARVO_CLASS(ClassName, TY_Quarvo)                                                                   \
        QUARVO_ITEMS(ClassName)                                                                              \
        void InitProperties() override;                                                                      \
        QUARVO_LOG_PARAM_META(3194, 63, 203)                                                                 \
        QUARVO_LOG_PARAM_HELP(3129)                                                                          \
    };

// All five lists expand to the same items. That equality is what lets TYClass_SubLayers read
// DrawLayers, LayerBorders and XOffset as idents 1, 3 and 4 through a plain TY_Quarvo pointer; a
// style with a differing list would break those reads.
#define TYClass_SubLayersVEKTLayers_ITEMS(X) QUARVO_SUBLAYER_AREA_ITEMS(X)
#define TYClass_SubLayersY1Layers_ITEMS(X) QUARVO_SUBLAYER_AREA_ITEMS(X)
#define TYClass_SubLayersY3Layers_ITEMS(X) QUARVO_SUBLAYER_AREA_ITEMS(X)
#define TYClass_SubLayersR1Layers_ITEMS(X) QUARVO_SUBLAYER_AREA_ITEMS(X)
#define TYClass_SubLayersZ1Layers_ITEMS(X) QUARVO_SUBLAYER_AREA_ITEMS(X)
// Separate classes over one layout, so each can have its own defaults and the style objects can
// name their child by type.
QUARVO_SUBLAYER_AREA_CLASS(TYClass_SubLayersVEKTLayers)
QUARVO_SUBLAYER_AREA_CLASS(TYClass_SubLayersY1Layers)
QUARVO_SUBLAYER_AREA_CLASS(TYClass_SubLayersY3Layers)
QUARVO_SUBLAYER_AREA_CLASS(TYClass_SubLayersR1Layers)
QUARVO_SUBLAYER_AREA_CLASS(TYClass_SubLayersZ1Layers)

// The component symbols (VEKT and Z1); XOffset 80 in VEKT, 0 in Z1.
#define QUARVO_SUBLAYER_SYMBOL_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawSymbols, SetDrawSymbols, "DrawSymbols")                        \
    X(CHILD, 2, TYClass_SignOutLine, SymbolSignOutLine, "SymbolSignOutLine")                                 \
    X(VALUE, 3, TY_PropertyInt16, Int16, XWide, SetXWide, "XWide")                                           \
    X(VALUE, 4, TY_PropertyInt16, Int16, YWide, SetYWide, "YWide")                                           \
    X(VALUE, 5, TY_PropertyInt16, Int16, XOffset, SetXOffset, "XOffset")

#define QUARVO_SUBLAYER_SYMBOL_CLASS(ClassName)                                                              \
    class ClassName : public TY_Quarvo {                                                                     \
        QUARVO_CLASS(ClassName, TY_Quarvo)                                                                   \
        QUARVO_ITEMS(ClassName)                                                                              \
        void InitProperties() override;                                                                      \
        QUARVO_LOG_PARAM_META(3193, 19, 201)                                                                 \
        QUARVO_LOG_PARAM_HELP(3128)                                                                          \
        QUARVO_LOG_TREE_RULE()                                                                               \
    };

#define TYClass_SubLayersVEKTSymbols_ITEMS(X) QUARVO_SUBLAYER_SYMBOL_ITEMS(X)
#define TYClass_SubLayersZ1Symbols_ITEMS(X) QUARVO_SUBLAYER_SYMBOL_ITEMS(X)
QUARVO_SUBLAYER_SYMBOL_CLASS(TYClass_SubLayersVEKTSymbols)
QUARVO_SUBLAYER_SYMBOL_CLASS(TYClass_SubLayersZ1Symbols)

// ---- Interbedding ----------------------------------------------------------------------------------

#define TYClass_SubLayersKORUNEParams_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Byte, MaxAnzahl, SetMaxAnzahl, "MaxAnzahl")                                 \
    X(VALUE, 2, TY_PropertyByte, Byte, MinProzent, SetMinProzent, "MinProzent")                              \
    X(VALUE, 3, TY_PropertyWord16, Word16, MinBlockHeight, SetMinBlockHeight, "MinBlockHeight")

class TYClass_SubLayersKORUNEParams : public TY_Quarvo {
    // Starts with MaxAnzahl 3, MinProzent 10 and MinBlockHeight 200. The first two are stored as
    // bytes and so cannot exceed 255; MinBlockHeight is a 16-bit word with room up to 65535.
    QUARVO_CLASS(TYClass_SubLayersKORUNEParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersKORUNEParams)
    void InitProperties() override;
    // The same resource number heads the parameter macro of TYClass_SubLayersKORUNE, the object
    // that holds these params.
    QString GetUserClassName() const override { return GetResString(3219); }
    quint16 GetClassChangeMsg() const override { return 203; }
};

// The idents are also what InitProperties tests, so a renumbered line would miss its default style
// or get that of another.
#define TYClass_SubLayersKORUNELines_ITEMS(X)                                                                \
    X(CHILD, 1, TYClass_Line, Wechselfolge, "Wechselfolge")                                                  \
    X(CHILD, 2, TYClass_Line, Abfolge, "Abfolge")                                                            \
    X(CHILD, 3, TYClass_Line, Mischgestein, "Mischgestein")

// Three independent lines: a new Wechselfolge and a new Mischgestein are dotted, a new Abfolge has
// no line.
class TYClass_SubLayersKORUNELines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersKORUNELines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersKORUNELines)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1164, 87, 201)
    QUARVO_LOG_PARAM_HELP(4175)
};

// The params are a plain CHILD and the lines a CHILD_AT with a further number 1; the ident is the
// first number in both forms.
#define TYClass_SubLayersKORUNE_ITEMS(X)                                                                     \
    X(CHILD, 1, TYClass_SubLayersKORUNEParams, SubLayersKORUNEParams, "SubLayersKORUNEParams")               \
    X(CHILD_AT, 2, TYClass_SubLayersKORUNELines, 1, SubLayersKORUNELines, "SubLayersKORUNELines")

// Groups the params and lines of the KORUNE style. TYClass_SubLayers holds it directly and lists
// it in the tree as a whole, where for the other styles it lists the children of the style object.
class TYClass_SubLayersKORUNE : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersKORUNE, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersKORUNE)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3219, 70, 203)
    QUARVO_LOG_PARAM_HELP(4173)
    QUARVO_LOG_TREE_RULE()
};

// Shorter than the KORUNE list: the second ident is MinBlockHeight here and MinProzent there, so
// code that works by ident cannot treat the two params classes alike.
#define TYClass_SubLayersY1InterbeddingParams_ITEMS(X)                                                       \
    X(VALUE, 1, TY_PropertyByte, Byte, MaxAnzahl, SetMaxAnzahl, "MaxAnzahl")                                 \
    X(VALUE, 2, TY_PropertyWord16, Word16, MinBlockHeight, SetMinBlockHeight, "MinBlockHeight")

// Starts with MaxAnzahl 3 and MinBlockHeight 200, the same figures as the KORUNE params.
class TYClass_SubLayersY1InterbeddingParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersY1InterbeddingParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersY1InterbeddingParams)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(5866); }
    quint16 GetClassChangeMsg() const override { return 203; }
};

// Only Wechselfolge is kept here; the KORUNE lines add Abfolge and Mischgestein.
#define TYClass_SubLayersY1InterbeddingLines_ITEMS(X) X(CHILD, 1, TYClass_Line, Wechselfolge, "Wechselfolge")

// A new line is dotted, as its namesake in the KORUNE lines is.
class TYClass_SubLayersY1InterbeddingLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersY1InterbeddingLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersY1InterbeddingLines)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1164, 87, 201)
    QUARVO_LOG_PARAM_HELP(5424)
};

// Same shape as the KORUNE pair: params under ident 1, lines under ident 2.
#define TYClass_SubLayersY1Interbedding_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_SubLayersY1InterbeddingParams, SubLayersY1InterbeddingParams,                        \
      "SubLayersY1InterbeddingParams")                                                                       \
    X(CHILD_AT, 2, TYClass_SubLayersY1InterbeddingLines, 1, SubLayersY1InterbeddingLines,                    \
      "SubLayersY1InterbeddingLines")

// Held by TYClass_SubLayersY1 and listed in the tree for the Y1 style even while DrawSubLayers is
// off. Its own children are the params, then the lines.
class TYClass_SubLayersY1Interbedding : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersY1Interbedding, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersY1Interbedding)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(5866, 180, 203)
    QUARVO_LOG_PARAM_HELP(5422)
    QUARVO_LOG_TREE_RULE()
};

// ---- The style objects --------------------------------------------------------------------------------

#define TYClass_SubLayersVEKT_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_SubLayersVEKTSymbols, 1, SubLayersVEKTSymbols, "SubLayersVEKTSymbols")            \
    X(CHILD_AT, 2, TYClass_SubLayersVEKTLayers, 2, SubLayersVEKTLayers, "SubLayersVEKTLayers")

// Holds the symbols and areas of the VEKT style. No tree rule is declared here, because
// TYClass_SubLayers lists these two children itself.
class TYClass_SubLayersVEKT : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersVEKT, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersVEKT)
    void InitProperties() override;
    QUARVO_LOG_PARAM_HELP(3051)
};

// The idents put the areas before the interbedding, while the tree shows the interbedding first;
// the order shown comes from TYClass_SubLayers::TreeChildren and not from this list.
#define TYClass_SubLayersY1_ITEMS(X)                                                                         \
    X(CHILD, 1, TYClass_SubLayersY1Layers, SubLayersY1Layers, "SubLayersY1Layers")                           \
    X(CHILD, 2, TYClass_SubLayersY1Interbedding, SubLayersY1Interbedding, "SubLayersY1Interbedding")

// Has no symbol object, so the symbol answers for Y1 are false, 0 or null.
class TYClass_SubLayersY1 : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersY1, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersY1)
    void InitProperties() override;
    QUARVO_LOG_PARAM_HELP(3051)
};

#define TYClass_SubLayersY3_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_SubLayersY3Layers, 1, SubLayersY3Layers, "SubLayersY3Layers")

// Holds areas only and serves two config types, slcft_y3 and slcft_me; an edit made under one
// shows under the other.
class TYClass_SubLayersY3 : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersY3, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersY3)
    void InitProperties() override;
    QUARVO_LOG_PARAM_HELP(3051)
};

#define TYClass_SubLayersR1_ITEMS(X)                                                                         \
    X(CHILD, 1, TYClass_SubLayersR1Layers, SubLayersR1Layers, "SubLayersR1Layers")

// Holds areas only, for slcft_r1 alone.
class TYClass_SubLayersR1 : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersR1, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersR1)
    void InitProperties() override;
    QUARVO_LOG_PARAM_HELP(3051)
};

// Symbols are ident 1 and areas ident 2, as in the VEKT list.
#define TYClass_SubLayersZ1_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_SubLayersZ1Symbols, 1, SubLayersZ1Symbols, "SubLayersZ1Symbols")                  \
    X(CHILD_AT, 2, TYClass_SubLayersZ1Layers, 2, SubLayersZ1Layers, "SubLayersZ1Layers")

// Shared by six config types, so switching between, say, slcft_z1 and slcft_sep3 changes neither
// the symbols nor the areas.
class TYClass_SubLayersZ1 : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayersZ1, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayersZ1)
    void InitProperties() override;
    QUARVO_LOG_PARAM_HELP(3051)
};

// ---- The dispatcher -----------------------------------------------------------------------------------

#define TYClass_SubLayers_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawSubLayers, SetDrawSubLayers, "DrawSubLayers")                  \
    X(ENUM, 2, TY_PropertyByte, TSubLayerConfigType, ConfigType, SetConfigType, "ConfigType")                \
    X(CHILD, 3, TYClass_SubLayersVEKT, SubLayersVEKT, "SubLayersVEKT")                                       \
    X(CHILD, 4, TYClass_SubLayersKORUNE, SubLayersKORUNE, "SubLayersKORUNE")                                 \
    X(CHILD, 5, TYClass_SubLayersY1, SubLayersY1, "SubLayersY1")                                             \
    X(CHILD, 6, TYClass_SubLayersY3, SubLayersY3, "SubLayersY3")                                             \
    X(CHILD, 7, TYClass_SubLayersR1, SubLayersR1, "SubLayersR1")                                             \
    X(CHILD, 8, TYClass_SubLayersZ1, SubLayersZ1, "SubLayersZ1")

// Has a child for each style object at the same time, and ConfigType only selects which one
// answers. Changing the style therefore discards nothing: going from VEKT to R1 and back finds the
// VEKT settings as they were.
class TYClass_SubLayers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SubLayers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SubLayers)
    void InitProperties() override;
    // "Interbedding / Components".
    QString GetUserClassName() const override;
    // Written out by hand together with the name and change message, where the smaller classes
    // mostly use QUARVO_LOG_PARAM_META.
    qint32 GetImageIndex() const override { return 44; }
    quint16 GetClassChangeMsg() const override { return 203; }
    QUARVO_LOG_PARAM_HELP(3051)
    QUARVO_LOG_TREE_RULE()

    // ConfigType from an object-type code (case ignored); 0 for a code
    // outside the table.
    void SetConfigTypeByDesc(const QString& ObjectTypeDesc);
    // Sets ConfigType as a side effect and returns the value read back; use ConfigTypeOfDesc for a
    // mere lookup.
    TSubLayerConfigType GetConfigTypeByDesc(const QString& ObjectTypeDesc);
    // The style for a code, without setting it.
    static TSubLayerConfigType ConfigTypeOfDesc(const QString& ObjectTypeDesc);
    // Appends an empty line, then "<display name> [<code>]" for each code of
    // the table whose object type the program's catalogue holds; the index
    // of the last line of the current style, or 0 when none matched.
    int GetConfigTypeList(QStringList& List) const;

    // The answers for the current ConfigType.
    bool DrawAreaComponents() const;
    // The 16-bit item widened to 32 bits. A result of 0 can mean a stored 0 or a style without
    // areas; CurrentAreas tells the two apart.
    qint32 AreaXOffset() const;
    // Null for a style without areas, so test it before reaching for its Boundaries or Sides.
    TYClass_LayerBorders* AreaLayerBorders() const;
    // Looks at the symbol object's DrawSymbols alone; a caller that wants the overall switch has
    // to ask DrawSubLayers too.
    bool DrawSymbolComponents() const;
    // The outline belongs to the current style's symbol object, so fetch it again after ConfigType
    // changes.
    TYClass_SignOutLine* SymbolSignOutLine() const;
    // For a new symbol object this is 80 under VEKT and 0 under the Z1 types; 0 is also the answer
    // for a style without symbols.
    qint32 SymbolXOffset() const;
    // Width and height are 40 each in a new symbol object and 0 when the style has none, so a
    // drawing routine must be ready for a zero size.
    qint32 SymbolXWide() const;
    qint32 SymbolYWide() const;

    // The area object and the symbol object of the current style (each of a
    // class of the layouts above), or null.
    TY_Quarvo* CurrentAreas() const;
    // A const method that hands out a modifiable object: changes made through the pointer act on
    // the stored settings, and for a shared style object on each type that reads it.
    TY_Quarvo* CurrentSymbols() const;
};
