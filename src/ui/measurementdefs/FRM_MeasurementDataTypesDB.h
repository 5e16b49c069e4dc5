// The property frame of all measurement data types of one database (the
// data-type manager's root): the list with search, record counts, add,
// delete with records, the hand-over to the system configuration, the
// clean-up of parameters without values, and the jump to a parameter. Its
// changes go to the database at once.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Database;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDataTypes;
class TYClass_MeasurementDescription;

// Whether the frames may change the database's structure: a database that is
// open, writable and lets the data-type manager work. The frames ask it for
// their destructive buttons and again inside each operation.
bool DatabaseSchemaChangeAllowed(const TYClass_Database* Database);
// The database a measurement object of a database belongs to, or null.
TYClass_Database* DatabaseAbove(TY_Quarvo* Object);

class TYFRM_MeasurementDatatypesDB : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementDatatypesDB)
public:
    explicit TYFRM_MeasurementDatatypesDB(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    // The operations behind the buttons (the list's selection decides).
    void CountRecords(TYClass_MeasurementDataType* Only = nullptr);
    void AddDataType();
    void DeleteDataType();
    void DataTypeToSystem();
    void DeleteParametersWithoutValues();
    bool SelectDataType(const QString& Descriptor);
    // The system description (the program's unless a test sets another).
    TYClass_MeasurementDescription* SystemDescription() const;

    // The dialogs, replaced by tests: the add dialog (the short name made,
    // or empty) and the parameter choice of the clean-up (the candidates'
    // unchecked parameters removed; false cancels).
    std::function<QString(TYClass_Database&)> AddDialog;
    std::function<bool(const QList<TYClass_MeasurementDataType*>& Candidates)> SelectParametersDialog;
    TYClass_MeasurementDescription* SystemOverride = nullptr;

    QLineEdit* EDSearchDT = nullptr;
    QLineEdit* EDSearchParam = nullptr;
    QTreeWidget* List = nullptr;
    QPushButton* SB_Add = nullptr;
    QPushButton* SB_Delete = nullptr;
    QPushButton* SB_Count = nullptr;
    QPushButton* SB_DataTypeToSys = nullptr;
    QPushButton* btn_DeleteParameters = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementDataTypes* DataTypes() const;
    void BuildList();
    void UpdateButtons();
    void DoubleClicked(QTreeWidgetItem* Node);
    TYClass_MeasurementDataType* SelectedDataType() const;
    bool InSystem(const TYClass_MeasurementDataType& DataType) const;
    QTreeWidgetItem* RowOf(const TYClass_MeasurementDataType* DataType) const;

    TYClass_MeasurementDescription* FDescription = nullptr;
    TYClass_Database* FDatabase = nullptr;
};
