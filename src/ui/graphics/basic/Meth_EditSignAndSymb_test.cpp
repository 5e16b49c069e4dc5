/*
 * Tests the library editor, the fill-pattern import and the CGM export against real files in a
 * temporary tree. LibraryMethods adds a sign node and a symbol node to the graphic fixture, and
 * PatternImport adds a folder of template graphics. A typical test writes a source, opens the
 * window on a node through the helper, calls the click handlers directly and then checks the file,
 * the picker and the recorded dialogs. Because the handlers are called directly, their exceptions
 * reach the test and not the error dialog. Dialogs.Answer has to be set before the call that asks.
 */
#include "ui/graphics/basic/Meth_EditSignAndSymb.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/users/UsersTestSupport.h"
#include "graphics/basic/IQuarvoFillPatternTemplate.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/basic/GraphicWidgetsTestFixture_test.h"
#include "ui/graphics/basic/Meth_ExportCGMSymbols.h"
#include "ui/graphics/basic/Meth_ImportFillPatterns.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

// A template graphic of the tests, registered under the graphic document's
// class ID: its stored text is the fill sign's definition.
#define TTestPatternGraphic_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, Definition, SetDefinition, "Definition")

// Its definition is a streamed property, so a template written to a file by one object comes back
// with its text when the import loads it.
class TTestPatternGraphic : public TY_Quarvo, public IQuarvoFillPatternTemplate {
    QUARVO_CLASS(TTestPatternGraphic, TY_Quarvo)
    QUARVO_ITEMS(TTestPatternGraphic)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    bool AppendFillSignDefinition(QStringList& Lines) override
    {
        // False stands for a graphic without a pattern; the import then still lists the file but
        // does not count it as a source of a sign.
        if (Definition().isEmpty()) return false;
        Lines << Definition().split(u'\n');
        return true;
    }
};
QUARVO_CLASS_IMPL(TTestPatternGraphic)
QUARVO_ITEMS_IMPL(TTestPatternGraphic)

