/*
 * Checks how a numeric table field keeps values in one basic unit and shows them in another,
 * chosen by unit system or by the user's own edit unit. The tests build a field with the fixture's
 * helpers, attach views that pair a unit symbol and format with unit systems, and then ask the
 * field for symbols, formats, limits and converted values. Conversions rely on the unit catalogue
 * that the fixture holds for the length of a test. Further tests cover how units and views get
 * into a field: from older unit texts, import names, metre defaults, system definitions and
 * streaming.
 */
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

const QString kUS = USCustomaryUnitSystemGUID;
const QString kMetric = MetricUnitSystemGUID;

// Each test gets its own unit catalogue, created after the base set-up and held until tear-down,
// so fields can look up symbols and factors throughout the test body.
class FieldUnitsTest : public TablesFixture {
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        FCatalogue = std::make_unique<ScopedUnitCatalogue>();
    }
    void TearDown() override
    {
        // The current unit system is set outside the fixture object, and one test switches it to
        // US and then metric. Clearing it here keeps that choice from carrying over into the next
        // test.
        SetCurrentUserUnitSystem(QString());
        FCatalogue.reset();
    }
    // Builds a standalone field of the given type. Length and Decimals are narrowed to quint8, so
    // values above 255 would wrap. For type "N" the decimals matter beyond formatting: with 0 the
    // field behaves as an integer and its unit is not converted, while 2 or 4 make it a double.
    QuarvoPtr<TYClass_FieldDef> Field(const QString& Type, int Length, int Decimals, const QString& Unit,
                                      const QString& Format = QString())
    {
        QuarvoPtr<TYClass_FieldDef> f = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        f->SetField_Name(QStringLiteral("F"));
        f->SetField_Type(Type);
        f->SetField_Len(quint8(Length));
        f->SetField_Dec(quint8(Decimals));
        f->SetField_Unit(Unit);
        f->SetField_Fmt(Format);
        return f;
    }
    // Appends a display unit to the field and returns the view so that a test can alter it later.
    // With an empty UnitSystem the view is tied to no system: it still counts as a view and takes
    // part in the check for double units.
    static TYClass_ParameterView* AddView(TYClass_FieldDef& f, const QString& Symbol, const QString& Format,
                                          const QString& UnitSystem)
    {
        auto* v = f.Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
        v->SetUnitSymbol(Symbol);
        v->SetFormat(Format);
        if (!UnitSystem.isEmpty()) v->UnitSystems()->AddString(UnitSystem);
        return v;
    }
    // A depth in metres shown in feet in the US customary system.
    QuarvoPtr<TYClass_FieldDef> Depth()
    {
        // The two formats differ in length, 10.2 for metres and 20.2 for feet, so a test can tell
        // whether a result came from the field itself or from its view.
        auto f = Field(QStringLiteral("N"), 12, 2, QStringLiteral("m"), QStringLiteral("10.2"));
        AddView(*f, QStringLiteral("ft"), QStringLiteral("20.2"), kUS);
        return f;
    }

    std::unique_ptr<ScopedUnitCatalogue> FCatalogue;
};

TEST_F(FieldUnitsTest, OlderDynamicUnitTextBecomesUnitFormatAndUSView)
{
    auto f = Field(QStringLiteral("N"), 12, 2, QStringLiteral("m3@8.2_ft3@8.1"));
    f->SetField_Long(QStringLiteral("Volume [$%dum3$]"));
    f->ConvertDynamicUnitToUCSSystem();
    EXPECT_EQ(f->Field_Unit(), QString::fromUtf8("m³"));
    EXPECT_EQ(f->Field_Fmt(), QStringLiteral("8.2"));
    EXPECT_EQ(f->Field_Len(), 20);
    EXPECT_EQ(f->Field_Dec(), 4);
    EXPECT_EQ(f->Field_Long(), QStringLiteral("Volume"));
    ASSERT_EQ(f->Field_ParameterViews()->Count(), 1);
    const TYClass_ParameterView* view = f->Field_ParameterViews()->View(0);
    EXPECT_EQ(view->UnitSymbol(), QString::fromUtf8("ft³"));
    EXPECT_EQ(view->Format(), QStringLiteral("8.1"));
    // Text() ends every entry with a line break, so this also proves that the US system is the
    // view's only entry.
    EXPECT_EQ(view->UnitSystems()->Text(), kUS + QStringLiteral("\r\n"));
    // The US customary system shows cubic feet, every other system cubic metres.
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, kUS), QString::fromUtf8("ft³"));
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, kMetric), QString::fromUtf8("m³"));
    EXPECT_EQ(f->GetUnitFmt(kUS), QStringLiteral("8.1"));
    EXPECT_TRUE(f->NeedUnitConvertPossible(FieldUnitSystemUnit, kUS));
    EXPECT_NEAR(f->UnitConvertFromBasic(FieldUnitSystemUnit, kUS, 1.0), 35.3146667, 1e-6);
}

