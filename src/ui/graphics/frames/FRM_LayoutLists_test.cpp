// The layout-list frames over a small list of three layouts (numbers 1 to
// 3, a group naming 2 and 3): adding, duplicating, exchanging and deleting
// layouts, the IDs of groups and reports, the pictures with their preview,
// and the standard layout list in the settings store.
#include "ui/graphics/frames/FRM_LayoutLists.h"

#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/QuarvoRegistry.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_DLG_SelectListViewEntries.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>

using namespace GraphicEditorTest;

namespace {

// The constructor builds a fresh list for each test: "Borehole log", "Site plan" and "Section" get
// the numbers 1, 2 and 3. The views over layouts sort by name, so a row number and an index in the
// list often differ. File choosers and message boxes are replaced by prepared answers, so no test
// waits for input.
class LayoutListFramesTest : public GraphicEditorFixture {
protected:
    LayoutListFramesTest()
    {
        List = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        for (const char* name : {"Borehole log", "Site plan", "Section"}) {
            QuarvoPtr<TYClass_Graphic> layout = NewDocument(true);
            layout->SetDescription(QString::fromUtf8(name));
            // The list takes ownership and numbers the layouts in the order they are added. The
            // order of the names above therefore decides that the group's IDs 2 and 3 mean "Site
            // plan" and "Section".
            List->AddLayout(std::move(layout));
        }
        Group = List->LayoutGroups()->AddClassToCollection<TYClass_LayoutGroup>();
        Group->NamedIDs()->SetName(QStringLiteral("Plans"));
        Group->LayoutIDs()->AddID(2);
        Group->LayoutIDs()->AddID(3);
    }

    // Binds the object before the edits are filled, because filling reads from the bound object.
    // The recording host takes the place of the parent frame, so calls such as the one for the
    // focus can be checked afterwards.
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // The layout file chooser answers this file.
    static TLayoutListFileChooser Answer(const QString& File)
    {
        // Returning true stands for a confirmed dialog. The name is captured by value, so the
        // chooser may outlive the string it was made from.
        return [File](const QString&, const QString&, QString& FileName) {
            FileName = File;
            return true;
        };
    }
    // Rows are positions in the view as it stands now, and each must exist, since the item pointer
    // is used unchecked. The old selection is cleared first, so Rows is the whole selection
    // afterwards.
    static void SelectRows(TQuarvoListView* View, std::initializer_list<int> Rows)
    {
        View->clearSelection();
        for (int row : Rows)
            View->topLevelItem(row)->setSelected(true);
    }
    // Finds the first row whose first column equals Caption, or -1. Tests look rows up again after
    // a change, because a new name can shift the sorted rows.
    static int RowOf(TQuarvoListView* View, const QString& Caption)
    {
        for (int i = 0; i < View->topLevelItemCount(); ++i)
            if (View->topLevelItem(i)->text(0) == Caption) return i;
        return -1;
    }
    // Names in the order of the list, not in the sorted order of the view.
    QStringList Descriptions() const
    {
        QStringList names;
        for (int i = 0; i < List->LayoutCount(); ++i)
            names << List->LayoutAt(i)->Description();
        return names;
    }

    QuarvoPtr<TYClass_LayoutList> List;
    // Owned by List, so it is valid only as long as the list is.
    TYClass_LayoutGroup* Group = nullptr;
    RecordingFrameHost Host;
    RecordingDialogs Dialogs;
};

// Even with all three rows selected one layout must remain. The view shows "Borehole log",
// "Section", "Site plan"; deleting from the top removes numbers 1 and 3 and leaves number 2.
TEST_F(LayoutListFramesTest, DeleteWithEveryLayoutSelectedKeepsTheLast)
{
    auto frame = Frame<TYFRM_LayoutCollection>(List->Layouts());
    ASSERT_EQ(frame->LVLayouts->topLevelItemCount(), 3);
    SelectRows(frame->LVLayouts, {0, 1, 2});
    EXPECT_TRUE(frame->SBDelete->isEnabled());
    EXPECT_FALSE(frame->SBDuplicate->isEnabled()) << "duplicate and exchange need exactly one";
    EXPECT_FALSE(frame->SBExchange->isEnabled());

    // A refused question must leave the list as it was. The count of shown dialogs is asserted
    // before the first one is read, since an empty list has no first entry.
    Dialogs.Answer = mrNo;
    frame->DeleteClick();
    EXPECT_EQ(List->LayoutCount(), 3);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().startsWith(QStringLiteral("Confirmation|")));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No is the default";

