// The import job: its stored form, the legacy configuration of command
// files, the date patterns, the search index and the link tables.
#include "model/measurements/import/TYClass_YMesImport.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/UnitSystemNodes.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Base for the tests of one job. Googletest builds a new fixture object for each test, so links
// and options set in one test do not reach the next. No dictionary registration is set here; the
// look-ups that need loaded points are tested with ImportMesPoints below.
class ImportJob : public ::testing::Test {
protected:
    // The module registrations are added first, then RegisterQuarvoCoreClasses runs, and
    // CreateRoot comes last. Keep this order when a module is added. The whole sequence runs again
    // before each test, in the same process.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    }
    static QByteArray Saved(TYClass_YMesImport& AJob)
    {
        TQuarvoStream s;
        AJob.SaveQuarvoClassToStream(s);
        return s.Bytes();
    }
    // Renders each link as "database field|source column|factor" from columns 1, 2 and 4, so a
    // whole table can be compared at once. The columns left out are the caption (0), the unit of
    // the database field (3) and the unit of the source (5).
    static QStringList Rows(const TYClass_YMesImportParameterLink& ALinks)
    {
        QStringList rows;
        for (int i = 0; i < ALinks.LinkCount(); ++i)
            rows << QStringLiteral("%1|%2|%3")
                        .arg(ALinks.LinkValue(i, 1), ALinks.LinkValue(i, 2), ALinks.LinkValue(i, 4));
        return rows;
    }

    // Members are destroyed in reverse order of declaration, so the texts outlive the job.
    TestResourceTable Texts;
    QuarvoPtr<TYClass_YMesImport> Job;
};

// Fills several parts of the job, writes it to a file, loads that into a second job and writes it
// again. The two files must match byte for byte, and the getters of the second job show that the
// values really arrived.
TEST_F(ImportJob, DefaultsAndAJobThisVersionWroteSavesBackByteForByte)
{
    // A new job adds records but does not update existing ones. These defaults are read before any
    // setter runs.
    EXPECT_TRUE(Job->Options()->Records()->AddRecords());
    EXPECT_FALSE(Job->Options()->Records()->UpdateRecords());
    EXPECT_TRUE(Job->DataSource()->FirstLineHeader());
    EXPECT_EQ(Job->MesPointLink()->GenDataField(), QStringLiteral("LONGNAME"));
    EXPECT_GT(Job->Options()->Validation()->AutoDate(), 0.0);

    Job->DataSource()->SetTableName(QStringLiteral("Sheet1"));
    Job->DataSource()->OptionsLDM()->GroupFieldList()->AddString(QStringLiteral("POINT"));
    Job->DataSource()->OptionsLDM()->SetParameterField(QStringLiteral("PARAM"));
    Job->MesPointLink()->AddLink(QStringLiteral("ABC1230001FIL001"), QStringLiteral("Well 1"));
    Job->ParameterLink()->AddLink(QStringLiteral("PH"), QStringLiteral("ph"), QStringLiteral("1"));
    Job->SetDestinationMesPoint(QStringLiteral("ABC1230001FIL002"));
    // Set to a value other than YMesImport_Undefined, so that the check after the load can tell a
    // dropped mode from a stored one.
    Job->ImportMode = YMesImportMesData_Samples;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.cfg"));
    Job->SaveQuarvoClassToFile(file);

    auto loaded = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(loaded->ImportMode, YMesImport_Undefined);  // run-time state is not stored
    EXPECT_EQ(loaded->MesPointLink()->LinkSource(0), QStringLiteral("Well 1"));
    EXPECT_EQ(loaded->DataSource()->OptionsLDM()->GroupFields(), QStringList{"POINT"});
    // The name written with SetParameterField on the class must come back through the interface
    // under its other name, ParameterNameField.
    const IQuarvoImportDataSourceLDM& ldm = *loaded->DataSource()->OptionsLDM();
    EXPECT_EQ(ldm.ParameterNameField(), QStringLiteral("PARAM"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A second directory keeps the first file intact; it is still open in f and is read for the
    // comparison below.
    QTemporaryDir again;
    loaded->SaveQuarvoClassToFile(again.filePath(QStringLiteral("job.cfg")));
    QFile g(again.filePath(QStringLiteral("job.cfg")));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), f.readAll());

    // The rows keep their built structures.
    const TYClass_FieldDefs* points = loaded->MesPointLink()->LinkItems()->FieldDefs();
    // Asserted rather than expected, because the fields are then taken by index.
    ASSERT_EQ(points->Count(), 2);
    EXPECT_EQ(points->Field(0)->Field_Name(), QStringLiteral("$%MESPOINTLINK"));
    // The rows name the job's own dictionary; the files of two jobs are the
    // same bytes (above), so the file does not.
    EXPECT_EQ(points->Field(0)->Field_Dic(), loaded->MesPointLink()->DictionaryDescriptor());
    // Both jobs must have a descriptor of their own. If they shared one, the comparison before
    // this would pass even if the name had simply come out of the file.
    EXPECT_NE(loaded->MesPointLink()->DictionaryDescriptor(), Job->MesPointLink()->DictionaryDescriptor());
    EXPECT_EQ(points->Field(1)->Field_Len(), 250);
    const TYClass_FieldDefs* params = loaded->ParameterLink()->LinkItems()->FieldDefs();
    ASSERT_EQ(params->Count(), 6);
    EXPECT_EQ(params->Field(5)->Field_Name(), QStringLiteral("$%PARAMETERLINKSOURCEUNIT"));
}

