// The condition editor of a layer source (TQuarvoRUZAConditionPanel): a
// plain-text editor that highlights a layer condition as SQL (numbers
// fuchsia, texts in the highlight colour, the connected layer's field names
// green), lists the layer's fields on Ctrl+Space and, 500 ms after one of
// "=", "<" or ">" behind a field name, up to 100 values that occur in that
// field.
//
// A listed text or date value comes in single quotes with any quote inside
// doubled, so that a value such as O'Neil stays one literal and cannot
// change the condition. The condition itself is the kernel's attribute
// condition of the layer; the editor only edits its text.
#pragma once

#include <QFrame>
#include <QPlainTextEdit>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QCompleter;
class QStringListModel;
class TYClass_RUZA_LayerElementarVector;

class TQuarvoRUZAConditionHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TQuarvoRUZAConditionHighlighter(QTextDocument* Document);
    // The names shown as table names (green), letter case ignored.
    void SetTableNames(const QStringList& Names);
    QColor NumberColor() const { return FNumber.foreground().color(); }
    QColor StringColor() const { return FString.foreground().color(); }
    QColor TableNameColor() const { return FTableName.foreground().color(); }

protected:
    void highlightBlock(const QString& Text) override;

private:
    QTextCharFormat FNumber, FString, FTableName, FKeyword;
    QStringList FTableNames;
};

class TQuarvoRUZAConditionPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int MaxValues = 100;
    static constexpr int ValueDelayMs = 500;

    explicit TQuarvoRUZAConditionPanel(QWidget* Parent = nullptr);
    ~TQuarvoRUZAConditionPanel() override;

    // Puts the editor into the parent control, word wrap on.
    void SetupEdits(QWidget* AParent);
    // Connects the panel to the layer (null disconnects): its field names and
    // the values of each field.
    void ConnectLayer(TYClass_RUZA_LayerElementarVector* ALayer);
    bool Connected() const { return FLayer != nullptr; }
    QString ConditionText() const { return FMemo_Condition->toPlainText(); }
    void SetConditionText(const QString& Text);
    bool Disabled() const { return !FMemo_Condition->isEnabled(); }
    void SetDisabled(bool Value) { FMemo_Condition->setEnabled(!Value); }

    // The sample values of the field (quoted, "." as decimal separator,
    // sorted); empty for a field without them.
    QStringList GetFieldValues(const QString& AFieldName) const;
    // The field before the caret when the text up to it ends in a field name
    // and a comparison; empty otherwise.
    QString FieldBeforeCaret() const;
    // Opens the field list (Ctrl+Space) and the value list (the timer's
    // end); false when nothing opens.
    bool ShowFieldList();
    bool ShowValueList();

    QPlainTextEdit* Memo() const { return FMemo_Condition; }
    TQuarvoRUZAConditionHighlighter* Highlighter() const { return FSyntaxHighlighter; }
    QCompleter* TableHelper() const { return FTableHelper; }
    QCompleter* ValueHelper() const { return FValueHelper; }
    QTimer& ValueTimer() { return FValueTimer; }

    std::function<void()> OnConditionChange;
    // A key in the editor; setting the flag keeps it from the editor.
    std::function<void(QKeyEvent* Event, bool& Handled)> OnKeyDown;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void InsertCompletion(const QString& Text, bool ReplaceWord);

    TYClass_RUZA_LayerElementarVector* FLayer = nullptr;
    QPlainTextEdit* FMemo_Condition;
    TQuarvoRUZAConditionHighlighter* FSyntaxHighlighter;
    QCompleter* FTableHelper;
    QCompleter* FValueHelper;
    QStringListModel* FTableModel;
    QStringListModel* FValueModel;
    QStringList FFieldNames;
    // One list per field of the layer, in the layer's order.
    std::vector<QStringList> FFieldValuePreview;
    QTimer FValueTimer;
};
