#include "ui/conversion/DLG_ShowDataTypeDiffs.h"

#include "core/TY_ClassIDTable.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <gtest/gtest.h>

namespace {

QuarvoPtr<TYClass_MeasurementDataTypeDiffs> Diffs(std::initializer_list<TMeasurementDataTypeDiffType> ATypes)
{
    auto diffs = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypeDiffs>();
    int n = 0;
    for (TMeasurementDataTypeDiffType t : ATypes)
        diffs->AddDiff(t, QStringLiteral("DT%1").arg(n), QStringLiteral("P%1").arg(n),
                       QStringLiteral("d%1").arg(n)),
            ++n;
    return diffs;
}

TEST(DataTypeDiffs, CountsAndAUnitDifferenceBlocksProceed)
{
    auto diffs = Diffs({measdtdt_DataTypeMissing, measdtdt_ParameterMissing, measdtdt_ParameterMissing,
                        measdtdt_ParameterLongNameDiff});
    TDataTypeDiffCounts counts = CountDataTypeDiffs(*diffs);
    EXPECT_EQ(counts.Counts, (std::array<int, 4>{1, 2, 0, 1}));
    EXPECT_TRUE(counts.CanProceed());
    diffs->AddDiff(measdtdt_ParameterUnitDiff, QStringLiteral("DT"), QStringLiteral("P"),
                   QStringLiteral("m/cm"));
    EXPECT_FALSE(CountDataTypeDiffs(*diffs).CanProceed());
    EXPECT_EQ(DataTypeDiffImage(measdtdt_ParameterUnitDiff), 93);
    EXPECT_EQ(DataTypeDiffImage(measdtdt_ParameterLongNameDiff), 420);
}

TEST(DataTypeDiffs, ProceedSetsTheOptionsAndTellsWhenDataWouldBeLost)
{
    const quint32 types = AddObjectOption(MeasurementOption_AddMissingDataTypes);
    const quint32 params = AddObjectOption(MeasurementOption_AddMissingMesParameters);
    const quint32 skip = AddObjectOption(MeasurementOption_SkipEmptyDataTypes);
    const quint32 handle = AddObjectOption(MeasurementOption_HandleMeasurements);
    TDataTypeDiffCounts missingBoth;
    missingBoth.Counts = {1, 1, 0, 0};
    TDataTypeDiffCounts none;
    struct Case {
        TDataTypeDiffCounts Counts;
        bool AddTypes, AddParams, Skip;
        quint32 Expected;
        bool Lost;
    };
    for (const Case& c : {Case{missingBoth, true, true, false, handle | types | params, false},
                          Case{missingBoth, false, true, false, handle | params, true},
                          Case{missingBoth, true, false, true, handle | types | skip, true},
                          // Nothing missing: unchecked boxes lose nothing.
                          Case{none, false, false, false, handle | types | params, false}}) {
        bool lost = true;
        EXPECT_EQ(ApplyDataTypeDiffChoices(c.Counts, handle | types | params, c.AddTypes, c.AddParams, c.Skip,
                                           lost),
                  c.Expected);
        EXPECT_EQ(lost, c.Lost);
    }
}

TEST(DataTypeDiffs, TheCsvQuotesFieldsHoldingTheSeparator)
{
    EXPECT_EQ(DataTypeDiffsListSeparator(QLatin1Char(',')), QLatin1Char(';'));
    EXPECT_EQ(DataTypeDiffsListSeparator(QLatin1Char('.')), QLatin1Char(','));
    auto diffs = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypeDiffs>();
    diffs->AddDiff(measdtdt_ParameterUnitDiff, QStringLiteral("Water; level"), QStringLiteral("WL"),
                   QStringLiteral("m \"NN\""));
    diffs->AddDiff(measdtdt_ParameterMissing, QStringLiteral("pH"), QStringLiteral("1,5"),
                   QStringLiteral("missing"));
    EXPECT_EQ(DataTypeDiffsCsv(*diffs, QLatin1Char(';')),
              QStringLiteral("\"m \"\"NN\"\"\";WL;\"Water; level\"\r\nmissing;1,5;pH\r\n"));
    EXPECT_EQ(DataTypeDiffsCsv(*diffs, QLatin1Char(',')),
              QStringLiteral("\"m \"\"NN\"\"\",WL,Water; level\r\nmissing,\"1,5\",pH\r\n"));
}

}  // namespace
