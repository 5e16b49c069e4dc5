// Adding and removing the fields of a list, the fields of history tables and
// project IDs, and the lists of field names for choices and trees.
#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/resources/TYClass_StringResources.h"

namespace {

// Linear scan that returns false for an empty list. DeleteByNotInFieldList therefore removes each
// field when it is given no names, and Split copies each of them.
bool ListHasName(const QStringList& List, const QString& Name)
{
    for (const QString& n : List)
        if (SameTextAscii(n, Name)) return true;
    return false;
}

}  // namespace

// Walks from the back, so freeing item i moves only items that were already visited. The index
// handed to P is thus still the position from before the call, which DeleteByNotInIDList relies
// on. With the IDs 0 and 2 and four fields, 3 is freed, 2 kept, 1 freed and 0 kept. Items of
// another class give a null Field and stay in the list.
template <class Pred>
void TYClass_FieldDefs::FreeWhere(Pred P)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (TYClass_FieldDef* f = Field(i); f && P(f, i)) AtFree(i);
}

// ---- Adding fields -----------------------------------------------------------------------------

TYClass_FieldDef* TYClass_FieldDefs::AddField(const QString& Name, const QString& Type, quint8 Length,
                                              quint8 Decimals, quint16 Counter, quint32 Options,
                                              const QString& Long, const QString& Dictionary,
                                              const QString& Group, const QString& Unit,
                                              const QString& Format, const QString& Default,
                                              TQuarvoPhysicalDataType PhysicalDataType)
{
    // The field is appended at the end without a look for an existing one of that name, so callers
    // that must avoid duplicates check with HasField first.
    auto* f = AddClassToCollection<TYClass_FieldDef>();
    f->SetField_Name(Name);
    f->SetField_Type(Type);
    f->SetField_Len(Length);
    f->SetField_Dec(Decimals);
    f->SetField_Cnt(Counter);
    f->SetField_Opt(Options);
    f->SetField_Long(Long);
    f->SetField_Dic(Dictionary);
    f->SetField_Grp(Group);
    f->SetField_Unit(Unit);
    f->SetField_Fmt(Format);
    f->SetField_Def(Default);
    f->SetPhysicalDataType(PhysicalDataType);
    // Type, length, decimals and the explicit format are all set by now; moving this call up would
    // run it on a half-filled field.
    f->SetField_Fmt();
    return f;
}

// Dictionary, group, unit, format and default stay empty, and no physical data type is set.
TYClass_FieldDef* TYClass_FieldDefs::AddField(const QString& Name, const QString& Type, quint8 Length,
                                              quint8 Decimals, quint16 Counter, quint32 Options,
                                              const QString& Long)
{
    return AddField(Name, Type, Length, Decimals, Counter, Options, Long, QString(), QString(), QString(),
                    QString(), QString(), QuarvoPhysicalDataTypeNone);
}

TYClass_FieldDef* TYClass_FieldDefs::AddField(const QString& Name, const QString& Type, quint8 Length,
                                              quint8 Decimals, quint16 Counter, quint32 Options,
                                              quint32 LongResID)
{
    // The long name goes in empty on purpose: the test below can then tell whether the resource
    // setup delivered a text.
    TYClass_FieldDef* f = AddField(Name, Type, Length, Decimals, Counter, Options, QString());
    f->Field_LongLocalizeStrings()->SetupFromResource(LongResID);
    // Without the multilingual table the lookup in the user-interface language still gives a text.
    if (f->Field_Long().isEmpty()) f->SetField_Long(GetResString(LongResID));
    return f;
}

// The name doubles as the long name. The counter is 0, so a caller that needs counters runs
// RenumberFieldCnt once the list is complete.
TYClass_FieldDef* TYClass_FieldDefs::AddField(const QString& Name, const QString& Type, quint8 Length,
                                              quint8 Decimals)
{
    return AddField(Name, Type, Length, Decimals, 0, 0, Name);
}

