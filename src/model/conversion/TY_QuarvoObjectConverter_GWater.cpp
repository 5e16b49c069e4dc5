// The groundwater levels of the SEP3 conversion: the groundwater notes of
// the old layers become groundwater records, and the notes leave the
// layers' additional data. Also the helpers the schema files share.
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

// Turns groundwater pictures taken from a source object's layer table into records of a
// groundwater table, and cuts the matching notes out of the layers' ZUSATZ text.
// CONVERT_SEP1Groundwater picks the layer and destination tables by family, then
// Sep1GroundwaterFromPictures builds one record per layer number. The small note helpers above it
// split the notes and match them to picture levels by number. The source layer table is therefore
// changed as well as read. The date helpers and the table guard at the top work independently of
// that path, except that picture dates go through Sep3ReadDate and are bounded by the current
// year.
int QuarvoCurrentYear()
{
    return QuarvoToday().year();
}

// Blank text returns false before any parsing, so ADate then keeps the caller's value.
bool Sep3ReadDate(const QString& AText, double& ADate)
{
    const QString text = AText.trimmed();
    return !text.isEmpty() && TryReadDate(text, ADate);
}

// Reads digits laid out as year, month, day and gives day.month.year, or an empty string when the
// year is unusable. Missing parts get a middle value: "1985" and "19850000" give 30.06.1985,
// "198507" and "19850700" give 15.07.1985.
QString MosnDrillingDate(const QString& AText, int AMaxYear)
{
    if (AText.isEmpty() || AText == QLatin1String("00000000") || !IsIntText(AText)) return {};
    bool ok = false;
    const int year = AText.left(4).toInt(&ok);
    if (!ok || year < 1800 || year > AMaxYear) return {};
    QString month = AText.mid(4, 2);
    QString day = AText.mid(6, 2);
    if (month == QLatin1String("00") || (month.isEmpty() && day.isEmpty())) {
        month = QStringLiteral("06");
        day = QStringLiteral("30");
    } else if (day == QLatin1String("00") || (!month.isEmpty() && day.isEmpty())) {
        day = QStringLiteral("15");
    }
    // A day above 30 becomes the 15th, so "19850731" gives 15.07.1985. The month test comes after
    // it and replaces both parts, so "19851399" ends as 30.06.1985.
    if (day.toInt() > 30) day = QStringLiteral("15");
    if (month.toInt() > 12) {
        month = QStringLiteral("06");
        day = QStringLiteral("30");
    }
    return day + QLatin1Char('.') + month + QLatin1Char('.') + AText.left(4);
}

// Copies every field text of the source's filled tables, for the destructor to put back. The guard
// keeps bare table pointers, so the tables must outlive it.
TSourceLayerTextGuard::TSourceLayerTextGuard(TYClass_QuarvoObject& ASource)
{
    for (const TYClass_TableStructure* structure : ASource.ObjectTypeDataStructures()) {
        TYClass_Table* table = ASource.TABLES_FindTable(structure->StructureDescriptor());
        if (!table || table->GetRecordCount() == 0) continue;
        TKeptTable kept{table, {}};
        const int fields = table->GetFieldDefsCount_Intf();
        for (int r = 0; r < table->GetRecordCount(); ++r) {
            QStringList values;
            for (int f = 0; f < fields; ++f)
                values << table->GetRecord(r)->GetValue(f);
            kept.Rows.push_back(values);
        }
        FTables.push_back(std::move(kept));
    }
}

TSourceLayerTextGuard::~TSourceLayerTextGuard()
{
    // Rows are matched by position alone: records appended since the copy stay as they are,
    // removed ones are not recreated, and reordering would put texts into the wrong record. Only
    // differing values are written.
    for (const TKeptTable& kept : FTables)
        for (int r = 0; r < int(kept.Rows.size()) && r < kept.Table->GetRecordCount(); ++r) {
            TYClass_Record* record = kept.Table->GetRecord(r);
            for (int f = 0; f < kept.Rows[size_t(r)].size(); ++f)
                if (record->GetValue(f) != kept.Rows[size_t(r)][f])
                    record->SetValue(f, kept.Rows[size_t(r)][f]);
        }
}

