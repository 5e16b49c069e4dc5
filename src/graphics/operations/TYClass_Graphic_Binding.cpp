// The binding of a layout to database objects: one object in the first
// frames, a query result spread over the single-object frames page by page
// (tiled layouts and the quick view's printing), filtered by the layout
// overview's object condition, and the look-ups over the bound frames.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "core/EQuarvoError.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <vector>

namespace {

constexpr quint32 kRecalculationCaption = 1494;
// The general data's table type.
constexpr int kGeneralDataTableType = 1;

TYClass_GraphicGroup* TopLevelFrame(const TY_Quarvo& List, int Index, quint16 Type)
{
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(List.At(Index));
    if (!element || element->ElementType() != Type) return nullptr;
    return dynamic_cast<TYClass_GraphicGroup*>(element);
}

// The top-level frames of that type in list order (collected first:
// connecting recalculates the frames).
std::vector<TYClass_GraphicGroup*> TopLevelFrames(const TY_Quarvo& List, quint16 Type)
{
    std::vector<TYClass_GraphicGroup*> frames;
    for (int i = 0; i < List.Count(); ++i)
        if (TYClass_GraphicGroup* frame = TopLevelFrame(List, i, Type)) frames.push_back(frame);
    return frames;
}

std::vector<TYClass_GraphicGroup*> AllTopLevelFrames(const TY_Quarvo& List)
{
    std::vector<TYClass_GraphicGroup*> frames;
    for (int i = 0; i < List.Count(); ++i) {
        TYClass_GraphicGroup* frame = TopLevelFrame(List, i, YLOT_SObjectFrame);
        if (!frame) frame = TopLevelFrame(List, i, YLOT_MObjectFrame);
        if (frame) frames.push_back(frame);
    }
    return frames;
}

TYClass_GraphicGroup* FirstTopLevelFrame(const TY_Quarvo& List, quint16 Type)
{
    for (int i = 0; i < List.Count(); ++i)
        if (TYClass_GraphicGroup* frame = TopLevelFrame(List, i, Type)) return frame;
    return nullptr;
}

// The changed flag kept and the page count worked out again, whatever happens.
class TBindingScope {
public:
    explicit TBindingScope(TYClass_Graphic& Graphic) : FGraphic(Graphic), FChanged(Graphic.IsBadGraph) {}
    ~TBindingScope()
    {
        try {
            FGraphic.SetGRLPagesC();
        } catch (...) {
        }
        FGraphic.IsBadGraph = FChanged;
    }
    TBindingScope(const TBindingScope&) = delete;
    TBindingScope& operator=(const TBindingScope&) = delete;

private:
    TYClass_Graphic& FGraphic;
    const bool FChanged;
};

// The node's stored query, which the frames copy.
TYClass_YQSingleQuery* NodeQuery(TY_Quarvo* Node)
{
    auto* node = dynamic_cast<IQuarvoYOMDataNode*>(Node);
    if (!node) return nullptr;
    return const_cast<TYClass_YQSingleQuery*>(
        dynamic_cast<const TYClass_YQSingleQuery*>(node->YOMDATA_StoredQuery()));
}

void ShowProgressText(const QString& Text)
{
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionTxt(Text);
}

void SetProgressMax(int Max)
{
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetMax(Max);
}

}  // namespace

// ---- Counts and look-ups -------------------------------------------------------------------------

qint32 TQuarvoGraphicOperations::G4_CountElementsByType(quint16 WhatType) const
{
    const bool frameType = WhatType == YLOT_SObjectFrame || WhatType == YLOT_MObjectFrame;
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    qint32 count = 0;
    for (int i = 0; i < list.Count(); ++i) {
        auto* element = dynamic_cast<TYClass_GraphicElementar*>(list.At(i));
        if (!element) continue;
        if (element->ElementType() == WhatType) ++count;
        if (frameType) continue;
        if (auto* group = dynamic_cast<TYClass_GraphicGroup*>(element))
            count += group->CountElementsByType(WhatType);
    }
    return count;
}

qint32 TQuarvoGraphicOperations::SingleFrameCount() const
{
    return qint32(TopLevelFrames(*FGraphic.GraphicObjects(), YLOT_SObjectFrame).size());
}

