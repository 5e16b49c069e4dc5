/*
 * Lists the object types found in package folders, installs or removes them in a set of
 * definitions, and copies or deletes the mask, dictionary, sign and formula files that belong to
 * them. BuildObjectTypesTV scans for packages and backs each tree leaf with an entry;
 * AddObjectType and the copy methods then bring a chosen type over. Names out of a package become
 * file names, so they are gathered and passed through CheckPackageDescriptor before the first file
 * or registration changes. The ground-description and sign services sit behind two process-wide
 * pointers that may be null. Definitions change in memory until SaveUpdates writes them.
 */
#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Both pointers are borrowed: the setters store them without taking ownership, so whoever sets one
// must keep the object alive and set null before destroying it. Null means the service is absent,
// and the code below then skips its work.
IQuarvoGroundDescriptionConfigs* gInstallGroundDescriptionConfigs = nullptr;
IQuarvoSignLibraries* gInstallSignLibraries = nullptr;

bool InstallHas(const QStringList& List, const QString& Value)
{
    for (const QString& s : List)
        if (SameTextAscii(s, Value)) return true;
    return false;
}

// The first spelling wins and the order of arrival is kept: adding "SOIL" and then "soil" leaves
// just "SOIL". Empty values are dropped, so blank dictionary or mask names do not turn into a file
// name such as ".YSD".
void InstallAddOnce(QStringList& List, const QString& Value)
{
    if (!Value.isEmpty() && !InstallHas(List, Value)) List << Value;
}

QString InstallFile(const QString& Folder, const QString& Name)
{
    return QDir(Folder).filePath(Name);
}

// Copies when the source is newer or the destination missing; a source
// that does not exist copies nothing (a package need not hold every file).
void InstallCopyWhenNewer(const QString& SourceFolder, const QString& DestFolder, const QString& Name)
{
    const QString source = InstallFile(SourceFolder, Name);
    if (!QFileInfo::exists(source)) return;
    QDir().mkpath(DestFolder);
    CopyFileIfNewer(source, InstallFile(DestFolder, Name), 1);
}

QString InstallCanonical(const QString& Folder)
{
    // canonicalFilePath resolves links and gives an empty string for a path that does not exist,
    // hence the fallback to a purely textual clean-up. Two spellings of one existing folder
    // therefore compare equal.
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(Folder) : canonical;
}

}  // namespace

void SetQuarvoGroundDescriptionConfigs(IQuarvoGroundDescriptionConfigs* Configs)
{
    gInstallGroundDescriptionConfigs = Configs;
}

IQuarvoGroundDescriptionConfigs* QuarvoGroundDescriptionConfigs()
{
    return gInstallGroundDescriptionConfigs;
}

void SetQuarvoSignLibraries(IQuarvoSignLibraries* Libraries)
{
    gInstallSignLibraries = Libraries;
}

IQuarvoSignLibraries* QuarvoSignLibraries()
{
    return gInstallSignLibraries;
}

// Throws unless the name can stand as a single path component. Dots inside a name are accepted, so
// "M1.YSM" passes, while "..", "a/b" and "a\b" are refused; both separators are tested on each
// platform. The null character is refused because system calls would end the file name there.
void CheckPackageDescriptor(const QString& ADescriptor)
{
    if (ADescriptor.isEmpty() || ADescriptor == QLatin1String(".") || ADescriptor == QLatin1String("..") ||
        ADescriptor.contains(QLatin1Char('/')) || ADescriptor.contains(QLatin1Char('\\')) ||
        ADescriptor.contains(QChar(0)))
        throw EQuarvoError::CreateResFmt(2819, {ADescriptor});
}

// Descriptors need not be unique across packages: with the same type in two folders, the entry
// added first is returned. The entry stays owned by this list, so the pointer is good until the
// list is cleared or destroyed.
TObjectTypeEntry* TObjectTypeEntries::FindEntry(const QString& ADescriptor) const
{
    for (const auto& e : FItems)
        if (SameTextAscii(e->LTPDesc, ADescriptor)) return e.get();
    return nullptr;
}

