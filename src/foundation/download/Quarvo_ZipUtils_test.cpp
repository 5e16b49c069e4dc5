/*
 * Packs and unpacks archives in a temporary folder that each test gets for itself, then compares
 * file trees, bytes, times and error lines with fixed expectations. Archives come from the
 * functions under test, from the archive library directly when odd names or attributes are needed,
 * or from stored fixtures. Several results are also checked with the external unzip tool, so a
 * fault shared by packing and unpacking would still show. Tests of refused or cancelled work look
 * at the target, and often at its parent folder too, because nothing may be left in either. The
 * unpacking limits are shared by the whole process, so the test that installs its own must remove
 * them again.
 */
#include "foundation/download/Quarvo_ZipUtils.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/testsupport/RecordingActionWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// The test framework builds a new fixture for each test, so a relative name such as "target" or
// "a.txt" can be used again in another test without meeting old files. The temporary folder is
// deleted with the fixture.
class ZipTest : public ::testing::Test {
protected:
    TestResourceTable texts;
    QTemporaryDir tmp;

    QString Path(const QString& rel) const { return tmp.path() + QLatin1Char('/') + rel; }
    // Creates the parent folders, overwrites an existing file and returns the full path, ready to
    // be passed to the packing functions. Failing to open is reported with EXPECT, because ASSERT
    // can only be used in a function that returns void.
    QString Write(const QString& rel, const QByteArray& content, qint64 mtime = 1'600'000'000) const
    {
        const QString name = Path(rel);
        QDir().mkpath(QFileInfo(name).path());
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closed before the time is set: a later flush of buffered bytes would write to the file
        // again and move its modification time to now.
        f.close();
        struct timespec times[2] = {{time_t(mtime), 0}, {time_t(mtime), 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0);
        return name;
    }
    static QByteArray Read(const QString& name)
    {
        QFile f(name);
        // A file that cannot be opened gives a marker instead of empty bytes, so it is never taken
        // for a file that exists and is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static qint64 Mtime(const QString& name)
    {
        struct stat st {};
        // Whole seconds only. The -1 for a file that cannot be read differs from the times the
        // tests set, so a missing copy fails a comparison with its source.
        return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? qint64(st.st_mtim.tv_sec) : -1;
    }
    // Every file and folder below a folder, relative, sorted.
    static QStringList Tree(const QString& folder)
    {
        // Both kinds of entry are collected, so a left-over empty folder shows up just as a
        // left-over file does. The folder must be passed without a trailing slash, since one
        // character more than its length is cut off. Sorting makes the result independent of the
        // order the file system lists.
        QStringList files;
        GetFileList(folder, QStringLiteral("*"), files, true);
        QStringList dirs;
        GetSubDirectories(folder, dirs, true, true);
        QStringList all;
        for (const QString& f : files + dirs)
            all.append(f.mid(folder.size() + 1));
        all.sort();
        return all;
    }
    // An archive written with the archive library itself, with names as given.
    QString RawArchive(const QString& rel, const QList<QPair<QByteArray, QByteArray>>& entries,
                       zip_int32_t method = ZIP_CM_DEFLATE) const
    {
        const QString name = Path(rel);
        int code = 0;
        zip_t* za = zip_open(QFile::encodeName(name).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        EXPECT_NE(za, nullptr);
        // The library is given bare pointers and reads them only when the archive is closed. The
        // list may move its QByteArray objects as it grows, but their heap data stays where it is,
        // so pointers handed over earlier remain valid.
        static QList<QByteArray> keep;  // buffers live until the archive is closed
        for (const auto& e : entries) {
            keep.append(e.second);
            zip_source_t* s =
                zip_source_buffer(za, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
            // The raw flag passes the name's bytes on without a guess at their encoding. A second
            // entry of the same name would be turned down with -1, which the next check reports.
            const zip_int64_t i = zip_file_add(za, e.first.constData(), s, ZIP_FL_ENC_RAW);
            EXPECT_GE(i, 0) << e.first.constData();
            zip_set_file_compression(za, zip_uint64_t(i), method, 0);
        }
        // Contents are read, compressed and written here, not when the entries are added, so an
        // error in a source first appears at this point.
        EXPECT_EQ(zip_close(za), 0);
        return name;
    }
    static int UnzipTest(const QString& archive)
    {
        // With -t the tool unpacks in memory and compares checksums without writing files; exit
        // code 0 means that every entry passed.
        return RunProcess(QStringLiteral("unzip"), {QStringLiteral("-tqq"), archive}, 0, true);
    }
};

TEST_F(ZipTest, AFileListRoundTripsWithRelativeNamesAndTimes)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        << "unzip is not installed";
    // The times all end in an even second because zip's DOS time field counts in steps of two:
    // 1'500'000'003 would come back one second off. The 100000 equal bytes give deflate something
    // to shrink, and the set also covers an empty file, nested folders and a name outside ASCII.
    const QStringList files{
        Write(QStringLiteral("src/a.txt"), "alpha", 1'600'000'000),
        Write(QStringLiteral("src/sub/b.bin"), QByteArray(100000, 'b'), 1'500'000'002),
        Write(QStringLiteral("src/sub/deep/Grüße.txt"), "umlaut", 1'400'000'004),
        Write(QStringLiteral("src/empty.dat"), QByteArray(), 1'300'000'006),
    };
    const QString archive = Path(QStringLiteral("out.zip"));
    ASSERT_TRUE(ZipFileList(files, Path(QStringLiteral("src")), archive, 0));
    EXPECT_EQ(UnzipTest(archive), 0);
    // Stored without compression, b.bin alone would already take 100000 bytes, so a smaller
    // archive shows that deflate was applied.
    EXPECT_LT(QFileInfo(archive).size(), 100000);  // deflated

    ASSERT_TRUE(UnzipFileToFolder(archive, Path(QStringLiteral("dst")), 0));
    EXPECT_EQ(Tree(Path(QStringLiteral("dst"))),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("empty.dat"), QStringLiteral("sub"),
                           QStringLiteral("sub/b.bin"), QStringLiteral("sub/deep"),
                           QStringLiteral("sub/deep/Grüße.txt")}));
    for (const QString& f : files) {
        // Cutting off the length of the "src/" path leaves the relative name, so "src/sub/b.bin"
        // is looked for at "dst/sub/b.bin".
        const QString copy = Path(QStringLiteral("dst/")) + f.mid(Path(QStringLiteral("src/")).size());
        EXPECT_EQ(Read(copy), Read(f)) << copy.toStdString();
        EXPECT_EQ(Mtime(copy), Mtime(f)) << copy.toStdString();  // even seconds survive the stored form
        EXPECT_FALSE(QFileInfo(copy).permissions() & QFileDevice::ExeOwner);
    }

    // Unpacking again replaces the files; without sub-folders all land in the target.
    Write(QStringLiteral("dst/a.txt"), "changed");
    ASSERT_TRUE(UnzipFileToFolder(archive, Path(QStringLiteral("dst")), 0));
    EXPECT_EQ(Read(Path(QStringLiteral("dst/a.txt"))), QByteArray("alpha"));
    ASSERT_TRUE(UnzipFileToFolder(archive, Path(QStringLiteral("flat")), zipopt_NoSubFolders));
    // The sort goes by character code, which puts the capital G before the small a.
    EXPECT_EQ(Tree(Path(QStringLiteral("flat"))),
              (QStringList{QStringLiteral("Grüße.txt"), QStringLiteral("a.txt"), QStringLiteral("b.bin"),
                           QStringLiteral("empty.dat")}));
}

TEST_F(ZipTest, FoldersAndExtraFilesAndNamesOutsideTheBase)
{
    Write(QStringLiteral("data/x/1.txt"), "1");
    Write(QStringLiteral("data/x/y/2.txt"), "2");
    Write(QStringLiteral("data/z/3.txt"), "3");
    const QString outside = Write(QStringLiteral("other/4.txt"), "4");
    const QString archive = Path(QStringLiteral("ex.zip"));
    // The folder on disk is "data" and the base is given as "DATA"; if the comparison respected
    // case, the entries would carry full paths instead of "x/1.txt".
    ASSERT_TRUE(ZipFileListEx({Path(QStringLiteral("data/x")), Path(QStringLiteral("data/z"))}, {outside},
                              Path(QStringLiteral("DATA")), 0,
                              archive));  // base compared without regard to case
    EXPECT_EQ(UnzipTest(archive), 0);
    ASSERT_TRUE(UnzipFileToFolder(archive, Path(QStringLiteral("u")), 0));
    // A file outside the base folder keeps its path, made relative: the
    // archive format allows no absolute names.
    const QString outsideEntry = outside.mid(1);
    // The filter drops the folders, among them one for each part of the temporary path below "u".
    // The outside entry is expected first, which holds as long as the temporary path sorts before
    // "x", as "tmp/..." does.
    EXPECT_EQ(Tree(Path(QStringLiteral("u"))).filter(QStringLiteral(".txt")),
              (QStringList{outsideEntry, QStringLiteral("x/1.txt"), QStringLiteral("x/y/2.txt"),
                           QStringLiteral("z/3.txt")}));

    // Here the base ends in a slash and is the packed folder itself; the relative names must come
    // out the same, so the file is found again at "x/y/2.txt".
    ASSERT_TRUE(ZipSingleFileEx(Path(QStringLiteral("data")), Path(QStringLiteral("data/")),
                                Path(QStringLiteral("single.zip")), 0));
    ASSERT_TRUE(UnzipFileToFolder(Path(QStringLiteral("single.zip")), Path(QStringLiteral("s")), 0));
    EXPECT_EQ(Read(Path(QStringLiteral("s/x/y/2.txt"))), QByteArray("2"));

    ASSERT_TRUE(ZipSingleFile(outside, Path(QStringLiteral("other")), Path(QStringLiteral("one.zip")), 0));
    ASSERT_TRUE(UnzipFileToFolder(Path(QStringLiteral("one.zip")), Path(QStringLiteral("o")), 0));
    EXPECT_EQ(Tree(Path(QStringLiteral("o"))), QStringList{QStringLiteral("4.txt")});
}

// Entries under names of their own, and encrypted: an entry read without the
// password fails, with it gives the source's bytes.
TEST_F(ZipTest, EntriesUnderOwnNamesAndWithPassword)
{
    const QString copy = Write(QStringLiteral("staged/clean.con"), "no secret here");
    const QString plain = Path(QStringLiteral("named.zip"));
    // The entry name shares nothing with the path on disk, so "staged/clean.con" can only arrive
    // at "n/CONFIG/DB.CON" if the given name is used as it stands, folder included.
    ASSERT_TRUE(ZipEntryList({{copy, QStringLiteral("CONFIG/DB.CON")}}, plain, 0));
    ASSERT_TRUE(UnzipFileToFolder(plain, Path(QStringLiteral("n")), 0));
    EXPECT_EQ(Read(Path(QStringLiteral("n/CONFIG/DB.CON"))), QByteArray("no secret here"));

    const QByteArray secret("the configuration's bytes");
    const QString source = Write(QStringLiteral("data/QUARVO.INI"), secret);
    const QString locked = Path(QStringLiteral("locked.zip"));
    ASSERT_TRUE(
        ZipEntryList({{source, QStringLiteral("QUARVO.INI")}}, locked, 0, QStringLiteral("Geheim 1")));
    EXPECT_FALSE(Read(locked).contains(secret));
    // Reads through the archive library, since the unpacking functions take no password. A wrong
    // or missing password may be refused on opening the entry or only on reading it, so both ways
    // end in the same marker. One read is enough, as the 25 bytes of the secret fit well into the
    // buffer of 256.
    const auto readEntry = [&](const char* Password) {
        int code = 0;
        zip_t* archive = zip_open(QFile::encodeName(locked).constData(), ZIP_RDONLY, &code);
        if (!archive) return QByteArray("<no archive>");
        zip_file_t* entry = Password ? zip_fopen_encrypted(archive, "QUARVO.INI", 0, Password)
                                     : zip_fopen(archive, "QUARVO.INI", 0);
        QByteArray bytes("<refused>");
        if (entry) {
            QByteArray buffer(256, '\0');
            const zip_int64_t n = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
            bytes = n < 0 ? QByteArray("<refused>") : buffer.left(int(n));
            zip_fclose(entry);
        }
        zip_close(archive);
        return bytes;
    };
    EXPECT_EQ(readEntry(nullptr), QByteArray("<refused>"));
    EXPECT_EQ(readEntry("wrong"), QByteArray("<refused>"));
    EXPECT_EQ(readEntry("Geheim 1"), secret);
}

TEST_F(ZipTest, StreamsInPlace)
{
    TQuarvoStream stream(QByteArray("Unit catalogue content ") + QByteArray(5000, 'u'));
    const QByteArray original = stream.Bytes();
    ZipStreamInPlace(stream, QStringLiteral("UNITS.SYS"));
    // These four bytes are the signature of a local file header, with which an archive that holds
    // an entry begins.
    EXPECT_TRUE(stream.Bytes().startsWith("PK\x03\x04"));
    EXPECT_LT(stream.Size(), original.size());
    QFile f(Path(QStringLiteral("stream.zip")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stream.Bytes());
    f.close();
    EXPECT_EQ(UnzipTest(f.fileName()), 0);

    // The position is moved off the start on purpose: unpacking must read the archive from its
    // first byte wherever the stream stands, and must leave the position at 0.
    stream.SetPosition(10);
    UnzipStreamInPlace(stream);
    EXPECT_EQ(stream.Bytes(), original);
    EXPECT_EQ(stream.Position(), 0);

    // An empty stream still becomes an archive with one entry, of zero bytes. That differs from an
    // archive without entries, which raises 2916, so the way back must succeed and give an empty
    // stream.
    TQuarvoStream empty;
    ZipStreamInPlace(empty, QStringLiteral("empty.txt"));
    UnzipStreamInPlace(empty);
    EXPECT_EQ(empty.Size(), 0);

    const QString archive =
        RawArchive(QStringLiteral("two.zip"), {{"first.txt", "first entry"}, {"second.txt", "second"}});
    QFile raw(archive);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    TQuarvoStream two(raw.readAll());
    // Unpacking into a folder takes the stream as const, so the same archive is still there for
    // the call in place below, which keeps only the first of the two entries.
    EXPECT_TRUE(UnzipStreamToFolder(two, Path(QStringLiteral("fromstream")), 0));
    EXPECT_EQ(Read(Path(QStringLiteral("fromstream/second.txt"))), QByteArray("second"));
    UnzipStreamInPlace(two);
    EXPECT_EQ(two.Bytes(), QByteArray("first entry"));
}

TEST_F(ZipTest, AnArchiveWithoutEntriesOrNoArchiveAtAllRaises2916)
{
    ASSERT_TRUE(ZipFileList({}, Path(QStringLiteral("none")), Path(QStringLiteral("empty.zip")), 0));
    // An archive without entries consists of nothing but the end record of the central directory,
    // which is 22 bytes long when it has no comment.
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("empty.zip"))).size(), 22);
    EXPECT_EQ(RunProcess(QStringLiteral("unzip"), {QStringLiteral("-l"), Path(QStringLiteral("empty.zip"))},
                         0, true),
              1);  // unzip's "zipfile is empty" warning, not an error
    QFile f(Path(QStringLiteral("empty.zip")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    // A valid archive without entries, no bytes at all and plain text must end in the same error
    // number and opening message.
    for (const QByteArray& data : {bytes, QByteArray(), QByteArray("this is no archive at all")}) {
        TQuarvoStream stream(data);
        try {
            UnzipStreamInPlace(stream);
            FAIL() << "no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 2916);
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
                "The compressed data do not contain any files. The archive may be corrupted.")));
        }
        // The stream may be replaced only after success, so a caller that catches the error still
        // holds the bytes it passed in.
        EXPECT_EQ(stream.Bytes(), data);
    }
    // Into a folder, an archive without entries counts as done and returns true, unlike the call
    // in place, which has no content to give back. A missing archive file raises an error.
    EXPECT_TRUE(UnzipFileToFolder(Path(QStringLiteral("empty.zip")), Path(QStringLiteral("nothing")), 0));
    EXPECT_THROW(UnzipFileToFolder(Path(QStringLiteral("missing.zip")), Path(QStringLiteral("nothing")), 0),
                 EQuarvoError);
}

TEST_F(ZipTest, NamesThatLeaveTheTargetFolderAreRefusedBeforeAnythingIsWritten)
{
    // The forms covered are climbing up directly, after a sub-folder and after "./", an absolute
    // path, a backslash as separator, drive names with and without a slash, and "ok/..", which
    // ends at the target folder itself.
    const char* const names[] = {"../x", "/etc/x", "sub/../../x", "..\\x", "C:/x", "c:x", "ok/..", "./../x"};
    for (const char* bad : names) {
        // The bad name comes second, after a harmless one. An unpacking that checked names one by
        // one as it wrote would already have put harmless.txt in place.
        const QString archive = RawArchive(QStringLiteral("bad.zip"), {{"harmless.txt", "h"}, {bad, "evil"}});
        const QString target = Path(QStringLiteral("target/inner"));
        QDir().mkpath(target);
        try {
            UnzipFileToFolder(archive, target, 0);
            FAIL() << "accepted " << bad;
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 41520);
            // The error carries the name just as the archive stores it, so "..\\x" keeps its
            // backslash and is not shown in a converted form.
            EXPECT_EQ(e.Errors().first(), QString::fromUtf8(bad));
        }
        // The listing starts one level above the target. From "target/inner", both "../x" and
        // "sub/../../x" would land at "target/x", and a working folder left beside "inner" would
        // show up here too.
        EXPECT_TRUE(Tree(Path(QStringLiteral("target"))) == QStringList{QStringLiteral("inner")}) << bad;
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("x"))));
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("target/x"))));
        QFile rf(archive);
        ASSERT_TRUE(rf.open(QIODevice::ReadOnly));
        TQuarvoStream stream(rf.readAll());
        EXPECT_THROW(UnzipStreamToFolder(stream, target, 0), EQuarvoError) << bad;
    }
    // Names that only look odd stay inside and are accepted.
    const QString archive = RawArchive(
        QStringLiteral("odd.zip"), {{"./a.txt", "a"}, {"b//c.txt", "c"}, {"win\\d.txt", "d"}, {"..e", "e"}});
    ASSERT_TRUE(UnzipFileToFolder(archive, Path(QStringLiteral("odd")), 0));
    // Empty and "." parts are dropped and a backslash separates folders: "b//c.txt" becomes
    // "b/c.txt" and "win\\d.txt" becomes "win/d.txt". The name "..e" only begins with two dots and
    // is an ordinary file name.
    EXPECT_EQ(Tree(Path(QStringLiteral("odd"))),
              (QStringList{QStringLiteral("..e"), QStringLiteral("a.txt"), QStringLiteral("b"),
                           QStringLiteral("b/c.txt"), QStringLiteral("win"), QStringLiteral("win/d.txt")}));
}

