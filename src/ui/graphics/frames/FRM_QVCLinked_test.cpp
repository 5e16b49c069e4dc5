// The drawing-layers quick setting over an A4 document with five layers,
// three of them quick settings (one hidden): which layers become nodes,
// the panel's height, and what a check switches. The programme and
// comparison-list frames over a description of two data types made here.
#include "ui/graphics/frames/FRM_QVCLinked.h"

#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/queries/object/TYClass_Selector.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

// Supplies a document with a known mix of quick-setting and plain, visible and hidden layers, plus
// the setting object that the frames are bound to.
class QVCLayersTest : public GrfFramesTest::FrameHostFixture {
protected:
    QVCLayersTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        Doc = NewDocument(true);
        Layers = Doc->GraphicLayers()->Layers();
        // Layer 1 stays a plain layer; Walls and Doors are quick settings
        // (Doors hidden), Roof a plain one, Labels a quick setting.
        for (const auto& [name, quick, visible] : {std::tuple{"Walls", true, true},
                                                   {"Roof", false, true},
                                                   {"Doors", true, false},
                                                   {"Labels", true, true}}) {
            TYClass_Layer* l = Layers->AddNewLayer(QString::fromLatin1(name));
            l->SetOption(TYClass_Layer::lo_QuickSetting, quick);
            l->SetVisible(visible);
        }
        // Has to follow the loop: the table is built from the visibility just set, and a later
        // test starts from Doors being off in it.
        Layers->CreateVisTab();
        // Creating the setting under the document is what lets the frame reach these layers; the
        // tests hand it no layer list.
        QVC = TY_Quarvo::CreateRuntime(TYClass_QVC_Layers::QClass, Doc.get());
    }
    // Builds a new frame over the same setting at each call, with its nodes already filled by
    // SetupEdits.
    std::unique_ptr<TYFRM_QVC_Layers> Frame()
    {
        auto frame = std::make_unique<TYFRM_QVC_Layers>();
        frame->SetPropertyClassObject(QVC.get(), &Host);
        frame->SetupEdits();
        return frame;
    }
    // Searches the top-level nodes by their exact text in the first column and gives null when
    // none matches. The tests use the result unchecked, so they have to pass a name that is shown.
    QTreeWidgetItem* Node(TYFRM_QVC_Layers& F, const QString& Name)
    {
        const QList<QTreeWidgetItem*> found = F.TreeLayers->findItems(Name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Declared before QVC, so the setting is destroyed first and the document it was created under
    // afterwards.
    QuarvoPtr<TYClass_Graphic> Doc;
    // Belongs to Doc and is valid as long as the document lives.
    TYClass_Layers* Layers = nullptr;
    QuarvoPtr<TY_Quarvo> QVC;
};

TEST_F(QVCLayersTest, PanelGrowsWithTheQuickSettingLayersUpToSeven)
{
    // Up to six layers the height is 35 plus 22 for each layer, so 3 layers give 35 + 66 = 101 and
    // 6 give 167. Seven would need 189 but are held at 169, as are twenty.
    const std::pair<int, int> heights[] = {{0, 35}, {1, 57}, {3, 101}, {6, 167}, {7, 169}, {20, 169}};
    for (const auto& [count, height] : heights)
        EXPECT_EQ(QVCLayersPanelHeight(count), height) << count << " layers";
    auto frame = Frame();
    // Three quick-setting layers give 101; the hidden Doors counts as well, since its node is
    // shown unchecked.
    EXPECT_EQ(frame->Panel->height(), 101);
    EXPECT_EQ(frame->height(), 101);
}

TEST_F(QVCLayersTest, OnlyQuickSettingLayersBecomeNodesCheckedWhenVisible)
{
    auto frame = Frame();
    // An assertion that stops the test, because the loop below reads the nodes 0 to 2 without
    // checking them.
    ASSERT_EQ(frame->TreeLayers->topLevelItemCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << frame->TreeLayers->topLevelItem(i)->text(0);
    // In the layers' order (the graphic keeps them sorted by name).
    EXPECT_EQ(names, (QStringList{"Doors", "Labels", "Walls"}));
    EXPECT_EQ(Node(*frame, "Walls")->checkState(0), Qt::Checked);
    EXPECT_EQ(Node(*frame, "Doors")->checkState(0), Qt::Unchecked);
    // A node leads back to its layer object, which is how a check finds the layer it has to
    // switch.
    EXPECT_EQ(frame->NodeLayer(Node(*frame, "Doors")), Layers->FindLayer("Doors"));
    // Building the nodes switched nothing and posted nothing.
    EXPECT_FALSE(Layers->FindLayer("Doors")->Visible());
    EXPECT_TRUE(Codes().empty());
}

TEST_F(QVCLayersTest, CheckingANodeSwitchesItsLayerAndTheVisibilityTable)
{
    auto frame = Frame();
    TYClass_Layer* doors = Layers->FindLayer("Doors");
    // Makes sure the table starts with Doors off; otherwise the check after the click would prove
    // nothing.
    ASSERT_FALSE(Layers->VisTab(doors->Number()));
    // Setting the check state in code raises the tree's item change just as a click does, so this
    // runs the frame's real handler.
    Node(*frame, "Doors")->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(doors->Visible());
    EXPECT_TRUE(Layers->VisTab(doors->Number()));
    EXPECT_EQ(Codes(), std::vector<quint16>{271});

    TYClass_Layer* walls = Layers->FindLayer("Walls");
    Node(*frame, "Walls")->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(walls->Visible());
    EXPECT_FALSE(Layers->VisTab(walls->Number()));
    // A change of the node that leaves its check (its text) switches nothing.
    Node(*frame, "Labels")->setText(0, QStringLiteral("Labels!"));
    EXPECT_TRUE(Layers->FindLayer("Labels")->Visible());
    // Reading Codes() also empties it, so this single code is the one for Walls. The changed text
    // of Labels has added none.
    EXPECT_EQ(Codes(), std::vector<quint16>{271});
}

// The help view works without a bound setting or document, so its two nodes are samples with no
// layer behind them.
TEST_F(QVCLayersTest, HelpViewShowsTwoCheckedSampleLayers)
{
    TYFRM_QVC_Layers frame;
    frame.SetHelpCtrlClassMode(1);
    ASSERT_EQ(frame.TreeLayers->topLevelItemCount(), 2);
    EXPECT_EQ(frame.TreeLayers->topLevelItem(0)->text(0), QStringLiteral("Layout"));
    EXPECT_EQ(frame.TreeLayers->topLevelItem(1)->text(0), QStringLiteral("Borehole log"));
    EXPECT_EQ(frame.TreeLayers->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(frame.NodeLayer(frame.TreeLayers->topLevelItem(0)), nullptr);
}

// W01 "Water" with the programmes Basic and Full and the comparison-list
// groups "Drinking water" (lists TrinkwV, EU) and "Irrigation" (none);
// L01 "Lab" with the programme Metals.
class QVCMeasurementFramesTest : public GrfFramesTest::FrameHostFixture {
protected:
    // The measurement model's classes are registered too, because the description and its data
    // types are created right afterwards.
    QVCMeasurementFramesTest()
    {
        AddQuarvoMeasurementsModelClassRegistration();
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        Description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // W01 is added before L01, and the frames list the types in this order, not by descriptor:
        // item 0 is Water and item 1 is Lab.
        TYClass_MeasurementDataType* water = AddType("W01", "Water", {"Basic", "Full"});
        AddType("L01", "Lab", {"Metals"});
        auto* drinking = water->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
        drinking->SetGroupName(QStringLiteral("Drinking water"));
        for (const char* name : {"TrinkwV", "EU"})
            drinking->CompLists()->AddClassToCollection<TYClass_CompList>()->SetListName(
                QString::fromLatin1(name));
        water->CompareLists()->AddClassToCollection<TYClass_CompListGroup>()->SetGroupName(
            QStringLiteral("Irrigation"));
    }
    // Adds a data type with its programmes in the given order. The returned pointer belongs to the
    // description's collection.
    TYClass_MeasurementDataType* AddType(const char* Descriptor, const char* Name,
                                         std::initializer_list<const char*> Programs)
    {
        auto* type = Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        type->SetDescriptor(QString::fromLatin1(Descriptor));
        type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(Name));
        for (const char* p : Programs)
            type->MesPrograms()->AddClassToCollection<TYClass_MesProgram>()->SetName(QString::fromLatin1(p));
        return type;
    }
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        // Set before SetupEdits, because the boxes are filled from this description instead of one
        // found through a document.
        frame->Description = Description.get();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // Reads the texts of a box in their shown order, so that one comparison covers the content,
    // the count and the order.
    static QStringList Items(const QComboBox* Box)
    {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items << Box->itemText(i);
        return items;
    }

    QuarvoPtr<TYClass_MeasurementDescription> Description;
};

TEST_F(QVCMeasurementFramesTest, ProgrammeListFollowsTheDataTypeWithAllParametersFirst)
{
    QuarvoPtr<TYClass_QVC_MesProgram> program = TY_Quarvo::CreateRoot<TYClass_QVC_MesProgram>();
    program->SetDatType(QStringLiteral("L01"));
    program->SetMesProgram(QStringLiteral("Metals"));
    auto frame = Frame<TYFRM_QVC_MesProgram>(program.get());
    // L01 was added second, hence item 1; its text joins the display name and the descriptor in
    // brackets.
    EXPECT_EQ(frame->CBDatType->currentIndex(), 1);
    EXPECT_EQ(frame->CBDatType->currentText(), QStringLiteral("Lab  [L01]"));
    EXPECT_EQ(Items(frame->CBMesProgram), (QStringList{"<All parameters>", "Metals"}));
    EXPECT_EQ(frame->CBMesProgram->currentText(), QStringLiteral("Metals"));
    EXPECT_TRUE(Codes().empty());

    // Another data type empties the programme and offers its programmes.
    emit frame->CBDatType->activated(0);
    // The signal was emitted while the box itself still stood on item 1, so W01 shows that the
    // handler goes by the index it is given.
    EXPECT_EQ(program->DatType(), QStringLiteral("W01"));
    EXPECT_EQ(program->MesProgram(), QString());
    EXPECT_EQ(Items(frame->CBMesProgram), (QStringList{"<All parameters>", "Basic", "Full"}));
    EXPECT_EQ(frame->CBMesProgram->currentIndex(), 0);
    // Item 2 is "Full", because the placeholder takes item 0 and moves the programmes up by one.
    emit frame->CBMesProgram->activated(2);
    EXPECT_EQ(program->MesProgram(), QStringLiteral("Full"));
    // The placeholder stands for an empty programme.
    emit frame->CBMesProgram->activated(0);
    EXPECT_EQ(program->MesProgram(), QString());
    // Three activations, three codes: emptying the programme along with the data type has posted
    // none of its own.
    EXPECT_EQ(Codes(), (std::vector<quint16>{203, 203, 203}));
}

TEST_F(QVCMeasurementFramesTest, ProgrammeFrameWithoutADataTypeChoice)
{
    // One row for each way the data type can be beyond the user's normal choice, with the state
    // expected of both boxes.
    struct Case {
        const char* what;
        QString datType;
        bool withSelect;
        int datTypeItem;
        QStringList programs;
        bool enabled;
    };
    // With the unknown X99 the box stands on its first item while the programme list stays empty,
    // without even the placeholder. The fixed W01 keeps its programmes, but its data type box is
    // disabled.
    const Case cases[] = {
        {"unknown data type", QStringLiteral("X99"), true, 0, {}, true},
        {"fixed data type", QStringLiteral("W01"), false, 0, {"<All parameters>", "Basic", "Full"}, false},
    };
    // Each case gets a setting and a frame of its own, so no state passes from one row to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuarvoPtr<TYClass_QVC_MesProgram> program = TY_Quarvo::CreateRoot<TYClass_QVC_MesProgram>();
        program->SetDatType(c.datType);
        // Set before the frame is built, since the data type box is enabled or disabled while the
        // frame is set up.
        program->WithDatTypeSelect = c.withSelect;
        auto frame = Frame<TYFRM_QVC_MesProgram>(program.get());
        EXPECT_EQ(frame->CBDatType->currentIndex(), c.datTypeItem);
        EXPECT_EQ(frame->CBDatType->isEnabled(), c.enabled);
        EXPECT_EQ(Items(frame->CBMesProgram), c.programs);
    }
}

TEST_F(QVCMeasurementFramesTest, ComparisonGroupChoosesItsFirstListOrNone)
{
    QuarvoPtr<TYClass_QVC_ListComparison> comparison = TY_Quarvo::CreateRoot<TYClass_QVC_ListComparison>();
    comparison->DataType = QStringLiteral("W01");
    comparison->SetListGroup(QStringLiteral("Drinking water"));
    // "EU" is the second list of its group, so finding it selected shows that the stored name was
    // used and not the first item.
    comparison->SetListname(QStringLiteral("EU"));
    auto frame = Frame<TYFRM_QVC_ListComparison>(comparison.get());
    EXPECT_EQ(Items(frame->CBGroup), (QStringList{"Drinking water", "Irrigation"}));
    EXPECT_EQ(Items(frame->CBList), (QStringList{"TrinkwV", "EU"}));
    EXPECT_EQ(frame->CBList->currentText(), QStringLiteral("EU"));
    EXPECT_TRUE(Codes().empty());

    // A group without lists leaves the list empty.
    frame->CBGroup->setCurrentIndex(1);
    EXPECT_EQ(comparison->ListGroup(), QStringLiteral("Irrigation"));
    // The old list name must not survive the change of group, as "EU" belongs to another one.
    EXPECT_EQ(comparison->Listname(), QString());
    EXPECT_TRUE(Items(frame->CBList).isEmpty());
    // Back to a group with lists: its first list is taken.
    frame->CBGroup->setCurrentIndex(0);
    EXPECT_EQ(comparison->Listname(), QStringLiteral("TrinkwV"));
    // One code for each change of group, although the list name changed along with it both times.
    EXPECT_EQ(Codes(), (std::vector<quint16>{203, 203}));
    // A typed list name is stored as typed.
    frame->CBList->setEditText(QStringLiteral("Own list"));
    EXPECT_EQ(comparison->Listname(), QStringLiteral("Own list"));
    // The two earlier codes were taken by the check above, so this one comes from the typed name.
    EXPECT_EQ(Codes(), (std::vector<quint16>{203}));
}

// Two selectors the graphic offers: "depthsel" with a numeric parameter
// (default 5) and "zone" without one; the graphic's lookup is replaced by
// one over them that resolves the instance by name regardless of case.
class QVCSelectionTest : public GrfFramesTest::FrameHostFixture {
protected:
    // The two expressions differ in what matters here: the first contains %NUMERICPARAM and so has
    // a value to edit, the second has no such placeholder.
    QVCSelectionTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        Depth = Selectors->AddSelector();
        Depth->SetSelectorName(QStringLiteral("depthsel"));
        Depth->SetExpressionMacro(QStringLiteral("DEPTH > %NUMERICPARAM"));
        Depth->SetSelectorDefaultParam(QStringLiteral("5"));
        Zone = Selectors->AddSelector();
        Zone->SetSelectorName(QStringLiteral("zone"));
        Zone->SetExpressionMacro(QStringLiteral("ZONE = 'A'"));
        Selection = TY_Quarvo::CreateRoot<TYClass_QVC_SelectionSelElement>();
    }
    // The dialog is shared by all frames, and a test's function refers to a local variable of that
    // test, so it is removed before the next test runs.
    ~QVCSelectionTest() override { SetEditSelectorParam({}); }
    std::unique_ptr<TYFRM_QVC_SelectionSelElement> Frame()
    {
        auto frame = std::make_unique<TYFRM_QVC_SelectionSelElement>();
        // Does both jobs of the lookup, listing the names and resolving the instance. It captures
        // the fixture, so a frame must not outlive it.
        frame->SelectorNames = [this](TYClass_QVC_SelectionSelElement& S, QStringList& Names) {
            Names.clear();
            // Cleared at every lookup, so that a name matching nothing leaves null and not the
            // selector found the time before.
            S.SelectorInstance = nullptr;
            for (TYClass_Selector* selector : {Depth, Zone}) {
                Names << selector->SelectorName();
                // "DEPTHSEL" finds "depthsel" this way, and the box then shows the selector's own
                // spelling.
                if (selector->SelectorName().compare(S.SelectorName(), Qt::CaseInsensitive) == 0)
                    S.SelectorInstance = selector;
            }
        };
        frame->SetPropertyClassObject(Selection.get(), &Host);
        frame->SetupEdits();
        return frame;
    }

    // The initialiser runs before the constructor's body, which already adds selectors to this
    // collection.
    QuarvoPtr<TYClass_Selectors> Selectors = TY_Quarvo::CreateRoot<TYClass_Selectors>();
    // Depth and Zone point into Selectors, which owns them.
    TYClass_Selector* Depth = nullptr;
    TYClass_Selector* Zone = nullptr;
    QuarvoPtr<TYClass_QVC_SelectionSelElement> Selection;
};

