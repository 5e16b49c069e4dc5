// The favoured-layout frame: the folder macro of a chosen file, the name
// field enabled only for layout lists, and what typing stores.
#include "ui/graphics/frames/FRM_FavouredLayout.h"

#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

TEST(FavouredLayoutRules, RootMacroReplacesOnlyALeadingDataFolder)
{
    // The rows cover, in order, a plain prefix, other case with a trailing slash, backslashes that
    // are kept in the rest, a folder name that merely begins alike, the folder's text further on
    // in the path, and an empty folder. The last three must come back unchanged.
    struct Case {
        const char* Path;
        const char* Folder;
        const char* Stored;
    } cases[] = {
        {"/opt/Quarvo/Layouts/log.ylo", "/opt/Quarvo", "$%QUARVOROOT$/Layouts/log.ylo"},
        {"/OPT/quarvo/Layouts/log.ylo", "/opt/Quarvo/", "$%QUARVOROOT$/Layouts/log.ylo"},
        {"C:\\Quarvo\\Lay\\a.yll", "c:\\quarvo", "$%QUARVOROOT$\\Lay\\a.yll"},
        {"/opt/Quarvo2/log.ylo", "/opt/Quarvo", "/opt/Quarvo2/log.ylo"},
        {"/home/u/opt/Quarvo/log.ylo", "/opt/Quarvo", "/home/u/opt/Quarvo/log.ylo"},
        {"/opt/Quarvo/log.ylo", "", "/opt/Quarvo/log.ylo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrfRootMacroPath(QString::fromLatin1(c.Path), QString::fromLatin1(c.Folder)),
                  QString::fromLatin1(c.Stored))
            << c.Path << " under " << c.Folder;
}

TEST(FavouredLayoutRules, OnlyALayoutListNamesAnEntry)
{
    EXPECT_TRUE(GrfFavouredNameEnabled(QStringLiteral("lists/all.yll")));
    EXPECT_TRUE(GrfFavouredNameEnabled(QStringLiteral("$%QUARVOROOT$/ALL.YLL")));
    EXPECT_FALSE(GrfFavouredNameEnabled(QStringLiteral("log.ylo")));
    // Without a dot this is a base name, not a suffix.
    EXPECT_FALSE(GrfFavouredNameEnabled(QStringLiteral("yll")));
    EXPECT_FALSE(GrfFavouredNameEnabled(QString()));
}

// Uses a favoured layout created as a root object, so no document is needed. Fav owns it, and the
// frames made by Frame only point to it and to Host.
class FavouredLayoutFrameTest : public GraphicEditorFixture {
protected:
    FavouredLayoutFrameTest() : Fav(TY_Quarvo::CreateRoot<TYClass_FavouredLayout>()) {}
    std::unique_ptr<TYFRM_FavouredLayout> Frame()
    {
        auto frame = std::make_unique<TYFRM_FavouredLayout>();
        // Has to precede SetupEdits, which reads the object to fill the fields.
        frame->SetPropertyClassObject(Fav.get(), &Host);
        frame->SetupEdits();
        return frame;
    }
    QuarvoPtr<TYClass_FavouredLayout> Fav;
    RecordingFrameHost Host;
};

TEST_F(FavouredLayoutFrameTest, NameFieldFollowsTheFileAndTypingStoresTrimmed)
{
    // The upper-case suffix also checks that the enabling ignores case in the running frame.
    Fav->SetFavLayoutFile(QStringLiteral("logs.YLL"));
    Fav->SetFavLayoutName(QStringLiteral("LAYOUT:Log"));
    auto frame = Frame();
    EXPECT_TRUE(frame->EDName->isEnabled());
    EXPECT_TRUE(frame->LBName->isEnabled());
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("LAYOUT:Log"));

    // setText sends textChanged just as typing does, so this runs the storing handler; the two
    // blanks on either side are dropped.
    frame->EDName->setText(QStringLiteral("  REPORT:Sum  "));
    EXPECT_EQ(Fav->FavLayoutName(), QStringLiteral("REPORT:Sum"));

    // A chosen layout file empties the name and disables the field.
    frame->TakeChosenFile(QStringLiteral("/elsewhere/log.ylo"));
    // The path lies outside the data folder, so it is stored without the macro.
    EXPECT_EQ(Fav->FavLayoutFile(), QStringLiteral("/elsewhere/log.ylo"));
    // TakeChosenFile clears only the field; the stored name follows through the change signal.
    EXPECT_TRUE(Fav->FavLayoutName().isEmpty());
    EXPECT_FALSE(frame->EDName->isEnabled());
    EXPECT_FALSE(frame->LBName->isEnabled());

    frame->EDFile->setText(QStringLiteral("  a.ylo "));
    EXPECT_EQ(Fav->FavLayoutFile(), QStringLiteral("a.ylo"));
    // click() toggles the box as a user would, and the new state is stored at once.
    frame->cbx_Start->click();
    EXPECT_TRUE(Fav->IsStartLayout());
}

}  // namespace
