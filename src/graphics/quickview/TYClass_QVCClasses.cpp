/*
 * Gives the quick view classes their default values, their exchange of parameters with the portal,
 * and the tree in which a user picks them. InitProperties fills new items with defaults and
 * InitRuntime sets up what lives only at run time. Portal parameters arrive as a list of texts
 * whose order matches the lines from GetPortalParameterInfo, and AssignPortalParams reads them by
 * position. The tree compares its nodes with the list of classes in the document's quick view
 * configuration: SetCheckState turns that list into node states, and TreeViewUI_ToggleNodeState
 * changes the list.
 */
#include "graphics/quickview/TYClass_QVCClasses.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <cmath>

// Has to accept null, because TYClass_QVC_Category::GetUserClassName passes on whatever
// FindQVCClassRow returns.
QString QVCRowUserClassName(const TQVCClassRow* Row);

// For classes that bring an item table of their own. Those listed below with QUARVO_CLASS_IMPL
// alone have no InitItems call here.
#define QVC_IMPL(Name)                                                                                       \
    QUARVO_CLASS_IMPL(Name)                                                                                  \
    QUARVO_ITEMS_IMPL(Name)

QVC_IMPL(TYClass_QVC_TextSelElement)
QVC_IMPL(TYClass_QVC_PrintPageStartNumber)
QVC_IMPL(TYClass_QVC_DataSeqRangeSelElement)
QVC_IMPL(TYClass_QVC_SelectionSelElement)
QVC_IMPL(TYClass_QVC_ScaleParamsHorScale)
QVC_IMPL(TYClass_QVC_ScaleParamsVerScale)
QVC_IMPL(TYClass_QVC_MFrameStartElevation)
QVC_IMPL(TYClass_QVC_TimeLineStartRelative)
QVC_IMPL(TYClass_QVC_TimeLineAxisRange)
QVC_IMPL(TYClass_QVC_AxisParamBase)
QVC_IMPL(TYClass_QVC_AxisRangeBase)
QVC_IMPL(TYClass_QVC_AxisScale)
QUARVO_CLASS_IMPL(TYClass_QVC_TimeLineLeftAxisParam)
QUARVO_CLASS_IMPL(TYClass_QVC_TimeLineRightAxisParam)
QUARVO_CLASS_IMPL(TYClass_QVC_XAxisParam)
QUARVO_CLASS_IMPL(TYClass_QVC_YAxisParam)
QUARVO_CLASS_IMPL(TYClass_QVC_XAxisRange)
QUARVO_CLASS_IMPL(TYClass_QVC_YAxisRange)
QUARVO_CLASS_IMPL(TYClass_QVC_XAxisScale)
QUARVO_CLASS_IMPL(TYClass_QVC_YAxisScale)
QUARVO_CLASS_IMPL(TYClass_QVC_TimeLineYAxisScaleLeft)
QUARVO_CLASS_IMPL(TYClass_QVC_TimeLineYAxisScaleRight)
QVC_IMPL(TYClass_QVC_TimeLineTimeAxisScale)
QVC_IMPL(TYClass_QVC_TimeLine_Wizzard)
QVC_IMPL(TYClass_QVC_Coordinates)
QUARVO_CLASS_IMPL(TYClass_QVC_Layers)
QVC_IMPL(TYClass_QVC_ListComparison)
QVC_IMPL(TYClass_QVC_MesProgram)
QVC_IMPL(TYClass_QVC_SiteplanScale)
QVC_IMPL(TYClass_QVC_MapRotation)
QUARVO_CLASS_IMPL(TYClass_QVC_Category)
QVC_IMPL(TYClass_QVC_Layout)
QVC_IMPL(TYClass_QVC_Scales)
QVC_IMPL(TYClass_QVC_Texts)
QVC_IMPL(TYClass_QVC_DataSeq)
QVC_IMPL(TYClass_QVC_Reports)
QVC_IMPL(TYClass_QVC_TimeLines)
QVC_IMPL(TYClass_QVC_XYChart)
QVC_IMPL(TYClass_QVC_SchoellerChart)
QVC_IMPL(TYClass_QVC_Selections)
QVC_IMPL(TYClass_QVC_Siteplan)
QVC_IMPL(TYClass_QVC_RUZA)
QVC_IMPL(TYClass_QVConfigTree)

