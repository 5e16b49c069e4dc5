/*
 * Runs one progress window for nested operations by counting levels: Start raises the count, Stop
 * lowers it, and the outermost pair sets up and tears down the timers, the input filter and the
 * wait cursor. Text, maximum and position updates are matched against the current level, so an
 * inner operation cannot move a bar it does not own. These updates then go through
 * ProcessMessages, which lets pending events run at a limited rate and so keeps painting and the
 * cancel button alive. One timer shows the window late, another refreshes the remaining time.
 * Cancelling just raises a flag that the operation has to poll, and Start and Stop must be
 * balanced.
 */
#include "ui/framework/controls/TYAction.h"

#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int ShowDelayMs = 500;
constexpr int TimeTickMs = 5000;
constexpr int StdPanelHeight = 87;
constexpr int TimePanelHeight = 36;

// For A of 0 or more. The division drops the remainder, so 1 gives 5, 5 stays 5 and 56 gives 60.
qint64 RoundUpTo5(qint64 A)
{
    return (A + 4) / 5 * 5;
}

QPixmap Bullet(const QColor& Color)
{
    QPixmap pm(12, 12);
    // A new pixmap has undefined contents; without the fill the corners around the circle could
    // show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::black);
    p.setBrush(Color);
    // The half-pixel inset puts the one-pixel outline between 0 and 12, so the edge of the pixmap
    // does not cut it.
    p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    return pm;
}

// Shortcuts stand beside the raw keys because Qt delivers them as events of their own; with
// KeyPress alone blocked, a shortcut could still start a command. Paint and timer events are left
// out so that blocked windows go on repainting.
bool IsUserInput(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop: return true;
    default: return false;
    }
}

}  // namespace

// Drops user input to the windows that were open when the outer operation
// started. The progress window and dialogs opened during the operation (a
// question it asks) are not among them and stay usable.
class TYAction::TInputBlocker : public QObject {
public:
    // The list is a snapshot: a window that is hidden now and shown during the operation is not in
    // it and takes input.
    explicit TInputBlocker(const QWidget* Progress)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Progress && w->isVisible()) FWindows << w;
        // Installed on the application object, the filter sees an event before the widget it is
        // meant for.
        qApp->installEventFilter(this);
    }
    ~TInputBlocker() override
    {
        // qApp is null once the application object is gone, which can happen before this filter is
        // destroyed.
        if (qApp) qApp->removeEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Objects that are not widgets pass through; the check is also what makes the cast below
        // valid.
        if (!IsUserInput(Event->type()) || !Watched->isWidgetType()) return false;
        const QWidget* window = static_cast<QWidget*>(Watched)->window();
        for (const QPointer<QWidget>& w : FWindows)
            if (w == window) return true;
        return false;
    }

private:
    // Weak pointers, since a window may be deleted during the operation. Its entry turns null and
    // matches nothing, even if a new window gets the same address.
    QList<QPointer<QWidget>> FWindows;
};

