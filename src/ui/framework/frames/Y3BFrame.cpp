/*
 * Gives property frames their common behaviour: binding to an object and a host, filling edits,
 * checking input, switching edit mode and reporting changes. SetPropertyClassObject sets the
 * object and the host that the other methods use, and these test for null before they use either.
 * Work on the contained widgets is done by recursive walks over direct children, several of which
 * leave a nested frame to do its own part. Changes reach the host as queued events carrying a
 * TQuarvoFrameSender and not a bare pointer, since the object may be gone on arrival; Resolve
 * looks it up again in a living tree.
 */
#include "ui/framework/frames/Y3BFrame.h"

#include "ui/framework/frames/QuarvoTabListEntry.h"

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "ui/framework/controls/QuarvoFrameEditMode.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/Y3FrameDialogs.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Searches depth first and stops at the first match. Only objects found in the tree are read,
// never the remembered address.
bool SenderInTree(const TQuarvoFrameSender& Sender, TY_Quarvo* Node)
{
    if (Sender.Is(Node)) return true;
    for (TY_Object* item : Node->Items())
        if (TY_Quarvo* child = AsQuarvo(item); child && SenderInTree(Sender, child)) return true;
    return false;
}

// The child widgets a frame walks as it would walk its owned components:
// direct children only, the walk recursing where the rules say so.
QList<QWidget*> DirectWidgets(const QObject* Parent)
{
    return Parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

bool IsEditControl(const QWidget* W)
{
    return qobject_cast<const QLineEdit*>(W) || qobject_cast<const QAbstractSpinBox*>(W) ||
           qobject_cast<const QComboBox*>(W) || qobject_cast<const QPlainTextEdit*>(W) ||
           qobject_cast<const QTextEdit*>(W) || qobject_cast<const QAbstractButton*>(W);
}

// Each widget is handled by the first rule that fits, and the walk goes no deeper there. A nested
// frame or an aware control thus decides for its own children, and the inner line edit of a combo
// box is not switched separately. Only widgets that fit no rule, such as plain panels, are
// searched further.
void WalkEditMode(QObject* Parent, bool EditMode)
{
    for (QWidget* w : DirectWidgets(Parent)) {
        if (auto* frame = qobject_cast<TY3PropertyFrame*>(w))
            frame->SetFrameEditMode(EditMode);
        else if (auto* aware = dynamic_cast<IQuarvoFrameEditMode*>(w))
            aware->SetFrameEditMode(EditMode);
        else if (auto* treeList = dynamic_cast<TQuarvoCxTreeList*>(w))
            treeList->SetFrameEditMode(EditMode);
        else if (IsEditControl(w))
            w->setEnabled(EditMode);
        else
            WalkEditMode(w, EditMode);
    }
}

// Unlike the edit mode walk this one also goes on below an aware control and into nested frames,
// so every level gets the cancel.
void WalkCancelEdit(QObject* Parent)
{
    for (QWidget* w : DirectWidgets(Parent)) {
        if (auto* aware = dynamic_cast<IQuarvoFrameEditMode*>(w)) aware->CancelFrameEditMode();
        WalkCancelEdit(w);
    }
}

bool HasFocusIn(const QObject* Parent, bool (*Takes)(const QWidget*))
{
    for (QWidget* w : DirectWidgets(Parent)) {
        if (Takes(w) && w->hasFocus()) return true;
        if (HasFocusIn(w, Takes)) return true;
    }
    return false;
}

// Controls that need the keyboard for themselves. A combo box counts only while it is editable,
// and buttons do not count.
bool TakesKeys(const QWidget* W)
{
    return qobject_cast<const QLineEdit*>(W) || qobject_cast<const QAbstractSpinBox*>(W) ||
           qobject_cast<const QPlainTextEdit*>(W) || qobject_cast<const QTextEdit*>(W) ||
           qobject_cast<const TQuarvoListView*>(W) ||
           (qobject_cast<const QComboBox*>(W) && static_cast<const QComboBox*>(W)->isEditable());
}

// Here a combo box counts whether editable or not, since the wheel changes its choice; single-line
// edits are left out.
bool TakesWheel(const QWidget* W)
{
    return qobject_cast<const QComboBox*>(W) || qobject_cast<const QPlainTextEdit*>(W) ||
           qobject_cast<const QTextEdit*>(W) || qobject_cast<const TQuarvoListView*>(W);
}

bool IsHighlightControl(const QWidget* W)
{
    return qobject_cast<const QAbstractButton*>(W) || qobject_cast<const QAbstractSpinBox*>(W) ||
           qobject_cast<const QLineEdit*>(W) || qobject_cast<const QLabel*>(W) ||
           qobject_cast<const QComboBox*>(W) || qobject_cast<const QPlainTextEdit*>(W) ||
           qobject_cast<const QTextEdit*>(W);
}

// A container needs a listed tag of its own for its children to be reached. With the list "12", an
// edit tagged 12 inside an untagged panel keeps its colour.
void WalkHighlight(QObject* Parent, const QStringList& Properties)
{
    for (QWidget* w : DirectWidgets(Parent)) {
        const int tag = w->property("quarvoIdent").toInt();
        // A component without a listed tag is skipped with all it holds.
        if (tag == 0 || !Properties.contains(QString::number(tag))) continue;
        if (auto* frame = qobject_cast<TY3PropertyFrame*>(w))
            frame->HighlightProperties(Properties);
        else if (IsHighlightControl(w)) {
            QPalette p = w->palette();
            // Labels draw with WindowText, edits with Text and buttons with ButtonText, so setting
            // all three covers every kind of control let through here.
            p.setColor(QPalette::WindowText, Qt::red);
            p.setColor(QPalette::Text, Qt::red);
            p.setColor(QPalette::ButtonText, Qt::red);
            w->setPalette(p);
        } else
            WalkHighlight(w, Properties);
    }
}

// Looks at all direct children before going into any of them, so a panel directly below Parent
// wins over one of the same name further down.
TQuarvoPanel* FindPanelIn(const QObject* Parent, const QString& Name)
{
    const QList<QWidget*> children = DirectWidgets(Parent);
    for (QWidget* w : children)
        if (auto* panel = qobject_cast<TQuarvoPanel*>(w); panel && panel->objectName() == Name) return panel;
    for (QWidget* w : children)
        if (TQuarvoPanel* found = FindPanelIn(w, Name)) return found;
    return nullptr;
}

}  // namespace

