#include "commands/database/Meth_DatabaseTestConnection.h"

#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The count of the workers that run, for the wait at the end.
struct TConnectionTestWorkers {
    std::mutex Lock;
    std::condition_variable Ended;
    int Running = 0;
};

TConnectionTestWorkers& ConnectionTestWorkers()
{
    // Never freed: a worker may still end while statics go away.
    static auto* workers = new TConnectionTestWorkers;
    return *workers;
}

// What a worker hands back; the window's thread reads Error only once Done
// is set, and not at all after a Cancel.
struct TConnectionTestOutcome {
    std::atomic<bool> Done{false};
    std::exception_ptr Error;
};

// How often the waiting thread looks at the worker and the Cancel button.
constexpr int kPollMilliseconds = 20;

}  // namespace

bool RunConnectionTest(const QString& Name, const QString& ConnectionText, int TimeoutSeconds)
{
    // Made here, where the classes are registered; opened, closed and freed
    // on the worker, as a connection belongs to the thread that opened it.
    std::unique_ptr<TYDOBASDatabase> database = TYDODatabase::Create(FDC_DataBase, Name);
    database->SetConnectTimeoutSeconds(TimeoutSeconds);
    auto outcome = std::make_shared<TConnectionTestOutcome>();
    TConnectionTestWorkers& workers = ConnectionTestWorkers();
    {
        std::lock_guard lock(workers.Lock);
        ++workers.Running;
    }
    try {
        std::thread([database = std::move(database), text = ConnectionText, outcome]() mutable {
            {
                // Everything of the test goes before the count falls, so
                // that nothing of it outlives the wait at the end; the
                // clear secret too.
                std::unique_ptr<TYDOBASDatabase> db = std::move(database);
                const QString connection = std::move(text);
                std::shared_ptr<TConnectionTestOutcome> result = std::move(outcome);
                try {
                    // A test is an opening: a SQLite file it names must be a
                    // database, and none is made where there was none.
                    db->YDO_CheckDatabaseFileExists(connection);
                    db->YDO_OpenConnection(connection, QString(), false);
                    db->YDO_CloseDataBase();
                } catch (...) {
                    result->Error = std::current_exception();
                }
                db.reset();
                result->Done.store(true, std::memory_order_release);
            }
            TConnectionTestWorkers& all = ConnectionTestWorkers();
            {
                std::lock_guard lock(all.Lock);
                --all.Running;
            }
            all.Ended.notify_all();
        }).detach();
    } catch (...) {
        std::lock_guard lock(workers.Lock);
        --workers.Running;
        throw;
    }

    {
        const TQuarvoActionScope progress(true, 3073, 0, ydaOpt_AllowCancel);
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(kPollMilliseconds);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (outcome->Done.load(std::memory_order_acquire) || QuarvoActionCancelled()) loop.quit();
        });
        poll.start();
        loop.exec();
    }
    // Cancelled: the worker keeps its outcome and ends by itself.
    if (!outcome->Done.load(std::memory_order_acquire)) return false;
    if (outcome->Error) std::rethrow_exception(outcome->Error);
    return true;
}

int RunningConnectionTests()
{
    TConnectionTestWorkers& workers = ConnectionTestWorkers();
    std::lock_guard lock(workers.Lock);
    return workers.Running;
}

void WaitForConnectionTests()
{
    TConnectionTestWorkers& workers = ConnectionTestWorkers();
    std::unique_lock lock(workers.Lock);
    workers.Ended.wait(lock, [&] { return workers.Running == 0; });
}
