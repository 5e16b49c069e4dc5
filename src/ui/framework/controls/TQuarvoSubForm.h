// The base of the program's windows: help on F1, placement at a screen point
// or on the active window, and the hooks for language and unit-system
// changes. TQuarvoDlgForm is the base of the modal dialogs.
#pragma once

#include "core/TY_QuarvoDialogs.h"

#include <QDialog>

class TQuarvoPanel;

class TQuarvoSubForm : public QDialog {
    Q_OBJECT
public:
    explicit TQuarvoSubForm(QWidget* Parent = nullptr, Qt::WindowFlags Flags = {});

    // Descendants set hints and control tags, and captions from the string
    // resources.
    virtual void CreateHintsAndTags() {}
    virtual void SetControlText() {}
    virtual void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) { Q_UNUSED(HelpCtrlClassMode); }
    // The window's help topic; -1 for none.
    virtual qint32 GetHelpID() const { return -1; }
    // Shows GetHelpID, or the general topic 56 without one.
    virtual void CallHelp();
    virtual void BeforeLanguageChanged() {}
    virtual void AfterLanguageChanged() {}
    virtual void LanguageChanged();
    virtual void UnitSystemChanged() {}

    QPoint GetCenterPos() const;
    QPoint GetLeftTopPos() const { return pos(); }
    // Placed at the screen point (see CalcWindowPosition); false when the
    // point gives no position.
    bool MoveToPosition(QPoint Point, TEW_PosType PosType);
    // Centred on the window the user works in.
    void MoveToParentCenter();
    // 30 pixels from every edge of the screen.
    void ShowNearFullScreen();
    // The panel of that name: among the window's own children first, then
    // depth first below each of them.
    TQuarvoPanel* FindPanel(const QString& Name) const;
    // The window blends in when shown and out when hidden, with the modal
    // blends of the transition effects (nothing while they are off or freed).
    void AddModalTransition() { FModalTransition = true; }
    bool HasModalTransition() const { return FModalTransition; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    bool FModalTransition = false;
};

class TQuarvoDlgForm : public TQuarvoSubForm {
    Q_OBJECT
public:
    using TQuarvoSubForm::TQuarvoSubForm;
};

// A dialog that Enter closes through its check and Escape cancels, also
// while a control that would take the keys itself (a memo, a check box)
// has the focus: the controls given to WatchEnterEscape.
class TQuarvoEnterDlgForm : public TQuarvoDlgForm {
    Q_OBJECT
public:
    using TQuarvoDlgForm::TQuarvoDlgForm;
    // Accepts the dialog when its entries pass their check; false (and the
    // dialog stays open) otherwise.
    virtual bool TryAccept() = 0;

protected:
    void WatchEnterEscape(QWidget* Control);
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
