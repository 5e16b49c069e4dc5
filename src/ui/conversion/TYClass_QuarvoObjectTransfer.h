// The object transfer: copies or moves listed objects of one source
// database into a destination project or database, each object stored whole
// or not at all. The structure (object types, system tables) is prepared
// before the first object and committed on its own, because some systems
// commit DDL implicitly or cannot write a table created in the same
// transaction. Each object then gets one unit of work on the destination;
// a same-database move deletes its source inside that unit, a move between
// databases only after the destination committed. Cancel acts between
// objects only, and the protocol always names what was stored, skipped,
// failed and not processed.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"

#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTreeWidgetItem;
class TYOM_Elementar;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_Dictionary;
class TYClass_ObjectConvertConfig;
class TLayerStatistic;
class TYOMDB_Database;
class TYOMDB_Project;

enum TObjectTransferMode : quint8 { ObjectTransferMode_Copy = 0, ObjectTransferMode_Move = 1 };

// One row of the table of convertible object types.
struct TConversionObjectType {
    TConversionType ConversionType;
    const char* ObjectType;
};
// The fixed table (31 rows) in the order of the conversion types.
const std::vector<TConversionObjectType>& QuarvoConversionObjectTypes();
// Whether objects of the type (compared without case) are converted by AType.
bool QuarvoIsConvertibleObjectType(TConversionType AType, const QString& AObjectType);
// The text of the conversion node; ACityText completes tcvSep1_City.
QString QuarvoConversionTypeText(TConversionType AType, const QString& ACityText = QString());

// What became of one listed object in the last run.
enum TTransferOutcome : quint8 {
    tto_NotProcessed = 0,
    tto_Stored = 1,
    tto_Skipped = 2,
    tto_Failed = 3,
};

// One listed object: its source keys, the name shown and the extended info
// ("ObjectType=<type>;VERSION=<codes>").
struct TTransferObjectEntry {
    QString ProjectID;
    qint32 ObjectID = 0;
    QString VisName;
    QString ExtendedInfo;
    bool AlreadyExists = false;  // shown with image 420; blocks the start
    qint32 ImageIndex = 0;
    TTransferOutcome Outcome = tto_NotProcessed;
};

#define TYClass_QuarvoObjectTransfer_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Byte, ObjectTransferModeByte, SetObjectTransferModeByte,                    \
      "ObjectTransferMode")                                                                                  \
    X(VALUE, 2, TY_PropertyByte, Boolean, CopyDocuments, SetCopyDocuments, "CopyDocuments")                  \
    X(VALUE, 3, TY_PropertyByte, Boolean, CopyMeasurements, SetCopyMeasurements, "CopyMeasurements")         \
    X(VALUE, 4, TY_PropertyByte, Byte, SettingConversionTypeByte, SetSettingConversionTypeByte,              \
      "SettingConversionType")                                                                               \
    X(VALUE, 5, TY_PropertyByte, Byte, ConversionTypeByte, SetConversionTypeByte, "ConversionType")

