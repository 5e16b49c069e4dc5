// The database-wide SEP3 conversion: which projects and locations a run
// takes, its protocol file, and that a second run converts nothing. The
// conversion of one location is a stand-in that names its copy after the
// source; the run around it is the program's.
#include "commands/database/Meth_DBImportQueries.h"
#include "commands/database/Meth_DBImportQueriesRun.h"
#include "commands/projects/ProjectCommandsSystemsSupport.h"

#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace ProjectTest;

namespace {

// The fixture holds a source database Src and a destination Geo. A test fills Src through Project,
// starts Run and reads the outcome back through the result, Names, Rows and FileLines. Settings,
// Clock and Converted live as long as the fixture, so they carry over between several runs of one
// test.
class ProjectCommandsSystemsSep3 : public ProjectCommandsSystems {
protected:
    void SetUp() override
    {
        ProjectCommandsSystems::SetUp();
        // A skip inside the base class only leaves the base SetUp, so it has to be asked for here;
        // otherwise the lines below would work on things that were not set up.
        if (IsSkipped()) return;
        RegisterQuarvoMeasurementDatabaseServices();
        // Their general data under names of at most eight characters, as
        // the system tables hold them.
        for (const auto& [type, table] : {std::pair{QStringLiteral("SSGBENV1"), QStringLiteral("SSGB1GD")},
                                          std::pair{Sep3ConversionObjectType, QStringLiteral("KWOB3GD")}}) {
            TYClass_ObjectType* added = AddType(type, type, true);
            Types->FindDefinitionsCoreStructure(type + QStringLiteral("LOC"))
                ->Description()
                ->SetTab_Desc(table);
            // The table name goes to two places, the description of the type's "LOC" structure and
            // the type's own core table names, and both have to agree.
            added->CoreTableNames()->SetString(0, table);
        }
        WriteCon(QStringLiteral("Src"));
        Geo = OpenGeo();
        ASSERT_TRUE(Geo);
        Src = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                  ->FindDatabaseByName(QStringLiteral("Src"));
        ASSERT_TRUE(Src);
        Src->TreeViewUI_ExpandNode(false);
        Settings.ListPath = Installation.Q(QStringLiteral("lists/"));
        // The directory is made before the first run. The trailing slash in ListPath matters,
        // because FileLines joins path and file name without adding one.
        QDir().mkpath(Settings.ListPath);
        // Only SSGBENV1 has a conversion, whatever the case of its letters. The DEMO location of
        // SR0004 is therefore passed over although its project is taken.
        Conversion.HasConversion = [](const QString& Type) {
            return Type.compare(QStringLiteral("SSGBENV1"), Qt::CaseInsensitive) == 0;
        };
        Conversion.Convert = [this](TYClass_QuarvoObject& Source, TYClass_QuarvoObjectConverter& Converter,
                                    QStringList& Errors, TLayerStatistic& Statistic) {
            const QString name = Source.GENDATA_GetLongName();
            // Thrown before the converter, the statistic or Converted is touched, so a failing
            // location adds nothing to the counts.
            if (name == QStringLiteral("BAD"))
                throw EQuarvoError::CreateStr(QStringLiteral("not convertible"));
            Converter.GENDATA_SetLongName(name);
            Errors << QStringLiteral("converted ") + name;
            // A location adds two layers, one good and one faulty, so two locations must give 4, 2
            // and 2 in the protocol. The sublayer counts stay 0 because nothing here adds to them.
            Statistic.LayerCnt += 2;
            Statistic.succLayerCnt += 1;
            Statistic.ErrLayerCnt += 1;
            ++Converted;
            // Returning false does not mark the location as failed: the tests still count it in
            // Locations.
            return false;
        };
    }
    void TearDown() override
    {
        // The services go only after the base class has taken its part down, the reverse of the
        // order in SetUp.
        ProjectCommandsSystems::TearDown();
        UnregisterQuarvoMeasurementDatabaseServices();
    }
    void Project(const QString& ID, const QStringList& Names,
                 const QString& Type = QStringLiteral("SSGBENV1"))
    {
        // A failed ASSERT leaves only this helper, not the calling test, which would go on without
        // the project.
        ASSERT_TRUE(CreateProject(*Src, ID));
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        for (const QString& name : Names) {
            // The objects of a project are numbered from 1 in the order of Names, so the third
            // name is expected under LOCID 3.
            const qint32 id = access->OBJECT_NewToProject(Db(*Src), Type, ID);
            access->OBJECT_ReplaceObjectGeneralData(Db(*Src), ID, id, {QStringLiteral("LONGNAME=") + name});
        }
    }
    TSep3RunResult Run()
    {
        return RunSep3DatabaseConversion(Db(*Src), Db(*Geo), Settings, Conversion, [this] {
            // The clock moves before it is read: from 09:00 the first reading gives 09:01 and the
            // second 09:02, the start and end times expected in the first protocol.
            Clock = Clock.addSecs(60);
            return Clock;
        });
    }
    QStringList Names(const QString& ProjectID)
    {
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Reads the destination, not the source. Name and LOCID are joined, as in "B3#3", so one
        // comparison covers both and the order of the rows.
        Db(*Geo).PROJECT_GetLocationList(ProjectID, *table);
        QStringList names;
        for (int i = 0; i < table->GetRecordCount(); ++i)
            names << table->GetRecord(i)->GetValue(table->FindFieldIndex(QStringLiteral("LONGNAME"))) +
                         QLatin1Char('#') +
                         table->GetRecord(i)->GetValue(table->FindFieldIndex(QStringLiteral("LOCID")));
        return names;
    }
    QStringList FileLines(const QString& Name)
    {
        QFile file(Settings.ListPath + Name);
        // A missing file gives an empty list, which is why the tests check the size before they
        // use at(). The file is opened without text mode, so its CRLF line ends reach the split
        // unchanged.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    }

    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Database* Src = nullptr;
    TSep3RunSettings Settings;
    TSep3ObjectConversion Conversion;
    QDateTime Clock{QDate(2026, 3, 1), QTime(9, 0)};
    // Counts finished conversions over all runs of a test.
    int Converted = 0;
};

}  // namespace

TEST_F(ProjectCommandsSystemsSep3, AProjectIsConvertedWithItsProtocolAndASecondRunConvertsNothing)
{
    Project(QStringLiteral("SR0001"), {"B1", "B2"});
    const TSep3RunResult first = Run();
    EXPECT_EQ(first.ConvertedProjects, QStringList{QStringLiteral("SR0001")});
    EXPECT_EQ(first.Locations, 2);
    // The locations keep their numbers and become of the SEP3 type.
    EXPECT_EQ(Names(QStringLiteral("SR0001")), (QStringList{"B1#1", "B2#2"}));
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("LOCTYPE = :T"),
                   {{QStringLiteral("T"), Sep3ConversionObjectType}}),
              2);
    const QStringList protocol = FileLines(QStringLiteral("SR0001.txt"));
    // The first 15 lines are compared in full; of the rest only the presence of a further line is
    // asked.
    ASSERT_GE(protocol.size(), 16);
    EXPECT_EQ(
        protocol.mid(0, 15),
        (QStringList{"S3ConvProtokoll: 1.1", "Start: 01.03.2026 09:01:00", "Ende:  01.03.2026 09:02:00",
                     "Anzahl der Bohrungen:  2", "Schichtanzahl: \t4", "davon \t2 OK", "und \t2 fehlerhaft.",
                     "", "Subschichten: \t0", "davon \t0 OK", "und \t0 fehlerhaft.",
                     QString(30, QLatin1Char('=')), "", "aktuelle Bohrung: B1", "converted B1"}));

    const TSep3RunResult second = Run();
    EXPECT_TRUE(second.ConvertedProjects.isEmpty());
    EXPECT_EQ(second.Locations, 0);
    // Still 2 after both runs, so the second one finished no conversion that its result might have
    // left out.
    EXPECT_EQ(Converted, 2);
}

