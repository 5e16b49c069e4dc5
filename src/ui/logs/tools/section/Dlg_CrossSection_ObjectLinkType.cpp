/*
 * Builds a modal choice between two radio buttons, each with an explanation under it, and hands
 * the answer back as a bool. ShowObjectLinkTypeDialog drives it: it prepares the buttons, runs the
 * dialog and reads the choice only after OK. Prepare has to come before exec, because the
 * constructor checks neither button.
 */
#include "ui/logs/tools/section/Dlg_CrossSection_ObjectLinkType.h"

#include "core/TY_Resources.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Each inner list becomes one paragraph, its texts joined by blanks, with an empty line between
// paragraphs: {{2183, 2186}, {2192, 2193, 2194}} gives two paragraphs from five texts.
QString Joined(std::initializer_list<std::initializer_list<quint32>> Paragraphs)
{
    QStringList parts;
    for (const auto& p : Paragraphs) {
        QStringList words;
        for (quint32 id : p)
            words << GetResString(id);
        parts << words.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral("\n\n"));
}

QLabel* Explanation(QWidget* Parent, const QString& Text)
{
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    label->setIndent(20);
    return label;
}

}  // namespace

TDlg_CrossSection_ObjectLinkType::TDlg_CrossSection_ObjectLinkType(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Dlg_CrossSection_ObjectLinkType"));
    setWindowTitle(GetResString(2253));
    auto* layout = new QVBoxLayout(this);
    RBEmb = new QRadioButton(GetResString(2154), this);
    RBEmb->setObjectName(QStringLiteral("RBEmb"));
    layout->addWidget(RBEmb);
    layout->addWidget(Explanation(this, Joined({{2179, 2184}, {2180, 2181}, {2182}})));
    RBLink = new QRadioButton(GetResString(2172), this);
    RBLink->setObjectName(QStringLiteral("RBLink"));
    layout->addWidget(RBLink);
    layout->addWidget(Explanation(this, Joined({{2183, 2186}, {2192, 2193, 2194}})));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(GetResString(1651), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(GetResString(1652), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(520);
}

void TDlg_CrossSection_ObjectLinkType::Prepare(bool Link, bool EmbeddingAllowed)
{
    // RBEmb is checked only when Link is false and embedding is allowed. The buttons share one
    // parent, so checking one unchecks the other and a repeated Prepare leaves no old choice
    // behind.
    RBEmb->setEnabled(EmbeddingAllowed);
    (Link || !EmbeddingAllowed ? RBLink : RBEmb)->setChecked(true);
}

bool TDlg_CrossSection_ObjectLinkType::Link() const
{
    return RBLink->isChecked();
}

bool ShowObjectLinkTypeDialog(bool& Link, bool EmbeddingAllowed)
{
    TDlg_CrossSection_ObjectLinkType dialog(QApplication::activeWindow());
    dialog.Prepare(Link, EmbeddingAllowed);
    // Cancel, Escape and closing the window all leave here, before Link is written.
    if (dialog.exec() != QDialog::Accepted) return false;
    Link = dialog.Link();
    return true;
}