// First the record handling options are mapped, one new job for each case; then one parameter and
// one point link are taken over into the fixture's job.
TEST_F(ImportJob, ALegacyConfigurationIsTakenOver)
{
    // The first four members are set on the legacy options; the last four are what the new options
    // must show after AssignDefinitions.
    struct Case {
        bool doUpdate, ignore;
        TIV_upMode mode;
        bool searchDateTime;
        bool add, update;
        TYMesImportRecordUpdateType type;
        TYMesImportRecordSearchBy search;
    };
    // In these cases updating follows doUpdate, and adding is off only when doUpdate and ignore
    // are both true. So {true, true} gives add=false, update=true, while {false, true} still adds.
    // The mode alone decides the update type: both "Ignore" modes give ymirup_Ignore.
    // searchDateTime chooses between searching by date (true) and by name (false).
    const Case cases[] = {
        {true, true, IV_upExistChange, true, false, true, ymirup_Replace, ymirsb_SmpDate},
        {true, false, IV_upExistComplete, false, true, true, ymirup_Extend, ymirsb_SmpName},
        {false, true, IV_upImportParams, true, true, false, ymirup_Replace, ymirsb_SmpDate},
        {false, false, IV_upNewIgnore, true, true, false, ymirup_Ignore, ymirsb_SmpDate},
        {true, false, IV_upExistIgnore, true, true, true, ymirup_Ignore, ymirsb_SmpDate},
    };
    for (const Case& c : cases) {
        auto legacy = TY_Quarvo::CreateRoot<TYClass_MesImport>();
        legacy->MesImportOptions()->SetDoUpdate(c.doUpdate);
        legacy->MesImportOptions()->SetRecordHandlingIgnore(c.ignore);
        legacy->MesImportOptions()->SetRecordHandlingType(c.mode);
        legacy->MesImportOptions()->SetSearchDateTime(c.searchDateTime);
        auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        job->AssignDefinitions(legacy.get());
        const TYClass_YMesImportOptionsRecords* r = job->Options()->Records();
        // Each case has a different mode, so the number printed on a failure identifies the row.
        EXPECT_EQ(r->AddRecords(), c.add) << int(c.mode);
        EXPECT_EQ(r->UpdateRecords(), c.update) << int(c.mode);
        EXPECT_EQ(r->UpdateType(), c.type) << int(c.mode);
        EXPECT_EQ(r->SearchBy(), c.search) << int(c.mode);
    }

    auto legacy = TY_Quarvo::CreateRoot<TYClass_MesImport>();
    auto* p = legacy->MesImportParams()->AddClassToCollection<TYClass_MesImportParam>();
    // The default factor is read before SetFactor replaces it; a legacy parameter without a factor
    // of its own multiplies by 1.
    EXPECT_EQ(p->Factor(), 1.0);
    p->SetSourceField(QStringLiteral("Col3"));
    p->SetDestField(QStringLiteral("NO3"));
    p->SetFactor(1.5);
    legacy->MesImportInvids()->SetSourceField(QStringLiteral("POINT"));
    auto* v = legacy->MesImportInvids()->MesImportInvidList()->AddClassToCollection<TYClass_MesImportInvid>();
    v->SetInvId(QStringLiteral("ABC1230001FIL001"));
    v->SetValue(QStringLiteral("Well 1"));
    Job->AssignDefinitions(legacy.get());
    // The destination field becomes column 1 and the source field column 2, and the number 1.5
    // becomes the text "1.5" in the factor column.
    EXPECT_EQ(Rows(*Job->ParameterLink()), QStringList{"NO3|Col3|1.5"});
    EXPECT_EQ(Job->MesPointLink()->LinkINVID(0), QStringLiteral("ABC1230001FIL001"));
    EXPECT_EQ(Job->MesPointLink()->LinkSource(0), QStringLiteral("Well 1"));
    // The source field of the legacy point list is not a link row; it becomes the link field, the
    // source column that holds the point names.
    EXPECT_EQ(Job->MesPointLink()->LinkField(), QStringLiteral("POINT"));
}

