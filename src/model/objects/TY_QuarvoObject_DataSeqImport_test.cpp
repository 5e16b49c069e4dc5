/*
 * Checks the text import of data sequences from the file on disk to the stored records. A test
 * describes its series in the shared filter, writes a small file into a temporary directory, runs
 * the import on the object and compares the resulting "depth=value" strings or the error raised.
 * The object keeps its registered sequences between imports, so a test either replaces it to start
 * clean or builds on what an earlier import left.
 */
#include "core/EQuarvoError.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/ObjectsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace ObjectsTest;

// SetUp prepares the definitions, an object and a filter; the helpers below wrap writing,
// importing and reading back. Object and Filter are plain members, so a test may replace or
// reconfigure them midway.
class DataSeqTextImport : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        // The definitions are changed before NewObject, so that the object is created with them.
        // Field 3 is the depth; its two decimals are why a depth of 2,5 is expected as "2.50"
        // further down.
        TYClass_TableStructure* values = Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDVAL"));
        values->GetFieldDefs()->Field(3)->SetField_Dec(2);
        values->GetFieldDefs()->Field(3)->SetField_Fmt(QStringLiteral("10.2"));
        // Without a PARDESC field DATASEQ_GetUniplotParamDescription answers with an empty string,
        // and the unit of a parameter could not be checked.
        Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDREG"))
            ->GetFieldDefs()
            ->AddField(QStringLiteral("PARDESC"), QStringLiteral("C"), 100, 0);
        Object = NewObject("BOH");
        Filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
        Filter->SetDescriptor(QStringLiteral("SFLT0001"));
    }
    QString Write(const char* AName, const QStringList& ALines)
    {
        const QString name = Dir.filePath(QString::fromLatin1(AName));
        QFile f(name);
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns one. An empty list of lines leaves a file of zero bytes.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        if (!ALines.isEmpty())
            f.write((ALines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return name;
    }
    void Series(std::initializer_list<const char*> ANames, int ADecimals = 2)
    {
        Filter->SetSeriesCount(int(ANames.size()));
        int i = 0;
        for (const char* n : ANames) {
            Filter->SetSeriesName(i, QString::fromLatin1(n));
            // The index moves on here, in the second call, so that name and decimals go to the
            // same series.
            Filter->SetSeriesDecimals(i++, ADecimals);
        }
    }
    void Import(const char* AName, const QStringList& ALines)
    {
        Filter->ImportFileName = Write(AName, ALines);
        Object->DATASEQ_Import(*Filter);
    }
    // "depth=value" per record of the named sequence.
    QStringList Points(const char* AName) const
    {
        const TYClass_Table* t = Object->DATASEQ_FindTableByName(QString::fromLatin1(AName));
        // The marker tells a sequence without a table from one whose table has no records, which
        // gives an empty list.
        if (!t) return {"<none>"};
        QStringList points;
        for (int i = 0; i < t->GetRecordCount(); ++i)
            points << t->GetRecord(i)->GetValue(3) + QLatin1Char('=') + t->GetRecord(i)->GetValue(4);
        return points;
    }
    // Returns the error by value, so it outlives the handler. If the import succeeds, the test is
    // marked as failed and an error with an empty text comes back, so the caller's checks can
    // still run.
    EQuarvoError ImportError(const char* AName, const QStringList& ALines)
    {
        try {
            Import(AName, ALines);
        } catch (const EQuarvoError& e) {
            return e;
        }
        ADD_FAILURE() << "no error";
        return EQuarvoError::CreateStr(QString());
    }
    static QString Uniplot(int ARecord, const char* ADepth, std::initializer_list<const char*> AValues)
    {
        // Builds the fixed column widths: 5 for the record number, 9 for the depth, 10 for the
        // time and 11 for each value. Two values give 5 + 9 + 10 + 22 = 46 characters.
        QString line = QString::number(ARecord).rightJustified(5) +
                       QString::fromLatin1(ADepth).rightJustified(9) +
                       QStringLiteral("0.00").rightJustified(10);
        for (const char* v : AValues)
            line += QString::fromLatin1(v).rightJustified(11);
        return line;
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYClass_DataSeqImportFilter> Filter;
};

TEST_F(DataSeqTextImport, ColumnsAreReadWithTheFiltersDecimalDelimiter)
{
    struct TCase {
        const char* Delimiter;
        const char* Line;
        const char* Point;
    } cases[] = {
        {",", "2,50 17,3", "2.50=17,30"},   {",", "2.50 17,3", "2.00=50,00"},  // the fields 2, 50 and 17,3
        {".", "1.5 1.2E-3", "1.50=1.2E-3"},                                    // exponent form kept as text
        {",", "1,5 1,2E-3", "1.50=1,2E-3"}, {".", "1.5\t-3 ", "1.50=-3.00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        // A new object per case: the name "V" of the case before would stop the default mode.
        Object = NewObject("BOH");
        Filter->SetDecimalDelimiter(QString::fromLatin1(c.Delimiter));
        Series({"V"});
        Import("plain.txt", {QStringLiteral("# comment line"), QString::fromLatin1(c.Line)});
        EXPECT_EQ(Points("V"), QStringList({QString::fromLatin1(c.Point)}));
    }
}

TEST_F(DataSeqTextImport, RepeatsGapsAndThinning)
{
    Series({"V", "W"});
    // The same depth and value twice store one record; another value at the
    // same depth a second one. A column without a number gives a gap 0.01
    // below the last value, once; "x" is no field at all, so that what
    // follows it moves one column to the left.
    Import("a.dat", {"1 5 1", "1 5 2", "1 6 3", "2 4", "3 7 5", "", "4 x 9", "5"});
    EXPECT_EQ(Points("V"),
              QStringList({"1.00=5.00", "1.00=6.00", "2.00=4.00", "3.00=7.00", "4.00=9.00", "4.01="}));
    // W has no field in "2 4", which gives the gap at 1.01, and none in "4 x 9", which gives 3.01.
    // The last line "5" lacks both columns: V gets its gap at 4.01, while W already ends in one
    // and gets no second.
    EXPECT_EQ(Points("W"),
              QStringList({"1.00=1.00", "1.00=2.00", "1.00=3.00", "1.01=", "3.00=5.00", "3.01="}));

    Object = NewObject("BOH");
    Series({"T"});
    // Six points come down to four: the values 4 and 7 at depths 4 and 5 lie between the kept
    // extremes 1 and 9 and are not the last.
    Filter->UsedReduction = 3;
    Import("b.dat", {"1 5", "2 1", "3 9", "4 4", "5 7", "6 2"});
    // The first value, the window's minimum and maximum, the last value.
    EXPECT_EQ(Points("T"), QStringList({"1.00=5.00", "2.00=1.00", "3.00=9.00", "6.00=2.00"}));
}

TEST_F(DataSeqTextImport, CsvLinesSplitAtTheListSeparator)
{
    // The separator is asked from the importing class, so the test holds for whichever one it
    // returns. The mixed case of "c.CsV" checks that the extension is recognised regardless of
    // case.
    const QChar sep = TYClass_QuarvoObject::DATASEQ_CsvListSeparator();
    Series({"A", "B"});
    Import("c.CsV", {QStringLiteral("1.5") + sep + QStringLiteral("\"2\"") + sep + QStringLiteral(" 3 "),
                     QStringLiteral("2") + sep + sep + QStringLiteral("4")});
    // An empty CSV field keeps its place, unlike a missing field in a column file: A gets a gap at
    // 1.51 and the 4 still goes to B.
    EXPECT_EQ(Points("A"), QStringList({"1.50=2.00", "1.51="}));
    EXPECT_EQ(Points("B"), QStringList({"1.50=3.00", "2.00=4.00"}));
}

TEST_F(DataSeqTextImport, ImportModesOverRegisteredSeries)
{
    Series({"A", "B"});
    Filter->SeriesNamePrefix = QStringLiteral("P ");
    Import("one.txt", {"1 10 20"});
    ASSERT_EQ(Points("P A"), QStringList({"1.00=10.00"}));

    // Registered names stop the default mode before anything changes.
    EQuarvoError e = ImportError("two.txt", {"2 11 21"});
    EXPECT_EQ(e.GDError(), 5601);
    EXPECT_TRUE(e.Errors().join(QLatin1Char('|')).contains(QStringLiteral("P A,P B")));
    EXPECT_TRUE(e.Errors().last().contains(QStringLiteral("could not be imported")));
    EXPECT_TRUE(e.Errors().last().contains(Dir.filePath(QStringLiteral("two.txt"))));

    Series({"A", "C"});
    Filter->ImportDataSeqMode = idsqm_KeepExisting;
    Import("three.txt", {"3 12 22"});
    EXPECT_EQ(Points("P A"), QStringList({"1.00=10.00"}));
    // C takes 22, the second value column, although A before it is kept and not read: a skipped
    // series still counts as a column.
    EXPECT_EQ(Points("P C"), QStringList({"3.00=22.00"}));

    Filter->ImportDataSeqMode = idsqm_OverwriteExisting;
    Import("four.txt", {"4 13 23"});
    EXPECT_EQ(Points("P A"), QStringList({"4.00=13.00"}));
    // The filter's series are still A and C, so overwriting leaves B with its first value.
    EXPECT_EQ(Points("P B"), QStringList({"1.00=20.00"}));

    QString descriptor;
    ASSERT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("P B"), &descriptor));
    // Here the target is chosen by descriptor and not by series name: the first value column, 14,
    // goes into "P B" although the filter names A and C.
    Filter->ImportCurrentDesc = descriptor;
    Filter->ImportDataSeqMode = idsqm_UpdateCurrent;
    Import("five.txt", {"5 14 24"});
    EXPECT_EQ(Points("P B"), QStringList({"5.00=14.00"}));
    Filter->ImportCurrentDesc = QStringLiteral("SOND0099");
    EXPECT_TRUE(ImportError("six.txt", {"6 1"})
                    .Errors()
                    .join(QLatin1Char('|'))
                    .contains(QStringLiteral("internal Error: 4A44/191109")));
}

TEST_F(DataSeqTextImport, EmptyAndMissingFiles)
{
    Series({"A"});
    // Counted beforehand, because the object may already hold registered sequences; an empty file
    // must add none and raise no error.
    const int registered = Object->TABLES_TableNeeded(10)->GetRecordCount();
    Import("empty.txt", {});
    EXPECT_EQ(Object->TABLES_TableNeeded(10)->GetRecordCount(), registered);
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("A")), nullptr);

    Filter->ImportFileName = Dir.filePath(QStringLiteral("missing.txt"));
    try {
        Object->DATASEQ_Import(*Filter);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1686);
        EXPECT_TRUE(e.Errors().last().contains(QStringLiteral("missing.txt")));
        EXPECT_TRUE(e.Cause().IsSet()) << "why the file did not read";
        // The cause must be the underlying read error, not the same 1686 repeated.
        EXPECT_NE(e.Cause().ID, 1686);
    }
}

