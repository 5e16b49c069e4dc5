// The sign and symbol library editor of the system tree: the ASCII source
// of one library (".SGA" or ".SYA") in a text editor with highlighted
// headers, keywords and comments and numbered lines, its preview in a
// picker (F4), saving (UTF-16 with byte-order mark) and the compile into
// the binary library of the system library folder.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

class QLabel;
class QPushButton;
class TSignBox;
class TYOMSY_Sign;
class TYOMSY_Symbol;

// "[...]" headers, the drawing keywords and ";" comments.
class TSignSourceHighlighter : public QSyntaxHighlighter {
public:
    explicit TSignSourceHighlighter(QTextDocument* Document);

protected:
    void highlightBlock(const QString& Text) override;
};

// The source editor: the line numbers with leading zeros in a gutter on the
// left, the current line in the button-face colour, no right margin.
class TQuarvoSourceEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TQuarvoSourceEditor(QWidget* Parent = nullptr);
    int GutterWidth() const;
    // The gutter's text of a 1-based line number.
    QString LineNumberText(int Line) const;
    void PaintGutter(QPaintEvent* Event);
    // 1-based; the cursor at the line's start.
    void GotoLine(int Line);
    int CurrentLine() const { return textCursor().blockNumber() + 1; }
    QStringList Lines() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateGutter(const QRect& Rect, int DY);
    void HighlightCurrentLine();
    QWidget* FGutter;
};

class TMethEditSignAndSymb : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethEditSignAndSymb(QWidget* Parent = nullptr);

    void CreateHintsAndTags() override;
    void SetControlText() override;
    qint32 GetHelpID() const override;
    void SetControlStatus() override;
    void InitMethodForm() override;
    bool PrepareNode() override;
    bool CanChangeNode(bool ShowMessage) override;
    void ClearMethod() override;
    bool CanDestroyMethod() override;

    void BtShowClick();
    void BTSaveClick();
    void BtASCClick();
    void ButtonHelpClick();
    void SignBoxSgnDblClick();

    TYOMSY_Sign* TheSig() const;
    TYOMSY_Symbol* TheSym() const;
    // The node's library name and source path; empty without a node.
    QString LibraryName() const;
    QString SourcePath() const;

    QLabel* CaptionPanel = nullptr;
    QLabel* LbAnweisung = nullptr;
    QWidget* EditPanel = nullptr;
    TQuarvoSourceEditor* EditMemo = nullptr;
    QPushButton* BtShow = nullptr;
    TSignBox* SignBox = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* BTSave = nullptr;
    QPushButton* BtASC = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FitPickerRows();
    // Compiles the editor's lines into the registry under Name; false when
    // the library holds no sign (or symbol). Errors put the cursor on the
    // reported line, show the built-in library and pass.
    bool CompileInto(const QString& Name);
    void ShowBuiltIn();
    // Writes the editor's lines; errors pass.
    void SaveSource();
    // Asks to save changed text: true when the node may be left.
    bool AskSave(bool ShowMessage);

    bool FIsSign = false;
    bool FHasNode = false;
};

// Binds the library windows to their method idents (the editor, the
// fill-pattern import and the CGM export).
void RegisterQuarvoGraphicsBasicMethods();
