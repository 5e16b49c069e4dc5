/*
 * Builds two windows that uninstall object types from the running system: TLTDelete for the type
 * of the node it was started on, TLTsDelete for the types checked in a tree. PrepareNode decides
 * whether the node suits the window, and in TLTDelete it also stores the descriptor that the OK
 * click uses later. Both OK clicks go through UninstallProgramObjectTypes, then have the system
 * tree refreshed, and then report from the result's Refused list, TLTsDelete from Removed as well.
 * An exception on that path ends in RunGuardedUninstall, which leaves the window open.
 */
#include "commands/system/Meth_Loctype_Delete.h"

#include "commands/system/Meth_ObjectTypePackages.h"
#include "commands/update/ObjectTypeUninstaller.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMSY_System.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kUninstallImage = 40;

// The buttons are handed back through the reference parameters, so the forms can connect their
// members right after the call. They get no text here; each form's CreateHintsAndTags sets the
// captions.
void AddUninstallButtons(QWidget* AOwner, QVBoxLayout* ALayout, QPushButton*& AHelp, QPushButton*& AOK,
                         QPushButton*& ACancel)
{
    auto* buttons = new QHBoxLayout;
    AHelp = new QPushButton(AOwner);
    AOK = new QPushButton(AOwner);
    AOK->setDefault(true);
    ACancel = new QPushButton(AOwner);
    AHelp->setObjectName(QStringLiteral("ButtonHelp"));
    AOK->setObjectName(QStringLiteral("ButtonOK"));
    ACancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(AHelp);
    buttons->addStretch(1);
    buttons->addWidget(AOK);
    buttons->addWidget(ACancel);
    ALayout->addLayout(buttons);
}

// A slot must not let an exception escape into Qt's event loop, so whatever the action throws goes
// to the application's handler. The action's remaining steps are skipped, the closing accept or
// reject among them.
void RunGuardedUninstall(const std::function<void()>& AAction)
{
    try {
        AAction();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

// Supplies the program-wide arguments, so that the forms pass just the descriptors and the file
// choice. Missing definitions raise 1044 before anything is removed, since they are dereferenced
// for the call.
TObjectTypeUninstallResult UninstallProgramObjectTypes(const QStringList& ADescriptors, bool ARemoveFiles)
{
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions) throw EQuarvoError::CreateResFmt(1044, {QStringLiteral("LTPDEF.SYS")});
    return UninstallObjectTypes(*definitions, ADescriptors, ARemoveFiles, ObjectTypeSystemFolders().Syslib,
                                QuarvoInputMaskRegistration(), nullptr);
}

}  // namespace

// ---- TLTDelete ------------------------------------------------------------------------------

