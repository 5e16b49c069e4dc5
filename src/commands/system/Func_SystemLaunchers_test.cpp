// The configuration launchers of the system tree: what each shows under the
// settings, which nodes it takes, that OK writes exactly its file and that
// Cancel (also after the frames changed the object) writes nothing and
// leaves the object as it was.
#include "commands/system/Func_SystemLaunchers.h"

#include "core/EQuarvoError.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_SystemConfig.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "foundation/users/UsersTestSupport.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/frames/grain/FRM_GrainConf.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/FRM_HTTP_ProxyConfig.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

namespace {

// A file that cannot be opened gives the same empty array as an empty file. A check that some text
// is absent therefore proves something only when the file is also known to exist.
QByteArray Bytes(const QString& Name)
{
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the dialog was opened with.
struct TShownDialog {
    // For comparing addresses only: an object that belongs to the launch is freed at the end of
    // the run, so this must not be dereferenced afterwards.
    TY_Quarvo* Object = nullptr;
    QString Caption;
    TPropertyEditOptions Options;
    TEW_PosType PosType = ewpt_Ignore;
    int Width = 0;
    int Height = 0;
    int PanelWidth = 0;
    // How often the dialog opened since Shown was last reset; 0 proves that a launcher failed or
    // refused before showing anything.
    int Count = 0;
};

// Runs the launchers against a temporary installation, with the dialog replaced by a recorder when
// a test calls Answer and the real one otherwise. SetUp prepares classes and folders, the Make
// functions build the nodes and the dictionaries, and Run drives one launcher. TearDown frees the
// globals while the members, and so the installation, still exist.
class SystemLaunchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoGrainsizeClasses();
        RegisterQuarvoConversionClasses();
        RegisterQuarvoGeotechClasses();
        RegisterQuarvoMainClasses();
        // The trailing slash matters: Syslib() and the launchers' file names are put directly
        // behind this folder.
        System()->SetSyslibFolder(Installation.Q(QStringLiteral("SYSLIB/")));
        // Makes only the folder of the preferences file, not the file, so that a test can see OK
        // create it. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(TYClass_SystemConfig::ConfigFileName()).path()));
    }
    void TearDown() override
    {
        // The installed function holds a pointer to this fixture and must go before the fixture
        // does; an empty one brings the real dialog back for the next test.
        SetSystemLauncherDialog({});
        FreeQuarvoMorvelConfig();
        // The global only points to the registration that the fixture owns, so it is cleared
        // before the member is destroyed.
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        // These run after every test, also after those that created none of these globals, so that
        // no edited configuration reaches the next test.
        FreeSystemPaperSizes();
        FreeUsersAndGroups();
        FreeQuarvoGrainConfiguration();
        FreeQuarvoUnitSystems();
    }
    // Asks for the configuration at each call instead of keeping a pointer, because Restart
    // creates another one in the middle of a test.
    static TYClass_QuarvoConfigSystem* System() { return QuarvoConfig()->ConfigSystem(); }
    // The launcher's dialog replaced: Play changes the object and answers.
    void Answer(std::function<bool(TY_Quarvo*)> Play)
    {
        // Play is copied into the function, but whatever Play itself captured by reference must
        // live until the run is over. The position is the one argument that is not recorded.
        SetSystemLauncherDialog([this, Play](TY_Quarvo* Object, const QString& Caption, QPoint,
                                             TEW_PosType PosType, TPropertyEditOptions Options, int Width,
                                             int Height, int PanelWidth) {
            // The values follow the member order of TShownDialog: Width, Height, PanelWidth. All
            // three are int, so a swap would compile unnoticed. The old count is read before the
            // assignment replaces it, and all is recorded before Play runs.
            Shown = {Object, Caption, Options, PosType, Width, Height, PanelWidth, Shown.Count + 1};
            // Without a Play the answer is Cancel.
            return Play ? Play(Object) : false;
        });
    }
    // Runs the launcher on the node as the framework does: the check, then
    // the work; false when the check refused.
    bool Run(TFunc_SystemLauncher& Launcher, TYOM_Elementar* Node, bool* Focus = nullptr)
    {
        // The node has to be set first, since PrepareNode judges it and may take values from it.
        // An error raised by ExecuteModalOK passes through Run to the test.
        Launcher.SetYOMClass(Node);
        if (!Launcher.PrepareNode()) return false;
        // Starts as false, so a true result can only have been set by the launcher. When the check
        // refuses, the caller's Focus stays untouched.
        bool focus = false;
        Launcher.ExecuteModalOK(focus);
        if (Focus) *Focus = focus;
        return true;
    }
    template <class Node>
    Node* MakeNode()
    {
        // The fixture owns the node until the test ends. Growth of the vector moves only the
        // owning pointers, so node pointers handed out earlier stay valid.
        Nodes.push_back(TY_Quarvo::CreateRoot<Node>());
        return static_cast<Node*>(Nodes.back().get());
    }
    TYClass_DictionaryRegistration* MakeRegistration()
    {
        // Reads the folder in force at the time of the call, so a test that needs Restart calls it
        // before this. A second call would replace the registration and free the first one's
        // items.
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        Registration->SetSystemFolder(System()->SyslibFolder());
        // The order counts: the list shown for all dictionaries has COL at position 0 and SOIL at
        // position 1, and the tests pick their entry by that position.
        for (const char* d : {"COL", "SOIL"})
            Registration
                ->AddRegistrationItem(QString::fromLatin1(d), QString::fromLatin1(d), QString(), 0, 0,
                                      QString())
                ->AddDRIL(System()->SyslibFolder());
        // The global receives a plain pointer; the fixture's member keeps the ownership.
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        return Registration.get();
    }
    // Plain concatenation: "COL.dril" becomes the installation's "SYSLIB/COL.dril".
    QString Syslib(const QString& Name) const { return System()->SyslibFolder() + Name; }
    // The next run of the program on that ini.
    void Restart(const QByteArray& Ini)
    {
        // The ini must be on disk before the configuration is created two steps further on, which
        // is when its switches are taken over.
        Installation.Write(QStringLiteral("QUARVO.INI"), Ini);
        ConfigTest::ScopedArguments arguments(QStringList{Installation.Q(QStringLiteral("BIN/quarvo"))});
        // A failure here leaves only this helper, not the calling test, which would go on with the
        // former settings.
        ASSERT_NE(CreateQuarvoConfig(QString()), nullptr);
        // SetUp gave the folder to the configuration in force at that time; the new one needs it
        // again.
        System()->SetSyslibFolder(Installation.Q(QStringLiteral("SYSLIB/")));
    }

