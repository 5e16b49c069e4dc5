// The texts of the mask editor: the label macros, the refresh after a
// language change, the dictionary search and the code tree, the spell check,
// the fields set from outside, the hooks of the map preview and the clipboard.
#include "ui/editors/QuarvoMaskEditor.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/editors/QuarvoEditorSettings.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditSpellHook.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace {

// Brings label texts, coded values and outside changes into the controls of the mask, and passes
// commands on to the control with the focus. Label macros are worked out against the current
// record, and a language change rewrites the fixed texts, shows coded fields again and evaluates
// the macro labels last. The dictionary search and the updates from outside meet in
// SetFieldContent, which writes the value first and refreshes the controls of the field
// afterwards. Spell checking works through handlers installed on the controls, which prepare the
// validation data when a check runs. Missing data, a missing dictionary or an uninstalled dialog
// function ends an operation quietly.
QString MaskTextIn(const TYClass_LocalizeStrings* AStrings)
{
    return AStrings ? AStrings->GetUIString(CurrentDataInputLanguage()) : QString();
}

// The depth of a record field in the user's unit system.
QString MaskDepthText(const TYClass_FieldDef* AField, const QString& AStored)
{
    // Without a field definition, or with an empty value, the stored text passes through
    // unchanged. The same happens when the conversion reports failure, so the user sees the stored
    // number instead of nothing.
    if (!AField || AStored.isEmpty()) return AStored;
    QString converted;
    return AField->UnitConvertFromBasic(AStored, FieldAllowUserEditUnit, converted, true,
                                        CurrentUserUnitSystem())
               ? converted
               : AStored;
}

// This overload starts from a number and has no stored text to fall back on, so a missing field
// definition gives an empty text.
QString MaskDepthText(const TYClass_FieldDef* AField, double AValue)
{
    if (!AField) return QString();
    QString converted;
    AField->UnitConvertFromBasicValue(FieldAllowUserEditUnit, CurrentUserUnitSystem(), converted, true,
                                      AValue);
    return converted;
}

}  // namespace

// ---- Label macros -------------------------------------------------------------------------------

void TQuarvoMaskEditor::EvaluateVariableLabels(int APage)
{
    // A negative page means all pages. With five pages, -1 runs from 0 to 4, and a page number of
    // 7 gives the range 7 to 4, which the loop skips. The size is cast to int before 1 is
    // subtracted, because an unsigned zero would wrap round when there are no pages.
    const int first = APage < 0 ? 0 : APage;
    const int last =
        APage < 0 ? int(FPageVarLabels.size()) - 1 : std::min(APage, int(FPageVarLabels.size()) - 1);
    for (int p = first; p <= last; ++p)
        for (TYClass_MaskItem_Label* label : FPageVarLabels[size_t(p)]) {
            auto* control = qobject_cast<TQuarvoLabel*>(label->LabelComponent);
            if (!control) continue;
            // Macros are resolved first and the unit symbol is replaced in the result, so the
            // replacement also sees text that came out of a macro.
            const QString text =
                ReplaceUnitSymbol(*label, EvaluateLabelText(MaskTextIn(label->LabelLocalizeStrings())));
            // A label whose text has not changed is left alone, which matters because this can run
            // for the labels of all pages at once.
            if (control->text() != text) control->setText(text);
        }
}

QString TQuarvoMaskEditor::EvaluateLabelText(const QString& AText) const
{
    if (!FQuarvoObject) return QString();
    static const QStringList macros = {QStringLiteral("$prev$"),      QStringLiteral("$next$"),
                                       QStringLiteral("$mainpetro$"), QStringLiteral("$mainfrom$"),
                                       QStringLiteral("$mainto$"),    QStringLiteral("$subcount$"),
                                       QStringLiteral("$reccount$"),  QStringLiteral("$recidx$")};
    // Only the whole text is a macro of the records.
    const QString lower = AText.trimmed().toLower();
    // " $PREV$ " is matched after trimming and lowering, while "Top: $prev$" is not in the list
    // and goes on to the general translation. This test stands before the check for a current
    // record, so the record count can be shown even when there is no record.
    if (macros.contains(lower)) return MacroValue(lower);
    TYClass_Record* record = CurrentRecord();
    if (!record) return QString();
    // A macro that cannot be translated (a field the table lacks) shows
    // empty, as the record macros without their record do; a label must not
    // show the macro itself to the user.
    try {
        return FQuarvoObject->TRANSLATE_RecordData(
            AText, 0, TransOpt(to_UseInputLanguage) | TransOpt(to_IgnoreUnknownFields), EditTableStructure(),
            record, QString());
    } catch (const std::exception&) {
        return QString();
    }
}

