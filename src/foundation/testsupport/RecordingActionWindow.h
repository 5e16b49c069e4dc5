// The progress window as tests see it: it installs itself as the shared
// window for its lifetime, writes every call down (one line each in Calls,
// and the start, text and stop calls also as counts and lists), and presses
// its cancel button when the test says so or once CancelAfter texts were
// shown.
#pragma once

#include "foundation/helpers/Quarvo_ActionWindow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Level counts the operations open at the moment, as starts may be nested. Let only one such
// window live at a time: the destructor installs null, not the window that was there before.
class RecordingActionWindow : public IQuarvoActionWindow {
public:
    RecordingActionWindow() { SetQuarvoActionWindow(this); }
    ~RecordingActionWindow() override { SetQuarvoActionWindow(nullptr); }
    // A copy would not be the installed window, yet its destructor would take the installed one
    // away.
    RecordingActionWindow(const RecordingActionWindow&) = delete;
    RecordingActionWindow& operator=(const RecordingActionWindow&) = delete;

    void Start(quint32 FormCaptionResID, int MaxValue, quint8 Options) override
    {
        Calls << QStringLiteral("Start %1 %2 %3").arg(FormCaptionResID).arg(MaxValue).arg(Options);
        ++Starts;
        // Only the outermost start clears the cancel flag; a nested one must not lose a cancel
        // already pressed.
        if (Level++ == 0) Cancelled = false;
        Captions << FormCaptionResID;
        LastMax = MaxValue;
        LastOptions = Options;
    }
    void SetActionTxtInc(const QString& Text) override
    {
        Calls << QStringLiteral("TxtInc ") + Text;
        Texts << Text;
        // Texts is not cleared by a start, so the count runs over the window's whole lifetime.
        // With CancelAfter = 2 the second text sets the flag, and the caller sees it at its next
        // CancelFlag call.
        if (CancelAfter && Texts.size() >= *CancelAfter) Cancelled = true;
    }
    void Stop() override
    {
        Calls << QStringLiteral("Stop");
        ++Stops;
        // A stop without a start is still written down, but Level stays at 0 so that the next
        // start counts as outermost.
        if (Level > 0) --Level;
    }
    bool CancelFlag() const override { return Cancelled; }
    void SetCancelFlag() override { Cancelled = true; }
    // Shown while started, or by another operation when the test sets Visible.
    bool IsVisible() const override { return Visible || Level > 0; }
    void SetActionRes(quint32 ID) override { Calls << QStringLiteral("ActionRes %1").arg(ID); }
    void SetLBCCaption(const QString& Text) override { Calls << QStringLiteral("LBCCaption ") + Text; }
    void CheckShowHandCancel(bool Value) override { Calls << QStringLiteral("ShowCancel %1").arg(Value); }
    void SetWebBarMax(qint64 Value) override { Calls << QStringLiteral("WebBarMax %1").arg(Value); }
    void SetWebBarPosition(qint64 Value) override { Calls << QStringLiteral("WebBarPos %1").arg(Value); }
    void SetWebBarLabelCaption(const QString& Text) override
    {
        Calls << QStringLiteral("WebBarLabel ") + Text;
    }
    void SetWebStandAlone() override { Calls << QStringLiteral("WebStandAlone"); }
    void ResetWebStandAlone() override { Calls << QStringLiteral("ResetWebStandAlone"); }
    // Counts like the form with a resource ID but adds nothing to Captions, which can therefore be
    // shorter than Starts.
    void Start(const QString& FormCaption, int MaxValue, quint8 Options) override
    {
        Calls << QStringLiteral("Start %1 %2 %3").arg(FormCaption).arg(MaxValue).arg(Options);
        ++Starts;
        if (Level++ == 0) Cancelled = false;
        LastMax = MaxValue;
        LastOptions = Options;
    }
    void StartCaptureMain(const QString& FormCaption, int MaxValue, quint8 Options) override
    {
        // Leaves two lines in Calls, the start and then "CaptureMain", but counts as one start.
        Start(FormCaption, MaxValue, Options);
        Calls << QStringLiteral("CaptureMain");
    }
    void StartCaptureMain(quint32 FormCaptionResID, int MaxValue, quint8 Options) override
    {
        Start(FormCaptionResID, MaxValue, Options);
        Calls << QStringLiteral("CaptureMain");
    }
    // Appears in Calls as a plain "Stop" and counts in Stops.
    void StopCaptureMain() override { Stop(); }
    void StopAll() override
    {
        Calls << QStringLiteral("StopAll");
        // Closes all nested operations at once, without adding to Stops.
        Level = 0;
    }
    int Max() const override { return LastMax; }
    void SetMax(int Value) override
    {
        Calls << QStringLiteral("Max %1").arg(Value);
        LastMax = Value;
    }
    int Position() const override { return LastPosition; }
    void SetPosition(int Value) override
    {
        Calls << QStringLiteral("Position %1").arg(Value);
        LastPosition = Value;
    }
    void SetActionTxt(const QString& Text) override { Calls << QStringLiteral("Txt ") + Text; }
    void SetActionResInc(quint32 ID) override
    {
        Calls << QStringLiteral("ActionResInc %1").arg(ID);
        // Moves the position as IncProgressPosition does; SetActionTxtInc leaves it alone, so
        // there Texts tells the progress.
        ++LastPosition;
    }
    void IncProgressPosition() override
    {
        Calls << QStringLiteral("Inc");
        ++LastPosition;
    }
    // Does not follow SetWebBarMax; a test finds that value in Calls.
    qint64 WebBarMax() const override { return 0; }

    QStringList Calls;
    int Starts = 0;
    int Stops = 0;
    int Level = 0;
    QList<quint32> Captions;
    int LastMax = 0;
    int LastPosition = 0;
    quint8 LastOptions = 0;
    QStringList Texts;
    bool Visible = false;
    bool Cancelled = false;
    // Without a value no text cancels; the test can still set Cancelled itself.
    std::optional<int> CancelAfter;
};
