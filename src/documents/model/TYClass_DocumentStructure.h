// The folder tree of one owner's documents: folders (made by the user, laid
// down by the database's default tree, or mirroring a folder on disk) and
// document nodes naming a document by its ID. Stored as one object stream
// per owner ("Quarvo-ADCSTRUC" 2.0); automatic-link folders are never
// stored, they are rebuilt from the default tree at every check.
//
// Full folder names keep the stored form "\\Documents\Reports\" (two
// backslashes before the root's name, one after the last folder); they also
// serve as the finder IDs of folders ("@doc" + ID for a document node).
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TADCAliasNames;
class TYClass_DocumentItem;
class TYClass_DocumentItems;
class TYClass_DocumentsOfObject;
class TYClass_DocumentLinksChangeInfo;
class TYClass_DocumentStructureNodes;

enum TADC_StructureNodeSourceType : quint8 { AdcNode_User, AdcNode_AutoLink, AdcNode_UserWithAutoLink };

#define TYClass_DocumentStructureNode_ITEMS(X)                                                               \
    X(ENUM, 1, TY_PropertyByte, TADC_TreeEntryType, NodeType, SetNodeType, "NodeType")                       \
    X(VALUE, 2, TY_PropertyString, String, NodeName, SetNodeName, "NodeName")                                \
    X(CHILD, 3, TYClass_DocumentStructureNodes, ChildNodes, "ChildNodes")

class TYClass_DocumentStructureNode : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentStructureNode, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentStructureNode)
    void InitProperties() override;
    // The source type and the physical folder.
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return NodeName(); }
    qint32 GetImageIndex() const override;

    TADC_StructureNodeSourceType NodeSourceType = AdcNode_User;
    QString PhysicalFolder;

    bool IsFolder() const { return NodeType() == AdcTet_Folder; }
    bool IsDocument() const { return NodeType() == AdcTet_Document; }
    // NodeName as a number; 0 when it is none.
    qint32 DocumentID() const;
    void SetDocumentID(qint32 ID) { SetNodeName(QString::number(ID)); }
    int ChildCount() const;
    TYClass_DocumentStructureNode* Child(int Index) const;
    // The folder or document node that holds this node, or null for the root.
    TYClass_DocumentStructureNode* ParentNode() const;
    // The owning set, or null outside one.
    TYClass_DocumentsOfObject* DocumentsOfObject() const;
    // The item of a document node in the owning set; null for folders.
    TYClass_DocumentItem* DocumentItem() const;
    QString DocumentName() const;
    // The node itself when it is a folder, else the nearest folder above.
    TYClass_DocumentStructureNode* Folder();
    // The first direct child folder of that name, case ignored.
    TYClass_DocumentStructureNode* FindChildFolder(const QString& Name) const;
    // The first document node of that ID at or below this node.
    TYClass_DocumentStructureNode* FindDocument(qint32 ID) const;
    QString FullFolderName() const;
    // The IDs (decimal) of the documents with an item at any depth below the
    // folder (of "YGF" items only with YGFOnly); whether any counted.
    bool GetFolderDocumentsList(QStringList* List, bool YGFOnly) const;
    // Drops the names of files already linked by a document directly in this
    // folder; Message gets each dropped name and a line break.
    bool RemoveExistingFileLinks(QStringList& FileNames, QString& Message) const;
    // Frees every automatic-link node below (with what is under it).
    void RemoveAutoLinkNodes();

    bool IsReadOnly() const;
    bool FolderStructureReadOnly() const;
    bool CanModifyFolder() const
    {
        return !IsReadOnly() && !FolderStructureReadOnly() && NodeSourceType == AdcNode_User;
    }
    bool CanAddDocumentToFolder() const { return !IsReadOnly(); }
    bool AddDocumentToPhysicalFolderOnly() const { return NodeSourceType != AdcNode_User; }
    bool CanModifyDocument() const { return !IsReadOnly() && NodeSourceType != AdcNode_AutoLink; }
    bool FolderContainsDocuments() const { return GetFolderDocumentsList(nullptr, false); }

    TYClass_DocumentStructureNode* AddChildNode(TADC_TreeEntryType Type, const QString& Name);
};

