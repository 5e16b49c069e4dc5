/*
 * Edits one layer or sub-layer of a borehole: its depths, interbedding code, unit fields, plot
 * options and description text. SetPropertyClassObject binds the object and shows the panels that
 * suit its class, and FillEdits copies its values into the edits. From then on the change handlers
 * write each input straight into the object; changes of depth or interbedding end in AfterChange,
 * which brings the generated text up to date and reports the change. FInSetup is the shared switch
 * that keeps the handlers quiet while the frame itself sets an edit, so code that fills edits runs
 * inside InSetupGuard. Failures in generating the text are shown as a message and leave the input
 * in place.
 */
#include "ui/model/FRM_UGL_Layer.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TY_QuarvoCompare.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/model/UGLFrameSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_UGL_Layer)

namespace {

// The spin edit's inner text line. The frame works on it because a number alone can't tell an
// empty depth from 0. Callers use the result without a null check, so the edit must already exist.
QLineEdit* DepthLine(TQuarvoSpinEdit* Edit)
{
    return Edit ? Edit->findChild<QLineEdit*>() : nullptr;
}

// Two decimals are only the starting value; SetPropertyClassObject replaces them with the display
// decimals of the borehole.
TQuarvoSpinEdit* NewDepthEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new TQuarvoSpinEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(2);
    edit->SetIncrement(1);
    edit->SetMinValue(0);
    edit->SetMaxValue(15000);
    edit->setFixedWidth(90);
    return edit;
}

QWidget* NewPanel(QWidget* Parent, const char* Name)
{
    auto* panel = new QWidget(Parent);
    panel->setObjectName(QString::fromLatin1(Name));
    return panel;
}

// Two depths differ when unequal or when either is no number.
bool DepthsDiffer(double A, double B)
{
    // The comparison is exact, without a tolerance: 3.000 and 3.004 differ, although both would
    // show as 3.00 with two decimals.
    return std::isnan(A) || std::isnan(B) || A != B;
}

}  // namespace

