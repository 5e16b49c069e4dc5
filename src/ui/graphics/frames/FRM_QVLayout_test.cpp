// The quick-view layout frame over a small tree (one folder, two layouts of
// an A4 document, ten selected objects) and a registry of its own: the
// quick-settings panel with its separators and save frame, paging through
// the objects, the output destination shared by the layouts, the refused
// drops, the save frame and the error frame. The screenshot run saves the
// frame with its sub-frames.
#include "ui/graphics/frames/FRM_QVLayout.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_GraphicUnitSystems.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace GraphicEditorTest;

namespace {

// Stands in for the quick-view paper-size frame of the page frames.
class TYTestFrm_PaperSizes : public TY3PropertyFrame {
    // The class keeps the Quarvo frame declaration but has no Q_OBJECT, so qobject_cast cannot
    // single it out from its base. The test that needs a concrete frame type casts the unit-system
    // frame instead.
    QUARVO_FRAME(TYTestFrm_PaperSizes)
public:
    explicit TYTestFrm_PaperSizes(QWidget* Parent = nullptr) : TY3PropertyFrame(Parent)
    {
        // The panel is asked for at 260 by 40, so the frames stacked below it have a height to
        // clear when their positions are compared.
        CreateFramePanel(this, 260, 40);
    }
};
QUARVO_FRAME_IMPL(TYTestFrm_PaperSizes)

const TQuarvoFrameTableRow kRows[] = {
    {"TYFrame_QVC_PaperSizes", "TYTestFrm_PaperSizes"},
    {"TYClass_GraphicUnitSystems", "TYFRM_GraphicUnitSystems"},
    {"TYClass_QVC_XAxisRange", "TYFRM_QVC_AxisRangeBase"},
    {"TYClass_QVC_SiteplanScale", "TYFRM_QVC_SiteplanScale"},
};

// Each test gets a fresh tree and a registry of its own, so the sub-frames that appear depend on
// the four pairs registered here and on nothing the program registers elsewhere. The host that
// receives the change codes comes from the base fixture.
class QVLayoutFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    QVLayoutFrameTest() : Registry(kRows)
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        // The unit systems are created before the tree and freed after it; the destructor keeps
        // the reverse order.
        CreateQuarvoUnitSystems(SettingsDir.path());
        // The page's sizes, marked as the quick view's choice, name the quick
        // setting's key.
        EXPECT_TRUE(
            Registry.RegisterClass(&TYFrame_QVC_PaperSizes::QClass, &TYTestFrm_PaperSizes::QFrameClass));
        EXPECT_TRUE(Registry.RegisterClass(&TYClass_GraphicUnitSystems::QClass,
                                           &TYFRM_GraphicUnitSystems::QFrameClass));
        EXPECT_TRUE(
            Registry.RegisterClass(&TYClass_QVC_XAxisRange::QClass, &TYFRM_QVC_AxisRangeBase::QFrameClass));
        EXPECT_TRUE(Registry.RegisterClass(&TYClass_QVC_SiteplanScale::QClass,
                                           &TYFRM_QVC_SiteplanScale::QFrameClass));
        // Tree owns everything below it. Folder and the layouts that AddLayout returns are plain
        // pointers into it and are valid only until Tree is reset.
        Tree = TY_Quarvo::CreateRoot<TYClass_QVLayouts>();
        Folder = Tree->LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
        // Identifiers count from 0 and visible names from 1, so list row 3 is OBJ3 with the name
        // "Borehole 4". Ten objects are enough to page by four with a short last page.
        for (int i = 0; i < 10; ++i) {
            auto* object = Tree->YOMObjects()->Objects()->AddClassToCollection<TYClass_YQResultObject>();
            object->SetObjectIdentValue(QStringLiteral("OBJ%1").arg(i));
            object->SetVisName(QStringLiteral("Borehole %1").arg(i + 1));
        }
    }
    ~QVLayoutFrameTest() override
    {
        // Members are destroyed only after the destructor's body has run, so without this explicit
        // reset the tree would outlive the unit systems freed in the next line.
        Tree.reset();
        FreeQuarvoUnitSystems();
    }

    // A layout of an A4 document; with settings, the paper sizes and unit
    // systems are quick settings and the layout offers three classes, the
    // last without a frame.
    TYClass_QVLayout* AddLayout(bool WithSettings)
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument(true);
        AddRectangle(*doc, {200, 200, 1800, 1200}, WinRGB(220, 230, 200));
        TYClass_QVLayout* layout = Folder->AddLayout();
        layout->ReplaceGraphic(*doc, nullptr);
        if (WithSettings) {
            // The settings go on the layout's own graphic and not on the local document, because
            // the frame reads them through the layout.
            TYClass_Graphic* g = layout->Graphic();
            g->GraphicPage()->PageParams()->SetAllowQuickConfig(true);
            g->GraphicUnitSystems()->SetAllowQuickConfig(true);
            TYClass_QVConfigs* configs = QViewConfig(*g)->QVConfigs();
            // The order fixes the bevel names: the axis range has index 0 and gives "_BV0", the
            // siteplan scale has index 1 and gives "_BV1". The map rotation at index 2 is missing
            // from the registry, so it adds neither a frame nor a bevel.
            configs->AddClassToCollection<TYClass_QVC_XAxisRange>();
            configs->AddClassToCollection<TYClass_QVC_SiteplanScale>();
            configs->AddClassToCollection<TYClass_QVC_MapRotation>();
        }
        return layout;
    }
    std::unique_ptr<TYFRM_QVLayout> Frame(TYClass_QVLayout* Layout)
    {
        auto frame = std::make_unique<TYFRM_QVLayout>();
        // The registry is set before the object and before SetupEdits, so sub-frames built in
        // either step are looked up in the test's registry and not in the program's.
        frame->SetFrameClasses(&Registry);
        frame->SetPropertyClassObject(Layout, &Host);
        frame->SetupEdits();
        return frame;
    }
    static QStringList ChildNames(const QWidget* Panel)
    {
        QStringList names;
        // Qt keeps children in the order they were created, so the names also show the order in
        // which the panel was built. Children that are not widgets are skipped.
        for (const QObject* child : Panel->children())
            if (child->isWidgetType()) names << child->objectName();
        return names;
    }

    TQuarvoFrameClasses Registry;
    QuarvoPtr<TYClass_QVLayouts> Tree;
    TYClass_QVLayoutFolder* Folder = nullptr;
    // Takes the place of the real message boxes; a test sets Answer before it triggers a question.
    RecordingDialogs Dialogs;
};

