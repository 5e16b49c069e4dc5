// The document-archive picture dialog: the levels an element offers, the
// documents of the checked level under the progress window, the chosen
// document or folder, and a database without document tables.
#include "ui/graphics/frames/FRM_DLG_VarPictADC.h"

#include "data/database/TYClass_Database.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"
#include "ui/main/DocumentArchiveFake.h"

#include <QTreeWidget>

namespace VarPictADCTest {

// A variable picture whose data come from the test's database (no object,
// no project).
class TYTestADC_Picture : public TYClass_DrawVarPicture {
    QUARVO_CLASS(TYTestADC_Picture, TYClass_DrawVarPicture)
public:
    // Only the database is answered here. Project and object are left to the base class, which is
    // why the tests expect just the database level to be enabled.
    TYClass_Database* GetDATA_Database() const override { return Database; }
    TYClass_Database* Database = nullptr;
};

}  // namespace VarPictADCTest

QUARVO_CLASS_IMPL(VarPictADCTest::TYTestADC_Picture)

using namespace GrfFramesTest;
using MainTest::FakeDocumentArchive;
using MainTest::FakeDocumentsOfObject;
using VarPictADCTest::TYTestADC_Picture;

namespace {

class VarPictADC : public FramesFixture {
protected:
    VarPictADC()
    {
        // The class is registered before AddElement creates an instance of it.
        RegisterQuarvoClass<TYTestADC_Picture>(60373);
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Database->SetDatabaseName(QStringLiteral("Geo"));
        Database->FHasDocumentTables = true;
        Picture = AddElement<TYTestADC_Picture>();
        // The element borrows the database, which the fixture's Database member keeps alive for
        // the whole test.
        Picture->Database = Database.get();
        // The structure's root "Documents" holds the folder "Reports" with
        // a plan, and a photo.
        Archive.Fill = [](FakeDocumentsOfObject& Documents) {
            Documents.RootNode->Name = QStringLiteral("Documents");
            // Folder hands back the new folder, so the chained Document call puts the plan inside
            // "Reports", while the photo on the next line goes directly under the root.
            Documents.RootNode->Folder(QStringLiteral("Reports")).Document(Documents.Add(7, "Plan", "PDF"));
            Documents.RootNode->Document(Documents.Add(8, "Photo", "JPG"));
        };
    }
    TYClass_PictureDataSource* Source() const { return Picture->Picture()->PictureDataSource(); }
    // Walks down from the first top-level item, one caption per step, and takes the first child
    // whose caption matches. {"Reports", "Plan"} goes from the root to "Reports" and then to
    // "Plan"; the root's own caption is not part of the path, and an empty path gives the root. A
    // caption that is not found makes item null, and the null check in the loop condition then
    // carries that null through the remaining captions to the caller.
    static QTreeWidgetItem* Item(const TDlgVarPictADC& Dlg, const QStringList& Path)
    {
        QTreeWidgetItem* item = Dlg.ADCTreeView->topLevelItem(0);
        for (const QString& caption : Path) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; item && i < item->childCount() && !next; ++i)
                if (item->child(i)->text(0) == caption) next = item->child(i);
            item = next;
        }
        return item;
    }

    QuarvoPtr<TYClass_Database> Database;
    TYTestADC_Picture* Picture;
    FakeDocumentArchive Archive;
};

