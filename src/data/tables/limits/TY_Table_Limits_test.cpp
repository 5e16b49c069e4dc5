/*
 * Checks how table rows are compared with lists of limits: which class a row falls into, whether
 * one field exceeds one limit, and which exceedances of a row reach a result table. In-memory
 * fakes stand in for the list interfaces, so limits, units and conversion factors are set by the
 * tests themselves. The fixture fills one group with three lists of rising limits and builds a
 * four-field table. Each test then adds rows and passes them with the group to the table's
 * comparison functions, which look up limits by field name and have the group convert values
 * before comparing.
 */
#include "data/tables/table/TY_Table.h"

#include "data/tables/limits/IQuarvoCompLists.h"
#include "data/tables/table/TableTestSupport.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using TableTest::TableFixture;

class FakeListField : public IQuarvoCompListField {
public:
    FakeListField(double ALimit, QString AUnit) : FLimit(ALimit), FUnit(std::move(AUnit)) {}
    double Limit() const override { return FLimit; }
    QString Unit() const override { return FUnit; }
    double FLimit;
    QString FUnit;
};

class FakeList : public IQuarvoCompList {
public:
    FakeList(QString AName, QString ADisplay) : FName(std::move(AName)), FDisplay(std::move(ADisplay)) {}
    QString Name() const override { return FName; }
    QString DisplayName() const override { return FDisplay; }
    // The key is upper-cased here and in Add, so lookup ignores case. The result is null for a
    // field the list does not hold; otherwise it points to an object that the list keeps owning.
    const IQuarvoCompListField* FIELD_Get(const QString& AFieldName) const override
    {
        const auto it = FFields.find(AFieldName.toUpper());
        return it == FFields.end() ? nullptr : it->get();
    }
    // Returns the list itself so that calls can be chained. Adding a name a second time replaces
    // its earlier limit.
    FakeList& Add(const QString& Field, double Limit, const QString& Unit = QStringLiteral("mg/l"))
    {
        FFields.insert(Field.toUpper(), std::make_shared<FakeListField>(Limit, Unit));
        return *this;
    }
    QString FName, FDisplay;
    // QMap copies its values, which is why the fields are held by shared_ptr and not by
    // unique_ptr.
    QMap<QString, std::shared_ptr<FakeListField>> FFields;
};

// Converts from the field's unit into the list field's unit by a factor
// table; a pair it does not know cannot be converted.
class FakeGroup : public IQuarvoCompListGroup {
public:
    int CompListCount() const override { return int(Lists.size()); }
    const IQuarvoCompList* CompList(int AIndex) const override { return Lists[size_t(AIndex)].get(); }
    bool LISTCOMPARE_TryGetRecordCompareValue(const TYClass_FieldDef* AFieldDef,
                                              const IQuarvoCompListField* ACompListField,
                                              double& ACompareValue, double AValue) const override
    {
        // Counts every attempt, including those where the units already agree and those that fail.
        ++Conversions;
        const QString from = AFieldDef ? AFieldDef->Field_Unit() : QString();
        // A missing definition or an empty unit passes the value through unchanged, so fields
        // without a unit compare directly with the limit.
        if (from == ACompListField->Unit() || from.isEmpty()) {
            ACompareValue = AValue;
            return true;
        }
        const auto it = Factors.find(from + QLatin1Char('>') + ACompListField->Unit());
        // On failure ACompareValue keeps whatever the caller had in it.
        if (it == Factors.end()) return false;
        ACompareValue = AValue * it.value();
        return true;
    }
    // The returned reference stays valid when more lists are added, because the vector moves the
    // owning pointers and not the lists.
    FakeList& AddList(const QString& Name, const QString& Display = QString())
    {
        Lists.push_back(std::make_unique<FakeList>(Name, Display));
        return *Lists.back();
    }
    std::vector<std::unique_ptr<FakeList>> Lists;
    // Keyed "from>to", in one direction: "ug/l>mg/l" does not serve the way back.
    QMap<QString, double> Factors;
    // Mutable because the conversion method that counts is const.
    mutable int Conversions = 0;
};

class TableLimitsTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        // Classes of increasing contamination; Ni only in the first two.
        FGroup.AddList(QStringLiteral("Z0"), QStringLiteral("Class Z0")).Add("AS", 10).Add("NI", 15);
        FGroup.AddList(QStringLiteral("Z1")).Add("AS", 20).Add("NI", 40);
        FGroup.AddList(QStringLiteral("Z2"), QStringLiteral("Class Z2")).Add("AS", 50);
        FTable =
            MakeTable({{"SMPID", "C", 10, 0}, {"AS", "N", 10, 2}, {"NI", "N", 10, 2}, {"PB", "N", 10, 2}});
        // AS alone gets a unit; NI and PB keep none and therefore need no factor.
        FTable->FieldDefs()->Field(1)->SetField_Unit(QStringLiteral("mg/l"));
    }
    // Empties the table first, so each call classifies a single fresh row whose values stand in
    // field order: SMPID, AS, NI, PB.
    QString Classify(std::initializer_list<const char*> Values)
    {
        FTable->ClearRecords();
        return TYClass_Table::LISTCOMPARE_ClassificateRecord(&FGroup, AddRow(*FTable, Values));
    }

    FakeGroup FGroup;
    QuarvoPtr<TYClass_Table> FTable;
};

TEST_F(TableLimitsTest, ClassificationByTheLastExceededList)
{
    // With AS 5 and NI 20, AS stays within Z0, but NI is above 15 and not above 40, giving Z1.
    // With NI 45 the Z1 limit is exceeded too, and as Z2 has no NI limit the row ends in Class Z2
    // without the ">" prefix.
    const struct {
        const char* what;
        std::initializer_list<const char*> values;
        const char* expected;
    } cases[] = {
        {"below every limit: the first list", {"s", "5"}, "Class Z0"},
        {"equal to a limit is no exceedance", {"s", "10"}, "Class Z0"},
        {"above Z0: the next list, by its name without a display name", {"s", "12"}, "Z1"},
        {"above Z1", {"s", "25"}, "Class Z2"},
        {"above every list", {"s", "60"}, ">Class Z2"},
        {"the worst value decides", {"s", "5", "20"}, "Z1"},
        {"a list without the field is passed over", {"s", "5", "45"}, "Class Z2"},
        {"a later value below the class reached keeps it", {"s", "25", "1"}, "Class Z2"},
        {"comma decimals read", {"s", "10,5"}, "Z1"},
        {"no positive number", {"s", "0", "-3"}, ""},
        {"texts are no numbers", {"s", "n.n."}, ""},
        {"fields in no list", {"s", nullptr, nullptr, "99"}, ""},
        {"no values", {nullptr}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Classify(c.values), QString::fromUtf8(c.expected));
    }
}

TEST_F(TableLimitsTest, ClassificationStopsAtTheLastListAndOnUnitErrors)
{
    // Once beyond the last list no other value is converted.
    TYClass_Record* row = AddRow(*FTable, {"s", "60", "1"});
    FGroup.Conversions = 0;
    EXPECT_EQ(TYClass_Table::LISTCOMPARE_ClassificateRecord(&FGroup, row), QStringLiteral(">Class Z2"));
    // AS 60 is converted once for each of the limits 10, 20 and 50; NI would add to the count if
    // it were still looked at.
    EXPECT_EQ(FGroup.Conversions, 3);

    FTable->FieldDefs()->Field(1)->SetField_Unit(QStringLiteral("ug/l"));
    // No factor is known yet for ug/l to mg/l, and this shows as its own text, not as an empty
    // class.
    EXPECT_EQ(Classify({"s", "5"}), QStringLiteral("Unit Error"));
    FGroup.Factors.insert(QStringLiteral("ug/l>mg/l"), 0.001);
    // 15000 ug/l times 0.001 is 15 mg/l: above 10, not above 20.
    EXPECT_EQ(Classify({"s", "15000"}), QStringLiteral("Z1"));

    // A value without a field definition does not count.
    EXPECT_EQ(Classify({"s", nullptr, nullptr, nullptr, "99"}), QString());
    EXPECT_EQ(TYClass_Table::LISTCOMPARE_ClassificateRecord(nullptr, row), QString());
}

