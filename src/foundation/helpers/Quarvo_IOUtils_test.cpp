/*
 * Exercises the file helpers on a real disk and checks their results by separate means, such as
 * stat or a fresh read. Tests built on the fixture get a temporary folder, fill it with files of
 * chosen content, age and permissions, call a helper and then look at what is left there. The
 * temporary-file tests also point TMPDIR at that folder, so the helper's own folder lands inside
 * it. The tests of file names use no fixture and mostly compare strings from tables of cases.
 */
#include "foundation/helpers/Quarvo_IOUtils.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// gtest builds a new fixture object for each test, so each one starts with an empty folder, which
// QTemporaryDir removes with its contents when the object goes. Tests can therefore reuse names
// like "s.txt" freely.
class FilesTest : public ::testing::Test {
protected:
    TestResourceTable texts;
    QTemporaryDir tmp;

    // Joins the texts without tidying them, so a trailing slash in rel is kept. The test of the
    // temporary folder relies on that for its expected name.
    QString Path(const QString& rel) const { return tmp.path() + QLatin1Char('/') + rel; }

    // Creates missing parent folders and truncates a file that is already there. An mtimeSeconds
    // of 0 means the file keeps the time of writing.
    QString Write(const QString& rel, const QByteArray& content = "x", qint64 mtimeSeconds = 0) const
    {
        const QString name = Path(rel);
        QDir().mkpath(QFileInfo(name).path());
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // The age is set after close(), because flushing buffered bytes would move the
        // modification time back to now.
        if (mtimeSeconds) SetMtime(name, mtimeSeconds);
        return name;
    }
    // Returns void because ASSERT_EQ leaves the function with a plain return, which a function
    // with a result can't compile.
    static void SetMtime(const QString& name, qint64 seconds)
    {
        // The two entries are access and modification time. Zero nanoseconds let the tests compare
        // ages exactly in whole seconds.
        struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0), 0);
    }
    static qint64 Mtime(const QString& name)
    {
        struct stat st {};
        // A failed stat gives -1, so a missing file doesn't match the ages the tests expect.
        return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? qint64(st.st_mtim.tv_sec) : -1;
    }
    static mode_t Mode(const QString& name)
    {
        // The structure starts zeroed, so a failed stat yields mode 0 and not leftover memory.
        struct stat st {};
        ::stat(QFile::encodeName(name).constData(), &st);
        // Drops the file type and special bits, so a regular file of mode 0100644 gives 0644.
        return st.st_mode & 0777;
    }
    static QByteArray Read(const QString& name)
    {
        QFile f(name);
        // The marker text keeps a file that can't be opened apart from an empty one, which reads
        // as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Cuts the temporary folder and the slash behind it, so expected lists can be written without
    // the random folder name. The names must lie inside that folder, as the prefix isn't checked.
    QStringList Relative(const QStringList& names) const
    {
        QStringList r;
        for (const QString& n : names)
            r.append(n.mid(tmp.path().size() + 1));
        return r;
    }
};

// ---- File lists ------------------------------------------------------------

