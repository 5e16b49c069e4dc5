/*
 * Loads the legacy dictionaries and their registration list from a stream and answers lookups on
 * the loaded tables. The Load of a root reads its header first; the objects nested in it then ask
 * for the loaded version to decide which fields the stream holds, and missing ones get fixed
 * defaults. 8-bit texts are decoded under a setting that guards switch by language, so the order
 * of reads and the extent of each guard matter. The sorted collections supply their item class,
 * key and comparison to the base collection. Lookups return pointers into the loaded object, or
 * null.
 */
#include "core/legacy/WBO_Dictionaries.h"

#include "core/QuarvoAsciiText.h"
#include "core/QuarvoCodePages.h"

// These lines define the class records with name, parent and the maker of a bare instance. The
// name is also the key by which the registration at the end of the file finds the stream ID, so
// renaming a class here breaks its binding to the table.
TS_CLASS_IMPL(TWBO_CItem)
TS_CLASS_IMPL(TWBO_LItem)
TS_CLASS_IMPL(TWBO_CodeC)
TS_CLASS_IMPL(TWBO_LongC)
TS_CLASS_IMPL(TWBO_LongIdx)
TS_CLASS_IMPL(TWBO_DicPar)
TS_CLASS_IMPL(TWBO_SignDef)
TS_CLASS_IMPL(TWBO_CodeDIN)
TS_CLASS_IMPL(TWBO_DINTAB)
TS_CLASS_IMPL(TWBO_TreeEntry)
TS_CLASS_IMPL(TWBO_SortedTreeEntries)
TS_CLASS_IMPL(TWBO_SortIDTreeEntries)
TS_CLASS_IMPL(TWBO_TreeEntries)
TS_CLASS_IMPL(TWBO_TreeClassEntry)
TS_CLASS_IMPL(TWBO_TreeClassEntries)
TS_CLASS_IMPL(TWBO_DIC)
TS_CLASS_IMPL(TWBO_DicType)
TS_CLASS_IMPL(TWBO_DicReg)
TS_CLASS_IMPL(TWBO_DSTransOpt)

