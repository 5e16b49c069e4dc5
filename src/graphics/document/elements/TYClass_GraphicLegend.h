// The legend model: entries of a text and a few legend symbols (lines,
// fill boxes, data-sequence symbols, text symbols) that logs, charts and
// reports describe their coded data with, the look of an entry, the
// layout options and the legend settings of a legend element.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"

struct TLegendSign;
struct TConsistencyRef;
class TSVO_GWaterPic;
class TSVO_SamplePic;
class TSVO_WellPic;

enum TLegendItemType : quint8 {
    legit_NotSpecified = 0,
    legit_LayerMainSign = 1,
    legit_LayerSubSign = 2,
    legit_Consistency = 3,
    legit_Samples = 4,
    legit_Groundwater = 5,
    legit_LayerComponent = 6,
    legit_MeasurementPoint = 7,
};

// A text drawn where a symbol would be.
#define TYClass_SymbolText_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseRTFText, SetUseRTFText, "UseRTFText")                           \
    X(CHILD, 2, TYClass_String, SymbolString, "SymbolString")

class TYClass_SymbolText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SymbolText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SymbolText)
    void InitProperties() override;
    QString Text() const { return SymbolString()->GetStringValue(); }
};

// Legend symbols of any class: TYClass_Line, TYClass_SignOutLine,
// TYClass_DataSeqSymbol (a size of -1 stands for the symbol cell's),
// TYClass_SymbolText.
#define TYClass_LegendSymbols_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

class TYClass_LegendSymbols : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LegendSymbols, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LegendSymbols)
    void InitProperties() override;
    // A data-sequence symbol of the same library (without case) and number.
    bool HasSymbol(const TYClass_SingleSymbol& SearchSymbol) const;
};

#define TYClass_LegendItem_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Text, SetText, "Text")                                            \
    X(CHILD, 2, TYClass_LegendSymbols, LegendSymbols, "LegendSymbols")                                       \
    X(ENUM, 3, TY_PropertyByte, TLegendItemType, ItemType, SetItemType, "ItemType")

class TYClass_LegendItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LegendItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LegendItem)
    void InitProperties() override;

    void AddLineFromSignOutLine(const TYClass_SignOutLine& ASignOutLine);
    void AddSignOutLineFromSignOutLine(const TYClass_SignOutLine& ASignOutLine);
    // A line when the sign outline's sign is empty, else the sign outline.
    void AddCurveLegendSymbol(const TYClass_SignOutLine& ASignOutLine);
    void AddSymbolLegendSymbol(const TYClass_DataSeqSymbol& ASymbol);
    void AddLineLegendSymbol(const TYClass_Line& ALine);
    TYClass_DataSeqSymbol* AddLegendSymbol(const TYClass_GraphicSymbol& ASymbol, qint16 XWide, qint16 YWide);
    bool HasTextSymbol() const;
    TY_Variant GetSortValue() const override { return TY_Variant::Int32(DrawOrder); }

    // Run time, page units; the rectangles relative to the legend's corner.
    qint32 TextSizeX = 0, TextSizeY = 0, SymbolTextSizeX = 0, SymbolTextSizeY = 0;
    qint32 DrawOrder = 0;
    TIntRect SymbolRect, TextRect;
};

class TYClass_LegendItemStructure;

#define TYClass_LegendItems_ITEMS(X) X(COLLECTION, TYClass_LegendItem, "")

