/*
 * Answers questions about object types and their structures, investigation types, variables and
 * dictionaries, and builds field lists and parameter trees from them. Most lookups walk one of two
 * lists that are put together anew on each call: the structures of one object type, or those of
 * the whole definitions. Both put core structures before system views, and the searches return the
 * first match, so this order decides between equals. The pointers handed out refer to the model's
 * own objects. Some methods change the model, namely those for table descriptors, field names and
 * dictionaries.
 */
#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QSet>

namespace {

// Gives -1 when there is no structure or no description. Callers use a negative type to mean "no
// filter", so a structure without a description shows up in unfiltered lists but never matches a
// requested type of 0 or more.
int QueryTableType(const TYClass_TableStructure* S)
{
    const TYClass_TableDescription* d = S ? S->GetDescription() : nullptr;
    return d ? int(d->Tab_Type()) : -1;
}

bool QueryHasString(const QStringList& List, const QString& Value)
{
    for (const QString& s : List)
        if (SameTextAscii(s, Value)) return true;
    return false;
}

// For example, the name "Well" and the descriptor "WELL_1" give "Well [WELL_1]".
QString QueryNameDesc(const QString& Name, const QString& Descriptor)
{
    return Name + QStringLiteral(" [") + Descriptor + QLatin1Char(']');
}

// The stored investigation type of a structure; empty when it has none.
QString QueryInvType(const TYClass_TableStructure* S)
{
    // Trimmed here, so that callers need to trim only the text they compare with it.
    const TYClass_TableDescription* d = S ? S->GetDescription() : nullptr;
    return d ? d->Tab_InvestigationType().trimmed() : QString();
}

bool QueryIsLinkTableType(int Type)
{
    return Type == 12 || Type == 13 || Type == 14;
}

}  // namespace

// ---- Object types ------------------------------------------------------------------------------

bool TYClass_ObjectTypeDefinitions::HasObjectType(const QString& ADescriptor, bool AOnlyCreatable) const
{
    return FindObjectType(ADescriptor, AOnlyCreatable) != nullptr;
}

bool TYClass_ObjectTypeDefinitions::HasObjectTypes() const
{
    return ObjectTypes() && ObjectTypes()->Count() > 0;
}

// Moves one object type to the front and leaves the others in model order. The loop skips it by
// pointer, so it is not listed twice. If AFirstDescriptor is not found, first is null and the list
// is simply in model order.
void TYClass_ObjectTypeDefinitions::GetObjectTypes(std::vector<TYClass_ObjectType*>& AList,
                                                   const QString& AFirstDescriptor) const
{
    AList.clear();
    TYClass_ObjectType* first = FindObjectType(AFirstDescriptor);
    if (first) AList.push_back(first);
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (TYClass_ObjectType* t = ObjectTypes()->ObjectType(i); t && t != first) AList.push_back(t);
}

// An empty ARestriction means no restriction, not an empty result. The output follows the order of
// the model, not that of ARestriction, and descriptors that match no object type are dropped
// silently.
void TYClass_ObjectTypeDefinitions::GetObjectTypeNames(QStringList& AList,
                                                       const QStringList& ARestriction) const
{
    AList.clear();
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
        if (!t || (!ARestriction.isEmpty() && !QueryHasString(ARestriction, t->Descriptor()))) continue;
        AList << QueryNameDesc(t->DisplayNameCLDefault(), t->Descriptor());
    }
}

void TYClass_ObjectTypeDefinitions::GetObjectTypesWithGeometryTable(QStringList& AList) const
{
    AList.clear();
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
        // System views count as well as core tables, because the data structures of the object
        // type include both.
        if (t && !ObjectTypeDataStructures(t->Descriptor(), 34).IsEmpty())
            AList << QueryNameDesc(t->DisplayNameCLDefault(), t->Descriptor());
    }
}

// Compares with the listed core table names only, so a name matches even when no structure exists
// for it, and system views are not searched. If two object types list the same table, the first in
// model order is returned.
QString TYClass_ObjectTypeDefinitions::FindObjectTypeDescByTable(const QString& ATableDescriptor) const
{
    if (ATableDescriptor.isEmpty()) return {};
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
            if (t->CoreTableNames()->HasString(ATableDescriptor, true)) return t->Descriptor();
    return {};
}

