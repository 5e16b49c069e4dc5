/*
 * Makes the drawing elements of a section from its scenes through a table keyed by element kind.
 * Each row pairs a function that appends an element to a list with one that copies the scene's
 * settings into it. CreateSectionSceneElement looks up the row, creates, copies and then places
 * the element, while CopySectionSceneSettings does just the copying for an element that exists.
 * The table is shared by the whole process, starts with the built-in kinds and is reached under
 * one mutex.
 */
#include "graphics/logs/section/Quarvo_SectionSceneElements.h"

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/section/TYClass_DrawSectionHorScale.h"
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"

#include <map>
#include <mutex>

namespace {

// Gives every element class a plain function of the same signature, so that its address can stand
// as Create in a row.
template <class T>
TYClass_GraphicElementar* AppendElement(TY_Quarvo& List)
{
    return List.AddClassToCollection<T>();
}

// The element keeps its settings as child 2, of the class the scene keeps.
void CopyWholeSettings(TYClass_GraphicElementar& Element, const TYClass_SectionScene& Scene)
{
    const TY_Quarvo* settings = Scene.SceneObject();
    TY_Quarvo* target = Element.GetChild(2);
    // Both sides must be of exactly the same class, not merely related ones; otherwise nothing is
    // copied and the element keeps the settings it has.
    if (settings && target && &settings->ClassType() == &target->ClassType()) target->AssignClass(settings);
}

void CopyGroundLevel(TYClass_GraphicElementar& Element, const TYClass_SectionScene& Scene)
{
    const auto* ground = QuarvoCast<TYClass_SectionGroundLevel>(Scene.SceneObject());
    auto* line = QuarvoCast<TYClass_DrawPolyLine>(&Element);
    if (!ground || !line) return;
    // The polyline holds its style inside its outline object and its curve apart from it, so the
    // two are assigned one by one instead of as a whole child.
    line->SignOutLine()->OutLine()->AssignClass(ground->LineStyle());
    line->PolyCurve()->AssignClass(ground->PolyCurve());
}

void CopySymbol(TYClass_GraphicElementar& Element, const TYClass_SectionScene& Scene)
{
    const auto* symbol = QuarvoCast<TYClass_SectionSymbol>(Scene.SceneObject());
    auto* drawn = QuarvoCast<TYClass_DrawSymbol>(&Element);
    if (symbol && drawn) drawn->Symbol()->AssignClass(symbol->GraphicSymbol());
}

// A map: the address of a row stays valid while other rows come and go.
using TRows = std::map<int, TSectionSceneElementKind>;

TRows BuiltInRows()
{
    return {
        {YLOT_DrawLog, {&AppendElement<TYClass_DrawLog>, &CopyWholeSettings}},
        {YLOT_DrawWell, {&AppendElement<TYClass_DrawWell>, &CopyWholeSettings}},
        {YLOT_DrawDepthScale, {&AppendElement<TYClass_DrawDepthScale>, &CopyWholeSettings}},
        {YLOT_DrawGWater, {&AppendElement<TYClass_DrawGWater>, &CopyWholeSettings}},
        {YLOT_DrawSamples, {&AppendElement<TYClass_DrawSamples>, &CopyWholeSettings}},
        {YLOT_DrawVarText, {&AppendElement<TYClass_DrawVarText>, &CopyWholeSettings}},
        {YLOT_DrawPolyLine, {&AppendElement<TYClass_DrawPolyLine>, &CopyGroundLevel}},
        {YLOT_DrawDataSequence, {&AppendElement<TYClass_DrawDataSequence>, &CopyWholeSettings}},
        {YLOT_DrawSymbol, {&AppendElement<TYClass_DrawSymbol>, &CopySymbol}},
        {YLOT_DrawSymbolLog, {&AppendElement<TYClass_DrawSymbolLog>, &CopyWholeSettings}},
        {YLOT_DrawSectionHorScale, {&AppendElement<TYClass_DrawSectionHorScale>, &CopyWholeSettings}},
        {YLOT_DrawGraphicLegend, {&AppendElement<TYClass_DrawGraphicLegend>, &CopyWholeSettings}},
        {YLOT_DrawSectionObjectInfo, {&AppendElement<TYClass_DrawSectionObjectInfo>, &CopyWholeSettings}},
    };
}

// The rows are changed while the libraries register (start-up) and read
// while sections build; the lock keeps a late registration safe.
std::mutex& RowsLock()
{
    static std::mutex lock;
    return lock;
}

TRows& Rows()
{
    // Built on the first call, which each caller makes under the lock. The built-in rows are
    // therefore in place before a library's row goes in, and for the same kind the library's row
    // wins.
    static TRows rows = BuiltInRows();
    return rows;
}

}  // namespace

void RegisterSectionSceneElement(TYL_OType Kind, TSectionSceneElementKind Row)
{
    std::lock_guard<std::mutex> guard(RowsLock());
    // For a kind that has a row, the assignment overwrites it in place, so a pointer found earlier
    // then shows the new functions.
    Rows()[int(Kind)] = Row;
}

void UnregisterSectionSceneElement(TYL_OType Kind)
{
    std::lock_guard<std::mutex> guard(RowsLock());
    Rows().erase(int(Kind));
}

const TSectionSceneElementKind* FindSectionSceneElement(TYL_OType Kind)
{
    std::lock_guard<std::mutex> guard(RowsLock());
    const auto it = Rows().find(int(Kind));
    // Callers use this address after the lock is released. It stays valid until this very kind is
    // unregistered.
    return it == Rows().end() ? nullptr : &it->second;
}

TYClass_GraphicElementar* CreateSectionSceneElement(TY_Quarvo& List, const TYClass_SectionScene& Scene)
{
    if (!Scene.SceneObject()) return nullptr;
    const TYL_OType kind = Scene.SceneObjectType();
    const TSectionSceneElementKind* row = FindSectionSceneElement(kind);
    // Checked before anything is created, so a scene of a kind without a usable row leaves List
    // unchanged.
    if (!row || !row->Create) return nullptr;
    TYClass_GraphicElementar* element = row->Create(List);
    if (!element) return nullptr;
    if (row->CopySettings) row->CopySettings(*element, Scene);
    element->SetElementPosition(0, 0, 100, 100);
    // Follows the copying, because the draw type is read from the element itself. Any type other
    // than dlogdt_Borhole gets 50, the middle of the width 100 set above; the borehole type gets
    // half of TRCBSWide.
    if (auto* log = QuarvoCast<TYClass_DrawLog>(element)) {
        // The column's axis stands at the object's station.
        const bool table = log->Log()->LogGraphic()->DrawType() != dlogdt_Borhole;
        log->Basic()->SetBasePX(table ? 50 : log->TRCBSWide / 2);
    }
    return element;
}

// Leaves the position and a log's base alone, so an element already placed can take over changed
// settings.
void CopySectionSceneSettings(TYClass_GraphicElementar& Element, const TYClass_SectionScene& Scene)
{
    const TSectionSceneElementKind* row = FindSectionSceneElement(Scene.SceneObjectType());
    if (row && row->CopySettings) row->CopySettings(Element, Scene);
}
