/*
 * Copies or moves listed objects from one source database into a project of a destination
 * database, converting their type on the way when asked. AddGOMClass and AddObject fill
 * ObjectCollection, SetOptionsState derives the object types and layer versions from it, and the
 * options tree turns the user's checks into the mode, the copy switches and the versions to drop.
 * PrepareTransfer then checks the run and readies the destination's structure, and it has to
 * succeed before TransferObjects, which relies on the options and the conversion fixed there. Both
 * write their messages to Protokoll and hold FRunning, during which AddObject refuses further
 * objects.
 */
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOReadOnlyUnit.h"
#include "data/database/TYDOUnitOfWork.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "model/conversion/Quarvo_ConversionTextLists.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/conversion/DLG_CbxLink.h"
#include "ui/conversion/DLG_ShowDataTypeDiffs.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTreeWidgetItem>
#include <QUrl>
#include <algorithm>
#include <optional>

QUARVO_CLASS_IMPL(TYClass_QuarvoObjectTransfer)
QUARVO_ITEMS_IMPL(TYClass_QuarvoObjectTransfer)

namespace {

// Ids of resource texts. kAddObjects titles the progress window and the message about a second
// database; DoPrepare passes the same number as a literal to its question about documents.
constexpr quint32 kAddObjects = 2393;
constexpr quint32 kNotProcessedBanner = 21740;
constexpr quint32 kStoredLine = 21741;
constexpr quint32 kInvalidCoordinates = 21742;
constexpr quint32 kNotHttps = 21743;

// The value of Name in an extended info "A=x;B=y".
QString InfoValue(const QString& AInfo, const QString& AName)
{
    // With "ObjectType=KWOBSEP3;VERSION=A,B" the name "version" gives "A,B". The split at ';'
    // comes first, so a value cannot contain one, while a further '=' stays part of the value. The
    // first match wins, and a part without a name before its '=' is passed over.
    for (const QString& part : AInfo.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq > 0 && part.left(eq).compare(AName, Qt::CaseInsensitive) == 0) return part.mid(eq + 1);
    }
    return {};
}

// Keeps a list sorted that was built through this function alone, since lower_bound needs the
// order to hold already. Duplicates are judged without case and the first spelling stays, but the
// order is case-sensitive: "a" added to {"B"} ends up behind it, and "b" is not added at all.
void AddSortedUnique(QStringList& AList, const QString& AValue)
{
    if (AValue.isEmpty() || AList.contains(AValue, Qt::CaseInsensitive)) return;
    AList.insert(std::lower_bound(AList.begin(), AList.end(), AValue), AValue);
}

// The update server of the installation: the [System] key "UpdateServer"
// of QUARVO.INI (empty without configuration or key).
QString ConfiguredTransferUpdateServer()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->QuarvoIniFileName().isEmpty()) return {};
    // An unreadable file counts as no server. The address then stays empty, which matters only
    // when PrepareConversion has to download a rule file: it refuses an address that is not HTTPS.
    try {
        return TExtIniFile(config->QuarvoIniFileName())
            .ReadString(QStringLiteral("System"), QStringLiteral("UpdateServer"), QString())
            .trimmed();
    } catch (const EPlatformError&) {
        return {};
    }
}

// Throws the stored exception again to regain its type. The handlers are tried in order, so the
// one that joins all lines of an EQuarvoError stands before the general one. Call it with a
// pointer that holds an exception, as the catch blocks here do with std::current_exception();
// rethrowing a null pointer is undefined.
QString ErrorText(const std::exception_ptr& AError)
{
    try {
        std::rethrow_exception(AError);
    } catch (const EQuarvoError& e) {
        return e.Errors().join(QStringLiteral(" "));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("?");
    }
}

}  // namespace

// The pairs of conversion and source type that may be converted. Neither half is a key alone:
// SSGKRZV1 stands under five conversions, and PORVIK under two. The table is built at the first
// call and lives until the program ends, so callers may keep the reference.
const std::vector<TConversionObjectType>& QuarvoConversionObjectTypes()
{
    static const std::vector<TConversionObjectType> table = {
        {tcvSep1_Sep3, "SSGKRZV1"},  {tcvSep1_Sep3, "SSGSTDV1"},  {tcvSep1_Sep3, "SSGBENV1"},
        {tcvSep1_Sep3, "SSGD4022"},  {tcvSep1_Sep3, "BWSTDLOC"},  {tcvSep1_Sep3, "PORVIK"},
        {tcvSep1_Sep3, "MOSNSTV2"},  {tcvSep1_Sep3, "SSGSENBL"},  {tcvMvp_Sep3, "SSGMVPST"},
        {tcvWolt_Sep3, "SHSTDAGD"},  {tcvSah_Sep3, "SSGKRZV1"},   {tcvSah_Sep3, "SSGSTDV1"},
        {tcvSah_Sep3, "SSGBENV1"},   {tcvSah_Sep3, "SSGD4022"},   {tcvSah_Sep3, "PORVIK"},
        {tcvSep1_Felt, "SSGKRZV1"},  {tcvSep1_Felt, "SSGSTDV1"},  {tcvSep1_Felt, "SSGBENV1"},
        {tcvSep1_Felt, "SSGD4022"},  {tcvSep1_Felt, "SSGALTLA"},  {tcvSep1_Felt, "SSGALTLB"},
        {tcvSep1_Mosn2, "SSGKRZV1"}, {tcvSep1_Mosn2, "SSGSTDV1"}, {tcvSep1_Mosn2, "SSGBENV1"},
        {tcvSep1_Mosn2, "SSGD4022"}, {tcvSep1_Mosn2, "SSGALTLA"}, {tcvSep1_Mosn2, "WWKBRUNN"},
        {tcvSep1_City, "SSGKRZV1"},  {tcvSep1_City, "SSGSTDV1"},  {tcvSep1_City, "SSGBENV1"},
        {tcvSep1_City, "SSGD4022"},
    };
    return table;
}