QString TQuarvoMaskEditor::MacroValue(const QString& AMacro) const
{
    const TYClass_Table* table = FQuarvoObject->TABLES_FindTable(FTableDescriptor);
    if (!table) return QString();
    if (AMacro == QLatin1String("$reccount$")) return QString::number(RecordCount());
    // The index counts from zero and the user from one: index 2 is shown as "3".
    if (AMacro == QLatin1String("$recidx$")) return QString::number(FCurrentRecordIndex + 1);
    const TYClass_TableStructure* structure = table->GetTableStructure();
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const int depthTo = structure->GetDepthToFldNr();
    // A structure without this depth field leaves a null pointer here. The neighbour macros test
    // it themselves, and the main depth macros rely on MaskDepthText to turn it into an empty
    // text.
    const TYClass_FieldDef* depthField = depthTo >= 0 ? fields->Field(depthTo) : nullptr;
    const int layerID = structure->GetDepthLayerIDFld();
    const int layerCount = structure->GetDepthLayerCntFld();
    if (AMacro == QLatin1String("$prev$") || AMacro == QLatin1String("$next$")) {
        // The neighbour is looked up within the same layer level as the current record. On the
        // first layer $prev$ asks for index -1, and a lookup without a result leaves the label
        // empty.
        const int index = FCurrentRecordIndex + (AMacro == QLatin1String("$prev$") ? -1 : 1);
        const TYClass_Record* record = table->FindRecord(index, ActLayerID, layerID, layerCount);
        if (!record || !depthField) return QString();
        return MaskDepthText(depthField, record->GetValue(depthTo));
    }
    const bool components = structure->GetDescription()->LayerHasComponents();
    if (AMacro == QLatin1String("$subcount$")) {
        // An ActLayerID of -1 stands for the level of the main layers. A count of components makes
        // sense there alone, and the macros about the main layer further down apply the opposite
        // test.
        if (!components || ActLayerID != -1) return QString();
        const TYClass_Record* main = table->FindRecord(FCurrentRecordIndex, -1, layerID, layerCount);
        // The components of a layer are counted through the layer ID of their main record, not
        // through its position in the table.
        return main ? QString::number(table->GetTypeDependedRecordCount(main->GetValueInt(layerID)))
                    : QString();
    }
    if (!components || ActLayerID == -1) return QString();
    double from = 0, to = 0;
    const QString petro =
        FQuarvoObject->LAYERS_GetMainFromTo(table, ActLayerID, QStringLiteral("PETRO"), from, to);
    if (AMacro == QLatin1String("$mainpetro$")) return petro;
    // Whatever is not $mainfrom$ ends here as the lower depth. A new macro added to the list in
    // EvaluateLabelText therefore needs its own branch above this line.
    return MaskDepthText(depthField, AMacro == QLatin1String("$mainfrom$") ? from : to);
}

// ---- Language -----------------------------------------------------------------------------------

