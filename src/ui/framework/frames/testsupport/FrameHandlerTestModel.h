// Frames for the handler tests on the frame test model: an item frame with a
// name edit, and a registry over a table of their own that maps the test
// classes to it and to the collection frame.
#pragma once

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;

// "EDName" edits the item's name (change code 5); the frame checks its object
// when the selection leaves it. The name edit carries the property ident 1.
class TYTestFrame_ItemFrame : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYTestFrame_ItemFrame)
public:
    explicit TYTestFrame_ItemFrame(QWidget* Parent = nullptr);
    QLineEdit* EDName() const { return FEDName; }
    // Frames made from now on get this execute-as-dialog code.
    static qint32 NextExecAsDialogMsg;
    // Frames made from now on are client-aligned.
    static bool NextAlignClient;

protected:
    void FillEdits() override;

private:
    QLineEdit* FEDName;
};

// A second frame of another design height, for a small list.
class TYTestFrame_ListFrame : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYTestFrame_ListFrame)
public:
    explicit TYTestFrame_ListFrame(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;
};

// The registry of the tests: items get the item frame; with WithCollection
// the item collection gets the collection frame.
TQuarvoFrameClasses& TestFrameRegistry(bool WithCollection = true);
