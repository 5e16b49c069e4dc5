// The quick-view settings a layout can offer (the QVC classes), the three
// bases of the axis settings, the eleven categories that group them in the
// configuration tree, and the tree through which the user picks the classes
// of a layout. Names, images, change codes and help topics come from one
// table (QVCClassRows); the values of each class from its item list. The
// handling elements decide what the values mean.
#pragma once

#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "graphics/document/IQuarvoQVCReportSettings.h"
#include "graphics/document/element/IQuarvoQVCYScaleRange.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"

// Saves each class with item rows from repeating the same three declarations. The name goes to
// QUARVO_ITEMS as well, and every class using this macro has a row macro called after it with
// _ITEMS added, so class and row macro have to be renamed together. InitProperties() is only
// declared, so each user needs its own definition. In VALUE and ENUM rows the columns are kind,
// ident, property type, value type, getter, setter and name. A class without rows of its own uses
// plain QUARVO_CLASS and works with the rows of its parent.
#define QVC_CLASS_WITH_ITEMS(Name, Parent)                                                                   \
    QUARVO_CLASS(Name, Parent)                                                                               \
    QUARVO_ITEMS(Name)                                                                                       \
    void InitProperties() override;

// ---- Texts -----------------------------------------------------------------------------------

#define TYClass_QVC_TextSelElement_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, ElementName, SetElementName, "ElementName")                       \
    X(VALUE, 2, TY_PropertyString, String, Text, SetText, "Text")                                            \
    X(VALUE, 3, TY_PropertyByte, Boolean, AsRTF, SetAsRTF, "AsRTF")

// The rows hold the element by name only; the reference object built around it is no row and
// belongs to run time. A change of ElementName and the state of QVC_ElementReference() are
// therefore two different things, and code that needs the element itself depends on the run-time
// part being set up.
class TYClass_QVC_TextSelElement : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_TextSelElement, TYClass_QVC_Elementar)
    void InitRuntime() override;
    // Only this class and TYClass_QVC_DataSeqRangeSelElement override DoneRuntime(), and they are
    // the two that hold a QuarvoPtr to a run-time child. A further run-time child has to be
    // considered at both ends, here and in InitRuntime().
    void DoneRuntime() override;
    // The element the setting applies to (a run-time child).
    TYClass_QVC_ElementReference* QVC_ElementReference() const { return FQVC_ElementReference.get(); }

private:
    // Private, with a getter that hands out the bare pointer: callers borrow the reference, must
    // not delete it and must not keep it longer than this object holds it.
    QuarvoPtr<TYClass_QVC_ElementReference> FQVC_ElementReference;
};

// StartNumber is a Word16, so it holds whole numbers from 0 to 65535 and has no room for a
// negative value that could stand for "not set".
#define TYClass_QVC_PrintPageStartNumber_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyWord16, Word16, StartNumber, SetStartNumber, "StartNumber")

class TYClass_QVC_PrintPageStartNumber : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_PrintPageStartNumber, TYClass_QVC_Elementar)
};

// ---- Data sequences and selections -----------------------------------------------------------

#define TYClass_QVC_DataSeqRangeSelElement_ITEMS(X)                                                          \
    X(VALUE, 1, TY_PropertyString, String, ElementName, SetElementName, "ElementName")                       \
    X(VALUE, 2, TY_PropertyReal, Real, UserFrom, SetUserFrom, "UserFrom")                                    \
    X(VALUE, 3, TY_PropertyReal, Real, UserTo, SetUserTo, "UserTo")                                          \
    X(VALUE, 4, TY_PropertyString, String, FrameHTML, SetFrameHTML, "FrameHTML")

// The two limits come without a switch beside them, unlike TYClass_QVC_AxisRangeBase, where the
// Boolean UserRange goes with UserVon and UserBis. UserFrom and UserTo alone do not tell whether
// they were entered or are still the initial values.
class TYClass_QVC_DataSeqRangeSelElement : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_DataSeqRangeSelElement, TYClass_QVC_Elementar)
    void InitRuntime() override;
    void DoneRuntime() override;
    // The portal's frame text is the FrameHTML row itself, not a copy, so a text set through
    // either name is read back through both.
    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }
    TYClass_QVC_ElementReference* QVC_ElementReference() const { return FQVC_ElementReference.get(); }

private:
    // Same arrangement as in TYClass_QVC_TextSelElement: lent out by the getter, never handed
    // over.
    QuarvoPtr<TYClass_QVC_ElementReference> FQVC_ElementReference;
};

#define TYClass_QVC_SelectionSelElement_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, SelectorName, SetSelectorName, "SelectorName")                    \
    X(VALUE, 2, TY_PropertyString, String, Param, SetParam, "Param")                                         \
    X(VALUE, 3, TY_PropertyString, String, FrameHTML, SetFrameHTML, "FrameHTML")

