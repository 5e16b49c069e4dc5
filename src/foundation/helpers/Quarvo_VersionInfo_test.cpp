/*
 * Exercises the version data, the two parsers, the path expansion and the maker check. What
 * depends on the machine, such as the executable and its host name, is compared with values found
 * at run time. The parsers read fixture files below QUARVO_TESTDATA, and the expansion gets
 * hand-written lists plus a temporary folder, since it looks at the disk. The maker test changes
 * state shared by the whole process and empties it again at its end.
 */
#include "foundation/helpers/Quarvo_VersionInfo.h"

#include "foundation/helpers/Quarvo_VersionInfo_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VersionInformation, TheRunningProgramHasTheBuildsVersionOtherFilesHaveNone)
{
    // Resolved in the same way as in the code under test, so the constructor sees its own program.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const TVerInfo info(self);
    ASSERT_TRUE(info.HasVerInfo());
    EXPECT_EQ(info.GetTranslationCount(), 1);
    EXPECT_EQ(info.GetTranslation(0), QStringLiteral("040904E4"));
    // The table has one entry, so index 1 is the first one outside it.
    EXPECT_EQ(info.GetTranslation(1), QString());
    EXPECT_EQ(info.GetString(QStringLiteral("040904E4"), QStringLiteral("ProductName")),
              QStringLiteral("Quarvo"));
    // Lower case in both arguments shows that neither the translation nor the name is compared by
    // case. The last number is the fixed 0.
    EXPECT_EQ(info.GetString(QStringLiteral("040904e4"), QStringLiteral("fileversion")),
              QStringLiteral("%1.%2.%3.0")
                  .arg(info.FixedFileInfo().FileVersion[0])
                  .arg(info.FixedFileInfo().FileVersion[1])
                  .arg(info.FixedFileInfo().FileVersion[2]));
    // An unknown translation gives nothing even for a name that exists; the next check turns this
    // round.
    EXPECT_EQ(info.GetString(QStringLiteral("04070000"), QStringLiteral("ProductName")), QString());
    EXPECT_EQ(info.GetString(QStringLiteral("040904E4"), QStringLiteral("NoSuchName")), QString());
    EXPECT_TRUE(info.GetError().isEmpty());
    EXPECT_FALSE(GetProgramFileDescription().isEmpty());
    EXPECT_EQ(GetProgramFileDescription(),
              info.GetString(QStringLiteral("040904E4"), QStringLiteral("FileDescription")));

    // This file exists but is not the running program, so it fails the comparison of paths. The
    // missing file further down fails earlier, with an empty path.
    const TVerInfo other(QStringLiteral("/bin/sh"));
    EXPECT_FALSE(other.HasVerInfo());
    EXPECT_EQ(other.GetTranslationCount(), 0);
    EXPECT_EQ(other.GetTranslation(0), QString());
    EXPECT_EQ(other.GetString(QStringLiteral("040904E4"), QStringLiteral("ProductName")), QString());
    EXPECT_FALSE(TVerInfo(QStringLiteral("/no/such/file")).HasVerInfo());
}

TEST(MachineIdentity, ComputerName)
{
    const QString name = GetComputerNameStr(false);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QLatin1Char('.')));
    // Only the beginning is compared, because the system's name may carry a domain after the first
    // dot.
    EXPECT_TRUE(QSysInfo::machineHostName().startsWith(name));
}

