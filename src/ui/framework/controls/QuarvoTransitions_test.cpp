/*
 * Checks the settings of the effects, the state widgets are left in with effects off and on, and
 * the freeing of the pictures that play a hide. The effects table is global, so each test that
 * creates one also frees it, and the first test relies on none being there at its start. Effects
 * that are off are checked at once, those that are on by polling with a time limit. The children
 * used are alike, 100 x 80 at (20, 10), so one expected end state fits every effect.
 */
#include "ui/framework/controls/QuarvoTransitions.h"

#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using K = TQuarvoTransitionKind;
using D = TQuarvoTransitionDirection;

// Ties the global table to a scope, so it is freed even when an ASSERT leaves the test early.
// Scopes must not be nested: the inner one would free the table the outer one still needs.
struct ScopedTransitionEffects {
    explicit ScopedTransitionEffects(bool Enabled) { CreateTransitionEffects(Enabled); }
    ~ScopedTransitionEffects() { FreeTransitionEffects(); }
};

// Every effect of the table, by name, for the tables of the tests.
std::vector<std::pair<const char*, const TQuarvoTransitionEffect*>> AllTransitionEffects()
{
    // Needs an existing table, since the pointer is dereferenced unchecked. The pointers returned
    // are good until that table is replaced or freed.
    const TQuarvoTransitionEffects* e = QuarvoTransitionEffects();
    return {{"panel slide in", &e->PanelSlideIn}, {"panel slide out", &e->PanelSlideOut},
            {"method blend", &e->MethodBlend},    {"modal blend 1", &e->ModalBlend1},
            {"modal blend 2", &e->ModalBlend2},   {"close wipe", &e->CloseWipe},
            {"switch wipe", &e->SwitchWipe}};
}

// The tests put no labels of their own below the parent, so each label found is the picture of a
// running hide.
int TransitionImagesBelow(const QWidget& Parent)
{
    return int(Parent.findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size());
}

TEST(TransitionEffects, TableOfEffectsFollowsTheSwitch)
{
    EXPECT_EQ(QuarvoTransitionEffects(), nullptr);
    {
        ScopedTransitionEffects on(true);
        struct Row {
            K Kind;
            D Direction;
            bool SlideIn;
            int Duration, Band;
        };
        // The rows follow the order of AllTransitionEffects; they are compared by position, not by
        // name.
        const Row expected[] = {{K::Slide, D::Right, true, 500, 0}, {K::Slide, D::Left, false, 500, 0},
                                {K::Blend, D::None, false, 300, 0}, {K::Blend, D::None, false, 400, 0},
                                {K::Blend, D::None, false, 400, 0}, {K::Wipe, D::Inwards, false, 300, 0},
                                {K::Wipe, D::Left, false, 200, 10}};
        const auto effects = AllTransitionEffects();
        // ASSERT, not EXPECT: the loop below indexes expected with the positions of effects.
        ASSERT_EQ(effects.size(), std::size(expected));
        for (size_t i = 0; i < effects.size(); ++i) {
            const TQuarvoTransitionEffect& e = *effects[i].second;
            EXPECT_EQ(e.Kind, expected[i].Kind) << effects[i].first;
            EXPECT_EQ(e.Direction, expected[i].Direction) << effects[i].first;
            EXPECT_EQ(e.SlideIn, expected[i].SlideIn) << effects[i].first;
            EXPECT_EQ(e.DurationMs, expected[i].Duration) << effects[i].first;
            EXPECT_EQ(e.BandWidth, expected[i].Band) << effects[i].first;
            EXPECT_TRUE(e.Enabled) << effects[i].first;
        }
    }
    // The scope has ended, so its destructor must have emptied the global pointer.
    EXPECT_EQ(QuarvoTransitionEffects(), nullptr);
    // Without a system configuration there is no switch set: all off.
    CreateTransitionEffects();
    for (const auto& [name, e] : AllTransitionEffects())
        EXPECT_FALSE(e->Enabled) << name;
    // The overload without argument is not wrapped by ScopedTransitionEffects, so the table is
    // freed by hand.
    FreeTransitionEffects();
}

TEST(TransitionEffects, OffShowsAndHidesAtOnceAndLeavesNothingBehind)
{
    ScopedTransitionEffects off(false);
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    for (const auto& [name, e] : AllTransitionEffects()) {
        // Destroyed at the end of each round, so no child is left below the parent for the next
        // effect.
        QWidget child(&parent);
        child.setGeometry(20, 10, 100, 80);
        child.hide();
        e->ShowWidget(&child);
        EXPECT_TRUE(child.isVisible()) << name;
        // The next three checks match the three kinds: a slide would have moved the child, a wipe
        // masked it and a blend given it a graphics effect.
        EXPECT_EQ(child.pos(), QPoint(20, 10)) << name;
        EXPECT_TRUE(child.mask().isEmpty()) << name;
        EXPECT_EQ(child.graphicsEffect(), nullptr) << name;
        e->HideWidget(&child);
        EXPECT_FALSE(child.isVisible()) << name;
        // Checked without waiting, because an effect that is off must not make a picture at all.
        EXPECT_EQ(TransitionImagesBelow(parent), 0) << name;
    }
}

