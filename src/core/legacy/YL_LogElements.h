// The log elements of old graphic documents (layer, well, sample, depth
// scale, groundwater, sounding, special and table columns, variable texts and
// pictures, charts) with their inline column records, the borehole-log frame
// TYLO_Profil, and the old cross-section and site-plan parameters with their
// scene lists, which also exist as files of their own ("Quarvo20-SSCENE",
// "Quarvo20-PSCENE"). Read only.
//
// The column records follow the version of "Quarvo20-CADGRF"; a scene file
// read on its own (TStandaloneSceneLoadScope) lends them its own version
// while its scenes are read.
#pragma once

#include "core/legacy/YL_Graphics.h"
#include "core/legacy/YQ_ObjQueries.h"

// Both views point at string literals, which live for the whole program, so they can be copied and
// kept without owning anything. The spelling is part of the file format: a changed character no
// longer matches the scene files already written.
inline constexpr QStringView LegacySectionSceneStreamID = u"Quarvo20-SSCENE";
inline constexpr QStringView LegacyPlanSceneStreamID = u"Quarvo20-PSCENE";

// Raised by the section-scene and site-plan-scene loaders for the read of a
// scene file of its own; the flag is the reading thread's.
class TStandaloneSceneLoadScope {
public:
    // Open the scope as a named local variable that outlives the whole read. An unnamed temporary
    // would be destroyed at the end of its own statement, before the first scene is read.
    TStandaloneSceneLoadScope();
    ~TStandaloneSceneLoadScope();
    // Copying is deleted so that each constructor call is matched by exactly one destructor call;
    // a copy would run the destructor again for a scope that was opened once.
    TStandaloneSceneLoadScope(const TStandaloneSceneLoadScope&) = delete;
    TStandaloneSceneLoadScope& operator=(const TStandaloneSceneLoadScope&) = delete;

private:
    // Held per object, so scopes that nest each have a value of their own.
    bool FSaved;
};
// Answers for the calling thread. A loader that hands the scenes to another thread has to open the
// scope there, since the flag raised here is not seen by it.
bool StandaloneSceneLoad();

// ---- Records -----------------------------------------------------------------------------------

struct TYLPG_ScaleP {
    // These initialisers are not the state that Default() returns: a plain TYLPG_ScaleP{} has
    // range 0 to 0 and every flag off, so nothing about it is automatic.
    qint16 BSVerScale = 0;
    qint16 BSOVerScale = 0;
    double BSDrawVon = 0;
    double BSDrawBis = 0;
    bool BSDrawAuto = false;
    bool BSAutoScale = false;
    bool BSPageScale = false;

    void Load(TSReader& R);
    // The scale the column records start with: automatic range and scale.
    static TYLPG_ScaleP Default();
};

// The extended scale of a column record (never stored with it).
struct TYLPG_ExtScale {
    // Calls Default() whenever a column record is constructed. As the extended scale is not in the
    // stream, this start value is what a freshly loaded record still holds, and code that wants
    // another scale has to set it after the load.
    TYLPG_ScaleP ScaleP = TYLPG_ScaleP::Default();
    QString ScaleVon;
    bool UserBreak = false;
    double UserBreakD = 0;
};

// An unread sign has pen colour 0 on back colour 0xFFFFFF, so the two colours differ even before
// anything is loaded.
struct TYLPG_SVQuerySign {
    QString SignTab;
    qint16 SignNr1 = 0;
    qint16 SignNr2 = 0;
    quint32 PenCol = 0;
    quint32 BackCol = 0xFFFFFF;
};

