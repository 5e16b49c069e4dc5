/*
 * Builds the six property frames and keeps their widgets and a model object in step. Each
 * constructor lays out the widgets at fixed positions and connects their signals to slots that
 * write edits into the object, some of them followed by PropertyChange with one of the two
 * generator codes. FillEdits goes the other way, from object to widgets. Both directions reach the
 * object through a typed accessor over FPropQuarvo and give up when it yields null. The writing
 * slots also return while InSetup() is true, so loading a frame does not write back what it has
 * just read.
 */
#include "ui/maps/FRM_RUZA_Generators.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_GridGenerators.h"
#include "gis/maps/TYClass_RUZA_Interpolation.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

// The same six classes are listed in GeneratorFrameClasses() at the end of the file; keep the two
// lists in step when a frame is added.
QUARVO_FRAME_IMPL(TYFRM_RUZA_Interpolation)
QUARVO_FRAME_IMPL(TYFRM_RUZA_GeneratorWorkExtent)
QUARVO_FRAME_IMPL(TYFRM_RUZA_InterpolKriging)
QUARVO_FRAME_IMPL(TYFRM_RUZA_InterpolIDW)
QUARVO_FRAME_IMPL(TYFRM_RUZA_Clipping)
QUARVO_FRAME_IMPL(TYFRM_RUZA_ContourLine)

namespace {

// The label belongs to Parent, which deletes it. At X = 8 the default width of 150 ends at 158,
// just before the column at 160 where the edits start.
TQuarvoLabel* GenFrameLabel(QWidget* Parent, const char* Name, const QString& Text, int X, int Y, int W = 150)
{
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setGeometry(X, Y, W, 18);
    label->setText(Text);
    return label;
}

// The picture of a semivariance model: its curve over the lag.
QPixmap GenModelPicture(TQuarvoVariogramModel Model)
{
    // The origin of the drawing is pixel (8, 52): y grows downwards, so the curve is subtracted
    // from 52.
    QPixmap pixmap(120, 60);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(8, 52, 116, 52);
    painter.drawLine(8, 52, 8, 4);
    TQuarvoVariogram variogram;
    variogram.Model = Model;
    variogram.Sill = 1;
    variogram.Range = 70;
    QPainterPath path(QPointF(8, 52));
    // The last step, x = 108, lands on pixel 116, where the lag axis ends.
    for (int x = 0; x <= 108; ++x) {
        // The divisor leaves headroom above the curve: a gamma of 1 becomes 0.91 and is drawn at y
        // = 52 - 40 = 12. The linear model gets the larger divisor. The cap at 1.0 keeps any model
        // at or below y = 8, inside the picture.
        const double g =
            std::min(variogram.Gamma(x) / (Model == TQuarvoVariogramModel::Linear ? 1.5 : 1.1), 1.0);
        path.lineTo(8 + x, 52 - g * 44);
    }
    // Drawn after the axes, so the curve lies on top of them where they meet.
    painter.setPen(QPen(QColor(0, 0, 160), 2));
    painter.drawPath(path);
    return pixmap;
}

}  // namespace

// ---- Interpolation ------------------------------------------------------------------------

