// What the ASCII sources of the sign (".SGA") and symbol (".SYA") libraries
// share: the command lines "<Keyword>=<p1>,<p2>,..." with their keyword
// table, the integer parameters, which of them are range-checked, the
// points a command gets from them, and the error that names the line.
#pragma once

#include "graphics/basic/TYClass_BasicDrawCommand.h"

#include <QString>

#include <vector>

class TColl;

struct TSignSourceCommand {
    const char* Name;
    TSymDrawType Type;
    bool Fill;
    // Fewer parameters raise 1620.
    int MinParams;
};

// The command of that keyword (case ignored), or null.
const TSignSourceCommand* FindSignSourceCommand(const QString& Keyword);
// An integer, blanks around it ignored; any other text counts 0.
qint32 SignSourceInt(const QString& Text);
// The parameters after "=", split at ",".
std::vector<qint32> SignSourceParams(const QString& Text);
// How many of the leading parameters are held to the range: four for the
// two-point commands, eight for arcs, chords and pies, all for polylines,
// the centre for circles.
int SignSourceCheckedCount(const TSignSourceCommand& Command, int ParamCount);
// The command's points from its parameters: polylines pair by pair, arcs,
// chords and pies four points, circles the centre and (r, r), the others
// two points with a line put in its normal form.
void AddSignSourcePoints(TYClass_BasicDrawCommand& Command, const std::vector<qint32>& Params);
// Raises Message with the line's text and number.
[[noreturn]] void RaiseSignSourceError(quint16 Message, const QString& Line, qint32 LineNo);
// The shapes of a legacy library's drawing as commands appended to Target
// (unknown kinds are left out).
void ConvertLegacyDrawCommands(const TColl* Shapes, TYClass_BasicDrawCommands* Target);
