/*
 * Keeps a plain text and an object's layer table in step. SetActSV binds the object and BuildText
 * turns its records into lines, hanging a line's record on its text block; an edit then fires
 * textChanged, which posts the text back through PostDataEdit and reports the record at the caret.
 * FInSetup holds that path off while the text is being rebuilt or is half changed. Taking lines
 * and fields apart is left to LayerText, and the dictionary dialogs are reached through hooks that
 * may be unset. The font dialog at the end changes a shared font, which the editor then applies
 * anew.
 */
#include "ui/editors/object/SynLayerEdit.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObject.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/editors/object/LayerTextModel.h"
#include "ui/editors/object/TBAS_EDITOR_Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

const QColor Grey(128, 128, 128);

// The record a line was written from or last written to: the text keeps
// the fields no line shows through it (a line inserted in the middle has
// none and takes no other layer's values).
class TLayerLineData : public QTextBlockUserData {
public:
    // The text block owns this wrapper, not the row it points to. A row can go when the text is
    // posted, so PostDataEdit renews or clears the wrappers right afterwards.
    explicit TLayerLineData(TYClass_Record* ARecord) : Record(ARecord) {}
    TYClass_Record* Record;  // a row of the object's table
};

// Null for a line that has no row yet, such as one just opened. The static cast holds as long as
// no other kind of user data is put on the blocks of this document, by the highlighter for
// instance.
TYClass_Record* LineRecord(const QTextBlock& Block)
{
    const auto* data = static_cast<const TLayerLineData*>(Block.userData());
    return data ? data->Record : nullptr;
}

bool IsIdentifierStart(QChar C)
{
    return C.isLetter() || C == QLatin1Char('_');
}
bool IsIdentifierPart(QChar C)
{
    return C.isLetterOrNumber() || C == QLatin1Char('_');
}

}  // namespace

// ---- Highlighter ------------------------------------------------------------------------------

TSynLayerEditHighlighter::TSynLayerEditHighlighter(QTextDocument* Document) : QSyntaxHighlighter(Document)
{
    SetStyle(false, false);
}

void TSynLayerEditHighlighter::SetStyle(bool ReadOnly, bool Bold)
{
    const auto set = [&](QTextCharFormat& F, const QColor& Editable) {
        F.setForeground(ReadOnly ? Grey : Editable);
        F.setFontWeight(Bold ? QFont::Bold : QFont::Normal);
    };
    set(FNumber, QColor(128, 0, 128));
    set(FIdentifier, QColor(0, 0, 0));
    set(FSymbol, QColor(0, 0, 255));
    set(FString, QColor(255, 0, 0));
    // The formats were copied into the lines when they were last highlighted, so a changed style
    // shows after a new pass over the whole text.
    rehighlight();
}

void TSynLayerEditHighlighter::highlightBlock(const QString& Text)
{
    // A general-purpose rule set: numbers with one decimal point or comma,
    // identifiers, quoted strings to their closing quote, every other
    // character that is not blank a symbol.
    const int n = int(Text.size());
    int i = 0;
    while (i < n) {
        const QChar c = Text.at(i);
        const int start = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c.isDigit()) {
            while (i < n && Text.at(i).isDigit())
                ++i;
            // The separator belongs to the number when a digit follows it: "12,5" is one number,
            // while in "12,c3" the comma becomes a symbol. One separator is taken at most, so
            // "1.2.3" gives the number 1.2, a symbol and the number 3.
            if (i + 1 < n && (Text.at(i) == QLatin1Char('.') || Text.at(i) == QLatin1Char(',')) &&
                Text.at(i + 1).isDigit()) {
                ++i;
                while (i < n && Text.at(i).isDigit())
                    ++i;
            }
            setFormat(start, i - start, FNumber);
        } else if (IsIdentifierStart(c)) {
            while (i < n && IsIdentifierPart(Text.at(i)))
                ++i;
            setFormat(start, i - start, FIdentifier);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            ++i;
            while (i < n && Text.at(i) != c)
                ++i;
            // Steps over the closing quote. A string that is not closed runs to the end of its
            // line and no further, since no state is handed on to the next block.
            if (i < n) ++i;
            setFormat(start, i - start, FString);
        } else {
            ++i;
            setFormat(start, 1, FSymbol);
        }
    }
}

