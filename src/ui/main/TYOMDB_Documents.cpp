/*
 * Builds and maintains the documents branch below the nodes of an object tree and answers menu,
 * plugin and refresh requests for it. A globally registered archive must be set first;
 * AddDocumentsNode asks it for a model, reads the documents into it and mirrors the model's
 * structure as tree elements. The documents node holds the model, while its elements only borrow
 * pointers into it, so both live and go together. Changes either update matching items in place or
 * remove and rebuild the whole branch. The selection classes at the end hold document items
 * directly, without a structure node.
 */
#include "ui/main/TYOMDB_Documents.h"

#include "core/TY_Resources.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYDODatabase_DDL.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_PluginReferenz.h"

QUARVO_CLASS_IMPL(TYOMDB_Documents)
QUARVO_CLASS_IMPL(TYOMDB_DocumentElement)
QUARVO_CLASS_IMPL(TYOMDB_ObjectsSelection)
QUARVO_CLASS_IMPL(TYOMDB_ObjectsSelectionSingle)
QUARVO_CLASS_IMPL(TYOMDB_ObjectsSelectionGroup)
QUARVO_CLASS_IMPL(TYOMDB_ObjectsSelectionDoc)
QUARVO_CLASS_IMPL(TYOMDB_ObjectsSelectionDocElement)

namespace {

const QString DocumentsCRLF = QStringLiteral("\r\n");

// Nothing here deletes the archive. While it is null, no documents node is built or refreshed and
// no remembered entry is selected.
IQuarvoDocumentArchive* gDocumentArchive = nullptr;

// The archive is there for this database: its model and its database
// services are both registered.
bool DocumentArchiveFor(const TYClass_Database* Database)
{
    // The database is only tested for null, so the answer is the same for each non-null one.
    // Callers rely on a true result to dereference it.
    return Database && gDocumentArchive && QuarvoDatabaseServices<IQuarvoDocumentServices>();
}

// Null stands for a missing database as well as for missing settings. AddDocumentsNode then leaves
// the model's own flags alone and shows empty folders too.
TYClass_DatabaseSettingsDocuments* DocumentSettingsOf(const TYClass_Database* Database)
{
    const TYClass_DatabaseSettings* settings = Database ? Database->Settings() : nullptr;
    return settings ? settings->GetDocumentSettings() : nullptr;
}

bool ShowsDocumentsOn(TYClass_Database* Database, TADCObjectNode Kind)
{
    // The archive test has to stay first: it also rules out the null database that the second half
    // dereferences.
    return DocumentArchiveFor(Database) && Database->DOCUMENTS_ShowDocumentsOnNode(Kind);
}

// Visits the node and its subtree depth first, parents before children;
// the visitor answers whether to go below the node.
template <class F>
void WalkDepthFirst(TYOM_Elementar& Node, F&& Visit)
{
    // A false answer only cuts off the subtree of this node. Its siblings and the rest of the tree
    // are still visited, so a visitor cannot end the whole walk this way.
    if (!Visit(Node)) return;
    for (int i = 0; i < Node.Count(); ++i)
        if (auto* child = dynamic_cast<TYOM_Elementar*>(Node.AtQuarvo(i))) WalkDepthFirst(*child, Visit);
}

// A folder that only adds documents to its physical folder and holds none.
bool IsEmptyAutoFolder(const IADCStructureNode& Node)
{
    if (Node.NodeType() != AdcTet_Folder || !Node.AddsToPhysicalFolderOnly()) return false;
    QStringList ids;
    // A failed listing counts as empty, just like a successful one without entries.
    return !Node.GetFolderDocumentsList(ids, false) || ids.isEmpty();
}

// Mirrors the children of Node below Parent, one element for each structure node. Node itself gets
// none, which is why a call with the root puts the top folders directly under the documents node.
void AddStructureElements(TYOM_Elementar& Parent, const IADCStructureNode& Node, bool HideEmptyAutoFolders)
{
    for (int i = 0; i < Node.ChildCount(); ++i) {
        IADCStructureNode* child = Node.Child(i);
        // Skipping a folder also skips everything below it, because the recursion is never
        // entered.
        if (!child || (HideEmptyAutoFolders && IsEmptyAutoFolder(*child))) continue;
        auto* element = Parent.AddClassToCollection<TYOMDB_DocumentElement>();
        // The pointer is borrowed from the documents model, so the element must not outlive the
        // model.
        element->DocumentStructureNode = child;
        // The element enters the tree view before its own children are added, so they find their
        // parent there.
        Parent.TreeViewUI_AddChildNode(element, nullptr);
        AddStructureElements(*element, *child, HideEmptyAutoFolders);
    }
}

// Ends each line with CRLF, the last one included: "7" and "12" give "7\r\n12\r\n". An empty list
// gives an empty text.
QString DocumentLines(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += line + DocumentsCRLF;
    return text;
}

}  // namespace

