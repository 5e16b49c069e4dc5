/*
 * Carries a method window from creation to closing, and adds the tool windows and the drop target
 * of the method area. Constructor and destructor keep a shared list of live windows, while
 * Initialize and Finalize run the overridable steps once each, at times when the descendant is
 * complete. TreeViewChange binds a node and shows its data at once, or leaves that to
 * BringMeToFront when the window is hidden. BeforeClose saves first and unbinds last. Requests to
 * other parts of the program leave as posted main-window messages, and so does the start of a
 * method dropped on the place-holder.
 */
#include "ui/main/TQuarvoMethodForm.h"

#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/framework/controls/QuarvoTransitions.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOM_Elementar.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// A local static exists from the first call on, whatever the start-up order. The list does not own
// its windows.
QList<TQuarvoMethodForm*>& LiveMethodForms()
{
    static QList<TQuarvoMethodForm*> forms;
    return forms;
}

// Null means that no effects are set up, and the window then appears without one. Any value other
// than mtr_Wipe gets the blend.
const TQuarvoTransitionEffect* MethodEffect(TMethodTransition Transition)
{
    const TQuarvoTransitionEffects* effects = QuarvoTransitionEffects();
    if (!effects) return nullptr;
    return Transition == mtr_Wipe ? &effects->SwitchWipe : &effects->MethodBlend;
}

}  // namespace

// ---- TQuarvoMethodForm ------------------------------------------------------------

TQuarvoMethodForm::TQuarvoMethodForm(QWidget* Parent) : TQuarvoSubForm(Parent)
{
    LiveMethodForms().append(this);
}

TQuarvoMethodForm::~TQuarvoMethodForm()
{
    LiveMethodForms().removeAll(this);
}

void TQuarvoMethodForm::Finalize()
{
    if (!FInitialized || FFinalized) return;
    // Set before the call, so that DoneMethodForm cannot be entered a second time from within
    // itself.
    FFinalized = true;
    DoneMethodForm();
}

QList<TQuarvoMethodForm*> TQuarvoMethodForm::LiveForms()
{
    // The caller gets a copy of the list, so windows may be created or freed during a loop over
    // it; the pointers in the copy are not updated.
    return LiveMethodForms();
}

QFont TQuarvoMethodForm::AddMethodHead(QWidget* Parent, QVBoxLayout* Layout, QLabel*& Image, QLabel*& Caption,
                                       QLabel** Help)
{
    // Both inner layouts are made without a parent; addLayout hands them to the layout around
    // them.
    auto* head = new QHBoxLayout;
    Image = new QLabel(Parent);
    Image->setObjectName(QStringLiteral("Img_Method"));
    Image->setFixedSize(48, 48);
    auto* texts = new QVBoxLayout;
    Caption = new QLabel(Parent);
    QFont bold = Caption->font();
    bold.setBold(true);
    Caption->setFont(bold);
    texts->addWidget(Caption);
    if (Help) {
        *Help = new QLabel(Parent);
        (*Help)->setWordWrap(true);
        texts->addWidget(*Help);
    }
    texts->addStretch();
    head->addWidget(Image, 0, Qt::AlignTop);
    head->addLayout(texts, 1);
    Layout->addLayout(head);
    return bold;
}

void TQuarvoMethodForm::Initialize()
{
    if (FInitialized) return;
    FInitialized = true;
    // Runs ahead of the other steps so that their overrides find the fields it sets.
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
    IsNodeChanging = false;
}

void TQuarvoMethodForm::ClearMethod()
{
    SetControlStatus();
    SetControlText();
}

// Only the controls are refreshed here; the node stays bound until BeforeClose resets the
// reference.
void TQuarvoMethodForm::YOMEvent_RemoveObject()
{
    SetControlStatus();
    SetControlText();
}

// The first three show types keep their first node: a CWS_Function form bound to A returns false
// for B and still holds A. Once A is freed YOMClass() is null, and a new node is accepted. For the
// other types each call rebinds.
bool TQuarvoMethodForm::TreeViewChange(TYOM_Elementar* Node)
{
    // Only windows that follow the selected node take another one.
    if ((MShowType == CWS_NoModalObj || MShowType == CWS_Modal || MShowType == CWS_Function) && YOMClass())
        return false;
    // Bound before PrepareNode, which reads it through YOMClass(). It stays bound when PrepareNode
    // refuses; only the result and the cleared controls tell of the refusal.
    FYOMClass = Node;
    IsNodeChanging = true;
    HandleYOMObjectOnBringToFront = false;
    bool result = false;
    try {
        if (PrepareNode()) {
            if (!MethodVisible())
                HandleYOMObjectOnBringToFront = true;
            else
                ShowNodeData();
            result = true;
        } else {
            ClearMethod();
        }
    } catch (...) {
        // Without this the flag would stay set after an exception. The controls are cleared as for
        // a refused node, and the caller still gets the exception.
        IsNodeChanging = false;
        ClearMethod();
        throw;
    }
    IsNodeChanging = false;
    return result;
}

