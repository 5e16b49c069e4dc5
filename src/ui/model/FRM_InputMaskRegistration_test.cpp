/*
 * Drives the mask check list and the editor of one registered mask, and judges them by what
 * reaches the registration objects behind them. A test binds a frame to an object, works its tree
 * nodes or edit controls as a user would, and then asks the registration which masks are listed.
 * Byte streams of a registration, taken before and after, show that a step changed nothing else.
 * The fixture supplies a registration with three masks; one test works on the separate
 * registration that belongs to edited object-type definitions.
 */
#include "ui/model/FRM_InputMaskRegistration.h"

#include "core/TY_ValueLists.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/InputDefinitionsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using namespace ModelEditorsTest;

// The program's registration: a general-data mask "GEN", a layer mask "LAY"
// and a documents mask "DOC".
class MaskAssignment : public TInputDefinitionsFixture {
protected:
    // The masks are added as GEN, LAY, DOC, which is not their alphabetical order, so the expected
    // lists below can show that the frame sorts by display name.
    MaskAssignment()
    {
        Registration = CreateInputMaskRegistration();
        Add("GEN", "General", ymaskt_GeneralData);
        Add("LAY", "Layers", ymaskt_LayerData);
        Add("DOC", "Documents", ymaskt_Documents);
    }
    // Frames are locals of the test bodies, so they are gone before the registration is freed
    // here.
    ~MaskAssignment() override { FreeInputMaskRegistration(); }
    TYClass_InputMaskRegistrationItem* Add(const char* Desc, const char* Name, TQuarvoMaskType Type)
    {
        auto* item =
            Registration->GetRegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        // The test texts must stay within Latin-1, because both names are converted with
        // fromLatin1.
        item->SetDescriptor(QString::fromLatin1(Desc));
        item->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(Name));
        item->SetMaskType(Type);
        return item;
    }
    // Each node as "text: checked/enabled", in the list's order.
    static QStringList Nodes(const TYFRM_InputMasksRef& Frame)
    {
        QStringList out;
        for (int i = 0; i < Frame.Masks->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* n = Frame.Masks->topLevelItem(i);
            // An unchecked, enabled layer mask gives "Layers (LAY): -e"; a checked one has "x" in
            // place of "-", and a disabled one ends in "d". Any state other than fully checked
            // counts as "-".
            out << n->text(0) + QStringLiteral(": ") + (n->checkState(0) == Qt::Checked ? u'x' : u'-') +
                       (n->isDisabled() ? u'd' : u'e');
        }
        return out;
    }
    // Finds the first node whose text begins with Prefix, case-sensitively, so "Layers" is enough
    // for "Layers (LAY)". Tests look a node up again for each use instead of keeping it across a
    // new binding.
    QTreeWidgetItem* Node(const TYFRM_InputMasksRef& Frame, const QString& Prefix)
    {
        for (int i = 0; i < Frame.Masks->topLevelItemCount(); ++i)
            if (Frame.Masks->topLevelItem(i)->text(0).startsWith(Prefix)) return Frame.Masks->topLevelItem(i);
        return nullptr;
    }
    void Bind(TYFRM_InputMasksRef& Frame, TY_Quarvo* Ref)
    {
        // The object is set first and the edits are set up afterwards. Host is handed over as the
        // frame handler, and its Selected list later shows where a double click went.
        Frame.SetPropertyClassObject(Ref, &Host);
        Frame.SetupEdits();
    }

    TYClass_InputMaskRegistration* Registration = nullptr;
};

