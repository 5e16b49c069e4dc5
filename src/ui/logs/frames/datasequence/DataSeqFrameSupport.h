// What the data-sequence frames share besides the pure rules: the panel
// every frame sits on, the diagram element above an object, and the
// edits whose entering opens a dialog (after the focus event has ended,
// once while it is open).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QObject>

#include <functional>

class QLabel;
class QWidget;
class TQuarvoCheckBox;
class TQuarvoPanel;
class TY_Quarvo;
class TYClass_DrawDataSequence;

inline constexpr int kDataSeqFrameWidth = 340;

// The frame's panel, Height pixels high, the frame fitted to it.
TQuarvoPanel* DataSeqPanel(TY3PropertyFrame* Frame, int Height);
// Frame and panel fitted to Height.
void DataSeqFitHeight(TY3PropertyFrame* Frame, TQuarvoPanel* Panel, int Height);

// A sunken line across the panel at Top.
QWidget* DataSeqBevel(QWidget* Parent, int Top);
// A word-wrapped label beside a caption-less check box that toggles it
// when clicked.
QLabel* DataSeqToggleLabel(QWidget* Parent, const char* Name, TQuarvoCheckBox* Box, int Left, int Top,
                           const QString& Text);

// The diagram element that holds Object, or null outside one.
TYClass_DrawDataSequence* DataSeqElementOf(const TY_Quarvo* Object);
// The value range the element's series drew; 0 and 0 outside an element.
void DataSeqAutoRange(const TY_Quarvo* Object, double& Von, double& Bis);

// Runs Enter when Edit receives the focus, queued behind the focus event (a
// modal dialog opened inside it would take the focus the edit is still
// receiving) and never while Enter runs or just after: the focus coming
// back to the edit when the dialog closes opens no second one.
class TDataSeqOnEnter : public QObject {
public:
    TDataSeqOnEnter(QWidget* Edit, TY3PropertyFrame* Frame, std::function<void()> Enter);
    // Runs Enter now (the button beside an edit, tests).
    void Run();
    bool Busy() const { return FBusy; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TY3PropertyFrame* FFrame;
    std::function<void()> FEnter;
    bool FBusy = false;
};
