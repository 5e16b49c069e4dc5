/*
 * Provides the frames that edit a font, as small parts and as combinations of two parts stacked in
 * one panel. FillEdits copies the font into the controls; a user's change runs a handler that
 * writes one setting back and reports a change code. The handlers return early while FInSetup is
 * set or when there is no font, so filling neither stores nor reports anything. Conversions
 * between shown and stored values are free functions, and the basic part's preview uses the same
 * size rule as its storing handler.
 */
#include "ui/graphics/frames/FRM_Font.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

// TYFRM_FontCombined is not in this list, as it serves only as the base of the last four frames.
QUARVO_FRAME_IMPL(TYFRM_FontBasic)
QUARVO_FRAME_IMPL(TYFRM_FontExtended)
QUARVO_FRAME_IMPL(TYFRM_FontOpaque)
QUARVO_FRAME_IMPL(TYFRM_FontAngleHorAlign)
QUARVO_FRAME_IMPL(TYFRM_FontSpecialAlign)
QUARVO_FRAME_IMPL(TYFRM_FontVertAlign)
QUARVO_FRAME_IMPL(TYFRM_FontRTFOptions)
QUARVO_FRAME_IMPL(TYFRM_Font)
QUARVO_FRAME_IMPL(TYFRM_FontBasicOpaque)
QUARVO_FRAME_IMPL(TYFRM_FontBasicAngleHorAlign)
QUARVO_FRAME_IMPL(TYFRM_FontBasicSpecialAlign)

int GrfFontAngleShown(quint16 Tenths)
{
    // Cuts off the tenths: 455 is shown as 45. Showing alone does not change the stored angle,
    // because the change handlers ignore the filling; the tenths are lost only when the user edits
    // the field.
    return Tenths / 10;
}

quint16 GrfFontAngleStored(double Degrees)
{
    // Limits the value before scaling, so 400 gives 3590 and -5 gives 0. The rounding is done on
    // tenths: 45.26 becomes 453.
    return quint16(std::lround(std::clamp(Degrees, 0.0, 359.0) * 10.0));
}

quint16 GrfFontSizeStored(bool Empty, double Value)
{
    if (Empty) return 8;
    return quint16(std::clamp<long>(std::lround(Value), 1, 1000));
}

quint16 GrfFontExtendedAlign(int Horizontal, bool Top)
{
    static const quint16 horizontal[3] = {kTextAlignLeft, kTextAlignCenter, kTextAlignRight};
    // Horizontal is an index from 0 to 2, and one outside is moved to the nearest end, so 7 means
    // right. Top adds no flag of its own: it is the absence of the bottom flag, so index 2 without
    // Top gives right plus bottom.
    return quint16(horizontal[std::clamp(Horizontal, 0, 2)] + (Top ? 0 : kTextAlignBottom));
}

