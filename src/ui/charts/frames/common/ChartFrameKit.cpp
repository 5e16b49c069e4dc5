#include "ui/charts/frames/common/ChartFrameKit.h"

#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/inputdialogs/TGRF_YDTimeAxisTime.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>

#include <cmath>
#include <limits>

namespace {

const QColor& Navy()
{
    static const QColor colour(0x00, 0x00, 0x80);
    return colour;
}

}  // namespace

void FillChartTimeUnitList(QComboBox* Box)
{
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
