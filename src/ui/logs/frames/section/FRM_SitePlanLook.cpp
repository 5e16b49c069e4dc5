/*
 * Builds the property pages for a site plan's look (borders, grid, grid labels, layout offset,
 * symbol, colour, size and symbol outline) and carries edits between their controls and the bound
 * object. Constructors create and wire the controls, SetPropertyClassObject hands a part of the
 * object to a line or font sub-frame where a page has one, and FillEdits copies the object into
 * the controls. The handlers go the other way: they return during setup or without a matching
 * object, store the value, then call PropertyChange. Its code tells what kind of update follows:
 * Redraw for plain appearance, Sign for the symbol choice, Recalculate for sizes.
 */
#include "ui/logs/frames/section/FRM_SitePlanLook.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/section/SectionFrameParts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_SitePlanBorders)
QUARVO_FRAME_IMPL(TYFRM_SitePlanGrid)
QUARVO_FRAME_IMPL(TYFRM_SitePlanGridText)
QUARVO_FRAME_IMPL(TYFRM_SitePlanFrame)
QUARVO_FRAME_IMPL(TYFRM_SitePlanSymbolType)
QUARVO_FRAME_IMPL(TYFRM_SitePlanColorType)
QUARVO_FRAME_IMPL(TYFRM_SitePlanSizeType)
QUARVO_FRAME_IMPL(TYFRM_SitePlanSymbolParams)

namespace {

using namespace SectionFrameParts;

// Casts the object the frame is bound to at the moment of the call, so nothing is cached between
// bindings. The result can be null, which is why callers test it before reading or writing.
template <class T>
T* Edited(const TY3PropertyFrame& Frame)
{
    return QuarvoCast<T>(Frame.GetPropertyClassObject());
}

// The line or font sub-frame 4 pixels below Label; the panel ends with it.
template <class F>
F* SubFrameBelow(TY3PropertyFrame* Owner, QWidget* Panel, QWidget* Label, const char* Name, int Gap = 4)
{
    // The static_cast relies on F::QFrameClass naming the frame class F itself; a differing pair
    // would compile and then misbehave.
    auto* sub = static_cast<F*>(TY3PropertyFrame::CreatePropertySubFrame(
        F::QFrameClass, Panel, Owner, QString::fromLatin1(Name), 0, Label->y() + Label->height() + Gap));
    // A sub-frame wider than the standard width widens the page, a narrower one never shrinks it.
    // Since the height comes from the sub-frame's end, the height a constructor first gives to
    // CreateFramePanel is only provisional on pages that use this helper, and controls added below
    // the sub-frame afterwards would be cut off.
    const int width = std::max(kFrameWidth, sub->x() + sub->width());
    Panel->resize(width, sub->BottomEnd());
    Owner->resize(width, sub->BottomEnd());
    return sub;
}

QComboBox* FieldBox(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(Rect);
    return box;
}

}  // namespace

// Lists the general data fields of the plan that owns Object and selects the one stored as Key.
// The plan is found through the object's parents, so a part that is not attached to a plan, or a
// null Object, leaves the box empty.
void SitePlanFillFieldList(QComboBox* Box, const TY_Quarvo* Object, const QString& Key)
{
    const QSignalBlocker block(Box);
    Box->clear();
    const auto* plan =
        Object ? QuarvoCast<TYClass_SitePlan>(Object->GetParentClass(TYClass_SitePlan::QClass)) : nullptr;
    if (!plan) return;
    QStringList names;
    plan->GetGenDataFieldNames(names);
    names.sort(Qt::CaseInsensitive);
    Box->addItems(names);
    int selected = -1;
    // Names are compared in their bracketed form because that is what the pages store when a field
    // is picked. The loop ends at the first match; an empty or unknown key keeps -1, so the box
    // shows no choice instead of suggesting a field that is not stored.
    for (int i = 0; i < names.size() && selected < 0; ++i)
        if (!Key.isEmpty() && LogBracketKey(names.at(i)).compare(Key, Qt::CaseInsensitive) == 0) selected = i;
    Box->setCurrentIndex(selected);
}

// ---- Borders ---------------------------------------------------------------------------------------