TEST_F(MaskAssignment, ALayerTableTakesLayerMasksOnlyAndAForbiddenListingStaysAsItIs)
{
    // "GEN" is listed for the layer table, where it may not be used.
    Registration->AddToMaskLists(QStringLiteral("BHLAYER"), QStringLiteral("GEN"));
    // Taken after the GEN listing was added, so an equal stream later on also proves that this
    // listing is still there.
    const QByteArray before = QuarvoStreamBytes(*Registration);
    TYFRM_InputMasksRef frame;
    Bind(frame, Layer->InputMasksRef());
    EXPECT_EQ(frame.OwnerDescriptor(), QStringLiteral("BHLAYER"));
    // GEN is listed for BHLAYER and still appears unchecked, since a mask that is not allowed here
    // is shown as disabled and without its check. With no node checked, the order is purely
    // alphabetical.
    EXPECT_EQ(Nodes(frame), (QStringList{"Documents (DOC): -d", "General (GEN): -d", "Layers (LAY): -e"}));
    // Filling the list sets check states in code; none of that may be written back as if the user
    // had clicked.
    EXPECT_EQ(QuarvoStreamBytes(*Registration), before);

    Node(frame, QStringLiteral("Layers"))->setCheckState(0, Qt::Checked);
    // The lower-case owner name must find the entry made for BHLAYER, so the lookup ignores case.
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("bhlayer"), QStringLiteral("LAY")));
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("BHLAYER"), QStringLiteral("GEN")));
    // Taking the check away has to undo the assignment exactly, leaving the GEN listing and the
    // rest of the stream as they were.
    Node(frame, QStringLiteral("Layers"))->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(QuarvoStreamBytes(*Registration), before);

    // Table type 19 takes layer masks too; master data does not (general-data
    // masks belong to object types, not to tables).
    Layer->GetDescription()->SetTab_Type(19);
    // The table type is read when the frame is bound, so the same frame is bound again to see the
    // new type.
    Bind(frame, Layer->InputMasksRef());
    EXPECT_FALSE(Node(frame, QStringLiteral("Layers"))->isDisabled());
    TYFRM_InputMasksRef head;
    Bind(head, Head->InputMasksRef());
    EXPECT_TRUE(Node(head, QStringLiteral("Layers"))->isDisabled());
    EXPECT_TRUE(Node(head, QStringLiteral("General"))->isDisabled());
}

TEST_F(MaskAssignment, ObjectTypesTakeGeneralOrDocumentMasksByTheirKindAndCheckedOnesSortFirst)
{
    // The mask is listed in lower case while its descriptor is "GEN"; the node must come out
    // checked all the same.
    Registration->AddToMaskLists(QStringLiteral("BH"), QStringLiteral("gen"));
    QuarvoPtr<TY_Quarvo> ref = BH->CreateRuntimeClass(TYClass_InputMasksRef::QClass);
    TYFRM_InputMasksRef frame;
    Bind(frame, ref.get());
    // General is checked and therefore stands before Documents, although it comes later in the
    // alphabet. The two unchecked masks follow by name.
    EXPECT_EQ(Nodes(frame), (QStringList{"General (GEN): xe", "Documents (DOC): -d", "Layers (LAY): -d"}));

    BH->SetIsDocumentDescription(true);
    Bind(frame, ref.get());
    // GEN is still listed but no longer fits the kind of BH, so it loses its check and its place
    // at the top.
    EXPECT_EQ(Nodes(frame), (QStringList{"Documents (DOC): -e", "General (GEN): -d", "Layers (LAY): -d"}));
    Node(frame, QStringLiteral("Documents"))->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("BH"), QStringLiteral("DOC")));

    BH->SetIsDocumentDescription(false);
    // A graphic attribute takes none of the three masks, so GEN and DOC show no check here,
    // although both were assigned above.
    BH->SetIsGraphicAttribute(true);
    Bind(frame, ref.get());
    for (const QString& n : Nodes(frame))
        EXPECT_TRUE(n.endsWith(QStringLiteral(": -d"))) << n.toStdString();

    // A double click goes to the registration item's node.
    frame.Masks->itemDoubleClicked(Node(frame, QStringLiteral("Layers")), 0);
    // Asserted, not just expected, because first() on an empty list is not allowed.
    ASSERT_EQ(Host.Selected.size(), 1);
    EXPECT_EQ(Host.Selected.first(), Registration->GetRegistrationItemByDescriptor(QStringLiteral("LAY")));
}

