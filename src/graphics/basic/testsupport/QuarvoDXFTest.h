// The DXF files of the drawing tests: the export model's entities wrapped
// into a minimal complete file that a DXF reader takes without repair
// (HEADER with $ACADVER AC1015, $DWGCODEPAGE ANSI_1252 and $HANDSEED;
// TABLES with the line types CONTINUOUS, DASH, DOT, DASHDOT, DASHDOTDOT,
// the layers used, the text style Standard and the block records; BLOCKS
// with the model and paper spaces and a block per group; ENTITIES;
// OBJECTS with the root dictionary), and the check of a written file by
// ezdxf (python3-ezdxf through the system python3, dxf_check.py).
#pragma once

#include "graphics/basic/TQuarvoDXFWriter.h"

#include <QString>

class TWO_System;
class TYClass_GrfExpElements;

namespace DXFTest {

// The DXF layer of a layer number ("0" for layer 0, else "L" and the number).
QString LayerName(quint8 Layer);

// Writes the file. Entity handles count from 100 (hexadecimal 64) in the
// order of the list; the groups' blocks and the tables take theirs after
// them. Each non-empty group gets the block "G" and its position in the list.
void WriteDXFFile(const QString& FileName, TYClass_GrfExpElements& Elements, const TWO_System& World,
                  const TDXFWriteOptions& Options = {});

// The entities of the file as ezdxf reads them compared with ExpectedJSON
// ({"entities": [...], "blocks": {...}}, the rows of dxf_check.py): empty
// when they are equal, else the differences. Skipped is set (and the text
// tells why) when python3 with ezdxf is not there.
QString CheckDXFFile(const QString& FileName, const QByteArray& ExpectedJSON, bool& Skipped);

}  // namespace DXFTest