bool TQuarvoGraphicOperations::HasMFrames() const
{
    return FirstTopLevelFrame(*FGraphic.GraphicObjects(), YLOT_MObjectFrame) != nullptr;
}

TYClass_GraphicElementar* TQuarvoGraphicOperations::FIND_SFrameElementByIdent(quint16 AIdent,
                                                                              const QString& LayerName) const
{
    TYClass_GraphicGroup* frame = FirstTopLevelFrame(*FGraphic.GraphicObjects(), YLOT_SObjectFrame);
    return frame ? frame->FIND_ElementByIdent(AIdent, LayerName) : nullptr;
}

bool TQuarvoGraphicOperations::HasJoinedLoc(const QString& APrjID, quint16 ALocID) const
{
    for (TYClass_GraphicGroup* group : TopLevelFrames(*FGraphic.GraphicObjects(), YLOT_SObjectFrame))
        if (auto* frame = dynamic_cast<TYClass_SObjectFrame*>(group))
            if (frame->DATA_HasConnectedObject(APrjID, ALocID)) return true;
    return false;
}

bool TQuarvoGraphicOperations::DisableMFrameObjektListWork() const
{
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    for (int i = 0; i < list.Count(); ++i)
        if (auto* element = dynamic_cast<TYClass_GraphicElementar*>(list.At(i)))
            if (element->DisableMFrameObjektListWork()) return true;
    return false;
}

void TQuarvoGraphicOperations::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                          QStringList* List)
{
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    for (int i = 0; i < list.Count(); ++i)
        if (auto* element = dynamic_cast<TYClass_GraphicElementar*>(list.At(i)))
            element->DATA_HandleFrameQueryNames(OldName, NewName, List);
}

// ---- Binding ---------------------------------------------------------------------------------------

void TQuarvoGraphicOperations::SetObjectToFirstFrame(TY_Quarvo* YOMClass)
{
    TBindingScope scope(FGraphic);
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    for (TYClass_GraphicGroup* frame : AllTopLevelFrames(list))
        frame->DATA_ConnectDataClassCalc(nullptr, nullptr, 0);
    if (TYClass_GraphicGroup* frame = FirstTopLevelFrame(list, YLOT_SObjectFrame))
        frame->DATA_ConnectDataClassCalc(YOMClass, nullptr, 0);
    if (TYClass_GraphicGroup* frame = FirstTopLevelFrame(list, YLOT_MObjectFrame))
        frame->DATA_ConnectDataClassCalc(YOMClass, nullptr, 0);
    GraphicEditing(FGraphic).G4_RefreshSelectedObjName();
}

void TQuarvoGraphicOperations::SetQueryResultToLayout(TYClass_YQResult* YQResult)
{
    TBindingScope scope(FGraphic);
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    if (TYClass_GraphicGroup* frame = FirstTopLevelFrame(list, YLOT_SObjectFrame))
        frame->DATA_ConnectDataClassCalc(YQResult, nullptr, 0);
    if (TYClass_GraphicGroup* frame = FirstTopLevelFrame(list, YLOT_MObjectFrame))
        frame->DATA_ConnectDataClassCalc(YQResult, nullptr, 0);
}

void TQuarvoGraphicOperations::UpdateJoinedObjectFromYOM(TY_Quarvo* YOMObject)
{
    auto* node = dynamic_cast<IQuarvoYOMDataNode*>(YOMObject);
    if (!node || !node->YOMDATA_ProjectParams()) return;
    const QString project = node->YOMDATA_ProjectParams()->PrjID();
    const qint32 location = node->YOMDATA_LocationID();
    TBindingScope scope(FGraphic);
    for (TYClass_GraphicGroup* group : TopLevelFrames(*FGraphic.GraphicObjects(), YLOT_SObjectFrame))
        if (auto* frame = dynamic_cast<TYClass_SObjectFrame*>(group))
            if (frame->DATA_HasConnectedObject(project, location))
                frame->DATA_ConnectDataClassCalc(YOMObject, nullptr, 0);
}

