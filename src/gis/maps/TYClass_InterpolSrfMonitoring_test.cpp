/*
 * Checks the surface interpolation model through its observable results: option texts, data source
 * text files, themes, lookups by name and the object stream. The tests build their own object
 * trees, set values through the setters and compare the outcome with literal texts, so a change of
 * spelling, order or number format shows up as a failure. What they share is process-wide: the
 * class registration and the number formats, which a scoped helper switches and puts back.
 */
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_InterpolSrfMonitoring.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace MapsTest;

namespace {

// Registration runs once before the first test of the suite, while gtest builds a new fixture, and
// with it a new Texts table, for every test.
class SrfModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterMapClasses(); }
    TestResourceTable Texts;
};

// The program's and the C library's number formats switched to German for
// the scope: option texts must not follow them.
class TGermanNumbers {
public:
    // The name is copied into a std::string because a later setlocale call may overwrite the
    // buffer it returned. All three old settings are captured by the member initializers, before
    // the body changes the first of them.
    TGermanNumbers() : FOldC(std::setlocale(LC_ALL, nullptr))
    {
        // Where de_DE.UTF-8 is not installed, setlocale returns null and leaves the C locale
        // unchanged; the Qt and Quarvo switches below do not depend on it.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Starting from a copy of the old settings changes the two separators and leaves the other
        // fields alone.
        TQuarvoFormatSettings german = FOldFormat;
        german.DecimalSeparator = QLatin1Char(',');
        german.ThousandSeparator = QLatin1Char('.');
        SetQuarvoFormatSettings(german);
    }
    // As a destructor this also runs when a failed ASSERT or an exception leaves the scope, so
    // German formats do not leak into later tests.
    ~TGermanNumbers()
    {
        SetQuarvoFormatSettings(FOldFormat);
        QLocale::setDefault(FOldQt);
        std::setlocale(LC_ALL, FOldC.c_str());
    }

private:
    std::string FOldC;
    // A default-constructed QLocale is a copy of the current default locale, which makes this the
    // value to restore.
    QLocale FOldQt;
    TQuarvoFormatSettings FOldFormat = QuarvoFormatSettings();
};

// Opening with WriteOnly truncates, so a second call on the same path replaces the content. The
// QFile destructor closes and flushes, so the text is on disk when the function returns. A failed
// ASSERT ends this helper but not the test that called it.
void SrfWriteLines(const QString& Path, const QByteArray& Text)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text);
}

}  // namespace

