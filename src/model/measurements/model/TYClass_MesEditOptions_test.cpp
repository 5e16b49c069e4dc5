// The measurement editor's options over a settings store in a temporary
// folder, its colour rules and time step, and the change protocol.
#include "model/measurements/model/TYClass_MesEditOptions.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The general options lie directly under this key. The options of one data type lie in a subkey
// named by its descriptor, which the tests pass as the second argument of the store calls.
const QString EditorKey = QStringLiteral("ChildWindows\\MesEdit");

// Builds the day number the options work with: the date is the whole part and the time of day the
// fraction. A date or time that cannot be encoded is reported as a failure here, and the value
// then carries on with 0 for that part.
double Day(int AYear, int AMonth, int ADay, int AHour = 0, int AMinute = 0)
{
    double d = 0, t = 0;
    EXPECT_TRUE(TryEncodeDate(AYear, AMonth, ADay, d));
    EXPECT_TRUE(TryEncodeTime(AHour, AMinute, 0, 0, t));
    return ComposeDateTime(d, t);
}

// Results are compared as text, because a sum of hour and minute fractions need not equal a
// directly encoded time bit for bit.
QString DayText(double ADateTime)
{
    return DateTimeToDMYHMStr(ADateTime);
}

// Gives each test an empty settings store in its own temporary folder, a data type W01 with the
// single parameter PH, and a fresh options object. Members are destroyed in reverse order, so the
// store goes before the folder it writes to.
class MesEditorOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before the first CreateRoot below.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        // Without a folder the store has nowhere to write; this assertion ends SetUp and the test
        // body is then skipped.
        ASSERT_TRUE(Folder.isValid());
        Store = std::make_unique<TQuarvoSettingsStore>(Folder.path());
        // Only a raw pointer is handed over; the fixture stays the owner of the store.
        SetQuarvoSettingsStore(Store.get());
        DT = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        // The descriptor is also the name of the subkey and of the section in the stored default
        // values.
        DT->SetDescriptor(QStringLiteral("W01"));
        auto* g = DT->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->ParamDefs()->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
        // Called once the group has its parameter; the tests then expect PH as field 8 of a record
        // of this type.
        DT->MESPARAM_Changed();
        Options = TY_Quarvo::CreateRoot<TYClass_MesEdit_DatTypOptions>();
    }
    // The global pointer is cleared while the store still exists. Otherwise it would point to a
    // destroyed store after the test.
    void TearDown() override { SetQuarvoSettingsStore(nullptr); }

    // Replaces the rules instead of adding to them, so that a case sees only its own and an empty
    // list means no rules.
    void Rules(const QStringList& ARules)
    {
        Options->ColorList()->FreeAll();
        for (const QString& r : ARules)
            Options->ColorList()->AddString(r);
    }

    QTemporaryDir Folder;
    std::unique_ptr<TQuarvoSettingsStore> Store;
    QuarvoPtr<TYClass_MeasurementDataType> DT;
    QuarvoPtr<TYClass_MesEdit_DatTypOptions> Options;
    TestResourceTable Texts;
};

TEST_F(MesEditorOptions, GeneralOptionsGoToTheStoreAsIntegersAndReadBackWithinTheirRange)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_MesEdit_Options>();
    EXPECT_EQ(options->GraphicHeight(), 120);
    options->SetLastDataType(QStringLiteral("W01"));
    options->SetRulerRangeEditType(tlre_edit);
    options->SetSaveRulerRangeBetweenDataType(true);
    options->SetGraphicHeight(300);
    options->WriteToRegistry();
    // Reads the raw text, as the stored name differs from the property's name and a boolean has to
    // arrive as "1". A round trip alone would not notice a changed name or format.
    EXPECT_EQ(RegReadString(EditorKey, QString(), QStringLiteral("SaveControllerRange"), {}),
              QStringLiteral("1"));
    // A new object does the reading, so that equal values can only come from the store or from the
    // defaults.
    auto back = TY_Quarvo::CreateRoot<TYClass_MesEdit_Options>();
    back->ReadFromRegistry();
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(options.get()));

    struct Case {
        const char* ident;
        qint32 stored;
    };
    // Each case spoils one stored value: 3 and -1 are no ruler edit types, 70000 does not fit into
    // an Int16, and 2 is neither 0 nor 1.
    for (const Case& c : {Case{"ControllerEditType", 3}, Case{"ControllerEditType", -1},
                          Case{"GraphicHeight", 70000}, Case{"SaveControllerRange", 2}}) {
        SCOPED_TRACE(c.ident);
        // Writes the good values again before each case, so that only one value is bad at a time.
        options->WriteToRegistry();
        RegWriteInteger(EditorKey, QString(), QLatin1String(c.ident), c.stored);
        back->ReadFromRegistry();
        // qstrcmp gives 0 for equal names, so the first choice belongs to the cases that spoil
        // another value. With GraphicHeight at 70000 the edit type stays tlre_edit, the height
        // falls back to 120 and the ruler range flag stays true.
        EXPECT_EQ(back->RulerRangeEditType(),
                  qstrcmp(c.ident, "ControllerEditType") ? tlre_edit : tlre_buttoncalendar);
        EXPECT_EQ(back->GraphicHeight(), qstrcmp(c.ident, "GraphicHeight") ? 300 : 120);
        EXPECT_EQ(back->SaveRulerRangeBetweenDataType(), qstrcmp(c.ident, "SaveControllerRange") != 0);
    }
}

