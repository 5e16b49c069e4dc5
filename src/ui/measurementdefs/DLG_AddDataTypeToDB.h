// The wizard that adds one data type of the system configuration to a
// database: page 1 picks a data type the database lacks, page 2 its
// parameters and data model, and Create has the database make its tables
// and system rows. The data types frame of a database opens it.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Database;
class TYClass_FieldDef;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;

class TDlgAddDataTypeToDB : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgAddDataTypeToDB(QWidget* Parent = nullptr);
    ~TDlgAddDataTypeToDB() override;

    // The database to add to and the description data types come from
    // (neither owned); page 1 is filled.
    void Prepare(TYClass_Database* Database, TYClass_MeasurementDescription* System);
    // Page 1: the row of that short name chosen (false when not listed).
    bool ChooseDataType(const QString& Descriptor);
    // Continue: page 2 shown (false while page 1 stays).
    bool Continue();
    // Create: true when the database made the data type (the dialog then
    // closes with OK); false while it stays open or was cancelled (the
    // dialog is then rejected).
    bool TryCreate();
    // The short name of the data type made; empty otherwise.
    QString Result() const { return FResult; }
    int Page() const;
    // The parameter row of a field name on page 2, or null.
    QTreeWidgetItem* ParameterNode(const QString& FieldName) const;
    int ChosenCount() const;

    QLineEdit* EDSearchDT = nullptr;
    QTreeWidget* DataTypeList = nullptr;
    QComboBox* CBProg = nullptr;
    QLineEdit* EDSearch = nullptr;
    QTreeWidget* ParamTree = nullptr;
    QLabel* LBCount = nullptr;
    QComboBox* CBModell = nullptr;
    QLabel* LBCreate = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void BuildDataTypeList();
    void BuildParamTree();
    void AddDataTypeNode(QTreeWidgetItem* Parent, TYClass_MeasurementDataType& DataType,
                         const QStringList& Program, const QString& Search);
    void ParamChanged(QTreeWidgetItem* Node, int Column);
    void UpdateCount();
    bool CanAddParameters() const;

    TYClass_Database* FDatabase = nullptr;
    TYClass_MeasurementDescription* FSystem = nullptr;
    TYClass_MeasurementDataType* FChosen = nullptr;
    QHash<const TYClass_FieldDef*, int> FMarks;
    QStackedWidget* FPages = nullptr;
    QString FResult;
    bool FSetup = false;
};

// The dialog modal over the current window: the short name of the data type
// added, empty when none was.
QString AddDataTypeToDBDlg(TYClass_Database& Database);
