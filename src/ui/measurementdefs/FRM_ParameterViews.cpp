/*
 * Edits the unit of a field together with the display units offered for it. TYFRM_ParameterViews
 * shows two tables over the same list: the display units themselves, and the one that each unit
 * system uses. Nearly every change goes to the model first and then rebuilds the tables from it,
 * because the choices in one row depend on the others. TYFRM_FieldDef_FieldUnit holds such a frame
 * and passes it the views of its field. CheckFieldUnit decides which image and message the unit
 * box shows and whether the views stay visible. Handlers return while FInSetup is set, so
 * rebuilding does not write back.
 */
#include "ui/measurementdefs/FRM_ParameterViews.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_InputChecks.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/DLG_SelectUnit.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_ParameterViews)
QUARVO_FRAME_IMPL(TYFRM_FieldDef_FieldUnit)

namespace {

// The name item of a unit-system row carries the system's GUID here, so that a row is matched to
// its system by identity and not by position or name.
constexpr int GuidRole = Qt::UserRole + 1;
// Class numbers for HasAsParent, which tells the frames in what kind of definition a field sits.
constexpr int KMeasurementDataTypeClassID = 578;
constexpr int KObjectTypeDefinitionsHolderClassID = 1256;
constexpr int KDataSequenceTypeClassID = 1283;

// Without a configuration the answer is false, so the frames are then locked.
bool SystemEdit()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigSystem()->SystemEdit();
}

}  // namespace

// A field that is no double gets the default result. For a double there are three outcomes: a unit
// the catalogue does not know gives the warning and hides the views, a known one that the views
// cannot be converted to gives the warning but leaves them visible, and otherwise the image is 364
// without a message.
TUnitBoxCheck CheckFieldUnit(const TYClass_FieldDef& Field, const QString& Unit,
                             const TYClass_GUnitSystem* Catalogue)
{
    TUnitBoxCheck check;
    if (!Field.IsDouble()) return check;
    check.Image = 364;
    check.ShowViews = true;
    // A missing catalogue is treated like an unknown unit, since nothing can be converted without
    // it.
    if (!Catalogue || !Catalogue->UnitExist(Unit)) {
        check.Image = QuarvoInputInvalidImage;  // the warning image
        check.Message = GetResString(8372);
        check.ShowViews = false;
        return check;
    }
    const TYClass_ParameterViews* views = Field.Field_ParameterViews();
    // A field without views has nothing that could conflict, so any known unit passes.
    if (views && views->Count() > 0 && !views->IsConvertable(Unit, Catalogue)) {
        // The message lists the text of resource 8628 first and then the unit of each view: with
        // views in ft and in, that text is followed by ", ft, in".
        QStringList symbols{GetResString(8628)};
        for (int i = 0; i < views->Count(); ++i)
            symbols << views->View(i)->UnitSymbol();
        check.Image = QuarvoInputInvalidImage;  // the warning image
        check.Message = GetResStringFmt(8379, {TY_Variant(symbols.join(QStringLiteral(", ")))});
    }
    return check;
}

// ---- Display units --------------------------------------------------------------------

TYFRM_ParameterViews::TYFRM_ParameterViews(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(GetResStringColon(8354), this);
    label->setObjectName(QStringLiteral("lbl_ParameterViews"));
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    // The columns are unit, decimals and default value. The first two hold cell widgets, so only
    // the third is edited as a normal table cell.
    FViews = new QTableWidget(0, 3, this);
    FViews->setObjectName(QStringLiteral("GridViews"));
    FViews->setHorizontalHeaderLabels({GetResString(8369), GetResString(7086), GetResString(7786)});
    FViews->verticalHeader()->hide();
    FViews->setSelectionBehavior(QAbstractItemView::SelectRows);
    FViews->setSelectionMode(QAbstractItemView::SingleSelection);
    row->addWidget(FViews, 1);
    auto* buttons = new QVBoxLayout;
    FAdd = new QToolButton(this);
    FAdd->setObjectName(QStringLiteral("SB_Add"));
    FAdd->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(0));
    FDel = new QToolButton(this);
    FDel->setObjectName(QStringLiteral("SB_Del"));
    FDel->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(1));
    buttons->addWidget(FAdd);
    buttons->addWidget(FDel);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    auto* systemsLabel = new QLabel(GetResStringColon(8639), this);
    systemsLabel->setObjectName(QStringLiteral("lbl_UnitSystems"));
    layout->addWidget(systemsLabel);
    FSystems = new QTableWidget(0, 2, this);
    FSystems->setObjectName(QStringLiteral("GridUnitSystems"));
    FSystems->setHorizontalHeaderLabels({GetResString(8621), GetResString(7182)});
    FSystems->verticalHeader()->hide();
    FSystems->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FSystems);
    resize(420, 260);
    connect(FAdd, &QToolButton::clicked, this, &TYFRM_ParameterViews::AddClick);
    connect(FDel, &QToolButton::clicked, this, &TYFRM_ParameterViews::DeleteClick);
    // cellChanged also fires when code fills or recolours a cell, which is why the methods that do
    // so block the signals of FViews.
    connect(FViews, &QTableWidget::cellChanged, this, &TYFRM_ParameterViews::DefaultEdited);
}

