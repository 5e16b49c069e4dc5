// Layout lists: numbers repaired on load, groups and reports following the
// layouts, the look-ups with their case rules, the file with its errors, and
// the export as a layout collection.
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "core/legacy/TSObject.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/element/IQuarvoLayoutListPictureElement.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Runs the action and hands back the lines of the error it raises. When nothing is raised the test
// is marked failed but goes on with an empty list, so a caller that takes first() or last() has to
// assert beforehand that the list is not empty. An exception of another type passes through.
QStringList ErrorLinesOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const EQuarvoError& e) {
        return e.Errors();
    }
    ADD_FAILURE() << "no EQuarvoError";
    return {};
}

// Reports and groups are both passed here as a set of layout numbers, so one helper reads either,
// in the stored order.
QList<quint32> IDsOf(const TYClass_LayoutIDSet& Set)
{
    return Set.LayoutIDs()->IDs();
}

// Gives each test an empty list without a file name and a temporary folder of its own, which is
// removed together with the fixture.
class LayoutLists : public GraphicDocumentTest {
protected:
    LayoutLists() { List = TY_Quarvo::CreateRoot<TYClass_LayoutList>(); }

    // A layout with a stored number (0: none) and a description.
    TYClass_Graphic* Insert(quint16 Number, const QString& Description = QString())
    {
        auto layout = TY_Quarvo::Create<TYClass_Graphic>();
        layout->SetLListID(Number);
        layout->SetDescription(Description);
        // The plain pointer is taken before the move, since the list owns the layout afterwards.
        // It stays usable for as long as the layout remains in the list.
        TYClass_Graphic* raw = layout.get();
        List->AtInsertLayout(List->LayoutCount(), std::move(layout));
        return raw;
    }
    // The helper does not compare the numbers with the layouts, so a test can name layouts that do
    // not exist, as {3, 7} does in a list that has no 7.
    TYClass_LayoutReport* AddReport(const QString& Name, const QList<qint32>& IDs)
    {
        auto* r = List->Reports()->AddClassToCollection<TYClass_LayoutReport>();
        r->NamedIDs()->SetName(Name);
        r->LayoutIDs()->AddIDs(IDs);
        return r;
    }
    TYClass_LayoutGroup* AddGroup(const QString& Name, const QList<qint32>& IDs)
    {
        auto* g = List->LayoutGroups()->AddClassToCollection<TYClass_LayoutGroup>();
        g->NamedIDs()->SetName(Name);
        g->LayoutIDs()->AddIDs(IDs);
        return g;
    }
    // Writes the fixture's list to bytes and reads them into a new root. The repairs made on load
    // are seen in the result, while List itself is left as the test built it.
    QuarvoPtr<TYClass_LayoutList> Reloaded()
    {
        auto loaded = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        TQuarvoStream s(Bytes(*List));
        loaded->LoadQuarvoClassFromStream(s);
        return loaded;
    }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }

    QuarvoPtr<TYClass_LayoutList> List;
    QTemporaryDir Dir;
};

TEST_F(LayoutLists, LoadingRepairsNumbersAndDropsEntriesOfMissingLayouts)
{
    Insert(3, QStringLiteral("first"));
    Insert(3, QStringLiteral("second"));
    Insert(0, QStringLiteral("third"));
    // No layout is numbered 7, so loading leaves the report {3}. The group's {7, 3, 7} loses both
    // its 7s and becomes {3} as well.
    AddReport(QStringLiteral("R"), {3, 7});
    AddGroup(QStringLiteral("G"), {7, 3, 7});

    QuarvoPtr<TYClass_LayoutList> loaded = Reloaded();
    ASSERT_EQ(loaded->LayoutCount(), 3);
    EXPECT_EQ(loaded->LayoutAt(0)->LListID(), 3) << "the first keeps its number";
    // With 3 kept by the first layout the free numbers start at 1, so the second layout gets 1 and
    // the third, stored as 0, gets 2.
    EXPECT_EQ(loaded->LayoutAt(1)->LListID(), 1) << "the later one gets the smallest free number";
    EXPECT_EQ(loaded->LayoutAt(2)->LListID(), 2);
    EXPECT_EQ(IDsOf(*loaded->Reports()->ReportAt(0)), QList<quint32>{3});
    EXPECT_EQ(IDsOf(*loaded->LayoutGroups()->GroupAt(0)), QList<quint32>{3});
    // Number 3 was stored for two layouts. After the repair it means the first of them, so the
    // report shows that one.
    EXPECT_EQ(loaded->GetFirstLayoutOfReport(*loaded->Reports()->ReportAt(0))->Description(),
              QStringLiteral("first"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(loaded->LayoutAt(i)->IsLayout());
    EXPECT_NE(loaded->LayoutAt(0)->SessionID(), loaded->LayoutAt(1)->SessionID());
    // Repairing the numbers does not mark the list as changed, although saving it now would write
    // other numbers than were read.
    EXPECT_FALSE(loaded->BadLayoutList);
}

TEST_F(LayoutLists, ThousandsOfLayoutsNumberedZeroAreRepairedInOnePass)
{
    // Each repaired number was a scan of 1..65535 through the list of
    // numbers, cubic in the layouts: 5,000 numbered 0 took minutes. The
    // repair now hands out free numbers from one set of the numbers in use;
    // its time against a list numbered 1..N is BM_LayoutListRepair's (a test
    // holds to what the numbers are, not to how long a loaded machine takes).
    constexpr int kLayouts = 1000;
    for (int i = 0; i < kLayouts; ++i)
        Insert(quint16(i + 1));
    // The numbers are overwritten on the layouts after they were inserted, so that the stored list
    // holds one 7 and 999 zeros.
    for (int i = 0; i < kLayouts; ++i)
        List->LayoutAt(i)->SetLListID(i == 0 ? 7 : 0);
    // No stored layout is numbered 1000, yet the report keeps that number, because the repair
    // hands it to the last layout. Entries must therefore be dropped after the layouts are
    // renumbered, not before. 1001 is still unused then and goes.
    AddReport(QStringLiteral("R"), {7, kLayouts, kLayouts + 1});
    QuarvoPtr<TYClass_LayoutList> loaded = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    TQuarvoStream stored(Bytes(*List));
    loaded->LoadQuarvoClassFromStream(stored);

    ASSERT_EQ(loaded->LayoutCount(), kLayouts);
    // The first keeps 7; the others take 1..6 and 8..kLayouts in order.
    EXPECT_EQ(loaded->LayoutAt(0)->LListID(), 7);
    // Positions 1 to 6 get the number equal to their position. From position 7 on the number is
    // one higher, as 7 is taken: position 7 gets 8 and position 999 gets 1000.
    EXPECT_EQ(loaded->LayoutAt(1)->LListID(), 1);
    EXPECT_EQ(loaded->LayoutAt(6)->LListID(), 6);
    EXPECT_EQ(loaded->LayoutAt(7)->LListID(), 8);
    EXPECT_EQ(loaded->LayoutAt(kLayouts - 1)->LListID(), kLayouts);
    EXPECT_EQ(IDsOf(*loaded->Reports()->ReportAt(0)), (QList<quint32>{7, kLayouts}));

    // Adding goes on from the smallest free number, as does a single look-up.
    EXPECT_EQ(loaded->AddLayout(TY_Quarvo::Create<TYClass_Graphic>()), kLayouts + 1);
    // The numbers may come in any order. In the next call 0 and 70000 do not count, as valid
    // numbers run from 1 to 65535; with 1, 2 and 4 in use the answer is 3.
    EXPECT_EQ(SmallestFreeNumber({}), 1);
    EXPECT_EQ(SmallestFreeNumber({0, 2, 1, 70000, 4}), 3);
    QList<quint32> all;
    // The counter is wider than 16 bits on purpose: a quint16 would wrap from 65535 to 0 and the
    // loop would not end.
    for (quint32 n = 1; n <= 0xFFFF; ++n)
        all << n;
    // Zero can mean "none left" because it is not a valid layout number.
    EXPECT_EQ(SmallestFreeNumber(all), 0) << "none left";
}

// A rectangle that makes its layout three pages long, and one whose
// calculation fails.
class TYTestLL_ThreePages : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestLL_ThreePages, TYTestDoc_Rect)
    qint32 CALC_GetPageCount() const override { return 3; }
};
QUARVO_CLASS_IMPL(TYTestLL_ThreePages)
class TYTestLL_FailingCalc : public TYTestDoc_Rect {
    // The error is raised in the middle of the calculation that loading starts for the layout.
    // Drawing nothing would not test the same path.
    QUARVO_CLASS(TYTestLL_FailingCalc, TYTestDoc_Rect)
    void CalcDraw(TQuarvoDC&) override { throw EQuarvoError::CreateStr(QStringLiteral("no data")); }
};
QUARVO_CLASS_IMPL(TYTestLL_FailingCalc)

