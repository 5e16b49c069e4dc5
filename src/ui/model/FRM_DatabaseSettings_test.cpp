#include "ui/model/FRM_DatabaseSettings.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/IQuarvoDatabaseProvider.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/model/FRM_DatabaseAction_QueryGroupRestrictionView.h"
#include "ui/model/FRM_HTTP_ProxyConfig.h"
#include "ui/model/FRM_UnitSystems.h"
#include "ui/model/FRM_UserRestrictions.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QPointer>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// The dialog's side of a frame: records what the frame asks of it.
struct SettingsFrameHost : QObject, IQuarvoFrameHost {
    // Grows over the whole test, entries from Bind included. A test that wants the calls of one
    // edit clears it first.
    QStringList Calls;
    // The interface method is const but hands out a mutable QObject, hence the const_cast. The
    // QPointer turns null when the host is destroyed.
    QPointer<QObject> MsgHandler() const override { return const_cast<SettingsFrameHost*>(this); }
    bool ShowDisabled() const override { return false; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo*) override {}
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo*, quint16 ID) override
    {
        // The ID goes into the entry, so a rebuild with ID 7 reads "rebuild 7".
        Calls << QStringLiteral("rebuild %1").arg(ID);
    }
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int) override {}
    void RefreshCaptions() override { Calls << QStringLiteral("captions"); }
    void SetExecuteAsDialogButton(bool) override {}
    bool event(QEvent* E) override
    {
        // The event type comes from a function and is not a constant, so it is compared with "if"
        // and not in a switch. Returning true marks the frame's event as handled; other events
        // take the normal QObject path.
        if (E->type() == TQuarvoFrameEvent::EventType()) return true;
        return QObject::event(E);
    }
};

// A connection that only knows its provider and its database kind, the two values by which the
// default DDL words are chosen. No database is opened.
class DDLTestConnection : public IQuarvoDatabaseProvider {
public:
    DDLTestConnection(TYDO_ProviderType Provider, TYDO_DataBaseType Kind) : FProvider(Provider), FKind(Kind)
    {
    }
    TYDO_ProviderType GetProviderType() const override { return FProvider; }
    TYDO_DataBaseType QuarvoDBType() const override { return FKind; }

private:
    TYDO_ProviderType FProvider;
    TYDO_DataBaseType FKind;
};

// Records the message boxes instead of showing them.
class SettingsDialogs : public IQuarvoDialogs {
public:
    // The dialog service is global. The previous one is remembered here and put back by the
    // destructor, so boxes of later tests do not reach a destroyed object.
    SettingsDialogs() : FOld(QuarvoDialogs()) { SetQuarvoDialogs(this); }
    ~SettingsDialogs() override { SetQuarvoDialogs(FOld); }
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        // Caption and text are joined as "Caption: Text". Tests therefore search an entry with
        // contains() or count the entries, and do not compare it whole.
        Shown << Caption + QStringLiteral(": ") + Text;
        // Answers at once as if OK had been pressed, so the calling code goes on without waiting
        // for a user.
        return mrOk;
    }
    QStringList Shown;

private:
    IQuarvoDialogs* FOld;
};

// Members are destroyed in reverse order: Boxes first, which restores the dialog service, then
// Host, then the settings root, and the class registry last. A frame declared inside a test is
// gone before any of them.
class DatabaseSettingsFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class registrations come before the root is created. A derived fixture that
        // overrides SetUp has to call this one first, or Settings is still empty when its tests
        // use it.
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        Settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    }
    template <class F>
    void Bind(F& Frame, TY_Quarvo* Object)
    {
        // The object and host must be set before SetupEdits, which fills the controls from that
        // object.
        Frame.SetPropertyClassObject(Object, &Host);
        Frame.SetupEdits();
    }
    // The image beside an edit shows whether its text was taken. In these tests it is 364 after a
    // stored text and 420 after a refused one.
    static int Image(TQuarvoEdit* Edit) { return Edit->Notify()->ImageIndex(); }

    ScopedClassRegistry Registry;
    QuarvoPtr<TYClass_DatabaseSettings> Settings;
    SettingsFrameHost Host;
    SettingsDialogs Boxes;
};

