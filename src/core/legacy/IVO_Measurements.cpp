/*
 * Fills the old measurement objects from a legacy stream, each Load taking its fields in the
 * stored order, so a read that is moved, added or dropped shifts everything after it. The root
 * objects open a header under their identifier, and the objects below them ask for the loaded
 * version of that identifier to learn which fields the stream holds. Loading the investigation
 * types also collects the data types with Cyrillic texts in a list shared through the thread's
 * scope, which the data-type objects consult while they load. The registration at the end covers
 * the roots and the objects nested in them.
 */
#include "core/legacy/IVO_Measurements.h"

TS_CLASS_IMPL(TIVO_GenericDes)
TS_CLASS_IMPL(TIVO_INVTYP)
TS_CLASS_IMPL(TIVO_ExtField)
TS_CLASS_IMPL(TIVO_STFGRP)
TS_CLASS_IMPL(TBAO_ShortCut)
TS_CLASS_IMPL(TIVO_DATTYP)
TS_CLASS_IMPL(TIVO_INV)
TS_CLASS_IMPL(TDTO_FieldList)
TS_CLASS_IMPL(TDTO_Filter)
TS_CLASS_IMPL(TDTO_ColorSheme)
TS_CLASS_IMPL(TDTO_CalcFormula)
TS_CLASS_IMPL(TDTO_Plausibility)
TS_CLASS_IMPL(TDTO_DatType)
TS_CLASS_IMPL(TDTO_SetOfOptions)
TS_CLASS_IMPL(TDTO_DTOptions)
TS_CLASS_IMPL(TIVO_Methode)
TS_CLASS_IMPL(TIVO_DatTypMethoden)
TS_CLASS_IMPL(TIVO_Methoden)
TS_CLASS_IMPL(TSVO_InvID)
TS_CLASS_IMPL(TIVO_Selector)
TS_CLASS_IMPL(TIVO_DatSelection)
TS_CLASS_IMPL(TIVO_Selections)
TS_CLASS_IMPL(TBWO_CompListEntry)
TS_CLASS_IMPL(TBWO_CompList)
TS_CLASS_IMPL(TBWO_CompListGroup)
TS_CLASS_IMPL(TBWO_DatTypListen)
TS_CLASS_IMPL(TBWO_CompListObj)

namespace {

// Points at the FList of the outermost scope on this thread and is null without one. Each thread
// has its own pointer, so loads on different threads do not see each other's lists.
thread_local QStringList* CurrentCyrillicDataTypes = nullptr;

// What the number adds: from 1 the group fields are TIVO_ExtField objects, from 2 those carry the
// table texts, properties and parameter number, and from 3 a data type has a shortcut.
quint8 LoadedInvdefLo()
{
    return LegacyLoadedVersion(u"Quarvo20-INVDEF").Lo;
}

// From 1 the entries carry factors and options, and lists and groups a short name, formulas and
// options. From 2 an entry also has a formula.
quint8 LoadedCompListLo()
{
    return LegacyLoadedVersion(u"Quarvo20-CompListObj").Lo;
}

// From 1 a data type has field lists, from 2 plausibility rules, and from 3 a field list has its
// standard flag.
quint8 LoadedDtoptionsLo()
{
    return LegacyLoadedVersion(u"Quarvo20-DTOPTIONS").Lo;
}

// The rest of a data-type object in code page 1251 when its descriptor is
// listed; the setting comes back with the guard.
std::optional<TStreamStringEncodingGuard> CyrillicScopeFor(const QString& ADescriptor)
{
    const QStringList* list = TIVO_CyrillicDataTypesScope::Current();
    // The guard is built inside the optional by in_place, so no temporary guard exists whose end
    // would switch the encoding back too early.
    if (list && list->contains(ADescriptor))
        return std::optional<TStreamStringEncodingGuard>(std::in_place, sse_Cyrillic);
    // An empty optional changes nothing: the texts are read in the encoding already set.
    return std::nullopt;
}

}  // namespace

// The first scope on the thread publishes its list. A scope made while another lives leaves the
// pointer alone and does not become the owner.
TIVO_CyrillicDataTypesScope::TIVO_CyrillicDataTypesScope()
{
    if (!CurrentCyrillicDataTypes) {
        CurrentCyrillicDataTypes = &FList;
        FOwner = true;
    }
}

// Only the owner clears the pointer. If an inner scope did so, the rest of the outer load would
// lose its list.
TIVO_CyrillicDataTypesScope::~TIVO_CyrillicDataTypesScope()
{
    if (FOwner) CurrentCyrillicDataTypes = nullptr;
}

