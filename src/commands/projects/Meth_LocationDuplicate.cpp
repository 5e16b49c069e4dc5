/*
 * Runs the dialog that duplicates one location, from reading what it holds to selecting the copy
 * in the tree. InitMethodForm creates the access object and loads the dictionary, PrepareNode
 * binds the node with its database and turns the facts into tickable rows, and ExecuteModalOK
 * reads those rows back through Choice and hands the result to DuplicateLocation. The tree items
 * are the only store of the user's ticks, so the five option pointers tie building and reading
 * together. PrepareNode fails unless InitMethodForm has created the access object, which
 * DoneMethodForm drops again.
 */
#include "commands/projects/Meth_LocationDuplicate.h"

#include "commands/projects/Meth_LocationDeleteRules.h"
#include "core/QuarvoLog.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The constructor appends the item to its parent, which then owns it, so the order of calls is the
// order on screen. A negative Image leaves the item without an icon. Enabled and Checked are
// independent, which lets a row be ticked and yet locked.
QTreeWidgetItem* DuplicateAddNode(QTreeWidgetItem* Parent, const QString& Text, int Image, bool Enabled,
                                  bool Checked)
{
    auto* node = new QTreeWidgetItem(Parent);
    node->setText(0, Text);
    if (Image >= 0) node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(Image));
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
    node->setDisabled(!Enabled);
    return node;
}

}  // namespace

TMethLocationDuplicate::TMethLocationDuplicate(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethLocationDuplicate"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    // Fills in image and the two labels, which are null until then, so it has to come before their
    // first use.
    AddMethodHead(this, layout, image, Lb_Caption, LBHelp);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(31));
    OptionsList = new TQuarvoCxTreeList(this);
    layout->addWidget(OptionsList, 1);
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(OptionsList, "OptionsList");
    name(BtnOK, "BtnOK");
    name(BtnCancel, "BtnCancel");
    name(ButtonHelp, "ButtonHelp");
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    BtnOK->setDefault(true);
    resize(460, 380);
}

// The header only forward-declares TYClass_DBData_Object; here, where FDBData_Object is destroyed,
// the type is complete.
TMethLocationDuplicate::~TMethLocationDuplicate() = default;

void TMethLocationDuplicate::InitMethodForm()
{
    YOMDB_Object = nullptr;
    Database = nullptr;
    HasINV = false;
    HasADC = false;
    NewObjectNode = nullptr;
    FOptionNodeMES = FOptionNodeADC = FOptionNodeLayers = FOptionNodeWell = FOptionNodeSND = nullptr;
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    FSEP3INTGRPDictionary = nullptr;
    // The version names; without the dictionary the codes are shown.
    if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration()) {
        try {
            // A failed load is logged and leaves the pointer null, so the form still opens.
            FSEP3INTGRPDictionary = registration->LoadStreamDictionary(QStringLiteral("S3INTGRP"));
        } catch (...) {
            QuarvoLogCaught(u"the layer-version dictionary of the duplication");
        }
    }
    setWindowTitle(GetResString(2447));
    Lb_Caption->setText(GetResString(2447));
    LBHelp->setText(GetResString(2981));
    // Dropping the columns first keeps a second initialisation of the same form from adding
    // another one.
    OptionsList->setColumnCount(0);
    OptionsList->AddColumn(6611, -1);
    OptionsList->header()->setStretchLastSection(true);
    OptionsList->invisibleRootItem()->setFlags(OptionsList->invisibleRootItem()->flags() |
                                               Qt::ItemIsAutoTristate);
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
}

// Afterwards PrepareNode returns false until InitMethodForm has run again. NewObjectNode is
// cleared too, so the node of the copy must be read before this call.
void TMethLocationDuplicate::DoneMethodForm()
{
    YOMDB_Object = nullptr;
    Database = nullptr;
    NewObjectNode = nullptr;
    FDBData_Object.reset();
}

bool TMethLocationDuplicate::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Object*>(YOMClass());
    TYClass_Database* db = node ? node->GetDatabase() : nullptr;
    if (!node || !db || !FDBData_Object) return false;
    YOMDB_Object = node;
    Database = db;
    // A failing layer, well or data sequence test leaves PrepareNode as an exception, before the
    // list is rebuilt.
    const TDuplicateFacts facts =
        DuplicateFactsOf(*db, *FDBData_Object, node->PRJ_ID(), node->LOC_ID(), node->ObjectTypeDecriptor());
    HasINV = facts.HasINV;
    HasADC = facts.HasADC;
    BuildOptionsList(facts);
    return true;
}

