// The element base's data access outside and inside an object frame: the
// neutral answers without frame, the choice lists of log tables, the owner
// of archive documents and the documents a picture's source name finds.
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/TYClass_TableDescription.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks what a graphic element can look up through its surroundings: the object frame around it,
// the objects and measurement description that frame holds, and the documents cache of its
// graphic. The base fixture puts one element directly on a graphic and another inside a frame, so
// a test can use the element without a frame or feed the frame data step by step. The derived
// fixture adds a documents cache with one known owner; its search tests run through a helper that
// empties the result lists before each lookup. Choice list selection and the owner of an archive
// link are tested without any frame data.
class ElementData : public ::testing::Test {
protected:
    ElementData() : Graphic(TY_Quarvo::CreateRoot<TYTest_Graphic>())
    {
        Loose = Graphic->AddElement<TYTest_RectElement>();
        Frame = Graphic->AddElement<TYTest_Frame>();
        Child = Frame->AddChild<TYTest_RectElement>();
    }

    // Members are constructed in this order and destroyed in reverse, so the text table exists
    // before the graphic is created and outlives it.
    TestResourceTable Texts;
    QuarvoPtr<TYTest_Graphic> Graphic;
    // Plain pointers as returned when the elements were added; the fixture never deletes them.
    TYTest_RectElement* Loose = nullptr;
    TYTest_Frame* Frame = nullptr;
    TYTest_RectElement* Child = nullptr;
};

