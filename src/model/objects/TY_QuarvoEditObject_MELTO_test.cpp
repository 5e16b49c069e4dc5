// The MELTO location editing of the edit object against a database: the
// district and the height of changed coordinates (the height only after the
// user's Yes), and the coordinates another location already has.
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <optional>

namespace {

// Runs the MELTO location editing against a real database and checks what a changed coordinate or
// archive field writes into the record and what the validation rejects. SetUp creates a parcel
// table, points the two lookup queries of QUARVO.INI at it, switches the procedure on in the
// database settings and builds a "PORVIK" object with one record. The tests then set fields
// directly and report the change through Edit_FieldContentChanged, as an editor would, while a
// recording dialog supplies the user's answer. Message texts are set here too, so that results can
// be compared word for word.
class MELTOLocationEditing : public DatabaseTest::OpenedDatabaseTest {
protected:
    void SetUp() override
    {
        OpenedDatabaseTest::SetUp();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoObjectsClasses();
        texts.Set(9131, QStringLiteral("Height %f m?"));
        texts.Set(9130, QStringLiteral("Height and district"));
        texts.Set(1625, QStringLiteral("Object (%s) has these coordinates"));
        texts.Set(1908, QStringLiteral("only digitised"));
        texts.Set(9316, QStringLiteral("archive number recalculated"));
        // X and Y are text columns because the configured queries put the coordinates between
        // quotes.
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE PARCELS (X VARCHAR(20), Y VARCHAR(20), DISTRICT VARCHAR(40), "
                           "HEIGHT FLOAT)"));
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO PARCELS VALUES ('4512345', '5712345', 'Lindenau', 101.5)"));
        installation.emplace();
        // Both queries take two "%s" placeholders, first X and then Y. The file has to be written
        // before ReadIniFile below, or the lookups would not be configured.
        installation->Write(QStringLiteral("QUARVO.INI"),
                            "[SpecialFunctions]\r\n"
                            "MELTOGetGemarkung=SELECT DISTRICT FROM PARCELS WHERE X = '%s' AND Y = '%s'\r\n"
                            "MELTOGetHoehe=SELECT HEIGHT FROM PARCELS WHERE X = '%s' AND Y = '%s'\r\n");
        QuarvoConfig()->ReadIniFile();
        // This setting selects the MELTO procedure; the customer rules for the digitised mark, the
        // archive number and duplicate coordinates depend on it.
        db->Settings()->SetCompatibilityString(QStringLiteral("LocEditProc=MELTO"));

        definitions = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("PORVIK"));
        s->GetDescription()->SetTab_Type(1);
        s->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
        s->GetDescription()->SetIsMainTab(true);
        // The fields are defined as text of length 20, so the tests can compare what was written
        // character by character, for example "101.50".
        for (const char* name : {"PRJ_ID", "LOCID", "XCOORD", "YCOORD", "ZCOORDB", "HFIND", "GEMARKUNG",
                                 "TK25", "ARFACHEXT", "ARNUM"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 20, 0);
        auto* type = definitions->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("PORVIK"));
        type->CoreTableNames()->AddString(QStringLiteral("PORVIK"));

        object = TYClass_QuarvoEditObject::Edit_Create(db.get());
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("PORVIK"), *definitions);
        table = object->TABLES_TableNeeded(QStringLiteral("PORVIK"));
        // The record is the one the object already has, if any; otherwise one is appended.
        record = table->GetRecordCount() ? table->GetRecord(0) : table->AppendObjectRecord(false);
        // A known starting height, different from the parcel's 101.5, shows whether a test changed
        // or kept it.
        Set("ZCOORDB", "99.00");
    }
    void TearDown() override
    {
        // The object goes first because it was initialised with the definitions, and both go
        // before the base class tears down the database the object was created with.
        object.reset();
        definitions.reset();
        OpenedDatabaseTest::TearDown();
    }
    int Index(const char* AField) const { return table->FindFieldIndex(QString::fromLatin1(AField)); }
    void Set(const char* AField, const char* AValue)
    {
        record->SetValue(Index(AField), QString::fromLatin1(AValue));
    }
    QString Get(const char* AField) const { return record->GetValue(Index(AField)); }
    QString ChangeCoordinates()
    {
        // Both coordinates are set before one change is reported, for YCOORD, so the lookup finds
        // a complete pair that matches the row in PARCELS.
        Set("XCOORD", "4512345");
        Set("YCOORD", "5712345");
        QuarvoPtr<TYClass_IDList> calculated = TY_Quarvo::CreateRoot<TYClass_IDList>();
        QuarvoPtr<TYClass_IDList> refresh = TY_Quarvo::CreateRoot<TYClass_IDList>();
        QString message;
        object->Edit_FieldContentChanged(*table, *record, Index("YCOORD"), *calculated, *refresh, message);
        // The message is what the change reports back to the editor; it stays empty when there is
        // nothing to tell.
        return message;
    }

    // Optional, because the installation is set up in the middle of SetUp, after the base class
    // has opened the database.
    std::optional<UsersTest::ScopedInstallation> installation;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> definitions;
    QuarvoPtr<TYClass_QuarvoEditObject> object;
    // Table and record belong to the object and are valid only as long as it lives.
    TYClass_Table* table = nullptr;
    TYClass_Record* record = nullptr;
    RecordingDialogs dialogs;
};

