/*
 * Lists the connections an ini file names and writes the checked ones as configuration files.
 * PrepareNode puts the program's ini file name into the field, and a change of that text leads to
 * BtnEdit_QuarvoINIChange, which fills the list again and updates OK. FillList fills Connections
 * and the rows of Listbox_Connections together, and the click handler and CheckedNames rely on one
 * index meaning the same connection in both. ButtonOKClick opens the field's file again and
 * imports what CheckedNames returns.
 */
#include "commands/database/Meth_ImportSystemDatabaseConfigs.h"

#include "commands/database/Meth_DatabaseFormParts.h"
#include "core/TY_Resources.h"
#include "core/TY_Variant.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/main/TYOMSY_System.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kImportMethodImage = 165;

}  // namespace

TMeth_ImportSystemDatabaseConfigs::TMeth_ImportSystemDatabaseConfigs(QWidget* Parent)
    : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_ImportSystemDatabaseConfigs"));
    // Two layouts are nested: the outer one has no margins, so the status bar reaches the window's
    // edges, while the body keeps its own margins around the fields.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    AddMethodHead(body, layout, Img_Method, Lb_Caption, LBHelp);
    LB_IniFile = new QLabel(body);
    BtnEdit_QuarvoINI = new TQuarvoButtonEdit(body);
    BtnEdit_QuarvoINI->SetButtonGlyph(btglyph_3Dots);
    BtnEdit_QuarvoINI->Notify()->CheckMethod = scm_FileName;
    LB_IniFile->setBuddy(BtnEdit_QuarvoINI);
    layout->addWidget(LB_IniFile);
    // Room on the right for the field's validation image.
    auto* iniRow = new QHBoxLayout;
    iniRow->addWidget(BtnEdit_QuarvoINI, 1);
    iniRow->addSpacing(20);
    layout->addLayout(iniRow);
    LB_Connections = new QLabel(body);
    Listbox_Connections = new QListWidget(body);
    LB_Connections->setBuddy(Listbox_Connections);
    layout->addWidget(LB_Connections);
    layout->addWidget(Listbox_Connections, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(body);
    ButtonCancel = new QPushButton(body);
    ButtonOK->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    outer->addWidget(body, 1);
    StatusBar = new TQuarvoStatusBar(this);
    StatusBar->setFixedHeight(22);
    StatusBar->AddStandardControl(ct_StateImage, alLeft);
    StatusBar->AddStandardControl(ct_StateText, alLeft, 400);
    StatusBar->SetImageList(&QuarvoImages(qil_Properties));
    outer->addWidget(StatusBar);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Img_Method, "Img_Method");
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(LB_IniFile, "LB_IniFile");
    name(BtnEdit_QuarvoINI, "BtnEdit_QuarvoINI");
    name(LB_Connections, "LB_Connections");
    name(Listbox_Connections, "Listbox_Connections");
    name(StatusBar, "StatusBar");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");

    OpenFileDialog = [](const QString& Filters, QString& FileName) {
        return ExecuteOpenDialog(Filters, FileName, QString());
    };
    connect(BtnEdit_QuarvoINI, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { BtnEdit_QuarvoINIButtonClick(); });
    connect(BtnEdit_QuarvoINI, &QLineEdit::textChanged, this, [this] { BtnEdit_QuarvoINIChange(); });
    // itemChanged reports other changes of an item too, not just its check state. The handler
    // counts the checked rows afresh, so an additional call changes nothing.
    connect(Listbox_Connections, &QListWidget::itemChanged, this,
            [this] { Listbox_ConnectionsClickCheck(); });
    // An item view receives its mouse events on the viewport, so a filter on the list widget
    // itself would not see the clicks.
    Listbox_Connections->viewport()->installEventFilter(this);
    // An import can raise an error halfway. It is reported here instead of leaving the slot, and
    // the window stays open since accept() is not reached.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 420);
}

void TMeth_ImportSystemDatabaseConfigs::InitMethodForm()
{
    setWindowTitle(GetResString(2303));
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kImportMethodImage));
    Lb_Caption->setText(GetResString(11048));
    LBHelp->setText(GetResString(11049));
    LB_IniFile->setText(GetResString(11051) + QStringLiteral(" QUARVO.INI"));
    LB_Connections->setText(GetResStringColon(11050));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    ButtonOK->setEnabled(false);
}

bool TMeth_ImportSystemDatabaseConfigs::PrepareNode()
{
    if (!dynamic_cast<TYOMSY_DatabaseConfigs*>(YOMClass())) return false;
    // Without a configuration object the name is empty, which leads to an empty list and a
    // disabled OK, not to a refusal of the node.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString ini = config ? config->QuarvoIniFileName() : QString();
    // Setting the text fills the list; the same text again does not.
    if (BtnEdit_QuarvoINI->text() == ini)
        BtnEdit_QuarvoINIChange();
    else
        BtnEdit_QuarvoINI->setText(ini);
    return true;
}