// Link lines have the form "left=right". For points the flag says which side is the INVID; for
// parameters the left side is the database field and the right side may carry a factor before the
// source column.
TEST_F(ImportJob, LinkLinesOfAParameterText)
{
    TYClass_YMesImportMesPointLink* points = Job->MesPointLink();
    // With true the INVID stands on the left. Of the five lines two become links: a line without
    // an equals sign, one with an empty left side and one with an empty right side are dropped.
    // Quotes around the source name are removed.
    EXPECT_EQ(points->ImportLinks({"ABC1230001FIL001='Well 1'", "no equals sign", "=empty",
                                   "ABC1230001FIL002=", "ABC1230001FIL003=W3"},
                                  true),
              QStringLiteral("ABC1230001FIL001"));
    ASSERT_EQ(points->LinkCount(), 2);
    EXPECT_EQ(points->LinkSource(0), QStringLiteral("Well 1"));
    // Row 1 is the fifth line, since the line for ABC1230001FIL002 has no source and takes up no
    // row.
    EXPECT_EQ(points->LinkINVID(1), QStringLiteral("ABC1230001FIL003"));
    // Source names are compared without regard to case, INVIDs with regard to it: the lower-case
    // form of a linked INVID is not found.
    EXPECT_TRUE(points->HasMesPointDataSource(QStringLiteral("WELL 1")));
    EXPECT_FALSE(points->HasMesPointQuarvo(QStringLiteral("abc1230001fil001")));
    // With false the sides are swapped, so W9 is the source. The new link stands in row 0, where
    // the first link of the earlier import was.
    points->ImportLinks({"W9=ABC1230001FIL009"}, false);
    EXPECT_EQ(points->LinkINVID(0), QStringLiteral("ABC1230001FIL009"));

    TYClass_YMesImportParameterLink* params = Job->ParameterLink();
    params->DataObjectTypeFields()
        ->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2)
        ->SetField_Unit(QStringLiteral("mg/l"));
    params->DataObjectTypeFields()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0);
    // The text is split at the first asterisk and the part before it is kept as factor if it is a
    // number. "1,5*Ph" keeps "1,5" as typed, "x*COLB" leaves the factor empty, and "C*D*E" gives
    // the source "D*E" with an empty factor. PH and OTHER are not among the fields added above and
    // still become links. "BAD" and "EMPTY=" are dropped.
    params->ImportLinks({"NO3=1000*COL", "NOTE=x*COLB", "PH=1,5*Ph", "OTHER=C*D*E", "BAD", "EMPTY="});
    EXPECT_EQ(Rows(*params), (QStringList{"NO3|COL|1000", "NOTE|COLB|", "PH|Ph|1,5", "OTHER|D*E|"}));
    // The unit was not in the line; it comes from the definition of the database field NO3.
    EXPECT_EQ(params->LinkValue(0, 3), QStringLiteral("mg/l"));
    // An import replaces the rows of the one before, and a line without an asterisk gets the
    // factor "1", unlike an unreadable factor, which stays empty.
    params->ImportLinks({"NO3=COL"});
    EXPECT_EQ(Rows(*params), QStringList{"NO3|COL|1"});
    EXPECT_TRUE(params->HasParameterDataSource(QStringLiteral("col")));
    // The look-ups ignore case in both directions and answer with the spelling stored in the link,
    // not with the one asked for.
    EXPECT_EQ(params->GetDatabaseFieldName(QStringLiteral("Col")), QStringLiteral("NO3"));
    EXPECT_EQ(params->GetDataSourceFieldName(QStringLiteral("no3")), QStringLiteral("COL"));
}