// Counts the object types that have at least one of the two option bits; one with both counts
// once. For example, bits 0 and 3 test the masks 1 and 8, so options of 9 add one to the count,
// not two.
int TYClass_ObjectTypeDefinitions::CountObjectTypes(int ABit, int ASecondBit) const
{
    auto bitSet = [](const TYClass_ObjectType* t, int bit) {
        // The range test keeps the shift below the width of quint32, beyond which it is undefined.
        // It also lets a caller pass -1 for a bit that should not take part.
        return bit >= 0 && bit < 32 && (t->Options() & (quint32(1) << bit)) != 0;
    };
    int n = 0;
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
            if (bitSet(t, ABit) || bitSet(t, ASecondBit)) ++n;
    return n;
}

bool TYClass_ObjectTypeDefinitions::ObjectTypeNeedLink(const QString& ADescriptor,
                                                       TYClass_TableStructure*& ALink,
                                                       QString& AInvType) const
{
    // Both results are reset first, so a false return leaves a null link and an empty type.
    ALink = nullptr;
    AInvType.clear();
    const TYClass_ObjectType* t = FindObjectType(ADescriptor);
    // The option alone is not enough: without a link table among the core structures the method
    // still returns false at the end.
    if (!t || !t->GetItemOption(TYClass_ObjectType::QIdent::Options, otob_NeedsLink)) return false;
    for (TYClass_TableStructure* s : ObjectTypeCoreStructures(ADescriptor))
        if (QueryIsLinkTableType(QueryTableType(s))) {
            ALink = s;
            // This may be empty although the method returns true, since a link table need not have
            // an investigation type.
            AInvType = QueryInvType(s);
            return true;
        }
    return false;
}

bool TYClass_ObjectTypeDefinitions::ObjectTypeHasNoDeleteRecordFlags(const QString& ADescriptor) const
{
    // One structure that forbids deletion is enough. Structures without a description are passed
    // over, and an unknown object type gives an empty list and so false.
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(ADescriptor))
        if (s->GetDescription() && !s->GetDescription()->AllowDeleteRecord()) return true;
    return false;
}

// ---- Structures --------------------------------------------------------------------------------

bool TYClass_ObjectTypeDefinitions::HasDefinitionsCoreStructure(const QString& ADescriptor) const
{
    return FindDefinitionsCoreStructure(ADescriptor) != nullptr;
}

// Resolves the core table names of the object type in their listed order. A name without a core
// structure is skipped, so the result can be shorter than the name list. A negative ATableType
// takes every type.
TObjectTypeDataStructures
TYClass_ObjectTypeDefinitions::ObjectTypeCoreStructures(const QString& AObjectTypeDesc, int ATableType) const
{
    std::vector<TYClass_TableStructure*> items;
    const TYClass_ObjectType* t = FindObjectType(AObjectTypeDesc);
    if (!t) return {};
    const TYClass_StringList* names = t->CoreTableNames();
    for (int i = 0; names && i < names->Count(); ++i)
        if (TYClass_TableStructure* s = FindDefinitionsCoreStructure(names->GetString(i)))
            if (ATableType < 0 || QueryTableType(s) == ATableType) items.push_back(s);
    return TObjectTypeDataStructures(std::move(items));
}

// Appends the system views of the object type to its core structures, with the same type filter on
// both parts. Core structures must stay in front, as the first-match searches prefer them through
// this order.
TObjectTypeDataStructures
TYClass_ObjectTypeDefinitions::ObjectTypeDataStructures(const QString& AObjectTypeDesc, int ATableType) const
{
    const TYClass_ObjectType* t = FindObjectType(AObjectTypeDesc);
    if (!t) return {};
    std::vector<TYClass_TableStructure*> items =
        ObjectTypeCoreStructures(AObjectTypeDesc, ATableType).Items();
    const TYClass_TableStructures* views = t->SystemViewTableStructures();
    for (int i = 0; views && i < views->Count(); ++i)
        if (TYClass_TableStructure* s = views->Structure(i))
            if (ATableType < 0 || QueryTableType(s) == ATableType) items.push_back(s);
    return TObjectTypeDataStructures(std::move(items));
}

