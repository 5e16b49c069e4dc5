// The element base's data access: every question about data goes to the
// nearest object frame above the element; outside a frame the answer is
// neutral. The frame query's result for one frame object, and the
// archive documents of an element.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"

// ---- Forwarding to the object frame ---------------------------------------------------------------

TYClass_MesdataInvidList* TYClass_GraphicElementar::DATA_GetMesdataInvidList() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetMesdataInvidList() : nullptr;
}

QString TYClass_GraphicElementar::GetDATA_ProjectID() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetProjectID() : QString();
}

TYClass_Database* TYClass_GraphicElementar::GetDATA_Database() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetDatabase() : nullptr;
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::GetDATA_FirstObject() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetFirstObject() : nullptr;
}

QString TYClass_GraphicElementar::DATA_GetFirstObjectIdent() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetFirstObjectIdent() : QString();
}

qint32 TYClass_GraphicElementar::GetDATA_ObjectCount() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetObjectCount() : 0;
}

QString TYClass_GraphicElementar::DATA_GetSelectedObjectINVID() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetSelectedObjectINVID() : QString();
}

void TYClass_GraphicElementar::DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                                       QString& ObjectID) const
{
    // Cleared before the frame is asked, so that a frame that answers only
    // part of it leaves no stale values.
    Kind = 0;
    MesPointID.clear();
    ObjectID.clear();
    if (const IQuarvoObjectFrame* frame = GetObjectFrame())
        frame->DATA_GetFrameObjectInfo(ObjectIndex, Kind, MesPointID, ObjectID);
}

void TYClass_GraphicElementar::DATA_AddObjectIDs(QStringList& List) const
{
    if (const IQuarvoObjectFrame* frame = GetObjectFrame()) frame->DATA_AddObjectIDs(List);
}

QString TYClass_GraphicElementar::DATA_GetObjectName(qint32 ObjectIndex) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetObjectName(ObjectIndex) : QString();
}

QString TYClass_GraphicElementar::DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectIndex,
                                                            qint32 MesPointIndex) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetMessPointNameHint(DataSourceType, ObjectIndex, MesPointIndex) : QString();
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_GetObject(qint32 ObjectIndex) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetObject(ObjectIndex) : nullptr;
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_TryLoadLocation(const QString& PRJID,
                                                                           const QString& LOCID)
{
    IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_TryLoadLocation(PRJID, LOCID) : nullptr;
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_GetDBQuarvoObject() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame && GetDATA_Database() ? frame->DATA_GetDBQuarvoObject() : nullptr;
}

void TYClass_GraphicElementar::DATA_AddQueryDataSources(QStringList& List) const
{
    if (const IQuarvoObjectFrame* frame = GetObjectFrame()) frame->DATA_AddQueryDataSources(List);
}

TYClass_YQSingleQuery* TYClass_GraphicElementar::DATA_GetSourceQuery(const QString& SourceName) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetSourceQuery(SourceName) : nullptr;
}

