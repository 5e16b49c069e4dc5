/*
 * Works out how a grid column looks and behaves from its field definition: row colours, editor
 * settings, width, footer format and the text of date values. The functions keep no state of their
 * own and can be called in any order, though some build on others: the pixel width starts from the
 * character count, and the footer patterns have the two-section form that FormatFloatPattern
 * reads. Date values are day numbers counted from 30 December 1899 with the time as a fraction,
 * and the conversions to and from QDateTime follow the same rule for negative values.
 */
#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include "data/tables/TYClass_FieldDef.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QDateTime>
#include <cmath>

// Red is in the lowest byte and blue in the third, the reverse of the usual RGB order. 0x6BC2A6
// gives red A6 = 166, green C2 = 194 and blue 6B = 107; higher bits are ignored.
QColor QuarvoColorFromTColor(quint32 AColor)
{
    return QColor(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

// Selection wins over the fixed band, and the band over the plain row colours. Rows alternate by
// index, so row 0 takes the even colour.
QColor GridCellBackground(int ARow, bool AFixedBand, bool ASelected)
{
    if (ASelected) return QuarvoColorFromTColor(GridColorSelectedRow);
    const bool odd = (ARow % 2) != 0;
    if (AFixedBand) return QuarvoColorFromTColor(odd ? GridColorFixedOddRow : GridColorFixedEvenRow);
    return QuarvoColorFromTColor(odd ? GridColorOddRow : GridColorEvenRow);
}

TQuarvoCxEditorSettings ColumnEditorSettings(TYClass_FieldDef& AField)
{
    TYClass_FieldValidate* v = AField.ValidateOptions();
    // A field without validation options gets them prepared here, so the call can change the
    // field; this is why AField is not const.
    if (!v) v = AField.PrepareValidationOptions();
    TQuarvoCxEditorSettings s;
    s.VType = v->ValidateType();
    s.ReadOnly = v->ValidateFieldIsReadOnly();
    s.MaxLength = v->ValidateMaxLength();
    s.CharCase = v->InputCharCase();
    s.ImmediateChange = v->ValidateImmediateChangeEvent();
    // The values read above apply to all editors, and the cases only refine them. Those that set
    // MaxLength to 0 drop the validator's length for editors whose text it should not limit.
    switch (s.VType) {
    case VRangeV:
        s.Editor = TQuarvoCxEditorKind::Numeric;
        s.Value = TQuarvoCxValueKind::Integer;
        s.SpellCheckHook = true;
        break;
    case VRealV:
        s.Editor = TQuarvoCxEditorKind::Numeric;
        s.Value = TQuarvoCxValueKind::Float;
        s.Signed = v->ValidateFloatSigned();
        s.Exponent = v->ValidateFloatExponent();
        s.Decimals = v->ValidateFloatMaxDec();
        s.General = AField.EditFullDecimals();
        s.SpellCheckHook = true;
        break;
    case VDictV:
    case VLinkV:
        s.Editor = TQuarvoCxEditorKind::Button;
        s.Button = s.VType == VDictV ? TQuarvoCxButtonKind::Dictionary : TQuarvoCxButtonKind::Link;
        s.ButtonGlyph = QStringLiteral("BTNDICT");
        s.SpellCheckHook = s.VType == VDictV;
        s.SortByDisplayText = true;
        break;
    case VDictComboV:
        s.Editor = TQuarvoCxEditorKind::Combo;
        s.NoMouseWheel = v->DisableMouseWheel();
        s.SpellCheckHook = true;
        s.SortByDisplayText = true;
        break;
    case VMemoV:
        s.Editor = TQuarvoCxEditorKind::Memo;
        s.ButtonGlyph = QStringLiteral("BTNDOWN");
        s.MaxLength = 0;
        break;
    case VPxDate:
        s.Editor = TQuarvoCxEditorKind::Date;
        s.Value = TQuarvoCxValueKind::Date;
        s.ButtonGlyph = QStringLiteral("BTNDOWN");
        s.MaxLength = 0;
        break;
    case VPxDateTime:
        s.Editor = TQuarvoCxEditorKind::DateTime;
        s.Value = TQuarvoCxValueKind::DateTime;
        s.ButtonGlyph = QStringLiteral("BTNDOWN");
        s.MaxLength = 0;
        break;
    case VPxTime:
        s.Editor = TQuarvoCxEditorKind::Time;
        s.Value = TQuarvoCxValueKind::Time;
        s.MaxLength = 0;
        break;
    case VUserBtn: {
        s.Editor = TQuarvoCxEditorKind::Button;
        s.Button = TQuarvoCxButtonKind::User;
        const QString dic = AField.Field_Dic();
        // The glyph name is what follows the first '@', so "ABC@GLYPH" gives "GLYPH". Without an
        // '@' the name is empty.
        const int at = dic.indexOf(QLatin1Char('@'));
        s.ButtonGlyph = at < 0 ? QString() : dic.mid(at + 1);
        s.SortByDisplayText = true;
        break;
    }
    // These three share the plain text editor, but only VPxPV takes an edit mask from the
    // validator's picture.
    case VNoV:
    case VPxPV:
    case VStrLV:
        s.Editor = TQuarvoCxEditorKind::Text;
        s.EditOnce = AField.EditOnce();
        if (s.VType == VPxPV) s.EditMask = v->ValidatePicture();
        break;
    }
    return s;
}

// The order of the tests matters: numbers return before the dictionary type is looked at, and a
// dictionary field returns before the plain text rules apply.
int ColumnCharCount(TYClass_FieldDef& AField, const QString& AUnitSystem, QChar ADateSeparator)
{
    const QChar type = AField.Field_TypeC();
    int n = 0;
    if (type == QLatin1Char('N')) {
        n = AField.Field_Len();
        if (AField.IsDouble())
            n = AField.EditExponent()
                    ? 12
                    : AField.GetNumericDisplayDecimals(FieldAllowUserEditUnit, AUnitSystem) + 10;
        // Short numbers get one extra character: a length of 4 becomes 5, while 5 stays 5. A
        // floating value with 2 decimals counts 2 + 10 = 12 and is not affected.
        if (n <= 4) n = n + 1;
        return n;
    }
    switch (AField.DictionaryInputType()) {
    case TVQK_Single:
    case TVQK_SingleNorm:
    case TVQK_Multi:
    case TVKK_NoEditC: n = AField.DefaultTextColWidth(); return n < 1 ? 60 : n;
    default: break;
    }
    if (type == QLatin1Char('C') || type == QLatin1Char('M') || type == QLatin1Char('@')) {
        n = AField.Field_Len();
        const int def = AField.DefaultTextColWidth();
        // A default width of 30 on a field of length 20 gives 20, except for type M, which keeps
        // 30. Without a default, lengths from 80 on are cut to 60.
        if (def > 0) {
            n = def;
            if (AField.Field_Len() < def && type != QLatin1Char('M')) n = AField.Field_Len();
        } else if (AField.Field_Len() >= 80) {
            n = 60;
        }
        if (AField.Field_Name().compare(QLatin1String("WEMSG"), Qt::CaseInsensitive) == 0) n = 250;
        return n;
    }
    if (type == QLatin1Char('D') || type == QLatin1Char('S')) {
        // A date takes 11 characters with a dot as separator and 12 with any other; type S adds 8
        // for the time, giving 19 or 20.
        n = ADateSeparator == QLatin1Char('.') ? 11 : 12;
        if (type == QLatin1Char('S')) n += 8;
        return n;
    }
    n = AField.Field_Len();
    return n == 0 ? 20 : n;
}

int ColumnPixelWidth(TYClass_FieldDef& AField, const QString& AUnitSystem, QChar ADateSeparator,
                     const QFontMetrics& AMetrics, const QString& ACaption, int AMaxWidth)
{
    const int n = ColumnCharCount(AField, AUnitSystem, ADateSeparator);
    int width = AMetrics.horizontalAdvance(QString(n, QLatin1Char('8')));
    const QChar type = AField.Field_TypeC();
    if (type == QLatin1Char('D') || type == QLatin1Char('S')) width += 17;
    // The caption sets a lower bound and the maximum is applied last, so it can cut the caption.
    // With 70 pixels of digits and a caption of 50, the width is 50 + 37 = 87, or 80 under a
    // maximum of 80. A maximum of 0 or less sets no limit.
    width = std::max(width, AMetrics.horizontalAdvance(ACaption) + 37);
    if (AMaxWidth > 0) width = std::min(width, AMaxWidth);
    return width;
}

bool IsLinkTableKeyColumn(quint16 ATableType, const TYClass_FieldDef& AField)
{
    return ATableType == 12 &&
           (AField.Field_Name().compare(QLatin1String("INVIDT"), Qt::CaseInsensitive) == 0 ||
            AField.Field_Name().compare(QLatin1String("LNKINVIDT"), Qt::CaseInsensitive) == 0);
}

// Builds a positive and a negative section with the prefix in both, as in "SUM=0.00;SUM=-0.00" for
// a sum with 2 decimals. The minus has to be written out because FormatFloatPattern passes the
// absolute value to the second section.
QString FooterSummaryFormat(TQuarvoCxSummaryKind AKind, const TYClass_FieldDef& AField)
{
    QString base;
    if (AField.IsDouble()) {
        const TYClass_FieldValidate* v = AField.ValidateOptions();
        const int dec = v ? v->ValidateFloatMaxDec() : AField.Field_Dec();
        base = dec > 0 ? QStringLiteral("0.") + QString(dec, QLatin1Char('0')) : QStringLiteral("0");
    } else {
        // An average of whole numbers can have a fraction, so it gets two decimals where the other
        // kinds get none.
        base = AKind == TQuarvoCxSummaryKind::Average ? QStringLiteral("0.00") : QStringLiteral("0");
    }
    QString prefix;
    switch (AKind) {
    case TQuarvoCxSummaryKind::Sum: prefix = QStringLiteral("SUM="); break;
    case TQuarvoCxSummaryKind::Min: prefix = QStringLiteral("MIN="); break;
    case TQuarvoCxSummaryKind::Max: prefix = QStringLiteral("MAX="); break;
    case TQuarvoCxSummaryKind::Average: prefix = QStringLiteral("AVG="); break;
    // Any other kind has neither a prefix nor a negative section.
    default: return QStringLiteral("0");
    }
    return prefix + base + QLatin1Char(';') + prefix + QLatin1Char('-') + base;
}

namespace {

// One section of a number pattern: literals before the digits, the digit
// part and literals after it.
QString FormatFloatSection(const QString& ASection, double AValue)
{
    int first = -1, last = -1;
    for (int i = 0; i < ASection.size(); ++i) {
        const QChar c = ASection[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.')) {
            if (first < 0) first = i;
            last = i;
        }
    }
    // A section without a digit placeholder is pure literal text, and the value does not appear in
    // it.
    if (first < 0) return ASection;
    const QString digits = ASection.mid(first, last - first + 1);
    const int point = digits.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? digits : digits.left(point);
    const QString decPart = point < 0 ? QString() : digits.mid(point + 1);
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const int minDec = int(decPart.count(QLatin1Char('0')));
    const int maxDec = int(decPart.size());
    QString text = QString::number(AValue, 'f', maxDec);
    // Optional decimals are trimmed down to the required ones: 1.5 under "0.0##" is first written
    // as 1.500 and then cut to 1.5. If nothing remains after the point, the point goes too.
    if (maxDec > minDec) {
        while (text.endsWith(QLatin1Char('0')) && text.size() - text.indexOf(QLatin1Char('.')) - 1 > minDec)
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    int intLen = text.indexOf(QLatin1Char('.'));
    if (intLen < 0) intLen = int(text.size());
    if (intLen < minInt) text.prepend(QString(minInt - intLen, QLatin1Char('0')));
    // Without a required integer digit the leading zero is dropped, so 0.5 under "#.##" becomes
    // ".5" and 0 under "#" becomes empty.
    if (minInt == 0 && text.startsWith(QLatin1String("0"))) text.remove(0, 1);
    return ASection.left(first) + text + ASection.mid(last + 1);
}

}  // namespace

// For "SUM=0.00;SUM=-0.00" the value -3.5 takes the second section as 3.5 and gives "SUM=-3.50". A
// pattern without a semicolon gets the signed value.
QString FormatFloatPattern(const QString& APattern, double AValue)
{
    const int semi = APattern.indexOf(QLatin1Char(';'));
    if (semi >= 0 && AValue < 0) return FormatFloatSection(APattern.mid(semi + 1), std::fabs(AValue));
    return FormatFloatSection(semi >= 0 ? APattern.left(semi) : APattern, AValue);
}

QString DateTimeColumnDisplay(double ATimeStamp)
{
    // Zero counts as no value and shows as an empty cell, as do infinities and NaN.
    if (ATimeStamp == 0 || !std::isfinite(ATimeStamp)) return QString();
    const TQuarvoFormatSettings& settings = QuarvoFormatSettings();
    QString text = FormatDateTimeByPattern(settings.ShortDateFormat, ATimeStamp) + QLatin1Char(' ') +
                   FormatDateTimeByPattern(settings.LongTimeFormat, ATimeStamp);
    int h = 0, m = 0, s = 0, ms = 0;
    // Milliseconds appear only if there are any, padded to three digits, so 7 ms adds ":007".
    if (TryDecodeTime(ATimeStamp, h, m, s, ms) && ms != 0)
        text += QLatin1Char(':') + QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
    return text;
}

QDateTime QuarvoToQDateTime(double AValue)
{
    static const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    double days = std::floor(AValue);
    double frac = std::fabs(AValue - days);
    // Before the base date the stored value counts the day backwards but the
    // time forwards.
    if (AValue < 0) {
        // For -1.25 the ceiling is -1 and the fraction 0.25, which is 06:00 on 29 December 1899.
        // The floor would give -2 and 0.75, a different moment.
        days = std::ceil(AValue);
        frac = std::fabs(AValue - days);
    }
    const qint64 ms = qint64(std::llround(frac * 86400000.0));
    // Rounding can reach the full 86400000 ms of a day; adding milliseconds carries that into the
    // next date.
    return base.addDays(qint64(days)).addMSecs(ms);
}

double QDateTimeToQuarvo(const QDateTime& AValue)
{
    static const QDate base(1899, 12, 30);
    const qint64 days = base.daysTo(AValue.date());
    const double frac = AValue.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the base date the time is subtracted, which mirrors QuarvoToQDateTime: 29 December
    // 1899 at 06:00 becomes -1 - 0.25 = -1.25.
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

// The result tells whether the text could be read, and AValue is reset first so that no earlier
// value survives a failed date or time part.
bool ReadCellDateText(TVAL_VType AType, const QString& AText, double& AValue)
{
    AValue = 0;
    const QString text = AText.trimmed();
    if (AType == VPxTime) return TryReadTime(text, AValue);
    if (AType == VPxDateTime) {
        // The first blank separates date and time. Text without a blank is accepted as a date
        // alone; with one, both parts must be readable before AValue is composed.
        const int blank = int(text.indexOf(QLatin1Char(' ')));
        if (blank < 0) return TryReadDate(text, AValue);
        double date = 0, time = 0;
        if (!TryReadDate(QStringView(text).left(blank), date)) return false;
        if (!TryReadTime(QStringView(text).mid(blank + 1), time)) return false;
        AValue = ComposeDateTime(date, time);
        return true;
    }
    return TryReadDate(text, AValue);
}
