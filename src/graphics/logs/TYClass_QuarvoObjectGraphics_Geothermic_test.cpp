// The geothermal portal's calculation on locations saved through the object
// layer: in the plain run on SQLite, in the server suites against each
// server of the test set-up.
#include "graphics/logs/GeothermicTestFixture_test.h"

namespace {

// The initialiser runs before main, and so before the tests start, which is when googletest needs
// the environment. Googletest takes ownership of the object, so nothing here deletes it.
const auto* const RegisteredGeothermicEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

using namespace GeothermicTest;

class ObjectGraphicsSystemsGeothermic : public DatabaseTest::OnSystemUnderTest<GeothermicBase> {};

// Walks the whole path once with plain settings. SaveTheArea stores five locations, and two of
// them remain after the search.
TEST_F(ObjectGraphicsSystemsGeothermic, TheNearerLocationsCoverTheIntervalsFirst)
{
    SaveTheArea();
    RecordingActionWindow window;
    QuarvoPtr<TYClass_QuarvoObject> o;
    // The call runs inside the lambda so that its SQL is collected, which is why the object is
    // declared outside.
    const QString log = DatabaseTest::LoggedSQL([&] { o = Calculate(); });

    EXPECT_EQ(o->GENDATA_GetLongName(), QStringLiteral("WASK Geothermieportal"));
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("XC")), 10000);
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("YC")), 20000);
    // The elevation of the nearest location counted.
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")), 100);
    EXPECT_EQ(o->GENDATA_GetFieldContentInteger(QStringLiteral("GEOTHCALC")), 1);

    const TYClass_Table* found = o->TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Names(*o), (QStringList{"B1", "B2"}));
    // The nearest stands first, so B1 fills the intervals before B2 is asked.
    EXPECT_EQ(Column(found, "Abstand"), (QStringList{"900", "1500"}));
    EXPECT_EQ(Column(found, "Bereich von"), (QStringList{"0", "0"})) << "B2 lies 5 m above the point";
    // B2's final depth of 60 lies 55 m below the point, as B2 stands 5 m higher.
    EXPECT_EQ(Column(found, "Bereich bis"), (QStringList{"30", "55"}));
    EXPECT_EQ(Column(found, "Verwendet"), (QStringList{"1", "1"}));

    // 0-40: B1 gives 30 m of 2 (class 1), B2 only the 10 m below 30 of 3
    // (class 2); B2's row without a value leaves its thickness to the next.
    EXPECT_EQ(Intervals(*o), (QStringList{"0-40:2.25/2/2", "40-50:3/1/2", "50-60:3/1/2"}));
    // One caption for the whole walk, then one text per location.
    EXPECT_EQ(window.Captions, (QList<quint32>{1494}));
    EXPECT_EQ(window.Texts, (QStringList{"B1", "B2"}));

    // The bounds are bound, and the final statement is in the SQL log.
    EXPECT_TRUE(log.contains(QLatin1String("LOC_GTLOC"), Qt::CaseInsensitive)) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("15000"))) << log.toStdString();
}

// The search point is moved far from the one saved location. The calculation must still finish,
// with both tables present and empty.
TEST_F(ObjectGraphicsSystemsGeothermic, NothingFoundGivesNoIntervalRows)
{
    Save({"ABC123", "B1", 900, 0, 100, 30, {{30, 2}}});
    Params->SetSearchX(-90000);
    auto o = TYClass_QuarvoObject::Database_Create(db.get());
    o->RUNTIME_Initialisation(*Defs, QStringLiteral("GT"));
    // Set to 0 first, so that the check below shows whether the calculation wrote a 1.
    o->GENDATA_SetFieldContentInteger(QStringLiteral("GEOTHCALC"), 0, true);
    Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *Params);
    // Neither a model nor a location gives an elevation, so the starting value is stored.
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")), -1);
    EXPECT_NE(o->GENDATA_GetFieldContentInteger(QStringLiteral("GEOTHCALC")), 1);
    ASSERT_NE(o->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG")), nullptr);
    EXPECT_TRUE(Intervals(*o).isEmpty());
    EXPECT_TRUE(Names(*o).isEmpty());
    // A second calculation on the same type adds no field twice.
    Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *Params);
    // Nine fields read and four added.
    EXPECT_EQ(o->TABLES_FindDataStructure(QStringLiteral("%SEARCHRESULT"))->GetFieldDefs()->Count(), 13);
}

