#include "graphics/grainsize/TYClass_GrainMain.h"

#include "core/QuarvoXml.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"

#include <cmath>
#include <exception>

QUARVO_CLASS_IMPL(TYClass_GrainPortion)
QUARVO_ITEMS_IMPL(TYClass_GrainPortion)
QUARVO_CLASS_IMPL(TYClass_GrainMain)
QUARVO_ITEMS_IMPL(TYClass_GrainMain)

namespace {

QString ReplaceMainMacro(QString AText, const QString& AMacro, const QString& AValue)
{
    return AText.replace(QLatin1Char('$') + AMacro + QLatin1Char('$'), AValue, Qt::CaseInsensitive);
}

QString DateText(double AValue)
{
    return FormatDateTimeByPattern(QStringLiteral("dd.mm.yyyy"), AValue);
}

void AppendPoint(TYClass_Table* ATable, double ADiameter, double APercent)
{
    if (!ATable) return;
    TYClass_Record* record = ATable->AppendRecord();
    record->SetValueReal(0, ADiameter);
    record->SetValueReal(1, APercent);
}

// Sieve points replace every fine-fraction point above the sieve's size.
void TrimAbove(TYClass_Table* ATable, double ADiameter)
{
    if (!ATable) return;
    while (ATable->GetRecordCount() > 0) {
        const double last = ATable->GetRecord(ATable->GetRecordCount() - 1)->GetValueReal(0);
        if (last <= ADiameter) break;
        ATable->DeleteRecord(ATable->GetRecordCount() - 1);
    }
}

// Counts the elements of a document up to the limit.
bool WithinObjectLimit(const TQuarvoXmlNode& ANode, int& ACount)
{
    for (TQuarvoXmlNode child = ANode.FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (++ACount > kGrainResultMaxObjects) return false;
        if (!WithinObjectLimit(child, ACount)) return false;
    }
    return true;
}

}  // namespace

void TYClass_GrainPortion::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainPortion::GetUserClassName() const
{
    return GetResString(5799);
}

void TYClass_GrainMain::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetAnalysisType(an_None);
    if (created.Created(4)) SetCompleted(GrainNow());
    if (created.Created(6)) SetExtractionDate(GrainNow());
}

double TYClass_GrainMain::GrainMinute(double AValue)
{
    return GrainTruncateToMinute(AValue);
}

void TYClass_GrainMain::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (AnalysisType() == an_Filter || AnalysisType() == an_Combined) FilterAnalysis()->RecalcFilterData();
}

QString TYClass_GrainMain::GetUserClassName() const
{
    return GetResString(5325);
}

void TYClass_GrainMain::GetTreeViewChildren(QList<TY_Quarvo*>& AChildren) const
{
    AChildren.clear();
    if (PreSieve()) AChildren << PreFilterAnalysis();
    switch (AnalysisType()) {
    case an_Filter: AChildren << FilterAnalysis(); break;
    case an_Areometer: AChildren << AlluviumAnalysis(); break;
    case an_Combined:
        AChildren << FilterAnalysis();
        if (Koehn() == 0) AChildren << AlluviumAnalysis();
        if (Koehn() == 1) AChildren << KoehnAnalysis();
        break;
    default: break;
    }
    AChildren << GrainChartSetup() << GrainAddon();
}

void TYClass_GrainMain::TreeViewUI_CreateChildNodes()
{
    QList<TY_Quarvo*> children;
    GetTreeViewChildren(children);
    for (TY_Quarvo* child : children)
        if (child) TreeViewUI_AddChildClass(child);
}

QuarvoPtr<TYClass_Table> TYClass_GrainMain::CreateResultTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("DIAMETER"), QStringLiteral("N"), 20, 8);
    table->FieldDefs()->AddField(QStringLiteral("PERCENT"), QStringLiteral("N"), 20, 8);
    return table;
}

