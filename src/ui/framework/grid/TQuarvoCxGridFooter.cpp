/*
 * Draws a strip of column summaries lined up with the sections of a grid header. SetSummary
 * chooses the kind for a column, Recalculate turns the filtered records into formatted texts, and
 * paintEvent draws those cached texts without touching the data. Header signals cause a repaint
 * only, so whoever changes records or the filter has to call Recalculate. Until SetHeader has been
 * called, just the background is painted.
 */
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/records/TY_Record.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <cmath>
#include <limits>

TQuarvoCxGridFooter::TQuarvoCxGridFooter(TQuarvoCxTableView* AView, QWidget* AParent)
    : QWidget(AParent), FView(AView)
{
    // The fixed vertical policy holds the strip to the height from sizeHint while the width
    // follows the layout.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hide();
}

void TQuarvoCxGridFooter::SetHeader(QHeaderView* AHeader)
{
    FHeader = AHeader;
    // Moving or resizing a section changes where a text goes, not what it says, so a repaint is
    // enough.
    const auto repaint = [this] { update(); };
    connect(AHeader, &QHeaderView::sectionResized, this, repaint);
    connect(AHeader, &QHeaderView::sectionMoved, this, repaint);
    connect(AHeader, &QHeaderView::geometriesChanged, this, repaint);
    connect(AHeader, &QHeaderView::sectionCountChanged, this, repaint);
}

void TQuarvoCxGridFooter::SetSummary(int AColumn, TQuarvoCxSummaryKind AKind)
{
    // None is never stored: it removes the entry, so an empty FKinds means that there is nothing
    // to show.
    if (AKind == TQuarvoCxSummaryKind::None)
        FKinds.remove(AColumn);
    else
        FKinds.insert(AColumn, AKind);
    setVisible(!FKinds.isEmpty());
    Recalculate();
}

QString TQuarvoCxGridFooter::SummaryText(int AColumn) const
{
    return FTexts.value(AColumn);
}

void TQuarvoCxGridFooter::Recalculate()
{
    // Clearing comes before the early return, so losing the source or the last summary leaves no
    // old text behind.
    FTexts.clear();
    TQuarvoCxDataSource* source = FView->QuarvoCxDataSource();
    if (!source || FKinds.isEmpty()) {
        update();
        return;
    }
    QList<TYClass_Record*> records;
    FView->GetFilteredRecords(records);
    for (auto it = FKinds.constBegin(); it != FKinds.constEnd(); ++it) {
        const int column = it.key();
        const TYClass_FieldDef* field = source->FieldOfColumn(column);
        if (!field) continue;
        // Starting from the infinities lets the first value replace both bounds, whatever its
        // sign.
        double sum = 0, minimum = std::numeric_limits<double>::infinity(),
               maximum = -std::numeric_limits<double>::infinity();
        int count = 0;
        for (TYClass_Record* record : records) {
            // Null values do not count, as the grid's summaries ignore them.
            const QVariant value = source->ReadValue(record, column);
            if (!value.isValid()) continue;
            bool ok = false;
            const double v = value.toDouble(&ok);
            // Text that isn't a number still counts for Count, where v is 0 and the sum goes
            // unused. With "abc", 5 and a null, Count gives 2, while Sum and Average both give 5.
            if (!ok && it.value() != TQuarvoCxSummaryKind::Count) continue;
            ++count;
            sum += v;
            minimum = std::min(minimum, v);
            maximum = std::max(maximum, v);
        }
        double result = 0;
        switch (it.value()) {
        case TQuarvoCxSummaryKind::Sum: result = sum; break;
        // Without any usable value the bound is still infinite, so 0 is shown instead; Average
        // uses the same test to avoid dividing by zero.
        case TQuarvoCxSummaryKind::Min: result = count ? minimum : 0; break;
        case TQuarvoCxSummaryKind::Max: result = count ? maximum : 0; break;
        case TQuarvoCxSummaryKind::Average: result = count ? sum / count : 0; break;
        case TQuarvoCxSummaryKind::Count: result = count; break;
        case TQuarvoCxSummaryKind::None: break;
        }
        const QString format =
            field->FieldTypeNumeric() ? FooterSummaryFormat(it.value(), *field) : QStringLiteral("0");
        FTexts.insert(column, FormatFloatPattern(format, result));
    }
    update();
}

QSize TQuarvoCxGridFooter::sizeHint() const
{
    return QSize(100, fontMetrics().height() + 8);
}

void TQuarvoCxGridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!FHeader) return;
    // The header is a sibling, not an ancestor: both are placed through the screen.
    const int offset = FHeader->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    for (auto it = FTexts.constBegin(); it != FTexts.constEnd(); ++it) {
        if (FHeader->isSectionHidden(it.key())) continue;
        // The key is the header's logical index, so a summary follows its column when the user
        // moves it.
        const int x = offset + FHeader->sectionViewportPosition(it.key());
        // A section 80 wide at x 60 gives a cell from 61 with width 78, which leaves a gap between
        // neighbours.
        const QRect cell(x + 1, 2, FHeader->sectionSize(it.key()) - 2, height() - 4);
        painter.setPen(palette().color(QPalette::Mid));
        // The outline pen covers one pixel beyond the rectangle's width and height, hence the trim
        // at right and bottom.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::WindowText));
        // Right-aligned and unclipped, a number too long for its column runs out to the left
        // rather than losing digits.
        painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextDontClip,
                         it.value());
    }
}
