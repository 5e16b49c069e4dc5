/*
 * Lets the user pick the unit in which a numeric field or a comparison-list field is edited, and
 * asks how a record is to be duplicated. Prepare stores the one target and hands its unit to Fill,
 * which lists the convertible units. SelectionChanged then keeps the OK button and the decimals
 * box in step with the selected row, and TryAccept writes the choice back to the target. The free
 * functions wrap each dialog in a modal call and report whether it was accepted. The duplicate
 * dialog changes no record itself; its answers go back through reference parameters.
 */
#include "ui/framework/grid/Dlg_SelectUserEditUnit.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/limits/IQuarvoCompLists.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The frame shows its colour only because auto-fill is on; the palette change alone would not
// paint the background. Both widgets belong to AParent, and the frame is returned so that the
// caller can give it an object name.
QFrame* LegendSwatch(QWidget* AParent, int ATop, quint32 AColor, const QString& AText)
{
    auto* swatch = new QFrame(AParent);
    swatch->setGeometry(0, ATop, 45, 13);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, QuarvoColorFromTColor(AColor));
    swatch->setPalette(p);
    auto* label = new QLabel(AText, AParent);
    label->move(58, ATop - 1);
    return swatch;
}

// Fill passes four texts per row in column order, with the mark last. Its colouring loop stops
// before this column and UnitMark reads it back, so a change of the column layout has to keep all
// three in step.
constexpr int UnitMarkColumn = 3;

}  // namespace

// Nothing is selected after construction, so OK and the decimals start disabled. One of the
// Prepare methods has to follow, because until then there are no rows to choose from and no target
// to write to.
TDlgSelectUserEditUnit::TDlgSelectUserEditUnit(QWidget* AParent) : TQuarvoDlgForm(AParent)
{
    setObjectName(QStringLiteral("DlgSelectUserEditUnit"));
    setWindowTitle(GetResString(6317));
    setFixedSize(541, 445);
    FHint = new QLabel(this);
    FHint->setObjectName(QStringLiteral("LBHint"));
    FHint->setGeometry(10, 10, 541 - 14, 40);
    FHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FUnits = new QTreeWidget(this);
    FUnits->setObjectName(QStringLiteral("UnitsTree"));
    FUnits->setGeometry(10, 55, 541 - 20, 266);
    FUnits->setColumnCount(4);
    FUnits->setHeaderLabels({GetResString(7090), GetResString(8370), GetResString(7086), QString()});
    FUnits->setColumnHidden(UnitMarkColumn, true);
    FUnits->setRootIsDecorated(false);
    FUnits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FUnits->setSortingEnabled(true);
    FUnits->sortByColumn(0, Qt::AscendingOrder);
    FUnits->header()->resizeSection(1, 75);
    FUnits->header()->resizeSection(2, 75);
    FUnits->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FUnits->header()->setStretchLastSection(false);
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("PNExecuteLegend"));
    legend->setGeometry(10, 55 + 266 + 2, 541 - 20, 90);
    LegendSwatch(legend, 6, UnitColorDatabase, GetResString(8628))->setObjectName(QStringLiteral("PNEL_DB"));
    LegendSwatch(legend, 26, UnitColorConfigured, GetResString(6011))
        ->setObjectName(QStringLiteral("PNEL_Config"));
    LegendSwatch(legend, 47, UnitColorOther, GetResString(6012))->setObjectName(QStringLiteral("PNEL_Other"));
    FDecimals = new TQuarvoSpinEdit(legend);
    FDecimals->setObjectName(QStringLiteral("ED_Dec"));
    FDecimals->setGeometry(0, 65, 45, 22);
    FDecimals->SetIncrement(1);
    FDecimals->SetMinValue(0);
    FDecimals->SetMaxValue(15);
    FDecimals->setEnabled(false);
    FDecimalsLabel = new QLabel(GetResString(6019), legend);
    FDecimalsLabel->setObjectName(QStringLiteral("LB_Dec"));
    FDecimalsLabel->move(58, 68);
    FDecimalsLabel->setEnabled(false);
    FOK = new QPushButton(GetResString(1651), this);
    FOK->setObjectName(QStringLiteral("ButtonOK"));
    FOK->setGeometry(257, 413, 135, 24);
    FOK->setDefault(true);
    FOK->setEnabled(false);
    auto* cancel = new QPushButton(GetResString(1652), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setGeometry(398, 413, 135, 24);
    // The dialog closes as accepted only if TryAccept found a selected row. The double click below
    // takes the same path, so neither way can skip the writing.
    connect(FOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUnits, &QTreeWidget::itemSelectionChanged, this, &TDlgSelectUserEditUnit::SelectionChanged);
    connect(FUnits, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (TryAccept()) accept();
    });
}

