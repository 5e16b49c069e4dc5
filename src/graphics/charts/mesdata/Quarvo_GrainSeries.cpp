/*
 * Restores the grain-size analysis stored as text with a sample and draws its curve, areas, poly
 * curve and legend texts from it. MakeGrainSerie loads the sample's data into the list,
 * GetGrainMain turns the cached text into an analysis made by a factory, and the results are
 * copied out before that analysis is freed. The factory is one object shared by the whole program,
 * which SetGrainAnalysisFactory replaces. Failures inside the restoring and drawing steps end as a
 * null result or an early end, not as an exception to the caller.
 */
#include "graphics/charts/mesdata/Quarvo_GrainSeries.h"

#include "core/EQuarvoError.h"
#include "core/TSVO_TransOpt.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"

namespace {

// The grain-size analysis behind the charts' interface.
class TGrainMainAnalysis : public IGrainAnalysis {
public:
    // A failed load leaves FMain null and becomes an exception that carries the reader's message;
    // GetGrainMain catches it and returns null.
    void LoadFromClassXML(const QString& AXML) override
    {
        QString problem;
        FMain = LoadGrainMainFromText(AXML, &problem);
        if (!FMain) throw EQuarvoError::CreateStr(problem);
    }
    const TYClass_GrainConfCurveAreas* CurveAreas() const override
    {
        // The pointer belongs to FMain's chart setup, so it holds only as long as this analysis
        // lives and loads no other text.
        return FMain ? FMain->GrainChartSetup()->CurveAreas() : nullptr;
    }
    const TYClass_PolyCurve* PolyCurve() const override
    {
        return FMain ? FMain->GrainChartSetup()->PolyCurve() : nullptr;
    }
    void GetMessVals(TYClass_Table& AResult, bool ADrawSum) const override
    {
        if (FMain) FMain->GetMessVals(&AResult, ADrawSum);
    }
    void FillLegendMacros(TYClass_LegendMacros& AMacros) const override
    {
        if (!FMain) return;
        QStringList texts;
        // A null macro still gets an empty text, so that index m means the same macro in both
        // lists when the texts are written back.
        for (int m = 0; m < AMacros.Count(); ++m)
            texts << (AMacros.MacroAt(m) ? AMacros.MacroAt(m)->LegendText : QString());
        // No table is passed, so this call is made for its effect on FMain alone, ahead of the two
        // steps that fill the texts.
        FMain->GetMessVals(nullptr, true);
        FMain->GrainCalcs()->CalculateLegendMacros(texts);
        FMain->CalculateLegendMacros(texts);
        for (int m = 0; m < AMacros.Count(); ++m)
            if (TYClass_LegendMacro* macro = AMacros.MacroAt(m)) macro->LegendText = texts[m];
    }

private:
    QuarvoPtr<TYClass_GrainMain> FMain;
};

// The static is built on first use, so other static objects may ask for the factory during their
// own construction.
TGrainAnalysisFactory& Factory()
{
    static TGrainAnalysisFactory factory = [] { return std::make_unique<TGrainMainAnalysis>(); };
    return factory;
}

// Reads what the list has already cached and loads nothing itself. The table stays the property of
// the list; a gap at any step gives null.
const TYClass_Table* LoadedGrainTable(const TYClass_MesdataInvidList& AList, const QString& AINVID)
{
    const TYClass_DBData_Measurements* data = AList.GetInvidMesdataData(AINVID);
    const TYClass_DBData_DataType* loaded =
        data && data->DBData_DataTypes() ? data->DBData_DataTypes()->FindLoadedMesdataDataType(kGrainDataType)
                                         : nullptr;
    return loaded ? loaded->LoadedDataTypeTable() : nullptr;
}

}  // namespace

const TGrainAnalysisFactory& GrainAnalysisFactory()
{
    // The reference is to the shared object itself. As a default argument it is evaluated at each
    // call, so a newly installed factory serves from the next call on.
    return Factory();
}

void SetGrainAnalysisFactory(TGrainAnalysisFactory AFactory)
{
    Factory() = std::move(AFactory);
}