void TQuarvoMaskEditor::LanguageChanged()
{
    // The page index is used for the mask and for the tabs, so it has to stay below both counts.
    for (int p = 0; p < MaskPageCount() && p < count(); ++p) {
        const TYClass_MaskPage* page = MaskPage(p);
        setTabText(p, MaskTextIn(page->GetCaptionLocalizeStrings()));
        const TYClass_MaskItems* items = page->GetMaskItems();
        for (int i = 0; items && i < items->Count(); ++i) {
            TY_Object* item = items->At(i);
            if (auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(item)) {
                if (auto* control = qobject_cast<QAbstractButton*>(radio->RadioComponent))
                    control->setText(MaskTextIn(radio->LabelLocalizeStrings()));
            } else if (auto* button = QuarvoCast<TYClass_MaskItem_Button>(item)) {
                if (auto* control = qobject_cast<QAbstractButton*>(button->ButtonComponent))
                    control->setText(MaskTextIn(button->LabelLocalizeStrings()));
            } else if (auto* label = QuarvoCast<TYClass_MaskItem_Label>(item); label && !label->IsVarText()) {
                if (auto* control = qobject_cast<QLabel*>(label->LabelComponent))
                    control->setText(LabelText(*label).replace(QLatin1Char('\\'), QLatin1Char('\n')));
            }
        }
    }
    TYClass_Record* record = CurrentRecord();
    TYClass_Table* table = DataTable();
    for (const auto& page : FPageEditItems)
        for (TYClass_MaskItem_Edit* item : page) {
            if (!item->EditComponent || !item->EditFieldDef) continue;
            const TVAL_InpFldType input = item->EditFieldDef->DictionaryInputType();
            if (item->ValidationType() == VDictComboV) {
                // The code stays; its text comes in the new language.
                WriteControlToField(item, false);
                RefillDictionaryCombo(*item);
            } else if (input != TVQK_Single && input != TVQK_SingleNorm && input != TVQK_Multi) {
                // Fields with any other input type show the same content in each language and keep
                // their control untouched, including text still being typed.
                continue;
            }
            const int index = FieldIndexOf(item);
            if (record && table && index >= 0)
                SetControlText(qobject_cast<QWidget*>(item->EditComponent),
                               table->Edit_ContentToDisplayControl(record, index));
        }
    // The macro labels follow after the combos have been written back, so they are worked out from
    // the record's current values. The preview comes last for the same reason.
    EvaluateVariableLabels(-1);
    if (record && OnLayerPreview) OnLayerPreview(this, table, -1, record);
}

// ---- Dictionary search and code tree ------------------------------------------------------------

void TQuarvoMaskEditor::DictionarySearch(TYClass_MaskItem_Edit* AItem)
{
    TYClass_FieldDef* field = AItem ? AItem->EditFieldDef : nullptr;
    TYClass_Record* record = CurrentRecord();
    if (!HasData() || !field || !record) return;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    IQuarvoDictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(field->Field_Dic()) : nullptr;
    if (!dictionary) return;
    // A dictionary problem noted on the item is reported in place of the search, since a query
    // could not give a useful result.
    if (!AItem->DictionaryError.isEmpty()) {
        ShowMessageDlg(AItem->DictionaryError, GetResString(1747), mtError);
        return;
    }
    const auto& query = QuarvoDictionaryDialogs().QueryDictionaryCode;
    if (!query) return;
    auto* control = qobject_cast<QWidget*>(AItem->EditComponent);
    auto* edit = qobject_cast<QLineEdit*>(control);
    const int index = FieldIndexOf(AItem);
    const TYClass_TableStructure* structure = EditTableStructure();
    TDictionaryQueryHelper helper;
    // General data is read from the object and other kinds from the current record.
    // SetFieldContent makes the same distinction when the result is written back.
    helper.FieldData = FEdType == MSKEdGeneralData && FQuarvoObject
                           ? FQuarvoObject->GENDATA_GetFieldContent(field->Field_Name())
                           : record->GetValue(index);
    helper.EditText = ControlText(control);
    // With "an" selected in "sand" the helper gets start 1 and length 2. With nothing selected and
    // the cursor at the end it gets 4 and 0. Controls that are not line edits pass 0 for both.
    helper.EditSelStart =
        edit ? (edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) : 0;
    helper.EditSelLength = edit ? int(edit->selectedText().size()) : 0;
    helper.InpFldType = field->DictionaryInputType();
    helper.IsSEPCompatible = structure->IsSEPCompatible(index);
    helper.SEPDefWB = structure->GetSEPDefWB(index);
    helper.Restriction.ClassNodes = UGLClassData;
    if (FQuarvoObject)
        FQuarvoObject->Edit_GetDictionaryRestriction(*record, index, UGLClassData, helper.Restriction);
    // The helper carries values both ways. If the query returns false, nothing has been written
    // yet and the field keeps its content and selection.
    if (!query(dictionary, helper)) return;
    SetFieldContent(field->Field_Name(), helper.FieldData);
    // The control is entered as pending, and as modified if it has the focus, before
    // WriteControlToField runs below. A changed multiple code skips this step.
    if (!helper.QK_MultiChanged && control) {
        FPendingControls.insert(control);
        if (control == FFocusControl) FFocusModified = true;
    }
    // SetFieldContent may have replaced the text, and setting the text of a line edit moves its
    // cursor, so the selection returned by the query is applied afterwards.
    if (edit) edit->setSelection(helper.EditSelStart, helper.EditSelLength);
    WriteControlToField(AItem, false);
    if (OnLayerPreview) OnLayerPreview(this, DataTable(), -1, CurrentRecord());
}

