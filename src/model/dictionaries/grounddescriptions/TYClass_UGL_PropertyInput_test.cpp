/*
 * Tests the property input of ground types from changing the type to saving and reloading it. A
 * shared fixture configures four properties and two ground types, then places a ground type in a
 * layer or sub-layer of a new borehole. The tests drive it through its public methods and compare
 * property order, runtime structures and records, mask rows, validation results and display names.
 * Changes to the Standard are made before the fixture loads the configuration; later ones go
 * through Loaded().
 */
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"

namespace {

// Type 10 links all four properties and type 13 only 1 and 3, so moving from 10 to 13 loses 2 and
// 4. Only property 1 has a dictionary; the others are free text.
class UGLPropertyInputTest : public GroundDescriptionTest::TUGLObjectFixture {
protected:
    UGLPropertyInputTest()
    {
        for (quint16 id = 1; id <= 4; ++id)
            AddProperty(*Standard, id, QByteArray("P" + QByteArray::number(id)).constData(),
                        id == 1 ? "PETRO" : "");
        AddGroundType(*Standard, 10, "All", {1, 2, 3, 4});
        AddGroundType(*Standard, 13, "OneAndThree", {1, 3});
    }
    // Loads the configuration, then builds borehole, layer and, if asked, a sub-layer, and returns
    // the main ground type with its properties prepared. The object tree owns the result. Changes
    // to Standard that a test relies on have to be made before this call.
    TYClass_UGL_GroundType* TypeInLayer(quint16 GroundTypeID, bool InSubLayer = false)
    {
        Load();
        TYClass_UGL_Borehole* b = NewBorehole();
        TYClass_UGL_Layer* layer = AddLayer(*b->LayerData(), 4.0);
        TYClass_UGL_Description* description = layer->UGL_Description();
        if (InSubLayer) {
            auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
            // The depth that the round trip test expects back in DEPTHFROM.
            sub->SetTop(1.0);
            sub->SetTopDefined(true);
            description = sub->UGL_Description();
        }
        TYClass_UGL_GroundType* type = description->MainGroundType();
        type->SetGroundTypeID(GroundTypeID);
        type->PrepareNeededProperties(GroundTypeID, false);
        return type;
    }
    // Lists the IDs in stored order, so that comparisons also catch a wrong order.
    static QList<quint16> IDs(const TYClass_UGL_GroundType& Type)
    {
        QList<quint16> ids;
        for (int i = 0; i < Type.UGL_Properties()->Count(); ++i)
            ids << Type.UGL_Properties()->Property(i)->PropertyGUID();
        return ids;
    }
};

TEST_F(UGLPropertyInputTest, ChangingTheGroundTypeReportsAndFreesLostValues)
{
    TYClass_UGL_GroundType* type = TypeInLayer(10);
    EXPECT_EQ(IDs(*type), QList<quint16>({1, 2, 3, 4}));
    // Property 3 stays empty. Of the three filled values only 2 and 4 are missing from type 13,
    // and these are the ones reported.
    for (quint16 id : {1, 2, 4})
        type->FindProperty(id)->SetPropValue(QStringLiteral("v%1").arg(id));
    QString lost;
    EXPECT_TRUE(type->CheckLooseProperties(13, lost));
    EXPECT_EQ(lost, QStringLiteral("P2\r\nP4\r\n"));
    // The type's own ID keeps every property; the call also has to empty the list left by the
    // previous one.
    EXPECT_FALSE(type->CheckLooseProperties(10, lost));
    EXPECT_TRUE(lost.isEmpty());

    type->PrepareNeededProperties(13, true);
    EXPECT_EQ(IDs(*type), QList<quint16>({1, 3}));
    // Starting from an empty collection shows the pure append order, without entries that were
    // there before.
    type->UGL_Properties()->FreeAll();
    type->PrepareNeededProperties(13, false);
    EXPECT_EQ(IDs(*type), QList<quint16>({1, 3})) << "appended in link order";
    // Still type 10: PrepareNeededProperties works on the ID it is given and does not store it.
    EXPECT_EQ(type->UGLClassData(), QStringLiteral("U\t10"));
}

TEST_F(UGLPropertyInputTest, RuntimeStructureAndRecordRoundTrip)
{
    // A sub-layer is used because only there does the record receive an upper depth.
    TYClass_UGL_GroundType* type = TypeInLayer(13, true);
    type->FindProperty(1)->SetPropValue(QStringLiteral("mS"));
    QuarvoPtr<TYClass_TableStructure> structure;
    QuarvoPtr<TYClass_Record> record;
    ASSERT_TRUE(type->CreateStructureAndRuntimeRecord(structure, record));
    EXPECT_EQ(structure->Description()->Tab_Desc(), QStringLiteral("GEOLAY"));
    EXPECT_EQ(structure->Description()->Tab_Opt(), 1280u);
    EXPECT_EQ(structure->Description()->Tab_Type(), 2);
    EXPECT_EQ(structure->Description()->Tab_Language(), 9);
    // The fields carry the property IDs as names, here "1" and "3".
    const TYClass_FieldDef* p1 = structure->FieldDefs()->FindFieldDef(QStringLiteral("1"));
    const TYClass_FieldDef* p3 = structure->FieldDefs()->FindFieldDef(QStringLiteral("3"));
    ASSERT_TRUE(p1 && p3);
    EXPECT_EQ(p1->Field_Dic(), QStringLiteral("PETRO"));
    EXPECT_EQ(p1->Field_Opt(), 4u);
    EXPECT_EQ(p3->Field_Opt(), 0u);
    EXPECT_EQ(p3->Field_Len(), 254);
    EXPECT_EQ(record->GetValue(structure->FieldDefs()->FindFieldIndex(QStringLiteral("1"))),
              QStringLiteral("mS"));
    EXPECT_DOUBLE_EQ(
        record->GetValueReal(structure->FieldDefs()->FindFieldIndex(QStringLiteral("DEPTHFROM"))), 1.0);
    // Changes only the record; the property sees the value after FromRuntimeStructureRecord.
    record->SetValue(structure->FieldDefs()->FindFieldIndex(QStringLiteral("3")), QStringLiteral("note"));
    type->FromRuntimeStructureRecord(*structure, *record);
    EXPECT_EQ(type->FindProperty(3)->PropValue(), QStringLiteral("note"));
    // No ground type 99 is configured. Structure and record still hold the earlier objects, so the
    // check also proves that the structure is reset on failure.
    type->SetGroundTypeID(99);
    EXPECT_FALSE(type->CreateStructureAndRuntimeRecord(structure, record));
    EXPECT_FALSE(structure);
}

TEST_F(UGLPropertyInputTest, InputMaskRowsFollowVisibilityAndHeadings)
{
    TYClass_UGL_Conf_GroundType* conf = Standard->UGL_Conf_GroundTypes()->FindGroundType(10);
    // Link index 1 is property 2. It disappears from the sub-layer mask only and stays in the one
    // for main layers.
    conf->UGL_Conf_PropertyLinks()->Link(1)->SetSubVisible(false);
    auto* header = conf->MaskHeaders()->AddClassToCollection<TYClass_UGL_Conf_MaskHeader>();
    // Puts the heading on the row above property 3.
    header->SetGUID(3);
    header->MaskItem_Label()->LabelLocalizeStrings()->SetString(ystr_english, QStringLiteral("Heading"));
    TYClass_UGL_GroundType* type = TypeInLayer(10);
    // The ground type sits in a main layer in both passes; the argument alone decides which
    // visibility flag counts.
    for (const bool forSub : {false, true}) {
        QuarvoPtr<TYClass_Mask> mask = type->InputMaskNeeded(forSub, 100);
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->Descriptor(), QStringLiteral("$_UGLRT"));
        EXPECT_EQ(mask->Name(), QStringLiteral("All"));
        const TYClass_MaskItems* items = mask->MaskPages()->Page(0)->MaskItems();
        QStringList rows;
        for (int i = 0; i < items->Count(); ++i) {
            const TYClass_MaskItem_Basic* item = items->Item(i);
            const QRect r = item->Position()->Bounds(false);
            QString what;
            if (const auto* label = QuarvoCast<TYClass_MaskItem_Label>(item))
                what = label->IsGroundDescriptionHeader ? QStringLiteral("H")
                                                        : QStringLiteral("L%1").arg(label->UGLPropertyGUID);
            else if (const auto* edit = QuarvoCast<TYClass_MaskItem_Edit>(item))
                what = QStringLiteral("E%1/%2").arg(edit->FieldName()).arg(int(edit->ValidationType()));
            // Writes each item as kind@left,top,width. "E1/5@120,10,200" is the edit for field 1
            // with validation type 5, at left 120 and top 10, 200 wide. "H" is a heading and "L" a
            // property label.
            rows << QStringLiteral("%1@%2,%3,%4").arg(what).arg(r.left()).arg(r.top()).arg(r.width());
        }
        // For sub-layers property 2 is missing and the heading moves up from 60 to 35, which shows
        // that hidden links leave no empty row.
        const QStringList expected =
            forSub ? QStringList{"L1@10,10,100",    "E1/5@120,10,200", "H@10,35,310",    "L3@10,60,100",
                                 "E3/0@120,60,200", "L4@10,85,100",    "E4/0@120,85,200"}
                   : QStringList{"L1@10,10,100",    "E1/5@120,10,200", "L2@10,35,100",
                                 "E2/0@120,35,200", "H@10,60,310",     "L3@10,85,100",
                                 "E3/0@120,85,200", "L4@10,110,100",   "E4/0@120,110,200"};
        EXPECT_EQ(rows, expected) << forSub;
        EXPECT_EQ(mask->Width(), 340);
        // Four rows for sub-layers give 140 and five for main layers 165; the heading counts as a
        // row.
        EXPECT_EQ(mask->Height(), 25 * (forSub ? 4 : 5) + 40);
    }
    type->SetGroundTypeID(99);
    EXPECT_FALSE(type->InputMaskNeeded(false, 100));
}

