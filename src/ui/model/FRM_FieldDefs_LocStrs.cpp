/*
 * Edits a collection of field definitions as rows of a grid, with the translations of the focused
 * field below it. Build copies the definitions into a table of the frame's own, and the grid's
 * events, set in InstallHandlers, check and number the rows. WriteBack then rebuilds the whole
 * collection from that table. A row's QuarvoTag points to its definition, and as a rebuild frees
 * the old definitions, a definition pointer must be fetched again after every WriteBack.
 * FrameIsValid posts the open edit and writes back before it judges the fields.
 */
#include "ui/model/FRM_FieldDefs_LocStrs.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/ModelCheckLists.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_FieldDefs_LocStrs)

namespace {

// The definition's values in the columns 0 to 12 of "LOCSTRS"; the name
// twice, the hidden column first.
const QList<quint8> kFieldIdents{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// These are table columns. From column 1 on they equal the property identifiers, since
// kFieldIdents repeats the 1 at the front: column 4 holds property 4.
constexpr int kColName = 1;
constexpr int kColType = 2;
constexpr int kColDec = 4;
constexpr int kColCnt = 5;
constexpr int kColOpt = 6;
constexpr int kColDic = 8;
constexpr int kColUnit = 10;
constexpr int kColFmt = 11;
const QString kViewSettingsKey = QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:YOTEditor");

// Gives the definition behind a row, or null for no row. The pointer is good only until the next
// WriteBack.
TYClass_FieldDef* RecordField(const TYClass_Record* Record)
{
    return Record ? QuarvoCast<TYClass_FieldDef>(Record->QuarvoTag) : nullptr;
}

// The definitions in the order of their positions; equal positions keep
// their order.
void SortByPosition(TYClass_FieldDefs& Defs)
{
    // A selection sort that moves the lowest entry forward instead of swapping it. Positions 2, 2,
    // 1 become 1, 2, 2 with both twos in their old order; a swap would have turned them round.
    for (int i = 0; i < Defs.Count(); ++i) {
        int lowest = i;
        // The strict comparison keeps the earliest of equal positions, and a null entry never
        // counts as lower.
        for (int j = i + 1; j < Defs.Count(); ++j)
            if (Defs.Field(j) && Defs.Field(lowest) &&
                Defs.Field(j)->Field_Cnt() < Defs.Field(lowest)->Field_Cnt())
                lowest = j;
        if (lowest != i) Defs.MoveItem(lowest, i);
    }
}

}  // namespace

// Builds only the lasting controls; the grid waits for Build, which needs the object. The dialogs
// are held as callable members, so they can be replaced, and an empty one makes its action do
// nothing where it is tested before the call.
TYFRM_FieldDefs_LocStrs::TYFRM_FieldDefs_LocStrs(QWidget* Parent)
    : TY3PropertyFrame(Parent), EditOptions(EditOptionsDlg),
      EditUnits([this](TYClass_FieldDef& Field, const QString& Caption, bool ReadOnly) {
          TPropertyEditOptions options;
          if (ReadOnly) options |= tprop_ShowDisabled;
          return ShowPropertiesDlg(&Field, Caption, nullptr, GetCenterPos(), ewpt_Center, options, -1, -1, -1,
                                   nullptr);
      }),
      ChooseName(ChooseNameDlg)
{
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    FViewSettings = new TQuarvoCxViewSettingsController(this);
    FViewSettings->setObjectName(QStringLiteral("ViewSettings"));
    layout->addWidget(FViewSettings);
    auto* middle = new QHBoxLayout;
    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("pan_Client"));
    auto* clientLayout = new QVBoxLayout(FClient);
    clientLayout->setContentsMargins(6, 6, 6, 6);
    middle->addWidget(FClient, 1);
    auto* buttons = new QVBoxLayout;
    // Adds a button to the column in call order. A Hint of 0 means no tooltip.
    const auto button = [&](const char* Name, int Image, quint32 Hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(Image));
        if (Hint) b->setToolTip(GetResString(Hint));
        buttons->addWidget(b);
        return b;
    };
    spd_Delete = button("spd_Delete", 1, 0);
    spd_Unit = button("spd_Unit", 368, 8354);
    spd_DictionaryInput = button("spd_DictionaryInput", 369, 8614);
    buttons->addStretch(1);
    middle->addLayout(buttons);
    layout->addLayout(middle, 3);
    auto* group = new QGroupBox(GetResString(1880), this);
    group->setObjectName(QStringLiteral("grp_Localize"));
    auto* groupLayout = new QVBoxLayout(group);
    pan_Localize = new QWidget(group);
    pan_Localize->setObjectName(QStringLiteral("pan_Localize"));
    // A layout created with a widget as parent installs itself there, so FocusChanged can reach it
    // through layout().
    new QVBoxLayout(pan_Localize);
    pan_Localize->layout()->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(pan_Localize);
    layout->addWidget(group, 2);
    // Both stay disabled until a focused row allows them; see FocusChanged.
    spd_Unit->setEnabled(false);
    spd_DictionaryInput->setEnabled(false);
    connect(spd_Delete, &QToolButton::clicked, this, &TYFRM_FieldDefs_LocStrs::DeleteFocused);
    connect(spd_Unit, &QToolButton::clicked, this, &TYFRM_FieldDefs_LocStrs::EditFocusedUnits);
    connect(spd_DictionaryInput, &QToolButton::clicked, this,
            &TYFRM_FieldDefs_LocStrs::ChooseFocusedInputType);
}

