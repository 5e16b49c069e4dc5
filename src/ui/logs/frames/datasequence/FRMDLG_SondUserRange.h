// The borderless dialog that asks for the user-defined range of a value
// axis: "from", "to" and the "User-defined" switch, placed under the edit
// that opened it; Enter confirms, Escape cancels. The class has the
// non-modal interface tests drive (Prepare, TryAccept, Result); the
// routine ShowSondUserRangeDialog runs it modally.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class TQuarvoCheckBox;

struct TSondUserRange {
    bool UserRange = false;
    double Von = 0;
    double Bis = 0;
    bool operator==(const TSondUserRange&) const = default;
};

class TFRMDLG_SondUserRange : public TQuarvoEnterDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_SondUserRange(QWidget* Parent = nullptr);
    // The stored range and flag, the automatic range, which field gets the
    // focus, and whether the axis is logarithmic (then both bounds must be
    // above 0).
    void Prepare(const TSondUserRange& Stored, double AutoVon, double AutoBis, bool FocusBis, bool LogScale);
    // Closes with OK when the fields pass the checks; otherwise shows why
    // (1222, or 7038 for a text that is no plain number) and stays open.
    bool TryAccept() override;
    // What OK takes: both fields and the flag.
    TSondUserRange Result() const { return FResult; }

    QLabel *LBVon, *LBBis;
    QLineEdit *REVon, *REBis;
    TQuarvoCheckBox* CBUserRange;
    QToolButton *BtOK, *BtCancel;
    // The number a bound shows: plain decimals, no exponent, no grouping.
    static QString NumberText(double Value);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ShowRange(double Von, double Bis);
    void FieldEdited();
    void UserRangeClicked();

    double FAutoVon = 0;
    double FAutoBis = 0;
    bool FLogScale = false;
    bool FFocusBis = false;
    TSondUserRange FResult;
};

// Opens the dialog with its top-left corner at At. On OK true with the
// confirmed range in Range; otherwise false and Range as it was.
bool ShowSondUserRangeDialog(TSondUserRange& Range, double AutoVon, double AutoBis, bool FocusBis, QPoint At,
                             bool LogScale);
// How the frames ask (tests answer instead of the modal dialog).
using TSondUserRangeAsk = std::function<bool(TSondUserRange& Range, double AutoVon, double AutoBis,
                                             bool FocusBis, QPoint At, bool LogScale)>;
