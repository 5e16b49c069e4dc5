/*
 * Edits the options of a cross-section export in two frames: one for which objects go out and how
 * overlaps are treated, the other for 2D or 3D output with a source axis and factor for X and Y.
 * In both, FillEdits loads the object in FPropQuarvo into the controls, and each control's signal
 * handler writes its value straight back through a setter. The handlers return during setup or
 * when the object is not of the frame's type, so loading does not write back.
 */
#include "ui/maps/FRM_RUZA_ExportCrossSection3d.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_ExportCrossSection3d.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_RUZA_ExportCrossSection3d)
QUARVO_FRAME_IMPL(TYFRM_RUZA_ExportOption2D3D)

namespace {

// Qt makes radio buttons with the same parent exclude each other, so Parent decides which buttons
// form a choice. Two independent pairs need two parents, as with the two group boxes of the first
// frame.
QRadioButton* CsxRadio(QWidget* Parent, const char* Name, const QString& Text, int Y)
{
    auto* button = new QRadioButton(Parent);
    button->setObjectName(QString::fromLatin1(Name));
    button->setGeometry(10, Y, 200, 20);
    button->setText(Text);
    return button;
}

QDoubleSpinBox* CsxFactor(QWidget* Parent, const char* Name, int Y)
{
    auto* edit = new QDoubleSpinBox(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setGeometry(150, Y, 100, 22);
    // Qt's defaults, 0 to 99.99 with two decimals, would clamp negative or large factors and round
    // small ones away. With six decimals 0.1234567 still becomes 0.123457.
    edit->setRange(-1e9, 1e9);
    edit->setDecimals(6);
    return edit;
}

}  // namespace

TYFRM_RUZA_ExportCrossSection3d::TYFRM_RUZA_ExportCrossSection3d(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 190);
    Group_ExportSet = new QGroupBox(panel);
    Group_ExportSet->setObjectName(QStringLiteral("Group_ExportSet"));
    Group_ExportSet->setGeometry(8, 4, 344, 66);
    Group_ExportSet->setTitle(GetResStringColon(1408));
    RB_All = CsxRadio(Group_ExportSet, "RB_All", GetResString(10267), 20);
    RB_Selected = CsxRadio(Group_ExportSet, "RB_Selected", GetResString(10259), 42);
    Group_Overlapping = new QGroupBox(panel);
    Group_Overlapping->setObjectName(QStringLiteral("Group_Overlapping"));
    Group_Overlapping->setGeometry(8, 76, 344, 66);
    Group_Overlapping->setTitle(GetResStringColon(1487));
    RB_Difference = CsxRadio(Group_Overlapping, "RB_Difference", GetResString(11093), 20);
    RB_Keep = CsxRadio(Group_Overlapping, "RB_Keep", GetResString(7199), 42);
    Check_IgnoreRasterFilledPoly = new QCheckBox(panel);
    Check_IgnoreRasterFilledPoly->setObjectName(QStringLiteral("Check_IgnoreRasterFilledPoly"));
    Check_IgnoreRasterFilledPoly->setGeometry(8, 152, 344, 20);
    Check_IgnoreRasterFilledPoly->setText(GetResString(11094));

    // A pair writes the value of its checked button; a click that leaves
    // neither checked writes nothing.
    const auto pair = [this](QRadioButton* First, QRadioButton* Second, auto Write) {
        // Switching a pair fires toggled for both buttons, the one released and the one checked.
        // The handler therefore looks at the button states and not at the signal's argument; going
        // from First to Second runs it twice and writes false both times. First, Second and Write
        // are captured by value because they are gone once the constructor returns, while the
        // handlers live on.
        for (QRadioButton* button : {First, Second})
            connect(button, &QRadioButton::toggled, this, [this, First, Second, Write] {
                if (InSetup() || !Export()) return;
                if (First->isChecked())
                    Write(*Export(), true);
                else if (Second->isChecked())
                    Write(*Export(), false);
            });
    };
    pair(RB_All, RB_Selected, [](TYClass_RUZA_ExportCrossSection3d& E, bool First) {
        E.SetExportOption(First ? teo_ExportAll : teo_ExportSelected);
    });
    pair(RB_Difference, RB_Keep, [](TYClass_RUZA_ExportCrossSection3d& E, bool First) {
        E.SetSplitMode(First ? psm_Difference : psm_Keep);
    });
    connect(Check_IgnoreRasterFilledPoly, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup() || !Export()) return;
        Export()->SetIgnoreRasterPolygons(On);
    });
}

TYClass_RUZA_ExportCrossSection3d* TYFRM_RUZA_ExportCrossSection3d::Export() const
{
    return QuarvoCast<TYClass_RUZA_ExportCrossSection3d>(FPropQuarvo);
}

void TYFRM_RUZA_ExportCrossSection3d::FillEdits()
{
    // Any export option other than teo_ExportAll shows as RB_Selected, and any split mode other
    // than psm_Difference as RB_Keep. Checking one button releases its neighbour, so only the
    // matching one is set.
    const TYClass_RUZA_ExportCrossSection3d* object = Export();
    if (!object) return;
    (object->ExportOption() == teo_ExportAll ? RB_All : RB_Selected)->setChecked(true);
    (object->SplitMode() == psm_Difference ? RB_Difference : RB_Keep)->setChecked(true);
    Check_IgnoreRasterFilledPoly->setChecked(object->IgnoreRasterPolygons());
}