TEST_F(ObjectGraphicsSystemsGeothermic, TheExtraConditionIsBoundOrRefused)
{
    SaveTheArea();
    // The accepted cases cover a field in lower case, the AND that belongs to BETWEEN and a quoted
    // text. The refused ones fail at different places: "1=1" doesn't begin with a field name, also
    // as a second term, NOSUCHFIELD isn't in the structure, and a trailing AND leaves an empty
    // term. The DELETE case begins with a good field, so it is the condition behind the field that
    // is refused.
    const struct {
        const char* Condition;
        quint16 Error;
        QStringList Found;
    } cases[] = {
        {"S1MAXDEPTH > 50", 0, {"B2"}},
        {"s1maxdepth BETWEEN 10 AND 40 OR LONGNAME = 'B2'", 0, {"B1", "B2"}},
        {"LONGNAME LIKE 'B%' AND S1MAXDEPTH < 40", 0, {"B1"}},
        {"1=1; DROP TABLE X", 6927, {}},
        {"S1MAXDEPTH > 0 OR 1=1", 6927, {}},
        {"S1MAXDEPTH > 0; DELETE FROM LOC_GTLOC", 6927, {}},
        {"NOSUCHFIELD > 1", 6927, {}},
        {"S1MAXDEPTH > 0 AND", 6927, {}},
    };
    for (const auto& c : cases) {
        Params->SetSearchCondition(QString::fromLatin1(c.Condition));
        QuarvoPtr<TYClass_QuarvoObject> o;
        quint16 error = 0;
        const QString log = DatabaseTest::LoggedSQL([&] {
            // Caught inside the lambda, so that LoggedSQL can still hand back the log of a refused
            // case.
            try {
                o = Calculate();
            } catch (const EQuarvoError& e) {
                error = e.GDError();
            }
        });
        EXPECT_EQ(error, c.Error) << c.Condition;
        if (c.Error) {
            // A refusal has to come before the statement is sent; an error raised after reading
            // would leave the table's name in the log.
            EXPECT_FALSE(log.contains(QLatin1String("LOC_GTLOC"), Qt::CaseInsensitive))
                << c.Condition << ": nothing is read\n"
                << log.toStdString();
        } else {
            EXPECT_EQ(Names(*o), c.Found) << c.Condition;
        }
    }
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_GTLOC"))), 5) << "nothing was deleted";
}

// The first two cases fail at the table, the last two at the X field. The third shows that the
// whole text is looked up as one name, so a piece of SQL behind a good field name doesn't get into
// the statement.
TEST_F(ObjectGraphicsSystemsGeothermic, TheTableAndFieldsMustBeThoseOfTheLocationStructure)
{
    Save({"ABC123", "B1", 900, 0, 100, 30, {{30, 2}}});
    const struct {
        const char* Table;
        const char* XField;
    } cases[] = {{"GTSV", "XC"}, {"NOSUCH", "XC"}, {"GTLOC", "XC FROM LOC_GTLOC --"}, {"GTLOC", "NOSUCH"}};
    for (const auto& c : cases) {
        Params->SetSearchTable(QString::fromLatin1(c.Table));
        Params->SetSearchXField(QString::fromLatin1(c.XField));
        quint16 error = 0;
        const QString log = DatabaseTest::LoggedSQL([&] {
            try {
                Calculate();
            } catch (const EQuarvoError& e) {
                error = e.GDError();
            }
        });
        EXPECT_EQ(error, 6931) << c.Table << " " << c.XField;
        EXPECT_FALSE(log.contains(QLatin1String("LOC_GTLOC"), Qt::CaseInsensitive)) << log.toStdString();
    }
}

// The name is reported before the cancel is asked for, so B2 appears among the texts although it
// is never loaded. It added nothing and therefore drops out of the search result too.
TEST_F(ObjectGraphicsSystemsGeothermic, ACancelEndsTheWalkAndKeepsWhatWasAdded)
{
    SaveTheArea();
    RecordingActionWindow window;
    window.CancelAfter = 2;
    auto o = Calculate();
    EXPECT_EQ(window.Texts, (QStringList{"B1", "B2"}));
    EXPECT_EQ(Names(*o), (QStringList{"B1"}));
    // B1 alone covers 30 m of the first interval with value 2. The deeper intervals got no
    // thickness and give no row.
    EXPECT_EQ(Intervals(*o), (QStringList{"0-30:2/1/1"}));
    // The progress scope must be closed on the way out through the break as well.
    EXPECT_EQ(window.Stops, window.Starts);
}