// The creation number is read now, while the object certainly exists; later only the address and
// this number are compared.
TQuarvoFrameSender::TQuarvoFrameSender(const TY_Quarvo* Object)
    : FAddress(Object), FCreationNumber(Object ? Object->CreationNumber() : 0)
{
}

bool TQuarvoFrameSender::Is(const TY_Quarvo* Object) const
{
    // The address alone does not suffice: a new object can be given the memory of a deleted one.
    // It then has the same address but another creation number and is not taken for the sender.
    return Object && Object == FAddress && Object->CreationNumber() == FCreationNumber;
}

TY_Quarvo* TQuarvoFrameSender::Resolve(TY_Quarvo* Root) const
{
    if (!Root || IsEmpty()) return nullptr;
    // The stored address is turned back into a pointer only after a living object in the tree has
    // matched it. A deleted sender, or one moved out of this tree, gives null.
    return SenderInTree(*this, Root) ? static_cast<TY_Quarvo*>(const_cast<void*>(FAddress)) : nullptr;
}

QEvent::Type TQuarvoFrameEvent::EventType()
{
    // The number is registered once, on the first call, so that sender and receiver compare
    // against the same type.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

const TQuarvoFrameClass TY3PropertyFrame::QFrameClass{
    "TY3PropertyFrame", [](QWidget* Parent) -> std::unique_ptr<TY3PropertyFrame> {
        return std::make_unique<TY3PropertyFrame>(Parent);
    }};

TY3PropertyFrame::TY3PropertyFrame(QWidget* Parent) : QFrame(Parent)
{
    // GetParentFrame finds frames by this mark.
    setProperty("quarvoFrame", true);
}

TY3PropertyFrame::~TY3PropertyFrame() = default;

void TY3PropertyFrame::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    FPropQuarvo = AProperty;
    // A handler that does not implement the host interface is dropped together with the cast
    // result, and the frame then behaves as one without a host.
    FHost = dynamic_cast<IQuarvoFrameHost*>(AParentFrameHandler);
    FParentFrameHandler = FHost ? AParentFrameHandler : nullptr;
}

