// The spell-check hook of the line edits: the owner's handler fills a
// checker after every change, and an overlay child of the edit underlines
// the faults in the strip below the text line. The overlay keeps the
// edit's own painting untouched, which a subclassed paintEvent of
// QLineEdit could not do without drawing the text twice.
#pragma once

#include "core/TY_ValidInfo.h"

#include <QObject>
#include <QRect>

#include <memory>

class QLineEdit;
class QWidget;

class TQuarvoEditSpellHook : public QObject {
    Q_OBJECT
public:
    // Owned by Edit (its QObject child).
    explicit TQuarvoEditSpellHook(QLineEdit* Edit);
    ~TQuarvoEditSpellHook() override;

    // Assigning creates the checker and checks at once; an empty handler
    // frees it.
    void SetOnEditSpellCheck(TY_EditSpellCheck Handler);
    const TY_EditSpellCheck& OnEditSpellCheck() const { return FHandler; }
    // Null while no handler is set.
    TQuarvoEditSpellChecker* Checker() const { return FChecker.get(); }
    // The strip below the text line, in the edit's coordinates.
    QRect MarkStrip() const;
    void Check();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLineEdit* FEdit;
    QWidget* FOverlay = nullptr;
    TY_EditSpellCheck FHandler;
    std::unique_ptr<TQuarvoEditSpellChecker> FChecker;
};

// (on, handler, owner): assigns the handler to the edit's hook when On, else
// clears it; the hook is created on first use.
void SpellCheckChanged(bool On, const TY_EditSpellCheck& Handler, QLineEdit* Owner);
// The edit's hook, or null.
TQuarvoEditSpellHook* EditSpellHook(const QLineEdit* Edit);