TEST_F(FieldUnitsTest, DynamicUnitTextOfOtherFields)
{
    // An integer keeps its dimension and gets no view; a text field is left alone.
    auto integer = Field(QStringLiteral("N"), 10, 0, QStringLiteral("m2@5.0_ft2@5.0"));
    integer->ConvertDynamicUnitToUCSSystem();
    EXPECT_EQ(integer->Field_Unit(), QString::fromUtf8("m²"));
    EXPECT_EQ(integer->Field_Fmt(), QStringLiteral("5.0"));
    EXPECT_EQ(integer->Field_Len(), 10);
    EXPECT_EQ(integer->Field_ParameterViews()->Count(), 0);
    auto text = Field(QStringLiteral("C"), 10, 0, QStringLiteral("m3@8.2"));
    text->ConvertDynamicUnitToUCSSystem();
    EXPECT_EQ(text->Field_Unit(), QStringLiteral("m3@8.2"));
    // Without "_" and "@" only the symbol changes; points go.
    auto plain = Field(QStringLiteral("N"), 20, 4, QStringLiteral("m.3"), QStringLiteral("10.3"));
    plain->ConvertDynamicUnitToUCSSystem();
    EXPECT_EQ(plain->Field_Unit(), QString::fromUtf8("m³"));
    EXPECT_EQ(plain->Field_Fmt(), QStringLiteral("10.3"));
    EXPECT_EQ(plain->Field_ParameterViews()->Count(), 0);
}

TEST_F(FieldUnitsTest, DisplayUnitPerUnitSystem)
{
    auto f = Depth();
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, kUS), QStringLiteral("ft"));
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, kMetric), QStringLiteral("m"));
    // An empty unit system matches no view, so the field falls back to its own unit and needs no
    // conversion.
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, QString()), QStringLiteral("m"));
    EXPECT_TRUE(f->NeedUnitConvertPossible(FieldUnitSystemUnit, kUS));
    EXPECT_FALSE(f->NeedUnitConvertPossible(FieldUnitSystemUnit, kMetric));
    EXPECT_FALSE(f->NeedUnitConvertPossible(FieldUnitSystemUnit, QString()));
    // The user's own edit unit wins for the edit unit type only.
    f->SetUserEditUnitSymbol(QStringLiteral("mm"));
    EXPECT_EQ(f->GetUnitSymbol(FieldAllowUserEditUnit, kUS), QStringLiteral("mm"));
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, kUS), QStringLiteral("ft"));
    // Metric alone would need no conversion from m, but the edit unit mm differs from the basic
    // unit, so this type does.
    EXPECT_TRUE(f->NeedUnitConvertPossible(FieldAllowUserEditUnit, kMetric));

    // A unit already in the caption is replaced, not doubled: "Depth [cm]" becomes "Depth [m]". A
    // caption without brackets gets the unit appended, and a field without a unit returns the
    // caption untouched, even with a foreign unit in it.
    EXPECT_EQ(f->CheckAddFieldUnit(QStringLiteral("Depth [cm]"), FieldUnitSystemUnit, ystr_automatic,
                                   BuildLocalizeUIString, kMetric),
              QStringLiteral("Depth [m]"));
    EXPECT_EQ(f->CheckAddFieldUnit(QStringLiteral("Depth"), FieldUnitSystemUnit, ystr_automatic,
                                   BuildLocalizeUIString, kUS),
              QStringLiteral("Depth [ft]"));
    auto none = Field(QStringLiteral("N"), 12, 2, QString());
    EXPECT_EQ(none->CheckAddFieldUnit(QStringLiteral("Depth [cm]"), FieldUnitSystemUnit, ystr_automatic,
                                      BuildLocalizeUIString, kUS),
              QStringLiteral("Depth [cm]"));

    QStringList symbols;
    f->GetUnitSymbols(symbols);
    EXPECT_EQ(symbols, (QStringList{"m", "ft"}));
    // The field uses m and its view uses ft, so cm is the first symbol still free.
    EXPECT_EQ(f->GetFirstFreeUnitSymbol(), QStringLiteral("cm"));
    EXPECT_TRUE(f->HasUnit());
    EXPECT_TRUE(f->HasValidUnit());
    EXPECT_TRUE(f->HasUnitSystem(kUS));
    EXPECT_FALSE(f->HasUnitSystem(kMetric));
    // HasUnit is satisfied by any unit text on a double field, while HasValidUnit also needs a
    // unit that is known.
    auto unknown = Field(QStringLiteral("N"), 12, 2, QStringLiteral("furlong"));
    EXPECT_TRUE(unknown->HasUnit());
    EXPECT_FALSE(unknown->HasValidUnit());
}