// Turns a list with one value per row into a table with one column per parameter, using the job's
// list format options as the description of the source.
TEST_F(ImportJob, TheListFormatOptionsPivotASourceInTheTables)
{
    TYClass_YMesImportDataSourceLDM* ldm = Job->DataSource()->OptionsLDM();
    ldm->GroupFieldList()->AddString(QStringLiteral("POINT"));
    ldm->SetParameterField(QStringLiteral("PARAM"));
    ldm->SetValueField(QStringLiteral("VAL"));
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"POINT", "PARAM", "VAL"})
        source->FieldDefs()->AddField(QLatin1String(name), QStringLiteral("C"), 20, 0);
    // W1 has two parameters and W2 one, so the three rows become two: W1 with NO3=5 and PH=7, and
    // W2 with NO3=6.
    for (const QStringList& row : {QStringList{"W1", "NO3", "5"}, {"W1", "PH", "7"}, {"W2", "NO3", "6"}}) {
        TYClass_Record* r = source->AppendRecord();
        for (int c = 0; c < 3; ++c)
            r->SetValue(c, row[c]);
    }
    auto pivot = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_TRUE(pivot->TransformLDMTable(source.get(), ldm));
    EXPECT_EQ(pivot->GetRecordCount(), 2);
    const int no3 = pivot->FindFieldIndex(QStringLiteral("NO3"));
    // Must hold before the loop, which uses the index to read the values.
    ASSERT_GE(no3, 0);
    EXPECT_GE(pivot->FindFieldIndex(QStringLiteral("PH")), 0);
    QStringList values;
    for (int i = 0; i < pivot->GetRecordCount(); ++i)
        values << pivot->GetRecord(i)->GetValue(no3);
    // Sorted because the order of the pivoted records is not part of what is tested.
    values.sort();
    EXPECT_EQ(values, (QStringList{"5", "6"}));
}

