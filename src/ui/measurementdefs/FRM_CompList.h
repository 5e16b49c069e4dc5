// The comparison lists of a data type: one list (names, revision date, its
// values in a grid with add, edit, delete and move, import and export of
// list files) and one comparison value (parameter, value, unit, decimals).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/measurementdefs/FRM_MesPrograms.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class TQuarvoEditNotify;
class TYClass_CompList;
class TYClass_CompListField;
class TYClass_MeasurementDataType;

class TYFRM_CompList : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_CompList)
public:
    explicit TYFRM_CompList(QWidget* Parent = nullptr);

    // Binds, remembers the owning data type and fills the grid.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Ends grid editing; always valid.
    bool FrameIsValid(bool ShowErrorMessage) override;

    void AddClick();
    void EditFocused();
    void DeleteClick();
    void MoveClick(int Delta);
    void ImportClick();
    void ExportClick();

    // The property dialog of a value (tests replace it): true on OK.
    std::function<bool(TYClass_CompListField* Value, const QString& Caption, QPoint At)> EditValue;
    TSatelliteFileDialog OpenDialog;
    TSatelliteFileDialog SaveDialog;

    QTableWidget* Grid() const { return FGrid; }

protected:
    void FillEdits() override;

private:
    TYClass_CompList* List() const;
    void FillGrid();
    void FocusRow(int Row);
    void UpdateUpDown();
    void CellChanged(int Row, int Column);

    QLineEdit* FListName = nullptr;
    QLineEdit* FShort = nullptr;
    QLineEdit* FStand = nullptr;
    QPushButton* FImport = nullptr;
    QPushButton* FExport = nullptr;
    QTableWidget* FGrid = nullptr;
    QToolButton* FAdd = nullptr;
    QToolButton* FDelete = nullptr;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
    TYClass_MeasurementDataType* FDataType = nullptr;  // not owned
};

class TYfrm_CompListField : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_CompListField)
public:
    explicit TYfrm_CompListField(QWidget* Parent = nullptr);

    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void FieldButton();
    void UnitButton();

    // The field selection of the macro editor over the data type (tests
    // replace it): true with the chosen field name.
    std::function<bool(TYClass_MeasurementDataType* DataType, const QString& Caption, QString& Name,
                       QPoint At)>
        SelectField;
    // The unit dialog for the value: true when it changed the unit.
    std::function<bool(TYClass_CompListField* Value)> SelectUnit;

    TQuarvoEditNotify* ValueNotify() const { return FValueNotify; }

protected:
    void FillEdits() override;

private:
    TYClass_CompListField* Value() const;

    QLineEdit* FLong = nullptr;
    QLineEdit* FName = nullptr;
    QLineEdit* FValue = nullptr;
    QLineEdit* FUnit = nullptr;
    QSpinBox* FDecimals = nullptr;
    TQuarvoEditNotify* FValueNotify = nullptr;
};
