// The old graphic documents ("Quarvo20-CADGRF", root TYL_Coll): their inline
// parameter records (fills, lines, fonts, texts, symbols, pictures), layers,
// projection system, shapes and groups; the old layout lists
// ("Quarvo20-LAYLST") and the old user palettes ("Quarvo-USRPAL"), which are
// made of the same records. Read only: the graphic documents convert the
// tree into their current model.
//
// Many coordinates changed width at version Lo 10 of the graphic: a "coord"
// is 4 bytes from then on, 2 bytes (widened) before.
#pragma once

#include "core/legacy/TColl.h"

#include <QByteArray>
#include <array>

inline constexpr QStringView LegacyGraphicStreamID = u"Quarvo20-CADGRF";
inline constexpr QStringView LegacyLayoutListStreamID = u"Quarvo20-LAYLST";
inline constexpr QStringView LegacyUserPaletteStreamID = u"Quarvo-USRPAL";

class TYLO_Schnitt;
class TYLO_Plan;

// The loaded version of "Quarvo20-CADGRF" as the records below see it: the
// graphic's own, or, while a scene file of its own is read, the scene file's.
TLegacyVersion LegacyGraphicVersion();
namespace LegacyGraphicDetail {
// The version a scene file of its own lends its column records; none ends it.
void SetSceneVersion(const TLegacyVersion* Version);
}  // namespace LegacyGraphicDetail

// The reads whose width follows the graphic's version.
qint32 ReadLegacyCoord(TSReader& R);
TQuarvoRect ReadLegacyRect(TSReader& R);
// The 10-byte extended number (64-bit significand with its integer bit, sign
// and 15-bit exponent), as the nearest double; infinities and NaNs read as
// 0 and values beyond the double range as its largest.
double ReadLegacyExtended(TSReader& R);

// ---- Parameter records (inline, without stream ID) ---------------------------------------------

struct T3SSign {
    qint16 SIdx = 0;
    quint8 SQu = 0;
};

struct T3SDSign {
    quint8 MainSignC = 0;
    std::array<T3SSign, 4> MainSign{};
    T3SSign NebenSign;
    quint32 BackColor = 0;
    quint32 SignColor = 0;
    bool Transparent = false;

    void Load(TSReader& R);
};

struct TYLBT_BaseLineParam {
    qint16 PenInd = 0;
    quint32 PenColor = 0;
    qint16 PenWidth = 0;

    void Load(TSReader& R);
};

struct TYLBT_RasterFillParam {
    T3SDSign FillSign;
    qint16 PenInd = 0;
    quint32 PenColor = 0;
    qint16 PenWidth = 0;

    void Load(TSReader& R);
    // One main sign 0 of quantity 1, secondary sign 0, white background, sign
    // colour 0, pen index 1, pen colour 0, pen width 0.
    static TYLBT_RasterFillParam Default();
};

struct TYLBT_BaseFillParam {
    QString SignTab;
    quint8 FillType = 0;  // 0 brush, 1 vector
    T3SDSign FillSign;
    qint16 SignPenW = 0;
    qint16 PenInd = 0;
    quint32 PenColor = 0;
    qint16 PenWidth = 0;

    void Load(TSReader& R);
};

struct TYLBT_SymbolParam {
    QString SymbTab;
    qint16 SymbNr = 0;
    TYLBT_RasterFillParam SymbDraw;
    quint8 BackMode = 0;

    void Load(TSReader& R);
    // Library "QUARDEF", symbol 1, the default raster fill.
    static TYLBT_SymbolParam Default();
};

// The platform's logical font as stored.
struct TYLBT_Font {
    qint32 lfHeight = 0;
    qint32 lfWidth = 0;
    qint32 lfEscapement = 0;
    qint32 lfOrientation = 0;
    qint32 lfWeight = 0;
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;
    QString lfFaceName;  // at most 31 characters

    void Load(TSReader& R);
    // "Arial", height -13, weight 400, character set 1, quality 2, pitch and
    // family 2, all else 0.
    static TYLBT_Font Default();
};

