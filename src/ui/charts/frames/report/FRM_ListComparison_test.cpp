/*
 * Drives the three list-comparison frames with typed keys and clicks against a small measurement
 * description built in memory, and checks what they write to the report objects. Every test first
 * puts values into the model, then opens a frame on it, which tests the filling, and then acts as
 * the user to test the way back. Codes() is read after the steps and holds the change codes posted
 * since its last reading, so a step that posts twice or not at all shows up. The choosers and
 * messages are replaced by lambdas, so no dialog opens.
 */
#include "ui/charts/frames/report/FRM_ListComparison.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_Report.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

// "WAS" with the programmes P2 and P1, the group G1 with the lists L1 (an
// entry for ARS) and L2, and the group G2 without lists; "SOIL" without
// groups.
class ListComparisonFrames : public FrameBench {
protected:
    // Comparison is a plain pointer into the tree Root owns. Root has to stay declared before
    // Comparison, because members are initialised in the order of their declaration and Comparison
    // is read from Root.
    ListComparisonFrames()
        : Description(TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>()),
          Root(TY_Quarvo::CreateRoot<TYClass_DrawReport>()), Comparison(Root->Report()->ListComparison())
    {
        for (const char* name : {"WAS", "SOIL"}) {
            auto* type = Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
            type->SetDescriptor(QString::fromLatin1(name));
            if (QByteArray(name) != "WAS") continue;
            // P2 goes in before P1 on purpose: the programme list is expected to show P1 before
            // P2, which the order of insertion alone would not give.
            for (const char* p : {"P2", "P1"})
                type->MesPrograms()->AddClassToCollection<TYClass_MesProgram>()->SetName(
                    QString::fromLatin1(p));
            for (const char* g : {"G1", "G2"}) {
                auto* group = type->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
                group->SetGroupName(QString::fromLatin1(g));
                if (QByteArray(g) != "G1") continue;
                for (const char* l : {"L1", "L2"}) {
                    auto* list = group->CompLists()->AddClassToCollection<TYClass_CompList>();
                    list->SetListName(QString::fromLatin1(l));
                    // L2 stays empty, which makes it the list for the "not available" cases.
                    if (QByteArray(l) == "L1")
                        list->CompListFields()->AddClassToCollection<TYClass_CompListField>()->SetFieldName(
                            QStringLiteral("ARS"));
                }
            }
        }
    }
    TYClass_ListComparisonBase* Base() const { return Comparison->Base(); }
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object)
    {
        // Opens a frame the way the tests need it: bound to the object first, then filled from it,
        // then shown so that it can take focus and keys.
        auto f = std::make_unique<F>();
        // The frame for automatic parameters has no Description member, so the assignment must be
        // dropped at compile time; a plain if would not compile for that type.
        if constexpr (!std::is_same_v<F, TYFRM_ListComparisonAutoParams>)
            f->Description = [this] { return Description.get(); };
        f->SetPropertyClassObject(Object, &Host);
        f->SetupEdits();
        f->show();
        // Reading the codes here discards whatever the opening posted, so the first check in a
        // test sees the user's steps alone.
        Codes();
        return f;
    }
    // Replaces the text of an editable combo box and confirms it with Return, as a user would. The
    // box must be editable, since lineEdit() is null otherwise.
    static void Choose(QComboBox* Box, const QString& Text)
    {
        Box->setFocus();
        Box->lineEdit()->selectAll();
        QTest::keyClicks(Box->lineEdit(), Text);
        QTest::keyClick(Box->lineEdit(), Qt::Key_Return);
    }

    QuarvoPtr<TYClass_MeasurementDescription> Description;
    QuarvoPtr<TYClass_DrawReport> Root;
    TYClass_ListComparison* Comparison;
};

