// The log's data-source frame driven as a user drives it: what its set-up
// shows without posting, the source a typed table entry gives, the panel of
// the documents and the tree's rebuild when the kind of source changes, the
// multi-object index, the macro and the document chooser's own source.
#include "ui/logs/frames/log/FRM_LogDataSource.h"

#include "core/EQuarvoError.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/logs/TYClass_Log.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/logs/testsupport/LogSideFramesTestFixture_test.h"

#include <QLabel>

using namespace LogSideFramesTest;

namespace {

// Adds one log to the shared fixture of the side frames. The tests bind the frame to that log's
// data source, drive it through its widgets and read the result in three places: the source
// itself, the posted codes and the calls noted by the host.
class LogDataSourceFrame : public SideFrames {
protected:
    LogDataSourceFrame() : Log(TY_Quarvo::CreateRoot<TYClass_Log>()) {}
    TYClass_LogDataSource* Source() const { return Log->LogDataSource(); }
    // The host's calls pile up until a test clears them; draining the codes does not touch them. A
    // test that counts rebuilds for one step therefore clears the list before it.
    QStringList Rebuilds() const { return Host.Calls.filter(QStringLiteral("rebuild")); }

    QuarvoPtr<TYClass_Log> Log;
};

TEST_F(LogDataSourceFrame, SetupShowsTheStoredSourceAndPostsNothing)
{
    Source()->SetSignSourceType(dlogsst_query);
    Source()->SetMFrameObjIndex(3);
    Source()->SetDocumentSource(QStringLiteral("$LOCID$"));
    // Set before binding, because set-up asks the element whether the index applies and for the
    // name shown in the tool tip.
    Element.InMFrame = true;
    auto frame = Bind<TYFRM_LogDataSource>(Source());
    EXPECT_TRUE(frame->RBQuery->isChecked());
    EXPECT_EQ(frame->Multi.EDIndex->Value(), 3);
    EXPECT_EQ(frame->Multi.EDIndex->toolTip(), QStringLiteral("Current: B 3"));
    EXPECT_TRUE(frame->Multi.GBMultiFrame->isEnabled());
    EXPECT_EQ(frame->EDMacro->text(), QStringLiteral("$LOCID$"));
    EXPECT_FALSE(frame->ShowsDocumentPanel());
    EXPECT_TRUE(Codes().empty());

    // Outside a multi-object frame, and without an element, the index is off.
    Element.InMFrame = false;
    // A new frame is bound for each state, since the element is taken at binding. The old frame is
    // destroyed once the new one has been set up.
    frame = Bind<TYFRM_LogDataSource>(Source());
    EXPECT_FALSE(frame->Multi.EDIndex->isEnabled());
    // The false binds without an element, so the group has nothing to number and shows no tool
    // tip.
    frame = Bind<TYFRM_LogDataSource>(Source(), false);
    EXPECT_EQ(frame->GraphicElementar(), nullptr);
    EXPECT_FALSE(frame->Multi.GBMultiFrame->isEnabled());
    EXPECT_TRUE(frame->Multi.EDIndex->toolTip().isEmpty());

    // This source makes BuildFromDocuments true. The two panels share one place, so showing one
    // has to hide the other.
    Source()->SetDataSource(QStringLiteral(">DOC"));
    frame = Bind<TYFRM_LogDataSource>(Source());
    EXPECT_TRUE(frame->ShowsDocumentPanel());
    EXPECT_TRUE(frame->PNDefault->isHidden());
    EXPECT_TRUE(Codes().empty());
    // Set-up with a document source asks for no rebuild: that belongs to a change of kind made in
    // the edit, not to a kind found in the log.
    EXPECT_TRUE(Rebuilds().isEmpty());
}

TEST_F(LogDataSourceFrame, ATypedTableEntryGivesTheSourceAndTheKindOfSourceRebuildsTheTree)
{
    auto frame = Bind<TYFRM_LogDataSource>(Source());
    struct Row {
        const char* Typed;
        const char* Stored;
        bool Documents;
        // Relative to the row before: true where the kind of source changes between database and
        // documents. The rows cannot be reordered without working this out again.
        bool Rebuilt;
    };
    // The fresh log counts as a database source. The third row turns to documents and rebuilds,
    // the fourth stays there and does not, the fifth goes back and rebuilds. In the last row the
    // key runs to the outer closing bracket, so the inner pair stays part of it.
    const Row rows[] = {
        {"Layers [LOCLAYER]", "LOCLAYER", false, false},
        {"no brackets", "", false, false},
        {"Documents [>DOC]", ">DOC", true, true},
        {"Documents [>DOC2]", ">DOC2", true, false},
        // ">doc" is a table's name: the test is case-sensitive.
        {"Other [>doc]", ">doc", false, true},
        {"Nested [A[1]B]", "A[1]B", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Typed);
        Host.Calls.clear();
        // setText emits textChanged only for a different text, so each row needs a text unlike the
        // one before.
        frame->EDTable->setText(QString::fromUtf8(r.Typed));
        EXPECT_EQ(Source()->DataSource(), QString::fromUtf8(r.Stored));
        EXPECT_EQ(frame->ShowsDocumentPanel(), r.Documents);
        EXPECT_EQ(frame->PNDefault->isHidden(), r.Documents);
        EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));
        EXPECT_EQ(Rebuilds(), r.Rebuilt ? QStringList{"rebuild 177"} : QStringList());
        // The rebuild replaces the tree's nodes, so the host is also given the object to select
        // afterwards.
        if (r.Rebuilt) EXPECT_EQ(Host.GoToThisNode, Source());
    }

    // The chooser's entry is shown and so written; a cancelled one changes nothing.
    QString offered;
    // The chooser gets the stored key and answers with a number, a tab and the text. The edit
    // shows the part after the tab, and its change handler takes LOCLAYER from the brackets. One
    // code is expected, so the click handler must not write or post as well.
    frame->ChooseTable = [&](QString& Descriptor) {
        offered = Descriptor;
        Descriptor = QStringLiteral("23\tLayers [LOCLAYER]");
        return true;
    };
    frame->EDTable->ButtonClick();
    EXPECT_EQ(offered, QStringLiteral("A[1]B"));
    EXPECT_EQ(Source()->DataSource(), QStringLiteral("LOCLAYER"));
    EXPECT_EQ(frame->EDTable->text(), QStringLiteral("Layers [LOCLAYER]"));
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));
    frame->ChooseTable = [](QString&) { return false; };
    frame->EDTable->ButtonClick();
    EXPECT_EQ(Source()->DataSource(), QStringLiteral("LOCLAYER"));
    EXPECT_TRUE(Codes().empty());
}