struct TYLBT_TextParam {
    QString TheText;
    TYLBT_Font TheFont;
    quint32 TextCol = 0;
    qint16 TheAlign = 0;
    quint8 BackMode = 0;
    quint32 BackColor = 0;
    quint8 TrcNumb = 0;
    TYLBT_BaseLineParam RandLine;
    bool IgnDBBS = false;
    bool ReplBS = false;
    bool WordBreak = false;

    void Load(TSReader& R);
};

class TYL_Coll;

// A stored bitmap: its image bytes as stored.
class TSBitmap : public TSObject {
    TS_CLASS(TSBitmap, TSObject)
public:
    void Load(TSReader& R) override;
    QByteArray FImage;
};

// A picture record. The metafile and image bytes are kept as stored (the
// graphics make their holders of them); an embedded graphic is an old graphic
// of its own, read with its own version.
struct TYLBT_PictParam {
    TYLBT_PictParam();
    ~TYLBT_PictParam();
    TYLBT_PictParam(TYLBT_PictParam&&) noexcept;
    TYLBT_PictParam& operator=(TYLBT_PictParam&&) noexcept;

    quint8 BildType = 0;
    std::unique_ptr<TSBitmap> AnBitmap;  // 1
    QByteArray AnMetafile;               // 2
    std::unique_ptr<TYL_Coll> AnQuarvo;  // 3
    quint8 AnJPGType = 0;                // 4: the image format number
    QByteArray AnJPG;                    // 4
    QString AnName;                      // 5, 6
    bool Transparent = false;
    quint32 MonoColor = 0;
    bool OriXYLen = false;

    void Load(TSReader& R);
};

// A block of stored bytes whose 4-byte size precedes it; a size beyond the
// rest of the stream is a bad block (1631).
QByteArray ReadLegacySizedBlock(TSReader& R);
// Bytes of no meaning (the records' reserves).
void SkipLegacyBytes(TSReader& R, int N);

// ---- Small classes -----------------------------------------------------------------------------

class TInt16Obj : public TSObject {
    TS_CLASS(TInt16Obj, TSObject)
public:
    void Load(TSReader& R) override;
    qint16 Wert = 0;
};

class TYLO_Layer : public TSObject {
    TS_CLASS(TYLO_Layer, TSObject)
public:
    void Load(TSReader& R) override;
    bool IsVisible() const { return Options & 1; }

    quint8 Number = 0;
    QString Name;
    quint32 Options = 0;
    qint16 ObjCount = 0;
};

class TYLO_Layers : public TSortedByStringColl {
    TS_CLASS(TYLO_Layers, TSortedByStringColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    int Compare(const QString& Key1, const QString& Key2) const override;
    QString KeyOf(const TSObject* Item) const override;
    const TYLO_Layer* Layer(qsizetype I) const { return AtAs<TYLO_Layer>(I); }
};

class TYLO_Unit : public TSObject {
    TS_CLASS(TYLO_Unit, TSObject)
public:
    void Load(TSReader& R) override;
    double Faktor = 0;
    QString ProjectionUnitName;
};

// A sorted list of items of one class kept by a number, largest first: a
// list stored in another order is put in that order after reading (equal
// numbers keep their stored order).
// No class of its own: the lists are direct descendants of TSortedColl.
class TYL_DescendingColl : public TSortedColl {
public:
    // Every item must be present and of the list's item class: the keys are
    // compared while the list is read.
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    void Load(TSReader& R) override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
    TSortKey KeyOf(const TSObject* Item) const override;

protected:
    virtual const TSClassInfo& ItemClass() const { return TSObject::SClass; }
    virtual double SortValue(const TSObject*) const { return 0; }
};

class TYLO_Units : public TYL_DescendingColl {
    TS_CLASS(TYLO_Units, TYL_DescendingColl)
public:
    const TYLO_Unit* Unit(qsizetype I) const { return AtAs<TYLO_Unit>(I); }

protected:
    const TSClassInfo& ItemClass() const override { return TYLO_Unit::SClass; }
    double SortValue(const TSObject* Item) const override
    {
        return static_cast<const TYLO_Unit*>(Item)->Faktor;
    }
};

class TYLO_PrjSystem : public TSObject {
    TS_CLASS(TYLO_PrjSystem, TSObject)
public:
    void Load(TSReader& R) override;

