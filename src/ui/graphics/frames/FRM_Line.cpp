/*
 * Edits a line's width, style and colour, and the named colours, fonts and lines of a palette.
 * FillEdits copies the bound object into the controls; each control's handler writes its one value
 * back at once and then posts a change code, so there is no separate apply step. The handlers
 * return while FInSetup is set or when no fitting object is bound, which keeps filling from
 * writing back or posting. The style and colour frame extends the width frame, while the named
 * font and line frames hold a part frame that they bind to the entry's own font or line and refill
 * along with themselves.
 */
#include "ui/graphics/frames/FRM_Line.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_BasicLineWide)
QUARVO_FRAME_IMPL(TYFRM_BasicLineHorz)
QUARVO_FRAME_IMPL(TYFRM_NamedColor)
QUARVO_FRAME_IMPL(TYFRM_NamedFont)
QUARVO_FRAME_IMPL(TYFRM_NamedLine)

quint16 GrfLineWidthHMMStored(double Millimetres)
{
    // Stores hundredths of a millimetre: 0.254 becomes 25. Clamping comes before the conversion,
    // so the result stays within 1 to 5000 and fits a quint16 whatever is passed in.
    return quint16(std::lround(std::clamp(Millimetres, 0.01, 50.0) * 100.0));
}

quint8 GrfLineWidthPixelStored(double Pixels)
{
    // The stored pixel width is one less than the shown one: 1 is stored as 0 and 50 as 49.
    // FillEdits adds the 1 again, so the two places must change together.
    return quint8(std::lround(std::clamp(Pixels, 1.0, 50.0)) - 1);
}

namespace {

constexpr int kLineFrameWidth = 340;
constexpr int kLineRowHeight = 34;

// Float picks the millimetre edit, otherwise it is the pixel edit. Their ranges, 0.01 to 50 and 1
// to 50, are the same as the clamps in the two storing functions above; if they differed, an edit
// could show a width other than the one stored.
TQuarvoSpinEdit* LineSpin(QWidget* Parent, const char* Name, int Left, int Top, bool Float)
{
    const QRect rect(Left, Top, 64, 22);
    return Float ? GrfSpin(Parent, Name, rect, 2, 0.01, 50, 0.1)
                 : GrfSpin(Parent, Name, rect, 0, 1, 50, 1, 2);
}

TQuarvoRadioButton* LineRadio(QWidget* Parent, const char* Name, int Left, int Top, const QString& Text)
{
    return GrfRadio(Parent, Name, Left, Top, 56, Text);
}

}  // namespace

// ---- Width -----------------------------------------------------------------------------------------

TYFRM_BasicLineWide::TYFRM_BasicLineWide(QWidget* Parent) : TYFRM_BasicLineWide(Parent, 0, 6, kLineRowHeight)
{
}

// Left, Top and Height let a derived frame place the width row elsewhere in a taller panel. The
// public constructor uses a single row of 34 pixels.
TYFRM_BasicLineWide::TYFRM_BasicLineWide(QWidget* Parent, int Left, int Top, int Height)
    : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kLineFrameWidth, Height);
    // The two choices form a radio group of their own.
    auto* widths = new QWidget(panel);
    widths->setGeometry(Left, Top, kLineFrameWidth - Left, 24);
    RBMM = LineRadio(widths, "RBMM", 8, 2, QStringLiteral("mm"));
    EdWidthHMM = LineSpin(widths, "EdWidthHMM", 62, 0, true);
    RBPixel = LineRadio(widths, "RBPixel", 134, 2, GetResString(2639));
    RBPixel->resize(64, 20);
    EdWidthPixel = LineSpin(widths, "EdWidthPixel", 200, 0, false);
    EdWidthPixel->resize(48, 22);
    // Switching the unit toggles both buttons, one off and one on. Just the one that becomes
    // checked passes on the event, so a switch writes and posts once.
    for (TQuarvoRadioButton* r : {RBMM, RBPixel})
        connect(r, &QRadioButton::toggled, this, [this](bool Checked) {
            if (Checked) RBMMClick();
        });
    GrfOnSpinChange(EdWidthHMM, this, [this] { EdWidthHMMChange(); });
    GrfOnSpinChange(EdWidthPixel, this, [this] { EdWidthPixelChange(); });
}

TYClass_Line* TYFRM_BasicLineWide::Line() const
{
    // Gives null when nothing is bound or the object is of another class, so callers have to test
    // the result before using it.
    return QuarvoCast<TYClass_Line>(GetPropertyClassObject());
}

// Just the edit of the chosen unit can be changed; the other keeps showing its stored width.
void TYFRM_BasicLineWide::EnableWidths(bool Millimetres)
{
    EdWidthHMM->setEnabled(Millimetres);
    EdWidthPixel->setEnabled(!Millimetres);
}