IQuarvoDocumentArchive* QuarvoDocumentArchive()
{
    return gDocumentArchive;
}

void SetQuarvoDocumentArchive(IQuarvoDocumentArchive* Archive)
{
    gDocumentArchive = Archive;
}

// ---- The documents support of every node ---------------------------------------------------------

TYOMDB_Documents* TYOM_Elementar::GetDocumentsNode() const
{
    // Looks at direct children only and returns the first hit. Documents nodes of deeper objects
    // are not found from here.
    for (int i = 0; i < Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_Documents*>(AtQuarvo(i))) return node;
    return nullptr;
}

// Returns null if there is no archive, no link information, or nothing to show. It does not look
// for an existing documents node; RefreshDocumentsNode removes the old one before calling it.
TYOMDB_Documents* TYOM_Elementar::AddDocumentsNode()
{
    TYClass_Database* db = GetDatabase();
    if (!DocumentArchiveFor(db)) return nullptr;
    QString prjID;
    QString invID;
    bool readOnly = false;
    TADC_TreeEntryType linkType = AdcTet_Unknown;
    if (!GetADCLinkInfo(prjID, invID, readOnly, linkType)) return nullptr;
    // The tables are checked before the archive reads, but only once the node is known to have a
    // link, so other nodes do not trigger this step.
    db->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);

    // The node joins the collection before its model is filled. From here to the end of the
    // reading, each way out without a result has to free it again.
    auto* node = AddClassToCollection<TYOMDB_Documents>();
    try {
        node->ADCObjects = gDocumentArchive->CreateDocumentsOfObject();
        IADCDocumentsOfObject& documents = *node->ADCObjects;
        documents.PRJID = prjID;
        documents.INVID = invID;
        documents.DocumentsReadOnly = readOnly;
        documents.LinkType = linkType;
        // The model gets its identity, rights and owner before the read call, so the archive finds
        // them filled in.
        if (const TYClass_DatabaseSettingsDocuments* settings = DocumentSettingsOf(db)) {
            documents.FolderStructureReadOnly = settings->FolderStructureReadOnly();
            documents.AllowEditAutoDocuments = settings->AllowEditAutoDocuments;
        }
        documents.DocOwner = this;
        gDocumentArchive->ReadDocumentsOfObject(*db, documents);
        // This can only be decided after reading, when the count is known. The tree view has not
        // seen the node yet, so freeing it is enough.
        if (ShowDocumentsNodeOnlyIfDocsExists() && documents.DocumentCount() == 0) {
            FreeI(node);
            return nullptr;
        }
    } catch (...) {
        FreeI(node);
        throw;
    }

    // Folders are hidden at build time only; a changed setting shows up after the next rebuild.
    const TYClass_DatabaseSettingsDocuments* settings = DocumentSettingsOf(db);
    const bool hideEmpty = settings && settings->YOMHideEmptyAutoFolders();
    TreeViewUI_BeginUpdate();
    TreeViewUI_AddChildNode(node, nullptr);
    if (const IADCStructureNode* root = node->ADCObjects->Root())
        AddStructureElements(*node, *root, hideEmpty);
    TreeViewUI_EndUpdate();
    return node;
}

// The branch is rebuilt, not updated, so elements found earlier should be looked up again
// afterwards. The node may also vanish: if it is shown only with documents and the last one is
// gone, AddDocumentsNode returns null.
void TYOM_Elementar::RefreshDocumentsNode()
{
    if (TYOMDB_Documents* node = GetDocumentsNode()) TreeViewUI_RemoveChildNode(node);
    AddDocumentsNode();
}

