/*
 * Edits a layer condition as plain text, colours its parts and offers field names and sample
 * values to insert. Connecting a layer copies its field names and a sorted, ready-quoted value
 * list per field into the panel, and the highlighter and both popups then work from these copies
 * without asking the layer again. Key presses pass through the panel's event filter, which opens
 * the field list directly or starts a timer for the value list. Either choice returns through one
 * insert routine, and edits are reported through a callback.
 */
#include "ui/maps/TQuarvoRUZAConditionPanel.h"

#include "core/TY_Resources.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStringListModel>
#include <QVBoxLayout>

#include <ogr_feature.h>

namespace {

const QStringList& ConditionKeywords()
{
    static const QStringList words = {
        QStringLiteral("AND"),   QStringLiteral("OR"),   QStringLiteral("NOT"),  QStringLiteral("LIKE"),
        QStringLiteral("IN"),    QStringLiteral("IS"),   QStringLiteral("NULL"), QStringLiteral("BETWEEN"),
        QStringLiteral("ILIKE"), QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    return words;
}

// A value as a literal of the condition: texts and dates quoted (a quote
// inside doubled), real numbers with "." as decimal separator.
QString ConditionLiteral(const QString& Value, OGRFieldType Type)
{
    switch (Type) {
    case OFTString:
    case OFTDate:
    case OFTDateTime:
    case OFTTime: {
        QString text = Value;
        // Double the inner quotes before adding the outer pair; in the other order the delimiters
        // would be doubled too.
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    case OFTReal: {
        QString text = Value;
        // A value delivered as 3,5 becomes 3.5, since a comma in a condition would separate two
        // items.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return text;
    }
    // Other types, such as integers, go into the condition unchanged and unquoted.
    default: return Value;
    }
}

void SetupHelper(QCompleter* Helper, const QString& Title)
{
    Helper->setCaseSensitivity(Qt::CaseInsensitive);
    Helper->setCompletionMode(QCompleter::PopupCompletion);
    QAbstractItemView* popup = Helper->popup();
    // The popup takes its width from the rectangle passed to complete(), here the narrow caret
    // rectangle, so without this minimum the entries would be unreadable.
    popup->setMinimumWidth(262);
    popup->setWindowTitle(Title);
    popup->setToolTip(Title);
    QPalette palette = popup->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    popup->setPalette(palette);
}

}  // namespace

// ---- Highlighter ---------------------------------------------------------------------------

TQuarvoRUZAConditionHighlighter::TQuarvoRUZAConditionHighlighter(QTextDocument* Document)
    : QSyntaxHighlighter(Document)
{
    FNumber.setForeground(QColor(0xFF, 0x00, 0xFF));
    // The system's hot-light colour is the palette's link colour.
    FString.setForeground(QApplication::palette().color(QPalette::Link));
    FTableName.setForeground(QColor(0x00, 0x80, 0x00));
    FKeyword.setFontWeight(QFont::Bold);
}

void TQuarvoRUZAConditionHighlighter::SetTableNames(const QStringList& Names)
{
    FTableNames = Names;
    // The base class reruns highlightBlock by itself only for edited text, so text already present
    // needs this call to pick up the new names.
    rehighlight();
}

// Scans the block once from left to right. Each branch leaves i behind the run it has coloured, at
// least one character further, so the loop ends.
void TQuarvoRUZAConditionHighlighter::highlightBlock(const QString& Text)
{
    qsizetype i = 0;
    while (i < Text.size()) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\'')) {
            qsizetype end = i + 1;
            while (end < Text.size()) {
                if (Text[end] == QLatin1Char('\'')) {
                    // Two quotes in a row are a quote inside the literal, not its end. In
                    // 'O''Neil' the pair at 2 and 3 is skipped, the quote at 8 closes it, and 9
                    // characters are coloured. Without a closing quote the colour runs to the end
                    // of the block.
                    if (end + 1 < Text.size() && Text[end + 1] == QLatin1Char('\'')) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            setFormat(int(i), int(end - i), FString);
            i = end;
        } else if (c.isDigit()) {
            qsizetype end = i;
            while (end < Text.size() && (Text[end].isDigit() || Text[end] == QLatin1Char('.')))
                ++end;
            setFormat(int(i), int(end - i), FNumber);
            i = end;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            // Digits after the first character belong to the word, so A1 is looked up whole and
            // its 1 is not coloured as a number.
            qsizetype end = i;
            while (end < Text.size() && (Text[end].isLetterOrNumber() || Text[end] == QLatin1Char('_')))
                ++end;
            const QString word = Text.mid(i, end - i);
            // Field names are tested before keywords, so a field named like a keyword gets the
            // field colour.
            if (FTableNames.contains(word, Qt::CaseInsensitive))
                setFormat(int(i), int(end - i), FTableName);
            else if (ConditionKeywords().contains(word, Qt::CaseInsensitive))
                setFormat(int(i), int(end - i), FKeyword);
            i = end;
        } else {
            ++i;
        }
    }
}

// ---- Panel ---------------------------------------------------------------------------------

TQuarvoRUZAConditionPanel::TQuarvoRUZAConditionPanel(QWidget* Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("ConditionPanel"));
    FMemo_Condition = new QPlainTextEdit(this);
    FMemo_Condition->setObjectName(QStringLiteral("Memo_Condition"));
    FMemo_Condition->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FMemo_Condition->setPlaceholderText(GetResString(8215) + QLatin1Char(' ') + GetResString(2936) +
                                        GetResString(8216) + QLatin1Char(' ') + GetResString(8214));
    FMemo_Condition->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FMemo_Condition);
    FSyntaxHighlighter = new TQuarvoRUZAConditionHighlighter(FMemo_Condition->document());

    FTableModel = new QStringListModel(this);
    FTableHelper = new QCompleter(FTableModel, this);
    // The editor has no completer of its own to set, so each helper is only attached to it, and
    // the chosen text must be inserted by the handlers below.
    FTableHelper->setWidget(FMemo_Condition);
    SetupHelper(FTableHelper, GetResString(1119));
    FValueModel = new QStringListModel(this);
    FValueHelper = new QCompleter(FValueModel, this);
    FValueHelper->setWidget(FMemo_Condition);
    SetupHelper(FValueHelper, GetResString(5008));
    connect(FTableHelper, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& Text) { InsertCompletion(Text, true); });
    connect(FValueHelper, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& Text) { InsertCompletion(Text, false); });

    FValueTimer.setSingleShot(true);
    FValueTimer.setInterval(ValueDelayMs);
    connect(&FValueTimer, &QTimer::timeout, this, [this] { ShowValueList(); });
    connect(FMemo_Condition, &QPlainTextEdit::textChanged, this, [this] {
        if (OnConditionChange) OnConditionChange();
    });
}