TEST(MachineIdentity, NetworkMountsFromTheMountTable)
{
    QFile file(QStringLiteral(QUARVO_TESTDATA "/system/mountinfo.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray table = file.readAll();
    const QList<TMountEntry> mounts = ParseMounts(table);
    ASSERT_EQ(mounts.size(), 5);
    EXPECT_EQ(mounts.at(1).MountPoint, QStringLiteral("/mnt/data"));
    EXPECT_EQ(mounts.at(1).Source, QStringLiteral("//fileserver/Projekte"));
    // ParseMounts splits lines at blanks, so a blank can reach the result only through an
    // unescaped "\040".
    EXPECT_EQ(mounts.at(3).MountPoint, QStringLiteral("/mnt/with blank"));
    EXPECT_EQ(mounts.at(3).Source, QStringLiteral("//srv/Bohr daten"));
    QStringList shares;
    for (const TMountEntry& m : mounts)
        if (m.IsNetworkShare()) shares.append(m.MountPoint);
    // The mounts of other types must be parsed as well but not count as shares.
    EXPECT_EQ(shares, (QStringList{QStringLiteral("/mnt/data"), QStringLiteral("/mnt/with blank")}));
}

TEST(MachineIdentity, DiskSharesOfTheFileSharingConfiguration)
{
    QFile file(QStringLiteral(QUARVO_TESTDATA "/system/smb.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString config = QString::fromUtf8(file.readAll());
    // The computer name is passed in, so the expected network paths do not depend on the machine
    // running the test.
    const QList<TNetworkShareEntry> shares = ParseSambaDiskShares(config, QStringLiteral("host1"));
    ASSERT_EQ(shares.size(), 2);
    EXPECT_EQ(shares.at(0).LocalPath, QStringLiteral("/srv/projekte"));
    EXPECT_EQ(shares.at(0).NetworkPath, QStringLiteral("//host1/Projekte"));
    EXPECT_EQ(shares.at(1).LocalPath, QStringLiteral("/srv/archiv"));
    EXPECT_EQ(shares.at(1).NetworkPath, QStringLiteral("//host1/Archiv"));
}

TEST(MachineIdentity, ExpandToUNCPath)
{
    QTemporaryDir tmp;
    const QString shared = tmp.path() + QStringLiteral("/shared");
    // The folder has to be real: a path below a share expands only when its parent folder exists.
    // "a.sqlite" itself is not created, which shows that the file may be missing.
    QDir().mkpath(shared + QStringLiteral("/db"));
    // A local mount lies inside the network mount here, so that the choice of the innermost one is
    // put to the test.
    const QList<TMountEntry> mounts{
        {QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1")},
        {QStringLiteral("/mnt/data"), QStringLiteral("cifs"), QStringLiteral("//fileserver/Projekte")},
        {QStringLiteral("/mnt/data/local"), QStringLiteral("ext4"), QStringLiteral("/dev/sdb1")},
        // Sources that name no server are not shares: the joined path
        // would lose its "//" and look local ("/2023/x").
        {QStringLiteral("/mnt/noserver"), QStringLiteral("cifs"), QStringLiteral("//")},
        {QStringLiteral("/mnt/slashes"), QStringLiteral("smb3"), QStringLiteral("///x")}};
    // The first share fits none of the paths; the search has to go on to the second.
    const QList<TNetworkShareEntry> shares{{QStringLiteral("/nowhere"), QStringLiteral("//host1/x")},
                                           {shared, QStringLiteral("//host1/Shared")}};
    // The result is what the path must hold after the call, also where no network form is found.
    struct Case {
        QString path;
        bool network;
        QString result;
    };
    // "/mnt/database/x.db" shares its first letters with "/mnt/data" but only "/" lies above it,
    // and "sharedX" does the same for the share. The path with ".." leaves the network mount once
    // it is cleaned, so it has to stay local.
    const Case cases[] = {
        {QStringLiteral("/mnt/data/2023/Bohr.mdb"), true,
         QStringLiteral("//fileserver/Projekte/2023/Bohr.mdb")},
        {QStringLiteral("/mnt/data"), true, QStringLiteral("//fileserver/Projekte")},
        {QStringLiteral("/mnt/data/local/x.db"), false, QStringLiteral("/mnt/data/local/x.db")},
        {QStringLiteral("/mnt/database/x.db"), false, QStringLiteral("/mnt/database/x.db")},
        {shared + QStringLiteral("/db/a.sqlite"), true, QStringLiteral("//host1/Shared/db/a.sqlite")},
        {shared + QStringLiteral("/missing/a.sqlite"), false, shared + QStringLiteral("/missing/a.sqlite")},
        {tmp.path() + QStringLiteral("/sharedX/a"), false, tmp.path() + QStringLiteral("/sharedX/a")},
        {QStringLiteral("/mnt/data/../other/./x"), false, QStringLiteral("/mnt/other/x")},
        {QStringLiteral("/mnt/noserver/2023/x"), false, QStringLiteral("/mnt/noserver/2023/x")},
        {QStringLiteral("/mnt/slashes/y"), false, QStringLiteral("/mnt/slashes/y")},
    };
    for (const Case& c : cases) {
        // Works on a copy because the call overwrites its argument.
        QString path = c.path;
        EXPECT_EQ(ExpandToUNCPathWith(path, mounts, shares), c.network) << c.path.toStdString();
        EXPECT_EQ(path, c.result);
    }
    // Without mounts and shares the answer is false, yet the relative path still becomes absolute.
    QString relative = QStringLiteral("rel/x.txt");
    EXPECT_FALSE(ExpandToUNCPathWith(relative, {}, {}));
    EXPECT_EQ(relative, QDir::current().absoluteFilePath(QStringLiteral("rel/x.txt")));
}

TEST(MachineIdentity, MakerMachineOnlyByTheConfiguredNames)
{
    SetMakerEnvironment({}, {});
    EXPECT_FALSE(IsMakerMachine());
    SetMakerEnvironment({}, {QStringLiteral("other-host")});
    EXPECT_FALSE(IsMakerMachine());
    // The upper-case name matches because case is ignored. Workstations are checked before shares,
    // so the share that does not exist plays no part.
    SetMakerEnvironment({QStringLiteral("//no-such-server/support")}, {GetComputerNameStr(false).toUpper()});
    EXPECT_TRUE(IsMakerMachine());
    // With the workstation gone only the share could match, and the test program does not run from
    // it.
    SetMakerEnvironment({QStringLiteral("//no-such-server/support")}, {});
    EXPECT_FALSE(IsMakerMachine());
    // Restores the start value, since the lists would otherwise stay set for tests that run later
    // in the process.
    SetMakerEnvironment({}, {});
}

}  // namespace