TEST(DatabaseSettingsRules, ConnectionSchemaDDLWordsAndExtensions)
{
    // The quote and brace rows come in pairs. In Password="a;b" the semicolon is part of the
    // quoted value and the string is fine; with the closing quote missing, the rest of the string
    // would belong to the password, so it is refused. LoadExt is refused although the syntax is
    // correct, because of what the keyword does.
    struct {
        const char* Text;
        bool Ok;
    } const connections[] = {
        {"DriverID=PG;Server=h;Database=d", true},
        {"DriverID=PG;Password=\"a;b\";Database=d", true},
        {"Driver={SQLite3 ODBC Driver};Database=x", true},
        {"DriverID=PG;Password=\"open;Database=d", false},
        {"Driver={SQLite3;Database=x", false},
        {"DriverID=SQLite;Database=x;LoadExt=/tmp/evil.so", false},
        {"", true},
    };
    for (const auto& c : connections)
        EXPECT_EQ(ConnectionStringProblem(QString::fromLatin1(c.Text)).isEmpty(), c.Ok) << c.Text;

    // The empty schema is valid and means that none is set. "1abc" fails on its first character
    // only, while "_s1" shows that a digit is allowed further on.
    for (const auto& [schema, ok] : {std::pair{"", true},
                                     {"quarvo", true},
                                     {"_s1", true},
                                     {"1abc", false},
                                     {"a.b", false},
                                     {"x\"; DROP TABLE t; --", false},
                                     {"a b", false}})
        EXPECT_EQ(IsValidSchemaName(QString::fromLatin1(schema)), ok) << schema;

    // Covers both halves of the rule. By characters, "BLOB; DROP TABLE X" fails on ";" and "TEXT
    // -- x" on "-". By placeholders, the ALTER COLUMN phrase fails with one or three "%s", and
    // "BLOB %s" fails because another word may have none. The lower-case key must be recognised as
    // the same phrase, or its two "%s" would be refused. An empty word is valid, since a provider
    // default can be empty.
    struct {
        const char* Key;
        const char* Word;
        bool Ok;
    } const words[] = {
        {"DDL_BLOB", "VARBINARY(MAX)", true},
        {"DDL_MEMO", "BLOB SUB_TYPE TEXT", true},
        {"DDL_VARCHAR", "NUMERIC(10,2)", true},
        {"DDL_ALTERCOLUMN", "ALTER COLUMN %s TYPE %s", true},
        {"ddl_altercolumn", "ALTER COLUMN %s TYPE %s", true},
        {"DDL_ALTERCOLUMN", "ALTER COLUMN %s", false},
        {"DDL_ALTERCOLUMN", "ALTER %s %s %s", false},
        {"DDL_BLOB", "BLOB %s", false},
        {"DDL_BLOB", "BLOB; DROP TABLE X", false},
        {"DDL_MEMO", "TEXT -- x", false},
        {"DDL_DROPCOLUMN", "", true},
    };
    for (const auto& w : words)
        EXPECT_EQ(IsValidDDLWord(QString::fromLatin1(w.Key), QString::fromLatin1(w.Word)), w.Ok) << w.Word;
    // Every provider default passes the rule that user words must pass.
    for (int p = 0; p < YDO_ProviderTypeCount; ++p)
        for (TYDO_DataBaseType kind : {ADO_DataBase, FDC_DataBase})
            for (const TYDO_DDLWord& w : YDO_DDLWords()) {
                // Asks for the default of one word for one provider and kind, passing the word's
                // plain fallback along. If a default broke the rule, Autofill would offer a word
                // that the user could not type.
                const QString word = YDO_ProviderDDL(TYDO_ProviderType(p), kind, QLatin1String(w.Key),
                                                     QString::fromLatin1(w.Fallback));
                EXPECT_TRUE(IsValidDDLWord(QString::fromLatin1(w.Key), word)) << w.Key << " " << p;
            }

    // The check takes either case; turning "jpg" into "JPG" is left to the frame. A pattern such
    // as "*.pdf" is refused for its "*" as well as its ".".
    for (const auto& [ext, ok] : {std::pair{"pdf", true},
                                  {"JPG", true},
                                  {"*.pdf", false},
                                  {".pdf", false},
                                  {"p*", false},
                                  {"", false}})
        EXPECT_EQ(IsValidDocExtension(QString::fromLatin1(ext)), ok) << ext;
}

