// What the graphic editor needs of one document-archive entry that it shows
// on a page: its identity (document, database, project), its kind and name,
// the stored data and the physical file name the archive resolves. The
// archive's entry classes offer it; the page keeps a copy of the entry, so
// that the page stays valid when the archive's tree is rebuilt.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

class IQuarvoGraphicArchiveEntry {
public:
    virtual ~IQuarvoGraphicArchiveEntry() = default;
    virtual qint32 DocumentID() const = 0;
    virtual QString DatabaseName() const = 0;
    virtual QString ProjectID() const = 0;
    // "YGF", "YLO", "YLL" ...
    virtual QString DocumentType() const = 0;
    virtual QString EntryName() const = 0;
    // The stored file name resolved to the file the archive keeps it in.
    virtual QString PhysicalFileName() const = 0;
    // The stored document (an object stream); raises when it cannot be read.
    virtual QByteArray DocumentData() = 0;
    // The entry's date and whether its data are held by the database.
    virtual QDateTime StoreDate() const = 0;
    virtual bool DataInDatabase() const = 0;
    virtual std::unique_ptr<IQuarvoGraphicArchiveEntry> CreateCopy() const = 0;
    // Lets go of data prepared for showing.
    virtual void UnPrepareData() = 0;
};
