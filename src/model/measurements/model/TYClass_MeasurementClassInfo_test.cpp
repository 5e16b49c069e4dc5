// How the classes of the measurement data model present themselves to the
// configuration editor in the program's description and in a database's:
// help pages, frames, buttons, tree children and clipboard rules; and the
// one interface by which rules and formulas ask their data type.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A stand-in for the database object (class ID 1066) a database's
// description lives in.
class TestMeasurementDatabase : public TY_Quarvo {
    // The class needs no members of its own: what counts is that it is registered under ID 1066,
    // the ID that INFO_HasParentDatabase looks for among the parents.
    QUARVO_CLASS(TestMeasurementDatabase, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TestMeasurementDatabase)

class MeasurementClassInfo : public ::testing::Test {
protected:
    // GoogleTest runs this before each test on a new fixture object, so a test starts with its own
    // config directory and two fresh descriptions. The class registrations come ahead of the
    // config and of the first object of those classes.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        // SetUp runs once per test, but the initializer of a function-local static runs only the
        // first time, so the class is registered once per process. The comma expression yields
        // true merely to give the static a value.
        static const bool registered = (RegisterQuarvoClass<TestMeasurementDatabase>(1066), true);
        Q_UNUSED(registered);
        // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so no test
        // runs without a config. QTemporaryDir returns its path without a slash at the end, hence
        // the one added here.
        ASSERT_NE(CreateQuarvoConfig(Dir.path() + QLatin1Char('/')), nullptr);
        System = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        Database = TY_Quarvo::CreateRoot<TestMeasurementDatabase>();
        // InDatabase is a plain pointer to the object handed to Insert; use it no longer than
        // Database lives.
        InDatabase = Database->Insert(TY_Quarvo::Create<TYClass_MeasurementDescription>());
        // This link is what the search for a parent climbs: data types below InDatabase find class
        // ID 1066 above them, those below System do not.
        InDatabase->ParentQuarvo = Database.get();
    }
    // TearDown runs before the fixture's members are destroyed, so both descriptions outlive the
    // config and are released without it. The members then go in reverse order of declaration, the
    // descriptions before Dir and Texts.
    void TearDown() override { FreeQuarvoConfig(); }

    // INFO_FrameCanEdit reads this same flag, so a test whose expectations hang on the mode sets
    // it first.
    static void SetSystemEdit(bool AValue) { QuarvoConfig()->ConfigSystem()->SetSystemEdit(AValue); }

    // ADesc serves as descriptor and as display name. Nothing here checks for a duplicate
    // descriptor. The list keeps the new type, so the returned pointer is dead after FreeAll on
    // that list.
    static TYClass_MeasurementDataType* AddType(TYClass_MeasurementDataTypes& AList, const QString& ADesc)
    {
        auto* dt = AList.AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(ADesc);
        dt->DisplayName_LocalizeStrings()->SetupNew(ADesc);
        return dt;
    }

    // The objects the editor's tree shows below AObject.
    static std::vector<TY_Quarvo*> TreeChildren(TY_Quarvo& AObject)
    {
        RecordingTreeHandler tree;
        AObject.TreeViewUI_AddRootClassTree(&tree);
        std::vector<TY_Quarvo*> objects;
        // Unless there is exactly one root the result stays empty, so a comparison with a
        // non-empty list also proves that the object added a single root.
        if (tree.Roots.size() == 1)
            for (const RecordingTreeHandler::Node* n : tree.Roots[0]->Children)
                objects.push_back(n->Object);
        // The handler is a local, so the object has to let go of it before this function returns.
        // The collected pointers lead to model objects rather than tree nodes and stay valid.
        AObject.TreeViewUI_ClearConnection();
        return objects;
    }

    // GetClipboardInfo fills a record passed by reference; a new record for each question keeps
    // earlier options out of the answer. Some tests pass null for AClass.
    static TY_Quarvo::TTY_ClipboardInfo Clipboard(TY_Quarvo& AObject, const TY_ClassInfo* AClass)
    {
        TY_Quarvo::TTY_ClipboardInfo info;
        AObject.GetClipboardInfo(AClass, info);
        return info;
    }

