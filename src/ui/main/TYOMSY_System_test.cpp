/*
 * Runs the system branch of the object-manager tree against a recording tree handler and checks
 * which nodes appear, under which captions and with which methods. The fixture builds a root node
 * and expands it. The tests then look up a child by its class, expand it and compare captions, or
 * ask a node for its method list. What a node shows comes from program-wide objects such as the
 * dictionary registration, the system queries or the publication list, so a test sets these up
 * before it expands the node that reads them. The system edit mode is the other shared input: it
 * is switched on the configuration, and a method list must be asked for again after each switch.
 */
#include "ui/main/TYOMSY_System.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/main/ExpandingTreeHandler.h"
#include "ui/main/Quarvo_MainClasses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Stands in for the configuration's publications. It owns its items, and Files runs parallel to
// Items: the file name at an index belongs to the publication at that index, so a test must add to
// both.
class FakePublications : public IQuarvoPublicationList {
public:
    int Count() const override { return int(Items.size()); }
    TY_Quarvo* Publication(int Index) const override { return Items.at(size_t(Index)).get(); }
    QString FileName(const TY_Quarvo* Publication) const override
    {
        // The publication is found by pointer identity, not by content. One that is not in the
        // list gives an empty name instead of an error.
        for (size_t i = 0; i < Items.size(); ++i)
            if (Items[i].get() == Publication) return Files.at(qsizetype(i));
        return QString();
    }
    // Only counts the call and leaves Items as they are, so a test can tell how often the list was
    // read without losing its publications.
    void ReadFromConfig() override { ++Reads; }
    std::vector<QuarvoPtr<TY_Quarvo>> Items;
    QStringList Files;
    int Reads = 0;
};

// Shared setup for all tests here. Globals that a single test creates beyond those released in
// TearDown have to be freed by that test itself.
class SystemTree : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoMainClasses();
        // These captions are stored by text number before a tree is built, because the tests
        // compare the nodes' captions as plain text.
        texts.Set(1070, QStringLiteral("Fill patterns"));
        texts.Set(2557, QStringLiteral("Symbols"));
        texts.Set(2135, QStringLiteral("Publications"));
        texts.Set(4084, QStringLiteral("Layer queries"));
        texts.Set(1982, QStringLiteral("Object types"));
        texts.Set(1781, QStringLiteral("Dictionaries"));
        texts.Set(2380, QStringLiteral("Data types"));
        texts.Set(4601, QStringLiteral("System queries"));
    }
    void TearDown() override
    {
        // The nodes go first, while the system queries and object types they were built from still
        // exist. The publication list and the dictionary registration are locals of the tests, so
        // the global pointers are cleared to keep the next test from finding a dead object.
        Root.reset();
        SetQuarvoPublicationList(nullptr);
        FreeQuarvoSystemQueries();
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        FreeQuarvoObjectTypeDefinitions();
    }
    // Creates the root, attaches it to the recording tree and expands it once, which makes the
    // first-level nodes. Whatever decides on those nodes has to be in place before this call.
    // Tests that build twice reset Root first, so that the old nodes are gone before the new ones
    // are made.
    TYOMSY_System* Build()
    {
        Root = TY_Quarvo::CreateRoot<TYOMSY_System>();
        Root->TreeViewUI_AddRootClassNode(&Tree);
        Root->TreeViewUI_ExpandNode(false);
        return Root.get();
    }
    // Finds the node by its class and expands it, which creates its children. The cast relies on
    // GetSystemClass returning only a node of the class asked for. Null comes back when the tree
    // has no such node.
    template <class T>
    T* Expanded()
    {
        auto* node = static_cast<T*>(Root->GetSystemClass(T::QClass));
        if (node) node->TreeViewUI_ExpandNode(false);
        return node;
    }
    // Reads the captions from the tree handler, not from the node objects, so it checks what was
    // really passed on to the view, in display order.
    QStringList Under(const TY_Quarvo* Node) { return Tree.ChildCaptions(Node->TreeViewUI_TreeNode()); }
    // Has the node build its method list and returns the identifiers of the icon entries in order.
    // Entries of other call types are left out here but stay in the list, so an index into
    // MethodList() need not match an index into the result.
    static QList<TMethodIdent> Methods(TYOM_Elementar* Node)
    {
        Node->GetMethodList();
        QList<TMethodIdent> idents;
        for (int i = 0; i < Node->MethodList()->Count(); ++i)
            if (Node->MethodList()->At(i)->MethodCallType == MCT_Icon)
                idents << Node->MethodList()->At(i)->MethodIdent;
        return idents;
    }
    static void SetEdit(bool Value) { QuarvoConfig()->ConfigSystem()->SetSystemEdit(Value); }

    UsersTest::ScopedInstallation installation;
    // Declared before Root: members are destroyed in reverse order, so the tree handler outlives
    // the nodes that draw into it.
    MainTest::ExpandingTreeHandler Tree;
    QuarvoPtr<TYOMSY_System> Root;
};

}  // namespace