TYFRM_RUZA_Interpolation::TYFRM_RUZA_Interpolation(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 70);
    LB_InterpolationType = GenFrameLabel(panel, "LB_InterpolationType", GetResStringColon(5736), 8, 10);
    CB_InterpolationType = new TQuarvoCBDropDownList(panel);
    CB_InterpolationType->setObjectName(QStringLiteral("CB_InterpolationType"));
    CB_InterpolationType->setGeometry(160, 6, 192, 22);
    // Pairs an interpolation type with the number of its resource text. The slot below casts the
    // selected item straight back to TEGIS_InterpolationType, so the first values must stay
    // members of that enumeration.
    CB_InterpolationType->SetupEnumerationItems(
        {{eit_IDW, 10274}, {eit_Kriging, 10275}, {eit_Spline, 1228}, {eit_HeatMap, 10273}}, eit_IDW);
    LB_InterpolationField = GenFrameLabel(panel, "LB_InterpolationField", GetResStringColon(10011), 8, 40);
    CB_InterpolationField = new QComboBox(panel);
    CB_InterpolationField->setObjectName(QStringLiteral("CB_InterpolationField"));
    // Editable, so a field name that the layer does not offer can be typed and FillEdits can show
    // one that is missing from the list.
    CB_InterpolationField->setEditable(true);
    CB_InterpolationField->setGeometry(160, 36, 192, 22);

    // Runs for changes by the user and by code alike, hence the InSetup() test. The type is stored
    // before the tree is refreshed, because the refresh has to see the new method, and the change
    // code goes out last, when object and tree agree.
    connect(CB_InterpolationType, &QComboBox::currentIndexChanged, this, [this] {
        TYClass_RUZA_Interpolation* object = Interpolation();
        if (InSetup() || !object) return;
        object->SetInterpolationType(
            TEGIS_InterpolationType(CB_InterpolationType->SelectedEnumerationItem()));
        // The child node shown depends on the method.
        object->TreeViewUI_RefreshNodeName();
        object->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(GeneratorParametersChange);
    });
    // The signal comes with every change of the text, not at the end of typing: entering "NOx" by
    // hand stores "N", "NO" and "NOx" and posts the sources code three times.
    connect(CB_InterpolationField, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        TYClass_RUZA_Interpolation* object = Interpolation();
        if (InSetup() || !object) return;
        object->SetNumericFieldName(Text);
        PropertyChange(GeneratorSourcesChange);
    });
}

// The typed view of the frame's current object. Its callers test the result for null, since the
// widgets exist and can signal before an object has been set.
TYClass_RUZA_Interpolation* TYFRM_RUZA_Interpolation::Interpolation() const
{
    return QuarvoCast<TYClass_RUZA_Interpolation>(FPropQuarvo);
}

// Has no guard of its own and relies on running with InSetup() true. clear() and addItems() change
// the combo's text, and outside setup that would overwrite the object's field name before it is
// looked up below.
void TYFRM_RUZA_Interpolation::FillEdits()
{
    TYClass_RUZA_Interpolation* object = Interpolation();
    if (!object) return;
    CB_InterpolationType->SelectEnumerationItem(object->InterpolationType());
    QStringList fields;
    object->GetPossibleFields(fields);
    CB_InterpolationField->clear();
    CB_InterpolationField->addItems(fields);
    // The lookup is case-sensitive. Filling an empty combo box selects its first item, so a name
    // that is not found must replace that text explicitly; otherwise the frame would show a field
    // the object does not use.
    const int at = fields.indexOf(object->NumericFieldName());
    if (at >= 0)
        CB_InterpolationField->setCurrentIndex(at);
    else
        CB_InterpolationField->setEditText(object->NumericFieldName());
}

// Shows sample values in place of an object's; the mode passed in makes no difference.
void TYFRM_RUZA_Interpolation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Without the guard the samples would be stored in the object, if one is set, and reported as
    // changes.
    InSetupGuard([this] {
        CB_InterpolationField->setEditText(QStringLiteral("NOx"));
        CB_InterpolationType->SelectEnumerationItem(eit_HeatMap);
    });
}

// ---- Work extent --------------------------------------------------------------------------

TYFRM_RUZA_GeneratorWorkExtent::TYFRM_RUZA_GeneratorWorkExtent(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 100);
    LB_ExtentType = GenFrameLabel(panel, "LB_ExtentType", GetResStringColon(10276), 8, 8, 300);
    // Connects clicked and not toggled: clicked comes from a click, not from setChecked(), so
    // FillEdits can set the buttons without starting Clicked().
    const auto radio = [&](const char* Name, quint32 Text, int Y) {
        auto* button = new QRadioButton(panel);
        button->setObjectName(QString::fromLatin1(Name));
        button->setGeometry(24, Y, 300, 20);
        button->setText(GetResString(Text));
        connect(button, &QRadioButton::clicked, this, [this] { Clicked(); });
        return button;
    };
    RB_wholeMap = radio("RB_wholeMap", 5001, 28);
    RB_currentView = radio("RB_currentView", 5000, 50);
    RB_inputLayerExtent = radio("RB_inputLayerExtent", 10277, 72);
}

TYClass_RUZA_GeneratorWorkExtent* TYFRM_RUZA_GeneratorWorkExtent::WorkExtent() const
{
    return QuarvoCast<TYClass_RUZA_GeneratorWorkExtent>(FPropQuarvo);
}

