// The parameter text of the automatic import against a measurement
// description of a stand-in database, with source files in a temporary
// folder.
#include "model/measurements/import/TYClass_YMesImport.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/YMesImportDatabaseAccess.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A database that is the description's owner; opening fails with the
// password in its message when told to.
class ParamsDatabase : public IYMesImportDatabaseAccess {
public:
    // Stands in for the opening of a database. The user name is ignored, and the description
    // itself is handed back as the database.
    TY_Quarvo* WebServiceDataBaseNeeded(const QString& AName, const QString&,
                                        const QString& APassword) override
    {
        // Noted before the failure, so a test can see the attempt even when the opening throws.
        Opened << AName;
        // The password is put into the message on purpose: the masking can be tested only if the
        // error really contains it.
        if (FailOpening)
            throw EQuarvoError::CreateStr(QStringLiteral("login refused for secret ") + APassword);
        return Description;
    }
    TYClass_MeasurementDescription* MeasurementDescription(TY_Quarvo* ADatabase) override
    {
        // The cast holds because the fixture passes its description as the database and the
        // opening above returns the same object.
        return static_cast<TYClass_MeasurementDescription*>(ADatabase);
    }
    void CheckDataTypeStructures(TY_Quarvo*, TYClass_MeasurementDataType* ADataType) override
    {
        // W03 alone fails its check, which gives the tests one data type that is found and visible
        // but still refused.
        if (ADataType->Descriptor() == QLatin1String("W03"))
            throw EQuarvoError::CreateStr(QStringLiteral("no table"));
    }

    // Borrowed from the fixture, which owns the description and sets this before the first run.
    TYClass_MeasurementDescription* Description = nullptr;
    bool FailOpening = false;
    QStringList Opened;
};

class ImportParams : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before the first object is created below.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        ASSERT_TRUE(Dir.isValid());
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        // The global keeps a plain pointer while the fixture owns the object, so TearDown has to
        // take it back.
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        Description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // Each data type has its part: W01 is accepted, W02 is hidden further down, and W03 fails
        // the check of its tables. All three get the one parameter NO3.
        for (const char* d : {"W01", "W02", "W03"}) {
            auto* dt = Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
            dt->SetDescriptor(QLatin1String(d));
            auto* g =
                dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
            g->ParamDefs()->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2);
            dt->MESPARAM_Changed();
        }
        // The option is set through the same lookup by descriptor that the import uses, so it
        // works only after the loop has set the descriptors.
        Description->DATATYPE_ROOT_FindDataType(QStringLiteral("W02"))->SetOption(mdtob_Hidden, true);
        Database.Description = Description.get();
        SetYMesImportDatabaseAccess(&Database);
        // The two text files differ in their separator. The third file is empty and serves as both
        // Access and dBase source, since the parameter step asks only whether the file exists.
        Write(QStringLiteral("semi.csv"), "POINT;NO3\nWell 1;5\n");
        Write(QStringLiteral("comma.csv"), "POINT,NO3\n");
        Write(QStringLiteral("a.mdb"), "");
    }
    void TearDown() override
    {
        // The globals are cleared here because the objects they point to are members, destroyed
        // after TearDown has run.
        SetYMesImportDatabaseAccess(nullptr);
        SetQuarvoGlobalDictionaryRegistration(nullptr);
    }
    void Write(const QString& AName, const QByteArray& ABytes) const
    {
        QFile f(Dir.filePath(AName));
        // The assertion leaves this helper only, not the test that called it. The file is closed
        // when f goes out of scope, so its bytes are there for the next reader.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
    }
    // Cleaned so that paths compare equal whatever separators or dots they were built with.
    QString Path(const QString& AName) const { return QDir::cleanPath(Dir.filePath(AName)); }
    // The text with "$DIR" standing for the folder.
    QStringList Run(TYClass_YMesImport& AJob, QString AText, bool APassDatabase = true,
                    qint32* ACode = nullptr)
    {
        // The texts can't name the folder themselves, as it is a new one for each test.
        AText.replace(QStringLiteral("$DIR"), Dir.path());
        // With APassDatabase false the pointer is null and the job has to open the database by the
        // text. The pointer is local, so the test doesn't get the opened one back.
        TY_Quarvo* database = APassDatabase ? Description.get() : nullptr;
        // The list starts with a line, as a caller's may. The job must add behind it; the line is
        // removed again below, and only the job's own lines are returned.
        QStringList lines{QStringLiteral("earlier line")};
        // Starts at a value the job doesn't set, so a code of 0 shows that it was really written.
        qint32 code = -1;
        AJob.InitializeFromParams(database, AText, lines, code);
        if (ACode) *ACode = code;
        lines.removeFirst();
        return lines;
    }

    QTemporaryDir Dir;
    TestResourceTable Texts;
    // Members are destroyed in reverse order: the description goes before this registration, and
    // the folder goes last.
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
    QuarvoPtr<TYClass_MeasurementDescription> Description;
    ParamsDatabase Database;
};

