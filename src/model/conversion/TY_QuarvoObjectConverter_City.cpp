// The conversion of a SEP1 object into the city's DIN 4022 schema: tables
// copied by field name, the groundwater notes of the layers as records of
// the city's groundwater table.
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Source table and city table. The layer table is left out on purpose: CONVERT_SEPToCity copies it
// later, once the groundwater notes have left its texts.
constexpr std::pair<const char*, const char*> CityCopiedTables[] = {
    {"D4022_01", "D4022_01"}, {"D4022_02", "D4022_02"}, {"SSGPROBE", "CITPROBE"}, {"ASBBOHRL", "CITBOHRL"},
    {"ASBVERFL", "CITVERFL"}, {"ASBROHRE", "CITROHRE"}, {"ASBSEINB", "CITSEINB"}, {"ASBFILTR", "CITFILTR"},
    {"ASBSTAMM", "CITSTAMM"}, {"SONDDATA", "SONDDATA"}, {"SONDREG", "SONDREG"}};

// NaN stands for a missing level and becomes an empty field instead of a "nan" text.
QString CityLevel(double ALevel)
{
    return std::isnan(ALevel) ? QString() : FloatToStrFixedPoint(2, ALevel);
}

// A position beyond the table's last field is dropped, so a narrower table takes what it has room
// for. APos must not be negative.
void CitySet(TYClass_Table& ATable, TYClass_Record& ARecord, int APos, const QString& AValue)
{
    if (APos < ATable.GetFieldDefsCount_Intf()) ARecord.SetValue(APos, AValue);
}

// The level and its date; a date text that is no date leaves the field empty.
void CityLevelAndDate(TYClass_Table& ATable, TYClass_Record& ARecord, int APos,
                      const TSVO_GWaterPic& APicture)
{
    // A level and its date occupy neighbouring fields: APos 3 fills 3 and 4, APos 6 fills 6 and 7.
    CitySet(ATable, ARecord, APos, CityLevel(APicture.LG));
    double date = 0;
    if (APos + 1 < ATable.GetFieldDefsCount_Intf() && Sep3ReadDate(APicture.Txt, date))
        ARecord.SetValueDate(APos + 1, date);
}

}  // namespace

// The first loop removes the pictures it uses, and so has no plain step forward; the second loop
// merely reads, and its pictures stay in the collection.
void CityGroundwaterFromPictures(TSVO_GWaterPics& APictures, TYClass_Table& ADestination)
{
    // Pairs first: a rise or fall with its partner in one record.
    for (int i = 0; i < APictures.Count();) {
        TSVO_GWaterPic* p = APictures.At(i);
        // Types 2 and 3 can have a partner; the others wait for the second loop.
        if (p->GWType != 2 && p->GWType != 3) {
            ++i;
            continue;
        }
        TYClass_Record& record = *ADestination.AppendObjectRecord(false);
        // The kind follows the picture met first, which is also the one whose partner is looked
        // up.
        CitySet(ADestination, record, 2, p->GWType == 2 ? QStringLiteral("gwf") : QStringLiteral("gws"));
        // With a partner, the partner's level takes fields 3 and 4 and this picture's own takes 6
        // and 7. Alone, the picture moves to 3 and 4.
        if (TSVO_GWaterPic* partner = APictures.FindSecondGW(p)) {
            CityLevelAndDate(ADestination, record, 3, *partner);
            CityLevelAndDate(ADestination, record, 6, *p);
            // The partner goes out so that it doesn't get a second record. This can shift p: with
            // p at 2 and its partner at 0, p moves to 1, is taken out there, and the walk resumes
            // at 1, where the next unread picture now stands.
            APictures.Extract(APictures.IndexOf(partner));
        } else {
            CityLevelAndDate(ADestination, record, 3, *p);
        }
        // The walk goes on at the same place (the partner may have stood before).
        const int at = APictures.IndexOf(p);
        APictures.Extract(at);
        i = std::min(i, at);
    }
    // No type 2 or 3 is left at this point; a type without a kind code gets no record.
    for (const TSVO_GWaterPic* p : APictures) {
        const char* kind = p->GWType == 1   ? "gwa"
                           : p->GWType == 4 ? "gwr"
                           : p->GWType == 7 ? "gwsw"
                                            : nullptr;
        if (!kind) continue;
        TYClass_Record& record = *ADestination.AppendObjectRecord(false);
        CitySet(ADestination, record, 2, QString::fromLatin1(kind));
        CityLevelAndDate(ADestination, record, 3, *p);
    }
    ADestination.TableData()->WasUpdateC = true;
}

void TYClass_QuarvoObjectConverter::CONVERT_SEPToCity(TYClass_QuarvoObject& SourceObject)
{
    const QString type = SourceObject.ObjectDescriptor();
    bool shortType = false;
    // The master table's name depends on the object type: these three, compared without case, keep
    // it in "SSGKRZT1", the others are read from "SSGSTDT1". Both end in the same city table.
    for (const char* t : {"SSGKRZV1", "SSGBENV1", "SSGD4022"})
        if (type.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) shortType = true;
    TABLES_AssignDataByFieldName(SourceObject,
                                 shortType ? QStringLiteral("SSGKRZT1") : QStringLiteral("SSGSTDT1"), nullptr,
                                 QStringLiteral("CITKRZT1"));
    for (const auto& [from, to] : CityCopiedTables)
        TABLES_AssignDataByFieldName(SourceObject, QString::fromLatin1(from), nullptr,
                                     QString::fromLatin1(to));
    // The notes that become groundwater records leave the layer texts the
    // city receives; the source's own texts are put back afterwards.
    TYClass_Table* sourceLayers = SourceObject.TABLES_FindTable(QStringLiteral("SSGSVGEO"));
    // One list per layer record, at the record's index. It stays empty without a layer table, so
    // the restoring loop then doesn't touch the null pointer.
    std::vector<QStringList> kept;
    if (sourceLayers)
        for (int r = 0; r < sourceLayers->GetRecordCount(); ++r) {
            QStringList values;
            for (int i = 0; i < sourceLayers->GetFieldDefsCount_Intf(); ++i)
                values << sourceLayers->GetRecord(r)->GetValue(i);
            kept.push_back(values);
        }
    TSVO_GWaterPics pictures;
    int drawType = 0;
    // The requested types are exactly those CityGroundwaterFromPictures knows; the city table is
    // requested just when there are pictures to store.
    if (SourceObject.GWATER_CalculatePictures(QStringLiteral("SSGSVGEO"), pictures, {1, 2, 3, 4, 7},
                                              drawType) &&
        pictures.Count() > 0)
        if (TYClass_Table* groundwater = TABLES_TableNeeded(QStringLiteral("CITGW")))
            CityGroundwaterFromPictures(pictures, *groundwater);
    // Must stand between the picture calculation and the restoring loop: earlier, the city's texts
    // would still hold the notes; later, they would hold them again.
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("SSGSVGEO"), nullptr,
                                 QStringLiteral("CITSVGEO"));
    // Relies on the layer records keeping their number and order since the snapshot. Values that
    // didn't change are not set again.
    for (size_t r = 0; r < kept.size(); ++r)
        for (int i = 0; i < kept[r].size(); ++i)
            if (sourceLayers->GetRecord(int(r))->GetValue(i) != kept[r].at(i))
                sourceLayers->GetRecord(int(r))->SetValue(i, kept[r].at(i));
}
