/*
 * Exercises the symbol registry with small libraries compiled into a temporary SYSLIB folder. The
 * tests check the four libraries made in code, the fallbacks of the lookups, and a library's way
 * through loading, replacing, storing and reloading. Failed loads must raise with their cause and
 * leave the number of loaded libraries as it was. The last test covers the start-up step that
 * installs the program's registry.
 */
#include "graphics/basic/TSGN_SymReg.h"

#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_SymbolLib.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class SymbolRegistry : public ::testing::Test {
protected:
    SymbolRegistry()
    {
        RegisterQuarvoGraphicsBasicClasses();
        RegisterLegacyStreamClasses();
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
    }
    ~SymbolRegistry() override
    {
        // Runs before Tree and Texts are destroyed, and also when a failed assertion ended a test
        // before its own call.
        FreeQuarvoSymReg();
        ClearStreamClassRegistry();
    }
    QString Syslib() const { return Tree.Path(QStringLiteral("SYSLIB")); }
    QString FileOf(const QString& Name) const { return Tree.Path(QStringLiteral("SYSLIB/") + Name); }
    // A compiled library saved as <Name>.SYM; its one symbol has Number.
    void WriteLibrary(const QString& Name, quint16 Number, const QString& SymbolName = QStringLiteral("Well"))
    {
        QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        qint32 line = 0;
        lib->CreateFromASCII(
            {QStringLiteral("[%1#%2]").arg(SymbolName).arg(Number), QStringLiteral("FullCircle=50,50,10")},
            QStringLiteral("INFILE"), line);
        lib->SaveQuarvoClassToFile(FileOf(Name + QStringLiteral(".SYM")));
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    ConfigTest::TempTree Tree;
};

TEST_F(SymbolRegistry, BuiltInLibrariesAndTheList)
{
    // B is written before A, so the order expected below comes from sorting and not from the order
    // of creation.
    WriteLibrary(QStringLiteral("B"), 1);
    WriteLibrary(QStringLiteral("A"), 1);
    WriteLibrary(QStringLiteral("ABCDEFGHI"), 1);  // too long for the list
    TSGN_SymReg reg(Syslib());
    // The built-in libraries count as loaded from construction on; the three files do not, as
    // listing and loading are separate steps.
    EXPECT_EQ(reg.LoadedCount(), 4);
    reg.ReadSymbList();
    EXPECT_EQ(reg.SYM_List(),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("$Consistency"),
                           QStringLiteral("$Sampletypes"), QStringLiteral("$Groundwater")}));

    EXPECT_EQ(reg.GetSymbolCount(QStringLiteral("$TSISYTB")), 1);
    EXPECT_EQ(reg.GetSymbolName(QStringLiteral("$TSISYTB"), 0), u"Empty");
    EXPECT_EQ(reg.GetSymbolCount(QStringLiteral("$Consistency")), 43);
    // Numbers 1 to 41 fill positions 0 to 40, and 42 is left out. Number 43 therefore follows at
    // position 41, which the next two checks confirm from the other side.
    EXPECT_EQ(reg.GetSymbolIndexByNumber(QStringLiteral("$Consistency"), 43), 41);
    EXPECT_EQ(reg.GetSymbolNumberByIndex(QStringLiteral("$Consistency"), 41), 43);
    EXPECT_EQ(reg.GetSymbolNumberByIndex(QStringLiteral("$Consistency"), 40), 41);
    EXPECT_EQ(reg.GetSymbolName(QStringLiteral("$CONSISTENCY"), 0), u"1");  // case ignored
    for (const char* lib : {"$Sampletypes", "$Groundwater"}) {
        SCOPED_TRACE(lib);
        // Both run from 0 to 21, which makes 22 symbols. As they start at 0 without a gap, number,
        // name and position agree, for example 21 at position 21.
        EXPECT_EQ(reg.GetSymbolCount(QString::fromLatin1(lib)), 22);
        EXPECT_EQ(reg.GetSymbolNumberByIndex(QString::fromLatin1(lib), 0), 0);
        EXPECT_EQ(reg.GetSymbolIndexByName(QString::fromLatin1(lib), QStringLiteral("21")), 21);
    }
    // These symbols hold no draw commands of their own; the library only supplies their numbers
    // and names.
    EXPECT_EQ(reg.FindSymbolLib(QStringLiteral("$Groundwater"))->SymbolAt(5)->FillDrawCommands()->Count(), 0);
}