// The pointers are kept, not copied, so both objects have to outlive their use here. A null
// pointer selects the program-wide catalogue or unit systems. Nothing is rebuilt, so new sources
// show at the next build.
void TYFRM_ParameterViews::SetSources(const TYClass_GUnitSystem* Catalogue,
                                      const TYClass_UnitSystems* UnitSystems)
{
    FCatalogue = Catalogue;
    FUnitSystems = UnitSystems;
}

TYClass_ParameterViews* TYFRM_ParameterViews::Views() const
{
    return QuarvoCast<TYClass_ParameterViews>(GetPropertyClassObject());
}

// The field is not bound itself but found as the parent of the views, so it is null for a list
// that does not hang under a field.
TYClass_FieldDef* TYFRM_ParameterViews::Field() const
{
    return Views() ? QuarvoCast<TYClass_FieldDef>(Views()->ParentQuarvo) : nullptr;
}

const TYClass_GUnitSystem* TYFRM_ParameterViews::Catalogue() const
{
    return FCatalogue ? FCatalogue : QuarvoGUnitSystem();
}

void TYFRM_ParameterViews::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FHelpMode = false;
    // Set before BuildViews runs, which shows the default-value column only for parameters below a
    // measurement data type.
    FMeasurementParameter = AProperty && AProperty->HasAsParent(KMeasurementDataTypeClassID);
    InSetupGuard([this] {
        BuildViews();
        BuildUnitSystems();
    });
}

// The units that one row may offer: all that convert from the field's unit, except that unit and
// those taken by other rows. With the field in m and views in ft and in, row 0 offers ft but
// neither m nor in. The list is empty if views, field or catalogue are missing.
QStringList TYFRM_ParameterViews::UnitChoices(int Row) const
{
    QStringList choices;
    const TYClass_ParameterViews* views = Views();
    const TYClass_FieldDef* field = Field();
    const TYClass_GUnitSystem* catalogue = Catalogue();
    if (!views || !field || !catalogue) return choices;
    // The database unit is no display unit, as Add never offers it either.
    QStringList used{field->Field_Unit()};
    // The row's own unit is left out of the used ones, otherwise it would vanish from its own
    // list.
    for (int i = 0; i < views->Count(); ++i)
        if (i != Row) used << views->View(i)->UnitSymbol();
    TQuarvoTextList convertible;
    catalogue->GetConvertibleUnits(convertible, field->Field_Unit(), ystr_german,
                                   BuildLocalizeLanguageString);
    for (const TQuarvoTextItem& item : convertible) {
        // The list carries plain object pointers, so the cast relies on GetConvertibleUnits
        // putting units there; an entry without an object falls back to its text.
        const auto* unit = static_cast<const TYClass_GUnitSystem_Unit*>(item.Object);
        const QString symbol = unit ? unit->UnitShortName() : item.Text;
        if (!used.contains(symbol) && !choices.contains(symbol)) choices << symbol;
    }
    // A stored unit that the catalogue no longer offers is put in front, so that the box can still
    // show it instead of standing empty.
    if (Row >= 0 && Row < views->Count() && !choices.contains(views->View(Row)->UnitSymbol()))
        choices.prepend(views->View(Row)->UnitSymbol());
    return choices;
}

