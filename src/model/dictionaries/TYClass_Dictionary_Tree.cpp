// The class tree of a dictionary: the codes of classes and class data, the
// display tree of the code search and its clean-up, the valid-keys tree.
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValidInfo.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"

#include <QSet>
#include <vector>

bool TYClass_Dictionary::TREE_HasTree() const
{
    const TYClass_DictionaryTreeNode* root = RootNode();
    return root && root->ChildCount() > 0;
}

// Appends in walk order, Start included, and keeps repeats: a class with G, S, G gives the code of
// G twice. Code nodes whose name is not in Codes() add nothing. Selection is not cleared first.
void TYClass_Dictionary::TREE_GetTreeNodeCodes(TYClass_DictionaryTreeNode* Start,
                                               QList<TYClass_DictionaryCode*>& Selection) const
{
    const TYClass_DictionaryCodes* codes = Codes();
    if (!codes) return;
    WalkDictionaryTree(Start, [&](TYClass_DictionaryTreeNode* node) {
        if (node->NodeType() == dicttn_code)
            if (TYClass_DictionaryCode* c = codes->SEARCH_SearchCode(node->NodeName(), false))
                Selection.append(c);
        return true;
    });
}

// Finds the first code node named Code and appends the codes at and below it through the overload
// above. True means that the node was found, not that something was appended: a childless node
// whose name is no known code gives true and leaves NodeCodes as it was.
bool TYClass_Dictionary::TREE_GetTreeNodeCodes(const QString& Code, QStringList& NodeCodes) const
{
    TYClass_DictionaryTreeNode* start = nullptr;
    WalkDictionaryTree(RootNode(), [&](TYClass_DictionaryTreeNode* node) {
        if (start) return false;
        if (node->NodeType() == dicttn_code && node->NodeName() == Code) {
            start = node;
            return false;
        }
        return true;
    });
    if (!start) return false;
    QList<TYClass_DictionaryCode*> codes;
    TREE_GetTreeNodeCodes(start, codes);
    for (const TYClass_DictionaryCode* c : std::as_const(codes))
        NodeCodes.append(c->Code());
    return true;
}

// ClassData is tab-separated: a mode, then the class data of one or more classes. Mode U selects
// the codes below at least one of the classes, any other mode those below all classes found. For
// "I\ta\tb" with G, S, G below a and G, T below b, S is missing from the second set, so Selection
// gets G alone, and once.
void TYClass_Dictionary::TREE_GetCodesForClassData(const QString& ClassData,
                                                   QList<TYClass_DictionaryCode*>& Selection) const
{
    QStringList entries;
    for (const QString& part : ClassData.split(QLatin1Char('\t'))) {
        const QString t = part.trimmed();
        if (!t.isEmpty()) entries.append(t);
    }
    if (entries.size() < 2) return;
    const TYClass_DictionaryTree* tree = DictionaryTree();
    if (!tree) return;
    std::vector<QList<TYClass_DictionaryCode*>> sets;
    // An entry without a class node adds no set and so does not narrow an intersection; a class
    // found without codes adds an empty set, which leaves the intersection empty.
    for (qsizetype i = 1; i < entries.size(); ++i)
        if (TYClass_DictionaryTreeNode* node = tree->GetTreeClassEntryByClassData(entries[i])) {
            sets.emplace_back();
            TREE_GetTreeNodeCodes(node, sets.back());
        }
    const bool unionMode = entries.first() == QLatin1String("U");
    // The sets repeat and share codes; this lets each into Selection once, in the order first met.
    QSet<const TYClass_DictionaryCode*> taken;
    for (size_t s = 0; s < sets.size(); ++s)
        for (TYClass_DictionaryCode* c : std::as_const(sets[s])) {
            if (taken.contains(c)) continue;
            bool inAll = true;
            if (!unionMode)
                for (size_t o = 0; o < sets.size() && inAll; ++o)
                    if (o != s && !sets[o].contains(c)) inAll = false;
            if (!inAll) continue;
            taken.insert(c);
            Selection.append(c);
        }
}

namespace {

// Whether the node or any below it is a code node with the category.
bool HasCategoryBelow(TYClass_DictionaryTreeNode* Node, const QString& Category)
{
    bool found = false;
    WalkDictionaryTree(Node, [&](TYClass_DictionaryTreeNode* n) {
        if (found) return false;
        if (n->NodeType() == dicttn_code && n->NodeHasInputCategory(Category)) found = true;
        return !found;
    });
    return found;
}

}  // namespace

