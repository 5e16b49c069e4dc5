/*
 * Reads the parameter records of log columns, sections, site plans and their scenes from a legacy
 * stream, field by field in stored order. An element's Load runs the inherited part first and then
 * its parameter record, and most version differences are settled by asking LegacyGraphicVersion()
 * on the way. A scene list opened as a file of its own lends its version to the records below it,
 * provided that a TStandaloneSceneLoadScope is active on the thread. The records carry no field
 * marks, so each read has to take exactly the stored bytes or everything after it shifts.
 * RegisterLegacyGraphicClasses has to run before objects are loaded by their stream ID.
 */
#include "core/legacy/YL_LogElements.h"

#include "core/EQuarvoError.h"
#include "core/legacy/WBO_Dictionaries.h"

TS_CLASS_IMPL(TYLPG_LTableCol)
TS_CLASS_IMPL(TYLO_PGElement)
TS_CLASS_IMPL(TYLO_EDinCol)
TS_CLASS_IMPL(TYLO_EAusbau)
TS_CLASS_IMPL(TYLO_EProben)
TS_CLASS_IMPL(TYLO_EMSkala)
TS_CLASS_IMPL(TYLO_EGrundW)
TS_CLASS_IMPL(TYLO_ESondi)
TS_CLASS_IMPL(TYLO_ESonder)
TS_CLASS_IMPL(TYLO_ELTable)
TS_CLASS_IMPL(TYLO_ESCText)
TS_CLASS_IMPL(TYLO_EVarPict)
TS_CLASS_IMPL(TYLO_EGGL)
TS_CLASS_IMPL(TYLO_DinCol)
TS_CLASS_IMPL(TYLO_Ausbau)
TS_CLASS_IMPL(TYLO_Proben)
TS_CLASS_IMPL(TYLO_SCText)
TS_CLASS_IMPL(TYLO_MSkala)
TS_CLASS_IMPL(TYLO_Grundw)
TS_CLASS_IMPL(TYLO_Sondi)
TS_CLASS_IMPL(TYLO_Sonder)
TS_CLASS_IMPL(TYLO_VarPict)
TS_CLASS_IMPL(TYLO_GGL)
TS_CLASS_IMPL(TYLO_LTable)
TS_CLASS_IMPL(TYLO_Profil)
TS_CLASS_IMPL(TYLO_SLinePoint)
TS_CLASS_IMPL(TYLO_LPBrg)
TS_CLASS_IMPL(TYLO_PSBrg)
TS_CLASS_IMPL(TYLO_LPBrgL)
TS_CLASS_IMPL(TYLO_SchnittBrg)
TS_CLASS_IMPL(TYLO_SScene)
TS_CLASS_IMPL(TYLO_PScene)
TS_CLASS_IMPL(TYLO_SScenen)
TS_CLASS_IMPL(TYLO_PScenen)
TS_CLASS_IMPL(TYLO_Schnitt)
TS_CLASS_IMPL(TYLO_Plan)

namespace {

// One flag per thread, so a scene file loaded on one thread does not change how another thread
// picks its version.
thread_local bool tStandaloneSceneLoad = false;

// A selection list field: none reads as an empty list, and an empty list
// gets one empty selection, which the log columns take for "all data".
std::unique_ptr<TIVO_Selections> SelectionsWithOne(std::unique_ptr<TIVO_Selections> List)
{
    // A null list passes through both steps: an empty list is made, then one selection is
    // inserted. A list that already has items comes back unchanged.
    if (!List) List = std::make_unique<TIVO_Selections>();
    if (List->Count() == 0) List->Insert(std::make_unique<TIVO_DatSelection>());
    return List;
}

// While a scene file of its own is read, its column records follow its
// version; the lent version ends with the scope, also on failure.
class TSceneVersionScope {
public:
    // Does nothing while a scene list is read as part of a graphic, so the column records then go
    // on following the graphic's version.
    explicit TSceneVersionScope(TLegacyVersion Version) : FVersion(Version)
    {
        if (StandaloneSceneLoad()) {
            // The address of the member is passed on, not that of the parameter, which is gone
            // once the constructor returns. This object therefore has to live as long as the
            // records are being read.
            LegacyGraphicDetail::SetSceneVersion(&FVersion);
            FActive = true;
        }
    }
    ~TSceneVersionScope()
    {
        // FActive keeps a scope that has set nothing from clearing a version.
        if (FActive) LegacyGraphicDetail::SetSceneVersion(nullptr);
    }
    // A copy would clear the version a second time, and the registered address would still point
    // at the first object.
    TSceneVersionScope(const TSceneVersionScope&) = delete;
    TSceneVersionScope& operator=(const TSceneVersionScope&) = delete;

private:
    TLegacyVersion FVersion;
    bool FActive = false;
};

}  // namespace