// Looks for the exact pair, ignoring the case of the type: tcvMvp_Sep3 with "ssgmvpst" is found,
// tcvMvp_Sep3 with "SSGKRZV1" is not, although that type can be converted by other conversions.
bool QuarvoIsConvertibleObjectType(TConversionType AType, const QString& AObjectType)
{
    if (AType == tcvNoConversion) return false;
    for (const TConversionObjectType& row : QuarvoConversionObjectTypes())
        if (row.ConversionType == AType &&
            AObjectType.compare(QLatin1String(row.ObjectType), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Caption of the conversion node in the options tree. No conversion shares the text of SEP1 ->
// SEP3, and ACityText matters to the city conversion alone. A value outside the enumeration falls
// through the switch and gives an empty text.
QString QuarvoConversionTypeText(TConversionType AType, const QString& ACityText)
{
    switch (AType) {
    case tcvNoConversion:
    case tcvSep1_Sep3: return QStringLiteral("SEP1 -> SEP3");
    case tcvMvp_Sep3: return QStringLiteral("VIBS MP -> SEP3");
    case tcvWolt_Sep3: return QStringLiteral("SH -> SEP3");
    case tcvSah_Sep3: return QStringLiteral("SEP1/MELTO -> SEP3");
    case tcvSep1_Felt: return QStringLiteral("SEP1 -> FELT");
    case tcvSep1_Mosn2: return QStringLiteral("SEP1 -> MOSN2");
    case tcvSep1_City: return QStringLiteral("SEP1 -> ") + ACityText;
    }
    return {};
}

void TYClass_QuarvoObjectTransfer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Sets the defaults of a new transfer and creates the three helpers that it keeps until
// DoneRuntime. The rule file is not loaded here but in PrepareConversion, once it is known that a
// conversion is wanted.
void TYClass_QuarvoObjectTransfer::InitRuntime()
{
    inherited::InitRuntime();
    SetCopyDocuments(true);
    SetCopyMeasurements(true);
    FAccess = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    FConvertConfig = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    FStatistic = std::make_unique<TLayerStatistic>();
    StandardSep3ObjectType = QStringLiteral("KWOBSEP3");
    UpdateServerAddress = ConfiguredTransferUpdateServer();
    FVersionDictionary = nullptr;
    // The dictionary only supplies readable names for layer versions. Failing to load it is logged
    // and leaves the pointer null, and GetVersionLong then falls back to VersionTexts or the bare
    // code.
    if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration()) {
        try {
            FVersionDictionary = registration->LoadStreamDictionary(QStringLiteral("S3INTGRP"));
        } catch (...) {
            QuarvoLogCaught(u"the layer-version dictionary of the transfer");
        }
    }
}

void TYClass_QuarvoObjectTransfer::DoneRuntime()
{
    // The tree may outlive the transfer: its check events must not reach it.
    QObject::disconnect(FTreeConnection);
    // Drops the pointers only; the items themselves belong to the tree widget.
    FNodes = TOptionNodes();
    FAccess.reset();
    FConvertConfig.reset();
    FStatistic.reset();
    inherited::DoneRuntime();
}

// A configured type wins. Otherwise the special function for FELT decides, and without a
// configuration the setting becomes SEP1 -> SEP3, so tcvNoConversion is never left as the setting
// by this method.
void TYClass_QuarvoObjectTransfer::InitializeSettingsConversionType(TConversionType AConfiguredType)
{
    if (AConfiguredType != tcvNoConversion) {
        SetSettingConversionType(AConfiguredType);
        return;
    }
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const bool felt =
        config && config->ConfigSpecialFunctions() && config->ConfigSpecialFunctions()->ConvertSep2Felt();
    SetSettingConversionType(felt ? tcvSep1_Felt : tcvSep1_Sep3);
}

// Refuses an object that already lies in the destination project and one that is already listed,
// for which project and object id have to match together. While no destination project is chosen,
// only the list is checked.
bool TYClass_QuarvoObjectTransfer::CanAddToDestinationProject(const QString& AProjectID,
                                                              qint32 AObjectID) const
{
    if (!DestinationProjectID.isEmpty() && AProjectID == DestinationProjectID) return false;
    return std::none_of(ObjectCollection.begin(), ObjectCollection.end(), [&](const TTransferObjectEntry& e) {
        return e.ProjectID == AProjectID && e.ObjectID == AObjectID;
    });
}

// Lists one object. The first one fixes SourceDatabase and later ones must come from the same
// database, because a run reads from a single source. The cheap refusals stand before the database
// is asked for GUID and layer versions, so an object turned down costs no load.
TYClass_QuarvoObjectTransfer::TAddResult
TYClass_QuarvoObjectTransfer::AddObject(TYClass_Database& ADatabase, const QString& AProjectID,
                                        qint32 AObjectID, const QString& AVisName, const QString& AObjectType,
                                        qint32 AImageIndex)
{
    if (FRunning) return tar_Refused;
    if (!SourceDatabase) SourceDatabase = &ADatabase;
    if (SourceDatabase != &ADatabase) return tar_OtherDatabase;
    if (!CanAddToDestinationProject(AProjectID, AObjectID)) return tar_Refused;
    // Raised by a single object with documents and not lowered when that object is removed;
    // RemoveObjects resets it once the list is empty.
    if (ADatabase.INFO_LocationHasADC(AProjectID, AObjectID)) SourceObjectsHasDocuments = true;
    TTransferObjectEntry entry;
    entry.ProjectID = AProjectID;
    entry.ObjectID = AObjectID;
    entry.VisName = AVisName;
    // The entry carries its facts as one text, such as "ObjectType=KWOBSEP3;VERSION=A,B", which
    // SetOptionsState takes apart again with InfoValue. Both ends have to agree on the names and
    // separators.
    entry.ExtendedInfo = QStringLiteral("ObjectType=") + AObjectType;
    // GUIDs are compared between two databases only: a copy within one gets new GUIDs in
    // TransferOne. The comparison is made once, here, so DestinationGUIDList must be filled before
    // objects are added. An object without a GUID counts as new.
    if (DestinationDatabase && DestinationDatabase != SourceDatabase) {
        // OBJECT_GetGUID's load, with the type prepared at the first object of
        // each type only: its register rows and tables were read for every
        // object added.
        QuarvoPtr<TYClass_QuarvoObject> general = TYClass_QuarvoObject::Database_Create(&ADatabase);
        TLTO_TabSet generalTab;
        generalTab.set(1);
        FAccess->OBJECT_LoadData(ADatabase, *general, AProjectID, AObjectID, generalTab, TLTO_TabSet(),
                                 ObjectLoadOption(oblopt_PrepareObjectTypeOnce), QString());
        const QString guid = general->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID"));
        entry.AlreadyExists = !guid.isEmpty() && DestinationGUIDList.contains(guid);
    }
    // Layer versions are read for the standard SEP3 type alone; entries of other types add nothing
    // to VersionCodes. The codes are joined by commas, the separator that SetOptionsState splits
    // at.
    if (!StandardSep3ObjectType.isEmpty() &&
        AObjectType.compare(StandardSep3ObjectType, Qt::CaseInsensitive) == 0) {
        QStringList versions;
        FAccess->OBJECT_ReadSEP3LayerVersions(ADatabase, AProjectID, AObjectID, versions, QString());
        if (!versions.isEmpty())
            entry.ExtendedInfo += QStringLiteral(";VERSION=") + versions.join(QLatin1Char(','));
    }
    // An object the destination already has is still listed, under an image of its own, and
    // CanStartTransfer answers false until it is removed.
    entry.ImageIndex = entry.AlreadyExists ? 420 : AImageIndex;
    ObjectCollection.push_back(entry);
    return tar_Added;
}

// Holds a flag for the length of a block, also when an exception leaves it. If the flag was
// already set on entry, the scope leaves it set at its end, so of two nested scopes only the outer
// one clears it.
class TYClass_QuarvoObjectTransfer::TRunningScope {
public:
    explicit TRunningScope(bool& ARunning) : FFlag(ARunning), FEntered(!ARunning) { FFlag = true; }
    ~TRunningScope()
    {
        if (FEntered) FFlag = false;
    }
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;

private:
    bool& FFlag;
    bool FEntered;
};

// Adds the object of an object node, or the object children of a query node; other kinds of node
// add nothing. The result is true as soon as one object was added, even if the rest was refused,
// cancelled or belonged to another database.
bool TYClass_QuarvoObjectTransfer::AddGOMClass(TYOM_Elementar* ANode)
{
    if (!ANode || Running()) return false;
    // A flag apart from FRunning is needed here, because AddObject refuses every object while
    // FRunning is set.
    TRunningScope adding(FAddingNodes);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt keeps override cursors on a stack, so the one set above needs exactly one restore on each
    // way out; the destructor covers returns and exceptions alike.
    struct TCursorBack {
        ~TCursorBack() { QGuiApplication::restoreOverrideCursor(); }
    } cursorBack;
    bool added = false;
    bool otherDatabase = false;
    // False when the adding is to stop (an object of another database).
    auto addNode = [&](TYOM_Elementar& ANodeOfObject) {
        TYClass_Database* database = ANodeOfObject.GetDatabase();
        // A node without a database is passed over and the adding goes on.
        if (!database) return true;
        const TAddResult result = AddObject(
            *database, ANodeOfObject.PRJ_ID(), ANodeOfObject.LOC_ID(), ANodeOfObject.GetUserClassName(),
            ANodeOfObject.ObjectTypeDecriptor(), ANodeOfObject.GetImageIndex());
        if (result == tar_OtherDatabase) {
            otherDatabase = true;
            return false;
        }
        // Climbs from the first object accepted to its database node and remembers it.
        // TellSourceDeleted uses that node after a move, and once it is found the search is not
        // repeated.
        if (result == tar_Added && !SourceDatabaseNode)
            for (TYOM_Elementar* up = ANodeOfObject.ParentKnoten(); up && !SourceDatabaseNode;
                 up = up->ParentKnoten())
                if (up->NodeKind() == yomk_Database) SourceDatabaseNode = dynamic_cast<TYOMDB_Database*>(up);
        added = added || result == tar_Added;
        return true;
    };
    if (ANode->NodeKind() == yomk_Object) {
        TQuarvoActionScope progress(true, kAddObjects, 1, ydaOpt_AllowCancel);
        QuarvoActionTxtInc(ANode->GetUserClassName());
        addNode(*ANode);
    } else if (ANode->NodeKind() == yomk_ObjectQuery) {
        // The node is expanded before its query and its children are read, since the loop below
        // walks the child nodes and not the query's result.
        ANode->TreeViewUI_ExpandNode(false);
        TYClass_YQQuery* query = ANode->ExecutedObjectQueryNeeded();
        if (query && query->Executed) {
            TQuarvoActionScope progress(true, kAddObjects, query->ObjectCount() + 1, ydaOpt_AllowCancel);
            for (int i = 0; i < ANode->Count(); ++i) {
                auto* child = dynamic_cast<TYOM_Elementar*>(ANode->AtQuarvo(i));
                if (!child || child->NodeKind() != yomk_Object) continue;
                QuarvoActionTxtInc(child->GetUserClassName());
                // Stopping keeps what was added so far; neither a cancel nor an object of another
                // database takes earlier objects out again.
                if (!addNode(*child) || QuarvoActionCancelled()) break;
            }
        }
    }
    // Shown once after the loop, when the progress window's scope has ended, and not for each
    // object refused.
    if (otherDatabase) ShowMessageDlgRes(5161, kAddObjects, mtInformation);
    return added;
}

// Erases from the highest index down, because each erase shifts the entries behind it: for 1 and
// 3, erasing 1 first would turn index 3 into the former entry 4. Repeated indexes are dropped, or
// {2, 2} would also take the entry that moved into place 2. Indexes out of range are ignored.
void TYClass_QuarvoObjectTransfer::RemoveObjects(const QList<int>& AIndexes)
{
    if (Running()) return;
    QList<int> sorted = AIndexes;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int i : sorted)
        if (i >= 0 && i < int(ObjectCollection.size())) ObjectCollection.erase(ObjectCollection.begin() + i);
    // An empty list no longer binds the transfer to a source, so the next object may come from
    // another database.
    if (ObjectCollection.empty()) {
        SourceDatabase = nullptr;
        SourceDatabaseNode = nullptr;
        SourceObjectsHasDocuments = false;
    }
}

// Derives the type and version lists afresh from the entries and brings the tree in line with
// them. The lists are filled without a tree too, since DoPrepare needs them. Call it after the
// list or the mode has changed.
void TYClass_QuarvoObjectTransfer::SetOptionsState()
{
    SourceObjectTypes.clear();
    VersionCodes.clear();
    for (const TTransferObjectEntry& e : ObjectCollection) {
        AddSortedUnique(SourceObjectTypes, InfoValue(e.ExtendedInfo, QStringLiteral("ObjectType")));
        for (const QString& v :
             InfoValue(e.ExtendedInfo, QStringLiteral("VERSION")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            AddSortedUnique(VersionCodes, v);
    }
    if (!FNodes.LayerData) return;
    // setText and setCheckState emit itemChanged, which OptionChecked would take for the user's
    // input. The old value is put back at the end instead of false, so a caller that has the flag
    // set keeps it.
    const bool building = FBuildingTree;
    FBuildingTree = true;
    const bool copy = ObjectTransferMode() == ObjectTransferMode_Copy;
    // The layer versions: a checked child per code, the hidden second
    // column holding the code; codes no longer listed go.
    for (const QString& code : VersionCodes) {
        // A version that already has a child is left alone, so a check the user took away survives
        // the refresh. New versions start checked, which means they are kept.
        bool present = false;
        for (int i = 0; i < FNodes.LayerData->childCount() && !present; ++i)
            present = FNodes.LayerData->child(i)->text(1).compare(code, Qt::CaseInsensitive) == 0;
        if (present) continue;
        auto* node = new QTreeWidgetItem(FNodes.LayerData);
        node->setText(0, GetVersionLong(code));
        node->setText(1, code);
        node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(23));
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Checked);
    }
    // Runs backwards because takeChild shifts the children behind it. takeChild also hands the
    // item over to the caller, hence the delete.
    for (int i = FNodes.LayerData->childCount() - 1; i >= 0; --i)
        if (!VersionCodes.contains(FNodes.LayerData->child(i)->text(1), Qt::CaseInsensitive))
            delete FNodes.LayerData->takeChild(i);
    // Versions can be dropped by a copy only, the same condition under which TransferOne removes
    // them; a move has no such choice.
    FNodes.LayerData->setHidden(VersionCodes.isEmpty() || !copy);
    if (!FNodes.LayerData->isHidden()) FNodes.LayerData->setExpanded(true);
    // The conversion: offered in copy mode for a convertible listed type;
    // its switch stays on for the MELTO conversion.
    bool convertible = false;
    for (const QString& t : SourceObjectTypes)
        convertible = convertible || QuarvoIsConvertibleObjectType(SettingConversionType(), t);
    FNodes.ConversionGroup->setHidden(!(convertible && copy));
    FNodes.Conversion->setDisabled(SettingConversionType() == tcvSah_Sep3);
    FBuildingTree = building;
}

// Builds the tree anew from the current settings. The change signal is cut first and connected
// last, so the checks set on the way are not taken for input. Without the choice of method the
// mode is forced to copy, because the tree then has no node that could change it.
void TYClass_QuarvoObjectTransfer::BuildOptionsTree(bool AAddMethod)
{
    if (!OptionsTreeList) return;
    TQuarvoCxTreeList& tree = *OptionsTreeList;
    QObject::disconnect(FTreeConnection);
    FBuildingTree = true;
    tree.clear();
    tree.setColumnCount(0);
    tree.AddColumn(1545, -1);
    tree.AddColumn(2806, -1);
    tree.setColumnHidden(1, true);
    tree.setHeaderHidden(true);
    tree.SimpleView();
    // tree.clear() has deleted the old items, so the pointers to them are dropped before new ones
    // are stored. Without the method group, Method, Copy and Move stay null, which the other
    // methods test for.
    FNodes = TOptionNodes();
    auto root = [&](quint32 ACaption, int AImage) {
        auto* node = new QTreeWidgetItem(&tree);
        node->setText(0, GetResString(ACaption));
        node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(AImage));
        return node;
    };
    if (AAddMethod) {
        // A radio group: exactly one of the two is checked.
        FNodes.Method = root(6575, 45);
        FNodes.Copy = tree.AddCheckItem(FNodes.Method, 1727, 154, true);
        FNodes.Move = tree.AddCheckItem(FNodes.Method, 2967, 363, false);
        if (ObjectTransferMode() == ObjectTransferMode_Move) {
            FNodes.Copy->setCheckState(0, Qt::Unchecked);
            FNodes.Move->setCheckState(0, Qt::Checked);
        }
    } else {
        SetObjectTransferMode(ObjectTransferMode_Copy);
    }
    FNodes.Data = root(8725, 230);
    FNodes.Measurements = tree.AddCheckItem(FNodes.Data, 2441, 122, CopyMeasurements());
    FNodes.Documents = tree.AddCheckItem(FNodes.Data, 2857, 157, CopyDocuments());
    FNodes.LayerData = tree.AddCheckItem(FNodes.Data, 1158, 491, false);
    // With auto-tristate Qt derives the parent's check from its children, and checking the parent
    // passes the check on to them. The false given at its creation therefore lasts only until the
    // first version is added.
    FNodes.LayerData->setFlags(FNodes.LayerData->flags() | Qt::ItemIsAutoTristate);
    FNodes.ConversionGroup = root(7845, 108);
    const TConversionType setting = SettingConversionType();
    FNodes.Conversion = new QTreeWidgetItem(FNodes.ConversionGroup);
    FNodes.Conversion->setText(0, QuarvoConversionTypeText(setting));
    FNodes.Conversion->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(374));
    FNodes.Conversion->setFlags(FNodes.Conversion->flags() | Qt::ItemIsUserCheckable);
    // Three conversions start switched on; the others, SEP1 -> SEP3 among them, wait for the
    // user's check.
    FNodes.Conversion->setCheckState(
        0, setting == tcvMvp_Sep3 || setting == tcvWolt_Sep3 || setting == tcvSah_Sep3 ? Qt::Checked
                                                                                       : Qt::Unchecked);
    // Provisional: SetOptionsState below enables the node again except for tcvSah_Sep3, whose
    // check the user then cannot take away.
    FNodes.Conversion->setDisabled(true);
    ConversionChecked = FNodes.Conversion->checkState(0) == Qt::Checked;
    tree.expandAll();
    FBuildingTree = false;
    SetOptionsState();
    // The tree as context object ends the connection when the tree goes first. The lambda holds a
    // plain pointer to the transfer, so the other order is covered by the disconnect in
    // DoneRuntime.
    FTreeConnection = QObject::connect(&tree, &QTreeWidget::itemChanged, &tree,
                                       [this](QTreeWidgetItem* ANode, int AColumn) {
                                           if (AColumn == 0) OptionChecked(ANode);
                                       });
}