class TYClass_QuarvoObjectTransfer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoObjectTransfer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoObjectTransfer)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // The result of adding one object to the list.
    enum TAddResult : quint8 { tar_Added = 0, tar_Refused = 1, tar_OtherDatabase = 2 };

    TObjectTransferMode ObjectTransferMode() const { return TObjectTransferMode(ObjectTransferModeByte()); }
    void SetObjectTransferMode(TObjectTransferMode AMode) { SetObjectTransferModeByte(quint8(AMode)); }
    TConversionType SettingConversionType() const { return TConversionType(SettingConversionTypeByte()); }
    void SetSettingConversionType(TConversionType AType) { SetSettingConversionTypeByte(quint8(AType)); }
    TConversionType ConversionType() const { return TConversionType(ConversionTypeByte()); }

    // tcvSep1_Felt with the special function "ConvertSep2Felt", else
    // tcvSep1_Sep3; an installation's own choice (AConfiguredType, not
    // tcvNoConversion) goes before both.
    void InitializeSettingsConversionType(TConversionType AConfiguredType = tcvNoConversion);

    // Adds one object of ADatabase; the first object fixes the source.
    TAddResult AddObject(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID,
                         const QString& AVisName, const QString& AObjectType, qint32 AImageIndex);
    // Adds the object of an object node, or every object of an object query
    // node (run first when it has not run), under the progress window; an
    // object of a second database stops the adding and is told once (5161).
    // Whether any object was added.
    bool AddGOMClass(TYOM_Elementar* ANode);
    // Removes the listed objects at the indexes; an empty list forgets the source.
    void RemoveObjects(const QList<int>& AIndexes);
    bool CanAddToDestinationProject(const QString& AProjectID, qint32 AObjectID) const;
    // The options in the caller's tree list (OptionsTreeList): with
    // AAddMethod the copy/move choice, then the data to include (with the
    // layer versions) and the conversion.
    void BuildOptionsTree(bool AAddMethod);
    // The captions of the option nodes again.
    void LanguageChanged();
    // Rebuilds SourceObjectTypes and VersionCodes from the list and, with
    // the options tree, its layer versions and what it offers by the mode.
    void SetOptionsState();
    // The tree's check change of a node (ignored while the tree is built).
    void OptionChecked(QTreeWidgetItem* ANode);
    // The caller's tree list of the options (not owned; set before
    // BuildOptionsTree, kept while the transfer lives).
    TQuarvoCxTreeList* OptionsTreeList = nullptr;
    // The option nodes (in OptionsTreeList; null before the build).
    struct TOptionNodes {
        QTreeWidgetItem* Method = nullptr;
        QTreeWidgetItem* Copy = nullptr;
        QTreeWidgetItem* Move = nullptr;
        QTreeWidgetItem* Data = nullptr;
        QTreeWidgetItem* Measurements = nullptr;
        QTreeWidgetItem* Documents = nullptr;
        QTreeWidgetItem* LayerData = nullptr;
        QTreeWidgetItem* ConversionGroup = nullptr;
        QTreeWidgetItem* Conversion = nullptr;
    };
    const TOptionNodes& OptionNodes() const { return FNodes; }
    bool CanStartTransfer() const;
    // Checks and prepares; false (with Protokoll holding the reason, and
    // no object stored) when the transfer cannot start.
    bool PrepareTransfer();
    void TransferObjects();
    // The long text of a SEP3 layer version from "S3INTGRP" (loaded through
    // the dictionary registration when the transfer is made; without it the
    // transfer works on), else from VersionTexts, else the code.
    QString GetVersionLong(const QString& AVersionCode) const;

    bool NeedCopyDocuments() const
    {
        return SourceObjectsHasDocuments &&
               (CopyDocuments() || ObjectTransferMode() == ObjectTransferMode_Move);
    }
    bool NeedCopyMeasurements() const
    {
        return CopyMeasurements() || ObjectTransferMode() == ObjectTransferMode_Move;
    }
    bool SameDatabase() const { return SourceDatabase && SourceDatabase == DestinationDatabase; }
    // While a preparation, a run or an adding from the tree works: the
    // progress window lets events through, and a window that owns the
    // transfer must not close then. Meanwhile the list does not change (an
    // add is refused, a removal does nothing) and no second run starts.
    bool Running() const { return FRunning || FAddingNodes; }

    TYClass_Database* SourceDatabase = nullptr;  // not owned
    // The tree node of the source database, from the first object added
    // from the tree (not owned): told of each source a move deleted.
    TYOMDB_Database* SourceDatabaseNode = nullptr;
    // The destination project's node (not owned; the caller's, with a
    // destination project): told of each stored object's type, so that a
    // type new to the project shows in its tree.
    TYOMDB_Project* DestinationProjectNode = nullptr;
    TYClass_Database* DestinationDatabase = nullptr;  // not owned
    QString DestinationProjectID;                     // empty: adding to a database
    QSet<QString> DestinationGUIDList;
    bool SourceObjectsHasDocuments = false;
    std::vector<TTransferObjectEntry> ObjectCollection;
    QStringList SourceObjectTypes;
    QStringList VersionCodes;
    QStringList RemoveLayerVersions;
    // The conversion node's check (the options tree sets it).
    bool ConversionChecked = false;
    // The long texts of the layer versions (code to text), when loaded.
    QHash<QString, QString> VersionTexts;
    // The data-type comparison of the preparation: may change the add
    // options; false cancels the preparation. Unset: no comparison.
    std::function<bool(quint32& AAddObjectOptions)> DataTypeCheck;
    // The conversion of one object (not owned; the standard runner when null).
    IQuarvoObjectConversionRunner* ConversionRunner = nullptr;
    quint32 AddObjectOptions = 0;
    // The download offer for a missing conversion file (the check box's
    // answer); unset counts as refused.
    std::function<bool(const QString& AFileName)> DownloadOffer;
    // The update server ("https://..."); the archive is
    // "objecttypes/Convert/<code>.ZIP" below it. Only HTTPS is fetched.
    // Made with the [System] key "UpdateServer" of QUARVO.INI.
    QString UpdateServerAddress;
    // The standard SEP3 conversion file; empty: the configuration's.
    QString StandardConversionFile;
    // The code of the standard SEP3 object type: "KWOBSEP3", the type the
    // database's SEP3 conversion writes into, unless the caller sets another.
    QString StandardSep3ObjectType;
    // The FELT conversion's code lists (petrography, genesis, stratigraphy),
    // read by the preparation from the system library.
    QStringList PetroConvList, GeneseConvList, StratConvList;
    TPTO_Protokoll Protokoll;

    // The conversion configuration of the run (the standard SEP3 file or
    // "MOSNSTV2.CNV"); the caller or the preparation loads it.
    TYClass_ObjectConvertConfig* ConvertConfig() const { return FConvertConfig.get(); }
    // The destination object type of a conversion.
    QString ConversionDestinationObjectType(TConversionType AType) const;
    // The checks of the MELTO conversion on the converted object, before its
    // unit of work opens (a failing look-up cannot doom the write): false
    // when the object is not to be stored. Coordinates that are no numbers
    // reach no look-up.
    bool MeltoChecks(TYClass_QuarvoObject& AObject, const QString& ASourceLongName);
    // The objects access the transfer works with (its own).
    TYClass_DBData_Object* DBData_Object() const { return FAccess.get(); }
    // The run's layer statistics (accumulated over the transfer's life).
    TLayerStatistic& LayerStatistic() { return *FStatistic; }