// SelectorName is what the rows keep; SelectorInstance is a plain pointer that starts as null and
// can stay null when no selector has that name. Code that uses the selector has to test the
// pointer, and a new SelectorName does not by itself move it.
class TYClass_QVC_SelectionSelElement : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_SelectionSelElement, TYClass_QVC_Elementar)
    void InitRuntime() override;
    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    // Writes through the generated setter rather than to a field, so a text from the portal takes
    // the same route as any other change of the row.
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }
    // The selector whose name SelectorName holds, or null (run-time).
    TY_Quarvo* SelectorInstance = nullptr;
};

// ---- Scales ----------------------------------------------------------------------------------

// The horizontal and the vertical scale share their values and portal form.
#define QVC_SCALE_ITEMS(X)                                                                                   \
    X(VALUE, 1, TY_PropertyWord32, Word32, Scale, SetScale, "Scale")                                         \
    X(VALUE, 2, TY_PropertyString, String, FrameHTML, SetFrameHTML, "FrameHTML")
// Goes into the body of both scale classes, so a change here reaches the two at once.
// GetPortalParameterInfo() and AssignPortalParams() are only declared and need a definition for
// each class. The portal name is the user class name, whereas the time-line axis settings and the
// coordinates return fixed literals: renaming a scale for the user also renames it for the portal.
#define QVC_SCALE_PORTAL                                                                                     \
    QString GetPortalName() const override                                                                   \
    {                                                                                                        \
        return GetUserClassName();                                                                           \
    }                                                                                                        \
    int GetPortalParameterInfo(QStringList* AList) const override;                                           \
    void AssignPortalParams(const QStringList& Params) override;                                             \
    QString GetPortalFrameHTML() const override                                                              \
    {                                                                                                        \
        return FrameHTML();                                                                                  \
    }                                                                                                        \
    void SetPortalFrameHTML(const QString& AValue) override                                                  \
    {                                                                                                        \
        SetFrameHTML(AValue);                                                                                \
    }

// Both scale classes expand the same list, so a row added to QVC_SCALE_ITEMS or a changed ident
// applies to the horizontal and the vertical scale alike. A value meant for one of them only needs
// a list of its own.
#define TYClass_QVC_ScaleParamsHorScale_ITEMS(X) QVC_SCALE_ITEMS(X)
class TYClass_QVC_ScaleParamsHorScale : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_ScaleParamsHorScale, TYClass_QVC_Elementar)
    QVC_SCALE_PORTAL
};

#define TYClass_QVC_ScaleParamsVerScale_ITEMS(X) QVC_SCALE_ITEMS(X)
// Not derived from the horizontal scale: the two share macro text but no common type below
// TYClass_QVC_Elementar, so code for both has to name both classes.
class TYClass_QVC_ScaleParamsVerScale : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_ScaleParamsVerScale, TYClass_QVC_Elementar)
    QVC_SCALE_PORTAL
};

#define TYClass_QVC_MFrameStartElevation_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyReal, Real, StartElevation, SetStartElevation, "StartElevation")

// Stands in the same category as the two scales but declares no portal methods and has no
// FrameHTML row, so whatever TYClass_QVC_Elementar provides applies here.
class TYClass_QVC_MFrameStartElevation : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_MFrameStartElevation, TYClass_QVC_Elementar)
};

// ---- Time lines ------------------------------------------------------------------------------

#define TYClass_QVC_TimeLineStartRelative_ITEMS(X)                                                           \
    X(ENUM, 1, TY_PropertyByte, TTimeRange, StartRelativeType, SetStartRelativeType, "StartRelativeType")    \
    X(VALUE, 2, TY_PropertyByte, Byte, StartRelative, SetStartRelative, "StartRelative")                     \
    X(VALUE, 3, TY_PropertyString, String, FrameHTML, SetFrameHTML, "FrameHTML")

// The rows put the unit first (ident 1) and the count second (ident 2), while the portal sends the
// count first. The values "3" and "2" thus give StartRelative 3 with the unit days, and "3" and
// "7" give 3 years. The count is kept in a Byte, so it cannot go beyond 255.
class TYClass_QVC_TimeLineStartRelative : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_TimeLineStartRelative, TYClass_QVC_Elementar)
    QString GetPortalName() const override;
    // The description given here has to list the count before the unit, in the order in which
    // AssignPortalParams() reads them.
    int GetPortalParameterInfo(QStringList* AList) const override;
    // Exactly two values: the count, then the unit 0 to 4 (minutes, hours,
    // days, months, years; any other integer years). Other counts do nothing.
    void AssignPortalParams(const QStringList& Params) override;
    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }
};

#define TYClass_QVC_TimeLineAxisRange_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyDateTime, TDateTime, StartAbsolute, SetStartAbsolute, "StartAbsolute")            \
    X(VALUE, 2, TY_PropertyDateTime, TDateTime, EndAbsolute, SetEndAbsolute, "EndAbsolute")                  \
    X(VALUE, 3, TY_PropertyString, String, FrameHTML, SetFrameHTML, "FrameHTML")

