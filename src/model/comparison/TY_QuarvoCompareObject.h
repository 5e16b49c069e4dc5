// One compared pair of objects and the collection of all pairs of a
// comparison: the roots of the element trees.
#pragma once

#include "model/comparison/TY_QuarvoCompareElement.h"

#define TYClass_QuarvoCompareObject_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, DestObjectName, SetDestObjectName, "DestObjectName")              \
    X(VALUE, 2, TY_PropertyString, String, SourceObjectName, SetSourceObjectName, "SourceObjectName")        \
    X(VALUE, 3, TY_PropertyString, String, DestProjectID, SetDestProjectID, "DestProjectID")                 \
    X(VALUE, 4, TY_PropertyString, String, SourceProjectID, SetSourceProjectID, "SourceProjectID")           \
    X(VALUE, 5, TY_PropertyInt32, Int32, DestObjectID, SetDestObjectID, "DestObjectID")                      \
    X(VALUE, 6, TY_PropertyInt32, Int32, SourceObjectID, SetSourceObjectID, "SourceObjectID")                \
    X(CHILD, 7, TYClass_QuarvoCollection, CompareElements, "CompareElements")

class TYClass_QuarvoCompareObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCompareObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCompareObject)
    void InitProperties() override;
    QString GetUserClassName() const override { return DestObjectName(); }
    qint32 GetImageIndex() const override;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return ElementCount() > 0; }

    // The top-level elements.
    int ElementCount() const { return CompareElements()->Count(); }
    TYClass_QuarvoCompareElement* Element(int Index) const;
    template <class T>
    T* AddElement()
    {
        return CompareElements()->AddClassToCollection<T>();
    }

    // Appends (not owned) every update element of the whole tree that has
    // an action, depth first, descending below every element.
    void GetUpdateElements(QList<TYClass_QuarvoCompareElement*>& Elements) const;
    // Whether applying Elements deletes destination data (the user is asked
    // to confirm first).
    static bool HasDeleteDestElements(const QList<TYClass_QuarvoCompareElement*>& Elements);
    // Removes the update elements now equal, then the groups left empty,
    // each phase repeated until a walk removes nothing.
    void RemoveSameElements();
    // Without elements left the pair leaves its view and is freed by its
    // collection (true); a pair that is a root only leaves its view, its
    // owner frees it.
    bool CheckRemoveMySelf();
};

#define TYClass_QuarvoCompareObjects_ITEMS(X) X(COLLECTION, TYClass_QuarvoCompareObject, "")

class TYClass_QuarvoCompareObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCompareObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCompareObjects)
    void InitProperties() override;
    qint32 GetImageIndex() const override;
    QString GetUserClassName() const override;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    TYClass_QuarvoCompareObject* CompareObject(int Index) const
    {
        return At<TYClass_QuarvoCompareObject>(Index);
    }
};