void TMeth_ImportSystemDatabaseConfigs::BtnEdit_QuarvoINIButtonClick()
{
    // The dialog works on a copy: it starts from the current text, and the field changes just when
    // the dialog returns true.
    QString file = BtnEdit_QuarvoINI->text();
    if (OpenFileDialog && OpenFileDialog(GetResString(8958), file)) BtnEdit_QuarvoINI->setText(file);
}

void TMeth_ImportSystemDatabaseConfigs::BtnEdit_QuarvoINIChange()
{
    BtnEdit_QuarvoINI->Notify()->DoChange(BtnEdit_QuarvoINI->text());
    FillList();
    // Called by hand because FillList blocks the list's signals. Without this call OK could stay
    // enabled from the rows of the file shown before.
    Listbox_ConnectionsClickCheck();
}

void TMeth_ImportSystemDatabaseConfigs::FillList()
{
    // These names decide which rows count as existing. Without a configuration object the list
    // stays empty and no row is marked so.
    QStringList existing;
    if (TYClass_QuarvoConfig* config = QuarvoConfig()) existing = config->SystemDataBases();
    Connections = ImportableConnections(BtnEdit_QuarvoINI->text().trimmed(), existing);
    // Setting a check state would emit itemChanged for a row while the list is still half filled.
    // The blocker lasts until the function returns.
    const QSignalBlocker quiet(Listbox_Connections);
    Listbox_Connections->clear();
    for (const TImportConnection& c : Connections) {
        auto* item = new QListWidgetItem(c.Name, Listbox_Connections);
        // A list item shows a check box once it has a check state, so it is set even for the
        // unchecked start.
        item->setCheckState(Qt::Unchecked);
        // An item that cannot be imported is shown, greyed, and cannot be
        // checked.
        if (!c.Importable()) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
    StatusBar->SetText(QString());
    StatusBar->SetImageIndex(-1);
}

void TMeth_ImportSystemDatabaseConfigs::Listbox_ConnectionsClick(QListWidgetItem* Item)
{
    // A click below the last row gives no item and so row -1, which clears the status bar like a
    // click on an importable row.
    const int row = Item ? Listbox_Connections->row(Item) : -1;
    if (row < 0 || row >= Connections.size() || Connections[row].Importable()) {
        StatusBar->SetText(QString());
        StatusBar->SetImageIndex(-1);
        return;
    }
    const TImportConnection& c = Connections[row];
    // A name can be both existing and refused; the existing configuration is the reason shown
    // then.
    StatusBar->SetText(c.Exists ? GetResStringFmt(11052, {TY_Variant(c.Name)})
                                : GetResStringFmt(3071, {TY_Variant(c.Refused)}));
    StatusBar->SetImageIndex(kStatusImage);
}

void TMeth_ImportSystemDatabaseConfigs::Listbox_ConnectionsClickCheck()
{
    ButtonOK->setEnabled(!CheckedNames().isEmpty());
}

QStringList TMeth_ImportSystemDatabaseConfigs::CheckedNames() const
{
    QStringList names;
    // The flags set in FillList stop the user but not a setCheckState from code, so Importable()
    // is asked again. Both counts bound the index.
    for (int i = 0; i < Listbox_Connections->count() && i < Connections.size(); ++i)
        if (Listbox_Connections->item(i)->checkState() == Qt::Checked && Connections[i].Importable())
            names << Connections[i].Name;
    return names;
}

void TMeth_ImportSystemDatabaseConfigs::ButtonOKClick()
{
    // The list dates from the last change of the text and the file may have gone since. The window
    // then stays open and nothing is written.
    const QString file = BtnEdit_QuarvoINI->text().trimmed();
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    const TExtIniFile ini(file);
    // Each file is complete before the next one is written; an error ends
    // the import and the files written before stay.
    for (const QString& name : CheckedNames())
        ImportSystemDatabaseConfig(ini, name);
    RefreshSystemDatabases(YOMClass(), YOMDB_Databases);
    accept();
}

bool TMeth_ImportSystemDatabaseConfigs::eventFilter(QObject* Watched, QEvent* Event)
{
    // The coordinates of the event belong to the viewport, which is what itemAt expects. The event
    // is passed on to the base class afterwards and not consumed here, so checking a box still
    // works as usual.
    if (Watched == Listbox_Connections->viewport() && Event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() == Qt::LeftButton)
            Listbox_ConnectionsClick(Listbox_Connections->itemAt(mouse->position().toPoint()));
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}