TEST_F(QVCSelectionTest, TheChosenSelectorGivesItsParameterOrItsExpression)
{
    Selection->SetSelectorName(QStringLiteral("DEPTHSEL"));
    auto frame = Frame();
    EXPECT_EQ(frame->CBSelector->currentText(), QStringLiteral("depthsel"));
    EXPECT_EQ(frame->EDParam->text(), QStringLiteral("5"));
    // With no parameter stored yet, the setting takes over the selector's default while the frame
    // is set up.
    EXPECT_EQ(Selection->Param(), QStringLiteral("5"));
    EXPECT_TRUE(frame->EDParam->isEnabled());

    // A selector without a parameter stands for its expression.
    frame->CBSelector->setCurrentIndex(1);
    // Emitted by hand because setCurrentIndex does not send activated; this signal stands for the
    // user's choice.
    emit frame->CBSelector->activated(1);
    EXPECT_EQ(Selection->SelectorName(), QStringLiteral("zone"));
    EXPECT_EQ(Selection->SelectorInstance, Zone);
    EXPECT_EQ(frame->EDParam->text(), QStringLiteral("ZONE = 'A'"));
    EXPECT_EQ(Selection->Param(), QStringLiteral("ZONE = 'A'"));
    // Neither the setup nor the change of selector posts a code; in these tests one comes from an
    // accepted parameter dialog.
    EXPECT_TRUE(Codes().empty());

    // A name the graphic no longer offers: no item, nothing to edit.
    Selection->SetSelectorName(QStringLiteral("gone"));
    frame->SetupEdits();
    // SetupEdits ran the lookup again with the new name, which left SelectorInstance at null.
    EXPECT_EQ(frame->CBSelector->currentIndex(), -1);
    EXPECT_TRUE(frame->EDParam->text().isEmpty());
    EXPECT_FALSE(frame->EDParam->isEnabled());
}

