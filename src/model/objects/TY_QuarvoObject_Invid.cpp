// INVID_ and TRC_: the inventory IDs of a location and its measuring points
// (project ID, location number as four digits, investigation type, number
// of the point as three digits) and the translation driver numbers.
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/objects/TY_QuarvoObject.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// The number of the measuring point (characters 14 to 16); 0 when it is none.
qint32 PointNumberOf(const QString& AInvID)
{
    qint32 n = 0;
    return TQuarvoInvid::TryNumberOf(AInvID, n) && n > 0 ? n : 0;
}

}  // namespace

QString TYClass_QuarvoObject::INVID_GetLocationInvType() const
{
    const TYClass_TableStructure* general = TABLES_FindGenDataStructure();
    return general ? general->GetDescription()->Tab_InvestigationType() : QStringLiteral("???");
}

QString TYClass_QuarvoObject::INVID_GetTableInvType(int ATableType) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATableType);
    return s ? s->GetDescription()->Tab_InvestigationType() : QString();
}

QString TYClass_QuarvoObject::INVID_GetLocationINVID() const
{
    return TQuarvoInvid(ProjectID(), ObjectID(), INVID_GetLocationInvType()).Text();
}

QString TYClass_QuarvoObject::TABLES_GetNewInvID(const TYClass_Table& ATable, int AInvIDFieldIndex) const
{
    qint32 highest = 0;
    if (AInvIDFieldIndex >= 0)
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            highest = qMax(highest, PointNumberOf(ATable.GetRecord(i)->GetValue(AInvIDFieldIndex)));
    return TQuarvoInvid(ProjectID(), ObjectID(), ATable.Description()->Tab_InvestigationType(), highest + 1)
        .Text();
}

QString TYClass_QuarvoObject::TABLES_GetNewInvID(const TYClass_Table& ATable) const
{
    return TABLES_GetNewInvID(ATable, ATable.FindFieldIndex(QStringLiteral("INVID")));
}

bool TYClass_QuarvoObject::TABLES_GetInvIdByRecId(int ATableType, qint32 ARecordID, QString& AInvID) const
{
    AInvID.clear();
    if (ATableType == 1) {
        AInvID = INVID_GetLocationINVID();
        return true;
    }
    const TYClass_Table* table = TABLES_FindTableByType(ATableType);
    if (!table) return false;
    const int field = table->FindFieldIndex(QStringLiteral("INVID"));
    for (int i = 0; i < table->GetRecordCount() && field >= 0; ++i) {
        const TYClass_Record* record = table->GetRecord(i);
        if (record->RecordID != ARecordID) continue;
        AInvID = record->GetValue(field);
        return AInvID.size() == 16;
    }
    return false;
}

QString TYClass_QuarvoObject::INVID_GetINVIDByDataSourcePosition(int ADataSourceType, int APosition) const
{
    if (ADataSourceType == 1) return INVID_GetLocationINVID();
    if (ADataSourceType != 8 && ADataSourceType != 9) return QString();
    const TYClass_Table* table = TABLES_FindTableByType(ADataSourceType);
    const TYClass_Record* record = table ? table->FindRecord(APosition - 1) : nullptr;
    return record ? record->GetValue(QStringLiteral("INVID")) : QString();
}

QString TYClass_QuarvoObject::INVID_GetLongName(const QString& AInvID)
{
    if (AInvID == INVID_GetLocationINVID()) return GENDATA_GetLongName();
    QString name;
    auto pointName = [&](int ATableType) {
        const TYClass_Table* table = TABLES_FindWellTableByType(ATableType);
        if (!table) return;
        int index = -1;
        const TYClass_Record* record = table->FindRecordByINVID(AInvID, index);
        if (!record) return;
        name = record->GetValue(QStringLiteral("INVNAME")) + QStringLiteral(" (") +
               record->GetValue(QStringLiteral("INVZBEG")) + QStringLiteral(" - ") +
               record->GetValue(QStringLiteral("INVZEND")) + QLatin1Char(')');
    };
    pointName(WELL_HasVersions() ? 31 : 8);
    // A sample of that INVID wins over a filter.
    pointName(9);
    return name.isEmpty() ? GENDATA_GetLongName() : name;
}

QString TYClass_QuarvoObject::INVID_GetLongNameByDataSourcePosition(int ADataSourceType, int APosition)
{
    const QString invid = INVID_GetINVIDByDataSourcePosition(ADataSourceType, APosition);
    return invid.isEmpty() ? QString() : INVID_GetLongName(invid);
}

