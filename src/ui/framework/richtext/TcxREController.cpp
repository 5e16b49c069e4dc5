/*
 * Reads and changes the formatting of a QTextEdit through small command objects that hold only a
 * reference to the box. The controller builds one such object per call, so the document, the text
 * cursor and the current character format are the only state carried between calls. Character
 * commands fill a format with just the property they change and merge it, which leaves the other
 * properties alone. Paragraph commands work through the text cursor on the blocks it covers. The
 * caller sets the selection on the box first, since no command here moves it.
 */
#include "ui/framework/richtext/TcxREController.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include <stdexcept>

namespace {

// Turns the pointer into a reference, so code behind this check needs no null test of its own.
// Both TBase and the controller pass through it.
QTextEdit& CxRequireEdit(QTextEdit* Edit)
{
    if (!Edit) throw std::runtime_error("Fehlermeldung");
    return *Edit;
}

// The styles of one character format as font style bits.
quint8 CxStylesOf(const QTextCharFormat& f)
{
    quint8 s = 0;
    // Any weight from DemiBold up counts as bold, so semi-bold text is reported too, although
    // ChangeStyle itself writes only Bold or Normal.
    if (f.fontWeight() >= QFont::DemiBold) s |= fsBold;
    if (f.fontItalic()) s |= fsItalic;
    if (f.fontUnderline()) s |= fsUnderline;
    if (f.fontStrikeOut()) s |= fsStrikeOut;
    return s;
}

// Calls Apply for every block the cursor's selection touches.
template <typename F>
void CxForEachSelectedBlock(QTextCursor c, F Apply)
{
    // Without a selection both ends equal the cursor position, so exactly the cursor's own block
    // is handled. A selection that ends at the very start of a block still includes that block.
    const int start = c.selectionStart(), end = c.selectionEnd();
    QTextBlock b = c.document()->findBlock(start);
    const QTextBlock last = c.document()->findBlock(end);
    // The edit block joins the changes to all paragraphs into one undo step; it has to be closed
    // after the loop.
    c.beginEditBlock();
    for (;; b = b.next()) {
        QTextCursor bc(b);
        Apply(bc, b);
        if (b == last || !b.isValid()) break;
    }
    c.endEditBlock();
}

}  // namespace

QStringList RichEditFontSizes()
{
    QStringList sizes;
    // The list has 5 sizes from 8 to 12, then 15 from 14 to 28, then three large ones, 23 in all;
    // 13 is left out.
    for (int s = 8; s <= 12; ++s)
        sizes << QString::number(s);
    for (int s = 14; s <= 28; ++s)
        sizes << QString::number(s);
    sizes << QStringLiteral("36") << QStringLiteral("48") << QStringLiteral("72");
    return sizes;
}

TBase::TBase(QTextEdit* Edit) : fEdit(CxRequireEdit(Edit)) {}

QString TcxRESelection::GetFontName() const
{
    const QTextCharFormat f = fEdit.currentCharFormat();
    const QStringList families = f.fontFamilies().toStringList();
    // Text without a family of its own is shown in the document's default font, so that name is
    // reported instead of an empty one.
    return families.isEmpty() ? fEdit.document()->defaultFont().family() : families.first();
}

void TcxRESelection::SetFontName(const QString& Name)
{
    QTextCharFormat f;
    f.setFontFamilies({Name});
    fEdit.mergeCurrentCharFormat(f);
}

void TcxRESelection::SetFontName(const QFontComboBox& Combo)
{
    SetFontName(Combo.currentFont().family());
}

double TFontSizeFromRE::GetFontSize() const
{
    const QTextCharFormat f = fEdit.currentCharFormat();
    // A size counts only if it is set in points and positive; otherwise the default font decides,
    // and its pointSizeF is -1 when that font is sized in pixels.
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) return f.fontPointSize();
    return fEdit.document()->defaultFont().pointSizeF();
}