namespace {

// A file that cannot be opened gives empty bytes, so a comparison with earlier, non-empty content
// also fails when the file has vanished.
QByteArray ReadAll(const QString& File)
{
    QFile f(File);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Needs the byte-order mark and returns an empty string without it, so the text checks also prove
// the mark. Six bytes give (6 - 2) / 2 = 2 characters.
QString Utf16(const QByteArray& Bytes)
{
    if (!Bytes.startsWith("\xFF\xFE")) return QString();
    return QString(reinterpret_cast<const QChar*>(Bytes.constData() + 2), (Bytes.size() - 2) / 2);
}

class LibraryMethods : public GraphicWidgetsFixture {
protected:
    LibraryMethods()
    {
        // The edit right is on by default here; without it the editor, Save and Create are
        // disabled.
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        Tree.MakeFolder(QStringLiteral("SOURCE"));
        Sign = TY_Quarvo::CreateRoot<TYOMSY_Sign>();
        // MYSIGNS has no compiled library yet, so a file of that name in SYSLIB proves the
        // creation. The symbol node instead names QUARDEF, which the base fixture has already
        // compiled.
        Sign->SgnDesc = QStringLiteral("MYSIGNS");
        Sign->PhysFileName = Tree.Path(QStringLiteral("SOURCE/MYSIGNS.SGA"));
        Symbol = TY_Quarvo::CreateRoot<TYOMSY_Symbol>();
        Symbol->SymDesc = QStringLiteral("QUARDEF");
        Symbol->PhysFileName = Tree.Path(QStringLiteral("SOURCE/QUARDEF.SYA"));
    }
    void WriteSource(const QStringList& Lines) { WriteSignSourceFile(Sign->PhysFileName, Lines); }
    // The editor bound to the sign node.
    std::unique_ptr<TMethEditSignAndSymb> OpenEditor()
    {
        // The order is fixed: Initialize before the node is used, and SetYOMClass before
        // PrepareNode, which reads the node from the form. The fixture keeps the node, so the
        // editor must not outlive the test.
        auto editor = std::make_unique<TMethEditSignAndSymb>();
        editor->Initialize();
        editor->SetYOMClass(Sign.get());
        EXPECT_TRUE(editor->PrepareNode());
        return editor;
    }
    // Members are constructed before the constructor's body, so the installation is in place when
    // the body changes the configuration.
    UsersTest::ScopedInstallation Installation;
    RecordingDialogs Dialogs;
    QuarvoPtr<TYOMSY_Sign> Sign;
    QuarvoPtr<TYOMSY_Symbol> Symbol;
};

QStringList TwelveSigns()
{
    QStringList lines{QStringLiteral("; my signs")};
    for (int n = 1; n <= 12; ++n)
        lines << QStringLiteral("[Sign %1#%1][TYP1A][$FFFFFF]").arg(n)
              << QStringLiteral("FullCircle=0,0,%1").arg(n % 5 + 1);
    return lines;
}

TEST_F(LibraryMethods, AnEmptySourceShowsTheBuiltInLibrary)
{
    // No signs compile from this, so the preview falls back to the built-in table, which has a
    // single entry.
    WriteSource({});
    auto editor = OpenEditor();
    EXPECT_EQ(editor->SignBox->GetSignTable(), u"$TSISYTB");
    EXPECT_EQ(editor->SignBox->SgnStyle(), sbsVector);
    EXPECT_EQ(editor->SignBox->EntryCount(), 1);
    EXPECT_EQ(editor->CaptionPanel->text(), QStringLiteral("  ") + Sign->PhysFileName);
    EXPECT_EQ(editor->GetHelpID(), 2172);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(editor->EditMemo->LineNumberText(7), u"007");
}

TEST_F(LibraryMethods, APreviewShowsTheCompiledSignsAndAnErrorItsLine)
{
    WriteSource(TwelveSigns());
    auto editor = OpenEditor();
    EXPECT_EQ(editor->SignBox->GetSignTable(), u"TEMPSGND");
    EXPECT_EQ(editor->SignBox->EntryCount(), 12);

    QStringList broken = TwelveSigns().mid(0, 16);  // header, then signs 1 to 7 and the header of 8
    broken << QStringLiteral("NoSuchCommand=1,2,3");
    ASSERT_EQ(broken.size(), 17);
    editor->EditMemo->setPlainText(broken.join(u'\n'));
    EXPECT_ANY_THROW(editor->BtShowClick());
    EXPECT_EQ(editor->EditMemo->CurrentLine(), 17);
    // The good preview from opening must not stay beside the broken text.
    EXPECT_EQ(editor->SignBox->GetSignTable(), u"$TSISYTB");
}

TEST_F(LibraryMethods, ADoubleClickJumpsToTheSignsHeader)
{
    WriteSource(TwelveSigns());
    auto editor = OpenEditor();
    editor->SignBox->SetSgnIndex(11);
    editor->SignBoxSgnDblClick();
    EXPECT_EQ(editor->EditMemo->CurrentLine(), 24);
    EXPECT_TRUE(
        editor->EditMemo->textCursor().block().text().endsWith(QStringLiteral("#12][TYP1A][$FFFFFF]")));
}

TEST_F(LibraryMethods, SaveWritesUtf16AndReportsIt)
{
    WriteSource(TwelveSigns());
    auto editor = OpenEditor();
    // The umlaut lies outside ASCII, so a narrower encoding would show in the comparison.
    editor->EditMemo->appendPlainText(QStringLiteral("; Ton und Schluff, grün"));
    ASSERT_TRUE(editor->EditMemo->document()->isModified());
    editor->BTSaveClick();
    const QString saved = Utf16(ReadAll(Sign->PhysFileName));
    EXPECT_TRUE(saved.endsWith(QStringLiteral("\r\n; Ton und Schluff, grün")));
    EXPECT_FALSE(editor->EditMemo->document()->isModified());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].endsWith(QStringLiteral("The file %1 was saved.").arg(Sign->PhysFileName)));

    // A folder that is not there: the error, no report.
    Sign->PhysFileName = Tree.Path(QStringLiteral("gone/MYSIGNS.SGA"));
    // The source cannot be opened for writing, and the throw comes before the report, so the count
    // of dialogs stays at 1.
    EXPECT_ANY_THROW(editor->BTSaveClick());
    EXPECT_EQ(Dialogs.Shown.size(), 1);
}

