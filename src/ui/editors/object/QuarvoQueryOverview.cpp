#include "ui/editors/object/QuarvoQueryOverview.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QFile>

qint64 ProcStatusKilobytes(const QByteArray& Text, const char* Name)
{
    const QByteArray key = QByteArray(Name) + ':';
    for (const QByteArray& line : Text.split('\n')) {
        if (!line.startsWith(key)) continue;
        QByteArray value = line.mid(key.size()).trimmed();
        if (value.endsWith("kB")) value.chop(2);
        bool ok = false;
        const qint64 kb = value.trimmed().toLongLong(&ok);
        return ok ? kb : -1;
    }
    return -1;
}

bool MemoryUseAbove(qint64 ResidentKB, qint64 AvailableKB, int Percent)
{
    if (ResidentKB < 0 || AvailableKB < 0) return false;
    const qint64 reachable = ResidentKB + AvailableKB;
    return reachable > 0 && ResidentKB * 100 > reachable * Percent;
}

bool QuarvoMemoryExhausted()
{
    const auto read = [](const char* Path) {
        QFile file(QString::fromLatin1(Path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    return MemoryUseAbove(ProcStatusKilobytes(read("/proc/self/status"), "VmRSS"),
                          ProcStatusKilobytes(read("/proc/meminfo"), "MemAvailable"), 75);
}

QString QueryOverviewSkippedHint(int Skipped, int QueryCount, const QString& TypeName)
{
    const QString text =
        GetResStringColon(3189) + QLatin1Char('\n') + GetResStringFmt(1894, {Skipped, QueryCount, TypeName});
    return WrapTextLines(text, 80).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TQueryOverviewLoad LoadQueryObjects(TYClass_Database& Database, TYClass_YQQuery& Query,
                                    const QString& ObjectTypeDesc,
                                    const std::function<bool()>& MemoryExhausted, int CheckEvery)
{
    TQueryOverviewLoad load;
    if (!Query.IsExecuted()) return load;
    load.QueryCount = Query.ObjectCount();
    // The window stops on every way out, an error included: a window left
    // running would keep every command of the program waiting.
    TQuarvoActionScope progress(true, 2110, load.QueryCount, ydaOpt_AllowCancel);
    QuarvoPtr<TYClass_DBData_Object> owner = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    TYClass_DBData_Object* access = owner.get();
    load.SharedDefinitions = std::move(owner);
    TLTO_TabSet general;
    general.set(1);
    // Each type is prepared once for the run, not once per object: the
    // preparation re-reads the type's rows and checks its tables, which
    // took three quarters of the load of a large query. The objects show
    // and edit their general data only: one copy of their type's
    // definitions serves all of them, and so their register rows and
    // general data are read for a thousand objects a statement instead of
    // two statements an object.
    const TObjectLoadOptions options = ObjectLoadOption(oblopt_LockMeasurementPoints) |
                                       ObjectLoadOption(oblopt_PrepareObjectTypeOnce) |
                                       ObjectLoadOption(oblopt_ShareObjectTypeDefinitions);
    constexpr std::size_t kLoadBatch = 1000;
    int sinceCheck = 0;
    bool stop = false;
    for (int i = 0; i < Query.ObjectCount() && !stop;) {
        std::vector<QuarvoPtr<TYClass_QuarvoEditObject>> objects;
        std::vector<TYClass_DBData_Object::TObjectLoadRequest> requests;
        std::vector<const TYClass_YQResultObject*> results;
        for (; i < Query.ObjectCount() && requests.size() < kLoadBatch; ++i) {
            const TYClass_YQResultObject* result = Query.ObjectAt(i);
            QuarvoActionTxtInc(result->VisName());
            if (QuarvoActionCancelled()) {
                load.Cancelled = true;
                stop = true;
                break;
            }
            if (result->ObjectType() != tmofot_location) continue;
            objects.push_back(TYClass_QuarvoEditObject::Edit_Create(&Database));
            requests.push_back({objects.back().get(), result->PRJID(), result->LocationID()});
            results.push_back(result);
        }
        if (requests.empty()) continue;
        access->OBJECT_LoadDataSet(Database, requests, general, {}, options);
        for (std::size_t k = 0; k < objects.size(); ++k) {
            QuarvoPtr<TYClass_QuarvoEditObject>& object = objects[k];
            object->SetUserClassName(results[k]->VisName());
            if (object->ObjectDescriptor().compare(ObjectTypeDesc, Qt::CaseInsensitive) != 0) {
                ++load.Skipped;
                continue;
            }
            load.Objects.push_back(std::move(object));
            // The objects of the batch after the one that found the memory
            // short were read already; they go again with the batch.
            if (++sinceCheck >= CheckEvery) {
                sinceCheck = 0;
                if (MemoryExhausted ? MemoryExhausted() : QuarvoMemoryExhausted()) {
                    load.MemoryAbort = true;
                    load.Cancelled = true;
                    stop = true;
                    break;
                }
            }
        }
    }
    return load;
}