// The grid works on FTable, a member that is destroyed before the QWidget base deletes its
// children. Deleting the grid here, after detaching the view settings from it, keeps it from
// outliving its table.
TYFRM_FieldDefs_LocStrs::~TYFRM_FieldDefs_LocStrs()
{
    FViewSettings->SetQuarvoCxGrid(nullptr);
    delete FGrid;
    FGrid = nullptr;
}

TYClass_FieldDefs* TYFRM_FieldDefs_LocStrs::FieldDefs() const
{
    return QuarvoCast<TYClass_FieldDefs>(GetPropertyClassObject());
}

// The base class must store the object first, because Build reads it back through FieldDefs.
void TYFRM_FieldDefs_LocStrs::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    Build();
}

void TYFRM_FieldDefs_LocStrs::Build()
{
    // The old parts go from the outside in: translations, settings link, grid. Only then is the
    // table replaced, so that no grid is left on a freed table.
    FreeLocalize();
    FViewSettings->SetQuarvoCxGrid(nullptr);
    delete FGrid;
    FGrid = nullptr;
    FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
        if (const TYClass_TableStructure* strs = system->GetSystemStructure(QStringLiteral("LOCSTRS")))
            FTable->MakeOwnTableStructure()->AssignClass(strs);
    // The option bits are edited behind the cell's button, as text.
    if (TYClass_FieldDef* options = FTable->FieldDefs()->Field(kColOpt)) {
        // The structure was copied into the table's own, so this change to the option column stays
        // in the frame. An unsigned 32-bit value has at most 10 digits and fits the 20 characters.
        options->SetField_Type(QStringLiteral("C"));
        options->SetField_Len(20);
        options->SetField_Dic(QStringLiteral("@BTNDICT"));
    }
    if (TYClass_FieldDefs* defs = FieldDefs()) {
        // Only pointers are sorted here. The collection keeps its order until something is written
        // back.
        std::vector<TYClass_FieldDef*> sorted;
        for (int i = 0; i < defs->Count(); ++i)
            if (TYClass_FieldDef* f = defs->Field(i)) sorted.push_back(f);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const TYClass_FieldDef* A, const TYClass_FieldDef* B) {
                             return A->Field_Cnt() < B->Field_Cnt();
                         });
        for (TYClass_FieldDef* f : sorted) {
            TYClass_Record* row = FTable->AppendRecord();
            // A property the definition does not have leaves its cell unset.
            for (int c = 0; c < kFieldIdents.size(); ++c)
                if (const TY_Property* p = f->GetProperty(kFieldIdents.at(c)))
                    row->SetValue(c, p->AsString());
            // The tag ties the row to its definition for the translations and the unit dialog.
            row->QuarvoTag = f;
        }
    }
    FGrid = new TQuarvoCxGrid(FClient);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FClient->layout()->addWidget(FGrid);
    // The handlers are in place before Initialize, so that events raised from then on already find
    // them.
    InstallHandlers();
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    // Column 0, the hidden copy of the name, is left out.
    view->FieldList() = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    view->SetViewSettingsName(kViewSettingsKey);
    // The view gets a plain pointer; FTable remains the owner.
    view->Initialize(FTable.get(), true);
    FViewSettings->SetQuarvoCxGrid(FGrid);
    FGrid->WithoutCustomization();
    view->SetGroupByBoxVisible(false);
    view->SetColumnSorting(QStringLiteral("FIELD_CNT"), Qt::AscendingOrder);
    // SetFrameEditMode may have run before this grid existed, so the remembered mode is applied to
    // the new one.
    if (FIsEditMode) FGrid->BeginDataEdit();
}

