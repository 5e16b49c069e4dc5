// The lookups of customer data models: the configured district and
// elevation statements with their coordinates bound, archive numbers of map
// sheets, locations with the same coordinates, and the location editing a
// database follows.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/UsersTestSupport.h"

#include <functional>
#include <optional>

namespace {

using DatabaseTest::OpenedDatabaseTest;

// Fixture for the customer lookups on a database opened by the base class. A test creates the
// extra tables it needs itself and fills them through the helpers here, which bind their values as
// named parameters.
class DatabaseCustomer : public OpenedDatabaseTest {
protected:
    void SetUp() override
    {
        OpenedDatabaseTest::SetUp();
        // The test of empty statements looks for the setting's name in the raised message, so text
        // 5260 needs a placeholder that can take it.
        texts.Set(5260, QStringLiteral("The parameter '%s' is not defined in the system configuration."));
    }
    void Run(const QString& SQL, const QVariantMap& Params = {}) { Link().ExecuteSQL(SQL, Params); }
    // The special functions of a QUARVO.INI of their own.
    void InstallStatements(const QByteArray& Gemarkung, const QByteArray& Hoehe)
    {
        // A second call in one test would first destroy the earlier installation and then make a
        // new one.
        installation.emplace();
        installation->Write(QStringLiteral("QUARVO.INI"),
                            "[SpecialFunctions]\r\nMELTOGetGemarkung=" + Gemarkung +
                                "\r\nMELTOGetHoehe=" + Hoehe + "\r\n");
        // The configuration has to be read again after the file is written, or the lookups would
        // go on with the statements read before.
        QuarvoConfig()->ReadIniFile();
        // Shows that the statement arrived unchanged, so that a lookup failing later is not down
        // to the INI file. A fatal failure here leaves this helper only, not the calling test.
        ASSERT_EQ(QuarvoConfig()->ConfigSpecialFunctions()->MELTOGetGemarkung(),
                  QString::fromUtf8(Gemarkung));
    }
    // The height is passed as text too, so that a row can hold one that is no number.
    void AddParcel(const QString& X, const QString& Y, const QString& District, const QString& Height)
    {
        Run(QStringLiteral("INSERT INTO PARCELS VALUES (:X, :Y, :D, :H)"), {{QStringLiteral("X"), X},
                                                                            {QStringLiteral("Y"), Y},
                                                                            {QStringLiteral("D"), District},
                                                                            {QStringLiteral("H"), Height}});
    }
    // INVID is given on its own, not built from project and location: it is the key by which the
    // duplicate search leaves out the location being edited.
    void AddLocation(const QString& Project, int Location, const QString& INVID, double X, double Y,
                     const QString& Name)
    {
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, XCOORD, YCOORD, LONGNAME) "
                           "VALUES (:P, :L, :I, :X, :Y, :N)")
                .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
            {{QStringLiteral("P"), Project},
             {QStringLiteral("L"), Location},
             {QStringLiteral("I"), INVID},
             {QStringLiteral("X"), X},
             {QStringLiteral("Y"), Y},
             {QStringLiteral("N"), Name}});
    }

    // Empty until InstallStatements is called. As a member of the derived class it is destroyed
    // before the base fixture's members.
    std::optional<UsersTest::ScopedInstallation> installation;
};