    qint32 PapX = 0, PapY = 0;
    double WldX = 0, WldY = 0, WldXS = 0, WldYS = 0;
    bool ToRight = false, ToDown = false, IsOn = false;
    quint8 PageFormat = 0, PageOrient = 0;
    qint32 PageFX = 0, PageFY = 0;
    double DefFaktor = 0;
    QString DefUnit;
    std::unique_ptr<TYLO_Units> PosUnits;
    std::unique_ptr<TYLO_Units> SizeUnits;
};

class TYLO_EPolyPoint : public TSObject {
    TS_CLASS(TYLO_EPolyPoint, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 X = 0, Y = 0;
    double RX = 0, RY = 0;
};

// ---- Elements ----------------------------------------------------------------------------------

class TYLO_EBasis : public TSObject {
    TS_CLASS(TYLO_EBasis, TSObject)
public:
    void Load(TSReader& R) override;

    quint8 Ident = 0;
    qint32 XPos = 0, YPos = 0;
    double RXPos = 0, RYPos = 0;
    qint16 ObjAngle = 0;
    TQuarvoRect GroupRect;
    bool Selecte = false;
    quint16 Style = 0;
    quint8 Layer = 0;
};

// The size fields both shaped bases share (no class of its own: both are
// direct descendants of TYLO_EBasis).
class TYLO_ESized : public TYLO_EBasis {
public:
    qint32 XWide = 0, YWide = 0;
    double RXWide = 0, RYWide = 0;
    qint32 MinXWide = 0, MinYWide = 0;
};

// Its minimum sizes are 2 bytes in every version.
class TYLO_EBaseRectangle : public TYLO_ESized {
    TS_CLASS(TYLO_EBaseRectangle, TYLO_ESized)
public:
    void Load(TSReader& R) override;
};

// Its minimum sizes follow the version's coordinate width.
class TYLO_EBaseEllipse : public TYLO_ESized {
    TS_CLASS(TYLO_EBaseEllipse, TYLO_ESized)
public:
    void Load(TSReader& R) override;
};

class TYLO_GroupElements : public TColl {
    TS_CLASS(TYLO_GroupElements, TColl)
};

class TYLO_EGroup : public TYLO_EBaseRectangle {
    TS_CLASS(TYLO_EGroup, TYLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    qsizetype ObjectCount() const { return TheObjects ? TheObjects->Count() : 0; }
    // The element at I (every item is one).
    const TYLO_EBasis* Object(qsizetype I) const { return TheObjects->AtAs<TYLO_EBasis>(I); }

    bool WantSel = false;
    qint32 OriMinXWide = 0, OriMinYWide = 0;
    std::unique_ptr<TColl> TheObjects;  // of TYLO_EBasis
};

class TYLO_ECircle : public TYLO_EBasis {
    TS_CLASS(TYLO_ECircle, TYLO_EBasis)
public:
    void Load(TSReader& R) override;
    qint32 Radius = 0;
    double RRadius = 0;
    qint32 MinRadius = 0;
    TYLBT_BaseFillParam DrawParam;
};

class TYLO_EEllipse : public TYLO_EBaseEllipse {
    TS_CLASS(TYLO_EEllipse, TYLO_EBaseEllipse)
public:
    void Load(TSReader& R) override;
    TYLBT_BaseFillParam DrawParam;
};

class TYLO_ERectangle : public TYLO_EBaseRectangle {
    TS_CLASS(TYLO_ERectangle, TYLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TYLBT_BaseFillParam DrawParam;
};

class TYLO_ESymbol : public TYLO_EBaseEllipse {
    TS_CLASS(TYLO_ESymbol, TYLO_EBaseEllipse)
public:
    void Load(TSReader& R) override;
    TYLBT_SymbolParam DrawParam;
};

class TYLO_ELine : public TYLO_EBaseRectangle {
    TS_CLASS(TYLO_ELine, TYLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TYLBT_BaseLineParam DrawParam;
    std::unique_ptr<TSObject> AttrDS;
};

class TYLO_EPolyline : public TYLO_EBaseRectangle {
    TS_CLASS(TYLO_EPolyline, TYLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    qsizetype PointCount() const { return PP ? PP->Count() : 0; }
    const TYLO_EPolyPoint* Point(qsizetype I) const { return PP->AtAs<TYLO_EPolyPoint>(I); }

    TYLBT_BaseFillParam DrawParam;
    std::unique_ptr<TColl> PP;  // of TYLO_EPolyPoint
    std::unique_ptr<TSObject> AttrDS;
};

class TYLO_EText : public TYLO_EBaseRectangle {
    TS_CLASS(TYLO_EText, TYLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TYLBT_TextParam TextParam;
};

class TYLO_EPicture : public TYLO_EBaseRectangle {
    TS_CLASS(TYLO_EPicture, TYLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TYLBT_PictParam PictParam;
};

// The group forms of the shapes: read as a group, holding their shape.
#define YL_GROUP_FORM(Name)                                                                                  \
    class Name : public TYLO_EGroup {                                                                        \
        TS_CLASS(Name, TYLO_EGroup)                                                                          \
    };
YL_GROUP_FORM(TYLO_Rectangle)
YL_GROUP_FORM(TYLO_Ellipse)
YL_GROUP_FORM(TYLO_Circle)
YL_GROUP_FORM(TYLO_Line)
YL_GROUP_FORM(TYLO_PolyLine)
YL_GROUP_FORM(TYLO_Text)
YL_GROUP_FORM(TYLO_Picture)
YL_GROUP_FORM(TYLO_Symbol)

// ---- The document ------------------------------------------------------------------------------

// The root of an old graphic: a collection of top-level units (TYLO_EBasis).
class TYL_Coll : public TColl {
    TS_CLASS(TYL_Coll, TColl)
public:
    TYL_Coll();
    ~TYL_Coll() override;
    void Load(TSReader& R) override;
    // The element at I (every item is one).
    const TYLO_EBasis* Unit(qsizetype I) const { return AtAs<TYLO_EBasis>(I); }

