/*
 * Asks the user, in modal dialogs, for a snap distance, a database for linked objects, a layout
 * from a layout list, or consent to a new preview picture. The Show functions create a dialog over
 * the active window, fill it with Prepare, place it and run it. The first three write to the
 * caller's variables only after OK, so a cancel leaves them unchanged. The preview dialog instead
 * changes the graphic while it is open and needs Finish to keep or undo that. Constructors build
 * the controls first, then fetch their texts by resource number.
 */
#include "ui/graphics/GrfDialogs.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/graphics/TYL_GraphicPaintBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---- Snap distance --------------------------------------------------------------------------------

TDLG_GRF_ObjectSnap::TDLG_GRF_ObjectSnap(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_ObjectSnap"));
    FLBAbstand = new QLabel(this);
    FLBAbstand->setObjectName(QStringLiteral("LBAbstand"));
    FREAbstand = new QSpinBox(this);
    FREAbstand->setObjectName(QStringLiteral("REAbstand"));
    // Whole millimetres from 1 to 50, so Result lies between 10 and 500.
    FREAbstand->setRange(1, 50);
    FREAbstand->setSingleStep(1);
    FUnit = new QLabel(QStringLiteral("mm"), this);
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("BTOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("BTCancel"));
    FHelp = new QPushButton(this);
    FHelp->setObjectName(QStringLiteral("BTHelp"));
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FHelp, &QPushButton::clicked, this, [this]() { CallHelp(); });

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(FLBAbstand);
    row->addWidget(FREAbstand);
    row->addWidget(FUnit);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    buttons->addWidget(FHelp);
    layout->addLayout(buttons);
    // Comes after the controls are created, because it writes to them without checking the
    // pointers.
    CreateHintsAndTags();
}

void TDLG_GRF_ObjectSnap::CreateHintsAndTags()
{
    setWindowTitle(GetResString(1481));
    FLBAbstand->setText(GetResString(1482));
    FOK->setText(GetResString(1651));
    FCancel->setText(GetResString(1652));
    FHelp->setText(GetResString(2684));
}

void TDLG_GRF_ObjectSnap::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The help system shows the dialog with an example value.
    if (HelpCtrlClassMode) FREAbstand->setValue(2);
}

void TDLG_GRF_ObjectSnap::Prepare(qint32 Distance)
{
    // Distance is in tenths of a millimetre and the box shows whole ones. The division drops the
    // rest and the box limits the value: 25 shows as 2, 5 becomes 0 and is raised to 1, and 900
    // becomes 90 and is cut to 50.
    FREAbstand->setValue(Distance / 10);
}

qint32 TDLG_GRF_ObjectSnap::Result() const
{
    // Back to tenths of a millimetre: 2 in the box gives 20.
    return FREAbstand->value() * 10;
}

// Distance supplies the starting value and receives the answer. Returns false on cancel, with
// Distance as it was.
bool ShowObjectSnapDialog(qint32& Distance, QPoint Point)
{
    TDLG_GRF_ObjectSnap dialog(QApplication::activeWindow());
    dialog.Prepare(Distance);
    dialog.MoveToPosition(Point, ewpt_Center);
    if (dialog.exec() != QDialog::Accepted) return false;
    Distance = dialog.Result();
    return true;
}

// ---- Database of linked objects -------------------------------------------------------------------

