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
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test runs against a registry section emptied before and after it, because the calculator
// and the selection keep the target code, the mode and the "do not show" choice there. A value
// left by one test would change the next one's start: the first test reaches 4326 only while no
// code is stored.
class CoordinateCalculator : public LayersTest::LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        RegEraseSection(EPSGRegistryKey, EPSGRegistrySection);
        TYClass_TableStructure* s = Core("CALCLOC", 1, {{"PRJ_ID"}, {"EPSG", "N", 6}});
        // Both coordinate fields must exist besides EPSG, since Object writes all three and the
        // calculator takes its source point from them.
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
        // The table is asked for before the values, which are written into its fields.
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
        // The click does not return while the selection is open, so the answer is queued first and
        // runs in the selection's own event loop. Step has to close the dialog, or the click never
        // comes back.
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<TDlgSelectEPSGCode*>(QApplication::activeModalWidget());
            shown = s != nullptr;
            if (s) Step(*s);
        });
        D.BtnEdit_EPSGButtonClick();
        // Stays false when the click opened no selection, or when another modal widget was in
        // front; Step has then not run.
        EXPECT_TRUE(shown);
    }
    static void Pick(TDlgSelectEPSGCode& S, int Code)
    {
        // The closing bracket ends the code and "EPSG " begins it, so a search for 4326 cannot
        // also match a longer code that merely contains these digits. That is what makes exactly
        // one hit a fair demand.
        S.Edit_Search->setText(QStringLiteral("EPSG %1)").arg(Code));
        ASSERT_EQ(S.ListView_AllSystems->count(), 1);
        // Filtering alone chooses nothing: OK becomes available through the current row.
        S.ListView_AllSystems->setCurrentRow(0);
        EXPECT_TRUE(S.ButtonOK->isEnabled());
        S.ButtonOK->click();
    }

    // Declared before Installed, which is handed its address: members are built in this order and
    // destroyed in reverse, so the services outlive their installation.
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
    // The expected point comes from the same service, so these lines test what the dialog passes
    // on and takes back, not PROJ's own numbers.
    double x = 3500000, y = 5600000;
    Services.ConvertCoordinate2D(31467, 4326, x, y);
    EXPECT_NEAR(d.XCOORD(), x, 1e-9);
    EXPECT_NEAR(d.YCOORD(), y, 1e-9);
    // 3500000 is the false easting of Gauss-Kruger zone 3, so the point lies on its central
    // meridian, 9 degrees east. The tolerance leaves room for the shift between the two datums.
    // With the axes swapped, a latitude would stand here.
    EXPECT_NEAR(d.XCOORD(), 9.0, 0.01);  // longitude first
    EXPECT_EQ(d.EPSGCode(), 4326);
    EXPECT_TRUE(d.ButtonOK->isEnabled());
}

