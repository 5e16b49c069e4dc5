// The conversion of a SEP1 object into the FELT schema: general data through
// a fixed field list, layers as rows of coded columns from the conversion
// lists, the well construction through built-in code tables.
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TSEP3TreeConverter.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <array>
#include <utility>

namespace {

// How CONVERT_SEPToFELT turns a source value into the destination value: as it is, as a trust
// level, as a drilling kind, in front of existing text, or split at slashes.
enum TFeltRule : quint8 { Felt_Copy, Felt_Trust, Felt_Kind, Felt_InFront, Felt_Author };
struct TFeltGeneralPair {
    const char* Source;
    const char* Destination;
    TFeltRule Rule;
};
// The order counts where two rows share a destination: PROJEKT has to fill BEMERKUNG before
// KOMMENTAR is put in front of it.
constexpr TFeltGeneralPair FeltGeneralPairs[] = {
    {"XCOORD", "XCOORD", Felt_Copy},       {"YCOORD", "YCOORD", Felt_Copy},
    {"ZCOORDB", "ZCOORDB", Felt_Copy},     {"ZCOORDE", "ZCOORDE", Felt_Copy},
    {"SHORTNAME", "SHORTNAME", Felt_Copy}, {"LONGNAME", "LONGNAME", Felt_Copy},
    {"TK25", "TK25", Felt_Copy},           {"HOEHENFIN", "HFIND", Felt_Copy},
    {"DATENSICHERH", "VERTR", Felt_Trust}, {"BRGART", "ART", Felt_Kind},
    {"KOORDFIN", "RHF", Felt_Copy},        {"PROJEKT", "BEMERKUNG", Felt_Copy},
    {"AUFTRAG", "AUFGEB", Felt_Copy},      {"BEARBEITER", "AUFG", Felt_Copy},
    {"BEARB_DAT", "AUFG_DAT", Felt_Copy},  {"KOMMENTAR", "BEMERKUNG", Felt_InFront},
    {"AUTOR", "USERID", Felt_Author},      {"BRGORT", "ORT", Felt_Copy},
    {"BOHRFIRMA", "UNTERN", Felt_Copy},
};
// Pins the number of rows, so a row added or lost by accident stops the build; a deliberate change
// has to adjust the number too. The other tables with such a check work alike.
static_assert(std::size(FeltGeneralPairs) == 19);

// The rows keep their order: the first row that matches wins (the last row
// can never match before "Trocken" and stays as the list always had it).
constexpr TFeltCodeRow FeltDrillingMethods[] = {
    {"Schappe", "SB"},       {"Pürckhauer", "SB"},        {"Gestängefreifall", "B"}, {"Seilschlag", "B"},
    {"Unbekannt", "B"},      {"Drehbohr", "B"},           {"Gegenspül", "B"},        {"Tellerbohr", "B"},
    {"Seilbohr", "B"},       {"Saugstrahl", "B"},         {"Drillbohr", "B"},        {"Schnecke", "TDSN"},
    {"Trocken", "T"},        {"Spülmeißel", "SP"},        {"Rotary", "SP"},          {"Kraftspülkopf", "SP"},
    {"Rotationsspül", "SP"}, {"Rammrotationskern", "KB"}, {"Stechrohrkern", "KB"},   {"Seilkern", "KB"},
    {"Druckkern", "KB"},     {"Counterflush", "SPCF"},    {"Seilfreifall", "TSFF"},  {"Hammerdrill", "TSSH"},
    {"Hammer", "TSSH"},      {"Rammkern", "RAKB"},        {"Schlauchkern", "SLKB"},  {"Saugbohr", "SPSA"},
    {"Lufthebe", "LUHE"},    {"Druckspül", "SPDR"},       {"Trockendreh", "TD"},
};
static_assert(std::size(FeltDrillingMethods) == 31);
// Searched as parts of the source text, first hit wins: "Doppelkernrohr mit Diamantkrone" gives
// "DK", because that row stands before the one for "D".
constexpr TFeltCodeRow FeltDrillingTools[] = {
    {"Schappe", "SCHAP"},
    {"Schnecke", "SCHN"},
    {"Sonde", "K"},
    {"Schlagrohr", "K"},
    {"Rammrotationskernrohr", "K"},
    {"Stauchrohr", "K"},
    {"Rammkernrohr", "K"},
    {"Tellerbohrer", "MEI"},
    {"Meißel", "MEI"},
    {"Ventilbohrer", "VEN"},
    {"Ventilbüchse", "VEN"},
    {"offene Bohrkrone", "HK"},
    {"Hohlkrone", "HK"},
    {"Seilkernrohr", "SK"},
    {"Doppelkernrohr", "DK"},
    {"Dreifachkernrohr", "TK"},
    {"Einfachkernrohr", "EK"},
    {"Spirale", "SPI"},
    {"Kiespumpe", "KIS"},
    {"Vollkrone", "VK"},
    {"Hartmetallkrone", "H"},
    {"Diamantkrone", "D"},
    {"Greifer", "GR"},
};
static_assert(std::size(FeltDrillingTools) == 23);
// Compared as whole codes. A row with an empty second text is still a hit: it empties the element
// code in the destination, whereas a code missing from the list leaves the copied value alone.
constexpr TFeltCodeRow FeltPipeElements[] = {
    {"ak", ""},       {"bk", ""},       {"gez", ""},      {"gw", ""},     {"kon", ""},      {"mg", ""},
    {"pu", ""},       {"sak", ""},      {"schr", ""},     {"spi", ""},    {"spr", ""},      {"stl", ""},
    {"zen", ""},      {"aus1", "G"},    {"aus2", "G"},    {"aus3", "G"},  {"aus4", "G"},    {"aus5", "G"},
    {"aus6", "G"},    {"fik", "G"},     {"fis", "G"},     {"ins", "G"},   {"ins1", "G"},    {"ins2", "G"},
    {"ins3", "G"},    {"ins4", "G"},    {"ins5", "G"},    {"ins6", "G"},  {"sur", "RO"},    {"ueb", "RO"},
    {"vor", "RO"},    {"fib", "FI"},    {"fir", "FI"},    {"firs", "FI"}, {"fisb", "FI"},   {"fiki", "FIKI"},
    {"fikt", "FIKI"}, {"firl", "FISB"}, {"firq", "FISB"}, {"bt", "ZE"},   {"filo", "FILO"}, {"fisl", "FISL"},
    {"fiwi", "FIWI"}, {"pak", "DM"},    {"roto", "ROTO"},
};
static_assert(std::size(FeltPipeElements) == 45);
// Searched as parts of the text, so the longer entry has to stand first: "verz. Stahl" must come
// before "Stahl", or galvanised steel would become "ST" instead of "SZ".
constexpr TFeltCodeRow FeltPipeMaterials[] = {
    {"PVC", "VC"},          {"Kunststoff", "VC"},  {"Zink", "SZ"},    {"verz. Stahl", "SZ"},
    {"Asbestzement", "FZ"}, {"Faserzement", "FZ"}, {"Keramik", "SG"}, {"Beton", "SG"},
    {"HDPE", "HD"},         {"Holz", "LM"},        {"Kupfer", "CU"},  {"Stahl", "ST"},
};
static_assert(std::size(FeltPipeMaterials) == 12);
// Whole codes again. The "?" of some rows is written to the destination as it stands.
constexpr TFeltCodeRow FeltBackfills[] = {
    {"ac", "T"},   {"tg", "T"},   {"tk", "T"},   {"ton", "T"},  {"tr", "T"},  {"ts", "T"},
    {"as", "?"},   {"nh", "?"},   {"unb", "?"},  {"fuf", "?"},  {"bf", "BG"}, {"bg", "BG"},
    {"bgb", "BG"}, {"bs", "BG"},  {"fuk", "GT"}, {"fus", "GT"}, {"gs", "GT"}, {"fik", "G"},
    {"fis", "G"},  {"brs", "BS"}, {"bt", "ZE"},  {"gf", "GF"},
};

// Exact and case-sensitive, unlike FeltCodeContains, because short codes such as "bt" or "gs"
// would turn up inside longer ones. AOut is left alone when nothing matches.
bool FeltCodeWhole(const TFeltCodeRow* ARows, int ACount, const QString& AValue, QString& AOut)
{
    for (int i = 0; i < ACount; ++i)
        if (AValue == QString::fromUtf8(ARows[i].In)) {
            AOut = QString::fromUtf8(ARows[i].Out);
            return true;
        }
    return false;
}

// A missing table, row or field reads as empty text, so callers can ask for a field without
// knowing whether the schema has it. ARow must not be negative.
QString FeltValue(const TYClass_Table* ATable, int ARow, const char* AField)
{
    if (!ATable || ARow >= ATable->GetRecordCount()) return {};
    const int i = ATable->FindFieldIndex(QString::fromLatin1(AField));
    return i < 0 ? QString() : ATable->GetRecord(ARow)->GetValue(i);
}

// The counterpart of FeltValue: a missing table, row or field drops the value silently.
void FeltWrite(TYClass_Table* ATable, int ARow, const char* AField, const QString& AValue)
{
    if (!ATable || ARow >= ATable->GetRecordCount()) return;
    const int i = ATable->FindFieldIndex(QString::fromLatin1(AField));
    if (i >= 0) ATable->GetRecord(ARow)->SetValue(i, AValue);
}

// A working copy of a layer row: position to text.
using TFeltRow = QMap<int, QString>;

// The digit in each name is the number of the conversion-line field that fills the slots. The
// slots of fields 3 and 4 interleave, so their first entries stand side by side at 10 and 11, the
// next at 12 and 13.
constexpr std::array<int, 5> FeltSlots3 = {10, 12, 14, 16, 18};
constexpr std::array<int, 5> FeltSlots4 = {11, 13, 15, 17, 19};
// Fields 7 and 8 interleave in the same way, from 23 and 24 up to 31 and 32.
constexpr std::array<int, 5> FeltSlots7 = {23, 25, 27, 29, 31};
constexpr std::array<int, 5> FeltSlots8 = {24, 26, 28, 30, 32};

// value() doesn't insert a key, so asking leaves the row unchanged. A position holding empty text
// counts as free, just like one that was never set.
bool FeltEmpty(const TFeltRow& ARow, int APos)
{
    return ARow.value(APos).isEmpty();
}

// Places the ";" parts of one field into neighbouring slots, beginning at the first empty slot
// that leaves room for all of them. With slot 10 taken, "a;b" for field 3 puts "a" at 12 and "b"
// at 14. When no start fits, the row is unchanged and the answer is false.
bool FeltPlaceSlots(TFeltRow& ARow, const std::array<int, 5>& ASlots, const QString& AField)
{
    const QStringList parts = AField.split(QLatin1Char(';'));
    const int semicolons = int(parts.size()) - 1;
    // Callers must keep AFirst + ACount at 5 or less, the number of slots; the limits of the loops
    // below see to that.
    const auto put = [&](int AFirst, int ACount) {
        for (int k = 0; k < ACount; ++k)
            ARow[ASlots[size_t(AFirst + k)]] = parts[k];
    };
    // The more parts, the fewer starts: one part can begin at any of the five slots, two at the
    // first four, three at the first three, four at the first two, and five just at the first.
    switch (semicolons) {
    case 0:
        for (int s : ASlots)
            if (FeltEmpty(ARow, s)) {
                ARow[s] = AField;
                return true;
            }
        return false;
    case 1:
        for (int start = 0; start < 4; ++start)
            if (FeltEmpty(ARow, ASlots[size_t(start)])) {
                put(start, 2);
                return true;
            }
        return false;
    case 2:
        for (int start = 0; start < 3; ++start)
            if (FeltEmpty(ARow, ASlots[size_t(start)])) {
                put(start, 3);
                return true;
            }
        return false;
    case 3:
        for (int start = 0; start < 2; ++start)
            if (FeltEmpty(ARow, ASlots[size_t(start)])) {
                put(start, 4);
                return true;
            }
        return false;
    case 4:
        if (!FeltEmpty(ARow, ASlots[0])) return false;
        put(0, 5);
        return true;
    default: return true;  // five or more: placed nowhere, counted as placed
    }
}

}  // namespace

