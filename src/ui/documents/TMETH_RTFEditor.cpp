/*
 * Edits RTF documents in a tabbed form, from loading through formatting and printing to saving. A
 * page pairs one tab sheet and its text edit with a private copy of the document item, and nearly
 * all commands go through the page found for the current tab. Loading turns the stored bytes into
 * a QTextDocument, and saving writes that document out as RTF again, back to the database or
 * linked file or into a new document. The ReadOnly and Lossy flags set while loading decide later
 * whether a page may be edited or saved and whether the user is asked first. The toolbar mirrors
 * the cursor's format, so code that changes the active page, its text or the set of tabs has to
 * refresh the buttons afterwards.
 */
#include "ui/documents/TMETH_RTFEditor.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/richtext/Quarvo_RTFCodec.h"
#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/richtext/TQuarvoCharPicker.h"
#include "ui/framework/richtext/TQuarvoColorPopup.h"
#include "ui/framework/richtext/TcxREController.h"
#include "ui/main/TQuarvoMethodHandler.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString RtfRes(quint32 ID)
{
    return GetResString(ID);
}

}  // namespace

// Judges the raw RTF text, since the parts it looks for can no longer be found once the text has
// been read into the editor. ADCLoadDocument keeps the answer in the page's Lossy flag, and
// SaveTab asks before writing such a page.
bool RTF_HoldsWhatTheEditorDrops(const QString& RTF)
{
    // The lookahead ends the control word: \trowd followed by a space, a digit or another
    // backslash matches, while a longer word such as \fieldflag does not.
    static const QRegularExpression dropped(QStringLiteral(R"(\\(trowd|field|object)(?![a-z]))"));
    if (dropped.match(RTF).hasMatch()) return true;
    // A picture is kept only as PNG or JPEG: its kind stands among the
    // control words before the hexadecimal data.
    static const QRegularExpression picture(QStringLiteral(R"(\\pict(?![a-z]))"));
    // Sixteen hexadecimal digits in a row mark the start of picture data. Shorter runs, such as
    // the digits in \picw100, are still part of the control words.
    static const QRegularExpression data(QStringLiteral("[0-9a-fA-F]{16}"));
    for (auto it = picture.globalMatch(RTF); it.hasNext();) {
        const qsizetype from = it.next().capturedEnd();
        const QRegularExpressionMatch hex = data.match(RTF, from);
        // The head runs from just after \pict to the picture data, or to the end of the text when
        // no data follows. For "\pict\pngblip\picw32 89504e470d0a1a0a" it holds \pngblip and the
        // picture passes; for "\pict\wmetafile8 0100090000031234" it holds neither kind, so the
        // result is true.
        const QString head = RTF.mid(from, (hex.hasMatch() ? hex.capturedStart() : RTF.size()) - from);
        if (!head.contains(QLatin1String("\\pngblip")) && !head.contains(QLatin1String("\\jpegblip")))
            return true;
    }
    return false;
}

