// The object-choice branch of a database node: where the list of maps and
// URL calls put the objects, measuring points and documents the user is to
// see, and how a URL call becomes a selection and a method request.
#include "foundation/helpers/TQuarvoInvid.h"
#include "ui/main/TYOMDB_Databases.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Documents.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

// The code that carries a stored method request to the main window.
constexpr int QuarvoCodeExecuteURLMethod = 58;
// The method request that starts a plug-in.
constexpr qint32 URLMethodPlugin = 14;

// Looks at direct children only and accepts derived classes too. Null means that the branch has
// not been built.
template <class T>
T* FirstChildOfType(const TY_Quarvo& Node)
{
    for (int i = 0; i < Node.Count(); ++i)
        if (auto* child = dynamic_cast<T*>(Node.AtQuarvo(i))) return child;
    return nullptr;
}

// The first query node of the kind below the node, at any depth.
TYOM_Elementar* FindQueryNode(const TY_Quarvo& Node, TYOMNodeKind Kind, const QString& Caption,
                              bool AnyCaption)
{
    for (int i = 0; i < Node.Count(); ++i) {
        auto* child = dynamic_cast<TYOM_Elementar*>(Node.AtQuarvo(i));
        if (!child) continue;
        // A child is tested before its own descendants, so the node nearer the top of a branch
        // wins. With AnyCaption the caption is ignored; otherwise it must match exactly, including
        // case.
        if (child->NodeKind() == Kind && (AnyCaption || child->GetUserClassName() == Caption)) return child;
        if (TYOM_Elementar* found = FindQueryNode(*child, Kind, Caption, AnyCaption)) return found;
    }
    return nullptr;
}

// Turns a text with one ID per line into a list. Anything from the first equals sign on is cut
// off, blanks and carriage returns are trimmed and empty lines dropped: "A1=Well", an empty line
// and " B2 " give A1 and B2. Duplicates stay in; AddToResult sorts them out later.
QStringList IDLines(const QString& IDs)
{
    QStringList list;
    for (const QString& line : IDs.split(QLatin1Char('\n'))) {
        QString id = line;
        if (const qsizetype eq = id.indexOf(QLatin1Char('=')); eq >= 0) id = id.left(eq);
        id = id.trimmed();
        if (!id.isEmpty()) list << id;
    }
    return list;
}

// The name the tree shows for an object (its location register's long name)
// or a measuring point (the name of its own register row, found by the
// register type of its investigation type); empty when the database has none.
// A measuring point takes the name of its own row only: the first row of its
// location would name another filter or sample.
QString DisplayName(TYClass_Database& Database, TQuarvoExtNode Kind, const QString& ID, const QString& PrjID,
                    qint32 LocID)
{
    // Objects are read with register type 1. For a measuring point the type follows from the
    // investigation type inside its ID, or is 0 when the database has no measurement description.
    int regType = 1;
    if (Kind == qen_Measurement) {
        const auto* description = MeasurementDescriptionOf(Database);
        regType = description ? int(description->InvTypes()->GetRegType(TQuarvoInvid::InvTypeOf(ID))) : 0;
    }
    QStringList ids;
    QStringList names;
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    try {
        access->OBJECT_ReadMesPointNames(Database, PrjID, LocID, regType, 0, ids, names, mponlt_simple);
    } catch (const EQuarvoError& E) {
        // An ID the register does not hold is still shown, without a name
        // (2467: the object could not be found); any other failure passes on.
        if (E.GDError() != 2467) throw;
        return QString();
    }
    // With register type 1 the first name is the answer, and value(0) yields an empty string for
    // an empty list. Otherwise both lists run in parallel: for the IDs A, B with the names x, y,
    // the ID B is found at 1 and gives y.
    if (Kind != qen_Measurement || regType == 1) return names.value(0);
    const qsizetype at = ids.indexOf(ID);
    return at >= 0 ? names.value(at) : QString();
}

// Adds the object or measuring point to the query's result when it does not
// hold it yet; true when it was added.
bool AddToResult(TYClass_Database& Database, TYClass_YQQuery& Query, TQuarvoExtNode Kind, const QString& ID)
{
    TYClass_YQResult* result = Query.QueryResult();
    TYClass_YQResultObjects* objects = result ? result->Objects() : nullptr;
    if (!objects) return false;
    const QString prjID = TQuarvoInvid::ProjectOf(ID);
    qint32 locID = 0;
    const bool ok = TQuarvoInvid::TryLocationIDOf(ID, locID);
    // The two kinds have different keys. A measuring point is looked up by its whole ID and is
    // accepted even if no location number can be read from it; an object needs a readable number,
    // since project and number are its key.
    if (Kind == qen_Measurement) {
        if (objects->FindMesPointObject(ID)) return false;
    } else {
        if (!ok || objects->FindLocationObject(prjID, locID)) return false;
    }
    // The project is entered in the result before the object, so that its parameters can be found
    // there by project ID. An unknown project does not stop the object from being added.
    if (TYClass_DatabaseProject* project = Database.PROJECT_Needed(prjID))
        if (const TYClass_ProjectParams* params = project->ProjectParams()) result->CheckAddProject(*params);
    // The register is read only with a valid location number; without one the entry gets an empty
    // name.
    const QString name = ok ? DisplayName(Database, Kind, ID, prjID, locID) : QString();
    if (Kind == qen_Measurement)
        objects->AddMesPointObject(ID, name);
    else
        objects->AddLocationObject(ID, name);
    return true;
}

}  // namespace

