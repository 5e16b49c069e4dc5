// The data-type import on SQLite: laboratory and instrument files of
// testdata/ built into import tables of the data type W01 and executed, the
// value conversion, the search of existing records, one unit of work per
// execution.
#include "model/measurements/import/TYClass_YMesImport.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/GoldenText.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/files/IQuarvoImportDataSourceLDM.h"
#include "data/tables/table/TableDumpTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/measurements/import/YMesImportBuild.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <QFile>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// Registered by the fixture's SetUp together with kWell2, so rows for either well can be written.
const QString kWell1 = QStringLiteral("ABC1230001GWM001");
const QString kWell2 = QStringLiteral("ABC1230001GWM002");
// Linked by its text "Well 9" but left out of the SetUp inserts, so its rows run the path for a
// point the database does not know.
const QString kWell9 = QStringLiteral("ABC1230001GWM009");

// QUARVO_TESTDATA has to be a string literal from the build, as it is joined with "/" at compile
// time. AName is read as Latin-1.
QString TestFile(const char* AName)
{
    return QStringLiteral(QUARVO_TESTDATA "/") + QString::fromLatin1(AName);
}

// ---- The value conversion ----------------------------------------------------------------------

class ImportValueConversion : public ::testing::Test {
protected:
    // Sets up one field for each kind of value the conversion treats differently. Number and
    // Negative have the same type and size and differ only in SetMesParamNegativeAllowed, so a
    // different result for the same input comes from that flag alone. Text holds five characters,
    // which the cut of "clear water" relies on.
    void SetUp() override
    {
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        RegisterQuarvoCoreClasses();
        Fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        Number = Fields->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
        Negative = Fields->AddField(QStringLiteral("TEMP"), QStringLiteral("N"), 10, 2);
        Negative->SetMesParamNegativeAllowed(true);
        Text = Fields->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 5, 0);
        Date = Fields->AddField(QStringLiteral("SEEN"), QStringLiteral("D"), 10, 0);
    }
    // Declared first, so it is constructed before the field definitions and destroyed after them.
    TestResourceTable Texts;
    // Holds the collection. The four raw pointers below come from its AddField, are not released
    // by the fixture and must not be used once Fields is gone.
    QuarvoPtr<TYClass_FieldDefs> Fields;
    TYClass_FieldDef* Number = nullptr;
    TYClass_FieldDef* Negative = nullptr;
    TYClass_FieldDef* Text = nullptr;
    TYClass_FieldDef* Date = nullptr;
};

// Runs one table of inputs through Convert and checks the text that comes out, the invalid flag
// and the mark for values below the detection limit.
TEST_F(ImportValueConversion, NumbersCodesBoundsDatesAndTexts)
{
    // The format describes the source's dates: "31/12/2024" fits it and comes out as "31.12.2024",
    // while "2024-12-31" does not fit and passes through unchanged, without being flagged.
    const TYMesImportValueConverter converter(QStringLiteral("DD/MM/YYYY"));
    const auto factor1000 = TAffineConstant::Create(0, 1000);
    // The first argument is added before the second multiplies: 50 becomes (50 - 32) * 5 / 9 = 10.
    // The other order would give about -4.2, so the "<50" case also pins the order of the two
    // steps.
    const auto fahrenheit = TAffineConstant::Create(-32, 5.0 / 9);
    // A null Converter means the value is taken as it stands. For a refused value Out repeats the
    // input, because the conversion hands the text back instead of emptying it.
    struct TCase {
        const char* In;
        TYClass_FieldDef* Field;
        const TAffineConstant* Converter;
        const char* Out;
        bool Invalid;
        bool Below;
    };
    // A value below the limit is stored as its negative: "<5" gives -5, and "< 0,5 " with factor
    // 1000 gives 0.5 * 1000 = 500, then -500. This works only where negative numbers have no
    // meaning of their own. So a field that allows them refuses "<5", and treats -99 as a plain
    // number to be multiplied, while Number keeps -99 as a code. "<88" is refused because its
    // negative, -88, is the code that "N.T." is turned into.
    const TCase cases[] = {
        {"<5", Number, nullptr, "-5", false, true},
        {"< 0,5 ", Number, factor1000.get(), "-500", false, true},  // converted first, negated after
        {"<50", Number, fahrenheit.get(), "-10", false, true},
        {"n.d.", Number, factor1000.get(), "-99", false, false},
        {"N.T.", Number, nullptr, "-88", false, false},
        {"1,5", Number, factor1000.get(), "1500", false, false},
        {"-99", Number, factor1000.get(), "-99", false, false},  // a no-data code is never converted
        {"-99", Negative, factor1000.get(), "-99000", false, false},
        {"<88", Number, nullptr, "<88", true, false},   // would read as a no-data code
        {"<5", Negative, nullptr, "<5", true, false},   // -5 is a real value there
        {"abc", Number, nullptr, "abc", false, false},  // left to the validation
        {"31/12/2024", Date, nullptr, "31.12.2024", false, false},
        {"2024-12-31", Date, nullptr, "2024-12-31", false, false},
        {"clear water  ", Text, nullptr, "clear", false, false},
    };
    for (const TCase& c : cases) {
        // The input is named with each expectation, since a failed EXPECT lets the loop go on and
        // several cases can fail in one run.
        const TYMesImportConvertedValue v =
            converter.Convert(QString::fromUtf8(c.In), *c.Field, nullptr, c.Converter, true, false);
        EXPECT_EQ(v.Value, QString::fromUtf8(c.Out)) << c.In;
        EXPECT_EQ(v.Invalid, c.Invalid) << c.In;
        // The message is compared only for refused values; the other cases leave its content open.
        if (c.Invalid) {
            EXPECT_EQ(v.Message, QStringLiteral("Invalid value")) << c.In;
        }
        EXPECT_EQ(v.BelowDetectionLimit, c.Below) << c.In;
    }
    // With the last two flags swapped against the loop, the text is read as a time and loses its
    // seconds: 10:30:15 becomes 10:30.
    EXPECT_EQ(converter.Convert(QStringLiteral("10:30:15"), *Text, nullptr, nullptr, false, true).Value,
              QStringLiteral("10:30"));
}