TYFRM_SitePlanBorders::TYFRM_SitePlanBorders(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 80);
    GrfLabel(panel, "LBDraw", 8, 6, 320, GetResStringColon(1477));
    CBLeft = GrfCheck(panel, "CBLeft", 8, 26, 76, GetResString(1017));
    CBRight = GrfCheck(panel, "CBRight", 88, 26, 76, GetResString(1019));
    CBTop = GrfCheck(panel, "CBTop", 168, 26, 76, GetResString(1020));
    CBBottom = GrfCheck(panel, "CBBottom", 248, 26, 80, GetResString(1021));
    TQuarvoLabel* line = GrfLabel(panel, "LBLine", 8, 54, 320, GetResStringColon(1025));
    LineFrame = SubFrameBelow<TYFRM_BasicLineHorz>(this, panel, line, "SubFrameLine");
    // Qt emits clicked for user actions only, not for setChecked, so filling the boxes does not
    // come back through this connection.
    for (TQuarvoCheckBox* box : {CBLeft, CBRight, CBTop, CBBottom})
        connect(box, &QCheckBox::clicked, this, [this] { Changed(); });
}

void TYFRM_SitePlanBorders::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* b = QuarvoCast<TYClass_SitePlanBorders>(AProperty);
    // Null is passed on as well, so that after a change to no object, or to one of another class,
    // the line sub-frame does not stay bound to the previous borders' line.
    LineFrame->SetPropertyClassObject(b ? b->BorderLine() : nullptr, AParentFrameHandler);
}

void TYFRM_SitePlanBorders::FillEdits()
{
    const auto* b = Edited<TYClass_SitePlanBorders>(*this);
    if (!b) return;
    CBLeft->setChecked(b->DrawLeftBorder());
    CBRight->setChecked(b->DrawRightBorder());
    CBTop->setChecked(b->DrawTopBorder());
    CBBottom->setChecked(b->DrawBottomBorder());
    // The sub-frame has its own edits and its own object, so it has to be refreshed separately
    // from the four boxes.
    LineFrame->SetupEdits();
}

// One handler serves the four boxes and writes the four flags together. The boxes not clicked
// write back what they already show, which is right only as long as FillEdits has run for the
// current object.
void TYFRM_SitePlanBorders::Changed()
{
    auto* b = Edited<TYClass_SitePlanBorders>(*this);
    if (FInSetup || !b) return;
    b->SetDrawLeftBorder(CBLeft->isChecked());
    b->SetDrawRightBorder(CBRight->isChecked());
    b->SetDrawTopBorder(CBTop->isChecked());
    b->SetDrawBottomBorder(CBBottom->isChecked());
    PropertyChange(GrfChange::Redraw);
}

// ---- Grid ------------------------------------------------------------------------------------------

TYFRM_SitePlanGrid::TYFRM_SitePlanGrid(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 130);
    GrfLabel(panel, "LBDraw", 8, 6, 320, GetResStringColon(1478));
    CBHor = GrfCheck(panel, "CBHor", 8, 26, 120, GetResString(1015));
    CBVer = GrfCheck(panel, "CBVer", 140, 26, 120, GetResString(1016));
    // The grid is divided either by a distance in metres or by a number of steps. Both edits stay
    // enabled whichever is chosen, so a value can be prepared before switching to it.
    RBAbstand = GrfRadio(panel, "RBAbstand", 8, 54, 170, GetResString(1480) + QStringLiteral(" (m):"));
    EDAbst = GrfSpin(panel, "EDAbst", QRect(190, 50, 100, 22), 1, 0.1, 1e9, 100);
    RBStepCount = GrfRadio(panel, "RBStepCount", 8, 80, 170, GetResStringColon(4706));
    EDStepCount = GrfSpin(panel, "EDStepCount", QRect(190, 76, 100, 22), 0, 1, 1000, 1);
    TQuarvoLabel* line = GrfLabel(panel, "LBLine", 8, 106, 320, GetResStringColon(1025));
    LineFrame = SubFrameBelow<TYFRM_BasicLineHorz>(this, panel, line, "SubFrameLine");

    connect(CBHor, &QCheckBox::clicked, this, [this] { CBDrawClick(); });
    connect(CBVer, &QCheckBox::clicked, this, [this] { CBDrawClick(); });
    OnRadio(RBAbstand, this, [this] { RBDivisionClick(); });
    OnRadio(RBStepCount, this, [this] { RBDivisionClick(); });
    GrfOnSpinEdited(EDAbst, this, [this] { EDAbstChange(); });
    GrfOnSpinEdited(EDStepCount, this, [this] { EDStepCountChange(); });
}

void TYFRM_SitePlanGrid::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* g = QuarvoCast<TYClass_SitePlanGrid>(AProperty);
    // The grid line follows the bound grid, including to null, in the same way as the border line
    // does on the borders page.
    LineFrame->SetPropertyClassObject(g ? g->GridLine() : nullptr, AParentFrameHandler);
}