TEST_F(LayoutLists, EveryLayoutIsCalculatedOnLoadAndAFailingOneStays)
{
    // Both classes need a number before the list is saved and loaded, since the loaded list has to
    // create their objects anew from the bytes.
    RegisterQuarvoClass(TYTestLL_ThreePages::QClass, 40012);
    RegisterQuarvoClass(TYTestLL_FailingCalc::QClass, 40013);
    // The failing layout comes first, so the page count of the second one shows that the failure
    // did not end the pass over the layouts.
    Insert(1)->GraphicObjects()->AddClassToCollection<TYTestLL_FailingCalc>();
    Insert(2)->GraphicObjects()->AddClassToCollection<TYTestLL_ThreePages>();
    QuarvoPtr<TYClass_LayoutList> loaded = Reloaded();
    ASSERT_EQ(loaded->LayoutCount(), 2);
    // A page count of 3 can come only from the element's own answer, so it proves that the layout
    // was calculated during the load and not merely read.
    EXPECT_EQ(loaded->LayoutAt(1)->PageCount(), 3);
    EXPECT_EQ(loaded->LayoutAt(0)->PageCount(), 1);
    // The mark of a running first calculation must be taken back when the calculation throws, or
    // the layout would stay in that state.
    EXPECT_FALSE(loaded->LayoutAt(0)->IsInFirstCalculation());
}

// A stand-in for the picture class (147): its data.
#define TYTestLL_Picture_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Data, SetData, "")
// Its single text has the property index 1. The tests and the element below use that index through
// GetPVString and SetPVString, because they see the picture as a plain TY_Quarvo.
class TYTestLL_Picture : public TY_Quarvo {
    QUARVO_CLASS(TYTestLL_Picture, TY_Quarvo)
    QUARVO_ITEMS(TYTestLL_Picture)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestLL_Picture)
QUARVO_ITEMS_IMPL(TYTestLL_Picture)

// A picture element: on layer 1 it shows the list's "Logo", on layer 2 the
// list's "Missing", elsewhere a picture of its own.
class TYTestLL_PictureElement : public TYTestDoc_Rect, public IQuarvoLayoutListPictureElement {
    QUARVO_CLASS(TYTestLL_PictureElement, TYTestDoc_Rect)

public:
    // The layer serves as a switch, so one class covers a picture that is found, one that is
    // missing and an element that uses no picture of the list. An empty name stands for the last
    // case.
    QString LayoutListPictureName() const override
    {
        switch (ElementLayer()) {
        case 1: return QStringLiteral("Logo");
        case 2: return QStringLiteral("Missing");
        default: return QString();
        }
    }
    // Taken stays empty unless this is called, which lets the tests tell an element that received
    // a picture from one that was passed over.
    void TakeLayoutListPicture(const TY_Quarvo& Picture) override { Taken = Picture.GetPVString(1); }
    QString Taken;
};
QUARVO_CLASS_IMPL(TYTestLL_PictureElement)

TEST_F(LayoutLists, ACopyThatLeavesTheListTakesThePicturesItsElementsShow)
{
    // The registration has to come before the entry is added: the entry's picture object is of the
    // class registered under 147, and the assertion below checks that there is one.
    RegisterQuarvoClass(TYTestLL_Picture::QClass, 147);
    RegisterQuarvoClass(TYTestLL_PictureElement::QClass, 40014);
    auto* entry = List->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>();
    entry->SetPictureName(QStringLiteral("Logo"));
    ASSERT_NE(entry->Picture(), nullptr);
    entry->Picture()->SetPVString(1, QStringLiteral("PNG bytes"));
    TYClass_Graphic* layout = Insert(1);
    // The parameter hides the fixture's List. Here it is a collection of elements, either the
    // layout's own or that of a group.
    auto add = [](TY_Quarvo* List, quint8 Layer) {
        List->AddClassToCollection<TYTestLL_PictureElement>()->GetBasic()->SetLayer(Layer);
    };
    for (quint8 layer : {1, 2, 3})
        add(layout->GraphicObjects(), layer);
    auto* group = layout->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
    // This element sits one level deeper, to show that the copy also reaches elements inside
    // groups.
    add(group->GroupObjects(), 1);

    // AllElements walks into groups too, so the result has the three elements of the layout and
    // then the one in the group. The group itself fails the cast and adds nothing.
    auto taken = [](TYClass_Graphic& Copy) {
        QStringList result;
        for (TYClass_GraphicElementar* e : Copy.GraphicObjects()->AllElements())
            if (auto* p = dynamic_cast<TYTestLL_PictureElement*>(e)) result << p->Taken;
        return result;
    };
    // The second argument says that the copy leaves the list. Layer 1 finds "Logo" at both levels
    // and takes its data. Layer 2 asks for a picture the list lacks, and layer 3 asks for none, so
    // both stay empty.
    QuarvoPtr<TYClass_Graphic> lost = layout->GetCopyOfGraphic(true, true);
    EXPECT_EQ(taken(*lost), (QStringList{"PNG bytes", "", "", "PNG bytes"}));
    // A copy that remains with the list takes nothing over, so its elements still depend on the
    // list's pictures.
    QuarvoPtr<TYClass_Graphic> kept = layout->GetCopyOfGraphic(true, false);
    EXPECT_EQ(taken(*kept), (QStringList{"", "", "", ""}));
    lost->BeforeLayoutListLost(nullptr);  // nothing to take from
}