void TYOM_Elementar::RefreshDocuments()
{
    // The database setting for this kind of node decides. If it is off, an existing documents node
    // stays as it is.
    if (ShowsDocumentsOn(GetDatabase(), GetADCLinkObjType())) RefreshDocumentsNode();
}

// Answers from the model already loaded and does not read the database. Without a built documents
// node the answer is false.
bool TYOM_Elementar::HasDocuments() const
{
    const TYOMDB_Documents* node = GetDocumentsNode();
    return node && node->ADCObjects && node->ADCObjects->DocumentCount() > 0;
}

// Climbs past folders and the documents node to the object they hang on. The search starts at the
// parent, so a node never returns itself.
TYOM_Elementar* TYOM_Elementar::GetDocumentsOwnerNode() const
{
    for (TYOM_Elementar* p = ParentKnoten(); p; p = p->ParentKnoten())
        if (!dynamic_cast<TYOMDB_DocumentElement*>(p) && !dynamic_cast<TYOMDB_Documents*>(p)) return p;
    return nullptr;
}

// Folders are passed over by the IsDocument test. Since a hit only stops the descent below it, a
// later element with the same ID replaces the earlier one, and the last in walk order is returned.
TYOMDB_DocumentElement* TYOM_Elementar::FindDocument(qint32 AADC_ID)
{
    TYOMDB_DocumentElement* found = nullptr;
    WalkDepthFirst(*this, [&](TYOM_Elementar& Node) {
        auto* element = dynamic_cast<TYOMDB_DocumentElement*>(&Node);
        if (element && element->IsDocument() && element->ADC_ID() == AADC_ID) {
            found = element;
            return false;
        }
        return true;
    });
    return found;
}

void TYOM_Elementar::TrySelectDocEntry()
{
    // Works from the documents node itself as well as from the object above it.
    TYOM_Elementar* start = dynamic_cast<TYOMDB_Documents*>(this) ? this : GetDocumentsNode();
    if (!start || !gDocumentArchive) return;
    // Without a remembered selection every element would match in turn.
    const QString finderID = gDocumentArchive->RememberedFinderID();
    if (finderID.isEmpty()) return;
    WalkDepthFirst(*start, [&](TYOM_Elementar& Node) {
        auto* element = dynamic_cast<TYOMDB_DocumentElement*>(&Node);
        if (element && element->DocumentStructureNode &&
            element->DocumentStructureNode->GetADCFinderID() == finderID) {
            element->TreeViewUI_SelectNode();
            return false;
        }
        return true;
    });
}

// Sets the default method in stages, later ones overriding earlier ones. A writable RTF document
// first gets the preview as default, then the start method; a read-only one keeps the preview. A
// PDF gets no preview, but its start row applies even when it is read-only.
void TYOM_Elementar::CheckADCPreviewOrSpecialMethod(IADCDocumentItem* ADCObject)
{
    if (!ADCObject) return;
    const QString type = ADCObject->ADC_TYPE();
    if (ADCObject->IsNULL() || ADCObject->IsADCL()) {
        DefaultMethod = CWT_StartADCManager;
    } else if (!ADCObject->IsPDF() && !ADCObject->IsRUZAMap() &&
               type.compare(QLatin1String("SHP"), Qt::CaseInsensitive) != 0 &&
               type.compare(QLatin1String("ECW"), Qt::CaseInsensitive) != 0) {
        AddIconMethod(CWT_ADCPreview, 19, 2280, -1, -1);
        DefaultMethod = CWT_ADCPreview;
    }

    TYClass_Database* db = GetDatabase();
    if (!db) return;
    const TYClass_DatabaseSettings* settings = db->Settings();
    // A known type that forbids editing ends here with what was set above. A type without settings
    // goes on to the start rows.
    if (const IQuarvoDatabaseSettingsDocType* docType = settings ? settings->GetDocTypeIntf(type) : nullptr;
        docType && !docType->GetAllowEdit())
        return;
    const bool readOnly = ADCObject->IsReadOnly();
    const TQuarvoMethods* keeper = QuarvoMethods();
    struct TStartRow {
        bool Applies;
        qint32 Image;
        qint32 PopupImage;
        qint32 Message;
        bool ForReadOnly;
    };
    // Rows are independent: each one that applies adds an icon, and the last of them sets the
    // default. Without a method keeper a RUZA map counts as callable.
    const TStartRow rows[] = {
        {IsGraphicFileExt(type) && !IsHiddenMethod(CWT_GrfMain), 26, 59, 2315, false},
        {ADCObject->IsRTF(), 107, 14, 3302, false},
        {ADCObject->IsPDF(), 91, 266, 2890, true},
        {ADCObject->IsADCL(), 22, 106, 2890, true},
        {ADCObject->IsRUZAMap() && (!keeper || keeper->RUZA_CanCall()), 55, 190, 4846, false},
    };
    for (const TStartRow& row : rows) {
        if (!row.Applies || (readOnly && !row.ForReadOnly)) continue;
        // The message goes before the popup image here, the reverse of the order in the row.
        AddIconMethod(CWT_ADCStartMethod, row.Image, row.Message, row.PopupImage, -1);
        DefaultMethod = CWT_ADCStartMethod;
    }
}

