/*
 * Edits the options of a measurement import in two property frames, one for how records are added
 * or updated and one for validation. FillEdits copies the bound options object into the controls,
 * and the signal handlers write each change straight back, so there is no separate save step.
 * Handlers do nothing while FInSetup is set or no options are bound. The validation frame also
 * reports its changes through a callback held by the options object; the record frame does not.
 * SetState decides in both frames which controls can be used.
 */
#include "ui/measurementdefs/FRM_YMesImportOptions.h"

#include "model/measurements/import/TYClass_YMesImport.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_YMesImportOptionsrecords)
QUARVO_FRAME_IMPL(TYFRM_YMesImportOptionsValidation)

using namespace SatelliteFrames;

// ---- Record options ----------------------------------------------------------------

TYFRM_YMesImportOptionsrecords::TYFRM_YMesImportOptionsrecords(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* grid = new QGridLayout(this);
    FAdd = Named<QCheckBox>(this, "CBAddRecords", GetResString(8898));
    FUpdate = Named<QCheckBox>(this, "CBUpdateRecords", GetResString(8899));
    // The item order is fixed by two other places: the activated handler turns 0, 1 and 2 into
    // date, name and ID, and FillEdits maps them back. A new or moved item needs both changed.
    FSearch = Named<QComboBox>(this, "CBSearchField");
    // The stored key "sample ID" has an item of its own, so that showing it
    // does not turn it into "sample name".
    FSearch->addItems(
        {GetResString(1944) + QLatin1Char('/') + GetResString(1945), GetResString(1943), GetResString(3670)});
    FSearchLabel = Named<QLabel>(this, "LBSearchField", GetResStringColon(1693));
    FSearchLabel->setBuddy(FSearch);
    FFull = Named<QRadioButton>(this, "RBUpdateFull", GetResString(8900));
    FPart = Named<QRadioButton>(this, "RBUpdatePart", GetResString(8901));
    FIgnore = Named<QRadioButton>(this, "RBIgnore", GetResString(8902));
    grid->addWidget(FAdd, 0, 0, 1, 2);
    grid->addWidget(FUpdate, 1, 0, 1, 2);
    grid->addWidget(FSearchLabel, 2, 0);
    grid->addWidget(FSearch, 2, 1);
    grid->addWidget(FFull, 3, 0, 1, 2);
    grid->addWidget(FPart, 4, 0, 1, 2);
    grid->addWidget(FIgnore, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);

    // The clicked signal comes from the user and not from setChecked, so filling the box does not
    // write to the options.
    connect(FAdd, &QCheckBox::clicked, this, [this](bool Checked) {
        if (!FInSetup && Options()) Options()->SetAddRecords(Checked);
    });
    connect(FUpdate, &QCheckBox::clicked, this, [this](bool Checked) {
        if (FInSetup || !Options()) return;
        Options()->SetUpdateRecords(Checked);
        // The search key and the update types depend on this box, so they are enabled or disabled
        // at once.
        SetState();
    });
    connect(FSearch, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !Options()) return;
        Options()->SetSearchBy(Index == 0 ? ymirsb_SmpDate : Index == 1 ? ymirsb_SmpName : ymirsb_SmpID);
    });
    // All three buttons share one slot, which reads the checked states instead of being told which
    // button was clicked. The buttons exclude each other because they have the same parent.
    for (QRadioButton* b : {FFull, FPart, FIgnore})
        connect(b, &QRadioButton::clicked, this, &TYFRM_YMesImportOptionsrecords::StoreUpdateType);
    SetDesignSize(this, 380, 0);
}

// Asks for the bound object on every call, so no pointer can go stale when the frame is bound to
// another one. Callers test the result for null.
TYClass_YMesImportOptionsRecords* TYFRM_YMesImportOptionsrecords::Options() const
{
    return QuarvoCast<TYClass_YMesImportOptionsRecords>(GetPropertyClassObject());
}

// Ignore is what remains when neither of the other two buttons is checked.
void TYFRM_YMesImportOptionsrecords::StoreUpdateType()
{
    if (FInSetup || !Options()) return;
    Options()->SetUpdateType(FFull->isChecked()   ? ymirup_Replace
                             : FPart->isChecked() ? ymirup_Extend
                                                  : ymirup_Ignore);
}

