/*
 * Keeps the list of registered dictionaries together with the dictionaries currently held in
 * memory, and connects both to files in a system folder. Start-up reads the registration, adds a
 * local part and two runtime entries to it, sorts it and publishes it through a global pointer.
 * Lookups go by descriptor through two cached indexes, one over the items and one over the loaded
 * dictionaries, and each hit is checked because editors can rename behind them. Queries on codes,
 * texts and signs see only loaded dictionaries, so LoadStreamDictionary or CreateInMemDic has to
 * run first.
 */
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

#include "core/TQuarvoStoredVersions.h"
#include "model/dictionaries/TDictionaryCodedContents.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/legacy/SignRecords.h"
#include "core/legacy/WBO_Dictionaries.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/dictionaries/DictionaryRussianEndings.h"
#include "model/dictionaries/TDictionaryEditView.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/TYClass_YQWhere.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DRI_DBOption)
QUARVO_ITEMS_IMPL(TYClass_DRI_DBOption)
QUARVO_CLASS_IMPL(TYClass_DRIL_LinkInfo)
QUARVO_ITEMS_IMPL(TYClass_DRIL_LinkInfo)
QUARVO_CLASS_IMPL(TYClass_DictionaryRegistrationItemLocal)
QUARVO_ITEMS_IMPL(TYClass_DictionaryRegistrationItemLocal)
QUARVO_CLASS_IMPL(TYClass_DictionaryRegistrationItem)
QUARVO_ITEMS_IMPL(TYClass_DictionaryRegistrationItem)
QUARVO_CLASS_IMPL(TYClass_DictionaryRegistrationItems)
QUARVO_ITEMS_IMPL(TYClass_DictionaryRegistrationItems)
QUARVO_CLASS_IMPL(TYClass_DictionaryRegistration)
QUARVO_ITEMS_IMPL(TYClass_DictionaryRegistration)

namespace {

const QLatin1StringView DicRegFileName("DICREG.SYS");
// Descriptors of the two entries that exist only at run time. SaveDictionaryRegistration takes
// them out before writing and puts them back afterwards. "WODGK5R", used in SaveDictionary, is a
// different descriptor and is not covered by these constants.
const QLatin1StringView RuntimeDGK5("WODGK5");
const QLatin1StringView RuntimeBPKART("WOBPKART");

// Both indexes are keyed with this fold, and the checks of an index hit use it too. "s3sart" and
// "S3SART" thus name the same dictionary. A comparison made with another fold would reject valid
// hits or let two spellings of one descriptor stand side by side.
QString DicRegFoldKey(const QString& Descriptor)
{
    return AsciiUpper(Descriptor);
}

// Join a checked stem to a folder, in the case the file has on disk.
QString DicRegFilePath(const QString& Folder, const QString& Descriptor, QLatin1StringView Extension)
{
    // An empty result means the descriptor was refused, not that the file is missing. Callers must
    // test for it before they open, copy or delete anything; some skip the file quietly, while
    // loading and saving turn it into an error.
    if (!IsSafeDictionaryFileStem(Descriptor)) return QString();
    return ConfigLocal::ResolvePathCase(ConfigLocal::IncludeTrailingSeparator(Folder) + Descriptor +
                                        Extension);
}

// Not owned here. CreateQuarvoDictionaryRegistration returns the owning pointer to its caller, and
// TGlobalGuard resets this one when the registration it belongs to goes away.
TYClass_DictionaryRegistration* GGlobalDictionaryRegistration = nullptr;

}  // namespace

// Decides whether a descriptor may be used as a file name inside a given folder. Descriptors come
// out of registration files and become part of paths that are written and deleted, so everything
// that could lead out of the folder is refused: "A/B", "..\X", "C:ABC" and blank text fail, while
// "S3SART" passes.
bool IsSafeDictionaryFileStem(const QString& Descriptor)
{
    if (Descriptor.trimmed().isEmpty()) return false;
    // The two dots are refused anywhere in the text, so "A..B" fails as well, although it would be
    // an ordinary file name. The null character is refused because system file calls end a name
    // there.
    if (Descriptor.contains(QLatin1Char('/')) || Descriptor.contains(QLatin1Char('\\')) ||
        Descriptor.contains(QChar(0)) || Descriptor.contains(QLatin1StringView("..")))
        return false;
    // A drive form ("C:") is absolute on the systems the files come from.
    if (Descriptor.size() >= 2 && Descriptor[1] == QLatin1Char(':')) return false;
    return !QDir::isAbsolutePath(Descriptor);
}

// ---- Database options ------------------------------------------------------------------------

void TYClass_DRI_DBOption::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Link to an information page -------------------------------------------------------------

void TYClass_DRIL_LinkInfo::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DRIL_LinkInfo::GetUserClassName() const
{
    return GetResString(10548);
}

// Builds the address of the information page for one code, or returns an empty string when the
// configured base is not a valid http or https address. The base is joined to "DictionaryItemInfo"
// without a separator, so it has to end with its own slash.
QString TYClass_DRIL_LinkInfo::GetURL(const QString& ADicDesc, const QString& ACode) const
{
    QUrl url(LinkInfoBaseURL() + QLatin1StringView("DictionaryItemInfo"), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https")))
        return QString();
    // Values are encoded fully, so that "&", "#" or "?" in a code stay data.
    auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    // The query is appended as text after the base has been encoded, because the values are
    // already percent-encoded and must not be encoded again. A code "a&b" arrives as "Code=a%26b"
    // and cannot start a parameter of its own.
    return url.toString(QUrl::FullyEncoded) + QLatin1StringView("?Dictionary=") + enc(ADicDesc) +
           QLatin1StringView("&Code=") + enc(ACode);
}

// ---- Local registration ----------------------------------------------------------------------

void TYClass_DictionaryRegistrationItemLocal::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Can be called repeatedly: the names object is created once and kept afterwards. Other methods
// call it just before they use the object, so that the pointer is set whatever path created the
// item.
void TYClass_DictionaryRegistrationItemLocal::InitRuntime()
{
    inherited::InitRuntime();
    if (!FDisplayName_LocalizeStrings) FDisplayName_LocalizeStrings = CreateRoot<TYClass_LocalizeStrings>();
}

// The localized names are a separate runtime object, so they are copied here explicitly. A source
// of another class, or one without names, leaves the target's names as they are instead of
// clearing them.
void TYClass_DictionaryRegistrationItemLocal::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* s = QuarvoCast<TYClass_DictionaryRegistrationItemLocal>(Source);
    if (!s || !s->FDisplayName_LocalizeStrings) return;
    InitRuntime();
    FDisplayName_LocalizeStrings->AssignClass(s->FDisplayName_LocalizeStrings.get());
}

// Returns an empty string as long as InitRuntime has not created the names.
QString TYClass_DictionaryRegistrationItemLocal::GetUserClassName() const
{
    return FDisplayName_LocalizeStrings ? FDisplayName_LocalizeStrings->GetUIString() : QString();
}

void TYClass_DictionaryRegistrationItemLocal::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-DicRegItemLocal");
}

// ---- Item ------------------------------------------------------------------------------------

void TYClass_DictionaryRegistrationItem::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(6)) SetIsDatabaseDictionary(false);
}