TEST_F(LayoutLists, DeletingALayoutTakesItsNumberOutOfGroupsAndReports)
{
    Insert(1);
    Insert(2);
    TYClass_LayoutReport* only = AddReport(QStringLiteral("only 2"), {2});
    // The number 2 stands in this report twice. Deleting the layout has to remove both entries,
    // which leaves {1}.
    TYClass_LayoutReport* both = AddReport(QStringLiteral("both"), {2, 1, 2});
    TYClass_LayoutGroup* group = AddGroup(QStringLiteral("G"), {2, 1});

    List->DeleteLayout(99);  // no such layout: nothing
    EXPECT_EQ(List->LayoutCount(), 2);
    List->DeleteLayout(2);
    EXPECT_EQ(List->LayoutCount(), 1);
    // The report itself survives with no numbers left. The look-ups answer that with -1 and a null
    // pointer, so callers have to be ready for an empty report.
    EXPECT_EQ(List->GetFirstLayoutIdxOfReport(*only), -1);
    EXPECT_EQ(List->GetFirstLayoutOfReport(*only), nullptr);
    EXPECT_EQ(IDsOf(*both), QList<quint32>{1});
    EXPECT_EQ(IDsOf(*group), QList<quint32>{1});
    EXPECT_EQ(List->GetFirstLayoutIdxOfReport(1), 1);
    EXPECT_EQ(List->GetFirstLayoutIdxOfReport(2), -1) << "an index out of range";
    // With two reports the valid indexes are 0 and 1. Values past either end are answered with -1
    // and do not raise an error.
    EXPECT_EQ(List->GetFirstLayoutIdxOfReport(-1), -1);
}

TEST_F(LayoutLists, LookUpsFollowTheirCaseRules)
{
    Insert(1);
    Insert(2, QStringLiteral("Borehole"));
    Insert(4, QStringLiteral("borehole"));
    // Two descriptions differ only in their first letter. The answer is the number of the exact
    // match, 4, and not its position in the list, which is 2.
    EXPECT_EQ(List->GetLListIDByName(QStringLiteral("borehole")), 4) << "case-sensitive";
    EXPECT_EQ(List->GetLListIDByName(QStringLiteral("BOREHOLE")), -1);
    // The layout numbered 1 has no description. An empty name must not match it, or a link without
    // a name would lead to that layout.
    EXPECT_EQ(List->GetLListIDByName(QString()), -1) << "layouts without description are ignored";
    EXPECT_EQ(List->GetFreeLListID(), 3) << "gaps are filled";
    EXPECT_EQ(List->GetLayoutByLListID(4, false)->Description(), QStringLiteral("borehole"));
    EXPECT_EQ(List->GetLayoutByLListID(9, false), nullptr);
    // With true as the second argument an unknown number falls back to the first layout; with
    // false it gives null.
    EXPECT_EQ(List->GetLayoutByLListID(9, true), List->LayoutAt(0));
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_LayoutList>()->GetFreeLListID(), 1);
    // An empty list has no first layout to fall back to, so the result can be null even when the
    // fallback is asked for.
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_LayoutList>()->GetLayoutByLListID(1, true), nullptr);

    AddReport(QStringLiteral("Site Report"), {2});
    // Reports are found by name ignoring case, unlike the layouts above.
    EXPECT_EQ(List->Reports()->GetReportIdxByName(QStringLiteral("SITE report")), 0);
    EXPECT_EQ(List->Reports()->GetReportByName(QStringLiteral("none")), nullptr);

    for (const char* name : {"Logo", "Map"})
        List->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>()->SetPictureName(
            QString::fromLatin1(name));
    EXPECT_EQ(List->GetLayoutListPictureByName(QStringLiteral("lOGO")),
              List->LayoutListPictures()->PictureAt(0));
    EXPECT_EQ(List->GetLayoutListPictureByName(QString()), nullptr);
    QStringList names{QStringLiteral("before")};
    // The names are appended to what the caller's list already holds, so a caller that wants only
    // the images has to pass an empty list.
    List->GetImageNames(names);
    EXPECT_EQ(names, (QStringList{"before", "Logo", "Map"}));
}

TEST_F(LayoutLists, AListOrLayoutFileThatIsADeviceOrAFifoIsRefusedWithoutWaiting)
{
    // Files are named inside lists and collections: /dev/zero grew past
    // gigabytes, a FIFO waited in its open for good.
    const QString fifo = Path(QStringLiteral("fifo.YLL"));
    // Nobody writes to this FIFO, so a plain open for reading would block the test for good. The
    // refusal has to come before such an open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& file : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(file.toStdString());
        auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        // The lines are joined because contains() on a string list compares whole lines, while
        // here a part of one line is looked for.
        const QString lines = ErrorLinesOf([&] { list->LoadFromFile(file); }).join(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(file + QStringLiteral(": not a regular file"))) << lines.toStdString();
        // The refusal must come before any layout is added to the list.
        EXPECT_EQ(list->LayoutCount(), 0);
        auto layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        EXPECT_THROW(layout->LoadFromFileExt(file), EQuarvoError);
    }
}

TEST_F(LayoutLists, AddingAndExchangingMarkTheListAndKeepNumbers)
{
    Insert(1, QStringLiteral("a"));
    Insert(2, QStringLiteral("b"));
    auto added = TY_Quarvo::Create<TYClass_Graphic>();
    added->SetLListID(2);  // taken: the list gives its own
    // AddLayout returns the number it gave. With 1 and 2 in use that is 3, whatever number the
    // layout brought along.
    EXPECT_EQ(List->AddLayout(std::move(added)), 3);
    EXPECT_EQ(List->LayoutAt(2)->LListID(), 3);
    EXPECT_EQ(List->LayoutAt(2)->GetParentClass(TYClass_LayoutCollection::QClass), List->Layouts());
    EXPECT_TRUE(List->LayoutAt(2)->IsLayout()) << "a layout of a collection is a layout";
    EXPECT_TRUE(List->BadLayoutList);

    // Adding has just set the mark. It is cleared here so that the check at the end can only be
    // met by ExchangeLayout itself.
    List->BadLayoutList = false;
    auto replacement = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    replacement->SetDescription(QStringLiteral("new"));
    replacement->SetLListID(77);
    TYClass_Graphic* old = List->LayoutAt(0);
    // The contents of the replacement go into the existing object: its address and its number 1
    // stay, and the replacement's 77 is ignored. Pointers to the layout, and reports and groups
    // that name it, therefore remain valid.
    List->ExchangeLayout(*old, *replacement);
    EXPECT_EQ(List->LayoutAt(0), old);
    EXPECT_EQ(old->Description(), QStringLiteral("new"));
    EXPECT_EQ(old->LListID(), 1);
    EXPECT_TRUE(List->BadLayoutList);
}

TEST_F(LayoutLists, EqualReportPageSizesComparesWithTheFirstExistingLayout)
{
    TYClass_Graphic* a4 = Insert(1);
    Insert(2);
    TYClass_Graphic* a3 = Insert(3);
    // Only the width is changed, so one differing dimension has to be enough to make the sizes
    // unequal.
    a3->GraphicPage()->PageParams()->SetPageSizeX(4200);
    // The cases below rely on layouts 1 and 2 having the same default width, which is checked here
    // first.
    ASSERT_EQ(a4->GetPageSizeX(), List->LayoutAt(1)->GetPageSizeX());
    // Numbers without a layout are skipped. In {9, 3} the comparison therefore starts with layout
    // 3, which has nothing left to differ from, and an empty report counts as equal too.
    struct {
        QList<qint32> IDs;
        bool Equal;
    } const cases[] = {
        {{1, 2, 9}, true},  // 9 has no layout
        {{1, 3}, false},
        {{9, 3}, true},  // the first does not exist
        {{}, true},
    };
    for (const auto& c : cases) {
        TYClass_LayoutReport* r = AddReport(QStringLiteral("r"), c.IDs);
        EXPECT_EQ(List->EqualReportPageSizes(*r), c.Equal) << c.IDs.size();
    }
}