// A null item gives the same empty text as an unmarked unit, so a caller that must tell them apart
// has to check the item first.
QString TDlgSelectUserEditUnit::UnitMark(const QTreeWidgetItem* AItem)
{
    return AItem ? AItem->text(UnitMarkColumn) : QString();
}

// Clearing the other pointer matters when one dialog is prepared twice: TryAccept looks at the
// comparison-list field first and would otherwise write to the earlier target. AFieldDef is
// dereferenced at once, so null has to be caught before, as SelectFieldUserEditUnit does.
void TDlgSelectUserEditUnit::Prepare(TYClass_FieldDef* AFieldDef)
{
    FFieldDef = AFieldDef;
    FCompListField = nullptr;
    const QString unitSystem = CurrentUserUnitSystem();
    // The current unit may differ from the database unit, since it is asked for with the user's
    // edit unit allowed and under the user's unit system. The list is still built from Field_Unit.
    const QString current = AFieldDef->GetUnitSymbol(FieldAllowUserEditUnit, unitSystem);
    Fill(AFieldDef->Field_Unit(),
         AFieldDef->Field_LocalizedLong().isEmpty() ? AFieldDef->Field_Long()
                                                    : AFieldDef->Field_LocalizedLong(),
         current, AFieldDef->GetDatabaseUnitDisplayDecimals(), AFieldDef);
}

// The field's unit serves both as the base of the conversions and as the current unit. Passing no
// field definition means that no parameter views are searched, so no row gets the mark "2".
void TDlgSelectUserEditUnit::Prepare(IQuarvoCompListField* ACompListField)
{
    FFieldDef = nullptr;
    FCompListField = ACompListField;
    Fill(ACompListField->Unit(), ACompListField->FieldLong(), ACompListField->Unit(),
         ACompListField->Decimals(), nullptr);
}