// A plain value record without a class identity of its own: the element or scene that embeds it
// has to call Load at the point where the record's bytes begin. Choices are kept as raw bytes
// instead of enums, so the types do not keep out values beyond the known ones.
struct TYLPG_EDinColDP {
    TYLPG_ExtScale Scale;
    QString ActTabDesc;
    bool ActTabAuto = false;
    QString ActQBEDesc;
    bool NullBased = false;
    quint8 ColDrawType = 0;
    bool TrcDrvBS = false;
    quint8 TrcDrvBSArt = 0;
    qint16 TrcDrvBSWide = 0;
    bool BSColDraw = false;
    quint8 TrcDrvTxArt = 0;
    quint8 TrcDrvTxAlign = 0;
    // Nothing in the type holds this to 0 to 3, as a byte reaches 255; a switch over it needs a
    // default branch.
    quint8 TXWhat = 0;  // 0 DIN, 1 SEP, 2 Klartext, 3 UserDef
    QString TXFormel;
    bool TXReducEqual = false, TXTeufe = false, TXTeufeNN = false, TXGeologie = false;
    TYLBT_Font TXFont;
    quint32 TXFontC = 0;
    bool TXFontOpaque = false;
    TYLBT_BaseLineParam LNRand, LNGrenze, LNAnstrich;
    quint8 TabUmrType = 0;
    TYLBT_RasterFillParam TabUmrFill;
    bool KSDraw = false;
    quint32 KSColor = 0;
    bool BSDrawFilter = false, SignLineWide = false;
    quint8 WhatSignUse = 0;
    bool NoDrawCol = false, DrawVertLine = false, BSTransparent = false, DepthRelSubs = false,
         IgnDBBS = false;
    bool SignSVQuery = false;
    quint8 SVQueryType = 0;
    QString SVQueryField, SVQueryDef;
    TYLPG_SVQuerySign SVQuerySign;
    QString SVQueryFile;
    qint16 SVQueryID = 0;

    void Load(TSReader& R);
};

struct TYLPG_EProbenDP {
    TYLPG_ExtScale Scale;
    quint8 PrbDrawType = 0;
    bool TrcDrvPB = false;
    quint8 TrcDrvPBArt = 0;
    qint16 TrcDrvPBWide = 0;
    qint16 TrcDrvPBHigh = 0;
    bool PBColDraw = false, PBDrawInt = false;
    QString PBArten;
    quint8 TrcDrvTxArt = 0;
    quint8 TrcDrvTxAlign = 0;
    bool TXText = false;
    QString TXFormel;
    bool TXTeufeNN = false, TXAnstrich = false;
    TYLBT_Font TXFont;
    quint32 TXFontC = 0;
    TYLBT_BaseLineParam LNGrenze, LNAnstrich, LNRand;
    bool PBCorrBreite = false, PBIgnoreLapp = false, PBArtenAsExcl = false;

    void Load(TSReader& R);
};

// The two owned selections make this record move-only, and with it every struct or class that
// holds it by value, such as TYLO_SceneColumns. Pass it by reference.
struct TYLPG_ESondiDP {
    TYLPG_ExtScale Scale;
    QString SondiName;
    bool ActTabAuto = false;
    double SOVerStep = 0;
    quint8 SOVerTeil = 0;
    bool SOVerText = false, SOVerNN = false;
    quint8 SOVerKomma = 0;
    TYLBT_BaseLineParam SOVerMainLine, SOVerHelpLine;
    double SOHorStep = 0;
    quint8 SOHorTeil = 0;
    bool SOHorLogScale = false, SOHorSpiegel = false, SOHorUser = false;
    double SOHorUserVon = 0, SOHorUserBis = 0;
    qint16 SOHorAbstand = 0;
    bool SOHorText = false;
    quint8 SOHorKomma = 0;
    TYLBT_BaseLineParam SOHorMainLine, SOHorHelpLine;
    bool SOGittVorder = false;
    TYLBT_Font SOGittFont;
    quint32 SOGittFontC = 0;
    bool SOHeaderDraw = false;
    TYLBT_Font SOWertFont;
    quint32 SOWertFontC = 0;
    bool SOWertWHor = false, SOWertOverX = false, SOWertCenter = false, SOWertDNull = false,
         SOWertINull = false;
    TYLBT_BaseLineParam SOWertLine;
    quint8 SOTypVerb = 0;
    qint16 SOPointWideX = 0;
    qint16 SOPointWideY = 0;
    TYLBT_RasterFillParam SOFill;
    bool SOLineToNull = false;
    quint8 SOGittEndLen = 0;
    TYLBT_RasterFillParam GittFill;
    TYLBT_SymbolParam SymbParam;
    TYLBT_Font SOCaptFont;
    quint32 SOCaptFontC = 0;
    QString PBArten, SecSondiName, SecPBArten;
    quint8 SODiffKomma = 0;
    bool PBArtenAsExcl = false, SecPBArtenAsExcl = false;
    // Both selections are null in a new record, so test the pointer before use; null and an
    // existing but empty selection are different states.
    std::unique_ptr<TIVO_Selections> MessSelections;
    std::unique_ptr<TIVO_Selections> SecMessSelections;