// Equality depends on the field type given, not on the look of the texts. The update logic needs
// this so that a mere difference in spelling does not count as a change.
TEST_F(ImportValueConversion, ValuesDifferOnlyWhenTheirKindSaysSo)
{
    // As numbers, 1.50 and 1.5 are equal, and a decimal comma counts like a point. As text the
    // same pair differs, since there the characters decide.
    EXPECT_TRUE(YMesImportSameValue(QStringLiteral("1.50"), QStringLiteral("1.5"), quarft_Double));
    EXPECT_TRUE(YMesImportSameValue(QStringLiteral("1,5"), QStringLiteral("1.5"), quarft_Double));
    EXPECT_FALSE(YMesImportSameValue(QStringLiteral("1.50"), QStringLiteral("1.5"), quarft_Text));
    EXPECT_FALSE(
        YMesImportSameValue(QStringLiteral("01.03.2025"), QStringLiteral("02.03.2025"), quarft_Date));
    // Two texts that are not numbers still have to differ under a numeric type. If both fell back
    // to the same number, a change from one to the other would go unnoticed.
    EXPECT_FALSE(YMesImportSameValue(QStringLiteral("abc"), QStringLiteral("abd"), quarft_Double));
    // The search value has the form year, month, day, then hours and minutes. An empty time
    // becomes 00:00 and seconds are dropped, so 10:30:15 searches for 10:30.
    EXPECT_EQ(YMesImportDateSearchValue(QStringLiteral("01.03.2025"), QString(), false, true),
              QStringLiteral("20250301 00:00"));
    EXPECT_EQ(
        YMesImportDateSearchValue(QStringLiteral("01.03.2025"), QStringLiteral("10:30:15"), false, true),
        QStringLiteral("20250301 10:30"));
}

// ---- The engine on SQLite ------------------------------------------------------------------------

class ImportEngineBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
protected:
    // Adds the classes the import works with to those of the base fixture, which are registered
    // first.
    void RegisterClasses() override
    {
        MeasurementsDatabaseTestBase::RegisterClasses();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // The global dictionary registration is in place before the base SetUp runs. The two wells are
    // inserted after it, because the inserts need the open connection.
    void SetUp() override
    {
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        MeasurementsDatabaseTestBase::SetUp();
        // The table name is put into the statement as text, since SQL cannot bind an identifier;
        // the well number is bound as :I. kWell9 is absent on purpose.
        for (const QString& invid : {kWell1, kWell2})
            Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES ('ABC123', 1, :I)")
                                  .arg(Table(QStringLiteral("LOC_FILREG"))),
                              {{QStringLiteral("I"), invid}});
    }
    // Takes things down in the reverse order: the job goes while the database it was given still
    // exists, then the database, and the global pointer is cleared before the registration it
    // points to is released. Resetting Registration earlier would leave that pointer dangling.
    void TearDown() override
    {
        Job.reset();
        MeasurementsDatabaseTestBase::TearDown();
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        Registration.reset();
    }

    // A job for W01 whose points are linked by the column APointColumn.
    TYClass_YMesImport& NewJob(const QStringList& AParameterLinks,
                               const QString& APointColumn = QStringLiteral("POINT"))
    {
        // Replaces the job of an earlier call, so references taken from Job, Import() or Info()
        // before this line are no longer valid. Add("W01") must have succeeded first, as
        // DatabaseType("W01") is used below.
        Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        Job->ImportMode = YMesImportMesData_MesData;
        // A fixed clock makes defaulted dates predictable: a record without a date of its own gets
        // 02.01.2026. The comparison with the stored protocol file needs the same steadiness.
        Job->Clock = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); };
        Job->DataSource()->SetDateFormat(QStringLiteral("DD/MM/YYYY"));
        Job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("W01"));
        // The fields of the data type are set up before the links are imported, as the links refer
        // to them. A link reads target field, equals sign, source column, with an optional factor
        // before the column: "COND=1000*COND" multiplies the column COND by 1000.
        Job->ParameterLink()->SetupDataTypeFields(DatabaseType("W01"), false);
        Job->ParameterLink()->ImportLinks(AParameterLinks);
        // Each link maps a text found in the source to a point number. All three are added before
        // PrepareAddedLinks ties them to the column that holds these texts.
        Job->MesPointLink()->AddLink(kWell1, QStringLiteral("Well 1"));
        Job->MesPointLink()->AddLink(kWell2, QStringLiteral("Well 2"));
        Job->MesPointLink()->AddLink(kWell9, QStringLiteral("Well 9"));
        Job->MesPointLink()->PrepareAddedLinks(APointColumn);
        return *Job;
    }
    // The last argument of ReadFromASCII takes the first line as column names, so a file of four
    // lines gives three records. The caller owns the table and must keep it alive for as long as
    // raw pointers to it are in use.
    QuarvoPtr<TYClass_Table> ReadText(const char* AFile, QChar ADelimiter = QLatin1Char(';'))
    {
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        t->InitQuarvoClass<TYClass_TableStructure>(1);
        t->ReadFromASCII(TestFile(AFile), ADelimiter, true);
        return t;
    }
    // Usable only after BuildDataTypeImportData, which provides the table; it is there even when
    // the build found nothing to import, and then has no records.
    TYClass_Table& Import() { return *Job->Run().ImportData; }
    // Dereferences the cast without a check, so it is for rows known to carry import information.
    // The dump in the last test visits every row and tests for null instead.
    const TYClass_YMesImportRecordInfo& Info(int ARecord)
    {
        return *QuarvoCast<TYClass_YMesImportRecordInfo>(Import().GetRecord(ARecord)->RecordClassData());
    }
    // Looks the column up in the import table, which has state columns of its own besides the
    // fields of the data type. Indexes from here and from FieldOf belong to different tables and
    // must not be mixed.
    QString Value(int ARecord, const char* AField)
    {
        return Import().GetRecord(ARecord)->GetValue(Import().FindFieldIndex(QString::fromLatin1(AField)));
    }
    // Gives the position within the data type, for records loaded by Written or built by
    // WriteRecord.
    int FieldOf(const char* AName)
    {
        return DatabaseType("W01")->FIELDDEFS_DATTYPE_FindFieldIndex(QString::fromLatin1(AName));
    }
    // The records of W01 written for the point.
    QuarvoPtr<TYClass_DBData_DataType> Written(const QString& AINVID)
    {
        // Reads back through the database rather than from the job, so the checks see what was
        // really stored. The extended values are asked for because a test reads the "<" sign from
        // them.
        auto loaded = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        loaded->InitializeDataType(*DatabaseType("W01"), true);
        // EXPECT and not ASSERT, because a fatal assertion in GoogleTest needs a function that
        // returns void. A failed load is reported and the caller goes on with the table as it is.
        EXPECT_TRUE(loaded->LoadDataType(*db, *DatabaseType("W01"), QString(), nullptr, nullptr,
                                         MESLoadOption(mlopt_LoadExtMesVal), QStringList{AINVID}));
        return loaded;
    }
    // Counts the register rows of all points, so it also shows rows written for the wrong point.
    int MesRegRows() { return Count(db->SQL_GetTableName(QStringLiteral("MESREG"))); }
    // A record of W01 written beforehand.
    void WriteRecord(const QString& AName, const char* APH, const char* ACOND)
    {
        // Writes through the measurement access and not through the import, so the existing data
        // of a test does not depend on the code under test.
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->InitQuarvoClass<TYClass_TableStructure>(1);
        DatabaseType("W01")->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
        TYClass_Record* r = table->AppendRecord();
        r->SetValue(mrf_INVID, kWell1);
        // Point, type and date are the same for each record written here. The search by date
        // relies on 01.03.2025 with no time, and the searches by name rely on AName.
        r->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
        r->SetValue(mrf_SMPNAME, AName);
        r->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
        // An empty string leaves the field without a value, which is what the extending update
        // looks for.
        r->SetValue(FieldOf("PH"), QString::fromLatin1(APH));
        r->SetValue(FieldOf("COND"), QString::fromLatin1(ACOND));
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        access->MesRecordAction(*db, *DatabaseType("W01"), *r, tecmd_insert, 0);
    }

    TestResourceTable Texts;
    // Owns the object that the global registration refers to between SetUp and TearDown.
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
    QuarvoPtr<TYClass_YMesImport> Job;
};
// The fixture logic stays in the base; the choice of database is made only by this wrapper.
class ImportEngine : public DatabaseTest::OnNewSQLiteFile<ImportEngineBase> {};