TEST_F(CoordinateCalculator, AnObjectWithoutCoordinatesCannotBeCalculated)
{
    // One coordinate is zero in each pair and the other is valid, so a check of X alone, of Y
    // alone, or for both being zero would fail here.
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
    // Stored before SetupEdits, which takes the target from the registry.
    RegWriteInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 25832);
    auto object = Object(3500000, 5600000, 31467);
    TDLG_CoordCalculator d;
    d.SetupEdits(*object);
    EXPECT_EQ(d.BtnEdit_EPSG->text(), QStringLiteral("25832"));
    d.Btn_Calculate->click();
    const double x = d.XCOORD();
    // Both systems have 9 degrees as central meridian and UTM puts 500000 there, so the result
    // differs from 500000 only by the datum shift, about 74.5 m.
    EXPECT_NEAR(x, 499925.493, 0.001);

    // The selection starts at the stored code; another target changes
    // nothing calculated yet.
    ChooseTarget(d, [](TDlgSelectEPSGCode& S) {
        // The button forces the selection, so a choice never to show it again is not offered. The
        // test is made relative to the dialog, whatever the state of its parents.
        EXPECT_FALSE(S.Check_DoNotShowAgain->isVisibleTo(&S));
        ASSERT_NE(S.ListView_AllSystems->currentItem(), nullptr);
        EXPECT_EQ(S.ListView_AllSystems->currentItem()->data(Qt::UserRole).toInt(), 25832);
        Pick(S, 25833);
    });
    EXPECT_EQ(d.BtnEdit_EPSG->text(), QStringLiteral("25833"));
    EXPECT_EQ(d.LB_DestCSName->text(), QStringLiteral("ETRS89 / UTM zone 33N"));
    // Compared exactly: the value must be the one calculated before, not a new one that comes
    // close.
    EXPECT_EQ(d.XCOORD(), x);
    // The code belongs to the outputs, not to the target's edit: the edit reads 25833 by now,
    // while X and Y are still coordinates in 25832. Returning the new code here would give the
    // caller a point labelled with the wrong system.
    EXPECT_EQ(d.EPSGCode(), 25832);
    EXPECT_TRUE(d.ButtonOK->isEnabled());
    // The choice is remembered for the next calculator.
    EXPECT_EQ(RegReadInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 0), 25833);

    ChooseTarget(d, [](TDlgSelectEPSGCode& S) {
        S.Edit_Search->setText(QStringLiteral("EPSG 4326)"));
        // A row other than the stored target is current when Cancel is clicked, so a dialog that
        // took over the current row regardless would be noticed.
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
    // Called directly instead of by a click, as below: an exception must not travel through Qt's
    // signal delivery, and EXPECT_THROW has to receive it.
    d.Btn_CalculateClick();
    const double x = d.XCOORD();
    // The code is put into the edit past the selection, which has no such system to offer.
    d.BtnEdit_EPSG->setText(QStringLiteral("999999"));
    EXPECT_THROW(d.Btn_CalculateClick(), EQuarvoError);
    EXPECT_EQ(d.XCOORD(), x);
    EXPECT_EQ(d.EPSGCode(), 4326);
}

TEST_F(CoordinateCalculator, TheSelectionSearchesByNameOrCodeAndSkipsWhenNotWanted)
{
    TDlgSelectEPSGCode s;
    s.Prepare(
        {{31467, QStringLiteral("DHDN / 3-degree Gauss-Kruger zone 3"), TQuarvoCoordSystemKind::Projected},
         {25832, QStringLiteral("ETRS89 / UTM zone 32N"), TQuarvoCoordSystemKind::Projected},
         {4326, QStringLiteral("WGS 84"), TQuarvoCoordSystemKind::Geographic}},
        {}, 4326);
    // by name
    ASSERT_EQ(s.ListView_AllSystems->count(), 3);
    // By code 4326 would come first and 31467 last; by name DHDN stands before ETRS89 and WGS 84.
    EXPECT_EQ(s.ListView_AllSystems->item(0)->data(Qt::UserRole).toInt(), 31467);
    EXPECT_EQ(s.ListView_AllSystems->currentItem()->data(Qt::UserRole).toInt(), 4326);
    // Lower case finds "UTM" as well. The filter removes WGS 84, which was current, and the one
    // row left is not chosen by itself, so OK is disabled.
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
    // Neither the stored code nor the default, so 25832 below can only have come from the
    // registry. No answer is queued, since no dialog may open.
    int code = 7;
    EXPECT_TRUE(SelectEPSGCode(10135, false, code));
    EXPECT_EQ(code, 25832);
}

// The systems of the detailed mode's lists: two geographic, two projected,
// a vertical one that no list offers, and a user-defined one.
const QList<TQuarvoCoordSystemEntry> DetailSystems = {
    {4326, QStringLiteral("WGS 84"), TQuarvoCoordSystemKind::Geographic},
    {4258, QStringLiteral("ETRS89"), TQuarvoCoordSystemKind::Geographic},
    {31467, QStringLiteral("DHDN / 3-degree Gauss-Kruger zone 3"), TQuarvoCoordSystemKind::Projected},
    {25832, QStringLiteral("ETRS89 / UTM zone 32N"), TQuarvoCoordSystemKind::Projected},
    {5783, QStringLiteral("DHHN92 height"), TQuarvoCoordSystemKind::Other},
};
// Of kind Other like the vertical system above, and offered all the same: the user list takes its
// entries whatever their kind.
const QList<TQuarvoCoordSystemEntry> DetailUserSystems = {
    {3044, QStringLiteral("Site grid"), TQuarvoCoordSystemKind::Other}};

TEST_F(CoordinateCalculator, TheDetailedModeStartsInTheListOfTheStoredCodesKind)
{
    // The last three starts end at "none" for different reasons: 0 means no system, 5783 is known
    // but in no list, and 999999 is unknown. OK then gives 0, not the start code.
    const struct {
        int Start;
        int Kind;    // the radio button checked: geographic, projected, user, none
        int Chosen;  // what OK gives
    } cases[] = {
        {4258, 0, 4258}, {31467, 1, 31467}, {3044, 2, 3044}, {0, 3, 0}, {5783, 3, 0}, {999999, 3, 0},
    };
    for (const auto& c : cases) {
        TDlgSelectEPSGCode s;
        s.Prepare(DetailSystems, DetailUserSystems, c.Start, false);
        EXPECT_TRUE(s.RBtn_DetailMode->isChecked());
        // The dialog is never shown here, so isVisible would be false for both panels; isVisibleTo
        // tells which one would appear.
        EXPECT_TRUE(s.Panel_DetailMode->isVisibleTo(&s));
        EXPECT_FALSE(s.Panel_EasyMode->isVisibleTo(&s));
        const std::pair<QRadioButton*, QComboBox*> kinds[] = {
            {s.RBtn_GeoCS, s.Cbx_GeoCS}, {s.RBtn_ProjCS, s.Cbx_ProjCS}, {s.RBtn_UserCS, s.Cbx_UserCS}};
        for (const auto& [radio, list] : kinds)
            EXPECT_EQ(list->isEnabled(), radio->isChecked()) << c.Start;
        QRadioButton* const radios[] = {s.RBtn_GeoCS, s.RBtn_ProjCS, s.RBtn_UserCS, s.RBtn_UnknownCS};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(radios[k]->isChecked(), k == c.Kind) << c.Start;
        // Having no system is a valid answer in this mode, so OK is available even where all three
        // lists are disabled.
        EXPECT_TRUE(s.ButtonOK->isEnabled()) << c.Start;
        s.ButtonOK->click();
        EXPECT_EQ(s.EPSGCode(), c.Chosen) << c.Start;
    }

    // The lists hold their kind by name, the search list all but the vertical system.
    TDlgSelectEPSGCode s;
    s.Prepare(DetailSystems, DetailUserSystems, 4326, true);
    ASSERT_EQ(s.Cbx_GeoCS->count(), 2);
    // ETRS89 was passed after WGS 84 and comes first: the list is ordered by name.
    EXPECT_EQ(s.Cbx_GeoCS->itemData(0).toInt(), 4258);
    EXPECT_EQ(s.Cbx_GeoCS->currentData().toInt(), 4326);
    EXPECT_EQ(s.Cbx_ProjCS->count(), 2);
    EXPECT_EQ(s.Cbx_UserCS->count(), 1);
    // Two geographic, two projected and one user-defined system, out of six passed.
    EXPECT_EQ(s.ListView_AllSystems->count(), 5);
    EXPECT_EQ(s.ListView_AllSystems->currentItem()->data(Qt::UserRole).toInt(), 4326);
    // Another kind switches the lists; OK gives that list's system.
    s.RBtn_DetailMode->click();
    s.RBtn_ProjCS->click();
    EXPECT_FALSE(s.Cbx_GeoCS->isEnabled());
    EXPECT_TRUE(s.Cbx_ProjCS->isEnabled());
    s.Cbx_ProjCS->setCurrentIndex(s.Cbx_ProjCS->findData(25832));
    s.ButtonOK->click();
    EXPECT_EQ(s.EPSGCode(), 25832);
}

TEST_F(CoordinateCalculator, TheSelectionOpensInTheStoredModeAndStoresItEitherWay)
{
    const auto select = [](bool AForce, int& ACode, const std::function<void(TDlgSelectEPSGCode&)>& Step) {
        bool shown = false;
        // Queued before the call for the same reason as in ChooseTarget: SelectEPSGCode blocks
        // until the dialog closes.
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<TDlgSelectEPSGCode*>(QApplication::activeModalWidget());
            shown = s != nullptr;
            if (s) Step(*s);
        });
        const bool ok = SelectEPSGCode(10135, AForce, ACode);
        EXPECT_TRUE(shown);
        return ok;
    };
    const auto stored = [](const char* Value) {
        // The default of -1 tells a missing value from a stored 0; the switches written as
        // Booleans read back as 0 or 1.
        return RegReadInteger(EPSGRegistryKey, EPSGRegistrySection, QLatin1String(Value), -1);
    };
    RegWriteBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EasyMode"), false);
    RegWriteInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 25832);
    int code = 7;
    // Cancel keeps the code and stores the mode and the check box.
    EXPECT_FALSE(select(false, code, [](TDlgSelectEPSGCode& S) {
        EXPECT_TRUE(S.RBtn_DetailMode->isChecked());
        EXPECT_TRUE(S.RBtn_ProjCS->isChecked());
        EXPECT_EQ(S.Cbx_ProjCS->currentData().toInt(), 25832);
        S.RBtn_EasyMode->click();
        S.Check_DoNotShowAgain->setChecked(true);
        S.ButtonCancel->click();
    }));
    EXPECT_EQ(code, 7);
    EXPECT_EQ(stored("EPSGCode"), 25832);
    EXPECT_EQ(stored("EasyMode"), 1);
    EXPECT_EQ(stored("ShowCSDialog"), 0);

    // Forced, it shows all the same, in the stored standard mode; OK with
    // "No co-ordinate system" gives and stores 0.
    EXPECT_TRUE(select(true, code, [](TDlgSelectEPSGCode& S) {
        EXPECT_TRUE(S.RBtn_EasyMode->isChecked());
        EXPECT_TRUE(S.Panel_EasyMode->isVisible());
        ASSERT_NE(S.ListView_AllSystems->currentItem(), nullptr);
        EXPECT_EQ(S.ListView_AllSystems->currentItem()->data(Qt::UserRole).toInt(), 25832);
        S.RBtn_DetailMode->click();
        S.RBtn_UnknownCS->click();
        S.ButtonOK->click();
    }));
    // 0 is a result like any other code: it replaces the 25832 that the cancelled call had left
    // stored.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(stored("EPSGCode"), 0);
    EXPECT_EQ(stored("EasyMode"), 0);
}

