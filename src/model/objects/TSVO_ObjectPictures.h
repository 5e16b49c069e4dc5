// The pictures and texts that an object computes for the logs: groundwater
// symbols, samples, layer texts and the layer pictures whose layer-query values the
// texts are translated from. Plain values of the drawing code; the object
// fills them, the log elements own and draw them.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Object.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"

#include <QString>

class TYClass_FieldDef;
class TYClass_Record;

// ---- Groundwater ------------------------------------------------------------------------------

// One groundwater observation: GWType selects the symbol, SNumb pairs the
// observations of one record (-1 when not from a table), GWColor -1 the
// symbol's default colour.
class TSVO_GWaterPic : public TObject {
public:
    TSVO_GWaterPic(double ALG, quint8 AGWType, const QString& AGWTypeText, const QString& ATxt,
                   const QString& ATxt2, qint32 ASNumb, qint32 AGWColor, const TYClass_FieldDef* ADBFieldDef)
        : LG(ALG), GWType(AGWType), GWTypeText(AGWTypeText), Txt(ATxt), Txt2(ATxt2), SNumb(ASNumb),
          GWColor(AGWColor), DBFieldDef(ADBFieldDef)
    {
    }
    static QuarvoPtr<TSVO_GWaterPic> Create(double ALG, quint8 AGWType, const QString& AGWTypeText,
                                            const QString& ATxt, const QString& ATxt2, qint32 ASNumb,
                                            qint32 AGWColor, const TYClass_FieldDef* ADBFieldDef)
    {
        return QuarvoPtr<TSVO_GWaterPic>(
            new TSVO_GWaterPic(ALG, AGWType, AGWTypeText, ATxt, ATxt2, ASNumb, AGWColor, ADBFieldDef));
    }
    void RecalcBoreholeAngle(double AFactor) { LG *= AFactor; }
    void RecalcElevation(double AOffset) { LG += AOffset; }

    double LG;
    quint8 GWType;
    QString GWTypeText;
    QString Txt;
    QString Txt2;
    qint32 SNumb;
    qint32 GWColor;
    const TYClass_FieldDef* DBFieldDef;  // not owned
};

// LG ascending, equal depths in insertion order. A depth that is not a
// number sorts after every number, so that the list has one order although
// NaN compares false both ways.
int CompareGWaterPics(const TSVO_GWaterPic* A, const TSVO_GWaterPic* B);

class TSVO_GWaterPics : public TQuarvoObjectSortedCollection<TSVO_GWaterPic> {
public:
    TSVO_GWaterPics() : TQuarvoObjectSortedCollection<TSVO_GWaterPic>(CompareGWaterPics) {}
    // The partner of an observation among those with its SNumb; null when
    // there is none.
    TSVO_GWaterPic* FindSecondGW(const TSVO_GWaterPic* ForGW) const;
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// ---- Samples ----------------------------------------------------------------------------------

// One sample of a sample column from HG to LG: its fill sign, its sample
// symbol (DrawType, 0 to 21), its line style number, its texts, and the
// symbol number that draw type 8 draws.
class TSVO_SamplePic : public TObject {
public:
    TSVO_SamplePic(double AHG, double ALG, const TDrawSign& AFillSign, quint8 ADrawType, quint8 ALineType,
                   const QString& ATheText, const QString& ALegendText, qint32 ASymbolNr)
        : HG(AHG), LG(ALG), FillSign(AFillSign), DrawType(ADrawType), LineType(ALineType), TheText(ATheText),
          LegendText(ALegendText), SymbolNr(ASymbolNr)
    {
    }
    static QuarvoPtr<TSVO_SamplePic> Create(double AHG, double ALG, const TDrawSign& AFillSign,
                                            quint8 ADrawType, quint8 ALineType, const QString& ATheText,
                                            const QString& ALegendText, qint32 ASymbolNr)
    {
        return QuarvoPtr<TSVO_SamplePic>(
            new TSVO_SamplePic(AHG, ALG, AFillSign, ADrawType, ALineType, ATheText, ALegendText, ASymbolNr));
    }