    // The rows are not selected again, so this step also needs the selection to outlast the
    // refused deletion.
    Dialogs.Answer = mrYes;
    frame->DeleteClick();
    ASSERT_EQ(List->LayoutCount(), 1);
    EXPECT_EQ(frame->LVLayouts->topLevelItemCount(), 1);
    // The list shows the layouts by name, so the top row went first: the
    // survivor is the one listed last.
    EXPECT_EQ(Descriptions(), QStringList{QStringLiteral("Site plan")});
    EXPECT_EQ(Group->LayoutIDs()->IDs(), (QList<quint32>{2})) << "deleted layouts leave the groups";
    EXPECT_TRUE(Host.Target.Flush().empty()) << "the layout frames post no change code";
}

// A layout's identity is its number: a duplicate needs a number of its own, while an exchange puts
// new content under the old number so that references by ID stay valid.
TEST_F(LayoutListFramesTest, DuplicateGetsANewNumberAndExchangeKeepsIt)
{
    auto frame = Frame<TYFRM_LayoutCollection>(List->Layouts());
    SelectRows(frame->LVLayouts, {RowOf(frame->LVLayouts, QStringLiteral("Site plan"))});
    frame->DuplicateClick();
    ASSERT_EQ(List->LayoutCount(), 4);
    // The copy is appended, so it has index 3, and with 1 to 3 in use it gets number 4.
    TYClass_Graphic* copy = List->LayoutAt(3);
    EXPECT_EQ(copy->Description(), QStringLiteral("Copy of Site plan"));
    EXPECT_EQ(copy->LListID(), 4);
    QTreeWidgetItem* selected = frame->LVLayouts->GetFirstSelected();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->text(0), QStringLiteral("Copy of Site plan"));

    // The exchanged layout keeps number 2, so the group still names it.
    const QString file = WriteGraphic(QStringLiteral("cross.ylo"), true, QStringLiteral("Cross section"));
    frame->ChooseFile = Answer(file);
    // "Copy of Site plan" now sorts between "Borehole log" and "Section", which moves "Site plan"
    // from row 2 to row 3. A row number remembered from before would exchange "Section".
    SelectRows(frame->LVLayouts, {RowOf(frame->LVLayouts, QStringLiteral("Site plan"))});
    frame->ExchangeClick();
    // Fetched by number rather than by index, because it is the number that the group stores.
    TYClass_Graphic* exchanged = List->GetLayoutByLListID(2, false);
    ASSERT_TRUE(exchanged);
    EXPECT_EQ(exchanged->Description(), QStringLiteral("Cross section"));
    EXPECT_EQ(List->LayoutCount(), 4);
    EXPECT_EQ(Group->LayoutIDs()->IDs(), (QList<quint32>{2, 3}));
    EXPECT_NE(RowOf(frame->LVLayouts, QStringLiteral("Cross section")), -1);
}

