// The layer description as text, without a widget: one line per layer, the
// fields of a line separated by "/", the components (sub-layers) of a main
// layer on lines that begin with ">" (after blanks). The text editor of the
// layer page asks these functions where the caret is and whether the text is
// sound; tests drive them on plain string lists.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class IQuarvoDictionaryRegistration;
class TTY_ValidInfo;
class TYClass_TableStructure;

namespace LayerText {

// A line index out of range reads as an empty line.
QString Line(const QStringList& Lines, int Index);
// A component line only when the table keeps components.
bool IsSubLayerLine(const QString& Line, bool HasComponents);
// The number of "/" in front of the column (0-based characters).
int FieldAtColumn(const QString& Line, int Column);
// The text of the field the column lies in: from after the "/" in front of it
// to the next "/" or the end of the line.
QString FieldTextAtColumn(const QString& Line, int Column);
// The 1-based number of the main layer at or above the line (0 when none).
int CurrentMainLayer(const QStringList& Lines, int CaretLine, bool HasComponents);
// The line of the main layer with that 0-based index, -1 when there are fewer.
int MainLayerLine(const QStringList& Lines, int MainIndex, bool HasComponents);
// 1 + the component lines directly above the line.
int CurrentSubLayer(const QStringList& Lines, int CaretLine, bool HasComponents);
// The lines without the empty lines at the end (a component line is empty
// when nothing but blanks follows its ">").
QStringList TrimmedLines(const QStringList& Lines, bool HasComponents);

// What the syntax check needs of the edited table.
struct TCheckContext {
    const TYClass_TableStructure* MainTabDef = nullptr;  // layout of a main line
    const TYClass_TableStructure* SubTabDef = nullptr;   // layout of a component line
    // The table's structure in the object: its flags and the SEP rules of
    // its fields.
    const TYClass_TableStructure* TableStructure = nullptr;
    bool HasComponents = false;
    QChar DecimalSeparator = QLatin1Char('.');
    // Null: every dictionary counts as missing.
    const IQuarvoDictionaryRegistration* Registration = nullptr;
};

// The outcome: on an error the faulty line, the selection (0-based column,
// length clamped to the line) and the message.
struct TCheckResult {
    bool Valid = true;
    int Line = -1;
    int Column = 0;
    int Length = 0;
    int ErrorNumber = 0;
    QString Message;
};

// Checks depths, field counts, required entries and dictionary codes line by
// line up to the last line that is not empty; stops at the first error.
// ValidInfo holds the faulty field's validation (its InLayerValidType tells
// a SEP3 error).
TCheckResult CheckSyntax(const QStringList& Lines, const TCheckContext& Context, TTY_ValidInfo& ValidInfo);

}  // namespace LayerText