TEST_F(ElementData, OutsideAnyFrameTheAnswersAreNeutral)
{
    EXPECT_EQ(Loose->GetDATA_ObjectCount(), 0);
    EXPECT_EQ(Loose->GetLocationShortName(), QStringLiteral("???"));
    TQuarvoChoiceList choice;
    EXPECT_EQ(Loose->GetLogDataTabName(choice, QString()), QStringLiteral("no linked object"));
    // A stored table name changes nothing here: without a frame the same text comes back as for an
    // empty name.
    EXPECT_EQ(Loose->GetLogDataTabName(choice, QStringLiteral("SV_VERST")),
              QStringLiteral("no linked object"));
    EXPECT_EQ(Loose->GetDATA_DatabaseName(), QString());
    EXPECT_EQ(Loose->INFO_GetLTPDesc(), QString());
    EXPECT_EQ(Loose->DATA_GetObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(Loose->GetFinalLogDataSourceDesc(QString()), QString());
    EXPECT_EQ(Loose->DATA_GetElevation(), 0);
    // The start value is deliberately not 0, so the check below proves that the call resets it
    // even though it returns false.
    double start = 7;
    EXPECT_FALSE(Loose->DATA_MFrameUseElevation(start));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(Loose->DATA_GetOverAllElevation(), 0);
}

TEST_F(ElementData, ASingleObjectFrameNeverAlignsElevations)
{
    // Only a multi-object frame hands out its start elevation; the test
    // frame would answer one.
    double start = 7;
    EXPECT_FALSE(Child->DATA_MFrameUseElevation(start));
    EXPECT_EQ(Child->DATA_GetOverAllElevation(), 0);
}

TEST_F(ElementData, TheFrameObjectNameHintNamesTheCurrentObject)
{
    // The index counts from 0, so 1 picks "B 2".
    Frame->ObjectIDs = {QStringLiteral("B 1"), QStringLiteral("B 2")};
    EXPECT_EQ(Child->DATA_GetFrameObjectNameHint(1), QStringLiteral("Current: B 2"));
    // Without a frame the prefix stays and only the name is empty.
    EXPECT_EQ(Loose->DATA_GetFrameObjectNameHint(0), QStringLiteral("Current: "));
}

TEST_F(ElementData, TheLogTableChoiceSelectsOrAppendsTheName)
{
    const QString automatic = QStringLiteral("(Automatic)");
    struct Case {
        QString Name;
        QStringList Items;
        int Selected;
    };
    // No frame means no tables on offer, so the list starts with the automatic entry alone. An
    // empty name selects it at 0, "XYZ" is unknown and is appended in brackets at 1, and the
    // automatic text itself is found and not added twice.
    const Case cases[] = {
        {QString(), {automatic}, 0},
        {QStringLiteral("XYZ"), {automatic, QStringLiteral("[XYZ]")}, 1},
        {automatic, {automatic}, 0},
    };
    for (const Case& c : cases) {
        TQuarvoChoiceList choice;
        // An old entry left in the list must vanish, which shows that the call rebuilds the items
        // instead of adding to them.
        choice.Items = {QStringLiteral("stale")};
        Loose->SetLogDataTabName(choice, c.Name, true, false);
        EXPECT_EQ(choice.Items, c.Items) << c.Name.toStdString();
        EXPECT_EQ(choice.ItemIndex, c.Selected) << c.Name.toStdString();
    }
    // A well version that is not offered selects nothing and is not added.
    TQuarvoChoiceList wells;
    Loose->SetWellDataTabName(wells, QStringLiteral("V9"));
    EXPECT_EQ(wells.Items, QStringList{automatic});
    // With index -1 the list's text is empty too, although it still has one item.
    EXPECT_EQ(wells.ItemIndex, -1);
    EXPECT_EQ(wells.Text(), QString());
}

TEST(ChoiceList, AStoredKeySelectsTheEntryItNamesInBrackets)
{
    // The columns store the key of an entry, not its text: a key that an
    // entry carries selects that entry and is not appended a second time.
    const QStringList items = {QStringLiteral("(Automatic)"), QStringLiteral("Layers [SV_VERST]"),
                               QStringLiteral("V2 [3]"), QStringLiteral("Water [GW]")};
    // Each row gives the stored name, whether it may be appended, the expected index and the item
    // count afterwards. "3" selects "V2 [3]" at 2 by its key, and "Water [GW]" matches by its
    // whole text. "Layers" is neither a key nor a whole text, so it is appended at 4 and the count
    // grows to 5. "GONE" without appending leaves -1 and 4 items, while an empty name takes the
    // first entry.
    const struct {
        const char* Name;
        bool Append;
        int Selected;
        qsizetype Count;
    } rows[] = {
        {"SV_VERST", true, 1, 4}, {"3", false, 2, 4},     {"Water [GW]", true, 3, 4}, {"GW", true, 3, 4},
        {"GONE", true, 4, 5},     {"GONE", false, -1, 4}, {"", false, 0, 4},          {"Layers", true, 4, 5},
    };
    for (const auto& r : rows) {
        // A fresh list for each row, because Select may append and would change the items for the
        // next one.
        TQuarvoChoiceList list;
        list.Items = items;
        list.Select(QString::fromLatin1(r.Name), r.Append);
        EXPECT_EQ(list.ItemIndex, r.Selected) << r.Name;
        EXPECT_EQ(list.Items.size(), r.Count) << r.Name;
    }
}

TEST_F(ElementData, TheArchiveOwnerFollowsTheLinkKind)
{
    struct Case {
        TGraphPictureADCLink Kind;
        QString MesINVID;
        QString PRJID, INVID;
    };
    const QString location = QStringLiteral("PRJ0010001LOC000");
    // A database link gives fixed IDs whatever the location is. The other kinds take the project
    // from the first six characters, "PRJ001". A location link ignores the measurement's INVID
    // even when one is given; an INVID link uses it and falls back to the location when it is
    // empty.
    const Case cases[] = {
        {gpadcl_database, QString(), QStringLiteral("DBDEF"), QStringLiteral("DATABASE")},
        {gpadcl_project, QString(), QStringLiteral("PRJ001"), QStringLiteral("PROJECT")},
        {gpadcl_location, QStringLiteral("PRJ0010001BK1000"), QStringLiteral("PRJ001"), location},
        {gpadcl_invid, QString(), QStringLiteral("PRJ001"), location},
        {gpadcl_invid, QStringLiteral("PRJ0010001BK1000"), QStringLiteral("PRJ001"),
         QStringLiteral("PRJ0010001BK1000")},
    };
    for (const Case& c : cases) {
        QString prjid, invid;
        TYClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(c.Kind, location, c.MesINVID, prjid, invid);
        EXPECT_EQ(prjid, c.PRJID) << int(c.Kind);
        EXPECT_EQ(invid, c.INVID) << int(c.Kind);
    }
}

TEST_F(ElementData, TheSeriesParametersNameTheirMacros)
{
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Loose->AddMesParam(tree.get());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    TYClass_QuarvoTreeNode* node = tree->GetItems()->Node(0);
    // Only the macro at the end is compared, so the wording in front of it may change freely.
    EXPECT_TRUE(node->Text().endsWith(QStringLiteral("[CALCPARS]"))) << node->Text().toStdString();
    EXPECT_EQ(node->GetImageIndex(), 125);
    QStringList children;
    for (int i = 0; i < node->GetItems()->NodeCount(); ++i) {
        TYClass_QuarvoTreeNode* child = node->GetItems()->Node(i);
        EXPECT_EQ(child->GetImageIndex(), 110);
        const QString text = child->Text();
        // Cuts at the last bracket, leaving just the macro of each child; the comparison below
        // therefore also fixes their order.
        children << text.mid(text.lastIndexOf(QLatin1Char('[')));
    }
    EXPECT_EQ(children, QStringList({"[%MESPARAMLONG]", "[%MESPARAMSHORT]", "[%MESPARAMUNIT]"}));

    // The query parameters need the frame's database and query.
    auto params = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Child->AddDataSourceQueryParams(QStringLiteral("->UTQREP"), params.get());
    EXPECT_EQ(params->GetItems()->NodeCount(), 0);
}

// The inventory-type parameters of the frame's first object: the object
// type's table of that investigation type, then, with lbtvo_AddMesswerte,
// the measurement parameters of its data type from the frame's description.
TEST_F(ElementData, TheInventoryTypeParametersAddTheDataTypesMeasurementParameters)
{
    using namespace MeasurementsDatabaseTesting;
    RegisterQuarvoMeasurementsModelClasses();
    // Declared before the object that is initialised from these definitions, so it is destroyed
    // after it.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // Adds one table structure with its name, table type and investigation type. Each gets the
    // same three fields, so a table without measurement parameters later yields four entries: its
    // own node and three fields.
    const auto structure = [&](const char* Desc, quint16 TableType, const char* InvType) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(TableType);
        s->GetDescription()->SetTab_InvestigationType(QString::fromLatin1(InvType));
        for (const char* f : {"PRJ_ID", "LOCID", "INVID"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 16, 0);
    };
    structure("LOC", 1, "BOH");
    // A measuring-point table whose structure names a data type, and one
    // that names none.
    structure("W01", 8, "GWM");
    structure("PRBREG", 9, "PRB");
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    // The object type refers to its tables by name, so these names must match the structures added
    // above.
    for (const char* table : {"LOC", "W01", "PRBREG"})
        type->CoreTableNames()->AddString(QString::fromLatin1(table));
    auto object = TYClass_QuarvoObject::Empty_Create();
    // The type name must equal the descriptor set above, which links the object to its table
    // names.
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), *defs);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    loaded->SetLoadedObject(std::move(object));
    // The frame gets a plain pointer, so the loaded object has to stay alive until the last build
    // call; the same holds for the measurement list below.
    Frame->FirstObject = loaded.get();

    // Builds into a new tree on each call and flattens it depth first, parents before their
    // children. Each level adds one dot, so ".INVID [INVID]" is a direct child of the table node.
    // Runs of white space are reduced to one blank before comparing.
    const auto build = [&](const char* InvType, quint64 Options) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        Child->BuildInvTypeParameters(tree.get(), QString::fromLatin1(InvType), Options);
        QStringList texts;
        // A std::function held by reference lets the lambda call itself for the child nodes.
        const std::function<void(TYClass_QuarvoTreeNodes*, const QString&)> walk =
            [&](TYClass_QuarvoTreeNodes* Nodes, const QString& Indent) {
                for (int i = 0; i < Nodes->NodeCount(); ++i) {
                    texts << Indent + Nodes->Node(i)->Text().simplified();
                    walk(Nodes->Node(i)->GetItems(), Indent + QLatin1Char('.'));
                }
            };
        walk(tree->GetItems(), QString());
        return texts;
    };
    // Without the frame's measurement description nothing is built.
    EXPECT_TRUE(build("GWM", 0).isEmpty());

    auto list = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    list->InitalizeMeasurementDescription(*MakeSystemDescription(), QString());
    Frame->Mesdata = list.get();
    // The fields were added as PRJ_ID, LOCID, INVID but are expected in alphabetical order.
    const QStringList table{QStringLiteral("W01 [W01]"), QStringLiteral(".INVID [INVID]"),
                            QStringLiteral(".LOCID [LOCID]"), QStringLiteral(".PRJ_ID [PRJ_ID]")};
    EXPECT_EQ(build("GWM", 0), table);
    const QStringList withValues = build("GWM", BuildFieldListOption(lbtvo_AddMesswerte));
    ASSERT_GT(withValues.size(), table.size());
    // The option only appends: the first four entries stay the same, and the next one has no dot,
    // so it is a second top-level node beside the table.
    EXPECT_EQ(withValues.mid(0, table.size()), table);
    EXPECT_EQ(withValues.at(table.size()), QStringLiteral("Type W01 [W01]"));
    const QString values = withValues.join(QLatin1Char('|'));
    EXPECT_TRUE(values.contains(QStringLiteral("[W01:PH]")) && values.contains(QStringLiteral("[W01:NOTE]")))
        << values.toStdString();
    // The sample date belongs to the header fields, which need an option of their own.
    EXPECT_FALSE(values.contains(QStringLiteral("SMPDATE")));
    const QString withHeader =
        build("GWM", lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader).join(QLatin1Char('|'));
    EXPECT_TRUE(withHeader.contains(QStringLiteral("[W01:SMPDATE]"))) << withHeader.toStdString();
    // A table whose structure names no data type brings only its fields;
    // an investigation type the object type lacks, nothing.
    EXPECT_EQ(build("PRB", BuildFieldListOption(lbtvo_AddMesswerte)).size(), 4);
    EXPECT_TRUE(build("XYZ", BuildFieldListOption(lbtvo_AddMesswerte)).isEmpty());
}

