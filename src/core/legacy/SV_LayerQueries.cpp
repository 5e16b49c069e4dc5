/*
 * Rebuilds the tree of an old layer-query file from its stream. The root reads the header first,
 * and its version Hi decides which collections follow and in what form. Items nested in them ask
 * LayerQueryHi for that version, so they can be read only as part of a file whose version is
 * known. Whatever the version, the root ends up with the same typed collections, so a converter
 * needs no version tests to walk them.
 */
#include "core/legacy/SV_LayerQueries.h"

TS_CLASS_IMPL(TSVO_IDNameObj)
TS_CLASS_IMPL(TSVQ_IDSammlung)
TS_CLASS_IMPL(TSVQ_Klass)
TS_CLASS_IMPL(TSVQ_General)
TS_CLASS_IMPL(TSVQ_Abfolge)
TS_CLASS_IMPL(TSVQ_SearchDef)
TS_CLASS_IMPL(TSVQ_Clausel)
TS_CLASS_IMPL(TSVQ_Layer)
TS_CLASS_IMPL(TSVQ_Paket)
TS_CLASS_IMPL(TSVQ_Folge)
TS_CLASS_IMPL(TSVQ_Calculation)
TS_CLASS_IMPL(TSVQ_ObjColl)
TS_CLASS_IMPL(TSVQ_Clausels)
TS_CLASS_IMPL(TSVQ_Layers)
TS_CLASS_IMPL(TSVQ_Pakete)
TS_CLASS_IMPL(TSVQ_Folgen)
TS_CLASS_IMPL(TSVQ_Klassen)
TS_CLASS_IMPL(TSVQ_Generals)
TS_CLASS_IMPL(TSVQ_Abfolgen)
TS_CLASS_IMPL(TSVQ_Calculations)
TS_CLASS_IMPL(TSVQ_Classification)

namespace {

// Looked up by stream identifier because an item's Load receives only the reader, not the root's
// header.
quint8 LayerQueryHi()
{
    return LegacyLoadedVersion(LayerQueryStreamID).Hi;
}

[[noreturn]] void RaiseLayerQueryBadBlock()
{
    throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
}

// A collection field of older files that is a plain TColl of T items,
// taken over by a new collection of class C.
template <class C>
std::unique_ptr<C> ReadPlainCollection(TSReader& R)
{
    std::unique_ptr<TColl> plain = GetTyped<TColl>(R);
    auto coll = TSVQ_ObjColl::CreateEmpty<C>();
    if (!plain) return coll;
    // Only a plain list is what these versions wrote; anything else is not
    // the collection the later fields assume.
    if (&plain->StreamClass() != &TColl::SClass) RaiseLayerQueryBadBlock();
    // The items are checked against C's ItemClass in here, since a plain TColl does not restrict
    // them to one class.
    coll->TakeOverItems(*plain);
    return coll;
}

template <class C>
std::unique_ptr<C> ReadCollection(TSReader& R)
{
    std::unique_ptr<C> coll = GetTyped<C>(R);
    // The explicit move is needed: inside a conditional expression coll is not moved implicitly,
    // as it would be in a plain return.
    return coll ? std::move(coll) : TSVQ_ObjColl::CreateEmpty<C>();
}

}  // namespace

void TSVO_IDNameObj::Load(TSReader& R)
{
    ObjID = R.ReadWord16();
    ObjName = R.ReadString();
}

void TSVQ_IDSammlung::Load(TSReader& R)
{
    // The ID and name come first in the stream. TSVQ_Klass, TSVQ_General and TSVQ_Abfolge have no
    // Load of their own and are read by this one.
    inherited::Load(R);
    IDList = R.ReadString();
}

void TSVQ_SearchDef::Load(TSReader& R)
{
    SingleDef = R.ReadString();
    SingleQuant = R.ReadString();
    SingleFZ = R.ReadString();
}

