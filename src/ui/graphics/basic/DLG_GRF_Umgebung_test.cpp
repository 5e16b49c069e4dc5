/*
 * Checks the graphic basics' option dialogs end to end: the preferences, the section tool's
 * joining mode and fill, and the brush fill. Values go in through a controller or through the
 * controls of a modal dialog, and are then looked for in the in-memory options, in the stored
 * settings or in the caller's variables. The modal calls block, so a test first hands
 * WidgetTest::WhenModal a function that works the dialog and closes it, and then opens the dialog.
 * Options, message receiver and start-up table are shared by the whole process, so the
 * OptionDialogs fixture puts them back after each test.
 */
#include "ui/graphics/basic/DLG_GRF_Umgebung.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_SystemStartup.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "graphics/basic/IQuarvoSectionToolItems.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/basic/DLG_GRF_SectionTool.h"
#include "ui/graphics/basic/DLG_Raster.h"
#include "ui/graphics/basic/GraphicWidgetsTestFixture_test.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TSignBox.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The settings path of the graphic editor. The tests read its "Graphic" and "SectionTool" sections
// with a default such as -1, which tells a key that was not written from a stored value.
const QString kEditorKey = QStringLiteral("ChildWindows\\GRFMAIN\\");

// Keeps a copy of the global editor options for the length of a test and collects the codes of
// main window messages in Posted, in the order of their arrival.
class OptionDialogs : public GraphicWidgetsFixture {
protected:
    OptionDialogs()
    {
        Saved = GraphicEditorOptions();
        // The receiver captures this, so it must not outlive the fixture; the destructor replaces
        // it with an empty one.
        SetQuarvoMainMessageReceiver([this](const TQuarvoMainMessage& M) { Posted << M.Code; });
    }
    ~OptionDialogs() override
    {
        SetQuarvoMainMessageReceiver({});
        // A table installed by a test may hold functions that refer to that test's local
        // variables. Emptying it here keeps a later test from calling them.
        SetQuarvoSystemStartupTable({});
        GraphicEditorOptions() = Saved;
    }
    TGraphicEditorOptions Saved;
    QList<int> Posted;
};

// The undo figures exist in two units: the options hold the step count plus one and the memory in
// bytes, while the settings store the plain steps and kilobytes.
TEST_F(OptionDialogs, UndoValuesAreHeldAndSavedInTheirUnits)
{
    TGraphicEnvironmentValues v = TGraphicEnvironmentController::ReadCurrent();
    EXPECT_EQ(v.UndoSteps, GraphicEditorOptions().UndoStepCount - 1);
    struct Case {
        int Steps, KB;
        int HeldCount, SavedCount;
        qint64 HeldBytes;
        int SavedKB;
    };
    // The cases cover both ends of each range and values beyond them. 20 steps are held as 21 and
    // saved as 20, and 0 steps are held as 1. 25 and -1 both fall back to 10, held as 11. 50 and
    // 600000 kB become 5000 kB, held as 5000 * 1024 bytes, whereas the limits 100 and 500000 are
    // kept.
    for (const Case& c :
         {Case{20, 50, 21, 20, 5000 * 1024, 5000}, Case{0, 100, 1, 0, 100 * 1024, 100},
          Case{25, 600000, 11, 10, 5000 * 1024, 5000}, Case{-1, 500000, 11, 10, 500000ll * 1024, 500000}}) {
        v.UndoSteps = c.Steps;
        v.UndoMemoryKB = c.KB;
        TGraphicEnvironmentController::ApplyOK(v);
        EXPECT_EQ(GraphicEditorOptions().UndoStepCount, c.HeldCount) << c.Steps;
        EXPECT_EQ(GraphicEditorOptions().UndoStepMemory, c.HeldBytes) << c.KB;
        EXPECT_EQ(RegReadInteger(kEditorKey, QStringLiteral("Graphic"), QStringLiteral("UndoStepCount"), -1),
                  c.SavedCount);
        EXPECT_EQ(RegReadInteger(kEditorKey, QStringLiteral("Graphic"), QStringLiteral("UndoStepMemory"), -1),
                  c.SavedKB);
    }
    EXPECT_EQ(GraphicEditorOptions().MarkerWide1, v.MarkerWide + 1);
}

