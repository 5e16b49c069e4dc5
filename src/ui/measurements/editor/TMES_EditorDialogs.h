// The small modal dialogs of the measurement editor's commands: the work
// status of values, the measuring point that selected records go to, the
// groups of records that share a time stamp, and a series of new records
// from a time interval file. Each is a class with a non-modal interface
// (Prepare, TryAccept, Result) and a routine that runs it modally; none of
// them touches the database.
#pragma once

#include "core/TY_Object.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTreeWidget;
class TYClass_FieldDefs;
class TYClass_MeasurementDataType;
class TYClass_Table;

// How the routines below run their dialog: modally by default; the tests
// fill the dialog and press its buttons instead. True when it was accepted.
inline std::function<bool(QDialog& Dialog)> MesEditorDialogRunner;
bool RunMesEditorDialog(QDialog& Dialog);

// ---- Work status ---------------------------------------------------------------------------------

// The five work states: code and resource of the text, in code order.
struct TMesWorkStatus {
    int Code;
    quint32 ResID;
};
const QList<TMesWorkStatus>& WorkStatusTable();
// The code (1 to 5) whose text in the user language equals the text; 0 for none.
int WorkStatusCode(const QString& Text);

// Scope of a work status: 0 all columns and rows, 1 row, 2 column, 3 cell.
class TDlgExtMesDataAllRecords : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgExtMesDataAllRecords(QWidget* Parent = nullptr);
    void Prepare();
    bool TryAccept();
    // True with a code from the table and a scope; Code is its decimal text.
    bool Result(QString& Code, int& Scope) const;

    QComboBox* LCb_LabCondition = nullptr;
    QRadioButton* RdB_Row = nullptr;
    QRadioButton* RdB_Col = nullptr;
    QRadioButton* RdB_Cell = nullptr;
    QCheckBox* CBx_All = nullptr;
    QPushButton* BtnOk = nullptr;
};
bool ShowExtMesDataAllRecords(QString& Code, int& Scope);

// ---- Assignment to a measuring point ----------------------------------------------------------

class TDlg_MesEdit_MesPointLink : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MesEdit_MesPointLink(QWidget* Parent = nullptr);
    void Prepare(const QStringList& Names);
    bool TryAccept();
    // The chosen line after OK, else -1; Option 0 move, 1 copy, set either way.
    int Result(int& Option) const;

    QListWidget* MesPointList = nullptr;
    QRadioButton* RdB_Option1 = nullptr;
    QRadioButton* RdB_Option2 = nullptr;
    QPushButton* BtnOk = nullptr;
};
int ShowMesPointLinkDialog(const QStringList& Names, int& Option);

// ---- Combine records -----------------------------------------------------------------------------

class TFrmCompact : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFrmCompact(QWidget* Parent = nullptr);
    void Prepare(const TYClass_Table* DataTable);
    // "Collect datasets for compilation": the groups of the table; 8819 when none.
    void CollectRecords();
    // Removes the selected group from both lists.
    void DeleteSelected();
    bool TryAccept();
    // After OK: the group entries appended to the list; true.
    bool Result(QStringList& List) const;
    const QStringList& MultiList() const { return FMultiList; }

    QCheckBox* CBxUseSmpName = nullptr;
    QPushButton* BtnRecordsForCompact = nullptr;
    QListWidget* LBxCompactRecords = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnOk = nullptr;

private:
    void UpdateButtons();
    const TYClass_Table* FDataTable = nullptr;
    QStringList FMultiList;
};
bool ShowCompactDialog(QStringList& List, const TYClass_Table* DataTable);

// ---- Several records from a time interval file ------------------------------------------------

// The lines of an interval file: "<minutes>;<name>[;...]". Minutes are a
// whole number of 0 or more, blanks around it allowed, no sign; the name is
// the second field, trimmed, and must not be empty. Empty lines are passed
// over. BadLines gets the 1-based numbers of the lines that break this; with
// any of them Offsets and Names stay empty.
void ParseIntervalLines(const QStringList& Lines, QList<int>& Offsets, QStringList& Names,
                        QList<int>& BadLines);

