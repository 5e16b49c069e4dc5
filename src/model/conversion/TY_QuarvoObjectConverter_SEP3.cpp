// The conversion of an object of an older layer-description schema into the
// standard SEP3 object type: the source families, general data, samples,
// well construction, soundings, further tables and the report block. The
// layer descriptions and groundwater levels have files of their own.
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include "core/EQuarvoError.h"
#include "core/TSVO_TransOpt.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

#include <QDate>
#include <utility>

namespace {

// Pairs an object type with the family that steers the whole conversion. Several types share a
// family, so code that needs one particular type, such as SSGD4022 or BWSTDLOC, compares the
// descriptor again.
struct TSepFamilyRow {
    const char* Descriptor;
    TSepFamily Family;
};
// Descriptors are unique here, so the order of the rows does not matter. A type without a row ends
// up as None, and CONVERT_SEPToSEP3 then refuses it with an exception.
constexpr TSepFamilyRow SepFamilyRows[] = {
    {"SSGKRZV1", TSepFamily::SEP1},        {"SSGSTDV1", TSepFamily::SEP1}, {"SSGBENV1", TSepFamily::SEP1},
    {"BWSTDLOC", TSepFamily::SEP1},        {"GISABPSD", TSepFamily::SEP1}, {"SSGD4022", TSepFamily::SEP1},
    {"SSGSENBL", TSepFamily::SEP1OwnWell}, {"SHSTDAGD", TSepFamily::SH},   {"SSGMVPST", TSepFamily::MVP},
    {"PORVIK", TSepFamily::PORVIK},        {"MOSNSTV2", TSepFamily::MOSN}, {"KELDSEP3", TSepFamily::SEP3},
};

// Pipe materials of the old well tables and their SEP3 codes (whole value,
// case-sensitive).
constexpr std::pair<const char*, const char*> Sep3PipeMaterialCodes[] = {
    {"Asbestzement", "asze"},
    {"Beton", "bt"},
    {"Edelstahl", "est"},
    {"Eisen", "fe"},
    {"Gummi", "gum"},
    {"HDPE", "hdpe"},
    {"Kunststoff", "k"},
    {"Kupfer", "cu"},
    {"Messing", "mess"},
    {"PE", "pe"},
    {"PA6", "pa"},
    {"OBO", "prholz"},
    {"PS", "ps"},
    {"PTFE", "ptfe"},
    {"PVC", "pvc"},
    {"Sonstige", "sonst"},
    {"Stahl", "st"},
    {"Stahl verzinkt", "zn"},
    {"HAGUSTA", "sgum"},
    {"V2a", "2V"},
    {"V4a", "4V"},
    {"Zink", "zink"},
};

// Copy and transform pairs of the well construction, by family.
constexpr std::pair<const char*, const char*> Sep3WellTablesSEP1[] = {
    {"ASBROHRE", "S3ASBRO"}, {"ASBSEINB", "S3ASBSE"}, {"ASBSTAMM", "S3ASBSTM"}, {"ASBVERFL", "S3ASBVF"}};
// Unlike the SEP1 list, this one and the MOSN list also carry the filter table S3ASBFI and the
// borehole table S3ASBBL, because those two need extra handling only in the SEP1 branch of
// Sep3WellConstruction.
constexpr std::pair<const char*, const char*> Sep3WellTablesSH[] = {
    {"SHAFILTR", "S3ASBFI"}, {"SHABOHRL", "S3ASBBL"},  {"SHAROHRE", "S3ASBRO"},
    {"SHASEINB", "S3ASBSE"}, {"SHASTAMM", "S3ASBSTM"}, {"SHAVERFL", "S3ASBVF"}};
constexpr std::pair<const char*, const char*> Sep3WellTablesMOSN[] = {
    {"MOS2FILT", "S3ASBFI"}, {"MOS2BOHR", "S3ASBBL"},  {"MOS2ROHR", "S3ASBRO"},
    {"MOS2SEIN", "S3ASBSE"}, {"MOS2BSTM", "S3ASBSTM"}, {"MOS2VERF", "S3ASBVF"}};

// Field name pairs around a bar, handed to the copy of the filter table as its change list.
// INVKENN occurs twice, once with ROHRKENN and once with MKZ.
constexpr const char* Sep3FilterChangeList[] = {"SCHLITZW|INVSCHLITZ", "ROHRKENN|INVKENN", "MKZ|INVKENN",
                                                "MESART|INVMSART",     "GWLNR|INVGWTYP",   "HYDEINH|INVGWHYD",
                                                "GWSTOCK|INVGWSTOC"};

// Meant for the table and field names of this file, which are plain ASCII. Texts that may hold
// other characters go through fromUtf8 instead, as the SSGD4022 labels do.
QString Sep3Text(const char* AText)
{
    return QString::fromLatin1(AText);
}

// A null table, a row out of range and an unknown field give an empty string. Callers can
// therefore read optional fields without checks, but cannot tell a missing field from an empty
// one.
QString Sep3Value(const TYClass_Table* ATable, int ARow, const QString& AField)
{
    if (!ATable || ARow < 0 || ARow >= ATable->GetRecordCount()) return {};
    const int index = ATable->FindFieldIndex(AField);
    return index < 0 ? QString() : ATable->GetRecord(ARow)->GetValue(index);
}

// Counterpart of Sep3Value with the same tolerance: a write to a missing table, row or field is
// dropped without an error. Destination schemas that lack a field therefore pass through, but a
// mistyped field name goes unnoticed too.
void Sep3Write(TYClass_Table* ATable, int ARow, const QString& AField, const QString& AValue)
{
    if (!ATable || ARow < 0 || ARow >= ATable->GetRecordCount()) return;
    const int index = ATable->FindFieldIndex(AField);
    if (index >= 0) ATable->GetRecord(ARow)->SetValue(index, AValue);
}

// Decides how notes are joined: a field of type 'M' takes line breaks, others a comma. A missing
// table or field counts as not being a memo field.
bool Sep3IsMemoField(const TYClass_Table* ATable, const QString& AField)
{
    const int index = ATable ? ATable->FindFieldIndex(AField) : -1;
    return index >= 0 && ATable->FieldDefs()->Field(index)->Field_TypeC() == QLatin1Char('M');
}

}  // namespace

