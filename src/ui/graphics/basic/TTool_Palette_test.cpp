/*
 * Exercises the palette tool window through its own widgets and checks what reaches the rest of
 * the program: the active palette, the registry values, the selected style and index, and the
 * messages for the main window. The fixture writes two palette files, stores their folder in the
 * registry and loads them before a test body starts, and it collects posted messages in a list.
 * Tests that look at that list run the event loop first.
 */
#include "ui/graphics/basic/TTool_Palette.h"

#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/basic/GraphicWidgetsTestFixture_test.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TSignBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

class PaletteTool : public GraphicWidgetsFixture {
protected:
    PaletteTool()
    {
        WritePalette(QStringLiteral("A.PAL"), QStringLiteral("Office"), 1);
        WritePalette(QStringLiteral("B.PAL"), QStringLiteral("A very long palette name"), 3);
        // LoadUserPalettes takes no folder argument, so the directory has to be in the registry
        // before it is called.
        RegWriteString(QString::fromLatin1(kUserPalOptKey), QString::fromLatin1(kUserPalOptSection),
                       QStringLiteral("Directory"), Tree.Path(QStringLiteral("PAL/")));
        LoadUserPalettes();
        SetQuarvoMainMessageReceiver(
            [this](const TQuarvoMainMessage& M) { Posted << qMakePair(M.Code, M.Param); });
    }
    // The receiver captures this fixture and is therefore cleared before the fixture goes away; a
    // later message would otherwise write into a dead Posted list.
    ~PaletteTool() override { SetQuarvoMainMessageReceiver({}); }
    // Colours counts the entry a new palette already has, so the loop adds one fewer: 3 adds C1
    // and C2, 1 adds nothing.
    void WritePalette(const QString& File, const QString& Name, int Colours)
    {
        QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
        palette->SetPaletteName(Name);
        for (int i = 1; i < Colours; ++i)
            palette->ColorPalette()->AddColor(QStringLiteral("C%1").arg(i), WinRGB(40 * i, 200, 0));
        palette->SignPalette()->EntryAt(0)->GraphicSign()->SignDefs()->MainSign1()->SetIndex(1);
        palette->PaletteFileName = Tree.Path(QStringLiteral("PAL/")) + File;
        palette->SaveChanges();
    }
    QString Active() const
    {
        return RegReadString(QString::fromLatin1(kUserPalOptKey), QString::fromLatin1(kUserPalOptSection),
                             QStringLiteral("Active"), QString());
    }
    QList<QPair<int, qint64>> Posted;
};

TEST_F(PaletteTool, ShowsTheActivePaletteAndItsKinds)
{
    TTool_Palette tool;
    EXPECT_TRUE(tool.windowFlags() & Qt::Tool);
    EXPECT_TRUE(tool.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(tool.windowTitle(), u"Palettes");
    EXPECT_EQ(tool.BtnAssign->text(), u"Apply");
    EXPECT_TRUE(tool.BtPalFill->isChecked());
    EXPECT_EQ(tool.SignBox->SgnStyle(), sbsUsrFill);
    EXPECT_EQ(tool.BtPalLine->toolTip(), u"Line types");
    EXPECT_EQ(tool.LBPalName->text(), u"Office");
    // Two palettes, a separator and the edit command make up the four entries. The fixture stores
    // no Active name, and Office is still expected to be the checked one.
    const QList<QAction*> items = tool.PalMenu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Office (%1)").arg(Tree.Path(QStringLiteral("PAL/A.PAL"))));
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), u"Edit current palette");

    tool.BtPalLine->click();
    EXPECT_EQ(tool.SignBox->SgnStyle(), sbsUsrLine);
    EXPECT_EQ(tool.SignBox->ColCnt(), 1);
    EXPECT_EQ(tool.SignBox->RowCnt(), 6);
    EXPECT_FALSE(tool.BtPalFill->isChecked()) << "the kinds are exclusive";
}

TEST_F(PaletteTool, ChoosingAPaletteResetsThePickerAndStoresItsName)
{
    TTool_Palette tool;
    tool.BtPalColor->click();
    // Index 2 exists only in the second palette, which has three colours, so that palette is
    // chosen first. The switch to Office and back must then bring the index to 0.
    tool.PopupHandler(1);
    tool.SignBox->SetSgnIndex(2);
    ASSERT_EQ(tool.SignBox->SgnIndex(), 2);
    tool.PalMenu->actions()[0]->trigger();
    EXPECT_EQ(ActiveUserPalette()->PaletteName(), u"Office");
    EXPECT_EQ(Active(), u"Office");
    tool.PalMenu->actions()[1]->trigger();
    EXPECT_EQ(ActiveUserPalette()->PaletteName(), u"A very long palette name");
    EXPECT_EQ(Active(), u"A very long palette name");
    EXPECT_EQ(tool.SignBox->SgnIndex(), 0);
    EXPECT_EQ(tool.SignBox->EntryCount(), 3);
    // The label keeps the first 15 characters of the 24 and adds three dots.
    EXPECT_EQ(tool.LBPalName->text(), u"A very long pal...");
    EXPECT_FALSE(tool.PalMenu->actions()[0]->isChecked());
    EXPECT_TRUE(tool.PalMenu->actions()[1]->isChecked());
}

TEST_F(PaletteTool, ApplyAndCloseArePostedToTheMainWindow)
{
    TTool_Palette tool;
    tool.BtPalColor->click();
    tool.SignBox->SetSgnIndex(0);
    tool.BtnAssign->click();
    QApplication::processEvents();
    EXPECT_EQ(SelectedPaletteStyle(), sbsUsrColor);
    EXPECT_EQ(SelectedPaletteIndex(), 0);
    ASSERT_EQ(Posted.size(), 1);
    EXPECT_EQ(Posted[0], qMakePair(QuarvoCodePaletteTool, qint64(QuarvoPaletteToolAssign)));
    tool.show();
    // The stored value is compared with pos() and not with 120, because a window manager may place
    // the window elsewhere. The default of -1 exposes a value that was not written.
    tool.move(120, 90);
    tool.close();
    QApplication::processEvents();
    ASSERT_EQ(Posted.size(), 2);
    EXPECT_EQ(Posted[1], qMakePair(QuarvoCodePaletteTool, qint64(QuarvoPaletteToolClosed)));
    EXPECT_EQ(RegReadInteger(QString::fromLatin1(kUserPalOptKey), QString::fromLatin1(kUserPalOptSection),
                             QStringLiteral("PalLeft"), -1),
              tool.pos().x());
}

TEST_F(PaletteTool, EditingThePaletteSavesItAfterOK)
{
    TTool_Palette tool;
    TYClass_UserPalette* active = ActiveUserPalette();
    // Registered before PopupEdit, which does not return until the modal dialog is closed.
    WidgetTest::WhenModal([&](QWidget* Dialog) {
        active->SetPaletteName(QStringLiteral("Renamed"));
        static_cast<QDialog*>(Dialog)->accept();
    });
    tool.PopupEdit();
    EXPECT_TRUE(tool.SignBox->isVisibleTo(&tool));
    EXPECT_EQ(tool.LBPalName->text(), u"Renamed");
    EXPECT_EQ(tool.PalMenu->actions()[0]->text(), u"Renamed") << "the bare name";
    // Reading the file into a fresh object proves that the new name reached the disk and not just
    // the palette in memory.
    QuarvoPtr<TYClass_UserPalette> saved = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    saved->LoadQuarvoClassFromFile(active->PaletteFileName, true);
    EXPECT_EQ(saved->PaletteName(), u"Renamed");
}

}  // namespace
