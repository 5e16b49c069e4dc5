// The small position dialog of the position frame: the four values of the
// element's position in centimetres, a dotted preview on the page while
// they are typed (through the parent frame's code 255), OK and Cancel.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

class TQuarvoLabel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TY3PropertyFrame;
class TYClass_Graphic;
class TYClass_GraphicElementar;
class TYClass_GraphicPage;

class TGRF_BasicRectPos : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TGRF_BasicRectPos(QWidget* Parent = nullptr);

    // The dialog's activation: the page, the labels and ranges of the
    // element's kind, the values, the field to focus and the enabling.
    void Prepare(TY3PropertyFrame* ParentFrame, TYClass_Graphic* Graphic, TYClass_GraphicElementar* Element,
                 int DefField, qint32 AX1, qint32 AY1, qint32 AX2, qint32 AY2);
    // OK: false, and the dialog stays, while a field is empty; else the
    // values (clamped to their ranges) are taken and the preview removed.
    bool TryAccept();
    // Cancel: the preview removed.
    void Cancel();
    // The values taken on OK, and whether any differs from the prepared one.
    void Result(qint32& AX1, qint32& AY1, qint32& AX2, qint32& AY2) const;
    bool Changed() const;

    // A field changed: the preview follows (not in setup, not for an empty field).
    void REChange(TQuarvoSpinEdit* Edit);
    // The typed values into the page's position record as the new ones.
    void HoleWerte();
    void ResetFaksInGraphic();

    TQuarvoLabel *LBX1, *LBY1, *LBX2, *LBY2;
    TQuarvoSpinEdit *REX1, *REY1, *REX2, *REY2;
    TQuarvoSpeedButton *BtOK, *BtCancel;
    qint32 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int DefField = 1;

protected:
    void EnterKey() override { TryAccept(); }
    void EscapeKey() override { Cancel(); }

private:
    static bool Readable(const TQuarvoSpinEdit* Edit);
    qint32 Taken(TQuarvoSpinEdit* Edit) const;
    void ShowInGraphic();

    TYClass_Graphic* TheGraphic = nullptr;          // not owned
    TYClass_GraphicPage* ThePrjSys = nullptr;       // not owned
    TYClass_GraphicElementar* Elementar = nullptr;  // not owned
    TY3PropertyFrame* ParentFrame = nullptr;        // not owned
    bool FInSetup = true;
    qint32 FOld[4] = {};
};

// Shows the dialog at the point; true after OK when a value differs from
// the one passed in. The four values are updated on every OK.
bool ShowPositionDialog(TY3PropertyFrame* Frame, TYClass_Graphic* Graphic, TYClass_GraphicElementar* Element,
                        QPoint At, int Field, qint32& X1, qint32& Y1, qint32& X2, qint32& Y2);
