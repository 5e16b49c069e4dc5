// BM_TimeLineTreeFrames: the frames a user meets selecting each node of a
// 100-series time line in turn (series, data source, graphic, calculation),
// each made, bound, filled, shown and freed; against
// BM_TimeLineTreeFrames_Bare, hand-written widgets with the same controls,
// made and filled directly. Each the best of five runs, with the ratio and
// the time per node.
#include "core/TY_ClassIDTable.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineCalculation.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineGraphic.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineSerie.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int Series = 100;

double BestMs(const std::function<void()>& Run)
{
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        Run();
        QCoreApplication::processEvents();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

template <class F>
void ShowFrame(TY_Quarvo* Object)
{
    auto frame = std::make_unique<F>();
    frame->SetPropertyClassObject(Object, nullptr);
    frame->SetupEdits();
    frame->show();
}

// A bare frame: Checks check boxes, Radios radio buttons, Edits line
// edits, Spins spin boxes and Lists drop-downs with Items items, in group
// boxes, each filled from the value given.
void ShowBare(int Checks, int Radios, int Edits, int Spins, int Lists, int Items, int Labels, int Value)
{
    QWidget frame;
    auto* group = new QGroupBox(&frame);
    int top = 0;
    for (int i = 0; i < Checks; ++i) {
        auto* c = new QCheckBox(QStringLiteral("check"), group);
        c->setGeometry(4, top += 20, 200, 20);
        c->setChecked((Value + i) % 2);
    }
    for (int i = 0; i < Radios; ++i) {
        auto* r = new QRadioButton(QStringLiteral("radio"), group);
        r->setGeometry(4, top += 20, 200, 20);
        r->setChecked(i == Value % std::max(1, Radios));
    }
    for (int i = 0; i < Edits; ++i) {
        auto* e = new QLineEdit(group);
        e->setGeometry(4, top += 22, 200, 22);
        e->setText(QString::number(Value));
    }
    for (int i = 0; i < Spins; ++i) {
        auto* s = new QDoubleSpinBox(group);
        s->setGeometry(4, top += 22, 80, 22);
        s->setValue(Value);
    }
    for (int i = 0; i < Lists; ++i) {
        auto* l = new QComboBox(group);
        l->setGeometry(4, top += 22, 120, 22);
        for (int k = 0; k < Items; ++k)
            l->addItem(QStringLiteral("item %1").arg(k));
        l->setCurrentIndex(Value % Items);
    }
    for (int i = 0; i < Labels; ++i)
        new QLabel(QStringLiteral("label"), group);
    group->setGeometry(0, 0, 300, top + 30);
    frame.show();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    AddQuarvoChartsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();

    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    auto* series = QuarvoCast<TYClass_YDTimeLineSeries>(params->TimeLineDrawSeries()->GetSeries());
    for (int i = 0; i < Series; ++i)
        series->AddSerie(QStringLiteral("Serie %1").arg(i + 1), gdtlsData);

    const double frames = BestMs([&] {
        for (int i = 0; i < Series; ++i) {
            TYClass_YDTimeLineSerie* s = series->SerieAt(i);
            ShowFrame<TYFRM_YDTimeLineSerie>(s);
            ShowFrame<TYFRM_YDTimeLineDataSource>(s->DataSource());
            ShowFrame<TYFRM_YDTimeLineGraphic>(s->Graphic());
            ShowFrame<TYFRM_YDTimeLineCalculation>(s->Calculation());
        }
    });
    const double bare = BestMs([&] {
        for (int i = 0; i < Series; ++i) {
            ShowBare(1, 6, 3, 0, 0, 0, 3, i);   // series
            ShowBare(1, 4, 2, 2, 0, 0, 4, i);   // data source
            ShowBare(11, 0, 0, 3, 1, 5, 5, i);  // graphic
            ShowBare(0, 6, 0, 0, 2, 6, 4, i);   // calculation
        }
    });
    const int nodes = 4 * Series;
    std::printf("%d nodes of a %d-series time line (series, data source, graphic, calculation), best of 5:\n",
                nodes, Series);
    std::printf("  BM_TimeLineTreeFrames_Bare %9.2f ms  (%.3f ms per node)\n", bare, bare / nodes);
    std::printf("  BM_TimeLineTreeFrames      %9.2f ms  (%.3f ms per node, %.2fx the bare widgets)\n", frames,
                frames / nodes, frames / bare);
    return 0;
}
