// The RTF editor (method 104): each opened archived RTF document on a tab
// with character and paragraph formatting, saved back into the database
// (through the archive's store) or into its linked file, and printed.
//
// The program's RTF codec keeps text, character and paragraph formats and
// PNG/JPEG pictures; tables, fields, objects and other pictures are dropped
// when it reads. A page whose RTF holds them is marked lossy: saving over it
// asks first and offers to save the edited text as a new document, so that
// the original keeps what this editor cannot show.
#pragma once

#include "documents/model/TYClass_DocumentItem.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFontComboBox;
class QPrinter;
class QTabWidget;
class QTextEdit;
class QToolButton;
class TQuarvoColorPopup;
class TYClass_Database;

// One tab: its editor, the document's name and file, and the page's own
// copy of the loaded document.
class TRTF_Page {
public:
    QWidget* TabSheet = nullptr;
    QTextEdit* RTFEdit = nullptr;
    QString DocName;
    QString LinkFileName;
    QuarvoPtr<TYClass_DocumentItem> ADCObject;
    // The RTF held what the editor drops (tables, fields, objects, other
    // pictures).
    bool Lossy = false;
    // The RTF could be read only in part: the page is read-only.
    bool ReadOnly = false;
};

// Whether an RTF text holds what the program's RTF reader drops: a table
// row, a field, an object, or a picture that is neither PNG nor JPEG.
bool RTF_HoldsWhatTheEditorDrops(const QString& RTF);

class TMETH_RTFEditor : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMETH_RTFEditor(QWidget* Parent = nullptr);
    ~TMETH_RTFEditor() override;

    // ---- Method-form steps ------------------------------------------------------
    void InitMethodForm() override;
    void SetControlText() override;
    void SetControlStatus() override;
    qint32 GetHelpID() const override { return 10654; }
    TY_Quarvo* ADCLoadDocument(TY_Quarvo* Document, TY_Quarvo* ExtraData) override;
    bool ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID) override;
    bool ADCCanDatabaseClose(const QString& DatabaseName) override;
    void ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID) override;
    bool CanDestroyMethod() override;

    // ---- Tabs ----------------------------------------------------------------------
    int PageCount() const { return int(FPages.size()); }
    TRTF_Page* Page(int Index) const;
    TRTF_Page* ActivePage() const;
    // Saves the tab; true when it is saved (or has nothing to save).
    bool SaveTab(int Index);
    // Asks 1685 for a modified tab: Yes saves, No passes, Cancel refuses.
    bool AskSaveTab(int Index);
    // Asks, then removes the tab; false when refused.
    bool CloseTab(int Index);
    void SetButtonStates();
    void ShowSelectionFont();

    // ---- Formatting (the active tab) ----------------------------------------------
    void ToggleStyle(quint8 Style);
    void ToggleScript(bool Sub);
    void SetAlignment(Qt::Alignment Alignment);
    void ToggleBullets();
    void ToggleNumbering();
    void Indent(bool Reduce);
    void ApplyColor(int Destination, const QColor& Color);
    void PrintActive(QPrinter& Printer);

    // ---- Controls ---------------------------------------------------------------------
    QTabWidget* FRTFPageControl = nullptr;
    QFontComboBox* FRTFFontCB = nullptr;
    QComboBox* FRTFFontSizeCB = nullptr;
    QToolButton* BTBold = nullptr;
    QToolButton* BTItalic = nullptr;
    QToolButton* BTUnderline = nullptr;
    QToolButton* BTSubScript = nullptr;
    QToolButton* BTSuperScript = nullptr;
    QToolButton* BTFontColor = nullptr;
    QToolButton* BTBkColor = nullptr;
    QToolButton* BTCharmap = nullptr;
    QToolButton* BTIndent = nullptr;
    QToolButton* BTAlignLeft = nullptr;
    QToolButton* BTAlignCenter = nullptr;
    QToolButton* BTAlignRight = nullptr;
    QToolButton* BTParaDot = nullptr;
    QToolButton* BTParaNumb = nullptr;
    QToolButton* BTUnIndent = nullptr;
    QToolButton* BTSave = nullptr;
    QToolButton* BTClose = nullptr;
    QToolButton* BTPrint = nullptr;
    TQuarvoColorPopup* ColorPopup = nullptr;
    int ColorDest = 0;  // 1 font colour, 2 background colour
    bool FInChangeParagraph = false;

    // ---- Seams (the tests replace them) -------------------------------------------
    // The open database of a name (the program's databases when unset).
    std::function<TYClass_Database*(const QString& Name)> FindDatabase;
    // The question of a lossy page: mrYes saves as a new document, mrNo over
    // the original, mrCancel nothing (a message box when unset).
    std::function<int(const QString& Question)> AskLossy;
    // The printer dialog; true to print.
    std::function<bool(QPrinter& Printer)> RunPrintDialog;
    std::function<void(std::exception_ptr)> ShowError;

private:
    void BuildForm();
    TRTF_Page* MakeTab(const QString& Name);
    void RemoveTab(int Index);
    int IndexOfPage(const TRTF_Page* Page) const;
    TYClass_Database* DatabaseOf(const TYClass_DocumentItem& Item) const;
    // The document's RTF bytes: from its data (unzipped) or its file.
    QByteArray DocumentBytes(TYClass_Database* Database, TYClass_DocumentItem& Item, const QString& File);
    bool SaveAsNewDocument(TRTF_Page& Page, TYClass_Database& Database, const QByteArray& RTF);
    void Fail(std::exception_ptr E);
    std::vector<std::unique_ptr<TRTF_Page>> FPages;
};

void RegisterQuarvoRTFEditor();
void UnregisterQuarvoRTFEditor();
