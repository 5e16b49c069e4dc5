#include "ui/main/TQuarvoMethods.h"

#include "core/QuarvoLog.h"
#include "core/TY_Format.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOM_Elementar.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr qint32 GeneralHelpTopic = 56;

TMethodIdent gPreviousActiveMethod = CWT_Unknown;

QString IdentText(TMethodIdent Ident)
{
    return QString::number(qint32(Ident));
}

}  // namespace

TMethodIdent PreviousActiveMethod()
{
    return gPreviousActiveMethod;
}

void SetPreviousActiveMethod(TMethodIdent Ident)
{
    // The ident is one byte in the stored and posted forms.
    gPreviousActiveMethod = TMethodIdent(qint32(Ident) & 0xFF);
}

TQuarvoMethods::TQuarvoMethods()
{
    FContainer = new QStackedWidget;
    FContainer->setObjectName(QStringLiteral("MethodContainer"));
    FPlaceHolder = new TMethodPlaceHolder;
    FContainer->addWidget(FPlaceHolder);
    FContainer->setCurrentWidget(FPlaceHolder);
}

TQuarvoMethods::~TQuarvoMethods()
{
    CloseAllQuarvoMethods();
    FAdopted.clear();
    // The main window owns the area once it took it into its layout.
    if (FContainer && !FContainer->parent()) delete FContainer.data();
}

void TQuarvoMethods::AddToContainer(TQuarvoMethodForm* Form)
{
    if (!FContainer || !Form) return;
    if (Form->MPositionType == MPS_All) {
        FContainer->addWidget(Form);
        return;
    }
    // A window that does not fill the area is centred on a page of its own.
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Form, 0, 0, Qt::AlignCenter);
    FContainer->addWidget(page);
}

void TQuarvoMethods::AdoptWindow(std::unique_ptr<TQuarvoMethodForm> Form)
{
    if (Form) FAdopted.push_back(std::move(Form));
}

void TQuarvoMethods::ShowPlaceHolder()
{
    if (!FContainer || !FPlaceHolder) return;
    FContainer->setCurrentWidget(FPlaceHolder);
    FPlaceHolder->setVisible(true);
}

void TQuarvoMethods::RemoveFromContainer(TQuarvoMethodForm* Form)
{
    if (!FContainer) return;
    QWidget* page = Form->ContainerPage();
    if (FContainer->indexOf(page) < 0) return;
    FContainer->removeWidget(page);
    if (page != Form) {
        Form->setParent(nullptr);
        delete page;
    }
}

void TQuarvoMethods::DiscardWindow(TQuarvoMethodForm* Form)
{
    if (!Form) return;
    try {
        Form->Finalize();
    } catch (...) {
        QuarvoLogCaught(u"DiscardWindow: finalizing the window");
        // A failing clean-up must not keep the window.
    }
    RemoveFromContainer(Form);
    auto adopted =
        std::find_if(FAdopted.begin(), FAdopted.end(),
                     [Form](const std::unique_ptr<TQuarvoMethodForm>& a) { return a.get() == Form; });
    if (adopted != FAdopted.end())
        FAdopted.erase(adopted);
    else
        delete Form;
}

// ---- Lookups ----------------------------------------------------------------------------

QList<TQuarvoMethodForm*> TQuarvoMethods::OpenForms() const
{
    return TQuarvoMethodForm::LiveForms();
}

void TQuarvoMethods::RebuildActiveScreenMethods()
{
    ActiveScreenMethods.clear();
    for (TQuarvoMethodForm* f : OpenForms())
        ActiveScreenMethods << IdentText(f->MIdent);
}

TQuarvoMethodForm* TQuarvoMethods::FindMethodForm(TMethodIdent Ident) const
{
    for (TQuarvoMethodForm* f : OpenForms())
        if (f->MIdent == Ident) return f;
    return nullptr;
}

bool TQuarvoMethods::MethodHandleYOMClass(TMethodIdent Ident, const TYOM_Elementar* Node) const
{
    const TQuarvoMethodForm* f = FindMethodForm(Ident);
    return f && f->HandleThisYOMClass(Node);
}

int TQuarvoMethods::ActiveMethodCount() const
{
    return int(OpenForms().size());
}

bool TQuarvoMethods::HasModalMethods() const
{
    for (TQuarvoMethodForm* f : OpenForms())
        if (f->isModal() && f->isVisible()) return true;
    return false;
}

