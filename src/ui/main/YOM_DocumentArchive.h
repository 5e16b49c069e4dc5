// What the object manager needs of the document archive's model: the
// documents of an owner (a database, project, location or measuring point)
// with their folder structure, the document items with the predicates that
// choose the methods that show or edit them, and the few archive services
// the nodes call. The archive registers its implementation; while none is
// registered, no documents node is built.
#pragma once

#include "core/legacy/SignRecords.h"

#include <QString>
#include <QStringList>

#include <memory>

class TYClass_Database;
class TY_Quarvo;
class TYOM_Elementar;

// One archived document.
class IADCDocumentItem {
public:
    virtual ~IADCDocumentItem() = default;
    virtual qint32 ADC_ID() const = 0;
    virtual QString ADC_NAME() const = 0;
    // The file type, such as "PDF".
    virtual QString ADC_TYPE() const = 0;
    virtual double ADC_DATETIME() const = 0;
    virtual void SetADC_DATETIME(double Value) = 0;
    virtual qint64 ADC_SIZE() const = 0;
    virtual void SetADC_SIZE(qint64 Value) = 0;
    virtual QString ADCLink_DatabaseName() const = 0;
    // The document has no data.
    virtual bool IsNULL() const = 0;
    // A link to a document list.
    virtual bool IsADCL() const = 0;
    virtual bool IsPDF() const = 0;
    virtual bool IsRTF() const = 0;
    virtual bool IsRUZAMap() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual qint32 GetTreeViewImageIndex() const = 0;
    virtual QString GetDocumentTypeName() const = 0;
    // Drops the loaded data; the next use reads it again.
    virtual void ClearData() = 0;
    virtual void UnLoadData() = 0;
    virtual void UnPrepareData() = 0;
    // The archive's own item behind this view (null when it has none), for
    // the windows that work with the archive's model.
    virtual TY_Quarvo* ModelItem() const { return nullptr; }
};

// One node of the document structure: a folder or a document.
class IADCStructureNode {
public:
    virtual ~IADCStructureNode() = default;
    virtual TADC_TreeEntryType NodeType() const = 0;
    virtual QString NodeName() const = 0;
    virtual qint32 DocumentID() const = 0;
    // The document of a document node; null for a folder.
    virtual IADCDocumentItem* DocumentItem() const = 0;
    virtual int ChildCount() const = 0;
    virtual IADCStructureNode* Child(int Index) const = 0;
    virtual qint32 ImageIndex() const = 0;
    virtual bool IsReadOnly() const = 0;
    // An automatic folder: it adds documents to its physical folder only.
    virtual bool AddsToPhysicalFolderOnly() const = 0;
    // The IDs of the folder's documents (of its graphic files only with
    // YGFOnly), in decimal; false when there are none.
    virtual bool GetFolderDocumentsList(QStringList& List, bool YGFOnly) const = 0;
    // The ID the document manager remembers its selection by.
    virtual QString GetADCFinderID() const = 0;
};

// The documents of one owner and their folder structure.
class IADCDocumentsOfObject {
public:
    virtual ~IADCDocumentsOfObject() = default;
    QString PRJID;
    QString INVID;
    TADC_TreeEntryType LinkType = AdcTet_Unknown;
    bool DocumentsReadOnly = false;
    bool FolderStructureReadOnly = false;
    bool AllowEditAutoDocuments = false;
    TYOM_Elementar* DocOwner = nullptr;

    virtual int DocumentCount() const = 0;
    virtual IADCDocumentItem* Document(int Index) const = 0;
    // The root of the folder structure; null before it was read.
    virtual IADCStructureNode* Root() const = 0;
};

// The archive's services to the object manager.
class IQuarvoDocumentArchive {
public:
    virtual ~IQuarvoDocumentArchive() = default;
    virtual std::unique_ptr<IADCDocumentsOfObject> CreateDocumentsOfObject() = 0;
    // Reads the documents of the owner the fields name, with their structure.
    virtual void ReadDocumentsOfObject(TYClass_Database& Database, IADCDocumentsOfObject& Documents) = 0;
    // The document records of the IDs, each a list of field texts: the
    // document ID first, the document's name second.
    virtual QList<QStringList> ReadADCData(TYClass_Database& Database, const QStringList& IDs) = 0;
    virtual std::unique_ptr<IADCDocumentItem> DocumentItemFromRecord(TYClass_Database& Database,
                                                                     const QStringList& Record) = 0;
    // The finder ID of the document the document manager had selected when
    // it was last closed; empty when it had none.
    virtual QString RememberedFinderID() const = 0;
};

// The registered archive (not owned), or null.
IQuarvoDocumentArchive* QuarvoDocumentArchive();
void SetQuarvoDocumentArchive(IQuarvoDocumentArchive* Archive);
