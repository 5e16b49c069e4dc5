/*
 * Holds the settings for editing measurements, moves them between objects and the registry, and
 * applies them to values and dates. General options live directly under the MesEdit key, those of
 * a data type in a section named by its descriptor. The colour strings read there go into
 * ColorList, which TMesColorRules parses into conditions per field, and the time span fields feed
 * AddTimeSpan. The small records at the end mainly set up their items; the change protocol also
 * keeps lists of names with their counts.
 */
#include "model/measurements/model/TYClass_MesEditOptions.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_MesEdit_Options)
QUARVO_ITEMS_IMPL(TYClass_MesEdit_Options)
QUARVO_CLASS_IMPL(TYClass_MesEdit_DatTypOptions)
QUARVO_ITEMS_IMPL(TYClass_MesEdit_DatTypOptions)
QUARVO_CLASS_IMPL(TYClass_DataEditNodeInfo)
QUARVO_ITEMS_IMPL(TYClass_DataEditNodeInfo)
QUARVO_CLASS_IMPL(TYClass_ListCompareOptions)
QUARVO_ITEMS_IMPL(TYClass_ListCompareOptions)
QUARVO_CLASS_IMPL(TYClass_DataChangeProtocol)
QUARVO_ITEMS_IMPL(TYClass_DataChangeProtocol)
QUARVO_CLASS_IMPL(TYClass_MesTransformation)
QUARVO_ITEMS_IMPL(TYClass_MesTransformation)
QUARVO_CLASS_IMPL(TYClass_MesTransformations)
QUARVO_ITEMS_IMPL(TYClass_MesTransformations)

namespace {

const QString MesEditKey = QStringLiteral("ChildWindows\\MesEdit");
// MesProgram carries these two texts as markers: "ad hoc" keeps ReadFromRegistry from touching the
// options, and "NULL" is the literal text for no program.
const QString AdHocProgram = QStringLiteral("ad hoc");
const QString NoProgram = QStringLiteral("NULL");

// The position here is the page index that GraphicPageIndex and SetGraphicPageIndex exchange, and
// the text is what GraphicsPage holds. Reordering changes the meaning of an index, and the first
// entry is the fallback for unknown pages.
const char* const GraphicPages[] = {"ColumnChart", "RowChart",    "Plausibilities",
                                    "Formulas",    "ListCompare", "IonBalance"};

// A 16-bit value of the store; outside the range the default.
qint16 RegReadInt16(const QString& ASection, const QString& AIdent, qint16 ADefault)
{
    // Read as 32 bits and checked before narrowing, because a plain cast would turn 40000 into
    // -25536.
    const qint32 v = RegReadInteger(MesEditKey, ASection, AIdent, ADefault);
    return v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max() ? ADefault
                                                                                            : qint16(v);
}

// The month step of a day number: the day clamped to the new month's last
// day, the time of day kept.
double IncMonths(double ADateTime, int AMonths)
{
    if (AMonths == 0) return ADateTime;
    int year = 0, month = 0, day = 0;
    if (!TryDecodeDate(ADateTime, year, month, day)) return ADateTime;
    // The time is kept as a magnitude, since in a negative day number the fraction counts away
    // from zero: -1.25 is day -1 plus a quarter day. The return below puts it back with the
    // matching sign.
    const double time = std::fabs(ADateTime - std::trunc(ADateTime));
    // Months are counted from year 0 with January as 0. November 2023 plus 3 gives 2023 * 12 + 10
    // + 3 = 24289, which is year 2024, remainder 1, so February.
    const qint64 months = qint64(year) * 12 + (month - 1) + AMonths;
    // Rounds down for negative counts too, so that the month always falls within 1 to 12; plain
    // division would round towards zero.
    const int newYear = int(months >= 0 ? months / 12 : -((-months + 11) / 12));
    const int newMonth = int(months - qint64(newYear) * 12) + 1;
    double date = 0;
    // 31 January 2023 plus one month becomes 28 February. If the new date cannot be encoded, the
    // input comes back unchanged.
    if (!TryEncodeDate(newYear, newMonth, std::min(day, DaysInMonth(newYear, newMonth)), date))
        return ADateTime;
    return date >= 0 ? date + time : date - time;
}

// One condition "<field><op><number>" of a colour rule.
QRgb RuleColor(const QString& AName)
{
    const QString name = AName.trimmed();
    if (name.compare(QLatin1String("RED"), Qt::CaseInsensitive) == 0) return qRgb(0xFF, 0, 0);
    if (name.compare(QLatin1String("GREEN"), Qt::CaseInsensitive) == 0) return qRgb(0, 0x80, 0);
    if (name.compare(QLatin1String("BLUE"), Qt::CaseInsensitive) == 0) return qRgb(0, 0, 0xFF);
    if (name.compare(QLatin1String("YELLOW"), Qt::CaseInsensitive) == 0) return qRgb(0xFF, 0xFF, 0);
    // An unknown colour name gives black, so its rule still takes effect.
    return qRgb(0, 0, 0);
}

quint8 RuleStyle(const QString& ALetters)
{
    // Sets one bit per style, so "BU" is bold and underlined. Unlike the colour names, the letters
    // are case-sensitive, and others are ignored.
    quint8 style = 0;
    if (ALetters.contains(QLatin1Char('B'))) style |= quint8(1u << fsb_Bold);
    if (ALetters.contains(QLatin1Char('U'))) style |= quint8(1u << fsb_Underline);
    if (ALetters.contains(QLatin1Char('I'))) style |= quint8(1u << fsb_Italic);
    if (ALetters.contains(QLatin1Char('S'))) style |= quint8(1u << fsb_StrikeOut);
    return style;
}

}  // namespace

