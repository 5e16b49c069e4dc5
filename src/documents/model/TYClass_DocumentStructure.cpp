/*
 * Keeps the folder tree of an object's documents: builds it, searches it, sorts it and moves it to
 * and from a stream. A document node holds no more than the document's ID, written as its name;
 * the document itself is looked up in the set of documents above the tree, and the look-up can
 * fail. Folders that come from automatic links are marked as such and are left out when the tree
 * is saved. Folder paths use backslashes, start at the root node and are compared without regard
 * to case. Nodes belong to their parent's collection, so the pointers handed out are borrowed.
 */
#include "documents/model/TYClass_DocumentStructure.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/ADC_DocumentTree.h"
#include "documents/model/TYClass_DocumentsOfObject.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

QUARVO_CLASS_IMPL(TYClass_DocumentStructureNode)
QUARVO_ITEMS_IMPL(TYClass_DocumentStructureNode)
QUARVO_CLASS_IMPL(TYClass_DocumentStructureNodes)
QUARVO_ITEMS_IMPL(TYClass_DocumentStructureNodes)
QUARVO_CLASS_IMPL(TYClass_DocumentStructure)
QUARVO_ITEMS_IMPL(TYClass_DocumentStructure)

namespace {

// Marks the finder ID of a document, as in "@doc17". Finder IDs of folders start with a backslash,
// so the two kinds cannot be confused.
const QString DocPrefix = QStringLiteral("@doc");

// The element positions a removal list names; nothing for a list that is
// not numbers separated by commas.
QSet<int> RemovedPositions(const QString& List)
{
    QSet<int> positions;
    if (List.trimmed().isEmpty()) return positions;
    for (const QString& part : List.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        // One bad part voids the whole list: "0,x" removes nothing, not just position 0. Positions
        // count from zero, and repeated ones collapse in the set.
        if (!ok || n < 0) return {};
        positions.insert(n);
    }
    return positions;
}

// Takes at most one dollar sign from each end: "$P$" becomes "P", and a lone "$" becomes empty.
QString StripDollars(QString Name)
{
    if (Name.startsWith(QLatin1Char('$'))) Name.remove(0, 1);
    if (Name.endsWith(QLatin1Char('$'))) Name.chop(1);
    return Name;
}

}  // namespace

// ---- TYClass_DocumentStructureNode ------------------------------------------------------

void TYClass_DocumentStructureNode::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Carries over the two plain fields of a node. RemoveAutoLinkNodes goes by NodeSourceType, so a
// copy without it could not be stripped of its automatic folders. A source of another class leaves
// both fields as they are.
void TYClass_DocumentStructureNode::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TYClass_DocumentStructureNode*>(Source)) {
        NodeSourceType = source->NodeSourceType;
        PhysicalFolder = source->PhysicalFolder;
    }
}

qint32 TYClass_DocumentStructureNode::GetImageIndex() const
{
    // Only a folder made purely by the user gets 129; one that is also an automatic link already
    // gets 520.
    if (IsFolder()) return NodeSourceType == AdcNode_User ? 129 : 520;
    const TYClass_DocumentItem* item = DocumentItem();
    // A node whose document cannot be found gets image 0.
    return item ? item->GetTreeViewImageIndex() : 0;
}

// Reads the ID back from the node's name; a name that is no number gives 0. A folder named "2020"
// would give 2020, so callers check IsDocument first.
qint32 TYClass_DocumentStructureNode::DocumentID() const
{
    bool ok = false;
    const qint32 id = NodeName().toInt(&ok);
    return ok ? id : 0;
}

int TYClass_DocumentStructureNode::ChildCount() const
{
    return ChildNodes()->Count();
}

TYClass_DocumentStructureNode* TYClass_DocumentStructureNode::Child(int Index) const
{
    return ChildNodes()->Node(Index);
}

