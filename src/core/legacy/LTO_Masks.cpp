/*
 * Reads input masks and their registration, and lifts older mask layouts to the current form while
 * loading. TMasken::Load reads the header first, and the pages and entries below it look up that
 * version to know which bytes are present. Values that an old layout lacks get defaults, then a
 * page replaces its old text entries, and last the root scales the coordinates. Code that uses a
 * loaded mask therefore need not ask for its version.
 */
#include "core/legacy/LTO_Masks.h"

#include <cmath>

TS_CLASS_IMPL(TVAL_PictureValid)
TS_CLASS_IMPL(TVAL_RealValid)
TS_CLASS_IMPL(TVAL_RangeValid)
TS_CLASS_IMPL(TVAL_LookUpValid)
TS_CLASS_IMPL(TVAL_DictValid)
TS_CLASS_IMPL(TMEntry)
TS_CLASS_IMPL(TMaske)
TS_CLASS_IMPL(TMasken)
TS_CLASS_IMPL(TLTO_MaskList)
TS_CLASS_IMPL(TLTO_MaskReg)

namespace {

quint8 MaskVersionHi()
{
    return LegacyLoadedVersion(u"Quarvo20-MASK").Hi;
}

// Old masks were laid out for a larger character cell. 0.8·n never ends in
// .5, so the rounding to even of nearbyint never decides.
qint16 ScaleMaskCoordinate(qint16 Value)
{
    // The factor is below 1, so the result fits the 16 bits again. A value of 33 gives 26.4 and
    // becomes 26.
    return qint16(std::nearbyint(Value * 0.8));
}

void ScaleMaskEntry(TMEntry& E)
{
    switch (E.Params.EType) {
    // Only frames have their height scaled; they then fall through to share the position and width
    // step with the other kinds, which keep their stored height.
    case MEFrame: E.Height = ScaleMaskCoordinate(E.Height); [[fallthrough]];
    case METext:
    case MEStatic:
    case MEEdit:
    case MEVarText:
    case MERadio:
        E.Left = ScaleMaskCoordinate(E.Left);
        E.Top = ScaleMaskCoordinate(E.Top);
        E.Width = ScaleMaskCoordinate(E.Width);
        break;
    default:  // buttons, and kinds the file should not hold
        break;
    }
}

}  // namespace

// ---- Validators ---------------------------------------------------------------------

void TVAL_PictureValid::Load(TSReader& R)
{
    Picture = R.ReadString();
}

void TVAL_RealValid::Load(TSReader& R)
{
    VorMin = R.ReadByte();
    VorMax = R.ReadByte();
    NachMin = R.ReadByte();
    NachMax = R.ReadByte();
    Signed = R.ReadByte();
}

void TVAL_RangeValid::Load(TSReader& R)
{
    Min = R.ReadInt32();
    Max = R.ReadInt32();
}

void TVAL_LookUpValid::Load(TSReader& R)
{
    LookUpStr = R.ReadStrColl();
}

void TVAL_DictValid::Load(TSReader& R)
{
    Options = R.ReadInt32();
}

TVAL_InpFldType TVAL_DictValid::GetDictionaryInputType() const
{
    // Must come first: -1 has every bit set and would otherwise end up as TVKK_NoEditC.
    if (Options == -1) return TV_NoDict;
    const auto bit = [this](int n) { return (Options & (1 << n)) != 0; };
    // Bit 1 outranks bit 3, and within this group bit 2 outranks bit 0. So 2 gives TVKK_NoEditK, 3
    // gives TVKK_EditK, and both 6 and 7 give TVKK_NoEditC.
    if (bit(1)) {
        if (bit(2)) return TVKK_NoEditC;
        return bit(0) ? TVKK_EditK : TVKK_NoEditK;
    }
    // Here bit 0 is tested before bit 4: 8 gives TVQK_Single, 24 gives TVQK_SingleNorm, and 9 and
    // 25 both give TVQK_Multi.
    if (bit(3)) {
        if (bit(0)) return TVQK_Multi;
        return bit(4) ? TVQK_SingleNorm : TVQK_Single;
    }
    return bit(0) ? TVQC_Multi : TVQC_Single;
}

// ---- Masks --------------------------------------------------------------------------

std::unique_ptr<TMEntry> TMEntry::Create(TMaskEType EType)
{
    auto e = std::make_unique<TMEntry>();
    e->Params.EType = EType;
    e->Align = 1;
    e->Border = EType == MEStatic || EType == MEFrame ? 1 : 0;
    e->Color = 0;
    return e;
}

