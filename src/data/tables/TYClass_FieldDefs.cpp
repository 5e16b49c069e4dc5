/*
 * Searches, renames, renumbers and compares an ordered collection of field definitions. Nearly all
 * methods walk the positions from 0 to Count() - 1 and fetch the entry through Field, which gives
 * null for a position out of range; a failed search can therefore pass its -1 straight on.
 * Searches return the first match in collection order, so the order decides between duplicates.
 * Field names are compared with SameTextAscii, whereas dictionary names, long names and groups
 * must match exactly.
 */
#include "data/tables/TYClass_FieldDefs.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "data/tables/Quarvo_ReservedNames.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"

QUARVO_CLASS_IMPL(TYClass_FieldDefs)
QUARVO_ITEMS_IMPL(TYClass_FieldDefs)

namespace {

// The children appear in the tree just under a parent of this class; both tree methods below test
// for it and have to agree.
constexpr quint16 kCompareTableStructureClassID = 1533;

// The text before the last "[", right-trimmed (the whole text without one).
QString BeforeLastBracket(const QString& Text)
{
    // The last bracket counts, so "Depth [a] [m]" becomes "Depth [a]". A text that begins with its
    // one bracket gives an empty string.
    const qsizetype bracket = Text.lastIndexOf(QLatin1Char('['));
    QString s = bracket < 0 ? Text : Text.left(bracket);
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

}  // namespace

void TYClass_FieldDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_FieldDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // Runs first so that the settings below have the last word over whatever the base class fills
    // in.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.CollectionFrameOption = tcfb_SpecialButtonSet;
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Up) | tcfbtn_Down;
    CollectionOptions.OrderImportant = false;
}

QString TYClass_FieldDefs::GetUserClassName() const
{
    return GetResString(1119);
}

bool TYClass_FieldDefs::GetTreeViewUI_NodeHasChildren() const
{
    // An empty collection reports no children, so the tree shows no expander that opens onto
    // nothing.
    return HasAsDirectParent(kCompareTableStructureClassID) && Count() > 0;
}

void TYClass_FieldDefs::TreeViewUI_CreateChildNodes()
{
    if (HasAsDirectParent(kCompareTableStructureClassID)) inherited::TreeViewUI_CreateChildNodes();
}

TYClass_FieldDef* TYClass_FieldDefs::Field(int Index) const
{
    // Both bounds are tested because callers hand over -1 from a failed search as well as
    // positions that come from outside.
    if (Index < 0 || Index >= Count()) return nullptr;
    // The class records, not RTTI: every look-up by name walks the fields
    // through here, and the cross-hierarchy cast was most of its cost.
    return QuarvoCast<TYClass_FieldDef>(AtQuarvo(Index));
}

// ---- Lookups ---------------------------------------------------------------------------------

int TYClass_FieldDefs::FindFieldIndex(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && SameTextAscii(f->Field_Name(), Name)) return i;
    return -1;
}

bool TYClass_FieldDefs::FindFieldIndex(const QString& Name, int& Index) const
{
    // The position is written on failure too: the caller's variable then holds -1 and not its
    // earlier value.
    Index = FindFieldIndex(Name);
    return Index >= 0;
}

TYClass_FieldDef* TYClass_FieldDefs::FindFieldDef(const QString& Name) const
{
    return Field(FindFieldIndex(Name));
}

// Spares callers that need both position and field a second search. On failure the position is -1
// and the result null.
TYClass_FieldDef* TYClass_FieldDefs::FindFieldDef(const QString& Name, int& Index) const
{
    Index = FindFieldIndex(Name);
    return Field(Index);
}

// Compares just the part behind the colon, so "gdepth" finds "LAYER:gdepth". If two tables
// contribute the same field name, the first one in the collection wins.
int TYClass_FieldDefs::FindTableFieldIndex(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && SameTextAscii(f->GetFieldNameAfterDoppelpunkt(), Name))
            return i;
    return -1;
}