TEST_F(LogDataSourceFrame, TheSourceKindTheIndexAndTheMacroAreWrittenWithTheirCode)
{
    Element.InMFrame = true;
    auto frame = Bind<TYFRM_LogDataSource>(Source());
    Click(frame->RBQuery);
    EXPECT_EQ(Source()->SignSourceType(), dlogsst_query);
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));
    Click(frame->RBData);
    EXPECT_EQ(Source()->SignSourceType(), dlogsst_data);
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));

    Type(frame->Multi.EDIndex, QStringLiteral("4"));
    EXPECT_EQ(Source()->MFrameObjIndex(), 4);
    // Only the last code is checked, as typing into the spin edit can post more than once.
    EXPECT_EQ(LastCode(), GrfChange::RecalculatePictures);
    EXPECT_EQ(frame->Multi.GBMultiFrame->toolTip(), QStringLiteral("Current: B 4"));

    // The macro's dialog: its answer is the edit's text and so the source; the
    // focus goes back to the tree, also when the dialog is cancelled.
    Source()->SetDataSource(QStringLiteral(">DOC"));
    // The source was changed directly in the log, which the bound frame does not notice. A new one
    // shows the document panel with the macro edit.
    frame = Bind<TYFRM_LogDataSource>(Source());
    quint8 askedFor = 0;
    // The macro is passed in and out by reference. The answer goes into the edit, whose change
    // handler stores it and posts the one code expected below.
    frame->EditMacro = [&](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString&,
                           QString& Macro) {
        EXPECT_EQ(Obj, Source());
        EXPECT_EQ(Caption, QStringLiteral("Data source macro"));
        askedFor = PropID;
        Macro = QStringLiteral("$PROJECT$\\Logs\\");
        return true;
    };
    // Empties the calls so that the focus found below comes from this click.
    Host.Calls.clear();
    frame->EDMacro->ButtonClick();
    EXPECT_EQ(askedFor, 5);
    EXPECT_EQ(Source()->DocumentSource(), QStringLiteral("$PROJECT$\\Logs\\"));
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));
    frame->EditMacro = [](TY_Quarvo*, quint8, const QString&, const QString&, QString&) { return false; };
    // The frame ignores further requests until a queued timer has run after the dialog. Without
    // this wait the next click would return early, and the cancelled case would not be tested.
    Settle();  // the dialog's close is through
    Host.Calls.clear();
    frame->EDMacro->ButtonClick();
    EXPECT_EQ(Source()->DocumentSource(), QStringLiteral("$PROJECT$\\Logs\\"));
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));
}