IQuarvoFrameHost* TY3PropertyFrame::FrameHost() const
{
    return FParentFrameHandler ? FHost : nullptr;
}

// FInSetup is true while FillEdits runs, so that code reacting to edits can tell filling from
// typing. The destructor of the local struct resets it on every way out, an exception included.
void TY3PropertyFrame::SetupEdits()
{
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{FInSetup};
    FInSetup = true;
    FillEdits();
}

void TY3PropertyFrame::RefreshPropertyFrameData(int Param)
{
    // Only the parameter 0 refills the edits; other values do nothing in this base version.
    if (Param == 0) SetupEdits();
}

bool TY3PropertyFrame::ValidateContent(TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(ValidInfo);
    return true;
}

void TY3PropertyFrame::ShowInValidateContent(TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(ValidInfo);
}

bool TY3PropertyFrame::FrameIsValid(bool ShowErrorMessage)
{
    // Without FAutoClassValid the frame counts as valid and the object is not asked.
    return FAutoClassValid ? CheckClassValid(ShowErrorMessage) : true;
}

void TY3PropertyFrame::SetFrameEditMode(bool EditMode)
{
    WalkEditMode(this, EditMode);
}

void TY3PropertyFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    for (QWidget* w : DirectWidgets(this))
        if (auto* frame = qobject_cast<TY3PropertyFrame*>(w)) frame->SetHelpCtrlClassMode(HelpCtrlClassMode);
}

int TY3PropertyFrame::HorAlignInputPropertyValue(int MaxLength)
{
    Q_UNUSED(MaxLength);
    return 0;
}

void TY3PropertyFrame::AdjustFrameHandlerHeight()
{
    // Only a frame sitting directly on a caption panel sets the height of the scroll box. A frame
    // nested inside another must not, as its bottom end says nothing about the whole.
    if (IQuarvoFrameHost* host = FrameHost(); host && qobject_cast<TQuarvoCaptionPanel*>(parentWidget()))
        host->AdjustScrollBoxHeight(BottomEnd());
}

TQuarvoPanel* TY3PropertyFrame::FindFramePanel() const
{
    for (QWidget* w : DirectWidgets(this))
        if (w->objectName() == QLatin1String("FramePanel")) return qobject_cast<TQuarvoPanel*>(w);
    return nullptr;
}

TQuarvoPanel* TY3PropertyFrame::FindPanel(const QString& PanelName) const
{
    return FindPanelIn(this, PanelName);
}

int TY3PropertyFrame::DesignWidth() const
{
    TQuarvoPanel* panel = FindFramePanel();
    return panel ? panel->width() : 0;
}

void TY3PropertyFrame::ClientAlignFramePanel()
{
    FAlignClient = true;
    if (TQuarvoPanel* panel = FindFramePanel()) panel->setGeometry(rect());
}

// The width comes from the frame and the height from the panel: a frame of 300 x 100 with a panel
// of 250 x 40 makes both 300 x 40. The size hint steps in for a panel without height.
void TY3PropertyFrame::FitToFramePanel()
{
    TQuarvoPanel* panel = FindFramePanel();
    if (!panel) return;
    panel->move(0, 0);
    const int h = panel->height() > 0 ? panel->height() : panel->sizeHint().height();
    resize(width(), h);
    panel->resize(width(), h);
}

bool TY3PropertyFrame::CheckFrameValid(bool ShowErrorMessage)
{
    // What is shown disabled cannot be corrected by the user, so it must not block either.
    if (ShowDisabled()) return true;
    if (!FrameIsValid(ShowErrorMessage)) return false;
    // Asks the direct sub frames after the frame itself and stops at the first refusal, so later
    // frames add no further messages.
    for (QWidget* w : DirectWidgets(this))
        if (auto* frame = qobject_cast<TY3PropertyFrame*>(w); frame && !frame->FrameIsValid(ShowErrorMessage))
            return false;
    return true;
}

