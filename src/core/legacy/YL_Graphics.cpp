/*
 * Reads the old graphic documents, layout lists and user palettes from a TSReader into plain
 * objects. Each Load takes its fields in stored order, so the order and width of the reads are the
 * format: one read added, dropped or resized shifts whatever follows. A derived element loads its
 * base part first, and the parameter records are read inline by the objects that hold them. The
 * three roots begin with a TLegacyRootHeader; the records below them ask LegacyGraphicVersion()
 * for widths and optional fields, and a per-thread scene version overrides its answer. Structural
 * errors found here are raised as error 1631.
 */
#include "core/legacy/YL_Graphics.h"

#include "core/EQuarvoError.h"
#include "core/legacy/YL_LogElements.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// This list matches the TS_CLASS declarations in the header. TYL_DescendingColl, TYLO_ESized and
// TPALO_UsrPal carry no TS_CLASS there and so have no entry here.
TS_CLASS_IMPL(TSBitmap)
TS_CLASS_IMPL(TInt16Obj)
TS_CLASS_IMPL(TYLO_Layer)
TS_CLASS_IMPL(TYLO_Layers)
TS_CLASS_IMPL(TYLO_Unit)
TS_CLASS_IMPL(TYLO_Units)
TS_CLASS_IMPL(TYLO_PrjSystem)
TS_CLASS_IMPL(TYLO_EPolyPoint)
TS_CLASS_IMPL(TYLO_EBasis)
TS_CLASS_IMPL(TYLO_EBaseRectangle)
TS_CLASS_IMPL(TYLO_EBaseEllipse)
TS_CLASS_IMPL(TYLO_GroupElements)
TS_CLASS_IMPL(TYLO_EGroup)
TS_CLASS_IMPL(TYLO_ECircle)
TS_CLASS_IMPL(TYLO_EEllipse)
TS_CLASS_IMPL(TYLO_ERectangle)
TS_CLASS_IMPL(TYLO_ESymbol)
TS_CLASS_IMPL(TYLO_ELine)
TS_CLASS_IMPL(TYLO_EPolyline)
TS_CLASS_IMPL(TYLO_EText)
TS_CLASS_IMPL(TYLO_EPicture)
TS_CLASS_IMPL(TYLO_Rectangle)
TS_CLASS_IMPL(TYLO_Ellipse)
TS_CLASS_IMPL(TYLO_Circle)
TS_CLASS_IMPL(TYLO_Line)
TS_CLASS_IMPL(TYLO_PolyLine)
TS_CLASS_IMPL(TYLO_Text)
TS_CLASS_IMPL(TYLO_Picture)
TS_CLASS_IMPL(TYLO_Symbol)
TS_CLASS_IMPL(TYL_Coll)
TS_CLASS_IMPL(TYL_LayoutGroup)
TS_CLASS_IMPL(TYL_LayoutReport)
TS_CLASS_IMPL(TYL_LayoutImage)
TS_CLASS_IMPL(TYL_LayoutList)
TS_CLASS_IMPL(TPALO_UsrFillEntry)
TS_CLASS_IMPL(TPALO_UsrLineEntry)
TS_CLASS_IMPL(TPALO_UsrFontEntry)
TS_CLASS_IMPL(TPALO_UsrSymbEntry)
TS_CLASS_IMPL(TPALO_UsrFillPal)
TS_CLASS_IMPL(TPALO_UsrLinePal)
TS_CLASS_IMPL(TPALO_UsrFontPal)
TS_CLASS_IMPL(TPALO_UsrSymbPal)
TS_CLASS_IMPL(TPALO_UserPals)