void TQuarvoMaskEditor::SEP3Tree(bool ShowHintMsg)
{
    // Outside edit mode or without a focused item nothing happens at all, not even the hint.
    TYClass_MaskItem_Edit* item = FInEditMode ? FocusedItem() : nullptr;
    if (!item) return;
    const QString text = ControlText(qobject_cast<QWidget*>(item->EditComponent)).trimmed();
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    IQuarvoDictionary* dictionary =
        registration && item->EditFieldDef
            ? registration->GetDictionaryByDescriptor(item->EditFieldDef->Field_Dic())
            : nullptr;
    // The tree needs a dictionary field, some text in the control, a registered dictionary and the
    // item's SEP mark. If one is missing, the hint appears, provided the caller asked for it.
    if (item->ValidationType() == VDictV && !text.isEmpty() && dictionary && item->SEPDictionary) {
        if (const auto& tree = QuarvoDictionaryDialogs().ShowSep3CodeTreeDlg) tree(dictionary, text);
        return;
    }
    if (ShowHintMsg) ShowMessageDlgRes(4049, 4048, mtInformation);
}

// ---- Spell check --------------------------------------------------------------------------------

void TQuarvoMaskEditor::SpellCheckItem(TYClass_MaskItem_Edit* AItem, TQuarvoEditSpellChecker& AChecker)
{
    TYClass_Table* table = DataTable();
    TYClass_TableStructure* structure = EditTableStructure();
    const int index = FieldIndexOf(AItem);
    if (!HasData() || !table || !structure || index < 0) return;
    // The validation data is a member that other checks fill too, so it is emptied before this
    // field is described in it.
    FValidInfo->Clear();
    {
        // This layer table is checked by the SEP 1 rules here (and only here).
        TYClass_TableDescription* description = structure->GetDescription();
        const bool layerData =
            structure->GetStructureDescriptor().compare(QLatin1String("S3SCHDAT"), Qt::CaseInsensitive) == 0;
        // The flag sits in the table description, which is not private to this check. It is raised
        // just while the validation data is prepared and then set back to its earlier value, so
        // code added between must not return early.
        const bool wasSEP1 = description->IsSEP1Compatible();
        if (layerData) description->SetIsSEP1Compatible(true);
        structure->PrepareValidationInfo(index, *FValidInfo);
        if (layerData) description->SetIsSEP1Compatible(wasSEP1);
    }
    // The restriction is filled in after the preparation above and starts with the class nodes,
    // which apply even when there is no current record.
    FValidInfo->InFieldDictionaryRestriction.ClassNodes = UGLClassData;
    if (TYClass_Record* record = CurrentRecord(); FQuarvoObject && record)
        FQuarvoObject->Edit_GetDictionaryRestriction(*record, index, UGLClassData,
                                                     FValidInfo->InFieldDictionaryRestriction);
    table->Edit_SpellFieldContent(AChecker, *FValidInfo);
}

void TQuarvoMaskEditor::SwitchSpellHook(TYClass_MaskItem_Edit& AItem, bool AOn)
{
    TYClass_MaskItem_Edit* item = &AItem;
    // The handler keeps plain pointers to the editor and the item, so it must not stay installed
    // longer than either lives. Switching off hands over an empty handler.
    const TY_EditSpellCheck handler =
        AOn ? TY_EditSpellCheck([this, item](QObject*, TQuarvoEditSpellChecker& AChecker) {
            SpellCheckItem(item, AChecker);
        })
            : TY_EditSpellCheck();
    QObject* control = AItem.EditComponent;
    // The numeric edit takes the handler directly, and an empty one turns checking off. The other
    // controls go through the free function, written with :: because the member of the same name
    // hides it. A combo that is not editable has no line edit and is passed over.
    if (auto* numeric = qobject_cast<TQuarvoCxNumericEdit*>(control)) {
        numeric->SetOnEditSpellCheck(handler);
    } else if (auto* button = qobject_cast<TQuarvoPxButtonEdit*>(control)) {
        ::SpellCheckChanged(AOn, handler, button);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        ::SpellCheckChanged(AOn, handler, combo->lineEdit());
    }
}

