/*
 * Keeps the register of input masks: which masks exist, which owners offer which of them, and
 * which mask of each type was chosen last. The registration is read from a file in SYSLIB, while a
 * mask is read from its own file when first asked for and then kept in FLoadedMasks. A choice runs
 * from LoadQuarvoEditMask through PrepareSpecificMask and SelectableMasks to LoadQuarvoMask. The
 * mask pointers handed out belong to that cache and end when the mask is unloaded or the
 * registration is loaded again, cleared or freed. One global registration serves the program, and
 * loading it needs a configuration with a SYSLIB folder.
 */
#include "model/objecttypes/TYClass_InputMaskRegistration.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/LTO_Masks.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_MaskLegacy.h"

#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_InputMaskRegistrationItem)
QUARVO_ITEMS_IMPL(TYClass_InputMaskRegistrationItem)
QUARVO_CLASS_IMPL(TYClass_InputMaskRegistrationItems)
QUARVO_ITEMS_IMPL(TYClass_InputMaskRegistrationItems)
QUARVO_CLASS_IMPL(TYClass_InputMaskList)
QUARVO_ITEMS_IMPL(TYClass_InputMaskList)
QUARVO_CLASS_IMPL(TYClass_InputMaskLists)
QUARVO_ITEMS_IMPL(TYClass_InputMaskLists)
QUARVO_CLASS_IMPL(TYClass_InputMaskRegistration)
QUARVO_ITEMS_IMPL(TYClass_InputMaskRegistration)

std::array<QString, 12> TYClass_InputMaskRegistration::LastUsedMasks;
// Static like the array above, so these values belong to no single registration and outlive
// FreeInputMaskRegistration.
QString TYClass_InputMaskRegistration::LastUsedLayerTable;
QString TYClass_InputMaskRegistration::LastUsedWellTable;
QString TYClass_InputMaskRegistration::LastUsedSampleTable;
QString TYClass_InputMaskRegistration::LastUsedLinkTable;
QString TYClass_InputMaskRegistration::LastUsed1ToManyTable;
int TYClass_InputMaskRegistration::LastGeneralDataPage = 0;

namespace {

// The only owner of the global registration; null until it is created or loaded.
// QuarvoInputMaskRegistration lends out the bare pointer, which must not be kept across a free or
// a new create.
QuarvoPtr<TYClass_InputMaskRegistration> gInputMaskRegistration;

// The registration files up to this version Hi are of the older format.
constexpr quint8 kLastLegacyMaskRegVersionHi = 1;
// The message of a mask that is not registered.
constexpr quint16 kMaskNotAvailableMessage = 2750;

// Descriptors are compared without regard to case elsewhere, so the cache key has to be folded
// too. Otherwise "Abc" and "ABC" would load one mask twice, and unloading one spelling would leave
// the other.
QString MaskCacheKey(const QString& Descriptor)
{
    return Descriptor.toUpper();
}

// Tells whether a mask with this comma-separated list may be used for a category. No code, or a
// blank list, means no restriction. With the list "A, b" the code "B" is held, since blanks and
// case are ignored, and "C" is not.
bool MaskCategoriesHold(const QString& Categories, const QString& Code)
{
    if (Code.isEmpty() || Categories.trimmed().isEmpty()) return true;
    const QStringList codes = Categories.split(QLatin1Char(','));
    for (const QString& c : codes)
        if (c.trimmed().compare(Code.trimmed(), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// ---- Registration item ----------------------------------------------------------------

void TYClass_InputMaskRegistrationItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// A mask without localized strings is shown under its descriptor, so a line in the selection has a
// name in that case too.
QString TYClass_InputMaskRegistrationItem::DisplayNameCLDefault() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names ? names->BuildUIString(ystr_automatic, Descriptor()) : Descriptor();
}

void TYClass_InputMaskRegistrationItem::GetMaskTypeNamesAsList(QStringList& AList)
{
    // The names of the types 0 to 10 in type order; 11 (search and replace)
    // is made at run time only and never chosen.
    static constexpr quint16 names[] = {2142, 2164, 2656, 2171, 2762, 2155, 2298, 1136, 1980, 1981, 2857};
    // Cleared first, because the position of a name is its type number: the entry at index 3
    // belongs to type 3. A name left over from the caller would shift them all.
    AList.clear();
    for (const quint16 id : names)
        AList << GetResString(id);
}

void TYClass_InputMaskRegistrationItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InputMaskList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InputMaskLists::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Registration -----------------------------------------------------------------------

void TYClass_InputMaskRegistration::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The cached masks were created with this object as their parent, so they go before the inherited
// part is taken down.
void TYClass_InputMaskRegistration::DoneRuntime()
{
    FLoadedMasks.clear();
    inherited::DoneRuntime();
}

void TYClass_InputMaskRegistration::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    // The stream loader below takes its identifier from here, so the string is kept in one place.
    // Changing it changes which files are recognised.
    OldStreamClassID = 2083;
    Idf = QuarvoStmIdf(u"Quarvo20-MSKREG");
}

// Files of version Hi 1 or lower are read as a TLTO_MaskReg tree and converted into this object;
// from Hi 2 on, the inherited loader reads the items directly.
void TYClass_InputMaskRegistration::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // The masks go before the new items come: a mask in the cache may not be registered any more,
    // or may have changed.
    FLoadedMasks.clear();
    try {
        LoadQuarvoStoredVersions(S, idf,
                                 {{.UpToHi = kLastLegacyMaskRegVersionHi,
                                   .Read = qsr_OlderTree,
                                   .OlderClass = &TLTO_MaskReg::SClass}},
                                 {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); },
                                  .ConvertOlder =
                                      [this](const TSObject& Older) {
                                          // The cast relies on OlderClass in the version entry
                                          // above naming this very class. Another older class
                                          // needs its own branch here.
                                          ConvertLegacyMaskRegistration(
                                              static_cast<const TLTO_MaskReg&>(Older), *this);
                                      }});
    } catch (...) {
        // A failed read may have filled part of the lists. They are emptied before the error goes
        // on, so nobody works with half a registration.
        ClearRegistration();
        throw;
    }
}