namespace {

// The condition with every "$...$" macro outside string literals replaced by
// the placeholder of its value; Macros the distinct macros in placeholder order.
QString ConditionWithPlaceholders(const QString& Condition, QStringList& Macros)
{
    QString text;
    bool inString = false;
    for (qsizetype i = 0; i < Condition.size(); ++i) {
        const QChar c = Condition.at(i);
        if (c == QLatin1Char('\'')) inString = !inString;
        if (inString || c != QLatin1Char('$')) {
            text += c;
            continue;
        }
        const qsizetype close = Condition.indexOf(QLatin1Char('$'), i + 1);
        if (close < 0) {
            text += Condition.mid(i);
            break;
        }
        const QString macro = Condition.mid(i, close - i + 1);
        qsizetype index = Macros.indexOf(macro);
        if (index < 0) {
            index = Macros.size();
            Macros.append(macro);
        }
        text += FormulaPlaceholderText(int(index));
        i = close;
    }
    return text;
}

}  // namespace

bool TQuarvoGraphicOperations::CheckLayoutOverviewCondition(TYClass_QuarvoObject& Object,
                                                            const QString& ObjectName)
{
    TYClass_GraphicExtConfig* config = FGraphic.GraphicExtConfig();
    if (!config || !config->LayoutOverviewConfiguration()) return true;
    const QString condition = config->LayoutOverviewConfig()->ObjectCondition().trimmed();
    if (condition.isEmpty()) return true;
    try {
        QStringList macros;
        TQuarvo_PreparedFormula formula;
        formula.SetCondition(ConditionWithPlaceholders(condition, macros));
        const QString unitSystem = FGraphic.GetDefaultUnitSystem();
        for (int i = 0; i < macros.size(); ++i) {
            const QString& macro = macros.at(i);
            const QString value =
                Object.TRANSLATE_GeneralData(macro, 0, TransOpt(to_WithOutReformat), unitSystem);
            const TYClass_FieldDef* field = Object.GENDATA_FindField(macro.mid(1, macro.size() - 2));
            if (!field || !field->IsNumeric()) {
                formula.SetText(i, value);
                continue;
            }
            bool ok = false;
            const double number =
                QString(value).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
            if (value.trimmed().isEmpty())
                formula.SetEmpty(i, FormulaType::NumType);
            else if (ok)
                formula.SetNumber(i, number);
            else
                formula.SetText(i, value);
        }
        return formula.CalculateCondition();
    } catch (const std::exception& E) {
        // The object is still shown, as a layout without filter would.
        FGraphic.AddExceptionMessages(
            {QStringLiteral("The object condition of the layout overview could not be "
                            "evaluated for \"%1\": %2")
                 .arg(ObjectName, QString::fromUtf8(E.what()))});
        return true;
    }
}