// Each row is one parameter text with the messages it must give and the source fields it must
// leave.
TEST_F(ImportParams, SourcesAndRefusalsAsOneTable)
{
    // An empty file name means that the source fields are not compared, as in the rows refused
    // before a usable source was set.
    struct Case {
        const char* name;
        QString params;
        QStringList errors;
        const char* file;
        const char* table;
        bool header;
    };
    const QString head = QStringLiteral("[Params]\nDatType=W01\n");
    // The rows cover each way out up to the file check, and the first also shows that "COL" keeps
    // a missing command file from being an error. The missing text file still leaves its name, the
    // comma and the header flag, because these are set before the check.
    const Case cases[] = {
        {"CSV,COL ignores the command file",
         head + "ImpType=CSV,COL\nImpDatFile=$DIR/semi.csv\nImpCmdFile=$DIR/none.xml\n",
         {},
         "semi.csv",
         ";",
         true},
        {"comma separated", head + "ImpType=CSV\nImpDatFile=$DIR/comma.csv\n", {}, "comma.csv", ",", true},
        {"lower-case csv",
         head + "ImpType=csv\nImpDatFile=$DIR/semi.csv\n",
         {GetResStringFmt(7882, {"csv"})},
         "",
         "",
         false},
        {"Access file and table", head + "ImpType=ACC\nImpDatFile=$DIR/a.mdb|T\n", {}, "a.mdb", "T", false},
        {"Access without a bar",
         head + "ImpType=ACC\nImpDatFile=$DIR/a.mdb\n",
         {GetResStringFmt(3692, {""})},
         "",
         "",
         false},
        {"dBase", head + "ImpType=DBF\nImpDatFile=$DIR/a.mdb\n", {}, "a.mdb", "a.mdb", false},
        {"missing file",
         head + "ImpType=CSV\nImpDatFile=$DIR/gone.csv\n",
         {GetResStringFmt(3692, {QStringLiteral("$DIR/gone.csv")})},
         "gone.csv",
         ",",
         true},
        {"hidden data type",
         QStringLiteral("[Params]\nDatType=W02\nImpType=CSV\n"),
         {GetResString(6197)},
         "",
         "",
         false},
        {"unknown data type",
         QStringLiteral("[Params]\nDatType=W99\n"),
         {GetResStringFmt(6852, {"W99"})},
         "",
         "",
         false},
        {"tables that fail their check",
         QStringLiteral("[Params]\nDatType=W03\n"),
         {QStringLiteral("no table")},
         "",
         "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new job for each row, since a refused run keeps the fields it had already set.
        auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        QStringList expected = c.errors;
        // The message names the path after replacement, so the expected text needs the same folder
        // put in.
        for (QString& e : expected)
            e.replace(QStringLiteral("$DIR"), Dir.path());
        EXPECT_EQ(Run(*job, c.params), expected);
        if (*c.file) {
            EXPECT_EQ(QDir::cleanPath(job->ParamsImportFile), Path(QLatin1String(c.file)));
            EXPECT_EQ(job->ParamsImportTable, QLatin1String(c.table));
            EXPECT_EQ(job->ParamsFirstLineHeader, c.header);
        }
    }
}

// Sends one text with good and unusable entries through the job and checks that the unusable ones
// give defaults or empty values and not one message.
TEST_F(ImportParams, LinksAndOptionsOfTheText)
{
    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    // Remembered because the text below holds an invalid date, which must leave this value alone.
    const double before = job->Options()->Validation()->AutoDate();
    // The odd entries are deliberate: a gap in the group fields, a link line without "=", a factor
    // "x" that is no number, "yes" for a boolean, an unknown update type and a day that February
    // doesn't have.
    const QStringList errors =
        Run(*job, QStringLiteral("[Params]\nDatType=W01\nImpType=CSV\nImpDatFile=$DIR/semi.csv\n"
                                 "ImpRepFile=$DIR/report.txt\n"
                                 "[DataSource]\nImportFormat=col\nGroupField0=POINT\n"
                                 "GroupField3=DATE\nParameterField=P\nValueField=V\n"
                                 "MesPointLink=POINT\n"
                                 "[MesPointLink]\nABC1230001FIL001='Well 1'\nbroken\n"
                                 "[ParameterLink]\nNO3=1000*COL\nPH=x*PHCOL\n"
                                 "[ImportOptions]\nUpdateRecords=yes\nAddRecords=1\n"
                                 "SearchRecords=smpname\nUpdateType=sometimes\n"
                                 "CutText=TRUE\nAddMissingSmpDate=true\n"
                                 "MissingSmpDate=31.02.2024\nAddMissingSmpName=1\n"
                                 "MissingSmpName=S?\n"));
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(job->ParamsImpRepFile, Dir.path() + QStringLiteral("/report.txt"));
    EXPECT_EQ(job->ParameterLink()->DataObjectTypeDesc(), QStringLiteral("W01"));
    const TYClass_YMesImportDataSource* source = job->DataSource();
    EXPECT_EQ(source->ImportFormat(), ymipfo_ldm);
    // Groups 0 and 3 close up to a list of two.
    EXPECT_EQ(source->OptionsLDM()->GroupFields(), (QStringList{"POINT", "DATE"}));
    EXPECT_EQ(source->OptionsLDM()->ValueField(), QStringLiteral("V"));
    EXPECT_EQ(job->MesPointLink()->LinkField(), QStringLiteral("POINT"));
    // The quotes around 'Well 1' belong to the text form of the link; the lookup takes the bare
    // name.
    EXPECT_EQ(job->MesPointLink()->GetINVID(QStringLiteral("Well 1")), QStringLiteral("ABC1230001FIL001"));
    // Both parameter links count, also the one whose factor can't be read. Its value in column 4
    // is empty, while "1000*COL" gives "1000".
    EXPECT_EQ(job->ParameterLink()->LinkCount(), 2);
    EXPECT_EQ(job->ParameterLink()->LinkValue(0, 4), QStringLiteral("1000"));
    EXPECT_EQ(job->ParameterLink()->LinkValue(1, 4), QString());
    // The target fields come from data type W01, which shows that they are set up after the links
    // of the text.
    EXPECT_NE(job->ParameterLink()->DataObjectTypeFields()->FindFieldDef(QStringLiteral("NO3")), nullptr);

    const TYClass_YMesImportOptionsRecords* records = job->Options()->Records();
    EXPECT_FALSE(records->UpdateRecords());  // only "true" and "1" are true
    EXPECT_TRUE(records->AddRecords());
    EXPECT_EQ(records->SearchBy(), ymirsb_SmpName);
    // The value "sometimes" is unknown and ends in the default.
    EXPECT_EQ(records->UpdateType(), ymirup_Replace);
    const TYClass_YMesImportOptionsValidation* validation = job->Options()->Validation();
    EXPECT_TRUE(validation->CutText());
    EXPECT_TRUE(validation->DetailProtocol());  // missing: true
    EXPECT_FALSE(validation->CalcRecordChanges());
    EXPECT_TRUE(validation->UseAutoDate());
    EXPECT_EQ(validation->AutoDate(), before);  // 31.02.2024 is no date
    EXPECT_TRUE(validation->UseAutoName());
    EXPECT_EQ(validation->AutoName(), QStringLiteral("S?"));

    // 2024 is a leap year, so 29.02.2024 is a valid date and gets stored. AddMissingSmpDate is
    // missing, so the date is there but not in use.
    auto dated = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    Run(*dated, QStringLiteral("[Params]\nDatType=W01\nImpType=CSV\nImpDatFile=$DIR/semi.csv\n"
                               "[ImportOptions]\nMissingSmpDate=29.02.2024\n"));
    EXPECT_EQ(DateToDMYStr(dated->Options()->Validation()->AutoDate()), QStringLiteral("29.02.2024"));
    EXPECT_FALSE(dated->Options()->Validation()->UseAutoDate());
}

TEST_F(ImportParams, AFailingOpeningGivesItsLinesWithoutThePasswordAndCode6)
{
    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    qint32 code = -1;
    Database.FailOpening = true;
    const QStringList errors =
        Run(*job, QStringLiteral("[Params]\nDatabase=Lab\nUsername=u\nPassword=s3cr3t\nDatType=W01\n"), false,
            &code);
    EXPECT_EQ(code, 6);
    // The name from the text arrived, and there was one attempt only.
    EXPECT_EQ(Database.Opened, QStringList{"Lab"});
    // Needed before the next check, which an empty list would pass without showing anything.
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_FALSE(errors.join(QString()).contains(QStringLiteral("s3cr3t")));

    // Without a stand-in the database layer answers: without the
    // application's list of databases there is none to open.
    SetYMesImportDatabaseAccess(nullptr);
    auto layer = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    EXPECT_EQ(
        Run(*layer, QStringLiteral("[Params]\nDatabase=Lab\nPassword=s3cr3t\nDatType=W01\n"), false, &code),
        QStringList{GetResStringFmt(2465, {"Lab"})});
    EXPECT_EQ(code, 6);
    // Put back before the last run, which needs an opening that succeeds.
    SetYMesImportDatabaseAccess(&Database);

    Database.FailOpening = false;
    auto opened = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    EXPECT_EQ(
        Run(*opened,
            QStringLiteral("[Params]\nDatabase=Lab\nDatType=W01\nImpType=CSV\nImpDatFile=$DIR/semi.csv\n"),
            false, &code),
        QStringList());
    EXPECT_EQ(code, 0);
}

// Writes its command files with the classes themselves, one of the right kind and one of another,
// and lets the job read them back.
TEST_F(ImportParams, ACommandFileMustHoldTheLegacyConfigurationOnly)
{
    auto legacy = TY_Quarvo::CreateRoot<TYClass_MesImport>();
    // Turned on here so that the check for false further down proves that the text's default
    // overrides the command file.
    legacy->MesImportOptions()->SetDoUpdate(true);
    legacy->MesImportOptions()->SetRecordHandlingIgnore(true);
    auto* p = legacy->MesImportParams()->AddClassToCollection<TYClass_MesImportParam>();
    p->SetSourceField(QStringLiteral("C3"));
    p->SetDestField(QStringLiteral("NO3"));
    p->SetFactor(1.5);
    legacy->SaveToClassXMLFile(Dir.filePath(QStringLiteral("good.xml")));
    // A readable class file whose root is another class, to be refused like a file that doesn't
    // exist.
    auto other = TY_Quarvo::CreateRoot<TYClass_YMesImportOptions>();
    other->SaveToClassXMLFile(Dir.filePath(QStringLiteral("other.xml")));

    // Ends in the middle of the ImpCmdFile line, so each run appends its file name and the line
    // break.
    const QString text =
        QStringLiteral("[Params]\nDatType=W01\nImpType=CSV\nImpDatFile=$DIR/semi.csv\nImpCmdFile=$DIR/");
    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    EXPECT_EQ(Run(*job, text + QStringLiteral("good.xml\n")), QStringList());
    // The factor 1.5 has travelled from the saved file through the legacy object into column 4 of
    // the link.
    EXPECT_EQ(job->ParameterLink()->LinkValue(0, 4), QStringLiteral("1.5"));
    // The record options of the text come after the command file's and,
    // missing, give their defaults.
    EXPECT_TRUE(job->Options()->Records()->AddRecords());
    EXPECT_FALSE(job->Options()->Records()->UpdateRecords());

    // One file is there but of the wrong class, the other is missing; both must give the same
    // message with the full path.
    for (const char* file : {"other.xml", "missing.xml"}) {
        auto refused = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        EXPECT_EQ(Run(*refused, text + QLatin1String(file) + QLatin1Char('\n')),
                  QStringList{GetResStringFmt(1629, {Dir.filePath(QLatin1String(file))})})
            << file;
    }
}

}  // namespace

