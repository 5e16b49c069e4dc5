// GWATER_: the groundwater pictures of an object. The data lies in very
// different places by object type; the kinds of calculation, the built-in
// object types and the readers by object-type code are one rule table each.
#include "model/objects/TY_QuarvoObject.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dictionaries/TDictionaryCodedContents.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/TObjectTypeGWaterCalculations.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QHash>
#include <cmath>

namespace {

// The fields that characterise a table of a kind, and the draw type the
// caller gets (kind 0 none).
struct TGWaterKindRule {
    TGWaterCalculation Kind;
    // Unused slots stay null and are skipped by GWaterTableHas; a rule without names accepts any
    // table.
    const char* Fields[4];
    // Handed out for configured calculations; the built-in ones leave the caller's draw type at 0.
    int DrawType;
};
// The kind's value is used as an index into this table, so the rows must stand in the order of the
// enumeration.
constexpr TGWaterKindRule GWaterKindRules[] = {
    {GWaterCalculation_None, {}, 0},
    {GWaterCalculation_GWTYPE, {"GWTYPE", "WDSTGW"}, 2},
    {GWaterCalculation_DrillWaterlevels, {"DRILLDATE", "WLSTART", "WLEND", "BHDEPTH"}, 9},
    {GWaterCalculation_GW, {"GW"}, 0},
    {GWaterCalculation_OENORM, {"GWART", "GWTIEFEA"}, 0},
};

// The object types of the standard catalogue with a built-in calculation.
// Their table is the one the caller names (the catalogue's own table names
// come with its object-type files).
struct TGWaterAutoRule {
    const char* ObjectType;
    TGWaterCalculation Kind;
};
// The same two names are tested again in GWATER_KindGW to choose its catalogue picture types, so a
// type added here alone gets the ordinary ones.
constexpr TGWaterAutoRule GWaterAutoRules[] = {
    {"Y3BORLOG", GWaterCalculation_GW},
    {"ARCOBJCT", GWaterCalculation_GW},
};

// A depth field, its type and the date field of its text.
struct TGWaterFieldRule {
    // Null marks an unused slot in the table readers, whose arrays have four places.
    const char* Depth;
    quint8 Type;
    const char* Date;
};

// Readers of one table per record, by object-type code.
struct TGWaterTableReader {
    const char* ObjectType;
    const char* Table;
    bool RecordNumbers;   // SNumb is the record index, else -1
    bool DateFromRecord;  // one date field for every picture of the record
    TGWaterFieldRule Fields[4];
};
// The first row whose object type matches decides: for TOVLOCAT, a TOVWATLV record with ENTRYDEPTH
// "3,2" gives a type 1 picture at 3.2 with record number -1.
constexpr TGWaterTableReader GWaterTableReaders[] = {
    {"TOVLOCAT", "TOVWATLV", false, false, {{"ENTRYDEPTH", 1, "ENTRYDATE"}, {"WLEND", 6, "WLENDDATE"}}},
    {"R1BORLOG",
     "R1WATLEV",
     true,
     true,
     {{"WLSTART", 1, "DRILLDATE"},
      {"WLUP", 3, "DRILLDATE"},
      {"WLDOWN", 2, "DRILLDATE"},
      {"WLEND", 4, "DRILLDATE"}}},
    {"Z1BORLOG", "Z1WATLEV", true, true, {{"WLSTART", 1, "DRILLDATE"}}},
};

// Readers of general-data pairs, by object-type code.
struct TGWaterGeneralReader {
    const char* ObjectType;
    TGWaterFieldRule Fields[2];
};
constexpr TGWaterGeneralReader GWaterGeneralReaders[] = {
    {"ZMBORLOG", {{"WASTATIC", 4, "TESTDATE"}, {"WASUPMAIN", 10, nullptr}}},
    {"BOKORUNE", {{"GWEIN", 1, "GWEINDAT"}, {"GWEND", 4, "GWENDDAT"}}},
    {"FELTGEOA", {{"GW", 1, "GWDATUM"}, {"OBGW", 4, "OBGWDATUM"}}},
};

bool SameGWaterName(const QString& A, const char* B)
{
    return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

// The leading carriage return puts the text on its own line; empty text stays empty, so no blank
// line appears and callers can test it with isEmpty.
QString GWaterLine(const QString& AText)
{
    return AText.isEmpty() ? QString() : QStringLiteral("\r") + AText;
}

// The configured calculations of object types, until the object-type files carry them.
QHash<QString, QList<TObjectTypeGWaterCalculation>>& ConfiguredGWaterCalculations()
{
    // Created on first use and shared by all objects. Keys are upper case; both functions that
    // reach the hash convert the name first.
    static QHash<QString, QList<TObjectTypeGWaterCalculation>> calculations;
    return calculations;
}

// A record's value by field name; empty when the table has no such field.
QString GWaterValue(const TYClass_Table& ATable, const TYClass_Record& ARecord, const char* AField)
{
    // A null name and a missing field both give empty text, so optional columns need no test by
    // the caller.
    const int index = AField ? ATable.FindFieldIndex(QLatin1String(AField)) : -1;
    return index < 0 ? QString() : ARecord.GetValue(index);
}

const TYClass_FieldDef* GWaterField(const TYClass_Table& ATable, const char* AField)
{
    // May be null. Callers that dereference the result first check the field through
    // GWaterTableHas or test the pointer.
    return ATable.FieldDefs() ? ATable.FieldDefs()->FindFieldDef(QLatin1String(AField)) : nullptr;
}

bool GWaterTableHas(const TYClass_Table& ATable, const TGWaterKindRule& ARule)
{
    for (const char* f : ARule.Fields)
        if (f && ATable.FindFieldIndex(QLatin1String(f)) < 0) return false;
    return true;
}

// Depths are read with "." or "," as the decimal separator; a text that is
// no number is not a number and sorts last.
double GWaterDepth(const QString& AText)
{
    // replace works in place, hence the copy. "3,25" is read as 3.25.
    return StrToFloatPoint(QString(AText.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')));
}

// The graphic definition of a code in the field's dictionary: its graphic
// type, long text and sign colour; false when the code is not there.
bool GWaterCodeGraphic(const TYClass_FieldDef& AField, const QString& ACode, quint16 ALanguage, int& AType,
                       QString& ALong, qint32& AColor)
{
    // The cast also turns a missing dictionary into null. The three output values are written at
    // the end alone, so on false they keep what the caller put in.
    const auto* dictionary = dynamic_cast<const TYClass_Dictionary*>(AField.DICT_GetDictionary());
    if (!dictionary) return false;
    const auto* code =
        dynamic_cast<const TYClass_DictionaryCode*>(dictionary->SEARCH_SearchCode(ACode, false));
    if (!code || !code->CodeDefs()) return false;
    const TYClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(ALanguage);
    if (!def) def = code->CodeDefs()->GetDefaultCodeDef();
    if (!def) return false;
    AType = def->Graphic() ? def->Graphic()->GraphicType() : 0;
    ALong = def->LongWithoutComment();
    // 0xFFFFFF, which is also assumed when there is no sign, is passed on as -1, the value other
    // readers give to pictures without a colour.
    const quint32 color = def->Sign() ? def->Sign()->SignColor() : 0xFFFFFFu;
    AColor = color == 0xFFFFFFu ? -1 : qint32(color);
    return true;
}

}  // namespace

void SetObjectTypeGWaterCalculations(const QString& AObjectType,
                                     const QList<TObjectTypeGWaterCalculation>& ACalculations)
{
    // An empty list takes the entry out, so the type falls back to the built-in rules and readers.
    if (ACalculations.isEmpty())
        ConfiguredGWaterCalculations().remove(AObjectType.toUpper());
    else
        ConfiguredGWaterCalculations().insert(AObjectType.toUpper(), ACalculations);
}

const QList<TObjectTypeGWaterCalculation>& ObjectTypeGWaterCalculations(const QString& AObjectType)
{
    static const QList<TObjectTypeGWaterCalculation> none;
    auto found = ConfiguredGWaterCalculations().constFind(AObjectType.toUpper());
    // The reference points into the hash: do not hold it across a call of
    // SetObjectTypeGWaterCalculations, which may move or remove the entry.
    return found == ConfiguredGWaterCalculations().constEnd() ? none : found.value();
}

// Gives the row in GWaterAutoRules, or -1; row 0 is a hit, so test with >= 0.
int TYClass_QuarvoObject::GWATER_FindAutoCalculation() const
{
    const QString type = ObjectDescriptor();
    for (int i = 0; i < int(std::size(GWaterAutoRules)); ++i)
        if (SameGWaterName(type, GWaterAutoRules[i].ObjectType)) return i;
    return -1;
}

void TYClass_QuarvoObject::GWATER_AddTableNames(QStringList& AList) const
{
    // Tables the object does not have are passed over, and types served by the built-in rules add
    // nothing here. An entry reads "name [DESCRIPTOR]".
    for (const TObjectTypeGWaterCalculation& c : ObjectTypeGWaterCalculations(ObjectDescriptor()))
        if (const TYClass_TableStructure* s = TABLES_FindDataStructure(c.TableDesciptor))
            AList << s->GetDescription()->DisplayNameCLDefault() + QStringLiteral(" [") +
                         s->StructureDescriptor() + QLatin1Char(']');
}

// Type 1 goes before type 4 whatever the depths: with type 4 at 2 and type 1 at 5 the result is 5.
// Other types are not considered. ADepth is 0 when the answer is false.
bool TYClass_QuarvoObject::GWATER_GetHighestValue(const QString& AGWTableDesc, double& ADepth)
{
    ADepth = 0;
    TSVO_GWaterPics pictures;
    int drawType = 0;
    if (!GWATER_CalculatePictures(AGWTableDesc, pictures, drawType)) return false;
    for (quint8 type : {quint8(1), quint8(4)})
        for (const TSVO_GWaterPic* p : pictures)
            if (p->GWType == type && !std::isnan(p->LG)) {
                ADepth = p->LG;  // the list is sorted: the first is the shallowest
                return true;
            }
    return false;
}

bool TYClass_QuarvoObject::GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& APictures,
                                                    int& ADrawType)
{
    // Without kinds to remove, GWATER_CalculateLayerCodes leaves the records as they are.
    return GWATER_CalculatePictures(ADataSource, APictures, {}, ADrawType);
}

// Sources are tried in a fixed order: a field named in $, the sign fields, the configured
// calculations, the built-in rule, the readers by object type, and the codes in the layer table.
// Sign pictures are added and the search goes on; after them the first matching source normally
// ends it. The list is not emptied first, so results based on Count() also count pictures that
// were in it before, sign pictures included.
bool TYClass_QuarvoObject::GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& APictures,
                                                    const QList<quint8>& ARemoveKinds, int& ADrawType)
{
    ADrawType = 0;
    // A general-data field named in "$".
    if (ADataSource.size() >= 2 && ADataSource.startsWith(QLatin1Char('$')) &&
        ADataSource.endsWith(QLatin1Char('$')) && ADataSource.count(QLatin1Char('$')) == 2) {
        // "$GW$" gives GW. Exactly two signs are required, so a lone "$" is treated as a table
        // name. This branch returns at once, without reading sign fields or tables.
        const QString field = ADataSource.mid(1, ADataSource.size() - 2);
        const double depth = GWaterDepth(GENDATA_GetFieldContent(field));
        if (std::isnan(depth)) return false;
        APictures.Insert(TSVO_GWaterPic::Create(depth, 1, QString(), QString(), QString(), -1, -1,
                                                GENDATA_FindField(field)));
        return true;
    }

    // The general-data sign fields.
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(1)) {
        const TYClass_FieldDefs* fields = s->GetFieldDefs();
        // Starts at 2: in tables such as LOC in the tests, fields 0 and 1 are PRJ_ID and LOCID.
        for (int i = 2; i < fields->Count(); ++i) {
            const TYClass_FieldDef* f = fields->Field(i);
            // The kind becomes the picture type. A field may serve several kinds and then gives a
            // picture for each.
            for (int kind = 1; kind <= 3; ++kind) {
                if (!f->UseForSign(kind)) continue;
                bool ok = false;
                const double depth =
                    TryStrToFloatPoint(GENDATA_GetFieldContent(f->Field_Name()).trimmed(), ok);
                // Empty text and text that is no number give no picture here.
                if (ok)
                    APictures.Insert(TSVO_GWaterPic::Create(depth, quint8(kind), QString(), QString(),
                                                            QString(), -1, -1, f));
            }
        }
    }

