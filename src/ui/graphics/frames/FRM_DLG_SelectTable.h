// The table-list chooser: a small dialog listing the table, query or data
// type entries that an object's frame information handler offers for one of
// its properties; many element frames open it to pick a data source.
#pragma once

#include "core/TY_QuarvoTypes.h"
#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>
#include <QString>

class QPushButton;
class QTreeWidgetItem;
class TQuarvoLabel;
class TQuarvoListView;
class TY_Quarvo;

class TYFRM_DLG_SelectTable : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TYFRM_DLG_SelectTable(QWidget* Parent = nullptr);

    // The object and property the entries are for, the image of an entry
    // the list does not hold yet, the current descriptor
    // ("<image><TAB><caption>", or the bare key), the list's label (":" is
    // appended) and the caption. The list is built when the dialog is
    // first shown.
    void Prepare(TY_Quarvo* Object, quint8 PropID, qint32 DefaultImageIndex, const QString& Descriptor,
                 const QString& ListLabel, const QString& Caption, TSelectTableOptions Options);
    // The entries of the object's frame information handler, the current one
    // selected; without a handler the list stays empty.
    void BuildList();
    // OK: with a selected item the descriptor becomes it and the dialog
    // closes; without one nothing happens (false).
    bool TryAccept();
    // The descriptor: the chosen one after OK, else the prepared one.
    const QString& Result() const { return FDescriptor; }

    TQuarvoLabel* LBTables = nullptr;
    TQuarvoLabel* LBInfo = nullptr;
    TQuarvoListView* LVTables = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void EnterKey() override { TryAccept(); }

private:
    TY_Quarvo* FObject = nullptr;  // not owned
    quint8 FPropID = 0;
    qint32 FDefaultImageIndex = -1;
    TSelectTableOptions FOptions;
    QString FDescriptor;
    bool FBuilt = false;
};

// The chooser centred on the screen point; true and the chosen descriptor
// on OK, false with the descriptor unchanged otherwise.
bool ShowSelectTableDialog(TY_Quarvo* Object, quint8 PropID, qint32 DefaultImageIndex, QPoint At,
                           QString& Descriptor, const QString& ListLabel, const QString& Caption,
                           TSelectTableOptions Options);
