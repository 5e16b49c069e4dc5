// The add-document dialog: step 1 chooses what is archived (files, an
// address, a link to another archived document, an entry without document,
// a new document) and how its data are stored; step 2 confirms. Nothing is
// written before step 2's OK, and then every document of the choice goes
// in with one call of the store (one transaction), the main document last.
// In replace mode the new document takes the old one's place in its folder.
#pragma once

#include "documents/model/TADCAddObjectInfo.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TQuarvoDocumentStore;
class TQuarvoMaskEditor;
class TYClass_Database;
class TYClass_QuarvoEditObject;
class TYClass_TableStructure;

enum TADCAddType : quint8 { ad_file, ad_grafik, ad_layout, ad_url, ad_adcl, ad_null, ad_new };

class TDlgAddADC : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgAddADC(TYClass_Database& Database, TQuarvoDocumentStore& Store, TYClass_DocumentsOfObject& Owner,
               TYClass_DocumentStructureNode* Folder, TYClass_DocumentItem* OldDocumentItem,
               QWidget* Parent = nullptr);
    ~TDlgAddADC() override;

    // ---- State ------------------------------------------------------------
    TYClass_Database& Database;
    TYClass_DocumentsOfObject& DocumentsOfObject;
    TYClass_DocumentStructureNode* Folder;
    TYClass_DocumentItem* OldDocumentItem;
    QuarvoPtr<TYClass_DocumentItem> DocumentItem;
    TADCAddObjectInfo Info;
    bool FavouredLink = false;
    QStringList AddedFiles;
    QString AddedFileName;
    QList<qint32> AddedDocs;
    bool DoExchange = false;
    TADCAddType ActType = ad_file;
    int Step = 1;

    // ---- Controls ---------------------------------------------------------
    QStackedWidget* Steps = nullptr;
    QButtonGroup* Kinds = nullptr;
    QRadioButton* RBFile = nullptr;
    QRadioButton* RBGrafik = nullptr;
    QRadioButton* RBLayout = nullptr;
    QRadioButton* RBURL = nullptr;
    QRadioButton* RBADCL = nullptr;
    QRadioButton* RBNULL = nullptr;
    QRadioButton* RBNew = nullptr;
    QPushButton* SD_File = nullptr;
    QLabel* LBSelected = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EdName = nullptr;
    QLabel* LBADCL = nullptr;
    QLineEdit* EDADCL = nullptr;
    QLabel* LBTypeName = nullptr;
    QLabel* LBSave = nullptr;
    QRadioButton* RBDataBase = nullptr;
    QCheckBox* CBZip = nullptr;
    QRadioButton* RBLink = nullptr;
    QLabel* LBSaveHint = nullptr;
    QLabel* LBLinkName = nullptr;
    QTreeWidget* DescView = nullptr;
    QPushButton* BTInstall = nullptr;
    QWidget* EditPanel = nullptr;
    // The description record of the main document in its mask (step 2;
    // null while no description type with a mask is chosen).
    TQuarvoMaskEditor* EditNote = nullptr;
    // The description type chosen in step 2.
    QString ActDesc;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // ---- Operations (the buttons call them; tests too) ----------------------
    void ChooseKind(TADCAddType Kind);
    // Appends the files of a choice; the last is the main document.
    void AddFiles(const QStringList& Files);
    // "&Next >" of step 1; false when the dialog stays in step 1.
    bool Next();
    // "OK" of step 2; false when nothing was stored (the dialog stays).
    bool Ok();
    void RefreshLabels();
    // "Create document": the chosen new-document kind becomes the main
    // document's data, stored in the database (an RTF text as its RTF, any
    // other kind as its object stream); false when its type is refused.
    bool CreateDocumentFrom(TY_Quarvo& Kind);
    // A description type chosen in step 2: a new description record (the
    // old document's values in replace mode) in the type's mask.
    void ChooseDescription(const QString& Descriptor);
    // The database's description types into the list (those the document
    // type allows), the old document's or the only one selected.
    void FillDescriptionTypes(bool WithMessage);
    // The description structure of a type (the database's object types
    // when unset).
    std::function<const TYClass_TableStructure*(const QString& Descriptor)> DescriptionStructure;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // The main document from a file: type check, parameters, hints; false
    // when refused (the item is empty then).
    bool PrepareMainDocument(const QString& FileName);
    // The reason a file is refused (a message text), empty when accepted.
    QString CheckFile(const QString& FileName, bool InDatabase, bool AskForLink);
    // The file's data into the item (zipped when asked, with the ratio
    // question) within the type's size limit.
    bool PrepareData();
    void SetFileParameters(TYClass_DocumentItem& Item, const QString& FileName) const;
    bool LinkAccepted(const QString& FileName) const;
    void ResetItem();
    void FreeDescriptionEditor();
    TQuarvoDocumentStore& FStore;
    // The description type's rules behind the editor's hooks.
    QuarvoPtr<TYClass_QuarvoEditObject> FDescRules;
    QString FFileTypeName;
};

// Runs the dialog for the owner and folder; the ID of the main new document
// (every stored ID in Added, the main document's last), or -1 when cancelled.
qint32 ExecuteDlgAddADC(TYClass_Database& Database, TQuarvoDocumentStore& Store,
                        TYClass_DocumentsOfObject& Owner, TYClass_DocumentStructureNode* Folder,
                        QList<qint32>* Added, TYClass_DocumentItem* OldDocumentItem,
                        QWidget* Parent = nullptr);
