// The element link chooser: a small borderless box under a frame's link
// field in which the user picks the graphic element another element is
// linked to (a legend's source, a data-sequence curve's element), from the
// names the element's link-to list offers for the given element kinds.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

#include <vector>

class QComboBox;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TYClass_GraphicElementar;

class TFRM_DLG_GraphicObjectLink : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_GraphicObjectLink(QWidget* Parent = nullptr);

    // The hint, the offered names (none without an element) and the
    // current name preset.
    void Prepare(const QString& CurrentName, const QString& Hint, const std::vector<quint16>& ElementTypes,
                 const TYClass_GraphicElementar* Element);
    // OK (the button or Enter): takes the right-trimmed text and closes.
    void TryAccept();
    void Cancel();
    // After OK: whether the taken name differs from the current one, and the name.
    bool Changed() const;
    QString Result() const { return FResult; }

    TQuarvoLabel* LBHint;
    QComboBox* CBLinkTo;
    TQuarvoSpeedButton *BtOK, *BtCancel;

protected:
    void EnterKey() override { TryAccept(); }
    void EscapeKey() override { Cancel(); }

private:
    QString FCurrent;
    QString FResult;
    bool FAccepted = false;
};

// The chooser at Point (screen) and Width wide; true after OK with a name
// other than Name, which then holds it; otherwise Name stays.
bool ShowGraphicObjectLinkDialog(QWidget* Parent, QString& Name, const QString& Hint,
                                 const std::vector<quint16>& ElementTypes, int Width, QPoint Point,
                                 const TYClass_GraphicElementar* Element);
