/*
 * Keeps the documents of an owner, the pair of project ID and INVID, in the archive's tables and
 * the set in memory in step with them. Reading fills the set's folder tree and items and remembers
 * the tree's stored bytes in KnownTrees. A change of the set does its checks first, then locks the
 * owner's tree row, writes the rows and the tree in one unit of work, and lets the set and
 * KnownTrees follow only after the commit. The remembered bytes tell under the lock whether
 * someone else has changed the tree since; if so, the two trees are merged before writing.
 */
#include "documents/model/TQuarvoDocumentStore.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TADCAddObjectInfo.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Patterns.h"

#include <QFileInfo>
#include <QSet>

#include <functional>

namespace {

// The document's bytes (ADC_DATA) are left out on purpose, so listing an owner's documents loads
// no content; ReadDocumentData fetches it for one document. The order is that of DataColumnList.
const QString DataColumns = QStringLiteral(
    "ADC_ID, ADC_TYPE, ADC_DESC, ADC_OPT, ADC_NAME, ADC_FILE, ADC_DATE, ADC_TIME, ADC_SIZE, QUARVOGUID");
// FillItem reads these by position, for instance 3 for ADC_OPT and 8 for ADC_SIZE. A column added
// or moved here has to change in DataColumns and FillItem as well.
const QStringList DataColumnList = {QStringLiteral("ADC_ID"),   QStringLiteral("ADC_TYPE"),
                                    QStringLiteral("ADC_DESC"), QStringLiteral("ADC_OPT"),
                                    QStringLiteral("ADC_NAME"), QStringLiteral("ADC_FILE"),
                                    QStringLiteral("ADC_DATE"), QStringLiteral("ADC_TIME"),
                                    QStringLiteral("ADC_SIZE"), QStringLiteral("QUARVOGUID")};

// A null that still knows its type, so an empty date, text or blob parameter is bound as a null of
// that kind and not as a value without a type.
QVariant NullOf(QMetaType Type)
{
    return QVariant(Type);
}

// With a message number the text comes from the resources and Detail is added as a second line of
// information; with 0 Detail is the whole text. It never returns, so the code after a failed check
// may rely on what was checked.
[[noreturn]] void Refuse(quint16 Message, const QString& Detail)
{
    EQuarvoError error = Message ? EQuarvoError::CreateRes(Message) : EQuarvoError::CreateStr(Detail);
    if (Message && !Detail.isEmpty()) error.AddError(Detail);
    throw error;
}

// Max itself is still allowed: with 50, a value of 50 characters passes and one of 51 is refused.
// Blanks count, as nothing is trimmed here.
void CheckLength(const QString& What, const QString& Value, int Max)
{
    // The value goes in last, so a place marker such as %1 inside it is not filled by a later
    // argument. Only its first 40 characters are shown.
    if (Value.size() > Max)
        Refuse(0, QStringLiteral("The %1 has %2 characters, more than the %3 the archive keeps: %4")
                      .arg(What)
                      .arg(Value.size())
                      .arg(Max)
                      .arg(Value.left(40)));
}

// The point form "DD.MM.YYYY" of the records; a driver that hands the
// column over as text gives the ISO form.
double DateOfText(const QString& Text)
{
    // 0 stands for "no date" all through this file; an empty or unreadable text gives it too,
    // instead of an error.
    if (Text.isEmpty()) return 0;
    // Only the first ten characters count, which cuts off a time behind the date. "05.03.2024" is
    // read here; "2024-03-05T00:00:00" fails here and is read by the ISO attempt below.
    QDate date = QDate::fromString(Text.left(10), QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid()) date = QDate::fromString(Text.left(10), Qt::ISODate);
    double value = 0;
    if (!date.isValid() || !TryEncodeDate(date.year(), date.month(), date.day(), value)) return 0;
    return value;
}

// Texts must follow DataColumnList. A missing or null column reads as an empty text or 0. Type,
// description and date lose padding blanks because they are compared or parsed later; name and
// file name stay as stored.
void FillItem(TYClass_DocumentItem& Item, const QStringList& Texts)
{
    Item.SetADC_ID(Texts.value(0).toInt());
    Item.SetADC_TYPE(Texts.value(1).trimmed());
    Item.SetADC_DESC(Texts.value(2).trimmed());
    Item.SetADC_OPT(Texts.value(3).toInt());
    Item.SetADC_NAME(Texts.value(4));
    Item.SetADC_FILE(Texts.value(5));
    double date = DateOfText(Texts.value(6).trimmed());
    // The time counts only on top of a readable date. Without one it is dropped, so the value
    // stays 0 and the document still counts as undated.
    if (date != 0 && !Texts.value(7).trimmed().isEmpty())
        date = AddHMTextToDate(Texts.value(7).trimmed(), date);
    Item.SetADC_DATETIME(date);
    Item.SetADC_SIZE(Texts.value(8).toInt());
    Item.SetADC_GUID(Texts.value(9));
}

// Turns the level a set belongs to into the node kind whose bit CheckNewDocument looks up in the
// settings. Any other level gives adcn_Unknown.
TADCObjectNode NodeOf(TADC_TreeEntryType LinkType)
{
    switch (LinkType) {
    case AdcTet_Database: return adcn_DataBase;
    case AdcTet_Project: return adcn_Project;
    case AdcTet_Location: return adcn_Location;
    case AdcTet_InvId: return adcn_Measurementpoint;
    default: return adcn_Unknown;
    }
}

// Falls back to the root when the path is empty, is not in this tree or names something other than
// a folder. A document whose folder is gone therefore still gets a place, and callers can hand the
// result straight to AddDocument.
TYClass_DocumentStructureNode* FolderOf(TYClass_DocumentStructure& Tree, const QString& FolderPath)
{
    if (FolderPath.isEmpty()) return Tree.RootNode();
    TYClass_DocumentStructureNode* folder = Tree.FindByFinderID(FolderPath);
    return folder && folder->IsFolder() ? folder : Tree.RootNode();
}

// Takes the node out through the list that holds it. A document without a node in the tree is
// passed over, so callers need not look first.
void RemoveNode(TYClass_DocumentStructure& Tree, qint32 ID)
{
    if (TYClass_DocumentStructureNode* node = Tree.FindDocument(ID))
        if (TY_Quarvo* list = node->GetParentClass(TYClass_DocumentStructureNodes::QClass)) list->FreeI(node);
}

// The same bytes go into STRUCDEF and, after the commit, into KnownTrees, where they are compared
// with what the row holds at the next write.
QByteArray TreeBytes(TYClass_DocumentStructure& Tree)
{
    TQuarvoStream stream;
    Tree.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// CreateCopy hands back the general base class; the cast relies on the copy having the class of
// the original. Ownership passes to the new pointer without a gap.
template <class T>
QuarvoPtr<T> CopyOf(const T& Object)
{
    return QuarvoPtr<T>(static_cast<T*>(Object.CreateCopy().release()));
}

}  // namespace

// Only a reference is kept, so the database has to outlive the store.
TQuarvoDocumentStore::TQuarvoDocumentStore(TYClass_Database& Database) : FDatabase(Database)
{
    // The tree is written as an object stream: its classes need their IDs.
    RegisterQuarvoDocumentsClasses();
}

// Asked anew at each use instead of being kept, so the store holds no link of its own. A database
// without a connection object raises here, and callers need no check.
TYDOBASDatabase& TQuarvoDocumentStore::Link() const
{
    if (!FDatabase.YDODatabase())
        throw EYdoInternalError(YDO_IE_NoConnectionObject, FDatabase.DatabaseName());
    return *FDatabase.YDODatabase();
}

// For names put into SQL text. GetRecordCountPrefix is given the bare table name in this file, so
// its callers do not go through here.
QString TQuarvoDocumentStore::Table(const QString& Name) const
{
    return Link().YDO_GetSchemaPrefixTabName(Name);
}

// The key of KnownTrees, such as "P1/PROJECT". The separator keeps "P1" with "2X" apart from "P12"
// with "X". Readers and writers must build it from the same trimmed values, or a known tree is not
// found.
QString TQuarvoDocumentStore::OwnerKey(const QString& PRJID, const QString& INVID)
{
    return PRJID + QLatin1Char('/') + INVID;
}

// ---- DDL ----------------------------------------------------------------------------------

void TQuarvoDocumentStore::CheckOrCreateTables()
{
    // All commands are gathered first and run as one set, so an unknown structure stops the work
    // before any table is touched. ADC_ADCDATA is listed twice because its columns come from two
    // structures, the basic one and its extension.
    TYDOBASDatabase& link = Link();
    TYDO_DDLCommandSet commands;
    const struct {
        const char* Descriptor;
        const char* TableName;
    } tables[] = {{"ADCDATA", "ADC_ADCDATA"},
                  {"ADCDATASYSEXTSTR", "ADC_ADCDATA"},
                  {"ADCLINK", "ADC_ADCLINK"},
                  {"ADCSTRUC", "ADC_ADCSTRUC"},
                  {"ADCALIAS", "ADC_ADCALIAS"}};
    for (const auto& table : tables) {
        const QString descriptor = QString::fromLatin1(table.Descriptor);
        QuarvoPtr<TYClass_TableStructure> structure = FDatabase.DatabaseSystemStructure(descriptor);
        if (!structure) throw EYdoInternalError(YDO_IE_UnknownStructure, descriptor);
        TYDO_DDLCommand* command =
            commands.Add(tddl_CheckOrCreate, Table(QString::fromLatin1(table.TableName)),
                         DDLCommandOption(ctopt_RaiseException));
        structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
        // ADC_ID has its unique index from the structure (the GUID column
        // comes with the extension's command): IDs are drawn as MAX + 1 inside the
        // transaction, the key refuses a second row of one ID, and the
        // insert takes the next one.
        // Every list of an owner's documents selects by these two.
        if (descriptor == QLatin1String("ADCLINK"))
            command->IndexDefs.append(
                {QString(), {QStringLiteral("PRJ_ID"), QStringLiteral("INVID")}, false});
        // Unique, unlike the index of the links: an owner has one tree row. When two writers both
        // find no row and insert one, the second insert is refused instead of leaving two trees.
        if (descriptor == QLatin1String("ADCSTRUC"))
            command->IndexDefs.append({QString(), {QStringLiteral("PRJ_ID"), QStringLiteral("INVID")}, true});
    }
    link.YDO_DDLCommandSet(commands);
    // Set only once the commands have run; they are asked to raise on failure, so the flag is not
    // reached with tables missing.
    FDatabase.FHasDocumentTables = true;
}

// The table of a description type is "ADC_" plus the descriptor, so "PLAN" gives ADC_PLAN. A table
// that exists is left as it is, its columns included; a new one gets just the fields of the
// ADCDESC structure, to which the type's own fields are not added here.
void TQuarvoDocumentStore::CheckDescriptionTable(const QString& Descriptor)
{
    const QString table = Table(QStringLiteral("ADC_") + Descriptor);
    if (Link().TableInDBExists(table)) return;
    QuarvoPtr<TYClass_TableStructure> structure =
        FDatabase.DatabaseSystemStructure(QStringLiteral("ADCDESC"));
    if (!structure) throw EYdoInternalError(YDO_IE_UnknownStructure, QStringLiteral("ADCDESC"));
    TYDO_DDLCommandSet commands;
    TYDO_DDLCommand* command =
        commands.Add(tddl_CheckOrCreate, table, DDLCommandOption(ctopt_RaiseException));
    structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
    Link().YDO_DDLCommandSet(commands);
}

// ---- Reads --------------------------------------------------------------------------------

void TQuarvoDocumentStore::ReadDocumentsOfObject(TYClass_DocumentsOfObject& Set,
                                                 const TADCAliasNames* Aliases,
                                                 const QStringList* DefaultTree)
{
    // PRJID and INVID must be set by the caller; the tree's nodes and the items in the set are
    // replaced. Item pointers taken from the set before this call must not be used afterwards.
    TYDOBASDatabase& link = Link();
    const QVariantMap owner = {{QStringLiteral("PRJ_ID"), Set.PRJID}, {QStringLiteral("INVID"), Set.INVID}};
    TYClass_DocumentStructure* tree = Set.DocumentStructure();
    tree->RootNode()->ChildNodes()->FreeAll();
    // The tree counts as new until a row is found below. The structure object itself stays and is
    // only emptied, so a pointer to it survives the read.
    tree->NewDocTree = true;
    tree->DocTreeChanged = false;
    // The row is counted apart from reading the blob because an empty STRUCDEF and a missing row
    // would look the same. A row with an empty tree is not a new tree.
    const qint64 rows =
        link.GetRecordCountPrefix(QStringLiteral("ADC_ADCSTRUC"), QStringLiteral("PRJ_ID"),
                                  QStringLiteral("PRJ_ID = :PRJ_ID AND INVID = :INVID"), owner);
    QByteArray bytes;
    if (rows > 0) {
        tree->NewDocTree = false;
        TQuarvoStream stream;
        link.YDO_GetBlobData(
            QStringLiteral("SELECT STRUCDEF FROM %1 WHERE PRJ_ID = :PRJ_ID AND INVID = :INVID")
                .arg(Table("ADC_ADCSTRUC")),
            owner, stream);
        bytes = stream.Bytes();
        if (!bytes.isEmpty()) try {
                stream.SetPosition(0);
                tree->LoadQuarvoClassFromStream(stream);
            } catch (...) {
                // The documents are rows of their own: a tree that cannot be
                // read is rebuilt from them.
                QuarvoLogCaught(QStringLiteral("The folder tree of %1/%2 cannot be read and is rebuilt")
                                    .arg(Set.PRJID, Set.INVID));
                // Loading may have stopped halfway, so the nodes read so far are thrown away and
                // the tree is put back into its state after creation before the documents are
                // placed.
                tree->RootNode()->ChildNodes()->FreeAll();
                tree->AfterCreateOrLoad();
            }
    }
    // The raw bytes are remembered even when they could not be read or no row exists. With no row
    // they are empty, so a tree that another writer stores in the meantime differs at the next
    // write and is merged.
    KnownTrees.insert(OwnerKey(Set.PRJID, Set.INVID), bytes);

    TYClass_DocumentItems* items = Set.DocumentItems();
    items->FreeAll();
    QList<bool> present;
    // The links are asked in a subquery instead of a join, so a document linked twice to this
    // owner still comes once. The order by ID makes repeated reads give the same sequence.
    link.ReadRowTexts(
        QStringLiteral("SELECT %1 FROM %2 WHERE ADC_ID IN (SELECT ADC_ID FROM %3 WHERE PRJ_ID = :PRJ_ID "
                       "AND INVID = :INVID) ORDER BY ADC_ID")
            .arg(DataColumns, Table("ADC_ADCDATA"), Table("ADC_ADCLINK")),
        owner, DataColumnList, present, [&](const QStringList& Texts) {
            // A row without a type is not shown; CheckNewDocument refuses to write one.
            if (Texts.value(1).trimmed().isEmpty()) return;
            auto* item = items->AddClassToCollection<TYClass_DocumentItem>();
            FillItem(*item, Texts);
            // The link fields are filled from the set that was asked for, as the query reads no
            // columns of the link table.
            item->SetADCLink_DatabaseName(FDatabase.DatabaseName());
            item->SetADCLink_PRJID(Set.PRJID);
            item->SetADCLink_INVID(Set.INVID);
        });
    // Comes last because it needs both sides, the tree and the items just read. Both pointers may
    // be null, as DeleteDocumentsOfObject passes them.
    Set.CheckDocumentStructure(Aliases, DefaultTree);
}

// Puts the stored bytes into the item and unpacks them on request. Without UnZip a compressed
// document stays packed, and the item's flag still says so.
void TQuarvoDocumentStore::ReadDocumentData(TYClass_DocumentItem& Item, bool UnZip)
{
    TQuarvoStream stream;
    Link().YDO_GetBlobData(
        QStringLiteral("SELECT ADC_DATA FROM %1 WHERE ADC_ID = :ADC_ID").arg(Table("ADC_ADCDATA")),
        {{QStringLiteral("ADC_ID"), Item.ADC_ID()}}, stream);
    // No bytes are right only for an uncompressed document of size 0. A packed one has bytes even
    // when its content is empty, since an archive without entries still has its end record.
    if (stream.Size() == 0 && (Item.ADC_SIZE() != 0 || Item.DataCompressed()))
        throw EQuarvoError::CreateRes(2886);
    Item.SetData(stream.Bytes());
    if (UnZip && Item.DataCompressed()) try {
            Item.UnZip(false);
        } catch (...) {
            // Drops the data when unpacking fails, so the item is not left with packed or
            // half-unpacked bytes that a caller could take for the content.
            Item.UnLoadData();
            throw;
        }
}

// Reads one document without its set. The result is null when no row has the ID. The owner comes
// from a second query: without a link row the two fields are not set, and with several the last
// one read stays.
QuarvoPtr<TYClass_DocumentItem> TQuarvoDocumentStore::ReadDocumentItem(qint32 ID)
{
    QuarvoPtr<TYClass_DocumentItem> item;
    QList<bool> present;
    const QVariantMap id = {{QStringLiteral("ADC_ID"), ID}};
    Link().ReadRowTexts(
        QStringLiteral("SELECT %1 FROM %2 WHERE ADC_ID = :ADC_ID").arg(DataColumns, Table("ADC_ADCDATA")), id,
        DataColumnList, present, [&](const QStringList& Texts) {
            if (item) return;
            item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
            FillItem(*item, Texts);
            item->SetADCLink_DatabaseName(FDatabase.DatabaseName());
        });
    if (!item) return item;
    Link().ReadRowTexts(
        QStringLiteral("SELECT PRJ_ID, INVID FROM %1 WHERE ADC_ID = :ADC_ID").arg(Table("ADC_ADCLINK")), id,
        {QStringLiteral("PRJ_ID"), QStringLiteral("INVID")}, present, [&](const QStringList& Texts) {
            item->SetADCLink_PRJID(Texts.value(0).trimmed());
            item->SetADCLink_INVID(Texts.value(1).trimmed());
        });
    return item;
}

// Replaces the whole list with the names as they appear in paths, each between dollar signs. Rows
// lacking a name or a text are passed over.
void TQuarvoDocumentStore::ReadAliasNames(TADCAliasNames& Aliases, const QString& ProgramDataFolder)
{
    Aliases.Clear();
    QList<bool> present;
    Link().ReadRowTexts(QStringLiteral("SELECT ALIAS_ID, ALIAS_NAME, ALIAS_TEXT FROM %1 ORDER BY ALIAS_ID")
                            .arg(Table("ADC_ADCALIAS")),
                        {}, {QStringLiteral("ALIAS_NAME"), QStringLiteral("ALIAS_TEXT")}, present,
                        [&](const QStringList& Texts) {
                            // The texts follow the list of names given to ReadRowTexts, not the
                            // SELECT: ALIAS_ID is selected but not asked for, so position 0 is
                            // ALIAS_NAME.
                            const QString name = Texts.value(0).trimmed();
                            QString text = Texts.value(1).trimmed();
                            if (name.isEmpty() || text.isEmpty()) return;
                            // The program folder is filled in while reading, in any spelling of
                            // upper and lower case. With the folder "D:/data", a row DOCS holding
                            // "$%QUARVOROOT$/files" becomes "$DOCS$" for "D:/data/files".
                            text.replace(QStringLiteral("$%QUARVOROOT$"), ProgramDataFolder,
                                         Qt::CaseInsensitive);
                            Aliases.Add(QLatin1Char('$') + name + QLatin1Char('$'), text);
                        });
    // Only a database kept in a file has a folder of its own. The alias is worked out from the
    // file's present place and not stored, so for "/work/a.db" it gives "/work" and follows a
    // moved database at the next read.
    if (Link().YDO_IsFileDataBase()) {
        const QString file = Link().DesktopDBFileName();
        if (!file.isEmpty())
            Aliases.Add(QStringLiteral("$%DBROOT$"), QFileInfo(file).absolutePath()).RemoveFolders =
                QStringLiteral("0");
    }
}

// The rows as stored, unlike ReadAliasNames: incomplete rows are included and "$%QUARVOROOT$" is
// not replaced. A row can therefore be changed and given to SaveAliasRow without fixing this
// computer's folder in it.
QList<TADCAliasRow> TQuarvoDocumentStore::ReadAliasRows()
{
    QList<TADCAliasRow> rows;
    QList<bool> present;
    Link().ReadRowTexts(
        QStringLiteral("SELECT ALIAS_ID, ALIAS_NAME, ALIAS_TEXT FROM %1 ORDER BY ALIAS_ID")
            .arg(Table("ADC_ADCALIAS")),
        {}, {QStringLiteral("ALIAS_ID"), QStringLiteral("ALIAS_NAME"), QStringLiteral("ALIAS_TEXT")}, present,
        [&](const QStringList& Texts) {
            rows.append(
                {Texts.value(0).trimmed().toInt(), Texts.value(1).trimmed(), Texts.value(2).trimmed()});
        });
    return rows;
}

// Makes an empty table with its own copy of the structure, so Structure is not changed when the
// key has to be added.
QuarvoPtr<TYClass_Table> TQuarvoDocumentStore::NewDescriptionTable(const TYClass_TableStructure& Structure)
{
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_TableStructure* own = rows->TableStructure();
    own->AssignClass(&Structure);
    // The key comes first, as the registration makes the table: a type's
    // structure lists only the fields it describes.
    if (own->FieldDefs()->FindFieldIndex(QStringLiteral("ADC_ID")) < 0) {
        // Appending the key to the existing fields would put it last, so a new list is built:
        // fields TITLE and AUTHOR become ADC_ID, TITLE, AUTHOR. Skipping existing names keeps a
        // field found in both structures from coming twice.
        QuarvoPtr<TYClass_TableStructure> key = FDatabase.DatabaseSystemStructure(QStringLiteral("ADCDESC"));
        if (!key) throw EYdoInternalError(YDO_IE_UnknownStructure, QStringLiteral("ADCDESC"));
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AppendFields(key->FieldDefs(), AppendFieldsSkipExisting, QString());
        fields->AppendFields(Structure.FieldDefs(), AppendFieldsSkipExisting, QString());
        own->FieldDefs()->AssignClass(fields.get());
    }
    return rows;
}

// Returns false, with the item unchanged, when there is no description type, no valid ID or no
// table for the type. On true the item holds a table with exactly one record, whether or not a row
// was stored.
bool TQuarvoDocumentStore::LoadDocumentDescription(TYClass_DocumentItem& Item,
                                                   const TYClass_TableStructure& Structure)
{
    const QString descriptor = Item.ADC_DESC().trimmed();
    if (descriptor.isEmpty() || Item.ADC_ID() <= 0) return false;
    const QString table = Table(QStringLiteral("ADC_") + descriptor);
    if (!Link().TableInDBExists(table)) return false;
    QuarvoPtr<TYClass_Table> rows = NewDescriptionTable(Structure);
    TYClass_TableStructure* own = rows->TableStructure();
    Link().ReadTableContent(QStringLiteral("SELECT * FROM %1 WHERE ADC_ID = :ADC_ID").arg(table),
                            {{QStringLiteral("ADC_ID"), Item.ADC_ID()}}, *rows, 0);
    // Surplus records go from the end, so the first one read stays. This trims the table in
    // memory; the rows in the database are not touched.
    while (rows->GetRecordCount() > 1)
        rows->DeleteRecord(rows->GetRecordCount() - 1);
    if (rows->GetRecordCount() == 0) {
        // No row yet: a blank record carrying the document's ID takes its place and is marked new,
        // so it can be filled in like a stored one. HandleDescription turns an update into an
        // insert while the row is missing.
        TYClass_Record* record = rows->AppendRecord();
        record->SetValueInt(own->FieldDefs()->FindFieldIndex(QStringLiteral("ADC_ID")), Item.ADC_ID());
        record->SetRecordState(trst_new);
    } else {
        rows->GetRecord(0)->SetRecordState(trst_read);
    }
    Item.SetDescTable(std::move(rows));
    return true;
}

// An ID above 0 changes that row; otherwise a row is added under the next number. The ID of the
// row comes back in both cases, so a caller learns the new one.
qint32 TQuarvoDocumentStore::SaveAliasRow(const TADCAliasRow& Row)
{
    CheckLength(QStringLiteral("alias name"), Row.Name, 50);
    CheckLength(QStringLiteral("alias folder"), Row.Folder, 254);
    if (FDatabase.INFO_DocumentsReadOnly()) Refuse(2624, QString());
    qint32 id = Row.ID;
    // Leaving this block by an exception skips Commit, and then nothing of the change is kept. The
    // other writing methods use the unit in the same way.
    TYDOUnitOfWork work(Link());
    if (id > 0) {
        Link().ExecuteSQL(
            QStringLiteral(
                "UPDATE %1 SET ALIAS_NAME = :ALIAS_NAME, ALIAS_TEXT = :ALIAS_TEXT WHERE ALIAS_ID = :ALIAS_ID")
                .arg(Table("ADC_ADCALIAS")),
            {{QStringLiteral("ALIAS_NAME"), Row.Name},
             {QStringLiteral("ALIAS_TEXT"), Row.Folder},
             {QStringLiteral("ALIAS_ID"), id}});
    } else {
        QStringList highest;
        Link().ReadFieldValues(QStringLiteral("SELECT MAX(ALIAS_ID) FROM %1").arg(Table("ADC_ADCALIAS")), {},
                               highest);
        // In an empty table MAX gives null, which reads as 0, so the first alias gets ID 1; with 7
        // as the highest the next is 8.
        id = highest.value(0).trimmed().toInt() + 1;
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:ALIAS_ID, "
                           ":ALIAS_NAME, :ALIAS_TEXT)")
                .arg(Table("ADC_ADCALIAS")),
            {{QStringLiteral("ALIAS_ID"), id},
             {QStringLiteral("ALIAS_NAME"), Row.Name},
             {QStringLiteral("ALIAS_TEXT"), Row.Folder}});
    }
    Step(QStringLiteral("alias"));
    work.Commit();
    return id;
}

