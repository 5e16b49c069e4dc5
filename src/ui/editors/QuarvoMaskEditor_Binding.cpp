// Showing the current record, the binding of every control to its field, the
// field-change cascade, the enabled states, focus and keys, the dictionary
// search and code tree, the spell check, the label macros and the fields set
// from outside.
#include "ui/editors/QuarvoMaskEditor.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/editors/QuarvoEditorSettings.h"
#include "ui/editors/QuarvoMaskDictionaryLists.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditSpellHook.h"
#include "ui/framework/platformtexts/QuarvoDateKeywords.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

namespace {

// Each call makes a separate list, held by the returned pointer until the caller's scope ends. The
// table and the edit object get it as a raw pointer; the IDs read back from it are used as field
// indexes.
QuarvoPtr<TYClass_IDList> NewMaskIDList()
{
    return TY_Quarvo::CreateRoot<TYClass_IDList>();
}

// The date value of a text typed into any control of a date field: the
// keywords of date input, else the ordered date (and time); -1 when it is
// none.
double MaskDateValue(const QString& AText, TVAL_VType AType)
{
    const QString text = AText.trimmed();
    double value = 0;
    // An empty text is a valid "no date" and gives 0, not -1: a caller can then clear the field,
    // where -1 would stop the write.
    if (text.isEmpty()) return 0;
    if (AType != VPxTime && ReadDateKeyword(text, value)) return value;
    if (AType == VPxTime) return TryReadTime(text, value) ? value : -1;
    // The last blank parts date and time, so the date may hold blanks itself: "3 May 2024 14:30"
    // is cut into "3 May 2024" and "14:30". Both parts must read, or the whole text counts as no
    // date.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    double date = 0, time = 0;
    if (blank > 0 && AType == VPxDateTime) {
        if (!TryReadDate(QStringView(text).left(blank), date) ||
            !TryReadTime(QStringView(text).mid(blank + 1).trimmed(), time))
            return -1;
        return ComposeDateTime(date, time);
    }
    // A date-time field without a blank in its text also ends here and is read as a date alone.
    return TryReadDate(text, date) ? date : -1;
}

// The Windows key code of the configured long-help key as a Qt key.
int MaskLongHelpKey()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const int code = config ? config->ConfigSystem()->LongHelpShortCut() : 112;
    // Windows numbers F1 to F24 from 112 to 135, and Qt's function keys follow each other too: 115
    // becomes Qt::Key_F1 + 3, which is F4.
    if (code >= 112 && code <= 135) return Qt::Key_F1 + (code - 112);
    // Capital letters and digits have the same value in both numberings, so they pass unchanged.
    // Any other code falls back to F1, the key also used when there is no configuration.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
    return Qt::Key_F1;
}

// True for classes derived from QLineEdit as well. ControlKey relies on this test before it casts
// the control statically to QLineEdit.
bool MaskTextControl(const QWidget* AControl)
{
    return qobject_cast<const QLineEdit*>(AControl) != nullptr;
}

}  // namespace

// ---- Items and controls -------------------------------------------------------------------------

TYClass_MaskItem_Edit* TQuarvoMaskEditor::ItemOfControl(const QObject* AControl) const
{
    // While a new mask is being selected no control has an item, so the handlers that ask here
    // stop early.
    if (InSelectNewMask) return nullptr;
    // The object asked for may be a child inside the control, such as the line edit of a combo
    // box, so the search climbs the parents until a registered control is found or the editor
    // itself is reached.
    for (const QObject* o = AControl; o && o != this; o = o->parent()) {
        const auto it = FControlItems.constFind(o);
        if (it != FControlItems.cend()) return *it;
    }
    return nullptr;
}

int TQuarvoMaskEditor::FieldIndexOf(const TYClass_MaskItem_Edit* AItem) const
{
    // -1 stands for an item without a field as well as for one that is not in the map. Callers
    // test for it before they use the index on a record or table.
    return AItem && AItem->EditFieldDef ? FItemFieldIndexes.value(AItem, -1) : -1;
}

TYClass_MaskItem_Edit* TQuarvoMaskEditor::FocusedItem() const
{
    TYClass_MaskItem_Edit* item = ItemOfControl(QApplication::focusWidget());
    // Focus alone is not enough: the item must lie on the current page and there must be a record.
    // The page must also be available, so a control that kept the focus on another page is not
    // reported.
    if (!item || PageOfItem(item) != currentIndex() || !CurrentRecord()) return nullptr;
    const TYClass_MaskPage* page = MaskPage(currentIndex());
    return page && page->FMaskPageAvail ? item : nullptr;
}