// ---- Adding and removing types -----------------------------------------------------------------

bool TYClass_ObjectTypeDefinitions::AddObjectType(const TYClass_ObjectTypeDefinitions& ASource,
                                                  const QString& ADescriptor, bool AWithStructures)
{
    // The source type is looked up before anything is removed, so an unknown descriptor returns
    // false and leaves these definitions as they were. The old type is then removed together with
    // the structures it alone names, and the new one is appended, which moves it to the end: T1,
    // T2, T3 becomes T2, T3, T1 after reinstalling T1.
    const TYClass_ObjectType* source = ASource.FindObjectType(ADescriptor);
    if (!source) return false;
    RemoveObjectType(ADescriptor);
    if (AWithStructures)
        for (const TYClass_TableStructure* s : ASource.ObjectTypeCoreStructures(ADescriptor)) {
            // After the removal above, what is still found here is a structure that another type
            // names too. With T1_LOC, LAY, T1_UGL, T2_LOC, T3_LOC and LAY shared, removing T1
            // leaves LAY, T2_LOC, T3_LOC; LAY is found at 0 and replaced there, while T1_LOC and
            // T1_UGL are appended.
            const int at =
                CoreStructures()->IndexOf(FindDefinitionsCoreStructure(s->GetStructureDescriptor()));
            // The package's structure replaces ours in place: the other
            // types naming it keep their order.
            if (at >= 0) {
                CoreStructures()->FreeI(CoreStructures()->Structure(at));
                CoreStructures()->InsertClassCopyToCollection(at, s);
            } else {
                // Structures and types keep no identity of their own to
                // give a copy: each is made straight from its source.
                CoreStructures()->AddDeepCopyToCollection(s);
            }
        }
    ObjectTypes()->AddDeepCopyToCollection(source);
    return true;
}

// Stores a copy and not the object passed in, so callers must go on with the returned pointer,
// which belongs to the collection. A type with the same descriptor is removed first, along with
// the structures no other type names.
TYClass_ObjectType* TYClass_ObjectTypeDefinitions::AddObjectTypeDef(QuarvoPtr<TYClass_ObjectType> AType)
{
    if (!AType) return nullptr;
    RemoveObjectType(AType->Descriptor());
    TYClass_ObjectType* added = ObjectTypes()->AddClassCopyToCollection(AType.get());
    return added;
}

bool TYClass_ObjectTypeDefinitions::RemoveObjectType(const QString& ADescriptor)
{
    TYClass_ObjectType* type = FindObjectType(ADescriptor);
    if (!type) return false;
    // The table names are copied out now because the type is gone after the next step and can no
    // longer be asked for them.
    const QStringList tables = type->CoreTableNames()->Strings();
    bool removed = false;
    // The flag is filled in by this call and becomes the method's result. The type has to be out
    // of the collection before the loop below, since FindObjectTypeDescByTable would otherwise
    // still find it as the owner of its tables and no structure would be freed.
    BeforeDeleteCollectionItem(type, removed);
    for (const QString& table : tables) {
        if (!FindObjectTypeDescByTable(table).isEmpty()) continue;
        if (TYClass_TableStructure* s = FindDefinitionsCoreStructure(table)) CoreStructures()->FreeI(s);
    }
    return removed;
}

// Needs the type's structures to be still in place, because they tell which of its tables hold a
// ground description. For the type T1 with T1_LOC, LAY and T1_UGL, the last one alone is passed to
// DeleteUGL.
void TYClass_ObjectTypeDefinitions::DeleteObjectTypeFromDefinitions(TYClass_ObjectType* AType)
{
    IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs();
    if (!AType || !configs) return;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AType->Descriptor()))
        if (s->GetDescription()->IsObjectGroundDescription()) configs->DeleteUGL(s->GetStructureDescriptor());
}

