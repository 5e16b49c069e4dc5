// The method restrictions window and the grain configuration import: the
// list with its search and group texts, the restriction edited and saved on
// OK only; the merge by ident-1 values, the refusal of a file that is no
// grain configuration.
#include "commands/system/Func_SystemLaunchers.h"
#include "commands/system/Meth_GrainConfigurationImport.h"
#include "commands/system/Meth_QuarvoMethodRestrictionConfig.h"

#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "foundation/users/UsersTestSupport.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Method images as a registration would give them: the unit systems have
// none (0), the paper sizes are not registered (-1).
class FakeMethodImages : public IQuarvoMethodImages {
public:
    // The three results cover the three cases of the list: 0 keeps a method out, -1 lists it with
    // an empty icon, and 7 stands for any ordinary image.
    qint32 MethodImageIndex(qint32 MethodID) const override
    {
        if (MethodID == CWT_UnitSystemsConfig) return 0;
        if (MethodID == CWT_PaperSizes) return -1;
        return 7;
    }
    qint32 MethodPopupImageIndex(qint32) const override { return 1; }
};

// Each test gets new global users, restrictions and image source, and TearDown takes them away
// again so that nothing leaks into the next test.
class SystemWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoGrainsizeClasses();
        RegisterQuarvoMainClasses();
        // Only the address of the member is handed over, so TearDown must set it back to nullptr
        // before the fixture is destroyed.
        SetQuarvoMethodImages(&Images);
        Users = CreateUsersAndGroups();
        for (const char* name : {"Drillers", "Office"}) {
            auto* group = Users->GetUserGroups()->AddClassToCollection<TYClass_UserGroup>();
            group->SetGroupName(QString::fromLatin1(name));
            // The GUID is built from the name, for example "{G-Drillers}", so tests can refer to a
            // group without looking it up.
            group->SetGUID(QStringLiteral("{G-") + QString::fromLatin1(name) + u'}');
        }
        Restrictions = CreateMethodRestrictionConfig();
        // Fills in an entry for the methods that have none yet; UsersOf relies on this, as it
        // dereferences the result of FindMethod directly.
        Restrictions->AddMissingRestrictions();
        Node = TY_Quarvo::CreateRoot<TYOMSY_System>();
    }
    void TearDown() override
    {
        // A test may have installed a lambda that captures its local variables by reference. Those
        // are gone by now, so the callback is cleared first.
        SetSystemLauncherDialog({});
        Node.reset();
        FreeMethodRestrictionConfig();
        FreeUsersAndGroups();
        FreeQuarvoGrainConfiguration();
        SetQuarvoMethodImages(nullptr);
    }
    // Brings a window to the state in which its list is filled. Restrictions that a test wants to
    // see in the list are set before this call. PrepareNode is checked with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::unique_ptr<TMeth_QuarvoMethodRestrictionConfig> RestrictionWindow()
    {
        auto window = std::make_unique<TMeth_QuarvoMethodRestrictionConfig>();
        window->Initialize();
        window->SetYOMClass(Node.get());
        EXPECT_TRUE(window->PrepareNode());
        return window;
    }
    // Reads the column from top to bottom, so comparing two results also compares the order.
    // Hidden items would be counted too, which means a search has to remove rows from the list,
    // not just hide them.
    static QStringList Rows(const QTreeWidget* List, int Column)
    {
        QStringList rows;
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            rows << List->topLevelItem(i)->text(Column);
        return rows;
    }
    // Looks for the exact name in column 1 and returns the first match, or nullptr. The pointer
    // belongs to the list and is valid only as long as the list keeps that item.
    static QTreeWidgetItem* Row(const QTreeWidget* List, const QString& Name)
    {
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            if (List->topLevelItem(i)->text(1) == Name) return List->topLevelItem(i);
        return nullptr;
    }
    // The result points into the global configuration, so a change made through it is a change to
    // what the windows read.
    TYClass_UserRestrictions* UsersOf(TMethodIdent Ident) const
    {
        return Restrictions->GetMethodRestrictions()->FindMethod(Ident)->GetUserRestrictions();
    }
    // A grain file with one filter set, one areometer and one dispersion.
    QString GrainFile(const QString& Name, const QString& FilterSet, double HeightScale, double Volume,
                      const QString& Dispersion)
    {
        // The configuration is a separate root that exists only to be written; the global one is
        // not touched. The returned path can be given to ChooseFile.
        auto grain = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
        grain->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>()->SetFilterSetName(FilterSet);
        auto* areometer = grain->Areometers()->AddClassToCollection<TYClass_GrainConfAreometer>();
        areometer->SetHeightScale(HeightScale);
        areometer->SetVolume(Volume);
        grain->Dispersions()->AddClassToCollection<TYClass_GrainConfDispersion>()->SetName(Dispersion);
        const QString file = Installation.Q(Name);
        grain->SaveQuarvoClassToFile(file);
        return file;
    }

    // Members are destroyed in reverse order, so the installation, declared first, outlives the
    // registry and everything else in the fixture.
    UsersTest::ScopedInstallation Installation;
    ScopedClassRegistry Registry;
    RecordingDialogs Dialogs;
    FakeMethodImages Images;
    // Both pointers are borrowed: the objects are released by the Free functions in TearDown, not
    // by the fixture's destructor.
    TYClass_UsersAndGroups* Users = nullptr;
    TYClass_MethodRestrictionConfig* Restrictions = nullptr;
    QuarvoPtr<TYOMSY_System> Node;
};

}  // namespace

