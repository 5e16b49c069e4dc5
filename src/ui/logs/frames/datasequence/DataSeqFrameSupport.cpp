/*
 * Builds the panel, lines and labels the data-sequence frames stand on, finds the diagram element
 * above an object, and opens dialogs from edits that gain the focus. DataSeqAutoRange reaches the
 * element's drawn range through DataSeqElementOf. TDataSeqOnEnter filters the edit's events,
 * queues Run on a zero timer and holds FBusy from the start of Run until a second timer clears it.
 */
#include "ui/logs/frames/datasequence/DataSeqFrameSupport.h"

#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

class TToggleLabel : public QLabel {
public:
    TToggleLabel(QWidget* Parent, TQuarvoCheckBox* Box) : QLabel(Parent), FBox(Box) {}

protected:
    void mousePressEvent(QMouseEvent* Event) override
    {
        // click() and not setChecked(): it emits clicked, so a frame's handler runs just as if the
        // box itself had been hit.
        if (Event->button() == Qt::LeftButton && FBox->isEnabled()) FBox->click();
        QLabel::mousePressEvent(Event);
    }

private:
    TQuarvoCheckBox* FBox;
};

}  // namespace

QWidget* DataSeqBevel(QWidget* Parent, int Top)
{
    auto* line = new QFrame(Parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(4, Top, kDataSeqFrameWidth - 8, 2);
    return line;
}

QLabel* DataSeqToggleLabel(QWidget* Parent, const char* Name, TQuarvoCheckBox* Box, int Left, int Top,
                           const QString& Text)
{
    auto* l = new TToggleLabel(Parent, Box);
    l->setObjectName(QString::fromLatin1(Name));
    l->setGeometry(Left, Top, kDataSeqFrameWidth - Left - 8, 32);
    l->setWordWrap(true);
    l->setText(Text);
    return l;
}

TQuarvoPanel* DataSeqPanel(TY3PropertyFrame* Frame, int Height)
{
    Frame->SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(Frame, kDataSeqFrameWidth, Height);
    Frame->resize(kDataSeqFrameWidth, Height);
    return panel;
}

void DataSeqFitHeight(TY3PropertyFrame* Frame, TQuarvoPanel* Panel, int Height)
{
    Panel->resize(kDataSeqFrameWidth, Height);
    Frame->resize(kDataSeqFrameWidth, Height);
}

TYClass_DrawDataSequence* DataSeqElementOf(const TY_Quarvo* Object)
{
    return GrfAbove<TYClass_DrawDataSequence>(Object);
}

void DataSeqAutoRange(const TY_Quarvo* Object, double& Von, double& Bis)
{
    // Set first, so that an object outside an element leaves 0 and 0 and not the caller's old
    // values.
    Von = 0;
    Bis = 0;
    if (const TYClass_DrawDataSequence* element = DataSeqElementOf(Object))
        element->GetDataSeqValueRange(Von, Bis);
}

TDataSeqOnEnter::TDataSeqOnEnter(QWidget* Edit, TY3PropertyFrame* Frame, std::function<void()> Enter)
    : QObject(Frame), FFrame(Frame), FEnter(std::move(Enter))
{
    // Frame is the QObject parent, so the filter is destroyed with it and FFrame stays valid for
    // the filter's lifetime.
    Edit->installEventFilter(this);
}

bool TDataSeqOnEnter::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn && !FFrame->InSetup() && !FBusy)
        QTimer::singleShot(0, this, [this] {
            // Tested again when the timer fires: of two focus events queued before the first Run,
            // the second finds FBusy set while the dialog's own event loop is running.
            if (!FBusy) Run();
        });
    return QObject::eventFilter(Watched, Event);
}

void TDataSeqOnEnter::Run()
{
    if (FBusy || FFrame->InSetup()) return;
    FBusy = true;
    FEnter();
    // The focus going back may be queued behind this call: the flag stays
    // until the events of the dialog's close are through.
    QTimer::singleShot(0, this, [this] { FBusy = false; });
}
