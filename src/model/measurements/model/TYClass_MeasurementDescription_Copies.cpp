// Data types travelling between descriptions: a copy added from the
// catalogue, an extension by the catalogue's parameters, the investigation
// types that follow them, and a database's description refreshed from the
// program's. Parameter IDs stay unique over the description, every
// investigation type that lists a root lists its tree, and none lists a
// descriptor that names no data type.
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>

namespace {

// A name read from a definition names a file in the folder only: no path
// separator, drive or parent part, and the cleaned path stays inside.
bool IsFileInFolder(const QString& AFolder, const QString& AName)
{
    // The test on ".." looks anywhere in the name, so "a..b.txt" is refused as well as "../b.txt".
    // An empty name is refused because it would resolve to the folder itself.
    if (AName.isEmpty() || AName.contains(QLatin1Char('/')) || AName.contains(QLatin1Char('\\')) ||
        AName.contains(QLatin1Char(':')) || AName.contains(QStringLiteral("..")))
        return false;
    // Both sides are made absolute and cleaned before they are compared, otherwise a relative
    // folder or a "./" part would make equal places look different. The slash added to the folder
    // keeps "/lib" from matching "/library/x.txt".
    const QString folder = QDir::cleanPath(QDir(AFolder).absolutePath());
    const QString path = QDir::cleanPath(QDir(AFolder).absoluteFilePath(AName));
    return path.startsWith(folder + QLatin1Char('/'));
}

// The system library folder given, else the configuration's; with a separator.
QString SystemLibraryFolder(const QString& AFolder)
{
    QString folder = AFolder;
    if (folder.isEmpty()) {
        // A missing configuration and a configuration without a folder end the same way, in the
        // exception, so a caller never receives an empty path.
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
        if (folder.isEmpty()) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("SYSLIB")});
    }
    // Either kind of separator counts as present: "C:\lib" becomes "C:/lib" only in its ending,
    // that is "C:\lib/", while "C:\lib\" stays as it is.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

TYClass_MeasurementDataType*
TYClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(const TYClass_MeasurementDescription* ASource,
                                                             const TYClass_MeasurementDataType* ADataType,
                                                             const QStringList& AFields)
{
    // Passing the description's own DataTypes() makes the copy a root data type; the overload with
    // a destination can place it in another collection.
    return DATATYPE_COMPLEX_AddDataType(ASource, ADataType, AFields, DataTypes());
}

// Copies a data type with its tree into ADestination, gives the copy parameter IDs of this
// description and then lets the investigation types follow. An empty AFields keeps all parameters.
// The result is null when there is no data type or no destination, and nothing has changed then.
TYClass_MeasurementDataType* TYClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    const TYClass_MeasurementDescription* ASource, const TYClass_MeasurementDataType* ADataType,
    const QStringList& AFields, TYClass_MeasurementDataTypes* ADestination)
{
    if (!ADataType || !ADestination) return nullptr;
    // The highest ID before the copy joins: its own IDs are replaced.
    const quint32 last = COMPLEX_PARAMID_GetLast();
    // From here on the copy may count towards the highest ID. With 50120 as the highest before and
    // a copy bringing 50300, the numbering still has to start from 50120.
    TYClass_MeasurementDataType* copy = ADestination->AddClassCopyToCollection(ADataType);
    const std::vector<TYClass_MeasurementDataType*> tree = copy->COMPLEX_GetPointer();
    // The reduction comes before the numbering, so parameters that are dropped take no IDs. It is
    // applied to the data types collected from the copy, not just to the one on top.
    if (!AFields.isEmpty())
        for (TYClass_MeasurementDataType* dt : tree)
            dt->MeasurementParameterGroups()->MESPARAM_ReduceOnFieldList(AFields);
    // The IDs brought from the source are wiped before new ones are given; one left standing could
    // equal an ID already used in this description.
    copy->MESPARAM_COMPLEX_PARAMID_ClearAll();
    copy->MESPARAM_COMPLEX_PARAMID_Actualize(last);
    for (TYClass_MeasurementDataType* dt : tree)
        dt->MESPARAM_Changed();
    // This needs the finished copy, because the investigation types are filled from the copy's own
    // descriptors.
    DATATYPE_COMPLEX_UpdateInvTypes(ASource, copy);
    return copy;
}