void TMethLocationDuplicate::BuildOptionsList(const TDuplicateFacts& Facts)
{
    // Deletes the old items, so the five option pointers are stale until the loop sets them again.
    // That works because DuplicateOptionRows has a row for each option.
    OptionsList->clear();
    QTreeWidgetItem* root = OptionsList->invisibleRootItem();
    for (const TDuplicateOptionRow& row : DuplicateOptionRows()) {
        const bool enabled = DuplicateOptionEnabled(row.Option, Facts);
        // A SEP3 location with versions gets its normal text and a tick even when the option is
        // not enabled. With ERST and one other code, enabled is false and versions is true: the
        // row is built ticked and locked afterwards. Without any version both are false, which
        // gives DisabledText and no tick.
        const bool versions = row.Option == dupo_Layers && Facts.IsSEP3 && !Facts.LayerVersions.isEmpty();
        const quint32 text = enabled || versions ? row.Text : row.DisabledText;
        QTreeWidgetItem* node =
            DuplicateAddNode(root, GetResString(text), row.Image, enabled || versions, enabled || versions);
        node->setData(0, Qt::UserRole + 1, int(row.Option));
        if (versions) {
            // Qt now derives the state of this row from its children: ticked, partly ticked, or
            // unticked when no child is ticked. Choice relies on this to see that no layers are
            // wanted.
            node->setFlags(node->flags() | Qt::ItemIsAutoTristate);
            for (const QString& code : Facts.LayerVersions) {
                const bool first =
                    code.compare(QLatin1String(kDuplicateFirstVersion), Qt::CaseInsensitive) == 0;
                // The first version is ticked but disabled, so it never turns up among the
                // unticked texts in Choice.
                DuplicateAddNode(node, DuplicateVersionText(FSEP3INTGRPDictionary, code), 23, !first, true);
            }
            // The first description cannot be left out: nor can the layers.
            node->setDisabled(!enabled);
            node->setExpanded(false);
        }
        switch (row.Option) {
        case dupo_Measurements: FOptionNodeMES = node; break;
        case dupo_Documents: FOptionNodeADC = node; break;
        case dupo_Layers: FOptionNodeLayers = node; break;
        case dupo_Well: FOptionNodeWell = node; break;
        case dupo_DataSequences: FOptionNodeSND = node; break;
        }
    }
}

// Null until BuildOptionsList has run. The pointers last only until the next build.
QTreeWidgetItem* TMethLocationDuplicate::OptionNode(TDuplicateOption Option) const
{
    switch (Option) {
    case dupo_Measurements: return FOptionNodeMES;
    case dupo_Documents: return FOptionNodeADC;
    case dupo_Layers: return FOptionNodeLayers;
    case dupo_Well: return FOptionNodeWell;
    case dupo_DataSequences: return FOptionNodeSND;
    }
    return nullptr;
}

TDuplicateChoice TMethLocationDuplicate::Choice() const
{
    // A disabled row counts as not chosen, so a location without well design gives Well = false.
    const auto ticked = [](const QTreeWidgetItem* Node) {
        return Node && !Node->isDisabled() && Node->checkState(0) != Qt::Unchecked;
    };
    TDuplicateChoice choice;
    choice.Measurements = ticked(FOptionNodeMES);
    choice.Documents = ticked(FOptionNodeADC);
    choice.Well = ticked(FOptionNodeWell);
    choice.DataSequences = ticked(FOptionNodeSND);
    // A layer node that cannot be changed keeps what it shows.
    choice.LayersNone = !FOptionNodeLayers || FOptionNodeLayers->checkState(0) == Qt::Unchecked;
    if (FOptionNodeLayers && !choice.LayersNone) {
        // The version items carry only their display text, so the unticked ones are traced back to
        // codes by that text. A plain layer row has no children and yields no codes.
        QStringList unticked;
        for (int i = 0; i < FOptionNodeLayers->childCount(); ++i)
            if (FOptionNodeLayers->child(i)->checkState(0) == Qt::Unchecked)
                unticked << FOptionNodeLayers->child(i)->text(0);
        choice.RemoveVersionCodes = DuplicateVersionCodes(FSEP3INTGRPDictionary, unticked);
    }
    return choice;
}

void TMethLocationDuplicate::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYOMDB_Object* node = YOMDB_Object;
    if (!node || YOMClass() != node || !Database || !FDBData_Object) return;
    // Kept in locals because the refresh below removes the node, while the project is still needed
    // to find the copy.
    const QString project = node->PRJ_ID();
    const qint32 location = node->LOC_ID();
    if (!Database->PROJECT_CanAddObjects(project)) {
        ShowMessageDlgRes(2621, 2447, mtInformation);
        return;
    }
    const TDuplicateChoice choice = Choice();
    TreeFocus = false;
    auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(node->GetLocQueryKnoten());
    // Ends without a message when there is no object query node, when it is the node itself, or
    // when it cannot be selected. Nothing has been copied by then.
    if (!query || query == static_cast<TYOM_Elementar*>(node) || !node->TrySelectQueryNode()) return;
    TDuplicateOutcome outcome;
    {
        // The scope closes before the message box below opens. If DuplicateLocation throws, the
        // refresh is skipped and YOMDB_Object keeps its node.
        const TQuarvoActionScope progress(true, 2447, 1, 0);
        outcome = DuplicateLocation(*Database, *FDBData_Object, project, location, choice);
        // The node of the object goes with the refresh; the copy's comes.
        YOMDB_Object = nullptr;
        // The reset has to precede the refresh and the lookup has to follow it, since the old tree
        // has no node for the copy.
        if (TYClass_YQQuery* objects = query->GetObjectQuery()) objects->Executed = false;
        query->Refresh(true, false);
        NewObjectNode = query->GetLocationNode(project, outcome.NewLocationID);
    }
    LaterFailure = outcome.LaterFailure;
    if (NewObjectNode) {
        NewObjectNode->TreeViewUI_SelectNode();
        PostQuarvoMainMessage(QuarvoCodeEditObjectGeneral, 0);
    }
    // The copy exists even when this text is set, so the warning does not depend on NewObjectNode
    // having been found.
    if (!LaterFailure.isEmpty()) ShowMessageDlg(LaterFailure, GetResString(2447), mtWarning);
}

void TMethLocationDuplicate::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Fills the list without a node or database: measurements, layers and well design appear
    // enabled, the other two with their disabled texts. IsSEP3 stays false, so the layer row has
    // no version children.
    TDuplicateFacts facts;
    facts.HasINV = true;
    facts.HasLayers = true;
    facts.HasWell = true;
    BuildOptionsList(facts);
}