// The row texts are UTF-8 because some hold umlauts. AOut keeps its old content when nothing
// matches, so callers must read it after a true answer alone.
bool FeltCodeContains(const TFeltCodeRow* ARows, int ACount, const QString& AValue, QString& AOut)
{
    for (int i = 0; i < ACount; ++i)
        if (AValue.contains(QString::fromUtf8(ARows[i].In), Qt::CaseInsensitive)) {
            AOut = QString::fromUtf8(ARows[i].Out);
            return true;
        }
    return false;
}

// One conversion-list line into a layer row: every field finds its place,
// or the row stays as it was.
bool FeltPlaceLine(TFeltRow& ARow, const QString& ALine)
{
    // Fields are placed in a copy that replaces the row at the very end. If field 3 fits and field
    // 7 doesn't, the part already placed vanishes with the copy.
    TFeltRow work = ARow;
    const QStringList fields = ALine.split(QLatin1Char('|'));
    for (int f = 0; f < fields.size(); ++f) {
        const QString& field = fields[f];
        // Fields 0, 1, 5 and those after 13 have no place in the row and can't make a line fail.
        // In "x|y||a;b" just field 3 is placed: "a" at 10 and "b" at 12.
        if (field.isEmpty() || f == 0 || f == 1 || f == 5 || f > 13) continue;
        bool placed = false;
        switch (f) {
        case 2:
            // Field 2 owns positions 8 and 9. A pair needs both free; a single text takes 8 first,
            // then 9. Parts after the second are dropped.
            if (field.contains(QLatin1Char(';'))) {
                if ((placed = FeltEmpty(work, 8) && FeltEmpty(work, 9))) {
                    work[8] = field.section(QLatin1Char(';'), 0, 0);
                    work[9] = field.section(QLatin1Char(';'), 1, 1);
                }
            } else if (FeltEmpty(work, 8)) {
                work[8] = field;
                placed = true;
            } else if (FeltEmpty(work, 9)) {
                work[9] = field;
                placed = true;
            }
            break;
        case 3: placed = FeltPlaceSlots(work, FeltSlots3, field); break;
        case 4: placed = FeltPlaceSlots(work, FeltSlots4, field); break;
        case 7: placed = FeltPlaceSlots(work, FeltSlots7, field); break;
        case 8: placed = FeltPlaceSlots(work, FeltSlots8, field); break;
        default: {
            // Field number to row position. Just 6 and 9 to 13 reach this branch, and each has an
            // entry, so the lookup can't fall back to position 0.
            static const QMap<int, int> singles = {{6, 22}, {9, 40}, {10, 43}, {11, 36}, {12, 37}, {13, 35}};
            const int pos = singles.value(f);
            if ((placed = FeltEmpty(work, pos))) work[pos] = field;
        }
        }
        if (!placed) return false;
    }
    ARow = work;
    return true;
}

