// The old code lists: one dictionary per file ("Quarvo20-DICSTM", root
// TWBO_DIC) with its codes, long texts in up to 32 languages, system
// variables, sign definitions and class tree, and the old dictionary
// registration ("Quarvo20-DICREG", root TWBO_DicReg). Read only: the
// dictionaries convert them into their current classes.
//
// Language numbers run from 1 to 32; texts read under language 22 are in code
// page 1251, all others in the system code page.
#pragma once

#include "core/legacy/TColl.h"

#include <QStringList>
#include <array>

// The loaded version Lo byte of "Quarvo20-DICSTM", which the classes below a
// dictionary root consult.
quint8 LegacyDicStmLo();

// The 8-bit text setting of a language number.
TStreamStringEncoding LegacyDictionaryLanguageEncoding(quint32 Language);

// One code.
class TWBO_CItem : public TSObject {
    TS_CLASS(TWBO_CItem, TSObject)
public:
    void Load(TSReader& R) override;

    QString Code_Inp;  // the code as typed
    QString Code_Db;   // the code as stored in databases
    qint32 Code_Opt = 0;
    qint16 LongIdx = 0;  // the position of its default long text
};

// One long text.
class TWBO_LItem : public TSObject {
    TS_CLASS(TWBO_LItem, TSObject)
public:
    void Load(TSReader& R) override;

    QString Code_Txt;
    qint16 KurzIdx = 0;  // the position of its code
};

// The codes, sorted by Code_Inp (character codes).
class TWBO_CodeC : public TSortedByStringColl {
    TS_CLASS(TWBO_CodeC, TSortedByStringColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    int Compare(const QString& Key1, const QString& Key2) const override;
    QString KeyOf(const TSObject* Item) const override;
    const TWBO_CItem* Code(qsizetype I) const { return AtAs<TWBO_CItem>(I); }
};

// Long texts sorted by Code_Txt.
class TWBO_LongC : public TSortedByStringColl {
    TS_CLASS(TWBO_LongC, TSortedByStringColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    int Compare(const QString& Key1, const QString& Key2) const override;
    QString KeyOf(const TSObject* Item) const override;
    const TWBO_LItem* Long(qsizetype I) const { return AtAs<TWBO_LItem>(I); }
};

// Long texts sorted by KurzIdx (signed 16-bit).
class TWBO_LongIdx : public TSortedColl {
    TS_CLASS(TWBO_LongIdx, TSortedColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
    TSortKey KeyOf(const TSObject* Item) const override;
};

class TWBO_CodeDIN;

// One system variable (parameter).
class TWBO_DicPar : public TSObject {
    TS_CLASS(TWBO_DicPar, TSObject)
public:
    // ParamTxt under the language ParamTrc; ParamDIN only from DICSTM Lo 1 on,
    // before that an empty one named after the parameter.
    void Load(TSReader& R) override;
    ~TWBO_DicPar() override;

    // The name begins "$TYP", ignoring case.
    bool IsTYP() const;
    // The number behind "$TYP"; 0 for another name or no number.
    qint32 GetTypeNumber() const;

    QString ParamName;
    quint8 ParamTrc = 0;  // the language
    QString ParamTxt;
    std::unique_ptr<TWBO_CodeDIN> ParamDIN;
};

// The sign definition record of one drawing variant.
struct TWBO_SignDefR {
    quint8 TrcDrv = 0;
    quint32 Opt1 = 0;
    quint32 Opt2 = 0;
    quint32 Opt3 = 0;
    QString DinKurz;
    quint16 SignNr1 = 0;
    quint16 SignNr2 = 0;
    quint32 SignC = 0;
    quint32 BackC = 0;
    quint32 LineC = 0;
    quint8 RelWide = 0;
    QString RelFormel;
    quint8 Quanti = 0;
    quint8 RelStart = 0;
};

class TWBO_SignDef : public TSObject {
    TS_CLASS(TWBO_SignDef, TSObject)
public:
    // Before DICSTM Lo 2 the line colour, width and formula are not stored:
    // 0, 100 and empty.
    void Load(TSReader& R) override;
    // A definition made in code: no line colour, no formula.
    static std::unique_ptr<TWBO_SignDef> Create(quint8 Variant, quint8 Start, quint8 Width, quint32 Back,
                                                quint32 SignColour, quint16 Sign1, quint16 Sign2,
                                                const QString& ShortCode, quint32 Opt1, quint32 Opt2,
                                                quint32 Opt3);
    bool IsEmpty() const;

