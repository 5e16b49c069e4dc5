#include "model/measurements/import/TYClass_YMesImportLinks.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/UnitSystemNodes.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QAtomicInt>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YMesImportMesPointLink)
QUARVO_ITEMS_IMPL(TYClass_YMesImportMesPointLink)
QUARVO_CLASS_IMPL(TYClass_YMesImportParameterLink)
QUARVO_ITEMS_IMPL(TYClass_YMesImportParameterLink)

namespace {

const QString StoredMesPointDictionary = QStringLiteral("%IMDIMD");

enum TParameterLinkColumn : int { plc_Long, plc_Short, plc_Source, plc_Unit, plc_Factor, plc_SourceUnit };

// The rows' own structure, made when the loaded form brought none (the JSON
// form carries no table).
TYClass_TableStructure* OwnStructure(TYClass_Table* ATable)
{
    return ATable->MakeOwnTableStructure();
}

// The built-in structures: the installed ones, else those made once here.
const TYClass_SystemStructures& ImportSystemStructures()
{
    if (const TYClass_SystemStructures* s = QuarvoSystemStructures()) return *s;
    static const QuarvoPtr<TYClass_SystemStructures> own = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    return *own;
}

QString RowValue(const TYClass_Table* ATable, int ARow, int AColumn)
{
    const TYClass_Record* r = ATable->FindRecord(ARow);
    return r ? r->GetValue(AColumn) : QString();
}

QString WithoutOneQuoteEachSide(QString AName)
{
    if (AName.startsWith(QLatin1Char('\''))) AName.remove(0, 1);
    if (AName.endsWith(QLatin1Char('\''))) AName.chop(1);
    return AName;
}

}  // namespace

// ---- Measuring points ----------------------------------------------------------------------

void TYClass_YMesImportMesPointLink::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetGenDataField(QStringLiteral("LONGNAME"));
}

void TYClass_YMesImportMesPointLink::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_FieldDefs* fields = OwnStructure(LinkItems())->FieldDefs();
    fields->FreeAll();
    TYClass_FieldDef* point = fields->AddField(QStringLiteral("$%MESPOINTLINK"), QStringLiteral("C"), 50, 0,
                                               0, 0, GetResString(6681));
    point->SetField_Dic(DictionaryDescriptor());
    point->SetDictionaryCodeToDB(true);
    TYClass_FieldDef* source = fields->AddField(QStringLiteral("$%MESPOINTLINKSOURCE"), QStringLiteral("C"),
                                                250, 0, 0, 0, GetResString(3141));
    source->SetField_Fmt(QStringLiteral("50"));
}

void TYClass_YMesImportMesPointLink::BeforeTGStore()
{
    inherited::BeforeTGStore();
    SetLinkDictionary(StoredMesPointDictionary);
}

void TYClass_YMesImportMesPointLink::AfterTGStore()
{
    inherited::AfterTGStore();
    SetLinkDictionary(DictionaryDescriptor());
}

void TYClass_YMesImportMesPointLink::DoneRuntime()
{
    if (!FDictionaryDescriptor.isEmpty())
        if (TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration())
            reg->UnLoadDictionary(FDictionaryDescriptor);
    inherited::DoneRuntime();
}

void TYClass_YMesImportMesPointLink::SetLinkDictionary(const QString& ADescriptor)
{
    const TYClass_Table* rows = LinkItems();
    if (!rows->TableStructure()) return;
    if (TYClass_FieldDef* f = rows->FieldDefs()->Count() > 0 ? rows->FieldDefs()->Field(0) : nullptr)
        f->SetField_Dic(ADescriptor);
}

QString TYClass_YMesImportMesPointLink::DictionaryDescriptor() const
{
    static QAtomicInt counter;
    if (FDictionaryDescriptor.isEmpty())
        FDictionaryDescriptor = StoredMesPointDictionary + QString::number(counter.fetchAndAddRelaxed(1) + 1);
    return FDictionaryDescriptor;
}