    static TCollectionOptions Options(TY_Quarvo& AObject)
    {
        TCollectionOptions options;
        AObject.GetCollectionClassInfo(options);
        return options;
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    // Nothing is set above this description, so its data types answer as those of the program.
    QuarvoPtr<TYClass_MeasurementDescription> System;
    QuarvoPtr<TestMeasurementDatabase> Database;
    TYClass_MeasurementDescription* InDatabase = nullptr;
};

TEST_F(MeasurementClassInfo, RulesAndFormulasAskTheirDataTypeThroughTheOneInterface)
{
    // A formula or rule below a data type may be edited exactly when its
    // data type's frame may: the cast from the rules' library reaches the
    // data type's own answer, not another slot.
    SetSystemEdit(true);
    // With system edit on, the answer reduces to "not a system type, or changeable". The first row
    // is editable although its changeable flag is off, because that flag counts only for system
    // types; the other two rows differ in nothing but the flag.
    const struct {
        bool system, changeable, canEdit;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.system << c.changeable);
        TYClass_MeasurementDataType* dt = AddType(*System->DataTypes(), QStringLiteral("W01"));
        dt->SetOption(mdtob_System, c.system);
        dt->SetCanChangeSystemDTStored(c.changeable);
        auto* formula = dt->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        auto* rule = dt->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
        // The function returns the interface, whose address inside the object may differ from that
        // of the object itself. The cast makes both sides interface pointers, so the test compares
        // like with like.
        ASSERT_EQ(FindMeasurementDataTypeAbove(formula), static_cast<IQuarvoMeasurementDataType*>(dt));
        EXPECT_EQ(dt->INFO_FrameCanEdit(), c.canEdit);
        EXPECT_EQ(formula->FRAME_CanEdit(), c.canEdit);
        EXPECT_EQ(rule->FRAME_CanEdit(), c.canEdit);
        EXPECT_EQ(dt->MeasurementParameterGroups()->FRAME_CanEdit(), c.canEdit);
        // The next case adds W01 again and needs an empty list. From here on dt, formula and rule
        // point to freed objects.
        System->DataTypes()->FreeAll();
    }
    // The long name of a comparison-list field comes the same way.
    TYClass_MeasurementDataType* dt = AddType(*System->DataTypes(), QStringLiteral("W01"));
    auto* group = dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    group->ParamDefs()->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2,
                                 QStringLiteral("Nitrate"));
    // The field was added directly to the group's definitions, so the data type is told that its
    // parameters have changed before anything looks NO3 up by name.
    dt->MESPARAM_Changed();
    auto* list = dt->CompareLists()
                     ->AddClassToCollection<TYClass_CompListGroup>()
                     ->CompLists()
                     ->AddClassToCollection<TYClass_CompList>();
    auto* field = list->CompListFields()->AddClassToCollection<TYClass_CompListField>();
    // The list field is given only the name NO3; the text Nitrate exists solely in the definition
    // in group G1, so FieldLong must climb to the data type to find it.
    field->SetFieldName(QStringLiteral("NO3"));
    EXPECT_EQ(field->FieldLong(), QStringLiteral("Nitrate"));
}

