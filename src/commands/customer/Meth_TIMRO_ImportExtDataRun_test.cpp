// The TIMRO import: "Geo" working (SQLite), "Arch" the archive with the
// registers of the import modes: a second SQLite file, or the database
// server of the suite (CustomerCommandsSystemsTIMRO).
#include "commands/customer/Meth_TIMRO_ImportExtDataRun.h"

#include "commands/customer/ArchiveTestSupport.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "foundation/helpers/TQuarvoInvid.h"

#include <gtest/gtest.h>

namespace {

using namespace ProjectTest;
using namespace ArchiveTest;

// Count is exclusive and numbering starts at 2: Fields(12) gives F02 to F11, Fields(19) gives F02
// to F18. The last name matters, because the tests read the version code from F11 of S3SCHTIT and
// from F18 of S3SCHDAT.
QStringList Fields(int Count)
{
    QStringList fields;
    for (int i = 2; i < Count; ++i)
        fields << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    return fields;
}

// Fixture with a working database and an archive that share one set of object types. The archive
// project holds the boreholes, and one register table per import mode maps a key to PRJ_ID and
// LOCID. Tests build both sides with Borehole() and Archived(), call Run(), then read the archive
// back through Column() or LoadArchived().
class TIMROImport : public LocationCommands {
protected:
    // Virtual so that a derived fixture can place the archive elsewhere. The connection has to
    // keep the name "Arch", since SetUp() looks it up by that name.
    virtual void PrepareArchive() { WriteCon(QStringLiteral("Arch")); }
    void PrepareGeo() override
    {
        // Key fields of the modes midTIMRO and midWASK, added to the object type so that
        // Borehole() can fill them. The tests for midPELV use SHORTNAME, which is not added here.
        for (const char* field : {"T_ID", "GA_IDENT"})
            Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
                ->FieldDefs()
                ->AddField(QString::fromLatin1(field), QStringLiteral("C"), 30, 0, 0, 0,
                           QString::fromLatin1(field));
        // These tables carry a field TXT, the two S3 tables below only numbered fields. Borehole()
        // relies on this difference when it picks the field to write.
        for (const char* table : {"GSASCHGE", "PORSCHS3", "GSAGRWS3"})
            AddTable(QStringLiteral("DEMO"), QString::fromLatin1(table), 2, {QStringLiteral("TXT")});
        AddTable(QStringLiteral("DEMO"), QStringLiteral("S3SCHTIT"), 2, Fields(12));
        AddTable(QStringLiteral("DEMO"), QStringLiteral("S3SCHDAT"), 2, Fields(19));
        PrepareArchive();
    }
    void SetUp() override
    {
        LocationCommands::SetUp();
        // A fatal assertion or a skip in the base SetUp() ends only that function, so it has to be
        // asked for here before the handler is used.
        if (HasFatalFailure() || IsSkipped()) return;
        Arch = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                   ->FindDatabaseByName(QStringLiteral("Arch"));
        ASSERT_TRUE(Arch);
        Arch->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(CreateProject(*Arch, ArchPrj));
        // The key column has no unique constraint, which lets a test enter the same key twice and
        // provoke an ambiguous match.
        for (TModeImport mode : {midTIMRO, midPELV, midWASK})
            Link(*Arch).ExecuteSQL(QStringLiteral("CREATE TABLE ") + Register(mode) + QStringLiteral(" (") +
                                   TIMRO_KeyField(mode) +
                                   QStringLiteral(" VARCHAR(30), PRJ_ID VARCHAR(20), LOCID INTEGER)"));
    }
    // Register name with the schema prefix, as the SQL statements here need it. Messages use
    // TIMRO_RegisterTable() without the prefix.
    QString Register(TModeImport Mode)
    {
        return Link(*Arch).YDO_GetSchemaPrefixTabName(TIMRO_RegisterTable(Mode));
    }
    TYClass_Database& Archive() { return Db(*Arch); }

