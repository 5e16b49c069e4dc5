/*
 * Runs a measurement check against a graphic stored in the database: a node's graphic documents
 * are listed, one is loaded by name and wrapped in a TCheckGraphic. The wrapper gathers the
 * checking series of the charts into FSeries, and a position in that list is the index callers
 * pass back. SelectSeries picks a series and reports its source links; Calculate then hooks the
 * caller's sinks to it, runs the calculation and takes the hooks off. Selection has to come first,
 * because without a selected series no event reaches the sinks.
 */
#include "ui/measurements/import/QuarvoCheckGraphics.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"

#include <vector>

namespace {

bool IsGraphicDocument(const TYClass_DocumentItem& Item)
{
    // The type is compared without regard to case, so "ygf" counts as well.
    return Item.ADC_TYPE().compare(QLatin1String("YGF"), Qt::CaseInsensitive) == 0;
}

// The node's documents: a location's own, or a measuring point's.
QuarvoPtr<TYClass_DocumentsOfObject> ReadDocuments(TYClass_Database& Database, const QString& ProjectID,
                                                   const QString& INVID)
{
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    TQuarvoInvid id;
    // Only an INVID that parses and is not a location is read as a measuring point. Text that does
    // not parse, an empty one included, falls to the location link.
    set->LinkType = TQuarvoInvid::TryParse(INVID, id) && !id.IsLocation() ? AdcTet_InvId : AdcTet_Location;
    set->PRJID = ProjectID;
    set->INVID = INVID;
    Database.DOCUMENTS_ReadDocumentsOfObject(set.get());
    return set;
}

// Copies what a source link found into a plain record, so the caller needs no access to the
// graphic's own objects.
TCheckSourceInfo SourceInfo(TYClass_TimeLineSourceLink& Link)
{
    TCheckSourceInfo info;
    info.Name = Link.GetUserClassName();
    // The collecting call comes before SourceObjectInfo is read. The fields below are copied even
    // when it returns false, so that ProblemText reaches the caller.
    info.Found = Link.CollectSourceObjectInfo();
    const TSourceObjectInfo& found = Link.SourceObjectInfo();
    info.Problem = found.ProblemText;
    info.ProjectID = found.PRJID;
    info.ObjectName = found.ObjName;
    info.INVID = found.INVID;
    info.ParameterText = found.UsedParam;
    return info;
}

// "field=value" items as pairs.
QList<std::pair<QString, QString>> Settings(const QStringList& Items)
{
    QList<std::pair<QString, QString>> settings;
    for (const QString& item : Items) {
        // Only the first "=" separates: "limit=a=b" gives "limit" and "a=b", "limit" alone gives
        // "limit" with an empty value, and "=5" gives an empty name with "5".
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq < 0)
            settings.append({item, QString()});
        else
            settings.append({item.left(eq), item.mid(eq + 1)});
    }
    return settings;
}