namespace {

// Borrowed, not owned: null means no scene file is being read. Being per thread, an override set
// by one load leaves loads on other threads alone.
thread_local const TLegacyVersion* tSceneVersion = nullptr;

[[noreturn]] void RaiseGraphicBadBlock()
{
    throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
}

// Only Lo decides, Hi is not looked at: Lo 9 still means 2-byte coordinates, Lo 10 means 4-byte
// ones.
bool GraphicHasCoord32()
{
    return LegacyGraphicVersion().Lo > 9;
}

// A list field of items of one class; a foreign item is a bad block.
std::unique_ptr<TColl> GetGraphicCollOf(TSReader& R, const TSClassInfo& ItemClass)
{
    // The item class is known only at run time here, so the items are checked by hand. A null item
    // is refused like a foreign one, but an absent list is passed on as null, and callers have to
    // allow for that.
    std::unique_ptr<TColl> coll = GetTyped<TColl>(R);
    if (coll)
        for (qsizetype i = 0; i < coll->Count(); ++i)
            if (!coll->At(i) || !coll->At(i)->InheritsFrom(ItemClass)) RaiseGraphicBadBlock();
    return coll;
}

// A list field that reads as an empty list when none is stored.
template <class T>
std::unique_ptr<TColl> GetGraphicCollOrEmpty(TSReader& R)
{
    // TYL_LayoutList::Layout uses its list without a null test, so the fields filled through here
    // must not stay null.
    std::unique_ptr<TColl> coll = GetTypedColl<T>(R);
    return coll ? std::move(coll) : std::make_unique<TColl>();
}

}  // namespace

// ---- Versions and forms ------------------------------------------------------------------------

TLegacyVersion LegacyGraphicVersion()
{
    if (tSceneVersion) return *tSceneVersion;
    return LegacyLoadedVersion(LegacyGraphicStreamID);
}

// Keeps the address, not a copy: the version object must stay alive until a later call passes
// null, which brings back the loaded version.
void LegacyGraphicDetail::SetSceneVersion(const TLegacyVersion* Version)
{
    tSceneVersion = Version;
}

qint32 ReadLegacyCoord(TSReader& R)
{
    return GraphicHasCoord32() ? R.ReadInt32() : R.IntB16To32Read();
}

TQuarvoRect ReadLegacyRect(TSReader& R)
{
    return GraphicHasCoord32() ? R.Rect32Read() : R.Rect16Read();
}

double ReadLegacyExtended(TSReader& R)
{
    // The significand comes first in the stream, then the word holding the sign in its top bit and
    // the exponent in the other 15.
    const quint64 mantissa = R.ReadUInt64();
    const quint16 top = R.ReadWord16();
    const int exponent = top & 0x7FFF;
    // An exponent of all ones marks infinities and NaNs. A zero significand leaves here too, so a
    // stored negative zero reads as plain 0.
    if (exponent == 0x7FFF || mantissa == 0) return 0;
    // 16383 is the exponent's bias, and 63 more is taken off because the integer bit of the
    // significand is bit 63. For 1.0 the stored pair is 2^63 and 16383: ldexp(2^63, -63) gives 1.
    double v = std::ldexp(double(mantissa), exponent - 16383 - 63);
    // The exponent range is wider than a double's, so ldexp can overflow to infinity. The sign is
    // applied afterwards, so a huge negative value becomes -DBL_MAX.
    if (!std::isfinite(v)) v = DBL_MAX;
    return (top & 0x8000) ? -v : v;
}

void SkipLegacyBytes(TSReader& R, int N)
{
    for (int i = 0; i < N; ++i)
        R.ReadByte();
}

QByteArray ReadLegacySizedBlock(TSReader& R)
{
    const qint32 n = R.ReadInt32();
    // Tested before the buffer is made, so a damaged size neither reaches QByteArray as a negative
    // length nor asks for more memory than the stream could fill.
    if (n < 0 || n > R.Remaining()) RaiseGraphicBadBlock();
    QByteArray bytes(n, Qt::Uninitialized);
    if (n > 0) R.ReadRaw(bytes.data(), n);
    return bytes;
}

// ---- Records -----------------------------------------------------------------------------------

void T3SDSign::Load(TSReader& R)
{
    MainSignC = R.ReadByte();
    // All four slots are stored whatever MainSignC says, so the loop must not stop at that count.
    for (T3SSign& s : MainSign) {
        s.SIdx = R.ReadInt16();
        s.SQu = R.ReadByte();
    }
    NebenSign.SIdx = R.ReadInt16();
    NebenSign.SQu = R.ReadByte();
    BackColor = R.ReadWord32();
    SignColor = R.ReadWord32();
    Transparent = R.ReadBoolean();
    // The earliest files stored no meaningful flag.
    const TLegacyVersion v = LegacyGraphicVersion();
    // The byte is read in every version to keep the stream in step; only its value is dropped.
    // Version 0.2 gives false, while 0.3 and 1.0 keep what was stored.
    if (v.Hi == 0 && v.Lo < 3) Transparent = false;
}

