// The footer of a record view: one summary per column, its cells following
// the header's sections as they are resized, moved or hidden.
#pragma once

#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QHeaderView;
class TQuarvoCxTableView;

class TQuarvoCxGridFooter : public QWidget {
    Q_OBJECT
public:
    TQuarvoCxGridFooter(TQuarvoCxTableView* AView, QWidget* AParent);
    void SetHeader(QHeaderView* AHeader);
    void SetSummary(int AColumn, TQuarvoCxSummaryKind AKind);
    TQuarvoCxSummaryKind Summary(int AColumn) const
    {
        return FKinds.value(AColumn, TQuarvoCxSummaryKind::None);
    }
    // The text of a column's summary over the view's filtered records.
    QString SummaryText(int AColumn) const;
    // Summaries again (after the data, filter or unit changed).
    void Recalculate();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TQuarvoCxTableView* FView;
    QPointer<QHeaderView> FHeader;
    QHash<int, TQuarvoCxSummaryKind> FKinds;
    QHash<int, QString> FTexts;
};
