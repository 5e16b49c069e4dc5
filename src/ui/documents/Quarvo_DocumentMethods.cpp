/*
 * Previews archived documents, starts them in a document window and displays them in a dialog, the
 * player or the desktop's application. For display, ADC_DisplayDocument writes a copy into the
 * session's temporary folder and passes it through the UI handler to DisplayArchiveDocument, where
 * ADC_DisplayRoute picks the way from the archive type, the content and the file name.
 * RegisterQuarvoDocumentMethods connects that handler and the window factories, so it has to run
 * first. Launches, confirmations and modal dialogs on this path go through one shared table,
 * ADCDisplayHooks. The preview and the method starter work on the same document item, whose
 * prepared form is kept between calls.
 */
#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/documents/TGraphMPlay.h"
#include "ui/documents/TMETH_RTFEditor.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "documents/model/TADC_PrepareOptions.h"
#include "documents/model/TArchiveTempFiles.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/richtext/Quarvo_RTFCodec.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/main/YOM_DocumentArchive.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

// The order of ADCDocumentMethodOrder is the priority: the first accepted method wins and the
// later ones are not asked. Callers may therefore let Accepts record its findings, as PrepareNode
// of the start method does.
TMethodIdent ADC_FirstDocumentMethod(const std::function<bool(TMethodIdent)>& Accepts)
{
    for (TMethodIdent ident : ADCDocumentMethodOrder)
        if (Accepts(ident)) return ident;
    return CWT_Unknown;
}

// Null comes back for a missing node, a node without a document object, and a model item of
// another class, so callers need one test only.
TYClass_DocumentItem* ADC_ModelItem(const TYOM_Elementar* Node)
{
    IADCDocumentItem* item = Node ? Node->GetADCObject() : nullptr;
    return item ? dynamic_cast<TYClass_DocumentItem*>(item->ModelItem()) : nullptr;
}

TQuarvoDocumentServices& ADC_Services()
{
    // The lookup runs on every call, so services registered later take over from the fallback. The
    // fallback below is created on first need and then lives until the program ends.
    if (auto* registered =
            dynamic_cast<TQuarvoDocumentServices*>(QuarvoDatabaseServices<IQuarvoDocumentServices>()))
        return *registered;
    static TQuarvoDocumentServices own;
    return own;
}

void ADC_PreparePreview(TYClass_Database& DataBase, TYClass_DocumentItem& Document)
{
    ADC_PreparePreview(ADC_Services(), DataBase, Document, 0);
}

// Leaves the item in one of three states: prepared by the services, RTF with its raw bytes loaded,
// or PDF prepared by the registered preparer with the raw bytes released. Calling it again is
// cheap, as the first test finds the result. An unreadable file raises an error.
void ADC_PreparePreview(TQuarvoDocumentServices& Services, TYClass_Database& DataBase,
                        TYClass_DocumentItem& Document, quint32 PrepareOptions)
{
    // The prepared form stays with the item until its data change.
    if (Document.ADC_PRDATA() || (Document.IsRTF() && Document.ADC_DATA())) return;
    TQuarvoDocumentServices& services = Services;
    // The preparer is empty for other types and also for a PDF when none is registered; such a PDF
    // takes the services' way below. PrepareOptions has an effect there alone, because the PDF
    // preparer is called with 0.
    const TADCPreparer pdf = Document.IsPDF() ? FindADCPreparer(QStringLiteral("PDF")) : TADCPreparer();
    if (!Document.IsRTF() && !pdf) {
        services.DOCUMENTS_ADCPrepare(DataBase, &Document, PrepareOptions);
        return;
    }
    // RTF and PDF are not the program's own kinds: their bytes are read here.
    if (!Document.ADC_DATA()) {
        // The bytes come either from the database or from the file on disk, whose stored name may
        // hold an alias that has to be resolved first.
        if (Document.StoredInDB()) {
            services.Store(DataBase).ReadDocumentData(Document, true);
        } else {
            QFile source(services.Aliases(DataBase).GetPhysicalFileName(Document.ADC_FILE()));
            if (!source.open(QIODevice::ReadOnly))
                throw EQuarvoError::CreateResFmt(3692, {source.fileName()});
            Document.SetData(source.readAll());
        }
    }
    if (pdf) {
        // The prepared form must be set before the bytes go, because the preparer reads them from
        // the item. RTF keeps its bytes, as RefreshPreview renders from them.
        Document.SetPrepared(pdf(Document, 0));
        Document.UnLoadData();
    }
}

// ---- The starter ---------------------------------------------------------------------------