// Core structures are taken from the definitions and not through the object types. One that
// several object types name is therefore added once by this loop, and one that none of them names
// is still included.
TDefinitionsDataStructures TYClass_ObjectTypeDefinitions::DefinitionsDataStructures() const
{
    std::vector<TYClass_TableStructure*> items;
    for (int i = 0; i < CoreStructures()->Count(); ++i)
        if (TYClass_TableStructure* s = CoreStructures()->Structure(i)) items.push_back(s);
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
            for (int j = 0; t->SystemViewTableStructures() && j < t->SystemViewTableStructures()->Count();
                 ++j)
                if (TYClass_TableStructure* s = t->SystemViewTableStructures()->Structure(j))
                    items.push_back(s);
    return TDefinitionsDataStructures(std::move(items));
}

TYClass_TableStructure*
TYClass_ObjectTypeDefinitions::FindObjectTypeCoreStructure(const QString& AObjectTypeDesc, int ATableType,
                                                           bool AMainTabOnly) const
{
    // A table type of 0 or more lets through only structures that have a description, which the
    // main-tab test reads.
    for (TYClass_TableStructure* s : ObjectTypeCoreStructures(AObjectTypeDesc, ATableType))
        if (!AMainTabOnly || s->GetDescription()->IsMainTab()) return s;
    return nullptr;
}

QString TYClass_ObjectTypeDefinitions::FindObjectTypeCoreStructureDescriptor(const QString& AObjectTypeDesc,
                                                                             int ATableType) const
{
    const TYClass_TableStructure* s = FindObjectTypeCoreStructure(AObjectTypeDesc, ATableType);
    return s ? s->GetStructureDescriptor() : QString();
}

// Searches within one object type only; FindDefinitionsDataStructure is the counterpart for the
// whole definitions.
TYClass_TableStructure*
TYClass_ObjectTypeDefinitions::FindObjectTypeDataStructure(const QString& AObjectTypeDesc,
                                                           const QString& AStructureDesc) const
{
    if (AStructureDesc.isEmpty()) return nullptr;
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (SameTextAscii(s->GetStructureDescriptor(), AStructureDesc)) return s;
    return nullptr;
}

// All the given conditions must hold for the same structure, and the first such one is returned. A
// negative ASubType accepts any sub type.
TYClass_TableStructure*
TYClass_ObjectTypeDefinitions::FindObjectTypeDataStructure(const QString& AObjectTypeDesc, int ATableType,
                                                           int ASubType, bool AIgnoreInvisible,
                                                           bool AMainTabOnly) const
{
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc, ATableType)) {
        const TYClass_TableDescription* d = s->GetDescription();
        if (ASubType >= 0 && int(d->GetInvTypeRegType()) != ASubType) continue;
        if (AIgnoreInvisible && d->UnVisible()) continue;
        if (AMainTabOnly && !d->IsMainTab()) continue;
        return s;
    }
    return nullptr;
}

// Invisible structures are found too, because the search is called with any sub type and without
// the visibility test. ADescriptor is emptied when nothing is found, so no earlier value survives.
bool TYClass_ObjectTypeDefinitions::FindObjectTypeDataStructureDesc(const QString& AObjectTypeDesc,
                                                                    int ATableType,
                                                                    QString& ADescriptor) const
{
    const TYClass_TableStructure* s = FindObjectTypeDataStructure(AObjectTypeDesc, ATableType, -1, false);
    ADescriptor = s ? s->GetStructureDescriptor() : QString();
    return s != nullptr;
}

// Changes only the table names listed in the object types; the structure's own descriptor is not
// touched here. Object types that do not list AOld are left alone.
void TYClass_ObjectTypeDefinitions::ObjectType_ChangeTableDescriptor(const QString& AOld, const QString& ANew,
                                                                     bool AKeepOld)
{
    if (AOld.isEmpty() || ANew.isEmpty()) return;
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
        TYClass_StringList* names = t ? t->CoreTableNames() : nullptr;
        if (!names) continue;
        const int at = names->IndexOfString(AOld, true);
        if (at < 0) continue;
        // Replacing at the found index keeps the table's place in the list, and with it the order
        // in which ObjectTypeCoreStructures returns the structures. With AKeepOld the old entry
        // stays and the new name is added.
        if (AKeepOld)
            names->AddString(ANew);
        else
            names->SetString(at, ANew);
    }
}