TEST_F(ImportEngine, SemicolonLaboratoryFileImportsItsValuesAndRefusesUnregisteredPoints)
{
    ASSERT_TRUE(Add("W01"));
    auto source = ReadText("lab-semicolon.csv");
    // The factor applies to the amount behind the sign: "<5" becomes 5 * 1000 = 5000 and is stored
    // as -5000.
    NewJob({QStringLiteral("SMPDATE=DATE"), QStringLiteral("PH=PH"), QStringLiteral("COND=1000*COND"),
            QStringLiteral("NOTE=NOTE")});
    Job->BuildDataTypeImportData(db.get(), source.get());
    // The refused row stays in the import table with a state that gives the reason, so all three
    // source rows are there and the counters below split them into two new and one not imported.
    ASSERT_EQ(Import().GetRecordCount(), 3);
    EXPECT_EQ(Info(0).RecordState(), ymirs_NewImport);
    EXPECT_EQ(Value(0, "PH"), QStringLiteral("7.25"));
    EXPECT_EQ(Value(0, "COND"), QStringLiteral("-5000"));  // "<5" times 1000, then negated
    EXPECT_EQ(Value(0, "SMPDATE"), QStringLiteral("01.03.2025"));
    // No link supplies this field; the build fills it in for the point.
    EXPECT_EQ(Value(0, "INVTYPE"), QStringLiteral("GWM"));
    EXPECT_EQ(Value(1, "PH"), QStringLiteral("-99"));
    EXPECT_EQ(Value(1, "COND"), QStringLiteral("1500"));
    // "Well 9" is linked by the text but not registered in the database.
    EXPECT_EQ(Info(2).RecordState(), ymirs_WithoutMesPointLink);
    EXPECT_EQ(Job->Run().CountNewRecords, 2);
    EXPECT_EQ(Job->Run().CountNoImportRecords, 1);
    // The state columns are part of the import table's own structure, next to the measured fields.
    EXPECT_GE(Import().FindFieldIndex(QStringLiteral("MIMPRECWRISTATE")), 0);

    // Returns true although one row was refused: a row without a registered point is left out and
    // reported, and does not fail the import.
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(source.get()));
    EXPECT_TRUE(Job->Run().ImportProtocol.last().startsWith(QStringLiteral("Data import completed.")));
    EXPECT_EQ(MesRegRows(), 2);
    auto written = Written(kWell1);
    // Fatal, because the record access below would otherwise reach past the end of the table.
    ASSERT_EQ(written->LoadedDataTypeTable()->GetRecordCount(), 2);
    const TYClass_Record* first = written->LoadedDataTypeTable()->GetRecord(0);
    // The stored number is negative and the "<" is kept separately in the value's extension. Both
    // are checked, since the number alone does not say that it stands for a limit.
    EXPECT_DOUBLE_EQ(first->GetValueReal(FieldOf("COND")), -5000);
    ASSERT_NE(first->GetValueExtRead(FieldOf("COND")), nullptr);
    EXPECT_EQ(first->GetValueExtRead(FieldOf("COND"))->MesChar(), QStringLiteral("<"));
    EXPECT_EQ(first->GetValue(FieldOf("NOTE")), QStringLiteral("clear"));
    EXPECT_EQ(Written(kWell9)->LoadedDataTypeTable()->GetRecordCount(), 0);
    // The point is named in the protocol, so the user can tell which rows were left out.
    EXPECT_TRUE(Job->Run().ImportProtocol.contains(QStringLiteral("Measurement point ") + kWell9 +
                                                   QStringLiteral(": Invalid value")))
        << qPrintable(Job->Run().ImportProtocol.join(QLatin1Char('\n')));
}