TEST_F(ImportJob, DatePatternsAndCaptions)
{
    EXPECT_EQ(YMesImportDefaultDateFormat(QLocale::c()), QStringLiteral("DD/MM/YYYY"));
    EXPECT_EQ(YMesImportDefaultDateFormat(QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("DD.MM.YYYY"));
    EXPECT_EQ(YMesImportDefaultDateFormat(QLocale(QLocale::Dutch, QLocale::Netherlands)),
              QStringLiteral("DD-MM-YYYY"));
    struct Case {
        const char* stored;
        const char* qt;
    };
    // Qt reads MM as month and mm as minutes, whereas stored patterns may use either case for
    // both. The position decides: in "dd.mm.yy" mm is the month, after hh it stays minutes, and nn
    // is always minutes in the cases here. Quoted text such as 'de' passes through unchanged.
    for (const Case& c : {Case{"DD/MM/YYYY", "dd/MM/yyyy"}, Case{"dd.mm.yy", "dd.MM.yy"},
                          Case{"YYYY-MM-DD hh:nn:ss", "yyyy-MM-dd hh:mm:ss"},
                          Case{"D.M.YYYY hh:mm", "d.M.yyyy hh:mm"}, Case{"DD 'de' MM", "dd 'de' MM"}})
        EXPECT_EQ(YMesImportDateFormatToQt(QLatin1String(c.stored)), QLatin1String(c.qt)) << c.stored;
    // Parses a real date with the translated pattern, so a pattern that looks right but that Qt
    // reads otherwise would fail.
    EXPECT_EQ(QDate::fromString(QStringLiteral("31.01.2024"),
                                YMesImportDateFormatToQt(QStringLiteral("DD.MM.YYYY"))),
              QDate(2024, 1, 31));

    struct Mode {
        TYMesImportMode mode;
        quint16 caption;
    };
    // An undefined mode shares the caption of the measurement data import. One job is used for all
    // modes, so the caption must follow the current ImportMode.
    for (const Mode& m : {Mode{YMesImport_Undefined, 7125}, Mode{YMesImportMesData_MesData, 7125},
                          Mode{YMesImportMesData_Samples, 6125}, Mode{YMesImportGenData_NewObjects, 4143},
                          Mode{YMesImportGenData_UpdateObjects, 4034}}) {
        Job->ImportMode = m.mode;
        EXPECT_EQ(Job->MethodCaptionID(), m.caption);
    }
}

TEST_F(ImportJob, TheSearchIndexSortsAndBisectsWithOneComparator)
{
    auto index = TY_Quarvo::CreateRoot<TYClass_StringSearchIDs>();
    // The ID of a key is its position in this list. "b" occurs twice, with the IDs 0 and 5, to
    // show how duplicates are handled.
    const QStringList keys{"b", "B", "a", "ä", "A", "b"};
    for (int i = 0; i < keys.size(); ++i)
        index->AddStringID(keys[i], i);
    index->SortEntries();
    QStringList sorted;
    for (int i = 0; i < index->Count(); ++i)
        sorted << index->Entry(i)->SearchString();
    // The order is by character code, not by language: capitals come before small letters and "ä"
    // comes last. Sorting and searching must agree on this, or the bisection would miss entries.
    EXPECT_EQ(sorted, (QStringList{"A", "B", "a", "b", "b", "ä"}));
    for (int i = 0; i < keys.size(); ++i)
        if (i != 5) {
            // Position 5 is skipped because a search for "b" returns 0, the entry added first; the
            // duplicate is not reached by its text.
            EXPECT_EQ(index->FindStringID(keys[i]), i) << i;  // the first "b" added
        }
    EXPECT_EQ(index->FindStringID(QStringLiteral("c")), -1);
    EXPECT_EQ(index->FindPrevID(QStringLiteral("A")), -1);
    // The neighbours are returned as IDs, not as positions. After "A" comes "B", whose ID is 1,
    // and "B" also stands before "a". At either end, and for a key that is not in the index, the
    // result is -1.
    EXPECT_EQ(index->FindNextID(QStringLiteral("A")), 1);
    EXPECT_EQ(index->FindPrevID(QStringLiteral("a")), 1);
    EXPECT_EQ(index->FindNextID(QStringLiteral("ä")), -1);
    EXPECT_EQ(index->FindNextID(QStringLiteral("c")), -1);

    // Loaded entries are sorted again.
    auto unsorted = TY_Quarvo::CreateRoot<TYClass_StringSearchIDs>();
    // Added in descending order and saved without a call to SortEntries, so the search after the
    // load depends on the sorting done there.
    unsorted->AddStringID(QStringLiteral("z"), 1);
    unsorted->AddStringID(QStringLiteral("m"), 2);
    TQuarvoStream s;
    unsorted->SaveQuarvoClassToStream(s);
    // Writing leaves the position at the end of the stream; loading has to start at the beginning.
    s.SetPosition(0);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_StringSearchIDs>();
    loaded->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(loaded->FindStringID(QStringLiteral("z")), 1);
    EXPECT_EQ(loaded->Entry(0)->SearchString(), QStringLiteral("m"));
}

TEST_F(ImportJob, EveryClassIsBoundAndComesBackWhole)
{
    // Ties each class number to its class. A changed number or a class registered under another
    // one fails here.
    ExpectClassBindings({
        {1150, &TYClass_YMesImport::QClass},
        {1155, &TYClass_YMesImportDataSource::QClass},
        {1156, &TYClass_YMesImportMesPointLink::QClass},
        {1157, &TYClass_YMesImportParameterLink::QClass},
        {1158, &TYClass_YMesImportOptions::QClass},
        {1162, &TYClass_YMesImportOptionsValidation::QClass},
        {1163, &TYClass_YMesImportOptionsRecords::QClass},
        {1164, &TYClass_StringSearchID::QClass},
        {1165, &TYClass_StringSearchIDs::QClass},
        {1166, &TYClass_YMesImportDataSourceLDM::QClass},
        {511, &TYClass_MesImportParam::QClass},
        {512, &TYClass_MesImportParams::QClass},
        {513, &TYClass_MesImportInvid::QClass},
        {514, &TYClass_MesImportInvids::QClass},
        {515, &TYClass_MesImportOptions::QClass},
        {516, &TYClass_MesImport::QClass},
        {517, &TYClass_MesImportInvidlist::QClass},
    });
    // The classes come from the registration function, not from the table above, so a newly
    // registered class is covered by the two checks below without being listed. Both return the
    // problems they found, and an empty list means none.
    const std::vector<TY_ClassInfo*> ours = ClassesOfRegistration(&RegisterQuarvoMeasurementsImportClasses);
    EXPECT_EQ(QuarvoItemListDisagreements(ours), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(ours), QStringList());
}

}  // namespace

