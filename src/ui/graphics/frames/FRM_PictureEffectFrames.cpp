/*
 * Six property frames let the user edit a picture's effects and its create-from-URL flag. A
 * constructor builds the controls and connects their signals, FillEdits copies the model's values
 * into them, and the handlers write a change back and then post a GrfChange code through
 * PropertyChange. The model object is found by casting FPropQuarvo anew on each call, so no frame
 * keeps its own pointer, and FillEdits and the handlers do nothing when the cast gives null.
 * Handlers also return while FInSetup is set, because filling sliders raises the same signal as a
 * user's input.
 */
#include "ui/graphics/frames/FRM_PictureEffectFrames.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QSlider>

QUARVO_FRAME_IMPL(TYFRM_PictureEffects)
QUARVO_FRAME_IMPL(TYFRM_PictureEffectShadow)
QUARVO_FRAME_IMPL(TYFRM_PictureEffectColoring)
QUARVO_FRAME_IMPL(TYFRM_PictureEffectVignette)
QUARVO_FRAME_IMPL(TYFRM_PictureEffectTransparency)
QUARVO_FRAME_IMPL(TYFRM_PictureCreateFromURL)

namespace {
// Shared by the shadow and the transparency frame, in constructors, FillEdits and handlers, so
// that a label keeps its wording when only the number changes.
const QString kEffectTransparencyLabel = QStringLiteral("Transparency");
}

// ---- Effects on or off -----------------------------------------------------------------------------

TYFRM_PictureEffects::TYFRM_PictureEffects(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 30);
    CBUseEffects = GrfCheck(panel, "CBUseEffects", 8, 6, 324, QStringLiteral("Use picture effects"));
    // clicked is not emitted by setChecked, so FillEdits can set the box without reaching the
    // handler.
    connect(CBUseEffects, &QCheckBox::clicked, this, [this] { CBUseEffectsClick(); });
}

TYClass_PictureEffects* TYFRM_PictureEffects::Effects() const
{
    // Both callers test the result for null before they use it.
    return QuarvoCast<TYClass_PictureEffects>(FPropQuarvo);
}

void TYFRM_PictureEffects::FillEdits()
{
    if (TYClass_PictureEffects* e = Effects()) CBUseEffects->setChecked(e->UseEffects());
}

void TYFRM_PictureEffects::CBUseEffectsClick()
{
    TYClass_PictureEffects* e = Effects();
    if (FInSetup || !e) return;
    // The model must hold the new state before the tree is refreshed, since the child nodes depend
    // on it.
    e->SetUseEffects(CBUseEffects->isChecked());
    // The single effects' nodes come and go with the switch.
    e->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::PictureEffects);
}

// ---- Shadow ----------------------------------------------------------------------------------------

TYFRM_PictureEffectShadow::TYFRM_PictureEffectShadow(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 160);
    CBDrawShadow = GrfCheck(panel, "CBDrawShadow", 8, 6, 324, QStringLiteral("Draw shadow"));
    LBPos = GrfLabel(panel, "LBPos", 8, 32, 320, QStringLiteral("Relative position:"));
    LBX = GrfLabel(panel, "LBX", 8, 54, 20, QStringLiteral("X:"));
    // The edit works in millimetres. Its limits of -500 and 500 become -5000 and 5000 tenths,
    // which fit the qint16 used in EDOffsetChange.
    EDX = GrfSpin(panel, "EDX", 28, 50, 90, 1, -500, 500, 1);
    GrfLabel(panel, "LBmmX", 122, 54, 30, QStringLiteral("mm"));
    LBY = GrfLabel(panel, "LBY", 168, 54, 20, QStringLiteral("Y:"));
    EDY = GrfSpin(panel, "EDY", 188, 50, 90, 1, -500, 500, 1);
    GrfLabel(panel, "LBmmY", 282, 54, 30, QStringLiteral("mm"));
    LBAlpha = GrfLabel(panel, "LBAlpha", 8, 80, 320, GrfValueLabel(kEffectTransparencyLabel, 0));
    // The slider spans just the values of a quint8, so the cast in TBAlphaChange loses nothing.
    TBAlpha = GrfTrackBar(panel, "TBAlpha", 8, 98, 324, 0, 255);
    GrfLabel(panel, "LBColor", 8, 134, 60, QStringLiteral("Color:"));
    ColorBox = GrfColorBox(panel, "ColorBox", 70, 130, 160);
    connect(CBDrawShadow, &QCheckBox::clicked, this, [this] { CBDrawShadowClick(); });
    // Passing the edit along lets one handler serve both axes.
    GrfOnSpinChange(EDX, this, [this] { EDOffsetChange(EDX); });
    GrfOnSpinChange(EDY, this, [this] { EDOffsetChange(EDY); });
    // Unlike clicked, valueChanged also fires when FillEdits calls setValue, so the handler
    // depends on its FInSetup test.
    connect(TBAlpha, &QSlider::valueChanged, this, [this] { TBAlphaChange(); });
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { ColorBoxChange(); });
}