TEST_F(SrfModelTest, OptionTextsAreByteExactUnderEveryLocale)
{
    QuarvoPtr<TYClass_InterpolSrfKriging> defaults = TY_Quarvo::CreateRoot<TYClass_InterpolSrfKriging>();
    QuarvoPtr<TYClass_InterpolSrfKriging> noSearch = TY_Quarvo::CreateRoot<TYClass_InterpolSrfKriging>();
    // The value -1 takes the whole search group out of the text and a ratio of 1 takes out the
    // anisotropy, which together leave an empty string. The untouched object above writes both
    // with zeros instead.
    noSearch->SetSearchDataPerSect(-1);
    noSearch->SetAnisotropyRatio(1);
    QuarvoPtr<TYClass_InterpolSrfKriging> full = TY_Quarvo::CreateRoot<TYClass_InterpolSrfKriging>();
    full->SetSearchDataPerSect(16);
    full->SetSearchMinData(4);
    full->SetSearchMaxEmpty(2);
    full->SetSearchRad1(1500);
    full->SetSearchRad2(750);
    full->SetSearchAngle(22.5);
    full->SetAnisotropyRatio(0.125);
    full->SetAnisotropyAngle(-37.75);
    QuarvoPtr<TYClass_InterpolSrfVariogram> variogram = TY_Quarvo::CreateRoot<TYClass_InterpolSrfVariogram>();
    variogram->SetVarioType(QStringLiteral("srfVarSpherical"));
    variogram->SetParam1(1234.5);
    // Param2 and Power get non-zero values so that their absence from the expected text cannot
    // come from unset fields.
    variogram->SetParam2(99);
    variogram->SetPower(7);
    variogram->SetAnisotropyRatio(2.5);
    // 0.1 has no exact binary form; the text has to be the short 0.1 and not a run of 17 digits.
    variogram->SetAnisotropyAngle(0.1);
    QuarvoPtr<TYClass_InterpolSrfLabel> label = TY_Quarvo::CreateRoot<TYClass_InterpolSrfLabel>();
    label->SetLabelFreqFirst(1);
    label->SetLabelFreqSet(2);
    label->SetLabelFreqSkip(3);
    QuarvoPtr<TYClass_InterpolSrfProcess> process = TY_Quarvo::CreateRoot<TYClass_InterpolSrfProcess>();
    // Coordinates of this size need all their digits: with six significant digits 3500000.5 would
    // turn into 3.5e+06.
    process->SetXMin(3500000.5);
    process->SetYMin(5600000);
    process->SetXMax(3501000);
    process->SetYMax(5601000.25);

    // The lambda holds references and asks the same objects again on each call, so the second run
    // shows that the texts depend on the stored values and not on the current locale. EXPECT lets
    // one run report several mismatches.
    const auto check = [&] {
        EXPECT_EQ(defaults->GetOptions(),
                  QStringLiteral(",SearchEnable:=true,SearchDataPerSect:=0,SearchMinData:=0,"
                                 "SearchMaxEmpty:=0,SearchRad1:=0,SearchRad2:=0,"
                                 "SearchAngle:=0,AnisotropyRatio:=0"));
        EXPECT_EQ(noSearch->GetOptions(), QString());
        EXPECT_EQ(full->GetOptions(),
                  QStringLiteral(",SearchEnable:=true,SearchDataPerSect:=16,SearchMinData:=4,"
                                 "SearchMaxEmpty:=2,SearchRad1:=1500,SearchRad2:=750,"
                                 "SearchAngle:=22.5,AnisotropyRatio:=0.125,"
                                 "AnisotropyAngle:=-37.75"));
        // Param2 and Power stay out.
        EXPECT_EQ(variogram->GetVariogram(), QStringLiteral("VarioType:=srfVarSpherical, Param1:=1234.5, "
                                                            "AnisotropyRatio:=2.5, AnisotropyAngle:=0.1"));
        EXPECT_TRUE(label->HasFrequencies());
        EXPECT_EQ(label->GetFrequencies(), QStringLiteral("FirstIndex:=1,NumberToSet:=2,NumberToSkip:=3"));
        // The two texts order the corners differently: here xMin/yMin/xMax/yMax, in GetArea both x
        // values before both y values.
        EXPECT_EQ(process->CornersAsString(), QStringLiteral("3500000.5/5600000/3501000/5601000.25"));
        EXPECT_EQ(process->GetArea(),
                  QStringLiteral(",xMin:=3500000.5,xMax:=3501000,yMin:=5600000,yMax:=5601000.25"));
    };
    check();
    {
        TGermanNumbers german;
        check();
    }
    // One negative frequency is enough to switch them off; the first index is still 1 and the
    // number to set still 2.
    label->SetLabelFreqSkip(-1);
    EXPECT_FALSE(label->HasFrequencies());
}

