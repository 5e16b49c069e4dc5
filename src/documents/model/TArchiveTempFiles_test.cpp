// The files handed to other programs: the private folder and the modes,
// names from untrusted database text, edit copies taken back by content,
// pending edits kept, the clean-up, and the recovery of a session that
// ended without it.
#include "documents/model/TArchiveTempFiles.h"

#include "core/EQuarvoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QFileDevice::Permissions Mode(const QString& Path)
{
    return QFile::permissions(Path) &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

void Overwrite(const QString& File, const QByteArray& Data)
{
    QFile f(File);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Data);
}

class ArchiveTempFiles : public ::testing::Test {
protected:
    QTemporaryDir Root;
};

TEST_F(ArchiveTempFiles, NamesFromTheDatabaseCannotLeaveTheFolderOrNameAnOption)
{
    struct Case {
        const char* Name;
        const char* Type;
        const char* Expected;
    };
    for (const Case& c :
         {Case{"Report 2024", "PDF", "Report 2024.pdf"},
          Case{"../../etc/passwd", "txt", "______etc_passwd.txt"}, Case{"a/b\\c", "p d;f", "a_b_c.pdf"},
          Case{"-rf", "sh", "_rf.sh"}, Case{"", "", "document"}, Case{"photo", "jpeg.exe", "photo.jpegexe"},
          Case{"x", "ÄÖÜ", "x"}})
        EXPECT_EQ(TArchiveTempFiles::SafeFileName(QString::fromUtf8(c.Name), QString::fromUtf8(c.Type)),
                  QString::fromUtf8(c.Expected))
            << c.Name;
    EXPECT_EQ(TArchiveTempFiles::SafeFileName(QString(300, QLatin1Char('n')), QStringLiteral("TXT")).size(),
              104);
    EXPECT_EQ(TArchiveTempFiles::SafeFileName(QStringLiteral("x"), QStringLiteral("../SH x")),
              QStringLiteral("x.shx"));
    EXPECT_EQ(TArchiveTempFiles::SafeFileName(QStringLiteral("line\nbreak"), QStringLiteral("txt")),
              QStringLiteral("line_break.txt"));
}