namespace {

// An integer portal value; a text that is no integer raises, naming the
// class and the value, before anything is assigned.
int PortalInt(const TY_Quarvo& Config, const QString& Value)
{
    // Spaces around the number are accepted, so " 250 " gives 250. An empty text is no integer and
    // raises.
    bool ok = false;
    const int result = Value.trimmed().toInt(&ok);
    if (!ok)
        throw EQuarvoError::CreateStr(
            QStringLiteral("%1: '%2' is not a valid integer value").arg(Config.GetUserClassName(), Value));
    return result;
}

// A parameter description: the name and the value kind in parentheses.
QString PortalLine(quint32 NameRes, quint32 KindRes)
{
    return GetResString(NameRes) + QStringLiteral(" (") + GetResString(KindRes) + QStringLiteral(")");
}

// Returns the number of parameters even when AList is null, so a caller can ask for the count
// alone. Lines are appended, and what the list already holds stays.
int PortalInfo(QStringList* AList, const QStringList& Lines)
{
    if (AList) AList->append(Lines);
    return int(Lines.size());
}

// Turns a calendar date into the serial number the items store. Without a time the result is
// midnight at the start of that day.
double SerialOf(const QDate& Date, const QTime& Time = QTime(0, 0))
{
    double date = 0, time = 0;
    TryEncodeDate(Date.year(), Date.month(), Date.day(), date);
    TryEncodeTime(Time.hour(), Time.minute(), Time.second(), Time.msec(), time);
    return ComposeDateTime(date, time);
}

// A portal date: a serial number ("," or "." as separator), else
// DD.MM.YYYY with an optional time. False when it is neither.
bool PortalDateTime(const QString& Value, double& Result)
{
    // The number is tried first. A text such as 01.02.2020 has two points, is no number and goes
    // on to the date reading.
    if (TryStrToFloatPointOut(Value, Result)) return true;
    try {
        // An exception for an unreadable date becomes false, so the caller can keep its old value.
        // Result counts only when true is returned.
        Result = DMYStrToDateTime(Value.trimmed());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Drops the time of day. A number that is no date gives an invalid QDate, which the caller has to
// test with isValid.
QDate DateOfSerial(double Serial)
{
    int y = 0, m = 0, d = 0;
    if (!TryDecodeDate(Serial, y, m, d)) return QDate();
    return QDate(y, m, d);
}

}  // namespace

// ---- Leaf classes ----------------------------------------------------------------------------

void TYClass_QVC_TextSelElement::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_TextSelElement::InitRuntime()
{
    // The inherited part is set up first and, in DoneRuntime, taken down last. The reference is
    // released while the rest of the object is still in place.
    inherited::InitRuntime();
    FQVC_ElementReference = TY_Quarvo::CreateRuntime<TYClass_QVC_ElementReference>(this);
}

void TYClass_QVC_TextSelElement::DoneRuntime()
{
    FQVC_ElementReference.reset();
    inherited::DoneRuntime();
}

void TYClass_QVC_PrintPageStartNumber::InitProperties()
{
    inherited::InitProperties();
    // Created(1) tells whether this call made item 1. The default is set only then, so a value
    // that is already there is not overwritten. The other InitProperties methods follow the same
    // pattern.
    if (InitItems(QItems).Created(1)) SetStartNumber(1);
}

void TYClass_QVC_DataSeqRangeSelElement::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetUserTo(100);
}

void TYClass_QVC_DataSeqRangeSelElement::InitRuntime()
{
    inherited::InitRuntime();
    FQVC_ElementReference = TY_Quarvo::CreateRuntime<TYClass_QVC_ElementReference>(this);
}

void TYClass_QVC_DataSeqRangeSelElement::DoneRuntime()
{
    FQVC_ElementReference.reset();
    inherited::DoneRuntime();
}

void TYClass_QVC_SelectionSelElement::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_SelectionSelElement::InitRuntime()
{
    inherited::InitRuntime();
    SelectorInstance = nullptr;
}

// Shared body of the two scale classes. The default is 100 and there is one portal parameter:
// {"250"} sets the scale to 250, an empty list changes nothing, and further entries are ignored.
// PortalInt raises on a bad text before SetScale runs, so the old scale survives.
#define QVC_SCALE_IMPL(Name)                                                                                 \
    void Name::InitProperties()                                                                              \
    {                                                                                                        \
        inherited::InitProperties();                                                                         \
        if (InitItems(QItems).Created(1)) SetScale(100);                                                     \
    }                                                                                                        \
    int Name::GetPortalParameterInfo(QStringList* AList) const                                               \
    {                                                                                                        \
        return PortalInfo(AList, {GetUserClassName()});                                                      \
    }                                                                                                        \
    void Name::AssignPortalParams(const QStringList& Params)                                                 \
    {                                                                                                        \
        if (Params.isEmpty()) return;                                                                        \
        SetScale(quint32(PortalInt(*this, Params.first())));                                                 \
    }
QVC_SCALE_IMPL(TYClass_QVC_ScaleParamsHorScale)
QVC_SCALE_IMPL(TYClass_QVC_ScaleParamsVerScale)

void TYClass_QVC_MFrameStartElevation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_TimeLineStartRelative::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Together the two defaults mean a start ten years back, the unit in item 1 and the count in
    // item 2.
    if (created.Created(1)) SetStartRelativeType(tiaxrt_years);
    if (created.Created(2)) SetStartRelative(10);
}