// An entry stored as a symbolic link (to a place outside) is refused, and
// nothing of the archive is written; so is an archive of too many entries.
TEST_F(ZipTest, LinkEntriesAndTooManyEntriesAreRefused)
{
    const QString archive =
        RawArchive(QStringLiteral("link.zip"), {{"harmless.txt", "h"}, {"evil", "../../x"}});
    {
        int code = 0;
        zip_t* za = zip_open(QFile::encodeName(archive).constData(), 0, &code);
        ASSERT_NE(za, nullptr);
        // Zip keeps the Unix file mode in the upper 16 bits of the external attributes. S_IFLNK |
        // 0777 is 0xA1FF, so the stored value is 0xA1FF0000. Index 1 is the entry "evil", whose
        // content "../../x" thereby becomes the destination of a link.
        ASSERT_EQ(
            zip_file_set_external_attributes(za, 1, 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16),
            0);
        ASSERT_EQ(zip_close(za), 0);
    }
    const QString target = Path(QStringLiteral("linked"));
    try {
        UnzipFileToFolder(archive, target, 0);
        FAIL() << "a link entry was unpacked";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 41520);
        EXPECT_EQ(e.Errors().first(), QStringLiteral("evil"));
    }
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/harmless.txt")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/evil")));

    QList<QPair<QByteArray, QByteArray>> many;
    // The loop includes its upper bound, so it makes 100,001 entries, one more than is accepted.
    // They are empty and have different names, which keeps size and duplicates out of the test.
    for (int i = 0; i <= 100000; ++i)
        many.append({QByteArray::number(i), QByteArray()});
    const QString crowded = RawArchive(QStringLiteral("many.zip"), many, ZIP_CM_STORE);
    EXPECT_THROW(UnzipFileToFolder(crowded, Path(QStringLiteral("many")), 0), EQuarvoError);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("many/0"))));
}

