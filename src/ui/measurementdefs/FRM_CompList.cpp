/*
 * Edits measurement compare lists in two frames, one for a whole list and one for a single value.
 * The list frame rebuilds its grid from the bound list after changes, so the list holds the data
 * and the grid only mirrors it, row i showing value i. Adding or opening a value runs the second
 * frame, through EditValue, on a separate object; the list changes once that dialog is accepted.
 * Handlers that store input return while FInSetup is set, because filling a control also sends its
 * change signal. File, value, field and unit dialogs are replaceable function members.
 */
#include "ui/measurementdefs/FRM_CompList.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_QuarvoDialogs.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/grid/Dlg_SelectUserEditUnit.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/measurementdefs/MeasurementSatelliteRules.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_CompList)
QUARVO_FRAME_IMPL(TYfrm_CompListField)

using namespace SatelliteFrames;

namespace {

// The grid's columns, as the built-in structure "COMPLISTFIELD" has them.
enum TCompListColumn : int { clc_Long, clc_Name, clc_Value, clc_Unit, clc_Count };

// Finds the nearest list among the parents, not counting Object itself. Null means that the value
// stands alone, and TYfrm_CompListField::FrameIsValid then skips the checks against the list.
TYClass_CompList* ListAbove(const TY_Quarvo* Object)
{
    for (TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* l = QuarvoCast<TYClass_CompList>(p)) return l;
    return nullptr;
}

QString CompListFilter()
{
    return GetResString(7379) + QStringLiteral(" (*.txt)|*.txt");
}

}  // namespace

// ---- One list ------------------------------------------------------------------------

TYFRM_CompList::TYFRM_CompList(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    // The dialogs are defaults that can be replaced after construction; the handlers test them for
    // being set before they call them.
    OpenDialog = DefaultSatelliteOpenDialog();
    SaveDialog = DefaultSatelliteSaveDialog();
    // Opens the property dialog for a value. The callers take false as cancelled and then leave
    // the list as it is.
    EditValue = [this](TYClass_CompListField* Value, const QString& Caption, QPoint At) {
        return ShowPropertiesDlg(Value, Caption, nullptr, At, ewpt_Center, TPropertyEditOptions(), -1, -1, -1,
                                 nullptr);
    };
    auto* layout = new QVBoxLayout(this);
    auto* listBox = Named<QGroupBox>(this, "grp_List");
    auto* grid = new QGridLayout(listBox);
    FListName = Named<QLineEdit>(listBox, "tbx_ListName");
    FShort = Named<QLineEdit>(listBox, "tbx_Short");
    FStand = Named<QLineEdit>(listBox, "tbx_Stand");
    FImport = Named<QPushButton>(listBox, "btn_Import", GetResString(6510));
    FExport = Named<QPushButton>(listBox, "btn_Export", GetResString(6446));
    AddRow(grid, 0, listBox, "lbl_ListName", 6960, true, FListName);
    AddRow(grid, 1, listBox, "lbl_Short", 6967, true, FShort);
    AddRow(grid, 2, listBox, "lbl_Stand", 6963, true, FStand);
    grid->addWidget(FImport, 0, 2);
    grid->addWidget(FExport, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(listBox);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 6, 0, 0);
    FGrid = Named<QTableWidget>(this, "grd_Records");
    FGrid->setColumnCount(clc_Count);
    FGrid->setHorizontalHeaderLabels(
        {GetResString(1087), GetResString(6947), GetResString(6969), GetResString(1262)});
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time, as delete, move and edit work on the grid's current row.
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    body->addWidget(FGrid, 1);
    auto* buttons = new QVBoxLayout;
    FAdd = SpeedButton(this, "SB_Add", 4197, "+");
    FDelete = SpeedButton(this, "SB_Delete", 4200, "\u2715");
    FUp = SpeedButton(this, "SB_Up", 3227, "\u25B2");
    FDown = SpeedButton(this, "SB_Down", 3228, "\u25BC");
    for (QToolButton* b : {FAdd, FDelete, FUp, FDown})
        buttons->addWidget(b);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    connect(FListName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // textChanged is also sent when FillEdits sets the text, so without this test loading a
        // list would count as a change by the user.
        if (FInSetup || !List()) return;
        List()->SetListName(Text);
        // The name needs more than the other two texts: the displayed class name is refreshed and
        // the change is reported as property 208. ImportClick ends the same way.
        RefreshClassName();
        PropertyChange(208);
    });
    connect(FShort, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && List()) List()->SetShort(Text);
    });
    connect(FStand, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && List()) List()->SetStand(Text);
    });
    connect(FImport, &QPushButton::clicked, this, &TYFRM_CompList::ImportClick);
    connect(FExport, &QPushButton::clicked, this, &TYFRM_CompList::ExportClick);
    connect(FAdd, &QToolButton::clicked, this, &TYFRM_CompList::AddClick);
    connect(FDelete, &QToolButton::clicked, this, &TYFRM_CompList::DeleteClick);
    connect(FUp, &QToolButton::clicked, this, [this] { MoveClick(-1); });
    connect(FDown, &QToolButton::clicked, this, [this] { MoveClick(1); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int Column) {
        // The value cell is edited in place; the others open the value's dialog.
        if (Column != clc_Value && !FInSetup) EditFocused();
        Q_UNUSED(Row);
    });
    connect(FGrid, &QTableWidget::cellChanged, this, &TYFRM_CompList::CellChanged);
    // Whether a value can move depends on its row, so the arrow buttons follow the current cell.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateUpDown(); });
    SetDesignSize(this, 560, 420);
}

