/*
 * Keeps an owner's document items and folder tree in step, finds documents by ID, name or path,
 * and converts file names between aliases and real folders. A set holds the item list and the tree
 * side by side, joined only by the document ID, so either can contain an ID the other lacks.
 * CheckDocumentStructure reconciles them and has to run after both are filled. The collection
 * finds a set by its PRJID and INVID and lets items with the same ID share loaded data. The link
 * classes carry the old and new IDs of a copy.
 */
#include "documents/model/TYClass_DocumentsOfObject.h"

#include "core/QuarvoLog.h"

#include <QHash>
#include <QSet>

#include <functional>

QUARVO_CLASS_IMPL(TYClass_DocumentsOfObject)
QUARVO_ITEMS_IMPL(TYClass_DocumentsOfObject)
QUARVO_CLASS_IMPL(TYClass_DocumentsOfObjects)
QUARVO_ITEMS_IMPL(TYClass_DocumentsOfObjects)
QUARVO_CLASS_IMPL(TYClass_DocumentLink)
QUARVO_ITEMS_IMPL(TYClass_DocumentLink)
QUARVO_CLASS_IMPL(TYClass_DocumentLinks)
QUARVO_ITEMS_IMPL(TYClass_DocumentLinks)
QUARVO_CLASS_IMPL(TYClass_DocumentLinksChangeInfo)
QUARVO_ITEMS_IMPL(TYClass_DocumentLinksChangeInfo)

namespace {

bool IsSeparator(QChar C)
{
    return C == QLatin1Char('\\') || C == QLatin1Char('/');
}

// One line of a default tree: the value after the first "=", as
// parent=folder[=physical path].
struct TDefTreeLine {
    // False when the parent field is not a number. Such a line gets no folder of its own, and a
    // climb from a lower line stops at it.
    bool ParentIsNumber = false;
    int Parent = 0;
    QString Folder;
    QString Physical;
};

// The text before the first "=" is thrown away; lines are addressed by position.
// "4=1=Photos=P:\Photos" gives parent 1, folder "Photos" and physical path "P:\Photos". A line
// without "=" is taken as the value itself, so its folder stays empty and the check skips it.
TDefTreeLine ParseDefTreeLine(const QString& Line)
{
    TDefTreeLine parsed;
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    const QString value = eq < 0 ? Line : Line.mid(eq + 1);
    const qsizetype first = value.indexOf(QLatin1Char('='));
    const QString parent = first < 0 ? value : value.left(first);
    const QString rest = first < 0 ? QString() : value.mid(first + 1);
    parsed.Parent = parent.trimmed().toInt(&parsed.ParentIsNumber);
    const qsizetype second = rest.indexOf(QLatin1Char('='));
    parsed.Folder = (second < 0 ? rest : rest.left(second)).trimmed();
    // Everything after the second "=" of the value belongs to the path, further "=" characters
    // included.
    parsed.Physical = second < 0 ? QString() : rest.mid(second + 1).trimmed();
    return parsed;
}

}  // namespace

// ---- Aliases ------------------------------------------------------------------------------

QString TADCAliasName::RemovalList(TADC_TreeEntryType LinkType) const
{
    QString list;
    switch (LinkType) {
    case AdcTet_Database: list = RemoveFoldersD; break;
    case AdcTet_Project: list = RemoveFoldersP; break;
    case AdcTet_Location: list = RemoveFoldersO; break;
    case AdcTet_InvId: list = RemoveFoldersM; break;
    default: break;
    }
    // A blank list for the link type means "use the general one", so a type cannot switch off the
    // general list by being left blank.
    return list.trimmed().isEmpty() ? RemoveFolders : list;
}

// The alias lives on the heap, so the returned reference stays valid when later aliases make the
// list grow. Equal names are not refused; GetAlias then returns the earlier one.
TADCAliasName& TADCAliasNames::Add(const QString& Alias, const QString& Param)
{
    auto alias = std::make_unique<TADCAliasName>();
    alias->Alias = Alias;
    alias->Param = Param;
    FAliases.push_back(std::move(alias));
    return *FAliases.back();
}

const TADCAliasName* TADCAliasNames::GetAlias(const QString& Alias) const
{
    for (const auto& alias : FAliases)
        if (alias->Alias.compare(Alias, Qt::CaseInsensitive) == 0) return alias.get();
    return nullptr;
}

