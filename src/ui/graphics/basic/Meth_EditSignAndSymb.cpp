/*
 * Loads the text source of a sign or symbol library into an editor, compiles it for a preview and
 * writes it back or out as a binary library. PrepareNode reads the node's file and compiles it
 * once; from then on the editor's text is the working copy, and preview and creation both go
 * through CompileInto, which hands the result to the sign or symbol registry. The picker refers to
 * a library only by its name in that registry, so a library has to be registered before the picker
 * is switched to it. FHasNode gates access to the node, and FIsSign selects the sign or the symbol
 * branch. The document's modified flag decides whether the user is asked to save before the node
 * is left or a library is created.
 */
#include "ui/graphics/basic/Meth_EditSignAndSymb.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/graphics/basic/Meth_ExportCGMSymbols.h"
#include "ui/graphics/basic/Meth_ImportFillPatterns.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The name a preview is registered under, in the sign and in the symbol registry alike, so that
// showing unsaved text does not replace the entry of the library's own name.
const QString kTempLibrary = QStringLiteral("TEMPSGND");

// A handler whose failure goes to the program's error dialog.
template <class Handler>
auto Guarded(Handler H)
{
    // An exception must not travel through Qt's signal delivery, so it ends here. A direct call of
    // the wrapped method still throws to its caller.
    return [H] {
        try {
            H();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    };
}

// A child of the editor that hands its painting back to it, because the block geometry it needs is
// reachable only through protected functions of QPlainTextEdit.
class TSourceGutter : public QWidget {
public:
    explicit TSourceGutter(TQuarvoSourceEditor* Editor) : QWidget(Editor), FEditor(Editor) {}
    QSize sizeHint() const override { return QSize(FEditor->GutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* Event) override { FEditor->PaintGutter(Event); }

private:
    TQuarvoSourceEditor* FEditor;
};

}  // namespace

// ---- Highlighting --------------------------------------------------------------------------------

TSignSourceHighlighter::TSignSourceHighlighter(QTextDocument* Document) : QSyntaxHighlighter(Document) {}

// Called by Qt for one text block at a time. No state is passed on to the next block, so a line's
// colours depend on that line alone.
void TSignSourceHighlighter::highlightBlock(const QString& Text)
{
    const QString trimmed = Text.trimmed();
    // A comment takes the whole line, leading blanks included, and returns early so that brackets
    // or keywords inside it stay in the comment's colour.
    if (trimmed.startsWith(u';')) {
        QTextCharFormat comment;
        comment.setForeground(QColor(0, 128, 0));
        comment.setFontItalic(true);
        setFormat(0, int(Text.size()), comment);
        return;
    }
    QTextCharFormat header;
    header.setForeground(QColor(0, 0, 160));
    header.setFontWeight(QFont::Bold);
    // Each closed bracket pair is coloured by itself: "[Sand#2][TYP1A][$80E0FF]" gives the ranges
    // 0 to 7, 8 to 14 and 15 to 23. A bracket without its end stops the search and stays plain.
    for (qsizetype open = Text.indexOf(u'['); open >= 0; open = Text.indexOf(u'[', open + 1)) {
        const qsizetype close = Text.indexOf(u']', open);
        if (close < 0) break;
        setFormat(int(open), int(close - open + 1), header);
    }
    const qsizetype equal = Text.indexOf(u'=');
    const QString word = (equal >= 0 ? Text.left(equal) : Text).trimmed();
    // The colon is dropped for the keyword lookup only; the coloured range below still includes
    // it.
    const QString plain = word.endsWith(u':') ? word.chopped(1) : word;
    if (!plain.isEmpty() &&
        (DrawCommandKeywordIndex(plain) > 0 || plain.startsWith(QStringLiteral("Symbol")))) {
        QTextCharFormat keyword;
        keyword.setForeground(QColor(128, 0, 128));
        keyword.setFontWeight(QFont::Bold);
        // The word was trimmed, so its place has to be looked up again: in "  Circle=0,0,8" it
        // starts at 2 and is 6 long.
        setFormat(int(Text.indexOf(word)), int(word.size()), keyword);
    }
}

// ---- The editor ----------------------------------------------------------------------------------

TQuarvoSourceEditor::TQuarvoSourceEditor(QWidget* Parent)
    : QPlainTextEdit(Parent), FGutter(new TSourceGutter(this))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    // The document is the highlighter's parent and deletes it, so no pointer is kept.
    new TSignSourceHighlighter(document());
    // The margin follows the number of digits and so grows when the text passes 999 lines.
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(GutterWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, &TQuarvoSourceEditor::UpdateGutter);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TQuarvoSourceEditor::HighlightCurrentLine);
    // The signal above reports changes only, so the first margin is set by hand.
    setViewportMargins(GutterWidth(), 0, 0, 0);
    HighlightCurrentLine();
}