TEST_F(DatabaseCustomer, TheDistrictStatementRunsWithTheCoordinatesBound)
{
    Run(QStringLiteral(
        "CREATE TABLE PARCELS (X VARCHAR(20), Y VARCHAR(20), DISTRICT VARCHAR(40), HEIGHT FLOAT)"));
    AddParcel(QStringLiteral("3512345.5"), QStringLiteral("5612345.25"), QStringLiteral("Lindenau"),
              QStringLiteral("101.5"));
    // Its height 'x' goes into a FLOAT column and has to come back as written for the last
    // elevation check.
    AddParcel(QStringLiteral("3500000"), QStringLiteral("5600000"), QStringLiteral("Gohlis"),
              QStringLiteral("x"));
    // The elevation statement has its first %s bare and its second in quotes; both forms must end
    // up as bound values.
    InstallStatements("SELECT DISTRICT FROM PARCELS WHERE X = '%s' AND Y = '%s'",
                      "SELECT HEIGHT FROM PARCELS WHERE X = %s AND Y = '%s'");

    EXPECT_EQ(db->MELTO_GetGemarkung(QStringLiteral("3512345.5"), QStringLiteral("5612345.25")),
              QStringLiteral("Lindenau"));
    // Pasted into the text, this would read X = '1' OR '1'='1' AND Y = '1' OR '1'='1', true for
    // each row, and a district would come back. Bound, it equals no stored X.
    EXPECT_EQ(db->MELTO_GetGemarkung(QStringLiteral("1' OR '1'='1"), QStringLiteral("1' OR '1'='1")),
              QString())
        << "a coordinate is a value, never a part of the statement";
    // X matches the first parcel but Y does not. Finding no row gives an empty district, not an
    // exception.
    EXPECT_EQ(db->MELTO_GetGemarkung(QStringLiteral("3512345.5"), QStringLiteral("0")), QString());

    // Starts with a text so that the empty check after the call proves that a successful lookup
    // clears it.
    QString error = QStringLiteral("before");
    EXPECT_DOUBLE_EQ(db->MELTO_GetHoehe(QStringLiteral("3512345.5"), QStringLiteral("5612345.25"), error),
                     101.5);
    EXPECT_TRUE(error.isEmpty());
    // This value goes to the bare placeholder. Pasted, X = 1 OR 1=1 AND Y = '5612345.25' would
    // find the first parcel and return 101.5; bound, it finds nothing.
    EXPECT_EQ(db->MELTO_GetHoehe(QStringLiteral("1 OR 1=1"), QStringLiteral("5612345.25"), error), 0.0);
    EXPECT_FALSE(error.isEmpty()) << "no row: no elevation";
    // Here the row exists but its height cannot be read as a number. The result is 0.0 as for a
    // missing row, so a caller tells a real elevation of zero from a failure by the error text
    // alone.
    EXPECT_EQ(db->MELTO_GetHoehe(QStringLiteral("3500000"), QStringLiteral("5600000"), error), 0.0);
    EXPECT_TRUE(error.contains(QLatin1String("'x'"))) << error.toStdString();

    Run(QStringLiteral("DROP TABLE PARCELS"));
    EXPECT_THROW(db->MELTO_GetGemarkung(QStringLiteral("1"), QStringLiteral("2")), EYdoDatabaseError)
        << "database errors pass on";
}

TEST_F(DatabaseCustomer, AnEmptyStatementRaisesNamingTheSetting)
{
    // An empty setting and one of blanks alone must both end in the same error.
    InstallStatements("", "  ");
    QString error;
    // The two lookups return different types, so each is wrapped as a function without a result to
    // fit into one list.
    for (const auto& [call, setting] :
         {std::pair{std::function<void()>([&] { db->MELTO_GetGemarkung(QString(), QString()); }),
                    "MELTOGetGemarkung"},
          std::pair{std::function<void()>([&] { db->MELTO_GetHoehe(QString(), QString(), error); }),
                    "MELTOGetHoehe"}}) {
        // Caught by hand because the error number and the message are both checked, which
        // EXPECT_THROW does not offer.
        try {
            call();
            ADD_FAILURE() << setting << ": no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 5260);
            EXPECT_TRUE(e.Message().contains(QLatin1String(setting))) << e.Message().toStdString();
        }
    }
}

TEST_F(DatabaseCustomer, ArchiveNumbersCountOtherLocationsOfTheMapSheetAndExtension)
{
    // Both data models get a table of the same layout, so a lookup in the wrong one shows up as a
    // wrong number, not as a database error.
    for (const char* table : {"LOC_VEKTSTM", "LOC_QUSOSTM"})
        Run(QStringLiteral(
                "CREATE TABLE %1 (INVID VARCHAR(16), TK25 VARCHAR(4), ARFACHEXT VARCHAR(4), ARNUM INTEGER)")
                .arg(Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(table))));
    const auto add = [&](const char* Table, const char* INVID, const char* TK25, const char* Ext,
                         int Number) {
        Run(QStringLiteral("INSERT INTO %1 VALUES (:I, :T, :E, :N)")
                .arg(Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(Table))),
            {{QStringLiteral("I"), QString::fromLatin1(INVID)},
             {QStringLiteral("T"), QString::fromLatin1(TK25)},
             {QStringLiteral("E"), QString::fromLatin1(Ext)},
             {QStringLiteral("N"), Number}});
    };
    // Sheet 4740 with extension B holds 3 and 12, leaving gaps, so that highest plus one (13)
    // differs from the first free number (1).
    add("LOC_VEKTSTM", "A1", "4740", "B", 3);
    add("LOC_VEKTSTM", "A2", "4740", "B", 12);
    add("LOC_VEKTSTM", "A3", "4740", "G", 40);
    add("LOC_VEKTSTM", "A4", "4741", "B", 5);
    // Same sheet and extension as above but in the other table: 70 must not push the KELDVEKT
    // numbers up to 71.
    add("LOC_QUSOSTM", "Q1", "4740", "B", 70);

    // One lookup key with the expected answers of both calls; Number matters to the taken check
    // only.
    struct Case {
        const char* ObjectType;
        const char* INVID;  // the location being edited
        const char* TK25;
        const char* Ext;
        int Number;
        bool Taken;
        int Next;
    };
    // A9 is in neither table and stands for a new location. For A2 its own 12 is left out, 3
    // remains the highest and the next is 4. The object type is matched without regard to case,
    // and the sheet with quotes in it is a value that matches no row.
    const Case cases[] = {
        {"KELDVEKT", "A9", "4740", "B", 12, true, 13},
        {"keldvekt", "A2", "4740", "B", 12, false, 4},   // its own number is free for it
        {"KELDVEKT", "A9", "4740", "B", 40, false, 13},  // another extension
        {"KELDVEKT", "A9", "4741", "B", 5, true, 6},     // the second map sheet
        {"KELDVEKT", "A9", "4742", "B", 1, false, 1},    // a sheet without numbers
        {"OSKWERT", "A9", "4740", "B", 12, false, 71},   // the other data model's table
        {"OSKWERT", "A9", "4740", "B", 70, true, 71},
        {"KELDVEKT", "A9", "4740' OR '1'='1", "B", 3, false, 1},
    };
    for (const Case& c : cases) {
        const QString type = QString::fromLatin1(c.ObjectType), invid = QString::fromLatin1(c.INVID);
        const QString tk25 = QString::fromLatin1(c.TK25), ext = QString::fromLatin1(c.Ext);
        EXPECT_EQ(db->OBJECT_HasARNUM(type, invid, tk25, ext, c.Number), c.Taken)
            << c.ObjectType << " " << c.INVID << " " << c.TK25 << " " << c.Ext << " " << c.Number;
        EXPECT_EQ(db->OBJECT_GetNextARNUM(type, invid, tk25, ext), c.Next)
            << c.ObjectType << " " << c.INVID << " " << c.TK25 << " " << c.Ext;
    }
}