bool TQuarvoMaskEditor::ItemEditable(const TYClass_MaskItem_Edit* AItem) const
{
    // The cheap tests come first, before table and record are looked up. Loops over many items
    // fetch those two once and call ItemEditableIn directly, which is why it repeats the tests.
    if (!FInEditMode || !AItem || !AItem->Enabled() || !AItem->EditFieldDef) return false;
    return ItemEditableIn(AItem, DataTable(), CurrentRecord());
}

bool TQuarvoMaskEditor::ItemEditableIn(const TYClass_MaskItem_Edit* AItem, const TYClass_Table* ATable,
                                       TYClass_Record* ARecord) const
{
    if (!FInEditMode || !AItem || !AItem->Enabled() || !AItem->EditFieldDef) return false;
    const int index = FieldIndexOf(AItem);
    if (index < 0 || !ATable || !ATable->EDIT_CanEditField(index)) return false;
    // The table has already agreed here. The edit object can still refuse, but it is asked only
    // when there is an object and a record; otherwise the table's answer stands. A null record is
    // therefore accepted, and callers that need one test for it themselves.
    return !(FQuarvoObject && ARecord) || FQuarvoObject->Edit_CanEditField(*ARecord, index);
}

QString TQuarvoMaskEditor::ControlText(const QWidget* AControl)
{
    // A combo with a fixed list and no selection answers with its placeholder, because
    // SetControlText puts a text there that the list does not hold. Such a content can thus be
    // read back as it was shown. A control of any other kind gives an empty string.
    if (const auto* line = qobject_cast<const QLineEdit*>(AControl)) return line->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(AControl)) return memo->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(AControl))
        return !combo->isEditable() && combo->currentIndex() < 0 ? combo->placeholderText()
                                                                 : combo->currentText();
    return QString();
}

void TQuarvoMaskEditor::SetControlText(QWidget* AControl, const QString& AText)
{
    if (!AControl) return;
    // The mark goes before the comparison: a text set by the editor ends the pending input even
    // when the control already shows the same text.
    FPendingControls.remove(AControl);
    // Only a text that differs is written.
    if (ControlText(AControl) == AText) return;
    // ControlChanged returns at once while this flag is set, so a text shown from the record is
    // not written back as if it had been typed. The rollback restores the former value, which
    // keeps the flag set when the call comes from inside ShowData.
    QScopedValueRollback<bool> showing(FInSetDataToControls, true);
    if (auto* line = qobject_cast<QLineEdit*>(AControl)) {
        line->setText(AText);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(AControl)) {
        memo->setPlainText(AText);
    } else if (auto* combo = qobject_cast<QComboBox*>(AControl)) {
        if (combo->isEditable()) {
            combo->setEditText(AText);
        } else {
            // A content the list does not hold (several codes) shows as it
            // reads, not as an empty choice.
            const int at = combo->findText(AText, Qt::MatchExactly);
            combo->setPlaceholderText(at < 0 ? AText : QString());
            combo->setCurrentIndex(at);
        }
    }
}

QString TQuarvoMaskEditor::ReadControl(const TYClass_MaskItem_Edit& AItem, double& ADateValue) const
{
    // Three results are possible in ADateValue: 0 for no date, -1 for a text that does not read as
    // one, else the date itself. WriteControlToField gives up on -1, so the record keeps its
    // value.
    ADateValue = 0;
    const auto* control = qobject_cast<const QWidget*>(AItem.EditComponent);
    if (const auto* date = qobject_cast<const TQuarvoCxDateEdit*>(control)) {
        const QString text = date->text().trimmed();
        // The unreadable text is still returned, together with -1, so that the caller has what was
        // typed.
        if (!date->IsValidText()) {
            ADateValue = -1;
            return text;
        }
        ADateValue = date->QuarvoDate();
        return ADateValue == 0 ? QString() : text;
    }
    // The special edits are asked before the general ControlText, since only they know whether
    // they count as empty.
    if (const auto* mask = qobject_cast<const TQuarvoCxMaskEdit*>(control))
        return mask->IsEmpty() ? QString() : mask->text();
    const QString text = ControlText(control);
    // Any other control on a date field is read as a date too, so that a
    // text that is no date never reaches the table as one.
    const TYClass_FieldValidate* options =
        AItem.EditFieldDef ? AItem.EditFieldDef->ValidateOptions() : nullptr;
    if (options && options->IsCxDateValidation()) ADateValue = MaskDateValue(text, options->ValidateType());
    return text;
}

void TQuarvoMaskEditor::RefreshFieldControls(int AFieldIndex)
{
    const TYClass_TableStructure* structure = EditTableStructure();
    TYClass_Table* table = DataTable();
    TYClass_Record* record = CurrentRecord();
    if (!structure || !table || AFieldIndex < 0 || AFieldIndex >= structure->GetFieldDefs()->Count()) return;
    // FFieldItems is keyed by the field name in capitals, so each lookup has to convert the name
    // first. One name can lead to several items, as a field may appear more than once in the mask.
    const QString name = structure->GetFieldDefs()->GetFieldName(AFieldIndex).toUpper();
    // Without a record the controls of the field are emptied.
    const QString text = record ? table->Edit_ContentToDisplayControl(record, AFieldIndex) : QString();
    for (TYClass_MaskItem_Edit* item : FFieldItems.value(name))
        if (auto* control = qobject_cast<QWidget*>(item->EditComponent)) SetControlText(control, text);
}

