// The document manager (method 101): the folder tree of one archive owner
// with its documents, the details of the selected folder or document, the
// folder list, a preview, and the commands that add, rename, move and
// delete documents and folders. Every command that writes documents is one
// call of the archive's store, and the tree is rebuilt from the model after
// it, so that a refused or failed command leaves window and database as
// they were; folder edits are kept in the owner's tree and written when the
// window closes.
#pragma once

#include "documents/model/TYClass_DocumentsOfObject.h"
#include "ui/documents/Quarvo_DocumentManagerRules.h"
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class TQuarvoDocumentServices;
class TQuarvoMaskEditor;
class TYClass_QuarvoEditObject;
class TYClass_Table;
class TYClass_TableStructure;
class TQuarvoDocumentStore;
class TYClass_Database;
class TYClass_DocumentLink;
class TYClass_DocumentLinks;

// The folder or document to select when the manager opens (a finder ID; set
// by the start function, used once). The entry the object-manager tree
// selects after the manager closed is the archive's one remembered finder
// ID (TQuarvoDocumentArchiveModel::DocTreeSelectFinderID).
extern QString DocManagerStartFinderID;

// The preview area: white, with a picture fitted and centred; the mouse
// position in picture pixels goes to the position label.
class TADCPreviewMonitor : public QWidget {
    Q_OBJECT
public:
    explicit TADCPreviewMonitor(QWidget* Parent = nullptr);
    void SetPicture(const QImage& Picture);
    const QImage& Picture() const { return FPicture; }
    // The rectangle the picture fills (fit and centred), empty without one.
    QRectF PictureRect() const;
    std::function<void(const QString& Text)> OnPosition;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    QImage FPicture;
};

// The folder tree with the manager's drop rules.
class TADCDocTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TADCDocTree(QWidget* Parent = nullptr);
    // The tree item a drag carries: the tree's own current item, or for a
    // drag from the folder list the tree item of the list's current item.
    std::function<QTreeWidgetItem*(const QObject* Source)> DraggedItem;
    std::function<bool(QTreeWidgetItem* Dragged, QTreeWidgetItem* Target)> CanDropOn;
    std::function<void(QTreeWidgetItem* Dragged, QTreeWidgetItem* Target)> DropOn;

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
};

class TADCMan : public TQuarvoMethodForm, public IBasDocumentLinkTarget {
    Q_OBJECT
public:
    explicit TADCMan(QWidget* Parent = nullptr);
    ~TADCMan() override;

    // ---- State ------------------------------------------------------------------
    bool FirstActivate = true;
    bool InSubDoksClick = false;
    TYOM_Elementar* TheDataBaseNode = nullptr;  // not owned
    TYClass_Database* TheDatabase = nullptr;    // not owned
    QuarvoPtr<TYClass_DocumentsOfObjects> ADCColl;
    TADC_TreeEntryType PrimaryLinkObjType = AdcTet_Unknown;
    QString PrimaryNodeName;
    TADCListSort LVSort;
    // The RTF document the preview read last (its ADC_ID; 0 for none).
    qint32 LastRTFADCObj = 0;
    bool CallFromBaseEdit = false;

    // ---- Controls ------------------------------------------------------------------
    QLabel* LBHint = nullptr;
    QWidget* HintPanel = nullptr;
    QLabel* NoLocTypesLabel = nullptr;
    QPushButton* BTLocType1 = nullptr;
    QWidget* WorkPanel = nullptr;
    TADCDocTree* DocTreeView = nullptr;
    QCheckBox* CBSubDoks = nullptr;
    QTabWidget* PreviewPage = nullptr;
    QWidget* TabInfo = nullptr;
    QWidget* TabPreview = nullptr;
    QWidget* TabData = nullptr;
    QLabel* LBMaskName = nullptr;
    QWidget* EditPanel = nullptr;
    QPushButton* BTUeb = nullptr;
    // The selected document's description in its mask (page 2; null when
    // not shown).
    TQuarvoMaskEditor* EditNote = nullptr;
    QWidget* InfoPanel = nullptr;
    QLabel* IconImage = nullptr;
    QLabel* LBInfoType = nullptr;
    QLabel* LBStore = nullptr;
    QLabel* LBAlias = nullptr;
    QLabel* LBSize = nullptr;
    QLabel* LBDate = nullptr;
    QLabel* LBGuid = nullptr;
    QLabel* LBReadOnly1 = nullptr;
    QPushButton* BTExplorer = nullptr;
    QPushButton* BTOLE = nullptr;
    QPushButton* BTSaveAs = nullptr;
    QPushButton* BTExchange = nullptr;
    QWidget* LVPanel = nullptr;
    QTreeWidget* LV = nullptr;
    QLabel* LBReadOnly2 = nullptr;
    QCheckBox* CBPreview = nullptr;
    QPushButton* BTExplorerPreview = nullptr;
    QStackedWidget* PreviewStack = nullptr;
    TADCPreviewMonitor* PreviewMonitor = nullptr;
    QTextEdit* PreviewRichEdit = nullptr;
    QLabel* PreviewInfo = nullptr;
    QPushButton* BTNewFolder = nullptr;
    QPushButton* BTNewDoc = nullptr;
    QPushButton* BTDel = nullptr;
    QLabel* LBPosition = nullptr;
    QPushButton* BTLocType2 = nullptr;
    QPushButton* BTAlias = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonEnd = nullptr;