TYClass_Dictionary* TYClass_YMesImportMesPointLink::MesPointDictionary() const
{
    const TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration();
    return reg && !FDictionaryDescriptor.isEmpty() ? reg->LoadedDictionary(FDictionaryDescriptor) : nullptr;
}

void TYClass_YMesImportMesPointLink::SetupMesPoints(const QStringList& ALines)
{
    if (ALines.isEmpty()) return;
    INVIDs.clear();
    for (const QString& line : ALines)
        INVIDs << line.section(QLatin1Char('\t'), 0, 0);
    if (TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration())
        reg->CreateInMemDic(DictionaryDescriptor(), GetResString(6681), 0, &ALines);
    SetupColumnWidths();
}

void TYClass_YMesImportMesPointLink::SetupColumnWidths()
{
    const TYClass_Dictionary* dic = MesPointDictionary();
    if (!dic) return;
    int w = 0;
    for (int i = 0; i < dic->Codes()->Count(); ++i)
        if (const TYClass_DictionaryCode* c = dic->Codes()->CodeAt(i))
            w = std::max(w, int(c->DefaultLong().size()));
    if (w <= 0) return;
    TYClass_FieldDefs* fields = LinkItems()->FieldDefs();
    if (fields->Count() < 2) return;
    const bool fits = 75 - w > 36;
    fields->Field(0)->SetField_Fmt(QString::number(fits ? w : 37));
    fields->Field(1)->SetField_Fmt(QString::number(fits ? 75 - w : 37));
}