// Returns the obstacles and not a yes or no: an empty string means that nothing links to the type,
// or that the type is unknown. Links are matched without regard to case, so T2 "Well" linking to
// "t1" gives "Well [T2]" for T1. A type's link to itself does not count.
QString TYClass_ObjectTypeDefinitions::CanDeleteObjectType(const QString& ADescriptor) const
{
    const TYClass_ObjectType* type = FindObjectType(ADescriptor);
    if (!type) return {};
    QStringList linking;
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
            t && t != type && t->LinkedObjectTypes()->HasString(type->Descriptor(), true))
            linking << t->DisplayNameCLDefault() + QStringLiteral(" [") + t->Descriptor() + QLatin1Char(']');
    return linking.join(QStringLiteral(", "));
}

// Adds to AList without clearing it, so callers can collect over several types or must pass an
// empty list. The type's own list comes first, then the dictionaries named by fields of its
// tables; a dictionary found in both places appears once.
void TYClass_ObjectTypeDefinitions::BuildDictionaryList(const QString& AObjectTypeDesc,
                                                        QStringList& AList) const
{
    const TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc);
    if (!type) return;
    for (const QString& d : type->ObjectTypeDictionaries()->Strings())
        InstallAddOnce(AList, d.trimmed());
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        for (int i = 0; i < s->GetFieldDefs()->Count(); ++i)
            if (const TYClass_FieldDef* f = s->GetFieldDefs()->Field(i)) {
                QString dictionary;
                if (f->DICT_GetDictDesc(dictionary)) InstallAddOnce(AList, dictionary.trimmed());
            }
}

// Masks can be listed under the type or under one of its core tables, so both kinds of owner are
// searched. With M1 under T1 and MS under T1_LOC the result for T1 is M1, MS. For an unknown type
// the masks listed under the descriptor itself are still returned.
QStringList TYClass_ObjectTypeDefinitions::ObjectTypeMasks(const TYClass_InputMaskRegistration& AMasks,
                                                           const QString& AObjectTypeDesc) const
{
    QStringList owners{AObjectTypeDesc};
    if (const TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc))
        owners << type->CoreTableNames()->Strings();
    QStringList masks;
    for (const QString& owner : owners)
        if (const TYClass_InputMaskList* list = AMasks.GetMaskList(owner))
            for (const QString& mask : list->MaskDescriptors()->Strings())
                InstallAddOnce(masks, mask);
    return masks;
}

