/*
 * Lets the user reset, save and delete a grid's stored views from a small panel, and runs the
 * dialog that asks for the name to save under. The panel keeps no view data: its buttons act on
 * the bound grid and on the user view reached through the grid's root level view. Saving and
 * deleting end alike: LastView is set, operation 0 is applied and the drop-down is refreshed. The
 * dialog goes through Prepare and then TryAccept, and hands back a view that stays in the user
 * view.
 */
#include "ui/framework/grid/TQuarvoCxViewSettings.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// ---- The views panel ---------------------------------------------------------------------------

TQuarvoCxViewSettingsController::TQuarvoCxViewSettingsController(QWidget* AOwner) : TQuarvoPanel(AOwner)
{
    setObjectName(QStringLiteral("ViewSettings"));
    FLabelViews = new TQuarvoLabel(this);
    FLabelViews->setObjectName(QStringLiteral("LabelViews"));
    FViews = new TQuarvoCBDropDownList(this);
    FViews->setObjectName(QStringLiteral("Views"));
    FViews->setFixedWidth(200);
    int running = 0;
    FDefault = CreateViewSettingsSpeedButton(this, 1, running, false, 167, 5154, [this] { ResetView(); });
    FDefault->Tag = 182;
    FSave = CreateViewSettingsSpeedButton(this, 1, running, false, 168, 5152, [this] { SaveView(); });
    FSave->Tag = 183;
    FDelete = CreateViewSettingsSpeedButton(this, 1, running, false, 169, 5153, [this] { DeleteView(); });
    FDelete->Tag = 184;
    FDefault->setObjectName(QStringLiteral("TB_VSDefault"));
    FSave->setObjectName(QStringLiteral("TB_VSSave"));
    FDelete->setObjectName(QStringLiteral("TB_VSDelete"));
    LanguageChanged();
}

// Places the children by hand from left to right, so the label has to take its size first. With a
// label 40 wide, the drop-down starts at 3 + 40 + 5 = 48 and the first button at 48 + 200 + 1 =
// 249.
void TQuarvoCxViewSettingsController::Arrange()
{
    FLabelViews->adjustSize();
    FLabelViews->move(3, 5);
    FViews->move(FLabelViews->x() + FLabelViews->width() + 5, 1);
    int left = FViews->x() + FViews->width() + 1;
    for (TQuarvoSpeedButton* button : {FDefault, FSave, FDelete}) {
        button->move(left, 1);
        left += button->width();
    }
    const int height = std::max(FViews->sizeHint().height(), FDelete->height()) + 2;
    setFixedSize(FDelete->x() + FDelete->width() + 5, height);
}

// The label's width changes with its text, so the layout is done again. The constructor calls this
// last because Arrange reads all the child widgets.
void TQuarvoCxViewSettingsController::LanguageChanged()
{
    FLabelViews->setText(GetResString(8807) + QLatin1Char(':'));
    Arrange();
}

void TQuarvoCxViewSettingsController::SetQuarvoCxGrid(TQuarvoCxGrid* AGrid)
{
    // The pointer clears itself when the grid is destroyed, and a null grid unbinds the panel; the
    // three button commands then do nothing.
    FQuarvoCxGrid = AGrid;
    if (AGrid) AGrid->SetViewSettingsDropDown(FViews);
}

void TQuarvoCxViewSettingsController::ResetView()
{
    if (FQuarvoCxGrid) FQuarvoCxGrid->RestoreDefaultViewSettings();
}

void TQuarvoCxViewSettingsController::SaveView()
{
    if (!FQuarvoCxGrid) return;
    TYClass_QuarvoCxUserView* userView = FQuarvoCxGrid->QuarvoRootLevelView()->UserView();
    TYClass_QuarvoCxView* view = nullptr;
    // A cancelled dialog leaves LastView and the grid as they were.
    if (!ShowUserViewSaveDialog(userView, view, FSave->PopupPos()) || !view) return;
    userView->SetLastView(view->ViewName());
    FQuarvoCxGrid->ApplyViewOperation(0);
    FQuarvoCxGrid->RefreshViewSettingsDropDown();
}