TEST_F(LayoutLists, AFileSavesAndLoadsAndBadFilesNameTheFile)
{
    Insert(1, QStringLiteral("a"));
    Insert(2, QStringLiteral("b"));
    AddReport(QStringLiteral("R"), {2, 1});
    const QString file = Path(QStringLiteral("list.YLL"));
    // The mark is set by hand so that the next check shows the save clearing it.
    List->BadLayoutList = true;
    List->SaveToFileExt(file);
    EXPECT_FALSE(List->BadLayoutList);
    // Saving also makes the file the list's own. Its display name is then the file name without
    // folder and extension.
    EXPECT_EQ(List->GetClassFileName(), file);
    EXPECT_EQ(List->GetUserClassName(), QStringLiteral("list"));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // The start of the file is read piece by piece: the class number, the identifying text, and
    // then the version as a high and a low byte.
    TQuarvoStream head(bytes);
    TSReader r(head);
    EXPECT_EQ(r.ReadInt16(), 3006);
    EXPECT_EQ(QString::fromLatin1(r.ReadAnsiString()), QStringLiteral("Quarvo20-LAYLST"));
    EXPECT_EQ(r.ReadByte(), 0);
    // The position is taken before the low version byte is read, so it is the offset of that very
    // byte. The variants below change the version there.
    const qint64 loAt = head.Position();
    EXPECT_EQ(r.ReadByte(), 18);

    auto loaded = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    loaded->LoadFromFile(file);
    ASSERT_EQ(loaded->LayoutCount(), 2);
    EXPECT_EQ(loaded->LayoutAt(1)->Description(), QStringLiteral("b"));
    EXPECT_EQ(IDsOf(*loaded->Reports()->ReportAt(0)), (QList<quint32>{2, 1}));
    EXPECT_EQ(loaded->GetClassFileName(), file);

    // Changes the one version byte in a copy. The rest stays a valid file, so an error must come
    // from the version check.
    auto withVersion = [&](quint8 Lo) {
        QByteArray b = bytes;
        b[loAt] = char(Lo);
        return b;
    };
    // Each case pairs a damaged file with a text its error must contain. The bytes of the foreign
    // file are given with their length, because they include zeros that would otherwise end the
    // string early. No converter is set in this test, so version 15 has to be refused.
    struct {
        const char* Name;
        QByteArray Data;
        QString Contains;
    } const cases[] = {
        {"truncated.YLL", bytes.left(bytes.size() / 2),
         QStringLiteral("The file has an internal error (bad block).")},
        {"other.YLL", QByteArray("\x00\x00\x05\x00OTHER\x00\x12", 11), QStringLiteral("Quarvo20-LAYLST")},
        {"newer.YLL", withVersion(19), QStringLiteral("0.18")},
        {"legacy.YLL", withVersion(15), QStringLiteral("older program generation")},
    };
    for (const auto& c : cases) {
        const QString bad = Path(QString::fromLatin1(c.Name));
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.Data);
        out.close();
        const QStringList lines =
            ErrorLinesOf([&] { TY_Quarvo::CreateRoot<TYClass_LayoutList>()->LoadFromFile(bad); });
        // A load that raises nothing gives an empty list, and last() may not be called on that.
        ASSERT_FALSE(lines.isEmpty()) << c.Name;
        // The causes come first and the line naming the file comes last, so the code that adds the
        // file name has to append it.
        EXPECT_EQ(lines.last(), QStringLiteral("Unable to open file %1.").arg(bad)) << c.Name;
        EXPECT_TRUE(lines.join(u'\n').contains(c.Contains)) << lines.join(u'\n').toStdString();
    }
    const QString missing = Path(QStringLiteral("missing.YLL"));
    // A missing file gives exactly these two lines, with no message about bad contents, as nothing
    // was read.
    const QStringList m = ErrorLinesOf([&] { loaded->LoadFromFile(missing); });
    EXPECT_EQ(m, (QStringList{QStringLiteral("The file %1 does not exist.").arg(missing),
                              QStringLiteral("Unable to open file %1.").arg(missing)}));
}

// Records the file version its readers see while it loads.
class TYTestLL_VersionProbe : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestLL_VersionProbe, TYTestDoc_Rect)

public:
    // Runs while the list is still being read, and so sees the version that the readers of the
    // layouts see.
    void AfterCreateOrLoad() override
    {
        inherited::AfterCreateOrLoad();
        TYClass_Graphic::LoadingStreamVersion(SeenHi, SeenLo);
    }
    // Static, because the loading code creates the element and the test has no pointer to that
    // object.
    static inline quint8 SeenHi = 0;
    static inline quint8 SeenLo = 0;
};
QUARVO_CLASS_IMPL(TYTestLL_VersionProbe)