TEST_F(SrfModelTest, DataSourceFilesRoundTripAndReadAgainWithoutDoubling)
{
    QTemporaryDir dir;
    QuarvoPtr<TYClass_InterpolSrfProcess> process = TY_Quarvo::CreateRoot<TYClass_InterpolSrfProcess>();
    // Without data sources both names are empty. Once two exist, position decides: the first gives
    // MNrFile, the second OfwFile.
    EXPECT_EQ(process->MNrFile(), QString());
    EXPECT_EQ(process->OfwFile(), QString());
    auto* first = process->Datasources()->AddClassToCollection<TYClass_InterpolSrfDatasource>();
    auto* second = process->Datasources()->AddClassToCollection<TYClass_InterpolSrfDatasource>();
    first->SetFileName(dir.filePath(QStringLiteral("mnr.txt")));
    second->SetFileName(dir.filePath(QStringLiteral("ofw.txt")));
    EXPECT_EQ(process->MNrFile(), first->FileName());
    EXPECT_EQ(process->OfwFile(), second->FileName());

    first->SetName(QStringLiteral("Wells"));
    first->SetObjectType(QStringLiteral("GWM"));
    first->SetMespointTab(QStringLiteral("LOC_MESREG"));
    first->SetMespointIdentField(QStringLiteral("LONGNAME"));
    first->SetMespointTyp(QStringLiteral("P"));
    first->SetDataType(QStringLiteral("GW"));
    first->SetDataParameter(QStringLiteral("LEVEL"));
    first->MespointList()->AddMespoint(QStringLiteral("B1"), QStringLiteral("PRJ001B1"));
    first->MespointList()->AddMespoint(QStringLiteral("B2"), QString());
    first->MespointList()->AddMespoint(QStringLiteral("C1"), QStringLiteral("PRJ002C1"));
    // B3 comes after C1 on purpose: the project PRJ001 then occurs twice with another one between,
    // which the project list below must still reduce to one entry.
    first->MespointList()->AddMespoint(QStringLiteral("B3"), QStringLiteral("PRJ001B3"));
    first->WriteTextFile();
    QFile written(first->FileName());
    // Opened without the Text flag, so that the CR LF line ends are compared as bytes. Seven
    // header lines come first, then one line per point as name;ID, and a point without ID keeps
    // its semicolon.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("Wells\r\nGWM\r\nLOC_MESREG\r\nLONGNAME\r\nP\r\nGW\r\nLEVEL\r\n"
                                            "B1;PRJ001B1\r\nB2;\r\nC1;PRJ002C1\r\nB3;PRJ001B3\r\n"));

    // Read into the second source twice: the points come once.
    second->SetFileName(first->FileName());
    second->ReadDatasource();
    second->ReadDatasource();
    ASSERT_EQ(second->MespointList()->Count(), 4);
    EXPECT_EQ(second->DataParameter(), QStringLiteral("LEVEL"));
    EXPECT_EQ(second->MespointList()->Mespoint(1)->Name(), QStringLiteral("B2"));
    EXPECT_EQ(second->MespointList()->Mespoint(1)->Invid(), QString());
    // One point without an ID among four does not ask for the IDs to be read; further down, a list
    // whose single point has none does.
    EXPECT_FALSE(second->NeedReadInvid());

    // The old entry must vanish, since the call replaces the list. PRJ001B1 and PRJ001B3 give
    // PRJ001 once, PRJ002C1 gives PRJ002, and B2 with its empty ID gives nothing.
    QStringList list{QStringLiteral("stale")};
    second->GetPrjidList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("PRJ001"), QStringLiteral("PRJ002")}));
    // The entries read ID;name, the reverse of the name;ID order in the file.
    second->GetInvidListForPrjid(QStringLiteral("PRJ001"), list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("PRJ001B1;B1"), QStringLiteral("PRJ001B3;B3")}));
    second->SetMespointInvid(QStringLiteral("B2"), QStringLiteral("PRJ003B2"));
    second->SetMespointInvid(QStringLiteral("b2"), QStringLiteral("wrong"));  // names compare exactly
    EXPECT_EQ(second->MespointList()->Mespoint(1)->Invid(), QStringLiteral("PRJ003B2"));

    // Exactly 7 lines: no points; a name without ";" keeps an empty ID.
    const QString seven = dir.filePath(QStringLiteral("seven.txt"));
    // The source still holds four points here, so a count of 0 also shows that reading drops the
    // old ones. Plain LF line ends are accepted as well.
    SrfWriteLines(seven, "a\nb\nc\nd\ne\nf\ng\n");
    second->SetFileName(seven);
    second->ReadDatasource();
    EXPECT_EQ(second->MespointList()->Count(), 0);
    SrfWriteLines(seven, "a\nb\nc\nd\ne\nf\ng\nP9\n");
    second->ReadDatasource();
    ASSERT_EQ(second->MespointList()->Count(), 1);
    EXPECT_TRUE(second->NeedReadInvid());
}

TEST_F(SrfModelTest, DataSourceErrorsLeaveTheSourceAsItWas)
{
    QTemporaryDir dir;
    QuarvoPtr<TYClass_InterpolSrfDatasource> source = TY_Quarvo::CreateRoot<TYClass_InterpolSrfDatasource>();
    source->SetName(QStringLiteral("kept"));
    source->SetFileName(dir.filePath(QStringLiteral("missing.txt")));
    EXPECT_THROW(source->ReadDatasource(), EQuarvoError);
    const QString shortFile = dir.filePath(QStringLiteral("short.txt"));
    // Six lines are one short of the header. The name must stay "kept" although the first line
    // reads "a", so no field may be assigned before the line count is checked.
    SrfWriteLines(shortFile, "a\nb\nc\nd\ne\nf\n");
    source->SetFileName(shortFile);
    EXPECT_THROW(source->ReadDatasource(), EPlatformError);
    EXPECT_EQ(source->Name(), QStringLiteral("kept"));
}