TEST_F(ZipTest, ADamagedEntryLeavesNoPartialFiles)
{
    const QByteArray marker = "SECOND-ENTRY-CONTENT";
    // Stored without compression, so that the marker stands in the archive byte for byte and can
    // be found; deflated, it could not be searched for like this.
    const QString archive = RawArchive(QStringLiteral("damaged.zip"),
                                       {{"first.txt", "first"}, {"dir/second.txt", marker}}, ZIP_CM_STORE);
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype at = bytes.indexOf(marker);
    ASSERT_GT(at, 0);
    // The fourth letter of "SECOND", an O, becomes an X. Length and headers stay valid, so only
    // the checksum of the second entry can reveal the damage, after the first entry has already
    // been read without error.
    bytes[at + 3] = 'X';
    f.seek(0);
    f.write(bytes);
    f.close();

    const QString target = Path(QStringLiteral("new/target"));
    try {
        UnzipFileToFolder(archive, target, 0);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2916);
        // Only the entry name and the colon are compared, because the words that follow are the
        // reader's own.
        EXPECT_TRUE(e.Errors().first().startsWith(QStringLiteral("dir/second.txt: ")))
            << e.Errors().first().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(target));  // the folder it made is gone too
    // The second round starts with a target that exists and holds a file of the first entry's
    // name. That entry is intact, yet it must not replace "kept", because a later one fails.
    QDir().mkpath(target);
    Write(QStringLiteral("new/target/first.txt"), "kept");
    EXPECT_THROW(UnzipFileToFolder(archive, target, 0), EQuarvoError);
    EXPECT_EQ(Tree(target), QStringList{QStringLiteral("first.txt")});
    EXPECT_EQ(Read(target + QStringLiteral("/first.txt")), QByteArray("kept"));
}