TEST_F(SystemTree, FillPatternNamesHaveUpToEightCharactersSymbolNamesAnyLength)
{
    const QString source = QuarvoConfig()->ConfigSystem()->SourceFolder();
    ASSERT_TRUE(QDir().mkpath(source));
    // ABCDEFGH has eight characters and is listed as a fill pattern; ABCDEFGHI has nine and is
    // dropped. NINECHARS also has nine but is a symbol, where no limit applies. The files stay
    // empty, since only their names matter to the nodes.
    for (const char* name : {"ABCDEFGH.SGA", "ABCDEFGHI.SGA", "NINECHARS.SYA", "S1.SYA", "OTHER.TXT"}) {
        QFile file(QDir(source).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Build();
    auto* signs = Expanded<TYOMSY_Signs>();
    ASSERT_NE(signs, nullptr);
    EXPECT_EQ(Under(signs), QStringList({"ABCDEFGH"}));
    EXPECT_EQ(signs->At<TYOMSY_Sign>(0)->PhysFileName, QDir(source).filePath(QStringLiteral("ABCDEFGH.SGA")));
    // The test has not asked this node for its methods, so the default method must already be set
    // once the parent is expanded.
    EXPECT_EQ(signs->At<TYOMSY_Sign>(0)->DefaultMethod, CWT_EditSgn);
    EXPECT_EQ(Under(Expanded<TYOMSY_Symbols>()), QStringList({"NINECHARS", "S1"}));
}

TEST_F(SystemTree, ObjectTypeMethodsFollowTheSystemEditMode)
{
    Build();
    auto* types = static_cast<TYOMSY_ObjectTypes*>(Root->GetSystemClass(TYOMSY_ObjectTypes::QClass));
    ASSERT_NE(types, nullptr);
    // The node is added by hand and no object type definitions exist, so the descriptor has
    // nothing to resolve to and serves as the caption itself.
    auto* type = types->AddClassToCollection<TYOMSY_ObjectType>();
    type->ObjectTypeDesc = QStringLiteral("BOR");
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("BOR")) << "the descriptor without such a type";

    struct Case {
        // Expected methods per mode: List for the list node, Type for a single type. The lists are
        // compared as a whole, so the order counts as well.
        bool Edit;
        QList<TMethodIdent> List, Type;
    };
    const Case cases[] = {
        {false, {}, {CWT_LTProp, CWT_ExportLT, CWT_ObjConvertConfig}},
        {true,
         {CWT_ManagLT, CWT_ExportLT, CWT_DeleteLTs},
         {CWT_ManagLT, CWT_LTProp, CWT_ExportLT, CWT_DeleteLT, CWT_ObjConvertConfig}},
    };
    // The same two nodes go through both modes. Their lists must therefore be built afresh on each
    // request; entries left over from the first pass would make the second comparison fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Edit);
        SetEdit(c.Edit);
        EXPECT_EQ(Methods(types), c.List);
        EXPECT_EQ(Methods(type), c.Type);
    }
}