TEST_F(FieldUnitsTest, ValuesConvertButNoDataMarkersStay)
{
    auto f = Depth();
    EXPECT_NEAR(f->UnitConvertFromBasic(FieldUnitSystemUnit, kUS, 1.0), 3.280839895, 1e-9);
    EXPECT_NEAR(f->UnitConvertToBasic(FieldUnitSystemUnit, kUS, 3.280839895013123), 1.0, 1e-12);
    EXPECT_EQ(f->UnitConvertFromBasic(FieldUnitSystemUnit, kMetric, 1.0), 1.0);
    // These numbers stand for missing data. Converted like a depth, -99 would become about -324.8
    // and pass for a measurement, so they must come back exactly equal in both directions, as
    // numbers and as texts.
    for (double marker : {-99.0, -88.0, -66.0, -77.0}) {
        EXPECT_EQ(f->UnitConvertFromBasic(FieldUnitSystemUnit, kUS, marker), marker);
        EXPECT_EQ(f->UnitConvertToBasic(FieldUnitSystemUnit, kUS, marker), marker);
    }
    QString text;
    for (const char* marker : {"-99", "-88", "-66", "-77"}) {
        f->UnitConvertFromBasic(QString::fromLatin1(marker), FieldUnitSystemUnit, text, false, kUS);
        EXPECT_EQ(text, QString::fromLatin1(marker));
        f->UnitConvertToBasic(QString::fromLatin1(marker), FieldUnitSystemUnit, text, kUS);
        EXPECT_EQ(text, QString::fromLatin1(marker));
    }
    // Fields that allow negative values convert them like any other value.
    f->SetMesParamNegativeAllowed(true);
    EXPECT_NEAR(f->UnitConvertFromBasic(FieldUnitSystemUnit, kUS, -99.0), -324.80314961, 1e-6);
    f->UnitConvertFromBasic(QStringLiteral("-99"), FieldUnitSystemUnit, text, false, kUS);
    EXPECT_EQ(text, QStringLiteral("-324.803149606"));

    // An integer field with a unit never converts.
    auto integer = Field(QStringLiteral("N"), 10, 0, QStringLiteral("m"));
    // Even a view for the active system makes no difference here, because the zero decimals
    // already rule out conversion.
    AddView(*integer, QStringLiteral("ft"), QString(), kUS);
    EXPECT_FALSE(integer->HasUnit());
    EXPECT_FALSE(integer->NeedUnitConvertPossible(FieldUnitSystemUnit, kUS));
    EXPECT_EQ(integer->UnitConvertFromBasic(FieldUnitSystemUnit, kUS, 5.0), 5.0);
}