TEST_F(DatabaseCustomer, DuplicateCoordinatesAreThoseOfAnotherLocation)
{
    // The first two locations share both coordinates across two projects; the third shares only
    // its Y with them.
    AddLocation(QStringLiteral("AB0001"), 1, QStringLiteral("AB00010001"), 3512345.67, 5612345.5,
                QStringLiteral("Well 1"));
    AddLocation(QStringLiteral("AB0002"), 4, QStringLiteral("AB00020004"), 3512345.67, 5612345.5,
                QStringLiteral("Old well"));
    AddLocation(QStringLiteral("AB0001"), 2, QStringLiteral("AB00010002"), 3512000, 5612345.5,
                QStringLiteral("Well 2"));
    QString name = QStringLiteral("before");
    // Well 1 is left out by its INVID, which leaves the location of the other project as the only
    // match.
    EXPECT_TRUE(
        db->OBJECT_HasDuplicateCoordinates(QStringLiteral("AB00010001"), 3512345.67, 5612345.5, name));
    EXPECT_EQ(name, QStringLiteral("Old well"));
    // No row has the INVID NEW, so both wells match and the order decides: AB0001 comes before
    // AB0002.
    EXPECT_TRUE(db->OBJECT_HasDuplicateCoordinates(QStringLiteral("NEW"), 3512345.67, 5612345.5, name));
    EXPECT_EQ(name, QStringLiteral("Well 1")) << "the first by project and location";
    EXPECT_FALSE(db->OBJECT_HasDuplicateCoordinates(QStringLiteral("AB00010002"), 3512000, 5612345.5, name))
        << "the location itself is no duplicate";
    // The name from the call before, Well 1, must be gone when no duplicate is found.
    EXPECT_TRUE(name.isEmpty());
}

TEST_F(DatabaseCustomer, TheLocationEditingFollowsTheConfigurationParameter)
{
    // WOLT has a default, so only the row that expects it needs to name it.
    struct Case {
        const char* Params;
        bool VEKT, QUSO, MELTO;
        bool WOLT = false;
    };
    // Parameter name and value are matched without regard to case, blanks around the equals sign
    // are ignored and the line may follow others. The value counts as a whole: MELTOX is not
    // MELTO.
    const Case cases[] = {
        {"", false, false, false},
        {"LocEditProc=VEKT", true, false, false},
        {"OneTableSet=1\r\nlocEditProc = quso", false, true, false},
        {"LocEditProc=Melto", false, false, true},
        {"LocEditProc=MELTOX", false, false, false},
        {"LocEditProc=wolt", false, false, false, true},
    };
    for (const Case& c : cases) {
        // The same open database takes each string in turn, so the answers must follow the current
        // settings without a new opening.
        db->Settings()->SetCompatibilityString(QString::fromLatin1(c.Params));
        EXPECT_EQ(db->INFO_LocEditVEKT(), c.VEKT) << c.Params;
        EXPECT_EQ(db->INFO_LocEditQUSO(), c.QUSO) << c.Params;
        EXPECT_EQ(db->INFO_LocEditMELTO(), c.MELTO) << c.Params;
        EXPECT_EQ(db->INFO_LocEditWOLT(), c.WOLT) << c.Params;
    }
}

}  // namespace
