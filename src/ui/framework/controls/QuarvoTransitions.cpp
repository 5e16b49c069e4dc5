/*
 * Animates widgets as they are shown and hidden: slides move the position, blends change the
 * opacity and wipes change the mask. A show animates the widget itself, while a hide animates a
 * label holding its picture, which is freed at the end. The settings of the effects sit in one
 * table behind a static unique_ptr, which is created, replaced and freed as a whole. Running
 * animations do not refer back to that table, so it may go while they play.
 */
#include "ui/framework/controls/QuarvoTransitions.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<TQuarvoTransitionEffects>& TransitionEffectsInstance()
{
    static std::unique_ptr<TQuarvoTransitionEffects> effects;
    return effects;
}

TQuarvoTransitionEffect MakeTransitionEffect(TQuarvoTransitionKind Kind, TQuarvoTransitionDirection Direction,
                                             bool SlideIn, int DurationMs, int BandWidth, bool Enabled)
{
    TQuarvoTransitionEffect e;
    e.Kind = Kind;
    e.Direction = Direction;
    e.SlideIn = SlideIn;
    e.DurationMs = DurationMs;
    e.BandWidth = BandWidth;
    e.Enabled = Enabled;
    return e;
}

// The part of a widget of that size still shown at Progress (0 to 1) of a
// wipe that takes it away: towards the middle, or towards the left edge.
QRegion WipeRegionAt(const QSize& Size, TQuarvoTransitionDirection Direction, double Progress)
{
    // For a 100 x 80 widget at Progress 0.5, Inwards leaves 50 x 40 at (25, 20). Directions other
    // than Inwards keep the full height and leave the 50 pixels at the left edge.
    const double left = 1.0 - Progress;
    if (Direction == TQuarvoTransitionDirection::Inwards) {
        // An empty mask would show all of it: one pixel stays.
        const int w = std::max(1, int(Size.width() * left)), h = std::max(1, int(Size.height() * left));
        return QRegion((Size.width() - w) / 2, (Size.height() - h) / 2, w, h);
    }
    return QRegion(0, 0, std::max(1, int(Size.width() * left)), Size.height());
}

// An image of the widget in its place, for the effect of a widget already
// hidden; it deletes itself when the effect ends.
QLabel* TransitionImageOf(QWidget* Target)
{
    const QPixmap image = Target->grab();
    QLabel* label = nullptr;
    if (Target->isWindow()) {
        // A window of its own, owned by the main window: a program that ends
        // before the picture's animation does frees it with its window.
        QWidget* main = QuarvoApplication::MainForm();
        // The main window cannot own the picture of its own hiding, so that picture has no parent
        // and is freed by the end of its animation alone.
        label = new QLabel(main != Target ? main : nullptr,
                           Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        label->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        // As a sibling of the target, the label can take the target's geometry unchanged, both
        // being relative to the same parent.
        label = new QLabel(Target->parentWidget());
    }
    // Clicks go through the picture to what lies below, since the widget it shows is already gone
    // for the user.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setPixmap(image);
    label->setGeometry(Target->geometry());
    label->show();
    label->raise();
    return label;
}

// The opacity a widget is drawn with: its window opacity, or for a child an
// opacity effect that is removed again when the animation ends.
QPropertyAnimation* TransitionOpacityAnimation(QWidget* Target)
{
    if (Target->isWindow()) return new QPropertyAnimation(Target, "windowOpacity", Target);
    auto* effect = new QGraphicsOpacityEffect(Target);
    // The widget takes ownership of the effect, and a graphics effect it had before is deleted.
    Target->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", Target);
    QPointer<QWidget> target(Target);
    // Setting a null effect deletes the opacity effect, so the widget is drawn directly again and
    // settles with no effect installed.
    QObject::connect(animation, &QAbstractAnimation::finished, Target, [target] {
        if (target) target->setGraphicsEffect(nullptr);
    });
    return animation;
}

}  // namespace

void TQuarvoTransitionEffect::ShowWidget(QWidget* Target) const
{
    if (!Target) return;
    // The effect starts before show(), so the first frame drawn is already transparent, shifted or
    // masked; the other way round the finished widget could flash up first.
    if (Plays()) PlayShowOn(Target);
    Target->show();
}

// A duration of 0 counts as off, even for an enabled effect.
bool TQuarvoTransitionEffect::Plays() const
{
    return Enabled && DurationMs > 0;
}