TEST_F(MELTOLocationEditing, NewCoordinatesBringTheDistrictAndOnYesTheHeight)
{
    dialogs.Answer = mrYes;
    EXPECT_EQ(ChangeCoordinates(), QString());
    EXPECT_EQ(Get("GEMARKUNG"), QStringLiteral("Lindenau"));
    // One question is asked, and its entry starts with the text of resource 9130, followed by a
    // bar.
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QStringLiteral("Height and district|")))
        << dialogs.Shown[0].toStdString();
    EXPECT_EQ(dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    // The height 101.5 is written with two decimals, and HFIND is marked "D" along with it.
    EXPECT_EQ(Get("ZCOORDB"), QStringLiteral("101.50"));
    EXPECT_EQ(Get("HFIND"), QStringLiteral("D"));
    EXPECT_EQ(object->Runtime.REM_CurrentZCoordB, 101.5);

    // Clearing the list makes the second call countable on its own: coordinates that did not
    // change must not ask again.
    dialogs.Shown.clear();
    ChangeCoordinates();
    EXPECT_TRUE(dialogs.Shown.isEmpty()) << "the same coordinates are not looked up again";
}

TEST_F(MELTOLocationEditing, NoKeepsTheElevation)
{
    dialogs.Answer = mrNo;
    ChangeCoordinates();
    EXPECT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(Get("ZCOORDB"), QStringLiteral("99.00"));
    // HFIND goes with the height, so a refused height leaves the mark empty too.
    EXPECT_TRUE(Get("HFIND").isEmpty());
    EXPECT_EQ(Get("GEMARKUNG"), QStringLiteral("Lindenau")) << "the district needs no answer";
}

TEST_F(MELTOLocationEditing, WithoutDialogsNothingIsConfirmed)
{
    // Without a dialog handler nobody can say Yes, and the height must stay as it was.
    SetQuarvoDialogs(nullptr);
    ChangeCoordinates();
    EXPECT_EQ(Get("ZCOORDB"), QStringLiteral("99.00"));
    // The handler is put back so that the fixture ends in the state it started with.
    SetQuarvoDialogs(&dialogs);
}

TEST_F(MELTOLocationEditing, TheSameHeightAsksNothing)
{
    // "101.5" lacks the second decimal that a taken-over height would have, yet it counts as the
    // same height and raises no question.
    Set("ZCOORDB", "101.5");
    ChangeCoordinates();
    EXPECT_TRUE(dialogs.Shown.isEmpty());
}

TEST_F(MELTOLocationEditing, CoordinatesAnotherLocationHasAndADigitisedMarkAreRejected)
{
    // Location 7 lies in the same project at the same coordinates, while the edited object is 42,
    // so the row is another location.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, XCOORD, YCOORD, LONGNAME) "
                                     "VALUES ('ABC123', 7, 'ABC1230007BOH000', 4512345, 5712345, 'B 7')")
                          .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))));
    Set("XCOORD", "4512345");
    Set("YCOORD", "5712345");
    QuarvoPtr<TYClass_IDList> fields = TY_Quarvo::CreateRoot<TYClass_IDList>();
    // The list names the fields to validate. HFIND is not in it yet, so its rule does not run in
    // the first call.
    fields->AddID(quint32(Index("XCOORD")));
    TTY_ValidInfo info;
    object->Edit_ValidateRecordContent(*table, *record, *fields, info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("Object (B 7) has these coordinates"));
    EXPECT_EQ(info.InFieldIndex, Index("XCOORD"));

    // The coordinates are still taken, but the rule for HFIND comes before the one for
    // coordinates, so its message is the one reported.
    Set("HFIND", "D");
    fields->AddID(quint32(Index("HFIND")));
    // A fresh info is used because the first one already holds a failure.
    TTY_ValidInfo digitised;
    object->Edit_ValidateRecordContent(*table, *record, *fields, digitised);
    EXPECT_EQ(digitised.ErrorMessage, QStringLiteral("only digitised"));
}

TEST_F(MELTOLocationEditing, AnotherSheetOrFieldGetsTheNextFreeArchiveNumberTheLoadedOneItsOwn)
{
    Link().ExecuteSQL(
        QStringLiteral(
            "CREATE TABLE %1 (INVID VARCHAR(16), TK25 VARCHAR(4), ARFACHEXT VARCHAR(4), ARNUM INTEGER)")
            .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_QUSOSTM"))));
    // Number 1 is taken on sheet 4741 in field B, so the next free one there is 2.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 VALUES ('ABC1230009BOH000', '4741', 'B', 1)")
                          .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_QUSOSTM"))));
    // These values stand for what the object was loaded with: sheet 4740, field B, number 7. The
    // change compares the record with them.
    object->Runtime.REM_LoadTK25 = QStringLiteral("4740");
    object->Runtime.REM_LoadARFACHExt = QStringLiteral("B");
    object->Runtime.REM_LoadARNUM = QStringLiteral("7");
    Set("TK25", "4741");
    Set("ARFACHEXT", "B");
    Set("ARNUM", "7");
    const auto change = [&](const char* AField) {
        QuarvoPtr<TYClass_IDList> calculated = TY_Quarvo::CreateRoot<TYClass_IDList>();
        QuarvoPtr<TYClass_IDList> refresh = TY_Quarvo::CreateRoot<TYClass_IDList>();
        QString message;
        object->Edit_FieldContentChanged(*table, *record, Index(AField), *calculated, *refresh, message);
        return message;
    };
    EXPECT_EQ(change("TK25"), QStringLiteral("archive number recalculated"));
    EXPECT_EQ(Get("ARNUM"), QStringLiteral("2"));
    // Back on the loaded sheet and field, the object gets its own number 7 again, and no message
    // is given.
    Set("TK25", "4740");
    EXPECT_EQ(change("TK25"), QString());
    EXPECT_EQ(Get("ARNUM"), QStringLiteral("7")) << "the loaded number again";
}

}  // namespace