    for (const TObjectTypeGWaterCalculation& c : ObjectTypeGWaterCalculations(ObjectDescriptor()))
        if (c.TableDesciptor.compare(ADataSource, Qt::CaseInsensitive) == 0) {
            // Set before the calculation, so the caller gets the draw type even when no picture
            // results. The first calculation for the table decides.
            ADrawType = GWaterKindRules[c.CalculationType].DrawType;
            return GWATER_CalculateKind(c.CalculationType, ADataSource, APictures);
        }

    const int automatic = GWATER_FindAutoCalculation();
    if (automatic >= 0) {
        const bool result = GWATER_CalculateKind(GWaterAutoRules[automatic].Kind, ADataSource, APictures);
        const TYClass_TableStructure* layers = TABLES_FindDataStructure(2);
        if (!layers) layers = TABLES_FindDataStructure(19);
        // The layer table is the structure of kind 2, else 19. When it is SEP1 compatible the code
        // goes on: no reader below has these two object types, so GWATER_CalculateLayerCodes adds
        // the groundwater codes to the pictures already made, and the count replaces the result.
        if (!layers || !layers->GetDescription()->IsSEP1Compatible()) return result;
    }

    const QString type = ObjectDescriptor();
    for (const TGWaterTableReader& reader : GWaterTableReaders) {
        if (!SameGWaterName(type, reader.ObjectType)) continue;
        // A missing table does not open the way to the layer codes: a type with a reader returns
        // below in either case.
        if (const TYClass_Table* table = TABLES_FindTable(QLatin1String(reader.Table))) {
            for (int r = 0; r < table->GetRecordCount(); ++r) {
                const TYClass_Record* record = table->GetRecord(r);
                for (const TGWaterFieldRule& rule : reader.Fields) {
                    if (!rule.Depth) continue;
                    const QString value = GWaterValue(*table, *record, rule.Depth);
                    // Blank values give no picture; a text that is no number does, with NaN as its
                    // depth.
                    if (value.trimmed().isEmpty()) continue;
                    APictures.Insert(TSVO_GWaterPic::Create(
                        GWaterDepth(value), rule.Type, QString(),
                        GWaterLine(GWaterValue(*table, *record, rule.Date)), QString(),
                        reader.RecordNumbers ? r : -1, -1, GWaterField(*table, rule.Depth)));
                }
            }
        }
        // R1BORLOG has a second source, R1WATREG, read even when R1WATLEV is absent.
        if (SameGWaterName(type, "R1BORLOG")) GWATER_ReadCodedLevels(APictures);
        return APictures.Count() > 0;
    }
    for (const TGWaterGeneralReader& reader : GWaterGeneralReaders) {
        if (!SameGWaterName(type, reader.ObjectType)) continue;
        for (const TGWaterFieldRule& rule : reader.Fields) {
            const QString value = GENDATA_GetFieldContent(QLatin1String(rule.Depth));
            if (value.trimmed().isEmpty()) continue;
            const QString date = rule.Date ? GENDATA_GetFieldContent(QLatin1String(rule.Date)) : QString();
            APictures.Insert(TSVO_GWaterPic::Create(GWaterDepth(value), rule.Type, QString(),
                                                    GWaterLine(date), QString(), -1, -1,
                                                    GENDATA_FindField(QLatin1String(rule.Depth))));
        }
        return APictures.Count() > 0;
    }
    if (SameGWaterName(type, "BABORLOG")) {
        GWATER_ReadAquiferTable(APictures);
        return APictures.Count() > 0;
    }
    GWATER_CalculateLayerCodes(ADataSource, APictures, ARemoveKinds);
    return APictures.Count() > 0;
}

