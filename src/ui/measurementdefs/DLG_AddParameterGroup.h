// The two small editors of one parameter group of a data type: the dialog
// that the parameter groups frame opens to add or edit a group (on a copy,
// assigned back on OK), and the group's own property frame.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/measurementdefs/MeasurementDefRules.h"

#include <QPoint>

class QLineEdit;
class QPushButton;
class TQuarvoEditNotify;
class TYClass_MeasurementParameterGroup;

class TAddParameterGroup : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TAddParameterGroup(QWidget* Parent = nullptr);
    ~TAddParameterGroup() override;

    // Edits a copy of Group (not owned; it stays unchanged until OK). In add
    // mode the short name may be typed only while the group has none; in
    // edit mode it never may and every short name passes.
    void Prepare(TYClass_MeasurementParameterGroup* Group, QPoint At, bool EditMode);
    // The OK: the copy's short name checked once more; on success the copy
    // is assigned to the group and true returned, else the error is shown
    // (caption 2787) and the dialog stays.
    bool TryAccept();
    // The group edited (after TryAccept: with the changes).
    TYClass_MeasurementParameterGroup* Result() const { return FGroup; }
    // The check the short-name box shows; its message 0 when it passes.
    TShortNameCheck ShortNameCheck() const;
    TYClass_MeasurementParameterGroup* Copy() const;

private:
    void NameChanged(const QString& Text);
    void NameButton();
    void ShortNameChanged(const QString& Text);
    void UpdateOK();
    QStringList SiblingDescriptors() const;

    TYClass_MeasurementParameterGroup* FGroup = nullptr;
    QuarvoPtr<TY_Quarvo> FCopy;
    bool FEditMode = false;
    bool FSetup = false;
    QLineEdit* FName = nullptr;
    QLineEdit* FShortName = nullptr;
    TQuarvoEditNotify* FShortNameNotify = nullptr;
    QPushButton* FOK = nullptr;
};

// The dialog modal at At; true on OK.
bool AddParameterGroupDlg(TYClass_MeasurementParameterGroup* Group, QPoint At);
bool EditParameterGroupDlg(TYClass_MeasurementParameterGroup* Group, QPoint At);

class TYFRM_MeasurementParameterGroup : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementParameterGroup)
public:
    explicit TYFRM_MeasurementParameterGroup(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementParameterGroup* Group() const;
    QLineEdit* FShortName = nullptr;
    QLineEdit* FLongName = nullptr;
};