// The map settings cannot be honoured without the maps subsystem: they fail
// instead of being left out.
TEST_F(ObjectGraphicsSystemsGeothermic, MapSettingsNeedTheMapServices)
{
    // One entry per map setting. The shape and its field belong together, because the calculation
    // asks for the map service only when both are set.
    const std::function<void(TYClass_WASKGeothermic&)> settings[] = {
        [](TYClass_WASKGeothermic& W) { W.SetDGMFile(QStringLiteral("dgm.tif")); },
        [](TYClass_WASKGeothermic& W) {
            W.SetGeolPosShape(QStringLiteral("geol.shp"));
            W.SetGeolPosField(QStringLiteral("POS"));
        },
    };
    for (const auto& set : settings) {
        // A fresh copy for each case, so that the first setting doesn't also cause the second
        // one's error.
        auto params = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
        params->AssignClass(Params.get());
        set(*params);
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        o->RUNTIME_Initialisation(*Defs, QStringLiteral("GT"));
        try {
            Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *params);
            ADD_FAILURE() << "no error";
        } catch (const EYdoInternalError& e) {
            // Neither file exists here. The error still names the service, since it is asked for
            // before the file is looked up.
            EXPECT_EQ(e.Code(), YDO_IE_ServiceNotRegistered);
        }
    }
}

// The legends of a layer-query file in the program data folder classify each
// interval's mean (field 4) and its distance class (field 5) by the position
// of the range that admits it; a legend file outside the data folders is
// not read.
TEST_F(ObjectGraphicsSystemsGeothermic, TheLegendsClassifyTheMeanAndTheDistanceClass)
{
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoQueriesClassRegistration();
    RegisterQuarvoCoreClasses();
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // Declared after registration, so it is destroyed before the object it points to.
    const TQuarvoInstaller<TYClass_DictionaryRegistration*, TYClass_DictionaryRegistration*> installed{
        QuarvoGlobalDictionaryRegistration, SetQuarvoGlobalDictionaryRegistration, registration.get()};
    QTemporaryDir data, elsewhere;
    ASSERT_NE(CreateQuarvoConfig(data.path() + QLatin1Char('/')), nullptr);
    CreateQuarvoLayerQueries(nullptr);
    // Declared after the folders, so it is destroyed before them: queries and configuration are
    // freed while the data folder still exists, also when a later ASSERT leaves the test early.
    struct TFree {
        ~TFree()
        {
            FreeQuarvoLayerQueries();
            FreeQuarvoConfig();
        }
    } freed;

    auto query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    // Adds one legend to the query and returns the ID by which the settings select it. The ranges
    // are half open: the lower value belongs to the range and the upper one doesn't, so class 2
    // falls into {2, 3} and not into {1, 2}.
    const auto addLegend = [&](std::initializer_list<std::pair<double, double>> Ranges) {
        auto* geo = query->Execute()->Geothermics()->AddGeothermic();
        for (const auto& [from, to] : Ranges) {
            TYClass_RangeLegendItem* item = geo->Legend()->AddItem();
            item->SetMinState(trltc_Equal);
            item->SetMinValue(from);
            item->SetMaxState(trltc_notEqual);
            item->SetMaxValue(to);
        }
        return geo->GeothermicID();
    };
    // Means 2.25, 3, 3: ranges 1 and 3; distance classes 2, 2, 2: range 2.
    const int wlf = addLegend({{0, 2.5}, {2.5, 2.9}, {2.9, 10}});
    const int dis = addLegend({{1, 2}, {2, 3}});
    // Both legends are in the same file and are told apart by their IDs alone.
    ASSERT_NE(wlf, dis);
    query->SaveQuarvoClassToFile(QDir(data.path()).filePath(QStringLiteral("legend.YLQ")));
    // The same content in both folders, so that a difference between the two runs can come only
    // from where the file lies.
    query->SaveQuarvoClassToFile(QDir(elsewhere.path()).filePath(QStringLiteral("legend.YLQ")));

    SaveTheArea();
    // Gives "mean class/distance class" for each interval row. An unset field shows as empty text,
    // and a missing table gives an empty list.
    const auto classes = [&](const QString& LegendFile) {
        Params->SetLegendFile(LegendFile);
        Params->SetWLFLegendID(wlf);
        Params->SetDISLegendID(dis);
        auto o = Calculate();
        QStringList out;
        const TYClass_Table* t = o->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"));
        for (int r = 0; t && r < t->GetRecordCount(); ++r)
            out << t->GetRecord(r)->GetValue(4) + u'/' + t->GetRecord(r)->GetValue(5);
        return out;
    };
    EXPECT_EQ(classes(QStringLiteral("legend.YLQ")), (QStringList{"1/2", "3/2", "3/2"}));
    // The mean's legend is also filed as a dictionary under the name the calculation passes, with
    // one code per range.
    const TYClass_Dictionary* dic = registration->LoadedDictionary(QStringLiteral("%IMDBWLF"));
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dic->Codes()->Count(), 3);
    // The three interval rows are still there; only their legend fields are empty.
    EXPECT_EQ(classes(QDir(elsewhere.path()).filePath(QStringLiteral("legend.YLQ"))),
              (QStringList{"/", "/", "/"}));
}

}  // namespace
