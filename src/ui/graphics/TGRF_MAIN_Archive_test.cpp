// Pages of the document archive: one page per entry, a layout list from its
// stream under the file and archive names, an entry of an unconfigured
// database, a corrupt entry, and the pages of a deleted project or a
// closing database.
#include "ui/graphics/IQuarvoGraphicArchiveEntry.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"

#include <QFile>
#include <QTabWidget>

namespace ArchiveTest {

// The entry's data; the page's copy is this part alone.
class FakeEntry : public IQuarvoGraphicArchiveEntry {
public:
    qint32 Id = 0;
    QString Database;
    QString Project;
    QString Type = QStringLiteral("YGF");
    QString Name;
    QString File;
    QByteArray Data;
    // Counts the calls on this object alone. A copy made by CreateCopy takes the count over at
    // that moment and counts on by itself, so a value of 1 on the original after a load means the
    // window released the entry it was handed, not a copy.
    int Unprepared = 0;

    qint32 DocumentID() const override { return Id; }
    QString DatabaseName() const override { return Database; }
    QString ProjectID() const override { return Project; }
    QString DocumentType() const override { return Type; }
    QString EntryName() const override { return Name; }
    QString PhysicalFileName() const override { return File; }
    QByteArray DocumentData() override { return Data; }
    // A fixed day well in the past, so a record dated by the entry can't be confused with one
    // dated by the clock or by a file written during the run.
    QDateTime StoreDate() const override { return QDateTime(QDate(2020, 5, 4), QTime(10, 30)); }
    bool DataInDatabase() const override { return true; }
    std::unique_ptr<IQuarvoGraphicArchiveEntry> CreateCopy() const override
    {
        // Copies the FakeEntry part alone, even when called on a TYTestGrf_ArchiveEntry: the copy
        // has the ids, names and bytes but no TY_Quarvo base. Code that keeps the copy must
        // therefore work through the interface and not cast it back to the registered class.
        return std::make_unique<FakeEntry>(*this);
    }
    void UnPrepareData() override { ++Unprepared; }
};

// The archive's entry class as the window receives it.
class TYTestGrf_ArchiveEntry : public TY_Quarvo, public FakeEntry {
    QUARVO_CLASS(TYTestGrf_ArchiveEntry, TY_Quarvo)
};

}  // namespace ArchiveTest

QUARVO_CLASS_IMPL(ArchiveTest::TYTestGrf_ArchiveEntry)

using namespace GraphicEditorTest;
using ArchiveTest::TYTestGrf_ArchiveEntry;

namespace {

class ArchivePages : public GraphicEditorFixture {
protected:
    ArchivePages()
    {
        // The class and the application come first, then the database, then the window. "Site" is
        // the one database configured here, which is what makes "Nowhere" unknown in a later case.
        RegisterQuarvoClass<TYTestGrf_ArchiveEntry>(60342);
        CreateQuarvoApplication();
        QuarvoDatabases()->AddDatabase(FDC_DataBase, QStringLiteral("Site"), false, QString());
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window, QSize(1000, 700));
    }
    ~ArchivePages() override
    {
        // Torn down by hand in the reverse order of use: the window goes first because its pages
        // were loaded from the entries, then the entries, and last the application they were all
        // created under. Left to the member destructors, both would outlive the application.
        CloseEditorWindow(Window);
        Entries.clear();
        FreeQuarvoApplication();
    }
    // Makes an entry whose data is a real one-rectangle graphic, so loading it gives a page with
    // exactly one element. Calling it twice with the same Id gives two separate objects that
    // describe the same archive document.
    TYTestGrf_ArchiveEntry& Entry(qint32 Id, const QString& Project = QStringLiteral("P1"),
                                  const QString& Database = QStringLiteral("Site"))
    {
        QuarvoPtr<TYTestGrf_ArchiveEntry> entry = TY_Quarvo::CreateRoot<TYTestGrf_ArchiveEntry>();
        entry->Id = Id;
        entry->Database = Database;
        entry->Project = Project;
        entry->Name = QStringLiteral("Entry %1").arg(Id);
        // Just a name for the entry, such as archive/7.YGF for Id 7. The document is streamed into
        // Data below and no file is created at this path.
        entry->File = Dir.filePath(QStringLiteral("archive/%1.YGF").arg(Id));
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        AddRectangle(*doc, {100, 100, 400, 400}, WinRGB(10, 10, 200));
        entry->Data = QuarvoStreamBytes(*doc);
        Entries.push_back(std::move(entry));
        // The reference stays valid when later calls make the vector grow, since growth moves the
        // owning pointers and not the entries themselves. It ends with Entries.clear() in the
        // destructor.
        return *Entries.back();
    }
    int Pages() const { return Window->GRFPages().Count(); }
    int Active() const { return Window->PageCt()->currentIndex(); }
    TYGPaintForm* Surface(int I) const { return Window->GRFPages().Page(I)->GRFWin(); }