void TYFRM_BasicLineWide::FillEdits()
{
    TYClass_Line* line = Line();
    if (!line) return;
    (line->ExtendedPen() ? RBMM : RBPixel)->setChecked(true);
    // WidthHMM is in hundredths, so 25 shows as 0.25. Both widths are filled whichever unit is
    // active, as the line keeps them separately.
    EdWidthHMM->SetValue(line->WidthHMM() / 100.0);
    EdWidthPixel->SetValue(line->Width() + 1);
    // Has to be called here, because RBMMClick does nothing during setup and is not reached at all
    // if the right button was already checked.
    EnableWidths(line->ExtendedPen());
}

void TYFRM_BasicLineWide::RBMMClick()
{
    TYClass_Line* line = Line();
    if (FInSetup || !line) return;
    // Serves both buttons: they exclude each other, so the state of RBMM alone tells which unit
    // was chosen.
    line->SetExtendedPen(RBMM->isChecked());
    EnableWidths(RBMM->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_BasicLineWide::EdWidthHMMChange()
{
    TYClass_Line* line = Line();
    if (FInSetup || !line) return;
    line->SetWidthHMM(GrfLineWidthHMMStored(EdWidthHMM->Value()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_BasicLineWide::EdWidthPixelChange()
{
    TYClass_Line* line = Line();
    if (FInSetup || !line) return;
    line->SetWidth(GrfLineWidthPixelStored(EdWidthPixel->Value()));
    PropertyChange(GrfChange::Redraw);
}

// ---- Style, colour and width -----------------------------------------------------------------------

TYFRM_BasicLineHorz::TYFRM_BasicLineHorz(QWidget* Parent)
    : TYFRM_BasicLineWide(Parent, 0, 36, 2 * kLineRowHeight)
{
    // The base constructor has already made the panel, 68 pixels high, with the width row at 36.
    // That leaves the first row free for the two boxes added here.
    TQuarvoPanel* panel = FindFramePanel();
    ColorBox = new TQuarvoGDIComboBox(panel);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->SetGDIStyle(sbsColor);
    ColorBox->setGeometry(8, 6, 120, 22);
    TypeBox = new TQuarvoGDIComboBox(panel);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->SetGDIStyle(sbsLine);
    TypeBox->setGeometry(134, 6, 198, 22);
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { ColorBoxChange(); });
    connect(TypeBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { TypeBoxChange(); });
}

void TYFRM_BasicLineHorz::FillEdits()
{
    TYClass_Line* line = Line();
    if (!line) return;
    ColorBox->SetGDIColor(line->Color());
    TypeBox->SetGDIIndex(line->Style());
    // The base fills the unit and both widths; without this call they would keep the values of the
    // line shown before.
    TYFRM_BasicLineWide::FillEdits();
}

void TYFRM_BasicLineHorz::TypeBoxChange()
{
    TYClass_Line* line = Line();
    // A negative index means that no style is selected. Without this test the cast to quint8 would
    // turn -1 into 255 and store it as a style.
    if (FInSetup || !line || TypeBox->GDIIndex() < 0) return;
    line->SetStyle(quint8(TypeBox->GDIIndex()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_BasicLineHorz::ColorBoxChange()
{
    TYClass_Line* line = Line();
    if (FInSetup || !line) return;
    line->SetColor(ColorBox->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_BasicLineHorz::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Shows sample values without touching a bound line: under the guard the control handlers
    // leave early. For the same reason the width edits are enabled by hand at the end, since
    // RBMMClick does not do it.
    InSetupGuard([&] {
        ColorBox->SetGDIColor(WinRGB(0, 0, 255));
        TypeBox->SetGDIIndex(1);
        RBMM->setChecked(true);
        EdWidthHMM->SetValue(0.1);
        EdWidthPixel->SetValue(1);
        EnableWidths(true);
    });
}

// ---- Palette entries -------------------------------------------------------------------------------

TYFRM_NamedEntry::TYFRM_NamedEntry(QWidget* Parent, int Height) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kLineFrameWidth, Height);
    LBName = new TQuarvoLabel(panel);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setGeometry(8, 8, 60, 16);
    const QString name = GetResString(2051);
    // Adds the colon only if the resource text does not already end with one.
    LBName->setText(name.endsWith(QLatin1Char(':')) ? name : name + QLatin1Char(':'));
    EDName = GrfLineEdit(panel, "EDName", QRect(72, 5, 260, 22));
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
}

void TYFRM_NamedEntry::FillEdits()
{
    TY_Quarvo* entry = GetPropertyClassObject();
    if (!entry) return;
    // A named colour keeps its name as the user class name, the other entries in string property
    // 1. EDNameChange makes the same choice, and the two must stay in step or a name would be read
    // from one place and written to another.
    if (QuarvoCast<TYClass_NamedColor>(entry))
        EDName->setText(entry->GetUserClassName());
    else
        EDName->setText(entry->GetPVString(1));
}

void TYFRM_NamedEntry::EDNameChange()
{
    TY_Quarvo* entry = GetPropertyClassObject();
    if (FInSetup || !entry) return;
    QString name = EDName->text();
    // Trims the stored name but not the edit. The handler runs on every keystroke, so putting the
    // trimmed text back would swallow the space while "Dark blue" is being typed; "Dark " is
    // stored as "Dark" until the next letter comes. A name made up of spaces is stored empty.
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    if (QuarvoCast<TYClass_NamedColor>(entry))
        entry->SetUserClassName(name);
    else
        entry->SetPVString(1, name);
    // Comes after the name is stored, so that the refresh and whoever receives the change code
    // find the new name.
    RefreshClassName();
    PropertyChange(GrfChange::Name);
}

// The panel height of 62 makes room for a second row: the colour box starts at 34 and ends at 56.
TYFRM_NamedColor::TYFRM_NamedColor(QWidget* Parent) : TYFRM_NamedEntry(Parent, 62)
{
    ColorBox = new TQuarvoGDIComboBox(FindFramePanel());
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->SetGDIStyle(sbsColor);
    ColorBox->setGeometry(72, 34, 120, 22);
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { ColorBoxChange(); });
}

void TYFRM_NamedColor::FillEdits()
{
    TYFRM_NamedEntry::FillEdits();
    // The base fills a name for entries of other classes too, so the colour needs its own check of
    // the class.
    if (auto* entry = QuarvoCast<TYClass_NamedColor>(GetPropertyClassObject()))
        ColorBox->SetGDIColor(entry->Color());
}

void TYFRM_NamedColor::ColorBoxChange()
{
    auto* entry = QuarvoCast<TYClass_NamedColor>(GetPropertyClassObject());
    if (FInSetup || !entry) return;
    entry->SetColor(ColorBox->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

namespace {

// A named entry's part frame 8 pixels below the name edit; the panel ends
// at its bottom.
template <class F>
F* NamedEntrySubFrame(TY3PropertyFrame* Frame, QLineEdit* Name, const QString& ChildName)
{
    TQuarvoPanel* panel = Frame->FindFramePanel();
    // The cast is unchecked and relies on F::QFrameClass naming the class F itself. The name edit
    // starts at 5 and is 22 high, so the part frame starts at 35.
    auto* sub = static_cast<F*>(TY3PropertyFrame::CreatePropertySubFrame(
        F::QFrameClass, panel, Frame, ChildName, 0, Name->y() + Name->height() + 8));
    // Panel and frame both grow to the part frame's bottom edge; the height given to the
    // constructor is just a starting value. Growing one alone would cut off the part frame.
    panel->resize(panel->width(), sub->BottomEnd());
    Frame->resize(Frame->width(), sub->BottomEnd());
    return sub;
}

}  // namespace

TYFRM_NamedFont::TYFRM_NamedFont(QWidget* Parent) : TYFRM_NamedEntry(Parent, 34)
{
    // Needs the panel and EDName, which the base constructor has made by now; the part frame is
    // placed from the edit's position.
    FontFrame = NamedEntrySubFrame<TYFRM_FontBasic>(this, EDName, QStringLiteral("SubFrameFont"));
}

void TYFRM_NamedFont::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_NamedEntry::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* entry = QuarvoCast<TYClass_NamedFont>(AProperty);
    // The part frame gets the entry's own font, so its edits write straight into the entry. With
    // no entry, or one of another class, it is bound to null and does not stay on the font of the
    // entry shown before.
    FontFrame->SetPropertyClassObject(entry ? entry->Font() : nullptr, AParentFrameHandler);
}

void TYFRM_NamedFont::FillEdits()
{
    TYFRM_NamedEntry::FillEdits();
    // Goes through the part frame's SetupEdits, since that frame has its own setup state and its
    // handlers look at that one, not at this frame's.
    FontFrame->SetupEdits();
}

TYFRM_NamedLine::TYFRM_NamedLine(QWidget* Parent) : TYFRM_NamedEntry(Parent, 34)
{
    // The part frame is the same style, colour and width frame that edits a line elsewhere, so its
    // rules for units and stored widths hold here unchanged.
    LineFrame = NamedEntrySubFrame<TYFRM_BasicLineHorz>(this, EDName, QStringLiteral("SubFrameLine"));
}

void TYFRM_NamedLine::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_NamedEntry::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* entry = QuarvoCast<TYClass_NamedLine>(AProperty);
    // Bound to the line inside the entry and to the same handler as this frame. The binding has to
    // follow each change of entry, or the edits would go on writing into the previous entry's
    // line.
    LineFrame->SetPropertyClassObject(entry ? entry->Line() : nullptr, AParentFrameHandler);
}

void TYFRM_NamedLine::FillEdits()
{
    TYFRM_NamedEntry::FillEdits();
    // Refills the line controls whenever the name is refilled, so both halves of the frame show
    // the same entry.
    LineFrame->SetupEdits();
}