void TFontSizeFromRE::SetFontSize(double Points)
{
    if (Points <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(Points);
    fEdit.mergeCurrentCharFormat(f);
}

QColor TcxREBackColor::GetBackColor() const
{
    const QTextCharFormat f = fEdit.currentCharFormat();
    // An invalid QColor means that no background is set, which keeps it distinct from a real
    // colour such as white.
    return f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor();
}

void TcxREBackColor::SetBackColor(const QColor& Color)
{
    QTextCharFormat f;
    f.setBackground(Color);
    fEdit.mergeCurrentCharFormat(f);
}

TRESubscriptFormat TcxREScript::GetScriptStyle() const
{
    switch (fEdit.currentCharFormat().verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript: return cfSuperscript;
    case QTextCharFormat::AlignSubScript: return cfSubscript;
    // Other vertical alignments, such as middle or baseline, are reported as cfNormal as well.
    default: return cfNormal;
    }
}

void TcxREScript::SetSubSuperScript(TRESubscriptFormat Format)
{
    // One property holds both: setting one removes the other.
    QTextCharFormat f;
    // Normal is written out as a value, because merging a format without the property would leave
    // an existing superscript or subscript in place.
    f.setVerticalAlignment(Format == cfSuperscript ? QTextCharFormat::AlignSuperScript
                           : Format == cfSubscript ? QTextCharFormat::AlignSubScript
                                                   : QTextCharFormat::AlignNormal);
    fEdit.mergeCurrentCharFormat(f);
}

bool TNumbering::GetNumbering() const
{
    // The block at the cursor position decides, not the whole selection, and a list of any style
    // counts, bullets included.
    return fEdit.textCursor().currentList() != nullptr;
}

void TNumbering::SetNumbering()
{
    QTextListFormat f;
    f.setStyle(QTextListFormat::ListDecimal);
    f.setNumberSuffix(QStringLiteral("."));  // the number followed by a period; lists start at 1
    fEdit.textCursor().createList(f);
}

void TIndent::Change(double Delta)
{
    // Each block's own indent is the starting point, so differences survive: with Delta -10,
    // indents of 0 and 5 become -10 and -5. Nothing limits the value at zero.
    CxForEachSelectedBlock(fEdit.textCursor(), [Delta](QTextCursor& bc, const QTextBlock& b) {
        QTextBlockFormat f;
        f.setTextIndent(b.blockFormat().textIndent() + Delta);
        bc.mergeBlockFormat(f);
    });
}

void TIndent::Indent()
{
    Change(-Step);
}

void TIndent::UnIndent()
{
    Change(Step);
}

void TClearUndo::ClearUndo()
{
    fEdit.document()->clearUndoRedoStacks();
}

quint8 TStyleToggle::SelectionStyles() const
{
    const QTextCursor c = fEdit.textCursor();
    const int start = c.selectionStart(), end = c.selectionEnd();
    quint8 styles = 0;
    for (QTextBlock b = fEdit.document()->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Overlap of half-open ranges: for the selection 2 to 8, a fragment at 6 with length 4
            // counts, while one starting at 8 does not.
            if (fr.position() + fr.length() > start && fr.position() < end)
                styles |= CxStylesOf(fr.charFormat());
        }
    return styles;
}

void TStyleToggle::ChangeStyle(quint8 Styles)
{
    QTextCursor c = fEdit.textCursor();
    if (!c.hasSelection() || Styles == 0) return;
    // One shared decision for all requested bits: asking for bold and italic on text that is only
    // bold removes both. It must be taken before the merge changes the formats it reads.
    const bool remove = (SelectionStyles() & Styles) != 0;
    QTextCharFormat f;
    if (Styles & fsBold) f.setFontWeight(remove ? QFont::Normal : QFont::Bold);
    if (Styles & fsItalic) f.setFontItalic(!remove);
    if (Styles & fsUnderline) f.setFontUnderline(!remove);
    if (Styles & fsStrikeOut) f.setFontStrikeOut(!remove);
    c.mergeCharFormat(f);
}

void TAlignment::SetAlignment(Qt::Alignment Alignment)
{
    QTextBlockFormat f;
    f.setAlignment(Alignment);
    // Only the alignment is merged, so text indents and list membership stay. Without a selection
    // the cursor's paragraph is aligned.
    fEdit.textCursor().mergeBlockFormat(f);
}

void TFillCBWithValues::FillCBWithValues()
{
    // Clearing first keeps a repeated call from adding the sizes twice.
    fCombo.clear();
    fCombo.addItems(RichEditFontSizes());
    if (fCombo.count() > 0) fCombo.setCurrentIndex(0);
}

// A missing box is reported here, at construction, and not at the first command. The manager keeps
// the plain pointer without owning it, so the box must outlive the controller.
TcxREController::TcxREController(QTextEdit* Edit) : fManager(&CxRequireEdit(Edit)) {}

QString TcxREController::FontName() const
{
    return TcxRESelection(Box()).GetFontName();
}
void TcxREController::SetFontName(const QString& Name)
{
    TcxRESelection(Box()).SetFontName(Name);
}
double TcxREController::FontSize() const
{
    return TFontSizeFromRE(Box()).GetFontSize();
}
void TcxREController::SetFontSize(double Points)
{
    TFontSizeFromRE(Box()).SetFontSize(Points);
}
QColor TcxREController::BackColor() const
{
    return TcxREBackColor(Box()).GetBackColor();
}
void TcxREController::SetBackColor(const QColor& Color)
{
    TcxREBackColor(Box()).SetBackColor(Color);
}
void TcxREController::SetSuperScript()
{
    TcxREScript(Box()).SetSubSuperScript(cfSuperscript);
}
void TcxREController::SetSubScript()
{
    TcxREScript(Box()).SetSubSuperScript(cfSubscript);
}
// The way back from either script style: calling SetSuperScript or SetSubScript a second time does
// not toggle it off.
void TcxREController::SetNormalScript()
{
    TcxREScript(Box()).SetSubSuperScript(cfNormal);
}
TRESubscriptFormat TcxREController::GetScriptStyle() const
{
    return TcxREScript(Box()).GetScriptStyle();
}
void TcxREController::SetNumbering()
{
    TNumbering(Box()).SetNumbering();
}
bool TcxREController::GetNumbering() const
{
    return TNumbering(Box()).GetNumbering();
}
void TcxREController::ChangeStyle(quint8 Styles)
{
    TStyleToggle(Box()).ChangeStyle(Styles);
}
void TcxREController::SetAlignment(Qt::Alignment Alignment)
{
    TAlignment(Box()).SetAlignment(Alignment);
}
void TcxREController::Indent()
{
    TIndent(Box()).Indent();
}
void TcxREController::UnIndent()
{
    TIndent(Box()).UnIndent();
}
void TcxREController::ClearUndo()
{
    TClearUndo(Box()).ClearUndo();
}