TYClass_MeasurementDataType* TYClass_MeasurementDescription::DATATYPE_COMPLEX_AddToSystemConfiguration(
    const TYClass_MeasurementDescription* ASource, const TYClass_MeasurementDataType* ADataType,
    const QString& AFolder)
{
    if (!ADataType) return nullptr;
    // The folder is settled before anything is added, so the exception for a missing folder leaves
    // the description unchanged.
    const QString folder = SystemLibraryFolder(AFolder);
    // The investigation types the copy brings are taken back with it when
    // the catalogue cannot be saved; the other data types keep their
    // objects, which the program's windows may hold.
    QuarvoPtr<TY_Quarvo> invTypes = InvTypes()->CreateRootClassCopy();
    // The empty field list means that the catalogue receives every parameter.
    TYClass_MeasurementDataType* added = DATATYPE_COMPLEX_AddDataType(ASource, ADataType, {});
    try {
        DESCRIPTION_SaveToFolder(folder);
    } catch (...) {
        // The copy is freed through the collection that holds it, and the pointer must not be used
        // afterwards. The investigation types are restored next, and the exception then goes on to
        // the caller.
        if (auto* owner = dynamic_cast<TY_Quarvo*>(added->ParentQuarvo)) owner->FreeI(added);
        InvTypes()->AssignClass(invTypes.get());
        throw;
    }
    return added;
}

// Adds the parameters that ADestination lacks, compared by field name; fields it already has keep
// their ID, group and settings. Only its own parameter groups are extended, and its sub data types
// are left to the caller. ADestination should belong to this description, since the new IDs are
// counted from this description's highest.
void TYClass_MeasurementDescription::DATATYPE_COMPLEX_ExtendDataType(
    const TYClass_MeasurementDataType* ASource, TYClass_MeasurementDataType* ADestination,
    const QStringList& AFields, TYClass_FieldDefs* AAdded)
{
    if (!ASource || !ADestination) return;
    // New IDs start above 50000 even when the existing ones are lower: a highest ID of 120 gives
    // 50001 to the first new field, a highest of 50007 gives 50008. The highest is read once and
    // counted up locally.
    quint32 last = std::max<quint32>(COMPLEX_PARAMID_GetLast(), 50000);
    // The candidates are pointers into the source, not copies, so the source's parameters must
    // stay in place until the second loop has finished.
    QList<const TYClass_FieldDef*> candidates;
    ASource->MeasurementParameterGroups()->ForEachParam(
        [&](TYClass_MeasurementParameterGroup& group, TYClass_FieldDef& f) {
            if (AFields.isEmpty() || AFields.contains(f.Field_Name())) candidates.append(&f);
            Q_UNUSED(group);
        });
    TYClass_MeasurementParameterGroups* groups = ADestination->MeasurementParameterGroups();
    for (const TYClass_FieldDef* f : candidates) {
        if (ADestination->MESPARAM_DATTYPE_HasField(f->Field_Name())) continue;
        // The group the field says it belongs to; the source's group is the
        // one it sits in when its Field_Grp names none.
        const TYClass_MeasurementParameterGroups* sourceGroups = ASource->MeasurementParameterGroups();
        const TYClass_MeasurementParameterGroup* sourceGroup = sourceGroups->GROUPS_FindGroup(f->Field_Grp());
        if (!sourceGroup) sourceGroup = sourceGroups->GROUPS_FindGroupByFieldName(f->Field_Name());
        // A field for which neither search finds a group is left out, as there would be no group
        // to copy it into.
        if (!sourceGroup) continue;
        // Groups are matched by descriptor, so a field joins the destination's group of the same
        // descriptor even if that group holds other fields.
        TYClass_MeasurementParameterGroup* target = groups->GROUPS_FindGroup(sourceGroup->Descriptor());
        if (!target) {
            // Copying the group carries over its settings but also all its parameters. They are
            // cleared at once, otherwise fields outside AFields would arrive too, with the
            // source's IDs.
            target = groups->AddClassCopyToCollection(sourceGroup);
            target->ParamDefs()->Clear();
        }
        TYClass_FieldDef* copy = target->ParamDefs()->AddClassCopyToCollection(f);
        copy->SetParam_ID(++last);
        // The new field goes to the end of its group: counters 1, 2 and 5 give it 6, and an empty
        // group gives it 1. The copy itself is skipped in the search because it still carries the
        // counter from the source.
        quint16 counter = 0;
        for (int i = 0; i < target->ParamCount(); ++i)
            if (const TYClass_FieldDef* p = target->Param(i); p && p != copy)
                counter = std::max(counter, p->Field_Cnt());
        copy->SetField_Cnt(quint16(counter + 1));
        // The caller's list gets a separate copy, made after ID and counter are set, so it shows
        // the values the destination really holds.
        if (AAdded) AAdded->AddClassCopyToCollection(copy);
    }
    // The change is announced once, after all fields are in, and also when no field was missing.
    ADestination->MESPARAM_Changed();
}

