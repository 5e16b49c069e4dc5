/*
 * Serves the program's document calls by keeping one store, one alias table and one tables-checked
 * flag per database and passing the work on to them. Callers hand over plain TY_Quarvo pointers,
 * which are cast to the document class a call needs before the store is used; a wrong type throws.
 * Adding, deleting or updating a document first reads the whole document set of its owner, since
 * the store is given that set along with the change. Copying reads everything first and then
 * writes in a single unit of the destination. One static instance does all this, registered by the
 * function at the end.
 */
#include "documents/model/TQuarvoDocumentServices.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOUnitOfWork.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace {

// Being noreturn, it lets the callers use a cast pointer right after the null check, without an
// else branch.
[[noreturn]] void NotTheArchives(const char* Operation)
{
    throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QString::fromLatin1(Operation));
}

// Null when the database has no settings. The callers take that as "nothing is restricted", not as
// "documents are off".
const TYClass_DatabaseSettingsDocuments* SettingsOf(const TYClass_Database& Database)
{
    const TYClass_DatabaseSettings* settings = Database.Settings();
    return settings ? settings->GetDocumentSettings() : nullptr;
}

// The two words are compared first, in exact case, because both are shorter than 16 characters and
// would otherwise count as locations. With 16 or more characters, positions 13 to 15 decide: "000"
// is a location, anything else an inventory object.
TADC_TreeEntryType LinkTypeOf(const QString& INVID)
{
    if (INVID == QLatin1String("DATABASE")) return AdcTet_Database;
    if (INVID == QLatin1String("PROJECT")) return AdcTet_Project;
    // The inventory type of a location is "000" after the location number.
    return INVID.mid(13, 3) == QLatin1String("000") || INVID.size() < 16 ? AdcTet_Location : AdcTet_InvId;
}

// Builds the text shown in place of a document's content. Function is the number of a resource
// string, which is put into message 2861 next to the type name; for a null or ADCL item it has no
// effect.
std::shared_ptr<TADCPrepared> InfoText(const TYClass_DocumentItem& Item, quint16 Function)
{
    auto info = std::make_shared<TADCInfo>();
    if (Item.IsNULL()) {
        info->ADC_MsgID = 2920;
        info->ADC_Info = GetResString(2920);
    } else if (Item.IsADCL()) {
        info->ADC_MsgID = 2198;
        info->ADC_Info = GetResString(2198);
    } else {
        info->ADC_MsgID = 2861;
        info->ADC_Info = GetResStringFmt(2861, {Item.GetDocumentTypeName(), GetResString(Function)});
    }
    return info;
}

}  // namespace

// Entries are keyed by the address of the database object and made on first use. When the
// connection generation differs from the recorded one, store, aliases and the checked flag are all
// renewed together, so nothing read over an earlier connection survives. A reference got from
// Store() or Aliases() must therefore not be kept across a reconnect.
TQuarvoDocumentServices::TPerDatabase& TQuarvoDocumentServices::Of(TYClass_Database& Database)
{
    TPerDatabase& state = FDatabases[&Database];
    // Without a connection object the generation is -1.
    const int generation = Database.YDODatabase() ? Database.YDODatabase()->ConnectionGeneration() : -1;
    if (!state.Store || state.Generation != generation) {
        state.Generation = generation;
        state.Store = std::make_unique<TQuarvoDocumentStore>(Database);
        state.Aliases.reset();
        state.TablesChecked = false;
    }
    return state;
}

TQuarvoDocumentStore& TQuarvoDocumentServices::Store(TYClass_Database& Database)
{
    return *Of(Database).Store;
}

