// The engine behind every object editor: a tree shows a model object and its
// parts, and for the selected node the property frames of its object are
// stacked in a scroll box, one caption panel each. The frames are validated
// before the selection may leave a node, every change reaches the owner as a
// posted TQuarvoFrameEvent, and the tree's popup copies, pastes, adds and
// deletes objects.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;
class QTreeWidgetItem;
class QWidget;
class TQuarvoFrameClasses;
class TTY_ValidInfo;
class TYE_CustomTreeViewHandler;
class TYFRM_Collection;

class TQuarvoFrameHandler : public QObject, public IQuarvoFrameHost {
    Q_OBJECT
public:
    // The largest clipboard record a paste reads: the data comes from other
    // processes and is read whole before it is parsed.
    static constexpr qsizetype MaxClipboardBytes = qsizetype(64) * 1024 * 1024;

    explicit TQuarvoFrameHandler(QObject* Parent = nullptr);
    ~TQuarvoFrameHandler() override;

    // ---- Set-up and binding ----
    // Takes over the tree's change, changing, double-click and popup
    // handling and the scroll box's resizing; creates the popup menu.
    void InitTreeViewLink(TQuarvoTreeView* TV, TYE_CustomTreeViewHandler* TVHandler, TQuarvoPanel* CB,
                          TQuarvoScrollBox* SB);
    void DoneTreeViewLink();
    TQuarvoTreeView* PropertyTreeView() const { return FPropertyTreeView; }
    TQuarvoScrollBox* PropertyBox() const { return FPropertyBox; }
    TY_Quarvo* PropertyObject() const { return FPropertyObject; }
    void SetPropertyObject(TY_Quarvo* Value);
    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool Value);
    QPointer<QObject> MsgHandler() const override { return FMsgHandler; }
    void SetMsgHandler(QObject* Value) { FMsgHandler = Value; }
    bool ShowDisabled() const override { return FShowDisabled; }
    void SetShowDisabled(bool Value) { FShowDisabled = Value; }
    bool ChangingValidate() const { return FChangingValidate; }
    void SetChangingValidate(bool Value) { FChangingValidate = Value; }
    bool SelectDefaultClass() const { return FSelectDefaultClass; }
    void SetSelectDefaultClass(bool Value) { FSelectDefaultClass = Value; }
    QWidget* ClassEditPreview() const { return FClassEditPreview; }
    void SetClassEditPreview(QWidget* Value) { FClassEditPreview = Value; }
    // The registry the frames come from (the program's one by default).
    void SetFrameClasses(const TQuarvoFrameClasses* Registry);

    // The object of the selected node; null for none.
    TY_Quarvo* FrameSelectedClass() const;
    // The object of the last notification while the edited tree still holds it.
    TY_Quarvo* FrameSenderClass() const { return FFrameSender.Resolve(FPropertyObject); }
    int InputFramesHeight() const;
    const TY_ClassInfo* LastDisconnectClassType() const { return FLastDisconnectClassType; }
    int MaxDesignWidth() const { return FMaxDesignWidth; }

    // ---- Frames ----
    // The caption panels shown, in child order, each with its "PropFrame".
    const std::vector<QPointer<TQuarvoCaptionPanel>>& ActivePropertyFrames() const
    {
        return FActivePropertyFrames;
    }
    static TY3PropertyFrame* PanelFrame(const TQuarvoCaptionPanel* Panel);
    std::vector<TY3PropertyFrame*> Frames() const;
    void MakePropertyFrame(QWidget* AParent, TY_Quarvo* ForQuarvoClass, TY_Quarvo* ReferenzType,
                           int& SumHeight);
    void ClearFrames();
    void ReCreatePropertyFrame();
    void AdjustScrollBoxHeight(TQuarvoCaptionPanel* CaptionPanel, int NewHeight);
    // A frame changed its height: every panel fits its frame again.
    void AdjustScrollBoxHeight(int FrameBottom) override;
    void AdjustPropsBox();
    void RefreshPropertyFrameData(int Param);
    void RefreshPropertyClassObject(TY_Quarvo* AQuarvoClass);
    void RefreshFrameData(TY_Quarvo* AQuarvoClass);
    void RefreshCaptions() override;
    void SetFrameEditMode(bool EditMode);
    void CancelFrameEditMode();
    void SetExecuteAsDialogButton(bool SetVisible) override;
    void HighlightProperties(const QStringList& Properties);
    bool EditFieldActive() const;
    bool MouseWheelFieldActive() const;
    bool ValidateContent(TTY_ValidInfo& ValidInfo);
    void ShowInValidateContent(TTY_ValidInfo& ValidInfo);
    void InvalidatePreview() override;

    // ---- Validation ----
    bool CheckFramesValid(bool ShowErrorMessage);
    bool CheckValid();
    void ShowValidMsg(bool JumpToNode);

    // ---- Tree ----
    static TY_Quarvo* GetNodeQuarvoClass(const QTreeWidgetItem* ANode);
    TY_Quarvo* GetFirstNodeQuarvoClass() const;
    TY_Quarvo* GetSelectedObjectClassByType(const TY_ClassInfo& AObjectClass) const;
    TY_Quarvo* GetParentClassOfSelected(const TY_ClassInfo& AQuarvoClass) const;
    void SetFocusToTreeView() override;
    void SetGoToThisNode(TY_Quarvo* Object) override;
    void DoTVSelectNode() override;
    void RebuildParentNodesAndReselect(TY_Quarvo* Object, quint16 ParentClassID) override;
    void DoTVSelectNodeByObject(TY_Object* AnObject);
    void DoTVDblClick() override;
    int GetHelpID() const;
    void LanguageChanged();
    // Selects the object's node as the user would: the frames of the current
    // node are validated first. True when the node is now the selected one.
    bool SelectObjectNode(TY_Quarvo* Object);

    // ---- Tree commands and clipboard ----
    QMenu* TreePopupMenu() const { return FTreePopupMenu; }
    // Shows and captions the items for the selected object and the clipboard.
    void TreePopupMenuPopup();
    void CopyToClipboard();
    void PasteFromClipboard(TY_Quarvo::TClipInsertOption InsertOption);
    void ExecuteTreeCommand(TY_Quarvo::TClipInsertOption Command);
    void RefreshAfterCollectionChange(TY_Quarvo* AObject);
    TYFRM_Collection* FindCollectionFrame() const;
    void DisableAutoClassValid();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateTreePopupMenu();
    void TreeViewChange(QTreeWidgetItem* Node);
    bool TreeViewChanging();
    void PropertyBoxResize();
    void LayoutPanels();
    TQuarvoCaptionPanel* AddPropertyFramePanel(QWidget* AParent, TY_Quarvo* Object,
                                               const TQuarvoFrameClass& FrameClass, int& Height,
                                               int& DesignWidth);
    QWidget* BoxContent();
    void Post(int Kind, quint16 Code);
    QPoint SelectedNodePopupPos() const;
    bool ClipboardWithinLimit() const;

    TQuarvoFrameSender FFrameSender;
    std::vector<QPointer<TQuarvoCaptionPanel>> FActivePropertyFrames;  // freed by ClearFrames
    QPointer<TQuarvoTreeView> FPropertyTreeView;
    TYE_CustomTreeViewHandler* FTreeViewHandler = nullptr;  // not owned
    QPointer<TQuarvoPanel> FPropertyPanel;
    QPointer<TQuarvoScrollBox> FPropertyBox;
    QPointer<QWidget> FClassEditPreview;
    TY_Quarvo* FPropertyObject = nullptr;  // not owned
    QPointer<QObject> FMsgHandler;
    bool FInBuildingTree = false;
    bool FAutoExpand = true;
    bool FShowDisabled = false;
    bool FChangingValidate = true;
    bool FSelectDefaultClass = true;
    TQuarvoFrameSender FGoToThisNode;
    const TY_ClassInfo* FLastDisconnectClassType = nullptr;
    int FMaxDesignWidth = 0;
    const TQuarvoFrameClasses* FFrameClasses = nullptr;
    QPointer<QMenu> FTreePopupMenu;
    // Whether the right button went down on the node already selected.
    bool FRightPressOnSelected = false;
};
