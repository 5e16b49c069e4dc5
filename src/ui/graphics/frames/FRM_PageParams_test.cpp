// The page-parameter and paper-size frames and their popups over an A4 page
// and a small installation whose system folder the test owns: what a
// format, an orientation or a typed size does to the page, what saving a
// format writes, and that the model keeps centimetres whatever is shown.
#include "ui/graphics/frames/FRM_PageParams.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRMDLG_PageWrap.h"
#include "ui/graphics/frames/FRM_PaperSize.h"
#include "ui/graphics/frames/GRF_PageSizes.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace GraphicEditorTest;

namespace {

// Finds the text field inside a spin control, so a test can put in raw text such as "abc" or
// "29.705" just as a user could type it. Gives null if the control has no such child, and the
// callers don't check for that.
QLineEdit* Line(QWidget* Spin)
{
    return Spin->findChild<QLineEdit*>();
}

// Each test gets its own configuration, system size list and document, built over a folder the
// test may write to. Params points into Doc and is not owned, so it is valid only as long as Doc
// is. Dialogs records the messages that the frames show.
class PageFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    PageFrameTest()
    {
        // The folder has to exist before a test saves into it;
        // SaveFormatNeedsTheRightAndAWritableFolder shows that a missing one makes the save fail.
        // The system edit right is granted here, so tests about the locked case must withdraw it
        // themselves.
        QDir(Dir.path()).mkpath(QStringLiteral("SYSLIB"));
        CreateQuarvoConfig(Dir.path());
        QuarvoConfig()->ConfigSystem()->SetSyslibFolder(Dir.filePath(QStringLiteral("SYSLIB")));
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        CreateSystemPaperSizes();
        Doc = NewDocument();
        Params = Doc->GraphicPage()->PageParams();
    }
    ~PageFrameTest() override
    {
        // The size list goes before the configuration, the reverse of how the constructor made
        // them. Doc and Dialogs are members and are destroyed after this body has run.
        FreeSystemPaperSizes();
        FreeQuarvoConfig();
    }
    // The size popup answers with these centimetres.
    static void TypeInPopup(const QString& Width, const QString& Height)
    {
        // Has to be called before the action that opens the popup, because that action doesn't
        // return until the popup is answered. The texts are captured by copy, since the callback
        // runs after this function has returned and its reference parameters are gone.
        WidgetTest::WhenModal([Width, Height](QWidget* Modal) {
            auto* dlg = qobject_cast<TGRF_PageSizes*>(Modal);
            // A fatal assertion leaves just this callback, not the test that armed it.
            ASSERT_NE(dlg, nullptr);
            Line(dlg->REWidth)->setText(Width);
            Line(dlg->REHeight)->setText(Height);
            QTest::keyClick(Line(dlg->REHeight), Qt::Key_Return);
        });
    }
    static void AnswerName(const QString& Name)
    {
        // Answers the name prompt in the same way, and must also be armed before the click. It
        // takes the first line edit it finds, whatever the dialog's class, and passes the name
        // with its blanks so that trimming is left to the code under test.
        WidgetTest::WhenModal([Name](QWidget* Modal) {
            auto* edit = Modal->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setText(Name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    QString SystemFile() const { return Dir.filePath(QStringLiteral("SYSLIB/PAPERSIZES.SYS")); }
    int UserDefinedEntries() const
    {
        // Counts by name and not by the IsUserDefined flag, so a leftover entry shows up even if
        // its flag was cleared.
        int n = 0;
        for (int i = 0; i < Params->PaperSizes()->Count(); ++i)
            if (Params->PaperSizes()->PaperSizeAt(i)->Name() == QStringLiteral("User-defined")) ++n;
        return n;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_PageParams* Params = nullptr;
    RecordingDialogs Dialogs;
};

TEST_F(PageFrameTest, A4WithLandscapeGivesTheTurnedPage)
{
    // Page sizes are whole hundredths of a centimetre, while paper sizes are centimetres: 2970 by
    // 4200 is 29.7 by 42 cm, an A3 in portrait. The size is set before the frame is bound, so the
    // frame has to recognise the format by itself.
    Params->SetPageSizeX(2970);
    Params->SetPageSizeY(4200);
    auto frame = Bind<TYFRM_PageParams>(Params);
    EXPECT_EQ(frame->ddl_PaperSizes->currentText(), QStringLiteral("A3"));
    EXPECT_TRUE(frame->rbt_AlignPortrait->isChecked());
    frame->rbt_AlignLandscape->click();
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Width(), 42.0);
    // The list entry is looked up by name, as its position depends on the formats offered.
    // Choosing A4 while landscape is checked must give 29.7 by 21 and not the upright 21 by 29.7.
    const int a4 = frame->ddl_PaperSizes->findText(QStringLiteral("A4"));
    ASSERT_GE(a4, 0);
    frame->PaperSizeChosen(a4);
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Width(), 29.7);
    EXPECT_DOUBLE_EQ(Params->PaperSize()->Height(), 21.0);
    EXPECT_EQ(Params->PageSizeX(), 2970);
    EXPECT_EQ(Params->PageSizeY(), 2100);
    EXPECT_EQ(Params->PaperSize()->Name(), QStringLiteral("A4"));
    // Portrait again swaps back; portrait once more changes nothing.
    frame->rbt_AlignPortrait->click();
    frame->rbt_AlignPortrait->click();
    EXPECT_EQ(Params->PageSizeX(), 2100);
    // Three codes for four actions: landscape, A4 and the first portrait click each change the
    // page, the second portrait click does not.
    EXPECT_EQ(Codes(), (std::vector<quint16>{263, 263, 263}));
    // The size before the frame changed it stays for the document's rescaling.
    EXPECT_EQ(Params->OldPageSizeX, 2970);
    // The page went from 2970 by 4200 to 4200 by 2970, 2970 by 2100 and 2100 by 2970. The old size
    // still names the first of these, so it is taken when the frame is bound and not before each
    // change.
    EXPECT_EQ(Params->OldPageSizeY, 4200);
}

TEST_F(PageFrameTest, ATypedSizeOfAFormatInEitherOrientationStaysNonCustom)
{
    struct Case {
        const char* Width;
        const char* Height;
        bool Custom;
        const char* Name;
    };
    // The cases run on one frame and build on each other, so their order matters. 29.7 by 21 is A4
    // turned and 14.8 by 21 is A5 upright; both must be found as formats. The last case goes back
    // to a format after two custom sizes, which shows that the custom state is left again.
    const Case cases[] = {
        {"29.7", "21", false, "A4"},
        {"14.8", "21", false, "A5"},
        {"30", "40", true, "User-defined"},
        // A second custom size replaces the first in the graphic's list.
        {"31", "41", true, "User-defined"},
        {"21", "29.7", false, "A4"},
    };
    auto frame = Bind<TYFRM_PageParams>(Params);
    for (const Case& c : cases) {
        // The answer is armed first, then SizeFieldEntered opens the popup and returns once it is
        // closed.
        TypeInPopup(QString::fromUtf8(c.Width), QString::fromUtf8(c.Height));
        frame->SizeFieldEntered(1);
        const TYClass_PaperSize* size = Params->PaperSize();
        EXPECT_EQ(size->IsUserDefined(), c.Custom) << c.Width;
        EXPECT_EQ(size->Name(), QString::fromUtf8(c.Name)) << c.Width;
        EXPECT_EQ(frame->cbx_UserDefined->isChecked(), c.Custom) << c.Width;
        // The format list is usable only while the page has a known format.
        EXPECT_EQ(frame->ddl_PaperSizes->isEnabled(), !c.Custom) << c.Width;
    }
    // Returning to A4 in the last case doesn't remove the custom entry: 31 by 41 is still listed,
    // and 30 by 40 went when it was replaced.
    EXPECT_EQ(UserDefinedEntries(), 1);
    ASSERT_NE(Params->PaperSizes()->Find(31, 41), nullptr);
    EXPECT_EQ(Params->PaperSizes()->Find(30, 40), nullptr);
    // Each of the five cases changes the size, and each posts one code even though the popup sets
    // width and height together.
    EXPECT_EQ(Codes(), std::vector<quint16>(5, 263));
    // The focus goes back to the tree after every popup.
    EXPECT_EQ(Host.Calls.count(QStringLiteral("focus")), 5);
}

TEST_F(PageFrameTest, TheSizePopupTakesFiveToOneThousandCentimetresOnly)
{
    // Both limits belong to the accepted range, and the nearest values outside, 4.99 and 1000.01,
    // are refused. A text that is no number and a negative number get the same message as a size
    // out of range.
    const std::pair<const char*, bool> cases[] = {
        {"4.99", false}, {"5", true}, {"1000", true}, {"1000.01", false}, {"abc", false}, {"-21", false},
    };
    for (const auto& [typed, accepted] : cases) {
        // A recorder and a popup of their own for each case, so no message or typed text carries
        // over to the next one.
        RecordingDialogs dialogs;
        TGRF_PageSizes dlg;
        dlg.Prepare(2100, 2970, 2);
        Line(dlg.REWidth)->setText(QString::fromUtf8(typed));
        EXPECT_EQ(dlg.TryAccept(), accepted) << typed;
        // A message has to appear exactly when the input is refused, so an empty record goes with
        // acceptance.
        EXPECT_EQ(dialogs.Shown.isEmpty(), accepted) << typed;
        // value(0) gives an empty string if nothing was recorded, so a missing message fails the
        // comparison and does not stop the run on a bad index.
        if (!accepted)
            EXPECT_EQ(dialogs.Shown.value(0),
                      QStringLiteral(
                          "Input control|0|The user-defined width/height must lie between 5 and 1000 cm."));
    }
    TGRF_PageSizes dlg;
    dlg.Prepare(2100, 2970, 1);
    // 29.705 cm is 2970.5 hundredths, which has to round up to 2971; cutting it off would give
    // 2970. The width was not typed and comes back as the 2100 it was prepared with.
    Line(dlg.REHeight)->setText(QStringLiteral("29.705"));
    ASSERT_TRUE(dlg.TryAccept());
    qint32 x = 0, y = 0;
    dlg.Result(x, y);
    EXPECT_EQ(x, 2100);
    EXPECT_EQ(y, 2971);
    EXPECT_TRUE(dlg.Changed());
}

TEST_F(PageFrameTest, AUserDefinedPageBreakMustBeDeeperThanZero)
{
    struct Case {
        bool Wrap;
        const char* Depth;
        bool Accepted;
        bool Changed;
    };
    // The depth is checked only when the break is switched on, which is why -3 passes with it off.
    // The popup starts from off and 0, so the third case is accepted without a change. A refused
    // input reports no change, even though the check box differs from its start.
    const Case cases[] = {
        {true, "0", false, false}, {true, "-3", false, false}, {false, "0", true, false},
        {false, "-3", true, true}, {true, "2.5", true, true},
    };
    for (const Case& c : cases) {
        RecordingDialogs dialogs;
        TFRMDLG_PageWrap dlg;
        dlg.Prepare(false, 0);
        dlg.CBWrap->setChecked(c.Wrap);
        Line(dlg.REBei)->setText(QString::fromUtf8(c.Depth));
        EXPECT_EQ(dlg.TryAccept(), c.Accepted) << c.Depth;
        EXPECT_EQ(dlg.Changed(), c.Changed) << c.Depth;
        if (!c.Accepted)
            EXPECT_EQ(dialogs.Shown,
                      QStringList{"Input control|0|The new page depth must be greater than zero."});
    }
    bool wrap = true;
    double depth = 12;
    // A cancelled popup returns false, and the caller's break and depth keep the values they had
    // before the call.
    WidgetTest::WhenModal([](QWidget* Modal) { QTest::keyClick(Modal, Qt::Key_Escape); });
    EXPECT_FALSE(ExecutePageWrapDlg(wrap, depth, QPoint(100, 100)));
    EXPECT_TRUE(wrap);
    EXPECT_EQ(depth, 12);
}

TEST_F(PageFrameTest, SaveFormatRefusesANameInUseAndWritesTheSystemFileOtherwise)
{
    // The system's own list holds one format already.
    QuarvoSystemPaperSizes()->GetPaperSizes()->AddPaperSize(QStringLiteral("Plan"), 50, 70);
    QuarvoSystemPaperSizes()->SaveQuarvoClassToFile(SystemFile());
    // The bytes are read in a lambda called at once, so the file is closed again before the frame
    // works with it. A failed open gives an empty array, which the assertion below catches;
    // otherwise the later comparison would prove nothing.
    const QByteArray before = [this] {
        QFile f(SystemFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    auto frame = Bind<TYFRM_PageParams>(Params);
    // The button is usable only for a custom size, so the page first gets 30 by 40 cm, which no
    // format has.
    TypeInPopup(QStringLiteral("30"), QStringLiteral("40"));
    frame->SizeFieldEntered(2);
    ASSERT_TRUE(frame->btn_AddToSystem->isEnabled());
    // "a4 " collides with the built-in A4 and "PLAN" with the system's own "Plan", so both lists
    // are searched, without regard to case or outer blanks. The message quotes the name trimmed
    // but in the case typed, here a4.
    for (const char* inUse : {"a4 ", "PLAN"}) {
        Dialogs.Shown.clear();
        AnswerName(QString::fromUtf8(inUse));
        frame->btn_AddToSystem->click();
        EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Save format|0|The name '%1' is already in use.")
                                                 .arg(QString::fromUtf8(inUse).trimmed())});
    }
    // The two refusals must leave the file byte for byte as it was, and the list in memory with
    // its one entry.
    QFile unchanged(SystemFile());
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), before);
    EXPECT_EQ(QuarvoSystemPaperSizes()->GetPaperSizes()->Count(), 1);

    // The trailing blanks are dropped before the name is stored.
    AnswerName(QStringLiteral("Poster  "));
    frame->btn_AddToSystem->click();
    ASSERT_TRUE(QFile::exists(SystemFile()));
    ASSERT_EQ(QuarvoSystemPaperSizes()->GetPaperSizes()->Count(), 2);
    EXPECT_EQ(QuarvoSystemPaperSizes()->GetPaperSizes()->PaperSizeAt(1)->Name(), QStringLiteral("Poster"));
    // Saving also changes the page: its custom size becomes the named format, and so does the 30
    // by 40 entry in the graphic's list.
    EXPECT_EQ(Params->PaperSize()->Name(), QStringLiteral("Poster"));
    EXPECT_FALSE(Params->PaperSize()->IsUserDefined());
    EXPECT_EQ(Params->PaperSizes()->Find(30, 40)->Name(), QStringLiteral("Poster"));
    // The written file reads back as the list.
    QuarvoPtr<TYClass_SystemPaperSizes> read = TY_Quarvo::CreateRoot<TYClass_SystemPaperSizes>();
    // Reading into a new object checks what is on disk and not what the global list holds in
    // memory.
    read->LoadQuarvoClassFromFile(SystemFile(), true);
    ASSERT_EQ(read->GetPaperSizes()->Count(), 2);
    EXPECT_DOUBLE_EQ(read->GetPaperSizes()->PaperSizeAt(1)->Height(), 40.0);
}

TEST_F(PageFrameTest, SaveFormatNeedsTheRightAndAWritableFolder)
{
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    // A size no format has is custom.
    Params->SetPageSizeX(3000);
    Params->SetPageSizeY(4000);
    {
        // The first frame lives in a block of its own and is gone before the next is bound to the
        // same parameters. Without the right the button is disabled, and its tooltip gives the
        // reason.
        auto frame = Bind<TYFRM_PageParams>(Params);
        EXPECT_TRUE(frame->cbx_UserDefined->isChecked());
        EXPECT_FALSE(frame->btn_AddToSystem->isEnabled());
        EXPECT_EQ(frame->btn_AddToSystem->toolTip(), QStringLiteral("System configuration is locked"));
    }
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    // The parent folder "gone" doesn't exist either, so the file can't be created there. Saving
    // must report this and not create the folders.
    const QString missing = Dir.filePath(QStringLiteral("gone/SYSLIB"));
    QuarvoConfig()->ConfigSystem()->SetSyslibFolder(missing);
    auto frame = Bind<TYFRM_PageParams>(Params);
    // The button is enabled by the right alone; whether the folder can be written to shows only
    // when saving is tried.
    ASSERT_TRUE(frame->btn_AddToSystem->isEnabled());
    AnswerName(QStringLiteral("Poster"));
    frame->btn_AddToSystem->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains(QStringLiteral("PAPERSIZES.SYS could not be created")))
        << Dialogs.Shown[0].toStdString();
    EXPECT_TRUE(Dialogs.Shown[0].contains(missing));
    // Nothing taken over: the global list, the page's name.
    EXPECT_EQ(QuarvoSystemPaperSizes()->GetPaperSizes()->Count(), 0);
    EXPECT_NE(Params->PaperSize()->Name(), QStringLiteral("Poster"));
}