// The ratio is value / limit with up to four decimals, the percentage is the excess over the limit
// with up to two. For 100.0155 against 100 these are 1.000155, written 1.0002, and 0.0155, written
// 0.02.
TEST_F(TableLimitsTest, ExceedanceOfOneField)
{
    const TYClass_FieldDef* as = FTable->FieldDefs()->Field(1);
    FakeListField limit100(100, QStringLiteral("mg/l"));
    const struct {
        const char* value;
        bool exceeds;
        const char* ratio;
        const char* percent;
    } cases[] = {
        {"150", true, "1.5", "50"},           {"100", false, nullptr, nullptr},
        {"99.9", false, nullptr, nullptr},    {"100.012345", true, "1.0001", "0.01"},
        {"100.0155", true, "1.0002", "0.02"}, {"", false, nullptr, nullptr},
        {"abc", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        FTable->ClearRecords();
        TYClass_Record* row = AddRow(*FTable, {"s", c.value});
        // A new record for each case, so that IsEmpty below proves that a value without exceedance
        // writes nothing.
        QuarvoPtr<TYClass_Record> result = TY_Quarvo::Create<TYClass_Record>();
        EXPECT_EQ(TYClass_Table::LISTCOMPARE_CalculateField(&FGroup, row, as, 1, &limit100, result.get()),
                  c.exceeds);
        // The result record is optional; leaving it out must not change the answer.
        EXPECT_EQ(TYClass_Table::LISTCOMPARE_CalculateField(&FGroup, row, as, 1, &limit100), c.exceeds);
        if (!c.exceeds) {
            EXPECT_TRUE(result->IsEmpty());
            continue;
        }
        EXPECT_EQ(result->GetValue(0), QStringLiteral("AS"));
        EXPECT_EQ(result->GetValue(2), QStringLiteral("100"));
        EXPECT_EQ(result->GetValue(3), QStringLiteral("mg/l"));
        // The value keeps its full text, here up to six decimals, although ratio and percentage
        // are rounded.
        EXPECT_EQ(result->GetValue(4), QString::fromUtf8(c.value));
        EXPECT_EQ(result->GetValue(5), QString::fromUtf8(c.ratio));
        EXPECT_EQ(result->GetValue(6), QString::fromUtf8(c.percent));
        EXPECT_EQ(result->RecordID, 1);
    }
    FTable->ClearRecords();
    TYClass_Record* row = AddRow(*FTable, {"s", "150"});
    // 150 is above both limits, yet a limit that is zero or negative counts as not exceeded.
    for (double limit : {0.0, -5.0}) {
        FakeListField zero(limit, QStringLiteral("mg/l"));
        EXPECT_FALSE(TYClass_Table::LISTCOMPARE_CalculateField(&FGroup, row, as, 1, &zero)) << limit;
    }
    // A failed conversion reads as no exceedance here, unlike the classification, which reports
    // it.
    FakeListField other(100, QStringLiteral("g/l"));
    EXPECT_FALSE(TYClass_Table::LISTCOMPARE_CalculateField(&FGroup, row, as, 1, &other)) << "no conversion";
}

TEST_F(TableLimitsTest, ExceedancesOfARowGoToTheResultTable)
{
    TYClass_Record* row = AddRow(*FTable, {"s", "30", "10", "500"});
    // The column order has to match the positions checked in the single-field test: name, long
    // name, limit, unit, value, ratio, percentage.
    auto result = MakeTable({{"FIELD", "C", 20, 0},
                             {"LONG", "C", 40, 0},
                             {"LIMIT", "N", 12, 4},
                             {"UNIT", "C", 10, 0},
                             {"VALUE", "N", 12, 4},
                             {"RATIO", "N", 12, 4},
                             {"PERCENT", "N", 12, 2}});
    FTable->FieldDefs()->Field(1)->SetField_Long(QStringLiteral("Arsenic"));
    // PB is in no list, XX in no table, NI below its limit.
    result->LISTCOMPARE_CalculateRecord(&FGroup, FGroup.Lists[1].get(), row, FTable->FieldDefs(),
                                        QStringList{"NI", "PB", "XX", "AS"});
    // Compared with the second list, Z1, AS 30 is above 20 and gives ratio 1.5 and 50 percent,
    // while NI 10 is below 40. The other requested names add no row and raise no error.
    ASSERT_EQ(result->GetRecordCount(), 1);
    EXPECT_EQ(IDs(*result), (QList<qint32>{1}));
    EXPECT_EQ(Column(*result, 0), (QStringList{"AS"}));
    EXPECT_EQ(Column(*result, 1), (QStringList{"Arsenic"}));
    EXPECT_EQ(Column(*result, 5), (QStringList{"1.5"}));
    EXPECT_EQ(Column(*result, 6), (QStringList{"50"}));
}

}  // namespace