// ---- Editor -----------------------------------------------------------------------------------

TSynLayerEdit::TSynLayerEdit(QWidget* Owner, bool AllowEdit)
    : QPlainTextEdit(Owner), FMainTabDef(TY_Quarvo::CreateRoot<TYClass_TableStructure>()),
      FSubTabDef(TY_Quarvo::CreateRoot<TYClass_TableStructure>()),
      FSyntaxer(new TSynLayerEditHighlighter(document())),
      FDecimalSeparator(QuarvoFormatSettings().DecimalSeparator)
{
    setObjectName(QStringLiteral("SynLayerEdit"));
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    document()->setDocumentMargin(0);
    setViewportMargins(0, 0, 0, 0);
    // A signal that leaves column and line as they were is dropped here. Code that puts another
    // record under an unmoved caret therefore has to call CaretNotification itself, as the line
    // deletion does.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const QPoint caret = GetCaretPosition();
        if (caret == FLastCaret) return;
        FLastCaret = caret;
        CaretNotification();
    });
    // The way of every ordinary edit into the table. Code that sets FInSetup during its change
    // must post afterwards by itself.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) LayerPreviewNotification(true);
    });
    ApplyFont();
    SetEditMode(AllowEdit);
}

TSynLayerEdit::~TSynLayerEdit() = default;