void TQuarvoDocumentStore::DeleteAliasRow(qint32 ID)
{
    // Refused before the unit is opened. How many rows the DELETE met is not looked at, so an ID
    // without a row ends like any other.
    if (FDatabase.INFO_DocumentsReadOnly()) Refuse(2624, QString());
    TYDOUnitOfWork work(Link());
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE ALIAS_ID = :ALIAS_ID").arg(Table("ADC_ADCALIAS")),
                      {{QStringLiteral("ALIAS_ID"), ID}});
    Step(QStringLiteral("alias"));
    work.Commit();
}

// DISTINCT gives an owner once however many documents it has. The list comes from the links, so an
// owner with folders but no documents is missing from it; DeleteDocumentsOfObject adds those from
// the tree table. The values are trimmed to fit OwnerKey.
QList<QPair<QString, QString>> TQuarvoDocumentStore::OwnersWithDocuments(const QString& ProjectID)
{
    QList<QPair<QString, QString>> owners;
    QList<bool> present;
    Link().ReadRowTexts(
        QStringLiteral("SELECT DISTINCT PRJ_ID, INVID FROM %1 WHERE PRJ_ID = :PRJ_ID ORDER BY INVID")
            .arg(Table("ADC_ADCLINK")),
        {{QStringLiteral("PRJ_ID"), ProjectID}}, {QStringLiteral("PRJ_ID"), QStringLiteral("INVID")}, present,
        [&](const QStringList& Texts) {
            owners.append({Texts.value(0).trimmed(), Texts.value(1).trimmed()});
        });
    return owners;
}