// Without a Clock the system time is used. The estimate works with differences, so the origin of
// the scale does not matter. CustomizeWindowHint drops the default decorations, which leaves a
// title without a close button.
TYAction::TYAction(TYActionClock Clock)
    : TQuarvoDlgForm(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FClock(Clock ? std::move(Clock) : TYActionClock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
    setObjectName(QStringLiteral("YDAction"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);

    StdPanel = new TQuarvoPanel(this);
    StdPanel->setObjectName(QStringLiteral("StdPanel"));
    Bullet1 = new QLabel(StdPanel);
    Bullet1->setPixmap(Bullet(QColor(102, 153, 204)));
    Bullet1->setGeometry(11, 11, 12, 12);
    AL1 = new TQuarvoLabel(StdPanel);
    AL1->setObjectName(QStringLiteral("AL1"));
    AL1->setGeometry(32, 11, 260, 26);
    AL1->setWordWrap(true);
    AL1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Bullet2 = new QLabel(StdPanel);
    Bullet2->setPixmap(Bullet(QColor(212, 0, 254)));
    Bullet2->setGeometry(20, 49, 12, 12);
    AL2 = new TQuarvoLabel(StdPanel);
    AL2->setObjectName(QStringLiteral("AL2"));
    AL2->setGeometry(41, 49, 251, 26);
    AL2->setWordWrap(true);
    AL2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PF1 = new QProgressBar(StdPanel);
    PF1->setObjectName(QStringLiteral("PF1"));
    PF1->setOrientation(Qt::Vertical);
    PF1->setTextVisible(false);
    PF1->setGeometry(303, 8, 16, 70);
    // One unit per pixel, 70 in all, so that UpdateBar can compare whole pixels.
    PF1->setRange(0, PF1->height());
    PF1->setValue(0);
    BTCancel = new TQuarvoSpeedButton(StdPanel);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setGeometry(337, 8, 54, 54);
    BTCancel->setIconSize(QSize(48, 48));
    LBStop = new TQuarvoLabel(StdPanel);
    LBStop->setObjectName(QStringLiteral("LBStop"));
    LBStop->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LBStop->setGeometry(325, 64, 78, 16);

    WebPanel = new TQuarvoPanel(this);
    WebPanel->setObjectName(QStringLiteral("WebPanel"));
    WebLB1 = new TQuarvoLabel(WebPanel);
    WebLB1->setObjectName(QStringLiteral("WebLB1"));
    WebLB1->setGeometry(11, 10, 304, 16);
    PBar = new QProgressBar(WebPanel);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setTextVisible(false);
    PBar->setGeometry(11, 30, 304, 17);
    // QProgressBar counts in int while download sizes are 64-bit, so this bar runs in thousandths
    // of the total.
    PBar->setRange(0, 1000);
    LBC = new TQuarvoLabel(WebPanel);
    LBC->setObjectName(QStringLiteral("LBC"));
    LBC->setGeometry(11, 52, 304, 16);
    BtWebCancel = new TQuarvoSpeedButton(WebPanel);
    BtWebCancel->setObjectName(QStringLiteral("BtWebCancel"));
    BtWebCancel->setIconSize(QSize(48, 48));
    BtWebCancel->resize(54, 54);
    // WebPanel and StdPanel lie on the same area, so one is hidden while the other shows.
    WebPanel->hide();

    PNProcessTime = new TQuarvoPanel(this);
    PNProcessTime->setObjectName(QStringLiteral("PNProcessTime"));
    PNImage = new TQuarvoPanel(PNProcessTime);
    PNImage->setGeometry(0, 0, 32, TimePanelHeight);
    ImageTime = new TQuarvoImage(PNImage);
    ImageTime->setObjectName(QStringLiteral("ImageTime"));
    ImageTime->setGeometry(11, 10, 16, 16);
    LBProcessTime = new TQuarvoLabel(PNProcessTime);
    LBProcessTime->setObjectName(QStringLiteral("LBProcessTime"));
    LBProcessTime->setGeometry(36, 10, 300, 16);
    PNProcessTime->hide();

    const QIcon cancel = QuarvoImages(qil_Methods).Icon(81);
    BTCancel->setIcon(cancel);
    BtWebCancel->setIcon(cancel);
    ImageTime->SetImageFromImageList(QuarvoImages(qil_Properties), 139);
    connect(BTCancel, &QToolButton::clicked, this, [this] { BtCancelClick(); });
    connect(BtWebCancel, &QToolButton::clicked, this, [this] { BtWebCancelClick(); });

    LocalizeCaptions();
    AL1->clear();
    AL2->clear();
    // The height without the time panel, 87 + 32 = 119. Stop goes back to it after ProcessTimeTick
    // has made the window taller.
    FInitialHeight = StdPanelHeight + 32;
    resize(410, FInitialHeight);
    ShowSecondLine();
    // Registered last, when the labels and panels that callers reach through it exist.
    SetQuarvoActionWindow(this);
}

// Undoes what a still running operation has left set outside this object: the active flag, the
// input filter and the wait cursor. The registration is withdrawn only if it is still this
// window's own.
TYAction::~TYAction()
{
    if (QuarvoActionWindow() == this) SetQuarvoActionWindow(nullptr);
    FInputBlocker.reset();
    if (FUsageCnt > 0) SetYActionActive(false);
    if (FWaitCursor) EndWaitCursor();
}

// Asked anew at each update instead of being remembered at Start, so updates stop or resume if the
// token is taken or released midway. The level count does not depend on it.
bool TYAction::Suppressed() const
{
    return ProcessingTokenHeld() || !YActionEnabled();
}

// Also resets the title and the time text to their idle wording, so a call during an operation
// replaces the caption that Start put in the title.
void TYAction::LocalizeCaptions()
{
    setWindowTitle(GetResString(1657));
    LBStop->setText(GetResString(1652));
    BtWebCancel->setToolTip(GetResString(1652));
    LBProcessTime->setText(GetResStringColon(4710) + QStringLiteral("  ") + GetResStringEllipsis(4537));
}

void TYAction::Start(quint32 FormCaptionResID, int MaxValue, quint8 Options)
{
    Start(GetResString(FormCaptionResID), MaxValue, Options);
}

// Counting, the active flag and the input filter come before the Suppressed check, so they hold
// for a hidden operation as well and Stop undoes them the same way. What follows the check
// concerns the visible window.
void TYAction::Start(const QString& FormCaption, int MaxValue, quint8 Options)
{
    ++FUsageCnt;
    SetYActionActive(true);
    if (FUsageCnt == 1) {
        // Also for a suppressed operation: a cancel left from the one before
        // would stop it at its first step.
        FCancelled.store(false);
        FInputBlocker = std::make_unique<TInputBlocker>(this);
    }
    if (Suppressed()) return;
    if (FUsageCnt == 1) {
        // Both timers live from the outer Start to the last Stop; destroying them there keeps a
        // late tick from reaching an operation that has ended.
        ProcessTimer = std::make_unique<QTimer>();
        ProcessTimer->setInterval(TimeTickMs);
        connect(ProcessTimer.get(), &QTimer::timeout, this, [this] { ProcessTimeTick(); });
        ProcessTimer->start();
        ProcessTimerStart = FClock();
        LBProcessTime->setText(GetResStringColon(4710) + QStringLiteral("  ") + GetResStringEllipsis(4537));
        ShowTimer = std::make_unique<QTimer>();
        ShowTimer->setSingleShot(true);
        ShowTimer->setInterval(ShowDelayMs);
        connect(ShowTimer.get(), &QTimer::timeout, this, [this] { ShowTick(); });
        ShowTimer->start();
        FStarted = false;
        // Pending events run once the operation has worked an interval, not
        // at its start: most operations end before, and letting events run
        // at once repainted windows that change again before anyone sees them.
        FLastProcess.restart();
    }
    ShowSecondLine();
    // Both calls take effect only if the new level owns the bar. An ordinary inner Start therefore
    // leaves the outer maximum and position as they were.
    SetMax(MaxValue);
    SetPosition(0);
    if (FUsageCnt == 2) AL2->setText(FormCaption);
    if (FUsageCnt == 1) {
        // Stored before PlaceWindow, which reads the cancel option from it; ShowWindow reads the
        // stay-on-top option later, perhaps from the timer.
        StartOptions = Options;
        setWindowTitle(FormCaption);
        AL1->setText(FormCaption);
        AL2->clear();
        PlaceWindow();
        BeginWaitCursor();
        // Records that the wait cursor was taken, so that Stop or the destructor gives it back
        // once, and not at all after a suppressed outer Start.
        FWaitCursor = true;
        // The show timer keeps running after a forced show; its tick finds FStarted set and does
        // nothing more.
        if (Options & ydaOpt_ForceShow) ShowWindow();
    }
}

// Start runs before the level is captured, so above level 1 its maximum and position may not have
// reached the bar. They are repeated once FMainCaptured makes this level the owner. The caption is
// repeated too, because Start writes none from level 3 on. The bar has a single set of values:
// those of the captured level stay until the next owner sets its own.
void TYAction::StartCaptureMain(const QString& FormCaption, int MaxValue, quint8 Options)
{
    Start(FormCaption, MaxValue, Options);
    FMainCaptured = FUsageCnt;
    SetMax(MaxValue);
    SetPosition(0);
    SetActionTxt(FormCaption);
}

void TYAction::StartCaptureMain(quint32 FormCaptionResID, int MaxValue, quint8 Options)
{
    StartCaptureMain(GetResString(FormCaptionResID), MaxValue, Options);
}

// FMainCaptured holds one level number, so a second capture replaces the first. After this call
// only level 1 owns the bar.
void TYAction::StopCaptureMain()
{
    Stop();
    FMainCaptured = 0;
}

// A surplus Stop returns at once and the count never falls below 0. Leaving an inner level just
// updates the second line; everything else waits for level 0.
void TYAction::Stop()
{
    if (FUsageCnt == 0) return;
    --FUsageCnt;
    if (FUsageCnt == 0) {
        ProcessTimer.reset();
        ShowTimer.reset();
        PNProcessTime->hide();
    }
    ShowSecondLine();
    if (FUsageCnt > 0) return;
    resize(width(), FInitialHeight);
    LayoutPanels();
    SetYActionActive(false);
    FInputBlocker.reset();
    if (FWaitCursor) {
        EndWaitCursor();
        FWaitCursor = false;
    }
    if (FStarted) {
        // Enabled before the progress window is hidden, since a disabled window cannot take over
        // the activation.
        if (StartForm && StartForm->isVisible()) {
            StartForm->setEnabled(true);
            StartForm->activateWindow();
        }
        // Changing a window flag makes Qt hide a visible window, so visibility is tested again
        // afterwards.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (isVisible()) hide();
        FStarted = false;
    }
}

void TYAction::StopAll()
{
    // The bound is read once, before the count starts to fall. With 2 open levels Stop runs three
    // times, and the third finds 0 and returns.
    for (int i = FUsageCnt + 1; i > 0; --i)
        Stop();
}

void TYAction::ShowSecondLine()
{
    Bullet2->setVisible(FUsageCnt > 1);
    AL2->setVisible(FUsageCnt > 1);
}

void TYAction::PlaceWindow()
{
    // Kept for the whole operation: ShowWindow disables this form and Stop enables it again.
    StartForm = GetModalOrMainForm();
    // Must precede the centring, because it sets the width to 410 or 350.
    CheckShowHandCancel(StartOptions & ydaOpt_AllowCancel);
    QPoint centre = QuarvoUIBridge().UICurrentActiveCenter();
    if (StartForm) {
        const QRect g = StartForm->frameGeometry();
        centre = QPoint(g.left() + g.width() / 2, g.top() + g.height() / 2);
    }
    int left = 0, top = 0;
    if (CalcWindowPosition(centre, ewpt_Center, width(), height(), left, top))
        move(left, top);
    else
        move(centre);
}

// Also callable without the timer, hence the null check. The condition skips an operation that has
// ended or whose window was already shown.
void TYAction::ShowTick()
{
    if (ShowTimer) ShowTimer->stop();
    if (FUsageCnt > 0 && !FStarted) {
        try {
            ShowWindow();
        } catch (...) {
            QuarvoLogCaught(u"TYAction: showing the action window");
            // A window that cannot show must not break the operation.
        }
    }
}

void TYAction::ShowWindow()
{
    if (Suppressed()) return;
    // Set before show(), because a changed flag hides a window that is already visible.
    setWindowFlag(Qt::WindowStaysOnTopHint, (StartOptions & ydaOpt_StayOnTop) != 0);
    if (StartForm && StartForm->isVisible()) StartForm->setEnabled(false);
    show();
    LayoutPanels();
    // Called directly and not through the rate limit, so the new window paints now and not at some
    // later step.
    QCoreApplication::processEvents();
    FLastProcess.restart();
    FStarted = true;
    ++FShowCount;
    // A dialog opened since the start would otherwise end up behind the window just shown.
    if (QWidget* modal = GetActiveModalForm(); modal && modal != StartForm && modal != this) modal->raise();
}

void TYAction::ProcessTimeTick()
{
    // isHidden looks at the panel's own state, so the room is added once even while the whole
    // window is still not shown. With a 16-pixel image the height becomes 119 + 32 = 151.
    if (PNProcessTime->isHidden()) {
        PNProcessTime->show();
        resize(width(), FInitialHeight + 2 * ImageTime->height());
        LayoutPanels();
    }
    const qint64 remaining = EstimateRemainingSeconds();
    if (remaining == 0) return;
    LBProcessTime->setText(GetResStringColon(4710) + QStringLiteral("  ") + RemainingTimeText(remaining));
    ProcessMessages();
}

// Scales the elapsed time up to the full bar; 0 means no estimate. At 30 of 100 after 60 s, rate
// is 60 * 1000 / 30 = 2000 ms a step, total is 200 s, and 140 s remain.
qint64 TYAction::EstimateRemainingSeconds() const
{
    if (FPosition <= 0) return 0;
    const qint64 elapsed = (FClock() - ProcessTimerStart) / 1000;
    const qint64 rate = MulDivRounded(elapsed, 1000, FPosition);
    const qint64 total = MulDivRounded(FMax, rate, 1000);
    const qint64 remaining = total - elapsed;
    // A bar past its maximum gives a negative value: 150 of 100 after 60 s yields 40 - 60 = -20.
    // It becomes 1, as 0 would read as no estimate.
    return remaining < 0 ? 1 : remaining;
}

// The ranges are tested in ascending order, and each test relies on the ones before it having
// returned.
QString TYAction::RemainingTimeText(qint64 s)
{
    const QString blank = QStringLiteral(" ");
    const auto n = [](qint64 v) { return QString::number(v); };
    if (s <= 0) return GetResStringEllipsis(4537);
    if (s <= 60) return n(RoundUpTo5(s)) + blank + GetResString(7813);
    if (s < 300) {
        const qint64 m = s / 60;
        // Capped at 55, because 119 s leaves 59, which would round up and read as one minute and
        // 60 seconds.
        const qint64 r = std::min<qint64>(RoundUpTo5(s % 60), 55);
        QString text = n(m) + blank + GetResString(m == 1 ? 7809 : 3401);
        if (r != 0) text += blank + n(r) + blank + GetResString(7813);
        return text;
    }
    // Rounds up to whole minutes: 300 gives 299 / 60 + 1 = 5 and 301 gives 6.
    if (s < 3600) return n((s - 1) / 60 + 1) + blank + GetResString(3401);
    if (s < 86400) {
        // From an hour on the smaller unit is cut, not rounded up: 7320 s is 2 hours and 122 - 120
        // = 2 minutes.
        const qint64 h = s / 3600;
        const qint64 m = std::min<qint64>(s / 60 - 60 * h, 59);
        QString text = n(h) + blank + GetResString(h == 1 ? 7810 : 6498);
        if (m > 0) text += blank + n(m) + blank + GetResString(m == 1 ? 7809 : 3401);
        return text;
    }
    const qint64 d = s / 86400;
    const qint64 h = (s % 86400) / 3600;
    QString text = n(d) + blank + GetResString(d == 1 ? 4711 : 6425);
    if (h > 0) text += blank + n(h) + blank + GetResString(h == 1 ? 7810 : 6498);
    return text;
}

// The step methods call this even when the window is suppressed or the level does not own the bar,
// so events keep running in those cases too.
void TYAction::ProcessMessages()
{
    // Every step letting all pending events run cost more than the work of
    // most loops; a 20 ms rhythm keeps the cancel button just as quick.
    if (FProcessInterval > 0 && FLastProcess.isValid() && FLastProcess.elapsed() < FProcessInterval) return;
    QCoreApplication::processEvents();
    // Restarted after the events have run, so time spent in a dialog they opened does not count
    // towards the interval.
    FLastProcess.restart();
}

void TYAction::UpdateBar()
{
    const int length = PF1->height();
    // Widened to 64 bits before the multiplication, which could overflow an int. The division
    // rounds down: 29 of 1000 gives 2030 / 1000 = 2 pixels. A maximum of 0 or less draws an empty
    // bar.
    const int pixel = FMax > 0 ? int(std::clamp<qint64>(qint64(FPosition) * length / FMax, 0, length)) : 0;
    // Setting the bar repaints it; only a move of its end is worth that.
    if (pixel == FBarPixel && PF1->maximum() == length) return;
    FBarPixel = pixel;
    PF1->setRange(0, length);
    PF1->setValue(pixel);
}

int TYAction::BarPixels() const
{
    return PF1->value();
}

// A level that does not own the bar reads 0, while FMax keeps the owner's value. Position works
// the same way.
int TYAction::Max() const
{
    return OwnsBar() ? FMax : 0;
}

void TYAction::SetMax(int Value)
{
    if (!Suppressed() && OwnsBar()) {
        FMax = Value;
        UpdateBar();
    }
    ProcessMessages();
}

int TYAction::Position() const
{
    return OwnsBar() ? FPosition : 0;
}

void TYAction::SetPosition(int Value)
{
    if (!Suppressed() && OwnsBar()) {
        FPosition = Value;
        UpdateBar();
    }
    ProcessMessages();
}

// The position is not limited to the maximum; UpdateBar clamps the drawing and the estimate
// handles the excess.
void TYAction::IncProgressPosition()
{
    if (!Suppressed() && OwnsBar()) {
        ++FPosition;
        UpdateBar();
    }
    ProcessMessages();
}

// Level 1 writes the first line, level 2 and a captured level share the second, and other levels
// write nothing.
void TYAction::SetActionTxt(const QString& Text)
{
    if (!Suppressed()) {
        if (FUsageCnt == 1)
            AL1->setText(Text);
        else if (FUsageCnt == 2 || (FMainCaptured > 0 && FUsageCnt == FMainCaptured))
            AL2->setText(Text);
    }
    ProcessMessages();
}

void TYAction::SetActionRes(quint32 ResID)
{
    SetActionTxt(GetResString(ResID));
}

void TYAction::SetActionTxtInc(const QString& Text)
{
    IncProgressPosition();
    SetActionTxt(Text);
}

void TYAction::SetActionResInc(quint32 ResID)
{
    IncProgressPosition();
    SetActionRes(ResID);
}

// Lets no events run itself, so the text is painted at the next event run.
void TYAction::SetLBCCaption(const QString& Text)
{
    if (!Suppressed()) LBC->setText(Text);
}

// Without the buttons the column to the right of the bar is empty, so the window shrinks to 350.
void TYAction::CheckShowHandCancel(bool Value)
{
    BTCancel->setVisible(Value);
    LBStop->setVisible(Value);
    BtWebCancel->setVisible(Value);
    resize(Value ? 410 : 350, height());
    // Qt holds back the resize event of a hidden window until it is shown, so the panels are
    // placed here directly.
    LayoutPanels();
}

qint64 TYAction::WebBarMax() const
{
    return Suppressed() ? 0 : FWebMax;
}

void TYAction::SetWebBarMax(qint64 Value)
{
    if (Suppressed()) return;
    FWebMax = Value;
    // 512 of 2048 gives 250 thousandths. SetWebBarPosition computes the same, so the two values
    // may arrive in either order. Start resets neither of them.
    PBar->setValue(FWebMax > 0 ? int(std::clamp<qint64>(FWebPosition * 1000 / FWebMax, 0, 1000)) : 0);
    ProcessMessages();
}

void TYAction::SetWebBarPosition(qint64 Value)
{
    if (Suppressed()) return;
    FWebPosition = Value;
    PBar->setValue(FWebMax > 0 ? int(std::clamp<qint64>(FWebPosition * 1000 / FWebMax, 0, 1000)) : 0);
    ProcessMessages();
}

void TYAction::SetWebBarLabelCaption(const QString& Text)
{
    if (Suppressed()) return;
    WebLB1->setText(Text);
    ProcessMessages();
}

// Start and Stop do not switch the panels back; that takes a call to ResetWebStandAlone.
void TYAction::SetWebStandAlone()
{
    StdPanel->hide();
    WebPanel->show();
    LayoutPanels();
}

void TYAction::ResetWebStandAlone()
{
    StdPanel->show();
    WebPanel->hide();
    LayoutPanels();
}

void TYAction::LayoutPanels()
{
    const int w = width();
    StdPanel->setGeometry(0, 0, w, StdPanelHeight);
    WebPanel->setGeometry(0, 0, w, StdPanelHeight);
    BtWebCancel->move(w - 54 - 8, 8);
    // Tied to the bottom edge: at a height of 151 it begins at 115, below the 87 pixels of the
    // panel above.
    PNProcessTime->setGeometry(0, height() - TimePanelHeight, w, TimePanelHeight);
}

void TYAction::resizeEvent(QResizeEvent* Event)
{
    TQuarvoDlgForm::resizeEvent(Event);
    LayoutPanels();
}

void TYAction::BtCancelClick()
{
    SetCancelFlag();
}

void TYAction::BtWebCancelClick()
{
    // Only the download stops; the operation around it goes on.
    if (TQuarvoHTTP* http = QuarvoHTTP()) http->HTTPHelper().Abort();
}

void TYAction::closeEvent(QCloseEvent* Event)
{
    SetCancelFlag();
    // The flag alone does not stop a download, so closing the window aborts it as well.
    if (WebPanel->isVisible()) BtWebCancelClick();
    // The operation ends by itself at its next step and hides the window.
    Event->ignore();
}

QString TYAction::Line1() const
{
    return AL1->text();
}

QString TYAction::Line2() const
{
    return AL2->text();
}

// Tests the label's own state, so the answer also holds while the window itself is not shown, when
// isVisible would be false.
bool TYAction::SecondLineVisible() const
{
    return !AL2->isHidden();
}

bool TYAction::TimePanelVisible() const
{
    return !PNProcessTime->isHidden();
}

QString TYAction::TimeText() const
{
    return LBProcessTime->text();
}
