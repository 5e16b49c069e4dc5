/*
 * Runs an owner's spell-check handler on each text change of a line edit and paints the faults on
 * a transparent child widget below the text. SpellCheckChanged finds or creates the hook and hands
 * it the handler; from then on textChanged leads to Check, which refills the checker and repaints
 * the overlay. The overlay keeps no marks of its own: it reads the hook's checker while painting,
 * so each change to the checker has to be followed by an update of the overlay.
 */
#include "ui/framework/edits/TQuarvoEditSpellHook.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

class TSpellMarkOverlay : public QWidget {
public:
    TSpellMarkOverlay(QLineEdit* Edit, TQuarvoEditSpellHook* Hook) : QWidget(Edit), FEdit(Edit), FHook(Hook)
    {
        // Clicks in the strip must reach the edit underneath, or the caret could not be placed
        // there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TQuarvoEditSpellChecker* checker = FHook->Checker();
        // The overlay stays visible after the handler is cleared, so a null checker is a normal
        // state here.
        if (!checker || checker->SpellElements.Count() == 0) return;
        QPainter painter(this);
        painter.setFont(FEdit->font());
        const QRect strip = FHook->MarkStrip();
        checker->DrawSpellElements(painter, QRect(strip.x(), 0, strip.width(), strip.height()));
    }

private:
    QLineEdit* FEdit;
    TQuarvoEditSpellHook* FHook;
};

}  // namespace

TQuarvoEditSpellHook::TQuarvoEditSpellHook(QLineEdit* Edit) : QObject(Edit), FEdit(Edit)
{
    FOverlay = new TSpellMarkOverlay(Edit, this);
    FOverlay->setGeometry(MarkStrip());
    FOverlay->show();
    Edit->installEventFilter(this);
    connect(Edit, &QLineEdit::textChanged, this, &TQuarvoEditSpellHook::Check);
}

TQuarvoEditSpellHook::~TQuarvoEditSpellHook() = default;

void TQuarvoEditSpellHook::SetOnEditSpellCheck(TY_EditSpellCheck Handler)
{
    FHandler = std::move(Handler);
    if (!FHandler) {
        FChecker.reset();
        FOverlay->update();
        return;
    }
    if (!FChecker) FChecker = std::make_unique<TQuarvoEditSpellChecker>();
    Check();
}

QRect TQuarvoEditSpellHook::MarkStrip() const
{
    // The text line is centred in the contents; the marks go below it.
    QStyleOptionFrame option;
    option.initFrom(FEdit);
    option.rect = FEdit->rect();
    const QRect contents = FEdit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, FEdit)
                               .marginsRemoved(FEdit->textMargins());
    const int lineHeight = FEdit->fontMetrics().height();
    // With contents at y 2, 22 high, and a 16 pixel line, the text ends at 2 + (22 + 16) / 2 = 21.
    // In an edit 26 high, bottom is 25 and the strip gets 25 - 21 + 1 = 5 rows.
    const int textBottom = contents.y() + (contents.height() + lineHeight) / 2;
    const int bottom = FEdit->rect().bottom();
    // An edit too low for its font would give zero or less; one row keeps the rectangle valid.
    return QRect(contents.x(), textBottom, contents.width(), std::max(1, bottom - textBottom + 1));
}

void TQuarvoEditSpellHook::Check()
{
    if (!FChecker || !FHandler) return;
    // The handler adds to the list, so marks of the previous text have to go first. Content and
    // cursor are set before the call because the handler reads them from the checker.
    FChecker->SpellElements.Clear();
    FChecker->Content = FEdit->text();
    FChecker->CursorPos = FEdit->cursorPosition();
    FHandler(FEdit, *FChecker);
    // Text margins can change without a resize or font event, so the strip is measured again with
    // each check.
    FOverlay->setGeometry(MarkStrip());
    FOverlay->raise();
    FOverlay->update();
}

bool TQuarvoEditSpellHook::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FEdit && (Event->type() == QEvent::Resize || Event->type() == QEvent::FontChange))
        FOverlay->setGeometry(MarkStrip());
    return QObject::eventFilter(Watched, Event);
}

TQuarvoEditSpellHook* EditSpellHook(const QLineEdit* Edit)
{
    return Edit ? Edit->findChild<TQuarvoEditSpellHook*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SpellCheckChanged(bool On, const TY_EditSpellCheck& Handler, QLineEdit* Owner)
{
    if (!Owner) return;
    TQuarvoEditSpellHook* hook = EditSpellHook(Owner);
    if (!hook) {
        // Switching off an edit that never had a hook creates none.
        if (!On) return;
        hook = new TQuarvoEditSpellHook(Owner);
    }
    // Switching off keeps the hook with an empty handler, so switching on again adds no second
    // overlay, filter or connection.
    hook->SetOnEditSpellCheck(On ? Handler : TY_EditSpellCheck());
}
