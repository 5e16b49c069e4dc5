// TABLES_: creating the object's tables from its type's structures, finding
// structures and tables, naming them, their class objects and update state.
#include "model/objects/TY_QuarvoObject.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QPainter>
#include <QRect>
#include <cmath>

namespace {

// Which class a class-data table carries, tested in this order. An ID
// that is not registered (classes of later subsystems) gives no class
// object: such a table keeps no class data in memory.
enum TClassDataMatch : quint8 { cdm_GroundDescription, cdm_StartsWith, cdm_SameText };
struct TClassDataChoice {
    TClassDataMatch Match;
    const char* Descriptor;
    quint16 ClassID;
};
constexpr TClassDataChoice kClassDataChoices[] = {
    {cdm_GroundDescription, "", 1270}, {cdm_StartsWith, "%Y1SMPGD", 539}, {cdm_SameText, "Y1GRGRM", 804},
    {cdm_SameText, "Y1GRACTN", 810},   {cdm_SameText, "Y1GRANLY", 811},   {cdm_SameText, "Y1GRPANL", 811},
    {cdm_SameText, "Y1GRDYDA", 897},
};

quint16 ClassDataClassID(const TYClass_TableStructure& AStructure)
{
    const QString descriptor = AStructure.StructureDescriptor();
    for (const TClassDataChoice& choice : kClassDataChoices) {
        const QString text = QString::fromLatin1(choice.Descriptor);
        switch (choice.Match) {
        case cdm_GroundDescription:
            if (AStructure.GetDescription()->IsObjectGroundDescription()) return choice.ClassID;
            break;
        case cdm_StartsWith:
            if (descriptor.startsWith(text, Qt::CaseSensitive)) return choice.ClassID;
            break;
        case cdm_SameText:
            if (descriptor.compare(text, Qt::CaseInsensitive) == 0) return choice.ClassID;
            break;
        }
    }
    return 0;
}

// The part before the first ":" when both parts are not empty; else empty.
QString DescriptorBeforeSuffix(const QString& ADescriptor, QString* ASuffix = nullptr)
{
    const qsizetype colon = ADescriptor.indexOf(QLatin1Char(':'));
    if (colon <= 0 || colon == ADescriptor.size() - 1) return QString();
    if (ASuffix) *ASuffix = ADescriptor.mid(colon + 1);
    return ADescriptor.left(colon);
}

bool IsLayerTableType(int ATableType)
{
    return ATableType == 2 || ATableType == 19 || ATableType == 40;
}

}  // namespace

// ---- Structures ----------------------------------------------------------------------------------------

TYClass_TableStructure* TYClass_QuarvoObject::TABLES_FindDataStructure(const QString& ADescriptor) const
{
    // Shared definitions do not change under the object: their index answers
    // as the walk over the type's structures below would.
    if (const TStructureIndex* index = SharedStructureIndex()) {
        if (ADescriptor.isEmpty()) return nullptr;
        if (TYClass_TableStructure* s = index->AsciiStructures.value(AsciiUpper(ADescriptor))) return s;
        const QString before = DescriptorBeforeSuffix(ADescriptor);
        return before.isEmpty() ? nullptr : index->AsciiStructures.value(AsciiUpper(before));
    }
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectDefinitions();
    const QString type = ObjectDescriptor();
    if (TYClass_TableStructure* s = defs->FindObjectTypeDataStructure(type, ADescriptor)) return s;
    const QString before = DescriptorBeforeSuffix(ADescriptor);
    return before.isEmpty() ? nullptr : defs->FindObjectTypeDataStructure(type, before);
}

