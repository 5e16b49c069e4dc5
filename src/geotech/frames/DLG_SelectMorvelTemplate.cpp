/*
 * Offers foundations as templates in a tree of class, type and foundation, and copies the chosen
 * one into the configuration's FoundationTemplate. The tree shows FClasses, a working copy of the
 * configured classes, to which AddProjectFoundations first adds the project's own foundations.
 * Each leaf stores the address of its foundation in FClasses, and SelectedFoundation reads it back
 * for UpdateOK and OKClick. With a descriptor other than Y1GRACTN the tree stays empty and OK
 * disabled.
 */
#include "geotech/frames/DLG_SelectMorvelTemplate.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr quint16 TemplateFoundationClassID = 810;
// Holds the foundation's address as void*; root, class and type nodes leave it unset.
constexpr int TemplateFoundationRole = Qt::UserRole + 1;

}  // namespace

TDlgSelectMorvelTemplate::TDlgSelectMorvelTemplate(TY_Quarvo* Database, const QString& ProjectID,
                                                   const QString& Descriptor, QWidget* Parent)
    : TQuarvoDlgForm(Parent), FDatabase(QuarvoCast<TYClass_Database>(Database)), FProjectID(ProjectID),
      FDescriptor(Descriptor)
{
    setObjectName(QStringLiteral("TDlgSelectMorvelTemplate"));
    setWindowTitle(GetResStringColon(4078));
    auto* layout = new QVBoxLayout(this);
    TVTemplates = new QTreeWidget(this);
    TVTemplates->setObjectName(QStringLiteral("TVTemplates"));
    TVTemplates->setHeaderHidden(true);
    TVTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(TVTemplates, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    BtOK = new QPushButton(GetResString(1651), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setDefault(true);
    BTCancel = new QPushButton(GetResString(1652), this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    row->addWidget(BtOK);
    row->addWidget(BTCancel);
    layout->addLayout(row);
    connect(BtOK, &QPushButton::clicked, this, &TDlgSelectMorvelTemplate::OKClick);
    connect(BTCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(TVTemplates, &QTreeWidget::currentItemChanged, this, &TDlgSelectMorvelTemplate::UpdateOK);
    // A double click on a class or type node also gets here, but OKClick finds no foundation there
    // and leaves the dialog open.
    connect(TVTemplates, &QTreeWidget::itemDoubleClicked, this, &TDlgSelectMorvelTemplate::OKClick);
    // Without a configuration FClasses stays null, and FillTree then lists nothing.
    if (const TYClass_Morvel_Config* config = QuarvoMorvelConfig()) {
        FClasses = TY_Quarvo::CreateRoot<TYClass_Morvel_FoundationClasses>();
        // A copy, because AddProjectFoundations extends the lists of predefined foundations, and
        // those additions must not reach the configuration. The leaves point into this copy, so it
        // has to outlive their use.
        FClasses->AssignClass(config->Morvel_FoundationClasses());
    }
    resize(380, 460);
    UpdateOK();
}

TDlgSelectMorvelTemplate::~TDlgSelectMorvelTemplate() = default;

bool TDlgSelectMorvelTemplate::IsFoundationDescriptor() const
{
    return FDescriptor.compare(QLatin1String("Y1GRACTN"), Qt::CaseInsensitive) == 0;
}

// Fills only once: another FillTree would add the project's foundations to FClasses a second time.
void TDlgSelectMorvelTemplate::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    if (!FFilled) FillTree();
}

// Expects FClasses to be set, which FillTree checks before the call. Without a database link or
// the LOC_Y1GROOPT table it adds nothing, and the configured foundations alone are offered.
void TDlgSelectMorvelTemplate::AddProjectFoundations()
{
    TYDOBASDatabase* link = FDatabase ? FDatabase->YDODatabase() : nullptr;
    if (!link) return;
    const QString groopt = link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Y1GROOPT"));
    if (!link->TableInDBExists(groopt)) return;
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    link->ReadTableContent(
        QStringLiteral("SELECT G.LOCID FROM %1 G, %2 L WHERE G.PRJ_ID = :PRJ AND G.OBJECTOPT = 1 AND "
                       "L.PRJ_ID = G.PRJ_ID AND L.LOCID = G.LOCID AND L.LOCTYPE = :TYPE ORDER BY G.LOCID")
            .arg(groopt, FDatabase->SQL_GetTableName(QStringLiteral("LOCREG"))),
        {{QStringLiteral("PRJ"), FProjectID}, {QStringLiteral("TYPE"), QStringLiteral("Y1GRACTN")}}, *rows,
        ReadTableContentOption(rtcoo_ExpandStructure));
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // The query yields only the IDs; each object is then loaded in full to get at its foundation
    // data.
    for (int r = 0; r < rows->GetRecordCount(); ++r) {
        auto object = TYClass_QuarvoObject::Database_Create(FDatabase);
        access->OBJECT_LoadData(*FDatabase, *object, FProjectID, rows->GetRecord(r)->GetValueInt(0));
        const auto* foundation = QuarvoCast<TYClass_MorvelO_Foundation>(
            object->TABLES_FindTableClassData(TemplateFoundationClassID));
        // Null when the loaded object has no data of this class; the row is then passed over.
        if (!foundation) continue;
        // A generator whose foundation type is gone is not offered.
        TYClass_Morvel_FoundationType* type = FClasses->FoundFoundationType(foundation->FoundationTypeGUID());
        if (!type) continue;
        // The foundation found belongs to the object loaded in this pass, so the type's list gets
        // a copy that lasts as long as FClasses.
        auto* copy = type->PreDefinedFoundations()->AddClassCopyToCollection(foundation);
        copy->IsProjectTemplate = true;
    }
}

void TDlgSelectMorvelTemplate::FillTree()
{
    FFilled = true;
    TQuarvoActionScope progress(true, 2318, 1, 0);
    TVTemplates->clear();
    if (IsFoundationDescriptor() && FClasses) {
        // Has to come before the loops below, which create leaves only for foundations already in
        // the lists.
        AddProjectFoundations();
        auto* root = new QTreeWidgetItem(TVTemplates, {FClasses->GetUserClassName()});
        for (int c = 0; c < FClasses->Count(); ++c) {
            const TYClass_Morvel_FoundationClass* cls = FClasses->ClassAt(c);
            // An inactive class is left out with everything below it, including project
            // foundations just added to one of its types.
            if (!cls || !cls->IsActive()) continue;
            auto* classNode = new QTreeWidgetItem(root, {cls->GetUserClassName()});
            const TYClass_Morvel_FoundationTypes* types = cls->FoundationTypes();
            for (int t = 0; t < types->Count(); ++t) {
                const TYClass_Morvel_FoundationType* type = types->TypeAt(t);
                if (!type) continue;
                // A type gets its node even without foundations; such a node can be selected but
                // not confirmed.
                auto* typeNode = new QTreeWidgetItem(classNode, {type->GetUserClassName()});
                const TYClass_MorvelO_Foundations* foundations = type->PreDefinedFoundations();
                for (int f = 0; f < foundations->Count(); ++f)
                    if (TYClass_MorvelO_Foundation* foundation = foundations->FoundationAt(f)) {
                        auto* leaf = new QTreeWidgetItem(typeNode, {foundation->GetUserClassName()});
                        // The cast back in SelectedFoundation must name exactly the pointer type
                        // stored here, because void* keeps no type information.
                        leaf->setData(0, TemplateFoundationRole,
                                      QVariant::fromValue(static_cast<void*>(foundation)));
                    }
            }
        }
        root->setExpanded(true);
    }
    UpdateOK();
}

// Returns null without a current item and also on a root, class or type node, where the unset role
// converts to a null pointer. The foundation stays owned by FClasses.
TYClass_MorvelO_Foundation* TDlgSelectMorvelTemplate::SelectedFoundation() const
{
    const QTreeWidgetItem* item = TVTemplates->currentItem();
    return item ? static_cast<TYClass_MorvelO_Foundation*>(
                      item->data(0, TemplateFoundationRole).value<void*>())
                : nullptr;
}

void TDlgSelectMorvelTemplate::UpdateOK()
{
    BtOK->setEnabled(IsFoundationDescriptor() && SelectedFoundation());
}

void TDlgSelectMorvelTemplate::OKClick()
{
    // For other descriptors there is no template to take over, so the dialog is accepted without
    // touching the configuration.
    if (!IsFoundationDescriptor()) {
        accept();
        return;
    }
    const TYClass_MorvelO_Foundation* chosen = SelectedFoundation();
    TYClass_Morvel_Config* config = QuarvoMorvelConfig();
    // Leaves the dialog open, so that a foundation can still be picked.
    if (!chosen || !config) return;
    // Takes over the contents rather than the pointer, since the chosen object goes away with the
    // dialog's FClasses.
    config->FoundationTemplate()->AssignClass(chosen);
    accept();
}

// On true the choice is in the configuration's FoundationTemplate, where the caller picks it up;
// on Cancel that template keeps its former contents.
bool SelectMorvelTemplate(TY_Quarvo* Database, const QString& ProjectID, const QString& Descriptor)
{
    TDlgSelectMorvelTemplate dialog(Database, ProjectID, Descriptor, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