void TYLBT_BaseLineParam::Load(TSReader& R)
{
    PenInd = R.ReadInt16();
    PenColor = R.ReadWord32();
    PenWidth = R.ReadInt16();
    SkipLegacyBytes(R, 4);
}

void TYLBT_RasterFillParam::Load(TSReader& R)
{
    FillSign.Load(R);
    PenInd = R.ReadInt16();
    PenColor = R.ReadWord32();
    PenWidth = R.ReadInt16();
    SkipLegacyBytes(R, 4);
}

TYLBT_RasterFillParam TYLBT_RasterFillParam::Default()
{
    TYLBT_RasterFillParam p;
    p.FillSign.MainSignC = 1;
    p.FillSign.MainSign[0] = {0, 1};
    p.FillSign.BackColor = 0xFFFFFF;
    p.PenInd = 1;
    return p;
}

void TYLBT_BaseFillParam::Load(TSReader& R)
{
    SignTab = R.ReadDescriptor();
    FillType = R.ReadByte();
    FillSign.Load(R);
    SignPenW = R.ReadInt16();
    PenInd = R.ReadInt16();
    PenColor = R.ReadWord32();
    PenWidth = R.ReadInt16();
    SkipLegacyBytes(R, 4);
}

void TYLBT_SymbolParam::Load(TSReader& R)
{
    SymbTab = R.ReadDescriptor();
    SymbNr = R.ReadInt16();
    SymbDraw.Load(R);
    BackMode = R.ReadByte();
    SkipLegacyBytes(R, 4);
}

TYLBT_SymbolParam TYLBT_SymbolParam::Default()
{
    TYLBT_SymbolParam p;
    p.SymbTab = QStringLiteral("QUARDEF");
    p.SymbNr = 1;
    p.SymbDraw = TYLBT_RasterFillParam::Default();
    return p;
}

void TYLBT_Font::Load(TSReader& R)
{
    lfHeight = R.ReadInt32();
    lfWidth = R.ReadInt32();
    lfEscapement = R.ReadInt32();
    lfOrientation = R.ReadInt32();
    lfWeight = R.ReadInt32();
    lfItalic = R.ReadByte();
    lfUnderline = R.ReadByte();
    lfStrikeOut = R.ReadByte();
    lfCharSet = R.ReadByte();
    lfOutPrecision = R.ReadByte();
    lfClipPrecision = R.ReadByte();
    lfQuality = R.ReadByte();
    lfPitchAndFamily = R.ReadByte();
    // The platform's face name holds 31 characters and its end.
    lfFaceName = R.ReadString().left(31);
}

TYLBT_Font TYLBT_Font::Default()
{
    TYLBT_Font f;
    // In the platform's logical font a negative height asks for a character height, a positive one
    // for a cell height.
    f.lfHeight = -13;
    f.lfWeight = 400;
    f.lfCharSet = 1;
    f.lfQuality = 2;
    f.lfPitchAndFamily = 2;
    f.lfFaceName = QStringLiteral("Arial");
    return f;
}

void TYLBT_TextParam::Load(TSReader& R)
{
    TheText = R.ReadString();
    TheFont.Load(R);
    TextCol = R.ReadWord32();
    TheAlign = R.ReadInt16();
    BackMode = R.ReadByte();
    BackColor = R.ReadWord32();
    TrcNumb = R.ReadByte();
    RandLine.Load(R);
    IgnDBBS = R.ReadBoolean();
    ReplBS = R.ReadBoolean();
    WordBreak = R.ReadBoolean();
    SkipLegacyBytes(R, 1);
}

void TSBitmap::Load(TSReader& R)
{
    FImage = ReadLegacySizedBlock(R);
}