// Creates the local part on first use and then initialises it on every call, which also makes sure
// that its names object exists. AddDRIL and AssignRuntime rely on this when they dereference the
// local part without a test.
void TYClass_DictionaryRegistrationItem::InitRuntime()
{
    inherited::InitRuntime();
    if (!FDictionaryRegistrationItemLocal)
        FDictionaryRegistrationItemLocal = CreateRoot<TYClass_DictionaryRegistrationItemLocal>();
    FDictionaryRegistrationItemLocal->InitRuntime();
}

void TYClass_DictionaryRegistrationItem::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TakeOverDisplayName();
}

// Carries a plain display name over into the localized names when those are still empty. An item
// that already has at least one localized name keeps its list, so repeated calls after loading
// change nothing.
void TYClass_DictionaryRegistrationItem::TakeOverDisplayName()
{
    TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() == 0 && !DisplayName().isEmpty()) names->SetupNew(DisplayName());
}

// Copies the state that belongs to the running program: the result of the last database load, the
// database name, the configuration descriptor and the local part.
void TYClass_DictionaryRegistrationItem::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* s = QuarvoCast<TYClass_DictionaryRegistrationItem>(Source);
    if (!s) return;
    Dic_DatabaseSuccLoad = s->Dic_DatabaseSuccLoad;
    Dic_DatabaseLoadError = s->Dic_DatabaseLoadError;
    Dic_DatabaseName = s->Dic_DatabaseName;
    Dic_UGLConfigDescriptor = s->Dic_UGLConfigDescriptor;
    // The target may not have a local part yet, and the block below writes through the pointer. A
    // source without a local part leaves the target with its own.
    InitRuntime();
    if (s->FDictionaryRegistrationItemLocal) {
        FDictionaryRegistrationItemLocal->AssignClass(s->FDictionaryRegistrationItemLocal.get());
        // The local part holds its names in a runtime object that its own AssignRuntime copies,
        // hence the second call after AssignClass.
        FDictionaryRegistrationItemLocal->AssignRuntime(s->FDictionaryRegistrationItemLocal.get());
    }
}

// The localized names have priority over the plain display name, which serves only as long as the
// list is empty. Sorting, GetUserClassName and the names given to loaded dictionaries all go
// through this method, so a change here shows in each of them.
QString TYClass_DictionaryRegistrationItem::DisplayNameCLDefault() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() > 0) return names->GetUIString(ystr_automatic);
    return DisplayName();
}

// Picks the name by the language of the dictionary itself, with DisplayNameCLDefault as the
// fallback text. Without installed translation types the class language cannot be mapped, and
// German is used.
QString TYClass_DictionaryRegistrationItem::DisplayNameIPLocalized() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString fallback = DisplayNameCLDefault();
    if (!names) return fallback;
    const IQuarvoTranslationTypes* types = QuarvoTranslationTypes();
    const TResourceLanguage language =
        types ? types->GetTranslationTypeResourceLanguage(ClassLanguage()) : ystr_german;
    return names->BuildIPString(language, fallback);
}

QString TYClass_DictionaryRegistrationItem::GetUserClassName() const
{
    return DisplayNameCLDefault();
}

TY_Variant TYClass_DictionaryRegistrationItem::GetSortValue() const
{
    return TY_Variant(DisplayNameCLDefault());
}

// Makes the descriptor the identity of an item when collections are compared, so a changed display
// name does not turn it into another item.
bool TYClass_DictionaryRegistrationItem::CollectionCompareItemID(QString& ID)
{
    ID = Descriptor();
    return true;
}

void TYClass_DictionaryRegistrationItem::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Descriptor"), QStringLiteral("DisplayName")};
}

// Prepares the local part of the item: an optional ".dril" file next to the dictionary is read
// first, then the names are overwritten with those of the item. The names stored in that file
// therefore never win; what remains from it is its other content. A missing file or a refused
// descriptor is no error.
void TYClass_DictionaryRegistrationItem::AddDRIL(const QString& SystemFolder)
{
    InitRuntime();
    TYClass_DictionaryRegistrationItemLocal& local = *FDictionaryRegistrationItemLocal;
    const QString path = DicRegFilePath(SystemFolder, Descriptor(), QLatin1StringView(".dril"));
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        local.LoadQuarvoClassFromFile(path, true);
        // Loading works on the local part as a whole, so the names object is ensured once more
        // before it is used below.
        local.InitRuntime();
    }
    TYClass_LocalizeStrings* localNames = local.DisplayName_LocalizeStrings();
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (!names || names->Count() == 0) {
        // Without localized names the list is reduced to a single English entry holding the user
        // class name, which in this case is the plain display name.
        localNames->Clear();
        localNames->SetString(ystr_english, GetUserClassName());
    } else {
        localNames->AssignClass(names);
    }
}

// ---- Items -----------------------------------------------------------------------------------

void TYClass_DictionaryRegistrationItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryRegistrationItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions(tcfb_hideworkbutton) | tcfb_SearchPanel;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_DictionaryRegistrationItems::GetUserClassName() const
{
    return GetResString(5531);
}

// Asks the callback of the registration whether the dictionary is in use by measurement
// descriptions. When there is no registration above the collection, no callback set, or an item of
// another class, nothing can object and deletion is allowed.
bool TYClass_DictionaryRegistrationItems::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    MessageText.clear();
    auto* reg =
        static_cast<TYClass_DictionaryRegistration*>(GetParentClass(TYClass_DictionaryRegistration::QClass));
    auto* item = QuarvoCast<TYClass_DictionaryRegistrationItem>(Item);
    if (!reg || !item || !reg->OnGLOBAL_MeasurementDescription_DictionaryUsed) return true;
    if (!reg->OnGLOBAL_MeasurementDescription_DictionaryUsed(*item)) return true;
    if (!MessageText.isEmpty()) MessageText += QLatin1Char('\n');
    MessageText += GetResString(2059);
    return false;
}

// Takes over the complete deletion of a registered dictionary: item, loaded copy, saved
// registration and file. If saving the registration throws, the file has not been touched yet.
void TYClass_DictionaryRegistrationItems::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    auto* reg =
        static_cast<TYClass_DictionaryRegistration*>(GetParentClass(TYClass_DictionaryRegistration::QClass));
    auto* item = QuarvoCast<TYClass_DictionaryRegistrationItem>(Item);
    if (!reg || !item) return;
    // The saved registration must not list an item whose file is gone: the
    // item goes first, then the registration is saved, then the file.
    const QString descriptor = item->Descriptor();
    // Descriptor and path are fetched before the item is freed, since the item cannot be read
    // after FreeCollectionItem.
    const QString path = DicRegFilePath(reg->SystemFolder(), descriptor, QLatin1StringView(".YSD"));
    FreeCollectionItem(item);
    // Reports to the caller that the item has already been freed here, so that it is not removed a
    // second time.
    ItemRemoved = true;
    reg->UnLoadDictionary(descriptor);
    reg->SaveDictionaryRegistration(reg->SystemFolder());
    // A file that is not there counts as deleted. Only a file that exists and cannot be removed
    // raises the error, and by then the registration has already been saved without the item.
    if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path))
        throw EQuarvoError::CreateResFmt(2030, EC_IOError, {path});
}

// ---- Registration ----------------------------------------------------------------------------

