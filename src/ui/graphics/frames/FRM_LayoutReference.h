// The frame of a layout collection's reference to a layout file. The
// referenced layout is loaded again when the file name is taken (editing
// finished, or a file chosen by the button), not on every keystroke: a
// half-typed name would load a file per key.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class TQuarvoButton;
class TQuarvoLabel;
class TYClass_LayoutReference;

class TYFRM_LayoutReference : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LayoutReference)
public:
    explicit TYFRM_LayoutReference(QWidget* Parent = nullptr);

    // Stores the field's name when it changed, reloads the layout, renews
    // the node and the collection's run-time layouts.
    void TakeFileName();
    void BtFileClick();

    TQuarvoLabel* LBFile;
    QLineEdit* EDFile;
    TQuarvoButton* BtFile;

protected:
    void FillEdits() override;

private:
    TYClass_LayoutReference* Reference() const;
    QString FTakenName;
};