// ---- Checks -------------------------------------------------------------------------------

void TQuarvoDocumentStore::CheckNewDocument(const TYClass_DocumentsOfObject& Set,
                                            const TADCNewDocument& Document) const
{
    // Raises at the first rule that is broken and changes nothing. The lengths come first, then
    // the write protection, then what the settings allow, so a document with several faults
    // reports the earliest of these.
    if (!Document.Item) Refuse(0, QStringLiteral("No document to add."));
    const TYClass_DocumentItem& item = *Document.Item;
    const QString type = item.ADC_TYPE().trimmed();
    if (type.isEmpty()) Refuse(2855, QString());
    if (type.size() > 8)
        Refuse(2855, QStringLiteral("The document type '%1' has more than 8 characters.").arg(type));
    CheckLength(QStringLiteral("document name"), item.ADC_NAME(), 254);
    CheckLength(QStringLiteral("file name"), item.ADC_FILE(), 254);
    CheckLength(QStringLiteral("description type"), item.ADC_DESC(), 8);
    CheckLength(QStringLiteral("project ID"), Set.PRJID, 6);
    CheckLength(QStringLiteral("owner"), Set.INVID, 16);
    if (FDatabase.INFO_DocumentsReadOnly() || Set.DocumentsReadOnly) Refuse(2624, QString());

    const TYClass_DatabaseSettings* databaseSettings = FDatabase.Settings();
    const TYClass_DatabaseSettingsDocuments* settings =
        databaseSettings ? databaseSettings->GetDocumentSettings() : nullptr;
    // Without settings the checks of level and kind are left out; the type is still checked below,
    // with null settings passed to DOCUMENTS_GetTypeInfo.
    if (settings) {
        // ObjectNodes holds one bit for each level. If only the bit for locations is set, a
        // document for a project is refused even though documents are enabled.
        if (!settings->Enabled() || !(settings->ObjectNodes() & ADCNodeBit(NodeOf(Set.LinkType))))
            Refuse(0, QStringLiteral("This database keeps no documents at this level."));
        if ((item.IsURL() && !settings->AllowURL()) || (item.IsADCL() && !settings->AllowLinks()) ||
            (item.IsNULL() && !settings->AllowNULL()))
            Refuse(0, QStringLiteral("This database keeps no entries of the kind %1.").arg(type));
    }
    // These entries have passed the level and kind checks but are not held to the rules for single
    // types that follow.
    if (item.IsUAN()) return;
    const TADCAddObjectInfo info = DOCUMENTS_GetTypeInfo(settings, type);
    if (!info.CanAdd) Refuse(0, QStringLiteral("This database keeps no documents of the type %1.").arg(type));
    // A type can be allowed in general and still be barred from one way of keeping it. An item
    // that is neither stored in the database nor a link to a file needs only CanAdd.
    if (item.StoredInDB() && !info.CanStoreInDB)
        Refuse(0, QStringLiteral("Documents of the type %1 cannot be stored in this database.").arg(type));
    if (item.IsLinkToFile() && !info.CanStoreLink)
        Refuse(0, QStringLiteral("Documents of the type %1 cannot be linked in this database.").arg(type));
}