// Both ends are absolute points in time, in contrast to TYClass_QVC_TimeLineStartRelative with its
// count and unit. They are separate rows and are assigned one by one, so one end can change while
// the other keeps its value.
class TYClass_QVC_TimeLineAxisRange : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_TimeLineAxisRange, TYClass_QVC_Elementar)
    // The eight time-line variables (55, 56, 65, 66, 57, 58, 59, 60).
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& CalculatedLocTypeVars) const override;
    // A literal, so the portal finds the setting under this name whatever GetUserClassName()
    // returns. Changing it breaks every portal call that uses the name.
    QString GetPortalName() const override { return QStringLiteral("TimeLineAxisRange"); }
    // Describes the two values in the order start, end. With "01.02.2024" and "abc"
    // AssignPortalParams() sets StartAbsolute and leaves EndAbsolute alone; with "01.02.2024"
    // alone it sets neither.
    int GetPortalParameterInfo(QStringList* AList) const override;
    // Start and end, each a serial number or a date DD.MM.YYYY [hh:mm:ss:zzz];
    // fewer than two values assign nothing, a value that is no date leaves
    // its end as it was.
    void AssignPortalParams(const QStringList& Params) override;
    // The way back from AssignPortalParams(): it is const and delivers through Params. No other
    // class in this header overrides it, so a change to the order or form of the two values has to
    // be made in both methods here.
    void GetPortalParams(QStringList& Params) const override;
    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }
};

// The bases of the axis settings: no instances of their own; the property
// frame's caption is the class's user class name.
#define TYClass_QVC_AxisParamBase_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 2, TY_PropertyByte, Boolean, UserRange, SetUserRange, "UserRange")                              \
    X(VALUE, 3, TY_PropertyReal, Real, UserVon, SetUserVon, "UserVon")                                       \
    X(VALUE, 4, TY_PropertyReal, Real, UserBis, SetUserBis, "UserBis")                                       \
    X(VALUE, 5, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 6, TY_PropertyString, String, AxisLabel, SetAxisLabel, "AxisLabel")

// Parent of the left and right time-line axis parameters and of the X and Y axis parameters. These
// four add no rows, so every change to the list above changes all of them.
class TYClass_QVC_AxisParamBase : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_AxisParamBase, TYClass_QVC_Elementar)
    virtual QString GetFrameCaption() const { return GetUserClassName(); }
};

// A shorter list with its own numbering: UserRange is ident 1 here but ident 2 in
// TYClass_QVC_AxisParamBase, where Formula comes first. An ident therefore means something only
// together with its class, and the two bases cannot be read through the same numbers.
#define TYClass_QVC_AxisRangeBase_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, UserRange, SetUserRange, "UserRange")                              \
    X(VALUE, 2, TY_PropertyReal, Real, UserVon, SetUserVon, "UserVon")                                       \
    X(VALUE, 3, TY_PropertyReal, Real, UserBis, SetUserBis, "UserBis")                                       \
    X(VALUE, 4, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")

// Parent of the X and Y axis ranges. It is no relative of TYClass_QVC_AxisParamBase although four
// value names are the same, so a cast to one base does not reach settings of the other.
class TYClass_QVC_AxisRangeBase : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_AxisRangeBase, TYClass_QVC_Elementar)
    virtual QString GetFrameCaption() const { return GetUserClassName(); }
};

#define TYClass_QVC_AxisScale_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Byte, MainTick, SetMainTick, "MainTick")                                    \
    X(VALUE, 2, TY_PropertyByte, Byte, HelpTick, SetHelpTick, "HelpTick")                                    \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseMainTick, SetUseMainTick, "UseMainTick")                        \
    X(VALUE, 4, TY_PropertyReal, Real, Step, SetStep, "Step")

// Parent of four tick settings: X and Y axis, and the left and right Y axis of the time line. The
// time axis of the time line is not among them; it has a smaller class of its own further down.
class TYClass_QVC_AxisScale : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_AxisScale, TYClass_QVC_Elementar)
    virtual QString GetFrameCaption() const { return GetUserClassName(); }
};