// Creates the controls for layers and sub-layers alike, since the same frame can be bound to
// either; SetPropertyClassObject decides later what is visible. The signals are connected last,
// when every control they use exists.
TYFRM_UGL_Layer::TYFRM_UGL_Layer(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    FPNDepth = NewPanel(this, "PNDepth");
    auto* depth = new QHBoxLayout(FPNDepth);
    depth->setContentsMargins(0, 0, 0, 0);
    FPNSub = NewPanel(FPNDepth, "PNSub");
    auto* sub = new QVBoxLayout(FPNSub);
    sub->setContentsMargins(0, 0, 0, 0);
    FRBAt = new QRadioButton(GetResString(1584).toLower(), FPNSub);
    FRBAt->setObjectName(QStringLiteral("RBAt"));
    FRBFromTo = new QRadioButton(GetResString(1149) + u'/' + GetResString(1150), FPNSub);
    FRBFromTo->setObjectName(QStringLiteral("RBFromTo"));
    sub->addWidget(FRBAt);
    sub->addWidget(FRBFromTo);
    depth->addWidget(FPNSub);

    // Builds one depth row and hands the label, edit and unit back through the reference
    // parameters, so the members are set before the connections below use them.
    const auto depthPanel = [this](const char* Name, QLabel*& Label, TQuarvoSpinEdit*& Edit, QLabel*& Unit,
                                   const char* EditName, const char* UnitName, const QString& Caption) {
        QWidget* panel = NewPanel(FPNDepth, Name);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        Label = new QLabel(Caption, panel);
        Edit = NewDepthEdit(panel, EditName);
        Unit = new QLabel(panel);
        Unit->setObjectName(QString::fromLatin1(UnitName));
        row->addWidget(Label);
        row->addWidget(Edit);
        row->addWidget(Unit);
        return panel;
    };
    FPNFrom = depthPanel("PNFrom", FLBFrom, FEDOK, FLBm1, "EDOK", "LBm1", GetResStringColon(1149));
    FLBFrom->setObjectName(QStringLiteral("LBFrom"));
    FPNTo = depthPanel("PNTo", FLBTo, FEDUK, FLBm2, "EDUK", "LBm2", GetResStringColon(1150));
    FLBTo->setObjectName(QStringLiteral("LBTo"));
    depth->addWidget(FPNFrom);
    depth->addWidget(FPNTo);

    FPNGUnit = NewPanel(FPNDepth, "PNGUnit");
    auto* unit = new QGridLayout(FPNGUnit);
    unit->setContentsMargins(0, 0, 0, 0);
    unit->setHorizontalSpacing(7);
    FLBGUnit = new QLabel(GetResStringColon(5984), FPNGUnit);
    FLBGUnit->setObjectName(QStringLiteral("LBGUnit"));
    FEDGroundUnit = new QLineEdit(FPNGUnit);
    FEDGroundUnit->setObjectName(QStringLiteral("EDGroundUnit"));
    FLBUSYM = new QLabel(GetResStringColon(2073), FPNGUnit);
    FLBUSYM->setObjectName(QStringLiteral("LBUSYM"));
    FEDUnitSymbol = new TQuarvoButtonEdit(FPNGUnit);
    FEDUnitSymbol->setObjectName(QStringLiteral("EDUnitSymbol"));
    FEDUnitSymbol->SetButtonGlyph(btglyph_Dictionar);
    // Unit symbols are codes in capitals.
    QObject::connect(FEDUnitSymbol, &QLineEdit::textEdited, FEDUnitSymbol, [this](const QString& Text) {
        if (Text == Text.toUpper()) return;
        const int caret = FEDUnitSymbol->cursorPosition();
        FEDUnitSymbol->setText(Text.toUpper());
        FEDUnitSymbol->setCursorPosition(caret);
    });
    unit->addWidget(FLBGUnit, 0, 0);
    unit->addWidget(FEDGroundUnit, 0, 1);
    unit->addWidget(FLBUSYM, 1, 0);
    unit->addWidget(FEDUnitSymbol, 1, 1);
    depth->addWidget(FPNGUnit, 1);
    depth->addStretch();
    layout->addWidget(FPNDepth);

    QWidget* inter = NewPanel(this, "PNInterbedding");
    auto* interRow = new QHBoxLayout(inter);
    interRow->setContentsMargins(0, 0, 0, 0);
    FLB3 = new QLabel(GetResStringColon(5833), inter);
    FLB3->setObjectName(QStringLiteral("LB3"));
    FEDInter = new TQuarvoButtonEdit(inter);
    FEDInter->setObjectName(QStringLiteral("EDInter"));
    FEDInter->SetButtonGlyph(btglyph_Dictionar);
    FEDInter->setMaxLength(100);
    interRow->addWidget(FLB3);
    interRow->addWidget(FEDInter, 1);
    layout->addWidget(inter);

    QWidget* description = NewPanel(this, "PNDescription");
    auto* descLayout = new QVBoxLayout(description);
    descLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    FBTDesc = new QPushButton(GetResString(5844), description);
    FBTDesc->setObjectName(QStringLiteral("BTDesc"));
    FBTUser = new QPushButton(GetResString(5893), description);
    FBTUser->setObjectName(QStringLiteral("BTUser"));
    FBTXML = new QPushButton(QStringLiteral("Debug XML..."), description);
    FBTXML->setObjectName(QStringLiteral("BTXML"));
    buttons->addWidget(FBTDesc);
    buttons->addWidget(FBTUser);
    buttons->addStretch();
    buttons->addWidget(FBTXML);
    descLayout->addLayout(buttons);
    FLBAuto = new QLabel(description);
    FLBAuto->setObjectName(QStringLiteral("LBAuto"));
    descLayout->addWidget(FLBAuto);
    FMDescription = new TQuarvoMemo(description);
    FMDescription->setObjectName(QStringLiteral("MDescription"));
    FMDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    descLayout->addWidget(FMDescription, 1);
    layout->addWidget(description, 1);

    FPNSubLayerOptions = NewPanel(this, "PNSubLayerOptions");
    auto* options = new QHBoxLayout(FPNSubLayerOptions);
    options->setContentsMargins(0, 0, 0, 0);
    FCBPlotToGraphic = new TQuarvoCheckBox(FPNSubLayerOptions);
    FCBPlotToGraphic->setObjectName(QStringLiteral("CBPlotToGraphic"));
    FCBPlotToGraphic->setText(GetResString(5879));
    FCBTransparentGraphic = new TQuarvoCheckBox(FPNSubLayerOptions);
    FCBTransparentGraphic->setObjectName(QStringLiteral("CBTransparentGraphic"));
    FCBTransparentGraphic->setText(GetResString(5881));
    options->addWidget(FCBPlotToGraphic);
    options->addWidget(FCBTransparentGraphic);
    options->addStretch();
    layout->addWidget(FPNSubLayerOptions);
    resize(520, 360);

    // clicked is not emitted by setChecked, so FillEdits can set the radio buttons without
    // starting a switch of the depth kind.
    connect(FRBAt, &QRadioButton::clicked, this, [this] { AtFromToClicked(); });
    connect(FRBFromTo, &QRadioButton::clicked, this, [this] { AtFromToClicked(); });
    // The text signal of the inner line is used so that clearing the edit is noticed too. It fires
    // on every keystroke: typing 12 stores first 1 and then 12.
    connect(DepthLine(FEDOK), &QLineEdit::textChanged, this, [this] { TopChanged(); });
    connect(DepthLine(FEDUK), &QLineEdit::textChanged, this, [this] { BottomChanged(); });
    // A text that is no number was refused: the edit shows the stored depth again.
    connect(FEDOK, &QAbstractSpinBox::editingFinished, this, [this] {
        double v = 0;
        if (!FInSetup && FBorehole && ReadDepth(FEDOK, v) == TDepthInput::Refused)
            InSetupGuard([&] {
                if (const TYClass_UGL_SubLayer* s = SubLayer())
                    ShowDepth(FEDOK, s->TopDefined(),
                              FBorehole->DepthValueToView(IsSampleDescription(), s->Top()));
            });
    });
    // The same for the bottom, which both classes have. A layer's bottom is always shown as a
    // number, a sub-layer's only when it is defined.
    connect(FEDUK, &QAbstractSpinBox::editingFinished, this, [this] {
        double v = 0;
        if (FInSetup || !FBorehole || ReadDepth(FEDUK, v) != TDepthInput::Refused) return;
        InSetupGuard([&] {
            if (const TYClass_UGL_Layer* l = MainLayer())
                ShowDepth(FEDUK, true, FBorehole->DepthValueToView(IsSampleDescription(), l->Bottom()));
            else if (const TYClass_UGL_SubLayer* s = SubLayer())
                ShowDepth(FEDUK, s->BottomDefined(),
                          FBorehole->DepthValueToView(IsSampleDescription(), s->Bottom()));
        });
    });
    // Trailing blanks are cut only in the stored value. The edit keeps them, so a space typed
    // between two words is not swallowed while typing.
    connect(FEDGroundUnit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        TYClass_UGL_Layer* layer = MainLayer();
        if (FInSetup || !layer) return;
        layer->SetGroundUnit(UGLRightTrimmed(Text));
        PropertyChange(296);
    });
    connect(FEDUnitSymbol, &QLineEdit::textChanged, this, [this](const QString& Text) {
        TYClass_UGL_Layer* layer = MainLayer();
        if (FInSetup || !layer) return;
        layer->SetUnitSymbol(Text.trimmed());
        PropertyChange(296);
    });
    connect(FEDUnitSymbol, &TQuarvoButtonEdit::ButtonClick, this, [this] { UnitSymbolSearch(); });
    connect(FEDInter, &QLineEdit::textChanged, this, [this] { InterbeddingChanged(); });
    connect(FEDInter, &TQuarvoButtonEdit::ButtonClick, this, [this] { InterbeddingSearch(); });
    connect(FMDescription, &QPlainTextEdit::textChanged, this, [this] { DescriptionEdited(); });
    connect(FBTDesc, &QPushButton::clicked, this, [this] { GenerateClicked(); });
    connect(FBTUser, &QPushButton::clicked, this, [this] { CheckedClicked(); });
    connect(FBTXML, &QPushButton::clicked, this, [this] { DebugXMLClicked(); });
    // toggled also fires when the program sets the box, so without the FInSetup test filling the
    // frame would count as a change by the user.
    connect(FCBPlotToGraphic, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !SubLayer()) return;
        SubLayer()->SetPlotToGraphic(On);
        PropertyChange(296);
    });
    connect(FCBTransparentGraphic, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !SubLayer()) return;
        SubLayer()->SetTransparentGraphic(On);
        PropertyChange(296);
    });
}

