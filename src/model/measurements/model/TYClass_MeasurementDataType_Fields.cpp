// The field scheme of a measurement record, the field lists of its tables,
// the relation records of a tree and the default-values lines.
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/records/IQuarvoRecord.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

namespace {

// The installed system structures, else the built-in ones made once here.
const TYClass_SystemStructures& MeasurementSystemStructures()
{
    // The installed structures are asked for on each call, so they take over as soon as they
    // exist, even if the built-in ones were made earlier. Pointers into the result should
    // therefore not be kept across an installation.
    if (const TYClass_SystemStructures* s = QuarvoSystemStructures()) return *s;
    static const QuarvoPtr<TYClass_SystemStructures> own = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    return *own;
}

const TYClass_FieldDefs* MeasurementSystemFields(const char* ADescriptor)
{
    // An unknown descriptor gives null, which the callers test before they use the list.
    const TYClass_TableStructure* s =
        MeasurementSystemStructures().GetSystemStructure(QString::fromLatin1(ADescriptor));
    return s ? s->FieldDefs() : nullptr;
}

// Appends copies in the order of the source structure, whatever the order of ANames. An empty name
// list means the full structure, so a caller that wants no fields must not call this at all.
void AppendSystemFields(TYClass_FieldDefs* ATarget, const char* ADescriptor, const QStringList& ANames = {})
{
    const TYClass_FieldDefs* source = MeasurementSystemFields(ADescriptor);
    if (!source) return;
    for (int i = 0; i < source->Count(); ++i) {
        const TYClass_FieldDef* f = source->Field(i);
        if (f && (ANames.isEmpty() || ANames.contains(f->Field_Name(), Qt::CaseInsensitive)))
            ATarget->AddClassCopyToCollection(f);
    }
}

// Writes one row with the columns ID, parent ID, sort number, kind, name, root descriptor and
// GUID. The callers use kind 1 for the root data type, 2 for a group and 3 for a subtype.
void AppendRelation(TYDO_DF_ExecuteCommand& ACmd, qint32 AID, qint32 AParent, qint32 ASort, qint32 AType,
                    const QString& AName, const QString& ARoot, const QString& AGUID)
{
    TYDO_DF_DataRecord* r = ACmd.AppendRecord(AID);
    r->SetIntValue(0, AID);
    r->SetIntValue(1, AParent);
    r->SetIntValue(2, ASort);
    r->SetIntValue(3, AType);
    r->SetStringValue(4, AName);
    r->SetStringValue(5, ARoot);
    r->SetStringValue(6, AGUID);
}

// Numbers the tree depth first and returns the next free ID. With the root at 100, its first group
// gets 101, the first subtype there 102, and the groups below that subtype start at 103 before the
// next sibling has its turn.
qint32 AppendTreeRelations(TYClass_MeasurementDataType& ADataType, qint32 AOwnID, const QString& ARoot,
                           TYDO_DF_ExecuteCommand& ACmd, qint32 ANextID)
{
    const TYClass_MeasurementDataTypeGroups* groups = ADataType.MeasurementDataTypeGroups();
    for (int g = 0; g < groups->Count(); ++g) {
        const TYClass_MeasurementDataTypeGroup* group = groups->Group(g);
        if (!group) continue;
        const qint32 groupID = ANextID++;
        // The sort number comes from the position in the list, so a null group leaves a gap there
        // but uses up no ID.
        AppendRelation(ACmd, groupID, AOwnID, g + 1, 2, group->Name(), ARoot, group->GUID());
        const TYClass_MeasurementDataTypes* types = group->MeasurementDataTypes();
        for (int i = 0; i < types->Count(); ++i) {
            TYClass_MeasurementDataType* sub = types->DataType(i);
            if (!sub) continue;
            const qint32 subID = ANextID++;
            AppendRelation(ACmd, subID, groupID, i + 1, 3, sub->Descriptor(), ARoot, sub->GUID());
            // The returned ID must be carried on; otherwise the next sibling would reuse numbers
            // given out inside this subtree.
            ANextID = AppendTreeRelations(*sub, subID, ARoot, ACmd, ANextID);
        }
    }
    return ANextID;
}

}  // namespace