TEST_F(ListComparisonFrames, DataTypeGroupAndListCascade)
{
    // Set before the frame opens, so the first checks below cover the filling from stored values,
    // with L2 chosen although it is not the first list.
    Base()->SetDataType(QStringLiteral("WAS"));
    Base()->SetListGroup(QStringLiteral("G1"));
    Base()->SetListname(QStringLiteral("L2"));
    auto f = Frame<TYFRM_ListComparison>(Comparison);
    EXPECT_EQ(Items(f->CBx_GroupList), (QStringList{"G1", "G2"}));
    EXPECT_EQ(Items(f->CBx_List), (QStringList{"L1", "L2"}));
    EXPECT_EQ(f->CBx_List->currentText(), QStringLiteral("L2"));

    // A group without lists empties the list; a group with lists takes its first.
    Choose(f->CBx_GroupList, QStringLiteral("G2"));
    EXPECT_EQ(Base()->ListGroup(), QStringLiteral("G2"));
    EXPECT_EQ(Base()->Listname(), QString());
    EXPECT_EQ(f->CBx_List->count(), 0);
    // Group and list both changed, yet one user action posts one code.
    EXPECT_EQ(Codes(), CodeList{203});
    Choose(f->CBx_GroupList, QStringLiteral("G1"));
    EXPECT_EQ(Base()->Listname(), QStringLiteral("L1"));
    EXPECT_EQ(Codes(), CodeList{203});
    Choose(f->CBx_List, QStringLiteral("L2"));
    EXPECT_EQ(Base()->Listname(), QStringLiteral("L2"));
    EXPECT_EQ(Codes(), CodeList{203});

    // Another data type discards group and list.
    f->ChooseDataType = [](QString& D) {
        // The chooser answers with a display text; the key is the part in brackets, so "Soil
        // [SOIL]" has to be stored as "SOIL".
        D = QStringLiteral("Soil [SOIL]");
        return true;
    };
    f->EDTable->Button()->click();
    EXPECT_EQ(Base()->DataType(), QStringLiteral("SOIL"));
    EXPECT_EQ(Base()->ListGroup(), QString());
    EXPECT_EQ(Base()->Listname(), QString());
    // SOIL has no groups, so both boxes end up empty and not just unselected.
    EXPECT_EQ(f->CBx_GroupList->count(), 0);
    EXPECT_EQ(f->CBx_List->count(), 0);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ListComparisonFrames, ProgrammeListOffersAllParametersFirst)
{
    Base()->SetDataType(QStringLiteral("WAS"));
    Base()->SetParameterSourceType(pms_Auto);
    Base()->SetParameterSource(QStringLiteral("P2"));
    auto f = Frame<TYFRM_ListComparison>(Comparison);
    const QString all = QLatin1Char('<') + GetResString(6367) + QLatin1Char('>');
    EXPECT_EQ(Items(f->Cbx_Messprogramm), (QStringList{all, "P1", "P2"}));
    // Index 0 is the entry for all parameters and P1 is 1, so the stored P2 is found at 2.
    EXPECT_EQ(f->Cbx_Messprogramm->currentIndex(), 2);
    f->Cbx_Messprogramm->setCurrentIndex(0);
    // The first entry stands for an empty source; its visible text in angle brackets must not
    // reach the model.
    EXPECT_EQ(Base()->ParameterSource(), QString());
    f->Cbx_Messprogramm->setCurrentIndex(1);
    EXPECT_EQ(Base()->ParameterSource(), QStringLiteral("P1"));
    EXPECT_EQ(Codes(), (CodeList{203, 203}));

    Click(f->RB_Manuell);
    EXPECT_EQ(Base()->ParameterSourceType(), pms_Manuell);
    // The programme applies to automatic parameters, so the box is locked as long as the manual
    // ones are chosen.
    EXPECT_FALSE(f->Cbx_Messprogramm->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
    // The tree below the node then shows the manual parameters.
    EXPECT_EQ(Comparison->TreeChildren().back(), Comparison->ManualParams());
    Click(f->RB_Auto);
    EXPECT_TRUE(f->Cbx_Messprogramm->isEnabled());
    EXPECT_EQ(Comparison->TreeChildren().back(), Comparison->AutoParams());
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ListComparisonFrames, ParameterStatusLooksTheKeyUpInTheList)
{
    TYClass_ListComparisonParam* param = Comparison->ManualParams()->AddParam(QStringLiteral("WAS:ARS"));
    struct Case {
        const char* What;
        const char* Group;
        const char* List;
        const char* Parameter;
        TListComparisonStatus Status;
        quint32 Text;
        bool Navy;
    };
    // Text is a resource number, with 0 for an empty label. "WAS:ARS" and "ARS" must both find the
    // field ARS, so the part before the colon does not take part in the lookup.
    const Case cases[] = {
        {"no list chosen", "G1", "", "WAS:ARS", TListComparisonStatus::BaseUndefined, 3368, false},
        {"the entry after the colon", "G1", "L1", "WAS:ARS", TListComparisonStatus::Available, 3718, true},
        {"a list without the entry", "G1", "L2", "WAS:ARS", TListComparisonStatus::NotAvailable, 3719, false},
        {"a plain field name", "G1", "L1", "ARS", TListComparisonStatus::Available, 3718, true},
        {"no parameter", "G1", "L1", "", TListComparisonStatus::None, 0, true},
    };
    Base()->SetDataType(QStringLiteral("WAS"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Base()->SetListGroup(QString::fromLatin1(c.Group));
        Base()->SetListname(QString::fromLatin1(c.List));
        param->SetParameterName(QString::fromLatin1(c.Parameter));
        // A new frame for each case, so the status comes from the filling and not from an earlier
        // case.
        auto f = Frame<TYFRM_ListComparisonParam>(param);
        EXPECT_EQ(f->Status(), c.Status);
        EXPECT_EQ(f->LB6->text(), c.Text ? GetResString(c.Text) : QString());
        // An empty label has no colour worth checking, so the Navy value of the last case is not
        // compared.
        if (c.Text) EXPECT_EQ(ChartLabelIsNavy(f->LB6), c.Navy);
    }
}

TEST_F(ListComparisonFrames, ParameterChooserNeedsACompleteBase)
{
    TYClass_ListComparisonParam* param = Comparison->ManualParams()->AddParam(QString());
    // With the data type alone the base is incomplete: group and list are still missing.
    Base()->SetDataType(QStringLiteral("WAS"));
    auto f = Frame<TYFRM_ListComparisonParam>(param);
    QStringList messages;
    int chosen = 0;
    f->ShowMessage = [&](const QString& Text, const QString&) { messages << Text; };
    f->ChooseParameter = [&](QString& Key) {
        ++chosen;
        Key = QStringLiteral("Arsen [WAS:ARS]");
        return true;
    };
    f->EDParam->Button()->click();
    EXPECT_EQ(messages, QStringList{GetResString(3368)});
    // The message replaces the chooser; it must not open after it, and nothing may be posted.
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(Codes(), CodeList{});

    // The base is completed while the frame is open, so the next click must look at the current
    // base and not at what was there on opening.
    Base()->SetListGroup(QStringLiteral("G1"));
    Base()->SetListname(QStringLiteral("L1"));
    f->EDParam->Button()->click();
    EXPECT_EQ(param->ParameterName(), QStringLiteral("WAS:ARS"));
    EXPECT_EQ(f->Status(), TListComparisonStatus::Available);
    EXPECT_EQ(Codes(), CodeList{203});

    // A typed key without brackets is kept, trimmed.
    f->EDParam->setFocus();
    f->EDParam->selectAll();
    QTest::keyClicks(f->EDParam, QStringLiteral(" WAS:PB "));
    QTest::keyClick(f->EDParam, Qt::Key_Return);
    EXPECT_EQ(param->ParameterName(), QStringLiteral("WAS:PB"));
    // L1 holds just ARS, so the key WAS:PB is stored all the same but reported as not available.
    EXPECT_EQ(f->Status(), TListComparisonStatus::NotAvailable);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ListComparisonFrames, SensitivityAndDisplayOptions)
{
    TYClass_ListComparisonAutoParams* autoParams = Comparison->AutoParams();
    autoParams->SetStoredViewOptListParam(TListCmpViewOpt(5));  // no button: "only when exceeding"
    auto f = Frame<TYFRM_ListComparisonAutoParams>(autoParams);
    EXPECT_TRUE(f->RB1->isChecked());
    // Showing a fallback button must not write it back: the stored 5 stays until the user clicks.
    EXPECT_EQ(autoParams->GetPVByte(3), 5);
    f->SpinSens->setFocus();
    f->SpinSens->selectAll();
    QTest::keyClicks(f->SpinSens, QStringLiteral("150"));
    // Typing 150 ends at 100, the upper limit of the sensitivity.
    EXPECT_EQ(autoParams->Sensitivity(), 100);
    Click(f->RB2);
    EXPECT_EQ(autoParams->ViewOptListParam(), lcmpAll);
    Click(f->RB4);
    EXPECT_EQ(autoParams->ViewOptNILParam(), lcmpNoDisplayNILParam);
    // The two pairs exclude only their own partner.
    EXPECT_TRUE(f->RB2->isChecked());
    // The number of codes is left open, since the three typed digits may post more than once; each
    // one posted must be 203.
    for (quint16 c : Codes())
        EXPECT_EQ(c, 203);
}

}  // namespace
