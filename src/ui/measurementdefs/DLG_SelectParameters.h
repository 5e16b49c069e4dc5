// The measurement parameter selection: a check tree of data types,
// parameter groups and parameters, with a search and ".YPS" selection
// files; the table exports choose their parameters with it, the data-type
// manager's clean-up the parameters to remove.
#pragma once

#include "core/TY_Quarvo.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDataTypes;

class TDlgSelectParameters : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSelectParameters(QWidget* Parent = nullptr);
    ~TDlgSelectParameters() override;

    // Owned by the dialog: the data types it works on.
    QuarvoPtr<TYClass_MeasurementDataTypes> MeasurementDataTypes;
    bool WithLoad = false;
    // The parameter field names of the first data type to check first; on
    // OK replaced by the checked ones (not owned, or none).
    QStringList* PreselectList = nullptr;
    // The checks to start with (not owned, or none).
    const TYClass_MeasurementDataType* PreSelectMeasurementDataType = nullptr;
    QString FSearchCondition;

    QLabel* Lbl = nullptr;
    QLineEdit* EDSearch = nullptr;
    QTreeWidget* Tree = nullptr;
    QPushButton* btn_Save = nullptr;
    QPushButton* btn_Load = nullptr;
    QPushButton* btn_OK = nullptr;

    // The file dialogs of the selection files (the program's unless a test answers).
    std::function<bool(QString& FileName)> SaveFileDialog;
    std::function<bool(QString& FileName)> OpenFileDialog;

    // What showing does: the buttons, the tree, the preselection.
    void Prepare();
    void SetSearch(const QString& Text);
    // OK: the result into PreselectList or MeasurementDataTypes.
    void ApplyResult();
    void SaveSelection(const QString& FileName);
    void LoadSelection(const QString& FileName);
    // The parameter items in tree order.
    QList<QTreeWidgetItem*> ParameterItems() const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildTree();
    void ApplyVisibility();
    // Every parameter checked exactly when the data type of its name in
    // Source has its field.
    void CheckFrom(const TYClass_MeasurementDataTypes& Source);
    // A copy of the data types reduced to the checked parameters.
    QuarvoPtr<TYClass_MeasurementDataTypes> CheckedCopy() const;
};

// The three entries: the whole collection (on OK reduced to the checked
// parameters), one data type (its preselection; on OK the edited copy),
// one data type's field names (on OK the checked names).
bool SelectMeasurementParameters(const QString& Caption, const QString& LabelText,
                                 TYClass_MeasurementDataTypes& DataTypes, bool WithLoad,
                                 QWidget* Parent = nullptr);
bool SelectDataTypeParameters(const QString& Caption, const QString& LabelText,
                              TYClass_MeasurementDataType& DataType, bool WithLoad,
                              const TYClass_MeasurementDataType* PreSelect, QWidget* Parent = nullptr);
bool SelectParameterFieldNames(const QString& Caption, const QString& LabelText,
                               const TYClass_MeasurementDataType& DataType, bool WithLoad,
                               QStringList& FieldNames, QWidget* Parent = nullptr);