    void Load(TSReader& R);
};

struct TYLPG_EAusbauDP {
    TYLPG_ExtScale Scale;
    qint16 ASBHorScale = 0;
    bool ASBHorScaleKorr = false, ASBHorAutoScale = false, TrcDrvASB = false;
    quint8 TrcDrvASArt = 0;
    bool ASBColDraw = false, ASBDrawWand = false;
    quint32 ASBWandColor = 0;
    qint16 ASBLineWide = 0;
    quint8 TrcDrvTxArt = 0;
    bool TXTeufe = false, TXTeufeNN = false, TXDummy = false;
    // Owned here, which makes this record move-only as well. The collection hands out its items by
    // base class, so reading one as TWBO_DSTransOpt relies on nothing else being put in.
    std::unique_ptr<TColl> TXTransOpt;  // of TWBO_DSTransOpt
    TYLBT_Font TXFont;
    quint32 TXFontC = 0;
    quint8 ASBHorConst = 0;
    bool SignLineWide = false;
    // Starts on, unlike the other flags of this record. The distances below start at zero, so a
    // record that has not received any keeps the automatic setting instead of asking for nine
    // distances of 0.
    bool ASBAutoDist = true;
    // The braces set all nine entries to 0; without them a std::array of numbers would start with
    // undefined values. Valid indices are 0 to 8.
    std::array<qint16, 9> ASBDistanzen{};
    bool HideBohrl = false, HideSEinb = false;
    std::array<bool, 9> HideRT{};
    QString DrawVersion;

    void Load(TSReader& R);
};

struct TYLPG_EGrundwDP {
    TYLPG_ExtScale Scale;
    QString ActTabDesc;
    bool ActTabAuto = false, GWTrc = false;
    TYLBT_Font TXFont;
    quint32 TXFontC = 0;
    bool GWTiefe = false, GWNN = false, GWText = false;
    quint8 TXKomma = 0;
    bool GWAnstriche = false;
    quint32 GWASColor = 0, GWDRColor = 0;
    bool GWCorrBreite = false, TXFontOpaque = false, GWText2 = false;

    void Load(TSReader& R);
};

struct TYLPG_EMSkalaDP {
    quint8 MSTyp = 0, MSOrient = 0;
    quint32 MSColSk = 0, MSColAn = 0;
    bool MSMess = false;
    double MSStep = 0;
    bool MSUseO = false;
    double MSBeg = 0, MSEnd = 0;
    quint8 MSTeil = 0;
    TYLBT_Font TXFont;
    quint32 TXFontC = 0;
    quint8 TXKomma = 0;
    // Starts at 1, the value that leaves a product unchanged, whereas 0 would wipe out whatever is
    // multiplied by it.
    double MSFact = 1;

    void Load(TSReader& R);
};

struct TYLPG_ESonderDP {
    QString ActTabDesc;
    bool ActTabAuto = false;
    // A plain TYLPG_ESonderDP{} has code 0 and the automatic table off, so it cannot stand in for
    // Default(), which gives code 16 with the automatic table on.
    qint16 SpezCode = 0;
    quint32 DrawColor = 0;
    bool DrawText = false;
    TYLBT_Font TXFont;
    quint32 TXFontC = 0;

    void Load(TSReader& R);
    // The special column of old section scenes: automatic table, code 16,
    // colour 0, no text, the default font with weight 200, font colour 0.
    static TYLPG_ESonderDP Default();
};