int TQuarvoMethods::CurrentActiveNoModalMethodIndex()
{
    RebuildActiveScreenMethods();
    const QList<TQuarvoMethodForm*> forms = OpenForms();
    if (forms.size() == 1) return -1;
    for (int i = 0; i < forms.size(); ++i)
        if (forms[i]->MethodVisible()) return i;
    return -1;
}

void TQuarvoMethods::BringChildToFront(TMethodIdent Ident)
{
    if (TQuarvoMethodForm* f = FindMethodForm(Ident)) f->BringMeToFront();
}

bool TQuarvoMethods::CheckExclusiveMethods()
{
    bool result = true;
    for (TQuarvoMethodForm* f : OpenForms()) {
        if (!f->IsExclusiveMethod()) continue;
        result = false;
        ShowMessageDlg(QuarvoFormat(GetResString(6256), {f->windowTitle()}), GetResString(5613),
                       mtInformation);
    }
    return result;
}

bool TQuarvoMethods::CanChangeNode(bool ShowMessage, TMethodIdent& RefusingIdent)
{
    RefusingIdent = CWT_Unknown;
    for (TQuarvoMethodForm* f : OpenForms()) {
        if (!f->CanChangeNode(ShowMessage)) {
            RefusingIdent = f->MIdent;
            return false;
        }
    }
    return true;
}

bool TQuarvoMethods::CheckAllowChange(bool WithFreeObj, bool ShowMessage)
{
    if (YOMInNodeChange || YActionActive()) return false;
    try {
        TMethodIdent refusing = CWT_Unknown;
        if (!CanChangeNode(ShowMessage, refusing)) {
            if (refusing != CWT_Unknown) PostQuarvoMainMessage(QuarvoCodeStartMethod, refusing);
            return false;
        }
        TreeViewUpdateBeforeChange();
        TreeViewSaveBeforeChange();
        if (WithFreeObj) TreeViewFreeBeforeChange();
        return true;
    } catch (...) {
        if (ShowMessage && QuarvoUIBridge().UIOnShowException)
            QuarvoUIBridge().UIOnShowException(std::current_exception());
        else
            QuarvoLogCaught(u"CheckAllowChange");
        return false;
    }
}

bool TQuarvoMethods::CanLeaveNode()
{
    return CheckAllowChange(false, true) && !HasModalMethods();
}

void TQuarvoMethods::ReConnectNode(TYOM_Elementar* Node)
{
    if (CheckAllowChange(true, true)) TreeViewChange(Node);
}

// ---- Broadcasts -------------------------------------------------------------------------
// A window may close another while it is told something, so every broadcast
// walks a copy and skips the windows that are gone.

namespace {

template <class F>
void ForEachOpenForm(F&& Step)
{
    const QList<TQuarvoMethodForm*> forms = TQuarvoMethodForm::LiveForms();
    for (TQuarvoMethodForm* f : forms)
        if (TQuarvoMethodForm::LiveForms().contains(f)) Step(f);
}

}  // namespace

void TQuarvoMethods::TreeViewChange(TYOM_Elementar* Node)
{
    ForEachOpenForm([Node](TQuarvoMethodForm* f) { f->TreeViewChange(Node); });
}

void TQuarvoMethods::TreeViewUpdateBeforeChange()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->YOMEvent_PostDataEdit(); });
}

void TQuarvoMethods::TreeViewSaveBeforeChange()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->YOMEvent_SaveObjectData(); });
}

void TQuarvoMethods::TreeViewFreeBeforeChange()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->YOMEvent_RemoveObject(); });
}

void TQuarvoMethods::TreeViewChangeException()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->ClearMethod(); });
}

void TQuarvoMethods::YOMClassRemove(const TYOM_Elementar* Node)
{
    ForEachOpenForm([Node](TQuarvoMethodForm* f) {
        if (f->HandleThisYOMClass(Node)) f->YOMEvent_RemoveObject();
    });
}

void TQuarvoMethods::YOMClassDestroy(const TYOM_Elementar* Node)
{
    if (!Node) return;
    ForEachOpenForm([Node](TQuarvoMethodForm* f) {
        // Told before the node's reference goes, so the binding still shows.
        if (!f->HandleThisYOMClass(Node)) return;
        if (f->MIdent == CWT_ProjectAddObj || f->MIdent == CWT_BuildLocGroup)
            PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, f->MIdent);
        // Let it go at once: a window never works on a freed node, also when
        // nobody closes it.
        try {
            f->YOMEvent_RemoveObject();
        } catch (...) {
            QuarvoLogCaught(u"YOMClassDestroy: a window's release of the node");
            // Releasing a node must not fail on a window's clean-up.
        }
        f->FYOMClass.Reset();
    });
}