// The automatic import driven by an older command file: its measuring
// points must be found from the command file's links alone, and the
// options the text leaves out take their defaults over the file's.
TEST_F(ImportEngine, AnOlderCommandFileFindsItsMeasuringPointsAndMissingOptionsTakeDefaults)
{
    ASSERT_TRUE(Add("W01"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto legacy = TY_Quarvo::CreateRoot<TYClass_MesImport>();
    // These two settings of the command file must not show in the job: the parameter text names
    // neither a search nor an update type, and the checks below expect the defaults for both.
    legacy->MesImportOptions()->SetSearchDateTime(false);
    legacy->MesImportOptions()->SetRecordHandlingType(IV_upExistComplete);
    // The factor is a number of its own here, where NewJob writes it into the link text; COND
    // again gets 1000.
    for (const auto& [source, dest, factor] :
         {std::tuple{"DATE", "SMPDATE", 1.0}, std::tuple{"PH", "PH", 1.0},
          std::tuple{"COND", "COND", 1000.0}}) {
        auto* p = legacy->MesImportParams()->AddClassToCollection<TYClass_MesImportParam>();
        p->SetSourceField(QLatin1String(source));
        p->SetDestField(QLatin1String(dest));
        p->SetFactor(factor);
    }
    legacy->MesImportInvids()->SetSourceField(QStringLiteral("POINT"));
    // Only two wells are linked, so "Well 1" is the one point that is both linked and registered.
    for (const auto& [invid, name] : {std::pair{kWell1, "Well 1"}, std::pair{kWell9, "Well 9"}}) {
        auto* v =
            legacy->MesImportInvids()->MesImportInvidList()->AddClassToCollection<TYClass_MesImportInvid>();
        v->SetInvId(invid);
        v->SetValue(QLatin1String(name));
    }
    const QString commandFile = dir.filePath(QStringLiteral("lab.xml"));
    legacy->SaveToClassXMLFile(commandFile);

    // Made without NewJob, which would set the point links by hand and so hide a failure to take
    // them from the command file.
    Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    Job->ImportMode = YMesImportMesData_MesData;
    TY_Quarvo* database = db.get();
    QStringList errors;
    qint32 code = -1;
    // The text is in INI form and gives only UpdateRecords in its options. Search, update type and
    // AddRecords are left out, and each is checked against its default below.
    Job->InitializeFromParams(
        database,
        QStringLiteral("[Params]\nDatType=W01\nImpType=CSV\nImpDatFile=%1\nImpCmdFile=%2\n"
                       "[ImportOptions]\nUpdateRecords=1\n")
            .arg(TestFile("lab-semicolon.csv"), commandFile),
        errors, code);
    // Comparing with an empty list instead of asking for emptiness prints the messages when the
    // test fails.
    ASSERT_EQ(errors, QStringList());
    EXPECT_EQ(Job->MesPointLink()->LinkField(), QStringLiteral("POINT"));
    EXPECT_EQ(Job->MesPointLink()->GetINVID(QStringLiteral("Well 1")), kWell1);
    const TYClass_YMesImportOptionsRecords* records = Job->Options()->Records();
    EXPECT_EQ(records->SearchBy(), ymirsb_SmpDate) << "missing SearchRecords is the default";
    EXPECT_EQ(records->UpdateType(), ymirup_Replace) << "missing UpdateType is the default";
    EXPECT_TRUE(records->AddRecords());
    EXPECT_TRUE(records->UpdateRecords());

    // Neither the parameter text nor the legacy object above sets a date format, so it is set here
    // before the build reads dates such as 01/03/2025.
    Job->DataSource()->SetDateFormat(QStringLiteral("DD/MM/YYYY"));
    auto source = ReadText("lab-semicolon.csv");
    Job->BuildDataTypeImportData(db.get(), source.get());
    ASSERT_EQ(Import().GetRecordCount(), 3);
    EXPECT_EQ(Value(0, "INVID"), kWell1);
    EXPECT_EQ(Value(1, "INVID"), kWell1);
    EXPECT_EQ(Job->Run().CountNewRecords, 2);
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(source.get()));
    auto written = Written(kWell1);
    ASSERT_EQ(written->LoadedDataTypeTable()->GetRecordCount(), 2);
    EXPECT_DOUBLE_EQ(written->LoadedDataTypeTable()->GetRecord(1)->GetValueReal(FieldOf("COND")), 1500);
}

TEST_F(ImportEngine, ListFormatAndOctowareFilesImportTheirValues)
{
    ASSERT_TRUE(Add("W01"));
    {
        // The list file has one parameter per row. Point and date form the group, PARAM gives the
        // column names and VALUE their contents, so all rows of one point and date become one
        // record.
        auto list = ReadText("lab-list.csv");
        // The job comes before the transformation because the list options belong to its data
        // source. The links name PH and COND, columns that exist only after the transformation.
        NewJob({QStringLiteral("SMPDATE=DATE"), QStringLiteral("PH=PH"), QStringLiteral("COND=COND")});
        Job->DataSource()->OptionsLDM()->GroupFieldList()->AddString(QStringLiteral("POINT"));
        Job->DataSource()->OptionsLDM()->GroupFieldList()->AddString(QStringLiteral("DATE"));
        Job->DataSource()->OptionsLDM()->SetParameterField(QStringLiteral("PARAM"));
        Job->DataSource()->OptionsLDM()->SetValueField(QStringLiteral("VALUE"));
        auto pivot = TY_Quarvo::CreateRoot<TYClass_Table>();
        pivot->InitQuarvoClass<TYClass_TableStructure>(1);
        ASSERT_TRUE(pivot->TransformLDMTable(list.get(), Job->DataSource()->OptionsLDM()));
        Job->BuildDataTypeImportData(db.get(), pivot.get());
        ASSERT_EQ(Import().GetRecordCount(), 2);
        // Both values sit in record 0, which shows that separate source rows were brought
        // together.
        EXPECT_EQ(Value(0, "PH"), QStringLiteral("7.1"));
        EXPECT_EQ(Value(0, "COND"), QStringLiteral("410"));
        EXPECT_EQ(Value(1, "INVID"), kWell2);
        EXPECT_TRUE(Job->ExecuteDataTypeImportData(pivot.get()));
        EXPECT_EQ(Written(kWell2)->LoadedDataTypeTable()->GetRecordCount(), 1);
    }
    auto octo = TY_Quarvo::CreateRoot<TYClass_Table>();
    octo->InitQuarvoClass<TYClass_TableStructure>(1);
    ASSERT_TRUE(octo->TransformOctowareTable(TestFile("octoware.txt")));
    // The point column is named by the table made from the file, so its name is passed in place of
    // the default POINT.
    NewJob({QStringLiteral("SMPNAME=SMPNAME"), QStringLiteral("SMPDATE=SMPDATE"),
            QStringLiteral("SMPTIME=SMPTIME"), QStringLiteral("PH=PH"), QStringLiteral("COND=COND")},
           octo->FieldDefs()->Field(1)->Field_Name());
    Job->BuildDataTypeImportData(db.get(), octo.get());
    ASSERT_EQ(Import().GetRecordCount(), 2);
    EXPECT_EQ(Info(0).RecordState(), ymirs_NewImport);
    EXPECT_EQ(Value(0, "SMPDATE"), QStringLiteral("01.02.2020"));
    EXPECT_EQ(Value(0, "_SMPTIME"), QStringLiteral("10:30"));
    EXPECT_EQ(Value(0, "COND"), QStringLiteral("-5"));
    EXPECT_EQ(Value(1, "PH"), QStringLiteral("6.8"));
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(octo.get()));
    // One record of this well comes from the list file, whose other record went to kWell2, and two
    // come from this file: 1 + 2 = 3.
    EXPECT_EQ(Written(kWell1)->LoadedDataTypeTable()->GetRecordCount(), 3);
}