void TQuarvoMaskEditor::SpellCheckChanged()
{
    for (const auto& page : FPageEditItems)
        for (TYClass_MaskItem_Edit* item : page)
            if (item->EditComponent && item->EditFieldDef && item->EditFieldDef->SupportSpellChecker())
                SwitchSpellHook(*item, QuarvoSpellCheckSwitch());
}

// ---- Fields set from outside --------------------------------------------------------------------

void TQuarvoMaskEditor::UpdateFieldContents(const QStringList& RefreshList)
{
    if (!FInEditMode || !HasData()) return;
    for (const QString& line : RefreshList) {
        // A line without "=" names the field and empties it.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The split is made at the first "=", so "SOIL=sand=fine" sets SOIL to "sand=fine".
        SetFieldContent(eq < 0 ? line : line.left(eq), eq < 0 ? QString() : line.mid(eq + 1));
    }
}

// Returns the first item that shows the field. Null means that no item shows it or that the editor
// is not in edit mode or has no data, so a null result alone does not tell whether the value was
// stored.
TYClass_MaskItem_Edit* TQuarvoMaskEditor::SetFieldContent(const QString& AFieldName, const QString& AValue)
{
    if (!FInEditMode || !HasData()) return nullptr;
    TYClass_Record* record = CurrentRecord();
    const TYClass_TableStructure* structure = EditTableStructure();
    const int index = structure ? structure->GetFieldDefs()->FindFieldIndex(AFieldName) : -1;
    if (FEdType == MSKEdGeneralData) {
        // General data belongs to the object. The current record is brought into line as well when
        // its table has the field, without comparing the old value first.
        FQuarvoObject->GENDATA_SetFieldContent(AFieldName, AValue, false, true);
        if (record && index >= 0) {
            record->SetValue(index, AValue);
            record->SetRecordState(trst_update);
        }
    } else if (record && index >= 0 && record->GetValue(index) != AValue) {
        record->SetValue(index, AValue);
        record->SetRecordState(trst_update);
    }
    // The controls are refreshed even when the value was equal, which brings a control holding
    // different text back to the stored value.
    if (index >= 0) RefreshFieldControls(index);
    // The map is searched by the upper-case name, so callers may write the field name in any case.
    const QList<TYClass_MaskItem_Edit*> items = FFieldItems.value(AFieldName.toUpper());
    return items.isEmpty() ? nullptr : items.first();
}

// ---- Map preview and clipboard ------------------------------------------------------------------

void TQuarvoMaskEditor::GeometryContentChanged()
{
    // The cascade of the XCOORD item stands in for the whole geometry. A mask without that item,
    // or no mask at all, leaves this without effect.
    if (TYClass_MaskItem_Edit* item =
            FInputMask ? FInputMask->FindItem_Edit(QStringLiteral("XCOORD")) : nullptr)
        RunFieldChangeCascade(item);
}

void TQuarvoMaskEditor::GeometryCheckDataFromEdit()
{
    // Taking the focus away commits the value the control holds.
    TYClass_MaskItem_Edit* item = ItemOfControl(QApplication::focusWidget());
    // Focus is moved to the editor just when the focused widget belongs to an item on the visible
    // page. Focus elsewhere in the program is left where it is.
    if (item && PageOfItem(item) == currentIndex()) setFocus(Qt::OtherFocusReason);
}

void TQuarvoMaskEditor::DoClipCmd(TClipBoardCommand ACommand)
{
    // Without edit mode there is no item, and the casts below then give null. This means that Copy
    // does nothing outside edit mode either.
    TYClass_MaskItem_Edit* item = FInEditMode ? FocusedItem() : nullptr;
    QObject* control = item ? item->EditComponent : nullptr;
    auto* line = qobject_cast<QLineEdit*>(control);
    // An editable combo lends its inner line edit to the clipboard commands. One that is not
    // editable has none, and the command falls through without effect.
    if (auto* combo = qobject_cast<QComboBox*>(control)) line = combo->lineEdit();
    if (line) {
        switch (ACommand) {
        case clpcm_Cut: line->cut(); break;
        case clpcm_Copy: line->copy(); break;
        case clpcm_Paste: line->paste(); break;
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        switch (ACommand) {
        case clpcm_Cut: memo->cut(); break;
        case clpcm_Copy: memo->copy(); break;
        case clpcm_Paste: memo->paste(); break;
        }
    }
}