QStringList* TIVO_CyrillicDataTypesScope::Current()
{
    return CurrentCyrillicDataTypes;
}

// Kept apart from the descriptor so that a derived class can change the text encoding between the
// two.
void TIVO_GenericDes::LoadNameAndOptions(TSReader& R)
{
    IV_Name = R.ReadString();
    IV_Options = R.ReadInt32();
}

void TIVO_GenericDes::Load(TSReader& R)
{
    IV_Desc = R.ReadShortDescriptor();
    LoadNameAndOptions(R);
}

void TIVO_INVTYP::Load(TSReader& R)
{
    inherited::Load(R);
    DatTypes = R.ReadStrColl();
}

// The field object is made at once because the wrapping in TIVO_STFGRP::Load assigns into it
// without a check.
std::unique_ptr<TIVO_ExtField> TIVO_ExtField::Create()
{
    auto f = std::make_unique<TIVO_ExtField>();
    f->FieldObj = std::make_unique<TLTO_TblFldEntry>();
    return f;
}

void TIVO_ExtField::Load(TSReader& R)
{
    OrgName = R.ReadString();
    OrgUnit = R.ReadString();
    // For versions 0 and 1 nothing is read here and the four members keep their defaults. The
    // field entry follows in every version.
    if (LoadedInvdefLo() > 1) {
        ExtTabName = R.ReadString();
        ExtTabUnit = R.ReadString();
        Properties = R.ReadUSStrColl();
        Param_ID = R.ReadInt32();
    }
    FieldObj = GetTyped<TLTO_TblFldEntry>(R);
}

void TIVO_STFGRP::Load(TSReader& R)
{
    inherited::Load(R);
    STF_Tab = R.ReadShortDescriptor();
    STF_CNT = R.ReadInt16();
    if (LoadedInvdefLo() != 0) {
        STF_Fields = GetTypedColl<TIVO_ExtField>(R);
        return;
    }
    // The first layout held plain field entries: each one is wrapped.
    std::unique_ptr<TColl> plain = GetTypedColl<TLTO_TblFldEntry>(R);
    // Made before the check on plain, so that a missing collection in the first layout still ends
    // as an empty one.
    STF_Fields = std::make_unique<TColl>();
    if (plain)
        for (qsizetype i = 0; i < plain->Count(); ++i) {
            std::unique_ptr<TIVO_ExtField> f = TIVO_ExtField::Create();
            // The plain entry still belongs to the local collection, which is destroyed when this
            // method ends. The wrapper takes the contents into its own field object.
            f->FieldObj->Assign(*plain->At(i));
            STF_Fields->Insert(std::move(f));
        }
}

// The order of the arguments (shift, letter, alt, ctrl) is not the stored order that Load reads
// (shift, ctrl, alt, letter).
std::unique_ptr<TBAO_ShortCut> TBAO_ShortCut::Create(bool AShift, const QString& ALetter, bool AAlt,
                                                     bool ACtrl)
{
    auto s = std::make_unique<TBAO_ShortCut>();
    s->Shift = AShift;
    s->Letter = ALetter;
    s->Alt = AAlt;
    s->Ctrl = ACtrl;
    return s;
}

void TBAO_ShortCut::Load(TSReader& R)
{
    Shift = R.ReadByte();
    Ctrl = R.ReadByte();
    Alt = R.ReadByte();
    Letter = R.ReadString();
}

void TIVO_DATTYP::Load(TSReader& R)
{
    IV_Desc = R.ReadShortDescriptor();
    // The descriptor has to be read first, since it decides the encoding. The variable is not used
    // again but must live to the end of the method: name, groups and shortcut are all read under
    // it.
    const auto cyrillic = CyrillicScopeFor(IV_Desc);
    LoadNameAndOptions(R);
    STF_GRPS = GetTypedColl<TIVO_STFGRP>(R);
    if (LoadedInvdefLo() > 2) ShortCut = GetTyped<TBAO_ShortCut>(R);
    // Covers both an older version and a stream without a shortcut object, so ShortCut is set
    // after every completed load.
    if (!ShortCut) ShortCut = TBAO_ShortCut::Create(false, QString(), false, false);
}