TEST_F(LayoutLists, AVersion16ListReadsItsTextsAsSingleBytesAndSwitchesBackAlsoOnFailure)
{
    RegisterQuarvoClass(TYTestLL_VersionProbe::QClass, 40015);
    Insert(1, QStringLiteral("Ä-Plan"))->GraphicObjects()->AddClassToCollection<TYTestLL_VersionProbe>();
    AddReport(QStringLiteral("Übersicht"), {1});
    // The current bytes are rewritten as a version 16 list with single-byte texts. The assertion
    // that follows makes sure of it: the letter Ä must be the one byte C4, or the test would pass
    // without reading such texts.
    const QByteArray v16 = ToAnsiForm(Bytes(*List));
    ASSERT_TRUE(v16.contains(QByteArray("\xC4-Plan")));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    TQuarvoStream s(v16);
    loaded->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(loaded->LayoutAt(0)->Description(), QStringLiteral("Ä-Plan"));
    EXPECT_EQ(loaded->Reports()->ReportAt(0)->GetUserClassName(), QStringLiteral("Übersicht"));
    // Reading an old list changes the text setting for the time of the load. If it did not come
    // back, streams read or written later would use the wrong width for their characters.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    EXPECT_EQ(TYTestLL_VersionProbe::SeenLo, 16) << "the layouts' readers see the list's version";
    // Outside a load the same query answers with the current version, 18, so the list's 16 must
    // not remain behind.
    quint8 hi = 0, lo = 0;
    TYClass_Graphic::LoadingStreamVersion(hi, lo);
    EXPECT_EQ(lo, 18) << "and only while it loads";

    // With its last four bytes missing the list fails only after reading has begun, when the text
    // setting is already switched. This checks that the setting also comes back when an exception
    // leaves the load.
    TQuarvoStream cut(v16.left(v16.size() - 4));
    EXPECT_ANY_THROW(TY_Quarvo::CreateRoot<TYClass_LayoutList>()->LoadQuarvoClassFromStream(cut));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

// The root of an old layout list: it reads its header and nothing else.
class TSTest_OldLayoutList : public TSObject {
    TS_CLASS(TSTest_OldLayoutList, TSObject)

public:
    // The header object is made only for what its constructor reads. The bytes built in the test
    // end right after the header, so nothing is left over.
    void Load(TSReader& R) override { const TLegacyRootHeader header(R, u"Quarvo20-LAYLST"); }
};
TS_CLASS_IMPL(TSTest_OldLayoutList)

TEST_F(LayoutLists, AListOfTheOlderGenerationGoesThroughTheInstalledConverter)
{
    QByteArray v15 = Bytes(*List);
    TQuarvoStream head(v15);
    TSReader r(head);
    r.ReadInt16();
    r.ReadAnsiString();
    // After the number and the text the stream stands at the high version byte, so the low one is
    // one further on.
    const qint64 lo = head.Position() + 1;
    v15[lo] = char(15);
    v15 = v15.left(lo + 1);  // the old form: one object of stream ID 3006 after the header
    // The stream begins with 3006, which is how the reader comes to create this class for the old
    // list.
    RegisterStreamClass(TSTest_OldLayoutList::SClass, 3006);

    // The converter holds this variable by reference, so changing it later makes the same
    // converter fail in the second load.
    bool fail = false;
    // The converter is set for the class and not for one list, so it applies to every list loaded
    // until it is replaced.
    TYClass_LayoutList::SetLegacyConverter([&](std::unique_ptr<TSObject> Legacy, TYClass_LayoutList& Target) {
        // A failed ASSERT returns from the lambda only; the test function itself would go on.
        ASSERT_NE(Legacy, nullptr);
        EXPECT_TRUE(Legacy->InheritsFrom(TSTest_OldLayoutList::SClass));
        EXPECT_EQ(StreamStringEncoding(), sse_SystemAnsi) << "read under the 8-bit text setting";
        // Filled from the defaults, whatever the list held before.
        EXPECT_EQ(Target.LayoutCount(), 0);
        // The layout is added without a number. The loader has to number it after the converter
        // returns, which is checked below as number 1.
        Target.Layouts()->AddClassToCollection<TYClass_Graphic>()->SetDescription(
            fail ? QStringLiteral("half-way") : QStringLiteral("converted"));
        // Thrown after the target has been filled, so that the half-way contents exist and would
        // show up if they were kept.
        if (fail) throw EQuarvoError::CreateStr(QStringLiteral("converter failed"));
    });
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    TQuarvoStream s(v15);
    loaded->LoadQuarvoClassFromStream(s);
    ASSERT_EQ(loaded->LayoutCount(), 1);
    EXPECT_EQ(loaded->LayoutAt(0)->LListID(), 1) << "numbered like every loaded layout";
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    fail = true;
    // A new stream is needed because the first one has been read to its end.
    TQuarvoStream again(v15);
    const QStringList lines = ErrorLinesOf([&] { loaded->LoadQuarvoClassFromStream(again); });
    // The converter's own line must be kept beside the general one, so that the user can see the
    // reason.
    EXPECT_TRUE(lines.contains(QStringLiteral("converter failed"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("The file has an internal error (bad block).")));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    // The failed conversion left the list it was loaded into as it was.
    ASSERT_EQ(loaded->LayoutCount(), 1);
    EXPECT_EQ(loaded->LayoutAt(0)->Description(), QStringLiteral("converted"));
    // The converter refers to local variables of this test. It has to be removed before they go
    // out of scope, or a later load of an old list would use them after their end.
    TYClass_LayoutList::SetLegacyConverter({});
    ClearStreamClassRegistry();
}

// A rectangle whose save fails half-way through the list's stream.
class TYTestLL_FailingRect : public TYTestDoc_Rect {
    // The error comes while the list is being written, not when the file is opened, so part of the
    // output may already exist at that moment.
    QUARVO_CLASS(TYTestLL_FailingRect, TYTestDoc_Rect)
    void BeforeTGStore() override { throw EQuarvoError::CreateStr(QStringLiteral("disk gone")); }
};
QUARVO_CLASS_IMPL(TYTestLL_FailingRect)

TEST_F(LayoutLists, AFailedSaveKeepsTheOldFile)
{
    Insert(1, QStringLiteral("a"));
    const QString file = Path(QStringLiteral("keep.YLL"));
    List->SaveToFileExt(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();

    RegisterQuarvoClass(TYTestLL_FailingRect::QClass, 40011);
    List->LayoutAt(0)->GraphicObjects()->AddClassToCollection<TYTestLL_FailingRect>();
    // The first save cleared the mark. Setting it again makes the later check meaningful: a failed
    // save must not clear it.
    List->BadLayoutList = true;
    EXPECT_THROW(List->SaveToFileExt(file), EQuarvoError);
    // The file is opened again by its name, so what is compared is what now lies on disk under
    // that name.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    EXPECT_TRUE(List->BadLayoutList) << "still unsaved";

    const QString nowhere = Path(QStringLiteral("no/folder/list.YLL"));
    // The failing rectangle is taken out first. Otherwise its error could hide the one about the
    // folder that does not exist.
    List->LayoutAt(0)->GraphicObjects()->AtFree(0);
    const QStringList lines = ErrorLinesOf([&] { List->SaveToFileExt(nowhere); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("The file %1 could not be created.").arg(nowhere));
}

TEST_F(LayoutLists, ExportingAsACollectionChecksNamesBeforeCreatingTheFolder)
{
    Insert(1);
    Insert(2);  // both are "Layout"
    // The folder for the layouts is named after the part before the first dot, so
    // "export.list.YLC" goes with the folder "export".
    const QString target = Path(QStringLiteral("export.list.YLC"));
    const QStringList dup = ErrorLinesOf([&] { List->SaveTOYLR(target); });
    ASSERT_FALSE(dup.isEmpty());
    EXPECT_TRUE(dup.first().startsWith(QStringLiteral("There are duplicate entries in the layout list.")));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("export")))) << "no folder is left behind";

    // Names that become one file name would overwrite each other's file.
    List->LayoutAt(0)->SetDescription(QStringLiteral("Log?1"));
    // The question mark in "Log?1" is replaced by an underscore, which gives "Log_1" for both
    // layouts. The uniqueness check must therefore look at the file names and not only at the
    // descriptions.
    List->LayoutAt(1)->SetDescription(QStringLiteral("Log_1"));
    EXPECT_FALSE(ErrorLinesOf([&] { List->SaveTOYLR(target); }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("export"))));

    // The colon and the dot both become underscores while the space stays: "Log: B.1" is saved as
    // "Log_ B_1.YLO".
    List->LayoutAt(0)->SetDescription(QStringLiteral("Log: B.1"));
    List->LayoutAt(1)->SetDescription(QStringLiteral("Section"));
    AddReport(QStringLiteral("R"), {2, 1});
    List->SaveTOYLR(target);
    EXPECT_EQ(QDir(Path(QStringLiteral("export"))).entryList(QDir::Files),
              (QStringList{"Log_ B_1.YLO", "Section.YLO"}));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(List->LayoutAt(0)->GetClassFileName().isEmpty()) << "the list's layout is not the saved copy";

    auto collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    collection->LoadFromFile(target);
    TYClass_LayoutReferences* refs = collection->LayoutReferences();
    ASSERT_EQ(refs->Count(), 2);
    // The reference is kept relative to the collection file, so the file and its folder can be
    // moved together.
    EXPECT_EQ(refs->ReferenceAt(0)->RelativeFileName(), QStringLiteral("export/Log_ B_1.YLO"));
    // The references keep the numbers of the layouts. That is why the report's {2, 1} can be
    // carried over unchanged and still means the same layouts.
    EXPECT_EQ(refs->ReferenceAt(0)->ID(), 1);
    EXPECT_EQ(refs->ReferenceAt(1)->ID(), 2);
    ASSERT_NE(refs->ReferenceAt(1)->ReferencedLayout(), nullptr);
    EXPECT_EQ(refs->ReferenceAt(1)->GetUserClassName(), QStringLiteral("Section"));
    EXPECT_EQ(IDsOf(*collection->LayoutReports()->ReportAt(0)), (QList<quint32>{2, 1}));

    // The names are unique by now, so the folder left by the first export is the reason for the
    // refusal. Exporting twice under one name does not overwrite the earlier files.
    const QStringList exists = ErrorLinesOf([&] { List->SaveTOYLR(target); });
    ASSERT_FALSE(exists.isEmpty());
    EXPECT_EQ(exists.first(),
              QStringLiteral("The sub-directory %1 already exists. The layouts in the list cannot "
                             "be exported. Please choose another file name")
                  .arg(Path(QStringLiteral("export"))));
}