int TYClass_FieldDefs::FindAnyFieldIndex(const QString& Name) const
{
    // The whole name is tried on all fields before any prefix is ignored. With the fields "A.X"
    // and "X", a search for "X" gives position 1 and not 0.
    const int index = FindFieldIndex(Name);
    if (index >= 0) return index;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_FieldDef* f = Field(i);
        if (!f) continue;
        const QString fieldName = f->Field_Name();
        const qsizetype dot = fieldName.indexOf(QLatin1Char('.'));
        // The view points into fieldName, which must stay a named variable for the comparison. The
        // cut is at the first dot: "A.B.C" is found by "B.C" but not by "C".
        if (dot >= 0 && SameTextAscii(QStringView(fieldName).mid(dot + 1), Name)) return i;
    }
    return -1;
}

// A number of 0 finds the first field that has none yet, since 0 stands for unassigned in the
// PARAMID methods.
TYClass_FieldDef* TYClass_FieldDefs::FindFieldDefByParamId(quint32 ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i); f && f->Param_ID() == ID) return f;
    return nullptr;
}

// Searches the stored long name, not the one Field_Long returns; the two can differ, and
// PrepareForDBCompare empties the stored one.
TYClass_FieldDef* TYClass_FieldDefs::FindFieldDefLong(const QString& Text) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i); f && f->StoredLongName() == Text) return f;
    return nullptr;
}

// Finds a field by its long name even if the unit in brackets has changed since: "Depth [ft]"
// finds "Depth [m]". Both tests run in the same pass, so an earlier field that matches without its
// unit is taken before a later one that matches in full.
TYClass_FieldDef* TYClass_FieldDefs::FindFieldLongDynUnits(const QString& Text) const
{
    const QString cut = BeforeLastBracket(Text);
    for (int i = 0; i < Count(); ++i) {
        TYClass_FieldDef* f = Field(i);
        if (!f) continue;
        const QString longName = f->Field_Long();
        if (longName == Text || BeforeLastBracket(longName) == cut) return f;
    }
    return nullptr;
}

// One hit is enough; an empty list of names gives false.
bool TYClass_FieldDefs::HasField(const QStringList& Names) const
{
    for (const QString& n : Names)
        if (HasField(n)) return true;
    return false;
}

// The type is the derived one, so a field with the letter N counts as integer or double depending
// on its length and decimals.
bool TYClass_FieldDefs::HasField(TQuarvoFieldType FieldType) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->FieldTypeType() == FieldType) return true;
    return false;
}

QString TYClass_FieldDefs::GetFieldName(int Index) const
{
    const TYClass_FieldDef* f = Field(Index);
    return f ? f->Field_Name() : QString();
}

QString TYClass_FieldDefs::GetFieldLongName(int Index) const
{
    const TYClass_FieldDef* f = Field(Index);
    return f ? f->Field_Long() : QString();
}

QString TYClass_FieldDefs::GetFieldDictionaryDesc(const QString& Name) const
{
    return GetFieldDictionaryDesc(FindFieldIndex(Name));
}

QString TYClass_FieldDefs::GetFieldDictionaryDesc(int Index) const
{
    const TYClass_FieldDef* f = Field(Index);
    return f ? f->Field_Dic() : QString();
}

// An empty text matches a field without a dictionary, so callers that mean a real dictionary must
// pass a name.
bool TYClass_FieldDefs::HasDictionaryDesc(const QString& Desc) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->Field_Dic() == Desc) return true;
    return false;
}

int TYClass_FieldDefs::GetFirstPrimarySignField() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->UseForSign(1)) return i;
    return -1;
}

// Walks backwards so that the rightmost flagged field wins if several carry the flag.
int TYClass_FieldDefs::GetLastFixedCol() const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (const TYClass_FieldDef* f = Field(i); f && f->IsLastFixedCol()) return i;
    return -1;
}

void TYClass_FieldDefs::RemoveFixedColFlags()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->SetIsLastFixedCol(false);
}

QString TYClass_FieldDefs::GetOffsetFieldName() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->IsMesParamOffset()) return f->Field_Name();
    return QString();
}

TYClass_FieldDef* TYClass_FieldDefs::FindDepthField() const
{
    return Field(FindDepthFieldIndex());
}

int TYClass_FieldDefs::FindDepthFieldIndex() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->IsDEPTHField()) return i;
    return -1;
}

