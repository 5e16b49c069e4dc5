// The graphic's documents cache in a real document: variable pictures in a
// frame choose archive documents that the database's document services read
// once per owner and prepare once per document, the prepared data shared
// between the elements' copies; a failed reading leaves the owner cached
// without documents; clearing reads anew; a copy of the graphic reads itself.
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/TYClass_GraphicDocumentsCache.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"

#include <map>

namespace {

// Declared ahead because the object points to its item while the item creates its object.
class TestArchiveItem;

// The archive's own item behind a test document: the object the document
// services are handed.
class TYTestDC_ArchiveObject : public TY_Quarvo {
    QUARVO_CLASS(TYTestDC_ArchiveObject, TY_Quarvo)
public:
    // Not owned: the item holds the object, so an owning pointer back would make a cycle. It is
    // null until the item's constructor sets it.
    TestArchiveItem* Item = nullptr;
};
QUARVO_CLASS_IMPL(TYTestDC_ArchiveObject)

// An archive document whose prepared data is a picture of one colour.
class TestArchiveItem : public IADCGraphicDocumentItem {
public:
    // Each item creates an object of its own and links it back to itself. Preparing through that
    // object therefore reaches exactly this item, and not the one it was cloned from.
    TestArchiveItem(qint32 ID, QString Name, QRgb Colour)
        : Object(TY_Quarvo::CreateRoot<TYTestDC_ArchiveObject>()), FID(ID), FName(std::move(Name)),
          FColour(Colour)
    {
        Object->Item = this;
    }
    QString ADC_TYPE() const override { return QStringLiteral("JPG"); }
    QImage* PreparedJPEGImage() override { return FImage.isNull() ? nullptr : &FImage; }
    qint32 PicLogAngle() const override { return 0; }
    qint32 ADC_ID() const override { return FID; }
    QString ADC_NAME() const override { return FName; }
    TY_Quarvo* ADCObject() const override { return Object.get(); }
    bool HasPreparedData() const override { return !FImage.isNull(); }
    bool TakePreparedDataFrom(const IADCGraphicDocumentItem& Source) override
    {
        // A source of another class or without an image is refused with false, and the image held
        // so far stays as it is.
        const auto* other = dynamic_cast<const TestArchiveItem*>(&Source);
        if (!other || other->FImage.isNull()) return false;
        FImage = other->FImage;
        return true;
    }
    std::unique_ptr<IADCGraphicDocumentItem> CloneItem() const override
    {
        // The constructor gives the copy its own archive object; only the image has to be carried
        // over. A clone of an unprepared item is unprepared as well, so its data still has to be
        // loaded or borrowed.
        auto copy = std::make_unique<TestArchiveItem>(FID, FName, FColour);
        copy->FImage = FImage;
        return copy;
    }
    // What the document services do when they load the document's data.
    void LoadData()
    {
        // One colour over the whole image means that any pixel sampled inside the drawn picture
        // identifies the document, however the image is scaled. Once the image exists,
        // HasPreparedData turns true.
        FImage = QImage(8, 8, QImage::Format_RGB32);
        FImage.fill(FColour);
    }

