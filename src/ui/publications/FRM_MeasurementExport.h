// The measurement data export in the publication window: the data type and
// its parameters, the format (workbook, Access, CSV) and unit system, and
// the options of the chosen format; the closing message after a run.
#pragma once

#include "model/exports/TYClass_PublicationMethodExportMES.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QStringList>
#include <functional>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TQuarvoButtonEdit;

class TYFRM_PublicationMethodExportMES : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodExportMES)
public:
    explicit TYFRM_PublicationMethodExportMES(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodExportMES() override;
    // The help picture shows the Excel options only.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QGroupBox* gbDataTypes = nullptr;
    QComboBox* cbDataTypes = nullptr;
    QPushButton* btn_SelectParameters = nullptr;
    QGroupBox* gbFormat = nullptr;
    QRadioButton* RB_Excel = nullptr;
    QRadioButton* RB_Access = nullptr;
    QRadioButton* RB_CSV = nullptr;
    QLabel* lbl_UnitSystem = nullptr;
    QComboBox* cbUnitSystem = nullptr;
    QGroupBox* gbOptionsExcel = nullptr;
    TQuarvoButtonEdit* bteOptDestFile_Excel = nullptr;
    QComboBox* cbExcelHeader = nullptr;
    QCheckBox* cbOpIDFields_Excel = nullptr;
    QCheckBox* cbOpObjFields_Excel = nullptr;
    QCheckBox* cbOpVisName_Excel = nullptr;
    QCheckBox* cbOpExcelSheets = nullptr;
    QCheckBox* cbOpExcelStart = nullptr;
    QGroupBox* gbOptionsAccess = nullptr;
    TQuarvoButtonEdit* bteOptDestFile_Access = nullptr;
    QLabel* lbOptATable = nullptr;
    QCheckBox* cbOpIDFields_Access = nullptr;
    QCheckBox* cbOpObjFields_Access = nullptr;
    QCheckBox* cbOpVisName_Access = nullptr;
    QGroupBox* gbOptionsCSV = nullptr;
    TQuarvoButtonEdit* bteOptDestFile_CSV = nullptr;
    QComboBox* cbCSVHeader = nullptr;
    QCheckBox* cbOpIDFields_CSV = nullptr;
    QCheckBox* cbOpObjFields_CSV = nullptr;
    QCheckBox* cbOpVisName_CSV = nullptr;

    // The data types offered ("name [DESCRIPTOR]"); by default the root
    // data types of the method's database.
    QStringList DataTypes;
    // The selectable unit systems: name and GUID; by default the program's.
    struct TUnitSystemEntry {
        QString Name;
        QString GUID;
    };
    QList<TUnitSystemEntry> UnitSystems;

    // The dialogs (the program's unless a test answers): the save dialog of
    // a target (the filter line, the file), the Access selection (the
    // "file|table" value), the parameter selection of a copy of the data
    // type, the closing message.
    std::function<bool(const QString& Filter, QString& FileName)> SelectTargetFile;
    std::function<bool(QString& Value)> SelectAccessTarget;
    std::function<bool(TYClass_MeasurementDataType& Selection, const TYClass_MeasurementDataType* Preselect)>
        SelectParameters;
    std::function<void(const QString& Text, const QString& Caption)> ShowInformation;
    // The root data type of a descriptor; by default from the measurement
    // description of the method's database.
    std::function<const TYClass_MeasurementDataType*(const QString& Descriptor)> FindDataType;

    void SelectParametersClick();
    void AfterExecute();
    // Shows the option box of the format; the frame ends below it.
    void ShowFormatOptions();

protected:
    void FillEdits() override;

private:
    TYClass_PublicationMethodExportMES* Method() const;
    void BuildDataTypes();
    void SetOptionChecks(bool TheId, bool TheObject, bool TheVisName);
    bool FFilling = false;
};

std::span<const TQuarvoFrameClass* const> TableExportFrameClasses();
