// The frames of a multi-selection and of groups: the common layer and the
// drawing order of the selected elements, what the selection can be
// grouped, ungrouped, locked, unlocked or merged into, the anchors of all
// selected elements, and the position frames of plain groups and object
// frames with their group operations. The operations themselves run on the
// editing surface: the frames post their codes.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <vector>

class QButtonGroup;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TYClass_MultiSelectedObjects;
class TYFRM_BasicRectPos;
class TYFRM_OtherLayer;

// One operation row as the selection allows it: enabled, and the
// description ("%d ..." filled with the count).
struct TGrfGroupRowState {
    bool Possible = false;
    QString Description;
};
// The five rows in table order (group, ungroup, lock, unlock, merge).
std::vector<TGrfGroupRowState> GrfMultiSelectionRows(const TYClass_MultiSelectedObjects& Selection);

class TYFRM_MultiSelection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MultiSelection)
public:
    explicit TYFRM_MultiSelection(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TYFRM_OtherLayer* OtherLayerFrame = nullptr;
    TQuarvoBevel* BV1 = nullptr;
    TY3PropertyFrame* ZReiheFrame = nullptr;

protected:
    void FillEdits() override;
};

// Operation rows: a speed button, a caption and (unless the rows are shown
// without tests) a description; a click posts the row's code.
class TYFRM_GrfGroupRows : public TY3PropertyFrame {
    Q_OBJECT
public:
    struct TRow {
        TQuarvoSpeedButton* Button = nullptr;
        TQuarvoLabel* Caption = nullptr;
        TQuarvoLabel* Description = nullptr;  // null without descriptions
    };
    // Rows by their index in the table (0 group ... 4 merge).
    TYFRM_GrfGroupRows(QWidget* Parent, const std::vector<int>& Rows, bool WithDescriptions);
    const std::vector<TRow>& Rows() const { return FRows; }
    // The row of a table index, or null.
    const TRow* Row(int TableIndex) const;

private:
    std::vector<TRow> FRows;
    std::vector<int> FTableIndexes;
};

class TYFRM_MultiSelectionGroup : public TYFRM_GrfGroupRows {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MultiSelectionGroup)
public:
    explicit TYFRM_MultiSelectionGroup(QWidget* Parent = nullptr);
    // The nearest multi-selection among the bound object's parents.
    TYClass_MultiSelectedObjects* Selection() const;

protected:
    void FillEdits() override;
};

class TYFRM_SimpleGroupOptions : public TYFRM_GrfGroupRows {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SimpleGroupOptions)
public:
    explicit TYFRM_SimpleGroupOptions(QWidget* Parent = nullptr);
};

class TYFRM_ComplexGroupOptions : public TYFRM_GrfGroupRows {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ComplexGroupOptions)
public:
    explicit TYFRM_ComplexGroupOptions(QWidget* Parent = nullptr);
};

class TYFRM_MultiAnchorsGroup : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MultiAnchorsGroup)
public:
    explicit TYFRM_MultiAnchorsGroup(QWidget* Parent = nullptr);
    TYClass_MultiSelectedObjects* Selection() const;
    // Every selected element takes the type and the dynamic state; 254.
    void AnchorClick(TGraphicAnchorType Type);
    void cbx_dynamicClick();

    TQuarvoGroupBox* GBAnchors = nullptr;
    TQuarvoSpeedButton* SB_Anchor[9] = {};
    TQuarvoCheckBox* cbx_dynamic = nullptr;

protected:
    void FillEdits() override;

private:
    QButtonGroup* FAnchorGroup = nullptr;
};

// The position frame of a group without its axis panel, with the group's
// options below it.
class TYFRM_GrfGroupPos : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_GrfGroupPos(QWidget* Parent, const TQuarvoFrameClass& Options);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TYFRM_BasicRectPos* PosFrame = nullptr;
    TQuarvoBevel* BV1 = nullptr;
    TY3PropertyFrame* GrpFrame = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SimpleGroupPos : public TYFRM_GrfGroupPos {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SimpleGroupPos)
public:
    explicit TYFRM_SimpleGroupPos(QWidget* Parent = nullptr);
};

class TYFRM_ComplexGroupPos : public TYFRM_GrfGroupPos {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ComplexGroupPos)
public:
    explicit TYFRM_ComplexGroupPos(QWidget* Parent = nullptr);
};