// AFieldUnit decides which units are listed and ASourceDecimals belongs to it, while ACurrentUnit
// only affects the hint. AFieldDef is needed just for its parameter views and may be null.
void TDlgSelectUserEditUnit::Fill(const QString& AFieldUnit, const QString& ALongName,
                                  const QString& ACurrentUnit, int ASourceDecimals,
                                  TYClass_FieldDef* AFieldDef)
{
    setWindowTitle(GetResString(6317) + QStringLiteral("  -  ") + GetResString(5896) + QStringLiteral(": ") +
                   ALongName);
    FUnits->clear();
    FHint->setText(GetResString(6010) + QLatin1Char(':'));
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    // Without a catalogue, or with a unit it does not know, there is nothing to convert to: the
    // list stays empty, the hint keeps its short form and SelectionChanged disables OK.
    if (!catalogue || !catalogue->FindUnit(AFieldUnit)) {
        SelectionChanged();
        return;
    }
    // The current unit can be unknown even if the field's unit is found; its symbol then takes the
    // place of the long name in the hint.
    const TYClass_GUnitSystem_Unit* shown = catalogue->FindUnit(ACurrentUnit);
    FHint->setText(GetResString(6014) + QStringLiteral(": ") +
                   (shown ? shown->UnitLongName(BuildLocalizeUIString, ystr_automatic) : ACurrentUnit) +
                   QStringLiteral(" [") + ACurrentUnit + QStringLiteral("]\n") + GetResString(6010) +
                   QLatin1Char(':'));
    TQuarvoTextList units;
    catalogue->GetConvertibleUnits(units, AFieldUnit, ystr_automatic, BuildLocalizeUIString);
    // Sorting is off while the rows are added, so the tree does not re-sort on each insert;
    // switching it on again afterwards puts them in order.
    FUnits->setSortingEnabled(false);
    for (const TQuarvoTextItem& item : units) {
        auto* unit = static_cast<TYClass_GUnitSystem_Unit*>(item.Object);
        const QString symbol = unit->UnitShortName();
        QString mark;
        int decimals = catalogue->GetDestinationDecimals(AFieldUnit, symbol, ASourceDecimals);
        // The database unit is tested first, so a parameter view with the same symbol changes
        // neither its mark nor its decimals. For a field in m with 2 decimals and a cm view with
        // 1, m gets mark "1" and 2 decimals, cm gets "2" and 1, and mm stays unmarked with the
        // decimals the catalogue derived.
        if (symbol == AFieldUnit) {
            mark = QStringLiteral("1");
            decimals = ASourceDecimals;
        } else if (AFieldDef && AFieldDef->Field_ParameterViews()) {
            TYClass_ParameterViews* views = AFieldDef->Field_ParameterViews();
            for (int v = 0; v < views->Count(); ++v) {
                const TYClass_ParameterView* view = views->View(v);
                if (view->UnitSymbol() == symbol) {
                    mark = QStringLiteral("2");
                    decimals = view->ViewDecimals();
                    // The first view with this symbol wins; a later one for the same unit is not
                    // looked at.
                    break;
                }
            }
        }
        auto* node = new QTreeWidgetItem(FUnits, {unit->UnitLongName(BuildLocalizeUIString, ystr_automatic),
                                                  item.Text, QString::number(decimals), mark});
        node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(unit)));
        const QColor colour = mark == QLatin1String("1")   ? QuarvoColorFromTColor(UnitColorDatabase)
                              : mark == QLatin1String("2") ? QuarvoColorFromTColor(UnitColorConfigured)
                                                           : QColor();
        if (colour.isValid())
            for (int c = 0; c < 3; ++c)
                node->setBackground(c, colour);
    }
    FUnits->setSortingEnabled(true);
    FUnits->expandAll();
    // The old selection went with the old rows, so the controls are brought in line here without
    // relying on a signal from the tree.
    SelectionChanged();
}

void TDlgSelectUserEditUnit::SelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = FUnits->selectedItems();
    QTreeWidgetItem* node = selected.isEmpty() ? nullptr : selected.first();
    FOK->setEnabled(node != nullptr);
    if (!node) {
        FDecimals->setEnabled(false);
        FDecimalsLabel->setEnabled(false);
        return;
    }
    // The box is reloaded from the row on each change of selection, so decimals typed for one unit
    // are dropped when another is selected.
    FDecimals->SetValue(node->text(2).toInt());
    // The database unit and the configured units keep their decimals.
    const bool free = UnitMark(node).isEmpty();
    FDecimals->setEnabled(free);
    FDecimalsLabel->setEnabled(free);
}

bool TDlgSelectUserEditUnit::TryAccept()
{
    const QList<QTreeWidgetItem*> selected = FUnits->selectedItems();
    if (selected.isEmpty()) return false;
    QTreeWidgetItem* node = selected.first();
    // The decimals come from the box and not from column 2, so that an edited value counts. For a
    // marked unit the disabled box still holds the row's own value.
    const QString symbol = node->text(1);
    const int decimals = int(FDecimals->IntValue());
    if (FCompListField) {
        FCompListField->SetUnit(symbol);
        FCompListField->SetDecimals(decimals);
    } else if (FFieldDef) {
        // Choosing m for a field stored in m removes the user unit (empty symbol, 0 decimals) if
        // no unit system is set. With one set, m is stored like any other unit, together with its
        // decimals.
        if (UnitMark(node) == QLatin1String("1") && CurrentUserUnitSystem().isEmpty()) {
            FFieldDef->SetUserEditUnitSymbol(QString());
            FFieldDef->SetUserEditUnitDecimals(0);
        } else {
            // The database unit chosen under a unit system overrides it.
            FFieldDef->SetUserEditUnitSymbol(symbol);
            FFieldDef->SetUserEditUnitDecimals(decimals);
        }
    }
    return true;
}

