#include "commands/database/Meth_DatabaseDeleteConnection.h"

#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseDeleteRules.h"
#include "commands/database/Meth_DatabaseFormParts.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TMethDatabaseDeleteConnection::TMethDatabaseDeleteConnection(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethDatabaseDeleteConnection"));
    auto* layout = new QVBoxLayout(this);
    const QFont bold = AddMethodHead(this, layout, Img_Method, Lb_Caption, LBHelp);
    LabDeleteConnection1 = new QLabel(this);
    LabDBName = new QLabel(this);
    LabDBName->setFont(bold);
    LabDeleteConnection2 = new QLabel(this);
    LabDeleteConnection2->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(LabDeleteConnection1), static_cast<QWidget*>(LabDBName),
                       static_cast<QWidget*>(LabDeleteConnection2)})
        layout->addWidget(w);
    // The file controls in one panel, so that hiding them takes their
    // whole height out of the window.
    Panel_File = new QWidget(this);
    auto* file = new QVBoxLayout(Panel_File);
    file->setContentsMargins(0, 0, 0, 0);
    LabDeleteFile = new QLabel(Panel_File);
    LabFilename = new QLabel(Panel_File);
    CBxDeleteFile = new QCheckBox(Panel_File);
    file->addWidget(LabDeleteFile);
    file->addWidget(LabFilename);
    file->addWidget(CBxDeleteFile);
    layout->addWidget(Panel_File);
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    AddDatabaseMethodButtons(layout, {BtnOK, BtnCancel, ButtonHelp});

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Img_Method, "Img_Method");
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(LabDeleteConnection1, "LabDeleteConnection1");
    name(LabDBName, "LabDBName");
    name(LabDeleteConnection2, "LabDeleteConnection2");
    name(LabDeleteFile, "LabDeleteFile");
    name(LabFilename, "LabFilename");
    name(CBxDeleteFile, "CBxDeleteFile");
    name(BtnOK, "BtnOK");
    name(BtnCancel, "BtnCancel");
    name(ButtonHelp, "ButtonHelp");

    connect(BtnOK, &QPushButton::clicked, this, [this] {
        try {
            BtnOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
}

void TMethDatabaseDeleteConnection::FitHeight()
{
    layout()->activate();
    setFixedSize(kFormWidth, layout()->totalHeightForWidth(kFormWidth));
}

void TMethDatabaseDeleteConnection::InitMethodForm()
{
    setWindowTitle(GetResString(7677));
    Lb_Caption->setText(windowTitle());
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(99));
    LBHelp->setText(GetResString(7678));
    LabDeleteConnection1->setText(GetResString(7680));
    LabDeleteConnection2->setText(GetResString(7689));
    LabDeleteFile->setText(GetResString(7683));
    CBxDeleteFile->setText(GetResString(7684));
    CBxDeleteFile->setChecked(false);
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    FitHeight();
}

bool TMethDatabaseDeleteConnection::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase) return false;
    // An open database keeps its file and its key while it is in use.
    if (node->FDatabase->IsOpen()) return false;
    DBNode = node;
    DBName = node->FDatabase->DatabaseName();
    OriName = ConnectionOriginalName(DBName, node->FDatabase->DuplicateName);
    LabDBName->setText(DBName);
    node->FDatabase->YDODatabase()->YDO_GetIniParams(OriName, false);
    DBFile = ConnectionDatabaseFile(*node->FDatabase);
    // A long path is shortened in its middle: the window keeps its width,
    // so that it differs only by the file controls' height.
    const QString upper = DBFile.toUpper();
    LabFilename->setText(LabFilename->fontMetrics().elidedText(upper, Qt::ElideMiddle, kFormWidth - 40));
    LabFilename->setToolTip(upper);
    Panel_File->setVisible(!DBFile.isEmpty());
    FitHeight();
    return true;
}

void TMethDatabaseDeleteConnection::BtnOKClick()
{
    const bool deleteFile = !DBFile.isEmpty() && CBxDeleteFile->isChecked();
    if (deleteFile) {
        const QString text =
            GetResStringFmt(4630, {TY_Variant(DBFile)}) + QStringLiteral("\r\n\r\n") + GetResString(2102);
        if (AskMessageDlg(text, GetResString(7683), (1u << mbYes) | (1u << mbNo), mbNo, mtConfirmation) !=
            MsgDlgButtonResult(mbYes))
            return;
    }
    TYClass_Databases* databases = QuarvoDatabases();
    if (DBNode) {
        // The node is owned by the databases node, also when a group shows it.
        TY_Quarvo* owner = DBNode->ParentQuarvo;
        if (owner) owner->TreeViewUI_SelectNode();
        if (owner) owner->TreeViewUI_RemoveChildNode(DBNode);
        DBNode = nullptr;
    }
    if (databases) DeleteConnectionSettings(*databases, DBName, OriName);
    if (deleteFile) DeleteDBFile();
    accept();
}

void TMethDatabaseDeleteConnection::DeleteDBFile()
{
    const quint32 message = ::DeleteDBFile(DBFile);
    ShowMessageDlgResFmt(message, message == 21563 ? TY_VarArgs{TY_Variant(DBFile)} : TY_VarArgs{},
                         message == 7687 ? mtInformation : mtError, 7677);
}

void TMethDatabaseDeleteConnection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    LabDBName->setText(QStringLiteral("Quarvo-Database 1"));
    LabFilename->setText(QStringLiteral("C:\\DATA\\QUARVO.MDB"));
}