// Answers a changed check. Setting other checks in here emits the same signal again, so
// FBuildingTree is raised for the duration and the nested calls return at once.
void TYClass_QuarvoObjectTransfer::OptionChecked(QTreeWidgetItem* ANode)
{
    if (FBuildingTree || !ANode || !FNodes.Data) return;
    FBuildingTree = true;
    if (FNodes.Move && (ANode == FNodes.Move || ANode == FNodes.Copy)) {
        // The radio group: the node changed decides, its partner follows.
        const bool move =
            ANode == FNodes.Move ? ANode->checkState(0) == Qt::Checked : ANode->checkState(0) != Qt::Checked;
        FNodes.Move->setCheckState(0, move ? Qt::Checked : Qt::Unchecked);
        FNodes.Copy->setCheckState(0, move ? Qt::Unchecked : Qt::Checked);
        SetObjectTransferMode(move ? ObjectTransferMode_Move : ObjectTransferMode_Copy);
        if (move) {
            // A move takes everything along: its source is deleted.
            SetCopyMeasurements(true);
            SetCopyDocuments(true);
            FNodes.Measurements->setCheckState(0, Qt::Checked);
            FNodes.Documents->setCheckState(0, Qt::Checked);
        }
        // Going back to copy enables the two boxes but leaves them checked, as the move had set
        // them.
        FNodes.Measurements->setDisabled(move);
        FNodes.Documents->setDisabled(move);
        FBuildingTree = false;
        // Layer versions and conversion are offered in copy mode only, so a change of mode has to
        // show or hide them.
        SetOptionsState();
        FBuildingTree = true;
    }
    // All three switches are read back whichever node has changed, so they match the tree after
    // each click.
    SetCopyDocuments(FNodes.Documents->checkState(0) == Qt::Checked);
    SetCopyMeasurements(FNodes.Measurements->checkState(0) == Qt::Checked);
    ConversionChecked = FNodes.Conversion->checkState(0) == Qt::Checked;
    FBuildingTree = false;
}