TYClass_CompList* TYFRM_CompList::List() const
{
    return QuarvoCast<TYClass_CompList>(GetPropertyClassObject());
}

void TYFRM_CompList::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class has to bind the object first, because List() reads it from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up once per binding. While it is null, adding, editing, import and export do nothing.
    FDataType = DataTypeAbove(List());
    FillGrid();
}

// Throws all rows away and builds them again from the list, keeping the current row where it still
// exists. Without a list the grid stays empty.
void TYFRM_CompList::FillGrid()
{
    // setItem sends cellChanged, and CellChanged calls this method again; the blocker keeps the
    // rebuild from starting itself anew.
    const QSignalBlocker block(FGrid);
    // Has to be read before the rows are removed, as the current cell is lost with them.
    const int current = FGrid->currentRow();
    FGrid->setRowCount(0);
    const TYClass_CompList* list = List();
    if (!list) return;
    const TYClass_CompListFields* fields = list->CompListFields();
    FGrid->setRowCount(fields->Count());
    const bool edit = SystemEditOn();
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_CompListField* f = fields->Field(i);
        const QString texts[clc_Count] = {f->FieldLong(), f->FieldName(),
                                          FormatCompareValue(f->Value(), f->Decimals()),
                                          f->FieldUnitSymbol()};
        for (int c = 0; c < clc_Count; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Just the value column can be typed into, and just in system-edit mode. The other
            // columns are changed through the value's dialog.
            if (c == clc_Value && edit) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // The grid takes ownership of the item.
            FGrid->setItem(i, c, item);
        }
    }
    if (current >= 0 && current < FGrid->rowCount()) FGrid->setCurrentCell(current, 0);
    // Needed here because the blocker also holds back currentCellChanged, which otherwise updates
    // the buttons.
    UpdateUpDown();
    // The values of a compared list that differ in their values only.
    const bool red = ShowCompareFrame() && fields->Compare_CompareInfo() &&
                     fields->Compare_CompareInfo()->CompareState == ccmpst_SameClassChildsDifferent;
    SetCompareRed(FGrid, red);
}

void TYFRM_CompList::FillEdits()
{
    const TYClass_CompList* list = List();
    if (!list) return;
    SetEditTextKeepCaret(FListName, list->ListName());
    SetEditTextKeepCaret(FShort, list->Short());
    SetEditTextKeepCaret(FStand, list->Stand());
    const bool edit = SystemEditOn();
    // Outside system-edit mode these controls are disabled, while the two texts below become
    // read-only and can still be selected and copied.
    for (QWidget* w : std::initializer_list<QWidget*>{FImport, FExport, FListName, FAdd, FDelete, FUp, FDown})
        w->setEnabled(edit);
    FShort->setReadOnly(!edit);
    FStand->setReadOnly(!edit);
    FillGrid();
}

// Accepts in every case; its work is to finish a cell edit that is still open, so that a value
// typed last is not lost when the frame is left.
bool TYFRM_CompList::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    // An open cell editor hands its text over first.
    QWidget* editor = QApplication::focusWidget();
    // A cell editor is a child of the grid's viewport, so a focused widget below the viewport is
    // taken as the open editor.
    if (editor && FGrid->viewport()->isAncestorOf(editor)) {
        // The commit comes first: it writes the text into the cell, which runs CellChanged and
        // stores the value. Closing alone would not hand the text over.
        emit FGrid->itemDelegate()->commitData(editor);
        emit FGrid->itemDelegate()->closeEditor(editor);
    }
    return true;
}