QString TYClass_QVC_TimeLineStartRelative::GetPortalName() const
{
    return GetResString(3572);
}

int TYClass_QVC_TimeLineStartRelative::GetPortalParameterInfo(QStringList* AList) const
{
    return PortalInfo(AList, {GetResString(10111), GetResString(5734)});
}

void TYClass_QVC_TimeLineStartRelative::AssignPortalParams(const QStringList& Params)
{
    // Takes exactly two parameters, the count and then the unit. Any other number of entries
    // changes nothing.
    if (Params.size() != 2) return;
    // Both texts are read before either is assigned, so a bad unit cannot leave a new count with
    // the old unit.
    const int count = PortalInt(*this, Params.at(0));
    const int unit = PortalInt(*this, Params.at(1));
    // The position in this table is the portal's number for the unit: 0 is minutes, 3 is months, 4
    // is years. The order must therefore stay as it is. A number outside the table, such as 7,
    // gives years.
    static constexpr TTimeRange kUnits[] = {tiaxrt_minutes, tiaxrt_hours, tiaxrt_days, tiaxrt_months,
                                            tiaxrt_years};
    SetStartRelative(quint8(count));
    SetStartRelativeType(unit >= 0 && unit <= 4 ? kUnits[unit] : tiaxrt_years);
}

void TYClass_QVC_TimeLineAxisRange::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The default range runs from the start of last year to the start of next year: in 2024 from 1
    // January 2023 to 1 January 2025.
    const int year = QuarvoToday().year();
    if (created.Created(1)) SetStartAbsolute(SerialOf(QDate(year - 1, 1, 1)));
    if (created.Created(2)) SetEndAbsolute(SerialOf(QDate(year + 1, 1, 1)));
}

// Offers the range to the variables under fixed IDs: 55 and 56 are the exact bounds, the others
// widen them to whole weeks, months and years. Values are written as text by
// FloatToStrGeneralPoint.
void TYClass_QVC_TimeLineAxisRange::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Vars) const
{
    const auto add = [&](int ID, double Value) { Vars.Insert(ID, FloatToStrGeneralPoint(Value)); };
    const double start = StartAbsolute(), end = EndAbsolute();
    add(55, start);
    add(56, end);
    const QDate startDate = DateOfSerial(start), endDate = DateOfSerial(end);
    // A value that is no date gives no calendar variables.
    if (!startDate.isValid() || !endDate.isValid()) return;
    // Qt counts Monday as 1 and Sunday as 7. For a Wednesday, 3, the start moves by 1 - 3 = -2
    // days to Monday and the end by 7 - 3 = 4 days to Sunday.
    add(65, SerialOf(startDate.addDays(1 - startDate.dayOfWeek())));
    // Carries the last millisecond of the Sunday. The month and year ends below are midnight at
    // the start of their last day.
    add(66, SerialOf(endDate.addDays(7 - endDate.dayOfWeek()), QTime(23, 59, 59, 999)));
    add(57, SerialOf(QDate(startDate.year(), startDate.month(), 1)));
    // The last day of a month is found from the first of the next one, which takes care of month
    // lengths and leap years: 15 February 2024 goes to 1 February, 1 March and then 29 February.
    add(58, SerialOf(QDate(endDate.year(), endDate.month(), 1).addMonths(1).addDays(-1)));
    add(59, SerialOf(QDate(startDate.year(), 1, 1)));
    add(60, SerialOf(QDate(endDate.year(), 12, 31)));
}