// Reads the aliases on first use and keeps them until a refresh or a new connection. A database
// without document tables gets an empty table, which is kept in the same way.
const TADCAliasNames& TQuarvoDocumentServices::Aliases(TYClass_Database& Database)
{
    TPerDatabase& state = Of(Database);
    if (!state.Aliases) {
        auto aliases = std::make_unique<TADCAliasNames>();
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        // A folder set in ProgramDataFolder wins over the configured one. With neither a folder
        // nor a configuration, the root is an empty string.
        const QString root = !ProgramDataFolder.isEmpty() || !config
                                 ? ProgramDataFolder
                                 : config->ConfigSystem()->ProgramDataFolder();
        if (Database.FHasDocumentTables) state.Store->ReadAliasNames(*aliases, root);
        state.Aliases = std::move(aliases);
    }
    return *state.Aliases;
}

// Reads all documents of the owner the item is linked to. The caller gets a new set of its own;
// the item is not changed or put into it.
QuarvoPtr<TYClass_DocumentsOfObject> TQuarvoDocumentServices::OwnerSet(TYClass_Database& Database,
                                                                       const TYClass_DocumentItem& Item)
{
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->PRJID = Item.ADCLink_PRJID();
    set->INVID = Item.ADCLink_INVID();
    // Must be set before the read, which picks the default tree by LinkType.
    set->LinkType = LinkTypeOf(set->INVID);
    DOCUMENTS_ReadDocumentsOfObject(Database, set.get());
    return set;
}

bool TQuarvoDocumentServices::DOCUMENTS_CanUse(TYClass_Database& Database)
{
    const TYClass_DatabaseSettingsDocuments* settings = SettingsOf(Database);
    return !settings || settings->Enabled();
}

// With settings present, the kind must be above adcn_Unknown, at most adcn_Measurementpoint, and
// have its bit set in ObjectNodes. The range is tested before the cast, so ADCNodeBit gets only
// kinds of that range. Without settings any kind is allowed, even adcn_Unknown.
bool TQuarvoDocumentServices::DOCUMENTS_AllowOnNode(TYClass_Database& Database, qint32 OwnerKind)
{
    const TYClass_DatabaseSettingsDocuments* settings = SettingsOf(Database);
    if (!settings) return true;
    return settings->Enabled() && OwnerKind > adcn_Unknown && OwnerKind <= adcn_Measurementpoint &&
           (settings->ObjectNodes() & ADCNodeBit(TADCObjectNode(OwnerKind))) != 0;
}

bool TQuarvoDocumentServices::DOCUMENTS_ShowDocumentsOnNode(TYClass_Database& Database, qint32 OwnerKind)
{
    return Database.FHasDocumentTables && DOCUMENTS_AllowOnNode(Database, OwnerKind);
}

void TQuarvoDocumentServices::DOCUMENTS_CheckDocumentRefresh(TYClass_Database& Database)
{
    // A refresh reads the aliases again at their next use.
    Of(Database).Aliases.reset();
}

void TQuarvoDocumentServices::DOCUMENTS_CheckOrCreateDatabaseTables(TYClass_Database& Database, qint32 Action)
{
    TPerDatabase& state = Of(Database);
    if (state.TablesChecked) return;
    // Tables are made only on a connected, writable database with no transaction open, since DDL
    // commits on some servers and would end the caller's transaction.
    if (Action == tddl_CheckOrCreate && Database.YDODatabase() && !Database.INFO_StateIsReadOnly() &&
        Database.YDODatabase()->TransactionDepth() == 0)
        state.Store->CheckOrCreateTables();
    state.TablesChecked = true;
}

void TQuarvoDocumentServices::DOCUMENTS_GetAliasNames(TYClass_Database& Database)
{
    // Reads the aliases again at once, where DOCUMENTS_CheckDocumentRefresh leaves that to the
    // next use.
    Of(Database).Aliases.reset();
    Aliases(Database);
}

QString TQuarvoDocumentServices::DOCUMENTS_GetDocumentFileName(TYClass_Database& Database,
                                                               const QString& StoredName)
{
    return Aliases(Database).GetPhysicalFileName(StoredName);
}

