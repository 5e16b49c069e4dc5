// The location register of an opened database: register rows as records and
// tables, object types and value lists, data-sequence blobs, what a location
// holds, and the free IDs of the register and the stored queries.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "data/database/EYdoErrors.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_Dates.h"

namespace {

using DatabaseTest::OpenedDatabaseTest;

// Runs the register methods against an opened database with real tables, filled by plain SQL so
// that the tests do not depend on the code that writes locations. The fixture sets the message
// texts, and its helpers insert register rows, run statements and count rows. A second fixture
// builds on it and adds a table of data sequences, whose blobs are zipped in the test itself. Most
// checks use two projects or two locations with the same numbers, so a condition that forgets one
// part of the key shows up as a wrong result.
class DatabaseRegister : public OpenedDatabaseTest {
protected:
    void SetUp() override
    {
        OpenedDatabaseTest::SetUp();
        // The tests compare whole messages and codes, so the texts are set here. In 1608 the first
        // %s takes the table and the second the field, in the order in which
        // OBJECT_GetFreeUniqueID passes them.
        texts.Set(1608, QStringLiteral("In the table %s the largest value of the field %s is not a number."));
        texts.Set(2467, QStringLiteral("The object with the ID:%d could not be found."));
        texts.Set(2916, QStringLiteral("The archive could not be read."));
    }
    QString Table(const char* Descriptor) const
    {
        return db->SQL_GetTableName(QString::fromLatin1(Descriptor));
    }
    void Run(const QString& SQL, const QVariantMap& Params = {}) { Link().ExecuteSQL(SQL, Params); }
    // Fills only some columns, so the rest stay null. LONGNAME is made from type and number, "BH"
    // and 1 giving "BH1". X is a text so that a test can also store something that is no number.
    void AddLocation(const QString& Project, int Location, const QString& Type, const QString& INVID,
                     const QString& X = QStringLiteral("0"))
    {
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, XCOORD, LONGNAME) "
                           "VALUES (:P, :L, :T, :I, :X, :N)")
                .arg(Table("LOCREG")),
            {{QStringLiteral("P"), Project},
             {QStringLiteral("L"), Location},
             {QStringLiteral("T"), Type},
             {QStringLiteral("I"), INVID},
             {QStringLiteral("X"), X},
             {QStringLiteral("N"), Type + QString::number(Location)}});
    }
    // For statements that give one number; the scalar comes back as text and is converted here.
    qint64 Count(const QString& SQL) { return Link().YDO_FDC_ExecuteScalar(SQL).toLongLong(); }
};

// The number is taken from the first ten characters of the largest INVID: "0000120007ABC000" leads
// to 0000120008, "0000009999" carries over into the project part, and the short "12" is filled up
// to 0000000013.
TEST_F(DatabaseRegister, TheFreeUniqueIDFollowsTheHeadOfTheLargestINVID)
{
    struct Case {
        const char* MaxINVID;  // null: an empty register
        const char* Project;
        const char* Location;
    };
    const Case cases[] = {
        {nullptr, "000000", "0001"},
        {"0000120007ABC000", "000012", "0008"},
        {"0000009999", "000001", "0000"},
        {"12", "000000", "0013"},
    };
    for (const Case& c : cases) {
        // Each case needs an empty register, as a larger INVID left by the case before would
        // decide the result.
        Run(QStringLiteral("DELETE FROM ") + Table("LOCREG"));
        if (c.MaxINVID) {
            // The project AAAAAA does not fit the INVIDs, which shows that the new ID comes from
            // the INVID column and not from PRJ_ID. The smaller 0000000001 makes sure that the
            // largest value is the one used.
            AddLocation(QStringLiteral("AAAAAA"), 1, QStringLiteral("BH"), QStringLiteral("0000000001"));
            AddLocation(QStringLiteral("AAAAAA"), 2, QStringLiteral("BH"), QString::fromLatin1(c.MaxINVID));
        }
        QString project, location;
        db->OBJECT_GetFreeUniqueID(project, location);
        EXPECT_EQ(project, QLatin1String(c.Project)) << (c.MaxINVID ? c.MaxINVID : "empty");
        EXPECT_EQ(location, QLatin1String(c.Location)) << (c.MaxINVID ? c.MaxINVID : "empty");
    }
    // Uses the rows the last case left behind, where "12" is the largest INVID, so the number form
    // gives 13.
    QString project;
    qint32 number = 0;
    db->OBJECT_GetFreeUniqueID(project, number);
    EXPECT_EQ(number, 13) << "the number form";
}