// These members are defined here because the header declares the record while TYL_Coll is still
// incomplete, and destroying the unique_ptr to it needs the full class.
TYLBT_PictParam::TYLBT_PictParam() = default;
TYLBT_PictParam::~TYLBT_PictParam() = default;
TYLBT_PictParam::TYLBT_PictParam(TYLBT_PictParam&&) noexcept = default;
TYLBT_PictParam& TYLBT_PictParam::operator=(TYLBT_PictParam&&) noexcept = default;

// BildType selects the one payload that follows; the members of the other types are left
// untouched. The flags and the reserve after the payload are common to all types.
void TYLBT_PictParam::Load(TSReader& R)
{
    BildType = R.ReadByte();
    try {
        switch (BildType) {
        case 1: AnBitmap = GetTyped<TSBitmap>(R); break;
        case 2:
            // This word stands ahead of the size and is not kept. It must still be consumed, since
            // ReadLegacySizedBlock expects to start on the 4-byte size.
            R.ReadWord16();
            AnMetafile = ReadLegacySizedBlock(R);
            break;
        case 3:
            // An old graphic of its own: its header gives it its own version
            // bytes, and the outer graphic gets its own back when it ends.
            AnQuarvo = GetTyped<TYL_Coll>(R);
            if (AnQuarvo) AnQuarvo->IsInserted = true;
            break;
        case 4:
            R.ReadWord16();
            // Up to Lo 14 no format byte is stored and 1 is assumed; reading one there would
            // swallow the first byte of the block's size.
            AnJPGType = LegacyGraphicVersion().Lo > 14 ? R.ReadByte() : 1;
            AnJPG = ReadLegacySizedBlock(R);
            break;
        case 5:
        case 6: AnName = R.ReadString(); break;
        // Other types, 0 among them, have no payload, so the common fields follow at once.
        default: break;
        }
    } catch (...) {
        // A failed payload must not leave a record that names a type whose data is incomplete. The
        // error still goes on to the caller, and the common fields stay unread.
        BildType = 0;
        throw;
    }
    Transparent = R.ReadBoolean();
    MonoColor = R.ReadWord32();
    OriXYLen = R.ReadBoolean();
    SkipLegacyBytes(R, 3);
}

// ---- Small classes -----------------------------------------------------------------------------

void TInt16Obj::Load(TSReader& R)
{
    Wert = R.ReadInt16();
}

void TYLO_Layer::Load(TSReader& R)
{
    Number = R.ReadByte();
    Name = R.ReadString();
    Options = R.ReadWord32();
    ObjCount = R.ReadInt16();
}

std::unique_ptr<TSObject> TYLO_Layers::GetItem(TSReader& R)
{
    // KeyOf casts and dereferences items without a test, so only a present TYLO_Layer may enter
    // the list.
    return GetTyped<TYLO_Layer>(R, TSNeed::Required);
}

int TYLO_Layers::Compare(const QString& Key1, const QString& Key2) const
{
    // Case counts, so "Wall" and "wall" are different keys, and the order is by character code,
    // not by locale.
    const int c = Key1.compare(Key2, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString TYLO_Layers::KeyOf(const TSObject* Item) const
{
    return static_cast<const TYLO_Layer*>(Item)->Name;
}

void TYLO_Unit::Load(TSReader& R)
{
    Faktor = R.ReadReal();
    ProjectionUnitName = R.ReadString();
}

std::unique_ptr<TSObject> TYL_DescendingColl::GetItem(TSReader& R)
{
    std::unique_ptr<TSObject> item = TSortedColl::GetItem(R);
    if (!item || !item->InheritsFrom(ItemClass())) RaiseGraphicBadBlock();
    return item;
}

// The base reads the items, then they are put in order: stored factors 1, 1000, 10 end as 1000,
// 10, 1. FOutOfOrder is worked out afresh, so it describes the sorted list and not the stored one.
void TYL_DescendingColl::Load(TSReader& R)
{
    TSortedColl::Load(R);
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](TSObject* a, TSObject* b) { return Compare(KeyOf(a), KeyOf(b)) < 0; });
    FOutOfOrder = false;
    // After sorting, equal keys are neighbours, so one pass finds them. They set the flag only
    // where the list does not allow duplicates.
    for (size_t i = 1; i < FItems.size(); ++i)
        if (!FDuplicates && Compare(KeyOf(FItems[i - 1]), KeyOf(FItems[i])) == 0) FOutOfOrder = true;
}