// ---- Showing the record -------------------------------------------------------------------------

void TQuarvoMaskEditor::ShowData(bool WithSetFocus)
{
    TYClass_Record* record = CurrentRecord();
    TYClass_Table* table = DataTable();
    {
        QScopedValueRollback<bool> showing(FInSetDataToControls, true);
        // The combos get their lists before any text is set: SetControlText looks the text up in
        // the list of a fixed combo, and with the previous record's list it could miss an entry
        // and fall back to the placeholder.
        for (const auto& page : FPageEditItems)
            for (TYClass_MaskItem_Edit* item : page)
                if (item->EditComponent && item->ValidationType() == VDictComboV)
                    RefillDictionaryCombo(*item);
        for (const auto& page : FPageEditItems)
            for (TYClass_MaskItem_Edit* item : page) {
                auto* control = qobject_cast<QWidget*>(item->EditComponent);
                if (!control) continue;
                const int index = FieldIndexOf(item);
                SetControlText(control, record && table && index >= 0
                                            ? table->Edit_ContentToDisplayControl(record, index)
                                            : QString());
            }
        UpdateRadioStates();
    }
    // This must come before the focus is set, because FocusItem turns down a disabled control.
    SetEnabledStates();
    if (WithSetFocus) FocusFirstEditEntry();
    EvaluateVariableLabels(-1);
    if (record && OnLayerPreview) OnLayerPreview(this, table, -1, record);
    // Unlike the preview above, this call is also made without a record, so its handler has to
    // cope with a null pointer.
    if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, table, -1, record);
}

// Fills the combo with the long texts its dictionary allows for the current record, then gives the
// field definitions the list their validation needs. The two lists can differ, see the input
// category below.
void TQuarvoMaskEditor::RefillDictionaryCombo(TYClass_MaskItem_Edit& AItem)
{
    auto* combo = qobject_cast<QComboBox*>(AItem.EditComponent);
    TYClass_FieldDef* field = AItem.EditFieldDef;
    if (!combo || !field) return;
    const QString descriptor = field->Field_Dic();
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const IQuarvoDictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(descriptor) : nullptr;
    // Read before the list is touched, since clear() would take the text shown along with the
    // entries.
    const QString shown = ControlText(combo);
    // Clearing and filling would otherwise signal changes that look like input. The flag in
    // SetControlText does not cover this, as the method also runs from the field-change cascade,
    // where the flag is not set.
    QSignalBlocker blocker(combo);
    if (!dictionary) {
        // A dictionary the registration does not find leaves the empty entry.
        if (combo->count() != 1 || !combo->itemText(0).isEmpty()) {
            combo->clear();
            combo->addItem(QString());
        }
        // With the stored list forgotten, the comparison below finds a difference as soon as the
        // dictionary can be found again, and the combo is filled anew.
        FComboLists.remove(combo);
        return;
    }
    TDictionaryQueryRestriction restriction;
    restriction.ClassNodes = UGLClassData;
    TYClass_Record* record = CurrentRecord();
    // The edit object may narrow the query by the values of this record, so two records can get
    // different lists for the same field.
    if (FQuarvoObject && record)
        FQuarvoObject->Edit_GetDictionaryRestriction(*record, FieldIndexOf(&AItem), UGLClassData,
                                                     restriction);
    const qint32 language = qint32(CurrentDataInputLanguage());
    TQuarvoMaskDictionaryLists& lists = QuarvoMaskDictionaryLists();
    const std::shared_ptr<const TDictionaryLongItems> list =
        lists.LongItems(descriptor, *dictionary, restriction, language);
    // The same list stays in the combo; a record move costs nothing then.
    if (FComboLists.value(combo) != list) {
        // Lists are compared by their shared pointer, not entry by entry, so this part runs only
        // when the query returned another list object.
        QStringList texts;
        texts.reserve(list->size());
        for (const TDictionaryLongItem& entry : *list)
            texts.append(entry.Text);
        combo->clear();
        combo->addItems(texts);
        // Keeping the shared pointer also keeps the list alive. Its address cannot be reused by a
        // new list that would then pass as the old one.
        FComboLists.insert(combo, list);
        // The text shown before stays shown.
        if (combo->isEditable()) {
            combo->setEditText(shown);
        } else {
            const int at = combo->findText(shown, Qt::MatchExactly);
            combo->setPlaceholderText(at < 0 ? shown : QString());
            combo->setCurrentIndex(at);
        }
    }
    // The validation takes the list without the input category.
    std::shared_ptr<const TDictionaryLongItems> validation = list;
    // The input category limits only what the combo offers. Were the validation to use the same
    // short list, a value from another category would not be found in it.
    if (!restriction.InputCategory.isEmpty()) {
        restriction.InputCategory.clear();
        validation = lists.LongItems(descriptor, *dictionary, restriction, language);
    }
    // The field the item was bound to and the one of the table the record
    // lives in (its own copy of the structure once the table is made): the
    // checks of the record read the table's.
    for (TYClass_FieldDef* def : {field, DataFieldDef(AItem)}) {
        // DataFieldDef gives null when the table uses the very definition the item is bound to, so
        // that one is not handled twice.
        if (!def) continue;
        TYClass_FieldValidate* options =
            def->ValidateOptions() ? def->ValidateOptions() : def->PrepareValidationOptions();
        // The combo lists the long texts: the field converts as such a combo does.
        if (options->ValidateType() == VDictV) options->SetValidateType(VDictComboV);
        // The stored pointer tells which list the definition was given last. The sizes are
        // compared too, so options whose own entries no longer match that list in number are
        // filled again.
        if (FFieldLists.value(def) != validation ||
            options->DictionaryLongItems().size() != validation->size()) {
            options->SetDictionaryLongItems(*validation);
            FFieldLists.insert(def, validation);
        }
    }
}