void TSVQ_Clausel::Load(TSReader& R)
{
    inherited::Load(R);
    ClauselOpt = R.ReadInt32();
    ClauselField = R.ReadString();
    // GetTyped gives null for a stored none and nothing replaces it here, so code that uses the
    // conditions of a clause must allow for null.
    ClauselDef = GetTyped<TSVQ_SearchDef>(R);
    ClauselTree = TSVQ_CodePosTree(R.ReadByte());
    // The byte is the ordinal of the enumerator: 3 becomes qcpm_must.
    ClauselMain = TSVQ_CodePosMain(R.ReadByte());
    ClauselMainUeb = R.ReadBoolean();
    ClauselMainAuf = R.ReadBoolean();
    ClauselMainMust = GetTyped<TSVQ_SearchDef>(R);
    ClauselMainOE = TSVQ_CodePosOnlyExcl(R.ReadByte());
    ClauselMainOEDef = GetTyped<TSVQ_SearchDef>(R);
    ClauselAttr = TSVQ_CodePosAttr(R.ReadByte());
    ClauselAttrMust = GetTyped<TSVQ_SearchDef>(R);
    ClauselAttrOE = TSVQ_CodePosOnlyExcl(R.ReadByte());
    ClauselAttrOEDef = GetTyped<TSVQ_SearchDef>(R);
}

void TSVQ_Layer::Load(TSReader& R)
{
    inherited::Load(R);
    LayerOpt = R.ReadInt32();
    LayerDef = R.ReadString();
    LayerSearch = TSVQ_LayerSearch(R.ReadByte());
    LayerSub = TSVQ_LayerSub(R.ReadByte());
    LayerSubMust = R.ReadString();
    LayerSubOE = TSVQ_LayerSubOnlyExcl(R.ReadByte());
    LayerSubOEDef = R.ReadString();
    LayerWasser = TSVQ_GrundWasser(R.ReadByte());
    LayerSignIdx = R.ReadInt16();
    LayerSignCol = R.ReadWord32();
    LayerSignBCol = R.ReadWord32();
    // A Hi 1 layer ends before these two fields; reading them there would eat into the data that
    // follows. They keep 0 and the empty string.
    if (LayerQueryHi() > 1) {
        LayerGUID = R.ReadWord32();
        LayerExpr = R.ReadString();
    }
}

// Needs no version test: the root reads packets from Hi 3 on, and the layout is the same for all
// those versions.
void TSVQ_Paket::Load(TSReader& R)
{
    inherited::Load(R);
    LayerList = R.ReadString();
    // Has to be read even if nobody uses the value, or every later field would be taken from the
    // wrong position.
    Dummy1 = R.ReadByte();
    UseMaechtEinzel = R.ReadBoolean();
    MaechtEinzel = R.ReadReal();
    UseMaechtSumme = R.ReadBoolean();
    MaechtSumme = R.ReadReal();
    UseAnzahlEinzel = R.ReadBoolean();
    AnzahlEinzel = R.ReadInt16();
    LegeMaechtFest = R.ReadBoolean();
    MaechtIncZw = R.ReadBoolean();
    MinMaecht = R.ReadReal();
    MaxMaecht = R.ReadReal();
    MinGEDummy = R.ReadByte();
    MaxGEDummy = R.ReadByte();
    PaketSignIdx = R.ReadInt16();
    PaketSignCol = R.ReadWord32();
    PaketSignBCol = R.ReadWord32();
    StockNrList = R.ReadString();
    PaketExpr = R.ReadString();
    PaketGUID = R.ReadWord32();
}

void TSVQ_Folge::Load(TSReader& R)
{
    inherited::Load(R);
    FolgeDef = R.ReadString();
    FolgeSignIdx = R.ReadInt16();
    FolgeSignCol = R.ReadWord32();
    FolgeSignBCol = R.ReadWord32();
    FolgeGUID = R.ReadWord32();
    TiefenCheck = R.ReadBoolean();
    TiefeMin = R.ReadReal();
    TiefeMax = R.ReadReal();
    TiefenBereich = TSVQ_FolgenTiefe(R.ReadByte());
    FolgeWasser = TSVQ_GrundWasser(R.ReadByte());
    // Sequences are read from Hi 5 on, so a Hi 5 file is the one case that leaves the list empty.
    if (LayerQueryHi() > 5) StockNrList = R.ReadString();
}

void TSVQ_Calculation::Load(TSReader& R)
{
    inherited::Load(R);
    CalcBasis = TSVQ_CalcBasis(R.ReadByte());
    BasisID = R.ReadWord16();
    Formel = R.ReadString();
    // Calculations of Hi 5 and 6 end before this ID, which then stays 0.
    if (LayerQueryHi() > 6) GeneralID = R.ReadWord16();
}

// The base accepts any TSObject; the typed collections narrow this to their own item class.
const TSClassInfo& TSVQ_ObjColl::ItemClass() const
{
    return TSObject::SClass;
}