namespace {

// Base for the tests that need loaded points. It adds the dictionary classes and a global
// dictionary registration, where each job loads its points under its own descriptor.
class ImportMesPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
    }
    // The global pointer does not own the registration. It is cleared here, before the fixture's
    // members are destroyed, so that it does not point to a destroyed object.
    void TearDown() override { SetQuarvoGlobalDictionaryRegistration(nullptr); }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
};

// Both jobs link a source called "Well 1", but to different INVIDs. If they shared one dictionary,
// one of them would answer with the other's point.
TEST_F(ImportMesPoints, TwoJobsOpenAtOnceKeepTheirOwnPoints)
{
    auto a = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    auto b = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    a->MesPointLink()->ImportLinks({"ABC1230001FIL001='Well 1'"}, true);
    a->MesPointLink()->PrepareAddedLinks(QStringLiteral("POINT"));
    b->MesPointLink()->ImportLinks({"ABC1230001FIL002=Well 2", "ABC1230001FIL003=Well 1"}, true);
    b->MesPointLink()->PrepareAddedLinks(QStringLiteral("POINT"));

    // The name is trimmed and compared without regard to case before the look-up. A name that only
    // the other job knows gives an empty string.
    EXPECT_EQ(a->MesPointLink()->GetINVID(QStringLiteral(" well 1 ")), QStringLiteral("ABC1230001FIL001"));
    EXPECT_EQ(a->MesPointLink()->GetINVID(QStringLiteral("Well 2")), QString());
    EXPECT_EQ(b->MesPointLink()->GetINVID(QStringLiteral("Well 1")), QStringLiteral("ABC1230001FIL003"));
    EXPECT_EQ(b->MesPointLink()->GetINVID(QStringLiteral("Well 2")), QStringLiteral("ABC1230001FIL002"));
    EXPECT_EQ(b->MesPointLink()->INVIDs, (QStringList{"ABC1230001FIL002", "ABC1230001FIL003"}));
    // The source names are in alphabetical order, although the link to "Well 2" was imported
    // first.
    EXPECT_EQ(b->MesPointLink()->DataSourceItems, (QStringList{"Well 1", "Well 2"}));
    EXPECT_TRUE(b->MesPointLink()->IsValidLink(0));

    // A job that ends unloads its points; the other keeps its own.
    const QString descriptor = a->MesPointLink()->DictionaryDescriptor();
    // Shows that the points were loaded, so that the null after the reset means they were
    // unloaded. The descriptor was copied beforehand because the job is gone by then.
    ASSERT_NE(Registration->LoadedDictionary(descriptor), nullptr);
    a.reset();
    EXPECT_EQ(Registration->LoadedDictionary(descriptor), nullptr);
    EXPECT_EQ(b->MesPointLink()->GetINVID(QStringLiteral("Well 2")), QStringLiteral("ABC1230001FIL002"));

    // Without points every look-up is empty.
    auto c = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    // AddLink alone loads no points. The link exists but counts as invalid, and DeleteInvalid
    // removes it, so calling DeleteInvalid before the points are set up would empty the link
    // table.
    c->MesPointLink()->AddLink(QStringLiteral("ABC1230001FIL001"), QStringLiteral("Well 1"));
    EXPECT_EQ(c->MesPointLink()->GetINVID(QStringLiteral("Well 1")), QString());
    EXPECT_FALSE(c->MesPointLink()->IsValidLink(0));
    EXPECT_TRUE(c->MesPointLink()->DeleteInvalid());
    EXPECT_EQ(c->MesPointLink()->LinkCount(), 0);
}