void TIVO_INV::Load(TSReader& R)
{
    // Must come before the collections, as the objects in them ask for the version loaded under
    // this identifier.
    const TLegacyRootHeader header(R, u"Quarvo20-INVDEF");
    {
        // The inner block ends the guessing before the data types are read. Those use the
        // surrounding encoding or, when listed, the Cyrillic one.
        const TStreamStringEncodingGuard guessed(sse_Guess);
        INV_InvTypes = GetTypedColl<TIVO_INVTYP>(R);
    }
    // Has to run between the two collections, because TIVO_DATTYP::Load looks its descriptor up in
    // this list. Two types starting with R1 that name G01, N01 and N01, G02 give G01, N01, G02,
    // with N01 added once.
    if (QStringList* cyrillic = TIVO_CyrillicDataTypesScope::Current())
        for (qsizetype i = 0; i < InvTypeCount(); ++i)
            if (const TIVO_INVTYP* t = InvType(i); t->IV_Desc.startsWith(QLatin1String("R1")))
                for (const QString& d : t->DatTypes)
                    if (!cyrillic->contains(d)) cyrillic->append(d);
    if (QStringList* cyrillic = TIVO_CyrillicDataTypesScope::Current()) cyrillic->sort();
    INV_DatTypes = GetTypedColl<TIVO_DATTYP>(R);
}

void TDTO_FieldList::Load(TSReader& R)
{
    FD_Name = R.ReadString();
    FD_Fields = R.ReadUSStrColl();
    FD_Options = R.ReadInt32();
    // The byte is read only from version 3 on. Reading it in an older stream would take the first
    // byte of the next object.
    FD_Standard = LoadedDtoptionsLo() > 2 ? R.ReadByte() != 0 : false;
}

void TDTO_Filter::Load(TSReader& R)
{
    FL_Name = R.ReadString();
    FL_Expressions = R.ReadUSStrColl();
    FL_Options = R.ReadInt32();
}

void TDTO_ColorSheme::Load(TSReader& R)
{
    CS_Name = R.ReadString();
    CS_Colors = R.ReadUSStrColl();
    CS_Options = R.ReadInt32();
}

void TDTO_CalcFormula::Load(TSReader& R)
{
    CF_Name = R.ReadString();
    CF_Formula = R.ReadString();
    CF_Options = R.ReadInt32();
}

void TDTO_Plausibility::Load(TSReader& R)
{
    PL_Name = R.ReadString();
    PL_Expression = R.ReadString();
    PL_Message = R.ReadString();
    PL_Options = R.ReadInt32();
}

void TDTO_DatType::Load(TSReader& R)
{
    IV_Desc = R.ReadShortDescriptor();
    // The same rule as in TIVO_DATTYP::Load: descriptor first, then the guard for all collections
    // of this data type.
    const auto cyrillic = CyrillicScopeFor(IV_Desc);
    if (LoadedDtoptionsLo() != 0) Fields = GetTypedColl<TDTO_FieldList>(R);
    // Version 0 has no field lists, and a stream may hold none. Either way callers find an empty
    // collection and not null.
    if (!Fields) Fields = std::make_unique<TColl>();
    Filters = GetTypedColl<TDTO_Filter>(R);
    Colors = GetTypedColl<TDTO_ColorSheme>(R);
    Formeln = GetTypedColl<TDTO_CalcFormula>(R);
    if (LoadedDtoptionsLo() > 1) Plausibs = GetTypedColl<TDTO_Plausibility>(R);
    if (!Plausibs) Plausibs = std::make_unique<TColl>();
}

void TDTO_SetOfOptions::Load(TSReader& R)
{
    SO_Name = R.ReadString();
    SO_DTOptions = GetTypedColl<TDTO_DatType>(R);
    SO_Options = R.ReadInt32();
}

void TDTO_DTOptions::Load(TSReader& R)
{
    // The data types and field lists below ask for the version loaded under this identifier.
    const TLegacyRootHeader header(R, u"Quarvo20-DTOPTIONS");
    SetsOfOptions = GetTypedColl<TDTO_SetOfOptions>(R);
}

void TIVO_Methode::Load(TSReader& R)
{
    // The fields of a method are the same for every version, no check is made here.
    MethodId = R.ReadInt32();
    Name = R.ReadString();
    Comment = R.ReadString();
    DIN = R.ReadString();
    EU_Norm = R.ReadString();
    ISO_Norm = R.ReadString();
}

void TIVO_DatTypMethoden::Load(TSReader& R)
{
    DatTypDesc = R.ReadShortDescriptor();
    DTMethoden = GetTypedColl<TIVO_Methode>(R);
}

void TIVO_Methoden::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-Methoden");
    Methoden = GetTypedColl<TIVO_DatTypMethoden>(R);
}

void TSVO_InvID::Load(TSReader& R)
{
    FInvID = R.ReadString16();
}

void TIVO_Selector::Load(TSReader& R)
{
    inherited::Load(R);
    Filter = R.ReadUSStrColl();
    Fields = R.ReadUSStrColl();
    // Dates and times stay the stored texts. Nothing is parsed, so an odd date does not stop the
    // load.
    StartDate = R.ReadString();
    EndDate = R.ReadString();
    StartTime = R.ReadString();
    EndTime = R.ReadString();
    SmpName = R.ReadString();
}