QFont LayerTextQFont()
{
    const TBasLayerTextFont& f = BasLayerTextFont();
    QFont font(f.Name);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // The named family stays first in the list and the system's fixed-width font follows it, so
    // the columns of the text still line up where the named one is not installed.
    if (!QFontDatabase::families().contains(f.Name, Qt::CaseInsensitive))
        font.setFamilies({f.Name, QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    font.setPointSize(f.Size > 0 ? f.Size : 10);
    font.setBold(f.Bold);
    return font;
}

void TSynLayerEdit::ApplyFont()
{
    setFont(LayerTextQFont());
    FSyntaxer->SetStyle(isReadOnly(), BasLayerTextFont().Bold);
}

void TSynLayerEdit::SetEditMode(bool AllowEdit)
{
    setReadOnly(!AllowEdit);
    QPalette p = palette();
    p.setColor(QPalette::Text, AllowEdit ? QColor(0, 0, 0) : Grey);
    setPalette(p);
    FSyntaxer->SetStyle(!AllowEdit, BasLayerTextFont().Bold);
    // Told although the caret has not moved: GetActFieldName answers with an empty text once the
    // editor is read-only, so what the host shows may be out of date.
    CaretNotification();
}

// The guard for code that uses the table's structure without a further test, as RecordAtCaret and
// DictionarySearch do. It is false when no object is bound and also when the object has no
// structure for the descriptor.
bool TSynLayerEdit::HasStructure() const
{
    return FQuarvoObject && FQuarvoObject->TABLES_FindDataStructure(FTableDescriptor);
}

// One entry per text block, empty lines included, so that an index into the list is also a block
// number. The caret's line and the line of a syntax error are used on that footing. An empty
// document still gives one empty line.
QStringList TSynLayerEdit::Lines() const
{
    QStringList lines;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

void TSynLayerEdit::BuildText(int CaretLine, int CaretColumn)
{
    // Without this, setPlainText would fire textChanged and the text would be posted back into the
    // table it has just been read from, before the lines have their records.
    QScopedValueRollback<bool> setup(FInSetup, true);
    QStringList lines;
    QList<TYClass_Record*> records;
    FHasComponents = false;
    // The call fills more than the lines: the records parallel to them, the components flag and
    // the two layouts, which the later field lookups and checks work with. With no object bound
    // the text becomes empty and the layouts stay as they were.
    if (FQuarvoObject)
        FQuarvoObject->LAYERS_CreateFullTextEditor(FTableDescriptor, lines, records, FDecimalSeparator,
                                                   FHasComponents, FMainTabDef.get(), FSubTabDef.get());
    setPlainText(lines.join(QLatin1Char('\n')));
    int i = 0;
    // The new blocks carry no user data yet, so the records are attached after the text is set. A
    // line beyond the list, or one with a null entry, stays without a record.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next(), ++i)
        if (i < records.size() && records.at(i)) b.setUserData(new TLayerLineData(records.at(i)));
    document()->setModified(false);
    MoveCaretTo(CaretColumn, CaretLine);
}

void TSynLayerEdit::SetActSV(TYClass_QuarvoObject* Object, const QString& TableDescriptor, int ZuZeile)
{
    FQuarvoObject = Object;
    FTableDescriptor = TableDescriptor;
    // The table's own descriptor stands in when no structure is found for it.
    FStructureDescriptor = TableDescriptor;
    if (Object)
        if (const TYClass_TableStructure* s = Object->TABLES_FindDataStructure(TableDescriptor))
            FStructureDescriptor = s->GetStructureDescriptor();
    // From the 1-based line to the 0-based one: 250 becomes 249, and 0 or a negative number
    // becomes the first line. MoveCaretTo cuts a number past the end down to the last line.
    BuildText(std::max(ZuZeile, 1) - 1, 0);
    // Nothing is posted, since the text has just come from the table; the preview merely learns
    // which record is now at the caret.
    LayerPreviewNotification(false);
}

// Without components the whole text is handed over, and a line belongs to the row of the same
// position. With components each line also brings the record it was written from, so that fields
// the line does not show are kept, and it gets back the row it now stands for.
void TSynLayerEdit::PostDataEdit()
{
    if (!FQuarvoObject) return;
    const QStringList trimmed = LayerText::TrimmedLines(Lines(), FHasComponents);
    if (!FHasComponents) {
        FQuarvoObject->LAYERS_UpdateFullText(FTableDescriptor, trimmed);
        return;
    }
    QList<TYClass_Record*> written;
    QList<QTextBlock> blocks;
    QTextBlock b = document()->begin();
    // Stops at the end of the trimmed lines and leaves b on the first line past them. With five
    // lines of which the last two are empty, three are collected and b stands on the fourth, where
    // the clearing loop below goes on.
    for (int i = 0; i < trimmed.size() && b.isValid(); ++i, b = b.next()) {
        written << LineRecord(b);
        blocks << b;
    }
    // As long as the list of lines and null throughout, so that a line for which no row is entered
    // ends up without a record instead of keeping its former one.
    QList<TYClass_Record*> memo(written.size(), nullptr);
    FQuarvoObject->LAYERS_UpdateFullTextComponents(FTableDescriptor, *FMainTabDef, *FSubTabDef, trimmed,
                                                   written, &memo);
    // The rows behind the lines are the ones just written; rows of lines
    // that are gone are deleted, so no line may keep them.
    for (int i = 0; i < blocks.size(); ++i)
        blocks[i].setUserData(memo.at(i) ? new TLayerLineData(memo.at(i)) : nullptr);
    for (; b.isValid(); b = b.next())
        b.setUserData(nullptr);
}

int TSynLayerEdit::GetLineCount() const
{
    return document()->blockCount();
}

QPoint TSynLayerEdit::GetCaretPosition() const
{
    const QTextCursor c = textCursor();
    return QPoint(c.positionInBlock(), c.blockNumber());
}

void TSynLayerEdit::MoveCaretTo(int Column, int Line)
{
    // A document has at least one block, so the range from 0 to the last line is never empty.
    const QTextBlock block = document()->findBlockByNumber(std::clamp(Line, 0, GetLineCount() - 1));
    QTextCursor c(block);
    // A block's length counts its closing separator: "abc" has length 4, and the caret may stand
    // at columns 0 to 3. Going further would put it on the next line.
    c.setPosition(block.position() + std::clamp(Column, 0, block.length() - 1));
    setTextCursor(c);
}

// Column and line are clamped separately, so a step does not wrap: one column to the left from
// column 0 stays on the same line.
void TSynLayerEdit::MoveCaretBy(int Columns, int Lines)
{
    const QPoint p = GetCaretPosition();
    MoveCaretTo(p.x() + Columns, p.y() + Lines);
}

int TSynLayerEdit::CurrentMainLayer() const
{
    return LayerText::CurrentMainLayer(Lines(), GetCaretPosition().y(), FHasComponents);
}

void TSynLayerEdit::SetCurrentMainLayer(int MainIndex)
{
    const int line = LayerText::MainLayerLine(Lines(), MainIndex, FHasComponents);
    // A negative line means the layer was not found; the caret then stays where it is.
    if (line >= 0) MoveCaretTo(0, line);
}

int TSynLayerEdit::CurrentSubLayer() const
{
    return LayerText::CurrentSubLayer(Lines(), GetCaretPosition().y(), FHasComponents);
}

// Gives the layout of the text line, whose field numbers count the parts between the slashes. They
// need not be the field numbers of the object's own table, so DictionarySearch goes from one to
// the other by field name.
const TYClass_TableStructure* TSynLayerEdit::CurrentTableStructure() const
{
    if (!FQuarvoObject) return nullptr;
    const QString line = textCursor().block().text();
    return LayerText::IsSubLayerLine(line, FHasComponents) ? FSubTabDef.get() : FMainTabDef.get();
}

QString TSynLayerEdit::GetActFieldName() const
{
    const TYClass_TableStructure* s = CurrentTableStructure();
    if (isReadOnly() || !s) return QString();
    const QTextCursor c = textCursor();
    const TYClass_FieldDef* f =
        s->GetFieldDefs()->Field(LayerText::FieldAtColumn(c.block().text(), c.positionInBlock()));
    return f ? QLatin1Char(' ') + f->Field_LocalizedLong() : QString();
}

// Finds the row by counting lines, not by the record hung on the block, so it also works where no
// records are attached, as long as the table has been posted.
TYClass_Record* TSynLayerEdit::RecordAtCaret() const
{
    if (!HasStructure()) return nullptr;
    const QStringList lines = Lines();
    const int line = GetCaretPosition().y();
    if (!FHasComponents) return FQuarvoObject->TABLES_GetRecord(FTableDescriptor, line, -1);
    // The layer numbers are 1-based and the table's indexes 0-based, hence the subtractions below.
    // On the second component of the third layer, record 2 is fetched first and then record 1
    // among those under that layer's ID.
    const int main = LayerText::CurrentMainLayer(lines, line, true);
    // A main layer is asked for with -1 in the place where a component passes the ID of the layer
    // it belongs to.
    if (!LayerText::IsSubLayerLine(LayerText::Line(lines, line), true))
        return FQuarvoObject->TABLES_GetRecord(FTableDescriptor, main - 1, -1);
    const TYClass_Record* mainRecord = FQuarvoObject->TABLES_GetRecord(FTableDescriptor, main - 1, -1);
    const TYClass_TableStructure* s = FQuarvoObject->TABLES_FindDataStructure(FTableDescriptor);
    const int idField = s->GetDepthLayerIDFld();
    // Without the main record or an ID field there is nothing to find the component by.
    if (!mainRecord || idField < 0) return nullptr;
    return FQuarvoObject->TABLES_GetRecord(FTableDescriptor,
                                           LayerText::CurrentSubLayer(lines, line, true) - 1,
                                           mainRecord->GetValueInt(idField));
}

void TSynLayerEdit::CaretNotification()
{
    if (OnStatusBarChange) OnStatusBarChange(this);
    // The table argument is null and the index -1, so a handler has to work from the record alone,
    // which may be null as well.
    if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, nullptr, -1, RecordAtCaret());
}

// With no preview handler set, nothing is posted from here either; a host that sets none has to
// call PostDataEdit itself.
void TSynLayerEdit::LayerPreviewNotification(bool Post)
{
    if (!OnLayerPreview || !HasStructure()) return;
    // Posting comes before the lookup: it can delete or replace rows, and a record fetched earlier
    // might be gone by the time the handler reads it.
    if (Post) PostDataEdit();
    OnLayerPreview(this, nullptr, -1, RecordAtCaret());
}

void TSynLayerEdit::LanguageChanged()
{
    // Neither text nor table is touched; the handler is called again so that the preview can draw
    // its texts anew.
    LayerPreviewNotification(false);
}

// ---- Keys -------------------------------------------------------------------------------------

bool TSynLayerEdit::LineDeletionHook(QKeyEvent* Event)
{
    // Takes over the keys that remove whole lines, so that such a removal is posted as one change.
    // True means the key is used up; false leaves it to the editor's ordinary handling.
    if (isReadOnly() || Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QTextCursor c = textCursor();
    const bool backspace = Event->key() == Qt::Key_Backspace;
    const bool del = Event->key() == Qt::Key_Delete;
    if (!backspace && !del) return false;
    const auto removeLines = [&](int First, int Count) {
        QTextCursor r(document()->findBlockByNumber(First));
        r.beginEditBlock();
        // The line after the removed ones must exist, and the three callers below see to that. The
        // removal ends at its start, so it keeps its text and moves up to number First.
        const QTextBlock after = document()->findBlockByNumber(First + Count);
        r.setPosition(after.position(), QTextCursor::KeepAnchor);
        // Posting waits for the whole removal (a half-removed text would be
        // written first).
        {
            QScopedValueRollback<bool> setup(FInSetup, true);
            r.removeSelectedText();
        }
        r.endEditBlock();
        MoveCaretTo(0, First);
        // After Delete on an empty line the caret is still at column 0 of the same line number,
        // and the cursor signal's handler would drop that as no move, though another layer now
        // stands there.
        CaretNotification();
        LayerPreviewNotification(true);
    };
    if (backspace && !c.hasSelection()) {
        const QTextBlock block = c.block();
        const QTextBlock above = block.previous();
        // A block of length 1 holds nothing but its separator, so this asks for an empty line
        // above and the caret at column 0. Backspace then removes the empty line instead of
        // joining two lines.
        if (c.positionInBlock() != 0 || !above.isValid() || above.length() != 1) return false;
        removeLines(above.blockNumber(), 1);
        return true;
    }
    if (!del) return false;
    if (c.hasSelection()) {
        const QTextBlock first = document()->findBlock(c.selectionStart());
        const QTextBlock last = document()->findBlock(c.selectionEnd());
        if (GetLineCount() < 2 || c.selectionStart() != first.position() ||
            c.selectionEnd() != last.position() || last.blockNumber() <= first.blockNumber())
            return false;
        removeLines(first.blockNumber(), last.blockNumber() - first.blockNumber());
        return true;
    }
    const QTextBlock block = c.block();
    // The last line is excepted, as there is no line after it to end the removal at.
    if (c.positionInBlock() != 0 || block.length() != 1 || !block.next().isValid()) return false;
    removeLines(block.blockNumber(), 1);
    return true;
}

void TSynLayerEdit::keyPressEvent(QKeyEvent* Event)
{
    bool handled = false;
    try {
        handled = LineDeletionHook(Event);
    } catch (...) {
        // A failing hook leaves the key to the editor.
        handled = false;
    }
    if (handled) {
        Event->accept();
        return;
    }
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    const QTextCursor before = textCursor();
    // Only Enter at column 0 without a selection needs the care taken below. Within a line the
    // first part stays in its block, and so does the record.
    if (!enter || isReadOnly() || before.hasSelection() || before.positionInBlock() != 0) {
        QPlainTextEdit::keyPressEvent(Event);
        return;
    }
    // A line opened above a layer: the layer's record goes down with its
    // text (the new empty line would take it, and the layer would lose the
    // fields no line shows).
    const int number = before.blockNumber();
    {
        QScopedValueRollback<bool> setup(FInSetup, true);
        QPlainTextEdit::keyPressEvent(Event);
    }
    QTextBlock opened = document()->findBlockByNumber(number);
    QTextBlock moved = opened.next();
    // An empty block at the old number is the sign that a line was opened. Shift+Enter puts a
    // separator character into the same block instead, and then the record has to stay.
    if (moved.isValid() && opened.length() == 1) {
        // Read out first, because setting new user data deletes the old wrapper; the moved line
        // gets a wrapper of its own around the same row.
        TYClass_Record* record = LineRecord(opened);
        opened.setUserData(nullptr);
        moved.setUserData(record ? new TLayerLineData(record) : nullptr);
    }
    // The textChanged signal was held off above, so the post is made here, once the record is back
    // with its layer.
    LayerPreviewNotification(true);
}

void TSynLayerEdit::HandleKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    switch (Key) {
    case Qt::Key_F2: DictionarySearch(); break;
    case Qt::Key_F3: CheckSyntax(true); break;
    case Qt::Key_F6: SEP3Tree(); break;
    default: break;
    }
}

void TSynLayerEdit::DoClipCmd(TClipBoardCommand Command)
{
    // Read-only stops the copy command too, not just the two that change the text.
    if (isReadOnly()) return;
    switch (Command) {
    case clpcm_Cut: cut(); break;
    case clpcm_Copy: copy(); break;
    case clpcm_Paste: paste(); break;
    }
}

void TSynLayerEdit::changeEvent(QEvent* Event)
{
    QPlainTextEdit::changeEvent(Event);
    // No settings message reaches a Linux program: the locale changes only
    // from inside the process, and Qt then sends this event.
    if (Event->type() == QEvent::LocaleChange) {
        const QString point = QLocale().decimalPoint();
        if (!point.isEmpty()) DecimalSeparatorChanged(point.at(0));
    }
}

void TSynLayerEdit::DecimalSeparatorChanged(QChar Separator)
{
    if (!FQuarvoObject || Separator == FDecimalSeparator) return;
    const QPoint caret = GetCaretPosition();
    // The order matters: the text is posted while its numbers and the settings still agree on the
    // old separator. Then the settings change, and the text is built again from the table with the
    // new one, the caret at its old place.
    PostDataEdit();
    // The program's number texts follow the user's locale, as the
    // application does on the settings message elsewhere.
    TQuarvoFormatSettings settings = QuarvoFormatSettings();
    settings.DecimalSeparator = Separator;
    SetQuarvoFormatSettings(settings);
    FDecimalSeparator = Separator;
    BuildText(caret.y(), caret.x());
}

void TSynLayerEdit::contextMenuEvent(QContextMenuEvent* Event)
{
    // Takes the place of the editor's standard menu. The font dialog opens at the point of the
    // click, and its choice is applied after OK.
    QMenu menu(this);
    QAction* font = menu.addAction(GetResString(1022));
    font->setObjectName(QStringLiteral("PopCmdFont"));
    connect(font, &QAction::triggered, this, [this, at = Event->globalPos()] {
        if (ExecuteLayerEditFontDlg(this, at)) ApplyFont();
    });
    menu.exec(Event->globalPos());
}

// ---- Checks, search, tree ---------------------------------------------------------------------

bool TSynLayerEdit::HasSyntaxMsg()
{
    // The last result goes first, so that a read-only or unbound editor answers "no error" with an
    // empty message and not with that of an earlier check.
    FValidInfo.Clear();
    ErrorMsg.clear();
    if (isReadOnly() || !HasStructure()) return false;
    LayerText::TCheckContext context;
    context.MainTabDef = FMainTabDef.get();
    context.SubTabDef = FSubTabDef.get();
    context.TableStructure = FQuarvoObject->TABLES_FindDataStructure(FTableDescriptor);
    context.HasComponents = FHasComponents;
    context.DecimalSeparator = FDecimalSeparator;
    context.Registration = QuarvoDictionaryRegistration();
    // The lines go in untrimmed, so the line number in the result can be used as a block number
    // below.
    const LayerText::TCheckResult r = LayerText::CheckSyntax(Lines(), context, FValidInfo);
    if (r.Valid) return false;
    ErrorMsg = r.Message;
    const QTextBlock block = document()->findBlockByNumber(r.Line);
    QTextCursor c(block);
    c.setPosition(block.position() + r.Column);
    // The anchor stays at the error's start and the caret goes behind its end: column 5 with
    // length 3 selects columns 5 to 7 and leaves the caret at 8.
    c.setPosition(block.position() + r.Column + r.Length, QTextCursor::KeepAnchor);
    setTextCursor(c);
    return true;
}

// Works on FValidInfo and ErrorMsg as HasSyntaxMsg left them, so it has to follow a check that
// found an error. The plain message also serves when the special dialog is not installed.
void TSynLayerEdit::ShowErrorFieldAndMsg()
{
    if (FValidInfo.InLayerValidType != rt_standard) {
        if (const auto& dialog = QuarvoDictionaryDialogs().ShowSep3SyntaxDlg) {
            dialog(FValidInfo);
            return;
        }
    }
    ShowMessageDlg(ErrorMsg, GetResString(1635), mtWarning);
}

bool TSynLayerEdit::CheckSyntax(bool ShowOK)
{
    if (HasSyntaxMsg()) {
        ShowErrorFieldAndMsg();
        return false;
    }
    if (ShowOK && !isReadOnly()) ShowMessageDlgRes(1642, 1635, mtInformation);
    // True for a read-only or unbound editor as well, since HasSyntaxMsg does not check those.
    return true;
}

void TSynLayerEdit::DictionarySearch()
{
    const TYClass_TableStructure* layout = CurrentTableStructure();
    if (isReadOnly() || !HasStructure() || !layout) return;
    const QTextCursor c = textCursor();
    const QString line = c.block().text();
    const int k = LayerText::FieldAtColumn(line, c.positionInBlock());
    const TYClass_FieldDef* field = layout->GetFieldDefs()->Field(k);
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    IQuarvoDictionary* dictionary = field && registration && field->IsDicField()
                                        ? registration->GetDictionaryByDescriptor(field->Field_Dic())
                                        : nullptr;
    // Null when the line has no row in the table; the search then ends without a message, as it
    // does for a field without a dictionary.
    TYClass_Record* record = RecordAtCaret();
    const auto& query = QuarvoDictionaryDialogs().QueryDictionaryCode;
    if (!dictionary || !record || !query) return;
    const TYClass_TableStructure* s = FQuarvoObject->TABLES_FindDataStructure(FTableDescriptor);
    // The field number of the text layout is of no use in the object's structure, so the name
    // links the two. If the name is not found there, the dialog opens without the settings below.
    const int mapped = s->GetFieldDefs()->FindFieldIndex(field->Field_Name());
    TDictionaryQueryHelper helper;
    helper.EditText = LayerText::FieldTextAtColumn(line, c.positionInBlock());
    helper.FieldData = helper.EditText;
    helper.EditSelStart = 0;
    helper.EditSelLength = 0;
    helper.InpFldType = TVQC_Multi;
    if (mapped >= 0) {
        helper.IsSEPCompatible = s->IsSEPCompatible(mapped);
        helper.SEPDefWB = s->GetSEPDefWB(mapped);
        // The restriction comes from editable objects; for another kind of object the helper goes
        // on without one.
        if (auto* edit = dynamic_cast<TYClass_QuarvoEditObject*>(FQuarvoObject))
            edit->Edit_GetDictionaryRestriction(*record, mapped, QString(), helper.Restriction);
    }
    // A false answer from the dialog leaves the text as it is.
    if (!query(dictionary, helper)) return;
    QTextCursor insert = textCursor();
    // The code goes in at the caret and replaces a selection if there is one; the rest of the
    // field stays.
    insert.insertText(helper.SingleResult);
    setTextCursor(insert);
    LayerPreviewNotification(true);
}

void TSynLayerEdit::SEP3Tree()
{
    if (isReadOnly() || !FQuarvoObject) return;
    const TYClass_TableStructure* layout = CurrentTableStructure();
    const QTextCursor c = textCursor();
    const QString line = c.block().text();
    const TYClass_FieldDef* field =
        layout ? layout->GetFieldDefs()->Field(LayerText::FieldAtColumn(line, c.positionInBlock())) : nullptr;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    IQuarvoDictionary* dictionary = field && registration && field->IsDicField()
                                        ? registration->GetDictionaryByDescriptor(field->Field_Dic())
                                        : nullptr;
    const auto& tree = QuarvoDictionaryDialogs().ShowSep3CodeTreeDlg;
    // Testing the dictionary covers the registration too, as a dictionary can only have come from
    // it. A field that fails one of the tests gets the message below.
    if (dictionary && registration->RegistrationItemIsSEP(field->Field_Dic()) && tree) {
        tree(dictionary, LayerText::FieldTextAtColumn(line, c.positionInBlock()).trimmed());
        return;
    }
    ShowMessageDlgRes(4049, 4048, mtInformation);
}

// ---- Font dialog ------------------------------------------------------------------------------

namespace {
// Serves both as the list entry and in the test that switches the size box off, so the two cannot
// drift apart.
const QString FixedSys = QStringLiteral("FixedSys");
}

TDLG_BaseEdit_LayerEditFont::TDLG_BaseEdit_LayerEditFont(QWidget* Parent)
    : TQuarvoDlgForm(Parent), FBFont(new QComboBox(this)), FBSize(new QComboBox(this)),
      FCBBold(new QCheckBox(GetResString(3046), this)), FButtonOK(new QPushButton(GetResString(1651), this)),
      FButtonCancel(new QPushButton(GetResString(1652), this))
{
    setObjectName(QStringLiteral("DLG_BaseEdit_LayerEditFont"));
    setWindowTitle(GetResString(1022));
    FBFont->setObjectName(QStringLiteral("BFont"));
    FBSize->setObjectName(QStringLiteral("BSize"));
    FCBBold->setObjectName(QStringLiteral("CBBold"));
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FBFont->addItems({QStringLiteral("Courier New"), FixedSys});
    for (int s = 8; s <= 12; ++s)
        FBSize->addItem(QString::number(s));
    const TBasLayerTextFont& f = BasLayerTextFont();
    // A font or size missing from the lists gives -1, and the first entry is shown instead: a
    // stored size of 14 appears as 8, and OK would then store that 8.
    FBFont->setCurrentIndex(std::max(0, FBFont->findText(f.Name, Qt::MatchFixedString)));
    FBSize->setCurrentIndex(std::max(0, FBSize->findText(QString::number(f.Size))));
    FCBBold->setChecked(f.Bold);
    const auto sizeEnabled = [this] { FBSize->setEnabled(FBFont->currentText() != FixedSys); };
    // Called once by hand, because the current font was chosen before the signal is connected.
    sizeEnabled();
    connect(FBFont, &QComboBox::currentIndexChanged, this, sizeEnabled);
    FButtonOK->setDefault(true);
    connect(FButtonOK, &QPushButton::clicked, this, &TDLG_BaseEdit_LayerEditFont::ButtonOKClick);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(FBFont);
    form->addRow(FBSize);
    form->addRow(FCBBold);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void TDLG_BaseEdit_LayerEditFont::ButtonOKClick()
{
    // A reference to the shared font, so the choice takes effect beyond this dialog; an open
    // editor shows it after its next ApplyFont. The size is stored even while its box is disabled.
    TBasLayerTextFont& f = BasLayerTextFont();
    f.Name = FBFont->currentText();
    f.Size = FBSize->currentText().toInt();
    f.Bold = FCBBold->isChecked();
    accept();
}

bool ExecuteLayerEditFontDlg(QWidget* Parent, const QPoint& At)
{
    TDLG_BaseEdit_LayerEditFont dialog(Parent);
    dialog.move(At);
    return dialog.exec() == QDialog::Accepted;
}