    // Members are destroyed in reverse order: the registration and the nodes go first, then the
    // class registry, and the installation's folders last.
    UsersTest::ScopedInstallation Installation;
    ScopedClassRegistry Registry;
    RecordingDialogs Dialogs;
    TShownDialog Shown;
    std::vector<QuarvoPtr<TY_Quarvo>> Nodes;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
};

constexpr TPropertyEditOptions O(quint16 Bits)
{
    return TPropertyEditOptions(Bits);
}

}  // namespace

// The table as the settings apply it: captions, options and mode of every
// row with the system locked and unlocked (the analysis configuration edits
// only with its own switch too, which is off here).
TEST_F(SystemLaunchers, EveryRowShowsItsCaptionAndOptionsUnderTheSettings)
{
    // Short names keep the table readable. Joining them with | promotes to int, hence the casts
    // back to quint16 in the rows.
    const quint16 E = trpop_EffectDesign, A = trpop_ConfirmAbort, T = trpop_RemoveTopPanel,
                  D = tprop_ShowDisabled;
    // Morvel is not applied but asserted: it states the value the test environment must have.
    // Panel, Height and Width stand in the order of the launcher row, not in that of the dialog's
    // arguments. Example: the locked grain configuration expects the view caption with its colon
    // and E | D, while the locked unit systems keep their caption and only gain D.
    const struct {
        TMethodIdent Ident;
        bool SystemEdit;
        bool Morvel;
        bool Edit;
        const char* Caption;
        quint16 Options;
        int Panel, Height, Width;
        TEW_PosType Pos;
    } cases[] = {
        {CWT_UnitSystemsConfig, true, false, true, "Unit systems", quint16(E | A | T), 300, 450, 750,
         ewpt_Center},
        {CWT_UnitSystemsConfig, false, false, false, "Unit systems", quint16(E | A | T | D), 300, 450, 750,
         ewpt_Center},
        {CWT_DataSequenceTypes, false, false, true, "Data sequence types", quint16(E | A | T), 300, 620, 950,
         ewpt_TopLeft},
        {CWT_MorvelConfig, true, false, false, "View Morvel configuration", quint16(E | D), 400, 900, 1200,
         ewpt_TopLeft},
        {CWT_MorvelConfig, false, false, false, "View Morvel configuration", quint16(E | D), 400, 900, 1200,
         ewpt_TopLeft},
        {CWT_QuarvoUsersConfig, true, false, true, "Configure Quarvo users", E, 300, 500, 800, ewpt_Center},
        {CWT_QuarvoUsersConfig, false, false, false, "Configure Quarvo users", quint16(E | D), 300, 500, 800,
         ewpt_Center},
        {CWT_GrainConfiguration, true, false, true, "Edit grain configuration", E, 200, 700, 800,
         ewpt_TopLeft},
        {CWT_GrainConfiguration, false, false, false, "View grain configuration:", quint16(E | D), 200, 700,
         800, ewpt_TopLeft},
        {CWT_Sep3ConvertConfig, false, false, true, "Configure SEP3 conversion", E, 400, 600, 800,
         ewpt_TopLeft},
        {CWT_SystemConfig, false, false, true, "", E, 220, 500, 700, ewpt_TopLeft},
        {CWT_PaperSizes, true, false, true, "Paper formats", quint16(E | A | T), 200, 400, 450, ewpt_TopLeft},
        {CWT_PaperSizes, false, false, false, "Paper formats", quint16(E | A | T | D), 200, 400, 450,
         ewpt_TopLeft},
        {CWT_DRIL_Edit, false, false, true, "local dictionary options", quint16(E | T), 300, 600, 800,
         ewpt_TopLeft},
        {CWT_DRIL_EditSingle, true, false, true, "local dictionary options", quint16(E | T), 300, 600, 800,
         ewpt_TopLeft},
    };
    // The fifteen cases below name ten different idents, so each row has at least one case; a row
    // added to the table without one makes this count fail.
    EXPECT_EQ(SystemLauncherRows().size(), 10u);
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("ident %1 edit %2 morvel %3")
                         .arg(c.Ident)
                         .arg(c.SystemEdit)
                         .arg(c.Morvel)
                         .toStdString());
        // Must come before the view is computed, because the view follows the settings current at
        // that moment.
        System()->SetSystemEdit(c.SystemEdit);
        const TSystemLauncherRow* row = SystemLauncherRow(c.Ident);
        ASSERT_NE(row, nullptr);
        // Guards the precondition of the case: with the switch on, the unlocked analysis row would
        // be an edit and the expected caption would be wrong.
        ASSERT_EQ(System()->EditMorvelConfig(), c.Morvel);
        const TSystemLauncherView view = SystemLauncherViewOf(*row);
        EXPECT_EQ(view.Edit, c.Edit);
        EXPECT_EQ(view.Caption, QString::fromUtf8(c.Caption));
        // Compares the whole set of flags, so an additional flag fails as well as a missing one.
        EXPECT_EQ(view.Options, O(c.Options));
        EXPECT_EQ(row->PanelWidth, c.Panel);
        EXPECT_EQ(row->Height, c.Height);
        EXPECT_EQ(row->Width, c.Width);
        EXPECT_EQ(row->PosType, c.Pos);
        EXPECT_EQ(row->TreeFocus, c.Ident != CWT_PaperSizes) << "the paper sizes leave the focus alone";
    }
}