TEST_F(UGLPropertyInputTest, RequiredDictionaryValuesPerLayerKind)
{
    QuarvoPtr<TYClass_DictionaryRegistration> reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // The global registration is a plain pointer to an object this test owns, so it is set back to
    // null at the end, before reg is destroyed.
    SetQuarvoGlobalDictionaryRegistration(reg.get());
    QuarvoPtr<TYClass_Dictionary> petro = Make({{"mS", "Mittelsand"}});
    petro->Description()->SetDescriptor(QStringLiteral("PETRO"));
    petro->Description()->SetDelimiters(QStringLiteral(",;()-"));
    petro->REFRESH_CodesRuntimes();
    reg->AddLoadedDictionary(std::move(petro));
    TYClass_UGL_Conf_PropertyLinks* links =
        Standard->UGL_Conf_GroundTypes()->FindGroundType(13)->UGL_Conf_PropertyLinks();
    // Property 1 is required in main layers only, so the same empty value has to fail in one layer
    // kind and pass in the other.
    links->Link(0)->SetMainRequired(true);
    links->Link(0)->SetSubRequired(false);
    // Free text stays unchecked also when required.
    links->Link(1)->SetMainRequired(true);
    links->Link(1)->SetSubRequired(true);
    // Error 0 stands for a value that has to pass; the message is compared only for failing cases.
    struct TCase {
        bool InSubLayer;
        const char* Value;
        qint32 Error;
    };
    // Empty in a main layer fails, empty in a sub-layer passes, and a filled known code passes in
    // the main layer.
    const TCase cases[] = {{false, "", 5878}, {true, "", 0}, {false, "mS", 0}};
    for (const TCase& c : cases) {
        TYClass_UGL_GroundType* type = TypeInLayer(13, c.InSubLayer);
        type->FindProperty(1)->SetPropValue(QString::fromLatin1(c.Value));
        TTY_ValidInfo info;
        const bool valid = type->CheckProperties(info);
        EXPECT_EQ(valid, c.Error == 0) << c.InSubLayer << c.Value;
        if (!valid) {
            EXPECT_EQ(info.ErrorNumber, c.Error);
            EXPECT_EQ(info.ErrorMessage, GetResStringFmt(5878, {QStringLiteral("P1")}));
            EXPECT_EQ(info.InvalidClass, type);
            TTY_ValidInfo viaClass;
            // Uses a fresh info object, so the error number can only come from this second path.
            EXPECT_FALSE(type->ClassIsValid(type, viaClass)) << "the ground type's validity check";
            EXPECT_EQ(viaClass.ErrorNumber, c.Error);
        }
    }
    // A code the dictionary does not hold fails with the dictionary's message.
    TYClass_UGL_GroundType* type = TypeInLayer(13);
    type->FindProperty(1)->SetPropValue(QStringLiteral("nope"));
    TTY_ValidInfo info;
    EXPECT_FALSE(type->CheckProperties(info));
    EXPECT_NE(info.ErrorNumber, 0);
    // Keeps an unknown code apart from a missing required value, which would report 5878.
    EXPECT_NE(info.ErrorNumber, 5878);
    EXPECT_FALSE(info.ErrorMessage.isEmpty());
    SetQuarvoGlobalDictionaryRegistration(nullptr);
}