// ---- General options ------------------------------------------------------------------------

void TYClass_MesEdit_Options::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when the item has just been created, so a value that is already
    // there stays.
    if (InitItems(QItems).Created(4)) SetGraphicHeight(120);
}

void TYClass_MesEdit_Options::ReadFromRegistry()
{
    SetLastDataType(RegReadString(MesEditKey, QString(), QStringLiteral("LastDataType"), QString()));
    SetLastInvType(RegReadString(MesEditKey, QString(), QStringLiteral("LastInvType"), QString()));
    SetLastSampleType(RegReadInt16(QString(), QStringLiteral("LastSampleType"), 0));
    SetGraphicHeight(RegReadInt16(QString(), QStringLiteral("GraphicHeight"), 120));
    const qint32 ruler = RegReadInteger(MesEditKey, QString(), QStringLiteral("ControllerEditType"), 0);
    // Only 1 and 2 are cast to the enum; any other number falls back to tlre_buttoncalendar.
    SetRulerRangeEditType(ruler == 1 || ruler == 2 ? TMesEditRulerRangeEditType(ruler) : tlre_buttoncalendar);
    SetSaveRulerRangeBetweenDataType(
        RegReadBool(MesEditKey, QString(), QStringLiteral("SaveControllerRange"), false));
}

// The value names must stay the same as in ReadFromRegistry, even where they differ from the
// property, as with ControllerEditType for RulerRangeEditType. A name changed on one side only
// would lose the saved setting.
void TYClass_MesEdit_Options::WriteToRegistry() const
{
    RegWriteString(MesEditKey, QString(), QStringLiteral("LastDataType"), LastDataType());
    RegWriteString(MesEditKey, QString(), QStringLiteral("LastInvType"), LastInvType());
    RegWriteInteger(MesEditKey, QString(), QStringLiteral("LastSampleType"), LastSampleType());
    RegWriteInteger(MesEditKey, QString(), QStringLiteral("GraphicHeight"), GraphicHeight());
    RegWriteInteger(MesEditKey, QString(), QStringLiteral("ControllerEditType"),
                    qint32(RulerRangeEditType()));
    RegWriteBool(MesEditKey, QString(), QStringLiteral("SaveControllerRange"),
                 SaveRulerRangeBetweenDataType());
}

// ---- Options of a data type ----------------------------------------------------------------

void TYClass_MesEdit_DatTypOptions::InitProperties()
{
    inherited::InitProperties();
    const auto made = InitItems(QItems);
    if (made.Created(1)) SetMesProgram(NoProgram);
    // A new object starts with 1, but ReadFromRegistry replaces it with the stored number, or 0
    // when none is stored.
    if (made.Created(11)) SetRecordDefault(1);
}

TYClass_Record* TYClass_MesEdit_DatTypOptions::DataDefaults() const
{
    // Created on first use, even from a const method. The record belongs to this object, so
    // callers must not delete it.
    if (!FDataDefaults) FDataDefaults = CreateRuntime<TYClass_Record>();
    return FDataDefaults.get();
}

void TYClass_MesEdit_DatTypOptions::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TYClass_MesEdit_DatTypOptions*>(Source);
    if (!source) return;
    // The time spans and the default record are copied one by one; a further runtime field has to
    // be added here to reach the copy.
    TimeSpanYear = source->TimeSpanYear;
    TimeSpanMonth = source->TimeSpanMonth;
    TimeSpanDay = source->TimeSpanDay;
    TimeSpanHour = source->TimeSpanHour;
    TimeSpanMinute = source->TimeSpanMinute;
    DataDefaults()->AssignValues(source->DataDefaults());
}

