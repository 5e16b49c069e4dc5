// The coordinate dialog of certain customer surveys: the object's X and Y
// in the system chosen from the EPSG dictionary of the survey's general-data
// table, and the position converted into the fixed further systems whose
// fields belong to the same table. Opened by the mask buttons; the changed
// general-data fields come back as name=value lines.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>
#include <QStringList>

#include <vector>

class IQuarvoDictionary;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TQuarvoCxTreeList;
class TQuarvoSpinEdit;
class TYClass_QuarvoObject;

enum TFieldUpdateOption : quint8 { fuo_DoNotWrite, fuo_Override };

// One destination system with the general-data fields receiving its X and Y.
class TDestCoordSystemDef {
public:
    TDestCoordSystemDef(int ADestEPSG, const QString& ADestFieldX, const QString& ADestFieldY, int AX_NK,
                        int AY_NK, TFieldUpdateOption AFieldUpdateOption);
    explicit TDestCoordSystemDef(int ADestEPSG);

    int EPSGCode() const { return FDestEPSGCode; }
    const QString& DestFieldX() const { return FDestFieldX; }
    const QString& DestFieldY() const { return FDestFieldY; }
    // The negative of the field's display decimals.
    int X_NK() const { return FX_NK; }
    int Y_NK() const { return FY_NK; }
    TFieldUpdateOption FieldUpdateOption() const { return FFieldUpdateOption; }
    bool HasDBTargetFields() const { return FFieldUpdateOption != fuo_DoNotWrite; }

private:
    int FDestEPSGCode = 0;
    QString FDestFieldX;
    QString FDestFieldY;
    int FX_NK = 0;
    int FY_NK = 0;
    TFieldUpdateOption FFieldUpdateOption = fuo_DoNotWrite;
};

// The value rounded to the nearest multiple of 10 raised to ANK, halves to
// even (ANK -2: to two decimals).
double RoundCoordinateHalfEven(double AValue, int ANK);

class TDLG_GetCoordinates : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GetCoordinates(QWidget* Parent = nullptr);
    ~TDLG_GetCoordinates() override;

    // Everything up to the dialog's showing: the dictionary of the table's
    // "EPSG" field (raising when the table, the field or the dictionary is
    // missing), the destinations with their fields' decimals (raising for a
    // missing field), the values. Not editable: the values are read-only and
    // the system cannot be chosen.
    void Prepare(TYClass_QuarvoObject& AObject, const QString& AMainTabDesc, bool AEditable,
                 const std::vector<TDestCoordSystemDef>& ADestinations);

    const QString& MainTabDesc() const { return FMainTabDesc; }
    const QString& EPSGCodeField() const { return FEPSGCodeField; }
    const QStringList& ModifiedFields() const { return FModifiedField; }
    // The chosen item's code; -1 without a choice or for a code that is no
    // number.
    int InputEPSG() const;
    const std::vector<TDestCoordSystemDef>& DestCoords() const { return FDestCoords; }

    QComboBox* CBx_Systems = nullptr;
    TQuarvoSpinEdit* Edit_X = nullptr;
    TQuarvoSpinEdit* Edit_Y = nullptr;
    TQuarvoCxTreeList* CoordViewerList() const { return FCoordViewerList; }
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QWidget* Panel_Main = nullptr;
    QWidget* Panel_MoreCoordSystems = nullptr;

    void SetControlText() override;

private:
    void SetCoordDictionary(IQuarvoDictionary* ADictionary);
    void AddDestination(const TDestCoordSystemDef& ADestination);
    void Setup();
    void UpdateValidityRange();
    void SystemsChange();
    void CoordEditChange();
    void UpdateOK();
    // The destination's values of the point entered in the chosen system,
    // rounded; raises when the point cannot be converted.
    void DestinationValues(const TDestCoordSystemDef& ADest, int AInputEPSG, double AEnteredX,
                           double AEnteredY, double& AX, double& AY) const;
    void ButtonOKClick();

    QLabel* FLBX = nullptr;
    QLabel* FLBY = nullptr;
    QLabel* FLB_CoordSystem = nullptr;
    QWidget* FPanel_Input = nullptr;
    QWidget* FPanel_Bottom = nullptr;
    IQuarvoDictionary* FCoordDictionary = nullptr;
    std::vector<TDestCoordSystemDef> FDestCoords;
    QStringList FDestNames;  // the friendly names of FDestCoords' systems
    TQuarvoCxTreeList* FCoordViewerList = nullptr;
    bool FInSetup = false;
    TYClass_QuarvoObject* FQuarvoObject = nullptr;
    QStringList FModifiedField;
    QString FMainTabDesc;
    QString FEPSGCodeField = QStringLiteral("EPSG");
};

// "MOS2STAM" with its destinations 25833, 31468 and 31469. False without an
// object and unless OK closed the dialog; AList then holds the changed
// fields. The table, field and dictionary errors are raised before any
// dialog shows.
bool ExecuteCoordinateDialog(TYClass_QuarvoObject* AObject, QStringList& AList, bool AEditable);
// "VANDOREL" ("VANDOSTM") and "OSKWERT" ("QUSOSTM") with their destinations
// 25832, 31466 and 31467; any other descriptor gives false at once.
bool ExecuteCoordinateDialogByTable(TYClass_QuarvoObject* AObject, QStringList& AList, bool AEditable,
                                    const QString& AStructureDescriptor);