TYClass_TableStructure* TYClass_QuarvoObject::TABLES_FindDataStructure(int ATableType,
                                                                       bool AIgnoreInvisible) const
{
    // Every type (below 0) takes the walk.
    if (const TStructureIndex* index = ATableType >= 0 ? SharedStructureIndex() : nullptr) {
        const auto it = index->ByTableType.constFind(ATableType);
        if (it == index->ByTableType.constEnd()) return nullptr;
        for (TYClass_TableStructure* s : *it)
            if (!AIgnoreInvisible || !s->GetDescription()->UnVisible()) return s;
        return nullptr;
    }
    const TTypeStructureMemo* memo = ATableType >= 0 ? TypeStructureMemo() : nullptr;
    if (!memo)
        return QuarvoObjectDefinitions()->FindObjectTypeDataStructure(ObjectDescriptor(), ATableType, -1,
                                                                      AIgnoreInvisible);
    const auto found = memo->ByType.constFind(ATableType);
    if (found == memo->ByType.cend()) return nullptr;
    for (TYClass_TableStructure* s : found.value())
        if (!AIgnoreInvisible || !s->GetDescription()->UnVisible()) return s;
    return nullptr;
}

const TYClass_QuarvoObject::TTypeStructureMemo* TYClass_QuarvoObject::TypeStructureMemo() const
{
    if (FTypeStructures.Scopes == 0) return nullptr;
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    if (FTypeStructures.Definitions != definitions) {
        // One pass over the type's structures: each type's list keeps the
        // order in which the definitions enumerate them.
        DropTypeStructureMemo();
        FTypeStructures.Definitions = definitions;
        FTypeStructures.All = definitions->ObjectTypeDataStructures(ObjectDescriptor()).Items();
        for (TYClass_TableStructure* s : FTypeStructures.All)
            if (const TYClass_TableDescription* d = s->GetDescription())
                FTypeStructures.ByType[int(d->Tab_Type())].push_back(s);
    }
    return &FTypeStructures;
}

TYClass_QuarvoObject::TStructureSearchScope::TStructureSearchScope(const TYClass_QuarvoObject& AObject)
    : FObject(AObject)
{
    ++FObject.FTypeStructures.Scopes;
}

TYClass_QuarvoObject::TStructureSearchScope::~TStructureSearchScope()
{
    if (--FObject.FTypeStructures.Scopes == 0) FObject.DropTypeStructureMemo();
}

void TYClass_QuarvoObject::DropTypeStructureMemo() const
{
    FTypeStructures.All.clear();
    FTypeStructures.ByType.clear();
    FTypeStructures.Definitions = nullptr;
}

QString TYClass_QuarvoObject::TABLES_FindDataStructureDesc(int ATableType, bool AIgnoreInvisible) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATableType, AIgnoreInvisible);
    return s ? s->StructureDescriptor() : QString();
}

bool TYClass_QuarvoObject::TABLES_HasDataStructure(int ATableType, bool AIgnoreInvisible) const
{
    return TABLES_FindDataStructure(ATableType, AIgnoreInvisible) != nullptr;
}

bool TYClass_QuarvoObject::TABLES_HasDataStructure(const QString& ADescriptor) const
{
    return TABLES_FindDataStructure(ADescriptor) != nullptr;
}

quint16 TYClass_QuarvoObject::TABLES_FindDataStructureType(const QString& ADescriptor) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADescriptor);
    return s ? s->GetDescription()->Tab_Type() : 0;
}

TYClass_TableStructure* TYClass_QuarvoObject::TABLES_FindGenDataStructure() const
{
    return TABLES_FindDataStructure(1);
}

bool TYClass_QuarvoObject::TABLES_HasStructuresWithTableClassData() const
{
    for (const TYClass_TableStructure* s : ObjectTypeCoreStructures())
        if (s->GetDescription()->IsClassData()) return true;
    return false;
}

bool TYClass_QuarvoObject::TABLES_TableIsClassData(const QString& ADescriptor) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADescriptor);
    return s && s->GetDescription()->IsClassData();
}

QString TYClass_QuarvoObject::TABLES_GetFieldDictDesc(const QString& ADescriptor, int AFieldIndex) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADescriptor);
    return s ? s->GetFieldDefs()->GetFieldDictionaryDesc(AFieldIndex) : QString();
}