TEST_F(SystemTree, UnitsAndDataSequenceTypesNeedTheUnitCatalogueAndTheirTables)
{
    TYClass_ObjectTypeDefinitions* defs = CreateQuarvoObjectTypeDefinitions();
    // Adds a core table with the given name and table type and returns it, so that fields can be
    // chained on where a case needs them.
    auto core = [&](const char* Desc, quint16 TableType) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(TableType);
        return s;
    };
    // U_LOC brings a field with a unit and U_SEQ a table of type 10, so the type UNITS meets both
    // conditions. P_LOC has one text field and table type 1, which makes PLAIN the counterexample
    // for both methods.
    core("U_LOC", 1)
        ->GetFieldDefs()
        ->AddDoubleFieldDef(QStringLiteral("LEN"))
        ->SetField_Unit(QStringLiteral("m"));
    core("U_SEQ", 10);
    core("P_LOC", 1)->GetFieldDefs()->AddTextFieldDef(QStringLiteral("NAME"), 10, QStringLiteral("Name"));
    // An object type refers to its tables by name only; the names must match the core tables added
    // above.
    auto type = [&](const char* Desc, QStringList Tables) {
        auto* t = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(Desc));
        for (const QString& table : Tables)
            t->CoreTableNames()->AddString(table);
    };
    type("UNITS", {"U_LOC", "U_SEQ"});
    type("PLAIN", {"P_LOC"});
    Build();
    auto* types = static_cast<TYOMSY_ObjectTypes*>(Root->GetSystemClass(TYOMSY_ObjectTypes::QClass));
    ASSERT_NE(types, nullptr);
    auto node = [&](const char* Desc) {
        auto* n = types->AddClassToCollection<TYOMSY_ObjectType>();
        n->ObjectTypeDesc = QString::fromLatin1(Desc);
        return n;
    };
    TYOMSY_ObjectType* units = node("UNITS");
    TYOMSY_ObjectType* plain = node("PLAIN");
    auto offers = [&](TYOM_Elementar* n, TMethodIdent m) { return Methods(n).contains(m); };

    // Edit mode alone is not enough: both methods are missing until the catalogue exists, although
    // tables and fields are already complete.
    SetEdit(true);
    EXPECT_FALSE(offers(units, CWT_ObjectTypeUnits)) << "no unit catalogue";
    EXPECT_FALSE(offers(units, CWT_DataSequenceTypes));
    // The catalogue lives until the end of the test, so the later checks differ from the earlier
    // ones only in the object type or the edit mode.
    TablesTest::ScopedUnitCatalogue catalogue;
    EXPECT_TRUE(offers(units, CWT_ObjectTypeUnits));
    EXPECT_TRUE(offers(units, CWT_DataSequenceTypes));
    EXPECT_FALSE(offers(plain, CWT_ObjectTypeUnits)) << "no field converts units";
    EXPECT_FALSE(offers(plain, CWT_DataSequenceTypes)) << "no data-sequence table";
    SetEdit(false);
    EXPECT_FALSE(offers(units, CWT_ObjectTypeUnits));
    EXPECT_FALSE(offers(units, CWT_DataSequenceTypes));
}

TEST_F(SystemTree, TheLayerQueriesNodeNeedsLayerQueryObjectTypes)
{
    // The definitions exist but hold no object types, so nothing here can call for layer queries.
    CreateQuarvoObjectTypeDefinitions();
    Build();
    EXPECT_EQ(Root->GetSystemClass(TYOMSY_LayerQueries::QClass), nullptr);
    // Twelve children in fixed order. The captions at 8, 9 and 10 are taken from the nodes
    // themselves, so for these three only the position and the number of nodes are checked, not
    // the wording.
    EXPECT_EQ(Under(Root.get()),
              QStringList({"System databases", "Object types", "Data types", "Dictionaries", "Fill patterns",
                           "Symbols", "System queries", "Publications",
                           Root->At<TYOM_Elementar>(8)->GetUserClassName(),
                           Root->At<TYOM_Elementar>(9)->GetUserClassName(),
                           Root->At<TYOM_Elementar>(10)->GetUserClassName(), "User defined paper formats"}));
    EXPECT_EQ(Root->GetSystemClass(TYOMSY_System::QClass), Root.get());
}

