/*
 * Shows the parameters of a database's connection as read-only text. The constructor builds and
 * wires the controls, InitMethodForm gives them their texts and icon, and PrepareNode fills the
 * memo from the bound node. The filtering sits in the free function DatabaseConfigLines, which
 * needs no window.
 */
#include "commands/database/Meth_DatabaseConfig.h"

#include "commands/database/Meth_DatabaseFormParts.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kConfigMethodImage = 145;

}  // namespace

QStringList DatabaseConfigLines(const TYClass_Database& Database)
{
    QStringList lines;
    const TYDOBASDatabase* link = Database.YDODatabase();
    // No link gives an empty list, not an error; PrepareNode then still succeeds and shows an
    // empty memo.
    if (!link) return lines;
    QStringList all;
    link->YDO_GetConfigParams(all);
    for (const QString& line : all) {
        // The name is what stands before the first '=', trimmed: "Server = a=b" is tested as
        // "Server". With no '=' (-1) or a leading one (0) there is no name to test, and the line
        // is kept.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && TYDO_ConnectionString::IsSecretName(line.left(eq).trimmed())) continue;
        lines << line;
    }
    return lines;
}

TMethDatabaseConfig::TMethDatabaseConfig(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethDatabaseConfig"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, Lb_Caption, LBHelp);
    MemoParams = new QPlainTextEdit(this);
    MemoParams->setReadOnly(true);
    // Without wrapping, one parameter stays one visible line and long values scroll sideways.
    MemoParams->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoParams->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(MemoParams, 1);
    ButtonClose = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    ButtonClose->setDefault(true);
    AddDatabaseMethodButtons(layout, {ButtonClose, ButtonHelp});

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Img_Method, "Img_Method");
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(MemoParams, "MemoParams");
    name(ButtonClose, "ButtonClose");
    name(ButtonHelp, "ButtonHelp");

    // Closing goes through reject because the window has nothing to store.
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
    resize(520, 420);
}

void TMethDatabaseConfig::InitMethodForm()
{
    setWindowTitle(GetResString(3219));
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kConfigMethodImage));
    Lb_Caption->setText(GetResString(2062));
    LBHelp->setText(GetResString(2063));
    ButtonClose->setText(GetResString(3195));
    ButtonHelp->setText(GetResString(2684));
}

bool TMethDatabaseConfig::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase) return false;
    MemoParams->setPlainText(DatabaseConfigLines(*node->FDatabase).join(QLatin1Char('\n')));
    return true;
}