TDlg_Grf_ChooseLinkDB::TDlg_Grf_ChooseLinkDB(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("Dlg_Grf_ChooseLinkDB"));
    FLBHint = new QLabel(this);
    FLBHint->setObjectName(QStringLiteral("LBHint"));
    FLBHint->setWordWrap(true);
    FLBDB = new QLabel(this);
    FLBDB->setObjectName(QStringLiteral("LBDB"));
    FDBListView = new QTreeWidget(this);
    FDBListView->setObjectName(QStringLiteral("DBListView"));
    FDBListView->setColumnCount(1);
    FDBListView->setHeaderHidden(true);
    FDBListView->setRootIsDecorated(false);
    FDBListView->setColumnWidth(0, 370);
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("BTOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("BTCancel"));
    connect(FOK, &QPushButton::clicked, this, &TDlg_Grf_ChooseLinkDB::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FDBListView, &QTreeWidget::itemSelectionChanged, this, [this]() { CheckOK(); });
    connect(FDBListView, &QTreeWidget::itemDoubleClicked, this, [this]() {
        // A double click does not go through the OK button, so the button's state is checked here
        // to apply the same condition.
        if (FOK->isEnabled()) accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLBHint);
    layout->addWidget(FLBDB);
    layout->addWidget(FDBListView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    resize(420, 360);
    CreateHintsAndTags();
    // The list is still empty, so OK starts disabled.
    CheckOK();
}

void TDlg_Grf_ChooseLinkDB::CreateHintsAndTags()
{
    setWindowTitle(GetResString(2325));
    FLBDB->setText(GetResString(2054));
    FOK->setText(GetResString(1651));
    FCancel->setText(GetResString(1652));
}

// Lists the names in the given order and preselects the one equal to Name, with case taken into
// account. SelectedName starts as Name even if the list lacks it; accept later replaces it with
// the chosen row.
void TDlg_Grf_ChooseLinkDB::Prepare(const QStringList& DatabaseNames, const QString& Name,
                                    const QString& Hint)
{
    FLBHint->setText(Hint);
    SelectedName = Name;
    FDBListView->clear();
    const TYClass_Databases* databases = QuarvoDatabases();
    for (const QString& name : DatabaseNames) {
        auto* item = new QTreeWidgetItem(FDBListView, {name});
        // A name without a matching database keeps its row and merely has no icon; the same holds
        // when there is no database collection at all.
        if (const TYClass_Database* database = databases ? databases->FindDataBase(name) : nullptr)
            item->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(database->GetImageIndex()));
        if (name == Name) {
            FDBListView->setCurrentItem(item);
            FDBListView->setFocus();
        }
    }
    // Called directly as well, because a list without a match selects no row and so may send no
    // selection signal.
    CheckOK();
}

void TDlg_Grf_ChooseLinkDB::CheckOK()
{
    FOK->setEnabled(!FDBListView->selectedItems().isEmpty());
}

void TDlg_Grf_ChooseLinkDB::accept()
{
    const QList<QTreeWidgetItem*> selected = FDBListView->selectedItems();
    // Without a selection the dialog stays open and SelectedName keeps its value. The check is
    // repeated here because accept can be reached without the OK button.
    if (selected.isEmpty()) return;
    // The row's text is the database name itself, as Prepare put it there.
    SelectedName = selected.first()->text(0);
    QDialog::accept();
}

// DatabaseName is the row to preselect and, after OK, the chosen name. Without databases the
// dialog still appears, but with an empty list and OK disabled, so it can only be cancelled. Empty
// slots of the collection are skipped.
bool ShowChooseLinkDBDialog(QString& DatabaseName, const QString& Hint)
{
    QStringList names;
    if (const TYClass_Databases* databases = QuarvoDatabases())
        for (int i = 0; i < databases->Count(); ++i)
            if (const TY_Quarvo* database = databases->CollectionItemClass(i))
                names << database->GetUserClassName();
    TDlg_Grf_ChooseLinkDB dialog(QApplication::activeWindow());
    dialog.Prepare(names, DatabaseName, Hint);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted) return false;
    DatabaseName = dialog.SelectedName;
    return true;
}

// DatabaseName appears only in the hint. NewDatabaseName carries the preselection in and the
// choice out, so the caller should set it beforehand if a row is to be marked.
bool AskLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName)
{
    const QString hint = GetResStringFmt(4589, {DatabaseName}) + QLatin1Char(' ') + GetResString(4590);
    return ShowChooseLinkDBDialog(NewDatabaseName, hint);
}

// ---- Layout of a layout list ----------------------------------------------------------------------

namespace {

// The items' roles: what an item is, the layout's ID, the report's index.
enum TSelectLayoutItemKind : int { kListFolder = 0, kReportFolder = 1, kGroupFolder = 2, kLayoutItem = 3 };
// Starts at Qt::UserRole, clear of the roles Qt itself uses for text and icon.
constexpr int kKindRole = Qt::UserRole;
// What the number means depends on the kind: the layout's LListID, the index of a report or group,
// or -1 for the root. A report at index 3 and a layout with ID 3 carry the same number, so the
// kind has to be read first.
constexpr int kIdRole = Qt::UserRole + 1;

// The new item is appended to Parent, which owns it, so the returned pointer is not deleted by the
// caller. It serves as the parent for the next level.
QTreeWidgetItem* AddItem(QTreeWidgetItem* Parent, const QString& Text, int Kind, qint32 Id)
{
    auto* item = new QTreeWidgetItem(Parent, {Text});
    item->setData(0, kKindRole, Kind);
    item->setData(0, kIdRole, Id);
    // Layouts and reports have images of their own; a group takes the last one. The root is made
    // without this function and has no icon.
    const int image = Kind == kLayoutItem ? 145 : (Kind == kReportFolder ? 266 : 129);
    item->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(image));
    return item;
}