    // ---- Opening ------------------------------------------------------------------
    void SetPrimaryParams(const QString& ProjectID, const QString& InvID, TYClass_Database* Database,
                          TYOM_Elementar* DatabaseNode, const QString& LinkObjectName,
                          TADC_TreeEntryType LinkObjectType, bool DocumentsReadOnly);
    // The object data editor's object (it opened the window itself).
    void SetDocumentLink(const TBasDocumentLink& ALink) override;
    bool PrepareNode() override;
    void InitMethodForm() override;
    void SetControlText() override;
    qint32 GetHelpID() const override;
    // The first activation's loading (once).
    void LoadData();
    // Builds the tree of every owner again from the model; the entry of
    // the finder ID (of the owner's structure) is selected afterwards.
    void GenTree(TYClass_DocumentsOfObject* SelectOwner = nullptr, const QString& SelectFinder = QString());

    // ---- The selection ------------------------------------------------------------
    TYClass_DocumentsOfObject* OwnerOf(const QTreeWidgetItem* Item) const;
    // The folder or document node of a tree item, null for an owner item.
    TYClass_DocumentStructureNode* NodeOf(const QTreeWidgetItem* Item) const;
    QTreeWidgetItem* ItemOf(const TYClass_DocumentsOfObject* Owner, const QString& FinderID) const;
    QTreeWidgetItem* SelectedItem() const;
    void SelectItem(QTreeWidgetItem* Item);
    bool DocumentInUse(qint32 DocumentID) const;
    TADCButtonStates ButtonStates(const QTreeWidgetItem* Item) const;
    // The leave check: the description and the externally edited document.
    bool LeaveCheck();
    // The description editor of the selected document on page 2, built
    // anew unless it already shows that document's description.
    void BuildDescriptionEditor();
    void FreeDescriptionEditor();
    // "Apply": the description saved without asking; false when the record
    // is invalid or the write failed.
    bool SaveDescription(bool Asking);

    // ---- Commands ---------------------------------------------------------------
    void NewFolder();
    void NewDocument();
    void ExchangeDocument();
    // The rename of a tree item to the edited text; false when refused or
    // failed (the old name is back then).
    bool RenameItem(QTreeWidgetItem* Item, const QString& Edited);
    void DeleteSelected();
    bool CanDrop(QTreeWidgetItem* Dragged, QTreeWidgetItem* Target) const;
    // The tree item a drag from the tree or the folder list carries.
    QTreeWidgetItem* DraggedItem(const QObject* Source) const;
    // Moves the dragged item onto the target (drop rules, questions, store).
    bool MoveItem(QTreeWidgetItem* Dragged, QTreeWidgetItem* Target);
    void SaveDocumentAs(const QString& FileName);
    // "Open" (BTOLE): after the leave check a graphic file goes to the
    // graphic window, an RTF text to the RTF editor, a map to the map
    // window, anything else to its own application (EditInApplication).
    void OpenSelected();
    // The document handed to its application: data of the database in an
    // edit copy (a view copy when the user may not change the document), a
    // linked file in place. Taken back by the leave check.
    bool EditInApplication(TYClass_DocumentItem& Document);
    // The take-back of the leave check: true when leaving may go on.
    bool TakeBackExternal();
    struct TExternalEdit {
        qint32 DocumentID = 0;
        QString Name;
        QString OLEFileName;
        QDateTime OLEFileAge;   // its modification time when handed over
        bool Linked = false;    // the linked file itself
        bool EditCopy = false;  // a copy whose changes go back into the database
    };
    std::optional<TExternalEdit> OLEADCObject;
    // Whether the application still has the file open (ADC_FileInUse when
    // unset).
    std::function<bool(const QString& FileName)> ExternalFileInUse;
    // The file name to save changed data too large for the database under,
    // empty for none (a file dialog when unset).
    std::function<QString(const QString& Suggested)> AskSaveFileName;
    // The alias dialog; a selected linked document is prepared anew when its
    // file now resolves elsewhere.
    void EditAliasNames();
    // The registration dialog; the hint goes once description types exist.
    void RegisterDescriptionTypes();
    // Writes every changed structure; false when one failed (shown).
    bool SaveChangedStructures();
    bool CanDestroyMethod() override;

