// The window transitions: slides of the main window's panels, blends of method
// windows and modal forms, wipes when a method window closes or another one
// comes up. Each effect is on only when the system configuration's
// UserInterfaceEffects is set; off, a window is shown or hidden at once.
// Hiding never waits for an effect: the window is hidden immediately and a
// grabbed image of it plays the effect, so callers see the same state with
// and without effects.
#pragma once

class QWidget;

enum class TQuarvoTransitionKind { Slide, Blend, Wipe };
enum class TQuarvoTransitionDirection { None, Left, Right, Inwards };

struct TQuarvoTransitionEffect {
    TQuarvoTransitionKind Kind = TQuarvoTransitionKind::Blend;
    TQuarvoTransitionDirection Direction = TQuarvoTransitionDirection::None;
    // Slides: the panel moves in (true) or out.
    bool SlideIn = false;
    int DurationMs = 0;
    // Wipes: the width of the soft band at the moving edge, 0 for a hard edge.
    int BandWidth = 0;
    bool Enabled = false;

    // Shows the widget (a window or a child), playing the effect when enabled.
    void ShowWidget(QWidget* Target) const;
    // Hides the widget at once; an enabled effect plays on an image of it.
    void HideWidget(QWidget* Target) const;
    bool Plays() const;
    // The effect alone, for a widget being shown (from its show event: it
    // starts at the effect's first state) or being hidden (from its hide
    // event: an image of it plays the effect).
    void PlayShowOn(QWidget* Target) const;
    void PlayHideOf(QWidget* Target) const;
};

struct TQuarvoTransitionEffects {
    TQuarvoTransitionEffect PanelSlideIn;
    TQuarvoTransitionEffect PanelSlideOut;
    TQuarvoTransitionEffect MethodBlend;
    TQuarvoTransitionEffect ModalBlend1;
    TQuarvoTransitionEffect ModalBlend2;
    TQuarvoTransitionEffect CloseWipe;
    TQuarvoTransitionEffect SwitchWipe;
};

// Creates the effects once, on when Enabled. The overload without argument
// takes the system configuration's UserInterfaceEffects (off without a
// configuration). Another call replaces them.
void CreateTransitionEffects(bool Enabled);
void CreateTransitionEffects();
void FreeTransitionEffects();
// Null before CreateTransitionEffects and after FreeTransitionEffects.
const TQuarvoTransitionEffects* QuarvoTransitionEffects();