    TLegacyVersion Version;  // as read from its header
    quint8 Precision = 0;
    qint16 LListID = 0;
    quint8 LayoutType = 0;
    QString LongName;
    quint8 ActLayer = 0;
    std::unique_ptr<TYLO_Layers> GraphLayer;
    std::unique_ptr<TYLO_PrjSystem> PrjSystem;
    std::unique_ptr<TYLO_Schnitt> SchnittParams;
    std::unique_ptr<TYLO_Plan> PlanParams;
    std::unique_ptr<TSObject> AttributeDef;
    // Not stored: true when read as the picture of another graphic.
    bool IsInserted = false;
};

// ---- Layout lists ("Quarvo20-LAYLST") ----------------------------------------------------------

// The layout numbers of a group or report.
QList<qint16> LegacyLayoutIDs(const TColl* IDs);

class TYL_LayoutGroup : public TSObject {
    TS_CLASS(TYL_LayoutGroup, TSObject)
public:
    void Load(TSReader& R) override;
    QString GroupName;
    std::unique_ptr<TColl> LayoutIDs;  // of TInt16Obj
};

class TYL_LayoutReport : public TSObject {
    TS_CLASS(TYL_LayoutReport, TSObject)
public:
    void Load(TSReader& R) override;
    QString ReportName;
    std::unique_ptr<TColl> LayoutIDs;  // of TInt16Obj
};

class TYL_LayoutImage : public TSObject {
    TS_CLASS(TYL_LayoutImage, TSObject)
public:
    void Load(TSReader& R) override;
    QString ImageName;
    TYLBT_PictParam Image;
};

// Lists below version Lo 13 hold no groups, reports or pictures: they read
// as empty lists.
class TYL_LayoutList : public TSObject {
    TS_CLASS(TYL_LayoutList, TSObject)
public:
    void Load(TSReader& R) override;
    const TYL_Coll* Layout(qsizetype I) const { return LayoutList->AtAs<TYL_Coll>(I); }