// Without an object there is nothing to refuse. A warning makes the result false just as an error
// does; the two differ only in the title and kind of the message, which appears only on request.
bool TY3PropertyFrame::CheckClassValid(bool ShowErrorMessage)
{
    if (!FPropQuarvo) return true;
    TTY_ValidInfo info;
    info.WithShowMessage = ShowErrorMessage;
    if (FPropQuarvo->ClassIsValid(FPropQuarvo, info)) return true;
    if (!ShowErrorMessage) return false;
    if (info.IsWarning)
        ShowMessageDlgAt(info.ErrorMessage, GetResString(6291), mtWarning, GetCenterPos());
    else
        ShowMessageDlgAt(info.ErrorMessage, GetResString(2787), mtError, GetCenterPos());
    return false;
}

bool TY3PropertyFrame::EditFieldActive() const
{
    return HasFocusIn(this, TakesKeys);
}

bool TY3PropertyFrame::MouseWheelFieldActive() const
{
    return HasFocusIn(this, TakesWheel);
}

void TY3PropertyFrame::HighlightProperties(const QStringList& Properties)
{
    if (Properties.isEmpty()) return;
    WalkHighlight(this, Properties);
}

void TY3PropertyFrame::CancelFrameEditMode()
{
    WalkCancelEdit(this);
}

// When growing, the frame widens before its sub frames; when shrinking, it narrows after them.
// From 300 to 400 the first resize does the work, from 400 to 300 the last one, so the sub frames
// are never wider than the frame in between.
void TY3PropertyFrame::SetNewWidth(int NewWidth)
{
    if (width() < NewWidth) resize(NewWidth, height());
    for (QWidget* w : DirectWidgets(this))
        if (auto* frame = qobject_cast<TY3PropertyFrame*>(w)) frame->SetNewWidth(NewWidth);
    resize(NewWidth, height());
}

void TY3PropertyFrame::PostNotify(int Kind, quint16 Code)
{
    IQuarvoFrameHost* host = FrameHost();
    if (!host) return;
    QPointer<QObject> target = host->MsgHandler();
    if (!target) return;
    // The event queue takes ownership of the event. It is delivered after this call has returned,
    // which is why it carries a sender to be resolved and not the object.
    QCoreApplication::postEvent(target, new TQuarvoFrameEvent(Kind, Code, TQuarvoFrameSender(FPropQuarvo)));
}

void TY3PropertyFrame::PropertyChange(quint16 ChangeType)
{
    // Turning off FPostPropertyChange suppresses both the report and the new preview. Otherwise
    // the report waits in the queue while the preview is invalidated at once.
    if (!FPostPropertyChange || !FrameHost()) return;
    PostNotify(yfn_PropertyChange, ChangeType);
    FrameHost()->InvalidatePreview();
}

void TY3PropertyFrame::PostTVChangeMsg()
{
    PostNotify(yfn_TreeChange, 0);
}

void TY3PropertyFrame::SetFocusToTreeView()
{
    if (IQuarvoFrameHost* host = FrameHost()) host->SetFocusToTreeView();
}

// Follows the first selected row only, and only if it stands for an object; otherwise the tree
// keeps its selection.
void TY3PropertyFrame::SelectTVNode(TQuarvoListView* LV, bool WithDblClick)
{
    if (!FrameHost() || !LV) return;
    QTreeWidgetItem* item = LV->GetFirstSelected();
    if (!item) return;
    if (TY_Quarvo* object = TQuarvoListView::ItemObjectClass(item, TY_Quarvo::QClass))
        SelectTVNode(object, WithDblClick);
}

void TY3PropertyFrame::SelectTVNode(TY_Quarvo* AObject, bool WithDblClick)
{
    IQuarvoFrameHost* host = FrameHost();
    if (!host) return;
    host->SetGoToThisNode(AObject);
    // The selection runs after the current event, as the tree expects; a
    // handler gone meanwhile is not called.
    QPointer<QObject> handler = FParentFrameHandler;
    // The call is bound to this frame, so it is also dropped if the frame is destroyed before its
    // turn comes. The target node has already been handed to the host above.
    QMetaObject::invokeMethod(
        this,
        [handler, host, WithDblClick] {
            if (!handler) return;
            host->DoTVSelectNode();
            if (WithDblClick) host->DoTVDblClick();
        },
        Qt::QueuedConnection);
}

QPoint TY3PropertyFrame::GetCenterPos() const
{
    return mapToGlobal(QPoint(x() + width() / 2, y() + height() / 2));
}