TYClass_DictionaryRegistration::TGlobalGuard::~TGlobalGuard()
{
    // The comparison matters when several registrations exist: one that was loaded only as a copy
    // source must not clear the pointer to the global one when it is destroyed.
    if (GGlobalDictionaryRegistration == Owner) SetQuarvoGlobalDictionaryRegistration(nullptr);
}

void TYClass_DictionaryRegistration::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryRegistration::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Loading can replace the items by the same number of others, which the count test in the
    // lookup would not notice. The value -1 equals no count and forces a rebuild.
    FItemIndexCount = -1;
}

void TYClass_DictionaryRegistration::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("RegistrationItems")};
}

void TYClass_DictionaryRegistration::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2051;
    Idf = QuarvoStmIdf(u"Quarvo20-DICREG");
}

void TYClass_DictionaryRegistration::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // Up to 1.x the old record collection, read whole under the 8-bit setting
    // before anything of this registration changes.
    LoadQuarvoStoredVersions(S, idf,
                             {{.UpToHi = 1, .Read = qsr_OlderTree, .OlderClass = &TWBO_DicReg::SClass}},
                             {.LoadOwnItems =
                                  [&] {
                                      inherited::LoadQuarvoClassFromStream(S);
                                      FItemIndexCount = -1;
                                  },
                              .ConvertOlder =
                                  [this](const TSObject& Older) {
                                      // The cast is covered by the version entry above, which
                                      // names TWBO_DicReg as the class for the older tree.
                                      LoadLegacyRegistration(static_cast<const TWBO_DicReg&>(Older));
                                  }});
}

// Builds the items from the old records in a separate registration and takes them over in one
// assignment at the end. An exception during the conversion leaves this registration with its
// former items.
void TYClass_DictionaryRegistration::LoadLegacyRegistration(const TWBO_DicReg& Legacy)
{
    QuarvoPtr<TYClass_DictionaryRegistration> converted = CreateRoot<TYClass_DictionaryRegistration>();
    for (qsizetype i = 0; i < Legacy.Count(); ++i) {
        const TWBO_DicType* t = Legacy.DicType(i);
        // Empty places in the old collection are skipped, so the new list can be shorter than
        // Legacy.Count().
        if (!t) continue;
        auto* item =
            converted->RegistrationItems()->AddClassToCollection<TYClass_DictionaryRegistrationItem>();
        item->SetDescriptor(t->Descriptor);
        // Old records carry just one display name; SetupNew turns it into the first entry of the
        // localized names.
        item->DisplayName_LocalizeStrings()->SetupNew(t->DisplayName);
        item->SetOptions(t->DicOptions);
        item->SetClassLanguage(t->Dic_DefLng);
        item->SetDelimiters(t->Dic_Char);
        item->SetIsDatabaseDictionary(t->Dic_ExtWB);
        item->SetDatabaseSource(t->Dic_ExtTab);
        item->SetDatabaseFieldCode(t->Dic_ExtTabCode);
        item->SetDatabaseFieldLong(t->Dic_ExtTabLong);
        item->SetDatabaseFieldNorm(t->Dic_ExtTabNorm);
    }
    AssignClass(converted.get());
    FItemIndexCount = -1;
}

void TYClass_DictionaryRegistration::SetSystemFolder(const QString& Folder)
{
    // An empty folder stays empty and does not become a lone separator, which would point to the
    // root directory. Any other value is stored with its trailing separator.
    FSystemFolder = Folder.isEmpty() ? QString() : ConfigLocal::IncludeTrailingSeparator(Folder);
}

QString TYClass_DictionaryRegistration::SystemFilePath(const QString& Descriptor,
                                                       const QString& Extension) const
{
    // The view refers to the temporary byte array made by toLatin1, which lives until the end of
    // this statement. It may be passed on in the call but must not be kept in a variable.
    return DicRegFilePath(FSystemFolder, Descriptor, QLatin1StringView(Extension.toLatin1()));
}

// ---- Item lookups ----------------------------------------------------------------------------

void TYClass_DictionaryRegistration::RebuildItemIndex() const
{
    // Filled from the end to the start, because insert replaces an existing key: with "AB" at
    // positions 1 and 4, position 4 is written first and then overwritten by 1.
    FItemIndex.clear();
    const TYClass_DictionaryRegistrationItems* items = RegistrationItems();
    const int n = items ? items->Count() : 0;
    // First entry wins, as in a scan from the start.
    for (int i = n - 1; i >= 0; --i)
        FItemIndex.insert(DicRegFoldKey(items->ItemAt(i)->Descriptor()), i);
    // Remembering the number of items is how the lookup notices entries added or removed without
    // its knowledge.
    FItemIndexCount = n;
}

// Finds the first item with the descriptor, ignoring case, and gives nullptr when there is none.
// Take items A, B, C with a current index, then rename C to X. A search for X finds no key, leaves
// the loop and meets the item in the final scan. A search for C hits position 2, sees the wrong
// descriptor, rebuilds the index, finds no key any more and ends with nullptr after the scan.
TYClass_DictionaryRegistrationItem*
TYClass_DictionaryRegistration::GetRegistrationItemByDescriptor(const QString& Descriptor) const
{
    const TYClass_DictionaryRegistrationItems* items = RegistrationItems();
    if (!items) return nullptr;
    const QString key = DicRegFoldKey(Descriptor);
    // The collection editor changes the items behind the index's back: a hit
    // is checked against the item, anything doubtful is looked up again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Additions and deletions change the count and are caught here. A rename or a reordering
        // keeps it, which is why the hit is compared with the item below.
        if (FItemIndexCount != items->Count()) RebuildItemIndex();
        const auto it = FItemIndex.constFind(key);
        if (it != FItemIndex.cend() && *it < items->Count()) {
            TYClass_DictionaryRegistrationItem* item = items->ItemAt(*it);
            if (DicRegFoldKey(item->Descriptor()) == key) {
                // An earlier item may have been renamed to the descriptor.
                for (int i = 0; i < *it; ++i)
                    if (DicRegFoldKey(items->ItemAt(i)->Descriptor()) == key) {
                        FItemIndexCount = -1;
                        return items->ItemAt(i);
                    }
                return item;
            }
        } else if (it == FItemIndex.cend()) {
            // A missing key is not taken as proof that there is no such item, since a rename
            // leaves the count unchanged. The scan after the loop decides, so each unsuccessful
            // search costs a pass over the whole list.
            break;
        }
        // Reached when the index led to an item with another descriptor or past the end. The
        // second attempt then works on a freshly built index.
        FItemIndexCount = -1;
    }
    for (int i = 0; i < items->Count(); ++i)
        if (DicRegFoldKey(items->ItemAt(i)->Descriptor()) == key) {
            // A find in the scan shows that the index is outdated, so the next lookup builds it
            // again.
            FItemIndexCount = -1;
            return items->ItemAt(i);
        }
    return nullptr;
}

bool TYClass_DictionaryRegistration::HasRegistrationItem(const QString& Descriptor) const
{
    return GetRegistrationItemByDescriptor(Descriptor) != nullptr;
}

