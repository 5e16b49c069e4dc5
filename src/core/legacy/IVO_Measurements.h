// The old measurement definitions: the investigation and data-type file
// ("Quarvo20-INVDEF", root TIVO_INV), the data-type options
// ("DTOPTION.YDO", "Quarvo20-DTOPTIONS", root TDTO_DTOptions) and the old
// method catalogue ("Quarvo20-Methoden", root TIVO_Methoden). Read only.
#pragma once

#include "core/legacy/LTO_LocTypes.h"
#include "core/legacy/TColl.h"

#include <QStringList>
#include <optional>

// The data types whose texts are Cyrillic, for one load of a measurement
// description (the investigation file and its side files). It exists only
// while a scope lives on the loading thread; without one no data type counts
// as Cyrillic. Scopes do not nest: an inner one uses the outer list.
class TIVO_CyrillicDataTypesScope {
public:
    TIVO_CyrillicDataTypesScope();
    ~TIVO_CyrillicDataTypesScope();
    // The thread's pointer leads to the FList of one particular scope. A copy of the owner would
    // also clear that pointer at its end, while the first scope still lives.
    TIVO_CyrillicDataTypesScope(const TIVO_CyrillicDataTypesScope&) = delete;
    TIVO_CyrillicDataTypesScope& operator=(const TIVO_CyrillicDataTypesScope&) = delete;

    // The list of the current load, or none.
    static QStringList* Current();

private:
    // Filled by TIVO_INV::Load through Current(). In an inner scope it stays empty, since the
    // outer list is used there.
    QStringList FList;
    // True only for the scope that found no other on its thread, and only that one withdraws the
    // list.
    bool FOwner = false;
};

// The common head of investigation-type entries.
class TIVO_GenericDes : public TSObject {
    TS_CLASS(TIVO_GenericDes, TSObject)
public:
    void Load(TSReader& R) override;
    QString IV_Desc;
    QString IV_Name;
    qint32 IV_Options = 0;

protected:
    // For a derived Load that has to act once IV_Desc is known, as TIVO_DATTYP does. It must be
    // called right after the descriptor was read.
    void LoadNameAndOptions(TSReader& R);
};