TEST_F(DatabaseSettingsFrames, ConnectionStringIsStoredWithoutBracesAndABrokenOneKeepsTheOld)
{
    // Set before Bind, so the next check proves that loading the frame shows the stored string.
    Settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=a.db"));
    TYFRM_DatabaseSettings frame;
    Bind(frame, Settings.get());
    EXPECT_EQ(frame.BtnEdit_ConnectionString->text(), QStringLiteral("DriverID=SQLite;Database=a.db"));
    // setText alone is enough to store, without a separate commit. The pair of braces around the
    // whole text is dropped: "{DriverID=PG}" is stored as "DriverID=PG".
    frame.BtnEdit_ConnectionString->setText(QStringLiteral("{DriverID=PG}"));
    EXPECT_EQ(Settings->ConnectionString(), QStringLiteral("DriverID=PG"));
    EXPECT_EQ(Image(frame.BtnEdit_ConnectionString), 364);

    // The quote before x is never closed. The settings must still hold "DriverID=PG" from the step
    // before, and the edit must carry a message that gives the reason.
    frame.BtnEdit_ConnectionString->setText(QStringLiteral("DriverID=PG;Password=\"x;Database=d"));
    EXPECT_EQ(Settings->ConnectionString(), QStringLiteral("DriverID=PG"));
    EXPECT_EQ(Image(frame.BtnEdit_ConnectionString), 420);
    EXPECT_FALSE(frame.BtnEdit_ConnectionString->Notify()->Message().isEmpty());
}

TEST_F(DatabaseSettingsFrames, SchemaMustBeAnIdentifier)
{
    Settings->SetSchema(QStringLiteral("quarvo"));
    TYFRM_DatabaseSettings frame;
    Bind(frame, Settings.get());
    // Starts like a valid name, so the refusal has to come from looking at the whole text and not
    // just its first character.
    frame.Edit_Schema->setText(QStringLiteral("a\"; DROP SCHEMA x; --"));
    EXPECT_EQ(Settings->Schema(), QStringLiteral("quarvo"));
    EXPECT_EQ(Image(frame.Edit_Schema), 420);
    // Blanks at both ends are trimmed before the rule is applied. Untrimmed, the leading blank
    // would fail as a first character.
    frame.Edit_Schema->setText(QStringLiteral(" site_data "));
    EXPECT_EQ(Settings->Schema(), QStringLiteral("site_data"));
    EXPECT_EQ(Image(frame.Edit_Schema), 364);
}

TEST_F(DatabaseSettingsFrames, LoginFieldsFollowTheStoredAccountSwitchAndThePasswordIsNeverClear)
{
    TYFRM_DatabaseSettings frame;
    Bind(frame, Settings.get());
    // New settings do not use a stored account, so the login fields start disabled.
    EXPECT_FALSE(frame.Edit_UserName->isEnabled());
    frame.Check_UseStoredPassword->setChecked(true);
    EXPECT_TRUE(Settings->UseStoredPassword());
    EXPECT_TRUE(frame.Edit_Password->isEnabled());
    frame.Edit_UserName->setText(QStringLiteral("admin"));
    frame.Edit_Password->setText(QStringLiteral("s3cret-pw"));
    EXPECT_EQ(Settings->StoredPassword(), QStringLiteral("s3cret-pw"));
    // The password reads back in clear through StoredPassword, but the property's string form must
    // not contain it.
    EXPECT_FALSE(Settings->GetPVString(12).contains(QStringLiteral("s3cret-pw")));
    EXPECT_EQ(frame.Edit_Password->echoMode(), QLineEdit::Password);

    // Off: nothing stored is emptied, but the next load shows empty, disabled fields.
    frame.Check_UseStoredPassword->setChecked(false);
    // The reload empties both fields because the switch is off. That emptying must not be written
    // back as if the user had deleted the login, which the checks on the stored name and password
    // below prove.
    frame.SetupEdits();
    EXPECT_TRUE(frame.Edit_UserName->text().isEmpty());
    EXPECT_TRUE(frame.Edit_Password->text().isEmpty());
    EXPECT_FALSE(frame.Edit_Password->isEnabled());
    EXPECT_EQ(Settings->StoredUserName(), QStringLiteral("admin"));
    EXPECT_EQ(Settings->StoredPassword(), QStringLiteral("s3cret-pw"));

    // On again: the stored login shows.
    Settings->SetUseStoredPassword(true);
    // The switch was set on the settings and not through the check box, so the frame has to be
    // loaded again to show it.
    frame.SetupEdits();
    EXPECT_EQ(frame.Edit_UserName->text(), QStringLiteral("admin"));
    EXPECT_EQ(frame.Edit_Password->text(), QStringLiteral("s3cret-pw"));
}