// The folder 0700 with its lock; an edit copy 0600, a view copy 0400, no
// exec bit anywhere; a second copy of one name goes beside the first.
TEST_F(ArchiveTempFiles, AFolderOfItsOwnAndFilesWithoutExecBits)
{
    TArchiveTempFiles files(Root.path());
    ASSERT_TRUE(files.IsValid());
    EXPECT_EQ(Mode(files.Folder()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString edit = files.Write(7, QStringLiteral("Geo"), QStringLiteral("Notes"), QStringLiteral("RTF"),
                                     QByteArrayLiteral("{\\rtf1 a}"), TArchiveTempPurpose::Edit);
    const QString view = files.Write(7, QStringLiteral("Geo"), QStringLiteral("Notes"), QStringLiteral("RTF"),
                                     QByteArrayLiteral("{\\rtf1 a}"), TArchiveTempPurpose::View);
    EXPECT_EQ(QFileInfo(edit).absolutePath(), files.Folder());
    EXPECT_EQ(QFileInfo(edit).fileName(), QStringLiteral("Notes.rtf"));
    EXPECT_EQ(QFileInfo(view).fileName(), QStringLiteral("Notes (2).rtf"));
    EXPECT_EQ(Mode(edit), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Mode(view), QFileDevice::ReadOwner);
    ASSERT_NE(files.Entry(edit), nullptr);
    EXPECT_EQ(files.Entry(edit)->Hash, TArchiveTempFiles::Hash(QByteArrayLiteral("{\\rtf1 a}")));
    EXPECT_EQ(files.Entry(edit)->Hash.size(), 32);
    // The lock and the manifest are no documents' names.
    const QString lockName = files.Write(8, QStringLiteral("Geo"), QStringLiteral("session"),
                                         QStringLiteral("lock"), "x", TArchiveTempPurpose::View);
    EXPECT_NE(QFileInfo(lockName).fileName(), QStringLiteral("session.lock"));
}

// A change the mtime cannot show (same size, written twice within a tick,
// the old mtime put back) is seen by the hash; the store gets the bytes and
// only then does the file go; a failing store keeps it pending.
TEST_F(ArchiveTempFiles, EditCopiesAreTakenBackByTheirContent)
{
    TArchiveTempFiles files(Root.path());
    const QString edit = files.Write(3, QStringLiteral("Geo"), QStringLiteral("Log"), QStringLiteral("TXT"),
                                     QByteArrayLiteral("abcd"), TArchiveTempPurpose::Edit);
    const QDateTime handedOver = QFileInfo(edit).lastModified();
    EXPECT_FALSE(files.Changed(edit));
    Overwrite(edit, QByteArrayLiteral("abce"));
    {
        QFile f(edit);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(handedOver, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(QFileInfo(edit).lastModified(), handedOver);
    EXPECT_TRUE(files.Changed(edit));

    // The store fails: the copy stays, pending, the error passes on.
    EXPECT_THROW(files.TakeBack(
                     edit, [](const QByteArray&) { throw EQuarvoError::CreateStr(QStringLiteral("busy")); }),
                 EQuarvoError);
    EXPECT_TRUE(QFile::exists(edit));
    ASSERT_EQ(files.PendingEdits().size(), 1);
    QByteArray stored;
    EXPECT_TRUE(files.TakeBack(edit, [&](const QByteArray& AData) { stored = AData; }));
    EXPECT_EQ(stored, QByteArrayLiteral("abce"));
    EXPECT_FALSE(QFile::exists(edit));
    EXPECT_TRUE(files.PendingEdits().isEmpty());

    // Unchanged: nothing stored, the copy goes.
    const QString same = files.Write(4, QStringLiteral("Geo"), QStringLiteral("Same"), QStringLiteral("TXT"),
                                     "x", TArchiveTempPurpose::Edit);
    bool called = false;
    EXPECT_FALSE(files.TakeBack(same, [&](const QByteArray&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(QFile::exists(same));
}

// The clean-up removes view copies and unchanged edit copies, keeps the
// changed and the pending ones; a session that ends with such a file
// leaves its folder, which the next start finds with its edit copies and
// may remove; a live session's folder is neither offered nor removed.
TEST_F(ArchiveTempFiles, CleanUpKeepsEditsAndTheNextStartRecoversThem)
{
    QString folder;
    QString changed;
    {
        TArchiveTempFiles files(Root.path());
        folder = files.Folder();
        const QString view = files.Write(1, QStringLiteral("Geo"), QStringLiteral("View"),
                                         QStringLiteral("PDF"), "%PDF", TArchiveTempPurpose::View);
        const QString unchanged = files.Write(2, QStringLiteral("Geo"), QStringLiteral("Plain"),
                                              QStringLiteral("TXT"), "same", TArchiveTempPurpose::Edit);
        changed = files.Write(3, QStringLiteral("Geo"), QStringLiteral("Edited"), QStringLiteral("TXT"),
                              "old", TArchiveTempPurpose::Edit);
        Overwrite(changed, QByteArrayLiteral("new text"));

        TArchiveTempFiles live(Root.path());
        const auto sessions = TArchiveTempFiles::AbandonedSessions(Root.path());
        EXPECT_TRUE(sessions.isEmpty()) << "two live sessions, none abandoned";
        EXPECT_FALSE(TArchiveTempFiles::RemoveSession(folder));

        EXPECT_EQ(files.CleanUp(), QStringList{changed});
        EXPECT_FALSE(QFile::exists(view));
        EXPECT_FALSE(QFile::exists(unchanged));
        EXPECT_TRUE(QFile::exists(changed));
    }
    // The session ended with a changed edit copy: its folder stays.
    ASSERT_TRUE(QFile::exists(changed));
    const auto sessions = TArchiveTempFiles::AbandonedSessions(Root.path());
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].Folder, QFileInfo(folder).absoluteFilePath());
    ASSERT_EQ(sessions[0].EditCopies.size(), 1);
    EXPECT_EQ(sessions[0].EditCopies[0].ADC_ID, 3);
    EXPECT_EQ(sessions[0].EditCopies[0].DatabaseName, QStringLiteral("Geo"));
    EXPECT_EQ(QFileInfo(sessions[0].EditCopies[0].FileName).fileName(), QStringLiteral("Edited.txt"));
    EXPECT_TRUE(TArchiveTempFiles::RemoveSession(sessions[0].Folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // A session with nothing left removes its folder at its end.
    QString empty;
    {
        TArchiveTempFiles files(Root.path());
        empty = files.Folder();
        files.Write(9, QStringLiteral("Geo"), QStringLiteral("View"), QStringLiteral("PNG"), "png",
                    TArchiveTempPurpose::View);
    }
    EXPECT_FALSE(QFileInfo::exists(empty));
    // Only folders of the session's own name are removed.
    QDir(Root.path()).mkdir(QStringLiteral("other"));
    EXPECT_FALSE(TArchiveTempFiles::RemoveSession(Root.filePath(QStringLiteral("other"))));
}

}  // namespace
