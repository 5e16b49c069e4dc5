// The data-type comparison before measurements are copied into another
// database: how the differences are counted, what "Proceed" makes of the
// user's choices, and the list saved as CSV; the dialog that shows them
// (TDlg_ShowDataTypeDiffs) and the check of a transfer that opens it.
#pragma once

#include "model/measurements/model/TYClass_MeasurementDataTypeDiff.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TYClass_Database;
class TYClass_MeasurementDescription;

// Differences per type, in the order of TMeasurementDataTypeDiffType.
struct TDataTypeDiffCounts {
    std::array<int, 4> Counts{};
    int Missing() const { return Counts[measdtdt_DataTypeMissing]; }
    int MissingParameters() const { return Counts[measdtdt_ParameterMissing]; }
    int UnitDiffs() const { return Counts[measdtdt_ParameterUnitDiff]; }
    int NameDiffs() const { return Counts[measdtdt_ParameterLongNameDiff]; }
    // Measurements with other units are never copied: no way on.
    bool CanProceed() const { return UnitDiffs() == 0; }
};
TDataTypeDiffCounts CountDataTypeDiffs(const TYClass_MeasurementDataTypeDiffs& ADiffs);
// The image of a row by its type (122, 110, 93, 420).
qint32 DataTypeDiffImage(TMeasurementDataTypeDiffType AType);

// "Proceed": the add options from the choices. ADataLost tells whether
// missing data types or parameters will not be added (the dialog then asks).
quint32 ApplyDataTypeDiffChoices(const TDataTypeDiffCounts& ACounts, quint32 AOptions, bool AAddDataTypes,
                                 bool AAddParameters, bool ASkipEmptyDataTypes, bool& ADataLost);

// The list separator: ";" where the decimal separator is ",", else ",".
QChar DataTypeDiffsListSeparator(QChar ADecimalSeparator);
// One line per difference (description, parameter, data type); a field
// holding the separator, a quote or a line break is quoted, its quotes doubled.
QString DataTypeDiffsCsv(const TYClass_MeasurementDataTypeDiffs& ADiffs, QChar ASeparator);

class TDlg_ShowDataTypeDiffs : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ShowDataTypeDiffs(QWidget* Parent = nullptr);
    qint32 GetHelpID() const override { return 8607; }

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QTreeWidget* LV = nullptr;
    // The legend rows: 4 missing data types, 1 missing parameters, 2 unit
    // differences, 3 name differences (the order of the window).
    QLabel* LIm4 = nullptr;
    QLabel* LL4 = nullptr;
    QCheckBox* CBAddDataTypes = nullptr;
    QLabel* LIm1 = nullptr;
    QLabel* LL1 = nullptr;
    QCheckBox* CBAddParameters = nullptr;
    QLabel* LIm2 = nullptr;
    QLabel* LL2 = nullptr;
    QLabel* LT2 = nullptr;
    QLabel* LIm3 = nullptr;
    QLabel* LL3 = nullptr;
    QLabel* LT3 = nullptr;
    QCheckBox* CBSkipEmptyDataTypes = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The rows of the differences (owned by the caller), the legend with
    // its counts and the choices they allow.
    void FillList(const TYClass_MeasurementDataTypeDiffs& ADiffs);
    const TDataTypeDiffCounts& Counts() const { return FCounts; }
    // The add options being edited; "Proceed" writes the choices into them.
    quint32 AddObjectOptions = 0;
    // "Proceed": the options from the choices; when missing data types or
    // parameters would not be added, the user is asked (5169, 5172) and only
    // Yes closes. True when the dialog closed with OK.
    bool Proceed();
    // "Save": the list as CSV into the file the user names (nothing when
    // he names none); a file that cannot be written is reported.
    void SaveList();
    // The file name of "Save"; the file dialog when unset.
    std::function<bool(QString& FileName)> AskSaveFileName;

private:
    const TYClass_MeasurementDataTypeDiffs* FDiffs = nullptr;
    TDataTypeDiffCounts FCounts;
};

// The dialog centred on the window the user works in, with the
// destination's name in its heading; OK gives true and the edited options,
// Cancel false and the options unchanged.
bool ShowDataTypeDiffsDlg(const TYClass_MeasurementDataTypeDiffs& ADiffs, const QString& ADestinationName,
                          quint32& AAddObjectOptions, QWidget* Parent = nullptr);

// The root data types of the object types' investigation types in the
// source's description, each once, in the order found.
QStringList QuarvoObjectTypesRootDataTypes(const TYClass_MeasurementDescription& ASource,
                                           const QList<QStringList>& AInvTypesPerObjectType);
// The differences of the data types between the two descriptions (the
// destination's against the source's); true at once when there are none,
// else the dialog's answer.
bool CheckMeasurementDataTypeDiffs(const TYClass_MeasurementDescription& ASource,
                                   const TYClass_MeasurementDescription& ADestination,
                                   const QStringList& ADataTypes, const QString& ADestinationName,
                                   quint32& AAddObjectOptions);
// A transfer's check: true at once inside one database (or when either has
// no measurement description); else the root data types of the source
// object types compared and, with differences, the dialog.
bool CheckMeasurementDataTypeDiffs(TYClass_Database& ASourceDatabase, TYClass_Database& ADestinationDatabase,
                                   const QStringList& ASourceObjectTypes, quint32& AAddObjectOptions);