// R1WATREG: coded water levels at WLSTART, their dates as second text.
void TYClass_QuarvoObject::GWATER_ReadCodedLevels(TSVO_GWaterPics& APictures) const
{
    const TYClass_Table* table = TABLES_FindTable(QStringLiteral("R1WATREG"));
    if (!table) return;
    const TYClass_FieldDef* level = GWaterField(*table, "WATLEVEL");
    // WATLEVEL must carry a dictionary, as its code supplies type, text and colour, and without
    // WLSTART there is no depth.
    if (!level || !level->IsDicField() || table->FindFieldIndex(QStringLiteral("WLSTART")) < 0) return;
    const quint16 language = table->Description() ? table->Description()->Tab_Language() : 0;
    for (int r = 0; r < table->GetRecordCount(); ++r) {
        const TYClass_Record* record = table->GetRecord(r);
        const QString code = GWaterValue(*table, *record, "WATLEVEL");
        int type = 0;
        QString text = code;
        qint32 color = -1;
        // An unknown code still gives a picture: type 0, the code itself as text and no colour.
        if (!GWaterCodeGraphic(*level, code, language, type, text, color)) {
            type = 0;
            text = code;
            color = -1;
        }
        APictures.Insert(TSVO_GWaterPic::Create(
            GWaterDepth(GWaterValue(*table, *record, "WLSTART")), quint8(type), QString(), text,
            GWaterLine(GWaterValue(*table, *record, "WATDATE")), r, color, GWaterField(*table, "WLSTART")));
    }
}

