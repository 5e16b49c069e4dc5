// The editor as the main window starts it: method 47 can start once the
// editor is registered, a second start finds the open window, and a file
// handed to the program (code 16) opens in a new tab right of the active
// one, or, without a window yet, in the first page of the new window.
#include "ui/graphics/Quarvo_GraphicEditor.h"

#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QTabWidget>

using namespace GraphicEditorTest;

namespace {

// Puts a real main window around a method handler, databases and a system object. The editor is
// left unregistered here, so each test decides when method 47 becomes available.
class EditorInMainWindow : public GraphicEditorFixture {
protected:
    EditorInMainWindow()
    {
        SetPreviousActiveMethod(CWT_Unknown);
        Handler = std::make_unique<TQuarvoMethodHandler>();
        // Answers 1 at once instead of running the modal form, so no test waits for a user.
        Handler->ModalRunner = [](TQuarvoMethodForm&) { return 1; };
        Handler->RegisterMethodClasses();
        Databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
        System = TY_Quarvo::CreateRoot<TYOMSY_System>();
        OM = std::make_unique<TQuarvoOM>();
        OM->Init_YOMDesign(*Databases, *System, *Handler);
        OM->resize(1200, 800);
        OM->show();
    }
    ~EditorInMainWindow() override
    {
        // The window goes first, because Init_YOMDesign was given the databases, the system and
        // the handler by reference. The editor's registration is taken back after the handler is
        // gone, and events posted on the way are delivered last.
        OM.reset();
        Databases.reset();
        System.reset();
        Handler.reset();
        UnregisterQuarvoGraphicEditor();
        QCoreApplication::sendPostedEvents();
    }
    TGRF_MAIN* Editor() const
    {
        // The cast turns a form of another class into nullptr as well, so a test can assert on the
        // result.
        return dynamic_cast<TGRF_MAIN*>(Handler->Methods().FindMethodForm(CWT_GrfMain));
    }
    void HandFile(const QString& File)
    {
        // Enters through the window's message handling, then delivers what that posted, so a test
        // sees the finished state.
        OM->HandleMainMessage({16, 0, File});
        QCoreApplication::sendPostedEvents();
    }

    std::unique_ptr<TQuarvoMethodHandler> Handler;
    QuarvoPtr<TYOMDB_Databases> Databases;
    QuarvoPtr<TYOMSY_System> System;
    std::unique_ptr<TQuarvoOM> OM;
};

TEST_F(EditorInMainWindow, TheGraphicMethodStartsOnceTheEditorIsRegistered)
{
    EXPECT_FALSE(Handler->CanStartMethod(CWT_GrfMain)) << "no window bound yet";
    RegisterQuarvoGraphicEditor();
    EXPECT_TRUE(Handler->CanStartMethod(CWT_GrfMain));
    TQuarvoMethodForm* first = Handler->GraphicMethodNeeded();
    ASSERT_NE(dynamic_cast<TGRF_MAIN*>(first), nullptr);
    EXPECT_FALSE(Editor()->StartWithQV) << "the detail view";
    EXPECT_EQ(Handler->GraphicMethodNeeded(), first) << "a second start finds the open window";
    // Counting the live forms shows that no extra window was opened, which the equal pointers
    // above could not prove.
    int open = 0;
    for (TQuarvoMethodForm* f : TQuarvoMethodForm::LiveForms())
        open += dynamic_cast<TGRF_MAIN*>(f) != nullptr;
    EXPECT_EQ(open, 1);
}

TEST_F(EditorInMainWindow, AHandedFileOpensInTheFirstPageOrRightOfTheActiveTab)
{
    RegisterQuarvoGraphicEditor();
    const QString first = WriteGraphic(QStringLiteral("first.YGF"));
    const QString second = WriteGraphic(QStringLiteral("second.YLO"), true);
    HandFile(first);
    TGRF_MAIN* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GRFPages().Count(), 1) << "into the first page of the new window";
    EXPECT_EQ(editor->GRFPages().GetGRFPage(first), 0);

    // Leaves two pages with the first one active, so the next file has to land between them: it
    // takes index 1, the new page moves to 2, and the count becomes 3.
    editor->DoFileNew(false);
    editor->PageCt()->setCurrentIndex(0);
    HandFile(second);
    ASSERT_EQ(editor->GRFPages().Count(), 3);
    EXPECT_EQ(editor->GRFPages().GetGRFPage(second), 1) << "right of the active tab";
    EXPECT_EQ(editor->PageCt()->currentIndex(), 1);
    HandFile(first);
    EXPECT_EQ(editor->GRFPages().Count(), 3) << "a file already open is shown, not loaded again";
    EXPECT_EQ(editor->PageCt()->currentIndex(), 0);
}

}  // namespace
