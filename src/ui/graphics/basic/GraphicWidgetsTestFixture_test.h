// The fixture of the graphic widgets' tests: the classes, the style
// palettes, a settings store and a system library folder of its own with a
// compiled "QUARDEF" of seven signs (two of them named alike), the sign
// registry on it and the user palettes of an empty folder.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"

#include <gtest/gtest.h>

// The whole environment is built in the constructor and taken down in the destructor, so a test
// starts from freshly written libraries and registries.
class GraphicWidgetsFixture : public ::testing::Test {
protected:
    GraphicWidgetsFixture()
    {
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        // Folders come first, then the compiled libraries in them, and only then the registries,
        // so that QUARDEF already lies in the folder they are created on.
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        Tree.MakeFolder(QStringLiteral("PAL"));
        WriteSignLibrary(QStringLiteral("QUARDEF"), SevenSigns());
        WriteSymbolLibrary(QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Syslib());
        CreateQuarvoSgnReg(Syslib(), QString());
        LoadUserPalettes();
    }
    ~GraphicWidgetsFixture() override
    {
        // Taken down in the opposite order of the creation. The default sign table is set through
        // a free function and outlasts the fixture, so it goes back to QUARDEF for the next test.
        FreeUserPalettes();
        FreeQuarvoSgnReg();
        FreeQuarvoSymReg();
        FreeGraphicPalettes();
        SetDefaultSignTable(QStringLiteral("QUARDEF"));
    }
    QString Syslib() const { return Tree.Path(QStringLiteral("SYSLIB/")); }
    static QStringList SevenSigns()
    {
        // Index and number part at the end: the seventh sign has index 6 but number 12, so a
        // mix-up of the two shows in a test. Sand stands under numbers 2 and 4, so the name alone
        // does not identify a sign.
        return {QStringLiteral("[Empty#1][TYPNULL][$FFFFFF]"),
                QStringLiteral("[Sand#2][TYP1A][$80E0FF]"),
                QStringLiteral("FullCircle=0,0,3"),
                QStringLiteral("[Gravel#3][TYP1A][$60C0E0]"),
                QStringLiteral("Circle=0,0,8"),
                QStringLiteral("[Sand#4][TYP1A][$A0A0A0]"),
                QStringLiteral("FullCircle=0,0,5"),
                QStringLiteral("[Peat#5][TYP1A][$305070]"),
                QStringLiteral("Circle=0,0,3"),
                QStringLiteral("[Clay#6][TYP1A][$C0A080]"),
                QStringLiteral("FullCircle=0,0,2"),
                QStringLiteral("[Marl#12][TYP1A][$B0C0A0]"),
                QStringLiteral("Circle=0,0,6")};
    }
    void WriteSignLibrary(const QString& Name, const QStringList& Source)
    {
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        lib->CreateFromASCII(Source, Name, line, 0);
        // Syslib() ends with a slash, so the file name is appended directly.
        lib->SaveQuarvoClassToFile(Syslib() + Name + QStringLiteral(".SGN"));
    }
    void WriteSymbolLibrary(const QString& Name)
    {
        QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        qint32 line = 0;
        lib->CreateFromASCII({QStringLiteral("[Circle#1]"), QStringLiteral("Circle=50,50,40"),
                              QStringLiteral("[Cross#2]"), QStringLiteral("Line=10,50,90,50"),
                              QStringLiteral("Line=50,10,50,90")},
                             Name, line);
        lib->SaveQuarvoClassToFile(Syslib() + Name + QStringLiteral(".SYM"));
    }
    // The order of declaration counts: Store takes its path from Tree, so Tree has to be
    // constructed before it and, as destruction runs backwards, outlives it.
    ScopedClassRegistry Registry;
    ConfigTest::TempTree Tree;
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
};