TMETH_RTFEditor::TMETH_RTFEditor(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    BuildForm();
    // This function and the three below are replaceable members: the form reaches the databases,
    // the question about lost content, the print dialog and the error display through them. Their
    // users test them for being empty first, so an unset one means no database, Cancel, no
    // printing or no message.
    FindDatabase = [](const QString& Name) -> TYClass_Database* {
        TYClass_Databases* databases = QuarvoDatabases();
        return databases ? databases->FindDataBase(Name) : nullptr;
    };
    AskLossy = [](const QString& Question) {
        return AskMessageDlg(Question, RtfRes(1732),
                             MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbYes,
                             mtWarning);
    };
    RunPrintDialog = [this](QPrinter& Printer) {
        QPrintDialog dialog(&Printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    ShowError = [](std::exception_ptr E) { QuarvoApplication::HandleException(E); };
}

TMETH_RTFEditor::~TMETH_RTFEditor() = default;

void TMETH_RTFEditor::BuildForm()
{
    setObjectName(QStringLiteral("TMETH_RTFEditor"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    FRTFFontCB = new QFontComboBox(this);
    FRTFFontCB->setObjectName(QStringLiteral("FRTFFontCB"));
    FRTFFontCB->setFixedWidth(175);
    FRTFFontSizeCB = new QComboBox(this);
    FRTFFontSizeCB->setObjectName(QStringLiteral("FRTFFontSizeCB"));
    FRTFFontSizeCB->setFixedWidth(51);
    TCBController(*FRTFFontSizeCB).FillCBWitValues();
    bar->addWidget(FRTFFontCB);
    bar->addWidget(FRTFFontSizeCB);
    // Stores the new button in the member passed by reference and appends it to the bar, so the
    // order of the calls below is the order on screen. The buttons must exist before the connects
    // further down and before SetControlStatus runs.
    const auto button = [&](QToolButton*& Button, const char* Name, const QString& Text, bool Checkable) {
        Button = new QToolButton(this);
        Button->setObjectName(QString::fromLatin1(Name));
        Button->setText(Text);
        Button->setCheckable(Checkable);
        Button->setAutoRaise(true);
        bar->addWidget(Button);
    };
    button(BTBold, "BTBold", QStringLiteral("B"), true);
    button(BTItalic, "BTItalic", QStringLiteral("I"), true);
    button(BTUnderline, "BTUnderline", QStringLiteral("U"), true);
    button(BTSubScript, "BTSubScript", QStringLiteral("x\u2082"), true);
    button(BTSuperScript, "BTSuperScript", QStringLiteral("x\u00B2"), true);
    button(BTFontColor, "BTFontColor", QStringLiteral("A"), false);
    button(BTBkColor, "BTBkColor", QStringLiteral("\u2588"), false);
    button(BTCharmap, "BTCharmap", QStringLiteral("\u03A9"), false);
    bar->addSpacing(8);
    button(BTIndent, "BTIndent", QStringLiteral("\u21E4"), false);
    button(BTAlignLeft, "BTAlignLeft", QStringLiteral("\u2261\u2190"), true);
    button(BTAlignCenter, "BTAlignCenter", QStringLiteral("\u2261"), true);
    button(BTAlignRight, "BTAlignRight", QStringLiteral("\u2192\u2261"), true);
    button(BTParaDot, "BTParaDot", QStringLiteral("\u2022"), true);
    button(BTParaNumb, "BTParaNumb", QStringLiteral("1."), true);
    button(BTUnIndent, "BTUnIndent", QStringLiteral("\u21E5"), false);
    bar->addStretch();
    button(BTSave, "BTSave", RtfRes(2274), false);
    button(BTPrint, "BTPrint", RtfRes(1704), false);
    button(BTClose, "BTClose", RtfRes(3195), false);
    for (QToolButton* b : {BTBold, BTItalic, BTUnderline})
        b->setStyleSheet(QStringLiteral("font-weight: bold"));
    top->addLayout(bar);
    FRTFPageControl = new QTabWidget(this);
    FRTFPageControl->setObjectName(QStringLiteral("FRTFPageControl"));
    FRTFPageControl->setTabsClosable(true);
    FRTFPageControl->setDocumentMode(true);
    top->addWidget(FRTFPageControl, 1);
    ColorPopup = new TQuarvoColorPopup(this);
    // The popup does not know what it colours. ColorDest, set when one of the two colour buttons
    // opens it, tells ApplyColor where the colour goes.
    ColorPopup->OnColorChange = [this](TQuarvoColorPopup*, const QColor& Color) {
        ApplyColor(ColorDest, Color);
    };

    // Runs for tab changes made by code as well as by the user, including the first tab being
    // added and the current one being removed.
    connect(FRTFPageControl, &QTabWidget::currentChanged, this, [this] {
        SetControlStatus();
        SetButtonStates();
        ShowSelectionFont();
    });
    connect(FRTFPageControl, &QTabWidget::tabCloseRequested, this, [this](int Index) { CloseTab(Index); });
    // currentFontChanged is also emitted when code sets the font, so ShowSelectionFont has to
    // block the box's signals while it fills it.
    connect(FRTFFontCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& Font) {
        if (TRTF_Page* page = ActivePage(); page && !page->ReadOnly)
            TcxREController(page->RTFEdit).SetFontName(Font.family());
    });
    // textActivated comes only from the user's own choice. Text that is not a whole number gives
    // size 8.
    connect(FRTFFontSizeCB, &QComboBox::textActivated, this, [this](const QString& Text) {
        bool ok = false;
        const int size = Text.toInt(&ok);
        if (TRTF_Page* page = ActivePage(); page && !page->ReadOnly)
            TcxREController(page->RTFEdit).SetFontSize(ok ? size : 8);
    });
    // The format buttons are wired to clicked, which setChecked does not emit, so SetButtonStates
    // can press and release them without running a command.
    connect(BTBold, &QToolButton::clicked, this, [this] { ToggleStyle(fsBold); });
    connect(BTItalic, &QToolButton::clicked, this, [this] { ToggleStyle(fsItalic); });
    connect(BTUnderline, &QToolButton::clicked, this, [this] { ToggleStyle(fsUnderline); });
    connect(BTSubScript, &QToolButton::clicked, this, [this] { ToggleScript(true); });
    connect(BTSuperScript, &QToolButton::clicked, this, [this] { ToggleScript(false); });
    connect(BTAlignLeft, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignLeft); });
    connect(BTAlignCenter, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignHCenter); });
    connect(BTAlignRight, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignRight); });
    connect(BTParaDot, &QToolButton::clicked, this, [this] { ToggleBullets(); });
    connect(BTParaNumb, &QToolButton::clicked, this, [this] { ToggleNumbering(); });
    connect(BTIndent, &QToolButton::clicked, this, [this] { Indent(true); });
    connect(BTUnIndent, &QToolButton::clicked, this, [this] { Indent(false); });
    // Destination 1 is the text colour and 2 the background colour, the same numbers ApplyColor
    // tests. The popup opens just below its button, showing the colour now in use.
    for (const auto& entry : {std::pair{BTFontColor, 1}, std::pair{BTBkColor, 2}})
        connect(entry.first, &QToolButton::clicked, this,
                [this, b = entry.first, destination = entry.second] {
                    TRTF_Page* page = ActivePage();
                    if (!page || page->ReadOnly) return;
                    ColorDest = destination;
                    ColorPopup->SetColor(destination == 1 ? page->RTFEdit->textColor()
                                                          : TcxREController(page->RTFEdit).BackColor());
                    ColorPopup->popup(b->mapToGlobal(QPoint(0, b->height())));
                });
    // The desktop has no character map program to start: the program's own
    // character table inserts the chosen character.
    connect(BTCharmap, &QToolButton::clicked, this, [this] {
        TRTF_Page* page = ActivePage();
        if (!page || page->ReadOnly) return;
        TQuarvoCharPicker picker(this);
        if (picker.exec() == QDialog::Accepted && !picker.SelectedChar().isEmpty())
            page->RTFEdit->insertPlainText(picker.SelectedChar());
    });
    connect(BTSave, &QToolButton::clicked, this, [this] {
        SaveTab(FRTFPageControl->currentIndex());
        SetControlStatus();
    });
    connect(BTClose, &QToolButton::clicked, this, [this] { CloseTab(FRTFPageControl->currentIndex()); });
    connect(BTPrint, &QToolButton::clicked, this, [this] {
        if (!ActivePage()) return;
        QPrinter printer(QPrinter::HighResolution);
        if (RunPrintDialog && RunPrintDialog(printer)) PrintActive(printer);
    });
    resize(760, 520);
}

