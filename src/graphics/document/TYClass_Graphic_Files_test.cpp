// The document's files: the file kinds written, the loads by version with
// their error lines, the file operations, the copy, the names, the default
// layout list and the recent files.
#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TY_RegistryValues.h"
#include "core/legacy/TSObject.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <thread>
#include <unistd.h>

namespace {

using GraphicFiles = GraphicDocumentTest;

// The file's header: old class ID, identifier, version Hi and Lo.
struct TFileHead {
    qint16 OldID = 0;
    QString ID;
    quint8 Hi = 0;
    quint8 Lo = 0;
    // Position of the first body byte, directly behind the header. The two version bytes are the
    // last ones before it, which is what WithVersion relies on.
    qint64 BodyAt = 0;
};
// Reads the four header fields in the order they are stored and takes BodyAt from the stream
// afterwards. Nothing is checked here: the tests compare the fields themselves, so a wrong
// identifier or version comes back as it stands in the bytes.
TFileHead HeadOf(const QByteArray& Bytes)
{
    TQuarvoStream s(Bytes);
    TSReader r(s);
    TFileHead h;
    h.OldID = r.ReadInt16();
    h.ID = QString::fromLatin1(r.ReadAnsiString());
    h.Hi = r.ReadByte();
    h.Lo = r.ReadByte();
    h.BodyAt = s.Position();
    return h;
}

// Changes the version number only; the body keeps the form it was written in. Bytes comes in by
// value, so the caller's array stays as it was and one good file can serve several cases. Hi goes
// to BodyAt - 2 and Lo to BodyAt - 1, so (0, 19) turns a stored 0.18 into 0.19.
QByteArray WithVersion(QByteArray Bytes, quint8 Hi, quint8 Lo)
{
    const TFileHead h = HeadOf(Bytes);
    Bytes[h.BodyAt - 2] = char(Hi);
    Bytes[h.BodyAt - 1] = char(Lo);
    return Bytes;
}

// What a test needs of a caught EQuarvoError, copied out so that it outlives the catch block. The
// defaults, 0 and EC_Unknown, are also what a test sees when nothing was thrown.
struct TErrorLines {
    quint16 Ident = 0;
    QStringList Lines;
    TQuarvoErrorCategorie Category = EC_Unknown;
};
// Runs Action and returns the error it throws. An exception of another type is not caught here and
// reaches the test framework. When nothing is thrown the test is marked as failed but goes on,
// with an empty result, so a caller that indexes Lines has to assert their number first.
template <class F>
TErrorLines ErrorOf(F&& Action)
{
    try {
        Action();
    } catch (const EQuarvoError& e) {
        return {e.GDError(), e.Errors(), e.ErrorCategorie()};
    }
    ADD_FAILURE() << "no EQuarvoError";
    return {};
}

// An in-memory registry for the default layout list.
class TMemoryRegistry : public IQuarvoRegistryValues {
public:
    // Installs itself as the registry values of the whole process, so constructing one is all a
    // test has to do. The destructor installs null and not a former object, so two of these must
    // not overlap in time.
    TMemoryRegistry() { SetQuarvoRegistryValues(this); }
    ~TMemoryRegistry() override { SetQuarvoRegistryValues(nullptr); }
    std::optional<QString> ReadString(const QString& K, const QString& S, const QString& I) const override
    {
        // Key, section and item are joined with '|' into one map key. A value never written gives
        // nullopt, which keeps it apart from a stored empty string.
        const auto it = FValues.find(K + u'|' + S + u'|' + I);
        if (it == FValues.end()) return std::nullopt;
        return it->second;
    }
    void WriteString(const QString& K, const QString& S, const QString& I, const QString& V) override
    {
        FValues[K + u'|' + S + u'|' + I] = V;
    }
    // Binary values, string lists and the erasing of sections are not kept: reads come back empty
    // and writes are dropped. Only ReadString and WriteString work on FValues.
    QByteArray ReadBinary(const QString&, const QString&, const QString&) const override { return {}; }
    void WriteBinary(const QString&, const QString&, const QString&, const QByteArray&) override {}
    void WriteStringList(const QString&, const QString&, const QString&, const QStringList&) override {}
    void EraseSection(const QString&, const QString&) override {}

private:
    std::map<QString, QString> FValues;
};

// The root of an old document: it reads its header and nothing else.
class TSTest_OldGraphic : public TSObject {
    TS_CLASS(TSTest_OldGraphic, TSObject)
public:
    // The header object reads from R as it is constructed, and that is the whole load. A stream
    // cut off right behind its header is therefore a complete old document for the converter test.
    void Load(TSReader& R) override { const TLegacyRootHeader header(R, u"Quarvo20-CADGRF"); }
};
TS_CLASS_IMPL(TSTest_OldGraphic)

// ---- File kinds ---------------------------------------------------------------------------------------

TEST_F(GraphicFiles, ALayoutIsWrittenAsCADSHBAndAGraphicAsCADGRFAndBothLoadAsTheyWere)
{
    // The kind is a flag of the document that is looked at when it is written. The same document
    // with the same rectangle gives both files, so the identifier differs because of the flag
    // alone.
    Doc->SetIsLayout(true);
    AddRect(1, 10, 20);
    const QByteArray layout = Bytes(*Doc);
    const TFileHead lh = HeadOf(layout);
    EXPECT_EQ(lh.OldID, 3000);
    EXPECT_EQ(lh.ID, "Quarvo20-CADSHB");
    EXPECT_EQ(lh.Hi, 0);
    EXPECT_EQ(lh.Lo, 18);

    Doc->SetIsLayout(false);
    const QByteArray graphic = Bytes(*Doc);
    const TFileHead gh = HeadOf(graphic);
    EXPECT_EQ(gh.OldID, 3000);
    EXPECT_EQ(gh.ID, "Quarvo20-CADGRF");
    EXPECT_EQ(gh.Lo, 18);

    // Loading has to set the flag back from the identifier, since a document made by CreateRoot
    // has not been told its kind. TheSize must be the number of bytes loaded, here the whole
    // array.
    auto a = Loaded(layout);
    auto b = Loaded(graphic);
    EXPECT_TRUE(a->IsLayout());
    EXPECT_FALSE(b->IsLayout());
    ASSERT_EQ(a->GraphicObjects()->Count(), 1);
    EXPECT_EQ(a->GraphicObjects()->ElementAt(0)->GetBasic()->XPos(), 10);
    EXPECT_FALSE(a->IsNewGraph);
    EXPECT_EQ(a->TheSize, layout.size());
}

TEST_F(GraphicFiles, AVersion16FileReadsItsTextsInTheConfiguredAnsiCodePage)
{
    // A character outside ASCII is needed: plain letters have the same byte value in both forms
    // and would hide a body read with the wrong code page.
    Doc->SetDescription(QStringLiteral("Ä-Plan"));
    const QByteArray v16 = ToAnsiForm(Bytes(*Doc));
    // The description's bytes are single bytes: 0xC4 for "Ä" in cp1252.
    ASSERT_TRUE(v16.contains(QByteArray("\xC4-Plan")));
    // A precondition of the next lines: byte 0xC4 stands for "Ä" in code page 1252, while another
    // page could map it to something else.
    ASSERT_EQ(SystemAnsiCodePage(), 1252);
    auto doc = Loaded(v16);
    EXPECT_EQ(doc->Description(), QStringLiteral("Ä-Plan"));
    EXPECT_EQ(doc->GraphicLayers()->Layers()->Count(), Doc->GraphicLayers()->Layers()->Count());
    // The thread's text setting is back at UTF-16 after the body.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

// Each case damages one copy of a good file and is loaded on its own. Failures in the header, 1633
// for the identifier and 1634 for the version, must come without the bad-block line. Failures
// behind the header must carry that line and the data structure category.
TEST_F(GraphicFiles, BadHeadersAndBodiesGiveTheirErrorLines)
{
    const QByteArray good = Bytes(*Doc);
    QByteArray wrongID = good;
    // Index 4 is the first letter of the identifier: two bytes of old class ID and two bytes in
    // front of the text come before it.
    wrongID[4] = 'X';  // "Xuarvo20-CADGRF"
    QByteArray damaged = good;
    // The first item's tag of the root's record: an unknown tag.
    damaged[HeadOf(good).BodyAt + 8] = char(0x7F);
    // For 1631 the value First only selects the branch below, where the lines and the category are
    // checked; for the other cases it is compared with Ident. The cut at 5 bytes ends after the
    // identifier's first letter, the cut at half the size ends inside the body. The case of the
    // older generation needs that no legacy converter is installed.
    struct Case {
        const char* Name;
        QByteArray Data;
        quint16 First;
        QStringList Contains;
    } cases[] = {
        {"version 0.19", WithVersion(good, 0, 19), 1634, {"higher than 0.18"}},
        {"version 1.0", WithVersion(good, 1, 0), 1634, {}},
        {"wrong identifier", wrongID, 1633, {"Quarvo20-CADSHB"}},
        {"truncated header", good.left(5), 1633, {}},
        {"empty", QByteArray(), 1633, {}},
        {"damaged body", damaged, 1631, {"bad block"}},
        {"truncated body", good.left(good.size() / 2), 1631, {"bad block"}},
        {"older generation", WithVersion(good, 0, 15), 1631, {"older program generation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TErrorLines e = ErrorOf([&] { Loaded(c.Data); });
        const QString all = e.Lines.join(u'\n');
        if (c.First == 1631) {
            // The body's error gets the bad-block line on top, category 10.
            EXPECT_TRUE(all.contains(QStringLiteral("The file has an internal error (bad block).")));
            EXPECT_EQ(e.Category, EC_DataStructureError);
        } else {
            EXPECT_EQ(e.Ident, c.First);
            EXPECT_FALSE(all.contains(QStringLiteral("bad block")));
        }
        for (const QString& text : c.Contains)
            EXPECT_TRUE(all.contains(text)) << all.toStdString();
    }
    // Eight loads have failed by now, some of them in the middle of the body. The text setting
    // belongs to the thread, so one left at 8 bits would make the next document on it read its
    // strings wrongly.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(GraphicFiles, AnInstalledLegacyConverterFillsTheDocumentAndChartsAddTheNote)
{
    // Only the number becomes 0.15. The body is cut off further down, because the old form is read
    // by TSTest_OldGraphic and not by the present loader.
    const QByteArray v15 = WithVersion(Bytes(*Doc), 0, 15);
    bool called = false;
    bool WithChart = false;
    bool Fail = false;
    // The converter is a static setting and this one holds references to the locals above, so it
    // has to be taken out again before the test returns. The two switches WithChart and Fail let
    // one converter serve three loads: plain, with a chart, and failing.
    TYClass_Graphic::SetLegacyConverter([&](std::unique_ptr<TSObject> Legacy, TYClass_Graphic& Target) {
        called = true;
        // Filled from the defaults, whatever the document held before.
        EXPECT_EQ(Target.GraphicObjects()->Count(), 0);
        EXPECT_TRUE(Legacy && Legacy->InheritsFrom(TSTest_OldGraphic::SClass));
        // Read under the 8-bit text setting.
        EXPECT_EQ(StreamStringEncoding(), sse_SystemAnsi);
        // What a converter sees of the loaded version, on this thread only.
        quint8 hi = 9;
        quint8 lo = 9;
        TYClass_Graphic::LoadingStreamVersion(hi, lo);
        EXPECT_EQ(lo, 15);
        // The loaded version is kept for each thread. A second thread that loads nothing must see
        // the current 18 while this one sees 15. The join makes its check finish inside the
        // converter, while the load is still going on.
        std::thread([] {
            quint8 h = 0;
            quint8 l = 0;
            TYClass_Graphic::LoadingStreamVersion(h, l);
            EXPECT_EQ(l, 18);
        }).join();
        Target.SetDescription(QStringLiteral("converted"));
        if (WithChart) {
            // A plain test rectangle is given the chart's ident, which is enough for the later
            // check by ElementType; no real chart class is needed.
            auto* chart = Target.GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
            chart->GetBasic()->SetIdent(YLOT_DrawYDChart);
        }
        if (Fail) {
            // Half-way through: an element made, a note given, then a failure.
            Target.GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
            Target.AddExceptionMessages({QStringLiteral("half-way")});
            throw EQuarvoError::CreateStr(QStringLiteral("converter failed"));
        }
        // True reports that charts were converted, and the load then puts its note on the
        // document's exception stack. False leaves the stack empty, as the first load shows.
        return WithChart;
    });
    // The old form: one object of stream ID 3000 that reads the header.
    RegisterStreamClass(TSTest_OldGraphic::SClass, 3000);
    // 3000 is also the old class ID at the start of the header, and that is how the stream finds
    // the class registered above. Nothing behind the header is needed.
    const QByteArray body = v15.left(HeadOf(v15).BodyAt);
    auto doc = Loaded(body);
    EXPECT_TRUE(called);
    EXPECT_EQ(doc->Description(), "converted");
    EXPECT_TRUE(doc->ExceptionStack().isEmpty());
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // Loaded makes a new document, so the note expected here comes from this load alone.
    WithChart = true;
    doc = Loaded(body);
    ASSERT_EQ(doc->ExceptionStack().size(), 1);
    EXPECT_TRUE(doc->ExceptionStack()[0].startsWith("Note: The file opened contains Quarvo 4 time series"));

    // A conversion that fails after the read leaves the document it was
    // loaded into as it was: its elements, its notes, nothing half-built.
    WithChart = false;
    // With WithChart off, a chart or a note found afterwards can only stem from the load before.
    // The stream is loaded straight into doc, because Loaded would make a new document and there
    // would be no old content to keep.
    Fail = true;
    TQuarvoStream s(body);
    const TErrorLines e = ErrorOf([&] { doc->LoadQuarvoClassFromStream(s); });
    EXPECT_TRUE(e.Lines.contains(QStringLiteral("converter failed"))) << e.Lines.join(u'|').toStdString();
    EXPECT_EQ(doc->Description(), "converted");
    // One element, not two: the rectangle the converter added before it threw must not turn up,
    // and the chart from the second load must still be there. In the same way the single note is
    // the old one and not "half-way".
    ASSERT_EQ(doc->GraphicObjects()->Count(), 1);
    EXPECT_EQ(doc->GraphicObjects()->CollectionItemClass<TYClass_GraphicElementar>(0)->ElementType(),
              YLOT_DrawYDChart);
    ASSERT_EQ(doc->ExceptionStack().size(), 1);
    EXPECT_TRUE(doc->ExceptionStack()[0].startsWith("Note:"));
    // The converter refers to locals of this test and the class registration is shared by the
    // process, so both are removed for the tests that follow.
    TYClass_Graphic::SetLegacyConverter({});
    ClearStreamClassRegistry();
}

// ---- Files --------------------------------------------------------------------------------------------

class GraphicFilesOnDisk : public GraphicDocumentTest {
protected:
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    // A fresh folder for each test, deleted with its content when the fixture goes. Tests can thus
    // use fixed file names and count the files in the folder.
    QTemporaryDir Dir;
};

TEST_F(GraphicFilesOnDisk, SaveToFileSetsTheDescriptionTheStateAndLoadFromFileExtReadsItBack)
{
    AddRect(1);
    // Two dots on purpose: an empty description is filled with the part before the first dot,
    // "plan", while the short file name keeps all of "plan.final.ygf".
    const QString file = Path(QStringLiteral("plan.final.ygf"));
    Doc->SaveToFile(file);
    EXPECT_EQ(Doc->Description(), "plan");
    EXPECT_FALSE(Doc->IsNewGraph);
    EXPECT_EQ(Doc->GetClassFileName(), file);
    EXPECT_EQ(Doc->TheSize, QFileInfo(file).size());
    EXPECT_EQ(Doc->GetShortFileName(), "plan.final.ygf");

    // An existing description is kept.
    Doc->SetDescription(QStringLiteral("Site A"));
    Doc->SaveToFile(file);
    EXPECT_EQ(Doc->Description(), "Site A");

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Content and time stamp are taken before the load, to be compared afterwards. The file is
    // closed in between because a QFile that is still open cannot be opened again.
    const QByteArray before = f.readAll();
    f.close();
    const QDateTime stamp = QFileInfo(file).lastModified();

    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    // The flag is static and not part of a document, so it has to be off before the load and off
    // again after it. The test for failing loads checks the same for the way out by exception.
    EXPECT_FALSE(TYClass_Graphic::IsGraphicLoading());
    doc->LoadFromFileExt(file);
    EXPECT_FALSE(TYClass_Graphic::IsGraphicLoading());
    EXPECT_EQ(doc->Description(), "Site A");
    EXPECT_EQ(doc->GraphicObjects()->Count(), 1);
    EXPECT_EQ(doc->GetClassFileName(), file);
    EXPECT_FALSE(doc->IsNewGraph);

    // Loading never writes the file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QFileInfo(file).lastModified(), stamp);
}

TEST_F(GraphicFilesOnDisk, FileLoadErrorsAreWrappedWithUnableToOpen)
{
    const QString missing = Path(QStringLiteral("missing.ygf"));
    // The lines run from the cause to the outermost message: what went wrong comes first and the
    // "Unable to open" line, added by the file load, comes last.
    const TErrorLines m = ErrorOf([&] { Doc->LoadFromFileExt(missing); });
    ASSERT_EQ(m.Lines.size(), 2);
    EXPECT_EQ(m.Lines[0], QStringLiteral("The file %1 does not exist.").arg(missing));
    EXPECT_EQ(m.Lines[1], QStringLiteral("Unable to open file %1.").arg(missing));
    EXPECT_EQ(m.Category, EC_DataStructureError);
    EXPECT_FALSE(TYClass_Graphic::IsGraphicLoading());

    const QString newer = Path(QStringLiteral("newer.ygf"));
    {
        // The block closes the file and so flushes it. Without it the load could find the bytes
        // still in the buffer and fail for another reason than the version.
        QFile f(newer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WithVersion(Bytes(*Doc), 0, 19));
    }
    const TErrorLines n = ErrorOf([&] { Doc->LoadFromFileExt(newer); });
    ASSERT_EQ(n.Lines.size(), 2);
    EXPECT_EQ(n.Lines[0], "The object version number is higher than 0.18.");
    EXPECT_EQ(n.Lines[1], QStringLiteral("Unable to open file %1.").arg(newer));

    const QString flipped = Path(QStringLiteral("flipped.ygf"));
    {
        QByteArray bytes = Bytes(*Doc);
        bytes[HeadOf(bytes).BodyAt + 8] = char(0x7F);
        QFile f(flipped);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const TErrorLines b = ErrorOf([&] { Doc->LoadFromFileExt(flipped); });
    // The body's reader may put lines of its own in front, so the number is a lower bound and the
    // two known lines are counted from the end.
    ASSERT_GE(b.Lines.size(), 2);
    EXPECT_EQ(b.Lines[b.Lines.size() - 2], "The file has an internal error (bad block).");
    EXPECT_EQ(b.Lines.last(), QStringLiteral("Unable to open file %1.").arg(flipped));
}

TEST_F(GraphicFilesOnDisk, OnlyALoadOnTheUserInterfaceThreadShowsProgress)
{
    const QString file = Path(QStringLiteral("progress.ygf"));
    Doc->SaveToFile(file);
    // Made after the save, so that only loads are recorded. One load must give a single caption,
    // 1078, and as many stops as starts.
    RecordingActionWindow window;
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->LoadFromFileExt(file);
    EXPECT_EQ(window.Captions, QList<quint32>{1078});
    EXPECT_EQ(window.LastMax, 2);
    EXPECT_EQ(window.Starts, window.Stops);

    // A loader thread starts no window, also when its load fails. (As at
    // start-up, the registration is complete before a thread loads.)
    CompleteQuarvoClassRegistration();
    // Two loads run here, one that works and one that fails on a missing file. The join has to
    // come before the counters are read, both for the order and because the window is shared with
    // this thread. They must still be 1 and 1 from the first load.
    std::thread([&] {
        auto other = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        other->LoadFromFileExt(file);
        EXPECT_THROW(other->LoadFromFileExt(Path(QStringLiteral("missing.ygf"))), EQuarvoError);
    }).join();
    EXPECT_EQ(window.Starts, 1);
    EXPECT_EQ(window.Stops, 1);
}

// A rectangle whose save fails: the save of its document breaks off half-way.
class TYTestDoc_FailingRect : public TYTestDoc_Rect {
    // Used wherever a store has to break off: the exception comes from the element's own hook,
    // after the document has begun to write.
    QUARVO_CLASS(TYTestDoc_FailingRect, TYTestDoc_Rect)
    void BeforeTGStore() override { throw EQuarvoError::CreateStr(QStringLiteral("disk gone")); }
};
QUARVO_CLASS_IMPL(TYTestDoc_FailingRect)

TEST_F(GraphicFilesOnDisk, AFailedSaveLeavesTheOldFileAsItWas)
{
    const QString file = Path(QStringLiteral("keep.ygf"));
    // The good save comes before the failing element is added, so there is an old file to protect.
    Doc->SaveToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();

    RegisterQuarvoClass(TYTestDoc_FailingRect::QClass, 40001);
    Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_FailingRect>();
    EXPECT_THROW(Doc->SaveToFile(file), EQuarvoError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    f.close();
    // The folder must hold this one file and nothing else, so a file begun for the failed save may
    // not be left lying beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"keep.ygf"});
}

TEST_F(GraphicFilesOnDisk, ASaveThatCannotBeCommittedLeavesTheOldFile)
{
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the super-user";
    const QString file = Path(QStringLiteral("locked.ygf"));
    Doc->SaveToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    // The folder can be entered and listed but takes no new or renamed entries, while the file in
    // it keeps its own permissions. The save must report this with 1709 and not fall back on
    // overwriting the file in place.
    QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Changes the content, so that equal bytes at the end mean that nothing was written.
    AddRect(1);
    const TErrorLines e = ErrorOf([&] { Doc->SaveToFile(file); });
    // Given back before the first check that could leave the test, as QTemporaryDir cannot empty a
    // folder it may not write to.
    QFile::setPermissions(Dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(e.Ident, 1709);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}

// ---- Copy ---------------------------------------------------------------------------------------------

TEST_F(GraphicFiles, ACopyIsIndependentAndTakesTheAskedKindWhileTheSourceKeepsItsOwn)
{
    AddRect(1, 5, 6);
    // Selection belongs to the source's state on screen: the copy's element must come out
    // unselected, and the copy has no file name, no window sink and a session ID of its own.
    Doc->GraphicObjects()->ElementAt(0)->SetSelectionFlag(true);
    Doc->SetDescription(QStringLiteral("source"));
    const qint16 sourceSession = Doc->SessionID();

    QuarvoPtr<TYClass_Graphic> copy = Doc->GetCopyOfGraphic(true, false);
    EXPECT_TRUE(copy->IsLayout());
    EXPECT_FALSE(Doc->IsLayout());
    EXPECT_EQ(HeadOf(Bytes(*copy)).ID, "Quarvo20-CADSHB");
    EXPECT_EQ(HeadOf(Bytes(*Doc)).ID, "Quarvo20-CADGRF");
    EXPECT_EQ(copy->Description(), "source");
    EXPECT_TRUE(copy->GetClassFileName().isEmpty());
    EXPECT_EQ(copy->WindowSink(), nullptr);
    EXPECT_NE(copy->SessionID(), sourceSession);
    ASSERT_EQ(copy->GraphicObjects()->Count(), 1);
    EXPECT_FALSE(copy->GraphicObjects()->ElementAt(0)->IsSelected());

    // Moving the copy's element to 50 must leave the source's at 5, which shows that the two
    // documents share no element.
    copy->GraphicObjects()->ElementAt(0)->SetElementPosition(50, 50, 10, 10);
    EXPECT_EQ(Doc->GraphicObjects()->ElementAt(0)->GetBasic()->XPos(), 5);

    // A layout copied as a graphic; the source stays a layout.
    Doc->SetIsLayout(true);
    EXPECT_FALSE(Doc->GetCopyOfGraphic(false, false)->IsLayout());
    EXPECT_TRUE(Doc->IsLayout());
}

TEST_F(GraphicFiles, AFailedCopyLeavesTheSourceALayout)
{
    Doc->SetIsLayout(true);
    RegisterQuarvoClass(TYTestDoc_FailingRect::QClass, 40001);
    Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_FailingRect>();
    // The copy stores the elements, so the failing rectangle breaks it off. A graphic is asked for
    // from a layout because only then would the source show it if its own flag were switched for
    // the copy and not put back.
    EXPECT_THROW(Doc->GetCopyOfGraphic(false, false), EQuarvoError);
    EXPECT_TRUE(Doc->IsLayout());
}

// ---- Names, default layout list, recent files ---------------------------------------------------------

TEST_F(GraphicFiles, ShortAndPrintFileNames)
{
    EXPECT_EQ(Doc->GetShortFileName(), "untitled");
    Doc->SetDescription(QStringLiteral("a?b:c"));
    EXPECT_EQ(Doc->GetPrintFileName(), "a_b_c");
    // Each character a file name should not hold becomes one underscore, so the length stays at
    // 13: two letters are kept and eleven characters are replaced, the last nine in a row.
    Doc->SetDescription(QStringLiteral("<x|y>\"'*.,/\\;"));
    EXPECT_EQ(Doc->GetPrintFileName(), "_x_y_________");

    // With the description empty, the print name falls back on the file name. Folder and last
    // extension go and the remaining dot is replaced, so "plan.v2.ygf" gives "plan_v2".
    Doc->SetDescription(QString());
    Doc->SetClassFileName(QStringLiteral("/data/site/plan.v2.ygf"));
    Doc->IsNewGraph = false;
    EXPECT_EQ(Doc->GetShortFileName(), "plan.v2.ygf");
    EXPECT_EQ(Doc->GetPrintFileName(), "plan_v2");
}

TEST_F(GraphicFiles, TheDefaultLayoutListIsComparedIgnoringCase)
{
    // Starts empty, so the first check covers the case that no default has ever been stored: no
    // name is the default then.
    TMemoryRegistry registry;
    EXPECT_FALSE(TYClass_Graphic::IsDefaultLayoutList(QStringLiteral("/l/Main.yll")));
    registry.WriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutList"),
                         QStringLiteral("Default"), QStringLiteral("/l/Main.YLL"));
    EXPECT_EQ(TYClass_Graphic::DefaultLayoutListFileName(), "/l/Main.YLL");
    EXPECT_TRUE(TYClass_Graphic::IsDefaultLayoutList(QStringLiteral("/l/main.yll")));
    EXPECT_FALSE(TYClass_Graphic::IsDefaultLayoutList(QStringLiteral("/l/other.yll")));
    // An empty name never counts as the default list, even now that one is stored.
    EXPECT_FALSE(TYClass_Graphic::IsDefaultLayoutList(QString()));
}

TEST(GraphicHistory, TheRecentListHoldsTenNewestFirst)
{
    QStringList list;
    // The last one added stands first, so f1 to f10 end up in reverse, and ten is still within the
    // limit.
    for (int i = 1; i <= 10; ++i)
        TYClass_Graphic::AddGraphicHistoryFile(list, QStringLiteral("f%1").arg(i));
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), "f10");
    EXPECT_EQ(list.last(), "f1");
    // An eleventh drops the oldest.
    TYClass_Graphic::AddGraphicHistoryFile(list, QStringLiteral("f11"));
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), "f11");
    EXPECT_FALSE(list.contains("f1"));
    // The third moves to the top, the count unchanged.
    const QString third = list[2];
    TYClass_Graphic::AddGraphicHistoryFile(list, third);
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), third);
    EXPECT_EQ(list.count(third), 1);
    EXPECT_EQ(list[1], "f11");
}

// Files this program stored (a layout of version 0.18, a graphic in the
// form of 0.16), read back: the stored format is pinned, and they seed the
// loader's fuzz target.
TEST_F(GraphicFilesOnDisk, StoredFilesOfBothFormsLoad)
{
    struct Case {
        const char* File;
        bool Layout;
        quint8 Lo;
    } cases[] = {{"layout-v18.ylo", true, 18}, {"graphic-v16.ygf", false, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // QUARVO_TESTDATA has to be a string literal, because the preprocessor's result is joined
        // with "/files/" at compile time.
        const QString file = QStringLiteral(QUARVO_TESTDATA "/files/") + QLatin1String(c.File);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Makes sure the file still has the form its case stands for. A 0.16 file stored anew by
        // the present writer would load just as well and no longer test the old form.
        EXPECT_EQ(HeadOf(f.readAll()).Lo, c.Lo);
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->LoadFromFileExt(file);
        // The "ü" is stored as one byte in the 0.16 file and as UTF-16 in the 0.18 file, so the
        // same description from both shows that each was read with its own text setting.
        EXPECT_EQ(doc->Description(), QStringLiteral("Lageplan Süd"));
        EXPECT_EQ(doc->IsLayout(), c.Layout);
        EXPECT_EQ(doc->LAYER_GetName(1), "Layer 1");
    }
}

}  // namespace
