// The persistent tree: an ordered tree of text nodes made of TY_Quarvo
// objects, loaded from any XML document or filled by code, navigated in
// depth-first pre-order, searched and rearranged. It lives in memory only
// (the formula tree and the layer-description parser derive from it).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"

#include <QStringList>
#include <initializer_list>
#include <memory>

class TQuarvoStream;
class TQuarvoXmlDocument;
class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class TYClass_QuarvoTreeNodes;

enum TQuarvoNodeSearchOption : quint8 {
    gns_SearchInChilds,
    gns_SearchRecursive,
    gnc_NodeName,
    gnc_Attribute
};

class TQuarvoNodeSearchOptions {
public:
    constexpr TQuarvoNodeSearchOptions() = default;
    constexpr TQuarvoNodeSearchOptions(std::initializer_list<TQuarvoNodeSearchOption> options)
    {
        for (TQuarvoNodeSearchOption o : options)
            FBits |= quint8(1u << o);
    }
    constexpr bool Contains(TQuarvoNodeSearchOption o) const { return FBits & (1u << o); }

private:
    quint8 FBits = 0;
};

// The leaves below a node list in depth-first order.
class TLeafNodeEnumerator {
public:
    explicit TLeafNodeEnumerator(const TYClass_QuarvoTreeNodes* Nodes) : FNodes(Nodes) {}
    bool MoveNext();
    TYClass_QuarvoTreeNode* Current() const { return FCurrent; }

private:
    const TYClass_QuarvoTreeNodes* FNodes;
    TYClass_QuarvoTreeNode* FCurrent = nullptr;
    bool FStarted = false;
};

// The descendants of a node in depth-first order.
class TSubTreeNodeEnumerator {
public:
    explicit TSubTreeNodeEnumerator(const TYClass_QuarvoTreeNode* Parent) : FParent(Parent) {}
    bool MoveNext();
    TYClass_QuarvoTreeNode* Current() const { return FCurrent; }

private:
    const TYClass_QuarvoTreeNode* FParent;
    TYClass_QuarvoTreeNode* FCurrent = nullptr;
    bool FStarted = false;
};

// Range-for over an enumerator: for (TYClass_QuarvoTreeNode* n : tree->LeafNodes()) ...
template <class E>
class TQuarvoNodeRange {
public:
    class iterator {
    public:
        explicit iterator(E* e) : FEnum(e) { Advance(); }
        TYClass_QuarvoTreeNode* operator*() const { return FEnum->Current(); }
        iterator& operator++()
        {
            Advance();
            return *this;
        }
        bool operator!=(const iterator& other) const { return FEnum != other.FEnum; }

    private:
        void Advance()
        {
            if (FEnum && !FEnum->MoveNext()) FEnum = nullptr;
        }
        E* FEnum;
    };
    explicit TQuarvoNodeRange(E e) : FEnum(e) {}
    E GetEnumerator() const { return FEnum; }
    iterator begin() { return iterator(&(FIter = FEnum)); }
    iterator end() { return iterator(nullptr); }

private:
    E FEnum;
    E FIter = FEnum;
};
using TLeafNodes = TQuarvoNodeRange<TLeafNodeEnumerator>;
using TSubTreeNodes = TQuarvoNodeRange<TSubTreeNodeEnumerator>;

#define TYClass_QuarvoTreeNodes_ITEMS(X) X(COLLECTION, TYClass_QuarvoTreeNode, "")

class TYClass_QuarvoTreeNodes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoTreeNodes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoTreeNodes)
    void InitProperties() override;

    TYClass_QuarvoTreeNode* GetFirstNode() const;
    // A new node with the text under ParentNode, or, without one, at the top
    // level of the tree that holds this list; null when there is no such tree.
    TYClass_QuarvoTreeNode* AddChild(TYClass_QuarvoTreeNode* ParentNode, const QString& AText);
    // AddChild at the top level, then MoveTo(Destination, Mode).
    TYClass_QuarvoTreeNode* AddNodeMode(TYClass_QuarvoTreeNode* Destination, const QString& AText,
                                        TQuarvoNodeAttachMode Mode);
    // The node AIndex steps of GetNext after the first node, or null.
    TYClass_QuarvoTreeNode* GetIndexNode(int AIndex) const;
    int NodeCount() const { return Count(); }
    TYClass_QuarvoTreeNode* Node(int Index) const;
    // Appends a new node with the text to this list.
    TYClass_QuarvoTreeNode* AppendNode(const QString& AText);
    // Sort numbers 1..n in list order.
    void Renumber();
    // The tree that holds this list, or null.
    TYClass_QuarvoTree* OwnerTree() const;
};

#define TYClass_QuarvoTreeNode_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_QuarvoTreeNodes, Items, "")                                                          \
    X(VALUE, 2, TY_PropertyString, String, GetText, SetText, "")