TQuarvoRUZAConditionPanel::~TQuarvoRUZAConditionPanel() = default;

void TQuarvoRUZAConditionPanel::SetupEdits(QWidget* AParent)
{
    setParent(AParent);
    if (AParent) {
        // A widget can hold only one layout, so an existing one is reused with its margins
        // untouched.
        if (!AParent->layout()) {
            auto* layout = new QVBoxLayout(AParent);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        AParent->layout()->addWidget(this);
    }
    FMemo_Condition->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // setParent hides the widget, so it has to be shown again.
    show();
}

void TQuarvoRUZAConditionPanel::SetConditionText(const QString& Text)
{
    // Setting equal text again would reset the caret and undo history and fire OnConditionChange,
    // which could loop if that handler writes the text back.
    if (FMemo_Condition->toPlainText() != Text) FMemo_Condition->setPlainText(Text);
}

void TQuarvoRUZAConditionPanel::ConnectLayer(TYClass_RUZA_LayerElementarVector* ALayer)
{
    // The layer is not owned; after this method the pointer is only tested for null. Names and
    // previews are replaced before the early return, so disconnecting leaves no old entries.
    FLayer = ALayer;
    FFieldNames = ALayer ? ALayer->FieldNames() : QStringList();
    FSyntaxHighlighter->SetTableNames(FFieldNames);
    FTableModel->setStringList(FFieldNames);
    FFieldValuePreview.clear();
    if (!ALayer) return;
    for (const QString& field : FFieldNames) {
        TRUZAValueList values;
        ALayer->GetFieldValues(field, QString(), values, true, MaxValues, false);
        const OGRFieldDefn* info = ALayer->GetFieldInfo(field);
        // Without type information no later field gets a preview either.
        if (!info) break;
        QStringList list;
        for (const TRUZAValueItem& value : values)
            list.append(ConditionLiteral(value.Value, info->GetType()));
        // The literals are sorted as text, so 10 comes before 9.
        list.sort();
        FFieldValuePreview.push_back(list);
    }
}

QStringList TQuarvoRUZAConditionPanel::GetFieldValues(const QString& AFieldName) const
{
    for (qsizetype i = 0; i < FFieldNames.size(); ++i)
        if (FFieldNames[i].compare(AFieldName, Qt::CaseInsensitive) == 0)
            return size_t(i) < FFieldValuePreview.size() ? FFieldValuePreview[size_t(i)] : QStringList();
    return {};
}

QString TQuarvoRUZAConditionPanel::FieldBeforeCaret() const
{
    const QString before = FMemo_Condition->toPlainText().left(FMemo_Condition->textCursor().position());
    static const QRegularExpression pattern(QStringLiteral(R"((\w*\.)*\w*\s*[=><]$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(before);
    if (!match.hasMatch()) return {};
    QString name = match.captured(0);
    // Drop the comparison sign, then the spaces before it: "t.NAME =" gives "t.NAME". The whole
    // name is tried first, then the part after the last dot, "NAME". The result has the layer's
    // spelling, not the typed one.
    name.chop(1);
    name = name.trimmed();
    for (const QString& candidate : {name, name.section(QLatin1Char('.'), -1)})
        for (const QString& field : FFieldNames)
            if (!candidate.isEmpty() && field.compare(candidate, Qt::CaseInsensitive) == 0) return field;
    return {};
}

bool TQuarvoRUZAConditionPanel::ShowFieldList()
{
    if (!Connected() || FFieldNames.isEmpty()) return false;
    // The word before the caret narrows the list.
    QTextCursor cursor = FMemo_Condition->textCursor();
    // Only this copy of the cursor selects the word; the editor's own caret stays put. If the
    // selection is not purely word characters, the prefix is empty and the full list opens.
    cursor.movePosition(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
    const QString prefix = cursor.selectedText().trimmed();
    FTableHelper->setCompletionPrefix(
        prefix.contains(QRegularExpression(QStringLiteral("^\\w+$"))) ? prefix : QString());
    FTableHelper->complete(FMemo_Condition->cursorRect());
    return true;
}

bool TQuarvoRUZAConditionPanel::ShowValueList()
{
    if (!Connected()) return false;
    // The field is looked up when the timer ends, not at the key press. If typing went on to "A =
    // 5", the text no longer ends in a comparison and nothing opens.
    const QString field = FieldBeforeCaret();
    if (field.isEmpty()) return false;
    const QStringList values = GetFieldValues(field);
    if (values.isEmpty()) return false;
    FValueModel->setStringList(values);
    FValueHelper->setCompletionPrefix(QString());
    FValueHelper->complete(FMemo_Condition->cursorRect());
    return true;
}

void TQuarvoRUZAConditionPanel::InsertCompletion(const QString& Text, bool ReplaceWord)
{
    QTextCursor cursor = FMemo_Condition->textCursor();
    // Select the typed prefix so that insertText replaces it: with "NA" typed, choosing NAME
    // selects two characters to the left and leaves NAME, not NANAME. Values are inserted at the
    // caret without removing anything.
    if (ReplaceWord && !FTableHelper->completionPrefix().isEmpty())
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                            int(FTableHelper->completionPrefix().size()));
    cursor.insertText(Text);
    FMemo_Condition->setTextCursor(cursor);
}

bool TQuarvoRUZAConditionPanel::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FMemo_Condition && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (OnKeyDown) {
            bool handled = false;
            // The outside handler goes first; a key it marks as handled reaches neither the
            // shortcut, the timer nor the editor.
            OnKeyDown(key, handled);
            if (handled) return true;
        }
        if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::ControlModifier)) {
            ShowFieldList();
            // The key is consumed even when no list opens, so Ctrl+Space does not reach the
            // editor.
            return true;
        }
        const QString text = key->text();
        if (text == QLatin1String("=") || text == QLatin1String("<") || text == QLatin1String(">"))
            FValueTimer.start();
    }
    return QFrame::eventFilter(Watched, Event);
}