TEST_F(QVLayoutFrameTest, SeparatorsStandOnlyBeforeTheClassFrames)
{
    auto frame = Frame(AddLayout(true));
    const QStringList names = ChildNames(frame->PNSubFrames);
    EXPECT_EQ(names, (QStringList{QStringLiteral("SubFrameTYClass_PaperSizes"),
                                  QStringLiteral("SubFrameTYClass_GraphicUnitSystems"),
                                  QStringLiteral("_BV0"), QStringLiteral("SubFrameTYClass_QVC_XAxisRange"),
                                  QStringLiteral("_BV1"), QStringLiteral("SubFrameTYClass_QVC_SiteplanScale"),
                                  QStringLiteral("SubFrameSaveQVC")}))
        << names.join(QLatin1Char(',')).toStdString();
    // Five frames against seven names: the two bevels are children of the panel but are not
    // entered in SubFrames.
    ASSERT_EQ(frame->SubFrames().size(), 5);
    // Each below the last, the bevels 3 pixels high between them.
    for (int i = 1; i < frame->SubFrames().size(); ++i)
        EXPECT_GE(frame->SubFrames()[i]->y(),
                  frame->SubFrames()[i - 1]->y() + frame->SubFrames()[i - 1]->height());
    auto* bevel = frame->PNSubFrames->findChild<QWidget*>(QStringLiteral("_BV1"));
    ASSERT_TRUE(bevel);
    EXPECT_EQ(bevel->height(), 3);
    EXPECT_EQ(bevel->width(), frame->PNSubFrames->width());
    EXPECT_TRUE(frame->LBNoSettings->isHidden());
    auto* units = qobject_cast<TYFRM_GraphicUnitSystems*>(frame->SubFrames()[1]);
    ASSERT_TRUE(units);
    EXPECT_TRUE(units->IsQuickLayout()) << "the layout of the quick view is a quick layout";
    // The panel ends exactly at the lower edge of the save frame, which shows that the save frame
    // comes last and that no gap is left below it.
    EXPECT_EQ(frame->PNSubFrames->height(), frame->SaveFrame()->y() + frame->SaveFrame()->height());
}