void TMEntry::Load(TSReader& R)
{
    const quint8 hi = MaskVersionHi();
    Left = R.ReadInt16();
    Top = R.ReadInt16();
    Width = R.ReadInt16();
    Height = R.ReadInt16();
    Params.EType = TMaskEType(R.ReadByte());
    Params.EText = R.ReadString();
    Params.DataFld = R.ReadString();
    Params.VType = TVAL_VType(R.ReadByte());
    // The stream holds a validator object only for these types. Reading one for another type would
    // consume the help texts that follow.
    if (Params.VType >= VPxPV && Params.VType <= VDictComboV) Params.VObj = R.Get();
    // The class check protects the cast, as the stream may hold any registered class. Options 0
    // become 2, which changes the input type from TVQC_Single to TVKK_NoEditK; -1 already has the
    // bit and still means no dictionary.
    if (Params.VType == VDictComboV && Params.VObj && Params.VObj->InheritsFrom(TVAL_DictValid::SClass))
        static_cast<TVAL_DictValid&>(*Params.VObj).Options |= 2;
    Params.ShortHlp = R.ReadString();
    Params.LongHlp = R.ReadString();
    Params.Pflicht = R.ReadByte();
    Params.Disabled = R.ReadByte();
    Params.CharCase = hi > 1 ? R.ReadByte() : 0;
    // These two bytes lie between CharCase and Align, which is why the test for Hi above 1 is
    // split in two.
    if (hi > 3) {
        Params.AsMemo = R.ReadBoolean();
        Params.JoinFields = R.ReadBoolean();
    }
    if (hi > 1) {
        Align = R.ReadByte();
        Border = R.ReadByte();
        Color = R.ReadInt32();
    } else {
        // The same defaults as in TMEntry::Create; the two places must stay in step.
        Align = 1;
        Color = 0;
        Border = Params.EType == MEStatic || Params.EType == MEFrame ? 1 : 0;
    }
}

void TMaske::Load(TSReader& R)
{
    Name = R.ReadString();
    DummyIntB16 = R.ReadInt16();
    MaskItems = GetTypedColl<TMEntry>(R);
    if (MaskVersionHi() >= 2 || !MaskItems) return;
    for (qsizetype i = 0; i < MaskItems->Count(); ++i) {
        const TMEntry& old = *MaskItems->AtAs<TMEntry>(i);
        if (old.Params.EType != METext) continue;
        // Only the caption and the geometry are carried over. The data field, validator, help
        // texts and flags of the old entry are dropped.
        std::unique_ptr<TMEntry> label = TMEntry::Create(MEStatic);
        label->Params.EText = old.Params.EText;
        label->Left = old.Left;
        label->Top = old.Top;
        label->Width = old.Width;
        label->Height = old.Height;
        // Create gives a static a border, so it has to be taken away again.
        label->Border = 0;
        // This replaces the element that old refers to, so everything needed from it must be
        // copied before.
        MaskItems->AtPut(i, std::move(label));
    }
}

qsizetype TMaske::CountEntryType(TMaskEType Type) const
{
    qsizetype n = 0;
    // Null entries are skipped. After a load below version Hi 2 no METext is left to count.
    for (qsizetype i = 0; i < EntryCount(); ++i)
        if (const TMEntry* e = Entry(i); e && e->Params.EType == Type) ++n;
    return n;
}

std::unique_ptr<TMasken> TMasken::Create()
{
    auto m = std::make_unique<TMasken>();
    m->Width = 506;
    m->Height = 281;
    m->IsScaled = true;
    return m;
}

void TMasken::Load(TSReader& R)
{
    // Has to precede the pages, whose layout depends on the version read here.
    const TLegacyRootHeader header(R, u"Quarvo20-MASK", TLegacyRootHeader::String);
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    MaskOptions = R.ReadInt32();
    if (header.Version().Hi > 2) {
        Width = R.ReadInt32();
        Height = R.ReadInt32();
        IsScaled = R.ReadBoolean();
    } else {
        Width = 506;
        Height = 281;
        IsScaled = false;
    }
    Caption = R.ReadString();
    MaskPages = GetTypedColl<TMaske>(R);
    // The flag, not the version, decides: a newer file stored as unscaled is scaled too. The
    // mask's own Width and Height stay as they are.
    if (IsScaled) return;
    for (qsizetype p = 0; p < PageCount(); ++p) {
        TMaske& page = *MaskPages->AtAs<TMaske>(p);
        for (qsizetype i = 0; i < page.EntryCount(); ++i)
            ScaleMaskEntry(*page.MaskItems->AtAs<TMEntry>(i));
    }
    // Marks the coordinates as converted, so that they are not scaled a second time.
    IsScaled = true;
}

void TLTO_MaskList::Load(TSReader& R)
{
    Gen_Desc = R.ReadDescriptor();
    Masken = R.ReadStrColl();
}

void TLTO_MaskReg::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-MSKREG");
    {
        // Guessing covers only the mask types; the mask lists after the block are read in the
        // caller's encoding.
        const TStreamStringEncodingGuard encoding(sse_Guess);
        LTP_MaskTypes = R.Get();
    }
    LTP_MaskList = GetTypedColl<TLTO_MaskList>(R);
}

// The validators belong here as well, since entries read them through the untyped R.Get.
void RegisterLegacyMaskClasses()
{
    RegisterLegacyTableClass<TVAL_PictureValid>();
    RegisterLegacyTableClass<TVAL_RealValid>();
    RegisterLegacyTableClass<TVAL_RangeValid>();
    RegisterLegacyTableClass<TVAL_LookUpValid>();
    RegisterLegacyTableClass<TVAL_DictValid>();
    RegisterLegacyTableClass<TMEntry>();
    RegisterLegacyTableClass<TMaske>();
    RegisterLegacyTableClass<TMasken>();
    RegisterLegacyTableClass<TLTO_MaskList>();
    RegisterLegacyTableClass<TLTO_MaskReg>();
}