TEST_F(VarPictADC, WithoutObjectAndProjectOnlyTheDatabaseIsOfferedAndItsDocumentsShown)
{
    RecordingActionWindow progress;
    // The stored level needs an object, which this picture does not have, so the dialog has to
    // fall back to the database.
    Source()->SetPictureADCLink(gpadcl_invid);
    TDlgVarPictADC dlg;
    dlg.Prepare(Source(), true);
    EXPECT_TRUE(dlg.RBADCDB->isEnabled());
    EXPECT_FALSE(dlg.RBADCPrj->isEnabled());
    EXPECT_FALSE(dlg.RBADCLoc->isEnabled());
    EXPECT_FALSE(dlg.RBADCInv->isEnabled());
    EXPECT_TRUE(dlg.RBADCDB->isChecked());
    EXPECT_EQ(Source()->PictureADCLink(), gpadcl_invid) << "changed only on OK";
    // The fallback happens before any reading: the level that was stored is never asked for.
    EXPECT_EQ(Archive.Reads, QStringList{"DBDEF/DATABASE"});
    EXPECT_EQ(progress.Calls.first(), QStringLiteral("Start Load document data 0 0"));
    // The progress window is closed exactly once, matching the single read.
    EXPECT_EQ(progress.Stops, 1);

    ASSERT_EQ(dlg.ADCTreeView->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.ADCTreeView->topLevelItem(0)->text(0), QStringLiteral("Geo"));
    EXPECT_TRUE(dlg.ADCTreeView->topLevelItem(0)->isSelected()) << "the root is selected";
    EXPECT_FALSE(dlg.ButtonOK->isEnabled()) << "the root names no document";
    dlg.TryAccept();
    EXPECT_EQ(dlg.result(), 0) << "still open";

    struct Case {
        QStringList Path;
        const char* Chosen;
    };
    // A folder gives its full path, beginning with the structure's own root name "Documents"
    // although the tree shows that root as "Geo". A document gives its bare name, so "Plan"
    // carries no trace of the folder "Reports".
    const Case cases[] = {
        {{"Reports"}, "\\\\Documents\\Reports\\"},
        {{"Reports", "Plan"}, "Plan"},
        {{"Photo"}, "Photo"},
    };
    for (const Case& c : cases) {
        QTreeWidgetItem* item = Item(dlg, c.Path);
        ASSERT_TRUE(item) << c.Path.join('/').toStdString();
        dlg.ADCTreeView->setCurrentItem(item);
        EXPECT_EQ(dlg.ChosenText(), QString::fromUtf8(c.Chosen));
        EXPECT_TRUE(dlg.ButtonOK->isEnabled());
    }
    // A known old value shows that the macro really is replaced when the dialog is accepted.
    Source()->SetPictureSourceMacro(QStringLiteral("before"));
    dlg.ADCTreeView->setCurrentItem(Item(dlg, {"Reports"}));
    dlg.TryAccept();
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_EQ(Source()->PictureSourceMacro(), QStringLiteral("\\\\Documents\\Reports\\"));
    // The level goes from gpadcl_invid to gpadcl_database only now, together with the macro.
    EXPECT_EQ(Source()->PictureADCLink(), gpadcl_database);
}

TEST_F(VarPictADC, NoDocumentTablesNoDatabaseOrNoElementGiveAnEmptyTree)
{
    // This source is created on its own, so there is no picture element through which a database
    // could be reached.
    auto outside = TY_Quarvo::CreateRoot<TYClass_PictureDataSource>();
    // The base class is used without the test's override, so this picture does not get the
    // fixture's database. The Tables value of its case therefore has no effect on it.
    auto plain = AddElement<TYClass_DrawVarPicture>();
    struct Case {
        const char* Name;
        TYClass_PictureDataSource* Source;
        bool Tables;
    };
    const Case cases[] = {
        {"no document tables", Source(), false},
        {"no database", plain->Picture()->PictureDataSource(), true},
        {"outside an element", outside.get(), true},
    };
    for (const Case& c : cases) {
        Database->FHasDocumentTables = c.Tables;
        // Every case has a different source, so the marker is written anew each time. TryAccept
        // has to leave it alone because nothing can be chosen.
        c.Source->SetPictureSourceMacro(QStringLiteral("kept"));
        TDlgVarPictADC dlg;
        dlg.Prepare(c.Source, false);
        EXPECT_EQ(dlg.ADCTreeView->topLevelItemCount(), 0) << c.Name;
        EXPECT_FALSE(dlg.ButtonOK->isEnabled()) << c.Name;
        EXPECT_TRUE(dlg.PNSel->isHidden()) << c.Name;
        dlg.TryAccept();
        EXPECT_EQ(c.Source->PictureSourceMacro(), QStringLiteral("kept")) << c.Name;
    }
    // Checked after the loop, so one read in any of the three cases would fail here.
    EXPECT_EQ(Archive.Reads, QStringList{}) << "the archive is not asked";
}

TEST_F(VarPictADC, FolderNamesBeginWithTwoBackslashesAndEndWithOne)
{
    // After the two leading backslashes every name is followed by one, so a single name already
    // ends like a longer path.
    EXPECT_EQ(GrfADCFullFolderName({"Documents"}), QStringLiteral("\\\\Documents\\"));
    EXPECT_EQ(GrfADCFullFolderName({"Documents", "Reports", "2024"}),
              QStringLiteral("\\\\Documents\\Reports\\2024\\"));
}

}  // namespace