// Changes the captions in place, so checks and the expanded state survive where a rebuild would
// lose them. The conversion node is not listed because its caption does not come from the
// resources. Nodes that were not built are null and skipped.
void TYClass_QuarvoObjectTransfer::LanguageChanged()
{
    const std::pair<QTreeWidgetItem*, quint32> captions[] = {
        {FNodes.Method, 6575},       {FNodes.Copy, 1727},
        {FNodes.Move, 2967},         {FNodes.Data, 8725},
        {FNodes.Measurements, 2441}, {FNodes.Documents, 2857},
        {FNodes.LayerData, 1158},    {FNodes.ConversionGroup, 7845},
    };
    const bool building = FBuildingTree;
    FBuildingTree = true;
    for (const auto& [node, caption] : captions)
        if (node) node->setText(0, GetResString(caption));
    FBuildingTree = building;
}

// Collects the unchecked versions: with children A and B and only A checked, RemoveLayerVersions
// becomes {B}. Without a tree it returns early and leaves ConversionChecked and
// RemoveLayerVersions as the caller set them.
void TYClass_QuarvoObjectTransfer::ReadOptionsTree()
{
    if (!FNodes.LayerData) return;
    ConversionChecked = FNodes.Conversion->checkState(0) == Qt::Checked;
    RemoveLayerVersions.clear();
    for (int i = 0; i < FNodes.LayerData->childCount(); ++i)
        if (FNodes.LayerData->child(i)->checkState(0) != Qt::Checked)
            RemoveLayerVersions << FNodes.LayerData->child(i)->text(1);
}

// One entry that already exists in the destination blocks the whole list. The destination itself
// is not looked at here; DoPrepare does that.
bool TYClass_QuarvoObjectTransfer::CanStartTransfer() const
{
    return SourceDatabase && !ObjectCollection.empty() &&
           std::none_of(ObjectCollection.begin(), ObjectCollection.end(),
                        [](const TTransferObjectEntry& e) { return e.AlreadyExists; });
}

// Tries the dictionary, then the texts supplied by the caller, and shows the code itself if
// neither knows it, so a version node has a caption whenever there is a code.
QString TYClass_QuarvoObjectTransfer::GetVersionLong(const QString& AVersionCode) const
{
    QString text =
        FVersionDictionary ? FVersionDictionary->SEARCH_DefaultLong(AVersionCode, false) : QString();
    if (text.isEmpty()) text = VersionTexts.value(AVersionCode);
    return text.isEmpty() ? AVersionCode : text;
}

// Runs DoPrepare and turns an exception into a line of the log and the result false, so nothing
// thrown by the preparation reaches the caller. False may also come without a line, for instance
// when the user cancels the data type check.
bool TYClass_QuarvoObjectTransfer::PrepareTransfer()
{
    if (Running()) return false;
    TRunningScope running(FRunning);
    Protokoll.Clear();
    QStringList reasons;
    bool ok = false;
    try {
        ok = DoPrepare(reasons);
    } catch (...) {
        reasons << ErrorText(std::current_exception());
        ok = false;
    }
    for (const QString& r : reasons)
        Protokoll.Add(r);
    return ok;
}