void TYFRM_SitePlanGrid::FillEdits()
{
    const auto* g = Edited<TYClass_SitePlanGrid>(*this);
    if (!g) return;
    CBHor->setChecked(g->DrawHorizontalGrid());
    CBVer->setChecked(g->DrawVerticalGrid());
    (g->UseStepCount() ? RBStepCount : RBAbstand)->setChecked(true);
    // Both values are shown whatever the mode, since the object keeps the step and the count side
    // by side and the radio buttons only decide which one is used.
    EDAbst->SetValue(g->GridStep());
    EDStepCount->SetValue(g->StepCount());
    LineFrame->SetupEdits();
}

void TYFRM_SitePlanGrid::CBDrawClick()
{
    auto* g = Edited<TYClass_SitePlanGrid>(*this);
    if (FInSetup || !g) return;
    g->SetDrawHorizontalGrid(CBHor->isChecked());
    g->SetDrawVerticalGrid(CBVer->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SitePlanGrid::RBDivisionClick()
{
    auto* g = Edited<TYClass_SitePlanGrid>(*this);
    if (FInSetup || !g) return;
    // Both radio buttons lead here, and the state of this one button is enough to tell the two
    // modes apart.
    g->SetUseStepCount(RBStepCount->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SitePlanGrid::EDAbstChange()
{
    auto* g = Edited<TYClass_SitePlanGrid>(*this);
    if (FInSetup || !g) return;
    // The typed text is parsed here instead of taking the spin edit's value, so an entry that is
    // not yet a number can be told from a real one and leaves the stored step alone.
    const QLineEdit* line = EDAbst->findChild<QLineEdit*>();
    const std::optional<double> step = LogParseStrictNumber(line ? line->text() : QString());
    // Values below the minimum are ignored, not raised to it: typing 0.05 keeps the previous step,
    // while 250 is stored as 250. The limit matches the minimum given to the edit in the
    // constructor.
    if (!step || *step < 0.1) return;
    g->SetGridStep(*step);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SitePlanGrid::EDStepCountChange()
{
    auto* g = Edited<TYClass_SitePlanGrid>(*this);
    if (FInSetup || !g) return;
    const QLineEdit* line = EDStepCount->findChild<QLineEdit*>();
    const std::optional<double> count = LogParseStrictNumber(line ? line->text() : QString());
    // Only whole counts from 1 to 1000 pass: 12 is stored, 12.5 is refused because its floor is
    // 12, and 0 and 1001 fall outside the range. The upper limit also ensures that the cast to
    // qint16 below cannot overflow.
    if (!count || *count < 1 || *count > 1000 || *count != std::floor(*count)) return;
    g->SetStepCount(qint16(*count));
    PropertyChange(GrfChange::Redraw);
}

// ---- Grid labels -----------------------------------------------------------------------------------

TYFRM_SitePlanGridText::TYFRM_SitePlanGridText(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 170);
    GrfLabel(panel, "LBDraw", 8, 6, 320, GetResStringColon(2436));
    // Makes one row: the box that switches a side's labels on, and beside it the box that rotates
    // them. The members are passed by reference, so the call both creates the controls and assigns
    // the pointers that FillEdits and SideClick use.
    auto pair = [&](const char* Side, const char* Rotated, int Top, quint32 Text, TQuarvoCheckBox*& A,
                    TQuarvoCheckBox*& B) {
        A = GrfCheck(panel, Side, 8, Top, 120, GetResString(Text));
        B = GrfCheck(panel, Rotated, 140, Top, 120, GetResString(4693));
    };
    pair("CBTop", "CBRTop", 26, 1020, CBTop, CBRTop);
    pair("CBBottom", "CBRBottom", 48, 1021, CBBottom, CBRBottom);
    pair("CBLeft", "CBRLeft", 70, 1017, CBLeft, CBRLeft);
    pair("CBRight", "CBRRight", 92, 1019, CBRight, CBRRight);
    GrfLabel(panel, "LBKomma", 8, 122, 120, GetResStringColon(1226));
    EDKomma = GrfSpin(panel, "EDKomma", QRect(140, 118, 50, 22), 0, 0, 9, 1, 1);
    TQuarvoLabel* font = GrfLabel(panel, "LBFont", 8, 146, 320, GetResStringColon(1022));
    FontFrame = SubFrameBelow<TYFRM_FontBasicOpaque>(this, panel, font, "SubFrameFont");

    // The clicked box is captured with the handler, because SideClick finds out which flag to
    // write by comparing pointers.
    for (TQuarvoCheckBox* box : {CBTop, CBRTop, CBBottom, CBRBottom, CBLeft, CBRLeft, CBRight, CBRRight})
        connect(box, &QCheckBox::clicked, this, [this, box] { SideClick(box); });
    GrfOnSpinEdited(EDKomma, this, [this] {
        auto* t = Edited<TYClass_SitePlanGridText>(*this);
        if (FInSetup || !t) return;
        // Rounding comes first and clamping second, so whatever the edit returns ends as a whole
        // number from 0 to 9 before it is narrowed to quint8.
        t->SetTextDecimals(quint8(std::clamp<qint64>(LogRoundHalfEven(EDKomma->CheckedValue()), 0, 9)));
        PropertyChange(GrfChange::Redraw);
    });
}

void TYFRM_SitePlanGridText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* t = QuarvoCast<TYClass_SitePlanGridText>(AProperty);
    // The label font is a part of the grid text object, so the font sub-frame is bound anew
    // whenever the page is, and to null when there is no grid text.
    FontFrame->SetPropertyClassObject(t ? t->Font() : nullptr, AParentFrameHandler);
}

void TYFRM_SitePlanGridText::FillEdits()
{
    const auto* t = Edited<TYClass_SitePlanGridText>(*this);
    if (!t) return;
    CBTop->setChecked(t->TopGridText());
    CBRTop->setChecked(t->TopGridTextRotate());
    CBBottom->setChecked(t->BottomGridText());
    CBRBottom->setChecked(t->BottomGridTextRotate());
    CBLeft->setChecked(t->LeftGridText());
    CBRLeft->setChecked(t->LeftGridTextRotate());
    CBRight->setChecked(t->RightGridText());
    CBRRight->setChecked(t->RightGridTextRotate());
    EDKomma->SetValue(t->TextDecimals());
    FontFrame->SetupEdits();
}

void TYFRM_SitePlanGridText::SideClick(TQuarvoCheckBox* Box)
{
    auto* t = Edited<TYClass_SitePlanGridText>(*this);
    if (FInSetup || !t) return;
    const bool on = Box->isChecked();
    // Each side's flag, then the older flag of its direction takes the
    // state of the side changed last (older files read those).
    if (Box == CBTop || Box == CBBottom) {
        (Box == CBTop) ? t->SetTopGridText(on) : t->SetBottomGridText(on);
        // Top and bottom share the vertical flag, and it is overwritten without looking at the
        // other side. With both sides on, switching the top off stores false here although the
        // bottom labels remain on.
        t->SetDrawVerticalGridText_Deprecated(on);
    } else if (Box == CBRTop || Box == CBRBottom) {
        (Box == CBRTop) ? t->SetTopGridTextRotate(on) : t->SetBottomGridTextRotate(on);
        t->SetRotateVerticalGridText_Deprecated(on);
    } else if (Box == CBLeft || Box == CBRight) {
        (Box == CBLeft) ? t->SetLeftGridText(on) : t->SetRightGridText(on);
        t->SetDrawHorizontalGridText_Deprecated(on);
    } else {
        (Box == CBRLeft) ? t->SetLeftGridTextRotate(on) : t->SetRightGridTextRotate(on);
        // The last branch is reached by the two remaining rotation boxes, left and right, as the
        // constructor connects no others. A new box connected to SideClick needs its own branch
        // above, or it would be taken for the right rotation.
        t->SetRotateHorizontalGridText_Deprecated(on);
    }
    PropertyChange(GrfChange::Redraw);
}

// ---- The frame's position in a map layout ----------------------------------------------------------

TYFRM_SitePlanFrame::TYFRM_SitePlanFrame(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 60);
    GrfLabel(panel, "LBS", 8, 6, 320, GetResString(2471) + QStringLiteral(" (mm):"));
    GrfLabel(panel, "LBX", 8, 32, 16, QStringLiteral("X:"));
    // The offsets are 16-bit tenths: the edits end where they still hold,
    // so that a larger value is never stored wrapped.
    EDX = GrfSpin(panel, "EDX", QRect(26, 28, 100, 22), 1, -3276.8, 3276.7, 1);
    GrfLabel(panel, "LBY", 150, 32, 16, QStringLiteral("Y:"));
    EDY = GrfSpin(panel, "EDY", QRect(168, 28, 100, 22), 1, -3276.8, 3276.7, 1);
    GrfOnSpinEdited(EDX, this, [this] { OffsetChange(true); });
    GrfOnSpinEdited(EDY, this, [this] { OffsetChange(false); });
}

void TYFRM_SitePlanFrame::FillEdits()
{
    const auto* f = Edited<TYClass_SitePlanFrame>(*this);
    if (!f) return;
    EDX->SetValue(LogTenthsMmShown(f->OffsetX()));
    EDY->SetValue(LogTenthsMmShown(f->OffsetY()));
}

// Serves both edits; X selects which edit is read and which offset is written, so changing one
// never rewrites the other.
void TYFRM_SitePlanFrame::OffsetChange(bool X)
{
    auto* f = Edited<TYClass_SitePlanFrame>(*this);
    if (FInSetup || !f) return;
    // Millimetres become tenths: 12.5 is stored as 125, and the edits' limits of 3276.7 and
    // -3276.8 become 32767 and -32768, exactly the range of qint16.
    const qint16 stored = LogTenthsMmStored16((X ? EDX : EDY)->CheckedValue());
    if (X)
        f->SetOffsetX(stored);
    else
        f->SetOffsetY(stored);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SitePlanFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The zeros are for display only. Setting them inside the guard keeps OffsetChange from
    // storing them in a bound object.
    InSetupGuard([&] {
        EDX->SetValue(0);
        EDY->SetValue(0);
    });
}

// ---- Symbol ----------------------------------------------------------------------------------------

TYFRM_SitePlanSymbolType::TYFRM_SitePlanSymbolType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 250);
    GrfLabel(panel, "LB1", 8, 8, 60, GetResStringColon(1173));
    CBSymbTabs = FieldBox(panel, "CBSymbTabs", QRect(72, 4, 260, 22));
    // Without a symbol registry the list simply stays empty. The libraries are read once, when the
    // page is built, so ones registered later do not appear in an existing page.
    if (TSGN_SymReg* reg = QuarvoSymReg()) CBSymbTabs->addItems(reg->SYM_List());
    // Qt emits activated only when the user picks an entry, so selecting the library from code
    // does not load it again.
    connect(CBSymbTabs, &QComboBox::activated, this, [this] {
        // The error reaches the window's error display once; nothing is posted.
        try {
            CBSymbTabsChange();
        } catch (...) {
            // CBSymbTabsChange rethrows after putting the old library back, and Qt does not
            // support exceptions passing through its signal delivery, so this is the last place
            // where one can be caught.
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    TheSymbBox = new TSignBox(panel);
    TheSymbBox->setObjectName(QStringLiteral("TheSymbBox"));
    TheSymbBox->setGeometry(8, 32, 324, 110);
    TheSymbBox->SetShowNames(true);
    TheSymbBox->SetColRowCnt(4, 2);
    TheSymbBox->SetSgnStyle(sbsSymbol);
    connect(TheSymbBox, &TSignBox::OnSgnChange, this, [this] { TheSymbBoxChange(); });
    RBNoRead = GrfRadio(panel, "RBNoRead", 8, 150, 100, GetResString(1456));
    RBRead = GrfRadio(panel, "RBRead", 8, 174, 100, GetResString(1457));
    CBVars = FieldBox(panel, "CBVars", QRect(110, 172, 222, 22));
    connect(CBVars, &QComboBox::activated, this, [this] { CBVarsChange(); });
    GrfLabel(panel, "LBAngle", 8, 210, 50, QStringLiteral("Angle"));
    TBAngle = new QSlider(Qt::Horizontal, panel);
    TBAngle->setObjectName(QStringLiteral("TBAngle"));
    TBAngle->setGeometry(60, 206, 200, 24);
    TBAngle->setRange(0, 360);
    TBAngle->setTickInterval(30);
    TBAngle->setTickPosition(QSlider::TicksBelow);
    // Unlike clicked and activated, valueChanged also fires when code moves the slider, so
    // TBAngleChange depends on the setup flag to tell a user's move from a refresh.
    connect(TBAngle, &QSlider::valueChanged, this, [this] { TBAngleChange(); });
    EdAngle = GrfSpin(panel, "EdAngle", QRect(268, 206, 64, 22), 0, 0, 360, 5, 3);
    GrfOnSpinEdited(EdAngle, this, [this] { EdAngleChange(); });
    OnRadio(RBNoRead, this, [this] { RBReadClick(); });
    OnRadio(RBRead, this, [this] { RBReadClick(); });
}

// MatchFixedString ignores case, so a library name stored in other capitals is still found. An
// unknown name gives -1 and the list shows no choice.
void TYFRM_SitePlanSymbolType::SelectLibraryInList(const QString& Name)
{
    const QSignalBlocker block(CBSymbTabs);
    CBSymbTabs->setCurrentIndex(CBSymbTabs->findText(Name, Qt::MatchFixedString));
}

// Shows a library in the picker and marks the symbol with the given number. The table is set
// before the index, because an index only has meaning within the library shown.
void TYFRM_SitePlanSymbolType::ShowLibrary(const QString& Name, quint16 Number)
{
    TheSymbBox->SetSymbTable(Name);
    const TSGN_SymReg* reg = QuarvoSymReg();
    // A number the library does not hold leaves the picker on its first
    // entry (it has no empty choice); the stored number stays until a pick.
    TheSymbBox->SetSgnIndex(reg ? reg->GetSymbolIndexByNumber(Name, Number) : -1);
}

// The symbol comes either from the picker or from a data field, and only the control of the active
// source is enabled. The state is read from the object, not from the radio buttons, so callers
// must store the flag first. Without an object the picker stays enabled.
void TYFRM_SitePlanSymbolType::Enable()
{
    const auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    const bool read = s && s->ReadFromData();
    TheSymbBox->setEnabled(!read);
    CBVars->setEnabled(read);
}

void TYFRM_SitePlanSymbolType::FillEdits()
{
    const auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    if (!s) return;
    SelectLibraryInList(s->SymbTab());
    ShowLibrary(s->SymbTab(), s->Index());
    (s->ReadFromData() ? RBRead : RBNoRead)->setChecked(true);
    SitePlanFillFieldList(CBVars, s, s->DataSource());
    // The object keeps the angle in tenths of a degree while the edit and the slider show degrees:
    // 900 appears as 90 in both.
    EdAngle->SetValue(s->SymbolAngle() / 10);
    TBAngle->setValue(s->SymbolAngle() / 10);
    Enable();
}

// Changes the library and starts again at symbol number 1, since the old number belongs to the
// previous library.
void TYFRM_SitePlanSymbolType::CBSymbTabsChange()
{
    auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    if (FInSetup || !s) return;
    const QString old = s->SymbTab();
    const QString chosen = CBSymbTabs->currentText();
    try {
        // Loading comes before the first change to the object, so a library that cannot be loaded
        // and throws leaves the stored name and number as they were.
        if (TSGN_SymReg* reg = QuarvoSymReg()) reg->LoadSymbolLib(chosen, false);
        s->SetSymbTab(chosen);
        s->SetIndex(1);
        // Filling the picker can report a symbol change of its own; the guard keeps
        // TheSymbBoxChange from taking that for a pick by the user.
        InSetupGuard([&] { ShowLibrary(chosen, 1); });
    } catch (...) {
        // The list already shows the new choice at this point, so both the object's library name
        // and the list selection are set back before the error is passed on. The throw also skips
        // the change notice below.
        s->SetSymbTab(old);
        SelectLibraryInList(old);
        throw;
    }
    PropertyChange(GrfChange::Sign);
}

void TYFRM_SitePlanSymbolType::TheSymbBoxChange()
{
    auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    if (FInSetup || !s) return;
    const TSGN_SymReg* reg = QuarvoSymReg();
    // The picker works with positions, the object with the symbol's number in its library, and the
    // two need not agree. This is the reverse of the lookup in ShowLibrary. Without a registry, or
    // when the position has no symbol, the result is negative and the stored number is kept.
    const int number = reg ? reg->GetSymbolNumberByIndex(s->SymbTab(), TheSymbBox->SgnIndex()) : -1;
    if (number < 0) return;
    s->SetIndex(quint16(number));
    PropertyChange(GrfChange::Sign);
}

void TYFRM_SitePlanSymbolType::RBReadClick()
{
    auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    if (FInSetup || !s) return;
    s->SetReadFromData(RBRead->isChecked());
    Enable();
    PropertyChange(GrfChange::Sign);
}

void TYFRM_SitePlanSymbolType::CBVarsChange()
{
    auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    if (FInSetup || !s) return;
    // The bracketed form is stored, the same one SitePlanFillFieldList compares with; storing the
    // plain name would leave the field unselected the next time the page is filled.
    s->SetDataSource(LogBracketKey(CBVars->currentText()));
    PropertyChange(GrfChange::Sign);
}

void TYFRM_SitePlanSymbolType::TBAngleChange()
{
    auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    if (FInSetup || !s) return;
    // Whole degrees from the slider become tenths: 45 is stored as 450, and the slider's end of
    // 360 as 3600, well within quint16.
    s->SetSymbolAngle(quint16(TBAngle->value() * 10));
    // The spin edit follows the slider under the guard; otherwise its change would run
    // EdAngleChange and store the angle a second time.
    InSetupGuard([&] { EdAngle->SetValue(s->SymbolAngle() / 10); });
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SitePlanSymbolType::EdAngleChange()
{
    auto* s = Edited<TYClass_SitePlanSymbolType>(*this);
    if (FInSetup || !s) return;
    // An entry of 45 becomes 450. The clamp to 0 to 3600 comes before the cast, as a negative
    // number would turn into a large angle in quint16.
    s->SetSymbolAngle(quint16(std::clamp<qint64>(LogRoundHalfEven(EdAngle->CheckedValue() * 10), 0, 3600)));
    // Counterpart of the update in TBAngleChange: moving the slider emits valueChanged, and
    // without the guard the two handlers would call each other.
    InSetupGuard([&] { TBAngle->setValue(s->SymbolAngle() / 10); });
    PropertyChange(GrfChange::Redraw);
}

// ---- Colour ----------------------------------------------------------------------------------------

TYFRM_SitePlanColorType::TYFRM_SitePlanColorType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 120);
    ColorBox = GrfColorBox(panel, "ColorBox", 110, 4, 150);
    RBNoRead = GrfRadio(panel, "RBNoRead", 8, 6, 100, GetResString(1456));
    RBRead = GrfRadio(panel, "RBRead", 8, 32, 100, GetResString(1457));
    CBVars = FieldBox(panel, "CBVars", QRect(110, 30, 222, 22));
    // Radio buttons in Qt exclude each other among the children of one parent. The separate group
    // keeps the opaque and transparent pair independent of the fixed and read pair on the panel;
    // on the same parent, choosing one would clear the other.
    auto* back = GrfGroup(panel, "PNBack", 4, 58, kFrameWidth - 8, 56, QString());
    GrfLabel(back, "LBBack", 8, 8, 200, GetResStringColon(1009));
    RBOp = GrfRadio(back, "RBOp", 8, 28, 120, GetResString(1012));
    RBTrans = GrfRadio(back, "RBTrans", 140, 28, 140, GetResString(1011));

    // The local lambda is captured by value in the handlers below, because they run long after the
    // constructor has returned.
    auto changed = [this] { PropertyChange(GrfChange::Redraw); };
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this, changed] {
        auto* c = Edited<TYClass_SitePlanColorType>(*this);
        if (FInSetup || !c) return;
        c->SetColor(qint32(ColorBox->GDIColor()));
        changed();
    });
    auto read = [this, changed] {
        auto* c = Edited<TYClass_SitePlanColorType>(*this);
        if (FInSetup || !c) return;
        c->SetReadFromData(RBRead->isChecked());
        // Enable looks at the object's flag, so it has to come after SetReadFromData; called
        // earlier it would enable the controls of the previous mode.
        Enable();
        changed();
    };
    OnRadio(RBNoRead, this, read);
    OnRadio(RBRead, this, read);
    connect(CBVars, &QComboBox::activated, this, [this, changed] {
        auto* c = Edited<TYClass_SitePlanColorType>(*this);
        if (FInSetup || !c) return;
        c->SetDataSource(LogBracketKey(CBVars->currentText()));
        changed();
    });
    auto transparent = [this, changed] {
        auto* c = Edited<TYClass_SitePlanColorType>(*this);
        if (FInSetup || !c) return;
        c->SetTransparent(RBTrans->isChecked());
        changed();
    };
    OnRadio(RBOp, this, transparent);
    OnRadio(RBTrans, this, transparent);
}