TYClass_FieldDef* TQuarvoMaskEditor::DataFieldDef(const TYClass_MaskItem_Edit& AItem) const
{
    const TYClass_Table* table = DataTable();
    const int index = FieldIndexOf(&AItem);
    TYClass_FieldDef* field =
        table && table->FieldDefs() && index >= 0 ? table->FieldDefs()->Field(index) : nullptr;
    // Null means there is no second definition to update, either because table or index is missing
    // or because the item already points to the table's own.
    return field && field != AItem.EditFieldDef ? field : nullptr;
}

void TQuarvoMaskEditor::RefillDictionaryCombos(int AFieldIndex)
{
    const TYClass_TableStructure* structure = EditTableStructure();
    if (!structure || AFieldIndex < 0 || AFieldIndex >= structure->GetFieldDefs()->Count()) return;
    for (TYClass_MaskItem_Edit* item :
         FFieldItems.value(structure->GetFieldDefs()->GetFieldName(AFieldIndex).toUpper()))
        if (item->EditComponent && item->ValidationType() == VDictComboV) {
            // The refill keeps the text that was shown. The refresh after it sets the record's
            // value, which the cascade may have changed, and by then the new list is there to find
            // it in.
            RefillDictionaryCombo(*item);
            RefreshFieldControls(AFieldIndex);
        }
}

void TQuarvoMaskEditor::SetEnabledStates()
{
    // Table and record are fetched once for all items. The loop tests the record itself, since
    // ItemEditableIn would accept a null one; without a record every edit control is disabled.
    TYClass_Record* record = CurrentRecord();
    const TYClass_Table* table = DataTable();
    for (const auto& page : FPageEditItems)
        for (TYClass_MaskItem_Edit* item : page)
            if (auto* control = qobject_cast<QWidget*>(item->EditComponent))
                control->setEnabled(record && ItemEditableIn(item, table, record));
    UpdateButtonStates();
}

void TQuarvoMaskEditor::UpdateButtonStates()
{
    // The rules object is used without a null test, so it has to exist before the first update of
    // the states.
    FRules->ButtonStates(*this);
}

void TQuarvoMaskEditor::UpdateRadioStates()
{
    FRules->RadioStates(*this);
}

// ---- Control to field ---------------------------------------------------------------------------

void TQuarvoMaskEditor::ControlChanged(QWidget* AControl)
{
    // Texts the editor sets itself end here, as do changes signalled while it is being destroyed.
    // Only input goes on to the field.
    if (FInSetDataToControls || FDestroying) return;
    TYClass_MaskItem_Edit* item = ItemOfControl(AControl);
    if (!item) return;
    // The character case of the field applies to what is typed.
    if (auto* line = qobject_cast<QLineEdit*>(AControl); line && !qobject_cast<TQuarvoCxMaskEdit*>(line)) {
        const TYClass_FieldValidate* options =
            item->EditFieldDef ? item->EditFieldDef->ValidateOptions() : nullptr;
        const TMaskItem_Edit_CharCase charCase = options ? options->InputCharCase() : miechc_Normal;
        const QString text = line->text();
        const QString cased = charCase == miechc_Uppercase   ? text.toUpper()
                              : charCase == miechc_Lowercase ? text.toLower()
                                                             : text;
        if (cased != text) {
            // setText() moves the caret to the end, which would disturb typing in the middle of a
            // word, so the position is put back. The blocker keeps this write from calling the
            // method a second time.
            const int caret = line->cursorPosition();
            QSignalBlocker blocker(line);
            line->setText(cased);
            line->setCursorPosition(caret);
        }
    }
    // The mark says that the control holds input not yet committed. ControlFocusIn then leaves the
    // text alone, and ControlFocusOut commits it instead of bringing back the display form.
    FPendingControls.insert(AControl);
    if (AControl == FFocusControl) FFocusModified = true;
    WriteControlToField(item, true);
    if (TYClass_Record* record = CurrentRecord(); record && OnLayerPreview)
        OnLayerPreview(this, DataTable(), -1, record);
}

