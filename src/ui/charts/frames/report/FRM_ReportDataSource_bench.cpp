// BM_ReportDataSourceTyping: twelve characters typed into the kinds edit
// ("EDArten") of TYFRM_ReportDataSource with QTest::keyClicks, one
// event-loop turn per key, then Enter, over a report element of 10,000
// drawn rows; the host recalculates the element (layout of every row) for
// each change code 203 the frame posts, as the graphic editor does, and
// counts the recalculations. Against BM_ReportDataSourceTyping_Bare: one
// recalculation of the same element called directly. The frame commits
// when the user is done, so both sides should cost one recalculation.
// Each the best of five runs. The rows are made in memory, not read from a
// database: the cost measured is the recalculations the typing causes.
#include "core/TY_ClassIDTable.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "ui/charts/frames/report/FRM_ReportType.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int Rows = 10000;

double BestMsOf(const std::function<void()>& Run)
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

// The element's recalculation: every row measured and put on pages.
void Recalculate(TYClass_DrawReport& Element)
{
    TQuarvoImageDC calc(QSize(10, 10), 150);
    Element.CalcDraw(calc);
}

// The editor's side of the frame: each change code recalculates the element.
class TTypingHost : public QObject, public IQuarvoFrameHost {
public:
    explicit TTypingHost(TYClass_DrawReport& Element) : FElement(Element) {}
    int Recalculations = 0;
    QPointer<QObject> MsgHandler() const override { return const_cast<TTypingHost*>(this); }
    bool ShowDisabled() const override { return false; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo*) override {}
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo*, quint16) override {}
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int) override {}
    void RefreshCaptions() override {}
    void SetExecuteAsDialogButton(bool) override {}

protected:
    void customEvent(QEvent* Event) override
    {
        if (Event->type() != TQuarvoFrameEvent::EventType()) return;
        const auto* change = static_cast<TQuarvoFrameEvent*>(Event);
        if (change->Kind() != yfn_PropertyChange || change->Code() != 203) return;
        ++Recalculations;
        Recalculate(FElement);
    }

private:
    TYClass_DrawReport& FElement;
};

// A report element of three columns over the rows.
QuarvoPtr<TYClass_DrawReport> ReportOfRows()
{
    QuarvoPtr<TYClass_DrawReport> element = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
    TYClass_Report& report = *element->Report();
    TYClass_ReportCols& columns = *report.ReportCols();
    columns.ColumnAt(0)->ColParams()->SetColumnWidth(300);
    columns.AddClassToCollection<TYClass_ReportCol>()->ColParams()->SetColumnWidth(500);
    columns.AddClassToCollection<TYClass_ReportCol>()->ColParams()->SetColumnWidth(250);
    element->SetElementPosition(100, 100, 1050, 2700);
    report.PrepareColWide();
    TQuarvoReportGrid grid;
    for (int c = 0; c < 3; ++c)
        grid.AddColumn();
    for (int i = 1; i <= Rows; ++i) {
        grid.Column(0)->AddCell(rpct_Simple, QStringLiteral("BK%1").arg(i));
        grid.Column(1)->AddCell(rpct_Simple, QStringLiteral("silty sand %1").arg(i));
        grid.Column(2)->AddCell(rpct_Simple, QString::number(i * 0.1, 'f', 2));
    }
    auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    drawn->GenerateFromYReport(grid, columns, *report.ReportHeader());
    element->SetGraphicDrawReport(std::move(drawn));
    return element;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    AddQuarvoChartsClassRegistrationWithTheirBase();
    AddQuarvoReportsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    InitializePenStylePalette();
    InitializeBrushStylePalette();
    {
        QuarvoPtr<TYClass_DrawReport> element = ReportOfRows();
        Recalculate(*element);
        TTypingHost host(*element);
        int recalculations = 0;
        const double typing = BestMsOf([&] {
            host.Recalculations = 0;
            element->Report()->ReportDataSource()->SetINVArten(QString());
            auto frame = std::make_unique<TYFRM_ReportDataSource>();
            frame->SetPropertyClassObject(element->Report()->ReportDataSource(), &host);
            frame->FieldNames = [](int& TabType, QStringList& Fields, QString& Default) {
                TabType = 9;
                Fields = {QStringLiteral("SMPNAME"), QStringLiteral("SMPTYPE")};
                Default = QStringLiteral("SMPNAME");
                return true;
            };
            frame->SetupEdits();
            frame->show();
            QCoreApplication::processEvents();
            frame->EDArten->setFocus();
            for (QChar c : QStringLiteral("BK1;BK2;BK33")) {
                QTest::keyClick(frame->EDArten, c.toLatin1());
                QCoreApplication::processEvents();
            }
            QTest::keyClick(frame->EDArten, Qt::Key_Return);
            QCoreApplication::processEvents();
            recalculations = host.Recalculations;
        });
        const double bare = BestMsOf([&] { Recalculate(*element); });
        std::printf("12 characters typed into EDArten over a report of %d rows, best of 5:\n", Rows);
        std::printf("  BM_ReportDataSourceTyping_Bare %9.2f ms  (one recalculation)\n", bare);
        std::printf("  BM_ReportDataSourceTyping      %9.2f ms  (%d recalculations, %.2fx the bare side)\n",
                    typing, recalculations, typing / bare);
    }
    FreeBrushStylePalette();
    FreePenStylePalette();
    return 0;
}