// Replaces aliases wherever they form a whole path element, one alias after the other in list
// order. Because the search starts at the front again for the next alias, a folder put in by an
// earlier alias may itself contain a later one.
QString TADCAliasNames::GetPhysicalFileName(const QString& AliasedName) const
{
    QString name = AliasedName;
    bool toUnix = false;
    for (const auto& alias : FAliases) {
        // An empty text is found at every position and would be inserted again and again.
        if (alias->Alias.isEmpty()) continue;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = name.indexOf(alias->Alias, from, Qt::CaseInsensitive);
            if (at < 0) break;
            const qsizetype end = at + alias->Alias.size();
            // Only a whole path element is an alias.
            const bool starts = at == 0 || IsSeparator(name.at(at - 1));
            const bool ends = end == name.size() || IsSeparator(name.at(end));
            if (!starts || !ends) {
                // Going on one character further, not past the whole match, keeps an overlapping
                // occurrence from being missed.
                from = at + 1;
                continue;
            }
            QString folder = alias->Param;
            // The separator after the alias is still in the name, so one at the end of the folder
            // would be doubled. A folder that is just "/" keeps it.
            while (folder.size() > 1 && IsSeparator(folder.back()))
                folder.chop(1);
            name.replace(at, alias->Alias.size(), folder);
            // Continues behind the inserted folder; if the folder contains its own alias,
            // searching it again would never end.
            from = at + folder.size();
            if (folder.startsWith(QLatin1Char('/'))) toUnix = true;
        }
    }
    // Aliased names are kept with backslashes, so a Unix folder needs the rest of the name turned
    // as well, including parts that no alias touched.
    if (toUnix) name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

// The first alias whose folder holds the file wins, not the longest folder. For nested folders the
// inner one therefore has to come earlier in the list. The comparison respects case.
QString TADCAliasNames::GetAliasFileName(const QString& PhysicalName) const
{
    for (const auto& alias : FAliases) {
        QString folder = alias->Param;
        while (folder.size() > 1 && IsSeparator(folder.back()))
            folder.chop(1);
        // Any name starts with an empty text, so an alias without a folder would claim every file.
        if (folder.isEmpty() || !PhysicalName.startsWith(folder)) continue;
        // The folder has to end at a separator. With "/mnt/photos", the name "/mnt/photos2/a.jpg"
        // has "2" at index 11 and is passed over.
        if (PhysicalName.size() != folder.size() && !IsSeparator(PhysicalName.at(folder.size()))) continue;
        QString rest = PhysicalName.mid(folder.size());
        rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return alias->Alias + rest;
    }
    return PhysicalName;
}

// ---- TYClass_DocumentsOfObject -------------------------------------------------------------

void TYClass_DocumentsOfObject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Walks the list from the front; callers that need many lookups do better with an index, as
// CheckDocumentStructure builds for itself.
TYClass_DocumentItem* TYClass_DocumentsOfObject::FindADCObjectByID(qint32 ID) const
{
    const TYClass_DocumentItems* items = DocumentItems();
    for (int i = 0; i < items->Count(); ++i)
        if (TYClass_DocumentItem* item = items->Item(i); item && item->ADC_ID() == ID) return item;
    return nullptr;
}

TYClass_DocumentItem* TYClass_DocumentsOfObject::FindFirstDokumentByName(const QString& Name) const
{
    const TYClass_DocumentItems* items = DocumentItems();
    for (int i = 0; i < items->Count(); ++i) {
        TYClass_DocumentItem* item = items->Item(i);
        if (!item) continue;
        QString name = item->ADC_NAME();
        // For PDF items only the part before the first "|" counts, trimmed: "Plan | A3" is found
        // as "Plan". Other items are compared by their full name. The name searched for is not
        // trimmed.
        if (item->IsPDF()) {
            const qsizetype bar = name.indexOf(QLatin1Char('|'));
            if (bar >= 0) name = name.left(bar);
            name = name.trimmed();
        }
        if (name.compare(Name, Qt::CaseInsensitive) == 0) return item;
    }
    return nullptr;
}

TYClass_DocumentStructureNode* TYClass_DocumentsOfObject::FindDocumentNode(qint32 ID) const
{
    return DocumentStructure()->FindDocument(ID);
}

// Gives the path of the folder, not of the document: "\\Documents\Reports\". Empty when the ID has
// no node in the tree.
QString TYClass_DocumentsOfObject::GetFullDocumentPath(qint32 ID) const
{
    const TYClass_DocumentStructureNode* node = FindDocumentNode(ID);
    const TYClass_DocumentStructureNode* parent = node ? node->ParentNode() : nullptr;
    return parent ? parent->FullFolderName() : QString();
}

