// The coordinate calculator and the system selection it opens, on an object
// of a small type with PROJ's conversions, by QTest.
#include "ui/editors/object/DLG_CoordCalculator.h"

#include "core/TQuarvoInstaller.h"
#include "foundation/config/QuarvoRegistry.h"
#include "gis/TQuarvoProjCoordinateServices.h"
#include "model/objects/LayersTestSupport.h"
#include "ui/editors/object/DlgSelectEPSGCode.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CoordinateCalculator : public LayersTest::LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        RegEraseSection(EPSGRegistryKey, EPSGRegistrySection);
        TYClass_TableStructure* s = Core("CALCLOC", 1, {{"PRJ_ID"}, {"EPSG", "N", 6}});
        for (const char* field : {"XCOORD", "YCOORD"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 14, 2);
        Type("CALC", {"CALCLOC"});
    }
    void TearDown() override
    {
        RegEraseSection(EPSGRegistryKey, EPSGRegistrySection);
        LayersFixture::TearDown();
    }
    QuarvoPtr<TYClass_QuarvoObject> Object(double X, double Y, int EPSG)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = NewObject("CALC");
        object->TABLES_TableNeeded(QStringLiteral("CALCLOC"));
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, X);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, Y);
        object->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), EPSG, true);
        return object;
    }
    // The target's button clicked while Step answers the selection.
    static void ChooseTarget(TDLG_CoordCalculator& D, const std::function<void(TDlgSelectEPSGCode&)>& Step)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<TDlgSelectEPSGCode*>(QApplication::activeModalWidget());
            shown = s != nullptr;
            if (s) Step(*s);
        });
        D.BtnEdit_EPSGButtonClick();
        EXPECT_TRUE(shown);
    }
    static void Pick(TDlgSelectEPSGCode& S, int Code)
    {
        S.Edit_Search->setText(QStringLiteral("EPSG %1)").arg(Code));
        ASSERT_EQ(S.ListView_AllSystems->count(), 1);
        S.ListView_AllSystems->setCurrentRow(0);
        EXPECT_TRUE(S.ButtonOK->isEnabled());
        S.ButtonOK->click();
    }

    TQuarvoProjCoordinateServices Services;
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> Installed{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, &Services};
};

TEST_F(CoordinateCalculator, WithoutAStoredTargetItIsWGS84AndOKWaitsForACalculation)
{
    auto object = Object(3500000, 5600000, 31467);
    TDLG_CoordCalculator d;
    d.SetupEdits(*object);
    EXPECT_EQ(d.BtnEdit_EPSG->text(), QStringLiteral("4326"));
    EXPECT_EQ(d.LB_DestCSName->text(), QStringLiteral("WGS 84"));
    EXPECT_EQ(d.LB_SourceCSName->text(), QStringLiteral("DHDN / 3-degree Gauss-Kruger zone 3"));
    EXPECT_EQ(d.Edit_SourceEPSG->text(), QStringLiteral("31467"));
    EXPECT_TRUE(d.Btn_Calculate->isEnabled());
    EXPECT_FALSE(d.ButtonOK->isEnabled());

    d.Btn_Calculate->click();
    double x = 3500000, y = 5600000;
    Services.ConvertCoordinate2D(31467, 4326, x, y);
    EXPECT_NEAR(d.XCOORD(), x, 1e-9);
    EXPECT_NEAR(d.YCOORD(), y, 1e-9);
    EXPECT_NEAR(d.XCOORD(), 9.0, 0.01);  // longitude first
    EXPECT_EQ(d.EPSGCode(), 4326);
    EXPECT_TRUE(d.ButtonOK->isEnabled());
}

TEST_F(CoordinateCalculator, AnObjectWithoutCoordinatesCannotBeCalculated)
{
    for (const auto& [x, y] : {std::pair{0.0, 5600000.0}, std::pair{3500000.0, 0.0}}) {
        auto object = Object(x, y, 31467);
        TDLG_CoordCalculator d;
        d.SetupEdits(*object);
        EXPECT_FALSE(d.Btn_Calculate->isEnabled());
        EXPECT_FALSE(d.ButtonOK->isEnabled());
    }
}

