/*
 * Five property frames edit code translation objects directly: a change in a field goes to the
 * object's setter at once, with no apply step. The constructors create the widgets and connect
 * them through the TransformBind helpers, while FillEdits copies the other way, from object to
 * widgets. The bindings look the object up again at each signal, so they follow the frame when its
 * object changes, and they write nothing while InSetup is true. The two dictionary frames also
 * export their items to a text file and import them back, replacing the present items after a
 * confirmation.
 */
#include "ui/model/FRM_CodeTransform.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/conversion/Quarvo_ConversionTextLists.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

// These are the same five classes whose QFrameClass is handed out by CodeTransformFrameClasses at
// the end.
QUARVO_FRAME_IMPL(TYFRM_DictCodeTransformer)
QUARVO_FRAME_IMPL(TYFRM_DictCodeTransformDictionary)
QUARVO_FRAME_IMPL(TYFRM_DictCodeTransformItem)
QUARVO_FRAME_IMPL(TYFRM_SvzCodeTransformDictionary)
QUARVO_FRAME_IMPL(TYFRM_SvzCodeTransformItem)

namespace {

const QString kTransformCsvFilter = QStringLiteral("*.csv|*.csv");

// Returns the widget in its own type, so that creating, naming and assigning it fit into one
// expression. The name is read as Latin-1.
template <class W>
W* TransformNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

// Stores the text as typed; After runs once it is stored.
template <class Obj>
void TransformBindText(TY3PropertyFrame* Frame, QLineEdit* Edit, std::function<Obj*()> Object,
                       void (Obj::*Set)(const QString&), std::function<void()> After = {})
{
    // Frame is the context object of the connection, so Qt drops the connection when the frame is
    // destroyed and the captured pointer is not used afterwards. The lambda holds its own copies
    // of Object and After, because the caller's are gone once the constructor ends.
    QObject::connect(Edit, &QLineEdit::textChanged, Frame, [Frame, Object, Set, After](const QString& Text) {
        Obj* o = Object();
        // setText emits textChanged as well, so without the InSetup test filling the frame would
        // write the values back to the object and run After. A null object means that there is
        // nothing to store into.
        if (Frame->InSetup() || !o) return;
        (o->*Set)(Text);
        // After is empty by default, and calling an empty std::function throws.
        if (After) After();
    });
}

// Like TransformBindText, but the memo's textChanged carries no text, so the lambda captures the
// memo and reads it. There is no After step, so editing a memo stores the text and does nothing
// more.
template <class Obj>
void TransformBindMemo(TY3PropertyFrame* Frame, QPlainTextEdit* Memo, std::function<Obj*()> Object,
                       void (Obj::*Set)(const QString&))
{
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(Memo, &QPlainTextEdit::textChanged, Frame, [Frame, Memo, Object, Set] {
        Obj* o = Object();
        if (Frame->InSetup() || !o) return;
        (o->*Set)(Memo->toPlainText());
    });
}

// toggled also fires when setChecked changes the state from code, not only on a click, so this
// binding needs the same InSetup test as the text fields.
template <class Obj>
void TransformBindCheck(TY3PropertyFrame* Frame, QCheckBox* Box, std::function<Obj*()> Object,
                        void (Obj::*Set)(bool), std::function<void()> After = {})
{
    QObject::connect(Box, &QCheckBox::toggled, Frame, [Frame, Object, Set, After](bool On) {
        Obj* o = Object();
        if (Frame->InSetup() || !o) return;
        (o->*Set)(On);
        if (After) After();
    });
}

// setPlainText resets the cursor and the undo history and emits textChanged. Comparing first keeps
// these intact when the memo already shows the text.
void TransformSetMemo(QPlainTextEdit* Memo, const QString& Text)
{
    if (Memo->toPlainText() != Text) Memo->setPlainText(Text);
}

// The file dialogs of the bridge; false when there is none or it was cancelled.
bool TransformAskSaveFile(QString& FileName)
{
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // The hook is tested before it is called, and an empty name counts as a cancel even if the
    // hook returned true.
    return bridge.UIOnGetSaveFileName &&
           bridge.UIOnGetSaveFileName(kTransformCsvFilter, FileName, QString(), false) && !FileName.isEmpty();
}

bool TransformAskOpenFile(QString& FileName)
{
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    return bridge.UIOnGetOpenFileName &&
           bridge.UIOnGetOpenFileName(kTransformCsvFilter, FileName, QString()) && !FileName.isEmpty();
}

bool TransformConfirmReplace()
{
    // Any answer other than Yes returns false, and the import then leaves the items alone.
    return AskMessageDlgRes(9298, 9297, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) ==
           mrYes;
}

template <class F>
void TransformGuarded(F&& Body)
{
    // The button slots run inside this guard because Qt does not support exceptions that leave a
    // slot. An error raised by ImportFromFile, for example, goes to the application's handler
    // instead of into the event loop.
    try {
        Body();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

}  // namespace

// ---- TYFRM_DictCodeTransformer ----------------------------------------------------------------

TYFRM_DictCodeTransformer::TYFRM_DictCodeTransformer(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // Each widget gets the frame as its parent, so Qt deletes it together with the frame; the
    // members are plain pointers and need no cleanup.
    auto* form = new QFormLayout(this);
    Edit_Name = TransformNamed(new QLineEdit(this), "Edit_Name");
    Edit_DstTabName = TransformNamed(new QLineEdit(this), "Edit_DstTabName");
    Edit_SrcTabName = TransformNamed(new QLineEdit(this), "Edit_SrcTabName");
    form->addRow(GetResStringColon(5651), Edit_Name);
    form->addRow(GetResStringColon(6113), Edit_DstTabName);
    form->addRow(GetResStringColon(6115), Edit_SrcTabName);
    resize(420, 100);
    const std::function<TYClass_DictCodeTransformer*()> object = [this] { return Transformer(); };
    const auto refresh = [this] { RefreshClassName(); };
    // Typing in the name or the source table also calls RefreshClassName once the value is stored;
    // the destination table is only stored.
    TransformBindText<TYClass_DictCodeTransformer>(this, Edit_Name, object,
                                                   &TYClass_DictCodeTransformer::SetName, refresh);
    TransformBindText<TYClass_DictCodeTransformer>(this, Edit_DstTabName, object,
                                                   &TYClass_DictCodeTransformer::SetDstTabName);
    TransformBindText<TYClass_DictCodeTransformer>(this, Edit_SrcTabName, object,
                                                   &TYClass_DictCodeTransformer::SetSrcTabName, refresh);
}

TYClass_DictCodeTransformer* TYFRM_DictCodeTransformer::Transformer() const
{
    // The cast gives null when the frame's object is of another class, so both the bindings and
    // FillEdits test the result before using it.
    return QuarvoCast<TYClass_DictCodeTransformer>(GetPropertyClassObject());
}

// Without a matching object the edits keep their former text. Each setText that changes a field
// goes through its binding, so InSetup has to be true here, or the values would be written back
// while the frame is still being filled.
void TYFRM_DictCodeTransformer::FillEdits()
{
    const TYClass_DictCodeTransformer* t = Transformer();
    if (!t) return;
    Edit_Name->setText(t->Name());
    Edit_DstTabName->setText(t->DstTabName());
    Edit_SrcTabName->setText(t->SrcTabName());
}

// ---- TYFRM_DictCodeTransformDictionary --------------------------------------------------------

TYFRM_DictCodeTransformDictionary::TYFRM_DictCodeTransformDictionary(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Edit_FieldNameInput = TransformNamed(new QLineEdit(this), "Edit_FieldNameInput");
    Edit_FieldNameOutput = TransformNamed(new QLineEdit(this), "Edit_FieldNameOutput");
    Edit_TableNameInput = TransformNamed(new QLineEdit(this), "Edit_TableNameInput");
    // The label is kept as a member because FillEdits hides it together with its edit.
    LB_TableNameInput = TransformNamed(new QLabel(GetResStringColon(5704), this), "LB_TableNameInput");
    CB1 = TransformNamed(new QCheckBox(GetResString(5763), this), "CB1");
    CB2 = TransformNamed(new QCheckBox(GetResString(9294), this), "CB2");
    Edit_DefaultValue = TransformNamed(new QLineEdit(this), "Edit_DefaultValue");
    Edit_LinkedAction = TransformNamed(new QLineEdit(this), "Edit_LinkedAction");
    Mem_Bemerkung = TransformNamed(new QPlainTextEdit(this), "Mem_Bemerkung");
    form->addRow(GetResStringColon(3995), Edit_FieldNameInput);
    form->addRow(GetResStringColon(3996), Edit_FieldNameOutput);
    form->addRow(LB_TableNameInput, Edit_TableNameInput);
    form->addRow(QString(), CB1);
    form->addRow(QString(), CB2);
    form->addRow(GetResStringColon(5764), Edit_DefaultValue);
    form->addRow(GetResStringColon(9314), Edit_LinkedAction);
    form->addRow(GetResStringColon(5765), Mem_Bemerkung);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    Btn_Export = TransformNamed(new QPushButton(QStringLiteral("Export"), this), "Btn_Export");
    Btn_Import = TransformNamed(new QPushButton(QStringLiteral("Import"), this), "Btn_Import");
    buttons->addWidget(Btn_Export);
    buttons->addWidget(Btn_Import);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    resize(460, 340);

    using D = TYClass_DictCodeTransformDictionary;
    const std::function<D*()> object = [this] { return Dictionary(); };
    TransformBindText<D>(this, Edit_FieldNameInput, object, &D::SetInputFieldName,
                         [this] { RefreshClassName(); });
    TransformBindText<D>(this, Edit_FieldNameOutput, object, &D::SetOutputFieldName);
    TransformBindText<D>(this, Edit_TableNameInput, object, &D::SetInputTableName);
    TransformBindText<D>(this, Edit_DefaultValue, object, &D::SetDefaultValue);
    TransformBindText<D>(this, Edit_LinkedAction, object, &D::SetLinkedAction);
    TransformBindCheck<D>(this, CB1, object, &D::SetNeedDestEmpty);
    TransformBindCheck<D>(this, CB2, object, &D::SetAppendContent);
    TransformBindMemo<D>(this, Mem_Bemerkung, object, &D::SetRemarks);
    // Both clicks run inside TransformGuarded, since reading, checking and writing files may end
    // in an exception.
    connect(Btn_Export, &QPushButton::clicked, this, [this] { TransformGuarded([this] { ExportClick(); }); });
    connect(Btn_Import, &QPushButton::clicked, this, [this] { TransformGuarded([this] { ImportClick(); }); });
}

TYClass_DictCodeTransformDictionary* TYFRM_DictCodeTransformDictionary::Dictionary() const
{
    return QuarvoCast<TYClass_DictCodeTransformDictionary>(GetPropertyClassObject());
}

void TYFRM_DictCodeTransformDictionary::FillEdits()
{
    const TYClass_DictCodeTransformDictionary* d = Dictionary();
    if (!d) return;
    Edit_FieldNameInput->setText(d->InputFieldName());
    Edit_FieldNameOutput->setText(d->OutputFieldName());
    Edit_TableNameInput->setText(d->InputTableName());
    CB1->setChecked(d->NeedDestEmpty());
    CB2->setChecked(d->AppendContent());
    Edit_DefaultValue->setText(d->DefaultValue());
    Edit_LinkedAction->setText(d->LinkedAction());
    // The memo goes through TransformSetMemo, so filling the frame again with unchanged remarks
    // does not move the cursor.
    TransformSetMemo(Mem_Bemerkung, d->Remarks());
    // A dictionary of a further table writes into that table only.
    bool inList = false;
    // Walks up the owners, starting with the direct parent, and stops at the first
    // TYClass_DictCodeTransformers or at the root. If that list is the grandparent, the first step
    // leaves inList false, the second sets it to true, and the four widgets below are hidden.
    for (const TY_Quarvo* p = d->ParentQuarvo; p && !inList; p = p->ParentQuarvo)
        inList = QuarvoCast<TYClass_DictCodeTransformers>(p) != nullptr;
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. Visibility is set in both cases, so a frame that hid these widgets for one
    // dictionary shows them again for the next. Hiding leaves the stored values unchanged.
    for (QWidget* w : {static_cast<QWidget*>(LB_TableNameInput), static_cast<QWidget*>(Edit_TableNameInput),
                       static_cast<QWidget*>(CB1), static_cast<QWidget*>(CB2)})
        w->setVisible(!inList);
}

// The lines are collected completely before the file is written. Without a dictionary no file is
// created.
void TYFRM_DictCodeTransformDictionary::ExportToFile(const QString& FileName) const
{
    const TYClass_DictCodeTransformDictionary* d = Dictionary();
    if (!d) return;
    QStringList lines;
    d->GetDictCodeTransformItems()->SetToCsv(lines);
    WriteConversionTextList(FileName, lines);
}

void TYFRM_DictCodeTransformDictionary::ImportFromFile(const QString& FileName)
{
    TYClass_DictCodeTransformDictionary* d = Dictionary();
    if (!d) return;
    const QStringList lines = ReadConversionTextList(FileName);
    // Every line is checked before the items go, so that a bad file
    // leaves the list as it was.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].contains(u';')) throw EQuarvoError::CreateResFmt(1618, {lines[i], i + 1});
    // The import replaces the list rather than adding to it. From here on the old items cannot be
    // brought back, so the check has to stay above this call.
    d->GetDictCodeTransformItems()->FreeAll();
    d->GetDictCodeTransformItems()->AddFromCsv(lines);
}

void TYFRM_DictCodeTransformDictionary::ExportClick()
{
    QString file;
    if (TransformAskSaveFile(file)) ExportToFile(file);
}

void TYFRM_DictCodeTransformDictionary::ImportClick()
{
    QString file;
    // The file is chosen first, and the question about replacing is only asked when a name came
    // back; cancelling either one changes nothing.
    if (!TransformAskOpenFile(file) || !TransformConfirmReplace()) return;
    ImportFromFile(file);
    // An exception from ImportFromFile skips this message and goes to TransformGuarded.
    PostTVChangeMsg();
}

// ---- TYFRM_DictCodeTransformItem --------------------------------------------------------------

TYFRM_DictCodeTransformItem::TYFRM_DictCodeTransformItem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    Edit_InputCode = TransformNamed(new QLineEdit(this), "Edit_InputCode");
    Edit_OutputCode = TransformNamed(new QLineEdit(this), "Edit_OutputCode");
    Edit_Alternativ = TransformNamed(new QLineEdit(this), "Edit_Alternativ");
    CB1 = TransformNamed(new QCheckBox(GetResString(5702), this), "CB1");
    form->addRow(GetResStringColon(3999), Edit_InputCode);
    form->addRow(GetResStringColon(4000), Edit_OutputCode);
    form->addRow(GetResStringColon(5701), Edit_Alternativ);
    form->addRow(QString(), CB1);
    resize(420, 120);
    using I = TYClass_DictCodeTransformItem;
    const std::function<I*()> object = [this] { return Item(); };
    // Shared by the four bindings below, so that an edit to any field of the item reports the same
    // change code after the value is stored.
    const auto report = [this] { PropertyChange(kCodeTransformItemChange); };
    TransformBindText<I>(this, Edit_InputCode, object, &I::SetInputCode, report);
    // The class name is refreshed before the change is reported, so whoever reacts to the report
    // comes after the refresh.
    TransformBindText<I>(this, Edit_OutputCode, object, &I::SetOutputCode, [this, report] {
        RefreshClassName();
        report();
    });
    // The box can only be used while an alternative field is entered. Emptying the field disables
    // the box but does not untick it, so the stored flag stays and shows again when a name is
    // typed.
    TransformBindText<I>(this, Edit_Alternativ, object, &I::SetAlternativField, [this, report] {
        CB1->setEnabled(!Edit_Alternativ->text().isEmpty());
        report();
    });
    TransformBindCheck<I>(this, CB1, object, &I::SetUseDescriptionTag, report);
}

TYClass_DictCodeTransformItem* TYFRM_DictCodeTransformItem::Item() const
{
    return QuarvoCast<TYClass_DictCodeTransformItem>(GetPropertyClassObject());
}

void TYFRM_DictCodeTransformItem::FillEdits()
{
    const TYClass_DictCodeTransformItem* item = Item();
    if (!item) return;
    Edit_InputCode->setText(item->InputCode());
    Edit_OutputCode->setText(item->OutputCode());
    Edit_Alternativ->setText(item->AlternativField());
    CB1->setChecked(item->UseDescriptionTag());
    // Set here as well, because the binding that normally does it returns early while InSetup is
    // true.
    CB1->setEnabled(!item->AlternativField().isEmpty());
}

// ---- TYFRM_SvzCodeTransformDictionary ---------------------------------------------------------

QStringList SvzImportOrder(const QStringList& Lines)
{
    // Works on a copy and returns the distinct lines in descending order. "1;A", "3;C", "1;A",
    // "2;B" sort to "1;A", "1;A", "2;B", "3;C", lose the repeated line and come out as "3;C",
    // "2;B", "1;A". The order is that of text, not of numbers: "9;X" comes out before "10;Y".
    QStringList sorted = Lines;
    std::sort(sorted.begin(), sorted.end());
    // std::unique only drops equal neighbours, so the sort has to come first. Whole lines are
    // compared, so "1;A" and "1;B" both stay.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::reverse(sorted.begin(), sorted.end());
    return sorted;
}

TYFRM_SvzCodeTransformDictionary::TYFRM_SvzCodeTransformDictionary(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Edit_FieldNameInput = TransformNamed(new QLineEdit(this), "Edit_FieldNameInput");
    Edit_FieldNameOutput = TransformNamed(new QLineEdit(this), "Edit_FieldNameOutput");
    Edit_DictionaryName = TransformNamed(new QLineEdit(this), "Edit_DictionaryName");
    Mem_Bemerkung = TransformNamed(new QPlainTextEdit(this), "Mem_Bemerkung");
    form->addRow(TransformNamed(new QLabel(GetResStringColon(9155), this), "LB1"), Edit_FieldNameInput);
    form->addRow(TransformNamed(new QLabel(GetResStringColon(9156), this), "LB2"), Edit_FieldNameOutput);
    form->addRow(TransformNamed(new QLabel(GetResStringColon(9157), this), "LB3"), Edit_DictionaryName);
    form->addRow(TransformNamed(new QLabel(GetResStringColon(5765), this), "LB5"), Mem_Bemerkung);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    Btn_Export = TransformNamed(new QPushButton(QStringLiteral("Export"), this), "Btn_Export");
    Btn_Import = TransformNamed(new QPushButton(QStringLiteral("Import"), this), "Btn_Import");
    buttons->addWidget(Btn_Export);
    buttons->addWidget(Btn_Import);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    resize(460, 260);
    using D = TYClass_SvzCodeTransformDictionary;
    const std::function<D*()> object = [this] { return Dictionary(); };
    // The input field name is the only field here with a follow-up: it refreshes the class name
    // and then the frame captions. The other three are only stored.
    TransformBindText<D>(this, Edit_FieldNameInput, object, &D::SetInputFieldName, [this] {
        RefreshClassName();
        RefreshFrameCaptions();
    });
    TransformBindText<D>(this, Edit_FieldNameOutput, object, &D::SetOutputFieldName);
    TransformBindText<D>(this, Edit_DictionaryName, object, &D::SetDictionaryName);
    TransformBindMemo<D>(this, Mem_Bemerkung, object, &D::SetRemarks);
    connect(Btn_Export, &QPushButton::clicked, this, [this] { TransformGuarded([this] { ExportClick(); }); });
    connect(Btn_Import, &QPushButton::clicked, this, [this] { TransformGuarded([this] { ImportClick(); }); });
}

TYClass_SvzCodeTransformDictionary* TYFRM_SvzCodeTransformDictionary::Dictionary() const
{
    // Null for an object of another class; filling, export and import then return without doing
    // anything.
    return QuarvoCast<TYClass_SvzCodeTransformDictionary>(GetPropertyClassObject());
}

void TYFRM_SvzCodeTransformDictionary::FillEdits()
{
    const TYClass_SvzCodeTransformDictionary* d = Dictionary();
    if (!d) return;
    Edit_FieldNameInput->setText(d->InputFieldName());
    Edit_FieldNameOutput->setText(d->OutputFieldName());
    Edit_DictionaryName->setText(d->DictionaryName());
    TransformSetMemo(Mem_Bemerkung, d->Remarks());
}

void TYFRM_SvzCodeTransformDictionary::ExportToFile(const QString& FileName) const
{
    const TYClass_SvzCodeTransformDictionary* d = Dictionary();
    if (!d) return;
    QStringList lines;
    d->GetSvzCodeTransformItems()->SetToCsv(lines);
    WriteConversionTextList(FileName, lines);
}

void TYFRM_SvzCodeTransformDictionary::ImportFromFile(const QString& FileName)
{
    TYClass_SvzCodeTransformDictionary* d = Dictionary();
    if (!d) return;
    // The file is read and put in order before FreeAll, so an exception while reading leaves the
    // old items in place.
    const QStringList lines = SvzImportOrder(ReadConversionTextList(FileName));
    TYClass_SvzCodeTransformItems* items = d->GetSvzCodeTransformItems();
    items->FreeAll();
    // The flag is true only if the input field name is exactly "KLAR" at the time of the import;
    // the comparison is case-sensitive, so "Klar" gives false.
    items->AddFromCsv(lines, d->InputFieldName() == QLatin1String("KLAR"));
    // The alternatives are derived from the items.
    items->RebuildAlternativTranslations();
}

void TYFRM_SvzCodeTransformDictionary::ExportClick()
{
    QString file;
    // A cancelled dialog leaves the name unused, and nothing is written.
    if (TransformAskSaveFile(file)) ExportToFile(file);
}

void TYFRM_SvzCodeTransformDictionary::ImportClick()
{
    QString file;
    // The test stops at the first refusal, so the user is not asked about replacing items after
    // cancelling the file dialog.
    if (!TransformAskOpenFile(file) || !TransformConfirmReplace()) return;
    ImportFromFile(file);
    // Only reached when the import returned normally, so an import that throws posts no tree
    // change.
    PostTVChangeMsg();
}

// ---- TYFRM_SvzCodeTransformItem ---------------------------------------------------------------

TYFRM_SvzCodeTransformItem::TYFRM_SvzCodeTransformItem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    Edit_InputCode = TransformNamed(new QLineEdit(this), "Edit_InputCode");
    Edit_OutputCode = TransformNamed(new QLineEdit(this), "Edit_OutputCode");
    Mem_Bemerkung = TransformNamed(new QPlainTextEdit(this), "Mem_Bemerkung");
    form->addRow(TransformNamed(new QLabel(GetResStringColon(3999), this), "LB1"), Edit_InputCode);
    form->addRow(TransformNamed(new QLabel(GetResStringColon(4000), this), "LB2"), Edit_OutputCode);
    form->addRow(TransformNamed(new QLabel(GetResStringColon(5765), this), "LB5"), Mem_Bemerkung);
    resize(420, 180);
    using I = TYClass_SvzCodeTransformItem;
    const std::function<I*()> object = [this] { return Item(); };
    // Both codes report a change of the item, and the output code also refreshes the class name
    // first. The remarks are stored without any report.
    TransformBindText<I>(this, Edit_InputCode, object, &I::SetInputCode,
                         [this] { PropertyChange(kCodeTransformItemChange); });
    TransformBindText<I>(this, Edit_OutputCode, object, &I::SetOutputCode, [this] {
        RefreshClassName();
        PropertyChange(kCodeTransformItemChange);
    });
    TransformBindMemo<I>(this, Mem_Bemerkung, object, &I::SetRemarks);
}

TYClass_SvzCodeTransformItem* TYFRM_SvzCodeTransformItem::Item() const
{
    return QuarvoCast<TYClass_SvzCodeTransformItem>(GetPropertyClassObject());
}

void TYFRM_SvzCodeTransformItem::FillEdits()
{
    const TYClass_SvzCodeTransformItem* item = Item();
    // With no matching item the three fields keep what they showed before.
    if (!item) return;
    Edit_InputCode->setText(item->InputCode());
    Edit_OutputCode->setText(item->OutputCode());
    TransformSetMemo(Mem_Bemerkung, item->Remarks());
}

std::span<const TQuarvoFrameClass* const> CodeTransformFrameClasses()
{
    // The array must be static, because the returned span only points to it and would dangle if
    // the array ended with the call. It holds addresses of the class objects, not copies, and the
    // caller owns nothing. A frame added to this file needs an entry here to be part of the
    // result.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_DictCodeTransformer::QFrameClass,   &TYFRM_DictCodeTransformDictionary::QFrameClass,
        &TYFRM_DictCodeTransformItem::QFrameClass, &TYFRM_SvzCodeTransformDictionary::QFrameClass,
        &TYFRM_SvzCodeTransformItem::QFrameClass,
    };
    return frames;
}
