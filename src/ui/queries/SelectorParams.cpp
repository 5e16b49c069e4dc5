/*
 * Lets the user change the parameter of a selector and holds the small popup dialogs for a date
 * and for a dictionary text. EditSelectorParam chooses the input by parameter type and reaches the
 * dialogs only through the functions in TSelectorParamInputs, which DefaultSelectorParamInputs
 * fills with the real ones. The input works on a local copy, and the selector is written only
 * after it was confirmed and, for a text, passed CheckSelectorTextParam. Dates travel as day
 * numbers and become a QDate only inside InputDateDlg.
 */
#include "ui/queries/SelectorParams.h"

#include "core/TY_Resources.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/queries/object/TYClass_Selector.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Day 0 of the date numbers: 1 January 1900 is 2 and 1 January 2000 is 36526. Stored numbers
// depend on this base, so changing it would shift every date.
const QDate DateNumberBase(1899, 12, 30);

double DateToNumber(const QDate& Date)
{
    return double(DateNumberBase.daysTo(Date));
}

QDate NumberToDate(double Value)
{
    // The cast drops the fraction, which is the time of day: 36526.75 gives 1 January 2000. It
    // cuts towards zero, which equals rounding down here because the one caller passes only
    // numbers above 0.
    return DateNumberBase.addDays(qint64(Value));
}

}  // namespace

// An apostrophe refuses the value, while $ or [ only brings a warning. The refusal is tested first
// and excludes the warning, so "a'$" yields the refusal alone. Both texts empty means the value is
// accepted without remark.
TSelectorTextCheck CheckSelectorTextParam(const QString& Value)
{
    TSelectorTextCheck check;
    if (Value.contains(QLatin1Char('\'')))
        check.Refusal = GetResStringFmt(21973, {Value});
    else if (Value.contains(QLatin1Char('$')) || Value.contains(QLatin1Char('[')))
        check.Warning = GetResStringFmt(21974, {Value});
    return check;
}

TSelectorParamInputs DefaultSelectorParamInputs()
{
    // The functions capture nothing, so the result can be copied and kept after this call.
    TSelectorParamInputs inputs;
    inputs.Text = [](QString& Value, const QString& Caption, QPoint At) {
        return InputStringDlg(Value, Caption, false, -1, At);
    };
    inputs.DictText = [](const QString& Descriptor, QString& Value, const QString& Caption, QPoint At) {
        return InputStringDictDlg(Descriptor, Value, Caption, At);
    };
    inputs.HasDictionary = [](const QString& Descriptor) {
        const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
        // An empty descriptor, a missing registration and an unknown descriptor all give false,
        // and the text is then asked for without a dictionary.
        return !Descriptor.isEmpty() && registration && registration->GetDictionaryByDescriptor(Descriptor);
    };
    inputs.Number = [](double& Value, const QString& Caption, QPoint At) {
        return InputNumberDlg(Value, Caption, At);
    };
    inputs.Date = [](double& Date, const QString& Caption, QPoint At) {
        return InputDateDlg(Date, Caption, At);
    };
    inputs.Message = [](const QString& Text, TQuarvoMsgDlgType Type) {
        ShowMessageDlg(Text, QString(), Type);
    };
    return inputs;
}