// The signs are reversed to put the largest first: comparing 1000 with 1 gives -1. Both keys must
// hold a double, as KeyOf supplies; std::get throws for another kind.
int TYL_DescendingColl::Compare(const TSortKey& Key1, const TSortKey& Key2) const
{
    const double a = std::get<double>(Key1);
    const double b = std::get<double>(Key2);
    return a > b ? -1 : (a < b ? 1 : 0);
}

TSortKey TYL_DescendingColl::KeyOf(const TSObject* Item) const
{
    return SortValue(Item);
}

void TYLO_PrjSystem::Load(TSReader& R)
{
    PapX = ReadLegacyCoord(R);
    PapY = ReadLegacyCoord(R);
    // These four take 10 bytes each in every version, unlike the coordinates around them.
    WldX = ReadLegacyExtended(R);
    WldY = ReadLegacyExtended(R);
    WldXS = ReadLegacyExtended(R);
    WldYS = ReadLegacyExtended(R);
    ToRight = R.ReadBoolean();
    ToDown = R.ReadBoolean();
    IsOn = R.ReadBoolean();
    PageFormat = R.ReadByte();
    PageOrient = R.ReadByte();
    PageFX = ReadLegacyCoord(R);
    PageFY = ReadLegacyCoord(R);
    DefFaktor = R.ReadReal();
    DefUnit = R.ReadString();
    PosUnits = GetTyped<TYLO_Units>(R);
    SizeUnits = GetTyped<TYLO_Units>(R);
}

void TYLO_EPolyPoint::Load(TSReader& R)
{
    X = ReadLegacyCoord(R);
    Y = ReadLegacyCoord(R);
    RX = R.ReadReal();
    RY = R.ReadReal();
}

// ---- Elements ----------------------------------------------------------------------------------

void TYLO_EBasis::Load(TSReader& R)
{
    Ident = R.ReadByte();
    XPos = ReadLegacyCoord(R);
    YPos = ReadLegacyCoord(R);
    RXPos = R.ReadReal();
    RYPos = R.ReadReal();
    ObjAngle = R.ReadInt16();
    GroupRect = ReadLegacyRect(R);
    Selecte = R.ReadBoolean();
    Style = R.ReadWord16();
    Layer = R.ReadByte();
    SkipLegacyBytes(R, 4);
}

void TYLO_EBaseRectangle::Load(TSReader& R)
{
    TYLO_EBasis::Load(R);
    XWide = ReadLegacyCoord(R);
    YWide = ReadLegacyCoord(R);
    RXWide = R.ReadReal();
    RYWide = R.ReadReal();
    // Not ReadLegacyCoord: from Lo 10 that would take 4 bytes too many over the two fields and
    // misplace everything after them in rectangles, lines, polylines, texts, pictures and groups.
    MinXWide = R.ReadInt16();
    MinYWide = R.ReadInt16();
}

void TYLO_EBaseEllipse::Load(TSReader& R)
{
    TYLO_EBasis::Load(R);
    XWide = ReadLegacyCoord(R);
    YWide = ReadLegacyCoord(R);
    RXWide = R.ReadReal();
    RYWide = R.ReadReal();
    // Unlike the rectangle base, this pair widens with the version: 4 bytes together up to Lo 9, 8
    // from Lo 10.
    MinXWide = ReadLegacyCoord(R);
    MinYWide = ReadLegacyCoord(R);
}

void TYLO_EGroup::Load(TSReader& R)
{
    inherited::Load(R);
    WantSel = R.ReadBoolean();
    // The group's own minimum sizes follow the coordinate width, although those in its base part
    // do not.
    OriMinXWide = ReadLegacyCoord(R);
    OriMinYWide = ReadLegacyCoord(R);
    // A group is itself a TYLO_EBasis, so groups can nest and this read can come back to this
    // method. Object() does not test for a missing list; stay below ObjectCount().
    TheObjects = GetTypedColl<TYLO_EBasis>(R);
}