TEST_F(SymbolRegistry, LookupsAndTheirFallbacks)
{
    WriteLibrary(QStringLiteral("QUARDEF"), 7);
    TSGN_SymReg reg(Syslib());
    const QString none = QStringLiteral("NOTLOADED");
    EXPECT_EQ(reg.GetSymbolCount(none), 0);
    EXPECT_EQ(reg.GetSymbolName(none, 0), QString());
    EXPECT_EQ(reg.GetSymbolIndexByName(none, QStringLiteral("Well")), -1);
    // Here -1 means that the library is not loaded. Once it is loaded, an unknown number gives 0
    // instead, so the two cases can be told apart.
    EXPECT_EQ(reg.GetSymbolIndexByNumber(none, 7), -1);
    EXPECT_EQ(reg.GetSymbolNumberByIndex(none, 0), -1);

    // The file is named in upper case and asked for in lower case, so both the search for the file
    // and the later lookup have to ignore case.
    reg.LoadSymbolLib(QStringLiteral("quardef"), false);
    const QString lib = QStringLiteral("QUARDEF");
    EXPECT_EQ(reg.FindSymbolLib(lib)->Descriptor(), u"quardef");  // the name it was loaded by
    EXPECT_EQ(reg.GetSymbolCount(lib), 1);
    EXPECT_EQ(reg.GetSymbolIndexByNumber(lib, 7), 0);
    EXPECT_EQ(reg.GetSymbolIndexByNumber(lib, 8), 0);  // absent: the first symbol
    EXPECT_EQ(reg.GetSymbolIndexByName(lib, QStringLiteral("WELL")), 0);
    EXPECT_EQ(reg.GetSymbolIndexByName(lib, QStringLiteral("Pit")), -1);
    // The library has one symbol, so position 1 is the first one out of range.
    EXPECT_EQ(reg.GetSymbolName(lib, 1), QString());
    EXPECT_EQ(reg.GetSymbolNumberByIndex(lib, 1), -1);
}

TEST_F(SymbolRegistry, LoadingOnceRefreshingStoringAndFailing)
{
    WriteLibrary(QStringLiteral("QUARDEF"), 7);
    TSGN_SymReg reg(Syslib());
    reg.LoadSymbolLib(QStringLiteral("QUARDEF"), false);
    // Only the first of the three loads adds a library: this one differs in case alone and the
    // next has an empty name. Four built-ins and one file make 5.
    reg.LoadSymbolLib(QStringLiteral("Quardef"), false);
    reg.LoadSymbolLib(QString(), false);
    EXPECT_EQ(reg.LoadedCount(), 5);

    // A corrupt file raises 1614 with its cause and changes nothing.
    QFile bad(FileOf(QStringLiteral("BAD.SYM")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a symbol library");
    bad.close();
    try {
        reg.LoadSymbolLib(QStringLiteral("BAD"), false);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("The signature/symbol table BAD could not be loaded.")));
        // The sentence with the name BAD is 51 characters long, so a text of more than 55 has to
        // carry something besides it.
        EXPECT_GT(text.size(), 55) << text.toStdString();  // the cause comes with it
    }
    EXPECT_EQ(reg.LoadedCount(), 5);
    EXPECT_EQ(reg.FindSymbolLib(QStringLiteral("BAD")), nullptr);
    EXPECT_NO_THROW(reg.LoadSymbolLib(QStringLiteral("BAD"), true));
    EXPECT_THROW(reg.LoadSymbolLib(QStringLiteral("MISSING"), false), EQuarvoError);
    // A name is a plain file name: no way out of the folder.
    WriteLibrary(QStringLiteral("../OUT"), 1);
    EXPECT_THROW(reg.LoadSymbolLib(QStringLiteral("../OUT"), false), EQuarvoError);
    EXPECT_EQ(reg.LoadedCount(), 5);

    // Replaced by a new library, stored, unloaded and loaded again.
    QuarvoPtr<TYClass_SymbolLib> fresh = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    qint32 line = 0;
    fresh->CreateFromASCII({QStringLiteral("[Pit#9]"), QStringLiteral("Line=0,0,100,100")}, QString(), line);
    reg.RefreshSymbolLib(QStringLiteral("QUARDEF"), std::move(fresh));
    EXPECT_EQ(reg.LoadedCount(), 5);
    EXPECT_EQ(reg.GetSymbolNumberByIndex(QStringLiteral("QUARDEF"), 0), 9);
    // Stores over the file that held Well. After unloading, the name Pit can only come from the
    // disk, which proves that the replaced library was the one saved.
    reg.StoreSymbolLib(QStringLiteral("QUARDEF"), FileOf(QStringLiteral("QUARDEF.SYM")));
    reg.UnLoadSymbolLib(QStringLiteral("QUARDEF"));
    EXPECT_EQ(reg.FindSymbolLib(QStringLiteral("QUARDEF")), nullptr);
    reg.LoadSymbolLib(QStringLiteral("QUARDEF"), false);
    EXPECT_EQ(reg.GetSymbolName(QStringLiteral("QUARDEF"), 0), u"Pit");
}

TEST_F(SymbolRegistry, StartUpStepNeedsTheDefaultLibrary)
{
    // Without QUARDEF in the folder the step raises, and no registry may be installed.
    EXPECT_THROW(CreateQuarvoSymReg(Syslib()), EQuarvoError);
    EXPECT_EQ(QuarvoSymReg(), nullptr);
    WriteLibrary(QStringLiteral("QUARDEF"), 7);
    CreateQuarvoSymReg(Syslib());
    ASSERT_NE(QuarvoSymReg(), nullptr);
    EXPECT_EQ(QuarvoSymReg()->GetSymbolCount(QStringLiteral("QUARDEF")), 1);
    // Library files come before the built-in names in the list, so the only file is first.
    EXPECT_EQ(QuarvoSymReg()->SYM_List().first(), u"QUARDEF");
    FreeQuarvoSymReg();
    EXPECT_EQ(QuarvoSymReg(), nullptr);
}

}  // namespace