void TYFRM_YMesImportOptionsrecords::FillEdits()
{
    const TYClass_YMesImportOptionsRecords* o = Options();
    if (!o) return;
    const TYMesImportRecordUpdateType type = o->UpdateType();
    FFull->setChecked(type == ymirup_Replace);
    FPart->setChecked(type == ymirup_Extend);
    // Any stored type other than replace or extend shows as ignore. The stored value itself stays
    // until a button is clicked.
    FIgnore->setChecked(type != ymirup_Replace && type != ymirup_Extend);
    FAdd->setChecked(o->AddRecords());
    FUpdate->setChecked(o->UpdateRecords());
    const int key = o->SearchBy();
    // A key that is neither name nor ID shows as the first item, the sample date.
    FSearch->setCurrentIndex(key == ymirsb_SmpName ? 1 : key == ymirsb_SmpID ? 2 : 0);
    SetState();
}

void TYFRM_YMesImportOptionsrecords::SetState()
{
    const bool update = Options() && Options()->UpdateRecords();
    // The list type is spelled out because the pointers have different classes and no common type
    // would be deduced. With no options bound, all five controls are disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{FSearchLabel, FSearch, FFull, FPart, FIgnore})
        w->setEnabled(update);
}

// ---- Validation options ------------------------------------------------------------