// The left and right time-line axis parameters take a formula from the portal.
class TYClass_QVC_TimeLineLeftAxisParam : public TYClass_QVC_AxisParamBase {
    QUARVO_CLASS(TYClass_QVC_TimeLineLeftAxisParam, TYClass_QVC_AxisParamBase)
    QString GetPortalName() const override { return QStringLiteral("TimeLineLeftAxisParam"); }
    int GetPortalParameterInfo(QStringList* AList) const override;
    // Fills a row that is declared in TYClass_QVC_AxisParamBase. The left and the right class each
    // declare their own version, so a change to how the formula is taken over has to be made
    // twice.
    void AssignPortalParams(const QStringList& Params) override;
};
class TYClass_QVC_TimeLineRightAxisParam : public TYClass_QVC_AxisParamBase {
    // Shares its parent with the left axis but not its portal methods; only the portal name and
    // the class tell the two apart for a caller.
    QUARVO_CLASS(TYClass_QVC_TimeLineRightAxisParam, TYClass_QVC_AxisParamBase)
    QString GetPortalName() const override { return QStringLiteral("TimeLineRightAxisParam"); }
    int GetPortalParameterInfo(QStringList* AList) const override;
    void AssignPortalParams(const QStringList& Params) override;
};
// Has the same six values as the time-line axis parameters but none of their portal overrides, so
// a formula for the X or Y axis does not come in by that route.
class TYClass_QVC_XAxisParam : public TYClass_QVC_AxisParamBase {
    QUARVO_CLASS(TYClass_QVC_XAxisParam, TYClass_QVC_AxisParamBase)
};
class TYClass_QVC_YAxisParam : public TYClass_QVC_AxisParamBase {
    QUARVO_CLASS(TYClass_QVC_YAxisParam, TYClass_QVC_AxisParamBase)
};
class TYClass_QVC_XAxisRange : public TYClass_QVC_AxisRangeBase {
    QUARVO_CLASS(TYClass_QVC_XAxisRange, TYClass_QVC_AxisRangeBase)
};
// The one leaf range class that is used in two categories, the XY chart and the Schoeller chart.
class TYClass_QVC_YAxisRange : public TYClass_QVC_AxisRangeBase {
    QUARVO_CLASS(TYClass_QVC_YAxisRange, TYClass_QVC_AxisRangeBase)
};
class TYClass_QVC_XAxisScale : public TYClass_QVC_AxisScale {
    QUARVO_CLASS(TYClass_QVC_XAxisScale, TYClass_QVC_AxisScale)
};
// Like TYClass_QVC_YAxisRange, a child of both the XY chart and the Schoeller chart category.
class TYClass_QVC_YAxisScale : public TYClass_QVC_AxisScale {
    QUARVO_CLASS(TYClass_QVC_YAxisScale, TYClass_QVC_AxisScale)
};
// Left and right are separate classes without a body of their own because the document's list
// works by class: the user can offer one axis without the other only if each has its own type.
class TYClass_QVC_TimeLineYAxisScaleLeft : public TYClass_QVC_AxisScale {
    QUARVO_CLASS(TYClass_QVC_TimeLineYAxisScaleLeft, TYClass_QVC_AxisScale)
};
class TYClass_QVC_TimeLineYAxisScaleRight : public TYClass_QVC_AxisScale {
    QUARVO_CLASS(TYClass_QVC_TimeLineYAxisScaleRight, TYClass_QVC_AxisScale)
};

// The same first two idents as TYClass_QVC_AxisScale, but without UseMainTick and Step.
#define TYClass_QVC_TimeLineTimeAxisScale_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyByte, Byte, MainTick, SetMainTick, "MainTick")                                    \
    X(VALUE, 2, TY_PropertyByte, Byte, HelpTick, SetHelpTick, "HelpTick")

// Derives directly from TYClass_QVC_Elementar, so a cast to TYClass_QVC_AxisScale fails for it and
// there is no GetFrameCaption() to call.
class TYClass_QVC_TimeLineTimeAxisScale : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_TimeLineTimeAxisScale, TYClass_QVC_Elementar)
};

// TTisType: Quarvo_TableStatistics.h (the wizard uses auto and absolute).

// Series (ident 14) is the time-line chart's series list, declared by class
// ID: until the charts register it a stored one is kept as read and a new
// wizard has none.
#define TYClass_QVC_TimeLine_Wizzard_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Boolean, ShowSymbols, SetShowSymbols, "ShowSymbols")                        \
    X(VALUE, 2, TY_PropertyByte, Boolean, BreakCurve, SetBreakCurve, "BreakCurve")                           \
    X(VALUE, 3, TY_PropertyWord32, Word32, BreakValue, SetBreakValue, "BreakValue")                          \
    X(ENUM, 4, TY_PropertyByte, TTimeRange, BreakTime, SetBreakTime, "BreakTime")                            \
    X(VALUE, 5, TY_PropertyByte, Boolean, YScale_UserRange, SetYScale_UserRange, "YScale_UserRange")         \
    X(VALUE, 6, TY_PropertyReal, Real, YScale_UserStart, SetYScale_UserStart, "YScale_UserStart")            \
    X(VALUE, 7, TY_PropertyReal, Real, YScale_UserEnd, SetYScale_UserEnd, "YScale_UserEnd")                  \
    X(VALUE, 8, TY_PropertyReal, Real, YScale_StepValue, SetYScale_StepValue, "YScale_StepValue")            \
    X(VALUE, 9, TY_PropertyByte, Boolean, TimeScale_Auto, SetTimeScale_Auto, "TimeScale_Auto")               \
    X(VALUE, 10, TY_PropertyDateTime, TDateTime, TimeScale_UserStart, SetTimeScale_UserStart,                \
      "TimeScale_UserStart")                                                                                 \
    X(VALUE, 11, TY_PropertyDateTime, TDateTime, TimeScale_UserEnd, SetTimeScale_UserEnd,                    \
      "TimeScale_UserEnd")                                                                                   \
    X(VALUE, 12, TY_PropertyByte, Boolean, ShowGelaendehoehe, SetShowGelaendehoehe, "ShowGelaendehoehe")     \
    X(VALUE, 13, TY_PropertyByte, Boolean, ShowMaximum, SetShowMaximum, "ShowMaximum")

