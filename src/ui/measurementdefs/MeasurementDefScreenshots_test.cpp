// The road of a user who defines a parameter: in the parameter groups frame
// a group "G03" through the group dialog, then a parameter through the
// property dialog with the parameter frame, its unit "mg/l" from the unit
// picker and 3 decimals; the description saved to a folder and read back
// holds both. The real dialogs run modal (the pictures are taken by the
// command's road in MeasurementDefScreenshotsCommand_test.cpp).
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/UnitsTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/measurementdefs/DLG_SelectUnit.h"
#include "ui/measurementdefs/FRM_MeasurementFieldDef.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroups.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using namespace MeasurementDefsTest;

// Adds a unit catalogue and the registered frames to the shared fixture; the dialogs of the test
// need both.
class MeasurementDefScreenshots : public TMeasurementDefsFixture {
protected:
    // The base constructor has run by now, so the temporary folder, the configuration and the data
    // type W01 already exist.
    MeasurementDefScreenshots()
    {
        QuarvoPtr<TYClass_GUnitSystem> catalogue = UnitsTest::SmallCatalogue();
        // The last entry of a row expresses the unit through mg/l, whose own is empty: 2 g/l are
        // 2000 mg/l, and 500 µg/l are 0.5 mg/l.
        UnitsTest::AddGroup(*catalogue, QStringLiteral("Concentration"),
                            {{"mg/l", "", "milligram per litre", ""},
                             {"g/l", "", "gram per litre", "1000*mg/l"},
                             {"µg/l", "", "microgram per litre", "mg/l/1000"}});
        // Built after the group is added, so that the dictionary covers the concentration units as
        // well.
        catalogue->BuildUnitDict();
        // CreateQuarvoGUnitSystem is given a folder and not this object, so the catalogue has to
        // be on disk under its expected file name first.
        catalogue->SaveQuarvoClassToFile(Dir.filePath(UnitCatalogueFileName));
        CreateQuarvoGUnitSystem(Dir.path() + QLatin1Char('/'));
        RegisterQuarvoMeasurementDefFrames();
        QuarvoFrameClasses().Clear();
        RegisterPropertyFrames();
    }
    // Runs before the base destructor, so the frame classes and the unit system are released while
    // the configuration still exists.
    ~MeasurementDefScreenshots() override
    {
        QuarvoFrameClasses().Clear();
        FreeQuarvoGUnitSystem();
    }
};