// The result is null when there is no node above, and the loops in Folder and FullFolderName end
// on that.
TYClass_DocumentStructureNode* TYClass_DocumentStructureNode::ParentNode() const
{
    return static_cast<TYClass_DocumentStructureNode*>(GetParentClass(TYClass_DocumentStructureNode::QClass));
}

TYClass_DocumentsOfObject* TYClass_DocumentStructureNode::DocumentsOfObject() const
{
    return static_cast<TYClass_DocumentsOfObject*>(GetParentClass(TYClass_DocumentsOfObject::QClass));
}

// Null has three causes: the node is no document, the tree hangs below no set of documents, or the
// set has no document with this ID. Callers have to expect it.
TYClass_DocumentItem* TYClass_DocumentStructureNode::DocumentItem() const
{
    if (!IsDocument()) return nullptr;
    const TYClass_DocumentsOfObject* set = DocumentsOfObject();
    return set ? set->FindADCObjectByID(DocumentID()) : nullptr;
}

QString TYClass_DocumentStructureNode::DocumentName() const
{
    const TYClass_DocumentItem* item = DocumentItem();
    return item ? item->ADC_NAME() : QString();
}

// Returns the node itself if it is a folder, otherwise the nearest folder above it, or null if
// there is none.
TYClass_DocumentStructureNode* TYClass_DocumentStructureNode::Folder()
{
    TYClass_DocumentStructureNode* node = this;
    while (node && !node->IsFolder())
        node = node->ParentNode();
    return node;
}

// Looks at direct children only and returns the first match; documents of the same name are passed
// over.
TYClass_DocumentStructureNode* TYClass_DocumentStructureNode::FindChildFolder(const QString& Name) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_DocumentStructureNode* child = Child(i);
        if (child && child->IsFolder() && child->NodeName().compare(Name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

// Searches depth first in child order and does not test the node it is called on. If an ID occurs
// twice, the first node in that order is returned.
TYClass_DocumentStructureNode* TYClass_DocumentStructureNode::FindDocument(qint32 ID) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_DocumentStructureNode* child = Child(i);
        if (!child) continue;
        if (child->IsDocument() && child->DocumentID() == ID) return child;
        if (TYClass_DocumentStructureNode* found = child->FindDocument(ID)) return found;
    }
    return nullptr;
}

// Climbs from the node to the root and puts each name in front of the path. For a folder A below a
// root R the loop gives "\R\A", and the return adds one backslash at each end: "\\R\A\". The
// double backslash at the start is what GetFolderDocuments expects. A node that is no folder gives
// an empty text.
QString TYClass_DocumentStructureNode::FullFolderName() const
{
    if (!IsFolder()) return QString();
    QString path;
    for (const TYClass_DocumentStructureNode* node = this; node; node = node->ParentNode())
        path = QLatin1Char('\\') + node->NodeName() + path;
    return QLatin1Char('\\') + path + QLatin1Char('\\');
}

// Collects the IDs of all documents below this node, subfolders included. Without a List it only
// answers whether there is one and stops at the first hit.
bool TYClass_DocumentStructureNode::GetFolderDocumentsList(QStringList* List, bool YGFOnly) const
{
    bool any = false;
    for (int i = 0; i < ChildCount(); ++i) {
        const TYClass_DocumentStructureNode* child = Child(i);
        if (!child) continue;
        if (child->IsDocument()) {
            const TYClass_DocumentItem* item = child->DocumentItem();
            // A node whose document is gone does not count, so a folder holding only such nodes is
            // reported as empty.
            if (!item || (YGFOnly && !item->IsFileType(QStringLiteral("YGF")))) continue;
            any = true;
            if (!List) return true;
            List->append(QString::number(item->ADC_ID()));
        } else if (child->GetFolderDocumentsList(List, YGFOnly)) {
            any = true;
            if (!List) return true;
        }
    }
    return any;
}