void TYClass_YMesImportMesPointLink::AddDataSourceItem(const QString& AName)
{
    for (const QString& item : DataSourceItems)
        if (item.compare(AName, Qt::CaseInsensitive) == 0) return;
    const auto at = std::lower_bound(
        DataSourceItems.begin(), DataSourceItems.end(), AName,
        [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    DataSourceItems.insert(at, AName);
}

void TYClass_YMesImportMesPointLink::SetupDataSourceItems(const TYClass_Table* ASourceTable)
{
    DataSourceItems.clear();
    if (!ASourceTable) return;
    const int column = ASourceTable->FindFieldIndex(LinkField());
    if (column < 0) return;
    for (int i = 0; i < ASourceTable->GetRecordCount(); ++i) {
        const QString value = RowValue(ASourceTable, i, column).trimmed();
        if (!value.isEmpty()) AddDataSourceItem(value);
    }
}

void TYClass_YMesImportMesPointLink::PrepareAddedLinks(const QString& ALinkField)
{
    SetLinkField(ALinkField);
    QStringList lines;
    for (int i = 0; i < LinkCount(); ++i) {
        lines << LinkINVID(i) + QLatin1Char('\t') + LinkINVID(i);
        AddDataSourceItem(LinkSource(i));
    }
    SetupMesPoints(lines);
}

QString TYClass_YMesImportMesPointLink::GetINVID(const QString& ASourceName) const
{
    const TYClass_Dictionary* dic = MesPointDictionary();
    if (!dic) return QString();
    const QString name = ASourceName.trimmed();
    for (int i = 0; i < LinkCount(); ++i) {
        if (LinkSource(i).compare(name, Qt::CaseInsensitive) != 0) continue;
        const QString invid = LinkINVID(i);
        return dic->Codes()->SEARCH_SearchCode(invid, false) ? invid : QString();
    }
    return QString();
}

bool TYClass_YMesImportMesPointLink::IsValidLink(int ARow) const
{
    const TYClass_Dictionary* dic = MesPointDictionary();
    if (!dic || !dic->Codes()->SEARCH_SearchCode(LinkINVID(ARow), false)) return false;
    const QString source = LinkSource(ARow);
    for (const QString& item : DataSourceItems)
        if (item.compare(source, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool TYClass_YMesImportMesPointLink::DeleteInvalid()
{
    bool removed = false;
    for (int i = LinkCount() - 1; i >= 0; --i)
        if (!IsValidLink(i)) {
            LinkItems()->DeleteRecord(i);
            removed = true;
        }
    return removed;
}

bool TYClass_YMesImportMesPointLink::AutoLink()
{
    const TYClass_Dictionary* dic = MesPointDictionary();
    if (!dic) return false;
    QStringList candidates = DataSourceItems;
    bool added = false;
    for (int i = 0; i < dic->Codes()->Count(); ++i) {
        const TYClass_DictionaryCode* c = dic->Codes()->CodeAt(i);
        if (!c || HasMesPointQuarvo(c->Code())) continue;
        for (int k = 0; k < candidates.size(); ++k) {
            const QString candidate = candidates[k];
            if (HasMesPointDataSource(candidate)) continue;
            if (candidate.compare(c->Code(), Qt::CaseInsensitive) != 0 &&
                candidate.compare(c->DefaultLong(), Qt::CaseInsensitive) != 0)
                continue;
            AddLink(c->Code(), candidate);
            candidates.removeAt(k);
            added = true;
            break;
        }
    }
    return added;
}

QString TYClass_YMesImportMesPointLink::GetUserClassName() const
{
    return GetResString(6509);
}

int TYClass_YMesImportMesPointLink::LinkCount() const
{
    return LinkItems()->GetRecordCount();
}

QString TYClass_YMesImportMesPointLink::LinkINVID(int ARow) const
{
    return RowValue(LinkItems(), ARow, 0);
}

QString TYClass_YMesImportMesPointLink::LinkSource(int ARow) const
{
    return RowValue(LinkItems(), ARow, 1);
}

void TYClass_YMesImportMesPointLink::AddLink(const QString& AINVID, const QString& ASourceName)
{
    TYClass_Record* r = LinkItems()->AppendRecord();
    r->SetValue(0, AINVID);
    r->SetValue(1, ASourceName);
}

QString TYClass_YMesImportMesPointLink::ImportLinks(const QStringList& ALines, bool AINVIDLeft)
{
    LinkItems()->ClearRecords();
    QString first;
    for (int i = 0; i < ALines.size(); ++i) {
        const int eq = ALines[i].indexOf(QLatin1Char('='));
        const QString left = eq < 0 ? ALines[i] : ALines[i].left(eq);
        const QString right = eq < 0 ? QString() : ALines[i].mid(eq + 1);
        if (i == 0) first = left;
        // A line without "=" has an empty side and links nothing.
        if (eq < 0) continue;
        const QString invid = AINVIDLeft ? left : right;
        const QString name = WithoutOneQuoteEachSide(AINVIDLeft ? right : left);
        if (!invid.isEmpty() && !name.isEmpty()) AddLink(invid, name);
    }
    return first;
}

bool TYClass_YMesImportMesPointLink::HasMesPointQuarvo(const QString& AINVID) const
{
    for (int i = 0; i < LinkCount(); ++i)
        if (LinkINVID(i) == AINVID) return true;
    return false;
}

bool TYClass_YMesImportMesPointLink::HasMesPointDataSource(const QString& ASourceName) const
{
    for (int i = 0; i < LinkCount(); ++i)
        if (LinkSource(i).compare(ASourceName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// ---- Parameters ---------------------------------------------------------------------------------

void TYClass_YMesImportParameterLink::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YMesImportParameterLink::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (const TYClass_TableStructure* s =
            ImportSystemStructures().GetSystemStructure(QStringLiteral("MESIMPORTPARAMETERLINK")))
        OwnStructure(LinkItems())->AssignClass(s);
}

QString TYClass_YMesImportParameterLink::GetUserClassName() const
{
    return GetResString(8888);
}

TYClass_FieldDefs* TYClass_YMesImportParameterLink::DataObjectTypeFields() const
{
    if (!FDataObjectTypeFields) FDataObjectTypeFields = CreateRuntime<TYClass_FieldDefs>();
    return FDataObjectTypeFields.get();
}

int TYClass_YMesImportParameterLink::LinkCount() const
{
    return LinkItems()->GetRecordCount();
}

QString TYClass_YMesImportParameterLink::LinkValue(int ARow, int AColumn) const
{
    return RowValue(LinkItems(), ARow, AColumn);
}

void TYClass_YMesImportParameterLink::AddLink(const TYClass_FieldDef* AField, const QString& ASourceColumn,
                                              const QString& AFactor)
{
    if (!AField) return;
    TYClass_Record* r = LinkItems()->AppendRecord();
    r->SetValue(plc_Long, AField->Field_Long());
    r->SetValue(plc_Short, AField->Field_Name());
    r->SetValue(plc_Source, ASourceColumn);
    r->SetValue(plc_Unit, AField->Field_Unit());
    if (AField->IsNumeric()) r->SetValue(plc_Factor, AFactor.isEmpty() ? QStringLiteral("1") : AFactor);
    CheckUnit(LinkCount() - 1);
}

void TYClass_YMesImportParameterLink::AddLink(const QString& AName, const QString& ASourceColumn,
                                              const QString& AFactor)
{
    TYClass_Record* r = LinkItems()->AppendRecord();
    r->SetValue(plc_Long, AName);
    r->SetValue(plc_Short, AName);
    r->SetValue(plc_Source, ASourceColumn);
    r->SetValue(plc_Factor, AFactor);
    CheckUnit(LinkCount() - 1);
}

void TYClass_YMesImportParameterLink::ImportLinks(const QStringList& ALines)
{
    LinkItems()->ClearRecords();
    for (const QString& line : ALines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString target = line.left(eq);
        const QString rest = line.mid(eq + 1);
        const int star = rest.indexOf(QLatin1Char('*'));
        QString factor = star < 0 ? QString() : rest.left(star);
        const QString source = star < 0 ? rest : rest.mid(star + 1);
        bool isNumber = false;
        TryStrToFloatPoint(QString(factor).replace(QLatin1Char(','), QLatin1Char('.')).trimmed(), isNumber);
        if (!isNumber) factor.clear();
        if (target.isEmpty() || source.isEmpty()) continue;
        int index = -1;
        if (const TYClass_FieldDef* f = DataObjectTypeFields()->FindFieldDef(target, index))
            AddLink(f, source, factor);
        else
            AddLink(target, source, factor);
    }
}

int YMesImportFindLinkRow(const TYClass_Table& ARows, int AColumn, const QString& AValue)
{
    for (int i = 0; i < ARows.GetRecordCount(); ++i)
        if (ARows.GetRecord(i)->GetValue(AColumn).compare(AValue, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString YMesImportLinkedValue(const TYClass_Table& ARows, int AColumn, const QString& AValue,
                              int AOtherColumn)
{
    const int row = YMesImportFindLinkRow(ARows, AColumn, AValue);
    return row < 0 ? QString() : RowValue(&ARows, row, AOtherColumn);
}

bool TYClass_YMesImportParameterLink::HasDatabaseParameter(const QString& ATarget) const
{
    return YMesImportFindLinkRow(*LinkItems(), plc_Short, ATarget) >= 0;
}

bool TYClass_YMesImportParameterLink::HasParameterDataSource(const QString& ASource) const
{
    return YMesImportFindLinkRow(*LinkItems(), plc_Source, ASource) >= 0;
}

QString TYClass_YMesImportParameterLink::GetDatabaseFieldName(const QString& ASource) const
{
    return YMesImportLinkedValue(*LinkItems(), plc_Source, ASource, plc_Short);
}

QString TYClass_YMesImportParameterLink::GetDataSourceFieldName(const QString& ATarget) const
{
    return YMesImportLinkedValue(*LinkItems(), plc_Short, ATarget, plc_Source);
}

void TYClass_YMesImportParameterLink::SetupDataTypeFields(const TYClass_MeasurementDataType* ADataType,
                                                          bool AExtensionFields)
{
    TYClass_FieldDefs* fields = DataObjectTypeFields();
    fields->FreeAll();
    if (!ADataType) return;
    ADataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields, dtfltp_UserParameters);
    if (!AExtensionFields) return;
    const QuarvoPtr<TYClass_FieldDefs> values = CreateRuntime<TYClass_FieldDefs>();
    ADataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_val, values.get());
    static const QStringList skipped{"INVID", "SMPID", "PARAM_DESC", "MESVALUE", "PARSMPID", "QUARVOGUID"};
    for (int i = 0; i < values->Count(); ++i)
        if (const TYClass_FieldDef* f = values->Field(i);
            f && !skipped.contains(f->Field_Name(), Qt::CaseInsensitive))
            fields->AddClassCopyToCollection(f);
}

void TYClass_YMesImportParameterLink::AddSampleTableFields(const TYClass_TableStructure* ASampleStructure,
                                                           const QStringList& ASupportedFields)
{
    if (!ASampleStructure) return;
    static const QStringList skipped{"INVID", "PRJ_ID", "LOCID", "RECID"};
    const TYClass_FieldDefs* source = ASampleStructure->FieldDefs();
    for (int i = 0; i < source->Count(); ++i) {
        const TYClass_FieldDef* f = source->Field(i);
        if (!f || skipped.contains(f->Field_Name(), Qt::CaseInsensitive)) continue;
        const QString name = QLatin1Char('#') + f->Field_Name();
        if (!ASupportedFields.contains(name, Qt::CaseInsensitive)) continue;
        auto* copy = static_cast<TYClass_FieldDef*>(DataObjectTypeFields()->AddClassCopyToCollection(f));
        copy->SetField_Name(name);
    }
}

const TYClass_FieldDef* TYClass_YMesImportParameterLink::SourceField(const QString& ASource) const
{
    for (const TQuarvoTextItem& item : DataSourceItems)
        if (item.Text.compare(ASource, Qt::CaseInsensitive) == 0)
            return QuarvoCast<TYClass_FieldDef>(item.Object);
    return nullptr;
}

bool TYClass_YMesImportParameterLink::ParameterUCSConvertable(int ARow) const
{
    std::unique_ptr<TAffineConstant> conversion;
    return ParameterUCSConvertable(ARow, conversion);
}

bool TYClass_YMesImportParameterLink::ParameterUCSConvertable(
    int ARow, std::unique_ptr<TAffineConstant>& AConversion) const
{
    const QString source = LinkValue(ARow, plc_SourceUnit);
    const QString target = LinkValue(ARow, plc_Unit);
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    return units && !source.isEmpty() && !target.isEmpty() &&
           units->IsConvertable(source, target, AConversion);
}

void TYClass_YMesImportParameterLink::CheckUnit(int ARow)
{
    TYClass_Record* r = LinkItems()->FindRecord(ARow);
    if (!r) return;
    const TYClass_FieldDef* source = SourceField(r->GetValue(plc_Source));
    r->SetValue(plc_SourceUnit, source ? source->Field_Unit() : QString());
    std::unique_ptr<TAffineConstant> conversion;
    if (!ParameterUCSConvertable(ARow, conversion) || !conversion) return;
    r->SetValue(plc_Factor, FloatToStrGeneralPoint(conversion->Offset() != 0 ? conversion->Offset()
                                                                             : conversion->Factor()));
}

void TYClass_YMesImportParameterLink::CheckLinks()
{
    for (int i = 0; i < LinkCount(); ++i) {
        TYClass_Record* r = LinkItems()->FindRecord(i);
        if (const TYClass_FieldDef* f = DataObjectTypeFields()->FindFieldDef(r->GetValue(plc_Short))) {
            r->SetValue(plc_Long, f->Field_Long());
            r->SetValue(plc_Unit, f->Field_Unit());
        }
    }
    CheckDataSourceUnits();
}

void TYClass_YMesImportParameterLink::CheckDataSourceUnits()
{
    for (int i = 0; i < LinkCount(); ++i)
        CheckUnit(i);
}

void TYClass_YMesImportParameterLink::GetDatabaseFieldInfo(const QString& ASource,
                                                           std::unique_ptr<TAffineConstant>& AConverter,
                                                           QString& ATarget) const
{
    AConverter.reset();
    ATarget.clear();
    for (int i = 0; i < LinkCount(); ++i) {
        if (LinkValue(i, plc_Source).compare(ASource, Qt::CaseInsensitive) != 0) continue;
        ATarget = LinkValue(i, plc_Short);
        std::unique_ptr<TAffineConstant> conversion;
        if (ParameterUCSConvertable(i, conversion)) {
            // Convertible units decide; a typed factor is not used then.
            if (conversion && conversion->HasTransformation()) AConverter = std::move(conversion);
            return;
        }
        bool ok = false;
        const double factor = TryStrToFloatPoint(
            LinkValue(i, plc_Factor).trimmed().replace(QLatin1Char(','), QLatin1Char('.')), ok);
        if (ok && factor != 1) AConverter = TAffineConstant::Create(0, factor);
        return;
    }
}

bool TYClass_YMesImportParameterLink::IsValidLink(int ARow) const
{
    return DataObjectTypeFields()->FindFieldDef(LinkValue(ARow, plc_Short)) &&
           SourceField(LinkValue(ARow, plc_Source)) != nullptr;
}

bool TYClass_YMesImportParameterLink::DeleteInvalid()
{
    bool removed = false;
    for (int i = LinkCount() - 1; i >= 0; --i)
        if (!IsValidLink(i)) {
            LinkItems()->DeleteRecord(i);
            removed = true;
        }
    return removed;
}

bool TYClass_YMesImportParameterLink::AutoLink()
{
    bool added = false;
    const TYClass_FieldDefs* fields = DataObjectTypeFields();
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        if (!f || HasDatabaseParameter(f->Field_Name())) continue;
        for (const TQuarvoTextItem& item : DataSourceItems) {
            if (HasParameterDataSource(item.Text)) continue;
            const bool same =
                item.Text.compare(f->Field_Name(), Qt::CaseInsensitive) == 0 ||
                (QLatin1Char('#') + item.Text).compare(f->Field_Name(), Qt::CaseInsensitive) == 0 ||
                item.Text.compare(f->Field_Long(), Qt::CaseInsensitive) == 0;
            if (!same) continue;
            AddLink(f, item.Text, QStringLiteral("1"));
            added = true;
            break;
        }
    }
    return added;
}

void TYClass_YMesImportParameterLink::PrepareDataTypeLinks(const TYClass_MeasurementDataType* ADataType)
{
    if (!ADataType) return;
    SetDataObjectTypeDesc(ADataType->Descriptor());
    SetupDataTypeFields(ADataType, false);
    const TYClass_FieldDefs* fields = DataObjectTypeFields();
    for (int i = 0; i < fields->Count(); ++i)
        if (const TYClass_FieldDef* f = fields->Field(i)) AddLink(f, f->Field_Name(), QStringLiteral("1"));
}

void TYClass_YMesImportParameterLink::SetupObjectTypeFields(const TYClass_ObjectTypeDefinitions* ADefinitions,
                                                            const QString& AObjectTypeDesc)
{
    TYClass_FieldDefs* fields = DataObjectTypeFields();
    fields->FreeAll();
    const QuarvoPtr<TYClass_TableStructure> general = CreateRuntime<TYClass_TableStructure>();
    if (ADefinitions && ADefinitions->GeneralDataBuildTableStructure(AObjectTypeDesc, *general)) {
        const TYClass_FieldDefs* source = general->FieldDefs();
        for (int i = 0; i < source->Count(); ++i)
            if (const TYClass_FieldDef* f = source->Field(i);
                f && f->Field_Name().compare(QLatin1String("QUARVOGUID"), Qt::CaseInsensitive) != 0)
                fields->AddClassCopyToCollection(f);
    }
    CheckLinks();
}