void TMETH_RTFEditor::InitMethodForm()
{
    FInChangeParagraph = false;
    SetControlStatus();
}

void TMETH_RTFEditor::SetControlText()
{
    setWindowTitle(RtfRes(3302));
    const std::pair<QToolButton*, quint32> hints[] = {
        {BTSave, 2274},       {BTPrint, 1704},     {BTClose, 3195},     {BTBold, 3046},
        {BTItalic, 3047},     {BTUnderline, 3048}, {BTSubScript, 3699}, {BTSuperScript, 5800},
        {BTFontColor, 5801},  {BTBkColor, 3161},   {BTAlignLeft, 5802}, {BTAlignCenter, 5803},
        {BTAlignRight, 5804}, {BTParaDot, 5805},   {BTParaNumb, 5806},  {BTIndent, 5807},
        {BTUnIndent, 5808},   {BTCharmap, 5812}};
    for (const auto& [b, id] : hints)
        b->setToolTip(RtfRes(id));
}

// Works in two passes, and their order matters: the first enables everything when a tab is open,
// the second then sets the format controls by whether the active page may be edited. On a
// read-only page Bold is thus switched on and off again, while Print and Close stay enabled. Call
// it after tabs come or go and after a page's ReadOnly flag changes.
void TMETH_RTFEditor::SetControlStatus()
{
    const bool any = !FPages.empty();
    BTSave->setEnabled(any);
    const bool editable = any && ActivePage() && !ActivePage()->ReadOnly;
    for (QWidget* w : std::initializer_list<QWidget*>{
             BTPrint, BTClose, FRTFFontCB, FRTFFontSizeCB, BTBold, BTItalic, BTUnderline, BTSubScript,
             BTSuperScript, BTFontColor, BTBkColor, BTCharmap, BTIndent, BTAlignLeft, BTAlignCenter,
             BTAlignRight, BTParaDot, BTParaNumb, BTUnIndent})
        w->setEnabled(any);
    // A page read only in part keeps its formats: only printing and closing.
    for (QWidget* w : std::initializer_list<QWidget*>{
             FRTFFontCB, FRTFFontSizeCB, BTBold, BTItalic, BTUnderline, BTSubScript, BTSuperScript,
             BTFontColor, BTBkColor, BTCharmap, BTIndent, BTAlignLeft, BTAlignCenter, BTAlignRight, BTParaDot,
             BTParaNumb, BTUnIndent})
        w->setEnabled(editable);
}

// Finds the page by its sheet and not by position, so the order of FPages need not match the order
// of the tabs. An index out of range gives null, which covers the -1 that currentIndex returns
// when no tab is open.
TRTF_Page* TMETH_RTFEditor::Page(int Index) const
{
    if (Index < 0 || Index >= FRTFPageControl->count()) return nullptr;
    QWidget* sheet = FRTFPageControl->widget(Index);
    for (const auto& page : FPages)
        if (page->TabSheet == sheet) return page.get();
    return nullptr;
}