// Each launcher takes its own node and refuses the others.
TEST_F(SystemLaunchers, TheChecksTakeTheirNodesOnly)
{
    auto* system = MakeNode<TYOMSY_System>();
    auto* types = MakeNode<TYOMSY_ObjectTypes>();
    auto* type = MakeNode<TYOMSY_ObjectType>();
    // Differs from the other type node only in its empty description, which is enough for the
    // data-sequence launcher to refuse it.
    auto* unnamedType = MakeNode<TYOMSY_ObjectType>();
    type->ObjectTypeDesc = QStringLiteral("BOREHOLE");
    auto* grain = MakeNode<TYOMSY_GrainConfiguration>();
    auto* papers = MakeNode<TYOMSY_PaperSizes>();
    auto* dictionaries = MakeNode<TYOMSY_Dictionaries>();
    auto* dictionary = MakeNode<TYOMSY_Dictionary>();
    dictionary->RegistrationItem = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
    // All eight nodes are offered to all ten launchers, 80 checks in total. Two launchers take all
    // eight and the other eight take one each, which makes 24 accepted and 56 refused.
    const std::vector<TYOM_Elementar*> all = {system, types,  type,         unnamedType,
                                              grain,  papers, dictionaries, dictionary};
    // The analysis and users rows accept any node because their check looks at the open method
    // windows instead of the node.
    const struct {
        TMethodIdent Ident;
        std::vector<TYOM_Elementar*> Accepted;
    } cases[] = {
        {CWT_UnitSystemsConfig, {system}}, {CWT_DataSequenceTypes, {type}},
        {CWT_MorvelConfig, all},           {CWT_QuarvoUsersConfig, all},
        {CWT_GrainConfiguration, {grain}}, {CWT_Sep3ConvertConfig, {types}},
        {CWT_SystemConfig, {system}},      {CWT_PaperSizes, {papers}},
        {CWT_DRIL_Edit, {dictionaries}},   {CWT_DRIL_EditSingle, {dictionary}},
    };
    for (const auto& c : cases) {
        // Lives for one turn of the loop only. If the launchers were kept, from the second one on
        // two method windows would be open and the analysis and users checks would refuse.
        const std::unique_ptr<TFunc_SystemLauncher> made = CreateSystemLauncher(c.Ident);
        ASSERT_NE(made, nullptr);
        TFunc_SystemLauncher& launcher = *made;
        for (TYOM_Elementar* node : all) {
            SCOPED_TRACE(
                QStringLiteral("ident %1 node %2").arg(c.Ident).arg(node->ClassName()).toStdString());
            // The same launcher gets one node after the other, so the check must judge the current
            // node and keep nothing from the one before.
            launcher.SetYOMClass(node);
            EXPECT_EQ(launcher.Row().Ident, c.Ident);
            const bool expected = std::find(c.Accepted.begin(), c.Accepted.end(), node) != c.Accepted.end();
            EXPECT_EQ(launcher.PrepareNode(), expected);
        }
    }
    // Beyond accepting the node, these two checks store what the later steps need. The fields are
    // filled by PrepareNode, not by the constructor, so they hold the node's data only after a
    // successful check.
    TFunc_EditDataSequenceTypes sequences;
    sequences.SetYOMClass(type);
    ASSERT_TRUE(sequences.PrepareNode());
    EXPECT_EQ(sequences.FObjecttypeDesc, QStringLiteral("BOREHOLE"));
    TFunc_DRIL_EditSingle single;
    single.SetYOMClass(dictionary);
    ASSERT_TRUE(single.PrepareNode());
    EXPECT_EQ(single.FRegItem, dictionary->RegistrationItem.get()) << "the node's own copy";
    // The refusals above are silent: a node of the wrong kind brings up no message.
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// With another method window open besides the launcher, the analysis and
// users launchers tell 2570 under their own captions and open nothing.
TEST_F(SystemLaunchers, AnalysisAndUsersRefuseWhileAnotherMethodIsOpen)
{
    // Only has to exist: constructing it counts it as open, and with the launcher that makes the
    // two windows at which the check refuses.
    TQuarvoMethodForm other;
    auto* system = MakeNode<TYOMSY_System>();
    for (TMethodIdent ident : {CWT_MorvelConfig, CWT_QuarvoUsersConfig}) {
        // The base class with an ident is enough here, since the row carries the behaviour. It
        // ends with each turn, so the count is two both times.
        TFunc_SystemLauncher launcher(ident);
        launcher.SetYOMClass(system);
        EXPECT_FALSE(launcher.PrepareNode());
    }
    // Exactly one message for each launcher, in loop order. The caption is one for the command as
    // such; it is neither the "View" nor the "Edit" caption of the analysis dialog.
    EXPECT_EQ(
        Dialogs.Shown,
        (QStringList{QStringLiteral("Configure Morvel|2|Before using this function please close all open "
                                    "Quarvo-Systems methods."),
                     QStringLiteral("Configure Quarvo users|2|Before using this function please close all "
                                    "open Quarvo-Systems methods.")}));
}

// Every row: OK writes exactly the row's file (no other file of the
// installation changes), Cancel writes nothing and leaves the file's time;
// a read-only view (the rows that follow SystemEdit, locked) writes nothing.
TEST_F(SystemLaunchers, OkWritesExactlyTheRowsFileAndCancelOrReadOnlyWriteNothing)
{
    // Turns on the second switch of the analysis row, without which it would be a view in both
    // passes and never write. It comes first because the globals and paths below are taken from
    // the configuration it creates.
    Restart("[System]\r\nEditMorvelConfig=1\r\n");
    ASSERT_NE(CreateQuarvoUnitSystems(System()->SyslibFolder()), nullptr);
    ASSERT_NE(CreateUsersAndGroups(), nullptr);
    ASSERT_NE(CreateSystemPaperSizes(), nullptr);
    CreateQuarvoMorvelConfig();
    // Without this flag the grain launcher raises 5811 instead of opening the dialog.
    QuarvoGrainConfiguration()->LoadedFromFile = true;
    // The SEP3 launcher raises an error when its file is missing, so an empty conversion is saved
    // beforehand.
    TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>()->SaveStandard(
        TYClass_ObjectConvertConfig::StandardFileName());
    TYClass_DictionaryRegistration* reg = MakeRegistration();
    auto* system = MakeNode<TYOMSY_System>();
    auto* types = MakeNode<TYOMSY_ObjectTypes>();
    auto* type = MakeNode<TYOMSY_ObjectType>();
    type->ObjectTypeDesc = QStringLiteral("BOREHOLE");
    auto* grainNode = MakeNode<TYOMSY_GrainConfiguration>();
    auto* papers = MakeNode<TYOMSY_PaperSizes>();
    auto* dictionaries = MakeNode<TYOMSY_Dictionaries>();
    auto* dictionary = MakeNode<TYOMSY_Dictionary>();
    // The node gets its own copy of the SOIL item, with its own local options, instead of pointing
    // to the item in the registration.
    dictionary->RegistrationItem = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
    dictionary->RegistrationItem->AssignClass(reg->GetRegistrationItemByDescriptor(QStringLiteral("SOIL")));
    dictionary->RegistrationItem->AddDRIL(System()->SyslibFolder());
    int n = 0;
    // Each edit gets a new text, so that an OK really alters the bytes of the file. For the unit
    // systems the locked run uses "change 1", the OK run "change 2" and the cancelled run "change
    // 3"; the next row goes on with 4.
    const auto text = [&n] { return QStringLiteral("change %1").arg(++n); };
    const auto link = [&](TY_Quarvo* Local) {
        QuarvoCast<TYClass_DictionaryRegistrationItemLocal>(Local)->DRIL_LinkInfo()->SetLinkInfoBaseURL(
            QStringLiteral("https://example.invalid/") + text());
    };
    // File is the one path that OK may change, worked out after Restart so that it belongs to the
    // current configuration. FollowsSystemEdit gives a row the additional locked pass. Change
    // stands in for the user's work on the shown object; it is empty for the preferences, whose
    // file does not exist yet, so that OK without an edit already shows up as a new file.
    const struct {
        TMethodIdent Ident;
        TYOM_Elementar* Node;
        QString File;
        bool FollowsSystemEdit;
        std::function<void(TY_Quarvo*)> Change;
    } rows[] = {
        {CWT_UnitSystemsConfig, system, Syslib(QStringLiteral("ZAVAZEVEDEDIRIDEVA.SYS")), true,
         [&](TY_Quarvo* O) {
             auto* added = QuarvoCast<TYClass_UnitSystems>(O)->AddClassToCollection<TYClass_UnitSystem>();
             added->SetCreatedBy(QStringLiteral("Geo Lab"));
             added->Name()->SetUIString(text());
         }},
        {CWT_DataSequenceTypes, type, Syslib(QStringLiteral("BOREHOLE_SNDTYPES.SYS")), false,
         [&](TY_Quarvo* O) {
             dynamic_cast<TYClass_DataSequenceTypesHolder*>(O)
                 ->DataSequenceTypesCPT()
                 ->AddClassToCollection<TYClass_DataSequenceType>()
                 ->SetName(text());
         }},
        {CWT_MorvelConfig, system, System()->MorvelConfFile(), true,
         [&](TY_Quarvo* O) { QuarvoCast<TYClass_Morvel_Config>(O)->SetConfigFileVersion(text()); }},
        {CWT_QuarvoUsersConfig, system, System()->UsersAndGroupsConfFile(), true,
         [&](TY_Quarvo* O) {
             QuarvoCast<TYClass_UsersAndGroups>(O)
                 ->GetUserGroups()
                 ->AddClassToCollection<TYClass_UserGroup>()
                 ->SetGroupName(text());
         }},
        {CWT_GrainConfiguration, grainNode, System()->GrainConfFile(), true,
         [&](TY_Quarvo* O) {
             QuarvoCast<TYClass_GrainConfiguration>(O)
                 ->FilterSets()
                 ->AddClassToCollection<TYClass_GrainConfFilterSet>()
                 ->SetFilterSetName(text());
         }},
        {CWT_Sep3ConvertConfig, types, TYClass_ObjectConvertConfig::StandardFileName(), false,
         [&](TY_Quarvo* O) {
             QuarvoCast<TYClass_ObjectConvertConfig>(O)
                 ->ObjectConversions()
                 ->AddClassToCollection<TYClass_ObjectConversion>()
                 ->SetName(text());
         }},
        {CWT_SystemConfig, system, TYClass_SystemConfig::ConfigFileName(), false, [](TY_Quarvo*) {}},
        {CWT_PaperSizes, papers, TYClass_SystemPaperSizes::PaperSizesFileName(), true,
         [&](TY_Quarvo* O) {
             QuarvoCast<TYClass_PaperSizes>(O)->AddClassToCollection<TYClass_PaperSize>()->SetName(text());
         }},
        {CWT_DRIL_Edit, dictionaries, Syslib(QStringLiteral("COL.dril")), false,
         [&](TY_Quarvo* O) { link(O->AtQuarvo(0)); }},
        {CWT_DRIL_EditSingle, dictionary, Syslib(QStringLiteral("SOIL.dril")), false, link},
    };
    // Every file of the installation with its bytes.
    const auto snapshot = [this] {
        // Holds contents, not only names, so a rewrite with other bytes is noticed even when the
        // size stays the same. Being a map, it returns the paths sorted.
        QMap<QString, QByteArray> files;
        QDirIterator it(Installation.Q(QString()), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            files.insert(name, Bytes(name));
        }
        return files;
    };
    // Reports new, altered and removed files alike. With A=1, B=2 before and A=1, B=3, C=4 after,
    // the result is B and C; with B gone as well, it would be C and then B.
    const auto changed = [](const QMap<QString, QByteArray>& Before, const QMap<QString, QByteArray>& After) {
        QStringList names;
        for (auto it = After.begin(); it != After.end(); ++it)
            if (!Before.contains(it.key()) || Before.value(it.key()) != it.value()) names << it.key();
        for (auto it = Before.begin(); it != Before.end(); ++it)
            if (!After.contains(it.key())) names << it.key();
        return names;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Ident);
        ASSERT_FALSE(r.File.isEmpty());
        // One launcher serves all runs of its row, so Written() must describe the latest run and
        // not an earlier one.
        const std::unique_ptr<TFunc_SystemLauncher> launcher = CreateSystemLauncher(r.Ident);
        for (const bool locked : {true, false}) {
            // Rows that ignore SystemEdit have no read-only state and get the unlocked pass alone.
            if (locked && !r.FollowsSystemEdit) continue;
            System()->SetSystemEdit(!locked);
            // Answers OK in the locked pass too, which the real read-only dialog does not offer.
            // This shows that the launcher itself holds back the write and does not rely on the
            // hidden button.
            Answer([&](TY_Quarvo* O) {
                r.Change(O);
                return true;
            });
            // Taken right before the run, after all preparations, so that only files touched by
            // the run can differ.
            const auto before = snapshot();
            // Puts the count back to 0; otherwise it would go on from the previous runs and the
            // check for exactly one opening would fail.
            Shown = TShownDialog();
            ASSERT_TRUE(Run(*launcher, r.Node));
            EXPECT_EQ(Shown.Count, 1);
            if (locked) {
                EXPECT_TRUE(Shown.Options.testFlag(tprop_ShowDisabled));
                EXPECT_FALSE(launcher->Written());
                EXPECT_EQ(changed(before, snapshot()), QStringList()) << "a read-only view is never written";
                continue;
            }
            EXPECT_TRUE(launcher->Written());
            // An exact list: a second changed file fails the test just as an unchanged target
            // does. The paths are compared as text, so the expected path must be spelled as the
            // folder walk returns it.
            EXPECT_EQ(changed(before, snapshot()), QStringList{r.File});
            // Cancel: nothing written, the file keeps its time and bytes.
            const auto written = snapshot();
            // The time is checked besides the bytes, since a rewrite with identical contents would
            // not show in the snapshots.
            const QDateTime time = QFileInfo(r.File).lastModified();
            // The replaced dialog restores nothing, so a row that shows the global object itself,
            // such as the analysis configuration, keeps this change in memory. Only the files are
            // judged here; restoring is the real dialog's part.
            Answer([&](TY_Quarvo* O) {
                r.Change(O);
                return false;
            });
            ASSERT_TRUE(Run(*launcher, r.Node));
            // The run before ended with true, so this also proves that the flag is reset.
            EXPECT_FALSE(launcher->Written());
            EXPECT_EQ(changed(written, snapshot()), QStringList());
            EXPECT_EQ(QFileInfo(r.File).lastModified(), time);
        }
    }
}