// Meant for a catch block and raises for every error it is given; Error must not be null. Errors
// of other kinds leave the try unchanged.
void TQuarvoDocumentStore::RaiseWriteError(std::exception_ptr Error) const
{
    try {
        std::rethrow_exception(Error);
    } catch (const EYdoDatabaseError& E) {
        // MySQL and MariaDB refuse a statement larger than max_allowed_packet, which a big
        // document can reach even below the archive's own limits. Message 2887, also used for
        // oversized documents, takes the error's place, and the driver's text is kept as detail.
        if (E.DriverText().contains(QStringLiteral("max_allowed_packet"), Qt::CaseInsensitive) ||
            E.DriverText().contains(QStringLiteral("packet bigger"), Qt::CaseInsensitive)) {
            EQuarvoError size = EQuarvoError::CreateRes(2887);
            size.AddError(E.DriverText());
            throw size;
        }
        throw;
    }
}

// ---- The owner's tree inside a transaction --------------------------------------------------

QuarvoPtr<TYClass_DocumentStructure>
TQuarvoDocumentStore::LockAndReadTree(const TYClass_DocumentsOfObject& Set, bool& RowExists)
{
    // Must run inside an open unit of work, or the lock ends with the UPDATE. A null result means
    // that the set's own tree can be written: there is no row (RowExists false), or the stored
    // tree is unchanged or unreadable (RowExists true). Any other result is the merged tree.
    TYDOBASDatabase& link = Link();
    const QVariantMap owner = {{QStringLiteral("PRJ_ID"), Set.PRJID}, {QStringLiteral("INVID"), Set.INVID}};
    // A change that changes nothing takes the row's lock on every system,
    // so the read below sees what no one else changes before the commit.
    // (MySQL and MariaDB count only rows whose values changed, so whether
    // the row is there is asked after the lock.)
    link.ExecuteSQLRowCount(
        QStringLiteral("UPDATE %1 SET PRJ_ID = PRJ_ID WHERE PRJ_ID = :PRJ_ID AND INVID = :INVID")
            .arg(Table("ADC_ADCSTRUC")),
        owner);
    RowExists = link.GetRecordCountPrefix(QStringLiteral("ADC_ADCSTRUC"), QStringLiteral("PRJ_ID"),
                                          QStringLiteral("PRJ_ID = :PRJ_ID AND INVID = :INVID"), owner) > 0;
    if (!RowExists) return nullptr;
    TQuarvoStream stream;
    link.YDO_GetBlobData(QStringLiteral("SELECT STRUCDEF FROM %1 WHERE PRJ_ID = :PRJ_ID AND INVID = :INVID")
                             .arg(Table("ADC_ADCSTRUC")),
                         owner, stream);
    const QString key = OwnerKey(Set.PRJID, Set.INVID);
    // Equal bytes mean that no one has written another tree since this store last read or wrote
    // it, so there is nothing to merge. The test with contains is needed because value gives empty
    // bytes for an unknown owner, which would match an empty blob.
    if (KnownTrees.contains(key) && KnownTrees.value(key) == stream.Bytes()) return nullptr;
    auto stored = TY_Quarvo::CreateRoot<TYClass_DocumentStructure>();
    if (stream.Size() > 0) try {
            stream.SetPosition(0);
            stored->LoadQuarvoClassFromStream(stream);
        } catch (...) {
            QuarvoLogCaught(
                QStringLiteral("The stored folder tree of %1/%2 cannot be read; this one replaces it")
                    .arg(Set.PRJID, Set.INVID));
            return nullptr;
        }
    // This set's documents keep their places; those another writer added
    // come along.
    auto merged = CopyOf(*Set.DocumentStructure());
    QList<qint32> theirs;
    stored->GetChildDocuments(nullptr, theirs);
    for (qint32 id : theirs) {
        // With 5 and 6 in this set and 5, 6 and 9 in the stored tree, only 9 is added. It goes
        // into the folder of the same path, or to the root when this set's tree has no such
        // folder.
        if (merged->FindDocument(id)) continue;
        const TYClass_DocumentStructureNode* node = stored->FindDocument(id);
        const TYClass_DocumentStructureNode* parent = node ? node->ParentNode() : nullptr;
        merged->AddDocument(FolderOf(*merged, parent ? parent->FullFolderName() : QString()), id);
    }
    return merged;
}