TRTF_Page* TMETH_RTFEditor::ActivePage() const
{
    return Page(FRTFPageControl->currentIndex());
}

int TMETH_RTFEditor::IndexOfPage(const TRTF_Page* APage) const
{
    return APage ? FRTFPageControl->indexOf(APage->TabSheet) : -1;
}

// Looks the database up by name on each call and keeps no pointer, because a database can close
// while its document is still open here. Callers must be ready for null.
TYClass_Database* TMETH_RTFEditor::DatabaseOf(const TYClass_DocumentItem& Item) const
{
    return FindDatabase ? FindDatabase(Item.ADCLink_DatabaseName()) : nullptr;
}

void TMETH_RTFEditor::Fail(std::exception_ptr E)
{
    if (ShowError) ShowError(E);
}

// ---- Loading -------------------------------------------------------------------------------

TRTF_Page* TMETH_RTFEditor::MakeTab(const QString& Name)
{
    // Makes an empty page that has no ADCObject yet; ADCLoadDocument fills that in. FPages owns
    // the page record, while the sheet is a widget that RemoveTab deletes itself.
    auto page = std::make_unique<TRTF_Page>();
    page->DocName = Name;
    page->TabSheet = new QWidget;
    auto* layout = new QVBoxLayout(page->TabSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    page->RTFEdit = new QTextEdit(page->TabSheet);
    page->RTFEdit->setObjectName(QStringLiteral("RTFEdit"));
    page->RTFEdit->setFrameShape(QFrame::NoFrame);
    page->RTFEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->RTFEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->RTFEdit->setAcceptRichText(true);
    layout->addWidget(page->RTFEdit);
    QTextEdit* edit = page->RTFEdit;
    // Background tabs are ignored, since the toolbar shows only the active page.
    // FInChangeParagraph silences the handler while a list is being built or taken apart, when the
    // cursor may stand in a half-changed paragraph.
    connect(edit, &QTextEdit::cursorPositionChanged, this, [this, edit] {
        if (FInChangeParagraph) return;
        if (TRTF_Page* active = ActivePage(); active && active->RTFEdit == edit) {
            SetButtonStates();
            ShowSelectionFont();
        }
    });
    TRTF_Page* made = page.get();
    // The page must be in FPages before addTab: adding the first tab makes it current and emits
    // currentChanged at once, and that handler looks the page up in FPages.
    FPages.push_back(std::move(page));
    FRTFPageControl->addTab(made->TabSheet, Name);
    return made;
}

// Gets the raw document bytes. A document stored in the database uses the data the item already
// holds and reads it from the database only when there is none; if it still has none, the result
// is empty and the tab opens blank. Other documents are read from File, and a file that cannot be
// opened throws, which ADCLoadDocument turns into an error message.
QByteArray TMETH_RTFEditor::DocumentBytes(TYClass_Database* Database, TYClass_DocumentItem& Item,
                                          const QString& File)
{
    if (Item.StoredInDB()) {
        if (!Item.ADC_DATA() && Database) ADC_Services().DOCUMENTS_ReadDocumentData(*Database, &Item, true);
        if (!Item.ADC_DATA()) return QByteArray();
        // The compressed flag alone is not enough: the data is unpacked only if it also starts
        // with PK, the mark of a ZIP archive. Data flagged as compressed but held as plain RTF is
        // passed on as it is.
        if (Item.DataCompressed() && Item.ADC_DATA()->Bytes().startsWith("PK")) Item.UnZip(false);
        return Item.ADC_DATA()->Bytes();
    }
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(3692, {File});
    return file.readAll();
}

// Opens a document in a new tab, or brings its tab to the front if it is already open. The
// returned pointer belongs to the page: it ends when the tab is removed, and also when a save as a
// new document puts another item in its place. Null means the argument was no document item, its
// database was not found or its bytes could not be read.
TY_Quarvo* TMETH_RTFEditor::ADCLoadDocument(TY_Quarvo* Document, TY_Quarvo* ExtraData)
{
    Q_UNUSED(ExtraData);
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Document);
    if (!item) return nullptr;
    // A document is the same one only if both its ID and its database name agree, the name without
    // regard to case. Document 7 of another database therefore gets its own tab.
    for (int i = 0; i < FRTFPageControl->count(); ++i)
        if (TRTF_Page* page = Page(i);
            page && page->ADCObject && page->ADCObject->ADC_ID() == item->ADC_ID() &&
            page->ADCObject->ADCLink_DatabaseName().compare(item->ADCLink_DatabaseName(),
                                                            Qt::CaseInsensitive) == 0) {
            FRTFPageControl->setCurrentIndex(i);
            SetControlStatus();
            return page->ADCObject.get();
        }
    TYClass_Database* database = DatabaseOf(*item);
    if (!database) {
        SetControlStatus();
        return nullptr;
    }
    // The page works on its own copy, so the caller's item may change or go away while the tab is
    // open.
    auto copy =
        QuarvoPtr<TYClass_DocumentItem>(static_cast<TYClass_DocumentItem*>(item->CreateCopy().release()));
    copy->CopyADC_DATA(*item);
    const QString file = copy->StoredInDB()
                             ? QString()
                             : ADC_Services().DOCUMENTS_GetDocumentFileName(*database, copy->ADC_FILE());
    QByteArray bytes;
    // The bytes are fetched before the tab is made, so a failed read leaves no empty tab behind.
    try {
        bytes = DocumentBytes(database, *copy, file);
    } catch (...) {
        Fail(std::current_exception());
        SetControlStatus();
        return nullptr;
    }
    TRTF_Page* page = MakeTab(copy->ADC_NAME());
    page->LinkFileName = file;
    // Latin-1 maps each byte to the character with the same number, so no byte is changed or lost
    // on the way to the RTF reader. SaveTab goes back the same way with toLatin1.
    const QString rtf = QString::fromLatin1(bytes);
    page->Lossy = RTF_HoldsWhatTheEditorDrops(rtf);
    const TRTFReadStatus status = ReadRTFIntoDocument(rtf, *page->RTFEdit->document());
    if (status == TRTFReadStatus::Truncated) {
        // Saving what was read would cut the stored document short.
        page->ReadOnly = true;
        page->RTFEdit->setReadOnly(true);
        ShowMessageDlg(GetResStringFmt(41513, {copy->ADC_NAME()}), RtfRes(3302), mtWarning);
    }
    // The page takes over the item and copy is null from here on, so the lines below read
    // page->ADCObject.
    page->ADCObject = std::move(copy);
    if (GlobalImageListsCreated())
        FRTFPageControl->setTabIcon(
            IndexOfPage(page), QuarvoImages(qil_Properties).Icon(page->ADCObject->StoredInDB() ? 25 : 112));
    QTextCursor start(page->RTFEdit->document());
    page->RTFEdit->setTextCursor(start);
    // Filling the document counts as a change. Without this reset, closing an untouched tab would
    // ask whether to save it, and without ClearUndo the user could undo the loading itself.
    page->RTFEdit->document()->setModified(false);
    TcxREController(page->RTFEdit).ClearUndo();
    FRTFPageControl->setCurrentWidget(page->TabSheet);
    // The refresh is repeated here because currentChanged may have run when the tab was added,
    // before the text was read and ReadOnly was known, and it does not come again for a tab that
    // is already current.
    SetControlStatus();
    SetButtonStates();
    ShowSelectionFont();
    page->RTFEdit->setFocus();
    return page->ADCObject.get();
}