TEST_F(QVLayoutFrameTest, WriteProtectedSettingsShowNoSaveFrameAndNoneShowTheHint)
{
    TYClass_QVLayout* layout = AddLayout(true);
    QViewConfig(*layout->Graphic())->SetSaveQVWriteProtect(true);
    auto frame = Frame(layout);
    // The count stays at five: write protection does not leave the save frame out, it only folds
    // it to height 0 and hides it. Code that walks SubFrames must expect such an entry.
    EXPECT_EQ(frame->SubFrames().size(), 5);
    ASSERT_TRUE(frame->SaveFrame());
    EXPECT_EQ(frame->SaveFrame()->height(), 0);
    // The test asks isHidden because the window is never shown; isVisible would be false here for
    // every child and prove nothing.
    EXPECT_TRUE(frame->SaveFrame()->isHidden());

    // With no quick setting at all the save frame is not even created, so SaveFrame() is null
    // here, unlike in the protected case above.
    auto bare = Frame(AddLayout(false));
    EXPECT_TRUE(bare->SubFrames().isEmpty());
    EXPECT_FALSE(bare->SaveFrame());
    EXPECT_FALSE(bare->LBNoSettings->isHidden());
}

TEST_F(QVLayoutFrameTest, SaveFrameFollowsTheChangedSettings)
{
    TYClass_QVLayout* layout = AddLayout(true);
    auto frame = Frame(layout);
    TFRM_QVC_SaveSettings* save = frame->SaveFrame();
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->BTSave->isEnabled());
    // The flag is set directly on the graphic, and the refresh with parameter 4 then carries it to
    // the button.
    layout->Graphic()->IsBadQVCGraph = true;
    frame->RefreshPropertyFrameData(4);
    EXPECT_TRUE(save->BTSave->isEnabled());
    save->BTSave->click();
    EXPECT_EQ(Codes(), std::vector<quint16>{284});
}

TEST_F(QVLayoutFrameTest, PagingThroughTheObjects)
{
    TYClass_QVLayout* layout = AddLayout(false);
    // With four objects a page and ten in the list, start 0 has only a next page, start 4 has both
    // neighbours, and start 8 shows the last two, since 8 + 4 passes 10.
    layout->SingleFrameCount = 4;
    auto frame = Frame(layout);
    ASSERT_EQ(frame->LVObjects->topLevelItemCount(), 10);
    struct Case {
        int start;
        bool previous, next;
    };
    for (const Case c : {Case{0, false, true}, Case{4, true, true}, Case{8, true, false}}) {
        layout->ObjectStartIndex = c.start;
        frame->SetStatus();
        EXPECT_EQ(frame->SBPrevious->isEnabled(), c.previous) << c.start;
        EXPECT_EQ(frame->SBNext->isEnabled(), c.next) << c.start;
    }
    // A start that is no multiple of the page size: 2 - 4 would be -2, so going back must stop at
    // 0. Going on from there gives 0 + 4 = 4.
    layout->ObjectStartIndex = 2;
    frame->PreviousClick();
    EXPECT_EQ(layout->ObjectStartIndex, 0);
    frame->NextClick();
    EXPECT_EQ(layout->ObjectStartIndex, 4);
    // Reading the codes also empties the record, which the check for an empty record at the end of
    // this test relies on.
    EXPECT_EQ(Codes(), (std::vector<quint16>{281, 281}));

    // Parameter 3 marks the objects the layout shows.
    frame->RefreshPropertyFrameData(3);
    QList<int> marked;
    for (int i = 0; i < 10; ++i)
        if (frame->LVObjects->topLevelItem(i)->isSelected()) marked << i;
    EXPECT_EQ(marked, (QList<int>{4, 5, 6, 7}));
    EXPECT_TRUE(Codes().empty()) << "marking posts nothing";
}

TEST_F(QVLayoutFrameTest, AClickShowsTheObjectOfASingleObjectLayout)
{
    TYClass_QVLayout* layout = AddLayout(false);
    layout->SingleFrameCount = 1;
    auto frame = Frame(layout);
    // Selecting the item in code raises the same selection signal as a click. Row 3 becomes the
    // start index because the layout shows a single object.
    frame->LVObjects->topLevelItem(3)->setSelected(true);
    EXPECT_EQ(layout->ObjectStartIndex, 3);
    EXPECT_EQ(Codes(), std::vector<quint16>{281});
    EXPECT_TRUE(frame->SBDelete->isEnabled());

    // Delete asks first; Yes takes the object out and posts 280.
    Dialogs.Answer = mrYes;
    frame->DeleteClick();
    EXPECT_EQ(Tree->YOMObjects()->Objects()->Count(), 9);
    EXPECT_EQ(frame->LVObjects->topLevelItemCount(), 9);
    // The codes are read once into a variable because a second read would find none. Only the last
    // one is compared, so other codes may come before 280.
    const std::vector<quint16> codes = Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 280);
}

