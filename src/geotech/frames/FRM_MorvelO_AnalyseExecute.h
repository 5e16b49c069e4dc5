// The frames of the analysis execution: the execution itself (name, unit
// system, comment, the count of variations, its input values, the results
// a post-processing analysis considers, and Run), the list of the
// considered results, and one result type of a post-processing definition.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TQuarvoPanel;
class TQuarvoSpinEdit;
class TYClass_MorvelO_AnalyseExecute;
class TYClass_MorvelO_Analyse_ExeResults;
class TYClass_Morvel_Analyse_ExeResultType;
class TYFRM_InputPropertiesValues;
class TYFRM_InputPropertyValue;
class TYFRM_MorvelO_Analyse_ExeResults;

// The folder the kernel's files are copied into when "Copy engine result
// files" is ticked: a private folder below the system's temporary folder
// (the fixed drive folder of the caption does not exist here).
QString MorvelCopyResultFilesFolder();

class TYFRM_MorvelO_AnalyseExecute : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_AnalyseExecute)
public:
    explicit TYFRM_MorvelO_AnalyseExecute(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TYClass_MorvelO_AnalyseExecute* Execute() const;

    void Edit_NameChange();
    void Memo_CommentChange();
    void CBUnitSystemChange();
    void Btn_RunClick();
    void BTDebugClick();
    // The variation label with sums recomputed.
    void RefreshVarCount();
    // A chooser changed: the sums again and the change reported.
    void ChooserChange();

    TQuarvoPanel* Panel_Top = nullptr;
    QLabel* LB_Name = nullptr;
    QLineEdit* Edit_Name = nullptr;
    QLabel* LBUnitSystem = nullptr;
    QComboBox* CBUnitSystem = nullptr;
    QLabel* LBComment = nullptr;
    QPlainTextEdit* Memo_Comment = nullptr;
    QLabel* LBVarCount = nullptr;
    TQuarvoPanel* Panel_InputSection = nullptr;
    TYFRM_InputPropertiesValues* SubFrameProps = nullptr;
    TQuarvoPanel* Panel_ActionAndGroundMass = nullptr;
    TYFRM_InputPropertyValue* SubFrameActions = nullptr;
    TYFRM_InputPropertyValue* SubFrameGroundMasses = nullptr;
    TQuarvoPanel* PN_PostProcResults = nullptr;
    QLabel* LBExeResults = nullptr;
    TYFRM_MorvelO_Analyse_ExeResults* ExeResultsFrame = nullptr;
    TQuarvoPanel* Panel_Run = nullptr;
    QPushButton* Btn_Run = nullptr;
    QPushButton* BTDebug = nullptr;
    QCheckBox* CBCopyResultFiles = nullptr;
    QPushButton* btn_ReadXML = nullptr;

protected:
    void FillEdits() override;

private:
    void StackPanels();
};

class TYFRM_MorvelO_Analyse_ExeResults : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_Analyse_ExeResults)
public:
    explicit TYFRM_MorvelO_Analyse_ExeResults(QWidget* Parent = nullptr);

    void SetFrameEditMode(bool EditMode) override;
    TYClass_MorvelO_Analyse_ExeResults* Results() const;
    void FillTree();
    void UpdateButtons();
    void SB_AddClick();
    void SB_DeleteClick();

    QTreeWidget* TLResults = nullptr;
    QToolButton* SB_Add = nullptr;
    QToolButton* SB_Delete = nullptr;

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;
};

class TYFRM_Morvel_Analyse_ExeResultType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Analyse_ExeResultType)
public:
    explicit TYFRM_Morvel_Analyse_ExeResultType(QWidget* Parent = nullptr);

    TYClass_Morvel_Analyse_ExeResultType* ResultType() const;
    void CbxAnalysisTypesChange();
    void EDMinChange();
    void EDMaxChange();

    QLabel* LBAnalysisType = nullptr;
    QComboBox* CbxAnalysisTypes = nullptr;
    QLabel* LBNumber = nullptr;
    QLabel* LBMin = nullptr;
    TQuarvoSpinEdit* EDMin = nullptr;
    QLabel* LBMax = nullptr;
    TQuarvoSpinEdit* EDMax = nullptr;

protected:
    void FillEdits() override;
};