int TQuarvoSourceEditor::GutterWidth() const
{
    // At least three digits: 25 lines give 3, 1200 lines give 4. LineNumberText pads with the same
    // rule, and the two have to stay equal or the numbers no longer fit the gutter.
    const int digits = qMax(3, int(QString::number(qMax(1, blockCount())).size()));
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

QString TQuarvoSourceEditor::LineNumberText(int Line) const
{
    const int digits = qMax(3, int(QString::number(qMax(1, blockCount())).size()));
    return QStringLiteral("%1").arg(Line, digits, 10, QLatin1Char('0'));
}

// Walks the blocks downwards from the first visible one and draws only those that touch the area
// to be repainted. The gutter and the viewport start at the same height, so block positions can be
// used unchanged.
void TQuarvoSourceEditor::PaintGutter(QPaintEvent* Event)
{
    QPainter painter(FGutter);
    painter.fillRect(Event->rect(), palette().color(QPalette::Window));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    painter.setPen(palette().color(QPalette::WindowText));
    while (block.isValid() && top <= Event->rect().bottom()) {
        if (block.isVisible() && bottom >= Event->rect().top())
            painter.drawText(0, top, FGutter->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             LineNumberText(block.blockNumber() + 1));
        block = block.next();
        // The next block begins where this one ends, so only the height has to be asked for.
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

// Connected to updateRequest: with a vertical scroll the gutter's pixels are moved by the same
// distance, otherwise just the strip beside the changed text is repainted.
void TQuarvoSourceEditor::UpdateGutter(const QRect& Rect, int DY)
{
    if (DY)
        FGutter->scroll(0, DY);
    else
        FGutter->update(0, Rect.y(), FGutter->width(), Rect.height());
}

void TQuarvoSourceEditor::HighlightCurrentLine()
{
    QTextEdit::ExtraSelection line;
    line.format.setBackground(palette().color(QPalette::Button));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    // A full-width mark is drawn for the cursor's line only while the cursor has no selection.
    // This is a copy, so the user's own selection stays.
    line.cursor.clearSelection();
    // The new list replaces the former one, which removes the mark from the line left behind.
    setExtraSelections({line});
}

// Qt reports size changes of the viewport here, so the gutter also gets its new width when a
// further digit changes the margin.
void TQuarvoSourceEditor::resizeEvent(QResizeEvent* Event)
{
    QPlainTextEdit::resizeEvent(Event);
    const QRect r = contentsRect();
    FGutter->setGeometry(QRect(r.left(), r.top(), GutterWidth(), r.height()));
}

void TQuarvoSourceEditor::GotoLine(int Line)
{
    const QTextBlock block = document()->findBlockByNumber(qBound(0, Line - 1, blockCount() - 1));
    QTextCursor cursor(block);
    setTextCursor(cursor);
    centerCursor();
}

// An empty document still has one block, so the result is then one empty string and not an empty
// list.
QStringList TQuarvoSourceEditor::Lines() const
{
    QStringList lines;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

// ---- The method window ---------------------------------------------------------------------------

TMethEditSignAndSymb::TMethEditSignAndSymb(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    // Creates the frame and the picker without texts, which SetControlText supplies. EditMemo
    // stays null until InitMethodForm, so methods that touch it must not run before that.
    setObjectName(QStringLiteral("MethEditSignAndSymb"));
    resize(748, 609);
    setMinimumSize(300, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CaptionPanel = new QLabel(this);
    CaptionPanel->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(CaptionPanel);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    LbAnweisung = new QLabel(left);
    EditPanel = new QWidget(left);
    new QVBoxLayout(EditPanel);
    EditPanel->layout()->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(LbAnweisung);
    leftLayout->addWidget(EditPanel, 1);
    auto* right = new QWidget(splitter);
    right->setMinimumWidth(150);
    auto* rightLayout = new QVBoxLayout(right);
    BtShow = new QPushButton(right);
    SignBox = new TSignBox(right);
    SignBox->setMinimumHeight(120);
    ButtonHelp = new QPushButton(right);
    BTSave = new QPushButton(right);
    BtASC = new QPushButton(right);
    rightLayout->addWidget(BtShow);
    rightLayout->addWidget(SignBox, 1);
    rightLayout->addWidget(ButtonHelp);
    rightLayout->addWidget(BTSave);
    rightLayout->addWidget(BtASC);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({578, 170});
    layout->addWidget(splitter, 1);

    // These three compile or write files and can throw, hence the wrapper.
    connect(BtShow, &QPushButton::clicked, this, Guarded([this] { BtShowClick(); }));
    connect(BTSave, &QPushButton::clicked, this, Guarded([this] { BTSaveClick(); }));
    connect(BtASC, &QPushButton::clicked, this, Guarded([this] { BtASCClick(); }));
    connect(ButtonHelp, &QPushButton::clicked, this, &TMethEditSignAndSymb::ButtonHelpClick);
    connect(SignBox, &TSignBox::OnSgnDblClick, this, &TMethEditSignAndSymb::SignBoxSgnDblClick);
    // Dragging the splitter resizes the picker without resizing the form, so the picker is watched
    // itself.
    SignBox->installEventFilter(this);
}

void TMethEditSignAndSymb::CreateHintsAndTags()
{
    BtShow->setToolTip(GetResString(2280));
}

void TMethEditSignAndSymb::SetControlText()
{
    const QString caption = GetResString(2556) + QStringLiteral("/") + GetResString(2557);
    setWindowTitle(caption);
    // With a node the panel names the source file, while the window title keeps the general
    // caption.
    CaptionPanel->setText(QStringLiteral("  ") + (FHasNode ? SourcePath() : caption));
    LbAnweisung->setText(GetResString(2292));
    BtShow->setText(GetResString(2280) + QStringLiteral(" <F4>"));
    BtASC->setText(GetResString(1722));
    BTSave->setText(GetResString(1374));
    ButtonHelp->setText(GetResString(3005));
}

qint32 TMethEditSignAndSymb::GetHelpID() const
{
    return TheSig() ? 2172 : 2378;
}

void TMethEditSignAndSymb::SetControlStatus()
{
    // Editing, saving and creating need a node and the system edit mode; the preview needs the
    // node alone.
    const bool node = FHasNode && (TheSig() || TheSym());
    const bool edit = node && QuarvoSystemEditMode();
    EditMemo->setReadOnly(!edit);
    EditMemo->setEnabled(edit);
    BtASC->setEnabled(edit);
    BTSave->setEnabled(edit);
    BtShow->setEnabled(node);
    SignBox->setEnabled(node);
}

void TMethEditSignAndSymb::InitMethodForm()
{
    EditMemo = new TQuarvoSourceEditor(EditPanel);
    EditMemo->setObjectName(QStringLiteral("EditMemo"));
    EditPanel->layout()->addWidget(EditMemo);
    SignBox->SetColRowCnt(1, 4);
    SignBox->SetShowNames(true);
    SignBox->SetSgnColor(true);
    SignBox->SetSignTable(QString::fromLatin1(kBuiltInSignTable));
    SignBox->SetSymbTable(QString::fromLatin1(kBuiltInSymbolTable));
    SignBox->SetSgnStyle(sbsVector);
    FHasNode = false;
}

// Returns null while FHasNode is false, whatever YOMClass() still holds, so path, name and help ID
// all fall back together.
TYOMSY_Sign* TMethEditSignAndSymb::TheSig() const
{
    return FHasNode ? dynamic_cast<TYOMSY_Sign*>(YOMClass()) : nullptr;
}

TYOMSY_Symbol* TMethEditSignAndSymb::TheSym() const
{
    return FHasNode ? dynamic_cast<TYOMSY_Symbol*>(YOMClass()) : nullptr;
}

QString TMethEditSignAndSymb::LibraryName() const
{
    if (const TYOMSY_Sign* s = TheSig()) return s->SgnDesc;
    if (const TYOMSY_Symbol* s = TheSym()) return s->SymDesc;
    return QString();
}

QString TMethEditSignAndSymb::SourcePath() const
{
    if (const TYOMSY_Sign* s = TheSig()) return s->PhysFileName;
    if (const TYOMSY_Symbol* s = TheSym()) return s->PhysFileName;
    return QString();
}

// Resets both tables, so the picker has something to show in either style.
void TMethEditSignAndSymb::ShowBuiltIn()
{
    SignBox->SetSignTable(QString::fromLatin1(kBuiltInSignTable));
    SignBox->SetSymbTable(QString::fromLatin1(kBuiltInSymbolTable));
}

// Returns false for a node that is neither sign nor symbol library, and throws when the source
// cannot be read. A source that does not compile is still accepted, since the user has to open it
// to correct it.
bool TMethEditSignAndSymb::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    FIsSign = dynamic_cast<TYOMSY_Sign*>(node) != nullptr;
    if (!FIsSign && !dynamic_cast<TYOMSY_Symbol*>(node)) return false;
    // Set before the reading because SourcePath() gives an empty path without it; the handler
    // below takes it back on failure.
    FHasNode = true;
    try {
        const QStringList lines = ReadSignSourceFile(SourcePath());
        EditMemo->setPlainText(lines.join(u'\n'));
    } catch (...) {
        FHasNode = false;
        EditMemo->clear();
        SetControlText();
        SetControlStatus();
        throw;
    }
    // A disabled widget ignores setFocus, so the editor is enabled ahead of it. SetControlStatus
    // then sets the lasting state.
    EditMemo->setEnabled(true);
    EditMemo->document()->setModified(false);
    EditMemo->GotoLine(1);
    if (isVisible()) EditMemo->setFocus();
    ShowBuiltIn();
    // The style has to match the node's kind: SignBoxSgnDblClick later reads it to choose between
    // the registries.
    SignBox->SetSgnStyle(FIsSign ? sbsVector : sbsSymbol);
    SetControlText();
    SetControlStatus();
    try {
        BtShowClick();
    } catch (const std::exception&) {
        // The preview's error shows when the user asks for it; here the cursor
        // is on the reported line.
    }
    return true;
}

bool TMethEditSignAndSymb::CompileInto(const QString& Name)
{
    const QStringList lines = EditMemo->Lines();
    qint32 line = 0;
    if (FIsSign) {
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        try {
            // line is passed by reference and after a throw holds the place of the error, which
            // GotoLine uses. The library is compiled under the temporary name even when it is
            // registered under another.
            lib->CreateFromASCII(lines, kTempLibrary, line, 0);
        } catch (...) {
            EditMemo->GotoLine(line);
            ShowBuiltIn();
            throw;
        }
        // Counted before the move hands the library over. An empty library is registered too; the
        // result only tells the caller that there is nothing to show.
        const bool any = lib->SignCount() > 0;
        if (TSGN_SgnReg* signs = QuarvoSgnReg()) signs->RefreshSignLib(Name, std::move(lib));
        return any;
    }
    QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    try {
        lib->CreateFromASCII(lines, kTempLibrary, line);
    } catch (...) {
        EditMemo->GotoLine(line);
        ShowBuiltIn();
        throw;
    }
    const bool any = lib->SymbolCount() > 0;
    if (TSGN_SymReg* symbols = QuarvoSymReg()) symbols->RefreshSymbolLib(Name, std::move(lib));
    return any;
}

void TMethEditSignAndSymb::BtShowClick()
{
    if (!FHasNode) return;
    // Switching the table may lose the selection, so the index is taken first and set again at the
    // end. An error leaves through the throw in CompileInto, with the built-in library already
    // shown.
    const int index = SignBox->SgnIndex();
    if (!CompileInto(kTempLibrary)) {
        ShowBuiltIn();
        return;
    }
    if (FIsSign)
        SignBox->SetSignTable(kTempLibrary);
    else
        SignBox->SetSymbTable(kTempLibrary);
    SignBox->SetSgnIndex(index);
}

// QSaveFile replaces the target only in commit(), so a failed open or write leaves the old source
// as it was.
void TMethEditSignAndSymb::SaveSource()
{
    const QString path = SourcePath();
    QSaveFile file(path);
    QByteArray bytes("\xFF\xFE", 2);
    const QString text = EditMemo->Lines().join(QStringLiteral("\r\n"));
    // size() counts 16-bit units, hence the factor 2: a text of 10 units makes 20 bytes after the
    // 2 of the mark.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, EC_IOError,
                                         {path + QStringLiteral(" (") + file.errorString() + u')'});
    // Reached only after a successful commit, so after an error the text still counts as changed.
    EditMemo->document()->setModified(false);
}

void TMethEditSignAndSymb::BTSaveClick()
{
    if (!FHasNode) return;
    SaveSource();
    ShowMessageDlg(GetResStringFmt(1736, {SourcePath()}), GetResString(2428), mtInformation);
}

// Unchanged text passes at once, and without permission to show a message changed text blocks. Yes
// saves and passes, No passes with the text still marked as changed, and Cancel blocks.
bool TMethEditSignAndSymb::AskSave(bool ShowMessage)
{
    if (!EditMemo->document()->isModified()) return true;
    if (!ShowMessage) return false;
    BringMeToFront();
    const int answer = AskMessageDlg(GetResString(1685), GetResString(1929),
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbYes,
                                     mtConfirmation);
    if (answer == mrYes) {
        SaveSource();
        return true;
    }
    return answer == mrNo;
}

void TMethEditSignAndSymb::BtASCClick()
{
    if (!FHasNode) return;
    if (EditMemo->document()->isModified()) {
        // The creation goes on only with the text saved.
        if (!AskSave(true) || EditMemo->document()->isModified()) return;
    }
    const QString name = LibraryName();
    if (FIsSign) {
        TSGN_SgnReg* signs = QuarvoSgnReg();
        if (!signs) return;
        // The order matters: a compile error throws before a file is touched, and StoreSignLib
        // gets only the name, so the library has to be in the registry by then. The list is read
        // again once the file exists.
        CompileInto(name);
        const QString file = QDir(signs->SyslibFolder()).filePath(name + QStringLiteral(".SGN"));
        signs->StoreSignLib(name, file);
        SignBox->SetSignTable(name);
        signs->ReadSignList();
        ShowMessageDlg(GetResStringFmt(1622, {file}), GetResString(1722), mtInformation);
        return;
    }
    TSGN_SymReg* symbols = QuarvoSymReg();
    if (!symbols) return;
    // The same steps as for signs, with the symbol registry and a ".SYM" file.
    CompileInto(name);
    const QString file = QDir(symbols->SyslibFolder()).filePath(name + QStringLiteral(".SYM"));
    symbols->StoreSymbolLib(name, file);
    SignBox->SetSymbTable(name);
    symbols->ReadSymbList();
    ShowMessageDlg(GetResStringFmt(1623, {file}), GetResString(1722), mtInformation);
}

void TMethEditSignAndSymb::ButtonHelpClick()
{
    CallHelp();
}

// Turns the picked cell's index into the library's number for it and looks for the header with
// that number in the text. The two can differ, so the index alone would not find the line.
void TMethEditSignAndSymb::SignBoxSgnDblClick()
{
    int number = -1;
    if (SignBox->SgnStyle() == sbsVector) {
        if (const TSGN_SgnReg* signs = QuarvoSgnReg())
            number = signs->GetSignNumberByIndex(SignBox->GetSignTable(), SignBox->SgnIndex());
    } else if (const TSGN_SymReg* symbols = QuarvoSymReg()) {
        number = symbols->GetSymbolNumberByIndex(SignBox->GetSymbTable(), SignBox->SgnIndex());
    }
    const QStringList lines = EditMemo->Lines();
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (!line.startsWith(u'[')) continue;
        const qsizetype hash = line.indexOf(u'#');
        if (hash < 0) continue;
        // From "[Sign 12#12][TYP1A][$FFFFFF]" this takes what follows the "#" and cuts it at the
        // bracket, which leaves "12". Anything that is not a number is passed over.
        QString digits = line.mid(hash + 1, 20);
        const qsizetype close = digits.indexOf(u']');
        if (close >= 0) digits.truncate(close);
        bool ok = false;
        const int value = digits.trimmed().toInt(&ok);
        // The loop runs on after a match, so among headers with the same number the last one gets
        // the cursor.
        if (ok && value == number) EditMemo->GotoLine(i + 1);
    }
}

bool TMethEditSignAndSymb::CanChangeNode(bool ShowMessage)
{
    return AskSave(ShowMessage);
}

bool TMethEditSignAndSymb::CanDestroyMethod()
{
    return AskSave(true);
}

// Drops the text without asking; the question belongs to CanChangeNode, which has to come earlier.
void TMethEditSignAndSymb::ClearMethod()
{
    FHasNode = false;
    EditMemo->clear();
    EditMemo->document()->setModified(false);
    ShowBuiltIn();
    TQuarvoMethodForm::ClearMethod();
}

void TMethEditSignAndSymb::keyPressEvent(QKeyEvent* Event)
{
    // Ctrl+F4 is left to the base class. The call is wrapped because an event handler must not
    // throw into Qt either.
    if (Event->key() == Qt::Key_F4 && !(Event->modifiers() & Qt::ControlModifier)) {
        Guarded([this] { BtShowClick(); })();
        return;
    }
    TQuarvoMethodForm::keyPressEvent(Event);
}

void TMethEditSignAndSymb::resizeEvent(QResizeEvent* Event)
{
    TQuarvoMethodForm::resizeEvent(Event);
    FitPickerRows();
}

// Only adjusts the rows and does not consume the event, so the picker still handles its own resize
// afterwards.
bool TMethEditSignAndSymb::eventFilter(QObject* Watched, QEvent* Event)
{
    // Before the picker lays out its cells at its new size.
    if (Watched == SignBox && Event->type() == QEvent::Resize) FitPickerRows();
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

// With one column a cell is as wide as the picker: 170 by 520 gives 3.06 and so 3 rows, while 170
// by 80 rounds to 0 and is raised to 1. A width of 0 is skipped to avoid the division.
void TMethEditSignAndSymb::FitPickerRows()
{
    // Square cells: as many rows as the picker is higher than wide.
    if (SignBox->width() > 0)
        SignBox->SetRowCnt(qMax(1, int(std::lround(double(SignBox->height()) / SignBox->width()))));
}

// ---- Registration --------------------------------------------------------------------------------

namespace {

template <class Form>
void RegisterForm(TMethodIdent Ident)
{
    // Registers a factory only; a window is created when the factory is called, and the caller
    // owns it.
    RegisterQuarvoMethodForm(Ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<Form>(Parent);
    });
}

}  // namespace

void RegisterQuarvoGraphicsBasicMethods()
{
    RegisterForm<TMethEditSignAndSymb>(CWT_EditSgn);
    RegisterForm<TImportPatterns>(CWT_ImportSig);
    RegisterForm<TMeth_ExportCGMSymbols>(CWT_ExportCGMSymbols);
}