TLTDelete::TLTDelete(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TLTDelete"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, TracingLabel);
    LTName = new QLabel(this);
    LTName->setObjectName(QStringLiteral("LTName"));
    QFont bold = LTName->font();
    bold.setBold(true);
    LTName->setFont(bold);
    layout->addWidget(LTName);
    LB2 = new QLabel(this);
    LB2->setWordWrap(true);
    layout->addWidget(LB2);
    CB1 = new QCheckBox(this);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setChecked(true);
    layout->addWidget(CB1);
    layout->addStretch(1);
    AddUninstallButtons(this, layout, ButtonHelp, ButtonOK, ButtonCancel);
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kUninstallImage));
    connect(ButtonOK, &QPushButton::clicked, this,
            [this] { RunGuardedUninstall([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TLTDelete::CreateHintsAndTags()
{
    setWindowTitle(GetResString(1983));
    TracingLabel->setText(GetResString(2037));
    LB2->setText(GetResString(2499));
    CB1->setText(GetResString(2500));
    ButtonOK->setText(GetResString(3628));
    ButtonCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
}

bool TLTDelete::PrepareNode()
{
    const auto* node = dynamic_cast<TYOMSY_ObjectType*>(YOMClass());
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // A node of another class, missing definitions and an unknown descriptor all end here as a
    // null type, and the window is turned down without a message.
    const TYClass_ObjectType* type =
        node && definitions ? definitions->FindObjectType(node->ObjectTypeDesc) : nullptr;
    if (!type) return false;
    const QString reason = definitions->CanDeleteObjectType(node->ObjectTypeDesc);
    if (!reason.isEmpty()) {
        ShowMessageDlg(GetResString(8728) + QLatin1Char(' ') + reason, GetResString(1983), mtError);
        return false;
    }
    // Kept for ButtonOKClick, which works from this descriptor and doesn't ask the node again.
    FObjectTypeDesc = node->ObjectTypeDesc;
    LTName->setText(definitions->ObjectTypeDisplayNameUILocalized(*type));
    return true;
}

void TLTDelete::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    LTName->setText(QStringLiteral("Borehole"));
}

void TLTDelete::ButtonOKClick()
{
    if (!QuarvoSystemEditMode()) {
        reject();
        return;
    }
    const TObjectTypeUninstallResult result =
        UninstallProgramObjectTypes({FObjectTypeDesc}, CB1->isChecked());
    // Comes before the result is examined, so the tree is refreshed after a refusal too.
    RefreshObjectTypeNodes();
    if (!result.Refused.isEmpty()) {
        ShowMessageDlg(GetResString(8728) + QLatin1Char(' ') + result.Refused.join(QStringLiteral("\n")),
                       GetResString(1983), mtError);
        reject();
        return;
    }
    accept();
}

// ---- TLTsDelete -----------------------------------------------------------------------------

TLTsDelete::TLTsDelete(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TLTsDelete"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, TracingLabel, LBHelp);
    TV = new QTreeWidget(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setHeaderHidden(true);
    TV->setMinimumHeight(240);
    layout->addWidget(TV, 1);
    CB1 = new QCheckBox(this);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setChecked(true);
    layout->addWidget(CB1);
    AddUninstallButtons(this, layout, ButtonHelp, ButtonOK, ButtonCancel);
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kUninstallImage));
    connect(TV, &QTreeWidget::itemChanged, this, [this] { TVClick(); });
    connect(ButtonOK, &QPushButton::clicked, this,
            [this] { RunGuardedUninstall([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetupMethod();
}

TLTsDelete::~TLTsDelete() = default;

void TLTsDelete::SetupMethod()
{
    m_SourceColl.Clear();
    QuarvoTree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    ButtonOK->setEnabled(false);
}

// The view's leaves carry plain pointers to entries, so the view is emptied before the collection
// and the tree are. InitAfterShow does nothing from then on until SetupMethod has created a new
// tree.
void TLTsDelete::CleanupMethod()
{
    TV->clear();
    m_SourceColl.Clear();
    QuarvoTree.reset();
}

void TLTsDelete::CreateHintsAndTags()
{
    setWindowTitle(GetResString(8752));
    TracingLabel->setText(GetResString(8752));
    LBHelp->setText(GetResString(8753));
    CB1->setText(GetResString(2500));
    ButtonOK->setText(GetResString(3628));
    ButtonCancel->setText(GetResString(1659));
    ButtonHelp->setText(GetResString(2684));
}

bool TLTsDelete::PrepareNode()
{
    return dynamic_cast<TYOMSY_ObjectTypes*>(YOMClass()) != nullptr;
}

void TLTsDelete::InitAfterShow()
{
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions || !QuarvoTree) return;
    const QString syslib = ObjectTypeSystemFolders().Syslib;
    definitions->BuildObjectTypesTV(syslib, *QuarvoTree, m_SourceColl,
                                    LTPBuild(bt_SelectLTP) | LTPBuild(bt_ExportLTP), QString(), syslib);
    // itemChanged also fires when code changes an item. Without the block the fill could run
    // TVClick, which walks the whole tree, on a half-filled view; the call after the fill sets the
    // button once instead.
    const QSignalBlocker block(TV);
    FillObjectTypeCheckTree(*TV, *QuarvoTree);
    TVClick();
}

void TLTsDelete::TVClick()
{
    // Counts leaves that are checked and enabled; a checked folder has no entry and doesn't enable
    // the button by itself.
    ButtonOK->setEnabled(!CheckedObjectTypeEntries(*TV).empty());
}

void TLTsDelete::ButtonOKClick()
{
    QStringList descriptors;
    for (const TObjectTypeEntry* entry : CheckedObjectTypeEntries(*TV))
        descriptors << entry->LTPDesc;
    if (descriptors.isEmpty()) return;
    // All descriptors go in one call, so that the uninstaller can see which linking types leave
    // together with the types they link to.
    const TObjectTypeUninstallResult result = UninstallProgramObjectTypes(descriptors, CB1->isChecked());
    RefreshObjectTypeNodes();
    if (result.Refused.isEmpty()) {
        ShowMessageDlgRes(8754, 1749, mtInformation);
    } else {
        // Success only for what was removed; the kept ones with their reasons.
        QString text = GetResString(41009).replace(
            QLatin1String("%s"), QStringLiteral("\n") + result.Refused.join(QStringLiteral("\n")));
        // With A and B removed and C refused, the text is 8754, a colon and "A, B", then a blank
        // line, then 41009 with the refusal of C on a line of its own.
        if (!result.Removed.isEmpty())
            text = GetResString(8754) + QStringLiteral(": ") + result.Removed.join(QStringLiteral(", ")) +
                   QStringLiteral("\n\n") + text;
        // A partial removal is a warning, a run that removed nothing an error.
        ShowMessageDlg(text, GetResString(1749), result.Removed.isEmpty() ? mtError : mtWarning);
    }
    // Closes as accepted even when types were kept, unlike TLTDelete, which rejects on a refusal.
    accept();
}