bool TADC_MethodStarter::StartMethod(TYClass_DocumentItem* Document, TYClass_Database* DataBase,
                                     TMethodIdent Method)
{
    // The keeper finds windows that are already open and may be missing; a new window is then
    // requested. Without a handler nothing can be started.
    TQuarvoMethods* keeper = QuarvoMethods();
    TQuarvoMethodHandler* handler = QuarvoMethodHandler();
    if (!Document || !DataBase || !handler) return false;
    TQuarvoMethodForm* form = keeper ? keeper->FindMethodForm(Method) : nullptr;
    if (form) {
        // An open window is reused instead of opening a second one. Both branches switch the quick
        // view off for a graphic window: here directly, below through the callback that receives
        // the newly created window.
        form->BringMeToFront();
        if (auto* graphic = dynamic_cast<IQuarvoGraphicMethod*>(form)) graphic->QuickView_Off();
    } else {
        form = handler->ShowQuarvoMethod(Method, -1, QPoint(-1, -1), ewpt_Ignore, YOMClass,
                                         [](TQuarvoMethodForm* Created) {
                                             if (auto* graphic = dynamic_cast<IQuarvoGraphicMethod*>(Created))
                                                 graphic->SetStartWithQV(false);
                                         });
    }
    // For a PDF the window comes to the front, but no document is loaded into it and the result is
    // false.
    if (!form || Document->IsPDF()) return false;
    // The preview has to let go before the item is prepared and loaded elsewhere: it takes the
    // item away from its paint box and shows the editing notice instead.
    if (auto* preview = dynamic_cast<TADCPreview*>(keeper ? keeper->FindMethodForm(CWT_ADCPreview) : nullptr))
        preview->DocumentNowLoadedInDocumentMethod();
    ADC_Services().DOCUMENTS_ADCPrepare(*DataBase, Document,
                                        ADCPrepareOption(AdcPo_RaiseException) |
                                            ADCPrepareOption(AdcPo_WithOutGraphicFirstCalc));
    // True means that the window took the document, not merely that it was opened.
    return form->ADCLoadDocument(Document, nullptr) != nullptr;
}

// ---- Method 103 ----------------------------------------------------------------------------

void TFunc_StartDocumentMethod::InitMethodForm()
{
    // Without these resets ExecuteModalOK could act on an item of an earlier node.
    ADCObject = nullptr;
    FDataBase = nullptr;
}

// The callback asks the node and records the answer in one go. As the search ends at the first
// yes, ADCObject and FDataBase belong to the method stored in FCalledMethod.
bool TFunc_StartDocumentMethod::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!node) return false;
    FCalledMethod = ADC_FirstDocumentMethod([&](TMethodIdent Ident) {
        IADCDocumentItem* item = nullptr;
        TYClass_Database* db = nullptr;
        if (!node->ADCCanOpenInDocumentMethod(Ident, item, db)) return false;
        // This may yield null for another model class although the method was accepted;
        // ExecuteModalOK then does nothing.
        ADCObject = item ? dynamic_cast<TYClass_DocumentItem*>(item->ModelItem()) : nullptr;
        FDataBase = db;
        return true;
    });
    return FCalledMethod != CWT_Unknown;
}

void TFunc_StartDocumentMethod::ExecuteModalOK(bool& TreeFocus)
{
    // Set before the early return, so the focus flag is false on every path.
    TreeFocus = false;
    if (!ADCObject) return;
    TADC_MethodStarter starter;
    // Init comes before StartMethod, which passes the starter's own YOMClass on to a newly opened
    // window.
    starter.Init(YOMClass());
    starter.StartMethod(ADCObject, FDataBase, FCalledMethod);
}

// ---- Method 105 ----------------------------------------------------------------------------

bool ADC_PrepareDocumentFunction(TYOM_Elementar* Node, TYClass_DocumentItem*& Document,
                                 TYClass_Database*& DataBase)
{
    // Cleared first, so a refusal does not leave pointers of an earlier node behind. DataBase can
    // be set while Document is null, which is why the callers test both.
    Document = nullptr;
    DataBase = nullptr;
    // A document open in a method is refused before CloseADCData is reached, so its data is not
    // closed while that window works with it.
    if (!Node || !Node->IsDocument() || Node->ADCOpenInDocumentMethod()) return false;
    DataBase = Node->GetDatabase();
    if (!DataBase) return false;
    // The item is fetched after the closing, so the pointer handed out is the one valid from then
    // on.
    Node->CloseADCData();
    Document = ADC_ModelItem(Node);
    return Document != nullptr;
}

bool TFunc_ADCShowPDF::PrepareNode()
{
    return ADC_PrepareDocumentFunction(YOMClass(), ADCObject, FDataBase);
}

void TFunc_ADCShowPDF::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!ADCObject || !FDataBase) return;
    // A PDF without a viewer is left alone, as the desktop has none to offer.
    if (!HasFileAssociation(QStringLiteral("pdf"))) return;
    ADC_DisplayDocument(*FDataBase, *ADCObject);
}