TEST_F(ImportEngine, ExtendFillsEmptyFieldsAndReportsTheFilledOnesWithTheIgnoredValue)
{
    ASSERT_TRUE(Add("W01"));
    // The stored record has a PH and an empty COND, so an extending update has one field to leave
    // alone and one to fill.
    WriteRecord(QStringLiteral("S1"), "7.5", "");
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    // The first row repeats the PH in another spelling and brings a COND, the second brings a
    // different PH and no COND, and the third names a sample that does not exist yet.
    source->ReadFromASCII(
        QStringList{"POINT;NAME;PH;COND", "Well 1;S1;7.50;300", "Well 1;S1;8;", "Well 1;S2;6;1"},
        QLatin1Char(';'), true);
    NewJob({QStringLiteral("SMPNAME=NAME"), QStringLiteral("PH=PH"), QStringLiteral("COND=COND")});
    // Existing records are looked up only with this switched on; SetSearchBy then decides how they
    // are matched.
    Job->Options()->Records()->SetUpdateRecords(true);
    Job->Options()->Records()->SetSearchBy(ymirsb_SmpName);
    Job->Options()->Records()->SetUpdateType(ymirup_Extend);
    Job->BuildDataTypeImportData(db.get(), source.get());
    ASSERT_EQ(Import().GetRecordCount(), 3);
    // Looked up once and used again after the second build below, which has the same links and
    // therefore the same columns.
    const int ph = Import().FindFieldIndex(QStringLiteral("PH"));
    const int cond = Import().FindFieldIndex(QStringLiteral("COND"));
    // "7.50" is the stored 7.5: no update; COND was empty and is filled.
    EXPECT_EQ(Info(0).RecordState(), ymirs_UpdateImport);
    EXPECT_EQ(Info(0).FindValueInfo(ph)->UpdateState(), ymius_Keep);
    EXPECT_EQ(Info(0).FindValueInfo(cond)->UpdateState(), ymius_New);
    EXPECT_EQ(Value(0, "COND"), QStringLiteral("300"));
    // Both rows update the record as loaded, in source order.
    EXPECT_EQ(Info(1).RecordState(), ymirs_UpdateImport);
    EXPECT_EQ(Info(1).FindValueInfo(ph)->UpdateState(), ymius_NoUpdate);
    // OldValue depends on the outcome. When a filled field is left alone it holds the incoming
    // value that was ignored, here 8, while the record keeps 7.5. When a field is updated it holds
    // the value that was replaced.
    EXPECT_EQ(Info(1).FindValueInfo(ph)->OldValue(), QStringLiteral("8"));
    EXPECT_EQ(Value(1, "PH"), QStringLiteral("7.5"));
    // The row matched a record but changes nothing in it, so the record still counts as merely
    // read. That is why it raises the keep counter and not the update counter, although its import
    // state is the same as that of row 0.
    EXPECT_EQ(Import().GetRecord(1)->GetRecordState(), trst_read);
    EXPECT_EQ(Info(2).RecordState(), ymirs_NewImport);
    EXPECT_EQ(Job->Run().CountUpdateRecords, 1);
    EXPECT_EQ(Job->Run().CountKeepRecords, 1);
    EXPECT_EQ(Job->Run().CountNewRecords, 1);
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(source.get()));
    // S1 was updated in place and only S2 was inserted, so the register has one row more than
    // before.
    EXPECT_EQ(MesRegRows(), 2);
    auto written = Written(kWell1);
    bool found = false;
    // Found by name, because the order of the loaded records is not part of what is checked.
    for (const TYClass_Record* r : written->LoadedDataTypeTable()->Records())
        if (r->GetValue(mrf_SMPNAME) == QLatin1String("S1")) {
            found = true;
            EXPECT_DOUBLE_EQ(r->GetValueReal(FieldOf("PH")), 7.5);
            EXPECT_DOUBLE_EQ(r->GetValueReal(FieldOf("COND")), 300);
        }
    EXPECT_TRUE(found);

    // Replace takes the new value and keeps the replaced one.
    NewJob({QStringLiteral("SMPNAME=NAME"), QStringLiteral("PH=PH"), QStringLiteral("COND=COND")});
    // This job is only built, not executed, so it shows the planned update and the database keeps
    // 7.5.
    Job->Options()->Records()->SetUpdateRecords(true);
    Job->Options()->Records()->SetSearchBy(ymirsb_SmpName);
    Job->Options()->Records()->SetUpdateType(ymirup_Replace);
    Job->BuildDataTypeImportData(db.get(), source.get());
    EXPECT_EQ(Info(1).FindValueInfo(ph)->UpdateState(), ymius_Update);
    EXPECT_EQ(Info(1).FindValueInfo(ph)->OldValue(), QStringLiteral("7.5"));
    EXPECT_EQ(Value(1, "PH"), QStringLiteral("8"));

    // By date: the day of the register row, midnight for no time.
    auto byDate = TY_Quarvo::CreateRoot<TYClass_Table>();
    byDate->InitQuarvoClass<TYClass_TableStructure>(1);
    // The first date is the day given by WriteRecord and finds its record; the second is one day
    // later and finds none, so that row is new.
    byDate->ReadFromASCII(QStringList{"POINT;DATE;PH", "Well 1;01/03/2025;9", "Well 1;02/03/2025;9"},
                          QLatin1Char(';'), true);
    NewJob({QStringLiteral("SMPDATE=DATE"), QStringLiteral("PH=PH")});
    Job->Options()->Records()->SetUpdateRecords(true);
    Job->Options()->Records()->SetSearchBy(ymirsb_SmpDate);
    Job->Options()->Records()->SetUpdateType(ymirup_Replace);
    Job->BuildDataTypeImportData(db.get(), byDate.get());
    EXPECT_EQ(Info(0).RecordState(), ymirs_UpdateImport);
    EXPECT_EQ(Info(1).RecordState(), ymirs_NewImport);
}