// Shows the buttons for the types the object offers and checks the one that matches its border
// type. If the current border type is not offered, no button ends up checked.
void TYFRM_RUZA_GeneratorWorkExtent::FillEdits()
{
    TYClass_RUZA_GeneratorWorkExtent* object = WorkExtent();
    if (!object) return;
    const std::pair<QRadioButton*, TEGIS_WorkExtentType> buttons[] = {{RB_wholeMap, wet_wholeMap},
                                                                      {RB_currentView, wet_currentView},
                                                                      {RB_inputLayerExtent, wet_inputExtent}};
    for (const auto& [button, type] : buttons) {
        button->setVisible(object->Offers(type));
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // while the state is set. Going from the input extent to the whole map, two buttons are
        // checked for a moment, until the loop reaches the old one and clears it.
        button->setAutoExclusive(false);
        // Offers() is tested here too, so that a hidden button is not left checked.
        button->setChecked(object->Offers(type) && object->BorderType() == type);
        button->setAutoExclusive(true);
    }
}

// Shared by the three buttons: it looks for the checked one instead of being told which was
// clicked. The new type is not compared with the stored one, so clicking the checked button again
// posts the sources code once more.
void TYFRM_RUZA_GeneratorWorkExtent::Clicked()
{
    TYClass_RUZA_GeneratorWorkExtent* object = WorkExtent();
    if (InSetup() || !object) return;
    const std::pair<QRadioButton*, TEGIS_WorkExtentType> buttons[] = {{RB_wholeMap, wet_wholeMap},
                                                                      {RB_currentView, wet_currentView},
                                                                      {RB_inputLayerExtent, wet_inputExtent}};
    for (const auto& [button, type] : buttons)
        if (button->isChecked() && object->Offers(type)) {
            object->SetBorderType(type);
            PropertyChange(GeneratorSourcesChange);
            return;
        }
}

// ---- Kriging ------------------------------------------------------------------------------

TYFRM_RUZA_InterpolKriging::TYFRM_RUZA_InterpolKriging(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 110);
    LB_SemivarianceModel = GenFrameLabel(panel, "LB_SemivarianceModel", GetResStringColon(10284), 8, 10);
    CB_SemivarianceModel = new TQuarvoCBDropDownList(panel);
    CB_SemivarianceModel->setObjectName(QStringLiteral("CB_SemivarianceModel"));
    CB_SemivarianceModel->setGeometry(160, 6, 192, 22);
    // Six models, but five pictures below: the power law has none.
    CB_SemivarianceModel->SetupEnumerationItems({{sv_Exponential, 3927},
                                                 {sv_Gaussian, 10280},
                                                 {sv_Spherical, 10281},
                                                 {sv_Circular, 10282},
                                                 {sv_Linear, 10283},
                                                 {sv_PowerLaw, 10278}},
                                                sv_PowerLaw);
    // The pictures lie on the same spot and start hidden; ShowPicture() decides which one is seen.
    const auto picture = [&](const char* Name, TQuarvoVariogramModel Model) {
        auto* label = new QLabel(panel);
        label->setObjectName(QString::fromLatin1(Name));
        label->setGeometry(160, 38, 120, 60);
        label->setPixmap(GenModelPicture(Model));
        label->hide();
        return label;
    };
    Img_Exponential = picture("Img_Exponential", TQuarvoVariogramModel::Exponential);
    Img_Gaussian = picture("Img_Gaussian", TQuarvoVariogramModel::Gaussian);
    Img_Spherical = picture("Img_Spherical", TQuarvoVariogramModel::Spherical);
    Img_Circular = picture("Img_Circular", TQuarvoVariogramModel::Circular);
    Img_Linear = picture("Img_Linear", TQuarvoVariogramModel::Linear);
    // The picture is switched before the InSetup() test, so it follows the selection during
    // loading too, and with no object set. The model is stored without a PropertyChange, unlike
    // the choice of the interpolation type.
    connect(CB_SemivarianceModel, &QComboBox::currentIndexChanged, this, [this] {
        const int model = CB_SemivarianceModel->SelectedEnumerationItem();
        ShowPicture(model);
        TYClass_RUZA_InterpolKriging* object = Kriging();
        if (InSetup() || !object) return;
        object->SetSemivariance(TEGIS_InterpolationSemivariance(model));
    });
}