TYClass_DocumentStructureNode* TYClass_DocumentsOfObject::AddFullDocumentPath(const QString& Path)
{
    QString path = Path;
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    // The first element is taken for the root's name and dropped without a comparison, so paths
    // from another language's root work too. "\\Documents\Reports\" leaves "Reports\"; a lone
    // "Reports" leaves nothing and yields the root.
    const qsizetype slash = path.indexOf(QLatin1Char('\\'));
    const QString rest = slash < 0 ? QString() : path.mid(slash + 1);
    TYClass_DocumentStructureNode* folder =
        DocumentStructure()->AddPath(rest, LinkType, QString(), AdcNode_User, nullptr);
    return folder ? folder : DocumentStructure()->RootNode();
}

// Unlike AddFullDocumentPath it expects a path without the root's name. The current name is put in
// front, as it depends on the user's language.
bool TYClass_DocumentsOfObject::HasDocumentFullPath(const QString& Path) const
{
    QString path = Path;
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    // An empty path would otherwise become a search of the whole root folder.
    if (path.isEmpty()) return false;
    return DocumentStructure()->GetFolderDocuments(
        QStringLiteral("\\\\") + DocumentStructure()->RootNode()->NodeName() + QLatin1Char('\\') + path,
        nullptr, false);
}

// A document counts as present when name, type and folder agree, case ignored. The folder must end
// with a backslash, because it is compared with the result of GetFullDocumentPath. Both output
// values are reset first and so are defined when nothing is found.
bool TYClass_DocumentsOfObject::HasDocument(const QString& Path, const TYClass_DocumentItem& Item,
                                            bool RelativeToRoot, bool& SourceIsNewer,
                                            qint32& ExistingID) const
{
    SourceIsNewer = false;
    ExistingID = 0;
    QString folder = Path;
    if (RelativeToRoot) {
        while (folder.startsWith(QLatin1Char('\\')))
            folder.remove(0, 1);
        folder =
            QStringLiteral("\\\\") + DocumentStructure()->RootNode()->NodeName() + QLatin1Char('\\') + folder;
    }
    const TYClass_DocumentItems* items = DocumentItems();
    for (int i = 0; i < items->Count(); ++i) {
        const TYClass_DocumentItem* item = items->Item(i);
        if (!item || item->ADC_NAME().compare(Item.ADC_NAME(), Qt::CaseInsensitive) != 0 ||
            item->ADC_TYPE().compare(Item.ADC_TYPE(), Qt::CaseInsensitive) != 0)
            continue;
        if (GetFullDocumentPath(item->ADC_ID()).compare(folder, Qt::CaseInsensitive) != 0) continue;
        ExistingID = item->ADC_ID();
        // Equal times do not count as newer.
        SourceIsNewer = item->ADC_DATETIME() < Item.ADC_DATETIME();
        return true;
    }
    return false;
}

qint32 TYClass_DocumentsOfObject::GetLOCID() const
{
    bool ok = false;
    // Takes the four characters from index 6: "PRJ0010012BHR000" gives "0012", thus 12. An INVID
    // that is too short or has no number there yields -1.
    const qint32 id = INVID.mid(6, 4).toInt(&ok);
    return ok ? id : -1;
}

// Passes the set's own two keys to be rewritten. FindADCObjects compares exactly these, so after a
// change the set has to be looked up by the new pair.
bool TYClass_DocumentsOfObject::ChangeADCLink(const QString& NewProjectID, qint32 NewLocationID)
{
    return ADC_RewriteOwner(PRJID, INVID, NewProjectID, NewLocationID);
}

void TYClass_DocumentsOfObject::DeleteADCObject(TYClass_DocumentItem* Item)
{
    if (!Item) return;
    // The node goes first because its ID is read from the item, which no longer exists after the
    // last line.
    if (TYClass_DocumentStructureNode* node = FindDocumentNode(Item->ADC_ID()))
        if (TY_Quarvo* list = node->GetParentClass(TYClass_DocumentStructureNodes::QClass)) list->FreeI(node);
    DocumentItems()->FreeI(Item);
}