// Ignores a row outside the grid, such as the -1 that DeleteClick passes after the last value is
// gone, but updates the arrow buttons in either case.
void TYFRM_CompList::FocusRow(int Row)
{
    if (Row >= 0 && Row < FGrid->rowCount()) FGrid->setCurrentCell(Row, 0);
    UpdateUpDown();
}

// Up needs a row above and down a row below. With three rows, row 0 can go down, row 1 both ways
// and row 2 up; with one row, or with no current row (-1), both buttons are off.
void TYFRM_CompList::UpdateUpDown()
{
    const bool edit = SystemEditOn();
    const int row = FGrid->currentRow();
    const int last = FGrid->rowCount() - 1;
    FUp->setEnabled(edit && row >= 1 && row <= last);
    FDown->setEnabled(edit && row >= 0 && row < last);
}

// Stores a value typed into the grid. The row number serves directly as the index into the list's
// values.
void TYFRM_CompList::CellChanged(int Row, int Column)
{
    TYClass_CompList* list = List();
    if (FInSetup || !list || Column != clc_Value || !SystemEditOn()) return;
    TYClass_CompListField* f = list->CompListFields()->Field(Row);
    if (!f) return;
    double v = 0;
    // The value is read by the rule it is shown with; anything else leaves it.
    if (ParseCompareValue(FGrid->item(Row, Column)->text(), v)) f->SetValue(v);
    // Runs for refused text too: the cell then shows the stored value again, and accepted input
    // appears in its usual format.
    FillGrid();
}

// Lets the user fill in a new value and adds it to the list after the dialog was accepted.
void TYFRM_CompList::AddClick()
{
    TYClass_CompList* list = List();
    if (FInSetup || !list || !FDataType || !EditValue || !SystemEditOn()) return;
    // A new value knows its list and data type, so that its frame checks them.
    QuarvoPtr<TYClass_CompListField> value =
        TY_Quarvo::CreateRuntime<TYClass_CompListField>(list->CompListFields());
    // On cancel the new value is destroyed with its pointer, and the list has not been touched.
    if (!EditValue(value.get(), GetResString(6943), GetCenterPos())) return;
    // Hands ownership to the list; the pointer is empty afterwards.
    list->CompListFields()->Insert(std::move(value));
    FillGrid();
    FocusRow(FGrid->rowCount() - 1);
}

// Edits a copy of the current value and writes it back on acceptance, so a cancelled dialog leaves
// the original as it was.
void TYFRM_CompList::EditFocused()
{
    TYClass_CompList* list = List();
    const int row = FGrid->currentRow();
    if (FInSetup || !list || !FDataType || !EditValue || row < 0) return;
    TYClass_CompListField* f = list->CompListFields()->Field(row);
    if (!f) return;
    // The copy stands alone: its frame then checks only the name, not the
    // list that holds the original under that name.
    QuarvoPtr<TYClass_CompListField> copy = TY_Quarvo::CreateRoot<TYClass_CompListField>();
    copy->AssignClass(f);
    if (!EditValue(copy.get(), GetResString(6943), GetCenterPos())) return;
    // Copies into the existing object instead of replacing it, so the value keeps its place in the
    // list.
    f->AssignClass(copy.get());
    FillGrid();
    FocusRow(row);
}

void TYFRM_CompList::DeleteClick()
{
    TYClass_CompList* list = List();
    const int row = FGrid->currentRow();
    if (FInSetup || !list || row < 0 || row >= list->CompListFields()->Count()) return;
    list->CompListFields()->AtFree(row);
    FillGrid();
    // The next value has moved up into the same row, so the row is kept unless it was the last.
    // Deleting row 2 of three gives qMin(2, 1) = 1; deleting the only row gives -1, which FocusRow
    // ignores.
    FocusRow(qMin(row, FGrid->rowCount() - 1));
}

// Moves the current value by Delta rows, -1 for up and 1 for down. A target outside the list ends
// the call: row 0 moved up would be -1.
void TYFRM_CompList::MoveClick(int Delta)
{
    TYClass_CompList* list = List();
    const int row = FGrid->currentRow();
    const int to = row + Delta;
    if (FInSetup || !list || row < 0 || to < 0 || to >= list->CompListFields()->Count()) return;
    list->CompListFields()->MoveItem(row, to);
    FillGrid();
    // FillGrid restores the old row number, which now holds another value. Focusing the target
    // keeps the moved value current, so repeated clicks carry the same value on.
    FocusRow(to);
}

