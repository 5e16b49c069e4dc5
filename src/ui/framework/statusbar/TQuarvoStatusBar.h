// The status strip at the bottom of the main windows: a state image, a state
// text, a progress bar, a cancel button and controls of the caller, each in a
// slot placed from the left or from the right at fixed pixel positions.
//
// The busy animation runs on a timer of the user-interface thread: a loop on
// a pool thread that synchronised into this thread could deadlock or touch a
// freed bar while the bar was destroyed.
#pragma once

#include <QFrame>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QToolButton;
class TQuarvoImageList;

enum TStateControlType : quint8 {
    ct_StateImage,
    ct_StateText,
    ct_StateProgress,
    ct_UserControl,
    ct_CancelButton
};
enum TStatebarAlignment : quint8 { alLeft, alRight };

struct TStatebarControl {
    TStateControlType ControlType = ct_StateImage;
    TStatebarAlignment ControlAlign = alLeft;
    int ControlWidth = 0;
    int ControlPosition = 0;
    // The placed widget, owned by the bar.
    QWidget* Control = nullptr;
};

struct TAnimationSettings {
    int TimerTick = 100;
    bool Running = false;
    int AniValue = 0;
};

class TQuarvoStatusBar : public QFrame {
    Q_OBJECT
public:
    explicit TQuarvoStatusBar(QWidget* Parent = nullptr);
    ~TQuarvoStatusBar() override;

    // Width -1: the type's default width.
    void AddStandardControl(TStateControlType ControlType, TStatebarAlignment Align, int Width = -1);
    // The control keeps its own width; the bar becomes its parent.
    void AddUserControl(TStatebarAlignment Align, QWidget* Control);
    // Image and text from the left, the progress bar from the right.
    void InitDefault();

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Index);
    // Not owned; the caller keeps it alive while the bar shows its images.
    void SetImageList(const TQuarvoImageList* List) { FImageList = List; }
    QString Text() const;
    // A text wider than the label is cut with "..." and shown whole as hint.
    void SetText(const QString& Text);
    int Progress() const;
    void SetProgress(int Value);
    bool ProgressbarVisible() const;
    void SetProgressbarVisible(bool Value);
    bool CancelButtonVisible() const;
    void SetCancelButtonVisible(bool Value);
    void SetOnCancel(std::function<void()> Handler) { FOnCancel = std::move(Handler); }

    void StartAnimation();
    void StopAnimation();
    // One step of the busy fill (the animation timer's slot).
    void AnimationStep();
    const TAnimationSettings& AnimationSettings() const { return FAnimationSettings; }
    void SetTimerTick(int Milliseconds);

    QLabel* StatusLabel() const { return FStatusLabel; }
    QLabel* StatusImage() const { return FStatusImage; }
    QProgressBar* ProgressBar() const { return FProgressbar; }
    QToolButton* CancelButton() const { return FCancelButton; }
    const std::vector<std::unique_ptr<TStatebarControl>>& Slots() const { return FControlContainer; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Place(TStateControlType ControlType, TStatebarAlignment Align, int Width, QWidget* Control);
    void CancelClicked();
    void Realign();

    std::vector<std::unique_ptr<TStatebarControl>> FControlContainer;
    QLabel* FStatusImage = nullptr;
    QLabel* FStatusLabel = nullptr;
    QProgressBar* FProgressbar = nullptr;
    QToolButton* FCancelButton = nullptr;
    const TQuarvoImageList* FImageList = nullptr;
    int FImageIndex = -1;
    int FLayoutWidth = 0;
    TAnimationSettings FAnimationSettings;
    QTimer FAnimationTimer;
    std::function<void()> FOnCancel;
};
