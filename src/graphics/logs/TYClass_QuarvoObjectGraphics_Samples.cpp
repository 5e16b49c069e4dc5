// The sample column and the value tables of a log's data-sequence curves:
// the selected samples as marked intervals with labels, the stored data
// sequences loaded once per object, and simple depth-value tables built
// from sample values, one general-data value or the layers.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <cmath>

namespace QuarvoObjectGraphics {

// Commas and dashes both separate codes, and blank parts drop out before the count. "A, B-C" with
// widths 4, 2 and 1 gives 7 / 3. A code whose BarWidth is 0 still adds to the divisor, so "A,X"
// with 4 and 0 gives 2. NaN lets the caller tell a text without codes from a real mean of 0.
double MeanBarWidth(const QString& Text, const std::function<double(const QString&)>& BarWidth)
{
    QStringList codes;
    SplitTextByChars(Text, u",-", true, true, codes);
    // Separators only: no code, so no value to average.
    if (codes.isEmpty()) return NAN;
    double sum = 0;
    for (const QString& code : std::as_const(codes))
        sum += BarWidth(code);
    return sum / codes.size();
}

}  // namespace QuarvoObjectGraphics

namespace {

using QuarvoObjectGraphics::TLayerComponents;

// The code's definition in the dictionary's own language and its draw
// sign; null and an empty sign without one.
const TYClass_DictionaryCodeDef* SampleSign(const TYClass_Dictionary* Dic, const QString& Code,
                                            quint16 Language, TDrawSign& Sign)
{
    // Set first, so that the early returns below also leave a defined sign behind.
    InitDrawSign(Sign);
    const TYClass_DictionaryCode* code =
        Dic && !Code.isEmpty() ? Dic->Codes()->SEARCH_SearchCode(Code, false) : nullptr;
    if (!code || !code->CodeDefs()) return nullptr;
    // Language 0 selects the dictionary's class language, as the layer curves do; a nonzero one is
    // used as it is.
    const TYClass_DictionaryCodeDef* def =
        code->CodeDefs()->FindCodeDef(Language ? Language : Dic->Description()->ClassLanguage());
    // A definition can come without a sign; the caller then gets the definition together with the
    // initial sign.
    if (def && def->Sign()) def->Sign()->DrawSign(Sign);
    return def;
}

// Column 0 takes the depth and column 1 the value, both as text. Callers pass an empty value for a
// point that has a depth but no number.
void AppendPoint(TYClass_Table& Dest, const QString& Depth, const QString& Value)
{
    TYClass_Record* r = Dest.AppendObjectRecord(false);
    r->SetValue(0, Depth);
    r->SetValue(1, Value);
}

// The table and field named after Prefix: "table:field", both trimmed.
bool TableAndField(const QString& Name, const QString& Prefix, QString& Table, QString& Field)
{
    // Text in front of the prefix is ignored: "Layers-|  LAY : CODES" with the prefix "-|  " gives
    // the table "LAY" and the field "CODES".
    const qsizetype at = Name.indexOf(Prefix);
    if (at < 0) return false;
    const QString rest = Name.mid(at + Prefix.size());
    // The first colon splits, so a further colon would stay in the field name.
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0) return false;
    Table = rest.left(colon).trimmed();
    Field = rest.mid(colon + 1).trimmed();
    // An empty half counts as failure although both outputs are already written; callers must go
    // by the result.
    return !Table.isEmpty() && !Field.isEmpty();
}

}  // namespace