void TYClass_InputMaskRegistration::LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader)
{
    try {
        inherited::LoadQuarvoClassFromFile(AFileName, CheckHeader);
    } catch (...) {
        // Also covers errors raised before the stream loader is reached, such as a file that does
        // not open; the previous registration would otherwise stay in place. After an error in the
        // stream this clears a second time, which changes nothing.
        ClearRegistration();
        throw;
    }
}

// Empties the collections but keeps the collection objects. It runs while an error is being
// handled, so it checks for null instead of counting on a complete object.
void TYClass_InputMaskRegistration::ClearRegistration()
{
    FLoadedMasks.clear();
    if (TYClass_InputMaskRegistrationItems* items = RegistrationItems()) items->FreeAll();
    if (TYClass_InputMaskLists* lists = MaskLists()) lists->FreeAll();
}

// Searches from the front without regard to case, so the first of two equal descriptors wins. The
// item still belongs to the registration; null means not registered.
TYClass_InputMaskRegistrationItem*
TYClass_InputMaskRegistration::GetRegistrationItemByDescriptor(const QString& ADescriptor) const
{
    const TYClass_InputMaskRegistrationItems* items = RegistrationItems();
    for (int i = 0; items && i < items->Count(); ++i)
        if (TYClass_InputMaskRegistrationItem* item = items->Item(i);
            item && item->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

// Finds the masks offered for one owner, for instance a table, as TryLoadGridMask uses it. Null is
// the normal answer for an owner without masks, and the callers treat it as an empty list.
TYClass_InputMaskList* TYClass_InputMaskRegistration::GetMaskList(const QString& AOwnerDescriptor) const
{
    const TYClass_InputMaskLists* lists = MaskLists();
    for (int i = 0; lists && i < lists->Count(); ++i)
        if (TYClass_InputMaskList* list = lists->List(i);
            list && list->OwnerDescriptor().compare(AOwnerDescriptor, Qt::CaseInsensitive) == 0)
            return list;
    return nullptr;
}

bool TYClass_InputMaskRegistration::InputMaskListHasItem(const QString& AOwnerDescriptor,
                                                         const QString& AMaskDescriptor) const
{
    const TYClass_InputMaskList* list = GetMaskList(AOwnerDescriptor);
    return list && list->MaskDescriptors()->HasString(AMaskDescriptor, true);
}

// Creates the owner's list on first use. Whether the mask is registered is not checked here; the
// methods that choose a mask pass over descriptors without a registration item.
void TYClass_InputMaskRegistration::AddToMaskLists(const QString& AOwnerDescriptor,
                                                   const QString& AMaskDescriptor)
{
    TYClass_InputMaskList* list = GetMaskList(AOwnerDescriptor);
    if (!list) {
        list = MaskLists()->AddClassToCollection<TYClass_InputMaskList>();
        list->SetOwnerDescriptor(AOwnerDescriptor);
    }
    // Adding a mask twice changes nothing, so it is not offered twice in a selection.
    if (!list->MaskDescriptors()->HasString(AMaskDescriptor, true))
        list->MaskDescriptors()->AddString(AMaskDescriptor);
}

void TYClass_InputMaskRegistration::DeleteFromMaskLists(const QString& AOwnerDescriptor,
                                                        const QString& AMaskDescriptor)
{
    TYClass_InputMaskList* list = GetMaskList(AOwnerDescriptor);
    if (!list) return;
    TYClass_StringList* masks = list->MaskDescriptors();
    // A loop, since a list read from a file may hold the same descriptor more than once.
    while (masks->HasString(AMaskDescriptor, true))
        masks->DeleteString(AMaskDescriptor, true);
    // An owner with no masks left loses its list, so GetMaskList gives null again. Neither list
    // nor masks may be used after this.
    if (masks->Count() == 0) MaskLists()->FreeI(list);
}

// The reverse question to GetMaskList; a caller can ask it to find the lists a mask still stands
// in.
QStringList TYClass_InputMaskRegistration::OwnersOfMask(const QString& AMaskDescriptor) const
{
    QStringList owners;
    const TYClass_InputMaskLists* lists = MaskLists();
    for (int i = 0; lists && i < lists->Count(); ++i)
        if (const TYClass_InputMaskList* list = lists->List(i);
            list && list->MaskDescriptors()->HasString(AMaskDescriptor, true))
            owners << list->OwnerDescriptor();
    return owners;
}

// Returns an empty string when there is no usable name, either because the descriptor is refused
// or because no SYSLIB folder is configured. "..\\X", "C:X" and "SUB/X" are refused; "ABC" becomes
// ABC.YSM in SYSLIB. Callers have to test for the empty result.
QString TYClass_InputMaskRegistration::MaskFileName(const QString& ADescriptor)
{
    // The descriptor comes from a registration file that may come from
    // another installation: it names a file in SYSLIB, never a path.
    if (ADescriptor.isEmpty() || ADescriptor.startsWith(QLatin1Char('.')) ||
        ADescriptor.contains(QLatin1Char('/')) || ADescriptor.contains(QLatin1Char('\\')) ||
        ADescriptor.contains(QLatin1Char(':')) || ADescriptor.contains(QChar(0)))
        return QString();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->ConfigSystem()->SyslibFolder().isEmpty()) return QString();
    const QString folder = ConfigLocal::IncludeTrailingSeparator(
        ConfigLocal::LocalPathFromStored(config->ConfigSystem()->SyslibFolder()));
    return ConfigLocal::ResolvePathCase(folder + ADescriptor + QStringLiteral(".YSM"));
}

// Three outcomes: null for a mask that is not registered, an exception when it is registered but
// has no usable file or fails to load, otherwise a pointer into the cache. The caller must not
// delete it.
TYClass_Mask* TYClass_InputMaskRegistration::LoadQuarvoMask(const QString& ADescriptor)
{
    const TYClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    if (!item) return nullptr;
    // From here on the spelling of the registration counts, not the caller's, for the key as well
    // as for the file name.
    const QString key = MaskCacheKey(item->Descriptor());
    if (auto found = FLoadedMasks.find(key); found != FLoadedMasks.end()) return found->second.get();

    const QString file = MaskFileName(item->Descriptor());
    if (file.isEmpty())
        throw EQuarvoError::CreateResFmt(1686, EC_IOError, {item->Descriptor() + QStringLiteral(".YSM")});
    // A run-time child: the mask asks the registration for its language
    // while it loads, and is not stored with the registration.
    QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRuntime<TYClass_Mask>(this);
    mask->SetDescriptor(item->Descriptor());
    mask->LoadQuarvoClassFromFile(file, true);
    // Taken before the move, which leaves mask empty. The cache gets its entry only after a
    // complete load; if reading raises, the mask is destroyed and the next call tries the file
    // again.
    TYClass_Mask* result = mask.get();
    FLoadedMasks[key] = std::move(mask);
    return result;
}

// Destroys the cached mask, so pointers to it from earlier calls become invalid. The next
// LoadQuarvoMask reads the file again; a mask that was not loaded is no error.
void TYClass_InputMaskRegistration::UnloadQuarvoMask(const QString& ADescriptor)
{
    FLoadedMasks.erase(MaskCacheKey(ADescriptor));
}

bool TYClass_InputMaskRegistration::IsMaskLoaded(const QString& ADescriptor) const
{
    return FLoadedMasks.count(MaskCacheKey(ADescriptor)) != 0;
}

// For callers that cannot go on without the mask: where LoadQuarvoMask returns null, this raises a
// message. The type has no influence on the result.
TYClass_Mask* TYClass_InputMaskRegistration::TryLoadQuarvoMask(TQuarvoMaskType AMaskType,
                                                               const QString& ADescriptor)
{
    Q_UNUSED(AMaskType);
    TYClass_Mask* mask = LoadQuarvoMask(ADescriptor);
    if (!mask) throw EQuarvoError::CreateRes(kMaskNotAvailableMessage);
    return mask;
}

// Takes the first grid mask in the order of the table's list. The type stands in the registration,
// so masks of other types are skipped without reading their files.
TYClass_Mask* TYClass_InputMaskRegistration::TryLoadGridMask(const QString& ATableDescriptor)
{
    const TYClass_InputMaskList* list = GetMaskList(ATableDescriptor);
    const QStringList masks = list ? list->MaskDescriptors()->Strings() : QStringList();
    for (const QString& descriptor : masks)
        if (const auto* item = GetRegistrationItemByDescriptor(descriptor);
            item && item->MaskType() == ymaskt_GridData)
            return LoadQuarvoMask(descriptor);
    return nullptr;
}

// Gives the descriptors an owner can choose from, in list order and in the registration's
// spelling. Each one has a registration item, and PrepareSpecificMask relies on that when it uses
// the item without a null check.
QStringList TYClass_InputMaskRegistration::SelectableMasks(const QString& AOwnerDescriptor,
                                                           TQuarvoMaskType AMaskType,
                                                           const QString& AInputCategory)
{
    QStringList selectable;
    const TYClass_InputMaskList* list = GetMaskList(AOwnerDescriptor);
    const QStringList masks = list ? list->MaskDescriptors()->Strings() : QStringList();
    for (const QString& descriptor : masks) {
        const auto* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item || item->MaskType() != MaskTypeOf(AMaskType)) continue;
        // Categories are stored in the mask itself, so only a search by category loads the masks.
        // One damaged mask file then raises out of the whole selection.
        if (!AInputCategory.isEmpty()) {
            const TYClass_Mask* mask = LoadQuarvoMask(descriptor);
            if (!mask || !MaskCategoriesHold(mask->MaskCategories(), AInputCategory)) continue;
        }
        selectable << item->Descriptor();
    }
    return selectable;
}

