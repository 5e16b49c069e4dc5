/*
 * Shows the entries of a collection in a list and collects the selected ones into a second
 * collection. SelectListViewEntriesDlg calls Prepare, and the first show fills the list through
 * Activate, which links the collection to the list's view handler. After OK, Result reads the
 * selection, and the destructor undoes the links. The source collection is not owned and must
 * outlive the dialog.
 */
#include "ui/graphics/frames/FRM_DLG_SelectListViewEntries.h"

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoDialogs.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/TQuarvoMessageDlg.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

TYFRM_DLG_SelectListViewEntries::TYFRM_DLG_SelectListViewEntries(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    FLabel = new TQuarvoLabel(this);
    FLabel->setObjectName(QStringLiteral("LBEntries"));
    FLabel->setGeometry(8, 6, 264, 16);
    FList = new TQuarvoListView(this);
    FList->setObjectName(QStringLiteral("LVEntries"));
    FList->setGeometry(8, 24, 264, 220);
    FList->setHeaderHidden(true);
    FList->setRootIsDecorated(false);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->header()->setStretchLastSection(true);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("PNButtons"));
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->addStretch();
    FOk = new QPushButton(MsgDlgButtonCaption(mbOK), buttons);
    FOk->setObjectName(QStringLiteral("BtOK"));
    FOk->setDefault(true);
    auto* cancel = new QPushButton(MsgDlgButtonCaption(mbCancel), buttons);
    cancel->setObjectName(QStringLiteral("BtCancel"));
    layout->addWidget(FOk);
    layout->addWidget(cancel);
    // The height comes from the buttons' size hint, so the row and the dialog adapt to font and
    // style.
    buttons->setGeometry(0, 248, 280, buttons->sizeHint().height());
    resize(280, 248 + buttons->height());
    // accept is virtual, so the click runs the override below with its TryAccept check, just as a
    // double click on an entry does.
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
}

// Runs while FList and its handler still exist, as the child widgets are deleted only afterwards
// in the base class. Comparing handlers leaves alone the items that are connected to some other
// view.
TYFRM_DLG_SelectListViewEntries::~TYFRM_DLG_SelectListViewEntries()
{
    // The collection's items must not keep the entries of this list.
    if (FCollection && FActivated)
        for (TY_Object* o : FCollection->Items())
            if (TY_Quarvo* item = AsQuarvo(o); item && item->ListViewUI_Handler() == FList->ListViewHandler())
                item->ListViewUI_ClearConnection();
    if (FCollection && FCollection->ListViewUI_Handler() == FList->ListViewHandler())
        FCollection->ListViewUI_ClearConnection();
    FList->clear();
}

// Must come before the first show: the list is built only once, from the collection known at that
// moment.
void TYFRM_DLG_SelectListViewEntries::Prepare(TY_Quarvo* Collection, const QString& Caption,
                                              const QString& LabelText, QPoint At, bool MultiSelect)
{
    FCollection = Collection;
    setWindowTitle(Caption);
    FLabel->setText(LabelText);
    FList->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    MoveToPosition(At, ewpt_Center);
}

void TYFRM_DLG_SelectListViewEntries::Activate()
{
    // A second show keeps the built list and its selection.
    if (FActivated) return;
    FActivated = true;
    if (FCollection) FCollection->ListViewUI_Build(FList->ListViewHandler());
}

void TYFRM_DLG_SelectListViewEntries::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    Activate();
}

// Sets no condition, so OK without a selection is accepted and leads to an empty result.
bool TYFRM_DLG_SelectListViewEntries::TryAccept()
{
    return true;
}

// Empties the target first, then adds the selected objects in list order, not in the order they
// were clicked. Only top-level items are read, and those without a matching object are skipped.
void TYFRM_DLG_SelectListViewEntries::Result(TY_Quarvo& ResultCollection) const
{
    ResultCollection.FreeAll();
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FList->topLevelItem(i);
        if (!item->isSelected()) continue;
        if (TY_Quarvo* object = TQuarvoListView::ItemObjectClass(item, TY_Quarvo::QClass))
            ResultCollection.AddToCollector(object);
    }
}

void TYFRM_DLG_SelectListViewEntries::accept()
{
    if (TryAccept()) QDialog::accept();
}

bool SelectListViewEntriesDlg(TY_Quarvo* Collection, const QString& Caption, const QString& LabelText,
                              QPoint At, TY_Quarvo& ResultCollection, bool MultiSelect)
{
    TYFRM_DLG_SelectListViewEntries dialog;
    dialog.Prepare(Collection, Caption, LabelText, At, MultiSelect);
    // After Cancel the result collection is not touched, not even emptied.
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.Result(ResultCollection);
    return true;
}
