/*
 * Moves the validation options of an import job between the options object and the controls, in
 * both directions. SetOptions() binds the object and SetupEdits() fills the controls from it; a
 * change by the user runs Store(), which writes all values back and calls the frame's handler.
 * FInSetup separates the two directions, so that filling does not write. Once a registered frame
 * has been created, SetupEdits() and SetState() pass their work on to it and the own controls stay
 * hidden.
 */
#include "ui/measurements/import/TMesImportValidationFrame.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

#include <cmath>

namespace {

// Splits a day number, whose fraction is the time, into date and time. Milliseconds are decoded
// but dropped, so the result has whole seconds.
QDateTime DayNumberToDateTime(double AValue)
{
    // Start values for parts that the decoding does not set: 30 December 1899, midnight.
    int y = 1899, m = 12, d = 30, h = 0, n = 0, s = 0, ms = 0;
    TryDecodeDate(AValue, y, m, d);
    TryDecodeTime(AValue, h, n, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

// The way back from the control to the day number, again in whole seconds. A part that cannot be
// encoded starts from 0.
double DateTimeToDayNumber(const QDateTime& AValue)
{
    double date = 0, time = 0;
    TryEncodeDate(AValue.date().year(), AValue.date().month(), AValue.date().day(), date);
    TryEncodeTime(AValue.time().hour(), AValue.time().minute(), AValue.time().second(), 0, time);
    return ComposeDateTime(date, time);
}

}  // namespace

TMesImportValidationFrame::TMesImportValidationFrame(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("FOptionsValidationFrame"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    auto box = [this](const char* AName, quint16 AText, bool AColon) {
        auto* b = new QCheckBox(GetResString(AText) + (AColon ? QStringLiteral(":") : QString()), this);
        b->setObjectName(QString::fromLatin1(AName));
        // clicked comes from the user's action and not from setChecked(), so filling the boxes
        // does not store.
        connect(b, &QCheckBox::clicked, this, [this] { Store(); });
        return b;
    };
    CBOptionsCutText = box("CBOptionsCutText", 8929, false);
    CBOptionsIgnorePlausi = box("CBOptionsIgnorePlausi", 8934, false);
    CBOptionsAutoDate = box("CBOptionsAutoDate", 8941, true);
    CBOptionsAutoName = box("CBOptionsAutoName", 8942, true);
    CBOptionsCalcRecordChanges = box("CBOptionsCalcRecordChanges", 8989, false);
    EdAutoDate = new QDateTimeEdit(this);
    EdAutoDate->setObjectName(QStringLiteral("EdAutoDate"));
    EdAutoDate->setCalendarPopup(true);
    EdAutoDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    // Unlike clicked, this signal also comes when the code sets the date, which is why Store() has
    // to check FInSetup.
    connect(EdAutoDate, &QDateTimeEdit::dateTimeChanged, this, [this] { Store(); });
    EDAutoName = new QLineEdit(this);
    EDAutoName->setObjectName(QStringLiteral("EDAutoName"));
    EDAutoName->setMaxLength(40);
    // Stores when the user leaves the field or presses Enter, not at each character, so the
    // listener is not called for half a name.
    connect(EDAutoName, &QLineEdit::editingFinished, this, [this] { Store(); });
    grid->addWidget(CBOptionsCutText, 0, 0, 1, 2);
    grid->addWidget(CBOptionsIgnorePlausi, 1, 0, 1, 2);
    grid->addWidget(CBOptionsAutoDate, 2, 0);
    grid->addWidget(EdAutoDate, 2, 1);
    grid->addWidget(CBOptionsAutoName, 3, 0);
    grid->addWidget(EDAutoName, 3, 1);
    grid->addWidget(CBOptionsCalcRecordChanges, 4, 0, 1, 2);
}

// Null unbinds: Store() then does nothing and the own controls keep what they show.
void TMesImportValidationFrame::SetOptions(TYClass_YMesImportOptionsValidation* AOptions)
{
    FOptions = AOptions;
    if (FOptions)
        FOptions->OnOptionsValidationChanged = [this](QObject*) {
            // The handler is looked up when the change happens, so it may be set after this call.
            if (OnOptionsValidationChanged) OnOptionsValidationChanged();
        };
    if (!FRegistered && FOptions)
        if (const TQuarvoFrameClass* frame =
                QuarvoFrameClasses().FindClassType(&TYClass_YMesImportOptionsValidation::QClass)) {
            // The own controls are hidden before the registered frame is created. Afterwards the
            // new frame would be a direct child too and would be hidden with them.
            for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                w->hide();
            FRegistered = TY3PropertyFrame::CreatePropertySubFrame(
                *frame, this, QStringLiteral("FRM_OptionsValidation"), 0, 0);
            // The constructor installed a grid layout, so the cast holds. Row 5 is the first one
            // below the own controls in rows 0 to 4.
            static_cast<QGridLayout*>(layout())->addWidget(FRegistered, 5, 0, 1, 2);
        }
    if (FRegistered) FRegistered->SetPropertyClassObject(FOptions, nullptr);
    SetupEdits();
}

void TMesImportValidationFrame::SetupEdits()
{
    if (!FOptions) return;
    if (FRegistered) {
        FRegistered->SetupEdits();
        return;
    }
    // Setting the date below raises dateTimeChanged while the name field still shows its old text.
    // Without the flag Store() would write that old name over the one in the options before it is
    // read.
    FInSetup = true;
    CBOptionsCutText->setChecked(FOptions->CutText());
    CBOptionsIgnorePlausi->setChecked(FOptions->IgnorePlausibilityErrors());
    CBOptionsAutoDate->setChecked(FOptions->UseAutoDate());
    EdAutoDate->setDateTime(DayNumberToDateTime(FOptions->AutoDate()));
    CBOptionsAutoName->setChecked(FOptions->UseAutoName());
    EDAutoName->setText(FOptions->AutoName());
    CBOptionsCalcRecordChanges->setChecked(FOptions->CalcRecordChanges());
    CBOptionsCalcRecordChanges->setEnabled(FOptions->CalcRecordChangesEnabled);
    FInSetup = false;
}

void TMesImportValidationFrame::SetState(bool AProtocolShown, bool AWithDateTime,
                                         bool AWithRecordChangeProtocol, bool AWithName)
{
    // The registered frame's own SetState, found by name: it lives in a library above this one.
    if (FRegistered) {
        // The call by name needs an invokable SetState with exactly these four bool parameters. It
        // runs at once; a frame without such a method is left as it is, since the result is not
        // used.
        QMetaObject::invokeMethod(FRegistered, "SetState", Qt::DirectConnection, Q_ARG(bool, AProtocolShown),
                                  Q_ARG(bool, AWithDateTime), Q_ARG(bool, AWithRecordChangeProtocol),
                                  Q_ARG(bool, AWithName));
        return;
    }
    // With the protocol hidden, a date in the data type and no sample name, the date controls are
    // enabled and the name controls are not.
    const bool open = !AProtocolShown;
    CBOptionsCutText->setEnabled(open);
    CBOptionsIgnorePlausi->setEnabled(open);
    CBOptionsAutoDate->setEnabled(open && AWithDateTime);
    EdAutoDate->setEnabled(open && AWithDateTime);
    CBOptionsAutoName->setEnabled(open && AWithName);
    EDAutoName->setEnabled(open && AWithName);
    // The options' own switch decides, as the frame of the options does.
    Q_UNUSED(AWithRecordChangeProtocol);
    CBOptionsCalcRecordChanges->setEnabled(open && FOptions && FOptions->CalcRecordChangesEnabled);
}

// Writes all values, not just the changed one, and announces once after the last, so the listener
// sees a complete set. Spaces around the name are cut.
void TMesImportValidationFrame::Store()
{
    if (FInSetup || !FOptions) return;
    FOptions->SetCutText(CBOptionsCutText->isChecked());
    FOptions->SetIgnorePlausibilityErrors(CBOptionsIgnorePlausi->isChecked());
    FOptions->SetUseAutoDate(CBOptionsAutoDate->isChecked());
    FOptions->SetAutoDate(DateTimeToDayNumber(EdAutoDate->dateTime()));
    FOptions->SetUseAutoName(CBOptionsAutoName->isChecked());
    FOptions->SetAutoName(EDAutoName->text().trimmed());
    FOptions->SetCalcRecordChanges(CBOptionsCalcRecordChanges->isChecked());
    if (OnOptionsValidationChanged) OnOptionsValidationChanged();
}
