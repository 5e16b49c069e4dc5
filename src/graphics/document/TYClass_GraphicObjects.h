// The element list of a graphic document (and of every group): its items
// are graphic elements in drawing order, index 0 backmost, the last on
// top; hit tests run from the last down. Besides, the views over it, and
// the data-source link of an element.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/element/TYClass_GraphicObjectLink.h"

#include <QPoint>

#include <unordered_map>
#include <utility>
#include <vector>

class TQuarvoDC;
class TWO_System;
class TYClass_GraphicObjects;

// Every top-level element, each group followed at once by its own children
// in their order (children of nested groups are not visited).
class TAllElements {
public:
    explicit TAllElements(const TY_Quarvo& List) : FList(&List) {}
    class iterator {
    public:
        using value_type = TYClass_GraphicElementar*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const TY_Quarvo* List, int Top) : FList(List), FTop(Top) { SkipToElement(); }
        TYClass_GraphicElementar* operator*() const;
        iterator& operator++();
        bool operator==(const iterator& Other) const { return FTop == Other.FTop && FChild == Other.FChild; }

    private:
        void SkipToElement();
        const TY_Quarvo* Children() const;
        const TY_Quarvo* FList = nullptr;
        int FTop = 0;
        int FChild = -1;  // -1: the top-level item itself
    };
    iterator begin() const { return iterator(FList, 0); }
    iterator end() const { return iterator(FList, FList->Count()); }

private:
    const TY_Quarvo* FList;
};

// A view of the top-level items that pass a test.
class TFilteredElements {
public:
    using TTest = bool (*)(const TYClass_GraphicElementar&);
    TFilteredElements(const TY_Quarvo& List, TTest Test) : FList(&List), FTest(Test) {}
    class iterator {
    public:
        using value_type = TYClass_GraphicElementar*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const TY_Quarvo* List, int Index, TTest Test) : FList(List), FIndex(Index), FTest(Test)
        {
            Skip();
        }
        TYClass_GraphicElementar* operator*() const;
        iterator& operator++()
        {
            ++FIndex;
            Skip();
            return *this;
        }
        bool operator==(const iterator& Other) const { return FIndex == Other.FIndex; }

    private:
        void Skip();
        const TY_Quarvo* FList = nullptr;
        int FIndex = 0;
        TTest FTest = nullptr;
    };
    iterator begin() const { return iterator(FList, 0, FTest); }
    iterator end() const { return iterator(FList, FList->Count(), FTest); }

private:
    const TY_Quarvo* FList;
    TTest FTest;
};

// The top-level items that offer IQuarvoGraphicGroup.
class TGroupElements : public TFilteredElements {
public:
    explicit TGroupElements(const TY_Quarvo& List);
};

// The top-level single- and multi-object frames.
class TFrameElements : public TFilteredElements {
public:
    explicit TFrameElements(const TY_Quarvo& List);
};

#define TYClass_GraphicObjects_ITEMS(X) X(COLLECTION, TYClass_GraphicElementar, "")