// Goes by the items the pages hold now. After a save as a new document the tab counts for the new
// one, and the original is no longer reported as in use.
bool TMETH_RTFEditor::ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID)
{
    for (const auto& page : FPages)
        if (page->ADCObject && page->ADCObject->ADC_ID() == DocumentID &&
            page->ADCObject->ADCLink_DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// ---- Saving and closing ------------------------------------------------------------------------

bool TMETH_RTFEditor::SaveAsNewDocument(TRTF_Page& APage, TYClass_Database& Database, const QByteArray& RTF)
{
    // Starts from a copy of the original so that its other properties carry over. The ID, GUID and
    // file name are then cleared, as these would still point to the original.
    auto fresh = QuarvoPtr<TYClass_DocumentItem>(
        static_cast<TYClass_DocumentItem*>(APage.ADCObject->CreateCopy().release()));
    fresh->SetADC_ID(0);
    fresh->SetADC_GUID(QString());
    fresh->SetADC_FILE(QString());
    fresh->SetADC_NAME(APage.ADCObject->ADC_NAME() + QStringLiteral(" (") + RtfRes(2898) + QLatin1Char(')'));
    fresh->SetADC_TYPE(QStringLiteral("RTF"));
    fresh->SetADC_DATETIME(ADC_DateTimeValue(QDateTime::currentDateTime()));
    // The data set below is plain RTF, so the compressed flag must go, or the stored flag would
    // contradict the bytes. The read-only flag goes as well, and all other option bits stay.
    fresh->SetADC_OPT(fresh->ADC_OPT() & ~(ADC_OPT_DataCompressed | ADC_OPT_IsReadOnly));
    fresh->SetData(RTF);
    fresh->SetADC_SIZE(qint32(RTF.size()));
    // This comes before any change to the page. If it throws, the tab still shows the original,
    // still modified, and SaveTab reports the error.
    ADC_Services().DOCUMENTS_AddDocument(Database, fresh.get(), true);
    // The tab now shows the new document; the original stays as it was.
    APage.ADCObject = std::move(fresh);
    APage.DocName = APage.ADCObject->ADC_NAME();
    APage.LinkFileName.clear();
    // The new document was written by the editor and holds nothing it would drop, so the next save
    // goes straight to it without the question.
    APage.Lossy = false;
    FRTFPageControl->setTabText(IndexOfPage(&APage), APage.DocName);
    return true;
}

// True means nothing is left to save: the text was written, the tab has no document, or a
// read-only page is unchanged. On false the modified flag stays set, so closing the tab asks
// again. Exceptions end here and are shown through Fail.
bool TMETH_RTFEditor::SaveTab(int Index)
{
    TRTF_Page* page = Page(Index);
    if (!page || !page->ADCObject) return true;
    if (page->ReadOnly) return !page->RTFEdit->document()->isModified();
    // Latin-1 cannot carry characters above U+00FF, so this relies on the RTF writer putting them
    // out as escapes in plain ASCII.
    const QByteArray rtf = WriteDocumentAsRTF(*page->RTFEdit->document()).toLatin1();
    TYClass_Database* database = DatabaseOf(*page->ADCObject);
    try {
        if (page->Lossy) {
            // Yes saves the text as a new document and leaves the original alone. No falls through
            // to the code below and overwrites the original without the parts the editor dropped.
            // Cancel writes nothing. Lossy stays set after No, so the next save asks again.
            const int answer = AskLossy ? AskLossy(GetResStringFmt(41512, {page->DocName})) : mrCancel;
            if (answer == mrCancel) return false;
            if (answer == mrYes) {
                if (!database)
                    throw EQuarvoError::CreateResFmt(41511, {page->ADCObject->ADCLink_DatabaseName()});
                SaveAsNewDocument(*page, *database, rtf);
                page->RTFEdit->document()->setModified(false);
                return true;
            }
        }
        if (!page->ADCObject->StoredInDB()) {
            // A failed write leaves the old file whole.
            QSaveFile file(page->LinkFileName);
            // The checks run from left to right and stop at the first failure. A short write
            // counts as a failure too, and without commit the target file is not replaced.
            if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size() || !file.commit())
                throw EQuarvoError::CreateResFmt(41514, {page->LinkFileName});
            page->RTFEdit->document()->setModified(false);
            return true;
        }
        // A document whose database has closed cannot be saved: the tab
        // stays modified and the user is told, instead of a silent success.
        if (!database) throw EQuarvoError::CreateResFmt(41511, {page->ADCObject->ADCLink_DatabaseName()});
        if (!ADC_Services().DOCUMENTS_UpdateDocumentData(*database, page->ADCObject.get(), rtf,
                                                         ADC_DateTimeValue(QDateTime::currentDateTime())))
            return false;
        page->RTFEdit->document()->setModified(false);
        HandleObjDataChange(CWT_ADCRTF);
        return true;
    } catch (...) {
        Fail(std::current_exception());
        return false;
    }
}

// Tells the callers whether the tab may be removed. An unmodified page passes without a question,
// and No passes with the changes given up. Cancel and a failed save both give false, so text that
// could not be written stays open.
bool TMETH_RTFEditor::AskSaveTab(int Index)
{
    TRTF_Page* page = Page(Index);
    if (!page || !page->RTFEdit->document()->isModified()) return true;
    BringMeToFront();
    FRTFPageControl->setCurrentIndex(Index);
    const int answer = AskMessageDlg(RtfRes(1685), RtfRes(1732),
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbYes,
                                     mtConfirmation);
    if (answer == mrYes) return SaveTab(Index);
    return answer == mrNo;
}

// Removes a tab without asking, so callers that must protect unsaved text call AskSaveTab first.
// Pointers to the page and its ADCObject are invalid afterwards.
void TMETH_RTFEditor::RemoveTab(int Index)
{
    TRTF_Page* page = Page(Index);
    if (!page) return;
    // removeTab only takes the sheet out of the tab control and does not delete it, hence the
    // delete below. It can emit currentChanged while the page is still in FPages, so callers run
    // SetControlStatus once more to disable the buttons after the last tab has gone.
    FRTFPageControl->removeTab(Index);
    // The pointer is fetched before the erase, which destroys the page record that holds it.
    QWidget* sheet = page->TabSheet;
    FPages.erase(
        std::find_if(FPages.begin(), FPages.end(), [page](const auto& p) { return p.get() == page; }));
    delete sheet;
}

bool TMETH_RTFEditor::CloseTab(int Index)
{
    if (!Page(Index) || !AskSaveTab(Index)) return false;
    RemoveTab(Index);
    SetControlStatus();
    SetButtonStates();
    return true;
}

// Asks and removes tab by tab, last to first, so that a removal does not shift the indexes still
// to come. Tabs dealt with before a Cancel stay closed: with tabs 0 to 2, saving 2 and cancelling
// at 1 leaves 0 and 1 open.
bool TMETH_RTFEditor::CanDestroyMethod()
{
    for (int i = FRTFPageControl->count() - 1; i >= 0; --i) {
        FRTFPageControl->setCurrentIndex(i);
        if (!AskSaveTab(i)) {
            SetControlStatus();
            SetButtonStates();
            return false;
        }
        RemoveTab(i);
    }
    return true;
}

// Closes the tabs of one database and leaves the others alone. The first Cancel or failed save
// stops the loop and gives false, which tells the caller that text of this database is still open.
bool TMETH_RTFEditor::ADCCanDatabaseClose(const QString& DatabaseName)
{
    bool result = true;
    for (int i = 0; i < FRTFPageControl->count();) {
        TRTF_Page* page = Page(i);
        if (!page || !page->ADCObject ||
            page->ADCObject->ADCLink_DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        FRTFPageControl->setCurrentIndex(i);
        if (!AskSaveTab(i)) {
            result = false;
            break;
        }
        // The index is not advanced here, because the next tab slides into this place. With two
        // matching tabs at 0 and 1, both are removed at index 0.
        RemoveTab(i);
    }
    SetControlStatus();
    PostQuarvoMainMessage(6);
    return result;
}

// Closes the project's tabs without asking, so unsaved changes in them are discarded. The loop
// runs backwards for the same reason as in CanDestroyMethod.
void TMETH_RTFEditor::ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID)
{
    for (int i = FRTFPageControl->count() - 1; i >= 0; --i) {
        TRTF_Page* page = Page(i);
        if (page && page->ADCObject &&
            page->ADCObject->ADCLink_DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0 &&
            page->ADCObject->ADCLink_PRJID() == ProjectID)
            RemoveTab(i);
    }
    SetControlStatus();
    PostQuarvoMainMessage(6);
}

// ---- Formatting ------------------------------------------------------------------------------

void TMETH_RTFEditor::SetButtonStates()
{
    // Sets the buttons from the format at the cursor, not from what was clicked. A checkable
    // button flips itself on a click, so the toggle methods call this even when they changed
    // nothing, to put the button back.
    TRTF_Page* page = ActivePage();
    const auto set = [](QToolButton* B, bool Down) {
        const QSignalBlocker blocker(B);
        B->setChecked(Down);
    };
    if (!page) {
        for (QToolButton* b : {BTBold, BTItalic, BTUnderline, BTSubScript, BTSuperScript, BTAlignLeft,
                               BTAlignCenter, BTAlignRight, BTParaDot, BTParaNumb})
            set(b, false);
        return;
    }
    const QTextCursor cursor = page->RTFEdit->textCursor();
    const QTextCharFormat chars = cursor.charFormat();
    set(BTBold, chars.fontWeight() >= QFont::Bold);
    set(BTItalic, chars.fontItalic());
    set(BTUnderline, chars.fontUnderline());
    set(BTSubScript, chars.verticalAlignment() == QTextCharFormat::AlignSubScript);
    set(BTSuperScript, chars.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    // A paragraph without an alignment of its own gives 0 after the mask and counts as left.
    const Qt::Alignment alignment = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    set(BTAlignLeft, alignment == Qt::AlignLeft || alignment == Qt::AlignLeading || alignment == 0);
    set(BTAlignCenter, alignment == Qt::AlignHCenter);
    set(BTAlignRight, alignment == Qt::AlignRight || alignment == Qt::AlignTrailing);
    const QTextList* list = cursor.currentList();
    const QTextListFormat::Style style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
    set(BTParaDot, style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                       style == QTextListFormat::ListSquare);
    set(BTParaNumb, style == QTextListFormat::ListDecimal);
}

void TMETH_RTFEditor::ShowSelectionFont()
{
    TRTF_Page* page = ActivePage();
    if (!page) return;
    // The selection's font into the boxes; a size the list lacks leaves the
    // size box empty.
    const QSignalBlocker fonts(FRTFFontCB);
    const QSignalBlocker sizes(FRTFFontSizeCB);
    const QTextCharFormat format = page->RTFEdit->textCursor().charFormat();
    FRTFFontCB->setCurrentFont(format.font());
    // Sizes are shown as whole numbers: 10.5 points is looked up as 11. findText returns -1 for a
    // size not in the list, which clears the box.
    FRTFFontSizeCB->setCurrentIndex(
        FRTFFontSizeCB->findText(QString::number(qRound(format.font().pointSizeF()))));
}

void TMETH_RTFEditor::ToggleStyle(quint8 Style)
{
    if (TRTF_Page* page = ActivePage(); page && !page->ReadOnly)
        TcxREController(page->RTFEdit).ChangeStyle(Style);
    SetButtonStates();
}

// Works only on a selection. Clicking the script that is already set returns the text to normal,
// and clicking the other one switches directly, for example from subscript to superscript.
void TMETH_RTFEditor::ToggleScript(bool Sub)
{
    TRTF_Page* page = ActivePage();
    if (page && !page->ReadOnly && page->RTFEdit->textCursor().hasSelection()) {
        TcxREController edit(page->RTFEdit);
        const TRESubscriptFormat now = edit.GetScriptStyle();
        if (Sub)
            now == cfSubscript ? edit.SetNormalScript() : edit.SetSubScript();
        else
            now == cfSuperscript ? edit.SetNormalScript() : edit.SetSuperScript();
    }
    SetButtonStates();
}

void TMETH_RTFEditor::SetAlignment(Qt::Alignment Alignment)
{
    if (TRTF_Page* page = ActivePage(); page && !page->ReadOnly)
        TcxREController(page->RTFEdit).SetAlignment(Alignment);
    SetButtonStates();
}

namespace {

// The paragraph's list taken away: the blocks stand as plain paragraphs.
void RemoveRTFList(QTextCursor Cursor)
{
    QTextList* list = Cursor.currentList();
    if (!list) return;
    const QTextBlock block = Cursor.block();
    // When a block leaves a list, Qt adds the list's indent to the block's own, so the indent is
    // set to 0 below to bring the paragraph back to the margin. The list may be gone once its last
    // block is removed, so it is not used after this line.
    list->remove(block);
    QTextBlockFormat f = block.blockFormat();
    f.setIndent(0);
    Cursor.setBlockFormat(f);
}

}  // namespace

void TMETH_RTFEditor::ToggleBullets()
{
    TRTF_Page* page = ActivePage();
    if (!page || page->ReadOnly) return;
    // Keeps the cursor handler quiet until the paragraph is finished; the one SetButtonStates at
    // the end then shows the result.
    FInChangeParagraph = true;
    QTextCursor cursor = page->RTFEdit->textCursor();
    const QTextList* list = cursor.currentList();
    // Only a disc list is taken away. A circle or square list also shows the button as pressed,
    // but the first click turns it into a disc list and the second removes it.
    if (list && list->format().style() == QTextListFormat::ListDisc)
        RemoveRTFList(cursor);
    else
        cursor.createList(QTextListFormat::ListDisc);
    FInChangeParagraph = false;
    SetButtonStates();
}

void TMETH_RTFEditor::ToggleNumbering()
{
    TRTF_Page* page = ActivePage();
    if (!page || page->ReadOnly) return;
    FInChangeParagraph = true;
    QTextCursor cursor = page->RTFEdit->textCursor();
    const QTextList* list = cursor.currentList();
    // Numbering in another style, such as letters, does not count as set here, so a click turns it
    // into the numbering made by SetNumbering.
    if (list && list->format().style() == QTextListFormat::ListDecimal)
        RemoveRTFList(cursor);
    else
        TcxREController(page->RTFEdit).SetNumbering();
    FInChangeParagraph = false;
    SetButtonStates();
}

void TMETH_RTFEditor::Indent(bool Reduce)
{
    TRTF_Page* page = ActivePage();
    if (!page || page->ReadOnly) return;
    TcxREController edit(page->RTFEdit);
    Reduce ? edit.Indent() : edit.UnIndent();
}

// The colour arrives some time after the popup was opened, so the active page and its ReadOnly
// flag are checked again. A destination other than 1 or 2 does nothing.
void TMETH_RTFEditor::ApplyColor(int Destination, const QColor& Color)
{
    TRTF_Page* page = ActivePage();
    if (!page || page->ReadOnly) return;
    if (Destination == 1)
        page->RTFEdit->setTextColor(Color);
    else if (Destination == 2)
        TcxREController(page->RTFEdit).SetBackColor(Color);
}

// Expects a printer the user has already set up in the dialog. The margins are set afterwards and
// so replace any chosen there. Read-only pages can be printed too, but a page cut short while
// loading prints only what was read.
void TMETH_RTFEditor::PrintActive(QPrinter& Printer)
{
    TRTF_Page* page = ActivePage();
    if (!page) return;
    // The page rectangle's 250 (left, top) and 200 (right, bottom) read as
    // tenths of a millimetre: margins of 25 and 20 mm, the margins of the
    // program's other printed pages.
    Printer.setPageMargins(QMarginsF(25, 25, 20, 20), QPageLayout::Millimeter);
    Printer.setDocName(page->DocName);
    page->RTFEdit->document()->print(&Printer);
}

// ---- Registration ------------------------------------------------------------------------------

void RegisterQuarvoRTFEditor()
{
    // The form is held by the unique_ptr and is also a child of Parent. The holder has to destroy
    // it before Parent goes, or release the pointer, otherwise it would be deleted twice.
    RegisterQuarvoMethodForm(CWT_ADCRTF, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMETH_RTFEditor>(Parent);
    });
}

void UnregisterQuarvoRTFEditor()
{
    RegisterQuarvoMethodForm(CWT_ADCRTF, nullptr);
}