// BAAQUDET: water struck with its water quality and yield, and the level.
void TYClass_QuarvoObject::GWATER_ReadAquiferTable(TSVO_GWaterPics& APictures) const
{
    const TYClass_Table* table = TABLES_FindTable(QStringLiteral("BAAQUDET"));
    if (!table) return;
    const TYClass_FieldDef* level = GWaterField(*table, "WATLEVEL");
    for (int r = 0; r < table->GetRecordCount(); ++r) {
        const TYClass_Record* record = table->GetRecord(r);
        const QString struck = GWaterValue(*table, *record, "WATSTRUCK");
        // Struck water gets type 10, which GWATER_GetHighestValue ignores; the level below gets
        // type 1, which it prefers. A record with both fields filled gives two pictures.
        if (!struck.trimmed().isEmpty()) {
            QString text;
            const QString tds = GWaterValue(*table, *record, "TDS");
            const QString yield = GWaterValue(*table, *record, "EYIELD");
            if (!tds.isEmpty())
                text += QStringLiteral("\rTDS: ") + PointToDecimalSeparator(tds) + QStringLiteral(" mg/l");
            if (!yield.isEmpty())
                text +=
                    QStringLiteral("\rYield: ") + PointToDecimalSeparator(yield) + QStringLiteral(" m³/h");
            APictures.Insert(
                TSVO_GWaterPic::Create(GWaterDepth(struck), 10, QString(), text, QString(), r, -1, level));
        }
        const QString water = GWaterValue(*table, *record, "WATLEVEL");
        if (!water.trimmed().isEmpty())
            APictures.Insert(
                TSVO_GWaterPic::Create(GWaterDepth(water), 1, QString(), QString(), QString(), r, -1, level));
    }
}