bool TYOM_Elementar::ADCCanOpenInDocumentMethod(TMethodIdent ADCDocumentMethod, IADCDocumentItem*& ADCObject,
                                                TYClass_Database*& TheDataBase)
{
    // Both outputs are written before any test, so they can be null when the answer is false, or
    // set although the document does not fit the method.
    ADCObject = GetADCObject();
    TheDataBase = GetDatabase();
    if (!ADCObject || !TheDataBase) return false;
    const TQuarvoMethods* keeper = QuarvoMethods();
    // Makes the two RUZA methods exclude each other: while the keeper refuses a call, only the
    // rebuild is possible, otherwise only the start. Without a keeper the start is allowed.
    const bool mapOpen = keeper && !keeper->RUZA_CanCall();
    switch (ADCDocumentMethod) {
    case CWT_GrfMain: return IsGraphicFileExt(ADCObject->ADC_TYPE());
    case CWT_ADCRTF: return ADCObject->IsRTF();
    case CWT_FuncADCShowPDF: return ADCObject->IsPDF();
    case CWT_FuncADCShowADCL: return ADCObject->IsADCL();
    case CWT_RUZA: return ADCObject->IsRUZAMap() && !mapOpen;
    case CWT_RebuildRUZA: return ADCObject->IsRUZAMap() && mapOpen;
    // Methods without a rule of their own take any document.
    default: return true;
    }
}

bool TYOM_Elementar::ADCOpenInDocumentMethod()
{
    TQuarvoMethods* keeper = QuarvoMethods();
    const TYClass_Database* db = GetDatabase();
    // The database name goes along with the ID, since an ID alone does not tell which database it
    // belongs to.
    return keeper && db && keeper->ADCUsedInMethod(db->DatabaseName(), ADC_ID());
}

void TYOM_Elementar::ADCObjectOLEChange(IADCDocumentItem& ADCObject)
{
    TYClass_Database* db = GetDatabase();
    if (!DocumentArchiveFor(db)) return;
    db->DOCUMENTS_CheckDocumentRefresh();
    const QString dbName = db->DatabaseName();
    TQuarvoMethods* keeper = QuarvoMethods();
    // The same document may hang in several places, so the walk goes on after a hit and updates
    // each matching item. The tree structure stays untouched.
    WalkDepthFirst(*this, [&](TYOM_Elementar& Node) {
        auto* element = dynamic_cast<TYOMDB_DocumentElement*>(&Node);
        IADCDocumentItem* item = element && element->IsDocument() ? element->GetADCObject() : nullptr;
        // An equal ID is not enough: an item linked to another database can carry the same number
        // and must keep its data.
        if (item && item->ADCLink_DatabaseName().compare(dbName, Qt::CaseInsensitive) == 0 &&
            item->ADC_ID() == ADCObject.ADC_ID()) {
            item->SetADC_DATETIME(ADCObject.ADC_DATETIME());
            item->SetADC_SIZE(ADCObject.ADC_SIZE());
            // The loaded data is dropped before the preview is told of the change, so that the
            // preview does not fall back on the old content.
            item->ClearData();
            if (keeper && keeper->MethodHandleYOMClass(CWT_ADCPreview, element))
                keeper->HandleObjDataChanged(CWT_ADCPreview);
        }
        return true;
    });
}