TEST_F(LayoutListFramesTest, AddedLayoutTakesTheFileNameAndLosesItsSnippets)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument(true);
    auto* ext = QuarvoCast<TYClass_GraphicExtConfig>(doc->GraphicExtConfig());
    ASSERT_TRUE(ext);
    // The file must carry both things that adding has to remove, the switched-on setting and a
    // collection with an entry. Otherwise the checks at the end would pass without any work done.
    ext->SetEnableEmbeddedLayouts(true);
    ASSERT_TRUE(doc->EmbeddedLayouts());
    doc->EmbeddedLayouts()->AddClassToCollection<TYClass_EmbeddedLayout>();
    const QString file = Dir.filePath(QStringLiteral("North wall.ylo"));
    // Written without the document's own save, which would name it.
    doc->SaveQuarvoClassToFile(file);

    auto frame = Frame<TYFRM_LayoutCollection>(List->Layouts());
    frame->ChooseFile = Answer(file);
    frame->AddClick();
    ASSERT_EQ(List->LayoutCount(), 4);
    TYClass_Graphic* added = List->LayoutAt(3);
    // Folder and extension are dropped: "North wall.ylo" becomes "North wall". The document was
    // given no description here, so the name can only come from the file.
    EXPECT_EQ(added->Description(), QStringLiteral("North wall"));
    EXPECT_EQ(added->LListID(), 4);
    auto* addedExt = QuarvoCast<TYClass_GraphicExtConfig>(added->GraphicExtConfig());
    EXPECT_FALSE(addedExt->EnableEmbeddedLayouts());
    EXPECT_EQ(added->EmbeddedLayouts()->Count(), 0);
    EXPECT_EQ(frame->LVLayouts->GetFirstSelected()->text(0), QStringLiteral("North wall"));
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));
}

// A failed load must reach the caller as an exception and still leave list and view as they were,
// both for adding and for exchanging.
TEST_F(LayoutListFramesTest, ALayoutFileThatDoesNotLoadLeavesTheListUnchanged)
{
    const QString file = Dir.filePath(QStringLiteral("broken.ylo"));
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a layout");
    // Closing writes the buffered bytes out, so the load meets a file that exists but has the
    // wrong content, not an empty one.
    broken.close();
    auto frame = Frame<TYFRM_LayoutCollection>(List->Layouts());
    frame->ChooseFile = Answer(file);
    EXPECT_THROW(frame->AddClick(), EQuarvoError);
    EXPECT_EQ(List->LayoutCount(), 3);
    EXPECT_EQ(frame->LVLayouts->topLevelItemCount(), 3);
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus"))) << "the focus goes to the tree in every case";

    SelectRows(frame->LVLayouts, {0});
    // "Borehole log" is first both by name and by number, so row 0 of the view and index 0 of the
    // list are the same layout here.
    const QString before = List->LayoutAt(0)->Description();
    // The old layout may only be given up once the new one has loaded, or this failure would leave
    // a gap in the list.
    EXPECT_THROW(frame->ExchangeClick(), EQuarvoError);
    EXPECT_EQ(List->LayoutAt(0)->Description(), before);
}