TEST_F(SystemTree, DictionariesKeepACopyAndADatabaseDictionaryIsNotExported)
{
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // Zones is registered before Colours, yet Colours is expected at index 0: the nodes follow the
    // displayed name, not the order of registration.
    registration
        ->AddRegistrationItem(QStringLiteral("ZDB"), QStringLiteral("Zones"), QString(), 0, 0, QString())
        ->SetIsDatabaseDictionary(true);
    registration->AddRegistrationItem(QStringLiteral("COL"), QStringLiteral("Colours"), QString(), 0, 0,
                                      QString());
    SetQuarvoGlobalDictionaryRegistration(registration.get());
    Build();
    auto* dictionaries = Expanded<TYOMSY_Dictionaries>();
    ASSERT_EQ(dictionaries->Count(), 2);
    auto* colours = dictionaries->At<TYOMSY_Dictionary>(0);
    auto* zones = dictionaries->At<TYOMSY_Dictionary>(1);
    EXPECT_EQ(colours->GetUserClassName(), QStringLiteral("Colours")) << "sorted by name";
    // The pointers must differ because the node owns its copy. Root is released only in TearDown,
    // after the local registration has already been destroyed.
    EXPECT_NE(zones->RegistrationItem.get(),
              registration->GetRegistrationItemByDescriptor(QStringLiteral("ZDB")));

    SetEdit(false);
    // A database dictionary offers its properties only, and building the list moves the default
    // method along to that one entry. The default is therefore checked after the call to Methods.
    EXPECT_EQ(Methods(zones), QList<TMethodIdent>({CWT_ExtDicProp}));
    EXPECT_EQ(zones->DefaultMethod, CWT_ExtDicProp);
    EXPECT_EQ(Methods(colours), QList<TMethodIdent>({CWT_EditDic, CWT_ExportDic}));
    EXPECT_EQ(colours->DefaultMethod, CWT_EditDic);
    EXPECT_EQ(colours->MethodList()->At(0)->MethodImage, 29) << "view only outside edit mode";
    SetEdit(true);
    // Called only to rebuild the list; the result is not needed. The method stays the same in both
    // modes and just its image changes, from 29 to 27.
    Methods(colours);
    EXPECT_EQ(colours->MethodList()->At(0)->MethodImage, 27);

    // A name whose descriptor finds no registration item stops the expansion.
    registration->AddRegistrationItem(QStringLiteral("A[B"), QStringLiteral("Odd"), QString(), 0, 0,
                                      QString());
    Root.reset();
    Build();
    auto* again = static_cast<TYOMSY_Dictionaries*>(Root->GetSystemClass(TYOMSY_Dictionaries::QClass));
    // The expanding event is raised directly on the node. Expanded would look up and expand in one
    // step, outside this try block.
    try {
        bool allow = true;
        again->TreeViewUI_HandleExpandingEvent(allow);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors(), QStringList({"Internal Error: 4A44/091109"}));
    }
}

TEST_F(SystemTree, TheDictionariesNodeOffersTheCustomerComparisonsWhileSystemEditing)
{
    // An empty registration is enough, since the node's own methods do not depend on having any
    // dictionary below it.
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    SetQuarvoGlobalDictionaryRegistration(registration.get());
    Build();
    auto* dictionaries = Expanded<TYOMSY_Dictionaries>();
    // Two of the four methods follow the edit mode and two are there in both modes. Other methods
    // may be offered too, so the test asks for single entries.
    for (const bool edit : {false, true}) {
        SetEdit(edit);
        const QList<TMethodIdent> offered = Methods(dictionaries);
        EXPECT_EQ(offered.contains(CWT_VEKTDict), edit);
        EXPECT_EQ(offered.contains(CWT_SEP3Dict), edit);
        EXPECT_TRUE(offered.contains(CWT_VEKTAdressen));
        EXPECT_TRUE(offered.contains(CWT_VEKTMitarb));
    }
}

TEST_F(SystemTree, PublicationsComeFromTheInstalledList)
{
    Build();
    auto* none = Expanded<TYOMSY_Publications>();
    EXPECT_EQ(none->Count(), 0) << "no list installed";

    FakePublications list;
    list.Items.push_back(TY_Quarvo::CreateRoot<TY_Quarvo>());
    // The caption is the bare file name: folder and extension are dropped, which leaves "Report".
    // The file itself is never created.
    list.Files << QStringLiteral("/q/CONFIG/Report.YPB");
    SetQuarvoPublicationList(&list);
    Root.reset();
    Build();
    auto* publications = Expanded<TYOMSY_Publications>();
    EXPECT_EQ(Under(publications), QStringList({"Report"}));
    publications->Refresh(false, false);
    // The count covers the whole life of the list. Building and expanding the tree must not read
    // it, and one refresh must read it exactly once.
    EXPECT_EQ(list.Reads, 1) << "a refresh reads the list again";
}

