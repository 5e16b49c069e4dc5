// The splash window of the start-up and, opened from the info menu or with
// Alt+I, the information window: the program's version, build and the
// solution's lines on a plain background. The start-up's splash counts the
// ticks of its 400 ms timer so that the start-up can keep it up long enough
// to be read; only the information window can be closed by the user.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QLabel;
class QTimer;

class TSplashForm : public TQuarvoSubForm {
    Q_OBJECT
public:
    static constexpr int SplashWidth = 820;
    static constexpr int SplashHeight = 492;
    static constexpr int TimerInterval = 400;

    // Fills the texts and starts the timer; centred on the parent (the main
    // window) or, without one, on the screen.
    explicit TSplashForm(QWidget* Parent = nullptr);
    ~TSplashForm() override;

    int GetTimeCnt() const { return TimeCnt; }
    // True turns it into the information window: the build line and the
    // close image become visible, and the window frees itself when closed.
    void IsInfo(bool Value);
    bool AsInfo = false;
    int TimeCnt = 0;

    QLabel* img_Main = nullptr;
    QLabel* lbl_Version = nullptr;
    QLabel* LBBuild = nullptr;
    QLabel* lbl_Copyright = nullptr;
    QLabel* lbl_SolutionLine1 = nullptr;
    QLabel* lbl_SolutionLine2 = nullptr;
    QLabel* lbl_SolutionLine3 = nullptr;
    QLabel* img_Solution = nullptr;
    QLabel* img_Close = nullptr;
    QLabel* lbl_Licence = nullptr;
    QTimer* SplTimer = nullptr;

    // The texts of the labels (also after a solution design changed).
    void FillTexts();
    // The version line ("Quarvo 9.0") and the build line.
    static QString VersionText();
    static QString BuildText();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Opens the information window (not modal), centred on the main window.
TSplashForm* ShowQuarvoInfoWindow(QWidget* MainWindow);