void TYFRM_FieldDefs_LocStrs::InstallHandlers()
{
    TQuarvoCxGridEvents& events = FGrid->Events;
    events.YGrid_OnFocusedRecordChanged = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* Record,
                                                 int) { FocusChanged(Record); };
    events.YGrid_OnAfterInsertRecord = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* Record,
                                              bool) {
        TYClass_FieldDefs* defs = FieldDefs();
        if (!defs || !Record) return;
        // After the highest position in use: counting rows would give a
        // position already taken once a row in the middle was deleted.
        int highest = 0;
        // The new row itself is left out. With 1, 2 and 4 in the other rows it gets 5, where a
        // count would give 4; an empty table gives 1. An empty or unreadable cell counts as 0.
        for (int i = 0; i < FTable->RecordCount(); ++i)
            if (FTable->GetRecord(i) != Record)
                highest = std::max(highest, FTable->GetRecord(i)->GetValue(kColCnt).trimmed().toInt());
        // The definition is created at once, so the new row has translations to show before it is
        // first posted.
        auto* field = defs->AddClassToCollection<TYClass_FieldDef>();
        field->SetField_Opt(0);
        field->SetField_Cnt(quint16(highest + 1));
        Record->SetValue(kColOpt, QStringLiteral("0"));
        Record->SetValue(kColCnt, QString::number(highest + 1));
        Record->QuarvoTag = field;
    };
    events.YGrid_OnRecordValidate = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* Record,
                                           const QList<int>&, TTY_ValidInfo& Info) {
        if (!Record) return;
        QString name = Record->GetValue(kColName);
        int id = 0;
        // On failure the row stays as typed, and the name column is reported as the place of the
        // error.
        const QString message = CheckRowName(name, id);
        if (!message.isEmpty()) {
            Info.IsValid = false;
            Info.InFieldIndex = kColName;
            Info.ErrorNumber = id;
            Info.ErrorMessage = message;
            return;
        }
        // Both name columns are mapped to property 1 when the row is written back, so they must
        // hold the same text.
        Record->SetValue(0, name);
        Record->SetValue(kColName, name);
    };
    events.YGrid_OnRecordPost = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                       TQuarvoRecord_PostType) { WriteBack(); };
    events.YGrid_OnUserBtnContent = [this](TQuarvoCxTableView*, TYClass_Record*, int Field,
                                           QString& Content) {
        if (Field != kColOpt || !EditOptions) return false;
        // The cell holds the bits as a decimal number: bits 0 and 2 together are "5". Text that is
        // no number starts the dialog at 0, and a cancelled dialog leaves the cell untouched.
        quint32 options = Content.trimmed().toUInt();
        if (!EditOptions(GetResString(3675), OptionBitsModel::FieldOptions().Captions(), options))
            return false;
        Content = QString::number(options);
        return true;
    };
}

// Name is changed in place, so " abc " comes back as "ABC" even when it is then refused. An empty
// result with MessageID 0 means the name is accepted.
QString TYFRM_FieldDefs_LocStrs::CheckRowName(QString& Name, int& MessageID)
{
    Name = Name.trimmed().toUpper();
    if (!TYClass_FieldDef::IsValidFieldName(Name)) {
        MessageID = 8616;
        return GetResStringFmt(8616, TY_VarArgs{Name});
    }
    // The reserved-name test works on a definition, so a temporary one carries the name. A
    // reserved name refuses the row here, while FrameIsValid only warns about it.
    QuarvoPtr<TYClass_FieldDef> probe = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    probe->SetField_Name(Name);
    if (probe->HasReservedNameObject()) {
        MessageID = 5148;
        return GetResStringFmt(5148, TY_VarArgs{Name});
    }
    MessageID = 0;
    return QString();
}