// Has to follow a change to the parameters or their names that is made directly in the groups. It
// is const because it drops nothing but the cached index, which the next lookup builds again.
void TYClass_MeasurementDataType::MESPARAM_Changed() const
{
    FParamIndexValid = false;
    FParamIndex.clear();
}

// Returns the zero-based position counted through all groups, without regard to case, or -1.
// Record indexes are higher by MESPARAM_DATATYPE_ParameterStart, which the callers add.
int TYClass_MeasurementDataType::FindParamPosition(const QString& AName) const
{
    const TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    const QString key = AName.toUpper();
    if (FParamIndexValid) {
        const auto it = FParamIndex.constFind(key);
        // A hit is checked against the field: a list changed behind the index
        // without MESPARAM_Changed is indexed anew.
        if (it != FParamIndex.constEnd()) {
            const TYClass_FieldDef* f = groups->ParamAt(*it);
            if (f && f->Field_Name().compare(AName, Qt::CaseInsensitive) == 0) return *it;
        } else if (FParamIndex.size() == groups->ParamCount()) {
            return -1;
        }
    }
    FParamIndex.clear();
    int pos = 0, found = -1;
    // The walk runs to the end even after a match, because the index must cover the parameters
    // behind it too.
    groups->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // The first field of a name wins, as a scan would find it.
        const QString name = f.Field_Name().toUpper();
        if (!FParamIndex.contains(name)) FParamIndex.insert(name, pos);
        if (found < 0 && name == key) found = pos;
        ++pos;
    });
    // With duplicate names the sizes differ and every miss scans again.
    FParamIndexValid = true;
    return found;
}

// Gives the position in the full record scheme, whereas the index from
// FIELDDEFS_DATTYPE_FindFieldDef counts extension fields from 0. The first extension field is thus
// moved from 0 to mrf_PARSMPID; standard fields and parameters keep their index.
int TYClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldIndex(const QString& AName) const
{
    int index = -1;
    if (!FIELDDEFS_DATTYPE_FindFieldDef(AName, index)) return -1;
    // FIELDDEFS_DATTYPE_FindFieldDef gives an extension field's position
    // within its own structure; the scheme places it after the six fields.
    if (index < MESPARAM_DATATYPE_ParameterStart && MeasurementSystemFields("MESREGEXT") &&
        MeasurementSystemFields("MESREGEXT")->FindFieldDef(AName) &&
        !(MeasurementSystemFields("DATTABS") && MeasurementSystemFields("DATTABS")->FindFieldDef(AName)))
        index += mrf_PARSMPID;
    return index;
}

// Standard fields win over extension fields, and both win over parameters. A parameter with the
// name of a standard field is therefore hidden here, though MESPARAM_DATTYPE_FindFieldDef still
// finds it.
TYClass_FieldDef* TYClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName,
                                                                              int& AIndex) const
{
    AIndex = -1;
    if (const TYClass_FieldDefs* dattabs = MeasurementSystemFields("DATTABS"))
        if (TYClass_FieldDef* f = dattabs->FindFieldDef(AName, AIndex)) return f;
    if (const TYClass_FieldDefs* ext = MeasurementSystemFields("MESREGEXT"))
        if (TYClass_FieldDef* f = ext->FindFieldDef(AName, AIndex)) return f;
    const int pos = FindParamPosition(AName);
    if (pos < 0) {
        // The searches above were given AIndex as well, so it is set back to the value that stands
        // for not found.
        AIndex = -1;
        return nullptr;
    }
    AIndex = MESPARAM_DATATYPE_ParameterStart + pos;
    return MeasurementParameterGroups()->ParamAt(pos);
}

TYClass_FieldDef* TYClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& AName) const
{
    int index = -1;
    return FIELDDEFS_DATTYPE_FindFieldDef(AName, index);
}