TEST_F(UGLPropertyInputTest, DisplayNamesComeFromTheMacroOrTheLocalizedName)
{
    TYClass_UGL_Conf_GroundType* conf = Standard->UGL_Conf_GroundTypes()->FindGroundType(13);
    conf->Name_LocalizeStrings()->SetString(ystr_german, QStringLiteral("Eins und drei"));
    TYClass_UGL_GroundType* type = TypeInLayer(13);
    // Read from the configuration instead of written out, so the test does not depend on which
    // language is current.
    const QString localized = type->UGL_Conf_GroundType()->GroundTypeIPName();
    EXPECT_FALSE(localized.isEmpty());
    EXPECT_EQ(type->ClassNameDescription(), localized) << "an empty macro";
    // Without a macro the host must not be asked to translate anything.
    EXPECT_TRUE(Host.Translated.isEmpty());

    // Set through Loaded(), because the configuration has been loaded by now and the ground type
    // reads its macro from there.
    Loaded()->Standard(0)->UGL_Conf_GroundTypes()->FindGroundType(13)->SetClassNameDescriptionMacro(
        QStringLiteral("$1$ with $3$"));
    type->FindProperty(1)->SetPropValue(QStringLiteral("mS"));
    type->FindProperty(3)->SetPropValue(QStringLiteral("roots"));
    // Drops the name cached by the earlier call; otherwise the localized name would come back and
    // the macro would never run.
    type->FRuntimeClassNameDescription.clear();
    EXPECT_EQ(type->ClassNameDescription(), QStringLiteral("mS with roots"));
    EXPECT_EQ(Host.Translated.size(), 1);
    const QString names = Loaded()->Standard(0)->UGL_Conf_GroundTypes()->FindGroundType(13)->Name();
    EXPECT_EQ(names, QStringLiteral("OneAndThree")) << "the configuration is only read";
}

