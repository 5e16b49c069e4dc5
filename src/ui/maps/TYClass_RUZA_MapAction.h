// The actions of a database's map start page (TYClass_RUZA_MapAction and
// its kinds): the stored maps of the database listed (documents of type
// "YGM" with their link rows), and the name of a new map checked against
// them. Each action is bound to the tree node it was started from
// (GOMClass); it reads the node's database.
//
// The list honours the user's rights: a map attached to a project the
// rights hide is not listed, nor one its own user restrictions keep from
// the current user. Names reach the database only as bound
// parameters.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMapCacheDatabase;
class TYClass_Database;
class TYOM_Elementar;

class TYClass_RUZA_MapAction : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapAction, TY_Quarvo)

    // The tree node the action works for (not owned), or null.
    TYOM_Elementar* GOMClass() const { return FGOMClass; }
    virtual void SetGOMClass(TYOM_Elementar* Value) { FGOMClass = Value; }
    // The node's database, or null.
    TYClass_Database* Database() const;
    // The caption of the start-page action that runs it.
    QString ActionName;
    std::function<void()> OnBackClicked;
    std::function<void()> OnActionFinished;

private:
    TYOM_Elementar* FGOMClass = nullptr;
};

#define TYClass_RUZA_MapActions_ITEMS(X) X(COLLECTION, TYClass_RUZA_MapAction, "")

class TYClass_RUZA_MapActions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapActions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapActions)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

// One stored map of the list: its document and the owner it is linked to.
struct TRUZAMapListRow {
    qint32 ADC_ID = 0;
    QString ADC_NAME;
    QString PRJ_ID;
    QString INVID;
};

class TYClass_RUZA_MapAction_ListMaps : public TYClass_RUZA_MapAction {
    QUARVO_CLASS(TYClass_RUZA_MapAction_ListMaps, TYClass_RUZA_MapAction)
    void SetGOMClass(TYOM_Elementar* Value) override;

    // The maps of the database by name, read on first use; empty without a
    // database. A map of a project the user's rights hide is left out, and
    // one whose own user restrictions do not let the current user see it.
    const std::vector<TRUZAMapListRow>& GetInfoTable();
    const std::vector<TRUZAMapListRow>& InfoTable() const { return FInfoTable; }
    // The listed map of the document, or none (a map not listed is not
    // offered, whatever its ID).
    std::optional<TRUZAMapListRow> FindRow(qint32 AADCID) const;
    // The next GetInfoTable reads the database again.
    void ClearInfoTable();
    // Opens the listed map of the document: its owner's node (the action's
    // node for a map of the database, "DBDEF"; else the project's node) is
    // searched for the document's node, which is selected and opened: the
    // map window is queued for "Available maps" (4933), the map analysis
    // for "Analyze / Optimize" (10341). OnActionFinished follows. False
    // when the map is not listed (hidden ones are not) or its node is not
    // found.
    bool NavigateToADC(qint32 AADCID);
    // One 128 x 128 picture per row of the info table, in its order: the
    // map's stored thumbnail fitted in, transparent for a map without one
    // or whose data does not read. Empty before GetInfoTable.
    void FillPreviewThumbs();
    const QList<QImage>& ImageList() const { return FImageList; }
    static constexpr int ThumbSize = 128;

private:
    std::vector<TRUZAMapListRow> FInfoTable;
    QList<QImage> FImageList;
    bool FInfoTableRead = false;
};

class TYClass_RUZA_MapAction_NewMap : public TYClass_RUZA_MapAction {
    QUARVO_CLASS(TYClass_RUZA_MapAction_NewMap, TYClass_RUZA_MapAction)

    // Whether the database holds a map document of exactly that name; false
    // without a database.
    bool CheckNameExisting(const QString& AName) const;
    // A new map document of the database (owner "DBDEF"/"DATABASE", folder
    // "Maps", made at the root when missing) with the defaults of a map made
    // without a window, with or without the OpenStreetMap tile layer; its
    // ID, 0 without a database. A name taken already (1644) or empty is
    // refused before anything is written. OnActionFinished follows.
    qint32 NewMap(const QString& AName, bool AUseOSM);
    // NewMap, then the new document's node selected and the map window
    // queued for it; the new ID.
    qint32 NewMapAndOpen(const QString& AName, bool AUseOSM);
};

// The database's map cache: opened for the node's database when the node is
// set (the file of its connection string in the user's cache folder).
class TYClass_RUZA_MapAction_HandleCache : public TYClass_RUZA_MapAction {
    QUARVO_CLASS(TYClass_RUZA_MapAction_HandleCache, TYClass_RUZA_MapAction)
    void DoneRuntime() override;
    void SetGOMClass(TYOM_Elementar* Value) override;

    // The open cache, or null without a database.
    TMapCacheDatabase* CacheDatabase() const { return FCacheDatabase.get(); }
    // The folder of the cache files; the user's cache folder unless set.
    void SetCacheFolder(const QString& Folder) { FCacheFolder = Folder; }

private:
    std::unique_ptr<TMapCacheDatabase> FCacheDatabase;
    QString FCacheFolder;
};

// The document node of the ID below the node's documents (their folders
// opened on the way), or null.
TYOM_Elementar* FindMapDocumentNode(TYOM_Elementar* Node, qint32 AADCID);
// Selects the document node and queues the map window for it.
void OpenMapDocumentNode(TYOM_Elementar* DocumentNode);

// The action classes under their class IDs.
void RegisterQuarvoMapActionClasses();