// Takes out of FileNames the files that the direct children already link to and adds their names
// to Message. Only the part after the last slash counts, without regard to case:
// "C:\Scans\Plan.PDF" is removed if a child links to "$P$\plan.pdf". Documents in subfolders are
// not considered.
bool TYClass_DocumentStructureNode::RemoveExistingFileLinks(QStringList& FileNames, QString& Message) const
{
    QSet<QString> linked;
    for (int i = 0; i < ChildCount(); ++i)
        if (const TYClass_DocumentItem* item = Child(i) ? Child(i)->DocumentItem() : nullptr) {
            QString file = item->ADC_FILE();
            file.replace(QLatin1Char('\\'), QLatin1Char('/'));
            linked.insert(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1).toCaseFolded());
        }
    bool removed = false;
    // Runs backwards because removeAt moves up the entries behind i. The names therefore reach
    // Message in reverse order.
    for (qsizetype i = FileNames.size() - 1; i >= 0; --i) {
        QString file = FileNames.at(i);
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
        if (!linked.contains(name.toCaseFolded())) continue;
        Message += name + QLatin1Char('\n');
        FileNames.removeAt(i);
        removed = true;
    }
    return removed;
}

void TYClass_DocumentStructureNode::RemoveAutoLinkNodes()
{
    TYClass_DocumentStructureNodes* children = ChildNodes();
    // Backwards again, since freeing a child shifts those behind it.
    for (int i = children->Count() - 1; i >= 0; --i) {
        TYClass_DocumentStructureNode* child = children->Node(i);
        if (!child) continue;
        // Such a folder goes with its whole subtree, which is not searched for nodes of another
        // kind. A folder marked as both user and automatic link stays and is only searched further
        // down.
        if (child->NodeSourceType == AdcNode_AutoLink)
            children->AtFree(i);
        else
            child->RemoveAutoLinkNodes();
    }
}

// The mark on the whole set comes before that of the single document. A folder has no document, so
// for it only the set counts.
bool TYClass_DocumentStructureNode::IsReadOnly() const
{
    const TYClass_DocumentsOfObject* set = DocumentsOfObject();
    if (set && set->DocumentsReadOnly) return true;
    const TYClass_DocumentItem* item = DocumentItem();
    return item && item->IsReadOnly();
}

bool TYClass_DocumentStructureNode::FolderStructureReadOnly() const
{
    const TYClass_DocumentsOfObject* set = DocumentsOfObject();
    return set && set->FolderStructureReadOnly;
}

// Adds the node without looking for an equal one; AddPath calls FindChildFolder first for that
// reason. The collection owns the new node.
TYClass_DocumentStructureNode* TYClass_DocumentStructureNode::AddChildNode(TADC_TreeEntryType Type,
                                                                           const QString& Name)
{
    auto* node = ChildNodes()->AddClassToCollection<TYClass_DocumentStructureNode>();
    node->SetNodeType(Type);
    node->SetNodeName(Name);
    return node;
}

// ---- TYClass_DocumentStructureNodes --------------------------------------------------------

void TYClass_DocumentStructureNodes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Answers null for an index out of range and for an element of another class, which is why the
// loops over children test each pointer.
TYClass_DocumentStructureNode* TYClass_DocumentStructureNodes::Node(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_DocumentStructureNode*>(AtQuarvo(Index))
                                         : nullptr;
}

// ---- TYClass_DocumentStructure ----------------------------------------------------------------

void TYClass_DocumentStructure::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Runs after loading too, so whatever type and name the stream held for the root are replaced
// here.
void TYClass_DocumentStructure::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    RootNode()->SetNodeType(AdcTet_Folder);
    RootNode()->SetNodeName(GetResString(2857));
}

// The loader passes this identifier to CheckStream, so data already stored depends on it.
void TYClass_DocumentStructure::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2094;
    Idf = QuarvoStmIdf(u"Quarvo-ADCSTRUC");
}

