/*
 * Runs three modal dialogs: one edits an object in its property frame, one edits a whole
 * collection, and one picks the class of a new collection item. The two editing dialogs bind their
 * frame to a copy made in Prepare and write the original in TryAccept, through AssignClass; the
 * picker builds a sample instance for each class on offer instead. Control runs in a fixed order:
 * construct, Prepare, exec, and OK reaches the overridden accept, which closes the dialog only if
 * TryAccept returns true. The free functions wrap that order with the dialog on the stack, so
 * leftover copies and samples go when they return.
 */
#include "ui/framework/frames/Y3FrameDialogs.h"

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/TQuarvoMessageDlg.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

// Hands the OK button back through Ok so that a caller can disable it. QDialog::accept and reject
// are virtual, so although the base class is named in the connections, a click lands in the
// override of the dialog and passes its TryAccept.
QWidget* CreateOkCancel(QDialog* Dialog, QPushButton*& Ok)
{
    auto* panel = new QWidget(Dialog);
    panel->setObjectName(QStringLiteral("PNButtons"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addStretch();
    Ok = new QPushButton(MsgDlgButtonCaption(mbOK), panel);
    Ok->setObjectName(QStringLiteral("BtOK"));
    Ok->setDefault(true);
    auto* cancel = new QPushButton(MsgDlgButtonCaption(mbCancel), panel);
    cancel->setObjectName(QStringLiteral("BtCancel"));
    layout->addWidget(Ok);
    layout->addWidget(cancel);
    QObject::connect(Ok, &QPushButton::clicked, Dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
    // No layout sizes this row, so it takes its size hint here; the callers read its height() to
    // place it and to size the dialog.
    panel->resize(panel->sizeHint());
    return panel;
}

// The copy in the dialog has no parent, so its own duplicate check never
// refuses: the name is checked once more against the real object's siblings.
bool NameClashesWithSiblings(const TY_Quarvo* Object, const TY_Quarvo* Copy)
{
    const TY_Quarvo* parent = Object->ParentQuarvo;
    const QString name = Copy->GetUserClassName();
    // This comparison is case-sensitive and only skips the search for an untouched name. Changing
    // "Other" to "other" gets past it and is still accepted, because the loop leaves out Object
    // itself; "layer" beside a sibling "Layer" is refused.
    if (!parent || name.isEmpty() || name == Object->GetUserClassName()) return false;
    for (TY_Object* o : parent->Items())
        if (TY_Quarvo* sibling = AsQuarvo(o);
            sibling && sibling != Object &&
            sibling->GetUserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

// ---- Frame dialog --------------------------------------------------------------------

TFRM_DLG_Frame::TFRM_DLG_Frame(QWidget* Parent) : TQuarvoDlgForm(Parent, Qt::FramelessWindowHint)
{
    FBorderPanel = new TQuarvoPanel(this);
    FBorderPanel->setObjectName(QStringLiteral("PNBorder"));
    FHintPanel = new TQuarvoPanel(this);
    FHintPanel->setObjectName(QStringLiteral("PNHint"));
    auto* hint = new TQuarvoLabel(FHintPanel);
    hint->setText(GetResString(3059));
    hint->setGeometry(5, 2, 400, 18);
    FHintPanel->hide();
    QPushButton* ok = nullptr;
    FButtonPanel = CreateOkCancel(this, ok);
}

// FEditClass is destroyed after this body, and child widgets only after that, in the QWidget base.
// Left to its parent panel, the frame would outlive the copy it is bound to.
TFRM_DLG_Frame::~TFRM_DLG_Frame()
{
    // The frame refers to the copy: it goes first.
    delete FDlgFrame;
    FDlgFrame = nullptr;
}

bool TFRM_DLG_Frame::Prepare(TY_Quarvo* AObject, QPoint At, int Width, TPropertyDlgEditOptions Options,
                             const QString& Caption)
{
    return Prepare(QuarvoFrameClasses(), AObject, At, Width, Options, Caption);
}

bool TFRM_DLG_Frame::Prepare(const TQuarvoFrameClasses& Registry, TY_Quarvo* AObject, QPoint At, int Width,
                             TPropertyDlgEditOptions Options, const QString& Caption)
{
    // A dialog is prepared once: a second call finds FDlgFrame set and returns false. The registry
    // lookup also comes before anything is stored, so a false return leaves the dialog as it was.
    if (!AObject || FDlgFrame) return false;
    const TQuarvoFrameClass* frameClass = Registry.FindClass(AObject, nullptr);
    if (!frameClass) return false;
    FObject = AObject;
    FEditOptions = Options;
    FEditClass = AObject->CreateCopy();
    // The height is provisional; the real one is known once the frame has been bound and set up
    // below.
    FBorderPanel->resize(Width, 10);
    FDlgFrame =
        TY3PropertyFrame::CreatePropertySubFrame(*frameClass, FBorderPanel, QStringLiteral("DlgFrame"), 5, 5);
    // These settings precede SetPropertyClassObject, so the frame already knows that it edits a
    // dialog's copy, and of which original, when it is bound.
    FDlgFrame->SetPostPropertyChange(false);
    FDlgFrame->SetInDialog(true);
    FDlgFrame->SetDialogOriginal(AObject);
    setWindowTitle(Caption);
    FDlgFrame->SetNewWidth(Width - 10);
    // Changing window flags hides a visible widget in Qt, so this is done before exec shows the
    // dialog.
    if (Options.testFlag(pdeop_DlgWindow)) setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);
    FDlgFrame->SetPropertyClassObject(FEditClass.get(), nullptr);
    FDlgFrame->SetupEdits();
    const int frameHeight = FDlgFrame->height() + 10;
    FBorderPanel->setGeometry(0, 0, Width, frameHeight);
    // y runs down the dialog: with a frame 90 high, frameHeight is 100, the hint takes 100 to 122
    // and the buttons start at 122, or at 100 without the hint.
    int y = frameHeight;
    if (Options.testFlag(pdeop_ShowHint)) {
        FHintPanel->setGeometry(0, y, Width, 22);
        FHintPanel->show();
        y += 22;
    }
    FButtonPanel->setGeometry(0, y, Width, FButtonPanel->height());
    resize(Width, y + FButtonPanel->height());
    MoveToPosition(At, ewpt_TopLeft);
    return true;
}

bool TFRM_DLG_Frame::TryAccept()
{
    if (!FDlgFrame || !FEditClass) return false;
    // The frame is asked first, and its refusal ends the test before CheckClassValid is called.
    if (FEditOptions.testFlag(pdeop_CheckValid) &&
        (!FDlgFrame->FrameIsValid(true) || !FDlgFrame->CheckClassValid(true)))
        return false;
    if (NameClashesWithSiblings(FObject, FEditClass.get())) {
        ShowMessageDlgAt(GetResString(1036).replace(QLatin1String("%s"), FEditClass->GetUserClassName()),
                         GetResString(1635), mtError, FDlgFrame->GetCenterPos());
        return false;
    }
    // The contents go into the existing object, so the caller's pointer to it stays good and it
    // keeps its place under its parent.
    FObject->AssignClass(FEditClass.get());
    return true;
}

void TFRM_DLG_Frame::accept()
{
    if (TryAccept()) QDialog::accept();
}

// False covers a cancel as well as a failed Prepare, in which case no dialog appears.
bool ExecuteFrameDlg(TY_Quarvo* AObject, QPoint At, int Width, const QString& Caption,
                     TPropertyDlgEditOptions Options)
{
    TFRM_DLG_Frame dialog;
    if (!dialog.Prepare(AObject, At, Width, Options, Caption)) return false;
    return dialog.exec() == QDialog::Accepted;
}

// ---- Collection dialog ----------------------------------------------------------------

TGRF_ManCollection::TGRF_ManCollection(QWidget* Parent) : TQuarvoDlgForm(Parent, Qt::FramelessWindowHint)
{
    FFramePanel = new TQuarvoPanel(this);
    FFramePanel->setObjectName(QStringLiteral("FramePanel"));
}

TGRF_ManCollection::~TGRF_ManCollection()
{
    delete FCollectionFrame;
    FCollectionFrame = nullptr;
}

// ACollection must not be null, since it is copied straight away; EditCollectionDlg tests for that
// first.
void TGRF_ManCollection::Prepare(TY_Quarvo* ACollection, QPoint At, int Width, int Height)
{
    FTheCollection = ACollection;
    FCopy = ACollection->CreateCopy();
    resize(Width, Height);
    QPushButton* ok = nullptr;
    QWidget* buttons = CreateOkCancel(this, ok);
    const int bh = buttons->height();
    // With Height 250 and a button row 35 high, the panel gets 215 and the frame inside it 205,
    // which leaves margins of 5.
    FFramePanel->setGeometry(0, 0, Width, Height - bh);
    buttons->setGeometry(0, Height - bh, Width, bh);
    // The frame class is fixed here and not looked up, which is what the static_cast relies on.
    FCollectionFrame = static_cast<TYFRM_Collection*>(TY3PropertyFrame::CreatePropertySubFrame(
        TYFRM_Collection::QFrameClass, FFramePanel, QStringLiteral("CollFrame"), 5, 5));
    FCollectionFrame->SetDoRefresh(false);
    FCollectionFrame->setGeometry(5, 5, Width - 10, Height - bh - 10);
    FCollectionFrame->ClientAlignFramePanel();
    if (TQuarvoPanel* panel = FCollectionFrame->FindFramePanel()) panel->SetPanelStyle(yps_HighlightPanel);
    // Bound without a handler: nothing is posted and no tree refreshed until OK.
    FCollectionFrame->SetPropertyClassObject(FCopy.get(), nullptr);
    FCollectionFrame->SetupEdits();
    if (auto* hint = FCollectionFrame->findChild<QWidget*>(QStringLiteral("LBHint"))) hint->hide();
    FCollectionFrame->Button(csb_Work)->hide();
    // Runs after the hint and the button are hidden, so the controls are placed with both already
    // out of view.
    FCollectionFrame->PlaceControls();
    MoveToPosition(At, ewpt_TopLeft);
}

bool TGRF_ManCollection::TryAccept()
{
    if (!FCopy) return false;
    FCollectionFrame->SeriesView()->clearSelection();
    FTheCollection->AssignClass(FCopy.get());
    return true;
}

void TGRF_ManCollection::Cancel()
{
    if (FCollectionFrame) FCollectionFrame->SeriesView()->clearSelection();
}

void TGRF_ManCollection::accept()
{
    if (TryAccept()) QDialog::accept();
}

// Escape arrives here as well as the Cancel button, so both clear the selection before the dialog
// closes.
void TGRF_ManCollection::reject()
{
    Cancel();
    QDialog::reject();
}

bool EditCollectionDlg(TY_Quarvo* ACollection, QPoint At, int Width, int Height)
{
    if (!ACollection) return false;
    TGRF_ManCollection dialog;
    dialog.Prepare(ACollection, At, Width, Height);
    return dialog.exec() == QDialog::Accepted;
}

// ---- New-item dialog --------------------------------------------------------------------

TFRMDLG_NewCollectionItem::TFRMDLG_NewCollectionItem(QWidget* Parent)
    : TQuarvoDlgForm(Parent, Qt::FramelessWindowHint)
{
    FCaption = new TQuarvoLabel(this);
    FCaption->setObjectName(QStringLiteral("LBCaption"));
    FCaption->setGeometry(5, 5, 250, 18);
    FList = new TQuarvoListView(this);
    FList->setObjectName(QStringLiteral("LVClasses"));
    FList->setGeometry(5, 26, 250, 200);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setRootIsDecorated(false);
    FList->setHeaderHidden(true);
    QWidget* buttons = CreateOkCancel(this, FOk);
    buttons->setGeometry(0, 230, 260, buttons->height());
    resize(260, 230 + buttons->height());
    // Goes through accept, so a double-click has to pass the same checks as OK.
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
}

TFRMDLG_NewCollectionItem::~TFRMDLG_NewCollectionItem()
{
    // The list items refer to the candidates: they go first.
    FList->clear();
}

// Entry i of the list belongs to FCandidates[i], and TryAccept finds the candidate by that index.
// Classes skipped here are left out of both, so the two stay in step.
void TFRMDLG_NewCollectionItem::Prepare(TY_Quarvo* ACollection, QPoint At, bool ReturnInstance)
{
    FTheCollection = ACollection;
    FReturnInstance = ReturnInstance;
    QList<const TY_ClassInfo*> classes;
    FCaption->setText(ACollection->ListViewUI_SelectNewClass(classes));
    for (const TY_ClassInfo* cls : classes) {
        if (!cls) continue;
        QuarvoPtr<TY_Quarvo> candidate = TY_Quarvo::CreateRoot(*cls);
        QString caption = candidate->GetUserClassName();
        if (caption.isEmpty()) caption = candidate->ClassType().ClassName();
        // The list gets a bare pointer; moving the owner into FCandidates afterwards does not
        // change the object's address.
        FList->AddObject(caption, candidate.get());
        FCandidates.push_back(std::move(candidate));
    }
    // TryAccept tests this button state too, so with no class on offer a double-click cannot
    // succeed either.
    FOk->setEnabled(!FCandidates.empty());
    if (FList->topLevelItemCount() > 0) SelectCurrentItem(FList, FList->topLevelItem(0));
    MoveToPosition(At, ewpt_TopLeft);
}

bool TFRMDLG_NewCollectionItem::OkEnabled() const
{
    return FOk->isEnabled();
}

bool TFRMDLG_NewCollectionItem::TryAccept()
{
    if (!FOk->isEnabled()) return false;
    QTreeWidgetItem* item = FList->currentItem();
    // The current item of a Qt view need not be selected, so both are required.
    if (!item || !item->isSelected()) return false;
    const int index = FList->indexOfTopLevelItem(item);
    if (index < 0 || index >= int(FCandidates.size())) return false;
    // Points at the class info and not at the instance, so it can still be used when the dialog
    // and its candidates are gone.
    FResultClass = &FCandidates[size_t(index)]->ClassType();
    if (FReturnInstance) {
        // The entry and its candidate leave at the same index, which keeps the rest aligned; the
        // entry goes first because it refers to the object.
        delete FList->takeTopLevelItem(index);
        FResultInstance = std::move(FCandidates[size_t(index)]);
        FCandidates.erase(FCandidates.begin() + index);
    }
    return true;
}

void TFRMDLG_NewCollectionItem::accept()
{
    if (TryAccept()) QDialog::accept();
}

bool SelectNewCollectionItemClassDlg(TY_Quarvo* ACollection, QPoint At, const TY_ClassInfo*& AClass)
{
    // Cleared first, so each false return leaves the caller with null and not an old class.
    AClass = nullptr;
    if (!ACollection) return false;
    TFRMDLG_NewCollectionItem dialog;
    dialog.Prepare(ACollection, At, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    AClass = dialog.ResultClass();
    return AClass != nullptr;
}

QuarvoPtr<TY_Quarvo> NewCollectionItemInstanceDlg(TY_Quarvo* ACollection, QPoint At)
{
    if (!ACollection) return nullptr;
    TFRMDLG_NewCollectionItem dialog;
    dialog.Prepare(ACollection, At, true);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return dialog.TakeResultInstance();
}