// Finds the nodes a change belongs to by its INVID. "PROJECT" with PRJID "P1" hits project nodes
// whose PRJ_ID is "P1", "DATABASE" hits database nodes, and other values are compared with objects
// and measuring points.
void TYOM_Elementar::ADCGeneralChange(const IADCDocumentsOfObject& ADCObjects)
{
    TYClass_Database* db = GetDatabase();
    if (!DocumentArchiveFor(db)) return;
    db->DOCUMENTS_CheckDocumentRefresh();
    const QString invID = ADCObjects.INVID;
    // The nodes to refresh are collected first: a refresh rebuilds the
    // subtree the walk stands in.
    QList<TYOMRef> refresh;
    WalkDepthFirst(*this, [&](TYOM_Elementar& Node) {
        // Documents branches are left out: they are what gets rebuilt, and no owner is looked for
        // inside them.
        if (dynamic_cast<TYOMDB_Documents*>(&Node)) return false;
        switch (Node.NodeKind()) {
        case yomk_Object:
            if (Node.IsADCINVID(invID)) {
                refresh.append(TYOMRef(&Node));
                return false;
            }
            return true;
        case yomk_MesPoint:
            if (Node.INV_ID() == invID) {
                refresh.append(TYOMRef(&Node));
                return false;
            }
            return true;
        case yomk_Project:
            if (invID == QLatin1String("PROJECT") && Node.PRJ_ID() == ADCObjects.PRJID)
                refresh.append(TYOMRef(&Node));
            return true;
        case yomk_Database:
            if (invID == QLatin1String("DATABASE")) refresh.append(TYOMRef(&Node));
            return true;
        default: return true;
        }
    });
    // An earlier refresh may have removed a collected node; its reference then yields null and is
    // skipped. RefreshDocuments still checks the setting for each node.
    for (const TYOMRef& ref : refresh)
        if (TYOM_Elementar* node = ref.Get()) node->RefreshDocuments();
}

// ---- TYOMDB_Documents ------------------------------------------------------------------------------

void TYOMDB_Documents::DoneRuntime()
{
    // The elements point into the documents: they go first.
    FreeAll();
    ADCObjects.reset();
    inherited::DoneRuntime();
}

QString TYOMDB_Documents::GetUserClassName() const
{
    return GetResString(2857);
}

QString TYOMDB_Documents::GetDetails() const
{
    return QStringLiteral("%1 %2").arg(ADCObjects ? ADCObjects->DocumentCount() : 0).arg(GetResString(4005));
}

// List may be null if only the answer matters, as in Publication_CanSHPExport. Found IDs are
// appended, so existing entries stay.
bool TYOMDB_Documents::GetADCIds(QStringList* List, bool YGFOnly)
{
    const IADCStructureNode* root = ADCObjects ? ADCObjects->Root() : nullptr;
    if (!root) return false;
    QStringList ids;
    const bool any = root->GetFolderDocumentsList(ids, YGFOnly);
    if (List) *List += ids;
    return any && !ids.isEmpty();
}

bool TYOMDB_Documents::Publication_CanSHPExport()
{
    return !IsHiddenMethod(CWT_SHP_Export) && GetADCIds(nullptr, true);
}

void TYOMDB_Documents::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddIconMethod(CWT_StartADCManager, 88, 2843, -1, -1);
    if (Publication_CanSHPExport()) AddIconMethod(CWT_Publication, 150, 2277, -1, -1);
}

// Reads the model's flat document list, not the tree elements, so the result does not depend on
// which folders are shown.
QString TYOMDB_Documents::GetPluginObjects()
{
    QStringList ids;
    if (ADCObjects)
        for (int i = 0; i < ADCObjects->DocumentCount(); ++i)
            if (const IADCDocumentItem* item = ADCObjects->Document(i))
                ids << QString::number(item->ADC_ID());
    return DocumentLines(ids);
}

// The parameters are appended in a fixed sequence with the documents last. The IDs travel in a
// temporary file, even for a single document; a document element passes its ID directly instead.
void TYOMDB_Documents::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    AddPluginDBParams(Line);
    AddPluginProjectParams(Line);
    QStringList ids;
    if (ADCObjects)
        for (int i = 0; i < ADCObjects->DocumentCount(); ++i)
            if (const IADCDocumentItem* item = ADCObjects->Document(i))
                ids << QString::number(item->ADC_ID());
    AddPluginTempFile(ids, Line);
}

