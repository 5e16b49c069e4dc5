// The two option pages of a measurement import job: the record options
// (add records; search existing ones by a key and replace, extend or keep
// them) and the validation options (shorten texts, ignore plausibility, a
// date and a sample name for records without, the change protocol). Every
// change goes straight into the options object.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TQuarvoCxDateEdit;
class TYClass_YMesImportOptionsRecords;
class TYClass_YMesImportOptionsValidation;

class TYFRM_YMesImportOptionsrecords : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YMesImportOptionsrecords)
public:
    explicit TYFRM_YMesImportOptionsrecords(QWidget* Parent = nullptr);
    // The search key and the update kinds are enabled exactly while
    // existing records are updated.
    void SetState();

protected:
    void FillEdits() override;

private:
    TYClass_YMesImportOptionsRecords* Options() const;
    void StoreUpdateType();

    QCheckBox* FAdd = nullptr;
    QCheckBox* FUpdate = nullptr;
    QLabel* FSearchLabel = nullptr;
    QComboBox* FSearch = nullptr;
    QRadioButton* FFull = nullptr;
    QRadioButton* FPart = nullptr;
    QRadioButton* FIgnore = nullptr;
};

class TYFRM_YMesImportOptionsValidation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YMesImportOptionsValidation)
public:
    explicit TYFRM_YMesImportOptionsValidation(QWidget* Parent = nullptr);
    // Enables the controls for the import window: nothing but the change
    // protocol while the protocol is shown; the date only for a data type
    // with date and time, the name only for one with sample names. The
    // change protocol may be chosen when the data type keeps one (written
    // into the options' CalcRecordChangesEnabled).
    Q_INVOKABLE void SetState(bool ShowProtocolOnly, bool WithDateTime, bool WithRecordChangeProtocol,
                              bool WithName);

    // The one-line text dialog for the sample name (tests replace it):
    // true with a new text.
    std::function<bool(QString& Name, QPoint At)> InputName;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_YMesImportOptionsValidation* Options() const;
    // Tells the options' listener, with this frame as sender.
    void Changed();
    void EditName();

    QCheckBox* FCutText = nullptr;
    QCheckBox* FIgnorePlausi = nullptr;
    QCheckBox* FAutoDate = nullptr;
    TQuarvoCxDateEdit* FDate = nullptr;
    QCheckBox* FAutoName = nullptr;
    QLineEdit* FName = nullptr;
    QCheckBox* FCalcChanges = nullptr;
};