// Derived from TSObject, unlike the parameter records, because the columns of a table are items of
// the collection TYLPG_LTableParam::ColDefs. Their Load is therefore virtual and is reached
// through the base class.
class TYLPG_LTableCol : public TSObject {
    TS_CLASS(TYLPG_LTableCol, TSObject)
public:
    void Load(TSReader& R) override;
    QString TextMakro;
    quint8 TrcNumb = 0;
    TYLBT_Font TXFont;
    quint32 TXFontC = 0;
    quint8 HorAlign = 0, VerAlign = 0;
    qint16 ColWide = 0;
    bool IgnDBBS = false, RemoveDups = false, ReplBS = false;
};

struct TYLPG_LTableParam {
    QString ActTabDesc;
    bool ActTabAuto = false;
    qint16 TopMargin = 0, BottomMargin = 0, LeftMargin = 0, RightMargin = 0;
    TYLBT_BaseLineParam LNRand, LNHorLines, LNVerLines;
    std::unique_ptr<TColl> ColDefs;  // of TYLPG_LTableCol
    QString PBArten;
    // Known here only as a TSObject, so check for null and for the actual class before casting to
    // anything more specific.
    std::unique_ptr<TSObject> ReportDefs;
    bool PBArtenAsExcl = false, CheckEmptyLines = false, CheckColBeg = false;
    std::unique_ptr<TIVO_Selections> MessSelections;

    void Load(TSReader& R);
};

struct TYLPG_VarPictParam {
    QString TheVar;
    quint8 TrcNumb = 0;
    quint8 TXWhat = 0;
    quint8 ImageSource = 0;
    quint8 ImageLayer = 0;
    bool PrintIcon = false;

    void Load(TSReader& R);
};

// The numbers correspond to the stored byte in GRFChartType, so existing entries must keep their
// values; a new chart type takes a new number.
enum TGRFChartType : quint8 { grf_EmptyChart = 0, grf_GGLChart = 1, grf_DurovChart = 2 };

struct TYLPG_GRFChartParam {
    // A new record says grf_GGLChart (1), not grf_EmptyChart (0), while GRFChart is still null.
    // The type alone does not prove that a chart is present; test the pointer too.
    quint8 GRFChartType = grf_GGLChart;
    std::unique_ptr<TSObject> GRFChart;

    void Load(TSReader& R);
};

// ---- Log elements ------------------------------------------------------------------------------