class TIVO_INVTYP : public TIVO_GenericDes {
    TS_CLASS(TIVO_INVTYP, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    // Descriptors of data types, in the same form as TIVO_DATTYP::IV_Desc. When IV_Desc here
    // starts with R1, they go into the Cyrillic list.
    QStringList DatTypes;
};

// One field of a group. In the first layout the stream has only the field entry, and
// TIVO_STFGRP::Load builds this object around it with empty texts.
class TIVO_ExtField : public TSObject {
    TS_CLASS(TIVO_ExtField, TSObject)
public:
    // Empty texts and properties, Param_ID 0 and a new empty field entry.
    static std::unique_ptr<TIVO_ExtField> Create();
    void Load(TSReader& R) override;
    QString OrgName;
    QString OrgUnit;
    // This and the next three members are stored from INVDEF version 2 on and keep their defaults
    // before that.
    QString ExtTabName;
    QString ExtTabUnit;
    QStringList Properties;
    qint32 Param_ID = 0;
    // Set by Create but null in an object made by the default constructor until Load has run.
    std::unique_ptr<TLTO_TblFldEntry> FieldObj;
    QString ExtTabField;  // not stored
};

class TIVO_STFGRP : public TIVO_GenericDes {
    TS_CLASS(TIVO_STFGRP, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    QString STF_Tab;
    // Read as stored and not compared with the collection. FieldCount counts the entries really
    // there.
    qint16 STF_CNT = 0;
    // Always a collection of TIVO_ExtField after the load.
    std::unique_ptr<TColl> STF_Fields;
    // Gives 0 for a missing collection, so a loop up to FieldCount never reaches the unchecked
    // access in Field.
    qsizetype FieldCount() const { return STF_Fields ? STF_Fields->Count() : 0; }
    // Needs an index below FieldCount(). The collection pointer is used without a check.
    const TIVO_ExtField* Field(qsizetype I) const { return STF_Fields->AtAs<TIVO_ExtField>(I); }
};

class TBAO_ShortCut : public TSObject {
    TS_CLASS(TBAO_ShortCut, TSObject)
public:
    static std::unique_ptr<TBAO_ShortCut> Create(bool AShift, const QString& ALetter, bool AAlt, bool ACtrl);
    void Load(TSReader& R) override;
    // The three key states are kept as the stored bytes and not reduced to 0 or 1, so test them
    // against zero rather than for 1.
    quint8 Shift = 0;
    quint8 Ctrl = 0;
    quint8 Alt = 0;
    QString Letter;
};

class TIVO_DATTYP : public TIVO_GenericDes {
    TS_CLASS(TIVO_DATTYP, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> STF_GRPS;
    // Set after every load. Where the stream has none it is a shortcut with an empty letter and no
    // keys.
    std::unique_ptr<TBAO_ShortCut> ShortCut;
    qsizetype GroupCount() const { return STF_GRPS ? STF_GRPS->Count() : 0; }
    // As with the other indexed accessors here, the matching count has to be asked first.
    const TIVO_STFGRP* Group(qsizetype I) const { return STF_GRPS->AtAs<TIVO_STFGRP>(I); }
};

// Root of "Quarvo20-INVDEF".
class TIVO_INV : public TSObject {
    TS_CLASS(TIVO_INV, TSObject)
public:
    void Load(TSReader& R) override;
    // Read before INV_DatTypes, because the encoding of the data types depends on what these
    // entries name.
    std::unique_ptr<TColl> INV_InvTypes;
    std::unique_ptr<TColl> INV_DatTypes;
    qsizetype InvTypeCount() const { return INV_InvTypes ? INV_InvTypes->Count() : 0; }
    const TIVO_INVTYP* InvType(qsizetype I) const { return INV_InvTypes->AtAs<TIVO_INVTYP>(I); }
    qsizetype DatTypeCount() const { return INV_DatTypes ? INV_DatTypes->Count() : 0; }
    const TIVO_DATTYP* DatType(qsizetype I) const { return INV_DatTypes->AtAs<TIVO_DATTYP>(I); }
};

class TDTO_FieldList : public TSObject {
    TS_CLASS(TDTO_FieldList, TSObject)
public:
    void Load(TSReader& R) override;
    QString FD_Name;
    QStringList FD_Fields;
    qint32 FD_Options = 0;
    // False for files below DTOPTIONS version 3, which do not store it.
    bool FD_Standard = false;
};

class TDTO_Filter : public TSObject {
    TS_CLASS(TDTO_Filter, TSObject)
public:
    void Load(TSReader& R) override;
    QString FL_Name;
    // The lines stay separate, in the stored order.
    QStringList FL_Expressions;
    qint32 FL_Options = 0;
};

class TDTO_ColorSheme : public TSObject {
    TS_CLASS(TDTO_ColorSheme, TSObject)
public:
    void Load(TSReader& R) override;
    QString CS_Name;
    QStringList CS_Colors;
    qint32 CS_Options = 0;
};

class TDTO_CalcFormula : public TSObject {
    TS_CLASS(TDTO_CalcFormula, TSObject)
public:
    void Load(TSReader& R) override;
    QString CF_Name;
    QString CF_Formula;
    qint32 CF_Options = 0;
};

class TDTO_Plausibility : public TSObject {
    TS_CLASS(TDTO_Plausibility, TSObject)
public:
    void Load(TSReader& R) override;
    // The options are bit flags: 9 is an enabled error rule (bits 1 and 8), 1 an enabled message
    // rule and 8 a disabled error rule.
    bool GetEnabled() const { return PL_Options & 1; }
    bool GetIsErrorType() const { return PL_Options & 8; }
    // Simply the opposite of the error bit, so a rule with options 0 counts as a message rule,
    // though not enabled.
    bool GetIsMessageType() const { return !GetIsErrorType(); }
    QString PL_Name;
    QString PL_Expression;
    QString PL_Message;
    qint32 PL_Options = 0;
};

class TDTO_DatType : public TSObject {
    TS_CLASS(TDTO_DatType, TSObject)
public:
    void Load(TSReader& R) override;
    // Read first, as it decides whether the texts in all five collections are taken as Cyrillic.
    QString IV_Desc;
    // Never null after a load: versions without field lists leave an empty collection. The same
    // holds for Plausibs.
    std::unique_ptr<TColl> Fields;
    // Filters, Colors and Formeln are in every version and are taken just as the reader returns
    // them, without the empty fallback that Fields has.
    std::unique_ptr<TColl> Filters;
    std::unique_ptr<TColl> Colors;
    std::unique_ptr<TColl> Formeln;
    std::unique_ptr<TColl> Plausibs;
};

class TDTO_SetOfOptions : public TSObject {
    TS_CLASS(TDTO_SetOfOptions, TSObject)
public:
    void Load(TSReader& R) override;
    QString SO_Name;
    // Holds TDTO_DatType objects, one level below the named set.
    std::unique_ptr<TColl> SO_DTOptions;
    qint32 SO_Options = 0;
};

// Root of "Quarvo20-DTOPTIONS".
class TDTO_DTOptions : public TSObject {
    TS_CLASS(TDTO_DTOptions, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> SetsOfOptions;
};

// One method of the catalogue. Its three norm texts are stored after the comment, in the order in
// which they are declared.
class TIVO_Methode : public TSObject {
    TS_CLASS(TIVO_Methode, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 MethodId = 0;
    QString Name, Comment, DIN, EU_Norm, ISO_Norm;
};

class TIVO_DatTypMethoden : public TSObject {
    TS_CLASS(TIVO_DatTypMethoden, TSObject)
public:
    void Load(TSReader& R) override;
    QString DatTypDesc;
    // The TIVO_Methode objects that belong to the data type in DatTypDesc.
    std::unique_ptr<TColl> DTMethoden;
};

// Root of "Quarvo20-Methoden".
class TIVO_Methoden : public TSObject {
    TS_CLASS(TIVO_Methoden, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> Methoden;
};

// ---- Measurement selections ("Quarvo30-Selection") ----

// One inventory ID.
class TSVO_InvID : public TSObject {
    TS_CLASS(TSVO_InvID, TSObject)
public:
    TSVO_InvID() = default;
    // Explicit, so that a plain QString does not turn into an inventory ID unnoticed.
    explicit TSVO_InvID(const QString& AInvID) : FInvID(AInvID) {}
    void Load(TSReader& R) override;
    QString GetInvIDAsString() const { return FInvID; }
    QString FInvID;
};

// One selection rule.
class TIVO_Selector : public TIVO_GenericDes {
    TS_CLASS(TIVO_Selector, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    // The filter lines joined as stored, nothing put between them.
    QString GetFilterString() const { return Filter.join(QString()); }
    QStringList Filter;
    QStringList Fields;
    // Kept as texts. Whoever uses them has to parse them and must allow for empty ones.
    QString StartDate, EndDate, StartTime, EndTime, SmpName;
};

// The selection for one data type.
class TIVO_DatSelection : public TIVO_GenericDes {
    TS_CLASS(TIVO_DatSelection, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    // Looks at the lowest bit of the inherited options only: 1 and 3 give true, 0 and 2 give
    // false.
    bool IsForAllDatTypes() const { return IV_Options & 1; }
    // Never null after a load. The check in SelectorCount still matters for an object that has not
    // been loaded.
    std::unique_ptr<TColl> Selectors;
    qsizetype SelectorCount() const { return Selectors ? Selectors->Count() : 0; }
    const TIVO_Selector* Selector(qsizetype I) const { return Selectors->AtAs<TIVO_Selector>(I); }
};

// A list of TIVO_DatSelection under its own identifier.
class TIVO_Selections : public TColl {
    TS_CLASS(TIVO_Selections, TColl)
public:
    // Reads the root header first and then the elements into this object itself, so there is no
    // separate member for the list.
    void Load(TSReader& R) override;
};

// ---- Comparison lists ("Quarvo20-CompListObj") ----

class TBWO_CompListEntry : public TSObject {
    TS_CLASS(TBWO_CompListEntry, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TLTO_TblFldEntry> Field;
    double Value = 0;
    // Factors and options are stored from CompListObj version 1 on, Formula from version 2. Older
    // files leave them empty or 0.
    QStringList Faktoren;
    qint32 Options = 0;
    QString Formula;
};

// One named list of comparison values. The nesting runs from the root over data type, group and
// list down to the single entry.
class TBWO_CompList : public TSObject {
    TS_CLASS(TBWO_CompList, TSObject)
public:
    void Load(TSReader& R) override;
    // Short is empty for files of version 0, so a display that uses it needs ListName to fall back
    // on.
    QString ListName, Short, Stand;
    // An empty collection after a load when the stream had none. The count still allows for an
    // object that was not loaded.
    std::unique_ptr<TColl> CompListEntry;
    QStringList Formeln;
    qint32 Options = 0;
    qsizetype EntryCount() const { return CompListEntry ? CompListEntry->Count() : 0; }
    const TBWO_CompListEntry* Entry(qsizetype I) const { return CompListEntry->AtAs<TBWO_CompListEntry>(I); }
};

class TBWO_CompListGroup : public TSObject {
    TS_CLASS(TBWO_CompListGroup, TSObject)
public:
    void Load(TSReader& R) override;
    QString GroupName, Short;
    // Holds TBWO_CompList objects, which List returns by index.
    std::unique_ptr<TColl> Group;
    QStringList Formeln;
    qint32 Options = 0;
    qsizetype ListCount() const { return Group ? Group->Count() : 0; }
    const TBWO_CompList* List(qsizetype I) const { return Group->AtAs<TBWO_CompList>(I); }
};

// Ties the groups of comparison lists to one data type through its descriptor.
class TBWO_DatTypListen : public TSObject {
    TS_CLASS(TBWO_DatTypListen, TSObject)
public:
    void Load(TSReader& R) override;
    QString DatTyp;
    std::unique_ptr<TColl> Listen;
    // Stays 0 for version 0, like the options of the lists and groups.
    qint32 Options = 0;
    qsizetype GroupCount() const { return Listen ? Listen->Count() : 0; }
    const TBWO_CompListGroup* Group(qsizetype I) const { return Listen->AtAs<TBWO_CompListGroup>(I); }
};

// Root of "Quarvo20-CompListObj".
class TBWO_CompListObj : public TSObject {
    TS_CLASS(TBWO_CompListObj, TSObject)
public:
    void Load(TSReader& R) override;
    // Set to an empty collection when the stream has none, so a file without lists loads as a root
    // with DatTypCount() 0.
    std::unique_ptr<TColl> CompObj;
    qsizetype DatTypCount() const { return CompObj ? CompObj->Count() : 0; }
    const TBWO_DatTypListen* DatTyp(qsizetype I) const { return CompObj->AtAs<TBWO_DatTypListen>(I); }
};

// Has to run before the first stream with these classes is read, since the loader finds a class by
// its registered number.
void RegisterLegacyMeasurementClasses();