TYClass_DictionaryRegistrationItem*
TYClass_DictionaryRegistration::GetRegistrationItemByDisplayName(const QString& DisplayName) const
{
    const TYClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (int i = 0; items && i < items->Count(); ++i)
        if (SameTextAscii(items->ItemAt(i)->DisplayName(), DisplayName)) return items->ItemAt(i);
    return nullptr;
}

TYClass_DictionaryRegistrationItem* TYClass_DictionaryRegistration::AddRegistrationItem(
    const QString& Descriptor, const QString& DisplayName, const QString& Delimiters, quint32 Options,
    quint16 AClassLanguage, const QString& UGLConfigDescriptor)
{
    QuarvoPtr<TYClass_LocalizeStrings> names = CreateRoot<TYClass_LocalizeStrings>();
    names->SetupNew(DisplayName);
    return AddRegistrationItem(Descriptor, *names, Delimiters, Options, AClassLanguage, UGLConfigDescriptor);
}

// Creates and fills an item and returns it; the collection remains its owner. The caller has to
// make sure that the descriptor is new, as AddRuntimeDictionaries does, because the assertion is
// absent from builds without assertions. Of two equal descriptors a lookup returns only the first.
TYClass_DictionaryRegistrationItem* TYClass_DictionaryRegistration::AddRegistrationItem(
    const QString& Descriptor, const TYClass_LocalizeStrings& ANamelocalize, const QString& Delimiters,
    quint32 Options, quint16 AClassLanguage, const QString& UGLConfigDescriptor)
{
    Q_ASSERT_X(!HasRegistrationItem(Descriptor), "AddRegistrationItem", "descriptor already registered");
    auto* item = RegistrationItems()->AddClassToCollection<TYClass_DictionaryRegistrationItem>();
    item->SetDescriptor(Descriptor);
    item->DisplayName_LocalizeStrings()->AssignClass(&ANamelocalize);
    item->SetDelimiters(Delimiters);
    item->SetOptions(Options);
    item->SetClassLanguage(AClassLanguage);
    item->Dic_UGLConfigDescriptor = UGLConfigDescriptor;
    // Has to follow the descriptor and the names: AddDRIL forms the file name from the one and
    // copies the other into the local part.
    item->AddDRIL(FSystemFolder);
    FItemIndexCount = -1;
    return item;
}

// Overwrites a registered item with the contents of another one that has the same descriptor. An
// unknown descriptor is ignored; nothing is added.
void TYClass_DictionaryRegistration::UpdateObjectRegistrationItem(
    const TYClass_DictionaryRegistrationItem& RegistrationItem)
{
    if (TYClass_DictionaryRegistrationItem* item =
            GetRegistrationItemByDescriptor(RegistrationItem.Descriptor()))
        item->AssignClass(&RegistrationItem);
}

void TYClass_DictionaryRegistration::RemoveRegistrationItemByDescriptor(const QString& Descriptor)
{
    if (TYClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor)) {
        RegistrationItems()->FreeCollectionItem(item);
        FItemIndexCount = -1;
    }
}

void TYClass_DictionaryRegistration::SortRegistrationItems()
{
    RegistrationItems()->SortUp(true);
    // Sorting changes positions but not the count, so the index has to be dropped explicitly.
    FItemIndexCount = -1;
}

QString TYClass_DictionaryRegistration::GetDictionaryName(const QString& Descriptor) const
{
    const auto* item = GetRegistrationItemByDescriptor(Descriptor);
    return item ? item->DisplayNameCLDefault() : QString();
}

QString TYClass_DictionaryRegistration::GetDictionaryNameIPLocalized(const QString& Descriptor) const
{
    const auto* item = GetRegistrationItemByDescriptor(Descriptor);
    return item ? item->DisplayNameIPLocalized() : QString();
}

bool TYClass_DictionaryRegistration::IsSEP3Dictionary(const QString& Descriptor) const
{
    const auto* item = GetRegistrationItemByDescriptor(Descriptor);
    return item && item->IsSEP3();
}

bool TYClass_DictionaryRegistration::IsKA4Dictionary(const QString& Descriptor) const
{
    const auto* item = GetRegistrationItemByDescriptor(Descriptor);
    return item && item->IsKA4();
}

bool TYClass_DictionaryRegistration::RegistrationItemIsSEP(const QString& Descriptor) const
{
    return IsSEP3Dictionary(Descriptor);
}

QString TYClass_DictionaryRegistration::DatabaseLoadError(const QString& Descriptor) const
{
    const auto* item = GetRegistrationItemByDescriptor(Descriptor);
    return item ? item->Dic_DatabaseLoadError : QString();
}

// Appends entries such as "Name [DESC]", each with a pointer to its item. The pointers are
// borrowed and must not be used after the item has been removed from the registration.
void TYClass_DictionaryRegistration::GetDictionaryNameDescList(TQuarvoTextList& List) const
{
    const TYClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (int i = 0; items && i < items->Count(); ++i) {
        TYClass_DictionaryRegistrationItem* item = items->ItemAt(i);
        List.append(
            {item->DisplayNameCLDefault() + QLatin1StringView(" [") + item->Descriptor() + QLatin1Char(']'),
             item});
    }
}

QString TYClass_DictionaryRegistration::GetDictionary_ReloadTableStructureName(
    const QString& ADictionaryDescriptor) const
{
    const auto* item = GetRegistrationItemByDescriptor(ADictionaryDescriptor);
    return item && item->DRI_DBOption() ? item->DRI_DBOption()->ReloadTableStructureName() : QString();
}

// ---- Loaded dictionaries ---------------------------------------------------------------------

void TYClass_DictionaryRegistration::RebuildLoadedIndex()
{
    // Has to run after every removal from FLoaded, since the positions behind the removed one move
    // down. It goes backwards for the same reason as RebuildItemIndex: the first of several equal
    // descriptors wins.
    FLoadedIndex.clear();
    for (int i = int(FLoaded.size()) - 1; i >= 0; --i)
        FLoadedIndex.insert(DicRegFoldKey(FLoaded[size_t(i)]->Description()->Descriptor()), i);
}

int TYClass_DictionaryRegistration::LoadedIndex(const QString& Descriptor) const
{
    const QString key = DicRegFoldKey(Descriptor);
    const auto it = FLoadedIndex.constFind(key);
    // The stored position can be used without a range test because the list shrinks only in
    // UnLoadDictionary, which rebuilds the index at once. The descriptor still has to be compared,
    // as an editor may have renamed the dictionary.
    if (it != FLoadedIndex.cend() && DicRegFoldKey(FLoaded[size_t(*it)]->Description()->Descriptor()) == key)
        return *it;
    // A loaded dictionary renamed by an editor: the scan answers.
    for (size_t i = 0; i < FLoaded.size(); ++i)
        if (DicRegFoldKey(FLoaded[i]->Description()->Descriptor()) == key) return int(i);
    return -1;
}

// Looks only at what is in memory and never reads a file. The pointer is borrowed and ends with
// UnLoadDictionary.
TYClass_Dictionary* TYClass_DictionaryRegistration::LoadedDictionary(const QString& Descriptor) const
{
    const int i = LoadedIndex(Descriptor);
    return i < 0 ? nullptr : FLoaded[size_t(i)].get();
}

IQuarvoDictionary* TYClass_DictionaryRegistration::GetDictionaryByDescriptor(const QString& Descriptor) const
{
    return LoadedDictionary(Descriptor);
}

