// The frames of a database's virtual projects: the switch with the default
// settings, and one object type's project field.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QPushButton;
class TYClass_VirtualProjectManagement;
class TYClass_VirtualProjectSetting;

// Every setting removed, then one per object type of the program's
// definitions, in their order, whose main general-data table offers
// projects in databases of unique location IDs with a project name field.
void GenerateVirtualProjectDefaults(TYClass_VirtualProjectManagement& Management);
// The character fields of the main general-data table of the setting's
// object type, in field order; empty when the type or the table is unknown.
QStringList VirtualProjectFieldNames(const TYClass_VirtualProjectSetting& Setting);

class TYFRM_VirtualProjectManagement : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_VirtualProjectManagement)
public:
    explicit TYFRM_VirtualProjectManagement(QWidget* Parent = nullptr);

    QCheckBox* CheckUseVirtualProjects;
    QPushButton* Btn_Autofill;

    void Btn_AutofillClick();

protected:
    void FillEdits() override;

private:
    TYClass_VirtualProjectManagement* Management() const;
    void RefreshChildNodes();
};

class TYFRM_VirtualProjectSetting : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_VirtualProjectSetting)
public:
    explicit TYFRM_VirtualProjectSetting(QWidget* Parent = nullptr);

    QComboBox* Cbx_ProjectField;

protected:
    void FillEdits() override;

private:
    TYClass_VirtualProjectSetting* Setting() const;
};
