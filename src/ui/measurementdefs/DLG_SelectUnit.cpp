/*
 * Two modal pickers share one pattern: the constructor lays out the controls and connects them,
 * Prepare loads a catalogue, and TryAccept turns the selection into the stored result. Only a true
 * return from TryAccept leads to accept(). The unit tree is filled once per Prepare and the search
 * then changes what is visible in it, while the method list is rebuilt at each change of the
 * search text. Method rows hold plain pointers into the catalogue, so it has to outlive the
 * dialog's use. The two ShowSelect functions run the whole sequence with the program's catalogue
 * and read the result after exec().
 */
#include "ui/measurementdefs/DLG_SelectUnit.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Fill stores the method pointer in column 0 under this role as void*, and TryAccept has to read
// it back as the same type.
constexpr int MethodRole = Qt::UserRole + 1;

// Edit is an output: the caller's member receives the new line edit, a child of Parent. The
// returned row belongs to nobody until the caller adds it to a layout.
QHBoxLayout* SearchRow(QWidget* Parent, quint32 Caption, QLineEdit*& Edit)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(GetResStringColon(Caption), Parent);
    Edit = new QLineEdit(Parent);
    Edit->setObjectName(QStringLiteral("EDSearch"));
    row->addWidget(label);
    row->addSpacing(10);
    row->addWidget(Edit, 1);
    return row;
}

// Only Cancel is connected here. OK goes back unconnected, because each dialog must run its own
// TryAccept before it may close.
QHBoxLayout* Buttons(QDialog* Dialog, quint32 Cancel, QPushButton*& OK)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    OK = new QPushButton(GetResString(1651), Dialog);
    OK->setObjectName(QStringLiteral("OKButton"));
    OK->setDefault(true);
    auto* cancel = new QPushButton(GetResString(Cancel), Dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    row->addWidget(OK);
    row->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
    return row;
}

}  // namespace

// ---- Units ---------------------------------------------------------------------------

TDlgSelectUnit::TDlgSelectUnit(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(6317));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(GetResString(8371), this);
    hint->setObjectName(QStringLiteral("lbl_Info"));
    layout->addWidget(hint);
    layout->addLayout(SearchRow(this, 5002, FSearch));
    FTree = new TQuarvoCxTreeList(this);
    FTree->setObjectName(QStringLiteral("TreeUnits"));
    FTree->AddColumn(5519, 200, Qt::AscendingOrder);
    FTree->AddColumn(8370, 40);
    // A double click chooses a unit, so it must not start editing the item's text.
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(FTree, 1);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, 1560, ok));
    resize(420, 480);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(FSearch, &QLineEdit::textChanged, this, &TDlgSelectUnit::Search);
    connect(FTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* Node) { DoubleClicked(Node); });
}

void TDlgSelectUnit::Prepare(const QString& UnitGroupName, const TYClass_GUnitSystem* Catalogue)
{
    // The program's catalogue may be missing too. The tree and the result are cleared before that
    // second test, so nothing of an earlier call remains.
    if (!Catalogue) Catalogue = QuarvoGUnitSystem();
    FTree->clear();
    FResult.clear();
    if (!Catalogue) return;
    // With sorting on, the tree would sort again at each insertion; it is switched back on once
    // all nodes are in.
    FTree->setSortingEnabled(false);
    const TYClass_GUnitSystem_UnitsGroups* groups = Catalogue->UnitGroups();
    for (int g = 0; g < groups->Count(); ++g) {
        TYClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        // Without a name the invisible groups are left out; with one the name alone decides. A
        // hidden group "Time" is thus missing for an empty name but listed for "Time".
        if (UnitGroupName.isEmpty() ? group->Invisible() : group->GetUserClassName() != UnitGroupName)
            continue;
        auto* node = new QTreeWidgetItem(FTree, {group->GetUserClassName()});
        // The attached object lets TryAccept and DoubleClicked tell a unit node from a group node
        // by its class.
        SetQuarvoItemObject(node, group);
        const TYClass_GUnitSystem_Units* units = group->Units();
        for (int u = 0; u < units->Count(); ++u) {
            TYClass_GUnitSystem_Unit* unit = units->Unit(u);
            auto* child = new QTreeWidgetItem(node, {unit->GetUserClassName(), unit->UnitShortName()});
            SetQuarvoItemObject(child, unit);
        }
    }
    FTree->setSortingEnabled(true);
    FTree->sortByColumn(0, Qt::AscendingOrder);
}

