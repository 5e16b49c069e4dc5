/*
 * Fills and reads the drop-down lists of the chart frames, converts and rounds their values, and
 * attaches small behaviours to their widgets. Lists work in pairs: one function fills, one selects
 * from a stored value and one reads the selection back, with a fixed answer when nothing is
 * selected. The behaviours are event filters parented to the widget they watch, so Qt deletes them
 * with it and callers keep no handle.
 */
#include "ui/charts/frames/common/ChartFrameKit.h"

#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/inputdialogs/TGRF_YDTimeAxisTime.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cmath>
#include <limits>

namespace {

// Both the setter and the check below use this one colour, so they cannot drift apart. It is built
// on first use.
const QColor& Navy()
{
    static const QColor colour(0x00, 0x00, 0x80);
    return colour;
}

}  // namespace

void FillChartTimeUnitList(QComboBox* Box)
{
    // Clearing first lets a list be filled again without doubling its items. The order of the ids
    // fixes ordinals 0 to 4; reordering them would change which unit a stored value shows.
    Box->clear();
    for (quint32 id : {3401u, 3389u, 3390u, 3391u, 3392u})
        Box->addItem(GetResString(id));
}

QComboBox* NewChartTimeUnitList(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(Rect);
    FillChartTimeUnitList(box);
    return box;
}

// Fill the list first: the upper bound is its item count, and an empty list cannot select even the
// fallback. With five items, a stored 9 or -1 selects index 3.
void SelectChartTimeUnit(QComboBox* Box, int Stored)
{
    // An out-of-range index would leave no selection, not "Months".
    Box->setCurrentIndex(Stored >= 0 && Stored < Box->count() ? Stored : int(tiaxrt_months));
}

quint8 ChartTimeUnitOfList(const QComboBox* Box)
{
    const int i = Box->currentIndex();
    return i >= int(tiaxrt_minutes) && i <= int(tiaxrt_years) ? quint8(i) : quint8(tiaxrt_months);
}

void SetChartValidColour(QLabel* Label, bool Valid)
{
    // Changes one role in a copy of the palette and sets it back, so the label's other colours
    // stay as they are.
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, Valid ? Navy() : QColor(Qt::red));
    Label->setPalette(palette);
}

bool ChartLabelIsNavy(const QLabel* Label)
{
    return Label->palette().color(QPalette::WindowText) == Navy();
}

qint64 ChartRoundHalfEven(double Value)
{
    if (!std::isfinite(Value)) return 0;
    const double r = std::nearbyint(Value);
    // The largest qint64 has no exact double and converts to 2^63, one above it. Hence >= and not
    // >: a value of exactly 2^63 would otherwise reach the cast and overflow.
    if (r >= double(std::numeric_limits<qint64>::max())) return std::numeric_limits<qint64>::max();
    if (r <= double(std::numeric_limits<qint64>::min())) return std::numeric_limits<qint64>::min();
    return qint64(r);
}

QString ChartDateTimeText(double DateTime)
{
    return DateTimeToOrderedStr(DateTime);
}

TChartTimeDialog DefaultChartTimeDialog()
{
    return [](double& DateTime, QPoint At) { return ShowTimeAxisTimeDialog(DateTime, At); };
}

void FillChartValueList(QComboBox* Box, std::span<const TChartListItem> Items)
{
    Box->clear();
    for (const TChartListItem& item : Items)
        Box->addItem(GetResString(item.ResID), item.Value);
}

void SelectChartValue(QComboBox* Box, int Value)
{
    // findData gives -1 when no item carries the value, and that index clears the selection.
    Box->setCurrentIndex(Box->findData(Value));
}

int ChartListValue(const QComboBox* Box, int Fallback)
{
    const QVariant v = Box->currentData();
    // An item added without a value also gives Fallback, not 0.
    return Box->currentIndex() >= 0 && v.isValid() ? v.toInt() : Fallback;
}

