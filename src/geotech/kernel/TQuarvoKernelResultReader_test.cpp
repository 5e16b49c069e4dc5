// The reading of kernel files on files alone: hand-written fixtures for
// every part, and damaged or hostile files made in the test.
#include "geotech/kernel/TQuarvoKernelResultReader.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// QUARVO_GEOTECHKERNEL_TESTDATA has to be a string literal, as it is joined with the "/" at
// compile time.
QString Fixture(const char* Name)
{
    return QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA "/") + QString::fromLatin1(Name);
}

// The file is closed when f goes out of scope, so the bytes are written out before the caller
// reads the returned path.
QString Write(const QTemporaryDir& Dir, const char* Name, const QByteArray& Bytes)
{
    const QString path = Dir.filePath(QString::fromLatin1(Name));
    QFile f(path);
    // ASSERT_TRUE can't be used here: it returns without a value, and this function returns a
    // string.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
    return path;
}

// The message of the error a read raises, or empty when it raises none.
QString ErrorOf(const std::function<void()>& Read)
{
    return QuarvoErrorLinesOf(Read).join(QLatin1Char('\n'));
}

}  // namespace

// Covers both record lists and the execute message in one file, where the errors stand ahead of
// the messages.
TEST(KernelResultReader, SummaryRecordsAndTheExecuteMessage)
{
    const TKernelSummary s = ReadKernelSummary(Fixture("summary-errors-first.xml"));
    // The size is asserted, not merely expected, because the lines below index into the list.
    ASSERT_EQ(s.Errors.size(), 2);
    // The five values all differ, so two fields swapped in the positional record would show up
    // here.
    EXPECT_EQ(s.Errors[0].Type, QStringLiteral("error"));
    EXPECT_EQ(s.Errors[0].Category, QStringLiteral("input"));
    EXPECT_EQ(s.Errors[0].Message, QStringLiteral("phi out of range"));
    EXPECT_EQ(s.Errors[0].ID, QStringLiteral("2"));
    EXPECT_EQ(s.Errors[0].AnalysisGUID, QStringLiteral("{A}"));
    // A missing child leaves its field empty.
    EXPECT_EQ(s.Errors[1].Message, QStringLiteral("no type, no ID"));
    EXPECT_TRUE(s.Errors[1].Type.isEmpty());
    EXPECT_TRUE(s.Errors[1].ID.isEmpty());
    // Names ignore case; markup in a message stays text.
    ASSERT_EQ(s.Warnings.size(), 1);
    EXPECT_EQ(s.Warnings[0].Type, QStringLiteral("warning"));
    EXPECT_EQ(s.Warnings[0].Message, QStringLiteral("deep base <b>"));
    EXPECT_EQ(s.Warnings[0].AnalysisGUID, QStringLiteral("{B}"));
    // Messages/Message, not the first "message" of the file (an error's).
    EXPECT_EQ(s.ExecuteMessage, QStringLiteral("kernel: 3 results"));
}

