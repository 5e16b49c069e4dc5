// The pictures and texts that an object computes for the logs: groundwater
// symbols, samples, layer texts and the layer pictures whose layer-query values the
// texts are translated from. Plain values of the drawing code; the object
// fills them, the log elements own and draw them.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Object.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "model/objects/Quarvo_LogNumbers.h"

#include <QString>
#include <memory>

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
    void RecalcBoreholeAngle(double AFactor)
    {
        HG *= AFactor;
        LG *= AFactor;
    }
    void RecalcElevation(double AOffset)
    {
        HG += AOffset;
        LG += AOffset;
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

// LG ascending, equal depths in insertion order.
int CompareSamplePics(const TSVO_SamplePic* A, const TSVO_SamplePic* B);

class TSVO_SamplePics : public TQuarvoObjectSortedCollection<TSVO_SamplePic> {
public:
    TSVO_SamplePics() : TQuarvoObjectSortedCollection<TSVO_SamplePic>(CompareSamplePics) {}
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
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

// The text of one component of a layer: written at BeiTiefe, sorted by
// SortTiefe, which the depth conversions leave alone so that the order stays
// the order of the unconverted depths.
class TSVO_SubLayerText : public TObject {
public:
    TSVO_SubLayerText(double AHG, double ALG, double ABeiTiefe, double ASortTiefe)
        : HG(AHG), LG(ALG), BeiTiefe(ABeiTiefe), SortTiefe(ASortTiefe)
    {
    }
    static QuarvoPtr<TSVO_SubLayerText> Create(double AHG, double ALG, double ABeiTiefe, double ASortTiefe)
    {
        return QuarvoPtr<TSVO_SubLayerText>(new TSVO_SubLayerText(AHG, ALG, ABeiTiefe, ASortTiefe));
    }
    void RecalcBoreholeAngle(double AFactor)
    {
        HG *= AFactor;
        LG *= AFactor;
        BeiTiefe *= AFactor;
    }
    void RecalcElevation(double AOffset)
    {
        HG += AOffset;
        LG += AOffset;
        BeiTiefe += AOffset;
    }

    double HG;
    double LG;
    double BeiTiefe;
    double SortTiefe;
    QString TheText;
};

// SortTiefe ascending, equal keys in insertion order.
int CompareSubLayerTexts(const TSVO_SubLayerText* A, const TSVO_SubLayerText* B);

class TSVO_SubLayerTexts : public TQuarvoObjectSortedCollection<TSVO_SubLayerText> {
public:
    TSVO_SubLayerTexts() : TQuarvoObjectSortedCollection<TSVO_SubLayerText>(CompareSubLayerTexts) {}
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// A text at a user-defined break of a log. The integers are drawing
// positions of the log element, the doubles depths.
class TSVO_UserBreakText : public TObject {
public:
    TSVO_UserBreakText(const QString& ATheText, qint32 AMainTop, qint32 AMainBottom, qint32 AMainRight,
                       qint32 ARealTop, qint32 ARealBottom, double ARHG, double ARLG, double APicHG,
                       double APicLG, bool AIsMain)
        : TheText(ATheText), IsMain(AIsMain), MainTop(AMainTop), MainBottom(AMainBottom),
          MainRight(AMainRight), RealTop(ARealTop), RealBottom(ARealBottom), RHG(ARHG), RLG(ARLG),
          PicHG(APicHG), PicLG(APicLG)
    {
    }
    static QuarvoPtr<TSVO_UserBreakText> Create(const QString& ATheText, qint32 AMainTop, qint32 AMainBottom,
                                                qint32 AMainRight, qint32 ARealTop, qint32 ARealBottom,
                                                double ARHG, double ARLG, double APicHG, double APicLG,
                                                bool AIsMain)
    {
        return QuarvoPtr<TSVO_UserBreakText>(new TSVO_UserBreakText(ATheText, AMainTop, AMainBottom,
                                                                    AMainRight, ARealTop, ARealBottom, ARHG,
                                                                    ARLG, APicHG, APicLG, AIsMain));
    }

    QString TheText;
    bool IsMain;
    qint32 MainTop;
    qint32 MainBottom;
    qint32 MainRight;
    qint32 RealTop;
    qint32 RealBottom;
    double RHG;
    double RLG;
    double PicHG;
    double PicLG;
};

// ---- Components -------------------------------------------------------------------------------

enum TSVO_ComponentDrawType : quint8 {
    svocdt_symbol = 0,  // a symbol at Mitte
    svocdt_layer = 1,   // a filled band from HG to LG
};

// A component of a layer, or a band or symbol of a component column.
// Anteil is the share in percent, -1 when it is not known.
class TSVO_ComponentPic : public TObject {
public:
    TSVO_ComponentPic() = default;
    TSVO_ComponentPic(double AHG, double ALG) : HG(AHG), LG(ALG) {}
    static QuarvoPtr<TSVO_ComponentPic> Create(double AHG = 0, double ALG = 0)
    {
        return QuarvoPtr<TSVO_ComponentPic>(new TSVO_ComponentPic(AHG, ALG));
    }
    // The legend text of the first main legend sign, when there is one.
    void BuildLegendTextFromFillSign();
    void RecalcBoreholeAngle(double AFactor)
    {
        HG *= AFactor;
        LG *= AFactor;
        Mitte *= AFactor;
    }
    void RecalcElevation(double AOffset)
    {
        HG += AOffset;
        LG += AOffset;
        Mitte += AOffset;
    }

    TSVO_ComponentDrawType DrawType = svocdt_layer;
    double HG = 0;
    double LG = 0;
    double Mitte = 0;
    qint32 SymbolNr = 0;
    TLayerSign FillSign{};
    qint32 Anteil = -1;
    qint32 Folge = 1;
    bool Transparent = false;
    QString LegendText;
};

// Anteil descending, an unknown share (-1) after every known one.
int CompareComponentPicsWeight(const TSVO_ComponentPic* A, const TSVO_ComponentPic* B);
// Folge ascending: the order in which a component column takes them.
int CompareComponentPicsOrder(const TSVO_ComponentPic* A, const TSVO_ComponentPic* B);

// The components of one column, in insertion order, with the settings the
// draw element that owns it gives.
class TSVO_ComponentPics : public TQuarvoObjectCollectionBase<TSVO_ComponentPic> {
public:
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);

    quint8 ATRCDrv = 1;
    quint8 TextTRC = 0;
    quint8 MergeLevel = 0;
    quint8 BackColorLevel = 0;
    TLayerSignType BSDrawTrc = dlogst_auto;
    quint8 SignLevel = 0;
    bool DoMerge = false;
    double Von = 0;
    double Bis = 0;
    bool AutoRange = true;
};

// The components of one layer, the largest share first.
class TSVO_ComponentPicsWeight : public TQuarvoObjectSortedCollection<TSVO_ComponentPic> {
public:
    TSVO_ComponentPicsWeight() : TQuarvoObjectSortedCollection<TSVO_ComponentPic>(CompareComponentPicsWeight)
    {
    }
    // Frees every component of a known share below MinProzent; the number
    // left.
    int EntferneAnteile(quint8 MinProzent);
    // Scales the shares to a sum of 100, an unknown share counting as an
    // equal part, rounded halves to even; no share stays unknown. Shares that
    // sum to 0 or less have no proportion to keep and stay as they are.
    void NormiereZu100();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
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
    static QuarvoPtr<TSVO_LayerPic> Create(double AHG, double ALG, const TLayerSign& AFillSign,
                                           const TConsistencyRefPair& AKonsistenz)
    {
        return QuarvoPtr<TSVO_LayerPic>(new TSVO_LayerPic(AHG, ALG, AFillSign, AKonsistenz));
    }
    static QuarvoPtr<TSVO_LayerPic> Create(double AHG, double ALG)
    {
        return QuarvoPtr<TSVO_LayerPic>(new TSVO_LayerPic(AHG, ALG));
    }
    // Made on the first component.
    TSVO_ComponentPicsWeight& GetSubPics();
    void RecalcBoreholeAngle(double AFactor);
    // Shifts the picture and its components; the clipping at the reference
    // level is the list's.
    void RecalcElevation(double AOffset);

    double HG;
    double LG;
    TLayerSign FillSign{};
    TConsistencyRefPair Konsistenz{};
    QuarvoPtr<TY_Quarvo> GLQParams;
    TSVO_LayerDrawType DrawType = svoldt_mainlayer;
    std::unique_ptr<TSVO_ComponentPicsWeight> SubPics;  // null until the first component
};

// The layers of a column in insertion order, with the settings they are
// computed with.
class TSVO_LayerPics : public TQuarvoObjectCollectionBase<TSVO_LayerPic> {
public:
    // The settings of Source, not its pictures.
    void AssignProperties(const TSVO_LayerPics& Source);
    void SortUp();
    // Each picture's top becomes the bottom of the one before it; the first 0.
    void AdjustHG();
    void RecalcBoreholeAngle(double AFactor);
    // A positive offset puts a gap from 0 to it in front, so that the column
    // starts at the reference level; what moves above it is cut at 0 or, when
    // wholly above, kept as an empty picture at 0.
    void RecalcElevation(double AOffset);

    quint8 ATRCDrv = 1;  // the translation type whose sign tables give the sign numbers
    quint8 TextTrc = 0;
    quint8 MergeLevel = 0;      // code level at which signs merge when DoMerge is off
    quint8 BackColorLevel = 0;  // with DoMerge on, the level of the background colour ...
    quint8 SignLevel = 0;       // ... and the level of the signs
    TLayerSignType BSDrawTrc = dlogst_auto;
    bool DoMerge = false;
    double Von = 0;
    double Bis = 0;
    bool AutoRange = true;  // false: only the part of each layer within Von..Bis
    qint32 BreakProz = 0;
    quint8 MaxInterCount = 3;
    quint8 MinInterPercent = 10;
};

// ---- Data sequences ---------------------------------------------------------------------------

// One point or interval of a data-sequence curve.
class TSVO_DataSeqPic : public TObject {
public:
    TSVO_DataSeqPic(double AHG, double ALG, double AWert, bool AWertOK, const QString& ATheText,
                    qint32 AAngle)
        : HG(AHG), LG(ALG), Wert(AWert), WertOK(AWertOK), TheText(ATheText), Angle(AAngle)
    {
    }
    static QuarvoPtr<TSVO_DataSeqPic> Create(double AHG, double ALG, double AWert, bool AWertOK,
                                             const QString& ATheText, qint32 AAngle)
    {
        return QuarvoPtr<TSVO_DataSeqPic>(new TSVO_DataSeqPic(AHG, ALG, AWert, AWertOK, ATheText, AAngle));
    }
    // The value, or 0 when it is not valid.
    double GetCalulationValue(bool& WertWasOK) const
    {
        WertWasOK = WertOK;
        return WertOK ? Wert : 0;
    }
    void SetNewValue(double V)
    {
        Wert = V;
        WertOK = true;
    }
    void RecalcBoreholeAngle(double AFactor)
    {
        HG *= AFactor;
        LG *= AFactor;
    }
    // A top at 0 or above it stays where it is: the curve's start at the
    // top of the object is not moved.
    void RecalcElevation(double AOffset)
    {
        LG += AOffset;
        if (HG > 0) HG += AOffset;
    }

    double HG;
    double LG;
    double Wert;
    bool WertOK;
    QString TheText;
    double SecWert = 0;
    bool SecWertOK = false;
    double Angle;
    bool HGCalculated = false;
    bool LGCalculated = false;
    quint32 PicColor = 0xFFFFFF;
};

// What lies just outside the visible depth range of a sequence.
class TSVO_DataSeqRangeInfo {
public:
    TSVO_DataSeqRangeInfo() { Reset(); }
    void Reset();

    bool AutoRange;
    double BeforeRangeDepth;
    double BeforeRangeValue;
    bool BeforeRangeFnd;
    double BeforeRangeSecValue;
    bool BeforeRangeSecFnd;
    qint32 BeforeBegPicture;
    double AfterRangeDepth;
    double AfterRangeValue;
    bool AfterRangeFnd;
    double AfterRangeSecValue;
    bool AfterRangeSecFnd;
};

// HG ascending, equal keys in insertion order.
int CompareDataSeqPics(const TSVO_DataSeqPic* A, const TSVO_DataSeqPic* B);

class TSVO_DataSeqPics : public TQuarvoObjectSortedCollection<TSVO_DataSeqPic> {
public:
    TSVO_DataSeqPics() : TQuarvoObjectSortedCollection<TSVO_DataSeqPic>(CompareDataSeqPics) {}
    void ResetRange() { RangeInfo.Reset(); }
    // The first point in list order whose LG is exactly ALG; null when none.
    TSVO_DataSeqPic* GetByLG(double ALG) const;
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);

    TSVO_DataSeqRangeInfo RangeInfo;
};

// ---- Symbol log -------------------------------------------------------------------------------

// One interval of a symbol log with up to two symbols.
class TYOG_SymbolLogPicture : public TObject {
public:
    TYOG_SymbolLogPicture(double APictureTop, double APictureBottom)
        : PictureTop(APictureTop), PictureBottom(APictureBottom)
    {
    }
    static QuarvoPtr<TYOG_SymbolLogPicture> Create(double APictureTop, double APictureBottom)
    {
        return QuarvoPtr<TYOG_SymbolLogPicture>(new TYOG_SymbolLogPicture(APictureTop, APictureBottom));
    }
    void RecalcBoreholeAngle(double AFactor)
    {
        PictureTop *= AFactor;
        PictureBottom *= AFactor;
    }
    void RecalcElevation(double AOffset)
    {
        PictureTop += AOffset;
        PictureBottom += AOffset;
    }

    double PictureTop;
    double PictureBottom;
    TConsistencyRefPair ConsistencyRefs{};
};

// PictureBottom ascending, equal keys in insertion order.
int CompareSymbolLogPictures(const TYOG_SymbolLogPicture* A, const TYOG_SymbolLogPicture* B);

class TYOG_SymbolLogPictures : public TQuarvoObjectSortedCollection<TYOG_SymbolLogPicture> {
public:
    TYOG_SymbolLogPictures() : TQuarvoObjectSortedCollection<TYOG_SymbolLogPicture>(CompareSymbolLogPictures)
    {
    }
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// ---- Well construction ------------------------------------------------------------------------

enum TSVO_WellPicDrawType : quint8 {
    svowpdt_draw = 0,
    svowpdt_nodraw = 1,
};

// A borehole or backfill section; LineType -1 draws no line.
class TSVO_BackFillPic : public TObject {
public:
    TSVO_BackFillPic(double ADepthFrom, double ADepthTo, double ADiameter, const TDrawSign& AFillSign,
                     qint32 ALineType)
        : DepthFrom(ADepthFrom), DepthTo(ADepthTo), Diameter(ADiameter), FillSign(AFillSign),
          LineType(ALineType)
    {
    }
    static QuarvoPtr<TSVO_BackFillPic> Create(double ADepthFrom, double ADepthTo, double ADiameter,
                                              const TDrawSign& AFillSign, qint32 ALineType)
    {
        return QuarvoPtr<TSVO_BackFillPic>(
            new TSVO_BackFillPic(ADepthFrom, ADepthTo, ADiameter, AFillSign, ALineType));
    }
    void RecalcBoreholeAngle(double AFactor)
    {
        DepthFrom *= AFactor;
        DepthTo *= AFactor;
    }
    void RecalcElevation(double AOffset);

    double DepthFrom;
    double DepthTo;
    double Diameter;
    TDrawSign FillSign;
    qint32 LineType;
    TSVO_WellPicDrawType DrawElType = svowpdt_draw;
};

// DepthFrom ascending, equal keys in insertion order.
int CompareBackFillPics(const TSVO_BackFillPic* A, const TSVO_BackFillPic* B);
// Diameter descending, for drawing the widest sections first (a full sort).
int CompareBackFillPicsWide(const TSVO_BackFillPic* A, const TSVO_BackFillPic* B);

class TSVO_BackFillPics : public TQuarvoObjectCollectionBase<TSVO_BackFillPic> {
public:
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

class TSVO_BackFillPicsDepth : public TQuarvoObjectSortedCollection<TSVO_BackFillPic> {
public:
    TSVO_BackFillPicsDepth() : TQuarvoObjectSortedCollection<TSVO_BackFillPic>(CompareBackFillPics) {}
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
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
    void RecalcBoreholeAngle(double AFactor)
    {
        HG *= AFactor;
        LG *= AFactor;
    }
    void RecalcElevation(double AOffset);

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

// Folge ascending, then HG ascending; equal keys in insertion order.
int CompareWellPics(const TSVO_WellPic* A, const TSVO_WellPic* B);

class TSVO_WellPics : public TQuarvoObjectSortedCollection<TSVO_WellPic> {
public:
    TSVO_WellPics() : TQuarvoObjectSortedCollection<TSVO_WellPic>(CompareWellPics) {}
    // The length of one pipe string: its deepest bottom less its highest
    // top; 0 without elements, or when the result is beyond any real depth.
    double GetRohrFolgenLen(quint8 FolgeNr) const;
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// A text beside the well at depth Teufe; DrawMurmel draws a marker ball.
class TSVO_WellTextPic : public TObject {
public:
    TSVO_WellTextPic(double ATeufe, quint8 AAlign, double AFolgDum, double AHalfDum,
                     const QString& ABeschrift, bool ADrawMurmel)
        : Teufe(ATeufe), Align(AAlign), FolgDum(AFolgDum), HalfDum(AHalfDum), Beschrift(ABeschrift),
          DrawMurmel(ADrawMurmel)
    {
    }
    static QuarvoPtr<TSVO_WellTextPic> Create(double ATeufe, quint8 AAlign, double AFolgDum, double AHalfDum,
                                              const QString& ABeschrift, bool ADrawMurmel)
    {
        return QuarvoPtr<TSVO_WellTextPic>(
            new TSVO_WellTextPic(ATeufe, AAlign, AFolgDum, AHalfDum, ABeschrift, ADrawMurmel));
    }
    void RecalcBoreholeAngle(double AFactor) { Teufe *= AFactor; }
    // A text moved above the reference level is not drawn.
    void RecalcElevation(double AOffset)
    {
        Teufe += AOffset;
        if (Teufe < 0) {
            Teufe = 0;
            DrawElType = svowpdt_nodraw;
        }
    }

    double Teufe;
    quint8 Align;
    double FolgDum;
    double HalfDum;
    QString Beschrift;
    bool DrawMurmel;
    TSVO_WellPicDrawType DrawElType = svowpdt_draw;
};

// Teufe ascending, equal keys in insertion order.
int CompareWellTextPics(const TSVO_WellTextPic* A, const TSVO_WellTextPic* B);

class TSVO_WellTextPics : public TQuarvoObjectSortedCollection<TSVO_WellTextPic> {
public:
    TSVO_WellTextPics() : TQuarvoObjectSortedCollection<TSVO_WellTextPic>(CompareWellTextPics) {}
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The depths at which depth labels are written beside the well.
class TSVO_WellDepthPics : public TQuarvoRealCollection {
public:
    // The value that marks a label moved above the reference level.
    static constexpr double AboveReference = -9999;
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);

private:
    template <class F>
    void Convert(F f);
};
