/*
 * Turns the byte stream of an old object query into a tree of plain objects. TYQ_ObjQuery::Load
 * starts at the root header and reads on field by field; ReadObjectQueryList fetches the nested
 * lists, and the item classes each have a Load of their own. The reader is one shared position in
 * the stream, so the order of the reads is the stored layout and a value that nobody keeps must
 * still be read. RegisterLegacyObjectQueryClasses hands the stored classes to the legacy class
 * table.
 */
#include "core/legacy/YQ_ObjQueries.h"

#include "core/EQuarvoError.h"

#include <algorithm>

TS_CLASS_IMPL(TPJO_BasicPrjParam)
TS_CLASS_IMPL(TPJO_PrjID)
TS_CLASS_IMPL(TYQ_BasicObj)
TS_CLASS_IMPL(TYQ_Location)
TS_CLASS_IMPL(TYQ_InvID)
TS_CLASS_IMPL(TYQ_Object)
TS_CLASS_IMPL(TYQ_AndClausel)
TS_CLASS_IMPL(TYQ_OrClausel)
TS_CLASS_IMPL(TYQ_VisualField)
TS_CLASS_IMPL(TYQ_Abfrage)
TS_CLASS_IMPL(TYQ_ObjQuery)

namespace {

// A list field whose items the converter takes for T: none reads as empty.
template <class T>
std::unique_ptr<TColl> ReadObjectQueryList(TSReader& R)
{
    // A null result becomes an empty collection, so that TeilAbfragenCount, which does not test
    // its pointer, works after a load.
    std::unique_ptr<TColl> coll = GetTypedColl<T>(R);
    return coll ? std::move(coll) : std::make_unique<TColl>();
}

}  // namespace

// ---- Project parameters ------------------------------------------------------------------------

QString LegacyProjectDBIdent(const QString& T1, const QString& T3)
{
    // With both texts empty this returns T1, which is empty too.
    if (T3.isEmpty()) return T1;
    if (T1.isEmpty()) return T3;
    // A backslash marks T3 as a path. T1 "LocDataBase1" with T3 "C:\Data\Wells" gives T3, but T1
    // "Wells" with the same T3 falls through to T1, as does T3 "Server", which has no backslash.
    if (T3.contains(QLatin1Char('\\')) &&
        (T1.contains(QLatin1StringView("LocDataBase")) || T1.contains(QLatin1StringView("_PDB_"))))
        return T3;
    return T1;
}

void TPJO_BasicPrjParam::Load(TSReader& R)
{
    // This byte, the second string and the word after the third are read only to move on to the
    // next kept field.
    R.ReadByte();
    const QString t1 = R.ReadString();
    R.ReadString();
    const QString t3 = R.ReadString();
    DBIdent = LegacyProjectDBIdent(t1, t3);
    R.ReadWord16();
    PrjId = R.ReadString6();
    PrjName = R.ReadString40();
    PrjAlias = R.ReadString40();
    PrjType = R.ReadAnsiChar();
    PrjOpt = R.ReadInt32();
    PrjAutor = R.ReadString20();
    PrjDate = R.ReadDouble();
}

void TPJO_PrjID::Load(TSReader& R)
{
    // The stored part is exactly that of the base class; ExtPrjInfo has no bytes in the stream and
    // starts empty.
    inherited::Load(R);
    ExtPrjInfo.clear();
}

// Copies the eight base fields one by one and leaves ExtPrjInfo as it was.
void TPJO_PrjID::FillFromV2PrjParams(const TPJO_BasicPrjParam& Source)
{
    PrjId = Source.PrjId;
    PrjName = Source.PrjName;
    PrjAlias = Source.PrjAlias;
    PrjType = Source.PrjType;
    PrjOpt = Source.PrjOpt;
    PrjAutor = Source.PrjAutor;
    PrjDate = Source.PrjDate;
    DBIdent = Source.DBIdent;
}

// ---- Found objects -----------------------------------------------------------------------------

