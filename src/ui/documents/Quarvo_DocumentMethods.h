// The methods of an archived document node: the preview window (102), the
// function that opens a document in the method that edits it (103) with the
// starter it uses, the PDF and document-link functions (105, 106), and the
// display callback that hands a document the system does not draw itself to
// a window of its own or to the desktop.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QDialog>
#include <QString>
#include <QTextBrowser>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;
class TYClass_Database;
class TYClass_DocumentItem;
class IQuarvoMediaBackend;
class TQuarvoDocumentServices;

// The document methods in the order the start function tries them: graphic
// window, RTF editor, PDF, document link, map window, rebuilt map window.
inline constexpr std::array<TMethodIdent, 6> ADCDocumentMethodOrder{
    CWT_GrfMain, CWT_ADCRTF, CWT_FuncADCShowPDF, CWT_FuncADCShowADCL, CWT_RUZA, CWT_RebuildRUZA};
// The first method of the order that Accepts takes; CWT_Unknown when none.
TMethodIdent ADC_FirstDocumentMethod(const std::function<bool(TMethodIdent)>& Accepts);

// The archive's model item behind a node's document; null for a node whose
// archive is not the program's.
TYClass_DocumentItem* ADC_ModelItem(const TYOM_Elementar* Node);

// The program's document services (the registered ones, else one of its own).
TQuarvoDocumentServices& ADC_Services();

// What the previews show of a document: RTF and PDF bytes read (the PDF's
// first page prepared), every other kind prepared by the archive with the
// options. Nothing when the item holds its prepared form (or its RTF) already.
void ADC_PreparePreview(TQuarvoDocumentServices& Services, TYClass_Database& DataBase,
                        TYClass_DocumentItem& Document, quint32 PrepareOptions);
// The same through the program's services, with no options.
void ADC_PreparePreview(TYClass_Database& DataBase, TYClass_DocumentItem& Document);

// Opens a document in its method window.
class TADC_MethodStarter {
public:
    void Init(TYOM_Elementar* Node) { YOMClass = Node; }
    // True when the method's window took the document; PDF documents and
    // missing windows give false. Preparing faults pass to the caller.
    bool StartMethod(TYClass_DocumentItem* Document, TYClass_Database* DataBase, TMethodIdent Method);
    TYOM_Elementar* YOMClass = nullptr;  // not owned
};

// Method 103: the document in the first method that accepts it.
class TFunc_StartDocumentMethod : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    void InitMethodForm() override;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TYClass_DocumentItem* ADCObject = nullptr;  // the node's, not owned
    TYClass_Database* FDataBase = nullptr;      // not owned
    TMethodIdent FCalledMethod = CWT_Unknown;
};

// The node check both document functions share: a document not open in a
// method, with its database; its cached data closed.
bool ADC_PrepareDocumentFunction(TYOM_Elementar* Node, TYClass_DocumentItem*& Document,
                                 TYClass_Database*& DataBase);

// Method 105: a PDF in the desktop's viewer.
class TFunc_ADCShowPDF : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TYClass_DocumentItem* ADCObject = nullptr;
    TYClass_Database* FDataBase = nullptr;
};

// Method 106: the document a link names (its ADC_FILE), found by its name
// within the link's project or object, shown as "Show document" shows it.
class TFunc_ADCShowADCL : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TYClass_DocumentItem* ADCObject = nullptr;
    TYClass_Database* DataBase = nullptr;
};
// Shows the document of the owner (project and object ID) named Name (its
// name, or name "." type, ignoring case); false, with a message, when the
// owner has none of that name.
bool DOCUMENTS_ShowDocument(TYClass_Database& DataBase, const QString& ProjectID, const QString& InvID,
                            const QString& Name);

// The preview area of the preview window: white, the document's prepared
// picture fitted and centred, its info text, or, while a method edits the
// document, "Document editing active" word-wrapped.
class TADCPreviewPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TADCPreviewPaintBox(QWidget* Parent = nullptr);
    TYClass_DocumentItem* Document = nullptr;  // not owned
    bool EditingActive = false;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// Method 102: the non-modal preview of the selected document; it follows