void TYFRM_ParameterViews::BuildViews()
{
    // setItem below would otherwise raise cellChanged and run DefaultEdited for every row.
    const QSignalBlocker block(FViews);
    FViews->setRowCount(0);
    FViews->setColumnHidden(2, !FMeasurementParameter);
    TYClass_ParameterViews* views = Views();
    if (!views) return;
    for (int r = 0; r < views->Count(); ++r) {
        TYClass_ParameterView* view = views->View(r);
        FViews->insertRow(r);
        auto* unit = new QComboBox(FViews);
        unit->addItems(UnitChoices(r));
        unit->setCurrentIndex(unit->findText(view->UnitSymbol()));
        // The row number is captured by value. It stays right because adding or deleting a view
        // rebuilds all rows and with them their handlers.
        connect(unit, &QComboBox::activated, this, [this, r, unit](int Index) {
            if (!FInSetup) ChooseViewUnit(r, unit->itemText(Index));
        });
        FViews->setCellWidget(r, 0, unit);
        auto* decimals = new QSpinBox(FViews);
        decimals->setRange(0, 15);
        // Set before the signal is connected, so showing the value does not write it back. A
        // stored value outside 0 to 15 is displayed as the nearest limit.
        decimals->setValue(view->ViewDecimals());
        connect(decimals, &QSpinBox::valueChanged, this, [this, r](int Value) {
            // The views are fetched again and the row is checked, since the list may have changed
            // since the row was built.
            if (FInSetup || !Views() || r >= Views()->Count()) return;
            Views()->View(r)->SetViewDecimals(Value);
        });
        FViews->setCellWidget(r, 1, decimals);
        FViews->setItem(r, 2, new QTableWidgetItem(view->DefaultValue()));
    }
    FViews->resizeColumnsToContents();
}

void TYFRM_ParameterViews::BuildUnitSystems()
{
    const QSignalBlocker block(FSystems);
    FSystems->setRowCount(0);
    const TYClass_ParameterViews* views = Views();
    // The program-wide holder is asked only if no unit systems were handed in through SetSources.
    const TYClass_UnitSystemsHolder* holder = FUnitSystems ? nullptr : QuarvoUnitSystems();
    const TYClass_UnitSystems* systems = FUnitSystems ? FUnitSystems
                                         : holder     ? holder->GetUnitSystems()
                                                      : nullptr;
    if (!views || !systems) return;
    // The first system is the database units itself.
    for (int i = 1; i < systems->Count(); ++i) {
        const TYClass_UnitSystem* system = systems->System(i);
        // As system 0 is left out, table row 0 is system 1. Row and system index differ by one, so
        // later steps go by the GUID in the name item.
        const int r = FSystems->rowCount();
        FSystems->insertRow(r);
        auto* name = new QTableWidgetItem(system->CurrentName());
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        name->setData(GuidRole, system->GUID());
        FSystems->setItem(r, 0, name);
        auto* unit = new QComboBox(FSystems);
        // The database unit is the empty code, shown as 8628: a unit named
        // like the text cannot be taken for it.
        unit->addItem(GetResString(8628), QString());
        // A unit system can only pick among the units that already exist as views, which is why
        // this table is rebuilt whenever a view is added, deleted or changed.
        for (int v = 0; v < views->Count(); ++v)
            unit->addItem(views->View(v)->UnitSymbol(), views->View(v)->UnitSymbol());
        const TYClass_ParameterView* used = views->GetByUnitSystemGUID(system->GUID());
        // A system without a view, or with one whose unit is not found (findData gives -1), shows
        // entry 0, the database unit.
        unit->setCurrentIndex(used ? qMax(0, unit->findData(used->UnitSymbol())) : 0);
        connect(unit, &QComboBox::activated, this, [this, r](int Index) {
            if (!FInSetup) ChooseUnitSystemUnit(r, Index);
        });
        FSystems->setCellWidget(r, 1, unit);
    }
    FSystems->resizeColumnToContents(0);
}

// A normal fill also ends the help mode, so the enabling afterwards depends on the system-edit
// mode alone.
void TYFRM_ParameterViews::FillEdits()
{
    FHelpMode = false;
    BuildViews();
    BuildUnitSystems();
    ApplyEditMode();
}

