/*
 * Turns a colour text into red, green, blue and alpha bytes. GetColorFrom tries the forms one
 * after another on the same text; the three that stand for one packed number, hexadecimal, decimal
 * and named, all go through FromVcl. ColorOr is the entry for callers that need a colour in any
 * case: it trims the text first and puts the default in place of a failed result.
 */
#include "gis/canvas/TImageFromColorValues.h"

#include <QHash>
#include <QStringList>

namespace {

// The names with their colours in the $BBGGRR form, matched with exact case.
const QHash<QString, quint32>& ColorNames()
{
    // Built at the first call and shared by later ones.
    static const QHash<QString, quint32> names{
        {QStringLiteral("AQUA"), 0xFFFF00},       {QStringLiteral("BLACK"), 0x000000},
        {QStringLiteral("BLUE"), 0xFF0000},       {QStringLiteral("Creme"), 0xF0FBFF},
        {QStringLiteral("DkGray"), 0x808080},     {QStringLiteral("FUCHSIA"), 0xFF00FF},
        {QStringLiteral("GRAY"), 0x808080},       {QStringLiteral("GREEN"), 0x008000},
        {QStringLiteral("LIME"), 0x00FF00},       {QStringLiteral("LtGray"), 0xC0C0C0},
        {QStringLiteral("MAROON"), 0x000080},     {QStringLiteral("MedGray"), 0xA4A0A0},
        {QStringLiteral("MoneyGreen"), 0xC0DCC0}, {QStringLiteral("NAVY"), 0x800000},
        {QStringLiteral("OLIVE"), 0x008080},      {QStringLiteral("PURPLE"), 0x800080},
        {QStringLiteral("RED"), 0x0000FF},        {QStringLiteral("SILVER"), 0xC0C0C0},
        {QStringLiteral("SkyBlue"), 0xF0CAA6},    {QStringLiteral("TEAL"), 0x808000},
        {QStringLiteral("WHITE"), 0xFFFFFF},      {QStringLiteral("YELLOW"), 0x00FFFF},
    };
    return names;
}

// Red sits in the low byte: 0x402000 gives red 0, green 32 and blue 64. Bits above the lowest 24
// are ignored, and the colour is opaque.
TColorValuesResult FromVcl(quint32 Value)
{
    TColorValuesResult result;
    result.Alpha = 255;
    result.Red = uint8_t(Value & 0xFF);
    result.Green = uint8_t((Value >> 8) & 0xFF);
    result.Blue = uint8_t((Value >> 16) & 0xFF);
    result.Successful = true;
    return result;
}

}  // namespace

TColorValuesResult TImageFromColorValues::GetColorFrom(const QString& Text) const
{
    TColorValuesResult result;
    if (Text.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const qulonglong value = Text.mid(1).toULongLong(&ok, 16);
        result = ok && Text.size() > 1 ? FromVcl(quint32(value)) : TColorValuesResult{};
    }
    if (Text.contains(QLatin1Char(':'))) {
        const QStringList parts = Text.split(QLatin1Char(':'));
        std::vector<qlonglong> values;
        bool all = true;
        for (const QString& part : parts) {
            bool ok = false;
            const qlonglong value = part.trimmed().toLongLong(&ok);
            // One part that is not an integer, an empty one included, discards the whole form and
            // leaves result as it was.
            if (!ok) {
                all = false;
                break;
            }
            values.push_back(value);
        }
        // Parts after the fourth are ignored. Each value keeps its low byte only, so 256 becomes 0
        // and -1 becomes 255.
        if (all && values.size() >= 4) {
            result.Red = uint8_t(values[0] & 0xFF);
            result.Green = uint8_t(values[1] & 0xFF);
            result.Blue = uint8_t(values[2] & 0xFF);
            result.Alpha = uint8_t(values[3] & 0xFF);
            result.Successful = true;
        } else if (all && values.size() == 3) {
            result.Red = uint8_t(values[0] & 0xFF);
            result.Green = uint8_t(values[1] & 0xFF);
            result.Blue = uint8_t(values[2] & 0xFF);
            result.Alpha = 255;
            result.Successful = true;
        }
    }
    {
        bool ok = false;
        // Fails for a text with "$" or ":", so it cannot replace a result of the steps above.
        // "255" reads as pure red.
        const qlonglong value = Text.trimmed().toLongLong(&ok);
        if (ok) result = FromVcl(quint32(value));
    }
    // The name is looked up untrimmed, unlike the numbers: " RED" is found through ColorOr but not
    // by a direct call.
    const auto named = ColorNames().constFind(Text);
    if (named != ColorNames().constEnd()) result = FromVcl(*named);
    return result;
}

QColor TImageFromColorValues::ColorOr(const QString& Text, const QColor& Default)
{
    const TColorValuesResult result = TImageFromColorValues().GetColorFrom(Text.trimmed());
    return result.Successful ? result.ToColor() : Default;
}