TEST_F(FilesTest, FileListCollectsEachFileOnceSortedOverFoldersAndMasks)
{
    Write(QStringLiteral("A/b.txt"));
    Write(QStringLiteral("A/C.TXT"));
    Write(QStringLiteral("A/a.doc"));
    Write(QStringLiteral("A/.hidden.txt"));
    Write(QStringLiteral("A/sub/deep.txt"));
    Write(QStringLiteral("B/a.txt"));
    // Two files whose names differ only in case are both kept.
    Write(QStringLiteral("B/A.txt"));

    // The old entry must be gone after the call, which shows that the list is replaced and not
    // extended.
    QStringList list{QStringLiteral("stale")};
    // The folder text has blanks around a separator, an empty part and a folder that doesn't
    // exist, and none of them may stop the search. The two masks differ only in case, yet each
    // file may appear once.
    GetFileList(Path(QStringLiteral("A")) + QStringLiteral(" ; ") + Path(QStringLiteral("B")) +
                    QStringLiteral(";;") + Path(QStringLiteral("missing")),
                QStringLiteral("*.txt;*.TXT"), list, false);
    // The order within a folder ignores case, as b.txt stands before C.TXT. Names equal but for
    // case fall back to the exact order, so A.txt precedes a.txt.
    EXPECT_EQ(Relative(list),
              (QStringList{QStringLiteral("A/.hidden.txt"), QStringLiteral("A/b.txt"),
                           QStringLiteral("A/C.TXT"), QStringLiteral("B/A.txt"), QStringLiteral("B/a.txt")}));

    // One lower-case mask still finds C.TXT, so masks ignore case here even though the file system
    // may not. The last argument now brings in the sub-folder.
    GetFileList(Path(QStringLiteral("A")), QStringLiteral("*.txt"), list, true);
    EXPECT_EQ(Relative(list), (QStringList{QStringLiteral("A/.hidden.txt"), QStringLiteral("A/b.txt"),
                                           QStringLiteral("A/C.TXT"), QStringLiteral("A/sub/deep.txt")}));

    // "*.*" is every file, also one without an extension; "?" is one character.
    Write(QStringLiteral("A/README"));
    GetFileList(Path(QStringLiteral("A")), QStringLiteral("*.*"), list, false);
    // The five are .hidden.txt, b.txt, C.TXT, a.doc and README. The folder "sub" and the file in
    // it don't count.
    EXPECT_EQ(list.size(), 5);
    GetFileList(Path(QStringLiteral("A")), QStringLiteral("?.doc"), list, false);
    EXPECT_EQ(Relative(list), QStringList{QStringLiteral("A/a.doc")});
}

