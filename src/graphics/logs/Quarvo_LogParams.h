// What the parameter trees of the log columns share: the visible children
// of a node as a list the property tree consumes (each class's rule is a
// plain function, so it is tested without widgets), the scale parameters
// node of a column inside a graphic document, the nearest graphic element
// as frame-information handler, the loading of the sign and symbol
// libraries of a translation type, and the seam through which the
// geotechnical analyses prepare the kept operation parameters.
#pragma once

#include "core/TY_Quarvo.h"

#include <vector>

class TYClass_GraphicElementar;
class TYClass_ScaleParams;

// One visible child of a tree node: a leaf shows no children of its own,
// any other node lists its children by its own rule.
struct TLogTreeChild {
    TY_Quarvo* Child = nullptr;
    bool Leaf = false;
    bool operator==(const TLogTreeChild&) const = default;
};
using TLogTreeChildren = std::vector<TLogTreeChild>;

// The nodes of Children below Parent's node, in order; null children are
// skipped. Nothing while Parent has no tree node.
void AddLogTreeChildren(TY_Quarvo& Parent, const TLogTreeChildren& Children);
// The base rule as a list: the children with a tree order (SortID above 0),
// by that order.
TLogTreeChildren SortedLogTreeChildren(const TY_Quarvo& Parent);

// The class ID of the graphic document.
inline constexpr quint16 kGraphicDocumentClassID = 135;

// The scale parameters of the element a column belongs to, shown first in
// the column's tree: only inside a graphic document (an ancestor of class
// 135), found in the tree of the nearest ancestor that holds one; else null.
TYClass_ScaleParams* LogScaleParamsNode(const TY_Quarvo& Column);

// The nearest enclosing graphic element (the frames offer its fields and
// macros); the object itself without one, as the base answers.
TY_Quarvo* LogFrameInfoHandler(TY_Quarvo& Object);

// Loads the sign and the symbol library of translation type TRC through the
// program's registries (which skip a library already loaded, so a second
// call reads no file). A library that cannot be loaded leaves the column
// drawing with what is loaded; the error's lines go to the document's
// exception stack through the nearest graphic element above Column, and are
// dropped without one.
void LoadLogSgnSymTabs(TY_Quarvo& Column, qint32 TRC);
// The same for a sign and a symbol library named directly; an empty name
// loads nothing.
void LoadLogSignAndSymbolLibraries(TY_Quarvo& Column, const QString& SignTable, const QString& SymbTable);

// The class ID of the analyses' input-property values (OperationParams).
inline constexpr quint16 kInputPropertiesValuesClassID = 867;

// How the kept parameter values of a geothermic operation follow the input
// property definitions of its operation; the geotechnical analyses install
// it when their classes are registered.
class IQuarvoOperationParamsPreparer {
public:
    virtual ~IQuarvoOperationParamsPreparer() = default;
    // Values: the stored set; Definitions: the operation's input-property
    // definitions, null for none. With RemoveNotUsed the values whose
    // definition is absent are removed, then values for new definitions added.
    virtual void PrepareFromConfig(TY_Quarvo& Values, const TY_Quarvo* Definitions, bool RemoveNotUsed) = 0;
};
// The installed preparer, or null (not owned).
IQuarvoOperationParamsPreparer* QuarvoOperationParamsPreparer();
void InstallQuarvoOperationParamsPreparer(IQuarvoOperationParamsPreparer* Preparer);

// The display name, image and change code of a parameter class.
#define QUARVO_LOG_PARAM_META(NameRes, Image, ChangeMsg)                                                     \
    QString GetUserClassName() const override                                                                \
    {                                                                                                        \
        return GetResString(NameRes);                                                                        \
    }                                                                                                        \
    qint32 GetImageIndex() const override                                                                    \
    {                                                                                                        \
        return Image;                                                                                        \
    }                                                                                                        \
    quint16 GetClassChangeMsg() const override                                                               \
    {                                                                                                        \
        return ChangeMsg;                                                                                    \
    }
#define QUARVO_LOG_PARAM_HELP(Help)                                                                          \
    qint32 GetHelpClassID(int ReferenzType) const override                                                   \
    {                                                                                                        \
        Q_UNUSED(ReferenzType);                                                                              \
        return Help;                                                                                         \
    }
// A class whose tree follows its own rule (TreeChildren).
#define QUARVO_LOG_TREE_RULE()                                                                               \
    void TreeViewUI_CreateChildNodes() override                                                              \
    {                                                                                                        \
        AddLogTreeChildren(*this, TreeChildren());                                                           \
    }                                                                                                        \
    TLogTreeChildren TreeChildren() const;