void TYClass_GrainMain::GetMessVals(TYClass_Table* AResultTable, bool ASummarisch)
{
    TYClass_GrainCalcs* calcs = GrainCalcs();
    calcs->ClearValues();
    calcs->UseSetup(GrainChartSetup());
    const TTrialType type = AnalysisType();
    if (type == an_Areometer || type == an_Combined) {
        if (Koehn() == 0) {
            TYClass_GrainAlluviumAnalysis* alluvium = AlluviumAnalysis();
            if (!ASummarisch) alluvium->ReCalc();
            for (int i = alluvium->ReadingCount() - 1; i >= 0; --i) {
                const TYClass_GrainAreometer* reading = alluvium->ReadingAt(i);
                AppendPoint(AResultTable, reading->Diameter(),
                            ASummarisch ? reading->PassPercentAll() : reading->SingleRemainderPercent());
                calcs->AddValue(reading->Diameter(), reading->PassPercentAll());
            }
        } else if (Koehn() == 1) {
            TYClass_GrainKoehnAnalysis* koehn = KoehnAnalysis();
            if (!ASummarisch) koehn->Recalc();
            for (int i = koehn->FilterCount() - 2; i >= 0; --i) {
                const TYClass_GrainFilter* filter = koehn->FilterAt(i);
                if (filter->Remainder() > 0) {
                    AppendPoint(AResultTable, filter->Diameter(),
                                ASummarisch ? filter->PassPercent() : filter->SingleRemainderPercent());
                    calcs->AddValue(filter->Diameter(), filter->PassPercent());
                } else if (i == 0 && type == an_Areometer) {
                    if (ASummarisch) AppendPoint(AResultTable, filter->Diameter(), 100);
                    calcs->AddValue(filter->Diameter(), 100);
                }
            }
        }
    }
    if (type != an_Filter && type != an_Combined) return;
    TYClass_GrainFilterAnalysis* sieving = FilterAnalysis();
    if (!ASummarisch) sieving->RecalcFilterData();
    for (int i = sieving->FilterCount() - 2; i >= 0; --i) {
        const TYClass_GrainFilter* filter = sieving->FilterAt(i);
        if (type == an_Combined) TrimAbove(AResultTable, filter->Diameter());
        AppendPoint(AResultTable, filter->Diameter(),
                    ASummarisch ? filter->PassPercentAll() : filter->SingleRemainderPercent());
        calcs->AddValue(filter->Diameter(), filter->PassPercentAll());
    }
    if (!PreSieve()) return;
    TYClass_GrainFilterAnalysis* preSieving = PreFilterAnalysis();
    if (!ASummarisch) preSieving->RecalcFilterData();
    for (int i = preSieving->FilterCount() - 2; i >= 0; --i) {
        const TYClass_GrainFilter* filter = preSieving->FilterAt(i);
        TrimAbove(AResultTable, filter->Diameter());
        AppendPoint(AResultTable, filter->Diameter(),
                    ASummarisch ? filter->PassPercentAll() : filter->SingleRemainderPercent());
        calcs->AddValue(filter->Diameter(), filter->PassPercentAll());
    }
}

QString TYClass_GrainMain::CalculateReportValues(const QString& AString)
{
    QuarvoPtr<TYClass_Table> scratch = CreateResultTable();
    GetMessVals(scratch.get(), true);
    QString text = GrainCalcs()->GetReportparams(AString);
    const TYClass_GrainAlluviumAnalysis* alluvium = AlluviumAnalysis();
    const TYClass_GrainConfAreometer* areometer = alluvium->Areometer();
    const TYClass_GrainFilterAnalysis* sieving = FilterAnalysis();
    const TYClass_GrainFilterAnalysis* pre = PreFilterAnalysis();
    const TYClass_GrainAddon* addon = GrainAddon();
    const std::pair<const char*, QString> macros[] = {
        {"%GRAINKeyName", Rates()},
        {"%GRAINSoilType", SoilType()},
        {"%GRAINExPerson", Person()},
        {"%GRAINExNr", Number()},
        {"%GRAINExType", ExtractionType()},
        {"%GRAINAccDate", DateText(Completed())},
        {"%GRAINExDate", DateText(ExtractionDate())},
        {"%GRAINComment", Comment()},
        {"%GRAINAreometerName", areometer->Name()},
        {"%GRAINAreometerVolume", GrainFormatGeneral(areometer->Volume())},
        {"%GRAINAreometerSquare", GrainFormatGeneral(areometer->CrossSectionSurface())},
        {"%GRAINAreometerLengthBody", GrainFormatGeneral(areometer->HeightBody())},
        {"%GRAINAreometerLengthScale", GrainFormatGeneral(areometer->HeightScale())},
        {"%GRAINAreometerDiffBodyScale", GrainFormatGeneral(areometer->Scale())},
        {"%GRAINAreometerConst", GrainFormatGeneral(areometer->FullKorr())},
        {"%GRAINDryMassA", GrainFormatGeneral(alluvium->Md())},
        {"%GRAINMuA", GrainFormatGeneral(alluvium->Mu())},
        {"%GRAINDensity", GrainFormatGeneral(alluvium->GrainDensity())},
        {"%GRAINDispersion", alluvium->Dispersion()->Name()},
        {"%GRAINWetMassF", GrainFormatGeneral(sieving->WetWeight())},
        {"%GRAINWaterPercent", GrainFormatGeneral(sieving->WetPercent())},
        {"%GRAINSampleMassF", GrainFormatGeneral(sieving->ProbeWeight())},
        {"%GRAINDryMassF", GrainFormatGeneral(sieving->NetWeight())},
        {"%GRAINRemainderF", GrainFormatGeneral(sieving->Remainder())},
        {"%GRAINLossF", GrainFormatGeneral(sieving->Loss())},
        {"%GRAINLargestGrainFPre", GrainFormatGeneral(sieving->LargestGrain())},
        {"%GRAINDg", GrainFormatFloat(QStringLiteral("0.00"), addon->Dg())},
        {"%GRAINFg", GrainFormatFloat(QStringLiteral("0.##"), addon->Fg())},
        {"%GRAINDs", GrainFormatFloat(QStringLiteral("0.00"), addon->Ds())},
        {"%GRAINKorngrp", addon->Korngrp()},
        {"%GRAINDIN18196", addon->DIN18196()},
        {"%GRAINWetMassFPre", GrainFormatGeneral(pre->WetWeight())},
        {"%GRAINWaterPercentPre", GrainFormatGeneral(pre->WetPercent())},
        {"%GRAINSampleMassFPre", GrainFormatGeneral(pre->ProbeWeight())},
        {"%GRAINDryMassFPre", GrainFormatGeneral(pre->NetWeight())},
        {"%GRAINRemainderFPre", GrainFormatGeneral(pre->Remainder())},
        {"%GRAINLossFPre", GrainFormatGeneral(pre->Loss())},
    };
    for (const auto& [macro, value] : macros)
        text = ReplaceMainMacro(text, QLatin1String(macro), value);
    return text;
}

