/*
 * Works out which dictionaries the object types use, loads, renames or lists them, and offers the
 * query fields that have a dictionary. A dictionary can be named in a type's own list or in a
 * field definition of its tables, so most methods walk both. The ground description is a special
 * structure: its query names come from configurations filled by GroundDescription_LoadConfigs, not
 * from its field definitions. Configurations, dictionary registration and sign libraries are
 * reached through global accessors whose result is tested for null before use.
 */
#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

namespace {

// Joins a readable text with the key in brackets: text "Colour" and key "A.COL" give "Colour
// [A.COL]".
QString GroundEntry(const QString& Text, const QString& Key)
{
    return Text + QStringLiteral(" [") + Key + QLatin1Char(']');
}

// "long name [prefix + field]" of each field of the structure with a dictionary.
void GroundDictionaryFields(const TYClass_TableStructure& S, const QString& Prefix, QStringList& AList)
{
    for (int i = 0; i < S.GetFieldDefs()->Count(); ++i)
        if (const TYClass_FieldDef* f = S.GetFieldDefs()->Field(i)) {
            QString dictionary;
            // A field is left out both when it reports no dictionary and when the name it reports
            // is blank.
            if (!f->DICT_GetDictDesc(dictionary) || dictionary.trimmed().isEmpty()) continue;
            // Fields without a long name are shown under their field name, so an entry still has a
            // readable part.
            const QString text = f->Field_Long().isEmpty() ? f->Field_Name() : f->Field_Long();
            AList << GroundEntry(text, Prefix + f->Field_Name());
        }
}

}  // namespace

void TYClass_ObjectTypeDefinitions::GroundDescription_LoadConfigs(const QString& AFolder) const
{
    IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs();
    if (!configs) return;
    // Cleared first so that configurations from a folder loaded earlier do not mix with those of
    // AFolder. Without a ground structure the configurations therefore end up empty.
    configs->Clear();
    for (const TYClass_TableStructure* s : DefinitionsDataStructures()) {
        if (!s->GetDescription()->IsObjectGroundDescription()) continue;
        try {
            configs->CheckLoadUGL(AFolder, s->GetStructureDescriptor());
        } catch (const std::exception&) {
            // One damaged configuration must not keep the others from loading.
        }
    }
}

// Looks at the structures of one object type only, whereas the two methods below search all data
// structures of the definitions.
bool TYClass_ObjectTypeDefinitions::GroundDescription_Exists(const QString& AObjectTypeDesc) const
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc, 2))
        if (s->GetDescription()->IsObjectGroundDescription()) return true;
    return false;
}

bool TYClass_ObjectTypeDefinitions::GroundDescription_HasObjectStructure() const
{
    return !GroundDescription_GetObjectStructureDescriptor().isEmpty();
}

QString TYClass_ObjectTypeDefinitions::GroundDescription_GetObjectStructureDescriptor() const
{
    // The first ground structure in list order decides; further ones would be ignored. Callers
    // read the empty result as "no ground description".
    for (const TYClass_TableStructure* s : DefinitionsDataStructures())
        if (s->GetDescription()->IsObjectGroundDescription()) return s->GetStructureDescriptor();
    return {};
}

void TYClass_ObjectTypeDefinitions::SetupSVQClauselFieldNames(const QString& ALayerTableDesc,
                                                              QStringList& AList) const
{
    AList.clear();
    const QString ground = GroundDescription_GetObjectStructureDescriptor();
    if (!ground.isEmpty()) {
        if (const IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs())
            for (const QString& name : configs->GetGLQVarNames(ground))
                AList << GroundEntry(name, name);
        // Once a ground structure exists, ALayerTableDesc is not consulted, even if no
        // configurations are available and the list stays empty.
        return;
    }
    // The empty prefix makes the keys bare field names, unlike the "type.field" keys of
    // GetLayerQueryFields.
    if (const TYClass_TableStructure* s = FindDefinitionsDataStructure(ALayerTableDesc))
        GroundDictionaryFields(*s, QString(), AList);
}

// Collects the fields of all object types that have a query table, then the ground names. Type
// fields get the key "type.field" and ground names stay without a prefix;
// GetLayerQueryFieldDictionary relies on the dot to tell them apart, so the two methods must
// change together.
void TYClass_ObjectTypeDefinitions::GetLayerQueryFields(QStringList& AList) const
{
    AList.clear();
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
            if (const TYClass_TableStructure* s = GetLayerQueryTableStructure(t->Descriptor()))
                GroundDictionaryFields(*s, t->Descriptor() + QLatin1Char('.'), AList);
    const QString ground = GroundDescription_GetObjectStructureDescriptor();
    if (const IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs();
        configs && !ground.isEmpty())
        for (const QString& name : configs->GetGLQVarNames(ground))
            AList << GroundEntry(name, name);
}