void TYLO_ECircle::Load(TSReader& R)
{
    inherited::Load(R);
    Radius = ReadLegacyCoord(R);
    RRadius = R.ReadReal();
    MinRadius = ReadLegacyCoord(R);
    DrawParam.Load(R);
}

void TYLO_EEllipse::Load(TSReader& R)
{
    inherited::Load(R);
    DrawParam.Load(R);
}

void TYLO_ERectangle::Load(TSReader& R)
{
    inherited::Load(R);
    DrawParam.Load(R);
}

void TYLO_ESymbol::Load(TSReader& R)
{
    inherited::Load(R);
    DrawParam.Load(R);
}

void TYLO_ELine::Load(TSReader& R)
{
    inherited::Load(R);
    DrawParam.Load(R);
    // Below Lo 14 nothing is stored here and AttrDS stays null.
    if (LegacyGraphicVersion().Lo > 13) AttrDS = R.Get();
}

void TYLO_EPolyline::Load(TSReader& R)
{
    inherited::Load(R);
    DrawParam.Load(R);
    // The points stand between the fill record and the attributes. Point() does not test for a
    // missing list, so its index must be below PointCount(), which is 0 then.
    PP = GetTypedColl<TYLO_EPolyPoint>(R);
    if (LegacyGraphicVersion().Lo > 13) AttrDS = R.Get();
}

void TYLO_EText::Load(TSReader& R)
{
    inherited::Load(R);
    TextParam.Load(R);
}

void TYLO_EPicture::Load(TSReader& R)
{
    inherited::Load(R);
    PictParam.Load(R);
}

// ---- The document ------------------------------------------------------------------------------

TYL_Coll::TYL_Coll() = default;
// Defined here because destroying the members needs the full TYLO_Schnitt and TYLO_Plan, which the
// header only declares by name.
TYL_Coll::~TYL_Coll() = default;

void TYL_Coll::Load(TSReader& R)
{
    // Must be a named local: it keeps this graphic's version in force until Load ends, so the
    // units and any pictures in them are read with the right widths.
    const TLegacyRootHeader header(R, LegacyGraphicStreamID);
    Version = header.Version();
    Precision = R.ReadByte();
    LListID = R.ReadInt16();
    LayoutType = R.ReadByte();
    SkipLegacyBytes(R, 17);
    inherited::Load(R);
    // Refusing an empty or foreign item here is what lets users of Unit() skip a null test for any
    // index below Count().
    for (qsizetype i = 0; i < Count(); ++i)
        if (!Unit(i)) RaiseGraphicBadBlock();
    LongName = R.ReadString();
    ActLayer = R.ReadByte();
    GraphLayer = GetTyped<TYLO_Layers>(R);
    PrjSystem = GetTyped<TYLO_PrjSystem>(R);
    // These tests use the version from this graphic's own header, which a scene override does not
    // touch. Parts too new for the file get default objects: Lo 3 reads SchnittParams, makes an
    // empty PlanParams and leaves AttributeDef null.
    SchnittParams = Version.Lo > 1 ? GetTyped<TYLO_Schnitt>(R) : std::make_unique<TYLO_Schnitt>();
    PlanParams = Version.Lo > 3 ? GetTyped<TYLO_Plan>(R) : std::make_unique<TYLO_Plan>();
    if (Version.Lo > 13) AttributeDef = R.Get();
}

// ---- Layout lists ------------------------------------------------------------------------------

QList<qint16> LegacyLayoutIDs(const TColl* IDs)
{
    QList<qint16> values;
    // A missing list gives no numbers, and items that are not TInt16Obj are passed over. Order and
    // repeated numbers are kept.
    for (qsizetype i = 0; IDs && i < IDs->Count(); ++i)
        if (const auto* v = IDs->AtAs<TInt16Obj>(i)) values.append(v->Wert);
    return values;
}

