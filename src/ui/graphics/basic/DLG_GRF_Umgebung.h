// The graphic editor's preferences: markings and highlight colours, undo
// steps and memory, the metafile settings, the palette folder and the
// default sign library. The OK logic lives in a controller of plain values,
// so that it runs without the dialog.
#pragma once

#include "graphics/basic/QuarvoGDI.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TQuarvoGDIComboBox;

// What the dialog's controls show.
struct TGraphicEnvironmentValues {
    int MarkerWide = 3;
    TWinColor DefaultSelectionColor = 0;
    TWinColor FixedSelectionColor = 0;
    TWinColor SectionToolColor = 0;
    bool ShowPositionPoint = false;
    TWinColor PositionPointColor = 0;
    bool ShowAnchorPoint = false;
    TWinColor AnchorPointColor = 0;
    bool ShowFrameIcons = true;
    int PropertyAlign = 0;
    bool ShowAlignLines = true;
    QString Directory;
    // The undo steps (the held count minus one) and the memory in kilobytes.
    int UndoSteps = 5;
    int UndoMemoryKB = 5000;
    bool WMFToClipBoard = true;
    bool UseScale = false;
    double Scale = 1.0;
    bool AutoSignScale = true;
    QString DefaultSignLib;
    QString ChangeQUARDEF = QStringLiteral("QUARDEF");
};

class TGraphicEnvironmentController {
public:
    // The current options, "Directory" and the default sign library.
    static TGraphicEnvironmentValues ReadCurrent();
    // The sign libraries the two drop-downs offer.
    static QStringList AvailableSignLibraries();
    // OK: the options from the values (undo steps outside 0..20 become 10,
    // memory outside 100..500000 kB becomes 5000), saved; the folder to
    // "Directory"; the default library loaded (its load error raises, and
    // nothing after it happens), made the default and written to
    // "DefaultSignLIB"; then the symbol, sign, ACAD colour and palette
    // registries rebuilt in that order.
    static void ApplyOK(const TGraphicEnvironmentValues& Values);
    // "Execute": the library to "ChangeQUARDEF" and code 36 to the main window.
    static void ExecuteChangeQUARDEF(const QString& Library);
    // The rebuild of the styling registries: through the routines of the
    // installed start-up table (the frees by their names, then the registry
    // step of the libraries), else directly.
    static void RebuildStylingRegistries();
    // The information text of the undo page.
    static QString UndoInformation(qint32 BSCount, qint32 BSMemory);
};

class TDLG_GRF_Umgebung : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_Umgebung(QWidget* Parent = nullptr);
    qint32 DlgBSCount = 0;
    qint32 DlgBSMemory = 0;

    void CreateHintsAndTags() override;
    void SetControlText() override;
    qint32 GetHelpID() const override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void ShowValues(const TGraphicEnvironmentValues& Values);
    TGraphicEnvironmentValues Values() const;
    void P1_SpeedPalClick();
    void BTChangeClick();
    // OK: the controller's steps, then the dialog closes; an error leaves it open.
    void OKClick();

    QTabWidget* Pages = nullptr;
    QSpinBox* P1_EdSelWide = nullptr;
    TQuarvoGDIComboBox* DefCol = nullptr;
    TQuarvoGDIComboBox* FixCol = nullptr;
    TQuarvoGDIComboBox* SecCol = nullptr;
    QCheckBox* PPDraw = nullptr;
    TQuarvoGDIComboBox* PPCol = nullptr;
    QCheckBox* AnchorDraw = nullptr;
    TQuarvoGDIComboBox* AnchorCol = nullptr;
    QCheckBox* CBShowFrameIcons = nullptr;
    QRadioButton* RBLeft = nullptr;
    QRadioButton* RBRight = nullptr;
    QCheckBox* CBShowAlignLines = nullptr;
    QLabel* P1_LBPal = nullptr;
    QToolButton* P1_SpeedPal = nullptr;
    QSpinBox* P2_REMaxStep = nullptr;
    QSpinBox* P2_REMaxMem = nullptr;
    QLabel* P2_ActMem = nullptr;
    QRadioButton* RBWMF = nullptr;
    QRadioButton* RBEMF = nullptr;
    QCheckBox* CBScale = nullptr;
    QDoubleSpinBox* RWMFFakt = nullptr;
    QCheckBox* P1_SignScale = nullptr;
    QComboBox* CBDefS = nullptr;
    QComboBox* CBChangeQUARDEF = nullptr;
    QPushButton* BTChange = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QList<QLabel*> FLabels;
    bool FShown = false;
};

// Creates the dialog centred on its parent with the graphic's undo figures,
// shows it modally and frees it.
void ShowGraphicEnvironmentDlg(qint32 BSCount, qint32 BSMemory);