// Long is taken as given, even when empty; the fallback to the name exists only in AddTyped, which
// the typed methods go through.
TYClass_FieldDef* TYClass_FieldDefs::AddField(const QString& Name, const QString& Type, quint8 Length,
                                              quint8 Decimals, const QString& Long)
{
    return AddField(Name, Type, Length, Decimals, 0, 0, Long);
}

namespace {

// A negative Length stands for the default length of the type. An explicit 0 is not negative and
// is passed on as 0. Type character and decimals come from the definition of the type in either
// case.
TYClass_FieldDef* AddTyped(TYClass_FieldDefs& List, const QString& Name, TQuarvoFieldType Type, int Length,
                           const QString& Long)
{
    const TQuarvoFieldTypeDef& def = QuarvoFieldTypeDef(Type);
    TYClass_FieldDef* f =
        List.AddField(Name, QString(def.TypeChar), quint8(Length < 0 ? def.DefaultLength : Length),
                      quint8(def.DefaultDecimals), 0, 0, Long.isEmpty() ? Name : Long);
    // Integer and floating-point fields accept negative values from the start; for the other types
    // the flag is left alone.
    if (Type == quarft_Int || Type == quarft_Double) f->SetMesParamNegativeAllowed(true);
    return f;
}

}  // namespace

// The one typed method with a length of its own. As quint8 it cannot be negative, so the default
// length of the type is never used here.
TYClass_FieldDef* TYClass_FieldDefs::AddTextFieldDef(const QString& Name, quint8 Length, const QString& Long)
{
    return AddTyped(*this, Name, quarft_Text, Length, Long);
}

TYClass_FieldDef* TYClass_FieldDefs::AddMemoFieldDef(const QString& Name, const QString& Long)
{
    return AddTyped(*this, Name, quarft_Memo, -1, Long);
}

TYClass_FieldDef* TYClass_FieldDefs::AddIntFieldDef(const QString& Name, const QString& Long)
{
    return AddTyped(*this, Name, quarft_Int, -1, Long);
}

TYClass_FieldDef* TYClass_FieldDefs::AddDoubleFieldDef(const QString& Name, const QString& Long)
{
    return AddTyped(*this, Name, quarft_Double, -1, Long);
}

TYClass_FieldDef* TYClass_FieldDefs::AddDateFieldDef(const QString& Name, const QString& Long)
{
    return AddTyped(*this, Name, quarft_Date, -1, Long);
}

TYClass_FieldDef* TYClass_FieldDefs::AddTimeStampFieldDef(const QString& Name, const QString& Long)
{
    return AddTyped(*this, Name, quarft_TimeStamp, -1, Long);
}

// Options and Prefix stand in the opposite order to the overload with a range. The -1 means up to
// the last source field.
void TYClass_FieldDefs::AppendFields(const TYClass_FieldDefs* Source, quint32 Options, const QString& Prefix)
{
    AppendFields(Source, 0, Prefix, Options, -1);
}

// From and To are 0-based and both inclusive. A To below 0 or past the end becomes the last index:
// with five source fields, From 2 and To 9 copy the fields 2, 3 and 4. For an empty source the
// last index is -1 and the loop does not run.
void TYClass_FieldDefs::AppendFields(const TYClass_FieldDefs* Source, int From, const QString& Prefix,
                                     quint32 Options, int To)
{
    if (!Source || Source == this) return;
    const int first = std::max(From, 0);
    const int last = To < 0 || To >= Source->Count() ? Source->Count() - 1 : To;
    for (int i = first; i <= last; ++i) {
        const TYClass_FieldDef* s = Source->Field(i);
        if (!s) continue;
        // The test uses the source name without the prefix. With the prefix "A_", a source field X
        // is skipped if this list has X, not if it has A_X. Copies made earlier in this loop count
        // too: without a prefix, the second of two equally named source fields is skipped.
        if ((Options & AppendFieldsSkipExisting) && HasField(s->Field_Name())) continue;
        auto* copy = AddClassCopyToCollection(s);
        // Renames the copy; the source field keeps its name.
        if (!Prefix.isEmpty()) copy->SetField_Name(Prefix + copy->Field_Name());
    }
}