class TYLO_PGElement : public TYLO_EBaseRectangle {
    TS_CLASS(TYLO_PGElement, TYLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    bool FirstPSet = false;
    TQuarvoRect InnRect;
    qint32 GOKBeg = 0;
};

// Defines a column element whose Load reads the TYLO_PGElement part first and its own record
// second. That is the order of the bytes in the stream: with the calls swapped, the record would
// consume the base part and everything after it would be misread. For TYLO_EDinCol this means
// TYLO_PGElement::Load, then TYLPG_EDinColDP::Load. Record needs a Load(TSReader&) but no common
// base, as the call is bound at compile time.
#define YL_LOG_COLUMN(Name, Record)                                                                          \
    class Name : public TYLO_PGElement {                                                                     \
        TS_CLASS(Name, TYLO_PGElement)                                                                       \
    public:                                                                                                  \
        void Load(TSReader& R) override                                                                      \
        {                                                                                                    \
            inherited::Load(R);                                                                              \
            DrawParam.Load(R);                                                                               \
        }                                                                                                    \
        Record DrawParam;                                                                                    \
    };
// The macro already ends in a closing brace and semicolon, so these lines take none. The text,
// variable picture and chart elements are written out below because they do not derive from
// TYLO_PGElement.
YL_LOG_COLUMN(TYLO_EDinCol, TYLPG_EDinColDP)
YL_LOG_COLUMN(TYLO_EAusbau, TYLPG_EAusbauDP)
YL_LOG_COLUMN(TYLO_EProben, TYLPG_EProbenDP)
YL_LOG_COLUMN(TYLO_EMSkala, TYLPG_EMSkalaDP)
YL_LOG_COLUMN(TYLO_EGrundW, TYLPG_EGrundwDP)
YL_LOG_COLUMN(TYLO_ESondi, TYLPG_ESondiDP)
YL_LOG_COLUMN(TYLO_ESonder, TYLPG_ESonderDP)
YL_LOG_COLUMN(TYLO_ELTable, TYLPG_LTableParam)

class TYLO_ESCText : public TYLO_EText {
    // Adds neither fields nor a Load, so it reads exactly what TYLO_EText reads; what sets it
    // apart is its own class identity.
    TS_CLASS(TYLO_ESCText, TYLO_EText)
};

class TYLO_EVarPict : public TYLO_EPicture {
    TS_CLASS(TYLO_EVarPict, TYLO_EPicture)
public:
    // As a picture, this element has no InnRect, GOKBeg or FirstPSet; code that reaches log
    // elements through TYLO_PGElement does not meet it. The same holds for TYLO_EGGL.
    void Load(TSReader& R) override;
    TYLPG_VarPictParam VarPictParam;
};

class TYLO_EGGL : public TYLO_EPicture {
    TS_CLASS(TYLO_EGGL, TYLO_EPicture)
public:
    void Load(TSReader& R) override;
    TYLPG_GRFChartParam GRFChartParam;
};

// One group for each of the eleven element classes above. The group name cannot be derived by
// merely dropping the E: TYLO_EGrundW belongs with TYLO_Grundw, with a small w.
YL_GROUP_FORM(TYLO_DinCol)
YL_GROUP_FORM(TYLO_Ausbau)
YL_GROUP_FORM(TYLO_Proben)
YL_GROUP_FORM(TYLO_SCText)
YL_GROUP_FORM(TYLO_MSkala)
YL_GROUP_FORM(TYLO_Grundw)
YL_GROUP_FORM(TYLO_Sondi)
YL_GROUP_FORM(TYLO_Sonder)
YL_GROUP_FORM(TYLO_VarPict)
YL_GROUP_FORM(TYLO_GGL)
YL_GROUP_FORM(TYLO_LTable)

struct TYLPG_ProfilDP {
    quint8 JoinTyp = 0;
    std::unique_ptr<TPJO_PrjID> ThePrjID;
    qint16 ActLocID = 0;
    QString ActINVID;
    // Starts with everything off, not with Default() as in TYLPG_ExtScale. This and the next
    // fields ScaleVon, UserBreak and UserBreakD have the same names and types as the members of
    // TYLPG_ExtScale, but are separate here, so passing the frame's scale to a column means
    // copying all four.
    TYLPG_ScaleP ScaleP;
    QString ScaleVon;
    bool VertAlign = true;
    bool UserBreak = false;
    double UserBreakD = 0;
    std::unique_ptr<TSObject> FrameDefs;

