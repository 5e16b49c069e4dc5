// Two small dialogs of the table exports: the measurement parameter
// selection (a check tree of data types, parameter groups and parameters,
// with a search and ".YPS" selection files) and the choice of an MS Access
// database file (an existing one or a new one from the template) with a
// table name.
#pragma once

#include "core/TY_Quarvo.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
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

class TFrmSelectAccessDB : public QDialog {
    Q_OBJECT
public:
    TFrmSelectAccessDB(quint32 CaptionID, bool WithTable, QWidget* Parent = nullptr);

    quint32 ResCaption;
    QString NoDBFile;
    QString ResultName;

    QRadioButton* RdB_DBSelect = nullptr;
    QRadioButton* RdB_DBCreate = nullptr;
    QToolButton* SB_Select = nullptr;
    QToolButton* SB_Create = nullptr;
    QLabel* LB_SelectFile = nullptr;
    QLabel* LB_CreateFile = nullptr;
    QWidget* pan_Table = nullptr;
    QLineEdit* Edt_Table = nullptr;

    // The file dialogs and the error box (the program's unless a test answers).
    std::function<bool(QString& FileName)> OpenFileDialog;
    std::function<bool(QString& FileName)> SaveFileDialog;
    std::function<void(const QString& Text, const QString& Caption)> ShowError;
    // The folder of "dbtemplate05.sys" (the system library by default).
    QString TemplateFolder;

    // The parts of Value before and after "|" preset the file and the table.
    void Preset(const QString& Value);
    void SelectClick();
    // Copies the template over the chosen file (message 7681 when it is
    // missing); a failure shows no file and passes on.
    void CreateClick();
    // The checks of OK; true and ResultName set when they pass.
    bool CheckAndAccept();

private:
    QString FSelected;
    QString FCreated;
    void Refuse(quint32 Message);
};

// The Access file (with "|" and the table when WithTable) of Value chosen;
// false on cancel.
bool SelectAccessDatabase(quint32 CaptionID, bool WithTable, QString& Value, QWidget* Parent = nullptr);