TEST_F(ImportEngine, WithoutUpdatingNoRegisterIsSearchedAndWithoutDateTimeTheClockDates)
{
    // Set before Add, which brings the option into the database's data type. The assertion below
    // makes sure it arrived, as the date checks would mean little without it.
    SystemType("W01")->SetOption(mdtob_WithoutDateTime, true);
    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(DatabaseType("W01")->Option_WithoutDateTime());
    auto source = ReadText("lab-semicolon.csv");
    NewJob({QStringLiteral("PH=PH")});
    // Started after the job has been set up, so the log holds the statements of the build and not
    // those of the preparation.
    StartSQLLog();
    // The name is fetched while the logger is running, because it is needed after the stop to read
    // and delete the file.
    const QString logName = TYDOLogger::Instance()->FileName();
    Job->BuildDataTypeImportData(db.get(), source.get());
    TYDOLogger::Stop();
    QFile log(logName);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    log.close();
    // The text is in memory by now, so the file is gone even when one of the following checks
    // fails.
    QFile::remove(logName);
    // NewJob does not switch updating on, so the build has no reason to read the register. A
    // search here would cost a query without changing the result.
    EXPECT_FALSE(text.contains(QStringLiteral("FROM QUARVO_MES_MESREG"), Qt::CaseInsensitive))
        << qPrintable(text);
    EXPECT_EQ(Info(0).RecordState(), ymirs_NewImport);
    // Neither the file's date nor the current day is used, but the day of the job's fixed clock.
    EXPECT_EQ(Value(0, "SMPDATE"), QStringLiteral("02.01.2026"));
    EXPECT_EQ(Value(1, "SMPDATE"), QStringLiteral("02.01.2026"));

    // Without adding, the new records stay out.
    NewJob({QStringLiteral("PH=PH")});
    Job->Options()->Records()->SetAddRecords(false);
    Job->BuildDataTypeImportData(db.get(), source.get());
    // The row stays visible in the import table, marked as new and ignored, so the reason for
    // leaving it out can still be seen.
    EXPECT_EQ(Info(0).RecordState(), ymirs_NewIgnore);
    // Without any link every row says so.
    NewJob({});
    Job->BuildDataTypeImportData(db.get(), source.get());
    EXPECT_EQ(Info(0).RecordState(), ymirs_WithoutMesParamLink);
}

// Each case removes one thing the build depends on. The build must neither throw nor leave a
// missing table, as Import() dereferences it.
TEST_F(ImportEngine, MissingDataTypeLinkColumnOrSourceLeaveAnEmptyImportTable)
{
    ASSERT_TRUE(Add("W01"));
    auto source = ReadText("lab-semicolon.csv");
    NewJob({QStringLiteral("PH=PH")}, QStringLiteral("NOSUCHCOLUMN"));
    Job->BuildDataTypeImportData(db.get(), source.get());
    EXPECT_EQ(Import().GetRecordCount(), 0);
    NewJob({QStringLiteral("PH=PH")});
    Job->BuildDataTypeImportData(db.get(), nullptr);
    EXPECT_EQ(Import().GetRecordCount(), 0);
    // Changed on the existing job, after its fields were set up for W01; the description names a
    // type that was not added to the database.
    Job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("W99"));
    Job->BuildDataTypeImportData(db.get(), source.get());
    EXPECT_EQ(Import().GetRecordCount(), 0);
    // Having nothing to import counts as success. False is returned for a cancelled run.
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(source.get()));
}

// New records are written from the import's own records: the SMPIDs the
// written rows drew do not stay in them, as with the copies written before.
TEST_F(ImportEngine, WrittenRecordsLeaveTheImportTableWithoutTheirNewIDs)
{
    ASSERT_TRUE(Add("W01"));
    auto source = ReadText("lab-semicolon.csv");
    NewJob({QStringLiteral("SMPDATE=DATE"), QStringLiteral("PH=PH")});
    Job->BuildDataTypeImportData(db.get(), source.get());
    ASSERT_EQ(Job->Run().CountNewRecords, 2);
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(source.get()));
    EXPECT_EQ(MesRegRows(), 2);
    // The stored rows do have their numbers, so the empty fields checked below come from the
    // import table being cleaned and not from numbers that were not assigned.
    EXPECT_EQ(Count(db->SQL_GetTableName(QStringLiteral("MESREG")), QStringLiteral("SMPID IS NOT NULL")), 2);
    // Makes sure the column exists. Without it, an empty value in the loop could simply come from
    // a field that was not found.
    ASSERT_GE(Import().FindFieldIndex(QStringLiteral("SMPID")), 0);
    for (int r = 0; r < Import().GetRecordCount(); ++r)
        EXPECT_EQ(Value(r, "SMPID"), QString()) << r;
}

// Covers both ways a run can stop halfway: an error is thrown on to the caller, a cancel returns
// false. In both the rows already written are rolled back.
TEST_F(ImportEngine, ADatabaseFailureOrACancelLeavesNothingWritten)
{
    ASSERT_TRUE(Add("W01"));
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    source->ReadFromASCII(QStringList{"POINT;PH", "Well 1;1", "Well 1;2", "Well 1;3", "Well 1;4", "Well 1;5"},
                          QLatin1Char(';'), true);
    const QString mesreg = db->SQL_GetTableName(QStringLiteral("MESREG"));
    // The trigger counts the rows before each insert. The first two see 0 and 1 and pass; the
    // third sees 2 and is aborted, so the failure comes with two rows already written.
    Link().ExecuteSQL(
        QStringLiteral("CREATE TRIGGER QUARVO_FULL BEFORE INSERT ON %1 WHEN (SELECT COUNT(*) FROM "
                       "%1) >= 2 BEGIN SELECT RAISE(ABORT, 'full'); END")
            .arg(mesreg));
    NewJob({QStringLiteral("PH=PH")});
    Job->BuildDataTypeImportData(db.get(), source.get());
    ASSERT_EQ(Job->Run().CountNewRecords, 5);
    EXPECT_THROW(Job->ExecuteDataTypeImportData(source.get()), EQuarvoError);
    EXPECT_EQ(MesRegRows(), 0);
    // A transaction left open would swallow the work of the next run, so the depth is checked as
    // well as the row count.
    EXPECT_EQ(Link().TransactionDepth(), 0);
    // Removed so that the second half can fail only through the cancel.
    Link().ExecuteSQL(QStringLiteral("DROP TRIGGER QUARVO_FULL"));

    // The job is not handed the window; it takes effect by existing while the job runs. It has to
    // stay alive until the execution is over.
    RecordingActionWindow window;
    // Fewer than the five rows of the source, so the cancel comes before the work is complete.
    window.CancelAfter = 2;
    NewJob({QStringLiteral("PH=PH")});
    Job->BuildDataTypeImportData(db.get(), source.get());
    EXPECT_FALSE(Job->ExecuteDataTypeImportData(source.get()));
    EXPECT_EQ(MesRegRows(), 0);
    const QStringList& protocol = Job->Run().ImportProtocol;
    // Guards the access to the last but one entry below.
    ASSERT_GE(protocol.size(), 2);
    EXPECT_TRUE(protocol.at(protocol.size() - 2).startsWith(QStringLiteral("Data import cancelled.")));
    EXPECT_EQ(protocol.last(),
              QStringLiteral("The update could not be finished. All changes have been undone."));
    EXPECT_TRUE(window.Captions.contains(7123));
}