QString TQuarvoGraphicOperations::AssignYOMObjects(TY_Quarvo* YOMNode, TYClass_YQResult* YOMObjects,
                                                   qint32 StartIndex, bool AllowAssignStartObjectOnly)
{
    TPageInformation& info = FGraphic.GraphicPage()->PageInformation;
    const TYClass_YQResultObjects* objects = YOMObjects ? YOMObjects->Objects() : nullptr;
    const qint32 objectCount = objects ? objects->ObjectCount() : 0;
    const qint32 frameCount = SingleFrameCount();
    info.Tiled_SingleFrameCount = frameCount;
    info.Tiled_YOMObjectCount = objectCount;
    info.Tiled_ObjectStartIndex = StartIndex;
    if (frameCount > 0) {
        info.Tiled_MaxPageCount = (objectCount - 1) / frameCount + 1;
        info.Tiled_CurrentPage = StartIndex / frameCount + 1;
    }
    info.QVPrint_CheckedYOMObjects = 0;
    info.QVPrint_ValidYOMObjects = 0;
    info.QVPrint_FirstValidYOMObject = -1;

    TYClass_YQSingleQuery* query = NodeQuery(YOMNode);
    auto* node = dynamic_cast<IQuarvoYOMDataNode*>(YOMNode);
    QString title = FGraphic.Description();

    struct TDone {
        TYClass_Graphic& Graphic;
        ~TDone()
        {
            try {
                Graphic.SetGRLPagesC();
            } catch (...) {
            }
        }
    } done{FGraphic};
    TQuarvoActionScope progress(true, kRecalculationCaption, 0, ydaOpt_AllowCancel);
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    const TY_Quarvo& list = *FGraphic.GraphicObjects();

    if (HasMFrames()) {
        SetProgressMax(objectCount);
        FGraphic.SetActivePage(1);
        for (TYClass_GraphicGroup* frame : TopLevelFrames(list, YLOT_MObjectFrame)) {
            if (QuarvoActionCancelled()) break;
            if (node && frame->DATA_CheckConnectYOMDB(node)) {
                frame->DATA_CheckExecuteMasterFrameQuery();
                frame->DATA_ConnectAndCalcDrawElements();
            } else {
                frame->DATA_ConnectDataClassCalc(YOMObjects, query, 0);
            }
        }
        // The site plans of the layout overview show the result too.
        const bool changed = FGraphic.IsBadGraph;
        FGraphic.SITEPLAN_ObjectsFromLayoutOverview(YOMObjects);
        FGraphic.IsBadGraph = changed;
        return title;
    }

    SetProgressMax(frameCount);
    FGraphic.SetActivePage(1);
    qint32 index = StartIndex;
    TYClass_YQResultObject* lastFound = nullptr;
    // The next object from the running index that passes the condition; null
    // when there is none (or, with AllowAssignStartObjectOnly, the first fails).
    auto nextValidObject = [&]() -> TYClass_YQResultObject* {
        if (info.QVPrint_ValidYOMObjects >= info.Tiled_SingleFrameCount) return nullptr;
        while (index >= 0 && index < objectCount) {
            ++info.QVPrint_CheckedYOMObjects;
            const qint32 current = index++;
            const QString name = objects->VisNameAt(current);
            ShowProgressText(name);
            const TYClass_ProjectParams* project =
                YOMObjects->Projects()->FindProjectParams(objects->PRJIDAt(current));
            if (!project) continue;
            bool passes = true;
            TYClass_GraphicExtConfig* config = FGraphic.GraphicExtConfig();
            if (config && config->LayoutOverviewConfiguration() &&
                !config->LayoutOverviewConfig()->ObjectCondition().trimmed().isEmpty()) {
                try {
                    QString databaseName = project->PrjDatabaseName();
                    bool changed = false;
                    TYClass_Database* database = FrameDatabaseNeeded(databaseName, changed);
                    auto object = TYClass_QuarvoObject::Database_Create(database);
                    TLTO_TabSet general;
                    general.set(kGeneralDataTableType);
                    access->OBJECT_LoadData(*database, *object, project->PrjID(),
                                            objects->LocationIDAt(current), general, TLTO_TabSet());
                    passes = CheckLayoutOverviewCondition(*object, name);
                } catch (const std::exception& E) {
                    FGraphic.AddExceptionMessages(
                        {QStringLiteral("The object condition of the layout overview could not "
                                        "be evaluated for \"%1\": %2")
                             .arg(name, QString::fromUtf8(E.what()))});
                    passes = true;
                }
            }
            if (passes) {
                if (info.QVPrint_FirstValidYOMObject == -1) info.QVPrint_FirstValidYOMObject = current;
                ++info.QVPrint_ValidYOMObjects;
                return YOMObjects->Objects()->ObjectAt(current);
            }
            if (AllowAssignStartObjectOnly) return nullptr;
        }
        return nullptr;
    };

    for (TYClass_GraphicGroup* frame : TopLevelFrames(list, YLOT_SObjectFrame)) {
        if (QuarvoActionCancelled()) break;
        if (TFlexPages* pages = frame->CALC_GetFlexPages()) pages->Clear();
        if (node && frame->DATA_CheckConnectYOMDB(node)) {
            frame->DATA_CheckExecuteMasterFrameQuery();
            frame->DATA_ConnectAndCalcDrawElements();
        } else if (AllowAssignStartObjectOnly && info.QVPrint_CheckedYOMObjects > 0) {
            // Cleared (and calculated without data) when no valid object was found.
            frame->DATA_ConnectDataClassCalc(lastFound, query, 0);
        } else if (TYClass_YQResultObject* found = nextValidObject()) {
            lastFound = found;
            title += QLatin1Char('+') + found->VisName();
            frame->DATA_ConnectDataClassCalc(found, query, 0);
        } else {
            frame->DATA_ConnectDataClassCalc(nullptr, nullptr, 0);
        }
    }
    return title;
}