QString LayoutCaption(const TYClass_Graphic& Layout)
{
    // A layout without a description is shown by its number, so LListID 7 gives the caption "7".
    return Layout.Description().isEmpty() ? QStringLiteral("%1").arg(Layout.LListID()) : Layout.Description();
}

}  // namespace

TDlg_Grf_SelectLayoutFromLayoutList::TDlg_Grf_SelectLayoutFromLayoutList(QWidget* Parent)
    : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("Dlg_Grf_SelectLayoutFromLayoutList"));
    FLBC = new QLabel(this);
    FLBC->setObjectName(QStringLiteral("LBC"));
    FLLTV = new QTreeWidget(this);
    FLLTV->setObjectName(QStringLiteral("LLTV"));
    FLLTV->setHeaderHidden(true);
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("BTOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("BTCancel"));
    FHelp = new QPushButton(this);
    FHelp->setObjectName(QStringLiteral("BTHelp"));
    connect(FOK, &QPushButton::clicked, this, &TDlg_Grf_SelectLayoutFromLayoutList::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FHelp, &QPushButton::clicked, this, [this]() { CallHelp(); });
    FPreview = new TYL_GraphicPaintBox(this);
    FPreview->setObjectName(QStringLiteral("GraphicPaintBox"));
    FPreview->setMinimumWidth(200);
    // Hidden until CheckOK finds a layout to show.
    FPreview->hide();
    // Follows the current item, so moving through the tree by keyboard updates OK and the preview
    // just as a click does.
    connect(FLLTV, &QTreeWidget::currentItemChanged, this, [this]() { CheckOK(); });
    // A double click acts as OK (on a layout only), on the tree as on the
    // preview.
    connect(FLLTV, &QTreeWidget::itemDoubleClicked, this, [this]() {
        if (FOK->isEnabled()) accept();
    });
    FPreview->OnDoubleClick = [this] {
        if (FOK->isEnabled()) accept();
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLBC);
    auto* panes = new QHBoxLayout;
    panes->addWidget(FLLTV, 1);
    panes->addWidget(FPreview, 1);
    layout->addLayout(panes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    buttons->addWidget(FHelp);
    layout->addLayout(buttons);
    // Room for the tree and, beside it, the page preview.
    resize(760, 480);
    CreateHintsAndTags();
    // No item is current yet, which disables OK and keeps the preview hidden.
    CheckOK();
}

void TDlg_Grf_SelectLayoutFromLayoutList::CreateHintsAndTags()
{
    setWindowTitle(GetResString(1423));
    FOK->setText(GetResString(1651));
    FCancel->setText(GetResString(1652));
    FHelp->setText(GetResString(2684));
}

// Builds the root with a folder for each report, then one for each group, then the list's layouts
// directly below the root. A layout can therefore appear several times with the same ID, and the
// place where it is picked decides the ReportIdx that accept returns.
void TDlg_Grf_SelectLayoutFromLayoutList::Prepare(const TYClass_LayoutList& LayoutList)
{
    // Only the address is kept, so the list must outlive the dialog. It is set before the tree is
    // filled, because a change of the current item runs CheckOK, which looks layouts up in it.
    FLayoutList = &LayoutList;
    FLLTV->clear();
    FLBC->setText(LayoutList.GetUserClassName());
    auto* root = new QTreeWidgetItem(FLLTV, {LayoutList.GetUserClassName()});
    root->setData(0, kKindRole, kListFolder);
    root->setData(0, kIdRole, -1);
    // Adds the layouts behind the IDs to a folder. An ID the list does not know is passed over, so
    // a folder can show fewer entries than it has IDs.
    auto addLayouts = [&LayoutList](QTreeWidgetItem* Folder, const TYClass_IDList& IDs) {
        for (int i = 0; i < IDs.Count(); ++i)
            if (const TYClass_Graphic* layout = LayoutList.GetLayoutByLListID(quint16(IDs.GetID(i)), false))
                AddItem(Folder, LayoutCaption(*layout), kLayoutItem, layout->LListID());
    };
    const TYClass_LayoutReports* reports = LayoutList.Reports();
    for (int r = 0; r < reports->Count(); ++r) {
        const TYClass_LayoutReport* report = reports->ReportAt(r);
        // The index r is stored in the folder's item and later becomes ReportIdx: a layout picked
        // in the second report yields 1.
        addLayouts(AddItem(root, report->GetUserClassName(), kReportFolder, r), *report->LayoutIDs());
    }
    const TYClass_LayoutGroups* groups = LayoutList.LayoutGroups();
    for (int g = 0; g < groups->Count(); ++g) {
        const TYClass_LayoutGroup* group = groups->GroupAt(g);
        addLayouts(AddItem(root, group->GetUserClassName(), kGroupFolder, g), *group->LayoutIDs());
    }
    for (int i = 0; i < LayoutList.LayoutCount(); ++i)
        if (const TYClass_Graphic* layout = LayoutList.LayoutAt(i))
            AddItem(root, LayoutCaption(*layout), kLayoutItem, layout->LListID());
    root->setExpanded(true);
    // The root is not a layout, so the dialog opens with OK disabled until the user picks one.
    FLLTV->setCurrentItem(root);
    CheckOK();
}

// Searches direct children only. Without Folder that means the entries right below the root, not
// the copies inside reports and groups; to find one of those, pass its folder. Returns nullptr for
// an empty tree or an unknown ID.
QTreeWidgetItem* TDlg_Grf_SelectLayoutFromLayoutList::FindLayoutItem(qint32 LListID,
                                                                     QTreeWidgetItem* Folder) const
{
    QTreeWidgetItem* parent = Folder ? Folder : FLLTV->topLevelItem(0);
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* item = parent->child(i);
        // The kind is compared as well, since a report or group folder may hold the same number as
        // its index.
        if (item->data(0, kKindRole).toInt() == kLayoutItem && item->data(0, kIdRole).toInt() == LListID)
            return item;
    }
    return nullptr;
}