// The fields already present are taken to stand for the first entries of TableDef, by position and
// without comparing names. With three fields and five entries, the entries 3 and 4 are added and
// get the counters 4 and 5. A list that is at least as long as TableDef stays as it is.
void TYClass_FieldDefs::AppendFieldsFromDFTabDef(const TYDO_DF_TabDef& TableDef)
{
    for (int i = Count(); i < TableDef.Count(); ++i) {
        const TYDO_DF_FldEntry* e = TableDef.At(i);
        auto* f = AddClassToCollection<TYClass_FieldDef>();
        f->SetField_Name(e->FldName);
        f->SetField_Long(e->FldName);
        // Has to come before the length and the sign flag, because both tests below ask the field
        // for its type.
        f->SetFieldTypeType(e->FldType);
        if (f->FieldTypeType() == quarft_Text) f->SetField_Len(e->FldLen);
        if (f->FieldTypeNumeric()) f->SetMesParamNegativeAllowed(true);
        f->SetField_Cnt(quint16(i + 1));
        f->SetPhysicalDataType(e->FldBDETyp);
        f->SetPhysicalIndex(e->PhysIndex);
    }
}

// Pairs fields and entries by position, not by name, so both must have the same column order.
// Surplus fields or entries on either side are left out.
void TYClass_FieldDefs::GetPhysDataTypesFromDFTabDef(const TYDO_DF_TabDef& TableDef)
{
    const int n = std::min(Count(), TableDef.Count());
    for (int i = 0; i < n; ++i) {
        TYClass_FieldDef* f = Field(i);
        // An item of another class is passed over but still uses up its position, which keeps the
        // later pairs aligned.
        if (!f) continue;
        const TYDO_DF_FldEntry* e = TableDef.At(i);
        f->SetPhysicalDataType(e->FldBDETyp);
        f->SetPhysicalIndex(e->PhysIndex);
        // Mended: the physical size is taken as it is. A column of 255
        // characters (declared so by the built-in structures) stays 255, so
        // that the comparison with its definition does not report it as too
        // short.
        if (f->IsCharField()) f->SetField_Len(e->FldLen);
    }
}

// Carries over name, type, length, options and the physical type and index; long name, unit,
// dictionary and the like have no place in an entry. Items of another class produce no entry, so
// the entries after them move up.
void TYClass_FieldDefs::AssignToDFTabDef(TYDO_DF_TabDef& TableDef) const
{
    // Emptied first, so that a second call replaces the entries instead of doubling them.
    TableDef.FreeAll();
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i))
            TableDef.Insert(TYDO_DF_FldEntry::Create(f->Field_Name(), f->FieldTypeType(), f->Field_Len(),
                                                     f->Field_Opt(), f->PhysicalDataType(),
                                                     f->PhysicalIndex()));
}

// Appends FLD1 to FLD255, each a "C" field of length 254 whose long name equals its name.
void TYClass_FieldDefs::AddStringFields()
{
    for (int n = 1; n <= 255; ++n)
        AddField(QStringLiteral("FLD%1").arg(n), QStringLiteral("C"), 254, 0);
}

void TYClass_FieldDefs::AddFieldPrjID()
{
    // A PRJ_ID at any position counts as present, and the list then stays unchanged; it is not
    // moved to the front.
    if (HasField(QStringLiteral("PRJ_ID"))) return;
    auto* f = InsertClassToCollection<TYClass_FieldDef>(0);
    f->SetField_Name(QStringLiteral("PRJ_ID"));
    f->SetField_Type(QStringLiteral("C"));
    f->SetField_Len(6);
    f->SetField_Cnt(1);
    f->SetField_Opt(FieldOptionBit(fob_HasIndex));
    f->Field_LongLocalizeStrings()->SetupFromResource(2126);
    if (f->Field_Long().isEmpty()) f->SetField_Long(GetResString(2126));
    // The insertion at 0 pushed the other fields back by one, so their counters no longer match
    // their positions.
    RenumberFieldCnt();
}