// Settles the whole run before the first object is written. The questions about measurements,
// documents and deletion rights come first and the destination's structure after them, so a
// refusal there leaves the destination unchanged. Returning false stops the run; what the user
// should read goes into AReasons.
bool TYClass_QuarvoObjectTransfer::DoPrepare(QStringList& AReasons)
{
    if (!SourceDatabase || !DestinationDatabase || ObjectCollection.empty()) return false;
    // The tree is refreshed before it is read, or a version whose last object was removed from the
    // list could still be reported as unchecked.
    SetOptionsState();
    ReadOptionsTree();
    const bool move = ObjectTransferMode() == ObjectTransferMode_Move;

    // Measurements: a move never drops data types or parameters, because its
    // source is deleted afterwards.
    AddObjectOptions = 0;
    if (NeedCopyMeasurements()) {
        AddObjectOptions = AddObjectOption(MeasurementOption_HandleMeasurements) |
                           AddObjectOption(MeasurementOption_AddMissingDataTypes) |
                           AddObjectOption(MeasurementOption_AddMissingMesParameters);
        // The check may clear bits in AddObjectOptions through its reference. It is left out
        // within one database, which cannot differ from itself in data types; without a check
        // installed the bits stay as set above.
        if (!SameDatabase() && DataTypeCheck && !DataTypeCheck(AddObjectOptions)) return false;
        const quint32 all = AddObjectOption(MeasurementOption_AddMissingDataTypes) |
                            AddObjectOption(MeasurementOption_AddMissingMesParameters);
        // Compares with the whole mask because both bits are needed: if the user gave up only the
        // missing parameters, the result is not zero but still differs from all, and the move is
        // refused.
        if (move && (AddObjectOptions & all) != all) {
            AReasons << GetResString(5169);
            for (const TTransferObjectEntry& e : ObjectCollection)
                AReasons << e.VisName;
            return false;
        }
    }

    // Documents the destination cannot hold: a copy leaves them out, a move is refused.
    if (NeedCopyDocuments() && !SameDatabase() && !DestinationDatabase->DOCUMENTS_CanUse()) {
        if (move) {
            AReasons << GetResString(2972);
            for (const TTransferObjectEntry& e : ObjectCollection)
                AReasons << e.VisName;
            return false;
        }
        // A copy leaves them out only with the user's word.
        if (AskMessageDlgRes(2972, 2393, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) !=
            mrYes) {
            AReasons << GetResString(2972);
            return false;
        }
        // The user agreed to copy without documents, so the switch goes off and the box follows.
        // FBuildingTree keeps OptionChecked out while the box is changed, and disabling it stops
        // the user from turning it on again.
        SetCopyDocuments(false);
        if (FNodes.Documents) {
            const bool building = FBuildingTree;
            FBuildingTree = true;
            FNodes.Documents->setCheckState(0, Qt::Unchecked);
            FNodes.Documents->setDisabled(true);
            FBuildingTree = building;
        }
    }

    // A move needs the right to delete every source object.
    if (move) {
        // Gathers the names of all objects that may not be deleted instead of stopping at the
        // first, so the user sees the full list. One of them is enough to refuse the move.
        QStringList refused;
        for (const TTransferObjectEntry& e : ObjectCollection)
            if (SourceDatabase->PROJECT_IsReadOnly(e.ProjectID) ||
                !SourceDatabase->PROJECT_CanDeleteObjects(e.ProjectID))
                refused << e.VisName;
        if (!refused.isEmpty()) {
            AReasons << GetResString(2618);
            AReasons << refused;
            return false;
        }
    }

    // The conversion used by this run.
    TConversionType conversion = tcvNoConversion;
    // A move is never converted. For a copy, one convertible type in the list is enough to switch
    // the run's conversion on; TransferOne asks again for each object, and types that do not fit
    // are stored as they are.
    if (ConversionChecked && !move)
        for (const QString& t : SourceObjectTypes)
            if (QuarvoIsConvertibleObjectType(SettingConversionType(), t))
                conversion = SettingConversionType();
    SetConversionTypeByte(quint8(conversion));
    if (conversion != tcvNoConversion && !PrepareConversion(AReasons)) return false;

    // The structure, committed before the first object: DDL inside an
    // object's unit would be committed implicitly on some systems.
    DestinationDatabase->STRUCTURE_PrepareDatabase();
    // The data types of the listed objects' measurements, added to another
    // database before the first object: the measurement copy passes over a
    // data type the destination lacks, so a copy would arrive without those
    // values and a move would delete them with its source.
    if (NeedCopyMeasurements() && !SameDatabase() &&
        (AddObjectOptions & AddObjectOption(MeasurementOption_AddMissingDataTypes))) {
        // The destination's own data types are loaded before they are compared with the source and
        // extended.
        DestinationDatabase->MEASUREMENTS_LoadSystemData();
        DestinationDatabase->MEASUREMENTS_ExtendObjectsDataTypes(SourceObjectTypes, *SourceDatabase,
                                                                 AddObjectOptions);
    }
    TYDOBASDatabase* destination = DestinationDatabase->YDODatabase();
    for (const QString& t : SourceObjectTypes) {
        // A converted type is not stored as it is: the destination needs
        // only the conversion's type, prepared with the conversion.
        if (QuarvoIsConvertibleObjectType(conversion, t)) continue;
        // A type the destination does not allow gets no tables but does not fail the preparation;
        // TransferOne skips its objects and names the type in the log.
        if (destination && !destination->ObjectTypeAllowed(t)) continue;
        // The type and the types it links registered from the source's
        // definitions, where the destination lacks them.
        OBJECT_PrepareLinkedObjectTypes(*DestinationDatabase, t, ObjectTypeDefinitionsOf(*SourceDatabase), 0,
                                        0, 0, DestinationProjectID);
        DestinationDatabase->OBJECTTYPE_CheckObjectTypeLOCTables(t);
    }
    return true;
}

