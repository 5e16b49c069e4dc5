// The small borderless dialog in which a depth scale's user range is
// typed: "from", "to" and the user-range switch, OK on Enter and Cancel on
// Escape, refused while "from" and "to" do not run the scale's way.
#pragma once

#include "graphics/logs/TYClass_DepthScale.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

#include <functional>

class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// The message a user range of that direction is refused with: 1222 when a
// downward scale does not end below its start, 1223 when a scale upward or
// to ground level does not end above it; 0 for a range in order.
quint32 MeterRangeOrderMessage(TDepthScaleDirection Direction, double From, double To);

// A depth range as the dialog hands it over.
struct TMeterRange {
    double Von = 0;
    double Bis = 0;
    bool UserRange = false;
};

class TGRF_MeterRange : public TQuarvoEnterDlgForm {
    Q_OBJECT
public:
    explicit TGRF_MeterRange(QWidget* Parent = nullptr);

    // The values shown when the dialog is activated; DefField 0 puts the
    // focus on "from", any other value on "to".
    void Prepare(TDepthScaleDirection Direction, const TMeterRange& Range, quint8 DefField);
    // OK: reads the edits; refuses a user range out of order with its
    // warning (caption 1635) and stays open (false); else closes with OK.
    bool TryAccept() override;
    // The range read by the last accepted OK.
    TMeterRange Result() const { return FResult; }

    TQuarvoPanel* BorderPanel;
    TQuarvoLabel *LBVon, *LBBis;
    TQuarvoSpinEdit *REVon, *REBis;
    TQuarvoCheckBox* CBUserRange;
    TQuarvoSpeedButton *BtOK, *BtCancel;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TDepthScaleDirection MDirection = dsc_down;
    TMeterRange FPrepared;
    TMeterRange FResult;
    quint8 DefField = 0;
    bool FInSetup = true;
};

// Shows the dialog modally with its top-left corner at At; true on OK,
// with Range holding the new values.
bool ShowMeterRangeDialog(TDepthScaleDirection Direction, TMeterRange& Range, QPoint At, quint8 DefField);
// The frames hold one so that tests answer for the dialog.
using TAskMeterRange =
    std::function<bool(TDepthScaleDirection Direction, TMeterRange& Range, QPoint At, quint8 DefField)>;