// Remembers the earlier value in place of assuming false. With two nested scopes the inner one
// puts back true, and only the outer one ends the standalone mode.
TStandaloneSceneLoadScope::TStandaloneSceneLoadScope() : FSaved(tStandaloneSceneLoad)
{
    tStandaloneSceneLoad = true;
}

TStandaloneSceneLoadScope::~TStandaloneSceneLoadScope()
{
    tStandaloneSceneLoad = FSaved;
}

bool StandaloneSceneLoad()
{
    return tStandaloneSceneLoad;
}

// ---- Records -----------------------------------------------------------------------------------

void TYLPG_ScaleP::Load(TSReader& R)
{
    // Two 16-bit numbers, two 6-byte reals and three one-byte flags, 19 bytes in every version.
    BSVerScale = R.ReadInt16();
    BSOVerScale = R.ReadInt16();
    BSDrawVon = R.ReadReal();
    BSDrawBis = R.ReadReal();
    BSDrawAuto = R.ReadBoolean();
    BSAutoScale = R.ReadBoolean();
    BSPageScale = R.ReadBoolean();
}

// Only the two automatic settings are switched on; the other members keep the initial values of
// the struct.
TYLPG_ScaleP TYLPG_ScaleP::Default()
{
    TYLPG_ScaleP p;
    p.BSDrawAuto = true;
    p.BSAutoScale = true;
    return p;
}

void TYLPG_EDinColDP::Load(TSReader& R)
{
    const TLegacyVersion v = LegacyGraphicVersion();
    ActTabDesc = R.ReadDescriptor();
    ActTabAuto = R.ReadBoolean();
    ActQBEDesc = R.ReadDescriptor();
    // Not a stored field. It is set here without taking a byte from the stream.
    NullBased = false;
    ColDrawType = R.ReadByte();
    TrcDrvBS = R.ReadBoolean();
    TrcDrvBSArt = R.ReadByte();
    // In files before 0.9 a value above 2 is replaced by 0, so a stored 3 becomes 0 while a 2 is
    // kept.
    if (v.Hi == 0 && v.Lo < 9 && TrcDrvBSArt > 2) TrcDrvBSArt = 0;
    TrcDrvBSWide = R.ReadInt16();
    BSColDraw = R.ReadBoolean();
    TrcDrvTxArt = R.ReadByte();
    TrcDrvTxAlign = R.ReadByte();
    TXWhat = R.ReadByte();
    TXFormel = R.ReadString();
    TXReducEqual = R.ReadBoolean();
    TXTeufe = R.ReadBoolean();
    TXTeufeNN = R.ReadBoolean();
    TXGeologie = R.ReadBoolean();
    TXFont.Load(R);
    TXFontC = R.ReadWord32();
    TXFontOpaque = R.ReadBoolean();
    LNRand.Load(R);
    LNGrenze.Load(R);
    LNAnstrich.Load(R);
    TabUmrType = R.ReadByte();
    TabUmrFill.Load(R);
    KSDraw = R.ReadBoolean();
    KSColor = R.ReadWord32();
    BSDrawFilter = R.ReadBoolean();
    SignLineWide = R.ReadBoolean();
    WhatSignUse = R.ReadByte();
    NoDrawCol = R.ReadBoolean();
    DrawVertLine = R.ReadBoolean();
    BSTransparent = R.ReadBoolean();
    DepthRelSubs = R.ReadBoolean();
    IgnDBBS = R.ReadBoolean();
    // The query fields exist from Lo 15 on. They lie before the nine skipped bytes, so the
    // condition has to match the file exactly or the next record starts in the wrong place.
    if (v.Lo > 14) {
        SignSVQuery = R.ReadBoolean();
        SVQueryType = R.ReadByte();
        SVQueryField = R.ReadString();
        SVQueryDef = R.ReadString();
        SVQuerySign.SignTab = R.ReadDescriptor();
        SVQuerySign.SignNr1 = R.ReadInt16();
        SVQuerySign.SignNr2 = R.ReadInt16();
        SVQuerySign.PenCol = R.ReadWord32();
        SVQuerySign.BackCol = R.ReadWord32();
        SVQueryFile = R.ReadString();
        SVQueryID = R.ReadInt16();
    } else {
        // Every query field is reset, so a record object that is loaded a second time doesn't keep
        // values from a newer file.
        SignSVQuery = false;
        SVQueryType = 0;
        SVQueryField.clear();
        SVQueryDef.clear();
        SVQuerySign = TYLPG_SVQuerySign();
        SVQueryFile.clear();
        SVQueryID = 0;
    }
    // These bytes hold nothing that is used, but they have to be consumed, because the next record
    // or element follows directly behind them.
    SkipLegacyBytes(R, 9);
}

