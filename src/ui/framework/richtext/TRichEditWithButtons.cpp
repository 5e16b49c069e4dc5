/*
 * Connects the buttons and combos to the controller and the box in the constructor, then keeps the
 * two sides in step. A click changes the selection and ends, where a down-state may differ, in
 * RefreshButtons, which reads the states back from the document instead of trusting the click. The
 * buttons also follow the box's cursor and selection signals, while the combos are updated by
 * SetupEdits and by the event filter. Two flags break the loops: FInSetup while the combos are
 * being set, FInChangeParagraph while a list is being rebuilt.
 */
#include "ui/framework/richtext/TRichEditWithButtons.h"

#include "ui/framework/richtext/TQuarvoCharPicker.h"
#include "ui/framework/richtext/TQuarvoColorPopup.h"

#include "core/TY_Resources.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include <stdexcept>

namespace {

QAbstractButton* RichButtonOr(QAbstractButton* Button, QToolButton* Dummy)
{
    return Button ? Button : Dummy;
}

bool RichListIsBullets(const QTextList* List)
{
    // A paragraph outside a list has a null list, which counts as no bullets.
    if (!List) return false;
    const QTextListFormat::Style s = List->format().style();
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle ||
           s == QTextListFormat::ListSquare;
}

// Clears a flag when the scope ends, also through an error.
class TRichFlagGuard {
public:
    // The flag ends as false whatever it was before, so two guards on the same flag must not be
    // nested.
    explicit TRichFlagGuard(bool& Flag) : fFlag(Flag) { fFlag = true; }
    ~TRichFlagGuard() { fFlag = false; }
    // A copy would clear the flag as soon as the copy died, while the first guard still needs it
    // set.
    TRichFlagGuard(const TRichFlagGuard&) = delete;
    TRichFlagGuard& operator=(const TRichFlagGuard&) = delete;

private:
    bool& fFlag;
};

}  // namespace