// Searches the parameters alone; a standard field name such as SMPNAME gives null unless a
// parameter has that name.
TYClass_FieldDef* TYClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDef(const QString& AName) const
{
    const int pos = FindParamPosition(AName);
    return pos < 0 ? nullptr : MeasurementParameterGroups()->ParamAt(pos);
}

TYClass_FieldDef* TYClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByIndex(int AIndex) const
{
    // Expects a record index, not a parameter position; the standard and extension fields below
    // the start give null.
    if (AIndex < MESPARAM_DATATYPE_ParameterStart) return nullptr;
    return MeasurementParameterGroups()->ParamAt(AIndex - MESPARAM_DATATYPE_ParameterStart);
}

TYClass_FieldDef* TYClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByParamID(quint32 AID) const
{
    return MeasurementParameterGroups()->MESPARAM_FindFieldDefByParamID(AID);
}

int TYClass_MeasurementDataType::MESPARAM_DATTYPE_FindDEPTHFieldIndex() const
{
    // DEPTH is preferred to GDEPTH wherever the two stand in the groups, and the result is a
    // record index.
    for (const char* name : {"DEPTH", "GDEPTH"}) {
        const int pos = FindParamPosition(QString::fromLatin1(name));
        if (pos >= 0) return MESPARAM_DATATYPE_ParameterStart + pos;
    }
    return -1;
}

QString TYClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldName() const
{
    const TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    // The first group that names an offset field decides; later groups are not asked.
    for (int g = 0; g < groups->Count(); ++g)
        if (const TYClass_MeasurementParameterGroup* group = groups->Group(g))
            if (const QString name = group->ParamDefs()->GetOffsetFieldName(); !name.isEmpty()) return name;
    return QString();
}

int TYClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldIndex() const
{
    const QString name = MESPARAM_DATTYPE_GetOffsetFieldName();
    return name.isEmpty() ? -1 : FIELDDEFS_DATTYPE_FindFieldIndex(name);
}

TYClass_FieldDef* TYClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetField() const
{
    const QString name = MESPARAM_DATTYPE_GetOffsetFieldName();
    return name.isEmpty() ? nullptr : MESPARAM_DATTYPE_FindFieldDef(name);
}

int TYClass_MeasurementDataType::MESPARAM_DATATYPE_FieldDefsByFieldList(TYClass_FieldDefs* AFieldDefs,
                                                                        const QStringList& AFieldList) const
{
    if (!AFieldDefs) return 0;
    int count = 0;
    // The names are compared with their case here, unlike in the lookups by name. Copies are
    // appended in parameter order, not in the order of AFieldList, and the return value counts
    // what was added, so names without a parameter show up as a lower count.
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        if (!AFieldList.contains(f.Field_Name())) return;
        AFieldDefs->AddClassCopyToCollection(&f);
        ++count;
    });
    return count;
}

void TYClass_MeasurementDataType::MESPARAM_DATTYPE_BuildGridFields(const QStringList& AFieldNames,
                                                                   QList<int>& AGridFields,
                                                                   const QString& AGroup) const
{
    const TYClass_MeasurementParameterGroup* group =
        AGroup.isEmpty() ? nullptr : [&]() -> const TYClass_MeasurementParameterGroup* {
        const TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
        for (int g = 0; g < groups->Count(); ++g)
            if (const TYClass_MeasurementParameterGroup* each = groups->Group(g);
                each && each->Descriptor().compare(AGroup, Qt::CaseInsensitive) == 0)
                return each;
        return nullptr;
    }();
    // A group that was asked for but does not exist adds nothing, whereas an empty group name
    // switches the filter off.
    if (!AGroup.isEmpty() && !group) return;
    for (const QString& name : AFieldNames) {
        // With a group set, names outside its parameters drop out, which includes standard fields
        // the group does not hold. The result follows the order of AFieldNames, and a name given
        // twice appears twice.
        if (group && !group->ParamDefs()->HasField(name)) continue;
        const int index = FIELDDEFS_DATTYPE_FindFieldIndex(name);
        if (index >= 0) AGridFields.append(index);
    }
}