    void Load(TSReader& R);
};

// The frame of one borehole log: its columns, project, location and the
// object data it shows.
class TYLO_Profil : public TYLO_EGroup {
    TS_CLASS(TYLO_Profil, TYLO_EGroup)
public:
    void Load(TSReader& R) override;
    TYLPG_ProfilDP PGParams;
    // Typed as the base class, so check for null and the actual class before casting.
    std::unique_ptr<TSObject> TheSV;
    // The bytes TheSV was read from: an object stream of its own, which the
    // converter loads into the current object embedded in the frame.
    QByteArray TheSVBytes;
};

// ---- Sections and site plans -------------------------------------------------------------------

class TYLO_SLinePoint : public TSObject {
    TS_CLASS(TYLO_SLinePoint, TSObject)
public:
    void Load(TSReader& R) override;
    double RX = 0, RY = 0;
    QString PrjID;
    qint16 LocID = 0;
};

class TYLO_LPBrg : public TSObject {
    TS_CLASS(TYLO_LPBrg, TSObject)
public:
    void Load(TSReader& R) override;
    QString PrjID;
    qint16 LocID = 0;
    double XCoord = 0, YCoord = 0, XCoordKorr = 0, YCoordKorr = 0;
    QString ShortName, LongName;
};

// Repeats the fields of TYLO_LPBrg without deriving from it, so the two borehole types cannot be
// cast into each other, and a field added to one does not appear in the other.
class TYLO_PSBrg : public TSObject {
    TS_CLASS(TYLO_PSBrg, TSObject)
public:
    void Load(TSReader& R) override;
    QString PrjID;
    qint16 LocID = 0;
    double XCoord = 0, YCoord = 0, XCoordKorr = 0, YCoordKorr = 0;
    double VIXCoord = 0, VIYCoord = 0;
    qint16 Abschnitt = 0;
    QString ShortName, LongName;
    double ZBeg = 0, ZEnd = 0;
    quint8 PosArt = 0;
    // The length is a rule of the data and not of the type: the array is empty until loaded, so
    // check its size before indexing.
    QByteArray ScUse;  // 50 bytes
};

// Both borehole lists are kept by X coordinate, largest first.
class TYLO_LPBrgL : public TYL_DescendingColl {
    TS_CLASS(TYLO_LPBrgL, TYL_DescendingColl)
public:
    const TYLO_LPBrg* Borehole(qsizetype I) const { return AtAs<TYLO_LPBrg>(I); }

protected:
    // Names the item class on which the unchecked cast in SortValue depends; the two must be
    // changed together.
    const TSClassInfo& ItemClass() const override { return TYLO_LPBrg::SClass; }
    // Sorts by XCoord, not by XCoordKorr. Boreholes at 80, 120 and 100 stand as 120, 100, 80, so
    // index 0 is the one with the largest X. Assigning a new XCoord to an item in the list does
    // not move it by itself.
    double SortValue(const TSObject* Item) const override
    {
        return static_cast<const TYLO_LPBrg*>(Item)->XCoord;
    }
};

class TYLO_SchnittBrg : public TYL_DescendingColl {
    TS_CLASS(TYLO_SchnittBrg, TYL_DescendingColl)
public:
    const TYLO_PSBrg* Borehole(qsizetype I) const { return AtAs<TYLO_PSBrg>(I); }

protected:
    const TSClassInfo& ItemClass() const override { return TYLO_PSBrg::SClass; }
    // Takes the plain XCoord here too, not VIXCoord or XCoordKorr, so the order need not agree
    // with those coordinates.
    double SortValue(const TSObject* Item) const override
    {
        return static_cast<const TYLO_PSBrg*>(Item)->XCoord;
    }
};

// The column records a scene holds.
struct TYLO_SceneColumns {
    TYLPG_EDinColDP DinColP;
    TYLPG_EAusbauDP AusbauP;
    TYLPG_ESondiDP SondiP;
    TYLPG_EProbenDP ProbenP;
    TYLPG_EGrundwDP GrundwP;
    TYLPG_EMSkalaDP MSkalaP;

    // Reads the records from one stream, one after the other, so their order is fixed by the
    // format, and a record that reads too much or too little shifts all that follow.
    void Load(TSReader& R);
};

class TYLO_SScene : public TSObject {
    TS_CLASS(TYLO_SScene, TSObject)
public:
    void Load(TSReader& R) override;
    QString ScName;
    quint8 ScType = 0;
    qint16 UsrWide = 0, OffX = 0, OffY = 0;
    TYLO_SceneColumns Columns;
    TYLBT_TextParam VTextP;
    // Kept beside Columns because site-plan scenes, which share TYLO_SceneColumns, have no special
    // column.
    TYLPG_ESonderDP SonderP;
};

struct TYLP_LPRahmDef {
    TYLBT_BaseLineParam RahmLineP;
    // Value-initialised, so all four switches are off until loaded; valid indices are 0 to 3.
    std::array<bool, 4> RahmDraw{};
    TYLBT_BaseLineParam GittLineP;
    std::array<bool, 2> GittDraw{};
    double GittStep = 0;
    TYLBT_Font TextFontP;
    quint32 TextFontC = 0;
    std::array<bool, 2> TextDraw{};
    quint8 TextKomma = 0;
};

struct TYLP_LPSymDef {
    TYLBT_SymbolParam SymbolP;
    // SymType, ColType and WidType each have a field name next to them (SymFld, ColFld, WidFld);
    // PenType has none.
    quint8 SymType = 0;
    QString SymFld;
    quint8 ColType = 0;
    QString ColFld;
    quint8 WidType = 0;
    QString WidFld;
    qint16 SWide = 0;
    quint8 PenType = 0;
};

// Shares its first fields with TYLO_SScene by name only, not through a common base, so code for
// one scene type cannot take the other.
class TYLO_PScene : public TSObject {
    TS_CLASS(TYLO_PScene, TSObject)
public:
    void Load(TSReader& R) override;
    QString ScName;
    quint8 ScType = 0;
    qint16 UsrWide = 0, OffX = 0, OffY = 0;
    TYLP_LPRahmDef LPRahmP;
    TYLP_LPSymDef LPSymP;
    TYLBT_BaseLineParam AnstrichP;
    TYLBT_TextParam VTextP;
    TYLO_SceneColumns Columns;
};

// A scene list: inside a graphic, or the root of a scene file of its own.
class TYLO_SScenen : public TSObject {
    TS_CLASS(TYLO_SScenen, TSObject)
public:
    void Load(TSReader& R) override;
    // A missing list counts as 0 scenes, so a loop from 0 to below SceneCount() is correct even
    // before a load.
    qsizetype SceneCount() const { return SceneList ? SceneList->Count() : 0; }
    // Requires an index below SceneCount(), as the list pointer is not tested here. The result
    // still belongs to the list and must not be deleted or kept beyond it.
    const TYLO_SScene* Scene(qsizetype I) const { return SceneList->AtAs<TYLO_SScene>(I); }