TEST_F(LayoutLists, DisplayNamesImagesAndTheTreeOrder)
{
    EXPECT_EQ(List->GetUserClassName(), QString());
    // Without a file name the list shows this name instead, and without either its display name is
    // empty.
    List->ADCName = QStringLiteral("archive entry");
    EXPECT_EQ(List->GetUserClassName(), QStringLiteral("archive entry"));
    EXPECT_EQ(List->Layouts()->GetUserClassName(), QStringLiteral("All layouts"));
    EXPECT_EQ(List->LayoutGroups()->GetUserClassName(), QStringLiteral("Layout groups"));
    EXPECT_EQ(List->Reports()->GetUserClassName(), QStringLiteral("Reports"));
    EXPECT_EQ(List->LayoutListPictures()->GetUserClassName(), QStringLiteral("Images"));
    EXPECT_EQ(AddReport(QStringLiteral("Site"), {})->GetUserClassName(), QStringLiteral("Site"));
    EXPECT_EQ(List->GetImageIndex(), 144);
    EXPECT_EQ(List->Reports()->ReportAt(0)->GetImageIndex(), 266);
    // Layouts, reports, groups, pictures.
    EXPECT_LT(List->Layouts()->SortID, List->Reports()->SortID);
    EXPECT_LT(List->Reports()->SortID, List->LayoutGroups()->SortID);
    EXPECT_LT(List->LayoutGroups()->SortID, List->LayoutListPictures()->SortID);

    // Lists show the layouts by display name ignoring case, equal names all.
    Insert(5, QStringLiteral("b"));
    Insert(6, QStringLiteral("A"));
    Insert(7, QStringLiteral("a"));
    // The collector gathers the layouts in the order in which a list view shows them. Only layouts
    // are added to it, so the cast in the loop below holds.
    auto collector = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    List->Layouts()->ListViewUI_AddClasses(collector.get());
    QStringList shown;
    for (int i = 0; i < collector->Count(); ++i)
        shown << static_cast<TYClass_Graphic*>(collector->AtQuarvo(i))->Description();
    EXPECT_EQ(shown, (QStringList{"A", "a", "b"}));
    // The collector is emptied while the layouts still exist, as the list frees them in the next
    // loop.
    collector->DeleteAll();
    // Freeing position 0 moves the others down, so the loop runs until the count is zero and needs
    // no index.
    while (List->LayoutCount() > 0)
        List->AtFreeLayout(0);

    // Neither layout has a description, so both are shown as "Layout". The check compares these
    // display names and finds a duplicate.
    Insert(1);
    Insert(2);
    EXPECT_FALSE(List->Layouts()->IsLayoutNamesUnique());
    List->LayoutAt(1)->SetDescription(QStringLiteral("LAYOUT"));
    EXPECT_FALSE(List->Layouts()->IsLayoutNamesUnique()) << "compared ignoring case";
    List->LayoutAt(1)->SetDescription(QStringLiteral("Other"));
    EXPECT_TRUE(List->Layouts()->IsLayoutNamesUnique());
}

// The fixtures of testdata/layoutlists (also the readers' fuzz seeds) are
// written by this test: run it with --gtest_also_run_disabled_tests.
TEST_F(LayoutLists, DISABLED_WriteTheFixtureFiles)
{
    // The files go into the test data folder itself, so running this test replaces the stored
    // fixtures.
    const QString folder = QStringLiteral(QUARVO_TESTDATA "/layoutlists");
    QDir().mkpath(folder + QStringLiteral("/site"));
    Insert(1, QStringLiteral("Log"));
    Insert(2, QStringLiteral("Section"));
    // The number 2 is given twice on purpose, and the report below names a layout 9 that does not
    // exist. The test that loads the fixture relies on both being repaired.
    Insert(2, QStringLiteral("Copy"));
    AddReport(QStringLiteral("Print"), {2, 1, 9});
    AddGroup(QStringLiteral("Logs"), {1});
    List->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>()->SetPictureName(
        QStringLiteral("Logo"));
    TQuarvoStream s;
    List->SaveQuarvoClassToStream(s);
    QuarvoSaveStreamToFile(s, folder + QStringLiteral("/report.YLL"));

    auto layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    // A layout inside a collection counts as one by itself. This graphic stands alone and has to
    // be marked.
    layout->SetIsLayout(true);
    layout->SetDescription(QStringLiteral("Log"));
    layout->SaveToFile(folder + QStringLiteral("/site/Log.YLO"));
    auto collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    // The collection needs its own file name before references are added, since they are kept
    // relative to it.
    collection->SetClassFileName(folder + QStringLiteral("/site.YLC"));
    collection->LayoutReferences()->AddLayoutReferenceFromYLL(folder + QStringLiteral("/site/Log.YLO"), 3);
    // No such file is written, so the fixture also holds a reference that cannot be resolved.
    collection->LayoutReferences()->AddLayoutReferenceFromYLL(folder + QStringLiteral("/site/missing.YLO"),
                                                              1);
    auto* report = collection->LayoutReports()->AddClassToCollection<TYClass_LayoutReport>();
    report->NamedIDs()->SetName(QStringLiteral("All"));
    report->LayoutIDs()->AddIDs({3, 1});
    collection->SaveToFile(folder + QStringLiteral("/site.YLC"));
}

TEST_F(LayoutLists, TheFixtureFilesLoadWithTheirNumbersRepaired)
{
    const QString folder = QStringLiteral(QUARVO_TESTDATA "/layoutlists");
    List->LoadFromFile(folder + QStringLiteral("/report.YLL"));
    ASSERT_EQ(List->LayoutCount(), 3);
    EXPECT_EQ(List->LayoutAt(2)->Description(), QStringLiteral("Copy"));
    // The numbers 1 and 2 are in use, so the later of the two layouts numbered 2 moves to 3. The
    // report's 2 still means "Section".
    EXPECT_EQ(List->LayoutAt(2)->LListID(), 3) << "the second layout numbered 2";
    EXPECT_EQ(IDsOf(*List->Reports()->GetReportByName(QStringLiteral("print"))), (QList<quint32>{2, 1}));
    EXPECT_EQ(List->GetLayoutByLListID(2, false)->Description(), QStringLiteral("Section"));
    EXPECT_NE(List->GetLayoutListPictureByName(QStringLiteral("LOGO")), nullptr);

    auto collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    collection->LoadFromFile(folder + QStringLiteral("/site.YLC"));
    // The runtime layouts have to be prepared before they are counted. The unresolved reference
    // still takes a place, so there are two.
    collection->PrepareRuntimeLayouts();
    ASSERT_EQ(collection->RuntimeLayouts()->Count(), 2);
    // "Log" was added first but has the number 3. The missing file, with number 1, stands before
    // it after loading.
    EXPECT_EQ(collection->RuntimeLayouts()->LayoutAt(1)->Description(), QStringLiteral("Log"));
    EXPECT_EQ(collection->LayoutReferences()->ReferenceAt(0)->GetUserClassName(),
              QStringLiteral("Invalid: ") + QDir::cleanPath(folder + QStringLiteral("/site/missing.YLO")));
}