int TQuarvoMethods::CountHandleOfThisYOMClass(const TYOM_Elementar* Node) const
{
    int n = 0;
    for (TQuarvoMethodForm* f : OpenForms())
        if (f->HandleThisYOMClass(Node)) ++n;
    return n;
}

void TQuarvoMethods::YOMClassExpanded(TYOM_Elementar* Node)
{
    ForEachOpenForm([Node](TQuarvoMethodForm* f) { f->YOMClassExpanded(Node); });
}

void TQuarvoMethods::ObjDataChanged(TMethodIdent SenderIdent)
{
    ForEachOpenForm([SenderIdent](TQuarvoMethodForm* f) {
        if (f->MIdent != SenderIdent) f->HandleObjDataChange(SenderIdent);
    });
}

void TQuarvoMethods::HandleObjDataChanged(TMethodIdent Ident)
{
    if (TQuarvoMethodForm* f = FindMethodForm(Ident)) f->HandleObjDataChange(CWT_Unknown);
}

void TQuarvoMethods::BeforeLanguageChanged()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->BeforeLanguageChanged(); });
}

void TQuarvoMethods::LanguageChanged()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->LanguageChanged(); });
}

void TQuarvoMethods::AfterLanguageChanged()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->AfterLanguageChanged(); });
}

void TQuarvoMethods::UnitSystemChanged()
{
    ForEachOpenForm([](TQuarvoMethodForm* f) { f->UnitSystemChanged(); });
}

bool TQuarvoMethods::ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID)
{
    for (TQuarvoMethodForm* f : OpenForms())
        if (f->ADCUsedInMethod(DatabaseName, DocumentID)) return true;
    return false;
}

bool TQuarvoMethods::ADCCanDatabaseClose(const QString& DatabaseName)
{
    for (TQuarvoMethodForm* f : OpenForms())
        if (!f->ADCCanDatabaseClose(DatabaseName)) return false;
    return true;
}

void TQuarvoMethods::ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID)
{
    ForEachOpenForm([&](TQuarvoMethodForm* f) { f->ADCProjectDelete(DatabaseName, ProjectID); });
}

void TQuarvoMethods::DatabaseOpenEvent(const QString& DatabaseName)
{
    ForEachOpenForm([&](TQuarvoMethodForm* f) { f->DatabaseOpenEvent(DatabaseName); });
}

bool TQuarvoMethods::CrossSection_CanShowMethod()
{
    TQuarvoMethodForm* f = FindMethodForm(CWT_GrfMain);
    return !f || f->CrossSection_CanShowMethod();
}

bool TQuarvoMethods::ObjectGroup_CanAddToGroup(TYOM_Elementar* Node)
{
    TQuarvoMethodForm* f = FindMethodForm(CWT_BuildLocGroup);
    return f && f->CanAddToGroup(Node);
}

bool TQuarvoMethods::AddToProject_CanAdd(TYOM_Elementar* Node)
{
    TQuarvoMethodForm* f = FindMethodForm(CWT_ProjectAddObj);
    return f && f->CanAddToProject(Node);
}

void TQuarvoMethods::CallHelp()
{
    if (auto* form = qobject_cast<TQuarvoSubForm*>(QuarvoUIBridge().UICurrentActiveForm()))
        form->CallHelp();
    else
        ShowHelpTopic(GeneralHelpTopic);
}

TQuarvoMethodForm* TQuarvoMethods::ShownMethodForm() const
{
    QWidget* page = FContainer ? FContainer->currentWidget() : nullptr;
    if (!page || page == FPlaceHolder) return nullptr;
    if (auto* form = qobject_cast<TQuarvoMethodForm*>(page)) return form;
    return page->findChild<TQuarvoMethodForm*>(QString(), Qt::FindDirectChildrenOnly);
}

namespace {

bool HandOnKey(TQuarvoMethodForm* Form, QKeyEvent& Event)
{
    if (!Form) return false;
    Event.setAccepted(false);
    QCoreApplication::sendEvent(Form, &Event);
    return Event.isAccepted();
}

}  // namespace

bool TQuarvoMethods::KeyPress(QKeyEvent& Event)
{
    return HandOnKey(ShownMethodForm(), Event);
}

bool TQuarvoMethods::KeyUp(QKeyEvent& Event)
{
    return HandOnKey(ShownMethodForm(), Event);
}