QLineEdit* TYFRM_UGL_Layer::EDGroundUnit() const
{
    return FEDGroundUnit;
}

// Null when the bound object is no main layer. Together with SubLayer this is how the methods
// choose between the two classes, which offer the same kinds of members but are handled
// separately.
TYClass_UGL_Layer* TYFRM_UGL_Layer::MainLayer() const
{
    return QuarvoCast<TYClass_UGL_Layer>(GetPropertyClassObject());
}

TYClass_UGL_SubLayer* TYFRM_UGL_Layer::SubLayer() const
{
    return QuarvoCast<TYClass_UGL_SubLayer>(GetPropertyClassObject());
}

TYClass_UGL_Description* TYFRM_UGL_Layer::Description() const
{
    if (const TYClass_UGL_Layer* l = MainLayer()) return l->UGL_Description();
    if (const TYClass_UGL_SubLayer* s = SubLayer()) return s->UGL_Description();
    return nullptr;
}

QString TYFRM_UGL_Layer::DescriptionText() const
{
    if (const TYClass_UGL_Layer* l = MainLayer()) return l->Description();
    if (const TYClass_UGL_SubLayer* s = SubLayer()) return s->Description();
    return QString();
}

bool TYFRM_UGL_Layer::UserDefined() const
{
    if (const TYClass_UGL_Layer* l = MainLayer()) return l->UserDefinedDescription();
    if (const TYClass_UGL_SubLayer* s = SubLayer()) return s->UserDefinedDescription();
    return false;
}