// The real dialog: changes made in it and then cancelled leave the global
// object exactly as it was, and a read-only dialog offers only "Close".
TEST_F(SystemLaunchers, CancelInTheDialogRestoresTheGlobalObject)
{
    TYClass_UsersAndGroups* users = CreateUsersAndGroups();
    // Gives the object some content of its own, so that the comparison after Cancel is not between
    // two empty objects.
    users->GetUserGroups()->AddClassToCollection<TYClass_UserGroup>()->SetGroupName(QStringLiteral("Office"));
    // An independent copy, taken before the dialog opens, as the reference for the comparison.
    const QuarvoPtr<TY_Quarvo> before = users->CreateRootClassCopy();
    auto* system = MakeNode<TYOMSY_System>();
    TFunc_EditQuarvoUsersConfiguration launcher;
    // Must be arranged before Run, because Run does not return until the modal dialog has ended.
    WidgetTest::WhenModal([&](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Configure Quarvo users"));
        EXPECT_TRUE(dialog->ButtonOK()->isVisibleTo(dialog));
        // Changes the global object behind the open dialog, as a frame would. Without the restore
        // on reject, "Lab" would stay beside "Office" and the comparison below would fail.
        users->GetUserGroups()->AddClassToCollection<TYClass_UserGroup>()->SetGroupName(
            QStringLiteral("Lab"));
        dialog->reject();
    });
    ASSERT_TRUE(Run(launcher, system));
    // Compares contents, not addresses: the global must equal the earlier copy.
    EXPECT_TRUE(users->Compare_ClassIdenticalWith(before.get()));
    EXPECT_FALSE(QFileInfo::exists(System()->UsersAndGroupsConfFile()));

    System()->SetSystemEdit(false);
    WidgetTest::WhenModal([&](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        // Asks for visibility relative to the dialog, so the result depends on the button's own
        // state and not on whether the window is on the screen.
        EXPECT_FALSE(dialog->ButtonOK()->isVisibleTo(dialog));
        EXPECT_EQ(dialog->ButtonCancel()->text(), QStringLiteral("Close"));
        dialog->reject();
    });
    ASSERT_TRUE(Run(launcher, system));
    EXPECT_FALSE(QFileInfo::exists(System()->UsersAndGroupsConfFile()));
}