// Works in three stages: collect the names, check them, then change things. The type itself is
// removed last, because its tables, masks and dictionaries are all read from it. AMasks and
// ADictionaries may be null, and the parts that depend on them are then skipped.
void TYClass_ObjectTypeDefinitions::DeleteObjectTypeFromConfiguration(
    const QString& ADescriptor, bool ARemoveFiles, const QString& AFolder,
    TYClass_InputMaskRegistration* AMasks, IQuarvoObjectTypeDictionaryFiles* ADictionaries)
{
    CheckPackageDescriptor(ADescriptor);
    const TYClass_ObjectType* type = FindObjectType(ADescriptor);
    if (!type) return;
    // Owners of the type: itself and the core tables no other type names.
    QStringList owners{type->Descriptor()};
    // With LAY shared between T1 and T2, the owners for T1 are T1, T1_LOC and T1_UGL. Leaving LAY
    // out keeps the masks listed under it for T2, even though ObjectTypeMasks returns them for T1
    // as well.
    for (const QString& table : type->CoreTableNames()->Strings()) {
        bool shared = false;
        for (int i = 0; i < ObjectTypes()->Count() && !shared; ++i)
            if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i); t && t != type)
                shared = t->CoreTableNames()->HasString(table, true);
        if (!shared) owners << table;
    }
    QStringList masks = AMasks ? ObjectTypeMasks(*AMasks, ADescriptor) : QStringList();
    QStringList dictionaries;
    BuildDictionaryList(ADescriptor, dictionaries);
    // Subtracts each dictionary that another type still uses, whether through its own list or
    // through a field of its tables. What remains is used by this type alone and may be
    // unregistered and deleted.
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* t = ObjectTypes()->ObjectType(i); t && t != type) {
            QStringList used;
            BuildDictionaryList(t->Descriptor(), used);
            for (const QString& d : used)
                dictionaries.removeIf([&](const QString& x) { return SameTextAscii(x, d); });
        }
    // Every name becomes part of a file name: all are checked before anything changes.
    for (const QString& name : masks + dictionaries)
        CheckPackageDescriptor(name);

    // Without a registration the list is empty, so AMasks is not touched here when it is null.
    for (const QString& mask : masks) {
        for (const QString& owner : owners)
            AMasks->DeleteFromMaskLists(owner, mask);
        // A mask keeps its registration and its file as long as any owner is left. For example, MS
        // loses T1_LOC but is still listed under T2, so it stays, whereas M1 had T1 as its one
        // owner and goes.
        if (!AMasks->OwnersOfMask(mask).isEmpty()) continue;
        // The mask is unloaded while its registration item still exists; the item is freed after
        // that.
        AMasks->UnloadQuarvoMask(mask);
        if (TYClass_InputMaskRegistrationItem* item = AMasks->GetRegistrationItemByDescriptor(mask))
            AMasks->GetRegistrationItems()->FreeI(item);
        if (ARemoveFiles) TryDeleteFile(InstallFile(AFolder, mask + QStringLiteral(".YSM")));
    }
    for (const QString& dictionary : dictionaries) {
        if (ADictionaries && ADictionaries->IsRegistered(dictionary)) ADictionaries->Unregister(dictionary);
        if (ARemoveFiles) TryDeleteFile(InstallFile(AFolder, dictionary + QStringLiteral(".YSD")));
    }
    RemoveObjectType(ADescriptor);
}

// ---- Copying a type's files ------------------------------------------------------------------

void TYClass_ObjectTypeDefinitions::CopyObjectTypeDictionaries(
    const QString& ASourceFolder, const QString& ADestFolder, const QString& AObjectTypeDesc,
    IQuarvoObjectTypeDictionaryFiles* ADestination) const
{
    CheckPackageDescriptor(AObjectTypeDesc);
    QStringList dictionaries;
    BuildDictionaryList(AObjectTypeDesc, dictionaries);
    // All names are checked in a loop of their own. Checking inside the copy loop would leave the
    // earlier files already copied when a later name is refused.
    for (const QString& d : dictionaries)
        CheckPackageDescriptor(d);
    for (const QString& d : dictionaries) {
        // Registration follows the copy, so a copy that throws leaves the dictionary unregistered.
        // A file missing from the package is skipped quietly, and RegisterFrom is called for it
        // all the same, with the source folder.
        InstallCopyWhenNewer(ASourceFolder, ADestFolder, d + QStringLiteral(".YSD"));
        if (ADestination) ADestination->RegisterFrom(d, ASourceFolder);
    }
}

void TYClass_ObjectTypeDefinitions::CopyObjectTypeMasks(const TYClass_InputMaskRegistration& ASourceMasks,
                                                        const QString& ASourceFolder,
                                                        const QString& ADestFolder,
                                                        const QString& AObjectTypeDesc,
                                                        TYClass_InputMaskRegistration& ADestination) const
{
    CheckPackageDescriptor(AObjectTypeDesc);
    // The same owners that ObjectTypeMasks searches; they are needed again below to carry over the
    // list entries and not just the masks.
    QStringList owners{AObjectTypeDesc};
    if (const TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc))
        owners << type->CoreTableNames()->Strings();
    const QStringList masks = ObjectTypeMasks(ASourceMasks, AObjectTypeDesc);
    for (const QString& m : masks)
        CheckPackageDescriptor(m);
    for (const QString& mask : masks) {
        InstallCopyWhenNewer(ASourceFolder, ADestFolder, mask + QStringLiteral(".YSM"));
        if (const TYClass_InputMaskRegistrationItem* item =
                ASourceMasks.GetRegistrationItemByDescriptor(mask)) {
            // An existing item is unloaded and freed before the copy is added, so installing twice
            // leaves one item per mask.
            if (TYClass_InputMaskRegistrationItem* old = ADestination.GetRegistrationItemByDescriptor(mask)) {
                ADestination.UnloadQuarvoMask(mask);
                ADestination.GetRegistrationItems()->FreeI(old);
            }
            ADestination.GetRegistrationItems()->AddClassCopyToCollection(item);
        }
        // Carries over just the pairs that the source lists for this type's owners. If MS is
        // listed under both T1_LOC and T2, installing T1 brings over T1_LOC with MS and leaves T2
        // out. This also runs for a mask that has no registration item.
        for (const QString& owner : owners)
            if (ASourceMasks.InputMaskListHasItem(owner, mask)) ADestination.AddToMaskLists(owner, mask);
    }
}