bool TYFRM_UGL_Layer::MustCalc() const
{
    if (const TYClass_UGL_Layer* l = MainLayer()) return l->MustCalcDescription;
    if (const TYClass_UGL_SubLayer* s = SubLayer()) return s->MustCalcDescription;
    return false;
}

// True when some parent of the bound object is a sample. The result goes into each conversion
// between stored and shown depths, so reading and writing must use the same answer.
bool TYFRM_UGL_Layer::IsSampleDescription() const
{
    const TY_Quarvo* object = GetPropertyClassObject();
    return object && object->GetParentClass(TYClass_UGL_Sample::QClass) != nullptr;
}

void TYFRM_UGL_Layer::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class comes first: MainLayer, SubLayer and IsSampleDescription below read the
    // object through GetPropertyClassObject.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FLayerData =
        AProperty
            ? static_cast<TYClass_UGL_LayerData*>(AProperty->GetParentClass(TYClass_UGL_LayerData::QClass))
            : nullptr;
    FBorehole = AProperty ? TYClass_UGL_Borehole::OfLayer(AProperty) : nullptr;
    FIsMainLayer = QuarvoCast<TYClass_UGL_Layer>(AProperty) != nullptr;
    const bool sample = IsSampleDescription();
    // A main layer has no top of its own here, only a bottom, so the top row and the choice
    // between the depth kinds disappear. With no object bound, the sub-layer arrangement in the
    // other branch applies.
    if (FIsMainLayer) {
        FPNSub->hide();
        FPNFrom->hide();
        FPNGUnit->setVisible(!sample);
        FPNSubLayerOptions->hide();
        // The unit symbol is offered only if the layer names a dictionary for it.
        const bool symbols = !MainLayer()->GetUnitSymbolDictionary().isEmpty();
        FLBUSYM->setVisible(symbols);
        FEDUnitSymbol->setVisible(symbols);
    } else {
        FPNSub->show();
        FPNFrom->show();
        FPNGUnit->hide();
        FLBUSYM->hide();
        FEDUnitSymbol->hide();
        FPNSubLayerOptions->show();
    }
    if (FBorehole) {
        if (sample) {
            FEDUK->SetFloatDecimals(FBorehole->DepthValueDisplayDecimals(true));
        } else {
            const int decimals = FBorehole->DepthValueDisplayDecimals(false);
            FEDOK->SetFloatDecimals(decimals);
            FEDUK->SetFloatDecimals(decimals);
        }
    }
}

// An undefined depth is shown as an empty line, not as 0, which would be a valid depth. ReadDepth
// reads the empty line back as undefined.
void TYFRM_UGL_Layer::ShowDepth(TQuarvoSpinEdit* Edit, bool Defined, double Value)
{
    if (Defined)
        Edit->SetValue(Value);
    else
        DepthLine(Edit)->clear();
}

// Setting the edits fires their change handlers, which would write the values back and regenerate
// the text, so FInSetup must be on while this runs. Without a borehole the depths can't be
// converted; the edits are then left alone and only the comparison colours are refreshed.
void TYFRM_UGL_Layer::FillEdits()
{
    if (FBorehole) {
        const bool sample = IsSampleDescription();
        if (const TYClass_UGL_Layer* l = MainLayer()) {
            ShowDepth(FEDUK, true, FBorehole->DepthValueToView(sample, l->Bottom()));
            FEDGroundUnit->setText(l->GroundUnit());
            FEDUnitSymbol->setText(l->UnitSymbol());
        } else if (const TYClass_UGL_SubLayer* s = SubLayer()) {
            FRBAt->setChecked(s->AtDefined());
            FRBFromTo->setChecked(!s->AtDefined());
            ShowDepth(FEDOK, s->TopDefined(), FBorehole->DepthValueToView(sample, s->Top()));
            ShowDepth(FEDUK, s->BottomDefined(), FBorehole->DepthValueToView(sample, s->Bottom()));
            FCBPlotToGraphic->setChecked(s->PlotToGraphic());
            FCBTransparentGraphic->setChecked(s->TransparentGraphic());
            ApplyAtLayout();
        }
        FMDescription->setPlainText(DescriptionText());
        const QString symbol = FBorehole->UnitSystemSymbol(sample, -1);
        FLBm1->setText(symbol);
        FLBm2->setText(symbol);
        FEDInter->setMaxLength(100);
        if (const TYClass_UGL_Description* d = Description()) FEDInter->setText(d->InterbeddedCode());
        RefreshTextState();
    }
    ColourComparison();
}