TEST_F(DatabaseRegister, OneINVIDWhoseHeadIsNoNumberBlocksTheFreeUniqueID)
{
    AddLocation(QStringLiteral("AAAAAA"), 1, QStringLiteral("BH"), QStringLiteral("0000120007ABC000"));
    // Letters sort after digits in a text comparison, so this row is the maximum although the
    // other one has a usable number.
    AddLocation(QStringLiteral("AAAAAA"), 2, QStringLiteral("BH"), QStringLiteral("ABCDEFGHIJ000000"));
    QString project, location;
    try {
        db->OBJECT_GetFreeUniqueID(project, location);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1608);
        EXPECT_EQ(e.Message(),
                  QStringLiteral("In the table %1 the largest value of the field INVID is not a number.")
                      .arg(Table("LOCREG")));
    }
    // The results are set last, so the error leaves them empty.
    EXPECT_TRUE(project.isEmpty());
}

TEST_F(DatabaseRegister, TheFirstFreeQueryIDIsUniqueOverAllPools)
{
    EXPECT_EQ(db->QUERY_GetFirstFreeID(), 1);
    // The two rows belong to different projects and kinds. The next ID follows the larger of 4 and
    // 9, and the gaps below are not filled.
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC) VALUES ('AB0001', 4, 'LOCQUERY'), "
                       "('DBDEF', 9, 'LOCGROUP')")
            .arg(Table("PRJDEFS")));
    EXPECT_EQ(db->QUERY_GetFirstFreeID(), 10);
}

TEST_F(DatabaseRegister, ARegisterRowReadsAsARecordWithNumbersThatAreNoNumbersAsZero)
{
    // YCOORD and ZCOORDE get texts on purpose, while the numbers beside them must come through
    // unchanged. CREADATE is left out of the statement because the built-in register has no such
    // column.
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, ZCOORDB, "
                       "ZCOORDE, SHORTNAME, LONGNAME, EPSG) VALUES ('AB0001', 3, 'BH', 'AB00010003', 5, "
                       "3512345.67, 'north', 101.25, 'deep', 'B3', 'Borehole 3', 31467)")
            .arg(Table("LOCREG")));
    // Passing no table takes the branch that reads the texts straight from the statement; the
    // second half of the test takes the one with a table, and both must give the same kind of
    // record.
    TObjectLOCRegistry record;
    db->OBJECT_ReadLOCREG(QStringLiteral("AB0001"), 3, nullptr, QString(), record);
    EXPECT_EQ(record.PRJ_ID, QStringLiteral("AB0001"));
    EXPECT_EQ(record.LOCID, 3);
    EXPECT_EQ(record.LOCTYPE, QStringLiteral("BH"));
    EXPECT_EQ(record.INVID, QStringLiteral("AB00010003"));
    EXPECT_EQ(record.OPT_PARAM, 5);
    EXPECT_DOUBLE_EQ(record.XCOORD, 3512345.67);
    EXPECT_EQ(record.YCOORD, 0.0) << "a text in a number column";
    EXPECT_DOUBLE_EQ(record.ZCOORDB, 101.25);
    EXPECT_EQ(record.ZCOORDE, 0.0);
    EXPECT_EQ(record.SHORTNAME, QStringLiteral("B3"));
    EXPECT_EQ(record.LONGNAME, QStringLiteral("Borehole 3"));
    EXPECT_EQ(record.EPSG, 31467);
    EXPECT_EQ(record.CREADATE, 0.0) << "the built-in register has no creation date";

    // A register that has the column gives its date; a given table receives the row.
    Run(QStringLiteral("ALTER TABLE %1 ADD CREADATE DATE").arg(Table("LOCREG")));
    // The date is written in ISO form and compared below with the day-first form, so both must
    // lead to the same day, whichever text the database returns.
    Run(QStringLiteral("UPDATE %1 SET CREADATE = '2024-03-05'").arg(Table("LOCREG")));
    QuarvoPtr<TYClass_Table> registry = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The filter equals the INVID of the row and must therefore not hide it.
    db->OBJECT_ReadLOCREG(QStringLiteral("AB0001"), 3, registry.get(), QStringLiteral("AB00010003"), record);
    EXPECT_DOUBLE_EQ(record.CREADATE, DMYStrToDate(QStringLiteral("05.03.2024")));
    ASSERT_EQ(registry->RecordCount(), 1);
    EXPECT_EQ(registry->GetRecordFieldData(0, registry->FindFieldIndex(QStringLiteral("LONGNAME"))),
              QStringLiteral("Borehole 3"));
}