std::unique_ptr<IGrainAnalysis> GetGrainMain(const TYClass_MesdataInvidList& AList, const QString& AINVID,
                                             int AFieldIndex, const TGrainAnalysisFactory& AFactory)
{
    try {
        const TYClass_Table* table = LoadedGrainTable(AList, AINVID);
        // A field that FindFieldIndex did not find arrives here as -1 and ends the attempt before
        // a record is read.
        if (!AFactory || !table || table->GetRecordCount() == 0 || AFieldIndex < 0) return nullptr;
        const QString text = table->GetRecord(0)->GetValue(AFieldIndex);
        if (text.trimmed().isEmpty()) return nullptr;
        std::unique_ptr<IGrainAnalysis> analysis = AFactory();
        if (!analysis) return nullptr;
        analysis->LoadFromClassXML(text);
        return analysis;
    } catch (const std::exception&) {
        // A text that is no analysis restores none; the half-loaded one is freed.
        return nullptr;
    }
}

void MakeGrainSerie(TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    const QString& ADatabaseName, const QString& ASampleINVID, TYClass_Table& AResultTable,
                    TYClass_GrainConfCurveAreas* ACurveAreas, TYClass_PolyCurve* APolyCurve, bool ADrawSum,
                    const TGrainAnalysisFactory& AFactory)
{
    try {
        TYClass_QuarvoObject* object = ARequest.Object;
        // The sample has to be in the object's own table. An INVID from elsewhere ends here,
        // before anything is loaded or written.
        const TYClass_Table* samples = object ? object->TABLES_FindTableByType(kSummarySamples) : nullptr;
        const TYClass_Record* sample = samples ? samples->FindRecordByINVID(ASampleINVID) : nullptr;
        if (!sample) return;
        // Has to come before LoadedGrainTable and GetGrainMain, which look only at cached data.
        AList.LoadDataGraphic(ADatabaseName, ASampleINVID, kGrainDataType, 0, QString());
        const TYClass_Table* table = LoadedGrainTable(AList, ASampleINVID);
        const int field = table ? table->FindFieldIndex(kGrainResultField) : -1;
        std::unique_ptr<IGrainAnalysis> analysis = GetGrainMain(AList, ASampleINVID, field, AFactory);
        if (!analysis) return;
        // Copied rather than handed out, because the analysis and what it owns are freed when this
        // function ends.
        if (ACurveAreas && analysis->CurveAreas()) ACurveAreas->AssignClass(analysis->CurveAreas());
        if (APolyCurve && analysis->PolyCurve()) APolyCurve->AssignClass(analysis->PolyCurve());
        analysis->GetMessVals(AResultTable, ADrawSum);

        TYClass_LegendMacros* macros = ARequest.LegendMacros;
        if (!macros) return;
        // The legend step gets a table without rows; the fallback names the list and the sample
        // instead.
        QuarvoPtr<TYClass_Table> empty = TY_Quarvo::CreateRoot<TYClass_Table>();
        TLegendFallback fallback;
        fallback.List = &AList;
        fallback.INVIDType = kSummarySamples;
        fallback.INVID = ASampleINVID;
        FillLegendMacros(object, ARequest.UnitSystem, *empty, macros, nullptr, QString(), QString(),
                         fallback);
        for (int m = 0; m < macros->Count(); ++m) {
            TYClass_LegendMacro* macro = macros->MacroAt(m);
            if (!macro) continue;
            // A legend without a text so far starts from its macro, so the translation below has
            // something to work on.
            const QString text = macro->LegendText.isEmpty() ? macro->Macro() : macro->LegendText;
            macro->LegendText =
                object->TRANSLATE_RecordData(text, macro->Translation(), TransOpt(to_UseChar13),
                                             samples->GetTableStructure(), sample, ARequest.UnitSystem);
        }
        // The sample's fields are filled in before this step and general data after it, so the
        // last pass also sees what the analysis wrote. In the tests "From $INVZBEG$ m" first
        // becomes "From 1.5 m", and then the analysis adds its part.
        analysis->FillLegendMacros(*macros);
        for (int m = 0; m < macros->Count(); ++m)
            if (TYClass_LegendMacro* macro = macros->MacroAt(m))
                macro->LegendText = object->TRANSLATE_GeneralData(
                    macro->LegendText, macro->Translation(), TransOpt(to_UseChar13), ARequest.UnitSystem);
    } catch (const std::exception&) {
        // A sample whose analysis cannot be read draws nothing.
    }
}