TEST_F(FilesTest, FileListFolderTextDecidesWhetherTheListIsCleared)
{
    Write(QStringLiteral("A/b.txt"));
    QStringList list{QStringLiteral("kept")};
    // An empty folder text leaves the list alone. Text made up of blanks and separators names no
    // folder either, but it does clear the list, as the second call shows.
    GetFileList(QString(), QStringLiteral("*.txt"), list, false);
    EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
    GetFileList(QStringLiteral("  ; ;"), QStringLiteral("*.txt"), list, false);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(FilesTest, SubDirectoriesSkipHiddenAndLinkedFolders)
{
    QDir().mkpath(Path(QStringLiteral("r/b/b2")));
    QDir().mkpath(Path(QStringLiteral("r/A")));
    QDir().mkpath(Path(QStringLiteral("r/.hid/inner")));
    // The link leads back to its own parent, so a search that followed it would go round through
    // r/loop/loop. The expected lists leave the link out even when hidden folders are wanted.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("r")), Path(QStringLiteral("r/loop"))));

    QStringList list;
    // Of the two flags, the first asks for deeper levels and the second for hidden folders. With
    // the second on, folders below a hidden one are listed too, as r/.hid/inner shows.
    GetSubDirectories(Path(QStringLiteral("r")), list, true, false);
    EXPECT_EQ(Relative(list),
              (QStringList{QStringLiteral("r/A"), QStringLiteral("r/b"), QStringLiteral("r/b/b2")}));
    list.clear();
    GetSubDirectories(Path(QStringLiteral("r")), list, true, true);
    EXPECT_EQ(Relative(list),
              (QStringList{QStringLiteral("r/.hid"), QStringLiteral("r/.hid/inner"), QStringLiteral("r/A"),
                           QStringLiteral("r/b"), QStringLiteral("r/b/b2")}));
    list.clear();
    GetSubDirectories(Path(QStringLiteral("r")), list, false, false);
    // Only r/A and r/b remain, since r/b/b2 is one level further down.
    EXPECT_EQ(list.size(), 2);
}

// ---- Copies and moves -----------------------------------------------------

TEST_F(FilesTest, CopyIfNewerFollowsTheAgeRulesOfEachMode)
{
    struct Case {
        int mode;
        // Seconds added to a common base, so the larger number is the newer file: 2000 against
        // 1000 means a source 1000 seconds newer than the target.
        qint64 sourceAge, targetAge;
        bool copies;
    };
    // Mode 0 copies when the source is newer or equally old, mode 1 only when it is newer, and
    // mode 2 whatever the ages. The unknown mode 7 copies nothing, even with a newer source.
    const Case cases[] = {
        {0, 1000, 1000, true},  {0, 2000, 1000, true}, {0, 1000, 2000, false},
        {1, 1000, 1000, false}, {1, 2000, 1000, true}, {1, 1000, 2000, false},
        {2, 1000, 1000, true},  {2, 1000, 2000, true}, {7, 2000, 1000, false},
    };
    const qint64 base = 1'600'000'000;
    for (const Case& c : cases) {
        // Both files are written anew in each round, so a copy made by one case can't affect the
        // next.
        const QString source = Write(QStringLiteral("s.txt"), "new", base + c.sourceAge);
        const QString target = Write(QStringLiteral("t.txt"), "old", base + c.targetAge);
        EXPECT_EQ(CopyFileIfNewer(source, target, c.mode), c.copies)
            << "mode " << c.mode << " ages " << c.sourceAge << "/" << c.targetAge;
        // The content is checked besides the result, so a helper that reports a copy without
        // making one is caught.
        EXPECT_EQ(Read(target), c.copies ? QByteArray("new") : QByteArray("old"));
    }
}

TEST_F(FilesTest, CopyIfNewerCopiesToAMissingTargetAndIgnoresAMissingSource)
{
    const QString source = Write(QStringLiteral("s.txt"), "data", 1'600'000'000);
    // Neither folder of this path exists yet, so the helper has to create both.
    const QString target = Path(QStringLiteral("new/folder/t.txt"));
    EXPECT_TRUE(CopyFileIfNewer(source, target, 1));
    EXPECT_EQ(Read(target), QByteArray("data"));
    // The copy keeps the source's age, so a second run in mode 1 sees nothing newer.
    EXPECT_EQ(Mtime(target), 1'600'000'000);
    EXPECT_FALSE(CopyFileIfNewer(source, target, 1));
    // Mode 2 disregards age, so the false result can only come from the missing source.
    EXPECT_FALSE(CopyFileIfNewer(Path(QStringLiteral("none.txt")), target, 2));
}

TEST_F(FilesTest, CopyOverwriteGivesAWritableCopyOfAReadOnlySource)
{
    const QString source = Write(QStringLiteral("ro.txt"), "content", 1'500'000'000);
    // If the copy took over the permissions along with the content, the target would be read-only
    // too and the check of S_IWUSR below would fail.
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0444), 0);
    const QString target = Write(QStringLiteral("target.txt"), "old");
    CopyFileOverwrite(source, target);
    EXPECT_EQ(Read(target), QByteArray("content"));
    EXPECT_TRUE(Mode(target) & S_IWUSR);
    // Unlike the permissions, the modification time does come from the source.
    EXPECT_EQ(Mtime(target), 1'500'000'000);
}

TEST_F(FilesTest, CopyOverwriteFailuresNameTheFileAndKeepTheTarget)
{
    try {
        CopyFileOverwrite(Path(QStringLiteral("missing.txt")), Path(QStringLiteral("t.txt")));
        // FAIL() records the failure and returns from the test. It doesn't throw, so the catch
        // below can't swallow it.
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1044);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("missing.txt")));
    }
    // A failed copy must not leave an empty or partial target behind.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("t.txt"))));

    // A target marked read-only is not replaced; the error carries line 1709.
    const QString source = Write(QStringLiteral("s.txt"), "new");
    const QString target = Write(QStringLiteral("locked.txt"), "old");
    ::chmod(QFile::encodeName(target).constData(), 0444);
    // A POSIX rename asks for write permission on the folder and not on the file it replaces. The
    // refusal therefore has to come from the helper looking at the target's own mode.
    try {
        CopyFileOverwrite(source, target);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        // ASSERT stops the test when the count differs, because at(1) on a shorter list would
        // abort the whole program.
        ASSERT_EQ(e.Errors().size(), 2);
        EXPECT_EQ(e.Errors().at(1), QStringLiteral("The file %1 could not be created.").arg(target));
    }
    EXPECT_EQ(Read(target), QByteArray("old"));

    // A folder in the target's place fails without losing it.
    QDir().mkpath(Path(QStringLiteral("dir/inner")));
    EXPECT_THROW(CopyFileOverwrite(source, Path(QStringLiteral("dir"))), EQuarvoError);
    // The inner folder shows that "dir" is still the same folder and wasn't removed and made
    // again.
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("dir/inner"))).isDir());
}