void TYQ_Location::Load(TSReader& R)
{
    QuIdx = R.ReadInt16();
    FPrjIdx = R.ReadInt16();
    FPrjID = R.ReadString6();
    FLocID = R.ReadInt16();
    LocName = R.ReadString();
}

void TYQ_InvID::Load(TSReader& R)
{
    QuIdx = R.ReadInt16();
    FPrjIdx = R.ReadInt16();
    InvIDObj = std::make_unique<TSVO_InvID>(R.ReadString16());
    MesName = R.ReadString();
}

void TYQ_Object::Load(TSReader& R)
{
    // Unlike the other two found objects, this one starts with a type byte and has no QuIdx.
    ObjType = TYQ_ObjectType(R.ReadByte());
    FPrjIdx = R.ReadInt16();
    InvIDObj = std::make_unique<TSVO_InvID>(R.ReadString16());
    VisName = R.ReadString();
}

// ---- Partial queries ---------------------------------------------------------------------------

void TYQ_AndClausel::Load(TSReader& R)
{
    TabField = R.ReadString();
    Clausel = R.ReadString();
}

void TYQ_OrClausel::Load(TSReader& R)
{
    AndClausels = ReadObjectQueryList<TYQ_AndClausel>(R);
}

void TYQ_VisualField::Load(TSReader& R)
{
    VisField = R.ReadString();
    ExtText = R.ReadString();
    SortOrder = std::min<quint8>(R.ReadByte(), 2);
}

void TYQ_Abfrage::Load(TSReader& R)
{
    QName = R.ReadString();
    QType = R.ReadString();
    Where = ReadObjectQueryList<TYQ_OrClausel>(R);
    VisFields = ReadObjectQueryList<TYQ_VisualField>(R);
    UseAlternateSQL = R.ReadBoolean();
    AlternateSQL = R.ReadString();
}

void TYQ_ObjQuery::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, ObjectQueryStreamID);
    // Kept from the header because it decides at the end of the stream whether more fields follow.
    const quint8 hi = header.Version().Hi;
    LocQueryName = R.ReadString();
    ObjQuerySubType = TYQ_ObjQuerySubType(R.ReadByte());
    ObjQueryType = TYQ_ObjQueryType(R.ReadByte());
    ObjQueryArt = TYQ_ObjQueryArt(R.ReadByte());
    ShowValues = R.ReadBoolean();
    TeilAbfragen = ReadObjectQueryList<TYQ_Abfrage>(R);
    if (ObjQueryType == lqt_Group) {
        QueryPrjList = ReadObjectQueryList<TPJO_PrjID>(R);
        // TYQ_BasicObj is the common base of the found objects, so one list can mix locations,
        // TYQ_InvID and TYQ_Object items.
        QueryObjList = ReadObjectQueryList<TYQ_BasicObj>(R);
    } else {
        // Both lists exist for each query type, so after a load nobody has to test them for null.
        QueryPrjList = std::make_unique<TColl>();
        QueryObjList = std::make_unique<TColl>();
    }
    if (hi > 1) {
        TeilQuerySortO = R.ReadByte();
        Selections = GetTyped<TIVO_Selections>(R);
    }
    // Covers Hi 1, where nothing was read, as well as a null result of the typed read above;
    // Selections is therefore set after each completed load.
    if (!Selections) Selections = std::make_unique<TIVO_Selections>();
}

void RegisterLegacyObjectQueryClasses()
{
    RegisterLegacyTableClass<TPJO_BasicPrjParam>();
    RegisterLegacyTableClass<TPJO_PrjID>();
    RegisterLegacyTableClass<TYQ_Location>();
    RegisterLegacyTableClass<TYQ_InvID>();
    RegisterLegacyTableClass<TYQ_Object>();
    RegisterLegacyTableClass<TYQ_AndClausel>();
    RegisterLegacyTableClass<TYQ_OrClausel>();
    RegisterLegacyTableClass<TYQ_VisualField>();
    RegisterLegacyTableClass<TYQ_Abfrage>();
    RegisterLegacyTableClass<TYQ_ObjQuery>();
}
