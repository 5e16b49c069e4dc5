/*
 * Checks unit conversion, reformatting and code recoding on in-memory tables, reading each result
 * back as the texts of one column. The conversion tests get their tables from Depths, where metres
 * are stored and millimetres shown, so a conversion into kMillimetres multiplies by 1000. Values
 * change in place, so a table converted once holds the new texts for the next call. The recoding
 * test builds its own table and puts a dictionary registration in front of it whose answers show
 * the arguments it was given.
 */
#include "data/tables/table/TY_Table.h"

#include "data/tables/table/TableTestSupport.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/units/TYClass_ParameterView.h"

#include <gtest/gtest.h>

namespace {

using TablesTest::FakeDictionaryRegistration;
using TablesTest::ScopedUnitCatalogue;
using TableTest::TableFixture;

// The key that ties a field's view to a conversion: Depths enters it in each view, and the tests
// pass the same text to UNITSYSTEM_ConvertValues. With a text no view lists, the values stay in
// metres.
const QString kMillimetres = QStringLiteral("{6C0C2B64-5E07-4C0B-9E73-UNITS-MM}");

class TableUnitsTest : public TableFixture {
protected:
    // Made once the fixture has registered the classes it stores.
    void SetUp() override
    {
        TableFixture::SetUp();
        FCatalogue = std::make_unique<ScopedUnitCatalogue>();
    }
    void TearDown() override { FCatalogue.reset(); }

    // DEPTH in metres, shown in millimetres with one decimal in kMillimetres;
    // NAME a text; LEVEL in metres with negative values allowed.
    QuarvoPtr<TYClass_Table> Depths(std::initializer_list<std::initializer_list<const char*>> Rows)
    {
        auto table = MakeTable({{"DEPTH", "N", 12, 3}, {"NAME", "C", 10, 0}, {"LEVEL", "N", 12, 2}});
        // NAME, at index 1, gets neither unit nor view and so is the column that no conversion may
        // touch.
        for (int i : {0, 2}) {
            TYClass_FieldDef* f = table->FieldDefs()->Field(i);
            f->SetField_Unit(QStringLiteral("m"));
            auto* view = f->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
            view->SetUnitSymbol(QStringLiteral("mm"));
            view->SetFormat(QStringLiteral("20.1"));
            view->UnitSystems()->AddString(kMillimetres);
        }
        // Only LEVEL allows negative values. The same stored -99 is therefore a missing-value code
        // in DEPTH and an ordinary number in LEVEL.
        table->FieldDefs()->Field(2)->SetMesParamNegativeAllowed(true);
        // A row may be shorter than the field list: {"1.5"} fills DEPTH alone. A nullptr leaves
        // its field without a value, which reads back as an empty text.
        for (const auto& r : Rows)
            AddRow(*table, r);
        return table;
    }
    // Held by pointer because it may only be made after the base SetUp has run, which is later
    // than a plain member would be constructed.
    std::unique_ptr<ScopedUnitCatalogue> FCatalogue;
};

TEST_F(TableUnitsTest, ConversionKeepsTheMissingValueCodes)
{
    auto table = Depths({{"-99", "-99", "-99"},
                         {"-5", "1.5", "-5"},
                         {"1.5", nullptr, "0.25"},
                         {"<0.002", nullptr, nullptr},
                         {"deep", nullptr, "-88"},
                         {nullptr, nullptr, nullptr}});
    // The extension sits on -5, a value that does change (to -5000), so writing the converted text
    // back must not drop it.
    table->GetRecord(1)->GetValueExtWrite(0)->SetExtensionValue(1, QStringLiteral("x"));
    table->UNITSYSTEM_ConvertValues(kMillimetres, 0);
    // Only the code -99 is spared in DEPTH; -5 is converted although negative values are not
    // allowed there. A leading < stays in front of the converted number (0.002 becomes 2), and a
    // text that is no number is left alone.
    EXPECT_EQ(Column(*table, 0), (QStringList{"-99", "-5000", "1500", "<2", "deep", ""}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"-99", "1.5", "", "", "", ""})) << "no unit, no conversion";
    EXPECT_EQ(Column(*table, 2), (QStringList{"-99000", "-5000", "250", "", "-88000", ""}))
        << "with negative values allowed the codes are values";
    ASSERT_NE(table->GetRecord(1)->GetValueExtRead(0), nullptr) << "the value keeps its extension";

    // The view's format 20.1 gives one decimal: -1.23456 m is -1234.56 mm, rounded to -1234.6.
    auto formatted = Depths({{"1.5", nullptr, "-1.23456"}});
    formatted->UNITSYSTEM_ConvertValues(kMillimetres, ConvertValuesOption(usccvop_FormatValues));
    EXPECT_EQ(Column(*formatted, 0), QStringList{"1500.0"});
    EXPECT_EQ(Column(*formatted, 2), QStringList{"-1234.6"});

    auto otherSystem = Depths({{"1.5"}});
    otherSystem->UNITSYSTEM_ConvertValues(QStringLiteral("{NO-SUCH-SYSTEM}"), 0);
    EXPECT_EQ(Column(*otherSystem, 0), QStringList{"1.5"}) << "the database unit: nothing to convert";
}