// True means that the new unit is already stored in the field. A null field or a cancelled dialog
// gives false and leaves the field's unit settings as they were.
bool SelectFieldUserEditUnit(TYClass_FieldDef* AFieldDef, QWidget* AParent)
{
    if (!AFieldDef) return false;
    TDlgSelectUserEditUnit dialog(AParent);
    dialog.Prepare(AFieldDef);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}

bool SelectCompListFieldUnit(IQuarvoCompListField* ACompListField, QWidget* AParent)
{
    if (!ACompListField) return false;
    TDlgSelectUserEditUnit dialog(AParent);
    dialog.Prepare(ACompListField);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}

// ---- Duplicate dialog ----------------------------------------------------------------------------

TDlg_Edit_DuplicateRecord::TDlg_Edit_DuplicateRecord(QWidget* AParent) : TQuarvoDlgForm(AParent)
{
    setObjectName(QStringLiteral("Dlg_Edit_DuplicateRecord"));
    setWindowTitle(GetResString(2668));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    FGroup = new QGroupBox(this);
    FGroup->setObjectName(QStringLiteral("GB"));
    auto* box = new QVBoxLayout(FGroup);
    // Both radio buttons have the group box as parent, which makes Qt keep them exclusive; AtEnd
    // therefore needs to ask only this one.
    FLast = new QRadioButton(GetResString(2677), FGroup);
    FLast->setObjectName(QStringLiteral("RBLast"));
    FLast->setChecked(true);
    FNext = new QRadioButton(GetResString(2676), FGroup);
    FNext->setObjectName(QStringLiteral("RBNext"));
    FDetails = new QCheckBox(GetResString(2752), FGroup);
    FDetails->setObjectName(QStringLiteral("CBDetails"));
    FDetails->setChecked(true);
    box->addWidget(FLast);
    box->addWidget(FNext);
    box->addWidget(FDetails);
    layout->addWidget(FGroup);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("PNButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->addStretch();
    auto* ok = new QPushButton(GetResString(1651), buttons);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(GetResString(1652), buttons);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The height is taken after the controls are added, because the size hint must include the
    // check box. Fixing a size also sets the minimum height, from which Prepare subtracts.
    FGroup->setFixedHeight(FGroup->sizeHint().height());
    setFixedSize(296, 138);
}

// Meant to be called once per dialog: each call with false subtracts the height again. With a
// check box hint of 17, for example, shrink is 22 and the form goes from 138 to 116.
void TDlg_Edit_DuplicateRecord::Prepare(bool AIsMaster)
{
    FDetails->setVisible(AIsMaster);
    if (AIsMaster) return;
    const int shrink = FDetails->sizeHint().height() + 5;
    FGroup->setFixedHeight(FGroup->minimumHeight() - shrink);
    setFixedSize(width(), minimumHeight() - shrink);
}

bool TDlg_Edit_DuplicateRecord::AtEnd() const
{
    return FLast->isChecked();
}

// isHidden tells whether the box was hidden explicitly. isVisible would not do, since it is also
// false once the dialog has closed, which is when ShowDuplicateRecordDialog asks.
bool TDlg_Edit_DuplicateRecord::WithDetails() const
{
    return !FDetails->isHidden() && FDetails->isChecked();
}

// On cancel both references keep the caller's values, so they may be read only after a true
// result.
bool ShowDuplicateRecordDialog(bool AIsMaster, bool& AAtEnd, bool& AWithDetails, QWidget* AParent)
{
    TDlg_Edit_DuplicateRecord dialog(AParent);
    dialog.Prepare(AIsMaster);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted) return false;
    AAtEnd = dialog.AtEnd();
    // A hidden check box counts as it stands: a grid without details passes none.
    AWithDetails = AIsMaster && dialog.WithDetails();
    return true;
}