TEST_F(SystemTree, ALayerQueryInTheSystemFolderIsViewedOnlyOutsideEditMode)
{
    QTemporaryDir user;
    auto* list = CreateQuarvoLayerQueries(nullptr);
    const QString system = list->GetSystemFolder();
    Build();
    // Nodes are added by hand and the files do not exist. Caption, lookup and permission to edit
    // are worked out from the path alone.
    auto* queries = Root->AddClassToCollection<TYOMSY_LayerQueries>();
    auto* inSystem = queries->AddClassToCollection<TYOMSY_LayerQuery>();
    inSystem->PhysFileName = QDir(system).filePath(QStringLiteral("Sand.YLQ"));
    auto* inUser = queries->AddClassToCollection<TYOMSY_LayerQuery>();
    inUser->PhysFileName = QDir(user.path()).filePath(QStringLiteral("Clay.YLQ"));
    EXPECT_EQ(inSystem->GetUserClassName(), QStringLiteral("Sand"));
    // The path is searched in upper case to show that case is ignored; an unknown file gives null.
    EXPECT_EQ(queries->GetSVQueryByFileName(inUser->PhysFileName.toUpper()), inUser);
    EXPECT_EQ(queries->GetSVQueryByFileName(QStringLiteral("none.YLQ")), nullptr);

    SetEdit(false);
    EXPECT_FALSE(inSystem->AllowEdit());
    // In the system folder the query keeps its one entry, with the image for viewing, and cannot
    // be deleted. The user's query offers editing and deleting even though edit mode is off.
    EXPECT_EQ(Methods(inSystem), QList<TMethodIdent>({CWT_YLQEdit}));
    EXPECT_EQ(inSystem->MethodList()->At(0)->MethodImage, 84);
    EXPECT_TRUE(inUser->AllowEdit());
    EXPECT_EQ(Methods(inUser), QList<TMethodIdent>({CWT_YLQEdit, CWT_YLQDelete}));
    SetEdit(true);
    EXPECT_TRUE(inSystem->AllowEdit());
    // TearDown does not free the layer queries, so the test does. Its checks do not abort the
    // test, so this line is reached even after one has failed.
    FreeQuarvoLayerQueries();
}

TEST_F(SystemTree, TheSystemNodeOffersTheEditMethodsOnlyInEditMode)
{
    Build();
    SetEdit(false);
    // Outside edit mode the list is compared in full, so any additional method would fail here. In
    // edit mode only the presence of certain methods is checked.
    EXPECT_EQ(Methods(Root.get()), QList<TMethodIdent>({CWT_SystemConfig, CWT_SysPass}));
    SetEdit(true);
    const QList<TMethodIdent> edit = Methods(Root.get());
    for (TMethodIdent m : {CWT_OnlineUpdate, CWT_QuarvoUsersConfig, CWT_MethodRestrictionConfig,
                           CWT_SendSysData, CWT_UnitSystemsConfig})
        EXPECT_TRUE(edit.contains(m)) << int(m);
    EXPECT_FALSE(edit.contains(CWT_MorvelConfig)) << "neither editable nor there to view";
}