    // Belongs to this list, not to the graphic around it, so the two versions can differ within
    // one document.
    TLegacyVersion Version;
    TYLPG_ScaleP SaveScaleP;
    std::unique_ptr<TColl> SceneList;  // of TYLO_SScene
};

class TYLO_PScenen : public TSObject {
    TS_CLASS(TYLO_PScenen, TSObject)
public:
    void Load(TSReader& R) override;
    qsizetype SceneCount() const { return SceneList ? SceneList->Count() : 0; }
    // Same precondition as in TYLO_SScenen: with a null list no index is valid, so ask
    // SceneCount() first.
    const TYLO_PScene* Scene(qsizetype I) const { return SceneList->AtAs<TYLO_PScene>(I); }

    TLegacyVersion Version;
    TYLPG_ScaleP SaveScaleP;
    std::unique_ptr<TColl> SceneList;  // of TYLO_PScene
};

class TYLO_Schnitt : public TSObject {
    TS_CLASS(TYLO_Schnitt, TSObject)
public:
    void Load(TSReader& R) override;
    // The section owns its lists and scenes, and all four pointers are null until loaded. Pointers
    // obtained from Borehole() or Scene() end with the section.
    std::unique_ptr<TYLO_SchnittBrg> BrgList;
    std::unique_ptr<TColl> PrjList;   // of TPJO_BasicPrjParam
    std::unique_ptr<TColl> SchnittL;  // of TYLO_SLinePoint
    std::unique_ptr<TYLO_SScenen> Scenen;
    double Meridian = 0;
    TYLPG_ScaleP ScaleP;
    // Is 0 until loaded, so test it before dividing by it.
    double HorScale = 0;
    qint32 PosX = 0, PosY = 0;
    bool KonfPage = false, KonfPrj = false, KonfLay = false;
    // Decides whether CutNNValue counts. The value cannot show this itself, because 0 is both its
    // start value and a possible setting.
    bool CutNN = false;
    double CutNNValue = 0;
    bool Sueden = false;
    QString CalcNNVar;
};

class TYLO_Plan : public TSObject {
    TS_CLASS(TYLO_Plan, TSObject)
public:
    void Load(TSReader& R) override;
    // Holds TYLO_LPBrg items, whereas a section's list holds TYLO_PSBrg; the accessor has the same
    // name in both but returns different types.
    std::unique_ptr<TYLO_LPBrgL> BrgList;
    std::unique_ptr<TColl> PrjList;  // of TPJO_BasicPrjParam
    std::unique_ptr<TYLO_PScenen> Scenen;
    double Meridian = 0;
    TYLPG_ScaleP ScaleP;
    bool RoundEcken = false;
    // Both start at 0, so a plan that has not been loaded gives no usable step or divisor.
    double StepWide = 0, MapScale = 0;
    qint32 PosX = 0, PosY = 0;
    bool KonfPage = false, KonfPrj = false;
    qint16 DPBZAnWide = 0;
    bool DPBZIgnLimit = false, DPBZOver = false, DPBZCenter = false;
    bool Sueden = false;
};
