// The table-list chooser: a list of table, query or data-type entries of an
// object's property, supplied by the object's frame information handler,
// from which the user picks one. An entry travels as its descriptor
// "<image number><TAB><caption>".
#pragma once

#include "core/TY_QuarvoTypes.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

class QListWidget;
class TQuarvoButton;
class TQuarvoLabel;
class TY_Quarvo;

// A descriptor's parts; a line without a number (or without a TAB) has
// image -1, and without a TAB the whole line is its caption.
struct TGrfTableEntry {
    int Image = -1;
    QString Caption;
};
TGrfTableEntry GrfParseTableEntry(const QString& Descriptor);
QString GrfTableEntryText(int Image, const QString& Caption);

class TYFRM_DLG_SelectTable : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TYFRM_DLG_SelectTable(QWidget* Parent = nullptr);

    void Prepare(TY_Quarvo* Object, quint8 PropID, int DefaultImage, const QString& Descriptor,
                 const QString& ListLabel, const QString& Caption, TSelectTableOptions Options);
    // Fills the list from the object's frame information handler (done
    // once, when the dialog is first shown).
    void FillList();
    // OK or a double click: false, and the dialog stays, without a
    // selected entry; else the entry becomes the descriptor.
    bool TryAccept();
    QString Result() const { return FDescriptor; }

    TQuarvoLabel *LBList, *LBInfo;
    QListWidget* LVTables;
    TQuarvoButton *BtOK, *BtCancel;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TY_Quarvo* FObject = nullptr;  // not owned
    quint8 FPropID = 0;
    int FDefaultImage = -1;
    TSelectTableOptions FOptions;
    QString FDescriptor;
    bool FFilled = false;
};

// Modal at At (its centre); true and the chosen descriptor on OK, false
// with Descriptor unchanged otherwise.
bool ShowSelectTableDialog(TY_Quarvo* Object, quint8 PropID, int DefaultImage, QPoint At, QString& Descriptor,
                           const QString& ListLabel, const QString& Caption, TSelectTableOptions Options);