// Owns one loaded graphic and keeps plain pointers to the series inside it. Between calls no
// series should hold a handler, as handlers carry copies of the caller's sinks.
class TCheckGraphic : public IQuarvoCheckGraphic {
public:
    TCheckGraphic(QuarvoPtr<TYClass_Graphic> Graphic, TY_Quarvo* Node)
        : FGraphic(std::move(Graphic)), FNode(Node)
    {
        // The parameter has been moved from by now, so the body has to go through FGraphic.
        for (TYClass_GraphicElementar* e : FGraphic->GraphicObjects()->AllElements()) {
            // Each step down from element to series list may yield null, for instance when the
            // element is no chart; the null is passed along and the loop condition ends it.
            auto* chart = QuarvoCast<TYClass_DrawGDChart>(e);
            TYClass_YDChartParams* params = chart ? chart->YDChartParams() : nullptr;
            TYClass_YDTimeLineDrawSeries* draw = params ? params->TimeLineDrawSeries() : nullptr;
            TYClass_YDTimeLineSeries* series = draw ? draw->Series() : nullptr;
            for (int i = 0; series && i < series->Count(); ++i)
                if (TYClass_YDTimeLineSerie* s = series->SerieAt(i)) {
                    const TYDTimeLineSerieType type = s->SerieType();
                    // Only these three kinds are kept. SeriesKind and SelectSeries depend on this
                    // filter, because their default branches take whatever is left to be one
                    // certain kind.
                    if (type == gdtlsRegression || type == gdtlsGenerator || type == gdtlsCheckedFixedLine)
                        FSeries.push_back(s);
                }
        }
    }
    QStringList SeriesNames() const override
    {
        QStringList names;
        // The names keep the order of FSeries, so the position of a name is the index for
        // SeriesKind and SelectSeries.
        for (const TYClass_YDTimeLineSerie* s : FSeries)
            names << s->UserCaption();
        return names;
    }
    TCheckSeriesKind SeriesKind(int Index) const override
    {
        // at() throws for an index out of range, also for a negative one, which becomes a huge
        // size_t. SelectSeries answers such an index with false instead.
        switch (FSeries.at(size_t(Index))->SerieType()) {
        case gdtlsGenerator: return TCheckSeriesKind::Generator;
        case gdtlsCheckedFixedLine: return TCheckSeriesKind::CheckedFixedLine;
        default: return TCheckSeriesKind::Regression;
        }
    }
    bool SelectSeries(int Index, TCheckSourceInfo& Master, QList<TCheckSourceInfo>& Factors) override
    {
        // Handlers are cleared before the selection changes, so none stays behind on the series
        // selected earlier. Factors is emptied even if the call then returns false.
        Unhook();
        Factors.clear();
        if (Index < 0 || size_t(Index) >= FSeries.size()) return false;
        FSelected = FSeries[size_t(Index)];
        TYClass_TimeLineSourceLink* master = nullptr;
        TYClass_TimeLineSourceLinks* factors = nullptr;
        switch (FSelected->SerieType()) {
        case gdtlsRegression:
            master = FSelected->Regression()->RegressionMasterSource();
            factors = FSelected->Regression()->RegressionSources();
            break;
        case gdtlsGenerator:
            master = FSelected->Generator()->GeneratorMasterSource();
            factors = FSelected->Generator()->GeneratorSources();
            break;
        // By the constructor's filter this can only be a checked fixed line. It has one source and
        // no factors, so factors stays null and the loop below does not run.
        default: master = FSelected->CheckedFixedLine()->TimeLineSourceLink(); break;
        }
        // Without a master source the answer is false and Master keeps the caller's content,
        // although FSelected already points to the series.
        if (!master) return false;
        Master = SourceInfo(*master);
        for (int i = 0; factors && i < factors->Count(); ++i)
            if (TYClass_TimeLineSourceLink* link = factors->LinkAt(i)) Factors.append(SourceInfo(*link));
        return true;
    }
    void Calculate(const TCheckEventSinks& Sinks) override
    {
        // Set before the calculation starts, and not taken back afterwards: the loaded graphic
        // keeps the value.
        FGraphic->GraphicExtConfig()->GraphicExtParameters()->SetValue(QStringLiteral("RegressionEvents"),
                                                                       QStringLiteral("1"));
        Hook(Sinks);
        // The guard removes the handlers on every way out, also when the calculation throws.
        // Otherwise the series would go on holding copies of the sinks after the call.
        struct TUnhook {
            TCheckGraphic& G;
            ~TUnhook() { G.Unhook(); }
        } unhook{*this};
        // One calculation, so that each value raises its event once: the
        // frames read their node's data (the series calculate), or, without
        // a node, the graphic as it was stored.
        bool connected = false;
        if (FNode)
            for (TYClass_GraphicElementar* e : FGraphic->GraphicObjects()->AllElements())
                if (auto* frame = QuarvoCast<TYClass_SObjectFrame>(e)) {
                    frame->DATA_ConnectDataClassCalc(FNode, nullptr, 0);
                    connected = true;
                }
        // Also reached with a node when the graphic has no object frame, since then nothing above
        // has started a calculation.
        if (!connected) FGraphic->CALC_Initialization();
    }

private:
    // Sets the handlers on the selected series alone. The lambdas hold the sinks by value, so they
    // do not depend on the lifetime of the caller's argument.
    void Hook(const TCheckEventSinks& Sinks)
    {
        if (!FSelected) return;
        // One handler serves all three kinds of series; the check type is passed on as a number in
        // CheckState.
        const TValueCheckEvent check = [Sinks](TValueCheckType Type, qint32 SMPID, const QString& DataType,
                                               const QStringList& Values) {
            // A sink that is not set just drops its event.
            if (!Sinks.OnCheck) return;
            TCheckEvent event;
            event.CheckState = qint32(Type);
            event.RecordID = SMPID;
            event.Settings = Settings(Values);
            event.DataTypeDesc = DataType;
            Sinks.OnCheck(event);
        };
        const TMissingInfluencingParamEvent missing = [Sinks](qint32 SMPID, const QString& Link) {
            if (Sinks.OnMissing) Sinks.OnMissing(SMPID, Link);
        };
        const TMergedInfluencingParamValuesEvent merged = [Sinks](qint32 SMPID, const QString& Link,
                                                                  int Count, double Mean) {
            if (Sinks.OnMerged) Sinks.OnMerged(SMPID, Link, Count, Mean);
        };
        switch (FSelected->SerieType()) {
        case gdtlsRegression: {
            TYClass_YDTimeLineRegression* r = FSelected->Regression();
            r->OnConfidenceCheck = check;
            r->OnMissingInfluencingParamEvent = missing;
            r->OnMergedInfluencingParamValuesEvent = merged;
            break;
        }
        case gdtlsGenerator: {
            TYClass_YDTimeLineGenerator* g = FSelected->Generator();
            g->OnToleranceCheckEvent = check;
            g->OnMissingInfluencingParamEvent = missing;
            g->OnMergedInfluencingParamValuesEvent = merged;
            break;
        }
        // A checked fixed line gets only the value check; the missing and merged handlers are set
        // for regression and generator.
        default: FSelected->CheckedFixedLine()->OnValueCheckEvent = check; break;
        }
    }
    void Unhook()
    {
        // Goes over all gathered series rather than the selected one, so it may be called at any
        // time and repeatedly, also before a selection. What to clear is decided by which part a
        // series returns, not by its type.
        for (TYClass_YDTimeLineSerie* s : FSeries) {
            if (TYClass_YDTimeLineRegression* r = s->Regression()) {
                r->OnConfidenceCheck = nullptr;
                r->OnMissingInfluencingParamEvent = nullptr;
                r->OnMergedInfluencingParamValuesEvent = nullptr;
            }
            if (TYClass_YDTimeLineGenerator* g = s->Generator()) {
                g->OnToleranceCheckEvent = nullptr;
                g->OnMissingInfluencingParamEvent = nullptr;
                g->OnMergedInfluencingParamValuesEvent = nullptr;
            }
            if (TYClass_YDTimeLineCheckedFixedLine* f = s->CheckedFixedLine()) f->OnValueCheckEvent = nullptr;
        }
    }