// The counterpart of AddFieldPrjID. It frees the field at position 0 without looking at its name,
// so the caller must know that PRJ_ID stands there.
void TYClass_FieldDefs::RemoveFieldPrjID()
{
    AtFree(0);
    RenumberFieldCnt();
}

// Appends all seven fields without checking for them. HasExtendPrMgr_ZarviE, which looks for
// PRJ_GEOPOS, is the test to make beforehand; a second call would add them again.
void TYClass_FieldDefs::ExtendPrMgr_ZarviE()
{
    const struct {
        const char* Name;
        quint8 Length;
    } fields[] = {{"PRJ_REPORT", 30}, {"PRJ_TITLE", 254}, {"PRJ_CLIENT", 254}, {"PRJ_GEOPOS", 10},
                  {"PRJ_FDCLNT", 38}, {"PRJ_FDCONT", 38}, {"PRJ_FDLTP", 38}};
    for (const auto& f : fields)
        AddTextFieldDef(QString::fromLatin1(f.Name), f.Length);
}

void TYClass_FieldDefs::PrepareForHistory(const TYClass_FieldDefs* Source)
{
    // With a null Source, or with the list itself as Source, the fields already in this list are
    // extended.
    if (Source && Source != this) AssignClass(Source);
    // Must run before the insertions below, because HISID brings a unique index of its own that
    // has to survive.
    RemoveUniqueIndexes();
    const QString history = GetResString(5841);
    const QString colon = QStringLiteral(": ");
    const struct {
        const char* Name;
        const char* Type;
        quint8 Length;
        quint32 Options;
        QString Long;
    } fields[] = {
        {"HISID", "N", 10, FieldOptionBit(fob_HasIndex) | FieldOptionBit(fob_HasUniqueIndex),
         history + QStringLiteral(": ID")},
        {"HISDATE", "D", 8, 0, history + colon + GetResString(1944)},
        {"HISTIME", "C", 5, 0, history + colon + GetResString(1945)},
        {"DB_USER", "C", 30, 0, history + colon + GetResString(3001)},
    };
    // Counting up keeps the order of the array: HISID at 0, HISDATE at 1, HISTIME at 2, DB_USER at
    // 3. The former first field ends up at index 4.
    int position = 0;
    for (const auto& d : fields) {
        auto* f = InsertClassToCollection<TYClass_FieldDef>(position++);
        f->SetField_Name(QString::fromLatin1(d.Name));
        f->SetField_Type(QString::fromLatin1(d.Type));
        f->SetField_Len(d.Length);
        f->SetField_Opt(d.Options);
        f->SetField_Long(d.Long);
    }
    // The four new fields were given no counter, and the others have moved back by four.
    RenumberFieldCnt();
}

// Builds a field much as AppendFieldsFromDFTabDef does, but sets no long name. Length matters for
// text fields only and is ignored otherwise. The returned field belongs to the list.
IQuarvoFieldDef* TYClass_FieldDefs::AddField_Intf(const QString& Name, TQuarvoFieldType FieldType,
                                                  qint32 PhysicalIndex,
                                                  TQuarvoPhysicalDataType PhysicalDataType, quint8 Length)
{
    auto* f = AddClassToCollection<TYClass_FieldDef>();
    f->SetField_Name(Name);
    f->SetFieldTypeType(FieldType);
    if (f->FieldTypeType() == quarft_Text) f->SetField_Len(Length);
    // Count already includes the new field, so this is its 1-based position: the first field gets
    // 1.
    f->SetField_Cnt(quint16(Count()));
    if (f->FieldTypeNumeric()) f->SetMesParamNegativeAllowed(true);
    f->SetPhysicalIndex(PhysicalIndex);
    f->SetPhysicalDataType(PhysicalDataType);
    return f;
}

bool TYClass_FieldDefs::GetFieldDef_Intf(int Index, IQuarvoFieldDef*& Field) const
{
    // The parameter hides the method of the same name, hence the explicit this. For an index
    // outside the list, the caller's pointer is set to null and the result is false.
    Field = this->Field(Index);
    return Field != nullptr;
}