    QuarvoPtr<TYTestDC_ArchiveObject> Object;

private:
    qint32 FID;
    QString FName;
    QRgb FColour;
    QImage FImage;
};

// Document services over the owners the test fills: reading gives copies of
// their documents and folders; preparing loads data only into an item that
// has none, as AdcPo_WithoutUnLoad asks.
class ArchiveServices : public DatabaseTest::FakeDocumentServices {
public:
    struct TOwner {
        // Not owned; the fixture keeps these items alive. Their order matters, because the folders
        // refer to them by position.
        std::vector<TestArchiveItem*> Documents;
        // Folder path to positions in Documents: {0, 1} stands for the first and the second
        // document.
        std::map<QString, std::vector<int>> Folders;
    };
    void DOCUMENTS_ReadDocumentsOfObject(TYClass_Database& Database, TY_Quarvo* Documents) override
    {
        FakeDocumentServices::DOCUMENTS_ReadDocumentsOfObject(Database, Documents);
        auto* owner = dynamic_cast<TADCGraphicDocumentsOfObject*>(Documents);
        // A fatal assertion returns from this function at once, so a wrong class is not
        // dereferenced below.
        ASSERT_NE(owner, nullptr);
        // Noted before the possible failure, so a reading that throws counts as well.
        ReadOwners << owner->PRJID + QLatin1Char('/') + owner->INVID;
        // An owner the test did not fill gets an empty entry here and reads as one without
        // documents.
        const TOwner& source = Owners[owner->PRJID + QLatin1Char('/') + owner->INVID];
        for (TestArchiveItem* item : source.Documents)
            owner->Items.push_back(item->CloneItem());
        // Thrown when the copies are already in the owner but the folders are not, which leaves
        // the cache something to drop. An owner without documents does not fail even with the flag
        // set.
        if (FailAfterFirst && !source.Documents.empty())
            throw EQuarvoError::CreateStr(QStringLiteral("The document tables cannot be read."));
        // Runs after the items are in place, since the indexes count positions in the owner's
        // list, which has the order of source.Documents.
        for (const auto& [path, indexes] : source.Folders)
            for (int index : indexes)
                owner->AddFolderDocument(path, index);
    }
    void DOCUMENTS_ADCPrepare(TYClass_Database& Database, TY_Quarvo* Item, quint32 Options) override
    {
        FakeDocumentServices::DOCUMENTS_ADCPrepare(Database, Item, Options);
        auto* object = QuarvoCast<TYTestDC_ArchiveObject>(Item);
        // Returning before the counter makes DataLoads the number of real loads, not of calls:
        // preparing an item that has its image leaves it unchanged.
        if (!object || object->Item->HasPreparedData()) return;
        object->Item->LoadData();
        ++DataLoads;
    }
    int Count(const QString& Operation) const
    {
        return int(std::count_if(Calls.begin(), Calls.end(), [&Operation](const DatabaseTest::TSeamCall& C) {
            return C.Operation == Operation;
        }));
    }
    // Keyed as PRJID, a slash and INVID, for example PRJ001/PROJECT, the same text that ReadOwners
    // collects.
    std::map<QString, TOwner> Owners;
    QStringList ReadOwners;
    int DataLoads = 0;
    bool FailAfterFirst = false;
};

// Sets up one project with two documents, Plan with ID 7 and Photo with ID 9, and a frame whose
// pictures can choose from them.
class GraphicDocumentsCache : public GraphicDocumentTest {
protected:
    GraphicDocumentsCache() : Database(TY_Quarvo::CreateRoot<TYClass_Database>())
    {
        Database->FHasDocumentTables = true;
        Frame = Doc->GraphicObjects()->AddClassToCollection<TYTest_Frame>();
        Frame->ProjectID = QStringLiteral("PRJ001");
        Frame->Database = Database.get();
        Plan = std::make_unique<TestArchiveItem>(7, QStringLiteral("Plan"), qRgb(0, 0, 255));
        Photo = std::make_unique<TestArchiveItem>(9, QStringLiteral("Photo"), qRgb(0, 160, 0));
        ArchiveServices::TOwner& owner = Services.Owners[QStringLiteral("PRJ001/PROJECT")];
        // The order fixes the folder indexes below: Plan is 0 and Photo is 1.
        owner.Documents = {Plan.get(), Photo.get()};
        owner.Folders[QStringLiteral("Site\\All")] = {0, 1};
    }
    TYClass_DrawVarPicture* AddPicture(const QString& Macro)
    {
        auto* element = Frame->AddChild<TYClass_DrawVarPicture>();
        // The box starts at 100, 100 and is 200 by 100, so its middle is 100 + 200 / 2 = 200 and
        // 100 + 100 / 2 = 150, the point that Centre samples.
        element->Basic()->SetXPos(100);
        element->Basic()->SetYPos(100);
        element->Basic()->SetXWide(200);
        element->Basic()->SetYWide(100);
        element->SetExtention();
        TYClass_PictureDataSource* source = element->Picture()->PictureDataSource();
        source->SetVarPictureSource(gvps_adc);
        // With the project link the owner comes from the frame's ProjectID, which gives the
        // PRJ001/PROJECT entry filled by the constructor.
        source->SetPictureADCLink(gpadcl_project);
        source->SetPictureSourceMacro(Macro);
        return element;
    }
    TYClass_GraphicDocumentsCache* Cache() const
    {
        // Null if the document has no cache or one of another class, which the first test rules
        // out before using it.
        return dynamic_cast<TYClass_GraphicDocumentsCache*>(Doc->GetDocumentsCache());
    }
    static QRgb Centre(TYClass_DrawVarPicture& Element)
    {
        // Draws the element into an image of 400 by 300 and returns its middle pixel. Drawing is
        // also what makes an element prepare the document of the current page, so a call can raise
        // DataLoads. Callers mask the result with 0xFFFFFF to compare the colour without its alpha
        // byte.
        TQuarvoImageDC dc(QSize(400, 300), 96);
        Element.DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), TYL_DrawOptions());
        return dc.Finish().pixel(200, 150);
    }

    // Members are destroyed in reverse order, so the services outlive the database declared after
    // them.
    ArchiveServices Services;
    QuarvoPtr<TYClass_Database> Database;
    TYTest_Frame* Frame = nullptr;
    std::unique_ptr<TestArchiveItem> Plan, Photo;
};