// Builds the full list of structures for each call and scans it, so look a structure up once and
// keep the pointer when it is needed inside a loop.
TYClass_TableStructure*
TYClass_ObjectTypeDefinitions::FindDefinitionsDataStructure(const QString& ADescriptor) const
{
    if (ADescriptor.isEmpty()) return nullptr;
    for (TYClass_TableStructure* s : DefinitionsDataStructures())
        if (SameTextAscii(s->GetStructureDescriptor(), ADescriptor)) return s;
    return nullptr;
}

// Either renames exactly one field or returns false with nothing changed. APreviousName is written
// only on success and receives the stored spelling.
bool TYClass_ObjectTypeDefinitions::RenameField(const QString& AStructureDesc, const QString& AOldName,
                                                const QString& ANewName, QString* APreviousName)
{
    TYClass_TableStructure* s = FindDefinitionsDataStructure(AStructureDesc);
    TYClass_FieldDefs* fields = s ? s->GetFieldDefs() : nullptr;
    if (!fields || AOldName.isEmpty() || ANewName.isEmpty()) return false;
    TYClass_FieldDef* target = nullptr;
    for (int i = 0; i < fields->Count(); ++i) {
        TYClass_FieldDef* f = fields->Field(i);
        if (!f) continue;
        // A second field of the new name would make the copy by name ambiguous.
        if (SameTextAscii(f->Field_Name(), ANewName) && !SameTextAscii(ANewName, AOldName)) return false;
        // The loop goes on after the target is found, because a field that already has the new
        // name may come later in the list. Only when the whole list has been checked is the name
        // set.
        if (!target && SameTextAscii(f->Field_Name(), AOldName)) target = f;
    }
    if (!target) return false;
    if (APreviousName) *APreviousName = target->Field_Name();
    target->SetField_Name(ANewName);
    return true;
}

// Renames a field for the lifetime of this object. Definitions must outlive it, since the
// destructor calls back into it. If the rename fails, FOldName keeps the caller's spelling and
// nothing is undone later.
TQuarvoFieldRenameScope::TQuarvoFieldRenameScope(TYClass_ObjectTypeDefinitions& Definitions,
                                                 const QString& AStructureDesc, const QString& AOldName,
                                                 const QString& ANewName)
    : FDefinitions(Definitions), FStructureDesc(AStructureDesc), FOldName(AOldName), FNewName(ANewName)
{
    // The name comes back as it was stored, not as the caller spelled it.
    FRenamed = FDefinitions.RenameField(FStructureDesc, AOldName, FNewName, &FOldName);
}

TQuarvoFieldRenameScope::~TQuarvoFieldRenameScope()
{
    // The flag matters: after a failed rename another field may own the new name, and undoing
    // would give that field the old one. Structure and field are looked up again by name, so both
    // must still have the names they had after construction. Scopes that rename the same field in
    // turn must end in reverse order.
    if (FRenamed) FDefinitions.RenameField(FStructureDesc, FNewName, FOldName);
}

// ---- Rules -------------------------------------------------------------------------------------

bool TYClass_ObjectTypeDefinitions::GetObjectPlausibilities(const QString& AStructureDesc,
                                                            TYClass_Plausibilities*& AList) const
{
    const TYClass_TableStructure* s = FindDefinitionsDataStructure(AStructureDesc);
    AList = s ? s->GetPlausibilities() : nullptr;
    // An empty list is reported as no list, so true means at least one rule and false goes with a
    // null AList.
    if (AList && AList->Count() == 0) AList = nullptr;
    return AList != nullptr;
}

bool TYClass_ObjectTypeDefinitions::GetObjectFormulas(const TYClass_TableStructure* AStructure,
                                                      quint32 AFormulaOptions,
                                                      std::vector<TYClass_CalcFormulas*>& ALists) const
{
    // Earlier content of ALists is discarded, also when AStructure is null and the method returns
    // false.
    ALists.clear();
    if (AStructure) AStructure->SelectFormulas(AFormulaOptions, ALists);
    return !ALists.empty();
}