// A grain configuration that did not come from its file is refused with
// 5811 before the editor opens and its file is not touched; one loaded
// from it is only viewed while the system is locked (OK hidden, nothing
// saved) and saved once system editing is allowed.
TEST_F(SystemLaunchers, TheGrainConfigurationIsSavedOnlyWhenItCameFromItsFile)
{
    auto* node = MakeNode<TYOMSY_GrainConfiguration>();
    const QString file = System()->GrainConfFile();
    TYClass_GrainConfiguration* grain = QuarvoGrainConfiguration();
    ASSERT_NE(grain, nullptr);
    // Set by hand to stand for a configuration that holds defaults only.
    grain->LoadedFromFile = false;
    // Would answer OK, so if the launcher did open the dialog, a write would follow and the checks
    // below would notice it.
    Answer([](TY_Quarvo*) { return true; });
    TFunc_EditGrainConfiguration launcher;
    launcher.SetYOMClass(node);
    // The node itself is accepted; the refusal comes later, from building the object in
    // ExecuteModalOK.
    ASSERT_TRUE(launcher.PrepareNode());
    bool focus = false;
    // Caught by hand because both the error number and the file name in its text are checked.
    try {
        launcher.ExecuteModalOK(focus);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& Error) {
        EXPECT_EQ(Error.GDError(), 5811);
        EXPECT_TRUE(QString::fromUtf8(Error.what()).contains(file));
    }
    EXPECT_EQ(Shown.Count, 0) << "the dialog does not open";
    EXPECT_FALSE(QFileInfo::exists(file));

    // There is still no file on disk: the flag in the object decides, not a look at the folder.
    // The same launcher also works again after its error.
    grain->LoadedFromFile = true;
    System()->SetSystemEdit(false);
    ASSERT_TRUE(Run(launcher, node));
    EXPECT_EQ(Shown.Caption, QStringLiteral("View grain configuration:"));
    EXPECT_FALSE(launcher.Written());
    EXPECT_FALSE(QFileInfo::exists(file));
    System()->SetSystemEdit(true);
    ASSERT_TRUE(Run(launcher, node));
    EXPECT_EQ(Shown.Caption, QStringLiteral("Edit grain configuration"));
    EXPECT_TRUE(launcher.Written());
    EXPECT_TRUE(QFileInfo::exists(file));
}