// The result is a copy in every case, so the set's tree stays as it was until the commit and needs
// no repair after a failure. Taking the tree also locks the row, which is why it opens each unit
// that writes one.
QuarvoPtr<TYClass_DocumentStructure> TQuarvoDocumentStore::WorkingTree(const TYClass_DocumentsOfObject& Set,
                                                                       bool& RowExists)
{
    if (QuarvoPtr<TYClass_DocumentStructure> merged = LockAndReadTree(Set, RowExists)) return merged;
    return CopyOf(*Set.DocumentStructure());
}

// RowExists must come from WorkingTree in the same unit, as it decides between UPDATE and INSERT.
// The bytes are returned for KnownTrees; the caller enters them only after the commit, because
// bytes that were rolled back would not match the row.
QByteArray TQuarvoDocumentStore::WriteTree(const TYClass_DocumentsOfObject& Set,
                                           TYClass_DocumentStructure& Tree, bool RowExists)
{
    const QByteArray bytes = TreeBytes(Tree);
    const QVariantMap params = {{QStringLiteral("PRJ_ID"), Set.PRJID},
                                {QStringLiteral("INVID"), Set.INVID},
                                {QStringLiteral("STRUCDEF"), bytes}};
    if (RowExists)
        Link().ExecuteSQL(
            QStringLiteral("UPDATE %1 SET STRUCDEF = :STRUCDEF WHERE PRJ_ID = :PRJ_ID AND INVID = :INVID")
                .arg(Table("ADC_ADCSTRUC")),
            params);
    else
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, INVID, STRUCDEF) VALUES (:PRJ_ID, :INVID, :STRUCDEF)")
                .arg(Table("ADC_ADCSTRUC")),
            params);
    return bytes;
}

// Opens no unit of its own, so the caller must have one around it, or a failure could leave part
// of the rows. The links are deleted by document ID alone, so the document disappears for every
// owner it is linked to.
void TQuarvoDocumentStore::DeleteRows(const TYClass_DocumentItem& Item)
{
    TYDOBASDatabase& link = Link();
    const QVariantMap id = {{QStringLiteral("ADC_ID"), Item.ADC_ID()}};
    if (!Item.ADC_DESC().trimmed().isEmpty()) {
        const QString table = Table(QStringLiteral("ADC_") + Item.ADC_DESC().trimmed());
        // The descriptor on a document does not prove that its table was ever made, and a DELETE
        // on a missing table would fail the whole unit.
        if (link.TableInDBExists(table))
            link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE ADC_ID = :ADC_ID").arg(table), id);
    }
    link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE ADC_ID = :ADC_ID").arg(Table("ADC_ADCLINK")), id);
    link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE ADC_ID = :ADC_ID").arg(Table("ADC_ADCDATA")), id);
}

// ---- Writes -------------------------------------------------------------------------------

QList<qint32> TQuarvoDocumentStore::AddDocuments(TYClass_DocumentsOfObject& Set,
                                                 std::vector<TADCNewDocument>& Documents)
{
    // With no IDs to replace, every document is simply added to its folder.
    return AddOrReplaceDocuments(Set, Documents, QList<qint32>());
}

// Document is moved from, so the caller's copy is empty afterwards even when the call fails. The
// new document gets an ID of its own, which is returned; it takes over the old one's place in the
// tree.
qint32 TQuarvoDocumentStore::ReplaceDocument(TYClass_DocumentsOfObject& Set, TADCNewDocument& Document,
                                             qint32 OldID)
{
    std::vector<TADCNewDocument> documents;
    documents.push_back(std::move(Document));
    const QList<qint32> ids = AddOrReplaceDocuments(Set, documents, {OldID});
    return ids.value(0);
}

