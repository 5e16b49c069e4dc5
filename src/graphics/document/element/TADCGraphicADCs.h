// The archive images a graphic shows: the archive documents of the objects
// it was made for, and the pages of a picture log cut from them. Plain
// run-time objects owned by the graphic's elements.
#pragma once

#include "core/TY_Quarvo.h"
#include "documents/model/TADC_PrepareOptions.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class IQuarvoRUZAMapLayout;
class TADC_RUZAMapInfo;
class TQuarvoDC;
class TYClass_Database;
class TY_Quarvo;
struct TIntRect;

// What a graphic needs of one archive document. The document archive's items
// offer it (the archive itself is known to the object manager only): the
// file type, the prepared picture and the rotation stored with the picture
// log information; for showing it in a picture element also its ID and name,
// the archive's own item (which the database's document services prepare),
// the information text that stands in for a document that cannot be shown
// and the icon of its type. Entries that are no archive document (a page's
// file name) keep the neutral answers.
class IADCGraphicDocumentItem {
public:
    virtual ~IADCGraphicDocumentItem() = default;
    // The file type, such as "JPG".
    virtual QString ADC_TYPE() const = 0;
    // The loaded picture when it is a JPEG image, else null.
    virtual QImage* PreparedJPEGImage() = 0;
    // Degrees, clockwise for positive values.
    virtual qint32 PicLogAngle() const = 0;
    virtual qint32 ADC_ID() const { return 0; }
    virtual QString ADC_NAME() const { return QString(); }
    // The archive's document item the database's document services work on
    // (not owned by the caller), or null.
    virtual TY_Quarvo* ADCObject() const { return nullptr; }
    // True when the prepared data is only a text saying why the document
    // cannot be shown here, with its message ID.
    virtual bool PreparedInfo(QString& /*Info*/, quint16& /*MsgID*/) const { return false; }
    // The icon the system shows for the document's type, or null.
    virtual const QImage* ADCIcon() const { return nullptr; }
    // Draws prepared data other than a JPEG picture (a metafile, a graphic,
    // a map) into the device rectangle; false when it has none to draw.
    virtual bool StrBlt(TQuarvoDC& /*DC*/, const TIntRect& /*DeviceRect*/, bool /*Fit*/) { return false; }
    // Whether prepared data is held, and taking a copy of another item's
    // (the graphic's documents cache shares prepared data between the
    // copies of one document); false when nothing was taken.
    virtual bool HasPreparedData() const { return false; }
    virtual bool TakePreparedDataFrom(const IADCGraphicDocumentItem& /*Source*/) { return false; }
    // A copy for an element's list (with the archive's item copied too), or
    // null for an entry that cannot be copied.
    virtual std::unique_ptr<IADCGraphicDocumentItem> CloneItem() const { return nullptr; }
    // ---- A map document: the map layout of the element that shows it gets
    // the map's information; its prepared object is the map it draws.
    virtual bool IsRUZAMap() const { return false; }
    // The map information made for the showing element's layout (owned by
    // the item), or null.
    virtual TADC_RUZAMapInfo* RUZAMapInfo() const { return nullptr; }
    virtual void RUZA_CreateMapInfo(IQuarvoRUZAMapLayout* /*Layout*/) {}
    // Releases the prepared object, freeing it unless it was borrowed.
    virtual void UnPrepareData() {}
    // The map object becomes the prepared object: borrowed (the item never
    // frees it) or taken over.
    virtual void BorrowPreparedObject(TY_Quarvo* /*Object*/) {}
    virtual void TakePreparedObject(QuarvoPtr<TY_Quarvo> /*Object*/) {}
    // The icon of a document that cannot be shown is printed too (not only
    // drawn on the screen): the picture's choice, copied when it is prepared.
    bool PrintIcon() const { return FPrintIcon; }
    void SetPrintIcon(bool Value) { FPrintIcon = Value; }

private:
    bool FPrintIcon = false;
};

// The documents of one owner as a graphic's documents cache holds them.
class IADCGraphicDocumentsOfOwner {
public:
    virtual ~IADCGraphicDocumentsOfOwner() = default;
    virtual int DocumentCount() const = 0;
    virtual qint32 DocumentID(int Index) const = 0;
    virtual QString DocumentName(int Index) const = 0;
    // A copy of the document for an element's list.
    virtual std::unique_ptr<IADCGraphicDocumentItem> CopyDocument(int Index) const = 0;
    // The indexes of the documents of the folder at that path of the
    // owner's document structure (folder names separated by "\").
    virtual std::vector<int> FolderDocuments(const QString& FolderPath) const = 0;
};

// The document items the database's document services read for a graphic
// (DOCUMENTS_ReadDocumentItems adds them): a run-time list, never stored.
class TADCGraphicDocumentItems : public TY_Quarvo {
    QUARVO_CLASS(TADCGraphicDocumentItems, TY_Quarvo)
public:
    std::vector<std::unique_ptr<IADCGraphicDocumentItem>> Items;
};

