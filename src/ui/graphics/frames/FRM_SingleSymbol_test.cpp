// The symbol frame over the symbol of a graphic symbol and a symbol
// registry on a folder of its own (a small library, one that cannot be
// read, and the built-in ones), and the user palette frame.
#include "ui/graphics/frames/FRM_SingleSymbol.h"

#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>

using namespace GraphicEditorTest;

namespace {

TEST(SymbolFrameRules, AnglesAndLibraries)
{
    // Covers plain scaling, rounding to the nearest tenth (45.54 to 455), and both limits, with
    // values on and beyond them.
    const std::pair<double, quint16> angles[] = {{45, 450}, {45.54, 455}, {-5, 0}, {360, 3600}, {400, 3600}};
    for (const auto& [degrees, stored] : angles)
        EXPECT_EQ(GrfSymbolAngleStored(degrees), stored) << degrees;
    // Written in lower case to show that case does not matter.
    EXPECT_TRUE(GrfIsBuiltInSymbolLibrary(QStringLiteral("$sampletypes")));
    EXPECT_FALSE(GrfIsBuiltInSymbolLibrary(QStringLiteral("$Groundwater")));
    EXPECT_FALSE(GrfSymbolLibraryUsesAngle(QStringLiteral("$Groundwater")));
    EXPECT_FALSE(GrfSymbolLibraryUsesAngle(QStringLiteral("$Consistency")));
    EXPECT_TRUE(GrfSymbolLibraryUsesAngle(QStringLiteral("QUARDEF")));
}

// Gives each test a registry over a temporary folder and a symbol set to number 4 of "QUARDEF" at
// 45.5 degrees. The registry is global, so it is created in the constructor and freed in the
// destructor, and must not be used outside a test's lifetime.
class SymbolFrames : public GrfFramesTest::FrameHostFixture {
protected:
    SymbolFrames()
    {
        QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        qint32 line = 0;
        // The numbers 1 and 4 leave a gap on purpose: number 4 sits at position 1, so a mix-up of
        // number and position shows in the tests.
        lib->CreateFromASCII({QStringLiteral("[Circle#1]"), QStringLiteral("Circle=50,50,40"),
                              QStringLiteral("[Cross#4]"), QStringLiteral("Line=10,50,90,50"),
                              QStringLiteral("Line=50,10,50,90")},
                             QStringLiteral("QUARDEF"), line);
        lib->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("QUARDEF.SYM")));
        // Has the name of a library but no library content, so that it can be chosen in the list
        // and then fails to load.
        QFile broken(Dir.filePath(QStringLiteral("BROKEN.SYM")));
        EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a symbol library");
        broken.close();
        // Both files are written before the registry is created over their folder. The slash is
        // added because the path of the temporary folder ends without one.
        CreateQuarvoSymReg(Dir.path() + QLatin1Char('/'));
        QuarvoSymReg()->LoadSymbolLib(QStringLiteral("QUARDEF"), false);
        Symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
        Symbol->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
        Symbol->SymbolDefs()->SetIndex(4);
        // Not a whole degree, so that a test can see the tenths dropped in the display.
        Symbol->SymbolDefs()->SetSymbolAngle(455);
    }
    // The body runs before the members are destroyed, so the folder still exists while the
    // registry is freed.
    ~SymbolFrames() override { FreeQuarvoSymReg(); }
    // Binds the symbol first and fills the controls after that, since FillEdits does nothing
    // without a symbol.
    std::unique_ptr<TYFRM_SingleSymbol> Frame()
    {
        auto frame = std::make_unique<TYFRM_SingleSymbol>();
        frame->SetPropertyClassObject(Symbol->SymbolDefs(), &Host);
        frame->SetupEdits();
        Host.Target.Flush();
        return frame;
    }
    void Choose(TYFRM_SingleSymbol& Frame, const QString& Library)
    {
        // Setting the index does not emit activated, so the handler is called directly on the next
        // line. An exception from it then reaches the test and not the application's error
        // display.
        Frame.CBSymbTabs->setCurrentIndex(Frame.CBSymbTabs->findText(Library));
        Frame.CBSymbTabsChange();
    }

    QTemporaryDir Dir;
    QuarvoPtr<TYClass_GraphicSymbol> Symbol;
};