// Without an object the fixed colour box is enabled and the field list disabled, the same state as
// for an object that does not read its colour from data.
void TYFRM_SitePlanColorType::Enable()
{
    const auto* c = Edited<TYClass_SitePlanColorType>(*this);
    const bool read = c && c->ReadFromData();
    ColorBox->setEnabled(!read);
    CBVars->setEnabled(read);
}

void TYFRM_SitePlanColorType::FillEdits()
{
    const auto* c = Edited<TYClass_SitePlanColorType>(*this);
    if (!c) return;
    ColorBox->SetGDIColor(TWinColor(c->Color()));
    (c->ReadFromData() ? RBRead : RBNoRead)->setChecked(true);
    // The field is shown even while the fixed colour is in use, so the user can see which one a
    // switch to reading would take.
    SitePlanFillFieldList(CBVars, c, c->DataSource());
    (c->Transparent() ? RBTrans : RBOp)->setChecked(true);
    Enable();
}

// ---- Size ------------------------------------------------------------------------------------------

TYFRM_SitePlanSizeType::TYFRM_SitePlanSizeType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 90);
    RBNoRead = GrfRadio(panel, "RBNoRead", 8, 6, 150, GetResString(1456) + QStringLiteral(" (mm):"));
    LBX = GrfLabel(panel, "LBX", 16, 34, 60, GetResStringColon(1050));
    EDX = GrfSpin(panel, "EDX", QRect(78, 30, 70, 22), 1, 0, 50, 1);
    LBY = GrfLabel(panel, "LBY", 160, 34, 60, GetResStringColon(1051));
    EDY = GrfSpin(panel, "EDY", QRect(222, 30, 70, 22), 1, 0, 50, 1);
    RBRead = GrfRadio(panel, "RBRead", 8, 62, 100, GetResString(1457));
    CBVars = FieldBox(panel, "CBVars", QRect(110, 60, 222, 22));

    // The size changes the objects' places: the plan rebuilds them.
    auto size = [this](bool X) {
        auto* s = Edited<TYClass_SitePlanSizeType>(*this);
        if (FInSetup || !s) return;
        // The edits accept 0 to 50 mm, which is at most 500 tenths, so the value has ample room in
        // quint16.
        const quint16 stored = quint16(LogTenthsMmWidthStored16((X ? EDX : EDY)->CheckedValue()));
        X ? s->SetSizeX(stored) : s->SetSizeY(stored);
        PropertyChange(GrfChange::Recalculate);
    };
    GrfOnSpinEdited(EDX, this, [size] { size(true); });
    GrfOnSpinEdited(EDY, this, [size] { size(false); });
    auto read = [this] {
        auto* s = Edited<TYClass_SitePlanSizeType>(*this);
        if (FInSetup || !s) return;
        s->SetReadFromData(RBRead->isChecked());
        Enable();
        // Switching the source can change the size as much as typing a new one does, so this and
        // the field choice below ask for a recalculation too.
        PropertyChange(GrfChange::Recalculate);
    };
    OnRadio(RBNoRead, this, read);
    OnRadio(RBRead, this, read);
    connect(CBVars, &QComboBox::activated, this, [this] {
        auto* s = Edited<TYClass_SitePlanSizeType>(*this);
        if (FInSetup || !s) return;
        s->SetDataSource(LogBracketKey(CBVars->currentText()));
        PropertyChange(GrfChange::Recalculate);
    });
}