// Maps the numeric codes 1, 2 and 3 to V, N and F. An empty value becomes V like "1", while a
// value outside the list, for example one that is already "N", is returned unchanged.
QString ShTrustCode(const QString& AValue)
{
    if (AValue.isEmpty()) return QStringLiteral("V");
    if (AValue == QLatin1String("1")) return QStringLiteral("V");
    if (AValue == QLatin1String("2")) return QStringLiteral("N");
    if (AValue == QLatin1String("3")) return QStringLiteral("F");
    return AValue;
}

// Compares the whole descriptor without regard to case, so "bwstdloc" gives SEP1 just as
// "BWSTDLOC" does. None is a valid answer here; the caller decides that it is an error.
TSepFamily SepFamilyOf(const QString& AObjectType)
{
    for (const TSepFamilyRow& row : SepFamilyRows)
        if (AObjectType.compare(QLatin1String(row.Descriptor), Qt::CaseInsensitive) == 0) return row.Family;
    return TSepFamily::None;
}

// The count starts at 0 but the code at 2: version 0 gives "ERST", version 1 gives "SV02" and
// version 2 gives "SV03". There is no "SV01".
QString Sep3VersionCode(int AVersion)
{
    return AVersion == 0 ? QStringLiteral("ERST") : QStringLiteral("SV0") + QString::number(AVersion + 1);
}

QString Sep3PlainNumber(double AValue)
{
    return FloatToStrLocal(AValue);
}

// Common step for tables that are copied by field name and then have their codes transformed. It
// does nothing when the source table is missing or empty, or when this object's structure does not
// include the destination, so callers can run through fixed lists of pairs without checking them
// first. AChangeList may be null.
void TYClass_QuarvoObjectConverter::CopyAndTransform(const TYClass_QuarvoObject& ASource,
                                                     const QString& AFrom, const QString& ATo,
                                                     const QStringList* AChangeList)
{
    const TYClass_Table* from = ASource.TABLES_FindTable(AFrom);
    if (!from || from->GetRecordCount() == 0 || !TABLES_HasDataStructure(ATo)) return;
    TABLES_AssignDataByFieldName(ASource, AFrom, AChangeList, ATo);
    // The transformation gets the source table as well as the destination, and it has to follow
    // the copy because it works on the rows the copy has filled. The destination is looked up only
    // now, after the copy.
    CONVERT_TransformTable(from, TABLES_FindTable(ATo), false);
}