void TQuarvoMaskEditor::WriteControlToField(TYClass_MaskItem_Edit* AItem, bool ATyping)
{
    // Carries a control's content into the record: read, store, update the other pages, then run
    // the rule and the cascade. It is called for each change while typing as well as for a commit,
    // and ATyping decides how much of this happens.
    TYClass_Record* record = CurrentRecord();
    TYClass_Table* table = DataTable();
    if (!record || !table || !ItemEditableIn(AItem, table, record)) return;
    const int index = FieldIndexOf(AItem);
    if (index < 0) return;
    // Half a date is no date (and "3" may read as one): a date field is
    // written at the commit, after the check of the whole text, so that the
    // record keeps its value until then.
    const TYClass_FieldValidate* options = AItem->EditFieldDef->ValidateOptions();
    if (ATyping && options && options->IsCxDateValidation()) {
        // The labels are still evaluated for the current page, although the record has not
        // changed.
        EvaluateVariableLabels(currentIndex());
        return;
    }
    double date = 0;
    const QString text = ReadControl(*AItem, date);
    // A text that is no date stops everything: neither the record nor the rule nor the cascade
    // sees it.
    if (date == -1) return;
    QuarvoPtr<TYClass_IDList> updated = NewMaskIDList();
    // Only a true result updates the general data and the other pages. The coordinate rule and the
    // cascade further down run either way.
    if (table->Edit_ContentFromControl(record, index, text, date, updated.get())) {
        if (FEdType == MSKEdGeneralData && FQuarvoObject)
            FQuarvoObject->GENDATA_UpdateRecord(*record, *table, updated.get());
        // The same field on the other pages follows.
        const QString display = table->Edit_ContentToDisplayControl(record, index);
        // The control being edited is left out, as writing the display form into it would replace
        // the text under the caret. Items on the current page are not touched here either.
        for (TYClass_MaskItem_Edit* other : FFieldItems.value(AItem->FieldName().toUpper()))
            if (other != AItem && PageOfItem(other) != currentIndex())
                SetControlText(qobject_cast<QWidget*>(other->EditComponent), display);
    }
    // The rule runs after the field is written, so it finds the new value in the record, and
    // before the cascade, which then works with whatever the rule has changed.
    FRules->CoordinateRule(*this, *AItem, ATyping);
    FieldChangeCascade(AItem, ATyping);
}

void TQuarvoMaskEditor::RunFieldChangeCascade(TYClass_MaskItem_Edit* AItem)
{
    // Runs as for a commit, so it also goes through for fields that do not ask for the cascade
    // while typing.
    if (AItem && AItem->EditFieldDef) FieldChangeCascade(AItem, false);
}

void TQuarvoMaskEditor::FieldChangeCascade(TYClass_MaskItem_Edit* AItem, bool ATyping)
{
    const TYClass_FieldValidate* options =
        AItem->EditFieldDef ? AItem->EditFieldDef->ValidateOptions() : nullptr;
    // While typing, the full cascade runs only for fields whose options ask for it. For the others
    // it waits for the commit, and just the labels of the current page follow each key.
    if (ATyping && !(options && options->ValidateImmediateChangeEvent())) {
        EvaluateVariableLabels(currentIndex());
        return;
    }
    TYClass_Record* record = CurrentRecord();
    TYClass_Table* table = DataTable();
    // Calculations belong to a record that is being updated. In any other state, or while general
    // defaults are edited, the cascade ends before it changes anything.
    if (FEditGeneralDefaults || !record || !table || record->GetRecordState() != trst_update) return;
    const int index = FieldIndexOf(AItem);
    QuarvoPtr<TYClass_IDList> calculated = NewMaskIDList();
    QuarvoPtr<TYClass_IDList> dictionaries = NewMaskIDList();
    QString message;
    // The table lists the fields it recalculated. The handler below gets the same list, and also
    // the one for dictionaries, which the table does not see.
    table->Edit_FieldContentChanged(record, index, calculated.get(), message);
    if (OnFieldContentChanged)
        OnFieldContentChanged(this, table, message, *dictionaries, *calculated, index, record);
    if (calculated->Count() > 0) {
        if (FEdType == MSKEdGeneralData && FQuarvoObject)
            FQuarvoObject->GENDATA_UpdateRecord(*record, *table, calculated.get());
        for (int i = 0; i < calculated->Count(); ++i)
            RefreshFieldControls(int(calculated->GetID(i)));
    }
    // The combos come after the calculated fields, since their dictionary restriction is taken
    // from the record and should see its new values.
    for (int i = 0; i < dictionaries->Count(); ++i)
        RefillDictionaryCombos(int(dictionaries->GetID(i)));
    // The message waits until the controls show the new contents, so the user reads it beside the
    // values it is about.
    if (!message.isEmpty()) ShowMessageDlg(message, GetResString(3876), mtInformation);
    if (!ATyping && OnImmediateContentChanged) OnImmediateContentChanged(this, table, record);
    // A changed value can alter which fields the table or the edit object lets the user edit, so
    // all controls are checked again.
    SetEnabledStates();
    EvaluateVariableLabels(ATyping ? currentIndex() : -1);
}

