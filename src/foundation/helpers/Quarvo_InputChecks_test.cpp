/*
 * Runs the four input checks over one table of entries, using a real file, a real folder and a
 * name that doesn't exist, and compares both the image and the message.
 */
#include "foundation/helpers/Quarvo_InputChecks.h"

#include "foundation/resources/ResourcesTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TInputCheck = void (*)(const QString&, int&, QString&);

TEST(InputChecksTest, ImageAndMessagePerCheckAndEntry)
{
    // Has to outlive the loop below, because the checks look up their messages while they run.
    ResourcesTest::ScopedStringResources strings;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Never created, so it serves as a missing file, a missing folder and a free name for a new
    // file.
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));

    struct Case {
        const char* name;
        // The checks share one signature, so a plain function pointer lets a single loop call them
        // all.
        TInputCheck check;
        QString text;
        int image;
        QString message;
    };
    const Case cases[] = {
        {"file exists", ValidateFileInput, file, 364, {}},
        {"file missing", ValidateFileInput, missing, 420,
         QStringLiteral("The file %1 does not exist.").arg(missing)},
        {"a folder is no file", ValidateFileInput, dir.path(), 420,
         QStringLiteral("The file %1 does not exist.").arg(dir.path())},
        {"file empty", ValidateFileInput, {}, -1, {}},
        {"folder exists", ValidateFolderInput, dir.path(), 364, {}},
        {"folder missing", ValidateFolderInput, missing, 420,
         QStringLiteral("The folder %1 does not exist.").arg(missing)},
        {"folder empty", ValidateFolderInput, {}, -1, {}},
        {"new file free", ValidateNewFileInput, missing, 364, {}},
        {"new file taken", ValidateNewFileInput, file, 420,
         QStringLiteral("The file %1 already exists!").arg(file)},
        {"new file empty", ValidateNewFileInput, {}, -1, {}},
        {"not empty", ValidateNotEmptyInput, QStringLiteral("x"), 364, {}},
        {"empty", ValidateNotEmptyInput, {}, 420, QStringLiteral("This input must not be empty.")},
    };
    for (const Case& c : cases) {
        // Neither start value is an expected result, so a check that forgets to write one of its
        // outputs fails the comparison.
        int image = 7;
        QString message = QStringLiteral("stale");
        c.check(c.text, image, message);
        EXPECT_EQ(image, c.image) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

}  // namespace
