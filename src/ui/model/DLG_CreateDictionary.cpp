/*
 * Lets the user create an empty dictionary file and enter it in the registration. The constructor
 * builds the form, and OK runs TryAccept, which checks descriptor, name and language in turn
 * before anything is written. It then writes the file, adds the registration item and saves the
 * registration, in that order, and finally announces the change. A failed check goes through Fail,
 * which leaves the dialog open; NewDesc is filled at the very end and so marks success.
 */
#include "ui/model/DLG_CreateDictionary.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// The ranges are written out instead of asking for letters or digits in general, so umlauts and
// small letters are refused. Dots and slashes are refused as well, which keeps the descriptor a
// plain file name: NEWDICT1 passes, NEWDICT with 7 characters and NEW_DICT do not.
bool IsValidNewDictionaryDescriptor(const QString& Descriptor)
{
    if (Descriptor.size() != 8) return false;
    return std::all_of(Descriptor.begin(), Descriptor.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); });
}

namespace {

// The dictionary's file in the folder; empty when the descriptor is not a
// plain file name or the file would not lie in the folder itself.
QString DictionaryFilePath(const QString& Folder, const QString& Descriptor)
{
    if (!IsValidNewDictionaryDescriptor(Descriptor) || Folder.isEmpty()) return QString();
    const QDir folder(Folder);
    const QString path = folder.filePath(Descriptor + QStringLiteral(".YSD"));
    // Canonical paths have links and dot parts resolved, so the same folder compares equal however
    // it was spelled.
    if (QFileInfo(path).absoluteDir().canonicalPath() != folder.canonicalPath()) return QString();
    return path;
}

// Whether a registered dictionary shows the name: its stored name or its
// name in the user-interface or data-input language (an item registered in
// this run holds its name in its language texts only).
bool NameIsRegistered(const TYClass_DictionaryRegistration& Registration, const QString& Name)
{
    // Covers the stored names; the loop below covers the language texts that this lookup does not
    // reach.
    if (Registration.GetRegistrationItemByDisplayName(Name)) return true;
    const TYClass_DictionaryRegistrationItems* items = Registration.GetRegistrationItems();
    for (int i = 0; items && i < items->Count(); ++i) {
        const TYClass_DictionaryRegistrationItem* item = items->ItemAt(i);
        if (!item) continue;
        // Case is ignored, so "new DICTIONARY" collides with "New dictionary".
        for (const QString& shown : {item->DisplayNameCLDefault(), item->DisplayNameIPLocalized()})
            if (shown.compare(Name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

// A null registration means the program's own, and an empty folder means the configured system
// library folder. Both may still be missing afterwards; TryAccept then returns false before
// writing anything.
TDlgCreateDictionary::TDlgCreateDictionary(TYClass_DictionaryRegistration* Registration,
                                           const QString& SyslibFolder, QWidget* Parent)
    : TQuarvoDlgForm(Parent),
      FRegistration(Registration ? Registration : QuarvoGlobalDictionaryRegistration()), FSyslib(SyslibFolder)
{
    if (FSyslib.isEmpty())
        if (const TYClass_QuarvoConfig* config = QuarvoConfig())
            FSyslib = config->ConfigSystem()->SyslibFolder();
    setWindowTitle(GetResString(4168));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FEDDesc = new QLineEdit(this);
    FEDDesc->setObjectName(QStringLiteral("EDDesc"));
    FEDDesc->setMaxLength(8);
    // textEdited is sent for typing only, not for setText, so the handler does not call itself. A
    // text set by the program therefore keeps its small letters and is refused by the check.
    // setText moves the cursor to the end, so the caret is put back for typing in the middle.
    connect(FEDDesc, &QLineEdit::textEdited, this, [this](const QString& Text) {
        const int caret = FEDDesc->cursorPosition();
        FEDDesc->setText(Text.toUpper());
        FEDDesc->setCursorPosition(caret);
    });
    FEDName = new QLineEdit(this);
    FEDName->setObjectName(QStringLiteral("EDName"));
    FEDName->setMaxLength(80);
    FCBLang = new QComboBox(this);
    FCBLang->setObjectName(QStringLiteral("CBLang"));
    TQuarvoTextList names;
    QuarvoTranslationTypeCatalogue().GetTypeNames(names);
    QStringList entries;
    for (const TQuarvoTextItem& item : std::as_const(names))
        entries << item.Text;
    entries.sort(Qt::CaseInsensitive);
    FCBLang->addItems(entries);
    // No language is preselected: the current text stays empty and TryAccept refuses it until the
    // user picks an entry.
    FCBLang->setCurrentIndex(-1);
    form->addRow(GetResStringColon(3669), FEDDesc);
    form->addRow(GetResStringColon(2051), FEDName);
    form->addRow(GetResStringColon(1789), FCBLang);
    layout->addLayout(form);
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(GetResString(1651), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(GetResString(1652), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(box);
}

// The return value is false in every case, so that a check can report and leave in one statement.
// A null Argument, the default, selects the plain message; any other string, even an empty one, is
// put into the message text.
bool TDlgCreateDictionary::Fail(quint32 Message, QWidget* Control, const QString& Argument)
{
    if (Argument.isNull())
        ShowMessageDlgRes(Message, 1635, mtError);
    else
        ShowMessageDlgResFmt(Message, {Argument}, mtError, 1635);
    if (Control) Control->setFocus();
    return false;
}

// The first failing check ends the attempt, so the user sees one message at a time. The dialog may
// be submitted again after a failure.
bool TDlgCreateDictionary::TryAccept()
{
    const QString descriptor = FEDDesc->text().trimmed();
    if (!IsValidNewDictionaryDescriptor(descriptor)) return Fail(4169, FEDDesc);
    if (!FRegistration) return false;
    if (FRegistration->GetRegistrationItemByDescriptor(descriptor)) return Fail(4170, FEDDesc, descriptor);
    const QString name = FEDName->text().trimmed();
    if (name.isEmpty()) return Fail(1643, FEDName);
    if (NameIsRegistered(*FRegistration, name)) return Fail(4171, FEDName, name);
    const QString entry = FCBLang->currentText();
    // The language number stands in the last pair of brackets, so brackets within the name do no
    // harm. In "English [2]" they are at 8 and 10, and the one character from 9 on gives 2.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    bool numeric = false;
    const int language =
        open >= 0 && close > open ? entry.mid(open + 1, close - open - 1).toInt(&numeric) : -1;
    // The number is stored as quint16. Without the upper limit 70000 would silently become 4464.
    if (!numeric || language < 0 || language > 0xFFFF) return Fail(4172, FCBLang);
    // The descriptor is checked again where it becomes a path: the file
    // must lie in the system library folder itself.
    const QString path = DictionaryFilePath(FSyslib, descriptor);
    if (path.isEmpty()) return Fail(4169, FEDDesc);
    // An answer other than Yes leaves the file and the registration untouched and the dialog open,
    // without a further message.
    if (QFileInfo::exists(path) &&
        AskMessageDlgResFmt(2996, {path}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != mrYes)
        return false;
    // Tells the handler below how far the attempt got: if writing the file fails, no item has been
    // added and none may be removed.
    bool registered = false;
    try {
        QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->PrepareEmptyDictionary(descriptor, name, quint16(language), 0, QString());
        // The file comes before the registration item, so a failed write leaves no item pointing
        // to a dictionary that was not saved.
        dic->SaveQuarvoClassToFile(path);
        FRegistration->AddRegistrationItem(descriptor, name, QString(), 0, quint16(language), QString());
        registered = true;
        FRegistration->SaveDictionaryRegistration(FSyslib);
    } catch (const EQuarvoError& e) {
        // A registration that could not be saved does not keep the item: the
        // program would show a dictionary the next start does not know.
        if (registered) FRegistration->RemoveRegistrationItemByDescriptor(descriptor);
        ShowMessageDlg(e.Message(), GetResString(1635), mtError);
        return false;
    }
    // Reached only after the registration is saved, so listeners never hear of a failed attempt.
    NoteQuarvoDictionaryRegistrationChanged();
    PostQuarvoMainMessage(66);
    NewDesc = descriptor;
    return true;
}

// The null registration and the empty folder select the program's own. Cancel gives an empty
// string, so the caller needs no separate result flag.
QString ShowCreateDictionaryDlg()
{
    TDlgCreateDictionary dialog(nullptr, QString(), QApplication::activeWindow());
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted ? dialog.NewDesc : QString();
}