// Chooses in this order: the primary mask if asked for, then the dialog, then the first selectable
// mask. Null means there was nothing to choose from or the dialog gave no mask. With two masks and
// no primary one, mslop_AllowDialog asks the user; with one mask, only mslop_ShowDialog does.
TYClass_Mask* TYClass_InputMaskRegistration::PrepareSpecificMask(const QString& ASearchDescriptor,
                                                                 TQuarvoMaskType AMaskType,
                                                                 const QString& AInputCategory,
                                                                 TMaskSelectionOptions AOptions)
{
    const TQuarvoMaskType type = MaskTypeOf(AMaskType);
    const QStringList selectable = SelectableMasks(ASearchDescriptor, type, AInputCategory);
    if (selectable.isEmpty()) return nullptr;
    QString chosen;
    if (AOptions & MaskSelection(mslop_AutoSelectPrimaryMask))
        for (const QString& descriptor : selectable)
            if (GetRegistrationItemByDescriptor(descriptor)->IsPrimaryMask()) {
                chosen = descriptor;
                break;
            }
    TYClass_Mask* mask = nullptr;
    const bool dialog = (AOptions & MaskSelection(mslop_ShowDialog)) ||
                        (selectable.size() > 1 && (AOptions & MaskSelection(mslop_AllowDialog)));
    // A primary mask found above suppresses the dialog, even with mslop_ShowDialog. Without a
    // handler the choice falls through to the first mask.
    if (chosen.isEmpty() && dialog && OnSelectInputMask) {
        QStringList lines;
        for (const QString& descriptor : selectable)
            lines << GetRegistrationItemByDescriptor(descriptor)->DisplayNameCLDefault() +
                         QStringLiteral(" [") + descriptor + QLatin1Char(']');
        QString categoryName, categoryCode;
        if (OnGetInputCategory) OnGetInputCategory(categoryName, categoryCode);
        mask = OnSelectInputMask(lines, type, categoryName);
        // Returning here leaves LastUsedMasks as it was, so a cancelled dialog does not replace
        // the remembered mask.
        if (!mask) return nullptr;
        chosen = mask->Descriptor();
    }
    if (chosen.isEmpty()) chosen = selectable.first();
    if (!mask) mask = LoadQuarvoMask(chosen);
    // A type outside the known ones (a stored number of another version) is
    // chosen from as any other, but has no entry to remember it in.
    if (type < LastUsedMasks.size()) LastUsedMasks[type] = chosen;
    return mask;
}

