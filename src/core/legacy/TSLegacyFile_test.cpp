/*
 * Checks the loading of whole legacy files: the error lines of each failing step, the effect on
 * shared settings, and the fields of two kinds of filter file. The fixture registers the legacy
 * classes, which loading needs, and the tests write fixture bytes, intact or altered, into a
 * temporary directory and load them from there. A load can change the process-wide table of stream
 * identifiers, so the fixture saves two entries and puts them back.
 */
#include "core/legacy/TSLegacyFile.h"

#include "core/TY_ObjectStream.h"
#include "core/legacy/SV_ImExFilters.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the expected line from the resource number and its arguments, so the tests don't depend
// on the wording of the messages.
QString FileLine(quint16 id, const TY_VarArgs& args = {})
{
    return EQuarvoError::CreateResFmt(id, args).Message();
}

QByteArray LegacyFixture(const char* name)
{
    return ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1StringView(name));
}

class LegacyFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        ASSERT_TRUE(Dir.isValid());
        Saved = QuarvoStmIdf(u"Quarvo20-IXFLTS");
        SavedSounding = QuarvoStmIdf(u"Quarvo-SONFLT");
    }
    void TearDown() override
    {
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo20-IXFLTS") = Saved;
        // The sounding filters are loaded too: their entry must not outlive
        // the test either.
        QuarvoStmIdf(u"Quarvo-SONFLT") = SavedSounding;
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = Dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    TestResourceTable Resources;
    QTemporaryDir Dir;
    TSTMIdf Saved;
    TSTMIdf SavedSounding;
};

TEST_F(LegacyFileTest, FailuresGiveTheLinesOfEachStep)
{
    const QByteArray good = LegacyFixture("legacy_imexfltr.hex");
    ASSERT_FALSE(good.isEmpty());
    QByteArray newer = good;
    newer[20] = 2;  // version Lo: 0.2
    const QString missing = Dir.filePath(QStringLiteral("IMEXFLTR.SYS"));
    const QString good_ = Write(QStringLiteral("good.sys"), good);
    const QString newer_ = Write(QStringLiteral("newer.sys"), newer);
    // Three missing bytes at the end leave the header intact, so the identifier check passes and
    // the read fails in the body.
    const QString cut = Write(QStringLiteral("cut.sys"), good.left(good.size() - 3));
    // An undamaged file with a different root: it passes the check of its own identifier and
    // loads, and is refused only for the class of its root.
    const QString other = Write(QStringLiteral("other.sys"), LegacyFixture("legacy_sonfltr.hex"));
    struct Case {
        const char* name;
        QString stmID;
        QString file;
        QStringList lines;  // the last lines of the error
    };
    const Case cases[] = {
        {"missing file",
         QStringLiteral("Quarvo20-IXFLTS"),
         missing,
         {FileLine(1626), FileLine(1686, {missing})}},
        {"another identifier",
         QStringLiteral("Quarvo-SONFLT"),
         good_,
         {FileLine(1633, {QStringLiteral("Quarvo-SONFLT")}), FileLine(1629, {good_}),
          FileLine(1686, {good_})}},
        {"newer version",
         QStringLiteral("Quarvo20-IXFLTS"),
         newer_,
         {FileLine(1627, {0, 1}), FileLine(1629, {newer_}), FileLine(1686, {newer_})}},
        {"truncated body",
         QStringLiteral("Quarvo20-IXFLTS"),
         cut,
         {FileLine(1631), FileLine(1630), FileLine(1686, {cut})}},
        {"root of another class",
         QStringLiteral("Quarvo-SONFLT"),
         other,
         {FileLine(1631), FileLine(1630), FileLine(1686, {other})}},
    };
    // A marker: the good file would bring 1 here, and a failed load must leave the 77 alone,
    // because versions are published only when a load succeeds.
    QuarvoStmIdf(u"Quarvo20-IXFLTS").STM_LVLo = 77;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets an encoding other than the one the loader uses, so the check after the error shows
        // that the caller's setting came back.
        const TStreamStringEncodingGuard before(sse_Cyrillic);
        try {
            LoadLegacyStreamFileAs<TSVO_SEPFltrs>(c.stmID, c.file, 1630);
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            // Only the last lines are compared, so an inner step may add lines before them; this
            // size check keeps the start position passed to mid from going negative.
            ASSERT_GE(e.Errors().size(), c.lines.size());
            EXPECT_EQ(e.Errors().mid(e.Errors().size() - c.lines.size()), c.lines);
            EXPECT_EQ(e.ErrorCategorie(), EC_DataStructureError);
        }
        EXPECT_EQ(StreamStringEncoding(), sse_Cyrillic);
        EXPECT_EQ(QuarvoStmIdf(u"Quarvo20-IXFLTS").STM_LVLo, 77);
    }
}