// Replaces the start-up routines by functions that only record their names, so the list of calls
// shows which routines ApplyOK ran and in what order.
TEST_F(OptionDialogs, OKRebuildsTheRegistriesInOrderThroughTheStartupTable)
{
    QStringList calls;
    TQuarvoSystemStartupTable table;
    // The names stand in a different order from the one expected below, so the result proves that
    // the routines are picked by name and not by position. "other" must not be called at all.
    for (const char* name :
         {"user palettes", "AutoCAD colours", "sign libraries", "symbol libraries", "other"})
        table.FreeRegistries.push_back({QString::fromLatin1(name), [&calls, name] {
                                            // The name is captured as a pointer to a string
                                            // literal, which stays valid after the loop; the list
                                            // is captured by reference so that all routines write
                                            // to the same one.
                                            calls << QStringLiteral("free %1").arg(QLatin1StringView(name));
                                        }});
    table.SystemRegistries.push_back(
        {10,
         QStringLiteral("symbol and sign libraries, AutoCAD colours and user palettes"),
         true,
         TQuarvoStepFailure::Passes,
         [&calls] { calls << QStringLiteral("make"); },
         {}});
    SetQuarvoSystemStartupTable(table);
    TGraphicEnvironmentValues v = TGraphicEnvironmentController::ReadCurrent();
    v.Directory = Tree.Path(QStringLiteral("PAL/"));
    v.DefaultSignLib = QStringLiteral("QUARDEF");
    TGraphicEnvironmentController::ApplyOK(v);
    // The four frees come first, symbols before signs, colours and palettes, and a single make
    // step follows them.
    EXPECT_EQ(calls,
              (QStringList{QStringLiteral("free symbol libraries"), QStringLiteral("free sign libraries"),
                           QStringLiteral("free AutoCAD colours"), QStringLiteral("free user palettes"),
                           QStringLiteral("make")}));
    EXPECT_EQ(RegReadString(QString::fromLatin1(kUserPalOptKey), QString::fromLatin1(kUserPalOptSection),
                            QStringLiteral("Directory"), QString()),
              v.Directory);
    EXPECT_EQ(RegReadString(QString::fromLatin1(kUserPalOptKey), QString::fromLatin1(kUserPalOptSection),
                            QStringLiteral("DefaultSignLIB"), QString()),
              u"QUARDEF");
}

// The fixture's tests start without a table of their own, so the rebuild takes the direct way and
// must leave all three registries in place.
TEST_F(OptionDialogs, WithoutATableTheRegistriesAreMadeAnew)
{
    const TSGN_SgnReg* before = QuarvoSgnReg();
    TGraphicEnvironmentController::RebuildStylingRegistries();
    ASSERT_NE(QuarvoSgnReg(), nullptr);
    EXPECT_NE(QuarvoSymReg(), nullptr);
    EXPECT_NE(UserPalettesReg(), nullptr);
    Q_UNUSED(before);
}

