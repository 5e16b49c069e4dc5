/*
 * Edits the name of a field dependency object. The shared base frame holds the label and the edit,
 * and the two derived frames differ in their caption resource. FillEdits reads the name by its
 * ident, and the edit's handler writes it back under the same ident on every change.
 */
#include "ui/model/FRM_FieldDependency.h"

#include "core/TY_Quarvo.h"
#include "foundation/resources/Quarvo_ResStrings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_FieldDependencyDef)
QUARVO_FRAME_IMPL(TYFRM_FieldDependency)

namespace {

// Both classes keep their name under ident 1.
constexpr quint8 kFieldDependencyNameIdent = 1;

}  // namespace

QString TrimTrailingBlanks(const QString& Text)
{
    // Takes off plain blanks alone, so a trailing tab stays. " A  " becomes " A", and a text of
    // nothing but blanks becomes empty.
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1) == u' ')
        --end;
    return Text.left(end);
}

TYFRM_FieldDependencyName::TYFRM_FieldDependencyName(quint32 LabelResID, QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    LBName = new QLabel(GetResStringColon(LabelResID), this);
    LBName->setObjectName(QStringLiteral("LBName"));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    form->addRow(LBName, EDName);
    resize(360, 40);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        TY_Quarvo* object = GetPropertyClassObject();
        if (FInSetup || !object) return;
        // The trimmed text goes to the object and not back into the edit; otherwise the blank in
        // "A B" would vanish while typing.
        object->SetPVString(kFieldDependencyNameIdent, TrimTrailingBlanks(Text));
        RefreshClassName();
    });
}

void TYFRM_FieldDependencyName::FillEdits()
{
    if (const TY_Quarvo* object = GetPropertyClassObject())
        EDName->setText(object->GetPVString(kFieldDependencyNameIdent));
}

TYFRM_FieldDependencyDef::TYFRM_FieldDependencyDef(QWidget* Parent) : TYFRM_FieldDependencyName(2051, Parent)
{
}

TYFRM_FieldDependency::TYFRM_FieldDependency(QWidget* Parent) : TYFRM_FieldDependencyName(3470, Parent) {}