TEST_F(LibraryMethods, CreateCompilesIntoTheSystemLibraryFolder)
{
    WriteSource(TwelveSigns());
    auto editor = OpenEditor();
    // The line break makes two blocks, a header and its command, and marks the text as changed.
    editor->EditMemo->appendPlainText(QStringLiteral("[Sign 13#13][TYP1A][$FFFFFF]\nFullCircle=0,0,2"));
    // No lets the node be left but does not save, and a library is created from saved text only.
    Dialogs.Answer = mrNo;
    editor->BtASCClick();
    const QString library = Syslib() + QStringLiteral("MYSIGNS.SGN");
    EXPECT_FALSE(QFile::exists(library)) << "unsaved changes answered No create nothing";
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains(QStringLiteral("Save changes ?")));

    Dialogs.Answer = mrYes;
    editor->BtASCClick();
    EXPECT_TRUE(QFile::exists(library));
    EXPECT_TRUE(QuarvoSgnReg()->SGN_List().contains(QStringLiteral("MYSIGNS")));
    // 13 and not 12: the appended sign was saved and compiled as well.
    EXPECT_EQ(QuarvoSgnReg()->GetSignCount(QStringLiteral("MYSIGNS")), 13);
    EXPECT_EQ(editor->SignBox->GetSignTable(), u"MYSIGNS");
    // The question comes first and the report after it, so the report is the last entry.
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(QStringLiteral("The fill file %1 was created.").arg(library)));
}

TEST_F(LibraryMethods, WithoutTheSystemEditRightOnlyThePreviewWorks)
{
    // Has to be off before the editor opens, because PrepareNode sets the controls from it.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    WriteSource(TwelveSigns());
    auto editor = OpenEditor();
    EXPECT_FALSE(editor->EditMemo->isEnabled());
    EXPECT_FALSE(editor->BTSave->isEnabled());
    EXPECT_FALSE(editor->BtASC->isEnabled());
    EXPECT_TRUE(editor->BtShow->isEnabled());
    EXPECT_TRUE(editor->SignBox->isEnabled());
    // The preview goes to the registry under the temporary name and writes no file, so it needs no
    // edit right.
    editor->BtShowClick();
    EXPECT_EQ(editor->SignBox->GetSignTable(), u"TEMPSGND");

    editor->ClearMethod();
    EXPECT_FALSE(editor->BtShow->isEnabled());
    EXPECT_EQ(editor->EditMemo->toPlainText(), QString());
}

TEST_F(LibraryMethods, LeavingAChangedSourceAsks)
{
    WriteSource(TwelveSigns());
    auto editor = OpenEditor();
    EXPECT_TRUE(editor->CanChangeNode(true));
    // A lone semicolon is enough to mark the text as changed.
    editor->EditMemo->appendPlainText(QStringLiteral(";"));
    EXPECT_FALSE(editor->CanChangeNode(false)) << "no question may be asked";
    Dialogs.Answer = mrCancel;
    EXPECT_FALSE(editor->CanChangeNode(true));
    // No permits the leaving but keeps the text marked as changed, so the Yes below still has
    // something to save.
    Dialogs.Answer = mrNo;
    EXPECT_TRUE(editor->CanDestroyMethod());
    Dialogs.Answer = mrYes;
    EXPECT_TRUE(editor->CanChangeNode(true));
    EXPECT_FALSE(editor->EditMemo->document()->isModified());
    // The line appended above is now the last one in the file, with no line break after it.
    EXPECT_TRUE(Utf16(ReadAll(Sign->PhysFileName)).endsWith(QStringLiteral("\r\n;")));
}

TEST_F(LibraryMethods, TheMethodsAreRegisteredForTheirIdents)
{
    RegisterQuarvoGraphicsBasicMethods();
    for (TMethodIdent ident : {CWT_EditSgn, CWT_ImportSig, CWT_ExportCGMSymbols})
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << int(ident);
}

// ---- The fill-pattern import -----------------------------------------------------------------------

