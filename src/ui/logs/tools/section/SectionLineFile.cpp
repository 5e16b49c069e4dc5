/*
 * Reads a section line from a text file and lays it into a section. The text is parsed completely
 * before anything is returned, so a malformed file ends in an exception and yields no partial
 * line. Applying is a separate step that replaces the section's line, ties vertices to objects
 * found at their position, widens the extent and finally recalculates the distances.
 */
#include "ui/logs/tools/section/SectionLineFile.h"

#include "core/EQuarvoError.h"
#include "graphics/logs/section/TYClass_Section.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// A plain decimal of the file: sign, digits and one ".", no exponent.
std::optional<double> FileNumber(const QByteArray& Token)
{
    if (Token.isEmpty()) return std::nullopt;
    const char* first = Token.constData();
    const char* last = first + Token.size();
    // This filter also keeps out "inf" and "nan", which from_chars would accept, and a leading
    // "+".
    for (const char* c = first; c != last; ++c)
        if (!((*c >= '0' && *c <= '9') || *c == '.' || (*c == '-' && c == first))) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // Parsing must consume the whole token: "1.2.3" passes the filter but stops at the second dot
    // and is refused.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<TSectionXY>> ParseSectionLineText(const QByteArray& Text)
{
    const QList<QByteArray> lines = Text.split('\n');
    std::vector<TSectionXY> vertices;
    bool haveId = false;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        if (!haveId) {
            // The polyline's identifier: a whole number.
            bool ok = false;
            line.toLongLong(&ok);
            if (!ok) return std::nullopt;
            haveId = true;
            continue;
        }
        if (line.compare("END", Qt::CaseInsensitive) == 0) {
            // A line needs two vertices at least. Whatever follows END is not looked at.
            if (vertices.size() < 2) return std::nullopt;
            return vertices;
        }
        // "12.5, 7" becomes two parts. A decimal comma is refused: "3,5 4" splits into three
        // parts, and "3,5 4,5" keeps its commas, which FileNumber rejects.
        QByteArray normal = line;
        // One comma between the two numbers ("X,Y" or "X, Y").
        if (normal.count(',') == 1) normal.replace(',', ' ');
        const QList<QByteArray> parts = normal.simplified().split(' ');
        if (parts.size() != 2) return std::nullopt;
        const std::optional<double> x = FileNumber(parts[0]);
        const std::optional<double> y = FileNumber(parts[1]);
        if (!x || !y) return std::nullopt;
        vertices.push_back({*x, *y});
    }
    // The text ran out without END, so it counts as incomplete even if its vertices were readable.
    return std::nullopt;
}

std::vector<TSectionXY> ReadSectionLineFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1686, {FileName});
    // A line file of thousands of vertices is a few hundred kilobytes; a
    // file far larger than any line is no line.
    constexpr qint64 kMaxLineFile = 64 * 1024 * 1024;
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxLineFile) throw EQuarvoError::CreateResFmt(1629, {FileName});
    const std::optional<std::vector<TSectionXY>> vertices = ParseSectionLineText(file.readAll());
    if (!vertices) throw EQuarvoError::CreateResFmt(1629, {FileName});
    return *vertices;
}

void ApplySectionLine(TYClass_Section& Section, const std::vector<TSectionXY>& Vertices)
{
    Section.ClearSchnittLine();
    for (const TSectionXY& v : Vertices) {
        // A vertex on an object stores that object's IDs with its point; a free one stores -1 and
        // an empty project. AddPoint takes Y before X.
        if (TYClass_SectionObject* o = Section.SectionObjects()->FirstOnPnt(v.X, v.Y)) {
            o->SetPositionType(spt_direct);
            Section.SectionPoints()->AddPoint(0, 0, o->LocationID(), o->ProjectID(), v.Y, v.X);
        } else {
            Section.SectionPoints()->AddPoint(0, 0, -1, QString(), v.Y, v.X);
        }
        // The extent only grows in this loop.
        Section.MinSectionXCoord = std::min(Section.MinSectionXCoord, v.X);
        Section.MaxSectionXCoord = std::max(Section.MaxSectionXCoord, v.X);
        Section.MinSectionYCoord = std::min(Section.MinSectionYCoord, v.Y);
        Section.MaxSectionYCoord = std::max(Section.MaxSectionYCoord, v.Y);
    }
    // Runs once, after the last point is in place.
    Section.CalcSectionPointsDistance();
}