TEST_F(MesEditorOptions, DataTypeOptionsReadTheirKeyWithTheDefaults)
{
    EXPECT_EQ(Options->MesProgram(), QStringLiteral("NULL"));
    // A new object starts with 1, while reading a store that has no entry gives 0, as checked
    // below.
    EXPECT_EQ(Options->RecordDefault(), 1);
    Options->ReadFromRegistry(DT.get());
    EXPECT_EQ(Options->MesProgram(), QStringLiteral("NULL"));
    EXPECT_TRUE(Options->ShowParameterGroups());
    EXPECT_TRUE(Options->CurrentUserUseRuler());
    EXPECT_EQ(Options->GraphicsPage(), QStringLiteral("ColumnChart"));
    EXPECT_EQ(Options->RecordDefault(), 0);
    // The list has its three entries Color0 to Color2 even when the store holds none of them.
    EXPECT_EQ(Options->ColorList()->Count(), 3);

    // Both numbers lie outside 0..3, one on either side.
    for (qint32 stored : {7, -1}) {
        RegWriteInteger(EditorKey, QStringLiteral("W01"), QStringLiteral("Defaults"), stored);
        Options->ReadFromRegistry(DT.get());
        EXPECT_EQ(Options->RecordDefault(), 0) << stored;
    }
    // DefaultValues are read into DataDefaults only with 1 here, so this has to be stored along
    // with them.
    RegWriteInteger(EditorKey, QStringLiteral("W01"), QStringLiteral("Defaults"), 1);
    // The section name matches the descriptor W01. In the PH line the value ends at the second
    // equals sign, so 7.5 is expected below and not "7.5=-".
    RegWriteString(EditorKey, QStringLiteral("W01"), QStringLiteral("DefaultValues"),
                   QStringLiteral("[MESDEFAULTS]\r\n[W01]\r\nSMPNAME=S1\r\nPH=7.5=-"));
    // Stores the display text for all parameters, which has to come back as "NULL".
    RegWriteString(EditorKey, QStringLiteral("W01"), QStringLiteral("MesProg"), Texts.LookupResString(6568));
    RegWriteString(EditorKey, QStringLiteral("W01"), QStringLiteral("Color1"), QStringLiteral("RED;PH>1"));
    RegWriteInteger(EditorKey, QStringLiteral("W01"), QStringLiteral("FastInput_Hour"), 6);
    // The default is true, so a false below proves that the stored 0 was read.
    RegWriteInteger(EditorKey, QStringLiteral("W01"), QStringLiteral("ShowStfGrp"), 0);
    Options->ReadFromRegistry(DT.get());
    EXPECT_EQ(Options->MesProgram(), QStringLiteral("NULL"));
    EXPECT_EQ(Options->RecordDefault(), 1);
    EXPECT_EQ(Options->DataDefaults()->GetValue(mrf_SMPNAME), QStringLiteral("S1"));
    EXPECT_EQ(Options->DataDefaults()->GetValue(8), QStringLiteral("7.5"));
    // Index 1 belongs to Color1, because the rules are numbered from 0.
    EXPECT_EQ(Options->ColorList()->GetString(1), QStringLiteral("RED;PH>1"));
    EXPECT_EQ(Options->TimeSpanHour, 6);
    EXPECT_FALSE(Options->ShowParameterGroups());

    // The time step and the default record are no items of the class, so a copy has them only if
    // AssignRuntime carries them over.
    auto copy = TY_Quarvo::CreateRoot<TYClass_MesEdit_DatTypOptions>();
    copy->AssignClass(Options.get());
    EXPECT_EQ(copy->TimeSpanHour, 6);
    EXPECT_EQ(copy->DataDefaults()->GetValue(8), QStringLiteral("7.5"));

    // An ad-hoc programme reads nothing.
    Options->SetMesProgram(QStringLiteral("ad hoc"));
    Options->SetFastInput(true);
    // The store still holds the text of 6568, so a read that went on would turn the programme into
    // "NULL".
    Options->ReadFromRegistry(DT.get());
    EXPECT_EQ(Options->MesProgram(), QStringLiteral("ad hoc"));
    EXPECT_TRUE(Options->FastInput());
}