void TYLPG_EProbenDP::Load(TSReader& R)
{
    PrbDrawType = R.ReadByte();
    TrcDrvPB = R.ReadBoolean();
    TrcDrvPBArt = R.ReadByte();
    TrcDrvPBWide = R.ReadInt16();
    // Only 0 is replaced. A stored width of 5 stays 5.
    if (TrcDrvPBWide == 0) TrcDrvPBWide = 20;
    TrcDrvPBHigh = R.ReadInt16();
    PBColDraw = R.ReadBoolean();
    PBDrawInt = R.ReadBoolean();
    PBArten = R.ReadString();
    TrcDrvTxArt = R.ReadByte();
    TrcDrvTxAlign = R.ReadByte();
    // The same mending for the text alignment: 0 becomes 3, and other values are taken as stored.
    if (TrcDrvTxAlign == 0) TrcDrvTxAlign = 3;
    TXText = R.ReadBoolean();
    TXFormel = R.ReadString();
    TXTeufeNN = R.ReadBoolean();
    TXAnstrich = R.ReadBoolean();
    TXFont.Load(R);
    TXFontC = R.ReadWord32();
    LNGrenze.Load(R);
    LNAnstrich.Load(R);
    LNRand.Load(R);
    // The three line records above are read as boundary, leader and border in this order, which
    // differs from the order in TYLPG_EDinColDP, where LNRand comes first.
    PBCorrBreite = R.ReadBoolean();
    PBIgnoreLapp = R.ReadBoolean();
    PBArtenAsExcl = R.ReadBoolean();
    SkipLegacyBytes(R, 13);
}

void TYLPG_ESondiDP::Load(TSReader& R)
{
    const TLegacyVersion v = LegacyGraphicVersion();
    SondiName = R.ReadString();
    ActTabAuto = R.ReadBoolean();
    SOVerStep = R.ReadReal();
    SOVerTeil = R.ReadByte();
    SOVerText = R.ReadBoolean();
    SOVerNN = R.ReadBoolean();
    SOVerKomma = R.ReadByte();
    SOVerMainLine.Load(R);
    SOVerHelpLine.Load(R);
    SOHorStep = R.ReadReal();
    SOHorTeil = R.ReadByte();
    SOHorLogScale = R.ReadBoolean();
    SOHorSpiegel = R.ReadBoolean();
    SOHorUser = R.ReadBoolean();
    SOHorUserVon = R.ReadReal();
    SOHorUserBis = R.ReadReal();
    SOHorAbstand = R.ReadInt16();
    SOHorText = R.ReadBoolean();
    SOHorKomma = R.ReadByte();
    SOHorMainLine.Load(R);
    SOHorHelpLine.Load(R);
    SOGittVorder = R.ReadBoolean();
    SOGittFont.Load(R);
    SOGittFontC = R.ReadWord32();
    SOHeaderDraw = R.ReadBoolean();
    SOWertFont.Load(R);
    SOWertFontC = R.ReadWord32();
    SOWertWHor = R.ReadBoolean();
    SOWertOverX = R.ReadBoolean();
    SOWertCenter = R.ReadBoolean();
    SOWertDNull = R.ReadBoolean();
    SOWertINull = R.ReadBoolean();
    SOWertLine.Load(R);
    SOTypVerb = R.ReadByte();
    SOPointWideX = R.ReadInt16();
    // Zero and negative widths become 10, while 1 is the smallest stored width that is kept.
    if (SOPointWideX < 1) SOPointWideX = 10;
    R.ReadWord32();  // the caption colour of old files, replaced below
    SOPointWideY = R.ReadInt16();
    SOFill.Load(R);
    SOLineToNull = R.ReadBoolean();
    SOGittEndLen = R.ReadByte();
    // The fields from here to SODiffKomma are given defaults before the version test, because
    // files up to Lo 10 store none of them. From Lo 11 the reads below overwrite them.
    GittFill = TYLBT_RasterFillParam::Default();
    GittFill.PenInd = 0;
    SymbParam = TYLBT_SymbolParam::Default();
    // This has to come after SOGittFont is loaded, since it copies that font.
    SOCaptFont = SOGittFont;
    // The block for Lo 11 on reads a caption font but no caption colour, so the grid colour
    // applies in every version.
    SOCaptFontC = SOGittFontC;
    PBArten.clear();
    SecSondiName.clear();
    SecPBArten.clear();
    SODiffKomma = 0;
    if (v.Lo > 10) {
        GittFill.Load(R);
        SymbParam.Load(R);
        SOCaptFont.Load(R);
        PBArten = R.ReadString();
        SecSondiName = R.ReadString();
        SecPBArten = R.ReadString();
        SODiffKomma = R.ReadByte();
    }
    // Both exclusion flags are stored in all versions, but behind the optional block, so they
    // can't be read any earlier.
    PBArtenAsExcl = R.ReadBoolean();
    SecPBArtenAsExcl = R.ReadBoolean();
    // Below Lo 14 nothing is read for the two lists. In a fresh record they are still null at this
    // point, and the calls below turn each into a list with one empty selection.
    if (v.Lo > 13) {
        MessSelections = GetTyped<TIVO_Selections>(R);
        SecMessSelections = GetTyped<TIVO_Selections>(R);
    }
    MessSelections = SelectionsWithOne(std::move(MessSelections));
    SecMessSelections = SelectionsWithOne(std::move(SecMessSelections));
    SkipLegacyBytes(R, 13);
}