void TDlg_Grf_SelectLayoutFromLayoutList::CheckOK()
{
    const QTreeWidgetItem* item = FLLTV->currentItem();
    const bool layout = item && item->data(0, kKindRole).toInt() == kLayoutItem;
    FOK->setEnabled(layout);
    // A layout shows its whole page in the preview; anything else hides it.
    TYClass_Graphic* graphic =
        layout && FLayoutList
            ? FLayoutList->GetLayoutByLListID(quint16(item->data(0, kIdRole).toInt()), false)
            : nullptr;
    // Also called with nullptr, so that the preview lets go of the previous layout before it is
    // hidden.
    FPreview->SetGraphic(graphic);
    FPreview->setVisible(graphic != nullptr);
}

void TDlg_Grf_SelectLayoutFromLayoutList::accept()
{
    const QTreeWidgetItem* item = FLLTV->currentItem();
    // On a folder, or with nothing current, the dialog stays open and the results keep their
    // values.
    if (!item || item->data(0, kKindRole).toInt() != kLayoutItem) return;
    ActLListID = item->data(0, kIdRole).toInt();
    const QTreeWidgetItem* folder = item->parent();
    // Layout 7 picked inside the second report gives ActLListID 7 and ReportIdx 1; picked in a
    // group or right below the root it gives -1.
    ReportIdx =
        folder && folder->data(0, kKindRole).toInt() == kReportFolder ? folder->data(0, kIdRole).toInt() : -1;
    QDialog::accept();
}

// LListID and ReportIdx only carry results: their values on entry do not preselect anything, and a
// cancel leaves them untouched.
bool ShowSelectLayoutDialog(const TYClass_LayoutList& LayoutList, qint32& LListID, qint32& ReportIdx,
                            QPoint Point)
{
    TDlg_Grf_SelectLayoutFromLayoutList dialog(QApplication::activeWindow());
    dialog.Prepare(LayoutList);
    dialog.MoveToPosition(Point, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted) return false;
    LListID = dialog.ActLListID;
    ReportIdx = dialog.ReportIdx;
    return true;
}

// ---- New preview ----------------------------------------------------------------------------------