namespace {

// Positions beyond the table's width are skipped, and a value the record already has isn't set
// again.
void FeltStore(TYClass_Table& ATable, TYClass_Record& ARecord, const TFeltRow& ARow)
{
    for (auto it = ARow.cbegin(); it != ARow.cend(); ++it)
        if (it.key() < ATable.GetFieldDefsCount_Intf() && ARecord.GetValue(it.key()) != it.value())
            ARecord.SetValue(it.key(), it.value());
}

}  // namespace

// Turns each source layer into one main record, followed directly by its sub-records. A row is
// first gathered as position and text, because several list lines compete for the same positions,
// and is stored once complete.
void TYClass_QuarvoObjectConverter::FeltLayers(TYClass_QuarvoObject& ASource,
                                               const QStringList& APetroConvList,
                                               const QStringList& AGeneseConvList,
                                               const QStringList& AStratConvList, QStringList& ALayerErrors,
                                               TLayerStatistic& AStatisticObj)
{
    const TYClass_Table* source = ASource.TABLES_FindTable(QStringLiteral("SSGSVGEO"));
    // Leaves before the destination table is requested or emptied, so a source without layers
    // changes nothing here.
    if (!source || source->GetRecordCount() == 0) return;
    TYClass_Table* layers = TABLES_TableNeeded(QStringLiteral("FELTSCHV"));
    if (!layers) return;
    layers->ClearRecords();
    const TYClass_TableStructure* structure = layers->GetTableStructure();
    // -1 stands for no structure or no depth field; the depth is then neither read nor written,
    // but the layers are still converted.
    const int depthTo = structure ? structure->GetDepthToFldNr() : -1;
    const TYClass_TableStructure* sourceStructure = source->GetTableStructure();
    const int sourceDepthTo = sourceStructure ? sourceStructure->GetDepthToFldNr() : -1;
    // The tree has to be declared before the converter, which works on it through a plain pointer:
    // locals are destroyed in reverse order, so the tree outlives its user.
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(DictionaryLookup());
    TSEP3TreeConverter converter(tree.get(), &AStatisticObj, nullptr, nullptr, false);
    double top = 0;
    for (int q = 0; q < source->GetRecordCount(); ++q) {
        const TYClass_Record& layer = *source->GetRecord(q);
        // Stays false when there is no depth field or its text is no number. The bottom value
        // counts just when this is true.
        bool ok = false;
        const double bottom =
            sourceDepthTo >= 0 ? TryStrToFloatPoint(layer.GetValue(sourceDepthTo).trimmed(), ok) : 0;
        // Appended before the sub-records, so that it stands in front of them; its values follow
        // once the row is complete.
        TYClass_Record& main = *layers->AppendObjectRecord(false);
        TFeltRow row;
        row[2] = QString::number(q + 1);
        if (depthTo >= 0 && ok) row[depthTo] = FloatToStrFixedPoint(4, bottom);
        // Numbers the sub-records of one layer across both kinds: two petrography groups and one
        // genesis group get 1, 2 and 3. It starts again with the next layer.
        int subCounter = 0;
        // One sub-record for each group, tied to its layer by the same number at position 2, with
        // its own count at 3 and the group's name at 7.
        const auto addGroups = [&](const std::vector<std::pair<QString, QStringList>>& AGroups) {
            for (const auto& [name, lines] : AGroups) {
                ++subCounter;
                TYClass_Record& sub = *layers->AppendObjectRecord(false);
                TFeltRow subRow;
                subRow[2] = QString::number(q + 1);
                subRow[3] = QString::number(subCounter);
                subRow[7] = name;
                // The answer is ignored on purpose of the layout: a line that doesn't fit is left
                // out as a whole, and the following lines still get their try.
                for (const QString& line : lines)
                    FeltPlaceLine(subRow, line);
                FeltStore(*layers, sub, subRow);
            }
        };
        const QString strat = layer.GetValue(3);
        // Fallback for a layer without stratigraphy or without a list line: it splits into an
        // empty text and "#", so position 41 receives "#" and the loop ends there.
        QString stratLine = QStringLiteral("|#");
        if (!strat.isEmpty()) {
            converter.CreateTreeSEP1SEP3(QStringLiteral("S3STRAT"), strat, 0, 1);
            QStringList lines;
            std::vector<std::pair<QString, QStringList>> groups;
            converter.GetFELTText(lines, groups, AStratConvList, 1);
            // Just the first line is used, and the groups found along the way are dropped:
            // stratigraphy yields no sub-records.
            if (!lines.isEmpty()) stratLine = lines.first();
        }
        const QStringList stratFields = stratLine.split(QLatin1Char('|'));
        // Fields 1 to 3 go to positions 41 to 43. Position 43 is also the place of list field 10,
        // so once it is filled here, a later line carrying that field no longer fits.
        for (int k = 1; k <= 3 && k < stratFields.size(); ++k)
            row[40 + k] = stratFields[k].trimmed();
        const QString colour = layer.GetValue(6);
        if (!colour.isEmpty()) {
            // Upper case comes first, so that the replacement also catches small letters: "bu,gr"
            // becomes "BT,GR", which puts "BT" at 20 and "GR" at 21. A third colour is dropped.
            const QString text = colour.toUpper().replace(QLatin1String("BU"), QLatin1String("BT"));
            const QStringList parts = text.split(QLatin1Char(','));
            row[20] = parts[0].trimmed();
            if (parts.size() > 1) row[21] = parts[1].trimmed();
        }
        // Gathered first and written after the main record, so that the sub-records follow it,
        // petrography before genesis.
        std::vector<std::pair<QString, QStringList>> petroGroups, geneseGroups;
        const QString petro = layer.GetValue(4);
        if (!petro.isEmpty()) {
            // Without a readable bottom the layer is taken as having no thickness, with its top as
            // both ends.
            converter.CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), petro, top, ok ? bottom : top);
            // The tree is built again from the main layer's text alone before the list lines are
            // read, so the lines describe the main layer as the conversion left it.
            tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), converter.Hauptschicht().Schicht, 0, 0, false);
            QStringList lines;
            std::vector<std::pair<QString, QStringList>> ignored;
            // Groups of the main layer are dropped; petrography sub-records come from the
            // split-off sub-layers below.
            converter.GetFELTText(lines, ignored, APetroConvList, 0);
            for (const QString& line : lines)
                FeltPlaceLine(row, line);
            // Sub-layers split off by the conversion become sub-records.
            if (converter.SubLayerCount() > 0) converter.MakeSublayers(top, ok ? bottom : top);
            for (int k = 0; k < converter.SubLayerCount(); ++k) {
                const TSubSchicht* subLayer = converter.GetSubLayer(k);
                // Rebuilds the shared tree for one sub-layer: its key and text are wrapped in a
                // term, so key "x" with text "fS" reads "S,x(fS)".
                tree->CreateTreeSEP3(QStringLiteral("S3PETRO"),
                                     QStringLiteral("S,") + subLayer->SARTKey + QLatin1Char('(') +
                                         subLayer->Schicht + QLatin1Char(')'),
                                     0, 0, false);
                QStringList subLines;
                std::vector<std::pair<QString, QStringList>> groups;
                // Here it is the other way round from the main layer: the groups are kept and the
                // plain lines are dropped.
                converter.GetFELTText(subLines, groups, APetroConvList, 0);
                petroGroups.insert(petroGroups.end(), groups.begin(), groups.end());
            }
            // The converter serves the whole table, so its sub-layers must go before the next text
            // is converted.
            converter.ClearSubLayers();
        }
        const QString genese = layer.GetValue(5);
        if (!genese.isEmpty()) {
            converter.CreateTreeSEP1SEP3(QStringLiteral("S3GENES"), genese, 0, 1);
            QStringList lines;
            // Genesis lines go into the same row after the petrography lines and get just the
            // positions still free. Its groups are kept for sub-records.
            converter.GetFELTText(lines, geneseGroups, AGeneseConvList, 0);
            for (const QString& line : lines)
                FeltPlaceLine(row, line);
        }
        // Keeps the four source texts readable next to the codes. Empty ones keep their slash: "q"
        // and "fS" without colour and genesis give "q/fS//".
        row[45] = QStringList{strat, petro, colour, genese}.join(QLatin1Char('/'));
        FeltStore(*layers, main, row);
        addGroups(petroGroups);
        addGroups(geneseGroups);
        // The heading names the layer by its bottom depth, or by its top when the bottom can't be
        // read. The converter's list is emptied afterwards, or the next layer would report these
        // errors again.
        if (!converter.ErrList().isEmpty()) {
            ALayerErrors << QString()
                         << GetResStringFmt(9099, {Sep3PlainNumber(ok ? bottom : top)}) +
                                QStringLiteral(": (") + petro + QLatin1Char(')')
                         << QString() << converter.ErrList();
            converter.ErrList().clear();
        }
        // A layer without a readable depth leaves the top where it was: after bottoms of 1.5,
        // unreadable and 4, the third layer runs from 1.5 to 4.
        if (ok) top = bottom;
    }
}