int TYClass_QVC_TimeLineAxisRange::GetPortalParameterInfo(QStringList* AList) const
{
    return PortalInfo(AList, {PortalLine(3393, 3444), PortalLine(3396, 3444)});
}

void TYClass_QVC_TimeLineAxisRange::AssignPortalParams(const QStringList& Params)
{
    // Both bounds must be present, and entries after the second are ignored.
    if (Params.size() < 2) return;
    double value = 0;
    // Unlike PortalInt, an unreadable date does not raise. That bound keeps its value and the
    // other one is still assigned.
    if (PortalDateTime(Params.at(0), value)) SetStartAbsolute(value);
    if (PortalDateTime(Params.at(1), value)) SetEndAbsolute(value);
}

void TYClass_QVC_TimeLineAxisRange::GetPortalParams(QStringList& Params) const
{
    // Replaces the content of the list, whereas GetPortalParameterInfo appends. The numbers in
    // Param1 and Param2 follow the order AssignPortalParams expects, start before end.
    Params.clear();
    Params << QStringLiteral("Param1=") + DateTimeToOrderedStr(StartAbsolute())
           << QStringLiteral("Param2=") + DateTimeToOrderedStr(EndAbsolute());
}

void TYClass_QVC_AxisParamBase::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(4)) SetUserBis(100);
    if (created.Created(5)) SetDecimals(2);
}

void TYClass_QVC_AxisRangeBase::InitProperties()
{
    inherited::InitProperties();
    // The defaults equal those of TYClass_QVC_AxisParamBase, but the item numbers are one lower, 3
    // and 4 instead of 4 and 5. A number must match the item its setter writes.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) SetUserBis(100);
    if (created.Created(4)) SetDecimals(2);
}

void TYClass_QVC_AxisScale::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

int TYClass_QVC_TimeLineLeftAxisParam::GetPortalParameterInfo(QStringList* AList) const
{
    return PortalInfo(AList, {PortalLine(3607, 3445)});
}

void TYClass_QVC_TimeLineLeftAxisParam::AssignPortalParams(const QStringList& Params)
{
    // The text is taken over as it stands, without any check of the formula. An empty text clears
    // it, an empty list leaves it alone.
    if (!Params.isEmpty()) SetFormula(Params.first());
}

int TYClass_QVC_TimeLineRightAxisParam::GetPortalParameterInfo(QStringList* AList) const
{
    return PortalInfo(AList, {PortalLine(3582, 3445)});
}

void TYClass_QVC_TimeLineRightAxisParam::AssignPortalParams(const QStringList& Params)
{
    if (!Params.isEmpty()) SetFormula(Params.first());
}

void TYClass_QVC_TimeLineTimeAxisScale::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_TimeLine_Wizzard::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetShowSymbols(true);
    if (created.Created(3)) SetBreakValue(60);
    if (created.Created(4)) SetBreakTime(tiaxrt_days);
    if (created.Created(7)) SetYScale_UserEnd(100);
    if (created.Created(8)) SetYScale_StepValue(2);
    if (created.Created(9)) SetTimeScale_Auto(true);
    // The clock is read once, so both ends of the user time scale start out at the very same
    // moment. Two readings could differ by some milliseconds.
    const QDateTime now = QuarvoNow();
    if (created.Created(10)) SetTimeScale_UserStart(SerialOf(now.date(), now.time()));
    if (created.Created(11)) SetTimeScale_UserEnd(SerialOf(now.date(), now.time()));
    if (created.Created(12)) SetShowGelaendehoehe(true);
    if (created.Created(13)) SetShowMaximum(true);
    // The series object has its place after the plain items, at number 14.
    InitKeptQuarvoClass(kSeriesClassID, 14);
}

void TYClass_QVC_TimeLine_Wizzard::InitRuntime()
{
    inherited::InitRuntime();
    // These working values belong to the run time only and start at zero whenever the object is
    // set up, whatever the stored scale says.
    m_RT_YScaleVon = m_RT_YScaleBis = m_RT_YScaleStep = 0;
}

void TYClass_QVC_Coordinates::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

int TYClass_QVC_Coordinates::GetPortalParameterInfo(QStringList* AList) const
{
    return PortalInfo(AList, {PortalLine(3849, 3444), PortalLine(3850, 3444)});
}