// A sub-layer at a single depth keeps that depth in its top, so the top edit stays with another
// caption and the bottom row is hidden.
void TYFRM_UGL_Layer::ApplyAtLayout()
{
    const TYClass_UGL_SubLayer* s = SubLayer();
    if (!s) return;
    if (s->AtDefined()) {
        FPNTo->hide();
        FLBFrom->setText(GetResStringColon(1584).toLower());
    } else {
        FPNTo->show();
        FLBFrom->setText(GetResStringColon(1149));
    }
}

// Shows whether the text was typed or generated. The button appears only while the object is
// flagged for recalculation, and CheckedClicked removes that flag.
void TYFRM_UGL_Layer::RefreshTextState()
{
    FLBAuto->setText(u'(' + GetResString(UserDefined() ? 5888 : 5887) + u')');
    FBTUser->setVisible(MustCalc());
}

// Runs one of the generating steps below on the bound object and turns an EQuarvoError into a
// message; exceptions of other types pass through. The result is false on failure or without an
// object, and callers that ignore it carry on with the old text.
bool TYFRM_UGL_Layer::Generate(void (*Step)(TY_Quarvo*))
{
    TY_Quarvo* object = GetPropertyClassObject();
    if (!object) return false;
    try {
        Step(object);
        return true;
    } catch (const EQuarvoError& e) {
        // The text stays as it was and can still be typed.
        ShowMessageDlg(e.Message(), GetResString(1635), mtError);
    }
    return false;
}

namespace {

void CheckAuto(TY_Quarvo* Object)
{
    if (auto* l = QuarvoCast<TYClass_UGL_Layer>(Object))
        l->CheckAutoCalcDescription();
    else if (auto* s = QuarvoCast<TYClass_UGL_SubLayer>(Object))
        s->CheckAutoCalcDescription();
}

void GenerateNow(TY_Quarvo* Object)
{
    if (auto* l = QuarvoCast<TYClass_UGL_Layer>(Object))
        l->GenerateDescription();
    else if (auto* s = QuarvoCast<TYClass_UGL_SubLayer>(Object))
        s->GenerateDescription();
}

// Only main layers pass their bottom on to a following layer; for a sub-layer this does nothing.
void CheckNext(TY_Quarvo* Object)
{
    if (auto* l = QuarvoCast<TYClass_UGL_Layer>(Object)) l->CheckAutoCalcDescriptionNextLayer();
}

}  // namespace

// The common end of the depth and interbedding changes. The new text is put into the memo under
// the guard, because DescriptionEdited would otherwise take it for typing and mark it as
// user-defined. The change is reported last, when object and frame agree again.
void TYFRM_UGL_Layer::AfterChange()
{
    InSetupGuard([&] {
        Generate(CheckAuto);
        FMDescription->setPlainText(DescriptionText());
    });
    RefreshTextState();
    RefreshClassName();
    PropertyChange(296);
}

// Sorts the input into three cases: blanks only are Empty, a finite number is Number, and all
// else, such as "abc", is Refused. Value may be used only with Number. Callers treat Empty as a
// deliberate "no depth", but leave the object unchanged on Refused.
TYFRM_UGL_Layer::TDepthInput TYFRM_UGL_Layer::ReadDepth(TQuarvoSpinEdit* Edit, double& Value) const
{
    const QString text = DepthLine(Edit)->text().trimmed();
    if (text.isEmpty()) return TDepthInput::Empty;
    return TryReadEditNumber(text, Value) && std::isfinite(Value) ? TDepthInput::Number
                                                                  : TDepthInput::Refused;
}

void TYFRM_UGL_Layer::AtFromToClicked()
{
    TYClass_UGL_SubLayer* s = SubLayer();
    if (FInSetup || !s) return;
    const bool at = FRBAt->isChecked();
    // A click on the button that is already chosen must not reset the bottom or the plot option.
    if (at == s->AtDefined()) return;
    s->SetAtDefined(at);
    // Clearing the bottom and setting the check box would each start their own handler. Under the
    // guard they stay quiet, and the switch is reported once, by AfterChange.
    InSetupGuard([&] {
        if (at) {
            // A single depth has no bottom, so it is stored as 0 and undefined. Switching back
            // doesn't restore it; the user has to enter it again.
            s->SetBottom(0);
            s->SetBottomDefined(false);
            s->SetPlotToGraphic(false);
            DepthLine(FEDUK)->clear();
            FCBPlotToGraphic->setChecked(false);
        } else {
            s->SetPlotToGraphic(true);
            FCBPlotToGraphic->setChecked(true);
        }
    });
    ApplyAtLayout();
    AfterChange();
}