// A group holds a plain sequence of IDs in which the same ID may occur more than once. The moves
// therefore work by position, whereas deleting works by value.
TEST_F(LayoutListFramesTest, GroupIDsAddTwiceDeleteAndMove)
{
    auto frame = Frame<TYFRM_LayoutGroup>(Group);
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("Plans"));
    ASSERT_EQ(frame->LVIDs->topLevelItemCount(), 2);
    EXPECT_EQ(frame->LVIDs->topLevelItem(0)->text(0), QStringLiteral("Site plan"));
    EXPECT_FALSE(frame->SBDelete->isEnabled());

    // The same layout chosen again is listed again.
    TY_Quarvo* offered = nullptr;
    // Takes the place of the selection dialog. It notes which collection was offered and collects
    // number 2 before number 1, so that the appended IDs show the order of the result.
    frame->ChooseEntries = [&](TY_Quarvo* Collection, QPoint, TY_Quarvo& Result) {
        offered = Collection;
        Result.AddToCollector(List->GetLayoutByLListID(2, false));
        Result.AddToCollector(List->GetLayoutByLListID(1, false));
        return true;
    };
    frame->AddClick();
    EXPECT_EQ(offered, List->Layouts());
    // The chosen IDs 2 and 1 go behind the existing 2 and 3, and the repeated 2 is not filtered
    // out.
    EXPECT_EQ(Group->LayoutIDs()->IDs(), (QList<quint32>{2, 3, 2, 1}));
    EXPECT_EQ(frame->LVIDs->topLevelItemCount(), 4);
    EXPECT_EQ(List->LayoutCount(), 3) << "the chooser's result only borrowed the layouts";

    // Row 3 holds ID 1, and moving it up swaps it with the 2 above: 2, 3, 2, 1 becomes 2, 3, 1, 2.
    SelectRows(frame->LVIDs, {3});
    frame->UpClick();
    EXPECT_EQ(Group->LayoutIDs()->IDs(), (QList<quint32>{2, 3, 1, 2}));
    EXPECT_TRUE(frame->LVIDs->topLevelItem(2)->isSelected()) << "the moved entry stays selected";
    // The first two rows move as one block past the ID 1 below them, which gives 1, 2, 3, 2.
    SelectRows(frame->LVIDs, {0, 1});
    frame->DownClick();
    EXPECT_EQ(Group->LayoutIDs()->IDs(), (QList<quint32>{1, 2, 3, 2}));
    // The last entry, the second 2, is dragged in front of the first row, which gives 2, 1, 2, 3.
    SelectRows(frame->LVIDs, {3});
    frame->DragTo(0);
    EXPECT_EQ(Group->LayoutIDs()->IDs(), (QList<quint32>{2, 1, 2, 3}));

    // Delete takes the first equal entry of each selected ID.
    Dialogs.Answer = mrYes;
    // Rows 2 and 3 hold the IDs 2 and 3. From 2, 1, 2, 3 the leading 2 goes and then the 3,
    // leaving 1, 2; deleting by row would have left 2, 1.
    SelectRows(frame->LVIDs, {2, 3});
    frame->DeleteClick();
    EXPECT_EQ(Group->LayoutIDs()->IDs(), (QList<quint32>{1, 2}));
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(QStringLiteral("|Delete?")));

    // Setting the text is enough to store the name, with trailing blanks cut off.
    frame->EDName->setText(QStringLiteral("Plans and sections  "));
    EXPECT_EQ(Group->NamedIDs()->Name(), QStringLiteral("Plans and sections"));
}

// The same frame serves a report of a reference list, where it has to offer references instead of
// layouts. The IDs 7 and 9 differ from any position, so a position taken for an ID would show up.
TEST_F(LayoutListFramesTest, AReportOfALayoutCollectionAddsReferenceIDs)
{
    QuarvoPtr<TYClass_LayoutReferenceList> collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    auto* first = collection->LayoutReferences()->AddClassToCollection<TYClass_LayoutReference>();
    first->SetID(7);
    auto* second = collection->LayoutReferences()->AddClassToCollection<TYClass_LayoutReference>();
    second->SetID(9);
    auto* report = collection->LayoutReports()->AddClassToCollection<TYClass_LayoutReport>();
    auto frame = Frame<TYFRM_LayoutGroup>(report);
    TY_Quarvo* offered = nullptr;
    frame->ChooseEntries = [&](TY_Quarvo* Collection, QPoint, TY_Quarvo& Result) {
        offered = Collection;
        Result.AddToCollector(second);
        return true;
    };
    frame->AddClick();
    EXPECT_EQ(offered, collection->LayoutReferences());
    EXPECT_EQ(report->LayoutIDs()->IDs(), (QList<quint32>{9}));
    ASSERT_EQ(frame->LVIDs->topLevelItemCount(), 1);
}