TEST_F(LogDataSourceFrame, TheDocumentChooserWorksOnASourceOfItsOwnThatNeverStays)
{
    Source()->SetDataSource(QStringLiteral(">DOC"));
    Source()->SetDocumentSource(QStringLiteral("old.pdf"));
    auto frame = Bind<TYFRM_LogDataSource>(Source(), false);
    // Compared at the end: a picture source left behind in the log would raise the count.
    const int children = Source()->Count();
    TYClass_PictureDataSource* seen = nullptr;
    // Checks what the chooser is given: a source without a parent that already carries the stored
    // macro and the location link, and the frame's element, which is null here because the frame
    // was bound without one.
    frame->SearchDocument = [&](TYClass_PictureDataSource* Picture, TYClass_GraphicElementar* Element) {
        seen = Picture;
        EXPECT_EQ(Picture->ParentQuarvo, nullptr);
        EXPECT_EQ(Element, frame->GraphicElementar());
        EXPECT_EQ(Picture->PictureSourceMacro(), QStringLiteral("old.pdf"));
        EXPECT_EQ(Picture->PictureADCLink(), gpadcl_location);
        Picture->SetPictureSourceMacro(QStringLiteral("\\\\Documents\\Logs\\"));
        return true;
    };
    frame->BTADC->click();
    // The picture source is released when the click handler returns, so the pointer may be
    // compared with null here but not followed.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(Source()->DocumentSource(), QStringLiteral("\\\\Documents\\Logs\\"));
    EXPECT_EQ(frame->EDMacro->text(), Source()->DocumentSource());
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));

    // A chooser that fails leaves the source and the log as they were (the
    // sanitizers see the picture source freed on that way too).
    frame->SearchDocument = [](TYClass_PictureDataSource*, TYClass_GraphicElementar*) -> bool {
        throw EQuarvoError::CreateStr(QStringLiteral("archive unreachable"));
    };
    // Calls the handler directly, because an exception must not travel through a Qt signal. It
    // leaves before the edit is written, so the macro keeps its value.
    EXPECT_THROW(frame->BTADCClick(), EQuarvoError);
    frame->SearchDocument = [](TYClass_PictureDataSource*, TYClass_GraphicElementar*) { return false; };
    frame->BTADC->click();
    EXPECT_EQ(Source()->DocumentSource(), QStringLiteral("\\\\Documents\\Logs\\"));
    EXPECT_EQ(Source()->Count(), children);
    // Covers the failed and the cancelled choice together, as the codes were last drained before
    // both.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(LogDataSourceFrame, HelpModeShowsTheAutomaticSource)
{
    // Help mode has no object, so the frame is made without Bind and the mode alone must fill it.
    // The source then counts as none, which leaves the database panel in view.
    auto frame = std::make_unique<TYFRM_LogDataSource>();
    frame->SetHelpCtrlClassMode(1);
    // The entry is put together as number, tab and text like a real one, and the edit shows just
    // the text.
    EXPECT_EQ(frame->EDTable->text(), QStringLiteral("Automatic"));
    EXPECT_TRUE(frame->RBData->isChecked());
    EXPECT_FALSE(frame->Multi.EDIndex->isEnabled());
    EXPECT_FALSE(frame->Multi.LBIndex->isEnabled());
    EXPECT_FALSE(frame->ShowsDocumentPanel());
}

}  // namespace
