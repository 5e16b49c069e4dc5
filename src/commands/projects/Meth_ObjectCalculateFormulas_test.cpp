// The formula run over a database and over a query, through the method
// handler on a new SQLite database; the modal runner plays the user.
#include "commands/projects/LocationCommandsTestSupport.h"
#include "commands/projects/Meth_ObjectCalculateFormulas.h"
#include "commands/projects/Meth_ObjectCalculateFormulasRun.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace ProjectTest;

namespace {

// Fixture for the tests below: it adds one location type with a formula, while locations made
// without a type code have none. That lets a run be checked for both what it calculates and what
// it passes over.
class FormulaRun : public LocationCommands {
protected:
    void SetUp() override
    {
        LocationCommands::SetUp();
        // BVAL is twice AVAL.
        AddType(QStringLiteral("CALC"), QStringLiteral("Calculated"), true);
        TYClass_TableStructure* general = Types->FindDefinitionsCoreStructure(QStringLiteral("CALCLOC"));
        general->FieldDefs()->AddField(QStringLiteral("AVAL"), QStringLiteral("N"), 10, 0, 0, 0,
                                       QStringLiteral("A"));
        general->FieldDefs()->AddField(QStringLiteral("BVAL"), QStringLiteral("N"), 10, 0, 0, 0,
                                       QStringLiteral("B"));
        // The formula reads AVAL and writes BVAL, so an AVAL of 3 must give 6. It is active and
        // may overwrite, which lets a second run over the same locations count them again.
        auto* f = general->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        f->SetFormula(QStringLiteral("$AVAL$ * 2"));
        f->SetDestination(QStringLiteral("BVAL"));
        f->SetActive(true);
        f->SetOverwrite(true);
    }
    // Stores AVAL with a value and BVAL without one. BVAL therefore stays empty until a run saves
    // its result, which is how the tests tell a calculated location from an untouched one.
    qint32 NewCalc(const QString& Name, int A)
    {
        const qint32 id = NewLocation(Name, QStringLiteral("CALC"));
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_ReplaceObjectGeneralData(
            Database(), PrjID, id, {QStringLiteral("AVAL=%1").arg(A), QStringLiteral("BVAL")});
        return id;
    }
    QString B(qint32 ID) { return Load(ID)->GENDATA_GetFieldContent(QStringLiteral("BVAL")); }
    // The window on the node; the runner presses "Calculation" and leaves
    // the window open.
    void Calculate(TYOM_Elementar* Node, const std::function<void(TMeth_ObjectCalculateFormulas&)>& Set = {})
    {
        // Set is captured by reference, so this runner is valid only while Calculate is on the
        // stack. A test that calls Start itself assigns its own Runner first.
        Runner = [&](TQuarvoMethodForm& Form) {
            // The cast to a reference throws std::bad_cast if the command opens another window, so
            // a wrong window cannot pass unnoticed.
            auto& f = dynamic_cast<TMeth_ObjectCalculateFormulas&>(Form);
            if (Set) Set(f);
            f.BtnCalculate->click();
            EXPECT_NE(f.result(), QDialog::Accepted) << "the window stays open";
            return 0;
        };
        Start(CWT_ObjectCalculateFormulas, Node);
    }
};

// Fails on the second object it is asked to calculate.
class FailingFormulas : public IQuarvoObjectFormulas {
public:
    int Calls = 0;
    void CalculateObjectFormulas(TYClass_QuarvoObject& AObject, TFormulaCalculationOptions AOptions) override
    {
        // The count rises before the comparison: the first object goes through to the real
        // calculation, the second throws before its own, and a third would be calculated again. An
        // empty third result therefore proves that the run ended.
        if (++Calls == 2) throw EQuarvoError::CreateStr(QStringLiteral("formula failed"));
        AObject.TABLES_CalculateObjectFormulas(AOptions);
    }
};

}  // namespace