bool TFunc_ADCShowADCL::PrepareNode()
{
    return ADC_PrepareDocumentFunction(YOMClass(), ADCObject, DataBase);
}

void TFunc_ADCShowADCL::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!ADCObject || !DataBase) return;
    // In a link entry the file field carries the name of the target document, which is searched
    // among the documents of the linked project and object.
    DOCUMENTS_ShowDocument(*DataBase, ADCObject->ADCLink_PRJID(), ADCObject->ADCLink_INVID(),
                           ADCObject->ADC_FILE());
}

bool DOCUMENTS_ShowDocument(TYClass_Database& DataBase, const QString& ProjectID, const QString& InvID,
                            const QString& Name)
{
    // A local set is filled just for this search. Its items belong to it, so the display has to be
    // started before the function returns.
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->PRJID = ProjectID;
    set->INVID = InvID;
    TQuarvoDocumentServices& services = ADC_Services();
    services.Store(DataBase).ReadDocumentsOfObject(*set, &services.Aliases(DataBase), nullptr);
    for (int i = 0; i < set->DocumentCount(); ++i) {
        TYClass_DocumentItem* item = set->Document(i);
        // A link to a link would lead in circles.
        if (!item || item->IsADCL()) continue;
        // The name matches with or without its type, ignoring case: a document "Plan" of type
        // "PDF" is found by "plan" and by "plan.pdf". The first match in the set's order wins.
        if (item->ADC_NAME().compare(Name, Qt::CaseInsensitive) == 0 ||
            (item->ADC_NAME() + QLatin1Char('.') + item->ADC_TYPE()).compare(Name, Qt::CaseInsensitive) ==
                0) {
            ADC_DisplayDocument(DataBase, *item);
            // True says that the document was found; whether anything could open it is not known
            // here.
            return true;
        }
    }
    // Reached as well when the sole entry of that name is itself a link, since links were skipped.
    ADCDisplayHooks().Report(GetResStringFmt(21943, {Name}));
    return false;
}

// ---- Preview window (method 102) ------------------------------------------------------------

TADCPreviewPaintBox::TADCPreviewPaintBox(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("PaintBoxPreview"));
}

// Draws the first that applies: the editing notice, nothing without a document, the prepared
// picture, or the prepared information text. A null image counts as no picture and falls through
// to the text.
void TADCPreviewPaintBox::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect area = rect().adjusted(8, 8, -8, -8);
    if (EditingActive) {
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, GetResString(2964));
        return;
    }
    if (!Document) return;
    if (const TADCPicture* picture = Document->PreparedPicture(); picture && !picture->Image.isNull()) {
        // Fits the picture into the area without distorting it and centres it; small pictures are
        // enlarged too. In an area of 184 x 184 a picture of 400 x 200 becomes 184 x 92 and starts
        // (184 - 92) / 2 = 46 below the top edge.
        QSizeF size = picture->Image.size();
        size.scale(area.size(), Qt::KeepAspectRatio);
        const QRectF target(area.left() + (area.width() - size.width()) / 2,
                            area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture->Image);
    } else if (const TADCInfo* info = Document->PreparedInfo()) {
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, info->ADC_Info);
    }
}

// Builds the widgets without their texts, which InitMethodForm sets. The widgets are released by
// Qt through their parents. ShowError is a replaceable member, so errors of the preview and of its
// button take one way out.
TADCPreview::TADCPreview(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    ShowError = [](std::exception_ptr E) { QuarvoApplication::HandleException(E); };
    auto* layout = new QVBoxLayout(this);
    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    QFont bold = CaptionPanel->font();
    bold.setBold(true);
    CaptionPanel->setFont(bold);
    layout->addWidget(CaptionPanel);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // The holder carries both views, the paint box and the text field. RefreshPreview shows one
    // and hides the other, so they share the same scroll area.
    auto* holder = new QWidget(scroll);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    PaintBoxPreview = new TADCPreviewPaintBox(holder);
    FPreviewRichEdit = new QTextEdit(holder);
    FPreviewRichEdit->setObjectName(QStringLiteral("FPreviewRichEdit"));
    FPreviewRichEdit->setReadOnly(true);
    FPreviewRichEdit->setFrameShape(QFrame::NoFrame);
    FPreviewRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FPreviewRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FPreviewRichEdit->hide();
    holderLayout->addWidget(PaintBoxPreview);
    holderLayout->addWidget(FPreviewRichEdit);
    scroll->setWidget(holder);
    layout->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    BTExplorerPreview = new QPushButton(this);
    BTExplorerPreview->setObjectName(QStringLiteral("BTExplorerPreview"));
    BTExplorerPreview->hide();
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    buttons->addWidget(BTExplorerPreview);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    connect(BTExplorerPreview, &QPushButton::clicked, this, [this] {
        // The button can outlive the item, as a removed node clears the pointer; hence the test at
        // the time of the click.
        if (!FADCObject || !FDataBase) return;
        // An exception must not travel from a slot into Qt's event loop, so it is caught here and
        // passed to ShowError.
        try {
            ADC_DisplayDocument(*FDataBase, *FADCObject);
        } catch (...) {
            if (ShowError) ShowError(std::current_exception());
        }
    });
    // The button does not close the window itself; it passes message 48 with the window's own
    // ident to the main window.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { PostQuarvoMainMessage(48, MIdent); });
}