// Takes ownership and returns a borrowed pointer. The description must already carry its final
// descriptor, because the index key is read from it here.
TYClass_Dictionary*
TYClass_DictionaryRegistration::AddLoadedDictionary(QuarvoPtr<TYClass_Dictionary> Dictionary)
{
    TYClass_Dictionary* d = Dictionary.get();
    FLoaded.push_back(std::move(Dictionary));
    NoteQuarvoDictionaryRegistrationChanged();
    const QString key = DicRegFoldKey(d->Description()->Descriptor());
    // An existing key is kept, so that the dictionary loaded first goes on answering, in line with
    // RebuildLoadedIndex.
    if (!FLoadedIndex.contains(key)) FLoadedIndex.insert(key, int(FLoaded.size()) - 1);
    return d;
}

// Returns the dictionary from memory or reads its ".YSD" file and adds it. The result is nullptr
// for blank descriptors, and for "$" names and database dictionaries that are not loaded, as these
// have no file to read here. Other failures are raised again with the descriptor in the message. A
// dictionary without a registration item is still read, as a binary stream.
TYClass_Dictionary* TYClass_DictionaryRegistration::LoadStreamDictionary(const QString& Descriptor)
{
    if (Descriptor.trimmed().isEmpty()) return nullptr;
    // Comes before the two exclusions below, so that in-memory and database dictionaries are found
    // once something else has loaded them.
    if (TYClass_Dictionary* loaded = LoadedDictionary(Descriptor)) return loaded;
    if (Descriptor.startsWith(QLatin1Char('$'))) return nullptr;
    const TYClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor);
    if (item && item->IsDatabaseDictionary()) return nullptr;
    QuarvoPtr<TYClass_Dictionary> dic = CreateRoot<TYClass_Dictionary>();
    try {
        const QString path = SystemFilePath(Descriptor, QStringLiteral(".YSD"));
        if (path.isEmpty()) throw EQuarvoError::CreateResFmt(3692, EC_IOError, {Descriptor});
        if (item && item->ClassXMLFormat()) {
            try {
                dic->LoadFromClassXMLFile(path);
            } catch (const std::exception&) {
                // Only a file that really is a binary stream is read as one;
                // anything else reports the XML error.
                QFile f(path);
                qint16 oldID = 0;
                TSTMIdf idf;
                dic->GetStmIdf(oldID, idf);
                // The first 4096 bytes are enough to test the stream header. A file that cannot be
                // opened gives an empty array instead.
                TQuarvoStream head(f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray());
                // Rethrows the XML exception of the surrounding handler, so the message refers to
                // the format the item asked for.
                if (!head.HasCorrectHeader(idf)) throw;
                // The failed XML attempt may have filled part of the first object, so the binary
                // load starts with a new one.
                dic = CreateRoot<TYClass_Dictionary>();
                dic->LoadQuarvoClassFromFile(path, true);
            }
        } else {
            dic->LoadQuarvoClassFromFile(path, true);
        }
        TYClass_DictionaryDescription* d = dic->Description();
        // The descriptor asked for replaces the one stored in the file. Otherwise a copied or
        // renamed file would be indexed under its old name and read again at each request.
        d->SetDescriptor(Descriptor);
        if (item) {
            // The registration overrides name and options from the file. Delimiters follow it only
            // for items with Dic_UGLDict; for others those of the file stay.
            d->SetDisplayName(item->DisplayNameCLDefault());
            d->SetSystemOptions(item->Options());
            if (item->Dic_UGLDict()) d->SetDelimiters(item->Delimiters());
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1745, {Descriptor});
    }
    // No event processing here: a nested request could unload or free
    // dictionaries in the middle of the load.
    return AddLoadedDictionary(std::move(dic));
}

// Writes a loaded dictionary to the given folder, which may differ from the system folder. One
// that is not loaded has no changes to save and is passed over without an error.
void TYClass_DictionaryRegistration::SaveDictionary(const QString& Descriptor, const QString& Folder)
{
    TYClass_Dictionary* dic = LoadedDictionary(Descriptor);
    if (!dic) return;
    const TYClass_DictionaryDescription* d = dic->Description();
    try {
        const QString path = DicRegFilePath(Folder, Descriptor, QLatin1StringView(".YSD"));
        if (path.isEmpty()) throw EQuarvoError::CreateResFmt(1709, EC_IOError, {Descriptor});
        if (d->ClassXMLFormat())
            dic->SaveToClassXMLFile(path);
        else
            dic->SaveQuarvoClassToFile(path);
        if (d->WOLT_IsDGK5()) {
            // The companion dictionary is brought up to date from the one just saved. It is read
            // from the system folder if necessary but written to Folder. Loading it only appends
            // to FLoaded, so dic and d stay valid.
            TYClass_Dictionary* runtime = LoadStreamDictionary(QStringLiteral("WODGK5R"));
            if (runtime) {
                runtime->WOLT_ReplaceDGK5R(*dic);
                runtime->SaveQuarvoClassToFile(
                    DicRegFilePath(Folder, QStringLiteral("WODGK5R"), QLatin1StringView(".YSD")));
            }
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1868, {d->DisplayName()});
    }
}

// Removes a dictionary from memory; its registration item and file remain. Pointers obtained
// earlier from LoadedDictionary or GetLoadedDictionary must not be used afterwards. An unknown
// descriptor changes nothing.
void TYClass_DictionaryRegistration::UnLoadDictionary(const QString& Descriptor)
{
    const int i = LoadedIndex(Descriptor);
    if (i < 0) return;
    // The edit view refers to the dictionary and is filed under its address. It has to go first,
    // also because a later dictionary could be created at the same address and would then find the
    // old view.
    FEditViews.remove(FLoaded[size_t(i)].get());
    FLoaded.erase(FLoaded.begin() + i);
    RebuildLoadedIndex();
    NoteQuarvoDictionaryRegistrationChanged();
}

// Drops the loaded contents of the database dictionaries but keeps their registration.
// CanUseDictionary then answers false for them until they have been loaded again.
void TYClass_DictionaryRegistration::UnLoadDatabaseDictionaries()
{
    TYClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (int i = 0; items && i < items->Count(); ++i) {
        TYClass_DictionaryRegistrationItem* item = items->ItemAt(i);
        if (!item->IsDatabaseDictionary()) continue;
        UnLoadDictionary(item->Descriptor());
        item->Dic_DatabaseName.clear();
    }
}

// Splits the list by source type. Matching descriptors go to the optional second list, and the
// first one is reduced to the remainder in its old order. Descriptors without a registration item
// stay in the remainder, whatever types were asked for.
void TYClass_DictionaryRegistration::DetectDictionaries(QStringList& ADictionariesList,
                                                        TDictSourceTypes DictionarySourceTypes,
                                                        QStringList* ADetectedDictionariesList) const
{
    QStringList rest;
    for (const QString& descriptor : std::as_const(ADictionariesList)) {
        const auto* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item) {
            rest.append(descriptor);
            continue;
        }
        // The database flag is tested first: an item that is marked both as database and as XML
        // counts as a database dictionary.
        const TDictSourceType source = item->IsDatabaseDictionary() ? DictSourceDB
                                       : item->ClassXMLFormat()     ? DictSourceXML
                                                                    : DictSourceGSD;
        if (DictionarySourceTypes & DictSource(source)) {
            if (ADetectedDictionariesList) ADetectedDictionariesList->append(descriptor);
        } else {
            rest.append(descriptor);
        }
    }
    ADictionariesList = rest;
}