void TQuarvoTransitionEffect::PlayShowOn(QWidget* Target) const
{
    if (!Target || !Plays()) return;
    switch (Kind) {
    case TQuarvoTransitionKind::Blend: {
        QPropertyAnimation* animation = TransitionOpacityAnimation(Target);
        animation->setDuration(DurationMs);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        break;
    }
    case TQuarvoTransitionKind::Slide: {
        // The current position is where the slide ends, so the widget must be in its final place
        // before the call.
        const QPoint end = Target->pos();
        // Left starts one width to the right and moves left; other directions start one width to
        // the left. A widget 100 wide at x 20 sliding Right runs from -80 to 20.
        const int shift = Target->width() * (Direction == TQuarvoTransitionDirection::Left ? 1 : -1);
        auto* animation = new QPropertyAnimation(Target, "pos", Target);
        animation->setDuration(DurationMs);
        animation->setStartValue(end + QPoint(shift, 0));
        animation->setEndValue(end);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        break;
    }
    case TQuarvoTransitionKind::Wipe: {
        // The widget is uncovered from the edge the wipe comes from.
        auto* animation = new QVariantAnimation(Target);
        animation->setDuration(DurationMs);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        QPointer<QWidget> target(Target);
        // Copied, because the lambda runs later, when the effect object may already have been
        // replaced or freed.
        const TQuarvoTransitionDirection direction = Direction;
        // Showing runs the hiding wipe backwards: a value of 0.25 asks for the region at 0.75,
        // which leaves a quarter of the width.
        QObject::connect(animation, &QVariantAnimation::valueChanged, Target,
                         [target, direction](const QVariant& v) {
                             if (target)
                                 target->setMask(WipeRegionAt(target->size(), direction, 1.0 - v.toDouble()));
                         });
        // A mask left in place would stay at the size of the last step and clip the widget once it
        // grows.
        QObject::connect(animation, &QAbstractAnimation::finished, Target, [target] {
            if (target) target->clearMask();
        });
        // The smallest region is in place before the first step: 1 x 80 for a 100 x 80 widget
        // going Left, a single pixel for Inwards.
        Target->setMask(WipeRegionAt(Target->size(), Direction, 1.0));
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        break;
    }
    }
}

void TQuarvoTransitionEffect::HideWidget(QWidget* Target) const
{
    if (!Target) return;
    // A widget that is not visible gets no picture. The picture is made before hide(), so it
    // covers the place the widget leaves.
    if (Target->isVisible()) PlayHideOf(Target);
    Target->hide();
}

void TQuarvoTransitionEffect::PlayHideOf(QWidget* Target) const
{
    // Checked before the label is made, so an effect that is off creates nothing that would need
    // freeing.
    if (!Target || !Plays()) return;
    QLabel* image = TransitionImageOf(Target);
    // Each of the three kinds sets this. A new kind has to do the same, because the pointer is
    // used unconditionally after the switch.
    QAbstractAnimation* animation = nullptr;
    switch (Kind) {
    case TQuarvoTransitionKind::Blend: {
        auto* fade = TransitionOpacityAnimation(image);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        animation = fade;
        break;
    }
    case TQuarvoTransitionKind::Slide: {
        auto* move = new QPropertyAnimation(image, "pos", image);
        // Signs are the reverse of the showing slide, as the offset is now the end: a picture 100
        // wide at x 20 going Left ends at -80.
        const int shift = image->width() * (Direction == TQuarvoTransitionDirection::Left ? -1 : 1);
        move->setStartValue(image->pos());
        move->setEndValue(image->pos() + QPoint(shift, 0));
        animation = move;
        break;
    }
    case TQuarvoTransitionKind::Wipe: {
        auto* wipe = new QVariantAnimation(image);
        wipe->setStartValue(0.0);
        wipe->setEndValue(1.0);
        const TQuarvoTransitionDirection direction = Direction;
        QObject::connect(wipe, &QVariantAnimation::valueChanged, image,
                         [image, direction](const QVariant& v) {
                             image->setMask(WipeRegionAt(image->size(), direction, v.toDouble()));
                         });
        animation = wipe;
        break;
    }
    }
    // The cast holds because QPropertyAnimation derives from QVariantAnimation, the class that has
    // setDuration; QAbstractAnimation has none.
    static_cast<QVariantAnimation*>(animation)->setDuration(DurationMs);
    // The animation is a child of the label, so the label must not be deleted directly inside the
    // animation's own signal; deleteLater waits until the signal has returned.
    QObject::connect(animation, &QAbstractAnimation::finished, image, &QObject::deleteLater);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CreateTransitionEffects(bool Enabled)
{
    using K = TQuarvoTransitionKind;
    using D = TQuarvoTransitionDirection;
    auto effects = std::make_unique<TQuarvoTransitionEffects>();
    // Durations are in milliseconds. The panel comes in moving right and goes out moving left, so
    // both slides use the space to its left.
    effects->PanelSlideIn = MakeTransitionEffect(K::Slide, D::Right, true, 500, 0, Enabled);
    effects->PanelSlideOut = MakeTransitionEffect(K::Slide, D::Left, false, 500, 0, Enabled);
    effects->MethodBlend = MakeTransitionEffect(K::Blend, D::None, false, 300, 0, Enabled);
    effects->ModalBlend1 = MakeTransitionEffect(K::Blend, D::None, false, 400, 0, Enabled);
    effects->ModalBlend2 = MakeTransitionEffect(K::Blend, D::None, false, 400, 0, Enabled);
    effects->CloseWipe = MakeTransitionEffect(K::Wipe, D::Inwards, false, 300, 0, Enabled);
    effects->SwitchWipe = MakeTransitionEffect(K::Wipe, D::Left, false, 200, 10, Enabled);
    // The new table is complete before it replaces the old one. Pointers obtained from
    // QuarvoTransitionEffects before this line are dangling after it.
    TransitionEffectsInstance() = std::move(effects);
}

void CreateTransitionEffects()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    auto* system = config ? config->ConfigSystem() : nullptr;
    // The setting is read at this moment; a later change takes effect with the next call.
    CreateTransitionEffects(system && system->UserInterfaceEffects());
}

// Calling this without a table does nothing. Effects already playing run to their end.
void FreeTransitionEffects()
{
    TransitionEffectsInstance().reset();
}

// The table stays owned here: callers must not delete it, nor keep the pointer across a create or
// free.
const TQuarvoTransitionEffects* QuarvoTransitionEffects()
{
    return TransitionEffectsInstance().get();
}