// Reads one file that holds all parts and then follows its series on into the data sequences, so
// both steps are checked against the same values.
TEST(KernelResultReader, EveryPartOfAResultFile)
{
    const TKernelResultFile r = ReadKernelResultFile(Fixture("result-full.xml"), false);
    EXPECT_EQ(r.KernelName, QStringLiteral("stand-in"));
    EXPECT_EQ(r.KernelVersion, QStringLiteral("0.1"));
    // Date and time come from two separate attributes and must be joined into one time stamp.
    EXPECT_EQ(r.KernelRun, QDateTime(QDate(2024, 5, 17), QTime(12, 30, 5)));
    EXPECT_EQ(r.ExecuteMessage, QStringLiteral("result 1"));

    ASSERT_TRUE(r.Analysis.Present);
    EXPECT_EQ(r.Analysis.Name, QStringLiteral("Run A"));
    EXPECT_EQ(r.Analysis.Variation, QStringLiteral("V1"));
    EXPECT_EQ(r.Analysis.TreeName, QStringLiteral("Run A #1"));
    EXPECT_EQ(r.Analysis.FullName, QStringLiteral("Run A / V1"));
    ASSERT_TRUE(r.HasAnalysisType);
    // The attribute is asked for in lower case on purpose: attribute lookup ignores case, while
    // the reader itself looks for "valueGUID".
    EXPECT_EQ(r.AnalysisType.Attr(QStringLiteral("valueguid")),
              QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C11}"));
    EXPECT_EQ(r.AnalysisType.Attr(QStringLiteral("value")), QStringLiteral("BearingResistance"));
    ASSERT_EQ(r.Analysis.Parameters.size(), 3);
    // The superscript shows that characters beyond ASCII survive the reading.
    EXPECT_EQ(r.Analysis.Parameters[2].Attr(QStringLiteral("unit")), QStringLiteral("kN/m³"));

    ASSERT_TRUE(r.GroundModel.Present);
    EXPECT_EQ(r.GroundModel.GUID, QStringLiteral("{11111111-0000-0000-0000-000000000001}"));
    EXPECT_EQ(r.GroundModel.Variation, QStringLiteral("G1"));
    ASSERT_EQ(r.GroundModel.Groups.size(), 2);
    // Counts the attribute-bearing children inside the first group; the groups themselves carry
    // none, which is why the model's own parameter list is empty below.
    EXPECT_EQ(r.GroundModel.Groups[0].Parameters.size(), 4);
    // The decimal comma stays as it is: parameter values are kept as text and not converted to
    // numbers.
    EXPECT_EQ(r.GroundModel.Groups[0].Parameters[2].Attr(QStringLiteral("value")), QStringLiteral("2,5"));
    EXPECT_TRUE(r.GroundModel.Parameters.isEmpty());
    ASSERT_TRUE(r.Action.Present);
    ASSERT_EQ(r.Action.Parameters.size(), 1);
    ASSERT_EQ(r.Action.Groups.size(), 1);
    EXPECT_EQ(r.Action.Groups[0].Name, QStringLiteral("PileSection"));

    ASSERT_TRUE(r.HasDataSet);
    // The empty series is left out; ";" splits where it is the separator.
    ASSERT_EQ(r.Series.size(), 4);
    // The values are still the pieces of the split text; the three decimals appear only in the
    // sequences made from them.
    EXPECT_EQ(r.Series[0].Values, QStringList({"0", "1.5", "3"}));
    const QList<TKernelDataSequence> seq = KernelDataSequences(r.Series);
    // "orphan" names no series of the file; "DEPTH1" finds "depth1".
    ASSERT_EQ(seq.size(), 2);
    EXPECT_EQ(seq[0].Name, QStringLiteral("Qult [kN]"));
    // Five dependent values meet three independent ones, so the last two stand alone without a
    // tab.
    EXPECT_EQ(seq[0].Lines, QStringList({"0.000\t10", "1.500\t20", "3.000\t30", "40", "50"}));
    EXPECT_EQ(seq[0].IndependentName, QStringLiteral("depth1"));
    EXPECT_EQ(seq[0].IndependentUnit, QStringLiteral("m"));
    EXPECT_EQ(seq[1].Name, QStringLiteral("short"));
    // The opposite case: two dependent values against three independent ones give two lines, and
    // the x value 3 is not used.
    EXPECT_EQ(seq[1].Lines, QStringList({"0.000\t7", "1.500\t8"}));

    ASSERT_TRUE(r.HasDataPointContainers);
    ASSERT_EQ(r.Tables.size(), 2);  // the container without headers is skipped
    const TKernelXYTable& t = r.Tables[0];
    EXPECT_EQ(t.Name, QStringLiteral("LOADDISP"));
    EXPECT_EQ(t.DisplayName, QStringLiteral("Load and settlement"));
    ASSERT_EQ(t.Headers.size(), 2);
    // Only the type "float" sets the flag; the second column shows that it otherwise stays false.
    EXPECT_TRUE(t.Headers[0].Float);
    EXPECT_FALSE(t.Headers[1].Float);
    EXPECT_EQ(t.Headers[0].Unit, QStringLiteral("kN"));
    ASSERT_EQ(t.Rows.size(), 2);
    // Each cell is the field's name with its text, not a bare value in column order.
    EXPECT_EQ(t.Rows[0], (QList<QPair<QString, QString>>{{"LOAD", "100"}, {"NOTE", "first"}}));
    // A container without attributes gets the default name.
    EXPECT_EQ(r.Tables[1].Name, QStringLiteral("MORVELXY"));
    EXPECT_EQ(r.Tables[1].DisplayName, QStringLiteral("XY Data"));
}