void TYFRM_SitePlanSizeType::Enable()
{
    const auto* s = Edited<TYClass_SitePlanSizeType>(*this);
    const bool read = s && s->ReadFromData();
    // The list type is spelled out because the labels and the spin edits have different pointer
    // types, from which the compiler could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{LBX, EDX, LBY, EDY})
        w->setEnabled(!read);
    CBVars->setEnabled(read);
}

void TYFRM_SitePlanSizeType::FillEdits()
{
    const auto* s = Edited<TYClass_SitePlanSizeType>(*this);
    if (!s) return;
    EDX->SetValue(LogTenthsMmShown(s->SizeX()));
    EDY->SetValue(LogTenthsMmShown(s->SizeY()));
    (s->ReadFromData() ? RBRead : RBNoRead)->setChecked(true);
    SitePlanFillFieldList(CBVars, s, s->DataSource());
    Enable();
}

// ---- The symbol's outline --------------------------------------------------------------------------

TYFRM_SitePlanSymbolParams::TYFRM_SitePlanSymbolParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 60);
    CBColFromS = GrfCheck(panel, "CBColFromS", 8, 6, 320, GetResString(1463));
    // The helper accepts any widget as its upper neighbour; here the line sub-frame hangs below
    // the check box, with a gap of 6 pixels instead of the usual 4.
    LineFrame = SubFrameBelow<TYFRM_BasicLineHorz>(this, panel, CBColFromS, "SubFrameLine", 6);
    connect(CBColFromS, &QCheckBox::clicked, this, [this] {
        auto* p = Edited<TYClass_SitePlanSymbolParams>(*this);
        if (FInSetup || !p) return;
        // Only the flag is stored. The line sub-frame stays enabled and its own colour is not
        // touched here, so it is still there when the box is cleared again.
        p->SetLineColorFromSymbol(CBColFromS->isChecked());
        PropertyChange(GrfChange::Redraw);
    });
}

void TYFRM_SitePlanSymbolParams::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* p = QuarvoCast<TYClass_SitePlanSymbolParams>(AProperty);
    // The outline's line is edited by the sub-frame directly on the object's own line; a null here
    // releases the sub-frame from the former one.
    LineFrame->SetPropertyClassObject(p ? p->Line() : nullptr, AParentFrameHandler);
}

void TYFRM_SitePlanSymbolParams::FillEdits()
{
    const auto* p = Edited<TYClass_SitePlanSymbolParams>(*this);
    if (!p) return;
    CBColFromS->setChecked(p->LineColorFromSymbol());
    LineFrame->SetupEdits();
}