// Works in three stages: check and pack everything, write it all in one unit, then bring the set
// up to date. A refusal in the first or an error in the second leaves the set's items and tree
// unchanged.
QList<qint32> TQuarvoDocumentStore::AddOrReplaceDocuments(TYClass_DocumentsOfObject& Set,
                                                          std::vector<TADCNewDocument>& Documents,
                                                          const QList<qint32>& Replaced)
{
    TYDOBASDatabase& link = Link();
    // The documents given way to: each must exist and may be deleted.
    std::vector<TYClass_DocumentItem*> oldItems(Documents.size(), nullptr);
    // The two lists are paired by position: with {0, 12} the first document is added and the
    // second replaces document 12. A shorter list adds the rest; IDs beyond the last document are
    // ignored.
    for (int i = 0; i < Replaced.size() && size_t(i) < Documents.size(); ++i) {
        if (Replaced.at(i) == 0) continue;
        TYClass_DocumentItem* old = Set.FindADCObjectByID(Replaced.at(i));
        if (!old) Refuse(14, QString::number(Replaced.at(i)));
        if (old->IsReadOnly() || FDatabase.INFO_DocumentsReadOnly() || Set.DocumentsReadOnly)
            Refuse(2624, old->ADC_NAME());
        oldItems[size_t(i)] = old;
    }
    const TYClass_DatabaseSettings* databaseSettings = FDatabase.Settings();
    const TYClass_DatabaseSettingsDocuments* settings =
        databaseSettings ? databaseSettings->GetDocumentSettings() : nullptr;
    // What goes into each row, worked out before anything is written: the
    // flag and the size always describe the bytes written.
    struct TRow {
        QVariant Data;
        qint32 Size = 0;
        qint32 Options = 0;
        QString DescTable;
    };
    // Kept in the order of Documents, so the same index finds a document and its prepared row in
    // both loops below.
    std::vector<TRow> rows;
    for (TADCNewDocument& document : Documents) {
        CheckNewDocument(Set, document);
        TYClass_DocumentItem& item = *document.Item;
        TRow row;
        // The flag for packed data is cleared first and set again only where the bytes really are
        // packed. The other option bits pass through unchanged.
        row.Options = item.ADC_OPT() & ~ADC_OPT_DataCompressed;
        if (item.StoredInDB()) {
            const TADCAddObjectInfo info = DOCUMENTS_GetTypeInfo(settings, item.ADC_TYPE());
            bool zip = document.Zip;
            // The settings of the type win over the caller: a type that is kept compressed only is
            // packed even with Zip false, and one kept uncompressed only is not packed here even
            // with Zip true.
            if (info.ZipOption == zo_compressedOnly) zip = true;
            if (info.ZipOption == zo_uncompressedOnly) zip = false;
            QByteArray bytes = item.ADC_DATA() ? item.ADC_DATA()->Bytes() : QByteArray("", 0);
            if (item.DataCompressed()) {
                // Already packed by the caller: it must really be an archive.
                auto probe = CopyOf(item);
                // Unpacks a copy as a trial, so the item keeps its packed bytes for the row. A
                // broken archive raises here, before the unit of work is opened.
                probe->CopyADC_DATA(item);
                probe->UnZip(true);
                row.Options |= ADC_OPT_DataCompressed;
            } else if (zip) {
                TQuarvoStream zipped;
                zipped.SetBytes(bytes);
                ZipStreamInPlace(zipped, item.GetZipName());
                bytes = zipped.Bytes();
                row.Options |= ADC_OPT_DataCompressed;
            }
            // MaxDBSize counts in units of 1024 bytes: 2048 allows 2,097,152 bytes, and 0 sets no
            // limit for the type, leaving just the general one. Widening before the multiplication
            // keeps large settings from overflowing. The packed size is what is measured.
            const qint64 limit = qint64(info.MaxDBSize) * 1024;
            if (bytes.size() > ADC_MaxDocumentBytes || (limit > 0 && bytes.size() > limit))
                Refuse(2887, QStringLiteral("%1: %2 bytes").arg(item.ADC_NAME()).arg(bytes.size()));
            // An empty document must be bound as an empty blob and not as NULL, which is what
            // entries kept outside the database get.
            if (bytes.isNull()) bytes = QByteArray("", 0);
            row.Data = bytes;
            row.Size = qint32(bytes.size());
        } else {
            row.Data = NullOf(QMetaType::fromType<QByteArray>());
        }
        if (!item.ADC_DESC().trimmed().isEmpty()) {
            row.DescTable = Table(QStringLiteral("ADC_") + item.ADC_DESC().trimmed());
            // An empty name later means that no description row is written. The document is still
            // added, with its ADC_DESC kept.
            if (!link.TableInDBExists(row.DescTable)) row.DescTable.clear();
        }
        // An ID the item brings along is kept; just an empty one is filled.
        if (item.ADC_GUID().isEmpty()) item.SetADC_GUID(CreateGUIDString());
        rows.push_back(std::move(row));
    }

    QList<qint32> ids;
    QuarvoPtr<TYClass_DocumentStructure> tree;
    QByteArray written;
    try {
        TYDOUnitOfWork work(link);
        bool rowExists = false;
        // Locks the owner's tree before the first insert, so another writer of the same tree row
        // waits until all documents and the tree are in.
        tree = WorkingTree(Set, rowExists);
        for (size_t i = 0; i < Documents.size(); ++i) {
            const TYClass_DocumentItem& item = *Documents[i].Item;
            const TRow& row = rows[i];
            const double when = item.ADC_DATETIME();
            int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
            // An undated document gets NULL for both date and time, never one without the other.
            // The time is kept to the minute, so 9:05:47 becomes "09:05" and reads back without
            // the seconds.
            const bool dated = when != 0 && TryDecodeDate(when, y, m, d) && TryDecodeTime(when, h, n, s, ms);
            const QVariantMap values = {
                {QStringLiteral("ADC_TYPE"), item.ADC_TYPE().trimmed()},
                {QStringLiteral("ADC_DESC"), item.ADC_DESC().trimmed()},
                {QStringLiteral("ADC_OPT"), row.Options},
                {QStringLiteral("ADC_NAME"), item.ADC_NAME()},
                {QStringLiteral("ADC_FILE"), item.StoredInDB() ? QString() : item.ADC_FILE()},
                {QStringLiteral("ADC_DATE"),
                 dated ? QVariant(QDate(y, m, d)) : NullOf(QMetaType::fromType<QDate>())},
                {QStringLiteral("ADC_TIME"), dated ? QVariant(QStringLiteral("%1:%2")
                                                                  .arg(h, 2, 10, QLatin1Char('0'))
                                                                  .arg(n, 2, 10, QLatin1Char('0')))
                                                   : NullOf(QMetaType::fromType<QString>())},
                {QStringLiteral("ADC_SIZE"), row.Size},
                {QStringLiteral("ADC_DATA"), row.Data},
                {QStringLiteral("QUARVOGUID"), item.ADC_GUID()}};
            // ADC_ID is missing from the values because InsertWithFreeID draws it. The ID it
            // returns ties the link, the description and the tree node to this row, so the insert
            // has to come first.
            const qint32 id = link.InsertWithFreeID(
                Table("ADC_ADCDATA"), QStringLiteral("ADC_ID"),
                QStringLiteral(
                    "INSERT INTO %1 (ADC_ID, ADC_TYPE, ADC_DESC, ADC_OPT, ADC_NAME, ADC_FILE, ADC_DATE, "
                    "ADC_TIME, ADC_SIZE, ADC_DATA, QUARVOGUID) VALUES (:ADC_ID, :ADC_TYPE, :ADC_DESC, "
                    ":ADC_OPT, :ADC_NAME, :ADC_FILE, :ADC_DATE, :ADC_TIME, :ADC_SIZE, :ADC_DATA, "
                    ":QUARVOGUID)")
                    .arg(Table("ADC_ADCDATA")),
                values);
            Step(QStringLiteral("data"));
            link.ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (:ADC_ID, :PRJ_ID, :INVID)")
                    .arg(Table("ADC_ADCLINK")),
                {{QStringLiteral("ADC_ID"), id},
                 {QStringLiteral("PRJ_ID"), Set.PRJID},
                 {QStringLiteral("INVID"), Set.INVID}});
            Step(QStringLiteral("link"));
            if (!row.DescTable.isEmpty()) {
                // The description goes into its table under the new ID. This needs a record whose
                // fields include ADC_ID; without one the row is added with the key alone, to be
                // filled later.
                TYClass_Record* record = item.ADC_DESCRecord();
                const int key = record && record->TableFieldDefs()
                                    ? record->TableFieldDefs()->FindFieldIndex(QStringLiteral("ADC_ID"))
                                    : -1;
                if (key >= 0) {
                    // The ID is put into a copy, so the caller's record still has its old key if
                    // the unit fails.
                    auto copy = CopyOf(*record);
                    copy->SetValueInt(key, id);
                    link.IDCMD_RecordActionExecute(tecmd_insert, *copy, *record->TableFieldDefs(),
                                                   QStringLiteral("ADC_ID"), row.DescTable);
                } else {
                    link.ExecuteSQL(
                        QStringLiteral("INSERT INTO %1 (ADC_ID) VALUES (:ADC_ID)").arg(row.DescTable),
                        {{QStringLiteral("ADC_ID"), id}});
                }
            }
            Step(QStringLiteral("description"));
            // The node is looked up in the working tree, which may be a merged one, and not in the
            // set's own tree.
            TYClass_DocumentStructureNode* oldNode =
                oldItems[i] ? tree->RootNode()->FindDocument(oldItems[i]->ADC_ID()) : nullptr;
            if (oldItems[i]) {
                // The old document goes in the same transaction: a failure
                // anywhere before the commit leaves it, its link and its node.
                DeleteRows(*oldItems[i]);
                Step(QStringLiteral("replace"));
            }
            // The node is kept and just gets the new ID: when 31 replaces 12, it stands in 12's
            // folder and FolderPath is not used. If the old document had no node, the new one is
            // placed like an added one.
            if (oldNode)
                oldNode->SetDocumentID(id);
            else
                tree->AddDocument(FolderOf(*tree, Documents[i].FolderPath), id);
            ids.append(id);
        }
        // Sorted once after all documents are in and before the tree is turned into bytes, so the
        // stored order and the one the set takes over are the same.
        tree->SortStructure();
        written = WriteTree(Set, *tree, rowExists);
        Step(QStringLiteral("tree"));
        work.Commit();
    } catch (...) {
        // Always raises, so the code below runs only after a successful commit and can count on
        // one ID for each document.
        RaiseWriteError(std::current_exception());
    }

    // Committed: now the objects follow.
    for (size_t i = 0; i < Documents.size(); ++i) {
        // The set takes over the item; the caller's entries in Documents are left without one.
        QuarvoPtr<TYClass_DocumentItem> item = std::move(Documents[i].Item);
        item->SetADC_ID(ids.at(int(i)));
        item->SetADC_SIZE(rows[i].Size);
        item->SetADC_OPT(rows[i].Options);
        item->SetADCLink_DatabaseName(FDatabase.DatabaseName());
        item->SetADCLink_PRJID(Set.PRJID);
        item->SetADCLink_INVID(Set.INVID);
        // The stream held the plain bytes; it is read again when needed.
        item->UnLoadData();
        Set.DocumentItems()->Insert(std::move(item));
    }
    // The old items stay in the set until now because the pointers in oldItems were in use
    // throughout the unit.
    for (TYClass_DocumentItem* old : oldItems)
        if (old) Set.DeleteADCObject(old);
    // The set takes the tree exactly as it was written, including documents that a merge brought
    // in, so it matches the bytes remembered for the next comparison.
    Set.DocumentStructure()->AssignClass(tree.get());
    Set.DocumentStructure()->NewDocTree = false;
    KnownTrees.insert(OwnerKey(Set.PRJID, Set.INVID), written);
    return ids;
}

void TQuarvoDocumentStore::DeleteDocuments(TYClass_DocumentsOfObject& Set, const QList<qint32>& IDs)
{
    // Every check comes before the unit: one write-protected document refuses the whole call and
    // no document is deleted. IDs that are not in the set are passed over.
    if (FDatabase.INFO_DocumentsReadOnly() || Set.DocumentsReadOnly) Refuse(2624, QString());
    std::vector<TYClass_DocumentItem*> items;
    for (qint32 id : IDs) {
        TYClass_DocumentItem* item = Set.FindADCObjectByID(id);
        if (!item) continue;
        if (item->IsReadOnly()) Refuse(2624, item->ADC_NAME());
        items.push_back(item);
    }
    QuarvoPtr<TYClass_DocumentStructure> tree;
    QByteArray written;
    {
        TYDOUnitOfWork work(Link());
        bool rowExists = false;
        tree = WorkingTree(Set, rowExists);
        for (const TYClass_DocumentItem* item : items) {
            // The rows and the node of a document go in the same unit, so the stored tree does not
            // name a document whose rows are gone.
            DeleteRows(*item);
            Step(QStringLiteral("data"));
            RemoveNode(*tree, item->ADC_ID());
        }
        written = WriteTree(Set, *tree, rowExists);
        Step(QStringLiteral("tree"));
        work.Commit();
    }
    Set.DocumentStructure()->AssignClass(tree.get());
    Set.DocumentStructure()->NewDocTree = false;
    for (TYClass_DocumentItem* item : items)
        Set.DeleteADCObject(item);
    KnownTrees.insert(OwnerKey(Set.PRJID, Set.INVID), written);
}

