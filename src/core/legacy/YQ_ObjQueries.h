// The old object queries ("Quarvo30-LOCMESQUERY" up to version Hi 2): the
// root TYQ_ObjQuery with its partial queries (tables, OR groups of AND
// conditions, visual fields, own SQL) and, for a group, its projects and
// found objects; and the old project parameters that a group lists. Read
// only; the object queries convert the tree into their current form.
#pragma once

#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/TColl.h"

inline constexpr QStringView ObjectQueryStreamID = u"Quarvo30-LOCMESQUERY";

enum TYQ_ObjQueryType : quint8 { lqt_SinglePrjSQL = 0, lqt_MultiPrjSQL = 1, lqt_Group = 2 };
enum TYQ_ObjQuerySubType : quint8 { lqst_LOC = 0, lqst_MES = 1 };
enum TYQ_ObjQueryArt : quint8 {
    lqa_AllLocs = 0,
    lqa_LocTypes = 1,
    lqa_User = 2,
    lqa_InvTypes = 3,
    lqa_SysConfig = 4,
    lqa_ExtObj = 5,
};
enum TYQ_ObjectType : quint8 {
    lqot_Unknown = 0,
    lqot_Location = 1,
    lqot_Mespoint = 2,
    lqot_Project = 3,
    lqot_DataBase = 4,
};

// ---- Project parameters ----

// One old project record: its ID, texts, type letter, options, author, date
// and the database it lives in.
class TPJO_BasicPrjParam : public TSObject {
    TS_CLASS(TPJO_BasicPrjParam, TSObject)
public:
    void Load(TSReader& R) override;

    QString DBIdent;
    QString PrjId;
    QString PrjName;
    QString PrjAlias;
    QChar PrjType;
    qint32 PrjOpt = 0;
    QString PrjAutor;
    double PrjDate = 0;
};

class TPJO_PrjID : public TPJO_BasicPrjParam {
    TS_CLASS(TPJO_PrjID, TPJO_BasicPrjParam)
public:
    void Load(TSReader& R) override;
    void FillFromV2PrjParams(const TPJO_BasicPrjParam& Source);

    QStringList ExtPrjInfo;
};

// The database of a project record: T1 unless T3 is the only one given, or
// T3 is a path and T1 a generated name ("LocDataBase", "_PDB_").
QString LegacyProjectDBIdent(const QString& T1, const QString& T3);

// ---- Found objects of a group ----

class TYQ_BasicObj : public TSObject {
    TS_CLASS(TYQ_BasicObj, TSObject)
};

class TYQ_Location : public TYQ_BasicObj {
    TS_CLASS(TYQ_Location, TYQ_BasicObj)
public:
    void Load(TSReader& R) override;

    qint16 QuIdx = 0;
    qint16 FPrjIdx = 0;
    QString FPrjID;
    qint16 FLocID = 0;
    QString LocName;
};

class TYQ_InvID : public TYQ_BasicObj {
    TS_CLASS(TYQ_InvID, TYQ_BasicObj)
public:
    void Load(TSReader& R) override;
    QString InvIDAsString() const { return InvIDObj ? InvIDObj->GetInvIDAsString() : QString(); }

    qint16 QuIdx = 0;
    qint16 FPrjIdx = 0;
    std::unique_ptr<TSVO_InvID> InvIDObj;
    QString MesName;
};

// A found object of another kind; the converter skips it.
class TYQ_Object : public TYQ_BasicObj {
    TS_CLASS(TYQ_Object, TYQ_BasicObj)
public:
    void Load(TSReader& R) override;

    TYQ_ObjectType ObjType = lqot_Unknown;
    qint16 FPrjIdx = 0;
    std::unique_ptr<TSVO_InvID> InvIDObj;
    QString VisName;
};

// ---- Partial queries ----

class TYQ_AndClausel : public TSObject {
    TS_CLASS(TYQ_AndClausel, TSObject)
public:
    void Load(TSReader& R) override;

    QString TabField;
    QString Clausel;
};

class TYQ_OrClausel : public TSObject {
    TS_CLASS(TYQ_OrClausel, TSObject)
public:
    void Load(TSReader& R) override;
    qsizetype AndCount() const { return AndClausels ? AndClausels->Count() : 0; }
    const TYQ_AndClausel* And(qsizetype I) const { return AndClausels->AtAs<TYQ_AndClausel>(I); }

    std::unique_ptr<TColl> AndClausels;
};

// Sort 0 ascending, 1 descending, 2 unsorted; a stored value above 2 reads
// as unsorted.
class TYQ_VisualField : public TSObject {
    TS_CLASS(TYQ_VisualField, TSObject)
public:
    void Load(TSReader& R) override;

    QString VisField;
    QString ExtText;
    quint8 SortOrder = 2;
};

class TYQ_Abfrage : public TSObject {
    TS_CLASS(TYQ_Abfrage, TSObject)
public:
    void Load(TSReader& R) override;
    qsizetype OrCount() const { return Where ? Where->Count() : 0; }
    const TYQ_OrClausel* Or(qsizetype I) const { return Where->AtAs<TYQ_OrClausel>(I); }
    qsizetype VisFieldCount() const { return VisFields ? VisFields->Count() : 0; }
    const TYQ_VisualField* VisFieldAt(qsizetype I) const { return VisFields->AtAs<TYQ_VisualField>(I); }

    QString QName;
    QString QType;
    std::unique_ptr<TColl> Where;
    std::unique_ptr<TColl> VisFields;
    bool UseAlternateSQL = false;
    QString AlternateSQL;
};

// The root. A query that is no group holds no bytes for the two lists; Hi 1
// has no sort byte and no selections.
class TYQ_ObjQuery : public TSObject {
    TS_CLASS(TYQ_ObjQuery, TSObject)
public:
    void Load(TSReader& R) override;
    qsizetype TeilAbfragenCount() const { return TeilAbfragen->Count(); }
    const TYQ_Abfrage* TeilAbfrage(qsizetype I) const { return TeilAbfragen->AtAs<TYQ_Abfrage>(I); }

    QString LocQueryName;
    TYQ_ObjQuerySubType ObjQuerySubType = lqst_LOC;
    TYQ_ObjQueryType ObjQueryType = lqt_SinglePrjSQL;
    TYQ_ObjQueryArt ObjQueryArt = lqa_AllLocs;
    bool ShowValues = false;
    std::unique_ptr<TColl> TeilAbfragen;
    std::unique_ptr<TColl> QueryPrjList;
    std::unique_ptr<TColl> QueryObjList;
    quint8 TeilQuerySortO = 0;
    std::unique_ptr<TIVO_Selections> Selections;
};

void RegisterLegacyObjectQueryClasses();