// ---- TYOMDB_DocumentElement ------------------------------------------------------------------------

void TYOMDB_DocumentElement::InitRuntime()
{
    inherited::InitRuntime();
    // Stays null until AddStructureElements assigns it, so the methods below all allow for an
    // element without a structure node.
    DocumentStructureNode = nullptr;
    DefaultMethod = CWT_ADCPreview;
}

qint32 TYOMDB_DocumentElement::GetImageIndex() const
{
    return DocumentStructureNode ? DocumentStructureNode->ImageIndex() : 0;
}

QString TYOMDB_DocumentElement::GetUserClassName() const
{
    if (IsDocumentFolder()) return DocumentStructureNode->NodeName();
    if (IsDocument()) return DocumentStructureNode->DocumentItem()->ADC_NAME();
    return QString();
}

QString TYOMDB_DocumentElement::GetHint() const
{
    return IsDocument() ? DocumentStructureNode->DocumentItem()->GetDocumentTypeName() : QString();
}

// True only with a structure node, the document type and an item. Methods that have checked it
// dereference node and item without further tests.
bool TYOMDB_DocumentElement::IsDocument() const
{
    return DocumentStructureNode && DocumentStructureNode->NodeType() == AdcTet_Document &&
           DocumentStructureNode->DocumentItem();
}

bool TYOMDB_DocumentElement::IsDocumentFolder() const
{
    return DocumentStructureNode && DocumentStructureNode->NodeType() == AdcTet_Folder;
}

bool TYOMDB_DocumentElement::IsReadOnly() const
{
    // An element without a structure node counts as read-only.
    return !DocumentStructureNode || DocumentStructureNode->IsReadOnly();
}

qint32 TYOMDB_DocumentElement::ADC_ID() const
{
    // 0 stands for folders and unassigned elements.
    return IsDocument() ? DocumentStructureNode->DocumentItem()->ADC_ID() : 0;
}

IADCDocumentItem* TYOMDB_DocumentElement::GetADCObject() const
{
    return IsDocument() ? DocumentStructureNode->DocumentItem() : nullptr;
}

// Unloads first and then undoes the preparation; keep this order. Folders have no item and are
// left alone.
void TYOMDB_DocumentElement::CloseADCData()
{
    if (IADCDocumentItem* item = GetADCObject()) {
        item->UnLoadData();
        item->UnPrepareData();
    }
}

// A folder answers with its document list, a document with its own ID. With YGFOnly a document of
// a non-graphic type gives false and leaves List unchanged.
bool TYOMDB_DocumentElement::GetADCIds(QStringList* List, bool YGFOnly)
{
    if (IsDocumentFolder()) {
        QStringList ids;
        const bool any = DocumentStructureNode->GetFolderDocumentsList(ids, YGFOnly);
        if (List) *List += ids;
        return any && !ids.isEmpty();
    }
    const IADCDocumentItem* item = GetADCObject();
    if (!item || (YGFOnly && !IsGraphicFileExt(item->ADC_TYPE()))) return false;
    if (List) List->append(QString::number(item->ADC_ID()));
    return true;
}

bool TYOMDB_DocumentElement::Publication_CanSHPExport()
{
    // Offered for folders only; a single graphic document does not qualify, although GetADCIds
    // would accept it.
    return !IsHiddenMethod(CWT_SHP_Export) && IsDocumentFolder() && GetADCIds(nullptr, true);
}

void TYOMDB_DocumentElement::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    if (IsDocument()) CheckADCPreviewOrSpecialMethod(GetADCObject());
    if (DocumentStructureNode) AddIconMethod(CWT_StartADCManager, 88, 2843, -1, -1);
}

bool TYOMDB_DocumentElement::PluginEnable(const TY3_PluginReferenz& Plugin,
                                          const TY3_PluginNodeDesc& NodeDesc)
{
    if (!PluginNodeDescMatches(Plugin, NodeDesc)) return false;
    const QString docType = NodeDesc.GetADCParam();
    // The type filter applies to documents only. Folders, and plugins without a type parameter,
    // pass once the node description matches; for documents "shp" equals "SHP".
    if (!IsDocument() || docType.isEmpty()) return true;
    return GetADCObject()->ADC_TYPE().compare(docType, Qt::CaseInsensitive) == 0;
}