// Builds a query definition in the database's pool whose objects are put in from outside, one by
// one, by AddToResult. Returns null if the database has no pool.
TYClass_PrjDefItem* TYOMDB_Database::AddDBExtObjGroup(TYClass_Database& Database,
                                                      TYQ_QueryResultType ResultType,
                                                      const QString& GroupName)
{
    auto* pool = DatabaseQueriesOf(Database);
    if (!pool) return nullptr;
    TYClass_PrjDefItem* item = pool->AddItem();
    item->SetObj_Ident(-1);
    item->SetObj_Desc(ResultType == yqqrt_mes ? QStringLiteral("MESEXGRP") : QStringLiteral("LOCEXGRP"));
    item->SetObj_Name(GroupName);
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryExecuteType(yqqet_group);
    query->SetQueryType(yqyqt_ExtObj);
    query->SetQueryResultType(ResultType);
    // Only the query gets the substitute caption; the item itself keeps the empty name.
    query->SetQueryName(GroupName.isEmpty() ? GetResString(2350) : GroupName);
    item->InitializeQuery(query.get());
    return item;
}

TYOM_Elementar* TYOMDB_Database::AddRuntimeLocGroup(TYOM_Elementar& Parent, const QString& Name,
                                                    qint32 ImageIndex)
{
    // Both the database and the function that makes the query node are checked first, so no
    // definition is left in the pool without a node to show it.
    if (!FDatabase || !AddLocQueryNode) return nullptr;
    TYClass_PrjDefItem* item = AddDBExtObjGroup(*FDatabase, yqqrt_loc, Name);
    return item ? AddLocQueryNode(Parent, *item, ImageIndex) : nullptr;
}

TYOM_Elementar* TYOMDB_Database::AddRuntimeMesGroup(TYOM_Elementar& Parent, const QString& Name,
                                                    qint32 ImageIndex)
{
    if (!FDatabase || !AddMesQueryNode) return nullptr;
    TYClass_PrjDefItem* item = AddDBExtObjGroup(*FDatabase, yqqrt_mes, Name);
    return item ? AddMesQueryNode(Parent, *item, ImageIndex) : nullptr;
}