// Under object-type definitions being edited the frame changes their own
// registration, which their save writes with the definitions.
TEST_F(MaskAssignment, AnAssignmentInEditedDefinitionsIsWrittenByTheirSave)
{
    // This registration belongs to the definitions in Holder and is separate from the fixture's
    // Registration.
    TYClass_InputMaskRegistration* own = Holder->GetInputMaskRegistration();
    auto* item = own->GetRegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
    item->SetDescriptor(QStringLiteral("T1LAY"));
    item->SetMaskType(ymaskt_LayerData);
    TYClass_TableStructure* layer =
        Holder->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER"));
    ASSERT_NE(layer, nullptr);
    const QByteArray program = QuarvoStreamBytes(*Registration);
    TYFRM_InputMasksRef frame;
    Bind(frame, layer->InputMasksRef());
    // One node means that the frame offers T1LAY from the definitions' own registration and none
    // of the program's three masks.
    ASSERT_EQ(frame.Masks->topLevelItemCount(), 1);
    frame.Masks->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The new assignment must leave the program's registration untouched.
    EXPECT_EQ(QuarvoStreamBytes(*Registration), program);
    QTemporaryDir folder;
    Holder->SaveStructures(folder.path());
    // Reading into a fresh object makes the checks below rest on the saved file, not on what is
    // still in memory.
    QuarvoPtr<TYClass_InputMaskRegistration> saved = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    saved->LoadQuarvoClassFromFile(QDir(folder.path()).filePath(QStringLiteral("MSKREG.SYS")), true);
    EXPECT_TRUE(saved->InputMaskListHasItem(QStringLiteral("T1LAYER"), QStringLiteral("T1LAY")));
    ASSERT_NE(saved->GetRegistrationItemByDescriptor(QStringLiteral("T1LAY")), nullptr);
}

TEST_F(MaskAssignment, RegistrationItemFrameEditsTheItemAndOffersPrimaryOnlyForGeneralData)
{
    TYClass_InputMaskRegistrationItem* item =
        Registration->GetRegistrationItemByDescriptor(QStringLiteral("LAY"));
    TYFRM_InputMaskRegistrationItem frame;
    frame.SetPropertyClassObject(item, &Host);
    frame.SetupEdits();
    // With 11 entries the indexes run from 0 to 10; the test uses 5 for layer data, 0 for general
    // data and 10, the last one.
    ASSERT_EQ(frame.ddl_MaskType->count(), 11);
    EXPECT_EQ(frame.ddl_MaskType->itemText(5), QStringLiteral("Layer data"));
    EXPECT_EQ(frame.ddl_MaskType->currentIndex(), 5);
    EXPECT_FALSE(frame.cbx_IsPrimary->isEnabled());
    // Changing the index in code is enough to write the type to the item and to update the primary
    // check box at once.
    frame.ddl_MaskType->setCurrentIndex(0);
    EXPECT_EQ(item->MaskType(), ymaskt_GeneralData);
    EXPECT_TRUE(frame.cbx_IsPrimary->isEnabled());
    frame.cbx_IsPrimary->setChecked(true);
    frame.cbx_IsMapsModuleMask->setChecked(true);
    EXPECT_TRUE(item->IsPrimaryMask());
    EXPECT_TRUE(item->IsMapsModuleMask());
    EXPECT_EQ(frame.tbx_Desc->maxLength(), 8);
    // "LAYER2" has six characters and so fits the limit of eight; a longer text would be cut by
    // the line edit.
    frame.tbx_Desc->setText(QStringLiteral("LAYER2"));
    frame.tbx_DisplayName->setText(QStringLiteral("Layer form"));
    EXPECT_EQ(item->Descriptor(), QStringLiteral("LAYER2"));
    EXPECT_EQ(item->DisplayNameCLDefault(), QStringLiteral("Layer form"));
    // The primary flag is kept while another type makes it unavailable.
    frame.ddl_MaskType->setCurrentIndex(10);
    EXPECT_FALSE(frame.cbx_IsPrimary->isEnabled());
    EXPECT_TRUE(item->IsPrimaryMask());
}

}  // namespace
