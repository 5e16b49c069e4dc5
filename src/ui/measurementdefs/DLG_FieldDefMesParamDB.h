// The comparison of one parameter of a database data type with the same
// parameter of the system configuration, property by property: a differing
// property is assigned from the system to the database (its column or only
// its field-structure row changes), and a system property can be edited and
// saved in the system configuration. The parameters frame of a database
// data type opens it.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/measurementdefs/MeasurementDBRules.h"

#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Database;
class TYClass_FieldDef;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;

class TDlgFieldDefMesParamDB : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgFieldDefMesParamDB(QWidget* Parent = nullptr);

    // The database data type D, its field F (both the database's), the
    // system's field of that name (or null) and the database; none owned.
    void Prepare(TYClass_MeasurementDataType* DataType, TYClass_FieldDef* Field, TYClass_FieldDef* System,
                 TYClass_Database* Database);
    // The offer to add the parameter or its data type to the system
    // configuration when it lacks it (once, at the first showing).
    void FirstActivation();
    bool SelectKey(int Key);
    // The selected row's system property into the database; false when
    // refused or impossible.
    bool AssignToDatabase();
    // The selected row's system property edited (EditValue) and the system
    // configuration saved; false when nothing changed.
    bool EditSystem();
    TYClass_FieldDef* SystemField() const { return FSystemField; }
    const QList<TParamCompareRow>& Rows() const { return FRows; }

    // The small editor of a system property, replaced by tests: true when
    // Field was changed.
    std::function<bool(const TParamCompareEntry& Spec, TYClass_FieldDef& Field)> EditValue;
    // Where the system configuration is saved (empty: the configuration's
    // system library folder).
    QString SystemFolder;
    TYClass_MeasurementDescription* SystemOverride = nullptr;

    QTreeWidget* View = nullptr;
    QPushButton* SB_SysToDB = nullptr;
    QPushButton* SB_EditSysParam = nullptr;
    QPushButton* ButtonClose = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildRows();
    void UpdateButtons();
    int SelectedKey() const;
    TParamCompareContext Context() const;
    TYClass_MeasurementDescription* System() const;

    TYClass_MeasurementDataType* FDataType = nullptr;
    TYClass_FieldDef* FField = nullptr;
    TYClass_FieldDef* FSystemField = nullptr;
    TYClass_Database* FDatabase = nullptr;
    QList<TParamCompareRow> FRows;
    bool FActivated = false;
};

// The dialog modal over the current window.
void FieldDefMesParamDBDlg(TYClass_MeasurementDataType* DataType, TYClass_FieldDef* Field,
                           TYClass_FieldDef* System, TYClass_Database* Database);