void TYClass_ObjectTypeDefinitions::CopyObjectTypeSign(const QString& ASourceFolder,
                                                       const QString& ADestFolder,
                                                       const QString& AObjectTypeDesc) const
{
    // The check comes before the service is looked up, so a bad descriptor throws even when no
    // sign library is set.
    CheckPackageDescriptor(AObjectTypeDesc);
    if (IQuarvoSignLibraries* signs = QuarvoSignLibraries())
        signs->CopyObjectTypeSign(ASourceFolder, ADestFolder, AObjectTypeDesc);
}

void TYClass_ObjectTypeDefinitions::CopyObjectTypeFormulas(const QString& ASourceFolder,
                                                           const QString& ADestFolder,
                                                           const QString& AObjectTypeDesc) const
{
    CheckPackageDescriptor(AObjectTypeDesc);
    // One list is handed to the formulas of each structure in turn. The collected names are used
    // as they come, with no suffix added, unlike the masks and dictionaries.
    QStringList files;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (s->GetCalcFormulas()) s->GetCalcFormulas()->GetRequiredFileNamesInstall(files);
    for (const QString& f : files)
        CheckPackageDescriptor(f);
    for (const QString& f : files)
        InstallCopyWhenNewer(ASourceFolder, ADestFolder, f);
}

// Saves under the same file name that BuildObjectTypesTV searches for, so a saved folder can
// itself be scanned as a package.
void TYClass_ObjectTypeDefinitions::SaveUpdates(const QString& AFolder)
{
    SaveQuarvoClassToFile(InstallFile(AFolder, QLatin1String(kObjectTypeDefinitionsFileName)));
}

// ---- Packages ----------------------------------------------------------------------------------

bool TYClass_ObjectTypeDefinitions::ObjectType_ShowInstall(const TYClass_ObjectType& ACandidate) const
{
    return ACandidate.CanInstall();
}

// Equal versions are refused: with 1.5.0 installed, a candidate 2.0.0 is accepted and another
// 1.5.0 is not. A type that is not installed is accepted whatever its version.
bool TYClass_ObjectTypeDefinitions::ObjectType_CanInstall(const TYClass_ObjectType& ACandidate) const
{
    const TYClass_ObjectType* installed = FindObjectType(ACandidate.Descriptor());
    return !installed || installed->VersionIsLower(ACandidate.VersionStr());
}