void TYClass_QVC_Coordinates::AssignPortalParams(const QStringList& Params)
{
    // Needs both coordinates, X before Y. After that each is read on its own: a text that is no
    // number leaves that coordinate unchanged and does not stop the other.
    if (Params.size() < 2) return;
    double value = 0;
    if (TryStrToFloatPointOut(Params.at(0), value)) SetX(value);
    if (TryStrToFloatPointOut(Params.at(1), value)) SetY(value);
}

void TYClass_QVC_ListComparison::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_MesProgram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_MesProgram::InitRuntime()
{
    inherited::InitRuntime();
    // Set here and not as an item default, so the flag is true again each time the run-time state
    // is set up.
    WithDatTypeSelect = true;
}

void TYClass_QVC_SiteplanScale::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetMapScale(25000);
}

// The first three values go through setters, while StartStep is written directly as a plain
// member. For a site plan it carries the fit step, 250 in the test of the master site plan.
void TYClass_QVC_SiteplanScale::SetParams(double AMapScale, double AMinX, double AMinY, double AStartStep)
{
    SetMapScale(AMapScale);
    SetMinX(AMinX);
    SetMinY(AMinY);
    StartStep = AStartStep;
}

void TYClass_QVC_MapRotation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Categories ------------------------------------------------------------------------------

void TYClass_QVC_Category::InitRuntime()
{
    inherited::InitRuntime();
    // Any value but -1 lets SetCheckState compute a state for the node. The 0 is only a start and
    // is replaced by 1 to 4 on the first pass.
    StateIndex = 0;
}

void TYClass_QVC_Category::InitHelp()
{
    // A class without a row, or a row with a negative help ID, keeps the help it already has.
    if (const TQVCClassRow* row = FindQVCClassRow(ClassName()); row && row->HelpID >= 0)
        SetHelpClassID(row->HelpID);
}

QString TYClass_QVC_Category::GetUserClassName() const
{
    return QVCRowUserClassName(FindQVCClassRow(ClassName()));
}

qint32 TYClass_QVC_Category::GetImageIndex() const
{
    const TQVCClassRow* row = FindQVCClassRow(ClassName());
    // With no row for the class the index is -1, which is no valid image position.
    return row ? row->ImageIndex : -1;
}

void TYClass_QVC_Category::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    // Hands out an empty description and does not ask the inherited method, so the category adds
    // no clipboard data of its own.
    ClipboardInfo = TTY_ClipboardInfo();
}

// Shared body of the categories and of the tree itself. Their items are created without any
// defaults to set.
#define QVC_CATEGORY_IMPL(Name)                                                                              \
    void Name::InitProperties()                                                                              \
    {                                                                                                        \
        inherited::InitProperties();                                                                         \
        InitItems(QItems);                                                                                   \
    }
QVC_CATEGORY_IMPL(TYClass_QVC_Layout)
QVC_CATEGORY_IMPL(TYClass_QVC_Scales)
QVC_CATEGORY_IMPL(TYClass_QVC_Texts)
QVC_CATEGORY_IMPL(TYClass_QVC_DataSeq)
QVC_CATEGORY_IMPL(TYClass_QVC_Reports)
QVC_CATEGORY_IMPL(TYClass_QVC_TimeLines)
QVC_CATEGORY_IMPL(TYClass_QVC_XYChart)
QVC_CATEGORY_IMPL(TYClass_QVC_SchoellerChart)
QVC_CATEGORY_IMPL(TYClass_QVC_Selections)
QVC_CATEGORY_IMPL(TYClass_QVC_Siteplan)
QVC_CATEGORY_IMPL(TYClass_QVC_RUZA)
QVC_CATEGORY_IMPL(TYClass_QVConfigTree)

void TYClass_QVC_Siteplan::TreeViewUI_CreateChildNodes()
{
    // Without a connected tree view there is nothing to add nodes to.
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_AddChildClass(QVC_SiteplanScale());
    TYClass_Graphic* graphic = nullptr;
    // Climbs through the parents and stops at the nearest document. When there is none, the scale
    // node remains the only child.
    for (TY_Quarvo* p = ParentQuarvo; p && !graphic; p = p->ParentQuarvo)
        graphic = dynamic_cast<TYClass_Graphic*>(p);
    // The coordinates appear only while the document has the special function switched on, in line
    // with the test in which nothing handles them without it.
    if (graphic && GraphicOperations(*graphic).AdHocSpecialFunctionWASKGeothermic())
        TreeViewUI_AddChildClass(QVC_Coordinates());
}

