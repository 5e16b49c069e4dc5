// The conversions into the second version of the regional MOSN schema: from
// its first version and from the SEP1 schema. Layer tables become versions
// of the layer-description category.
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/conversion/Quarvo_ConversionTextLists.h"
#include "model/conversion/TSEP3TreeConverter.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <QDir>
#include <optional>
#include <utility>

namespace {

// Reads a field by name and gives empty text for a missing table, a row past the end or an unknown
// field. Callers can thus treat absent and empty data alike.
QString MosnValue(const TYClass_Table* ATable, int ARow, const char* AField)
{
    if (!ATable || ARow >= ATable->GetRecordCount()) return {};
    const int i = ATable->FindFieldIndex(QString::fromLatin1(AField));
    return i < 0 ? QString() : ATable->GetRecord(ARow)->GetValue(i);
}

// The writing counterpart: a missing table, row or field makes it do nothing, so the result does
// not show whether a value was stored.
void MosnWrite(TYClass_Table* ATable, int ARow, const char* AField, const QString& AValue)
{
    if (!ATable || ARow >= ATable->GetRecordCount()) return;
    const int i = ATable->FindFieldIndex(QString::fromLatin1(AField));
    if (i >= 0) ATable->GetRecord(ARow)->SetValue(i, AValue);
}

// Checks only the upper end, so APos must not be negative. The callers pass fixed positions from 2
// upwards.
void MosnSetAt(TYClass_Table& ATable, TYClass_Record& ARecord, int APos, const QString& AValue)
{
    if (APos < ATable.GetFieldDefsCount_Intf()) ARecord.SetValue(APos, AValue);
}

// "DD.MM.YYYY" into the three date fields.
void MosnDateParts(TYClass_QuarvoObject& AConverter, const QString& ADate)
{
    // Cuts by position without checking: "07.03.1998" gives "07", "03" and "1998". A shorter text
    // leaves the later parts empty, since mid past the end returns nothing.
    AConverter.GENDATA_SetFieldContent(QStringLiteral("BZEITA_T"), ADate.mid(0, 2), false, true);
    AConverter.GENDATA_SetFieldContent(QStringLiteral("BZEITA_M"), ADate.mid(3, 2), false, true);
    AConverter.GENDATA_SetFieldContent(QStringLiteral("BZEITA_J"), ADate.mid(6, 4), false, true);
}

// A whole "DD.MM.YYYY" text of a real day.
bool MosnValidDate(const QString& AText)
{
    // The length is tested first, because the index accesses after it need it. Parts that are not
    // numbers become 0, which QDate rejects, so "xx.03.1998" fails just as "31.02.1998" does.
    if (AText.size() != 10 || AText[2] != QLatin1Char('.') || AText[5] != QLatin1Char('.')) return false;
    return QDate(AText.mid(6, 4).toInt(), AText.mid(3, 2).toInt(), AText.left(2).toInt()).isValid();
}

}  // namespace

// Finds ACode among "code=value" lines; the first match wins. Case and blanks around the code are
// ignored, but the value is returned untrimmed: "K = x" gives " x" for "k". Later equals signs
// belong to the value. An empty result means unknown, which the callers turn into a note.
QString CodeListValue(const QStringList& AList, const QString& ACode)
{
    for (const QString& line : AList) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Also skips lines that begin with the equals sign, which would otherwise match an empty
        // code.
        if (equals <= 0) continue;
        if (line.left(equals).trimmed().compare(ACode, Qt::CaseInsensitive) == 0) return line.mid(equals + 1);
    }
    return {};
}