// ---- Closing ------------------------------------------------------------------------------

void TQuarvoMethods::CloseQuarvoMethod(TMethodIdent Ident)
{
    if (TQuarvoMethodForm* f = FindMethodForm(Ident)) {
        const TY3_MethodReferenz* ref = MethodReferenzes.Find(Ident);
        const TMethodShowType showType = ref ? ref->MethodShowType : f->MShowType;
        if (ref && showType == CWS_Modal && ref->MPosSaveType != MPS_None) {
            TY3_MethodReferenz* r = MethodReferenzes.Find(Ident);
            const bool maximised = f->isMaximized();
            const QString key = QStringLiteral("ChildWindows\\");
            r->DefaultTop = maximised ? 0 : f->y();
            r->DefaultLeft = maximised ? 0 : f->x();
            if (!r->RegistryName.isEmpty()) {
                RegWriteInteger(key, r->RegistryName, QStringLiteral("Top"), r->DefaultTop);
                RegWriteInteger(key, r->RegistryName, QStringLiteral("Left"), r->DefaultLeft);
            }
            if (r->MPosSaveType == MPS_All) {
                const QSize screen =
                    QuarvoMethodHandler() ? QuarvoMethodHandler()->ScreenGeometry().size() : f->size();
                r->DefaultHeight = maximised ? screen.height() : f->height();
                r->DefaultWidth = maximised ? screen.width() : f->width();
                if (!r->RegistryName.isEmpty()) {
                    RegWriteInteger(key, r->RegistryName, QStringLiteral("Height"), r->DefaultHeight);
                    RegWriteInteger(key, r->RegistryName, QStringLiteral("Width"), r->DefaultWidth);
                }
            }
        }
        DiscardWindow(f);
    }
    if (!StartupQueue.isEmpty()) PostQuarvoMainMessage(QuarvoCodeNextStartupAction, 0);
}

void TQuarvoMethods::CloseAllQuarvoMethods()
{
    const QList<TQuarvoMethodForm*> forms = OpenForms();
    for (TQuarvoMethodForm* f : forms)
        if (OpenForms().contains(f)) CloseQuarvoMethod(f->MIdent);
}

bool TQuarvoMethods::TryCloseQuarvoMethod(TMethodIdent Ident, bool WithoutTransition)
{
    TQuarvoMethodForm* f = FindMethodForm(Ident);
    if (!f || !f->CanDestroyMethod()) return false;
    f->BeforeClose();
    if (!WithoutTransition && f->MethodVisible()) {
        TQuarvoMethodForm* next = nullptr;
        const TMethodIdent previous = PreviousActiveMethod();
        if (previous != Ident) next = FindMethodForm(previous);
        if (!next && !ActiveNoModalMethods.isEmpty()) {
            const int at = int(ActiveNoModalMethods.indexOf(IdentText(Ident)));
            const int neighbour = at == ActiveNoModalMethods.size() - 1 ? at - 1 : at + 1;
            if (neighbour >= 0 && neighbour < ActiveNoModalMethods.size()) {
                const TMethodIdent other = TMethodIdent(ActiveNoModalMethods[neighbour].toInt());
                if (other != Ident) next = FindMethodForm(other);
            }
        }
        SetPreviousActiveMethod(next ? next->MIdent : CWT_Unknown);
        if (next)
            next->ShowEffectForm(mtr_Wipe);
        else
            ShowPlaceHolder();
    }
    // The main window closes it and rebuilds its lists; without one it is
    // closed here, so that a refused receiver never keeps a window open.
    if (!SendQuarvoMainMessage(QuarvoCodeCloseMethod, Ident) || FindMethodForm(Ident))
        CloseQuarvoMethod(Ident);
    return true;
}

void TQuarvoMethods::TryCloseAllQuarvoMethods()
{
    for (TQuarvoMethodForm* f : OpenForms()) {
        if (!f->MethodVisible()) continue;
        if (!TryCloseQuarvoMethod(f->MIdent, false)) return;
        break;
    }
    const QList<TQuarvoMethodForm*> forms = OpenForms();
    for (TQuarvoMethodForm* f : forms)
        if (OpenForms().contains(f)) TryCloseQuarvoMethod(f->MIdent, true);
    if (OpenForms().isEmpty()) ShowPlaceHolder();
}

TQuarvoMethods* QuarvoMethods()
{
    TQuarvoMethodHandler* handler = QuarvoMethodHandler();
    return handler ? &handler->Methods() : nullptr;
}
