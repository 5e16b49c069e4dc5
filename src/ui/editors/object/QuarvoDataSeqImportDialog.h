// The import of one data-sequence file into the edited object: the filter
// (the free user filter set up in the dialog itself, or a stored one), the
// file with its first lines, whether the values go into the current sequence
// or into new ones, and the management of the stored filters.
#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TYClass_DataSeqImportFilter;
class TYClass_DataSeqImportFiltersDefs;

class TDlgImpSon : public QDialog {
    Q_OBJECT
public:
    // Defs: the stored filters, saved to FileName after each change.
    TDlgImpSon(QWidget* Parent, TYClass_DataSeqImportFiltersDefs& Defs, const QString& FileName);
    // The filter of the descriptor; with a current sequence name the second
    // import mode is offered.
    void Open(const QString& FilterDescriptor, const QString& CurrentName);
    // The filter of the list's row becomes the dialog's, keeping the file chosen so far.
    void SelectFilter(int Row);
    void ShowParameters();
    void SetControlStates();
    void RG1Click();
    // The file read for its first 100 lines; 1686 when it cannot be opened.
    void LoadFile(const QString& FileName);
    void BTFileClick();
    // The checks at OK, then the user filter's columns from the controls.
    bool Confirm();
    void TBNewClick();
    void TBWorkClick();
    void TBDeleteClick();

    TYClass_DataSeqImportFilter* Filter() const { return FFilter; }

    QRadioButton* RBNew = nullptr;
    QRadioButton* RBCurrent = nullptr;
    QListWidget* DescView = nullptr;
    QPushButton* BTFile = nullptr;
    QLabel* LBImpFName = nullptr;
    QSpinBox* RETiefe = nullptr;
    QSpinBox* REColNums = nullptr;
    QLineEdit* EdChar = nullptr;
    QSpinBox* REBegData = nullptr;
    QSpinBox* REDecV = nullptr;
    QSpinBox* REReduk = nullptr;
    QPlainTextEdit* MemoFile = nullptr;
    QPushButton* TBWork = nullptr;
    QPushButton* TBDelete = nullptr;
    QPushButton* TBNew = nullptr;
    QPushButton* ButtonOK = nullptr;

private:
    void FillList(const QString& Select);
    bool SystemEdit() const;

    TYClass_DataSeqImportFiltersDefs& FDefs;
    QString FFileName;
    TYClass_DataSeqImportFilter* FFilter = nullptr;
    QString FImportFile;
};

// The dialog on the global filters; true after OK, the chosen filter's
// descriptor in FilterDescriptor, its file, mode and reduction set.
bool ShowImportSondDlg(QString& FilterDescriptor, const QString& CurrentName);
