// The multiple selection of a graphic document: the selected elements
// (borrowed: the element lists own them, and an element that is freed
// leaves the selection at once) and the rules of the grouping commands,
// with the two empty nodes the property frames of a selection show.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TYClass_GraphicBasic.h"

class TYClass_GraphicElementar;

// "Group" (3118), for the property frame of the selection's group functions.
class TYClass_MultiObjectsGrp : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MultiObjectsGrp, TY_Quarvo)
    void InitHelp() override { SetHelpClassID(2417); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 62; }
};

// "Anchors" (8678), for the property frame of the selection's anchors.
class TYClass_MultiAnchorsGrp : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MultiAnchorsGrp, TY_Quarvo)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 408; }
};

#define TYClass_MultiSelectedObjects_ITEMS(X)                                                                \
    X(CHILD, 1, TYClass_MultiObjectsGrp, GroupFunctions, "GroupFunctions")                                   \
    X(CHILD, 2, TYClass_MultiAnchorsGrp, GroupAnchors, "GroupAnchors")

class TYClass_MultiSelectedObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MultiSelectedObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MultiSelectedObjects)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override { SetHelpClassID(2419); }
    // "Multiple selection" (3115).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 20; }
    TY_Quarvo* TreeViewUI_DefaultClass() override { return GroupFunctions(); }
    void TreeViewUI_CreateChildNodes() override;

    // The selected elements, borrowed.
    TY_Quarvo* SelectedObjects() const { return FSelectedObjects.get(); }
    void Select(TYClass_GraphicElementar* Element);
    int SelectedCount() const { return FSelectedObjects->Count(); }
    TYClass_GraphicElementar* SelectedAt(int Index) const;

    // The document of the first selected element (class 135), null when empty.
    TY_Quarvo* GetParentGraphic() const;
    // More than one selected, none a group or frame, none inside one.
    bool CanCreateGroup(qint32& Count) const;
    // The selected groups and frames, all of them plain groups.
    bool CanDestroyGroup(qint32& Count) const;
    // The selected elements inside a group that are not groups themselves.
    bool CanDisableGrpElements(qint32& Count) const;
    // The selected groups and frames.
    bool CanEnableGrpElements(qint32& Count) const;
    // More than one group or frame, not both frame kinds.
    bool CanJoinGroups(qint32& Count) const;
    // The union of the selected elements' extents; false (empty) when none.
    bool GetExtRSumme(TIntRect& Rect) const;
    bool HasElementsInGroup() const;
    void SetAnchorType(TGraphicAnchorType Value, bool Dynamic);
    // The layer of all selected elements; 3116 "on different layers" and -1
    // when they differ; empty and -1 when nothing is selected.
    QString GetMultiSelectedLayerName(qint32& LayerNumber) const;

private:
    QuarvoPtr<TY_Quarvo> FSelectedObjects;
};