void TQuarvoCxViewSettingsController::DeleteView()
{
    if (!FQuarvoCxGrid) return;
    const QString current = FQuarvoCxGrid->CurrentViewSettingsName();
    const QPoint at = FDelete->PopupPos();
    if (current.isEmpty()) {
        // The default view cannot be deleted.
        AskMessageDlgResAt(5151, 5855, MsgDlgButton(mbOK), mbOK, at, mtInformation, ewpt_TopLeft);
        return;
    }
    if (AskMessageDlgResFmtAt(5150, {current}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, at,
                              mtConfirmation, ewpt_TopLeft) != mrYes)
        return;
    FQuarvoCxGrid->ApplyViewOperation(2);
    // The name is cleared after operation 2 and before operation 0, so that from here on
    // ViewNeeded yields the default view.
    FQuarvoCxGrid->QuarvoRootLevelView()->UserView()->SetLastView(QString());
    FQuarvoCxGrid->ApplyViewOperation(0);
    FQuarvoCxGrid->RefreshViewSettingsDropDown();
}

// ---- The save dialog ---------------------------------------------------------------------------

TDlg_Allg_CxUserViewSave::TDlg_Allg_CxUserViewSave(QWidget* AParent) : TQuarvoDlgForm(AParent)
{
    setObjectName(QStringLiteral("Dlg_Allg_CxUserViewSave"));
    setWindowTitle(GetResString(5147));
    auto* layout = new QVBoxLayout(this);
    FL1 = new TQuarvoLabel(this);
    FL1->setObjectName(QStringLiteral("L1"));
    FL1->setText(GetResString(5147) + QLatin1Char(':'));
    FDropD = new TQuarvoCBDropDown(this);
    FDropD->setObjectName(QStringLiteral("DropD"));
    FDropD->setEditable(true);
    FDropD->setMinimumWidth(250);
    layout->addWidget(FL1);
    layout->addWidget(FDropD);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FButtonOK = new TQuarvoButton(this);
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setText(GetResString(1651));
    FButtonOK->setDefault(true);
    FButtonCancel = new TQuarvoButton(this);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FButtonCancel->setText(GetResString(1652));
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    layout->addLayout(buttons);
    // A refused name keeps the dialog open for another try.
    connect(FButtonOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Drops the result of an earlier run. With a null user view the list stays empty and TryAccept
// refuses every name.
void TDlg_Allg_CxUserViewSave::Prepare(TYClass_QuarvoCxUserView* AUserView)
{
    FCXUserView = AUserView;
    FCXView = nullptr;
    FDropD->clear();
    if (!AUserView) return;
    QList<QPair<QString, TYClass_QuarvoCxView*>> names;
    AUserView->Views()->GetViewNames(names, false);
    std::sort(names.begin(), names.end(),
              [](const auto& A, const auto& B) { return A.first.compare(B.first, Qt::CaseInsensitive) < 0; });
    for (const auto& entry : names)
        FDropD->addItem(entry.first);
    // The search ignores case and gives -1 when LastView names no listed view. The other branch
    // sets -1 itself because a combo box selects the first item added to an empty list.
    if (!AUserView->LastView().isEmpty())
        FDropD->setCurrentIndex(FDropD->findText(AUserView->LastView(), Qt::MatchFixedString));
    else
        FDropD->setCurrentIndex(-1);
}

// A new name creates its view in the user view at once, before the dialog closes. An existing view
// is only handed back, and only after a Yes.
bool TDlg_Allg_CxUserViewSave::TryAccept()
{
    if (!FCXUserView) return false;
    const QString name = FDropD->currentText().trimmed();
    if (name.isEmpty()) {
        ShowMessageDlg(GetResString(1643), GetResString(5147), mtError);
        FDropD->setFocus();
        return false;
    }
    // This is the text GUIViewName shows for the default view; a named view called the same could
    // not be told from it in a list.
    const QString reserved = QStringLiteral("<") + GetResString(8808) + QStringLiteral(">");
    if (name.compare(reserved, Qt::CaseInsensitive) == 0) {
        ShowMessageDlg(GetResStringFmt(5148, {name}), GetResString(5147), mtError);
        return false;
    }
    // The search ignores case: typing "sales" when "Sales" is stored leads to the question, and
    // the view keeps its stored spelling.
    TYClass_QuarvoCxView* existing = FCXUserView->FindView(name);
    if (!existing) {
        FCXView = FCXUserView->ViewNeeded(name);
        return true;
    }
    if (AskMessageDlg(GetResStringFmt(5149, {name}), GetResString(5147),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return false;
    FCXView = existing;
    return true;
}

// AView is written only after the dialog was accepted; a cancel leaves the caller's value alone.
bool ShowUserViewSaveDialog(TYClass_QuarvoCxUserView* AUserView, TYClass_QuarvoCxView*& AView, QPoint AAt)
{
    TDlg_Allg_CxUserViewSave dialog;
    dialog.Prepare(AUserView);
    dialog.MoveToPosition(AAt, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted) return false;
    AView = dialog.CXView();
    return AView != nullptr;
}