void TYClass_QuarvoObject::TABLES_GetINVTabFieldNames(int ATableType, QStringList& AList,
                                                      QString& APrimarySignName, int AStartField) const
{
    APrimarySignName.clear();
    if (ATableType == 1) {
        for (const TYClass_TableStructure* s : ObjectTypeDataStructures(1)) {
            const TYClass_FieldDefs* fields = s->GetFieldDefs();
            for (int i = 0; i < fields->Count(); ++i)
                AList.append(fields->GetFieldName(i));
        }
        return;
    }
    if (ATableType != 8 && ATableType != 9) return;
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATableType);
    if (!s) return;
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    for (int i = qMax(0, AStartField); i < fields->Count(); ++i)
        AList.append(fields->GetFieldName(i));
    const int sign = fields->GetFirstPrimarySignField();
    if (sign >= 0) APrimarySignName = fields->Field(sign)->Field_Long();
}

// ---- Creating and removing tables ----------------------------------------------------------------------

void TYClass_QuarvoObject::AssignTableClassObject(TYClass_Table& ATable,
                                                  const TYClass_TableStructure& AStructure) const
{
    if (!AStructure.GetDescription()->IsClassData()) return;
    const quint16 id = ClassDataClassID(AStructure);
    if (id == 0 || !QuarvoClassRegistry().GetQuarvoClass(id)) return;
    QuarvoPtr<TY_Quarvo> data = CreateQuarvoClass(id);
    if (auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(data.get()))
        ground->SetObjectHost(const_cast<TYClass_QuarvoObject*>(this));
    ATable.SetTableClassData(std::move(data));
}

TYClass_Table* TYClass_QuarvoObject::TABLES_CreateObjectTable(const TYClass_TableStructure& AStructure)
{
    const QString descriptor = AStructure.StructureDescriptor();
    TYClass_Table* table;
    if (FindStructure(descriptor)) {
        table = DataTables()->AddClassToCollection<TYClass_Table>();
        table->SetDataDescriptor(descriptor);
        table->ClearTableStructureInstance();
    } else {
        table = DataTables()->AddTableWithStructureCopy(AStructure);
    }
    AssignTableClassObject(*table, AStructure);
    return table;
}

TYClass_Table* TYClass_QuarvoObject::TABLES_CreateObjectTable(const QString& ADescriptor)
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADescriptor);
    return s ? TABLES_CreateObjectTable(*s) : nullptr;
}

QuarvoPtr<TYClass_Table> TYClass_QuarvoObject::TABLES_CreateEmptyObjectTable(const QString& ADescriptor)
{
    TYClass_Table* table = TABLES_CreateObjectTable(ADescriptor);
    if (!table) return nullptr;
    QuarvoPtr<TY_Object> detached = DataTables()->Delete(table);
    return QuarvoPtr<TYClass_Table>(static_cast<TYClass_Table*>(detached.release()));
}

TYClass_Table* TYClass_QuarvoObject::TABLES_TableNeeded(const QString& ADescriptor)
{
    if (TYClass_Table* table = TABLES_FindTable(ADescriptor)) return table;
    return TABLES_CreateObjectTable(ADescriptor);
}

TYClass_Table* TYClass_QuarvoObject::TABLES_TableNeeded(int ATableType)
{
    const QString descriptor = TABLES_FindDataStructureDesc(ATableType);
    return descriptor.isEmpty() ? nullptr : TABLES_TableNeeded(descriptor);
}

void TYClass_QuarvoObject::TABLES_CreateSpezialTables(int ATableType)
{
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(ATableType))
        TABLES_CreateObjectTable(*s);
}

void TYClass_QuarvoObject::TABLES_DeleteSpezialTabs(int ATableType)
{
    TYClass_Tables* tables = DataTables();
    for (int i = tables->Count() - 1; i >= 0; --i) {
        TYClass_Table* table = tables->Table(i);
        if (table && table->TableType() == ATableType) tables->AtFree(i);
    }
}

void TYClass_QuarvoObject::TABLES_DeleteTable(const QString& ADescriptor)
{
    DataTables()->DeleteTableByDescriptor(ADescriptor);
}

void TYClass_QuarvoObject::TABLES_RemoveEmptyTables()
{
    TYClass_Tables* tables = DataTables();
    for (int i = tables->Count() - 1; i >= 0; --i) {
        TYClass_Table* table = tables->Table(i);
        if (table && table->GetRecordCount() == 0 && table->EmptyTableClassData()) tables->AtFree(i);
    }
}