// Main layers return at once, since only sub-layers have a top to edit. An emptied edit stores 0
// together with the undefined flag, so the flag, not the 0, tells the two states apart.
void TYFRM_UGL_Layer::TopChanged()
{
    TYClass_UGL_SubLayer* s = SubLayer();
    if (FInSetup || !s) return;
    if (FBorehole) {
        double value = 0;
        switch (ReadDepth(FEDOK, value)) {
        case TDepthInput::Refused: return;
        case TDepthInput::Empty:
            s->SetTop(0);
            s->SetTopDefined(false);
            break;
        case TDepthInput::Number:
            // The edit holds the depth as displayed, the object holds the stored form; FillEdits
            // converts the other way.
            s->SetTop(FBorehole->DepthValueFromView(IsSampleDescription(), value));
            s->SetTopDefined(true);
            break;
        }
    }
    AfterChange();
}

void TYFRM_UGL_Layer::BottomChanged()
{
    if (FInSetup || !GetPropertyClassObject()) return;
    if (FBorehole) {
        double value = 0;
        const TDepthInput input = ReadDepth(FEDUK, value);
        if (input == TDepthInput::Refused) return;
        const double stored =
            input == TDepthInput::Number ? FBorehole->DepthValueFromView(IsSampleDescription(), value) : 0;
        // A main layer has no flag for an undefined bottom, so an emptied edit is stored as plain
        // 0. A sub-layer gets the flag as well.
        if (TYClass_UGL_Layer* l = MainLayer()) {
            l->SetBottom(stored);
            // The next layer begins at this bottom.
            InSetupGuard([&] { Generate(CheckNext); });
        } else if (TYClass_UGL_SubLayer* s = SubLayer()) {
            s->SetBottom(stored);
            s->SetBottomDefined(input == TDepthInput::Number);
        }
    }
    AfterChange();
}

void TYFRM_UGL_Layer::InterbeddingChanged()
{
    TYClass_UGL_Description* description = Description();
    if (FInSetup || !FLayerData || !description) return;
    const QString text = FEDInter->text();
    bool apply = true;
    // The guard matters for the refused case, where setText would call this handler again. The
    // return inside leaves only the lambda, so apply carries the refusal out to the end of the
    // method.
    InSetupGuard([&] {
        // Only the exact code "no" is the non-interbedded one here.
        if (text == QLatin1String("no") && description->IsInterbedded()) {
            const QString question = GetResString(5837) + u' ' + GetResString(5839);
            // No is the default, and any answer but Yes puts the stored code back into the edit;
            // the object has not been touched at that point.
            if (AskMessageDlg(question, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                              mtConfirmation) != mrYes) {
                FEDInter->setText(description->InterbeddedCode());
                apply = false;
                return;
            }
        }
        // The code is stored before the ground types are checked, and the tree is refreshed last
        // so that it shows the child nodes left after the check.
        description->SetInterbeddedCode(text);
        description->CheckGroundTypeCount();
        if (TY_Quarvo* object = GetPropertyClassObject()) object->TreeViewUI_RefreshChildNodes(true);
    });
    if (apply) AfterChange();
}

// Lets the user pick a code from the dictionary. The helper carries text and selection into the
// dialog and brings both back changed. Without a dictionary or a registered dialog the button does
// nothing.
void TYFRM_UGL_Layer::InterbeddingSearch()
{
    if (!FLayerData) return;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    IQuarvoDictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(FLayerData->InterbeddedDictionaryName())
                     : nullptr;
    const auto& query = QuarvoDictionaryDialogs().QueryDictionaryCode;
    if (!dictionary || !query) return;
    TDictionaryQueryHelper helper;
    helper.InpFldType = TVQC_Multi;
    helper.EditText = FEDInter->text();
    helper.FieldData = FEDInter->text();
    // The search replaces a whole "no", in any case.
    if (helper.EditText.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0) {
        helper.EditSelStart = 0;
        helper.EditSelLength = 2;
    } else {
        // With nothing selected, selectionStart would be -1, so the caret is used: a caret after
        // the third character gives start 3 and length 0, a plain insertion point.
        helper.EditSelStart =
            FEDInter->hasSelectedText() ? FEDInter->selectionStart() : FEDInter->cursorPosition();
        helper.EditSelLength = int(FEDInter->selectedText().size());
    }
    if (!query(dictionary, helper)) return;
    // Set outside the guard on purpose of the normal path: the text signal runs
    // InterbeddingChanged, with its question and the new description, as if the code had been
    // typed. The selection follows afterwards because setText drops it.
    FEDInter->setText(helper.EditText);
    FEDInter->setSelection(helper.EditSelStart, helper.EditSelLength);
}