TEST_F(CoordinateCalculator, TheUserSystemsAreTheProjectionFilesPROJIdentifies)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&](const char* Name, const QByteArray& Text) {
        // The file is closed when the lambda returns, so its text is on disk before the folder is
        // read.
        QFile file(QDir(folder.path()).filePath(QLatin1String(Name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    };
    // Carries no EPSG authority, so 25832 can only be found by comparing the definition itself.
    const QByteArray esriUTM =
        "PROJCS[\"ETRS_1989_UTM_Zone_32N\",GEOGCS[\"GCS_ETRS_1989\",DATUM[\"D_ETRS_1989\","
        "SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],PRIMEM[\"Greenwich\",0.0],"
        "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
        "PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
        "PARAMETER[\"Central_Meridian\",9.0],PARAMETER[\"Scale_Factor\",0.9996],"
        "PARAMETER[\"Latitude_Of_Origin\",0.0],UNIT[\"Meter\",1.0]]";
    write("utm.PRJ", esriUTM);
    write("site.prj",
          "GEOGCS[\"Site WGS\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
          "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433],AUTHORITY[\"EPSG\",\"4326\"]]");
    // Neither the cut-off definition nor the valid one under another extension may appear or
    // raise, and the extension counts in either case of letters. Four files thus give two systems.
    write("broken.PRJ", "PROJCS[\"half");
    write("other.txt", esriUTM);
    const QList<TQuarvoCoordSystemEntry> user = UserCoordSystems(Services, folder.path());
    ASSERT_EQ(user.size(), 2);
    EXPECT_EQ(user[0].EPSG, 4326);
    EXPECT_EQ(user[0].Name, QStringLiteral("Site WGS"));
    EXPECT_EQ(user[1].EPSG, 25832);
    EXPECT_TRUE(UserCoordSystems(Services, QString()).isEmpty());
    EXPECT_TRUE(UserCoordSystems(Services, folder.filePath(QStringLiteral("missing"))).isEmpty());

    // In the dialog they form the user list; a code found among the
    // projected systems first is classified there.
    TDlgSelectEPSGCode s;
    s.Prepare(DetailSystems, user, 25832, false);
    EXPECT_TRUE(s.RBtn_ProjCS->isChecked());
    ASSERT_EQ(s.Cbx_UserCS->count(), 2);
    EXPECT_EQ(s.Cbx_UserCS->itemData(0).toInt(), 25832) << "by name: ETRS89 / UTM zone 32N before Site WGS";
}

}  // namespace
