/*
 * Drives real widgets and free functions of the controls layer and compares what they return, show
 * or post: centre lookup, context help, sub forms, menu texts, system queries, image lists and
 * small controls. The help tests install a receiver, click keys, deliver the queued codes with
 * sendPostedEvents and compare the collected pairs in order. Receiver, main form, bridge events
 * and default locale are shared by the whole process, so the tests that change them put them back;
 * otherwise later tests would start from the wrong state or reach locals that are gone.
 */
#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// QRect::center() is not used because it works from the inclusive right edge: for left 100 and
// width 400 it gives 299, while this gives 300.
QPoint CentreOf(const QRect& R)
{
    return QPoint(R.left() + R.width() / 2, R.top() + R.height() / 2);
}

TEST(UIBridge, ActiveCentreFromTheEventElseTheMainFormElseTheScreen)
{
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // The first expectations hold only while no event is installed, so leftovers from another test
    // end this one here.
    ASSERT_FALSE(bridge.UIOnGetCurrentActiveCenter);
    EXPECT_EQ(bridge.UICurrentActiveForm(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(bridge.UICurrentActiveCenter(), CentreOf(screen)) << "no event and no main form";

    QWidget main;
    main.setGeometry(100, 120, 400, 300);
    main.show();
    // The frame may get its final place and borders only when the window is really on screen, so
    // frameGeometry is read after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QuarvoApplication::SetMainForm(&main);
    // The centre is that of the frame including title bar and borders. Without any borders it
    // would be (300, 270) for the geometry set above.
    EXPECT_EQ(bridge.UICurrentActiveCenter(), CentreOf(main.frameGeometry()));

    // The main form is still set here, so this also shows that the event wins over it.
    bridge.UIOnGetCurrentActiveCenter = [] { return QPoint(7, 9); };
    bridge.UIOnGetCurrentActiveForm = [&main]() -> QObject* { return &main; };
    EXPECT_EQ(bridge.UICurrentActiveCenter(), QPoint(7, 9));
    EXPECT_EQ(bridge.UICurrentActiveForm(), &main);
    // The second event refers to the local main widget, so the events are cleared while that
    // widget still exists.
    bridge.ClearEvents();
    EXPECT_FALSE(bridge.UIOnGetCurrentActiveForm);
    EXPECT_TRUE(bridge.UIMainFormGeometry) << "the main-form geometry is no event and stays";
    // The widget dies at the end of the test, and the first expectations here need a process
    // without a main form.
    QuarvoApplication::SetMainForm(nullptr);
}

// A widget that takes F1 itself (as an editor binding the key would).
class F1Taker : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Accepting the event keeps it from going on to the parent, which is what marks the key as
    // taken. Other keys get the normal edit behaviour.
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (Event->key() == Qt::Key_F1) {
            ++Taken;
            Event->accept();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    }

public:
    int Taken = 0;
};

// Its topic differs from the 56 that the plain windows post, so the expected pair shows which of
// the two was used.
class SubFormWithTopic : public TQuarvoSubForm {
public:
    qint32 GetHelpID() const override { return 576; }
};

TEST(ContextHelp, FOneThatNoWidgetTookOpensTheHelpOnceInEveryWindow)
{
    std::vector<std::pair<int, qint64>> posted;
    // The receiver writes into the local vector by reference, so it has to be removed before the
    // test returns.
    SetQuarvoMainFormMessageReceiver([&posted](int Code, qint64 Param) { posted.emplace_back(Code, Param); });
    // A plain dialog and a plain window with the focus in an edit; a form of
    // the program with its own topic; a window whose edit takes F1 itself.
    QDialog dialog;
    auto* dialogEdit = new QLineEdit(&dialog);
    QWidget window;
    auto* windowEdit = new QLineEdit(&window);
    SubFormWithTopic form;
    auto* formEdit = new QLineEdit(&form);
    QWidget taking;
    auto* taker = new F1Taker(&taking);
    struct Case {
        const char* Name;
        QWidget* Target;
        Qt::KeyboardModifiers Modifiers;
        std::vector<std::pair<int, qint64>> Expected;
    };
    // Expected is compared whole and in order. A key handled both by the form and by a general
    // handler would post two pairs and fail, which is how "once" is checked.
    const std::vector<Case> cases = {
        {"plain dialog", dialogEdit, Qt::NoModifier, {{83, 56}}},
        {"plain dialog, Alt", dialogEdit, Qt::AltModifier, {{42, 0}}},
        {"plain dialog, Ctrl", dialogEdit, Qt::ControlModifier, {}},
        {"plain window itself", &window, Qt::NoModifier, {{83, 56}}},
        {"plain window's edit", windowEdit, Qt::NoModifier, {{83, 56}}},
        {"form: its topic, not a second time", formEdit, Qt::NoModifier, {{83, 576}}},
        {"form, Alt: one toggle", formEdit, Qt::AltModifier, {{42, 0}}},
        {"a widget that took it", taker, Qt::NoModifier, {}},
    };
    for (const Case& c : cases) {
        // The vector is shared by the cases, so codes of the previous case must not count for this
        // one.
        posted.clear();
        QTest::keyClick(c.Target, Qt::Key_F1, c.Modifiers);
        QCoreApplication::sendPostedEvents();  // the codes are posted
        EXPECT_EQ(posted, c.Expected) << c.Name;
    }
    // Nothing posted could also mean that the key never arrived. The count proves that the edit
    // got it, exactly once.
    EXPECT_EQ(taker->Taken, 1);
    // Other keys pass untouched.
    posted.clear();
    // F2 checks another function key, and the typed letters check that ordinary input still
    // reaches the edit.
    QTest::keyClick(dialogEdit, Qt::Key_F2);
    QTest::keyClicks(windowEdit, QStringLiteral("ab"));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(windowEdit->text(), QStringLiteral("ab"));
    SetQuarvoMainFormMessageReceiver(nullptr);
}

TEST(SubForm, HelpKeysPlacementAndPanels)
{
    std::vector<std::pair<int, qint64>> posted;
    SetQuarvoMainFormMessageReceiver([&posted](int Code, qint64 Param) { posted.emplace_back(Code, Param); });
    TQuarvoSubForm form;
    // Three keys are clicked before the queue is delivered, so the comparison covers the order of
    // the codes as well as the silence of the third key.
    QTest::keyClick(&form, Qt::Key_F1);
    QTest::keyClick(&form, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(&form, Qt::Key_F1, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents();  // the codes are posted
    EXPECT_EQ(posted, (std::vector<std::pair<int, qint64>>{{83, 56}, {42, 0}})) << "Ctrl+F1 does nothing";
    SetQuarvoMainFormMessageReceiver(nullptr);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.ShowNearFullScreen();
    // The window keeps 30 pixels free on each side, so a screen of 800 x 600 gives a window of 740
    // x 540 at (30, 30).
    EXPECT_EQ(form.geometry(), screen.adjusted(30, 30, -30, -30));

    // A panel found only inside a frame owned by the window.
    auto* frame = new QFrame(&form);
    // The panel sits two levels below the frame and three below the form, so a search among direct
    // children would miss it.
    auto* inner = new QWidget(frame);
    auto* panel = new TQuarvoPanel(inner);
    panel->setObjectName(QStringLiteral("PropPanel"));
    auto* own = new TQuarvoPanel(&form);
    own->setObjectName(QStringLiteral("OwnPanel"));
    EXPECT_EQ(form.FindPanel(QStringLiteral("PropPanel")), panel);
    EXPECT_EQ(form.FindPanel(QStringLiteral("OwnPanel")), own);
    EXPECT_EQ(form.FindPanel(QStringLiteral("None")), nullptr);

    form.resize(200, 100);
    // One negative coordinate is enough for a refusal, although 50 is a usable value.
    EXPECT_FALSE(form.MoveToPosition(QPoint(-1, 50), ewpt_Center));
    // The point comes back unchanged only if the screen has room for 200 x 100 at (300, 300), that
    // is at least 500 x 400. On a smaller one the window would be pushed back inside.
    ASSERT_TRUE(form.MoveToPosition(QPoint(300, 300), ewpt_TopLeft));
    EXPECT_EQ(form.pos(), QPoint(300, 300));
}

TEST(MenuItems, CaptionAndShortcutFromOneText)
{
    // The item starts with both a caption and a shortcut, so that a call which wrongly clears or
    // keeps one of them shows.
    QAction item;
    item.setText(QStringLiteral("Old"));
    item.setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    SetMenuItemCaption(&item, QString());
    EXPECT_EQ(item.text(), QStringLiteral("Old")) << "an empty text changes nothing";
    // The text is cut at "|s": what stands before it becomes the caption with its ampersand kept,
    // what follows becomes the shortcut.
    SetMenuItemCaption(&item, QStringLiteral("&Copy|sCtrl+C"));
    EXPECT_EQ(item.text(), QStringLiteral("&Copy"));
    EXPECT_EQ(item.shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    // The caption is the same as before, so the only effect to see is that Ctrl+C goes away.
    SetMenuItemCaption(&item, QStringLiteral("&Copy"));
    EXPECT_EQ(item.text(), QStringLiteral("&Copy"));
    EXPECT_TRUE(item.shortcut().isEmpty());
}

TEST(SystemFunctions, MemoryLocaleAndAssociations)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVO_WINDOWFUNCTIONS_TEST_ASAN
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(QUARVO_WINDOWFUNCTIONS_TEST_ASAN)
    // The sanitizer's allocator keeps no malloc statistics.
    const qint64 before = GetAllocatedMemory();
    // The block is 16,777,216 bytes. The growth is tested with "at least" because the allocator
    // may add its own overhead.
    auto block = std::make_unique<char[]>(16 << 20);
    block[0] = 1;
    EXPECT_GE(GetAllocatedMemory() - before, qint64(16 << 20));
    block.reset();
#endif
    EXPECT_GT(GetFreeAddressSpace(), 0);
    // The main window does this when its start-up ends. None runs here, so the test records the
    // value itself before it asks for headroom and percentage.
    RecordStartupFreeAddressSpace();
    EXPECT_GT(GetMemoryHeadroom(), 0);
    EXPECT_GE(GetMemoryUsagePercent(), 0);
    EXPECT_LE(GetMemoryUsagePercent(), 100);

    // A default-constructed QLocale takes the current default, so this keeps the value that is put
    // back after the two checks.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(UsesUSMeasurement());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_FALSE(UsesUSMeasurement());
    QLocale::setDefault(saved);
    EXPECT_TRUE(IsWindowsVistaOrLater());

    EXPECT_FALSE(HasFileAssociation(QString()));
    EXPECT_FALSE(HasFileAssociation(QStringLiteral(".no-such-type-of-file")));
    // A file that does not exist gives a null picture, not a placeholder as the image lists do.
    EXPECT_TRUE(CreateBitmapFromFileIcon(QStringLiteral("/no/such/file"), 32, 32).isNull());
    EXPECT_TRUE(CreateBitmapFromIconFile(QStringLiteral("/no/such/icon.ico")).isNull());
}

TEST(ImageLists, SixteenListsAndPlaceholdersForMissingArtwork)
{
    // The loop below reads the global lists, so the test stops here if they were not created.
    ASSERT_TRUE(GlobalImageListsCreated());
    const struct {
        TQuarvoImageListKind Kind;
        QSize Size;
    } lists[] = {{qil_Modules, {64, 64}},    {qil_Methods, {48, 48}}, {qil_Properties, {16, 16}},
                 {qil_GlyphPairs, {36, 18}}, {qil_Toolbar, {18, 18}}, {qil_States, {16, 16}},
                 {qil_Images24, {24, 24}},   {qil_Images64, {64, 64}}};
    for (const auto& l : lists) {
        const TQuarvoImageList& list = QuarvoImages(l.Kind);
        EXPECT_EQ(list.Size(), l.Size) << list.Name().toStdString();
        // An index past the end still gives a picture of the full size: qil_States holds 5
        // pictures and yet returns a 16 x 16 one for 139. Only the negative index gives a null
        // picture.
        const QPixmap image = list.Pixmap(139);
        EXPECT_FALSE(image.isNull()) << list.Name().toStdString();
        EXPECT_EQ(image.size(), l.Size) << list.Name().toStdString();
        EXPECT_TRUE(list.Pixmap(-1).isNull());
    }
    // Placeholders differ by index, so that a window tells them apart.
    EXPECT_NE(QuarvoImages(qil_Methods).Pixmap(81).toImage(), QuarvoImages(qil_Methods).Pixmap(82).toImage());
    // The check states are drawn, not placeholders: 1 to 4 differ.
    const TQuarvoImageList& states = QuarvoImages(qil_States);
    EXPECT_EQ(states.Count(), 5);
    EXPECT_NE(states.Pixmap(1).toImage(), states.Pixmap(2).toImage());
    EXPECT_NE(states.Pixmap(1).toImage(), states.Pixmap(3).toImage());
    // A glyph pair: enabled and disabled picture.
    const QIcon glyph = QuarvoGlyphPairIcon(48);
    // A cell of the pair list is 36 x 18, so each of the two states gets a picture of 18 x 18.
    EXPECT_FALSE(glyph.pixmap(QSize(18, 18), QIcon::Normal).isNull());
    EXPECT_FALSE(glyph.pixmap(QSize(18, 18), QIcon::Disabled).isNull());

    // A strip is cut by the list's width.
    TQuarvoImageList cut(QStringLiteral("T"), QSize(16, 16));
    // A strip 48 wide cut by 16 gives three pictures. A null strip is refused with false.
    QPixmap strip(48, 16);
    strip.fill(Qt::red);
    EXPECT_TRUE(cut.AddStrip(strip, false));
    EXPECT_EQ(cut.Count(), 3);
    EXPECT_FALSE(cut.AddStrip(QPixmap(), false));
    EXPECT_TRUE(LoadPngResourceBitmap(QStringLiteral("NOSUCHRESOURCE")).isNull());
}

TEST(Controls, CaptionPanelPopupMenuAndSpeedButton)
{
    TQuarvoCaptionPanel panel;
    panel.resize(200, 40);
    panel.SetHAlignment(Qt::AlignRight);
    panel.SetVAlignment(Qt::AlignTop);
    // The first offset counts from the side and the second from the top, as the two expectations
    // on the label show.
    panel.SetTextOffsets(6, 4);
    panel.SetCaption(QStringLiteral("Layers"));
    const QRect label = panel.CaptionLabel()->geometry();
    EXPECT_EQ(label.top(), 4);
    // The caption's width depends on the font, so it is read back instead of written as a number.
    // The text ends 6 pixels before the right edge at 200.
    EXPECT_EQ(label.left(), 200 - panel.CaptionLabel()->GetRect().width() - 6);
    int clicks = 0;
    panel.OnClick = [&clicks] { ++clicks; };
    // The click goes to the label, a widget of its own that covers part of the panel, so it has to
    // be passed on to reach OnClick.
    QTest::mouseClick(panel.CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "a click on the caption is a click on the panel";

    TQuarvoPopupMenu menu;
    int chosen = 0;
    QAction* parent = menu.AddPopupItem(QStringLiteral("View"), false, true, nullptr, 1, -1);
    // The item is given a parent, so it lands in that item's submenu, and the number 2 reappears
    // in its object name "M2".
    QAction* sub = menu.AddPopupItem(
        QStringLiteral("Grid"), false, true, [&chosen] { chosen = 2; }, 2, 5, parent);
    EXPECT_EQ(sub->objectName(), QStringLiteral("M2"));
    EXPECT_EQ(menu.actions().size(), 1) << "the item went under its parent";
    EXPECT_FALSE(menu.HasCheckedItems());
    menu.AddSeparatorLine();
    // The first flag is true here and false for the earlier items, which is what turns
    // HasCheckedItems to true.
    menu.AddPopupItem(QStringLiteral("Snap"), true, false, nullptr, 3, -1);
    EXPECT_TRUE(menu.HasCheckedItems());
    // Triggering the action runs its callback without opening the menu, which would wait for a
    // user.
    sub->trigger();
    EXPECT_EQ(chosen, 2);

    QWidget owner;
    // The position runs along with the calls. Each button is 24 wide and is followed by a gap of
    // 4, so it goes from 4 to 32 and then to 60, where a third button would start.
    int running = 4;
    TQuarvoSpeedButton* first = CreateViewSettingsSpeedButton(&owner, 2, running, false, 10, 1651, nullptr);
    TQuarvoSpeedButton* second = CreateViewSettingsSpeedButton(&owner, 2, running, false, 11, 1651, nullptr);
    EXPECT_EQ(first->geometry(), QRect(4, 2, 24, 24));
    EXPECT_EQ(second->x(), 32);
    EXPECT_EQ(running, 60);
    EXPECT_EQ(first->toolTip(), QStringLiteral("OK"));
    TQuarvoSpeedButton grouped(&owner);
    grouped.QuarvoSetup(0, 0, nullptr, 10, 1651, 7, 1);
    EXPECT_TRUE(grouped.isCheckable());
}

}  // namespace