void TYL_LayoutGroup::Load(TSReader& R)
{
    GroupName = R.ReadString();
    LayoutIDs = GetTypedColl<TInt16Obj>(R);
}

void TYL_LayoutReport::Load(TSReader& R)
{
    ReportName = R.ReadString();
    LayoutIDs = GetTypedColl<TInt16Obj>(R);
}

void TYL_LayoutImage::Load(TSReader& R)
{
    ImageName = R.ReadString();
    Image.Load(R);
}

void TYL_LayoutList::Load(TSReader& R)
{
    // This version settles only which lists follow; each TYL_Coll in them reads a header and
    // version of its own.
    const TLegacyRootHeader header(R, LegacyLayoutListStreamID);
    Version = header.Version();
    CodeWord1 = R.ReadByte();
    LayoutList = GetGraphicCollOrEmpty<TYL_Coll>(R);
    CodeWord2 = R.ReadByte();
    if (Version.Lo > 12) {
        LayoutGroups = GetGraphicCollOrEmpty<TYL_LayoutGroup>(R);
        LayoutReports = GetGraphicCollOrEmpty<TYL_LayoutReport>(R);
        LayoutImages = GetGraphicCollOrEmpty<TYL_LayoutImage>(R);
    } else {
        LayoutGroups = std::make_unique<TColl>();
        LayoutReports = std::make_unique<TColl>();
        LayoutImages = std::make_unique<TColl>();
    }
}

// ---- User palettes -----------------------------------------------------------------------------

void TPALO_UsrFillEntry::Load(TSReader& R)
{
    FillName = R.ReadString();
    FillParam.Load(R);
}

void TPALO_UsrLineEntry::Load(TSReader& R)
{
    LineName = R.ReadString();
    LineParam.Load(R);
}

// Font entries have no name string ahead of their record, unlike the fill, line and symbol
// entries.
void TPALO_UsrFontEntry::Load(TSReader& R)
{
    TextParam.Load(R);
}

void TPALO_UsrSymbEntry::Load(TSReader& R)
{
    SymbName = R.ReadString();
    SymbParam.Load(R);
}

// Shared body of the four palette classes, each passing its own entry class. Entries can stay
// null, in which case EntryCount() is 0 and EntryAt() must not be called.
void TPALO_UsrPal::LoadPalette(TSReader& R, const TSClassInfo& EntryClass)
{
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    Options = R.ReadWord32();
    Entries = GetGraphicCollOf(R, EntryClass);
}

namespace {

// Covers a missing list as well as a bad index: with three palettes, 0 to 2 are found, while -1
// and 3 give null. The list keeps ownership of the result.
template <class T>
const T* UserPaletteAt(const std::unique_ptr<TColl>& List, qsizetype Index)
{
    if (!List || Index < 0 || Index >= List->Count()) return nullptr;
    return List->AtAs<T>(Index);
}

}  // namespace

void TPALO_UserPals::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, LegacyUserPaletteStreamID);
    Version = header.Version();
    // The four lists are told apart only by their position: fills, lines, fonts, symbols.
    FillPals = GetTypedColl<TPALO_UsrFillPal>(R);
    LinePals = GetTypedColl<TPALO_UsrLinePal>(R);
    TextPals = GetTypedColl<TPALO_UsrFontPal>(R);
    SymbPals = GetTypedColl<TPALO_UsrSymbPal>(R);
}

const TPALO_UsrFillPal* TPALO_UserPals::GetFillPal(qsizetype Index) const
{
    return UserPaletteAt<TPALO_UsrFillPal>(FillPals, Index);
}

const TPALO_UsrLinePal* TPALO_UserPals::GetLinePal(qsizetype Index) const
{
    return UserPaletteAt<TPALO_UsrLinePal>(LinePals, Index);
}

const TPALO_UsrFontPal* TPALO_UserPals::GetFontPal(qsizetype Index) const
{
    return UserPaletteAt<TPALO_UsrFontPal>(TextPals, Index);
}

const TPALO_UsrSymbPal* TPALO_UserPals::GetSymbPal(qsizetype Index) const
{
    return UserPaletteAt<TPALO_UsrSymbPal>(SymbPals, Index);
}