void TYClass_QuarvoObject::TABLES_ClearData()
{
    DataTables()->FreeAll();
    RUNTIME_PrepareTempTables();
}

void TYClass_QuarvoObject::TABLES_CreateDummyRecordWithData()
{
    DataTables()->FreeAll();
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures()) {
        TYClass_Table* table = TABLES_CreateObjectTable(*s);
        TYClass_Record* record = table->AppendObjectRecord(false);
        const TYClass_FieldDefs* fields = s->GetFieldDefs();
        for (int i = 0; i < fields->Count(); ++i) {
            const QChar type = fields->Field(i)->Field_TypeC();
            QString value;
            if (type == u'C')
                value = QStringLiteral("A");
            else if (type == u'D')
                value = QStringLiteral("03.01.1964");
            else if (type == u'M')
                value = QStringLiteral("B");
            else if (type == u'N')
                value = QStringLiteral("1");
            if (!value.isEmpty()) record->SetValue(i, value);
        }
    }
}

// ---- Finding tables -------------------------------------------------------------------------------------

TYClass_Table* TYClass_QuarvoObject::TABLES_FindTable(const QString& ADescriptor) const
{
    const QString descriptor = TABLES_GetDataTableDescriptorFromDisplayDataSource(ADescriptor);
    const qint32 version = CATTABS_GetTableVersion(descriptor);
    if (version >= 0) {
        static const struct {
            const char* Prefix;
            TCategorieTableType Category;
        } prefixes[] = {{"SOND", CatT_DataSequence},
                        {"SV_V", CatT_LayerDescription},
                        {"ABRT", CatT_Piezometer},
                        {"HNMT", CatT_Pumpingtest}};
        for (const auto& p : prefixes)
            if (descriptor.startsWith(QLatin1String(p.Prefix), Qt::CaseInsensitive))
                if (TYClass_Table* table = TTABS_FindTempTable(p.Category, version)) return table;
    }
    if (!TABLES_HasDataStructure(descriptor)) return nullptr;
    return DataTables()->FindTableByDescriptor(descriptor);
}

TYClass_Table* TYClass_QuarvoObject::TABLES_FindTableByType(int ATableType) const
{
    const QString descriptor = TABLES_FindDataStructureDesc(ATableType);
    return descriptor.isEmpty() ? nullptr : TABLES_FindTable(descriptor);
}

TYClass_Table* TYClass_QuarvoObject::TABLES_FindWellTableByType(int ATableType) const
{
    if (TYClass_Table* table = TABLES_FindTableByType(ATableType)) return table;
    // The well-version types 27 to 31 fall back on their working tables 4 to 8.
    if (ATableType >= 27 && ATableType <= 31) return TABLES_FindTableByType(ATableType - 23);
    return nullptr;
}

QString
TYClass_QuarvoObject::TABLES_GetDataTableDescriptorFromDisplayDataSource(const QString& ADataSource) const
{
    if (TABLES_HasDataStructure(ADataSource) ||
        !ADataSource.startsWith(QLatin1String("SV_V"), Qt::CaseSensitive) || !IsSEP3())
        return ADataSource;
    const QString code = ADataSource.mid(4, 4);
    bool isNumber = false;
    (void)code.toInt(&isNumber);
    if (isNumber) return ADataSource;
    const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription);
    if (!titles) return ADataSource;
    const int group = titles->FindFieldIndex(QStringLiteral("INTGRUPPE"));
    const int version = titles->FindFieldIndex(QStringLiteral("INTV"));
    if (group < 0 || version < 0) return ADataSource;
    for (int i = 0; i < titles->GetRecordCount(); ++i) {
        const TYClass_Record* record = titles->GetRecord(i);
        if (record->GetValue(group) == code)
            return CATTABS_GetTableDescriptor(CatT_LayerDescription, record->GetValueInt(version));
    }
    return ADataSource;
}