    // ---- Enclosed objects ----------------------------------------------------------
    // The choice of the enclosed-objects dialog: projects, objects,
    // measuring points, and every owner or only those with documents.
    bool Sub1 = false;
    bool Sub2 = false;
    bool Sub3 = false;
    bool AllObj = false;
    // The check box: on, after the leave check, the dialog and the walk (the
    // box goes back when either is refused or cancelled); off, the changed
    // trees saved and every owner but the primary gone.
    void SubDoksClicked(bool Checked);
    // The walk from the primary owner by the levels chosen, under the
    // progress window (a cancel stops it); false when it found no owner
    // (2948 or 2949 shown).
    bool AddEnclosedOwners();
    // The enclosed-objects dialog (TDlg_ADCSubParams when unset).
    std::function<bool(TADC_TreeEntryType Kind, bool& Projects, bool& Objects, bool& MeasuringPoints,
                       bool& AllObjects)>
        RunSubParamsDialog;
    // The owners below an owner (the archive's lists when unset).
    std::function<void(TADC_TreeEntryType ParentKind, const QString& ProjectID, qint32 LocationID, bool All,
                       bool ParentReadOnly, TYClass_DocumentLinks& Links)>
        ListEnclosedOwners;

    // ---- Seams ----------------------------------------------------------------------
    // The add dialog: the IDs stored (the main document's last), or empty.
    std::function<QList<qint32>(TYClass_DocumentsOfObject& Owner, TYClass_DocumentStructureNode* Folder,
                                TYClass_DocumentItem* Replace)>
        RunAddDialog;
    // The error dialog.
    std::function<void(std::exception_ptr)> ShowError;
    // The description structure of a document-description type (the
    // database's object types when unset).
    std::function<const TYClass_TableStructure*(const QString& Descriptor)> DescriptionStructure;
    TQuarvoDocumentStore& Store();
    TQuarvoDocumentServices& Services();
    // Folder-list texts and preview of the selection again.
    void RefreshDetails();
    void FillFolderList(const QTreeWidgetItem* FolderItem);
    void RefreshPreview();

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void BuildForm();
    void SetButtons();
    void AddNodeItems(QTreeWidgetItem* Parent, TYClass_DocumentsOfObject* Owner,
                      TYClass_DocumentStructureNode* Node, const QHash<qint32, TYClass_DocumentItem*>& Items);
    void MarkChanged(TYClass_DocumentsOfObject* Owner);
    void Fail(std::exception_ptr E);
    QString MethodHolding(qint32 DocumentID) const;
    // A command wrote documents: the object manager shows them anew.
    void DocumentsChanged() { FDocumentsChanged = true; }
    // An enclosed owner of the walk: a link's owner below its parent owner.
    TYClass_DocumentsOfObject* AddEnclosedOwner(const TYClass_DocumentLink& Link, TADC_TreeEntryType Kind,
                                                TYClass_DocumentsOfObject* Parent);
    // One level below Parent; false when the walk was cancelled.
    bool AddEnclosedLevel(TYClass_DocumentsOfObject* Parent, TADC_TreeEntryType Kind, bool& Found);
    // Every owner but the primary freed, with its tree nodes.
    void RemoveEnclosedOwners();
    QHash<const TYClass_DocumentsOfObject*, TYClass_DocumentsOfObject*> FOwnerParents;
    QHash<const TYClass_DocumentsOfObject*, QString> FOwnerNames;
    bool FRenaming = false;
    bool FDocumentsChanged = false;
    // The edited description: a copy the editor works on, so that no
    // command that frees documents or owners leaves the editor on freed
    // rows; written back to its document (found by ID) when saved.
    QuarvoPtr<TYClass_Table> FDescTable;
    qint32 FDescDocumentID = 0;
    bool FDescEditable = false;
    // The description type's rules behind the editor's hooks.
    QuarvoPtr<TYClass_QuarvoEditObject> FDescRules;
    bool FRevertingSelection = false;
    std::unique_ptr<TQuarvoDocumentServices> FOwnServices;
};

// The start function of a documents node and its entries: the manager
// opens on the node's owner with the entry selected.
class TFunc_StartAdcManager : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Binds the manager to method 101 and the start function to its ident.
void RegisterQuarvoDocumentManager();
void UnregisterQuarvoDocumentManager();