// Writes the tree without its automatic folders and leaves the live tree as it was. A stripped
// copy takes the root's place for the time of the inherited save, then the original object
// returns, so pointers to its nodes stay valid.
void TYClass_DocumentStructure::SaveQuarvoClassToStream(TQuarvoStream& S)
{
    TYClass_DocumentStructureNode* root = RootNode();
    // Remembered so that the copy, and later the original, go into the same slot.
    const int index = IndexOf(root);
    QuarvoPtr<TY_Quarvo> stripped = root->CreateCopy();
    static_cast<TYClass_DocumentStructureNode*>(stripped.get())->RemoveAutoLinkNodes();
    // The stream thus holds the Ident of the live root and not one belonging to the temporary
    // copy.
    stripped->Ident = root->Ident;
    QuarvoPtr<TY_Object> kept = AtDelete(index);
    AtInsert(index, QuarvoPtr<TY_Object>(stripped.release()));
    // Used on both ways out, after success and after an exception. Without it the object would
    // keep the stripped copy and lose its automatic folders. The copy is freed when the lambda
    // ends.
    const auto restore = [&] {
        QuarvoPtr<TY_Object> copy = AtDelete(index);
        AtInsert(index, std::move(kept));
    };
    try {
        inherited::SaveQuarvoClassToStream(S);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TYClass_DocumentStructure::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    const quint16 version = S.CheckStream(idf);
    // Only the low byte counts: 0x0101 gives 1 and takes the old format, 0x0102 gives 2 and takes
    // the current one. LoadLegacyTree calls AfterCreateOrLoad itself, so both ways end with the
    // root's fixed type and name.
    if ((version & 0xFF) < 2) {
        LoadLegacyTree(S);
        return;
    }
    inherited::LoadQuarvoClassFromStream(S);
    AfterCreateOrLoad();
}

void TYClass_DocumentStructure::LoadLegacyTree(TQuarvoStream& S)
{
    // The old flat list of entries, read by the legacy loader and rebuilt
    // here from its root entry down; the list is freed when this returns.
    std::unique_ptr<TADCDocumentTree> tree;
    {
        // The guard lives only in this block: the old strings are in the system's ANSI encoding,
        // and reads after the block must not be affected.
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        std::unique_ptr<TSObject> root = S.Get();
        // Checked before the present children are freed, so a wrong object raises the error while
        // the tree is still untouched.
        if (!root || !root->InheritsFrom(TADCDocumentTree::SClass)) throw EQuarvoError::CreateRes(1631);
        tree.reset(static_cast<TADCDocumentTree*>(root.release()));
    }
    TYClass_DocumentStructureNode* top = RootNode();
    // Empties the root first; otherwise the loaded entries would be added to those already there.
    top->ChildNodes()->FreeAll();
    const std::function<TYClass_DocumentStructureNode*(const TADCTreeEntry&, TYClass_DocumentStructureNode*)>
        visit = [top](const TADCTreeEntry& Entry, TYClass_DocumentStructureNode* Parent) {
            // The walk starts with a null parent, and that entry is laid onto the existing root
            // node instead of creating a second one. The node returned for an entry serves as the
            // parent of the entries below it.
            if (!Parent) {
                top->SetNodeType(Entry.EntryType());
                top->SetNodeName(Entry.EntryName);
                return top;
            }
            return Parent->AddChildNode(Entry.EntryType(), Entry.EntryName);
        };
    const int dropped = tree->WalkFromRoot<TYClass_DocumentStructureNode*>(nullptr, visit);
    // Entries that cannot be reached from the root do not stop the load; their number goes to the
    // log.
    if (dropped > 0)
        qCWarning(lcQuarvo).noquote()
            << QStringLiteral("An old document tree held %1 entries not reached from its root: left out.")
                   .arg(dropped);
    // Replaces the type and name that the root has just taken from the old entry.
    AfterCreateOrLoad();
}

// A null Parent means the root. A folder of the same name is not looked for, so calling this twice
// gives two folders.
TYClass_DocumentStructureNode* TYClass_DocumentStructure::AddFolder(TYClass_DocumentStructureNode* Parent,
                                                                    const QString& Name)
{
    return (Parent ? Parent : RootNode())->AddChildNode(AdcTet_Folder, Name);
}

// The ID is stored as decimal text, 17 as "17", which DocumentID turns back into a number. Whether
// the set holds such a document is not checked.
TYClass_DocumentStructureNode* TYClass_DocumentStructure::AddDocument(TYClass_DocumentStructureNode* Parent,
                                                                      qint32 DocumentID)
{
    return (Parent ? Parent : RootNode())->AddChildNode(AdcTet_Document, QString::number(DocumentID));
}

// Walks a path down from the root, reuses folders that exist, creates the others and returns the
// deepest one. With "$P$\Plans\2020" and a removal list of "0" for the first element, the tree
// gets Plans and below it 2020, while the physical path of 2020 still starts with "$P$". The
// result is null if the path has no element or all of them are removed.
TYClass_DocumentStructureNode* TYClass_DocumentStructure::AddPath(const QString& Path,
                                                                  TADC_TreeEntryType LinkType,
                                                                  const QString& ConfigPhysicalPath,
                                                                  TADC_StructureNodeSourceType SourceType,
                                                                  const TADCAliasNames* Aliases)
{
    QStringList elements;
    for (const QString& part : Path.split(QLatin1Char('\\'))) {
        const QString element = part.trimmed();
        // Leading, trailing and doubled backslashes leave empty parts, which are dropped here. The
        // positions of a removal list count the elements that remain.
        if (!element.isEmpty()) elements.append(element);
    }
    if (elements.isEmpty()) return nullptr;
    QSet<int> removed;
    if (Aliases)
        if (const TADCAliasName* alias = Aliases->GetAlias(elements.first()))
            removed = RemovedPositions(alias->RemovalList(LinkType));
    TYClass_DocumentStructureNode* node = RootNode();
    TYClass_DocumentStructureNode* last = nullptr;
    QString physical;
    for (int i = 0; i < elements.size(); ++i) {
        // Extended before the removal check, so that a removed element is missing from the tree
        // but not from the physical path.
        physical = physical.isEmpty() ? elements.at(i) : physical + QLatin1Char('\\') + elements.at(i);
        if (removed.contains(i)) continue;
        const QString name = StripDollars(elements.at(i));
        TYClass_DocumentStructureNode* child = node->FindChildFolder(name);
        if (!child) {
            child = node->AddChildNode(AdcTet_Folder, name);
            child->NodeSourceType = SourceType;
        } else if (child->NodeSourceType == AdcNode_User && SourceType == AdcNode_AutoLink) {
            // The combined mark keeps the user's folder when RemoveAutoLinkNodes drops the purely
            // automatic ones.
            child->NodeSourceType = AdcNode_UserWithAutoLink;
        }
        // Filled only while empty: a folder reached by a second path keeps the physical folder of
        // the first.
        if (SourceType == AdcNode_AutoLink && child->PhysicalFolder.isEmpty()) {
            const QString path = ConfigPhysicalPath.isEmpty() ? physical : ConfigPhysicalPath;
            child->PhysicalFolder = Aliases ? Aliases->GetPhysicalFileName(path) : path;
        }
        node = child;
        last = child;
    }
    return last;
}

TYClass_DocumentStructureNode* TYClass_DocumentStructure::FindDocument(qint32 ID) const
{
    return RootNode()->FindDocument(ID);
}

// Searches the folders below the root by name; the root's own name is not tested. The walk goes on
// after a match, so of several equal names the last in tree order is returned: with X in both A
// and B it is the one in B. A matching folder is not searched further down.
TYClass_DocumentStructureNode* TYClass_DocumentStructure::FindFolder(const QString& Name) const
{
    TYClass_DocumentStructureNode* found = nullptr;
    std::function<void(const TYClass_DocumentStructureNode*)> walk =
        [&](const TYClass_DocumentStructureNode* Node) {
            for (int i = 0; i < Node->ChildCount(); ++i) {
                TYClass_DocumentStructureNode* child = Node->Child(i);
                if (!child || !child->IsFolder()) continue;
                if (child->NodeName().compare(Name, Qt::CaseInsensitive) == 0)
                    found = child;
                else
                    walk(child);
            }
        };
    walk(RootNode());
    return found;
}

QString TYClass_DocumentStructure::GetFullFolderName(const TYClass_DocumentStructureNode* Node) const
{
    return Node ? Node->FullFolderName() : QString();
}

// Lists Node and the folders below it, parents before children, each with its path. Entries are
// appended, so what List already holds stays. A null node or a document adds nothing.
void TYClass_DocumentStructure::CreateFolderList(
    const TYClass_DocumentStructureNode* Node,
    QList<QPair<QString, TYClass_DocumentStructureNode*>>& List) const
{
    if (!Node || !Node->IsFolder()) return;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(TYClass_DocumentStructureNode*, const QString&)> walk =
        [&](TYClass_DocumentStructureNode* N, const QString& Path) {
            List.append({Path, N});
            for (int i = 0; i < N->ChildCount(); ++i)
                if (TYClass_DocumentStructureNode* child = N->Child(i); child && child->IsFolder())
                    walk(child, Path + QLatin1Char('\\') + child->NodeName());
        };
    // For a folder A below a root R this turns "\\R\A\" into "\R\A"; the paths of subfolders grow
    // from there by a backslash and a name.
    const QString full = Node->FullFolderName();
    // The full name without its first and last backslash.
    walk(const_cast<TYClass_DocumentStructureNode*>(Node), full.mid(1, full.size() - 2));
}

// Gathers IDs from all levels in tree order; a null Parent means the root. The IDs come from the
// nodes alone, so a document missing from the set is listed too, and an ID held by two nodes
// appears twice.
void TYClass_DocumentStructure::GetChildDocuments(const TYClass_DocumentStructureNode* Parent,
                                                  QList<qint32>& IDs) const
{
    const TYClass_DocumentStructureNode* parent = Parent ? Parent : RootNode();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const TYClass_DocumentStructureNode* child = parent->Child(i);
        if (!child) continue;
        if (child->IsDocument())
            IDs.append(child->DocumentID());
        else
            GetChildDocuments(child, IDs);
    }
}