namespace {

constexpr int kFontFrameWidth = 340;

QString FontColon(quint32 ResID)
{
    const QString text = GetResString(ResID);
    // A text that already ends in a colon is left alone, so the label does not get two.
    return text.endsWith(QLatin1Char(':')) ? text : text + QLatin1Char(':');
}

TQuarvoLabel* FontLabel(QWidget* Parent, const char* Name, int Left, int Top, const QString& Text)
{
    return GrfLabel(Parent, Name, Left, Top, 150, Text);
}

TQuarvoGDIComboBox* FontGDIBox(QWidget* Parent, const char* Name, TSignStyle Style, int Left, int Top,
                               int Width)
{
    auto* b = new TQuarvoGDIComboBox(Parent);
    b->setObjectName(QLatin1String(Name));
    b->SetGDIStyle(Style);
    b->setGeometry(Left, Top, Width, 22);
    return b;
}

TQuarvoCheckBox* FontCheck(QWidget* Parent, const char* Name, int Left, int Top, quint32 Text)
{
    // The width of 150 is more than a column of 104 allows, so callers that place something to the
    // right must narrow the box.
    return GrfCheck(Parent, Name, Left, Top, 150, GetResString(Text));
}

TQuarvoRadioButton* FontRadio(QWidget* Parent, const char* Name, int Left, int Top, quint32 Text)
{
    return GrfRadio(Parent, Name, Left, Top, 100, GetResString(Text));
}

// Title 0 gives a group without a heading.
TQuarvoGroupBox* FontGroup(QWidget* Parent, const char* Name, int Top, int Height, quint32 Title)
{
    return GrfGroup(Parent, Name, 4, Top, kFontFrameWidth - 8, Height,
                    Title ? GetResString(Title) : QString());
}

TQuarvoSpinEdit* FontIntSpin(QWidget* Parent, const char* Name, int Left, int Top, double Min, double Max,
                             double Increment, int MaxLength)
{
    return GrfSpin(Parent, Name, QRect(Left, Top, 80, 22), 0, Min, Max, Increment, MaxLength);
}

// A radio button's click, but only for the button turned on.
template <class F>
void FontRadioChecked(TQuarvoRadioButton* Button, QObject* Context, F Handler)
{
    // Switching within a row toggles two buttons, one off and one on; without this test the
    // handler would run for both. toggled also fires for setChecked from code, so the handlers
    // still have to test FInSetup. The connection ends with Context.
    QObject::connect(Button, &QRadioButton::toggled, Context, [Handler](bool Checked) {
        if (Checked) Handler();
    });
}

// The upper limit of 359 is the same as in GrfFontAngleStored, so an angle that can be entered
// here is not cut when stored.
TQuarvoSpinEdit* FontAngleEdit(QWidget* Parent, int Left, int Top)
{
    return FontIntSpin(Parent, "EdAngle", Left, Top, 0, 359, 5, 3);
}

using TFontRadioTriple = TQuarvoRadioButton* const[3];

// Checks the button of Value (0, 1, 2) of three, or none for another value.
void FontCheckOneOfThree(const TFontRadioTriple& Buttons, int Value)
{
    // Qt does not let the checked button of an auto-exclusive group be unchecked. With the rule
    // off, a value such as 7 can leave all three clear. Entries may be null, for a part that has
    // no such row.
    for (TQuarvoRadioButton* b : Buttons)
        if (b) b->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i)
        if (Buttons[i]) Buttons[i]->setChecked(i == Value);
    // Has to be turned on again, or a click by the user would leave the earlier button checked as
    // well.
    for (TQuarvoRadioButton* b : Buttons)
        if (b) b->setAutoExclusive(true);
}

// Gives the index of the checked button, or -1 when none is checked or the row does not exist.
int FontCheckedOfThree(const TFontRadioTriple& Buttons)
{
    for (int i = 0; i < 3; ++i)
        if (Buttons[i] && Buttons[i]->isChecked()) return i;
    return -1;
}

TYClass_Font* FontOf(const TY3PropertyFrame* Frame)
{
    // The handlers ask for the font on each call instead of keeping a pointer, so they follow a
    // change of the edited object.
    return QuarvoCast<TYClass_Font>(Frame->GetPropertyClassObject());
}

}  // namespace

// ---- Basic part ------------------------------------------------------------------------------------