TEST_F(SystemTree, SystemQueriesStandUnderTheirFoldersAndOnlyExecutableOrTemplateOnesAreShown)
{
    RegisterQuarvoQueriesClasses();
    const QString folder = QDir::cleanPath(QuarvoConfig()->ConfigSystem()->QueryDefFolder());
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Sub")));
    // Saves a query that has nothing but its type set. The target folder must exist already, which
    // is why Sub is created above.
    const auto write = [&folder](const char* RelativePath, TYQ_QueryType Type) {
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryType(Type);
        query->SaveQuarvoClassToFile(folder + QLatin1Char('/') + QLatin1String(RelativePath));
    };
    write("Run.YSQ", yqyqt_SysExecute);
    write("Sub/Template.YSQ", yqyqt_SysTemplate);
    write("User.YSQ", yqyqt_User);
    {
        // The inner block closes the file, so its content is on disk before the queries are
        // loaded.
        QFile broken(folder + QStringLiteral("/Broken.YSQ"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a query");
    }
    // Loads the queries, so it has to come after the files are written and before the node is
    // expanded.
    TYClass_YQSystemQueries* queries = CreateQuarvoSystemQueries();
    Build();
    auto* node = Expanded<TYOMSY_SystemQueries>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetFolderName(), folder + QLatin1Char('/'));
    // Folders stand before queries. User.YSQ is missing because of its type, Broken.YSQ because it
    // cannot be read, and Template is found only under Sub.
    EXPECT_EQ(Under(node), QStringList({"Sub", "Run"})) << "no node for a file that cannot be read";
    auto* sub = node->At<TYOM_Elementar>(0);
    sub->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Under(sub), QStringList({"Template"}));

    const QString run = folder + QStringLiteral("/Run.YSQ");
    // The search returns the base class, and the direct children also include folder nodes, so the
    // result is checked with a dynamic cast. The lower-case path must still find Run.YSQ, whose
    // stored name keeps its original case.
    auto* found = dynamic_cast<TYOMSY_SystemQuery*>(node->FindQueryByFileName(run.toLower()));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FileName, run);
    EXPECT_EQ(found->DefaultMethod, CWT_EditSystemQuery);
    EXPECT_EQ(node->FindQueryByFileName(folder + QStringLiteral("/Sub/Template.YSQ")), nullptr)
        << "direct children only";

    SetEdit(false);
    EXPECT_TRUE(Methods(node).isEmpty());
    EXPECT_EQ(Methods(found), QList<TMethodIdent>({CWT_EditSystemQuery}));
    EXPECT_EQ(found->MethodList()->At(0)->MethodImage, 8);
    SetEdit(true);
    EXPECT_EQ(Methods(node), QList<TMethodIdent>({CWT_NewSystemQuery, CWT_CompareSystemQueries}));

    // A new file appears on refresh; the loaded list follows the files.
    write("Later.YSQ", yqyqt_SysExecute);
    node->Refresh(false, false);
    EXPECT_NE(node->FindQueryByFileName(folder + QStringLiteral("/Later.YSQ")), nullptr);
    // The pointer was obtained before the refresh, so the refresh must refill this same list and
    // not replace it by a new object.
    EXPECT_NE(queries->FindSystemQueryByFileName(folder + QStringLiteral("/Later.YSQ")), nullptr);
}

TEST_F(SystemTree, WithoutLoadedSystemQueriesOnlyTheFoldersAreShown)
{
    const QString folder = QDir::cleanPath(QuarvoConfig()->ConfigSystem()->QueryDefFolder());
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Sub")));
    // No system queries are created before this, so the node can read the folders from disk but
    // has no queries to place in them.
    Build();
    EXPECT_EQ(Under(Expanded<TYOMSY_SystemQueries>()), QStringList({"Sub"}));
}

// Every data type of the system description shows its name, by name.
TEST_F(SystemTree, DataTypesShowTheirNames)
{
    RegisterQuarvoTablesClasses();
    RegisterQuarvoObjectTypesClasses();
    RegisterQuarvoMeasurementsModelClasses();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    // Water samples is added before Cone penetration, against the order of the names, so the
    // expected list proves that the nodes are sorted.
    for (const auto& [desc, name] :
         {std::pair{"W01", "Water samples"}, std::pair{"C01", "Cone penetration"}}) {
        auto* type = description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        type->SetDescriptor(QString::fromLatin1(desc));
        type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(name));
    }
    // The local description is only a means to write the files. The one the tree reads is loaded
    // from that folder by the next call.
    description->DESCRIPTION_SaveToFolder(dir.path() + QLatin1Char('/'));
    ASSERT_TRUE(CreateQuarvoMeasurementDescription(dir.path() + QLatin1Char('/')));
    Build();
    auto* types = Expanded<TYOMSY_DataTypes>();
    ASSERT_TRUE(types);
    // The loaded description also holds its built-in grain-size data type.
    EXPECT_EQ(Under(types),
              QStringList({"Cone penetration", "Sieve and hydrometer analysis", "Water samples"}));
    // The nodes are released before the description they were built from, in the same order as in
    // TearDown, which does not free the description.
    Root.reset();
    FreeQuarvoMeasurementDescription();
}