TRichEditWithButtons::TRichEditWithButtons(const TSchriftArtBtn& aSchriftArtBtn,
                                           const TPositionColorBtn& aPositionBtn, const TFuncBtn& aFuncBtn,
                                           QTextEdit* acxRichEdit, QFontComboBox* acxRichFontCB,
                                           QComboBox* aFontSizeCB)
    : FbtnDummy(std::make_unique<QToolButton>()),
      FcxREController(std::make_unique<TcxREController>(acxRichEdit)), FcxRichEdit(acxRichEdit),
      FcxFontNameCB(acxRichFontCB), FFontSizeCB(aFontSizeCB), FBox(acxRichEdit)
{
    // Raised before any signal is connected or event filter installed; the members already built
    // are released on the way out.
    if (!FcxFontNameCB || !FFontSizeCB) throw std::runtime_error("Fehlermeldung");
    FbtnDummy->setObjectName(QStringLiteral("btnDummy"));
    // Several roles can share this one button, so its down-state means nothing; it only has to
    // accept the calls RefreshButtons makes.
    FbtnDummy->setCheckable(true);
    FbtnDummy->hide();
    QToolButton* d = FbtnDummy.get();
    // From here on no entry of the three button groups is null, so the code below uses them
    // without asking.
    FSchriftArt = {RichButtonOr(aSchriftArtBtn.FbtnBold, d), RichButtonOr(aSchriftArtBtn.FbtnItalic, d),
                   RichButtonOr(aSchriftArtBtn.FbtnUnderline, d),
                   RichButtonOr(aSchriftArtBtn.FbtnSubScript, d),
                   RichButtonOr(aSchriftArtBtn.FbtnSuperScript, d)};
    FPosition = {RichButtonOr(aPositionBtn.FbtnAlignLeft, d), RichButtonOr(aPositionBtn.FbtnAlignCenter, d),
                 RichButtonOr(aPositionBtn.FbtnAlignRight, d), RichButtonOr(aPositionBtn.FbtnFontColor, d),
                 RichButtonOr(aPositionBtn.FbtnBkColor, d)};
    FFunc = {RichButtonOr(aFuncBtn.FbtnParaDot, d), RichButtonOr(aFuncBtn.FbtnParaNumb, d),
             RichButtonOr(aFuncBtn.FbtnIndent, d), RichButtonOr(aFuncBtn.FbtnUnIndent, d),
             RichButtonOr(aFuncBtn.FbtnCharmap, d)};
    FFunc.FbtnIndent->setToolTip(GetResString(5807));
    FFunc.FbtnUnIndent->setToolTip(GetResString(5808));

    TCBController(*FFontSizeCB).FillCBWitValues();
    // Owned here alone, not by the box: the box may go first.
    FColorPopup = std::make_unique<TQuarvoColorPopup>();
    // FColorDest was set when the menu opened: 1 colours the text, any other value the background.
    // The format holds just that one property, so merging leaves font and style alone; without a
    // selection it applies to the text typed next.
    FColorPopup->OnColorChange = [this](TQuarvoColorPopup*, const QColor& Color) {
        QTextCharFormat f;
        if (FColorDest == 1)
            f.setForeground(Color);
        else
            f.setBackground(Color);
        FcxRichEdit->mergeCurrentCharFormat(f);
    };

    auto click = [this](QAbstractButton* b, std::function<void()> Action) {
        if (b != FbtnDummy.get()) connect(b, &QAbstractButton::clicked, this, [Action] { Action(); });
    };
    click(FSchriftArt.FbtnBold, [this] {
        FcxREController->ChangeStyle(fsBold);
        RefreshButtons();
    });
    click(FSchriftArt.FbtnItalic, [this] {
        FcxREController->ChangeStyle(fsItalic);
        RefreshButtons();
    });
    click(FSchriftArt.FbtnUnderline, [this] {
        FcxREController->ChangeStyle(fsUnderline);
        RefreshButtons();
    });
    click(FSchriftArt.FbtnSubScript, [this] { ToggleScript(cfSubscript); });
    click(FSchriftArt.FbtnSuperScript, [this] { ToggleScript(cfSuperscript); });
    click(FPosition.FbtnAlignLeft, [this] {
        FcxREController->SetAlignment(Qt::AlignLeft);
        RefreshButtons();
    });
    click(FPosition.FbtnAlignCenter, [this] {
        FcxREController->SetAlignment(Qt::AlignHCenter);
        RefreshButtons();
    });
    click(FPosition.FbtnAlignRight, [this] {
        FcxREController->SetAlignment(Qt::AlignRight);
        RefreshButtons();
    });
    click(FPosition.FbtnFontColor, [this] { OpenColorPopup(1); });
    click(FPosition.FbtnBkColor, [this] { OpenColorPopup(2); });
    click(FFunc.FbtnParaDot, [this] { ToggleList(true); });
    click(FFunc.FbtnParaNumb, [this] { ToggleList(false); });
    click(FFunc.FbtnIndent, [this] { FcxREController->Indent(); });
    click(FFunc.FbtnUnIndent, [this] { FcxREController->UnIndent(); });
    click(FFunc.FbtnCharmap, [this] { InsertCharacter(); });

    connect(FcxFontNameCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& Font) {
        // currentFontChanged also comes from changes made by code; the flag keeps a font that is
        // merely being shown from being applied to the selection.
        if (!FInSetup) FcxREController->SetFontName(Font.family());
    });
    // textActivated comes from the user's choice, not from setCurrentIndex, so showing a size does
    // not apply it.
    connect(FFontSizeCB, &QComboBox::textActivated, this,
            [this](const QString& Text) { ApplyFontSize(Text); });
    // A list change can move the cursor or selection signals along while it is half done;
    // ToggleList refreshes once itself at the end.
    connect(FcxRichEdit, &QTextEdit::selectionChanged, this, [this] {
        if (!FInChangeParagraph) RefreshButtons();
    });
    connect(FcxRichEdit, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!FInChangeParagraph) RefreshButtons();
    });
    // Qt raises textChanged for formatting too, so a change to bold is reported like typed text.
    connect(FcxRichEdit, &QTextEdit::textChanged, this, [this] {
        if (OnRichEditChange) OnRichEditChange();
    });
    FcxRichEdit->installEventFilter(this);
    // Key events arrive at the box but mouse events at its viewport, so both need the filter.
    FcxRichEdit->viewport()->installEventFilter(this);
}

