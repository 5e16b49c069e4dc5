/*
 * Lets the user pick an object or inventory entry of the linked database and returns its ID and
 * text. A click on a radio button clears the list, has LinkedInventorySelect build the statement
 * and its bound values, reads the rows and lists those that pass Matches. The constructor checks
 * no radio, so the list is empty until one is clicked. OK and a double click both store the
 * current row in SelInv and SelInvT, which SelectLinkedInventory copies out after an accepted
 * dialog.
 */
#include "ui/editors/object/DLG_BaseEdit_LinkInvId.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "ui/editors/object/DLG_BaseEdit_SourceInvId.h"
#include "ui/framework/controls/TQuarvoListView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gives an empty text without a structure or without a field at the index, so the captions lose a
// name but the dialog still opens.
QString LinkFieldLong(const TYClass_TableStructure* Structure, int Index)
{
    const TYClass_FieldDef* f = Structure ? Structure->GetFieldDefs()->Field(Index) : nullptr;
    return f ? f->Field_Long() : QString();
}

}  // namespace

// Item 1 reads the objects alone; the others join the objects with an inventory table, where each
// value but 2 takes the table of item 3. Callers must check Valid before they use the SQL, which
// is empty without a linked database.
TLinkedInventorySelect LinkedInventorySelect(const TYClass_Database& Database, int Item, qint32 ObjectID,
                                             const QString& Kind)
{
    TLinkedInventorySelect s;
    const TYDOBASDatabase* link = Database.YDODatabase();
    if (!link) {
        s.Valid = false;
        return s;
    }
    const QString kind = Kind == QLatin1String("???") ? QString() : Kind;
    // The kind stands at characters 11 to 13 of an inventory ID; a kind of
    // another length can match none.
    if (!kind.isEmpty() && kind.size() != 3) s.Valid = false;
    // Kept with its "%" and "_" as they are, because Matches compares it literally with the ID.
    s.Kind = kind;
    const QString joker = link->GetSingleJoker();
    // Ten jokers, the kind and three jokers make the 16 characters of an ID. With "_" as the
    // joker, "GWM" gives "__________GWM___". The kind "A%1" goes in as "A_1", so the server also
    // returns IDs with "AB1", which Matches then drops.
    QString pattern = joker.repeated(10);
    for (const QChar c : kind)
        pattern += c == QLatin1Char('%') || c == QLatin1Char('_') ? joker : QString(c);
    pattern += joker.repeated(3);
    const QString like = QStringLiteral(" LIKE :KIND");
    QStringList conditions;
    if (Item == 1) {
        // An ObjectID of -1 means that there is no edited object to leave out.
        if (ObjectID != -1) conditions << QStringLiteral("LOCID <> :LOCID");
        if (!kind.isEmpty()) conditions << QStringLiteral("INVID") + like;
        s.SQL = QStringLiteral("SELECT LONGNAME,INVID FROM ") +
                link->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
        if (!conditions.isEmpty())
            s.SQL += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        s.SQL += QStringLiteral(" ORDER BY LONGNAME");
    } else {
        // The join condition is always there, so the filters below can simply be added with AND.
        // This statement sets no order, unlike the one for objects.
        s.SQL = QStringLiteral("SELECT LOCREG.LOCID, LOCREG.SHORTNAME, INVREG.INVID, INVREG.INVNAME FROM ") +
                link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) + QStringLiteral(" LOCREG, ") +
                link->YDO_GetSchemaPrefixTabName(Item == 2 ? QStringLiteral("LOC_PRBREG")
                                                           : QStringLiteral("LOC_FILREG")) +
                QStringLiteral(
                    " INVREG WHERE (LOCREG.PRJ_ID = INVREG.PRJ_ID) AND (LOCREG.LOCID = INVREG.LOCID) ");
        if (ObjectID != -1) s.SQL += QStringLiteral(" AND (LOCREG.LOCID<>:LOCID)");
        if (!kind.isEmpty()) s.SQL += QStringLiteral(" AND (INVREG.INVID") + like + QLatin1Char(')');
    }
    // These two tests repeat the ones that put :LOCID and :KIND into the statement. Keep them in
    // step, so that each placeholder has its value and no value is bound without a placeholder.
    if (ObjectID != -1) s.Params.insert(QStringLiteral("LOCID"), ObjectID);
    if (!kind.isEmpty()) s.Params.insert(QStringLiteral("KIND"), pattern);
    return s;
}

