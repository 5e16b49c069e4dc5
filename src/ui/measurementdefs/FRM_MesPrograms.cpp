/*
 * Edits the measurement programmes of a data type, both as a collection and one at a time. The
 * collection frame passes its object on to a nested collection frame and sends import and export
 * to the data type above it. The programme frame writes name, standard flag and field list
 * straight into the model, then refills its widgets from there. Neither frame keeps its own copy
 * of the data: the object is cast anew on each use and may be null. FInSetup keeps handlers from
 * writing back while the widgets are being filled.
 */
#include "ui/measurementdefs/FRM_MesPrograms.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/measurementdefs/MeasurementDefRules.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MesPrograms)
QUARVO_FRAME_IMPL(TYFRM_MesProgram)

using namespace SatelliteFrames;

namespace {

// Caption and pattern are separated by a bar: the left part is shown to the user, the right part
// selects the files.
QString ProgramFilter()
{
    return GetResString(7256) + QStringLiteral(" (*.txt)|*.txt");
}

}  // namespace

// Returns a callable instead of opening the dialog, so that a frame can hold it in a member and
// have it exchanged.
TSatelliteFileDialog DefaultSatelliteOpenDialog()
{
    return [](const QString& Filter, QString& FileName, const QString& Key) {
        return ExecuteOpenDialog(Filter, FileName, Key);
    };
}

TSatelliteFileDialog DefaultSatelliteSaveDialog()
{
    return [](const QString& Filter, QString& FileName, const QString& Key) {
        return ExecuteSaveDialogFilter(Filter, FileName, Key, false);
    };
}

// ---- The collection --------------------------------------------------------------------

TYFRM_MesPrograms::TYFRM_MesPrograms(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    OpenDialog = DefaultSatelliteOpenDialog();
    SaveDialog = DefaultSatelliteSaveDialog();
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    FImport = Named<QPushButton>(this, "btn_Import", GetResString(6510));
    FExport = Named<QPushButton>(this, "btn_Export", GetResString(6446));
    top->addWidget(FImport);
    top->addWidget(FExport);
    top->addStretch(1);
    layout->addLayout(top);
    FCollection = Named<TYFRM_Collection>(this, "CollectionFrame");
    layout->addWidget(FCollection, 1);
    connect(FImport, &QPushButton::clicked, this, &TYFRM_MesPrograms::ImportClick);
    connect(FExport, &QPushButton::clicked, this, &TYFRM_MesPrograms::ExportClick);
    SetDesignSize(this, 480, 360);
}

// Null when the frame has no object or one of another class; the handlers rely on this for their
// early return.
TYClass_MesPrograms* TYFRM_MesPrograms::Programs() const
{
    return QuarvoCast<TYClass_MesPrograms>(GetPropertyClassObject());
}

// The nested frame must be bound to the same object, or its list would not follow when this frame
// gets a new one.
void TYFRM_MesPrograms::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FCollection->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

// Import and export both depend on the right to edit the system configuration. The nested frame is
// set up from here because it has its own edits to fill.
void TYFRM_MesPrograms::FillEdits()
{
    const bool edit = SystemEditOn();
    FImport->setEnabled(edit);
    FExport->setEnabled(edit);
    FCollection->SetupEdits();
}

void TYFRM_MesPrograms::ExportClick()
{
    // DataTypeAbove() climbs from the collection to its data type, which does the writing. Without
    // one there is nothing to export, so no dialog opens.
    const TYClass_MeasurementDataType* dt = DataTypeAbove(Programs());
    if (FInSetup || !dt || !SaveDialog) return;
    QString file;
    if (SaveDialog(ProgramFilter(), file, QStringLiteral("MeasurementPrograms")))
        dt->MESPROGRAMS_Export(file);
}

void TYFRM_MesPrograms::ImportClick()
{
    TYClass_MeasurementDataType* dt = DataTypeAbove(Programs());
    if (FInSetup || !dt || !OpenDialog) return;
    QString file;
    if (OpenDialog(ProgramFilter(), file, QStringLiteral("MeasurementPrograms"))) {
        // Qt does not support exceptions leaving a slot, so a failed import is caught here and
        // shown as a message.
        try {
            dt->MESPROGRAMS_Import(file);
        } catch (const std::exception& E) {
            // Bad content adds nothing; the user is told why.
            ShowMessageDlg(QString::fromUtf8(E.what()), GetResString(2787), mtError);
        }
    }
    // Reached after success, failure and cancelling alike, so the list and the tree nodes always
    // show the present state of the model.
    SetupEdits();
    Programs()->TreeViewUI_RefreshChildNodes(true);
}