TEST_F(TableUnitsTest, WithoutAUnitSystemValuesAreOnlyReformatted)
{
    auto table = Depths({{"1.23456", "1.23456", "2"}, {"-99", nullptr, nullptr}});
    // The field's own format goes before its declared three decimals, so 1.23456 becomes 1.23.
    // LEVEL has no such format and falls back on its two decimals, which turns 2 into 2.00.
    table->FieldDefs()->Field(0)->SetField_Fmt(QStringLiteral("10.2"));
    table->UNITSYSTEM_ConvertValues(QString(), ConvertValuesOption(usccvop_FormatValues));
    EXPECT_EQ(Column(*table, 0), (QStringList{"1.23", "-99"}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"1.23456", ""}));
    EXPECT_EQ(Column(*table, 2), (QStringList{"2.00", ""}));

    TQuarvoFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    SetQuarvoFormatSettings(comma);
    auto local = Depths({{"1.23456"}});
    local->FieldDefs()->Field(0)->SetField_Fmt(QStringLiteral("10.2"));
    local->UNITSYSTEM_ConvertValues(QString(), ConvertValuesOption(usccvop_FormatValues) |
                                                   ConvertValuesOption(usccvop_LocalizeDecimalSeparator));
    EXPECT_EQ(Column(*local, 0), QStringList{"1,23"});
    // The text 1,23 is already localized; with an empty unit system and no options it is not read
    // or written again.
    local->UNITSYSTEM_ConvertValues(QString(), 0);
    EXPECT_EQ(Column(*local, 0), QStringList{"1,23"})
        << "without formatting and a unit system nothing happens";
}

TEST_F(TableUnitsTest, AnotherTablesValuesConvertedIntoTheseUnits)
{
    auto target = Depths({{"7"}});
    auto source = Depths({{"250", "250", "-99"}, {"-99", nullptr, "12.5"}});
    // The source has units of its own, so each field is converted from its unit into the target's
    // metres: 250 cm gives 2.5 and 12.5 mm gives 0.0125.
    source->FieldDefs()->Field(0)->SetField_Unit(QStringLiteral("cm"));
    source->FieldDefs()->Field(2)->SetField_Unit(QStringLiteral("mm"));
    target->UNITSYSTEM_ConvertSourceValues(source.get());
    EXPECT_EQ(Column(*source, 0), (QStringList{"2.5", "-99"}));
    EXPECT_EQ(Column(*source, 1), (QStringList{"250", ""}));
    // LEVEL allows negative values, so -99 mm is converted to -0.099, while the -99 in DEPTH stays
    // a code.
    EXPECT_EQ(Column(*source, 2), (QStringList{"-0.099", "0.0125"}));
    EXPECT_EQ(Column(*target, 0), QStringList{"7"}) << "this table is not changed";
}

// Answers a recoding with its own arguments as text, so that a test sees both that a value was
// recoded and with what.
class RecodingRegistration : public FakeDictionaryRegistration {
public:
    QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc, qint32 ASEPDefWB,
                             bool AUseTheSEP) const override
    {
        // The two texts are filled in first, then each number takes the lowest place still open. S
        // with petro, 1 and true gives S>petro/1/1.
        return QStringLiteral("%1>%2/%3/%4").arg(AContent, ADictionaryDesc).arg(ASEPDefWB).arg(AUseTheSEP);
    }
};

TEST_F(TableUnitsTest, RecodingChangesOnlyTheCodesOfChangedRows)
{
    RecodingRegistration registration;
    registration.Add(QStringLiteral("PETRO")).Recode = true;
    registration.Add(QStringLiteral("COLOR"));
    auto table = MakeTable({{"PRJ_ID", "C", 6, 0},
                            {"LOCID", "N", 10, 0},
                            {"DEPTH", "N", 10, 2},
                            {"PETRO", "C", 20, 0},
                            {"COLOR", "C", 20, 0}},
                           2);
    // The key field PRJ_ID gets the recoding dictionary on purpose: its S must stay although the
    // first row is changed.
    table->FieldDefs()->Field(0)->SetField_Dic(QStringLiteral("PETRO"));
    // The dictionary is found whatever its case, but its name is handed on as the field spells it.
    table->FieldDefs()->Field(3)->SetField_Dic(QStringLiteral("petro"));
    table->FieldDefs()->Field(4)->SetField_Dic(QStringLiteral("COLOR"));
    table->Description()->SetIsSEP1Compatible(true);
    // The first row is changed and has a code, the second has a code but is not marked as changed,
    // and the third is changed but empty. Only the first may be recoded.
    AddRow(*table, {"S", nullptr, "1", "S", "rot"})->SetRecordState(trst_update);
    AddRow(*table, {"S", nullptr, "2", "G", "rot"});
    AddRow(*table, {"S", nullptr, "3", nullptr, nullptr})->SetRecordState(trst_update);
    table->RecodeInputCodes();
    EXPECT_EQ(Column(*table, 3), (QStringList{"S>petro/1/1", "G", ""}));
    EXPECT_EQ(Column(*table, 4), (QStringList{"rot", "rot", ""}));
    EXPECT_EQ(Column(*table, 0), (QStringList{"S", "S", "S"})) << "the key fields are no codes";

    // Recoding the first row a second time would show as S>petro/1/1>petro/1/1.
    registration.Add(QStringLiteral("PETRO")).Recode = false;
    table->RecodeInputCodes();
    EXPECT_EQ(Column(*table, 3), (QStringList{"S>petro/1/1", "G", ""})) << "no recoding dictionary: nothing";
}

}  // namespace