// An element of a layout reaches the layout list through its owners only.
class LayoutListElements : public LayoutLists {
protected:
    // The layout owns the new element, so the pointer is good for as long as the layout exists.
    TYClass_GraphicElementar* ElementOf(TYClass_Graphic* Layout)
    {
        return Layout->GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
    }
    // The root node's text (caption and descriptor), then its children's.
    static QStringList PortalNames(const TYClass_GraphicElementar& Element, qint32 What)
    {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        Element.PORTAL_AddPortalInformation(tree.get(), What);
        QStringList result;
        // Anything but exactly one root node gives an empty result, which the tests read as
        // "nothing offered". They have to check for that before they use at(0).
        if (tree->GetItems()->NodeCount() != 1) return result;
        TYClass_QuarvoTreeNode* root = tree->GetItems()->Node(0);
        result << root->Text();
        for (int i = 0; i < root->GetItems()->NodeCount(); ++i)
            result << root->GetItems()->Node(i)->Text();
        return result;
    }
};

TEST_F(LayoutListElements, APictureOfTheListIsFoundByItsNameIgnoringCase)
{
    RegisterQuarvoClass(TYTestLL_Picture::QClass, 147);
    for (const char* name : {"Map", "Logo"}) {
        auto* entry = List->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>();
        entry->SetPictureName(QString::fromLatin1(name));
        // The data differs for each entry, so the test can tell which picture a look-up returned.
        entry->Picture()->SetPVString(1, QString::fromLatin1(name) + QStringLiteral(" bytes"));
    }
    TYClass_GraphicElementar* element = ElementOf(Insert(1));
    const TY_Quarvo* logo = element->GetLayoutListPictureByName(QStringLiteral("lOGO"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetPVString(1), QStringLiteral("Logo bytes"));
    // The element returns the list's own picture and not a copy, so the list has to outlive the
    // use of it.
    EXPECT_EQ(logo, List->GetPictureByName(QStringLiteral("Logo")));
    for (const QString& missing : {QString(), QStringLiteral("Missing")})
        EXPECT_EQ(element->GetLayoutListPictureByName(missing), nullptr) << missing.toStdString();

    // A layout outside any list, and an element outside any layout, have none.
    auto loose = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    EXPECT_EQ(ElementOf(loose.get())->GetLayoutListPictureByName(QStringLiteral("Logo")), nullptr);
    auto alone = TY_Quarvo::CreateRoot<TYTestDoc_Rect>();
    EXPECT_EQ(alone->GetLayoutListPictureByName(QStringLiteral("Logo")), nullptr);
}

TEST_F(LayoutListElements, TheLinkEditorsOfALayoutOfAListOfferTheListsLayouts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A layout file beside the list must not be offered: the links of a
    // list's layout name the list's layouts.
    QFile beside(dir.filePath(QStringLiteral("other.YLO")));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    const QString listFile = dir.filePath(QStringLiteral("site.YLL"));
    // The layouts are inserted out of alphabetical order to show that the offer is sorted. The
    // layout that holds the element is offered as well.
    TYClass_GraphicElementar* element = ElementOf(Insert(1, QStringLiteral("plan")));
    Insert(2, QStringLiteral("Borehole"));
    Insert(3);  // no name: cannot be linked to
    Insert(4, QStringLiteral("cross section"));

    // The layouts exist already, but a list that was never given a file offers none of them.
    EXPECT_TRUE(PortalNames(*element, 1).isEmpty()) << "a list without file";
    List->SetClassFileName(listFile);
    const QStringList layouts = PortalNames(*element, 1);
    ASSERT_FALSE(layouts.isEmpty());
    EXPECT_EQ(layouts.at(0), QStringLiteral("Available layouts   [") + listFile + QLatin1Char(']'))
        << "the descriptor is the list's file";
    EXPECT_EQ(layouts.mid(1), QStringList({"Borehole", "cross section", "plan"}));

    // The layout lists are still those of the folder.
    const QStringList lists = PortalNames(*element, 2);
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_TRUE(
        lists.at(0).endsWith(QLatin1Char('[') + QFileInfo(listFile).absolutePath() + QLatin1Char(']')))
        << lists.at(0).toStdString();
    // The kinds 1 and 2 stand for layouts and layout lists; 3 is neither and offers nothing.
    EXPECT_TRUE(PortalNames(*element, 3).isEmpty());

    // A layout of its own file lists the layout files of its folder.
    auto loose = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    loose->SetClassFileName(dir.filePath(QStringLiteral("main.YLO")));
    // The folder is taken from the file name alone, as main.YLO was never written. The empty
    // other.YLO is offered by its name, so the files are not loaded for this.
    EXPECT_EQ(PortalNames(*ElementOf(loose.get()), 1).mid(1), QStringList({"other"}));
}

TEST_F(LayoutListElements, AttributesAreDefinedOnceTheyNameTheirObjectType)
{
    auto graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_GraphicElementar* element = ElementOf(graphic.get());
    // The element passes on the graphic's own attributes, so a change made in the graphic is seen
    // through the element at once.
    EXPECT_EQ(element->ATTRIBUTES_GraphicAttributes(), graphic->GraphicAttributes());
    EXPECT_FALSE(element->ATTRIBUTES_Defined()) << "a new graphic names no object type";
    // The descriptor of the object type is enough to make the attributes count as defined.
    graphic->GraphicAttributes()->ObjectTypeDescription()->SetDescriptor(QStringLiteral("SEP3"));
    EXPECT_TRUE(element->ATTRIBUTES_Defined());
    EXPECT_EQ(element->ATTRIBUTES_Defined(), graphic->GraphicAttributes()->Defined());
    EXPECT_FALSE(TY_Quarvo::CreateRoot<TYTestDoc_Rect>()->ATTRIBUTES_Defined()) << "without graphic";
}

// The frame queries of a layout, named as a portal link's destination.
TYClass_Graphic* AddQueryFrame(TYClass_Graphic& Layout, std::initializer_list<const char*> QueryNames)
{
    // Each call adds one more frame. The layout is returned so that calls can be nested, as is
    // done below to give one layout two frames.
    auto* frame = Layout.GraphicObjects()->AddClassToCollection<TYTestDoc_SFrame>();
    for (const char* name : QueryNames)
        frame->DATA_FrameQueries()->AddQuery()->SetQueryName(QString::fromLatin1(name));
    return &Layout;
}

// Query names stand at the top level without a caption node above them, so no first entry has to
// be skipped here.
QStringList TopLevelTexts(const TYClass_QuarvoTree& Tree)
{
    QStringList result;
    for (int i = 0; i < Tree.GetItems()->NodeCount(); ++i)
        result << Tree.GetItems()->Node(i)->Text();
    return result;
}

TEST_F(LayoutListElements, APortalLinkOffersTheFrameQueriesOfItsDestinationLayout)
{
    // The query "Own" belongs to the layout of the link itself and must not appear among those of
    // the destination.
    TYClass_GraphicElementar* element = ElementOf(AddQueryFrame(*Insert(1, QStringLiteral("plan")), {"Own"}));
    // Two frames: every name once (ignoring case), sorted; unnamed queries left out.
    AddQueryFrame(*AddQueryFrame(*Insert(2, QStringLiteral("Borehole")), {"Wells", "", "layers"}),
                  {"WELLS", "Depths"});
    auto names = [&](const QString& Destination) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        element->PORTAL_AddLayoutQueryNames(Destination, tree.get());
        return TopLevelTexts(*tree);
    };
    // "WELLS" from the second frame is dropped in favour of the earlier spelling "Wells". The
    // sorting ignores case too; otherwise "layers" would come after "Wells".
    EXPECT_EQ(names(QStringLiteral("Borehole")), QStringList({"Depths", "layers", "Wells"}));
    EXPECT_TRUE(names(QStringLiteral("borehole")).isEmpty()) << "layout names are case-sensitive in a list";
    EXPECT_TRUE(names(QStringLiteral("none")).isEmpty());
    EXPECT_TRUE(names(QString()).isEmpty());
    auto alone = TY_Quarvo::CreateRoot<TYTestDoc_Rect>();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // Without a graphic there is nowhere to look for the destination, so the tree stays empty and
    // nothing is raised.
    alone->PORTAL_AddLayoutQueryNames(QStringLiteral("Borehole"), tree.get());
    EXPECT_EQ(tree->GetItems()->NodeCount(), 0) << "without graphic";
}