TEST_F(QVCSelectionTest, TheParameterChangesOnlyThroughTheSelectorDialog)
{
    Selection->SetSelectorName(QStringLiteral("depthsel"));
    auto frame = Frame();
    // Without the selection frames' dialog the parameter stays.
    frame->ParamEnter();
    // This is still the default taken over during setup, since ParamEnter had no dialog to ask.
    EXPECT_EQ(Selection->Param(), QStringLiteral("5"));
    EXPECT_TRUE(Codes().empty());

    QString caption;
    // Stands in for the dialog. It changes the selector itself, and the frame then has to carry
    // the new default over into the setting's parameter.
    SetEditSelectorParam([&caption](TYClass_Selector& Selector, const QString& Caption, QPoint) {
        caption = Caption;
        Selector.SetSelectorDefaultParam(QStringLiteral("12.5"));
        return true;
    });
    frame->ParamEnter();
    EXPECT_EQ(caption, QStringLiteral("Parameter:"));
    // The value has gone from the dialog into the selector and from there into the setting.
    EXPECT_EQ(Selection->Param(), QStringLiteral("12.5"));
    EXPECT_EQ(Codes(), std::vector<quint16>{203});
    // Cancelled, nothing is posted.
    SetEditSelectorParam([](TYClass_Selector&, const QString&, QPoint) { return false; });
    frame->ParamEnter();
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