// Deleting null does nothing, so callers need not test first. FLocalize is not reset here, and
// WriteBack tests it later, so it has to be a pointer that clears itself, as QPointer does.
void TYFRM_FieldDefs_LocStrs::FreeLocalize()
{
    delete FLocalize.data();
}

TYClass_Record* TYFRM_FieldDefs_LocStrs::FocusedRecord() const
{
    return FGrid ? FGrid->QuarvoRootLevelView()->FocusedQuarvoRecord() : nullptr;
}

void TYFRM_FieldDefs_LocStrs::FocusChanged(TYClass_Record* Record)
{
    // The old translations go first, even if the new row has no definition and the area then stays
    // empty.
    FreeLocalize();
    TYClass_FieldDef* field = RecordField(Record);
    // Units need a number with decimals: type "N" with 2 decimals enables the button, with 0
    // decimals it stays off.
    spd_Unit->setEnabled(Record && Record->GetValue(kColType).trimmed() == QLatin1String("N") &&
                         Record->GetValue(kColDec).trimmed().toInt() > 0);
    spd_DictionaryInput->setEnabled(Record && !Record->GetValue(kColDic).trimmed().isEmpty());
    if (!field) return;
    auto* frame = new TYFRM_LocalizeStrings(pan_Localize);
    frame->setObjectName(QStringLiteral("SubFrameLoc"));
    pan_Localize->layout()->addWidget(frame);
    frame->SetPropertyClassObject(field->Field_LongLocalizeStrings(), FParentFrameHandler);
    frame->SetupEdits();
    frame->show();
    FLocalize = frame;
}

// The one way from the rows to the definitions, used after a post, a deletion and a unit change
// and before validation. Without an object or a table it does nothing.
void TYFRM_FieldDefs_LocStrs::WriteBack()
{
    TYClass_FieldDefs* defs = FieldDefs();
    if (!defs || !FTable) return;
    // Positions 1..n in row order, so that no two fields share one.
    for (int i = 0; i < FTable->RecordCount(); ++i)
        FTable->GetRecord(i)->SetValue(kColCnt, QString::number(i + 1));
    // Rows with the positions 1, 2 and 4 have just become 1, 2 and 3. The rebuild takes each
    // property from the column that kFieldIdents assigns to it.
    FTable->CollectionTableToClass(defs, kFieldIdents);
    // The rebuild freed the definitions: the translations follow the
    // focused row's new one, or go.
    if (FLocalize) {
        if (TYClass_FieldDef* field = RecordField(FocusedRecord())) {
            FLocalize->SetPropertyClassObject(field->Field_LongLocalizeStrings(), FParentFrameHandler);
            FLocalize->SetupEdits();
        } else {
            FreeLocalize();
        }
    }
}

void TYFRM_FieldDefs_LocStrs::DeleteFocused()
{
    if (!FGrid) return;
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    if (TYClass_Record* record = view->FocusedQuarvoRecord()) {
        // The translations belong to the definition about to go, so their frame is closed before
        // anything is removed.
        FreeLocalize();
        // An open edit is dropped, so that it cannot be posted later for a deleted row.
        view->CancelEditRecord();
        // Cancelling may already have removed a row that was never posted. The pointer is then
        // only looked up, and a negative index skips the deletion.
        const int index = FTable->TableData()->IndexOf(record);
        if (index >= 0) FTable->DeleteRecord(index);
        view->DataChanged();
        WriteBack();
    }
}

void TYFRM_FieldDefs_LocStrs::EditFocusedUnits()
{
    TYClass_Record* record = FocusedRecord();
    if (!record || !spd_Unit->isEnabled() || !EditUnits) return;
    // Pending cell input must reach the row first. If the row is refused, the dialog does not
    // open.
    if (!FGrid->QuarvoRootLevelView()->PostEditRecord()) return;
    WriteBack();
    // WriteBack has replaced the definitions, so the row and its tag are read anew before the
    // dialog gets the field.
    record = FocusedRecord();
    TYClass_FieldDef* field = RecordField(record);
    if (!field || !EditUnits(*field, GetResString(8354), !FIsEditMode)) return;
    // The dialog changed the definition only. Without copying unit and format into the row, the
    // WriteBack below would restore the old cell texts.
    record->SetValue(kColUnit, field->Field_Unit());
    record->SetValue(kColFmt, field->Field_Fmt());
    FGrid->DataChanged();
    WriteBack();
}