bool TYClass_QuarvoObject::GWATER_CalculateKind(TGWaterCalculation AKind, const QString& ATable,
                                                TSVO_GWaterPics& APictures)
{
    const TYClass_Table* table = TABLES_FindTable(ATable);
    if (!table || AKind == GWaterCalculation_None) return false;
    switch (AKind) {
    case GWaterCalculation_GWTYPE: return GWATER_KindGWType(*table, APictures);
    case GWaterCalculation_DrillWaterlevels: return GWATER_KindDrillingDays(*table, APictures);
    case GWaterCalculation_GW: return GWATER_KindGW(*table, APictures);
    case GWaterCalculation_OENORM: return GWATER_KindOENORM(*table, APictures);
    default: return false;
    }
}

bool TYClass_QuarvoObject::GWATER_KindGWType(const TYClass_Table& ATable, TSVO_GWaterPics& APictures) const
{
    // Must come first: typeField is dereferenced below without a null test.
    if (!GWaterTableHas(ATable, GWaterKindRules[GWaterCalculation_GWTYPE])) return false;
    const TYClass_FieldDef* typeField = GWaterField(ATable, "GWTYPE");
    const TYClass_FieldDef* depthField = GWaterField(ATable, "WDSTGW");
    if (!typeField->IsDicField()) return false;
    const quint16 language = ATable.Description() ? ATable.Description()->Tab_Language() : 0;
    for (int r = 0; r < ATable.GetRecordCount(); ++r) {
        const TYClass_Record* record = ATable.GetRecord(r);
        int type = 0;
        QString longText;
        qint32 color = -1;
        // An unknown code keeps its record with type 0. GWATER_KindOENORM skips such a record
        // instead.
        if (!GWaterCodeGraphic(*typeField, GWaterValue(ATable, *record, "GWTYPE"), language, type, longText,
                               color))
            type = 0;
        const QString date = GWaterValue(ATable, *record, "WDTGW");
        const QString time = GWaterValue(ATable, *record, "WTMGW");
        QString text = date;
        if (!date.isEmpty() && !time.isEmpty()) text += QLatin1Char(' ');
        text += time;
        APictures.Insert(TSVO_GWaterPic::Create(GWaterDepth(GWaterValue(ATable, *record, "WDSTGW")),
                                                quint8(type), QString(), GWaterLine(text), QString(), r, -1,
                                                depthField));
    }
    return APictures.Count() > 0;
}