bool TQuarvoMaskEditor::CommitItem(TYClass_MaskItem_Edit* AItem)
{
    auto* control = AItem ? qobject_cast<QWidget*>(AItem->EditComponent) : nullptr;
    // An item without a control has nothing to commit and counts as done. Of the results of
    // CommitControl only Refused is a failure.
    return !control || CommitControl(control, true, true) != TCommitResult::Refused;
}

// ---- Focus --------------------------------------------------------------------------------------

void TQuarvoMaskEditor::ControlFocusIn(QWidget* AControl)
{
    FCurrentShortHlp.clear();
    // Both fields describe the current visit to one control: ControlChanged sets the modified flag
    // only for the control stored here, and ControlFocusOut reads them when the visit ends.
    FFocusControl = AControl;
    FFocusModified = false;
    if (TYClass_MaskItem_Edit* item = ItemOfControl(AControl)) {
        TYClass_Record* record = CurrentRecord();
        const int index = FieldIndexOf(item);
        // A refused value waits in its control; anything else shows the edit form.
        if (record && index >= 0) FFocusFieldValue = record->GetValue(index);
        if (record && index >= 0 && !FPendingControls.contains(AControl)) {
            double date = 0;
            const QString edit = DataTable()->Edit_ContentToEditControl(record, index);
            // ReadControl is used for the comparison because it reports an empty date or mask as
            // an empty string. Such a control then equals an empty field and is not written again.
            if (ReadControl(*item, date) != edit) SetControlText(AControl, edit);
        }
        if (const TYClass_LocalizeStrings* help = item->ShortHelpLocalizeStrings())
            FCurrentShortHlp = help->GetUIString(CurrentDataInputLanguage());
    }
    if (OnStatusBarChange) OnStatusBarChange(this);
    UpdateButtonStates();
}

void TQuarvoMaskEditor::ControlFocusOut(QWidget* AControl, Qt::FocusReason AReason)
{
    // A popup (a calendar, a list) or another window takes the focus for a
    // while: the edit goes on.
    if (AReason == Qt::PopupFocusReason || AReason == Qt::ActiveWindowFocusReason) return;
    TYClass_MaskItem_Edit* item = ItemOfControl(AControl);
    if (!item) return;
    // This has to be worked out before FFocusControl is cleared on the next line, or it would come
    // out false each time.
    const bool modified = AControl == FFocusControl && FFocusModified;
    if (AControl == FFocusControl) FFocusControl = nullptr;
    if (FPendingControls.contains(AControl)) {
        if (CommitControl(AControl, true, false) == TCommitResult::Refused) {
            // The focus goes back to the refused value.
            QPointer<QWidget> control(AControl);
            // The focus change is still under way here, and the widget about to receive the focus
            // would win over a direct setFocus(). The zero timer runs once control is back in the
            // event loop. By then the control may be gone, which the QPointer shows, or may have
            // the focus again.
            QTimer::singleShot(0, this, [this, control] {
                if (!control || control->hasFocus() || FDestroying) return;
                QScopedValueRollback<bool> skip(FSkipValidation, true);
                control->setFocus(Qt::OtherFocusReason);
            });
        }
        return;
    }
    // Left unchanged: the display form comes back.
    TYClass_Record* record = CurrentRecord();
    const int index = FieldIndexOf(item);
    // Only a control that was not typed into goes back from the edit form to the display form
    // here.
    if (!modified && record && index >= 0)
        SetControlText(AControl, DataTable()->Edit_ContentToDisplayControl(record, index));
}