// Writes the listed objects one after the other and then puts the log together. The result lies in
// each entry's Outcome, reset first so that a second run does not show the outcomes of the one
// before. A failed object does not stop those after it.
void TYClass_QuarvoObjectTransfer::TransferObjects()
{
    if (Running()) return;
    TRunningScope running(FRunning);
    Protokoll.Clear();
    for (TTransferObjectEntry& e : ObjectCollection)
        e.Outcome = tto_NotProcessed;
    if (ObjectCollection.empty()) return;
    int exportProtected = 0;
    {
        TQuarvoActionScope progress(true, kAddObjects, int(ObjectCollection.size()) + 1, ydaOpt_AllowCancel);
        for (TTransferObjectEntry& e : ObjectCollection) {
            // Cancel is asked between objects only: an object is whole or absent.
            if (QuarvoActionCancelled()) break;
            QuarvoActionTxtInc(e.VisName);
            TransferOne(e, exportProtected);
        }
    }
    QStringList notProcessed;
    // Besides the entries the loop did not reach, this catches the one whose writing was
    // cancelled: TransferOne returns then without setting an outcome.
    for (const TTransferObjectEntry& e : ObjectCollection)
        if (e.Outcome == tto_NotProcessed) notProcessed << e.VisName;
    if (!notProcessed.isEmpty()) Protokoll.AddList(notProcessed, GetResString(kNotProcessedBanner));
    const QString rule(40, QLatin1Char('_'));
    if (exportProtected > 0) {
        // Each insert goes to the front, so the rule is inserted before the text that is to stand
        // above it.
        Protokoll.Lines().insert(0, rule);
        Protokoll.Lines().insert(0, GetResStringFmt(2622, {exportProtected}));
    }
    const TConversionType conversion = ConversionType();
    if (conversion == tcvSep1_Sep3 || conversion == tcvMvp_Sep3 || conversion == tcvWolt_Sep3) {
        const TLayerStatistic& st = *FStatistic;
        const QStringList statistics{
            QStringLiteral("SEP1-SEP3 Konvertierung - Folgende Meldungen wurden erstellt:"),
            QStringLiteral("Schichtanzahl: \t%1").arg(st.LayerCnt),
            QStringLiteral("davon \t%1 OK").arg(st.succLayerCnt),
            QStringLiteral("es wurden \t%1 Fehler gefunden.").arg(st.ErrLayerCnt),
            QString(),
            QStringLiteral("Subschichten: \t%1").arg(st.SubLayerCnt),
            QStringLiteral("davon \t%1 OK").arg(st.succSubLayerCnt),
            QStringLiteral("es wurden  \t%1 Fehler gefunden.").arg(st.ErrSubLayerCnt),
            rule};
        // Inserting at the front from the last line to the first keeps the reading order: c, b, a
        // gives a, b, c. The block lands above the lines on export-protected objects because it
        // comes later.
        for (qsizetype i = statistics.size() - 1; i >= 0; --i)
            Protokoll.Lines().insert(0, statistics.at(i));
    }
}

// Takes one object through checks, loading, an optional conversion, writing and, for a move, the
// deletion of its source. An exception on the way ends in the outer catch as tto_Failed for this
// entry alone.
void TYClass_QuarvoObjectTransfer::TransferOne(TTransferObjectEntry& AEntry, int& AExportProtected)
{
    TYClass_Database& source = *SourceDatabase;
    TYClass_Database& destination = *DestinationDatabase;
    const bool move = ObjectTransferMode() == ObjectTransferMode_Move;
    // Such an object is only counted; TransferObjects writes one summary line for all of them.
    if (!source.PROJECT_CanExportObjects(AEntry.ProjectID)) {
        ++AExportProtected;
        AEntry.Outcome = tto_Skipped;
        return;
    }
    QString longName = AEntry.VisName;
    try {
        // The type is asked from the database, not taken from the entry, and decides for this
        // object whether the run's conversion applies.
        const QString type = source.OBJECT_GetObjectTypeDesc(AEntry.ProjectID, AEntry.ObjectID);
        const bool convert =
            ConversionType() != tcvNoConversion && QuarvoIsConvertibleObjectType(ConversionType(), type);
        // The destination must allow the type that is stored: the converted
        // one for a converted object.
        const QString storedType = convert ? ConversionDestinationObjectType(ConversionType()) : type;
        TYDOBASDatabase* link = destination.YDODatabase();
        if (link && !link->ObjectTypeAllowed(storedType)) {
            Protokoll.Add(longName + QStringLiteral(" : ") + GetResStringFmt(1612, {storedType}));
            AEntry.Outcome = tto_Skipped;
            return;
        }
        // The source is read in one snapshot, held while the destination
        // writes: the measurement copy reads the source during the add.
        std::optional<TYDOReadOnlyUnit> read;
        // Opened between two databases only. The optional lets the unit end early, before the
        // source is written to further down.
        if (!SameDatabase() && source.YDODatabase()) read.emplace(*source.YDODatabase());
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&source);
        // The source's type is prepared once by this transfer, not again for
        // each of its objects.
        FAccess->OBJECT_LoadData(source, *object, AEntry.ProjectID, AEntry.ObjectID, TLTO_TabSet(),
                                 TLTO_TabSet(), ObjectLoadOption(oblopt_PrepareObjectTypeOnce), QString());
        longName = object->GENDATA_GetLongName().isEmpty() ? longName : object->GENDATA_GetLongName();
        // The versions are removed from the loaded object in memory, so the source keeps them. A
        // move leaves them alone, since the deletion of its source would make the loss final, and
        // so does a run with a conversion.
        if (!move && ConversionType() == tcvNoConversion && !RemoveLayerVersions.isEmpty())
            object->LAYERS_RemoveVersions(RemoveLayerVersions);

        // A conversion fills a new object of the destination type in memory;
        // its failure discards this object only.
        QuarvoPtr<TYClass_QuarvoObjectConverter> converter;
        // Points at whichever object is to be written. The converter is declared outside the if
        // because this pointer is still used by OBJECT_Add and TellStored after that block.
        TYClass_QuarvoObject* stored = object.get();
        if (convert) {
            const TYClass_ObjectConversion* conversion = FConvertConfig->GetObjectConversion(type);
            // Relies on the order of the enumeration: the four SEP3 conversions stand up to
            // tcvSah_Sep3 and the others behind it. PrepareConversion makes the same comparison,
            // so a new conversion has to take its place accordingly.
            const bool sep3 = ConversionType() <= tcvSah_Sep3;
            // The SEP3 conversions cannot work without a rule for the type. The FELT, MOSN2 and
            // city conversions go on, and the runner then receives a null ObjectConversion.
            if (!conversion && sep3) {
                Protokoll.Add(GetResStringFmt(6096, {longName}) + QLatin1Char(' ') +
                              GetResStringFmt(6097, {type}));
                AEntry.Outcome = tto_Skipped;
                return;
            }
            const auto* definitions =
                QuarvoCast<TYClass_ObjectTypeDefinitions>(destination.ObjectTypeDefinitions());
            converter = TYClass_QuarvoObjectConverter::Database_Create(&destination);
            converter->RUNTIME_InitialisationNewInProject(AEntry.ProjectID, AEntry.ObjectID,
                                                          ConversionDestinationObjectType(ConversionType()),
                                                          *definitions);
            TQuarvoConversionRun run;
            run.ConversionType = ConversionType();
            run.ObjectConversion = conversion;
            run.Statistic = FStatistic.get();
            run.PetroConvList = PetroConvList;
            run.GeneseConvList = GeneseConvList;
            run.StratConvList = StratConvList;
            // The standard runner serves when none was installed. It lives on the stack, long
            // enough for the one call below.
            TQuarvoObjectConversionRunner standard;
            IQuarvoObjectConversionRunner& runner = ConversionRunner ? *ConversionRunner : standard;
            QStringList errors;
            runner.ConvertObject(run, *converter, *object, errors);
            // Messages of the conversion are logged but do not keep the object from being stored.
            for (const QString& e : errors)
                Protokoll.Add(e);
            // These checks change fields and query the destination, so they run before the unit of
            // work opens. When they refuse, they have already logged why.
            if (ConversionType() == tcvSah_Sep3 && !MeltoChecks(*converter, longName)) {
                AEntry.Outcome = tto_Skipped;
                return;
            }
            stored = converter.get();
        }

        quint32 options = AddObjectOptions | AddObjectOption(ObjectOption_RemoveLink);
        if (NeedCopyDocuments()) options |= AddObjectOption(DocumentOption_HandleDocuments);
        if (NeedCopyMeasurements()) options |= AddObjectOption(MeasurementOption_HandleMeasurements);
        TFormulaCalculationOptions formulas = FormulaCalculationOption(trecfcopt_ObjectTable);
        // A copy inside one database would otherwise share its GUIDs with the object it came from.
        // A move keeps them, as its source goes in the same unit.
        if (SameDatabase() && !move) formulas |= FormulaCalculationOption(trecfcopt_ObjectNewGUIDs);

        bool cancelled = false;
        {
            TYDOUnitOfWork work(*link);
            FAccess->OBJECT_Add(&source, destination, *stored, DestinationProjectID, options, formulas,
                                SourceObjectTypes, nullptr, true);
            // A same-database move is one unit: the copy and the deletion of
            // its source stand or fall together.
            if (move && SameDatabase()) FAccess->OBJECT_Delete(source, AEntry.ProjectID, AEntry.ObjectID, 0);
            // A cancel pressed while the object was written discards it.
            cancelled = QuarvoActionCancelled();
            if (cancelled)
                work.Rollback();
            else
                work.Commit();
        }
        // The snapshot on the source is given up before the deletion below writes to that
        // database.
        read.reset();
        if (cancelled) return;
        // Outcome, log and tree nodes are touched only after the commit, so they do not report an
        // object that was rolled back.
        AEntry.Outcome = tto_Stored;
        Protokoll.Add(longName + QStringLiteral(" : ") + GetResString(kStoredLine));
        TellStored(stored->ObjectDescriptor());
        if (move && SameDatabase()) TellSourceDeleted(AEntry);
        if (move && !SameDatabase()) {
            // Between databases the source goes only after the copy committed;
            // a failure here keeps both and says so.
            try {
                FAccess->OBJECT_Delete(source, AEntry.ProjectID, AEntry.ObjectID, 0);
                TellSourceDeleted(AEntry);
            } catch (...) {
                // The outcome stays tto_Stored, because the copy is already committed and only the
                // deletion failed.
                Protokoll.Add(longName + QStringLiteral(" : ") + ErrorText(std::current_exception()));
            }
        }
    } catch (...) {
        AEntry.Outcome = tto_Failed;
        Protokoll.Add(longName + QStringLiteral(" : ") + ErrorText(std::current_exception()));
    }
}