// Without ASource the first step is skipped, and the tree is then added only to types that already
// list the root. The order matters: a type that gains the root in the first step receives the sub
// data types in the second.
void TYClass_MeasurementDescription::DATATYPE_COMPLEX_UpdateInvTypes(
    const TYClass_MeasurementDescription* ASource, TYClass_MeasurementDataType* ARoot)
{
    if (!ARoot) return;
    if (ASource) InvTypes()->UpdateInvTypes(ARoot->Descriptor(), *ASource->InvTypes());
    DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(ARoot);
}

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(
    TYClass_MeasurementDataType* ADataType)
{
    if (!ADataType) return;
    QStringList tree;
    // The descriptors are collected once, before the loop, because they are the same for each
    // investigation type.
    ADataType->INFO_COMPLEX_GetDescriptors(tree, false);
    TYClass_MeasurementInvTypes* types = InvTypes();
    for (int i = 0; i < types->Count(); ++i) {
        TYClass_MeasurementInvType* type = types->InvType(i);
        // A type that does not list the data type is left alone; listing it is what entitles a
        // type to the tree. If a type lists A and B, and B and C lie below A, only C is added.
        if (!type || !type->HasDataType(ADataType->Descriptor())) continue;
        for (const QString& desc : tree)
            if (!type->HasDataType(desc)) type->DataTypes()->AddString(desc);
    }
}

void TYClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypeParameters(
    const TYClass_ObjectTypeDefinitions* ADefs)
{
    DESCRIPTION_AddSystemDataTypeParameters(ADefs, QuarvoMeasurementDescription());
}

// Brings display strings, options and parameter views of the catalogue into this description. Data
// types and fields are paired by descriptor and by field name. What has no partner in ASystem is
// still prepared, with a null source and the language found for its data type.
void TYClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypeParameters(
    const TYClass_ObjectTypeDefinitions* ADefs, const TYClass_MeasurementDescription* ASystem)
{
    ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        const TResourceLanguage language = DATATYPE_COMPLEX_ResourceLanguage(dt.Descriptor(), ADefs);
        // When ASystem is this very description there is no partner to take from, so a data type
        // is never assigned to itself.
        const TYClass_MeasurementDataType* system =
            ASystem && ASystem != this ? ASystem->DATATYPE_COMPLEX_FindDataType(dt.Descriptor()) : nullptr;
        if (system) {
            dt.PrepareLocalizeStrings(system);
            dt.OPTIONS_AssignSystemOptionsToDatabase(system);
            // A scanned code is entered once; the scanner finds the record by it.
            if (system->INFO_HasCodeScanSupport())
                if (TYClass_FieldDef* code =
                        dt.MESPARAM_DATTYPE_FindFieldDef(system->CodeScanConfig()->NewRecordCodeField()))
                    code->SetEditOnce(true);
        }
        // This runs outside the test for a system data type on purpose: fields of a data type
        // unknown to the catalogue also need their strings prepared.
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                const TYClass_FieldDef* source =
                    system ? system->MESPARAM_DATTYPE_FindFieldDef(f.Field_Name()) : nullptr;
                f.PrepareLocalizeStrings(source, language);
                f.AssignSystemParameterViews(source);
            });
        // True keeps the walk going to the next data type; the searches further down return false
        // to end it early.
        return true;
    });
    if (!ASystem || ASystem == this) return;
    // Names of investigation types are replaced only if the catalogue has strings for them, so an
    // empty entry there does not wipe a name that exists here.
    for (int i = 0; i < InvTypes()->Count(); ++i)
        if (TYClass_MeasurementInvType* type = InvTypes()->InvType(i))
            if (const TYClass_MeasurementInvType* source =
                    ASystem->InvTypes()->FindInvType(type->Descriptor()))
                if (source->DisplayName_LocalizeStrings()->Count() > 0)
                    type->DisplayName_LocalizeStrings()->AssignClass(source->DisplayName_LocalizeStrings());
}