private:
    // What the options tree holds when the preparation starts: the
    // conversion's check and the layer versions left out.
    void ReadOptionsTree();
    TOptionNodes FNodes;
    bool FBuildingTree = false;
    bool FRunning = false;      // a preparation or a run
    bool FAddingNodes = false;  // AddGOMClass
    // Holds FRunning for a scope; false when it was already held.
    class TRunningScope;
    // The registration's dictionary (not owned).
    const TYClass_Dictionary* FVersionDictionary = nullptr;
    QMetaObject::Connection FTreeConnection;
    bool DoPrepare(QStringList& AReasons);
    bool PrepareConversion(QStringList& AReasons);
    // The FELT conversion's dictionaries and code lists.
    bool PrepareFeltConversion(QStringList& AReasons);
    void TransferOne(TTransferObjectEntry& AEntry, int& AExportProtected);
    // The tree told of a stored object and of a deleted source; a failure
    // there changes nothing of what was stored.
    void TellStored(const QString& AObjectType) const;
    void TellSourceDeleted(const TTransferObjectEntry& AEntry) const;
    QuarvoPtr<TYClass_DBData_Object> FAccess;
    QuarvoPtr<TYClass_ObjectConvertConfig> FConvertConfig;
    std::unique_ptr<TLayerStatistic> FStatistic;
};

// Joins the transfer to the class registry (the start-up calls it through
// RegisterQuarvoConversionEditors).
void RegisterQuarvoObjectTransferClass();

// The transfer's questions as the program asks them: the data-type
// comparison between two databases (TDlg_ShowDataTypeDiffs) and the offer to
// download a missing conversion file (TDlgCbxLink, unchecked at first).
void InstallObjectTransferDialogs(TYClass_QuarvoObjectTransfer& ATransfer);