TEST_F(CoordinateCalculator, ANewTargetKeepsTheOldOutputsAndCancelKeepsTheTarget)
{
    RegWriteInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 25832);
    auto object = Object(3500000, 5600000, 31467);
    TDLG_CoordCalculator d;
    d.SetupEdits(*object);
    EXPECT_EQ(d.BtnEdit_EPSG->text(), QStringLiteral("25832"));
    d.Btn_Calculate->click();
    const double x = d.XCOORD();
    EXPECT_NEAR(x, 499925.493, 0.001);

    // The selection starts at the stored code; another target changes
    // nothing calculated yet.
    ChooseTarget(d, [](TDlgSelectEPSGCode& S) {
        EXPECT_FALSE(S.Check_DoNotShowAgain->isVisibleTo(&S));
        ASSERT_NE(S.ListView_AllSystems->currentItem(), nullptr);
        EXPECT_EQ(S.ListView_AllSystems->currentItem()->data(Qt::UserRole).toInt(), 25832);
        Pick(S, 25833);
    });
    EXPECT_EQ(d.BtnEdit_EPSG->text(), QStringLiteral("25833"));
    EXPECT_EQ(d.LB_DestCSName->text(), QStringLiteral("ETRS89 / UTM zone 33N"));
    EXPECT_EQ(d.XCOORD(), x);
    EXPECT_EQ(d.EPSGCode(), 25832);
    EXPECT_TRUE(d.ButtonOK->isEnabled());
    // The choice is remembered for the next calculator.
    EXPECT_EQ(RegReadInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 0), 25833);

    ChooseTarget(d, [](TDlgSelectEPSGCode& S) {
        S.Edit_Search->setText(QStringLiteral("EPSG 4326)"));
        S.ListView_AllSystems->setCurrentRow(0);
        S.ButtonCancel->click();
    });
    EXPECT_EQ(d.BtnEdit_EPSG->text(), QStringLiteral("25833"));
    EXPECT_EQ(d.LB_DestCSName->text(), QStringLiteral("ETRS89 / UTM zone 33N"));
}

TEST_F(CoordinateCalculator, AFailedConversionKeepsTheOutputs)
{
    auto object = Object(3500000, 5600000, 31467);
    TDLG_CoordCalculator d;
    d.SetupEdits(*object);
    d.Btn_CalculateClick();
    const double x = d.XCOORD();
    d.BtnEdit_EPSG->setText(QStringLiteral("999999"));
    EXPECT_THROW(d.Btn_CalculateClick(), EQuarvoError);
    EXPECT_EQ(d.XCOORD(), x);
    EXPECT_EQ(d.EPSGCode(), 4326);
}

TEST_F(CoordinateCalculator, TheSelectionSearchesByNameOrCodeAndSkipsWhenNotWanted)
{
    TDlgSelectEPSGCode s;
    s.Prepare({{31467, QStringLiteral("DHDN / 3-degree Gauss-Kruger zone 3")},
               {25832, QStringLiteral("ETRS89 / UTM zone 32N")},
               {4326, QStringLiteral("WGS 84")}},
              4326);
    // by name
    ASSERT_EQ(s.ListView_AllSystems->count(), 3);
    EXPECT_EQ(s.ListView_AllSystems->item(0)->data(Qt::UserRole).toInt(), 31467);
    EXPECT_EQ(s.ListView_AllSystems->currentItem()->data(Qt::UserRole).toInt(), 4326);
    s.Edit_Search->setText(QStringLiteral("utm"));
    EXPECT_EQ(s.ListView_AllSystems->count(), 1);
    EXPECT_FALSE(s.ButtonOK->isEnabled());
    s.Edit_Search->setText(QStringLiteral("nothing like it"));
    EXPECT_EQ(s.ListView_AllSystems->count(), 0);
    s.Edit_Search->clear();
    EXPECT_EQ(s.ListView_AllSystems->count(), 3);

    // Not forced and not to be shown: the stored code at once.
    RegWriteBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("ShowCSDialog"), false);
    RegWriteInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 25832);
    int code = 7;
    EXPECT_TRUE(SelectEPSGCode(10135, false, code));
    EXPECT_EQ(code, 25832);
}

}  // namespace