// ---- One programme -----------------------------------------------------------------------

TYFRM_MesProgram::TYFRM_MesProgram(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    // Held in a member and called through it, so the selection dialog can be exchanged like the
    // file dialogs.
    SelectParameters = &SelectProgramParametersDlg;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* label = Named<QLabel>(this, "lbl_Name", GetResStringColon(1087));
    FName = Named<QLineEdit>(this, "tbx_MesProgNameBtn");
    label->setBuddy(FName);
    FStandard = Named<QCheckBox>(this, "cbx_Standard", GetResString(7494));
    top->addWidget(label);
    top->addWidget(FName, 1);
    top->addWidget(FStandard);
    layout->addLayout(top);
    auto* body = new QHBoxLayout;
    FFields = Named<QListWidget>(this, "LVFields");
    FFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    body->addWidget(FFields, 1);
    auto* buttons = new QVBoxLayout;
    FWork = SpeedButton(this, "SB_Work", 2427, "...");
    FDelete = SpeedButton(this, "SB_Delete", 4200, "\u2715");
    FUp = SpeedButton(this, "SB_Up", 3227, "\u25B2");
    FDown = SpeedButton(this, "SB_Down", 3228, "\u25BC");
    for (QToolButton* b : {FWork, FDelete, FUp, FDown})
        buttons->addWidget(b);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    // textChanged also fires when the program sets the text, so without the FInSetup test filling
    // the frame would write back into the model. The model is changed first, as the refreshes that
    // follow read from it.
    connect(FName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Program()) return;
        Program()->SetName(Text);
        RefreshClassName();
        PropertyChange(208);
        SetupEdits();
    });
    // clicked() comes from the user only, not from setChecked(), so filling the box does not lead
    // here.
    connect(FStandard, &QCheckBox::clicked, this, [this](bool Checked) {
        if (FInSetup || !Program()) return;
        Program()->SetStandardProgram(Checked);
        SetupEdits();
    });
    connect(FWork, &QToolButton::clicked, this, &TYFRM_MesProgram::EditClick);
    connect(FDelete, &QToolButton::clicked, this, &TYFRM_MesProgram::DeleteClick);
    connect(FUp, &QToolButton::clicked, this, [this] { MoveClick(-1); });
    connect(FDown, &QToolButton::clicked, this, [this] { MoveClick(1); });
    // Whether Delete, Up and Down apply depends on the selected row, so they are worked out again
    // on each change of selection.
    connect(FFields, &QListWidget::itemSelectionChanged, this, &TYFRM_MesProgram::ApplyEnabling);
    connect(FFields, &QListWidget::itemDoubleClicked, this, [this] {
        if (Program() && Program()->FRAME_CanEdit()) EditClick();
    });
    SetDesignSize(this, 480, 360);
}

TYClass_MesProgram* TYFRM_MesProgram::Program() const
{
    return QuarvoCast<TYClass_MesProgram>(GetPropertyClassObject());
}

// Signals are blocked while the list is rebuilt, so ApplyEnabling() does not run on a half-filled
// list. Callers must therefore call it themselves afterwards. Without a programme the list stays
// empty.
void TYFRM_MesProgram::FillList()
{
    const QSignalBlocker block(FFields);
    FFields->clear();
    if (!Program()) return;
    QStringList fields;
    Program()->GetFields(fields);
    FFields->addItems(fields);
}

void TYFRM_MesProgram::ApplyEnabling()
{
    const bool canEdit = Program() && Program()->FRAME_CanEdit();
    FName->setReadOnly(!canEdit);
    FStandard->setEnabled(canEdit);
    FWork->setEnabled(canEdit);
    // The row is -1 when nothing is selected, which switches off all three list buttons. With
    // three fields, row 0 allows only Down, row 1 both directions and row 2 only Up; a single
    // field cannot move at all.
    const int row = FFields->selectedItems().isEmpty() ? -1 : FFields->row(FFields->selectedItems().first());
    const bool selected = canEdit && row >= 0;
    FDelete->setEnabled(selected);
    FUp->setEnabled(selected && row > 0);
    FDown->setEnabled(selected && row < FFields->count() - 1);
}

