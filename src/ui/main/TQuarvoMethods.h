// The keeper of open method windows (one per method ident at most): finds
// and closes them, decides whether the selected tree node may change, and
// forwards the tree, language, unit-system, object-data and document events
// to every open window. It owns the method references and the method area,
// a stack of the embedded windows over the place-holder, which the main
// window embeds.
#pragma once

#include "foundation/users/Quarvo_MethodIdents.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TY3_MethodReferenz.h"

#include <QPoint>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>

#include <memory>
#include <vector>

class QKeyEvent;
class TYOM_Elementar;

// The method window shown before the current one in the method area
// (CWT_Unknown for none).
TMethodIdent PreviousActiveMethod();
void SetPreviousActiveMethod(TMethodIdent Ident);

class TQuarvoMethods {
public:
    TQuarvoMethods();
    ~TQuarvoMethods();
    TQuarvoMethods(const TQuarvoMethods&) = delete;
    TQuarvoMethods& operator=(const TQuarvoMethods&) = delete;

    TY3_MethodReferenzes MethodReferenzes;
    // The idents (decimal text) of the open windows, oldest first; rebuilt
    // before every use.
    QStringList ActiveScreenMethods;
    // The idents of the embedded windows in the order of the active-method
    // strip (the main window rebuilds it with the strip).
    QStringList ActiveNoModalMethods;
    bool YOMRightMouseClick = false;
    QPoint YOMRightMousePos;
    bool YOMInNodeChange = false;

    // The method area and its place-holder; the main window puts the area
    // into its layout (the keeper frees it when nobody took it).
    QStackedWidget* MethodContainer() const { return FContainer; }
    TMethodPlaceHolder* PlaceHolder() const { return FPlaceHolder; }
    // An embedded window goes into the area (centred on a page of its own
    // unless it fills the area); a window the dispatcher created modally is
    // held here until it closes.
    void AddToContainer(TQuarvoMethodForm* Form);
    void AdoptWindow(std::unique_ptr<TQuarvoMethodForm> Form);
    void ShowPlaceHolder();
    // Takes the window out of the area (or out of the keeper's hands) and
    // frees it.
    void DiscardWindow(TQuarvoMethodForm* Form);

    // ---- Lookups ----
    QList<TQuarvoMethodForm*> OpenForms() const;
    TQuarvoMethodForm* FindMethodForm(TMethodIdent Ident) const;
    bool HasMethodForm(TMethodIdent Ident) const { return FindMethodForm(Ident) != nullptr; }
    bool MethodHandleYOMClass(TMethodIdent Ident, const TYOM_Elementar* Node) const;
    int ActiveMethodCount() const;
    bool HasModalMethods() const;
    int CurrentActiveNoModalMethodIndex();
    void BringChildToFront(TMethodIdent Ident);
    // False when an open window is exclusive (each says so in a message).
    bool CheckExclusiveMethods();
    // False with the ident of the first window that refuses.
    bool CanChangeNode(bool ShowMessage, TMethodIdent& RefusingIdent);
    bool CheckAllowChange(bool WithFreeObj, bool ShowMessage);
    bool CanLeaveNode();
    void ReConnectNode(TYOM_Elementar* Node);

    // ---- Broadcasts ----
    void TreeViewChange(TYOM_Elementar* Node);
    void TreeViewUpdateBeforeChange();
    void TreeViewSaveBeforeChange();
    void TreeViewFreeBeforeChange();
    void TreeViewChangeException();
    void YOMClassRemove(const TYOM_Elementar* Node);
    // The node is being freed: every window bound to it lets it go at once;
    // the windows that only exist for that node are also asked to close.
    void YOMClassDestroy(const TYOM_Elementar* Node);
    int CountHandleOfThisYOMClass(const TYOM_Elementar* Node) const;
    void YOMClassExpanded(TYOM_Elementar* Node);
    void ObjDataChanged(TMethodIdent SenderIdent);
    void HandleObjDataChanged(TMethodIdent Ident);
    void BeforeLanguageChanged();
    void LanguageChanged();
    void AfterLanguageChanged();
    void UnitSystemChanged();
    bool ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID);
    bool ADCCanDatabaseClose(const QString& DatabaseName);
    void ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID);
    void DatabaseOpenEvent(const QString& DatabaseName);
    bool CrossSection_CanShowMethod();
    bool ObjectGroup_CanAddToGroup(TYOM_Elementar* Node);
    bool AddToProject_CanAdd(TYOM_Elementar* Node);
    bool RUZA_CanCall() const { return !HasMethodForm(CWT_RUZA); }
    void CallHelp();
    // The method window shown in the method area, or null (the place-holder).
    TQuarvoMethodForm* ShownMethodForm() const;
    // Key presses and releases of the main window go to the window shown in
    // the method area; false when none is shown there.
    bool KeyPress(QKeyEvent& Event);
    bool KeyUp(QKeyEvent& Event);

    // ---- Closing ----
    void CloseQuarvoMethod(TMethodIdent Ident);
    void CloseAllQuarvoMethods();
    bool TryCloseQuarvoMethod(TMethodIdent Ident, bool WithoutTransition);
    void TryCloseAllQuarvoMethods();

    // The start-up actions still due (codes the main window posts itself).
    QList<int> StartupQueue;

private:
    void RebuildActiveScreenMethods();
    void RemoveFromContainer(TQuarvoMethodForm* Form);
    QPointer<QStackedWidget> FContainer;
    QPointer<TMethodPlaceHolder> FPlaceHolder;
    std::vector<std::unique_ptr<TQuarvoMethodForm>> FAdopted;
};

// The keeper of the program's method handler, or null without one.
TQuarvoMethods* QuarvoMethods();