TYFRM_FontBasic::TYFRM_FontBasic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFontFrameWidth, 150);
    CBFontName = FontGDIBox(panel, "CBFontName", sbsFont, 8, 8, 200);
    CBFontColor = FontGDIBox(panel, "CBFontColor", sbsColor, 216, 8, 116);
    LBChar = FontLabel(panel, "LBChar", 8, 36, FontColon(2195));
    CBFontCharSet = FontGDIBox(panel, "CBFontCharSet", sbsCharSet, 8, 54, 200);
    LBSize = FontLabel(panel, "LBSize", 216, 36, FontColon(3045));
    EdSize = FontIntSpin(panel, "EdSize", 216, 54, 1, 1000, 1, 4);
    // Set before the signals are connected, so no handler runs. It is the same size that
    // GrfFontSizeStored takes for an empty field.
    EdSize->SetValue(8);
    BBold = FontCheck(panel, "BBold", 8, 84, 3046);
    BItalic = FontCheck(panel, "BItalic", 8, 104, 3047);
    BUnderline = FontCheck(panel, "BUnderline", 112, 84, 3048);
    BStrikeOut = FontCheck(panel, "BStrikeOut", 112, 104, 3049);
    // The boxes are created 150 wide but their columns are 104 apart, so at full width the left
    // ones would reach under the right ones.
    for (TQuarvoCheckBox* box : {BBold, BItalic, BUnderline, BStrikeOut})
        box->resize(100, 20);
    PVPanel = new TQuarvoCaptionPanel(panel);
    PVPanel->setObjectName(QStringLiteral("PVPanel"));
    PVPanel->setGeometry(216, 84, 116, 60);
    PVPanel->SetCaption(QStringLiteral("AaBbCc"));
    PVPanel->SetHAlignment(Qt::AlignHCenter);
    PVPanel->SetVAlignment(Qt::AlignVCenter);

    connect(CBFontName, &TQuarvoGDIComboBox::GDISelect, this, [this] { CBFontNameChange(); });
    connect(CBFontColor, &TQuarvoGDIComboBox::GDISelect, this, [this] { CBFontColorChange(); });
    connect(CBFontCharSet, &TQuarvoGDIComboBox::GDISelect, this, [this] { CBFontCharSetChange(); });
    GrfOnSpinChange(EdSize, this, [this] { EdSizeChange(); });
    // clicked reports user clicks only, so the setChecked calls in FillEdits do not get here. The
    // lambda holds its own copy of the box pointer, which StyleClick uses to tell the four apart.
    for (TQuarvoCheckBox* box : {BBold, BItalic, BUnderline, BStrikeOut})
        connect(box, &QCheckBox::clicked, this, [this, box] { StyleClick(box); });
}

TYClass_Font* TYFRM_FontBasic::Font() const
{
    return FontOf(this);
}

// Takes everything but the face from the controls, so it must run after they are up to date. It
// also works without a font, as the help display may need.
void TYFRM_FontBasic::UpdatePreview()
{
    QFont f;
    // The stored face, also when the box does not list it.
    const TYClass_Font* font = Font();
    f.setFamily(font ? font->FontName() : CBFontName->GDIFontName());
    // The same conversion as on storing, so an empty field previews at size 8, and the result is
    // at least 1, as setPointSize requires.
    f.setPointSize(int(GrfFontSizeStored(EdSize->IsEmpty(), EdSize->Value())));
    f.setBold(BBold->isChecked());
    f.setItalic(BItalic->isChecked());
    f.setUnderline(BUnderline->isChecked());
    f.setStrikeOut(BStrikeOut->isChecked());
    PVPanel->SetCaptionFont(f);
    // Changes a copy of the label's palette, so its other colours stay as they are.
    QPalette p = PVPanel->CaptionLabel()->palette();
    const TWinColor c = CBFontColor->GDIColor();
    p.setColor(QPalette::WindowText, QColor(WinRed(c), WinGreen(c), WinBlue(c)));
    PVPanel->CaptionLabel()->setPalette(p);
}

void TYFRM_FontBasic::FillEdits()
{
    TYClass_Font* font = Font();
    if (!font) return;
    CBFontName->SetGDIFontName(font->FontName());
    // The character set box gets the face first and its selection further down, the same order as
    // in CBFontNameChange.
    CBFontCharSet->SetCharSetFontName(font->FontName());
    EdSize->SetValue(font->FontSize());
    CBFontColor->SetGDIColor(font->FontColor());
    CBFontCharSet->SetCharSet(font->FontCharSet());
    BBold->setChecked(font->FontBold());
    BItalic->setChecked(font->FontItalic());
    BUnderline->setChecked(font->FontUnderline());
    BStrikeOut->setChecked(font->FontStrikeOut());
    // Comes last because the preview reads the controls filled above.
    UpdatePreview();
}