TEST_F(FieldUnitsTest, NumberTextsConvertWithTwelveDigitsAndOptionalRounding)
{
    auto f = Depth();
    QString text;
    // Without rounding the result carries twelve significant digits: 1 / 0.3048 =
    // 3.280839895013... is written as 3.28083989501.
    EXPECT_TRUE(f->UnitConvertFromBasic(QStringLiteral("1"), FieldUnitSystemUnit, text, false, kUS));
    EXPECT_EQ(text, QStringLiteral("3.28083989501"));
    // A decimal comma is accepted on input. 1.5 m is 4.92125... ft, and rounding uses the two
    // decimals of the view's 20.2 format, giving 4.92 with a point.
    f->UnitConvertFromBasic(QStringLiteral("1,5"), FieldUnitSystemUnit, text, true, kUS);
    EXPECT_EQ(text, QStringLiteral("4.92"));
    // The product is not exactly 10 in floating point; cutting to twelve digits removes the
    // residue and no trailing zeros are written.
    f->UnitConvertToBasic(QStringLiteral("32.8083989501312"), FieldUnitSystemUnit, text, kUS);
    EXPECT_EQ(text, QStringLiteral("10"));
    // Values below a detection limit keep their mark; a text that is no number stays as it was.
    f->UnitConvertFromBasic(QStringLiteral("<1"), FieldUnitSystemUnit, text, true, kUS);
    EXPECT_EQ(text, QStringLiteral("<3.28"));
    // The return value tells whether a number was converted. On failure the output still receives
    // the input, so an empty input clears the "n.d." left from the call before.
    EXPECT_FALSE(f->UnitConvertFromBasic(QStringLiteral("n.d."), FieldUnitSystemUnit, text, false, kUS));
    EXPECT_EQ(text, QStringLiteral("n.d."));
    EXPECT_FALSE(f->UnitConvertFromBasic(QString(), FieldUnitSystemUnit, text, false, kUS));
    EXPECT_TRUE(text.isEmpty());
    f->UnitConvertFromBasicValue(FieldUnitSystemUnit, kUS, text, false, 2.0);
    EXPECT_EQ(text, QStringLiteral("6.56167979003"));
}

TEST_F(FieldUnitsTest, NumericSettingsTakeTheViewOrTheUsersEditUnit)
{
    auto f = Depth();
    quint8 options = 0;
    qint32 decimals = 0, length = 0;
    f->GetNumericSettings(FieldUnitSystemUnit, kMetric, options, decimals, length);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(decimals, 2);
    // Three decimals exist only in the view now, so the results below can't have come from the
    // field's own 10.2 format.
    f->Field_ParameterViews()->View(0)->SetFormat(QStringLiteral("20.3"));
    f->GetNumericSettings(FieldUnitSystemUnit, kUS, options, decimals, length);
    EXPECT_EQ(length, 20);
    EXPECT_EQ(decimals, 3);
    f->SetUserEditUnitSymbol(QStringLiteral("mm"));
    f->SetUserEditUnitDecimals(1);
    f->GetNumericSettings(FieldAllowUserEditUnit, kUS, options, decimals, length);
    // The user's single decimal applies to the edit unit type only; the next check still finds the
    // view's 3 for the unit system type.
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(f->GetNumericDisplayDecimals(FieldUnitSystemUnit, kUS), 3);

    auto integer = Field(QStringLiteral("N"), 10, 0, QString(), QStringLiteral("8.2"));
    EXPECT_EQ(integer->GetNumericDisplayDecimals(FieldUnitSystemUnit, kUS), 0);
    quint8 flags = 0;
    // The suffix after the format's digits does not disturb the decimals, which stay 3, but is
    // reported through the flags.
    EXPECT_EQ(Field(QStringLiteral("N"), 20, 4, QString(), QStringLiteral("10.3cutdec"))
                  ->GetDatabaseUnitDisplayDecimals(flags),
              3);
    EXPECT_NE(flags, 0);

    // The validation of a double follows the user's unit system.
    f->SetUserEditUnitSymbol(QString());
    SetCurrentUserUnitSystem(kUS);
    // The limits follow from the active format: digits before the point are length minus decimals
    // minus one place for the point. US has 20.3, so 20 - 3 - 1 = 16; metric has 10.2, so 10 - 2 -
    // 1 = 7.
    const TYClass_FieldValidate* o = f->PrepareValidationOptions();
    EXPECT_EQ(o->ValidateFloatMaxDec(), 3);
    EXPECT_EQ(o->ValidateFloatMaxPre(), 16);
    SetCurrentUserUnitSystem(kMetric);
    // The field has to be told about the switch. It then updates the same options object, so the
    // pointer fetched earlier shows the new limits.
    f->UnitSystemChanged();
    EXPECT_EQ(o->ValidateFloatMaxDec(), 2);
    EXPECT_EQ(o->ValidateFloatMaxPre(), 7);
}