// Fills S3STAMM for the SEP1 and MOSN families, and for PORVIK when the master flag is set. It
// also sets the two names that the error texts and the report block use later, so it has to run
// before the layer conversion.
void TYClass_QuarvoObjectConverter::Sep1GeneralData(TYClass_QuarvoObject& ASource)
{
    const TYClass_TableStructure* general = ASource.TABLES_FindGenDataStructure();
    if (!general) return;
    // The general data table is named differently in the various object types, so its name comes
    // from the source structure instead of a constant.
    const QString from = general->StructureDescriptor();
    const TYClass_Table* source = ASource.TABLES_FindTable(from);
    TABLES_AssignDataByFieldName(ASource, from, nullptr, QStringLiteral("S3STAMM"));
    CONVERT_TransformTable(source, TABLES_FindTable(QStringLiteral("S3STAMM")), false);
    // A height system is filled in only if the source gives none and its coordinate system is
    // exactly GK3. This runs after the transformation, so NN lands in HSYS as the final value and
    // is not transformed again.
    if (ASource.GENDATA_GetFieldContent(QStringLiteral("HOEHENSYS")).isEmpty() &&
        ASource.GENDATA_GetFieldContent(QStringLiteral("KOORDSYS")) == QLatin1String("GK3"))
        Sep3Write(TABLES_FindTable(QStringLiteral("S3STAMM")), 0, QStringLiteral("HSYS"),
                  QStringLiteral("NN"));
    FSep3LocName = ASource.GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
    FSep3ShortName = ASource.GENDATA_GetFieldContent(QStringLiteral("SHORTNAME"));
    if (FCall->Family == TSepFamily::MOSN) {
        // An empty result means that no date could be made from BOHRZ_VON; BZEITA then keeps
        // whatever the copy by field name put there.
        const QString date = MosnDrillingDate(ASource.GENDATA_GetFieldContent(QStringLiteral("BOHRZ_VON")),
                                              QuarvoCurrentYear());
        if (!date.isEmpty())
            Sep3Write(TABLES_FindTable(QStringLiteral("S3STAMM")), 0, QStringLiteral("BZEITA"), date);
    }
    // The same general data row also feeds these two tables, but only if the private dictionaries
    // name them as a destination. Without a private transformer the step is skipped.
    if (FDictTransformer)
        for (const char* table : {"S3ARCHIV", "S3GRUNDW"})
            if (FDictTransformer->GetDictCodeTransformDictionaries()->HasDestination(Sep3Text(table))) {
                TABLES_AssignDataByFieldName(ASource, from, nullptr, Sep3Text(table));
                CONVERT_TransformTable(source, TABLES_FindTable(Sep3Text(table)), false);
            }
    // This type belongs to the SEP1 family but has an additional report table, D4022_01, whose
    // values have no field of their own here and are collected in the note NOTIZSTM.
    if (ASource.ObjectDescriptor().compare(QLatin1String("SSGD4022"), Qt::CaseInsensitive) == 0) {
        TYClass_Table* general3 = TABLES_FindTable(QStringLiteral("S3STAMM"));
        const TYClass_Table* report = ASource.TABLES_FindTable(QStringLiteral("D4022_01"));
        if (!general3 || !report) return;
        const QString separator = Sep3IsMemoField(general3, QStringLiteral("NOTIZSTM"))
                                      ? QStringLiteral("\r\n")
                                      : QStringLiteral(", ");
        static constexpr std::pair<const char*, const char*> labels[] = {{"D_FACHAUFS", "Fachaufsicht: "},
                                                                         {"D_TAGESBER", "Tagesbericht: "},
                                                                         {"D_PRJNUM", "Projektnummer: "}};
        // Rows of the two tables are matched by position, so the loop stops at the shorter one.
        for (int i = 0; i < report->GetRecordCount() && i < general3->GetRecordCount(); ++i)
            for (const auto& [field, label] : labels) {
                const QString value = Sep3Value(report, i, Sep3Text(field));
                if (value.isEmpty()) continue;
                // The note is read again for each label because the previous one may have extended
                // it. With an existing note "alt" and D_PRJNUM "12", a memo field ends up as
                // "alt", a line break and "Projektnummer: 12"; another field type gives "alt,
                // Projektnummer: 12".
                const QString current = Sep3Value(general3, i, QStringLiteral("NOTIZSTM"));
                const QString text = QString::fromUtf8(label) + value;
                Sep3Write(general3, i, QStringLiteral("NOTIZSTM"),
                          current.isEmpty() ? text : current + separator + text);
            }
    }
}

