// The base of every method window (TQuarvoMethodForm): the method's ident,
// show type and node, the steps the dispatcher calls in a fixed order and the
// events the keeper of open methods forwards; the base of tool windows that
// hide and show with their owner (TQuarvoToolDlg); and the place-holder that
// fills the method area while no embedded method is shown.
#pragma once

#include "foundation/users/Quarvo_MethodIdents.h"
#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/main/YOM_NodeRef.h"

#include <QFont>
#include <QPoint>
#include <QWidget>

class QLabel;
class QStatusBar;
class QVBoxLayout;
class TY_Quarvo;
class TYOM_Elementar;

// Which effect shows a method window in the method area.
enum TMethodTransition : quint8 { mtr_Blend, mtr_Wipe };

class TQuarvoMethodForm : public TQuarvoSubForm {
    Q_OBJECT
public:
    // Ident, show type and position type unknown, no node, no roots. The
    // set-up steps of creation run from Initialize(), which the dispatcher
    // calls once the object is complete: a constructor cannot reach the
    // overrides of a descendant.
    explicit TQuarvoMethodForm(QWidget* Parent = nullptr);
    ~TQuarvoMethodForm() override;
    // InitMethodForm, CreateHintsAndTags, SetControlStatus, SetControlText;
    // once.
    void Initialize();
    // DoneMethodForm of an initialised window, once; the keeper calls it
    // before it frees the window, while the descendant still exists.
    void Finalize();
    // The method windows that exist, oldest first.
    static QList<TQuarvoMethodForm*> LiveForms();

    // The head every method window shows, added to Layout: the method's
    // image (a 48 x 48 label named "Img_Method", its picture set by the
    // window), the bold caption and, when Help is asked for, the
    // word-wrapped explanation below it, the texts kept at the top; the
    // labels' parent is Parent. The bold font, for the window's other bold
    // texts.
    static QFont AddMethodHead(QWidget* Parent, QVBoxLayout* Layout, QLabel*& Image, QLabel*& Caption,
                               QLabel** Help = nullptr);
    static QFont AddMethodHead(QWidget* Parent, QVBoxLayout* Layout, QLabel*& Image, QLabel*& Caption,
                               QLabel*& Help)
    {
        return AddMethodHead(Parent, Layout, Image, Caption, &Help);
    }

    // The node the method works on; null until bound or once it is freed.
    TYOM_Elementar* YOMClass() const { return FYOMClass.Get(); }
    void SetYOMClass(TYOM_Elementar* Node) { FYOMClass = Node; }

    TYOMRef FYOMClass;
    // The node changed while the window was hidden: its data is shown when
    // the window comes to the front.
    bool HandleYOMObjectOnBringToFront = false;
    TYOM_Elementar* YOMDB_Databases = nullptr;  // not owned
    TYOM_Elementar* YOMSY_System = nullptr;     // not owned
    qint32 GlobalMethodIndex = -1;
    TMethodIdent MIdent = CWT_Unknown;
    TMethodShowType MShowType = CWS_Unknown;
    TMethodPosSaveType MPositionType = MPS_None;
    bool IsNodeChanging = false;