QString TYClass_GrainMain::ReplaceLegendMacros(const QString& AText) const
{
    const TYClass_GrainAddon* addon = GrainAddon();
    const std::pair<const char*, QString> macros[] = {
        {"%GRAINExNr", Number()},
        {"%GRAINExType", ExtractionType()},
        {"%GRAINExPerson", Person()},
        {"%GRAINAccDate", DateText(Completed())},
        {"%GRAINExDate", DateText(ExtractionDate())},
        {"%GRAINComment", Comment()},
        {"%GRAINKeyName", Rates()},
        {"%GRAINSoilType", SoilType()},
        {"%GRAINDg", GrainFormatFloat(QStringLiteral("0.00"), addon->Dg())},
        {"%GRAINFg", GrainFormatFloat(QStringLiteral("0.##"), addon->Fg())},
        {"%GRAINDs", GrainFormatFloat(QStringLiteral("0.00"), addon->Ds())},
        {"%GRAINKorngrp", addon->Korngrp()},
        {"%GRAINDIN18196", addon->DIN18196()},
    };
    QString text = AText;
    for (const auto& [macro, value] : macros)
        text = ReplaceMainMacro(text, QLatin1String(macro), value);
    return text;
}

void TYClass_GrainMain::CalculateLegendMacros(QStringList& ALegendTexts)
{
    for (QString& text : ALegendTexts)
        text = ReplaceLegendMacros(text);
}

QuarvoPtr<TYClass_GrainMain> LoadGrainMainFromText(const QString& AText, QString* AProblem)
{
    auto fail = [&](const QString& AWhy) {
        if (AProblem) *AProblem = AWhy;
        return QuarvoPtr<TYClass_GrainMain>();
    };
    if (AText.trimmed().isEmpty()) return fail(QStringLiteral("The grain-size analysis text is empty."));
    if (AText.size() > kGrainResultMaxChars)
        return fail(QStringLiteral("The grain-size analysis text is larger than %1 characters.")
                        .arg(kGrainResultMaxChars));
    try {
        // The parser reads no network and refuses entity declarations; the
        // element count is checked before any object is made.
        const TQuarvoXmlDocument document = TQuarvoXmlDocument::ParseText(AText);
        int count = 0;
        if (!WithinObjectLimit(document.DocumentNode(), count))
            return fail(QStringLiteral("The grain-size analysis text holds more than %1 elements.")
                            .arg(kGrainResultMaxObjects));
        QuarvoPtr<TYClass_GrainMain> analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        analysis->LoadFromClassXMLString(AText);
        return analysis;
    } catch (const std::exception& e) {
        return fail(
            QStringLiteral("The grain-size analysis could not be read: %1").arg(QString::fromUtf8(e.what())));
    }
}