// Fills S3STAMM from SHSTMLOC. The plain copy by field name comes first, then the row loop sets
// fields whose names or contents differ, and the code transformation runs last over the completed
// rows. Moving the transformation before the loop would leave the values written there
// untransformed.
void TYClass_QuarvoObjectConverter::ShGeneralData(TYClass_QuarvoObject& ASource)
{
    TYClass_Table* source = ASource.TABLES_FindTable(QStringLiteral("SHSTMLOC"));
    if (!source) return;
    TABLES_AssignDataByFieldName(ASource, QStringLiteral("SHSTMLOC"), nullptr, QStringLiteral("S3STAMM"));
    TYClass_Table* general = TABLES_FindTable(QStringLiteral("S3STAMM"));
    if (!general) return;
    const QString separator =
        Sep3IsMemoField(general, QStringLiteral("NOTIZSTM")) ? QStringLiteral("\r\n") : QStringLiteral(", ");
    // May be null. The two dictionary texts, SPEZ_KRZ and UP_KRZ, are then left out while the rest
    // of the row is still converted.
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    for (int i = 0; i < source->GetRecordCount() && i < general->GetRecordCount(); ++i) {
        // The three helpers below work on the current row i and inherit the tolerance of Sep3Value
        // and Sep3Write, so a field missing on either side is simply passed over.
        const auto read = [&](const char* AField) { return Sep3Value(source, i, Sep3Text(AField)); };
        const auto write = [&](const char* AField, const QString& AValue) {
            Sep3Write(general, i, Sep3Text(AField), AValue);
        };
        // Extends the note instead of replacing it, and sets the separator only when there is
        // already text. The order of the calls below is thus the order of the parts in the note.
        const auto append = [&](const QString& AText) {
            const QString current = Sep3Value(general, i, QStringLiteral("NOTIZSTM"));
            write("NOTIZSTM", current.isEmpty() ? AText : current + separator + AText);
        };
        // Only the first of several codes is kept: "A,B" becomes "A". The change is made in the
        // source row itself, because the transformation after the loop is handed that table.
        const QString kind = read("AUFART_KRZ");
        if (kind.contains(QLatin1Char(',')))
            Sep3Write(source, i, QStringLiteral("AUFART_KRZ"), kind.section(QLatin1Char(','), 0, 0));
        // GS_VON is reduced to a flag: any content gives 1, an empty field gives 0. The field is
        // written in both cases, so a value from the copy does not survive.
        if (const int logs = general->FindFieldIndex(QStringLiteral("LOGMESS")); logs >= 0)
            general->GetRecord(i)->SetValueInt(logs, read("GS_VON").isEmpty() ? 0 : 1);
        // This replaces the note, whereas the lines below append to it. It must stay first, or it
        // would wipe out the parts added by them.
        if (!read("BEMERK").isEmpty()) write("NOTIZSTM", read("BEMERK"));
        if (!read("SPEZ_KRZ").isEmpty() && registration)
            append(QStringLiteral("SPEZIALUNTERSUCHUNG: ") +
                   registration->TRANSLATE_Content(read("SPEZ_KRZ"), QStringLiteral("SHSPEZ"), 0,
                                                   TWB_WhatText::Klartext, TransOpt(to_OnlyKlarTexte), false,
                                                   0));
        if (!read("ZWECK").isEmpty()) append(QStringLiteral("ZWECK: ") + read("ZWECK"));
        if (!read("GUTACHTNR").isEmpty()) append(QStringLiteral("GUTACHTEN-NR.: ") + read("GUTACHTNR"));
        if (!read("LANGNAME").isEmpty()) append(QStringLiteral("LANGNAME: ") + read("LANGNAME"));
        // The code is looked up in the SHUP dictionary and its long text is added to PROJEKT after
        // a comma. If the dictionary is not loaded or has no text for the code, PROJEKT stays as
        // copied.
        if (!read("UP_KRZ").isEmpty() && registration)
            if (const TYClass_Dictionary* d = registration->LoadedDictionary(QStringLiteral("SHUP"))) {
                const QString text = d->SEARCH_DefaultLong(read("UP_KRZ"), false);
                const QString project = Sep3Value(general, i, QStringLiteral("PROJEKT"));
                if (!text.isEmpty())
                    write("PROJEKT", project.isEmpty() ? text : project + QStringLiteral(", ") + text);
            }
        write("AUFGEB", read("AUFTRAG"));
        write("BOHRPUNKTK", read("BPKTKARTE"));
        write("VERTR", ShTrustCode(read("VERTRAU")));
        // The names go into two destination fields each and are also kept in the members for later
        // error texts. With more than one row, the members hold the names of the last one.
        FSep3LocName = read("LONGNAME");
        write("LONGNAME", FSep3LocName);
        write("ANAME", FSep3LocName);
        FSep3ShortName = read("SHORTNAME");
        write("SHORTNAME", FSep3ShortName);
        write("AKBEZ", FSep3ShortName);
        // The last letter of the name decides the type of borehole: both W and B set BART to BA,
        // but only B also sets BZW to IG. The test is case-sensitive, and other endings leave both
        // fields as copied.
        if (FSep3LocName.endsWith(QLatin1Char('W'))) write("BART", QStringLiteral("BA"));
        if (FSep3LocName.endsWith(QLatin1Char('B'))) {
            write("BART", QStringLiteral("BA"));
            write("BZW", QStringLiteral("IG"));
        }
        write("ARNUM", read("LFD_ARNUM"));
        // The first digit of the easting selects the coordinate system: "4412345" gives GK4,
        // "3567890" gives GK3. Every other beginning also gives GK3, and an empty easting leaves
        // KSYS alone.
        if (!read("XCOORD").isEmpty())
            write("KSYS", read("XCOORD").startsWith(QLatin1Char('4')) ? QStringLiteral("GK4")
                                                                      : QStringLiteral("GK3"));
        write("HSYS", QStringLiteral("NN"));
    }
    CONVERT_TransformTable(source, general, false);
    // The rest water level sits in the general data of this family, so it becomes a groundwater
    // row of its own. Only the first source row is looked at, and the table is requested only when
    // there is a value to store.
    const QString rest = Sep3Value(source, 0, QStringLiteral("RUHEWASSER"));
    if (!rest.isEmpty())
        if (TYClass_Table* water = TABLES_TableNeeded(QStringLiteral("S3GRUNDW"))) {
            water->AppendObjectRecord(false);
            // AppendObjectRecord puts the new row at the end, so the last index addresses it, also
            // when the table already had rows.
            Sep3Write(water, water->GetRecordCount() - 1, QStringLiteral("GWR"), rest);
        }
}