// Works in a fixed order: lay down the default folders, remove nodes without an item, then place
// items without a node. Aliases and DefaultTree may be null; without a default tree only the last
// two steps run.
void TYClass_DocumentsOfObject::CheckDocumentStructure(const TADCAliasNames* Aliases,
                                                       const QStringList* DefaultTree)
{
    TYClass_DocumentStructure* tree = DocumentStructure();
    TYClass_DocumentStructureNode* root = tree->RootNode();
    // Has to be read before folders are added, since the first one added would make the tree look
    // used.
    const bool newTree = root->ChildCount() == 0;
    if (DefaultTree) {
        std::vector<TDefTreeLine> lines;
        lines.reserve(size_t(DefaultTree->size()));
        for (const QString& line : *DefaultTree)
            lines.push_back(ParseDefTreeLine(line));
        const int count = int(lines.size());
        // Line 1 stands for the root.
        for (int i = 1; i < count; ++i) {
            const TDefTreeLine& line = lines[size_t(i)];
            // A line is skipped here but still counts as a position, so the parent numbers of the
            // other lines stay right.
            if (!line.ParentIsNumber || line.Folder.isEmpty()) continue;
            QString path = line.Folder;
            int parent = line.Parent;
            for (int steps = 0; parent > 1 && parent <= count && steps < count; ++steps) {
                const TDefTreeLine& above = lines[size_t(parent - 1)];
                path = above.Folder + QLatin1Char('\\') + path;
                if (!above.ParentIsNumber) break;
                parent = above.Parent;
            }
            // Automatic folders are laid down at every check because they are not stored. With
            // AllowEditAutoDocuments they are treated like the others: made once, in a new tree,
            // as user folders without a physical path.
            if (!line.Physical.isEmpty() && !AllowEditAutoDocuments)
                tree->AddPath(path, LinkType, line.Physical, AdcNode_AutoLink, Aliases);
            else if (newTree)
                tree->AddPath(path, LinkType, QString(), AdcNode_User, Aliases);
        }
    }

    QSet<qint32> itemIDs;
    const TYClass_DocumentItems* items = DocumentItems();
    for (int i = 0; i < items->Count(); ++i)
        if (const TYClass_DocumentItem* item = items->Item(i)) itemIDs.insert(item->ADC_ID());

    // Nodes of documents that are gone, and the nodes of the rest by ID.
    QHash<qint32, TYClass_DocumentStructureNode*> nodes;
    int dropped = 0;
    std::function<void(TYClass_DocumentStructureNode*)> prune = [&](TYClass_DocumentStructureNode* Node) {
        TYClass_DocumentStructureNodes* children = Node->ChildNodes();
        // Runs backwards because AtFree removes the entry and moves the later ones down. As a
        // result, of two nodes with the same ID in one folder the last one stays.
        for (int i = children->Count() - 1; i >= 0; --i) {
            TYClass_DocumentStructureNode* child = children->Node(i);
            if (!child) continue;
            if (child->IsDocument()) {
                // A node whose name is not a number gives 0 and is dropped unless an item has that
                // ID.
                const qint32 id = child->DocumentID();
                if (!itemIDs.contains(id) || nodes.contains(id)) {
                    children->AtFree(i);
                    ++dropped;
                } else {
                    nodes.insert(id, child);
                }
            } else {
                prune(child);
            }
        }
    };
    prune(root);
    if (dropped > 0)
        qCInfo(lcQuarvo).noquote() << QStringLiteral(
                                          "Documents of %1/%2: %3 tree node(s) without a document removed")
                                          .arg(PRJID, INVID)
                                          .arg(dropped);

    bool added = false;
    for (int i = 0; i < items->Count(); ++i) {
        const TYClass_DocumentItem* item = items->Item(i);
        if (!item || nodes.contains(item->ADC_ID())) continue;
        TYClass_DocumentStructureNode* folder = nullptr;
        if (item->IsLinkToFile()) {
            QString file = item->ADC_FILE();
            file.replace(QLatin1Char('/'), QLatin1Char('\\'));
            const qsizetype slash = file.lastIndexOf(QLatin1Char('\\'));
            // "/mnt/data/b.jpg" has its last separator at index 9 and leads to "\mnt\data". A bare
            // file name (-1) or a file directly below "/" (0) has no folder to make and goes into
            // the root.
            if (slash > 0)
                folder = tree->AddPath(file.left(slash), LinkType, QString(), AdcNode_User, Aliases);
        }
        // Entering the new node keeps a second item with the same ID from getting another one.
        nodes.insert(item->ADC_ID(), tree->AddDocument(folder ? folder : root, item->ADC_ID()));
        added = true;
    }
    // A check that adds no document leaves the existing order alone.
    if (added) tree->SortStructure();
}

// ---- TYClass_DocumentsOfObjects ---------------------------------------------------------------

void TYClass_DocumentsOfObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_DocumentsOfObject* TYClass_DocumentsOfObjects::Set(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_DocumentsOfObject*>(AtQuarvo(Index))
                                         : nullptr;
}