// Fills Tree depth-first from an explicit stack that pairs each dictionary node with the display
// node it goes under. Nodes that pass the restriction carry their dictionary node as data, which
// TREE_RemoveEmptyClassNodes relies on. FMaxCodeLen is worked out anew and stays 0 after an early
// return.
void TYClass_Dictionary::TREE_GenTree(TYClass_QuarvoTree& Tree,
                                      const TDictionaryQueryRestriction* Restriction,
                                      TResourceLanguage ListLanguage)
{
    FMaxCodeLen = 0;
    const TResourceLanguage language =
        ListLanguage == ystr_automatic ? CurrentResourceLanguage() : ListLanguage;
    QList<qint32> languages;
    QuarvoTranslationTypeCatalogue().PrepareSearchIDs(language, languages);
    const TYClass_DictionaryCodes* codes = Codes();
    const QString startsWith = Restriction ? Restriction->CodeStartsWith : QString();
    const QString category = Restriction ? Restriction->InputCategory : QString();
    TYClass_QuarvoTreeNodes* items = Tree.GetItems();
    TYClass_DictionaryTreeNode* root = RootNode();
    if (!items || !root || !codes) return;

    std::vector<std::pair<TYClass_DictionaryTreeNode*, TYClass_QuarvoTreeNode*>> pending{{root, nullptr}};
    while (!pending.empty()) {
        auto [node, shownParent] = pending.back();
        pending.pop_back();
        const TYClass_DictionaryCode* code =
            node->NodeType() == dicttn_code ? codes->SEARCH_SearchCode(node->NodeName(), false) : nullptr;
        // Skipping a node here drops everything below it too, as its children are never pushed.
        // The comparison is case-sensitive.
        if (node->NodeType() == dicttn_code && !startsWith.isEmpty() &&
            !node->NodeName().startsWith(startsWith))
            continue;
        bool withData = true;
        // A node without the category stays only as a path to a code below that has it, and is
        // then shown without data. Its children are still tested one by one.
        if (!category.isEmpty() && !node->NodeHasInputCategory(category)) {
            if (!HasCategoryBelow(node, category)) continue;
            withData = false;
        }
        QString text;
        if (node->NodeType() == dicttn_class) {
            text = node->NodeName();
        } else if (code) {
            // Only codes shown with data count for FMaxCodeLen. A code node whose name is not in
            // Codes() gets neither text and appears empty.
            if (withData) {
                text = code->Code() + QLatin1Char('\t') + code->FindLong(false, languages);
                FMaxCodeLen = std::max(FMaxCodeLen, int(code->Code().size()));
            } else {
                text = code->DefaultLong();
            }
        }
        TYClass_QuarvoTreeNode* shown = items->AddChild(shownParent, text);
        if (!shown) continue;
        if (withData) shown->SetData(node);
        // Pushed in reverse because the stack returns the last one first; the children then appear
        // in dictionary order.
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            if (TYClass_DictionaryTreeNode* child = node->Child(i)) pending.emplace_back(child, shown);
    }
    // Filtering can leave classes without children. Without a restriction, empty classes stay in
    // the display.
    if (!startsWith.isEmpty() || !category.isEmpty()) TREE_RemoveEmptyClassNodes(Tree);
}

// Deletes childless class nodes until none is left. The first display node survives even if
// everything under it goes: a pass starts only while it has children, so it cannot be the one
// deleted.
void TYClass_Dictionary::TREE_RemoveEmptyClassNodes(TYClass_QuarvoTree& Tree) const
{
    TYClass_QuarvoTreeNodes* items = Tree.GetItems();
    if (!items) return;
    auto firstHasChildren = [&] {
        const TYClass_QuarvoTreeNode* first = items->GetFirstNode();
        return first && first->HasChildren();
    };
    if (!firstHasChildren()) return;
    // Only nodes that show a class node of this dictionary are removed.
    QSet<const void*> classNodes;
    // With the addresses collected beforehand, the data of a display node is only compared and
    // never dereferenced.
    WalkDictionaryTree(RootNode(), [&](TYClass_DictionaryTreeNode* n) {
        if (n->NodeType() == dicttn_class) classNodes.insert(n);
        return true;
    });
    auto isClassNode = [&](const void* data) { return data && classNodes.contains(data); };
    // Each deletion ends the pass and the search starts again from the first node, since n is gone
    // and its parent may now be childless. If class A holds only the empty class B, the first pass
    // deletes B and the second A.
    for (;;) {
        TYClass_QuarvoTreeNode* victim = nullptr;
        for (TYClass_QuarvoTreeNode* n = items->GetFirstNode(); n; n = n->GetNext())
            if (isClassNode(n->Data()) && !n->HasChildren()) {
                victim = n;
                break;
            }
        if (!victim) return;
        victim->Delete();
        if (!firstHasChildren()) return;
    }
}