QString TYClass_MeasurementDataType::MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AFieldName) const
{
    const TYClass_FieldDef* f = MESPARAM_DATTYPE_FindFieldDef(AFieldName);
    return f ? f->Field_Long() : QString();
}

void TYClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TYClass_FieldDefs* AFieldDefs,
                                                                         TDataTypeFieldListType AType) const
{
    if (!AFieldDefs) return;
    // The target is emptied first, so the result replaces its content. The system fields come
    // before the parameters, and positions in the complete list depend on that order.
    AFieldDefs->FreeAll();
    switch (AType) {
    case dtfltp_CompleteTable:
        AppendSystemFields(AFieldDefs, "DATTABS");
        AppendSystemFields(AFieldDefs, "MESREGEXT");
        break;
    case dtfltp_DatabaseTable: AppendSystemFields(AFieldDefs, "DATTABS"); break;
    case dtfltp_UserParameters: {
        QStringList names;
        if (Option_WithName()) names << QStringLiteral("SMPNAME");
        if (Option_WithDateTime()) names << QStringLiteral("SMPDATE");
        if (Option_WithDateTime() && Option_WithTime()) names << QStringLiteral("SMPTIME");
        // An empty list would mean the full DATTABS structure to AppendSystemFields, so with name
        // and date both switched off the call must be left out. The time is offered only together
        // with the date.
        if (!names.isEmpty()) AppendSystemFields(AFieldDefs, "DATTABS", names);
        break;
    }
    case dtfltp_ParametersOnly: break;
    }
    MeasurementParameterGroups()->MESPARAM_GetParameters(AFieldDefs);
    // The conversion runs on the copy in AFieldDefs, so the system structure keeps its own date
    // field. Lists without SMPDATE pass through unchanged.
    if (INFO_UseTimeStamp())
        if (TYClass_FieldDef* date = AFieldDefs->FindFieldDef(QStringLiteral("SMPDATE")))
            date->MES_SMPDateToTimeStamp();
}

void TYClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(
    TDataTypeTableType AType, TYClass_FieldDefs* AFieldDefs) const
{
    if (!AFieldDefs) return;
    AFieldDefs->FreeAll();
    // Two cases return at once and so get neither the laboratory nor the quality columns. The
    // value and text tables leave the switch and take those columns according to the options; the
    // extended parameters belong to the value table alone.
    switch (AType) {
    case dttt_tab01: FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(AFieldDefs, dtfltp_DatabaseTable); return;
    case dttt_val:
        AppendSystemFields(AFieldDefs, "LDMVAL");
        if (Option_ExtendedParameters()) {
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESLABORAT"), 100);
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESLABNR"), 50);
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESPREPARA"), 100);
            AFieldDefs->AddDoubleFieldDef(QStringLiteral("MESCONFIDE"));
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESRESRELA"), 100);
            AFieldDefs->AddDoubleFieldDef(QStringLiteral("MESEVIDENC"));
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESPLAUSI"), 100);
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESEXTRACT"), 100);
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESMATRIX"), 100);
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESINTERPR"), 100);
            AFieldDefs->AddDateFieldDef(QStringLiteral("MESLABDATE"));
            AFieldDefs->AddTextFieldDef(QStringLiteral("MESLABTIME"), 5);
        }
        break;
    case dttt_txt: AppendSystemFields(AFieldDefs, "LDMTXT"); break;
    case dttt_dat: AppendSystemFields(AFieldDefs, "LDMDAT"); return;
    }
    // Both option blocks append after the system fields, with the laboratory columns ahead of the
    // quality columns when both are on.
    if (Option_LabCondition()) {
        AFieldDefs->AddTextFieldDef(QStringLiteral("MESCOND"), 100);
        AFieldDefs->AddTextFieldDef(QStringLiteral("FIELD_LAB"), 100);
        AFieldDefs->AddDateFieldDef(QStringLiteral("MESMATURE"));
        AFieldDefs->AddTimeStampFieldDef(QStringLiteral("MESCREADAT"));
        AFieldDefs->AddTextFieldDef(QStringLiteral("MESCREAUSR"), 50);
        AFieldDefs->AddTimeStampFieldDef(QStringLiteral("MESEDITDAT"));
        AFieldDefs->AddTextFieldDef(QStringLiteral("MESEDITUSR"), 50);
    }
    if (Option_QualityCheck()) {
        AFieldDefs->AddDoubleFieldDef(QStringLiteral("QUALI_FLAG"));
        AFieldDefs->AddTextFieldDef(QStringLiteral("QUALI_TEXT"), 250);
        AFieldDefs->AddTimeStampFieldDef(QStringLiteral("QUALI_DATE"));
        AFieldDefs->AddTextFieldDef(QStringLiteral("QUALI_USER"), 50);
    }
}