TEST_F(MesEditorOptions, GraphicPagesByNameIgnoringCase)
{
    struct Case {
        const char* page;
        int index;
    };
    // An unknown page such as "Pie" gives 0, the same number as "ColumnChart".
    for (const Case& c :
         {Case{"ionbalance", 5}, Case{"ROWCHART", 1}, Case{"ListCompare", 4}, Case{"Pie", 0}}) {
        Options->SetGraphicsPage(QLatin1String(c.page));
        EXPECT_EQ(Options->GraphicPageIndex(), c.index) << c.page;
    }
    Options->SetGraphicPageIndex(3);
    EXPECT_EQ(Options->GraphicsPage(), QStringLiteral("Formulas"));
    // The page is "Formulas" at this point, so the check shows that an unknown number overwrites
    // the old page and does not leave it.
    Options->SetGraphicPageIndex(9);
    EXPECT_EQ(Options->GraphicsPage(), QStringLiteral("ColumnChart"));
}

TEST_F(MesEditorOptions, ColourRules)
{
    const quint8 bold = 1u << fsb_Bold, italic = 1u << fsb_Italic, underline = 1u << fsb_Underline,
                 strike = 1u << fsb_StrikeOut;
    struct Case {
        const char* name;
        QStringList rules;
        const char* field;
        double value;
        bool matched;
        QRgb color;
        quint8 style;
    };
    // A colour that no rule here produces, so that an output left alone can be told from one that
    // was set.
    const QRgb untouched = qRgb(1, 2, 3);
    // Some cases show more than their names say. "8,5" reads as 8.5, so 8 lies below it. PINK is
    // no known colour, yet its strike-out style still counts. In the override case the yellow rule
    // has no letters and so also removes the bold of the red one. In the two stopping cases the
    // later rules would hold for 3, which shows that they are not reached.
    const Case cases[] = {
        {"red and bold", {"RED;PH>=8.5@B"}, "ph", 9, true, qRgb(255, 0, 0), bold},
        {"below the bound", {"RED;PH>=8.5@B"}, "PH", 8, false, untouched, 0},
        {"=> never matches", {"RED;PH=>8.5"}, "PH", 9, false, untouched, 0},
        {"comma as separator",
         {"blue;PH<8,5@IU"},
         "PH",
         8,
         true,
         qRgb(0, 0, 255),
         quint8(italic | underline)},
        {"lower-case letters are no style", {"GREEN;PH=7@bs"}, "PH", 7, true, qRgb(0, 0x80, 0), 0},
        {"other colour is black", {"PINK;PH>1@S"}, "PH", 2, true, qRgb(0, 0, 0), strike},
        {"another field", {"RED;NO3>1"}, "PH", 2, false, untouched, 0},
        {"later rules override", {"RED;PH>1@B", "YELLOW;PH>2"}, "PH", 3, true, qRgb(255, 255, 0), 0},
        {"an empty first rule stops", {"", "RED;PH>1@B", "BLUE;PH>1"}, "PH", 3, false, untouched, 0},
        {"a rule without a condition stops",
         {"RED;PH>1", "BLUE", "YELLOW;PH>1"},
         "PH",
         3,
         true,
         qRgb(255, 0, 0),
         0},
        {"no rules", {}, "PH", 3, false, untouched, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rules(c.rules);
        QRgb color = untouched;
        // Bold and italic are set beforehand, so a case without a match also shows that old style
        // bits are cleared.
        quint8 style = quint8(bold | italic | 0x80);
        EXPECT_EQ(Options->GetColorByExpr(QLatin1String(c.field), c.value, color, style), c.matched);
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(style, quint8(c.style | 0x80));  // bits beyond the four styles stay
        // The rules read once answer alike, cell after cell.
        const TMesColorRules compiled(Options->ColorList());
        // The second round shows that a match leaves nothing behind in the rules; the outputs
        // start afresh each time.
        for (int repeat = 0; repeat < 2; ++repeat) {
            QRgb again = untouched;
            quint8 againStyle = quint8(bold | italic | 0x80);
            EXPECT_EQ(compiled.Match(QLatin1String(c.field), c.value, again, againStyle), c.matched);
            EXPECT_EQ(again, c.color);
            EXPECT_EQ(againStyle, quint8(c.style | 0x80));
        }
    }
}

TEST_F(MesEditorOptions, TheTimeStepWorksOnDayNumbersStepByStep)
{
    struct Case {
        double start;
        qint32 years, months, days, hours, minutes;
        double expected;
    };
    // The third case fixes the order: 29 February 2024 plus a year is cut to 28 February 2025, and
    // the month then leads to 28 March. Thirteen months in one step would give 29 March. In the
    // fourth, 30 November plus three months becomes 29 February 2024, and only then does the day
    // lead to 1 March. The last shows that a negative step is cut to the month's end too.
    const Case cases[] = {
        {Day(2023, 1, 31), 0, 1, 0, 0, 0, Day(2023, 2, 28)},
        {Day(2024, 1, 31, 10, 30), 0, 1, 0, 0, 0, Day(2024, 2, 29, 10, 30)},
        {Day(2024, 2, 29), 1, 1, 0, 0, 0, Day(2025, 3, 28)},
        {Day(2023, 11, 30), 0, 3, 1, 0, 0, Day(2024, 3, 1)},
        {Day(2024, 3, 30, 23, 0), 0, 0, 0, 2, 30, Day(2024, 3, 31, 1, 30)},
        {Day(2023, 12, 31, 23, 59), 0, 0, 0, 0, 1, Day(2024, 1, 1)},
        {Day(2024, 3, 31), 0, -1, 0, 0, 0, Day(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        // All five parts are set each time, since the options object is shared by the cases.
        Options->TimeSpanYear = c.years;
        Options->TimeSpanMonth = c.months;
        Options->TimeSpanDay = c.days;
        Options->TimeSpanHour = c.hours;
        Options->TimeSpanMinute = c.minutes;
        EXPECT_EQ(DayText(Options->AddTimeSpan(c.start)), DayText(c.expected))
            << DayText(c.start).toStdString();
    }
}

TEST_F(MesEditorOptions, SmallRecords)
{
    auto protocol = TY_Quarvo::CreateRoot<TYClass_DataChangeProtocol>();
    protocol->AddParameter(dcpChange, QStringLiteral("A"));
    protocol->AddParameter(dcpChange, QStringLiteral("B"));
    protocol->AddParameter(dcpError, QStringLiteral("C"));
    // The separator stands only between names, and each kind keeps its own list and count.
    EXPECT_EQ(protocol->ParameterChange(), QStringLiteral("A;B"));
    EXPECT_EQ(protocol->ParameterChangeCount(), 2);
    EXPECT_EQ(protocol->ParameterError(), QStringLiteral("C"));
    EXPECT_EQ(protocol->ParameterAddCount(), 0);
    protocol->Reset();
    EXPECT_TRUE(protocol->ParameterChange().isEmpty());
    EXPECT_EQ(protocol->ParameterChangeCount() + protocol->ParameterErrorCount(), 0);

    // A stored CalcAll is dropped on load.
    auto options = TY_Quarvo::CreateRoot<TYClass_ListCompareOptions>();
    options->SetListName(QStringLiteral("TrinkwV"));
    options->SetCalcAll(true);
    TQuarvoStream s;
    options->SaveQuarvoClassToStream(s);
    // Saving leaves the position behind the written data, so it goes back to the start before
    // loading.
    s.SetPosition(0);
    auto back = TY_Quarvo::CreateRoot<TYClass_ListCompareOptions>();
    back->LoadQuarvoClassFromStream(s);
    // Proves that the load took place; a false CalcAll alone could also come from an object that
    // was never filled.
    EXPECT_EQ(back->ListName(), QStringLiteral("TrinkwV"));
    EXPECT_FALSE(back->CalcAll());
}

}  // namespace