// The list: every method but those with image 0, unregistered ones without
// an image; the group texts; a search in any case anywhere in the name.
TEST_F(SystemWindows, TheRestrictionListShowsGroupsAndFiltersWithoutCase)
{
    // Enabled without any group means that nobody sees the method, hence "Invisible" below. A
    // method whose restriction is not enabled reads "visible for everybody".
    UsersOf(CWT_MorvelConfig)->SetRestrictionsEnabled(true);
    TYClass_UserRestrictions* grain = UsersOf(CWT_GrainConfiguration);
    grain->SetRestrictionsEnabled(true);
    grain->UserGroupRefs()->AddString(QStringLiteral("{G-Drillers}"));
    // No group has this GUID, as if the group had been deleted after it was assigned. Only
    // "Drillers" may remain in the text.
    grain->UserGroupRefs()->AddString(QStringLiteral("{G-Gone}"));
    auto window = RestrictionWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Manage methods"));
    EXPECT_EQ(window->LB_Search->text(), QStringLiteral("Search:"));
    const QStringList names = Rows(window->ListView1, 1);
    // Exactly one method is missing, the one with image 0. The count therefore also proves that
    // the method with image -1 is still listed.
    EXPECT_EQ(names.size(), Restrictions->GetMethodRestrictions()->Count() - 1);
    EXPECT_FALSE(names.contains(QStringLiteral("Unit systems"))) << "image 0 is never listed";
    QTreeWidgetItem* papers = Row(window->ListView1, QStringLiteral("Edit"));
    ASSERT_NE(papers, nullptr);
    EXPECT_TRUE(papers->icon(0).isNull()) << "not registered: no image";
    EXPECT_EQ(Row(window->ListView1, QStringLiteral("Configure Morvel"))->text(2),
              QStringLiteral("Invisible"));
    EXPECT_EQ(Row(window->ListView1, QStringLiteral("Particle size config"))->text(2),
              QStringLiteral("Drillers"))
        << "a deleted group is left out";
    EXPECT_EQ(Row(window->ListView1, QStringLiteral("Configure SEP3 conversion"))->text(2),
              QStringLiteral("visible for everybody"));

    // Lower case finds the upper case "SEP3", and the comparison with a one-element list shows
    // that all other rows are gone.
    window->Edit_Search->setText(QStringLiteral("sep3"));
    EXPECT_EQ(Rows(window->ListView1, 1), QStringList{QStringLiteral("Configure SEP3 conversion")});
    // The reverse case: upper case letters that occur in the middle of "Configure" and "config",
    // so the match is not tied to the start of a word.
    window->Edit_Search->setText(QStringLiteral("NFIG"));
    for (const QString& name : Rows(window->ListView1, 1))
        EXPECT_TRUE(name.toUpper().contains(QStringLiteral("NFIG"))) << name.toStdString();
    window->Edit_Search->clear();
    // An empty search brings back the full list in its former order, not just the same number of
    // rows.
    EXPECT_EQ(Rows(window->ListView1, 1), names);
}

