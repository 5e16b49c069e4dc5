/*
 * Lets the user name a database file, either by picking an existing one or by copying a template
 * to a new place, and optionally a table in it. Each way keeps its own path, FSelected or
 * FCreated, and the checked radio button decides which of them counts. On OK, CheckAndAccept tests
 * the input and builds ResultName as "file" or "file|table", the same form that Preset takes
 * apart. SelectAccessDatabase wraps the whole run for callers.
 */
#include "ui/publications/DLG_SelectAccessDB.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrmSelectAccessDB::TFrmSelectAccessDB(quint32 CaptionID, bool WithTable, QWidget* Parent)
    : QDialog(Parent), ResCaption(CaptionID)
{
    // Placeholder shown in the labels while a path is empty. It has to be set before the rows are
    // built, because their labels start with it; the path fields themselves stay empty, which is
    // what the checks look at.
    NoDBFile = QLatin1Char('<') + GetResString(2454) + QLatin1Char('>');
    setWindowTitle(GetResString(CaptionID ? CaptionID : 7648));
    auto* layout = new QVBoxLayout(this);
    auto* database = new QGroupBox(GetResString(7656), this);
    auto* grid = new QVBoxLayout(database);
    auto row = [&](QRadioButton*& Radio, QToolButton*& Button, QLabel*& Label, quint32 Text,
                   const char* Name) {
        auto* line = new QHBoxLayout;
        QString caption = GetResString(Text);
        // Indexing an empty string would be out of range, hence the test.
        if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
        Radio = new QRadioButton(caption, database);
        Radio->setObjectName(QLatin1String(Name));
        Button = new QToolButton(database);
        Button->setText(QStringLiteral("..."));
        Label = new QLabel(NoDBFile, database);
        line->addWidget(Radio);
        line->addWidget(Button);
        line->addWidget(Label, 1);
        grid->addLayout(line);
    };
    row(RdB_DBSelect, SB_Select, LB_SelectFile, 7651, "RdB_DBSelect");
    row(RdB_DBCreate, SB_Create, LB_CreateFile, 7652, "RdB_DBCreate");
    RdB_DBSelect->setChecked(true);
    layout->addWidget(database);
    pan_Table = new QGroupBox(GetResString(6314), this);
    auto* table = new QHBoxLayout(pan_Table);
    table->addWidget(new QLabel(GetResString(7657), pan_Table));
    Edt_Table = new QLineEdit(pan_Table);
    Edt_Table->setObjectName(QStringLiteral("Edt_Table"));
    table->addWidget(Edt_Table, 1);
    layout->addWidget(pan_Table);
    pan_Table->setVisible(WithTable);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(GetResString(1651), QDialogButtonBox::AcceptRole);
    buttons->addButton(GetResString(1652), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // The button of the way not chosen is disabled.
    const auto enable = [this] {
        SB_Select->setEnabled(RdB_DBSelect->isChecked());
        SB_Create->setEnabled(RdB_DBCreate->isChecked());
    };
    enable();
    // The two radio buttons share a parent and exclude each other, so a toggle of this one reports
    // a switch in either direction and a second connection is not needed.
    connect(RdB_DBSelect, &QRadioButton::toggled, this, enable);
    connect(SB_Select, &QToolButton::clicked, this, [this] { SelectClick(); });
    connect(SB_Create, &QToolButton::clicked, this, [this] {
        // An exception must not leave a slot into Qt's event loop, so the failure is shown here.
        // Code that calls CreateClick directly gets the exception itself.
        try {
            CreateClick();
        } catch (const EQuarvoError& e) {
            if (ShowError)
                ShowError(e.Message(), windowTitle());
            else
                ShowMessageDlg(e.Message(), windowTitle(), mtError);
        }
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (CheckAndAccept()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        TemplateFolder = config->ConfigSystem()->SyslibFolder();
    adjustSize();
}

void TFrmSelectAccessDB::Preset(const QString& Value)
{
    // The first "|" separates file and table: "a.mdb|Layers" gives "a.mdb" and "Layers", while
    // "a|b|c" gives "a" and "b|c". Without a "|" the table stays empty.
    FSelected = Value.section(QLatin1Char('|'), 0, 0);
    LB_SelectFile->setText(FSelected.isEmpty() ? NoDBFile : FSelected);
    Edt_Table->setText(Value.contains(QLatin1Char('|')) ? Value.section(QLatin1Char('|'), 1) : QString());
}

void TFrmSelectAccessDB::SelectClick()
{
    QString file = FSelected;
    const bool chosen =
        OpenFileDialog ? OpenFileDialog(file) : ExecuteOpenDialog(GetResString(8197), file, QString());
    // Cancelling the file dialog also clears the earlier choice; OK is then refused with message
    // 7659 until a file is chosen again.
    FSelected = chosen ? file : QString();
    LB_SelectFile->setText(FSelected.isEmpty() ? NoDBFile : FSelected);
}

// The file is created on this click and not on OK, so a later cancel of the dialog leaves it on
// the disk.
void TFrmSelectAccessDB::CreateClick()
{
    QString file;
    // Cleared first, so that a cancel or an exception below leaves no path behind and OK is
    // refused with message 7660.
    FCreated.clear();
    LB_CreateFile->setText(NoDBFile);
    if (!(SaveFileDialog ? SaveFileDialog(file)
                         : ExecuteSaveDialogFilter(GetResString(8196), file, QString(), false)))
        return;
    const QString templ = QDir(TemplateFolder).filePath(QStringLiteral("dbtemplate05.sys"));
    // Tested before the removal below, so a missing template doesn't cost the user the existing
    // file.
    if (!QFileInfo::exists(templ)) throw EQuarvoError::CreateResFmt(7681, {templ});
    // The template replaces a file of that name.
    if (QFileInfo::exists(file) && !QFile::remove(file)) throw EQuarvoError::CreateResFmt(1709, {file});
    // QFile::copy doesn't overwrite, which is why a file of that name had to be removed before.
    if (!QFile::copy(templ, file)) throw EQuarvoError::CreateResFmt(1709, {file});
    FCreated = file;
    LB_CreateFile->setText(file);
}

void TFrmSelectAccessDB::Refuse(quint32 Message)
{
    // Caption 0 falls back to 7648, as for the window title.
    const QString caption = GetResString(ResCaption ? ResCaption : 7648);
    if (ShowError)
        ShowError(GetResString(Message), caption);
    else
        ShowMessageDlg(GetResString(Message), caption, mtError);
}

bool TFrmSelectAccessDB::CheckAndAccept()
{
    const bool existing = RdB_DBSelect->isChecked();
    const QString file = existing ? FSelected : FCreated;
    if (file.isEmpty()) {
        Refuse(existing ? 7659 : 7660);
        return false;
    }
    // isHidden tells whether the group was hidden by the constructor; isVisible would also be
    // false while the dialog itself is not shown, as when this check is called directly.
    if (!pan_Table->isHidden()) {
        const QString name = Edt_Table->text();
        // A name of blanks alone gets message 2495; one with a space anywhere, such as "My Table"
        // or " Layers", gets 7658.
        if (name.trimmed().isEmpty() || name.contains(QLatin1Char(' '))) {
            Refuse(name.trimmed().isEmpty() ? 2495 : 7658);
            Edt_Table->setFocus();
            return false;
        }
        ResultName = file + QLatin1Char('|') + name;
    } else {
        ResultName = file;
    }
    return true;
}

bool SelectAccessDatabase(quint32 CaptionID, bool WithTable, QString& Value, QWidget* Parent)
{
    TFrmSelectAccessDB dialog(CaptionID, WithTable, Parent);
    dialog.Preset(Value);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Value is written after acceptance alone, so on cancel the caller keeps its old text.
    Value = dialog.ResultName;
    return true;
}