// The user's road through the real dialog: a sieve typed into the grid of
// a sieve set (the row still being edited) is written by OK into the
// configuration file, and the file read back holds it.
TEST_F(SystemLaunchers, ASieveAddedInTheGrainFramesIsSavedToTheFile)
{
    RegisterQuarvoChartFrames();
    // The grids copy their structures from the system's, as the start-up installs them.
    QuarvoPtr<TYClass_SystemStructures> structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    // Declared after the structures and so destroyed before them: the global pointer is cleared
    // while its target still exists, also when a failed assertion leaves the test early.
    struct Uninstall {
        ~Uninstall() { SetQuarvoSystemStructures(nullptr); }
    } uninstall;
    TQuarvoFrameClasses frames;
    frames.LinkAvailable(QuarvoKnownFrameClasses(), FindFrameKeyClass, false);
    auto* node = MakeNode<TYOMSY_GrainConfiguration>();
    const QString file = System()->GrainConfFile();
    TYClass_GrainConfiguration* grain = QuarvoGrainConfiguration();
    // Lets the launcher open the object; without it the run would end with 5811.
    grain->LoadedFromFile = true;
    auto* set = grain->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>();
    set->SetFilterSetName(QStringLiteral("Standard"));
    // Removes whatever a new set starts with, so that exactly the three sieves added next are in
    // it.
    set->Filters()->FreeAll();
    for (double d : {2.0, 1.0, 0.5})
        set->Filters()->AddFilter(d);
    System()->SetSystemEdit(true);
    // Records that the keys really reached an editor. Without it, a grid that was not found would
    // look like an input that was not saved.
    bool typed = false;
    WidgetTest::WhenModal([&](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        TQuarvoFrameHandler* handler = dialog->ClassEditPanel()->FrameHandler();
        // The frame classes must be known to the handler before the node is expanded, as the frame
        // searched for below is made from them.
        handler->SetFrameClasses(&frames);
        dialog->ClassEditPanel()->CheckExpandNode(set);
        TYFRM_GrainConfFilterSet* frame = nullptr;
        // Frames of several kinds can be in the list; the cast picks the one for a sieve set.
        for (TY3PropertyFrame* f : handler->Frames())
            if (auto* s = qobject_cast<TYFRM_GrainConfFilterSet*>(f)) frame = s;
        if (frame && frame->QuarvoCxGrid) {
            TQuarvoCxTableView* view = frame->QuarvoCxGrid->QuarvoRootLevelView();
            view->AddNewRecord(true);
            QTableView* table = view->TableView();
            // Qt reports a focus widget only for the active window, so without this the cell
            // editor could not be found through the focus.
            QApplication::setActiveWindow(dialog);
            table->setFocus();
            // The sieves 2, 1 and 0.5 take rows 0 to 2, so the new record is row 3.
            table->setCurrentIndex(table->model()->index(3, 0));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            // Making the cell current may already have opened its editor; only if it has not is
            // editing started explicitly.
            if (!editor) {
                table->edit(table->currentIndex());
                editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            }
            if (editor) {
                editor->selectAll();
                QTest::keyClicks(editor, QStringLiteral("4"));
                QTest::keyClick(editor, Qt::Key_Return);
                typed = true;
            }
        }
        // Clicked even when no editor was found, so that the modal loop ends and the test fails at
        // the check of typed instead of hanging.
        dialog->ButtonOK()->click();
    });
    TFunc_EditGrainConfiguration launcher;
    ASSERT_TRUE(Run(launcher, node));
    ASSERT_TRUE(typed);
    EXPECT_TRUE(launcher.Written());
    // A fresh object filled from the file, so the checks see what was written and not what is
    // still in memory.
    auto read = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    read->LoadConfigFile(file);
    ASSERT_TRUE(read->LoadedFromFile);
    ASSERT_EQ(read->FilterSets()->Count(), 1);
    // Three sieves from the start plus the typed one make four.
    const TYClass_GrainConfFilters* sieves = read->FilterSets()->SetAt(0)->Filters();
    ASSERT_EQ(sieves->Count(), 4);
    // The 4 was typed into the last row but is first when read back: the largest diameter leads,
    // ahead of 2, 1 and 0.5.
    EXPECT_EQ(sieves->FilterAt(0)->FilterDiameter(), 4);
}

// The local options of all dictionaries: only the ".dril" file of the item
// that changed is written; of one dictionary, the global item takes the
// edited options.
TEST_F(SystemLaunchers, OnlyTheChangedDictionaryOptionsAreWritten)
{
    TYClass_DictionaryRegistration* reg = MakeRegistration();
    auto* dictionaries = MakeNode<TYOMSY_Dictionaries>();
    const QString col = Syslib(QStringLiteral("COL.dril"));
    const QString soil = Syslib(QStringLiteral("SOIL.dril"));
    // Writes the same property that is read back below with GetPVString(1), so both sides must use
    // the same index.
    const auto changeOf = [](TY_Quarvo* Local) {
        auto* link = QuarvoCast<TYClass_DictionaryRegistrationItemLocal>(Local)->DRIL_LinkInfo();
        link->SetPVString(1, QStringLiteral("https://example.invalid/dic"));
    };
    Answer([&](TY_Quarvo* O) {
        EXPECT_EQ(O->Count(), 2);
        // Position 1 is SOIL; COL at position 0 stays as it was and must not get a file.
        changeOf(O->AtQuarvo(1));
        return true;
    });
    TFunc_DRIL_Edit all;
    ASSERT_TRUE(Run(all, dictionaries));
    EXPECT_FALSE(QFileInfo::exists(col)) << "unchanged";
    ASSERT_TRUE(QFileInfo::exists(soil));
    // The file alone is not enough: the item in the global registration must hold the new options
    // as well.
    auto* soilItem = reg->GetRegistrationItemByDescriptor(QStringLiteral("SOIL"));
    EXPECT_EQ(soilItem->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->GetPVString(1),
              QStringLiteral("https://example.invalid/dic"));

    // The node carries a copy of the COL item, so the edit happens outside the registration; the
    // launcher has to bring it back to the global item of the same descriptor.
    auto* node = MakeNode<TYOMSY_Dictionary>();
    node->RegistrationItem = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
    node->RegistrationItem->AssignClass(reg->GetRegistrationItemByDescriptor(QStringLiteral("COL")));
    node->RegistrationItem->AddDRIL(System()->SyslibFolder());
    Answer([&](TY_Quarvo* O) {
        changeOf(O);
        return true;
    });
    TFunc_DRIL_EditSingle single;
    ASSERT_TRUE(Run(single, node));
    // Checked as missing after the first run, so its presence shows that this run wrote it.
    EXPECT_TRUE(QFileInfo::exists(col));
    EXPECT_EQ(reg->GetRegistrationItemByDescriptor(QStringLiteral("COL"))
                  ->DictionaryRegistrationItemLocal()
                  ->DRIL_LinkInfo()
                  ->GetPVString(1),
              QStringLiteral("https://example.invalid/dic"));
}