TEST_F(PageFrameTest, QuickSettingAddsThePageSizeOnceAndPosts293)
{
    auto frame = Bind<TYFRM_PageParams>(Params);
    // Two rounds of on and off, then one more click to end switched on. The option is turned on
    // three times, yet the page's size may be in the list only once. All five clicks post a code,
    // the ones that switch off included.
    for (int i = 0; i < 2; ++i) {
        frame->cbx_AsQuicksetting->click();
        frame->cbx_AsQuicksetting->click();
    }
    EXPECT_FALSE(Params->AllowQuickConfig());
    frame->cbx_AsQuicksetting->click();
    EXPECT_TRUE(Params->AllowQuickConfig());
    ASSERT_EQ(Params->PaperSizes()->Count(), 1);
    EXPECT_DOUBLE_EQ(Params->PaperSizes()->PaperSizeAt(0)->Height(), 29.7);
    EXPECT_EQ(Codes(), std::vector<quint16>(5, 293));
}

TEST_F(PageFrameTest, InchIsOnlyShownTheModelKeepsCentimetres)
{
    TYClass_PaperSize* size = Params->PaperSize();
    size->SetWidth(21);
    size->SetHeight(29.7);
    {
        auto frame = Bind<TYFRM_PaperSize>(size);
        EXPECT_TRUE(frame->rbt_Metric->isChecked());
        EXPECT_EQ(frame->tbx_Width->text(), QStringLiteral("21.0"));
        // 21 / 2.54 is 8.2677, shown as 8.27, and 29.7 / 2.54 is 11.6929, shown as 11.69. Writing
        // the shown width back would give 21.0058 cm, so changing the unit must not touch the
        // model.
        frame->rbt_Us->click();
        EXPECT_EQ(frame->tbx_Width->text(), QStringLiteral("8.27"));
        EXPECT_EQ(frame->tbx_Height->text(), QStringLiteral("11.69"));
        EXPECT_DOUBLE_EQ(size->Width(), 21.0);
        EXPECT_DOUBLE_EQ(size->Height(), 29.7);
        // A value typed in inch goes into the model as centimetres.
        Line(frame->tbx_Width)->setText(QStringLiteral("10"));
        // setText doesn't emit textEdited, so the signal is sent by hand to look like typing. 10
        // inches are 25.4 cm.
        emit Line(frame->tbx_Width)->textEdited(QStringLiteral("10"));
        EXPECT_DOUBLE_EQ(size->Width(), 25.4);
        // The frame freed in inch mode, without a validation.
    }
    EXPECT_DOUBLE_EQ(size->Width(), 25.4);
    EXPECT_DOUBLE_EQ(size->Height(), 29.7);
    // A new frame starts in centimetres again, as the unit belongs to the frame. Validating it
    // must not write a rounded height over the 29.7.
    auto frame = Bind<TYFRM_PaperSize>(size);
    EXPECT_TRUE(frame->FrameIsValid(false));
    EXPECT_DOUBLE_EQ(size->Height(), 29.7);
    // Here setText is enough, because the frame listens to textChanged for the name. Only this
    // change posts a code; the width typed above posted none.
    frame->tbx_Name->setText(QStringLiteral("Sheet"));
    EXPECT_EQ(size->Name(), QStringLiteral("Sheet"));
    EXPECT_EQ(Codes(), std::vector<quint16>{208});
}