// Copies files and registration items for the listed descriptors from another registration. The
// two are independent: a missing source file does not keep the item from being taken over, and a
// file is copied even if the source has no item for it.
void TYClass_DictionaryRegistration::CopyDictionariesByList(
    const QStringList& DList, const TYClass_DictionaryRegistration* SourceDICREG, const QString& SourceFolder,
    const QString& DestinationFolder)
{
    if (!SourceDICREG) return;
    const TQuarvoActionScope action(true, 1976, int(DList.size()) + 1, 0);
    for (const QString& descriptor : DList) {
        QuarvoActionTxtInc(descriptor);
        const QString source = DicRegFilePath(SourceFolder, descriptor, QLatin1StringView(".YSD"));
        const QString target = DicRegFilePath(DestinationFolder, descriptor, QLatin1StringView(".YSD"));
        if (!source.isEmpty() && !target.isEmpty() && QFileInfo::exists(source))
            CopyFileIfNewer(source, target, 0);
        const TYClass_DictionaryRegistrationItem* sourceItem =
            SourceDICREG->GetRegistrationItemByDescriptor(descriptor);
        if (!sourceItem) continue;
        TYClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item) {
            item = RegistrationItems()->AddClassCopyToCollection(sourceItem);
            FItemIndexCount = -1;
        }
        // A database dictionary keeps this installation's table and fields.
        const QString table = item->DatabaseSource();
        // These values have to be read before AssignClass, which overwrites them with those of the
        // source.
        const QString code = item->DatabaseFieldCode();
        const QString longField = item->DatabaseFieldLong();
        const QString norm = item->DatabaseFieldNorm();
        item->AssignClass(sourceItem);
        if (item->IsDatabaseDictionary() && !sourceItem->DatabaseSource().isEmpty()) {
            item->SetDatabaseSource(table);
            item->SetDatabaseFieldCode(code);
            item->SetDatabaseFieldLong(longField);
            item->SetDatabaseFieldNorm(norm);
        }
    }
}

// Writes a new empty dictionary file under the given name. Type 1 gets neither options nor
// delimiters; for every other type the passed delimiters are used.
void TYClass_DictionaryRegistration::UGL_CreateDictionary(int AType, const QString& AFileName,
                                                          const QString& DDesc, const QString& DName,
                                                          const QString& DDelis, quint16 ALanguage)
{
    QuarvoPtr<TYClass_Dictionary> dic = CreateRoot<TYClass_Dictionary>();
    if (AType == 1)
        dic->PrepareEmptyDictionary(DDesc, DName, ALanguage, 0, QString());
    else
        dic->PrepareEmptyDictionary(DDesc, DName, ALanguage, 560, DDelis);
    dic->SaveQuarvoClassToFile(AFileName);
    // Done after the file has been written, so that the next LoadStreamDictionary reads the new
    // file instead of returning the old contents from memory.
    UnLoadDictionary(DDesc);
}

// Builds a dictionary from lines of the form code, tab, long text and an optional tab with the
// norm text, replacing a loaded one of the same descriptor. The lines "A, Sand, S", "B, Sand" and
// "A, Clay", with tabs for the commas, give A with "Sand" and norm text "S", and B with "Sand
// [B]"; the third line is dropped because code A is taken. No registration item is created.
TYClass_Dictionary* TYClass_DictionaryRegistration::CreateInMemDic(const QString& DicDesc,
                                                                   const QString& DicName, quint16 Trc,
                                                                   const QStringList* DicItems)
{
    UnLoadDictionary(DicDesc);
    QuarvoPtr<TYClass_Dictionary> dic = CreateRoot<TYClass_Dictionary>();
    TYClass_DictionaryDescription* d = dic->Description();
    d->SetDescriptor(DicDesc);
    d->SetDisplayName(DicName);
    d->SetClassLanguage(Trc);
    if (DicItems) {
        QSet<QString> codes;
        QSet<QString> longs;
        for (const QString& line : *DicItems) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            if (parts.size() < 2 || parts[0].isEmpty() || parts[1].isEmpty() || codes.contains(parts[0]))
                continue;
            codes.insert(parts[0]);
            QString longText = parts[1];
            // Long texts stay unique, so that a pick by text finds one code.
            if (longs.contains(parts[1])) longText += QLatin1StringView(" [") + parts[0] + QLatin1Char(']');
            longs.insert(parts[1]);
            auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(parts[0]);
            code->SetDefaultLong(longText);
            if (parts.size() > 2) code->SetDefaultNormText(parts[2]);
        }
    }
    dic->REFRESH_CodesRuntimes();
    return AddLoadedDictionary(std::move(dic));
}

// Creates empty ".YSD" files for registered dictionaries that have none in the folder. Existing
// files are never overwritten. An empty descriptor means every registered item; otherwise only the
// matching one is handled.
void TYClass_DictionaryRegistration::CreateEmptyFiles(const QString& AFolderName,
                                                      const QString& ASingleDicDescriptor)
{
    const TYClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (int i = 0; items && i < items->Count(); ++i) {
        const TYClass_DictionaryRegistrationItem* item = items->ItemAt(i);
        if (!ASingleDicDescriptor.isEmpty() && !SameTextAscii(item->Descriptor(), ASingleDicDescriptor))
            continue;
        const QString path = DicRegFilePath(AFolderName, item->Descriptor(), QLatin1StringView(".YSD"));
        if (path.isEmpty() || QFileInfo::exists(path)) continue;
        QuarvoPtr<TYClass_Dictionary> dic = CreateRoot<TYClass_Dictionary>();
        dic->PrepareEmptyDictionary(item->Descriptor(), item->DisplayNameCLDefault(), item->ClassLanguage(),
                                    item->Options(), item->Delimiters());
        dic->SaveQuarvoClassToFile(path);
    }
}

// Saves the registration without the two runtime entries. They are freed and created anew on the
// way, so pointers to these items do not outlive a call.
void TYClass_DictionaryRegistration::SaveDictionaryRegistration(const QString& DestinationFolder)
{
    RemoveRuntimeDictionaries();
    // The destructor puts the runtime entries back on leaving the method, also when saving throws.
    // Without it a failed save would leave the running program without these two dictionaries.
    struct TReAdd {
        TYClass_DictionaryRegistration* R;
        ~TReAdd() { R->AddRuntimeDictionaries(); }
    } reAdd{this};
    SaveQuarvoClassToFile(ConfigLocal::ResolvePathCase(
        ConfigLocal::IncludeTrailingSeparator(DestinationFolder) + DicRegFileName));
}

// Each entry is added only if it is missing, so the method can follow a load or a save without
// creating duplicates.
void TYClass_DictionaryRegistration::AddRuntimeDictionaries()
{
    if (!HasRegistrationItem(RuntimeDGK5))
        AddRegistrationItem(RuntimeDGK5, QStringLiteral("(KVLA) DGK 5"), QString(), 0, 1, QString());
    if (!HasRegistrationItem(RuntimeBPKART))
        AddRegistrationItem(RuntimeBPKART, QStringLiteral("(KVLA) Bohrpunktkarte"), QString(), 0, 1,
                            QString());
}