TY_Quarvo* TYClass_QuarvoObject::TABLES_FindLayerDataClass(const QString& ADataSource) const
{
    QString suffix;
    TYClass_Table* table = TABLES_FindTable(ADataSource);
    if (!table) {
        const QString before = DescriptorBeforeSuffix(ADataSource, &suffix);
        if (before.isEmpty()) return nullptr;
        table = TABLES_FindTable(before);
        if (!table) return nullptr;
    }
    if (!table->EmptyTableClassData()) {
        TY_Quarvo* data = table->GetTableClassData();
        if (auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(data)) {
            TYClass_UGL_Boreholes* boreholes = ground->UGL_Boreholes();
            if (suffix.isEmpty()) return boreholes->Count() > 0 ? boreholes->Borehole(0) : nullptr;
            return boreholes->FindByDescriptionTypeMacro(suffix);
        }
        if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(data)) return borehole;
        return nullptr;
    }
    return suffix.isEmpty() ? table : nullptr;
}

TY_Quarvo* TYClass_QuarvoObject::TABLES_FindTableClassData(const QString& ADescriptor, quint16 AClassID) const
{
    const TYClass_Table* table = TABLES_FindTable(ADescriptor);
    if (!table || table->EmptyTableClassData()) return nullptr;
    TY_Quarvo* data = table->GetTableClassData();
    return data->IsClassType(AClassID) ? data : nullptr;
}

TY_Quarvo* TYClass_QuarvoObject::TABLES_FindTableClassData(quint16 AClassID, QString& ADescriptor) const
{
    ADescriptor.clear();
    for (TYClass_Table* table : ObjectDataTables()) {
        if (!table || table->EmptyTableClassData()) continue;
        TY_Quarvo* data = table->GetTableClassData();
        if (data->IsClassType(AClassID)) {
            ADescriptor = table->TableDescriptor();
            return data;
        }
    }
    return nullptr;
}

TY_Quarvo* TYClass_QuarvoObject::TABLES_FindTableClassData(quint16 AClassID) const
{
    QString descriptor;
    return TABLES_FindTableClassData(AClassID, descriptor);
}

TY_Quarvo* TYClass_QuarvoObject::TABLES_FindTableClassData(int ATableType, quint16 AClassID,
                                                           QString& AStructureDesc) const
{
    AStructureDesc = TABLES_FindDataStructureDesc(ATableType);
    return AStructureDesc.isEmpty() ? nullptr : TABLES_FindTableClassData(AStructureDesc, AClassID);
}

TY_Quarvo* TYClass_QuarvoObject::TABLES_FindTableClassData(int ATableType, quint16 AClassID) const
{
    QString descriptor;
    return TABLES_FindTableClassData(ATableType, AClassID, descriptor);
}

// ---- Records
// ------------------------------------------------------------------------------------------------

int TYClass_QuarvoObject::TABLES_GetRecordCount(const QString& ADescriptor) const
{
    const TYClass_Table* table = TABLES_FindTable(ADescriptor);
    return table ? table->GetRecordCount() : 0;
}

bool TYClass_QuarvoObject::TABLES_HasDataInSepzTable(int ATableType) const
{
    const TYClass_Table* table = TABLES_FindTableByType(ATableType);
    return table && table->GetRecordCount() > 0;
}

int TYClass_QuarvoObject::TABLES_GetTypeDependedRecordCount(const QString& ADescriptor, qint32 ALayerID) const
{
    const TYClass_Table* table = TABLES_FindTable(ADescriptor);
    return table ? table->GetTypeDependedRecordCount(ALayerID) : 0;
}

TYClass_Record* TYClass_QuarvoObject::TABLES_GetRecord(const QString& ADescriptor, int AIndex,
                                                       qint32 ALayerID) const
{
    const TYClass_Table* table = TABLES_FindTable(ADescriptor);
    if (!table) return nullptr;
    if (table->HasLayerComponents()) {
        const TYClass_TableStructure* s = table->GetTableStructure();
        return table->FindRecord(AIndex, ALayerID, s->GetDepthLayerIDFld(), s->GetDepthLayerCntFld());
    }
    return table->FindRecord(AIndex);
}

