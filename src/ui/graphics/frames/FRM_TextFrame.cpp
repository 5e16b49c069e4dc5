/*
 * Edits the margins and the two lines of a TYClass_TextFrame. The constructor builds the controls,
 * binding hands the text line and the border to the two line frames and stacks the parts anew, and
 * FillEdits brings stored values into the spin edits. The other way, a changed text runs the
 * handler of its edit, which stores the margin in tenths of a millimetre and reports a redraw. The
 * handlers do nothing while FInSetup is set or no text frame is bound.
 */
#include "ui/graphics/frames/FRM_TextFrame.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_TextFrame)

quint16 GrfTextMarginStored(double Millimetres)
{
    // Clamping comes before scaling, so the result lies in 0..10000 and fits a quint16. 2.54 mm
    // becomes 25.4 and is stored as 25; 2000 mm is cut to 1000 and stored as 10000.
    return quint16(std::lround(std::clamp(Millimetres, 0.0, 1000.0) * 10.0));
}

namespace {

constexpr int kTextFrameWidth = 340;
constexpr int kTextLabelHeight = 18;
constexpr int kMarginPanelHeight = 78;

QString TextFrameColon(quint32 ResID)
{
    // A resource text that already ends in a colon is kept as it is, so no label shows two.
    const QString text = GetResString(ResID);
    return text.endsWith(QLatin1Char(':')) ? text : text + QLatin1Char(':');
}

TQuarvoSpinEdit* MarginEdit(QWidget* Parent, const char* Name, int Left, int Top)
{
    // The edit's range of 0 to 1000 agrees with the clamp in GrfTextMarginStored; change both
    // together.
    return GrfSpin(Parent, Name, Left, Top, 70, 1, 0, 1000, 1);
}

// The text output above the text frame holds formatted text.
bool TextFrameOfRTF(const TY_Quarvo* Frame)
{
    // No frame, no text output above it or no text parameters all count as unformatted, so the
    // intermediate lines are then offered.
    const auto* out =
        Frame ? QuarvoCast<TYClass_TextOut>(Frame->GetParentClass(TYClass_TextOut::QClass)) : nullptr;
    return out && out->TextParams() && out->TextParams()->AsRTF();
}

}  // namespace

TYFRM_TextFrame::TYFRM_TextFrame(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The height of 10 and the positions 0, 0 of the line frames are provisional: Layout sets the
    // real ones.
    TQuarvoPanel* panel = CreateFramePanel(this, kTextFrameWidth, 10);
    LBTL = GrfLabel(panel, "LBTL", 8, 0, 320, TextFrameColon(3060));
    TextLineFrame = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameTextLine"), 0, 0));
    LBTB = GrfLabel(panel, "LBTB", 8, 0, 320, TextFrameColon(1030));
    TextBorderFrame = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameTextBorder"), 0, 0));
    MarginPanel = new TQuarvoPanel(panel);
    MarginPanel->setObjectName(QStringLiteral("MarginPanel"));
    MarginPanel->resize(kTextFrameWidth, kMarginPanelHeight);
    LBMargin = GrfLabel(MarginPanel, "LBMargin", 8, 4, 320, GetResString(2735) + QStringLiteral(" (mm):"));
    LB1 = GrfLabel(MarginPanel, "LB1", 8, 26, 70, TextFrameColon(1020));
    EDTop = MarginEdit(MarginPanel, "EDTop", 80, 23);
    LB2 = GrfLabel(MarginPanel, "LB2", 168, 26, 70, TextFrameColon(1021));
    EDBottom = MarginEdit(MarginPanel, "EDBottom", 248, 23);
    LB3 = GrfLabel(MarginPanel, "LB3", 168, 52, 70, TextFrameColon(1019));
    EDRight = MarginEdit(MarginPanel, "EDRight", 248, 49);
    LB4 = GrfLabel(MarginPanel, "LB4", 8, 52, 70, TextFrameColon(1017));
    EDLeft = MarginEdit(MarginPanel, "EDLeft", 80, 49);
    const std::pair<TQuarvoSpinEdit*, void (TYFRM_TextFrame::*)()> edits[] = {
        {EDTop, &TYFRM_TextFrame::EDTopChange},
        {EDBottom, &TYFRM_TextFrame::EDBottomChange},
        {EDRight, &TYFRM_TextFrame::EDRightChange},
        {EDLeft, &TYFRM_TextFrame::EDLeftChange}};
    // The lambda copies the handler because the array is gone once the constructor returns. The
    // signal comes from the line edit inside the spin edit, so each change of the text is stored
    // at once, not only a finished entry.
    for (const auto& [edit, handler] : edits)
        if (auto* line = edit->findChild<QLineEdit*>())
            connect(line, &QLineEdit::textChanged, this, [this, h = handler] { (this->*h)(); });
    Layout(true);
}