void TYFRM_FontBasic::CBFontNameChange()
{
    TYClass_Font* font = Font();
    if (FInSetup || !font) return;
    font->SetFontName(CBFontName->GDIFontName());
    // The check may change the stored character set for the new face, which is why the box is
    // filled again from the font below.
    font->CheckFontCharSet();
    // Refilling the box must not run CBFontCharSetChange, which would store the value again and
    // report a second change.
    InSetupGuard([&] {
        CBFontCharSet->SetCharSetFontName(font->FontName());
        CBFontCharSet->SetCharSet(font->FontCharSet());
    });
    UpdatePreview();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_FontBasic::CBFontColorChange()
{
    TYClass_Font* font = Font();
    if (FInSetup || !font) return;
    font->SetFontColor(CBFontColor->GDIColor());
    UpdatePreview();
    // A colour needs only a redraw, while face and size report a recalculation.
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontBasic::CBFontCharSetChange()
{
    TYClass_Font* font = Font();
    if (FInSetup || !font) return;
    font->SetFontCharSet(quint8(CBFontCharSet->CharSet()));
    // The preview is not renewed, as it does not use the character set.
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontBasic::EdSizeChange()
{
    TYClass_Font* font = Font();
    if (FInSetup || !font) return;
    // An emptied field stores 8 at once, but the field itself stays empty, so the user can go on
    // typing.
    font->SetFontSize(GrfFontSizeStored(EdSize->IsEmpty(), EdSize->Value()));
    UpdatePreview();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_FontBasic::StyleClick(TQuarvoCheckBox* Box)
{
    TYClass_Font* font = Font();
    if (FInSetup || !font) return;
    const bool on = Box->isChecked();
    // Bold and italic report 202, underline and strike-out 201. The last branch takes any box that
    // is not one of the first three; the constructor connects only BStrikeOut besides them.
    quint16 code = 202;
    if (Box == BBold)
        font->SetFontBold(on);
    else if (Box == BItalic)
        font->SetFontItalic(on);
    else if (Box == BUnderline) {
        font->SetFontUnderline(on);
        code = 201;
    } else {
        font->SetFontStrikeOut(on);
        code = 201;
    }
    UpdatePreview();
    PropertyChange(code);
}

void TYFRM_FontBasic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Fills in samples under the guard, so that neither the name nor the colour is written to a
    // font.
    InSetupGuard([&] {
        CBFontName->SetGDIFontName(QStringLiteral("Arial"));
        CBFontColor->SetGDIColor(WinRGB(0, 0, 0));
        UpdatePreview();
    });
}

// ---- Extended part ---------------------------------------------------------------------------------

TYFRM_FontExtended::TYFRM_FontExtended(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFontFrameWidth, 130);
    GBAlign = FontGroup(panel, "GBAlign", 0, 70, 1168);
    // Each direction is a group of radio buttons of its own.
    auto* horizontal = new QWidget(GBAlign);
    // Radio buttons exclude each other within one parent widget. Placed directly in GBAlign, a
    // click on the vertical row would clear the horizontal choice.
    horizontal->setGeometry(0, 16, kFontFrameWidth - 8, 24);
    RB1 = FontRadio(horizontal, "RB1", 8, 2, 1017);
    RB2 = FontRadio(horizontal, "RB2", 112, 2, 1018);
    RB3 = FontRadio(horizontal, "RB3", 216, 2, 1019);
    auto* vertical = new QWidget(GBAlign);
    vertical->setGeometry(0, 40, kFontFrameWidth - 8, 24);
    RB4 = FontRadio(vertical, "RB4", 8, 2, 1020);
    RB5 = FontRadio(vertical, "RB5", 112, 2, 1021);
    LBAngle = FontLabel(panel, "LBAngle", 8, 78, FontColon(1202));
    EdAngle = FontAngleEdit(panel, 8, 96);
    CBOpaque = FontCheck(panel, "CBOpaque", 112, 98, 1012);
    // At its full width of 150 the box would cover the left part of the colour box at 216.
    CBOpaque->resize(100, 20);
    CBBackColor = FontGDIBox(panel, "CBBackColor", sbsColor, 216, 96, 116);

    for (TQuarvoRadioButton* r : {RB1, RB2, RB3, RB4, RB5})
        FontRadioChecked(r, this, [this] { AlignClick(); });
    GrfOnSpinChange(EdAngle, this, [this] { EdAngleChange(); });
    connect(CBOpaque, &QCheckBox::clicked, this, [this] { CBOpaqueClick(); });
    connect(CBBackColor, &TQuarvoGDIComboBox::GDISelect, this, [this] { CBBackColorChange(); });
}

// Left is tested first, then right, and a font with neither counts as centred, so one button of
// each row is turned on.
void TYFRM_FontExtended::FillEdits()
{
    TYClass_Font* font = FontOf(this);
    if (!font) return;
    (font->TextAlignLeft() ? RB1 : font->TextAlignRight() ? RB3 : RB2)->setChecked(true);
    (font->TextAlignTop() ? RB4 : RB5)->setChecked(true);
    EdAngle->SetValue(GrfFontAngleShown(font->FontAngle()));
    // The box shows the opposite of the stored flag: checked means not transparent. CBOpaqueClick
    // turns it round again.
    CBOpaque->setChecked(!font->Transparent());
    CBBackColor->SetGDIColor(font->BackColor());
}

void TYFRM_FontExtended::AlignClick()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    // The stored alignment holds both directions in one value, so a click in either row reads both
    // rows. With RB3 and RB5 checked, index 2 without top is stored as right plus bottom.
    const int horizontal = RB1->isChecked() ? 0 : RB2->isChecked() ? 1 : 2;
    font->SetTextAlign(GrfFontExtendedAlign(horizontal, RB4->isChecked()));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_FontExtended::EdAngleChange()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    // An empty field stands for 0 degrees; 45 is stored as 450.
    font->SetFontAngle(GrfFontAngleStored(EdAngle->IsEmpty() ? 0.0 : EdAngle->Value()));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_FontExtended::CBOpaqueClick()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    font->SetTransparent(!CBOpaque->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontExtended::CBBackColorChange()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    font->SetBackColor(CBBackColor->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontExtended::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Turning a button on sends toggled, so without the guard AlignClick would write the sample
    // alignment to the font.
    InSetupGuard([&] {
        RB1->setChecked(true);
        RB4->setChecked(true);
    });
}

// ---- Opaque part -----------------------------------------------------------------------------------

TYFRM_FontOpaque::TYFRM_FontOpaque(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // Offers the same two settings as the lower row of the extended part, for frames that need no
    // alignment or angle.
    TQuarvoPanel* panel = CreateFramePanel(this, kFontFrameWidth, 34);
    CBOpaque = FontCheck(panel, "CBOpaque", 8, 8, 1012);
    CBBackColor = FontGDIBox(panel, "CBBackColor", sbsColor, 216, 6, 116);
    connect(CBOpaque, &QCheckBox::clicked, this, [this] { CBOpaqueClick(); });
    connect(CBBackColor, &TQuarvoGDIComboBox::GDISelect, this, [this] { CBBackColorChange(); });
}

void TYFRM_FontOpaque::FillEdits()
{
    TYClass_Font* font = FontOf(this);
    if (!font) return;
    // Shown inverted here too: a transparent font leaves the box clear.
    CBOpaque->setChecked(!font->Transparent());
    CBBackColor->SetGDIColor(font->BackColor());
}

void TYFRM_FontOpaque::CBOpaqueClick()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    font->SetTransparent(!CBOpaque->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontOpaque::CBBackColorChange()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    font->SetBackColor(CBBackColor->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontOpaque::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // White is only shown, not stored, because the guard holds back CBBackColorChange.
    InSetupGuard([&] { CBBackColor->SetGDIColor(WinRGB(255, 255, 255)); });
}

// ---- Angle and horizontal alignment part -----------------------------------------------------------

TYFRM_FontAngleHorAlign::TYFRM_FontAngleHorAlign(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFontFrameWidth, 100);
    GBAlign = FontGroup(panel, "GBAlign", 0, 46, 1168);
    // One row only, so the buttons can sit directly in the group box without a widget of their
    // own.
    RB1 = FontRadio(GBAlign, "RB1", 8, 18, 1017);
    RB2 = FontRadio(GBAlign, "RB2", 112, 18, 1018);
    RB3 = FontRadio(GBAlign, "RB3", 216, 18, 1019);
    LBAngle = FontLabel(panel, "LBAngle", 8, 52, FontColon(1202));
    EdAngle = FontAngleEdit(panel, 8, 70);
    for (TQuarvoRadioButton* r : {RB1, RB2, RB3})
        FontRadioChecked(r, this, [this] { AlignClick(); });
    GrfOnSpinChange(EdAngle, this, [this] { EdAngleChange(); });
}

void TYFRM_FontAngleHorAlign::FillEdits()
{
    TYClass_Font* font = FontOf(this);
    if (!font) return;
    (font->TextAlignLeft() ? RB1 : font->TextAlignRight() ? RB3 : RB2)->setChecked(true);
    EdAngle->SetValue(GrfFontAngleShown(font->FontAngle()));
}

void TYFRM_FontAngleHorAlign::AlignClick()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    const int horizontal = RB1->isChecked() ? 0 : RB2->isChecked() ? 1 : 2;
    // This part has no vertical buttons, so the stored direction is passed through: choosing
    // centre for a font aligned at the bottom gives centre plus bottom. Without it, each click
    // would move the text to the top.
    font->SetTextAlign(GrfFontExtendedAlign(horizontal, !font->TextAlignBottom()));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_FontAngleHorAlign::EdAngleChange()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    font->SetFontAngle(GrfFontAngleStored(EdAngle->IsEmpty() ? 0.0 : EdAngle->Value()));
    PropertyChange(GrfChange::Recalculate);
}

// ---- Special alignment parts -----------------------------------------------------------------------

TYFRM_FontSpecialAlign::TYFRM_FontSpecialAlign(QWidget* Parent) : TYFRM_FontSpecialAlign(Parent, true) {}

// Builds both variants. Without the horizontal row RB1 to RB3 are not created, and the helpers for
// three buttons skip null entries for that reason.
TYFRM_FontSpecialAlign::TYFRM_FontSpecialAlign(QWidget* Parent, bool WithHorizontal)
    : TY3PropertyFrame(Parent)
{
    // The 24 between the two heights is the height of one row, the same amount by which top moves
    // on below.
    const int groupHeight = WithHorizontal ? 70 : 46;
    TQuarvoPanel* panel = CreateFramePanel(this, kFontFrameWidth, groupHeight + 4);
    GBAlign = FontGroup(panel, "GBAlign", 0, groupHeight, 1818);
    // Each direction is a group of radio buttons of its own.
    int top = 16;
    if (WithHorizontal) {
        auto* horizontal = new QWidget(GBAlign);
        horizontal->setGeometry(0, top, kFontFrameWidth - 8, 24);
        RB1 = FontRadio(horizontal, "RB1", 8, 2, 1017);
        RB2 = FontRadio(horizontal, "RB2", 112, 2, 1018);
        RB3 = FontRadio(horizontal, "RB3", 216, 2, 1019);
        for (TQuarvoRadioButton* r : {RB1, RB2, RB3})
            FontRadioChecked(r, this, [this] { HorClick(); });
        top += 24;
    }
    auto* vertical = new QWidget(GBAlign);
    vertical->setGeometry(0, top, kFontFrameWidth - 8, 24);
    RB4 = FontRadio(vertical, "RB4", 8, 2, 1020);
    // RB5 is the middle button here and carries the same text as RB2, whereas in the extended part
    // RB5 is the bottom one; bottom is RB6 in this row.
    RB5 = FontRadio(vertical, "RB5", 112, 2, 1018);
    RB6 = FontRadio(vertical, "RB6", 216, 2, 1021);
    for (TQuarvoRadioButton* r : {RB4, RB5, RB6})
        FontRadioChecked(r, this, [this] { VerClick(); });
}

void TYFRM_FontSpecialAlign::FillEdits()
{
    TYClass_Font* font = FontOf(this);
    if (!font) return;
    // The stored value is the button's index from 0 to 2; any other value leaves the row without a
    // choice.
    FontCheckOneOfThree({RB1, RB2, RB3}, font->SpecialHorAlign());
    FontCheckOneOfThree({RB4, RB5, RB6}, font->SpecialVerAlign());
}

void TYFRM_FontSpecialAlign::HorClick()
{
    TYClass_Font* font = FontOf(this);
    const int value = FontCheckedOfThree({RB1, RB2, RB3});
    // A result of -1 must not go on, as the cast to quint8 would turn it into 255.
    if (FInSetup || !font || value < 0) return;
    font->SetSpecialHorAlign(quint8(value));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontSpecialAlign::VerClick()
{
    TYClass_Font* font = FontOf(this);
    const int value = FontCheckedOfThree({RB4, RB5, RB6});
    // Writes the vertical value only, as the two directions are stored separately here, unlike the
    // combined value in AlignClick of the other parts.
    if (FInSetup || !font || value < 0) return;
    font->SetSpecialVerAlign(quint8(value));
    PropertyChange(GrfChange::Redraw);
}

// The vertical row alone, with filling and storing inherited unchanged.
TYFRM_FontVertAlign::TYFRM_FontVertAlign(QWidget* Parent) : TYFRM_FontSpecialAlign(Parent, false) {}

void TYFRM_FontVertAlign::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    InSetupGuard([&] { RB4->setChecked(true); });
}

// ---- Formatted-text options ------------------------------------------------------------------------

TYFRM_FontRTFOptions::TYFRM_FontRTFOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFontFrameWidth, 70);
    GBOptions = FontGroup(panel, "GBOptions", 0, 66, 0);
    LBAlign = FontLabel(GBOptions, "LBAlign", 8, 14, FontColon(1168));
    // The label starts at 8, so a width of 90 ends it just before the buttons at 100.
    LBAlign->resize(90, 16);
    auto* vertical = new QWidget(GBOptions);
    // Wide enough for two buttons of 100 at 0 and 104, which end at 204.
    vertical->setGeometry(100, 10, 220, 24);
    RB4 = FontRadio(vertical, "RB4", 0, 2, 1020);
    RB5 = FontRadio(vertical, "RB5", 104, 2, 1021);
    LBBack = FontLabel(GBOptions, "LBBack", 8, 40, FontColon(1009));
    LBBack->resize(90, 16);
    CBOpaque = FontCheck(GBOptions, "CBOpaque", 100, 38, 1012);
    for (TQuarvoRadioButton* r : {RB4, RB5})
        FontRadioChecked(r, this, [this] { AlignClick(); });
    connect(CBOpaque, &QCheckBox::clicked, this, [this] { CBOpaqueClick(); });
}