class TYClass_QuarvoTreeNode : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoTreeNode, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoTreeNode)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return GetText(); }
    qint32 GetImageIndex() const override { return FImageIndex; }

    QString Text() const { return GetText(); }
    TYClass_QuarvoTreeNodes* GetItems() const { return Items(); }
    void SetImageIndex(qint32 Value) { FImageIndex = Value; }
    // Not owned by the node.
    void* Data() const { return FData; }
    void SetData(void* Value) { FData = Value; }
    // Owned by the node; none by default.
    TY_Quarvo* ExtData() const { return FExtData.get(); }
    void SetExtData(QuarvoPtr<TY_Quarvo> Value) { FExtData = std::move(Value); }
    // Lines "name=value"; null until AttributesNeeded.
    QStringList* Attributes() const { return FAttributes.get(); }
    QStringList& AttributesNeeded();
    TSubTreeNodes SubTreeNodes() const { return TSubTreeNodes(TSubTreeNodeEnumerator(this)); }

    // The list that holds the node, or null.
    TYClass_QuarvoTreeNodes* SiblingList() const;
    // The index among the siblings (the sort number minus 1); -1 without a list.
    int Position() const;
    TYClass_QuarvoTreeNode* ParentNode() const;
    TYClass_QuarvoTreeNode* GetFirstChild() const;
    TYClass_QuarvoTreeNode* GetLastChild() const;
    TYClass_QuarvoTreeNode* GetNextChild(const TYClass_QuarvoTreeNode* Node) const;
    TYClass_QuarvoTreeNode* GetPrevChild(const TYClass_QuarvoTreeNode* Node) const;
    TYClass_QuarvoTreeNode* GetNextSibling() const;
    TYClass_QuarvoTreeNode* GetPrevSibling() const;
    // Depth-first pre-order over the whole tree.
    TYClass_QuarvoTreeNode* GetNext() const;
    TYClass_QuarvoTreeNode* GetPrev() const;
    using TY_Quarvo::HasAsParent;
    // Node is an ancestor (a node is not its own ancestor).
    bool HasAsParent(const TYClass_QuarvoTreeNode* Node) const;
    bool HasChildren() const;
    int Level() const;
    int ChildLevels() const;
    int TotalChildCount() const;
    // The number of GetPrev steps to the first node.
    int GetIndex() const;
    // Does nothing when the move would put the node below itself or a list
    // cannot be found.
    void MoveTo(TYClass_QuarvoTreeNode* Destination, TQuarvoNodeAttachMode Mode);
    using TY_Quarvo::Delete;
    // Removes the node from its list and frees it with its subtree.
    void Delete();

private:
    qint32 FImageIndex = 0;
    void* FData = nullptr;
    QuarvoPtr<TY_Quarvo> FExtData;
    std::unique_ptr<QStringList> FAttributes;
};

#define TYClass_QuarvoTree_ITEMS(X) X(CHILD, 1, TYClass_QuarvoTreeNodes, Items, "")

class TYClass_QuarvoTree : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoTree, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoTree)
    void InitProperties() override;

    TYClass_QuarvoTreeNodes* GetItems() const { return Items(); }
    TYClass_QuarvoTreeNode* RootNode() const;
    TLeafNodes LeafNodes() const { return TLeafNodes(TLeafNodeEnumerator(Items())); }

    // Replaces all top-level nodes by the element tree of the document.
    void LoadXML(const TQuarvoXmlDocument& XMLDoc);
    // Every failure comes as EQuarvoError whose last line is 1632 with the file name.
    void LoadXMLFile(const QString& FileName);
    // From the stream's position to its end; failures pass unchanged.
    void LoadXMLStream(TQuarvoStream& S);

    TYClass_QuarvoTreeNode* FindNode(TYClass_QuarvoTreeNode* StartNode,
                                     TQuarvoNodeSearchOptions SearchOptions,
                                     const QString& CompareValue) const;
    // FindNode, raising EPlatformError "Node "<value>" not found." for no match.
    TYClass_QuarvoTreeNode* CheckFindNode(TYClass_QuarvoTreeNode* StartNode,
                                          TQuarvoNodeSearchOptions SearchOptions,
                                          const QString& CompareValue) const;

    // A node under ParentNode (at the top level for none) with the text Name,
    // or Name + "   [" + Desc + "]" when Desc is not empty.
    TYClass_QuarvoTreeNode* AddNameDescriptorNode(TYClass_QuarvoTreeNode* ParentNode, const QString& Name,
                                                  const QString& Desc, qint32 AImageIndex, void* NodeData);
    TYClass_QuarvoTreeNode* AddNameDescriptorNode(TYClass_QuarvoTreeNode* ParentNode, quint32 NameResID,
                                                  const QString& Desc, qint32 AImageIndex, void* NodeData);
    TYClass_QuarvoTreeNode* AddNameNode(TYClass_QuarvoTreeNode* ParentNode, const QString& Name,
                                        qint32 AImageIndex, void* NodeData);
    // The same, and ExtData becomes a parentless copy of AExtData.
    TYClass_QuarvoTreeNode* AddNameDescriptorNodeExt(TYClass_QuarvoTreeNode* ParentNode, const QString& AName,
                                                     const QString& ADesc, qint32 AImageIndex, void* NodeData,
                                                     const TY_Quarvo* AExtData);

    // Remembers the handler, clears it and shows every node depth-first, each
    // under its parent's view node, inside one update bracket (closed also
    // when a step fails). A view node carries its tree node when
    // TreeNodeClassData is set, else the tree node's Data, which a tree shown
    // that way holds persistent objects in (or null).
    void ItemsToTreeView(TYE_CustomTreeViewHandler* TreeViewHandler, bool TreeNodeClassData);
    // The handler last used by ItemsToTreeView (not owned), or null.
    TYE_CustomTreeViewHandler* ItemsTreeViewHandler() const { return FItemsTreeViewHandler; }

private:
    TYE_CustomTreeViewHandler* FItemsTreeViewHandler = nullptr;
};