void TADCPreview::InitMethodForm()
{
    setWindowTitle(GetResString(2280));
    CaptionPanel->setText(QStringLiteral("  ") + GetResString(2280));
    BTExplorerPreview->setText(GetResString(2890));
    ButtonOK->setText(GetResString(1659));
    // No document is known until PrepareNode has run, and the button's handler relies on null
    // meaning that.
    FADCObject = nullptr;
    FDataBase = nullptr;
}

// Runs for a new node and again after each data change. The result is true when there is something
// to show: the editing notice or a document item.
bool TADCPreview::PrepareNode()
{
    // Emptied first, so the paint box no longer points to the old item when CloseADCData runs
    // below.
    ShowDocument(nullptr, nullptr, false, QString());
    TYOM_Elementar* node = YOMClass();
    if (!node || !node->IsDocument()) return false;
    // Asked before the database test, so the editing notice appears even for a node without a
    // database, although the result is then false.
    const bool active = node->ADCOpenInDocumentMethod();
    TYClass_Database* db = node->GetDatabase();
    if (!db) {
        ShowDocument(nullptr, nullptr, active, node->GetUserClassName());
        return false;
    }
    // This branch must leave before CloseADCData, because the method still works with the
    // document's data.
    if (active) {
        ShowDocument(nullptr, db, true, node->GetUserClassName());
        return true;
    }
    // The order matters: the data is closed, then the item is fetched and prepared anew, so a
    // change of the document becomes visible.
    node->CloseADCData();
    TYClass_DocumentItem* item = ADC_ModelItem(node);
    ShowDocument(item, db, false, node->GetUserClassName());
    return item != nullptr;
}

// Puts the window into one of three states: empty, editing notice, or document. The item is stored
// only in the last one, so a stored item implies a database and no active method at this moment.
void TADCPreview::ShowDocument(TYClass_DocumentItem* Document, TYClass_Database* DataBase, bool MethodActive,
                               const QString& NodeName)
{
    FDataBase = DataBase;
    FADCObject = nullptr;
    FDocumentMethodActive = MethodActive;
    BTExplorerPreview->hide();
    CaptionPanel->setText(QStringLiteral("  ") + (NodeName.isEmpty() ? GetResString(2280) : NodeName));
    if (Document && DataBase && !MethodActive) {
        FADCObject = Document;
        // A document that cannot be prepared is reported, yet it stays the current one: its button
        // can still appear, and RefreshPreview draws what is there, possibly an empty page.
        try {
            ADC_PreparePreview(*DataBase, *Document);
        } catch (...) {
            if (ShowError) ShowError(std::current_exception());
        }
        BTExplorerPreview->setVisible(Document->DoShowWithExplorer());
    }
    RefreshPreview();
}

void TADCPreview::HandleObjDataChange(TMethodIdent SenderType)
{
    Q_UNUSED(SenderType);
    // Every change leads to a full reload, whoever sent it.
    PrepareNode();
}

void TADCPreview::YOMEvent_RemoveObject()
{
    // Data in use by a document method is left open. The node is read before the inherited handler
    // runs at the end.
    if (!FDocumentMethodActive)
        if (TYOM_Elementar* node = YOMClass()) node->CloseADCData();
    // The item goes with the node: nothing may still draw it.
    FADCObject = nullptr;
    RefreshPreview();
    TQuarvoMethodForm::YOMEvent_RemoveObject();
}

void TADCPreview::DocumentNowLoadedInDocumentMethod()
{
    // The item stays stored but is masked by this flag, which RefreshPreview tests first. The next
    // ShowDocument sets the flag anew.
    FDocumentMethodActive = true;
    RefreshPreview();
}