void TYLPG_EAusbauDP::Load(TSReader& R)
{
    ASBHorScale = R.ReadInt16();
    ASBHorScaleKorr = R.ReadBoolean();
    ASBHorAutoScale = R.ReadBoolean();
    TrcDrvASB = R.ReadBoolean();
    TrcDrvASArt = R.ReadByte();
    ASBColDraw = R.ReadBoolean();
    ASBDrawWand = R.ReadBoolean();
    ASBWandColor = R.ReadWord32();
    ASBLineWide = R.ReadInt16();
    TrcDrvTxArt = R.ReadByte();
    TXTeufe = R.ReadBoolean();
    TXTeufeNN = R.ReadBoolean();
    // The byte is stored, but its value is dropped and TXDummy is false for every file. Leaving
    // out the read would shift the text options that follow.
    R.ReadByte();
    TXDummy = false;
    TXTransOpt = GetTypedColl<TWBO_DSTransOpt>(R);
    TXFont.Load(R);
    TXFontC = R.ReadWord32();
    ASBHorConst = R.ReadByte();
    SignLineWide = R.ReadBoolean();
    // Lo 7 and below store neither the flag nor the distances. Such files get automatic distances
    // and an array of zeros.
    if (LegacyGraphicVersion().Lo >= 8) {
        ASBAutoDist = R.ReadBoolean();
        // The length of the array decides how many 16-bit values are taken, so changing its size
        // would change the stored layout. The same holds for HideRT below.
        for (qint16& d : ASBDistanzen)
            d = R.ReadInt16();
    } else {
        ASBAutoDist = true;
        ASBDistanzen.fill(0);
    }
    HideBohrl = R.ReadBoolean();
    HideSEinb = R.ReadBoolean();
    for (bool& h : HideRT)
        h = R.ReadBoolean();
    SkipLegacyBytes(R, 3);
    // Not stored in the file, so it is emptied for each load.
    DrawVersion.clear();
}

void TYLPG_EGrundwDP::Load(TSReader& R)
{
    // No field of this record depends on the version; its layout is the same for every Lo.
    ActTabDesc = R.ReadDescriptor();
    ActTabAuto = R.ReadBoolean();
    GWTrc = R.ReadBoolean();
    TXFont.Load(R);
    TXFontC = R.ReadWord32();
    GWTiefe = R.ReadBoolean();
    GWNN = R.ReadBoolean();
    GWText = R.ReadBoolean();
    TXKomma = R.ReadByte();
    GWAnstriche = R.ReadBoolean();
    GWASColor = R.ReadWord32();
    GWDRColor = R.ReadWord32();
    GWCorrBreite = R.ReadBoolean();
    TXFontOpaque = R.ReadBoolean();
    GWText2 = R.ReadBoolean();
    SkipLegacyBytes(R, 13);
}

void TYLPG_EMSkalaDP::Load(TSReader& R)
{
    MSTyp = R.ReadByte();
    MSOrient = R.ReadByte();
    MSColSk = R.ReadWord32();
    MSColAn = R.ReadWord32();
    MSMess = R.ReadBoolean();
    MSStep = R.ReadReal();
    MSUseO = R.ReadBoolean();
    MSBeg = R.ReadReal();
    MSEnd = R.ReadReal();
    MSTeil = R.ReadByte();
    TXFont.Load(R);
    TXFontC = R.ReadWord32();
    TXKomma = R.ReadByte();
    MSFact = R.ReadReal();
    // The negated comparison catches 0 and negative values, and it would catch NaN too, for which
    // every comparison is false. A factor of 0.5 is kept.
    if (!(MSFact > 0)) MSFact = 1;
    SkipLegacyBytes(R, 10);
}

void TYLPG_ESonderDP::Load(TSReader& R)
{
    ActTabDesc = R.ReadDescriptor();
    ActTabAuto = R.ReadBoolean();
    SpezCode = R.ReadInt16();
    DrawColor = R.ReadWord32();
    DrawText = R.ReadBoolean();
    TXFont.Load(R);
    TXFontC = R.ReadWord32();
    SkipLegacyBytes(R, 15);
}

// Stands in for the stored record in section scenes below Lo 5, where TYLO_SScene::Load finds none
// in the file.
TYLPG_ESonderDP TYLPG_ESonderDP::Default()
{
    TYLPG_ESonderDP p;
    p.ActTabAuto = true;
    p.SpezCode = 16;
    p.TXFont = TYLBT_Font::Default();
    // Has to follow the font assignment, which would otherwise overwrite the weight.
    p.TXFont.lfWeight = 200;
    return p;
}