    TWBO_SignDefR TheSignDef;
};

// The drawing data of one code.
class TWBO_CodeDIN : public TSObject {
    TS_CLASS(TWBO_CodeDIN, TSObject)
public:
    // From DICSTM Lo 1 on an embedded list of string lists follows: ID 0 for
    // none, 50 for the lists, any other ID raises 3208 with it.
    void Load(TSReader& R) override;
    static std::unique_ptr<TWBO_CodeDIN> CreateNamed(const QString& Code);

    qsizetype SignDefCount() const { return SignDefs ? SignDefs->Count() : 0; }
    const TWBO_SignDef* SignDef(qsizetype I) const
    {
        return SignDefs ? SignDefs->AtAs<TWBO_SignDef>(I) : nullptr;
    }
    // The first definition of the variant, or none.
    const TWBO_SignDef* ReturnSignDef(quint8 Variant) const;

    QString SignCode;
    std::unique_ptr<TColl> SignDefs;  // of TWBO_SignDef, or none
    QStringList S3Types;
    QStringList S3Transitions;
    QStringList S3Attributes;
};

// The drawing data of the codes, sorted by SignCode.
class TWBO_DINTAB : public TSortedByStringColl {
    TS_CLASS(TWBO_DINTAB, TSortedByStringColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    int Compare(const QString& Key1, const QString& Key2) const override;
    QString KeyOf(const TSObject* Item) const override;
    // False for an empty code. With a number other than 0 the code with the
    // number appended is tried first, then the code itself.
    bool SearchCode(const QString& Code, qsizetype& Index, qint32 Number) const;
    const TWBO_CodeDIN* CodeDIN(qsizetype I) const { return AtAs<TWBO_CodeDIN>(I); }
};

enum TWBO_TreeEntryType : quint8 { DicTet_Unknown = 0, DicTet_Class = 1, DicTet_Code = 2 };

class TWBO_TreeEntry : public TSObject {
    TS_CLASS(TWBO_TreeEntry, TSObject)
public:
    void Load(TSReader& R) override;

    quint32 EntryID = 0;
    quint32 ParentID = 0;
    quint32 SortID = 0;
    quint8 EntryType = DicTet_Unknown;
    qint16 EntryIdx = 0;
    qint32 AbsoluteIdx = 0;
};

// Tree entries sorted by EntryID (unsigned).
class TWBO_SortedTreeEntries : public TSortedColl {
    TS_CLASS(TWBO_SortedTreeEntries, TSortedColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
    TSortKey KeyOf(const TSObject* Item) const override;
    const TWBO_TreeEntry* Entry(qsizetype I) const { return AtAs<TWBO_TreeEntry>(I); }
};

// Made at run time only: tree entries borrowed from a tree, sorted by SortID
// (unsigned); entries of equal SortID stay in the order they were added.
class TWBO_SortIDTreeEntries : public TSortedColl {
    TS_CLASS(TWBO_SortIDTreeEntries, TSortedColl)
public:
    static std::unique_ptr<TWBO_SortIDTreeEntries> CreateBorrowingList();
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
    TSortKey KeyOf(const TSObject* Item) const override;
    const TWBO_TreeEntry* Entry(qsizetype I) const { return AtAs<TWBO_TreeEntry>(I); }

protected:
    bool InsertItem(TSObject* Item) override;
};

class TWBO_TreeEntries : public TSObject {
    TS_CLASS(TWBO_TreeEntries, TSObject)
public:
    void Load(TSReader& R) override;
    // An empty tree (a sorted list without duplicates).
    static std::unique_ptr<TWBO_TreeEntries> CreateEmpty();

    // The entry with the ID, or none.
    const TWBO_TreeEntry* GetByEntryID(quint32 ID) const;
    // Adds every entry whose ParentID is the parent to the caller's list,
    // which borrows them.
    void GetSortedChildEntries(quint32 Parent, TWBO_SortIDTreeEntries& List) const;