// Maps a parameter ID to its position in the complete field list, standard and extension fields
// counted. An ID of 0 counts as none and is left out; if an ID occurs twice, the later field
// replaces the earlier one. AMap is not cleared first.
void TYClass_MeasurementDataType::FIELDDEFS_GetParamIDMap(QHash<quint32, int>& AMap) const
{
    const QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
    for (int i = 0; i < fields->Count(); ++i)
        if (const TYClass_FieldDef* f = fields->Field(i); f && f->Param_ID() != 0)
            AMap.insert(f->Param_ID(), i);
}

// The root row has parent 0 and takes AStartID itself. The result is the first unused ID: a data
// type without groups started at 100 returns 101, which can serve as the start for the next tree.
qint32 TYClass_MeasurementDataType::COMPLEX_BuildRelations(TYDO_DF_ExecuteCommand& AExecuteCommand,
                                                           qint32 AStartID)
{
    const qint32 rootID = AStartID;
    AppendRelation(AExecuteCommand, rootID, 0, 1, 1, Descriptor(), Descriptor(), GUID());
    return AppendTreeRelations(*this, rootID, Descriptor(), AExecuteCommand, AStartID + 1);
}

void TYClass_MeasurementDataType::EDIT_SetRecordTimeStamp(IQuarvoRecord& ARecord, double AValue) const
{
    // With a time stamp the date field holds the entire moment; otherwise date and time go to two
    // fields. EDIT_GetDefaultRecordText makes the same choice when reading, and the two have to
    // agree.
    if (INFO_UseTimeStamp())
        ARecord.SetValueTimeStamp(mrf_SMPDATE, AValue);
    else
        ARecord.SetValueTimeStamp(mrf_SMPDATE, mrf_SMPTIME, AValue);
}

void TYClass_MeasurementDataType::EDIT_GetDefaultRecordText(IQuarvoRecord* ARecord, QStringList& AList) const
{
    if (!ARecord) return;
    AList.append(QStringLiteral("[MESDEFAULTS]"));
    AList.append(QLatin1Char('[') + Descriptor() + QLatin1Char(']'));
    AList.append(QStringLiteral("SMPNAME=") + ARecord->GetValue(mrf_SMPNAME));
    const double when = INFO_UseTimeStamp() ? ARecord->GetValueTimeStamp(mrf_SMPDATE)
                                            : ARecord->GetValueTimeStamp(mrf_SMPDATE, mrf_SMPTIME);
    // A moment of 0 stands for no date and is written as an empty text rather than as a calendar
    // day.
    AList.append(QStringLiteral("SMPDATE=") + (when == 0 ? QString() : DateToDMYStr(when)));
    AList.append(QStringLiteral("SMPTIME=") + TimeToHMStr(when));
    // Every parameter, not only the first thousand field indexes.
    int index = MESPARAM_DATATYPE_ParameterStart;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // The index moves on before the empty value is skipped. If it moved only for written
        // lines, the values after a gap would land under the wrong names.
        const QString value = ARecord->GetValue(index++);
        if (value.isEmpty()) return;
        QString line = f.Field_Name() + QLatin1Char('=') + value;
        // The second equals sign is written even when the unit is empty, as in "PH=7.5=", and the
        // reader cuts at the last one.
        if (f.IsNumeric()) line += QLatin1Char('=') + f.Field_Unit();
        AList.append(line);
    });
}