// Adds a graphic-wide documents cache with one owner and three documents, and a request that
// already names this owner. Tests change the owner or remove the cache to see the search come back
// empty.
class ElementDocuments : public ElementData {
protected:
    ElementDocuments() : Cache(TY_Quarvo::CreateRoot<TYTest_DocumentsCache>())
    {
        Graphic->DocumentsCache = Cache.get();
        TYTest_DocumentsCache::TOwner& owner = Cache->AddOwner(QStringLiteral("PRJ001"), kOwner);
        // The second name contains the ID prefix on purpose, to tell a search by name from a
        // search by ID.
        owner.Documents = {{3, QStringLiteral("site photo")},
                           {17, QStringLiteral("plan %ADC_ID=3")},
                           {21, QStringLiteral("core box")}};
        // Folder entries are positions in the document list, not IDs: 0 and 2 stand for documents
        // 3 and 21.
        owner.Folders[QStringLiteral("Photos\\Cores")] = {0, 2};
        ADCs.ADCObjectsPRJID = QStringLiteral("PRJ001");
        ADCs.ADCObjectsINVID = kOwner;
    }
    // The types of the documents found: their IDs.
    QStringList Found(const QString& SourceName)
    {
        // The request object also collects the results and lives through the whole test, so both
        // lists are emptied to keep one case from showing up in the next.
        ADCs.ADCList.clear();
        ADCs.ForeignADCIDs.clear();
        Child->DOCUMENTS_PrepareADCList(SourceName, ADCs);
        QStringList ids;
        for (const auto& item : ADCs.ADCList)
            ids << item->ADC_TYPE();
        return ids;
    }

