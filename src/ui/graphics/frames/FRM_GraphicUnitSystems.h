// The unit-system settings of a graphic or layout: the default unit system,
// optionally a fixed list of the systems a user may choose from, and whether
// the choice is a quick setting. In a quick layout the frame shows only the
// choice, and that choice lasts as long as the frame.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QTreeWidgetItem;
class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;
class TYClass_Graphic;
class TYClass_GraphicUnitSystems;

// The node of the check tree and the item of the drop-down carry the GUID
// they stand for under this role, also an "unknown" one.
inline constexpr int kUnitSystemGUIDRole = Qt::UserRole + 7;

class TYFRM_GraphicUnitSystems : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicUnitSystems)
public:
    explicit TYFRM_GraphicUnitSystems(QWidget* Parent = nullptr);
    // In quick-layout mode the saved default comes back (step of closing).
    ~TYFRM_GraphicUnitSystems() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    void BuildTree();
    void CBFixedClick();
    void CBQuickConfigClick();
    void CBDefaultChange();
    void TreeNodeCheckChanged(QTreeWidgetItem* Node);

    bool IsQuickLayout() const { return FIsQuickLayout; }
    TYClass_GraphicUnitSystems* UnitSystems() const;

    TQuarvoCheckBox* CBFixed;
    TQuarvoLabel* LBDefault;
    TQuarvoComboBox* CBDefault;
    TQuarvoCheckBox* CBQuickConfig;
    TQuarvoPanel* PNTree;
    TQuarvoCxTreeList* FTree;

protected:
    void FillEdits() override;

private:
    TYClass_Graphic* OwningGraphic() const;
    void FillDropDown();
    void RemoveUnknownItems();
    // Appends the GUID when no entry equals it ignoring case.
    void EnsureGUIDListed(const QString& GUID);

    bool FInBuildTree = false;
    bool FIsQuickLayout = false;
    QString FSaveUnitSystem;
};