void TDlgSelectUnit::Search(const QString& Text)
{
    FTree->SetVisibleNodes(Text.trimmed(), TYClass_GUnitSystem_Unit::QClass, {0, 1});
    // Units sit one level below their groups, so a match in a closed group would stay out of
    // sight.
    FTree->expandAll();
}

bool TDlgSelectUnit::TryAccept()
{
    // Each call rewrites FResult, so a unit accepted earlier is gone when a group or nothing is
    // selected now.
    auto* unit =
        QuarvoCast<TYClass_GUnitSystem_Unit>(FTree->SelectedObjectClass(TYClass_GUnitSystem_Unit::QClass));
    FResult = unit ? unit->UnitShortName() : QString();
    return true;
}

void TDlgSelectUnit::DoubleClicked(QTreeWidgetItem* Node)
{
    // A double click on a group opens or closes it, it chooses nothing.
    if (!FTree->NodeIsObjectClass(Node, TYClass_GUnitSystem_Unit::QClass)) return;
    // TryAccept reads the tree's selection and not Node, so the node has to become the current one
    // first.
    FTree->setCurrentItem(Node);
    if (TryAccept()) accept();
}

QString ShowSelectUnitDlg(const QString& UnitGroupName)
{
    TDlgSelectUnit dialog;
    dialog.Prepare(UnitGroupName);
    return dialog.exec() == QDialog::Accepted ? dialog.Result() : QString();
}

// ---- Methods --------------------------------------------------------------------------

TDlgSelectMethod::TDlgSelectMethod(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(SearchRow(this, 1693, FSearch));
    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("lbNames"));
    FList->setRootIsDecorated(false);
    FList->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("DIN")});
    FList->setColumnWidth(0, 300);
    FList->setColumnWidth(1, 85);
    FList->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    layout->addWidget(FList, 1);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, 1652, ok));
    resize(440, 420);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(FSearch, &QLineEdit::textChanged, this, &TDlgSelectMethod::Search);
    // Each row stands for a method, so no class check is needed here as in the unit tree.
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (TryAccept()) accept();
    });
}

void TDlgSelectMethod::Prepare(const QString& Caption, const TYClass_MesValueExtensions* Catalogue)
{
    setWindowTitle(Caption);
    FCatalogue = Catalogue ? Catalogue : QuarvoMesValueExtensions();
    // Cleared so that a dialog prepared again cannot return a method of the previous catalogue.
    // The search text stays in force, because Fill reads it from the edit.
    FResult = nullptr;
    Fill();
}

void TDlgSelectMethod::Search(const QString& Text)
{
    // Fill reads FSearch itself, which already holds Text when textChanged arrives.
    Q_UNUSED(Text);
    Fill();
}

void TDlgSelectMethod::Fill()
{
    // Clearing also drops the selection, so after a change of the search TryAccept refuses until a
    // row is chosen again.
    FList->clear();
    if (!FCatalogue) return;
    const QString search = FSearch->text();
    const TYClass_MesValueMethods* methods = FCatalogue->Methods();
    for (TY_Object* item : *methods) {
        auto* method = QuarvoCast<TYClass_MesValueMethod>(item);
        // An empty search text is contained in every DIN, even an empty one, so it lists all
        // methods.
        if (!method || !method->DIN().contains(search, Qt::CaseInsensitive)) continue;
        auto* row = new QTreeWidgetItem(FList, {method->Name(), method->DIN()});
        row->setTextAlignment(1, Qt::AlignCenter);
        row->setData(0, MethodRole, QVariant::fromValue<void*>(method));
    }
}

bool TDlgSelectMethod::TryAccept()
{
    QTreeWidgetItem* row = FList->currentItem();
    // An item can be current without being selected, so both are tested. A refusal leaves the
    // dialog open and FResult as it was.
    if (!row || !row->isSelected()) return false;
    FResult = static_cast<TYClass_MesValueMethod*>(row->data(0, MethodRole).value<void*>());
    return FResult != nullptr;
}

bool ShowSelectMethodDlg(const QString& Caption, TYClass_MesValueMethod*& Method)
{
    TDlgSelectMethod dialog;
    dialog.Prepare(Caption);
    if (dialog.exec() != QDialog::Accepted || !dialog.Result()) return false;
    // The pointer leads into the catalogue and not into the dialog, so it outlasts the dialog
    // destroyed on return.
    Method = dialog.Result();
    return true;
}
