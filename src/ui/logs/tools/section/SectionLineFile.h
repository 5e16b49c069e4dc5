// The line of a cross section as an ungenerate text file ("*.lin"): read
// strictly into a list of vertices before anything of the section changes,
// and applied to the section only when the whole first polyline was read.
#pragma once

#include "graphics/logs/section/Quarvo_SectionGeometry.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TYClass_Section;

// The vertices of the first polyline of an ungenerate text: an identifier
// line, then one "X Y" line per vertex (plain decimals with "."; blanks,
// tabs or one comma between), then "END". Nothing when a line holds
// anything else, a number is not finite, the "END" is missing or the line
// has fewer than 2 vertices.
std::optional<std::vector<TSectionXY>> ParseSectionLineText(const QByteArray& Text);

// Reads FileName; raises EQuarvoError 1686 when it cannot be opened and
// 1629 when its text is no line. The section is not touched.
std::vector<TSectionXY> ReadSectionLineFile(const QString& FileName);

// Replaces the section's line by the vertices: a vertex on an object
// (within 0.009 world units) links that object as a direct node, every
// other one is a free node; the map extent widens to hold the line.
void ApplySectionLine(TYClass_Section& Section, const std::vector<TSectionXY>& Vertices);
