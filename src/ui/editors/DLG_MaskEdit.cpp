/*
 * Shows one record in a modal dialog built around the input mask of its table. The caller fills
 * the public fields, then PrepareShow loads the mask, resizes the panels to it and creates the
 * editor, and after that the dialog runs. Keys go to the editor before the dialog sees them, and
 * OK has the editor check and post its input before the dialog closes. FEditNote stays null when
 * no mask could be used, so the event handlers test it first.
 */
#include "ui/editors/DLG_MaskEdit.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// The size until a mask is loaded, kept when only a message shows: 418 wide and 28 + 250 + 22 + 41
// = 341 high.
constexpr int kDesignedClientWidth = 418;
constexpr int kDesignedEditHeight = 250;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

}  // namespace

TDlg_MaskEdit::TDlg_MaskEdit(QWidget* Parent)
    : TQuarvoDlgForm(Parent), FHeaderPanel(new TQuarvoPanel(this)), FEditPanel(new TQuarvoPanel(this)),
      FStatusPanel(new TQuarvoPanel(this)), FBTPanel(new TQuarvoPanel(this)),
      FLBHeader(new QLabel(FHeaderPanel)), FLBPanel(new QLabel(FEditPanel)),
      FLBHint(new QLabel(FStatusPanel)), FButtonOK(new QPushButton(FBTPanel)),
      FButtonCancel(new QPushButton(FBTPanel))
{
    setObjectName(QStringLiteral("Dlg_MaskEdit"));
    FHeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    FEditPanel->setObjectName(QStringLiteral("EditPanel"));
    FStatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    FBTPanel->setObjectName(QStringLiteral("BTPanel"));
    FLBHeader->setObjectName(QStringLiteral("LBHeader"));
    FLBHeader->setAlignment(Qt::AlignCenter);
    QFont bold = FLBHeader->font();
    bold.setBold(true);
    FLBHeader->setFont(bold);
    FLBPanel->setObjectName(QStringLiteral("LBPanel"));
    FLBPanel->setAlignment(Qt::AlignCenter);
    FLBPanel->setWordWrap(true);
    FLBHint->setObjectName(QStringLiteral("LBHint"));
    FLBHint->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto* line = new TQuarvoBevel(FBTPanel);
    // LayoutPanels finds the line by this name, since no member keeps it.
    line->setObjectName(QStringLiteral("BVLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setText(GetResString(1651));
    // With auto-default off on both buttons and no default button set, Enter in a field does not
    // press OK through QDialog's button handling.
    FButtonOK->setAutoDefault(false);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FButtonCancel->setText(GetResString(1652));
    FButtonCancel->setAutoDefault(false);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    LayoutPanels(kDesignedClientWidth, kDesignedEditHeight);
}

// Deletes the editor by hand while the members of this class still exist; QWidget deletes
// remaining children only in its own destructor, after TabDesc and the other members are gone.
TDlg_MaskEdit::~TDlg_MaskEdit()
{
    // The editor gives the record its parent back before the dialog goes.
    delete FEditNote;
    FEditNote = nullptr;
}

void TDlg_MaskEdit::LayoutPanels(int ClientWidth, int EditHeight)
{
    const int height = kHeaderHeight + EditHeight + kStatusHeight + kButtonPanelHeight;
    setFixedSize(ClientWidth, height);
    FHeaderPanel->setGeometry(0, 0, ClientWidth, kHeaderHeight);
    FLBHeader->setGeometry(0, 0, ClientWidth, kHeaderHeight);
    FEditPanel->setGeometry(0, kHeaderHeight, ClientWidth, EditHeight);
    FLBPanel->setGeometry(8, 0, std::max(0, ClientWidth - 16), EditHeight);
    FStatusPanel->setGeometry(0, kHeaderHeight + EditHeight, ClientWidth, kStatusHeight);
    FLBHint->setGeometry(6, 0, std::max(0, ClientWidth - 12), kStatusHeight);
    FBTPanel->setGeometry(0, height - kButtonPanelHeight, ClientWidth, kButtonPanelHeight);
    if (auto* line = FBTPanel->findChild<QFrame*>(QStringLiteral("BVLine")))
        line->setGeometry(0, 0, ClientWidth, 2);
    // The buttons sit at the right, OK before Cancel.
    const int top = (kButtonPanelHeight - kButtonHeight) / 2 + 1;
    // Placed from the right edge: at width 410 Cancel starts at 410 - 8 - 75 = 327 and OK at 327 -
    // 8 - 75 = 244. The max keeps a narrow mask from giving negative positions.
    const int cancelLeft = std::max(0, ClientWidth - 8 - kButtonWidth);
    FButtonCancel->setGeometry(cancelLeft, top, kButtonWidth, kButtonHeight);
    FButtonOK->setGeometry(std::max(0, cancelLeft - 8 - kButtonWidth), top, kButtonWidth, kButtonHeight);
}

void TDlg_MaskEdit::PrepareShow()
{
    // This is no error: the dialog still runs with the message on its panel, and OK closes it as
    // accepted.
    if (TabDesc.isEmpty()) {
        FLBPanel->setText(GetResString(2749));
        return;
    }
    // A null mask becomes an error inside the try, so it takes the same path as an error raised by
    // loading: the label gets its text and the error goes on to the caller.
    try {
        TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration();
        FUsedMask = registration ? registration->LoadQuarvoMask(TabDesc) : nullptr;
        if (!FUsedMask) throw EQuarvoError::CreateRes(2750);
    } catch (...) {
        FLBPanel->setText(GetResString(2750));
        throw;
    }
    // Done before the editor is created, so that the edit panel already has its final size, and
    // followed by centring, since the size has changed. A mask of 400 x 200 gives a panel of 410 x
    // 200.
    LayoutPanels(FUsedMask->GetDisplayWidth() + 10, FUsedMask->GetDisplayHeight());
    MoveToParentCenter();
    const TYClass_LocalizeStrings* caption = FUsedMask->GetCaptionLocalizeStrings();
    FLBHeader->setText(caption ? caption->GetUIString() : QString());
    // The label covers the whole edit panel and serves only for messages, so it makes room for the
    // editor.
    FLBPanel->hide();
    FEditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(FEditPanel, true, CanEdit, FUsedMask, TabDesc, DS,
                                                       RecordStructure);
    // The hint follows the focused field.
    FEditNote->OnStatusBarChange = [this](QObject*) { FLBHint->setText(FEditNote->GetShortHelp()); };
    // The callback is installed only after the editor exists, so the first hint is set by hand.
    FLBHint->setText(FEditNote->GetShortHelp());
}

void TDlg_MaskEdit::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // A dialog can be shown more than once; a field that already has the focus keeps it.
    if (FEditNote && CanEdit && !FEditNote->FocusedItem()) FEditNote->FocusFirstEditEntry();
}

void TDlg_MaskEdit::SetControlText()
{
    if (FEditNote) FLBHint->setText(FEditNote->GetShortHelp());
}

void TDlg_MaskEdit::keyPressEvent(QKeyEvent* Event)
{
    if (FEditNote) {
        int key = Event->key();
        FEditNote->KeyDown(key, Event->modifiers());
        // A key the editor has used comes back as 0 and ends here; other keys go on to the base
        // class.
        if (key == 0) {
            Event->accept();
            return;
        }
    }
    TQuarvoDlgForm::keyPressEvent(Event);
}

void TDlg_MaskEdit::ButtonOKClick()
{
    // Without an editor or without edit permission there is nothing to check or post, and OK
    // simply accepts.
    if (FEditNote && CanEdit) {
        // An invalid record keeps the dialog open at its faulty field.
        if (!FEditNote->CheckSyntax(false)) return;
        FEditNote->PostDataEdit();
    }
    accept();
}

bool ExecuteDlgMaskEdit(const QString& Caption, const QString& TableDescriptor,
                        TYClass_TableStructure* Structure, bool CanEdit, TYClass_Record* Record)
{
    // The unique_ptr also destroys the dialog when PrepareShow raises, in which case exec is never
    // reached.
    auto dialog = std::make_unique<TDlg_MaskEdit>(QApplication::activeWindow());
    dialog->setWindowTitle(Caption);
    dialog->TabDesc = TableDescriptor;
    dialog->RecordStructure = Structure;
    dialog->CanEdit = CanEdit;
    dialog->DS = Record;
    // PrepareShow returns before its own centring when there is no descriptor, so the dialog is
    // centred here as well.
    dialog->MoveToParentCenter();
    dialog->PrepareShow();
    return dialog->exec() == QDialog::Accepted;
}