// Both keys are compared with case, unlike document names and folders.
TYClass_DocumentsOfObject* TYClass_DocumentsOfObjects::FindADCObjects(const QString& ProjectID,
                                                                      const QString& InvID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DocumentsOfObject* set = Set(i); set && set->PRJID == ProjectID && set->INVID == InvID)
            return set;
    return nullptr;
}

TYClass_DocumentItem* TYClass_DocumentsOfObjects::FindADCObject(qint32 ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DocumentsOfObject* set = Set(i))
            if (TYClass_DocumentItem* item = set->FindADCObjectByID(ID)) return item;
    return nullptr;
}

// Does not look for an existing set of the same owner; a second one would stay hidden behind the
// first in FindADCObjects. AddDistinctADCObjects does look.
TYClass_DocumentsOfObject* TYClass_DocumentsOfObjects::AddDocumentsOfObject(const QString& ProjectID,
                                                                            const QString& InvID)
{
    auto* set = AddClassToCollection<TYClass_DocumentsOfObject>();
    set->PRJID = ProjectID;
    set->INVID = InvID;
    return set;
}

// Null means that the owner already has a set, which the caller can then get from FindADCObjects.
TYClass_DocumentsOfObject* TYClass_DocumentsOfObjects::AddDistinctADCObjects(const QString& ProjectID,
                                                                             const QString& InvID)
{
    return FindADCObjects(ProjectID, InvID) ? nullptr : AddDocumentsOfObject(ProjectID, InvID);
}

void TYClass_DocumentsOfObjects::CacheADCData(const TYClass_DocumentItem& Item)
{
    if (!Item.ADC_DATA()) return;
    TYClass_DocumentItem* cached = FindADCObject(Item.ADC_ID());
    // Item may itself be the entry found, hence the address comparison. Data already present is
    // kept, not refreshed.
    if (cached && cached != &Item && !cached->ADC_DATA()) cached->CopyADC_DATA(Item);
}

// The opposite direction of CacheADCData: fills the given item from the collection. Only the first
// entry with that ID is asked, so the item stays empty when that entry has no data or is the item
// itself.
void TYClass_DocumentsOfObjects::FindCachedADCDATA(TYClass_DocumentItem& Item) const
{
    if (Item.ADC_DATA()) return;
    const TYClass_DocumentItem* cached = FindADCObject(Item.ADC_ID());
    if (cached && cached != &Item && cached->ADC_DATA()) Item.CopyADC_DATA(*cached);
}

TYClass_DocumentsOfObject*
TYClass_DocumentsOfObjects::FindDestinationADCObjects(const QString& ProjectID, const QString& InvID,
                                                      qint32 NewLocationID, const QString& NewProjectID) const
{
    // Works on copies, so asking for the destination does not change the caller's keys. Null means
    // either that the keys could not be rewritten or that the collection has no set for the new
    // owner.
    QString prjid = ProjectID;
    QString invid = InvID;
    if (!ADC_RewriteOwner(prjid, invid, NewProjectID, NewLocationID)) return nullptr;
    return FindADCObjects(prjid, invid);
}

// ---- Links ------------------------------------------------------------------------------------

void TYClass_DocumentLink::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Reads the same four characters as GetLOCID but answers 0, not -1, when they are no number.
qint32 TYClass_DocumentLink::ObjectID() const
{
    bool ok = false;
    const qint32 id = ADC_INVID().mid(6, 4).toInt(&ok);
    return ok ? id : 0;
}

void TYClass_DocumentLinks::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Null also for an entry of another class, so loops over the list have to test the result.
TYClass_DocumentLink* TYClass_DocumentLinks::Link(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_DocumentLink*>(AtQuarvo(Index)) : nullptr;
}

TYClass_DocumentLink* TYClass_DocumentLinks::FindLink(qint32 ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DocumentLink* link = Link(i); link && link->ADC_ID() == ID) return link;
    return nullptr;
}

void TYClass_DocumentLinksChangeInfo::InitProperties()
{
    inherited::InitProperties();
    // No source location: the documents of a project or the database.
    if (InitItems(QItems).Created(4)) SetSrcObjectID(-1);
}

// Looks up the old ID as decimal text. 0 stands for "no new ID", so callers have to test for it
// before they replace anything.
qint32 TYClass_DocumentLinksChangeInfo::NewID(qint32 OldID) const
{
    bool ok = false;
    const qint32 id = ADCIDMap()->GetValue(QString::number(OldID)).toInt(&ok);
    return ok ? id : 0;
}