TEST_F(FilesTest, CopyFolderRebuildsTheTreeClearsReadOnlyTargetsAndDeletesSources)
{
    Write(QStringLiteral("src/a.txt"), "a");
    // Doesn't fit the mask "*.txt", so it must be neither copied nor deleted from the source.
    Write(QStringLiteral("src/skip.doc"), "d");
    Write(QStringLiteral("src/sub/b.txt"), "b");
    // A hidden branch without any file, to show that folders are rebuilt for their own sake.
    QDir().mkpath(Path(QStringLiteral("src/.empty/inner")));
    const QString lockedTarget = Write(QStringLiteral("dst/sub/b.txt"), "old b");
    ::chmod(QFile::encodeName(lockedTarget).constData(), 0444);

    // Without clearing, the read-only file of the sub-folder stops the copy.
    EXPECT_THROW(CopyFolder(Path(QStringLiteral("src")), Path(QStringLiteral("dst")), QStringLiteral("*.txt"),
                            true, 2, false, false),
                 EQuarvoError);
    EXPECT_EQ(Read(lockedTarget), QByteArray("old b"));

    // With both final flags on, the same call now replaces the read-only target and removes the
    // sources it copied.
    CopyFolder(Path(QStringLiteral("src")), Path(QStringLiteral("dst")), QStringLiteral("*.txt"), true, 2,
               true, true);
    EXPECT_EQ(Read(Path(QStringLiteral("dst/a.txt"))), QByteArray("a"));
    EXPECT_EQ(Read(lockedTarget), QByteArray("b"));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("dst/.empty/inner"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("dst/skip.doc"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("src/a.txt"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("src/sub/b.txt"))));
    // Deleting sources covers copied files only, so the file the mask passed over stays.
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("src/skip.doc"))));
}

TEST_F(FilesTest, MoveNamesTheMissingSourceAndNeverReplacesATarget)
{
    try {
        MoveFileChecked(Path(QStringLiteral("none")), Path(QStringLiteral("t")));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1044);
    }
    const QString source = Write(QStringLiteral("s.txt"), "s");
    const QString target = Write(QStringLiteral("t.txt"), "t");
    try {
        // A plain POSIX rename would silently replace t.txt, so the helper has to refuse by
        // itself. The different contents "s" and "t" show afterwards that neither file was
        // touched.
        MoveFileChecked(source, target);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors().last(), QStringLiteral("The file %1 could not be created.").arg(target));
    }
    EXPECT_EQ(Read(source), QByteArray("s"));
    EXPECT_EQ(Read(target), QByteArray("t"));
    MoveFileChecked(source, Path(QStringLiteral("moved.txt")));
    EXPECT_EQ(Read(Path(QStringLiteral("moved.txt"))), QByteArray("s"));
    EXPECT_FALSE(QFileInfo::exists(source));

    // The result is the new full name, with the old extension replaced: moved.txt becomes
    // moved.bak.
    EXPECT_EQ(MoveFileToExt(Path(QStringLiteral("moved.txt")), QStringLiteral(".bak")),
              Path(QStringLiteral("moved.bak")));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("moved.bak"))));
}

// ---- Single files ----------------------------------------------------------