int TYClass_FieldDefs::SAMPLES_GetBestZEndField(bool HasOffsets) const
{
    // The computed field is considered just when offsets are in use, and a collection without it
    // falls back to INVZEND. The result is -1 if that is absent too.
    if (HasOffsets) {
        const int index = FindFieldIndex(QStringLiteral("___:%BEG+OFF"));
        if (index >= 0) return index;
    }
    return FindFieldIndex(QStringLiteral("INVZEND"));
}

// Compares count, names and their order; types and lengths may differ. The same fields in another
// order give false.
bool TYClass_FieldDefs::HasSameFields(const TYClass_FieldDefs* Other) const
{
    if (!Other || Other->Count() != Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (!SameTextAscii(GetFieldName(i), Other->GetFieldName(i))) return false;
    return true;
}

// Falls back to two decimals for a position without a field, as do the two methods that follow.
qint32 TYClass_FieldDefs::GetNumericDisplayDecimals(int Index, TFieldUnitType UnitType,
                                                    const QString& UnitSystem) const
{
    const TYClass_FieldDef* f = Field(Index);
    return f ? f->GetNumericDisplayDecimals(UnitType, UnitSystem) : 2;
}

qint32 TYClass_FieldDefs::GetDatabaseUnitDisplayDecimals(int Index) const
{
    const TYClass_FieldDef* f = Field(Index);
    return f ? f->GetDatabaseUnitDisplayDecimals() : 2;
}

qint32 TYClass_FieldDefs::GetLayoutUnitSystemDisplayDecimals(int Index) const
{
    const TYClass_FieldDef* f = Field(Index);
    return f ? f->GetLayoutUnitSystemDisplayDecimals() : 2;
}

// Values from 0 to Count() - 2 pass unchanged; anything else becomes the last position. With five
// fields 3 stays 3, while -1 and 9 both become 4. An empty collection gives -1.
int TYClass_FieldDefs::CheckMaxField(int MaxField) const
{
    return MaxField >= 0 && MaxField <= Count() - 2 ? MaxField : Count() - 1;
}

qint32 TYClass_FieldDefs::JoinedMemoLength(const QString& Name) const
{
    if (Name.isEmpty()) return 0;
    // A name ending in 1 is taken as the first part of a text spread over numbered fields. For
    // "MEMO1" the lengths of MEMO1 to MEMO9 are added up, so two parts of 254 give 508. Gaps are
    // skipped and do not end the sum. "MEMO2" gives just its own length.
    if (Name.endsWith(QLatin1Char('1'))) {
        const QString stem = Name.left(Name.size() - 1);
        qint32 length = 0;
        for (int n = 1; n <= 9; ++n)
            if (const TYClass_FieldDef* f = FindFieldDef(stem + QString::number(n))) length += f->Field_Len();
        return length;
    }
    const TYClass_FieldDef* f = FindFieldDef(Name);
    return f ? f->Field_Len() : 0;
}

// The result counts fields, while the list receives each dictionary name once. Three fields using
// A, A and B return 3 and add two names. The list may be null if the count is all that is wanted,
// and its earlier entries are kept.
int TYClass_FieldDefs::GetDictionaryList(QStringList* List) const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_FieldDef* f = Field(i);
        if (!f || f->Field_Dic().isEmpty()) continue;
        ++count;
        if (List && !List->contains(f->Field_Dic())) List->append(f->Field_Dic());
    }
    return count;
}

void TYClass_FieldDefs::GetTableNames(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_FieldDef* f = Field(i);
        if (!f) continue;
        const QString name = f->Field_Name();
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        // Leaves out names without a colon as well as those that start with one, which would give
        // an empty table name.
        if (colon <= 0) continue;
        const QString table = name.left(colon);
        if (!List.contains(table)) List.append(table);
    }
}

void TYClass_FieldDefs::GetFieldNamesByProperty(QStringList& List, const QString& Property) const
{
    // HasProperty is false for an entry without a value, so the text behind the comma is not
    // empty. An entry looks like "DEPTH,red".
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->HasProperty(Property))
            List.append(f->Field_Name() + QLatin1Char(',') + f->GetProperty(Property));
}