// The text made here is what FindByFinderID takes back: the full name for a folder, the prefix and
// ID for a document, empty for a null node.
QString TYClass_DocumentStructure::GetADCFinderID(const TYClass_DocumentStructureNode* Node) const
{
    if (!Node) return QString();
    if (Node->IsFolder()) return Node->FullFolderName();
    if (Node->IsDocument()) return DocPrefix + Node->NodeName();
    return QString();
}

TYClass_DocumentStructureNode* TYClass_DocumentStructure::FindByFinderID(const QString& FinderID) const
{
    // The prefix is tested first; text behind it that is no number gives null and is not tried as
    // a folder.
    if (FinderID.startsWith(DocPrefix)) {
        bool ok = false;
        const qint32 id = FinderID.mid(DocPrefix.size()).toInt(&ok);
        return ok ? FindDocument(id) : nullptr;
    }
    if (FinderID.isEmpty()) return nullptr;
    QList<QPair<QString, TYClass_DocumentStructureNode*>> folders;
    CreateFolderList(RootNode(), folders);
    // Full names are compared without regard to case, and the first folder in tree order is taken
    // if two have the same one.
    for (const auto& folder : folders)
        if (folder.second->FullFolderName().compare(FinderID, Qt::CaseInsensitive) == 0) return folder.second;
    return nullptr;
}