TYClass_PictureEffectShadow* TYFRM_PictureEffectShadow::Shadow() const
{
    return QuarvoCast<TYClass_PictureEffectShadow>(FPropQuarvo);
}

void TYFRM_PictureEffectShadow::FillEdits()
{
    TYClass_PictureEffectShadow* s = Shadow();
    if (!s) return;
    CBDrawShadow->setChecked(s->DrawShadow());
    // The model keeps offsets in tenths of a millimetre: an XOffset of 25 is shown as 2.5, and
    // EDOffsetChange converts the entry back to tenths.
    EDX->SetValue(s->XOffset() / 10.0);
    EDY->SetValue(s->YOffset() / 10.0);
    // GUIAlpha is already in the form the user sees. The slider takes it unchanged, so an
    // inversion added here would turn the display round.
    TBAlpha->setValue(s->GUIAlpha());
    // The label is set here as well because TBAlphaChange returns early during setup, and a slider
    // emits nothing when its value stays the same.
    LBAlpha->setText(GrfValueLabel(kEffectTransparencyLabel, s->GUIAlpha()));
    ColorBox->SetGDIColor(TWinColor(s->Color()));
}

void TYFRM_PictureEffectShadow::CBDrawShadowClick()
{
    TYClass_PictureEffectShadow* s = Shadow();
    if (FInSetup || !s) return;
    s->SetDrawShadow(CBDrawShadow->isChecked());
    PropertyChange(GrfChange::PictureShadow);
}