    // A borehole with its general data and rows (field "TXT" or "F03").
    qint32 Borehole(TYOMDB_Database& Node, const QString& Project, const QString& Name,
                    std::initializer_list<std::pair<const char*, QString>> General,
                    std::initializer_list<std::pair<const char*, int>> Rows, const QString& Text)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        TYClass_Database& db = Db(Node);
        // The new object is entered in the project first, because its id is needed to load it; the
        // loaded object is then filled and saved under the same id.
        const qint32 id = access->OBJECT_NewToProject(db, QStringLiteral("DEMO"), Project);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&db);
        access->OBJECT_LoadData(db, *object, Project, id);
        object->GENDATA_SetLongName(Name);
        for (const auto& [field, value] : General)
            object->GENDATA_SetFieldContent(QString::fromLatin1(field), value, false, true);
        for (const auto& [name, count] : Rows) {
            TYClass_Table* table = object->TABLES_TableNeeded(QString::fromLatin1(name));
            // TXT wins; a negative index means the table has no such field, and F03 is taken
            // instead. In the S3 tables F02, F11 and F18 therefore stay empty in rows made here,
            // which the version test relies on.
            int field = table->FindFieldIndex(QStringLiteral("TXT"));
            if (field < 0) field = table->FindFieldIndex(QStringLiteral("F03"));
            // Each row of a table gets the same text, so {"GSASCHGE", 2} with "new" gives two rows
            // "new". A test can then tell old from new rows by text and count.
            for (int i = 0; i < count; ++i)
                table->AppendObjectRecord(false)->SetValue(field, Text);
        }
        access->OBJECT_SaveData(db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    // Creates a borehole in the archive with rows "old" and enters it in the register of Mode
    // under Key. The key is not written into the borehole's own general data, so a match has to
    // come through the register.
    qint32 Archived(TModeImport Mode, const QString& Key, const QString& Name,
                    std::initializer_list<std::pair<const char*, int>> Rows)
    {
        const qint32 id = Borehole(*Arch, ArchPrj, Name, {}, Rows, QStringLiteral("old"));
        // The key is bound, not joined into the text, so that a key with an apostrophe such as B'1
        // can be stored as it is.
        Link(*Arch).ExecuteSQL(
            QStringLiteral("INSERT INTO ") + Register(Mode) + QStringLiteral(" (") + TIMRO_KeyField(Mode) +
                QStringLiteral(", PRJ_ID, LOCID) VALUES (:K, :P, :L)"),
            {{QStringLiteral("K"), Key}, {QStringLiteral("P"), ArchPrj}, {QStringLiteral("L"), id}});
        return id;
    }
    // Runs the import over working boreholes of PrjID in the order given, with a fixed time.
    // Protocol is not cleared here: lines of earlier runs in the same test stay, so a test that
    // checks one run's lines alone must clear it first.
    TArchiveRunCount Run(const QList<qint32>& IDs, const TTIMROImportOptions& Options)
    {
        QList<TArchiveRunObject> objects;
        for (qint32 id : IDs)
            objects.append({PrjID, id, QString::number(id)});
        return TIMRO_RunImportExtData(Protocol, Database(), Archive(), objects, Options,
                                      QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    }
    // Reads the borehole into a fresh object, so that the checks see what was saved in the archive
    // and not an object left over in memory.
    QuarvoPtr<TYClass_QuarvoObject> LoadArchived(qint32 ID)
    {
        auto object = TYClass_QuarvoObject::Database_Create(&Archive());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(Archive(), *object, ArchPrj, ID);
        return object;
    }
    // The values of one field in record order. A table the object does not have gives an empty
    // list; the field must exist in the table.
    QStringList Column(qint32 ID, const QString& Table, const QString& Field)
    {
        QStringList values;
        // Held until the end of the function, since the table pointer below belongs to this
        // object.
        auto object = LoadArchived(ID);
        const TYClass_Table* table = object->TABLES_FindTable(Table);
        if (!table) return values;
        const int index = table->FindFieldIndex(Field);
        for (int i = 0; i < table->GetRecordCount(); ++i)
            values << table->GetRecord(i)->GetValue(index);
        return values;
    }

    const QString ArchPrj = QStringLiteral("AR0001");
    // Found in SetUp() and null before that. The fixture does not delete it.
    TYOMDB_Database* Arch = nullptr;
    TPTO_Protokoll Protocol;
};

// The archive on the system under test: the server of the suite, SQLite
// in the plain run.
class CustomerCommandsSystemsTIMRO : public ArchiveOnServer<TIMROImport> {};

// Four working boreholes cover the outcomes: key 5 is registered once and saved, key 6 twice and
// refused as ambiguous, the quoted key is not found, and W4 has no T_ID at all. Saved is therefore
// 1 of 4.
TEST_F(CustomerCommandsSystemsTIMRO, TheKeyOfTheModeFindsNoneOneOrManyAndAQuoteChangesNothing)
{
    const qint32 one = Archived(midTIMRO, QStringLiteral("5"), QStringLiteral("Old"), {{"GSASCHGE", 1}});
    Archived(midTIMRO, QStringLiteral("6"), QStringLiteral("Old 6a"), {});
    Archived(midTIMRO, QStringLiteral("6"), QStringLiteral("Old 6b"), {});
    const qint32 w1 = Borehole(*Geo, PrjID, QStringLiteral("W1"), {{"T_ID", QStringLiteral("5")}},
                               {{"GSASCHGE", 2}}, QStringLiteral("new"));
    const qint32 w2 =
        Borehole(*Geo, PrjID, QStringLiteral("W2"), {{"T_ID", QStringLiteral("6")}}, {}, QString());
    const qint32 w3 = Borehole(*Geo, PrjID, QStringLiteral("W3"), {{"T_ID", QStringLiteral("x' OR '1'='1")}},
                               {}, QString());
    const qint32 w4 = Borehole(*Geo, PrjID, QStringLiteral("W4"), {}, {}, QString());
    const TArchiveRunCount count = Run({w1, w2, w3, w4}, {});
    EXPECT_EQ(count.Saved, 1);
    const QStringList& lines = Protocol.Lines();
    // Fatal on purpose: lines[1] below must not be read from a shorter list.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], GetResStringFmt(9221, {TY_Variant(QStringLiteral("Arch"))}));
    // Checked by content, not position, so further lines may stand between them. 9227 names the
    // number of matches and the key (2 and 6), 9225 the key not found, 9226 the field without a
    // value.
    for (const QString& line :
         {QStringLiteral("T_ID: 5  (W1)"), GetResString(9222), QStringLiteral("T_ID: 6  (W2)"),
          GetResStringFmt(9227, {TY_Variant(QStringLiteral("2")), TY_Variant(QStringLiteral("6"))}),
          GetResString(9228), GetResStringFmt(9225, {TY_Variant(QStringLiteral("x' OR '1'='1"))}),
          GetResStringFmt(9226, {TY_Variant(QStringLiteral("T_ID"))})})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    // Default options replace without asking: the one row "old" is gone and the two working rows
    // stand in its place. Appending would have left "old" in the list.
    EXPECT_EQ(Column(one, QStringLiteral("GSASCHGE"), QStringLiteral("TXT")),
              (QStringList{QStringLiteral("new"), QStringLiteral("new")}));
    EXPECT_EQ(LoadArchived(one)->GENDATA_GetLongName(), QStringLiteral("W1"));
}

// The answer No concerns the layer description alone. The archived borehole is still saved, with
// its old layer row and the working borehole's long name.
TEST_F(CustomerCommandsSystemsTIMRO, AnsweringNoKeepsTheLayersButSavesTheGeneralData)
{
    const qint32 a = Archived(midTIMRO, QStringLiteral("5"), QStringLiteral("Old"), {{"GSASCHGE", 1}});
    const qint32 w = Borehole(*Geo, PrjID, QStringLiteral("New"), {{"T_ID", QStringLiteral("5")}},
                              {{"GSASCHGE", 1}}, QStringLiteral("new"));
    QStringList asked;
    TTIMROImportOptions options;
    options.ActionAsk = true;
    // Captures by reference, so the list has to outlive Run(). It keeps each question, which lets
    // the test check both the number of questions and the wording.
    options.Ask = [&](const QString& Text) {
        asked << Text;
        return false;
    };
    Run({w}, options);
    // Fatal, because asked[0] is read next. The question takes the working borehole's long name
    // first and the key second.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0],
              GetResStringFmt(9223, {TY_Variant(QStringLiteral("New")), TY_Variant(QStringLiteral("5"))}));
    EXPECT_EQ(Column(a, QStringLiteral("GSASCHGE"), QStringLiteral("TXT")),
              QStringList{QStringLiteral("old")});
    EXPECT_EQ(LoadArchived(a)->GENDATA_GetLongName(), QStringLiteral("New"));
}

TEST_F(CustomerCommandsSystemsTIMRO, AppendingGivesTheNextVersionCode)
{
    // The code counts the existing versions plus one: 0 versions give ERST, 1 gives SV02, 2 gives
    // SV03.
    EXPECT_EQ(TIMRO_NewVersionCode(0), QStringLiteral("ERST"));
    EXPECT_EQ(TIMRO_NewVersionCode(1), QStringLiteral("SV02"));
    EXPECT_EQ(TIMRO_NewVersionCode(2), QStringLiteral("SV03"));
    // One archived borehole without versions, one with one; both by SHORTNAME, as text.
    const qint32 none = Archived(midPELV, QStringLiteral("B'1"), QStringLiteral("None"), {});
    const qint32 once =
        Archived(midPELV, QStringLiteral("B2"), QStringLiteral("Once"), {{"S3SCHTIT", 1}, {"S3SCHDAT", 1}});
    const qint32 w1 = Borehole(*Geo, PrjID, QStringLiteral("W1"), {{"SHORTNAME", QStringLiteral("B'1")}},
                               {{"S3SCHTIT", 1}, {"S3SCHDAT", 2}}, QStringLiteral("new"));
    const qint32 w2 = Borehole(*Geo, PrjID, QStringLiteral("W2"), {{"SHORTNAME", QStringLiteral("B2")}},
                               {{"S3SCHTIT", 1}, {"S3SCHDAT", 2}}, QStringLiteral("new"));
    TTIMROImportOptions options;
    options.Mode = midPELV;
    options.SVChange = false;
    bool asked = false;
    // The assignment is also the return value, so a question would be recorded and answered Yes in
    // one step.
    options.Ask = [&](const QString&) { return asked = true; };
    EXPECT_EQ(Run({w1, w2}, options).Saved, 2);
    EXPECT_FALSE(asked);  // not asking was chosen
    EXPECT_EQ(Column(none, QStringLiteral("S3SCHTIT"), QStringLiteral("F11")),
              QStringList{QStringLiteral("ERST")});
    // Both appended layer rows carry the code of their version, not just the title row.
    EXPECT_EQ(Column(none, QStringLiteral("S3SCHDAT"), QStringLiteral("F18")),
              (QStringList{QStringLiteral("ERST"), QStringLiteral("ERST")}));
    // The first row was made by Borehole(), which fills only F03, so its code is empty. It still
    // counts as one version, and the appended row becomes SV02.
    EXPECT_EQ(Column(once, QStringLiteral("S3SCHTIT"), QStringLiteral("F11")),
              (QStringList{QString(), QStringLiteral("SV02")}));
    EXPECT_EQ(Column(once, QStringLiteral("S3SCHTIT"), QStringLiteral("F02")),
              (QStringList{QString(), QStringLiteral("1")}));
    // Appending keeps the old row in front: 1 archived row and 2 working rows give 3.
    EXPECT_EQ(Column(once, QStringLiteral("S3SCHDAT"), QStringLiteral("F03")),
              (QStringList{QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("new")}));
}

TEST_F(CustomerCommandsSystemsTIMRO, AQuotedKeyMatchesNothingInEveryModeAndChangesNoRow)
{
    // One archived borehole per register: a key read into the statement's
    // text would match it.
    for (TModeImport mode : {midTIMRO, midPELV, midWASK})
        Archived(mode, QStringLiteral("x"), QStringLiteral("Old"), {{"GSASCHGE", 1}});
    // Taken after the archived boreholes exist and before the first run, so that a row changed by
    // any of the three modes shows as a different sum.
    const QString before = RowsChecksum(Link(*Arch), ArchiveObjectTables(*Types));
    // Joined into a condition between apostrophes, this would read key = 'x' OR '1'='1', which is
    // true for each row. Bound as a value it is an ordinary text that equals no registered key.
    const QString quote = QStringLiteral("x' OR '1'='1");
    // The same key stands in the key fields of all three modes, so one working borehole serves
    // each pass of the loop.
    const qint32 w = Borehole(*Geo, PrjID, QStringLiteral("W"),
                              {{"T_ID", quote}, {"SHORTNAME", quote}, {"GA_IDENT", quote}}, {{"GSASCHGE", 2}},
                              QStringLiteral("new"));
    for (TModeImport mode : {midTIMRO, midPELV, midWASK}) {
        Protocol.Clear();
        TTIMROImportOptions options;
        options.Mode = mode;
        // Yes to any question, so that a wrong match could not be hidden by a refusal.
        options.Ask = [](const QString&) { return true; };
        EXPECT_EQ(Run({w}, options).Saved, 0) << mode;
        EXPECT_TRUE(Protocol.Lines().contains(GetResStringFmt(9225, {TY_Variant(quote)}))) << mode;
        EXPECT_EQ(RowsChecksum(Link(*Arch), ArchiveObjectTables(*Types)), before) << mode;
    }
}

TEST_F(CustomerCommandsSystemsTIMRO, AModesMissingRegisterIsNamedBeforeAnyBorehole)
{
    // SetUp() creates the registers of all modes; dropping one leaves the other two in place, so
    // the run has to look for the register of its own mode.
    Link(*Arch).ExecuteSQL(QStringLiteral("DROP TABLE ") + Register(midWASK));
    const qint32 w = Borehole(*Geo, PrjID, QStringLiteral("W"), {{"GA_IDENT", QStringLiteral("1")}}, {},
                              QStringLiteral("new"));
    TTIMROImportOptions options;
    options.Mode = midWASK;
    // Visited, not Saved, is checked: 0 shows that the run ended before the first borehole, rather
    // than failing on it.
    EXPECT_EQ(Run({w}, options).Visited, 0);
    EXPECT_TRUE(Protocol.Lines().contains(QStringLiteral("In der Archivdatenbank fehlt die Tabelle ") +
                                          TIMRO_RegisterTable(midWASK) + QLatin1Char('!')))
        << Protocol.Lines().join(QLatin1Char('\n')).toStdString();
}

// Measurement values of the data type "W01" in both databases, on the
// measuring points ("GWM") of the boreholes.
// CBxADC: after the save every document of the working borehole is copied
// to the archived one, without matching; a borehole left unsaved copies none.
TEST_F(TIMROImport, TheDocumentsFollowASavedBoreholeWhenTicked)
{
    TArchiveDocuments archive;
    TArchiveDocuments::Prepare(Database());
    const qint32 archived = Archived(midTIMRO, QStringLiteral("42"), QStringLiteral("Old"), {});
    const qint32 found = Borehole(*Geo, PrjID, QStringLiteral("New"), {{"T_ID", QStringLiteral("42")}}, {},
                                  QStringLiteral("new"));
    const qint32 missing = Borehole(*Geo, PrjID, QStringLiteral("Lost"), {{"T_ID", QStringLiteral("43")}}, {},
                                    QStringLiteral("new"));
    // The borehole without a match gets a document too; otherwise its absence from the archive
    // would prove nothing.
    for (qint32 id : {found, missing})
        TArchiveDocuments::Add(Database(), PrjID, TArchiveDocuments::Invid(Database(), PrjID, id),
                               QStringLiteral("plan"));
    const QString archivedInvid = TArchiveDocuments::Invid(Archive(), ArchPrj, archived);
    TTIMROImportOptions options;
    // CopyDocuments is still false: the borehole is saved, yet its document stays behind.
    EXPECT_EQ(Run({found}, options).Saved, 1);
    EXPECT_TRUE(TArchiveDocuments::Read(Archive(), ArchPrj, archivedInvid).isEmpty());
    options.CopyDocuments = true;
    const TArchiveRunCount count = Run({found, missing}, options);
    EXPECT_EQ(count.Saved, 1);
    // Failures after the save are counted apart from Saved, so both numbers are needed to show
    // that the copy worked.
    EXPECT_EQ(count.AfterFailed, 0) << Protocol.Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TArchiveDocuments::Read(Archive(), ArchPrj, archivedInvid),
              QStringList{QStringLiteral("plan|plan bytes")});
    // Options 0 add again: a second run gives a second copy.
    Run({found}, options);
    EXPECT_EQ(TArchiveDocuments::Read(Archive(), ArchPrj, archivedInvid).size(), 2);
    // Counts the links of the whole archive: 2 come from the two runs with copying, so the unsaved
    // borehole has left none.
    EXPECT_EQ(Rows(*Arch, QStringLiteral("ADC_ADCLINK")), 2);
}