namespace {

// The destination's tree below ADestination brought up to ASource's.
void UpdateTree(TYClass_MeasurementDescription& ADescription, const TYClass_MeasurementDataType& ASource,
                TYClass_MeasurementDataType& ADestination)
{
    // The data type's own parameters come first, all of them, since the field list is empty. The
    // groups below follow, and the recursion repeats the same order on each level.
    ADescription.DATATYPE_COMPLEX_ExtendDataType(&ASource, &ADestination, {}, nullptr);
    const TYClass_MeasurementDataTypeGroups* sourceGroups = ASource.MeasurementDataTypeGroups();
    TYClass_MeasurementDataTypeGroups* groups = ADestination.MeasurementDataTypeGroups();
    // The walk goes over the source's groups only. Groups and data types that exist just in the
    // destination are not visited and therefore remain.
    for (int g = 0; g < sourceGroups->Count(); ++g) {
        const TYClass_MeasurementDataTypeGroup* sourceGroup = sourceGroups->Group(g);
        if (!sourceGroup) continue;
        // Groups are recognised by their GUID, so a group that was renamed or moved to another
        // position is still found and not added a second time.
        TYClass_MeasurementDataTypeGroup* group = nullptr;
        for (int i = 0; i < groups->Count() && !group; ++i)
            if (groups->Group(i) && groups->Group(i)->GUID() == sourceGroup->GUID()) group = groups->Group(i);
        // What arrives new takes IDs after the highest, as any copy does.
        std::vector<TYClass_MeasurementDataType*> fresh;
        if (!group) {
            // A new group arrives with its data types inside, so each of them is noted as fresh
            // and needs new IDs.
            group = groups->AddClassCopyToCollection(sourceGroup);
            for (int i = 0; i < group->MeasurementDataTypes()->Count(); ++i)
                if (TYClass_MeasurementDataType* dt = group->MeasurementDataTypes()->DataType(i))
                    fresh.push_back(dt);
        } else {
            const TYClass_MeasurementDataTypes* sourceTypes = sourceGroup->MeasurementDataTypes();
            TYClass_MeasurementDataTypes* types = group->MeasurementDataTypes();
            for (int i = 0; i < sourceTypes->Count(); ++i) {
                const TYClass_MeasurementDataType* sourceType = sourceTypes->DataType(i);
                if (!sourceType) continue;
                // A data type present on both sides is merged in place and keeps its object. A
                // missing one is copied whole, so no recursion is needed for it.
                if (TYClass_MeasurementDataType* own = types->FindDataType(sourceType->Descriptor()))
                    UpdateTree(ADescription, *sourceType, *own);
                else
                    fresh.push_back(types->AddClassCopyToCollection(sourceType));
            }
        }
        // Their own IDs are cleared first, so that the highest is this
        // description's.
        for (TYClass_MeasurementDataType* dt : fresh)
            dt->MESPARAM_COMPLEX_PARAMID_ClearAll();
        // The highest ID is read again for each tree. If the first fresh tree was numbered up to
        // 50013, the second starts from 50013; a value read once before the loop would give both
        // the same IDs.
        for (TYClass_MeasurementDataType* dt : fresh) {
            dt->MESPARAM_COMPLEX_PARAMID_Actualize(ADescription.COMPLEX_PARAMID_GetLast());
            for (TYClass_MeasurementDataType* each : dt->COMPLEX_GetPointer())
                each->MESPARAM_Changed();
        }
    }
}

}  // namespace

// ADestination has to be part of this description, because new IDs are taken from this
// description's highest. Parameters and data types are added or left as they are; nothing is
// removed here.
void TYClass_MeasurementDescription::DESCRIPTION_COMPLEX_UpdateDataType(
    const TYClass_MeasurementDescription* ASource, const TYClass_MeasurementDataType* ASourceDataType,
    TYClass_MeasurementDataType* ADestination)
{
    if (!ASourceDataType || !ADestination) return;
    UpdateTree(*this, *ASourceDataType, *ADestination);
    // ADestination may be a sub data type, while the investigation types are followed from the
    // root, so the root is looked up first. By now the merged tree is complete and new sub data
    // types are included.
    DATATYPE_COMPLEX_UpdateInvTypes(ASource, ADestination->INFO_GetRootDataType());
}

