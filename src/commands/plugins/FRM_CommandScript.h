// The property frames of the script templates: one command script (name,
// description, CSV number format and the script in an editor that
// highlights Visual Basic) and the script container (the scripter's path
// and its parameter). The script editor is a plain-text editor with a
// gutter of line numbers and a highlighter of the Visual Basic keywords,
// comments and strings.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <functional>
#include <span>

class QLabel;
class QRadioButton;
class TQuarvoButtonEdit;
class TQuarvoCustomEdit;
class TQuarvoMemo;

class TVisualBasicHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TVisualBasicHighlighter(QTextDocument* Document);
    QTextCharFormat KeywordFormat;
    QTextCharFormat CommentFormat;
    QTextCharFormat StringFormat;
    static bool IsKeyword(const QString& Word);

protected:
    void highlightBlock(const QString& Text) override;
};

class TQuarvoScriptEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TQuarvoScriptEditor(QWidget* Parent = nullptr);
    TVisualBasicHighlighter* Highlighter() const { return FHighlighter; }
    QWidget* Gutter() const { return FGutter; }
    int GutterWidth() const;
    void PaintGutter(QPaintEvent* Event);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QWidget* FGutter;
    TVisualBasicHighlighter* FHighlighter;  // child of the document
};

class TYFRM_CommandScript : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_CommandScript)
public:
    explicit TYFRM_CommandScript(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QLabel* LB_Name = nullptr;
    TQuarvoCustomEdit* Edit_DisplayName = nullptr;
    QLabel* LB_Description = nullptr;
    TQuarvoMemo* Memo_DescriptionText = nullptr;
    QLabel* LB_CSVOption = nullptr;
    QRadioButton* RB_USFormat = nullptr;
    QRadioButton* RB_RegionalSettings = nullptr;
    QLabel* LB_Script = nullptr;
    TQuarvoScriptEditor* ScriptEditor = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SurferScriptContainer : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SurferScriptContainer)
public:
    explicit TYFRM_SurferScriptContainer(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoButtonEdit* Edit_ScripterPath = nullptr;
    TQuarvoCustomEdit* Edit_ExecParam = nullptr;
    // The open-file dialog of the path button (tests answer it).
    std::function<QString(const QString& Current, const QString& Filter)> ChooseFile;

protected:
    void FillEdits() override;
};

std::span<const TQuarvoFrameClass* const> ScriptFrameClasses();