// Resolves the key part of an entry, without text and brackets, into type, field and dictionary.
// Callers must go by the return value: the out parameters may already be filled when it is false,
// and the early returns leave them untouched.
bool TYClass_ObjectTypeDefinitions::GetLayerQueryFieldDictionary(const QString& AQueryField,
                                                                 QString& AObjectType, QString& AField,
                                                                 QString& ADictionary) const
{
    if (AQueryField.isEmpty()) return false;
    const qsizetype dot = AQueryField.indexOf(QLatin1Char('.'));
    // No dot means a ground name. It carries no object type, so the type has to be found from the
    // ground structure.
    if (dot < 0) {
        const IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs();
        const QString ground = GroundDescription_GetObjectStructureDescriptor();
        if (!configs || ground.isEmpty()) return false;
        AObjectType.clear();
        // Takes the first type that lists the ground structure among its core tables. The break
        // leaves only the inner loop; the isEmpty test in the loop condition ends the outer one.
        for (int i = 0; i < ObjectTypes()->Count() && AObjectType.isEmpty(); ++i)
            if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i))
                for (int j = 0; j < t->CoreTableNames()->Count(); ++j)
                    if (t->CoreTableNames()->GetString(j).trimmed().compare(ground, Qt::CaseInsensitive) ==
                        0) {
                        AObjectType = t->Descriptor();
                        break;
                    }
        AField = AQueryField;
        ADictionary = configs->GetGLQVarDictionary(ground, AQueryField);
        return !AObjectType.isEmpty() && !ADictionary.isEmpty();
    }
    // Splits at the first dot: "A.COL" gives type "A" and field "COL", while "A.B.C" gives "A" and
    // "B.C".
    AObjectType = AQueryField.left(dot);
    AField = AQueryField.mid(dot + 1);
    const TYClass_TableStructure* s = GetLayerQueryTableStructure(AObjectType);
    const TYClass_FieldDef* f = s ? s->FieldDefs()->FindFieldDef(AField) : nullptr;
    // An unknown type, a type without a query table and an unknown field all end in an empty
    // dictionary, and so in false.
    ADictionary = f ? f->Field_Dic() : QString();
    return !ADictionary.isEmpty();
}

IQuarvoDictionary*
TYClass_ObjectTypeDefinitions::FindLayerQueryFieldDictionary(const QString& AQueryField) const
{
    // Type and field are needed only for the call; the dictionary name alone leads to the object.
    // Null stands for an unresolved field as well as for a missing registration.
    QString type, field, dictionary;
    if (!GetLayerQueryFieldDictionary(AQueryField, type, field, dictionary)) return nullptr;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    return registration ? registration->GetDictionaryByDescriptor(dictionary) : nullptr;
}

bool TYClass_ObjectTypeDefinitions::DICT_IsObjectTypeDictionary(const QString& ADictionary) const
{
    if (ADictionary.trimmed().isEmpty()) return false;
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i)) {
            // The list is built anew for each type on each call. RemoveNeededDictionariesFromList
            // repeats this for every entry it tests, so long lists cost accordingly.
            QStringList used;
            BuildDictionaryList(t->Descriptor(), used);
            for (const QString& d : used)
                if (SameTextAscii(d, ADictionary.trimmed())) return true;
        }
    return false;
}

void TYClass_ObjectTypeDefinitions::RemoveNeededDictionariesFromList(QStringList& AList) const
{
    AList.removeIf([this](const QString& d) { return DICT_IsObjectTypeDictionary(d); });
}

void TYClass_ObjectTypeDefinitions::ObjectType_ChangeDictionaryItemDescriptor(const QString& AOld,
                                                                              const QString& ANew)
{
    // An empty AOld would match the fields that have no dictionary, and an empty ANew would erase
    // the reference.
    if (AOld.isEmpty() || ANew.isEmpty()) return;
    for (TYClass_TableStructure* s : DefinitionsDataStructures())
        for (int i = 0; i < s->GetFieldDefs()->Count(); ++i)
            if (TYClass_FieldDef* f = s->GetFieldDefs()->Field(i);
                f && SameTextAscii(f->Field_Dic().trimmed(), AOld))
                f->SetField_Dic(ANew);
    // The types' own lists name dictionaries independently of the fields, so they must be changed
    // too; otherwise a later check or load would still ask for the old name.
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (TYClass_ObjectType* t = ObjectTypes()->ObjectType(i)) {
            TYClass_StringList* own = t->ObjectTypeDictionaries();
            for (int j = 0; j < own->Count(); ++j)
                if (SameTextAscii(own->GetString(j).trimmed(), AOld)) own->SetString(j, ANew);
        }
}

