// The time range controller of the measurement editor: a strip over the whole
// time span of a measuring point's records, coloured by the records each
// pixel column holds, and a movable range over it, the window whose records
// the editor loads. It reads and writes the loader's data-type info object
// and tells the editor through two events; it never loads anything itself.
//
// Instants are whole minutes since 30.12.1899 (no time zone) inside the
// controller; the info object's day numbers are converted at its edges, so
// that cutting to the minute, "plus one minute" and a step earlier and back
// are exact.
#pragma once

#include "model/measurements/model/TYClass_MesEditOptions.h"

#include <QFrame>
#include <QWidget>
#include <functional>
#include <utility>

class QLabel;
class QToolButton;
class TQuarvoCxDateEdit;
class TYClass_MesdataDataTypeInfo;

// TMesEditRulerRangeEditType (the editor options' edit type): tlre_buttoncalendar,
// tlre_buttonedit, tlre_edit.

// Minutes since 30.12.1899 of a day number (cut to the minute), and back.
qint64 RulerMinutesOfDate(double ADate);
double RulerDateOfMinutes(qint64 AMinutes);

// The pixel constants of a layout; the same for every controller.
struct TRulerGeometry {
    int M = 32;             // left and right margin of the data strip
    int W = 25;             // width of each side panel
    int ButtonTop = 38;     // top of Earlier, Later and the handles
    int ButtonHeight = 20;  // their height

    static TRulerGeometry For(TMesEditRulerRangeEditType AType);
    // In the middle panel, for pos and end the range ends in track pixels.
    int BarLeft(int APos) const { return APos + M - W - 8; }
    int BarWidth(int APos, int AEnd) const { return AEnd - APos + 14; }
    int LeftHandleLeft(int APos) const { return APos + M - W - 8; }
    int RightHandleLeft(int AEnd) const { return AEnd + M - W - 2; }
    // In the controller.
    int StartMarkLeft(int APos) const { return APos + M; }
    int EndMarkLeft(int AEnd) const { return AEnd + M - 1; }
    // Read back from the bar.
    static int PosOfBar(int ABarLeft) { return ABarLeft + 1; }
    static int WidthOfBar(int ABarWidth) { return ABarWidth - 14; }
};

// The mapping between track pixels and instants: L the track length, the
// full span [MinDate, MaxDate] in minutes.
struct TRulerMath {
    int L = 0;
    qint64 MinDate = 0;
    qint64 MaxDate = 0;

    qint64 Span() const { return MaxDate - MinDate; }
    // p × span / L + first date cut to the minute, limited to the span.
    qint64 StartDateAt(int APos) const;
    // The same plus one minute, limited to the span.
    qint64 EndDateAt(int APos) const;
    // (date - first) / span × L, to the nearest pixel, halves to even; a span
    // of 0 gives 0 for the start and L for the end.
    int StartPosOf(qint64 ADate) const;
    int EndPosOf(qint64 ADate) const;

    // The drags by an offset in pixels, as (start, end).
    std::pair<int, int> DragBar(int AStart, int AEnd, int AOffset) const;
    std::pair<int, int> DragLeft(int AStart, int AEnd, int AOffset) const;
    std::pair<int, int> DragRight(int AStart, int AEnd, int AOffset) const;
};

// The texts of the info panel; a negative count means unknown.
QString RulerCountText(qint32 ACount);
QString RulerMemoryText(bool AKnown, qint32 APercent);
QString RulerLoadTimeText(bool AKnown, double ASeconds);

// The data strip: one vertical line per pixel column in the colour of the
// interval statistics, in a grey outline open at the top.
class TMeasurementsPainter : public QWidget {
    Q_OBJECT
public:
    explicit TMeasurementsPainter(QWidget* Parent = nullptr);
    void SetDataTypeInfo(const TYClass_MesdataDataTypeInfo* AInfo) { FInfo = AInfo; }
    // The hint of a column, empty outside 1 .. width - 2 or without info.
    QString HintAt(int AX) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    const TYClass_MesdataDataTypeInfo* FInfo = nullptr;
};

class TQuarvoMesdataTimeLineRuler : public QFrame {
    Q_OBJECT
public:
    explicit TQuarvoMesdataTimeLineRuler(QWidget* Owner = nullptr);
    ~TQuarvoMesdataTimeLineRuler() override;

    void Connect(TYClass_MesdataDataTypeInfo* AInfo);
    void DisConnect();
    TYClass_MesdataDataTypeInfo* DataTypeInfo() const { return FMesdataDataTypeInfo; }

