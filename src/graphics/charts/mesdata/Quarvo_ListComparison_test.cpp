// The list comparison: which values a sensitivity and the view options
// show, the limit, percentage, factor and threshold texts, values that are
// no number or 0, units that convert or do not, and limits that never
// outlive the list they came from.
#include "graphics/charts/mesdata/Quarvo_ListComparison.h"

#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "model/measurements/model/TYClass_CompLists.h"

namespace {

class FakeComparison : public IListComparison {
public:
    QString DataType() const override { return QStringLiteral("D2"); }
    QString ListGroup() const override { return Group; }
    QString Listname() const override { return Name; }
    int ParamCount() const override { return int(Params.size()); }
    TListComparisonParam& Param(int AIndex) override { return Params[size_t(AIndex)]; }
    QString Group = QStringLiteral("Water");
    QString Name = QStringLiteral("Limits");
    std::vector<TListComparisonParam> Params;
};

class ListComparison : public MesdataTest {
protected:
    ListComparison()
    {
        TYClass_MeasurementDataType* d2 = Desc->DATATYPE_COMPLEX_FindDataType(QStringLiteral("D2"));
        auto* group = d2->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Water"));
        Limits = group->CompLists()->AddClassToCollection<TYClass_CompList>();
        Limits->SetListName(QStringLiteral("Limits"));
        Field = Limits->CompListFields()->AddClassToCollection<TYClass_CompListField>();
        Field->SetFieldName(QStringLiteral("CL"));
        Field->SetValue(10);
        Field->SetDecimals(2);
        Field->SetFieldUnitSymbol(QStringLiteral("mg/l"));
        group->CompLists()->AddClassToCollection<TYClass_CompList>()->SetListName(QStringLiteral("Empty"));
        Reload();
        for (const char* v : {"8", "8.01", "0", "n.b."})
            Rec(kMesLocation, "D2", "", "01.03.2024", {{"CL", QString::fromLatin1(v)}});
        Rec(kMesLocation, "D2", "", "02.03.2024", {{"CL", ""}});
        Request.Object = &Object();
        Request.INVIDType = kSummaryLocation;
        Request.INVIDList = QStringList{kMesLocation};
        Request.DatTypList = QStringList{QStringLiteral("D2")};
        TListComparisonParam p;
        p.ParameterName = QStringLiteral("D2:CL");
        p.Sensitivity = 80;
        p.ViewOptListParam = lcmpExceeding_only;
        Comparison.Params.push_back(p);
    }
    void Reload() { List->InitalizeMeasurementDescription(*Desc, QString()); }
    // Per shown value: the measured value, the limit, percent, factor, threshold, sensitivity, original
    // value.
    QStringList Run(const TUnitConverter& AConvert = ConvertWithProgramUnits)
    {
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
        const int first = CalcLV(*List, Request, Comparison, *Result, AConvert);
        QStringList rows;
        if (first < 0) return {QStringLiteral("<none>")};
        for (int i = 0; i < Result->GetRecordCount(); ++i) {
            const TYClass_Record* r = Result->GetRecord(i);
            QStringList cells;
            for (int c : {lcc_MesValue, lcc_ListValue, lcc_Percent, lcc_Factor, lcc_ListValueSens,
                          lcc_Sensitivity, lcc_OrgValue})
                cells << r->GetValue(first + c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    TYClass_CompList* Limits = nullptr;
    TYClass_CompListField* Field = nullptr;
    TSeriesRequest Request;
    FakeComparison Comparison;
    QuarvoPtr<TYClass_Table> Result;
};

TEST_F(ListComparison, SensitivityAndViewOptionsDecideWhatIsShown)
{
    // 8 lies below 80 % of 10; a value that is no number counts as exceeding.
    EXPECT_EQ(Run(), (QStringList{"8.01|10.00|80.10|0.80|8.00|80|8.01", "n.b.|10.00|||8.00|80|n.b."}));
    const int first = Result->FieldDefs()->FindFieldIndex(QStringLiteral("%MESPARAMLONG"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(Result->GetRecord(0)->GetValue(first), QStringLiteral("Chloride"));
    EXPECT_EQ(Result->GetRecord(0)->GetValue(first + lcc_ParamShort), QStringLiteral("CL"));
    EXPECT_EQ(Result->GetRecord(0)->GetValue(first + lcc_ListUnit), QStringLiteral("mg/l"));
    EXPECT_EQ(Result->FieldDefs()->FindFieldIndex(QStringLiteral("D2:SMPNAME")), first - 3);

    // Every value; a 0 keeps its text and has no percentage or factor.
    Comparison.Params[0].ViewOptListParam = lcmpAll;
    EXPECT_EQ(Run(), (QStringList{"8.00|10.00|80.00|0.80|8.00|80|8.00", "8.01|10.00|80.10|0.80|8.00|80|8.01",
                                  "0|10.00|||8.00|80|0", "n.b.|10.00|||8.00|80|n.b."}));
    Comparison.Params[0].ViewOptNILParam = lcmpNoDisplayNILParam;
    EXPECT_EQ(Run().size(), 3);
}

TEST_F(ListComparison, UnitsThatConvertAndUnitsThatDoNot)
{
    Field->SetFieldUnitSymbol(QStringLiteral("ug/l"));
    Field->SetValue(10000);
    Reload();
    auto none = [](const QString&, const QString&, double&) { return false; };
    // Without a conversion there is no limit: only values that are no number pass.
    EXPECT_EQ(Run(none), QStringList{"n.b.||||||n.b."});
    Comparison.Params[0].ViewOptListParam = lcmpAll;
    EXPECT_EQ(Run(none).value(1), QStringLiteral("8.01||||||8.01"));

    auto milli = [](const QString& AFrom, const QString& ATo, double& AValue) {
        if (AFrom != QLatin1String("mg/l") || ATo != QLatin1String("ug/l")) return false;
        AValue *= 1000;
        return true;
    };
    Comparison.Params[0].ViewOptListParam = lcmpExceeding_only;
    EXPECT_EQ(Run(milli).value(0), QStringLiteral("8010.00|10000.00|80.10|0.80|8000.00|80|8.01"));
}

TEST_F(ListComparison, LimitsNeverOutliveTheirList)
{
    EXPECT_EQ(Comparison.Params[0].ListValue, -1);
    Run();
    EXPECT_EQ(Comparison.Params[0].ListValue, 10);
    // A list without the parameter: the limit of the list before is gone.
    Comparison.Name = QStringLiteral("Empty");
    EXPECT_EQ(Run(), QStringList{"n.b.||||||n.b."});
    EXPECT_EQ(Comparison.Params[0].ListValue, -1);
    EXPECT_TRUE(Comparison.Params[0].ListValueUnit.isEmpty());

    // A list of 0: no percentage, no factor, never a division by 0.
    Comparison.Name = QStringLiteral("Limits");
    Field->SetValue(0);
    Reload();
    EXPECT_EQ(Run().value(0), QStringLiteral("8.00|0.00|||0.00|80|8.00"));

    // No list group: nothing at all.
    Comparison.Group.clear();
    EXPECT_EQ(Run(), QStringList{"<none>"});
}

}  // namespace
