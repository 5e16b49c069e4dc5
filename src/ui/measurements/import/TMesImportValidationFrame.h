// The field options of the import page: the validation options of the job
// (shorten texts, ignore plausibility, a date and a sample name for records
// without, the record change protocol), each change written into the
// options object at once and announced, so that the wizard rebuilds its
// preview. When the frame registry has a frame for the options (the
// measurement definitions register one), that frame is shown instead of
// these controls and its changes are announced the same way.
#pragma once

#include <QDateTimeEdit>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class TY3PropertyFrame;
class TYClass_YMesImportOptionsValidation;

class TMesImportValidationFrame : public QWidget {
    Q_OBJECT
public:
    explicit TMesImportValidationFrame(QWidget* AParent = nullptr);

    // Binds the options (not owned) and fills the controls.
    void SetOptions(TYClass_YMesImportOptionsValidation* AOptions);
    // Fills the controls again from the options, without notifications.
    void SetupEdits();
    // Enables the controls: nothing while the protocol is shown; the date
    // only with a data type of date and time, the name only with a sample
    // name; the change protocol when the options allow it.
    void SetState(bool AProtocolShown, bool AWithDateTime, bool AWithRecordChangeProtocol, bool AWithName);

    // After every change the user made.
    std::function<void()> OnOptionsValidationChanged;
    // The registered frame shown instead of the own controls; null without one.
    QWidget* RegisteredFrame() const { return FRegistered; }

    QCheckBox* CBOptionsCutText = nullptr;
    QCheckBox* CBOptionsIgnorePlausi = nullptr;
    QCheckBox* CBOptionsAutoDate = nullptr;
    QDateTimeEdit* EdAutoDate = nullptr;
    QCheckBox* CBOptionsAutoName = nullptr;
    QLineEdit* EDAutoName = nullptr;
    QCheckBox* CBOptionsCalcRecordChanges = nullptr;

private:
    void Store();

    TYClass_YMesImportOptionsValidation* FOptions = nullptr;
    bool FInSetup = false;
    TY3PropertyFrame* FRegistered = nullptr;  // a child
};