// Appends copies and leaves this collection as it is. The narrower object rule applies, so system
// field names such as LOCID are not collected.
void TYClass_FieldDefs::GetFieldsWithReservedName(TYClass_FieldDefs* Destination) const
{
    if (!Destination) return;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->HasReservedNameObject())
            Destination->AddClassCopyToCollection(f);
}

void TYClass_FieldDefs::GetDescriptorList(QStringList& List) const
{
    // Adds an entry for each position, an empty one if there is no field, so that a list that
    // starts empty keeps the numbering of the collection.
    for (int i = 0; i < Count(); ++i)
        List.append(GetFieldName(i));
}

void TYClass_FieldDefs::GetNameDescriptorList(QStringList& List) const
{
    // Unlike the plain list of names, this one skips positions without a field, so its indexes
    // need not match the collection. An entry reads "Depth[DEPTH]", without a blank.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i))
            List.append(f->Field_Long() + QLatin1Char('[') + f->Field_Name() + QLatin1Char(']'));
}

// With the table T, the fields A and B give "T.A,T.B"; without a table name "A,B". An empty
// collection gives an empty text, which does not form a valid column list.
QString TYClass_FieldDefs::GetSQLFieldList(const QString& TableName) const
{
    QStringList names;
    for (int i = 0; i < Count(); ++i)
        names.append(TableName.isEmpty() ? GetFieldName(i) : TableName + QLatin1Char('.') + GetFieldName(i));
    return names.join(QLatin1Char(','));
}

bool TYClass_FieldDefs::HasRecodeDictionaries() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i))
            if (const IQuarvoDictionary* d = f->DICT_GetDictionary(); d && d->UseRecode()) return true;
    return false;
}

bool TYClass_FieldDefs::HasUnitSystem(const QString& Guid) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->HasUnitSystem(Guid)) return true;
    return false;
}

bool TYClass_FieldDefs::HasFieldUnitConvert() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && f->HasUnit()) return true;
    return false;
}

// ---- Counters -----------------------------------------------------------------------------------

void TYClass_FieldDefs::RenumberFieldCnt()
{
    // Counters start at 1 and follow the position, which is the state that FldCntOK tests for.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->SetField_Cnt(quint16(i + 1));
}

// An empty collection is in order, but a position without a field is not.
bool TYClass_FieldDefs::FldCntOK() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); !f || f->Field_Cnt() != i + 1) return false;
    return true;
}

// Gives -1 for an empty collection, which keeps it apart from one whose counters are all 0.
qint32 TYClass_FieldDefs::GetHighestFieldCnt() const
{
    qint32 highest = -1;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i)) highest = std::max<qint32>(highest, f->Field_Cnt());
    return highest;
}

void TYClass_FieldDefs::RenumberFldCntStructureGroups()
{
    quint16 counter = 0;
    QString group;
    for (int i = 0; i < Count(); ++i) {
        TYClass_FieldDef* f = Field(i);
        if (!f) continue;
        // Compares with the previous field alone, so the fields of a group must stand next to each
        // other. The groups A, A, B, A are numbered 1, 2, 1, 1.
        if (i == 0 || f->Field_Grp() != group) counter = 0;
        group = f->Field_Grp();
        f->SetField_Cnt(++counter);
    }
}

// ---- Bulk changes -----------------------------------------------------------------------------

void TYClass_FieldDefs::RenameDotFieldNames()
{
    // Replaces all dots in a name, so "A.B.C" becomes "A:B:C". Afterwards the colon-based methods
    // recognise the table part, and the dot search in FindAnyFieldIndex no longer does.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i))
            f->SetField_Name(QString(f->Field_Name()).replace(QLatin1Char('.'), QLatin1Char(':')));
}

// Does not look whether the prefix is already there; a second call adds it again.
void TYClass_FieldDefs::AddFieldNamePrefix(const QString& Prefix)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->SetField_Name(Prefix + f->Field_Name());
}

// Changes the first field of that name and does nothing if there is none. Whether the new name is
// already taken is not checked.
void TYClass_FieldDefs::RenameField(const QString& Name, const QString& NewName)
{
    if (TYClass_FieldDef* f = FindFieldDef(Name)) f->SetField_Name(NewName);
}