TEST_F(FilesTest, SizesAgesAndSmallFileOperations)
{
    // For a missing file the size is -1, which differs from the 0 of an empty file, the date is
    // 0.0 and deleting reports false. None of these calls throws.
    EXPECT_EQ(GetFileSize64(Path(QStringLiteral("none"))), -1);
    EXPECT_EQ(GetFileDateTime(Path(QStringLiteral("none"))), 0.0);
    EXPECT_FALSE(TryDeleteFile(Path(QStringLiteral("none"))));

    const QString name = Write(QStringLiteral("f.bin"), QByteArray(1234, 'x'));
    EXPECT_EQ(GetFileSize64(name), 1234);
    // 15 March 2021 10:30 local time is day 44270 + 0.4375.
    ASSERT_TRUE(SetFileDateTime(name, 44270.4375));
    // The tolerance of 1e-8 days is just under a millisecond.
    EXPECT_NEAR(GetFileDateTime(name), 44270.4375, 1e-8);
    const QDateTime local(QDate(2021, 3, 15), QTime(10, 30));
    // Compares with Qt's own conversion of the same local time. Outside UTC, a day number read as
    // UTC would miss this value by the zone offset.
    EXPECT_EQ(Mtime(name), local.toSecsSinceEpoch());

    const QString log = Path(QStringLiteral("logs/new.log"));
    // Takes the name of the file but creates only the folder "logs". The first append creates the
    // file itself.
    ForceFileDirectory(log);
    AppendLineToFile(log, QStringLiteral("Grüße"));
    AppendLineToFile(log, QStringLiteral("2"));
    // Text is stored as UTF-8 with no byte order mark, and each appended line ends in CR LF on
    // this platform too.
    EXPECT_EQ(Read(log), QStringLiteral("Grüße\r\n2\r\n").toUtf8());
    // The log has content at this point, so the call must empty an existing file.
    CreateEmptyFile(log);
    EXPECT_EQ(GetFileSize64(log), 0);
    EXPECT_TRUE(TryDeleteFile(log));

    Write(QStringLiteral("sib/a.ygf"));
    // The file is not counted as its own sibling.
    EXPECT_FALSE(HasSiblingFilesWithSameName(Path(QStringLiteral("sib/a.ygf"))));
    // Matches a.ygf in its base name apart from case, and differs in extension.
    Write(QStringLiteral("sib/A.bak"));
    Write(QStringLiteral("sib/ab.ygf"));
    EXPECT_TRUE(HasSiblingFilesWithSameName(Path(QStringLiteral("sib/a.ygf"))));
}

TEST_F(FilesTest, ForceFileDirectoryRaises2759WhenTheFolderCannotBeMade)
{
    // A regular file can't hold a folder, so creating one below it fails whatever rights the test
    // runs with.
    const QString blocker = Write(QStringLiteral("plain.txt"));
    const QString name = blocker + QStringLiteral("/sub/x.txt");
    try {
        ForceFileDirectory(name);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2759);
        // The message carries the full file name that was passed in, not just its folder part.
        EXPECT_EQ(e.Message(), QStringLiteral("The directory '%1' could not be created.").arg(name));
    }
    // A bare name has no folder part, so there is nothing to create and no error.
    EXPECT_NO_THROW(ForceFileDirectory(QStringLiteral("bare-name.txt")));
}

// ---- Temporary files -------------------------------------------------------

class TempFilesTest : public FilesTest {
protected:
    // Read while the fixture is constructed, before SetUp changes the variable. qgetenv returns a
    // null array for an unset variable and an empty one for a variable set to nothing.
    QByteArray savedTmpDir = qgetenv("TMPDIR");
    // The folder tmp already exists by now, so it was created under the original TMPDIR and isn't
    // affected by the change.
    void SetUp() override { qputenv("TMPDIR", QFile::encodeName(tmp.path())); }
    void TearDown() override
    {
        // Tests for null rather than empty, so that a variable that was set to nothing is restored
        // as such and not removed.
        if (savedTmpDir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmpDir);
    }
};

TEST_F(TempFilesTest, TemporaryFilesLiveInAPrivateFolderAndGoAtShutdown)
{
    const QString folder = GetTempFolder();
    // For user id 1000 the folder is "quarvo-1000/" with its trailing slash, so file names can be
    // appended directly.
    EXPECT_EQ(folder, Path(QStringLiteral("quarvo-%1/").arg(::geteuid())));
    EXPECT_EQ(Mode(folder), 0700u);

    InitTempFileList();
    const QString a = CreateTempFileName();
    const QString b = CreateTempFileName();
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QLatin1String("QVR")));
    EXPECT_TRUE(a.startsWith(folder));
    // Size 0 and not -1 shows that the call creates the file and doesn't merely invent a name.
    EXPECT_EQ(GetFileSize64(a), 0);
    AddToTempFileList(a);
    AddToTempFileList(b);
    TryDeleteFile(b);  // a listed file that is already gone is no failure
    DoneTempFileList();
    EXPECT_FALSE(QFileInfo::exists(a));
    // The list must end up empty although one of its two files was already gone.
    EXPECT_TRUE(TempFileList().isEmpty());
}