namespace {

// The numbers that stand alone in a note part: "gw(2.50)" holds 2.5; the
// parts of a date ("12.05.1998") are no numbers.
QList<double> GWaterNoteNumbers(const QString& APart)
{
    // The look-behind and look-ahead refuse a match that touches another digit, point or comma. In
    // "12.05.1998" the try "12.05" fails on the following point, and "05" on the preceding one.
    static const QRegularExpression number(QStringLiteral("(?<![\\d.,])\\d+(?:[.,]\\d+)?(?![\\d.,])"));
    QList<double> numbers;
    for (auto it = number.globalMatch(APart); it.hasNext();) {
        bool ok = false;
        const double v =
            TryStrToFloatPoint(it.next().captured().replace(QLatin1Char(','), QLatin1Char('.')), ok);
        if (ok) numbers << v;
    }
    return numbers;
}

bool GWaterPartHasLevel(const QString& APart, double ALevel)
{
    // NaN marks a picture without a level, which can match no note.
    if (std::isnan(ALevel)) return false;
    for (double v : GWaterNoteNumbers(APart))
        if (std::fabs(v - ALevel) < 1e-9) return true;
    return false;
}

// Splits at commas and keeps the parts that start with the prefix and contain a closing bracket.
// The prefix test is open-ended, so "gw" also catches a part such as "gwa(2.50)".
QStringList GWaterParts(const QString& AZusatz, const char* APrefix)
{
    QStringList parts;
    for (const QString& p : AZusatz.split(QLatin1Char(',')))
        if (p.startsWith(QLatin1String(APrefix)) && p.contains(QLatin1Char(')'))) parts << p;
    return parts;
}

QString GWaterLevelText(double ALevel)
{
    return std::isnan(ALevel) ? QString() : FloatToStrFixedPoint(2, ALevel);
}

// The picture's date: a year alone is the first of January.
bool GWaterPictureDate(const TSVO_GWaterPic& APicture, double& ADate)
{
    QString text = APicture.Txt.trimmed();
    if (text.isEmpty()) return false;
    if (text.size() == 4) {
        bool ok = false;
        const int year = text.toInt(&ok);
        // A four-character text outside this range is passed on unchanged, and Sep3ReadDate
        // decides about it.
        if (ok && year > 1900 && year <= QuarvoCurrentYear()) text = QStringLiteral("1.1.") + text;
    }
    return Sep3ReadDate(text, ADate);
}

}  // namespace