TEST_F(LegacyFileTest, SepFiltersAreFoundByDescriptor)
{
    const QString path = Write(QStringLiteral("IMEXFLTR.SYS"), LegacyFixture("legacy_imexfltr.hex"));
    QuarvoStmIdf(u"Quarvo20-IXFLTS").STM_LVLo = 77;
    std::unique_ptr<TSObject> root = LoadLegacyStreamFile(QStringLiteral("Quarvo20-IXFLTS"), path, 1630);
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    // This load succeeds, so the version from the file replaces the 77.
    EXPECT_EQ(QuarvoStmIdf(u"Quarvo20-IXFLTS").STM_LVLo, 1);
    ASSERT_TRUE(root && root->InheritsFrom(TSVO_SEPFltrs::SClass));
    const auto& filters = static_cast<const TSVO_SEPFltrs&>(*root);
    ASSERT_EQ(filters.Count(), 2);
    const TSVO_SEPFltr* kopf = filters.GetFltr(u"kopf");
    ASSERT_EQ(kopf, filters.At(0));
    ASSERT_EQ(kopf->EntryCount(), 1);
    const TSVO_SEPEntry& e = kopf->Entry(0);
    EXPECT_EQ((std::array{e.LineNr, e.FBeg, e.FLen, e.FDec, e.FPos}), (std::array<quint8, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(filters.GetFltr(u""), filters.At(1));
    EXPECT_EQ(filters.GetFltr(u"")->EntryCount(), 0);
    // KOP is one letter short of the name looked up above: a descriptor has to match as a whole,
    // not just at its beginning.
    EXPECT_EQ(filters.GetFltr(u"KOP"), nullptr);
}

TEST_F(LegacyFileTest, SoundingFiltersReadEveryField)
{
    const QString path = Write(QStringLiteral("son.flt"), LegacyFixture("legacy_sonfltr.hex"));
    // The typed loader fails on a root of another class, so the result can be used as a
    // TSVO_SONFltrs without a further test.
    std::unique_ptr<TSVO_SONFltrs> root =
        LoadLegacyStreamFileAs<TSVO_SONFltrs>(QStringLiteral("Quarvo-SONFLT"), path, 1630);
    ASSERT_EQ(root->Count(), 1);
    const auto* f = root->AtAs<TSVO_SONFltr>(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Descriptor, QStringLiteral("CPT"));
    EXPECT_EQ(f->DisplayName, QStringLiteral("Drill"));
    EXPECT_EQ(f->Options, 7);
    EXPECT_EQ(f->IsUniPlot, 1);
    EXPECT_EQ((std::array{f->ColOffset, f->ColNumb, f->DepthNumb}), (std::array<qint16, 3>{2, 3, 1}));
    EXPECT_EQ(f->DecChar, QLatin1Char('.'));
    EXPECT_EQ(f->DefRedukF, 1);  // stored 0
    // Looking at both index 0 and index 15 shows that the array is read through to its far end.
    EXPECT_EQ(f->DecV[0], 1);
    EXPECT_EQ(f->DecV[15], 16);
    EXPECT_EQ(f->SeriesName[0], QStringLiteral("qc"));
    EXPECT_EQ(f->SeriesName[1], QStringLiteral("fs"));
    EXPECT_TRUE(f->SeriesName[15].isEmpty());
}

}  // namespace