// Returns true only after the selector was written. A cancelled input or a missing input function
// returns false and leaves the selector as it was.
bool EditSelectorParam(TYClass_Selector& Selector, const QString& Caption, QPoint At,
                       const TSelectorParamInputs& Inputs)
{
    switch (Selector.ParamType()) {
    case tspt_without: {
        QString condition = Selector.ExpressionMacro();
        if (!Inputs.Text || !Inputs.Text(condition, Caption, At)) return false;
        Selector.SetExpressionMacro(condition);
        return true;
    }
    case tspt_string: {
        QString value = Selector.SelectorDefaultParam();
        const QString dictionary = Selector.SelectorDictionary();
        // Decided once, before the loop, so a repeated question uses the same kind of dialog. If
        // either dictionary function is missing, the plain text input takes over.
        const bool coded = Inputs.DictText && Inputs.HasDictionary && Inputs.HasDictionary(dictionary);
        // Asks until the text is accepted or the input is cancelled. A refused text stays in
        // value, so the dialog opens again with it for correction. In the dictionary dialog,
        // confirming that same text unchanged counts as no input and ends the edit without
        // writing.
        for (;;) {
            const bool confirmed = coded ? Inputs.DictText(dictionary, value, Caption, At)
                                         : Inputs.Text && Inputs.Text(value, Caption, At);
            if (!confirmed) return false;
            const TSelectorTextCheck check = CheckSelectorTextParam(value);
            if (check.Refusal.isEmpty()) {
                // A warning does not hold the value back: it is shown and the text is stored all
                // the same.
                if (!check.Warning.isEmpty() && Inputs.Message) Inputs.Message(check.Warning, mtInformation);
                break;
            }
            if (Inputs.Message) Inputs.Message(check.Refusal, mtWarning);
        }
        Selector.SetSelectorDefaultParam(value);
        return true;
    }
    case tspt_numeric: {
        double value = Selector.ParamAsNumber();
        if (!Inputs.Number || !Inputs.Number(value, Caption, At)) return false;
        Selector.SetParamAsNumber(value);
        return true;
    }
    case tspt_date: {
        double value = Selector.ParamAsDate();
        if (!Inputs.Date || !Inputs.Date(value, Caption, At)) return false;
        Selector.SetParamAsDate(value);
        return true;
    }
    }
    // Reached only by a parameter type without a case above. Leaving out a default lets compilers
    // warn when the enumeration gains a value.
    return false;
}