    TLegacyVersion Version;
    quint8 CodeWord1 = 0;
    std::unique_ptr<TColl> LayoutList;  // of TYL_Coll
    quint8 CodeWord2 = 0;
    std::unique_ptr<TColl> LayoutGroups;   // of TYL_LayoutGroup
    std::unique_ptr<TColl> LayoutReports;  // of TYL_LayoutReport
    std::unique_ptr<TColl> LayoutImages;   // of TYL_LayoutImage
};

// ---- User palettes ("Quarvo-USRPAL") -----------------------------------------------------------

class TPALO_UsrFillEntry : public TSObject {
    TS_CLASS(TPALO_UsrFillEntry, TSObject)
public:
    void Load(TSReader& R) override;
    QString FillName;
    TYLBT_BaseFillParam FillParam;
};

class TPALO_UsrLineEntry : public TSObject {
    TS_CLASS(TPALO_UsrLineEntry, TSObject)
public:
    void Load(TSReader& R) override;
    QString LineName;
    TYLBT_BaseLineParam LineParam;
};

class TPALO_UsrFontEntry : public TSObject {
    TS_CLASS(TPALO_UsrFontEntry, TSObject)
public:
    void Load(TSReader& R) override;
    TYLBT_TextParam TextParam;
};

class TPALO_UsrSymbEntry : public TSObject {
    TS_CLASS(TPALO_UsrSymbEntry, TSObject)
public:
    void Load(TSReader& R) override;
    QString SymbName;
    TYLBT_SymbolParam SymbParam;
};

// A named palette: its descriptor, name, options and entries of one class
// (no class of its own: the palettes are direct descendants of TSObject).
class TPALO_UsrPal : public TSObject {
public:
    qsizetype EntryCount() const { return Entries ? Entries->Count() : 0; }

    QString Descriptor;
    QString DisplayName;
    quint32 Options = 0;
    std::unique_ptr<TColl> Entries;

protected:
    void LoadPalette(TSReader& R, const TSClassInfo& EntryClass);
};

#define YL_USER_PALETTE(Name, Entry)                                                                         \
    class Name : public TPALO_UsrPal {                                                                       \
        TS_CLASS(Name, TPALO_UsrPal)                                                                         \
    public:                                                                                                  \
        void Load(TSReader& R) override { LoadPalette(R, Entry::SClass); }                                   \
        const Entry* EntryAt(qsizetype I) const { return Entries->AtAs<Entry>(I); }                          \
    };
YL_USER_PALETTE(TPALO_UsrFillPal, TPALO_UsrFillEntry)
YL_USER_PALETTE(TPALO_UsrLinePal, TPALO_UsrLineEntry)
YL_USER_PALETTE(TPALO_UsrFontPal, TPALO_UsrFontEntry)
YL_USER_PALETTE(TPALO_UsrSymbPal, TPALO_UsrSymbEntry)

class TPALO_UserPals : public TSObject {
    TS_CLASS(TPALO_UserPals, TSObject)
public:
    void Load(TSReader& R) override;
    // The palette at a 0-based index, none out of range.
    const TPALO_UsrFillPal* GetFillPal(qsizetype Index) const;
    const TPALO_UsrLinePal* GetLinePal(qsizetype Index) const;
    const TPALO_UsrFontPal* GetFontPal(qsizetype Index) const;
    const TPALO_UsrSymbPal* GetSymbPal(qsizetype Index) const;

    TLegacyVersion Version;
    std::unique_ptr<TColl> FillPals;
    std::unique_ptr<TColl> LinePals;
    std::unique_ptr<TColl> TextPals;
    std::unique_ptr<TColl> SymbPals;
};

// Every class of the old graphics, layout lists, palettes, log elements,
// sections and site plans.
void RegisterLegacyGraphicClasses();