    TMesEditRulerRangeEditType RulerRangeEditType() const { return FRulerRangeEditType; }
    void SetRulerRangeEditType(TMesEditRulerRangeEditType AValue);
    int LoadedRecordCount() const { return FLoadedRecordCount; }
    void SetLoadedRecordCount(int AValue);
    void LanguageChanged();

    // The editor's answers; allowed when unassigned.
    std::function<void(QObject* Sender, bool& Allow)> OnRangeChangeAllowed;
    std::function<void(QObject* Sender)> OnRangeChanged;
    // The point-in-time dialog of the edit type tlre_buttonedit
    // (ShowTimeAxisTimeDialogRange when unassigned).
    std::function<bool(quint32 CaptionResID, double& Date, QPoint Point, double MinDate, double MaxDate)>
        PickDate;

    // ACount -1 estimates the count; AStoredRange shows the info object's
    // range instead of the handles' dates.
    void UpdateRulerInfo(int ACount, bool AStoredRange);
    // Day numbers; used by the buttons and the date pickers.
    void SetRulerRange(double ANewStart, double ANewEnd);
    void ApplyRulerDrag();
    void UpdateRulerButtons();
    void RulerIntervalButtonClick(QObject* Sender);

    // The range in track pixels and the track length.
    int RulerStart() const { return FPos; }
    int RulerEnd() const { return FEnd; }
    int TrackLength() const;
    TRulerMath Math() const;

    QWidget* FPanelStat = nullptr;
    QLabel* FLabelMinDate = nullptr;
    QLabel* FLabelRecordCount = nullptr;
    QLabel* FLabelMaxDate = nullptr;
    TMeasurementsPainter* FMeasurementsPainter = nullptr;
    QFrame* FRulerLeftShape = nullptr;
    QFrame* FRulerRightShape = nullptr;
    QWidget* FPanelRulerUI = nullptr;
    QWidget* FPanelRulerLeft = nullptr;
    QWidget* FRulerPanel = nullptr;
    QWidget* FPanelRulerRight = nullptr;
    QFrame* FRulerBevel = nullptr;
    QToolButton* FRulerRange = nullptr;
    QToolButton* FRulerLeft = nullptr;
    QToolButton* FRulerRight = nullptr;
    QToolButton* FButtonPrevInterval = nullptr;
    QToolButton* FButtonNextInterval = nullptr;
    QToolButton* FButtonStartTimeStamp = nullptr;
    QToolButton* FButtonEndTimeStamp = nullptr;
    TQuarvoCxDateEdit* FStartTimeStampEdit = nullptr;
    TQuarvoCxDateEdit* FEndTimeStampEdit = nullptr;
    TQuarvoCxDateEdit* FUnvisibleDateEdit = nullptr;
    QLabel* FRulerLabelRange = nullptr;
    QWidget* FRulerInfoPanel = nullptr;
    QLabel* FRulerImageCount = nullptr;
    QLabel* FRulerLabelCount = nullptr;
    QLabel* FRulerImageMemory = nullptr;
    QLabel* FRulerLabelMemory = nullptr;
    QLabel* FRulerImageLoadTime = nullptr;
    QLabel* FRulerLabelLoadTime = nullptr;

    static constexpr int TopLineHeight = 16;
    static constexpr int StripHeight = 10;
    static constexpr int RulerUIHeight = 65;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LayoutRuler();
    void Refresh();
    void PlaceStart(int APos);
    void PlaceEnd(int AEnd);
    void PlaceFromInfo();
    bool RangeChangeAllowed();
    void ClearRememberedRange();
    void StartTimeStampClick(bool AStart);
    void TimeStampEditChange(bool AStart, double ADate);
    void SetDateEdit(TQuarvoCxDateEdit* AEdit, double ADate);
    qint64 InfoMin() const;
    qint64 InfoMax() const;
    qint64 InfoRangeMin() const;
    qint64 InfoRangeMax() const;
    void SetInfoRange(qint64 AMin, qint64 AMax);

    TYClass_MesdataDataTypeInfo* FMesdataDataTypeInfo = nullptr;
    TMesEditRulerRangeEditType FRulerRangeEditType = tlre_buttoncalendar;
    int FLoadedRecordCount = 0;
    int FRulerMouseDownPos = 0;
    bool FRulerIntervalChanged = false;
    bool FDragging = false;
    // The remembered range, -1 when empty (minutes).
    qint64 FBeforeRulerRangeMinDate = -1;
    qint64 FBeforeRulerRangeMaxDate = -1;
    bool FInUpdateTimeStampEdit = false;
    bool FInRangeChange = false;
    int FPos = 0;
    int FEnd = 0;
};