QString TQuarvoDocumentServices::DOCUMENTS_GetAliasFileName(TYClass_Database& Database,
                                                            const QString& PhysicalName)
{
    return Aliases(Database).GetAliasFileName(PhysicalName);
}

// The caller must have set PRJID, INVID and LinkType: the first two name the owner, the last
// selects the default tree. Without settings no default tree is passed.
void TQuarvoDocumentServices::DOCUMENTS_ReadDocumentsOfObject(TYClass_Database& Database,
                                                              TY_Quarvo* Documents)
{
    auto* set = dynamic_cast<TYClass_DocumentsOfObject*>(Documents);
    if (!set) NotTheArchives("DOCUMENTS_ReadDocumentsOfObject");
    const TYClass_DatabaseSettingsDocuments* settings = SettingsOf(Database);
    Store(Database).ReadDocumentsOfObject(*set, &Aliases(Database),
                                          settings ? settings->GetDefTree(set->LinkType) : nullptr);
}

// Commands 0 and 1 save the tree, 2 deletes its stored row, and any other value reads the set
// again, which replaces nothing in the database.
void TQuarvoDocumentServices::DOCUMENTS_HandleStructure(TYClass_Database& Database, qint32 Command,
                                                        TY_Quarvo* Documents)
{
    auto* set = dynamic_cast<TYClass_DocumentsOfObject*>(Documents);
    if (!set) NotTheArchives("DOCUMENTS_HandleStructure");
    switch (Command) {
    case 0:
    case 1: Store(Database).SaveStructure(*set); break;
    case 2: {
        // The tree row goes; the documents stay and are re-homed at the next read.
        TYDOBASDatabase& link = *Database.YDODatabase();
        link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = :PRJ_ID AND INVID = :INVID")
                            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCSTRUC"))),
                        {{QStringLiteral("PRJ_ID"), set->PRJID}, {QStringLiteral("INVID"), set->INVID}});
        // The set in memory has to follow the deletion, as its tree no longer has a stored row.
        set->DocumentStructure()->NewDocTree = true;
        break;
    }
    default: DOCUMENTS_ReadDocumentsOfObject(Database, set); break;
    }
}

TY_Quarvo* TQuarvoDocumentServices::DOCUMENTS_ReadDocumentItem(TYClass_Database& Database, qint32 DocumentID)
{
    // The caller owns the item.
    return Store(Database).ReadDocumentItem(DocumentID).release();
}

void TQuarvoDocumentServices::DOCUMENTS_ReadDocumentItems(TYClass_Database& Database,
                                                          const QList<qint32>& DocumentIDs,
                                                          TY_Quarvo* Documents)
{
    auto* items = dynamic_cast<TYClass_DocumentItems*>(Documents);
    if (!items) NotTheArchives("DOCUMENTS_ReadDocumentItems");
    // IDs for which the store returns no item are passed over, so fewer items than IDs may be
    // added. Entries already in the list are not removed here.
    for (qint32 id : DocumentIDs)
        if (QuarvoPtr<TYClass_DocumentItem> item = Store(Database).ReadDocumentItem(id))
            items->Insert(std::move(item));
}

// The store receives a copy, so the caller keeps its own item, which afterwards carries the new ID
// and the database name.
void TQuarvoDocumentServices::DOCUMENTS_AddDocument(TYClass_Database& Database, TY_Quarvo* Item,
                                                    bool WithData)
{
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Item);
    if (!item) NotTheArchives("DOCUMENTS_AddDocument");
    QuarvoPtr<TYClass_DocumentsOfObject> set = OwnerSet(Database, *item);
    std::vector<TADCNewDocument> documents(1);
    // CreateCopy returns a pointer to the base class. Releasing it into the new pointer hands over
    // ownership, so the copy has one owner at any time.
    documents[0].Item =
        QuarvoPtr<TYClass_DocumentItem>(static_cast<TYClass_DocumentItem*>(item->CreateCopy().release()));
    if (WithData) documents[0].Item->CopyADC_DATA(*item);
    const QList<qint32> ids = Store(Database).AddDocuments(*set, documents);
    // value(0) gives 0 if the store returned no ID, where an index access would be out of range.
    item->SetADC_ID(ids.value(0));
    item->SetADCLink_DatabaseName(Database.DatabaseName());
}