void TYFRM_FontRTFOptions::FillEdits()
{
    TYClass_Font* font = FontOf(this);
    if (!font) return;
    (font->TextAlignTop() ? RB4 : RB5)->setChecked(true);
    // The back colour itself cannot be edited here, only whether it is drawn.
    CBOpaque->setChecked(!font->Transparent());
}

void TYFRM_FontRTFOptions::AlignClick()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    // A formatted text aligns its lines itself: only top or bottom is kept.
    font->SetTextAlign(RB4->isChecked() ? 0 : kTextAlignBottom);
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_FontRTFOptions::CBOpaqueClick()
{
    TYClass_Font* font = FontOf(this);
    if (FInSetup || !font) return;
    font->SetTransparent(!CBOpaque->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_FontRTFOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Shows top as a sample; the guard keeps AlignClick from overwriting the font's alignment.
    InSetupGuard([&] { RB4->setChecked(true); });
}

// ---- Combined frames -------------------------------------------------------------------------------

TYFRM_FontCombined::TYFRM_FontCombined(QWidget* Parent, const TQuarvoFrameClass& Second,
                                       const QString& SecondName)
    : TY3PropertyFrame(Parent)
{
    // The height of 10 is provisional: the real one is known only when both parts exist, and is
    // set at the end.
    TQuarvoPanel* panel = CreateFramePanel(this, kFontFrameWidth, 10);
    // The cast holds because the part is created from the class of TYFRM_FontBasic itself.
    FBasic = static_cast<TYFRM_FontBasic*>(CreatePropertySubFrame(TYFRM_FontBasic::QFrameClass, panel, this,
                                                                  QStringLiteral("SubFrameBasic"), 0, 0));
    // Placed at the lower end of the basic part, which therefore has to be created first.
    FSecond = CreatePropertySubFrame(Second, panel, this, SecondName, 0, FBasic->BottomEnd());
    panel->resize(panel->width(), FSecond->BottomEnd());
    resize(width(), FSecond->BottomEnd());
}

void TYFRM_FontCombined::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Both parts edit the same font and get the outer handler directly, so their changes do not
    // pass through this frame. A later SetupEdits needs the object set in both.
    FBasic->SetPropertyClassObject(AProperty, AParentFrameHandler);
    FSecond->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_FontCombined::FillEdits()
{
    // Each part goes through its own SetupEdits rather than being filled from here, because its
    // handlers test the part's own FInSetup.
    FBasic->SetupEdits();
    FSecond->SetupEdits();
}

void TYFRM_FontCombined::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The samples are shown by the parts; this frame has no fields of its own.
    FBasic->SetHelpCtrlClassMode(HelpCtrlClassMode);
    FSecond->SetHelpCtrlClassMode(HelpCtrlClassMode);
}