bool TQuarvoMaskEditor::FocusItem(TYClass_MaskItem_Edit* AItem, bool AWithValidation)
{
    if (!FInEditMode || !AItem) return false;
    auto* control = qobject_cast<QWidget*>(AItem->EditComponent);
    // False means that the focus was not moved, which includes a control that already has it.
    // Hidden and disabled controls are turned down as well.
    if (!control || !control->isVisible() || !control->isEnabled() || control->hasFocus()) return false;
    // A skip set by a caller further up stays in force: with the flag already true, asking for
    // validation does not switch it off. After the focus has moved, the former value returns.
    QScopedValueRollback<bool> skip(FSkipValidation, FSkipValidation || !AWithValidation);
    control->setFocus(Qt::TabFocusReason);
    return true;
}

TYClass_MaskItem_Edit* TQuarvoMaskEditor::FirstEditableItem(int APage) const
{
    const TYClass_MaskPage* page = MaskPage(APage);
    TYClass_Record* record = CurrentRecord();
    if (!page || !page->FMaskPageAvail || !record) return nullptr;
    const TYClass_Table* table = DataTable();
    // "First" follows the order of the page's item list, and the table and record are fetched once
    // for the whole search.
    for (TYClass_MaskItem_Edit* item : PageEditItems(APage))
        if (item->EditComponent && ItemEditableIn(item, table, record)) return item;
    return nullptr;
}

TYClass_MaskItem_Edit* TQuarvoMaskEditor::NextEditableItem(TYClass_MaskItem_Edit* AFrom, bool AForward) const
{
    const int page = PageOfItem(AFrom);
    const std::vector<TYClass_MaskItem_Edit*>& items = PageEditItems(page);
    const int n = int(items.size());
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
        if (items[size_t(i)] == AFrom) at = i;
    // An item that is not in the page's list has no neighbours, so the search starts at the first
    // editable one.
    if (at < 0) return FirstEditableItem(page);
    TYClass_Record* record = CurrentRecord();
    const TYClass_Table* table = DataTable();
    // Stopping before n keeps the starting item out of the search. When no other item can be
    // edited the result is null, not the item itself.
    for (int step = 1; step < n; ++step) {
        // The remainder is taken twice because it is negative for a negative number in C++. With 5
        // items, going back from index 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last item.
        // Going forward from 4 gives 0.
        TYClass_MaskItem_Edit* item = items[size_t(((at + (AForward ? step : -step)) % n + n) % n)];
        if (item->EditComponent && ItemEditableIn(item, table, record)) return item;
    }
    return nullptr;
}

void TQuarvoMaskEditor::FocusFirstEditEntry()
{
    // A page without an editable item yields null here, which FocusItem accepts and answers with
    // false.
    FocusItem(FirstEditableItem(currentIndex()), false);
}

bool TQuarvoMaskEditor::focusNextPrevChild(bool ANext)
{
    TYClass_MaskItem_Edit* item = FocusedItem();
    // When no edit item has the focus, for instance on a button of the mask, the normal Tab order
    // applies.
    if (!item) return TQuarvoPageControl::focusNextPrevChild(ANext);
    // Tab stays on the page, wrapping; a refused value keeps the focus.
    if (CommitControl(qobject_cast<QWidget*>(item->EditComponent), true, false) == TCommitResult::Refused)
        return true;
    if (TYClass_MaskItem_Edit* target = NextEditableItem(item, ANext)) {
        auto* control = qobject_cast<QWidget*>(target->EditComponent);
        control->setFocus(ANext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // Also true when there is no other editable item: the key counts as handled and the focus
    // stays where it is.
    return true;
}

// ---- Keys ---------------------------------------------------------------------------------------

bool TQuarvoMaskEditor::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // Only objects registered as edit controls pass, which is what allows the static cast below.
    if (FDestroying || !FControlItems.contains(AWatched))
        return TQuarvoPageControl::eventFilter(AWatched, AEvent);
    auto* control = static_cast<QWidget*>(AWatched);
    switch (AEvent->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        // The control's own keys come first, then those of the mask. What neither takes goes on to
        // the control as usual.
        if (ControlKey(control, key)) return true;
        int code = key->key();
        // KeyDown reports through its reference: a code set to 0 means that the key was used and
        // must not reach the control.
        KeyDown(code, key->modifiers());
        if (code == 0) {
            key->accept();
            return true;
        }
        break;
    }
    // The focus events are only observed. They are passed on, so the control still does its own
    // focus handling after this.
    case QEvent::FocusIn: ControlFocusIn(control); break;
    case QEvent::FocusOut: ControlFocusOut(control, static_cast<QFocusEvent*>(AEvent)->reason()); break;
    default: break;
    }
    return TQuarvoPageControl::eventFilter(AWatched, AEvent);
}