void TYClass_QuarvoObject::TABLES_DeleteLastEmptyRecord(const QString& ADescriptor, qint32 ALayerID)
{
    TYClass_Table* table = TABLES_FindTable(ADescriptor);
    if (!table || table->GetRecordCount() == 0) return;
    if (table->HasLayerComponents()) {
        const int count = table->GetTypeDependedRecordCount(ALayerID);
        TYClass_Record* last = TABLES_GetRecord(ADescriptor, count - 1, ALayerID);
        if (last && table->RecordEmpty(last)) table->DeleteRecord(last->RecordIndex());
        return;
    }
    const int last = table->GetRecordCount() - 1;
    if (table->RecordEmpty(last)) table->DeleteRecord(last);
}

bool TYClass_QuarvoObject::TABLES_RecordWasInserted(const QString& ADescriptor, int ARecordIndex) const
{
    const TYClass_Table* table = TABLES_FindTable(ADescriptor);
    const TYClass_Record* record = table ? table->FindRecord(ARecordIndex) : nullptr;
    return record && !table->TableData()->RecordIDs_RecordIdInList(record->RecordID);
}

double TYClass_QuarvoObject::TABLES_GetMaxTableDepth(const TYClass_Table* ATable) const
{
    if (!ATable || ATable->GetRecordCount() == 0) return 0;
    const TYClass_TableStructure* s = ATable->GetTableStructure();
    const int depthTo = s->GetDepthToFldNr();
    if (depthTo < 0) return 0;
    if (IsLayerTableType(ATable->TableType())) {
        const TYClass_Record* last =
            ATable->FindTypeDependedRecord(ATable->GetTypeDependedRecordCount(-1) - 1);
        const double depth = last ? last->GetValueReal(depthTo) : 0;
        return std::isnan(depth) ? 0 : depth;
    }
    double result = 0;
    bool any = false;
    for (int i = 0; i < ATable->GetRecordCount(); ++i) {
        const double depth = ATable->GetRecord(i)->GetValueReal(depthTo);
        if (std::isnan(depth)) continue;
        if (!any || depth > result) result = depth;
        any = true;
    }
    return result;
}

double TYClass_QuarvoObject::TABLES_GetMaxTableDepth(const QString& ADescriptor) const
{
    return TABLES_GetMaxTableDepth(TABLES_FindTable(ADescriptor));
}

double TYClass_QuarvoObject::TABLES_GetMaxTableDepth(int ATableType) const
{
    return TABLES_GetMaxTableDepth(TABLES_FindTableByType(ATableType));
}

// ---- Names and pictures
// ---------------------------------------------------------------------------------------

QString TYClass_QuarvoObject::TABLES_GetLongTabNameIPLocalized(const QString& ADescriptor) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ADescriptor);
    return s ? s->GetDescription()->DisplayNameIPLocalized() : QString();
}

void TYClass_QuarvoObject::TABLES_AddTableNamesImages(QStringList& AList,
                                                      const TLTO_TabSet& ATableTypes) const
{
    QList<int> types;
    for (size_t t = 0; t < ATableTypes.size(); ++t)
        if (ATableTypes.test(t)) types << int(t);
    if (types.isEmpty()) return;
    QuarvoObjectDefinitions()->AddTableNames(ObjectDescriptor(), AList,
                                             BuildTableListOption(lbtlo_ExcludeUnvisible) |
                                                 BuildTableListOption(lbtlo_AddImageIndex) |
                                                 BuildTableListOption(lbtlo_LocalizeUIName),
                                             types);
}

void TYClass_QuarvoObject::TABLES_GetDisplayName(const TYClass_Table* ATable, bool AProvideFirstDescription,
                                                 QString& ADisplayName, QString& ADataSource) const
{
    ADisplayName.clear();
    ADataSource.clear();
    if (!ATable) return;
    ADisplayName = ATable->DisplayName();
    ADataSource = ATable->TableDescriptor();
    if (ATable->StructureDescriptor().compare(QLatin1String("S3SCHDAT"), Qt::CaseInsensitive) != 0) return;
    const TYClass_Record* title = CATTABS_GetMasterRecordByVersion(
        CatT_LayerDescription, CATTABS_GetTableVersion(ATable->TableDescriptor()));
    if (!title) return;
    const QString group = title->GetValue(QStringLiteral("INTGRUPPE"));
    if (group.isEmpty() || (group == QLatin1String("ERST") && !AProvideFirstDescription)) return;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const IQuarvoDictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(QStringLiteral("S3INTGRP")) : nullptr;
    const QString text = dictionary ? dictionary->SEARCH_DefaultLong(group, false) : QString();
    if (text.isEmpty()) return;
    ADisplayName = text;
    ADataSource = QStringLiteral("SV_V") + group;
}