// The combined frames differ only in the second part, which is handed to the base; the basic part
// is at the top in each.
TYFRM_Font::TYFRM_Font(QWidget* Parent)
    : TYFRM_FontCombined(Parent, TYFRM_FontExtended::QFrameClass, QStringLiteral("SubFrameExtended"))
{
}

TYFRM_FontBasicOpaque::TYFRM_FontBasicOpaque(QWidget* Parent)
    : TYFRM_FontCombined(Parent, TYFRM_FontOpaque::QFrameClass, QStringLiteral("SubFrameOpaque"))
{
}

// Changing the horizontal alignment in this combination leaves the stored top or bottom as it is.
TYFRM_FontBasicAngleHorAlign::TYFRM_FontBasicAngleHorAlign(QWidget* Parent)
    : TYFRM_FontCombined(Parent, TYFRM_FontAngleHorAlign::QFrameClass, QStringLiteral("SubFrameAngle"))
{
}

// Uses the special alignment part with both rows, not the variant with the vertical row alone.
TYFRM_FontBasicSpecialAlign::TYFRM_FontBasicSpecialAlign(QWidget* Parent)
    : TYFRM_FontCombined(Parent, TYFRM_FontSpecialAlign::QFrameClass, QStringLiteral("SubFrameAlign"))
{
}
