// The plug-in configuration editor: the frames of one configuration and of
// its display conditions, and the command that edits "plugins.cfg" in the
// property dialog, read-only without the system's edit right.
#include "commands/plugins/FRM_PluginConfiguration.h"
#include "commands/plugins/Func_EditPluginConfig.h"
#include "commands/plugins/PluginsTestSupport.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/TYClass_PluginContainer.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace PluginsTest;

namespace {

// Writes an object into a memory stream and returns the bytes. Tests compare whole containers by
// these bytes, so a difference in a written property shows without a check of its own.
QByteArray Stream(TY_Quarvo& Object)
{
    TQuarvoStream stream;
    Object.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// Each test gets its own temporary configuration folder and a container with one configuration
// named "Borehole check". The container is not on disk until a test saves it, and the command
// works on the file, so a test that runs the command saves or writes File first.
class PluginConfigEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoPluginClasses();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NE(CreateQuarvoConfig(Dir.path() + QLatin1Char('/')), nullptr);
        // QFile creates a file but no missing folder, so the configuration folder has to exist
        // before a test writes into it.
        QDir().mkpath(QuarvoConfig()->ConfigSystem()->ConfigFolder());
        File = TYClass_PluginContainer::ConfigFileName();
        Container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
        Config = Container->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
        Config->SetDisplayName(QStringLiteral("Borehole check"));
    }
    void TearDown() override
    {
        // The hook is static and outlives the test. Left set, it would call a lambda whose
        // captured locals are gone, and the read-only test, which needs the real dialog, would not
        // get one.
        TFunc_EditPluginConfig::EditContainer = nullptr;
        FreeQuarvoConfig();
    }
    // Runs the command on the system tree's plug-in node.
    void RunCommand()
    {
        auto node = TY_Quarvo::CreateRoot<TYOMSY_PluginConfig>();
        TFunc_EditPluginConfig command;
        command.SetYOMClass(node.get());
        ASSERT_TRUE(command.PrepareNode());
        bool focus = false;
        // Returns once the editor has ended, either through the EditContainer hook or through the
        // modal dialog. focus starts false, so the check after it proves that the command set it.
        command.ExecuteModalOK(focus);
        EXPECT_TRUE(focus);
        Title = command.windowTitle();
    }

    // Declared first and so destroyed last: the folder is removed after the container and the
    // dialogs are gone.
    QTemporaryDir Dir;
    QString File;
    QString Title;
    QuarvoPtr<TYClass_PluginContainer> Container;
    TYClass_PluginConfiguration* Config = nullptr;
    RecordingPluginDialogs Dialogs;
};

// Asks isHidden, not isVisible: the frames are never shown in these tests, so isVisible would be
// false for each child, while isHidden tells whether the frame hid it itself.
bool Shown(const QWidget* W)
{
    return !W->isHidden();
}

}  // namespace

TEST_F(PluginConfigEditor, TheKindDecidesTheIdRowsAndTheLockSwitch)
{
    TYFRM_PluginConfiguration frame;
    frame.SetPropertyClassObject(Config, nullptr);
    TYFRM_PluginNode nodeFrame;
    nodeFrame.SetPropertyClassObject(Config->PluginNode(), nullptr);
    struct TCase {
        TPluginType Type;
        // Expected index in the list of kinds. The list has three entries and none for
        // pt_ServerPlugin, so the box then stands at -1.
        int Entry;
        bool IdRows;
        bool Lock;
    } const cases[] = {
        {pt_QuarvoMonitored, 0, true, false},
        {pt_WPF, 1, true, false},
        {pt_ExePlugin, 2, false, true},
        {pt_ServerPlugin, -1, false, false},
    };
    for (const TCase& c : cases) {
        Config->SetPluginType(c.Type);
        // The kind was changed without the frames, so both are filled again. nodeFrame got the
        // display conditions alone, yet its switch has to follow the kind of the configuration
        // they belong to.
        frame.SetupEdits();
        nodeFrame.SetupEdits();
        EXPECT_EQ(c.Entry, frame.CB_PluginType->currentIndex()) << c.Type;
        EXPECT_EQ(c.IdRows, Shown(frame.Edit_ASM_ID) && Shown(frame.LB_ProgID)) << c.Type;
        EXPECT_EQ(c.Lock, Shown(nodeFrame.CB_WaitForFinish)) << c.Type;
    }
    EXPECT_EQ(3, frame.CB_PluginType->count());

    // Switching from the monitored kind to the executable by the list.
    Config->SetPluginType(pt_QuarvoMonitored);
    frame.SetupEdits();
    ASSERT_TRUE(Shown(frame.Edit_ASM_ID));
    // Index 2 differs from the 0 that SetupEdits chose, so the box emits its change signal. The
    // property and the hidden rows must follow from that, as frame.SetupEdits is not called again.
    frame.CB_PluginType->setCurrentIndex(2);
    EXPECT_EQ(pt_ExePlugin, Config->PluginType());
    EXPECT_FALSE(Shown(frame.Edit_ASM_ID) || Shown(frame.LB_ASM_ID) || Shown(frame.Edit_ProgID));
    nodeFrame.SetupEdits();
    EXPECT_TRUE(Shown(nodeFrame.CB_WaitForFinish));
    EXPECT_EQ(GetResString(11127), nodeFrame.CB_WaitForFinish->text());
}

