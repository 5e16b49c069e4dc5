#include "core/TY_ValidInfo.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

using StructureRulesTest = TablesFixture;

TEST_F(StructureRulesTest, DetectionLimitRuleInThreeBits)
{
    auto f = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
    const struct {
        quint32 Options;
        TCalcFormulaDTL Read;
    } reads[] = {
        {(1u << 7) | (1u << 11) | (1u << 13), cfdtl_Zero},
        {(1u << 11) | (1u << 13), cfdtl_Minimum},
        {1u << 13, cfdtl_Value},
        {1u << 2, cfdtl_Maximum},
    };
    for (const auto& r : reads) {
        f->SetOptions(r.Options);
        EXPECT_EQ(f->DTLType(), r.Read) << r.Options;
    }
    f->SetOptions((1u << 2) | (1u << 7) | (1u << 11) | (1u << 13));
    f->SetDTLType(cfdtl_Maximum);
    EXPECT_EQ(f->Options(), 1u << 2);
    EXPECT_TRUE(f->Active());
    f->SetOptions(0);
    f->SetDTLType(cfdtl_Value);
    EXPECT_EQ(f->Options(), 1u << 13);
    f->SetDTLType(cfdtl_Zero);
    EXPECT_EQ(f->Options(), 1u << 7);
}

TEST_F(StructureRulesTest, FormulaDestinationsAndUnitSystemFormulas)
{
    auto formulas = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    auto add = [&](const char* destination) {
        auto* f = formulas->AddClassToCollection<TYClass_CalcFormula>();
        f->SetName(QString::fromLatin1(destination));
        f->SetDestination(QString::fromLatin1(destination));
        return f;
    };
    add("DEPTH");
    add("RATE")->FPSUnits = true;
    add("LEVEL");
    EXPECT_TRUE(formulas->HasFieldDestination(QStringLiteral("depth")));
    EXPECT_TRUE(formulas->HasFieldDestination(QStringLiteral("RATE")));
    EXPECT_FALSE(formulas->HasFieldDestination(QStringLiteral("DEPT")));
    EXPECT_EQ(formulas->Formula(0)->GetUserClassName(), QStringLiteral("DEPTH"));

    // The mark is run-time only: a stored formula never carries it.
    auto loaded = StreamCopy(*formulas);
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_FALSE(loaded->Formula(1)->FPSUnits);
    QuarvoPtr<TY_Quarvo> copy = formulas->CreateCopy();
    EXPECT_TRUE(static_cast<TYClass_CalcFormulas*>(copy.get())->Formula(1)->FPSUnits) << "a copy keeps it";

    formulas->RemoveFPSFormulas();
    ASSERT_EQ(formulas->Count(), 2);
    EXPECT_FALSE(formulas->HasFieldDestination(QStringLiteral("RATE")));
    EXPECT_EQ(formulas->Formula(1)->Destination(), QStringLiteral("LEVEL"));
}

