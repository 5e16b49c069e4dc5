/*
 * Turns a style text into drawing sections and writes single values back into it. The text is the
 * master copy: Read() derives the sections and the list of problems from it, and SetValue() edits
 * its lines and then runs Read() again, so the three cannot drift apart. The helpers above the
 * class methods read one value each and return nothing when it does not read; Apply() stores what
 * they deliver in the section being filled.
 */
#include "gis/canvas/TGisLayerStyle.h"

#include "gis/canvas/TImageFromColorValues.h"

#include <cmath>

namespace {

// Sizes beyond this are typing errors, not markers: they would cover the map.
constexpr double kLargestSize = 1000.0;

// Splits at the line feed alone, so a carriage return stays at the end of its line. Joining the
// pieces with line feeds therefore gives back the same text, which SetValue relies on.
QStringList StyleLines(const QString& Text)
{
    return Text.split(QLatin1Char('\n'));
}

QString Bare(const QString& Line)
{
    QString line = Line;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line.trimmed();
}

bool IsComment(const QString& Line)
{
    return Line.startsWith(QLatin1Char(';')) || Line.startsWith(QLatin1Char('#'));
}

bool IsHeader(const QString& Line)
{
    return Line.startsWith(QLatin1Char('[')) && Line.endsWith(QLatin1Char(']'));
}

std::optional<double> ReadNumber(const QString& Value)
{
    bool ok = false;
    // A decimal comma is accepted: "2,5" reads as 2.5. A thousands separator is not, because
    // "1,234.5" becomes "1.234.5" and fails.
    const double number = QString(Value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<QColor> ReadColor(const QString& Value)
{
    const TColorValuesResult color = TImageFromColorValues().GetColorFrom(Value);
    if (!color.Successful) return std::nullopt;
    return color.ToColor();
}

std::optional<TGisMarkerShape> ReadShape(const QString& Value)
{
    static const std::pair<const char*, TGisMarkerShape> shapes[] = {
        {"circle", TGisMarkerShape::Circle},     {"square", TGisMarkerShape::Square},
        {"triangle", TGisMarkerShape::Triangle}, {"diamond", TGisMarkerShape::Diamond},
        {"cross", TGisMarkerShape::Cross},
    };
    for (const auto& [name, shape] : shapes)
        if (Value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return shape;
    return std::nullopt;
}

std::optional<TGisZone> ReadZone(const QString& Value)
{
    // Commas separate the parts, so the bounds need a decimal point: "0,5,10" at the start is read
    // as minimum 0, maximum 5 and the colour "10".
    const QStringList parts = Value.split(QLatin1Char(','));
    if (parts.size() < 4) return std::nullopt;
    const std::optional<double> low = ReadNumber(parts[0].trimmed());
    const std::optional<double> high = ReadNumber(parts[1].trimmed());
    const std::optional<QColor> color = ReadColor(parts[2].trimmed());
    if (!low || !high || !color) return std::nullopt;
    TGisZone zone;
    zone.Min = *low;
    zone.Max = *high;
    zone.Color = *color;
    // The legend is all that follows the third comma, put together again, so a legend such as
    // "Low, dry" keeps its own comma.
    zone.Legend = parts.mid(3).join(QLatin1Char(',')).trimmed();
    return zone;
}

// Applies one key; false when the key is ours and its value does not read
// (unknown keys are no problem: they belong to someone else).
bool Apply(TGisStyleSection& Section, const QString& Key, const QString& Value)
{
    const QString key = Key.toLower();
    // The readers below write to their target only after the checks have passed. A refused value
    // thus leaves the default, or what an earlier line of the section had set.
    auto positive = [&](double& Target) {
        const std::optional<double> number = ReadNumber(Value);
        if (!number || *number <= 0.0 || *number > kLargestSize) return false;
        Target = *number;
        return true;
    };
    // Unlike the sizes above, an outline width may be 0.
    auto width = [&](double& Target) {
        const std::optional<double> number = ReadNumber(Value);
        if (!number || *number < 0.0 || *number > kLargestSize) return false;
        Target = *number;
        return true;
    };
    auto color = [&](QColor& Target) {
        const std::optional<QColor> read = ReadColor(Value);
        if (!read) return false;
        Target = *read;
        return true;
    };
    auto scale = [&](std::optional<double>& Target) {
        const std::optional<double> number = ReadNumber(Value);
        if (!number || *number < 0.0) return false;
        Target = number;
        return true;
    };
    if (key == QLatin1String("minscale")) return scale(Section.MinScale);
    if (key == QLatin1String("maxscale")) return scale(Section.MaxScale);
    if (key == QLatin1String("legend")) {
        Section.Legend = Value;
        return true;
    }
    if (key == QLatin1String("marker.style")) {
        const std::optional<TGisMarkerShape> shape = ReadShape(Value);
        if (shape) Section.Marker.Shape = *shape;
        return shape.has_value();
    }
    if (key == QLatin1String("marker.size")) return positive(Section.Marker.Size);
    if (key == QLatin1String("marker.color")) return color(Section.Marker.Color);
    if (key == QLatin1String("marker.outlinecolor")) return color(Section.Marker.OutlineColor);
    if (key == QLatin1String("marker.outlinewidth")) return width(Section.Marker.OutlineWidth);
    if (key == QLatin1String("line.color")) return color(Section.Line.Color);
    if (key == QLatin1String("line.width")) return positive(Section.Line.Width);
    if (key == QLatin1String("area.color")) return color(Section.Area.Color);
    if (key == QLatin1String("area.pattern")) {
        if (Value.compare(QLatin1String("solid"), Qt::CaseInsensitive) == 0)
            Section.Area.Filled = true;
        else if (Value.compare(QLatin1String("clear"), Qt::CaseInsensitive) == 0)
            Section.Area.Filled = false;
        else
            return false;
        return true;
    }
    if (key == QLatin1String("area.outlinecolor")) return color(Section.Area.OutlineColor);
    if (key == QLatin1String("area.outlinewidth")) return width(Section.Area.OutlineWidth);
    if (key == QLatin1String("label.field")) {
        Section.Label.Field = Value;
        return true;
    }
    if (key == QLatin1String("label.macro")) {
        Section.Label.Macro = Value;
        return true;
    }
    if (key == QLatin1String("label.color")) return color(Section.Label.Color);
    if (key == QLatin1String("label.size")) return positive(Section.Label.Size);
    if (key == QLatin1String("label.outlinewidth")) return width(Section.Label.OutlineWidth);
    if (key == QLatin1String("label.outlinecolor")) return color(Section.Label.OutlineColor);
    // Zone lines add up in the order of the text, whereas for the other keys a later line of the
    // same section overwrites an earlier one.
    if (key == QLatin1String("zone")) {
        const std::optional<TGisZone> zone = ReadZone(Value);
        if (zone) Section.Zones.push_back(*zone);
        return zone.has_value();
    }
    return true;
}

}  // namespace

bool TGisStyleSection::InScale(double Scale) const
{
    // These two checks come first because an unknown scale or a reversed range must not hide the
    // section. Beyond them both bounds are inclusive, and a missing one leaves its side open: with
    // 1000 and 5000, the scale 5000 is inside and 5001 is not.
    if (Scale <= 0.0 || !std::isfinite(Scale)) return true;
    if (MinScale && MaxScale && *MinScale > *MaxScale) return true;
    if (MinScale && Scale < *MinScale) return false;
    if (MaxScale && Scale > *MaxScale) return false;
    return true;
}

TGisLayerStyle::TGisLayerStyle()
{
    FSections.emplace_back();
}

TGisLayerStyle TGisLayerStyle::Parse(const QString& Text)
{
    TGisLayerStyle style;
    style.FText = Text;
    style.Read();
    return style;
}

void TGisLayerStyle::Read()
{
    FSections.clear();
    FProblems.clear();
    // A section has to exist before the first line is read, since keys may come ahead of any
    // header and back() needs an element. It is also what remains for an empty text.
    FSections.emplace_back();
    bool named = false;
    // Set by any line with a key, known or not: after "foo=1" a header "[A]" opens a second
    // section, while "[A]" at the very top names the first.
    bool content = false;
    const QStringList lines = StyleLines(FText);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = Bare(lines[i]);
        if (line.isEmpty() || IsComment(line)) continue;
        if (IsHeader(line)) {
            // The first header names the first section when nothing came before it.
            if (named || content) FSections.emplace_back();
            named = true;
            FSections.back().Name = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without an equals sign, or with nothing before it, is passed over. It is neither
        // listed as a problem nor counted as content.
        if (equals <= 0) continue;
        content = true;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // The number counts blank lines and comments too, so it matches the line in the text. The
        // line itself is filled in last, so a "%1" inside it is not taken for a place to fill.
        if (!Apply(FSections.back(), key, value))
            FProblems << QStringLiteral("line %1: %2").arg(i + 1).arg(line);
    }
}

const TGisStyleSection* TGisLayerStyle::SectionForScale(double Scale) const
{
    // Where ranges overlap, the section that stands earlier in the text wins. The pointer leads
    // into the section list and is void after the next SetValue, which builds that list anew.
    for (const TGisStyleSection& section : FSections)
        if (section.InScale(Scale)) return &section;
    return nullptr;
}

void TGisLayerStyle::SetValue(const QString& Section, const QString& Key, const QString& Value)
{
    // Splitting an empty text would give one empty line, and the result would then end with a line
    // break the text never had.
    QStringList lines = FText.isEmpty() ? QStringList() : StyleLines(FText);
    // Lines keep their carriage return after the split, so a new line must bring its own to match
    // the rest of such a text.
    const bool crlf = FText.contains(QLatin1String("\r\n"));
    const QString newLine = Key + QLatin1Char('=') + Value + (crlf ? QStringLiteral("\r") : QString());
    // The section's lines: [first, end).
    std::vector<qsizetype> headers;
    bool leadingContent = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = Bare(lines[i]);
        if (IsHeader(line))
            headers.push_back(i);
        else if (headers.empty() && !line.isEmpty() && !IsComment(line))
            leadingContent = true;
    }
    // Headers are collected in ascending order, so the first one beyond the given line is the
    // nearest, and it marks the exclusive end of the section.
    auto nextHeader = [&](qsizetype After) {
        for (qsizetype header : headers)
            if (header > After) return header;
        return lines.size();
    };
    qsizetype first = -1;
    qsizetype end = lines.size();
    // An empty name means the first section, whose place depends on the text. For "a=1", "[A]",
    // "b=2" it is the range from 0 to 1 ahead of the header; for "[A]", "b=2" it is the range from
    // 1 to 2 below it.
    if (Section.isEmpty()) {
        if (headers.empty() || leadingContent) {
            first = 0;
            end = headers.empty() ? lines.size() : headers.front();
        } else {
            first = headers.front() + 1;
            end = nextHeader(headers.front());
        }
    } else {
        for (qsizetype header : headers) {
            const QString line = Bare(lines[header]);
            if (line.mid(1, line.size() - 2).trimmed().compare(Section, Qt::CaseInsensitive) == 0) {
                first = header + 1;
                end = nextHeader(header);
                break;
            }
        }
    }
    // Reached only for a name that no header carries, because the branch for the empty name sets a
    // start in both of its cases.
    if (first < 0) {
        // A text that ends with its line break keeps it at the end.
        const bool endsBroken = !lines.isEmpty() && lines.last().isEmpty();
        if (endsBroken) lines.removeLast();
        lines << QLatin1Char('[') + Section + QLatin1Char(']') + (crlf ? QStringLiteral("\r") : QString())
              << newLine;
        if (endsBroken) lines << QString();
    } else {
        qsizetype at = -1;
        for (qsizetype i = first; i < end; ++i) {
            const QString line = Bare(lines[i]);
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            // The search goes on after a match, so of several lines with this key the last is
            // replaced. For a key whose later line overwrites the earlier, that is the one in
            // effect; changing the first would show nothing.
            if (equals > 0 && line.left(equals).trimmed().compare(Key, Qt::CaseInsensitive) == 0) at = i;
        }
        if (at >= 0) {
            lines[at] = newLine;
        } else {
            // After the section's last line that is not blank.
            qsizetype insert = end;
            // Stepping back over blank lines keeps the gap before the next header. In "[A]",
            // "x=1", "", "[B]" the end is 3 and the new line goes in at 2, directly below "x=1".
            while (insert > first && Bare(lines[insert - 1]).isEmpty())
                --insert;
            lines.insert(insert, newLine);
        }
    }
    FText = lines.join(QLatin1Char('\n'));
    Read();
}