TYClass_DictionaryCode* TYClass_Dictionary::TREE_GetTreeNodeCode(const TYClass_DictionaryTreeNode* Node) const
{
    if (!Node || Node->NodeType() != dicttn_code || !Codes()) return nullptr;
    return Codes()->SEARCH_SearchCode(Node->NodeName(), false);
}

// Unlike TREE_GetTreeNodeCodes, this passes over nodes whose name is no known code and returns
// null if there is no other match.
TYClass_DictionaryTreeNode* TYClass_Dictionary::TREE_GetTreeNodeByCode(const QString& Code) const
{
    TYClass_DictionaryTreeNode* found = nullptr;
    WalkDictionaryTree(RootNode(), [&](TYClass_DictionaryTreeNode* node) {
        if (found) return false;
        if (node->NodeType() == dicttn_code && node->NodeName() == Code && TREE_GetTreeNodeCode(node))
            found = node;
        return !found;
    });
    return found;
}

// Compares nodes of any type and returns the first match; an empty Text matches the first node
// with empty data.
TYClass_DictionaryTreeNode* TYClass_Dictionary::TREE_GetTreeNodeByNodeData(const QString& Text) const
{
    TYClass_DictionaryTreeNode* found = nullptr;
    WalkDictionaryTree(RootNode(), [&](TYClass_DictionaryTreeNode* node) {
        if (found) return false;
        if (node->NodeData() == Text) found = node;
        return !found;
    });
    return found;
}

void TYClass_Dictionary::TREE_ClearNodeData()
{
    WalkDictionaryTree(RootNode(), [](TYClass_DictionaryTreeNode* node) {
        node->SetNodeData(QString());
        return true;
    });
}

// Empties the tree but keeps the root object, which becomes a class node with the dictionary's
// display name. Node pointers taken before, such as the data in a tree from TREE_GenTree, must not
// be used once the children are freed.
void TYClass_Dictionary::TREE_Reset()
{
    TYClass_DictionaryTreeNode* root = RootNode();
    if (!root) return;
    if (TYClass_DictionaryTreeNodes* children = root->ChildNodes()) children->FreeAll();
    root->SetNodeType(dicttn_class);
    root->SetNodeName(DisplayNameText());
    root->SetNodeData(QString());
}

// Replaces the whole tree by a flat one: a code node below the root for each known key, in the
// order of Keys, repeats included. Unknown keys get no node, and Message names the last of them.
void TYClass_Dictionary::TREE_BuildValidKeysTree(const QStringList& Keys, QString& Message)
{
    Message.clear();
    TREE_Reset();
    TYClass_DictionaryTreeNode* root = RootNode();
    if (!root) return;
    // Has to follow TREE_Reset, which clears the root's data.
    root->SetNodeData(QStringLiteral("%ValidKeys"));
    for (const QString& key : Keys) {
        if (SEARCH_CODEExists(key))
            root->AddChildNode(dicttn_code, key);
        else
            Message = GetResStringFmt(8539, {key});
    }
}

// Only a code node with a name can fail; other objects, class nodes and unnamed code nodes count
// as valid. ValidInfo is written only on failure.
bool TYClass_Dictionary::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    const auto* node = QuarvoCast<TYClass_DictionaryTreeNode>(AClass);
    if (!node || node->NodeType() != dicttn_code || node->NodeName().isEmpty()) return true;
    if (SEARCH_CODEExists(node->NodeName())) return true;
    ValidInfo.ErrorMessage = GetResString(1857) + QStringLiteral(": ") + node->NodeName();
    return false;
}