// Document groups need no query definition: the node holds its elements itself, and
// FillDocumentSelection adds them. The name is set before the node enters the tree, so it appears
// with its caption.
TYOMDB_ObjectsSelectionDoc* TYOMDB_Database::AddRuntimeAdcGroup(TYOM_Elementar& Parent, const QString& Name)
{
    auto* node = Parent.AddClassToCollection<TYOMDB_ObjectsSelectionDoc>();
    node->YOMName = Name.isEmpty() ? GetResString(2857) : Name;
    Parent.TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

// Null until PrepareExtendedObjectNodes has run; that method uses this as the sign that the branch
// is still to be built.
TYOMDB_ObjectsSelection* TYOMDB_Database::GetObjectsSelection() const
{
    return FirstChildOfType<TYOMDB_ObjectsSelection>(*this);
}

// Builds the branch once and does nothing on later calls. The first part has one fixed node each
// for objects, measuring points and documents, which collect single hits; the second starts empty
// and gets a node per group. AddExtendedObjectNodes does not create the branch itself and returns
// without effect if it is missing.
void TYOMDB_Database::PrepareExtendedObjectNodes()
{
    if (GetObjectsSelection()) return;
    auto* selection = AddClassToCollection<TYOMDB_ObjectsSelection>();
    TreeViewUI_AddChildNode(selection, nullptr);
    auto* single = selection->AddClassToCollection<TYOMDB_ObjectsSelectionSingle>();
    selection->TreeViewUI_AddChildNode(single, nullptr);
    AddRuntimeLocGroup(*single, GetResString(2330), 126);
    AddRuntimeMesGroup(*single, GetResString(2379), 158);
    AddRuntimeAdcGroup(*single, GetResString(2857));
    auto* group = selection->AddClassToCollection<TYOMDB_ObjectsSelectionGroup>();
    selection->TreeViewUI_AddChildNode(group, nullptr);
}

// Adds the documents read for the IDs and returns the node the caller may select. That is the node
// of the first record, whether new or already present. If the first record is skipped the result
// is null, even when later records were added, and the caller selects nothing.
TY_Quarvo* TYOMDB_Database::FillDocumentSelection(TYOMDB_ObjectsSelectionDoc& Selection,
                                                  const QStringList& IDs)
{
    IQuarvoDocumentArchive* archive = QuarvoDocumentArchive();
    if (!FDatabase || !archive) return nullptr;
    TY_Quarvo* first = nullptr;
    bool firstRecord = true;
    for (const QStringList& record : archive->ReadADCData(*FDatabase, IDs)) {
        const bool isFirst = firstRecord;
        firstRecord = false;
        // Records with an empty second field are not shown.
        if (record.value(1).isEmpty()) continue;
        // The number in the first field identifies the document, so one that the selection already
        // holds is reused and not listed twice.
        TYOMDB_ObjectsSelectionDocElement* element = Selection.HasADCID(record.value(0).toInt());
        if (!element) {
            element = Selection.AddClassToCollection<TYOMDB_ObjectsSelectionDocElement>();
            element->ADCObject = archive->DocumentItemFromRecord(*FDatabase, record);
            Selection.TreeViewUI_AddChildNode(element, nullptr);
        }
        if (isFirst) first = element;
    }
    return first;
}

// Places objects, measuring points or documents in the selection branch. One ID goes to the fixed
// node of its kind; several IDs, or one ID with teon_NoSingleObjects, go to a group. Both ways put
// the entries into the query result first and refresh the node afterwards.
void TYOMDB_Database::AddExtendedObjectNodes(const QString& IDs, TQuarvoExtNode Kind,
                                             const QString& GroupName, TExtendedObjectNodesOptions Options)
{
    const QStringList ids = IDLines(IDs);
    TYOMDB_ObjectsSelection* selection = GetObjectsSelection();
    if (ids.isEmpty() || !selection || !FDatabase || Kind == qen_None) return;
    const bool select = !(Options & teon_noTreeSelection);
    const TYOMNodeKind queryKind = Kind == qen_Measurement ? yomk_MesQuery : yomk_ObjectQuery;
    const bool documentsUsed = QuarvoDocumentArchive() && FDatabase->DOCUMENTS_CanUse();

    if (ids.size() == 1 && !(Options & teon_NoSingleObjects)) {
        auto* single = FirstChildOfType<TYOMDB_ObjectsSelectionSingle>(*selection);
        if (!single) return;
        if (Kind == qen_DocumentArchive) {
            // Documents need an archive as well as the database's permission; otherwise the call
            // ends without a change.
            if (!documentsUsed) return;
            auto* documents = FirstChildOfType<TYOMDB_ObjectsSelectionDoc>(*single);
            if (!documents) return;
            TY_Quarvo* first = FillDocumentSelection(*documents, ids);
            if (first && select) first->TreeViewUI_SelectNode();
            return;
        }
        TYOM_Elementar* queryNode = FindQueryNode(*single, queryKind, QString(), true);
        TYClass_YQQuery* query = queryNode ? queryNode->GetObjectQuery() : nullptr;
        if (!query) return;
        // Only a new entry calls for a refresh; an ID that is already in the result goes straight
        // to the search below.
        if (AddToResult(*FDatabase, *query, Kind, ids.first())) {
            queryNode->TreeViewUI_SelectNode();
            // Lets events raised by the selection run before the refresh changes the children.
            QCoreApplication::processEvents();
            queryNode->Refresh(true, false);
        }
        if (!select) return;
        // Searched after the refresh, so that a node created by it can be found. The comparison
        // uses the full ID, and the first match ends the loop.
        for (int i = 0; i < queryNode->Count(); ++i) {
            auto* child = dynamic_cast<TYOM_Elementar*>(queryNode->AtQuarvo(i));
            if (!child || child->INV_ID() != ids.first()) continue;
            // Selecting a node that is already selected would be no change, so the main window's
            // handler is called directly and the display still follows the request.
            if (child->TreeViewUI_NodeIsSelected()) {
                if (TQuarvoMethods* keeper = QuarvoMethods()) keeper->TreeViewChange(child);
            } else {
                child->TreeViewUI_SelectNode();
            }
            break;
        }
        return;
    }

    auto* groups = FirstChildOfType<TYOMDB_ObjectsSelectionGroup>(*selection);
    if (!groups) return;
    if (Kind == qen_DocumentArchive) {
        if (!documentsUsed) return;
        TYOMDB_ObjectsSelectionDoc* documents = AddRuntimeAdcGroup(*groups, GroupName);
        FillDocumentSelection(*documents, ids);
        documents->TreeViewUI_ExpandNode(true);
        if (select) documents->TreeViewUI_SelectNode();
        return;
    }
    // An existing group is reused only on request and only if kind and caption both match. Without
    // the option, each call makes a new group, even under a caption already in use.
    TYOM_Elementar* groupNode =
        (Options & teon_UseExistingGroup) ? FindQueryNode(*selection, queryKind, GroupName, false) : nullptr;
    if (!groupNode)
        groupNode = Kind == qen_Measurement ? AddRuntimeMesGroup(*groups, GroupName, 239)
                                            : AddRuntimeLocGroup(*groups, GroupName, 239);
    TYClass_YQQuery* query = groupNode ? groupNode->GetObjectQuery() : nullptr;
    if (!query) return;
    // IDs already in the group are skipped by AddToResult. The refresh follows once after the
    // loop, not once per ID.
    for (const QString& id : ids)
        AddToResult(*FDatabase, *query, Kind, id);
    groupNode->Refresh(true, false);
    if (select) groupNode->TreeViewUI_SelectNode();
}

// Shows the objects named in the URL, then hands an optional method request to the main window.
// The selection comes first, so it stands even when the method number turns out to be unusable.
void TYOMDB_Database::CallQuarvoMethodFromURLParams(const QString& URLParams)
{
    const TQuarvoURLCall call = ParseQuarvoURLCall(URLParams);
    const QString& objectIDs = call.ObjectIDs;
    PrepareExtendedObjectNodes();
    const QString groupName = GetResString(4867);
    // A colon separates several IDs. The object group left by an earlier call is removed, so the
    // new one holds only the objects of this call.
    if (objectIDs.contains(QLatin1Char(':')))
        if (TYOMDB_ObjectsSelection* selection = GetObjectsSelection())
            if (TYOM_Elementar* old = FindQueryNode(*selection, yomk_ObjectQuery, groupName, false))
                old->ParentQuarvo->TreeViewUI_RemoveChildNode(old);
    // An empty type or one that is no number names objects.
    bool typeOk = false;
    const qint32 type = call.ObjectType.toInt(&typeOk);
    const TQuarvoExtNode kind = ExtNodeFromInt(typeOk ? type : 0);
    // Colons become the line breaks that IDLines splits at: "A:B" yields two IDs and thus a group,
    // "A" a single object.
    AddExtendedObjectNodes(QString(objectIDs).replace(QLatin1Char(':'), QLatin1Char('\n')), kind, groupName,
                           {});

    // A missing MethodID ends the call normally. One that is present but empty or not a number
    // raises the conversion error below, outside the try block, so the caller sees it.
    if (!call.MethodID) return;
    bool ok = false;
    const qint32 method = call.MethodID->trimmed().toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(*call.MethodID));
    try {
        // Stored before the message is posted, because the message carries only the method number
        // and not the parameters.
        RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ExecuteMethod"),
                                QuarvoURLMethodParams(method, call.MethodParams));
        PostQuarvoMainMessage(QuarvoCodeExecuteURLMethod, method);
    } catch (...) {
        QuarvoLogCaught(u"CallQuarvoMethodFromURLParams: storing the request");
        // The selection is the call's visible effect; the stored request
        // is a hint for the main window only.
    }
}

