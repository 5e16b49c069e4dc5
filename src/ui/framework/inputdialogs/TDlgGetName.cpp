/*
 * Asks for one name and closes only when that name passes the checks. Prepare sets the rules and
 * must come first, OK runs TryAccept, and Result then reports what was accepted. The name is held
 * twice: DefName moves on to the accepted text, while FGivenName keeps the prepared one as the
 * base for the change test.
 */
#include "ui/framework/inputdialogs/TDlgGetName.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QPushButton>

namespace {

// Every character up to the space counts as blank, so tabs and control characters go too: "Delta
// \t" becomes "Delta", and a text of blanks alone becomes empty.
QString GetNameWithoutTrailingBlanks(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text[end - 1] <= QLatin1Char(' '))
        --end;
    return Text.left(end);
}

// Linear and without case: the lists of names in use are not kept sorted, and
// a binary search in an unsorted list misses names that are there.
bool GetNameInUse(const QStringList* Names, const QString& Name)
{
    return Names && Names->contains(Name, Qt::CaseInsensitive);
}

}  // namespace

TDlgGetName::TDlgGetName(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setFixedSize(342, 83);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    ED_Name = new TQuarvoEdit(this);
    ED_Name->setGeometry(16, 14, 309, 21);
    ED_Name->setMaxLength(40);
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonOK->setGeometry(169, 48, 75, 25);
    ButtonCancel->setGeometry(250, 48, 75, 25);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgGetName::TryAccept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgGetName::Prepare(quint32 CaptionResID, const QString& Name, const QStringList* Names,
                          bool IsRequired, bool NewName, int MaxLength)
{
    setWindowTitle(GetResString(CaptionResID));
    FGivenName = Name;
    DefName = Name;
    DuplEntrys = Names;
    Required = IsRequired;
    GetNewName = NewName;
    // The limit goes in before the text, because the edit cuts what it is given to its maximum.
    ED_Name->setMaxLength(MaxLength > 0 ? MaxLength : 32767);
    ED_Name->setText(DefName);
    ED_Name->selectAll();
}

void TDlgGetName::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // Showing starts again from DefName, so a text put into the edit before that is replaced.
    ED_Name->setText(DefName);
    ED_Name->selectAll();
    ED_Name->setFocus();
}

bool TDlgGetName::TryAccept()
{
    const QString text = GetNameWithoutTrailingBlanks(ED_Name->text());
    if (text.isEmpty() && Required) {
        ShowMessageDlgRes(1643, 1635, mtWarning);
        return false;
    }
    // An untouched name may stand in the list itself, so it is looked up only when a new name is
    // wanted: a listed "Beta" left as it is passes without GetNewName and is refused with it.
    if (text != DefName || GetNewName) {
        if (GetNameInUse(DuplEntrys, text)) {
            ShowMessageDlgRes(1644, 1635, mtWarning);
            return false;
        }
        DefName = text;
    }
    accept();
    return true;
}

void TDlgGetName::Result(QString& Name, bool& Changed) const
{
    Changed = DefName != FGivenName;
    if (Changed) Name = DefName;
}

bool InputNameDlg(quint32 CaptionResID, QString& Name, const QStringList* DuplEntrys, bool Required,
                  bool GetNewName, int MaxLength, bool& Changed)
{
    // Cleared first so that a cancelled run reports no change; a confirmed name returns true even
    // when it stayed the same.
    Changed = false;
    TDlgGetName dlg;
    dlg.Prepare(CaptionResID, Name, DuplEntrys, Required, GetNewName, MaxLength);
    dlg.MoveToParentCenter();
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Result(Name, Changed);
    return true;
}