namespace {

// Opens the dialog of a button edit on entering it; the guard keeps the
// dialog's own focus changes from opening it a second time.
class TChartDialogEditFilter : public QObject {
public:
    TChartDialogEditFilter(TQuarvoButtonEdit* Edit, std::function<void()> Open)
        : QObject(Edit), FOpen(std::move(Open))
    {
        // The button and the focus event both end in Run, so they share one guard.
        Edit->installEventFilter(this);
        QObject::connect(Edit, &TQuarvoButtonEdit::ButtonClick, this, [this] { Run(); });
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Only the user's entering counts: the focus a window hands its
        // first control when it is activated must not open a dialog.
        if (Event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
            if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
                Run();
        }
        // A filter sees the event before its widget does, so the dialog has already run and closed
        // when the edit handles its own focus event.
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Run()
    {
        if (FRunning || !FOpen) return;
        FRunning = true;
        // Clears the flag on every way out of FOpen, an exception included; a flag left set would
        // keep the dialog from opening again.
        struct Reset {
            bool& Flag;
            ~Reset() { Flag = false; }
        } reset{FRunning};
        FOpen();
    }
    std::function<void()> FOpen;
    bool FRunning = false;
};

}  // namespace

void ChartDialogEdit(TQuarvoButtonEdit* Edit, std::function<void()> Open)
{
    new TChartDialogEditFilter(Edit, std::move(Open));
}

QString ChartTableListKey(const QString& Text)
{
    if (!Text.contains(QLatin1Char('['))) return Text.trimmed();
    return GrfBracketName(Text).trimmed();
}

// Collects into a list of its own, so a bad entry late in the text leaves Numbers untouched. "1,
// 3,7" gives 1, 3 and 7; "1,x" fails with "x" in Bad; "1,,3" fails on its empty part; blank text
// succeeds with an empty list.
bool ParseChartNumberList(const QString& Text, QList<qint32>& Numbers, QString* Bad)
{
    QList<qint32> parsed;
    if (!Text.trimmed().isEmpty())
        for (const QString& part : Text.split(QLatin1Char(','))) {
            bool ok = false;
            const qint32 n = part.trimmed().toInt(&ok);
            if (!ok) {
                if (Bad) *Bad = part.trimmed();
                return false;
            }
            parsed << n;
        }
    Numbers = parsed;
    return true;
}

QString ChartNumberListText(const QList<qint32>& Numbers)
{
    QStringList parts;
    for (qint32 n : Numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

QComboBox* NewChartList(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(Rect);
    return box;
}

// Call it after the stored value has been shown, or it would check Fallback too early.
void ChartCheckWhenNone(std::initializer_list<QAbstractButton*> Group, QAbstractButton* Fallback)
{
    for (QAbstractButton* b : Group)
        if (b->isChecked()) return;
    Fallback->setChecked(true);
}

void PartChartFrameEdits(QWidget* Frame)
{
    // Cuts only the connections that have Frame as receiver, at any depth of children; an edit's
    // links to other objects, such as a spin box's to its inner line edit, stay.
    for (QLineEdit* edit : Frame->findChildren<QLineEdit*>())
        QObject::disconnect(edit, nullptr, Frame, nullptr);
    for (QAbstractSpinBox* spin : Frame->findChildren<QAbstractSpinBox*>())
        QObject::disconnect(spin, nullptr, Frame, nullptr);
}

namespace {

class TChartLabelToggle : public QObject {
public:
    TChartLabelToggle(QLabel* Label, QAbstractButton* Button) : QObject(Label), FButton(Button)
    {
        Label->installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonPress && FButton->isEnabled()) {
            // toggle() emits toggled but not clicked, so handlers must listen to toggled. The
            // press is consumed here; with the button disabled it goes on to the label.
            FButton->toggle();
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QAbstractButton* FButton;
};

}  // namespace

void ChartLabelTogglesButton(QLabel* Label, QAbstractButton* Button)
{
    if (Label && Button) new TChartLabelToggle(Label, Button);
}

bool FillChartProgrammeList(QComboBox* Box, const TYClass_MeasurementDataType* DataType,
                            const QString& AllParameters, const QString& Selected)
{
    if (!Box || !DataType) return false;
    QStringList programmes;
    DataType->MESPROGRAMS_GetList(programmes);
    programmes.sort(Qt::CaseInsensitive);
    Box->clear();
    // Added after the sort, so that it stays first whatever the programmes are called.
    Box->addItem(AllParameters);
    Box->addItems(programmes);
    // A name not in the list gives -1 and so no selection, which differs from the empty name's
    // first entry. The search minds case, though the sort does not.
    Box->setCurrentIndex(Selected.isEmpty() ? 0 : Box->findText(Selected));
    return true;
}