void TYClass_MesEdit_DatTypOptions::ReadFromRegistry(const TYClass_MeasurementDataType* ADataType)
{
    // Ad hoc options keep what the caller has set, so the program must be marked before this call.
    if (MesProgram() == AdHocProgram || !ADataType) return;
    const QString section = ADataType->Descriptor();
    const auto text = [&](const char* AIdent, const QString& ADefault) {
        return RegReadString(MesEditKey, section, QLatin1String(AIdent), ADefault);
    };
    const auto flag = [&](const char* AIdent, bool ADefault) {
        return RegReadBool(MesEditKey, section, QLatin1String(AIdent), ADefault);
    };
    const auto number = [&](const char* AIdent) {
        return RegReadInteger(MesEditKey, section, QLatin1String(AIdent), 0);
    };
    SetMesProgram(text("MesProg", NoProgram));
    if (MesProgram() == GetResString(6568)) SetMesProgram(NoProgram);
    SetParameterGroup(text("ParameterGroup", QString()));
    SetShowParameterGroups(flag("ShowStfGrp", true));
    SetShowGraphics(flag("ShowGraphics", false));
    SetGraphicsPage(text("GraphicPage", QStringLiteral("ColumnChart")));
    SetShowExtMesValues(flag("ShowExtMesValues", false));
    SetBelowLimitColor(flag("BelowLimitColor", false));
    SetCompListName(text("CompareList", QString()));
    SetFastInput(flag("FastInput", false));
    const qint32 defaults = number("Defaults");
    // The range is checked on the 32-bit number, because 65537 would become 1 when narrowed first.
    SetRecordDefault(qint16(defaults < 0 || defaults > 3 ? 0 : defaults));
    if (RecordDefault() == 1) {
        const QStringList lines =
            text("DefaultValues", QString())
                .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
        // When no line is left, or RecordDefault is not 1, the default record keeps its earlier
        // values.
        if (!lines.isEmpty()) ADataType->EDIT_SetDefaultRecordText(DataDefaults(), lines);
    }
    // Emptied first, otherwise a second read would append its rules to those of the first.
    ColorList()->FreeAll();
    for (const char* rule : {"Color0", "Color1", "Color2"})
        ColorList()->AddString(text(rule, QString()));
    SetCurrentUserUseRuler(flag("UseTimeRangeController", true));
    SetSaveRulerRangeBetweenMesPoints(flag("SaveControllerRange", false));
    // Missing values read as 0 and leave AddTimeSpan without effect. The numbers are not limited,
    // so negative ones step back in time.
    TimeSpanYear = number("FastInput_Year");
    TimeSpanMonth = number("FastInput_Month");
    TimeSpanDay = number("FastInput_Day");
    TimeSpanHour = number("FastInput_Hour");
    TimeSpanMinute = number("FastInput_Minute");
}

int TYClass_MesEdit_DatTypOptions::GraphicPageIndex() const
{
    const QString page = GraphicsPage();
    for (int i = 0; i < int(std::size(GraphicPages)); ++i)
        if (page.compare(QLatin1String(GraphicPages[i]), Qt::CaseInsensitive) == 0) return i;
    return 0;
}

void TYClass_MesEdit_DatTypOptions::SetGraphicPageIndex(int AIndex)
{
    SetGraphicsPage(QLatin1String(AIndex >= 0 && AIndex < int(std::size(GraphicPages)) ? GraphicPages[AIndex]
                                                                                       : GraphicPages[0]));
}

bool TYClass_MesEdit_DatTypOptions::GetColorByExpr(const QString& AFieldName, double AValue, QRgb& AFontColor,
                                                   quint8& AFontStyle) const
{
    // The rules are parsed anew on each call, so changes to ColorList take effect at once. For
    // many values it is cheaper to build one TMesColorRules and call Match on it.
    return TMesColorRules(ColorList()).Match(AFieldName, AValue, AFontColor, AFontStyle);
}