// Refreshes this description from ASource in a fixed order: check, data types, parameter views,
// dictionaries, formula files. The file step joins folder and name by plain concatenation, so both
// folders have to be passed with a closing separator.
void TYClass_MeasurementDescription::DESCRIPTION_SYSTEM_Update(
    const TYClass_MeasurementDescription* ASource, const TYClass_DictionaryRegistration* ASourceRegistration,
    TYClass_DictionaryRegistration* ADestRegistration, const QString& ASourceFolder,
    const QString& ADestFolder, bool AAsk)
{
    if (!ASource) return;
    // A data type may not change between root and sub data type.
    ASource->ForEachDataType([&](TYClass_MeasurementDataType& source) {
        const TYClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(source.Descriptor());
        // A data type that is new here cannot be in conflict. The whole check only reads, so a
        // refusal leaves the description as it was, and no copy for restoring is needed yet.
        if (!own) return true;
        const QString name = source.DisplayNameUIWithDescriptor();
        if (own->INFO_IsRootDataType() && source.INFO_IsSubDatType())
            throw EQuarvoError::CreateResFmt(8773, {name});
        if (own->INFO_IsSubDatType() && source.INFO_IsRootDataType())
            throw EQuarvoError::CreateResFmt(8772, {name});
        return true;
    });
    // Everything after the first change goes back when a later step fails.
    const QuarvoPtr<TY_Quarvo> before = CreateRootClassCopy();
    try {
        const TYClass_MeasurementDataTypes* roots = ASource->DataTypes();
        for (int i = 0; i < roots->Count(); ++i) {
            const TYClass_MeasurementDataType* source = roots->DataType(i);
            if (!source) continue;
            if (TYClass_MeasurementDataType* own = DATATYPE_ROOT_FindDataType(source->Descriptor())) {
                // The question is put only for roots that exist already, and only if AAsk is set
                // and a handler is assigned. An answer of false skips the merge of that root; new
                // roots are added without asking.
                if (AAsk && OnDTImportMessage && !OnDTImportMessage(own)) continue;
                DESCRIPTION_COMPLEX_UpdateDataType(ASource, source, own);
            } else {
                DATATYPE_COMPLEX_AddDataType(ASource, source, {});
            }
        }
        // The views come after the data types, so that parameters just added are covered. The call
        // goes by the roots both descriptions have, regardless of the answers given above.
        DESCRIPTION_SYSTEM_UpdateParameterViews(ASource);
        QStringList dictionaries;
        // The list is read from this description after the merge, so it names the dictionaries of
        // new fields as well as those used before.
        DICT_COMPLEX_GetList(dictionaries);
        if (!dictionaries.isEmpty() && ADestRegistration) {
            // The registration is saved after the copying, so that the saved state includes what
            // the copying changed in it.
            ADestRegistration->CopyDictionariesByList(dictionaries, ASourceRegistration, ASourceFolder,
                                                      ADestFolder);
            ADestRegistration->SaveDictionaryRegistration(ADestFolder);
        }
        QStringList files;
        CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(files);
        // The names come from the newer definition: only plain files of the folders.
        for (const QString& file : files)
            if (IsFileInFolder(ASourceFolder, file) && IsFileInFolder(ADestFolder, file))
                CopyFileIfNewer(ASourceFolder + file, ADestFolder + file, 0);
    } catch (...) {
        // This restores the description in memory. Dictionaries and files already written to the
        // destination folder are not part of it and stay there.
        AssignClass(before.get());
        throw;
    }
}

void TYClass_MeasurementDescription::DESCRIPTION_SYSTEM_UpdateParameterViews(
    const TYClass_MeasurementDescription* ASource)
{
    if (!ASource) return;
    // Only roots are paired here; a root without a counterpart in ASource keeps its views.
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* root = DataTypes()->DataType(i))
            if (const TYClass_MeasurementDataType* source =
                    ASource->DATATYPE_ROOT_FindDataType(root->Descriptor()))
                root->SYSTEM_UpdateParameterViews(source);
}

// ---- Dictionaries -------------------------------------------------------------------------

void TYClass_MeasurementDescription::DICT_COMPLEX_GetList(QStringList& AList) const
{
    ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                // Names are trimmed and compared without regard to case, and the first spelling
                // wins: " Colour" followed by "COLOUR" gives the single entry "Colour". AList is
                // not cleared, so entries the caller put in count as present.
                const QString dic = f.Field_Dic().trimmed();
                if (!dic.isEmpty() && !AList.contains(dic, Qt::CaseInsensitive)) AList.append(dic);
            });
        return true;
    });
}

bool TYClass_MeasurementDescription::DICT_COMPLEX_NeedDictionary(const QString& ADescriptor) const
{
    const QString wanted = ADescriptor.trimmed();
    // A blank name has to be answered here, because it would otherwise equal the empty dictionary
    // name of each field that uses none.
    if (wanted.isEmpty()) return false;
    bool used = false;
    ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                if (f.Field_Dic().trimmed().compare(wanted, Qt::CaseInsensitive) == 0) used = true;
            });
        // The first data type with a match ends the walk, since one use is enough for the answer.
        return !used;
    });
    return used;
}

// Lists root data types only: a dictionary used by a sub data type reports the root above it,
// once, however many fields use it. The pairs hold pointers to this description's objects, so they
// are valid only while those objects exist.
void TYClass_MeasurementDescription::DICT_COMPLEX_ListOfDatTypesUseDictionary(
    const QString& ADescriptor, QList<QPair<QString, TY_Quarvo*>>& AList) const
{
    const QString wanted = ADescriptor.trimmed();
    if (wanted.isEmpty()) return;
    for (int i = 0; i < DataTypes()->Count(); ++i) {
        TYClass_MeasurementDataType* root = DataTypes()->DataType(i);
        if (!root) continue;
        bool used = false;
        root->ForEachInTree([&](TYClass_MeasurementDataType& dt) {
            dt.MeasurementParameterGroups()->ForEachParam(
                [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                    if (f.Field_Dic().trimmed().compare(wanted, Qt::CaseInsensitive) == 0) used = true;
                });
            // The tree is left at the first use, and the outer loop goes on with the next root.
            return !used;
        });
        if (used) AList.append({root->DisplayNameCLDefault(), root});
    }
}