TYFRM_RUZA_ExportOption2D3D::TYFRM_RUZA_ExportOption2D3D(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 150);
    RB_3D = CsxRadio(panel, "RB_3D", QStringLiteral("3D"), 8);
    RB_2D = CsxRadio(panel, "RB_2D", QStringLiteral("2D"), 32);
    // The order matters: the handlers below cast the list index directly to TValueToUse, and
    // FillEdits uses the stored value as the index. Reordering or inserting an entry would change
    // the meaning of stored values.
    const QStringList sources{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    LB_X = new QLabel(QStringLiteral("X:"), panel);
    LB_X->setObjectName(QStringLiteral("LB_X"));
    LB_X->setGeometry(30, 62, 30, 18);
    Cbx_SourceX = new QComboBox(panel);
    Cbx_SourceX->setObjectName(QStringLiteral("Cbx_SourceX"));
    Cbx_SourceX->setGeometry(64, 58, 70, 22);
    Cbx_SourceX->addItems(sources);
    NumEdit_FactorX = CsxFactor(panel, "NumEdit_FactorX", 58);
    LB_Y = new QLabel(QStringLiteral("Y:"), panel);
    LB_Y->setObjectName(QStringLiteral("LB_Y"));
    LB_Y->setGeometry(30, 90, 30, 18);
    Cbx_SourceY = new QComboBox(panel);
    Cbx_SourceY->setObjectName(QStringLiteral("Cbx_SourceY"));
    Cbx_SourceY->setGeometry(64, 86, 70, 22);
    Cbx_SourceY->addItems(sources);
    NumEdit_FactorY = CsxFactor(panel, "NumEdit_FactorY", 86);
    LB_XYZHelpText = new QLabel(GetResString(11098), panel);
    LB_XYZHelpText->setObjectName(QStringLiteral("LB_XYZHelpText"));
    LB_XYZHelpText->setGeometry(8, 118, 344, 28);
    LB_XYZHelpText->setWordWrap(true);

    // Both buttons sit directly on the panel, which makes them one exclusive pair. As above, the
    // states are read after the switch, so the two signals of one click write the same dimension.
    for (QRadioButton* button : {RB_3D, RB_2D})
        connect(button, &QRadioButton::toggled, this, [this] {
            if (InSetup() || !Options()) return;
            if (RB_3D->isChecked())
                Options()->SetDimension(ed_3D);
            else if (RB_2D->isChecked())
                Options()->SetDimension(ed_2D);
        });
    connect(Cbx_SourceX, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // Qt reports index -1 when a combo box has no current entry; cast to TValueToUse, that
        // would store a value outside the list. Choosing "y" arrives as 1 and is stored as
        // TValueToUse(1).
        if (InSetup() || !Options() || Index < 0) return;
        Options()->SetSourceX(TValueToUse(Index));
    });
    connect(Cbx_SourceY, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (InSetup() || !Options() || Index < 0) return;
        Options()->SetSourceY(TValueToUse(Index));
    });
    connect(NumEdit_FactorX, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (InSetup() || !Options()) return;
        Options()->SetFactorX(Value);
    });
    connect(NumEdit_FactorY, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (InSetup() || !Options()) return;
        Options()->SetFactorY(Value);
    });
}

TYClass_RUZA_ExportOption2D3D* TYFRM_RUZA_ExportOption2D3D::Options() const
{
    return QuarvoCast<TYClass_RUZA_ExportOption2D3D>(FPropQuarvo);
}

void TYFRM_RUZA_ExportOption2D3D::FillEdits()
{
    const TYClass_RUZA_ExportOption2D3D* object = Options();
    if (!object) return;
    (object->Dimension() == ed_3D ? RB_3D : RB_2D)->setChecked(true);
    // 2 is the index of the last entry, "z". A larger stored value, say 5, is shown as "z"; passed
    // on unchanged it would leave the box without a selection.
    Cbx_SourceX->setCurrentIndex(std::min<int>(object->SourceX(), 2));
    Cbx_SourceY->setCurrentIndex(std::min<int>(object->SourceY(), 2));
    // The spin box rounds to its six decimals and clamps to its range, so the number shown can
    // differ slightly from the stored factor. The valueChanged handler passes on the rounded
    // number once the user edits it.
    NumEdit_FactorX->setValue(object->FactorX());
    NumEdit_FactorY->setValue(object->FactorY());
}

std::span<const TQuarvoFrameClass* const> CrossSectionExportFrameClasses()
{
    // Static for the span's sake: it refers to this array after the function has returned.
    static const TQuarvoFrameClass* const frames[] = {&TYFRM_RUZA_ExportCrossSection3d::QFrameClass,
                                                      &TYFRM_RUZA_ExportOption2D3D::QFrameClass};
    return frames;
}