class TDlgAddRecords : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgAddRecords(QWidget* Parent = nullptr);
    ~TDlgAddRecords() override;
    void Prepare(TYClass_MeasurementDataType* DataType, const QString& INVID, TYClass_Table* TabData,
                 quint32 CaptionResID);
    // Reads the file (BOM, else UTF-8, else the ANSI code page); a file with
    // bad lines is refused with one message naming them. True when loaded.
    bool LoadIntervalFile(const QString& FileName);
    // Makes the parameter's row the edited one; false (the selection stays)
    // when the edited text fails its field's check.
    bool SelectParameter(int Row);
    // The checks of OK, then the records appended to the table.
    bool TryAccept();
    bool Result() const { return result() == QDialog::Accepted; }
    // The default of a parameter row as stored.
    QString DefaultValue(int Row) const;
    const QString& SelectedFile() const { return FSelectedFile; }

    QDateEdit* MEdDatum = nullptr;
    QTimeEdit* MEdUhrzeit = nullptr;
    QPushButton* Btn_XLSTSelect = nullptr;
    QLabel* Lab_Intervals = nullptr;
    QComboBox* CmB_IntervalNames = nullptr;
    QTreeWidget* LVw_Defaults = nullptr;
    QLineEdit* Edt_DefValue = nullptr;
    QPushButton* ButtonOK = nullptr;

private:
    bool CheckEdited(bool AlwaysShow);
    void UpdateButtons();
    void ChooseFile();
    TYClass_MeasurementDataType* FDataType = nullptr;
    QString FInvID;
    TYClass_Table* FTabData = nullptr;
    QuarvoPtr<TYClass_FieldDefs> FFieldDefs;
    QList<int> FIntervals;
    QString FSelectedFile;
    int FSelParam = -1;
    bool FInInit = false;
    bool FError = false;
};
bool ShowAddRecordsDialog(TYClass_MeasurementDataType* DataType, const QString& INVID, TYClass_Table* TabData,
                          quint32 CaptionResID);

// ---- Input options of a data type -------------------------------------------------------------

class QTabWidget;
class TQuarvoSpinEdit;
class TYClass_MesEdit_DatTypOptions;
class TYClass_MesEdit_Options;

// Pages: 0 input, 1 display, 2 the time range controller (only where the
// data type supports it).
class TDlg_MesEdit_InputOptions : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MesEdit_InputOptions(QWidget* Parent = nullptr);
    // The controls take the options when all three are given.
    void Prepare(TYClass_MesEdit_Options* MesEdit_Options, TYClass_MesEdit_DatTypOptions* DataTypeOptions,
                 TYClass_MeasurementDataType* DataType);
    // The options and the registry take the controls' values; closes with OK.
    bool TryAccept();
    // "Restore the defined time range": resets the kept ranges and closes
    // with OK without the steps of OK.
    void RulerResetClick();
    bool RulerReset() const { return FRulerReset; }
    // The page open when the dialog closed, for the next one.
    static inline int LastPage = 0;

    QTabWidget* Pages = nullptr;
    QCheckBox* CBx_FastInput = nullptr;
    TQuarvoSpinEdit* SEdYear = nullptr;
    TQuarvoSpinEdit* SEdMonth = nullptr;
    TQuarvoSpinEdit* SEdDay = nullptr;
    TQuarvoSpinEdit* SEdHour = nullptr;
    TQuarvoSpinEdit* SEdMinute = nullptr;
    QComboBox* CmB_Defaults = nullptr;
    QCheckBox* CBx_BelowLimitColor = nullptr;
    QLineEdit* Edt_Color1 = nullptr;
    QLineEdit* Edt_Color2 = nullptr;
    QLineEdit* Edt_Color3 = nullptr;
    QWidget* PageRuler = nullptr;
    QCheckBox* CBUseRuler = nullptr;
    QCheckBox* CBBetweenMesPoints = nullptr;
    QCheckBox* CBBetweenDataType = nullptr;
    QPushButton* BtRulerReset = nullptr;
    QRadioButton* RBbuttoncalendar = nullptr;
    QRadioButton* RBbuttonedit = nullptr;
    QRadioButton* RBedit = nullptr;
    QPushButton* ButtonOK = nullptr;