// A cancel button pressed before the second file.
class TCancellingWindow : public IQuarvoActionWindow {
public:
    // Grows with each announced file, and CancelFlag reports the cancel as soon as the first one
    // is counted. The other overrides only satisfy the interface.
    int Texts = 0;
    void Start(quint32, int, quint8) override {}
    void SetActionTxtInc(const QString&) override { ++Texts; }
    void Stop() override {}
    bool CancelFlag() const override { return Texts >= 1; }
    void SetCancelFlag() override {}
    bool IsVisible() const override { return false; }
    void SetActionRes(quint32) override {}
    void SetLBCCaption(const QString&) override {}
    void CheckShowHandCancel(bool) override {}
    void SetWebBarMax(qint64) override {}
    void SetWebBarPosition(qint64) override {}
    void SetWebBarLabelCaption(const QString&) override {}
    void SetWebStandAlone() override {}
    void ResetWebStandAlone() override {}
    void Start(const QString&, int, quint8) override {}
    void StartCaptureMain(const QString&, int, quint8) override {}
    void StartCaptureMain(quint32, int, quint8) override {}
    void StopCaptureMain() override {}
    void StopAll() override {}
    int Max() const override { return 0; }
    void SetMax(int) override {}
    int Position() const override { return 0; }
    void SetPosition(int) override {}
    void SetActionTxt(const QString&) override {}
    void SetActionResInc(quint32) override {}
    void IncProgressPosition() override {}
    qint64 WebBarMax() const override { return 0; }
};

class PatternImport : public LibraryMethods {
protected:
    PatternImport() { Tree.MakeFolder(QStringLiteral("TEMPLATES")); }
    // Saved through the class's own streaming, so loading the file again needs the class to be
    // registered.
    void WriteTemplate(const QString& Name, const QString& Definition)
    {
        QuarvoPtr<TTestPatternGraphic> graphic = TY_Quarvo::CreateRoot<TTestPatternGraphic>();
        graphic->SetDefinition(Definition);
        graphic->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("TEMPLATES/") + Name));
    }
    std::unique_ptr<TImportPatterns> OpenImport()
    {
        auto import = std::make_unique<TImportPatterns>();
        import->Initialize();
        import->SetYOMClass(Sign.get());
        EXPECT_TRUE(import->PrepareNode());
        // Without a source folder the import cannot be started; SetSourceDir below provides it.
        EXPECT_FALSE(import->ButtonOK->isEnabled());
        import->SetSourceDir(Tree.Path(QStringLiteral("TEMPLATES")));
        return import;
    }
};

TEST_F(PatternImport, AFolderWithoutGraphicsGivesTheHeaderAndTheEmptySign)
{
    auto import = OpenImport();
    EXPECT_TRUE(import->ButtonOK->isEnabled());
    Dialogs.Answer = mrYes;
    import->ButtonOKClick();
    const QStringList lines = Utf16(ReadAll(Sign->PhysFileName)).split(QStringLiteral("\r\n"));
    // The lines before the first template: the source folder, a comment and the empty sign are
    // checked below. A test with templates therefore looks from index 5 on.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral(";Source: ") + Tree.Path(QStringLiteral("TEMPLATES")));
    EXPECT_TRUE(lines[1].startsWith(u';'));
    EXPECT_EQ(lines[3], u"[Empty#0][TYPNULL][$00FFFFFF]");
    // Two dialogs: the question answered with Yes, then the report with the counts.
    ASSERT_EQ(Dialogs.Shown.size(), 2);
    EXPECT_TRUE(Dialogs.Shown[1].contains(QStringLiteral("0 from 0 graphic files")));
    EXPECT_EQ(import->result(), QDialog::Accepted);
}