// The dialog returns entries in the order shown, whatever the order of selecting, and the
// collector it fills only refers to them.
TEST_F(LayoutListFramesTest, EntryDialogHandsBackTheSelectedEntriesInListOrder)
{
    TYFRM_DLG_SelectListViewEntries dialog;
    dialog.Prepare(List->Layouts(), QStringLiteral("Add layout"), QStringLiteral("Layouts:"),
                   QPoint(400, 300), true);
    dialog.Activate();
    ASSERT_EQ(dialog.ListView()->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.ListView()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Selected from the bottom up on purpose, so that list order and order of selecting differ.
    SelectRows(dialog.ListView(), {2, 0});
    QuarvoPtr<TY_Quarvo> result = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    // An entry from before the dialog. If the dialog merely appended its two entries, the count
    // below would be 3.
    result->AddToCollector(List->LayoutAt(1));
    ASSERT_TRUE(dialog.TryAccept());
    dialog.Result(*result);
    ASSERT_EQ(result->Count(), 2) << "the result was emptied first";
    // Listed by name: "Borehole log", "Section", "Site plan".
    EXPECT_EQ(QuarvoCast<TYClass_Graphic>(AsQuarvo(result->Items().at(0)))->Description(),
              QStringLiteral("Borehole log"));
    EXPECT_EQ(QuarvoCast<TYClass_Graphic>(AsQuarvo(result->Items().at(1)))->Description(),
              QStringLiteral("Site plan"));
    // Dropping the collector must not take the layouts with it, since they still belong to List.
    result.reset();
    EXPECT_EQ(List->LayoutCount(), 3);
}

// Which list is the standard one is kept in the settings store by file name, together with the
// number of the active layout. The check box can only be set; another list has to take over the
// role.
TEST_F(LayoutListFramesTest, StandardLayoutListIsCheckedAndCannotBeUnchecked)
{
    const QString file = Dir.filePath(QStringLiteral("Standard.yll"));
    List->SetClassFileName(file);
    List->ActLayoutNumb = 3;
    auto frame = Frame<TYFRM_LayoutList>(List.get());
    EXPECT_FALSE(frame->CBStandard->isChecked());
    EXPECT_TRUE(frame->CBStandard->isEnabled());
    // click() acts like the user and emits clicked, which setChecked() would not do.
    frame->CBStandard->click();
    EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutList"),
                            QStringLiteral("Default"), QString()),
              file);
    EXPECT_EQ(RegReadInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutList"),
                             QStringLiteral("Index"), 0),
              3);
    EXPECT_FALSE(frame->CBStandard->isEnabled());

    // A new frame over the same list has to find the state in the settings store, as it shares
    // nothing with the first frame's controls.
    auto again = Frame<TYFRM_LayoutList>(List.get());
    EXPECT_TRUE(again->CBStandard->isChecked());
    EXPECT_FALSE(again->CBStandard->isEnabled());
    QuarvoPtr<TYClass_LayoutList> other = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    other->SetClassFileName(Dir.filePath(QStringLiteral("Other.yll")));
    auto otherFrame = Frame<TYFRM_LayoutList>(other.get());
    EXPECT_FALSE(otherFrame->CBStandard->isChecked());
    EXPECT_TRUE(otherFrame->CBStandard->isEnabled());
}

class LayoutListPicturesTest : public LayoutListFramesTest {
protected:
    // A picture file of 200 x 100 red pixels.
    QString WritePicture(const QString& Name)
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString file = Dir.filePath(Name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a function that returns a string.
        EXPECT_TRUE(image.save(file));
        return file;
    }
};