    std::unique_ptr<TGRF_MAIN> Window;
    std::vector<QuarvoPtr<TYTestGrf_ArchiveEntry>> Entries;
};

TEST_F(ArchivePages, AnEntryOpensOnceAndASecondRequestActivatesItsPage)
{
    TYTestGrf_ArchiveEntry& first = Entry(7);
    TY_Quarvo* shown = Window->ADCLoadDocument(&first, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Pages(), 1) << "the empty first page takes the entry";
    EXPECT_EQ(shown, Surface(0)->YGraphic());
    EXPECT_EQ(Surface(0)->YGraphic()->GraphicObjects()->Count(), 1);
    EXPECT_EQ(Surface(0)->GetGraphicFullFileName(), first.File);
    // The entry's data is released once the page has been built from it.
    EXPECT_EQ(first.Unprepared, 1);
    EXPECT_TRUE(Window->GRFPages().Page(0)->IsADCPage());

    // A page with elements is kept: the next entry gets a page at the end.
    TYTestGrf_ArchiveEntry& second = Entry(8);
    ASSERT_NE(Window->ADCLoadDocument(&second, nullptr), nullptr);
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(Active(), 1);

    // Shown already (the database named in other letter case): activated,
    // no surface, no new page.
    TYTestGrf_ArchiveEntry& again = Entry(7, QStringLiteral("P1"), QStringLiteral("SITE"));
    // Null here means that no new surface was filled, not that the request failed: the page count
    // stays at 2 and page 0 becomes the active one.
    EXPECT_EQ(Window->ADCLoadDocument(&again, nullptr), nullptr);
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(Active(), 0);
    EXPECT_TRUE(Window->ADCUsedInMethod(QStringLiteral("site"), 8));
    EXPECT_FALSE(Window->ADCUsedInMethod(QStringLiteral("Site"), 9));
    // Id 7 is open, but under "Site". The Id alone doesn't identify a document, since two
    // databases may use the same number.
    EXPECT_FALSE(Window->ADCUsedInMethod(QStringLiteral("Other"), 7));
    EXPECT_EQ(Window->ADCGetGRFDocType(), TGRF_MAIN::grfad_dbgrafik);
}