TEST_F(ProjectCommandsSystemsSep3, TheListsAndBoundsChooseWhatIsConverted)
{
    Project(QStringLiteral("SR0001"), {"B1", "B2", "B3"});
    Project(QStringLiteral("SR0002"), {"C1"});
    Project(QStringLiteral("SR0003"), {"D1", "X-skip", "OTHER"});
    Project(QStringLiteral("SR0004"), {"W1"}, QStringLiteral("DEMO"));
    struct Case {
        const char* Name;
        std::function<void(TSep3RunSettings&)> Set;
        QStringList Projects;
        int Locations;
    };
    const std::vector<Case> cases{
        {"the project file's list",
         [](TSep3RunSettings& S) {
             // One location of SR0002 and three of SR0003 make the 4.
             S.PrjIdList = {"SR0002", "SR0003"};
         },
         {"SR0002", "SR0003"},
         4},
        {"six characters over the list",
         [](TSep3RunSettings& S) {
             S.PrjIdList = {"SR0002"};
             // Projekt takes the place of the list instead of adding to it, and lower case still
             // finds SR0001.
             S.Projekt = QStringLiteral("sr0001");
         },
         {"SR0001"},
         3},
        {"excluded projects",
         [](TSep3RunSettings& S) {
             // Without a list all four projects are candidates, and both exclusions apply
             // together. SR0004 is still reported as converted although its DEMO location is not,
             // so only C1 counts.
             S.ExcludePrj = {"SR0001"};
             S.ProjektExclude = QStringLiteral("sr0003");
         },
         {"SR0002", "SR0004"},
         1},
        {"LOCID bounds",
         [](TSep3RunSettings& S) {
             S.PrjIdList = {"SR0001"};
             // Both bounds are inclusive: 2 to 2 out of the LOCIDs 1 to 3 takes exactly one.
             S.LocidStart = QStringLiteral("2");
             S.LocidEnd = QStringLiteral("2");
         },
         {"SR0001"},
         1},
        {"an empty end is no bound",
         [](TSep3RunSettings& S) {
             S.PrjIdList = {"SR0001"};
             S.LocidStart = QStringLiteral("2");
             S.LocidEnd = QString();
         },
         {"SR0001"},
         2},
        {"an end below the start",
         [](TSep3RunSettings& S) {
             S.PrjIdList = {"SR0001"};
             // The bounds are not swapped. The range 3 to 1 takes no location, yet the project is
             // still reported.
             S.LocidStart = QStringLiteral("3");
             S.LocidEnd = QStringLiteral("1");
         },
         {"SR0001"},
         0},
        {"name wildcards",
         [](TSep3RunSettings& S) {
             S.PrjIdList = {"SR0003"};
             // Matching ignores case: "x-*" drops X-skip and "OTH?R" drops OTHER, which leaves D1.
             S.Excludes = {"x-*", "OTH?R"};
         },
         {"SR0003"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case on an empty destination.
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        TYClass_ProjectList* list = Db(*Geo).GetProjectList();
        // The entries are copied first, so the deletions below do not walk a list that they may
        // change.
        std::vector<QuarvoPtr<TYClass_ProjectParams>> projects;
        for (int i = 0; list && i < list->Count(); ++i) {
            projects.push_back(TY_Quarvo::CreateRoot<TYClass_ProjectParams>());
            projects.back()->AssignClass(list->AtQuarvo(i));
        }
        for (const auto& params : projects)
            access->PROJECT_Delete(Db(*Geo), *params);
        Db(*Geo).ForgetProjectList();
        // Fresh settings keep the values of one case out of the next. ListPath is lost with them
        // and has to be set again.
        Settings = TSep3RunSettings();
        Settings.ListPath = Installation.Q(QStringLiteral("lists/"));
        c.Set(Settings);
        const TSep3RunResult result = Run();
        EXPECT_EQ(result.ConvertedProjects, c.Projects);
        EXPECT_EQ(result.Locations, c.Locations);
    }
}

TEST_F(ProjectCommandsSystemsSep3, AFailingLocationWritesItsErrorFileAndTheRunGoesOn)
{
    Project(QStringLiteral("SR0001"), {"B1", "BAD", "B3"});
    const TSep3RunResult result = Run();
    EXPECT_EQ(result.Locations, 2);
    EXPECT_EQ(result.FailedLocations, 1);
    // B3 keeps LOCID 3: the failure of BAD leaves a gap and does not move later numbers up.
    EXPECT_EQ(Names(QStringLiteral("SR0001")), (QStringList{"B1#1", "B3#3"}));
    // BAD has LOCID 2, so the 1 in the file name is not its location number.
    const QStringList error = FileLines(QStringLiteral("SR0001_1.txt"));
    ASSERT_GE(error.size(), 3);
    EXPECT_EQ(error.at(0), QStringLiteral("aktuelle Bohrung: BAD"));
    EXPECT_EQ(error.at(1), QString());
    EXPECT_TRUE(error.join(QLatin1Char('\n')).contains(QStringLiteral("not convertible")));
}

TEST(Sep3ConversionRules, BoundsAndWildcards)
{
    qint32 bound = -1;
    // Blanks around the number are accepted, while empty text and the exponent form are refused.
    EXPECT_TRUE(Sep3LocidBound(QStringLiteral(" 17 "), bound));
    EXPECT_EQ(bound, 17);
    EXPECT_FALSE(Sep3LocidBound(QStringLiteral(""), bound));
    EXPECT_FALSE(Sep3LocidBound(QStringLiteral("1e3"), bound));
    EXPECT_TRUE(Sep3NameExcluded(QStringLiteral("B 12/a"), {"b *"}));
    // An empty pattern in front does not keep a later one from matching.
    EXPECT_TRUE(Sep3NameExcluded(QStringLiteral("B1"), {"", "?1"}));
    // A pattern has to cover the whole name: "?1" fits B1 but not B1x.
    EXPECT_FALSE(Sep3NameExcluded(QStringLiteral("B1x"), {"?1"}));
    // "B?1x" needs a fourth character, and the backslash in the second pattern does not act as a
    // regular expression's escape, so neither fits B.1.
    EXPECT_FALSE(Sep3NameExcluded(QStringLiteral("B.1"), {"B?1x", "B\\.1"}));
}