// In this family the single table SSGMVPST carries not only the general data but also fields for
// several other SEP3 tables. They are filled from the same source row after S3STAMM.
void TYClass_QuarvoObjectConverter::MvpGeneralData(TYClass_QuarvoObject& ASource)
{
    const TYClass_Table* source = ASource.TABLES_FindTable(QStringLiteral("SSGMVPST"));
    if (!source) return;
    TABLES_AssignDataByFieldName(ASource, QStringLiteral("SSGMVPST"), nullptr, QStringLiteral("S3STAMM"));
    TYClass_Table* general = TABLES_FindTable(QStringLiteral("S3STAMM"));
    for (int i = 0; general && i < source->GetRecordCount() && i < general->GetRecordCount(); ++i) {
        // As in ShGeneralData, the names are written to both pairs of fields and kept for the
        // error texts and the report block.
        FSep3LocName = Sep3Value(source, i, QStringLiteral("LONGNAME"));
        FSep3ShortName = Sep3Value(source, i, QStringLiteral("SHORTNAME"));
        Sep3Write(general, i, QStringLiteral("LONGNAME"), FSep3LocName);
        Sep3Write(general, i, QStringLiteral("ANAME"), FSep3LocName);
        Sep3Write(general, i, QStringLiteral("SHORTNAME"), FSep3ShortName);
        Sep3Write(general, i, QStringLiteral("AKBEZ"), FSep3ShortName);
    }
    CONVERT_TransformTable(source, general, false);
    // The check for rows protects the GetRecord(0) in the loop below. Without the private
    // dictionaries it is not known which source fields belong to which table, so only S3STAMM is
    // filled.
    if (!FDictTransformer || source->GetRecordCount() == 0) return;
    const TYClass_DictCodeTransformDictionaries* dictionaries =
        FDictTransformer->GetDictCodeTransformDictionaries();
    for (const char* table : {"S3ARCHIV", "S3GRUNDW", "S3SNDREG", "S3SCHTIT", "S3ASBSTM"}) {
        QStringList fields;
        // Asks the dictionaries which source fields feed this table. The table is requested and
        // filled only if the first source record has a value for that field list, which avoids
        // adding a row without content to the object.
        dictionaries->DestinationSrcFieldList(Sep3Text(table), fields);
        if (fields.isEmpty() || !source->GetRecord(0)->HasValueForFieldList(fields)) continue;
        if (!TABLES_TableNeeded(Sep3Text(table))) continue;
        TABLES_AssignDataByFieldName(ASource, QStringLiteral("SSGMVPST"), nullptr, Sep3Text(table));
        CONVERT_TransformTable(source, TABLES_FindTable(Sep3Text(table)), false);
    }
}

// Copies filters, boreholes, pipes, seals and the other well tables by family. SH and MOSN are
// done after their list of pairs; the SEP1 families and MVP go on to the pipe material codes and,
// for SSGD4022, the measuring point heights. PORVIK and SEP3 have no step here.
void TYClass_QuarvoObjectConverter::Sep3WellConstruction(TYClass_QuarvoObject& ASource)
{
    const TSepFamily family = FCall->Family;
    if (family == TSepFamily::SH) {
        for (const auto& [from, to] : Sep3WellTablesSH)
            CopyAndTransform(ASource, Sep3Text(from), Sep3Text(to));
        return;
    }
    if (family == TSepFamily::MOSN) {
        for (const auto& [from, to] : Sep3WellTablesMOSN)
            CopyAndTransform(ASource, Sep3Text(from), Sep3Text(to));
        return;
    }
    if (family != TSepFamily::SEP1 && family != TSepFamily::SEP1OwnWell && family != TSepFamily::MVP) return;
    // Own wells keep their filters in SENFILTR instead of ASBFILTR. The remaining pairs in the
    // SEP1 list are the same for both kinds.
    const bool ownWell =
        ASource.ObjectDescriptor().compare(QLatin1String("SSGSENBL"), Qt::CaseInsensitive) == 0;
    QStringList changes;
    for (const char* line : Sep3FilterChangeList)
        changes << Sep3Text(line);
    CopyAndTransform(ASource, ownWell ? QStringLiteral("SENFILTR") : QStringLiteral("ASBFILTR"),
                     QStringLiteral("S3ASBFI"), &changes);
    const QString borehole = ownWell && ASource.TABLES_FindTable(QStringLiteral("SENBOHRL"))
                                 ? QStringLiteral("SENBOHRL")
                                 : QStringLiteral("ASBBOHRL");
    if (ASource.TABLES_FindTable(borehole) && TABLES_HasDataStructure(QStringLiteral("S3ASBBL"))) {
        TABLES_AssignDataByFieldName(ASource, borehole, nullptr, QStringLiteral("S3ASBBL"));
        CONVERT_TransformTable(ASource.TABLES_FindTable(QStringLiteral("ASBBOHRL")),
                               TABLES_FindTable(QStringLiteral("S3ASBBL")), false);
    }
    for (const auto& [from, to] : Sep3WellTablesSEP1)
        CopyAndTransform(ASource, Sep3Text(from), Sep3Text(to));
    // Runs after the copy, on the rows of the destination. Names must match exactly: "Stahl" gives
    // "st" and "Stahl verzinkt" gives "zn", while an unknown name or a value that is already a
    // code stays as it is.
    if (TYClass_Table* pipes = TABLES_FindTable(QStringLiteral("S3ASBRO"))) {
        const int material = pipes->FindFieldIndex(QStringLiteral("ELMAT"));
        for (int r = 0; material >= 0 && r < pipes->GetRecordCount(); ++r) {
            TYClass_Record* record = pipes->GetRecord(r);
            const QString value = record->GetValue(material);
            if (value.isEmpty()) continue;
            for (const auto& [name, code] : Sep3PipeMaterialCodes)
                if (value == QString::fromUtf8(name)) {
                    record->SetValue(material, Sep3Text(code));
                    break;
                }
        }
    }
    if (ASource.ObjectDescriptor().compare(QLatin1String("SSGD4022"), Qt::CaseInsensitive) != 0) return;
    // The first row of D4022_02 holds up to three sets of values in numbered fields. They are
    // matched to the filters by depth, so S3ASBFI must already have been filled above.
    const TYClass_Table* report = ASource.TABLES_FindTable(QStringLiteral("D4022_02"));
    TYClass_Table* filters = TABLES_FindTable(QStringLiteral("S3ASBFI"));
    if (!report || report->GetRecordCount() == 0 || !filters) return;
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        bool okTop = false, okFrom = false, okTo = false;
        // A set counts only if all three of its values are numbers; an incomplete one is skipped
        // and the next one is still tried.
        const double top = TryStrToFloatPoint(Sep3Value(report, 0, QStringLiteral("D_ABOKPR") + n), okTop);
        const double from = TryStrToFloatPoint(Sep3Value(report, 0, QStringLiteral("D_ABFIVON") + n), okFrom);
        const double to = TryStrToFloatPoint(Sep3Value(report, 0, QStringLiteral("D_ABFIBIS") + n), okTo);
        if (!okTop || !okFrom || !okTo) continue;
        for (int r = 0; r < filters->GetRecordCount(); ++r) {
            bool a = false, b = false;
            const double begin = TryStrToFloatPoint(Sep3Value(filters, r, QStringLiteral("INVZBEG")), a);
            const double end = TryStrToFloatPoint(Sep3Value(filters, r, QStringLiteral("INVZEND")), b);
            // Both depths are compared as numbers, so "10" and "10.0" match although the texts
            // differ. The comparison has no tolerance, so 10.01 does not match 10.
            if (!a || !b || begin != from || end != to) continue;
            // A height that is already there is kept. For example, with D_ABFIVON1 10, D_ABFIBIS1
            // 15 and D_ABOKPR1 0.5, a filter from 10 to 15 with an empty INVMBEG receives 0.5. If
            // two sets have the same depths, the first one wins.
            if (!Sep3Value(filters, r, QStringLiteral("INVMBEG")).isEmpty()) continue;
            Sep3Write(filters, r, QStringLiteral("INVMBEG"), FloatToStrFixedPoint(4, top));
            // Marks the row as changed, since the value was written directly into the record.
            filters->GetRecord(r)->SetRecordState(trst_update);
        }
    }
}