void TYFRM_CompList::ExportClick()
{
    const TYClass_CompList* list = List();
    if (FInSetup || !list || !FDataType || !SaveDialog) return;
    QString file;
    // A cancelled dialog returns false and nothing is written.
    if (SaveDialog(CompListFilter(), file, QStringLiteral("MeasurementCompareLists")))
        TYClass_MeasurementDataType::COMPLIST_ExportToFile(file, list);
}

void TYFRM_CompList::ImportClick()
{
    TYClass_CompList* list = List();
    if (FInSetup || !list || !FDataType || !OpenDialog) return;
    // Asks before the file dialog opens; any answer but yes ends here with the list unchanged.
    if (AskMessageDlgRes(7381, 6921, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) !=
        mrYes)
        return;
    QString file;
    if (!OpenDialog(CompListFilter(), file, QStringLiteral("MeasurementCompareLists"))) return;
    // A file that is no list file says so and leaves the list as it was.
    FDataType->COMPLIST_ImportFromFile(file, list);
    if (!FInSetup) FillGrid();
    RefreshClassName();
    PropertyChange(208);
}

// ---- One value ---------------------------------------------------------------------------

TYfrm_CompListField::TYfrm_CompListField(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // Default field picker; it returns true with the chosen name in Name. Like SelectUnit it can
    // be replaced after construction.
    SelectField = [](TYClass_MeasurementDataType* DataType, const QString& Caption, QString& Name,
                     QPoint At) { return EditSimpleParamDlg(DataType, 0, Caption, At, Name); };
    SelectUnit = [this](TYClass_CompListField* Value) { return SelectCompListFieldUnit(Value, this); };
    auto* grid = new QGridLayout(this);
    FLong = Named<QLineEdit>(this, "tbx_FieldLong");
    FLong->setReadOnly(true);
    FName = Named<QLineEdit>(this, "tbx_FieldName");
    QAction* fieldButton = FName->addAction(QIcon(), QLineEdit::TrailingPosition);
    fieldButton->setText(QStringLiteral("..."));
    fieldButton->setObjectName(QStringLiteral("tbx_FieldNameButton"));
    FValue = Named<QLineEdit>(this, "tbx_CompValue");
    FUnit = Named<QLineEdit>(this, "tbx_FieldUnit");
    FUnit->setReadOnly(true);
    QAction* unitButton = FUnit->addAction(QIcon(), QLineEdit::TrailingPosition);
    unitButton->setText(QStringLiteral("..."));
    unitButton->setObjectName(QStringLiteral("tbx_FieldUnitButton"));
    FDecimals = Named<QSpinBox>(this, "tbx_Decimals");
    // FillEdits limits a stored number of decimals to this same range.
    FDecimals->setRange(0, 15);
    AddRow(grid, 0, this, "lbl_FieldLong", 6956, false, FLong);
    AddRow(grid, 1, this, "lbl_FieldName", 6947, false, FName);
    AddRow(grid, 2, this, "lbl_CompValue", 6969, false, FValue);
    AddRow(grid, 3, this, "lbl_FieldUnit", 6968, false, FUnit);
    AddRow(grid, 4, this, "lbl_Decimals", 7086, false, FDecimals);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    // Intermediate input ("-", "1,") shows the error image only; the value
    // is stored once it reads as a number.
    FValueNotify = new TQuarvoEditNotify(FValue);
    FValueNotify->OnRefreshValidationImage = [](QWidget*, const QString& Text, QString& Message, int& Image) {
        double v = 0;
        const bool valid = ParseCompareValue(Text, v);
        Message = valid ? QString() : GetResString(6927);
        Image = valid ? 364 : 93;
    };

    connect(FName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Value()) return;
        // Stored without outer blanks and in capitals, so " no3 " becomes "NO3" before
        // FrameIsValid looks it up.
        Value()->SetFieldName(Text.trimmed().toUpper());
    });
    // This connection has no FInSetup test, so text filled in by the frame is passed to the check
    // as well as typed text. Storing is done by the separate handler below.
    connect(FValue, &QLineEdit::textChanged, FValueNotify, &TQuarvoEditNotify::DoChange);
    connect(FValue, &QLineEdit::textChanged, this, [this](const QString& Text) {
        double v = 0;
        if (!FInSetup && Value() && ParseCompareValue(Text, v)) Value()->SetValue(v);
    });
    connect(FDecimals, &QSpinBox::valueChanged, this, [this](int Decimals) {
        if (!FInSetup && Value()) Value()->SetDecimals(Decimals);
    });
    connect(fieldButton, &QAction::triggered, this, &TYfrm_CompListField::FieldButton);
    connect(unitButton, &QAction::triggered, this, &TYfrm_CompListField::UnitButton);
    SetDesignSize(this, 420, 0);
}