TEST_F(DataSeqTextImport, ParameterDescribedFiles)
{
    Filter->SetIsUniPlot(true);
    Filter->SeriesNamePrefix = QStringLiteral("U:");
    Import("u.txt", {"UNIPLOT data export", "Test Name: T1", "TABLE DESCRIPTION", "COLUMN ID: name",
                     "REC: record", "DEPTH: depth", "TIME: time", "A: Cone, MPa", "B: Friction", "DATA TABLE",
                     Uniplot(1, "1.00", {"1,5", "2.0"}), Uniplot(2, "2.00", {"1.6", "x"}),
                     Uniplot(3, "1.50", {"9", "9"}),  // not deeper: skipped
                     Uniplot(4, "3.00", {"1.7", "3"}), "", Uniplot(5, "4.00", {"1.8", "4"}),
                     Uniplot(6, "z", {"1", "1"}),  // no depth: the end
                     Uniplot(7, "5.00", {"1", "1"})});
    // The blank line after record 4 gives the second entry at 3.00, a gap at the same depth.
    // Record 3 at 1.50 adds nothing, and "z" ends the reading before record 7. Both "1,5" and
    // "1.6" are read as numbers.
    EXPECT_EQ(Points("U:Cone"),
              QStringList({"1.00=1.5000", "2.00=1.6000", "3.00=1.7000", "3.00=", "4.00=1.8000"}));
    // "x" is no number: a gap at the last depth + 0.01.
    EXPECT_EQ(Points("U:Friction"),
              QStringList({"1.00=2.0000", "1.01=", "3.00=3.0000", "3.00=", "4.00=4.0000"}));
    // The header line "Test Name" becomes a series of its own, with its text repeated at each
    // depth read.
    EXPECT_EQ(Points("U:TestName"), QStringList({"1.00=T1", "2.00=T1", "3.00=T1", "3.00=", "4.00=T1"}));
    QString descriptor;
    ASSERT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("U:Cone"), &descriptor));
    EXPECT_EQ(Object->DATASEQ_GetUniplotParamDescription(descriptor), QStringLiteral("MPa"));

    // No keyword: 1938, wrapped with the file's 1686 and the import's 2082.
    const EQuarvoError e =
        ImportError("k.txt", {"TABLE DESCRIPTION", "A: a", "DATA TABLE", Uniplot(1, "1", {"1"})});
    // GDError gives the innermost error, while the last entry of Errors() is the outermost
    // message.
    EXPECT_EQ(e.GDError(), 1938);
    const QString lines = e.Errors().join(QLatin1Char('|'));
    EXPECT_TRUE(lines.contains(QStringLiteral("UNIPLOT/GEOVISUAL"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Unable to open file")));
    EXPECT_TRUE(e.Errors().last().contains(QStringLiteral("could not be imported")));

    QStringList many{"GEOVISUAL", "TABLE DESCRIPTION"};
    // The loop runs to 128 inclusive and so describes 129 parameters. The error is expected
    // although no data table follows.
    for (int i = 0; i <= 128; ++i)
        many << QStringLiteral("P%1: p%1").arg(i);
    EXPECT_EQ(ImportError("m.txt", many).GDError(), 1787);
}

}  // namespace