TEST_F(PatternImport, EachTemplateAddsItsDefinition)
{
    RegisterQuarvoClass<TTestPatternGraphic>(kFillPatternTemplateClassID);
    // B is written before A, yet the result below lists A first, so the order comes from the names
    // and not from the writing.
    WriteTemplate(QStringLiteral("B.YGF"), QString());
    WriteTemplate(QStringLiteral("A.YGF"), QStringLiteral("[Sand#2][TYP1A][$80E0FF]\nFullCircle=0,0,3"));
    auto import = OpenImport();
    Dialogs.Answer = mrYes;
    import->ButtonOKClick();
    const QStringList lines = Utf16(ReadAll(Sign->PhysFileName)).split(QStringLiteral("\r\n"));
    // B has no definition and leaves just its name and a blank line, which is why the report
    // counts 1 from 2.
    EXPECT_EQ(lines.mid(5), (QStringList{QStringLiteral(";A.YGF"), QStringLiteral("[Sand#2][TYP1A][$80E0FF]"),
                                         QStringLiteral("FullCircle=0,0,3"), QString(),
                                         QStringLiteral(";B.YGF"), QString()}));
    EXPECT_TRUE(Dialogs.Shown.last().contains(QStringLiteral("1 from 2 graphic files")));

    // The written source compiles in the editor.
    auto editor = OpenEditor();
    // The empty sign from the header part and Sand make two entries.
    EXPECT_EQ(editor->SignBox->EntryCount(), 2);
}

TEST_F(PatternImport, FailuresAndCancelWriteNothing)
{
    WriteSource({QStringLiteral("; the old source")});
    // Kept as bytes, so a rewrite with the same text but another encoding would show too.
    const QByteArray old = ReadAll(Sign->PhysFileName);
    Tree.WriteFile(QStringLiteral("TEMPLATES/A.YGF"), QByteArray("a graphic"));
    auto import = OpenImport();
    Dialogs.Answer = mrNo;
    import->ButtonOKClick();
    EXPECT_EQ(ReadAll(Sign->PhysFileName), old) << "not confirmed";

    Dialogs.Answer = mrYes;
    // The template's class is not registered yet, so loading fails and the error passes out of the
    // click handler.
    const QStringList lines = QuarvoErrorLinesOf([&] { import->ButtonOKClick(); });
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("Class 135 not found."))) << "no graphic class yet";
    EXPECT_EQ(ReadAll(Sign->PhysFileName), old);

    RegisterQuarvoClass<TTestPatternGraphic>(kFillPatternTemplateClassID);
    WriteTemplate(QStringLiteral("A.YGF"), QStringLiteral("[Sand#2][TYP1A][$80E0FF]"));
    // A.YGF is valid by now and B.YGF is not, so the failure comes after one good file and the old
    // source must still survive.
    Tree.WriteFile(QStringLiteral("TEMPLATES/B.YGF"), QByteArray("broken"));
    EXPECT_ANY_THROW(import->ButtonOKClick());
    EXPECT_EQ(ReadAll(Sign->PhysFileName), old) << "a template that cannot be loaded";

    // Both files have to be loadable from here on, or an error would end the import and not the
    // cancel.
    QFile::remove(Tree.Path(QStringLiteral("TEMPLATES/B.YGF")));
    WriteTemplate(QStringLiteral("B.YGF"), QString());
    TCancellingWindow window;
    SetQuarvoActionWindow(&window);
    import->ButtonOKClick();
    // The window is a local object, so the global pointer must be cleared before it goes.
    SetQuarvoActionWindow(nullptr);
    // One text means that the second file was not begun.
    EXPECT_EQ(window.Texts, 1);
    EXPECT_EQ(ReadAll(Sign->PhysFileName), old) << "cancelled after the first file";
    EXPECT_NE(import->result(), QDialog::Accepted);
}

TEST_F(LibraryMethods, TheCGMExportWritesOneFilePerSymbol)
{
    TMeth_ExportCGMSymbols exporter;
    exporter.Initialize();
    // A sign node is refused first; the same window then accepts the symbol node.
    exporter.SetYOMClass(Sign.get());
    EXPECT_FALSE(exporter.PrepareNode()) << "symbol libraries only";
    exporter.SetYOMClass(Symbol.get());
    ASSERT_TRUE(exporter.PrepareNode());
    exporter.ButtonOKClick();
    const QString folder = QuarvoCGMFolder();
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    // The fixture's library has the symbols 1 and 2, and a file name is the library's name with
    // the number padded to five digits.
    EXPECT_EQ(files, (QStringList{QStringLiteral("QUARDEF_00001.cgm"), QStringLiteral("QUARDEF_00002.cgm")}));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains(QStringLiteral("The export is complete.")));
    EXPECT_EQ(exporter.result(), QDialog::Accepted);
}

}  // namespace
