// The list comparison's definition: parameters by hand or from a programme,
// the settings that reach the generated parameters, the legacy default and
// the tree of its result fields.
#include "graphics/reports/TYClass_ListComparison.h"

#include "core/TY_QuarvoTree.h"
#include "graphics/reports/ReportsTestSupport_test.h"

namespace {

// The fixture hangs a comparison under a test element that supplies the fields. Each test builds a
// fresh pair, so settings made in one test never reach another.
class ListComparisonDefinition : public ReportsTest {
protected:
    ListComparisonDefinition()
    {
        Element = TY_Quarvo::CreateRoot<TYTest_ReportElement>();
        // The key is the data type, a bar and the programme, with nothing after the bar when no
        // programme is set. D1 alone therefore lists PH, NOTE and CL, while D1 with Prog lists
        // only CL.
        Element->Fields[QStringLiteral("D1|")] = QStringList{"PH", "NOTE", "CL"};
        Element->Fields[QStringLiteral("D1|Prog")] = QStringList{"CL"};
        // NOTE counts as text, so it has to drop out of the generated parameters: three fields go
        // in and two come out.
        Element->TextFields = QStringList{"NOTE"};
        Comparison = TY_Quarvo::CreateRoot<TYClass_ListComparison>();
        // Both objects are created as roots, so the link upwards is set by hand. Without it the
        // comparison finds no element to ask for fields.
        Comparison->ParentQuarvo = Element.get();
    }
    // Reduces a list to its names in stored order, so that one comparison checks count, order and
    // content together.
    static QStringList Names(const TYClass_ListComparisonManualParams& AParams)
    {
        QStringList names;
        for (int i = 0; i < AParams.Count(); ++i)
            names << AParams.ParamAt(i)->ParameterName();
        return names;
    }

    QuarvoPtr<TYTest_ReportElement> Element;
    QuarvoPtr<TYClass_ListComparison> Comparison;
};

TEST_F(ListComparisonDefinition, ANewBaseTakesProgrammesAnOldOneKeepsItsParameters)
{
    EXPECT_EQ(Comparison->Base()->ParameterSourceType(), pms_Auto);
    auto legacy = TY_Quarvo::CreateRoot<TYTest_LegacyListBase>();
    legacy->SetDataType(QStringLiteral("D1"));
    // The legacy object is written to a stream and read back as the current base class. The result
    // must be manual although a new base starts as automatic, otherwise old reports would lose the
    // parameters entered by hand.
    auto loaded = ThroughStream<TYClass_ListComparisonBase>(*legacy);
    EXPECT_EQ(loaded->ParameterSourceType(), pms_Manuell);
    EXPECT_EQ(loaded->DataType(), QStringLiteral("D1"));
    // A stored automatic base stays automatic.
    EXPECT_EQ(ThroughStream<TYClass_ListComparisonBase>(*Comparison->Base())->ParameterSourceType(),
              pms_Auto);

    // A parameter created alone shows the defaults: full sensitivity, every view option open, and
    // -1 as the run-time limit until one is assigned.
    auto param = TY_Quarvo::CreateRoot<TYClass_ListComparisonParam>();
    EXPECT_EQ(param->Sensitivity(), 100);
    EXPECT_EQ(param->ViewOptListParam(), lcmpAll);
    EXPECT_EQ(param->ViewOptNILParam(), lcmpDisplayNILParam);
    EXPECT_EQ(param->RunTimeValues().ListValue, -1);
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_ListComparisonAutoParams>()->Sensitivity(), 100);
}