void TYLPG_LTableCol::Load(TSReader& R)
{
    TextMakro = R.ReadString();
    // A stored byte between TextMakro and TrcNumb whose value is not kept. It is read only to move
    // on.
    R.ReadByte();
    TrcNumb = R.ReadByte();
    TXFont.Load(R);
    TXFontC = R.ReadWord32();
    HorAlign = R.ReadByte();
    VerAlign = R.ReadByte();
    ColWide = R.ReadInt16();
    IgnDBBS = R.ReadBoolean();
    RemoveDups = R.ReadBoolean();
    ReplBS = R.ReadBoolean();
    SkipLegacyBytes(R, 5);
}

void TYLPG_LTableParam::Load(TSReader& R)
{
    const TLegacyVersion v = LegacyGraphicVersion();
    ActTabDesc = R.ReadDescriptor();
    ActTabAuto = R.ReadBoolean();
    TopMargin = R.ReadInt16();
    // Up to Lo 12 one margin is stored and applies to all four sides: a TopMargin of 5 makes the
    // other three 5 as well.
    if (v.Lo > 12) {
        BottomMargin = R.ReadInt16();
        LeftMargin = R.ReadInt16();
        RightMargin = R.ReadInt16();
    } else {
        BottomMargin = LeftMargin = RightMargin = TopMargin;
    }
    LNRand.Load(R);
    LNHorLines.Load(R);
    LNVerLines.Load(R);
    ColDefs = GetTypedColl<TYLPG_LTableCol>(R);
    // The version is tested a second time because these two fields lie behind the lines and the
    // column definitions, not next to the margins.
    if (v.Lo > 12) {
        PBArten = R.ReadString();
        // Read without a type check, so the object is of whichever registered class its stored ID
        // names.
        ReportDefs = R.Get();
    }
    PBArtenAsExcl = R.ReadBoolean();
    CheckEmptyLines = R.ReadBoolean();
    CheckColBeg = R.ReadBoolean();
    if (v.Lo > 13) MessSelections = GetTyped<TIVO_Selections>(R);
    // Runs for every version, so the table has at least one selection whether the file stored
    // none, a null reference or an empty list.
    MessSelections = SelectionsWithOne(std::move(MessSelections));
    SkipLegacyBytes(R, 13);
}

void TYLPG_VarPictParam::Load(TSReader& R)
{
    TheVar = R.ReadString();
    TrcNumb = R.ReadByte();
    TXWhat = R.ReadByte();
    ImageSource = R.ReadByte();
    ImageLayer = R.ReadByte();
    PrintIcon = R.ReadBoolean();
    SkipLegacyBytes(R, 1);
}

void TYLPG_GRFChartParam::Load(TSReader& R)
{
    // The chart type is not in the stream. It is fixed here, and the chart object itself follows
    // with its own stream ID.
    GRFChartType = grf_GGLChart;
    GRFChart = R.Get();
    SkipLegacyBytes(R, 4);
}

// ---- Log elements ------------------------------------------------------------------------------

void TYLO_PGElement::Load(TSReader& R)
{
    // The inherited fields come first in the stream. Derived columns call this method in turn
    // before they read their parameters.
    inherited::Load(R);
    FirstPSet = R.ReadBoolean();
    // The four values of the rectangle and the coordinate after it take 2 or 4 bytes each,
    // depending on the version in force.
    InnRect = ReadLegacyRect(R);
    GOKBeg = ReadLegacyCoord(R);
}

void TYLO_EVarPict::Load(TSReader& R)
{
    inherited::Load(R);
    VarPictParam.Load(R);
}

void TYLO_EGGL::Load(TSReader& R)
{
    inherited::Load(R);
    GRFChartParam.Load(R);
}

void TYLPG_ProfilDP::Load(TSReader& R)
{
    const TLegacyVersion v = LegacyGraphicVersion();
    JoinTyp = R.ReadByte();
    // Stored without a stream ID.
    ThePrjID = std::make_unique<TPJO_PrjID>();
    // Load is called directly on a new object. R.Get() would take the first bytes of the record
    // for a stream ID.
    ThePrjID->Load(R);
    ActLocID = R.ReadInt16();
    ActINVID = v.Lo > 12 ? R.ReadString16() : QString();
    ScaleP.Load(R);
    // These four values apply when the file is too old to store them. Lo 10 brings ScaleVon and
    // VertAlign, and Lo 11 adds the two break fields, so a Lo 10 file still ends up with UserBreak
    // false.
    ScaleVon.clear();
    VertAlign = true;
    UserBreak = false;
    UserBreakD = 0;
    if (v.Lo > 9) {
        ScaleVon = R.ReadString();
        VertAlign = R.ReadBoolean();
        if (v.Lo > 10) {
            UserBreak = R.ReadBoolean();
            UserBreakD = R.ReadReal();
        }
    }
    // Comes last in the record, although it depends on the same version as ActINVID further up.
    if (v.Lo > 12) FrameDefs = R.Get();
}

