// The channel of a plug-in run: the test plug-in asks N requests one after
// the other and waits for each answer, against the same answers made by
// direct calls on the UI thread. "StartupInformation" of a node (2,000 and
// 20,000 requests) and "Dictionary" of a loaded dictionary of 5,000 codes
// (200 and 2,000 requests); the plug-in's start is part of the channel run.
//
//   BM_PluginChannel       the requests over the channel from the test plug-in
//   BM_PluginChannel_Bare  PLUGIN_ProduceSystemDataResult called directly
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/THTTP_SystemHelper.h"
#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TQuarvoPluginChannel.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/main/TYOM_Elementar.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class TBenchNode : public TYOM_Elementar {
    QUARVO_CLASS(TBenchNode, TYOM_Elementar)
    QString INV_ID() const override { return QStringLiteral("INV-4711"); }
};

}  // namespace

QUARVO_CLASS_IMPL(TBenchNode)

namespace {

struct TBenchSetup {
    TBenchSetup()
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoPluginClasses();
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        auto dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dictionary->Description()->SetDescriptor(QStringLiteral("BENCH"));
        for (int i = 0; i < 5000; ++i) {
            auto* code = dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')));
            code->SetDefaultLong(QStringLiteral("Code number %1").arg(i));
        }
        dictionary->REFRESH_CodesRuntimes();
        Registration->AddLoadedDictionary(std::move(dictionary));
        Node = TY_Quarvo::CreateRoot<TBenchNode>();
        Helper.SetYOMClass(Node.get());
        TPluginProcess::SetLogFolder(Logs.path());
    }
    ~TBenchSetup() { SetQuarvoGlobalDictionaryRegistration(nullptr); }

    QTemporaryDir Logs;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
    QuarvoPtr<TBenchNode> Node;
    THTTP_SystemHelper Helper;
};

std::unique_ptr<TBenchSetup> GSetup;

TBenchSetup& Setup()
{
    if (!GSetup) GSetup = std::make_unique<TBenchSetup>();
    return *GSetup;
}

QString RequestOf(int Kind)
{
    return Kind == 0 ? QStringLiteral("RequestData=StartupInformation")
                     : QStringLiteral("RequestData=Dictionary&Dictionary=BENCH");
}

void BM_PluginChannel(benchmark::State& State)
{
    TBenchSetup& setup = Setup();
    const QString request = RequestOf(int(State.range(0)));
    const int count = int(State.range(1));
    for (auto _ : State) {
        auto channel = std::make_unique<TQuarvoPluginChannel>([&setup](const QString& Text) {
            QString answer;
            setup.Helper.PLUGIN_ProduceSystemDataResult(THTTP_SystemHelper::RequestLines(Text), answer);
            return answer;
        });
        QString error;
        if (!channel->Open(setup.Node->CollectPluginNodeInfo(), error)) {
            State.SkipWithError(qPrintable(error));
            return;
        }
        TQuarvoPluginChannel* open = channel.get();
        TPluginProcess process(QStringLiteral(QUARVO_TEST_PLUGIN),
                               {QStringLiteral("--quarvo-channel"), channel->SocketName(),
                                QStringLiteral("--request"), request, QStringLiteral("--repeat"),
                                QString::number(count)},
                               true);
        process.SetChannel(std::move(channel));
        QEventLoop loop;
        QObject::connect(&process, &TPluginProcess::Finished, &loop, &QEventLoop::quit);
        if (!process.Start(error)) {
            State.SkipWithError(qPrintable(error));
            return;
        }
        loop.exec();
        if (open && open->AnsweredRequests() != count) State.SkipWithError("requests went unanswered");
    }
    State.SetItemsProcessed(State.iterations() * count);
}

void BM_PluginChannel_Bare(benchmark::State& State)
{
    TBenchSetup& setup = Setup();
    const QStringList request = THTTP_SystemHelper::RequestLines(RequestOf(int(State.range(0))));
    const int count = int(State.range(1));
    for (auto _ : State)
        for (int i = 0; i < count; ++i) {
            QString answer;
            setup.Helper.PLUGIN_ProduceSystemDataResult(request, answer);
            benchmark::DoNotOptimize(answer);
        }
    State.SetItemsProcessed(State.iterations() * count);
}

}  // namespace

BENCHMARK(BM_PluginChannel)
    ->Args({0, 2000})
    ->Args({0, 20000})
    ->Args({1, 200})
    ->Args({1, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PluginChannel_Bare)
    ->Args({0, 2000})
    ->Args({0, 20000})
    ->Args({1, 200})
    ->Args({1, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = RunQuarvoBenchmarks(argc, argv);
    GSetup.reset();
    return rc;
}
