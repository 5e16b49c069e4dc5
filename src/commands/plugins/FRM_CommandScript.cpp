#include "commands/plugins/FRM_CommandScript.h"

#include "commands/plugins/TYClass_CommandScript.h"
#include "core/TY_Resources.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <set>

QUARVO_FRAME_IMPL(TYFRM_CommandScript)
QUARVO_FRAME_IMPL(TYFRM_SurferScriptContainer)

namespace {

QString ScriptColon(quint32 ID)
{
    return GetResString(ID) + QLatin1Char(':');
}

QFont ScriptFont(int PixelSize)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(PixelSize);
    return font;
}

class TScriptGutter : public QWidget {
public:
    explicit TScriptGutter(TQuarvoScriptEditor* Editor) : QWidget(Editor), FEditor(Editor) {}
    QSize sizeHint() const override { return QSize(FEditor->GutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* Event) override { FEditor->PaintGutter(Event); }

private:
    TQuarvoScriptEditor* FEditor;
};

}  // namespace

// ---- The highlighter --------------------------------------------------------------------------------

TVisualBasicHighlighter::TVisualBasicHighlighter(QTextDocument* Document) : QSyntaxHighlighter(Document)
{
    KeywordFormat.setForeground(QColor(0, 0, 160));
    KeywordFormat.setFontWeight(QFont::Bold);
    CommentFormat.setForeground(QColor(0, 128, 0));
    CommentFormat.setFontItalic(true);
    StringFormat.setForeground(QColor(160, 0, 0));
}

bool TVisualBasicHighlighter::IsKeyword(const QString& Word)
{
    static const std::set<QString> keywords = [] {
        std::set<QString> set;
        for (const char* k :
             {"and",      "as",     "boolean", "byref",  "byte",     "byval",    "call",     "case",
              "const",    "date",   "declare", "dim",    "do",       "double",   "each",     "else",
              "elseif",   "end",    "erase",   "error",  "exit",     "explicit", "false",    "for",
              "function", "get",    "goto",    "if",     "in",       "integer",  "is",       "let",
              "lib",      "long",   "loop",    "mod",    "new",      "next",     "not",      "nothing",
              "object",   "on",     "option",  "or",     "preserve", "private",  "property", "public",
              "redim",    "resume", "return",  "select", "set",      "single",   "static",   "step",
              "string",   "sub",    "then",    "to",     "true",     "type",     "until",    "variant",
              "wend",     "while",  "with",    "xor"})
            set.insert(QString::fromLatin1(k));
        return set;
    }();
    return keywords.count(Word.toLower()) > 0;
}