void TYFRM_PictureEffectShadow::EDOffsetChange(TQuarvoSpinEdit* Edit)
{
    TYClass_PictureEffectShadow* s = Shadow();
    if (FInSetup || !s) return;
    const auto v = qint16(GrfTenths(Edit->CheckedValue()));
    // Only the axis whose edit changed is written; the other offset in the model stays untouched.
    if (Edit == EDX)
        s->SetXOffset(v);
    else
        s->SetYOffset(v);
    // Moving the shadow asks for a recalculation, whereas TBAlphaChange asks only for a redraw.
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_PictureEffectShadow::TBAlphaChange()
{
    TYClass_PictureEffectShadow* s = Shadow();
    if (FInSetup || !s) return;
    s->SetGUIAlpha(quint8(TBAlpha->value()));
    // The text follows the slider directly, so it keeps up while the user drags.
    LBAlpha->setText(GrfValueLabel(kEffectTransparencyLabel, TBAlpha->value()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PictureEffectShadow::ColorBoxChange()
{
    TYClass_PictureEffectShadow* s = Shadow();
    if (FInSetup || !s) return;
    // The model stores the color as a qint32 and FillEdits casts it back to TWinColor, so the two
    // casts must stay a matching pair.
    s->SetColor(qint32(ColorBox->GDIColor()));
    PropertyChange(GrfChange::PictureShadow);
}

// ---- Colouring -------------------------------------------------------------------------------------

TYFRM_PictureEffectColoring::TYFRM_PictureEffectColoring(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 170);
    CBColoring = GrfCheck(panel, "CBColoring", 8, 6, 324, QStringLiteral("Use coloring"));
    // The three value labels start empty; ShowLabels at the end of the constructor gives them
    // their captions.
    LBHue = GrfLabel(panel, "LBHue", 8, 32, 320, QString());
    TBHue = GrfTrackBar(panel, "TBHue", 8, 50, 324, 0, 239);
    LBSat = GrfLabel(panel, "LBSat", 8, 80, 320, QString());
    TBSat = GrfTrackBar(panel, "TBSat", 8, 98, 324, 0, 239);
    LBBri = GrfLabel(panel, "LBBri", 8, 128, 320, QString());
    // Brightness is the one signed slider here. Its range of -255 to 255 needs the qint16 in
    // TrackBarChange, while hue and saturation, at most 239, fit a quint8.
    TBBri = GrfTrackBar(panel, "TBBri", 8, 146, 324, -255, 255);
    connect(CBColoring, &QCheckBox::clicked, this, [this] { CBColoringClick(); });
    // The sliders share one handler, which writes all three values whichever of them moved.
    for (QSlider* s : {TBHue, TBSat, TBBri})
        connect(s, &QSlider::valueChanged, this, [this] { TrackBarChange(); });
    ShowLabels();
}

TYClass_PictureEffectColoring* TYFRM_PictureEffectColoring::Coloring() const
{
    return QuarvoCast<TYClass_PictureEffectColoring>(FPropQuarvo);
}

void TYFRM_PictureEffectColoring::ShowLabels()
{
    // Called from the constructor too, before this frame has filled anything, so a null object is
    // expected here and gives labels reading 0.
    const TYClass_PictureEffectColoring* c = Coloring();
    LBHue->setText(GrfValueLabel(QStringLiteral("Hue"), c ? c->Hue() : 0));
    LBSat->setText(GrfValueLabel(QStringLiteral("Saturation"), c ? c->Saturation() : 0));
    LBBri->setText(GrfValueLabel(QStringLiteral("Brightness"), c ? c->Brightness() : 0));
}

void TYFRM_PictureEffectColoring::FillEdits()
{
    TYClass_PictureEffectColoring* c = Coloring();
    if (!c) return;
    CBColoring->setChecked(c->Coloring());
    // These three calls need FInSetup set. Without it, a model with hue 100 and saturation 50 and
    // sliders still at 0 would lose its saturation: setting the hue slider would run
    // TrackBarChange, which would store the 0 of the saturation slider.
    TBHue->setValue(c->Hue());
    TBSat->setValue(c->Saturation());
    TBBri->setValue(c->Brightness());
    ShowLabels();
}

void TYFRM_PictureEffectColoring::CBColoringClick()
{
    TYClass_PictureEffectColoring* c = Coloring();
    if (FInSetup || !c) return;
    c->SetColoring(CBColoring->isChecked());
    PropertyChange(GrfChange::PictureColouring);
}

void TYFRM_PictureEffectColoring::TrackBarChange()
{
    TYClass_PictureEffectColoring* c = Coloring();
    if (FInSetup || !c) return;
    c->SetHue(quint8(TBHue->value()));
    c->SetSaturation(quint8(TBSat->value()));
    c->SetBrightness(qint16(TBBri->value()));
    // The labels are read back from the model, so this must come after the three setters.
    ShowLabels();
    PropertyChange(GrfChange::PictureColouring);
}

// ---- Vignette --------------------------------------------------------------------------------------

TYFRM_PictureEffectVignette::TYFRM_PictureEffectVignette(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 60);
    CBDrawVignette = GrfCheck(panel, "CBDrawVignette", 8, 6, 324, QStringLiteral("Draw vignette"));
    LBD = GrfLabel(panel, "LBD", 8, 36, 60, QStringLiteral("Width:"));
    // The width is a whole number of pixels from 1 to 500, so switching the vignette off is left
    // to the check box rather than to a width of 0.
    EDD = GrfSpin(panel, "EDD", 70, 32, 90, 0, 1, 500, 1);
    GrfLabel(panel, "LBPixel", 164, 36, 40, QStringLiteral("pixel"));
    connect(CBDrawVignette, &QCheckBox::clicked, this, [this] { CBDrawVignetteClick(); });
    GrfOnSpinChange(EDD, this, [this] { EDDChange(); });
}

TYClass_PictureEffectVignette* TYFRM_PictureEffectVignette::Vignette() const
{
    return QuarvoCast<TYClass_PictureEffectVignette>(FPropQuarvo);
}

void TYFRM_PictureEffectVignette::FillEdits()
{
    TYClass_PictureEffectVignette* v = Vignette();
    if (!v) return;
    CBDrawVignette->setChecked(v->DrawVignette());
    // The dimension goes in unscaled, unlike the shadow's offsets, because both sides count
    // pixels.
    EDD->SetValue(v->Dimension());
}

void TYFRM_PictureEffectVignette::CBDrawVignetteClick()
{
    TYClass_PictureEffectVignette* v = Vignette();
    if (FInSetup || !v) return;
    v->SetDrawVignette(CBDrawVignette->isChecked());
    PropertyChange(GrfChange::PictureVignette);
}

void TYFRM_PictureEffectVignette::EDDChange()
{
    TYClass_PictureEffectVignette* v = Vignette();
    if (FInSetup || !v) return;
    // The edit's upper limit of 500 lies well within a qint16.
    v->SetDimension(qint16(EDD->CheckedIntValue()));
    PropertyChange(GrfChange::PictureVignette);
}

// ---- Transparency ----------------------------------------------------------------------------------

TYFRM_PictureEffectTransparency::TYFRM_PictureEffectTransparency(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 80);
    CBUseTransparency = GrfCheck(panel, "CBUseTransparency", 8, 6, 324, QStringLiteral("Use transparency"));
    LBTransp = GrfLabel(panel, "LBTransp", 8, 32, 320, GrfValueLabel(kEffectTransparencyLabel, 0));
    TBTransp = GrfTrackBar(panel, "TBTransp", 8, 50, 324, 0, 255);
    connect(CBUseTransparency, &QCheckBox::clicked, this, [this] { CBUseTransparencyClick(); });
    connect(TBTransp, &QSlider::valueChanged, this, [this] { TBTranspChange(); });
}

TYClass_PictureEffectTransparency* TYFRM_PictureEffectTransparency::Transparency() const
{
    return QuarvoCast<TYClass_PictureEffectTransparency>(FPropQuarvo);
}

void TYFRM_PictureEffectTransparency::FillEdits()
{
    TYClass_PictureEffectTransparency* t = Transparency();
    if (!t) return;
    CBUseTransparency->setChecked(t->UseTransparency());
    // As with the shadow, the GUI value passes straight through. With a new value this emits
    // valueChanged, which TBTranspChange ignores during setup.
    TBTransp->setValue(t->GUITransparency());
    LBTransp->setText(GrfValueLabel(kEffectTransparencyLabel, t->GUITransparency()));
}

void TYFRM_PictureEffectTransparency::CBUseTransparencyClick()
{
    TYClass_PictureEffectTransparency* t = Transparency();
    if (FInSetup || !t) return;
    // The slider's value is left alone, so switching transparency off and on again does not change
    // the stored amount here.
    t->SetUseTransparency(CBUseTransparency->isChecked());
    PropertyChange(GrfChange::PictureTransparency);
}

void TYFRM_PictureEffectTransparency::TBTranspChange()
{
    TYClass_PictureEffectTransparency* t = Transparency();
    if (FInSetup || !t) return;
    // The cast is lossless because the slider ends at 255.
    t->SetGUITransparency(quint8(TBTransp->value()));
    LBTransp->setText(GrfValueLabel(kEffectTransparencyLabel, TBTransp->value()));
    PropertyChange(GrfChange::PictureTransparency);
}

// ---- Create from URL -------------------------------------------------------------------------------

TYFRM_PictureCreateFromURL::TYFRM_PictureCreateFromURL(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 30);
    CBCreate = GrfCheck(panel, "CBCreate", 8, 6, 324, QStringLiteral("Create from URL"));
    connect(CBCreate, &QCheckBox::clicked, this, [this] { CBCreateClick(); });
}

TYClass_PictureCreateFromURL* TYFRM_PictureCreateFromURL::Flag() const
{
    return QuarvoCast<TYClass_PictureCreateFromURL>(FPropQuarvo);
}

void TYFRM_PictureCreateFromURL::FillEdits()
{
    // With no matching object the box keeps its previous state.
    if (TYClass_PictureCreateFromURL* f = Flag()) CBCreate->setChecked(f->CreateFromURL());
}

void TYFRM_PictureCreateFromURL::CBCreateClick()
{
    TYClass_PictureCreateFromURL* f = Flag();
    if (FInSetup || !f) return;
    f->SetCreateFromURL(CBCreate->isChecked());
    // This flag posts RecalculatePictures rather than one of the effect codes used by the frames
    // above.
    PropertyChange(GrfChange::RecalculatePictures);
}
