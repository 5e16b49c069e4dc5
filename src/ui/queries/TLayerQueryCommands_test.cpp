/*
 * Drives the layer-query windows on real files and checks what they report, what the query cache
 * holds and what ends up on disk. Each test gives a window its node with SetYOMClass, calls
 * PrepareNode and then works through the public methods and widgets. Queries are changed through
 * the instance the cache holds, so a test compares that instance with the file, read back
 * separately. RecordingDialogs replies to questions with its Answer field and collects the texts
 * in Shown.
 */
#include "ui/queries/TLayerQueryCommands.h"

#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/queries/LayerQueryEditorLogic.h"
#include "ui/queries/LayerQueryEditorTestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace LayerQueryEditorTest;

class LayerQueryEditor : public EditorBase {
protected:
    // The window lets go of the cache's query before the cache goes.
    void TearDown() override
    {
        // GoogleTest calls TearDown before it destroys the fixture object, so Editor is still
        // alive while the base class clears up. Without this call it would go on holding a pointer
        // into a cache that no longer exists.
        Editor.YOMEvent_RemoveObject();
        EditorBase::TearDown();
    }
    void Open(TYOMSY_LayerQuery* Node)
    {
        // The node must be set before PrepareNode, which reads it. A failed ASSERT here leaves
        // this helper but not the calling test, which then continues without an open query.
        Editor.SetYOMClass(Node);
        ASSERT_TRUE(Editor.PrepareNode());
    }
    TYClass_SVQ_Clausel* FirstClause() const
    {
        // Walks down from Editor.Query() on every call instead of keeping a pointer, so the tests
        // can use it again after an undo or after opening a node anew.
        return Editor.Query()->Definitions()->Clausels()->ClauselAt(0);
    }
    RecordingDialogs Dialogs;
    TMeth_SVQEditor Editor;
};

