/*
 * Lists the maintenance actions of a database and links the chosen one to an edit panel beside the
 * list. PrepareNode binds FActions to the database, InitAfterShow then fills the list and links
 * the panel, and from there a change of the current item drives ActionListViewSelectItem. FShown
 * is the action the panel is linked to, or null. Deselecting and closing keep one order: the panel
 * lets go first, then the action's AfterDestroyUserUI runs.
 */
#include "commands/database/Meth_DatabaseActions.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TMethDatabaseActions::TMethDatabaseActions(QWidget* Parent)
    : TQuarvoMethodForm(Parent), FActions(TY_Quarvo::CreateRoot<TYClass_DatabaseActions>())
{
    setObjectName(QStringLiteral("TMethDatabaseActions"));
    auto* layout = new QVBoxLayout(this);
    auto* main = new QHBoxLayout;
    ActionListView = new QListWidget(this);
    ActionListView->setObjectName(QStringLiteral("ActionListView"));
    ActionListView->setViewMode(QListView::IconMode);
    ActionListView->setIconSize(QSize(48, 48));
    ActionListView->setMovement(QListView::Static);
    ActionListView->setWordWrap(true);
    ActionListView->setFixedWidth(140);
    main->addWidget(ActionListView);
    PNClass = new TQuarvoPanel(this);
    PNClass->setObjectName(QStringLiteral("PNClass"));
    auto* panelLayout = new QVBoxLayout(PNClass);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    FClassEditPanel = new TQuarvoClassEditPanel(PNClass);
    FClassEditPanel->SetClassTreeVisible(false);
    panelLayout->addWidget(FClassEditPanel);
    main->addWidget(PNClass, 1);
    layout->addLayout(main, 1);
    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    Btn_Ok = new QPushButton(this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setEnabled(false);
    ButtonClose = new QPushButton(this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(Btn_Ok);
    buttons->addWidget(ButtonClose);
    layout->addLayout(buttons);

    // The old item is released before the new one is linked, since both use the same panel. Either
    // pointer can be null: Previous at the first selection, Current when the list is emptied.
    connect(ActionListView, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* Current, QListWidgetItem* Previous) {
                if (Previous) ActionListViewSelectItem(Previous, false);
                if (Current) ActionListViewSelectItem(Current, true);
            });
    // The one action offered does its work in its frame and writes it at
    // once: Execute ends the window as done.
    connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Members are destroyed before the base class deletes the child widgets, so FActions goes while
// the panel still exists. Without this call the panel would keep its link to an action already
// released.
TMethDatabaseActions::~TMethDatabaseActions()
{
    // The frames let go of the actions before the actions go.
    if (FClassEditPanel) FClassEditPanel->ClearClassConnection();
}

void TMethDatabaseActions::InitMethodForm()
{
    setWindowTitle(GetResString(11029) + QStringLiteral("..."));
    // A first caption; selecting an action replaces it with that action's own.
    Btn_Ok->setText(GetResString(3526));
    ButtonHelp->setText(GetResString(2684));
    ButtonClose->setText(GetResString(3195));
    resize(900, 600);
}

// False for a node that is no database, has no database object or is not connected. The checks run
// in that order, so no null pointer is followed.
bool TMethDatabaseActions::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase || !node->ConnectionIsOpen()) return false;
    FActions->SetupActions(node->FDatabase);
    return true;
}

// The item holds the pointer as void*, stored from a TYClass_DatabaseAction*, so it has to be cast
// back to exactly that type. An item without data yields null.
TYClass_DatabaseAction* TMethDatabaseActions::ActionOf(const QListWidgetItem* Item)
{
    return Item ? static_cast<TYClass_DatabaseAction*>(Item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TMethDatabaseActions::InitAfterShow()
{
    // A filled list means the window is already set up, so a second call changes nothing.
    if (ActionListView->count() > 0) return;
    const TQuarvoImageList& images = QuarvoImages(qil_Methods);
    {
        // The first item would become current while the panel is not yet
        // linked: the selection is made below, once it is.
        const QSignalBlocker blocker(ActionListView);
        for (int i = 0; i < FActions->Count(); ++i) {
            TYClass_DatabaseAction* action = FActions->ActionAt(i);
            auto* item = new QListWidgetItem(images.Icon(action->GetActionImageIndex()),
                                             action->GetUserClassName(), ActionListView);
            item->setData(Qt::UserRole, QVariant::fromValue<void*>(action));
        }
        if (FActions->Count() > 0) ActionListView->setCurrentRow(0);
    }
    // Without actions the panel stays unlinked and the execute button keeps its disabled state
    // from the constructor.
    if (FActions->Count() == 0) return;
    FClassEditPanel->InitLink(this, false);
    // Does by hand what the blocked signal would have done for row 0.
    ActionListViewSelectItem(ActionListView->item(0), true);
}

void TMethDatabaseActions::ActionListViewSelectItem(QListWidgetItem* Item, bool Selected)
{
    TYClass_DatabaseAction* action = ActionOf(Item);
    if (!action) {
        Btn_Ok->setEnabled(false);
        return;
    }
    if (!Selected) {
        if (FShown == action) {
            FClassEditPanel->ClearClassConnection();
            FShown = nullptr;
        }
        action->AfterDestroyUserUI();
        return;
    }
    // The action gets its chance to prepare before the panel is linked to it; caption and state of
    // the button are read last.
    action->BeforeCreateUserUI();
    FClassEditPanel->InitClassConnection(action);
    FClassEditPanel->CheckExpandNode(action);
    FShown = action;
    Btn_Ok->setText(action->GetExecuteCaption());
    Btn_Ok->setEnabled(action->GetExecuteEnabled());
}

void TMethDatabaseActions::showEvent(QShowEvent* Event)
{
    TQuarvoMethodForm::showEvent(Event);
    // The first frame was made before the window had its size: it is made
    // again to the width the panel has now.
    if (FShown) FClassEditPanel->FrameHandler()->ReCreatePropertyFrame();
}

// The same release as for a deselected item. FShown is null afterwards, so a second call does
// nothing.
void TMethDatabaseActions::DoneMethodForm()
{
    if (FShown) {
        FClassEditPanel->ClearClassConnection();
        FShown->AfterDestroyUserUI();
        FShown = nullptr;
    }
}