void TYFRM_UGL_Layer::UnitSymbolSearch()
{
    const TYClass_UGL_Layer* layer = MainLayer();
    const QString name = layer ? layer->GetUnitSymbolDictionary() : QString();
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    IQuarvoDictionary* dictionary =
        registration && !name.isEmpty() ? registration->GetDictionaryByDescriptor(name) : nullptr;
    const auto& query = QuarvoDictionaryDialogs().QueryDictionaryCode;
    if (!dictionary || !query) return;
    TDictionaryQueryHelper helper;
    helper.InpFldType = TVQC_Single;
    helper.EditText = FEDUnitSymbol->text();
    helper.FieldData = FEDUnitSymbol->text();
    // The field holds a single symbol, so the whole text is marked for replacement, unlike the
    // interbedding code, where the caret position counts.
    helper.EditSelStart = 0;
    helper.EditSelLength = int(helper.EditText.size());
    if (!query(dictionary, helper)) return;
    // The text signal stores the symbol and reports the change. textEdited is not raised by
    // setText, so the conversion to capitals doesn't run and the dictionary's spelling stays.
    FEDUnitSymbol->setText(helper.EditText);
}

// Typing makes the text the user's own: it is marked as user-defined and the request to
// recalculate is dropped. The memo itself is not rewritten, so the caret stays where it is and
// trailing blanks vanish only from the stored text.
void TYFRM_UGL_Layer::DescriptionEdited()
{
    if (FInSetup || !GetPropertyClassObject()) return;
    const QString text = UGLRightTrimmed(FMDescription->toPlainText());
    if (TYClass_UGL_Layer* l = MainLayer()) {
        l->SetDescription(text);
        l->SetUserDefinedDescription(true);
        l->MustCalcDescription = false;
    } else if (TYClass_UGL_SubLayer* s = SubLayer()) {
        s->SetDescription(text);
        s->SetUserDefinedDescription(true);
        s->MustCalcDescription = false;
    }
    PropertyChange(296);
    RefreshTextState();
}

void TYFRM_UGL_Layer::GenerateClicked()
{
    if (!GetPropertyClassObject()) return;
    // The question comes only if there is text to lose; an empty memo is filled without asking.
    if (!FMDescription->IsEmpty() && AskMessageDlgRes(3503, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                                                      mbYes, mtConfirmation) != mrYes)
        return;
    // Without the guard, showing the generated text would run DescriptionEdited and mark it as
    // typed by the user. If generation fails, the memo simply shows the stored text again.
    InSetupGuard([&] {
        Generate(GenerateNow);
        FMDescription->setPlainText(DescriptionText());
    });
    RefreshTextState();
    PropertyChange(296);
}

// Confirms the present text by taking back the recalculation flag. The text and its user-defined
// mark stay as they are, and no change is reported.
void TYFRM_UGL_Layer::CheckedClicked()
{
    if (TYClass_UGL_Layer* l = MainLayer())
        l->MustCalcDescription = false;
    else if (TYClass_UGL_SubLayer* s = SubLayer())
        s->MustCalcDescription = false;
    RefreshTextState();
}

// Writes the bound object once for each of four fragment types and returns the names of the files
// written. The type becomes part of the name: "layer.xml" gives layer_0.xml, layer_31.xml,
// layer_22.xml and layer_25.xml in the same folder. The result is empty without an object, a
// borehole or a file name.
QStringList TYFRM_UGL_Layer::ExportDebugXML(const QString& FileName)
{
    QStringList written;
    TY_Quarvo* object = GetPropertyClassObject();
    if (!object || !FBorehole || FileName.isEmpty()) return written;
    const QFileInfo info(FileName);
    const QString base = info.dir().filePath(info.completeBaseName());
    for (const qint32 type : {0, 31, 22, 25}) {
        TQuarvoXmlDocument doc;
        doc.SetEncoding(QStringLiteral("UTF-8"));
        FBorehole->WriteLayerFragment(object, doc.DocumentNode(), type);
        const QString file = base + u'_' + QString::number(type) + QStringLiteral(".xml");
        // QSaveFile replaces the target only on commit, so a failed write leaves an existing file
        // of that name intact. The exception ends the loop, while the files finished before it
        // remain.
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(doc.SaveToBytes()) < 0 || !out.commit())
            throw EQuarvoError::CreateStr(QStringLiteral("%1: %2").arg(file, out.errorString()));
        written << file;
    }
    return written;
}