TEST_F(FieldUnitsTest, ImportNamesWithAUnit)
{
    auto f = Field(QStringLiteral("N"), 20, 4, QString());
    f->SetField_Name(QStringLiteral("DEPTH [m]"));
    f->DetectImportUnit();
    EXPECT_EQ(f->Field_Name(), QStringLiteral("DEPTH"));
    EXPECT_EQ(f->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(f->Field_Long(), QStringLiteral("DEPTH"));
    // A name is split only when it ends in one well-formed, filled bracket. Two brackets, an empty
    // one, reversed ones or none leave both name and unit as they were.
    for (const char* name : {"A [m] [x]", "A [] B", "A ]m[", "A"}) {
        auto g = Field(QStringLiteral("N"), 20, 4, QString());
        g->SetField_Name(QString::fromLatin1(name));
        g->DetectImportUnit();
        EXPECT_EQ(g->Field_Name(), QString::fromLatin1(name));
        EXPECT_TRUE(g->Field_Unit().isEmpty()) << name;
    }
}

TEST_F(FieldUnitsTest, DefaultDisplayUnitsForMetreFields)
{
    // An empty view means that no display unit is expected. Capital M shows that symbols are
    // matched by case, and km that only certain metre units get a default.
    const struct {
        const char* unit;
        const char* view;
    } cases[] = {{"m", "ft"}, {"cm", "in"}, {"mm", "in"}, {"M", ""}, {"km", ""}};
    for (const auto& c : cases) {
        auto f = Field(QStringLiteral("N"), 20, 4, QString::fromLatin1(c.unit), QStringLiteral("10.2"));
        f->Internal_AddDisplayUnitsToMeter();
        if (!*c.view) {
            EXPECT_EQ(f->Field_ParameterViews()->Count(), 0) << c.unit;
            continue;
        }
        ASSERT_EQ(f->Field_ParameterViews()->Count(), 1) << c.unit;
        EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, kUS), QString::fromLatin1(c.view));
        // The added view takes over the field's own format.
        EXPECT_EQ(f->GetUnitFmt(kUS), QStringLiteral("10.2"));
    }
    // A field that already has a view gets no second one.
    auto has = Depth();
    has->Internal_AddDisplayUnitsToMeter();
    EXPECT_EQ(has->Field_ParameterViews()->Count(), 1);
}

TEST_F(FieldUnitsTest, UnitSystemsCopiedRemovedAndCheckedForDoubleUnits)
{
    auto f = Depth();
    const QString mine = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    // The copy makes the view that serves the US system serve the new one as well. Removing the US
    // entry afterwards leaves the view in place for the new system, while US falls back to metres.
    f->CopyUnitSystem(kUS, mine);
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, mine), QStringLiteral("ft"));
    f->RemoveUnitSystem(kUS);
    EXPECT_EQ(f->GetUnitSymbol(FieldUnitSystemUnit, kUS), QStringLiteral("m"));
    EXPECT_TRUE(f->HasUnitSystem(mine));

    // The symbol alone decides what is a duplicate: this view has another format and no unit
    // system, yet is still rejected.
    TYClass_ParameterView* second = AddView(*f, QStringLiteral("ft"), QStringLiteral("20.1"), QString());
    TTY_ValidInfo info;
    EXPECT_FALSE(f->ClassIsValid(second, info));
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage,
              QStringLiteral("The unit ft has been defined several times. Please correct the display unit."));
    // Through the view's own check as the editors run it.
    info.Clear();
    EXPECT_FALSE(second->CheckClassValid(info, false));
    // Other objects are not the field's display settings.
    info.Clear();
    EXPECT_TRUE(f->ClassIsValid(f.get(), info));
    second->SetUnitSymbol(QStringLiteral("in"));
    EXPECT_TRUE(f->ClassIsValid(second, info));
}

