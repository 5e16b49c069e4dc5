/*
 * Sets the defaults of a borehole column's settings tree and decides which of its parts the tree
 * view shows. InitProperties fills in only newly created items, and the TreeChildren methods pick
 * children by the current type or switch, so a part that is not listed still exists and keeps its
 * values. A layer query can be a single condition, turned into a query here, or an operation read
 * from a file, whose input parameters are prepared before its tree nodes are made and emptied
 * before storing if they do not apply.
 */
#include "graphics/logs/TYClass_Log.h"

#include "core/EQuarvoError.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

QUARVO_CLASS_IMPL(TYClass_LogLayerQueryOperation)
QUARVO_ITEMS_IMPL(TYClass_LogLayerQueryOperation)
QUARVO_CLASS_IMPL(TYClass_LogLayerSingleQuery)
QUARVO_ITEMS_IMPL(TYClass_LogLayerSingleQuery)
QUARVO_CLASS_IMPL(TYClass_LogLayerQuery)
QUARVO_ITEMS_IMPL(TYClass_LogLayerQuery)
QUARVO_CLASS_IMPL(TYClass_LogDataSource)
QUARVO_ITEMS_IMPL(TYClass_LogDataSource)
QUARVO_CLASS_IMPL(TYClass_LayerSign)
QUARVO_ITEMS_IMPL(TYClass_LayerSign)
QUARVO_CLASS_IMPL(TYClass_LayerSignLevel)
QUARVO_ITEMS_IMPL(TYClass_LayerSignLevel)
QUARVO_CLASS_IMPL(TYClass_LayerBorders)
QUARVO_ITEMS_IMPL(TYClass_LayerBorders)
QUARVO_CLASS_IMPL(TYClass_MainLayers)
QUARVO_ITEMS_IMPL(TYClass_MainLayers)
QUARVO_CLASS_IMPL(TYClass_LogLayers)
QUARVO_ITEMS_IMPL(TYClass_LogLayers)
QUARVO_CLASS_IMPL(TYClass_LogBorhole)
QUARVO_ITEMS_IMPL(TYClass_LogBorhole)
QUARVO_CLASS_IMPL(TYClass_LogPlasticity)
QUARVO_ITEMS_IMPL(TYClass_LogPlasticity)
QUARVO_CLASS_IMPL(TYClass_LogLines)
QUARVO_ITEMS_IMPL(TYClass_LogLines)
QUARVO_CLASS_IMPL(TYClass_LogFilters)
QUARVO_ITEMS_IMPL(TYClass_LogFilters)
QUARVO_CLASS_IMPL(TYClass_LogSpecialElements)
QUARVO_ITEMS_IMPL(TYClass_LogSpecialElements)
QUARVO_CLASS_IMPL(TYClass_LogTable)
QUARVO_ITEMS_IMPL(TYClass_LogTable)
QUARVO_CLASS_IMPL(TYClass_LogGraphic)
QUARVO_ITEMS_IMPL(TYClass_LogGraphic)
QUARVO_CLASS_IMPL(TYClass_LogTextOptions)
QUARVO_ITEMS_IMPL(TYClass_LogTextOptions)
QUARVO_CLASS_IMPL(TYClass_LogTextMacro)
QUARVO_ITEMS_IMPL(TYClass_LogTextMacro)
QUARVO_CLASS_IMPL(TYClass_LogText)
QUARVO_ITEMS_IMPL(TYClass_LogText)
QUARVO_CLASS_IMPL(TYClass_Log)
QUARVO_ITEMS_IMPL(TYClass_Log)

// ---- Layer query operation --------------------------------------------------------------------------

void TYClass_LogLayerQueryOperation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Ident 4 is set up separately from the item list. It is the slot that BeforeTGStore clears
    // with FreeObject(4).
    InitKeptQuarvoClass(kInputPropertiesValuesClassID, 4);
}

void TYClass_LogLayerQueryOperation::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // Only a geothermic operation stores its parameter values; for the other types the set is
    // reduced below.
    if (OperationType() == dloglct_geothermic) return;
    TY_Quarvo* params = OperationParams();
    // Without a set there is nothing to reduce or free.
    if (!params) return;
    // Reduced to no definitions, the set holds no values; without the
    // analyses the kept set is dropped for the same result.
    if (IQuarvoOperationParamsPreparer* preparer = QuarvoOperationParamsPreparer();
        preparer && &params->ClassType() != &TY_QuarvoLoaded::QClass)
        preparer->PrepareFromConfig(*params, nullptr, true);
    else
        FreeObject(4);
}

