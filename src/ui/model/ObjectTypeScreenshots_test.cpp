// Pictures of the object-type editor for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_uimodel_objecttype_screenshots)
// into <build>/screenshots; skipped in the ordinary offscreen run. Each also
// checks that showing the frame changed no model object.
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/Dlg_ShowObjectTypeVersion.h"
#include "ui/model/FRM_FieldDefs_LocStrs.h"
#include "ui/model/FRM_ObjectType.h"
#include "ui/model/FRM_ObjectTypeVars.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

namespace {

using namespace ModelEditorsTest;

// SetUp extends the fixture's definitions and copies them, a test shows one frame, and TearDown
// compares. The frame is a local of the test body and is gone by then, so a write made in its
// destructor would be noticed too.
class ObjectTypeScreenshots : public TObjectTypeFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        T1->SetOptions(1u << otob_CanCreate);
        // The first row spells out std::tuple so that the element type can be deduced; the later
        // rows are plain braces converted to it.
        for (const auto& [desc, name, type] : {std::tuple{"DEPTHSUM", "Summed depth", 1},
                                               {"LOGTXT", "Standard log text", 5},
                                               {"FILLMAC", "Fill macro", 15}}) {
            auto* v = T1->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
            v->SetDescriptor(QString::fromLatin1(desc));
            v->SetName(QString::fromLatin1(name));
            v->SetVarType(type);
            // Gives a value such as "$DEPTHSUM$".
            v->SetObjectTypeVarValue(QStringLiteral("$") + QString::fromLatin1(desc) + u'$');
        }
        TYClass_FieldDefs* layer =
            Defs->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER"))->GetFieldDefs();
        // With LOCID, RECID and DEPTH from the fixture the table now has five fields. SOIL gets a
        // long name and COLOUR a dictionary name, which gives the grid different columns to show.
        layer->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0)
            ->SetField_Long(QStringLiteral("Soil"));
        layer->AddField(QStringLiteral("COLOUR"), QStringLiteral("C"), 20, 0)
            ->SetField_Dic(QStringLiteral("COLOURS"));
        // Numbers the fields from 1 in their present order, LOCID 1 up to COLOUR 5, so it has to
        // follow the last AddField.
        for (int i = 0; i < layer->Count(); ++i)
            layer->Field(i)->SetField_Cnt(quint16(i + 1));
        // Taken last, so that the additions above are part of the copy and do not count as
        // changes.
        Before = Defs->CreateCopy();
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp as well. Before is still null then, and there is
        // nothing to compare.
        if (Before) EXPECT_TRUE(Defs->Compare_ClassIdenticalWith(Before.get()));
    }
    QuarvoPtr<TY_Quarvo> Before;
};

// As in the other frame tests, the object is assigned before SetupEdits reads it into the
// controls, and a fixed size keeps the picture independent of the frame's default size.
TEST_F(ObjectTypeScreenshots, SystemFrame)
{
    TYfrm_ObjectTypeSystem frame;
    frame.SetPropertyClassObject(T1, nullptr);
    frame.SetupEdits();
    frame.resize(520, 430);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("objecttype-system"));
}

TEST_F(ObjectTypeScreenshots, FieldGridOfTheLayerTable)
{
    // Shows the five fields that SetUp left in T1LAYER, found by its descriptor.
    TYFRM_FieldDefs_LocStrs frame;
    frame.SetPropertyClassObject(
        Defs->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER"))->GetFieldDefs(), nullptr);
    frame.SetupEdits();
    frame.resize(1000, 560);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("objecttype-fields"));
}

TEST_F(ObjectTypeScreenshots, VariablesCompareView)
{
    TYFRM_ObjectTypeVarsCompare frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    frame.resize(760, 360);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("objecttype-vars-compare"));
}

TEST_F(ObjectTypeScreenshots, VersionDialog)
{
    // These entries are a root of their own outside Defs, so the comparison in TearDown does not
    // cover them. They are declared before the dialog and outlive it.
    QuarvoPtr<TYClass_ObjectTypeVersionOptionSets> entries =
        TY_Quarvo::CreateRoot<TYClass_ObjectTypeVersionOptionSets>();
    for (const auto& [type, kind, db, text] :
         {std::tuple{"Boring", TErrorType::et_Warning, "1.4",
                     "New layer fields; please update the database."},
          {"Abc well", TErrorType::et_Error, "1.0", "The pipe tables changed: the update is required."}}) {
        // One warning (1.4 against 1.6) and one error (1.0 against 1.6) put both kinds into the
        // picture. The type names are plain text here and are not looked up in the fixture.
        auto* e = entries->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
        e->OTLongName = QString::fromLatin1(type);
        e->SetErrorType(kind);
        e->DBVersionStr = QString::fromLatin1(db);
        e->SysVersionStr = QStringLiteral("1.6");
        e->ValidVersionMessage()->SetupNew(QString::fromLatin1(text));
    }
    TDlgShowObjectTypeVersion dialog;
    dialog.Fill(entries.get());
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("objecttype-versions"));
}

}  // namespace