QStringList TYClass_ObjectTypeDefinitions::CheckObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                                       bool ACheckInstalled) const
{
    // Only with ACheckInstalled is an unknown object type an error; otherwise the check goes on
    // with whatever BuildDictionaryList yields for it.
    if (ACheckInstalled && !FindObjectType(AObjectTypeDesc))
        throw EQuarvoError::CreateStr(QStringLiteral("'%1' ").arg(AObjectTypeDesc) + GetResString(4607));
    QStringList used, missing;
    BuildDictionaryList(AObjectTypeDesc, used);
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    // Without a registration, every dictionary used counts as missing.
    for (const QString& d : used)
        if (!registration || !registration->CanUseDictionary(d)) missing << d;
    return missing;
}

// Gathers the wanted names first, then loads them, then the signs of the type. An unknown type is
// passed over silently unless the option asks for an exception.
void TYClass_ObjectTypeDefinitions::LoadObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                               quint32 AOptions, QStringList* ADetected,
                                                               const QStringList& ASkipTables,
                                                               const QStringList& ALoadTables) const
{
    const TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc);
    if (!type) {
        if (AOptions & DictionaryLoadOption(dilopt_CheckObjectTypeInstalled))
            throw EQuarvoError::CreateStr(QStringLiteral("'%1' ").arg(AObjectTypeDesc) + GetResString(4607));
        return;
    }
    // Holds trimmed names, distinct regardless of case, in the spelling met first: " abc" followed
    // by "ABC" leaves just "abc".
    QStringList wanted;
    for (const QString& d : type->ObjectTypeDictionaries()->Strings())
        if (!d.trimmed().isEmpty() && !wanted.contains(d.trimmed(), Qt::CaseInsensitive))
            wanted << d.trimmed();
    if (AOptions & DictionaryLoadOption(dilopt_LoadTabsDictionaries))
        for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc)) {
            const QString table = s->GetStructureDescriptor();
            // Skipping takes precedence: a table in both lists is not read. An empty ALoadTables
            // sets no limit, so all tables not skipped take part.
            if (ASkipTables.contains(table, Qt::CaseInsensitive)) continue;
            if (!ALoadTables.isEmpty() && !ALoadTables.contains(table, Qt::CaseInsensitive)) continue;
            for (int i = 0; i < s->GetFieldDefs()->Count(); ++i)
                if (const QString d = s->GetFieldDefs()->Field(i)->Field_Dic().trimmed();
                    !d.isEmpty() && !wanted.contains(d, Qt::CaseInsensitive))
                    wanted << d;
        }
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const bool ignore = AOptions & DictionaryLoadOption(dilopt_IgnoreException);
    for (const QString& d : wanted) {
        // Loading is tried only if the dictionary is not usable yet, which spares those already
        // present a second load.
        const bool usable = registration && (registration->CanUseDictionary(d) ||
                                             registration->LoadDictionaryByDescriptor(d));
        if (!usable) {
            // Without the ignore option the first failure ends the method: later dictionaries and
            // the signs are not loaded, while ADetected keeps the names added so far.
            if (!ignore) throw EQuarvoError::CreateResFmt(1745, {d});
            continue;
        }
        // ADetected is added to and never cleared here, so one list can gather the names over
        // several calls.
        if (ADetected && !ADetected->contains(d, Qt::CaseInsensitive)) ADetected->append(d);
    }
    if (!(AOptions & DictionaryLoadOption(dilopt_IgnoreSGNSYM)))
        if (IQuarvoSignLibraries* signs = QuarvoSignLibraries()) {
            try {
                signs->LoadObjectTypeSigns(type->Descriptor());
            } catch (const std::exception&) {
                // The ignore option covers signs as well as dictionaries; without it the exception
                // goes on to the caller.
                if (!ignore) throw;
            }
        }
}