QString ZipFixture(const char* name)
{
    // QUARVO_TESTDATA has to be defined as a string literal, since it is joined to "/zip/" at
    // compile time.
    return QStringLiteral(QUARVO_TESTDATA "/zip/") + QLatin1StringView(name);
}

QByteArray FixtureBytes(const char* name)
{
    QFile f(ZipFixture(name));
    // A missing fixture is reported here by name, and the test goes on with empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// "through-link.zip" holds first.txt, sub/pwned.txt and deep/er/pwned.txt.
// Links in the target to a sibling folder must not carry any of them out,
// from a file or from a stream, and nothing of the archive is written.
TEST_F(ZipTest, FoldersThatAreLinksInTheTargetAreRefused)
{
    const QString target = Path(QStringLiteral("target"));
    const QString outside = Path(QStringLiteral("outside"));
    QDir().mkpath(target + QStringLiteral("/deep"));
    QDir().mkpath(outside);
    // Relative links are resolved from the folder they stand in, so "target/sub" and
    // "target/deep/er" both lead to the one "outside" folder. It exists, so a write through either
    // link would succeed and be noticed there.
    ASSERT_EQ(::symlink("../outside", QFile::encodeName(target + QStringLiteral("/sub")).constData()), 0);
    ASSERT_EQ(::symlink("../../outside", QFile::encodeName(target + QStringLiteral("/deep/er")).constData()),
              0);
    const QStringList before = Tree(target);

    // Failures are added without returning, so the stream is tried even when the file case goes
    // wrong. The expected name is the first one in the archive that meets a link.
    const auto check = [&](const char* how, const std::function<void()>& unzip) {
        try {
            unzip();
            ADD_FAILURE() << how << ": unpacked";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 41520) << how;
            EXPECT_EQ(e.Errors().first(), QStringLiteral("sub/pwned.txt")) << how;
        }
        EXPECT_TRUE(QDir(outside).isEmpty()) << how;
        EXPECT_EQ(Tree(target), before) << how;
        // The parent folder may hold just these two entries, so the private folder used while
        // unpacking must be gone; hidden names are included in the search.
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("outside"), QStringLiteral("target")}))
            << how;
    };
    check("file", [&] { UnzipFileToFolder(ZipFixture("through-link.zip"), target, 0); });
    const TQuarvoStream stream(FixtureBytes("through-link.zip"));
    check("stream", [&] { UnzipStreamToFolder(stream, target, 0); });

    // The deeper link alone is refused as well, and so is a file where the
    // archive needs a folder.
    ASSERT_TRUE(QFile::remove(target + QStringLiteral("/sub")));
    // The link has to be removed first, because this path would otherwise lead to the outside
    // folder. Now a plain file stands where "sub/pwned.txt" needs a folder, and it is taken away
    // again below so that only the deeper link is in the way.
    Write(QStringLiteral("target/sub"), "a file");
    EXPECT_THROW(UnzipStreamToFolder(stream, target, 0), EQuarvoError);
    ASSERT_TRUE(QFile::remove(target + QStringLiteral("/sub")));
    try {
        UnzipStreamToFolder(stream, target, 0);
        ADD_FAILURE() << "unpacked through deep/er";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors().first(), QStringLiteral("deep/er/pwned.txt"));
    }
    EXPECT_TRUE(QDir(outside).isEmpty());
    // The entry first.txt has no link in its path, yet it must be missing too, as one refused
    // entry refuses the whole archive.
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/first.txt")));
}