void TYFRM_FieldDefs_LocStrs::ChooseFocusedInputType()
{
    TYClass_Record* record = FocusedRecord();
    if (!record || !ChooseName) return;
    // A temporary definition translates between option bits and input type, so nothing changes if
    // the choice is cancelled.
    QuarvoPtr<TYClass_FieldDef> probe = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    probe->SetField_Type(QStringLiteral("C"));
    probe->SetField_Dic(record->GetValue(kColDic).trimmed());
    probe->SetField_Opt(record->GetValue(kColOpt).trimmed().toUInt());
    QStringList names;
    TYClass_FieldDef::BuildDictionaryInputTypeList(names);
    // The list starts at 0 and the input types at 1: type 3 is entry 2, and entry 2 goes back as
    // type 3. Type 0 gives -1, no entry chosen.
    int index = int(probe->DictionaryInputType()) - 1;
    const QPoint at = spd_DictionaryInput->mapToGlobal(QPoint(5, spd_DictionaryInput->height() + 5));
    if (!ChooseName(8614, names, index, at) || index < 0 || index >= names.size()) return;
    probe->SetDictionaryInputType(TVAL_InpFldType(index + 1));
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    // The new bits go through the view as a cell edit, not straight into the row, so they pass its
    // validation and are written back when the row is posted.
    view->BeginRecordEdit(record);
    view->ValidateCell(record, kColOpt, QString::number(probe->Field_Opt()));
}

// More than a question: it posts the open edit, rebuilds the definitions, puts names in upper case
// and, on success, sorts them. ShowErrorMessage decides only whether messages appear, not the
// result.
bool TYFRM_FieldDefs_LocStrs::FrameIsValid(bool ShowErrorMessage)
{
    if (!FGrid) return true;
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    if (!view->PostEditRecord()) return false;
    WriteBack();
    TYClass_FieldDefs* defs = FieldDefs();
    if (!defs) return true;
    for (int i = 0; i < defs->Count(); ++i) {
        TYClass_FieldDef* field = defs->Field(i);
        if (!field) continue;
        field->SetField_Name(field->Field_Name().toUpper());
        const TY_VarArgs name{field->Field_Name()};
        if (!field->IsValidFieldName()) {
            if (ShowErrorMessage) ShowMessageDlgResFmt(8616, name, mtError, 2787);
            return false;
        }
        // A reserved name brings a warning but does not make the frame invalid.
        if (field->HasReservedNameObject() && ShowErrorMessage)
            ShowMessageDlgResFmt(5148, name, mtWarning, 2787);
        const QString unit = field->Field_Unit();
        // The comparison is exact: a field in "m" or "cm" needs at least one parameter view, while
        // one in "mm" passes without.
        if ((unit == QLatin1String("m") || unit == QLatin1String("cm")) &&
            field->Field_ParameterViews()->Count() == 0) {
            if (ShowErrorMessage)
                ShowMessageDlgResFmt(
                    9354, TY_VarArgs{field->Field_Long() + QStringLiteral(" [") + field->Field_Name() + u']'},
                    mtError, 8369);
            return false;
        }
    }
    SortByPosition(*defs);
    return true;
}

// The mode is remembered because Build applies it to a later grid and EditFocusedUnits opens its
// dialog read-only without it.
void TYFRM_FieldDefs_LocStrs::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    FIsEditMode = EditMode;
    if (FGrid) FGrid->SetFrameEditMode(EditMode);
}

std::span<const TQuarvoFrameClass* const> FieldDefsFrameClasses()
{
    // The array is static because the returned span only refers to it and must stay valid after
    // the call.
    static const TQuarvoFrameClass* const frames[] = {&TYFRM_FieldDefs_LocStrs::QFrameClass};
    return frames;
}