// SearchFolder comes in three forms: "\\R\A\" means all documents of folder A, "\\R\A\plan" the
// one named plan, and "\\R\A\pl*" those that fit the mask, if WildcardSupport is on. Only
// documents directly in the folder are looked at, not those of its subfolders. Items may be null,
// in which case nothing is copied.
bool TYClass_DocumentStructure::GetFolderDocuments(const QString& SearchFolder, TYClass_DocumentItems* Items,
                                                   bool WildcardSupport) const
{
    if (SearchFolder.size() <= 2 || !SearchFolder.startsWith(QStringLiteral("\\\\"))) return false;
    // Dropping one of the two leading backslashes gives the form of the paths in CreateFolderList,
    // "\R\A", with which the folder is compared below.
    const QString rest = SearchFolder.mid(1);
    bool whole = false;
    bool mask = false;
    QString folder;
    QString name;
    if (rest.endsWith(QLatin1Char('\\'))) {
        whole = true;
        folder = rest.chopped(1);
    } else {
        const qsizetype slash = rest.lastIndexOf(QLatin1Char('\\'));
        if (slash < 0) return false;
        name = rest.mid(slash + 1);
        folder = rest.left(slash);
        mask = WildcardSupport && (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')));
    }
    QList<QPair<QString, TYClass_DocumentStructureNode*>> folders;
    CreateFolderList(RootNode(), folders);
    const TYClass_DocumentStructureNode* target = nullptr;
    for (const auto& entry : folders)
        if (entry.first.compare(folder, Qt::CaseInsensitive) == 0) {
            target = entry.second;
            break;
        }
    // A search for a whole folder or by mask succeeds even if the folder does not exist; a search
    // for a single name does not.
    if (!target) return whole || mask;
    // The expression is anchored at both ends and ignores case: "plan*" fits "Plan 1" but not "Old
    // plan". Without a mask it stays empty and is not used.
    const QRegularExpression pattern(mask ? QRegularExpression::wildcardToRegularExpression(
                                                name, QRegularExpression::DefaultWildcardConversion)
                                          : QString(),
                                     QRegularExpression::CaseInsensitiveOption);
    bool found = false;
    // The caller's collection receives copies, so changing them does not touch the documents of
    // the set.
    const auto copyInto = [Items](const TYClass_DocumentItem& Item) {
        auto* copy = Items->AddClassToCollection<TYClass_DocumentItem>();
        copy->AssignClass(&Item);
    };
    for (int i = 0; i < target->ChildCount(); ++i) {
        const TYClass_DocumentStructureNode* child = target->Child(i);
        if (!child || !child->IsDocument()) continue;
        // A node whose document is gone hides nothing behind it.
        const TYClass_DocumentItem* item = child->DocumentItem();
        if (!item) continue;
        if (whole) {
            if (Items) copyInto(*item);
        } else if (mask) {
            if (Items && pattern.match(item->ADC_NAME()).hasMatch()) copyInto(*item);
        } else if (item->ADC_NAME().compare(name, Qt::CaseInsensitive) == 0) {
            if (Items) copyInto(*item);
            found = true;
            break;
        }
    }
    // True even if no document was there or none fitted the mask.
    if (whole || mask) return true;
    return !Items && found;
}

// Makes one pass over the set, so that sorting need not look up the document of each node. Without
// a set the result is empty.
QHash<qint32, QString> TYClass_DocumentStructure::DocumentNamesByID() const
{
    QHash<qint32, QString> names;
    const TYClass_DocumentsOfObject* set = RootNode() ? RootNode()->DocumentsOfObject() : nullptr;
    if (!set) return names;
    const TYClass_DocumentItems* items = set->DocumentItems();
    names.reserve(items->Count());
    // The first item of an ID, as a node's own look-up finds it.
    for (int i = 0; i < items->Count(); ++i)
        if (const TYClass_DocumentItem* item = items->Item(i); item && !names.contains(item->ADC_ID()))
            names.insert(item->ADC_ID(), item->ADC_NAME());
    return names;
}

// Sorts one level only; subfolders keep their order. The names are gathered anew for each call,
// which SortStructure avoids by using the other overload.
void TYClass_DocumentStructure::SortChilds(TYClass_DocumentStructureNode* Parent)
{
    SortChilds(Parent, DocumentNamesByID());
}

// Works out the keys once, sorts entries that point to the nodes, then moves the nodes into place.
// A folder's key is a slash and its full name, a document's key is its name from Names; a document
// missing there gets an empty key.
void TYClass_DocumentStructure::SortChilds(TYClass_DocumentStructureNode* Parent,
                                           const QHash<qint32, QString>& Names)
{
    if (!Parent) return;
    TYClass_DocumentStructureNodes* list = Parent->ChildNodes();
    const int n = list->Count();
    if (n < 2) return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Entry {
        TYClass_DocumentStructureNode* Node;
        int Index;
        QCollatorSortKey Key;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        TYClass_DocumentStructureNode* node = list->Node(i);
        // Leaves before any node has been moved, so a child that is no structure node keeps the
        // whole level in its old order.
        if (!node) return;
        const QString key = node->IsFolder()     ? QLatin1Char('/') + node->FullFolderName()
                            : node->IsDocument() ? Names.value(node->DocumentID())
                                                 : QString();
        // Folded first: not every collation backend honours the case setting.
        entries.push_back({node, i, collator.sortKey(key.toCaseFolded())});
    }
    // Of two equal keys the later child goes first.
    std::sort(entries.begin(), entries.end(), [](const Entry& A, const Entry& B) {
        // The index settles ties because std::sort keeps no order among equals. Two documents
        // named "plan" at positions 2 and 5 end with the one from 5 in front.
        const int c = A.Key.compare(B.Key);
        return c != 0 ? c < 0 : A.Index > B.Index;
    });
    for (int k = 0; k < n; ++k) {
        // The stored Index is out of date once something has moved, so the position is asked for
        // again. To bring A, B, C into the order C, A, B, the first step moves C to 0, and A then
        // stands at 1. Positions below k are final.
        const int current = list->IndexOf(entries[size_t(k)].Node);
        if (current != k) list->MoveItem(current, k);
    }
    // Comes after the last move, since it takes the sort IDs from the order reached.
    list->SetSortIDsByOrder();
}

// Sorts each level before going down into its folders, with one table of names for the whole tree.
void TYClass_DocumentStructure::SortStructure()
{
    const QHash<qint32, QString> names = DocumentNamesByID();
    std::function<void(TYClass_DocumentStructureNode*)> walk = [&](TYClass_DocumentStructureNode* Node) {
        SortChilds(Node, names);
        for (int i = 0; i < Node->ChildCount(); ++i)
            if (TYClass_DocumentStructureNode* child = Node->Child(i); child && child->IsFolder())
                walk(child);
    };
    walk(RootNode());
}

// Gives document nodes the new IDs from ChangeInfo, on all levels. An answer of 0 means no new ID,
// and the node keeps its own. Each node is visited once, so with 5 to 6 and 6 to 7 a node with 5
// ends at 6 and is not carried on to 7.
void TYClass_DocumentStructure::ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& ChangeInfo)
{
    std::function<void(TYClass_DocumentStructureNode*)> walk = [&](TYClass_DocumentStructureNode* Node) {
        for (int i = 0; i < Node->ChildCount(); ++i) {
            TYClass_DocumentStructureNode* child = Node->Child(i);
            if (!child) continue;
            if (child->IsDocument()) {
                if (const qint32 id = ChangeInfo.NewID(child->DocumentID()); id != 0)
                    child->SetDocumentID(id);
            } else {
                walk(child);
            }
        }
    };
    walk(RootNode());
}
