// The cells of a record view: the in-place editor per validation type, the
// painting (band colours, grey text of cells that may not be edited, the
// owner's frame and cross colours, the comment triangle) and the check of a
// typed value before it is committed: an invalid value keeps the editor open
// and the record unchanged.
#pragma once

#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class TQuarvoCxTableView;
class TYClass_Record;

// The one place that makes the in-place editors, so that the edits of the
// framework can replace the plain Qt editors used for the kinds they do not
// offer yet.
class TQuarvoCxEditorFactory {
public:
    static QWidget* CreateEditor(const TQuarvoCxEditorSettings& ASettings, QWidget* AParent);
    // The editor's text and its replacement.
    static QString EditorText(const QWidget* AEditor);
    static void SetEditorText(QWidget* AEditor, const QString& AText);
    // The user changed the text since the editor was filled: an editor
    // only passed through writes nothing.
    static bool EditorModified(const QWidget* AEditor);
};

class TQuarvoCxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TQuarvoCxDelegate(TQuarvoCxTableView* AView, bool AFixedBand);

    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption,
                          const QModelIndex& AIndex) const override;
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override;
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override;
    void destroyEditor(QWidget* AEditor, const QModelIndex& AIndex) const override;
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override;

    bool helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView, const QStyleOptionViewItem& AOption,
                   const QModelIndex& AIndex) override;
    // The hint of a cell: a failed load of the field's dictionary, else the
    // owner's hint, else a memo's text.
    QString CellHint(const QModelIndex& AIndex) const;
    // The same with the mouse within 7 pixels of the cell's top-right corner:
    // a value's measurement comment (or extension text) comes first.
    QString CellHint(const QModelIndex& AIndex, QPoint AMouse, const QRect& ACell) const;
    // The comment or extension text the grid handles for the value; empty for none.
    QString MeasurementNote(const TYClass_Record* ARecord, int AFieldIndex) const;

    // Runs the cell check of the open editor; true when its value was written.
    bool CommitEditor(QWidget* AEditor);

protected:
    bool eventFilter(QObject* AObject, QEvent* AEvent) override;

private:
    // The editor whose value the last check wrote, so that the commit that
    // follows does not check and write it again.
    mutable QPointer<QWidget> FCheckedEditor;
    // The cell whose editor is open: its editor shows its own spell marks.
    mutable QPersistentModelIndex FEditingIndex;
    TQuarvoCxTableView* FView;
    bool FFixedBand;
};