void TSVQ_ObjColl::Load(TSReader& R)
{
    Objekte = GetTyped<TColl>(R);
    // Item dereferences Objekte without a test, so a load must not leave it null.
    if (!Objekte) Objekte = std::make_unique<TColl>();
    // The converter takes every item for one of the item class.
    for (qsizetype i = 0; i < Objekte->Count(); ++i)
        if (!Objekte->At(i) || !Objekte->At(i)->InheritsFrom(ItemClass())) RaiseLayerQueryBadBlock();
}

void TSVQ_ObjColl::TakeOverItems(TColl& Plain)
{
    // All items are checked before the first one moves, so a foreign or null item raises while
    // Plain is still complete.
    for (qsizetype i = 0; i < Plain.Count(); ++i)
        if (!Plain.At(i) || !Plain.At(i)->InheritsFrom(ItemClass())) RaiseLayerQueryBadBlock();
    if (!Objekte) Objekte = std::make_unique<TColl>();
    // DeleteAll hands out the owning pointers, so each item passes to Objekte with a single owner.
    for (std::unique_ptr<TSObject>& item : Plain.DeleteAll())
        if (item) Objekte->Insert(std::move(item));
}

void TSVQ_Classification::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, LayerQueryStreamID);
    // Example for Hi 3: classifications come as a plain list, then the dictionary descriptor and
    // time stamp, packets, and generalisations as a plain list; the last three collections are
    // created empty.
    const quint8 hi = header.Version().Hi;
    Descriptor = R.ReadDescriptor();
    SignDesc = R.ReadDescriptor();
    CLClausels = ReadCollection<TSVQ_Clausels>(R);
    CLLayers = ReadCollection<TSVQ_Layers>(R);
    // Both branches give a TSVQ_Klassen, so the stored form does not show after the load.
    CLKlassen = hi > 3 ? ReadCollection<TSVQ_Klassen>(R) : ReadPlainCollection<TSVQ_Klassen>(R);
    if (hi > 1) {
        GUDicDesc = R.ReadDescriptor();
        ModiTimeStamp = R.ReadDouble();
    }
    if (hi > 2) {
        CLPakete = ReadCollection<TSVQ_Pakete>(R);
        CLGenerals = hi > 3 ? ReadCollection<TSVQ_Generals>(R) : ReadPlainCollection<TSVQ_Generals>(R);
    } else {
        // Empty collections rather than null ones, so that callers can use Count and loop without
        // asking for the version.
        CLPakete = TSVQ_ObjColl::CreateEmpty<TSVQ_Pakete>();
        CLGenerals = TSVQ_ObjColl::CreateEmpty<TSVQ_Generals>();
    }
    if (hi > 4) {
        CLFolgen = ReadCollection<TSVQ_Folgen>(R);
        CLAbfolgen = ReadCollection<TSVQ_Abfolgen>(R);
        CLCalculations = ReadCollection<TSVQ_Calculations>(R);
    } else {
        CLFolgen = TSVQ_ObjColl::CreateEmpty<TSVQ_Folgen>();
        CLAbfolgen = TSVQ_ObjColl::CreateEmpty<TSVQ_Abfolgen>();
        CLCalculations = TSVQ_ObjColl::CreateEmpty<TSVQ_Calculations>();
    }
}

void RegisterLegacyLayerQueryClasses()
{
    // TSVO_IDNameObj, TSVQ_IDSammlung and TSVQ_ObjColl are not registered: they serve as base
    // classes and have no stream ID.
    RegisterLegacyTableClass<TSVQ_SearchDef>();
    RegisterLegacyTableClass<TSVQ_Clausel>();
    RegisterLegacyTableClass<TSVQ_Clausels>();
    RegisterLegacyTableClass<TSVQ_Layer>();
    RegisterLegacyTableClass<TSVQ_Layers>();
    RegisterLegacyTableClass<TSVQ_Klass>();
    RegisterLegacyTableClass<TSVQ_Classification>();
    RegisterLegacyTableClass<TSVQ_Paket>();
    RegisterLegacyTableClass<TSVQ_Pakete>();
    RegisterLegacyTableClass<TSVQ_General>();
    RegisterLegacyTableClass<TSVQ_Folge>();
    RegisterLegacyTableClass<TSVQ_Folgen>();
    RegisterLegacyTableClass<TSVQ_Klassen>();
    RegisterLegacyTableClass<TSVQ_Generals>();
    RegisterLegacyTableClass<TSVQ_Abfolgen>();
    RegisterLegacyTableClass<TSVQ_Abfolge>();
    RegisterLegacyTableClass<TSVQ_Calculation>();
    RegisterLegacyTableClass<TSVQ_Calculations>();
}