void TQuarvoDocumentServices::DOCUMENTS_DeleteDocument(TYClass_Database& Database, TY_Quarvo* Item)
{
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Item);
    if (!item) NotTheArchives("DOCUMENTS_DeleteDocument");
    QuarvoPtr<TYClass_DocumentsOfObject> set = OwnerSet(Database, *item);
    // Only the stored document goes; the caller's item keeps its ID and data.
    Store(Database).DeleteDocuments(*set, {item->ADC_ID()});
}

void TQuarvoDocumentServices::DOCUMENTS_DeleteDocumentsOfObject(TYClass_Database& Database,
                                                                const QString& ProjectID, qint32 ObjectID)
{
    // Without document tables there is nothing to delete, and a query would hit tables that do not
    // exist.
    if (!Database.FHasDocumentTables) return;
    Store(Database).DeleteDocumentsOfObject(ProjectID, ObjectID);
}

void TQuarvoDocumentServices::DOCUMENTS_ReadDocumentData(TYClass_Database& Database, TY_Quarvo* Item,
                                                         bool UnZip)
{
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Item);
    if (!item) NotTheArchives("DOCUMENTS_ReadDocumentData");
    Store(Database).ReadDocumentData(*item, UnZip);
}

// The caller's item is changed only after the store has accepted the data. A result of false
// leaves it as it was.
bool TQuarvoDocumentServices::DOCUMENTS_UpdateDocumentData(TYClass_Database& Database, TY_Quarvo* Item,
                                                           const QByteArray& Data, double NewDate)
{
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Item);
    if (!item) NotTheArchives("DOCUMENTS_UpdateDocumentData");
    QuarvoPtr<TYClass_DocumentsOfObject> set = OwnerSet(Database, *item);
    if (!Store(Database).UpdateDocumentData(*set, item->ADC_ID(), Data, NewDate)) return false;
    const TYClass_DocumentItem* stored = set->FindADCObjectByID(item->ADC_ID());
    item->SetADC_SIZE(stored->ADC_SIZE());
    item->SetADC_DATETIME(NewDate);
    item->SetData(Data);
    // Data is held just as the caller passed it. If the flag stayed set from an earlier read,
    // DOCUMENTS_SaveAs would unzip new content that happens to begin with "PK".
    item->SetDataCompressed(false);
    return true;
}

