// The ungenerate polyline import: text files of polylines, each an optional
// ID line, one "x y" (or "x,y") line per vertex in world coordinates and a
// line "END", and the sign table beside them that styles the polylines by
// their IDs. The document builds its polylines with it
// (TYClass_Graphic::OBJECTS_LoadUngenerateLin).
#pragma once

#include "graphics/document/element/IQuarvoGraphicImports.h"

#include <QHash>
#include <QString>

class QIODevice;
class TY_Quarvo;
class TYClass_GraphicElementar;
class TYDOBASDatabase;

// One row of a sign table: how the polyline of that ID is filled and outlined.
struct TUngenerateSignRow {
    qint32 PolyID = 0;
    // A sign library name, or "BITMAP" for a plain brush.
    QString SignTab;
    // Above 65535 the high 16 bits are a second sign number.
    qint64 SignID = 0;
    qint64 SignCol = 0;
    // -1: the sign's own background.
    qint64 BkCol = 0;
    qint32 Transp = 0;
    qint32 SignPenW = 0;
    qint32 OutlPenID = 0;
    qint64 OutlPenCol = 0;
    qint32 OutlPenW = 0;
};
// By polyline ID; the first row of an ID counts.
using TUngenerateSignTable = QHash<qint32, TUngenerateSignRow>;

// The rows of the table (named like the text file without extension) read
// through a connection of the database layer: any system will do (the
// ".MDB" file through its Access connection, read only). The layer checks
// the table name before it goes into the select. Raises when the table or
// one of its fields is missing, or when a value is no number of its field.
TUngenerateSignTable ReadUngenerateSignTable(TYDOBASDatabase& Link, const QString& TableName);

// Gives Element (a polyline) the fill and outline of the row.
void ApplyUngenerateSignRow(TYClass_GraphicElementar& Element, const TUngenerateSignRow& Row);

// The most vertices a polyline keeps (more set OverMaxPP); a line longer
// than kUngenerateMaxLineLength characters is skipped as garbage.
inline constexpr qint32 kUngenerateMaxPolyPoints = 8193;
inline constexpr qint32 kUngenerateMaxLineLength = 1024;

// Reads the lines of In into new polylines appended to ElementList on
// PolyLayer (with style 32), their points in world coordinates; with Signs
// each closed polyline takes the row of its ID, without them a red
// outline. One field or three and more give the polyline's ID (the first
// field), two a vertex. An empty, over-long or unreadable line (no fields,
// a field that is no number) is skipped and sets
// HasCoordErr; vertices past the limit set OverMaxPP. Result is reset
// first. Cancelled through the progress window, every element of
// ElementList is freed.
void LoadUngenerateLines(QIODevice& In, TY_Quarvo& ElementList, quint8 PolyLayer,
                         const TUngenerateSignTable* Signs, TYLU_UngResult& Result);