TEST_F(ImportMesPoints, ColumnWidthsFollowTheLongestNameAndAutoLinkMatchesCodeOrName)
{
    struct Case {
        int longest;
        const char* widths;
    };
    // The first column is as wide as the longest name and the second takes the rest of 75: 30
    // gives 30/45 and 38 gives 38/37. From 39 on the second would fall below 37, and both columns
    // are 37 wide.
    for (const Case& c : {Case{50, "37/37"}, Case{30, "30/45"}, Case{39, "37/37"}, Case{38, "38/37"}}) {
        auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        // Each point is given as INVID, tab and name. The length that counts is that of the name
        // after the tab.
        job->MesPointLink()->SetupMesPoints(
            {QStringLiteral("ABC1230001FIL001\t") + QString(c.longest, QLatin1Char('x')),
             "ABC1230001FIL002\tshort"});
        const TYClass_FieldDefs* fields = job->MesPointLink()->LinkItems()->FieldDefs();
        EXPECT_EQ(fields->Field(0)->Field_Fmt() + QLatin1Char('/') + fields->Field(1)->Field_Fmt(),
                  QLatin1String(c.widths))
            << c.longest;
    }

    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    TYClass_YMesImportMesPointLink* points = job->MesPointLink();
    points->SetupMesPoints(
        {"ABC1230001FIL001\tWell 1", "ABC1230001FIL002\tWell 2", "ABC1230001FIL003\tWell 3"});
    // The first item matches a point by its INVID and the second by its name, both in another
    // case; the third matches nothing.
    points->DataSourceItems = QStringList{"abc1230001fil003", "WELL 1", "other"};
    points->AddLink(QStringLiteral("ABC1230001FIL002"), QStringLiteral("W2"));
    EXPECT_TRUE(points->AutoLink());
    QStringList rows;
    for (int i = 0; i < points->LinkCount(); ++i)
        rows << points->LinkINVID(i) + QLatin1Char('=') + points->LinkSource(i);
    // The existing link stays in front and its point is not linked again. The new links follow in
    // the order of the points, not of the source items, and keep the spelling of the source.
    EXPECT_EQ(rows, (QStringList{"ABC1230001FIL002=W2", "ABC1230001FIL001=WELL 1",
                                 "ABC1230001FIL003=abc1230001fil003"}));
    // The result tells whether links were added; a second run finds nothing more to link.
    EXPECT_FALSE(points->AutoLink());
}

}  // namespace

namespace {

// Base for the tests of parameter links with units. It loads the unit catalogue, then sets up four
// database fields and seven source columns whose names partly match.
class ImportParameterLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        // The function takes the directory of the catalogue with a trailing slash. A fatal failure
        // in SetUp makes googletest skip the test body, which could not convert units without the
        // catalogue.
        ASSERT_NE(CreateQuarvoGUnitSystem(QFileInfo(QStringLiteral(QUARVO_UNIT_CATALOGUE)).absolutePath() +
                                          QLatin1Char('/')),
                  nullptr);
        Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        // Plain pointer to a part of Job; it is valid only as long as Job lives.
        Links = Job->ParameterLink();
        TYClass_FieldDefs* targets = Links->DataObjectTypeFields();
        targets->AddField(QStringLiteral("TEMP"), QStringLiteral("N"), 10, 2)
            ->SetField_Unit(QStringLiteral("°C"));
        targets->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2, QStringLiteral("Nitrate"))
            ->SetField_Unit(QStringLiteral("mg/l"));
        targets->AddField(QStringLiteral("#INVZBEG"), QStringLiteral("N"), 10, 2);
        targets->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
        Sources = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        for (const char* name : {"T_F", "T_C", "nitrate", "INVZBEG", "ph", "Ph", "plain"})
            Links->DataSourceItems.append(TQuarvoTextItem{
                QLatin1String(name), Sources->AddField(QLatin1String(name), QStringLiteral("N"), 10, 2)});
        // The units are set after the items were appended. An item refers to the field itself, so
        // the links still see them.
        Sources->FindFieldDef(QStringLiteral("T_F"))->SetField_Unit(QStringLiteral("°F"));
        Sources->FindFieldDef(QStringLiteral("T_C"))->SetField_Unit(QStringLiteral("°C"));
    }
    void TearDown() override { FreeQuarvoGUnitSystem(); }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_YMesImport> Job;
    TYClass_YMesImportParameterLink* Links = nullptr;
    QuarvoPtr<TYClass_FieldDefs> Sources;
};

