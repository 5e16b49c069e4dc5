#include "graphics/grainsize/TYClass_GrainMain.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

QUARVO_CLASS_IMPL(TYClass_GrainPortion)
QUARVO_ITEMS_IMPL(TYClass_GrainPortion)
QUARVO_CLASS_IMPL(TYClass_GrainMain)
QUARVO_ITEMS_IMPL(TYClass_GrainMain)

namespace {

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
    // The curve of the characteristic values; a result table would only be
    // thrown away (its trimming does not change the collected values).
    GetMessVals(nullptr, true);
    TGrainMacroText text(GrainCalcs()->GetReportparams(AString));
    if (!text.HasMacros()) return text.Text();
    const TYClass_GrainAlluviumAnalysis* alluvium = AlluviumAnalysis();
    const TYClass_GrainConfAreometer* areometer = alluvium->Areometer();
    const TYClass_GrainFilterAnalysis* sieving = FilterAnalysis();
    const TYClass_GrainFilterAnalysis* pre = PreFilterAnalysis();
    const TYClass_GrainAddon* addon = GrainAddon();
    const std::pair<const char*, std::function<QString()>> macros[] = {
        {"%GRAINKeyName", [&] { return QString(Rates()); }},
        {"%GRAINSoilType", [&] { return QString(SoilType()); }},
        {"%GRAINExPerson", [&] { return QString(Person()); }},
        {"%GRAINExNr", [&] { return QString(Number()); }},
        {"%GRAINExType", [&] { return QString(ExtractionType()); }},
        {"%GRAINAccDate", [&] { return QString(DateText(Completed())); }},
        {"%GRAINExDate", [&] { return QString(DateText(ExtractionDate())); }},
        {"%GRAINComment", [&] { return QString(Comment()); }},
        {"%GRAINAreometerName", [&] { return QString(areometer->Name()); }},
        {"%GRAINAreometerVolume", [&] { return QString(GrainFormatGeneral(areometer->Volume())); }},
        {"%GRAINAreometerSquare",
         [&] { return QString(GrainFormatGeneral(areometer->CrossSectionSurface())); }},
        {"%GRAINAreometerLengthBody", [&] { return QString(GrainFormatGeneral(areometer->HeightBody())); }},
        {"%GRAINAreometerLengthScale", [&] { return QString(GrainFormatGeneral(areometer->HeightScale())); }},
        {"%GRAINAreometerDiffBodyScale", [&] { return QString(GrainFormatGeneral(areometer->Scale())); }},
        {"%GRAINAreometerConst", [&] { return QString(GrainFormatGeneral(areometer->FullKorr())); }},
        {"%GRAINDryMassA", [&] { return QString(GrainFormatGeneral(alluvium->Md())); }},
        {"%GRAINMuA", [&] { return QString(GrainFormatGeneral(alluvium->Mu())); }},
        {"%GRAINDensity", [&] { return QString(GrainFormatGeneral(alluvium->GrainDensity())); }},
        {"%GRAINDispersion", [&] { return QString(alluvium->Dispersion()->Name()); }},
        {"%GRAINWetMassF", [&] { return QString(GrainFormatGeneral(sieving->WetWeight())); }},
        {"%GRAINWaterPercent", [&] { return QString(GrainFormatGeneral(sieving->WetPercent())); }},
        {"%GRAINSampleMassF", [&] { return QString(GrainFormatGeneral(sieving->ProbeWeight())); }},
        {"%GRAINDryMassF", [&] { return QString(GrainFormatGeneral(sieving->NetWeight())); }},
        {"%GRAINRemainderF", [&] { return QString(GrainFormatGeneral(sieving->Remainder())); }},
        {"%GRAINLossF", [&] { return QString(GrainFormatGeneral(sieving->Loss())); }},
        {"%GRAINLargestGrainFPre", [&] { return QString(GrainFormatGeneral(sieving->LargestGrain())); }},
        {"%GRAINDg", [&] { return QString(GrainFormatFloat(QStringLiteral("0.00"), addon->Dg())); }},
        {"%GRAINFg", [&] { return QString(GrainFormatFloat(QStringLiteral("0.##"), addon->Fg())); }},
        {"%GRAINDs", [&] { return QString(GrainFormatFloat(QStringLiteral("0.00"), addon->Ds())); }},
        {"%GRAINKorngrp", [&] { return QString(addon->Korngrp()); }},
        {"%GRAINDIN18196", [&] { return QString(addon->DIN18196()); }},
        {"%GRAINWetMassFPre", [&] { return QString(GrainFormatGeneral(pre->WetWeight())); }},
        {"%GRAINWaterPercentPre", [&] { return QString(GrainFormatGeneral(pre->WetPercent())); }},
        {"%GRAINSampleMassFPre", [&] { return QString(GrainFormatGeneral(pre->ProbeWeight())); }},
        {"%GRAINDryMassFPre", [&] { return QString(GrainFormatGeneral(pre->NetWeight())); }},
        {"%GRAINRemainderFPre", [&] { return QString(GrainFormatGeneral(pre->Remainder())); }},
        {"%GRAINLossFPre", [&] { return QString(GrainFormatGeneral(pre->Loss())); }},
    };
    for (const auto& [macro, value] : macros)
        text.Replace(QLatin1String(macro), value);
    return text.Text();
}