// Parses rules of the form colour;condition[@styles];... into conditions per field.
// "RED;pH<6,5@B;pH>9" gives PH two red conditions, below 6.5 in bold and above 9 without a style.
TMesColorRules::TMesColorRules(const TYClass_StringList* ARules)
{
    // The two-character operators come first, or "A>=5" would be split at "=" with "A>" as its
    // field. The position is stored as c.Operator and decoded by the switch in Match, so both must
    // change together.
    static const char* const operators[] = {">=", "<=", "=", ">", "<"};
    for (int r = 0; ARules && r < ARules->Count(); ++r) {
        // Splitting an empty string gives one part, so an empty rule also ends the list and the
        // rules after it have no effect.
        const QStringList parts = ARules->GetString(r).split(QLatin1Char(';'));
        // A rule of fewer than two parts ends the rules.
        if (parts.size() < 2) break;
        const QRgb color = RuleColor(parts[0]);
        for (int p = 1; p < parts.size(); ++p) {
            const int at = parts[p].indexOf(QLatin1Char('@'));
            const QString condition = at < 0 ? parts[p] : parts[p].left(at);
            TCondition c;
            c.Color = color;
            c.Style = RuleStyle(at < 0 ? QString() : parts[p].mid(at + 1));
            QString field;
            for (int k = 0; k < int(std::size(operators)); ++k) {
                const int where = condition.indexOf(QLatin1String(operators[k]));
                if (where < 0) continue;
                // The first operator found decides, even when the rest does not read.
                bool ok = false;
                // A decimal comma is accepted, so "6,5" reads as 6.5.
                const double number = condition.mid(where + int(qstrlen(operators[k])))
                                          .trimmed()
                                          .replace(QLatin1Char(','), QLatin1Char('.'))
                                          .toDouble(&ok);
                if (ok) {
                    c.Operator = k;
                    c.Number = number;
                    field = condition.left(where).trimmed().toUpper();
                }
                break;
            }
            // A condition without an operator or a readable number is dropped alone; the other
            // conditions of the rule still count.
            if (c.Operator < 0) continue;
            // Appending keeps the order of the rules, which Match needs to let the last one win.
            FByField[field].push_back(c);
            ++FCount;
        }
    }
}

bool TMesColorRules::Match(const QString& AFieldName, double AValue, QRgb& AFontColor,
                           quint8& AFontStyle) const
{
    const quint8 styleBits =
        quint8((1u << fsb_Bold) | (1u << fsb_Italic) | (1u << fsb_Underline) | (1u << fsb_StrikeOut));
    // The four style bits are cleared even when no rule applies, while AFontColor is left alone
    // then. Callers must therefore set the colour beforehand.
    AFontStyle &= quint8(~styleBits);
    // Upper case matches the keys made by the constructor, so field names are found regardless of
    // case.
    const auto it = FByField.constFind(AFieldName.toUpper());
    if (it == FByField.constEnd()) return false;
    bool matched = false;
    for (const TCondition& c : *it) {
        bool holds = false;
        switch (c.Operator) {
        case 0: holds = AValue >= c.Number; break;
        case 1: holds = AValue <= c.Number; break;
        // Exact comparison of doubles, without a tolerance.
        case 2: holds = AValue == c.Number; break;
        case 3: holds = AValue > c.Number; break;
        default: holds = AValue < c.Number; break;
        }
        if (!holds) continue;
        // The last rule that holds wins.
        AFontColor = c.Color;
        // A later match replaces the style instead of adding to it: bold followed by underline
        // ends as underline only.
        AFontStyle = quint8((AFontStyle & ~styleBits) | c.Style);
        matched = true;
    }
    return matched;
}

double TYClass_MesEdit_DatTypOptions::AddTimeSpan(double ADateTime) const
{
    // Step by step on the day number, never through a local clock: the
    // years first, so that 29 February plus a year and a month is 28 March.
    double t = IncMonths(ADateTime, TimeSpanYear * 12);
    t = IncMonths(t, TimeSpanMonth);
    // The month steps come before the days, so 31 January 2023 plus a month and a day is 1 March.
    // Hours and minutes are fractions of a day: 6 hours add 0.25, 90 minutes 0.0625.
    t += TimeSpanDay;
    t += TimeSpanHour / 24.0;
    t += TimeSpanMinute / 1440.0;
    return t;
}

// ---- Small records ------------------------------------------------------------------------

void TYClass_DataEditNodeInfo::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ListCompareOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ListCompareOptions::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Cleared after every load as well, so a saved CalcAll does not survive loading.
    SetCalcAll(false);
}

void TYClass_DataChangeProtocol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Appends the name to the kind's list, separated by ';', and raises its count. Kind 2, for
// example, uses ident 5 for the names and 6 for the count. A name added twice is listed and
// counted twice.
void TYClass_DataChangeProtocol::AddParameter(TDataChangeProtocolType AType, const QString& AParameterName)
{
    // Each kind keeps its list at ident 2k + 1 and its count at 2k + 2.
    const quint8 list = quint8(2 * int(AType) + 1);
    const QString names = GetPVString(list);
    SetPVString(list, names.isEmpty() ? AParameterName : names + QLatin1Char(';') + AParameterName);
    SetPVInt16(quint8(list + 1), qint16(GetPVInt16(quint8(list + 1)) + 1));
}

void TYClass_DataChangeProtocol::Reset()
{
    // Covers the lists at 1, 3, 5, 7 and 9 with their counts at 2 to 10, that is the kinds 0 to 4.
    // A further kind needs a higher bound here.
    for (quint8 list = 1; list <= 9; list += 2) {
        SetPVString(list, QString());
        SetPVInt16(quint8(list + 1), 0);
    }
}

void TYClass_MesTransformation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesTransformations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