    const QString kOwner = QStringLiteral("PRJ0010001LOC000");
    QuarvoPtr<TYTest_DocumentsCache> Cache;
    TADCGraphicADCs ADCs;
};

TEST_F(ElementDocuments, TheSourceNameFindsDocumentsByIDFolderOrName)
{
    struct Case {
        QString SourceName;
        QStringList Found;
        QStringList Foreign;
    };
    // The prefix counts only at the start and in either case. A value that is missing, not a
    // number or 0 finds nothing and reports nothing, whereas 99 is a usable ID the owner does not
    // have and is reported as foreign. Two leading backslashes, written as four here, mark a
    // folder, which the cache stores without them.
    const Case cases[] = {
        {QStringLiteral("%adc_id=17"), {QStringLiteral("17")}, {}},
        {QStringLiteral("%ADC_ID=x"), {}, {}},
        {QStringLiteral("%ADC_ID"), {}, {}},
        {QStringLiteral("%ADC_ID=0"), {}, {}},
        {QStringLiteral("%ADC_ID=99"), {}, {QStringLiteral("99")}},
        // %ADC_ID in the middle is part of a document's name.
        {QStringLiteral("plan %ADC_ID=3"), {QStringLiteral("17")}, {}},
        {QStringLiteral("core box"), {QStringLiteral("21")}, {}},
        // As the archive finds an owner's first document of a name: without regard to case.
        {QStringLiteral("Core Box"), {QStringLiteral("21")}, {}},
        {QStringLiteral("\\\\Photos\\Cores"), {QStringLiteral("3"), QStringLiteral("21")}, {}},
        {QStringLiteral("\\\\Nowhere"), {}, {}},
    };
    for (const Case& c : cases) {
        // This call fills the foreign IDs as well, so it has to come before the check of them.
        EXPECT_EQ(Found(c.SourceName), c.Found) << c.SourceName.toStdString();
        EXPECT_EQ(ADCs.ForeignADCIDs, c.Foreign) << c.SourceName.toStdString();
    }
}

