// The parameters of one data type inside a database, laid over the system
// configuration's: which are used, which exist only in the database, which
// differ; checking and unchecking adds system parameters to the database or
// drops them (with their values), gathered for 200 ms and confirmed
// (TDlgFieldDefs). Value counts, filters and the programme narrow the view.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/measurementdefs/MeasurementDBRules.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Database;
class TYClass_FieldDef;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;
class TYClass_MeasurementParameterGroups;

// The confirmation of the parameters a run adds (mode 0) or removes (mode 1).
class TDlgFieldDefs : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgFieldDefs(QWidget* Parent = nullptr);
    // The fields are not owned; their value counts decide the removal's images.
    void Prepare(const TYClass_MeasurementDataType* DataType, const QList<const TYClass_FieldDef*>& Fields,
                 int Mode);
    // "Proceed": true when the dialog closes confirmed (a removal asks once
    // more, as a warning when some row may hold values).
    bool TryProceed();
    int RowsWithValues() const { return FWithValues; }

    QTreeWidget* List = nullptr;
    QLabel* Heading = nullptr;
    QWidget* Legend = nullptr;
    QPushButton* ButtonProceed = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    int FMode = 0;
    int FWithValues = 0;
};

class TYFRM_MeasurementParameterGroupsDB : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementParameterGroupsDB)
public:
    explicit TYFRM_MeasurementParameterGroupsDB(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    // Counts the values of the parameters still unknown (of Only when given);
    // false when cancelled.
    bool CountValues(const QStringList& Only = {});
    // The pending check changes, run at once (the timer's work).
    void flush() { FBatch.flush(); }
    TDBParamChangeBatch& Batch() { return FBatch; }
    // The row of a field name, or null.
    QTreeWidgetItem* ParameterNode(const QString& FieldName) const;
    QTreeWidgetItem* GroupNode(const QString& Descriptor) const;
    TYClass_MeasurementDataType* DataType() const { return FDataType; }
    TYClass_MeasurementDataType* SystemDataType() const;

    // The confirmation, replaced by tests: true to go on.
    std::function<bool(const TYClass_MeasurementDataType&, const QList<const TYClass_FieldDef*>&, int Mode)>
        ConfirmDialog;
    // The property comparison of the selected parameter (counted first).
    void EditParameter();
    std::function<void(TYClass_MeasurementDataType*, TYClass_FieldDef*, TYClass_FieldDef*, TYClass_Database*)>
        EditParameterDialog;
    TYClass_MeasurementDescription* SystemOverride = nullptr;
    // The display order of the selected node's children: the data type's
    // groups or a group's parameters, written to the database on OK.
    void EditOrder();
    // The order dialog, replaced by tests (caption, collection, position;
    // true on OK with the collection reordered).
    std::function<bool(const QString& Caption, TY_Quarvo* Collection, QPoint At)> OrderDialog;

    QLineEdit* EDSearch = nullptr;
    QComboBox* CBProg = nullptr;
    QComboBox* CBFilter = nullptr;
    QTreeWidget* Tree = nullptr;
    QPushButton* SB_Count = nullptr;
    QPushButton* SB_EditParam = nullptr;
    QPushButton* SB_Order = nullptr;
    QCheckBox* CBQuery = nullptr;
    QLabel* LBSys = nullptr;

protected:
    void FillEdits() override;

private:
    void BuildTree();
    void NodeChanged(QTreeWidgetItem* Node, int Column);
    void Run(const QStringList& Additions, const QStringList& Removals);
    bool Confirm(const QList<const TYClass_FieldDef*>& Fields, int Mode);
    void RestoreBoxes(const QStringList& Names, bool Checked);
    void FilterChosen(int Index);
    void ShowCount(QTreeWidgetItem* Row, const TYClass_FieldDef& Field);
    void UpdateButtons();
    // The collection whose order SB_Order edits for the selection, or null.
    TY_Quarvo* OrderedCollection() const;

    TYClass_MeasurementDataType* FDataType = nullptr;
    TYClass_Database* FDatabase = nullptr;
    TDBParamChangeBatch FBatch;
    TDBParamFilter FFilter = dbpf_None;
    bool FRunning = false;
};