// Pictures keep the order in which they were added or moved, unlike the layouts, which are shown
// by name.
TEST_F(LayoutListPicturesTest, PicturesAreAddedNamedAndOrdered)
{
    TYClass_LayoutListPictures* pictures = List->LayoutListPictures();
    auto frame = Frame<TYFRM_LayoutListPictures>(pictures);
    const QString red = WritePicture(QStringLiteral("red.png"));
    frame->ChooseFile = Answer(red);
    frame->AddClick();
    const QString second = WritePicture(QStringLiteral("second.png"));
    frame->ChooseFile = Answer(second);
    frame->AddClick();
    ASSERT_EQ(pictures->Count(), 2);
    EXPECT_EQ(pictures->PictureAt(0)->PictureName(), red) << "the name is the file with its folder";
    EXPECT_EQ(frame->LVPictures->topLevelItemCount(), 2);

    // Row 1 is the picture added last; moving it up makes the order "second.png", "red.png".
    SelectRows(frame->LVPictures, {1});
    EXPECT_TRUE(frame->SBUp->isEnabled());
    frame->UpClick();
    EXPECT_EQ(pictures->PictureAt(0)->PictureName(), second);

    // A file that is no picture: the entry goes again, the error goes on.
    const QString bad = Dir.filePath(QStringLiteral("bad.png"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    f.close();
    frame->ChooseFile = Answer(bad);
    // Any exception type will do here; what counts is that the entry made for the picture is gone
    // again and the count is back at 2.
    EXPECT_ANY_THROW(frame->AddClick());
    EXPECT_EQ(pictures->Count(), 2);

    Dialogs.Answer = mrYes;
    // After the move above, row 0 is "second.png", so "red.png" is the one that remains.
    SelectRows(frame->LVPictures, {0});
    frame->DeleteClick();
    ASSERT_EQ(pictures->Count(), 1);
    EXPECT_EQ(pictures->PictureAt(0)->PictureName(), red);
}

TEST_F(LayoutListPicturesTest, PreviewKeepsTheAspectCentred)
{
    auto* entry = List->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>();
    auto* picture = QuarvoCast<TYClass_Picture>(entry->Picture());
    ASSERT_TRUE(picture);
    picture->PictureDataSource()->NewPictureFromFile(WritePicture(QStringLiteral("wide.png")));
    // Black occurs neither in the picture nor in the expected background, so an area the preview
    // leaves unpainted fails the check for white.
    QImage box(300, 300, QImage::Format_RGB32);
    box.fill(Qt::black);
    {
        // The painter lives in its own block because it has to finish before the pixels of the
        // image are read.
        QPainter painter(&box);
        DrawLayoutListPicturePreview(picture, painter, box.size());
    }
    auto rowIs = [&](int y, QRgb colour) {
        for (int x = 0; x < 300; ++x)
            if (box.pixel(x, y) != colour) return false;
        return true;
    };
    // 200 x 100 scaled to a width of 300 is 150 high, and (300 - 150) / 2 = 75 rows stay free
    // above and below. The picture covers rows 75 to 224, so 74 and 225 are the nearest white
    // rows.
    for (int y : {0, 40, 74, 225, 260, 299})
        EXPECT_TRUE(rowIs(y, qRgb(255, 255, 255))) << "row " << y << " stays white";
    // Rows 76 and 223 lie one row inside the picture's edges, which leaves room for blended edge
    // rows.
    for (int y : {76, 150, 223})
        EXPECT_EQ(box.pixel(150, y), qRgb(255, 0, 0)) << "row " << y;
    EXPECT_TRUE(picture->PictureDrawOptions()->KeepAspect());

    // The name edit names the picture right-trimmed.
    auto frame = Frame<TYFRM_LayoutListPicture>(entry);
    frame->EDName->setText(QStringLiteral("Logo  "));
    EXPECT_EQ(entry->PictureName(), QStringLiteral("Logo"));
}

// Checks the move behind the up, down and drag actions without any frame.
TEST(LayoutListEntriesMove, BlocksMoveAsOne)
{
    struct Case {
        QList<quint32> values;
        QList<int> selected;
        // An insertion point counted before the move: the block lands in front of the entry that
        // had this index, and 4 means behind the last of four. Moving rows 0 and 1 down by one
        // therefore needs 3, not 2.
        int destination;
        QList<quint32> expected;
        // Tells whether positions changed, not whether the values differ: swapping the two 5s
        // counts as a change.
        bool changed;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, {2}, 1, {1, 3, 2, 4}, true},     // up by one
        {{1, 2, 3, 4}, {0, 1}, 3, {3, 1, 2, 4}, true},  // down by one
        {{1, 2, 3, 4}, {1, 3}, 0, {2, 4, 1, 3}, true},  // a spread block dragged to the top
        {{1, 2, 3, 4}, {3}, 4, {1, 2, 3, 4}, false},    // already last
        {{1, 2, 3, 4}, {}, 0, {1, 2, 3, 4}, false},     // nothing selected
        {{5, 5, 6}, {1}, 0, {5, 5, 6}, true},           // equal values still move by position
    };
    for (const Case& c : cases) {
        // The function changes the list in place, so it works on a copy of the constant case.
        QList<quint32> values = c.values;
        QList<int> moved;
        EXPECT_EQ(MoveSelectedEntries(values, c.selected, c.destination, moved), c.changed);
        EXPECT_EQ(values, c.expected);
    }
}

}  // namespace