// General data has to come first, since the error heading of the layers uses the name found there.
// The well construction follows and runs even when the layers are skipped.
void TYClass_QuarvoObjectConverter::CONVERT_SEPToFELT(TYClass_QuarvoObject& SourceObject,
                                                      const QStringList& APetroConvList,
                                                      const QStringList& AGeneseConvList,
                                                      const QStringList& AStratConvList,
                                                      QStringList& AnErrList, TLayerStatistic& AStatisticObj)
{
    // Has to live until the end of the method, so it is a named local at the top; the layer texts
    // return when it is destroyed, also when an exception leaves the method.
    TSourceLayerTextGuard restore(SourceObject);
    for (const TFeltGeneralPair& pair : FeltGeneralPairs) {
        const QString value = SourceObject.GENDATA_GetFieldContent(QString::fromLatin1(pair.Source));
        // An empty source value skips the rule altogether and leaves the destination field as it
        // is.
        if (value.isEmpty()) continue;
        const QString destination = QString::fromLatin1(pair.Destination);
        QString result = value;
        switch (pair.Rule) {
        case Felt_Copy: break;
        case Felt_Trust:
            // "0" and "1" give "0", "2" and "3" give "1". Another value gives empty text, which is
            // still written below and so clears the field.
            result = value == QLatin1String("0") || value == QLatin1String("1")   ? QStringLiteral("0")
                     : value == QLatin1String("2") || value == QLatin1String("3") ? QStringLiteral("1")
                                                                                  : QString();
            break;
        case Felt_Kind:
            // Five source kinds collapse into "B"; another kind empties the destination field.
            result =
                QStringList{"BR", "BK", "BT", "DP", "SK"}.contains(value) ? QStringLiteral("B") : QString();
            break;
        case Felt_InFront: {
            // Reads the converter's own field, not the source's: with "A" already there, a comment
            // "K" gives "K; A".
            const QString current = GENDATA_GetFieldContent(destination);
            result = current.isEmpty() ? value : value + QStringLiteral("; ") + current;
            break;
        }
        case Felt_Author: {
            // "a/b/c" gives USERID "a" and SUID "c", the middle part being dropped; "a/b" gives
            // SUID "b". Without a slash the whole text goes to USERID and SUID isn't touched.
            const qsizetype slash = value.indexOf(QLatin1Char('/'));
            if (slash < 0) break;
            result = value.left(slash);
            const QString rest = value.mid(slash + 1);
            const qsizetype second = rest.indexOf(QLatin1Char('/'));
            GENDATA_SetFieldContent(QStringLiteral("SUID"), second < 0 ? rest : rest.mid(second + 1), false,
                                    true);
            break;
        }
        }
        GENDATA_SetFieldContent(destination, result, false, true);
        if (QLatin1String(pair.Source) == QLatin1String("LONGNAME")) FSep3LocName = value;
    }
    QStringList layerErrors;
    const IDictionaryLookup* lookup = DictionaryLookup();
    // The layers need the petrography dictionary loaded; without it they are left out with no
    // entry in the error list.
    if (lookup && lookup->LoadedDictionary(QStringLiteral("S3PETRO"))) {
        FeltLayers(SourceObject, APetroConvList, AGeneseConvList, AStratConvList, layerErrors, AStatisticObj);
        if (!layerErrors.isEmpty())
            AnErrList << QString() << FSep3LocName + QStringLiteral(": ") << QString(50, QLatin1Char('='))
                      << layerErrors;
    }
    // Well construction.
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("ASBBOHRL"), nullptr,
                                 QStringLiteral("FELTBOHR"));
    const TYClass_Table* drilling = SourceObject.TABLES_FindTable(QStringLiteral("ASBBOHRL"));
    TYClass_Table* borehole = TABLES_FindTable(QStringLiteral("FELTBOHR"));
    for (int r = 0; drilling && borehole && r < drilling->GetRecordCount() && r < borehole->GetRecordCount();
         ++r) {
        QString code;
        // Searched as part of the text: "Rammkernbohrung" gives "RAKB". Without a hit, BVERF keeps
        // what the copy left.
        if (FeltCodeContains(FeltDrillingMethods, int(std::size(FeltDrillingMethods)),
                             FeltValue(drilling, r, "BLVERF"), code))
            FeltWrite(borehole, r, "BVERF", code);
        if (FeltCodeContains(FeltDrillingTools, int(std::size(FeltDrillingTools)),
                             FeltValue(drilling, r, "BLWERK"), code))
            FeltWrite(borehole, r, "WERK", code);
    }
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("ASBVERFL"), nullptr,
                                 QStringLiteral("FELTRIVF"));
    const TYClass_Table* fill = SourceObject.TABLES_FindTable(QStringLiteral("ASBVERFL"));
    TYClass_Table* backfill = TABLES_FindTable(QStringLiteral("FELTRIVF"));
    for (int r = 0; fill && backfill && r < fill->GetRecordCount() && r < backfill->GetRecordCount(); ++r) {
        QString code;
        // "ton" gives "T", while "Ton" finds no row, since whole codes respect case, and the
        // copied value stays.
        if (FeltCodeWhole(FeltBackfills, int(std::size(FeltBackfills)), FeltValue(fill, r, "VFCODE"), code))
            FeltWrite(backfill, r, "VFCODE", code);
        // The grain limits have other field names in the source, so the copy by field name can't
        // bring them over; empty ones are passed over.
        if (!FeltValue(fill, r, "VFKGVON").isEmpty())
            FeltWrite(backfill, r, "KVON", FeltValue(fill, r, "VFKGVON"));
        if (!FeltValue(fill, r, "VFKGBIS").isEmpty())
            FeltWrite(backfill, r, "KBIS", FeltValue(fill, r, "VFKGBIS"));
    }
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("ASBROHRE"), nullptr,
                                 QStringLiteral("FELTROHR"));
    const TYClass_Table* tubes = SourceObject.TABLES_FindTable(QStringLiteral("ASBROHRE"));
    TYClass_Table* pipes = TABLES_FindTable(QStringLiteral("FELTROHR"));
    for (int r = 0; tubes && pipes && r < tubes->GetRecordCount() && r < pipes->GetRecordCount(); ++r) {
        QString code;
        if (FeltCodeWhole(FeltPipeElements, int(std::size(FeltPipeElements)), FeltValue(tubes, r, "ELCODE"),
                          code))
            FeltWrite(pipes, r, "ELCODE", code);
        // The material text lands in a differently named field as a code: "PVC-Rohr" gives "VC",
        // and an unknown material leaves SPEZ alone.
        if (FeltCodeContains(FeltPipeMaterials, int(std::size(FeltPipeMaterials)),
                             FeltValue(tubes, r, "ELMAT"), code))
            FeltWrite(pipes, r, "SPEZ", code);
    }
    // The last two tables need no code list; the copy by field name is their whole conversion.
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("ASBFILTR"), nullptr,
                                 QStringLiteral("FELTFILT"));
    TABLES_AssignDataByFieldName(SourceObject, QStringLiteral("ASBSEINB"), nullptr,
                                 QStringLiteral("FELTSEIN"));
}