// A double click edits the restriction in the dialog; Cancel leaves the
// row, OK shows the new groups; the file is written by OK of the window
// only.
TEST_F(SystemWindows, ARestrictionIsEditedInTheDialogAndSavedByOk)
{
    auto window = RestrictionWindow();
    const QString file = TYClass_MethodRestrictionConfig::ConfigFileName();
    QTreeWidgetItem* row = Row(window->ListView1, QStringLiteral("Configure Morvel"));
    ASSERT_NE(row, nullptr);
    window->EditSelected();
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "nothing selected: nothing happens";
    window->ListView1->setCurrentItem(row);
    QString caption;
    bool confirm = false;
    // Stands in for the property dialog and checks the position, size and options it is opened
    // with. Returning false acts as Cancel, true as OK. As confirm is captured by reference, the
    // same lambda serves both runs.
    SetSystemLauncherDialog([&](TY_Quarvo* Object, const QString& Caption, QPoint, TEW_PosType Pos,
                                TPropertyEditOptions Options, int Width, int Height, int Panel) {
        caption = Caption;
        EXPECT_EQ(Pos, ewpt_Center);
        EXPECT_EQ(Options, TPropertyEditOptions());
        EXPECT_EQ(Width, 800);
        EXPECT_EQ(Height, 500);
        EXPECT_EQ(Panel, 200);
        // Cancel returns before the object is touched, so the first run leaves the restriction as
        // it was.
        if (!confirm) return false;
        auto* users = QuarvoCast<TYClass_UserRestrictions>(Object);
        users->SetRestrictionsEnabled(true);
        users->UserGroupRefs()->AddString(QStringLiteral("{G-Office}"));
        return confirm;
    });
    window->EditSelected();
    EXPECT_EQ(caption, QStringLiteral("User management:"));
    EXPECT_EQ(row->text(2), QStringLiteral("visible for everybody")) << "cancelled: the row stays";
    confirm = true;
    window->EditSelected();
    // The same item pointer is read after both edits, so the window has to update the row in
    // place; rebuilding the list would leave the pointer dangling.
    EXPECT_EQ(row->text(2), QStringLiteral("Office"));
    EXPECT_TRUE(UsersOf(CWT_MorvelConfig)->RestrictionsEnabled()) << "edited in the global configuration";
    // This has to be checked before the click below, since OK is what writes the file.
    EXPECT_FALSE(QFileInfo::exists(file)) << "saved only by the window's OK";
    // click() runs the connected slots before it returns, so the result and the file can be
    // checked at once.
    window->ButtonOK->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(file));
}

// The merge adds what the installation lacks, matched by name or (for
// areometers) by height scale; merging again adds nothing.
TEST_F(SystemWindows, TheGrainImportAddsOnlyWhatIsMissing)
{
    // The pointer is kept through all imports below, so the merge must add to this object and not
    // replace it.
    TYClass_GrainConfiguration* installed = QuarvoGrainConfiguration();
    installed->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>()->SetFilterSetName(
        QStringLiteral("DIN"));
    auto* own = installed->Areometers()->AddClassToCollection<TYClass_GrainConfAreometer>();
    // Only the height scale matches the areometer in the file; the volume of 7.0 there is not set
    // here. This shows that the height scale alone decides.
    own->SetHeightScale(2.5);
    // Against the installed data, "DIN" and 2.5 are already present and only "Soda" is new, so the
    // counts after the import are 1, 1 and 1.
    const QString file =
        GrainFile(QStringLiteral("other.yxc"), QStringLiteral("DIN"), 2.5, 7.0, QStringLiteral("Soda"));
    GrainFile(QStringLiteral("extra.yxc"), QStringLiteral("ASTM"), 3.0, 8.0, QStringLiteral("Soda"));

    TGrainConfigurationImport window;
    window.Initialize();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Particle size config - Import"));
    // OK stays disabled until a valid file has been chosen.
    EXPECT_FALSE(window.ButtonOK->isEnabled());
    window.ChooseFile(file);
    ASSERT_TRUE(window.ButtonOK->isEnabled());
    window.ButtonOK->click();
    EXPECT_EQ(installed->FilterSets()->Count(), 1) << "same name: skipped";
    EXPECT_EQ(installed->Areometers()->Count(), 1) << "same height scale: skipped whatever its other values";
    EXPECT_EQ(installed->Dispersions()->Count(), 1);
    EXPECT_EQ(window.lbl_Status->text(), QStringLiteral("Executed successfully"));
    const QString saved = QuarvoConfig()->ConfigSystem()->GrainConfFile();
    ASSERT_TRUE(QFileInfo::exists(saved));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes of the first save are kept, so that the second import can be checked against the
    // whole file and not only against a count.
    const QByteArray first = f.readAll();
    f.close();
    window.ButtonOK->click();
    EXPECT_EQ(installed->Dispersions()->Count(), 1) << "twice adds nothing";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first);
    f.close();

    // Here "ASTM" and the height scale 3.0 are both new, so filter sets and areometers each go
    // from 1 to 2. The same window takes a second file without being reopened.
    window.ChooseFile(Installation.Q(QStringLiteral("extra.yxc")));
    window.ButtonOK->click();
    EXPECT_EQ(installed->FilterSets()->Count(), 2);
    EXPECT_EQ(installed->Areometers()->Count(), 2);
}