// Copies one source layer table into the layer version AVersion and then raises AVersion. If the
// table is missing or empty, it returns null and leaves AVersion alone, so the next table gets the
// same number and no gap arises. The returned master record lets the caller correct its fields.
// With AObjConversion, three text columns also pass through the tree converter.
TYClass_Record* TYClass_QuarvoObjectConverter::CONVERT_CopyLayerVersion(
    TYClass_QuarvoObject& SourceObject, const QString& ATableDescriptor,
    const TYClass_ObjectConversion* AObjConversion, int& AVersion, int ASuffix)
{
    // The tree is declared before the converter that points to it, so it is destroyed after it.
    QuarvoPtr<TQuarvoTreeSEP3> tree;
    std::optional<TSEP3TreeConverter> converter;
    if (AObjConversion) {
        tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
        tree->SetLookup(DictionaryLookup());
        converter.emplace(tree.get(), nullptr, nullptr, AObjConversion->GetSvzCodeTransformer(), false);
    }
    const TYClass_Table* source = SourceObject.TABLES_FindTable(ATableDescriptor);
    if (!source || source->GetRecordCount() == 0) return nullptr;
    int index = -1;
    TYClass_Table* version = CATTABS_VersionNeeded(CatT_LayerDescription, AVersion, index);
    if (!version) return nullptr;
    TYClass_Record* master = CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, AVersion);
    TYClass_Table* masterTable = CATTABS_FindMasterTable(CatT_LayerDescription);
    if (master && masterTable) {
        // The master fields from 3 on follow the order of this list. With suffix 1, "AUTOR1" goes
        // to field 3 and "ERFDAT1" to field 8. Reordering the names would shift the values.
        int pos = 3;
        for (const char* field : {"AUTOR", "AUFDAT", "UEBERVON", "QAL", "ERFNAME", "ERFDAT"})
            MosnSetAt(
                *masterTable, *master, pos++,
                SourceObject.GENDATA_GetFieldContent(QString::fromLatin1(field) + QString::number(ASuffix)));
    }
    // These positions are those of the destination; the same columns stand one place lower in the
    // source.
    static constexpr std::pair<int, const char*> converted[] = {
        {4, "LBSTRAT"}, {5, "LBPETRO"}, {6, "LBGENES"}};
    for (int r = 0; r < source->GetRecordCount(); ++r) {
        const TYClass_Record& from = *source->GetRecord(r);
        TYClass_Record& to = *version->AppendObjectRecord(false);
        // The destination has one more leading field than the source, so source fields 2 to 14
        // move to 3 to 15.
        for (int p = 3; p <= 15; ++p) {
            QString value = from.GetValue(p - 1);
            if (converter)
                for (const auto& [pos, dictionary] : converted)
                    if (pos == p && !value.isEmpty())
                        value = converter->CreateTreeSEPModify(QString::fromLatin1(dictionary), value);
            MosnSetAt(*version, to, p, value);
        }
    }
    // Counted only after rows were copied. The early returns above leave the number free for the
    // next table.
    ++AVersion;
    return master;
}

// Converts an object of the first MOSN version. General data is copied first and then corrected,
// since the assignment would otherwise overwrite the corrections. Groundwater values move from
// general data into a table row, the three layer tables become versions, and the remaining tables
// are copied by field name.
void TYClass_QuarvoObjectConverter::CONVERT_MOSN1ToMOSN2(TYClass_QuarvoObject& SourceObject)
{
    TABLES_AssignGENDATA(SourceObject);
    GENDATA_SetFieldContent(QStringLiteral("ORIGNAME"),
                            SourceObject.GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), false, true);
    MosnDateParts(*this, SourceObject.GENDATA_GetFieldContent(QStringLiteral("BOHRZ_VON")));
    const QString arrival = SourceObject.GENDATA_GetFieldContent(QStringLiteral("GWM_AN"));
    const QString rest = SourceObject.GENDATA_GetFieldContent(QStringLiteral("GWM_RU"));
    const QString restDate = SourceObject.GENDATA_GetFieldContent(QStringLiteral("GWM_RUDAT"));
    // The table is requested only if at least one of the three values is filled, so objects
    // without water data get no empty row.
    if (!arrival.isEmpty() || !rest.isEmpty() || !restDate.isEmpty())
        if (TYClass_Table* water = TABLES_TableNeeded(QStringLiteral("MOS2GRDW"))) {
            TYClass_Record& record = *water->AppendObjectRecord(false);
            MosnSetAt(*water, record, 2, arrival);
            MosnSetAt(*water, record, 3, rest);
            if (!restDate.isEmpty()) {
                // Only a real calendar day goes into the date field. Anything else is cut into the
                // three part fields, so an incomplete date is kept: "00.03.1998" becomes "00",
                // "03" and "1998".
                if (MosnValidDate(restDate)) {
                    MosnSetAt(*water, record, 4, restDate);
                } else {
                    MosnSetAt(*water, record, 9, restDate.mid(0, 2));
                    MosnSetAt(*water, record, 10, restDate.mid(3, 2));
                    MosnSetAt(*water, record, 11, restDate.mid(6, 4));
                }
            }
        }
    // The helper advances the number itself. If MOSNSVV2 is empty, MOSNSVV3 becomes version 2.
    // Passing no conversion means that the layer texts are copied as they are.
    int version = 1;
    for (const char* table : {"MOSNSVV1", "MOSNSVV2", "MOSNSVV3"})
        CONVERT_CopyLayerVersion(SourceObject, QString::fromLatin1(table), nullptr, version, 1);
    // Follows the loop, so that the summary is updated when all versions are in place.
    TTABS_UpdateSummaryTable(CatT_LayerDescription);
    for (const auto& [from, to] : {std::pair{"MOSNBOHR", "MOS2BOHR"},
                                   {"MOSNVERF", "MOS2VERF"},
                                   {"MOSNROHR", "MOS2ROHR"},
                                   {"MOSNSEIN", "MOS2SEIN"},
                                   {"MOSNSPUE", "MOS2SPUE"},
                                   {"MOSNFILT", "MOS2FILT"}})
        TABLES_AssignDataByFieldName(SourceObject, QString::fromLatin1(from), nullptr,
                                     QString::fromLatin1(to));
    // The sample portion lands in "PENTA" through the copy's own change list;
    // the shared object-type definitions are never renamed.
    const QStringList portion{QStringLiteral("PART|PENTA")};
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("MOSNPROB"), &portion,
                                 QStringLiteral("MOS2PROB"));
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("SONDREG"), nullptr,
                                 QStringLiteral("MOS2SNDR"));
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("SONDDATA"), nullptr,
                                 QStringLiteral("MOS2SNDD"));
}