QString TYOMDB_DocumentElement::GetPluginObjects()
{
    if (IsDocument()) return QString::number(DocumentStructureNode->DocumentID()) + DocumentsCRLF;
    if (!IsDocumentFolder()) return QString();
    QStringList ids;
    DocumentStructureNode->GetFolderDocumentsList(ids, false);
    return DocumentLines(ids);
}

void TYOMDB_DocumentElement::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    AddPluginDBParams(Line);
    AddPluginProjectParams(Line);
    if (IsDocument()) {
        const QString id = QString::number(DocumentStructureNode->DocumentID());
        // Text and Arguments hold the same command line in two forms and must be extended
        // together: ID 42 adds " 42" to one and "42" to the other.
        Line.Text += QLatin1Char(' ') + id;
        Line.Arguments << id;
        return;
    }
    QStringList ids;
    // An element that is neither document nor folder still passes its list, which is then empty.
    if (IsDocumentFolder()) DocumentStructureNode->GetFolderDocumentsList(ids, false);
    AddPluginTempFile(ids, Line);
}

// Hands the refresh to the object above, because the branch is only rebuilt as a whole. This
// element belongs to that branch, so nothing should use it after the call.
void TYOMDB_DocumentElement::RefreshDocuments()
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    TYOM_Elementar* owner = GetDocumentsOwnerNode();
    if (owner && ShowsDocumentsOn(db, owner->GetADCLinkObjType())) owner->RefreshDocuments();
}

// A folder returns itself, a document its direct parent folder. A document right under the
// documents node has no folder and gives null.
TYOMDB_DocumentElement* TYOMDB_DocumentElement::GetDocumentFolder()
{
    if (IsDocumentFolder()) return this;
    auto* parent = dynamic_cast<TYOMDB_DocumentElement*>(ParentKnoten());
    return parent && parent->IsDocumentFolder() ? parent : nullptr;
}

// ---- Object choice ---------------------------------------------------------------------------------

QString TYOMDB_ObjectsSelection::GetUserClassName() const
{
    return GetResString(3027);
}

QString TYOMDB_ObjectsSelectionSingle::GetUserClassName() const
{
    return GetResString(3028);
}

QString TYOMDB_ObjectsSelectionGroup::GetUserClassName() const
{
    return GetResString(3029);
}

// Checks direct children only and skips elements without an item. Null means the document is not
// in this selection yet.
TYOMDB_ObjectsSelectionDocElement* TYOMDB_ObjectsSelectionDoc::HasADCID(qint32 AADC_ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* element = dynamic_cast<TYOMDB_ObjectsSelectionDocElement*>(AtQuarvo(i));
            element && element->ADCObject && element->ADCObject->ADC_ID() == AADC_ID)
            return element;
    return nullptr;
}

void TYOMDB_ObjectsSelectionDocElement::DoneRuntime()
{
    // The item is released before the base class cleans up; the methods below cope with the empty
    // pointer.
    ADCObject.reset();
    inherited::DoneRuntime();
}

qint32 TYOMDB_ObjectsSelectionDocElement::GetImageIndex() const
{
    // 228 is the image for an element without an item.
    return ADCObject ? ADCObject->GetTreeViewImageIndex() : 228;
}

QString TYOMDB_ObjectsSelectionDocElement::GetUserClassName() const
{
    return ADCObject ? ADCObject->ADC_NAME() : QString();
}

QString TYOMDB_ObjectsSelectionDocElement::GetHint() const
{
    return ADCObject ? ADCObject->GetDocumentTypeName() : QString();
}

// Same order as in TYOMDB_DocumentElement: unload, then undo the preparation.
void TYOMDB_ObjectsSelectionDocElement::CloseADCData()
{
    if (ADCObject) {
        ADCObject->UnLoadData();
        ADCObject->UnPrepareData();
    }
}

void TYOMDB_ObjectsSelectionDocElement::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    // An empty item is allowed, as the called method returns at once on null. Unlike a structure
    // element, this one adds no manager entry of its own.
    CheckADCPreviewOrSpecialMethod(ADCObject.get());
}