TEST_F(SrfModelTest, ThemesNamesLookupsAndStream)
{
    QuarvoPtr<TYClass_InterpolSrfMonitoring> monitoring =
        TY_Quarvo::CreateRoot<TYClass_InterpolSrfMonitoring>();
    auto* process = monitoring->Processes()->AddClassToCollection<TYClass_InterpolSrfProcess>();
    EXPECT_EQ(process->GetUserClassName(), GetResString(1042));
    process->SetUserClassName(QStringLiteral("Groundwater"));
    EXPECT_EQ(process->Name(), QStringLiteral("Groundwater"));
    process->SetTyp(QStringLiteral("GW"));
    EXPECT_EQ(monitoring->GetProcessName(QStringLiteral("GW")), QStringLiteral("Groundwater"));
    // The type is compared with case here, unlike the interpolation and label lookups below.
    EXPECT_EQ(monitoring->GetProcessName(QStringLiteral("gw")), QString());
    process->SetDatPraefix(QStringLiteral("gw_"));
    process->SetTimeStampFile(QStringLiteral("2024-03"));
    // Prefix and time stamp are joined as they are; the underscore belongs to the prefix.
    EXPECT_EQ(process->GetDestFileBaseName(), QStringLiteral("gw_2024-03"));

    {
        TGermanNumbers german;
        // The level is read in the current number format, so 12,75 becomes 12.75. These eight
        // entries end with the data file name; the label type would be the ninth and stays empty.
        process->AddTheme({QStringLiteral("ISO"), QStringLiteral("12,75"), QStringLiteral("Level"),
                           QStringLiteral("a.lvl"), QStringLiteral("b.gtl"), QStringLiteral("1"),
                           QStringLiteral("c.gtl"), QStringLiteral("d.dat")});
        // Six entries get as far as the number conversion and fail there; the three entries below
        // are refused with a different exception.
        EXPECT_THROW(process->AddTheme({QStringLiteral("ISO"), QStringLiteral("zwölf"), QString(), QString(),
                                        QString(), QStringLiteral("0")}),
                     EConvertError);
    }
    EXPECT_THROW(process->AddTheme({QStringLiteral("ISO"), QString(), QString()}), EPlatformError);
    auto* difference =
        process->SubProcDifferences()->AddClassToCollection<TYClass_InterpolSrfSubProcDifference>();
    // With the old format back, the level takes a decimal point again. This theme goes into the
    // difference's own list, so the process still counts one.
    difference->AddTheme({QStringLiteral("DIFF"), QStringLiteral("0.5"), QString(), QString(), QString(),
                          QStringLiteral("0"), QString(), QString(), QStringLiteral("L")});
    ASSERT_EQ(process->Themes()->Count(), 1);  // the failed calls added nothing
    const TYClass_InterpolSrfTheme* theme = process->Themes()->Theme(0);
    EXPECT_DOUBLE_EQ(theme->Level(), 12.75);
    EXPECT_EQ(theme->Visible(), 1);
    EXPECT_EQ(theme->DatName(), QStringLiteral("d.dat"));
    EXPECT_EQ(theme->LabelTyp(), QString());
    EXPECT_EQ(difference->Themes()->Theme(0)->LabelTyp(), QStringLiteral("L"));

    QuarvoPtr<TYClass_InterpolSrfInterpolations> interpolations =
        TY_Quarvo::CreateRoot<TYClass_InterpolSrfInterpolations>();
    // This entry comes first and is given no type, so the lookup must pass over it for "Standard"
    // and also refuse it for "Kriging" with "Other": type and name both have to match.
    interpolations->AddClassToCollection<TYClass_InterpolSrfKriging>()->SetName(QStringLiteral("Other"));
    auto* kriging = interpolations->AddClassToCollection<TYClass_InterpolSrfKriging>();
    kriging->SetTyp(QStringLiteral("Kriging"));
    kriging->SetName(QStringLiteral("Standard"));
    EXPECT_EQ(interpolations->FindInterpolation(QStringLiteral("KRIGING"), QStringLiteral("standard")),
              kriging);
    EXPECT_EQ(interpolations->FindInterpolation(QStringLiteral("Kriging"), QStringLiteral("Other")), nullptr);
    QuarvoPtr<TYClass_InterpolSrfLabels> labels = TY_Quarvo::CreateRoot<TYClass_InterpolSrfLabels>();
    auto* label = labels->AddClassToCollection<TYClass_InterpolSrfLabel>();
    label->SetName(QStringLiteral("Contours"));
    EXPECT_EQ(labels->FindLabel(QStringLiteral("contours")), label);
    EXPECT_EQ(labels->FindLabel(QStringLiteral("none")), nullptr);

    // The whole tree survives the object stream, sub-processes included.
    QuarvoPtr<TYClass_InterpolSrfMonitoring> loaded =
        QuarvoLoadedFromBytes<TYClass_InterpolSrfMonitoring>(QuarvoStreamBytes(*monitoring));
    // ASSERT rather than EXPECT, because the next lines index into the list and must not run on an
    // empty one.
    ASSERT_EQ(loaded->Processes()->Count(), 1);
    const TYClass_InterpolSrfProcess* back = loaded->Processes()->Process(0);
    EXPECT_EQ(back->Name(), QStringLiteral("Groundwater"));
    EXPECT_DOUBLE_EQ(back->Themes()->Theme(0)->Level(), 12.75);
    ASSERT_EQ(back->SubProcDifferences()->Count(), 1);
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
}
