// libFuzzer target of the ".CON" files (`make fuzz`): a system database's
// settings file is shared by every user of an installation and copied
// between installations. The input is such a file, read whole and for its
// DDL words only into settings that hold values already. A file that is
// refused (an EPlatformError) leaves them as they were; settings that were
// read store and read back to the same stream.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "foundation/Quarvo_FoundationClasses.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray StreamBytes(TYClass_DatabaseSettings& Settings)
{
    TQuarvoStream s;
    Settings.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

QuarvoPtr<TYClass_DatabaseSettings> Filled()
{
    auto s = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    s->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=/data/site.db"));
    s->SetDatabaseType(FDC_DataBase);
    s->SetYOMGroup(QStringLiteral("North"));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        return true;
    }();
    (void)registered;
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Fuzz.CON"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (const bool ddlOnly : {false, true}) {
        QuarvoPtr<TYClass_DatabaseSettings> settings = Filled();
        const QByteArray before = StreamBytes(*settings);
        try {
            settings->ReadConfigFileParams(file, ddlOnly);
        } catch (const EPlatformError&) {
            if (StreamBytes(*settings) != before) __builtin_trap();
            continue;
        }
        const QByteArray read = StreamBytes(*settings);
        auto again = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        TQuarvoStream s(read);
        again->LoadQuarvoClassFromStream(s);
        if (StreamBytes(*again) != read) __builtin_trap();
    }
    return 0;
}