TEST_F(DatabaseSettingsFrames, OptionsMemoAndGroups)
{
    TYFRM_DatabaseSettings frame;
    Bind(frame, Settings.get());
    // Without a configuration there are no groups: the list is disabled.
    EXPECT_FALSE(frame.Cbx_DatabaseGroup->isEnabled());
    // Two boxes are set and a third property is read as still false, which would catch a box wired
    // to the wrong property.
    frame.Check_HideDBSysQueries->setChecked(true);
    frame.Check_AutoOpen->setChecked(true);
    EXPECT_TRUE(Settings->HideDBSysQueries());
    EXPECT_TRUE(Settings->AutoOpen());
    EXPECT_FALSE(Settings->HideLocationTypes());
    // A line whose name has a property of its own is not kept.
    frame.Memo_Compatibility->setPlainText(QStringLiteral("Owner=x\nTimeout=5"));
    // Of the two lines, "Owner=x" is dropped and "Timeout=5" stays. The comparison is trimmed, so
    // a line break at the end does not matter.
    EXPECT_EQ(Settings->CompatibilityString().trimmed(), QStringLiteral("Timeout=5"));

    QTemporaryDir dir;
    // The configuration is global and is created in a temporary folder. QTemporaryDir::path() has
    // no trailing slash, so one is added.
    ASSERT_NE(CreateQuarvoConfig(dir.path() + u'/'), nullptr);
    QuarvoConfig()->SystemDatabasesGroups = {QStringLiteral("Field"), QStringLiteral("Lab")};
    Settings->SetYOMGroup(QStringLiteral("Lab"));
    frame.SetupEdits();
    EXPECT_TRUE(frame.Cbx_DatabaseGroup->isEnabled());
    EXPECT_EQ(frame.Cbx_DatabaseGroup->currentText(), QStringLiteral("Lab"));
    // "Lab" is the current entry, so choosing index 0 is a real change. Qt sends no change signal
    // when the index stays the same, and nothing would be stored.
    frame.Cbx_DatabaseGroup->setCurrentIndex(0);
    EXPECT_EQ(Settings->YOMGroup(), QStringLiteral("Field"));
    frame.SBtn_ClearGroup->click();
    EXPECT_TRUE(Settings->YOMGroup().isEmpty());
    // Must be released here, while the temporary folder still exists. A configuration left behind
    // would also break the check at the start of this test, which expects no groups, if the test
    // were repeated in the same process.
    FreeQuarvoConfig();
}

TEST_F(DatabaseSettingsFrames, HelpPictureWritesNothing)
{
    Settings->SetConnectionString(QStringLiteral("DriverID=PG;Database=d"));
    TYFRM_DatabaseSettings frame;
    Bind(frame, Settings.get());
    // Help mode puts sample text into the controls. This setText must not be stored like a typed
    // one, so the connection string of the settings has to stay "DriverID=PG;Database=d".
    frame.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(
        frame.BtnEdit_ConnectionString->text().startsWith(QStringLiteral("DriverID=MSACC;Database=")));
    // A user change made in help mode is not stored either: the box is checked, but AutoOpen stays
    // false.
    frame.Check_AutoOpen->setChecked(true);
    EXPECT_EQ(Settings->ConnectionString(), QStringLiteral("DriverID=PG;Database=d"));
    EXPECT_FALSE(Settings->AutoOpen());
}