namespace {

// Works on the link object directly, without a parameter text: first the links prepared from a
// data type, then the fields added from a sample table.
TEST_F(ImportParams, TargetFieldsOfADataTypeAndOfSamples)
{
    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    TYClass_YMesImportParameterLink* links = job->ParameterLink();
    links->PrepareDataTypeLinks(Description->DATATYPE_ROOT_FindDataType(QStringLiteral("W01")));
    EXPECT_EQ(links->DataObjectTypeDesc(), QStringLiteral("W01"));
    // Columns 1 and 2 of each link are joined, giving texts like "NO3=NO3", so one search checks
    // both at once.
    QStringList targets;
    for (int i = 0; i < links->LinkCount(); ++i)
        targets << links->LinkValue(i, 1) + QLatin1Char('=') + links->LinkValue(i, 2);
    EXPECT_TRUE(targets.contains(QStringLiteral("NO3=NO3")));
    EXPECT_FALSE(targets.contains(QStringLiteral("INVID=INVID")));

    auto sample = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // The table holds more fields than are asked for below: LOCID and INVZEND are in it but not in
    // the request and must not turn up.
    for (const char* name : {"PRJ_ID", "LOCID", "INVZBEG", "INVZEND", "INVNAME", "RECID"})
        sample->FieldDefs()->AddField(QLatin1String(name), QStringLiteral("C"), 20, 0);
    // Without a data type the field list is emptied, so the names compared later come from the
    // sample table alone.
    links->SetupDataTypeFields(nullptr, false);
    EXPECT_EQ(links->DataObjectTypeFields()->Count(), 0);
    links->AddSampleTableFields(sample.get(), {"#INVZBEG", "#invname", "#RECID", "#PRJ_ID"});
    QStringList names;
    for (int i = 0; i < links->DataObjectTypeFields()->Count(); ++i)
        names << links->DataObjectTypeFields()->Field(i)->Field_Name();
    // Of the four names asked for, two remain. "#invname" is found in spite of its case and takes
    // the table's spelling, while RECID and PRJ_ID are left out although the table has them.
    EXPECT_EQ(names, (QStringList{"#INVZBEG", "#INVNAME"}));
}

}  // namespace