void TYClass_FieldDefs::SetFldLongFromFldName()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->SetField_Long(f->Field_Name());
}

void TYClass_FieldDefs::SetIsNegativeAllowedFlag(bool Value)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i); f && f->FieldTypeNumeric()) f->SetMesParamNegativeAllowed(Value);
}

void TYClass_FieldDefs::RemoveUniqueIndexes()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->SetHasUniqueIndex(false);
}

// Fields the source does not know keep their default value, but an empty default in the source
// replaces an existing one.
void TYClass_FieldDefs::AssignDefaultValues(const TYClass_FieldDefs* Source)
{
    if (!Source) return;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i))
            if (const TYClass_FieldDef* s = Source->FindFieldDef(f->Field_Name()))
                f->SetField_Def(s->Field_Def());
}

// Replaces the whole format, decimals included: a length of 12 turns "10.2" into "12".
void TYClass_FieldDefs::SetDisplayLen(const QString& Name, qint32 Length)
{
    if (TYClass_FieldDef* f = FindFieldDef(Name)) f->SetField_Fmt(QString::number(Length));
}

// Writes the type letter and sets no length or decimals of its own.
void TYClass_FieldDefs::SetDateFieldDefToString()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i); f && (f->IsDateField() || f->IsTimeStampField()))
            f->SetField_Type(QStringLiteral("C"));
}

// Works on three fixed field names; those that are absent or have no validation options are passed
// over.
void TYClass_FieldDefs::PrepareMELTOValidateImmediateChange()
{
    for (const QString& name : {QStringLiteral("ZCOORDB"), QStringLiteral("TK25"), QStringLiteral("ARFACH")})
        if (const TYClass_FieldDef* f = FindFieldDef(name); f && f->ValidateOptions())
            f->ValidateOptions()->SetValidateImmediateChangeEvent(true);
}

// The old name must match exactly. An empty old name would assign the new dictionary to the fields
// that have none.
void TYClass_FieldDefs::ChangeDictionaryItemDescriptor(const QString& Old, const QString& New)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i); f && f->Field_Dic() == Old) f->SetField_Dic(New);
}

// The value -1 marks a count that has not been determined; MES_WithoutValueCount looks for this
// mark.
void TYClass_FieldDefs::MES_ResetValueCount()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->SetValueCount(-1);
}

// With a second collection given, fields whose names it lacks do not matter. Null means that all
// fields are looked at.
bool TYClass_FieldDefs::MES_WithoutValueCount(const TYClass_FieldDefs* Optional) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_FieldDef* f = Field(i);
        if (!f || (Optional && !Optional->HasField(f->Field_Name()))) continue;
        if (f->ValueCount() == -1) return true;
    }
    return false;
}

void TYClass_FieldDefs::MES_ChangeSMPDateField(bool ToTimeStamp)
{
    if (TYClass_FieldDef* f = FindFieldDef(QStringLiteral("SMPDATE")))
        f->SetFieldTypeType(ToTimeStamp ? quarft_TimeStamp : quarft_Date);
}

void TYClass_FieldDefs::PARAMID_ClearAll()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->SetParam_ID(0);
}

// Gives 0 if no field has a number, which is also a suitable start for PARAMID_Actualize.
quint32 TYClass_FieldDefs::PARAMID_GetHighest() const
{
    quint32 highest = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i)) highest = std::max(highest, f->Param_ID());
    return highest;
}

// Numbers just the fields that have none and counts up before assigning. With the counter at 7,
// the numbers 0, 5, 0 become 8, 5, 9 and the counter ends at 9, ready for the next collection. It
// must start at or above the highest number in use, or numbers would occur twice.
void TYClass_FieldDefs::PARAMID_Actualize(quint32& Counter)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i); f && f->Param_ID() == 0) f->SetParam_ID(++Counter);
}

void TYClass_FieldDefs::CopyUnitSystem(const QString& SourceGuid, const QString& DestGuid)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->CopyUnitSystem(SourceGuid, DestGuid);
}

void TYClass_FieldDefs::RemoveUnitSystem(const QString& Guid)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->RemoveUnitSystem(Guid);
}