bool TY3PropertyFrame::ShowDisabled() const
{
    IQuarvoFrameHost* host = FrameHost();
    return host && host->ShowDisabled();
}

bool TY3PropertyFrame::ShowCompareFrame() const
{
    return FPropQuarvo && FPropQuarvo->Compare_HasCompareInfo();
}

void TY3PropertyFrame::RefreshClassName()
{
    if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshNodeName();
    RefreshFrameCaptions();
}

void TY3PropertyFrame::RefreshFrameCaptions()
{
    if (IQuarvoFrameHost* host = FrameHost()) host->RefreshCaptions();
}

void TY3PropertyFrame::RefreshClassNames()
{
    // Without a host nothing is refreshed at all, whereas RefreshClassName updates the node name
    // even then.
    if (!FrameHost()) return;
    if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshNodeNames();
    RefreshFrameCaptions();
}

void TY3PropertyFrame::RefreshClassImage()
{
    if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshImage();
}

void TY3PropertyFrame::RefreshClassNameImage()
{
    RefreshClassName();
    RefreshClassImage();
}

void TY3PropertyFrame::SetTableListEntry(const QString& E, QLineEdit* EDTable, QLabel* Legend)
{
    const TQuarvoTabListEntry entry = TQuarvoTabListEntry::Parse(E);
    if (EDTable) {
        EDTable->setText(entry.Caption);
        EDTable->setToolTip(entry.Caption);
    }
    if (!Legend) return;
    Legend->clear();
    // An index outside the list falls back to picture 0. That covers the -1 of a line without a
    // number as well as, say, 12 in a list of 10.
    const int index = entry.ImageIndex;
    QPixmap image;
    // Before the global lists exist the pixmap stays null and the legend is left blank.
    if (GlobalImageListsCreated()) {
        const TQuarvoImageList& list = QuarvoImages(qil_Properties);
        if (index >= 0 && index < list.Count())
            image = list.Pixmap(index);
        else
            image = list.Pixmap(0);
    }
    Legend->setPixmap(image);
    Legend->update();
}

void TY3PropertyFrame::SetupTableListEntry(const QString& DataSource, int DefaultImageIndex,
                                           QLineEdit* EDTable, QLabel* Legend, quint8 PropID,
                                           TSelectTableOptions SelectTableOptions)
{
    // Stays empty without an object or a handler; the entry shown is then an empty caption with
    // the fallback picture.
    QString entry;
    if (FPropQuarvo)
        if (TY_Quarvo* handler = FPropQuarvo->GetFrameInfoHandler())
            handler->TabList_BuildList(FPropQuarvo, PropID, entry, DataSource, nullptr, SelectTableOptions,
                                       DefaultImageIndex);
    SetTableListEntry(entry, EDTable, Legend);
}

// Writes the trimmed name into the object first, then looks for a second one, and takes it back if
// there is. On true the object therefore already holds the new name. An empty name is checked only
// where AllowEmptyName is false.
bool TY3PropertyFrame::CheckDuplicateName(QLineEdit* EDName, quint8 PropertyIdent, bool AllowEmptyName)
{
    if (!FPropQuarvo || !EDName) return true;
    // Has to be read before the new name is written, as it is what a refusal restores.
    const QString oldValue = FPropQuarvo->GetPVString(PropertyIdent);
    const QString newValue = EDName->text().trimmed();
    FPropQuarvo->SetPVString(PropertyIdent, newValue);
    bool duplicate = false;
    if (!newValue.isEmpty() || !AllowEmptyName) {
        if (!FDialogOriginal || !FPropQuarvo->ParentQuarvo) {
            duplicate = FPropQuarvo->CollectionItemNameDuplicate(PropertyIdent, true);
        } else {
            // The object is a copy edited in a dialog, so its original is a sibling that bears the
            // same name by right. It is passed over along with the copy itself; any other sibling
            // counts, regardless of case, so "Site A" collides with "site a".
            for (TY_Object* o : FPropQuarvo->ParentQuarvo->Items()) {
                const TY_Quarvo* item = AsQuarvo(o);
                if (item && item != FPropQuarvo && item != FDialogOriginal &&
                    item->GetPVString(PropertyIdent).compare(newValue, Qt::CaseInsensitive) == 0)
                    duplicate = true;
            }
        }
    }
    if (duplicate) {
        ShowMessageDlgAt(GetResString(1036).replace(QLatin1String("%s"), newValue), GetResString(1635),
                         mtError, GetCenterPos());
        // Puts the old name back in both places, so that edit and object agree again after the
        // refusal.
        InSetupGuard([&] {
            FPropQuarvo->SetPVString(PropertyIdent, oldValue);
            EDName->setText(oldValue);
        });
        return false;
    }
    return true;
}