void TYClass_MeasurementDataType::EDIT_SetRecordDefaults(IQuarvoRecord* ARecord) const
{
    if (!ARecord) return;
    int index = MESPARAM_DATATYPE_ParameterStart;
    MeasurementParameterGroups()->ForEachParam([&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
        // Counting comes before the test, so a parameter that keeps its last value still uses up
        // its index. Parameters without a default are set to an empty text, and the standard
        // fields are not touched.
        const int at = index++;
        if (!f.MesParamLastValueDefault()) ARecord->SetValue(at, f.Field_Def());
    });
}

bool TYClass_MeasurementDataType::CheckClassWarning(QString& ACaption, QString& AMessage)
{
    QStringList lines;
    MESPARAM_COMPLEX_BuildFieldListWithReservedName(lines);
    // True means there is nothing to warn about; caption and message then stay as the caller
    // passed them.
    if (lines.isEmpty()) return true;
    ACaption = GetResString(6291);
    AMessage = lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + GetResString(5223) +
               QStringLiteral("\n\n") + GetResString(5226);
    return false;
}

void TYClass_MeasurementDataType::EDIT_SetDefaultRecordText(IQuarvoRecord* ARecord,
                                                            const QStringList& AList) const
{
    if (!ARecord) return;
    // The first line with the name counts, whatever its case, and a missing line gives an empty
    // text. The equals sign is part of the prefix, so "SMPNAME2=x" is not taken for SMPNAME.
    const auto valueOf = [&](const QString& AName) {
        const QString prefix = AName + QLatin1Char('=');
        for (const QString& line : AList)
            if (line.startsWith(prefix, Qt::CaseInsensitive)) return line.mid(prefix.size());
        return QString();
    };
    // Name and date are written even if their lines are absent, so an old name in the record is
    // replaced by an empty one.
    ARecord->SetValue(mrf_SMPNAME, valueOf(QStringLiteral("SMPNAME")));
    double when = DMYStrToDate(valueOf(QStringLiteral("SMPDATE")));
    const QString time = valueOf(QStringLiteral("SMPTIME"));
    if (!time.isEmpty()) try {
            when = ComposeDateTime(when, HMSStrToTime(time));
        } catch (const std::exception&) {
            // A time that does not read leaves the date alone.
        }
    EDIT_SetRecordTimeStamp(*ARecord, when);
    // Parameters without a line keep what the record held. If a name occurs twice, the later line
    // overwrites the earlier, unlike the three fields read above.
    for (const QString& line : AList) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Skips the bracketed headings, which have no equals sign, and lines that begin with one
        // and so name no field.
        if (eq <= 0) continue;
        int index = -1;
        const TYClass_FieldDef* f = FIELDDEFS_DATTYPE_FindFieldDef(line.left(eq), index);
        // Drops unknown names as well as standard and extension fields, whose index lies below the
        // parameters; name, date and time have already been set above.
        if (!f || index < MESPARAM_DATATYPE_ParameterStart) continue;
        QString value = line.mid(eq + 1);
        // Only a numeric parameter carries "=unit"; a text may hold "=" itself.
        if (f->IsNumeric()) {
            // For "PH=7.5=-" the value is "7.5=-" and the cut leaves "7.5". A line without a unit,
            // such as "PH=7.5", has no further equals sign and stays whole.
            const int last = value.lastIndexOf(QLatin1Char('='));
            if (last >= 0) value = value.left(last);
        }
        ARecord->SetValue(index, value);
    }
}