protected:
    void done(int Result) override;

private:
    bool RulerShown() const;
    TYClass_MesEdit_Options* FOptions = nullptr;
    TYClass_MesEdit_DatTypOptions* FDataTypeOptions = nullptr;
    TYClass_MeasurementDataType* FDataType = nullptr;
    bool FRulerReset = false;
};
// True when "Restore the defined time range" was pressed (through RulerReset).
void ShowMesEditInputOptions(TYClass_MesEdit_Options* MesEdit_Options,
                             TYClass_MesEdit_DatTypOptions* DataTypeOptions,
                             TYClass_MeasurementDataType* DataType, bool& RulerReset);

// ---- Calculation formulas -----------------------------------------------------------------------

class QGroupBox;
class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TYClass_CalcFormula;
class TYClass_CalcFormulas;

// Result 0 cancelled, 1 the visible records, 2 the selected ones; mode 0
// chosen system formulas, 1 one formula typed in, 2 the formulas of the
// subordinate data types.
class TDlg_MesEdit_CalcFormulas : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MesEdit_CalcFormulas(QWidget* Parent = nullptr);
    void Prepare(TYClass_MeasurementDataType* DataType, TYClass_CalcFormulas* CalcFormulas,
                 TYClass_CalcFormulas* SystemFormulas);
    void FillFormulaList();
    void UpdateStates();
    // Copies the selected list formula into the single-formula fields.
    void ApplySelectedFormula();
    bool TryAccept();
    int Result(int& Mode) const;
    int Mode() const;
    // The list node of a formula of the system data type, null when not listed.
    QTreeWidgetItem* NodeOf(const TYClass_CalcFormula* Formula) const;

    QRadioButton* RBAll = nullptr;
    QRadioButton* RBSelected = nullptr;
    QRadioButton* RBSysFormulas = nullptr;
    QRadioButton* RBSingleFormula = nullptr;
    QRadioButton* RBChildFormulas = nullptr;
    QCheckBox* CBActive = nullptr;
    TQuarvoCxTreeList* SysFormualsList = nullptr;
    QGroupBox* GBSingleFormula = nullptr;
    QComboBox* DDDest = nullptr;
    QLineEdit* EDFormula = nullptr;
    QPushButton* EDFormulaButton = nullptr;
    QLineEdit* EDCondition = nullptr;
    QCheckBox* CBx_OverWrite = nullptr;
    QCheckBox* CBx_OnlyComplete = nullptr;
    QCheckBox* Cbx_CalcText = nullptr;
    QPushButton* BTLaden = nullptr;
    QLabel* DestWarning = nullptr;
    QPushButton* ButtonOK = nullptr;

private:
    // The bracketed field name of a target line.
    QString DestinationOf(int Line) const;
    int LineOfDestination(const QString& Field) const;
    void EditFormula();
    TYClass_MeasurementDataType* FDataType = nullptr;
    TYClass_MeasurementDataType* FSysDataType = nullptr;
    TYClass_CalcFormulas* FCalcFormulas = nullptr;
    TYClass_CalcFormulas* FSystemFormulas = nullptr;
    QStringList FDestFieldList;
};
int ShowCalcFormulasDialog(TYClass_MeasurementDataType* DataType, TYClass_CalcFormulas* CalcFormulas,
                           TYClass_CalcFormulas* SystemFormulas, int& Mode);