TYFRM_YMesImportOptionsValidation::TYFRM_YMesImportOptionsValidation(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    // A replaceable function, so the name can be supplied without opening a dialog. Its limit of
    // 40 characters matches the edit's maximum length below.
    InputName = [](QString& Name, QPoint At) {
        return InputStringDlg(Name, GetResStringColon(8942), false, 40, At);
    };
    auto* grid = new QGridLayout(this);
    FCutText = Named<QCheckBox>(this, "CBOptionsCutText", GetResString(8929));
    FIgnorePlausi = Named<QCheckBox>(this, "CBOptionsIgnorePlausi", GetResString(8934));
    FAutoDate = Named<QCheckBox>(this, "CBOptionsAutoDate", GetResStringColon(8941));
    FDate = Named<TQuarvoCxDateEdit>(this, "EdAutoDate");
    FAutoName = Named<QCheckBox>(this, "CBOptionsAutoName", GetResStringColon(8942));
    FName = Named<QLineEdit>(this, "EDAutoName");
    FName->setMaxLength(40);
    // Lets eventFilter see the edit receive the focus, which is what opens the name dialog.
    FName->installEventFilter(this);
    FCalcChanges = Named<QCheckBox>(this, "CBOptionsCalcRecordChanges", GetResString(8989));
    grid->addWidget(FCutText, 0, 0, 1, 2);
    grid->addWidget(FIgnorePlausi, 1, 0, 1, 2);
    grid->addWidget(FAutoDate, 2, 0);
    grid->addWidget(FDate, 2, 1);
    grid->addWidget(FAutoName, 3, 0);
    grid->addWidget(FName, 3, 1);
    grid->addWidget(FCalcChanges, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    // Connects a check box to its setter. Set is captured by value because the inner lambda
    // outlives this call. The setter runs before Changed, so a listener already reads the new
    // value.
    auto box = [this](QCheckBox* Box, void (TYClass_YMesImportOptionsValidation::*Set)(bool)) {
        connect(Box, &QCheckBox::clicked, this, [this, Set](bool Checked) {
            if (FInSetup || !Options()) return;
            (Options()->*Set)(Checked);
            Changed();
        });
    };
    box(FCutText, &TYClass_YMesImportOptionsValidation::SetCutText);
    box(FIgnorePlausi, &TYClass_YMesImportOptionsValidation::SetIgnorePlausibilityErrors);
    box(FAutoDate, &TYClass_YMesImportOptionsValidation::SetUseAutoDate);
    box(FAutoName, &TYClass_YMesImportOptionsValidation::SetUseAutoName);
    box(FCalcChanges, &TYClass_YMesImportOptionsValidation::SetCalcRecordChanges);
    // Unlike clicked, textChanged also fires when code sets the text, so the FInSetup test is what
    // stops FillEdits from writing the date back. An empty or half-typed date leaves the stored
    // one as it was.
    connect(FDate, &QLineEdit::textChanged, this, [this] {
        // A date being typed is taken once it reads as one.
        if (FInSetup || !Options() || !FDate->IsValidText() || FDate->QuarvoDate() <= 0) return;
        Options()->SetAutoDate(FDate->QuarvoDate());
        Changed();
    });
    // The textEdited signal is not sent for setText, so only typing arrives here; EditName stores
    // the dialog's result itself.
    connect(FName, &QLineEdit::textEdited, this, [this](const QString& Text) {
        if (FInSetup || !Options()) return;
        Options()->SetAutoName(Text);
        Changed();
    });
    SetDesignSize(this, 380, 0);
}

TYClass_YMesImportOptionsValidation* TYFRM_YMesImportOptionsValidation::Options() const
{
    return QuarvoCast<TYClass_YMesImportOptionsValidation>(GetPropertyClassObject());
}

// The callback is optional and belongs to the options object, so it goes along with the object
// when another one is bound.
void TYFRM_YMesImportOptionsValidation::Changed()
{
    if (Options() && Options()->OnOptionsValidationChanged) Options()->OnOptionsValidationChanged(this);
}

void TYFRM_YMesImportOptionsValidation::FillEdits()
{
    const TYClass_YMesImportOptionsValidation* o = Options();
    if (!o) return;
    FCutText->setChecked(o->CutText());
    FIgnorePlausi->setChecked(o->IgnorePlausibilityErrors());
    FAutoDate->setChecked(o->UseAutoDate());
    FDate->SetQuarvoDate(o->AutoDate());
    FAutoName->setChecked(o->UseAutoName());
    SetEditTextKeepCaret(FName, o->AutoName());
    FCalcChanges->setChecked(o->CalcRecordChanges());
    // This flag is kept in the options object by SetState, so a refill shows the box as it was
    // last allowed.
    FCalcChanges->setEnabled(o->CalcRecordChangesEnabled);
}

// The event is passed on, not consumed, so the edit still handles its focus normally. The timer is
// tied to this frame and is dropped if the frame is destroyed first.
bool TYFRM_YMesImportOptionsValidation::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FName && Event->type() == QEvent::FocusIn && !FInSetup)
        // After the focus change is through: the dialog takes the focus itself.
        QTimer::singleShot(0, this, &TYFRM_YMesImportOptionsValidation::EditName);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_YMesImportOptionsValidation::EditName()
{
    TYClass_YMesImportOptionsValidation* o = Options();
    // Checked again because the call arrives later from the event loop, when the frame may be in
    // setup or without options.
    if (FInSetup || !o || !InputName) return;
    QString name = o->AutoName();
    if (InputName(name, FName->mapToGlobal(QPoint(0, 0)))) {
        // Only trailing spaces go: "Run 7  " becomes "Run 7", leading spaces stay, and a name of
        // nothing but spaces becomes empty.
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        // Confirming the dialog without a change neither writes nor notifies.
        if (name != o->AutoName()) {
            {
                const QSignalBlocker block(FName);
                FName->setText(name);
            }
            o->SetAutoName(name);
            Changed();
        }
    }
    // Runs after a cancel too. If the focus went back to the name edit, the filter would see it
    // and open the dialog again.
    FAutoName->setFocus();
}

// ShowProtocolOnly overrules the other three arguments and disables every control here. The date
// and name edits follow these arguments, not their check boxes.
void TYFRM_YMesImportOptionsValidation::SetState(bool ShowProtocolOnly, bool WithDateTime,
                                                 bool WithRecordChangeProtocol, bool WithName)
{
    const bool open = !ShowProtocolOnly;
    FCutText->setEnabled(open);
    FIgnorePlausi->setEnabled(open);
    FAutoDate->setEnabled(open && WithDateTime);
    FDate->setEnabled(open && WithDateTime);
    FAutoName->setEnabled(open && WithName);
    FName->setEnabled(open && WithName);
    // Stored even when ShowProtocolOnly is set: SetState(true, true, true, true) disables the box
    // but records true for the next FillEdits.
    if (Options()) Options()->CalcRecordChangesEnabled = WithRecordChangeProtocol;
    FCalcChanges->setEnabled(open && WithRecordChangeProtocol);
}