namespace {

// Builds an object type with one main table and checks which of its fields become targets, and
// that a link made earlier is brought up to date.
TEST_F(ImportParams, TargetFieldsOfAnObjectTypeAreItsGeneralData)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("T1_LOC"));
    s->GetDescription()->SetTab_Type(1);
    s->GetDescription()->SetIsMainTab(true);
    // The long names are "Long " plus the field name, which lets the test recognise them later in
    // the link. QUARVOGUID is there to be left out.
    for (const char* f : {"LONGNAME", "DEPTH", "QUARVOGUID"})
        s->GetFieldDefs()->AddTextFieldDef(QLatin1String(f), 10, QStringLiteral("Long ") + QLatin1String(f));
    auto* t = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    t->SetDescriptor(QStringLiteral("T1"));
    // The object type refers to its table by name, so this text must match the Tab_Desc set above.
    t->CoreTableNames()->AddString(QStringLiteral("T1_LOC"));

    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    TYClass_YMesImportParameterLink* links = job->ParameterLink();
    // Added with an empty last text and before any fields are known, so the description found in
    // it later can only come from the setup.
    links->AddLink(QStringLiteral("DEPTH"), QStringLiteral("D"), QString());
    links->SetupObjectTypeFields(defs.get(), QStringLiteral("T1"));
    QStringList names;
    for (int i = 0; i < links->DataObjectTypeFields()->Count(); ++i)
        names << links->DataObjectTypeFields()->Field(i)->Field_Name();
    EXPECT_EQ(names, (QStringList{"LONGNAME", "DEPTH"}));
    EXPECT_EQ(links->LinkValue(0, 0), QStringLiteral("Long DEPTH"));  // refreshed from the field
    // An unknown descriptor empties the list instead of keeping the fields of T1.
    links->SetupObjectTypeFields(defs.get(), QStringLiteral("T9"));
    EXPECT_EQ(links->DataObjectTypeFields()->Count(), 0);
}

}  // namespace