// ALayers may be null: records are still made, but without notes, and a derived top depth is then
// 0. SNumb is the zero-based record index in ALayers, so the pictures must come from this same
// table.
void Sep1GroundwaterFromPictures(TSVO_GWaterPics& APictures, TYClass_Table* ALayers,
                                 TYClass_Table& ADestination)
{
    // Collects each layer number once; negative numbers belong to no layer and are left out.
    QStringList numbers;
    for (const TSVO_GWaterPic* p : APictures)
        if (p->SNumb >= 0 && !numbers.contains(QString::number(p->SNumb)))
            numbers << QString::number(p->SNumb);
    // Text order, as the layer numbers always came: 0, 1, 10, 11, 2 ...
    std::sort(numbers.begin(), numbers.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    ADestination.ClearRecords();
    ADestination.TableData()->WasUpdateC = true;
    const int zusatz = ALayers ? ALayers->FindFieldIndex(QStringLiteral("ZUSATZ")) : -1;
    const TYClass_TableStructure* layerStructure = ALayers ? ALayers->GetTableStructure() : nullptr;
    const int depthTo = layerStructure ? layerStructure->GetDepthToFldNr() : -1;
    const int fields = ADestination.GetFieldDefsCount_Intf();
    for (const QString& numberText : numbers) {
        const int n = numberText.toInt();
        TYClass_Record& record = *ADestination.AppendObjectRecord(false);
        // Destination tables may have fewer fields. A position past the end reads as empty and
        // ignores writes, so the code below needs no range checks of its own.
        const auto at = [&](int APos) { return APos < fields ? record.GetValue(APos) : QString(); };
        const auto set = [&](int APos, const QString& AValue) {
            if (APos < fields) record.SetValue(APos, AValue);
        };
        const bool hasLayer = ALayers && n < ALayers->GetRecordCount();
        const QString notes = hasLayer && zusatz >= 0 ? ALayers->GetRecord(n)->GetValue(zusatz) : QString();
        std::vector<TSVO_GWaterPic*> group;
        for (TSVO_GWaterPic* p : APictures)
            if (p->SNumb == n) group.push_back(p);
        // The types are copied because the next step may change one, and the pictures themselves
        // must stay as they are.
        std::vector<quint8> types;
        for (const TSVO_GWaterPic* p : group)
            types.push_back(p->GWType);
        // Two or more pictures of type 1 would compete for field 2, so the first is retyped by its
        // place among the gw notes. With "gw(2.50),gw(3.10)" and a first level of 3.1, the match
        // is at k = 1, giving type 3 and field 4; field 2 stays free for 2.5.
        if (std::count(types.begin(), types.end(), quint8(1)) > 1) {
            const QStringList gw = GWaterParts(notes, "gw");
            const auto first = std::find(types.begin(), types.end(), quint8(1));
            const double level = group[size_t(first - types.begin())]->LG;
            for (int k = 0; k < gw.size(); ++k)
                if (GWaterPartHasLevel(gw[k], level)) {
                    *first = k == 0 ? 2 : 3;
                    break;
                }
        }
        // Zero means no date yet, so only dates above zero count, and only those of pictures that
        // were written.
        double latest = 0;
        std::vector<TSVO_GWaterPic*> left;
        for (size_t g = 0; g < group.size(); ++g) {
            const TSVO_GWaterPic* p = group[g];
            const QString level = GWaterLevelText(p->LG);
            bool wrote = false;
            // The assignment inside each if is intended: wrote stays false when the tested field
            // already holds text, so earlier pictures win and later ones go to left.
            switch (types[g]) {
            case 1:
                if ((wrote = at(2).isEmpty())) set(2, level);
                break;
            case 4:
                if ((wrote = at(6).isEmpty())) set(6, level);
                break;
            case 11:
                if ((wrote = at(2).isEmpty())) set(4, level), set(9, QStringLiteral("gwa"));
                break;
            case 12:
                if ((wrote = at(2).isEmpty())) set(2, level), set(9, QStringLiteral("gwg"));
                break;
            case 13:
                if ((wrote = at(5).isEmpty())) set(5, level);
                break;
            case 14:
                if ((wrote = at(2).isEmpty())) set(2, level), set(9, QStringLiteral("ow"));
                break;
            case 2:
                if ((wrote = at(3).isEmpty())) set(3, level);
                break;
            case 3:
                if ((wrote = at(4).isEmpty())) set(4, level);
                break;
            default: break;
            }
            if (!wrote) {
                left.push_back(group[g]);
                continue;
            }
            double date = 0;
            if (GWaterPictureDate(*p, date)) latest = std::max(latest, date);
        }
        // A record with a level in field 3 or 4 but none in field 2 takes the layer's top, which
        // is the lower depth of the layer before it. If record 1 ends at 4.2, layer 2 gets 4.2;
        // layer 0 gets 0.
        if (at(2).isEmpty() && (!at(3).isEmpty() || !at(4).isEmpty())) {
            double top = 0;
            if (n >= 1 && ALayers && n - 1 < ALayers->GetRecordCount() && depthTo >= 0)
                top = StrToFloatPoint(ALayers->GetRecord(n - 1)->GetValue(depthTo).trimmed());
            set(2, GWaterLevelText(top));
            set(9, QStringLiteral("ts"));
        }
        // SetValueDate bypasses the set helper, so the field range is checked here.
        if (latest > 0 && 7 < fields) record.SetValueDate(7, latest);
        // Pictures that found no free field keep their original note text in field 18, since the
        // notes are cut from the layer below. The break ends only the search within one prefix.
        if (!left.empty() && hasLayer) {
            QStringList found;
            for (const char* prefix : {"gw", "ow", "sik"}) {
                const QStringList parts = GWaterParts(notes, prefix);
                for (const TSVO_GWaterPic* p : left)
                    for (const QString& part : parts)
                        if (GWaterPartHasLevel(part, p->LG)) {
                            found << part;
                            break;
                        }
            }
            set(18, found.join(QLatin1Char(',')));
        }
        // Works on the notes as read before, and removes every bracketed gw, sik and ow part,
        // whether or not a picture used it.
        if (hasLayer && zusatz >= 0) {
            QString rest = notes;
            for (const char* prefix : {"gw", "sik", "ow"})
                for (const QString& part : GWaterParts(notes, prefix))
                    rest.replace(part, QString());
            if (!rest.isEmpty()) {
                // Removal leaves the separators behind: "a,gw(2.50),b" becomes "a,,b" and then
                // "a,b". The loop is needed because one pass over a longer run of commas can leave
                // another pair.
                while (rest.contains(QLatin1String(",,")))
                    rest.replace(QLatin1String(",,"), QLatin1String(","));
                while (rest.startsWith(QLatin1Char(',')))
                    rest.remove(0, 1);
                while (rest.endsWith(QLatin1Char(',')))
                    rest.chop(1);
            }
            if (rest != notes) ALayers->GetRecord(n)->SetValue(zusatz, rest);
        }
    }
}

// Uses the running call's family and master flag if there is one; otherwise the family comes from
// the source's descriptor and the flag from whether this object has S3SCHTIT.
void TYClass_QuarvoObjectConverter::CONVERT_SEP1Groundwater(TYClass_QuarvoObject& SourceObject)
{
    const TSepFamily family = FCall ? FCall->Family : SepFamilyOf(SourceObject.ObjectDescriptor());
    const bool master = FCall ? FCall->MasterFlag : TABLES_HasDataStructure(QStringLiteral("S3SCHTIT"));
    QString layers;
    switch (family) {
    case TSepFamily::SEP1:
    case TSepFamily::SEP1OwnWell: layers = QStringLiteral("SSGSVGEO"); break;
    case TSepFamily::SH: layers = QStringLiteral("SHSVZV01"); break;
    case TSepFamily::PORVIK:
    case TSepFamily::SEP3: layers = QStringLiteral("GSASCHGE"); break;
    case TSepFamily::MVP: layers = QStringLiteral("MVPSVGEO"); break;
    case TSepFamily::MOSN: layers = QStringLiteral("MOS2SVDA"); break;
    case TSepFamily::None: return;
    }
    TSVO_GWaterPics pictures;
    int drawType = 0;
    // Leaving here, before a destination is requested, keeps existing groundwater records, which
    // Sep1GroundwaterFromPictures would clear.
    if (!SourceObject.GWATER_CalculatePictures(layers, pictures, drawType) || pictures.Count() == 0) return;
    // PORVIK without the master flag and SEP3 write into the source object's own tables; the other
    // cases, PORVIK with the flag included, write into this object's S3GRUNDW.
    TYClass_Table* destination = nullptr;
    if (family == TSepFamily::PORVIK && !master)
        destination = SourceObject.TABLES_TableNeeded(QStringLiteral("GSAGRWS3"));
    else if (family == TSepFamily::SEP3)
        destination = SourceObject.TABLES_TableNeeded(QStringLiteral("S3GRUNDW"));
    else
        destination = TABLES_TableNeeded(QStringLiteral("S3GRUNDW"));
    if (!destination) return;
    Sep1GroundwaterFromPictures(pictures, SourceObject.TABLES_FindTable(layers), *destination);
}