// A link in the place of an unpacked file is replaced itself; the file it
// points to stays as it was.
TEST_F(ZipTest, AFileThatIsALinkIsReplacedNotFollowed)
{
    const QString victim = Write(QStringLiteral("outside/victim.txt"), "untouched");
    QDir().mkpath(Path(QStringLiteral("target")));
    ASSERT_EQ(::symlink("../outside/victim.txt",
                        QFile::encodeName(Path(QStringLiteral("target/first.txt"))).constData()),
              0);
    const QString archive = RawArchive(QStringLiteral("one.zip"), {{"first.txt", "new content"}});
    ASSERT_TRUE(UnzipFileToFolder(archive, Path(QStringLiteral("target")), 0));
    // Reading follows links, so the right content alone would not tell a replaced link from a
    // write through it. This check and the unchanged victim file together do.
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("target/first.txt"))).isSymLink());
    EXPECT_EQ(Read(Path(QStringLiteral("target/first.txt"))), QByteArray("new content"));
    EXPECT_EQ(Read(victim), QByteArray("untouched"));
}

// "zeros-4mib.zip" is 4 KB that unpacks to 4 MiB of zeros; its copy
// "zeros-4mib-size-understated.zip" claims 100 bytes in both headers, so only
// counting while writing catches it.
TEST_F(ZipTest, UnpackedSizeIsBoundedWhileWriting)
{
    struct Case {
        const char* what;
        TQuarvoUnzipLimits limits;
        bool accepted;
    };
    // The archive is about 4 KB, so a ratio of 100 allows some 400 KB, which the minimum raises to
    // 1 MiB: too little for 4 MiB, whatever the total. A ratio of 2000 allows about 8 MB, enough
    // under a total of 512 but not under a total of 1. The smaller of the two bounds decides.
    const Case cases[] = {
        {"defaults: more than 100 to 1", TQuarvoUnzipLimits(), false},
        {"ratio raised", {512, 2000}, true},
        {"ratio raised, total at 1 MiB", {1, 2000}, false},
        {"total raised, ratio at 100", {4096, 100}, false},
    };
    for (const char* fixture : {"zeros-4mib.zip", "zeros-4mib-size-understated.zip"}) {
        // "zeros-4mib" has ten characters, so index 10 holds "-" in the longer name and "." in the
        // other.
        const bool understated = fixture[10] == '-';
        for (const Case& c : cases) {
            // The calls in this test take no limits of their own and use the ones installed here.
            // They hold for the whole process until they are replaced or removed.
            SetQuarvoUnzipLimits(c.limits);
            const QString what =
                QStringLiteral("%1, %2").arg(QLatin1StringView(fixture), QLatin1StringView(c.what));
            const QString target = Path(QStringLiteral("bomb"));
            // An accepted case leaves zeros.bin behind, which would upset the listing of the next
            // refused case.
            QDir(target).removeRecursively();
            Write(QStringLiteral("bomb/kept.txt"), "kept");
            // Loaded anew in each round, because an accepted unpacking in place replaces the
            // archive in the stream by its content.
            TQuarvoStream stream(FixtureBytes(fixture));
            // What the archive library makes of the understated size is its
            // own affair; only the refusals are checked for it.
            if (c.accepted && understated) continue;
            if (c.accepted) {
                EXPECT_TRUE(UnzipFileToFolder(ZipFixture(fixture), target, 0)) << qPrintable(what);
                EXPECT_EQ(QFileInfo(target + QStringLiteral("/zeros.bin")).size(), 4 * 1024 * 1024);
                UnzipStreamInPlace(stream);
                EXPECT_EQ(stream.Size(), 4 * 1024 * 1024);
                continue;
            }
            try {
                UnzipFileToFolder(ZipFixture(fixture), target, 0);
                ADD_FAILURE() << qPrintable(what) << ": unpacked";
            } catch (const EQuarvoError& e) {
                EXPECT_EQ(e.GDError(), 2916) << qPrintable(what);
                EXPECT_TRUE(e.Errors().first().startsWith(QStringLiteral("zeros.bin: "))) << qPrintable(what);
            }
            EXPECT_EQ(Tree(target), QStringList{QStringLiteral("kept.txt")}) << qPrintable(what);
            // Unpacking in place keeps to the same limits as unpacking into a folder, and a
            // refusal must leave the archive in the stream unchanged.
            EXPECT_THROW(UnzipStreamInPlace(stream), EQuarvoError) << qPrintable(what);
            EXPECT_EQ(stream.Bytes(), FixtureBytes(fixture)) << qPrintable(what);
        }
    }
    // Without this, tests that run later in the same process would work under the last case's
    // limits. The values checked next are those that apply when nothing is installed.
    SetQuarvoUnzipLimits(std::nullopt);
    EXPECT_EQ(QuarvoUnzipLimits().MaxSizeMB, 512);
    EXPECT_EQ(QuarvoUnzipLimits().MaxRatio, 100);
}

