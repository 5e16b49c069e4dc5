// The sign and symbol library "QUARDEF" the layer column's pictures are
// drawn with, written into a library folder in the tests of the column and
// of the documents that hold one.
#pragma once

#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"

#include <QDir>
#include <QString>

namespace DrawLogTest {

// The sign library "QUARDEF" (topsoil 1, sand 2, clay 3, gravel 4, silt 5)
// and the symbol library "QUARDEF" (a cross, 5) in Folder, and the
// program's sign and symbol registries on it.
inline void WriteLogLibraries(const QString& Folder)
{
    QDir().mkpath(Folder);
    qint32 line = 0;
    QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    signs->CreateFromASCII({QStringLiteral("[Topsoil#1][TYP1A]"), QStringLiteral("Line=-3,0,3,0"),
                            QStringLiteral("[Sand#2][TYP1A]"), QStringLiteral("FullCircle=0,0,1"),
                            QStringLiteral("[Clay#3][TYP1A]"), QStringLiteral("Line=-5,0,5,0"),
                            QStringLiteral("[Gravel#4][TYP1A]"), QStringLiteral("Circle=0,0,3"),
                            QStringLiteral("[Silt#5][TYP1A]"), QStringLiteral("Line=-2,0,2,0")},
                           QStringLiteral("QUARDEF"), line, 0);
    signs->SaveQuarvoClassToFile(Folder + QStringLiteral("/QUARDEF.SGN"));
    line = 0;
    QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    symbols->CreateFromASCII(
        {QStringLiteral("[Cross#5]"), QStringLiteral("Line=0,0,100,100"), QStringLiteral("Line=0,100,100,0")},
        QStringLiteral("QUARDEF"), line);
    symbols->SaveQuarvoClassToFile(Folder + QStringLiteral("/QUARDEF.SYM"));
    CreateQuarvoSgnReg(Folder, QStringLiteral("QUARDEF"));
    CreateQuarvoSymReg(Folder);
}

}  // namespace DrawLogTest