TEST_F(PageFrameTest, TheOverviewListKeepsThePagesOwnSizeAndWritesTheCheckedOnes)
{
    // The graphic offers A5 and a size the system does not know.
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A5"), 14.8, 21);
    Params->PaperSizes()->AddPaperSize(QStringLiteral("Banner"), 20, 90);
    // The page's A4 width with a remainder of a conversion below the
    // sizes' resolution: still the page's own size.
    Params->PaperSize()->SetWidth(21.0000002);
    auto frame = Bind<TYFRM_Graphic_PaperSizes>(Params->PaperSizes());
    EXPECT_FALSE(frame->PNWarning->isHidden());
    // Rows are looked up by name in the first column each time, since their positions depend on
    // the merged list. A name that isn't there gives null.
    auto node = [&](const QString& Name) {
        return frame->TreePaperSizes->findItems(Name, Qt::MatchExactly, 0).value(0);
    };
    ASSERT_NE(node(QStringLiteral("A4")), nullptr);
    // The row of the page's own size is disabled and can't be checked, so the user can't withdraw
    // it.
    EXPECT_FALSE(node(QStringLiteral("A4"))->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(node(QStringLiteral("A4"))->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(node(QStringLiteral("A5"))->checkState(0), Qt::Checked);
    EXPECT_EQ(node(QStringLiteral("A3"))->checkState(0), Qt::Unchecked);
    // Columns 1 and 2 hold width and height, so this is the height of 90 cm. The icon marks a size
    // that only the graphic knows.
    EXPECT_EQ(node(QStringLiteral("Banner"))->text(2), QStringLiteral("90.00"));
    EXPECT_FALSE(node(QStringLiteral("Banner"))->icon(0).isNull());
    // Each check change rewrites the graphic's list. A4 was not in that list before, but is
    // written with the others because it is the page's size.
    node(QStringLiteral("A3"))->setCheckState(0, Qt::Checked);
    node(QStringLiteral("A5"))->setCheckState(0, Qt::Unchecked);
    QStringList offered;
    for (int i = 0; i < Params->PaperSizes()->Count(); ++i)
        offered << Params->PaperSizes()->PaperSizeAt(i)->Name();
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"A3", "A4", "Banner"}));
    EXPECT_EQ(Codes(), (std::vector<quint16>{293, 293}));
}