QString TYClass_LogLayerQueryOperation::OperationFileName() const
{
    // The stored path may contain the root macro, so files must be opened by this expanded name
    // and not by OperationFile.
    return ExpandRootMacro(OperationFile());
}

// Maps the operation type to a separate numbering. Code 3 is not given out, so geothermic is 4,
// and a type outside the four cases falls through to 0, the same as classification. Do not replace
// the switch by a cast.
int TYClass_LogLayerQueryOperation::OperationCode() const
{
    switch (OperationType()) {
    case dloglct_classification: return 0;
    case dloglct_generalisation: return 1;
    case dloglct_profiletype: return 2;
    case dloglct_geothermic: return 4;
    }
    return 0;
}

// Brings the kept parameters in line with the definitions in the operation file. The way leads
// from the query cache to the query, from there to the geothermic entry with this OperationID, and
// on to its input properties. If a step finds nothing the method returns quietly and the
// parameters stay as they were.
void TYClass_LogLayerQueryOperation::PrepareOperationParams()
{
    if (OperationType() != dloglct_geothermic) return;
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    if (!cache) return;
    TYClass_SVQ_LayerQuery* query = nullptr;
    try {
        // Only EPlatformError is treated as a file without a query; other exceptions pass through
        // to the caller.
        query = cache->LoadLayerQuery(OperationFileName());
    } catch (const EPlatformError&) {
        // As if the file held no query.
        return;
    }
    if (!query) return;
    TYClass_SVQ_Geothermic* geothermic = query->FindGeothermic(OperationID());
    // The file may be readable and still hold no entry for this ID, for instance after the entry
    // was removed.
    if (!geothermic) return;
    IQuarvoOperationParamsPreparer* preparer = QuarvoOperationParamsPreparer();
    TY_Quarvo* params = OperationParams();
    if (!preparer || !params) return;
    // Unlike the call in BeforeTGStore, which passes null to end up with no definitions, this one
    // hands over the definitions from the file.
    preparer->PrepareFromConfig(*params, geothermic->InputProperties(), true);
}

void TYClass_LogLayerQueryOperation::TreeViewUI_CreateChildNodes()
{
    // Without a tree connection the operation file is not loaded at all.
    if (!TreeViewUI_HasConnection()) return;
    // This must come before the nodes are added, because OperationParams is one of the listed
    // children and its content is changed here.
    PrepareOperationParams();
    AddLogTreeChildren(*this, TreeChildren());
}

TLogTreeChildren TYClass_LogLayerQueryOperation::TreeChildren() const
{
    // The other operation types have neither parameters nor options to show, so the node stays
    // without children.
    if (OperationType() != dloglct_geothermic) return {};
    return {{OperationParams(), true}, {GeothermicOptions(), true}};
}

// ---- Single query -------------------------------------------------------------------------------------

void TYClass_LogLayerSingleQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_LogLayerSingleQuery::TreeChildren() const
{
    return {{QuerySign(), true}};
}

TYClass_GraphicSign* TYClass_LogLayerSingleQuery::QuerySign() const
{
    return GraphicSign();
}

// Drops everything up to the first dot: "Layer.Colour" gives "Colour", "a.b.c" gives "b.c", and a
// name without a dot comes back unchanged.
QString TYClass_LogLayerSingleQuery::ClauselFieldName() const
{
    const QString field = QueryField();
    const qsizetype dot = field.indexOf(QLatin1Char('.'));
    return dot < 0 ? field : field.mid(dot + 1);
}

