// The choice of a linked object or inventory entry for a link field: objects
// of the database, or its inventory entries without or with an installed
// monitoring point, filtered by an inventory kind; the edited object is never
// offered. The statement binds the object ID and the kind's pattern.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QVariantMap>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TQuarvoListView;
class TYClass_Database;
class TYClass_TableStructure;

// The select of the rows of a radio item (1 objects, 2 inventory entries
// without, 3 with a monitoring point) with its bound values. A kind of three
// characters filters the IDs; "???" and an empty kind do not filter; any
// other kind matches nothing (Valid false). The pattern keeps the length of
// an ID (some servers refuse a longer one), so a "%" or "_" of the kind
// stands as any one character there and Matches() keeps the exact kinds.
struct TLinkedInventorySelect {
    bool Valid = true;
    QString SQL;
    QVariantMap Params;
    QString Kind;
    bool Matches(const QString& InvID) const { return Kind.isEmpty() || InvID.mid(10, 3) == Kind; }
};
TLinkedInventorySelect LinkedInventorySelect(const TYClass_Database& Database, int Item, qint32 ObjectID,
                                             const QString& Kind);

class TDlgSelLInv : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgSelLInv(QWidget* Parent, TYClass_Database* Database, const TYClass_TableStructure* LinkStructure,
                qint32 ObjectID, const QString& Kind);

    // The rows of the radio item (1 to 3); errors of the database reach the caller.
    void RGInvTypeClick(int Item);
    // Only with a selected row: its first 16 characters of the ID and its text.
    void ButtonOKClick();

    QLabel* LBText() const { return FLBText; }
    QGroupBox* RGInvType() const { return FRGInvType; }
    QRadioButton* Item(int Index) const;
    TQuarvoListView* DescView() const { return FDescView; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    QString SelInv, SelInvT;

private:
    qint32 ASVZLocID;
    TYClass_Database* ADatabase;
    QString AnInvT;
    QLabel* FLBText;
    QGroupBox* FRGInvType;
    QButtonGroup* FItems;
    TQuarvoListView* FDescView;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

bool SelectLinkedInventory(TYClass_Database* ADatabase, const TYClass_TableStructure* ALinkTableStructure,
                           qint32 AObjectID, QString& AInvText, QString& AInvID, const QString& AInvKind);