// The data-sequence types of an object type start empty without their
// file and create it on OK; the preferences do the same with theirs.
TEST_F(SystemLaunchers, MissingFilesStartEmptyAndAreCreatedOnOk)
{
    auto* type = MakeNode<TYOMSY_ObjectType>();
    type->ObjectTypeDesc = QStringLiteral("BOREHOLE");
    // The name starts with the description of the object type, so each type has its own file:
    // BOREHOLE gives "BOREHOLE_SNDTYPES.SYS".
    const QString file = Syslib(QStringLiteral("BOREHOLE_SNDTYPES.SYS"));
    Answer([](TY_Quarvo* O) {
        // The missing file is no error here: the dialog still gets a holder object, and OK writes
        // it although nothing was changed.
        EXPECT_NE(dynamic_cast<TYClass_DataSequenceTypesHolder*>(O), nullptr);
        return true;
    });
    TFunc_EditDataSequenceTypes sequences;
    ASSERT_TRUE(Run(sequences, type));
    EXPECT_TRUE(QFileInfo::exists(file));

    auto* system = MakeNode<TYOMSY_System>();
    Answer([](TY_Quarvo*) { return true; });
    TFunc_EditSystemConfig preferences;
    ASSERT_TRUE(Run(preferences, system));
    // The row has no caption number, and the empty text leaves the title to the dialog.
    EXPECT_TRUE(Shown.Caption.isEmpty()) << "the dialog shows the object's own name";
    EXPECT_TRUE(QFileInfo::exists(TYClass_SystemConfig::ConfigFileName()));
}

// A SEP3 conversion file that is missing is told with its name; a damaged
// one adds 6100 to the error and opens nothing.
TEST_F(SystemLaunchers, TheSep3ConversionNeedsItsFile)
{
    auto* types = MakeNode<TYOMSY_ObjectTypes>();
    const QString file = TYClass_ObjectConvertConfig::StandardFileName();
    // Every text contains the empty string, so with an empty name the check of the error message
    // would pass without meaning anything.
    ASSERT_FALSE(file.isEmpty());
    Answer([](TY_Quarvo*) { return true; });
    TFunc_EditSep3ConvertConfig launcher;
    launcher.SetYOMClass(types);
    ASSERT_TRUE(launcher.PrepareNode());
    bool focus = false;
    // Turns a run into its error text; a run without an error gives an empty text, which fails
    // each of the checks made with it.
    const auto errorOf = [&]() -> QString {
        try {
            launcher.ExecuteModalOK(focus);
        } catch (const EQuarvoError& Error) {
            return QString::fromUtf8(Error.what());
        }
        return QString();
    };
    EXPECT_TRUE(errorOf().contains(file));
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a conversion");
    // Closed before the launcher reads it, so that the buffered bytes are really in the file.
    damaged.close();
    EXPECT_TRUE(errorOf().contains(QStringLiteral("No conversion rule could be loaded!")));
    EXPECT_EQ(Bytes(file), QByteArray("not a conversion")) << "never written over";
    // Covers both failures: neither the missing nor the damaged file got as far as the dialog.
    EXPECT_EQ(Shown.Count, 0);

    // Replaces the damaged file by a valid one without any added conversion, which is enough to
    // open. The launcher that failed twice is used again and must carry nothing over.
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    config->SaveStandard(file);
    ASSERT_TRUE(Run(launcher, types));
    EXPECT_EQ(Shown.Count, 1);
    EXPECT_TRUE(launcher.Written());
}

// The proxy typed into its frame, OK, and read back by the next opening;
// the password never reaches a file in the clear.
TEST_F(SystemLaunchers, ProxySettingsAreSavedWithoutAClearPasswordAndShowAgain)
{
    // Gives null for an object of another class or a configuration without its user part, instead
    // of following a null pointer.
    const auto proxyOf = [](TY_Quarvo* Object) -> TYClass_HTTP_ProxyConfig* {
        auto* config = QuarvoCast<TYClass_SystemConfig>(Object);
        return config && config->User_Config() ? config->User_Config()->HTTP_ProxyConfig() : nullptr;
    };
    auto* system = MakeNode<TYOMSY_System>();
    TFunc_EditSystemConfig function;
    // Works a real proxy frame inside the replaced dialog, so the values take the same way into
    // the shown object as a user's input. The object must be set before SetupEdits fills the
    // fields, and typing comes after both.
    Answer([&](TY_Quarvo* Object) {
        TYFRM_HTTP_ProxyConfig frame;
        frame.SetPropertyClassObject(proxyOf(Object), nullptr);
        frame.SetupEdits();
        // A click and not setChecked, because only a click emits the clicked signal in Qt.
        frame.CBUseProxy->click();
        frame.EDServer->setText(QStringLiteral("proxy.example"));
        frame.EDPassword->setText(QStringLiteral("Pr0xy-Word"));
        return true;
    });
    ASSERT_TRUE(Run(function, system));
    const QString file = TYClass_SystemConfig::ConfigFileName();
    // Needed for the absence checks: a missing file reads as empty and would pass them.
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(Bytes(file).contains("proxy.example")) << "the proxy lives in the user's settings";
    const QByteArray settings = Bytes(Installation.Store().Store().FileName());
    // Also proves that the settings file was read at all, which gives the next check for the
    // password its meaning.
    EXPECT_TRUE(settings.contains("proxy.example"));
    EXPECT_FALSE(settings.contains("Pr0xy-Word"));
    EXPECT_FALSE(Bytes(file).contains("Pr0xy-Word"));

    QString shown;
    // The second opening reads the password from the frame, which shows that the stored form can
    // be turned back. It then changes the server and cancels, and that change must not reach the
    // settings.
    Answer([&](TY_Quarvo* Object) {
        TYFRM_HTTP_ProxyConfig frame;
        frame.SetPropertyClassObject(proxyOf(Object), nullptr);
        frame.SetupEdits();
        shown = frame.EDPassword->text();
        frame.EDServer->setText(QStringLiteral("other.example"));
        return false;
    });
    ASSERT_TRUE(Run(function, system));
    EXPECT_EQ(shown, QStringLiteral("Pr0xy-Word"));
    EXPECT_FALSE(Bytes(Installation.Store().Store().FileName()).contains("other.example"));
}