TYClass_RUZA_InterpolKriging* TYFRM_RUZA_InterpolKriging::Kriging() const
{
    return QuarvoCast<TYClass_RUZA_InterpolKriging>(FPropQuarvo);
}

// At most one picture is visible afterwards. sv_Spherical shows Img_Spherical and hides the other
// four; sv_PowerLaw matches none and leaves the place empty.
void TYFRM_RUZA_InterpolKriging::ShowPicture(int Model)
{
    Img_Exponential->setVisible(Model == sv_Exponential);
    Img_Gaussian->setVisible(Model == sv_Gaussian);
    Img_Spherical->setVisible(Model == sv_Spherical);
    Img_Circular->setVisible(Model == sv_Circular);
    Img_Linear->setVisible(Model == sv_Linear);
}

void TYFRM_RUZA_InterpolKriging::FillEdits()
{
    if (TYClass_RUZA_InterpolKriging* object = Kriging()) {
        CB_SemivarianceModel->SelectEnumerationItem(object->Semivariance());
        // Needed besides the slot: the combo box sends no signal when the model is already the
        // selected one, and the picture would then stay hidden.
        ShowPicture(object->Semivariance());
    }
}

void TYFRM_RUZA_InterpolKriging::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // The picture follows through the combo's slot, which calls ShowPicture() ahead of its
    // InSetup() test.
    InSetupGuard([this] { CB_SemivarianceModel->SelectEnumerationItem(sv_Exponential); });
}

// ---- Inverse distance ---------------------------------------------------------------------

TYFRM_RUZA_InterpolIDW::TYFRM_RUZA_InterpolIDW(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 40);
    LB_Exponent = GenFrameLabel(panel, "LB_Exponent", GetResStringColon(10279), 8, 10);
    Edit_Exponent = new QDoubleSpinBox(panel);
    Edit_Exponent->setObjectName(QStringLiteral("Edit_Exponent"));
    Edit_Exponent->setGeometry(160, 6, 100, 22);
    // The spin box limits and rounds what it shows. An exponent of 250 in the object would appear
    // as 100 when loaded, while the object keeps 250 until the user edits the value.
    Edit_Exponent->setRange(0.0, 100.0);
    Edit_Exponent->setDecimals(2);
    Edit_Exponent->setSingleStep(0.5);
    // Stores the exponent without a PropertyChange, as the kriging frame does with its model.
    connect(Edit_Exponent, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        TYClass_RUZA_InterpolIDW* object = IDW();
        if (InSetup() || !object) return;
        object->SetExponent(Value);
    });
}

TYClass_RUZA_InterpolIDW* TYFRM_RUZA_InterpolIDW::IDW() const
{
    return QuarvoCast<TYClass_RUZA_InterpolIDW>(FPropQuarvo);
}

void TYFRM_RUZA_InterpolIDW::FillEdits()
{
    if (TYClass_RUZA_InterpolIDW* object = IDW()) Edit_Exponent->setValue(object->Exponent());
}

void TYFRM_RUZA_InterpolIDW::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    InSetupGuard([this] { Edit_Exponent->setValue(3); });
}

// ---- Clipping -----------------------------------------------------------------------------

TYFRM_RUZA_Clipping::TYFRM_RUZA_Clipping(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 40);
    LB_Layer = GenFrameLabel(panel, "LB_Layer", GetResStringColon(10148), 8, 10);
    CB_LayerNames = new QComboBox(panel);
    CB_LayerNames->setObjectName(QStringLiteral("CB_LayerNames"));
    CB_LayerNames->setGeometry(160, 6, 192, 22);
    connect(CB_LayerNames, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        TYClass_RUZA_Clipping* object = Clipping();
        if (InSetup() || !object) return;
        // Layer names are compared without regard to case: with "areas" stored, choosing "AREAS"
        // neither rewrites the name nor posts the sources code.
        if (Text.compare(object->PolygonLayerName(), Qt::CaseInsensitive) == 0) return;
        object->SetPolygonLayerName(Text);
        PropertyChange(GeneratorSourcesChange);
    });
}

TYClass_RUZA_Clipping* TYFRM_RUZA_Clipping::Clipping() const
{
    return QuarvoCast<TYClass_RUZA_Clipping>(FPropQuarvo);
}