class TYClass_GraphicObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicObjects)
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // 3094 "Group element" inside a group, else 3096 "Graphic element".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 61; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The elements shown in the tree (ShownInTree) as child nodes.
    void TreeViewUI_CreateChildNodes() override;
    // An element the tree does not show is refused: 2059.
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;

    TYClass_GraphicElementar* ElementAt(int Index) const
    {
        return CollectionItemClass<TYClass_GraphicElementar>(Index);
    }
    TAllElements AllElements() const { return TAllElements(*this); }
    TGroupElements GroupElements() const { return TGroupElements(*this); }
    TFrameElements FrameElements() const { return TFrameElements(*this); }

    // The element of a type in Types (and selected, when asked) with the
    // smallest XPos, the first on equal positions; null when none.
    TYClass_GraphicElementar* ELEMENTS_FindMostLeft(TYL_OTypes Types, bool OnlySelected) const;
    qint32 CountByType(int Type) const;
    // The first element of the type whose ElementName equals the name
    // ignoring case (two empty names match); null when none.
    TYClass_GraphicElementar* FindByName(int Type, const QString& AName) const;
    TYClass_GraphicElementar* FindByNameAndLayer(int Type, const QString& AName, qint32 Layer) const;
    // Appends the matching elements to Collector, borrowed (the list keeps
    // owning them).
    void CollectObjects(TY_Quarvo& Collector, int Type, qint32 Layer) const;
    void CollectObjects(TY_Quarvo& Collector, TYL_OTypes Types) const;
    void CollectObjects(TY_Quarvo& Collector, const QString& AName) const;
    // On one of the comma-separated layer numbers.
    void CollectObjects(TY_Quarvo& Collector, const QString& AName, const QString& ALayers) const;
    // Every element's ChangeLayer(Layer, false).
    void ChangeLayer(quint8 Layer);
    // CheckDraw of every element in list order; a call while the list is
    // drawing does nothing, and the guard is cleared on every path.
    void DrawAll(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TYL_DrawOptions& DrawOpt,
                 const TWO_System& World);
    bool InDrawToDevice() const { return FInDrawToDevice; }
    // Frees every item another object owns (sub-elements held for drawing).
    void DeleteGraphicSubElements();
    // From the last item down, the first group in the work layer that is
    // hit: without Ctrl on its border band (inside the rectangle inflated
    // by SelWide, outside it deflated by SelWide), with Ctrl anywhere in it.
    TYClass_GraphicElementar* GetSelectableGroupByMouse(bool Ctrl, QPoint Point, qint32 SelWide) const;
    // From the last item down, the first element selectable on the point;
    // a group is not hit itself but its children are tested, last first.
    // OnlySubElements tests only the items another object owns.
    TYClass_GraphicElementar* GetSelectableElementByMouse(QPoint Point, qint32 SelWide,
                                                          bool OnlySubElements) const;
    // One pass over the extent index for the two tests a point asks in
    // turn: the element GetSelectableElementByMouse finds, else the group
    // GetSelectableGroupByMouse finds with Ctrl (a right click).
    TYClass_GraphicElementar* GetSelectableElementOrGroupByMouse(QPoint Point, qint32 SelWide) const;
    // The group GetSelectableGroupByMouse finds, else the element
    // GetSelectableElementByMouse finds (a click of the selection tool).
    TYClass_GraphicElementar* GetSelectableGroupOrElementByMouse(bool Ctrl, QPoint Point,
                                                                 qint32 SelWide) const;
    // The same by asking every element (without the extent index).
    TYClass_GraphicElementar* ScanSelectableElementByMouse(QPoint Point, qint32 SelWide,
                                                           bool OnlySubElements) const;
    // Shown in the element tree: not on a section-object, site-plan or
    // embedded-layout layer, and on a visible layer or with visible children.
    static bool ShownInTree(const TYClass_GraphicElementar& Element);

    // The packed extent index of the scans of every mouse move and every
    // paint: one entry for each top-level element in list order, a group
    // (an element with AsGraphicGroup) followed by its children. Each
    // element lies in its own object apart from the next; the entries lie
    // side by side, so a scan reads the extents without touching the
    // elements that miss.
    struct TExtentIndexEntry {
        enum : quint8 {
            kBounded = 1,     // HitsOnlyInsideExtent: Rect decides a miss
            kGroup = 2,       // a top-level group, followed by its children
            kGroupChild = 4,  // a child of the group before it
            kHitBounded = 8,  // HitTestOnlyInsideExtent: Rect decides a miss of the hit test
            kHitNear = 16,    // HitTestOnlyNearExtent: Rect widened by the selection width decides it
        };
        TIntRect Rect;     // DrawExtR when the index was built
        TIntRect Refresh;  // the ScreenRefreshRectangle then, normalised
        TYClass_GraphicElementar* Element = nullptr;
        quint8 Flags = 0;
    };
    // The index, built again when this list's items or its groups' children
    // changed since; when only extents changed, the entries of those are
    // brought up to date (see TQuarvoElementExtent). The list is used on one
    // thread, as the document is.
    const std::vector<TExtentIndexEntry>& ExtentIndex() const;
    // The top-level elements a paint of Clip (left, top, right, bottom, in
    // either order) draws, in list order, appended to Elements: those whose
    // refresh rectangle shares an area with it (the test CheckDraw makes
    // first) and the groups, which draw their children whatever their own
    // extent. An empty clip rectangle clips nothing. One pass over the
    // index: the elements out of the area are not touched.
    void CollectElementsToDraw(const TIntRect& Clip, TQuarvoElementList& Elements) const;
    // The top-level elements whose CheckLegendCalcDraw does anything
    // (HasLegendCalcDraw), in list order, appended to Elements; kept with
    // the index.
    void CollectLegendChecks(TQuarvoElementList& Elements) const;

private:
    bool FInDrawToDevice = false;
    // The extent index and what it was built from (the items, the child
    // lists of the groups with their items, the extents' change count).
    struct TIndexedGroup {
        const TY_Quarvo* Children = nullptr;
        std::vector<TY_Object*> Items;
    };
    bool ExtentIndexValid() const;
    // After changes of extents alone: the logged ones (or, when the log ran
    // ahead, all of them) into their entries.
    void RefreshChangedExtents() const;
    void RefreshEntry(TExtentIndexEntry& Entry) const;
    mutable std::vector<TExtentIndexEntry> FExtentIndex;
    // The entry of each indexed element's extent and refresh rectangle, and
    // how far the log of the thread that built the index was read.
    mutable std::unordered_map<const TQuarvoElementExtent*, quint32> FEntryOf;
    mutable const TQuarvoElementExtent::TLog* FLogRead = nullptr;
    mutable quint64 FLogReadTo = 0;
    // The top-level elements with HasLegendCalcDraw, in list order.
    mutable TQuarvoElementList FLegendChecks;
    mutable std::vector<TY_Object*> FIndexedItems;
    mutable std::vector<std::pair<size_t, TIndexedGroup>> FIndexedGroups;
    mutable quint64 FIndexedExtentChanges = 0;
    mutable bool FExtentIndexBuilt = false;
};