QString TYClass_GrainMain::ReplaceLegendMacros(const QString& AText) const
{
    const TYClass_GrainAddon* addon = GrainAddon();
    const std::pair<const char*, std::function<QString()>> macros[] = {
        {"%GRAINExNr", [&] { return QString(Number()); }},
        {"%GRAINExType", [&] { return QString(ExtractionType()); }},
        {"%GRAINExPerson", [&] { return QString(Person()); }},
        {"%GRAINAccDate", [&] { return QString(DateText(Completed())); }},
        {"%GRAINExDate", [&] { return QString(DateText(ExtractionDate())); }},
        {"%GRAINComment", [&] { return QString(Comment()); }},
        {"%GRAINKeyName", [&] { return QString(Rates()); }},
        {"%GRAINSoilType", [&] { return QString(SoilType()); }},
        {"%GRAINDg", [&] { return QString(GrainFormatFloat(QStringLiteral("0.00"), addon->Dg())); }},
        {"%GRAINFg", [&] { return QString(GrainFormatFloat(QStringLiteral("0.##"), addon->Fg())); }},
        {"%GRAINDs", [&] { return QString(GrainFormatFloat(QStringLiteral("0.00"), addon->Ds())); }},
        {"%GRAINKorngrp", [&] { return QString(addon->Korngrp()); }},
        {"%GRAINDIN18196", [&] { return QString(addon->DIN18196()); }},
    };
    TGrainMacroText text(AText);
    for (const auto& [macro, value] : macros)
        text.Replace(QLatin1String(macro), value);
    return text.Text();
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
    if (std::all_of(AText.cbegin(), AText.cend(), [](QChar c) { return c.isSpace(); }))
        return fail(QStringLiteral("The grain-size analysis text is empty."));
    if (AText.size() > kGrainResultMaxChars)
        return fail(QStringLiteral("The grain-size analysis text is larger than %1 characters.")
                        .arg(kGrainResultMaxChars));
    // Every element begins with a "<": their count bounds the elements
    // (and so the objects) before anything is parsed.
    if (AText.count(QLatin1Char('<')) > kGrainResultMaxTags)
        return fail(
            QStringLiteral("The grain-size analysis text holds more than %1 tags.").arg(kGrainResultMaxTags));
    try {
        // The parser reads no network and refuses entity declarations.
        QuarvoPtr<TYClass_GrainMain> analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        analysis->LoadFromClassXMLString(AText);
        return analysis;
    } catch (const std::exception& e) {
        return fail(
            QStringLiteral("The grain-size analysis could not be read: %1").arg(QString::fromUtf8(e.what())));
    }
}