bool TQuarvoMaskEditor::ControlKey(QWidget* AControl, QKeyEvent* AEvent)
{
    // Keys with Shift, Ctrl or Alt are left to KeyDown and the control, so Shift+Delete does not
    // clear a field of several codes.
    if (AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    TYClass_MaskItem_Edit* item = ItemOfControl(AControl);
    if (!item) return false;
    switch (AEvent->key()) {
    case Qt::Key_F2:
        // F2 opens whatever the control has to choose from: the dictionary search, the calendar or
        // the list. A control with none of these gives false, and the key goes on.
        if (qobject_cast<TQuarvoButtonEdit*>(AControl)) {
            DictionarySearch(item);
            return true;
        }
        if (auto* date = qobject_cast<TQuarvoCxDateEdit*>(AControl)) {
            date->ShowCalendar();
            return true;
        }
        if (auto* combo = qobject_cast<QComboBox*>(AControl)) {
            combo->showPopup();
            return true;
        }
        return false;
    case Qt::Key_F6:
        if (!qobject_cast<TQuarvoButtonEdit*>(AControl)) return false;
        SEP3Tree(false);
        return true;
    case Qt::Key_Down:
        if (item->SEPDictionary && MaskTextControl(AControl)) {
            InsertCxEditText(static_cast<QLineEdit*>(AControl), QStringLiteral("()"), 1);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        // Several codes shown as long texts are removed as a whole; the key
        // then does what it does.
        if (item->EditFieldDef && item->EditFieldDef->DictionaryInputType() == TVQK_Multi)
            SetFieldContent(item->FieldName(), QString());
        return false;
    default: return false;
    }
}

void TQuarvoMaskEditor::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    const bool ctrl = Shift & Qt::ControlModifier;
    // Tested before the switch, so the configured key has priority: with F3 set as the help key,
    // Ctrl+F3 shows the help and does not reach the syntax check.
    if (ctrl && Key == MaskLongHelpKey()) {
        ShowLongHelp();
        Key = 0;
        return;
    }
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        TYClass_MaskItem_Edit* item = FInEditMode ? FocusedItem() : nullptr;
        auto* control = item ? qobject_cast<QWidget*>(item->EditComponent) : nullptr;
        // A memo needs Enter for its line breaks, so the key is left as it is and goes on to the
        // control.
        if (!control || qobject_cast<QPlainTextEdit*>(control)) return;
        // Cleared before the commit, so that Enter is used up even when the value is refused and
        // the focus stays.
        Key = 0;
        if (CommitControl(control, true, true) == TCommitResult::Refused) return;
        FocusItem(NextEditableItem(item, true), true);
        return;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // With Ctrl the key is not handled here, and keyPressEvent keeps the page control from
        // acting on it.
        if (ctrl) return;
        const bool up = Key == Qt::Key_PageUp;
        Key = 0;
        const int pages = count();
        if (pages == 0) return;
        const int from = currentIndex();
        // The pages wrap at both ends. With 4 pages, Page Up on page 0 gives (0 - 1 + 4) % 4 = 3,
        // and Page Down on page 3 gives 0. Adding the count first keeps the left side from going
        // negative.
        const int to = up ? (from - 1 + pages) % pages : (from + 1) % pages;
        // The page left is checked as for a click on its tab.
        if (to == from || !CanChangePage()) return;
        {
            // CanChangePage has already given its consent, so the flag is set while the page
            // changes to avoid asking a second time.
            QScopedValueRollback<bool> skip(FSkipValidation, true);
            setCurrentIndex(to);
        }
        FocusFirstEditEntry();
        return;
    }
    case Qt::Key_F3:
        CheckSyntax(true);
        Key = 0;
        return;
    default: return;
    }
}

void TQuarvoMaskEditor::keyPressEvent(QKeyEvent* AEvent)
{
    // The page control's own page keys (Ctrl+Tab, Ctrl+Page Up/Down) would
    // change the page without its check: the mask has Page Up and Down.
    const int key = AEvent->key();
    if ((AEvent->modifiers() & Qt::ControlModifier) &&
        (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        // An ignored key event travels on to the parent widget, so a window around the editor can
        // still use these keys.
        AEvent->ignore();
        return;
    }
    TQuarvoPageControl::keyPressEvent(AEvent);
}

void TQuarvoMaskEditor::ShowLongHelp()
{
    // The help belongs to the focused item in edit mode. Without such an item, or with no text in
    // the data input language, nothing opens.
    TYClass_MaskItem_Edit* item = FInEditMode ? FocusedItem() : nullptr;
    if (!item) return;
    const TYClass_LocalizeStrings* help = item->LongHelpLocalizeStrings();
    const QString text = help ? help->GetUIString(CurrentDataInputLanguage()) : QString();
    if (text.isEmpty()) return;
    const QString longName = item->EditFieldDef ? item->EditFieldDef->Field_LocalizedLong() : QString();
    // The title is the localized long name of the field; an item without a field or a long name
    // shows its field name instead.
    ShowMessageDlg(text, longName.isEmpty() ? item->FieldName() : longName, mtInformation);
}