TDlgSelLInv::TDlgSelLInv(QWidget* Parent, TYClass_Database* Database,
                         const TYClass_TableStructure* LinkStructure, qint32 ObjectID, const QString& Kind)
    : TQuarvoDlgForm(Parent), ASVZLocID(ObjectID), ADatabase(Database), AnInvT(Kind),
      FLBText(new QLabel(this)), FRGInvType(new QGroupBox(this)), FItems(new QButtonGroup(this)),
      FDescView(new TQuarvoListView(this)), FButtonOK(new QPushButton(GetResString(1651), this)),
      FButtonCancel(new QPushButton(GetResString(1652), this))
{
    setObjectName(QStringLiteral("DLG_BaseEdit_LinkInvId"));
    // The captions take their names from the fields at index 4 and 5 of the link structure.
    const QString f5 = LinkFieldLong(LinkStructure, 4);
    const QString f6 = LinkFieldLong(LinkStructure, 5);
    setWindowTitle(QStringLiteral("%1 assign").arg(f5));
    FLBText->setObjectName(QStringLiteral("LBText"));
    // One call with both names fills the places in one pass, so a "%2" inside the first name is
    // not replaced in turn.
    FLBText->setText(QStringLiteral("Assign the %1 to %2").arg(f5, f6));
    FRGInvType->setObjectName(QStringLiteral("RGInvType"));
    FRGInvType->setTitle(QStringLiteral("Choose %1 (monitoring point type):").arg(f6));
    auto* radios = new QVBoxLayout(FRGInvType);
    // The ids start at 1 because they are passed on as the Item of LinkedInventorySelect.
    int id = 1;
    for (const QString& text :
         {QStringLiteral("Object"), QStringLiteral("No monitoring point installed  (&Sediment samples etc.)"),
          QStringLiteral("Monitoring point installed (&Groundwater monitoring well etc.)")}) {
        auto* radio = new QRadioButton(text, FRGInvType);
        FItems->addButton(radio, id++);
        radios->addWidget(radio);
    }
    // idClicked comes from a click, not from setChecked, so code that only checks a radio does not
    // load any rows.
    connect(FItems, &QButtonGroup::idClicked, this, [this](int Item) { RGInvTypeClick(Item); });
    SetupInventoryView(FDescView);
    FDescView->setStyleSheet(
        QStringLiteral("QTreeView::item { border-bottom: 1px solid palette(midlight); }"));
    connect(FDescView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setDefault(true);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(FButtonOK, &QPushButton::clicked, this, &TDlgSelLInv::ButtonOKClick);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLBText);
    layout->addWidget(FRGInvType);
    layout->addWidget(FDescView, 1);
    layout->addLayout(buttons);
    resize(420, 380);
}

// Takes the ids 1 to 3; for another index the group has no button and the result is null.
QRadioButton* TDlgSelLInv::Item(int Index) const
{
    return qobject_cast<QRadioButton*>(FItems->button(Index));
}

// The list is cleared before the checks, so a missing database or a kind that cannot match leaves
// it empty instead of showing the rows of the previous choice.
void TDlgSelLInv::RGInvTypeClick(int Item)
{
    FDescView->clear();
    if (AnInvT == QLatin1String("???")) AnInvT.clear();
    if (!ADatabase || !ADatabase->YDODatabase()) return;
    const TLinkedInventorySelect select = LinkedInventorySelect(*ADatabase, Item, ASVZLocID, AnInvT);
    if (!select.Valid) return;
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    ADatabase->YDODatabase()->ReadTableContent(select.SQL, select.Params, *rows,
                                               ReadTableContentOption(rtcoo_ExpandStructure));
    // Values are found by column name because the two statements order their columns differently:
    // INVID is second for objects and third for entries. Trimming removes padding before the ID is
    // compared and stored.
    const auto value = [&](const TYClass_Record* R, const char* Field) {
        return R->GetValue(rows->FindFieldIndex(QString::fromLatin1(Field))).trimmed();
    };
    // Painting is held back while the rows go in, so a long list is drawn once and not row by row.
    FDescView->setUpdatesEnabled(false);
    for (int i = 0; i < rows->GetRecordCount(); ++i) {
        const TYClass_Record* r = rows->GetRecord(i);
        if (!select.Matches(value(r, "INVID"))) continue;
        const QString text = Item == 1 ? value(r, "LONGNAME")
                                       : value(r, "SHORTNAME") + QStringLiteral(" - ") + value(r, "INVNAME");
        FDescView->AddDescItem(text, value(r, "INVID"), nullptr);
    }
    FDescView->setUpdatesEnabled(true);
    // With the first row current, OK works without another click.
    if (FDescView->Count() > 0) FDescView->setCurrentItem(FDescView->Item(0));
}

void TDlgSelLInv::ButtonOKClick()
{
    QString descriptor;
    // Without a current row nothing happens and the dialog stays open.
    if (!FDescView->currentItem() || !FDescView->SelectedDesc(descriptor)) return;
    SelInv = descriptor.left(16);
    SelInvT = FDescView->SelectedName();
    accept();
}

bool SelectLinkedInventory(TYClass_Database* ADatabase, const TYClass_TableStructure* ALinkTableStructure,
                           qint32 AObjectID, QString& AInvText, QString& AInvID, const QString& AInvKind)
{
    auto dialog = std::make_unique<TDlgSelLInv>(QApplication::activeWindow(), ADatabase, ALinkTableStructure,
                                                AObjectID, AInvKind);
    dialog->MoveToParentCenter();
    // After Cancel both output texts keep what the caller had in them.
    if (dialog->exec() != QDialog::Accepted) return false;
    AInvID = dialog->SelInv;
    AInvText = dialog->SelInvT;
    return true;
}
