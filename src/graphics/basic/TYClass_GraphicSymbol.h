// The graphic symbol: a reference to one symbol of a symbol library or of
// the three built-in families ("$Consistency", "$Sampletypes",
// "$Groundwater") with its angle and the outline and fill it is drawn with;
// its variant for data-sequence curves with a symbol size; and the fixed
// table of the groundwater marks with the lookup of a groundwater type's
// symbol.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "graphics/basic/TYClass_SignOutLine.h"

#include <array>

// Index: the symbol number; SymbTab: the library; SymbolAngle: tenths of a
// degree; ScaleRotatedSymbol: a rotated symbol shrinks to stay in its box.
#define TYClass_SingleSymbol_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyWord16, Word16, Index, SetIndex, "Index")                                         \
    X(VALUE, 2, TY_PropertyString, String, SymbTab, SetSymbTab, "SymbTab")                                   \
    X(VALUE, 3, TY_PropertyWord16, Word16, SymbolAngle, SetSymbolAngle, "SymbolAngle")                       \
    X(VALUE, 4, TY_PropertyByte, Boolean, ScaleRotatedSymbol, SetScaleRotatedSymbol, "ScaleRotatedSymbol")

class TYClass_SingleSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SingleSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SingleSymbol)
    void InitProperties() override;
    // "Symbol".
    QString GetUserClassName() const override;
    // 173 under a user symbol, else 32.
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 209; }

    // The library is that family (case ignored).
    bool IsConsistencySymbol() const;
    bool IsSampleTypesSymbol() const;
    bool IsGroundwaterSymbol() const;
    // False for the three built-in families, which are never rotated.
    bool UseSymbolAngle() const;
    // An angle in tenths of a degree reduced to 0..3599.
    static quint16 ConvertAngleToWord(qint32 AAngle);
};

#define TYClass_GraphicSymbol_ITEMS(X)                                                                       \
    X(CHILD, 1, TYClass_SingleSymbol, SymbolDefs, "SymbolDefs")                                              \
    X(CHILD, 2, TYClass_SignOutLine, SignOutLine, "SignOutLine")

class TYClass_GraphicSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicSymbol)
    void InitProperties() override;
    // "Properties".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // The single symbol, then what its family draws with: the fill sign and
    // the line for consistency kind 43 and sample type 0 (their layer
    // fills), only the line for the other consistency and sample symbols,
    // the whole sign outline for every other library.
    void TreeViewUI_CreateChildNodes() override;

    // The sample symbol of a sample picture's draw type drawn with
    // LineType. Draw type 0 fills with the picture's fill sign FillSign from
    // the sign library SgnTabDesc (a sign number takes the line colour as
    // its sign colour; no sign and the default colours take it as the
    // background); draw type 8 draws the picture's symbol SymbolNr of the
    // symbol library SymTabDesc.
    void PrepareFromSample(quint8 DrawType, const TDrawSign& FillSign, qint32 SymbolNr,
                           const QString& SgnTabDesc, const QString& SymTabDesc,
                           const TYClass_Line& LineType);
    // The groundwater mark of a groundwater picture's type GWType in the
    // norm Language (else in norm 0, else mark 0) drawn with LineType; fill
    // and line in the picture's colour GWColor when SymbolColorFromDictionary
    // and it has one (not -1), else the fill in the line's colour.
    void PrepareFromGroundwater(quint8 GWType, qint32 GWColor, qint32 Language, const TYClass_Line& LineType,
                                bool SymbolColorFromDictionary);
    // A consistency mark of that kind drawn with LineType; for kind 43 the
    // fill is the record's fill sign in the sign library SgnTabDesc.
    void PrepareFromConsistency(const struct TConsistencyRef& Ref, const QString& SgnTabDesc,
                                const TYClass_Line& LineType);
};

// Symbol: the symbol with its outline; XWide, YWide: its size.
#define TYClass_DataSeqSymbol_ITEMS(X)                                                                       \
    X(CHILD, 1, TYClass_GraphicSymbol, Symbol, "Symbol")                                                     \
    X(VALUE, 2, TY_PropertyInt16, Int16, XWide, SetXWide, "XWide")                                           \
    X(VALUE, 3, TY_PropertyInt16, Int16, YWide, SetYWide, "YWide")

class TYClass_DataSeqSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqSymbol)
    void InitProperties() override;
    // "Symbol" under a curve's visual result, else "Symbols".
    QString GetUserClassName() const override;
    // 350 under a curve's visual result, else 314.
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    // Its own topic, and those of its single symbol and its outline.
    void InitHelp() override;
};

// ---- The groundwater marks -----------------------------------------------------------------------

// One row of the groundwater marks, by symbol number of "$Groundwater":
// where the mark sits from the box centre (world units), and the pairs of
// sign-and-symbol norm (a translation type) and groundwater type it stands
// for (-1 where a row has fewer); drawing uses the first pair.
struct TGroundwaterSymbolRow {
    qint32 XOffset;
    qint32 YOffset;
    std::array<std::array<qint32, 2>, 3> Pairs;
    qint32 DrawTRC() const { return Pairs[0][0]; }
    qint32 GWType() const { return Pairs[0][1]; }
};

inline constexpr int kGroundwaterSymbolCount = 22;
// The row of a symbol number, or null beyond 21.
const TGroundwaterSymbolRow* GroundwaterSymbolRow(int Number);
// The symbol number whose row holds the pair (Language, GWType); 1000 when none does.
int GroundwaterSymbolFor(qint32 Language, qint32 GWType);
