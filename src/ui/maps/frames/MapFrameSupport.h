// What the map property frames share: the layout lengths (stored in tenths
// of a millimetre, shown in millimetres with one decimal), the spin step of
// the map extent edits, the check of a typed EPSG code, the coordinate
// system dialog the program installs, and a small builder of the frames'
// rows of labels and controls.
#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class TQuarvoButtonEdit;
class TQuarvoLabel;

// The stored tenths shown as millimetres.
double MapFrameTenthsToMillimetres(int Tenths);
// The shown millimetres stored as tenths: ten times the value to the nearest
// integer, halves to the even one (12.5 mm gives 125, 0.25 mm gives 2).
int MapFrameMillimetresToTenths(double Millimetres);
// The spin step of the extent edits for the map scale 1:Scale: Scale/100
// below 1 steps by 0.1; with fewer than three digits before the point by 1;
// else it is rounded to a multiple of the power of ten of its leading digit
// (halves to the even multiple): 25000 gives 200, 123456 gives 1000.
double MapFrameExtentIncrement(double Scale);
// The code of a typed EPSG text: digits only (blanks around allowed) and a
// system the coordinate services know; 0 otherwise.
int MapFrameEPSGFromText(const QString& Text);

// The coordinate-system dialog: starts at Code, gives the chosen code on OK.
// The program installs its dialog at start-up; without one the EPSG buttons
// do nothing.
using TMapFrameEPSGDialog = std::function<bool(int& Code)>;
void SetMapFrameEPSGDialog(TMapFrameEPSGDialog Dialog);
const TMapFrameEPSGDialog& MapFrameEPSGDialog();

// Places the controls of a frame row by row on its panel.
class TMapFrameRows {
public:
    TMapFrameRows(QWidget* Panel, int Width, int LabelWidth = 170);
    int Y() const { return FY; }
    void Skip(int Pixels) { FY += Pixels; }
    // A label on its own row (caption from the resources, with a colon when
    // asked).
    TQuarvoLabel* Label(const char* Name, quint32 Text, bool Colon = true);
    QCheckBox* Check(const char* Name, quint32 Text);
    QRadioButton* Radio(const char* Name, quint32 Text, QWidget* Parent = nullptr);
    // A labelled control on one row: the label at the left, the control after it.
    QSpinBox* Spin(const char* Name, const QString& Caption, int Min, int Max,
                   TQuarvoLabel** LabelOut = nullptr);
    // A spin edit of millimetres with one decimal over the stored limits in tenths.
    QDoubleSpinBox* Millimetres(const char* Name, const QString& Caption, int MinTenths, int MaxTenths,
                                TQuarvoLabel** LabelOut = nullptr);
    QDoubleSpinBox* Real(const char* Name, const QString& Caption, double Min, double Max, int Decimals,
                         TQuarvoLabel** LabelOut = nullptr);
    QComboBox* Combo(const char* Name, const QString& Caption, TQuarvoLabel** LabelOut = nullptr);
    QLineEdit* Edit(const char* Name, const QString& Caption, TQuarvoLabel** LabelOut = nullptr);
    TQuarvoButtonEdit* ButtonEdit(const char* Name, const QString& Caption,
                                  TQuarvoLabel** LabelOut = nullptr);
    QWidget* Panel() const { return FPanel; }
    int Width() const { return FWidth; }

private:
    TQuarvoLabel* RowLabel(const QString& Caption);
    template <class W>
    W* Place(W* Widget, const char* Name, TQuarvoLabel* Label, TQuarvoLabel** LabelOut);
    QWidget* FPanel;
    int FWidth;
    int FLabelWidth;
    int FY = 8;
};

// "Caption:" of a resource; "Caption (mm):" for lengths.
QString MapFrameCaption(quint32 Text);
QString MapFrameCaptionMM(quint32 Text);