bool TYClass_QuarvoObject::GWATER_KindDrillingDays(const TYClass_Table& ATable,
                                                   TSVO_GWaterPics& APictures) const
{
    if (!GWaterTableHas(ATable, GWaterKindRules[GWaterCalculation_DrillWaterlevels])) return false;
    const TYClass_FieldDef* start = GWaterField(ATable, "WLSTART");
    // Bottom of the last dated record that had one, 0 at the start. It carries over between
    // records, so they must stand in drilling order. With bottoms 5 and 12 the first day draws at
    // 0, 5 and 5, the second at 5, 12 and 12.
    double depth = 0;
    for (int r = 0; r < ATable.GetRecordCount(); ++r) {
        const TYClass_Record* record = ATable.GetRecord(r);
        const QString date = GWaterValue(ATable, *record, "DRILLDATE");
        // A record without a date is left out whole, and its BHDEPTH does not move the depth.
        if (date.trimmed().isEmpty()) continue;
        const QString day = FormatDateTimeByPattern(QStringLiteral("dd'/'mm"), DMYStrToDate(date));
        const QString levelStart =
            FloatToStrFixedPoint(2, GWaterDepth(GWaterValue(ATable, *record, "WLSTART")));
        APictures.Insert(
            TSVO_GWaterPic::Create(depth, 8, QString(), GWaterLine(day), levelStart, r, -1, start));
        const QString bottom = GWaterValue(ATable, *record, "BHDEPTH");
        // A day without a bottom has its start picture alone, and the next day starts at the same
        // depth.
        if (bottom.trimmed().isEmpty()) continue;
        depth = GWaterDepth(bottom);
        const QString levelEnd = FloatToStrFixedPoint(2, GWaterDepth(GWaterValue(ATable, *record, "WLEND")));
        // Two pictures share the bottom: type 8 with the level at the end of the day, type 9
        // without text.
        APictures.Insert(TSVO_GWaterPic::Create(depth, 8, QString(), QString(), levelEnd, r, -1, start));
        APictures.Insert(TSVO_GWaterPic::Create(depth, 9, QString(), QString(), QString(), r, -1, start));
    }
    return APictures.Count() > 0;
}

