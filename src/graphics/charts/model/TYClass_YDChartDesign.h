// What a user adds to a chart beyond its data (the chart design), as
// stored: polylines and areas, free texts and symbols, placed in chart
// coordinates or in axis values.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartAreas.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <utility>
#include <vector>

class TSVO_DataSeqPics;
class TYClass_Font;
class TYClass_GraphicSymbol;
class TYClass_Table;
class TYClass_UserPolyLine;
class TYClass_YDChartSerie;

#define TYClass_UserPolyLines_ITEMS(X) X(COLLECTION, TYClass_UserPolyLine, "PolyLines")

class TYClass_UserPolyLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserPolyLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserPolyLines)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3457, 149, ChartChange::Design)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_UserPolyLine* PolyLineAt(int Index) const
    {
        return CollectionItemClass<TYClass_UserPolyLine>(Index);
    }

    // The region of every polyline's points (none for two points or fewer)
    // and the null polyline, the first without points. They hold while the
    // polylines are not changed; DeleteRegions1000 frees them.
    void PrepareRegions1000();
    void DeleteRegions1000();
    // The area of a point in normalised chart coordinates: the first
    // polyline in collection order whose region holds it; else, with
    // UseNullArea, the null polyline; else none. Nothing before the regions
    // are prepared.
    TYClass_UserPolyLine* FindArea(double X, double Y, bool UseNullArea) const;
    TYClass_UserPolyLine* NullPolyLine() const { return FNullPolyLine; }

private:
    std::vector<std::pair<TYClass_UserPolyLine*, TChartAreaRegion>> FRegions;
    TYClass_UserPolyLine* FNullPolyLine = nullptr;
};

#define TYClass_UserText_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyReal, Real, RXPos, SetRXPos, "RXPos")                                             \
    X(VALUE, 3, TY_PropertyReal, Real, RYPos, SetRYPos, "RYPos")                                             \
    X(VALUE, 4, TY_PropertyString, String, Text, SetText, "Text")                                            \
    X(CHILD_AT, 5, TYClass_Font, 1, GetFont, "Font")                                                         \
    X(VALUE, 6, TY_PropertyByte, Boolean, AbsoluteCoords, SetAbsoluteCoords, "AbsoluteCoords")               \
    X(VALUE, 7, TY_PropertyByte, Boolean, ClipText, SetClipText, "ClipText")

// A free text of a chart; its text may hold legend macros.
class TYClass_UserText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserText)
public:
    void InitProperties() override;
    // Name and text of an 8-bit file in a Cyrillic font are read as Cyrillic.
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    // The name, else "Text".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return ChartChange::Design; }
};

#define TYClass_UserTexts_ITEMS(X) X(COLLECTION, TYClass_UserText, "Texts")

class TYClass_UserTexts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserTexts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserTexts)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3463, 88, ChartChange::Design)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_UserText* TextAt(int Index) const { return CollectionItemClass<TYClass_UserText>(Index); }
};

#define TYClass_UserSymbol_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyReal, Real, RXPos, SetRXPos, "RXPos")                                             \
    X(VALUE, 3, TY_PropertyReal, Real, RYPos, SetRYPos, "RYPos")                                             \
    X(VALUE, 4, TY_PropertyReal, Real, RXWide, SetRXWide, "RXWide")                                          \
    X(VALUE, 5, TY_PropertyReal, Real, RYWide, SetRYWide, "RYWide")                                          \
    X(CHILD_AT, 6, TYClass_GraphicSymbol, 0, GetSymbol, "Symbol")                                            \
    X(VALUE, 7, TY_PropertyByte, Boolean, AbsoluteCoords, SetAbsoluteCoords, "AbsoluteCoords")               \
    X(VALUE, 8, TY_PropertyByte, Boolean, ClipSymbol, SetClipSymbol, "ClipSymbol")

// A symbol placed in a chart.
class TYClass_UserSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserSymbol)
public:
    void InitProperties() override;
    void InitHelp() override;
    // The name, else "Symbol".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 19; }
    quint16 GetClassChangeMsg() const override { return ChartChange::Design; }
    // The symbol's definitions and its outline.
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_UserSymbols_ITEMS(X) X(COLLECTION, TYClass_UserSymbol, "Symbols")

class TYClass_UserSymbols : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserSymbols, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserSymbols)
public:
    void InitProperties() override;
    QUARVO_CHART_META(2557, 32, ChartChange::Design)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_UserSymbol* SymbolAt(int Index) const { return CollectionItemClass<TYClass_UserSymbol>(Index); }
};

#define TYClass_YDChartDesign_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawPolys, SetDrawPolys, "DrawPolys")                              \
    X(CHILD_AT, 2, TYClass_UserPolyLines, 1, GetUserPolyLines, "UserPolyLines")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, DrawTexts, SetDrawTexts, "DrawTexts")                              \
    X(CHILD_AT, 4, TYClass_UserTexts, 2, GetUserTexts, "UserTexts")                                          \
    X(VALUE, 5, TY_PropertyByte, Boolean, DrawSymbols, SetDrawSymbols, "DrawSymbols")                        \
    X(CHILD_AT, 6, TYClass_UserSymbols, 3, GetUserSymbols, "UserSymbols")

class TYClass_YDChartDesign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDesign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDesign)
public:
    void InitProperties() override;
    void InitHelp() override;
    QUARVO_CHART_META(3456, 148, ChartChange::Layout)

    // The colours of a data-sequence chart's pictures from the areas their
    // points lie in: the picture whose bottom depth is a series record's key
    // (field 3) takes the master colour of the area of that record's point
    // (fields 0 and 1). Pending messages run between pictures; a cancel of
    // the running progress stops at once (false), the rest unchanged.
    // Nothing without polylines.
    bool CalculateLegend(const TYClass_YDChartSerie& ASerie, TSVO_DataSeqPics& APictures);
    // A derived data sequence: a record appended to ADataTable for every
    // series record, with its key (field 3) and, when its point lies in an
    // area whose formula has a part after "=", that part's value in field 4
    // (with the polyline's decimals); "$XVALUE$", "$YVALUE$" and
    // "$RGBCOLOR$" stand for the series record's fields 4 and 5 and the
    // area's master colour. The table is then sorted by its key.
    void CalculateDataSequence(const TYClass_YDChartSerie& ASerie, TYClass_Table& ADataTable);
};