// Only the state the effects end in can be checked here: without a
// compositor nothing shows how they look. Every effect plays at the same
// time, each on a child of its own, so that the test waits for the longest
// effect, not for all of them one after the other (5 s).
TEST(TransitionEffects, OnEndInTheSameStateAsOff)
{
    ScopedTransitionEffects on(true);
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    const auto effects = AllTransitionEffects();
    // Declared after parent and so destroyed before it. In the other order the parent would delete
    // the children first and the unique_ptrs would delete them again.
    std::vector<std::unique_ptr<QWidget>> children;
    for (const auto& [name, e] : effects) {
        children.push_back(std::make_unique<QWidget>(&parent));
        QWidget& child = *children.back();
        child.setGeometry(20, 10, 100, 80);
        child.hide();
        e->ShowWidget(&child);
        EXPECT_TRUE(child.isVisible()) << name << ": shown at once, the effect plays on it";
    }
    // Settled means that no kind has left a trace: position restored, mask cleared, opacity effect
    // removed.
    auto settled = [](const QWidget& Child) {
        return Child.pos() == QPoint(20, 10) && Child.mask().isEmpty() && !Child.graphicsEffect();
    };
    // The result is not used here; the loop below checks each child again and so names the effect
    // that did not settle. The longest effect lasts 500 ms, well inside the 3000 ms limit.
    QTest::qWaitFor(
        [&] {
            return std::all_of(children.begin(), children.end(), [&](const auto& c) { return settled(*c); });
        },
        3000);
    for (size_t i = 0; i < effects.size(); ++i)
        EXPECT_TRUE(settled(*children[i])) << effects[i].first;
    // The hides start together as well, so up to seven pictures lie below the parent at once.
    for (size_t i = 0; i < effects.size(); ++i) {
        effects[i].second->HideWidget(children[i].get());
        EXPECT_FALSE(children[i]->isVisible())
            << effects[i].first << ": hidden at once, an image plays the effect";
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The pictures go through deleteLater. Sending the deferred deletes here carries them
            // out although no main event loop is running.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return TransitionImagesBelow(parent) == 0;
        },
        3000))
        << TransitionImagesBelow(parent) << " images are left after the effects";
}

// The picture that plays a window's hiding is a window the main window
// owns: a program that ends while it plays frees it with the main window.
TEST(TransitionEffects, AWindowsHidingPictureGoesWithTheMainWindow)
{
    ScopedTransitionEffects on(true);
    auto main = std::make_unique<QWidget>();
    main->resize(300, 200);
    // Must come before HideWidget, which takes the picture's owner from the registered main form
    // at that moment.
    QuarvoApplication::SetMainForm(main.get());
    QWidget dialog;
    dialog.resize(200, 100);
    dialog.show();
    // No events are processed between here and the deletion of the main window, so the 400 ms
    // blend cannot finish and free the picture first.
    QuarvoTransitionEffects()->ModalBlend1.HideWidget(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    // A window with a parent is still among that parent's children, so the picture is found here
    // although it is a window of its own.
    const QList<QLabel*> pictures = main->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures.first()->isWindow());
    // The QPointer turns null when the label is deleted, which makes the deletion visible without
    // touching freed memory.
    QPointer<QLabel> picture = pictures.first();
    // Unregistered before the deletion, so the application is not left with a main form that no
    // longer exists.
    QuarvoApplication::SetMainForm(nullptr);
    main.reset();
    EXPECT_TRUE(picture.isNull());
}

// Takes one form through three situations: no table, a table that is off and a table that is on.
// The transition is added once at the start and stays on the form throughout.
TEST(TransitionEffects, ModalTransitionOfAFormUsesTheEffectsOnlyWhileTheyExist)
{
    TQuarvoSubForm form;
    EXPECT_FALSE(form.HasModalTransition());
    form.AddModalTransition();
    EXPECT_TRUE(form.HasModalTransition());
    form.resize(200, 100);
    // No effects created: a plain show and hide.
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowOpacity(), 1.0);
    form.hide();
    {
        ScopedTransitionEffects off(false);
        form.show();
        // Checked right after show(): with the effects off there must be no fade, not even a short
        // one.
        EXPECT_EQ(form.windowOpacity(), 1.0);
        form.hide();
        EXPECT_FALSE(form.isVisible());
    }
    {
        ScopedTransitionEffects on(true);
        // Taken before the show. The form is a top-level widget even while hidden, so it counts
        // here and after the hide, and any surplus is the picture.
        const int windows = int(QApplication::topLevelWidgets().size());
        form.show();
        // The form has to be fully opaque again before it is hidden, so the fade in and the fade
        // out do not overlap.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.windowOpacity() == 1.0; }, 3000));
        form.hide();
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return int(QApplication::topLevelWidgets().size()) == windows;
            },
            3000))
            << "the faded image of the form is freed";
    }
}

}  // namespace