// Wraps the value in single quotes and doubles each quote inside it, so O'Neil becomes 'O''Neil'
// and an empty value becomes ''. UnquoteClauselLiteral reverses this, so the two must follow the
// same rule.
QString QuotedClauselLiteral(const QString& Value)
{
    QString doubled = Value;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// Takes a quoted literal apart again. For 'a''b' the loop copies a, meets the quote pair, keeps
// one quote and then copies b, giving a'b. It returns false when the outer quotes are missing or
// an inner quote stands alone, as in 'a'b', and Value is then left untouched. The literal '' is
// valid and gives an empty value.
bool UnquoteClauselLiteral(const QString& Literal, QString& Value)
{
    // The length test rejects a lone quote character, which would otherwise count as both the
    // opening and the closing one.
    if (Literal.size() < 2 || !Literal.startsWith(QLatin1Char('\'')) || !Literal.endsWith(QLatin1Char('\'')))
        return false;
    QString out;
    for (qsizetype i = 1; i < Literal.size() - 1; ++i) {
        const QChar c = Literal.at(i);
        if (c == QLatin1Char('\'')) {
            // Inside the literal a quote stands only doubled.
            if (i + 1 >= Literal.size() - 1 || Literal.at(i + 1) != QLatin1Char('\'')) return false;
            // Skips the second quote of the pair, so that the pair adds one character to the
            // result.
            ++i;
        }
        out += c;
    }
    // Assigned only after the whole literal has passed, which also lets a caller pass the same
    // string for both arguments.
    Value = out;
    return true;
}

QString TYClass_LogLayerSingleQuery::ClauselCaption() const
{
    // For the field Layer.Note and the definition sand the caption reads: Note contains 'sand'.
    // The word "contains" is fixed text and is not translated.
    return ClauselFieldName() + QStringLiteral(" contains ") + QuotedClauselLiteral(QueryDefinition());
}

// Turns this condition into a query with a single clause. The caption carries the quoted form of
// the definition, while the definition itself is passed on unquoted.
void TYClass_LogLayerSingleQuery::MakeLayerQuery(TYClass_SVQ_LayerQuery& Query, const QString& ObjectTypeDesc,
                                                 const QString& SignTab) const
{
    // With no sign object a value-initialised TDrawSign stands in, so the colours below can be
    // read in either case.
    const TDrawSign sign = QuerySign() ? QuerySign()->DrawSign() : TDrawSign{};
    // MainSign[0] is read only if there is at least one main sign; otherwise index 0 is passed.
    Query.MakeSingleClausel(ObjectTypeDesc, SignTab, ClauselFieldName(), ClauselCaption(), QueryDefinition(),
                            sign.MainSignC > 0 ? sign.MainSign[0].Index : 0, sign.SignColor, sign.BackColor);
}

// ---- Layer query and data source ------------------------------------------------------------------

void TYClass_LogLayerQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_LogLayerQuery::TreeChildren() const
{
    // Only the child that fits the query type is shown. The other one keeps its settings, so
    // switching the type back brings them up again.
    if (LayerQueryType() == dloglqt_singlequery) return {{LayerSingleQuery(), false}};
    if (LayerQueryType() == dloglqt_operation) return {{LayerQueryOperation(), false}};
    return {};
}

void TYClass_LogDataSource::InitProperties()
{
    inherited::InitProperties();
    // Ident 4 is the object index; a new data source starts at 1.
    if (InitItems(QItems).Created(4)) SetMFrameObjIndex(1);
}

TLogTreeChildren TYClass_LogDataSource::TreeChildren() const
{
    // The layer query matters only if the signs come from a query, so the other source types show
    // no child.
    if (SignSourceType() == dlogsst_query) return {{LayerQuery(), false}};
    return {};
}

bool TYClass_LogDataSource::BuildFromDocuments() const
{
    // The prefix decides and case counts: ">DOC" and ">DOC12" match, ">doc" does not. TYClass_Log
    // uses the answer to choose between documents and drawing.
    return DataSource().startsWith(QLatin1String(">DOC"), Qt::CaseSensitive);
}

// ---- Drawing ------------------------------------------------------------------------------------------

void TYClass_LayerSign::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LayerSignLevel::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The help ID depends on where the object sits, so it is worked out from the parents on each call:
// 3136 below sub-layers, 3122 elsewhere.
qint32 TYClass_LayerSignLevel::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return HasAsParent(TYClass_SubLayers::QClass) ? 3136 : 3122;
}

void TYClass_LayerBorders::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

qint32 TYClass_LayerBorders::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    // Chosen by the parent as for the sign level, with this class's own pair of IDs.
    return HasAsParent(TYClass_SubLayers::QClass) ? 3138 : 3126;
}

void TYClass_MainLayers::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A new object draws the main layers with colours, so its three children show in the tree from
    // the start.
    if (created.Created(1)) SetDrawMainLayers(true);
    if (created.Created(2)) SetDrawColors(true);
}

TLogTreeChildren TYClass_MainLayers::TreeChildren() const
{
    // Switching the main layers off hides their settings in the tree but does not delete them.
    if (!DrawMainLayers()) return {};
    return {{LayerSign(), false}, {LayerSignLevel(), false}, {LayerBorders(), false}};
}