// Carries two sets of Y scale values that must not be mixed up: the YScale_ rows, which are
// properties of the setting, and the m_RT_ fields, which the time-line element fills through
// IQuarvoQVCYScaleRange. The interface lets the element report its range without knowing this
// class. Ident 14 belongs to the series child, so a further value row has to start at 15.
class TYClass_QVC_TimeLine_Wizzard : public TYClass_QVC_Elementar, public IQuarvoQVCYScaleRange {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_TimeLine_Wizzard, TYClass_QVC_Elementar)
    static constexpr quint16 kSeriesClassID = 381;
    void InitRuntime() override;
    // Turns the Boolean row into the axis type: true gives tiaxt_auto, false gives tiaxt_absolut.
    // Any other member of TTisType cannot come out of this method, so a further axis type would
    // need a new row and not just a new case.
    TTisType TimeScaleType() const { return TimeScale_Auto() ? tiaxt_auto : tiaxt_absolut; }
    // Returns the base type because the class of the series list is known here only by its ID.
    // Callers have to cast, and have to be ready for a wizard that has no series. The number must
    // stay equal to the ident under which the child is declared.
    TY_Quarvo* Series() const { return GetChild(14); }
    // The Y range the time-line element computed (run-time).
    double m_RT_YScaleVon = 0;
    // Upper end of the computed range; 0 until the element reports one.
    double m_RT_YScaleBis = 0;
    // Starts at 0, so a reader that divides by the step or counts up with it must first make sure
    // that a range has been reported.
    double m_RT_YScaleStep = 0;
    // The three getters read the computed values and not YScale_UserStart, YScale_UserEnd and
    // YScale_StepValue.
    double RT_YScaleVon() const { return m_RT_YScaleVon; }
    double RT_YScaleBis() const { return m_RT_YScaleBis; }
    double RT_YScaleStep() const { return m_RT_YScaleStep; }
    // Takes the order from, to, step and stores the numbers as they come, without sorting or
    // checking them. After a call with 0, 50 and 10 the getters return 0, 50 and 10, while
    // YScale_UserStart and YScale_UserEnd keep what they held.
    void SetRuntimeYScaleRange(double AVon, double ABis, double AStep) override
    {
        m_RT_YScaleVon = AVon;
        m_RT_YScaleBis = ABis;
        m_RT_YScaleStep = AStep;
    }
};

// ---- Site plan, layers, reports, maps --------------------------------------------------------

#define TYClass_QVC_Coordinates_ITEMS(ITEM)                                                                  \
    ITEM(VALUE, 1, TY_PropertyReal, Real, X, SetX, "X")                                                      \
    ITEM(VALUE, 2, TY_PropertyReal, Real, Y, SetY, "Y")

// The row macro above names its parameter ITEM where the others use X. With X as the parameter,
// the preprocessor would also replace the X that is meant as the getter name in the first row, and
// the declaration would break.
class TYClass_QVC_Coordinates : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_Coordinates, TYClass_QVC_Elementar)
    QString GetPortalName() const override { return QStringLiteral("Coordinates"); }
    // Two values are described, X before Y. With "12.5" and "abc" AssignPortalParams() sets the
    // first and leaves the second as it was; "12.5" alone changes nothing. There is no FrameHTML
    // row here, unlike in the scales and the two time-line settings with a portal form.
    int GetPortalParameterInfo(QStringList* AList) const override;
    // X and Y, each only when it is a number; fewer than two values assign
    // nothing.
    void AssignPortalParams(const QStringList& Params) override;
};

// Has no rows, and so no values of its own: what it tells a document is whether the class is in
// its list. That is also why it uses QUARVO_CLASS instead of the macro with items.
class TYClass_QVC_Layers : public TYClass_QVC_Elementar {
    QUARVO_CLASS(TYClass_QVC_Layers, TYClass_QVC_Elementar)
};

#define TYClass_QVC_ListComparison_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, ListGroup, SetListGroup, "ListGroup")                             \
    X(VALUE, 2, TY_PropertyString, String, Listname, SetListname, "Listname")