TEST_F(PluginConfigEditor, EditsWriteTheirPropertiesAndVersionsTakeDigitsAndPointsOnly)
{
    TYFRM_PluginConfiguration frame;
    frame.SetPropertyClassObject(Config, nullptr);
    frame.SetupEdits();
    EXPECT_EQ(QStringLiteral("1.0"), frame.Edit_DLLVersion->text());
    frame.Edit_DLLVersion->clear();
    // Typed key by key, because setText would bypass a validator. Of "2a.b5x" the letters a, b and
    // x are dropped and "2.5" stays; "V10.1" below becomes "10.1" the same way.
    QTest::keyClicks(frame.Edit_DLLVersion, QStringLiteral("2a.b5x"));
    EXPECT_EQ(QStringLiteral("2.5"), frame.Edit_DLLVersion->text());
    EXPECT_EQ(QStringLiteral("2.5"), Config->PluginVersion());
    frame.Edit_RequiredQuarvoVersion->clear();
    QTest::keyClicks(frame.Edit_RequiredQuarvoVersion, QStringLiteral("V10.1"));
    EXPECT_EQ(QStringLiteral("10.1"), Config->RequiredQuarvoVersion());

    frame.Edit_DisplayName->setText(QStringLiteral("Layer export"));
    frame.Edit_ASM_ID->setText(QStringLiteral("LayerExport"));
    frame.Edit_ProgID->setText(QStringLiteral("Quarvo.LayerExport"));
    EXPECT_EQ(QStringLiteral("Layer export"), Config->DisplayName());
    EXPECT_EQ(QStringLiteral("LayerExport"), Config->ASMID());
    EXPECT_EQ(QStringLiteral("Quarvo.LayerExport"), Config->ProgID());
    const QString chosen = Dir.filePath(QStringLiteral("layer-export"));
    // Takes the place of the file dialog. No program is set yet, so the current name handed in is
    // empty, and the returned path has to reach both the edit and DLLFile.
    frame.ChooseFile = [&](const QString& Current, const QString& Filter) {
        EXPECT_TRUE(Current.isEmpty());
        EXPECT_TRUE(Filter.startsWith(GetResString(10369)));
        return chosen;
    };
    emit frame.BtnEdit_DLLFile->ButtonClick();
    EXPECT_EQ(chosen, frame.BtnEdit_DLLFile->text());
    EXPECT_EQ(chosen, Config->DLLFile());

    // Set-up writes nothing back.
    Config->SetDisplayName(QStringLiteral("Stored"));
    // The edit still holds "Layer export". Filling it with "Stored" changes its text, and the
    // stored name must come through this unchanged.
    frame.SetupEdits();
    EXPECT_EQ(QStringLiteral("Stored"), Config->DisplayName());
}

TEST_F(PluginConfigEditor, TheNodeFrameWritesKindsAndStatesAndEnablesTheGroups)
{
    TYClass_PluginNode* node = Config->PluginNode();
    TYFRM_PluginNode frame;
    frame.SetPropertyClassObject(node, nullptr);
    frame.SetupEdits();
    EXPECT_TRUE(frame.CB_Database->isChecked());
    EXPECT_TRUE(frame.RB_DB[2]->isChecked());
    EXPECT_TRUE(frame.Group_NodeState_DB->isEnabled());
    EXPECT_FALSE(frame.Group_NodeState_Project->isEnabled());

    // click toggles: the project and MES point boxes go on, while the database box, on by default,
    // goes off.
    frame.CB_Project->click();
    frame.CB_MESPoint->click();
    frame.CB_Database->click();
    EXPECT_TRUE(node->AvailableOnProject());
    EXPECT_TRUE(node->AvailableOnMESPoint());
    EXPECT_FALSE(node->AvailableOnDatabase());
    EXPECT_TRUE(frame.Group_NodeState_Project->isEnabled());
    EXPECT_FALSE(frame.Group_NodeState_DB->isEnabled());
    // click does nothing on a disabled button, so this works only after CB_Project has enabled its
    // group.
    frame.RB_Project[0]->click();
    EXPECT_EQ(pns_open, node->ProjectNodeState());
    // Switching the database kind off disabled its group but left the stored state at its default.
    EXPECT_EQ(pns_both, node->DBNodeState());
    frame.CB_NoOtherMethods->click();
    EXPECT_TRUE(node->NoOtherMethods());
    EXPECT_EQ(GetResString(10378), frame.CB_NoOtherMethods->text());
}

