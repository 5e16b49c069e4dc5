// The old object-type definitions ("Quarvo20-LTPDEF", root TLTO_LTP) and the
// stored data of one location ("Quarvo20-LOCOBJ", root TSVO_LOCOBJ), which
// carries its own object-type definition. Read only: the owners of these file
// kinds convert the trees into their current classes.
#pragma once

#include "core/legacy/TColl.h"

// A named entry.
class TLTO_GenericDes : public TSObject {
    TS_CLASS(TLTO_GenericDes, TSObject)
public:
    void Load(TSReader& R) override;

    QString Descriptor;
    QString DisplayName;
    qint32 LT_Options = 0;
};

// One field of a table.
class TLTO_TblFldEntry : public TSObject {
    TS_CLASS(TLTO_TblFldEntry, TSObject)
public:
    void Load(TSReader& R) override;
    // Copies all twelve fields of another field entry; any other source
    // cannot be assigned (EPlatformError), as with every persistent object.
    void Assign(const TSObject& Source);

    QString FldName;
    quint8 FldType = 0;  // a type letter
    quint8 FldUnits1 = 0;
    quint8 FldUnits2 = 0;
    quint8 FldCnt = 0;
    qint32 FldOpt = 0;
    QString FldLong;
    QString FldDict;
    QString FldGroup;
    QString FldUnit;
    QString FldFormat;
    QString FldDefault;
};

// The fields of one table structure: a plain collection of TLTO_TblFldEntry.
class TLTO_StrEntrys : public TColl {
    TS_CLASS(TLTO_StrEntrys, TColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    const TLTO_TblFldEntry* Field(qsizetype I) const { return AtAs<TLTO_TblFldEntry>(I); }
};

// One table structure.
class TLTO_LocStrs : public TSObject {
    TS_CLASS(TLTO_LocStrs, TSObject)
public:
    // The display name is decoded only once the text code is read; the field
    // list is read in code page 1251 when the text code is 22, else in the
    // system code page.
    void Load(TSReader& R) override;
    bool IsMainTab() const { return (LocStrOptions & 1) != 0; }

    QString Descriptor;
    QString DisplayName;
    qint32 LocStrOptions = 0;
    qint32 LocStrTyp = 0;
    quint8 LocStrTrc = 0;  // 22: Cyrillic texts
    QString LocStrInv;     // the investigation type
    std::unique_ptr<TLTO_StrEntrys> LocStrDes;
};

// One variable of an object type.
class TLTO_LocTypeVar : public TSObject {
    TS_CLASS(TLTO_LocTypeVar, TSObject)
public:
    void Load(TSReader& R) override;

    QString Descriptor;
    QString DisplayName;  // code page guessed per text
    qint32 VarOptions = 0;
    QString VarValue;
};

// One object type.
class TLTO_LocType : public TSObject {
    TS_CLASS(TLTO_LocType, TSObject)
public:
    void Load(TSReader& R) override;
    const TLTO_LocTypeVar* Var(qsizetype I) const
    {
        return LocVars ? LocVars->AtAs<TLTO_LocTypeVar>(I) : nullptr;
    }

    QString Descriptor;
    QString DisplayName;  // code page guessed per text
    qint32 LTypeOptions = 0;
    QStringList LocTables;
    std::unique_ptr<TColl> LocVars;  // of TLTO_LocTypeVar, or none
};

// Root of "Quarvo20-LTPDEF": the identifier and version bytes, the object
// types and the table structures.
class TLTO_LTP : public TSObject {
    TS_CLASS(TLTO_LTP, TSObject)
public:
    void Load(TSReader& R) override;
    // The first table structure of the type, unless a later one of the type
    // is a main table (then the last such); none when no entry has the type.
    const TLTO_LocStrs* LTPTableStrucByType(qint32 WhatTab) const;

    qsizetype LocTypeCount() const { return LTP_LocTypes ? LTP_LocTypes->Count() : 0; }
    const TLTO_LocType* LocType(qsizetype I) const
    {
        return LTP_LocTypes ? LTP_LocTypes->AtAs<TLTO_LocType>(I) : nullptr;
    }
    qsizetype TableStrucCount() const { return LTP_LocTabTy ? LTP_LocTabTy->Count() : 0; }
    const TLTO_LocStrs* TableStruc(qsizetype I) const
    {
        return LTP_LocTabTy ? LTP_LocTabTy->AtAs<TLTO_LocStrs>(I) : nullptr;
    }

    std::unique_ptr<TColl> LTP_LocTypes;  // of TLTO_LocType, or none
    std::unique_ptr<TColl> LTP_LocTabTy;  // of TLTO_LocStrs, or none
};

// One stored value.
class TSVO_ListEntry : public TSObject {
    TS_CLASS(TSVO_ListEntry, TSObject)
public:
    void Load(TSReader& R) override;

    quint16 Idx = 0;  // the field's index; converters range-check it
    QString HDat;
};

// One record.
class TSVO_Liste : public TSObject {
    TS_CLASS(TSVO_Liste, TSObject)
public:
    void Load(TSReader& R) override;
    qsizetype EntryCount() const { return Data ? Data->Count() : 0; }
    const TSVO_ListEntry* Entry(qsizetype I) const { return Data ? Data->AtAs<TSVO_ListEntry>(I) : nullptr; }

    std::unique_ptr<TColl> Data;  // of TSVO_ListEntry, or none
};

// The data of one table.
class TSVO_ListData : public TSObject {
    TS_CLASS(TSVO_ListData, TSObject)
public:
    void Load(TSReader& R) override;
    qsizetype RecordCount() const { return TabData ? TabData->Count() : 0; }
    const TSVO_Liste* Record(qsizetype I) const { return TabData ? TabData->AtAs<TSVO_Liste>(I) : nullptr; }

    QString Descriptor;
    QString DisplayName;
    qint32 LocStrOptions = 0;
    qint32 LocStrTyp = 0;
    quint8 LocStrTrc = 0;
    QString LocStrInv;
    std::unique_ptr<TColl> TabData;  // of TSVO_Liste, or none
};

// Root of "Quarvo20-LOCOBJ": one location with its own type definition and
// all its table data.
class TSVO_LOCOBJ : public TSObject {
    TS_CLASS(TSVO_LOCOBJ, TSObject)
public:
    // After the reads the first object type's display name goes to GenLTP;
    // the table structure of type 1 decides the code page of the table data
    // (1251 by text code 22) and the investigation type of the inventory ID
    // ("???" without one).
    void Load(TSReader& R) override;
    qsizetype TableCount() const { return AllTables ? AllTables->Count() : 0; }
    const TSVO_ListData* Table(qsizetype I) const
    {
        return AllTables ? AllTables->AtAs<TSVO_ListData>(I) : nullptr;
    }

    quint16 LocOptions = 0;
    QString PrjIDCreate;
    quint16 LOCID = 0;
    std::unique_ptr<TLTO_GenericDes> GenLTP;
    std::unique_ptr<TLTO_LTP> SVLTP;
    std::unique_ptr<TColl> AllTables;  // of TSVO_ListData, or none

    // Filled after the reads: project ID, location number (at least four
    // digits), investigation type and "000".
    QString LoadedINVID;
    bool ImperialUnits = false;
};

void RegisterLegacyLocTypeClasses();