void TIVO_DatSelection::Load(TSReader& R)
{
    inherited::Load(R);
    Selectors = GetTypedColl<TIVO_Selector>(R);
    if (!Selectors) Selectors = std::make_unique<TColl>();
}

void TIVO_Selections::Load(TSReader& R)
{
    // The object is itself the collection: after the header the inherited load reads the elements
    // straight into it.
    const TLegacyRootHeader header(R, u"Quarvo30-Selection");
    inherited::Load(R);
}

void TBWO_CompListEntry::Load(TSReader& R)
{
    Field = GetTyped<TLTO_TblFldEntry>(R);
    Value = R.ReadReal();
    if (LoadedCompListLo() != 0) {
        Faktoren = R.ReadUSStrColl();
        Options = R.ReadInt32();
    }
    if (LoadedCompListLo() > 1) Formula = R.ReadString();
}

void TBWO_CompList::Load(TSReader& R)
{
    ListName = R.ReadString();
    // The short name lies between the list name and Stand, so the check has to stand here and
    // cannot join the one at the end.
    if (LoadedCompListLo() != 0) Short = R.ReadString();
    Stand = R.ReadString();
    CompListEntry = GetTypedColl<TBWO_CompListEntry>(R);
    if (!CompListEntry) CompListEntry = std::make_unique<TColl>();
    if (LoadedCompListLo() != 0) {
        Formeln = R.ReadUSStrColl();
        Options = R.ReadInt32();
    }
}

void TBWO_CompListGroup::Load(TSReader& R)
{
    GroupName = R.ReadString();
    if (LoadedCompListLo() != 0) Short = R.ReadString();
    Group = GetTypedColl<TBWO_CompList>(R);
    if (!Group) Group = std::make_unique<TColl>();
    if (LoadedCompListLo() != 0) {
        Formeln = R.ReadUSStrColl();
        Options = R.ReadInt32();
    }
}

void TBWO_DatTypListen::Load(TSReader& R)
{
    DatTyp = R.ReadShortDescriptor();
    Listen = GetTypedColl<TBWO_CompListGroup>(R);
    if (!Listen) Listen = std::make_unique<TColl>();
    if (LoadedCompListLo() != 0) Options = R.ReadInt32();
}

void TBWO_CompListObj::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-CompListObj");
    CompObj = GetTypedColl<TBWO_DatTypListen>(R);
    if (!CompObj) CompObj = std::make_unique<TColl>();
}

void RegisterLegacyMeasurementClasses()
{
    // A class of this group that can occur in a stream needs its line here, nested ones included.
    // An unregistered class number ends a load with an error.
    RegisterLegacyTableClass<TSVO_InvID>();
    RegisterLegacyTableClass<TIVO_Selector>();
    RegisterLegacyTableClass<TIVO_DatSelection>();
    RegisterLegacyTableClass<TIVO_Selections>();
    RegisterLegacyTableClass<TBWO_CompListEntry>();
    RegisterLegacyTableClass<TBWO_CompList>();
    RegisterLegacyTableClass<TBWO_CompListGroup>();
    RegisterLegacyTableClass<TBWO_DatTypListen>();
    RegisterLegacyTableClass<TBWO_CompListObj>();
    RegisterLegacyTableClass<TIVO_GenericDes>();
    RegisterLegacyTableClass<TIVO_STFGRP>();
    RegisterLegacyTableClass<TIVO_DATTYP>();
    RegisterLegacyTableClass<TIVO_INVTYP>();
    RegisterLegacyTableClass<TIVO_INV>();
    RegisterLegacyTableClass<TIVO_ExtField>();
    RegisterLegacyTableClass<TDTO_Filter>();
    RegisterLegacyTableClass<TDTO_ColorSheme>();
    RegisterLegacyTableClass<TDTO_CalcFormula>();
    RegisterLegacyTableClass<TDTO_DatType>();
    RegisterLegacyTableClass<TDTO_SetOfOptions>();
    RegisterLegacyTableClass<TDTO_DTOptions>();
    RegisterLegacyTableClass<TDTO_FieldList>();
    RegisterLegacyTableClass<TIVO_Methode>();
    RegisterLegacyTableClass<TIVO_DatTypMethoden>();
    RegisterLegacyTableClass<TIVO_Methoden>();
    RegisterLegacyTableClass<TDTO_Plausibility>();
    RegisterLegacyTableClass<TBAO_ShortCut>();
}