TEST_F(DatabaseRegister, AnUnknownObjectOrAnotherINVIDRaisesWithTheObject)
{
    AddLocation(QStringLiteral("AB0001"), 3, QStringLiteral("BH"), QStringLiteral("AB00010003"));
    struct Case {
        const char* Project;
        int Location;
        const char* INVID;
    };
    // Each case differs from the stored row in one part only: the location, the project, then the
    // INVID. Ignoring any one of them would find the row and raise no error.
    for (const Case& c : {Case{"AB0001", 4, ""}, Case{"AB0002", 3, ""}, Case{"AB0001", 3, "AB00010004"}}) {
        TObjectLOCRegistry record;
        // A marker that shows whether a failed read has written into the record.
        record.LONGNAME = QStringLiteral("before");
        try {
            db->OBJECT_ReadLOCREG(QLatin1String(c.Project), c.Location, nullptr, QLatin1String(c.INVID),
                                  record);
            ADD_FAILURE() << c.Project << " " << c.Location << " " << c.INVID << ": no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 2467);
            // The message itself names only the location ID, so the project has to be found among
            // the added entries.
            EXPECT_TRUE(e.Errors().contains(QLatin1String(c.Project))) << e.Errors().join(u'|').toStdString();
        }
        EXPECT_EQ(record.LONGNAME, QStringLiteral("before")) << "the record is left as it was";
    }
}

TEST_F(DatabaseRegister, ObjectTypesRegisterTablesAndValueListsKeepToTheirProject)
{
    // Both projects have the locations 1 and 2 with different types, so a lookup by location
    // number alone would return the wrong one.
    AddLocation(QStringLiteral("AB0001"), 1, QStringLiteral("BH"), QStringLiteral("AB00010001"));
    AddLocation(QStringLiteral("AB0001"), 2, QStringLiteral("WELL"), QStringLiteral("AB00010002"));
    AddLocation(QStringLiteral("AB0002"), 1, QStringLiteral("CPT"), QStringLiteral("AB00020001"));
    AddLocation(QStringLiteral("AB0002"), 2, QStringLiteral("BH"), QStringLiteral("AB00020002"));

    QStringList types;
    db->OBJECTTYPE_GetObjectTypes(types, QString());
    EXPECT_EQ(types, QStringList({"BH", "CPT", "WELL"}));
    // The same list is used again without being cleared: the result must replace the three types
    // of the call before.
    db->OBJECTTYPE_GetObjectTypes(types, QStringLiteral("AB0001"));
    EXPECT_EQ(types, QStringList({"BH", "WELL"}));

    EXPECT_EQ(db->OBJECT_GetObjectTypeDesc(QStringLiteral("AB0002"), 1), QStringLiteral("CPT"));
    EXPECT_EQ(db->OBJECT_GetObjectTypeDesc(QStringLiteral("AB0002"), 9), QString());
    EXPECT_EQ(db->OBJECT_GetObjectTypeDesc(QStringLiteral("AB00010002")), QStringLiteral("WELL"));
    // A quote in the INVID must stay part of the value; taken as SQL, the condition would be true
    // for each row and give some type.
    EXPECT_EQ(db->OBJECT_GetObjectTypeDesc(QStringLiteral("' OR '1'='1")), QString());

    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_EQ(db->OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *rows,
                                      ReadTableContentOption(rtcoo_ExpandStructure), 2,
                                      QStringLiteral("AB0002")),
              1);
    EXPECT_EQ(rows->GetRecordFieldData(0, rows->FindFieldIndex(QStringLiteral("INVID"))),
              QStringLiteral("AB00020002"));

    // Values of a field of a pool's table: within a project, all, and under a condition.
    QStringList values;
    db->SQL_GetValueList(QStringLiteral("AB0002"), QStringLiteral("LOC"), values, true, QString(),
                         QStringLiteral("LOCREG.LOCTYPE"));
    EXPECT_EQ(values, QStringList({"BH", "CPT"}));
    db->SQL_GetValueList(QString(), QStringLiteral("LOC"), values, false, QString(),
                         QStringLiteral("LOCREG.LOCTYPE"));
    EXPECT_EQ(values, QStringList({"BH", "BH", "CPT", "WELL"}));
    // Without a project the condition alone selects: location 2 is WELL in AB0001 and BH in
    // AB0002. The value of :L comes through the parameters.
    db->SQL_GetValueList(QString(), QStringLiteral("LOC"), values, true, QStringLiteral("LOCID = :L"),
                         QStringLiteral("LOCREG.LOCTYPE"), {{QStringLiteral("L"), 2}});
    EXPECT_EQ(values, QStringList({"BH", "WELL"}));
    // Everything after the first point is taken as the field, here "LOCTYPE FROM X --", which is
    // no plain name and is refused before a statement is built.
    EXPECT_THROW(db->SQL_GetValueList(QString(), QStringLiteral("LOC"), values, true, QString(),
                                      QStringLiteral("LOCREG.LOCTYPE FROM X --")),
                 EYdoInternalError);
}