TEST_F(UGLPropertyInputTest, PastingAGroundTypeRenamesItAndAsksItsLayer)
{
    TYClass_UGL_GroundType* type = TypeInLayer(10);
    TYClass_UGL_Layer* layer = type->OwnerLayer();
    // With a user-defined description the paste must not replace the text, only set
    // MustCalcDescription on the layer.
    layer->SetUserDefinedDescription(true);
    // Also fills the cache with the name of type 10, so a name that is not renewed by the paste
    // would be noticed below.
    EXPECT_FALSE(type->ClassNameDescription().isEmpty());
    // The copy is a root object without a borehole and has no configuration of its own; the new
    // name has to come from the target's surroundings.
    QuarvoPtr<TYClass_UGL_GroundType> copied = TY_Quarvo::CreateRoot<TYClass_UGL_GroundType>();
    copied->SetGroundTypeID(13);
    type->ExecutePasteFromClipboard(copied.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(type->GroundTypeID(), 13);
    EXPECT_EQ(type->FRuntimeClassNameDescription, type->UGL_Conf_GroundType()->GroundTypeIPName());
    EXPECT_TRUE(layer->MustCalcDescription) << "a user's text is only marked";

    TY_Quarvo::TTY_ClipboardInfo info;
    layer->UGL_Description()->UGL_GroundTypes()->GetClipboardInfo(&TYClass_UGL_GroundType::QClass, info);
    // The item name shown for the clipboard is the resource text that GetClipboardInfo passes on.
    EXPECT_EQ(info.ItemClassName, GetResString(3949));
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_AddItems));
}

TEST_F(UGLPropertyInputTest, LoadingCompletesThePropertiesOfTheGroundType)
{
    TYClass_UGL_GroundType* type = TypeInLayer(10);
    // Makes the stored data incomplete while the configured type still links property 3.
    type->UGL_Properties()->AtFree(2);  // property 3
    type->FindProperty(1)->SetPropValue(QStringLiteral("kept"));
    const QString xml = GD->SaveToClassXMLString();
    TQuarvoStream stream(xml.toUtf8());
    GD->LoadFromClassXMLStream(stream);
    GD->GObjectClassData_AfterLoad();
    const TYClass_UGL_GroundType* loaded =
        GD->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(0)->UGL_Description()->MainGroundType();
    // Property 3 comes back at the end and not at its old place, because missing properties are
    // appended behind the stored ones 1, 2, 4.
    EXPECT_EQ(IDs(*loaded), QList<quint16>({1, 2, 4, 3}));
    // Completing the properties must leave stored values untouched.
    EXPECT_EQ(loaded->FindProperty(1)->PropValue(), QStringLiteral("kept"));
}

}  // namespace