// When both fields have units that convert into each other, the catalogue decides and the typed
// factor is ignored. The factor counts when there are no units to convert.
TEST_F(ImportParameterLinks, ConvertibleUnitsConvertByTheCatalogueNotByTheTypedFactor)
{
    Links->ImportLinks({"TEMP=1000*T_F", "PH=1000*plain", "NO3=1*nitrate", "#INVZBEG=x*INVZBEG"});
    struct Case {
        const char* source;
        const char* target;
        double in, out;  // NaN: no converter
    };
    const double none = std::nan("");
    // 212 °F become 100 °C despite the typed 1000, since (212 - 32) * 5 / 9 = 100. PH has no unit,
    // so its factor turns 2 into 2000. A factor of 1 and an unreadable one give no converter, and
    // an unlinked source gives an empty target as well.
    const Case cases[] = {
        {"t_f", "TEMP", 212, 100},        {"plain", "PH", 2, 2000}, {"nitrate", "NO3", 2, none},
        {"INVZBEG", "#INVZBEG", 2, none}, {"missing", "", 2, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::unique_ptr<TAffineConstant> converter;
        // Starts with a wrong text to show that the call overwrites it even when the source is not
        // linked.
        QString target = QStringLiteral("stale");
        Links->GetDatabaseFieldInfo(QLatin1String(c.source), converter, target);
        EXPECT_EQ(target, QLatin1String(c.target));
        // NaN is unequal to itself, so the marker for "no converter" has to be tested with isnan.
        if (std::isnan(c.out)) {
            EXPECT_EQ(converter, nullptr);
        } else {
            ASSERT_NE(converter, nullptr);
            EXPECT_NEAR(converter->Transform(c.in), c.out, 1e-9);
        }
    }
    // The factor column shows the conversion (its offset, not being 0) and
    // the source unit.
    EXPECT_TRUE(Links->ParameterUCSConvertable(0));
    EXPECT_EQ(Links->LinkValue(0, 5), QStringLiteral("°F"));
    EXPECT_NE(Links->LinkValue(0, 4), QStringLiteral("1000"));
    EXPECT_FALSE(Links->ParameterUCSConvertable(1));

    // The same unit converts nothing, whatever factor was typed.
    Links->ImportLinks({"TEMP=1000*T_C"});
    std::unique_ptr<TAffineConstant> converter;
    QString target;
    Links->GetDatabaseFieldInfo(QStringLiteral("T_C"), converter, target);
    EXPECT_EQ(converter, nullptr);
}

TEST_F(ImportParameterLinks, AutoLinkValidityAndSourcesThatDifferOnlyInCase)
{
    // Nitrate is matched through the caption of NO3, and INVZBEG although the field name begins
    // with "#". Of "ph" and "Ph" the first is taken. TEMP remains without a link because no source
    // has its name; equal units are not enough.
    EXPECT_TRUE(Links->AutoLink());
    QStringList rows;
    for (int i = 0; i < Links->LinkCount(); ++i)
        rows << Links->LinkValue(i, 1) + QLatin1Char('=') + Links->LinkValue(i, 4) + QLatin1Char('*') +
                    Links->LinkValue(i, 2);
    EXPECT_EQ(rows, (QStringList{"NO3=1*nitrate", "#INVZBEG=1*INVZBEG", "PH=1*ph"}));
    EXPECT_EQ(Links->LinkValue(0, 0), QStringLiteral("Nitrate"));
    EXPECT_TRUE(Links->HasParameterDataSource(QStringLiteral("PH")));
    // The row stores "ph", yet "Ph" leads to the same field, because the look-up ignores case.
    EXPECT_EQ(Links->GetDatabaseFieldName(QStringLiteral("Ph")), QStringLiteral("PH"));
    EXPECT_FALSE(Links->AutoLink());

    // Row 3 names a database field that does not exist and row 4 a source that does not exist.
    // Either is enough to make a link invalid.
    Links->AddLink(QStringLiteral("GONE"), QStringLiteral("ph"), QString());
    Links->AddLink(QStringLiteral("PH"), QStringLiteral("nowhere"), QString());
    EXPECT_TRUE(Links->IsValidLink(0));
    EXPECT_FALSE(Links->IsValidLink(3));
    EXPECT_TRUE(Links->DeleteInvalid());
    EXPECT_EQ(Links->LinkCount(), 3);
    // The result tells whether rows were removed, so with the three valid links left it is false.
    EXPECT_FALSE(Links->DeleteInvalid());
}

}  // namespace
