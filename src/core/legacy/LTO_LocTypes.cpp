/*
 * Turns the stored bytes of object-type definitions and location data into object trees. The order
 * of the reads in a Load is the file layout, so a moved or dropped read shifts everything after
 * it. Nested objects come through GetTyped and GetTypedColl, which lead from the two roots down to
 * single fields and values. The text encoding is a shared setting: a guard switches it for a
 * scope, and reads nested in that scope inherit it. TSVO_LOCOBJ embeds a whole TLTO_LTP and needs
 * it read first, because that definition decides how the table data is decoded.
 */
#include "core/legacy/LTO_LocTypes.h"

#include "core/EQuarvoError.h"

TS_CLASS_IMPL(TLTO_GenericDes)
TS_CLASS_IMPL(TLTO_TblFldEntry)
TS_CLASS_IMPL(TLTO_StrEntrys)
TS_CLASS_IMPL(TLTO_LocStrs)
TS_CLASS_IMPL(TLTO_LocTypeVar)
TS_CLASS_IMPL(TLTO_LocType)
TS_CLASS_IMPL(TLTO_LTP)
TS_CLASS_IMPL(TSVO_ListEntry)
TS_CLASS_IMPL(TSVO_Liste)
TS_CLASS_IMPL(TSVO_ListData)
TS_CLASS_IMPL(TSVO_LOCOBJ)

namespace {

// The code page switch of the texts that follow a text code.
TStreamStringEncoding LocTypeEncodingOfTextCode(quint8 TextCode)
{
    return TextCode == 22 ? sse_Cyrillic : sse_SystemAnsi;
}

}  // namespace

void TLTO_GenericDes::Load(TSReader& R)
{
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    LT_Options = R.ReadInt32();
}

void TLTO_TblFldEntry::Load(TSReader& R)
{
    FldName = R.ReadString();
    FldType = R.ReadByte();
    FldUnits1 = R.ReadByte();
    FldUnits2 = R.ReadByte();
    FldCnt = R.ReadByte();
    FldOpt = R.ReadInt32();
    FldLong = R.ReadString();
    FldDict = R.ReadString();
    FldGroup = R.ReadString();
    FldUnit = R.ReadString();
    FldFormat = R.ReadString();
    FldDefault = R.ReadString();
}

void TLTO_TblFldEntry::Assign(const TSObject& Source)
{
    // The class check must precede the static_cast below. It also runs before the first copy, so a
    // refused source leaves this entry unchanged.
    if (!Source.InheritsFrom(SClass))
        throw EPlatformError(QStringLiteral("Cannot assign a %1 to a %2")
                                 .arg(QLatin1StringView(Source.ClassName()), QLatin1StringView(ClassName())));
    if (&Source == this) return;
    const auto& s = static_cast<const TLTO_TblFldEntry&>(Source);
    FldName = s.FldName;
    FldType = s.FldType;
    FldUnits1 = s.FldUnits1;
    FldUnits2 = s.FldUnits2;
    FldCnt = s.FldCnt;
    FldOpt = s.FldOpt;
    FldLong = s.FldLong;
    FldDict = s.FldDict;
    FldGroup = s.FldGroup;
    FldUnit = s.FldUnit;
    FldFormat = s.FldFormat;
    FldDefault = s.FldDefault;
}

std::unique_ptr<TSObject> TLTO_StrEntrys::GetItem(TSReader& R)
{
    // An element of another class fails the whole load instead of being skipped.
    return GetTyped<TLTO_TblFldEntry>(R, TSNeed::Required);
}

void TLTO_LocStrs::Load(TSReader& R)
{
    Descriptor = R.ReadDescriptor();
    // The name is stored ahead of the text code that decides its code page, so its bytes are kept
    // undecoded until then.
    const QByteArray rawName = R.ReadAnsiString();
    LocStrOptions = R.ReadInt32();
    LocStrTyp = R.ReadInt32();
    LocStrTrc = R.ReadByte();
    DisplayName = AnsiCPToWide(rawName, LocStrTrc == 22 ? 1251 : SystemAnsiCodePage());
    LocStrInv = R.ReadShortDescriptor();
    // Stays active while the field list loads, because the field entries do not switch the
    // encoding themselves.
    const TStreamStringEncodingGuard encoding(LocTypeEncodingOfTextCode(LocStrTrc));
    LocStrDes = GetTyped<TLTO_StrEntrys>(R);
}

void TLTO_LocTypeVar::Load(TSReader& R)
{
    Descriptor = R.ReadDescriptor();
    {
        // The block ends the guessing before VarValue, which is read in the caller's encoding.
        const TStreamStringEncodingGuard encoding(sse_Guess);
        DisplayName = R.ReadString();
    }
    VarOptions = R.ReadInt32();
    VarValue = R.ReadString();
}

