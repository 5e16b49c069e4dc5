/*
 * Runs the window as a loop of reading, showing and changing. PrepareNode takes database and
 * project from the tree node, reads three tables and fills the list of mixed samples; selecting a
 * row there loads that object and lists its members. The button handlers change the database
 * through the rules functions and the objects access, then bring the lists up to date. List rows
 * and the rows of FTable_LocRegMix must stay in step, because a row number serves for both, and
 * FShownIndex tells which row is loaded. InitMethodForm has to come before PrepareNode, since it
 * creates the tables and the access object.
 */
#include "commands/projects/Meth_DBSampleMixer.h"

#include "commands/projects/Dlg_SamplesSelect.h"
#include "commands/projects/Meth_DBSampleMixerRules.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A button whose handler hands its exception to the program's error
// dialog; the lists keep their last state.
void MixerConnect(QPushButton* Button, TSampleMixer* Form, void (TSampleMixer::*Handler)())
{
    // Qt does not support exceptions leaving a slot, so they are caught inside the lambda. Form is
    // also the context object, which ends the connection when the form is destroyed.
    QObject::connect(Button, &QPushButton::clicked, Form, [Form, Handler] {
        try {
            (Form->*Handler)();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

}  // namespace

// Builds and connects the widgets only. The texts follow in InitMethodForm and the data in
// PrepareNode, so the handlers must cope with a missing database.
TSampleMixer::TSampleMixer(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TSampleMixer"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    AddMethodHead(this, layout, image, Lb_Caption, LBHelp);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(57));
    auto* lists = new QGridLayout;
    LB_MixedSamples = new QListWidget(this);
    LB_MixedSamples->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_Members = new QListWidget(this);
    LB_Members->setSelectionMode(QAbstractItemView::SingleSelection);
    BtnCreate = new QPushButton(this);
    BtnDelete = new QPushButton(this);
    BtnAddMembers = new QPushButton(this);
    BtnDeleteMembers = new QPushButton(this);
    lists->addWidget(LB_MixedSamples, 0, 0);
    lists->addWidget(LB_Members, 0, 1);
    auto* left = new QHBoxLayout;
    left->addWidget(BtnCreate);
    left->addWidget(BtnDelete);
    auto* right = new QHBoxLayout;
    right->addWidget(BtnAddMembers);
    right->addWidget(BtnDeleteMembers);
    lists->addLayout(left, 1, 0);
    lists->addLayout(right, 1, 1);
    lists->setColumnStretch(0, 2);
    lists->setColumnStretch(1, 3);
    layout->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    // The object names equal the member names, so that a widget can be found by name, for instance
    // with findChild.
    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(LB_MixedSamples, "LB_MixedSamples");
    name(LB_Members, "LB_Members");
    name(BtnCreate, "BtnCreate");
    name(BtnDelete, "BtnDelete");
    name(BtnAddMembers, "BtnAddMembers");
    name(BtnDeleteMembers, "BtnDeleteMembers");
    name(ButtonHelp, "ButtonHelp");
    MixerConnect(BtnCreate, this, &TSampleMixer::BtnCreateClick);
    MixerConnect(BtnDelete, this, &TSampleMixer::BtnDeleteClick);
    MixerConnect(BtnAddMembers, this, &TSampleMixer::BtnAddMembersClick);
    MixerConnect(BtnDeleteMembers, this, &TSampleMixer::BtnDeleteMembersClick);
    // Reached by the user's selection and by setCurrentRow in the code, unless signals are
    // blocked. A row that is already loaded is not loaded again. If loading throws,
    // ShowMixedSample has already cleared the members and the object, and the status call after
    // the catch switches the member buttons off to match.
    connect(LB_MixedSamples, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (Row == FShownIndex) return;
        try {
            ShowMixedSample(Row);
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
        SetControlStatus();
    });
    connect(LB_Members, &QListWidget::currentRowChanged, this, [this] { SetControlStatus(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    resize(640, 420);
}

TSampleMixer::~TSampleMixer() = default;

// Creates a new access object and empty tables and forgets the previous node. The methods that
// read or fill the lists dereference these pointers without a check.
void TSampleMixer::InitMethodForm()
{
    FDatabase = nullptr;
    FProject = nullptr;
    FProjectNode = nullptr;
    FShownIndex = -1;
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    FTable_LocReg = TY_Quarvo::CreateRoot<TYClass_Table>();
    FTable_LocRegMix = TY_Quarvo::CreateRoot<TYClass_Table>();
    FTable_PrbReg = TY_Quarvo::CreateRoot<TYClass_Table>();
    setWindowTitle(GetResString(7942));
    Lb_Caption->setText(GetResString(7941));
    LBHelp->setText(GetResString(7943));
    BtnCreate->setText(GetResString(7944));
    BtnDelete->setText(GetResString(7945));
    BtnAddMembers->setText(GetResString(7946));
    BtnDeleteMembers->setText(GetResString(7947));
    ButtonHelp->setText(GetResString(2684));
}

void TSampleMixer::DoneMethodForm()
{
    FQuarvoObject.reset();
    FDBData_Object.reset();
    FTable_LocReg.reset();
    FTable_LocRegMix.reset();
    FTable_PrbReg.reset();
    // The list may still hold entries at this point. With FDatabase null, ShowMixedSample and the
    // button handlers return before they reach the released tables.
    FDatabase = nullptr;
    FProject = nullptr;
    FProjectNode = nullptr;
}

QString TSampleMixer::ProjectID() const
{
    return FProject ? FProject->GetProjectID() : QString();
}

bool TSampleMixer::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Project*>(YOMClass());
    // A node that is not a project is refused. The members are assigned only once node, database
    // and project are all found, so a refused call leaves the former state as it was.
    if (!node) return false;
    TYClass_Database* db = node->GetDatabase();
    TYClass_DatabaseProject* project = node->GetProjekt();
    if (!db || !project) return false;
    FDatabase = db;
    FProject = project;
    FProjectNode = node;
    // The linked types are prepared before the tables are read and the first object is loaded.
    OBJECT_PrepareLinkedObjectTypes(*db, QLatin1String(kMixedSampleType), nullptr, 0, 0, 0, ProjectID());
    ReadTables();
    FillMixedSamples();
    // FillMixedSamples has set FShownIndex to -1, so this selection counts as a change and its
    // signal loads the first sample.
    if (LB_MixedSamples->count() > 0) LB_MixedSamples->setCurrentRow(0);
    SetControlStatus();
    return true;
}

void TSampleMixer::ReadTables()
{
    // After a new read the list no longer matches the table until FillMixedSamples has run, so
    // callers use the two together.
    if (!FDatabase) return;
    ReadSampleMixerTables(*FDatabase, ProjectID(), *FTable_LocReg, *FTable_LocRegMix, *FTable_PrbReg);
}

void TSampleMixer::FillMixedSamples()
{
    // Without the blocker, clearing the list would fire currentRowChanged in the middle of the
    // refill.
    const QSignalBlocker block(LB_MixedSamples);
    LB_MixedSamples->clear();
    FShownIndex = -1;
    // If the column is missing, each record still gets an entry with empty text, which keeps list
    // rows and table rows aligned.
    const int name = FTable_LocRegMix->FindFieldIndex(QStringLiteral("LONGNAME"));
    for (int i = 0; i < FTable_LocRegMix->GetRecordCount(); ++i)
        LB_MixedSamples->addItem(name < 0 ? QString() : FTable_LocRegMix->GetRecord(i)->GetValue(name));
    LB_Members->clear();
    FQuarvoObject.reset();
}

// Drops the old sample before anything can fail, so a bad index or a failing load leaves no
// members of another sample on screen. An index of -1 therefore simply empties the view.
void TSampleMixer::ShowMixedSample(int Index)
{
    LB_Members->clear();
    FQuarvoObject.reset();
    FShownIndex = -1;
    if (!FDatabase || Index < 0 || Index >= FTable_LocRegMix->GetRecordCount()) return;
    const qint32 location = FTable_LocRegMix->GetRecord(Index)->GetValueInt(
        FTable_LocRegMix->FindFieldIndex(QStringLiteral("LOCID")));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(FDatabase);
    FDBData_Object->OBJECT_LoadData(*FDatabase, *object, ProjectID(), location);
    // The object becomes the shown one only after its data is loaded; if the load throws,
    // FQuarvoObject stays empty and FShownIndex stays -1.
    FQuarvoObject = std::move(object);
    FShownIndex = Index;
    for (const TSampleEntry& entry : MixedSampleMembers(*FQuarvoObject, *FTable_PrbReg, *FTable_LocReg)) {
        auto* item = new QListWidgetItem(entry.Text, LB_Members);
        // The INVID travels with the entry, because adding and removing members work by it and not
        // by the displayed text.
        item->setData(Qt::UserRole, entry.INVID);
    }
}

void TSampleMixer::SetControlStatus()
{
    // The help picture has no database behind it, so the rules below would switch the buttons off.
    if (FHelpSample) {
        for (QPushButton* button : {BtnCreate, BtnDelete, BtnAddMembers, BtnDeleteMembers})
            button->setEnabled(true);
        return;
    }
    BtnCreate->setEnabled(FDatabase != nullptr);
    // The delete buttons depend on the number of entries, not on a selection; their handlers check
    // for a current entry themselves.
    BtnDelete->setEnabled(LB_MixedSamples->count() > 0);
    BtnAddMembers->setEnabled(FQuarvoObject != nullptr);
    BtnDeleteMembers->setEnabled(FQuarvoObject && LB_Members->count() > 0);
}

void TSampleMixer::BtnCreateClick()
{
    if (!FDatabase) return;
    // The next number comes from the rows in memory, so the table has to be read again after each
    // creation, as happens below.
    CreateMixedSample(*FDatabase, *FDBData_Object, ProjectID(), NextMixedSampleNumber(*FTable_LocRegMix));
    if (FProjectNode) FProjectNode->CheckForNewLTP(QLatin1String(kMixedSampleType));
    ReadTables();
    FillMixedSamples();
    // Selects the last row; with three samples that is row 2. The signal loads it, since
    // FShownIndex is -1 after the refill.
    if (LB_MixedSamples->count() > 0) LB_MixedSamples->setCurrentRow(LB_MixedSamples->count() - 1);
    SetControlStatus();
}

void TSampleMixer::BtnDeleteClick()
{
    const int index = LB_MixedSamples->currentRow();
    if (!FDatabase || index < 0 || index >= FTable_LocRegMix->GetRecordCount()) return;
    const TYClass_Record* row = FTable_LocRegMix->GetRecord(index);
    const QString name = row->GetValue(FTable_LocRegMix->FindFieldIndex(QStringLiteral("LONGNAME")));
    // No is the preset button, and any answer but Yes leaves everything unchanged.
    if (AskMessageDlgResFmt(7952, {TY_Variant(name)}, 6001, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != MsgDlgButtonResult(mbYes))
        return;
    // Taken from the record before DeleteRecord below removes it, after which row must not be
    // used.
    const qint32 location = row->GetValueInt(FTable_LocRegMix->FindFieldIndex(QStringLiteral("LOCID")));
    FDBData_Object->OBJECT_Delete(*FDatabase, ProjectID(), location,
                                  DeleteObjectOption(doopt_CheckRemoveObjectFromGroups));
    // Table row and list entry are removed as a pair instead of reading everything again. If only
    // one went, later row numbers would point to the wrong sample.
    FTable_LocRegMix->DeleteRecord(index);
    {
        const QSignalBlocker block(LB_MixedSamples);
        // takeItem hands the entry over to the caller, hence the delete. It can also move the
        // current row, and the blocker keeps that from loading a sample halfway through.
        delete LB_MixedSamples->takeItem(index);
    }
    FQuarvoObject.reset();
    LB_Members->clear();
    FShownIndex = -1;
    if (LB_MixedSamples->count() > 0) {
        // The follower moves up into the gap, or the new last entry is taken: deleting row 2 of
        // three gives min(2, 1) = 1, deleting row 0 gives 0.
        const int next = std::min(index, LB_MixedSamples->count() - 1);
        const QSignalBlocker block(LB_MixedSamples);
        LB_MixedSamples->setCurrentRow(next);
        // Called directly, because the list may already stand on this row after takeItem, and then
        // setCurrentRow would send no signal.
        ShowMixedSample(next);
    }
    SetControlStatus();
}

void TSampleMixer::BtnAddMembersClick()
{
    if (!FDatabase || !FQuarvoObject) return;
    // Samples that are already members are passed as exclusions for the selection.
    QStringList exclude;
    for (int i = 0; i < LB_Members->count(); ++i)
        exclude << LB_Members->item(i)->data(Qt::UserRole).toString();
    QStringList include;
    if (!SelectSamples(7948, exclude, include, mapToGlobal(rect().center()), QLatin1String(kMixedSamplePart),
                       QStringLiteral("PART"), *FTable_PrbReg, *FTable_LocReg) ||
        include.isEmpty())
        return;
    AddMixedSampleMembers(*FDatabase, *FDBData_Object, *FQuarvoObject, include);
    // The index is passed by value, so it survives ShowMixedSample setting FShownIndex to -1 at
    // its start. The reload lists the members from the stored data.
    ShowMixedSample(FShownIndex);
    SetControlStatus();
}

void TSampleMixer::BtnDeleteMembersClick()
{
    const QListWidgetItem* item = LB_Members->currentItem();
    if (!FDatabase || !FQuarvoObject || !item) return;
    // The INVID is read before the reload, which clears the list and destroys item.
    RemoveMixedSampleMember(*FDatabase, *FDBData_Object, *FQuarvoObject, item->data(Qt::UserRole).toString());
    ShowMixedSample(FShownIndex);
    SetControlStatus();
}

void TSampleMixer::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Sample states: two mixed samples, the first shown with its members.
    const QSignalBlocker block(LB_MixedSamples);
    LB_MixedSamples->clear();
    LB_MixedSamples->addItems({QStringLiteral("MP 1"), QStringLiteral("MP 2")});
    // With signals blocked this selection does not reach ShowMixedSample, which would clear the
    // members and find no record for the row.
    LB_MixedSamples->setCurrentRow(0);
    LB_Members->clear();
    LB_Members->addItems({QStringLiteral("B 1: P 1 (1.00-2.00)"), QStringLiteral("B 2: P 3 (0.50-1.20)")});
    // Set before the status call, which reads it to enable the buttons.
    FHelpSample = true;
    SetControlStatus();
}