// Returns -2 when there is nothing to work on (no type 9 structure, no begin or end field, no
// selected sample), -1 when the list is empty afterwards, and 0 otherwise. The list is not cleared
// here, so pictures from an earlier call count towards the result.
qint32 TYClass_QuarvoObjectGraphics::SAMPLES_CalculatePictures(
    TYClass_QuarvoObject& AQuarvoObject, quint8 ATRCDrv, quint8 TRCTx, const QString& AUnitSystem, double Von,
    double Bis, double Angle, bool Auto, const QString& SymbolField, const QString& Macro,
    const QString& PBArten, const QString& PBArtenField, bool PBArtenAsExcl, const QString& OptionalSelection,
    TSVO_SamplePics& ResPRBPic, const QString& SampleBegField, const QString& SampleEndField)
{
    TYClass_TableStructure* structure = AQuarvoObject.TABLES_FindDataStructure(9);
    if (!structure) return -2;
    const TYClass_FieldDefs& fields = *structure->GetFieldDefs();
    const int beg = fields.FindFieldIndex(SampleBegField);
    const int end = fields.FindFieldIndex(SampleEndField);
    if (beg < 0 || end < 0) return -2;
    QList<TYClass_QuarvoObject::TInvIDEntry> selected;
    AQuarvoObject.INVID_PrepareINVIDs(9, QString(), selected, OptionalSelection, PBArtenAsExcl, PBArten,
                                      PBArtenField);
    if (selected.isEmpty()) return -2;
    // An unknown SymbolField gives a negative index. That is no error: the samples are then drawn
    // with the fallback sign below.
    const int signField =
        SymbolField.isEmpty() ? fields.GetFirstPrimarySignField() : fields.FindFieldIndex(SymbolField);
    const TYClass_Dictionary* dic =
        signField >= 0 ? TLayerRegisteredDictionaries().LoadedDictionary(fields.Field(signField)->Field_Dic())
                       : nullptr;
    const double elevation = AQuarvoObject.GENDATA_GetElevation();
    // The decimals of the label depths come from field 3, or are 2 when the structure has no such
    // field.
    const int decimals = fields.Count() > 3 ? fields.GetLayoutUnitSystemDisplayDecimals(3) : 2;
    for (const TYClass_QuarvoObject::TInvIDEntry& entry : std::as_const(selected)) {
        const TYClass_Record* r = entry.Record;
        if (!r || r->GetValueEmpty(beg) || r->GetValueEmpty(end)) continue;
        bool ok1 = false, ok2 = false;
        const double top = r->GetValueReal(beg, ok1);
        const double bottom = r->GetValueReal(end, ok2);
        // A depth that is no number gives no picture: NaN never enters the sorted list.
        if (!ok1 || !ok2 || !std::isfinite(top) || !std::isfinite(bottom)) continue;
        // The drawn interval may be clipped to Von and Bis, while top and bottom keep the sample's
        // own depths for the label. A sample from 2 to 8 in a range of 5 to 20 is drawn from 5 to
        // 8 and still labelled "2-8". With Auto set, Von and Bis are not looked at.
        double hg = top, lg = bottom;
        if (!Auto && !IntervalOverlap(hg, lg, top, bottom, Von, Bis)) continue;
        TDrawSign sign;
        const TYClass_DictionaryCodeDef* def =
            signField >= 0 ? SampleSign(dic, r->GetValue(signField), ATRCDrv, sign) : nullptr;
        // These values stand for a sample whose code has no definition.
        quint8 drawType = 0, lineType = 1;
        qint32 symbol = 0;
        QString legend;
        if (def) {
            drawType = quint8(def->Graphic()->GraphicType());
            lineType = def->Graphic()->LineStyle();
            symbol = def->Graphic()->SymbolNumber();
            legend = def->LongWithoutComment();
        } else {
            // Without a sign field SampleSign was not called, so the sign has to be initialised
            // here before its parts are set.
            InitDrawSign(sign);
            sign.MainSign[0] = {0, 1};
            sign.MainSignC = 1;
            sign.BackColor = 0;
        }
        TLTO_CalculatedLocTypeVars vars;
        // The macro reads its depths from these variables, so they have to be set before the
        // translation.
        vars.SetPRBInfo({top, bottom, elevation, Angle, decimals});
        const QString label = AQuarvoObject.TRANSLATE_RecordData(Macro, TRCTx, TransOpt(to_UseChar13), &vars,
                                                                 structure, r, AUnitSystem);
        ResPRBPic.Insert(TSVO_SamplePic::Create(hg, lg, sign, drawType, lineType, label, legend, symbol));
    }
    return ResPRBPic.IsEmpty() ? -1 : 0;
}

