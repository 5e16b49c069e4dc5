/*
 * Edits one parameter group, either in a modal dialog or in a property frame. The dialog works on
 * a copy that Prepare makes: its boxes write into the copy, each change decides anew whether OK is
 * enabled, and TryAccept assigns the copy back to the group. Prepare has to run before the dialog
 * is shown, because without a copy the handlers do nothing and OK is refused. The frame has no
 * copy and writes to the group with each change. In both, a setup flag keeps texts filled in by
 * code apart from the user's typing.
 */
#include "ui/measurementdefs/DLG_AddParameterGroup.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/TQuarvoShortNameValidator.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MeasurementParameterGroup)

namespace {

constexpr int KImageValid = 364;
constexpr int KImageError = 93;

// The copy is held as the general base type, so each use goes through this cast. Prepare,
// TryAccept and the frame test the result for null.
TYClass_MeasurementParameterGroup* AsGroup(TY_Quarvo* Object)
{
    return QuarvoCast<TYClass_MeasurementParameterGroup>(Object);
}

}  // namespace

TAddParameterGroup::TAddParameterGroup(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(6690));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    auto* label1 = new QLabel(GetResStringColon(1087), this);
    label1->setObjectName(QStringLiteral("Label1"));
    FName = new QLineEdit(this);
    FName->setObjectName(QStringLiteral("tbx_NameBtn"));
    QAction* button = FName->addAction(QIcon(), QLineEdit::TrailingPosition);
    button->setText(QStringLiteral("..."));
    button->setObjectName(QStringLiteral("tbx_NameBtnButton"));
    auto* label2 = new QLabel(GetResStringColon(7097), this);
    label2->setObjectName(QStringLiteral("Label2"));
    FShortName = new QLineEdit(this);
    FShortName->setObjectName(QStringLiteral("tbx_ShortName"));
    // A validator limits typing but not setText, and unfinished input such as "AB" still reaches
    // the copy. ShortNameCheck therefore judges the stored descriptor on its own.
    FShortName->setValidator(new TQuarvoShortNameValidator(3, false, FShortName));
    grid->addWidget(label1, 0, 0);
    grid->addWidget(FName, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(FShortName, 1, 1);
    grid->setColumnMinimumWidth(2, 22);
    FShortNameNotify = new TQuarvoEditNotify(FShortName);
    // The callback ignores the text handed to it and judges the copy's descriptor.
    // ShortNameChanged must therefore store the text before it calls DoChange, or the image would
    // show the state before the last key.
    FShortNameNotify->OnRefreshValidationImage = [this](QWidget*, const QString&, QString& Message,
                                                        int& Image) {
        const TShortNameCheck check = ShortNameCheck();
        Message = check.Text();
        Image = check.Valid() ? KImageValid : KImageError;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FOK = new QPushButton(GetResString(1651), this);
    FOK->setObjectName(QStringLiteral("OKButton"));
    FOK->setDefault(true);
    auto* cancel = new QPushButton(GetResString(1652), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(FOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(FName, &QLineEdit::textChanged, this, &TAddParameterGroup::NameChanged);
    connect(button, &QAction::triggered, this, &TAddParameterGroup::NameButton);
    connect(FShortName, &QLineEdit::textChanged, this, &TAddParameterGroup::ShortNameChanged);
    // OK is not wired straight to accept, since TryAccept may refuse and the dialog then has to
    // stay open.
    connect(FOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TAddParameterGroup::~TAddParameterGroup() = default;

TYClass_MeasurementParameterGroup* TAddParameterGroup::Copy() const
{
    return AsGroup(FCopy.get());
}

void TAddParameterGroup::Prepare(TYClass_MeasurementParameterGroup* Group, QPoint At, bool EditMode)
{
    FGroup = Group;
    FEditMode = EditMode;
    FCopy = Group ? Group->CreateCopy() : nullptr;
    TYClass_MeasurementParameterGroup* copy = AsGroup(FCopy.get());
    // setText emits textChanged. Without the flag, filling the name box would store the displayed
    // default as the entry of the user-interface language.
    FSetup = true;
    FName->setText(copy ? copy->DisplayNameCLDefault() : QString());
    FShortName->setText(copy ? copy->Descriptor() : QString());
    // The enabled state matters beyond typing: TryAccept looks for duplicates only while this box
    // is enabled.
    FShortName->setEnabled(!EditMode && copy && copy->Descriptor().isEmpty());
    FSetup = false;
    // ShortNameChanged returned early during the fill, so the validation image is brought up to
    // date here.
    FShortNameNotify->DoChange(FShortName->text());
    UpdateOK();
    if (FName->text().isEmpty()) FName->setFocus();
    // The point (-1, -1) stands for "no position given" and leaves the placement to the window
    // system.
    if (At != QPoint(-1, -1)) move(At);
}

// Reads the other groups through the copy's parent. The group being edited is still in that list
// and is left out by pointer; otherwise its own short name would count as a duplicate. Without a
// parent the list is empty.
QStringList TAddParameterGroup::SiblingDescriptors() const
{
    QStringList list;
    TY_Quarvo* parent = FCopy ? FCopy->ParentQuarvo : nullptr;
    if (!parent) return list;
    for (TY_Object* item : *parent)
        if (auto* g = QuarvoCast<TYClass_MeasurementParameterGroup>(item); g && g != FGroup)
            list << g->Descriptor();
    return list;
}

TShortNameCheck TAddParameterGroup::ShortNameCheck() const
{
    // The default result counts as passed. It is also returned when there is no copy, which is why
    // UpdateOK tests FCopy separately.
    if (FEditMode || !FCopy) return {};
    return CheckGroupShortName(AsGroup(FCopy.get())->Descriptor(), SiblingDescriptors());
}

void TAddParameterGroup::NameChanged(const QString& Text)
{
    if (FSetup || !FCopy) return;
    AsGroup(FCopy.get())->DisplayName_LocalizeStrings()->SetUIString(Text.trimmed());
    UpdateOK();
}

void TAddParameterGroup::NameButton()
{
    if (!FCopy) return;
    // The editor opens a little to the right of the name box and below it: a box at (80, 10) with
    // height 24 gives (96, 77) in the dialog, then mapped to the screen.
    const QPoint at = mapToGlobal(QPoint(FName->x() + 16, FName->y() + FName->height() + 43));
    // The strings edited belong to the copy, so cancelling the group dialog later still drops
    // them.
    if (EditLocalizeStringsDlg(GetResString(1880), *AsGroup(FCopy.get())->DisplayName_LocalizeStrings(),
                               at)) {
        FSetup = true;
        FName->setText(AsGroup(FCopy.get())->DisplayNameCLDefault());
        FSetup = false;
        UpdateOK();
    }
}

void TAddParameterGroup::ShortNameChanged(const QString& Text)
{
    if (FSetup || !FCopy) return;
    AsGroup(FCopy.get())->SetDescriptor(Text.trimmed());
    FShortNameNotify->DoChange(Text);
    UpdateOK();
}

void TAddParameterGroup::UpdateOK()
{
    const bool was = FOK->isEnabled();
    // The name is trimmed for the test, so one made of spaces alone keeps OK disabled.
    const bool ok = FCopy && ShortNameCheck().Valid() && !FName->text().trimmed().isEmpty();
    FOK->setEnabled(ok);
    // Focus moves only when OK turns from disabled to enabled, so further typing in a valid state
    // does not move it again.
    if (ok && !was && !FEditMode) FOK->setFocus();
}

bool TAddParameterGroup::TryAccept()
{
    TYClass_MeasurementParameterGroup* copy = AsGroup(FCopy.get());
    if (!copy || !FGroup || !copy->ParentQuarvo) return false;
    const QString desc = copy->Descriptor();
    if (FShortName->isEnabled() && SiblingDescriptors().contains(desc)) {
        ShowMessageDlgResFmt(8612, {TY_Variant(desc)}, mtError, 2787);
        return false;
    }
    // Only "A"-"Z" and "0"-"9", also in edit mode: the descriptor becomes part
    // of the parameter descriptions stored in the databases.
    bool valid = !desc.isEmpty();
    // Plain ranges are compared, so lower-case and accented letters fail too: "G03" passes, "A_1"
    // and "g03" do not.
    for (QChar c : desc)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) valid = false;
    if (!valid) {
        ShowMessageDlgRes(8709, 2787, mtError);
        return false;
    }
    // The group object stays in place and takes over the copy's values, so pointers to it, such as
    // the one Result returns, remain valid.
    FGroup->AssignClass(copy);
    return true;
}

static bool RunGroupDlg(TYClass_MeasurementParameterGroup* Group, QPoint At, bool EditMode)
{
    TAddParameterGroup dialog;
    dialog.Prepare(Group, At, EditMode);
    return dialog.exec() == QDialog::Accepted;
}

bool AddParameterGroupDlg(TYClass_MeasurementParameterGroup* Group, QPoint At)
{
    return RunGroupDlg(Group, At, false);
}

bool EditParameterGroupDlg(TYClass_MeasurementParameterGroup* Group, QPoint At)
{
    return RunGroupDlg(Group, At, true);
}

// ---- The group frame ----------------------------------------------------------------

TYFRM_MeasurementParameterGroup::TYFRM_MeasurementParameterGroup(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    auto* shortLabel = new QLabel(GetResStringColon(3669), this);
    shortLabel->setObjectName(QStringLiteral("lbl_ShortName"));
    FShortName = new QLineEdit(this);
    FShortName->setObjectName(QStringLiteral("tbx_ShortName"));
    auto* longLabel = new QLabel(GetResStringColon(1087), this);
    longLabel->setObjectName(QStringLiteral("lbl_LongName"));
    FLongName = new QLineEdit(this);
    FLongName->setObjectName(QStringLiteral("tbx_LongName"));
    form->addRow(shortLabel, FShortName);
    form->addRow(longLabel, FLongName);
    resize(420, 80);
    // Typing reaches the group at once, trimmed: " G09 " is stored as "G09". Group() is null while
    // the frame has no object, and the text is then ignored.
    connect(FShortName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Group()) return;
        Group()->SetDescriptor(Text.trimmed());
    });
    connect(FLongName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Group()) return;
        // The frame writes the default-language entry; the dialog the
        // user-interface language's.
        Group()->DisplayName_LocalizeStrings()->SetString(ystr_automatic, Text.trimmed());
    });
}

TYClass_MeasurementParameterGroup* TYFRM_MeasurementParameterGroup::Group() const
{
    // Asked for anew on each use instead of being kept, so the frame follows a change of its
    // object.
    return AsGroup(GetPropertyClassObject());
}

// setText emits textChanged here as well; the handlers test FInSetup to tell a fill from typing.
// Without a group both boxes become empty.
void TYFRM_MeasurementParameterGroup::FillEdits()
{
    TYClass_MeasurementParameterGroup* group = Group();
    FShortName->setText(group ? group->Descriptor() : QString());
    FLongName->setText(group ? group->DisplayNameCLDefault() : QString());
}