void TQuarvoDocumentStore::DeleteFolder(TYClass_DocumentsOfObject& Set, TYClass_DocumentStructureNode* Folder)
{
    // The root is known by having no parent. A null pointer or a node that is not a folder is
    // refused with the same words.
    if (!Folder || !Folder->IsFolder() || !Folder->ParentNode())
        Refuse(0, QStringLiteral("The root folder stays."));
    // Folder belongs to the set's tree, but the removal happens in the working copy, where that
    // pointer means nothing. The finder ID finds the same folder there.
    const QString finder = Set.DocumentStructure()->GetADCFinderID(Folder);
    QList<qint32> ids;
    Set.DocumentStructure()->GetChildDocuments(Folder, ids);
    if (FDatabase.INFO_DocumentsReadOnly() || Set.DocumentsReadOnly) Refuse(2624, QString());
    std::vector<TYClass_DocumentItem*> items;
    // An ID in the tree without an item in the set has no rows to delete here; its node goes with
    // the folder.
    for (qint32 id : ids)
        if (TYClass_DocumentItem* item = Set.FindADCObjectByID(id)) {
            if (item->IsReadOnly()) Refuse(2624, item->ADC_NAME());
            items.push_back(item);
        }
    QuarvoPtr<TYClass_DocumentStructure> tree;
    QByteArray written;
    {
        TYDOUnitOfWork work(Link());
        bool rowExists = false;
        tree = WorkingTree(Set, rowExists);
        for (const TYClass_DocumentItem* item : items) {
            DeleteRows(*item);
            Step(QStringLiteral("data"));
        }
        // Removing the folder node takes the nodes below it along, so the documents are not taken
        // out one by one as in DeleteDocuments.
        if (TYClass_DocumentStructureNode* folder = tree->FindByFinderID(finder))
            if (TY_Quarvo* list = folder->GetParentClass(TYClass_DocumentStructureNodes::QClass))
                list->FreeI(folder);
        written = WriteTree(Set, *tree, rowExists);
        Step(QStringLiteral("tree"));
        work.Commit();
    }
    // From here on the folder is no longer in the set's tree, so the caller must not use Folder
    // again.
    Set.DocumentStructure()->AssignClass(tree.get());
    for (TYClass_DocumentItem* item : items)
        Set.DeleteADCObject(item);
    KnownTrees.insert(OwnerKey(Set.PRJID, Set.INVID), written);
}

void TQuarvoDocumentStore::RenameDocument(TYClass_DocumentsOfObject& Set, qint32 ID, const QString& NewName)
{
    // The tree holds IDs and not names, so a new name changes just the data row; the tree row is
    // neither locked nor written, and the bytes in KnownTrees stay valid.
    TYClass_DocumentItem* item = Set.FindADCObjectByID(ID);
    if (!item) throw EYdoInternalError(YDO_IE_BlobRowMissing, QString::number(ID));
    CheckLength(QStringLiteral("document name"), NewName, 254);
    if (FDatabase.INFO_DocumentsReadOnly() || Set.DocumentsReadOnly || item->IsReadOnly())
        Refuse(2624, QString());
    {
        TYDOUnitOfWork work(Link());
        if (Link().ExecuteSQLRowCount(
                QStringLiteral("UPDATE %1 SET ADC_NAME = :ADC_NAME WHERE ADC_ID = :ADC_ID")
                    .arg(Table("ADC_ADCDATA")),
                {{QStringLiteral("ADC_NAME"), NewName}, {QStringLiteral("ADC_ID"), ID}}) != 1)
            throw EYdoInternalError(YDO_IE_BlobRowMissing, QString::number(ID));
        Step(QStringLiteral("data"));
        work.Commit();
    }
    // Set only after the commit, so the item keeps its old name when the update fails.
    item->SetADC_NAME(NewName);
}

// Data is the plain content. Returns false, with nothing written, when the content is too large to
// store; a document that is not in the set or not stored in the database raises instead. The
// document keeps its ID and its place in the tree.
bool TQuarvoDocumentStore::UpdateDocumentData(TYClass_DocumentsOfObject& Set, qint32 ID,
                                              const QByteArray& Data, double NewDate)
{
    TYClass_DocumentItem* item = Set.FindADCObjectByID(ID);
    if (!item || !item->StoredInDB()) throw EYdoInternalError(YDO_IE_BlobRowMissing, QString::number(ID));
    if (FDatabase.INFO_DocumentsReadOnly() || Set.DocumentsReadOnly || item->IsReadOnly())
        Refuse(2624, QString());
    QByteArray bytes = Data.isNull() ? QByteArray("", 0) : Data;
    qint32 options = item->ADC_OPT();
    // The document stays packed or unpacked as it was: ADC_OPT is written back unchanged, so the
    // bytes have to match its flag.
    if (item->DataCompressed()) {
        TQuarvoStream zipped;
        zipped.SetBytes(bytes);
        ZipStreamInPlace(zipped, item->GetZipName());
        bytes = zipped.Bytes();
    }
    const TYClass_DatabaseSettings* databaseSettings = FDatabase.Settings();
    const TADCAddObjectInfo info = DOCUMENTS_GetTypeInfo(
        databaseSettings ? databaseSettings->GetDocumentSettings() : nullptr, item->ADC_TYPE());
    const qint64 limit = qint64(info.MaxDBSize) * 1024;
    // Measured after packing, as in AddOrReplaceDocuments, so a text of 5 MB that packs to 1 MB
    // fits a limit of 2 MB.
    if (bytes.size() > ADC_MaxDocumentBytes || (limit > 0 && bytes.size() > limit)) return false;
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    const bool dated = NewDate != 0 && TryDecodeDate(NewDate, y, m, d) && TryDecodeTime(NewDate, h, n, s, ms);
    try {
        TYDOUnitOfWork work(Link());
        if (Link().ExecuteSQLRowCount(
                QStringLiteral(
                    "UPDATE %1 SET ADC_DATA = :ADC_DATA, ADC_SIZE = :ADC_SIZE, ADC_OPT = :ADC_OPT, "
                    "ADC_DATE = :ADC_DATE, ADC_TIME = :ADC_TIME WHERE ADC_ID = :ADC_ID")
                    .arg(Table("ADC_ADCDATA")),
                {{QStringLiteral("ADC_DATA"), bytes},
                 {QStringLiteral("ADC_SIZE"), qint32(bytes.size())},
                 {QStringLiteral("ADC_OPT"), options},
                 {QStringLiteral("ADC_DATE"),
                  dated ? QVariant(QDate(y, m, d)) : NullOf(QMetaType::fromType<QDate>())},
                 {QStringLiteral("ADC_TIME"), dated ? QVariant(QStringLiteral("%1:%2")
                                                                   .arg(h, 2, 10, QLatin1Char('0'))
                                                                   .arg(n, 2, 10, QLatin1Char('0')))
                                                    : NullOf(QMetaType::fromType<QString>())},
                 {QStringLiteral("ADC_ID"), ID}}) != 1)
            throw EYdoInternalError(YDO_IE_BlobRowMissing, QString::number(ID));
        Step(QStringLiteral("data"));
        work.Commit();
    } catch (...) {
        RaiseWriteError(std::current_exception());
    }
    item->SetADC_SIZE(qint32(bytes.size()));
    item->SetADC_DATETIME(NewDate);
    // Drops any content loaded earlier, which would otherwise still be the old version; the next
    // use reads the row again.
    item->UnLoadData();
    return true;
}