TEST_F(ArchivePages, ALayoutListEntryOpensFromItsStreamUnderTheFileAndArchiveNames)
{
    TYTestGrf_ArchiveEntry& entry = Entry(11);
    // Lower case on purpose: the type has to be recognised as a layout list whatever its letter
    // case.
    entry.Type = QStringLiteral("yll");
    entry.File = Dir.filePath(QStringLiteral("archive/plans.YLL"));
    entry.Name = QStringLiteral("Plans of the site");
    QFile file(WriteLayoutList(QStringLiteral("source.YLL"), {QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes come from source.YLL while the entry names archive/plans.YLL, a path that doesn't
    // exist. The list can thus only have been read from the stream, and the check further down
    // shows that the load left no file behind.
    entry.Data = file.readAll();

    ASSERT_NE(Window->ADCLoadDocument(&entry, nullptr), nullptr);
    TYGPaintForm* s = Surface(Active());
    ASSERT_TRUE(s->IsLayoutListPage());
    EXPECT_EQ(s->LayoutListLayoutCount(), 2);
    EXPECT_EQ(s->GRFLayLst()->GetClassFileName(), entry.File);
    EXPECT_EQ(s->GRFLayLst()->ADCName, "Plans of the site");
    EXPECT_FALSE(QFile::exists(entry.File)) << "nothing written";
    EXPECT_EQ(Window->ADCGetGRFDocType(), TGRF_MAIN::grfad_dblayoutlist);
}

TEST_F(ArchivePages, AnUnconfiguredDatabaseLeavesThePageEmptyAndACorruptEntryRemovesIt)
{
    TYTestGrf_ArchiveEntry& unknown = Entry(3, QStringLiteral("P1"), QStringLiteral("Nowhere"));
    EXPECT_EQ(Window->ADCLoadDocument(&unknown, nullptr), nullptr);
    ASSERT_EQ(Pages(), 1);
    EXPECT_TRUE(Window->GRFPages().Page(0)->IsADCPage());
    EXPECT_FALSE(Surface(0)->Graphic_HasElements());

    // Give the window a page of its own to keep, then a corrupt entry.
    Window->GRFPages().Page(0)->SetADCObject(nullptr);
    // Entry(1) is made just to borrow its bytes. With the archive link cleared and an element on
    // the surface, page 0 no longer counts as free, so the corrupt entry needs a page of its own
    // that can be removed again.
    Surface(0)->LoadGraphFromStream(Entry(1).Data, Dir.filePath(QStringLiteral("kept.YGF")));
    TYTestGrf_ArchiveEntry& corrupt = Entry(4);
    // A readable start followed by 40 bytes of 0xFF, so that the data looks like a document at
    // first and reading fails further on.
    corrupt.Data = QByteArray("Quarvo20-GRAPH").append(QByteArray(40, '\xff'));
    EXPECT_THROW(Window->ADCLoadDocument(&corrupt, nullptr), std::exception);
    EXPECT_EQ(Pages(), 1) << "the page made for it is gone";
    EXPECT_FALSE(Window->ADCUsedInMethod(QStringLiteral("Site"), 4));
    EXPECT_EQ(Surface(0)->GetGraphicFullFileName(), Dir.filePath(QStringLiteral("kept.YGF")));
}

TEST_F(ArchivePages, ADeletedProjectClosesItsPagesWithoutAskingAndNamesTheChangedOnes)
{
    RecordingDialogs dialogs;
    ASSERT_NE(Window->ADCLoadDocument(&Entry(1, QStringLiteral("P1")), nullptr), nullptr);
    ASSERT_NE(Window->ADCLoadDocument(&Entry(2, QStringLiteral("P2")), nullptr), nullptr);
    ASSERT_NE(Window->ADCLoadDocument(&Entry(3, QStringLiteral("P1")), nullptr), nullptr);
    ASSERT_EQ(Pages(), 3);
    // Marks the page of entry 3 as changed; the page of entry 1, in the same project, stays
    // unchanged and must not be named.
    Surface(2)->YGraphic()->IsBadGraph = true;
    // Taken before the delete, because the page object is gone afterwards.
    const QString changedName = Window->GRFPages().Page(2)->GetShortName();

    Window->ADCProjectDelete(QStringLiteral("SITE"), QStringLiteral("P1"));
    ASSERT_EQ(Pages(), 1);
    // Pages 0 and 2 belonged to P1 and are closed, so the page of entry 2 has moved from index 1
    // to index 0. The code below relies on that when it uses Surface(0).
    EXPECT_TRUE(Window->ADCUsedInMethod(QStringLiteral("Site"), 2));
    ASSERT_EQ(dialogs.Shown.size(), 1) << "no question, one message";
    EXPECT_TRUE(dialogs.Shown[0].endsWith(changedName)) << dialogs.Shown[0].toStdString();
    // One line break separates the message's text from one name; a second name would add another.
    EXPECT_EQ(dialogs.Shown[0].count(QLatin1Char('\n')), 1) << "only the changed page is named";

    // A closing database asks for its changed pages; No closes them.
    Surface(0)->YGraphic()->IsBadGraph = true;
    // Cancel refuses the close and must leave the page as it was, so the same page can be asked
    // about again with No.
    dialogs.Answer = mrCancel;
    EXPECT_FALSE(Window->ADCCanDatabaseClose(QStringLiteral("Site")));
    EXPECT_TRUE(Window->ADCUsedInMethod(QStringLiteral("Site"), 2));
    dialogs.Answer = mrNo;
    EXPECT_TRUE(Window->ADCCanDatabaseClose(QStringLiteral("Site")));
    EXPECT_FALSE(Window->ADCUsedInMethod(QStringLiteral("Site"), 2));
    EXPECT_EQ(Pages(), 1) << "the window keeps one empty page";
}

}  // namespace

namespace {

// The record of a page's document added to the archive, by where the
// document comes from.
TEST_F(ArchivePages, TheAddedGraphicsDateAndSaveRuleFollowWhereItComesFrom)
{
    // One second back leaves room for rounding when a stored date is compared with the current
    // time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The same record is filled again for each source, so a call that left a field untouched would
    // show the value of the source before it.
    TYGPaintForm::TADCAddGraphic record;

    // A new document: now, to be saved, new.
    TYGPaintForm* s = Surface(0);
    ASSERT_TRUE(s->IsNewGraphic());
    record.AddType = 1;
    s->GetAddADCGrafData(record, nullptr);
    ASSERT_TRUE(record.GraphicData);
    EXPECT_TRUE(record.GraphicData->IsLayout()) << "add type 1 adds a layout";
    EXPECT_NE(record.GraphicData.get(), s->YGraphic());
    EXPECT_TRUE(record.WasNewGraphic);
    EXPECT_TRUE(record.MustSaveIfLink);
    EXPECT_GE(record.ADCStoreDate, before);

    // A file: its modification time, not saved.
    const QString file = WriteGraphic(QStringLiteral("plain.YGF"));
    // Three days old, so the modification time differs clearly from the moment the file was
    // written.
    const QDateTime stamp = QDateTime::currentDateTime().addDays(-3);
    {
        // QFile sets a file time only while the file is open. The block closes it again before the
        // window loads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    Window->LoadFile(file, true, false, false);
    // Fetched again because the load may have put the file on another page than the one used
    // above.
    s = Window->ActiveSurface();
    ASSERT_FALSE(s->IsNewGraphic());
    record.AddType = 0;
    s->GetAddADCGrafData(record, nullptr);
    EXPECT_FALSE(record.GraphicData->IsLayout());
    EXPECT_EQ(record.GraphicData->GetClassFileName(), s->GetGraphicFullFileName());
    EXPECT_FALSE(record.WasNewGraphic);
    EXPECT_FALSE(record.MustSaveIfLink);
    // Compared in whole seconds, as a file system may store times less finely than QDateTime does.
    EXPECT_EQ(record.ADCStoreDate.toSecsSinceEpoch(), stamp.toSecsSinceEpoch());

    // An archive entry: its own date and whether the database holds it.
    TYTestGrf_ArchiveEntry& entry = Entry(5);
    // The surface still shows plain.YGF, yet the entry passed along decides: the date becomes 4
    // May 2020, 10:30 instead of the file's, and the save flag turns true because DataInDatabase()
    // returns true.
    s->GetAddADCGrafData(record, &entry);
    EXPECT_EQ(record.ADCStoreDate, entry.StoreDate());
    EXPECT_TRUE(record.MustSaveIfLink);

    // A layout list: now, to be saved.
    Window->LoadFile(WriteLayoutList(QStringLiteral("l.YLL"), {QStringLiteral("A")}), false, true, false);
    // The same entry is passed again, but for a layout list its date of 2020 is not used: the
    // record gets the current time, which is why the comparison with the start of the test holds.
    Window->ActiveSurface()->GetAddADCGrafData(record, &entry);
    EXPECT_GE(record.ADCStoreDate, before);
    EXPECT_TRUE(record.MustSaveIfLink);
}

}  // namespace