TEST_F(DatabaseRegister, MeasuringPointsAndDocumentLinksOfALocation)
{
    AddLocation(QStringLiteral("AB0001"), 1, QStringLiteral("BH"), QStringLiteral("AB00010001"));
    AddLocation(QStringLiteral("AB0001"), 2, QStringLiteral("BH"), QStringLiteral("AB00010002"));
    // The sample row further down lies in AB0002 at location 2, so AB0001 at location 2 has
    // nothing. A check that looked at the location number only would answer true for it.
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID) VALUES ('AB0001', 1, 1, 'AB00010001F1')")
            .arg(Table("FILREG")));
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID) VALUES ('AB0002', 2, 1, 'AB00020002P1')")
            .arg(Table("PRBREG")));
    EXPECT_TRUE(db->INFO_LocationHasINV(QStringLiteral("AB0001"), 1));
    EXPECT_FALSE(db->INFO_LocationHasINV(QStringLiteral("AB0001"), 2));
    EXPECT_TRUE(db->INFO_LocationHasINV(QStringLiteral("AB0002"), 2)) << "a sample register row";

    // Without the document tables nothing has documents.
    EXPECT_FALSE(db->INFO_ProjektHasADC(QStringLiteral("AB0001")));
    // The document tables do not exist yet, so both questions must answer false and not fail on a
    // missing table.
    EXPECT_FALSE(db->INFO_LocationHasADC(QStringLiteral("AB0001"), 1));
    const QString links = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK"));
    Run(QStringLiteral("CREATE TABLE %1 (ADC_ID INTEGER, PRJ_ID VARCHAR(6), INVID VARCHAR(16))").arg(links));
    // The link has no location number, just the INVID of location 2. So location 1 has no document
    // although its project has one.
    Run(QStringLiteral("INSERT INTO %1 VALUES (1, 'AB0001', 'AB00010002')").arg(links));
    EXPECT_TRUE(db->INFO_ProjektHasADC(QStringLiteral("AB0001")));
    EXPECT_FALSE(db->INFO_ProjektHasADC(QStringLiteral("AB0002")));
    EXPECT_FALSE(db->INFO_LocationHasADC(QStringLiteral("AB0001"), 1));
    EXPECT_TRUE(db->INFO_LocationHasADC(QStringLiteral("AB0001"), 2));
}