// Exceptions are swallowed after logging. This runs inside TransferOne's try block after the
// commit, where one that got out would mark a stored object as tto_Failed.
void TYClass_QuarvoObjectTransfer::TellStored(const QString& AObjectType) const
{
    if (!DestinationProjectNode) return;
    try {
        DestinationProjectNode->CheckForNewLTP(AObjectType);
    } catch (...) {
        QuarvoLogCaught(u"the destination project's node after a transferred object");
    }
}

void TYClass_QuarvoObjectTransfer::TellSourceDeleted(const TTransferObjectEntry& AEntry) const
{
    if (!SourceDatabaseNode) return;
    // Caught for a like reason: the deletion is already done, and an exception from the tree node
    // would be logged by TransferOne as if the transfer or the deletion had failed.
    try {
        SourceDatabaseNode->ObjectWasDeleted(AEntry.ProjectID, AEntry.ObjectID);
    } catch (...) {
        QuarvoLogCaught(u"the source database's node after a moved object");
    }
}

// Readies one conversion in the order its steps need: the rules or code lists, then the
// destination type, then the dictionaries of that type and its tables. It may return false without
// a reason, for instance when the user declines the download.
bool TYClass_QuarvoObjectTransfer::PrepareConversion(QStringList& AReasons)
{
    const TConversionType conversion = ConversionType();
    if (conversion <= tcvSah_Sep3) {
        const QString file = StandardConversionFile.isEmpty()
                                 ? TYClass_ObjectConvertConfig::StandardFileName()
                                 : StandardConversionFile;
        if (file.isEmpty()) return false;
        if (!QFileInfo(file).isFile()) {
            // Without an installed DownloadOffer a missing rule file ends the preparation just as
            // a declined offer does.
            if (!DownloadOffer || !DownloadOffer(QFileInfo(file).fileName())) return false;
            // The archive replaces configuration: it comes over HTTPS only,
            // and the unpacking refuses entries leaving the folder and is
            // all or nothing.
            QString server = UpdateServerAddress.trimmed();
            // A server text "x" and "x/" both give "x/objecttypes/Convert/KWOBSEP3.ZIP" with the
            // default type. Without a server the address is relative and has no scheme, so the
            // HTTPS test below refuses it too.
            if (!server.isEmpty() && !server.endsWith(QLatin1Char('/'))) server += QLatin1Char('/');
            const QUrl url(server + QStringLiteral("objecttypes/Convert/") + StandardSep3ObjectType +
                           QStringLiteral(".ZIP"));
            if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
                StandardSep3ObjectType.isEmpty()) {
                // The address goes into a log the user can read, so secrets in it are removed
                // first.
                AReasons << GetResStringFmt(kNotHttps, {RemoveURLSecrets(url.toString())});
                return false;
            }
            TQuarvoHTTP* http = QuarvoHTTP();
            // The file is looked for once more after unpacking, because an archive may unpack
            // without error and still not contain it.
            if (!http ||
                !http->DownloadAndUnzip(6090, url.toString(), false, QFileInfo(file).absolutePath()) ||
                !QFileInfo(file).isFile())
                return false;
        }
        try {
            FConvertConfig->LoadStandard(file);
        } catch (...) {
            // The cause comes first and the general message 6100 last.
            AReasons << ErrorText(std::current_exception()) << GetResString(6100);
            return false;
        }
    } else if (conversion == tcvSep1_Mosn2 && QuarvoConfig()) {
        const QString file =
            QDir(QuarvoConfig()->ConfigSystem()->ConfigFolder()).filePath(QStringLiteral("MOSNSTV2.CNV"));
        // This rule file is optional: without it the run goes on, and TransferOne accepts a
        // missing rule for this conversion. A file that exists but cannot be loaded raises, and
        // PrepareTransfer turns that into a log line.
        if (QFileInfo(file).isFile()) FConvertConfig->LoadStandard(file);
    } else if (conversion == tcvSep1_Felt && !PrepareFeltConversion(AReasons)) {
        return false;
    }
    const QString destinationType = ConversionDestinationObjectType(conversion);
    if (destinationType.isEmpty()) return true;
    // The destination type of the conversion is structure too: it is
    // registered here, before the first object, from the system's
    // definitions, and then names the dictionaries to load.
    OBJECT_PrepareLinkedObjectTypes(*DestinationDatabase, destinationType, nullptr, 0, 0, 0,
                                    DestinationProjectID);
    // A type that is not installed fails the preparation (the load raises).
    if (conversion != tcvSep1_City)
        DestinationDatabase->DICTIONARY_LoadObjectTypeDictionaries(
            destinationType,
            conversion == tcvSep1_Felt ? 0 : DictionaryLoadOption(dilopt_CheckObjectTypeInstalled));
    if (conversion <= tcvSah_Sep3)
        if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
            registration->SEP3_PrepareDicsForConv();
    DestinationDatabase->OBJECTTYPE_CheckObjectTypeLOCTables(destinationType);
    return true;
}