void TYFRM_ParameterViews::ApplyEditMode()
{
    // Help mode enables the controls regardless of the edit mode, so that the samples do not
    // appear greyed.
    const bool enabled = FHelpMode || SystemEdit();
    for (QWidget* w : std::initializer_list<QWidget*>{FViews, FSystems, FAdd, FDel})
        w->setEnabled(enabled);
}

void TYFRM_ParameterViews::ChooseViewUnit(int Row, const QString& Symbol)
{
    TYClass_ParameterViews* views = Views();
    if (!views || Row < 0 || Row >= views->Count()) return;
    // The model is changed before the rebuild, since a new unit here alters the choices of all
    // other rows as well as the entries in the unit-system table.
    views->View(Row)->SetUnitSymbol(Symbol);
    InSetupGuard([this] {
        BuildViews();
        BuildUnitSystems();
    });
}

void TYFRM_ParameterViews::ChooseUnitSystemUnit(int Row, int Choice)
{
    TYClass_ParameterViews* views = Views();
    auto* combo = qobject_cast<QComboBox*>(FSystems->cellWidget(Row, 1));
    QTableWidgetItem* name = FSystems->item(Row, 0);
    // The row must still have its box and its name item; in help mode, for example, the boxes have
    // been replaced by plain items.
    if (!views || !combo || !name) return;
    const QString guid = name->data(GuidRole).toString();
    // The decision rests on the entry's data and not on its text: the database unit carries an
    // empty code, and choosing it removes the system's assignment instead of storing a symbol.
    const QString symbol = combo->itemData(Choice).toString();
    if (symbol.isEmpty())
        views->DeleteUnitSystem(guid);
    else
        views->SetUnitSystem(symbol, guid);
    // The lower table already shows the choice just made, so only the views are built again.
    InSetupGuard([this] { BuildViews(); });
}

// Only the default-value column is of interest. An entry that cannot be read stays visible in red
// with a tooltip, and the view keeps its previous value.
void TYFRM_ParameterViews::DefaultEdited(int Row, int Column)
{
    TYClass_ParameterViews* views = Views();
    if (FInSetup || Column != 2 || !views || Row >= views->Count()) return;
    QTableWidgetItem* cell = FViews->item(Row, 2);
    const QString text = cell->text().trimmed();
    double value = 0;
    // One rule for reading and storing: "," or "." as the decimal separator,
    // no group separators; stored with ".", so "1,5" and "1.5" are the same.
    const bool valid = text.isEmpty() || TryStrToFloatPointOut(text, value);
    // Setting the tooltip or the colour changes the item and would raise cellChanged again,
    // calling this method from within itself.
    const QSignalBlocker block(FViews);
    if (!valid) {
        cell->setToolTip(GetResString(6064));
        cell->setForeground(QColor(255, 0, 0));
        return;
    }
    cell->setToolTip(QString());
    cell->setForeground(QPalette().color(QPalette::Text));
    // An empty cell is stored as an empty text, meaning no default, and not as 0.
    views->View(Row)->SetDefaultValue(text.isEmpty() ? QString() : FloatToStrGeneralPoint(value));
}

void TYFRM_ParameterViews::AddClick()
{
    TYClass_ParameterViews* views = Views();
    TYClass_FieldDef* field = Field();
    if (!views || !field) return;
    const QString symbol = field->GetFirstFreeUnitSymbol();
    // No free unit is left for the field, so instead of an empty view the user gets a message
    // naming the group of the field's unit.
    if (symbol.isEmpty()) {
        const TYClass_GUnitSystem* catalogue = Catalogue();
        ShowMessageDlgResFmt(
            8657, {TY_Variant(catalogue ? catalogue->GetUnitsGroupName(field->Field_Unit()) : QString())},
            mtError, 2787);
        return;
    }
    auto* view = views->AddClassToCollection<TYClass_ParameterView>();
    // The symbol is set before the rebuild, as the new row and the choices of the others are
    // derived from it.
    view->SetUnitSymbol(symbol);
    InSetupGuard([this] {
        BuildViews();
        BuildUnitSystems();
    });
    PropertyChange(202);
}

