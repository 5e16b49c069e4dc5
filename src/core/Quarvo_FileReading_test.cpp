/*
 * Checks that whole-file reading accepts regular files up to the limit and refuses other things
 * with an error naming them. The fixture supplies a temporary folder and a writer for small files,
 * and a helper turns the expected exception into its message and code.
 */
#include "core/Quarvo_FileReading.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class FileReadingTest : public ::testing::Test {
protected:
    // The limit is one value for the whole process; without this a limit of 1 would carry over
    // into later tests.
    void TearDown() override { SetQuarvoFileReadLimit(QuarvoDefaultFileReadLimit); }
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = dir.filePath(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        // The QFile is closed as the function returns, so the bytes are written out before the
        // caller reads the path.
        return path;
    }
    TestResourceTable texts;
    QTemporaryDir dir;
};

// The error of a read that must fail: its message names the file.
QString FailureOf(const QString& FileName, int* Code = nullptr)
{
    try {
        QuarvoReadRegularFile(FileName);
    } catch (const EQuarvoError& e) {
        if (Code) *Code = e.GDError();
        return e.Message();
    }
    ADD_FAILURE() << "read " << FileName.toStdString();
    return {};
}

TEST_F(FileReadingTest, ReadsARegularFileUpToTheLimit)
{
    const QString path = Write(QStringLiteral("ten.bin"), QByteArray("0123456789"));
    EXPECT_EQ(QuarvoReadRegularFile(path), QByteArray("0123456789"));
    EXPECT_EQ(QuarvoReadRegularFile(Write(QStringLiteral("empty.bin"), {})), QByteArray());
    SetQuarvoFileReadLimit(10);
    // Ten bytes pass a limit of 10, since a file is refused when larger than the limit, not when
    // equal; 9 refuses it.
    EXPECT_EQ(QuarvoReadRegularFile(path), QByteArray("0123456789"));
    SetQuarvoFileReadLimit(9);
    EXPECT_TRUE(FailureOf(path).contains(path));
    SetQuarvoFileReadLimit(-5);
    EXPECT_EQ(QuarvoFileReadLimit(), 1);
}

TEST_F(FileReadingTest, RefusesWhatIsNoRegularFileWithoutWaitingOrReading)
{
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"a FIFO without a writer", fifo},
        {"a device without end", QStringLiteral("/dev/zero")},
        {"a folder", dir.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int code = 0;
        EXPECT_TRUE(FailureOf(c.path, &code).contains(c.path));
        // These paths exist, so the code for a missing file would be the wrong answer.
        EXPECT_NE(code, 3692);
    }
    int code = 0;
    FailureOf(dir.filePath(QStringLiteral("missing.ylo")), &code);
    EXPECT_EQ(code, 3692);
    FailureOf(QString(), &code);
    EXPECT_EQ(code, 3692);
}

}  // namespace