// Like the interpolation frame's, this must run with InSetup() true: clear() sends an empty text,
// which the slot would otherwise store as the layer name.
void TYFRM_RUZA_Clipping::FillEdits()
{
    TYClass_RUZA_Clipping* object = Clipping();
    if (!object) return;
    CB_LayerNames->clear();
    CB_LayerNames->addItems(object->PolygonLayerNames());
    // Stays -1 when the stored layer is not among the names. If several names differ only in case,
    // the last one wins.
    int at = -1;
    for (int i = 0; i < object->PolygonLayerNames().size(); ++i)
        if (object->PolygonLayerNames()[i].compare(object->PolygonLayerName(), Qt::CaseInsensitive) == 0)
            at = i;
    // An index of -1 is passed on purpose: addItems() has selected the first entry of the emptied
    // box, and leaving that would show a layer the object does not name.
    CB_LayerNames->setCurrentIndex(at);
}

void TYFRM_RUZA_Clipping::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    InSetupGuard([this] {
        CB_LayerNames->clear();
        CB_LayerNames->addItem(QStringLiteral("Area 51"));
        CB_LayerNames->setCurrentIndex(0);
    });
}

// ---- Contour lines ------------------------------------------------------------------------

TYFRM_RUZA_ContourLine::TYFRM_RUZA_ContourLine(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 170);
    LB_ContourBase = GenFrameLabel(panel, "LB_ContourBase", GetResStringColon(6579), 8, 10);
    SpinEdit_ContourBase = new QDoubleSpinBox(panel);
    SpinEdit_ContourBase->setObjectName(QStringLiteral("SpinEdit_ContourBase"));
    SpinEdit_ContourBase->setGeometry(160, 6, 110, 22);
    SpinEdit_ContourBase->setRange(-1e9, 1e9);
    LB_ContourDistance = GenFrameLabel(panel, "LB_ContourDistance", GetResStringColon(8838), 8, 38);
    SpinEdit_ContourInterval = new QDoubleSpinBox(panel);
    SpinEdit_ContourInterval->setObjectName(QStringLiteral("SpinEdit_ContourInterval"));
    SpinEdit_ContourInterval->setGeometry(160, 34, 110, 22);
    SpinEdit_ContourInterval->setRange(0, 1e9);
    LB_Decimals = GenFrameLabel(panel, "LB_Decimals", GetResStringColon(7086), 8, 66);
    SpinEdit_Decimals = new QSpinBox(panel);
    SpinEdit_Decimals->setObjectName(QStringLiteral("SpinEdit_Decimals"));
    SpinEdit_Decimals->setGeometry(160, 62, 60, 22);
    // The same limits as the clamps in ShowLevels() and FillEdits(); they also keep the cast to
    // quint8 in the slot below lossless.
    SpinEdit_Decimals->setRange(0, 8);
    Btn_GetFromGrid = new QPushButton(panel);
    Btn_GetFromGrid->setObjectName(QStringLiteral("Btn_GetFromGrid"));
    Btn_GetFromGrid->setGeometry(228, 62, 124, 22);
    Btn_GetFromGrid->setText(GetResString(10256));
    Cbx_StoreLineValues = new QCheckBox(panel);
    Cbx_StoreLineValues->setObjectName(QStringLiteral("Cbx_StoreLineValues"));
    Cbx_StoreLineValues->setGeometry(8, 94, 344, 20);
    Cbx_StoreLineValues->setText(GetResString(10255));
    LB_FieldName = GenFrameLabel(panel, "LB_FieldName", GetResString(6947), 24, 124);
    Edit_AttributeField = new QLineEdit(panel);
    Edit_AttributeField->setObjectName(QStringLiteral("Edit_AttributeField"));
    Edit_AttributeField->setGeometry(160, 120, 192, 22);

    // The base is stored without a change code, while the interval below posts the parameters
    // code.
    connect(SpinEdit_ContourBase, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (InSetup() || !ContourLine()) return;
        ContourLine()->SetBase(Value);
    });
    connect(SpinEdit_ContourInterval, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (InSetup() || !ContourLine()) return;
        ContourLine()->SetInterval(Value);
        PropertyChange(GeneratorParametersChange);
    });
    // The decimals must be stored first, since ShowLevels() reads them from the object. It runs
    // guarded because fewer decimals round the spin boxes and make them signal: going to 0
    // decimals, a base of 15.375 is shown as 15, and that 15 would be written over the stored
    // value.
    connect(SpinEdit_Decimals, &QSpinBox::valueChanged, this, [this](int Value) {
        if (InSetup() || !ContourLine()) return;
        ContourLine()->SetDecimals(quint8(Value));
        InSetupGuard([this] { ShowLevels(); });
        PropertyChange(GeneratorParametersChange);
    });
    connect(Cbx_StoreLineValues, &QCheckBox::toggled, this, [this](bool On) {
        // Stands before the InSetup() test so that the field name edit follows the check box
        // during loading as well.
        Edit_AttributeField->setEnabled(On);
        if (InSetup() || !ContourLine()) return;
        ContourLine()->SetUseAttributeField(On);
        PropertyChange(GeneratorParametersChange);
    });
    connect(Edit_AttributeField, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup() || !ContourLine()) return;
        ContourLine()->SetAttributeField(Text);
        PropertyChange(GeneratorParametersChange);
    });
}