// Names must match in case, unknown ones are ignored, and of a repeated name the last value
// counts. Since escapes are decoded first, "ObjectID=A%3AB" gives "A:B" and is later split like a
// plain colon. A plus sign stays a plus sign, as QUrlQuery does not read it as a blank.
TQuarvoURLCall ParseQuarvoURLCall(const QString& URLParams)
{
    // Every escape is decoded, not only the blank.
    TQuarvoURLCall call;
    const QUrlQuery query(URLParams);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name == QLatin1String("ObjectID")) call.ObjectIDs = value;
        if (name == QLatin1String("ObjectType")) call.ObjectType = value;
        if (name == QLatin1String("MethodID")) call.MethodID = value;
        if (name == QLatin1String("MethodParams")) call.MethodParams = value;
    }
    return call;
}

// Only a plug-in request with parameters is rewritten as INI text; anything else passes through
// unchanged. The first part names the plug-in and the rest are numbered from 1: "Plug:10:20" gives
// Plugin=Plug, Param1=10 and Param2=20.
QString QuarvoURLMethodParams(qint32 MethodID, const QString& MethodParams)
{
    if (MethodID != URLMethodPlugin || MethodParams.isEmpty()) return MethodParams;
    // Empty parts are kept so that the numbering holds: in "Plug::5" the 5 is still Param2.
    const QStringList parts = MethodParams.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    QString params =
        QStringLiteral("[Params]\r\nPlugin=") + parts.first() + QStringLiteral("\r\n[PluginParams]\r\n");
    for (int i = 1; i < parts.size(); ++i)
        params += QStringLiteral("Param%1=%2\r\n").arg(i).arg(parts.at(i));
    return params;
}