TRichEditWithButtons::~TRichEditWithButtons()
{
    // FcxRichEdit is a plain pointer and would dangle if the box went first; FBox turns null by
    // itself and tells whether it may still be used.
    if (FBox) {
        FcxRichEdit->removeEventFilter(this);
        FcxRichEdit->viewport()->removeEventFilter(this);
    }
}

void TRichEditWithButtons::ApplyFontSize(const QString& Text)
{
    if (FInSetup) return;
    bool ok = false;
    const int size = Text.trimmed().toInt(&ok);
    // Whole positive numbers only: " 12 " gives 12, while "abc", "0" and "10.5" all give 8.
    FcxREController->SetFontSize(ok && size > 0 ? size : 8);
}

void TRichEditWithButtons::ShowFontOfSelection()
{
    FInSetup = true;
    {
        const QSignalBlocker a(FcxFontNameCB), b(FFontSizeCB);
        FcxFontNameCB->setCurrentFont(QFont(FcxREController->FontName()));
        // The list is searched for the rounded size, so 10.5 is looked up as "11". A size not
        // listed appears only in an editable combo; otherwise the combo keeps its entry.
        const QString size = QString::number(qRound(FcxREController->FontSize()));
        const int index = FFontSizeCB->findText(size);
        if (index >= 0)
            FFontSizeCB->setCurrentIndex(index);
        else if (FFontSizeCB->isEditable())
            FFontSizeCB->setEditText(size);
    }
    FInSetup = false;
}

void TRichEditWithButtons::SetupEdits()
{
    ShowFontOfSelection();
    RefreshButtons();
}

void TRichEditWithButtons::RefreshButtons()
{
    const QTextCursor c = FcxRichEdit->textCursor();
    // With a selection the styles are those TStyleToggle finds for it; without one they come from
    // the format the next typed character will get, where DemiBold and heavier count as bold.
    const quint8 styles = c.hasSelection() ? TStyleToggle(FcxRichEdit).SelectionStyles() : [&] {
        const QTextCharFormat f = FcxRichEdit->currentCharFormat();
        return quint8((f.fontWeight() >= QFont::DemiBold ? fsBold : 0) | (f.fontItalic() ? fsItalic : 0) |
                      (f.fontUnderline() ? fsUnderline : 0));
    }();
    // setChecked raises toggled but not clicked, so setting the states here does not run the click
    // actions again.
    FSchriftArt.FbtnBold->setChecked(styles & fsBold);
    FSchriftArt.FbtnItalic->setChecked(styles & fsItalic);
    FSchriftArt.FbtnUnderline->setChecked(styles & fsUnderline);
    const TRESubscriptFormat script = FcxREController->GetScriptStyle();
    FSchriftArt.FbtnSubScript->setChecked(script == cfSubscript);
    FSchriftArt.FbtnSuperScript->setChecked(script == cfSuperscript);
    const Qt::Alignment a = c.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    FPosition.FbtnAlignCenter->setChecked(a & Qt::AlignHCenter);
    FPosition.FbtnAlignRight->setChecked(a & Qt::AlignRight);
    // Left is what remains when no other alignment is set, so an unset alignment shows as left;
    // justified text lights none of the three.
    FPosition.FbtnAlignLeft->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    const QTextList* list = c.currentList();
    FFunc.FbtnParaDot->setChecked(RichListIsBullets(list));
    // Only decimal lists count; a list numbered with letters lights neither list button.
    FFunc.FbtnParaNumb->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
}

void TRichEditWithButtons::ToggleScript(TRESubscriptFormat Format)
{
    // Asking for the script the selection already has returns it to normal; asking for the other
    // replaces it. Without a selection nothing is applied, but the refresh still corrects the
    // down-state the click itself has flipped on a checkable button.
    if (FcxRichEdit->textCursor().hasSelection()) {
        if (FcxREController->GetScriptStyle() == Format)
            FcxREController->SetNormalScript();
        else if (Format == cfSubscript)
            FcxREController->SetSubScript();
        else
            FcxREController->SetSuperScript();
    }
    RefreshButtons();
}