void TYClass_LogLayers::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawLayers(true);
    // The automatic width and a fixed width of 100 are both set, so LogWidth holds a usable value
    // whichever way the switch stands.
    if (created.Created(3)) SetLogWidthAuto(true);
    if (created.Created(4)) SetLogWidth(100);
}

TLogTreeChildren TYClass_LogLayers::TreeChildren() const
{
    // One switch hides main and sub-layers together; MainLayers then applies its own switch to its
    // children.
    if (!DrawLayers()) return {};
    return {{MainLayers(), false}, {SubLayers(), false}};
}

void TYClass_LogBorhole::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LogPlasticity::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawPlasticity(true);
    if (created.Created(3)) SetShowInLegend(true);
}

void TYClass_LogLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LogFilters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LogSpecialElements::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LogTable::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_LogTable::TreeChildren() const
{
    // Only the table type has boundaries, sides and ticks; every other table type shows the
    // outline of the sign instead.
    if (TableType() == dlogtt_table) return {{Boundaries(), true}, {Sides(), true}, {Ticks(), true}};
    return {{SignOutLine(), true}};
}

void TYClass_LogGraphic::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_LogGraphic::TreeChildren() const
{
    if (DrawType() == dlogdt_table) return {{LogTable(), false}};
    // The LogBorhole level is skipped and its layers appear directly below the graphic. If
    // LogBorhole is missing, the list gets a null entry and not a shorter length, so code that
    // walks it must accept null.
    if (DrawType() == dlogdt_Borhole)
        return {{LogBorhole() ? LogBorhole()->LogLayers() : nullptr, false}, {LogSpecialElements(), false}};
    return {};
}

// ---- Texts ----------------------------------------------------------------------------------------------

void TYClass_LogTextOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Idents 2, 4 and 11 of the item list: a new object writes depth and data, with two decimals.
    if (created.Created(2)) SetDrawDepth(true);
    if (created.Created(4)) SetDrawData(true);
    if (created.Created(11)) SetDecimalsValue(2);
}

void TYClass_LogTextMacro::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetTextType(TWB_WhatText::Klartext);
}

void TYClass_LogText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LogText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The check needs both the font and the macro, so it waits until the object has been created
    // or loaded and is skipped if either is missing.
    if (Schriftart() && LogTextMacro()) Schriftart()->CheckCyrillicProperty(LogTextMacro(), 2);
}

TLogTreeChildren TYClass_LogText::TreeChildren() const
{
    // TextTicks is stored inside the text options but shown directly here; without the options its
    // entry is null.
    return {{LogTextMacro(), false},
            {Schriftart(), false},
            {LogTextOptions() ? LogTextOptions()->TextTicks() : nullptr, false}};
}

// ---- The column ------------------------------------------------------------------------------------------

void TYClass_Log::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Lists the nodes in display order: the scale if there is one, then the data source, then either
// the documents or the drawing and texts.
TLogTreeChildren TYClass_Log::TreeChildren() const
{
    TLogTreeChildren shown;
    if (TYClass_ScaleParams* scale = LogScaleParamsNode(*this)) shown.push_back({scale, false});
    shown.push_back({LogDataSource(), false});
    // A column built from documents takes neither graphic nor text settings, so the two sets are
    // never shown together. A missing data source counts as not built from documents.
    if (LogDataSource() && LogDataSource()->BuildFromDocuments()) {
        shown.push_back({LogBoreholeDocuments(), false});
    } else {
        shown.push_back({LogGraphic(), false});
        shown.push_back({LogText(), false});
    }
    return shown;
}

// Walks from the graphic through the borehole to the layers and returns null as soon as a link is
// missing, so callers have to test the result.
TYClass_LogLayers* TYClass_Log::LogLayers() const
{
    TYClass_LogGraphic* graphic = LogGraphic();
    TYClass_LogBorhole* borhole = graphic ? graphic->LogBorhole() : nullptr;
    return borhole ? borhole->LogLayers() : nullptr;
}

void TYClass_Log::LoadSgnSymTabs()
{
    TYClass_LogLayers* layers = LogLayers();
    // Without layers 0 is passed in place of LogTRC, so the call is made in either case.
    LoadLogSgnSymTabs(*this, layers ? layers->LogTRC() : 0);
}