void TYClass_MeasurementDescription::DICT_ChangeDictionaryItemDescriptor(const QString& AOld,
                                                                         const QString& ANew)
{
    const QString old = AOld.trimmed();
    // Without this test a blank old name would match the fields that have no dictionary and give
    // them all the new one.
    if (old.isEmpty()) return;
    ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                // The comparison ignores case and outer blanks, but ANew is stored exactly as
                // passed.
                if (f.Field_Dic().trimmed().compare(old, Qt::CaseInsensitive) == 0) f.SetField_Dic(ANew);
            });
        return true;
    });
}

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataTypes(const QStringList& ADescriptors,
                                                                      bool AWithDictionaries,
                                                                      const QString& AFolder)
{
    QStringList dictionaries;
    // The dictionaries are listed before the deletion; afterwards the names used only by the
    // deleted data types could no longer be found.
    if (AWithDictionaries) DICT_COMPLEX_GetList(dictionaries);
    for (const QString& desc : ADescriptors)
        DATATYPE_COMPLEX_DeleteDataType(desc);
    if (!AWithDictionaries || dictionaries.isEmpty()) return;
    // The folder is needed only for removing dictionaries, so deleting data types alone works
    // without a configured library folder.
    const QString folder = SystemLibraryFolder(AFolder);
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    // The registration is written only if a dictionary was really taken out of use.
    if (DICT_COMPLEX_RemoveUnusedDictionaries(folder, dictionaries, registration) > 0 && registration)
        registration->SaveDictionaryRegistration(folder);
}

// Of the names given, those that neither an object type nor a data type of this description needs
// are removed from the registration and the folder. It must run after the data types are deleted,
// as their fields would still count as users. Saving the registration is left to the caller.
int TYClass_MeasurementDescription::DICT_COMPLEX_RemoveUnusedDictionaries(
    const QString& AFolder, const QStringList& ADictionaries, TYClass_DictionaryRegistration* ARegistration,
    const TYClass_ObjectTypeDefinitions* ADefs)
{
    if (!ARegistration) ARegistration = QuarvoGlobalDictionaryRegistration();
    if (!ADefs) ADefs = QuarvoObjectTypeDefinitions();
    QStringList unused = ADictionaries;
    // This takes out the dictionaries that object types need. If no definitions are available, the
    // data types alone decide.
    if (ADefs) ADefs->RemoveNeededDictionariesFromList(unused);
    int removed = 0;
    for (const QString& desc : unused) {
        if (DICT_COMPLEX_NeedDictionary(desc)) continue;
        if (ARegistration) ARegistration->RemoveRegistrationItemByDescriptor(desc);
        // The descriptor becomes a file name, so it is checked against the folder before anything
        // is deleted. The entry leaves the registration in either case.
        const QString file = desc + QStringLiteral(".YSD");
        if (IsFileInFolder(AFolder, file)) QFile::remove(QDir(AFolder).filePath(file));
        // The count is of dictionaries found unused, whether or not a file existed for them.
        ++removed;
    }
    return removed;
}

void TYClass_MeasurementDescription::DICT_DictionaryUsageTree(
    const TYClass_DictionaryRegistrationItem* AItem, TYClass_QuarvoTree& ATree, bool AWithoutDataTypes,
    const TYClass_ObjectTypeDefinitions* ADefs) const
{
    if (!AItem) return;
    if (!ADefs) ADefs = QuarvoObjectTypeDefinitions();
    // The nodes of the object types come first, and those of the data types are added after them.
    if (ADefs) ADefs->DICT_DictionaryUsageTree(AItem->Descriptor(), ATree);
    if (AWithoutDataTypes) return;
    QList<QPair<QString, TY_Quarvo*>> users;
    DICT_COMPLEX_ListOfDatTypesUseDictionary(AItem->Descriptor(), users);
    // Sorting ignores case, and a stable sort leaves roots with equal names in the order of the
    // description.
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    // The cast holds because the list is filled with root data types only.
    for (const auto& [name, object] : users)
        ATree.AddNameDescriptorNode(
            nullptr, name, static_cast<TYClass_MeasurementDataType*>(object)->Descriptor(), 111, object);
}

