// The ready-made editor of a tree of model objects: the tree with an optional
// preview below it on the left, a splitter, and on the right the scroll box in
// which a frame handler stacks the frames of the selected node. The property
// dialog is a modal dialog around one of them.
#pragma once

#include "core/TY_QuarvoDialogs.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPointer>

#include <memory>

class QSplitter;
class TQuarvoFrameHandler;
class TQuarvoTreeView;
class TY_Quarvo;

// How the class edit panel and the property dialog edit.
enum TPropertyEditOption : quint16 {
    tprop_ShowStateImages = 1u << 0,
    tprop_AllowUncheckDisabled = 1u << 1,
    tprop_ShowDisabled = 1u << 2,
    tprop_ShowSaveButton = 1u << 3,
    trpop_CheckValidOKOnly = 1u << 4,
    trpop_EffectDesign = 1u << 5,
    trpop_QuickSettings = 1u << 6,
    trpop_ConfirmAbort = 1u << 7,
    trpop_EditWithoutBackup = 1u << 8,
    trpop_RemoveTopPanel = 1u << 9,
    trpop_NoCancelButton = 1u << 10,
};
Q_DECLARE_FLAGS(TPropertyEditOptions, TPropertyEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPropertyEditOptions)

// The preview: white, and the edited object draws itself into it.
class TQuarvoClassEditPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit TQuarvoClassEditPreviewBox(QWidget* Parent = nullptr);
    std::function<TY_Quarvo*()> Object;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TQuarvoClassEditPanel : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoClassEditPanel(QWidget* Parent = nullptr);
    // Unbinds the handler (frames freed, tree cleared) before the controls go.
    ~TQuarvoClassEditPanel() override;

    TQuarvoFrameHandler* FrameHandler() const { return FFrameHandler.get(); }
    TQuarvoPanel* PropertyPanel() const { return FPropertyPanel; }
    TQuarvoPanel* PreviewPanel() const { return FPreviewPanel; }
    TQuarvoClassEditPreviewBox* PreviewBox() const { return FPreviewBox; }
    TQuarvoTreeView* PropertyTV() const { return FPropertyTV; }
    QSplitter* Splitter() const { return FSplitter; }
    TQuarvoPanel* FramePanel() const { return FFramePanel; }
    TQuarvoScrollBox* FrameBox() const { return FFrameBox; }
    bool ShowStateImages() const { return FShowStateImages; }

    void SetClassTreeVisible(bool Value);
    void SetPropertyPanelHeight(int Value);
    bool PreviewVisible() const;
    void SetPreviewVisible(bool Value);
    QRect FrameBoxScreenRectangle() const;

    // Links the handler to tree and frame box; notifications go to MsgHandler
    // (null: none are wanted).
    void InitLink(QObject* MsgHandler, bool AutoExpand);
    void PrepareEditOptions(TPropertyEditOptions EditOptions);
    void InitClassConnection(TY_Quarvo* PropertyObject);
    void ClearClassConnection();
    void SetEditMode(bool EditMode);
    // Expands the object's node (or the first node) one level and selects it.
    void CheckExpandNode(TY_Quarvo* AClass);
    void SetPropertyPanelWidth(int Value);
    void GetStateIndexes();
    void AlignVertical();
    void CheckSyntax();
    void ScrollFrameBox(int Y);

private:
    TQuarvoPanel* FPropertyPanel;
    TQuarvoPanel* FPreviewPanel;
    TQuarvoClassEditPreviewBox* FPreviewBox;
    TQuarvoTreeView* FPropertyTV;
    QSplitter* FSplitter;
    TQuarvoPanel* FFramePanel;
    TQuarvoScrollBox* FFrameBox;
    std::unique_ptr<TQuarvoFrameHandler> FFrameHandler;
    bool FShowStateImages = false;
};

// The modal property dialog around one class edit panel.
class TDlg_TGProp : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_TGProp(QWidget* Parent = nullptr);
    ~TDlg_TGProp() override;

    TQuarvoClassEditPanel* ClassEditPanel() const { return FClassEditPanel; }
    TQuarvoPanel* TopPanel() const { return FTopPanel; }
    QLabel* LBProps() const { return FLBProps; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    QPushButton* ButtonHelp() const { return FButtonHelp; }
    qint32 GetHelpID() const override;

    // The options as ShowPropertiesDlg applies them; the object is edited in
    // place, Backup is what Cancel restores (not owned; null: no backup).
    void Prepare(TY_Quarvo* AObject, TY_Quarvo* Backup, const QString& Caption, TY_Quarvo* SelectItem,
                 TPropertyEditOptions EditOptions, QObject* MsgHandler);
    // OK: the tree must be valid and a warning confirmed.
    bool TryAccept();
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TQuarvoClassEditPanel* FClassEditPanel;
    TQuarvoPanel* FTopPanel;
    QLabel* FLBProps;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
    QPushButton* FButtonHelp;
    TY_Quarvo* FWorkParams = nullptr;   // not owned
    TY_Quarvo* FSavedParams = nullptr;  // not owned: ShowPropertiesDlg keeps it
    TY_Quarvo* FDoSelectItem = nullptr;
    bool FConfirmAbort = false;
    bool FConnected = false;
};

// Edits the object in a property dialog; true when it ended with OK. Without
// trpop_EditWithoutBackup any other end restores the object as it was. Width
// -1 keeps the design size.
bool ShowPropertiesDlg(TY_Quarvo* AObject, const QString& Caption, TY_Quarvo* SelectItem, QPoint At,
                       TEW_PosType PosType, TPropertyEditOptions EditOptions, int Width, int Height,
                       int PanelWidth, QObject* MsgHandler);