// An object without blobs is handed over whole to the database class, and the name, the unit
// system and AddToDataTable play no part. Otherwise each matching entry of the register (table
// type 10) is read into its own temporary table, found by the entry's ID.
void TYClass_QuarvoObjectGraphics::DATASEQ_CheckLoadData(TYClass_QuarvoObject& AQuarvoObject,
                                                         TYClass_Database& ADatabase, bool AddToDataTable,
                                                         const QString& AUnitSystem, const QString& AName)
{
    if (!AQuarvoObject.DATASEQ_HasBlobs()) {
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_CheckLoadDataSeqData(ADatabase, AQuarvoObject);
        return;
    }
    TYClass_Table* reg = AQuarvoObject.TABLES_FindTableByType(10);
    if (!reg) return;
    const QString registerDesc = reg->TableDescriptor();
    const int typeField = reg->FindFieldIndex(QStringLiteral("TYPEGUID"));
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        TYClass_Record* r = reg->GetRecord(i);
        // RecordSelected marks an entry as loaded. It is set as the last step, so an entry whose
        // read throws stays unmarked and is tried again by the next call.
        if (r->RecordSelected) continue;
        // An empty name matches all entries; otherwise the case of the name does not matter.
        if (!AName.isEmpty() && r->GetValue(3).compare(AName, Qt::CaseInsensitive) != 0) continue;
        TYClass_Table* data = AQuarvoObject.TABLES_TableNeeded(11);
        if (!data) break;
        const qint32 id = r->GetValueInt(2);
        // A table left from an earlier attempt is emptied and reused, so that its rows do not
        // appear twice.
        TYClass_Table* temp = AQuarvoObject.TTABS_FindTempTable(CatT_DataSequence, id);
        if (temp)
            temp->ClearRecords();
        else
            temp = AQuarvoObject.TTABS_AddTempTable(CatT_DataSequence, id, r->GetValue(3));
        if (!temp) break;
        QString blob;
        try {
            ADatabase.OBJECT_ReadDataSequenceBlob(AQuarvoObject.ProjectID(), AQuarvoObject.ObjectID(), blob,
                                                  registerDesc, id);
        } catch (EQuarvoError& e) {
            // The added text tells which step failed. Entries loaded before this one keep their
            // data and their mark.
            e.AddError(GetResString(2014));
            throw;
        }
        // The blob is unpacked and converted in a table of its own with the structure of the type
        // 11 table, so that the shared tables receive converted rows. The structure must be in
        // place before the blob is added, and the unit system prepared before the values are
        // converted.
        QuarvoPtr<TYClass_Table> local = TY_Quarvo::CreateRoot<TYClass_Table>();
        local->TableStructure()->AssignClass(data->GetTableStructure());
        local->AddDataSequenceBlobString(id, blob);
        if (typeField >= 0) AQuarvoObject.DATASEQ_PrepareUnitSystemStructure(*local, r->GetValue(typeField));
        local->UNITSYSTEM_ConvertValues(AUnitSystem,
                                        ConvertValuesOption(usccvop_FormatValues) |
                                            ConvertValuesOption(usccvop_LocalizeDecimalSeparator));
        temp->AppendTableByStructure(local.get());
        // The temporary table holds just this sequence, whereas the data table collects the
        // sequences one after another.
        if (AddToDataTable) data->AppendTableByStructure(temp);
        r->RecordSelected = true;
    }
}

void TYClass_QuarvoObjectGraphics::DATASEQ_CheckLoadData(TYClass_QuarvoObject& AQuarvoObject,
                                                         TYClass_Database& ADatabase, bool AddToDataTable,
                                                         const QString& AUnitSystem,
                                                         const QStringList& ANames)
{
    // An empty list loads nothing, but an empty name within the list loads all entries.
    for (const QString& name : ANames)
        DATASEQ_CheckLoadData(AQuarvoObject, ADatabase, AddToDataTable, AUnitSystem, name);
}