TEST_F(MeasurementClassInfo, HelpFramesAndListsDependOnTheDatabase)
{
    SetSystemEdit(true);
    // One row holds all the answers that differ between the two descriptions; whatever is the same
    // for both is checked with literals in the loop.
    struct TCase {
        TYClass_MeasurementDescription* Description;
        qint32 DataTypeHelp, DataTypesHelp, GroupsHelp;
        const TY_ClassInfo* DataTypeFrame;
        const TY_ClassInfo* DataTypesFrame;
        const TY_ClassInfo* GroupsFrame;
        TCollectionFrameOptions ListOptions;
        TCollectionFrameButtons GroupButtons;
        bool Clipboard;
    };
    // The database row swaps help pages and frames, hides the list's buttons and leaves the groups
    // only Up and Down: in a database the groups can be reordered, but not added or deleted.
    const TCase cases[] = {
        {System.get(), 8083, 8084, 8505, &TYClass_MeasurementDataType::QClass,
         &TYClass_MeasurementDataTypes::QClass, &TYClass_MeasurementParameterGroups::QClass,
         TCollectionFrameOptions(tcfb_SearchPanel), tcfbtn_Add | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down,
         true},
        {InDatabase, 8627, 8619, 8630, &TYFrame_MeasurementDataTypeDB::QClass,
         &TYFrame_MeasurementDataTypesDB::QClass, &TYFrame_MeasurementParameterGroupsDB::QClass,
         tcfb_hidebuttons | tcfb_HideNameInput, tcfbtn_Up | tcfbtn_Down, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.DataTypeHelp);
        TYClass_MeasurementDataTypes* types = c.Description->DataTypes();
        TYClass_MeasurementDataType* dt = AddType(*types, QStringLiteral("W01"));
        TYClass_MeasurementParameterGroups* groups = dt->MeasurementParameterGroups();
        EXPECT_EQ(dt->GetHelpClassID(0), c.DataTypeHelp);
        EXPECT_EQ(types->GetHelpClassID(0), c.DataTypesHelp);
        EXPECT_EQ(groups->GetHelpClassID(0), c.GroupsHelp);
        // Frame classes are compared by address: a class has a single QClass object, so equal
        // addresses mean the same class.
        EXPECT_EQ(&dt->GetFrameClass(nullptr), c.DataTypeFrame);
        EXPECT_EQ(&types->GetFrameClass(nullptr), c.DataTypesFrame);
        EXPECT_EQ(&groups->GetFrameClass(nullptr), c.GroupsFrame);
        const TCollectionOptions listOptions = Options(*types);
        EXPECT_EQ(listOptions.CollectionFrameOption, c.ListOptions);
        EXPECT_EQ(listOptions.CheckUniqueProperty, 10);
        EXPECT_EQ(listOptions.HintRes, 3256);
        EXPECT_EQ(listOptions.CollectionClass, &TYClass_MeasurementDataType::QClass);
        EXPECT_EQ(Options(*groups).CollectionFrameButton, c.GroupButtons);
        // For the list only the option to add items is checked, so a database list may still offer
        // others. For the groups below, the whole set has to be empty in a database.
        EXPECT_EQ(Clipboard(*types, &TYClass_MeasurementDataType::QClass)
                      .ClipboardInfo.Contains(TY_Quarvo::tclpo_AddItems),
                  c.Clipboard);
        EXPECT_EQ(Clipboard(*groups, &TYClass_MeasurementParameterGroup::QClass).ClipboardInfo.Bits() != 0,
                  c.Clipboard);
    }
    // Outside system-edit mode the program's parameter groups offer no buttons.
    SetSystemEdit(false);
    // DataType(0) is the W01 that the first case added to System; the loop frees nothing, so it is
    // still there.
    TYClass_MeasurementParameterGroups* groups =
        System->DataTypes()->DataType(0)->MeasurementParameterGroups();
    EXPECT_EQ(Options(*groups).CollectionFrameButton, TCollectionFrameButtons());
    EXPECT_EQ(Options(*groups).CollectionFrameOption, TCollectionFrameOptions(tcfb_hidebuttons));
}

