// The property frames of the plug-in configuration editor: one
// configuration (its kind, caption, file, versions and, for the kinds that
// name a class, the assembly ID and class name) and its display conditions
// (the node kinds it is offered on, open or closed, and the two further
// switches). Every change goes straight into the bound object.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TQuarvoButtonEdit;
class TQuarvoCustomEdit;

class TYFRM_PluginConfiguration : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PluginConfiguration)
public:
    explicit TYFRM_PluginConfiguration(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QComboBox* CB_PluginType = nullptr;
    TQuarvoCustomEdit* Edit_DisplayName = nullptr;
    TQuarvoButtonEdit* BtnEdit_DLLFile = nullptr;
    TQuarvoCustomEdit* Edit_DLLVersion = nullptr;
    TQuarvoCustomEdit* Edit_RequiredQuarvoVersion = nullptr;
    QLabel* LB_ASM_ID = nullptr;
    TQuarvoCustomEdit* Edit_ASM_ID = nullptr;
    QLabel* LB_ProgID = nullptr;
    TQuarvoCustomEdit* Edit_ProgID = nullptr;
    // The open-file dialog of the file button (tests answer it).
    std::function<QString(const QString& Current, const QString& Filter)> ChooseFile;

protected:
    void FillEdits() override;

private:
    void SetVisibility();
    void ChooseDLLFile();
};

class TYFRM_PluginNode : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PluginNode)
public:
    explicit TYFRM_PluginNode(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QCheckBox* CB_Database = nullptr;
    QCheckBox* CB_Project = nullptr;
    QCheckBox* CB_ObjectQuery = nullptr;
    QCheckBox* CB_MESQuery = nullptr;
    QCheckBox* CB_Object = nullptr;
    QCheckBox* CB_MESPoint = nullptr;
    QGroupBox* Group_NodeState_DB = nullptr;
    QGroupBox* Group_NodeState_Project = nullptr;
    // Open, closed, always, in each group.
    QRadioButton* RB_DB[3] = {};
    QRadioButton* RB_Project[3] = {};
    QCheckBox* CB_NoOtherMethods = nullptr;
    QCheckBox* CB_WaitForFinish = nullptr;

protected:
    void FillEdits() override;

private:
    void SetEnabled();
    void WriteNodeStates();
    void WriteNodeKinds();
};

std::span<const TQuarvoFrameClass* const> PluginFrameClasses();
