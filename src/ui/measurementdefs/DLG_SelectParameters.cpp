/*
 * Lets the user tick measurement parameters in a tree of data types, groups and parameters, and
 * returns the choice either as reduced data types or as a list of field names. The free functions
 * at the end copy the caller's data into the dialog, set its options and run it. Showing it calls
 * Prepare, which builds the tree and applies a preselection. The ticks of the parameter items are
 * the single record of the choice: search only hides items, loading a file resets the ticks, and
 * OK turns them into the result.
 */
#include "ui/measurementdefs/DLG_SelectParameters.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The roles of a tree item: its level (1 data type, 2 group, 3 parameter).
constexpr int kLevelRole = Qt::UserRole + 1;

// Compares descriptors with case and skips null entries; null means that the collection has no
// such type.
TYClass_MeasurementDataType* FindType(const TYClass_MeasurementDataTypes& Types, const QString& Descriptor)
{
    for (int i = 0; i < Types.Count(); ++i)
        if (TYClass_MeasurementDataType* t = Types.DataType(i); t && t->Descriptor() == Descriptor) return t;
    return nullptr;
}

// A separate root object, so that reducing the copy leaves the source complete.
QuarvoPtr<TYClass_MeasurementDataTypes> CopyOf(const TYClass_MeasurementDataTypes& Source)
{
    auto copy = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypes>();
    copy->AssignClass(&Source);
    return copy;
}

}  // namespace