void TYClass_QuarvoObject::INVID_GetInvIDList(int AWhat, QStringList& AList)
{
    auto line = [](const QString& name, const QString& invid) {
        return name + QLatin1Char('\t') + QLatin1Char('[') + invid + QLatin1Char(']');
    };
    if (AWhat == 1) {
        const QString invid = INVID_GetLocationINVID();
        AList.append(line(GENDATA_GetLongName(), invid));
        return;
    }
    if (AWhat != 2 && AWhat != 3) return;
    const TYClass_Table* table = TABLES_FindTableByType(AWhat == 2 ? 8 : 9);
    if (!table) return;
    const int field = table->FindFieldIndex(QStringLiteral("INVID"));
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const QString invid = field >= 0 ? table->GetRecord(i)->GetValue(field) : QString();
        AList.append(line(INVID_GetLongName(invid), invid));
    }
}

void TYClass_QuarvoObject::INVID_PrepareINVIDs(int ATableType, const QString& AFrameINVID,
                                               QList<TInvIDEntry>& AList, const QString& ASelection,
                                               bool AExclude, const QString& AKinds,
                                               const QString& AKindsField)
{
    const TYClass_TableStructure* structure = TABLES_FindDataStructure(ATableType);
    TYClass_Table* table = structure ? TABLES_FindTableByType(ATableType) : nullptr;
    if (!table || table->GetRecordCount() == 0) return;
    const QStringList kinds = AKinds.isEmpty() ? QStringList() : AKinds.split(QLatin1Char(','));
    // A kind passes unless (with exclude) it is listed or (without) it is not.
    auto passesKinds = [&](const QString& kind) {
        return kinds.isEmpty() || kinds.contains(kind) != AExclude;
    };
    if (ATableType == 1) {
        const QString location = INVID_GetLocationINVID();
        if (!AFrameINVID.isEmpty() && AFrameINVID != location) return;
        if (!kinds.isEmpty() && !AKindsField.isEmpty() && !passesKinds(GENDATA_GetFieldContent(AKindsField)))
            return;
        AList.append({location, nullptr});
        return;
    }
    if (ATableType != 8 && ATableType != 9) return;
    const int invidField = table->FindFieldIndex(QStringLiteral("INVID"));
    const int kindField = AKindsField.isEmpty() ? table->FieldDefs()->GetFirstPrimarySignField()
                                                : table->FindFieldIndex(AKindsField);
    // The condition is prepared once for all rows; one that cannot be
    // prepared selects no row.
    int_OpParams elements;
    QString prepared;
    bool selectionValid = true;
    if (!ASelection.isEmpty()) {
        try {
            PrepareRecordSelection(table->FieldDefs(), quarft_Text, ASelection, prepared, elements);
        } catch (const EPlatformError&) {
            selectionValid = false;
        }
    }
    auto selected = [&](const TYClass_Record* record) {
        if (ASelection.isEmpty()) return true;
        if (!selectionValid) return false;
        bool hadEmpty = false;
        try {
            return EvaluatePreparedSelection(prepared, elements, record, QString(), nullptr, false, true,
                                             hadEmpty, QLatin1Char('%'), QLatin1Char('_')) &&
                   !hadEmpty;
        } catch (const EPlatformError&) {
            return false;
        }
    };
    for (int i = 0; i < table->GetRecordCount() && invidField >= 0; ++i) {
        TYClass_Record* record = table->GetRecord(i);
        const QString invid = record->GetValue(invidField);
        if (invid.isEmpty()) continue;
        if (!AFrameINVID.isEmpty() && AFrameINVID != invid) continue;
        if (!kinds.isEmpty() && !passesKinds(kindField >= 0 ? record->GetValue(kindField) : QString()))
            continue;
        if (!selected(record)) continue;
        AList.append({invid, record});
    }
}

void TYClass_QuarvoObject::INVID_PrepareINVIDs(int ATableType, QList<TInvIDEntry>& AList)
{
    INVID_PrepareINVIDs(ATableType, QString(), AList, QString(), false, QString(), QString());
}

void TYClass_QuarvoObject::CheckNewINVIDArguments(const QString& ANewProjectID, qint32 ANewObjectID)
{
    // An INVID keeps its layout only with a six-character project and an
    // object number of four digits: anything else would shift every later
    // character and make the point unreadable by position.
    if (ANewProjectID.size() != 6) throw EQuarvoError::CreateRes(2005);
    if (ANewObjectID < -1 || ANewObjectID > 9999)
        throw EQuarvoError::CreateStr(GetResString(3374) + QStringLiteral(": ") +
                                      QString::number(ANewObjectID));
}