TEST_F(SymbolFrames, TheAngleFieldAndTheBarStoreTenthsAndShowEachOther)
{
    auto frame = Frame();
    EXPECT_EQ(frame->EdAngle->IntValue(), 45) << "455 shows whole degrees";
    EXPECT_EQ(frame->TBAngle->value(), 45);
    EXPECT_EQ(frame->TheSymbBox->SgnIndex(), 1) << "symbol 4 is the library's second";
    EXPECT_TRUE(frame->EdAngle->isEnabled());
    EXPECT_EQ(Codes(), std::vector<quint16>{}) << "filling writes nothing back";

    // Typed digit by digit.
    frame->EdAngle->findChild<QLineEdit*>()->setText(QStringLiteral("4"));
    // Each setText counts as an edit: "4" stores 40 and "45" stores 450, which makes two of the
    // three codes expected below. The bar adds the third.
    frame->EdAngle->findChild<QLineEdit*>()->setText(QStringLiteral("45"));
    EXPECT_EQ(Symbol->SymbolDefs()->SymbolAngle(), 450);
    frame->TBAngle->setValue(90);
    EXPECT_EQ(Symbol->SymbolDefs()->SymbolAngle(), 900);
    EXPECT_EQ(frame->EdAngle->IntValue(), 90);
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201, 201}))
        << "the field shown by the bar posts nothing more";

    // Position 0 is symbol number 1 in this library, and the number is what the model must hold.
    frame->TheSymbBox->SetSgnIndex(0);
    frame->TheSymbBoxChange();
    EXPECT_EQ(Symbol->SymbolDefs()->Index(), 1);
    EXPECT_EQ(Codes(), std::vector<quint16>{209});
}

TEST_F(SymbolFrames, ALibraryChangeStartsAtSymbolOneAndAnUnreadableOneKeepsTheOld)
{
    auto frame = Frame();
    try {
        // Has to throw; reaching the line after it is the failure.
        Choose(*frame, QStringLiteral("BROKEN"));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("The signature/symbol table BROKEN could not be loaded.")))
            << e.what();
    }
    // Everything is as before the choice: the library in the model and in the list, number 4, and
    // no change code posted.
    EXPECT_EQ(Symbol->SymbolDefs()->SymbTab(), u"QUARDEF");
    EXPECT_EQ(frame->CBSymbTabs->currentText(), u"QUARDEF");
    EXPECT_EQ(Symbol->SymbolDefs()->Index(), 4);
    EXPECT_EQ(Codes(), std::vector<quint16>{});

    // A built-in library: symbol 1, no angle, and the graphic symbol's
    // tree built again with the symbol selected.
    Choose(*frame, QStringLiteral("$Consistency"));
    EXPECT_EQ(Symbol->SymbolDefs()->SymbTab(), u"$Consistency");
    EXPECT_EQ(Symbol->SymbolDefs()->Index(), 1);
    EXPECT_EQ(frame->TheSymbBox->GetSymbTable(), u"$Consistency");
    // The expected position is asked of the registry, so the test does not depend on the order of
    // the symbols in the built-in library.
    EXPECT_EQ(frame->TheSymbBox->SgnIndex(),
              QuarvoSymReg()->GetSymbolIndexByNumber(QStringLiteral("$Consistency"), 1));
    EXPECT_FALSE(frame->EdAngle->isEnabled());
    EXPECT_FALSE(frame->TBAngle->isEnabled());
    // The host was asked to select the symbol again because the change crossed from an ordinary
    // library to a built-in one.
    EXPECT_EQ(Host.GoToThisNode, Symbol->SymbolDefs());
    EXPECT_EQ(Codes(), std::vector<quint16>{209});
    // Cleared so that the next check sees only what the next choice does.
    Host.GoToThisNode = nullptr;
    Choose(*frame, QStringLiteral("$Sampletypes"));
    EXPECT_EQ(Host.GoToThisNode, nullptr) << "built-in before and after: the tree stays";
    // Leaving the built-in libraries crosses the line again: the angle comes back and the tree is
    // rebuilt.
    Choose(*frame, QStringLiteral("QUARDEF"));
    EXPECT_TRUE(frame->EdAngle->isEnabled());
    EXPECT_EQ(Host.GoToThisNode, Symbol->SymbolDefs());
}

TEST_F(SymbolFrames, TheUserPaletteFrameStoresTheTrimmedNameAndItsOptions)
{
    QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    palette->SetPaletteName(QStringLiteral("Site"));
    // The three options start with known values, so each click below must turn its option into the
    // opposite.
    palette->SetAssignBackColor(false);
    palette->SetAssignSignColor(true);
    palette->SetAssignSymbolOutLine(false);
    TYFRM_UserPalette frame;
    frame.SetPropertyClassObject(palette.get(), &Host);
    frame.SetupEdits();
    Host.Target.Flush();
    EXPECT_EQ(frame.EDName->text(), u"Site");
    EXPECT_TRUE(frame.CBSignColor->isChecked());
    EXPECT_FALSE(frame.CBBackColor->isChecked());
    // One edit with two blanks at the end: they are missing from the stored name, and one code is
    // posted.
    frame.EDName->setText(QStringLiteral("Site 2  "));
    EXPECT_EQ(palette->PaletteName(), u"Site 2");
    EXPECT_EQ(Codes(), std::vector<quint16>{208});
    // The clicks write through to the palette at once, with no further step to apply them.
    frame.CBBackColor->click();
    frame.CBSignOutLine->click();
    frame.CBSignColor->click();
    EXPECT_TRUE(palette->AssignBackColor());
    EXPECT_TRUE(palette->AssignSymbolOutLine());
    EXPECT_FALSE(palette->AssignSignColor());
    EXPECT_EQ(Codes(), std::vector<quint16>{}) << "the options redraw nothing";
}

}  // namespace