TEST_F(LayoutListElements, ALayoutOfItsOwnFileReadsTheDestinationFileBesideIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    auto destination = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    AddQueryFrame(*destination, {"Samples", "Layers"});
    destination->SaveToFile(dir.filePath(QStringLiteral("dest.YLO")));
    // This file is valid and has queries. If "sub/deeper" offers nothing below, the reason is the
    // path in the name and not a missing file.
    destination->SaveToFile(dir.filePath(QStringLiteral("sub/deeper.YLO")));
    QFile broken(dir.filePath(QStringLiteral("broken.YLO")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a layout");
    broken.close();

    auto source = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_GraphicElementar* element = ElementOf(source.get());
    auto names = [&](const QString& Destination) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        element->PORTAL_AddLayoutQueryNames(Destination, tree.get());
        return TopLevelTexts(*tree);
    };
    EXPECT_TRUE(names(QStringLiteral("dest")).isEmpty()) << "a graphic without file";
    source->SetClassFileName(dir.filePath(QStringLiteral("main.YLO")));
    // The link holds the name without extension. The file is looked for beside the source's file,
    // so the source needs a file name but need not have been saved.
    EXPECT_EQ(names(QStringLiteral("dest")), QStringList({"Layers", "Samples"}));
    // The link's name may not lead out of the folder, and a broken or
    // missing file offers nothing without raising.
    for (const char* name : {"sub/deeper", "../dest", "broken", "missing"})
        EXPECT_TRUE(names(QString::fromLatin1(name)).isEmpty()) << name;
}

// The real picture element in a layout of a list: it finds the list's
// picture by name ignoring case, draws it, and takes it over when a copy
// of the layout leaves the list.
class LayoutListPictures : public GraphicDocumentClassesTest {
protected:
    LayoutListPictures()
    {
        RegisterQuarvoGraphicsStandardElementClasses();
        List = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        auto layout = TY_Quarvo::Create<TYClass_Graphic>();
        Layout = layout.get();
        List->AtInsertLayout(0, std::move(layout));
    }
    QuarvoPtr<TYClass_LayoutList> List;
    // The list owns the layout; this pointer only saves the look-up.
    TYClass_Graphic* Layout = nullptr;
};

TEST_F(LayoutListPictures, TheElementDrawsTheListsPictureByNameAndKeepsItWhenTheListIsLeft)
{
    auto* entry = List->LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>();
    entry->SetPictureName(QStringLiteral("Logo"));
    auto* listed = QuarvoCast<TYClass_Picture>(entry->Picture());
    ASSERT_NE(listed, nullptr) << "the list's pictures are the picture model";
    // The image is twice as wide as high, like the element's 200 by 100 below, so it can fill the
    // element without a margin.
    QImage green(30, 15, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(green.save(&buffer, "PNG"));
    listed->PictureDataSource()->PictureDataNeeded().SetBytes(png);
    listed->PictureDataSource()->SetPictureType(gpt_mcm);
    listed->PictureDataSource()->SetPictureSubType(yifmt_png);

    auto* element = Layout->GraphicObjects()->AddClassToCollection<TYClass_DrawPicture>();
    element->Basic()->SetXPos(100);
    element->Basic()->SetYPos(100);
    element->Basic()->SetXWide(200);
    element->Basic()->SetYWide(100);
    element->SetExtention();
    TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
    // The element holds no data of its own with this type. It looks its picture up in the list by
    // the source's name, which each case sets.
    source->SetPictureType(gpt_Layoutlist);
    // Every call draws on a new device, so no pixel of an earlier case can remain. The final copy
    // gives the image memory of its own, as the device ends with the call.
    auto draw = [&] {
        TQuarvoImageDC dc(QSize(400, 300), 96);
        element->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), TYL_DrawOptions());
        return dc.Finish().copy();
    };
    const struct {
        QString Name;
        bool Found;
    } cases[] = {{QStringLiteral("LOGO"), true}, {QStringLiteral("Missing"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        source->SetDataSourceName(c.Name);
        const QImage image = draw();
        // A missing picture is no exception: the draw reports failure and leaves a problem text.
        // With a picture found, the draw succeeds and that text is empty.
        EXPECT_EQ(element->LastDrawOK, c.Found);
        EXPECT_EQ(element->GraphicADCs().ActProblem.isEmpty(), c.Found);
        // The point 200, 150 is the middle of the element, which starts at 100, 100 and measures
        // 200 by 100.
        EXPECT_EQ(image.pixel(200, 150) == qRgb(0, 200, 0), c.Found);
    }

    // A copy that leaves the list keeps the picture as its own.
    source->SetDataSourceName(QStringLiteral("Logo"));
    QuarvoPtr<TYClass_Graphic> copy = Layout->GetCopyOfGraphic(true, true);
    ASSERT_NE(copy, nullptr);
    std::vector<TYClass_DrawPicture*> pictures;
    for (TYClass_GraphicElementar* e : copy->GraphicObjects()->AllElements())
        if (auto* p = QuarvoCast<TYClass_DrawPicture>(e)) pictures.push_back(p);
    // front() may not be called on an empty vector, so the number of elements is asserted first.
    ASSERT_EQ(pictures.size(), 1u);
    TYClass_DrawPicture* taken = pictures.front();
    // The type changes from a picture of the list to one with its own data, so the copy no longer
    // needs the list to draw.
    EXPECT_EQ(taken->Picture()->PictureDataSource()->PictureType(), gpt_mcm);
    // The bytes are the same as those stored in the list, so the picture was taken over without
    // being encoded again.
    EXPECT_EQ(taken->Picture()->PictureDataSource()->PictureData()->Bytes(), png);
}

}  // namespace