TEST_F(MeasurementDefScreenshots, GroupAndParameterThroughTheDialogs)
{
    TYFRM_MeasurementParameterGroupsSYS frame;
    frame.SetPropertyClassObject(DT->MeasurementParameterGroups(), nullptr);
    frame.SetupEdits();
    frame.show();

    // The group through the group dialog.
    frame.SelectNodes({frame.Tree()->topLevelItem(0)});
    // What AddClick opens depends on the selected node: with the first top-level node it is the
    // group dialog, with a group's node, further down, the property dialog of a new parameter. The
    // handler is set first because AddClick returns only once the dialog is closed.
    WidgetTest::WhenModal([](QWidget* Dialog) {
        QTest::keyClicks(Dialog->findChild<QLineEdit*>(QStringLiteral("tbx_NameBtn")), "Metals");
        QTest::keyClicks(Dialog->findChild<QLineEdit*>(QStringLiteral("tbx_ShortName")), "g03");
        Dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    frame.AddClick();
    TYClass_MeasurementParameterGroup* g03 = Group("G03");
    ASSERT_NE(g03, nullptr);
    EXPECT_EQ(g03->DisplayNameCLDefault(), QStringLiteral("Metals"));

    // The parameter through the property dialog and the parameter frame.
    ASSERT_NE(frame.NodeOf(g03), nullptr);
    // Makes G03 the target of the next AddClick; the parameter is expected in this group and with
    // its descriptor.
    frame.SelectNodes({frame.NodeOf(g03)});
    WidgetTest::WhenModal([](QWidget* Dialog) {
        auto* param = Dialog->findChild<TYFRM_MeasurementFieldDef*>();
        ASSERT_NE(param, nullptr) << "the parameter frame in the property dialog";
        // Stands in for the frame's unit choice and must be set before the unit action is
        // triggered. It works on a real TDlgSelectUnit without running it modal, so no further
        // modal handler is needed.
        param->SelectUnit = [] {
            TDlgSelectUnit units;
            units.Prepare(QString());
            units.findChild<QLineEdit*>(QStringLiteral("EDSearch"))->setText(QStringLiteral("milligram"));
            // MatchRecursive also searches below the top-level items; the match is on the full
            // text in column 0.
            const auto found = units.Tree()->findItems(QStringLiteral("milligram per litre"),
                                                       Qt::MatchExactly | Qt::MatchRecursive, 0);
            if (!found.isEmpty()) units.Tree()->setCurrentItem(found.first());
            units.TryAccept();
            return units.Result();
        };
        QTest::keyClicks(param->findChild<QLineEdit*>(QStringLiteral("tbx_LongNameBtn")), "Copper");
        // Typed in lower case; the field name is expected back as "CU".
        QTest::keyClicks(param->findChild<QLineEdit*>(QStringLiteral("tbx_ShortName")), "cu");
        auto* type = param->findChild<QComboBox*>(QStringLiteral("ddl_FieldType"));
        const int dbl = type->findText(QStringLiteral("Double"));
        type->setCurrentIndex(dbl);
        // QComboBox sends activated only for a choice by the user, not for setCurrentIndex, so the
        // test sends it itself to reach code that listens to it.
        emit type->activated(dbl);
        param->findChild<QAction*>(QStringLiteral("tbx_UnitButton"))->trigger();
        // The 3 is checked twice below: as the ending ".3" of the format, and as a number after
        // reading back.
        param->findChild<QSpinBox*>(QStringLiteral("Ed_Decimals"))->setValue(3);
        Dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    frame.AddClick();
    // Guards Param(0) on the next line, which needs at least one parameter.
    ASSERT_EQ(g03->ParamCount(), 1);
    TYClass_FieldDef* copper = g03->Param(0);
    EXPECT_EQ(copper->Field_Name(), QStringLiteral("CU"));
    EXPECT_EQ(copper->Field_Unit(), QStringLiteral("mg/l"));
    EXPECT_TRUE(copper->Field_Fmt().endsWith(QStringLiteral(".3"))) << copper->Field_Fmt().toStdString();
    // Not the next number after the fixture's own parameters: those have the IDs 120 to 122, so
    // counting on would give 123.
    EXPECT_EQ(copper->Param_ID(), 50001u);
    EXPECT_EQ(copper->Field_Grp(), QStringLiteral("G03"));
    EXPECT_EQ(copper->Field_Opt(), 768u);

    // Saved to the folder and read back through the model.
    QTemporaryDir folder;
    // path() ends without a separator, so one is added here and for the load below.
    System->DESCRIPTION_SaveToFolder(folder.path() + QLatin1Char('/'));
    // A fresh description, so that the values checked from here on can come only from the files
    // and not from the objects still held by System.
    QuarvoPtr<TYClass_MeasurementDescription> saved = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    saved->DESCRIPTION_LoadFromFolder(folder.path() + QLatin1Char('/'));
    TYClass_MeasurementDataType* dt = saved->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"));
    ASSERT_NE(dt, nullptr);
    TYClass_FieldDef* read = dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("CU"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Field_Unit(), QStringLiteral("mg/l"));
    EXPECT_EQ(read->Field_FmtDecimals(), 3);
    EXPECT_EQ(read->Field_Grp(), QStringLiteral("G03"));
    ASSERT_NE(dt->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G03")), nullptr);
}

}  // namespace
