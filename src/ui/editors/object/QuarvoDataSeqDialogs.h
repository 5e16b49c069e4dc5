// The small dialogs of the data sequences: the import-filter editor, the
// name of a design profile, and the saving of the filter file they change.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TYClass_DataSeqImportFilter;
class TYClass_DataSeqImportFiltersDefs;

// A series name as stored: trimmed; an empty one becomes text 1746, a blank
// and the series' zero-based index.
QString DataSeqImportSeriesName(const QString& Typed, int Index);
// The check of a typed sequence or profile name at OK: 1643 for an empty
// name, 1644 for a changed name already in use, -1 for the unchanged name
// (the dialog closes as cancelled), 0 when it is taken.
int CheckDataSeqName(const QString& OldName, const QString& Typed, const QStringList& Existing);
// OK of a dialog over a typed sequence or profile name: a refusal of
// CheckDataSeqName is shown and the dialog stays with the focus on Edit;
// else the name is trimmed and the dialog closes, as cancelled when the
// name is unchanged.
void ConfirmDataSeqName(QDialog* Dialog, QLineEdit* Edit, const QString& OldName,
                        const QStringList& Existing);

// The filter set saved to the file; a failed save is shown and the set read
// again from the file, so that the list and the file agree. Whether it was saved.
bool SaveDataSeqImportFilterDefs(TYClass_DataSeqImportFiltersDefs& Defs, const QString& FileName);
// The set read again from the file (kept as it is when the file cannot be read).
void ReloadDataSeqImportFilterDefs(TYClass_DataSeqImportFiltersDefs& Defs, const QString& FileName);

class TDlgImpFilt : public QDialog {
    Q_OBJECT
public:
    explicit TDlgImpFilt(QWidget* Parent = nullptr);
    // The filter's values into the controls, series 1 shown.
    void Open(TYClass_DataSeqImportFilter& Filter);
    // The series shown stored, the one of MNo shown (1 to 128).
    void MNoChange();
    // The checks (1643, 1637), then the values into the filter.
    bool Confirm();

    QLineEdit* EdName = nullptr;
    QSpinBox* RETiefe = nullptr;
    QSpinBox* REBegData = nullptr;
    QSpinBox* REColNums = nullptr;
    QLineEdit* EdChar = nullptr;
    QSpinBox* REReduk = nullptr;
    QSpinBox* MNo = nullptr;
    QLineEdit* EDMName = nullptr;
    QSpinBox* REDecV = nullptr;

private:
    void StoreSeries();
    void ShowSeries();

    TYClass_DataSeqImportFilter* FFilter = nullptr;
    int FCurrent = 1;
    bool FOpening = false;
};

// The filter edited; true after OK with the values written into it.
bool EditImportFilterDlg(TYClass_DataSeqImportFilter& Filter);

class TDlg_SndProfileName : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_SndProfileName(QWidget* Parent = nullptr);
    // 34 characters: 40 less the length of a profile prefix ("_DPLE:").
    static constexpr int MaxNameLength = 34;
    QLabel* LBParam = nullptr;
    QLabel* LBName = nullptr;
    QComboBox* EDF_Names = nullptr;
    QLineEdit* EDName = nullptr;
    QString OldName;
    QStringList Existing;
    // The name at OK: a message for a refused one, Accepted for a changed
    // name, Rejected for the unchanged one.
    void Confirm();
};

// Caption from the resource; the dictionary's long texts offered; true only
// for a confirmed changed name, handed back in Name.
bool EditSndProfileNameDlg(quint32 CaptionResID, const QStringList& DictionaryTexts,
                           const QStringList& Existing, QString& Name);
bool EditSndProfileNameDlg(const QString& Caption, const QStringList& DictionaryTexts,
                           const QStringList& Existing, QString& Name);
