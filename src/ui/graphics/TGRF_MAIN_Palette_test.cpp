// The user palette from the window: its stored place (off the screen or
// negative: the default place), Palettes' check mark, the palette's closed
// message, and reopening at the next start when it was open.
#include "foundation/config/QuarvoRegistry.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TTool_Palette.h"

#include <QAction>
#include <QScreen>

using namespace GraphicEditorTest;

namespace {

// Drives a real editor window through its palette calls and checks the palette window, the check
// mark of command 230 and the stored PalVisible, PalLeft and PalTop values against each other. The
// fixture opens the window before a test and closes it afterwards; a test may also close and
// reopen it in between to play a restart. The stored values outlive the window, which is what
// carries the palette's state from one opening to the next.
class EditorPalette : public GraphicEditorFixture {
protected:
    EditorPalette() { Open(); }
    ~EditorPalette() override { Close(); }
    void Open()
    {
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window, QSize(700, 500));
    }
    void Close() { CloseEditorWindow(Window); }
    QAction* Palettes() const { return Window->CommandAction(230); }
    void Toggle() { Palettes()->trigger(); }
    static void StorePlace(int Left, int Top)
    {
        RegWriteInteger(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalLeft"), Left);
        RegWriteInteger(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalTop"), Top);
    }
    static bool StoredVisible()
    {
        return RegReadBool(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalVisible"), false);
    }

    std::unique_ptr<TGRF_MAIN> Window;
};

TEST_F(EditorPalette, AStoredPlaceOffTheScreenOrNegativeOpensAtTheDefaultPlace)
{
    const QSize screen = Window->screen()->geometry().size();
    const QPoint defaultPlace = Window->mapToGlobal(QPoint(0, 0));
    struct Case {
        const char* Name;
        int Left, Top;
        QPoint Expected;
    };
    // The limit is the screen's size less 20: with a width of 1920 a left of 1901 lies beyond 1900
    // and counts as 0, while the valid top is kept. Only when both values come out as 0 does the
    // default place apply.
    const Case cases[] = {
        {"on the screen", 120, 80, {120, 80}},
        {"both negative", -5, -5, defaultPlace},
        {"left negative", -5, 90, {0, 90}},
        {"left off the screen", screen.width() - 19, 60, {0, 60}},
        {"top off the screen", 40, screen.height() + 100, {40, 0}},
        {"both off the screen", screen.width() * 2, screen.height() * 2, defaultPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StorePlace(c.Left, c.Top);
        Window->ShowPalette();
        ASSERT_NE(Window->PaletteWindow(), nullptr);
        EXPECT_TRUE(Window->PaletteWindow()->isVisible());
        EXPECT_TRUE(Palettes()->isChecked());
        EXPECT_EQ(Window->PaletteWindow()->pos(), c.Expected);
        // Without this the next case would merely raise the open palette, and its stored place
        // would not be read.
        Window->ClosePalette();
        EXPECT_EQ(Window->PaletteWindow(), nullptr);
    }
}

TEST_F(EditorPalette, TheCheckMarkOpensAndClosesAndThePalettesCloseMessageRemovesIt)
{
    Toggle();
    ASSERT_NE(Window->PaletteWindow(), nullptr);
    EXPECT_TRUE(Palettes()->isChecked());
    Toggle();
    EXPECT_EQ(Window->PaletteWindow(), nullptr);
    EXPECT_FALSE(StoredVisible());

    Toggle();
    // Sent by hand while the palette still shows: the message takes away the mark and leaves the
    // window object alone.
    Window->MsgFromPalette(QuarvoCodePaletteTool, QuarvoPaletteToolClosed);
    EXPECT_FALSE(Palettes()->isChecked());
}

TEST_F(EditorPalette, APaletteOpenAtCloseReopensAtTheNextDetailViewStart)
{
    Toggle();
    ASSERT_TRUE(Window->PaletteWindow()->isVisible());
    Close();
    EXPECT_TRUE(StoredVisible());

    Open();
    ASSERT_NE(Window->PaletteWindow(), nullptr);
    EXPECT_TRUE(Window->PaletteWindow()->isVisible());
    EXPECT_TRUE(Palettes()->isChecked());
    // ClosePalette stores true here, as the palette is still showing, so the last check needs the
    // window's close to store the value again without a palette.
    Window->ClosePalette();
    Close();
    Open();
    EXPECT_EQ(Window->PaletteWindow(), nullptr) << "closed before the window: not reopened";
}

}  // namespace
