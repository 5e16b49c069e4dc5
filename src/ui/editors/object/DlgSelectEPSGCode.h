// The choice of a coordinate system by its friendly name from PROJ's
// catalogue (through the installed coordinate services), returning its EPSG
// code; the last choice is remembered under "ChildWindows", "GoogleMaps".
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

inline const QString EPSGRegistryKey = QStringLiteral("ChildWindows");
inline const QString EPSGRegistrySection = QStringLiteral("GoogleMaps");

class TDlgSelectEPSGCode : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectEPSGCode(QWidget* Parent = nullptr);
    ~TDlgSelectEPSGCode() override;

    // The systems offered and the code to start from.
    void Prepare(const QList<QPair<int, QString>>& ASystems, int AStartCode);
    int EPSGCode() const { return FEPSGCode; }

    QLabel* LB_Information = nullptr;
    QLineEdit* Edit_Search = nullptr;
    QListWidget* ListView_AllSystems = nullptr;
    QCheckBox* Check_DoNotShowAgain = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlText() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Edit_SearchChange();
    void UpdateOK();
    void ButtonOKClick();

    QList<QPair<int, QString>> FAllSystems;  // by name
    int FEPSGCode = 0;
};

// The stored code (default 31467) is the start; without AForce and with
// "ShowCSDialog" off it is returned at once. OK gives the chosen code in
// ACode and true; Cancel false with ACode unchanged. The code, the
// "don't show again" choice are stored when the dialog closes, either way.
bool SelectEPSGCode(quint32 AInfoTextID, bool AForce, int& ACode);