bool TYClass_QuarvoObject::GWATER_KindGW(const TYClass_Table& ATable, TSVO_GWaterPics& APictures) const
{
    if (ATable.GetRecordCount() == 0) return false;
    const bool catalogue =
        SameGWaterName(ObjectDescriptor(), "Y3BORLOG") || SameGWaterName(ObjectDescriptor(), "ARCOBJCT");
    // Used for all columns, so a picture from GWF or GWS also refers to the field GW.
    const TYClass_FieldDef* definition = GWaterField(ATable, "GW");
    const char* commentField = ATable.FindFieldIndex(QStringLiteral("GWCOMS")) >= 0 ? "GWCOMS" : "COMMENTS";
    struct TColumn {
        const char* Field;
        quint8 Type, CatalogueType;
        int TextRule;  // 0 always, 1 sets shown (GWF), 2 unless shown then sets it (GWS), 3 unless shown (GW)
    };
    // The order matters because shown passes from column to column. GWF, GWS and GW share the
    // texts: with a date, the first filled of the three carries them and the others stay bare. GWV
    // and the columns after it repeat them at every picture.
    static constexpr TColumn columns[] = {
        {"GWF", 2, 18, 1},    {"GWS", 3, 17, 2},    {"GW", 1, 16, 3},
        {"GWV", 7, 7, 0},     {"GWR", 4, 15, 0},    {"GWAP", 19, 19, 0},
        {"GWKLW", 14, 14, 0}, {"GWSWS", 11, 11, 0}, {"GWSWV", 12, 12, 0},
    };
    for (int r = 0; r < ATable.GetRecordCount(); ++r) {
        const TYClass_Record* record = ATable.GetRecord(r);
        QString dateText = GWaterLine(GWaterValue(ATable, *record, "GWDATUM"));
        const QString time = GWaterValue(ATable, *record, "GWZEIT");
        // With both filled, date and time stand on one line, two blanks apart; a time alone begins
        // the line itself.
        if (!time.isEmpty())
            dateText +=
                (dateText.isEmpty() ? QStringLiteral("\r") : QStringLiteral("  ")) + time + QLatin1Char('h');
        const QString comment = GWaterLine(GWaterValue(ATable, *record, commentField));
        bool shown = false;
        for (const TColumn& c : columns) {
            const QString value = GWaterValue(ATable, *record, c.Field);
            if (value.trimmed().isEmpty()) continue;
            bool withTexts = true;
            if (c.TextRule == 2 || c.TextRule == 3) withTexts = !shown;
            // Set only if there was a date or time to show. Without one, a comment therefore
            // appears at GWF, GWS and GW alike.
            if ((c.TextRule == 1 || (c.TextRule == 2 && withTexts)) && !dateText.isEmpty()) shown = true;
            APictures.Insert(TSVO_GWaterPic::Create(GWaterDepth(value), catalogue ? c.CatalogueType : c.Type,
                                                    QString(), withTexts ? dateText : QString(),
                                                    withTexts ? comment : QString(), r, -1, definition));
        }
    }
    return APictures.Count() > 0;
}

bool TYClass_QuarvoObject::GWATER_KindOENORM(const TYClass_Table& ATable, TSVO_GWaterPics& APictures) const
{
    if (!GWaterTableHas(ATable, GWaterKindRules[GWaterCalculation_OENORM])) return false;
    const TYClass_FieldDef* kindField = GWaterField(ATable, "GWART");
    const TYClass_FieldDef* definition = GWaterField(ATable, "GWTIEFEA");
    if (!kindField->IsDicField()) return false;
    const quint16 language = ATable.Description() ? ATable.Description()->Tab_Language() : 0;
    auto textFor = [&](const TYClass_Record& ARecord, const char* ASuffix) {
        // The suffix A or Z completes the field name, as in GWDATUMA. The temporary byte array
        // lives until the call has returned, which is as long as the pointer is needed.
        const QString date = GWaterValue(ATable, ARecord, (QByteArray("GWDATUM") + ASuffix).constData());
        const QString time = GWaterValue(ATable, ARecord, (QByteArray("GWUHRZEIT") + ASuffix).constData());
        QString text = GWaterLine(date);
        if (!time.isEmpty()) text += (text.isEmpty() ? QStringLiteral("\r") : QStringLiteral("  ")) + time;
        return text;
    };
    for (int r = 0; r < ATable.GetRecordCount(); ++r) {
        const TYClass_Record* record = ATable.GetRecord(r);
        int g = 0;
        QString longText;
        qint32 color = -1;
        if (!GWaterCodeGraphic(*kindField, GWaterValue(ATable, *record, "GWART"), language, g, longText,
                               color))
            continue;
        const double a = GWaterDepth(GWaterValue(ATable, *record, "GWTIEFEA"));
        const QString zText = GWaterValue(ATable, *record, "GWTIEFEZ");
        auto add = [&](double ADepth, int AType, const char* ASuffix) {
            APictures.Insert(TSVO_GWaterPic::Create(ADepth, quint8(AType), QString(),
                                                    textFor(*record, ASuffix), QString(), r, -1, definition));
        };
        // Types 1 and 4 use the A depth alone; a filled GWTIEFEZ is ignored.
        if (g == 1 || g == 4) {
            add(a, g, "A");
            continue;
        }
        int first = 0, second = 0;
        const bool byDepth = g == 7 || g == 13 || g == 14;
        // Here the code describes the second depth: the A value becomes type 1 and Z takes the
        // type of the code, so 11 gives 1 at A and 11 at Z.
        if (g == 2 || g == 3 || g == 11 || g == 12) {
            first = 1;
            second = g;
        } else if (byDepth) {
            // Here the code belongs to the first depth, and the second type follows from comparing
            // the two.
            first = g;
        } else {
            // Other graphic types, 0 included, give no picture.
            continue;
        }
        add(a, first, "A");
        if (zText.trimmed().isEmpty()) continue;
        const double z = GWaterDepth(zText);
        // Z shallower than A gives 3, otherwise 2: from 8 to 5 it is 3, from 5 to 8 it is 2, and
        // equal depths also give 2.
        if (byDepth) second = a > z ? 3 : 2;
        add(z, second, "Z");
    }
    return APictures.Count() > 0;
}

