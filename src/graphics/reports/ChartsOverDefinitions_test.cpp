// The charts' statistics reports and list comparison over the definition
// classes themselves: one result per INVID or one merged, the rows of a
// general-data table, the year statistics' rows, columns and captions by
// start month, the limits of a comparison list, and plausibility rules
// with a domain object's general data.
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/mesdata/Quarvo_ListComparison.h"
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_PlausiCalculator.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "model/measurements/model/TYClass_CompLists.h"

namespace {

inline const QString kSecondLocation = QStringLiteral("ABC1230002GWM000");

// Prepares a request for one location and data type D1, plus a statistics and a year definition.
// The tests enter records, adjust request or definition and let the calculation write into Result.
// Rows stay in Result, so a test puts in a new table before it calculates again.
class DefinitionsOverMeasurementData : public MesdataTest {
protected:
    DefinitionsOverMeasurementData()
    {
        Request.INVIDType = kSummaryLocation;
        Request.INVIDList = QStringList{kMesLocation};
        Request.DatTypList = QStringList{QStringLiteral("D1")};
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
        Stat = TY_Quarvo::CreateRoot<TYClass_ReportStat>();
        // Makes the statistic take its parameters from ManuellParams, which the tests fill.
        Stat->SetParameterSourceType(pms_Manuell);
        Year = TY_Quarvo::CreateRoot<TYClass_ReportYearStat>();
        // The parameter PH of data type D1, written as a formula between dollar signs.
        Year->SetFormula(QStringLiteral("$D1:PH$"));
    }
    // Joins the named fields of each row with bars, for example "2|7.00|01.03.2024". Columns are
    // looked up by name, so a test does not depend on their position.
    QStringList Cells(std::initializer_list<const char*> AFields) const
    {
        QStringList rows;
        for (int i = 0; i < Result->GetRecordCount(); ++i) {
            QStringList cells;
            for (const char* field : AFields)
                cells << Result->GetRecord(i)->GetValue(Result->FindFieldIndex(QString::fromLatin1(field)));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Finds a row by its complete year caption, so "2010" does not match the closing row "2010 -
    // 2010". The result is nullptr without a match, and it belongs to the current Result: look it
    // up again after a new calculation.
    const TYClass_Record* YearRow(const QString& AKey) const
    {
        for (int i = 0; i < Result->GetRecordCount(); ++i)
            if (Result->GetRecord(i)->GetValue(YearStatColumn::Year) == AKey) return Result->GetRecord(i);
        return nullptr;
    }

    TSeriesRequest Request;
    QuarvoPtr<TYClass_Table> Result;
    QuarvoPtr<TYClass_ReportStat> Stat;
    QuarvoPtr<TYClass_ReportYearStat> Year;
};

TEST_F(DefinitionsOverMeasurementData, OneResultPerINVIDOrOneMerged)
{
    Stat->ManuellParams()->AddParam(QStringLiteral("D1:PH"));
    // Two values of 7 for the first location and one value of 8 for the second make separate and
    // merged means differ.
    for (const char* d : {"01.03.2024", "02.03.2024"})
        Rec(kMesLocation, "D1", "", QString::fromLatin1(d), {{"PH", "7"}});
    Rec(kSecondLocation, "D1", "", "03.03.2024", {{"PH", "8"}});
    Request.INVIDList = QStringList{kMesLocation, kSecondLocation};
    CalcStatistic(*List, Request, *Stat, *Result);
    // One row for each INVID in the order of the request: two values with mean 7.00, then one with
    // mean 8.00.
    EXPECT_EQ(Cells({"%MESPARAMCOUNT", "%MESPARAMMID", "%MESPARAMFIRSTDATE"}),
              (QStringList{"2|7.00|01.03.2024", "1|8.00|03.03.2024"}));

    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    Stat->SetMergeMethod(repStat_MergeINVsOfLocation);
    CalcStatistic(*List, Request, *Stat, *Result);
    // All three values enter one row: (7 + 7 + 8) / 3 = 7.33, with 8.00 as the maximum.
    EXPECT_EQ(Cells({"%MESPARAMCOUNT", "%MESPARAMMID", "%MESPARAMMAX"}), QStringList{"3|7.33|8.00"});
}

TEST_F(DefinitionsOverMeasurementData, GeneralDataRowsOfTheListedINVIDs)
{
    // A field of the general data is named without a data type in front, unlike D1:PH.
    Stat->ManuellParams()->AddParam(QStringLiteral("INVZBEG"));
    TYClass_Table* samples = Object().TABLES_TableNeeded(9);
    // Only rows of the listed INVIDs are counted, so this single entry leads to a count of 1.
    Request.INVIDList = QStringList{kMesSample2};
    Request.Object = &Object();
    CalcStammdatenStatistic(*List, Request, samples, *Stat, *Result);
    // The mean of a single value is that value. It appears as 4, without the two decimals the PH
    // results have.
    EXPECT_EQ(Cells({"INVID", "%MESPARAMCOUNT", "%MESPARAMMID", "%MESPARAMSHORT"}),
              QStringList{kMesSample2 + "|1|4|INVZBEG"});
}

TEST_F(DefinitionsOverMeasurementData, YearRowsMonthColumnsAndCaptionsByStartMonth)
{
    Rec(kMesLocation, "D1", "", "15.03.2010", {{"PH", "7"}});
    CalcYearStatistic(*List, Request, *Year, *Result);
    const TYClass_Record* row = YearRow(QStringLiteral("2010"));
    ASSERT_TRUE(row);
    // Columns are indexed by the month's number within the year. With the default start in
    // January, March is column 3.
    EXPECT_EQ(row->GetValue(3).toDouble(), 7);
    EXPECT_EQ(row->GetValue(YearStatColumn::FirstHalf).toDouble(), 7);
    // A half-year without values stays empty instead of showing 0.
    EXPECT_TRUE(row->GetValue(YearStatColumn::SecondHalf).isEmpty());
    // One row for the year and a closing row, whose caption gives the range of years.
    ASSERT_EQ(Result->GetRecordCount(), 2);
    EXPECT_EQ(Result->GetRecord(1)->GetValue(YearStatColumn::Year), QStringLiteral("2010 - 2010"));

    // A hydrological year from November: March 2011 is month 5 of 2010.
    Loaded(kMesLocation, "D1").ClearRecords();
    Rec(kMesLocation, "D1", "", "15.03.2011", {{"PH", "6"}});
    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Counting from November gives November 1, December 2, January 3, February 4 and March 5. The
    // year began in November 2010, so the March 2011 value belongs to the row 2010.
    Year->SetStartMonth(11);
    CalcYearStatistic(*List, Request, *Year, *Result);
    row = YearRow(QStringLiteral("2010"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetValue(5).toDouble(), 6);
    // Column 3 now stands for January, which has no value.
    EXPECT_TRUE(row->GetValue(3).isEmpty());
    EXPECT_EQ(Result->GetRecord(1)->GetValue(YearStatColumn::Year), QStringLiteral("2011 - 2011"));

    // Captions from January: every year one up.
    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    Year->SetYearCaptionJan(true);
    CalcYearStatistic(*List, Request, *Year, *Result);
    // The same row as before, now called 2011 instead of 2010: only the caption moves, not the
    // value.
    EXPECT_TRUE(YearRow(QStringLiteral("2011")));
    EXPECT_EQ(Result->GetRecord(1)->GetValue(YearStatColumn::Year), QStringLiteral("2012 - 2011"));

    // A stored start month of 13 reads as 1: March is column 3 again.
    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Switched off again, so that the caption 2011 found below is the calendar year itself and not
    // a raised 2010.
    Year->SetYearCaptionJan(false);
    Year->SetStartMonth(13);
    CalcYearStatistic(*List, Request, *Year, *Result);
    row = YearRow(QStringLiteral("2011"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetValue(3).toDouble(), 6);
}

TEST_F(DefinitionsOverMeasurementData, ListComparisonOverTheDefinition)
{
    // The limits hang below the data type: D2 holds the group Water, which holds the list Limits,
    // which holds the field CL with the value 10. The comparison later finds them by exactly these
    // names.
    TYClass_MeasurementDataType* d2 = Desc->DATATYPE_COMPLEX_FindDataType(QStringLiteral("D2"));
    auto* group = d2->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
    group->SetGroupName(QStringLiteral("Water"));
    auto* limits = group->CompLists()->AddClassToCollection<TYClass_CompList>();
    limits->SetListName(QStringLiteral("Limits"));
    auto* field = limits->CompListFields()->AddClassToCollection<TYClass_CompListField>();
    field->SetFieldName(QStringLiteral("CL"));
    field->SetValue(10);
    field->SetDecimals(2);
    field->SetFieldUnitSymbol(QStringLiteral("mg/l"));
    // Done after the group and its limits are complete and before the first record is entered.
    List->InitalizeMeasurementDescription(*Desc, QString());
    // The two values lie at and just above the threshold: 80 % of the limit 10 is 8.
    for (const char* v : {"8", "8.01"})
        Rec(kMesLocation, "D2", "", "01.03.2024", {{"CL", QString::fromLatin1(v)}});
    Request.Object = &Object();
    Request.DatTypList = QStringList{QStringLiteral("D2")};

    auto comparison = TY_Quarvo::CreateRoot<TYClass_ListComparison>();
    comparison->Base()->SetDataType(QStringLiteral("D2"));
    comparison->Base()->SetListGroup(QStringLiteral("Water"));
    comparison->Base()->SetListname(QStringLiteral("Limits"));
    comparison->Base()->SetParameterSourceType(pms_Manuell);
    TYClass_ListComparisonParam* param = comparison->ManualParams()->AddParam(QStringLiteral("D2:CL"));
    // The sensitivity is a percentage of the limit, so 80 reports values before they reach the
    // limit itself.
    param->SetSensitivity(80);
    param->SetViewOptListParam(lcmpExceeding_only);
    // Returns the index of the first comparison column, to which the lcc_ constants are added as
    // offsets. It is checked before use, since a negative index would point at no column.
    const int first = CalcLV(*List, Request, *comparison, *Result);
    ASSERT_GE(first, 0);
    // 8 is exactly 80.00 % of the limit and gets no row; 8.01 is 80.10 % and gets one. A value has
    // to be above the threshold, not equal to it.
    ASSERT_EQ(Result->GetRecordCount(), 1) << "8 lies below 80 % of 10";
    EXPECT_EQ(Result->GetRecord(0)->GetValue(first + lcc_Percent), QStringLiteral("80.10"));
    // The limit the list gave stays with the parameter for the report.
    EXPECT_EQ(param->RunTimeValues().ListValue, 10);
    EXPECT_EQ(param->RunTimeValues().ListValueUnit, QStringLiteral("mg/l"));
    EXPECT_EQ(param->RunTimeValues().ListDecimals, 2);

    // The entry of the list for a parameter, by its name with or without the data type.
    EXPECT_EQ(TYClass_ListComparisonParam::GetCompListEntry(QStringLiteral("D2"), QStringLiteral("Water"),
                                                            QStringLiteral("Limits"), QStringLiteral("D2:CL"),
                                                            Desc.get()),
              field);
    // The name without its data type leads to the same entry. What comes back is the list's own
    // field object, not a copy.
    EXPECT_EQ(TYClass_ListComparisonParam::GetCompListEntry(QStringLiteral("D2"), QStringLiteral("Water"),
                                                            QStringLiteral("Limits"), QStringLiteral("CL"),
                                                            Desc.get()),
              field);
    // An unknown list name gives nullptr even though group and field exist.
    EXPECT_EQ(TYClass_ListComparisonParam::GetCompListEntry(QStringLiteral("D2"), QStringLiteral("Water"),
                                                            QStringLiteral("Other"), QStringLiteral("CL"),
                                                            Desc.get()),
              nullptr);
    // The list is found, but it has no entry for PH, which also gives nullptr.
    EXPECT_EQ(TYClass_ListComparisonParam::GetCompListEntry(QStringLiteral("D2"), QStringLiteral("Water"),
                                                            QStringLiteral("Limits"), QStringLiteral("D2:PH"),
                                                            Desc.get()),
              nullptr);
}

TEST_F(DefinitionsOverMeasurementData, PlausibilityRulesWithTheObjectsGeneralData)
{
    // The object's long name goes into the rule as a formula literal.
    Object().GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("O'Brien"), false, true);
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
    for (const char* name : {"O'Brien", "Other"})
        table->AppendRecord()->SetValue(0, QString::fromLatin1(name));
    auto calculator = TY_Quarvo::CreateRoot<TYClass_PlausiCalculator>();
    auto* rule = QuarvoCast<TYClass_Plausibility>(
        calculator->Plausibilities()->AddClassToCollection(TYClass_Plausibility::QClass));
    rule->SetName(QStringLiteral("Owner"));
    // $NAME$ stands for the column of the row being checked, $LONGNAME$ for the object's general
    // data. The apostrophe in O'Brien has to be kept as part of the literal, otherwise it would
    // end the text early and the first row could not match.
    rule->SetFormula(QStringLiteral("$NAME$ = $LONGNAME$"));
    rule->SetMessageMacro(QStringLiteral("Not the owner"));
    rule->SetPlausiEnabled(true);
    // Keeps only the rows that break a rule. CalculatePlausis changes the table it is given: the
    // O'Brien row fulfils the rule and is removed, which leaves one of two.
    calculator->SetPlausiPresentation(pp_ShowImplausible);
    // Supplies the values of the object's fields for the rule. It is passed by address and lives
    // until the end of the test.
    TQuarvoObjectPlausiTranslator object(Object(), QString());
    calculator->CalculatePlausis(&object, *table);
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("Other"));
    // The calculation adds a column for the rule, named from its index 0 and its name Owner, and
    // puts the rule's message there for a row that fails.
    EXPECT_EQ(table->GetRecord(0)->GetValue(table->FindFieldIndex(QStringLiteral("%P0_Owner"))),
              QStringLiteral("Not the owner"));
}

}  // namespace