// A file of another kind or a truncated one: the red 5455, OK disabled,
// nothing changed; a valid file afterwards enables OK again.
TEST_F(SystemWindows, AFileThatIsNoGrainConfigurationIsRefused)
{
    const QString good =
        GrainFile(QStringLiteral("good.yxc"), QStringLiteral("DIN"), 2.5, 9.0, QStringLiteral("Soda"));
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    in.close();
    // Half of a valid file: the beginning is right, so a check of the first bytes alone would let
    // it through.
    Installation.Write(QStringLiteral("cut.yxc"), bytes.left(bytes.size() / 2));
    // A complete file written by the same save method but with another root class, so being
    // readable is not enough to be accepted.
    auto other = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    other->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("users.yxc")));
    Installation.Write(QStringLiteral("text.yxc"), "hello");
    TYClass_GrainConfiguration* installed = QuarvoGrainConfiguration();
    // A deep comparison needs a copy taken before the first attempt; the installed object itself
    // would reflect any change.
    const QuarvoPtr<TY_Quarvo> before = installed->CreateRootClassCopy();
    TGrainConfigurationImport window;
    window.Initialize();
    // The last name, "missing.yxc", is never written and covers a file that cannot be opened.
    for (const char* name : {"cut.yxc", "users.yxc", "text.yxc", "missing.yxc"}) {
        SCOPED_TRACE(name);
        // Each pass starts from an enabled OK. Otherwise the button would still be disabled from
        // the pass before, and the check after the refusal would prove nothing. From the second
        // pass on, this also shows that the window recovers from a refused file.
        window.ChooseFile(good);
        EXPECT_TRUE(window.ButtonOK->isEnabled());
        window.ChooseFile(Installation.Q(QString::fromLatin1(name)));
        EXPECT_FALSE(window.ButtonOK->isEnabled());
        // Only the start of the text is compared, so the message may go on with further details.
        EXPECT_TRUE(window.lbl_Status->text().startsWith(
            QStringLiteral("This file is no valid particle size configuration")));
        EXPECT_EQ(window.lbl_Status->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    EXPECT_TRUE(installed->Compare_ClassIdenticalWith(before.get()));
    // OK is never clicked in this test, so choosing a file, valid or not, must not write the
    // configuration.
    EXPECT_FALSE(QFileInfo::exists(QuarvoConfig()->ConfigSystem()->GrainConfFile()));
}

using SystemScreenshotsWindows = SystemWindows;

// The alias uses the same fixture under a second suite name, so the screenshots can be picked or
// left out with a test filter.
TEST_F(SystemScreenshotsWindows, MethodRestrictionsAndGrainImport)
{
    // Without a target folder the test is reported as skipped, not as passed.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    UsersOf(CWT_MorvelConfig)->SetRestrictionsEnabled(true);
    auto window = RestrictionWindow();
    window->Edit_Search->setText(QStringLiteral("proj"));
    WidgetTest::SaveScreenshot(window.get(), QStringLiteral("method-restrictions"));
    // A file that is refused, so the picture shows the import window with its red status text and
    // OK disabled.
    Installation.Write(QStringLiteral("text.yxc"), "hello");
    TGrainConfigurationImport import;
    import.Initialize();
    import.ChooseFile(Installation.Q(QStringLiteral("text.yxc")));
    WidgetTest::SaveScreenshot(&import, QStringLiteral("grain-config-import"));
}