namespace {
// The text without the notes, each taken out once where it stands (the
// dictionary may spell the code in another case), and without the list
// separators they leave behind.
QString GWaterWithoutNotes(QString AText, const QStringList& ANotes)
{
    // A note is taken out once per entry, so a code that occurs twice must be listed twice, as
    // GWATER_CalculateLayerCodes does by adding one entry for each piece found.
    for (const QString& note : ANotes) {
        const qsizetype at = AText.indexOf(note, 0, Qt::CaseInsensitive);
        if (at < 0) continue;
        // "x,note,y" becomes "x,y" and "x,note" becomes "x"; taking both separators would join x
        // and y.
        qsizetype from = at;
        qsizetype to = at + note.size();
        // One separator goes with the note: the one after it, else the one before.
        if (to < AText.size() && (AText.at(to) == u',' || AText.at(to) == u';'))
            ++to;
        else if (from > 0 && (AText.at(from - 1) == u',' || AText.at(from - 1) == u';'))
            --from;
        AText.remove(from, to - from);
    }
    return AText.trimmed();
}
}  // namespace

// Groundwater codes inside the coded fields of a layer table.
void TYClass_QuarvoObject::GWATER_CalculateLayerCodes(const QString& ATable, TSVO_GWaterPics& APictures,
                                                      const QList<quint8>& ARemoveKinds)
{
    // Not const, because the notes may be cut from the records.
    TYClass_Table* table = TABLES_FindTable(ATable);
    const TYClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!structure || !registration) return;
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const int depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return;
    const TYClass_FieldDef* depthField = fields->Field(depthTo);
    const quint16 language = structure->GetDescription()->Tab_Language();
    const TDictionaryCodedContents contents(*registration);
    for (int r = 0; r < table->GetRecordCount(); ++r) {
        TYClass_Record* record = table->GetRecord(r);
        for (int i = depthTo + 1; i < fields->Count(); ++i) {
            const TYClass_FieldDef* f = fields->Field(i);
            const QString value = record->GetValue(i);
            if (value.isEmpty() || !f->IsDicField() || !registration->LoadedDictionary(f->Field_Dic()))
                continue;
            TDictionaryParseHelper cutter(value, f->Field_Dic(),
                                          structure->GetDescription()->IsSEP1Compatible(), 0, *registration);
            QStringList removed;
            for (;;) {
                cutter.NextCut();
                // The end is tested before the kind of piece: a piece that is no code is passed
                // over, while open text or a missing dictionary ends the field.
                if (cutter.CutCode <= dck_OpenText || !cutter.FinalDictionary) break;
                if (!cutter.IsCodePiece()) continue;
                double depth = 0;
                int type = 0;
                qint64 color = -1;
                QString text, typeText, whole;
                if (contents.TRANSLATE_GroundWater(language, cutter, depth, type, color, text, typeText,
                                                   whole)) {
                    // The depth comes from the translated piece, while the field the picture
                    // refers to is the layer's depth-to field.
                    APictures.Insert(TSVO_GWaterPic::Create(depth, quint8(type), typeText, text, QString(), r,
                                                            qint32(color), depthField));
                    // Notes are gathered, not cut at once, as the cutter is still working through
                    // this text. The picture has been made either way.
                    if (ARemoveKinds.contains(quint8(type))) removed << whole;
                }
            }
            // Written back once, and only when something was taken out, so other values stay
            // exactly as entered; GWaterWithoutNotes would trim them.
            if (!removed.isEmpty()) record->SetValue(i, GWaterWithoutNotes(value, removed));
        }
    }
}
