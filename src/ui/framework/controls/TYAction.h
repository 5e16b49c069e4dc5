// The one progress-and-cancel window of the program, shared by every long
// operation. Operations nest (Start ... Stop); the outer one's caption is the
// first line, the inner one's the second; one level owns the bar. The window
// shows only after half a second, so short operations cost no window, and it
// estimates the remaining time. While an operation runs, the windows that
// were open when it started take no mouse or key input (timers and posted
// notifications still run), so a long loop that lets events through cannot
// be re-entered from them.
#pragma once

#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QElapsedTimer>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

// Milliseconds on any fixed scale; the remaining time is measured with it.
using TYActionClock = std::function<qint64()>;

class TYAction final : public TQuarvoDlgForm, public IQuarvoActionWindow {
    Q_OBJECT
public:
    // Installs itself as the foundation's progress window.
    explicit TYAction(TYActionClock Clock = {});
    ~TYAction() override;

    // IQuarvoActionWindow
    void Start(quint32 FormCaptionResID, int MaxValue, quint8 Options) override;
    void Start(const QString& FormCaption, int MaxValue, quint8 Options) override;
    void StartCaptureMain(const QString& FormCaption, int MaxValue, quint8 Options) override;
    void StartCaptureMain(quint32 FormCaptionResID, int MaxValue, quint8 Options) override;
    void StopCaptureMain() override;
    void Stop() override;
    void StopAll() override;
    void SetActionTxtInc(const QString& Text) override;
    void SetActionTxt(const QString& Text) override;
    void SetActionRes(quint32 ResID) override;
    void SetActionResInc(quint32 ResID) override;
    void IncProgressPosition() override;
    int Max() const override;
    void SetMax(int Value) override;
    int Position() const override;
    void SetPosition(int Value) override;
    bool CancelFlag() const override { return FCancelled.load(); }
    void SetCancelFlag() override { FCancelled.store(true); }
    bool IsVisible() const override { return isVisible(); }
    void SetLBCCaption(const QString& Text) override;
    void CheckShowHandCancel(bool Value) override;
    qint64 WebBarMax() const override;
    void SetWebBarMax(qint64 Value) override;
    void SetWebBarPosition(qint64 Value) override;
    void SetWebBarLabelCaption(const QString& Text) override;
    void SetWebStandAlone() override;
    void ResetWebStandAlone() override;

    void LocalizeCaptions();
    // The English (or current language's) remaining-time text of s seconds.
    static QString RemainingTimeText(qint64 Seconds);
    // Seconds left by the bar and the time since the outer Start; 0 for no
    // estimate.
    qint64 EstimateRemainingSeconds() const;

    // The ticks of the two timers (the show timer after 500 ms, the time
    // panel every 5000 ms).
    void ShowTick();
    void ProcessTimeTick();

    // Pending events run at most this often while an operation advances
    // (0: at every step).
    void SetProcessEventsInterval(int Milliseconds) { FProcessInterval = Milliseconds; }

    int UsageCnt() const { return FUsageCnt; }
    int MainCaptured() const { return FMainCaptured; }
    bool Started() const { return FStarted; }
    // How often the window was shown (for the tests of the deferred show).
    int ShowCount() const { return FShowCount; }
    QString Line1() const;
    QString Line2() const;
    bool SecondLineVisible() const;
    bool TimePanelVisible() const;
    QString TimeText() const;
    // The bar as drawn: 0 to its pixel length.
    int BarPixels() const;
    bool Suppressed() const;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    class TInputBlocker;
    bool OwnsBar() const { return FUsageCnt == 1 || FUsageCnt == FMainCaptured; }
    void ProcessMessages();
    void UpdateBar();
    void ShowSecondLine();
    void PlaceWindow();
    void ShowWindow();
    void LayoutPanels();
    void BtCancelClick();
    void BtWebCancelClick();

    TYActionClock FClock;
    int FInitialHeight = 0;
    int FUsageCnt = 0;
    QPointer<QWidget> StartForm;
    std::unique_ptr<QTimer> ProcessTimer;
    qint64 ProcessTimerStart = 0;
    std::unique_ptr<QTimer> ShowTimer;
    int FMainCaptured = 0;
    quint8 StartOptions = 0;
    bool FStarted = false;
    bool FWaitCursor = false;
    std::atomic<bool> FCancelled{false};
    int FMax = 0;
    int FPosition = 0;
    int FBarPixel = -1;
    qint64 FWebMax = 0;
    qint64 FWebPosition = 0;
    int FShowCount = 0;
    int FProcessInterval = 20;
    QElapsedTimer FLastProcess;
    std::unique_ptr<TInputBlocker> FInputBlocker;

    TQuarvoPanel* StdPanel = nullptr;
    TQuarvoLabel* AL1 = nullptr;
    TQuarvoLabel* AL2 = nullptr;
    QLabel* Bullet1 = nullptr;
    QLabel* Bullet2 = nullptr;
    QProgressBar* PF1 = nullptr;
    TQuarvoSpeedButton* BTCancel = nullptr;
    TQuarvoLabel* LBStop = nullptr;
    TQuarvoPanel* WebPanel = nullptr;
    TQuarvoLabel* WebLB1 = nullptr;
    TQuarvoLabel* LBC = nullptr;
    QProgressBar* PBar = nullptr;
    TQuarvoSpeedButton* BtWebCancel = nullptr;
    TQuarvoPanel* PNProcessTime = nullptr;
    TQuarvoLabel* LBProcessTime = nullptr;
    TQuarvoPanel* PNImage = nullptr;
    TQuarvoImage* ImageTime = nullptr;
};