    std::unique_ptr<TWBO_SortedTreeEntries> TreeEntries;
};

class TWBO_TreeClassEntry : public TSObject {
    TS_CLASS(TWBO_TreeClassEntry, TSObject)
public:
    void Load(TSReader& R) override;

    QString TreeClassName;
    quint16 TreeClassOpt = 0;
    QString TreeClassData;
};

class TWBO_TreeClassEntries : public TSObject {
    TS_CLASS(TWBO_TreeClassEntries, TSObject)
public:
    void Load(TSReader& R) override;

    qsizetype Count() const { return TreeClassEntries ? TreeClassEntries->Count() : 0; }
    const TWBO_TreeClassEntry* Entry(qsizetype I) const
    {
        return TreeClassEntries ? TreeClassEntries->AtAs<TWBO_TreeClassEntry>(I) : nullptr;
    }

    std::unique_ptr<TColl> TreeClassEntries;  // of TWBO_TreeClassEntry
};

enum TWBO_VarTab : quint8 { DicVarTab = 0, DinVarTab = 1 };

// Root of "Quarvo20-DICSTM".
class TWBO_DIC : public TSObject {
    TS_CLASS(TWBO_DIC, TSObject)
public:
    void Load(TSReader& R) override;
    ~TWBO_DIC() override;

    // The drawing data of the code, or none.
    const TWBO_CodeDIN* CODE_GetSignDefs(const QString& Code) const;
    // The variable of the table by name (ignoring case) and language; for
    // language 0 the default language first, then 0.
    const TWBO_DicPar* FindSysVar(TWBO_VarTab Table, const QString& Name, quint32 Language) const;
    QString FindSysVarText(TWBO_VarTab Table, const QString& Name, quint32 Language) const;
    // The norm variable "$TYP<type>" of the default language as a number.
    qint32 GetNormTypeOfType(qint32 Type) const;

    // The long-text table of a language 1 to 32, or none.
    const TColl* LanguageTable(int Language) const;

    QString Descriptor;
    QString DisplayName;
    quint32 DicOptions = 0;
    quint16 Dic_DefTrc = 0;  // the default language
    QString Dic_Char;
    std::unique_ptr<TWBO_CodeC> CodeTab;
    std::unique_ptr<TWBO_LongC> LongTab;
    std::array<std::unique_ptr<TColl>, 32> LngTabs;  // of TWBO_LItem each, or none
    std::unique_ptr<TColl> Dic_Params;               // of TWBO_DicPar, or none
    std::unique_ptr<TWBO_DINTAB> Dic_DinTab;
    std::unique_ptr<TColl> Din_Params;  // of TWBO_DicPar, or none
    QStringList ExtIntCode;
    std::unique_ptr<TWBO_TreeEntries> Dic_Tree;
    std::unique_ptr<TWBO_TreeClassEntries> Dic_TCE;
};

// One registered dictionary.
class TWBO_DicType : public TSObject {
    TS_CLASS(TWBO_DicType, TSObject)
public:
    void Load(TSReader& R) override;

    QString Descriptor;
    QString DisplayName;
    quint32 DicOptions = 0;
    quint8 Dic_DefLng = 0;
    QString Dic_Char;
    bool Dic_ExtWB = false;
    QString Dic_ExtTab;
    QString Dic_ExtTabCode;
    QString Dic_ExtTabLong;
    QString Dic_ExtTabNorm;
};

// Root of "Quarvo20-DICREG".
class TWBO_DicReg : public TSObject {
    TS_CLASS(TWBO_DicReg, TSObject)
public:
    void Load(TSReader& R) override;

    qsizetype Count() const { return WBO_DicTypes ? WBO_DicTypes->Count() : 0; }
    const TWBO_DicType* DicType(qsizetype I) const
    {
        return WBO_DicTypes ? WBO_DicTypes->AtAs<TWBO_DicType>(I) : nullptr;
    }

    std::unique_ptr<TColl> WBO_DicTypes;  // of TWBO_DicType
};

// A text option of old log columns.
class TWBO_DSTransOpt : public TSObject {
    TS_CLASS(TWBO_DSTransOpt, TSObject)
public:
    void Load(TSReader& R) override;

    quint8 TabType = 0;
    quint8 UseText = 0;
    QString TransKey;
    quint8 TxAlign = 0;
};

void RegisterLegacyDictionaryClasses();