// Turns an item's data into something that can be shown. The tests run from the cheapest to the
// costliest: items that can only give an info text leave before any data is read, the others load
// their data and go to the preparer registered for their type.
void TQuarvoDocumentServices::DOCUMENTS_ADCPrepare(TYClass_Database& Database, TY_Quarvo* Item,
                                                   quint32 Options)
{
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Item);
    if (!item) NotTheArchives("DOCUMENTS_ADCPrepare");
    // A result already present is kept, so the Options of a later call have no effect on it.
    if (item->ADC_PRDATA()) return;
    try {
        if (item->IsUAN()) {
            item->SetPrepared(InfoText(*item, 2890));
            return;
        }
        if (!item->IsQuarvoInternal()) {
            // An item to be created from its URL leaves here with no prepared result at all, not
            // even an info text.
            if (!item->ADC_CreateFromURL) item->SetPrepared(InfoText(*item, 2890));
            return;
        }
        // Data already held is dropped first, so that the block below reads it afresh. With
        // AdcPo_WithoutUnLoad the held data is used, and the block reads only if there is none.
        if (!(Options & ADCPrepareOption(AdcPo_WithoutUnLoad))) item->UnLoadData();
        if (!item->ADC_DATA()) {
            if (item->StoredInDB()) {
                Store(Database).ReadDocumentData(*item, true);
            } else {
                // A document outside the database is stored under an alias name, which must be
                // turned into the physical file name before the file can be opened.
                const QString file = DOCUMENTS_GetDocumentFileName(Database, item->ADC_FILE());
                QFile source(file);
                if (!source.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(3692, {file});
                item->SetData(source.readAll());
            }
        }
        // A RUZA map reaches a preparer only when graphic display is asked for; otherwise it gets
        // the info text.
        if (item->IsRUZAMap() && !(Options & ADCPrepareOption(AdcPo_GraphicDisplay))) {
            item->SetPrepared(InfoText(*item, 2890));
            return;
        }
        std::shared_ptr<TADCPrepared> prepared;
        // No preparer for the type and a preparer that returns null end alike, in an info text.
        // Only its function number differs: 2315 for YLL files, 2890 for the rest.
        if (const TADCPreparer preparer = FindADCPreparer(item->ADC_TYPE()))
            prepared = preparer(*item, Options);
        item->SetPrepared(prepared ? prepared
                                   : InfoText(*item, item->IsFileType(QStringLiteral("YLL")) ? 2315 : 2890));
    } catch (const EPlatformError& E) {
        // The error becomes the item's info text: its own non-empty lines, then message 2859 with
        // name and ID. An error "A\n\nB" thus gives three lines. The text is set before the
        // optional throw, so the item carries it in both cases.
        auto info = std::make_shared<TADCInfo>();
        QStringList lines = E.Message().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines << GetResStringFmt(2859, {item->ADC_NAME(), item->ADC_ID()});
        info->ADC_Info = lines.join(QLatin1Char('\n'));
        info->ADC_MsgID = 2859;
        item->SetPrepared(info);
        if (Options & ADCPrepareOption(AdcPo_RaiseException)) throw EQuarvoError::CreateList(lines);
    }
}

void TQuarvoDocumentServices::DOCUMENTS_LoadBoreholeImageDescriptions(TYClass_Database& Database,
                                                                      TY_Quarvo* Documents,
                                                                      const QString& UnitSystem)
{
    Q_UNUSED(Database);
    Q_UNUSED(Documents);
    Q_UNUSED(UnitSystem);
    // Throws on every call; the arguments are not looked at.
    NotTheArchives("DOCUMENTS_LoadBoreholeImageDescriptions");
}

void TQuarvoDocumentServices::DOCUMENTS_PrepareDocumentItemsData(TYClass_Database& Database,
                                                                 TY_Quarvo* Documents, quint32 Options)
{
    auto* items = dynamic_cast<TYClass_DocumentItems*>(Documents);
    if (!items) NotTheArchives("DOCUMENTS_PrepareDocumentItemsData");
    // Null entries are skipped. With AdcPo_RaiseException the first failure ends the loop and the
    // later items stay unprepared; without it, a platform error is left as text on its item and
    // the loop goes on.
    for (int i = 0; i < items->Count(); ++i)
        if (TYClass_DocumentItem* item = items->Item(i)) DOCUMENTS_ADCPrepare(Database, item, Options);
}

void TQuarvoDocumentServices::DOCUMENTS_DisplayDocument(TYClass_Database& Database, TY_Quarvo* Item)
{
    Q_UNUSED(Database);
    Q_UNUSED(Item);
    // Showing a document belongs to the archive's windows.
    NotTheArchives("DOCUMENTS_DisplayDocument");
}