TEST_F(ListComparisonDefinition, BaseIsDefinedOnlyWithTypeGroupAndList)
{
    struct Case {
        const char* Type;
        const char* Group;
        const char* List;
        bool Defined;
    };
    // The first case is complete and each of the others lacks exactly one part, so every part is
    // shown to be required. One base serves all cases, which is why each round sets all three
    // values again.
    for (const Case& c : {Case{"D1", "G", "L", true}, Case{"D1", "G", "", false}, Case{"", "G", "L", false},
                          Case{"D1", "", "L", false}}) {
        TYClass_ListComparisonBase& base = *Comparison->Base();
        base.SetDataType(QString::fromLatin1(c.Type));
        base.SetListGroup(QString::fromLatin1(c.Group));
        base.SetListname(QString::fromLatin1(c.List));
        EXPECT_EQ(base.BaseDefined(), c.Defined) << c.Type << "/" << c.Group << "/" << c.List;
    }
}

TEST_F(ListComparisonDefinition, AutomaticParametersComeFromTheElementWithTheSettings)
{
    TYClass_ListComparisonAutoParams& settings = *Comparison->AutoParams();
    // No data type: nothing, and what was generated before goes.
    settings.Params()->AddParam(QStringLiteral("OLD:X"));
    Comparison->CheckAutoParams();
    EXPECT_EQ(settings.Params()->Count(), 0);

    Comparison->Base()->SetDataType(QStringLiteral("D1"));
    // The settings are changed before the check, because generation copies them into the
    // parameters: 80 and the hidden NIL option must show up in Param(0) below.
    settings.SetSensitivity(80);
    settings.SetViewOptNILParam(lcmpNoDisplayNILParam);
    Comparison->CheckAutoParams();
    EXPECT_EQ(Names(*settings.Params()), (QStringList{"D1:PH", "D1:CL"})) << "numeric fields only";
    EXPECT_EQ(Comparison->GetParams(), settings.Params());
    EXPECT_EQ(Comparison->ParamCount(), 2);
    const TListComparisonParam& first = Comparison->Param(0);
    EXPECT_EQ(first.ParameterName, QStringLiteral("D1:PH"));
    EXPECT_EQ(first.Sensitivity, 80);
    EXPECT_EQ(first.ViewOptNILParam, lcmpNoDisplayNILParam);
    EXPECT_EQ(first.ListValue, -1);

    // Naming a programme switches the lookup from "D1|" to "D1|Prog". The new list replaces the
    // old one instead of adding to it, so only D1:CL is left.
    Comparison->Base()->SetParameterSource(QStringLiteral("Prog"));
    Comparison->CheckAutoParams();
    EXPECT_EQ(Names(*settings.Params()), QStringList{"D1:CL"}) << "the programme's fields";

    // A view option set on the settings reaches every generated parameter,
    // never the hand-entered ones.
    Comparison->ManualParams()->AddParam(QStringLiteral("D1:PH"));
    // No check runs between this call and the expectations, so the setter itself has to pass the
    // option on to the parameters that already exist.
    settings.SetViewOptListParam(lcmpExceeding_only);
    EXPECT_EQ(settings.Params()->ParamAt(0)->ViewOptListParam(), lcmpExceeding_only);
    EXPECT_EQ(Comparison->ManualParams()->ParamAt(0)->ViewOptListParam(), lcmpAll);

    // With manual parameters nothing is generated or freed.
    Comparison->Base()->SetParameterSourceType(pms_Manuell);
    Comparison->CheckAutoParams();
    EXPECT_EQ(Names(*settings.Params()), QStringList{"D1:CL"});
    EXPECT_EQ(Comparison->GetParams(), Comparison->ManualParams());
    EXPECT_EQ(Comparison->Param(0).ParameterName, QStringLiteral("D1:PH"));
    // The run-time limit is the comparison's, a stored value its parameter's.
    Comparison->Param(0).ListValue = 10;
    // Changing the stored parameter after the limit was set shows that Param(0) picks up the new
    // sensitivity of 50 without resetting the limit of 10.
    Comparison->ManualParams()->ParamAt(0)->SetSensitivity(50);
    EXPECT_EQ(Comparison->Param(0).ListValue, 10);
    EXPECT_EQ(Comparison->Param(0).Sensitivity, 50);

    // Without an element above there is nothing to list.
    auto alone = TY_Quarvo::CreateRoot<TYClass_ListComparison>();
    alone->Base()->SetDataType(QStringLiteral("D1"));
    alone->CheckAutoParams();
    EXPECT_EQ(alone->ParamCount(), 0);
}

