/*
 * Lets the user choose which graphic attribute structure, an object type, belongs to an item.
 * Prepare takes the present descriptor, fills the list with the graphic attribute types and
 * selects the matching row. TryAccept compares the chosen row with that descriptor and closes the
 * dialog as accepted only when the descriptor changes. ChooseGraphicAttributeStructure runs these
 * steps in order and hands the new descriptor back.
 */
#include "ui/model/DLG_GRF_GISAttributDef.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QCollator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Returns the widget with its own type, so that creating, naming and assigning fit in one
// expression.
template <class E>
E* AttrNamed(E* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

}  // namespace

TDlgAttrStr::TDlgAttrStr(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(2745));
    resize(426, 221);
    auto* grid = new QGridLayout(this);
    LB1 = AttrNamed(new QLabel(GetResString(2746), this), "LB1");
    Att = AttrNamed(new QLabel(this), "Att");
    LBArten = AttrNamed(new QLabel(GetResString(2329), this), "LBArten");
    SysTypes = AttrNamed(new QTreeWidget(this), "SysTypes");
    // Column 0 holds the display name and column 1 the descriptor. TryAccept reads the descriptor
    // from column 1, so the order must not change.
    SysTypes->setColumnCount(2);
    SysTypes->setHeaderHidden(true);
    SysTypes->setRootIsDecorated(false);
    SysTypes->setColumnWidth(0, 280);
    SysTypes->setColumnWidth(1, 85);
    SysTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SysTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    ButtonOK = AttrNamed(new QPushButton(GetResString(1651), this), "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonCancel = AttrNamed(new QPushButton(GetResString(1652), this), "ButtonCancel");
    grid->addWidget(LB1, 0, 0);
    grid->addWidget(Att, 0, 1);
    grid->addWidget(LBArten, 1, 0, 1, 2);
    grid->addWidget(SysTypes, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { TryAccept(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// An unknown descriptor is shown as it stands and reported, yet the list is still filled so that a
// valid type can be chosen. Without definitions the list stays empty.
void TDlgAttrStr::Prepare(const QString& Descriptor)
{
    FDescriptor = Descriptor;
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    if (FDescriptor.isEmpty()) {
        Att->setText(GetResString(2454));
    } else if (const TYClass_ObjectType* type = defs ? defs->FindObjectType(FDescriptor) : nullptr) {
        Att->setText(type->GetDisplayNameCLDefault());
    } else {
        Att->setText(FDescriptor);
        ShowMessageDlgResFmt(2747, {FDescriptor}, mtError, 2787);
    }
    SysTypes->clear();
    std::vector<TYClass_ObjectType*> types;
    if (defs) defs->GetObjectTypes(types);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, QString>> rows;
    for (const TYClass_ObjectType* t : types)
        if (t->IsGraphicAttribute()) rows.emplace_back(t->GetDisplayNameCLDefault(), t->Descriptor());
    // Types with equal names keep the order in which the definitions delivered them.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& A, const auto& B) { return collator.compare(A.first, B.first) < 0; });
    QTreeWidgetItem* selected = nullptr;
    for (const auto& [name, desc] : rows) {
        auto* node = new QTreeWidgetItem(SysTypes, {name, desc});
        if (!selected && desc.compare(FDescriptor, Qt::CaseInsensitive) == 0) selected = node;
    }
    // No match, as with an unknown descriptor, falls back to the first row. An empty list leaves
    // no current item, which TryAccept treats as a cancel.
    if (!selected) selected = SysTypes->topLevelItem(0);
    if (selected) SysTypes->setCurrentItem(selected);
}

// The result tells whether the dialog was closed, not whether something was chosen: true also
// follows a reject.
bool TDlgAttrStr::TryAccept()
{
    const QTreeWidgetItem* node = SysTypes->currentItem();
    if (!node) {
        reject();
        return true;
    }
    const QString chosen = node->text(1);
    // A first assignment replaces nothing, so it needs no question.
    if (FDescriptor.isEmpty()) {
        FDescriptor = chosen;
        accept();
        return true;
    }
    // Choosing the present type again counts as a cancel, so the caller sees no change.
    if (chosen.compare(FDescriptor, Qt::CaseInsensitive) == 0) {
        reject();
        return true;
    }
    // Replacing an existing structure needs a Yes. Otherwise the dialog stays open and FDescriptor
    // keeps its old value.
    if (AskMessageDlg(GetResString(2748), GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return false;
    FDescriptor = chosen;
    accept();
    return true;
}

// Descriptor is both input and output. It is written only when the result is true, so after a
// cancel the caller still holds the old value.
bool ChooseGraphicAttributeStructure(QString& Descriptor, QWidget* Parent)
{
    TDlgAttrStr dialog(Parent);
    dialog.Prepare(Descriptor);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted) return false;
    Descriptor = dialog.Descriptor();
    return true;
}