TEST_F(LayerQueryEditor, AnEditableQueryIsModifiedUntilSavedAndSavesItsTimeToTheMinute)
{
    Open(UserNode);
    EXPECT_TRUE(Editor.Editable());
    EXPECT_TRUE(Editor.TB_Save->isEnabled());
    EXPECT_TRUE(Editor.TB_Undo->isEnabled());
    EXPECT_EQ(Editor.Query(), QuarvoLayerQueries()->GetLayerQuery(UserFile))
        << "the cache's instance is edited";
    EXPECT_EQ(Editor.LBCaption->text(), QStringLiteral("  Sand.YLQ"));
    EXPECT_FALSE(Editor.IsModified());

    FirstClause()->SetClauselName(QStringLiteral("Fine sand"));
    EXPECT_TRUE(Editor.IsModified()) << "a change deep in the tree counts";
    FirstClause()->SetClauselName(QStringLiteral("Sand"));
    EXPECT_FALSE(Editor.IsModified()) << "the same content again is not a change";

    FirstClause()->SetClauselName(QStringLiteral("Fine sand"));
    // The seconds and milliseconds are there to tell cutting from rounding: 10:41:59.750 must be
    // stored as 10:41, not as 10:42.
    Editor.Clock = [] { return QDateTime(QDate(2026, 3, 4), QTime(10, 41, 59, 750)); };
    ASSERT_TRUE(Editor.SaveQuery());
    EXPECT_FALSE(Editor.IsModified());
    auto stored = Read(UserFile);
    EXPECT_EQ(stored->Definitions()->Clausels()->ClauselAt(0)->ClauselName(), QStringLiteral("Fine sand"));
    EXPECT_EQ(LayerQueryStampToDateTime(stored->ModifyTimeStamp()),
              QDateTime(QDate(2026, 3, 4), QTime(10, 41)));
    EXPECT_TRUE(Editor.StatusModified->text().endsWith(QStringLiteral("10:41")))
        << Editor.StatusModified->text().toStdString();
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(LayerQueryEditor, AQueryInTheSystemFolderIsReadOnlyOutsideSystemEditMode)
{
    Open(SystemNode);
    EXPECT_FALSE(Editor.Editable());
    EXPECT_FALSE(Editor.TB_Save->isEnabled());
    EXPECT_FALSE(Editor.TB_Undo->isEnabled());
    EXPECT_TRUE(Editor.StatusModified->text().endsWith(QStringLiteral(" - (Read only)")));
    // Taken before the edit, so that the comparison further down proves that neither SaveQuery nor
    // CanChangeNode touched the file.
    const QByteArray before = Bytes(SystemFile);
    FirstClause()->SetClauselName(QStringLiteral("Changed"));
    EXPECT_FALSE(Editor.IsModified()) << "a read-only query is never asked about";
    EXPECT_FALSE(Editor.SaveQuery());
    EXPECT_TRUE(Editor.CanChangeNode(true));
    EXPECT_EQ(Bytes(SystemFile), before);

    // The mode is switched first and the node opened again afterwards; the checks below refer to
    // that second opening.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    Open(SystemNode);
    EXPECT_TRUE(Editor.Editable());
    EXPECT_TRUE(Editor.TB_Save->isEnabled());
}

TEST_F(LayerQueryEditor, TheSaveQuestionSavesKeepsOrDiscardsForEveryUserOfTheCache)
{
    Open(UserNode);
    const QByteArray before = Bytes(UserFile);

    FirstClause()->SetClauselName(QStringLiteral("Changed"));
    Dialogs.Answer = mrCancel;
    EXPECT_FALSE(Editor.CanChangeNode(true));
    EXPECT_TRUE(Editor.IsModified());
    EXPECT_FALSE(Editor.CanChangeNode(false)) << "without messages a modified query stays";
    // Two refusals but one recorded text: the call with true asked and got Cancel, the call with
    // false refused without a question.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).startsWith(QStringLiteral("The file has been changed.|")));

    // The edits were made in the shared instance itself. Answering No must therefore drop that
    // instance, or other users of the cache would go on working with changes nobody saved.
    Dialogs.Answer = mrNo;
    EXPECT_TRUE(Editor.CanChangeNode(true));
    EXPECT_EQ(Editor.Query(), nullptr);
    EXPECT_EQ(QuarvoLayerQueries()->GetLayerQuery(UserFile), nullptr) << "the cached instance is freed";
    EXPECT_EQ(Bytes(UserFile), before);
    // The cache has to read the file again here, which brings back the old name "Sand".
    TYClass_SVQ_LayerQuery* again = QuarvoLayerQueries()->LoadLayerQuery(UserFile);
    EXPECT_EQ(again->Definitions()->Clausels()->ClauselAt(0)->ClauselName(), QStringLiteral("Sand"));

    Open(UserNode);
    FirstClause()->SetClauselName(QStringLiteral("Saved"));
    Dialogs.Answer = mrYes;
    EXPECT_TRUE(Editor.CanChangeNode(true));
    EXPECT_EQ(Read(UserFile)->Definitions()->Clausels()->ClauselAt(0)->ClauselName(),
              QStringLiteral("Saved"));
}

TEST_F(LayerQueryEditor, AnInvalidQueryIsNeverWritten)
{
    Open(UserNode);
    const QByteArray before = Bytes(UserFile);
    // The empty clause name alone makes the query invalid; the rest of it stays as it was loaded.
    FirstClause()->SetClauselName(QString());
    EXPECT_FALSE(Editor.IsValid(false));
    EXPECT_FALSE(Editor.SaveQuery());
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_TRUE(Dialogs.Shown.last().contains(GetResString(1643))) << Dialogs.Shown.last().toStdString();
    Dialogs.Answer = mrYes;
    EXPECT_FALSE(Editor.CanChangeNode(true)) << "an invalid query cannot be left, not even by saving";
    EXPECT_EQ(Bytes(UserFile), before);
}

TEST_F(LayerQueryEditor, UndoRestoresTheSavedCopyOnlyAfterYes)
{
    Open(UserNode);
    FirstClause()->SetClauselName(QStringLiteral("Changed"));
    Dialogs.Answer = mrNo;
    EXPECT_FALSE(Editor.UndoChanges());
    EXPECT_TRUE(Editor.IsModified());
    Dialogs.Answer = mrYes;
    // Goes through the button handler instead of UndoChanges, so the tag 104 is tested along with
    // the undo.
    Editor.ButtonClick(104);
    EXPECT_FALSE(Editor.IsModified());
    EXPECT_EQ(FirstClause()->ClauselName(), QStringLiteral("Sand"));
    EXPECT_EQ(Editor.Query(), QuarvoLayerQueries()->GetLayerQuery(UserFile)) << "still the cache's instance";
}

TEST_F(LayerQueryEditor, AQueryOfAnUninstalledTypeOrAnUnreadableFileIsNotOpened)
{
    const QString foreign = Write(UserFolder, "Foreign.YLQ", QStringLiteral("NOTTHERE"));
    Editor.SetYOMClass(Node(foreign));
    // Written as try and catch, because the message text is compared as well and not just the
    // exception type.
    try {
        Editor.PrepareNode();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), GetResStringFmt(4092, {QStringLiteral("NOTTHERE")}));
    }
    EXPECT_EQ(Editor.Query(), nullptr);
    EXPECT_FALSE(Editor.TB_Save->isEnabled());

    const QString broken = QDir(UserFolder).filePath(QStringLiteral("Broken.YLQ"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first 40 bytes of a valid file make a file that exists but breaks off early. Neither the
    // window nor the cache may keep a query from such a load.
    f.write(Bytes(UserFile).left(40));
    f.close();
    Editor.SetYOMClass(Node(broken));
    EXPECT_THROW(Editor.PrepareNode(), EQuarvoError);
    EXPECT_EQ(Editor.Query(), nullptr);
    EXPECT_EQ(QuarvoLayerQueries()->GetLayerQuery(broken), nullptr);
}

TEST_F(LayerQueryEditor, RemovingTheNodeForgetsTheQuery)
{
    Open(UserNode);
    Editor.YOMEvent_RemoveObject();
    EXPECT_EQ(Editor.Query(), nullptr);
    EXPECT_EQ(Editor.SavedCopy(), nullptr);
    EXPECT_FALSE(Editor.TB_Save->isEnabled());
    EXPECT_TRUE(Editor.CanChangeNode(true));
}

// ---- Delete and search folders -----------------------------------------------------------------

using LayerQueryFileCommands = EditorBase;

TEST_F(LayerQueryFileCommands, DeletingAFileUnloadsItsCachedQuery)
{
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    // Loaded beforehand so that the cache has an instance to give up; otherwise the null check
    // after the deletion would prove nothing.
    ASSERT_NE(cache->LoadLayerQuery(UserFile), nullptr);
    TYLQDeleteDlg dialog;
    dialog.SetYOMClass(SystemNode);
    EXPECT_FALSE(dialog.PrepareNode()) << "a read-only query is not deleted";
    dialog.SetYOMClass(UserNode);
    ASSERT_TRUE(dialog.PrepareNode());
    EXPECT_EQ(dialog.YLQName->text(), QDir::toNativeSeparators(UserFile));
    dialog.DeleteQueryFile();
    EXPECT_FALSE(QFileInfo::exists(UserFile));
    EXPECT_EQ(cache->GetLayerQuery(UserFile), nullptr);
    EXPECT_EQ(cache->LoadLayerQueryIgnExc(UserFile), nullptr) << "runs and the manager see it is gone";
}

TEST_F(LayerQueryFileCommands, TheSystemFolderStaysFirstAndIsNeverStored)
{
    TMeth_YLQ_Path dialog;
    dialog.SetYOMClass(Queries);
    ASSERT_TRUE(dialog.PrepareNode());
    EXPECT_EQ(dialog.Folders(), QStringList({SystemFolder, UserFolder}));
    dialog.LBPath->setCurrentRow(0);
    EXPECT_FALSE(dialog.BtDelete->isEnabled());
    dialog.RemoveSelected();
    EXPECT_EQ(dialog.Folders().size(), 2);
    dialog.LBPath->setCurrentRow(1);
    EXPECT_TRUE(dialog.BtDelete->isEnabled());

    // The same folder with a slash at its end must be recognised as listed: the count stays 2 and
    // row 1 is selected.
    EXPECT_TRUE(dialog.AddFolder(UserFolder + QLatin1Char('/')));
    EXPECT_EQ(dialog.Folders().size(), 2) << "a listed folder is only selected";
    EXPECT_EQ(dialog.LBPath->currentRow(), 1);
    const QString missing = QDir(UserFolder).filePath(QStringLiteral("missing"));
    // This folder is never created. The list accepts it all the same, and the second dialog below
    // shows it in red.
    dialog.SelectFolder = [&] { return missing; };
    dialog.BTAdd->click();
    EXPECT_EQ(dialog.Folders(), QStringList({SystemFolder, UserFolder, missing}));
    dialog.LBPath->setCurrentRow(1);
    dialog.RemoveSelected();
    bool focus = false;
    dialog.ExecuteModalOK(focus);
    EXPECT_EQ(QuarvoLayerQueries()->SearchFolders, SystemFolder + QLatin1Char(';') + missing);

    // Read back as the next start does: the kept folder is marked, the
    // system folder comes first without being stored.
    TMeth_YLQ_Path again;
    again.SetYOMClass(Queries);
    ASSERT_TRUE(again.PrepareNode());
    ASSERT_EQ(again.Folders(), QStringList({SystemFolder, missing}));
    EXPECT_EQ(again.LBPath->item(1)->foreground().color(), QColor(Qt::red));
    // The list starts with the system folder and one kept folder. Of the 120 new names 99 still
    // fit, which gives 1 + 1 + 99 = 101 lines; the remaining 21 are turned down.
    for (int i = 0; i < 120; ++i)
        again.AddFolder(QDir(UserFolder).filePath(QString::number(i)));
    EXPECT_EQ(again.Folders().size(), 101) << "at most 100 folders besides the system folder";
}

}  // namespace