// Turns the chosen samples into depth-value points. Sample ID, begin and end are read by position
// (fields 2, 3 and 4), so the table must keep that order. An unknown field leaves the destination
// untouched.
void TYClass_QuarvoObjectGraphics::DATASEQ_CreateFromSamples(TYClass_QuarvoObject& AQuarvoObject,
                                                             const QString& AGraphicParamName,
                                                             const QStringList& AINVIDList, quint8 APointMode,
                                                             TYClass_Table& ADestTable)
{
    const TYClass_Table* samples = AQuarvoObject.TABLES_FindTableByType(9);
    if (!samples || samples->GetRecordCount() == 0) return;
    // "Samples-> VAL" names the field "VAL"; when nothing follows the arrow, the whole parameter
    // name is tried as a field.
    const QString name = TextAfterSubStr(AGraphicParamName, QStringLiteral("-> "), false);
    const int field = samples->FindFieldIndex(name.isEmpty() ? AGraphicParamName : name);
    if (field < 0) return;
    for (int i = 0; i < samples->GetRecordCount(); ++i) {
        const TYClass_Record* r = samples->GetRecord(i);
        // The IDs are compared with their case, and an empty list selects no sample.
        if (!AINVIDList.contains(r->GetValue(2))) continue;
        bool ok1 = false, ok2 = false;
        const double b = r->GetValueReal(3, ok1);
        const double e = r->GetValueReal(4, ok2);
        if (!ok1 || !ok2 || !std::isfinite(b) || !std::isfinite(e)) continue;
        const QString value = r->GetValue(field);
        // A sample without thickness is one point at its stored depth text, whatever the point
        // mode.
        if (b == e) {
            AppendPoint(ADestTable, r->GetValue(3), value);
            continue;
        }
        // The empty value at the begin belongs to the table's first record, not to the first
        // selected one; a selection that leaves this record out starts directly with a value.
        if (i == 0) AppendPoint(ADestTable, r->GetValue(3), QString());
        // Mode 1 is the middle, mode 2 the begin, and other modes the end: a sample from 1 to 3
        // lands at 2, 1 or 3.
        const double at = APointMode == 1 ? b + (e - b) / 2 : APointMode == 2 ? b : e;
        AppendPoint(ADestTable, QString::number(at, 'g', 15), value);
    }
    // Points were added in record order; the curve needs them by depth.
    ADestTable.SortBySingleField(0, QStringLiteral("N"));
}

void TYClass_QuarvoObjectGraphics::DATASEQ_CreateFromGenData(TYClass_QuarvoObject& AQuarvoObject,
                                                             const QString& GraphicParamName,
                                                             TYClass_Table& FinalParamValues)
{
    QString tableName, fieldName;
    if (!TableAndField(GraphicParamName, QStringLiteral("-+  "), tableName, fieldName)) return;
    const TYClass_Table* table = AQuarvoObject.TABLES_FindTable(tableName);
    if (!table || table->GetRecordCount() == 0) return;
    const int field = table->FindFieldIndex(fieldName);
    if (field < 0) return;
    // Just the first record counts. A text that is no number still makes a point, at depth 0 with
    // an empty value.
    const double value = StrToFloatPoint(table->GetRecord(0)->GetValue(field));
    AppendPoint(FinalParamValues, QStringLiteral("0"),
                std::isfinite(value) ? QString::number(value, 'g', 15) : QString());
}

// Writes one point per main layer at its lower depth, in record order. An empty field counts as 0,
// while a text without a usable value gives an empty value; the two must stay distinct.
void TYClass_QuarvoObjectGraphics::DATASEQ_CreateFromLayers(TYClass_QuarvoObject& AQuarvoObject,
                                                            const QString& GraphicParamName,
                                                            TYClass_Table& FinalParamValues)
{
    QString tableName, fieldName;
    if (!TableAndField(GraphicParamName, QStringLiteral("-|  "), tableName, fieldName)) return;
    const TYClass_Table* table = AQuarvoObject.TABLES_FindTable(tableName);
    if (!table) return;
    const int field = table->FindFieldIndex(fieldName);
    const TYClass_TableStructure* structure = table->GetTableStructure();
    if (field < 0 || !structure) return;
    const int depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return;
    const TYClass_Dictionary* dic =
        TLayerRegisteredDictionaries().LoadedDictionary(structure->GetFieldDefs()->Field(field)->Field_Dic());
    // Decided by the dictionary's name, not by whether it is loaded. With the dictionary missing,
    // codes count as width 0 instead of being read as numbers.
    const bool hasDictionary = !structure->GetFieldDefs()->Field(field)->Field_Dic().isEmpty();
    const TLayerComponents components(*table);
    const auto barWidth = [dic](const QString& Code) {
        TDrawSign sign;
        const TYClass_DictionaryCodeDef* def = SampleSign(dic, Code, 0, sign);
        return def && def->Sign() ? double(def->Sign()->BarWide()) : 0.0;
    };
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record* r = table->GetRecord(i);
        // Component records of a layer would add further points for the same layer.
        if (!components.IsMainLayer(*r)) continue;
        const QString text = r->GetValue(field);
        double value = 0;
        if (!text.isEmpty())
            value =
                hasDictionary ? QuarvoObjectGraphics::MeanBarWidth(text, barWidth) : StrToFloatPoint(text);
        AppendPoint(FinalParamValues, r->GetValue(depthTo),
                    std::isfinite(value) ? QString::number(value, 'g', 15) : QString());
    }
}
