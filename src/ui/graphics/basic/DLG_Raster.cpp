/*
 * Lets the user choose a brush pattern and its two colours while a preview shows the result.
 * TDlgRaster works on its own copies of the three values: a pick in a box changes one of them and
 * repaints the preview, which draws from these members. One colour picker serves both the pattern
 * and the background; the checked radio button decides which of the two it shows and changes.
 * ShowBrushFillDlg runs the dialog modally and copies the values back only after OK.
 */
#include "ui/graphics/basic/DLG_Raster.h"

#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "ui/graphics/basic/DLG_GRF_SectionTool.h"
#include "ui/graphics/basic/TSignBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The standard colour table (no sign library names one here).
int StandardColorIndex(TWinColor Color)
{
    // The sign registry is asked first and the colour palette only when there is none; with
    // neither the index is -1.
    if (const TSGN_SgnReg* signs = QuarvoSgnReg()) return signs->GetColorIndexByColor(QString(), Color);
    return QuarvoColorPalette() ? QuarvoColorPalette()->GetColorIndexByColor(Color) : -1;
}

// The reverse of StandardColorIndex. It must ask the same sources in the same order, or an index
// shown in the picker would stand for another colour. With neither source the colour is 0.
TWinColor StandardColor(int Index)
{
    if (const TSGN_SgnReg* signs = QuarvoSgnReg()) return signs->GetColorByIndex(QString(), Index);
    return QuarvoColorPalette() ? QuarvoColorPalette()->GetColor(Index) : 0;
}

}  // namespace

// Builds the controls, connects them, and only then sets the texts and the starting values.
TDlgRaster::TDlgRaster(int ASignIndex, TWinColor ASignColor, TWinColor ABackColor, QWidget* Parent)
    : TQuarvoDlgForm(Parent), SignIndex(ASignIndex), SignColor(ASignColor), BackColor(ABackColor)
{
    setObjectName(QStringLiteral("DlgRaster"));
    auto* layout = new QHBoxLayout(this);
    auto* fills = new QGroupBox(GetResString(1070), this);
    auto* f = new QVBoxLayout(fills);
    SignBox = new TSignBox(fills);
    SignBox->setMinimumSize(200, 170);
    SignBox->SetColRowCnt(3, 4);
    SignBox->SetSgnStyle(sbsBitMap);
    f->addWidget(SignBox);
    SColorBox = new TSignBox(fills);
    SColorBox->setMinimumSize(200, 60);
    SColorBox->SetShowNames(false);
    SColorBox->SetColRowCnt(3, 1);
    SColorBox->SetSgnStyle(sbsColor);
    f->addWidget(SColorBox);
    auto* sides = new QHBoxLayout;
    RBFCSign = new QRadioButton(fills);
    RBFCBack = new QRadioButton(fills);
    // Checked before the toggled signal is connected, so SideSwitched does not run on a half-built
    // dialog.
    RBFCSign->setChecked(true);
    SBtnMore = new QPushButton(fills);
    sides->addWidget(RBFCSign);
    sides->addWidget(RBFCBack);
    sides->addStretch(1);
    sides->addWidget(SBtnMore);
    f->addLayout(sides);
    layout->addWidget(fills);
    auto* right = new QVBoxLayout;
    auto* monitor = new QGroupBox(GetResString(1028), this);
    auto* m = new QVBoxLayout(monitor);
    MonBox = new TSignPreviewBox(monitor);
    MonBox->setFixedSize(120, 120);
    // Reads the members at each paint, so calling update() on the box is enough after a change.
    MonBox->DrawPreview = [this](TQuarvoDC& DC, const QRect&) {
        const QRect r = MonBox->rect().adjusted(8, 8, -8, -8);
        TWinColor oldBk = 0;
        TWinColor oldText = 0;
        const TQuarvoBrush brush = CreateStyleBrush(DC, SignIndex, BackColor, SignColor, oldBk, oldText);
        const TQuarvoBrush oldBrush = DC.SelectBrush(brush);
        const TQuarvoPen oldPen = DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
        // QRect's right() and bottom() name the last pixel inside, while Rectangle takes the edge
        // after it. In the box of 120 pixels r runs from 8 to 111, so the call gets 8 and 112.
        DC.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        // The old pen and brush go back into the device context before ReleaseStyleBrush gets the
        // old background and text colours that CreateStyleBrush handed out.
        DC.SelectPen(oldPen);
        DC.SelectBrush(oldBrush);
        ReleaseStyleBrush(DC, oldBk, oldText);
    };
    m->addWidget(MonBox);
    right->addWidget(monitor);
    right->addStretch(1);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    right->addWidget(ButtonOK);
    right->addWidget(ButtonCancel);
    layout->addLayout(right);

    connect(SignBox, &TSignBox::OnSgnChange, this, &TDlgRaster::BrushChosen);
    connect(SColorBox, &TSignBox::OnSgnChange, this, &TDlgRaster::ColorChosen);
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // every switch toggles this one.
    connect(RBFCSign, &QRadioButton::toggled, this, &TDlgRaster::SideSwitched);
    connect(SBtnMore, &QPushButton::clicked, this, &TDlgRaster::SBtnMoreClick);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetControlText();
    SignBox->SetSgnIndex(SignIndex);
    ShowSideColor();
}

void TDlgRaster::SetControlText()
{
    setWindowTitle(GetResString(1561));
    SColorBox->SetLabCaption(GetResString(1024));
    RBFCSign->setText(GetResString(1076));
    RBFCBack->setText(GetResString(1009));
    SBtnMore->setText(GetResString(1013));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
}

// Moves the picker to the colour of the checked side. IFillMod makes ColorChosen ignore a change
// signal raised meanwhile; otherwise the table colour could replace a freely mixed one that the
// table does not hold.
void TDlgRaster::ShowSideColor()
{
    IFillMod = true;
    SColorBox->SetSgnIndex(StandardColorIndex(RBFCSign->isChecked() ? SignColor : BackColor));
    IFillMod = false;
}

void TDlgRaster::BrushChosen()
{
    SignIndex = SignBox->SgnIndex();
    MonBox->update();
}

// Writes the picked table colour to the checked side only, unless the dialog itself is moving the
// picker.
void TDlgRaster::ColorChosen()
{
    if (IFillMod) return;
    const TWinColor color = StandardColor(SColorBox->SgnIndex());
    if (RBFCSign->isChecked())
        SignColor = color;
    else
        BackColor = color;
    MonBox->update();
}

void TDlgRaster::SideSwitched()
{
    ShowSideColor();
}

void TDlgRaster::SBtnMoreClick()
{
    TWinColor& side = RBFCSign->isChecked() ? SignColor : BackColor;
    // The colour dialog works on a copy, so cancelling it leaves the side as it was.
    TWinColor color = side;
    if (ExecuteColorDialog(this, color)) side = color;
    ShowSideColor();
    MonBox->update();
    // With the focus on OK the new colour can be confirmed from the keyboard at once.
    ButtonOK->setFocus();
}

// The dialog gets copies of the values, so on Cancel the caller's variables stay untouched and the
// result is false.
bool ShowBrushFillDlg(int& SignIndex, TWinColor& SignColor, TWinColor& BackColor, QPoint Point)
{
    TDlgRaster dialog(SignIndex, SignColor, BackColor);
    dialog.MoveToPosition(Point, ewpt_Center);
    if (dialog.exec() != QDialog::Accepted) return false;
    SignIndex = dialog.SignIndex;
    SignColor = dialog.SignColor;
    BackColor = dialog.BackColor;
    return true;
}