// A move into place that fails after others have been done puts back every
// file replaced so far and removes every file and folder added.
TEST_F(ZipTest, AFailedMoveIntoPlaceLeavesTheTargetAsItWas)
{
    // The entry b.txt cannot be moved into place, because a folder that is not empty has its name.
    // It stands after a replaced file and after a file in a new folder, so moves made in this
    // order leave both kinds of change to undo.
    const QString archive =
        RawArchive(QStringLiteral("three.zip"),
                   {{"a.txt", "new a"}, {"new/n.txt", "new n"}, {"b.txt", "new b"}, {"c.txt", "new c"}});
    const QString target = Path(QStringLiteral("t"));
    Write(QStringLiteral("t/a.txt"), "old a", 1'500'000'000);
    QDir().mkpath(target + QStringLiteral("/b.txt/inside"));  // a folder where the archive has a file
    const QStringList before = Tree(target);
    try {
        UnzipFileToFolder(archive, target, 0);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        // The message about the file is the last line of the error, so it is looked for at the end
        // and not at the start.
        EXPECT_EQ(e.Errors().last(),
                  QStringLiteral("The file %1 could not be created.").arg(target + QStringLiteral("/b.txt")));
    }
    EXPECT_EQ(Tree(target), before);
    EXPECT_EQ(Read(target + QStringLiteral("/a.txt")), QByteArray("old a"));
    // The old time differs from the helper's default. Finding it again shows that the earlier file
    // itself came back with its time, and not just its text in a newly written file.
    EXPECT_EQ(Mtime(target + QStringLiteral("/a.txt")), 1'500'000'000);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("t"), QStringLiteral("three.zip")}));
}

TEST_F(ZipTest, ProgressAndCancel)
{
    const QStringList files{Write(QStringLiteral("p/one.txt"), "1"), Write(QStringLiteral("p/two.txt"), "2"),
                            Write(QStringLiteral("p/three.txt"), "3")};
    const QString archive = Path(QStringLiteral("p.zip"));
    {
        // Each block has a window of its own, so its recorded texts and counters start from
        // nothing.
        RecordingActionWindow window;
        ASSERT_TRUE(
            ZipFileList(files, Path(QStringLiteral("p")), archive, zipopt_ShowProgress | zipopt_ShowAtOnce));
        EXPECT_EQ(window.Captions, QList<quint32>{5468});
        // The maximum is one more than the three files.
        EXPECT_EQ(window.LastMax, 4);
        EXPECT_EQ(window.LastOptions, quint8(ydaOpt_ForceShow));
        EXPECT_EQ(window.Texts, (QStringList{QStringLiteral("one.txt"), QStringLiteral("two.txt"),
                                             QStringLiteral("three.txt")}));
        EXPECT_EQ(window.Stops, 1);
    }
    const QByteArray complete = Read(archive);

    // Cancel after the first file: no new archive, an earlier one kept as it was.
    for (bool earlier : {false, true}) {
        // The first round cancels a packing to a name that does not exist yet, the second one to
        // the finished archive from above, whose bytes were saved for the comparison.
        const QString target = Path(earlier ? QStringLiteral("p.zip") : QStringLiteral("cancelled.zip"));
        RecordingActionWindow window;
        window.CancelAfter = 2;
        EXPECT_FALSE(
            ZipFileList(files, Path(QStringLiteral("p")), target, zipopt_ShowProgress | zipopt_AllowCancel));
        EXPECT_EQ(window.Captions, QList<quint32>{5468});
        EXPECT_EQ(window.LastMax, 4);
        EXPECT_EQ(window.LastOptions, quint8(ydaOpt_AllowCancel));
        // Two of the three names have been announced when the cancel takes hold, so the third file
        // is never reached.
        EXPECT_EQ(window.Texts.size(), 2);
        EXPECT_EQ(window.Stops, 1);
        if (earlier)
            EXPECT_EQ(Read(target), complete);
        else
            EXPECT_FALSE(QFileInfo::exists(target));
    }
    {
        // Without the cancel option the flag is not looked at.
        RecordingActionWindow window;
        window.CancelAfter = 1;
        EXPECT_TRUE(ZipFileList(files, Path(QStringLiteral("p")), Path(QStringLiteral("nocancel.zip")), 0));
        // With options 0 the window is not even started, and the packing finishes although the
        // window is set to cancel.
        EXPECT_EQ(window.Starts, 0);
    }
    {
        RecordingActionWindow window;
        window.CancelAfter = 2;
        EXPECT_FALSE(UnzipFileToFolder(archive, Path(QStringLiteral("unp")),
                                       zipopt_ShowProgress | zipopt_AllowCancel));
        EXPECT_EQ(window.Stops, 1);
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("unp"))));
        // Created only after the check that the cancelled call left no folder, so that the next
        // call meets a target that exists and must stay empty.
        QDir().mkpath(Path(QStringLiteral("unp")));
        // Progress is not asked for here, yet the call must stop: the option to cancel works
        // without the one that shows the window. It uses the same window object as the call
        // before.
        EXPECT_FALSE(UnzipFileToFolder(archive, Path(QStringLiteral("unp")), zipopt_AllowCancel));
        EXPECT_TRUE(Tree(Path(QStringLiteral("unp"))).isEmpty());
    }
    {
        // The window is stopped when an error passes through.
        RecordingActionWindow window;
        // The file to pack does not exist, so the error is raised while the window is already
        // shown. The stop therefore has to happen on the way out of an exception as well, and
        // exactly once.
        EXPECT_THROW(ZipFileList({Path(QStringLiteral("p/none.txt"))}, Path(QStringLiteral("p")),
                                 Path(QStringLiteral("err.zip")), zipopt_ShowProgress),
                     EQuarvoError);
        EXPECT_EQ(window.Stops, 1);
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("err.zip"))));
    }
}

TEST_F(ZipTest, UnwritableArchiveRaises1709)
{
    const QString file = Write(QStringLiteral("f.txt"), "f");
    // The parent folders are missing. Packing does not create them and raises an error, whereas
    // unpacking makes its target folder itself.
    const QString archive = Path(QStringLiteral("no/such/folder/a.zip"));
    try {
        ZipSingleFile(file, tmp.path(), archive, 0);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors().last(), QStringLiteral("The file %1 could not be created.").arg(archive));
    }
}

}  // namespace