// A move changes the owner in the link row and the two trees. The data and description rows stay
// where they are, so ID, content and description are kept.
void TQuarvoDocumentStore::MoveDocuments(TYClass_DocumentsOfObject& Source, TYClass_DocumentsOfObject& Target,
                                         const QList<qint32>& IDs, const QString& TargetFolderPath)
{
    if (FDatabase.INFO_DocumentsReadOnly() || Source.DocumentsReadOnly || Target.DocumentsReadOnly)
        Refuse(2624, QString());
    CheckLength(QStringLiteral("project ID"), Target.PRJID, 6);
    CheckLength(QStringLiteral("owner"), Target.INVID, 16);
    std::vector<TYClass_DocumentItem*> items;
    // IDs that are not in the source set are passed over; the others move together or not at all.
    for (qint32 id : IDs)
        if (TYClass_DocumentItem* item = Source.FindADCObjectByID(id)) items.push_back(item);
    QuarvoPtr<TYClass_DocumentStructure> sourceTree;
    QuarvoPtr<TYClass_DocumentStructure> targetTree;
    QByteArray sourceBytes;
    QByteArray targetBytes;
    {
        TYDOUnitOfWork work(Link());
        bool sourceRow = false;
        bool targetRow = false;
        // Both trees are locked and brought up to date before any link changes, since the document
        // leaves one and enters the other in the same unit.
        sourceTree = WorkingTree(Source, sourceRow);
        targetTree = WorkingTree(Target, targetRow);
        for (const TYClass_DocumentItem* item : items) {
            // The old owner is part of the condition: if someone else has moved or deleted the
            // document meanwhile, no row matches, the error ends the unit and the earlier
            // documents of this call stay where they were.
            if (Link().ExecuteSQLRowCount(
                    QStringLiteral("UPDATE %1 SET PRJ_ID = :NEW_PRJ, INVID = :NEW_INVID WHERE "
                                   "ADC_ID = :ADC_ID AND PRJ_ID = :PRJ_ID AND INVID = :INVID")
                        .arg(Table("ADC_ADCLINK")),
                    {{QStringLiteral("NEW_PRJ"), Target.PRJID},
                     {QStringLiteral("NEW_INVID"), Target.INVID},
                     {QStringLiteral("ADC_ID"), item->ADC_ID()},
                     {QStringLiteral("PRJ_ID"), Source.PRJID},
                     {QStringLiteral("INVID"), Source.INVID}}) != 1)
                throw EYdoInternalError(YDO_IE_BlobRowMissing, QString::number(item->ADC_ID()));
            Step(QStringLiteral("link"));
            RemoveNode(*sourceTree, item->ADC_ID());
            // A target folder that does not exist there puts the document into the root of the
            // target.
            targetTree->AddDocument(FolderOf(*targetTree, TargetFolderPath), item->ADC_ID());
        }
        sourceBytes = WriteTree(Source, *sourceTree, sourceRow);
        targetBytes = WriteTree(Target, *targetTree, targetRow);
        Step(QStringLiteral("tree"));
        work.Commit();
    }
    Source.DocumentStructure()->AssignClass(sourceTree.get());
    Target.DocumentStructure()->AssignClass(targetTree.get());
    Target.DocumentStructure()->NewDocTree = false;
    for (TYClass_DocumentItem* item : items) {
        item->SetADCLink_PRJID(Target.PRJID);
        item->SetADCLink_INVID(Target.INVID);
        // The item object itself changes sets, so a pointer to it stays usable and what it has
        // loaded goes along.
        Target.DocumentItems()->MoveCollectionItemFrom(Source.DocumentItems(), item);
    }
    KnownTrees.insert(OwnerKey(Source.PRJID, Source.INVID), sourceBytes);
    KnownTrees.insert(OwnerKey(Target.PRJID, Target.INVID), targetBytes);
}

// A negative ObjectID means the whole project; otherwise only the owners that belong to that
// object are deleted.
void TQuarvoDocumentStore::DeleteDocumentsOfObject(const QString& ProjectID, qint32 ObjectID)
{
    TYDOBASDatabase& link = Link();
    QList<QPair<QString, QString>> owners = OwnersWithDocuments(ProjectID);
    QList<bool> present;
    // Adds owners that have a stored tree but no documents, whose row would otherwise remain. An
    // owner found in both tables is taken once.
    link.ReadRowTexts(
        QStringLiteral("SELECT PRJ_ID, INVID FROM %1 WHERE PRJ_ID = :PRJ_ID").arg(Table("ADC_ADCSTRUC")),
        {{QStringLiteral("PRJ_ID"), ProjectID}}, {QStringLiteral("PRJ_ID"), QStringLiteral("INVID")}, present,
        [&](const QStringList& Texts) {
            const QPair<QString, QString> owner{Texts.value(0).trimmed(), Texts.value(1).trimmed()};
            if (!owners.contains(owner)) owners.append(owner);
        });
    std::vector<QuarvoPtr<TYClass_DocumentsOfObject>> sets;
    for (const auto& owner : owners) {
        // "PROJECT" and "DATABASE" are fixed words without an object number, so these owners are
        // deleted only with the whole project.
        const bool inventory =
            owner.second != QLatin1String("PROJECT") && owner.second != QLatin1String("DATABASE");
        // The object number is in the seventh to tenth characters: an INVID of "ABCDEF0042XYZ"
        // belongs to object 42.
        if (ObjectID >= 0 && (!inventory || owner.second.mid(6, 4).toInt() != ObjectID)) continue;
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->PRJID = owner.first;
        set->INVID = owner.second;
        // The documents are read in full because DeleteRows needs each one's description type to
        // find its table. No aliases or default tree are needed for that.
        ReadDocumentsOfObject(*set, nullptr, nullptr);
        sets.push_back(std::move(set));
    }
    if (sets.empty()) return;
    // One unit covers all owners, so a failure at the last one keeps the documents of the first
    // ones too.
    TYDOUnitOfWork work(link);
    for (const auto& set : sets) {
        for (int i = 0; i < set->DocumentCount(); ++i)
            DeleteRows(*set->Document(i));
        link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = :PRJ_ID AND INVID = :INVID")
                            .arg(Table("ADC_ADCSTRUC")),
                        {{QStringLiteral("PRJ_ID"), set->PRJID}, {QStringLiteral("INVID"), set->INVID}});
        Step(QStringLiteral("tree"));
    }
    work.Commit();
    // The tree rows are gone, so their bytes are forgotten, but not before the commit: after a
    // failure the rows still exist and the remembered bytes still fit them.
    for (const auto& set : sets)
        KnownTrees.remove(OwnerKey(set->PRJID, set->INVID));
}

// Writes the item's description record to the table of its type, by the given command. The item
// must have a record with fields, a description type and an ADC_ID field; otherwise an error is
// raised before the unit is opened.
void TQuarvoDocumentStore::HandleDescription(TYDO_ExecuteCommandType Command, TYClass_DocumentItem& Item)
{
    TYClass_Record* record = Item.ADC_DESCRecord();
    const TYClass_FieldDefs* fields = record ? record->TableFieldDefs() : nullptr;
    const QString descriptor = Item.ADC_DESC().trimmed();
    if (!fields || descriptor.isEmpty())
        throw EYdoInternalError(YDO_IE_BlobRowMissing, QString::number(Item.ADC_ID()));
    if (FDatabase.INFO_DocumentsReadOnly() || Item.IsReadOnly()) Refuse(2624, QString());
    const QString table = Table(QStringLiteral("ADC_") + descriptor);
    const int key = fields->FindFieldIndex(QStringLiteral("ADC_ID"));
    if (key < 0) throw EYdoInternalError(YDO_IE_UnknownStructure, table);
    // The row is the document's, whatever the record was given.
    record->SetValueInt(key, Item.ADC_ID());
    {
        TYDOUnitOfWork work(Link());
        TYDO_ExecuteCommandType command = Command;
        // A document can be without a description row, as when LoadDocumentDescription made a
        // blank record. An UPDATE would then change nothing, so it becomes an insert. The count is
        // taken inside the unit, together with the write.
        if (command == tecmd_update &&
            Link().YDO_FDC_ExecuteScalar(
                      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ADC_ID = :ADC_ID").arg(table),
                      {{QStringLiteral("ADC_ID"), Item.ADC_ID()}})
                    .toInt() == 0)
            command = tecmd_insert;
        Link().IDCMD_RecordActionExecute(command, *record, *fields, QStringLiteral("ADC_ID"), table);
        Step(QStringLiteral("description"));
        work.Commit();
    }
    // After a failure this line is not reached, and the record keeps the state that marks it as
    // still to be written.
    record->SetRecordState(trst_read);
}

void TQuarvoDocumentStore::SaveStructure(TYClass_DocumentsOfObject& Set)
{
    // Stores the folders without touching a document's rows. Documents that another writer has
    // added to the stored tree meanwhile are merged in, so the set may hold more nodes afterwards
    // than before.
    QuarvoPtr<TYClass_DocumentStructure> tree;
    QByteArray written;
    {
        TYDOUnitOfWork work(Link());
        bool rowExists = false;
        tree = WorkingTree(Set, rowExists);
        written = WriteTree(Set, *tree, rowExists);
        Step(QStringLiteral("tree"));
        work.Commit();
    }
    Set.DocumentStructure()->AssignClass(tree.get());
    Set.DocumentStructure()->NewDocTree = false;
    // Cleared only after the commit, so a tree that could not be saved still counts as changed.
    Set.DocumentStructure()->DocTreeChanged = false;
    KnownTrees.insert(OwnerKey(Set.PRJID, Set.INVID), written);
}