bool TY3PropertyFrame::ExecuteAsDialog(quint16 ChangeMessage)
{
    const QPoint at = mapToGlobal(QPoint(3, 5));
    // The test for the object comes first, so without one no dialog opens and the result is false.
    const bool ok = FPropQuarvo && ExecuteFrameDlg(FPropQuarvo, at, width() - 8, QString(), pdeop_ShowHint);
    if (ok) {
        // After OK the child nodes and the edits are brought up to date before the change is
        // reported. The focus goes back to the tree after a cancel too.
        FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
        SetupEdits();
        PropertyChange(ChangeMessage);
    }
    SetFocusToTreeView();
    return ok;
}

void TY3PropertyFrame::ExecAsDialogButtonClick()
{
    if (FExecAsDialogMsg == 0) return;
    IQuarvoFrameHost* host = FrameHost();
    if (host) host->SetExecuteAsDialogButton(false);
    // Switches the button on again however the function ends. The handler is tested once more
    // because the dialog runs its own event loop, during which the handler may have been
    // destroyed.
    struct Show {
        QPointer<QObject> Handler;
        IQuarvoFrameHost* Host;
        ~Show()
        {
            if (Handler && Host) Host->SetExecuteAsDialogButton(true);
        }
    } show{FParentFrameHandler, host};
    // Only the low 16 bits travel as the change code: 0x10005 is sent as 5.
    ExecuteAsDialog(quint16(FExecAsDialogMsg & 0xFFFF));
}

// Creates the frame, places it and fits it to its own panel. The result is a plain pointer that
// the parent widget deletes; with a null Parent the caller has to.
TY3PropertyFrame* TY3PropertyFrame::CreatePropertySubFrame(const TQuarvoFrameClass& FrameClass,
                                                           QWidget* Parent, const QString& Name, int Left,
                                                           int Top)
{
    std::unique_ptr<TY3PropertyFrame> owned = FrameClass.Create(Parent);
    TY3PropertyFrame* frame = owned.release();  // Parent owns it now
    frame->setParent(Parent);
    frame->setObjectName(Name);
    frame->move(Left, Top);
    int w = Parent ? Parent->width() : frame->width();
    // Inside a property frame the width of its FramePanel counts, not that of the frame: a frame
    // of 500 with a panel of 480 gives 480.
    if (auto* parentFrame = qobject_cast<TY3PropertyFrame*>(Parent))
        if (TQuarvoPanel* panel = parentFrame->FindFramePanel()) w = panel->width();
    // The width has to be set before FitToFramePanel, which passes it on to the panel and adds the
    // height.
    frame->resize(w, frame->height());
    frame->FitToFramePanel();
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    frame->show();
    return frame;
}

TY3PropertyFrame* TY3PropertyFrame::CreatePropertySubFrame(const TQuarvoFrameClass& FrameClass,
                                                           QWidget* Parent, TY3PropertyFrame* ParentFrame,
                                                           const QString& Name, int Left, int Top)
{
    TY3PropertyFrame* frame = CreatePropertySubFrame(FrameClass, Parent, Name, Left, Top);
    // Parent may be a panel somewhere inside ParentFrame, so the logical parent is stored
    // separately. It is set after construction and cannot be used in the constructor of the sub
    // frame.
    frame->FParentPropertyFrame = ParentFrame;
    return frame;
}

void TY3PropertyFrame::keyPressEvent(QKeyEvent* Event)
{
    // Only a Tab that reaches the frame itself is dropped; the children keep
    // Qt's focus chain.
    if (Event->key() == Qt::Key_Tab) {
        // An accepted key event does not travel on to the parent widget.
        Event->accept();
        return;
    }
    QFrame::keyPressEvent(Event);
}