bool TYClass_ObjectTypeDefinitions::GetObjectFieldDependencyDefs(const QString& AStructureDesc,
                                                                 TYClass_FieldDependencyDefs*& AList) const
{
    const TYClass_TableStructure* s = FindDefinitionsDataStructure(AStructureDesc);
    AList = s ? s->GetFieldDependencyDefs() : nullptr;
    // As with the plausibilities, a list without entries counts as none.
    if (AList && AList->Count() == 0) AList = nullptr;
    return AList != nullptr;
}

TYClass_CodeScanConfig*
TYClass_ObjectTypeDefinitions::GetCodeScanSupport(const TYClass_TableStructure* AStructure) const
{
    // The null test and the support test together form the condition, so a structure that reports
    // no code scan support gives null and its configuration is not asked for.
    return AStructure && AStructure->HasCodeScanSupport() ? AStructure->GetCodeScanConfig() : nullptr;
}

// ---- Investigation types -----------------------------------------------------------------------

TYClass_TableStructure* TYClass_ObjectTypeDefinitions::FindInvTypeStructure(const QString& AInvType) const
{
    const QString inv = AInvType.trimmed();
    // Without this test an empty request would match the first structure that has no investigation
    // type, because QueryInvType returns an empty string for it.
    if (inv.isEmpty()) return nullptr;
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
            for (TYClass_TableStructure* s : ObjectTypeDataStructures(t->Descriptor()))
                if (SameTextAscii(QueryInvType(s), inv)) return s;
    return nullptr;
}

// The structure's own language ID comes first, with 0 taken as not set. For example, if the
// structure has 0 and the first object type with this investigation type has 57 as its first ID,
// the result is 57.
qint32 TYClass_ObjectTypeDefinitions::FindInvTypeTranslationID(const QString& AInvType) const
{
    const TYClass_TableStructure* s = FindInvTypeStructure(AInvType);
    if (!s) return 0;
    if (const qint32 language = s->GetLanguageID(); language != 0) return language;
    // The first object type that has the investigation type settles the result, even if its own ID
    // is 0; later ones are not asked.
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
            if (ObjectTypeHasInvType(t->Descriptor(), AInvType))
                return FindObjectTypeTranslationID(t->Descriptor());
    return 0;
}

void TYClass_ObjectTypeDefinitions::GetObjectInvTypes(const QStringList& AObjectTypes,
                                                      QStringList& AList) const
{
    AList.clear();
    // Types are collected in order of first appearance. When several structures share one, the
    // spelling met first is kept and later ones are dropped.
    for (const QString& type : AObjectTypes)
        for (const TYClass_TableStructure* s : ObjectTypeDataStructures(type))
            if (const QString inv = QueryInvType(s); !inv.isEmpty() && !QueryHasString(AList, inv))
                AList << inv;
}

void TYClass_ObjectTypeDefinitions::GetObjectTypeInvTypes(const QString& AObjectTypeDesc,
                                                          QStringList& AList) const
{
    GetObjectInvTypes(QStringList{AObjectTypeDesc}, AList);
}

void TYClass_ObjectTypeDefinitions::GetAllInvTypes(QStringList& AList) const
{
    QStringList types;
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i)) types << t->Descriptor();
    GetObjectInvTypes(types, AList);
}

bool TYClass_ObjectTypeDefinitions::ObjectTypeHasInvType(const QString& AObjectTypeDesc,
                                                         const QString& AInvType) const
{
    const QString inv = AInvType.trimmed();
    // An empty type would otherwise match any structure without an investigation type.
    if (inv.isEmpty()) return false;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (SameTextAscii(QueryInvType(s), inv)) return true;
    return false;
}

// ---- Variables ---------------------------------------------------------------------------------

TYClass_ObjectTypeVars*
TYClass_ObjectTypeDefinitions::FindObjectTypeVars(const QString& AObjectTypeDesc) const
{
    const TYClass_ObjectType* t = FindObjectType(AObjectTypeDesc);
    return t ? t->ObjectTypeVars() : nullptr;
}