// Adds a table of data sequences to the register fixture. It is created here by hand with the key
// columns and the blob column that the methods name, and its full name is kept for the statements
// of the tests.
class DatabaseDataSequences : public DatabaseRegister {
protected:
    void SetUp() override
    {
        DatabaseRegister::SetUp();
        sequences = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_SONDREG"));
        Run(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, SNDID INTEGER, SNDDATA BLOB)")
                .arg(sequences));
    }
    // Works in two steps: the row is inserted without a blob, then the blob is written into it.
    // The condition names no project, which is enough here because the statement above puts every
    // row into AB0001.
    void AddSequence(int Location, int ID, const QByteArray& Blob)
    {
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, SNDID) VALUES ('AB0001', :L, :S)").arg(sequences),
            {{QStringLiteral("L"), Location}, {QStringLiteral("S"), ID}});
        TQuarvoStream stream;
        stream.SetBytes(Blob);
        Link().YDO_PutBlobData(sequences, QStringLiteral("SNDDATA"),
                               QStringLiteral("LOCID = :L AND SNDID = :S"),
                               {{QStringLiteral("L"), Location}, {QStringLiteral("S"), ID}}, stream);
    }
    // Makes the stored form that the reader expects, by the same zip call and with SNDDATA as the
    // name given to it.
    static QByteArray Zipped(const QByteArray& Bytes)
    {
        TQuarvoStream stream;
        stream.SetBytes(Bytes);
        ZipStreamInPlace(stream, QStringLiteral("SNDDATA"));
        return stream.Bytes();
    }
    QString sequences;
};

TEST_F(DatabaseDataSequences, AZippedBlobReadsBackAsItsSingleByteText)
{
    const QString text = QStringLiteral("1.5\t12\r\n2.0\tGrün, Öl\r\n");
    // Location 1 with ID 1 and location 2 with ID 1 hold different texts, so the read must respect
    // both keys. ID 2 has an empty blob, and ID 3 is never stored.
    AddSequence(1, 1, Zipped(EncodeSystemAnsi(text)));
    AddSequence(1, 2, QByteArray(""));
    AddSequence(2, 1, Zipped(QByteArray("other")));
    struct Case {
        int Location;
        int ID;
        QString Expected;
    };
    for (const Case& c : {Case{1, 1, text}, Case{1, 2, QString()}, Case{1, 3, QString()},
                          Case{2, 1, QStringLiteral("other")}}) {
        // Starts with a text so that the cases without data prove that it is replaced by an empty
        // one and not just left alone.
        QString blob = QStringLiteral("before");
        db->OBJECT_ReadDataSequenceBlob(QStringLiteral("AB0001"), c.Location, blob, QStringLiteral("SONDREG"),
                                        c.ID);
        EXPECT_EQ(blob, c.Expected) << c.Location << "/" << c.ID;
    }
    // The umlauts are what matters here: in UTF-8 each would take two bytes and the size would be
    // larger than the number of characters.
    EXPECT_EQ(EncodeSystemAnsi(text).size(), text.size()) << "one byte per character";
}

TEST_F(DatabaseDataSequences, ABlobThatIsNoArchiveRaisesTheUnzipErrorWithTheObject)
{
    // The bytes are stored as they are, without zipping, so the unzip step must refuse them.
    AddSequence(4, 7, QByteArray("1.5\t12\r\n"));
    QString blob;
    try {
        db->OBJECT_ReadDataSequenceBlob(QStringLiteral("AB0001"), 4, blob, QStringLiteral("SONDREG"), 7);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2916);
        // The object is added after the error was raised, so it stands in the last entry, with the
        // table, project, location and sequence together.
        const QString last = e.Errors().last();
        for (const char* part : {"LOC_SONDREG", "AB0001", "LOCID=4", "SNDID=7"})
            EXPECT_TRUE(last.contains(QLatin1String(part))) << last.toStdString();
    }
}

TEST_F(DatabaseDataSequences, DeletingTheSequenceDataOfAnObjectLeavesTheOthers)
{
    // Empty blobs are enough, since the deletion looks at the keys only. Location 1 has two
    // sequences, and both must go with one call.
    AddSequence(1, 1, QByteArray());
    AddSequence(1, 2, QByteArray());
    AddSequence(2, 1, QByteArray());
    db->DATASEQ_DeleteSndData(QStringLiteral("SONDREG"), QStringLiteral("AB0001"), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LOCID = 1").arg(sequences)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LOCID = 2").arg(sequences)), 1);
    // The descriptor becomes part of a table name and cannot be bound as a parameter, so anything
    // but a plain name must end in an error before it reaches the database.
    EXPECT_THROW(
        db->DATASEQ_DeleteSndData(QStringLiteral("SONDREG; DROP TABLE X"), QStringLiteral("AB0001"), 1),
        EYdoInternalError);
}

}  // namespace