void TYFRM_UGL_Layer::DebugXMLClicked()
{
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetSaveFileName) return;
    QString file;
    // A cancelled dialog and an empty name both end here, before anything is written.
    if (!bridge.UIOnGetSaveFileName(GetResString(8408), file, QString(), false) || file.isEmpty()) return;
    try {
        ExportDebugXML(file);
    } catch (const EQuarvoError& e) {
        ShowMessageDlg(e.Message(), GetResString(1635), mtError);
    }
}

// Only the interbedding code can make the frame invalid; the other edits were already checked or
// stored as they changed. Without a description there is nothing to check, so the frame counts as
// valid.
bool TYFRM_UGL_Layer::FrameIsValid(bool ShowErrorMessage)
{
    const TYClass_UGL_Description* description = Description();
    if (!description || description->HasValidInterbeddedCode()) return true;
    if (ShowErrorMessage) ShowMessageDlgRes(5864, 1635, mtError);
    return false;
}

void TYFRM_UGL_Layer::ColourComparison()
{
    const QList<QWidget*> all = {FRBAt,
                                 FRBFromTo,
                                 FEDOK,
                                 FEDUK,
                                 FEDInter,
                                 FEDGroundUnit,
                                 FEDUnitSymbol,
                                 FLBAuto,
                                 FMDescription,
                                 FCBPlotToGraphic,
                                 FCBTransparentGraphic};
    // All marks are removed first, so that none remains from an earlier object or from a
    // comparison that has since ended.
    for (QWidget* w : all)
        UGLMarkDifferent(w, false);
    TY_Quarvo* object = GetPropertyClassObject();
    const TY_QuarvoCompare* info = object ? object->Compare_CompareInfo() : nullptr;
    TY_Quarvo* other = info ? info->CompareClass : nullptr;
    // Beyond this line both objects have the same class, and the casts of the other object below
    // rely on it: their results are used without a null check.
    if (!other || &other->ClassType() != &object->ClassType()) return;
    // Reads the code through either class, so one comparison serves layers and sub-layers.
    const auto interOf = [](const TY_Quarvo* Layer) {
        const TYClass_UGL_Description* d = nullptr;
        if (const auto* l = QuarvoCast<TYClass_UGL_Layer>(Layer)) d = l->UGL_Description();
        if (const auto* s = QuarvoCast<TYClass_UGL_SubLayer>(Layer)) d = s->UGL_Description();
        return d ? d->InterbeddedCode() : QString();
    };
    UGLMarkDifferent(FEDInter, interOf(object) != interOf(other));
    if (const auto* a = MainLayer()) {
        const auto* b = QuarvoCast<TYClass_UGL_Layer>(other);
        UGLMarkDifferent(FEDUK, DepthsDiffer(a->Bottom(), b->Bottom()));
        UGLMarkDifferent(FEDGroundUnit, a->GroundUnit() != b->GroundUnit());
        UGLMarkDifferent(FEDUnitSymbol, a->UnitSymbol() != b->UnitSymbol());
        UGLMarkDifferent(FLBAuto, a->UserDefinedDescription() != b->UserDefinedDescription());
        UGLMarkDifferent(FMDescription, a->Description() != b->Description());
    } else if (const auto* s = SubLayer()) {
        const auto* t = QuarvoCast<TYClass_UGL_SubLayer>(other);
        // Any difference in how the depths are defined marks both radio buttons. This also catches
        // what the numbers miss: an emptied top is stored as 0 and equals a defined top of 0, so
        // the top edit stays unmarked and only the buttons show the difference.
        const bool kind = s->AtDefined() != t->AtDefined() || s->TopDefined() != t->TopDefined() ||
                          s->BottomDefined() != t->BottomDefined();
        UGLMarkDifferent(FRBAt, kind);
        UGLMarkDifferent(FRBFromTo, kind);
        UGLMarkDifferent(FEDOK, DepthsDiffer(s->Top(), t->Top()));
        UGLMarkDifferent(FEDUK, DepthsDiffer(s->Bottom(), t->Bottom()));
        UGLMarkDifferent(FLBAuto, s->UserDefinedDescription() != t->UserDefinedDescription());
        UGLMarkDifferent(FMDescription, s->Description() != t->Description());
        UGLMarkDifferent(FCBPlotToGraphic, s->PlotToGraphic() != t->PlotToGraphic());
        UGLMarkDifferent(FCBTransparentGraphic, s->TransparentGraphic() != t->TransparentGraphic());
    }
}
