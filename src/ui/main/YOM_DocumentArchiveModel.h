// The document archive the object manager shows: the archive's model and
// store behind the object manager's view of documents, folders and owners.
// The program registers one at start-up (SetQuarvoDocumentArchive).
#pragma once

#include "ui/main/YOM_DocumentArchive.h"

class TQuarvoDocumentServices;
class TYClass_DocumentItem;

class TQuarvoDocumentArchiveModel : public IQuarvoDocumentArchive {
public:
    // The services whose stores and aliases the archive reads through.
    explicit TQuarvoDocumentArchiveModel(TQuarvoDocumentServices& Services) : FServices(Services) {}

    std::unique_ptr<IADCDocumentsOfObject> CreateDocumentsOfObject() override;
    void ReadDocumentsOfObject(TYClass_Database& Database, IADCDocumentsOfObject& Documents) override;
    QList<QStringList> ReadADCData(TYClass_Database& Database, const QStringList& IDs) override;
    std::unique_ptr<IADCDocumentItem> DocumentItemFromRecord(TYClass_Database& Database,
                                                             const QStringList& Record) override;
    QString RememberedFinderID() const override { return DocTreeSelectFinderID; }

    // The entry the object-manager tree selects after the document manager
    // closed (set by the document manager).
    QString DocTreeSelectFinderID;

private:
    TQuarvoDocumentServices& FServices;
};

// The object manager's view of an archive item (not owned), for the
// notices that name a document (ADCObjectOLEChange).
std::unique_ptr<IADCDocumentItem> ArchiveDocumentView(TYClass_DocumentItem& Item);

// Registers the archive over the registered document services (which
// RegisterQuarvoDocumentDatabaseServices installs first); nothing without them.
void InstallQuarvoDocumentArchive();