TEST_F(PageFrameTest, AddPaperFormatWritesTheGraphicsSizesOnlyWithTheRight)
{
    Params->PaperSizes()->AddPaperSize(QStringLiteral("Banner"), 20, 90);
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    auto frame = Bind<TYFRM_Graphic_PaperSizes>(Params->PaperSizes());
    // The right is checked at the click and not when the frame is bound: the same frame is refused
    // first and succeeds once the right is back.
    frame->btn_Warning->click();
    EXPECT_EQ(Dialogs.Shown, QStringList{"Add paper format|0|System configuration is locked"});
    EXPECT_FALSE(QFile::exists(SystemFile()));
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    frame->btn_Warning->click();
    ASSERT_TRUE(QFile::exists(SystemFile()));
    TYClass_PaperSizes* system = QuarvoSystemPaperSizes()->GetPaperSizes();
    // Only Banner is added; the formats that the frame lists besides it do not end up in the
    // system's own list.
    ASSERT_EQ(system->Count(), 1);
    EXPECT_EQ(system->PaperSizeAt(0)->Name(), QStringLiteral("Banner"));
    // Known now: the warning goes.
    EXPECT_TRUE(frame->PNWarning->isHidden());
}

TEST_F(PageFrameTest, TheQuickSettingShowsOrientationOnlyWhenAllowed)
{
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A5"), 14.8, 21);
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
    for (const bool allowed : {false, true}) {
        // A new frame for each round, because a frame that has removed its orientation group never
        // shows it again. Its height then shrinks by exactly the group's height.
        Params->SetQVC_AllowOrientationChange(allowed);
        auto frame = Bind<TYFRM_QVC_PaperSizes>(Params->PaperSizes());
        EXPECT_EQ(frame->GBAlign->isHidden(), !allowed);
        EXPECT_EQ(frame->height(), allowed ? 130 : 130 - frame->GBAlign->height());
        EXPECT_EQ(frame->ddl_PaperSizes->currentText(), QStringLiteral("A4"));
    }
    Params->SetQVC_AllowOrientationChange(true);
    const qint32 beforeX = Params->PageSizeX();
    const qint32 beforeY = Params->PageSizeY();
    auto frame = Bind<TYFRM_QVC_PaperSizes>(Params->PaperSizes());
    frame->rbt_AlignLandscape->click();
    EXPECT_EQ(Params->PageSizeX(), 2970);
    // Entry 0 is A5 with 14.8 by 21 cm. Landscape is checked by now, so the page becomes 21 by
    // 14.8 cm, that is 2100 by 1480.
    frame->PaperSizeChosen(0);
    EXPECT_EQ(Params->PageSizeX(), 2100);
    EXPECT_EQ(Params->PageSizeY(), 1480);
    EXPECT_EQ(Codes(), (std::vector<quint16>{263, 263}));
    // The size before the frame changed it stays for the document's rescaling.
    EXPECT_EQ(Params->OldPageSizeX, beforeX);
    EXPECT_EQ(Params->OldPageSizeY, beforeY);
    // The width is 2100 again as at the start, so only the height, 1480 against 2970, proves that
    // the old size differs from the present one.
    EXPECT_NE(Params->PageSizeY(), beforeY);
}

}  // namespace