void TYLO_Profil::Load(TSReader& R)
{
    inherited::Load(R);
    PGParams.Load(R);
    // The position is taken before the object is read, so the bytes cut out below include its
    // stream ID and can be read again as a complete object.
    const qint64 start = R.Stream().Position();
    TheSV = R.Get();
    // With a null reference TheSVBytes is left as it was. Otherwise mid() makes a copy, which no
    // longer depends on the stream.
    if (TheSV) TheSVBytes = R.Stream().Bytes().mid(start, R.Stream().Position() - start);
}

// ---- Sections and site plans -------------------------------------------------------------------

void TYLO_SLinePoint::Load(TSReader& R)
{
    // The coordinates come first here, whereas in the two borehole records below PrjID and LocID
    // lead.
    RX = ReadLegacyExtended(R);
    RY = ReadLegacyExtended(R);
    PrjID = R.ReadString6();
    LocID = R.ReadInt16();
}

void TYLO_LPBrg::Load(TSReader& R)
{
    PrjID = R.ReadString6();
    LocID = R.ReadInt16();
    XCoord = ReadLegacyExtended(R);
    YCoord = ReadLegacyExtended(R);
    XCoordKorr = ReadLegacyExtended(R);
    YCoordKorr = ReadLegacyExtended(R);
    ShortName = R.ReadString();
    LongName = R.ReadString();
}

void TYLO_PSBrg::Load(TSReader& R)
{
    PrjID = R.ReadString6();
    LocID = R.ReadInt16();
    XCoord = ReadLegacyExtended(R);
    YCoord = ReadLegacyExtended(R);
    XCoordKorr = ReadLegacyExtended(R);
    YCoordKorr = ReadLegacyExtended(R);
    // Up to YCoordKorr the layout equals that of TYLO_LPBrg. These three fields then come before
    // the two names, so the names can't be read by shared code that expects them right after the
    // coordinates.
    VIXCoord = R.ReadReal();
    VIYCoord = R.ReadReal();
    Abschnitt = R.ReadInt16();
    ShortName = R.ReadString();
    LongName = R.ReadString();
    ZBeg = R.ReadReal();
    ZEnd = R.ReadReal();
    PosArt = R.ReadByte();
    // The buffer needs its full 50 bytes before the read, because ReadRaw writes straight into its
    // memory.
    ScUse = QByteArray(50, '\0');
    R.ReadRaw(ScUse.data(), 50);
}

void TYLO_SceneColumns::Load(TSReader& R)
{
    // Six records without IDs or lengths lie back to back. If one of them takes a byte too many or
    // too few, all the later ones are read wrongly. The order is the same for section scenes and
    // plan scenes.
    DinColP.Load(R);
    AusbauP.Load(R);
    SondiP.Load(R);
    ProbenP.Load(R);
    GrundwP.Load(R);
    MSkalaP.Load(R);
}

void TYLO_SScene::Load(TSReader& R)
{
    ScName = R.ReadString();
    ScType = R.ReadByte();
    UsrWide = R.ReadInt16();
    OffX = R.ReadInt16();
    OffY = R.ReadInt16();
    Columns.Load(R);
    VTextP.Load(R);
    SkipLegacyBytes(R, 16);
    // Asks for the version of the section scene identifier, not for the graphic's. A scene list of
    // Lo 4 inside a graphic of Lo 15 thus gets the default here, even though its column records
    // are read as Lo 15.
    if (LegacyLoadedVersion(LegacySectionSceneStreamID).Lo >= 5)
        SonderP.Load(R);
    else
        SonderP = TYLPG_ESonderDP::Default();
}

void TYLO_PScene::Load(TSReader& R)
{
    ScName = R.ReadString();
    ScType = R.ReadByte();
    UsrWide = R.ReadInt16();
    OffX = R.ReadInt16();
    OffY = R.ReadInt16();
    LPRahmP.RahmLineP.Load(R);
    // The flag arrays are read at their declared length, one byte per flag, so their sizes are
    // part of the stored layout.
    for (bool& b : LPRahmP.RahmDraw)
        b = R.ReadBoolean();
    LPRahmP.GittLineP.Load(R);
    for (bool& b : LPRahmP.GittDraw)
        b = R.ReadBoolean();
    LPRahmP.GittStep = R.ReadReal();
    LPRahmP.TextFontP.Load(R);
    LPRahmP.TextFontC = R.ReadWord32();
    for (bool& b : LPRahmP.TextDraw)
        b = R.ReadBoolean();
    LPRahmP.TextKomma = R.ReadByte();
    LPSymP.SymbolP.Load(R);
    LPSymP.SymType = R.ReadByte();
    LPSymP.SymFld = R.ReadString();
    LPSymP.ColType = R.ReadByte();
    LPSymP.ColFld = R.ReadString();
    LPSymP.WidType = R.ReadByte();
    LPSymP.WidFld = R.ReadString();
    LPSymP.SWide = R.ReadInt16();
    LPSymP.PenType = R.ReadByte();
    AnstrichP.Load(R);
    // Here the text parameters come before the columns; in TYLO_SScene they come after them. There
    // is also no SonderP at the end of this record.
    VTextP.Load(R);
    Columns.Load(R);
    SkipLegacyBytes(R, 16);
}