void TYFRM_MesProgram::FillEdits()
{
    const TYClass_MesProgram* p = Program();
    if (!p) return;
    // Each typed letter comes back here through SetupEdits(), so the caret has to stay in place or
    // typing in the middle of a name would be disturbed.
    SetEditTextKeepCaret(FName, p->Name());
    FStandard->setChecked(p->Standard());
    FillList();
    ApplyEnabling();
    const TYClass_MesProgram* other = nullptr;
    if (ShowCompareFrame() && p->Compare_CompareInfo())
        other = QuarvoCast<TYClass_MesProgram>(p->Compare_CompareInfo()->CompareClass);
    // Called without a comparison partner too, so that a red mark from an earlier comparison is
    // taken away. The whole texts are compared: one differing entry marks the list as a whole.
    SetCompareRed(FFields, other && other->FieldList()->Text() != p->FieldList()->Text());
}

void TYFRM_MesProgram::EditClick()
{
    TYClass_MesProgram* p = Program();
    const TYClass_MeasurementDataType* dt = DataTypeAbove(p);
    if (FInSetup || !p || !dt || !p->FRAME_CanEdit() || !SelectParameters) return;
    // The present fields go in as the preselection, and the dialog replaces them in the same list.
    QStringList chosen;
    p->GetFields(chosen);
    // The dialog works on a copy of the data type.
    QuarvoPtr<TY_Quarvo> copy = dt->CreateCopy();
    const auto* dtCopy = QuarvoCast<TYClass_MeasurementDataType>(copy.get());
    if (SelectParameters(p->Name(), GetResString(8349), chosen, dtCopy ? *dtCopy : *dt)) {
        // Reached only on OK; after cancelling, the programme is untouched.
        p->AddList(chosen);
        SetupEdits();
    }
}

// Rows of the list serve directly as indexes into FieldList(). This holds only while both have the
// same order, which is why each change is followed by FillList().
void TYFRM_MesProgram::DeleteClick()
{
    TYClass_MesProgram* p = Program();
    if (FInSetup || !p || FFields->selectedItems().isEmpty()) return;
    const int row = FFields->row(FFields->selectedItems().first());
    p->FieldList()->AtFree(row);
    FillList();
    ApplyEnabling();
}

void TYFRM_MesProgram::MoveClick(int Delta)
{
    TYClass_MesProgram* p = Program();
    if (FInSetup || !p || FFields->selectedItems().isEmpty()) return;
    const int row = FFields->row(FFields->selectedItems().first());
    const int to = row + Delta;
    // The target is checked before anything moves. With A, B, C and row 1, a Delta of -1 gives B,
    // A, C; the same on row 0 does nothing.
    if (to < 0 || to >= FFields->count()) return;
    // FillList() deletes the list items, so the text is copied first and then used to select the
    // moved field again. That lets the user press Up or Down repeatedly.
    const QString moved = FFields->item(row)->text();
    p->FieldList()->MoveItem(row, to);
    FillList();
    const QList<QListWidgetItem*> found = FFields->findItems(moved, Qt::MatchExactly);
    if (!found.isEmpty()) FFields->setCurrentItem(found.first());
    ApplyEnabling();
}

// ---- The parameter selection ---------------------------------------------------------------

bool SelectProgramParametersDlg(const QString& Caption, const QString& Text, QStringList& Chosen,
                                const TYClass_MeasurementDataType& DataType)
{
    QDialog dialog;
    dialog.setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(Text, &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("LVParameters"));
    TQuarvoTextList fields;
    // The dialog offers the fields of the given data type only; a name in Chosen that it does not
    // have gets no row.
    DataType.FIELDDEFS_GetFieldNames(fields, 0);
    for (const TQuarvoTextItem& f : fields) {
        const QString name = ExtractBracketDescriptor(f.Text);
        auto* item = new QListWidgetItem(f.Text, list);
        // The caption contains the field name in brackets. The extracted name is stored with the
        // item, so the result does not depend on the displayed text.
        item->setData(Qt::UserRole, name);
        // Without ItemIsSelectable a row cannot be selected, so the check mark is the only choice
        // it shows.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Case is ignored: a chosen "no3" ticks NO3 and is returned in the data type's spelling.
        item->setCheckState(Chosen.contains(name, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(420, 480);
    // Cancelling returns before Chosen is cleared, so the caller's list stays as it was.
    if (dialog.exec() != QDialog::Accepted) return false;
    // The result is rebuilt in the order of the data type's fields, whatever order the names had
    // when passed in. With nothing ticked it is empty, and the function still returns true.
    Chosen.clear();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            Chosen << list->item(i)->data(Qt::UserRole).toString();
    return true;
}
