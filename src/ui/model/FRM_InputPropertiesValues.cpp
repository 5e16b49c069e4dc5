/*
 * Builds one row frame for each input value that takes part, and keeps the rows, the panel and the
 * surrounding frames at matching heights. Binding a set frees the old rows, creates new ones,
 * applies the dependencies and stacks what is left. When a row reports a change, the outside
 * listener is told, the dependencies are applied again and the rows are restacked. Rows hidden by
 * a dependency stay in FSubFrames, so they can return without a new binding; stacking and
 * validation pass over them by the value's DependenceUnvisible flag.
 */
#include "ui/model/FRM_InputPropertiesValues.h"

#include "core/TY_Resources.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"

#include <QLabel>

QUARVO_FRAME_IMPL(TYFRM_InputPropertiesValues)

namespace {

// Three rows 30 high start at 10, 40 and 70, and with the bottom margin the frame is 10 + 90 + 5 =
// 105 high.
constexpr int kFirstRowTop = 10;
constexpr int kBottomMargin = 5;

}  // namespace

TYFRM_InputPropertiesValues::TYFRM_InputPropertiesValues(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    resize(480, 60);
    // The rows live on the panel, so that the frame's own check of its
    // direct sub-frames does not reach the rows a dependency hides.
    FramePanel = new TQuarvoPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->setGeometry(0, 0, width(), height());
    LBParHint = new QLabel(GetResString(2251), FramePanel);
    LBParHint->setObjectName(QStringLiteral("LBParHint"));
    LBParHint->move(10, kFirstRowTop);
    LBParHint->adjustSize();
    LBParHint->hide();
}

TYFRM_InputPropertiesValues::~TYFRM_InputPropertiesValues()
{
    // The sub-frames report into this frame: they go while it is whole.
    Clear();
}

TYClass_InputPropertiesValues* TYFRM_InputPropertiesValues::Values() const
{
    return QuarvoCast<TYClass_InputPropertiesValues>(GetPropertyClassObject());
}

TYClass_InputPropertyValue* TYFRM_InputPropertiesValues::ValueOf(const TY3PropertyFrame* Frame)
{
    return Frame ? QuarvoCast<TYClass_InputPropertyValue>(Frame->GetPropertyClassObject()) : nullptr;
}

void TYFRM_InputPropertiesValues::Clear()
{
    // The member list is emptied before the first delete, so code that runs during the deletion
    // finds no half-freed rows in it.
    const QList<TY3PropertyFrame*> frames = std::exchange(FSubFrames, {});
    for (TY3PropertyFrame* f : frames) {
        // The callback holds this frame's pointer; it is removed first so that a row cannot report
        // while it is being destroyed.
        if (auto* reporting = dynamic_cast<IQuarvoInputPropertyValueFrame*>(f))
            reporting->SetOnValueChange({});
        delete f;
    }
}

void TYFRM_InputPropertiesValues::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class has to take the new object first, because Values() reads it back from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    Clear();
    TYClass_InputPropertiesValues* values = Values();
    FramePanel->resize(width(), FramePanel->height());
    int top = kFirstRowTop;
    for (int i = 0; values && i < values->Count(); ++i) {
        TYClass_InputPropertyValue* value = values->ValueAt(i);
        // A value skipped here gets no sub-frame at all, unlike one hidden by a dependency. The
        // row name keeps the value's index, so if value 1 is skipped the rows are SubFrame0 and
        // SubFrame2.
        if (!value || !value->Visible || value->IsProfileValue() || value->IsParameterGroupValue()) continue;
        const TQuarvoFrameClass* frameClass = QuarvoFrameClasses().FindClass(value, nullptr);
        // A value whose class has no registered frame is left out without a message.
        if (!frameClass) continue;
        TY3PropertyFrame* sub = CreatePropertySubFrame(*frameClass, FramePanel, this,
                                                       QStringLiteral("SubFrame%1").arg(i), 0, top);
        sub->resize(FramePanel->width(), sub->height());
        sub->SetPropertyClassObject(value, AParentFrameHandler);
        SetIPVLabelLength(std::max(IPVLabelLength(), sub->IPVLabelLength()));
        FSubFrames << sub;
        FramePanel->resize(FramePanel->width(), std::max(FramePanel->height(), sub->BottomEnd()));
        top += sub->height();
        // Connected after the row has its value, so nothing reported during its binding arrives
        // here.
        if (auto* reporting = dynamic_cast<IQuarvoInputPropertyValueFrame*>(sub))
            reporting->SetOnValueChange(
                [this](TYClass_InputPropertyValue* Value, TY_Quarvo* Item) { ValueChange(Value, Item); });
    }
    LBParHint->setVisible(FSubFrames.isEmpty());
    // Values inside a graphic lie one under another in its own layout; the
    // hint of an empty set stays.
    if (values && values->HorizontalInputProperties() && !FSubFrames.isEmpty())
        HorAlignInputPropertyValue(IPVLabelLength());
    if (!FSubFrames.isEmpty()) resize(width(), FramePanel->height());
    // Must run before the stacking, which reads the DependenceUnvisible flags this call brings up
    // to date.
    if (values) values->CheckDependencies();
    StackSubFrames();
}