// Adds measurement values to the fixture: the measurement system is installed while the object
// types are prepared, and the data type W01 is then created in both databases, which needs them
// open.
class TIMROMeasurements : public TIMROImport {
protected:
    void PrepareGeo() override
    {
        TIMROImport::PrepareGeo();
        System = InstallArchiveMeasurements();
        // The investigation type GWM ties this table to the measuring points; the same text is the
        // third part of the TQuarvoInvid keys in the test.
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSMP"), 9, {QStringLiteral("INVID")})
            ->Description()
            ->SetTab_InvestigationType(QStringLiteral("GWM"));
    }
    void SetUp() override
    {
        TIMROImport::SetUp();
        if (HasFatalFailure()) return;
        for (TYOMDB_Database* node : {Geo, Arch})
            ASSERT_TRUE(AddW01(Db(*node), *System));
    }
    void TearDown() override
    {
        // The reverse of setting up: the databases of the base fixture go first, then the
        // measurement system they were using.
        TIMROImport::TearDown();
        UninstallArchiveMeasurements();
    }
    QuarvoPtr<TYClass_MeasurementDescription> System;
};

TEST_F(TIMROMeasurements, TheMeasurementValuesFollowOnlyASavedBorehole)
{
    // Another object first in the archive, so that the archived keys differ.
    Borehole(*Arch, ArchPrj, QStringLiteral("Spare"), {}, {}, QStringLiteral("x"));
    const qint32 archived = Archived(midTIMRO, QStringLiteral("42"), QStringLiteral("Old"), {});
    const qint32 found = Borehole(*Geo, PrjID, QStringLiteral("New"), {{"T_ID", QStringLiteral("42")}}, {},
                                  QStringLiteral("new"));
    const qint32 missing = Borehole(*Geo, PrjID, QStringLiteral("Lost"), {{"T_ID", QStringLiteral("43")}}, {},
                                    QStringLiteral("new"));
    // Two boreholes with two points each give 4 readings in the working database.
    for (qint32 id : {found, missing})
        for (int point : {1, 2})
            W01Reading(Database(), TQuarvoInvid(PrjID, id, QStringLiteral("GWM"), point).Text(),
                       QStringLiteral("7.1"));
    TTIMROImportOptions options;
    // Unticked: nothing follows.
    EXPECT_EQ(Run({found}, options).Saved, 1);
    EXPECT_TRUE(W01Readings(Archive()).isEmpty());
    options.CopyMeasurements = true;
    const TArchiveRunCount count = Run({found, missing}, options);
    EXPECT_EQ(count.Saved, 1);
    EXPECT_EQ(count.AfterFailed, 0);
    // The copied values are addressed to the archived borehole's project and id, while the point
    // numbers 1 and 2 are kept. The two readings of the unmatched borehole are missing, so 2 of 4
    // arrive.
    EXPECT_EQ(W01Readings(Archive()),
              (QStringList{TQuarvoInvid(ArchPrj, archived, QStringLiteral("GWM"), 1).Text(),
                           TQuarvoInvid(ArchPrj, archived, QStringLiteral("GWM"), 2).Text()}));
    EXPECT_EQ(W01Readings(Database()).size(), 4) << "the working copy keeps its values";
}

}  // namespace