TEST_F(MeasurementClassInfo, FixedHelpPagesAndTheButtonsOfListsInSystemEditMode)
{
    TYClass_MeasurementDataType* dt = AddType(*System->DataTypes(), QStringLiteral("W01"));
    auto* dtGroup = dt->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
    auto* listGroup = dt->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
    auto* list = listGroup->CompLists()->AddClassToCollection<TYClass_CompList>();
    auto* program = dt->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
    // A group and the list that holds it share a page, except for the comparison lists: the group
    // answers 8081 and the list of groups 8085.
    const std::pair<TY_Quarvo*, qint32> help[] = {
        {dtGroup, 8892},
        {dt->MeasurementDataTypeGroups(), 8892},
        {dt->LoadOptions(), 10826},
        {list, 8081},
        {listGroup->CompLists(), 8081},
        {listGroup, 8081},
        {dt->CompareLists(), 8085},
        {program, 8066},
        {dt->MesPrograms(), 8066},
    };
    // Several rows share an ID, so the class name is added to the message to show which object
    // failed.
    for (const auto& [object, id] : help)
        EXPECT_EQ(object->GetHelpClassID(0), id) << object->ClassType().ClassName().toStdString();

    const TCollectionFrameOptions editing = tcfb_allbuttons | tcfb_hideworkbutton;
    const TCollectionFrameOptions hidden(tcfb_hidebuttons);
    // True comes first and false last, so the mode is off when the loop ends. The checks right
    // after it rely on that.
    for (const bool edit : {true, false}) {
        SCOPED_TRACE(edit);
        SetSystemEdit(edit);
        // The two lists have different types, and a braced list in a range-for needs one common
        // type, hence the casts to the base class.
        for (TY_Quarvo* lists :
             {static_cast<TY_Quarvo*>(listGroup->CompLists()), static_cast<TY_Quarvo*>(dt->CompareLists())}) {
            const TCollectionOptions o = Options(*lists);
            EXPECT_EQ(o.CollectionFrameOption, edit ? editing : hidden);
            EXPECT_EQ(o.MinItemCount, 1);
            EXPECT_FALSE(o.OrderImportant);
        }
        EXPECT_EQ(Options(*dt->MesPrograms()).CollectionFrameOption, edit ? editing : hidden);
        EXPECT_EQ(Options(*dt->MesPrograms()).MinItemCount, 0);
        EXPECT_EQ(Options(*dt->MeasurementDataTypeGroups()).CollectionFrameOption, edit ? editing : hidden);
        EXPECT_EQ(Options(*dt->MeasurementDataTypeGroups()).HintRes, 3256);
    }
    // System edit is off here, yet the fields of a comparison list keep all their buttons: unlike
    // the lists checked in the loop, they do not depend on the mode.
    EXPECT_EQ(Options(*list->CompListFields()).CollectionFrameOption,
              TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(Options(*list->CompListFields()).MinItemCount, 1);
    EXPECT_EQ(Options(*System->InvTypes()).CollectionFrameOption, TCollectionFrameOptions(tcfb_SearchPanel));

    // Data type groups of a database show no buttons even in system-edit mode.
    SetSystemEdit(true);
    // The mode was switched back on just above so that the hidden buttons can only come from the
    // database, not from the mode.
    TYClass_MeasurementDataType* dbType = AddType(*InDatabase->DataTypes(), QStringLiteral("W01"));
    EXPECT_EQ(Options(*dbType->MeasurementDataTypeGroups()).CollectionFrameOption, hidden);

    // Writing the user class name renames a group.
    dtGroup->SetUserClassName(QStringLiteral("Levels"));
    EXPECT_EQ(dtGroup->Name(), QStringLiteral("Levels"));
    listGroup->SetUserClassName(QStringLiteral("Limits"));
    EXPECT_EQ(listGroup->GroupName(), QStringLiteral("Limits"));
    // The group passes on its inner collection itself, not a copy, which is why pointers are
    // compared.
    EXPECT_EQ(dtGroup->NamedCollectionItems(), dtGroup->MeasurementDataTypes());
}

TEST_F(MeasurementClassInfo, TreeChildrenOfADataType)
{
    // A root with a date and comparison lists in the program's description.
    TYClass_MeasurementDataType* dt = AddType(*System->DataTypes(), QStringLiteral("W01"));
    // The date is there by default, but comparison lists have to be switched on by their option.
    dt->SetOption(mdtob_ListCompare, true);
    // Comparing vectors checks the order as well as the members. The data type groups come last
    // and are expected here although none has been added, unlike in a database.
    const std::vector<TY_Quarvo*> full{dt->MeasurementParameterGroups(),
                                       dt->LoadOptions(),
                                       dt->MesPrograms(),
                                       dt->CompareLists(),
                                       dt->CalcFormulas(),
                                       dt->Plausibilities(),
                                       dt->CodeScanConfig(),
                                       dt->MeasurementDataTypeGroups()};
    EXPECT_EQ(TreeChildren(*dt), full);

    // Without a date no load options, without the option no lists.
    dt->SetOption(mdtob_ListCompare, false);
    // This option is worded negatively: setting it takes the date away. Together the two changes
    // cut the eight children to six, dropping LoadOptions and CompareLists while the rest keep
    // their order.
    dt->SetOption(mdtob_WithoutDateTime, true);
    const std::vector<TY_Quarvo*> plain{dt->MeasurementParameterGroups(),
                                        dt->MesPrograms(),
                                        dt->CalcFormulas(),
                                        dt->Plausibilities(),
                                        dt->CodeScanConfig(),
                                        dt->MeasurementDataTypeGroups()};
    EXPECT_EQ(TreeChildren(*dt), plain);

    // In a database only the parameters, and the data type groups when there are some.
    TYClass_MeasurementDataType* dbType = AddType(*InDatabase->DataTypes(), QStringLiteral("W01"));
    EXPECT_EQ(TreeChildren(*dbType), std::vector<TY_Quarvo*>{dbType->MeasurementParameterGroups()});
    auto* group =
        dbType->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
    // W02 is put into the new group before the tree is read again, so the check covers a group
    // with content; an empty group is not tried here.
    TYClass_MeasurementDataType* sub = AddType(*group->MeasurementDataTypes(), QStringLiteral("W02"));
    EXPECT_EQ(TreeChildren(*dbType), (std::vector<TY_Quarvo*>{dbType->MeasurementParameterGroups(),
                                                              dbType->MeasurementDataTypeGroups()}));
    // A group shows its data types; parameter groups show nothing without comparison data.
    EXPECT_EQ(TreeChildren(*group), std::vector<TY_Quarvo*>{sub});
    // The group is added so that the list has an item; without it the two checks below would hold
    // for any empty list.
    dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    EXPECT_FALSE(dt->MeasurementParameterGroups()->GetTreeViewUI_NodeHasChildren());
    EXPECT_TRUE(TreeChildren(*dt->MeasurementParameterGroups()).empty());
}

TEST_F(MeasurementClassInfo, ClipboardRulesOfDataTypesAndGroups)
{
    TYClass_MeasurementDataType* dt = AddType(*System->DataTypes(), QStringLiteral("W01"));
    // A data type offers nothing of its own; pasting one over it replaces it whole.
    EXPECT_EQ(Clipboard(*dt, &TYClass_MeasurementDataType::QClass).ClipboardInfo.Bits(), 0);
    auto other = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    other->SetDescriptor(QStringLiteral("W09"));
    auto* pg = other->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    pg->ParamDefs()->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2, QStringLiteral("pH"));
    // This early miss matters: it makes the type build its field index without PH. If the paste
    // left that index in place, the same search after it would still return null.
    EXPECT_EQ(dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH")), nullptr);  // indexed while empty
    // The paste changes the content of dt, not the object: the pointer stays valid and stays in
    // the list, while the descriptor turns from W01 into W09.
    dt->ExecutePasteFromClipboard(other.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(dt->Descriptor(), QStringLiteral("W09"));
    EXPECT_NE(dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH")), nullptr);
    // The descriptor goes back to W01 because the steps below need W09 to be new to the list and
    // W01 to be present.
    dt->SetDescriptor(QStringLiteral("W01"));

    // The list adds a pasted data type only when its descriptor is new there.
    TYClass_MeasurementDataTypes* types = System->DataTypes();
    auto present = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    present->SetDescriptor(QStringLiteral("W01"));
    types->ExecutePasteFromClipboard(present.get(), TY_Quarvo::tclpo_AddItems);
    EXPECT_EQ(types->Count(), 1);
    // W09 is not in the list yet, so it is appended: the count goes from 1 to 2 and the new type
    // stands at index 1.
    types->ExecutePasteFromClipboard(other.get(), TY_Quarvo::tclpo_AddItems);
    ASSERT_EQ(types->Count(), 2);
    EXPECT_EQ(types->DataType(1)->Descriptor(), QStringLiteral("W09"));
    auto list = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypes>();
    AddType(*list, QStringLiteral("W09"));
    AddType(*list, QStringLiteral("W10"));
    // A whole list is checked item by item: W09 is already there and is skipped, W10 is new and is
    // added. The count therefore goes from 2 to 3, not to 4.
    types->ExecutePasteFromClipboard(list.get(), TY_Quarvo::tclpo_AddItems);
    ASSERT_EQ(types->Count(), 3);
    EXPECT_EQ(types->DataType(2)->Descriptor(), QStringLiteral("W10"));

    // A parameter group can be added, inserted and deleted.
    auto* group = dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    const TY_Quarvo::TClipInsertOptions elements{
        TY_Quarvo::tclpo_AddNewElement, TY_Quarvo::tclpo_InsertNewElement, TY_Quarvo::tclpo_DeleteElement};
    // The sets must be equal, so a fourth option offered by the group would fail the test too.
    EXPECT_EQ(Clipboard(*group, nullptr).ClipboardInfo, elements);

    // Data type groups use the clipboard only in the program's description.
    auto* dtGroup = dt->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
    // Only the presence of some option is checked, not which ones, so options can be added for
    // groups without touching this test.
    EXPECT_NE(Clipboard(*dtGroup, nullptr).ClipboardInfo.Bits(), 0);
    EXPECT_NE(Clipboard(*dt->MeasurementDataTypeGroups(), nullptr).ClipboardInfo.Bits(), 0);
    TYClass_MeasurementDataType* dbType = AddType(*InDatabase->DataTypes(), QStringLiteral("W01"));
    auto* dbGroup =
        dbType->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
    EXPECT_EQ(Clipboard(*dbGroup, nullptr).ClipboardInfo.Bits(), 0);
    EXPECT_EQ(Clipboard(*dbType->MeasurementDataTypeGroups(), nullptr).ClipboardInfo.Bits(), 0);
}

}  // namespace