// ---- The configuration tree ------------------------------------------------------------------

QString TYClass_QVConfigTree::GetUserClassName() const
{
    return GetResString(3512);
}

void TYClass_QVConfigTree::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TTY_ClipboardInfo();
}

// Sorts a list of pointers, so the order inside the tree itself does not change. The nodes still
// belong to the tree, and the caller must not free them.
QList<TY_Quarvo*> TYClass_QVConfigTree::CategoriesInOrder() const
{
    QList<TY_Quarvo*> list;
    for (int i = 0; i < Count(); ++i)
        list << AtQuarvo(i);
    // The stable sort keeps nodes with equal SortID in the order in which the tree holds them.
    std::stable_sort(list.begin(), list.end(),
                     [](TY_Quarvo* A, TY_Quarvo* B) { return A->SortID < B->SortID; });
    return list;
}

// The search begins at the parent and returns the nearest document above. A tree outside any
// document gives null, and then SetCheckState and TreeViewUI_ToggleNodeState do nothing.
TYClass_Graphic* TYClass_QVConfigTree::OwningGraphic() const
{
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* graphic = dynamic_cast<TYClass_Graphic*>(p)) return graphic;
    return nullptr;
}

// Works out the state of the nodes below the tree from two questions: is the class in the
// document's list, and does some object handle it? Call it again after the list or the handlers
// have changed, since the states are not kept up to date by themselves.
void TYClass_QVConfigTree::SetCheckState()
{
    TYClass_Graphic* graphic = OwningGraphic();
    TYClass_GraphicQVConfig* config = graphic ? QViewConfig(*graphic) : nullptr;
    if (!config) return;
    TYClass_GraphicQVClasses* classes = config->GraphicQVClasses();
    // A std::function and not a plain lambda variable, because the body calls itself by name to go
    // down the tree.
    const std::function<void(TY_Quarvo*)> walk = [&](TY_Quarvo* Node) {
        for (int i = 0; i < Node->Count(); ++i) {
            TY_Quarvo* child = Node->AtQuarvo(i);
            if (!child) continue;
            // A node with -1 shows no state and is left as it is, but its children are still
            // visited by the walk below.
            if (child->StateIndex != -1) {
                // An ID of 0 means the class is not registered, and such a class counts as not
                // listed.
                const quint16 id = QuarvoClassRegistry().FindQuarvoClassGUID(child->ClassName());
                const bool listed = id != 0 && classes->FindQVClassID(id);
                const bool handled = graphic->QView_GetQVClassHandler(child) != nullptr;
                // Listed and handled gives 1, listed without a handler 3, handled but not listed
                // 2, and neither 4. A listed scale class whose site plan does not respond
                // therefore shows 3.
                child->StateIndex = listed ? (handled ? 1 : 3) : (handled ? 2 : 4);
                child->TreeViewUI_SetStateIndex(child->StateIndex);
            }
            walk(child);
        }
    };
    walk(this);
}

// Idx uses the numbers of SetCheckState: 1 puts the class of the node on the list, 2 and 4 take it
// off, and any other value changes nothing. Only the list is edited here; the StateIndex of the
// node stays until SetCheckState runs again.
void TYClass_QVConfigTree::TreeViewUI_ToggleNodeState(TY_Quarvo* NodeClass, int Idx)
{
    TYClass_Graphic* graphic = OwningGraphic();
    TYClass_GraphicQVConfig* config = graphic ? QViewConfig(*graphic) : nullptr;
    if (!config || !NodeClass) return;
    TYClass_GraphicQVClasses* classes = config->GraphicQVClasses();
    const quint16 id = QuarvoClassRegistry().FindQuarvoClassGUID(NodeClass->ClassName());
    // A class that is not registered has no ID to store, so it can be neither added nor removed.
    if (id == 0) return;
    if (Idx == 1) {
        // The search comes first so that switching on a class twice does not list it twice.
        if (!classes->FindQVClassID(id))
            classes->AddClassToCollection<TYClass_GraphicQVClass>()->SetQVClassID(id);
    } else if (Idx == 2 || Idx == 4) {
        // Every item of the class: a stored list may name one twice.
        while (TYClass_GraphicQVClass* item = classes->FindQVClassID(id))
            classes->FreeCollectionItem(item);
    }
}