void TYClass_QuarvoObject::INVID_ChangeTableINVID(int ATableType, const QString& ANewProjectID,
                                                  qint32 ANewObjectID, const QString& ANewInvType)
{
    CheckNewINVIDArguments(ANewProjectID, ANewObjectID);
    const qint32 object = ANewObjectID < 0 ? ObjectID() : ANewObjectID;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(ATableType)) {
        TYClass_Table* table = TABLES_FindTable(s->StructureDescriptor());
        if (!table) continue;
        const int field = table->FindFieldIndex(QStringLiteral("INVID"));
        if (field < 0) continue;
        const QString type =
            ANewInvType.isEmpty() ? s->GetDescription()->Tab_InvestigationType() : ANewInvType;
        for (int i = 0; i < table->GetRecordCount(); ++i) {
            TYClass_Record* record = table->GetRecord(i);
            const QString old = record->GetValue(field);
            if (old.isEmpty()) continue;
            record->SetValueCheckUpdate(field,
                                        TQuarvoInvid::MovedToLocation(old, ANewProjectID, object, type));
        }
    }
}

void TYClass_QuarvoObject::INVID_ChangeASBINVID(const QString& ANewProjectID, qint32 ANewObjectID)
{
    CheckNewINVIDArguments(ANewProjectID, ANewObjectID);
    for (int type : {6, 8, 29, 31})
        INVID_ChangeTableINVID(type, ANewProjectID, ANewObjectID, QString());
}

void TYClass_QuarvoObject::INVID_ChangePRBINVID(const QString& ANewProjectID, qint32 ANewObjectID)
{
    CheckNewINVIDArguments(ANewProjectID, ANewObjectID);
    INVID_ChangeTableINVID(9, ANewProjectID, ANewObjectID, QString());
    if (auto* ground =
            QuarvoCast<TYClass_UGL_ObjectGroundDescription>(TABLES_FindTableClassData(quint16(1270))))
        ground->UGL_Boreholes()->ChangeSamplesINVID(ANewProjectID,
                                                    ANewObjectID < 0 ? ObjectID() : ANewObjectID);
}

void TYClass_QuarvoObject::INVID_ChangeINVID(const QString& ANewProjectID, qint32 ANewObjectID)
{
    CheckNewINVIDArguments(ANewProjectID, ANewObjectID);
    Params()->SetProjectID(ANewProjectID);
    if (ANewObjectID >= 0) Params()->SetLocationID(quint32(ANewObjectID));
    Params()->SetINVID(INVID_GetLocationINVID());
    INVID_ChangeASBINVID(ANewProjectID, ANewObjectID);
    INVID_ChangePRBINVID(ANewProjectID, ANewObjectID);
}

void TYClass_QuarvoObject::INVID_ChangeObject(const QString& AInvID, const QString& ANewProjectID,
                                              QString& AResult, qint32 ANewObjectID)
{
    AResult = TQuarvoInvid::MovedToLocation(AInvID, ANewProjectID, qMax(0, ANewObjectID));
}

void TYClass_QuarvoObject::INVID_ChangeObject(const QString& AInvID, QString& AResult) const
{
    INVID_ChangeObject(AInvID, ProjectID(), AResult, ObjectID());
}

void TYClass_QuarvoObject::INVID_ListChangeObject(QStringList& AList, const QString& ANewProjectID,
                                                  qint32 ANewObjectID)
{
    for (QString& line : AList) {
        QString changed;
        INVID_ChangeObject(line, ANewProjectID, changed, ANewObjectID);
        line = changed;
    }
}

void TYClass_QuarvoObject::INVID_ChangeLinks(const QString& ANewProjectID, qint32 ANewObjectID)
{
    CheckNewINVIDArguments(ANewProjectID, ANewObjectID);
    const qint32 object = ANewObjectID < 0 ? ObjectID() : ANewObjectID;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(12)) {
        TYClass_Table* table = TABLES_FindTable(s->StructureDescriptor());
        if (!table) continue;
        for (int i = 0; i < table->GetRecordCount(); ++i) {
            TYClass_Record* record = table->GetRecord(i);
            const QString linked = record->GetValue(2);
            if (!linked.isEmpty())
                record->SetValueCheckUpdate(2, TQuarvoInvid::MovedToLocation(linked, ANewProjectID, object));
            const QString other = record->GetValue(3);
            if (!other.isEmpty())
                record->SetValueCheckUpdate(3, TQuarvoInvid::MovedToProject(other, ANewProjectID));
        }
    }
}

qint32 TYClass_QuarvoObject::TRC_GetDrvNumb(const QString& ADescriptor) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADescriptor);
    return s ? s->GetDescription()->Tab_Language() : GetLanguageID();
}

qint32 TYClass_QuarvoObject::TRC_GetASBDrvNumb() const
{
    // The well design table: its working table of pipes and fittings.
    return TRC_GetDrvNumb(TABLES_FindDataStructureDesc(WELL_HasVersions() ? 29 : 6));
}

quint8 TYClass_QuarvoObject::TRC_GetPRBDrvNumb() const
{
    return quint8(TRC_GetDrvNumb(TABLES_FindDataStructureDesc(9)));
}
