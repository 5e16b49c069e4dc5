// The fixture of the grain-size tests: the classes registered, the message
// texts installed, a fixed clock, and builders of the published and the
// demo analyses.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

inline QDateTime FixedGrainNow()
{
    return QDateTime(QDate(2024, 3, 1), QTime(10, 15, 59));
}

class GrainTest : public ::testing::Test {
protected:
    GrainTest()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGrainsizeClasses);
        RegisterQuarvoCoreClasses();
        FPreviousNow = SetQuarvoNowFunction(&FixedGrainNow);
        FreeQuarvoGrainConfiguration();
    }
    ~GrainTest() override
    {
        FreeQuarvoGrainConfiguration();
        SetQuarvoNowFunction(FPreviousNow);
    }

    // A sieving of the diameters (coarsest first, the pan 0 last) with the
    // residues; the dry weight is their sum unless given.
    static void FillSieving(TYClass_GrainFilterAnalysis& ASieving, std::initializer_list<double> ADiameters,
                            std::initializer_list<double> AResidues, double AProbeWeight = -1)
    {
        ASieving.Filters()->FreeAll();
        auto d = ADiameters.begin();
        double sum = 0;
        for (auto r = AResidues.begin(); r != AResidues.end() && d != ADiameters.end(); ++r, ++d) {
            ASieving.Filters()->AddFilter(*d, *r);
            sum += *r;
        }
        const double probe = AProbeWeight < 0 ? sum : AProbeWeight;
        ASieving.SetProbeWeight(probe);
        ASieving.SetNetWeight(probe);
    }

    // The published sieve evaluation: 13 sieves and the pan of 9500 g.
    static QuarvoPtr<TYClass_GrainMain> PublishedSieving()
    {
        auto main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        main->SetAnalysisType(an_Filter);
        FillSieving(*main->FilterAnalysis(), {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.4, 0.25, 0.125, 0.063, 0},
                    {0, 293, 307, 484, 766, 1311, 1569, 1912, 588, 1163, 897, 180, 30});
        main->FilterAnalysis()->RecalcFilterData();
        return main;
    }

    // A curve of the given (diameter, passing) points in GrainCalcs.
    static void FillCurve(TYClass_GrainCalcs& ACalcs,
                          std::initializer_list<std::pair<double, double>> APoints)
    {
        ACalcs.ClearValues();
        ACalcs.UseSetup(nullptr);
        for (const auto& [d, p] : APoints)
            ACalcs.AddValue(d, p);
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;

private:
    TQuarvoNowFunction FPreviousNow = nullptr;
};
