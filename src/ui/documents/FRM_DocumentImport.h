// The property frames of the document import: one import rule (with its
// example test), the read-only preview of what a rule makes of a list of
// files, and the link information of a dictionary registration's local
// override.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>
#include <span>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QTreeWidget;
class TYClass_DocImportDepths;
class TYClass_DocumentImportRegExStandard;
class TYClass_DRIL_LinkInfo;

class TYFRM_DocumentImportRegExStandard : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DocumentImportRegExStandard)
public:
    explicit TYFRM_DocumentImportRegExStandard(QWidget* Parent = nullptr);
    ~TYFRM_DocumentImportRegExStandard() override;

    QLabel* lbl_Name = nullptr;
    QLineEdit* tbx_Name = nullptr;
    QLabel* lbl_RegEx = nullptr;
    QPlainTextEdit* mem_RegEx = nullptr;
    QLabel* lbl_Example = nullptr;
    QLineEdit* tbx_Example = nullptr;
    QCheckBox* cbx_Default = nullptr;
    QToolButton* spd_Info = nullptr;
    QLabel* lbl_ShowInfo = nullptr;
    QLabel* lbl_Type = nullptr;
    QComboBox* dd_Type = nullptr;
    // The compiler's complaint about the pattern (hidden when it compiles).
    QLabel* lbl_PatternError = nullptr;

    // Shows the results of the example test (the modal property dialog,
    // caption 7976, 480 wide, at the frame's centre); tests put their own.
    std::function<void(TYClass_DocImportDepths& Results, QPoint At)> ShowPreview;

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // Runs the rule on its example and shows the results.
    void TestExample();

protected:
    void FillEdits() override;

private:
    TYClass_DocumentImportRegExStandard* Rule() const;
    void FillFrom(const TYClass_DocumentImportRegExStandard& Rule);
    void ShowPatternError(const QString& Pattern);
    // The standard example shown in help mode; the edited rule stays.
    QuarvoPtr<TYClass_DocumentImportRegExStandard> FHelpRule;
};

class TYFRM_DocImportDepths : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DocImportDepths)
public:
    explicit TYFRM_DocImportDepths(QWidget* Parent = nullptr);

    QLabel* lbl_Hint = nullptr;
    QTreeWidget* tree_Results = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_DRIL_LinkInfo : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DRIL_LinkInfo)
public:
    explicit TYFRM_DRIL_LinkInfo(QWidget* Parent = nullptr);

    QLabel* lbl_BaseURL = nullptr;
    QLineEdit* tbx_BaseURL = nullptr;
    QCheckBox* cbx_UseLinkInfo = nullptr;

    // Always valid; a base address without a closing "/" gets one, so that
    // the page path follows directly.
    bool FrameIsValid(bool ShowErrorMessage) override;

protected:
    void FillEdits() override;

private:
    TYClass_DRIL_LinkInfo* LinkInfo() const;
};

std::span<const TQuarvoFrameClass* const> DocumentImportFrameClasses();