TEST_F(DatabaseSettingsFrames, DDLDefaultsByProviderAndAutofill)
{
    TYClass_DatabaseSettingsDDL* ddl = Settings->DDL();
    TYFRM_DatabaseSettingsDDL frame;
    // Not linked: the plain fallback words.
    Bind(frame, ddl);
    // The index is the position in YDO_DDLWords, the same one used by Field in the cases below.
    EXPECT_EQ(frame.Edit(4)->toolTip(), QStringLiteral("Default: BLOB"));
    EXPECT_EQ(frame.Edit(10)->toolTip(), QStringLiteral("Default: DROP COLUMN"));
    // The words can be edited and filled in only after "Custom" is switched on, yet the tooltips
    // show the defaults already.
    EXPECT_FALSE(frame.Edit(0)->isEnabled());
    EXPECT_FALSE(frame.Btn_Autofill->isEnabled());

    struct {
        TYDO_ProviderType Provider;
        TYDO_DataBaseType Kind;
        int Field;
        const char* Word;
    } const cases[] = {
        {ProviderType_Oracle, ADO_DataBase, 10, ""},
        {ProviderType_MSSQLServer, FDC_DataBase, 4, "VARBINARY(MAX)"},
        {ProviderType_MSSQLServer, ADO_DataBase, 4, "VARBINARY(MAX)"},
        {ProviderType_Firebird, FDC_DataBase, 4, "BLOB"},
        {ProviderType_PostGre, FDC_DataBase, 9, "ALTER COLUMN %s TYPE %s"},
    };
    // Switching "Custom" on brings up one warning about data loss. The same count is checked again
    // at the end of the test.
    frame.CheckUserDefined->click();
    EXPECT_TRUE(ddl->UserDefined());
    ASSERT_EQ(Boxes.Shown.size(), 1);
    EXPECT_TRUE(Boxes.Shown[0].contains(QStringLiteral("data loss")));
    for (const auto& c : cases) {
        // Lives for one pass of the loop only. The settings hold a plain pointer to it, so the
        // pointer is reset at the end of the pass, before the connection is destroyed.
        DDLTestConnection connection(c.Provider, c.Kind);
        Settings->GDODatabasePointer = &connection;
        // Plants a word that Autofill has to replace. For Oracle the expected word is empty, and
        // without "OLD" an empty field would prove nothing.
        ddl->SetUserWord(YDO_DDLWords()[size_t(c.Field)].Key, QStringLiteral("OLD"));
        // The default depends on the linked connection, so the frame is loaded again after the
        // pointer changes.
        frame.SetupEdits();
        EXPECT_EQ(frame.Edit(c.Field)->toolTip(), QStringLiteral("Default: ") + QLatin1String(c.Word));
        // Autofill has to change both the visible field and the stored word; the two checks that
        // follow look at them separately.
        frame.Btn_Autofill->click();
        EXPECT_EQ(frame.Edit(c.Field)->text(), QLatin1String(c.Word)) << c.Word;
        EXPECT_EQ(ddl->UserWord(YDO_DDLWords()[size_t(c.Field)].Key), QLatin1String(c.Word)) << c.Word;
        Settings->GDODatabasePointer = nullptr;
    }

    // A word that would change the statement is not stored.
    frame.Edit(7)->setText(QStringLiteral("TEXT); DROP TABLE LOCPRMGR; --"));
    // The ")" alone would be allowed; ";" and "-" are what make this text fail. The field keeps
    // showing the refused text while the stored word differs from it.
    EXPECT_EQ(frame.Edit(7)->Notify()->ImageIndex(), 420);
    EXPECT_NE(ddl->UserDDLMEMO(), frame.Edit(7)->text());

    // Clearing "Custom" disables the fields and keeps the words.
    const QString blob = ddl->UserDDLBLOB();
    frame.CheckUserDefined->click();
    EXPECT_FALSE(ddl->UserDefined());
    EXPECT_FALSE(frame.Edit(4)->isEnabled());
    EXPECT_EQ(ddl->UserDDLBLOB(), blob);
    // Still the one box from switching "Custom" on: neither Autofill, nor the refused word, nor
    // switching it off may open another.
    EXPECT_EQ(Boxes.Shown.size(), 1);
}