// ---- Removing fields ----------------------------------------------------------------------------

void TYClass_FieldDefs::RemoveField(const QString& Name)
{
    // Removes the first match only; a later field of the same name stays. The counters of the
    // remaining fields are not renumbered.
    const int index = FindFieldIndex(Name);
    if (index >= 0) AtFree(index);
}

void TYClass_FieldDefs::DeleteByMissingProperty(const QString& Property)
{
    FreeWhere([&](const TYClass_FieldDef* f, int) { return !f->HasProperty(Property); });
}

void TYClass_FieldDefs::DeleteByNotInFieldDefs(const TYClass_FieldDefs* Other)
{
    // A null Other counts as a list without fields, so each field is removed.
    FreeWhere([&](const TYClass_FieldDef* f, int) { return !Other || !Other->HasField(f->Field_Name()); });
}

void TYClass_FieldDefs::DeleteByNotInFieldList(const QStringList& List)
{
    FreeWhere([&](const TYClass_FieldDef* f, int) { return !ListHasName(List, f->Field_Name()); });
}

void TYClass_FieldDefs::DeleteByNotInIDList(const QList<qint32>& IDList)
{
    // Positions refer to the list as it was before the call; IDs outside the list have no effect.
    FreeWhere([&](const TYClass_FieldDef*, int i) { return !IDList.contains(i); });
}

void TYClass_FieldDefs::MES_RemoveUnselected()
{
    // A StateIndex of -1 marks a field as not selected, so the caller must have set the state of
    // the fields beforehand.
    FreeWhere([](const TYClass_FieldDef* f, int) { return f->StateIndex == -1; });
}

// This list stays whole; the fields not named in Selected are copied to NotSelected in their
// order. With A, B, C and the selection "b", NotSelected receives A and C. It must be a different
// list, since it is emptied before this one is read.
void TYClass_FieldDefs::Split(const QStringList& Selected, TYClass_FieldDefs* NotSelected) const
{
    if (!NotSelected) return;
    NotSelected->FreeAll();
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_FieldDef* f = Field(i); f && !ListHasName(Selected, f->Field_Name()))
            NotSelected->AddClassCopyToCollection(f);
}

// ---- Lists of field names ---------------------------------------------------------------------------

bool TYClass_FieldDefs::PassesFilters(const TYClass_FieldDef* Field, TLTO_BuildFieldListOptions Options) const
{
    auto has = [Options](TLTO_BuildFieldListOption o) { return (Options & BuildFieldListOption(o)) != 0; };
    // The filters add up: a field has to pass each one that is set. Numbers only and text only
    // together let nothing through, as a type cannot be both "N" and "C".
    if (has(lbtvo_NumberFieldsOnly) && Field->Field_Type() != QLatin1String("N")) return false;
    if (has(lbtvo_TextFieldsOnly) && Field->Field_Type() != QLatin1String("C")) return false;
    if (has(lbtvo_DictionaryFieldsOnly) && Field->Field_Dic().isEmpty()) return false;
    if (has(lbtvo_WithoutReadOnlyField) && Field->IsReadOnly()) return false;
    if (has(lbtvo_RemoveUGLStyleSheetFields) && Field->GetIsUGLStyleSheetField()) return false;
    return true;
}