bool TYClass_QuarvoObjectTransfer::PrepareFeltConversion(QStringList& AReasons)
{
    // The layer codes of the FELT schema come from these four; without one
    // of them the converted layers would carry codes nobody can read.
    const QStringList dictionaries{QStringLiteral("S3PETRO"), QStringLiteral("S3SART"),
                                   QStringLiteral("S3GENES"), QStringLiteral("S3STRAT")};
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    for (const QString& d : dictionaries) {
        // Loaded one at a time, so that the message can name the dictionary that is missing.
        DestinationDatabase->DICTIONARY_LoadDictionaries({d}, 0);
        if (!registration || !registration->LoadedDictionary(d)) {
            AReasons << GetResStringFmt(1745, {d});
            return false;
        }
    }
    // The code lists: a missing one raises 1044 with its name, which fails
    // the preparation.
    const QString syslib = QuarvoConfig() ? QuarvoConfig()->ConfigSystem()->SyslibFolder() : QString();
    // The three lists are kept in the transfer, and TransferOne hands them to the runner with each
    // object.
    PetroConvList = ReadConversionTextList(QDir(syslib).filePath(QStringLiteral("Felt_petro_sep.txt")));
    GeneseConvList = ReadConversionTextList(QDir(syslib).filePath(QStringLiteral("Felt_genese_sep.txt")));
    StratConvList = ReadConversionTextList(QDir(syslib).filePath(QStringLiteral("Felt_strat_sep.txt")));
    return true;
}

// The type under which converted objects are stored. TransferOne uses it for the permission check
// and for the new object, PrepareConversion for tables and dictionaries, so all of them stay in
// step. The four SEP3 conversions share the configurable standard type, the others have fixed
// ones.
QString TYClass_QuarvoObjectTransfer::ConversionDestinationObjectType(TConversionType AType) const
{
    switch (AType) {
    case tcvNoConversion: return {};
    case tcvSep1_Sep3:
    case tcvMvp_Sep3:
    case tcvWolt_Sep3:
    case tcvSah_Sep3: return StandardSep3ObjectType;
    case tcvSep1_Felt: return QStringLiteral("FELTGEOA");
    case tcvSep1_Mosn2: return QStringLiteral("MOSNSTV2");
    case tcvSep1_City: return QStringLiteral("CITD4022");
    }
    return {};
}

// Checks and completes a converted object before it is stored. It returns false for coordinates or
// an archive number the destination already has, and the caller then skips the object. Unreadable
// coordinates are only logged, and the archive number is still dealt with.
bool TYClass_QuarvoObjectTransfer::MeltoChecks(TYClass_QuarvoObject& AObject, const QString& ASourceLongName)
{
    TYClass_Database& destination = *DestinationDatabase;
    const QString prefix = ASourceLongName + QStringLiteral(" : ");
    const QString xText = AObject.GENDATA_GetFieldContent(QStringLiteral("XCOORD")).trimmed();
    const QString yText = AObject.GENDATA_GetFieldContent(QStringLiteral("YCOORD")).trimmed();
    bool xOk = false;
    bool yOk = false;
    // Read in the C locale, so the result does not depend on the user's language settings. An
    // empty text fails the conversion and leads to the message about invalid coordinates.
    const double x = QLocale::c().toDouble(xText, &xOk);
    const double y = QLocale::c().toDouble(yText, &yOk);
    const QString invid = AObject.INVID_GetLocationINVID();
    if (xOk && yOk) {
        QString other;
        if (destination.OBJECT_HasDuplicateCoordinates(invid, x, y, other)) {
            Protokoll.Add(prefix + QStringLiteral("wurde NICHT importiert. Die Datenbank enthält (") + other +
                          QStringLiteral(") mit den angegebenen Koordinaten."));
            return false;
        }
        // Set before TK25 is read again below, where the sheet is part of the key for the archive
        // number.
        AObject.GENDATA_SetFieldContent(QStringLiteral("TK25"), TK25SheetNumberStr(y, x), false, true);
        if (destination.INFO_LocEditMELTO()) {
            // Both look-ups are tolerated failures: they run before the
            // object's unit, so a failing statement cannot abort it.
            try {
                AObject.GENDATA_SetFieldContent(QStringLiteral("GEMARKUNG"),
                                                destination.MELTO_GetGemarkung(xText, yText), false, true);
            } catch (...) {
                Protokoll.Add(prefix + ErrorText(std::current_exception()));
            }
            const QString hfind =
                AObject.GENDATA_GetFieldContent(QStringLiteral("HFIND")).trimmed().toUpper();
            // Only these five codes let the height be computed anew, and the field becomes "D"
            // once that has worked. With another code, or an empty one, the height stays as it
            // came.
            if (QStringList{"D", "R", "G", "U", "V"}.contains(hfind)) {
                try {
                    QString error;
                    const double height = destination.MELTO_GetHoehe(xText, yText, error);
                    // The look-up can fail in two ways, by an error text or by an exception. Both
                    // are logged, and height and HFIND keep their values.
                    if (error.isEmpty()) {
                        AObject.GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, height);
                        AObject.GENDATA_SetFieldContent(QStringLiteral("HFIND"), QStringLiteral("D"), false,
                                                        true);
                        Protokoll.Add(prefix + QStringLiteral("Die Höhe wurde neu berechnet."));
                    } else {
                        Protokoll.Add(prefix + error);
                    }
                } catch (...) {
                    Protokoll.Add(prefix + ErrorText(std::current_exception()));
                }
            }
        }
    } else {
        Protokoll.Add(prefix + GetResString(kInvalidCoordinates));
    }
    const QString tk25 = AObject.GENDATA_GetFieldContent(QStringLiteral("TK25"));
    const QString extension = AObject.GENDATA_GetFieldContent(QStringLiteral("ARFACHEXT"));
    const QString arnum = AObject.GENDATA_GetFieldContent(QStringLiteral("ARNUM")).trimmed();
    const QString type = AObject.ObjectDescriptor();
    // A number that came with the object must still be free for its type, sheet and extension; an
    // object without one gets the next number. A text such as "17a" is not numeric, so it skips
    // the look-up and is kept as it is.
    if (!arnum.isEmpty()) {
        bool numeric = false;
        const qint32 number = arnum.toInt(&numeric);
        if (numeric && destination.OBJECT_HasARNUM(type, invid, tk25, extension, number)) {
            Protokoll.Add(prefix + QStringLiteral("Die Archivnummer ") + arnum +
                          QStringLiteral(" ist für TK25/ARFACHEXT bereits vergeben."));
            return false;
        }
    } else {
        AObject.GENDATA_SetFieldContentInteger(
            QStringLiteral("ARNUM"), destination.OBJECT_GetNextARNUM(type, invid, tk25, extension), true);
    }
    Protokoll.Add(prefix + QStringLiteral("wurde importiert."));
    return true;
}

void RegisterQuarvoObjectTransferClass()
{
    EnsureQuarvoTableClass<TYClass_QuarvoObjectTransfer>();
}

// Connects the transfer to the two dialogs. Without this call DoPrepare passes over the data type
// check and PrepareConversion treats a missing rule file as declined, so the class can also run
// without a user interface. The first hook holds a reference to ATransfer and must not be called
// after it is gone.
void InstallObjectTransferDialogs(TYClass_QuarvoObjectTransfer& ATransfer)
{
    ATransfer.DataTypeCheck = [&ATransfer](quint32& AAddObjectOptions) {
        // With one database still missing there is nothing to compare, and true means no
        // objection.
        if (!ATransfer.SourceDatabase || !ATransfer.DestinationDatabase) return true;
        return CheckMeasurementDataTypeDiffs(*ATransfer.SourceDatabase, *ATransfer.DestinationDatabase,
                                             ATransfer.SourceObjectTypes, AAddObjectOptions);
    };
    ATransfer.DownloadOffer = [](const QString& AFileName) {
        // No page on the manual installation ships: the link opens nothing.
        return ShowCheckBoxLinkDlg(GetResString(6090), GetResString(5500), GetResStringFmt(5498, {AFileName}),
                                   false, QString(), GetResString(5499));
    };
}