// ListGroup and Listname are the user's choice and are rows; DataType comes in from outside
// through IQuarvoQVCListComparison and is a plain member, so it has to be set again for each new
// object.
class TYClass_QVC_ListComparison : public TYClass_QVC_Elementar, public IQuarvoQVCListComparison {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_ListComparison, TYClass_QVC_Elementar)
    void SetQVCDataType(const QString& ADataType) override { DataType = ADataType; }
    QString DataType;  // run-time
};

#define TYClass_QVC_MesProgram_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, DatType, SetDatType, "DatType")                                   \
    X(VALUE, 2, TY_PropertyString, String, MesProgram, SetMesProgram, "MesProgram")

// Unlike the DataType of the list comparison, DatType is a row here and part of the setting. What
// comes in through the interface is only the switch WithDatTypeSelect.
class TYClass_QVC_MesProgram : public TYClass_QVC_Elementar, public IQuarvoQVCMesProgram {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_MesProgram, TYClass_QVC_Elementar)
    void InitRuntime() override;
    // Changes the switch alone; a DatType that is already set stays as it is, even when the
    // selection is turned off.
    void SetQVCWithDatTypeSelect(bool AWithDatTypeSelect) override { WithDatTypeSelect = AWithDatTypeSelect; }
    // True from construction, so without a call through the interface the selection of the type is
    // on.
    bool WithDatTypeSelect = true;  // run-time
};

#define TYClass_QVC_SiteplanScale_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyReal, Real, MapScale, SetMapScale, "MapScale")                                    \
    X(VALUE, 2, TY_PropertyReal, Real, MinX, SetMinX, "MinX")                                                \
    X(VALUE, 3, TY_PropertyReal, Real, MinY, SetMinY, "MinY")

// Three of the four arguments of SetParams() have a row of the same name; the fourth, AStartStep,
// has its counterpart in the plain member StartStep.
class TYClass_QVC_SiteplanScale : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_SiteplanScale, TYClass_QVC_Elementar)
    // How the site plan fills the setting.
    void SetParams(double AMapScale, double AMinX, double AMinY, double AStartStep);
    // Not a row, so it is 0 in a new object and does not travel with the three values of the
    // setting.
    double StartStep = 0;  // run-time
};

// A Word16 holds whole numbers from 0 to 65535: neither a fraction of a degree nor a negative
// angle fits.
#define TYClass_QVC_MapRotation_ITEMS(X) X(VALUE, 1, TY_PropertyWord16, Word16, Angle, SetAngle, "Angle")

class TYClass_QVC_MapRotation : public TYClass_QVC_Elementar {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_MapRotation, TYClass_QVC_Elementar)
};

// ---- Categories and the configuration tree ---------------------------------------------------

// A category: its leaf classes as children; name, image and help from the table.
class TYClass_QVC_Category : public TY_Quarvo {
    // Derives from TY_Quarvo and not from TYClass_QVC_Elementar, so the tree mixes two kinds of
    // node. Code that walks it has to check for a leaf before it uses portal methods or other
    // members of TYClass_QVC_Elementar.
    QUARVO_CLASS(TYClass_QVC_Category, TY_Quarvo)
    // A category has a check state of its own in the tree.
    void InitRuntime() override;
    void InitHelp() override;
    // None of the eleven categories overrides this, the image or the help: one implementation
    // serves them all by looking up the class. A new category therefore needs its entry in the
    // table as well as its class here.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Asks for the children the category owns, not for the nodes that are shown. An object of this
    // class without children gets no expander.
    bool GetTreeViewUI_NodeHasChildren() const override { return Count() > 0; }
};

// CHILD_AT rows have other columns than value rows: ident, class, sort ID, getter and name. Ident
// and sort ID are independent, so a leaf can be moved in the tree without touching its ident.
#define TYClass_QVC_Layout_ITEMS(X) X(CHILD_AT, 1, TYClass_QVC_Layers, 1, QVC_Layers, "QVC_Layers")
class TYClass_QVC_Layout : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_Layout, TYClass_QVC_Category)
};

#define TYClass_QVC_Scales_ITEMS(X)                                                                          \
    X(CHILD_AT, 1, TYClass_QVC_ScaleParamsVerScale, 1, QVC_ScaleParamsVerScale, "QVC_ScaleParamsVerScale")   \
    X(CHILD_AT, 2, TYClass_QVC_ScaleParamsHorScale, 2, QVC_ScaleParamsHorScale, "QVC_ScaleParamsHorScale")   \
    X(CHILD_AT, 3, TYClass_QVC_MFrameStartElevation, 3, QVC_MFrameStartElevation, "QVC_MFrameStartElevation")
class TYClass_QVC_Scales : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_Scales, TYClass_QVC_Category)
};

