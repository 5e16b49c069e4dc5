// The documents of one owner (the database, a project, a location or a
// measuring point) with their folder tree; the sets of several owners; the
// archive's aliases for file roots; the owner links read for lists; and the
// record of a copy of documents into another database.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/SignRecords.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentStructure.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One alias: "$NAME$" in stored paths stands for Param, a physical folder.
// The removal lists name path element positions (from 0) that get no folder:
// in general and for a database, project, location and measuring point.
class TADCAliasName {
public:
    QString Alias;
    QString Param;
    QString RemoveFolders;
    QString RemoveFoldersD;
    QString RemoveFoldersP;
    QString RemoveFoldersO;
    QString RemoveFoldersM;
    // The list of the level, else the general one.
    QString RemovalList(TADC_TreeEntryType LinkType) const;
};

// The aliases of one database, in the order of their IDs.
class TADCAliasNames {
public:
    TADCAliasName& Add(const QString& Alias, const QString& Param);
    int Count() const { return int(FAliases.size()); }
    const TADCAliasName& At(int Index) const { return *FAliases.at(size_t(Index)); }
    // The first alias equal to the text, case ignored; null for none.
    const TADCAliasName* GetAlias(const QString& Alias) const;
    bool HasAlias(const QString& Alias) const { return GetAlias(Alias) != nullptr; }
    // Each alias (case ignored) that begins the name or a path element is
    // replaced by its folder; "\" becomes "/" once an alias was resolved to
    // a folder of this system.
    QString GetPhysicalFileName(const QString& AliasedName) const;
    // The alias form of a physical path: the first alias whose folder is the
    // path or a folder above it, compared case-sensitively and only at path
    // element boundaries ("/mnt/photos" does not take "/mnt/photos2/x").
    QString GetAliasFileName(const QString& PhysicalName) const;
    void Clear() { FAliases.clear(); }

private:
    std::vector<std::unique_ptr<TADCAliasName>> FAliases;
};

#define TYClass_DocumentsOfObject_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_DocumentItems, DocumentItems, "DocumentItems")                                       \
    X(CHILD, 2, TYClass_DocumentStructure, DocumentStructure, "DocumentStructure")

class TYClass_DocumentsOfObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentsOfObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentsOfObject)
    void InitProperties() override;

    TADC_TreeEntryType LinkType = AdcTet_Unknown;
    QString PRJID;
    QString INVID;
    bool DocumentsReadOnly = false;
    bool FolderStructureReadOnly = false;
    bool AllowEditAutoDocuments = false;
    // Not owned.
    void* TreeNode = nullptr;
    void* DocOwner = nullptr;

    int DocumentCount() const { return DocumentItems()->Count(); }
    TYClass_DocumentItem* Document(int Index) const { return DocumentItems()->Item(Index); }
    TYClass_DocumentItem* FindADCObjectByID(qint32 ID) const;
    TYClass_DocumentItem* FindFirstDokumentByName(const QString& Name) const;
    TYClass_DocumentStructureNode* FindDocumentNode(qint32 ID) const;
    QString GetFullDocumentPath(qint32 ID) const;
    TYClass_DocumentStructureNode* AddFullDocumentPath(const QString& Path);
    bool HasDocumentFullPath(const QString& Path) const;
    bool HasDocument(const QString& Path, const TYClass_DocumentItem& Item, bool RelativeToRoot,
                     bool& SourceIsNewer, qint32& ExistingID) const;
    qint32 GetLOCID() const;
    // False, nothing changed, for a location number above 9999.
    bool ChangeADCLink(const QString& NewProjectID, qint32 NewLocationID);
    void DeleteADCObject(TYClass_DocumentItem* Item);
    // Brings the tree in line with the default tree of the owner's level
    // (name=value lines) and the items: stale document nodes go, items
    // without a node get one. The walk of a default tree's parent numbers
    // stops after as many steps as it has lines (a cycle ends there).
    void CheckDocumentStructure(const TADCAliasNames* Aliases, const QStringList* DefaultTree);
};

#define TYClass_DocumentsOfObjects_ITEMS(X) X(COLLECTION, TYClass_DocumentsOfObject, "")

class TYClass_DocumentsOfObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentsOfObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentsOfObjects)
    void InitProperties() override;

    TYClass_DocumentsOfObject* Set(int Index) const;
    TYClass_DocumentsOfObject* FindADCObjects(const QString& ProjectID, const QString& InvID) const;
    TYClass_DocumentItem* FindADCObject(qint32 ID) const;
    TYClass_DocumentsOfObject* AddDocumentsOfObject(const QString& ProjectID, const QString& InvID);
    TYClass_DocumentsOfObject* AddDistinctADCObjects(const QString& ProjectID, const QString& InvID);
    void CacheADCData(const TYClass_DocumentItem& Item);
    void FindCachedADCDATA(TYClass_DocumentItem& Item) const;
    TYClass_DocumentsOfObject* FindDestinationADCObjects(const QString& ProjectID, const QString& InvID,
                                                         qint32 NewLocationID,
                                                         const QString& NewProjectID) const;
};

#define TYClass_DocumentLink_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyInt32, Int32, ADC_ID, SetADC_ID, "ADC_ID")                                        \
    X(VALUE, 2, TY_PropertyString, String, ADC_PRJID, SetADC_PRJID, "ADC_PRJID")                             \
    X(VALUE, 3, TY_PropertyString, String, ADC_INVID, SetADC_INVID, "ADC_INVID")                             \
    X(VALUE, 4, TY_PropertyString, String, ADC_NAME, SetADC_NAME, "ADC_NAME")                                \
    X(VALUE, 5, TY_PropertyByte, Boolean, ADC_READONLY, SetADC_READONLY, "ADC_READONLY")

class TYClass_DocumentLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentLink)
    void InitProperties() override;
    // Characters 7 to 10 of the inventory ID as a number, 0 when none.
    qint32 ObjectID() const;
    // Characters 11 to 13 of the inventory ID.
    QString INVType() const { return ADC_INVID().mid(10, 3); }
};

#define TYClass_DocumentLinks_ITEMS(X) X(COLLECTION, TYClass_DocumentLink, "")

class TYClass_DocumentLinks : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentLinks, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentLinks)
    void InitProperties() override;
    TYClass_DocumentLink* Link(int Index) const;
    TYClass_DocumentLink* FindLink(qint32 ID) const;
};

#define TYClass_DocumentLinksChangeInfo_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, DstDatabasename, SetDstDatabasename, "DstDatabasename")           \
    X(VALUE, 2, TY_PropertyString, String, SrcProjectID, SetSrcProjectID, "SrcProjectID")                    \
    X(VALUE, 3, TY_PropertyString, String, DstProjectID, SetDstProjectID, "DstProjectID")                    \
    X(VALUE, 4, TY_PropertyInt32, Int32, SrcObjectID, SetSrcObjectID, "SrcObjectID")                         \
    X(VALUE, 5, TY_PropertyInt32, Int32, DstObjectID, SetDstObjectID, "DstObjectID")                         \
    X(CHILD, 6, TYClass_StringList, ADCIDMap, "ADCIDMap")

class TYClass_DocumentLinksChangeInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentLinksChangeInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentLinksChangeInfo)
    void InitProperties() override;
    // The new ID of an old one; 0 when it was not copied.
    qint32 NewID(qint32 OldID) const;
};