// Appends the collected layer errors to the caller's list under an underlined heading with the
// object's names. It relies on FSep3LocName and FSep3ShortName being set already, and on FCall
// still pointing to the running call. Callers check first whether there is anything to report.
void TYClass_QuarvoObjectConverter::Sep3ReportBlock(QStringList& AnErrList) const
{
    AnErrList << QString();
    const QString heading = FSep3ShortName.isEmpty()
                                ? FSep3LocName + QStringLiteral(": ")
                                : FSep3LocName + QLatin1Char('|') + FSep3ShortName + QStringLiteral(": ");
    // The underline is as long as the heading including its colon and blank: "B1|K1: " has 7
    // characters and gets 7 equals signs.
    AnErrList << heading << QString(heading.size(), QLatin1Char('=')) << QString();
    AnErrList << FCall->LayerErrors;
}

// Runs the conversion in a fixed order: general data, groundwater, layers, then the optional
// tables and the private transformer. The return value tells the caller where the result is:
// scrInConverter means in this object, scrInSource means that the source object itself was
// completed. Unknown types and failed layer conversions end in an exception.
TSEP3ConversionResult
TYClass_QuarvoObjectConverter::CONVERT_SEPToSEP3(TYClass_QuarvoObject& SourceObject, QStringList& AnErrList,
                                                 TLayerStatistic& AStatisticObj,
                                                 const TYClass_ObjectConvertOptions* AObjectConvertOptions,
                                                 const TYClass_SvzCodeTransformer* ASvzTransformer)
{
    // Holds the state of this one run, such as family, options and collected layer errors. The
    // helper methods reach it through FCall instead of taking it as a parameter.
    TSEP3Call call;
    call.Family = SepFamilyOf(SourceObject.ObjectDescriptor());
    call.Statistic = &AStatisticObj;
    call.Options = AObjectConvertOptions;
    call.Transformer = ASvzTransformer;
    // Set only if this object's structure knows S3SCHTIT and the table can be obtained. For PORVIK
    // it decides between a conversion into this object and a completion inside the source.
    call.MasterFlag = TABLES_HasDataStructure(QStringLiteral("S3SCHTIT")) &&
                      TABLES_TableNeeded(QStringLiteral("S3SCHTIT")) != nullptr;
    if (ASvzTransformer)
        if (const TYClass_SvzCodeTransformDictionary* d = ASvzTransformer->GetDictionary(
                QStringLiteral("KLAR"), QStringLiteral("CODE"), QStringLiteral("S3STRAT")))
            d->GetListForDestinationClass(QStringLiteral("I:"), call.InterpretationPhrases);
    // Has to stand before the first helper call, because Sep1GeneralData, Sep3WellConstruction and
    // Sep3ReportBlock read FCall. Being a scope object, it also ends its work when an exception
    // leaves the method.
    TSEP3CallScope scope(FCall, call);
    const TSepFamily family = call.Family;
    // Thrown before any source text is rewritten, so there is nothing to restore at this point.
    if (family == TSepFamily::None)
        throw EQuarvoError::CreateResFmt(21737, {SourceObject.ObjectDescriptor()});
    // The texts the conversion rewrites in the source come back at the end,
    // also when it fails.
    TSourceLayerTextGuard restore(SourceObject);

    // General data.
    switch (family) {
    case TSepFamily::SEP1:
    case TSepFamily::SEP1OwnWell:
    case TSepFamily::MOSN: Sep1GeneralData(SourceObject); break;
    case TSepFamily::PORVIK:
        if (call.MasterFlag) Sep1GeneralData(SourceObject);
        break;
    case TSepFamily::SH: ShGeneralData(SourceObject); break;
    case TSepFamily::MVP: MvpGeneralData(SourceObject); break;
    default: break;
    }

    // Groundwater.
    if (family == TSepFamily::PORVIK && call.MasterFlag) {
        // PORVIK objects with the master flag already have groundwater rows that can be copied by
        // field name; an empty or missing table is skipped. The other families, and PORVIK without
        // the flag, take the SEP1 conversion.
        const TYClass_Table* levels = SourceObject.TABLES_FindTable(QStringLiteral("GSAGRWS3"));
        if (levels && levels->GetRecordCount() > 0)
            TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("GSAGRWS3"), nullptr,
                                         QStringLiteral("S3GRUNDW"));
    } else {
        CONVERT_SEP1Groundwater(SourceObject);
    }

    // In-place completion: the result stays in the source object.
    if ((family == TSepFamily::PORVIK && !call.MasterFlag) || family == TSepFamily::SEP3) {
        // The guard must let go here, otherwise it would put the old texts back into the very
        // object that is to keep the result.
        restore.Release();
        TYClass_Table* layers = SourceObject.TABLES_TableNeeded(QStringLiteral("GSASCHGE"));
        TYClass_Table* sep3 = SourceObject.TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
        // Layers are converted only if there are some and S3SCHDAT is still empty. Existing SEP3
        // layers are therefore not overwritten or doubled, and a second run over the same object
        // leaves them alone.
        if (layers && sep3 && layers->GetRecordCount() > 0 && sep3->GetRecordCount() == 0) {
            CONVERT_CreateLayerVersion(SourceObject, 0, true);
            // No general data method has run on this path, so the names are read here. Without
            // this, the exception and the report block could show the names of an object converted
            // earlier.
            FSep3LocName = SourceObject.GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
            FSep3ShortName = SourceObject.GENDATA_GetFieldContent(QStringLiteral("SHORTNAME"));
            int version = 0;
            if (!CONVERT_SEP1Layers(SourceObject, *layers, *sep3, 0, false, call.LayerErrors, version))
                throw EQuarvoError::CreateResFmt(21736, {FSep3LocName});
            if (!call.LayerErrors.isEmpty()) Sep3ReportBlock(AnErrList);
            // The rows were added to a table of the source object, so their ids are recounted and
            // rows and table are marked as new and changed.
            sep3->TableData()->RecordIDs_RecountIDs();
            sep3->TableData()->RecordIDs_SetAllRecordsAsNewInserted();
            sep3->TableData()->WasUpdateC = true;
        }
        return scrInSource;
    }

    // Layer descriptions.
    if (family == TSepFamily::SEP1 || family == TSepFamily::SEP1OwnWell || family == TSepFamily::MVP ||
        family == TSepFamily::PORVIK) {
        // Default table of the SEP1 families. BWSTDLOC has to be told apart by its descriptor,
        // because it shares its family with types that use SSGSVGEO.
        QString from = QStringLiteral("SSGSVGEO");
        if (SourceObject.ObjectDescriptor().compare(QLatin1String("BWSTDLOC"), Qt::CaseInsensitive) == 0)
            from = QStringLiteral("BWSVZGEO");
        else if (family == TSepFamily::MVP)
            from = QStringLiteral("MVPSVGEO");
        else if (family == TSepFamily::PORVIK)
            from = QStringLiteral("GSASCHGE");
        TYClass_Table* source = SourceObject.TABLES_FindTable(from);
        TYClass_Table* destination = TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
        int version = 0;
        // A source table that exists but has no rows is passed over silently. Only a missing one
        // leads to the message in the else branch, which does not stop the conversion.
        if (source && destination && source->GetRecordCount() > 0) {
            CONVERT_CreateLayerVersion(SourceObject, version, false);
            if (!CONVERT_SEP1Layers(SourceObject, *source, *destination, 0, false, call.LayerErrors, version))
                throw EQuarvoError::CreateResFmt(21736, {FSep3LocName});
            // The same source rows are run through a second time with the interpretation argument
            // set, as a further layer version in the same destination table. The version variable
            // is carried over from the first pass and not reset.
            if (CONVERT_NeedsInterpretation(*source)) {
                CONVERT_CreateLayerVersion(SourceObject, version, false);
                if (!CONVERT_SEP1Layers(SourceObject, *source, *destination, 0, true, call.LayerErrors,
                                        version))
                    throw EQuarvoError::CreateResFmt(21736, {FSep3LocName});
            }
        } else if (!source) {
            AnErrList << GetResStringFmt(
                21738, {from, SourceObject.GENDATA_GetFieldContent(QStringLiteral("LONGNAME"))});
        }
        if (!call.LayerErrors.isEmpty()) Sep3ReportBlock(AnErrList);
    } else if (family == TSepFamily::MOSN) {
        TYClass_Table* source = SourceObject.TABLES_FindTable(QStringLiteral("MOS2SVDA"));
        TYClass_Table* destination = TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
        int version = 0;
        // The errors collected so far are often the only hint at why a layer conversion failed, so
        // the block is written before the exception is passed on.
        try {
            if (source && destination && source->GetRecordCount() > 0) {
                CONVERT_CreateLayerVersion(SourceObject, version, false);
                if (!CONVERT_SEP1Layers(SourceObject, *source, *destination, 1, false, call.LayerErrors,
                                        version))
                    throw EQuarvoError::CreateResFmt(21736, {FSep3LocName});
            }
        } catch (...) {
            if (call.LayerErrors.size() >= 3) Sep3ReportBlock(AnErrList);
            throw;
        }
        // MOSN and SH write the block only from three collected lines on, while the SEP1 branch
        // does so from the first. The limit is the same as in the catch block.
        if (call.LayerErrors.size() > 2) Sep3ReportBlock(AnErrList);
    } else if (family == TSepFamily::SH) {
        TYClass_Table* destination = TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
        int version = 0;
        try {
            // The layers may be spread over up to five tables, PLENVR01 to PLENVR05. Each one with
            // rows becomes a layer version of its own in the common destination; gaps in the
            // numbering do no harm.
            for (int i = 1; i <= 5 && destination; ++i) {
                TYClass_Table* source =
                    SourceObject.TABLES_FindTable(QStringLiteral("PLENVR0") + QString::number(i));
                if (!source || source->GetRecordCount() == 0) continue;
                // Both values are set anew for each table before its layers are converted, so that
                // the messages can be assigned to the right table.
                call.SHTableNumber = i;
                call.SHHeadingDue = true;
                CONVERT_CreateLayerVersion(SourceObject, version, false);
                if (!CONVERT_SEP1Layers(SourceObject, *source, *destination, 0, false, call.LayerErrors,
                                        version))
                    throw EQuarvoError::CreateResFmt(21736, {FSep3LocName});
            }
        } catch (...) {
            if (call.LayerErrors.size() >= 3) Sep3ReportBlock(AnErrList);
            throw;
        }
        if (call.LayerErrors.size() > 2) Sep3ReportBlock(AnErrList);
    }

    // Missing options count as switched off, so a null AObjectConvertOptions skips samples, well
    // construction and soundings.
    const auto option = [&](bool (TYClass_ObjectConvertOptions::*AGet)() const) {
        return AObjectConvertOptions && (AObjectConvertOptions->*AGet)();
    };
    // Samples.
    if (option(&TYClass_ObjectConvertOptions::Sampling)) {
        if (family == TSepFamily::SH)
            TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("SHPROBEN"), nullptr,
                                         QStringLiteral("S3PROBEN"));
        else if (family == TSepFamily::MOSN)
            CopyAndTransform(SourceObject, QStringLiteral("MOS2PROB"), QStringLiteral("S3PROBEN"));
        else
            TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("SSGPROBE"), nullptr,
                                         QStringLiteral("S3PROBEN"));
    }
    // Well construction.
    if (option(&TYClass_ObjectConvertOptions::Casing)) Sep3WellConstruction(SourceObject);
    // Soundings.
    if (option(&TYClass_ObjectConvertOptions::DataSequences)) {
        // The first pair is the sounding register, the second its data. SH and MOSN only replace
        // the source names; the destinations stay the same.
        std::pair<const char*, const char*> pairs[2] = {{"SONDREG", "S3SNDREG"}, {"SONDDATA", "S3SNDDAT"}};
        if (family == TSepFamily::SH)
            pairs[0].first = "SHSNDREG", pairs[1].first = "SHSNDDAT";
        else if (family == TSepFamily::MOSN)
            pairs[0].first = "MOS2SNDR", pairs[1].first = "MOS2SNDD";
        // MVP and PORVIK are left out here although they reach this point with the option switched
        // on.
        if (family == TSepFamily::SEP1 || family == TSepFamily::SEP1OwnWell || family == TSepFamily::SH ||
            family == TSepFamily::MOSN)
            for (const auto& [from, to] : pairs)
                TABLES_AssignDataByFieldName(SourceObject, Sep3Text(from), nullptr, Sep3Text(to));
    }
    // Further tables of the private transformer.
    if (FDictTransformer) {
        // Entries have the form "source|destination". The step comes last, so it works on
        // destination tables that the steps above have already filled.
        QStringList pairs;
        FDictTransformer->GetDictCodeTransformDictionaries()->GetSourceTabList(pairs);
        for (const QString& pair : pairs) {
            const qsizetype bar = pair.indexOf(QLatin1Char('|'));
            // An entry without a bar names no destination and is ignored.
            if (bar < 0) continue;
            const TYClass_Table* from = SourceObject.TABLES_FindTable(pair.left(bar));
            TYClass_Table* to = TABLES_FindTable(pair.mid(bar + 1));
            // Both tables must already exist. Unlike the calls further up, this one passes true as
            // the last argument, and no copy by field name comes before it.
            if (from && to) CONVERT_TransformTable(from, to, true);
        }
    }
    return scrInConverter;
}
