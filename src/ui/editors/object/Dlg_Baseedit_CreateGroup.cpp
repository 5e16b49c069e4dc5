/*
 * Builds a group query out of the objects behind a list of records, under a name the user enters.
 * CreateObjectGroupDlg opens the dialog at a given point; the constructor stores the node and the
 * records, and nothing is created before ButtonOKClick. That method takes the database from the
 * node, fills a new TYClass_YQQuery record by record, hands it to the node and then accepts. The
 * dialog keeps plain pointers to the node and the records, so both must stay alive until it
 * closes.
 */
#include "ui/editors/object/Dlg_Baseedit_CreateGroup.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/records/TY_Record.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOM_Elementar.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TDlgBaseEdit_CreateGroup::TDlgBaseEdit_CreateGroup(QWidget* Parent, TYOM_Elementar* ObjectsNode,
                                                   QList<TYClass_Record*> Records, const QString& Name)
    : TQuarvoDlgForm(Parent), FGOMDB_Objects(ObjectsNode), FFilteredRecords(std::move(Records)),
      FMethodIcon(new QLabel(this)), FLBHelp(new QLabel(this)), FLB2(new QLabel(this)),
      FEDName(new QLineEdit(this)), FButtonOK(new QPushButton(GetResString(1651), this)),
      FButtonCancel(new QPushButton(GetResString(1652), this)),
      FButtonHelp(new QPushButton(QStringLiteral("&Help"), this))
{
    setObjectName(QStringLiteral("Dlg_Baseedit_CreateGroup"));
    setWindowTitle(QStringLiteral("Create object group"));
    FMethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    FMethodIcon->setFixedSize(48, 48);
    FMethodIcon->setPixmap(QuarvoImages(qil_MethodsMasked).Pixmap(14));
    FLBHelp->setObjectName(QStringLiteral("LBHelp"));
    FLBHelp->setWordWrap(true);
    FLBHelp->setText(QStringLiteral("A new object group will be created with the currently shown objects."));
    FLB2->setObjectName(QStringLiteral("LB2"));
    FLB2->setText(QStringLiteral("Group name:"));
    FLB2->setBuddy(FEDName);
    FEDName->setObjectName(QStringLiteral("EDName"));
    FEDName->setText(Name);
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // In a dialog push buttons are auto-default and become the default button when they get the
    // focus. It is switched off here and for Help so that Cancel keeps that role.
    FButtonOK->setAutoDefault(false);
    // The name was set before textChanged is connected, so the first state is worked out here by
    // the same test. A preset name of blanks leaves OK disabled.
    FButtonOK->setEnabled(!Name.trimmed().isEmpty());
    // Cancel is the default button too: Enter in the name must not make a
    // group by accident.
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FButtonCancel->setDefault(true);
    FButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    FButtonHelp->setAutoDefault(false);
    connect(FEDName, &QLineEdit::textChanged, this,
            [this](const QString& Text) { FButtonOK->setEnabled(!Text.trimmed().isEmpty()); });
    connect(FButtonOK, &QPushButton::clicked, this, &TDlgBaseEdit_CreateGroup::ButtonOKClick);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    auto* top = new QGridLayout;
    top->addWidget(FMethodIcon, 0, 0, 3, 1, Qt::AlignTop);
    top->addWidget(FLBHelp, 0, 1);
    top->addWidget(FLB2, 1, 1);
    top->addWidget(FEDName, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    buttons->addWidget(FButtonHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(400, 160);
}

// The name is trimmed and tested again because this public method can be called without the
// button. Each early return leaves the dialog open; accept() comes last, so acceptance means the
// group was handed over.
void TDlgBaseEdit_CreateGroup::ButtonOKClick()
{
    const QString name = FEDName->text().trimmed();
    if (name.isEmpty() || !FGOMDB_Objects) return;
    TYClass_Database* database = FGOMDB_Objects->GetDatabase();
    if (!database) return;
    QuarvoPtr<TYClass_YQQuery> group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryResultType(yqqrt_loc);
    group->SetQueryExecuteType(yqqet_group);
    group->SetQueryName(name);
    // A null record or a tag of another kind is skipped: of three records with one such tag, two
    // reach the group. Inside the loop name is the object's name and hides the group name, which
    // is already stored in the query.
    for (TYClass_Record* record : std::as_const(FFilteredRecords)) {
        auto* object = record ? QuarvoCast<TYClass_QuarvoObject>(record->QuarvoTag) : nullptr;
        if (!object) continue;
        // The objects of an overview row know no node caption: the group
        // names them by their long name then (else its nodes show blank).
        QString name = object->Runtime.YOMClassName;
        if (name.isEmpty()) name = object->GENDATA_GetLongName();
        // Project and object ID are both taken from the object itself, so the loop does not assume
        // that the records share one project.
        QUERY_CheckAddGroupLocationObject(*database, group.get(), object->ProjectID(), name,
                                          object->ObjectID());
    }
    // The node gets the query last, when its types, name and locations are complete.
    FGOMDB_Objects->AddObjectsQuery(group.get());
    accept();
}

bool CreateObjectGroupDlg(TYOM_Elementar* AObjectsNode, const QList<TYClass_Record*>& ARecords,
                          const QString& AName, QPoint APoint)
{
    // The unique_ptr frees the dialog on return; deleting it also removes it from its Qt parent,
    // so it is not freed twice.
    auto dialog = std::make_unique<TDlgBaseEdit_CreateGroup>(QApplication::activeWindow(), AObjectsNode,
                                                             ARecords, AName);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    return dialog->exec() == QDialog::Accepted;
}