// Converts an object of the SEP1 schema. After the general data and the layers, each technical
// table goes through the same sequence: copy by field name, replace codes by means of the text
// list, then apply the table's dictionary transformer. Codes without an entry in the list are kept
// as short notes in a remark field.
void TYClass_QuarvoObjectConverter::CONVERT_SEPToMOSN2(TYClass_QuarvoObject& SourceObject,
                                                       const TYClass_ObjectConversion* AObjConversion)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
    // One list serves all four lookups below: drilling method, tool, pipe material and filter
    // kind. A code therefore has the same value in each of them.
    const QStringList codes = ReadConversionTextList(QDir(folder).filePath(QStringLiteral("SEPTOMOSN2.INI")));
    // The guard lasts until the method returns. It needs its name: an unnamed temporary would be
    // destroyed at the end of this statement.
    TSourceLayerTextGuard restore(SourceObject);
    TABLES_AssignGENDATA(SourceObject);
    GENDATA_SetFieldContent(QStringLiteral("ORIGNAME"),
                            SourceObject.GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), false, true);
    MosnDateParts(*this, SourceObject.GENDATA_GetFieldContent(QStringLiteral("BOHRZ_VON")));
    GENDATA_SetFieldContent(QStringLiteral("BRGZWECK"), QString(), false, true);
    // The source value is tested, and "F" is only the default for an empty one. HFIND below is set
    // to "F" in every case.
    if (SourceObject.GENDATA_GetFieldContent(QStringLiteral("KOORDFIN")).isEmpty())
        GENDATA_SetFieldContent(QStringLiteral("KOORDFIN"), QStringLiteral("F"), false, true);
    GENDATA_SetFieldContent(QStringLiteral("HFIND"), QStringLiteral("F"), false, true);
    // The general assignment may have filled these fields, so the clearing has to come after it.
    for (const char* field : {"ERFNAME", "ERFDAT", "AUTOR", "AUFDAT"})
        GENDATA_SetFieldContent(QString::fromLatin1(field), QString(), false, true);
    GENDATA_SetFieldContent(QStringLiteral("VERTR"), QStringLiteral("2"), false, true);
    GENDATA_SetFieldContent(QStringLiteral("UEBERVON"), QStringLiteral("FR"), false, true);
    bool okY = false, okX = false;
    const double northing = TryStrToFloatPoint(GENDATA_GetFieldContent(QStringLiteral("YCOORD")), okY);
    const double easting = TryStrToFloatPoint(GENDATA_GetFieldContent(QStringLiteral("XCOORD")), okX);
    // The sheet number is replaced only if both coordinates are readable numbers; otherwise the
    // field stays as the assignment left it.
    if (okX && okY)
        GENDATA_SetFieldContent(QStringLiteral("TK25"), TK25SheetNumberFromGK(northing, easting), false,
                                true);
    // The value is taken from the last layer row. Without layer rows the field is not touched.
    if (const TYClass_Table* layers = SourceObject.TABLES_FindTable(QStringLiteral("SSGSVGEO")))
        if (layers->GetRecordCount() > 0)
            GENDATA_SetFieldContent(QStringLiteral("STRAT"),
                                    MosnValue(layers, layers->GetRecordCount() - 1, "STRAT"), false, true);
    const QString type = SourceObject.ObjectDescriptor();
    const auto isType = [&](const char* AType) {
        return type.compare(QLatin1String(AType), Qt::CaseInsensitive) == 0;
    };
    // The object type decides which additional master table feeds MOS2STAM. "WWKBRUNN" reads
    // WWBRUSTM, the four types listed below read SSGKRZT1, and any other type reads SSGSTDT1.
    QString further = QStringLiteral("SSGSTDT1");
    if (isType("WWKBRUNN"))
        further = QStringLiteral("WWBRUSTM");
    else if (isType("SSGKRZV1") || isType("SSGBENV1") || isType("SSGD4022") || isType("SSGALTLA"))
        further = QStringLiteral("SSGKRZT1");
    // This must come before the per-table transformers further down, because each of those
    // initialises the converter with a different one.
    if (FDictTransformer)
        CONVERT_TransformTable(SourceObject.TABLES_FindTable(further),
                               TABLES_TableNeeded(QStringLiteral("MOS2STAM")), false);
    int version = 1;
    // Null means that no master record is available, for example because the layer table is empty;
    // the corrections are then skipped. They replace the author, date and origin that the copy has
    // just written to fields 3 to 5.
    if (TYClass_Record* master =
            CONVERT_CopyLayerVersion(SourceObject, QStringLiteral("SSGSVGEO"), AObjConversion, version, 0)) {
        TYClass_Table& masterTable = *CATTABS_FindMasterTable(CatT_LayerDescription);
        MosnSetAt(masterTable, *master, 3,
                  SourceObject.GENDATA_GetFieldContent(QStringLiteral("BEARBEITER")));
        MosnSetAt(masterTable, *master, 4, SourceObject.GENDATA_GetFieldContent(QStringLiteral("BEARB_DAT")));
        MosnSetAt(masterTable, *master, 5, QStringLiteral("FR"));
    }
    TTABS_UpdateSummaryTable(CatT_LayerDescription);
    // Remembered here because the lambda below initialises transformers itself. Its condition
    // should reflect the state before the first of those calls.
    const bool hadTransformer = FDictTransformer != nullptr;
    const auto withTransformer = [&](const QString& AFrom, const QString& ATo) {
        if (!hadTransformer || !AObjConversion || !AObjConversion->GetDictTransformers()) return;
        // The transformer is looked up by the destination table's name. Without an entry the table
        // simply keeps its copied values.
        const TYClass_DictCodeTransformer* transformer =
            AObjConversion->GetDictTransformers()->GetDictTransformer(ATo);
        if (!transformer) return;
        CONVERT_InitTransformer(transformer);
        // The destination is only looked up here, not created, so the copy of the same table has
        // to come first.
        CONVERT_TransformTable(SourceObject.TABLES_FindTable(AFrom), TABLES_FindTable(ATo), false);
    };
    const auto copy = [&](const char* AFrom, const char* ATo) {
        TABLES_AssignDataByFieldName(SourceObject, QString::fromLatin1(AFrom), nullptr,
                                     QString::fromLatin1(ATo));
    };
    copy("ASBBOHRL", "MOS2BOHR");
    const TYClass_Table* drilling = SourceObject.TABLES_FindTable(QStringLiteral("ASBBOHRL"));
    TYClass_Table* borehole = TABLES_FindTable(QStringLiteral("MOS2BOHR"));
    // Rows are matched by index, on the basis that the copy keeps their order. The shorter table
    // ends the loop.
    for (int r = 0; drilling && borehole && r < drilling->GetRecordCount() && r < borehole->GetRecordCount();
         ++r) {
        QString note;
        // The copied code belongs to the old schema, so the field is emptied first. An unknown
        // code then remains only in the note.
        MosnWrite(borehole, r, "BLVERF", QString());
        const QString method = MosnValue(drilling, r, "BLVERF");
        if (!method.isEmpty()) {
            const QString value = CodeListValue(codes, method);
            if (!value.isEmpty())
                MosnWrite(borehole, r, "BLVERF", value);
            else
                note = QStringLiteral("V:") + method;
        }
        const QString tool = MosnValue(drilling, r, "BLWERK");
        if (!tool.isEmpty()) {
            const QString value = CodeListValue(codes, tool);
            if (!value.isEmpty())
                MosnWrite(borehole, r, "BLWERK", value);
            else
                note += (note.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("W:") + tool;
        }
        // Written for every row, so even an empty note replaces what the copy put there.
        MosnWrite(borehole, r, "BLBEM", note);
    }
    withTransformer(QStringLiteral("ASBBOHRL"), QStringLiteral("MOS2BOHR"));
    copy("ASBVERFL", "MOS2VERF");
    withTransformer(QStringLiteral("ASBVERFL"), QStringLiteral("MOS2VERF"));
    copy("ASBROHRE", "MOS2ROHR");
    const TYClass_Table* tubes = SourceObject.TABLES_FindTable(QStringLiteral("ASBROHRE"));
    TYClass_Table* pipes = TABLES_FindTable(QStringLiteral("MOS2ROHR"));
    for (int r = 0; tubes && pipes && r < tubes->GetRecordCount() && r < pipes->GetRecordCount(); ++r) {
        // Works like the drilling method: empty the field, translate, or note the old code as "M:"
        // in AB_BEM. If the material is empty or known, AB_BEM keeps its copied text.
        MosnWrite(pipes, r, "ELMAT", QString());
        const QString material = MosnValue(tubes, r, "ELMAT");
        if (material.isEmpty()) continue;
        const QString value = CodeListValue(codes, material);
        if (!value.isEmpty())
            MosnWrite(pipes, r, "ELMAT", value);
        else
            MosnWrite(pipes, r, "AB_BEM", QStringLiteral("M:") + material);
    }
    withTransformer(QStringLiteral("ASBROHRE"), QStringLiteral("MOS2ROHR"));
    copy("ASBSEINB", "MOS2SEIN");
    withTransformer(QStringLiteral("ASBSEINB"), QStringLiteral("MOS2SEIN"));
    // The chosen name is used for the copy and again for the transformer, so both work from the
    // same source table.
    const QString filterSource = isType("WWKBRUNN") ? QStringLiteral("WWKFILTR") : QStringLiteral("ASBFILTR");
    TABLES_AssignDataByFieldName(SourceObject, filterSource, nullptr, QStringLiteral("MOS2FILT"));
    const TYClass_Table* oldFilters = SourceObject.TABLES_FindTable(QStringLiteral("ASBFILTR"));
    TYClass_Table* filters = TABLES_FindTable(QStringLiteral("MOS2FILT"));
    for (int r = 0;
         oldFilters && filters && r < oldFilters->GetRecordCount() && r < filters->GetRecordCount(); ++r) {
        MosnWrite(filters, r, "M_ART", QString());
        const QString kind = MosnValue(oldFilters, r, "MESART");
        if (!kind.isEmpty()) {
            const QString value = CodeListValue(codes, kind);
            if (!value.isEmpty())
                MosnWrite(filters, r, "M_ART", value);
            else
                MosnWrite(filters, r, "BEMERK", QStringLiteral("A:") + kind);
        }
        // The names differ, GWLNR in the source and GWL here, so a copy by field name cannot fill
        // this field.
        MosnWrite(filters, r, "GWL", MosnValue(oldFilters, r, "GWLNR"));
        MosnWrite(filters, r, "SCHLITZW", MosnValue(oldFilters, r, "SCHLITZW"));
    }
    withTransformer(filterSource, QStringLiteral("MOS2FILT"));
    copy("SSGPROBE", "MOS2PROB");
    // These values are set between the copy and the transformer: earlier, the copy could overwrite
    // them; later, they would replace what the transformer wrote.
    if (TYClass_Table* samples = TABLES_FindTable(QStringLiteral("MOS2PROB")))
        for (int r = 0; r < samples->GetRecordCount(); ++r) {
            MosnWrite(samples, r, "UEBERVON", QStringLiteral("FR"));
            MosnWrite(samples, r, "PMAT", QString());
        }
    withTransformer(QStringLiteral("SSGPROBE"), QStringLiteral("MOS2PROB"));
    copy("SONDDATA", "MOS2SNDD");
    withTransformer(QStringLiteral("SONDDATA"), QStringLiteral("MOS2SNDD"));
    copy("SONDREG", "MOS2SNDR");
    withTransformer(QStringLiteral("SONDREG"), QStringLiteral("MOS2SNDR"));
}