void TRichEditWithButtons::ToggleList(bool Bullets)
{
    {
        // Held only for the inner block, so the signals raised in between do not refresh the
        // buttons; the one refresh follows after it.
        TRichFlagGuard guard(FInChangeParagraph);
        QTextCursor c = FcxRichEdit->textCursor();
        QTextList* list = c.currentList();
        // The cursor's own paragraph decides whether the list is switched off or on, though the
        // change then covers the whole selection.
        const bool isKind = list && (Bullets ? RichListIsBullets(list)
                                             : list->format().style() == QTextListFormat::ListDecimal);
        if (isKind) {
            // Groups the changes to all paragraphs into one undo step.
            c.beginEditBlock();
            const int end = c.selectionEnd();
            for (QTextBlock b = FcxRichEdit->document()->findBlock(c.selectionStart()); b.isValid();
                 b = b.next()) {
                // The list is fetched anew for each paragraph, since Qt deletes a list when its
                // last paragraph leaves it.
                if (QTextList* l = b.textList()) l->remove(b);
                QTextCursor bc(b);
                // Read after the removal, so the format no longer refers to the list; an earlier
                // copy would put the paragraph back. Qt turns the list's indent into paragraph
                // indent on removal, hence the reset to 0.
                QTextBlockFormat bf = b.blockFormat();
                bf.setIndent(0);
                bc.setBlockFormat(bf);
                // The paragraph holding the selection's end is still handled. With "abc" at 0 to 3
                // and the next paragraph at 4, an end of 2 stops after the first and an end of 4
                // after the second.
                if (b.contains(end) || b.position() > end) break;
            }
            c.endEditBlock();
        } else if (Bullets) {
            QTextListFormat f;
            f.setStyle(QTextListFormat::ListDisc);
            // The new list takes over the selected paragraphs, also from a numbered list, so
            // numbers become bullets in one click.
            c.createList(f);
        } else {
            FcxREController->SetNumbering();
        }
    }
    RefreshButtons();
}

void TRichEditWithButtons::OpenColorPopup(int Dest)
{
    // Kept in a member because popup returns at once; the colour arrives later through
    // OnColorChange.
    FColorDest = Dest;
    const QTextCharFormat f = FcxRichEdit->currentCharFormat();
    FColorPopup->SetColor(Dest == 1 ? f.foreground().color() : f.background().color());
    FColorPopup->popup(QCursor::pos());
}

void TRichEditWithButtons::InsertCharacter()
{
    QString ch;
    // A PickCharacter that is set replaces the dialog entirely; an empty result from either means
    // that nothing was chosen.
    if (PickCharacter) {
        ch = PickCharacter(FcxRichEdit);
    } else {
        TQuarvoCharPicker picker(FcxRichEdit);
        if (picker.exec() == QDialog::Accepted) ch = picker.SelectedChar();
    }
    // textCursor returns a copy, but the insertion goes into the shared document: it replaces a
    // selection and takes the format at the cursor.
    if (!ch.isEmpty()) FcxRichEdit->textCursor().insertText(ch);
}

bool TRichEditWithButtons::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && Watched == FcxRichEdit) {
        const auto* k = static_cast<QKeyEvent*>(Event);
        // Only Control+A selects all; the box's own shortcut would also take
        // Control+Shift+A.
        if (k->key() == Qt::Key_A && (k->modifiers() & Qt::ControlModifier)) {
            if (k->modifiers() == Qt::ControlModifier) FcxRichEdit->selectAll();
            // True swallows the key, so the box never sees Control+A, nor the combinations with
            // further modifiers.
            return true;
        }
    } else if (Event->type() == QEvent::KeyRelease && Watched == FcxRichEdit) {
        // Handled on release because the box has moved the cursor by then; on the press the combos
        // would still show the old place. Shift with an arrow passes too, as only the key is
        // compared.
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
            ShowFontOfSelection();
    } else if (Event->type() == QEvent::MouseButtonRelease && Watched == FcxRichEdit->viewport()) {
        ShowFontOfSelection();
    }
    return QObject::eventFilter(Watched, Event);
}