void TYClass_DictionaryRegistration::RemoveRuntimeDictionaries()
{
    RemoveRegistrationItemByDescriptor(RuntimeDGK5);
    RemoveRegistrationItemByDescriptor(RuntimeBPKART);
}

void TYClass_DictionaryRegistration::PrepareRussianGrammatik()
{
    PrepareRussianEndingsFromResources();
}

// Changes dictionaries in memory only, and only those already loaded; nothing is saved here. Codes
// that a dictionary lacks are skipped. As an example, "gwa" gets symbol group 2 and graphic type
// 11 in each of the three dictionaries that contains it.
void TYClass_DictionaryRegistration::SEP3_PrepareDicsForConv()
{
    // Code kind 2 marks groundwater codes; the drawing type tells them apart.
    static const std::pair<const char*, quint16> GroundwaterCodes[] = {
        {"gw", 1}, {"gwf", 2}, {"gws", 3}, {"gwr", 4}, {"gwa", 11}, {"gwg", 12}, {"sik", 13}, {"ow", 14}};
    for (const char* descriptor : {"SGZUSA", "PRVZUSA", "WAZUSA"}) {
        TYClass_Dictionary* dic = LoadedDictionary(QLatin1String(descriptor));
        if (!dic) continue;
        for (const auto& [text, graphicType] : GroundwaterCodes) {
            TYClass_DictionaryCode* code = dic->Codes()->SEARCH_SearchCode(QLatin1String(text), false);
            if (!code) continue;
            code->SetSymbolLogGroup(2);
            code->CodeDefs()->LanguageCodeDefNeeded(0)->Graphic()->SetGraphicType(graphicType);
        }
    }
    if (TYClass_Dictionary* sart = LoadedDictionary(QStringLiteral("S3SART")))
        sart->CODE_DeleteCode(QStringLiteral("c"));
}

// Collects the languages over the loaded dictionaries. Entries the caller has already put into the
// list stay, and each language is added once, in the order of its first appearance.
void TYClass_DictionaryRegistration::GOTEONLY_GetLanguageList(QList<qint32>& ALanguageList) const
{
    for (const auto& dic : FLoaded) {
        const TYClass_DictionaryCodes* codes = dic->Codes();
        if (!codes) continue;
        for (qint32 language : codes->Languages())
            if (!ALanguageList.contains(language)) ALanguageList.append(language);
    }
}

// ---- Forwards --------------------------------------------------------------------------------

QString TYClass_DictionaryRegistration::GetDefaultNormText(const QString& ACode,
                                                           const QString& DictionaryDesc) const
{
    if (ACode.isEmpty()) return QString();
    const TYClass_Dictionary* dic = LoadedDictionary(DictionaryDesc);
    return dic ? dic->SEARCH_CODEGetDefaultNormText(ACode) : QString();
}

bool TYClass_DictionaryRegistration::CODEIsMeasurementPointCode(const QString& ACode,
                                                                const QString& DictionaryDesc) const
{
    const TYClass_Dictionary* dic = LoadedDictionary(DictionaryDesc);
    return dic && dic->SEARCH_CODEIsMeasurementPointCode(ACode);
}

bool TYClass_DictionaryRegistration::CODEIsWellDesignPoint(const QString& ACode,
                                                           const QString& DictionaryDesc) const
{
    const TYClass_Dictionary* dic = LoadedDictionary(DictionaryDesc);
    return dic && dic->SEARCH_CODEIsWellDesignPoint(ACode);
}

// Appends to the list without clearing it. The empty entry is added even when the dictionary is
// not loaded, so a selection list built from it still offers the blank choice.
void TYClass_DictionaryRegistration::GetDefaultLongs(const QString& Dictionary, QStringList& List,
                                                     bool AddEmptyEntry) const
{
    const TYClass_Dictionary* dic = LoadedDictionary(Dictionary);
    if (!dic) {
        if (AddEmptyEntry) List.append(QString());
        return;
    }
    TDictionaryLongItems items;
    const TDictionaryQueryRestriction none;
    dic->GetDefaultLongs(items, AddEmptyEntry ? DictionaryBuildListOption(dicblo_AddEmptyEntry) : 0, 0, none);
    for (const TDictionaryLongItem& i : items)
        List.append(i.Text);
}

// Draws the sign of a code into CreatedSign and returns the definition used. A nullptr means that
// the code, the dictionary or a definition in the language was not found. The definition may also
// exist without a sign of its own, in which case CreatedSign stays in its initial state.
TYClass_DictionaryCodeDef*
TYClass_DictionaryRegistration::SIGN_CalculateSingleSign(const QString& ACode, const QString& DictionaryDesc,
                                                         quint16 TranslateLanguage, TDrawSign& CreatedSign,
                                                         bool& TopDepthOnly) const
{
    // Both results are set before the first return, so the caller never reads values left over
    // from an earlier call.
    InitDrawSign(CreatedSign);
    TopDepthOnly = false;
    const TYClass_Dictionary* dic = ACode.isEmpty() ? nullptr : LoadedDictionary(DictionaryDesc);
    const TYClass_DictionaryCode* code = dic ? dic->Codes()->SEARCH_SearchCode(ACode, false) : nullptr;
    if (!code) return nullptr;
    // Set before the definition is looked up, so the flag is valid even if the code has no
    // definition in the wanted language.
    TopDepthOnly = code->TranslateOptionTopDepthOnly();
    // Language 0 stands for the dictionary's own language.
    const quint16 language = TranslateLanguage ? TranslateLanguage : dic->Description()->ClassLanguage();
    const TYClass_DictionaryCodeDefs* defs = code->CodeDefs();
    TYClass_DictionaryCodeDef* def = defs ? defs->FindCodeDef(language) : nullptr;
    if (def && def->Sign()) def->Sign()->DrawSign(CreatedSign);
    return def;
}

// A dictionary must be in memory to be usable. A registered database dictionary also needs a
// successful database load, and one without a registration item counts only if its description
// marks it as an in-memory dictionary.
bool TYClass_DictionaryRegistration::CanUseDictionary(const QString& Descriptor) const
{
    const TYClass_Dictionary* dic = LoadedDictionary(Descriptor);
    if (!dic) return false;
    if (const auto* item = GetRegistrationItemByDescriptor(Descriptor))
        return !item->IsDatabaseDictionary() || item->Dic_DatabaseSuccLoad;
    return dic->Description()->IsInMem();
}

bool TYClass_DictionaryRegistration::ValidateDictionary(int CheckType, const QString& Content,
                                                        TTY_ValidInfo& ValidInfo) const
{
    // Values outside the range of the enumeration are treated as TV_NoDict before the cast, so the
    // validation never receives a field type that does not exist.
    if (CheckType < TV_NoDict || CheckType > TVKK_EditK) CheckType = TV_NoDict;
    return TDictionaryCodedContents(*this).ValidateDictionary(TVAL_InpFldType(CheckType), Content, ValidInfo);
}