// Searches by name only and returns the type as a result, not as a filter. Names are compared as
// stored, without the percent sign that the list and tree entries put in front.
bool TYClass_ObjectTypeDefinitions::FindObjectTypeVarDefs(const QString& AObjectTypeDesc,
                                                          const QString& AName, qint32& AVarType,
                                                          QString& AValue) const
{
    // Reset before the search, so that false comes with type 0 and an empty value.
    AVarType = 0;
    AValue.clear();
    const TYClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    for (int i = 0; vars && !AName.isEmpty() && i < vars->Count(); ++i)
        if (const TYClass_ObjectTypeVar* v = vars->Var(i); v && SameTextAscii(v->Name(), AName)) {
            AVarType = v->VarType();
            AValue = v->ObjectTypeVarValue();
            return true;
        }
    return false;
}

TYClass_ObjectTypeVar* TYClass_ObjectTypeDefinitions::FindObjectTypeVarByType(const QString& AObjectTypeDesc,
                                                                              qint32 AVarType) const
{
    const TYClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    for (int i = 0; vars && i < vars->Count(); ++i)
        if (TYClass_ObjectTypeVar* v = vars->Var(i); v && v->VarType() == AVarType) return v;
    return nullptr;
}

// Appends to AList without clearing it, so calls for several types or kinds can gather into one
// list. The kind is read from the variable's value: a value of " 2 " matches kind 2, and a
// variable named Depth is then added as "%Depth".
void TYClass_ObjectTypeDefinitions::AddObjectTypeVarsToList(const QString& AObjectTypeDesc, qint32 AVarType,
                                                            qint32 AKind, QStringList& AList) const
{
    const TYClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    for (int i = 0; vars && i < vars->Count(); ++i) {
        const TYClass_ObjectTypeVar* v = vars->Var(i);
        if (!v || v->VarType() != AVarType) continue;
        bool ok = false;
        const qint32 kind = v->ObjectTypeVarValue().trimmed().toInt(&ok);
        // The ok test is needed because toInt returns 0 for text that is no number, which would
        // otherwise pass as kind 0.
        if (ok && kind == AKind) AList << QLatin1Char('%') + v->Name();
    }
}

qint32 TYClass_ObjectTypeDefinitions::FindObjectTypeTranslationID(const QString& AObjectTypeDesc) const
{
    const TYClass_ObjectType* t = FindObjectType(AObjectTypeDesc);
    const TYClass_IDList* languages = t ? t->TRCList() : nullptr;
    // Only the first language ID counts; an unknown object type and an empty list both give 0.
    return languages && languages->Count() > 0 ? qint32(languages->GetID(0)) : 0;
}

// ---- Dictionaries ------------------------------------------------------------------------------

bool TYClass_ObjectTypeDefinitions::DoObjectTypeDictionary(const QString& AObjectTypeDesc,
                                                           const QString& ADictionary,
                                                           TObjectTypeDictionaryAction AAction)
{
    TYClass_ObjectType* t = FindObjectType(AObjectTypeDesc);
    TYClass_StringList* list = t ? t->ObjectTypeDictionaries() : nullptr;
    // False has two meanings here: the request could not be carried out, or the dictionary was not
    // in the list to find or delete.
    if (!list || ADictionary.isEmpty()) return false;
    switch (AAction) {
    case otd_Add: list->AddString(ADictionary); return true;
    case otd_Delete: {
        bool removed = false;
        // Repeats so that duplicates go as well. Both calls must use the same comparison flag: if
        // HasString matched an entry that DeleteString did not remove, the loop would not end.
        while (list->HasString(ADictionary, true)) {
            list->DeleteString(ADictionary, true);
            removed = true;
        }
        return removed;
    }
    case otd_Find: return list->HasString(ADictionary, true);
    }
    return false;
}

// ---- Field lists and parameter trees ------------------------------------------------------------

void TYClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& AObjectTypeDesc,
                                                     const QList<int>& ATableTypes, int AStartField,
                                                     TLTO_BuildFieldListOptions AOptions,
                                                     TYClass_TreeNodeDatas* AList) const
{
    if (!AList) return;
    // Structures are gathered before any field is read, and each is kept once by pointer. This
    // matters when all object types are walked, since several of them can name the same core
    // table.
    std::vector<TYClass_TableStructure*> structures;
    auto take = [&](const TObjectTypeDataStructures& From) {
        for (TYClass_TableStructure* s : From)
            if (ATableTypes.contains(QueryTableType(s)) &&
                std::find(structures.begin(), structures.end(), s) == structures.end())
                structures.push_back(s);
    };
    // An empty descriptor asks for the fields of all object types. An unknown one is different: it
    // contributes no structures.
    if (AObjectTypeDesc.isEmpty()) {
        for (int i = 0; i < ObjectTypes()->Count(); ++i)
            if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
                take(ObjectTypeDataStructures(t->Descriptor()));
    } else {
        take(ObjectTypeDataStructures(AObjectTypeDesc));
    }
    // Starts with the fields already in AList, so existing entries win and a repeated call adds
    // only what is new. Keys are upper-cased to make the set ignore the case of ASCII letters.
    QSet<QString> seen;
    for (int i = 0; i < AList->Count(); ++i)
        if (const auto* item = QuarvoCast<TYClass_TreeNodeData>(AList->At(i)); item && item->FieldDef())
            seen.insert(AsciiUpper(static_cast<const TYClass_FieldDef*>(item->FieldDef())->Field_Name()));
    for (const TYClass_TableStructure* s : structures) {
        // Each structure fills a temporary list, so that fields can be checked against the names
        // seen before they reach AList.
        QuarvoPtr<TYClass_TreeNodeDatas> part = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
        s->GetFieldDefs()->GetFieldNamesExt(part.get(), AOptions, 274, -1, AStartField, QString());
        for (int i = 0; i < part->Count(); ++i) {
            const auto* item = QuarvoCast<TYClass_TreeNodeData>(part->At(i));
            auto* field = item ? static_cast<TYClass_FieldDef*>(item->FieldDef()) : nullptr;
            // Fields are merged by name across tables. If tables A and B both have a field Depth,
            // only the entry from A is added when A comes first, and it points to A's field
            // definition.
            if (!field || seen.contains(AsciiUpper(field->Field_Name()))) continue;
            seen.insert(AsciiUpper(field->Field_Name()));
            AList->AddFieldItem(item->GetName(), item->GetDescriptor(), item->GetMesUnit(),
                                item->GetNodeImageIndex(), field);
        }
    }
    // Sorts the whole list, including the entries the caller had put in beforehand.
    AList->SortUp(true);
}