TDlgSelectParameters::TDlgSelectParameters(QWidget* Parent) : QDialog(Parent)
{
    // Created here, so that callers can fill the collection before the dialog is shown.
    MeasurementDataTypes = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypes>();
    auto* layout = new QVBoxLayout(this);
    Lbl = new QLabel(this);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    Lbl->setWordWrap(true);
    layout->addWidget(Lbl);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(GetResStringColon(5002), this));
    EDSearch = new QLineEdit(this);
    EDSearch->setObjectName(QStringLiteral("EDSearch"));
    search->addWidget(EDSearch, 1);
    layout->addLayout(search);
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setColumnCount(3);
    Tree->setHeaderLabels({GetResString(6462), GetResString(3470), GetResString(6317)});
    Tree->header()->resizeSection(0, 300);
    Tree->header()->resizeSection(1, 100);
    Tree->header()->resizeSection(2, 80);
    layout->addWidget(Tree, 1);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* buttons = new QHBoxLayout;
    btn_Save = new QPushButton(GetResString(8341), this);
    btn_Save->setObjectName(QStringLiteral("btn_Save"));
    btn_Load = new QPushButton(GetResString(8343), this);
    btn_Load->setObjectName(QStringLiteral("btn_Load"));
    btn_OK = new QPushButton(GetResString(1651), this);
    auto* cancel = new QPushButton(GetResString(1560), this);
    buttons->addWidget(btn_Save);
    buttons->addWidget(btn_Load);
    buttons->addStretch(1);
    buttons->addWidget(btn_OK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(560, 520);

    connect(EDSearch, &QLineEdit::textChanged, this, [this](const QString& Text) { SetSearch(Text); });
    // The result is built before accept ends the dialog, so it is ready when exec returns. Cancel
    // skips this step and leaves the data alone.
    connect(btn_OK, &QPushButton::clicked, this, [this] {
        ApplyResult();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const QString filter = GetResString(8333);
    // The filter is captured by value, because the local variable is gone when the button is
    // clicked.
    connect(btn_Save, &QPushButton::clicked, this, [this, filter] {
        QString file;
        if (SaveFileDialog ? SaveFileDialog(file) : ExecuteSaveDialogFilter(filter, file, QString(), false))
            SaveSelection(file);
    });
    connect(btn_Load, &QPushButton::clicked, this, [this, filter] {
        QString file;
        if (OpenFileDialog ? OpenFileDialog(file) : ExecuteOpenDialog(filter, file, QString()))
            LoadSelection(file);
    });
}

TDlgSelectParameters::~TDlgSelectParameters() = default;

void TDlgSelectParameters::showEvent(QShowEvent* Event)
{
    // Filling the tree at this point lets a caller set the data, the options and the preselection
    // between construction and exec.
    Prepare();
    QDialog::showEvent(Event);
}

void TDlgSelectParameters::Prepare()
{
    btn_Save->setVisible(WithLoad);
    btn_Load->setVisible(WithLoad);
    BuildTree();
    // A preselection applies to the first data type. The name list goes before the preselected
    // type when both are set, and an empty list still counts as a preselection because the pointer
    // is tested.
    if (MeasurementDataTypes->Count() > 0 && (PreselectList || PreSelectMeasurementDataType)) {
        // The preselection is applied to a copy that serves as a pattern for the ticks. The shown
        // data types stay complete, so the user can still add parameters.
        QuarvoPtr<TYClass_MeasurementDataTypes> preselect = CopyOf(*MeasurementDataTypes);
        TYClass_MeasurementDataType* first = preselect->DataType(0);
        if (PreselectList)
            first->MESPARAM_DATTYPE_ReduceOnFieldList(*PreselectList);
        else
            first->AssignClass(PreSelectMeasurementDataType);
        CheckFrom(*preselect);
        // Nodes left without children go.
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            if ((*it)->data(0, kLevelRole).toInt() < 3 && (*it)->childCount() == 0) (*it)->setHidden(true);
    }
}

void TDlgSelectParameters::BuildTree()
{
    Tree->clear();
    // The root gets no level, so its role reads as 0 and it is not taken for a type, group or
    // parameter.
    auto* root = new QTreeWidgetItem(Tree, {MeasurementDataTypes->GetUserClassName()});
    // With the automatic tristate a parent shows the combined state of its children, and ticking
    // it passes the state down. That is why only parameter items are read later.
    root->setFlags(root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    root->setCheckState(0, Qt::Checked);
    for (int t = 0; t < MeasurementDataTypes->Count(); ++t) {
        const TYClass_MeasurementDataType* type = MeasurementDataTypes->DataType(t);
        if (!type) continue;
        auto* typeItem = new QTreeWidgetItem(root, {type->DisplayNameCLDefault()});
        typeItem->setData(0, kLevelRole, 1);
        // The descriptor leads from an item back to its data type; the display name in column 0 is
        // just for the user.
        typeItem->setData(0, Qt::UserRole, type->Descriptor());
        typeItem->setFlags(typeItem->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        typeItem->setCheckState(0, Qt::Checked);
        const TY_Quarvo* groups = type->MeasurementParameterGroups();
        for (int g = 0; g < groups->Count(); ++g) {
            const auto* group = groups->At<TYClass_MeasurementParameterGroup>(g);
            // Empty groups are left out, as they would offer nothing to tick.
            if (!group || group->ParamCount() == 0) continue;
            auto* groupItem =
                new QTreeWidgetItem(typeItem, {group->DisplayNameCLDefault(), group->Descriptor()});
            groupItem->setData(0, kLevelRole, 2);
            groupItem->setFlags(groupItem->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            groupItem->setCheckState(0, Qt::Checked);
            for (int p = 0; p < group->ParamCount(); ++p) {
                const TYClass_FieldDef* field = group->Param(p);
                // Column 1 holds the field name, which the other methods read back as the
                // parameter's key; changing the column order would break them.
                auto* item = new QTreeWidgetItem(
                    groupItem, {field->Field_Long(), field->Field_Name(), field->Field_Unit()});
                item->setData(0, kLevelRole, 3);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Checked);
            }
        }
    }
    root->setExpanded(true);
    // New items start out visible, so a search still in force has to be applied again.
    ApplyVisibility();
}

// Returns the parameter items in tree order, hidden ones included. A tick therefore counts even
// while the search hides its item.
QList<QTreeWidgetItem*> TDlgSelectParameters::ParameterItems() const
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        if ((*it)->data(0, kLevelRole).toInt() == 3) items.append(*it);
    return items;
}

void TDlgSelectParameters::SetSearch(const QString& Text)
{
    // Outer blanks are removed, so a text of blanks shows the full list again.
    FSearchCondition = Text.trimmed();
    ApplyVisibility();
    Tree->expandAll();
}

void TDlgSelectParameters::ApplyVisibility()
{
    // A parameter stays if its long name or its field name contains the text, ignoring case; the
    // unit is not searched.
    for (QTreeWidgetItem* item : ParameterItems())
        item->setHidden(!FSearchCondition.isEmpty() &&
                        !item->text(0).contains(FSearchCondition, Qt::CaseInsensitive) &&
                        !item->text(1).contains(FSearchCondition, Qt::CaseInsensitive));
    // Runs after the parameters, since a group is visible when at least one of its children is.
    // Data types are not touched, so a type without a match remains as an empty node.
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->data(0, kLevelRole).toInt() != 2) continue;
        bool visible = FSearchCondition.isEmpty();
        for (int c = 0; c < (*it)->childCount() && !visible; ++c)
            visible = !(*it)->child(c)->isHidden();
        (*it)->setHidden(!visible);
    }
}

// Sets each parameter item anew: ticked if Source has the field under the same type descriptor,
// otherwise unticked. Fields that occur only in Source are ignored.
void TDlgSelectParameters::CheckFrom(const TYClass_MeasurementDataTypes& Source)
{
    for (QTreeWidgetItem* item : ParameterItems()) {
        // The two steps up go from the parameter over its group to the data type, so the tree has
        // to keep exactly these levels.
        const QString descriptor = item->parent()->parent()->data(0, Qt::UserRole).toString();
        const TYClass_MeasurementDataType* type = FindType(Source, descriptor);
        item->setCheckState(0, type && type->MESPARAM_DATTYPE_HasField(item->text(1)) ? Qt::Checked
                                                                                      : Qt::Unchecked);
    }
}

QuarvoPtr<TYClass_MeasurementDataTypes> TDlgSelectParameters::CheckedCopy() const
{
    QuarvoPtr<TYClass_MeasurementDataTypes> copy = CopyOf(*MeasurementDataTypes);
    // Collects the ticked field names by type descriptor. For example, two ticks under type A and
    // none under B give one entry, and B later gets an empty list from value().
    QHash<QString, QStringList> checked;
    for (QTreeWidgetItem* item : ParameterItems())
        if (item->checkState(0) == Qt::Checked)
            checked[item->parent()->parent()->data(0, Qt::UserRole).toString()].append(item->text(1));
    // The loop reduces the fields of each type but removes no type, so the positions in the copy
    // match those in the source.
    for (int t = 0; t < copy->Count(); ++t)
        if (TYClass_MeasurementDataType* type = copy->DataType(t))
            type->MESPARAM_DATTYPE_ReduceOnFieldList(checked.value(type->Descriptor()));
    return copy;
}

void TDlgSelectParameters::ApplyResult()
{
    // With a name list the result goes there, in tree order, and the data types stay as they were.
    if (PreselectList) {
        PreselectList->clear();
        for (QTreeWidgetItem* item : ParameterItems())
            if (item->checkState(0) == Qt::Checked) PreselectList->append(item->text(1));
        return;
    }
    // Replaces the full collection by the reduced one; the tree is not rebuilt, as the dialog
    // closes right after.
    MeasurementDataTypes = CheckedCopy();
}

void TDlgSelectParameters::SaveSelection(const QString& FileName)
{
    // Writes the current ticks from a temporary copy, so saving neither needs OK nor changes the
    // dialog's data.
    CheckedCopy()->SaveQuarvoClassToFile(FileName);
}

void TDlgSelectParameters::LoadSelection(const QString& FileName)
{
    auto loaded = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypes>();
    loaded->LoadQuarvoClassFromFile(FileName, true);
    // The file supplies ticks only. Its data types do not enter the tree, and the loaded object is
    // released on return.
    CheckFrom(*loaded);
}

bool SelectMeasurementParameters(const QString& Caption, const QString& LabelText,
                                 TYClass_MeasurementDataTypes& DataTypes, bool WithLoad, QWidget* Parent)
{
    TDlgSelectParameters dialog(Parent);
    dialog.setWindowTitle(Caption);
    dialog.Lbl->setText(LabelText);
    dialog.WithLoad = WithLoad;
    // The dialog works on its own copy, and DataTypes is written back only after OK.
    dialog.MeasurementDataTypes->AssignClass(&DataTypes);
    if (dialog.exec() != QDialog::Accepted) return false;
    DataTypes.AssignClass(dialog.MeasurementDataTypes.get());
    return true;
}

bool SelectDataTypeParameters(const QString& Caption, const QString& LabelText,
                              TYClass_MeasurementDataType& DataType, bool WithLoad,
                              const TYClass_MeasurementDataType* PreSelect, QWidget* Parent)
{
    TDlgSelectParameters dialog(Parent);
    dialog.setWindowTitle(Caption);
    dialog.Lbl->setText(LabelText);
    dialog.WithLoad = WithLoad;
    // The single data type is wrapped in a collection as its first entry, which is where the
    // preselection and the read-back after OK expect it.
    dialog.MeasurementDataTypes->AddClassToCollection<TYClass_MeasurementDataType>()->AssignClass(&DataType);
    dialog.PreSelectMeasurementDataType = PreSelect;
    if (dialog.exec() != QDialog::Accepted) return false;
    DataType.AssignClass(dialog.MeasurementDataTypes->DataType(0));
    return true;
}

bool SelectParameterFieldNames(const QString& Caption, const QString& LabelText,
                               const TYClass_MeasurementDataType& DataType, bool WithLoad,
                               QStringList& FieldNames, QWidget* Parent)
{
    TDlgSelectParameters dialog(Parent);
    dialog.setWindowTitle(Caption);
    dialog.Lbl->setText(LabelText);
    dialog.WithLoad = WithLoad;
    dialog.MeasurementDataTypes->AddClassToCollection<TYClass_MeasurementDataType>()->AssignClass(&DataType);
    // The list is both input and output: its names set the first ticks, and OK replaces them by
    // the ticked names. After Cancel it still holds what the caller passed.
    dialog.PreselectList = &FieldNames;
    return dialog.exec() == QDialog::Accepted;
}
