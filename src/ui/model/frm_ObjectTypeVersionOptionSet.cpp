/*
 * Edits one version entry of an object type. FillEdits brings the entry into the controls, and the
 * handlers connected in the constructor write each change straight back to it; FInSetup keeps them
 * quiet while the controls are being filled. The two message texts take another path: their memos
 * are read-only, and gaining the focus opens the translations dialog through eventFilter and
 * EditMemo. After that dialog the whole frame is filled again from the entry.
 */
#include "ui/model/frm_ObjectTypeVersionOptionSet.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"
#include "ui/model/ModelCheckLists.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_ObjectTypeVersionOptionSet)

TYFRM_ObjectTypeVersionOptionSet::TYFRM_ObjectTypeVersionOptionSet(QWidget* Parent)
    : TY3PropertyFrame(Parent), EditStrings(EditLocalizeStringsDlg)
{
    resize(408, 546);
    auto* layout = new QVBoxLayout(this);
    auto* info = new QGroupBox(this);
    info->setObjectName(QStringLiteral("pan_VersionInfo"));
    auto* infoForm = new QFormLayout(info);
    tbx_VersionStr = new QLineEdit(info);
    tbx_VersionStr->setObjectName(QStringLiteral("tbx_VersionStr"));
    infoForm->addRow(GetResStringColon(8786), tbx_VersionStr);
    ddl_Errortype = new QComboBox(info);
    ddl_Errortype->setObjectName(QStringLiteral("ddl_Errortype"));
    // The values 0 and 1 tied to the items are the numbers of the enum: the change handler casts
    // them back to TErrorType, and FillEdits selects by them. The order or wording of the items
    // may change, the values may not.
    AddValueItem(ddl_Errortype, GetResString(2787), 0);
    AddValueItem(ddl_Errortype, GetResString(6291), 1);
    infoForm->addRow(GetResStringColon(8764), ddl_Errortype);
    mem_VersionMessage = new QPlainTextEdit(info);
    mem_VersionMessage->setObjectName(QStringLiteral("mem_VersionMessage"));
    infoForm->addRow(GetResStringColon(8787), mem_VersionMessage);
    layout->addWidget(info);
    auto* option = new QGroupBox(this);
    option->setObjectName(QStringLiteral("pan_VersionOption"));
    auto* optionForm = new QFormLayout(option);
    ddl_ActionType = new QComboBox(option);
    ddl_ActionType->setObjectName(QStringLiteral("ddl_ActionType"));
    // As above, these values are cast to TActionType and must match its numbers.
    AddValueItem(ddl_ActionType, GetResString(2325), 0);
    AddValueItem(ddl_ActionType, GetResString(1326), 1);
    optionForm->addRow(GetResStringColon(6190), ddl_ActionType);
    tbx_ValidVersionStr = new QLineEdit(option);
    tbx_ValidVersionStr->setObjectName(QStringLiteral("tbx_ValidVersionStr"));
    optionForm->addRow(GetResStringColon(9342), tbx_ValidVersionStr);
    mem_ValidVersionMessage = new QPlainTextEdit(option);
    mem_ValidVersionMessage->setObjectName(QStringLiteral("mem_ValidVersionMessage"));
    optionForm->addRow(GetResStringColon(8301), mem_ValidVersionMessage);
    layout->addWidget(option);
    for (QPlainTextEdit* memo : {mem_VersionMessage, mem_ValidVersionMessage}) {
        // The texts are edited per language in the dialog only.
        memo->setReadOnly(true);
        // A memo has no signal for gaining the focus, so the frame watches its events.
        memo->installEventFilter(this);
    }

    connect(tbx_VersionStr, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // setText in FillEdits also emits textChanged, so without the FInSetup test filling the
        // frame would count as an edit.
        if (FInSetup || !Entry()) return;
        Entry()->SetVersionStr(Text);
        // The version is the one field here whose change also calls for a new class name.
        RefreshClassName();
    });
    connect(tbx_ValidVersionStr, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Entry()) Entry()->SetValidVersion(Text);
    });
    connect(ddl_Errortype, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup && Entry()) Entry()->SetErrorType(TErrorType(SelectedValue(ddl_Errortype, 0)));
    });
    connect(ddl_ActionType, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup && Entry()) Entry()->SetActionType(TActionType(SelectedValue(ddl_ActionType, 0)));
    });
}

// The result is null when no fitting object is set; the callers test for that before they use it.
TYClass_ObjectTypeVersionOptionSet* TYFRM_ObjectTypeVersionOptionSet::Entry() const
{
    return QuarvoCast<TYClass_ObjectTypeVersionOptionSet>(GetPropertyClassObject());
}

void TYFRM_ObjectTypeVersionOptionSet::FillEdits()
{
    // Without an entry the texts are emptied and both lists are asked for value -1, which none of
    // their items carries, so nothing of an earlier entry stays on show.
    const TYClass_ObjectTypeVersionOptionSet* entry = Entry();
    tbx_VersionStr->setText(entry ? entry->VersionStr() : QString());
    SelectValueItem(ddl_Errortype, entry ? int(entry->ErrorType()) : -1);
    mem_VersionMessage->setPlainText(entry ? entry->VersionMessage()->GetUIString() : QString());
    SelectValueItem(ddl_ActionType, entry ? int(entry->ActionType()) : -1);
    tbx_ValidVersionStr->setText(entry ? entry->ValidVersion() : QString());
    mem_ValidVersionMessage->setPlainText(entry ? entry->ValidVersionMessage()->GetUIString() : QString());
}

bool TYFRM_ObjectTypeVersionOptionSet::eventFilter(QObject* Watched, QEvent* Event)
{
    // A focus change during setup must not open the dialog.
    if (Event->type() == QEvent::FocusIn && !FInSetup)
        for (QPlainTextEdit* memo : {mem_VersionMessage, mem_ValidVersionMessage})
            if (Watched == memo) EditMemo(memo);
    // The event is passed on even after the dialog has run, so the memo still gets its normal
    // focus handling.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_ObjectTypeVersionOptionSet::EditMemo(QPlainTextEdit* Memo)
{
    TYClass_ObjectTypeVersionOptionSet* entry = Entry();
    if (!entry || !EditStrings) return;
    // The memo decides which text is edited: mem_VersionMessage leads to VersionMessage, the other
    // one to ValidVersionMessage.
    TYClass_LocalizeStrings* strings =
        Memo == mem_VersionMessage ? entry->VersionMessage() : entry->ValidVersionMessage();
    // The dialog is placed just below the memo's lower left corner: a memo 100 pixels high whose
    // top left is at (200, 300) on the screen gives (205, 404).
    const QPoint at = Memo->mapToGlobal(QPoint(0, Memo->height())) + QPoint(5, 4);
    EditStrings(GetResString(1880), *strings, at);
    // The focus goes back to the frame, so that entering the memo again
    // opens the dialog again.
    setFocus();
    // The strings were edited in place by reference and the dialog's result is not looked at, so
    // the memos are filled again on OK and cancel alike.
    SetupEdits();
}