TEST_F(ImportEngine, InvalidValuesAreNamedAndEmptiedBeforeWriting)
{
    ASSERT_TRUE(Add("W01"));
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    // Two ways to be invalid: "abc" is no number at all, and "<99" would become -99, which is a
    // no-data code.
    source->ReadFromASCII(QStringList{"POINT;PH;COND", "Well 1;abc;12", "Well 1;<99;13"}, QLatin1Char(';'),
                          true);
    NewJob({QStringLiteral("PH=PH"), QStringLiteral("COND=COND")});
    Job->BuildDataTypeImportData(db.get(), source.get());
    const int ph = Import().FindFieldIndex(QStringLiteral("PH"));
    for (int r : {0, 1}) {
        // The record keeps its state as new. Invalidity belongs to the single value, so the other
        // fields of the row can still be imported.
        EXPECT_EQ(Info(r).RecordState(), ymirs_NewImport) << r;
        ASSERT_NE(Info(r).FindValueInfo(ph), nullptr) << r;
        EXPECT_NE(Info(r).FindValueInfo(ph)->ValidState(), ymivs_IsValid) << r;
    }
    // The refused text stays in the import table after the build, where it can be shown to the
    // user. Only the execution empties it.
    EXPECT_EQ(Value(1, "PH"), QStringLiteral("<99"));
    EXPECT_EQ(Import().GetRecord(0)->GetValue(Import().FindFieldIndex(QStringLiteral("MIMPRECVALSTATE"))),
              QStringLiteral("1"));
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(source.get()));
    auto written = Written(kWell1);
    ASSERT_EQ(written->LoadedDataTypeTable()->GetRecordCount(), 2);
    // One bad value does not cost the row: both records are written, with an empty PH and with
    // their COND of 12 and 13.
    for (const TYClass_Record* r : written->LoadedDataTypeTable()->Records()) {
        EXPECT_TRUE(r->GetValue(FieldOf("PH")).isEmpty());
        EXPECT_FALSE(r->GetValue(FieldOf("COND")).isEmpty());
    }
}

TEST_F(ImportEngine, TheChangeProtocolNamesTheLoginNotTheEnvironment)
{
    // Like the other option of this kind, set before Add so that the database's data type has it.
    SystemType("W01")->SetOption(mdtob_RecordChangeProtocol, true);
    ASSERT_TRUE(Add("W01"));
    WriteRecord(QStringLiteral("S1"), "7.5", "");
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    source->ReadFromASCII(QStringList{"POINT;NAME;PH", "Well 1;S1;8"}, QLatin1Char(';'), true);
    NewJob({QStringLiteral("SMPNAME=NAME"), QStringLiteral("PH=PH")});
    Job->Options()->Records()->SetUpdateRecords(true);
    Job->Options()->Records()->SetSearchBy(ymirsb_SmpName);
    Job->Options()->Records()->SetUpdateType(ymirup_Replace);
    // The change comment checked below belongs to the value in the import table, so the build has
    // to work out the changes and not only the execution.
    Job->Options()->Validation()->SetCalcRecordChanges(true);
    const QByteArray user = qgetenv("USER");
    // Changed only for the build and put back at once, before a failing assertion could leave the
    // test and carry the false name into later tests.
    qputenv("USER", "intruder");
    Job->BuildDataTypeImportData(db.get(), source.get());
    qputenv("USER", user);
    const TMEMClass_MesValueExtension* ext =
        Import().GetRecord(0)->GetValueExtRead(Import().FindFieldIndex(QStringLiteral("PH")));
    ASSERT_NE(ext, nullptr);
    // The owner reported by the connection comes first, and the system's user name is taken when
    // it is empty.
    QString expected = Link().YDO_GetObjOwner();
    if (expected.isEmpty()) expected = GetWindowsUserName();
    // Every string contains the empty string, so an empty name would make the next check pass
    // without proving anything.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(ext->MesComment().contains(expected)) << qPrintable(ext->MesComment());
    EXPECT_FALSE(ext->MesComment().contains(QStringLiteral("intruder")));
    // The comment also names the value that was replaced, as the change could not be followed from
    // the new value alone.
    EXPECT_TRUE(ext->MesComment().contains(QStringLiteral("7.5")));
}