void TVisualBasicHighlighter::highlightBlock(const QString& Text)
{
    const int n = int(Text.size());
    int i = 0;
    while (i < n) {
        const QChar c = Text.at(i);
        if (c == QLatin1Char('"')) {
            // A string runs to its closing quote; two quotes stand for one.
            int j = i + 1;
            while (j < n) {
                if (Text.at(j) == QLatin1Char('"')) {
                    if (j + 1 < n && Text.at(j + 1) == QLatin1Char('"')) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            setFormat(i, j - i, StringFormat);
            i = j;
        } else if (c == QLatin1Char('\'')) {
            setFormat(i, n - i, CommentFormat);
            return;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            while (j < n && (Text.at(j).isLetterOrNumber() || Text.at(j) == QLatin1Char('_')))
                ++j;
            const QString word = Text.mid(i, j - i);
            if (word.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0) {
                setFormat(i, n - i, CommentFormat);
                return;
            }
            if (IsKeyword(word)) setFormat(i, j - i, KeywordFormat);
            i = j;
        } else {
            ++i;
        }
    }
}

// ---- The script editor ------------------------------------------------------------------------------

TQuarvoScriptEditor::TQuarvoScriptEditor(QWidget* Parent)
    : QPlainTextEdit(Parent), FGutter(new TScriptGutter(this)),
      FHighlighter(new TVisualBasicHighlighter(document()))
{
    setObjectName(QStringLiteral("ScriptEditor"));
    setFont(ScriptFont(13));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    FGutter->setFont(ScriptFont(11));
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(GutterWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& Rect, int Dy) {
        if (Dy)
            FGutter->scroll(0, Dy);
        else
            FGutter->update(0, Rect.y(), FGutter->width(), Rect.height());
    });
    setViewportMargins(GutterWidth(), 0, 0, 0);
}

int TQuarvoScriptEditor::GutterWidth() const
{
    int digits = 1;
    for (int max = qMax(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    return 8 + QFontMetrics(FGutter->font()).horizontalAdvance(QLatin1Char('9')) * qMax(digits, 3);
}

void TQuarvoScriptEditor::resizeEvent(QResizeEvent* Event)
{
    QPlainTextEdit::resizeEvent(Event);
    const QRect r = contentsRect();
    FGutter->setGeometry(QRect(r.left(), r.top(), GutterWidth(), r.height()));
}

void TQuarvoScriptEditor::PaintGutter(QPaintEvent* Event)
{
    QPainter painter(FGutter);
    painter.fillRect(Event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= Event->rect().bottom()) {
        if (block.isVisible() && bottom >= Event->rect().top())
            painter.drawText(0, top, FGutter->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

// ---- One script -------------------------------------------------------------------------------------

TYFRM_CommandScript::TYFRM_CommandScript(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* upper = new QWidget(this);
    upper->setObjectName(QStringLiteral("Panel_Upper"));
    auto* form = new QFormLayout(upper);
    form->setContentsMargins(0, 0, 0, 0);
    LB_Name = new QLabel(ScriptColon(2051), upper);
    Edit_DisplayName = new TQuarvoCustomEdit(upper);
    Edit_DisplayName->setObjectName(QStringLiteral("Edit_DisplayName"));
    LB_Description = new QLabel(ScriptColon(5743), upper);
    Memo_DescriptionText = new TQuarvoMemo(upper);
    Memo_DescriptionText->setObjectName(QStringLiteral("Memo_DescriptionText"));
    Memo_DescriptionText->setFixedHeight(60);
    LB_CSVOption = new QLabel(ScriptColon(10128), upper);
    auto* options = new QHBoxLayout;
    RB_USFormat = new QRadioButton(GetResString(10129), upper);
    RB_USFormat->setObjectName(QStringLiteral("RB_USFormat"));
    RB_RegionalSettings = new QRadioButton(GetResString(10130), upper);
    RB_RegionalSettings->setObjectName(QStringLiteral("RB_RegionalSettings"));
    options->addWidget(RB_USFormat);
    options->addWidget(RB_RegionalSettings);
    options->addStretch(1);
    form->addRow(LB_Name, Edit_DisplayName);
    form->addRow(LB_Description, Memo_DescriptionText);
    form->addRow(LB_CSVOption, options);
    LB_Script = new QLabel(ScriptColon(5740), upper);
    form->addRow(LB_Script);
    layout->addWidget(upper);
    ScriptEditor = new TQuarvoScriptEditor(this);
    layout->addWidget(ScriptEditor, 1);
    setTabOrder(ScriptEditor, Edit_DisplayName);
    resize(520, 460);

    const auto script = [this] { return QuarvoCast<TYClass_CommandScript>(GetPropertyClassObject()); };
    connect(Edit_DisplayName, &QLineEdit::textChanged, this, [this, script](const QString& Text) {
        TYClass_CommandScript* s = script();
        if (FInSetup || !s) return;
        s->SetDisplayName(Text);
        RefreshClassName();
    });
    connect(Memo_DescriptionText, &QPlainTextEdit::textChanged, this, [this, script] {
        if (TYClass_CommandScript* s = script(); s && !FInSetup)
            s->SetDescriptionText(Memo_DescriptionText->toPlainText());
    });
    connect(ScriptEditor, &QPlainTextEdit::textChanged, this, [this, script] {
        if (TYClass_CommandScript* s = script(); s && !FInSetup) s->SetScript(ScriptEditor->toPlainText());
    });
    // The format follows the buttons also while they are set up.
    const auto writeFormat = [script, this] {
        TYClass_CommandScript* s = script();
        if (!s) return;
        if (RB_USFormat->isChecked()) s->SetCSVTempFileFormat(sctf_US);
        if (RB_RegionalSettings->isChecked()) s->SetCSVTempFileFormat(sctf_LocalSettings);
    };
    connect(RB_USFormat, &QRadioButton::toggled, this, writeFormat);
    connect(RB_RegionalSettings, &QRadioButton::toggled, this, writeFormat);
}

void TYFRM_CommandScript::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_CommandScript>(GetPropertyClassObject());
    if (!s) return;
    Edit_DisplayName->setText(s->DisplayName());
    Memo_DescriptionText->setPlainText(s->DescriptionText());
    ScriptEditor->setPlainText(s->Script());
    const bool us = s->CSVTempFileFormat() == sctf_US;
    RB_USFormat->setChecked(us);
    RB_RegionalSettings->setChecked(!us);
}

void TYFRM_CommandScript::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    if (HelpCtrlClassMode != 1) return;
    InSetupGuard([this] {
        Edit_DisplayName->setText(QStringLiteral("Isolines"));
        Memo_DescriptionText->setPlainText(QStringLiteral("Calculate Isolines (distance = 1m)"));
        const QStringList lines = {QStringLiteral("Sub Main()"),
                                   QStringLiteral("'=============================================='"),
                                   QStringLiteral("'Template script for calculate'"),
                                   QStringLiteral("'Quarvo-Systems'"),
                                   QStringLiteral("Dim SurferApp As Object"),
                                   QStringLiteral("Dim Doc As Object")};
        ScriptEditor->setPlainText(lines.join(QLatin1Char('\r')));
    });
}

// ---- The container ----------------------------------------------------------------------------------

TYFRM_SurferScriptContainer::TYFRM_SurferScriptContainer(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    Edit_ScripterPath = new TQuarvoButtonEdit(this);
    Edit_ScripterPath->setObjectName(QStringLiteral("Edit_ScripterPath"));
    Edit_ScripterPath->SetButtonGlyph(btglyph_3Dots);
    Edit_ExecParam = new TQuarvoCustomEdit(this);
    Edit_ExecParam->setObjectName(QStringLiteral("Edit_ExecParam"));
    layout->addRow(ScriptColon(8148), Edit_ScripterPath);
    layout->addRow(ScriptColon(8149), Edit_ExecParam);
    resize(420, 80);
    const auto container = [this] {
        return QuarvoCast<TYClass_SurferScriptContainer>(GetPropertyClassObject());
    };
    connect(Edit_ScripterPath, &QLineEdit::textChanged, this, [this, container](const QString& Text) {
        if (auto* c = container(); c && !FInSetup) c->SetScripterPath(Text);
    });
    connect(Edit_ExecParam, &QLineEdit::textChanged, this, [this, container](const QString& Text) {
        if (auto* c = container(); c && !FInSetup) c->SetScripterExecuteParam(Text);
    });
    connect(Edit_ScripterPath, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        const QString filter = GetResString(8150);
        QString file = Edit_ScripterPath->text();
        if (ChooseFile) {
            file = ChooseFile(file, filter);
            if (file.isEmpty()) return;
        } else if (!ExecuteOpenDialog(filter, file, QStringLiteral("SurferScripter"))) {
            return;
        }
        Edit_ScripterPath->setText(file);
    });
}

void TYFRM_SurferScriptContainer::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_SurferScriptContainer>(GetPropertyClassObject());
    if (!c) return;
    Edit_ScripterPath->setText(c->ScripterPath());
    Edit_ExecParam->setText(c->ScripterExecuteParam());
}

void TYFRM_SurferScriptContainer::SetHelpCtrlClassMode(quint8)
{
    InSetupGuard([this] {
        Edit_ScripterPath->setText(TYClass_SurferScriptContainer::DefaultScripterPath);
        Edit_ExecParam->setText(QStringLiteral("-x"));
    });
}

std::span<const TQuarvoFrameClass* const> ScriptFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_CommandScript::QFrameClass,
        &TYFRM_SurferScriptContainer::QFrameClass,
    };
    return frames;
}