TEST_F(TempFilesTest, ListedFilesAreDeletedWhenTheProgramEndsWithoutShutdown)
{
    const QString name = Write(QStringLiteral("left-behind.tmp"));
    // The block runs in a child process with its own copy of the list, while the disk is shared.
    // std::exit runs exit handlers and static destructors, so the clean-up can work without
    // DoneTempFileList.
    EXPECT_EXIT(
        {
            AddToTempFileList(name);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST_F(TempFilesTest, AFolderPlantedByAnotherUserOrALinkIsNotUsed)
{
    // Has no trailing slash because it names the link itself. The comparison further down adds one
    // to match the form GetTempFolder returns.
    const QString expected = Path(QStringLiteral("quarvo-%1").arg(::geteuid()));
    QDir().mkpath(Path(QStringLiteral("elsewhere")));
    // The link stands exactly where the helper would put its folder. It has to choose another one,
    // again with mode 0700, instead of writing through the link.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("elsewhere")), expected));
    const QString folder = GetTempFolder();
    EXPECT_NE(folder, expected + QLatin1Char('/'));
    EXPECT_TRUE(FolderExists(folder));
    EXPECT_EQ(Mode(folder), 0700u);
    const QString file = CreateTempFileName();
    EXPECT_FALSE(file.startsWith(Path(QStringLiteral("elsewhere"))));
    EXPECT_TRUE(file.startsWith(folder));
    // This file was never added to the list, so the test deletes it itself.
    TryDeleteFile(file);
}

// ---- File names ------------------------------------------------------------

TEST(FileNames, PartsOfNames)
{
    struct Case {
        const char* path;
        const char* nameNoExt;
        const char* noExt;
        const char* extNoDot;
        const char* lastPart;
    };
    // Only the last dot starts an extension, so archive.tar.gz keeps "archive.tar", and the dot in
    // the folder data.v2 doesn't count. Backslashes separate folders here too. A trailing slash
    // leaves the file name empty, while the last part is still "folder".
    const Case cases[] = {
        {"/data/a.ygf", "a", "/data/a", "ygf", "a.ygf"},
        {"/data/archive.tar.gz", "archive.tar", "/data/archive.tar", "gz", "archive.tar.gz"},
        {"/data.v2/readme", "readme", "/data.v2/readme", "", "readme"},
        {"C:\\l\\main.ylo", "main", "C:\\l\\main", "ylo", "main.ylo"},
        {"/data/folder/", "", "/data/folder/", "", "folder"},
        {"name..ext", "name.", "name.", "ext", "name..ext"},
        {"plain", "plain", "plain", "", "plain"},
    };
    for (const Case& c : cases) {
        const QString p = QString::fromUtf8(c.path);
        EXPECT_EQ(ExtractFileNameNoExt(p), QString::fromUtf8(c.nameNoExt)) << c.path;
        EXPECT_EQ(RemoveFileExt(p), QString::fromUtf8(c.noExt)) << c.path;
        EXPECT_EQ(ExtractFileExtNoDot(p), QString::fromUtf8(c.extNoDot)) << c.path;
        EXPECT_EQ(LastPathPart(p), QString::fromUtf8(c.lastPart)) << c.path;
    }
    EXPECT_EQ(ChangeFileExtension(QStringLiteral("/d/a.ygf"), QStringLiteral(".bak")),
              QStringLiteral("/d/a.bak"));
    // The dot belongs to the folder, so the extension is appended to the name and nothing is cut.
    EXPECT_EQ(ChangeFileExtension(QStringLiteral("/d.x/a"), QStringLiteral(".bak")),
              QStringLiteral("/d.x/a.bak"));
    // Dots are replaced as well, so an extension has to be added after this call and not before
    // it.
    EXPECT_EQ(MakeValidFileName(QStringLiteral("a:b.c")), QStringLiteral("a_b_c"));
    EXPECT_EQ(MakeValidFileName(QStringLiteral("?<>|\"'*.,/\\:;ok")), QStringLiteral("_____________ok"));
    // The result ends in exactly one slash, whether or not the two parts bring their own.
    EXPECT_EQ(CombineFolder(QStringLiteral("/data"), QStringLiteral("sub")), QStringLiteral("/data/sub/"));
    EXPECT_EQ(CombineFolder(QStringLiteral("/data/"), QStringLiteral("sub/")), QStringLiteral("/data/sub/"));
}

TEST(FileNames, ShortenPathKeepsFirstAndLastFolder)
{
    struct Case {
        const char* name;
        // The length to aim for, not a hard limit: with 20, the second case still returns 27
        // characters because the first folder, last folder and file name are kept.
        int max;
        const char* result;
    };
    // A drive counts as the first folder, so "data" is dropped after "C:". With only two folders
    // there is nothing between them to leave out, and the name stays whole even for a limit of 5.
    const Case cases[] = {
        {"C:\\data\\projects\\2023\\boreholes\\log.ygf", 20, "C:\\...\\boreholes\\log.ygf"},
        {"/data/projects/2023/boreholes/log.ygf", 20, "/data/.../boreholes/log.ygf"},
        {"/data/projects/2023/boreholes/", 10, "/data/.../boreholes/"},
        {"/data/projects/log.ygf", 5, "/data/projects/log.ygf"},
        {"/data/projects/2023/boreholes/log.ygf", 100, "/data/projects/2023/boreholes/log.ygf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenPath(QString::fromUtf8(c.name), c.max), QString::fromUtf8(c.result)) << c.name;
}

TEST(FileNames, RelativeAndAbsoluteNamesOfEmbeddedLayouts)
{
    struct Case {
        const char* base;
        const char* name;
        const char* absolute;
    };
    // The base is a file and names are resolved from its folder, so "../sub/x.ylo" from
    // /l/main.ylo gives /sub/x.ylo. An absolute name ignores the base but still has its "." and
    // ".." parts resolved.
    const Case cases[] = {
        {"/l/main.ylo", "..\\sub\\x.ylo", "/sub/x.ylo"},
        {"/l/main.ylo", "../sub/x.ylo", "/sub/x.ylo"},
        {"/l/main.ylo", "x.ylo", "/l/x.ylo"},
        {"/l/main.ylo", "./a/./b/../x.ylo", "/l/a/x.ylo"},
        {"/l/main.ylo", "/abs/./p/../x.ylo", "/abs/x.ylo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeAbsoluteFileName(QString::fromUtf8(c.base), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.absolute))
            << c.name;

    const QString base = QStringLiteral("/proj/layouts/main.ylo");
    // Each target goes to a relative name and back, and must return unchanged. The last one shares
    // nothing with the base but the root and must still become relative.
    for (const char* target : {"/proj/layouts/x.ylo", "/proj/other/deep/x.ylo", "/elsewhere/x.ylo"}) {
        const QString t = QString::fromUtf8(target);
        const QString rel = MakeRelativeFileName(base, t);
        EXPECT_FALSE(rel.startsWith(QLatin1Char('/'))) << target;
        EXPECT_EQ(MakeAbsoluteFileName(base, rel), t) << target;
    }
    EXPECT_EQ(MakeRelativeFileName(base, QStringLiteral("/proj/other/x.ylo")),
              QStringLiteral("../other/x.ylo"));
    EXPECT_EQ(MakeRelativeFileName(base, QStringLiteral("/proj/layouts/x.ylo")), QStringLiteral("x.ylo"));
}

TEST(FileNames, FileTypeNames)
{
    TestResourceTable texts;
    EXPECT_EQ(GetFileTypeName(QString()), QString());
    EXPECT_EQ(GetFileTypeName(QStringLiteral(".")), QString());
    // An extension without a known type falls back to its own text plus " - File", with or without
    // the leading dot.
    EXPECT_EQ(GetFileTypeName(QStringLiteral("qzx")), QStringLiteral("qzx - File"));
    EXPECT_EQ(GetFileTypeName(QStringLiteral(".qzx")), QStringLiteral("qzx - File"));
    // The wording for a known type is left open; the test only asks for some text other than the
    // fallback.
    const QString txt = GetFileTypeName(QStringLiteral(".txt"));
    EXPECT_FALSE(txt.isEmpty());
    EXPECT_FALSE(txt.endsWith(QLatin1String(" - File"))) << txt.toStdString();
}

}  // namespace