TYClass_Mask* TYClass_InputMaskRegistration::LoadQuarvoEditMask(const QString& ADescriptor,
                                                                TQuarvoMaskType AMaskType,
                                                                TMaskSelectionOptions AOptions)
{
    QString categoryName, categoryCode;
    // The handler fills both strings. Without one the code stays empty, so masks of all categories
    // are offered and none has to be loaded for the test.
    if (OnGetInputCategory) OnGetInputCategory(categoryName, categoryCode);
    return PrepareSpecificMask(ADescriptor, AMaskType, categoryCode, AOptions);
}

// Gives the decimals of a field in the primary general-data mask, or -1 if there is no such mask
// or it has no edit item for the field. The mask is loaded if needed, so a damaged file raises
// here.
int TYClass_InputMaskRegistration::PrimaryMaskFieldDecimals(const QString& ADescriptor,
                                                            const QString& AFieldName)
{
    const TYClass_InputMaskList* list = GetMaskList(ADescriptor);
    const QStringList masks = list ? list->MaskDescriptors()->Strings() : QStringList();
    for (const QString& descriptor : masks) {
        const auto* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item || !item->IsPrimaryMask() || item->MaskType() != ymaskt_GeneralData) continue;
        const TYClass_Mask* mask = LoadQuarvoMask(descriptor);
        const TYClass_MaskItem_Edit* edit = mask ? mask->FindItem_Edit(AFieldName) : nullptr;
        // The first primary mask decides alone; if it lacks the field, later masks are not
        // searched.
        return edit ? edit->EditValidFloat()->MaxDecimals() : -1;
    }
    return -1;
}