class TYClass_LegendItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LegendItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LegendItems)
    void InitProperties() override;
    TYClass_LegendItem* Item(int Idx) const { return At<TYClass_LegendItem>(Idx); }

    bool HasSymbol(const TYClass_SingleSymbol& SearchSymbol) const;
    bool HasTextSymbol() const;
    // Removes duplicates, sorts by text (case-sensitive) and merges the
    // texts of items with equal symbols.
    void Compact();
    // Lays the items out in rows and columns; ASizeX is the element's width
    // in and the legend's out.
    void CalculatePositions(const TYClass_LegendItemStructure& ALegendStructure, qint32& ASizeX,
                            qint32& ASizeY, qint32 AMaxSizeX, qint32 AMaxSizeY, qint32 ElementSpaceX,
                            qint32 ElementSpaceY, qint32 BorderSpaceX, qint32 BorderSpaceY);

    TYClass_SignOutLine* AddSignOutLineItem(const QString& ItemText, TLegendItemType ItemType,
                                            const QString& SgnTabDesc, const TLegendSign& LegendSign);
    void AddComponentLegendSymbol(const QString& SymTabDesc, const QString& ItemText, quint16 Index,
                                  qint16 XWide, qint16 YWide, const TYClass_SignOutLine& SignOutLine);
    void AddConsistencyLegendSymbol(const std::array<TConsistencyRef, 2>& Consistency,
                                    const QString& SgnTabDesc, const TYClass_Line& LineType);
    void AddSampleLegendSymbol(const TSVO_SamplePic& SamplePic, const QString& SgnTabDesc,
                               const QString& SymTabDesc, const TYClass_Line& LineType);
    // A well's filter: symbol 0 of the sample types, 35 wide, filled with
    // the picture's sign from the sign library SgnTabDesc.
    void AddFilterLegendSymbol(const TSVO_WellPic& WellPic, const QString& SgnTabDesc);
    // Types 8 and 9 get none; the texts in the resource language of the
    // translation type Language, which is restored on every path.
    void AddGroundwaterLegendSymbol(const TSVO_GWaterPic& GWaterPic, qint32 Language,
                                    const TYClass_Line& LineType, bool SymbolColorFromDictionary);

    // Run time: the largest text symbol.
    qint32 TextSymbolX = 0, TextSymbolY = 0;

private:
    TYClass_LegendItem* NewItem(const QString& Text, TLegendItemType Type);
};

#define TYClass_LegendItemStructure_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyByte, Byte, TextAlign, SetTextAlign, "TextAlign")                                 \
    X(VALUE, 2, TY_PropertyInt32, Int32, SymbolWidth, SetSymbolWidth, "SymbolWidth")                         \
    X(VALUE, 3, TY_PropertyInt32, Int32, SymbolHeight, SetSymbolHeight, "SymbolHeight")                      \
    X(CHILD_AT, 4, TYClass_Font, 1, Font, "Font")                                                            \
    X(CHILD_AT, 5, TYClass_TextFrame, 2, TextFrame, "TextFrame")

// TextAlign: the text 0 left of, 1 right of, 2 above, 3 below the symbol.
class TYClass_LegendItemStructure : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LegendItemStructure, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LegendItemStructure)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 187; }
    quint16 GetClassChangeMsg() const override { return 202; }
};

#define TYClass_LegendOptions_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, SourceElementName, SetSourceElementName, "SourceElementName")     \
    X(VALUE, 2, TY_PropertyInt32, Int32, ElementSpaceX, SetElementSpaceX, "ElementSpaceX")                   \
    X(VALUE, 3, TY_PropertyInt32, Int32, ElementSpaceY, SetElementSpaceY, "ElementSpaceY")                   \
    X(VALUE, 4, TY_PropertyByte, Byte, Align, SetAlign, "Align")                                             \
    X(VALUE, 5, TY_PropertyInt32, Int32, BorderSpaceX, SetBorderSpaceX, "BorderSpaceX")                      \
    X(VALUE, 6, TY_PropertyInt32, Int32, BorderSpaceY, SetBorderSpaceY, "BorderSpaceY")                      \
    X(VALUE, 7, TY_PropertyByte, Boolean, UseFixedWidth, SetUseFixedWidth, "UseFixedWidth")                  \
    X(VALUE, 8, TY_PropertyWord16, Word16, FixedWidth, SetFixedWidth, "FixedWidth")

// Align: the legend 0 left, 1 centred, 2 right in its element.
class TYClass_LegendOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LegendOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LegendOptions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // "%ObjectFrameLegend" shows as "Object frame", and that text (without
    // case) is stored as the macro.
    QString DisplaySourceElementName() const;
    void SetDisplaySourceElementName(const QString& Name);
};

inline const QString kObjectFrameLegend = QStringLiteral("%ObjectFrameLegend");

#define TYClass_GraphicLegend_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_LegendOptions, 1, LegendOptions, "LegendOptions")                                 \
    X(CHILD_AT, 2, TYClass_LegendItemStructure, 2, LegendItemStructure, "LegendItemStructure")               \
    X(CHILD_AT, 3, TYClass_SignOutLine, 3, SignOutline, "SignOutline")                                       \
    X(VALUE, 4, TY_PropertyInt16, Int16, LegendStartOffsetX, SetLegendStartOffsetX, "LegendStartOffsetX")    \
    X(VALUE, 5, TY_PropertyInt16, Int16, LegendEndOffsetX, SetLegendEndOffsetX, "LegendEndOffsetX")

class TYClass_GraphicLegend : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicLegend, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicLegend)
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
};