TEST_F(ElementDocuments, NothingIsFoundForAnOwnerNotInTheCache)
{
    ADCs.ADCObjectsINVID = QStringLiteral("PRJ0010002LOC000");
    // The same name reports 99 as foreign when the owner is known.
    EXPECT_TRUE(Found(QStringLiteral("%ADC_ID=99")).isEmpty());
    EXPECT_TRUE(ADCs.ForeignADCIDs.isEmpty()) << "no owner, no foreign documents";
    Graphic->DocumentsCache = nullptr;
    // The known owner is restored so that the missing cache alone explains the empty result; with
    // the cache this name finds document 21.
    ADCs.ADCObjectsINVID = kOwner;
    EXPECT_TRUE(Found(QStringLiteral("core box")).isEmpty());
}

TEST_F(ElementDocuments, PreparedDocumentDataIsKeptByTheGraphicsCache)
{
    // The test owns this copy, and the cache records only its address, so the checks below compare
    // identity and show that each call arrives exactly once.
    const std::unique_ptr<IADCGraphicDocumentItem> document =
        Cache->AddOwner(QStringLiteral("PRJ001"), kOwner).CopyDocument(0);
    IADCGraphicDocumentItem* item = document.get();
    Child->DOCUMENTS_CacheADCDATA(item);
    Child->DOCUMENTS_FindCachedADCDATA(item);
    EXPECT_EQ(Cache->Cached, std::vector<IADCGraphicDocumentItem*>{item});
    EXPECT_EQ(Cache->LookedUp, std::vector<IADCGraphicDocumentItem*>{item});
    // Only the graphic loses its link; the fixture still holds the cache, so its records can be
    // read afterwards.
    Graphic->DocumentsCache = nullptr;
    Child->DOCUMENTS_CacheADCDATA(item);
    Child->DOCUMENTS_FindCachedADCDATA(item);
    EXPECT_EQ(Cache->Cached.size(), 1u) << "without cache nothing is kept";
}

}  // namespace