void TYFRM_ParameterViews::DeleteClick()
{
    TYClass_ParameterViews* views = Views();
    // currentRow is -1 if no row is current, and the check below then ends the method.
    const int row = FViews->currentRow();
    if (!views || row < 0 || row >= views->Count()) return;
    // The view must not be touched after this. The rebuild also renews the row numbers held by the
    // handlers, which have moved up behind the deleted row.
    views->FreeCollectionItem(views->View(row));
    InSetupGuard([this] {
        BuildViews();
        BuildUnitSystems();
    });
    PropertyChange(202);
}

// Used by the unit frame when the field gets a unit that the existing views cannot be converted
// to. The tables are rebuilt even without a bound list and are then empty.
void TYFRM_ParameterViews::DeleteParameterRecords()
{
    if (TYClass_ParameterViews* views = Views()) views->FreeAll();
    InSetupGuard([this] {
        BuildViews();
        BuildUnitSystems();
    });
}

void TYFRM_ParameterViews::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        // Has to be set before ApplyEditMode at the end, which enables the controls because of it.
        FHelpMode = true;
        {
            const QSignalBlocker block(FViews);
            FViews->setRowCount(1);
            // The cell widgets of a real row lie over the items and would hide the samples, so
            // they are taken out first.
            FViews->removeCellWidget(0, 0);
            FViews->removeCellWidget(0, 1);
            FViews->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ft")));
            FViews->setItem(0, 1, new QTableWidgetItem(QStringLiteral("2")));
            FViews->setItem(0, 2, new QTableWidgetItem(QString()));
        }
        // Lasts to the end of the lambda, and so covers all the sample items set in the loop.
        const QSignalBlocker block(FSystems);
        for (int r = 0; r < FSystems->rowCount(); ++r) {
            FSystems->removeCellWidget(r, 1);
            // The system with this GUID shows "ft" as its sample unit; the others show the text
            // for the database unit.
            const bool predefined = FSystems->item(r, 0)->data(GuidRole).toString() ==
                                    QLatin1String("{F412F2A9-8189-475C-A65E-4F7525829927}");
            FSystems->setItem(r, 1,
                              new QTableWidgetItem(predefined ? QStringLiteral("ft") : GetResString(8628)));
        }
        ApplyEditMode();
    });
}

// ---- The unit frame of fields outside the measurement description ---------------------

TYFRM_FieldDef_FieldUnit::TYFRM_FieldDef_FieldUnit(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FUnit = new QLineEdit(this);
    FUnit->setObjectName(QStringLiteral("tbx_Unit"));
    FUnit->setMaxLength(40);
    QAction* button = FUnit->addAction(QIcon(), QLineEdit::TrailingPosition);
    button->setText(QStringLiteral("..."));
    button->setObjectName(QStringLiteral("tbx_UnitButton"));
    auto* notify = new TQuarvoEditNotify(FUnit);
    // The box's image and message come from ValidateUnit, which also switches the embedded views
    // frame on and off.
    notify->OnRefreshValidationImage = [this](QWidget*, const QString& Text, QString& Message, int& Image) {
        ValidateUnit(Text, Message, Image);
    };
    FDecimals = new QSpinBox(this);
    FDecimals->setObjectName(QStringLiteral("Ed_Decimals"));
    FDecimals->setRange(0, 15);
    FMaxDigits = new QSpinBox(this);
    FMaxDigits->setObjectName(QStringLiteral("Ed_MaxDigits"));
    FMaxDigits->setRange(0, 20);
    grid->addWidget(new QLabel(GetResStringColon(8628), this), 0, 0);
    grid->addWidget(FUnit, 0, 1);
    grid->addWidget(new QLabel(GetResStringColon(7086), this), 1, 0);
    grid->addWidget(FDecimals, 1, 1);
    grid->addWidget(new QLabel(GetResStringColon(6005), this), 2, 0);
    grid->addWidget(FMaxDigits, 2, 1);
    grid->setColumnMinimumWidth(2, 22);
    layout->addLayout(grid);
    FViewsFrame = new TYFRM_ParameterViews(this);
    FViewsFrame->setObjectName(QStringLiteral("ParameterViewsFrame"));
    layout->addWidget(FViewsFrame, 1);
    resize(460, 380);
    // Held as a replaceable function, so the dialog can be exchanged without touching the button's
    // handler.
    SelectUnit = [] { return ShowSelectUnitDlg(QString()); };
    // Connected before the notifier, and Qt calls slots in that order: the field gets its new unit
    // and loses views that no longer fit before the check looks at them.
    connect(FUnit, &QLineEdit::textChanged, this, &TYFRM_FieldDef_FieldUnit::UnitChanged);
    connect(FUnit, &QLineEdit::textChanged, notify, &TQuarvoEditNotify::DoChange);
    connect(button, &QAction::triggered, this, [this] {
        // Only a double field can be given a unit through the selection.
        if (FInSetup || !Field() || !Field()->IsDouble()) return;
        const QString symbol = SelectUnit();
        // An empty answer leaves the unit alone. A chosen symbol goes through the box, so it is
        // stored and checked just like typed text.
        if (!symbol.isEmpty()) FUnit->setText(symbol);
    });
    connect(FDecimals, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && Field()) Field()->SetField_FmtDecimals(Value);
    });
    connect(FMaxDigits, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && Field()) Field()->SetField_FmtMaxDigits(Value);
    });
}