void TYFRM_InputPropertiesValues::FillEdits()
{
    for (TY3PropertyFrame* f : FSubFrames)
        f->SetupEdits();
}

void TYFRM_InputPropertiesValues::ValueChange(TYClass_InputPropertyValue* Value, TY_Quarvo* SelectedItem)
{
    // The listener is called before the dependencies are applied, so at that moment the flags and
    // rows still show the state before this change.
    if (OnValueChange) OnValueChange(Value, SelectedItem);
    if (TYClass_InputPropertiesValues* values = Values()) values->CheckDependencies();
    StackSubFrames();
}

void TYFRM_InputPropertiesValues::StackSubFrames()
{
    int top = kFirstRowTop;
    for (TY3PropertyFrame* f : FSubFrames) {
        const TYClass_InputPropertyValue* value = ValueOf(f);
        // With rows 30 high and the second one hidden, the third moves from 40 + 30 = 70 up to 40,
        // and the height falls from 105 to 75.
        if (value && value->DependenceUnvisible) {
            f->hide();
            continue;
        }
        f->move(f->x(), top);
        f->show();
        top += f->height();
    }
    // The hint sets the height only when there are no sub-frames. If rows exist but all are
    // hidden, top stays at 10 and the frame is 15 high.
    if (FSubFrames.isEmpty()) top = std::max(top, LBParHint->y() + LBParHint->height());
    const int h = top + kBottomMargin;
    resize(width(), h);
    FramePanel->resize(FramePanel->width(), h);
    AdjustFrameHandlerHeight();
    if (QWidget* parent = parentWidget())
        if (qobject_cast<TQuarvoPanel*>(parent) && !qobject_cast<TQuarvoCaptionPanel*>(parent))
            parent->resize(parent->width(), h);
    // The outer frame fits itself last, when this frame and its panel have their final height.
    if (TY3PropertyFrame* outer = ParentPropertyFrame()) outer->AdjustFrameHandlerHeight();
}

int TYFRM_InputPropertiesValues::HorAlignInputPropertyValue(int MaxLength)
{
    LBParHint->hide();
    SetIPVLabelLength(MaxLength);
    // Rows may change size while they align, so this pass is finished before widths and bottoms
    // are measured.
    for (TY3PropertyFrame* f : FSubFrames)
        f->HorAlignInputPropertyValue(MaxLength);
    // Minus one means that no shown row has been met; the first one keeps its position and later
    // ones are placed below it.
    int bottom = -1;
    int widest = 0;
    for (TY3PropertyFrame* f : FSubFrames) {
        // Hidden rows count towards the width too, so the frame is wide enough when they come
        // back.
        widest = std::max(widest, f->width());
        if (f->isHidden()) continue;
        if (bottom >= 0) f->move(f->x(), bottom);
        bottom = f->BottomEnd();
    }
    const int h = std::max(bottom, 0) + kBottomMargin;
    resize(widest, h);
    FramePanel->resize(widest, h);
    return width();
}

bool TYFRM_InputPropertiesValues::FrameIsValid(bool ShowErrorMessage)
{
    for (TY3PropertyFrame* f : FSubFrames) {
        const TYClass_InputPropertyValue* value = ValueOf(f);
        if (value && value->DependenceUnvisible) continue;
        // Stops at the first invalid row, so later rows are not asked and show no message. A set
        // without rows is valid.
        if (!f->FrameIsValid(ShowErrorMessage)) return false;
    }
    return true;
}