TEST_F(PluginConfigEditor, WithoutTheEditRightOnlyCloseShowsAndNothingIsWritten)
{
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    Container->SaveToFile(File);
    const QByteArray before = Stream(*Container);
    bool okHidden = false;
    QString cancelText;
    // Queued before RunCommand, which blocks in the dialog: the dialog's event loop runs this
    // lambda. It has to close the dialog itself, or RunCommand would not return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlg_TGProp*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        okHidden = dialog->ButtonOK()->isHidden();
        cancelText = dialog->ButtonCancel()->text();
        // Even a confirmation writes nothing without the right.
        dialog->accept();
    });
    RunCommand();
    EXPECT_TRUE(okHidden);
    EXPECT_EQ(GetResString(2730), cancelText);
    EXPECT_EQ(GetResString(10379) + QLatin1Char(':'), Title);
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    ASSERT_TRUE(reloaded->InitFromFile(File));
    EXPECT_EQ(before, Stream(*reloaded));
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "no restart message";
}

TEST_F(PluginConfigEditor, OkWritesTheFileTheReaderLoadsEqualAndAsksForARestart)
{
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    Container->SaveToFile(File);
    QByteArray edited;
    // Replaces the dialog. It edits a copy, and its result decides: true stands for OK and writes
    // the copy, false for Cancel.
    TFunc_EditPluginConfig::EditContainer = [&](TYClass_PluginContainer* Copy, const QString& Title,
                                                TPropertyEditOptions Options) {
        EXPECT_EQ(GetResString(10365), Title);
        EXPECT_FALSE(Options.testFlag(tprop_ShowDisabled));
        EXPECT_EQ(1, Copy->PluginConfigurations()->Count());
        auto* added = Copy->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
        added->SetPluginType(pt_ExePlugin);
        added->SetDisplayName(QStringLiteral("GIS export"));
        added->SetDLLFile(QStringLiteral("/opt/gis-export"));
        added->PluginNode()->SetWaitForFinish(true);
        added->PluginNode()->SetProjectNodeState(pns_closed);
        edited = Stream(*Copy);
        return true;
    };
    RunCommand();
    EXPECT_EQ(GetResString(5853), Title);
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    ASSERT_TRUE(reloaded->InitFromConfig());
    EXPECT_EQ(edited, Stream(*reloaded));
    std::vector<TQuarvoPluginConfiguration> read;
    QString error;
    ASSERT_TRUE(reloaded->InitFromConfig(File, read, error)) << qPrintable(error);
    ASSERT_EQ(2u, read.size());
    EXPECT_EQ(QStringLiteral("GIS export"), read[1].DisplayName);
    EXPECT_TRUE(read[1].PluginNode.WaitForFinish);
    EXPECT_EQ(pns_closed, read[1].PluginNode.ProjectNodeState);
    EXPECT_EQ(QStringList({GetResString(3189) + QStringLiteral(": ") + GetResString(2669)}), Dialogs.Shown);

    // Cancel writes nothing.
    Dialogs.Shown.clear();
    TFunc_EditPluginConfig::EditContainer = [](TYClass_PluginContainer* Copy, const QString&,
                                               TPropertyEditOptions) {
        Copy->PluginConfigurations()->Clear();
        return false;
    };
    RunCommand();
    // The same object loads a second time, so the load must replace its entries, not add to them,
    // for the bytes to match.
    ASSERT_TRUE(reloaded->InitFromConfig());
    EXPECT_EQ(edited, Stream(*reloaded));
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(PluginConfigEditor, ADamagedFileOpensEmptyAfterItsMessageAndStaysUnlessConfirmed)
{
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    {
        QFile f(File);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no object stream at all");
    }
    // Starts at -1, so the 0 found later proves that the hook ran and got an empty container.
    int count = -1;
    QStringList shownBefore;
    TFunc_EditPluginConfig::EditContainer = [&](TYClass_PluginContainer* Copy, const QString&,
                                                TPropertyEditOptions) {
        count = Copy->PluginConfigurations()->Count();
        // The messages are copied inside the hook, which shows that the one about the stream came
        // before the editor opened.
        shownBefore = Dialogs.Shown;
        return false;
    };
    RunCommand();
    EXPECT_EQ(0, count);
    ASSERT_EQ(1, shownBefore.size()) << "the stream's message comes first";
    QFile f(File);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("no object stream at all"), f.readAll());
}

TEST_F(PluginConfigEditor, TheCommandTakesOnlyThePluginNode)
{
    auto other = TY_Quarvo::CreateRoot<TYOMSY_PaperSizes>();
    TFunc_EditPluginConfig command;
    command.SetYOMClass(other.get());
    EXPECT_FALSE(command.PrepareNode());
}
