#include "core/EQuarvoError.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/ObjectsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace ObjectsTest;

// A fluorescence sounding of files written by the test: the header (line
// 10 the standard area, line 15 the boundaries), ".PST", ".AVD", ".FVD".
class Fluorescence : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Object = NewObject("BOH");
        Filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
        Filter->SetDescriptor(QStringLiteral("rostsond"));
        Filter->ImportFileName = Dir.filePath(QStringLiteral("S1.HDR"));
        Filter->RostBaseLine = 5;
    }
    void Write(const char* AExtension, const QStringList& ALines)
    {
        QFile f(Dir.filePath(QStringLiteral("S1.") + QString::fromLatin1(AExtension)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((ALines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    void WriteHeader(const char* AArea, const char* ABounds)
    {
        QStringList lines(15, QStringLiteral("header"));
        lines[9] = QString::fromLatin1(AArea) + QStringLiteral(",area");
        lines[14] = QString::fromLatin1(ABounds);
        Write("HDR", lines);
    }
    // Standard total 100 (40, 30, 20, 10 below 90, 150, 210 and above),
    // scaled 200000; one line without value and one whose value is no number.
    void WriteStandard() { Write("PST", {"10 40", "100 30", "5", "7 x", "200 20", " 250  10 "}); }
    // A waveform line: the depth, then 159 intensities of fields 2-160.
    static QString Waveform(const char* ADepth, const std::function<QString(int)>& AField, int ALast = 160)
    {
        QString line = QString::fromLatin1(ADepth);
        for (int f = 2; f <= ALast; ++f)
            line += QLatin1Char(' ') + AField(f);
        return line;
    }
    QStringList Values(const QString& AName, int AField = 4) const
    {
        const TYClass_Table* t = Object->DATASEQ_FindTableByName(AName);
        return t ? Column(*t, AField) : QStringList({"<none>"});
    }
    EQuarvoError ImportError()
    {
        try {
            Object->DATASEQ_Import(*Filter);
        } catch (const EQuarvoError& e) {
            return e;
        }
        ADD_FAILURE() << "no error";
        return EQuarvoError::CreateStr(QString());
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYClass_DataSeqImportFilter> Filter;
};

TEST_F(Fluorescence, WindowsTotalsAndWaveformsOfOneSounding)
{
    WriteHeader("200000.1", "90,150,210");  // off by 0.1: accepted
    WriteStandard();
    // Totals 4.9 and 10 per cent of the scaled standard; the second line is
    // cut after 20 characters, so that "999" does not spoil the value.
    Write("AVD", {"averages", "1.00 9800", "2.00      20000.0   999"});
    // Fields by window 1, 10, 100, 1000; beyond field 152 a value no window may take.
    const auto field = [](int f) {
        return f <= 47    ? QStringLiteral("1")
               : f <= 77  ? QStringLiteral("10")
               : f <= 107 ? QStringLiteral("100")
               : f <= 152 ? QStringLiteral("1000")
                          : QStringLiteral("99999");
    };
    Write("FVD", {"waveforms", Waveform("1.00", field), "   ", Waveform("2.00", field)});
    Object->DATASEQ_Import(*Filter);

    EXPECT_EQ(Values("Total"), QStringList({"4.90000", "10.00000"}));
    EXPECT_EQ(Values("Total", 3), QStringList({"1.00", "2.00"}));
    EXPECT_EQ(Values("340 nm"), QStringList({"46.00000", "46.00000"}));
    EXPECT_EQ(Values("390 nm"), QStringList({"300.00000", "300.00000"}));
    EXPECT_EQ(Values("440 nm"), QStringList({"3000.00000", "3000.00000"}));
    EXPECT_EQ(Values("490 nm"), QStringList({"45000.00000", "45000.00000"}));
    // Below the base line 5.0 the indicator is 0 in both sequences.
    EXPECT_EQ(Values("WV+ (5.0)"), QStringList({"0.00000", "4765.40000"}));
    EXPECT_EQ(Values("WV- (5.0)"), QStringList({"0.00000", "-4765.40000"}));
    EXPECT_EQ(Values("WV- (5.0)", 3), QStringList({"1.00", "2.00"}));

    // Another base line adds a pair; the same one again is refused.
    EXPECT_TRUE(Object->DATASEQ_CanChangeRostBasis());
    Object->DATASEQ_ChangeRostBasis(2);
    EXPECT_EQ(Values("WV+ (2.0)"), QStringList({"9725.30612", "4765.40000"}));
    EXPECT_EQ(Values("WV- (2.0)", 3), QStringList({"1.00", "2.00"}));
    try {
        Object->DATASEQ_ChangeRostBasis(2);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2081);
    }
    // A second sounding into the same location stops at the first name.
    EXPECT_EQ(ImportError().GDError(), 2081);
}

TEST_F(Fluorescence, TwoBoundariesLeaveWindowThreeEmptyAndMissingFieldsAreGaps)
{
    WriteHeader("200000", "100,200");
    WriteStandard();
    Write("AVD", {"averages", "1.00 20000", "2.00 20000"});
    const auto one = [](int) { return QStringLiteral("1"); };
    // The second line ends at field 110: window 4 (fields 3-152) has no sum.
    Write("FVD", {"waveforms", Waveform("1.00", one), Waveform("2.00", one, 110)});
    Object->DATASEQ_Import(*Filter);
    EXPECT_EQ(Values("340 nm"), QStringList({"51.00000", "51.00000"}));  // fields 2-52
    EXPECT_EQ(Values("390 nm"), QStringList({"50.00000", "50.00000"}));  // 53-102
    EXPECT_EQ(Values("440 nm"), QStringList({"0.00000", "0.00000"}));    // 103-2: empty
    EXPECT_EQ(Values("490 nm"), QStringList({"150.00000", ""}));         // 3-152
    EXPECT_EQ(Values("WV+ (5.0)"), QStringList({"4.90000", ""}));
}

TEST_F(Fluorescence, ErrorsNameTheFileBeingRead)
{
    struct TCase {
        const char* Name;
        const char* Area;
        const char* Bounds;
        QStringList Standard;
        QStringList Averages;
        int Error;
        const char* File;
    } cases[] = {
        {"area off by 0.11", "200000.11", "90,150,210", {"10 100"}, {"a", "1 1"}, 2644, "PST"},
        {"boundary no integer", "200000", "90,1.5,210", {"10 100"}, {"a", "1 1"}, 0, "HDR"},
        {"class no integer", "200000", "90,150,210", {"10 100", "", "20 1"}, {"a", "1 1"}, 0, "PST"},
        {"more waveforms than totals", "200000", "90,150,210", {"10 100"}, {"a"}, 2649, "FVD"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Object = NewObject("BOH");
        WriteHeader(c.Area, c.Bounds);
        Write("PST", c.Standard);
        Write("AVD", c.Averages);
        Write("FVD", {"w", "1.00 1 2 3"});
        const EQuarvoError e = ImportError();
        if (c.Error) EXPECT_EQ(e.GDError(), c.Error);
        ASSERT_FALSE(e.Errors().isEmpty());
        EXPECT_TRUE(e.Errors().last().contains(Dir.filePath(QStringLiteral("S1.") + c.File)))
            << e.Errors().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(e.Errors().last().startsWith(QStringLiteral("Upon checking the file")));
    }
    // A file that is not there.
    Object = NewObject("BOH");
    QFile::remove(Dir.filePath(QStringLiteral("S1.PST")));
    EXPECT_TRUE(ImportError().Errors().last().contains(Dir.filePath(QStringLiteral("S1.PST"))));
    EXPECT_FALSE(Object->DATASEQ_CanChangeRostBasis());
    try {
        Object->DATASEQ_ChangeRostBasis(1);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2648);
    }
}

}  // namespace