void TYLO_SScenen::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, LegacySectionSceneStreamID);
    Version = header.Version();
    // Has to stand after the header, which supplies the version, and before the list, whose column
    // records use it. It needs a name, as an unnamed object would be destroyed at the end of this
    // line.
    const TSceneVersionScope scope(Version);
    SaveScaleP.Load(R);
    SceneList = GetTypedColl<TYLO_SScene>(R);
}

void TYLO_PScenen::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, LegacyPlanSceneStreamID);
    Version = header.Version();
    // Works as in TYLO_SScenen, but with the version of the plan scene identifier.
    const TSceneVersionScope scope(Version);
    SaveScaleP.Load(R);
    SceneList = GetTypedColl<TYLO_PScene>(R);
}

void TYLO_Schnitt::Load(TSReader& R)
{
    BrgList = GetTyped<TYLO_SchnittBrg>(R);
    PrjList = GetTypedColl<TPJO_BasicPrjParam>(R);
    SchnittL = GetTypedColl<TYLO_SLinePoint>(R);
    // Unless a standalone load is in progress, the scene list lends no version, so its column
    // records are read by the graphic's version.
    Scenen = GetTyped<TYLO_SScenen>(R);
    Meridian = ReadLegacyExtended(R);
    ScaleP.Load(R);
    HorScale = R.ReadReal();
    PosX = ReadLegacyCoord(R);
    PosY = ReadLegacyCoord(R);
    KonfPage = R.ReadBoolean();
    KonfPrj = R.ReadBoolean();
    KonfLay = R.ReadBoolean();
    const TLegacyVersion v = LegacyGraphicVersion();
    // With another Hi none of the optional fields is read, whatever Lo is. With Hi 0, Lo 9 and 10
    // have the two cut fields and Sueden, and from Lo 11 a string follows.
    if (v.Hi == 0) {
        if (v.Lo > 8) {
            CutNN = R.ReadBoolean();
            CutNNValue = R.ReadReal();
            Sueden = R.ReadBoolean();
        }
        if (v.Lo > 10) CalcNNVar = R.ReadString();
    }
}

void TYLO_Plan::Load(TSReader& R)
{
    BrgList = GetTyped<TYLO_LPBrgL>(R);
    PrjList = GetTypedColl<TPJO_BasicPrjParam>(R);
    Scenen = GetTyped<TYLO_PScenen>(R);
    Meridian = ReadLegacyExtended(R);
    ScaleP.Load(R);
    RoundEcken = R.ReadBoolean();
    StepWide = R.ReadReal();
    MapScale = R.ReadReal();
    PosX = ReadLegacyCoord(R);
    PosY = ReadLegacyCoord(R);
    KonfPage = R.ReadBoolean();
    KonfPrj = R.ReadBoolean();
    DPBZAnWide = R.ReadInt16();
    DPBZIgnLimit = R.ReadBoolean();
    DPBZOver = R.ReadBoolean();
    DPBZCenter = R.ReadBoolean();
    const TLegacyVersion v = LegacyGraphicVersion();
    // The byte is consumed only if both conditions hold. At Lo 8 the record has already ended, so
    // reading it there would take the first byte of whatever comes next.
    Sueden = v.Hi == 0 && v.Lo > 8 ? R.ReadBoolean() : false;
}

// ---- Registration ------------------------------------------------------------------------------