TEST_F(DatabaseSettingsFrames, DocumentSwitchesAreStored)
{
    TYClass_DatabaseSettingsDocuments* docs = Settings->DocumentSettings();
    TYFRM_DatabaseSettingsDocuments frame;
    Bind(frame, docs);
    EXPECT_EQ(frame.Check_AllowDocuments->isChecked(), docs->Enabled());
    struct {
        // Pairs a check box with the getter of the property it has to change. Two boxes wired the
        // wrong way round would fail here.
        QCheckBox* Box;
        bool (TYClass_DatabaseSettingsDocuments::*Get)() const;
    } const boxes[] = {
        {frame.Check_AllowDocuments, &TYClass_DatabaseSettingsDocuments::Enabled},
        {frame.Check_RegisteredDocTypesOnly, &TYClass_DatabaseSettingsDocuments::RegisteredDocTypesOnly},
        {frame.Check_AllowURL, &TYClass_DatabaseSettingsDocuments::AllowURL},
        {frame.Check_AllowLinks, &TYClass_DatabaseSettingsDocuments::AllowLinks},
        {frame.Check_NullDocs, &TYClass_DatabaseSettingsDocuments::AllowNULL},
        {frame.Check_DB, &TYClass_DatabaseSettingsDocuments::AllowOnDatabase},
        {frame.Check_Project, &TYClass_DatabaseSettingsDocuments::AllowOnProject},
        {frame.Check_Object, &TYClass_DatabaseSettingsDocuments::AllowOnLocation},
        {frame.Check_Measurement, &TYClass_DatabaseSettingsDocuments::AllowOnMeasurementpoint},
    };
    for (const auto& b : boxes) {
        // Compares with the value read just before the click, so the test does not depend on the
        // defaults of the switches. QAbstractButton::click() does nothing on a disabled button, so
        // a box that is disabled when its turn comes fails too.
        const bool before = (docs->*b.Get)();
        b.Box->click();
        EXPECT_EQ((docs->*b.Get)(), !before) << b.Box->objectName().toStdString();
    }
    // The switches without a control are untouched.
    EXPECT_FALSE(docs->YOMHideEmptyAutoFolders());
    EXPECT_FALSE(docs->FolderStructureReadOnly());
}