void TYClass_FieldDefs::DetectImportUnits()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->DetectImportUnit();
}

void TYClass_FieldDefs::ConvertDynamicUnitToUCSSystem()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->ConvertDynamicUnitToUCSSystem();
}

void TYClass_FieldDefs::Internal_AddDisplayUnitsToMeter()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i)) f->Internal_AddDisplayUnitsToMeter();
}

// Fields are paired by name and not by position, so the source may be ordered differently; fields
// it lacks stay as they are.
void TYClass_FieldDefs::SYSTEM_Update(const TYClass_FieldDefs* Source)
{
    if (!Source) return;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FieldDef* f = Field(i))
            if (const TYClass_FieldDef* s = Source->FindFieldDef(f->Field_Name())) f->SYSTEM_Update(s);
}

int TYClass_FieldDefs::DetectUnknownUnitSymbols(QStringList& Protocol) const
{
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    int unknown = 0;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_FieldDef* f = Field(i);
        // Without a catalogue each unit that is not empty counts as unknown. A field without a
        // unit is not reported.
        if (!f || f->Field_Unit().isEmpty() || (catalogue && catalogue->UnitExist(f->Field_Unit()))) continue;
        Protocol.append(f->Field_Name() + QStringLiteral(": ") + f->Field_Unit());
        ++unknown;
    }
    return unknown;
}

// Removes what should not count as a difference: parameter views, the stored long name, the flag
// for negative values and the long names in other languages. It changes the fields themselves, so
// data needed later must be kept elsewhere.
void TYClass_FieldDefs::PrepareForDBCompare()
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_FieldDef* f = Field(i);
        if (!f) continue;
        if (TYClass_ParameterViews* views = f->Field_ParameterViews()) views->FreeAll();
        if (TYClass_LocalizeStrings* names = f->Field_LongLocalizeStrings()) {
            // The text in the current language is fetched before SetupNew, which then sets the
            // names up again from this one text.
            const QString text = names->GetUIString(CurrentResourceLanguage());
            names->SetupNew(text);
        }
        f->SetStoredLongName(QString());
        f->SetMesParamNegativeAllowed(false);
    }
}

// ---- Comparison with an expected structure ---------------------------------------------------------

void TYClass_FieldDefs::CompareFieldDefs(const TYClass_FieldDefs* Expected, int UpTo) const
{
    // Throws at the first difference and returns quietly if there is none. Without an expected
    // structure there is nothing to compare and the call succeeds.
    if (!Expected) return;
    // Zero or a negative number asks for all expected fields.
    if (UpTo < 1) UpTo = Expected->Count();
    // Tested before the limit is cut down to the expected count, so the number the caller asked
    // for applies: with four fields here, three expected and a limit of 5, the error is raised
    // although just three could be compared. Further fields beyond the limit are allowed.
    if (Count() < UpTo) throw EQuarvoError::CreateResFmt(1887, {qint32(Count()), qint32(UpTo)});
    // Positions the expected structure does not have cannot be compared.
    UpTo = std::min(UpTo, Expected->Count());
    for (int i = 0; i < UpTo; ++i) {
        const TYClass_FieldDef* mine = Field(i);
        const TYClass_FieldDef* expected = Expected->Field(i);
        if (!mine || !expected) continue;
        if (!SameTextAscii(mine->Field_Name(), expected->Field_Name()))
            throw EQuarvoError::CreateResFmt(1888,
                                             {qint32(i + 1), expected->Field_Name(), mine->Field_Name()});
        // The type texts must be identical, so an empty type and "C" differ here although both
        // mean text.
        if (mine->Field_Type() != expected->Field_Type())
            throw EQuarvoError::CreateResFmt(1916, {expected->Field_Name(), expected->Field_Type()});
        // Larger is accepted, smaller is not: with 10/2 expected, 12/2 passes, while 12/1 fails
        // because of its decimals.
        if (mine->Field_Len() < expected->Field_Len() || mine->Field_Dec() < expected->Field_Dec())
            throw EQuarvoError::CreateResFmt(
                1917, {expected->Field_Name(), qint32(expected->Field_Len()), qint32(expected->Field_Dec())});
    }
}