TEST_F(QVLayoutFrameTest, OutputDestinationCarriesOverToTheNextLayout)
{
    TYClass_QVLayout* first = AddLayout(false);
    TYClass_QVLayout* second = AddLayout(false);
    auto frame = Frame(first);
    EXPECT_EQ(frame->CBOutput->currentIndex(), 0);
    EXPECT_EQ(frame->OutputGlyph(), 23);
    // Setting the index in code does not raise activated, which Qt sends only for a choice by the
    // user, so the test emits the signal itself.
    frame->CBOutput->setCurrentIndex(qvlprd_pdf);
    emit frame->CBOutput->activated(qvlprd_pdf);
    EXPECT_EQ(first->OutputDestination(), qvlprd_pdf);
    // The tree remembers the last destination. That is how the second layout, which was never
    // touched, starts with PDF further down.
    EXPECT_EQ(Tree->LastPrintDest, qvlprd_pdf);
    EXPECT_EQ(frame->OutputGlyph(), 43);
    frame->SBOutput->click();
    // A single code, 283, is recorded: choosing the destination posted nothing, only the button
    // did.
    EXPECT_EQ(Codes(), std::vector<quint16>{283});

    auto next = Frame(second);
    EXPECT_EQ(next->CBOutput->currentIndex(), int(qvlprd_pdf));
    EXPECT_EQ(second->OutputDestination(), qvlprd_pdf);
    // No EMF writer: the item keeps its place but cannot be chosen.
    EXPECT_EQ(next->CBOutput->itemText(qvlprd_emf), QStringLiteral("EMF file"));
    // Qt's standard item model keeps an item's flags under the role UserRole - 1. A value of 0
    // means no flags, so the item is neither enabled nor selectable, while the positions of the
    // others still match the enumeration.
    EXPECT_EQ(next->CBOutput->itemData(qvlprd_emf, Qt::UserRole - 1).toInt(), 0);
}

TEST_F(QVLayoutFrameTest, DropsNeedCtrlAndTheProgramsTree)
{
    auto frame = Frame(AddLayout(false));
    // A plain widget, which is a valid drag source but not the program's tree.
    QWidget notATree;
    struct Case {
        bool listWork;
        QObject* source;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case c : {Case{true, nullptr, Qt::ControlModifier}, Case{true, &notATree, Qt::ControlModifier},
                         Case{true, &notATree, Qt::NoModifier}, Case{false, &notATree, Qt::ControlModifier}})
        EXPECT_EQ(QVLayoutDropNode(c.listWork, c.source, c.modifiers), nullptr);
    EXPECT_FALSE(frame->DropNode(&notATree, Qt::NoModifier));
    // A refused drop must leave no trace: the ten objects are still there and no code was posted.
    EXPECT_EQ(Tree->YOMObjects()->Objects()->Count(), 10);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(QVLayoutFrameTest, ErrorFrameShowsWhyTheLayoutFailed)
{
    TYClass_QVLayout* layout = Folder->AddLayout();
    // The error text is set by hand, so the test needs no broken file.
    layout->LoadException = QStringLiteral("The file is no layout.");
    TYFRM_QVErrorLayout frame;
    frame.SetPropertyClassObject(layout, &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.MEProblem->toPlainText(), QStringLiteral("The file is no layout."));
    EXPECT_TRUE(frame.MEProblem->isReadOnly());
}

// An empty subclass gives the screenshot run a suite name of its own, by which it can be filtered.
class GraphicFramesScreenshotsQV : public QVLayoutFrameTest {};

TEST_F(GraphicFramesScreenshotsQV, QuickSettingsOfALayout)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    TYClass_QVLayout* layout = AddLayout(true);
    layout->SingleFrameCount = 1;
    layout->Graphic()->IsBadQVCGraph = true;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quick view layout"));
    auto* scroll = new QScrollArea(&window);
    auto* box = new QVBoxLayout(&window);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
    // Created without a parent; setWidget below hands it to the scroll area, which then deletes it
    // together with the window.
    auto* frame = new TYFRM_QVLayout;
    frame->SetFrameClasses(&Registry);
    frame->SetPropertyClassObject(layout, &Host);
    frame->SetupEdits();
    scroll->setWidget(frame);
    // The height is capped at 900: a frame 1000 high would ask for 1008, gets 900, and the rest is
    // reached by scrolling.
    window.resize(frame->width() + 24, std::min(frame->height() + 8, 900));
    WidgetTest::SaveScreenshot(&window, QStringLiteral("graphic-frames-quicksettings"));
}

}  // namespace
