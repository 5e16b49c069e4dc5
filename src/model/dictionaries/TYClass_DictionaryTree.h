// The class tree of a dictionary: class nodes with a name and a class key,
// and code nodes that name a code.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>
#include <functional>

class TYClass_DictionaryTreeNodes;
class TYClass_Dictionary;
class TTY_ValidInfo;

enum TDictTreeNodeType : quint8 { dicttn_class = 0, dicttn_code = 1 };

// NodeName: the class name, or the code of a code node. NodeData: the class
// key that class data name. NodeCategories: input categories, comma-separated.
#define TYClass_DictionaryTreeNode_ITEMS(X)                                                                  \
    X(ENUM, 1, TY_PropertyByte, TDictTreeNodeType, NodeType, SetNodeType, "NodeType")                        \
    X(VALUE, 2, TY_PropertyString, String, NodeName, SetNodeName, "NodeName")                                \
    X(VALUE, 3, TY_PropertyString, String, NodeData, SetNodeData, "NodeData")                                \
    X(CHILD, 4, TYClass_DictionaryTreeNodes, ChildNodes, "ChildNodes")                                       \
    X(VALUE, 5, TY_PropertyString, String, NodeCategories, SetNodeCategories, "NodeCategories")

class TYClass_DictionaryTreeNode : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryTreeNode, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryTreeNode)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    int ChildCount() const;
    TYClass_DictionaryTreeNode* Child(int Index) const;
    TYClass_DictionaryTreeNode* AddChildNode(TDictTreeNodeType Type, const QString& Name,
                                             const QString& Data = QString());
    // The tree node above this one, or none.
    TYClass_DictionaryTreeNode* ParentNode() const;
    // The names of the ancestors, nearest first.
    void GetParentNodeNameList(QStringList& List) const;
    bool NodeHasInputCategory(const QString& Category) const;
    TYClass_Dictionary* OwnerDictionary() const;
};

#define TYClass_DictionaryTreeNodes_ITEMS(X) X(COLLECTION, TYClass_DictionaryTreeNode, "")

class TYClass_DictionaryTreeNodes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryTreeNodes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryTreeNodes)
    void InitProperties() override;
};

#define TYClass_DictionaryTree_ITEMS(X) X(CHILD, 1, TYClass_DictionaryTreeNode, RootNode, "RootNode")

class TYClass_DictionaryTree : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryTree, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryTree)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // The class node whose NodeData is the key (below a match nothing is
    // searched; of several matches the last found wins), or none.
    TYClass_DictionaryTreeNode* GetTreeClassEntryByClassData(const QString& Key) const;
    void CodeChanged(const QString& OldCode, const QString& NewCode);
};

// Depth-first, each node before its children, children in list order.
void WalkDictionaryTree(TYClass_DictionaryTreeNode* Start,
                        const std::function<bool(TYClass_DictionaryTreeNode*)>& Visit);