// Leaf nodes hold plain pointers into AEntries, so that list must stay alive and uncleared for as
// long as node data is read.
void TYClass_ObjectTypeDefinitions::BuildObjectTypesTV(const QString& AFolder, TYClass_QuarvoTree& ATree,
                                                       TObjectTypeEntries& AEntries, quint32 AOptions,
                                                       const QString& ADescriptor,
                                                       const QString& ASyslibFolder) const
{
    const bool select = (AOptions & LTPBuild(bt_SelectLTP)) != 0;
    // Showing just the selected type has an effect only together with the select option; without
    // it, all types are listed.
    const bool onlySelected = select && (AOptions & LTPBuild(bt_DisplayOnlySelected)) != 0;
    const bool fromWeb = (AOptions & LTPBuild(bt_InstallFromWeb)) != 0;
    const bool exporting = (AOptions & LTPBuild(bt_ExportLTP)) != 0;
    // An empty argument falls back to the configured system folder. If that is missing too, the
    // path stays empty and no folder is excluded from the scan.
    QString syslib = ASyslibFolder;
    if (syslib.isEmpty())
        if (const TYClass_QuarvoConfig* config = QuarvoConfig())
            syslib = ConfigLocal::LocalPathFromStored(config->ConfigSystem()->SyslibFolder());
    const QString syslibPath = syslib.isEmpty() ? QString() : InstallCanonical(syslib);

    AEntries.Clear();
    // The root node is added before the folder is tested, so an empty or missing folder gives a
    // tree with a bare root and no entries.
    TYClass_QuarvoTreeNode* root = ATree.AddNameNode(nullptr, GetResString(1982), 0, nullptr);
    if (AFolder.isEmpty() || !QFileInfo(AFolder).isDir()) return;

    QStringList packages;
    QDirIterator it(AFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (SameTextAscii(it.fileName(), QLatin1String(kObjectTypeDefinitionsFileName))) packages << file;
    }
    // The directory iterator promises no order; sorting makes the tree the same on each run.
    packages.sort(Qt::CaseInsensitive);

    const QDir base(AFolder);
    for (const QString& file : packages) {
        const QString dir = QFileInfo(file).absolutePath();
        QString relative = base.relativeFilePath(dir);
        // A package lying directly in the scanned folder has the relative path ".", so the
        // folder's own name is shown instead.
        if (relative == QLatin1String(".")) relative = QDir(dir).dirName();
        // The system folder holds the installed definitions, which are of use as a source when
        // exporting but would otherwise offer the installed types for installation. Both sides are
        // in canonical form, so links or different spellings do not defeat the comparison.
        if (!exporting && !syslibPath.isEmpty() && InstallCanonical(dir) == syslibPath) continue;
        if (!fromWeb && relative.contains(QLatin1String("DISCONTINUED"), Qt::CaseInsensitive)) continue;

        // The package lives for one pass of the loop, which is why the entries below copy their
        // texts and keep no pointer to a type. A file that cannot be loaded throws out of the
        // whole scan and is not skipped.
        QuarvoPtr<TYClass_ObjectTypeDefinitions> package =
            TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        package->LoadQuarvoClassFromFile(file, true);
        TYClass_QuarvoTreeNode* folderNode = nullptr;
        for (int i = 0; i < package->ObjectTypes()->Count(); ++i) {
            const TYClass_ObjectType* type = package->ObjectTypes()->ObjectType(i);
            if (!type) continue;
            const bool isSelected = select && SameTextAscii(type->Descriptor(), ADescriptor);
            if (onlySelected && !isSelected) continue;
            if (fromWeb && !ObjectType_ShowInstall(*type)) continue;
            TObjectTypeEntry entry;
            entry.SourceDir = dir;
            entry.LTPName = type->DisplayNameCLDefault();
            entry.LTPDesc = type->Descriptor();
            entry.LinkInfo = type->LinkInfo();
            entry.VersionStr = type->VersionStr();
            // Versions are compared for web installs alone; in the other modes each listed type is
            // enabled, even when it is older than the installed one.
            entry.Enabled = !fromWeb || ObjectType_CanInstall(*type);
            entry.Checked = isSelected;
            TObjectTypeEntry* added = AEntries.Add(std::move(entry));
            // The folder node is made with the first type that passes the filters, so a package
            // with nothing to show leaves no empty folder in the tree.
            if (!folderNode) folderNode = ATree.AddNameNode(root, relative, 129, nullptr);
            ATree.AddNameDescriptorNode(folderNode, added->LTPName, added->LTPDesc, 0, added);
        }
    }
}
