// 100,000 ActionTxtInc steps through the progress window as it runs (pending
// events at most every 20 ms, the bar set only when its end moves one
// pixel), against the same loop without a window and against a window that
// lets events run at every step; each the best of five runs, with the ratios.
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TYAction.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int Steps = 100'000;

double BestMs(const std::function<void()>& Run)
{
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        Run();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

double Loop(TYAction* Action)
{
    volatile qsizetype sink = 0;
    return BestMs([&] {
        if (Action) Action->Start(QStringLiteral("Benchmark"), Steps, ydaOpt_ForceShow);
        for (int i = 0; i < Steps; ++i) {
            const QString text = QStringLiteral("Record %1").arg(i);
            if (Action)
                Action->SetActionTxtInc(text);
            else
                sink = sink + text.size();
        }
        if (Action) Action->Stop();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    TYAction action;
    const double bare = Loop(nullptr);
    action.SetProcessEventsInterval(20);
    const double throttled = Loop(&action);
    action.SetProcessEventsInterval(0);
    const double everyStep = Loop(&action);
    std::printf("%d ActionTxtInc steps, best of 5:\n", Steps);
    std::printf("  bare loop              %9.2f ms\n", bare);
    std::printf("  progress window        %9.2f ms  (%.1fx the bare loop)\n", throttled, throttled / bare);
    std::printf("  events at every step   %9.2f ms  (%.1fx the bare loop, %.1fx the progress window)\n",
                everyStep, everyStep / bare, everyStep / throttled);
    return 0;
}