// Three elements reach the plan by name, by ID and through a folder. The name and the folder path
// are written in another case than the stored ones, so the test also needs a lookup that ignores
// case.
TEST_F(GraphicDocumentsCache, ElementsShareTheDocumentsOfAnOwnerAndTheirPreparedData)
{
    ASSERT_NE(Cache(), nullptr);
    TYClass_DrawVarPicture* byName = AddPicture(QStringLiteral("plan"));
    TYClass_DrawVarPicture* byID = AddPicture(QStringLiteral("%ADC_ID=7"));
    TYClass_DrawVarPicture* byFolder = AddPicture(QStringLiteral("\\\\site\\all"));
    for (TYClass_DrawVarPicture* element : {byName, byID, byFolder})
        element->CreateElementPictures();
    // The first element reads the owner; the other two find its entry and do not call the services
    // again.
    EXPECT_EQ(Services.ReadOwners, QStringList{QStringLiteral("PRJ001/PROJECT")}) << "one reading per owner";
    EXPECT_EQ(Cache()->OwnerCount(), 1);
    EXPECT_EQ(byName->GraphicADCs().ADCList.size(), 1u);
    EXPECT_EQ(byID->GraphicADCs().ADCList.size(), 1u);
    EXPECT_EQ(byFolder->CALC_GetPageCount(), 2) << "a folder's documents, one per page";

    // The first element prepares the plan; the second finds its data in the cache.
    EXPECT_EQ(Centre(*byName) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(Services.DataLoads, 1);
    EXPECT_EQ(Centre(*byID) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(Services.DataLoads, 1) << "prepared once for the whole graphic";
    EXPECT_TRUE(byID->GraphicADCs().ActProblem.isEmpty());
    // The folder's first page is the plan too; the photo on page 2 is loaded once.
    EXPECT_EQ(Centre(*byFolder) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    // The folder element's own copy of the plan borrowed the cached image, so the count stays at
    // 1.
    EXPECT_EQ(Services.DataLoads, 1);
    // Page 2 selects index 1 of the folder, the photo, which no element has prepared yet. Drawing
    // it takes the count from 1 to 2.
    Doc->GraphicPage()->PageInformation.CurrentPage = 2;
    EXPECT_EQ(Centre(*byFolder) & 0xFFFFFF, qRgb(0, 160, 0) & 0xFFFFFF);
    EXPECT_EQ(Services.DataLoads, 2);
}

// Follows one element through a failed reading, a second attempt that meets the empty entry, and a
// fresh reading after clearing.
TEST_F(GraphicDocumentsCache, AFailedReadingLeavesTheOwnerWithoutDocumentsUntilTheCacheIsCleared)
{
    Services.FailAfterFirst = true;
    TYClass_DrawVarPicture* element = AddPicture(QStringLiteral("Plan"));
    // Outside the first calculation the error reaches the caller.
    EXPECT_THROW(element->CreateElementPictures(), EPlatformError);
    // The entry has to survive the failure, because its presence is what keeps the next attempt
    // from reading again.
    ASSERT_NE(Cache()->FindOwner(QStringLiteral("PRJ001"), QStringLiteral("PROJECT")), nullptr);
    EXPECT_EQ(Cache()->FindOwner(QStringLiteral("PRJ001"), QStringLiteral("PROJECT"))->DocumentCount(), 0)
        << "no half-read documents";
    // The services would still fail here, but they are not asked: the owner is found without
    // documents, so the element reports a missing document instead of throwing.
    element->CreateElementPictures();
    EXPECT_EQ(Services.ReadOwners.size(), 1) << "not read again";
    EXPECT_TRUE(element->GraphicADCs().ADCList.empty());
    EXPECT_EQ(element->GraphicADCs().ActProblem,
              QStringLiteral("No document with the name 'Plan' could be found."));

    Services.FailAfterFirst = false;
    // Clearing through the element empties the graphic's cache, entry included, so the next
    // creation has to read.
    element->DOCUMENTS_ClearDocumentsCache();
    EXPECT_EQ(Cache()->OwnerCount(), 0);
    element->CreateElementPictures();
    // The failed reading and this one make two.
    EXPECT_EQ(Services.ReadOwners.size(), 2);
    EXPECT_EQ(element->GraphicADCs().ADCList.size(), 1u);
}

TEST_F(GraphicDocumentsCache, ACopyOfTheGraphicReadsItsDocumentsItself)
{
    AddPicture(QStringLiteral("Plan"))->CreateElementPictures();
    ASSERT_EQ(Cache()->OwnerCount(), 1);
    QuarvoPtr<TY_Quarvo> copy = Doc->CreateRootClassCopy();
    auto* graphic = QuarvoCast<TYClass_Graphic>(copy.get());
    ASSERT_NE(graphic, nullptr);
    auto* cache = dynamic_cast<TYClass_GraphicDocumentsCache*>(graphic->GetDocumentsCache());
    ASSERT_NE(cache, nullptr);
    EXPECT_NE(cache, Cache());
    // The original holds one owner at this point, so zero shows that copying the graphic does not
    // carry the entries along.
    EXPECT_EQ(cache->OwnerCount(), 0);
}

// A frame and a plain group that record what they are connected to.
template <class TBase>
class TYTestClear_Recording : public TBase {
public:
    // Notes the argument, null included, and does not pass the call on to TBase. A disconnection
    // therefore shows up as a null entry, while an empty list means that no call came.
    bool DATA_ConnectDataClass(TY_Quarvo* DataClass, TYClass_YQSingleQuery*, quint32) override
    {
        Connected.push_back(DataClass);
        return false;
    }
    std::vector<TY_Quarvo*> Connected;
};
// The class macro names TYTestDoc_MFrame as the base because the recording template in between has
// no QUARVO_CLASS of its own.
class TYTestClear_Frame : public TYTestClear_Recording<TYTestDoc_MFrame> {
    QUARVO_CLASS(TYTestClear_Frame, TYTestDoc_MFrame)
};
class TYTestClear_Group : public TYTestClear_Recording<TYTestDoc_Group> {
    QUARVO_CLASS(TYTestClear_Group, TYTestDoc_Group)
};

}  // namespace

QUARVO_CLASS_IMPL(TYTestClear_Frame)
QUARVO_CLASS_IMPL(TYTestClear_Group)

namespace {

// Clears the objects twice, once with IsBadGraph false and once with it true, so that both setting
// and resetting the flag would be noticed.
TEST_F(GraphicDocumentsCache, ClearingTheObjectsDisconnectsTheFramesAndForgetsTheDocuments)
{
    AddPicture(QStringLiteral("Plan"))->CreateElementPictures();
    ASSERT_EQ(Cache()->OwnerCount(), 1);
    auto* frame = Doc->GraphicObjects()->AddClassToCollection<TYTestClear_Frame>();
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYTestClear_Group>();
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        // Starts each pass with an empty record, so that the comparison below demands exactly one
        // call per clearing, with null.
        frame->Connected.clear();
        Doc->IsBadGraph = changed;
        Doc->DATA_ClearObjects();
        EXPECT_EQ(frame->Connected, std::vector<TY_Quarvo*>{nullptr}) << "connected to nothing";
        EXPECT_TRUE(group->Connected.empty()) << "a group that is no frame keeps its data";
        // The first pass drops the owner read above; in the second the cache is already empty and
        // has to stay so.
        EXPECT_EQ(Cache()->OwnerCount(), 0);
        EXPECT_EQ(Doc->IsBadGraph, changed) << "clearing never marks the document changed";
    }
}

}  // namespace