// As a Qt::Popup the window closes on a click outside it, and QDialog takes that closing as a
// rejection, so the caller sees a cancel.
TFRM_Dlg_Date::TFRM_Dlg_Date(QWidget* Parent) : QDialog(Parent, Qt::FramelessWindowHint | Qt::Popup)
{
    setObjectName(QStringLiteral("TFRM_Dlg_Date"));
    setFixedSize(147, 104);
    // The class name as selector keeps the border on the dialog itself; a bare border rule would
    // also reach the label, the edit and the buttons.
    setStyleSheet(QStringLiteral("TFRM_Dlg_Date { border: 1px solid palette(highlight); }"));
    auto* layout = new QVBoxLayout(this);
    LB1 = new QLabel(this);
    LB1->setObjectName(QStringLiteral("LB1"));
    DateEdit = new QDateEdit(this);
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setCalendarPopup(true);
    auto* buttons = new QHBoxLayout;
    BtOK = new QToolButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setText(GetResString(1651));
    BtCancel = new QToolButton(this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setText(GetResString(1652));
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    buttons->addWidget(BtCancel);
    layout->addWidget(LB1);
    layout->addWidget(DateEdit);
    layout->addLayout(buttons);
    // A date edit always holds a valid date: OK closes at once.
    connect(BtOK, &QToolButton::clicked, this, &QDialog::accept);
    connect(BtCancel, &QToolButton::clicked, this, &QDialog::reject);
}

TFRM_Dlg_StringDict::TFRM_Dlg_StringDict(QWidget* Parent)
    : QDialog(Parent, Qt::FramelessWindowHint | Qt::Popup)
{
    setObjectName(QStringLiteral("TFRM_Dlg_StringDict"));
    setFixedSize(233, 104);
    setStyleSheet(QStringLiteral("TFRM_Dlg_StringDict { border: 1px solid palette(highlight); }"));
    auto* layout = new QVBoxLayout(this);
    LB1 = new QLabel(this);
    LB1->setObjectName(QStringLiteral("LB1"));
    EDString = new TQuarvoButtonEdit(this);
    EDString->setObjectName(QStringLiteral("EDString"));
    EDString->SetButtonGlyph(btglyph_Dictionar);
    auto* buttons = new QHBoxLayout;
    BtOK = new QToolButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setText(GetResString(1651));
    BtCancel = new QToolButton(this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setText(GetResString(1652));
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    buttons->addWidget(BtCancel);
    layout->addWidget(LB1);
    layout->addWidget(EDString);
    layout->addLayout(buttons);
    // Enter in the edit is OK; Esc is the dialog's own Cancel.
    connect(EDString, &QLineEdit::returnPressed, this, &QDialog::accept);
    // The lambda drops the result of SearchCode: after a failed search the dialog simply stays
    // open with its text.
    connect(EDString, &TQuarvoButtonEdit::ButtonClick, this, [this] { SearchCode(); });
    connect(BtOK, &QToolButton::clicked, this, &QDialog::accept);
    connect(BtCancel, &QToolButton::clicked, this, &QDialog::reject);
}

// Passes the text and the cursor or selection to the search and takes both back from it. Without a
// dictionary or a search function, or when the search returns false, the edit stays untouched.
bool TFRM_Dlg_StringDict::SearchCode()
{
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    IQuarvoDictionary* dictionary =
        registration && !Descriptor.isEmpty() ? registration->GetDictionaryByDescriptor(Descriptor) : nullptr;
    const auto& search = QuarvoDictionaryDialogs().QueryDictionaryCode;
    if (!dictionary || !search) return false;
    TDictionaryQueryHelper query;
    query.InpFldType = TVQC_Multi;
    query.EditText = EDString->text();
    // Without a selection selectionStart gives -1, so the cursor position stands in with length 0.
    // For "AB;CD" with CD selected the search gets 3 and 2; with only the cursor at the end it
    // gets 5 and 0.
    query.EditSelStart =
        EDString->hasSelectedText() ? EDString->selectionStart() : EDString->cursorPosition();
    query.EditSelLength = EDString->hasSelectedText() ? EDString->selectedText().size() : 0;
    if (!search(dictionary, query)) return false;
    // The text has to be set first, since setText clears the selection and moves the cursor to the
    // end.
    EDString->setText(query.EditText);
    EDString->setSelection(query.EditSelStart, query.EditSelLength);
    if (query.EditSelLength == 0) EDString->setCursorPosition(query.EditSelStart);
    return true;
}

// Returns true only if the text really changed, so confirming the old text looks like a cancel to
// the caller. Accept, if given, takes the place of exec and receives the filled dialog.
bool InputStringDictDlg(const QString& Descriptor, QString& Text, const QString& Caption, QPoint At,
                        const std::function<bool(TFRM_Dlg_StringDict&)>& Accept)
{
    TFRM_Dlg_StringDict dialog;
    dialog.Descriptor = Descriptor;
    dialog.LB1->setText(Caption);
    dialog.EDString->setText(Text);
    dialog.move(At);
    const bool ok = Accept ? Accept(dialog) : dialog.exec() == QDialog::Accepted;
    if (!ok) return false;
    QString result = dialog.EDString->text();
    // Only trailing spaces go, and they go before the comparison: "CLAY " entered over "CLAY" is
    // no change, while leading spaces are kept.
    while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
    if (result == Text) return false;
    Text = result;
    return true;
}

bool InputDateDlg(double& Date, const QString& Caption, QPoint At)
{
    TFRM_Dlg_Date dialog;
    dialog.LB1->setText(Caption);
    // A number of 0 or below stands for no date, and the edit then starts with today. Unlike the
    // text dialog, OK on an unchanged date still returns true.
    dialog.DateEdit->setDate(Date > 0 ? NumberToDate(Date) : QDate::currentDate());
    dialog.move(At);
    if (dialog.exec() != QDialog::Accepted || !dialog.DateEdit->date().isValid()) return false;
    Date = DateToNumber(dialog.DateEdit->date());
    return true;
}