void TYClass_QuarvoObject::TABLES_AddQuarvoDrawClasses(QList<QPair<QString, qint32>>& AList) const
{
    for (TYClass_Table* table : ObjectDataTables()) {
        if (!table || table->EmptyTableClassData()) continue;
        const TY_Quarvo* data = table->GetTableClassData();
        if (data->HasClassEditPreview())
            AList.append({table->Description()->DisplayNameCLDefault(), data->GetImageIndex()});
    }
}

bool TYClass_QuarvoObject::TABLES_DrawQuarvoClass(const QString& ADataSource, QPainter& APainter,
                                                  const QRect& ARect) const
{
    const TYClass_Table* table = TABLES_FindTable(ADataSource);
    if (!table || table->EmptyTableClassData()) return false;
    TY_Quarvo* data = table->GetTableClassData();
    if (!data->HasClassEditPreview()) return false;
    // Options 2: the preview drawn for a graphic.
    data->DrawClassEditPreview(&APainter, ARect, TTY_ClassPreviewOptions(tycpro_Graphic));
    return true;
}

void TYClass_QuarvoObject::TABLES_SetGridFldIndexes(const TYClass_TableStructure& AStructure,
                                                    QList<int>& AIndexes) const
{
    AIndexes.clear();
    if (AStructure.StructureDescriptor() == QLatin1String("$DPSTRUC")) {
        const TYClass_Table* profile = EditDesignProfileTable();
        const int count = profile ? profile->FieldDefs()->Count() : 0;
        for (int i = 3; i < count && count > 3; ++i)
            AIndexes.append(i);
        return;
    }
    QuarvoObjectDefinitions()->PrepareGridFldIndexes(ObjectDescriptor(), AStructure.StructureDescriptor(),
                                                     AIndexes);
}

void TYClass_QuarvoObject::TABLES_SetGridFldIndexes(const QString& ADescriptor, QList<int>& AIndexes) const
{
    AIndexes.clear();
    if (const TYClass_Table* profile =
            ADescriptor == QLatin1String("$DPSTRUC") ? EditDesignProfileTable() : nullptr) {
        TABLES_SetGridFldIndexes(*profile->GetTableStructure(), AIndexes);
        return;
    }
    if (const TYClass_TableStructure* s = TABLES_FindDataStructure(ADescriptor))
        TABLES_SetGridFldIndexes(*s, AIndexes);
}

// ---- Update state
// ---------------------------------------------------------------------------------------------

bool TYClass_QuarvoObject::WELL_HasVersions() const
{
    return QuarvoObjectDefinitions()->Well_HasVersions(ObjectDescriptor());
}

void TYClass_QuarvoObject::TABLES_ResetUpdateFlags()
{
    Runtime.LocRegUpdate = false;
    const bool versions = WELL_HasVersions();
    // Data-sequence values kept as blobs of their register rows.
    const bool blobs = DATASEQ_HasBlobs();
    for (TYClass_Table* table : ObjectDataTables())
        if (table) table->STATE_ResetUpdateFlags(versions, blobs);
}

void TYClass_QuarvoObject::TABLES_SetAllUpdStatus()
{
    Runtime.LocRegUpdate = true;
    for (TYClass_Table* table : ObjectDataTables())
        if (table) table->STATE_SetFullUpdateFlags();
}

void TYClass_QuarvoObject::TABLES_CheckSetLocRegUpdate(const QString& AFieldName)
{
    const TYClass_Database* database = GetParentDatabase();
    if (!database) return;
    const QuarvoPtr<TYClass_TableStructure> locreg =
        database->DatabaseSystemStructure(QStringLiteral("LOCREG"));
    if (locreg && locreg->GetFieldDefs()->FindFieldIndex(AFieldName) >= 0) Runtime.LocRegUpdate = true;
}