TYClass_YQFrameQuery* TYClass_GraphicElementar::DATA_GetFrameQuery() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetFrameQuery() : nullptr;
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_NeedObject(qint32 ObjectIndex) const
{
    if (TYClass_LoadedQuarvoObject* object = DATA_GetObject(ObjectIndex)) return object;
    return DATA_GetDBQuarvoObject();
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_GetElementOrDBQuarvoObject() const
{
    if (TYClass_LoadedQuarvoObject* object = DATA_GetObject()) return object;
    return DATA_GetDBQuarvoObject();
}

void TYClass_GraphicElementar::DATA_GetFrameObjectID(qint32 ObjectIndex, quint8& Kind,
                                                     QString& ObjectID) const
{
    QString mesPoint;
    DATA_GetFrameObjectInfo(ObjectIndex, Kind, mesPoint, ObjectID);
}

QString TYClass_GraphicElementar::DATA_GetMesPointINVID(qint32 ObjectIndex) const
{
    quint8 kind = 0;
    QString mesPoint, object;
    DATA_GetFrameObjectInfo(ObjectIndex, kind, mesPoint, object);
    return mesPoint;
}

TLoadedSingleQueryResult* TYClass_GraphicElementar::DATA_FrameQueryResultNeeded(
    TYClass_YQSingleQuery& YQSingleQuery, quint8 ActFrameObjectType, const QString& ActFrameObjectID,
    const QStringList* AOptionalFieldList, bool UseDistinct)
{
    TYClass_Database* database = GetDATA_Database();
    TYClass_YQFrameQuery* frameQuery = DATA_GetFrameQuery();
    if (!database || !frameQuery) return nullptr;
    try {
        return frameQuery->CurrentFrameResultNeeded(*database, YQSingleQuery, ActFrameObjectType,
                                                    ActFrameObjectID, AOptionalFieldList, UseDistinct,
                                                    INFO_UnitSystem(), 0);
    } catch (const EPlatformError& E) {
        // The calculation goes on: the element then has no data.
        INFO_AddGraphicException(E);
        return nullptr;
    }
}

// ---- The problem report of frame elements -------------------------------------------------------------

void TYClass_GraphicElementar::GetProblemInfoFrameObjects(TYL_ProblemInfo& ProblemInfo)
{
    ProblemInfo.TheProblem = TYL_NoProblem;
    ProblemInfo.TheLoesung = 0;
    ProblemInfo.TheProblemStr.clear();
    ProblemInfo.TheLoesungStr.clear();
    if (!GetDATA_Database()) {
        ProblemInfo.TheProblem = 1184;
        ProblemInfo.TheLoesung = 3253;
        return;
    }
    if (Runtime.CalcOK) return;
    // The messages of the calculation's error codes; 2 and unknown codes
    // have none of their own.
    struct TCalcErrorMessage {
        quint8 Error;
        quint16 Problem, Solution;
    };
    static constexpr TCalcErrorMessage kMessages[] = {
        {1, 1194, 1195}, {3, 1189, 1190},  {4, 1191, 1188},  {5, 1192, 1190},
        {7, 1235, 1236}, {10, 1312, 1313}, {11, 1588, 1589},
    };
    for (const TCalcErrorMessage& m : kMessages)
        if (m.Error == Runtime.CalcError) {
            ProblemInfo.TheProblem = m.Problem;
            ProblemInfo.TheLoesung = m.Solution;
        }
}

// ---- Archive documents ------------------------------------------------------------------------------

TY_Quarvo* TYClass_GraphicElementar::DOCUMENTS_GetADCObjectsCache() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetDocumentsCache() : nullptr;
}

void TYClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(TGraphPictureADCLink ALinkType,
                                                        const QString& BasicINVID, const QString& MesINVID,
                                                        QString& PRJID, QString& INVID)
{
    PRJID = BasicINVID.left(6);
    switch (ALinkType) {
    case gpadcl_database:
        PRJID = QStringLiteral("DBDEF");
        INVID = QStringLiteral("DATABASE");
        break;
    case gpadcl_project: INVID = QStringLiteral("PROJECT"); break;
    case gpadcl_location: INVID = BasicINVID; break;
    case gpadcl_invid: INVID = MesINVID.isEmpty() ? BasicINVID : MesINVID; break;
    }
}

bool TYClass_GraphicElementar::DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink ALinkType,
                                                           TADCGraphicADCs& GraphicADCs)
{
    Q_UNUSED(ALinkType);
    if (!DOCUMENTS_GetADCObjectsCache()) return false;
    GraphicADCs.ActProblemMsgID = 2954;
    GraphicADCs.ActProblem = GetResString(2954);
    if (!GetDATA_Database()) return false;
    // Reading a database's document tables into the cache is the document
    // archive's; without it no database offers documents to a graphic.
    GraphicADCs.ActProblemMsgID = 2955;
    GraphicADCs.ActProblem = GetResString(2955);
    return false;
}

void TYClass_GraphicElementar::DOCUMENTS_PrepareADCList(const QString& ADCSourceName,
                                                        TADCGraphicADCs& GraphicADCs)
{
    Q_UNUSED(ADCSourceName);
    Q_UNUSED(GraphicADCs);
    // Nothing without the documents of a prepared owner in the cache.
}

void TYClass_GraphicElementar::DOCUMENTS_CacheADCDATA(TY_Quarvo* ADCObject)
{
    Q_UNUSED(ADCObject);
}

void TYClass_GraphicElementar::DOCUMENTS_FindCachedADCDATA(TY_Quarvo* ADCObject)
{
    Q_UNUSED(ADCObject);
}