TEST_F(ListComparisonDefinition, NamesTreeAndResultFields)
{
    Texts.Set(6157, QStringLiteral("Parameter"));
    Texts.Set(6186, QStringLiteral("List comparison"));
    // A parameter without a name falls back to the general text 6157; once it has a name, that
    // name takes over.
    TYClass_ListComparisonParam* param = Comparison->ManualParams()->AddParam(QString());
    EXPECT_EQ(param->GetUserClassName(), QStringLiteral("Parameter"));
    param->SetParameterName(QStringLiteral("D1:PH"));
    EXPECT_EQ(param->GetUserClassName(), QStringLiteral("UI D1:PH"));
    // This parameter has no element above it, so its name comes back unchanged, whereas the one
    // inside the comparison gets the "UI " form.
    auto alone = TY_Quarvo::CreateRoot<TYClass_ListComparisonParam>();
    alone->SetParameterName(QStringLiteral("D1:PH"));
    EXPECT_EQ(alone->GetUIMesParamName(), QStringLiteral("D1:PH"));

    // The tree: automatic settings or the hand-entered list.
    EXPECT_EQ(Comparison->TreeChildren(),
              (std::vector<TY_Quarvo*>{Comparison->Base(), Comparison->AutoParams()}));
    // Switching the source swaps only the second child. The base stays first, since the switch
    // itself is one of its settings.
    Comparison->Base()->SetParameterSourceType(pms_Manuell);
    EXPECT_EQ(Comparison->TreeChildren(),
              (std::vector<TY_Quarvo*>{Comparison->Base(), Comparison->ManualParams()}));

    // The result fields ordered by their caption, after the sample fields.
    Texts.Set(3709, QStringLiteral("List comparison results"));
    // The captions run against the field order: field 0 gets c20, field 1 gets c19 and field 10
    // gets c10. A tree that merely kept the field order would fail, and two digits each make text
    // order equal number order.
    for (int i = 0; i < kListComparisonCalcFieldCount; ++i)
        Texts.Set(quint16(kListComparisonCalcFields[i].Caption),
                  QStringLiteral("c%1").arg(20 - i, 2, 10, QLatin1Char('0')));
    Texts.Set(6153, QStringLiteral("Sampling"));
    Comparison->Base()->SetDataType(QStringLiteral("D1"));
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Comparison->BuildListComparisonParameters(tree.get());
    // The count is asserted, not just expected, because the lines below dereference the node.
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    const TYClass_QuarvoTreeNode* root = tree->GetItems()->Node(0);
    EXPECT_EQ(root->Text(), QStringLiteral("List comparison results   [CALCPARS]"));
    EXPECT_EQ(root->GetImageIndex(), 131);
    // The three sample fields take nodes 0 to 2 and keep their place whatever their captions are,
    // so the sorted result fields start at node 3.
    ASSERT_EQ(root->GetItems()->NodeCount(), 3 + kListComparisonCalcFieldCount);
    EXPECT_EQ(root->GetItems()->Node(0)->Text(), QStringLiteral("Sampling   [D1:SMPNAME]"));
    EXPECT_TRUE(root->GetItems()->Node(2)->Text().endsWith(QStringLiteral("[D1:SMPTIME]")));
    // Captions c20 down to c10 were given in field order: the last field comes first.
    EXPECT_EQ(root->GetItems()->Node(3)->Text(), QStringLiteral("c10   [%MESPARAMUNIT]"));
    EXPECT_EQ(root->GetItems()->Node(3)->GetImageIndex(), 46);
    // Field 0 carries the highest caption, c20, and so ends at node 3 + 10 = 13.
    EXPECT_EQ(root->GetItems()->Node(13)->Text(), QStringLiteral("c20   [%MESPARAMLONG]"));
}

}  // namespace