// Small files made here lack one part after another; the read must succeed and report each gap
// through a flag or an empty value.
TEST(KernelResultReader, PartsAFileMayLack)
{
    QTemporaryDir dir;
    // Only an analysis; a data set of one series computes nothing; no run date keeps the time stamp empty.
    const QString path =
        Write(dir, "only.xml",
              "<R run-time=\"10:00:00\"><Analysis name=\"A\"><parameter name=\"analysisType\" value=\"X\"/>"
              "</Analysis><DataSet><parameterSeries name=\"depth1\">1,2</parameterSeries></DataSet></R>");
    const TKernelResultFile r = ReadKernelResultFile(path, false);
    EXPECT_TRUE(r.Analysis.Present);
    // A type parameter without valueGUID is no analysis type (4670 at the import).
    EXPECT_FALSE(r.HasAnalysisType);
    EXPECT_FALSE(r.GroundModel.Present);
    EXPECT_FALSE(r.Action.Present);
    // The data set has a single child, and the reader wants more than one. Its text "1,2" would
    // split into two values, but the series is not even looked at.
    EXPECT_FALSE(r.HasDataSet);
    EXPECT_TRUE(r.Series.isEmpty());
    // The file does give a run time, which alone is not enough for a time stamp.
    EXPECT_FALSE(r.KernelRun.isValid());
    EXPECT_FALSE(r.HasDataPointContainers);
    // A post-processing result reads its own element and type.
    const QString post = Write(dir, "post.xml",
                               "<R><Analysis name=\"basic\"/><PostProcessingAnalysis name=\"pp\">"
                               "<parameter name=\"postProcessingType\" value=\"P\" "
                               "valueGUID=\"{P}\"/></PostProcessingAnalysis></R>");
    // The file holds both kinds of analysis, so the name "pp" proves that the flag, not the order
    // in the file, chooses the element.
    const TKernelResultFile p = ReadKernelResultFile(post, true);
    EXPECT_EQ(p.Analysis.Name, QStringLiteral("pp"));
    EXPECT_TRUE(p.HasAnalysisType);
    // Read as a basic result, the same file gives the element "basic", which has no parameters and
    // so no type.
    EXPECT_FALSE(ReadKernelResultFile(post, false).HasAnalysisType);

    // The number goes between base name and suffix, and the folder is kept.
    EXPECT_EQ(KernelResultFileName(QStringLiteral("/tmp/x/output.xml"), 3),
              QStringLiteral("/tmp/x/output_3.xml"));
}

// Each bad input must end in an error that names the file, whichever check or parser rule refuses
// it.
TEST(KernelResultReader, DamagedAndHostileFilesRaise1632AndReadNothing)
{
    const TestResourceTable resources;
    QTemporaryDir dir;
    // Taken from a fixture that reads well when whole, so the truncated case fails for its missing
    // half and nothing else.
    const QByteArray full = [] {
        QFile f(Fixture("summary-errors-first.xml"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    struct Case {
        const char* Name;
        QByteArray Bytes;
    };
    // The cases fail for different reasons. The truncated and the empty file are not complete
    // documents. The first page is well-formed and is caught by its root name, while the second
    // has an unclosed br and does not parse as XML. The last two declare entities: one points to a
    // local file, the other nests them, ten characters becoming 100 in one step.
    const Case cases[] = {
        {"truncated.xml", full.left(full.size() / 2)},
        {"empty.xml", QByteArray()},
        {"page.xml", "<html><body><p>Bad gateway</p></body></html>"},
        {"page2.xml", "<!DOCTYPE html>\n<html><head><title>x</title></head><body><br></body></html>"},
        {"entity.xml", "<!DOCTYPE r [<!ENTITY e SYSTEM "
                       "\"file:///etc/passwd\">]><r><Messages><Message>&e;</Message></Messages></r>"},
        {"bomb.xml",
         "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><r>&b;</r>"},
    };
    for (const Case& c : cases) {
        const QString path = Write(dir, c.Name, c.Bytes);
        const QString error = ErrorOf([&] { ReadKernelSummary(path); });
        // The path is part of the expected text, so a message without the right file name fails
        // too.
        EXPECT_TRUE(error.contains(QStringLiteral("Unable to open file %1.").arg(path)))
            << c.Name << " " << error.toStdString();
        // Both readers load through the same function, so for the second it is enough that some
        // error is raised.
        EXPECT_FALSE(ErrorOf([&] { ReadKernelResultFile(path, false); }).isEmpty()) << c.Name;
    }
    // A file above the cap is refused before it is read (a sparse file of 300 MB).
    const QString big = dir.filePath(QStringLiteral("big.xml"));
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<r>");
    // 300 MB here is 314572800 bytes, above the cap of 268435456. Resizing sets the length without
    // writing the content out.
    ASSERT_TRUE(f.resize(300LL * 1024 * 1024));
    // Closed first, so that the reader meets the file at its final size.
    f.close();
    EXPECT_TRUE(ErrorOf([&] { ReadKernelSummary(big); }).contains(QStringLiteral("Unable to open file")));
    // A path that does not exist is refused by the same check as the size, before the parser is
    // called.
    EXPECT_TRUE(ErrorOf([&] {
                    ReadKernelSummary(dir.filePath(QStringLiteral("none.xml")));
                }).contains(QStringLiteral("Unable to open file")));
}