TYClass_RUZA_ContourLine* TYFRM_RUZA_ContourLine::ContourLine() const
{
    return QuarvoCast<TYClass_RUZA_ContourLine>(FPropQuarvo);
}

// Call it only with InSetup() true, as both callers do. The values are read again from the object,
// not from the spin boxes, so digits hidden by fewer decimals return: an interval of 2.25 shows as
// 2 with 0 decimals and as 2.25 again with 2.
void TYFRM_RUZA_ContourLine::ShowLevels()
{
    const TYClass_RUZA_ContourLine* object = ContourLine();
    if (!object) return;
    // The object's value may lie outside the spin box's limits; 12 would be treated as 8.
    const int decimals = std::clamp(int(object->Decimals()), 0, 8);
    // The decimals come before the values, because a spin box rounds a value to the decimals it
    // has when the value is set.
    SpinEdit_ContourBase->setDecimals(decimals);
    SpinEdit_ContourInterval->setDecimals(decimals);
    SpinEdit_ContourBase->setValue(object->Base());
    SpinEdit_ContourInterval->setValue(object->Interval());
}

void TYFRM_RUZA_ContourLine::FillEdits()
{
    const TYClass_RUZA_ContourLine* object = ContourLine();
    if (!object) return;
    SpinEdit_Decimals->setValue(std::clamp(int(object->Decimals()), 0, 8));
    // Called directly because the slot of SpinEdit_Decimals returns early during setup and does
    // not reach it.
    ShowLevels();
    Cbx_StoreLineValues->setChecked(object->UseAttributeField());
    Edit_AttributeField->setText(object->AttributeField());
    // toggled comes only when the check state changes. On a new frame the box is unchecked and the
    // edit enabled, so an object without an attribute field would leave the edit enabled but for
    // this line.
    Edit_AttributeField->setEnabled(object->UseAttributeField());
}

void TYFRM_RUZA_ContourLine::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    InSetupGuard([this] {
        SpinEdit_Decimals->setValue(2);
        // Sets the decimals by hand, not through ShowLevels(), which reads from an object that may
        // not be there. They precede the values so that 15.3 is not rounded to 15 after an earlier
        // setting of 0.
        SpinEdit_ContourBase->setDecimals(2);
        SpinEdit_ContourInterval->setDecimals(2);
        SpinEdit_ContourBase->setValue(15.3);
        SpinEdit_ContourInterval->setValue(1);
        Cbx_StoreLineValues->setChecked(true);
        Edit_AttributeField->setText(QStringLiteral("Elevation"));
        Edit_AttributeField->setEnabled(true);
    });
}

std::span<const TQuarvoFrameClass* const> GeneratorFrameClasses()
{
    // Static, because the returned span only points to the array and must stay valid after the
    // call.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_RUZA_Interpolation::QFrameClass,   &TYFRM_RUZA_GeneratorWorkExtent::QFrameClass,
        &TYFRM_RUZA_InterpolKriging::QFrameClass, &TYFRM_RUZA_InterpolIDW::QFrameClass,
        &TYFRM_RUZA_Clipping::QFrameClass,        &TYFRM_RUZA_ContourLine::QFrameClass};
    return frames;
}