TEST_F(DatabaseSettingsFrames, DocumentTypeExtensionIsUpperCaseUniqueAndValid)
{
    TYClass_DatabaseSettingsDocTypes* types = Settings->DocumentSettings()->DatabaseSettingsDocTypes();
    // A second type in the same collection is needed, because an extension must be unique among
    // the types of one database.
    auto* pdf = types->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
    pdf->SetDocExtension(QStringLiteral("PDF"));
    auto* type = types->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
    type->SetDocExtension(QStringLiteral("TIF"));
    TYFRM_DatabaseSettingsDocType frame;
    Bind(frame, type);
    // Drops what Bind recorded, so the "captions" entry checked below can only come from the edit.
    Host.Calls.clear();

    frame.Edit_DocExtension->setText(QStringLiteral("jpg"));
    EXPECT_EQ(type->DocExtension(), QStringLiteral("JPG"));
    // The name shown for a type is its extension, which is why a new extension has to refresh the
    // captions.
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("JPG"));
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("captions")));

    frame.Edit_DocExtension->setText(QStringLiteral("*.pdf"));
    // Text that breaks the rule marks the edit, whereas the duplicate further down is reported in
    // a message box.
    EXPECT_EQ(frame.Edit_DocExtension->Notify()->ImageIndex(), 420);
    EXPECT_EQ(type->DocExtension(), QStringLiteral("JPG"));

    // Another type has it already: nothing is stored (the error box says so).
    frame.Edit_DocExtension->setText(QStringLiteral("pdf"));
    // "pdf" becomes "PDF" and so collides with the first type, although the typed text differs in
    // case.
    EXPECT_EQ(type->DocExtension(), QStringLiteral("JPG"));
    EXPECT_EQ(pdf->DocExtension(), QStringLiteral("PDF"));
    EXPECT_FALSE(Boxes.Shown.isEmpty());

    frame.RB_UnCompressedOnly->click();
    EXPECT_EQ(type->ZipType(), zo_uncompressedOnly);
    frame.RB_CompressedOnly->click();
    EXPECT_EQ(type->ZipType(), zo_compressedOnly);

    frame.SpinEdit_MaxDBSize->setValue(512);
    // The click below is meant to switch storing off, so the test stops here if it is not on to
    // begin with.
    ASSERT_TRUE(type->AllowStoreDB());
    frame.Check_AllowStoreDB->click();
    EXPECT_FALSE(type->AllowStoreDB());
    EXPECT_FALSE(frame.SpinEdit_MaxDBSize->isEnabled());
    // Disabling the size field must not reset the limit: 512 stays stored for when storing in the
    // database is allowed again.
    EXPECT_EQ(type->MaxDBSize(), 512u);
    // Loading the frame again must select the radio button from the stored zip type, last set to
    // compressed only.
    frame.SetupEdits();
    EXPECT_FALSE(frame.RB_Userdefined->isChecked());
    EXPECT_TRUE(frame.RB_CompressedOnly->isChecked());
}

// Adds one group, one user and a frame whose item picker is replaced, so that tests can add
// references without a selection dialog.
class UserRestrictionsFrame : public DatabaseSettingsFrames {
protected:
    void SetUp() override
    {
        // Runs first because it registers the classes and creates the Settings that the tests
        // below take their restrictions from.
        DatabaseSettingsFrames::SetUp();
        All = CreateUsersAndGroups();
        Field = All->GetUserGroups()->AddGroup();
        Field->SetGUID(QStringLiteral("{G1}"));
        Field->SetGroupName(QStringLiteral("Field"));
        Anna = All->GetUsers()->AddUser();
        Anna->SetGUID(QStringLiteral("{U1}"));
        Anna->SetDisplayName(QStringLiteral("Anna"));
        // Takes the place of the picker. It reads Choice at the moment of the call, so a test sets
        // Choice before adding; a null Choice counts as a cancelled selection.
        Frame.ChooseItem = [this](const TY_Quarvo*, TY_Quarvo*& Item) {
            Item = Choice;
            return Choice != nullptr;
        };
    }
    // The users and groups are global like the configuration, so they are released after each
    // test. All, Field and Anna must not be used after that.
    void TearDown() override { FreeUsersAndGroups(); }

    TYClass_UsersAndGroups* All = nullptr;
    TYClass_UserGroup* Field = nullptr;
    TYClass_User* Anna = nullptr;
    TY_Quarvo* Choice = nullptr;
    TYFRM_UserRestrictions Frame;
};