#define TYClass_QVC_Texts_ITEMS(X)                                                                           \
    X(CHILD_AT, 1, TYClass_QVC_TextSelElement, 1, QVC_TextSelElement, "QVC_TextSelElement")                  \
    X(CHILD_AT, 2, TYClass_QVC_PrintPageStartNumber, 2, QVC_PrintPageStartNumber, "QVC_PrintPageStartNumber")
class TYClass_QVC_Texts : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_Texts, TYClass_QVC_Category)
};

#define TYClass_QVC_DataSeq_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_QVC_DataSeqRangeSelElement, 1, QVC_DataSeqRangeSelElement,                        \
      "QVC_DataSeqRangeSelElement")
class TYClass_QVC_DataSeq : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_DataSeq, TYClass_QVC_Category)
};

#define TYClass_QVC_Reports_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_QVC_ListComparison, 1, QVC_ListComparison, "QVC_ListComparison")                  \
    X(CHILD_AT, 2, TYClass_QVC_MesProgram, 2, QVC_MesProgram, "QVC_MesProgram")
class TYClass_QVC_Reports : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_Reports, TYClass_QVC_Category)
};

// Here the sort IDs differ from the idents. In their order the leaves are start relative, axis
// range, time axis scale, left axis parameters, left scale, right axis parameters, right scale and
// wizard, which puts each axis next to its scale. A leaf put in between needs the later sort IDs
// moved up, not the idents.
#define TYClass_QVC_TimeLines_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_QVC_TimeLineStartRelative, 1, QVC_TimeLineStartRelative,                          \
      "QVC_TimeLineStartRelative")                                                                           \
    X(CHILD_AT, 2, TYClass_QVC_TimeLineLeftAxisParam, 4, QVC_TimeLineLeftAxisParam,                          \
      "QVC_TimeLineLeftAxisParam")                                                                           \
    X(CHILD_AT, 3, TYClass_QVC_TimeLineRightAxisParam, 6, QVC_TimeLineRightAxisParam,                        \
      "QVC_TimeLineRightAxisParam")                                                                          \
    X(CHILD_AT, 4, TYClass_QVC_TimeLineAxisRange, 2, QVC_TimeLineAxisRange, "QVC_TimeLineAxisRange")         \
    X(CHILD_AT, 5, TYClass_QVC_TimeLine_Wizzard, 8, QVC_TimeLine_Wizzard, "QVC_TimeLine_Wizzard")            \
    X(CHILD_AT, 6, TYClass_QVC_TimeLineYAxisScaleLeft, 5, QVC_TimeLineYAxisScaleLeft,                        \
      "QVC_TimeLineYAxisScaleLeft")                                                                          \
    X(CHILD_AT, 7, TYClass_QVC_TimeLineYAxisScaleRight, 7, QVC_TimeLineYAxisScaleRight,                      \
      "QVC_TimeLineYAxisScaleRight")                                                                         \
    X(CHILD_AT, 8, TYClass_QVC_TimeLineTimeAxisScale, 3, QVC_TimeLineTimeAxisScale,                          \
      "QVC_TimeLineTimeAxisScale")
class TYClass_QVC_TimeLines : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_TimeLines, TYClass_QVC_Category)
};

// The sort IDs keep each axis together: parameters, range and scale of X take 1 to 3, those of Y 4
// to 6, although the two scales have the last idents.
#define TYClass_QVC_XYChart_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_QVC_XAxisParam, 1, QVC_XAxisParam, "QVC_XAxisParam")                              \
    X(CHILD_AT, 2, TYClass_QVC_XAxisRange, 2, QVC_XAxisRange, "QVC_XAxisRange")                              \
    X(CHILD_AT, 3, TYClass_QVC_YAxisParam, 4, QVC_YAxisParam, "QVC_YAxisParam")                              \
    X(CHILD_AT, 4, TYClass_QVC_YAxisRange, 5, QVC_YAxisRange, "QVC_YAxisRange")                              \
    X(CHILD_AT, 5, TYClass_QVC_XAxisScale, 3, QVC_XAxisScale, "QVC_XAxisScale")                              \
    X(CHILD_AT, 6, TYClass_QVC_YAxisScale, 6, QVC_YAxisScale, "QVC_YAxisScale")
class TYClass_QVC_XYChart : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_XYChart, TYClass_QVC_Category)
};

// Both leaves are classes that the XY chart category has too. The check state follows the
// document's class list, so SetCheckState() gives the two nodes of one class the same state, and
// removing the class under one category removes it for the other.
#define TYClass_QVC_SchoellerChart_ITEMS(X)                                                                  \
    X(CHILD_AT, 1, TYClass_QVC_YAxisRange, 1, QVC_YAxisRange, "QVC_YAxisRange")                              \
    X(CHILD_AT, 2, TYClass_QVC_YAxisScale, 2, QVC_YAxisScale, "QVC_YAxisScale")
class TYClass_QVC_SchoellerChart : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_SchoellerChart, TYClass_QVC_Category)
};