// The first half checks the controller alone: the error names the library and the default stays as
// it was. The second half checks that the same error passes out of OKClick before the dialog is
// closed.
TEST_F(OptionDialogs, ADefaultLibraryThatDoesNotLoadStopsTheOKAndKeepsTheDialogOpen)
{
    TGraphicEnvironmentValues v = TGraphicEnvironmentController::ReadCurrent();
    v.DefaultSignLib = QStringLiteral("NOSUCH");
    const QStringList lines = QuarvoErrorLinesOf([&] { TGraphicEnvironmentController::ApplyOK(v); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("NOSUCH"))) << lines.join(u'\n').toStdString();
    EXPECT_EQ(DefaultSignTable(), u"QUARDEF");

    TDLG_GRF_Umgebung dialog;
    dialog.show();
    dialog.CBDefS->setCurrentText(QStringLiteral("NOSUCH"));
    // A combo box that is not editable accepts setCurrentText only for an entry of its list.
    // Making it editable lets it hold a library name that it does not offer.
    dialog.CBDefS->setEditable(true);
    dialog.CBDefS->setEditText(QStringLiteral("NOSUCH"));
    EXPECT_ANY_THROW(dialog.OKClick());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Two kinds of action share this dialog: the page values wait for OK and are dropped by Cancel,
// while the execute button writes its setting and posts its message without waiting for either.
TEST_F(OptionDialogs, CancelChangesNoOptionAndExecuteActsAtOnce)
{
    const TGraphicEditorOptions before = GraphicEditorOptions();
    WidgetTest::WhenModal([&](QWidget* W) {
        auto* dialog = static_cast<TDLG_GRF_Umgebung*>(W);
        EXPECT_EQ(dialog->windowTitle(), u"Preferences");
        EXPECT_EQ(dialog->Pages->count(), 4);
        EXPECT_EQ(dialog->P2_REMaxMem->singleStep(), 1000);
        EXPECT_EQ(dialog->P1_EdSelWide->minimum(), 3);
        // The arguments of ShowGraphicEnvironmentDlg below, 3 held states and 2048 bytes, read
        // here as 2 steps and 2 kB, because the held count is one more than the steps.
        EXPECT_EQ(dialog->P2_ActMem->text(), u"(Currently 2 kB memory is occupied by 2 steps.)");
        dialog->P2_REMaxStep->setValue(17);
        dialog->P1_EdSelWide->setValue(19);
        dialog->CBChangeQUARDEF->setCurrentIndex(0);
        dialog->BTChange->click();
        // The message is posted and not sent, so the list is still empty after the click and is
        // filled once the events have been processed.
        EXPECT_EQ(Posted, (QList<int>{})) << "posted, delivered later";
        QApplication::processEvents();
        EXPECT_EQ(Posted, (QList<int>{QuarvoCodeChangeQUARDEF}));
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        dialog->ButtonCancel->click();
    });
    ShowGraphicEnvironmentDlg(3, 2048);
    EXPECT_EQ(GraphicEditorOptions().UndoStepCount, before.UndoStepCount);
    EXPECT_EQ(GraphicEditorOptions().MarkerWide, before.MarkerWide);
    // The library name was stored by the execute button, so it is there in spite of Cancel; the
    // undo key below still gives the default -1 because nothing was saved.
    EXPECT_EQ(RegReadString(QString::fromLatin1(kUserPalOptKey), QString::fromLatin1(kUserPalOptSection),
                            QStringLiteral("ChangeQUARDEF"), QString()),
              u"QUARDEF");
    EXPECT_EQ(RegReadInteger(kEditorKey, QStringLiteral("Graphic"), QStringLiteral("UndoStepCount"), -1), -1);
}

// The help number belongs to the current page. The mode counts pages from one: 3 selects page
// index 2, and 7, beyond the pages, leaves that page in place. The last page has no help number
// and gives -1.
TEST_F(OptionDialogs, HelpFollowsThePage)
{
    TDLG_GRF_Umgebung dialog;
    EXPECT_EQ(dialog.GetHelpID(), 3226);
    dialog.SetHelpCtrlClassMode(2);
    EXPECT_EQ(dialog.GetHelpID(), 3227);
    dialog.SetHelpCtrlClassMode(3);
    EXPECT_EQ(dialog.GetHelpID(), 3228);
    dialog.SetHelpCtrlClassMode(7);
    EXPECT_EQ(dialog.Pages->currentIndex(), 2);
    dialog.Pages->setCurrentIndex(3);
    EXPECT_EQ(dialog.GetHelpID(), -1);
}

TEST_F(OptionDialogs, TheJoiningModeChangesOnlyWithOK)
{
    // Option and stored setting start from the same known value 1, so a change to either of them
    // by Cancel would show.
    GraphicEditorOptions().ConnectionBorder = 1;
    RegWriteInteger(kEditorKey, QStringLiteral("SectionTool"), QStringLiteral("ConnectionBorder"), 1);
    WidgetTest::WhenModal([](QWidget* W) {
        auto* dialog = static_cast<TDLG_GRF_SectionToolConfig*>(W);
        EXPECT_TRUE(dialog->RBInner->isChecked());
        dialog->RBCenter->click();
        // A click on a mode already swaps the picture inside the dialog, although the option
        // itself has to wait for OK.
        EXPECT_TRUE(dialog->Im[1]->isVisibleTo(dialog));
        EXPECT_FALSE(dialog->Im[0]->isVisibleTo(dialog));
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(ShowSectionToolConfigDlg(QPoint(300, 300)));
    EXPECT_EQ(GraphicEditorOptions().ConnectionBorder, 1);
    EXPECT_EQ(
        RegReadInteger(kEditorKey, QStringLiteral("SectionTool"), QStringLiteral("ConnectionBorder"), -1), 1);

    WidgetTest::WhenModal([](QWidget* W) {
        auto* dialog = static_cast<TDLG_GRF_SectionToolConfig*>(W);
        dialog->RBContur->click();
        dialog->CBAutoFillSign->setChecked(true);
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(ShowSectionToolConfigDlg(QPoint(300, 300)));
    EXPECT_EQ(GraphicEditorOptions().ConnectionBorder, 4);
    EXPECT_TRUE(GraphicEditorOptions().AutoFillSign);
    EXPECT_EQ(
        RegReadInteger(kEditorKey, QStringLiteral("SectionTool"), QStringLiteral("ConnectionBorder"), -1), 4);
    // The default is false, so only a value that was really stored can satisfy this check.
    EXPECT_TRUE(
        RegReadBool(kEditorKey, QStringLiteral("SectionTool"), QStringLiteral("AutoFillSign"), false));
}

// Sign 2 with colour 0 on white goes in; after a pick on the background side only the background
// may differ. The second run rejects the dialog and expects the variable untouched.
TEST_F(OptionDialogs, TheBackgroundSideTakesOnlyTheBackgroundColour)
{
    int index = 2;
    TWinColor sign = 0;
    TWinColor back = kWinWhite;
    WidgetTest::WhenModal([](QWidget* W) {
        auto* dialog = static_cast<TDlgRaster*>(W);
        EXPECT_EQ(dialog->SignBox->SgnIndex(), 2);
        dialog->RBFCBack->click();
        EXPECT_EQ(dialog->SignColor, 0u) << "switching sides changes no colour";
        dialog->SColorBox->SetSgnIndex(9);
        // Raises the change signal as a pick by the user would, so that ColorChosen runs and takes
        // colour 9 for the checked side.
        emit dialog->SColorBox->OnSgnChange();
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(ShowBrushFillDlg(index, sign, back, QPoint(200, 200)));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(sign, 0u);
    EXPECT_EQ(back, QuarvoColorPalette()->GetColor(9));

    WidgetTest::WhenModal([](QWidget* W) { static_cast<QDialog*>(W)->reject(); });
    TWinColor unchanged = back;
    EXPECT_FALSE(ShowBrushFillDlg(index, sign, unchanged, QPoint(200, 200)));
    EXPECT_EQ(unchanged, back);
}

// Two layers of the section tool: sand on the left, clay on the right.
class TTwoLayers : public IQuarvoSectionToolItems {
public:
    int SectionToolItemCount() const override { return 2; }
    // Item 0 carries sign 2 and the other item sign 6, so a test can tell from the sign index
    // alone which layer was taken.
    TSectionToolItemSign SectionToolItem(int Index) const override
    {
        TSectionToolItemSign item;
        item.SignTab = QStringLiteral("QUARDEF");
        item.LayerSign.MainSigns[0].Index = Index == 0 ? 2 : 6;
        item.LayerSign.MainSigns[0].Quantity = 1;
        item.LayerSign.MainSigns[0].BackColor = WinRGB(255, 255, 0);
        item.LayerSign.MainSignsC = 1;
        return item;
    }
};

// UseLayerFill(false) takes the second layer, hence sign 6. A palette colour chosen afterwards
// goes to the background of this vector fill and marks its colours as user defined.
TEST_F(OptionDialogs, TheJoinedAreaTakesALayerFillOrThePalettes)
{
    TTwoLayers layers;
    QuarvoPtr<TYClass_SignOutLine> result = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    TSectionToolController controller(&layers, result.get());
    ASSERT_TRUE(controller.UseLayerFill(false));
    EXPECT_EQ(result->GetSign()->SignDefs()->SignType(), FTYL_Vector);
    EXPECT_EQ(result->GetSign()->SignDefs()->SignTab(), u"QUARDEF");
    EXPECT_EQ(result->GetSign()->MainSignIndex(), 6);

    ActiveUserPalette()->ColorPalette()->AddColor(QStringLiteral("Red"), WinRGB(255, 0, 0));
    controller.ChoosePaletteColor(1);
    EXPECT_EQ(result->GetSign()->Colors()->BackColor(), WinRGB(255, 0, 0)) << "a vector fill: the background";
    EXPECT_TRUE(result->GetSign()->Colors()->UserDefined());
    EXPECT_EQ(SelectedPaletteIndex(), 1);

    // Without layers there is no fill to take, so the call reports false.
    TSectionToolController none(nullptr, result.get());
    EXPECT_FALSE(none.UseLayerFill(true));

    // The dialog is built directly to look at its controls, and then opened once through
    // ShowSectionToolDlg, which must return true on accept.
    TDlgSectionTool dialog(&layers, result.get());
    EXPECT_EQ(dialog.PaletteGroup->title(), ActiveUserPalette()->PaletteName());
    EXPECT_EQ(dialog.SignBox->SgnStyle(), sbsUsrFill);
    EXPECT_EQ(dialog.ColorBox->EntryCount(), 2);
    WidgetTest::WhenModal([](QWidget* W) { static_cast<QDialog*>(W)->accept(); });
    EXPECT_TRUE(ShowSectionToolDlg(&layers, result.get()));
}

}  // namespace