namespace {

TEST_F(LayerQueryFileCommands, ANewQueryOutsideTheSearchFoldersIsFoundAndOpened)
{
    QTemporaryDir elsewhere;
    TYLQNewDlg dialog;
    dialog.SetYOMClass(Queries);
    ASSERT_TRUE(dialog.PrepareNode());
    ASSERT_EQ(dialog.DescView->topLevelItemCount(), 1) << "the one type with a layer-query table";
    EXPECT_EQ(dialog.DescView->topLevelItem(0)->text(1), QStringLiteral("BOHRUNG"));
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    dialog.DescView->setCurrentItem(dialog.DescView->topLevelItem(0));
    EXPECT_FALSE(dialog.ButtonOK->isEnabled()) << "no sign table yet";
    // The sign table is put into the list by hand. Adding it is not enough: OK becomes available
    // once its row is selected.
    dialog.LBSign->addItem(QStringLiteral("GEOSIGN"));
    dialog.LBSign->setCurrentRow(0);
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());

    dialog.SelectFile = [] { return QString(); };
    EXPECT_FALSE(dialog.CreateQueryFile()) << "the file dialog cancelled";
    const QString file = QDir(elsewhere.path()).filePath(QStringLiteral("Clay.YLQ"));
    dialog.SelectFile = [&] { return file; };
    dialog.Clock = [] { return QDateTime(QDate(2026, 5, 6), QTime(8, 9)); };
    ASSERT_TRUE(dialog.CreateQueryFile());
    auto stored = Read(file);
    EXPECT_EQ(stored->ObjectTypeDesc(), QStringLiteral("BOHRUNG"));
    EXPECT_EQ(stored->SignDesc(), QStringLiteral("GEOSIGN"));
    EXPECT_EQ(LayerQueryStampToDateTime(stored->ModifyTimeStamp()),
              QDateTime(QDate(2026, 5, 6), QTime(8, 9)));
    EXPECT_TRUE(QuarvoLayerQueries()->SearchFolders.endsWith(QDir::cleanPath(elsewhere.path())));
    // FileNames is read after this call, which looks through the search folders again, the newly
    // added one included.
    QuarvoLayerQueries()->GetFileNames();
    EXPECT_TRUE(QuarvoLayerQueries()->FileNames.contains(file));
}

}  // namespace