TEST_F(UserRestrictionsFrame, AGroupChosenTwiceIsListedTwiceAndOneDeleteRemovesBoth)
{
    TYClass_UserRestrictions* r = Settings->UserRestrictions();
    Bind(Frame, r);
    // New restrictions are switched off, which the frame shows as "All" with its lists disabled.
    EXPECT_TRUE(Frame.RB_All->isChecked());
    EXPECT_FALSE(Frame.GroupView->isEnabled());
    EXPECT_TRUE(Frame.LB_HelpText->text().endsWith(u':'));
    Frame.RB_UserGroups->click();
    EXPECT_TRUE(r->RestrictionsEnabled());
    EXPECT_TRUE(Frame.SB_AddGroup->isEnabled());
    Choice = Field;
    Frame.SB_AddGroupClick();
    Frame.SB_AddGroupClick();
    // Adding does not look for an existing reference, so choosing "Field" twice gives two
    // references, two rows and the name list "Field,Field".
    EXPECT_EQ(r->UserGroupRefs()->Count(), 2);
    EXPECT_EQ(Frame.GroupView->Count(), 2);
    Choice = Anna;
    Frame.SB_AddUserClick();
    EXPECT_EQ(r->SingleUserRefs()->Count(), 1);
    EXPECT_EQ(r->GetUserGroupNamesCommaSeparated(), QStringLiteral("Field,Field"));

    // Without a selection a delete does nothing.
    Frame.SB_DeleteGroupClick();
    EXPECT_EQ(r->UserGroupRefs()->Count(), 2);
    // Rows count from 0, so this selects the second one. The delete goes by the group behind the
    // row and not by the row itself, which takes the count from 2 to 0.
    Frame.GroupView->setCurrentItem(Frame.GroupView->Item(1));
    Frame.SB_DeleteGroupClick();
    EXPECT_EQ(r->UserGroupRefs()->Count(), 0);
    EXPECT_EQ(Frame.GroupView->Count(), 0);
    // Deleting groups must leave the user references alone.
    EXPECT_EQ(r->SingleUserRefs()->Count(), 1);

    // "All" keeps the references and disables the lists.
    Frame.RB_All->click();
    EXPECT_FALSE(r->RestrictionsEnabled());
    // Anna's reference survives, so returning to restricted access does not mean choosing the
    // users again.
    EXPECT_EQ(r->SingleUserRefs()->Count(), 1);
    EXPECT_FALSE(Frame.UserView->isEnabled());
    EXPECT_FALSE(Frame.SB_DeleteUser->isEnabled());
}

TEST_F(UserRestrictionsFrame, WithoutAParentThereIsNoHelpText)
{
    // Created as a root, these restrictions have no parent for the help text to speak of. Those
    // taken from Settings in the test above do have one, and a text.
    auto alone = TY_Quarvo::CreateRoot<TYClass_UserRestrictions>();
    Bind(Frame, alone.get());
    EXPECT_TRUE(Frame.LB_HelpText->text().isEmpty());
}

TEST_F(DatabaseSettingsFrames, RegisteredForTheirSettingsClasses)
{
    registerModelEditorFrames();
    TQuarvoFrameClasses registry;
    // Links the known frame classes to their settings classes in a registry local to this test. It
    // comes after registerModelEditorFrames, so the frames added there are known.
    registry.LinkAvailable(QuarvoKnownFrameClasses(), FindFrameKeyClass, false);
    const std::pair<const TY_ClassInfo*, const TQuarvoFrameClass*> pairs[] = {
        {&TYClass_DatabaseSettings::QClass, &TYFRM_DatabaseSettings::QFrameClass},
        {&TYClass_DatabaseSettingsDDL::QClass, &TYFRM_DatabaseSettingsDDL::QFrameClass},
        {&TYClass_DatabaseSettingsDocuments::QClass, &TYFRM_DatabaseSettingsDocuments::QFrameClass},
        {&TYClass_DatabaseSettingsDocType::QClass, &TYFRM_DatabaseSettingsDocType::QFrameClass},
        {&TYClass_UserRestrictions::QClass, &TYFRM_UserRestrictions::QFrameClass},
        {&TYClass_HTTP_ProxyConfig::QClass, &TYFRM_HTTP_ProxyConfig::QFrameClass},
        {&TYClass_UnitSystems::QClass, &TYFRM_Unitsystems::QFrameClass},
        {&TYClass_UnitSystem::QClass, &TYfrm_UnitSystem::QFrameClass},
        {&TYClass_DatabaseAction_QueryGroupRestrictionView::QClass,
         &TYFRM_DatabaseAction_QueryGroupRestrictionView::QFrameClass},
    };
    // Compares addresses: the lookup must return the frame's own QFrameClass object, not just one
    // with an equal name.
    for (const auto& [key, frame] : pairs)
        EXPECT_EQ(registry.FindClassType(key), frame) << frame->Name;
}

}  // namespace