// Adds up to four groups below AParent, in this order: the tables with their fields, a summary of
// the head-table fields, the location variables, and the variables of one type and kind. The
// options choose the first three and AVarType the last. A null tree or an unknown object type adds
// nothing.
void TYClass_ObjectTypeDefinitions::BuildObjectTypeParameters(
    TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent, const QString& AObjectTypeDesc,
    const QString& ATableDesc, qint32 AVarType, qint32 AVarKind, TLTO_BuildFieldListOptions AOptions,
    const QString& APrefix) const
{
    if (!ATree || !FindObjectType(AObjectTypeDesc)) return;
    const bool headTablesOnly = AOptions & BuildFieldListOption(lbtvo_addallheadtables);
    const bool locationVars = AOptions & BuildFieldListOption(lbtvo_locvars);
    // The location variables stand in place of the tables, unless the head
    // tables are asked for as well.
    const bool withTables = !locationVars || headTablesOnly;
    // Of the two options, location variables alone suppress the tables, both together give head
    // tables only, and neither gives all tables. A non-empty ATableDesc narrows the result to that
    // one structure.
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc)) {
        if (!withTables) break;
        if (!ATableDesc.isEmpty() && !SameTextAscii(s->GetStructureDescriptor(), ATableDesc)) continue;
        if (headTablesOnly && s->GetDescription()->Tab_Type() != 1) continue;
        // A table without a display name is shown under its descriptor, so its node is never left
        // without a caption for that reason.
        const QString name = s->GetDescription()->DisplayNameCLDefault();
        TYClass_QuarvoTreeNode* tableNode =
            ATree->AddNameDescriptorNode(AParent, name.isEmpty() ? s->GetStructureDescriptor() : name,
                                         APrefix + s->GetStructureDescriptor(), 275, s);
        // The structure builds its fields under a top-level node of its own;
        // they move below the table's node and that node goes.
        const int before = ATree->GetItems()->Count();
        // With lbtvo_AppendTabDesc the fields are named "<table>:<field>".
        if (AOptions & BuildFieldListOption(lbtvo_AppendTabDesc))
            s->AddFieldDefsParams(ATree, quint32(AOptions | BuildFieldListOption(lbtvo_PrefixDelCharDD)),
                                  s->GetStructureDescriptor());
        else
            s->AddFieldDefsParams(ATree, quint32(AOptions));
        // If the count has not grown, the structure added nothing. The last node would then be an
        // older one, and its children must not be moved.
        if (ATree->GetItems()->Count() > before) {
            // Takes the last item as the node the structure has just built, so nothing else may be
            // added to the tree between the two steps.
            TYClass_QuarvoTreeNode* fieldsNode = ATree->GetItems()->Node(ATree->GetItems()->Count() - 1);
            // Each move takes the first child away from fieldsNode, so the loop ends when none is
            // left. Deleting the node must wait until then, while its children still hang below
            // it.
            while (TYClass_QuarvoTreeNode* f = fieldsNode->GetFirstChild())
                f->MoveTo(tableNode, gnaAddChild);
            fieldsNode->Delete();
        }
    }
    if (AOptions & BuildFieldListOption(lbtvo_addsummaryheadtable)) {
        // General-data macros name a field without its table: the summary's
        // fields carry no table prefix whatever the tables above got.
        QuarvoPtr<TYClass_TreeNodeDatas> fields = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
        // Asks for table type 1 only. The fields go through the merge by name, so one that occurs
        // in several head tables appears once in the summary.
        GetFieldNamesExt(AObjectTypeDesc, {1}, 0, AOptions & ~BuildFieldListOption(lbtvo_AppendTabDesc),
                         fields.get());
        // The summary node is created only when there are fields to put below it.
        if (fields->Count() > 0)
            fields->AddToTree(
                ATree, ATree->AddNameDescriptorNode(AParent, GetResString(2142), APrefix, 275, nullptr));
    }
    const TYClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    if (locationVars) {
        // A layer-query layer's text has no layer record: of the layer
        // parameters it gets only what the query sets per layer, the
        // calculated ones (type 1); the texts from layer signs (type 2) need
        // the record and are not offered.
        const bool layerQuery = AOptions & BuildFieldListOption(lbtvo_glqlocvars);
        for (int i = 0; vars && i < vars->Count(); ++i) {
            const TYClass_ObjectTypeVar* v = vars->Var(i);
            if (!v) continue;
            const qint32 type = v->VarType();
            // Types 3 and 26 pass with or without the layer-query option; type 1 needs it. The
            // value of the variable is not looked at here, unlike in the last group.
            if (type != 3 && type != 26 && !(layerQuery && type == 1)) continue;
            ATree->AddNameDescriptorNode(AParent, v->Name(), QLatin1Char('%') + v->Name(), 274, nullptr);
        }
    }
    // A negative type means that no variables of a particular type and kind are wanted.
    if (AVarType < 0) return;
    for (int i = 0; vars && i < vars->Count(); ++i) {
        const TYClass_ObjectTypeVar* v = vars->Var(i);
        if (!v || v->VarType() != AVarType) continue;
        bool ok = false;
        // The order of the two tests matters. toInt sets ok while the left side is evaluated; with
        // !ok in front, ok would still be false and every variable would be skipped.
        if (v->ObjectTypeVarValue().trimmed().toInt(&ok) != AVarKind || !ok) continue;
        ATree->AddNameDescriptorNode(AParent, v->Name(), QLatin1Char('%') + v->Name(), 274, nullptr);
    }
}

// Short form that places the groups at the top level, for all tables of the object type. The type
// of -1 switches off the last group, so the kind of 0 passed with it has no effect.
void TYClass_ObjectTypeDefinitions::BuildObjectTypeParameters(TYClass_QuarvoTree* ATree,
                                                              TLTO_BuildFieldListOptions AOptions,
                                                              const QString& AObjectTypeDesc) const
{
    BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, QString(), -1, 0, AOptions);
}