void TYClass_InputMaskRegistration::SetUserRights(const TY_Quarvo* AUserRights, const QString& AContext)
{
    // None of the kinds of user rights names masks: a "Query=" or "Group="
    // context restricts queries and groups, never what a mask shows.
    Q_UNUSED(AUserRights);
    Q_UNUSED(AContext);
}

// ---- The global registration ------------------------------------------------------------

TYClass_InputMaskRegistration* CreateInputMaskRegistration()
{
    // Frees the old registration first, together with its cached masks. Pointers to either must
    // not be used after this call.
    FreeInputMaskRegistration();
    gInputMaskRegistration = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    return gInputMaskRegistration.get();
}

// Loads into the registration that exists, so pointers to it stay valid, while those to its masks
// do not.
void LoadInputMaskRegistration()
{
    TYClass_InputMaskRegistration* registration = gInputMaskRegistration.get();
    if (!registration) registration = CreateInputMaskRegistration();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // A missing configuration and an empty folder end in the same error. It is raised before
    // anything is read, so a registration loaded earlier keeps its contents.
    const QString folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
    // Never a name relative to the working folder.
    if (folder.isEmpty()) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n")});
    const QString syslib = ConfigLocal::IncludeTrailingSeparator(ConfigLocal::LocalPathFromStored(folder));
    registration->LoadQuarvoClassFromFile(
        ConfigLocal::ResolvePathCase(syslib + QLatin1String(kInputMaskRegistrationFileName)), true);
    // Reached only when the registration has loaded. A missing registry value reads as 0 and gives
    // the normal size; any other number turns the enlarged display on.
    TYClass_Mask::SetDisplayEnlarged(RegReadInteger(QStringLiteral("ChildWindows\\LOCEDIT"),
                                                    QStringLiteral("EditOptions"),
                                                    QStringLiteral("EditDimension"), 0) != 0);
}

void FreeInputMaskRegistration()
{
    gInputMaskRegistration.reset();
}

TYClass_InputMaskRegistration* QuarvoInputMaskRegistration()
{
    return gInputMaskRegistration.get();
}