    // ---- The steps and events, with the base behaviour ----
    virtual void SetControlStatus() {}
    virtual void InitMethodForm() {}
    virtual void DoneMethodForm() {}
    // May the method work on YOMClass(); prepares for it.
    virtual bool PrepareNode() { return false; }
    virtual void ShowNodeData() { SetControlStatus(); }
    virtual void InitAfterShow() {}
    // A modal method that can do its work without showing its dialog.
    virtual bool ExecuteWithoutShow() { return false; }
    // The work of a modal or function method; clearing TreeFocus leaves the
    // focus where it is.
    virtual void ExecuteModalOK(bool& TreeFocus) { TreeFocus = true; }
    virtual bool CanChangeNode(bool ShowMessage)
    {
        Q_UNUSED(ShowMessage);
        return true;
    }
    virtual void YOMEvent_PostDataEdit() {}
    virtual void YOMEvent_SaveObjectData() {}
    virtual void ClearMethod();
    virtual bool CanDestroyMethod() { return true; }
    virtual bool IsInEditMode() { return false; }
    virtual void Action_EditEnd(bool ButtonUpEvent) { Q_UNUSED(ButtonUpEvent); }
    // Another method changed object data.
    virtual void HandleObjDataChange(TMethodIdent SenderType) { Q_UNUSED(SenderType); }
    virtual bool ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID)
    {
        Q_UNUSED(DatabaseName);
        Q_UNUSED(DocumentID);
        return false;
    }
    virtual bool ADCCanDatabaseClose(const QString& DatabaseName)
    {
        Q_UNUSED(DatabaseName);
        return true;
    }
    virtual void ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID)
    {
        Q_UNUSED(DatabaseName);
        Q_UNUSED(ProjectID);
    }
    virtual TY_Quarvo* ADCLoadDocument(TY_Quarvo* Document, TY_Quarvo* ExtraData)
    {
        Q_UNUSED(Document);
        Q_UNUSED(ExtraData);
        return nullptr;
    }
    virtual void DatabaseOpenEvent(const QString& DatabaseName) { Q_UNUSED(DatabaseName); }
    virtual bool CrossSection_CanShowMethod() { return true; }
    virtual void AssignStartParams(TY_Quarvo* Params) { Q_UNUSED(Params); }
    virtual bool CanShowNoModalMethod() { return true; }
    virtual bool IsExclusiveMethod() { return false; }
    virtual bool CanAddToGroup(TYOM_Elementar* Node)
    {
        Q_UNUSED(Node);
        return false;
    }
    virtual bool CanAddToProject(TYOM_Elementar* Node)
    {
        Q_UNUSED(Node);
        return false;
    }
    // The bound node is being removed.
    virtual void YOMEvent_RemoveObject();
    virtual bool GetControlStatus(qint32 ATag)
    {
        Q_UNUSED(ATag);
        return false;
    }
    virtual void SetFocusToEditElement() {}
    virtual void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled)
    {
        Q_UNUSED(Shift);
        Q_UNUSED(MousePos);
        Handled = false;
    }
    virtual void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled)
    {
        Q_UNUSED(Shift);
        Q_UNUSED(MousePos);
        Handled = false;
    }
    virtual void YOMClassExpanded(TYOM_Elementar* Node) { Q_UNUSED(Node); }
    // The window's own tool windows.
    virtual void SubFormsShow() {}
    virtual void SubFormsHide() {}

    // ---- Operations ----
    // Binds the node when the show type lets the window follow it; true when
    // the method takes it.
    bool TreeViewChange(TYOM_Elementar* Node);
    bool HandleThisYOMClass(const TYOM_Elementar* Node) const { return FYOMClass.IsBoundTo(Node); }
    void BringMeToFront();
    // Shown in the main window's method area: filling it with MPS_All,
    // centred in it otherwise.
    void ShowEffectForm(TMethodTransition Transition);
    // Finishes edits, saves, releases the node and forgets it.
    void BeforeClose();
    // Tells the other open methods (through the main window) that this one
    // changed object data.
    void ObjDataChanged();
    // Whether a modal method may close now.
    bool FormCloseQuery();
    // The window's own visibility flag (the platform's "Visible"): set while
    // it is shown or meant to be, also inside a hidden main window. In the
    // method area a window behind another counts as hidden.
    bool MethodVisible() const;
    // The widget that stands for the window in the method area: the window
    // itself, or the page that centres it.
    QWidget* ContainerPage();

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    bool FInitialized = false;
    bool FFinalized = false;
};

class TQuarvoToolDlg : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TQuarvoToolDlg(QWidget* Parent = nullptr);
    // CreateHintsAndTags and SetControlText of the complete object.
    void Initialize();
    bool FParentFormVisible = true;
    // Hides a showing window and remembers that its owner hid it.
    void HideMe();
    // Shows it again when its owner had hidden it.
    void ShowMe();
};

class TMethodPlaceHolder : public QWidget {
    Q_OBJECT
public:
    explicit TMethodPlaceHolder(QWidget* Parent = nullptr);
    QStatusBar* MethodStatusBar = nullptr;  // owned by the window
    // The default method of the node selected in the dragged tree, or
    // CWT_Unknown when the source is no object-manager tree or its node has
    // none.
    static TMethodIdent DraggedDefaultMethod(const QObject* Source);

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
};