QString TYClass_DictionaryRegistration::TRANSLATE_Content(
    const QString& AContent, const QString& ADictionaryDesc, quint8 ATranslateLanguage,
    TWB_WhatText ATranslateType, TSVO_TransOpts ATranslateOptions, bool AUseTheSEP, qint32 ASEPDefWB) const
{
    return TDictionaryCodedContents(*this).TRANSLATE_Content(AContent, ADictionaryDesc, ATranslateLanguage,
                                                             ATranslateType, ATranslateOptions, AUseTheSEP,
                                                             ASEPDefWB);
}

QString TYClass_DictionaryRegistration::EDIT_RecodeCodes(const QString& AContent,
                                                         const QString& ADictionaryDesc, qint32 ASEPDefWB,
                                                         bool AUseTheSEP) const
{
    // The last two arguments change places: TDictionaryCodedContents expects the flag before the
    // number. As bool and integer convert into each other, a mix-up would compile without an
    // error.
    return TDictionaryCodedContents(*this).EDIT_RecodeCodes(AContent, ADictionaryDesc, AUseTheSEP, ASEPDefWB);
}

void TYClass_DictionaryRegistration::ValidateCodeSpell(TQuarvoEditSpellChecker& AEditSpellChecker,
                                                       const TTY_ValidInfo& AValidInfo) const
{
    TDictionaryCodedContents(*this).ValidateCodeSpell(AEditSpellChecker, AValidInfo);
}

// ---- Exchange --------------------------------------------------------------------------------

IQuarvoEditDictionary* TYClass_DictionaryRegistration::GetLoadedDictionary(const QString& Descriptor) const
{
    TYClass_Dictionary* dic = LoadedDictionary(Descriptor);
    if (!dic) return nullptr;
    std::shared_ptr<TDictionaryEditView>& view = FEditViews[dic];
    if (!view) view = std::make_shared<TDictionaryEditView>(*dic);
    return view.get();
}

// Copies an item into the exchange record. When the descriptor is unknown it returns false and
// leaves the record as it was.
bool TYClass_DictionaryRegistration::GetRegistrationItemByDescriptor(
    const QString& Descriptor, TDictionaryRegistrationItemInfo& Item) const
{
    const TYClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor);
    if (!item) return false;
    Item.Descriptor = item->Descriptor();
    Item.DisplayName = item->DisplayNameCLDefault();
    // The record has only 16 bits for the options: 0x10002 arrives as 2. CreateRuntimeDictionary
    // therefore reads the options from the item again.
    Item.Word3 = quint16(item->Options());
    Item.Word4 = item->ClassLanguage();
    Item.Delimiters = item->Delimiters();
    Item.IsDatabaseDictionary = item->IsDatabaseDictionary();
    Item.CodeField = item->DatabaseFieldCode();
    Item.LongField = item->DatabaseFieldLong();
    Item.NormField = item->DatabaseFieldNorm();
    const TYClass_DRI_DBOption* o = item->DRI_DBOption();
    // The rows are filtered in memory, whose selection names fields between
    // dollar signs; plain names would match no row.
    Item.Condition = o && o->YQWhere()
                         ? o->YQWhere()->GetWhereClausel(QueryBuildSQLOption(qbusqlo_Preview), true)
                         : QString();
    return true;
}

// Makes an empty dictionary with the description data of the record and hands it to the caller
// inside a view that owns it. It does not count as loaded until it is passed to
// AddLoadedDictionary.
std::unique_ptr<IQuarvoEditDictionary>
TYClass_DictionaryRegistration::CreateRuntimeDictionary(const TDictionaryRegistrationItemInfo& Item) const
{
    QuarvoPtr<TYClass_Dictionary> dic = CreateRoot<TYClass_Dictionary>();
    TYClass_DictionaryDescription* d = dic->Description();
    d->SetDescriptor(Item.Descriptor);
    d->SetDisplayName(Item.DisplayName);
    d->SetOptions(Item.Word3);
    d->SetClassLanguage(Item.Word4);
    d->SetDelimiters(Item.Delimiters);
    // The full options word of the item, not only the 16 bits of the record.
    if (const auto* item = GetRegistrationItemByDescriptor(Item.Descriptor)) d->SetOptions(item->Options());
    return std::make_unique<TDictionaryEditView>(std::move(dic));
}

// Moves the dictionary out of the passed view into the loaded list and returns the view kept by
// the registration. The passed view is destroyed on return, so only the returned pointer may be
// used.
IQuarvoEditDictionary*
TYClass_DictionaryRegistration::AddLoadedDictionary(std::unique_ptr<IQuarvoEditDictionary> Dictionary)
{
    auto* view = dynamic_cast<TDictionaryEditView*>(Dictionary.get());
    if (!view) return nullptr;
    QuarvoPtr<TYClass_Dictionary> dic = view->TakeDictionary();
    // The view had no dictionary to give away. If it still refers to one, the answer is the loaded
    // dictionary with that descriptor; otherwise there is nothing to return.
    if (!dic)
        return view->Dictionary() ? GetLoadedDictionary(view->Dictionary()->Description()->Descriptor())
                                  : nullptr;
    TYClass_Dictionary* added = AddLoadedDictionary(std::move(dic));
    return GetLoadedDictionary(added->Description()->Descriptor());
}

// ---- Start-up --------------------------------------------------------------------------------

TYClass_DictionaryRegistration* QuarvoGlobalDictionaryRegistration()
{
    return GGlobalDictionaryRegistration;
}

// Sets the local pointer and the two interface registrations together, so that they never refer to
// different objects. Passing nullptr withdraws all three, as TGlobalGuard does.
void SetQuarvoGlobalDictionaryRegistration(TYClass_DictionaryRegistration* Registration)
{
    GGlobalDictionaryRegistration = Registration;
    SetQuarvoDictionaryRegistration(Registration);
    SetQuarvoDictionaryExchange(Registration);
}

// Loads the registration and makes it ready for use. The caller owns the result and has to keep it
// for as long as the global pointer is needed.
QuarvoPtr<TYClass_DictionaryRegistration>
CreateQuarvoDictionaryRegistration(const QString& SyslibFolder,
                                   const TAddConfigurationDictionaries& AddConfigurationDictionaries)
{
    InstallQuarvoTranslationTypes();
    QuarvoPtr<TYClass_DictionaryRegistration> reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // Has to precede AddRuntimeDictionaries, because adding an item looks for its ".dril" file in
    // this folder.
    reg->SetSystemFolder(SyslibFolder);
    reg->LoadQuarvoClassFromFile(
        ConfigLocal::ResolvePathCase(ConfigLocal::IncludeTrailingSeparator(SyslibFolder) + DicRegFileName),
        true);
    TYClass_DictionaryRegistrationItems* items = reg->GetRegistrationItems();
    for (int i = 0; i < items->Count(); ++i)
        items->ItemAt(i)->AddDRIL(reg->SystemFolder());
    reg->AddRuntimeDictionaries();
    if (AddConfigurationDictionaries) AddConfigurationDictionaries(*reg);
    // Sorting waits until the runtime and configuration entries are in the list, so that they take
    // their place by display name too.
    reg->SortRegistrationItems();
    TYClass_DictionaryRegistration::PrepareRussianGrammatik();
    // Published as the last step, so that other code never sees a half-built registration. If an
    // earlier step throws, the previous global pointer is still in place.
    SetQuarvoGlobalDictionaryRegistration(reg.get());
    return reg;
}
