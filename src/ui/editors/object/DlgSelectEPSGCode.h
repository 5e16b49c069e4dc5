// The choice of a coordinate system from PROJ's catalogue (through the
// installed coordinate services), returning its EPSG code: by searching the
// friendly names (the standard mode) or from the lists of geographic,
// projected and user-defined systems (the detailed mode); the user-defined
// systems are the "*.PRJ" files of the configuration folder. The last choice,
// the mode and the "don't show again" box are remembered under
// "ChildWindows", "GoogleMaps".
#pragma once

#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

inline const QString EPSGRegistryKey = QStringLiteral("ChildWindows");
inline const QString EPSGRegistrySection = QStringLiteral("GoogleMaps");

class TDlgSelectEPSGCode : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectEPSGCode(QWidget* Parent = nullptr);
    ~TDlgSelectEPSGCode() override;

    // The systems offered (their kind sorts them into the lists of the
    // detailed mode), the user-defined ones, the code to start from and the
    // mode to open in.
    void Prepare(const QList<TQuarvoCoordSystemEntry>& ASystems,
                 const QList<TQuarvoCoordSystemEntry>& AUserSystems, int AStartCode, bool AEasyMode = true);
    int EPSGCode() const { return FEPSGCode; }
    bool EasyMode() const;

    QLabel* LB_Information = nullptr;
    QRadioButton* RBtn_EasyMode = nullptr;
    QRadioButton* RBtn_DetailMode = nullptr;
    QWidget* Panel_EasyMode = nullptr;
    QLabel* LB_Search = nullptr;
    QLineEdit* Edit_Search = nullptr;
    QListWidget* ListView_AllSystems = nullptr;
    QWidget* Panel_DetailMode = nullptr;
    QRadioButton* RBtn_ProjCS = nullptr;
    QRadioButton* RBtn_GeoCS = nullptr;
    QRadioButton* RBtn_UserCS = nullptr;
    QRadioButton* RBtn_UnknownCS = nullptr;
    QComboBox* Cbx_ProjCS = nullptr;
    QComboBox* Cbx_GeoCS = nullptr;
    QComboBox* Cbx_UserCS = nullptr;
    QCheckBox* Check_DoNotShowAgain = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlText() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Edit_SearchChange();
    void UpdateModes();
    void UpdateOK();
    void ButtonOKClick();
    QComboBox* CheckedList() const;

    QList<TQuarvoCoordSystemEntry> FAllSystems;  // by name
    int FEPSGCode = 0;
};

// The user-defined systems: the "*.PRJ" files of AFolder that the services
// read as a known system, under the names their files give them, by name.
QList<TQuarvoCoordSystemEntry> UserCoordSystems(const IQuarvoEditCoordinateServices& AServices,
                                                const QString& AFolder);

// The stored code (default 31467) is the start; without AForce and with
// "ShowCSDialog" off it is returned at once. OK gives the chosen code in
// ACode and true; Cancel false with ACode unchanged. The code, the mode and
// the "don't show again" choice are stored when the dialog closes, either
// way.
bool SelectEPSGCode(quint32 AInfoTextID, bool AForce, int& ACode);