void TADCPreview::RefreshPreview()
{
    // The text view needs loaded bytes; an RTF document whose reading failed falls back to the
    // paint box.
    const bool rtf = !FDocumentMethodActive && FADCObject && FADCObject->IsRTF() && FADCObject->ADC_DATA();
    if (rtf) {
        FPreviewRichEdit->clear();
        // Latin-1 turns each byte into the character of the same number, so the RTF reader
        // receives the bytes unchanged and can handle the code pages itself.
        ReadRTFIntoDocument(QString::fromLatin1(FADCObject->ADC_DATA()->Bytes()),
                            *FPreviewRichEdit->document());
    }
    FPreviewRichEdit->setVisible(rtf);
    PaintBoxPreview->setVisible(!rtf);
    // The paint box holds a bare pointer, so it has to be refreshed whenever the item changes or
    // goes.
    PaintBoxPreview->Document = FDocumentMethodActive ? nullptr : FADCObject;
    PaintBoxPreview->EditingActive = FDocumentMethodActive;
    PaintBoxPreview->update();
}

// ---- Display ------------------------------------------------------------------------------

bool ADC_IsAllowedUrl(const QString& Address)
{
    // A list of permitted schemes: any other, such as "file:", is refused. "mailto:" without an
    // address fails on its empty path, and "https:page" on its missing host.
    const QUrl url(Address.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

namespace {

// The content types that run something when the desktop opens them.
bool IsDangerousMime(const QMimeType& Type)
{
    // The test uses inherits and not equality, so a type derived from one of these counts as well.
    for (const char* name :
         {"application/x-executable", "application/x-object", "application/x-core", "application/x-sharedlib",
          "application/x-pie-executable", "application/x-elf", "application/x-shellscript",
          "application/x-desktop", "application/x-appimage", "application/x-ms-dos-executable",
          "application/x-msdownload", "application/x-perl", "application/x-python", "text/x-python",
          "application/x-ruby", "application/x-java-archive"})
        if (Type.inherits(QString::fromLatin1(name))) return true;
    return false;
}

// Compares the type given in the archive. ADC_DisplayRoute asks for a text content in addition
// before it uses the browser.
bool IsTextType(const QString& Type)
{
    for (const char* t : {"TXT", "HTM", "HTML", "CSV", "LOG", "XML"})
        if (Type.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// The order of the tests is the rule. Entries without a file of their own leave first, then
// programs and scripts, and after them the viewers. A file of type TXT that begins with "#!"
// therefore leads to the question and not to the browser. RealType stays empty for the routes
// decided before the content is looked at.
TADCDisplayRoute ADC_DisplayRoute(const QString& DocumentType, const QString& FileName, QString& RealType)
{
    RealType.clear();
    if (DocumentType.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ||
        DocumentType.compare(QLatin1String("ADCL"), Qt::CaseInsensitive) == 0)
        return adr_Nothing;
    // For this type FileName holds an address, so it has to be decided before anything treats it
    // as a path.
    if (DocumentType.compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0)
        return ADC_IsAllowedUrl(FileName) ? adr_Url : adr_RefusedUrl;
    const QMimeDatabase mimes;
    // Two separate lookups, by content alone and by extension alone, so that a contradiction
    // between them can be noticed.
    const QMimeType byContent = mimes.mimeTypeForFile(FileName, QMimeDatabase::MatchContent);
    const QMimeType byName = mimes.mimeTypeForFile(FileName, QMimeDatabase::MatchExtension);
    RealType = byContent.comment().isEmpty() ? byContent.name() : byContent.comment();
    // The two starts of a program the desktop would run, whatever the
    // content database of the machine knows.
    QByteArray head;
    // A file that cannot be opened leaves the head empty; both tests then fail and the later rules
    // decide.
    if (QFile file(FileName); file.open(QIODevice::ReadOnly)) head = file.read(4);
    // The literal is split because E is a hexadecimal digit: written in one piece, the escape
    // would read on into the letters.
    if (head.startsWith("\x7f"
                        "ELF") ||
        head.startsWith("#!")) {
        // The description from the content lookup is kept if it already names a program; otherwise
        // the question would show a harmless type.
        if (!IsDangerousMime(byContent))
            RealType = QString::fromLatin1(head.startsWith("#!") ? "script" : "ELF program");
        return adr_AskDangerous;
    }
    // The name given in the archive may lie: what the file is decides.
    if (IsDangerousMime(byContent) || IsDangerousMime(byName) ||
        QFileInfo(FileName).suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0) {
        // When the name alone raises the suspicion, the question names the type of the name, as
        // the content's type would not explain it.
        if (IsDangerousMime(byName) && !IsDangerousMime(byContent))
            RealType = byName.comment().isEmpty() ? byName.name() : byName.comment();
        return adr_AskDangerous;
    }
    // Both sides must agree: a file called TXT in the archive with binary content is not shown as
    // text.
    if (IsTextType(DocumentType) && byContent.inherits(QStringLiteral("text/plain"))) return adr_Browser;
    // Sound and video play in the program's player; a content the database
    // cannot name is taken by its name.
    const QMimeType media = byContent.isDefault() ? byName : byContent;
    if (media.name().startsWith(QLatin1String("audio/")) || media.name().startsWith(QLatin1String("video/")))
        return adr_Media;
    return adr_Desktop;
}

QVariant TADCTextBrowser::loadResource(int Type, const QUrl& Name)
{
    // Only the document itself is shown: no picture, style sheet or page is
    // fetched from the network or the disk on a link's word.
    Q_UNUSED(Type);
    Q_UNUSED(Name);
    return {};
}

TDlgBrowseADC::TDlgBrowseADC(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(GetResString(2890));
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    BTClose = new QPushButton(GetResString(2884), this);
    BTClose->setObjectName(QStringLiteral("BTClose"));
    top->addStretch(1);
    top->addWidget(BTClose);
    layout->addLayout(top);
    WebBrowse = new TADCTextBrowser(this);
    WebBrowse->setObjectName(QStringLiteral("WebBrowse"));
    // With both settings off a click on a link neither loads a page here nor starts an external
    // browser.
    WebBrowse->setOpenLinks(false);
    WebBrowse->setOpenExternalLinks(false);
    layout->addWidget(WebBrowse, 1);
    connect(BTClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlgBrowseADC::ShowFile(const QString& FileName, const QString& DocumentName)
{
    setWindowTitle(GetResString(2890) + QStringLiteral(" : ") + DocumentName);
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(3692, {FileName});
    // At most 16 MB are read; a longer file is shown up to that point without a notice.
    const QByteArray bytes = file.read(16 * 1024 * 1024);
    // The suffix of the file chooses between HTML and plain text, not the archive's type. XML and
    // CSV files thus appear as plain text. Bytes that are no valid UTF-8 turn into replacement
    // characters.
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        WebBrowse->setHtml(QString::fromUtf8(bytes));
    else
        WebBrowse->setPlainText(QString::fromUtf8(bytes));
}

// One table for the whole program, created at the first call and returned by reference, so an
// entry can be exchanged. The initialisers follow the order of the fields in the structure and
// have to be kept in step with it. MediaBackend has no entry here and is tested before use. In the
// confirmation everything except mrYes counts as a refusal.
TADCDisplayHooks& ADCDisplayHooks()
{
    static TADCDisplayHooks hooks{
        [](const QUrl& Url) { return QDesktopServices::openUrl(Url); },
        [](const QString& Question) {
            return AskMessageDlg(Question, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                                 mtWarning) == mrYes;
        },
        [](const QString& Text) { ShowMessageDlg(Text, GetResString(2890), mtWarning); },
        [](QDialog& Dialog) { return Dialog.exec(); },
    };
    return hooks;
}

namespace {

// The hand-over to the desktop's application: a launcher, script or program
// only after the confirmation that names its real type; a file no
// application takes is reported.
bool HandToDesktop(const QString& FileName, const QString& Type, const QString& Name, TADCDisplayRoute Route,
                   const QString& RealType)
{
    TADCDisplayHooks& hooks = ADCDisplayHooks();
    // Refusing is the user's decision, so it returns without a message.
    if (Route == adr_AskDangerous && !hooks.Confirm(GetResStringFmt(21941, {Name, RealType}))) return false;
    // fromLocalFile keeps characters such as "#" in the file name, which would start a fragment if
    // the path were parsed as an address.
    if (hooks.OpenUrl(QUrl::fromLocalFile(FileName))) return true;
    hooks.Report(GetResStringFmt(21942, {Type.toUpper()}));
    return false;
}

}  // namespace

// The result is true only if the desktop accepted the file. False is therefore no sign of failure:
// the internal dialogs, the player and addresses return it too.
bool DisplayArchiveDocument(const QString& FileName, TY_Quarvo* DocumentItem)
{
    auto* item = dynamic_cast<TYClass_DocumentItem*>(DocumentItem);
    // Without a document item the type and the name are taken from the file name.
    const QString type = item ? item->ADC_TYPE() : QFileInfo(FileName).suffix();
    const QString name = item ? item->ADC_NAME() : QFileInfo(FileName).fileName();
    TADCDisplayHooks& hooks = ADCDisplayHooks();
    QString realType;
    const TADCDisplayRoute route = ADC_DisplayRoute(type, FileName, realType);
    switch (route) {
    case adr_Nothing: return false;
    // Trimmed in the same way as in the check of the address.
    case adr_Url: hooks.OpenUrl(QUrl(FileName.trimmed())); return false;
    case adr_RefusedUrl: hooks.Report(GetResStringFmt(21940, {FileName})); return false;
    case adr_Browser: {
        TDlgBrowseADC dialog(QApplication::activeWindow());
        dialog.ShowFile(FileName, name);
        hooks.RunModal(dialog);
        return false;
    }
    case adr_Media: {
        // A file the player cannot open is shown as the browser shows it.
        TGraphMPlay player(QApplication::activeWindow(), hooks.MediaBackend
                                                             ? hooks.MediaBackend()
                                                             : std::unique_ptr<IQuarvoMediaBackend>());
        // Playing is started before the dialog runs, because RunModal does not return until the
        // dialog is closed.
        if (player.PlayDocument(FileName, false)) {
            player.CallPlay();
            hooks.RunModal(player);
            return false;
        }
        TDlgBrowseADC dialog(QApplication::activeWindow());
        dialog.ShowFile(FileName, name);
        hooks.RunModal(dialog);
        return false;
    }
    // Both routes share the hand-over; the route is passed along so that the confirmation is asked
    // for the first one.
    case adr_AskDangerous:
    case adr_Desktop: break;
    }
    return HandToDesktop(FileName, type, name, route, realType);
}

namespace {

// Works in two stages: the services write the document to a staging file, then its bytes go to the
// session's store, which receives ID, database, name and type for the final file. The whole
// document is held in memory for a moment. Any failure raises an error, so a returned path stands
// for a written copy.
QString WriteArchiveCopy(TYClass_Database& DataBase, TYClass_DocumentItem& Document,
                         TArchiveTempPurpose Purpose)
{
    // The session's private folder; the bytes as "Save as" writes them.
    TArchiveTempFiles& files = QuarvoArchiveTempFiles();
    if (!files.IsValid()) throw EQuarvoError::CreateResFmt(1709, {TArchiveTempFiles::DefaultRoot()});
    // Six X are replaced by random characters, so parallel copies do not meet. The folder vanishes
    // at the end of the function, also when an error is raised.
    QTemporaryDir staging(files.Folder() + QStringLiteral("/staging-XXXXXX"));
    if (!staging.isValid()) throw EQuarvoError::CreateResFmt(1709, {files.Folder()});
    const QString written = staging.filePath(QStringLiteral("document"));
    ADC_Services().DOCUMENTS_SaveAs(DataBase, &Document, written);
    QFile source(written);
    if (!source.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(3692, {written});
    const QByteArray data = source.readAll();
    source.close();
    return files.Write(Document.ADC_ID(), DataBase.DatabaseName(), Document.ADC_NAME(), Document.ADC_TYPE(),
                       data, Purpose);
}

}  // namespace

QString ADC_WriteViewCopy(TYClass_Database& DataBase, TYClass_DocumentItem& Document)
{
    return WriteArchiveCopy(DataBase, Document, TArchiveTempPurpose::View);
}

// The purpose matters after a crash: ADC_OfferSessionRecovery asks about sessions that hold edit
// copies and removes the others unasked.
QString ADC_WriteEditCopy(TYClass_Database& DataBase, TYClass_DocumentItem& Document)
{
    return WriteArchiveCopy(DataBase, Document, TArchiveTempPurpose::Edit);
}

bool ADC_OpenInApplication(const QString& FileName, const QString& DocumentType, const QString& Name)
{
    // Whatever the program would show itself is edited by the desktop's
    // application; only programs and scripts need the question.
    QString realType;
    // HandToDesktop reacts to adr_AskDangerous alone, so texts and sound files go to their
    // application here instead of the internal viewers.
    const TADCDisplayRoute route = ADC_DisplayRoute(DocumentType, FileName, realType);
    return HandToDesktop(FileName, DocumentType, Name, route, realType);
}

// Looks for two signs of use: a lock file beside the document and an open descriptor in another
// process. False means that no sign was found, which is weaker than proof that nobody uses the
// file.
bool ADC_FileInUse(const QString& FileName)
{
    // Office programs place such a file beside the open one: for "report.odt" it is
    // ".~lock.report.odt#".
    const QFileInfo file(FileName);
    if (QFileInfo::exists(file.absolutePath() + QStringLiteral("/.~lock.") + file.fileName() +
                          QLatin1Char('#')))
        return true;
    // The links in /proc show resolved paths, so the name has to be resolved as well before
    // comparing. A missing file gives an empty path.
    const QString target = file.canonicalFilePath();
    if (target.isEmpty()) return false;
    // The descriptors of the user's processes (others' cannot be read).
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const qint64 self = QCoreApplication::applicationPid();
    for (const QString& pid : processes) {
        bool number = false;
        // Skips this program's own descriptors and the entries of /proc that are no process
        // numbers. The conversion runs first and sets number, which the second half then reads.
        if (pid.toLongLong(&number) == self || !number) continue;
        QDirIterator fds(QStringLiteral("/proc/") + pid + QStringLiteral("/fd"), QDir::System | QDir::Files);
        while (fds.hasNext())
            if (QFileInfo(fds.next()).symLinkTarget() == target) return true;
    }
    return false;
}

void ADC_DisplayDocument(TYClass_Database& DataBase, TYClass_DocumentItem& Document)
{
    // Neither kind has data of its own that could be written to a file.
    if (Document.IsNULL() || Document.IsADCL()) return;
    // An address is passed on as it is; everything else becomes a view copy, so the stored
    // original is not what gets opened. Writing the copy may raise an error, which the preview's
    // button catches.
    const QString file = Document.IsURL() ? Document.ADC_FILE() : ADC_WriteViewCopy(DataBase, Document);
    QuarvoUIHandler().UIOnDisplayDocument(file, &Document);
}

void ADC_OfferSessionRecovery(QWidget* Parent, const QString& Root,
                              const std::function<QString()>& ChooseFolder)
{
    // Sessions without edit copies hold nothing to rescue and are removed before any question; the
    // rest are collected for one common question.
    QList<TArchiveTempFiles::TAbandonedSession> kept;
    for (const TArchiveTempFiles::TAbandonedSession& session : TArchiveTempFiles::AbandonedSessions(Root)) {
        if (session.EditCopies.isEmpty())
            TArchiveTempFiles::RemoveSession(session.Folder);
        else
            kept.append(session);
    }
    if (kept.isEmpty()) return;
    QString names;
    for (const TArchiveTempFiles::TAbandonedSession& session : kept)
        for (const TArchiveTempEntry& e : session.EditCopies)
            names += QStringLiteral("\n") + QFileInfo(e.FileName).fileName();
    const int answer =
        AskMessageDlg(GetResStringFmt(41515, {names + QLatin1Char('\n')}), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbYes, mtWarning);
    // No discards the edit copies of every listed session for good.
    if (answer == mrNo) {
        for (const TArchiveTempFiles::TAbandonedSession& session : kept)
            TArchiveTempFiles::RemoveSession(session.Folder);
        return;
    }
    // Cancel leaves the sessions on disk untouched, as does an empty folder choice below.
    if (answer != mrYes) return;
    const QString folder =
        ChooseFolder ? ChooseFolder() : QFileDialog::getExistingDirectory(Parent, GetResString(2923));
    if (folder.isEmpty()) return;
    // A session is removed only after all its copies were saved. If the second of three sessions
    // fails, the first is already saved and gone, while the second and third stay complete on
    // disk.
    for (const TArchiveTempFiles::TAbandonedSession& session : kept) {
        bool saved = true;
        for (const TArchiveTempEntry& e : session.EditCopies) {
            // Beside a file of the same name, never over it.
            const QFileInfo source(e.FileName);
            const QString target = TArchiveTempFiles::FreeFileName(folder, source.fileName());
            // QFile::copy does not overwrite: it fails if the target has appeared in the meantime,
            // and this counts as a failed save.
            if (!QFile::copy(e.FileName, target)) {
                ShowMessageDlgResFmt(41517, {source.fileName(), folder}, mtError, 2923);
                saved = false;
                break;
            }
            // The copy takes over the permissions of its source; here they are set to reading and
            // writing for the owner.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // Leaves the whole function, so the success message at the end appears only when every
        // session was saved.
        if (!saved) return;
        TArchiveTempFiles::RemoveSession(session.Folder);
    }
    ShowMessageDlgResFmt(41516, {folder}, mtInformation, 2923);
}

void RegisterQuarvoDocumentMethods()
{
    // Without this connection the route of ADC_DisplayDocument would not reach
    // DisplayArchiveDocument.
    QuarvoUIHandler().DisplayDocumentDialog = [](const QString& File, TY_Quarvo* Item) {
        return DisplayArchiveDocument(File, Item);
    };
    // What is registered is a factory, so each request creates a new window owned by the caller.
    RegisterQuarvoMethodForm(CWT_ADCPreview, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TADCPreview>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_ADCStartMethod, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_StartDocumentMethod>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_FuncADCShowPDF, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_ADCShowPDF>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_FuncADCShowADCL, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_ADCShowADCL>(Parent);
    });
    RegisterQuarvoRTFEditor();
}

void UnregisterQuarvoDocumentMethods()
{
    QuarvoUIHandler().DisplayDocumentDialog = nullptr;
    // The list has to name the same methods as the registration above; a method added there needs
    // its entry here. The RTF editor has its own pair of functions.
    for (TMethodIdent ident : {CWT_ADCPreview, CWT_ADCStartMethod, CWT_FuncADCShowPDF, CWT_FuncADCShowADCL})
        RegisterQuarvoMethodForm(ident, nullptr);
    UnregisterQuarvoRTFEditor();
}