// Appends to List without clearing it. For the prefix TAB and a field X with the long name Depth,
// the entry is "Depth[TAB.X]" by default, "TAB.X" with lbtvo_FieldNames, "$TAB.X$" with
// lbtvo_FieldNamesDollar as well, and "Depth" with lbtvo_FieldLongOnly. lbtvo_FieldNames wins over
// lbtvo_FieldLongOnly, and the dollar option does nothing without lbtvo_FieldNames.
void TYClass_FieldDefs::GetFieldNamesExt(TQuarvoTextList& List, TLTO_BuildFieldListOptions Options,
                                         int StartField, int EndField, const QString& TablePrefix) const
{
    auto has = [Options](TLTO_BuildFieldListOption o) { return (Options & BuildFieldListOption(o)) != 0; };
    QString prefix = TablePrefix;
    if (!prefix.isEmpty()) prefix += has(lbtvo_PrefixDelCharDD) ? QLatin1Char(':') : QLatin1Char('.');
    const int first = std::max(StartField, 0);
    const int last = EndField < 0 || EndField >= Count() ? Count() - 1 : EndField;
    for (int i = first; i <= last; ++i) {
        TYClass_FieldDef* f = Field(i);
        if (!f || !PassesFilters(f, Options)) continue;
        const QString name = prefix + f->Field_Name();
        QString entry;
        if (has(lbtvo_FieldNames))
            entry = has(lbtvo_FieldNamesDollar) ? QLatin1Char('$') + name + QLatin1Char('$') : name;
        else if (has(lbtvo_FieldLongOnly))
            entry = f->Field_Long();
        else
            entry = f->Field_Long() + QLatin1Char('[') + name + QLatin1Char(']');
        // The entry points to the field in this list, not to a copy, so it must not be used after
        // the field is removed.
        List.append({entry, f});
    }
}

void TYClass_FieldDefs::GetFieldNamesExt(TQuarvoTextList& List, TLTO_BuildFieldListOptions Options) const
{
    GetFieldNamesExt(List, Options, 0, -1, QString());
}

void TYClass_FieldDefs::GetFieldNamesExt(TQuarvoTextList& List, TLTO_BuildFieldListOptions Options,
                                         int StartField) const
{
    GetFieldNamesExt(List, Options, StartField, -1, QString());
}

// EndField comes before StartField here, the reverse of the text list overload; both are ints, so
// a mix-up compiles.
void TYClass_FieldDefs::GetFieldNamesExt(TYClass_TreeNodeDatas* List, TLTO_BuildFieldListOptions Options,
                                         qint32 ImageIndex, int EndField, int StartField,
                                         const QString& TablePrefix) const
{
    if (!List) return;
    auto has = [Options](TLTO_BuildFieldListOption o) { return (Options & BuildFieldListOption(o)) != 0; };
    QString prefix = TablePrefix;
    if (!prefix.isEmpty()) {
        // The colon wins if both separator options are set; without either one, a dot is used. An
        // empty prefix gets no separator at all.
        if (has(lbtvo_PrefixDelCharDD))
            prefix += QLatin1Char(':');
        else if (!has(lbtvo_PrefixDelCharNone))
            prefix += QLatin1Char('.');
    }
    const int first = std::max(StartField, 0);
    const int last = EndField < 0 || EndField >= Count() ? Count() - 1 : EndField;
    for (int i = first; i <= last; ++i) {
        TYClass_FieldDef* f = Field(i);
        if (!f || !PassesFilters(f, Options)) continue;
        const QString name = prefix + f->Field_Name();
        // With lbtvo_FieldNames the name is the first text and the second stays empty; otherwise
        // the long name comes first and the prefixed name second.
        if (has(lbtvo_FieldNames))
            List->AddFieldItem(has(lbtvo_FieldNamesDollar) ? QLatin1Char('$') + name + QLatin1Char('$')
                                                           : name,
                               QString(), f->Field_Unit(), ImageIndex, f);
        else
            List->AddFieldItem(f->Field_Long(), name, f->Field_Unit(), ImageIndex, f);
    }
}

void TYClass_FieldDefs::AddFieldNamesToTree(TYClass_QuarvoTree* Tree, TYClass_QuarvoTreeNode* ParentNode,
                                            const QString& Prefix, TLTO_BuildFieldListOptions Options) const
{
    // The nodes are gathered in a temporary list first, because they have to be sorted before they
    // go into the tree.
    QuarvoPtr<TYClass_TreeNodeDatas> items = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    // Image index 110, then -1 and 0 for the whole list, the end before the start.
    GetFieldNamesExt(items.get(), Options, 110, -1, 0, Prefix);
    // From here on the nodes no longer follow the column order.
    items->SortUp(true);
    items->AddToTree(Tree, ParentNode);
}