QStringList TYClass_ObjectTypeDefinitions::CheckDictionaries() const
{
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    auto usable = [registration](const QString& d) {
        return registration && registration->CanUseDictionary(d);
    };
    QStringList missing;
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
        if (!t) continue;
        QStringList used;
        BuildDictionaryList(t->Descriptor(), used);
        // Entries are per object type: a dictionary X missing for types A and B appears as "A: X"
        // and "B: X".
        for (const QString& d : used)
            if (!usable(d)) missing << t->Descriptor() + QStringLiteral(": ") + d;
        // The field scan below serves only the handler and adds nothing to the returned list, so
        // it is skipped when no handler is set.
        if (!OnWellVersionFilterError) continue;
        for (const TYClass_TableStructure* s : ObjectTypeDataStructures(t->Descriptor())) {
            const int type = int(s->GetDescription()->Tab_Type());
            // Both bounds belong to the range: tables of type 26 and 32 are still examined.
            if (type < 26 || type > 32) continue;
            // The handler is called once per field, so a dictionary missing in three fields is
            // reported three times, each in the form "A: TAB.COL (DIC)".
            for (int j = 0; j < s->GetFieldDefs()->Count(); ++j)
                if (const TYClass_FieldDef* f = s->GetFieldDefs()->Field(j);
                    f && !f->Field_Dic().trimmed().isEmpty() && !usable(f->Field_Dic().trimmed()))
                    OnWellVersionFilterError(t->Descriptor() + QStringLiteral(": ") +
                                             s->GetStructureDescriptor() + QLatin1Char('.') +
                                             f->Field_Name() + QStringLiteral(" (") +
                                             f->Field_Dic().trimmed() + QLatin1Char(')'));
        }
    }
    return missing;
}

void TYClass_ObjectTypeDefinitions::DICT_DictionaryUsageTree(const QString& ADictionary,
                                                             TYClass_QuarvoTree& ATree) const
{
    const QString dictionary = ADictionary.trimmed();
    if (dictionary.isEmpty()) return;
    for (int i = 0; i < ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
        if (!t) continue;
        TYClass_QuarvoTreeNode* typeNode = nullptr;
        // Creates the type's node on first use and returns the same one afterwards, so a type that
        // does not use the dictionary leaves no empty node in the tree.
        auto typeNodeNeeded = [&]() {
            if (!typeNode)
                typeNode = ATree.AddNameDescriptorNode(nullptr, t->DisplayNameCLDefault(), t->Descriptor(), 0,
                                                       const_cast<TYClass_ObjectType*>(t));
            return typeNode;
        };
        // Use through the type's own list is shown as a bracketed caption directly below the type,
        // since no table or field belongs to it.
        if (t->ObjectTypeDictionaries()->HasString(dictionary, true))
            ATree.AddNameNode(typeNodeNeeded(), QStringLiteral("[") + GetResString(1781) + QLatin1Char(']'),
                              0, nullptr);
        for (TYClass_TableStructure* s : ObjectTypeDataStructures(t->Descriptor())) {
            TYClass_QuarvoTreeNode* tableNode = nullptr;
            for (int j = 0; j < s->GetFieldDefs()->Count(); ++j) {
                TYClass_FieldDef* f = s->GetFieldDefs()->Field(j);
                if (!f || !SameTextAscii(f->Field_Dic().trimmed(), dictionary)) continue;
                // The table node is also made at its first matching field. Asking for the type
                // node here ensures that the parent exists even if the type's own list did not
                // name the dictionary.
                if (!tableNode)
                    tableNode = ATree.AddNameDescriptorNode(typeNodeNeeded(),
                                                            s->GetDescription()->DisplayNameCLDefault(),
                                                            s->GetStructureDescriptor(), 275, s);
                const QString text = f->Field_Long().isEmpty() ? f->Field_Name() : f->Field_Long();
                ATree.AddNameDescriptorNode(tableNode, text, f->Field_Name(), 274, f);
            }
        }
    }
}

void TYClass_ObjectTypeDefinitions::DisplayDependencies(const QString& AObjectTypeDesc,
                                                        TYClass_QuarvoTree& ATree) const
{
    if (!FindObjectType(AObjectTypeDesc)) return;
    // A group without names adds no heading, so the tree shows only kinds of dependency that
    // exist.
    auto addGroup = [&ATree](quint32 Caption, const QStringList& Names) {
        if (Names.isEmpty()) return;
        TYClass_QuarvoTreeNode* group = ATree.AddNameNode(nullptr, GetResString(Caption), 0, nullptr);
        for (const QString& n : Names)
            ATree.AddNameNode(group, n, 0, nullptr);
    };
    QStringList dictionaries;
    BuildDictionaryList(AObjectTypeDesc, dictionaries);
    addGroup(1781, dictionaries);
    // Without sign libraries the tree holds the dictionaries alone.
    if (const IQuarvoSignLibraries* signs = QuarvoSignLibraries()) {
        addGroup(1893, signs->ObjectTypeSigns(AObjectTypeDesc));
        addGroup(2557, signs->ObjectTypeSymbols(AObjectTypeDesc));
    }
}