// The two kinds of location alternate, so the run has to step over one without formulas and still
// reach the next one with them.
TEST_F(FormulaRun, OverADatabaseOnlyTheTypesWithFormulasAreCalculatedAndSaved)
{
    const qint32 a = NewCalc(QStringLiteral("C 1"), 1);
    const qint32 demo1 = NewLocation(QStringLiteral("D 1"));
    const qint32 b = NewCalc(QStringLiteral("C 2"), 2);
    NewLocation(QStringLiteral("D 2"));
    const qint32 c = NewCalc(QStringLiteral("C 3"), 3);
    RecordingActionWindow progress;
    Geo->TreeViewUI_ExpandNode(false);
    Calculate(Geo, [](TMeth_ObjectCalculateFormulas& F) {
        EXPECT_EQ(F.windowTitle(), GetResString(10409));
        EXPECT_EQ(F.LBHelp->text(), GetResString(10410));
        EXPECT_EQ(F.BtnCalculate->text(), GetResString(6295));
        EXPECT_FALSE(F.FUseQuery);
        EXPECT_FALSE(F.Panel_GroundDescription->isVisibleTo(&F)) << "not offered for a database";
    });
    EXPECT_EQ(Shown, 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(B(a).toDouble(), 2);
    EXPECT_EQ(B(b).toDouble(), 4);
    EXPECT_EQ(B(c).toDouble(), 6);
    // Locations without formulas are announced too: five texts for three calculations, and the
    // second text names D 1.
    ASSERT_EQ(progress.Texts.size(), 5);
    EXPECT_EQ(progress.Texts.at(1), QStringLiteral("(2 from 5) D 1"));
    EXPECT_TRUE(progress.Calls.contains(QStringLiteral("Start 10409 5 1")));
    EXPECT_EQ(Dialogs.Shown.value(Dialogs.Shown.size() - 1),
              GetResString(10409) + QStringLiteral("|%1|").arg(int(mtInformation)) + GetResString(10403));

    // The run itself: five visited, three saved.
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // This is the second run over the same data. BVAL already holds its results, yet the three
    // locations are calculated and counted once more.
    const TFormulaRunCount count = RunFormulasOverDatabase(Database(), *access);
    EXPECT_EQ(count.Visited, 5);
    EXPECT_EQ(count.Calculated, 3);
    EXPECT_FALSE(count.Cancelled);
    Q_UNUSED(demo1);
}

TEST_F(FormulaRun, ACancelOverAQueryStopsBeforeTheNextObjectAndKeepsTheEarlierOnes)
{
    // A braced list is evaluated from left to right, so the locations are created in the order C 1
    // to C 4, which the progress texts below rely on.
    const qint32 ids[] = {NewCalc(QStringLiteral("C 1"), 1), NewCalc(QStringLiteral("C 2"), 2),
                          NewCalc(QStringLiteral("C 3"), 3), NewCalc(QStringLiteral("C 4"), 4)};
    TYOMDB_ObjectQuery* all = All();
    RecordingActionWindow progress;
    // Cancel is pressed while the second object is calculated.
    progress.CancelAfter = 2;
    Calculate(all, [](TMeth_ObjectCalculateFormulas& F) {
        EXPECT_TRUE(F.FUseQuery);
        EXPECT_FALSE(F.Panel_GroundDescription->isVisibleTo(&F)) << "the type has no layer descriptions";
    });
    // A cancel undoes nothing: the object in work is finished and saved, and the third is not even
    // announced. The closing message 10403 still appears, unlike after an error.
    EXPECT_EQ(B(ids[0]).toDouble(), 2);
    EXPECT_EQ(B(ids[1]).toDouble(), 4);
    EXPECT_TRUE(B(ids[2]).isEmpty());
    EXPECT_TRUE(B(ids[3]).isEmpty());
    EXPECT_EQ(progress.Texts, QStringList({"(1 from 4) C 1", "(2 from 4) C 2"}));
    EXPECT_TRUE(ShownWith(GetResString(10403)));
}

TEST_F(FormulaRun, OnlyAnExpandedNodeIsAccepted)
{
    NewCalc(QStringLiteral("C 1"), 1);
    Project->TreeViewUI_ExpandNode(false);
    TYOMDB_Objects* folder = Project->GetLocationsNode();
    folder->TreeViewUI_ExpandNode(false);
    TYOMDB_ObjectQuery* calc = folder->GetDescLocQuery(QStringLiteral("CALC"));
    // Both conditions have to hold first; with a missing or already expanded node the refusal
    // below would prove nothing.
    ASSERT_TRUE(calc);
    ASSERT_FALSE(calc->TreeViewUI_NodeIsExpanded());
    Runner = [](TQuarvoMethodForm&) { return 0; };
    Start(CWT_ObjectCalculateFormulas, calc);
    // Shown adds up over both starts: 0 after the refused one, 1 after the accepted one.
    EXPECT_EQ(Shown, 0);
    calc->TreeViewUI_ExpandNode(false);
    Start(CWT_ObjectCalculateFormulas, calc);
    EXPECT_EQ(Shown, 1);
}

TEST_F(FormulaRun, AnErrorEndsTheRunAndTheLocationsBeforeStaySaved)
{
    const qint32 ids[] = {NewCalc(QStringLiteral("C 1"), 1), NewCalc(QStringLiteral("C 2"), 2),
                          NewCalc(QStringLiteral("C 3"), 3)};
    FailingFormulas failing;
    // The service is a local object, so the registration has to be taken back before the test
    // ends. That happens ahead of the ASSERT below, which may leave the test early.
    SetQuarvoObjectFormulas(&failing);
    RecordingActionWindow progress;
    Geo->TreeViewUI_ExpandNode(false);
    Calculate(Geo);
    SetQuarvoObjectFormulas(nullptr);
    EXPECT_EQ(B(ids[0]).toDouble(), 2);
    EXPECT_TRUE(B(ids[1]).isEmpty());
    EXPECT_TRUE(B(ids[2]).isEmpty()) << "the run ended";
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(QStringLiteral("formula failed")));
    EXPECT_FALSE(ShownWith(GetResString(10403)));
    // Level 0 means that the progress display was closed although the run ended by an exception.
    EXPECT_EQ(progress.Level, 0);
}

TEST_F(FormulaRun, GeneratingLayerDescriptionsSwitchesTheHelpTextAndTheOverwriteBox)
{
    TMeth_ObjectCalculateFormulas form;
    form.Initialize();
    // The mode stands in for a tree node here and brings up the panel that the two runs above find
    // hidden.
    form.SetHelpCtrlClassMode(1);
    // The form is not shown in this test, so isVisible would be false for its children;
    // isVisibleTo asks whether the panel would appear along with the form.
    EXPECT_TRUE(form.Panel_GroundDescription->isVisibleTo(&form));
    EXPECT_FALSE(form.cbx_OverwriteUser->isEnabled());
    form.cbx_CreateGDesc->setChecked(true);
    EXPECT_EQ(form.LBHelp->text(), GetResString(10470));
    EXPECT_TRUE(form.cbx_OverwriteUser->isEnabled());
    form.cbx_CreateGDesc->setChecked(false);
    EXPECT_EQ(form.LBHelp->text(), GetResString(10410));
    EXPECT_FALSE(form.cbx_OverwriteUser->isEnabled());
    EXPECT_EQ(FormulaRunProgressText(2, 5, QStringLiteral("B 1")), QStringLiteral("(2 from 5) B 1"));
    form.Finalize();
}