    // Must live as long as FSeries and FSelected are used, since both point into it.
    QuarvoPtr<TYClass_Graphic> FGraphic;
    TY_Quarvo* FNode;                               // the method's, not owned
    std::vector<TYClass_YDTimeLineSerie*> FSeries;  // the graphic's
    // Null until SelectSeries has accepted an index.
    TYClass_YDTimeLineSerie* FSelected = nullptr;
};

}  // namespace

QStringList TQuarvoCheckGraphics::GraphicNames(TYClass_Database& Database, const QString& ProjectID,
                                               const QString& INVID)
{
    // Names come in document order and are not made unique. No document content is requested here;
    // LoadGraphic does that for the one it needs.
    QStringList names;
    QuarvoPtr<TYClass_DocumentsOfObject> set = ReadDocuments(Database, ProjectID, INVID);
    for (int i = 0; i < set->DocumentCount(); ++i)
        if (const TYClass_DocumentItem* item = set->Document(i); item && IsGraphicDocument(*item))
            names << item->ADC_NAME();
    return names;
}

std::unique_ptr<IQuarvoCheckGraphic> TQuarvoCheckGraphics::LoadGraphic(TYClass_Database& Database,
                                                                       const QString& ProjectID,
                                                                       const QString& INVID,
                                                                       const QString& Name, TY_Quarvo* Node)
{
    QuarvoPtr<TYClass_DocumentsOfObject> set = ReadDocuments(Database, ProjectID, INVID);
    for (int i = 0; i < set->DocumentCount(); ++i) {
        TYClass_DocumentItem* item = set->Document(i);
        // The name must match exactly, including case, and the first match wins if two graphics
        // share a name.
        if (!item || !IsGraphicDocument(*item) || item->ADC_NAME() != Name) continue;
        Database.DOCUMENTS_ReadDocumentData(item, true);
        TQuarvoStream* data = item->ADC_DATA();
        // A graphic without stored data raises the same error as a name that is not found.
        if (!data) throw EQuarvoError::CreateResFmt(10167, {Name});
        // Loading has to begin at the first byte, wherever reading left the position.
        data->SetPosition(0);
        QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        graphic->LoadQuarvoClassFromStream(*data);
        // Its object frames show the node, as when the graphic is opened on
        // it: the series' source links name the frames' objects. No
        // calculation yet: the method calculates once its series is hooked.
        if (Node)
            for (TYClass_GraphicElementar* e : graphic->GraphicObjects()->AllElements())
                if (auto* frame = QuarvoCast<TYClass_SObjectFrame>(e))
                    frame->DATA_ConnectDataClass(Node, nullptr, 0);
        // The wrapper keeps the plain Node pointer for Calculate, so the node must outlive that
        // call.
        return std::make_unique<TCheckGraphic>(std::move(graphic), Node);
    }
    throw EQuarvoError::CreateResFmt(10167, {Name});
}

void InstallQuarvoCheckGraphics()
{
    static TQuarvoCheckGraphics graphics;
    // A graphics side that is already installed stays in place. The static object lives until the
    // program ends, which keeps the registered pointer valid.
    if (!QuarvoCheckGraphics()) SetQuarvoCheckGraphics(&graphics);
}