TEST_F(FieldUnitsTest, SettingsTakenFromSystemDefinitions)
{
    auto system = Depth();
    AddView(*system, QStringLiteral("in"), QStringLiteral("20.1"), QString());
    // Same unit: views the field lacks are added.
    auto same = Field(QStringLiteral("N"), 12, 2, QStringLiteral("m"));
    // Views are matched by symbol. The field's own ft view keeps its format 20.4 and metric system
    // although the system field defines ft differently, and only the missing in view is added.
    AddView(*same, QStringLiteral("ft"), QStringLiteral("20.4"), kMetric);
    same->SYSTEM_Update(system.get());
    ASSERT_EQ(same->Field_ParameterViews()->Count(), 2);
    EXPECT_EQ(same->Field_ParameterViews()->View(0)->Format(), QStringLiteral("20.4"));
    EXPECT_EQ(same->Field_ParameterViews()->View(1)->UnitSymbol(), QStringLiteral("in"));
    // No unit: the system's unit and views, the long names without their bracket.
    auto without = Field(QStringLiteral("N"), 12, 2, QString());
    without->SetField_Long(QStringLiteral("Depth [m]"));
    without->SYSTEM_Update(system.get());
    EXPECT_EQ(without->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(without->Field_ParameterViews()->Count(), 2);
    EXPECT_EQ(without->Field_Long(), QStringLiteral("Depth"));
    // Another unit: nothing.
    auto other = Field(QStringLiteral("N"), 12, 2, QStringLiteral("cm"));
    other->SYSTEM_Update(system.get());
    EXPECT_EQ(other->Field_ParameterViews()->Count(), 0);

    // Views from a system field only when the units convert.
    auto celsius = Field(QStringLiteral("N"), 12, 2, QString::fromUtf8("°C"));
    // This call is less strict than SYSTEM_Update, which left the cm field alone: cm converts to m
    // and receives both views, while a temperature cannot become a length and receives none.
    celsius->AssignSystemParameterViews(system.get());
    EXPECT_EQ(celsius->Field_ParameterViews()->Count(), 0);
    auto cm = Field(QStringLiteral("N"), 12, 2, QStringLiteral("cm"));
    cm->AssignSystemParameterViews(system.get());
    EXPECT_EQ(cm->Field_ParameterViews()->Count(), 2);
    auto defs = Field(QStringLiteral("N"), 12, 2, QString());
    // Takes over unit, format and views together, and afterwards the field also has validation
    // options.
    defs->AssignSystemUnitDefs(system.get());
    EXPECT_EQ(defs->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(defs->Field_Fmt(), QStringLiteral("10.2"));
    EXPECT_EQ(defs->Field_ParameterViews()->Count(), 2);
    EXPECT_NE(defs->ValidateOptions(), nullptr);

    // A copy for a graphic shows the unit system's unit and has no views.
    auto graphic = Depth();
    // The view's unit and format move into the field itself and the views are dropped, so feet are
    // now its basic unit.
    graphic->UnitConvertPrepareGraphic(kUS);
    EXPECT_EQ(graphic->Field_Unit(), QStringLiteral("ft"));
    EXPECT_EQ(graphic->Field_Fmt(), QStringLiteral("20.2"));
    EXPECT_EQ(graphic->Field_ParameterViews()->Count(), 0);
}

TEST_F(FieldUnitsTest, ViewsSurviveTheStream)
{
    auto f = Depth();
    auto copy = StreamCopy(*f);
    EXPECT_EQ(copy->GetUnitSymbol(FieldUnitSystemUnit, kUS), QStringLiteral("ft"));
    EXPECT_EQ(copy->GetUnitFmt(kUS), QStringLiteral("20.2"));
    // The frame is identified by the address of its class object, not by a name.
    EXPECT_EQ(&f->GetFrameClass(nullptr), &TYFrame_FieldDefUnits::QClass);
}

}  // namespace