void TYClass_MeasurementDescription::GUI_BuildDataTypesList(const QStringList& AInvTypes,
                                                            QList<QPair<QString, TY_Quarvo*>>& AList,
                                                            quint32 AOptions) const
{
    // The map sorts by display text and also removes repeats: a data type listed by two
    // investigation types has the same text both times and appears once. The order is that of
    // QString, so "Zeta" comes before "alpha".
    std::map<QString, TYClass_MeasurementDataType*> sorted;
    const TYClass_MeasurementInvTypes* types = InvTypes();
    for (const QString& wanted : AInvTypes)
        for (int i = 0; i < types->Count(); ++i) {
            const TYClass_MeasurementInvType* type = types->InvType(i);
            // An empty string in AInvTypes matches every investigation type, whereas an empty list
            // matches none and yields nothing.
            if (!type || (!wanted.isEmpty() && type->Descriptor().compare(wanted, Qt::CaseInsensitive) != 0))
                continue;
            for (int d = 0; d < type->DataTypes()->Count(); ++d) {
                const QString desc = type->DataTypes()->GetString(d);
                // Without the complex option only roots are searched, so sub data types named by
                // an investigation type give null and are dropped just below.
                TYClass_MeasurementDataType* dt = (AOptions & datatlopt_ComplexDataTypes)
                                                      ? DATATYPE_COMPLEX_FindDataType(desc)
                                                      : DATATYPE_ROOT_FindDataType(desc);
                if (!dt || dt->Option_Hidden() || dt->Option_QuarvoClass()) continue;
                sorted.emplace(dt->DisplayNameUIWithDescriptor(), dt);
            }
        }
    // The prefix is put on after sorting, so the map's keys stay plain display texts. AList is
    // extended, not cleared.
    for (const auto& [text, dt] : sorted)
        AList.append({(AOptions & datatlopt_AddImage) ? QStringLiteral("111\t") + text : text, dt});
}

void TYClass_MeasurementDescription::GUI_BuildDataTypesList(const QString& AInvType,
                                                            QList<QPair<QString, TY_Quarvo*>>& AList,
                                                            quint32 AOptions) const
{
    // An empty AInvType becomes a list with one empty string, and so selects all investigation
    // types.
    GUI_BuildDataTypesList(QStringList{AInvType}, AList, AOptions);
}

bool TYClass_MeasurementDescription::DICT_DictionaryUsed(const TYClass_DictionaryRegistrationItem* AItem,
                                                         bool AWithoutDataTypes,
                                                         const TYClass_ObjectTypeDefinitions* ADefs) const
{
    if (!AItem) return false;
    if (!ADefs) ADefs = QuarvoObjectTypeDefinitions();
    // The object types are asked first. The walk through the data types follows only if they do
    // not use the dictionary and the caller wants data types counted.
    if (ADefs && ADefs->DICT_IsObjectTypeDictionary(AItem->Descriptor())) return true;
    return !AWithoutDataTypes && DICT_COMPLEX_NeedDictionary(AItem->Descriptor());
}

bool TYClass_MeasurementDescription::GLOBAL_Event_DictionaryUsed(
    const TYClass_DictionaryRegistrationItem& AItem) const
{
    // Data types count here, and the definitions are left to the default, the global ones.
    return DICT_DictionaryUsed(&AItem, false);
}

// ---- Investigation types and object types ---------------------------------------------------

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_AddInvType(TYClass_MeasurementDataType* ADataType,
                                                                 TYClass_MeasurementInvType* AInvType)
{
    if (!ADataType || !AInvType) return;
    QStringList tree;
    ADataType->INFO_COMPLEX_GetDescriptors(tree, true);
    // Descriptors already listed are passed over, so repeating the call adds nothing.
    for (const QString& desc : tree)
        if (!AInvType->HasDataType(desc)) AInvType->DataTypes()->AddString(desc);
}

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteInvType(TYClass_MeasurementDataType* ADataType,
                                                                    TYClass_MeasurementInvType* AInvType)
{
    if (!ADataType || !AInvType) return;
    QStringList tree;
    ADataType->INFO_COMPLEX_GetDescriptors(tree, true);
    TYClass_StringList* list = AInvType->DataTypes();
    for (const QString& desc : tree) {
        // The position is looked up afresh for each descriptor, because removing an entry moves
        // the later ones up.
        const int at = list->IndexOfString(desc, true);
        if (at >= 0) list->AtFree(at);
    }
}

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_ObjectTypesDataTypes(
    const TYClass_ObjectTypeDefinitions* ADefs, const QStringList& AObjectTypes, QStringList& AList) const
{
    if (!ADefs) ADefs = QuarvoObjectTypeDefinitions();
    if (!ADefs) return;
    QStringList invTypes;
    ADefs->GetObjectInvTypes(AObjectTypes, invTypes);
    for (const QString& invType : invTypes) {
        const TYClass_MeasurementInvType* type = InvTypes()->FindInvType(invType);
        // An investigation type that the definitions name but this description lacks contributes
        // nothing.
        if (!type) continue;
        const TYClass_StringList* list = type->DataTypes();
        for (int i = 0; i < list->Count(); ++i) {
            const QString desc = list->GetString(i);
            // Two checks apply: the descriptor must name a data type here, and it must not be in
            // the list yet. If two investigation types both list A, it is returned once, at the
            // place of the first.
            if (DATATYPE_COMPLEX_FindDataType(desc) && !AList.contains(desc)) AList.append(desc);
        }
    }
}

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_ObjectTypesDataTypes(
    const TYClass_ObjectTypeDefinitions* ADefs, const QString& AObjectType, QStringList& AList) const
{
    DATATYPE_COMPLEX_ObjectTypesDataTypes(ADefs, QStringList{AObjectType}, AList);
}

void TYClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypes(
    const TYClass_ObjectTypeDefinitions* ADefs, const QString& AObjectType, QStringList& AList) const
{
    // The full result goes into a list of its own, so the filter for roots does not touch what
    // AList already contained.
    QStringList all;
    DATATYPE_COMPLEX_ObjectTypesDataTypes(ADefs, AObjectType, all);
    for (const QString& desc : all)
        if (DATATYPE_ROOT_FindDataType(desc) && !AList.contains(desc)) AList.append(desc);
}

int TYClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypesCount(
    const TYClass_ObjectTypeDefinitions* ADefs, const QString& AObjectType) const
{
    QStringList list;
    DATATYPE_ROOT_ObjectTypesDataTypes(ADefs, AObjectType, list);
    return int(list.size());
}

// Returns the catalogue's roots for an object type that this description does not have yet and
// that are to be created by themselves. The pointers belong to ASystem, so they have to be copied
// before use here and are valid only as long as ASystem's objects are.
void TYClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(
    const QString& AObjectType, QList<TYClass_MeasurementDataType*>& AList,
    const TYClass_MeasurementDescription* ASystem, const TYClass_ObjectTypeDefinitions* ADefs) const
{
    // Unlike the descriptor lists above, this one is emptied first, also when there is no
    // catalogue.
    AList.clear();
    if (!ASystem) return;
    QStringList roots;
    ASystem->DATATYPE_ROOT_ObjectTypesDataTypes(ADefs, AObjectType, roots);
    for (const QString& desc : roots) {
        if (DATATYPE_ROOT_FindDataType(desc)) continue;
        TYClass_MeasurementDataType* dt = ASystem->DATATYPE_ROOT_FindDataType(desc);
        // Either the option or a standard measuring program is enough.
        if (dt && (dt->Option_AutoCreate() || dt->MESPROGRAM_GetStandard())) AList.append(dt);
    }
}

int TYClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(
    const QString& AObjectType, const TYClass_MeasurementDescription* ASystem,
    const TYClass_ObjectTypeDefinitions* ADefs) const
{
    QList<TYClass_MeasurementDataType*> list;
    DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(AObjectType, list, ASystem, ADefs);
    return int(list.size());
}

bool TYClass_MeasurementDescription::INVTYPES_HasDataType(const QString& ADataType) const
{
    // The question is answered from the lists alone, without checking that the data type exists.
    const TYClass_MeasurementInvTypes* types = InvTypes();
    for (int i = 0; i < types->Count(); ++i)
        if (const TYClass_MeasurementInvType* type = types->InvType(i))
            if (type->DataTypes()->IndexOfString(ADataType, true) >= 0) return true;
    return false;
}

void TYClass_MeasurementDescription::INVTYPES_AddObjectsInvTypes(
    const TYClass_ObjectTypeDefinitions* ADefs, const TYClass_MeasurementDescription* ASystem)
{
    if (!ADefs) return;
    TDefinitionsDataStructures structures = ADefs->DefinitionsDataStructures();
    while (structures.MoveNext()) {
        const TYClass_TableStructure* s = structures.Current();
        if (!s) continue;
        // Only a code of exactly three characters is taken, after trimming: " ABC " counts, "AB"
        // does not. The search also sees types added earlier in this loop, so two tables with the
        // same code create one type.
        const QString invType = s->Description()->Tab_InvestigationType().trimmed();
        if (invType.size() != 3 || InvTypes()->FindInvType(invType)) continue;
        // The register the table type stands for.
        TMesPointRegType regType = mprt_Unknown;
        // The register is found by turning each candidate into its table type and comparing; a
        // table that matches none keeps mprt_Unknown.
        for (TMesPointRegType r : {mprt_LocReg, mprt_FilReg, mprt_PrbReg})
            if (MesPointRegTabType(r) == s->Description()->Tab_Type()) regType = r;
        // This is decided before the type is added, so no type without a register is left in the
        // collection.
        if (regType == mprt_Unknown) continue;
        auto* type = InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        type->SetDescriptor(invType);
        type->SetOptions(quint32(regType));
        const TYClass_MeasurementInvType* known =
            ASystem ? ASystem->InvTypes()->FindInvType(invType) : nullptr;
        // The catalogue's name is used only if it has strings; otherwise the new type gets a fresh
        // set, so it does not stay without a name entry.
        if (known && known->DisplayName_LocalizeStrings()->Count() > 0)
            type->DisplayName_LocalizeStrings()->AssignClass(known->DisplayName_LocalizeStrings());
        else
            type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("????????"));
    }
}
