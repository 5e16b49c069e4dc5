// The old input masks ("Quarvo20-MASK", root TMasken) with their entries and
// validators, and the registration of masks to object types
// ("Quarvo20-MSKREG", root TLTO_MaskReg). Read only: the object types
// convert them into their current masks.
#pragma once

#include "core/TVAL_Types.h"
#include "core/legacy/TColl.h"

// The kind of a mask entry.
enum TMaskEType : quint8 {
    METext = 0,
    MEStatic = 1,
    MEFrame = 2,
    MEEdit = 3,
    MEVarText = 4,
    MERadio = 5,
    MEButton = 6,
};

// ---- Validators ---------------------------------------------------------------------

class TVAL_PictureValid : public TSObject {
    TS_CLASS(TVAL_PictureValid, TSObject)
public:
    void Load(TSReader& R) override;

    QString Picture;  // an input picture
};

// Digits before (Vor) and after (Nach) the decimal point.
class TVAL_RealValid : public TSObject {
    TS_CLASS(TVAL_RealValid, TSObject)
public:
    void Load(TSReader& R) override;

    quint8 VorMin = 0;
    quint8 VorMax = 0;
    quint8 NachMin = 0;
    quint8 NachMax = 0;
    quint8 Signed = 0;
};

class TVAL_RangeValid : public TSObject {
    TS_CLASS(TVAL_RangeValid, TSObject)
public:
    void Load(TSReader& R) override;

    qint32 Min = 0;
    qint32 Max = 0;
};

class TVAL_LookUpValid : public TSObject {
    TS_CLASS(TVAL_LookUpValid, TSObject)
public:
    void Load(TSReader& R) override;

    QStringList LookUpStr;  // the allowed entries, sorted
};

class TVAL_DictValid : public TSObject {
    TS_CLASS(TVAL_DictValid, TSObject)
public:
    void Load(TSReader& R) override;
    TVAL_InpFldType GetDictionaryInputType() const;

    qint32 Options = 0;  // dictionary option bits; -1: no dictionary
};

// ---- Masks --------------------------------------------------------------------------

struct TMEntryParams {
    TMaskEType EType = METext;
    QString EText;    // the caption
    QString DataFld;  // the data field
    TVAL_VType VType = VNoV;
    // The validator as read (VType 1 to 6): of whatever registered class the
    // file holds, or none; the converter checks its class.
    std::unique_ptr<TSObject> VObj;
    QString ShortHlp;
    QString LongHlp;
    quint8 Pflicht = 0;  // an entry is required
    quint8 Disabled = 0;
    quint8 CharCase = 0;  // 0 normal, 1 lower case, 2 upper case
    bool AsMemo = false;
    bool JoinFields = false;
};

// One positioned entry of a mask page.
class TMEntry : public TSObject {
    TS_CLASS(TMEntry, TSObject)
public:
    // An entry with the defaults of a new one: Align 1, Border 1 for statics
    // and frames, Color 0.
    static std::unique_ptr<TMEntry> Create(TMaskEType EType);

    // The layout follows the "Quarvo20-MASK" version Hi of the current load:
    // the position in the order Left, Top, Width, Height; case, alignment,
    // border and colour from Hi 2 on (defaults of a new entry below), memo and
    // joined fields from Hi 4 on. VType 6 sets bit 1 of a dictionary
    // validator's options (a drop-down dictionary).
    void Load(TSReader& R) override;

    TMEntryParams Params;
    qint16 Left = 0;
    qint16 Top = 0;
    qint16 Height = 0;
    qint16 Width = 0;
    quint8 Align = 0;
    quint8 Border = 0;
    qint32 Color = 0;
    qint32 MEdReiF = 0;  // not stored
};

// One page of a mask.
class TMaske : public TSObject {
    TS_CLASS(TMaske, TSObject)
public:
    // Below mask version Hi 2 every METext entry becomes an MEStatic without
    // a border at the same index.
    void Load(TSReader& R) override;
    qsizetype CountEntryType(TMaskEType Type) const;

    qsizetype EntryCount() const { return MaskItems ? MaskItems->Count() : 0; }
    const TMEntry* Entry(qsizetype I) const { return MaskItems ? MaskItems->AtAs<TMEntry>(I) : nullptr; }

    QString Name;  // the page caption
    qint16 DummyIntB16 = 0;
    std::unique_ptr<TColl> MaskItems;  // of TMEntry, or none
};

// Root of one mask.
class TMasken : public TSObject {
    TS_CLASS(TMasken, TSObject)
public:
    // A mask with the defaults of a new one: 506 × 281, scaled.
    static std::unique_ptr<TMasken> Create();

    // Below version Hi 3 the size is 506 × 281 and the entries are unscaled;
    // unscaled entries are scaled by 0.8 after the reads.
    void Load(TSReader& R) override;

    qsizetype PageCount() const { return MaskPages ? MaskPages->Count() : 0; }
    const TMaske* Page(qsizetype I) const { return MaskPages ? MaskPages->AtAs<TMaske>(I) : nullptr; }

    QString Descriptor;
    QString DisplayName;
    qint32 MaskOptions = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    bool IsScaled = false;
    QString Caption;
    std::unique_ptr<TColl> MaskPages;  // of TMaske, or none
    qint32 MaskLanguage = -1;          // not stored
};

// The masks of one object type.
class TLTO_MaskList : public TSObject {
    TS_CLASS(TLTO_MaskList, TSObject)
public:
    void Load(TSReader& R) override;

    QString Gen_Desc;    // the object type
    QStringList Masken;  // the descriptors of its masks
};

// Root of "Quarvo20-MSKREG".
class TLTO_MaskReg : public TSObject {
    TS_CLASS(TLTO_MaskReg, TSObject)
public:
    void Load(TSReader& R) override;

    qsizetype MaskListCount() const { return LTP_MaskList ? LTP_MaskList->Count() : 0; }
    const TLTO_MaskList* MaskList(qsizetype I) const
    {
        return LTP_MaskList ? LTP_MaskList->AtAs<TLTO_MaskList>(I) : nullptr;
    }

    // The mask types, of whatever registered class the file holds (texts in
    // the code page guessed per text), or none.
    std::unique_ptr<TSObject> LTP_MaskTypes;
    std::unique_ptr<TColl> LTP_MaskList;  // of TLTO_MaskList, or none
};

void RegisterLegacyMaskClasses();
