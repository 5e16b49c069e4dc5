// Preparing a template for a database: the table types the caller loads,
// the external tables and their rows read into the object.
#include "model/xmlexport/XmlExportTestSupport.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"

using namespace XmlExportTest;

namespace {

// Works on a real SQLite file in a temporary directory and keeps the opened database in Db, which
// the tests hand to PrepareDocument. The object types stay alive beside it until TearDown.
class XmlPrepare : public XmlFixture {
protected:
    void SetUp() override
    {
        XmlFixture::SetUp();
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        const QString file = FDir.filePath(QStringLiteral("Geo.db"));
        DatabaseTest::CreateSQLiteFile(file);
        Db = DatabaseTest::OpenTestDatabase(QStringLiteral("Geo"),
                                            QStringLiteral("DriverID=SQLite;Database=") + file);
        TYDOBASDatabase& link = *Db->YDODatabase();
        link.ExecuteSQL(
            QStringLiteral("CREATE TABLE EXTRA (PRJ_ID VARCHAR(6), LOCID INTEGER, NOTE VARCHAR(40))"));
        // The second row shares the project with the first and the third shares the LOCID, so a
        // read that filtered by one of the two columns alone would bring in a foreign row. The
        // doubled quote is SQL escaping: the stored value is X' OR 1=1.
        link.ExecuteSQL(
            QStringLiteral("INSERT INTO EXTRA VALUES ('ABC123', 42, 'mine'), ('ABC123', 43, 'other'), "
                           "('X'' OR 1=1', 42, 'quoted')"));
    }
    void TearDown() override
    {
        // The database is released here, while FDir still exists; the directory and its file are
        // removed later, when the fixture is destroyed.
        Db.reset();
        ObjectTypes.reset();
    }
    QTemporaryDir FDir;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_Database> Db;
};

}  // namespace

TEST_F(XmlPrepare, TheTablesATemplateNeedsAreRegistered)
{
    Table(Root(), "Samples", "SMP", gt_multiplySubnodes);
    TYClass_XML_Node* m = Macro(Root(), "Tour", "$PIPES(1).TOURID$");
    // The condition refers to SNDREG and the macro text to PIPES, so this one node needs two
    // tables.
    m->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroCondition(
        QStringLiteral("'$SNDREG.SNDNAME$' = ''"));
    Node(Root(), "Layers")->XML_TransformItem()->SetTransformType(Transform_LayerGenerator);
    TYClass_XML_Node* ext = Table(Root(), "Extra", "EXTRA", gt_multiplyMyself);
    ext->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTableType(stt_ExternalTable);
    TYClass_XML_Node* missing = Table(Root(), "Gone", "NOSUCHTABLE", gt_multiplyMyself);
    missing->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTableType(stt_ExternalTable);
    Doc->PrepareDocument(false, Db.get());
    std::vector<int> types;
    // Counting upwards gives the types in ascending order, which the expected list relies on. Type
    // 1 needs no node: InitRuntime of the document sets it.
    for (int i = 0; i < 256; ++i)
        if (Doc->TabsetToLoad.test(size_t(i))) types.push_back(i);
    EXPECT_EQ(types, (std::vector<int>{1, 2, 6, 9, 10, 19}));
    EXPECT_EQ(Doc->ExternalTableNames, QStringList(QStringLiteral("EXTRA")));
    ASSERT_EQ(Doc->ExportErrors()->Count(), 1) << "a table that does not exist is named";
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->Description(),
              GetResStringFmt(20992, {QStringLiteral("NOSUCHTABLE")}));
}

TEST_F(XmlPrepare, ExternalRowsOfTheObjectAreReadIntoIt)
{
    TYClass_XML_Node* ext = Table(Root(), "Extra", "EXTRA", gt_multiplyMyself);
    ext->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTableType(stt_ExternalTable);
    Macro(ext, "Note", "$NOTE$");
    Doc->PrepareDocument(true, Db.get());
    // A single Extra element means that the rows 'other' and 'quoted' were left out.
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><Extra><Note>mine</Note></Extra></Borehole>"));
}