// The imports as the code of the day they were pinned gave them: for each
// build and execution the import table (every field, value and state
// column), the counters and the protocol, and at the end every row the
// executions wrote; new records from the laboratory file, an extension and
// a replacement of existing records by name (update, keep and new rows),
// and the list-format file.
TEST_F(ImportEngine, TheImportsAndTheirProtocolsAreAsBefore)
{
    ASSERT_TRUE(Add("W01"));
    // S1 has an empty COND to fill. S3 already equals its source row, 6 and 20, and so gives a row
    // with nothing to change.
    WriteRecord(QStringLiteral("S1"), "7.5", "");
    WriteRecord(QStringLiteral("S3"), "6", "20");
    QStringList lines;
    // Writes down the state after the build, then executes if asked, then adds the protocol. The
    // table and counters must be taken before the execution, which works on the same import
    // records.
    auto dump = [&](const char* AHeading, TYClass_Table& ASource, bool AExecute) {
        lines << QStringLiteral("== ") + QLatin1String(AHeading);
        const TYMesImportRun& run = Job->Run();
        lines << QStringLiteral("new %1 update %2 keep %3 none %4")
                     .arg(run.CountNewRecords)
                     .arg(run.CountUpdateRecords)
                     .arg(run.CountKeepRecords)
                     .arg(run.CountNoImportRecords);
        lines << TableDumpLines(Import());
        for (int r = 0; r < Import().GetRecordCount(); ++r) {
            const auto* info =
                QuarvoCast<TYClass_YMesImportRecordInfo>(Import().GetRecord(r)->RecordClassData());
            // Rows without import information are skipped here, since the cast gives null for
            // them.
            if (!info) continue;
            QStringList values;
            // Only fields with value information are listed, each with its index, so a shifted
            // column shows up as a difference.
            for (int f = 0; f < Import().FieldDefs()->Count(); ++f)
                if (const auto* v = info->FindValueInfo(f))
                    values << QStringLiteral("%1:%2/%3/[%4]")
                                  .arg(f)
                                  .arg(int(v->ValidState()))
                                  .arg(int(v->UpdateState()))
                                  .arg(v->OldValue());
            lines << QStringLiteral("  info #%1 state %2 %3")
                         .arg(r)
                         .arg(int(info->RecordState()))
                         .arg(values.join(QLatin1Char(' ')));
        }
        // A failed execution is reported with its heading and the dump goes on, so its protocol
        // still gets into the comparison.
        if (AExecute) EXPECT_TRUE(Job->ExecuteDataTypeImportData(&ASource)) << AHeading;
        lines << QStringLiteral("protocol");
        for (const QString& line : Job->Run().ImportProtocol)
            lines << QStringLiteral("  ") + line;
    };

    auto lab = ReadText("lab-semicolon.csv");
    NewJob({QStringLiteral("SMPDATE=DATE"), QStringLiteral("PH=PH"), QStringLiteral("COND=1000*COND"),
            QStringLiteral("NOTE=NOTE")});
    Job->BuildDataTypeImportData(db.get(), lab.get());
    dump("laboratory file", *lab, true);

    auto named = TY_Quarvo::CreateRoot<TYClass_Table>();
    named->InitQuarvoClass<TYClass_TableStructure>(1);
    // Covers a respelled value, a changed one, a new sample, a new sample at the second well with
    // a decimal comma, and a row equal to what is stored.
    named->ReadFromASCII(QStringList{"POINT;NAME;PH;COND", "Well 1;S1;7.50;300", "Well 1;S1;8;",
                                     "Well 1;S2;6;1", "Well 2;S4;5,5;2", "Well 1;S3;6;20"},
                         QLatin1Char(';'), true);
    // Both runs are executed on the same database, so the order is part of the expected result:
    // the extending run inserts S2 and S4, and the replacing run then finds them as existing
    // records.
    for (const TYMesImportRecordUpdateType type : {ymirup_Extend, ymirup_Replace}) {
        NewJob({QStringLiteral("SMPNAME=NAME"), QStringLiteral("PH=PH"), QStringLiteral("COND=COND")});
        Job->Options()->Records()->SetUpdateRecords(true);
        Job->Options()->Records()->SetSearchBy(ymirsb_SmpName);
        Job->Options()->Records()->SetUpdateType(type);
        Job->Options()->Validation()->SetCalcRecordChanges(true);
        Job->BuildDataTypeImportData(db.get(), named.get());
        dump(type == ymirup_Extend ? "extend by name" : "replace by name", *named, true);
    }

    auto list = ReadText("lab-list.csv");
    NewJob({QStringLiteral("SMPDATE=DATE"), QStringLiteral("PH=PH"), QStringLiteral("COND=COND")});
    // Set on the current job after NewJob, because each job starts with list options of its own.
    Job->DataSource()->OptionsLDM()->GroupFieldList()->AddString(QStringLiteral("POINT"));
    Job->DataSource()->OptionsLDM()->GroupFieldList()->AddString(QStringLiteral("DATE"));
    Job->DataSource()->OptionsLDM()->SetParameterField(QStringLiteral("PARAM"));
    Job->DataSource()->OptionsLDM()->SetValueField(QStringLiteral("VALUE"));
    auto pivot = TY_Quarvo::CreateRoot<TYClass_Table>();
    pivot->InitQuarvoClass<TYClass_TableStructure>(1);
    ASSERT_TRUE(pivot->TransformLDMTable(list.get(), Job->DataSource()->OptionsLDM()));
    Job->BuildDataTypeImportData(db.get(), pivot.get());
    dump("list format", *pivot, true);

    lines << QStringLiteral("== written");
    for (const char* table :
         {"MESREG", "MES_W01TAB01", "MES_W01TAB02", "MES_W01VAL01", "MES_W01TXT01", "MES_W01DAT01"}) {
        // The register's name comes from the database object and the names of the data type's
        // tables from the fixture. The short name is kept as the heading of the dump.
        const QString name = QLatin1String(table) == QLatin1String("MESREG")
                                 ? db->SQL_GetTableName(QStringLiteral("MESREG"))
                                 : Table(QLatin1String(table));
        // The data type need not have a table for each kind of value; those that do not exist are
        // left out of the expected text.
        if (!Link().TableInDBExists(name)) continue;
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows->InitQuarvoClass<TYClass_TableStructure>(1);
        rows->GetTableStructure()->GetDescription()->SetTab_Desc(QLatin1String(table));
        // SQL promises no row order without ORDER BY, and the comparison is made line by line.
        Link().ReadUnstructuredTableData(QStringLiteral("SELECT * FROM %1 ORDER BY SMPID").arg(name), *rows,
                                         0);
        lines << TableDumpLines(*rows);
    }
    // Compared once at the end, so the file covers the builds, the protocols and the stored rows
    // together. After an intended change it is written anew by running this test with the variable
    // named below.
    ExpectSameAsGolden(QStringLiteral(QUARVO_TESTDATA "/import-protocols.txt"),
                       QStringLiteral("made by ImportEngine.TheImportsAndTheirProtocolsAreAsBefore with "
                                      "QUARVO_WRITE_GOLDEN=1"),
                       lines);
}

}  // namespace