void RegisterLegacyGraphicClasses()
{
    // Makes the classes known to the stream, so that R.Get() and the typed reads can create an
    // object from a stored ID. Records that their owner loads directly, such as TYLPG_ScaleP or
    // TYLPG_EDinColDP, have no entry.
    RegisterLegacyTableClass<TInt16Obj>();
    RegisterLegacyTableClass<TSBitmap>();
    RegisterLegacyTableClass<TPALO_UsrFillEntry>();
    RegisterLegacyTableClass<TPALO_UsrFillPal>();
    RegisterLegacyTableClass<TPALO_UsrLineEntry>();
    RegisterLegacyTableClass<TPALO_UsrLinePal>();
    RegisterLegacyTableClass<TPALO_UsrFontEntry>();
    RegisterLegacyTableClass<TPALO_UsrFontPal>();
    RegisterLegacyTableClass<TPALO_UsrSymbEntry>();
    RegisterLegacyTableClass<TPALO_UsrSymbPal>();
    RegisterLegacyTableClass<TPALO_UserPals>();
    RegisterLegacyTableClass<TYL_Coll>();
    RegisterLegacyTableClass<TYLO_Layer>();
    RegisterLegacyTableClass<TYLO_Layers>();
    RegisterLegacyTableClass<TYLO_PrjSystem>();
    RegisterLegacyTableClass<TYLO_Unit>();
    RegisterLegacyTableClass<TYLO_Units>();
    RegisterLegacyTableClass<TYL_LayoutList>();
    RegisterLegacyTableClass<TYL_LayoutGroup>();
    RegisterLegacyTableClass<TYL_LayoutReport>();
    RegisterLegacyTableClass<TYL_LayoutImage>();
    RegisterLegacyTableClass<TYLO_EBasis>();
    RegisterLegacyTableClass<TYLO_EBaseRectangle>();
    RegisterLegacyTableClass<TYLO_ERectangle>();
    RegisterLegacyTableClass<TYLO_EEllipse>();
    RegisterLegacyTableClass<TYLO_ECircle>();
    RegisterLegacyTableClass<TYLO_ELine>();
    RegisterLegacyTableClass<TYLO_EPolyPoint>();
    RegisterLegacyTableClass<TYLO_EPolyline>();
    RegisterLegacyTableClass<TYLO_EText>();
    RegisterLegacyTableClass<TYLO_EPicture>();
    RegisterLegacyTableClass<TYLO_ESymbol>();
    RegisterLegacyTableClass<TYLO_GroupElements>();
    RegisterLegacyTableClass<TYLO_EGroup>();
    RegisterLegacyTableClass<TYLO_Rectangle>();
    RegisterLegacyTableClass<TYLO_Ellipse>();
    RegisterLegacyTableClass<TYLO_Circle>();
    RegisterLegacyTableClass<TYLO_Line>();
    RegisterLegacyTableClass<TYLO_PolyLine>();
    RegisterLegacyTableClass<TYLO_Text>();
    RegisterLegacyTableClass<TYLO_Picture>();
    RegisterLegacyTableClass<TYLO_Symbol>();
    RegisterLegacyTableClass<TYLO_PGElement>();
    RegisterLegacyTableClass<TYLO_EDinCol>();
    RegisterLegacyTableClass<TYLO_DinCol>();
    RegisterLegacyTableClass<TYLO_Profil>();
    RegisterLegacyTableClass<TYLO_EAusbau>();
    RegisterLegacyTableClass<TYLO_Ausbau>();
    RegisterLegacyTableClass<TYLO_EProben>();
    RegisterLegacyTableClass<TYLO_Proben>();
    RegisterLegacyTableClass<TYLO_ESCText>();
    RegisterLegacyTableClass<TYLO_SCText>();
    RegisterLegacyTableClass<TYLO_EMSkala>();
    RegisterLegacyTableClass<TYLO_MSkala>();
    RegisterLegacyTableClass<TYLO_EGrundW>();
    RegisterLegacyTableClass<TYLO_Grundw>();
    RegisterLegacyTableClass<TYLO_ESondi>();
    RegisterLegacyTableClass<TYLO_Sondi>();
    RegisterLegacyTableClass<TYLO_ESonder>();
    RegisterLegacyTableClass<TYLO_Sonder>();
    RegisterLegacyTableClass<TYLO_EVarPict>();
    RegisterLegacyTableClass<TYLO_VarPict>();
    RegisterLegacyTableClass<TYLO_EGGL>();
    RegisterLegacyTableClass<TYLO_GGL>();
    // Unlike the other parameter records this one needs an entry, because the columns of a table
    // are stored as a collection of objects with IDs.
    RegisterLegacyTableClass<TYLPG_LTableCol>();
    RegisterLegacyTableClass<TYLO_ELTable>();
    RegisterLegacyTableClass<TYLO_LTable>();
    // Scenes are registered along with the lists that hold them, since a list reads each of its
    // scenes by ID.
    RegisterLegacyTableClass<TYLO_SScene>();
    RegisterLegacyTableClass<TYLO_SScenen>();
    RegisterLegacyTableClass<TYLO_PSBrg>();
    RegisterLegacyTableClass<TYLO_SchnittBrg>();
    RegisterLegacyTableClass<TYLO_SLinePoint>();
    RegisterLegacyTableClass<TYLO_Schnitt>();
    RegisterLegacyTableClass<TYLO_LPBrg>();
    RegisterLegacyTableClass<TYLO_LPBrgL>();
    RegisterLegacyTableClass<TYLO_PScene>();
    RegisterLegacyTableClass<TYLO_PScenen>();
    RegisterLegacyTableClass<TYLO_Plan>();
}