#define TYClass_QVC_Selections_ITEMS(X)                                                                      \
    X(CHILD_AT, 1, TYClass_QVC_SelectionSelElement, 1, QVC_SelectionSelElement, "QVC_SelectionSelElement")
class TYClass_QVC_Selections : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_Selections, TYClass_QVC_Category)
};

// Both sort IDs are 0, so this column sets no order between the two leaves.
#define TYClass_QVC_Siteplan_ITEMS(X)                                                                        \
    X(CHILD_AT, 1, TYClass_QVC_SiteplanScale, 0, QVC_SiteplanScale, "QVC_SiteplanScale")                     \
    X(CHILD_AT, 2, TYClass_QVC_Coordinates, 0, QVC_Coordinates, "QVC_Coordinates")
// The coordinates are shown only in a document with the geothermal
// portal's special function.
class TYClass_QVC_Siteplan : public TYClass_QVC_Category {
    // The only category with its own TreeViewUI_CreateChildNodes(). The condition concerns the
    // nodes alone: the coordinates are a child by their row in any document, so code that goes
    // through the children meets them even where the tree does not show them.
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_Siteplan, TYClass_QVC_Category)
    void TreeViewUI_CreateChildNodes() override;
};

#define TYClass_QVC_RUZA_ITEMS(X)                                                                            \
    X(CHILD_AT, 1, TYClass_QVC_MapRotation, 1, QVC_MapRotation, "QVC_MapRotation")
class TYClass_QVC_RUZA : public TYClass_QVC_Category {
    QVC_CLASS_WITH_ITEMS(TYClass_QVC_RUZA, TYClass_QVC_Category)
};

// The sort IDs give the order layout, scales, texts, data sequences, reports, time lines, XY
// chart, Schoeller chart, selections, site plan, RUZA. Layout comes first with sort ID 1 although
// its ident is 10, which is why CategoriesInOrder() exists beside plain access by ident.
#define TYClass_QVConfigTree_ITEMS(X)                                                                        \
    X(CHILD_AT, 1, TYClass_QVC_Scales, 2, QVC_Scales, "QVC_Scales")                                          \
    X(CHILD_AT, 2, TYClass_QVC_Texts, 3, QVC_Texts, "QVC_Texts")                                             \
    X(CHILD_AT, 3, TYClass_QVC_DataSeq, 4, QVC_DataSeq, "QVC_DataSeq")                                       \
    X(CHILD_AT, 4, TYClass_QVC_Reports, 5, QVC_Reports, "QVC_Reports")                                       \
    X(CHILD_AT, 5, TYClass_QVC_TimeLines, 6, QVC_TimeLines, "QVC_TimeLines")                                 \
    X(CHILD_AT, 6, TYClass_QVC_Selections, 9, QVC_Selections, "QVC_Selections")                              \
    X(CHILD_AT, 7, TYClass_QVC_XYChart, 7, QVC_XYChart, "QVC_XYChart")                                       \
    X(CHILD_AT, 8, TYClass_QVC_SchoellerChart, 8, QVC_SchoellerChart, "QVC_SchoellerChart")                  \
    X(CHILD_AT, 9, TYClass_QVC_Siteplan, 10, QVC_Siteplan, "QVC_Siteplan")                                   \
    X(CHILD_AT, 10, TYClass_QVC_Layout, 1, QVC_Layout, "QVC_Layout")                                         \
    X(CHILD_AT, 11, TYClass_QVC_RUZA, 11, QVC_RUZA, "QVC_RUZA")

// The tree keeps no list of chosen classes; the list belongs to the document found by
// OwningGraphic(). Toggling uses the same state numbers as SetCheckState(). A class in state 1
// that is clicked to 2 leaves the list and, still handled, comes out as 2 again. One in state 3,
// listed but not handled, goes to 4 on removal. That is why both 2 and 4 mean remove.
class TYClass_QVConfigTree : public TY_Quarvo {
    QVC_CLASS_WITH_ITEMS(TYClass_QVConfigTree, TY_Quarvo)
    QString GetUserClassName() const override;
    // Fixed here, whereas the categories get their image by class.
    qint32 GetImageIndex() const override { return 189; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Can be constant because the categories are declared as fixed children; TYClass_QVC_Category
    // has to count instead.
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The categories in the order of their sort IDs.
    QList<TY_Quarvo*> CategoriesInOrder() const;
    // The nearest owning document (null without one).
    TYClass_Graphic* OwningGraphic() const;
    // Every node whose StateIndex is not -1 gets its state from the
    // document's class list and handler: 1 listed and handled, 2 handled
    // only, 3 listed only, 4 neither. Nothing without a document.
    void SetCheckState();
    // The tree's new state of a node after a click on its check image: 1
    // adds the class to the document's list (once), 2 and 4 remove it, 3
    // does nothing. Nothing without a document.
    void TreeViewUI_ToggleNodeState(TY_Quarvo* NodeClass, int Idx) override;
};