// The documents of one owner as a graphic's documents cache keeps them. The
// owner (project ID and "DATABASE", "PROJECT" or an inventory ID) is set
// before the database's document services read it
// (DOCUMENTS_ReadDocumentsOfObject); they add the documents and, for each
// folder of the owner's document structure, the indexes of its documents.
class TADCGraphicDocumentsOfObject : public TADCGraphicDocumentItems, public IADCGraphicDocumentsOfOwner {
    QUARVO_CLASS(TADCGraphicDocumentsOfObject, TADCGraphicDocumentItems)
public:
    QString PRJID;
    QString INVID;
    // A folder path of the structure (folder names separated by "",
    // without the leading ones), case ignored.
    void AddFolderDocument(const QString& FolderPath, int Index);

    int DocumentCount() const override { return int(Items.size()); }
    qint32 DocumentID(int Index) const override;
    QString DocumentName(int Index) const override;
    std::unique_ptr<IADCGraphicDocumentItem> CopyDocument(int Index) const override;
    std::vector<int> FolderDocuments(const QString& FolderPath) const override;
    // The cached item of that document ID, or null.
    IADCGraphicDocumentItem* FindADCObjectByID(qint32 ID) const;
    // Frees the documents and the folder lists.
    void ClearDocuments();

private:
    QMap<QString, std::vector<int>> FFolders;
};

// A graphic's documents cache (the object IQuarvoGraphicDocument's
// GetDocumentsCache answers) offers the owners it read. The document
// archive, which the graphic's owner knows, does the reading.
class IQuarvoGraphicDocumentsCache {
public:
    static constexpr const char* IID = "IQuarvoGraphicDocumentsCache";
    virtual ~IQuarvoGraphicDocumentsCache() = default;
    // The cached documents of the owner, or null when it was not read.
    virtual IADCGraphicDocumentsOfOwner* FindOwner(const QString& PRJID, const QString& INVID) const = 0;
    // Adds the owner (project ID and owner: "DATABASE", "PROJECT" or an
    // inventory ID) once, without documents; true when it was not cached.
    virtual bool AddDistinctADCObjects(const QString& PRJID, const QString& INVID) = 0;
    // Reads the documents of a cached owner, with their folder structure,
    // from the database; raises what the database raises.
    virtual void ReadADCObjects(TYClass_Database& Database, const QString& PRJID, const QString& INVID) = 0;
    // A document item with prepared data leaves a copy with the cached item
    // of its ID that has none; an item without data takes a copy of the
    // cached item's.
    virtual void CacheADCData(IADCGraphicDocumentItem* ADCObject) = 0;
    virtual void FindCachedADCDATA(IADCGraphicDocumentItem* ADCObject) = 0;
    // Frees every owner and its documents (a frame's refresh reads them anew).
    virtual void ClearCache() = 0;
};

// One page of a picture log: its number, the depths at its top and bottom
// and the image cut for it (empty when new).
struct TADCPictureLogPage {
    quint32 Page = 0;
    double BegPage = 0;
    double EndPage = 0;
    QImage PageImage;
};

struct TADCPictureLogHeader {
    QImage HeaderImage;
};

class TADCPictureLogPages {
public:
    int Count() const { return int(FPages.size()); }
    TADCPictureLogPage& Page(int Index) const { return *FPages.at(size_t(Index)); }
    // The header image of the log, or null.
    std::unique_ptr<TADCPictureLogHeader> Header;

    // Frees the pages and the header.
    void Clear();
    // The first page with that number whose depths equal these (within the
    // program's number tolerance); null when there is none.
    TADCPictureLogPage* FindPage(quint32 APage, double ABegPage, double AEndPage) const;
    // A new page with an empty image, appended.
    TADCPictureLogPage* AddPage(quint32 APage, double ABegPage, double AEndPage);
    // Frees the pages only.
    void ClearPages() { FPages.clear(); }

private:
    std::vector<std::unique_ptr<TADCPictureLogPage>> FPages;
};

class TADCGraphicADCs {
public:
    // The last problem, as text and as its message ID.
    QString ActProblem;
    quint16 ActProblemMsgID = 0;
    QString LastLoadedFile;
    QString ADCObjectsPRJID;
    QString ADCObjectsINVID;
    std::vector<std::unique_ptr<IADCGraphicDocumentItem>> ADCList;
    QStringList ForeignADCIDs;
    TADCPictureLogPages PictureLogPages;

    // Texts emptied, message ID 0, documents freed, foreign IDs emptied, the
    // picture-log pages freed; the header stays.
    void Clear();
    // The pages and the header freed.
    void ClearPictureLogPages() { PictureLogPages.Clear(); }
    // Frees every document whose type is no raster image type.
    void KeepImagesOnly();
    // Frees every document whose picture is no JPEG image, or an empty one.
    void RemoveEmptyPictures();
    // Turns every JPEG picture by its stored angle, when that is not 0.
    void RotateImages();
};

// Rotated by Degrees (1 to 359 or -1 to -359; positive turns clockwise) in
// place, the corners the turn uncovers in Transparent. False, and the image
// as it was, for other angles or for images that are not 8-bit grey, 24-bit
// or 32-bit.
bool RotateImage(QImage& Image, qint32 Degrees, QColor Transparent = Qt::white);