#define TYClass_DocumentStructureNodes_ITEMS(X) X(COLLECTION, TYClass_DocumentStructureNode, "")

class TYClass_DocumentStructureNodes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentStructureNodes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentStructureNodes)
    void InitProperties() override;
    TYClass_DocumentStructureNode* Node(int Index) const;
};

#define TYClass_DocumentStructure_ITEMS(X) X(CHILD, 1, TYClass_DocumentStructureNode, RootNode, "RootNode")

class TYClass_DocumentStructure : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_DocumentStructure, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentStructure)
    void InitProperties() override;
    // The root is a folder named "Documents" in the user's language.
    void AfterCreateOrLoad() override;
    // "Quarvo-ADCSTRUC" 2.0 under the older format's root ID 2094.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Writes the tree without its automatic-link folders; the tree in memory
    // keeps them, also when writing fails.
    void SaveQuarvoClassToStream(TQuarvoStream& S) override;
    // Checks the header (1633 for another identifier, 1627 for a newer
    // version) before anything changes. A stream of the first archive format
    // (below 2.0), a flat list of entries, is rebuilt into the nodes from its
    // root entry down, each parent's children in their stored order; entries
    // the root does not reach are left out (and logged). Nothing here writes
    // that format: the tree is written anew when it is saved.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

private:
    void LoadLegacyTree(TQuarvoStream& S);

public:
    // The tree has no row in the database yet.
    bool NewDocTree = true;
    bool DocTreeChanged = false;
    bool DocNameChanged = false;

    TYClass_DocumentStructureNode* AddFolder(TYClass_DocumentStructureNode* Parent, const QString& Name);
    TYClass_DocumentStructureNode* AddDocument(TYClass_DocumentStructureNode* Parent, qint32 DocumentID);
    // Makes the folders of a backslash-separated path below the root; the
    // last folder, or null when no element was left.
    TYClass_DocumentStructureNode* AddPath(const QString& Path, TADC_TreeEntryType LinkType,
                                           const QString& ConfigPhysicalPath,
                                           TADC_StructureNodeSourceType SourceType,
                                           const TADCAliasNames* Aliases);
    TYClass_DocumentStructureNode* FindDocument(qint32 ID) const;
    // Depth first; a match's subfolders are not searched; the last match wins.
    TYClass_DocumentStructureNode* FindFolder(const QString& Name) const;
    // "\" + path + "\" for a folder, empty otherwise.
    QString GetFullFolderName(const TYClass_DocumentStructureNode* Node) const;
    // The path ("\" + names joined by "\") of every folder at or below the
    // node, each with its node.
    void CreateFolderList(const TYClass_DocumentStructureNode* Node,
                          QList<QPair<QString, TYClass_DocumentStructureNode*>>& List) const;
    void GetChildDocuments(const TYClass_DocumentStructureNode* Parent, QList<qint32>& IDs) const;
    QString GetADCFinderID(const TYClass_DocumentStructureNode* Node) const;
    // The node a finder ID names, or null.
    TYClass_DocumentStructureNode* FindByFinderID(const QString& FinderID) const;
    // The documents of a folder given as a full path ("\\Documents\Reports\"
    // for all, or with a name or, with wildcards, a mask after the last "\").
    // Nodes without an item are passed over.
    bool GetFolderDocuments(const QString& SearchFolder, TYClass_DocumentItems* Items,
                            bool WildcardSupport) const;
    void SortChilds(TYClass_DocumentStructureNode* Parent);
    void SortStructure();
    void ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& ChangeInfo);

private:
    // Names: the owner's document names by ID, made once for all folders
    // of a sort (a node finds its item by a walk over the owner's list).
    void SortChilds(TYClass_DocumentStructureNode* Parent, const QHash<qint32, QString>& Names);
    QHash<qint32, QString> DocumentNamesByID() const;
};