bool TYClass_QuarvoObject::TABLES_CalculateUpdated()
{
    bool updated = false;
    for (TYClass_Table* table : ObjectDataTables()) {
        if (!table) continue;
        TYClass_TableData* data = table->TableData();
        const int type = table->TableType();
        if (type == 34 && data->WasUpdateC) {
            updated = true;
        } else if (table->EmptyTableClassData()) {
            if (type >= 26 && type <= 32) {
                updated |= data->WasUpdateC;
            } else {
                if (data->DuplRecIDsLoaded) data->WasUpdateC = true;
                updated |= data->DuplRecIDsLoaded || table->STATE_CalculateUpdated();
            }
        } else {
            updated |= data->WasUpdateC;
        }
    }
    return updated;
}

void TYClass_QuarvoObject::TABLES_BeforeDuplicateObject()
{
    for (TYClass_Table* table : ObjectDataTables())
        if (table) table->BeforeDuplicateObject();
}

void TYClass_QuarvoObject::TABLES_RecodeInputCodes()
{
    for (TYClass_Table* table : ObjectDataTables())
        if (table && table->TableData()->WasUpdateC) table->RecodeInputCodes();
}

TYClass_TableStructure* TYClass_QuarvoObject::TABLES_FindMacroTable(const QString& AMacro,
                                                                    const QString& APredefinedINVID,
                                                                    QString& ASeparator, int& ARecordNumber,
                                                                    QString& ATableDescriptor) const
{
    ASeparator = QStringLiteral("\r\n");
    ARecordNumber = -2;
    QString part = AMacro;
    QString argument;
    const qsizetype open = AMacro.indexOf(QLatin1Char('('));
    if (open >= 0) {
        part = AMacro.left(open);
        const qsizetype close = AMacro.indexOf(QLatin1Char(')'), open + 1);
        argument = AMacro.mid(open + 1, close < 0 ? -1 : close - open - 1);
    }
    if (part.compare(QLatin1String("PRBREG"), Qt::CaseInsensitive) == 0) {
        const QString d = TABLES_FindDataStructureDesc(9);
        if (!d.isEmpty()) part = d;
    } else if (part.compare(QLatin1String("FILREG"), Qt::CaseInsensitive) == 0) {
        const QString d = TABLES_FindDataStructureDesc(8);
        if (!d.isEmpty()) part = d;
    }
    TYClass_TableStructure* structure = TABLES_FindDataStructure(part);
    ATableDescriptor = part;
    const TYClass_Table* table = TABLES_FindTable(part);
    if (table) ATableDescriptor = table->TableDescriptor();
    if (argument.isEmpty()) return structure;
    if (argument == QLatin1String("~")) {
        if (table) ARecordNumber = table->GetTypeDependedRecordCount(-1) - 1;
    } else if (argument.compare(QLatin1String("%INVID"), Qt::CaseInsensitive) == 0) {
        if (!APredefinedINVID.isEmpty() && table) {
            int index = -1;
            if (table->FindRecordByINVID(APredefinedINVID, index)) ARecordNumber = index;
        }
    } else if (argument.startsWith(QLatin1String("%Find:"), Qt::CaseInsensitive)) {
        const QString rest = argument.mid(6);
        const qsizetype eq = rest.indexOf(QLatin1Char('='));
        const QString field = eq < 0 ? rest : rest.left(eq);
        const QString value = eq < 0 ? QString() : rest.mid(eq + 1);
        const int index = table ? table->FindFieldIndex(field) : -1;
        if (index >= 0) ARecordNumber = table->TableData()->FindRecordIndexByFieldValue(index, value);
    } else if (argument.startsWith(QLatin1Char('*'))) {
        ARecordNumber = -3;
        const QString separator = argument.mid(1);
        ASeparator = separator.isEmpty() ? QStringLiteral("\r\n") : separator;
    } else {
        bool ok = false;
        const int n = argument.trimmed().toInt(&ok);
        ARecordNumber = (ok ? n : 0) - 1;
    }
    return structure;
}