TYClass_CompListField* TYfrm_CompListField::Value() const
{
    return QuarvoCast<TYClass_CompListField>(GetPropertyClassObject());
}

void TYfrm_CompListField::FillEdits()
{
    const TYClass_CompListField* v = Value();
    if (!v) return;
    SetEditTextKeepCaret(FLong, v->FieldLong());
    SetEditTextKeepCaret(FName, v->FieldName());
    // The box is left alone while it has the focus. Writing the formatted value back during typing
    // would replace intermediate input such as "1,".
    if (!FValue->hasFocus()) SetEditTextKeepCaret(FValue, FormatCompareValue(v->Value(), v->Decimals()));
    SetEditTextKeepCaret(FUnit, v->FieldUnitSymbol());
    FDecimals->setValue(qBound(0, int(v->Decimals()), 15));
}

// Lets the user pick a field of the data type and takes over its decimals, name and unit; the
// compare value itself stays. A cancelled choice or a name without a field definition changes
// nothing.
void TYfrm_CompListField::FieldButton()
{
    TYClass_CompListField* v = Value();
    TYClass_MeasurementDataType* dt = DataTypeAbove(v);
    if (FInSetup || !v || !dt || !SelectField) return;
    QString name;
    if (!SelectField(dt, GetResString(5896), name, GetCenterPos())) return;
    if (const TYClass_FieldDef* field = dt->MESPARAM_DATTYPE_FindFieldDef(name)) {
        v->SetDecimals(field->Field_Dec());
        v->SetFieldName(field->Field_Name());
        v->SetFieldUnitSymbol(field->Field_Unit());
        // The setters change the value object, not the controls, so the edits are filled again.
        SetupEdits();
    }
}

void TYfrm_CompListField::UnitButton()
{
    if (FInSetup || !Value() || !SelectUnit) return;
    // The result is not needed: the edits are filled again whether or not a unit was chosen.
    SelectUnit(Value());
    SetupEdits();
}

// Checks in turn the name, the number, a duplicate in the list and the field's existence. The
// first failure shows its message, puts the focus on the box to correct and returns false. With no
// value bound there is nothing to refuse.
bool TYfrm_CompListField::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    const TYClass_CompListField* v = Value();
    if (!v) return true;
    // Shared by the name checks, which all send the focus to the name box; the number check below
    // does the same for its own box.
    auto refuse = [this](quint32 Message) {
        ShowMessageDlgRes(Message, 6926, mtError);
        FName->setFocus();
        return false;
    };
    if (v->FieldName().trimmed().isEmpty()) return refuse(6931);
    double typed = 0;
    // Reads the box and not the stored value: unreadable text is not stored, so the object still
    // holds the earlier number and would pass.
    if (!ParseCompareValue(FValue->text(), typed)) {
        ShowMessageDlgRes(6927, 6926, mtError);
        FValue->setFocus();
        return false;
    }
    const TYClass_MeasurementDataType* dt = DataTypeAbove(v);
    const TYClass_CompList* list = ListAbove(v);
    // Both checks need the surroundings of the value, so they are left out for a stand-alone copy
    // as made by EditFocused. A new value from AddClick gets them, as it is created below the
    // list's values.
    if (dt && list) {
        const TYClass_CompListField* same = list->FindField(v->FieldName());
        // A value already in the list finds itself under its own name, which is no duplicate. A
        // new one is not inserted yet, so a hit is another value.
        if (same && same != v) return refuse(6930);
        if (!dt->MESPARAM_DATTYPE_FindFieldDef(v->FieldName())) return refuse(6932);
    }
    return true;
}

void TYfrm_CompListField::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Setting the sample texts sends change signals; inside the guard the handlers do not write
    // the samples into a bound value.
    InSetupGuard([this] {
        FLong->setText(GetResString(7093));
        FName->setText(GetResString(7085).toUpper());
        // Formatted with the same 4 decimals that the decimals box shows below.
        FValue->setText(FormatCompareValue(0.5, 4));
        FUnit->setText(QStringLiteral("mg/l"));
        FDecimals->setValue(4);
    });
}