    double HG;
    double LG;
    TDrawSign FillSign;
    quint8 DrawType;
    quint8 LineType;
    QString TheText;
    QString LegendText;
    qint32 SymbolNr;
};

// ---- Layer texts ------------------------------------------------------------------------------

// The computed text of one layer, placed at its bottom.
class TSVO_LayerText : public TObject {
public:
    TSVO_LayerText(double ALG, const TYClass_Record* ARecord) : LG(ALG), LayerRecord(ARecord) {}
    static QuarvoPtr<TSVO_LayerText> Create(double ALG, const TYClass_Record* ARecord)
    {
        return QuarvoPtr<TSVO_LayerText>(new TSVO_LayerText(ALG, ARecord));
    }
    QString TheText;
    double LG;
    const TYClass_Record* LayerRecord;  // not owned; null for a text of no record
};

class TSVO_LayerTexts : public TQuarvoObjectCollectionBase<TSVO_LayerText> {
public:
    void SortUp();
    bool IsEmptyText() const;
};

// ---- Layer pictures ---------------------------------------------------------------------------

enum TSVO_LayerDrawType : quint8 {
    svoldt_mainlayer = 0,
    svoldt_interbedding = 1,
    svoldt_sequence = 2,
    svoldt_merge = 3,
    svoldt_nodraw = 4,
};

// One layer of a layer column. GLQParams, owned, carries the values a
// layer-query classification attached (a record whose fields 3 and 4 are
// the layer's top and bottom); null otherwise.
class TSVO_LayerPic : public TObject {
public:
    TSVO_LayerPic(double AHG, double ALG, const TLayerSign& AFillSign, const TConsistencyRefPair& AKonsistenz)
        : HG(AHG), LG(ALG), FillSign(AFillSign), Konsistenz(AKonsistenz)
    {
    }
    // A gap picture.
    TSVO_LayerPic(double AHG, double ALG) : HG(AHG), LG(ALG), DrawType(svoldt_nodraw) {}

    double HG;
    double LG;
    TLayerSign FillSign{};
    TConsistencyRefPair Konsistenz{};
    QuarvoPtr<TY_Quarvo> GLQParams;
    TSVO_LayerDrawType DrawType = svoldt_mainlayer;
};

class TSVO_LayerPics : public TQuarvoObjectCollectionBase<TSVO_LayerPic> {
public:
    void SortUp();
    // Each picture's top becomes the bottom of the one before it; the first 0.
    void AdjustHG();
};

// ---- Well construction ------------------------------------------------------------------------

enum TSVO_WellPicDrawType : quint8 {
    svowpdt_draw = 0,
    svowpdt_nodraw = 1,
};

// A casing or special element of a well. Folge is the pipe string (1 to 9),
// 1 for special fittings and 0 for filter pictures; Dum the element's
// diameter, HGBLDum a second diameter the caller passes, Ws the wall.
class TSVO_WellPic : public TObject {
public:
    // An element is never inverted: a top deeper than the bottom takes the
    // bottom down to it.
    TSVO_WellPic(quint8 AFolge, double AHG, double ALG, double ADum, double AHGBLDum, double AWs,
                 const TDrawSign& AFillSign, quint8 ADrawType, quint8 ADrawOrder, quint8 ALineType,
                 quint8 ASymbolNr)
        : Folge(AFolge), HG(AHG), LG(AHG > ALG ? AHG : ALG), Dum(ADum), HGBLDum(AHGBLDum), Ws(AWs),
          FillSign(AFillSign), DrawType(ADrawType), DrawOrder(ADrawOrder), LineType(ALineType),
          SymbolNr(ASymbolNr)
    {
    }
    static QuarvoPtr<TSVO_WellPic> Create(quint8 AFolge, double AHG, double ALG, double ADum, double AHGBLDum,
                                          double AWs, const TDrawSign& AFillSign, quint8 ADrawType,
                                          quint8 ADrawOrder, quint8 ALineType, quint8 ASymbolNr)
    {
        return QuarvoPtr<TSVO_WellPic>(new TSVO_WellPic(AFolge, AHG, ALG, ADum, AHGBLDum, AWs, AFillSign,
                                                        ADrawType, ADrawOrder, ALineType, ASymbolNr));
    }
    // A marker element at one depth (a water level beside the pipes).
    static QuarvoPtr<TSVO_WellPic> CreateGW(quint8 AFolge, double ADepth, double AHGBLDum)
    {
        return Create(AFolge, ADepth, ADepth, 0, AHGBLDum, 0, TDrawSign{}, 4, 7, 0, 0);
    }

    quint8 Folge;
    double HG;
    double LG;
    double Dum;
    double HGBLDum;
    double Ws;
    TDrawSign FillSign;
    quint8 DrawType;
    quint8 DrawOrder;
    quint8 LineType;
    quint8 SymbolNr;
    TSVO_WellPicDrawType DrawElType = svowpdt_draw;
    QString LegendText;
};