TYClass_FieldDef* TYFRM_FieldDef_FieldUnit::Field() const
{
    return QuarvoCast<TYClass_FieldDef>(GetPropertyClassObject());
}

// The base comes first, since Field reads the object it binds. Without a field the embedded frame
// gets null and empties its tables.
void TYFRM_FieldDef_FieldUnit::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FHelpMode = false;
    TYClass_FieldDef* field = Field();
    FViewsFrame->SetPropertyClassObject(field ? field->Field_ParameterViews() : nullptr, AParentFrameHandler);
}

void TYFRM_FieldDef_FieldUnit::FillEdits()
{
    FHelpMode = false;
    TYClass_FieldDef* field = Field();
    if (!field) return;
    FUnit->setText(field->Field_Unit());
    FDecimals->setValue(field->Field_FmtDecimals());
    FMaxDigits->setValue(field->Field_FmtMaxDigits());
    // The embedded frame works out its own enabling in its FillEdits, so it is missing from the
    // list of widgets below.
    FViewsFrame->SetupEdits();
    // Only the system's own definitions (a data-sequence type, the object
    // types), not a database's copy, and only in system-edit mode.
    const bool enabled = SystemEdit() && (field->HasAsParent(KDataSequenceTypeClassID) ||
                                          field->HasAsParent(KObjectTypeDefinitionsHolderClassID));
    for (QWidget* w : std::initializer_list<QWidget*>{FUnit, FDecimals, FMaxDigits})
        w->setEnabled(enabled);
}

// In help mode the sample is shown as valid without asking the catalogue; without a field the
// image is -1. Otherwise CheckFieldUnit decides.
void TYFRM_FieldDef_FieldUnit::ValidateUnit(const QString& Text, QString& Message, int& Image)
{
    const TYClass_FieldDef* field = Field();
    if (FHelpMode || !field) {
        Image = FHelpMode ? 364 : -1;
        return;
    }
    // Trimmed as in UnitChanged, so the text checked is the text stored.
    const TUnitBoxCheck check = CheckFieldUnit(*field, Text.trimmed(), QuarvoGUnitSystem());
    Image = check.Image;
    Message = check.Message;
    FViewsFrame->setVisible(check.ShowViews);
}

// Stores the unit at each change of the text and drops display units that no longer fit: with the
// field in m and a view in ft, a change to kg removes the view.
void TYFRM_FieldDef_FieldUnit::UnitChanged(const QString& Text)
{
    TYClass_FieldDef* field = Field();
    if (FInSetup || !field) return;
    field->SetField_Unit(Text.trimmed());
    TYClass_ParameterViews* views = field->Field_ParameterViews();
    // The test reads the unit back from the field, so it has to follow SetField_Unit.
    if (views && views->Count() > 0 && !views->IsConvertable(field->Field_Unit()))
        FViewsFrame->DeleteParameterRecords();
}

void TYFRM_FieldDef_FieldUnit::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        // Set before the texts, because changing the unit box can start the validation, which has
        // to know that this is only a sample.
        FHelpMode = true;
        FUnit->setText(QStringLiteral("m"));
        FDecimals->setValue(2);
        FMaxDigits->setValue(4);
    });
}