namespace {

// The root header notes the version under this identifier and LegacyDicStmLo asks under it; both
// have to use the same text.
constexpr char16_t kDicStm[] = u"Quarvo20-DICSTM";

// Case-sensitive comparison by character code, cut down to -1, 0 or 1. Codes that differ only in
// case are different keys, and "Z" sorts before "a".
int CompareOrdinal(const QString& A, const QString& B)
{
    const int c = A.compare(B, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A raw 2-byte-length text whose code page a later byte tells.
QString DecodeDictionaryName(const QByteArray& Raw, quint32 Language)
{
    return AnsiCPToWide(Raw, Language == 22 ? 1251 : SystemAnsiCodePage());
}

}  // namespace

// Gives the low version byte of the dictionary being loaded. Above 0 the stream has sign
// definitions in the parameters and the extra text lists of a code; above 1 it also has line
// colour, width and formula of a sign, and the tree.
quint8 LegacyDicStmLo()
{
    return LegacyLoadedVersion(kDicStm).Lo;
}

// Language 22 is the one with a setting of its own; every other number, 0 included, gets the
// system code page.
TStreamStringEncoding LegacyDictionaryLanguageEncoding(quint32 Language)
{
    return Language == 22 ? sse_Cyrillic : sse_SystemAnsi;
}

// ---- Codes and texts ------------------------------------------------------------------

void TWBO_CItem::Load(TSReader& R)
{
    // Texts are decoded under the setting the caller has in force, which for the language tables
    // differs from table to table.
    Code_Inp = R.ReadString();
    Code_Db = R.ReadString();
    Code_Opt = R.ReadInt32();
    LongIdx = R.ReadInt16();
}

void TWBO_LItem::Load(TSReader& R)
{
    Code_Txt = R.ReadString();
    KurzIdx = R.ReadInt16();
}

// An empty slot or an item of another class ends the load with 1631. KeyOf relies on this when it
// casts an item without a check.
std::unique_ptr<TSObject> TWBO_CodeC::GetItem(TSReader& R)
{
    return GetTyped<TWBO_CItem>(R, TSNeed::Required);
}

int TWBO_CodeC::Compare(const QString& Key1, const QString& Key2) const
{
    return CompareOrdinal(Key1, Key2);
}

QString TWBO_CodeC::KeyOf(const TSObject* Item) const
{
    return static_cast<const TWBO_CItem*>(Item)->Code_Inp;
}

std::unique_ptr<TSObject> TWBO_LongC::GetItem(TSReader& R)
{
    return GetTyped<TWBO_LItem>(R, TSNeed::Required);
}

int TWBO_LongC::Compare(const QString& Key1, const QString& Key2) const
{
    return CompareOrdinal(Key1, Key2);
}

QString TWBO_LongC::KeyOf(const TSObject* Item) const
{
    return static_cast<const TWBO_LItem*>(Item)->Code_Txt;
}

std::unique_ptr<TSObject> TWBO_LongIdx::GetItem(TSReader& R)
{
    return GetTyped<TWBO_LItem>(R, TSNeed::Required);
}

// The same item class as in TWBO_LongC, but ordered by number and not by text. KeyOf widens the
// 16-bit index to the integer key type.
int TWBO_LongIdx::Compare(const TSortKey& Key1, const TSortKey& Key2) const
{
    return CompareKeys(IntegerKey(Key1), IntegerKey(Key2));
}

TSortKey TWBO_LongIdx::KeyOf(const TSObject* Item) const
{
    return qint64(static_cast<const TWBO_LItem*>(Item)->KurzIdx);
}

// ---- Parameters -----------------------------------------------------------------------

TWBO_DicPar::~TWBO_DicPar() = default;

// The language byte stands before the text and selects its decoding, so it cannot be read later.
// The name is still read under the setting of the enclosing dictionary.
void TWBO_DicPar::Load(TSReader& R)
{
    ParamName = R.ReadString();
    ParamTrc = R.ReadByte();
    {
        // Language 0 is the dictionary's default language, whose setting is
        // the one in force.
        const TStreamStringEncodingGuard encoding(ParamTrc == 0 ? StreamStringEncoding()
                                                                : LegacyDictionaryLanguageEncoding(ParamTrc));
        ParamTxt = R.ReadString();
    }
    // Version 0 has no definition in the stream; reading one would take the bytes of the next
    // item. An empty definition with the parameter's name takes its place. In later versions the
    // stream may hold none, so ParamDIN can be null.
    if (LegacyDicStmLo() != 0)
        ParamDIN = GetTyped<TWBO_CodeDIN>(R);
    else
        ParamDIN = TWBO_CodeDIN::CreateNamed(ParamName);
}

bool TWBO_DicPar::IsTYP() const
{
    // Upper and lower case are equal here, and a name shorter than four characters does not match.
    return SameTextAscii(QStringView(ParamName).left(4), QLatin1StringView("$TYP"));
}

// "$TYP12" gives 12. A name without the prefix, with nothing after it or with something that is no
// number gives 0, so 0 cannot be told from "no type".
qint32 TWBO_DicPar::GetTypeNumber() const
{
    if (!IsTYP()) return 0;
    bool ok = false;
    const qint32 n = ParamName.mid(4).toInt(&ok);
    return ok ? n : 0;
}

// ---- Sign definitions ---------------------------------------------------------------------

void TWBO_SignDef::Load(TSReader& R)
{
    TWBO_SignDefR& d = TheSignDef;
    d.TrcDrv = R.ReadByte();
    d.Opt1 = R.ReadWord32();
    d.Opt2 = R.ReadWord32();
    d.Opt3 = R.ReadWord32();
    {
        // Unlike the dictionary languages, a variant other than 22 keeps the setting in force and
        // does not go back to the system code page.
        const TStreamStringEncodingGuard encoding(d.TrcDrv == 22 ? sse_Cyrillic : StreamStringEncoding());
        d.DinKurz = R.ReadString();
    }
    d.SignNr1 = R.ReadWord16();
    d.SignNr2 = R.ReadWord16();
    d.SignC = R.ReadWord32();
    d.BackC = R.ReadWord32();
    // Streams up to low version 1 end after BackC. The width is then 100, which IsEmpty counts as
    // unset.
    if (LegacyDicStmLo() > 1) {
        d.LineC = R.ReadWord32();
        d.RelWide = R.ReadByte();
        d.RelFormel = R.ReadString();
    } else {
        d.LineC = 0;
        d.RelWide = 100;
        d.RelFormel.clear();
    }
    // The stream has no start value in any version; only Create can set another one.
    d.RelStart = 0;
}

std::unique_ptr<TWBO_SignDef> TWBO_SignDef::Create(quint8 Variant, quint8 Start, quint8 Width, quint32 Back,
                                                   quint32 SignColour, quint16 Sign1, quint16 Sign2,
                                                   const QString& ShortCode, quint32 Opt1, quint32 Opt2,
                                                   quint32 Opt3)
{
    // LineC and RelFormel are not among the parameters and keep the values of a bare instance.
    auto s = std::make_unique<TWBO_SignDef>();
    TWBO_SignDefR& d = s->TheSignDef;
    d.TrcDrv = Variant;
    d.RelStart = Start;
    d.RelWide = Width;
    d.BackC = Back;
    d.SignC = SignColour;
    d.SignNr1 = Sign1;
    d.SignNr2 = Sign2;
    d.DinKurz = ShortCode;
    d.Opt1 = Opt1;
    d.Opt2 = Opt2;
    d.Opt3 = Opt3;
    return s;
}

// A background of 0xFFFFFF is the unset one, so a definition whose BackC is 0 does not count as
// empty. Both 100 and 0 pass as an unset width. Variant, start and line colour are not looked at,
// so a definition that differs in these alone is still empty.
bool TWBO_SignDef::IsEmpty() const
{
    const TWBO_SignDefR& d = TheSignDef;
    return d.DinKurz.isEmpty() && d.SignNr1 == 0 && d.SignNr2 == 0 && d.SignC == 0 && d.BackC == 0xFFFFFF &&
           (d.RelWide == 100 || d.RelWide == 0) && d.RelFormel.isEmpty() && d.Opt1 == 0 && d.Opt2 == 0 &&
           d.Opt3 == 0;
}

void TWBO_CodeDIN::Load(TSReader& R)
{
    SignCode = R.ReadString();
    SignDefs = GetTypedColl<TWBO_SignDef>(R);
    S3Types.clear();
    S3Transitions.clear();
    S3Attributes.clear();
    if (LegacyDicStmLo() == 0) return;
    // This collection is taken apart by hand and not through Get, since its items are text lists.
    // ID 0 means no collection and 50 is the ID of a plain TColl; any other raises the
    // unknown-class error.
    const quint16 id = R.ReadWord16();
    if (id == 0) return;
    if (id != 50) throw EQuarvoError::CreateResFmt(3208, {QString::number(id)});
    const quint32 n = R.ReadWord32();
    // Every list takes at least its ID and count.
    if (qint64(n) > R.Remaining() / 6) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    // The position of a list decides its field. Lists after the third are read and dropped,
    // because the stream has to stand behind them for the next object.
    for (quint32 i = 0; i < n; ++i) {
        QStringList list = R.ReadUSStrColl();
        if (i == 0)
            S3Types += list;
        else if (i == 1)
            S3Transitions += list;
        else if (i == 2)
            S3Attributes += list;
    }
}

std::unique_ptr<TWBO_CodeDIN> TWBO_CodeDIN::CreateNamed(const QString& Code)
{
    auto d = std::make_unique<TWBO_CodeDIN>();
    d->SignCode = Code;
    return d;
}

// With several definitions of the same variant the first one wins; without a match the result is
// null, with no fallback to another variant.
const TWBO_SignDef* TWBO_CodeDIN::ReturnSignDef(quint8 Variant) const
{
    for (qsizetype i = 0; i < SignDefCount(); ++i)
        if (const TWBO_SignDef* s = SignDef(i); s && s->TheSignDef.TrcDrv == Variant) return s;
    return nullptr;
}

std::unique_ptr<TSObject> TWBO_DINTAB::GetItem(TSReader& R)
{
    return GetTyped<TWBO_CodeDIN>(R, TSNeed::Required);
}

int TWBO_DINTAB::Compare(const QString& Key1, const QString& Key2) const
{
    return CompareOrdinal(Key1, Key2);
}

QString TWBO_DINTAB::KeyOf(const TSObject* Item) const
{
    return static_cast<const TWBO_CodeDIN*>(Item)->SignCode;
}

// Tries the numbered code first and the plain one second: "A" with 5 looks for "A5", then for "A".
// Number 0 means no number. An empty code is not searched and leaves Index at 0.
bool TWBO_DINTAB::SearchCode(const QString& Code, qsizetype& Index, qint32 Number) const
{
    Index = 0;
    if (Code.isEmpty()) return false;
    if (Number != 0 && Search(Code + QString::number(Number), Index)) return true;
    return Search(Code, Index);
}

// ---- Tree -----------------------------------------------------------------------------------

void TWBO_TreeEntry::Load(TSReader& R)
{
    EntryID = R.ReadWord32();
    ParentID = R.ReadWord32();
    SortID = R.ReadWord32();
    EntryType = R.ReadByte();
    EntryIdx = R.ReadInt16();
    AbsoluteIdx = R.ReadInt32();
}

std::unique_ptr<TSObject> TWBO_SortedTreeEntries::GetItem(TSReader& R)
{
    return GetTyped<TWBO_TreeEntry>(R, TSNeed::Required);
}

int TWBO_SortedTreeEntries::Compare(const TSortKey& Key1, const TSortKey& Key2) const
{
    return CompareKeys(IntegerKey(Key1), IntegerKey(Key2));
}

// The ID is an unsigned 32-bit word in the stream. As a 64-bit key it stays positive over its full
// range, which keeps the order right for high IDs.
TSortKey TWBO_SortedTreeEntries::KeyOf(const TSObject* Item) const
{
    return qint64(static_cast<const TWBO_TreeEntry*>(Item)->EntryID);
}

// The list does not own its entries, so it must not outlive the tree they come from. Duplicates
// are allowed because siblings may share a SortID.
std::unique_ptr<TWBO_SortIDTreeEntries> TWBO_SortIDTreeEntries::CreateBorrowingList()
{
    auto list = CreateBorrowing<TWBO_SortIDTreeEntries>();
    list->SetAllowDups(true);
    return list;
}

int TWBO_SortIDTreeEntries::Compare(const TSortKey& Key1, const TSortKey& Key2) const
{
    return CompareKeys(IntegerKey(Key1), IntegerKey(Key2));
}

TSortKey TWBO_SortIDTreeEntries::KeyOf(const TSObject* Item) const
{
    return qint64(static_cast<const TWBO_TreeEntry*>(Item)->SortID);
}

// Entries of equal SortID keep the order in which they were inserted. SortIDs 5, 3, 5 become 3,
// first 5, second 5, and none is turned away.
bool TWBO_SortIDTreeEntries::InsertItem(TSObject* Item)
{
    PlaceAfterEqualIntegerKeys(Item);
    return true;
}

void TWBO_TreeEntries::Load(TSReader& R)
{
    // None is accepted here, which is why the two lookups below test TreeEntries first.
    TreeEntries = GetTyped<TWBO_SortedTreeEntries>(R);
}

std::unique_ptr<TWBO_TreeEntries> TWBO_TreeEntries::CreateEmpty()
{
    auto t = std::make_unique<TWBO_TreeEntries>();
    t->TreeEntries = TSortedColl::Create<TWBO_SortedTreeEntries>(false);
    return t;
}

const TWBO_TreeEntry* TWBO_TreeEntries::GetByEntryID(quint32 ID) const
{
    if (!TreeEntries) return nullptr;
    qsizetype i = 0;
    if (!TreeEntries->Search(qint64(ID), i)) return nullptr;
    return TreeEntries->Entry(i);
}

// Goes through the whole table, as that is sorted by EntryID and not by parent. It adds direct
// children only, and it adds to what List already holds, so pass an empty list for one parent's
// children.
void TWBO_TreeEntries::GetSortedChildEntries(quint32 Parent, TWBO_SortIDTreeEntries& List) const
{
    if (!TreeEntries) return;
    for (qsizetype i = 0; i < TreeEntries->Count(); ++i) {
        TSObject* e = TreeEntries->At(i);
        if (static_cast<const TWBO_TreeEntry*>(e)->ParentID == Parent) List.InsertBorrowed(e);
    }
}

void TWBO_TreeClassEntry::Load(TSReader& R)
{
    TreeClassName = R.ReadString();
    TreeClassOpt = R.ReadWord16();
    TreeClassData = R.ReadString();
}

void TWBO_TreeClassEntries::Load(TSReader& R)
{
    TreeClassEntries = GetTypedColl<TWBO_TreeClassEntry>(R);
}

// ---- The dictionary -------------------------------------------------------------------------

TWBO_DIC::~TWBO_DIC() = default;

void TWBO_DIC::Load(TSReader& R)
{
    // Must stay alive for the whole Load: the nested objects get their version through it.
    const TLegacyRootHeader header(R, kDicStm);
    Descriptor = R.ReadDescriptor();
    // The name is kept as raw bytes because the language that tells its code page comes two fields
    // later.
    const QByteArray rawName = R.ReadAnsiString();
    DicOptions = R.ReadWord32();
    Dic_DefTrc = R.ReadWord16();
    DisplayName = DecodeDictionaryName(rawName, Dic_DefTrc);
    Dic_Char = R.ReadString16();
    const TStreamStringEncoding defaultEncoding = LegacyDictionaryLanguageEncoding(Dic_DefTrc);
    {
        const TStreamStringEncodingGuard encoding(defaultEncoding);
        CodeTab = GetTyped<TWBO_CodeC>(R);
        LongTab = GetTyped<TWBO_LongC>(R);
    }
    // The table at index i belongs to language i + 1, so index 21 is language 22 and the one read
    // as Cyrillic. The loop reads all 32, as a missing table still takes its ID of 0 in the
    // stream.
    for (int i = 0; i < 32; ++i) {
        const TStreamStringEncodingGuard encoding(LegacyDictionaryLanguageEncoding(quint32(i + 1)));
        LngTabs[size_t(i)] = GetTypedColl<TWBO_LItem>(R);
    }
    {
        // Back to the default language after the loop. Parameters of language 0 take over this
        // very setting for their text.
        const TStreamStringEncodingGuard encoding(defaultEncoding);
        Dic_Params = GetTypedColl<TWBO_DicPar>(R);
        Dic_DinTab = GetTyped<TWBO_DINTAB>(R);
        Din_Params = GetTypedColl<TWBO_DicPar>(R);
        ExtIntCode = R.ReadStrColl();
        if (header.Version().Lo > 1) {
            Dic_Tree = GetTyped<TWBO_TreeEntries>(R);
            Dic_TCE = GetTyped<TWBO_TreeClassEntries>(R);
        }
    }
    // Older streams end before the tree. Empty objects are put in, so that a dictionary of an old
    // version can be used like a new one without a tree.
    if (header.Version().Lo <= 1) {
        Dic_Tree = TWBO_TreeEntries::CreateEmpty();
        Dic_TCE = std::make_unique<TWBO_TreeClassEntries>();
        Dic_TCE->TreeClassEntries = std::make_unique<TColl>();
    }
}

// Looks for the exact code, without the numbered form that SearchCode tries. A missing table, an
// empty code and an unknown code all give null.
const TWBO_CodeDIN* TWBO_DIC::CODE_GetSignDefs(const QString& Code) const
{
    if (!Dic_DinTab || Code.isEmpty()) return nullptr;
    qsizetype i = 0;
    if (!Dic_DinTab->Search(Code, i)) return nullptr;
    return Dic_DinTab->CodeDIN(i);
}

// Names match without regard to case. A given language is searched alone, with no fallback;
// language 0 means the dictionary's default language first and then the entries stored under 0.
const TWBO_DicPar* TWBO_DIC::FindSysVar(TWBO_VarTab Table, const QString& Name, quint32 Language) const
{
    const TColl* list = Table == DicVarTab ? Dic_Params.get() : Din_Params.get();
    if (!list) return nullptr;
    auto find = [&](quint32 lang) -> const TWBO_DicPar* {
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const auto* p = list->AtAs<TWBO_DicPar>(i);
            if (p && p->ParamTrc == lang && SameTextAscii(p->ParamName, Name)) return p;
        }
        return nullptr;
    };
    if (Language != 0) return find(Language);
    if (const TWBO_DicPar* p = find(Dic_DefTrc)) return p;
    return find(0);
}

// A missing parameter and one with an empty text look the same to the caller; FindSysVar tells
// them apart.
QString TWBO_DIC::FindSysVarText(TWBO_VarTab Table, const QString& Name, quint32 Language) const
{
    const TWBO_DicPar* p = FindSysVar(Table, Name, Language);
    return p ? p->ParamTxt : QString();
}

// For type 3 the text of "$TYP3" among the sign parameters is read as a number, so " 12 " gives
// 12. Type 0, a missing parameter and a text that is no number give 0.
qint32 TWBO_DIC::GetNormTypeOfType(qint32 Type) const
{
    if (Type == 0) return 0;
    bool ok = false;
    const qint32 n = FindSysVarText(DinVarTab, QStringLiteral("$TYP") + QString::number(Type), Dic_DefTrc)
                         .trimmed()
                         .toInt(&ok);
    return ok ? n : 0;
}

// Languages count from 1 and the array from 0. Null means either a number outside 1 to 32 or a
// table that the stream left out.
const TColl* TWBO_DIC::LanguageTable(int Language) const
{
    if (Language < 1 || Language > 32) return nullptr;
    return LngTabs[size_t(Language - 1)].get();
}

// ---- The registration -----------------------------------------------------------------------

void TWBO_DicType::Load(TSReader& R)
{
    // The layout of an entry depends on the version of the registration, not on that of the
    // dictionary stream.
    const TLegacyVersion reg = LegacyLoadedVersion(u"Quarvo20-DICREG");
    Descriptor = R.ReadDescriptor();
    const QByteArray rawName = R.ReadAnsiString();
    DicOptions = R.ReadWord32();
    // One byte here, while the dictionary itself stores its default language in two. As there, it
    // has to be known before the raw name can be decoded.
    Dic_DefLng = R.ReadByte();
    DisplayName = DecodeDictionaryName(rawName, Dic_DefLng);
    Dic_Char = R.ReadString16();
    // Low version 0 ends before these fields, 1 has the first four and higher ones add
    // Dic_ExtTabNorm. Fields that are not read keep their bare values.
    if (reg.Lo != 0) {
        Dic_ExtWB = R.ReadByte() != 0;
        Dic_ExtTab = R.ReadString();
        Dic_ExtTabCode = R.ReadString();
        Dic_ExtTabLong = R.ReadString();
    }
    if (reg.Lo > 1) Dic_ExtTabNorm = R.ReadString();
}

void TWBO_DicReg::Load(TSReader& R)
{
    // Not used by name, yet needed: it takes identifier and version off the stream and makes that
    // version visible to the entries read next.
    const TLegacyRootHeader header(R, u"Quarvo20-DICREG");
    WBO_DicTypes = GetTypedColl<TWBO_DicType>(R);
}

void TWBO_DSTransOpt::Load(TSReader& R)
{
    TabType = R.ReadByte();
    UseText = R.ReadByte();
    TransKey = R.ReadString();
    TxAlign = R.ReadByte();
}

// Binds the classes to their stream IDs so that Get can create them. TWBO_SortIDTreeEntries is
// left out, since CreateBorrowingList makes it in memory. A name without a table row or an ID
// already taken raises an error.
void RegisterLegacyDictionaryClasses()
{
    RegisterLegacyTableClass<TWBO_CItem>();
    RegisterLegacyTableClass<TWBO_LItem>();
    RegisterLegacyTableClass<TWBO_CodeC>();
    RegisterLegacyTableClass<TWBO_LongC>();
    RegisterLegacyTableClass<TWBO_LongIdx>();
    RegisterLegacyTableClass<TWBO_DicPar>();
    RegisterLegacyTableClass<TWBO_SignDef>();
    RegisterLegacyTableClass<TWBO_CodeDIN>();
    RegisterLegacyTableClass<TWBO_DINTAB>();
    RegisterLegacyTableClass<TWBO_DIC>();
    RegisterLegacyTableClass<TWBO_DicType>();
    RegisterLegacyTableClass<TWBO_DicReg>();
    RegisterLegacyTableClass<TWBO_DSTransOpt>();
    RegisterLegacyTableClass<TWBO_TreeClassEntry>();
    RegisterLegacyTableClass<TWBO_TreeClassEntries>();
    RegisterLegacyTableClass<TWBO_TreeEntry>();
    RegisterLegacyTableClass<TWBO_SortedTreeEntries>();
    RegisterLegacyTableClass<TWBO_TreeEntries>();
}