bool TQuarvoMethodForm::MethodVisible() const
{
    // isHidden() looks at the window's own flag, whereas isVisible() would also be false whenever
    // the main window is hidden.
    if (isHidden()) return false;
    // Behind another window of the method area, or on a page that is.
    // The method area itself may be hidden with the main window.
    const QWidget* area = QuarvoMethods() ? QuarvoMethods()->MethodContainer() : nullptr;
    // Stops at the method area. A window whose centring page lies behind another page has a hidden
    // parent and counts as hidden; one without a parent skips the loop.
    for (const QWidget* w = parentWidget(); w && w != area; w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
}

QWidget* TQuarvoMethodForm::ContainerPage()
{
    TQuarvoMethods* keeper = QuarvoMethods();
    QWidget* parent = parentWidget();
    // A window inside a page inside the area yields the page; a window directly in the area, or
    // outside it, yields itself.
    if (keeper && parent && parent != keeper->MethodContainer() &&
        parent->parentWidget() == keeper->MethodContainer())
        return parent;
    return this;
}

void TQuarvoMethodForm::BringMeToFront()
{
    if (MethodVisible()) return;
    SetPreviousActiveMethod(MIdent);
    ShowEffectForm(mtr_Blend);
    PostQuarvoMainMessage(QuarvoCodeHighlightMethod, MIdent);
    if (HandleYOMObjectOnBringToFront) {
        // Cleared first, so the postponed data is shown once even if ShowNodeData leads back here.
        HandleYOMObjectOnBringToFront = false;
        ShowNodeData();
    }
}

void TQuarvoMethodForm::ShowEffectForm(TMethodTransition Transition)
{
    TQuarvoMethods* keeper = QuarvoMethods();
    QWidget* page = ContainerPage();
    // A window that is not in the method area skips this block and is simply shown.
    if (keeper && keeper->MethodContainer() && keeper->MethodContainer()->indexOf(page) >= 0) {
        keeper->MethodContainer()->setCurrentWidget(page);
        page->setVisible(true);
    }
    setVisible(true);
    // Plays on the page, after page and window are visible, so a centred window is animated with
    // its surroundings.
    if (const TQuarvoTransitionEffect* effect = MethodEffect(Transition); effect && effect->Plays())
        effect->PlayShowOn(page);
}

void TQuarvoMethodForm::BeforeClose()
{
    // The order matters: open edits are posted so that saving includes them, and the node stays
    // bound to the end because the overrides may still read it.
    YOMEvent_PostDataEdit();
    YOMEvent_SaveObjectData();
    YOMEvent_RemoveObject();
    FYOMClass.Reset();
}

void TQuarvoMethodForm::ObjDataChanged()
{
    PostQuarvoMainMessage(QuarvoCodeObjDataChanged, MIdent);
}

bool TQuarvoMethodForm::FormCloseQuery()
{
    // CanDestroyMethod is asked for CWS_Modal only; every other show type may close at once.
    return MShowType != CWS_Modal || CanDestroyMethod();
}

void TQuarvoMethodForm::showEvent(QShowEvent* Event)
{
    SubFormsShow();
    TQuarvoSubForm::showEvent(Event);
}

void TQuarvoMethodForm::hideEvent(QHideEvent* Event)
{
    SubFormsHide();
    TQuarvoSubForm::hideEvent(Event);
}

void TQuarvoMethodForm::closeEvent(QCloseEvent* Event)
{
    if (!FormCloseQuery()) {
        // An ignored close event keeps the window open.
        Event->ignore();
        return;
    }
    TQuarvoSubForm::closeEvent(Event);
}

// ---- TQuarvoToolDlg ----------------------------------------------------------------

TQuarvoToolDlg::TQuarvoToolDlg(QWidget* Parent) : TQuarvoSubForm(Parent) {}

void TQuarvoToolDlg::Initialize()
{
    // No guard against repetition here: a second call runs the steps again and forgets that the
    // owner had hidden the window.
    FParentFormVisible = true;
    CreateHintsAndTags();
    SetControlText();
}

void TQuarvoToolDlg::HideMe()
{
    // A tool the user has closed leaves the flag true, and that is why ShowMe does not bring it
    // back.
    if (!isVisible()) return;
    FParentFormVisible = false;
    hide();
}

void TQuarvoToolDlg::ShowMe()
{
    if (FParentFormVisible) return;
    show();
    FParentFormVisible = true;
}

// ---- TMethodPlaceHolder ------------------------------------------------------------

TMethodPlaceHolder::TMethodPlaceHolder(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("MethodPlaceHolder"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the status bar to the lower edge.
    layout->addStretch(1);
    MethodStatusBar = new QStatusBar(this);
    MethodStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    layout->addWidget(MethodStatusBar);
}

TMethodIdent TMethodPlaceHolder::DraggedDefaultMethod(const QObject* Source)
{
    // Qt gives a null source for a drag from another application; the cast passes the null on, and
    // the answer is CWT_Unknown.
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree) return CWT_Unknown;
    if (!tree || !tree->currentItem()) return CWT_Unknown;
    const auto* node = dynamic_cast<const TYOM_Elementar*>(QuarvoItemObject(tree->currentItem()));
    return node ? node->DefaultMethod : CWT_Unknown;
}

void TMethodPlaceHolder::dragEnterEvent(QDragEnterEvent* Event)
{
    if (DraggedDefaultMethod(Event->source()) != CWT_Unknown)
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TMethodPlaceHolder::dragMoveEvent(QDragMoveEvent* Event)
{
    // Qt asks again for each move, so the same test as on entering is repeated.
    if (DraggedDefaultMethod(Event->source()) != CWT_Unknown)
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TMethodPlaceHolder::dropEvent(QDropEvent* Event)
{
    const TMethodIdent method = DraggedDefaultMethod(Event->source());
    if (method == CWT_Unknown) {
        Event->ignore();
        return;
    }
    // Only the method's ident travels in the message, not the dragged node.
    PostQuarvoMainMessage(QuarvoCodeStartMethod, method);
    Event->acceptProposedAction();
}
