// The unit dialog of a numeric column (or of a comparison-list field): the
// units the field's unit converts to, the database unit and the configured
// units marked in their colours, and the decimals of a further unit.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class IQuarvoCompListField;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQuarvoSpinEdit;
class TYClass_FieldDef;

inline constexpr quint32 UnitColorDatabase = 0x6BC2A6;
inline constexpr quint32 UnitColorConfigured = 0xBCE4D7;
inline constexpr quint32 UnitColorOther = 0xF4F4F4;

class TDlgSelectUserEditUnit : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectUserEditUnit(QWidget* AParent = nullptr);

    // Fills the dialog for the object whose unit is chosen (not owned).
    void Prepare(TYClass_FieldDef* AFieldDef);
    void Prepare(IQuarvoCompListField* ACompListField);
    // The OK logic: writes the chosen unit; false without a selected unit.
    bool TryAccept();

    QLabel* LBHint() const { return FHint; }
    QTreeWidget* UnitsTree() const { return FUnits; }
    TQuarvoSpinEdit* ED_Dec() const { return FDecimals; }
    QLabel* LB_Dec() const { return FDecimalsLabel; }
    QPushButton* ButtonOK() const { return FOK; }
    // The marks of the hidden fourth column: "1" the database unit, "2" a
    // configured unit, empty for any other.
    static QString UnitMark(const QTreeWidgetItem* AItem);

private:
    void Fill(const QString& AFieldUnit, const QString& ALongName, const QString& ACurrentUnit,
              int ASourceDecimals, TYClass_FieldDef* AFieldDef);
    void SelectionChanged();

    QLabel* FHint;
    QTreeWidget* FUnits;
    TQuarvoSpinEdit* FDecimals;
    QLabel* FDecimalsLabel;
    QPushButton* FOK;
    TYClass_FieldDef* FFieldDef = nullptr;
    IQuarvoCompListField* FCompListField = nullptr;
};

bool SelectFieldUserEditUnit(TYClass_FieldDef* AFieldDef, QWidget* AParent = nullptr);
bool SelectCompListFieldUnit(IQuarvoCompListField* ACompListField, QWidget* AParent = nullptr);

// Where a duplicated record goes and whether its detail records come along.
class TDlg_Edit_DuplicateRecord : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Edit_DuplicateRecord(QWidget* AParent = nullptr);
    // Without detail levels the details check box is hidden and the group
    // box and the form are shorter by its height and 5.
    void Prepare(bool AIsMaster);
    bool AtEnd() const;
    bool WithDetails() const;
    class QGroupBox* GB() const { return FGroup; }
    class QCheckBox* CBDetails() const { return FDetails; }

private:
    class QGroupBox* FGroup;
    class QRadioButton* FLast;
    class QRadioButton* FNext;
    class QCheckBox* FDetails;
};

bool ShowDuplicateRecordDialog(bool AIsMaster, bool& AAtEnd, bool& AWithDetails, QWidget* AParent = nullptr);