// Stacks the parts from y = 4 downwards. With the intermediate lines, LBTL sits at 4, their frame
// at 22, and the outline's label 10 below that frame's end; without them the outline's label takes
// the 4 and its frame the 22. Each part must be moved before its BottomEnd is read, as the next
// one is placed by it.
void TYFRM_TextFrame::Layout(bool WithTextLine)
{
    LBTL->setVisible(WithTextLine);
    TextLineFrame->setVisible(WithTextLine);
    int top = 4;
    if (WithTextLine) {
        LBTL->move(8, top);
        TextLineFrame->move(0, top + kTextLabelHeight);
        top = TextLineFrame->BottomEnd() + 10;
    }
    LBTB->move(8, top);
    TextBorderFrame->move(0, top + kTextLabelHeight);
    MarginPanel->move(0, TextBorderFrame->BottomEnd() + 10);
    TQuarvoPanel* panel = FindFramePanel();
    panel->resize(panel->width(), MarginPanel->y() + MarginPanel->height());
    resize(width(), panel->height());
}

TYClass_TextFrame* TYFRM_TextFrame::TextFrame() const
{
    return QuarvoCast<TYClass_TextFrame>(GetPropertyClassObject());
}

void TYFRM_TextFrame::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class goes first, since TextFrame() below asks it for the bound object. An object
    // of another type gives null, and both line frames are then bound to nothing.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_TextFrame* frame = TextFrame();
    TextLineFrame->SetPropertyClassObject(frame ? frame->TextLine() : nullptr, AParentFrameHandler);
    TextBorderFrame->SetPropertyClassObject(frame ? frame->TextBorder() : nullptr, AParentFrameHandler);
    Layout(!TextFrameOfRTF(AProperty));
}

// Turns tenths back into millimetres, so a stored 15 shows as 1.5. It sets no guard of its own:
// FInSetup has to be set by the caller, or filling the fields could store the values again.
void TYFRM_TextFrame::FillEdits()
{
    TYClass_TextFrame* frame = TextFrame();
    if (!frame) return;
    EDTop->SetValue(frame->TopMargin() / 10.0);
    EDBottom->SetValue(frame->BottomMargin() / 10.0);
    EDRight->SetValue(frame->RightMargin() / 10.0);
    EDLeft->SetValue(frame->LeftMargin() / 10.0);
    TextLineFrame->SetupEdits();
    TextBorderFrame->SetupEdits();
}

void TYFRM_TextFrame::EDTopChange()
{
    TYClass_TextFrame* frame = TextFrame();
    if (FInSetup || !frame) return;
    // An emptied field counts as 0 and is stored, so clearing it removes the margin instead of
    // keeping the old one.
    frame->SetTopMargin(GrfTextMarginStored(EDTop->IsEmpty() ? 0.0 : EDTop->Value()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_TextFrame::EDBottomChange()
{
    TYClass_TextFrame* frame = TextFrame();
    if (FInSetup || !frame) return;
    frame->SetBottomMargin(GrfTextMarginStored(EDBottom->IsEmpty() ? 0.0 : EDBottom->Value()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_TextFrame::EDRightChange()
{
    TYClass_TextFrame* frame = TextFrame();
    if (FInSetup || !frame) return;
    frame->SetRightMargin(GrfTextMarginStored(EDRight->IsEmpty() ? 0.0 : EDRight->Value()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_TextFrame::EDLeftChange()
{
    TYClass_TextFrame* frame = TextFrame();
    if (FInSetup || !frame) return;
    frame->SetLeftMargin(GrfTextMarginStored(EDLeft->IsEmpty() ? 0.0 : EDLeft->Value()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_TextFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The sample values go in under the guard, so they do not reach the margins of a bound text
    // frame.
    InSetupGuard([&] {
        for (TQuarvoSpinEdit* e : {EDTop, EDBottom, EDRight, EDLeft})
            e->SetValue(2);
    });
    TextLineFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    TextBorderFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
}