// The unit systems: a copy is edited, assigned back on OK, and the
// predefined systems stay in the collection but not in the file.
TEST_F(SystemLaunchers, UnitSystemsAreEditedAsACopyAndKeepThePredefinedOnes)
{
    ASSERT_NE(CreateQuarvoUnitSystems(System()->SyslibFolder()), nullptr);
    TYClass_UnitSystems* systems = QuarvoUnitSystems()->GetUnitSystems();
    const int count = systems->Count();
    auto* system = MakeNode<TYOMSY_System>();
    Answer([&](TY_Quarvo* Object) {
        auto* copy = QuarvoCast<TYClass_UnitSystems>(Object);
        // The object shown is not the one in the global collection, so an edit stays outside it
        // until OK.
        EXPECT_NE(copy, systems);
        auto* added = copy->AddClassToCollection<TYClass_UnitSystem>();
        added->SetCreatedBy(QStringLiteral("Geo Lab"));
        added->Name()->SetUIString(QStringLiteral("Site units"));
        return true;
    });
    TFunc_EditUnitSystems function;
    bool focus = false;
    ASSERT_TRUE(Run(function, system, &focus));
    // The unit-systems row asks for the tree focus, and Run started with false.
    EXPECT_TRUE(focus);
    // The added system stands behind the existing ones, so the former count is its index: with 5
    // systems before, it is at index 5 and the count is 6. The assertion keeps the next access in
    // range.
    ASSERT_EQ(systems->Count(), count + 1);
    EXPECT_EQ(systems->System(count)->CurrentName(), QStringLiteral("Site units"));
    EXPECT_TRUE(systems->System(0)->IsPredefinedUnitSystem()) << "the predefined ones are kept";
}

// The analysis configuration is edited only with both switches: then OK
// writes "MorvelConfig.set" and Cancel nothing; otherwise it is a view.
TEST_F(SystemLaunchers, TheAnalysisConfigurationIsEditedOnlyWithItsOwnSwitch)
{
    auto* system = MakeNode<TYOMSY_System>();
    // The launcher shows this global object, so it has to exist before the first run.
    CreateQuarvoMorvelConfig();
    ASSERT_NE(QuarvoMorvelConfig(), nullptr);
    const QString file = System()->MorvelConfFile();
    const auto change = [](TY_Quarvo* O) {
        QuarvoCast<TYClass_Morvel_Config>(O)->SetConfigFileVersion(QStringLiteral("site 7"));
        return true;
    };
    // Answers OK from the start: the first run writes nothing because the view forbids it, not
    // because the user cancelled.
    Answer(change);
    TFunc_EditMorvelConfiguration launcher;
    ASSERT_TRUE(Run(launcher, system));
    EXPECT_EQ(Shown.Caption, QStringLiteral("View Morvel configuration"));
    EXPECT_TRUE(Shown.Options.testFlag(tprop_ShowDisabled));
    EXPECT_FALSE(QFileInfo::exists(file));

    // Only the ini changes between the runs. The launcher made earlier is used again and must take
    // mode, caption and options from the settings at each run.
    Restart("[System]\r\nEditMorvelConfig=1\r\n");
    ASSERT_TRUE(System()->EditMorvelConfig());
    ASSERT_TRUE(Run(launcher, system));
    EXPECT_EQ(Shown.Caption, QStringLiteral("Edit Morvel configuration"));
    // The edit options are more than the view's without the disabled state: the confirmation
    // before aborting is added as well.
    EXPECT_EQ(Shown.Options, TPropertyEditOptions(trpop_EffectDesign | trpop_ConfirmAbort));
    EXPECT_EQ(Shown.Object, QuarvoMorvelConfig()) << "the global configuration itself";
    ASSERT_TRUE(QFileInfo::exists(file));
    const QByteArray written = Bytes(file);
    const QDateTime time = QFileInfo(file).lastModified();
    Answer([](TY_Quarvo*) { return false; });
    ASSERT_TRUE(Run(launcher, system));
    EXPECT_EQ(Bytes(file), written);
    EXPECT_EQ(QFileInfo(file).lastModified(), time);
}

using SystemScreenshotsLaunchers = SystemLaunchers;

// The unit systems of a locked system in the real dialog: no OK, "Close".
TEST_F(SystemScreenshotsLaunchers, UnitSystemsReadOnly)
{
    // Leaves before anything is registered or opened when there is no folder to put the picture
    // in.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    registerModelEditorFrames();
    RegisterPropertyFrames();
    ASSERT_NE(CreateQuarvoUnitSystems(System()->SyslibFolder()), nullptr);
    // Added to the global collection directly, so that the picture also shows a system that is not
    // predefined.
    auto* added = QuarvoUnitSystems()->GetUnitSystems()->AddClassToCollection<TYClass_UnitSystem>();
    added->SetCreatedBy(QStringLiteral("Geo Lab"));
    added->Name()->SetUIString(QStringLiteral("Site units"));
    System()->SetSystemEdit(false);
    auto* system = MakeNode<TYOMSY_System>();
    TFunc_EditUnitSystems launcher;
    WidgetTest::WhenModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->ButtonOK()->isVisibleTo(dialog));
        WidgetTest::SaveScreenshot(dialog, QStringLiteral("unit-systems-readonly"));
        // The dialog has to be closed here, or Run would not return.
        dialog->reject();
    });
    ASSERT_TRUE(Run(launcher, system));
    EXPECT_FALSE(launcher.Written());
}

// A write that fails is passed on as an error, never reported as done: the
// paper sizes' file cannot be made (a folder has its name), so the global
// sizes are not replaced by the edited copy.
TEST_F(SystemLaunchers, AFailedWriteIsPassedOnAndTheCopyIsNotTaken)
{
    TYClass_SystemPaperSizes* sizes = CreateSystemPaperSizes();
    ASSERT_NE(sizes, nullptr);
    const int count = sizes->GetPaperSizes()->Count();
    const QString file = TYClass_SystemPaperSizes::PaperSizesFileName();
    // A folder under the file's own name makes the write fail on any platform, without changing
    // access rights.
    ASSERT_TRUE(QDir().mkpath(file));
    auto* papers = MakeNode<TYOMSY_PaperSizes>();
    Answer([](TY_Quarvo* O) {
        QuarvoCast<TYClass_PaperSizes>(O)->AddClassToCollection<TYClass_PaperSize>()->SetName(
            QStringLiteral("Site sheet"));
        return true;
    });
    TFunc_EditPaperSizes launcher;
    launcher.SetYOMClass(papers);
    ASSERT_TRUE(launcher.PrepareNode());
    // Starts as true, so the false expected below must have been set by the launcher, and set even
    // though the write raised an error.
    bool focus = true;
    EXPECT_THROW(launcher.ExecuteModalOK(focus), EQuarvoError);
    EXPECT_FALSE(focus) << "the paper sizes leave the focus alone";
    EXPECT_FALSE(launcher.Written());
    // The write comes before the global sizes take over the copy, so after a failure memory and
    // disk still agree.
    EXPECT_EQ(sizes->GetPaperSizes()->Count(), count);
    // The obstacle is left in place and not removed to force the write.
    EXPECT_TRUE(QFileInfo(file).isDir());
}