void TLTO_LocType::Load(TSReader& R)
{
    Descriptor = R.ReadDescriptor();
    {
        const TStreamStringEncodingGuard encoding(sse_Guess);
        DisplayName = R.ReadString();
    }
    LTypeOptions = R.ReadInt32();
    LocTables = R.ReadStrColl();
    LocVars = GetTypedColl<TLTO_LocTypeVar>(R);
}

void TLTO_LTP::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-LTPDEF");
    LTP_LocTypes = GetTypedColl<TLTO_LocType>(R);
    LTP_LocTabTy = GetTypedColl<TLTO_LocStrs>(R);
}

const TLTO_LocStrs* TLTO_LTP::LTPTableStrucByType(qint32 WhatTab) const
{
    const TLTO_LocStrs* found = nullptr;
    for (qsizetype i = 0; i < TableStrucCount(); ++i) {
        const TLTO_LocStrs* s = TableStruc(i);
        if (!s || s->LocStrTyp != WhatTab) continue;
        // Only a first match that is already a main table ends the walk. After a plain first match
        // the walk runs to the end, and each later main table replaces the one found before.
        if (!found) {
            found = s;
            if (s->IsMainTab()) return s;
        } else if (s->IsMainTab()) {
            found = s;
        }
    }
    return found;
}

void TSVO_ListEntry::Load(TSReader& R)
{
    Idx = R.ReadWord16();
    HDat = R.ReadString();
}

void TSVO_Liste::Load(TSReader& R)
{
    Data = GetTypedColl<TSVO_ListEntry>(R);
}

void TSVO_ListData::Load(TSReader& R)
{
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    LocStrOptions = R.ReadInt32();
    LocStrTyp = R.ReadInt32();
    // Kept but not used for decoding here: DisplayName has already been read, and the records
    // follow the encoding that the caller has set.
    LocStrTrc = R.ReadByte();
    LocStrInv = R.ReadShortDescriptor();
    TabData = GetTypedColl<TSVO_Liste>(R);
}

void TSVO_LOCOBJ::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-LOCOBJ");
    LocOptions = R.ReadWord16();
    PrjIDCreate = R.ReadString6();
    LOCID = R.ReadWord16();
    GenLTP = GetTyped<TLTO_GenericDes>(R);
    SVLTP = GetTyped<TLTO_LTP>(R);
    // The stored name survives only when the embedded definition is absent or offers no first
    // object type.
    if (GenLTP && SVLTP && SVLTP->LocTypeCount() > 0)
        if (const TLTO_LocType* first = SVLTP->LocType(0)) GenLTP->DisplayName = first->DisplayName;
    const TLTO_LocStrs* mainTable = SVLTP ? SVLTP->LTPTableStrucByType(1) : nullptr;
    // Without a table of type 1 the code is 0, which selects the system code page.
    const quint8 textCode = mainTable ? mainTable->LocStrTrc : 0;
    const QString investigationType = mainTable ? mainTable->LocStrInv : QStringLiteral("???");
    {
        const TStreamStringEncodingGuard encoding(LocTypeEncodingOfTextCode(textCode));
        AllTables = GetTypedColl<TSVO_ListData>(R);
    }
    // Four is a minimum width: 7 becomes "0007" and 12345 keeps its five digits. Project "ABC123",
    // location 7 and type "BOR" give "ABC1230007BOR000".
    LoadedINVID = PrjIDCreate + QStringLiteral("%1").arg(LOCID, 4, 10, QLatin1Char('0')) + investigationType +
                  QStringLiteral("000");
    ImperialUnits = (LocOptions & 1) != 0;
}

// Covers each class implemented above, the nested ones as well as the two roots. A new stored
// class needs its entry here too.
void RegisterLegacyLocTypeClasses()
{
    RegisterLegacyTableClass<TSVO_LOCOBJ>();
    RegisterLegacyTableClass<TSVO_ListEntry>();
    RegisterLegacyTableClass<TSVO_Liste>();
    RegisterLegacyTableClass<TSVO_ListData>();
    RegisterLegacyTableClass<TLTO_TblFldEntry>();
    RegisterLegacyTableClass<TLTO_StrEntrys>();
    RegisterLegacyTableClass<TLTO_GenericDes>();
    RegisterLegacyTableClass<TLTO_LocType>();
    RegisterLegacyTableClass<TLTO_LocStrs>();
    RegisterLegacyTableClass<TLTO_LTP>();
    RegisterLegacyTableClass<TLTO_LocTypeVar>();
}