TDlg_GRF_MakeThumb::TDlg_GRF_MakeThumb(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("Dlg_GRF_MakeThumb"));
    FOldBox = new QGroupBox(this);
    FOldBox->setObjectName(QStringLiteral("GBOld"));
    FNewBox = new QGroupBox(this);
    FNewBox->setObjectName(QStringLiteral("GBNew"));
    FOldImage = new QLabel(FOldBox);
    FOldImage->setObjectName(QStringLiteral("ImgOld"));
    FHint = new QLabel(FOldBox);
    FHint->setObjectName(QStringLiteral("LBNoPreview"));
    FHint->setWordWrap(true);
    FNewImage = new QLabel(FNewBox);
    FNewImage->setObjectName(QStringLiteral("ImgNew"));
    // Both pictures get the same fixed size, the preview plus its margin on each side, so old and
    // new can be compared directly.
    for (QLabel* image : {FOldImage, FNewImage}) {
        image->setFixedSize(TYClass_Graphic::kThumbWidth + 2 * TYClass_Graphic::kThumbMargin,
                            TYClass_Graphic::kThumbHeight + 2 * TYClass_Graphic::kThumbMargin);
        image->setAlignment(Qt::AlignCenter);
    }
    auto* oldLayout = new QVBoxLayout(FOldBox);
    oldLayout->addWidget(FOldImage);
    // Shares the box with the old picture; Prepare makes just one of the two visible.
    oldLayout->addWidget(FHint);
    auto* newLayout = new QVBoxLayout(FNewBox);
    newLayout->addWidget(FNewImage);
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("BTOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("BTCancel"));
    // The buttons merely end the dialog. Keeping or undoing the new preview is left to Finish,
    // which has to run afterwards.
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* images = new QHBoxLayout;
    images->addWidget(FOldBox);
    images->addWidget(FNewBox);
    layout->addLayout(images);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    CreateHintsAndTags();
}

void TDlg_GRF_MakeThumb::CreateHintsAndTags()
{
    setWindowTitle(GetResString(3581));
    FOldBox->setTitle(GetResString(3602));
    FNewBox->setTitle(GetResString(3603));
    FHint->setText(GetResString(3578));
    FOK->setText(GetResString(1750));
    FCancel->setText(GetResString(1652));
}

// Puts the new preview into the graphic itself, so each call needs a Finish to settle it. The
// graphic is kept by address and must live until then.
void TDlg_GRF_MakeThumb::Prepare(TYClass_Graphic& Graphic)
{
    FGraphic = &Graphic;
    // The stored preview is fetched before the new one is made. If there is none, the hint takes
    // the picture's place.
    const bool stored = GraphicQuickView(Graphic).QView_HasStoredThumbNeeded();
    if (stored) FOldImage->setPixmap(QPixmap::fromImage(GraphicQuickView(Graphic).QView_ThumbNeeded()));
    FOldImage->setVisible(stored);
    FHint->setVisible(!stored);
    // Saved before QView_CreateThumb, since the new picture is read from this same ThumbBitmap;
    // Finish puts the copy back on cancel.
    FKeptThumb = Graphic.ThumbBitmap;
    GraphicQuickView(Graphic).QView_CreateThumb();
    FNewImage->setPixmap(QPixmap::fromImage(Graphic.ThumbBitmap));
}

// Settles what Prepare began and returns whether the new preview was kept. It then forgets the
// graphic, so a second call, or one without Prepare, changes nothing and returns false.
bool TDlg_GRF_MakeThumb::Finish(bool Accepted)
{
    if (!FGraphic) return false;
    if (Accepted) {
        GraphicQuickView(*FGraphic).QView_MakeStoredThumb();
    } else {
        // Clearing comes first, so that the bitmap saved by Prepare is the one left in place.
        FGraphic->QView_ClearThumb();
        FGraphic->ThumbBitmap = FKeptThumb;
    }
    FGraphic = nullptr;
    return Accepted;
}

bool ShowMakeThumbDialog(TYClass_Graphic& Graphic, QPoint Point)
{
    TDlg_GRF_MakeThumb dialog(QApplication::activeWindow());
    dialog.Prepare(Graphic);
    dialog.MoveToPosition(Point, ewpt_Center);
    // Finish receives the result however the dialog ended. Escape or closing the window counts as
    // not accepted, so the earlier bitmap comes back then too.
    return dialog.Finish(dialog.exec() == QDialog::Accepted);
}