void TQuarvoDocumentServices::DOCUMENTS_SaveAs(TYClass_Database& Database, TY_Quarvo* Item,
                                               const QString& FileName)
{
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Item);
    if (!item) NotTheArchives("DOCUMENTS_SaveAs");
    QByteArray bytes;
    if (item->StoredInDB()) {
        if (!item->ADC_DATA()) Store(Database).ReadDocumentData(*item, true);
        bytes = item->ADC_DATA()->Bytes();
        // "PK" opens a zip archive. Both the flag and the signature are required, so a stored zip
        // file not marked as compressed is written as it is, and marked data that is no zip is not
        // unpacked. Unzipping changes the item itself, so the bytes are fetched again.
        if (item->DataCompressed() && bytes.startsWith("PK")) {
            item->UnZip(false);
            bytes = item->ADC_DATA()->Bytes();
        }
    } else {
        QFile source(DOCUMENTS_GetDocumentFileName(Database, item->ADC_FILE()));
        if (!source.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(3692, {source.fileName()});
        bytes = source.readAll();
    }
    // A failure leaves the old file whole.
    QSaveFile target(FileName);
    // The tests run left to right, so commit is reached only after all bytes were written. A
    // QSaveFile destroyed without a commit discards its temporary file.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}

namespace {

// The document bits of the add-object options a copy is handed.
constexpr quint32 kCopyMatchExisting = 1u << 3;
// Has an effect only together with kCopyMatchExisting: a matched document is then replaced if the
// source's is newer.
constexpr quint32 kCopyUpdateOlder = 1u << 4;
// Also needs kCopyMatchExisting; without matching, every source document is added anyway.
constexpr quint32 kCopyAddMissing = 1u << 5;

// A folder's full name ("\\Documents\Reports\") below the root, without the
// root's name ("Reports\"), so that two archives whose roots are named
// differently still match their folders.
QString FolderBelowRoot(const QString& FullName)
{
    // "\\Documents\Reports\" loses its leading backslashes, the next one is found at 9, and
    // "Reports\" remains. The root itself, "\\Documents\", gives an empty string.
    QString path = FullName;
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    const qsizetype slash = path.indexOf(QLatin1Char('\\'));
    return slash < 0 ? QString() : path.mid(slash + 1);
}

// Whether an owner belongs to the location (the location and its measuring
// points), or for -1 is the project's own.
bool OwnerOfObject(const QString& INVID, qint32 ObjectID)
{
    if (ObjectID < 0) return INVID == QLatin1String("PROJECT");
    if (INVID == QLatin1String("PROJECT") || INVID == QLatin1String("DATABASE") || INVID.size() < 10)
        return false;
    bool number = false;
    // Characters 6 to 9 hold the location number, so "0042" there belongs to object 42. The size
    // test above makes sure that all four exist, and text that is no number matches no object.
    const qint32 location = INVID.mid(6, 4).toInt(&number);
    return number && location == ObjectID;
}

}  // namespace

// Owners are pairs of project ID and inventory ID. A null DestinationProjectID keeps them as they
// are; otherwise each owner is moved to the given project and object. Source and Destination may
// be the same database.
void TQuarvoDocumentServices::CopyOwners(TYClass_Database& Source, TYClass_Database& Destination,
                                         const QList<QPair<QString, QString>>& Owners, quint32 Options,
                                         const QString& DestinationProjectID, qint32 DestinationObjectID)
{
    // Comes before the table check, so that a copy with no documents does not create an archive in
    // the destination.
    if (Owners.isEmpty()) return;
    TYDOBASDatabase* destinationLink = Destination.YDODatabase();
    if (!destinationLink) throw EYdoInternalError(YDO_IE_NoConnectionObject, Destination.DatabaseName());
    TQuarvoDocumentStore& from = Store(Source);
    TQuarvoDocumentStore& to = Store(Destination);
    // The flag can be behind the database, so the table itself is looked for before the archive is
    // taken as absent.
    if (!Destination.FHasDocumentTables &&
        destinationLink->TableInDBExists(
            destinationLink->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA"))))
        Destination.FHasDocumentTables = true;
    if (!Destination.FHasDocumentTables) {
        // The tables are DDL, which commits on some servers: inside the
        // caller's unit they cannot be made, and the documents are not
        // dropped in silence either.
        if (destinationLink->TransactionDepth() > 0)
            throw EQuarvoError::CreateStr(
                QStringLiteral("The database %1 has no document archive yet; the documents cannot be copied.")
                    .arg(Destination.DatabaseName()));
        to.CheckOrCreateTables();
        Destination.FHasDocumentTables = true;
    }
    const bool match = (Options & kCopyMatchExisting) != 0;
    const bool update = (Options & kCopyUpdateOlder) != 0;
    const bool addMissing = (Options & kCopyAddMissing) != 0;

    // Everything is read before the destination's unit begins: the source is
    // only read, and within one database the reads see the rows before the
    // copy.
    struct TOwnerCopy {
        QuarvoPtr<TYClass_DocumentsOfObject> Target;
        std::vector<TADCNewDocument> Added;
        std::vector<std::pair<TADCNewDocument, qint32>> Replaced;
    };
    std::vector<TOwnerCopy> copies;
    for (const auto& owner : Owners) {
        auto source = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        source->PRJID = owner.first;
        source->INVID = owner.second;
        source->LinkType = LinkTypeOf(owner.second);
        // No aliases and no default tree are passed, unlike in DOCUMENTS_ReadDocumentsOfObject.
        from.ReadDocumentsOfObject(*source, nullptr, nullptr);
        TOwnerCopy copy;
        copy.Target = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        copy.Target->PRJID = owner.first;
        copy.Target->INVID = owner.second;
        copy.Target->LinkType = source->LinkType;
        // The test is for null, not empty: DOCUMENTS_CopyDataBaseADCs passes a null string to keep
        // the owner, and DOCUMENTS_CopyADCs refuses an empty one beforehand.
        if (!DestinationProjectID.isNull() &&
            !copy.Target->ChangeADCLink(DestinationProjectID, DestinationObjectID))
            throw EQuarvoError::CreateStr(
                QStringLiteral("The location number %1 does not fit an inventory ID (at most 9999).")
                    .arg(DestinationObjectID));
        // Has to follow ChangeADCLink, so that the documents of the new owner are read and
        // compared, not those of the old one.
        to.ReadDocumentsOfObject(*copy.Target, nullptr, nullptr);
        // A destination document is replaced once, by the first of several
        // equal source documents.
        QSet<qint32> replacedIDs;
        for (int i = 0; i < source->DocumentCount(); ++i) {
            TYClass_DocumentItem* item = source->Document(i);
            const QString folder = FolderBelowRoot(source->GetFullDocumentPath(item->ADC_ID()));
            bool newer = false;
            qint32 existing = 0;
            const bool found = match && copy.Target->HasDocument(folder, *item, true, newer, existing);
            // Without matching nothing is skipped. Options 24 (8 + 16) replaces matched documents
            // that are older than the source's and leaves out missing ones; 56 adds the missing
            // ones too. A destination document already chosen for replacement is not taken again.
            if (match && (found ? !(update && newer) || replacedIDs.contains(existing) : !addMissing))
                continue;
            if (found) replacedIDs.insert(existing);
            TADCNewDocument document;
            document.Item = QuarvoPtr<TYClass_DocumentItem>(
                static_cast<TYClass_DocumentItem*>(item->CreateCopy().release()));
            if (item->StoredInDB()) {
                // The data travels as stored, without unzipping. It is unloaded from the source
                // item once copied, so that it is not held twice while the other documents are
                // read.
                from.ReadDocumentData(*item, false);
                document.Item->CopyADC_DATA(*item);
                item->UnLoadData();
            }
            // The folders are made in the target's tree, which the store
            // writes with the documents; a replacement keeps the old node.
            if (!found)
                document.FolderPath =
                    copy.Target->AddFullDocumentPath(QStringLiteral("\\\\Documents\\") + folder)
                        ->FullFolderName();
            if (found)
                copy.Replaced.emplace_back(std::move(document), existing);
            else
                copy.Added.push_back(std::move(document));
        }
        // Owners with nothing to write are dropped, so their destination sets are not touched.
        if (!copy.Added.empty() || !copy.Replaced.empty()) copies.push_back(std::move(copy));
    }
    // One unit in the destination (a savepoint inside the caller's): a copy
    // that fails half-way leaves the destination's archive as it was.
    TYDOUnitOfWork work(*destinationLink);
    for (TOwnerCopy& copy : copies) {
        if (!copy.Added.empty()) to.AddDocuments(*copy.Target, copy.Added);
        for (auto& replaced : copy.Replaced)
            to.ReplaceDocument(*copy.Target, replaced.first, replaced.second);
    }
    work.Commit();
}

void TQuarvoDocumentServices::DOCUMENTS_CopyDataBaseADCs(TYClass_Database& Database, TYClass_Database& Source,
                                                         TYClass_Database& Destination)
{
    Q_UNUSED(Database);
    if (!Source.FHasDocumentTables) return;
    // The owner "DATABASE" only: the projects' and locations' documents
    // travel with their project and location copies, under the IDs those
    // get in the destination.
    QList<QPair<QString, QString>> owners;
    QList<bool> present;
    TYDOBASDatabase& link = *Source.YDODatabase();
    link.ReadRowTexts(
        QStringLiteral("SELECT DISTINCT PRJ_ID, INVID FROM %1 WHERE INVID = :INVID ORDER BY PRJ_ID")
            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK"))),
        {{QStringLiteral("INVID"), QStringLiteral("DATABASE")}},
        {QStringLiteral("PRJ_ID"), QStringLiteral("INVID")}, present, [&](const QStringList& Texts) {
            // The texts are trimmed because LinkTypeOf compares the whole string: "DATABASE" with
            // trailing blanks would not be recognised.
            owners.append({Texts.value(0).trimmed(), Texts.value(1).trimmed()});
        });
    // Options 0 turns matching off, so every document is added, and a second run adds them once
    // more.
    CopyOwners(Source, Destination, owners, 0, QString(), -1);
}

// A negative object ID stands for the project itself. From 12 to 40 and from -1 to -1 are
// accepted; from 12 to -1, a 0 on either side, or an empty destination project throws. The check
// is skipped along with the copy if the source has no document tables.
void TQuarvoDocumentServices::DOCUMENTS_CopyADCs(TYClass_Database& Database, TYClass_Database& Source,
                                                 TYClass_Database& Destination,
                                                 const QString& SourceProjectID, quint32 Options,
                                                 qint32 DestinationObjectID, qint32 SourceObjectID,
                                                 const QString& DestinationProjectID)
{
    Q_UNUSED(Database);
    if (!Source.FHasDocumentTables) return;
    // A location's documents go to a location, a project's own to a project.
    if ((SourceObjectID < 0) != (DestinationObjectID < 0) || SourceObjectID == 0 ||
        DestinationObjectID == 0 || DestinationProjectID.isEmpty())
        throw EQuarvoError::CreateStr(
            QStringLiteral("The documents of object %1 cannot be copied to object %2 of project '%3'.")
                .arg(SourceObjectID)
                .arg(DestinationObjectID)
                .arg(DestinationProjectID));
    QList<QPair<QString, QString>> owners;
    // The measuring points of a location carry its number in their inventory IDs, so their
    // documents are copied with it.
    for (const auto& owner : Store(Source).OwnersWithDocuments(SourceProjectID))
        if (OwnerOfObject(owner.second, SourceObjectID)) owners.append(owner);
    CopyOwners(Source, Destination, owners, Options, DestinationProjectID, DestinationObjectID);
}

void RegisterQuarvoDocumentDatabaseServices()
{
    // Static because its address is registered and must stay valid after this function returns.
    // Further calls register the same instance, with the state it has gathered.
    static TQuarvoDocumentServices services;
    RegisterQuarvoDocumentsClasses();
    RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(&services);
}
