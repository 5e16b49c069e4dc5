// The dictionary editor of the system tree (method 70, embedded and kept
// open): one file dictionary in a grid of codes, parameters and type
// parameters with a column per language, the options, graphic and sign of
// the focused code in the current column's language below it with a preview
// of the sign, and the tool bar that saves, inserts and deletes codes and
// opens the settings, languages, tree and usage dialogs. Without the right
// to edit the dictionary it is a viewer.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;
class TDictionaryEditFilter;
class TDictionaryEditModel;
class TYClass_Dictionary;
class TYClass_DictionaryCode;
class TYClass_DictionaryCodeDef;
class TYClass_DictionaryRegistration;
class TYClass_DictionaryRegistrationItem;
struct TCodeEditSign;

// The paint box of the code's sign.
class TDictionarySignPreview : public QWidget {
    Q_OBJECT
public:
    explicit TDictionarySignPreview(QWidget* Parent = nullptr);
    std::function<void(class TQuarvoDC&, const QRect&)> DrawPreview;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TMeth_EditDictionary : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_EditDictionary(QWidget* Parent = nullptr);
    ~TMeth_EditDictionary() override;

    void CreateHintsAndTags() override;
    void SetControlText() override;
    void SetControlStatus() override;
    qint32 GetHelpID() const override { return 3058; }
    void InitMethodForm() override;
    bool PrepareNode() override { return CheckMethodNode(); }
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    void YOMEvent_RemoveObject() override;
    void LanguageChanged() override;

    // Opens the node's dictionary: false for anything but a file dictionary
    // node; a file that does not load passes its error on and keeps nothing.
    bool CheckMethodNode();
    // The sign libraries of the dictionary's languages: the default one's
    // must load (1614), the others' failures are ignored.
    void PrepareDic();
    // Posts the pending edit, saves in edit mode and tells so (1872).
    void DoFileSave();
    quint16 GetColumnLanguage(int FieldIndex) const;
    // The current column's language, -1 without grid.
    qint32 CurrentLanguage() const;
    bool InEditMode() const;
    bool AllowCodeChange() const;

    // The tool bar.
    void SB_SaveClick();
    void SB_InsertCodeClick();
    void SB_DeleteCodeClick();
    void SB_SettingsClick();
    void SB_LanguagesClick();
    void SB_ChangeDefaultLanguageClick();
    void SB_TreeClick();
    void SB_DependenciesClick();
    void BTSigDlgClick();
    void BTCodeTypesClick();

    // Every code has a long text (the dictionary's check, 1769); the first
    // without one is focused, and told of when asked.
    bool CodesValidForSave(bool ShowMessage);
    // The button of a long-text cell: the localized long texts of the
    // focused code's definition at position (column - 3) edited in the
    // localized-strings dialog; on OK Text is their text in the resource
    // language of the definition's translation type (true). A definition
    // without localized texts has nothing to edit.
    bool UserButtonContent(int SourceRow, int Column, QString& Text);
    // Finishes the cell being edited; false when its text was refused.
    bool PostPendingEdit(bool ShowMessage);
    // The focused row's model objects (none when another kind is focused).
    TYClass_DictionaryCode* FocusedCode() const;
    int FocusedRow() const;
    // Focuses the row of the model (source) index, in the current column.
    void FocusRow(int SourceRow, int Column = 0);
    // The focused code's sign for the current language, as the sign dialog
    // and the preview take it.
    TCodeEditSign FocusedSign() const;
    void DrawMonBox(class TQuarvoDC& DC, const QRect& Rect) const;
    TDictionaryEditModel* GridModel() const { return FModel; }
    TDictionaryEditFilter* GridFilter() const { return FFilter; }

    // ---- Fields ----
    TYClass_DictionaryRegistrationItem* FDicRegItem = nullptr;  // the node's
    TYClass_Dictionary* FCurrentDic = nullptr;                  // the registration's
    QTableView* FEditGrid = nullptr;
    QString FCodeBefore;
    bool FDicChanged = false;
    bool FDicRegChanged = false;
    bool InEditSet = false;

    // ---- Controls ----
    QLabel* CaptionPanel = nullptr;
    QWidget* PN_Tools = nullptr;
    QToolButton* SB_Save = nullptr;
    QToolButton* SB_InsertCode = nullptr;
    QToolButton* SB_DeleteCode = nullptr;
    QToolButton* SB_Settings = nullptr;
    QToolButton* SB_Languages = nullptr;
    QToolButton* SB_ChangeDefaultLanguage = nullptr;
    QToolButton* SB_Tree = nullptr;
    QToolButton* SB_Dependencies = nullptr;
    QToolButton* SB_Help = nullptr;
    QLabel* LBFilter = nullptr;
    QLineEdit* EDFilter = nullptr;
    QLabel* LBHint = nullptr;
    QWidget* PNGrid = nullptr;
    QWidget* PNCodeOpt = nullptr;
    QWidget* PNCodeSign = nullptr;
    QComboBox* CBBTrNType = nullptr;
    QCheckBox* CBSyntaxOptionColon = nullptr;
    QCheckBox* CBSyntaxOptionParenthesis = nullptr;
    QCheckBox* CBGraphicOptionRemoveSign = nullptr;
    QCheckBox* CBTranslateOptionRemoveSeparator = nullptr;
    QCheckBox* CBTranslateOptionUseCommaSeparator = nullptr;
    QCheckBox* CBSyntaxOptionMeasurementPoint = nullptr;
    QCheckBox* CBSyntaxOptionWellDesignPoint = nullptr;
    QCheckBox* CBTranslateOptionTopDepthOnly = nullptr;
    QComboBox* CBGroup = nullptr;
    QComboBox* CBSpezGraphic = nullptr;
    QSpinBox* EdInt = nullptr;
    QLineEdit* EdNormText = nullptr;
    QSpinBox* REGrafikTyp = nullptr;
    QSpinBox* REGrfSymb = nullptr;
    QSpinBox* RELineType = nullptr;
    QSpinBox* REDrawOrder = nullptr;
    QSpinBox* RETextAlign = nullptr;
    QSpinBox* REProzentWert = nullptr;
    QLineEdit* EdFormel = nullptr;
    QLineEdit* EDCat = nullptr;
    QComboBox* DDGram = nullptr;
    QCheckBox* CBUseGram = nullptr;
    QPushButton* BTSigDlg = nullptr;
    QPushButton* BTCodeTypes = nullptr;
    TDictionarySignPreview* MonBox = nullptr;

    // The localized-strings dialog of UserButtonContent
    // (EditLocalizeStringsDlg unless set); true on OK.
    std::function<bool(const QString& Caption, class TYClass_LocalizeStrings& Strings)> EditLongTexts;
    // The registration the editor works with (the program's when unset).
    TYClass_DictionaryRegistration* Registration() const;
    TYClass_DictionaryRegistration* FRegistration = nullptr;

private:
    void BuildGrid();
    void FreeGrid();
    void RebuildGrid();
    // The save step: only in edit mode; the grid is built again even when
    // the save fails (the error passes on).
    void SaveStep();
    void FillOptionPanel();
    void EditChange(QObject* Sender);
    void ConnectOptionControls();
    QList<QWidget*> OptionControls() const;
    void ModelChanged();
    TYClass_DictionaryCodeDef* FocusedDefNeeded() const;

    TDictionaryEditModel* FModel = nullptr;
    TDictionaryEditFilter* FFilter = nullptr;
};

void RegisterEditDictionaryMethod();
void UnregisterEditDictionaryMethod();