TEST_F(StructureRulesTest, PlausibilityRulesRefuseEmptyAndRepeatedNames)
{
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    auto add = [&](const char* name, const char* formula) {
        auto* p = rules->AddClassToCollection<TYClass_Plausibility>();
        p->SetName(QString::fromLatin1(name));
        p->SetFormula(QString::fromLatin1(formula));
        return p;
    };
    TYClass_Plausibility* first = add("Ab", "$A$ > 0");
    TYClass_Plausibility* unnamed = add("", "$A$ > 0");
    TYClass_Plausibility* noCondition = add("Empty", "");
    const struct {
        TYClass_Plausibility* Rule;
        qint32 Error;
    } cases[] = {{first, 0}, {unnamed, 7042}, {noCondition, 6065}};
    for (const auto& c : cases) {
        TTY_ValidInfo info;
        EXPECT_EQ(c.Rule->ClassIsValid(nullptr, info), c.Error == 0) << c.Error;
        if (c.Error == 0) continue;
        EXPECT_EQ(info.ErrorNumber, c.Error);
        EXPECT_EQ(info.InvalidClass, c.Rule);
        EXPECT_FALSE(info.ErrorMessage.isEmpty());
    }
    add("aB", "$B$ > 0");
    TTY_ValidInfo twice;
    EXPECT_FALSE(first->ClassIsValid(nullptr, twice));
    EXPECT_EQ(twice.ErrorNumber, 1644);

    EXPECT_FALSE(rules->HasActivePlausi());
    first->SetPlausiEnabled(true);
    first->SetPlausiMode(pm_UnPlausible);
    first->SetPlausiType(pt_RecordReadOnly);
    first->SetMessageMacro(QStringLiteral("A is $A$"));
    EXPECT_TRUE(rules->HasActivePlausi());
    auto loaded = StreamCopy(*rules);
    ASSERT_EQ(loaded->Count(), 4);
    EXPECT_EQ(loaded->Plausibility(0)->PlausiMode(), pm_UnPlausible);
    EXPECT_EQ(loaded->Plausibility(0)->PlausiType(), pt_RecordReadOnly);
    EXPECT_EQ(loaded->Plausibility(0)->MessageMacro(), QStringLiteral("A is $A$"));
    EXPECT_TRUE(loaded->HasActivePlausi());
}

TEST_F(StructureRulesTest, NamesAndImagesOfDependenciesScannerAndMasks)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDependencyDefs>();
    auto* def = defs->AddClassToCollection<TYClass_FieldDependencyDef>();
    EXPECT_EQ(def->GetUserClassName(), QStringLiteral("Dependency"));
    def->SetName(QStringLiteral("Soil and colour"));
    EXPECT_EQ(def->GetUserClassName(), QStringLiteral("Soil and colour"));
    EXPECT_EQ(def->GetImageIndex(), 58);
    EXPECT_EQ(defs->GetImageIndex(), 58);
    EXPECT_EQ(def->FieldDependencies()->GetUserClassName(), QStringLiteral("Data fields"));
    EXPECT_EQ(def->FieldDependencies()->GetImageIndex(), 132);
    auto* first = def->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>();
    EXPECT_EQ(first->GetUserClassName(), QStringLiteral("Data field"));
    EXPECT_EQ(first->GetImageIndex(), 110);
    first->SetFieldName(QStringLiteral("SOIL"));
    def->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>()->SetFieldName(
        QStringLiteral("COLOUR"));
    QStringList chain{QStringLiteral("stale")};
    def->GetFieldNames(chain);
    EXPECT_EQ(chain, (QStringList{QStringLiteral("SOIL"), QStringLiteral("COLOUR")}));
    auto loaded = StreamCopy(*defs);
    loaded->DependencyDef(0)->GetFieldNames(chain);
    EXPECT_EQ(chain, (QStringList{QStringLiteral("SOIL"), QStringLiteral("COLOUR")}));

    auto scan = TY_Quarvo::CreateRoot<TYClass_CodeScanConfig>();
    EXPECT_EQ(scan->GetUserClassName(), QStringLiteral("Code-scanner configuration"));
    scan->SetNewRecordSelectField(QStringLiteral("SAMPLE"));
    scan->SetNewRecordComplete(true);
    auto scanLoaded = StreamCopy(*scan);
    EXPECT_EQ(scanLoaded->NewRecordSelectField(), QStringLiteral("SAMPLE"));
    EXPECT_TRUE(scanLoaded->NewRecordComplete());
    ASSERT_NE(scanLoaded->Formulas(), nullptr);

    auto masks = TY_Quarvo::CreateRoot<TYClass_InputMasksRef>();
    EXPECT_EQ(masks->GetUserClassName(), QStringLiteral("Input forms"));
    EXPECT_EQ(masks->GetImageIndex(), 477);
    EXPECT_EQ(masks->Count(), 0);
}

}  // namespace