// the node and holds no document of its own.
class TADCPreview : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TADCPreview(QWidget* Parent = nullptr);
    void InitMethodForm() override;
    bool PrepareNode() override;
    void HandleObjDataChange(TMethodIdent SenderType) override;
    void YOMEvent_RemoveObject() override;
    qint32 GetHelpID() const override { return 1984; }
    void DocumentNowLoadedInDocumentMethod();
    // Shows the document (null: none) as the node check leaves it.
    void ShowDocument(TYClass_DocumentItem* Document, TYClass_Database* DataBase, bool MethodActive,
                      const QString& NodeName);
    void RefreshPreview();

    TYClass_DocumentItem* FADCObject = nullptr;  // the node's, not owned
    TYClass_Database* FDataBase = nullptr;       // not owned
    bool FDocumentMethodActive = false;
    QLabel* CaptionPanel = nullptr;
    TADCPreviewPaintBox* PaintBoxPreview = nullptr;
    QTextEdit* FPreviewRichEdit = nullptr;
    QPushButton* BTExplorerPreview = nullptr;
    QPushButton* ButtonOK = nullptr;
    // Where preparing faults go (the error dialog unless set).
    std::function<void(std::exception_ptr)> ShowError;
};

// ---- Display ------------------------------------------------------------------------------

// Where "Show document" sends a written document file.
enum TADCDisplayRoute : quint8 {
    adr_Nothing,       // no document ("NULL") or a link ("ADCL")
    adr_Url,           // an address of an allowed scheme
    adr_RefusedUrl,    // an address of another scheme: shown, not opened
    adr_Browser,       // text and HTML in the program's browser window
    adr_Desktop,       // the desktop's application
    adr_AskDangerous,  // a launcher, script or program: only after a confirmation with its type
    adr_Media,         // sound and video: the program's media player
};
// The addresses the desktop may open: http, https, mailto.
bool ADC_IsAllowedUrl(const QString& Address);
// The route of a document of the type written to FileName (the file's
// content decides whether it is a program, whatever its name says);
// RealType gets the content's type description.
TADCDisplayRoute ADC_DisplayRoute(const QString& DocumentType, const QString& FileName, QString& RealType);

// The browser window: the file shown as text or HTML; no network, no
// scripts, links not followed.
class TADCTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int Type, const QUrl& Name) override;
};
class TDlgBrowseADC : public QDialog {
    Q_OBJECT
public:
    explicit TDlgBrowseADC(QWidget* Parent = nullptr);
    // Caption "Show document : name" and the file's content.
    void ShowFile(const QString& FileName, const QString& DocumentName);
    TADCTextBrowser* WebBrowse = nullptr;
    QPushButton* BTClose = nullptr;
};

// How the display callback reaches the desktop and asks the user (the
// tests replace them).
struct TADCDisplayHooks {
    std::function<bool(const QUrl&)> OpenUrl;
    std::function<bool(const QString& Question)> Confirm;
    std::function<void(const QString& Text)> Report;
    std::function<int(QDialog&)> RunModal;
    // The media player's control (Qt Multimedia when unset).
    std::function<std::unique_ptr<IQuarvoMediaBackend>()> MediaBackend;
};
TADCDisplayHooks& ADCDisplayHooks();

// The display callback (UIOnDisplayDocument): true when the file went to
// another application that may still use it.
bool DisplayArchiveDocument(const QString& FileName, TY_Quarvo* DocumentItem);

// Writes the document into the program's private view folder (owner-only
// folder, read-only file, never executable, a name of the document's ID and
// its sanitised type) and returns the file name.
QString ADC_WriteViewCopy(TYClass_Database& DataBase, TYClass_DocumentItem& Document);
// "Show document": the view copy handed to the display callback.
void ADC_DisplayDocument(TYClass_Database& DataBase, TYClass_DocumentItem& Document);
// The copy a document is edited in by its application: in the same private
// folder, writable by the owner only, recorded with its hash for the
// take-back.
QString ADC_WriteEditCopy(TYClass_Database& DataBase, TYClass_DocumentItem& Document);
// Hands a file to the desktop's application for editing: a launcher, script
// or program only after the confirmation that names its real type; "no
// application" is reported. True when an application took it.
bool ADC_OpenInApplication(const QString& FileName, const QString& DocumentType, const QString& Name);
// Whether an application still has the file open, as far as can be seen:
// an office program's lock file beside it (".~lock.<name>#"), or a process
// of the user holding it open. An application that read the file and
// closed it cannot be seen.
bool ADC_FileInUse(const QString& FileName);

// The copies of sessions that ended without their clean-up (a crash, a
// kill): a session without edits goes unasked; edit copies are offered
// (41515) to be saved into a folder (ChooseFolder, a folder dialog when
// unset), deleted, or kept for the next start. Root as for the session.
void ADC_OfferSessionRecovery(QWidget* Parent, const QString& Root = QString(),
                              const std::function<QString()>& ChooseFolder = nullptr);

// Binds idents 102, 103, 105, 106 and installs the display callback.
void RegisterQuarvoDocumentMethods();
void UnregisterQuarvoDocumentMethods();
