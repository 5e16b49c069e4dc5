// The document-archive picture dialog over a real database on every
// database system: a picture in a graphic of a project without object
// offers the database and the project, and lowers a stored object level
// to the project, whose documents it shows under the project's name; with
// an object every level is offered and the object's documents are shown
// under its name.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/graphics/frames/FRM_DLG_VarPictADC.h"
#include "ui/main/DocumentArchiveFake.h"

#include <QTreeWidget>

namespace VarPictADCSystemsTest {

// A variable picture of the fixture's project, with the object it is given.
class TYTestADCS_Picture : public TYClass_DrawVarPicture {
    // The picture stands in for one placed in a document: it answers the questions about database,
    // project and object itself, so a test decides which levels have data behind them. Both
    // pointers are borrowed and may stay null; a null Object is how the first test gets a project
    // without object.
    QUARVO_CLASS(TYTestADCS_Picture, TYClass_DrawVarPicture)
public:
    TYClass_Database* GetDATA_Database() const override { return Database; }
    QString GetDATA_ProjectID() const override { return FramesTest::kProject; }
    TYClass_LoadedQuarvoObject* GetDATA_FirstObject() const override { return Object; }
    TYClass_Database* Database = nullptr;
    TYClass_LoadedQuarvoObject* Object = nullptr;
};

}  // namespace VarPictADCSystemsTest

QUARVO_CLASS_IMPL(VarPictADCSystemsTest::TYTestADCS_Picture)

using namespace FramesTest;
using VarPictADCSystemsTest::TYTestADCS_Picture;

namespace {

class GraphicFramesSystemsADCBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        FramesBase::RegisterClasses();
        RegisterQuarvoClass<TYTestADCS_Picture>(60377);
    }
};
class GraphicFramesSystemsADC : public DatabaseTest::OnSystemUnderTest<GraphicFramesSystemsADCBase> {};

TEST_F(GraphicFramesSystemsADC, AProjectWithoutObjectOffersDatabaseAndProjectAndShowsTheProjectsDocuments)
{
    // The archive is never handed to the dialog, so it has to exist before Prepare for the reads
    // to be recorded in it.
    MainTest::FakeDocumentArchive archive;
    archive.Fill = [](MainTest::FakeDocumentsOfObject& Documents) {
        // This root name is not what the tree shows. The dialog captions its top item with the
        // owner of the level, here the project's name "Harbour".
        Documents.RootNode->Name = QStringLiteral("Documents");
        Documents.RootNode->Document(Documents.Add(3, QStringLiteral("Site plan"), QStringLiteral("PDF")));
    };
    // Without this flag the dialog would leave the tree empty and not ask the archive at all.
    Database->FHasDocumentTables = true;
    auto picture = TY_Quarvo::CreateRoot<TYTestADCS_Picture>();
    picture->Database = Database;
    TYClass_PictureDataSource* source = picture->Picture()->PictureDataSource();
    // A stored level that cannot be offered here, so that Prepare has to pick another one.
    source->SetPictureADCLink(gpadcl_location);

    TDlgVarPictADC dlg;
    dlg.Prepare(source, true);
    EXPECT_TRUE(dlg.RBADCDB->isEnabled());
    EXPECT_TRUE(dlg.RBADCPrj->isEnabled());
    EXPECT_FALSE(dlg.RBADCLoc->isEnabled());
    EXPECT_FALSE(dlg.RBADCInv->isEnabled());
    EXPECT_TRUE(dlg.RBADCPrj->isChecked()) << "the object level lowered to the project";
    // One entry means that Prepare reads only the documents of the checked level. The key is the
    // project's ID, a slash and the word PROJECT.
    EXPECT_EQ(archive.Reads, QStringList{kProject + QStringLiteral("/PROJECT")});
    ASSERT_EQ(dlg.ADCTreeView->topLevelItemCount(), 1);
    QTreeWidgetItem* root = dlg.ADCTreeView->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Harbour")) << "the project's name";
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Site plan"));

    // The database level reads the database's documents.
    dlg.RBADCDB->click();
    // Each level change adds a read to the list, so only the last entry belongs to this click.
    EXPECT_EQ(archive.Reads.last(), QStringLiteral("DBDEF/DATABASE"));
    EXPECT_EQ(dlg.ADCTreeView->topLevelItem(0)->text(0), Database->DatabaseName());
    // The level changes refill the tree, so the item is fetched from the tree again instead of
    // going through the earlier root pointer.
    dlg.RBADCPrj->click();
    dlg.ADCTreeView->setCurrentItem(dlg.ADCTreeView->topLevelItem(0)->child(0));
    dlg.TryAccept();
    EXPECT_EQ(source->PictureADCLink(), gpadcl_project);
    EXPECT_EQ(source->PictureSourceMacro(), QStringLiteral("Site plan"));
}

TEST_F(GraphicFramesSystemsADC, AnObjectOffersEveryLevelAndShowsItsDocumentsUnderItsName)
{
    MainTest::FakeDocumentArchive archive;
    Database->FHasDocumentTables = true;
    auto object = TYClass_QuarvoObject::Database_Create(Database);
    Access->OBJECT_LoadData(*Database, *object, kProject, quint32(IDs.at(1)));
    // The INVID has to be read before the object is moved into loaded below, because the local
    // pointer is empty after that.
    const QString invid = object->INVID_GetLocationINVID();
    ASSERT_FALSE(invid.isEmpty());
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    loaded->SetLoadedObject(std::move(object));
    auto picture = TY_Quarvo::CreateRoot<TYTestADCS_Picture>();
    picture->Database = Database;
    // Only a raw pointer is kept. As loaded is declared before picture and dlg, it is destroyed
    // after both.
    picture->Object = loaded.get();
    TYClass_PictureDataSource* source = picture->Picture()->PictureDataSource();
    source->SetPictureADCLink(gpadcl_location);

    TDlgVarPictADC dlg;
    dlg.Prepare(source, true);
    for (TQuarvoRadioButton* rb : {dlg.RBADCDB, dlg.RBADCPrj, dlg.RBADCLoc, dlg.RBADCInv})
        EXPECT_TRUE(rb->isEnabled()) << rb->objectName().toStdString();
    EXPECT_TRUE(dlg.RBADCLoc->isChecked());
    // With the object level checked the key is the project's ID, a slash and the object's INVID;
    // no project or database read comes before it.
    EXPECT_EQ(archive.Reads, QStringList{kProject + QLatin1Char('/') + invid});
    ASSERT_EQ(dlg.ADCTreeView->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.ADCTreeView->topLevelItem(0)->text(0), QStringLiteral("B2"));
    // No Fill was set, so the tree holds just the root with the object's name, and a root cannot
    // be chosen.
    EXPECT_FALSE(dlg.ButtonOK->isEnabled()) << "no documents";
}

}  // namespace
