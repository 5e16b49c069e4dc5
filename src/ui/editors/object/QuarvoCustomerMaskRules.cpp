/*
 * Extends an object editor's input masks with behaviour chosen by the descriptor of the structure
 * being edited: what numbered buttons do, which buttons are enabled, what radio items mean for the
 * record, and how typed coordinates are converted. Each rule first finds its structure and then
 * works on the editor's current record or on the edited object, mostly writing through the editor
 * so that controls and checks follow. Button clicks pass through description, media and customer
 * handling in that order, and the first can stop the rest. Radio choices are kept in record
 * fields, from which the states are derived again when a record is shown. Choosing and opening
 * media files goes through replaceable hooks shared by the whole program.
 */
#include "ui/editors/object/QuarvoCustomerMaskRules.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TObjectLOCRegistry.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/DLG_EditCoord.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cmath>

namespace {

// The main window's code that starts the customer's address method.
constexpr int kCodeCustomerAddresses = 26;
// Field 7 of the two customer layer tables holds the code of radio item 2.
constexpr int kCodedLayerField = 7;
// Read by FELTAbf() through RecordValue(), so a structure with fewer fields yields an empty value
// and hence no lock.
constexpr int kFELTLockField = 44;

bool Is(const QString& AText, const char* ADescriptor)
{
    return AText.compare(QLatin1String(ADescriptor), Qt::CaseInsensitive) == 0;
}

// RadioClick(), RadioStates() and SubLayerEnabled() all depend on this list. A table added here
// also needs its own code in RadioClick(), which gives every table other than VEKTSD the code of
// QUSOSD.
bool IsCodedLayerTable(const QString& AStructure)
{
    return Is(AStructure, "VEKTSD") || Is(AStructure, "QUSOSD");
}

// The hooks used until SetCustomerMaskHooks() replaces them.
TCustomerMaskHooks DesktopHooks()
{
    TCustomerMaskHooks hooks;
    hooks.ChooseMediaFile = [](QWidget* AParent, const QString& AFolder) {
        // "All files (*.*)": any file, whatever its name.
        QString filter = GetResString(1689).section(QLatin1Char('|'), 0, 0);
        if (filter.isEmpty()) filter = QStringLiteral("All files");
        filter = filter.section(QLatin1Char('('), 0, 0).trimmed() + QStringLiteral(" (*)");
        // Links are kept as chosen; CustomerMediaValue() resolves them itself when it compares the
        // file with the folder.
        return QFileDialog::getOpenFileName(AParent, QString(), AFolder, filter, nullptr,
                                            QFileDialog::DontResolveSymlinks);
    };
    hooks.OpenUrl = [](const QUrl& AUrl) { return QDesktopServices::openUrl(AUrl); };
    return hooks;
}

// Made at first use, and the one instance that both the public getter and the setter work on.
TCustomerMaskHooks& Hooks()
{
    static TCustomerMaskHooks hooks = DesktopHooks();
    return hooks;
}

// Visits the items of one kind on all pages, in page order, and passes the page number along.
// Pages without an item list are skipped.
template <typename TItem, typename TVisit>
void ForEachItem(const TQuarvoMaskEditor& AEditor, TVisit AVisit)
{
    for (int p = 0; p < AEditor.MaskPageCount(); ++p) {
        const TYClass_MaskItems* items = AEditor.MaskPage(p)->GetMaskItems();
        for (int i = 0; items && i < items->Count(); ++i)
            if (auto* item = QuarvoCast<TItem>(items->At(i))) AVisit(p, *item);
    }
}

// The enabled edit item of the field on any page, else its first one.
TYClass_MaskItem_Edit* EditItem(const TQuarvoMaskEditor& AEditor, const QString& AField)
{
    TYClass_MaskItem_Edit* first = nullptr;
    for (int p = 0; p < AEditor.MaskPageCount(); ++p)
        for (TYClass_MaskItem_Edit* item : AEditor.PageEditItems(p)) {
            if (item->FieldName().compare(AField, Qt::CaseInsensitive) != 0) continue;
            if (!first) first = item;
            auto* control = qobject_cast<QWidget*>(item->EditComponent);
            if (control && control->isEnabled()) return item;
        }
    return first;
}

// A page number out of range, such as -1 for no current page, counts as a page without the field.
// The callers differ in the case rule, so it is a parameter.
bool PageHasField(const TQuarvoMaskEditor& AEditor, int APage, const QString& AField,
                  Qt::CaseSensitivity ACase)
{
    if (APage < 0 || APage >= AEditor.MaskPageCount()) return false;
    for (const TYClass_MaskItem_Edit* item : AEditor.PageEditItems(APage))
        if (item->FieldName().compare(AField, ACase) == 0) return true;
    return false;
}

// Gives an empty string for a missing record or structure and for an index out of range, so
// callers can pass the -1 of a field that was not found. An empty result therefore does not prove
// that the field exists.
QString RecordValue(const TQuarvoMaskEditor& AEditor, int AIndex)
{
    const TYClass_Record* record = AEditor.CurrentRecord();
    const TYClass_TableStructure* structure = AEditor.EditTableStructure();
    if (!record || !structure || AIndex < 0 || AIndex >= structure->GetFieldDefs()->Count()) return QString();
    return record->GetValue(AIndex);
}

// The general-data mask edits a table of the fields of all general-data
// structures, which names none: its descriptor is the table's.
QString StructureOf(const TQuarvoMaskEditor& AEditor)
{
    const QString descriptor = AEditor.CurrentStructureDescriptor();
    return descriptor.isEmpty() ? AEditor.CurrentTableDescriptor() : descriptor;
}

// Two digits with a leading zero: 3 gives MEDIA03 and 10 gives MEDIA10.
QString MediaField(int ANumber)
{
    return QStringLiteral("MEDIA%1").arg(ANumber, 2, 10, QLatin1Char('0'));
}

QString Fixed2(double AValue)
{
    return FloatToStrFixedPoint(2, AValue);
}

}  // namespace

// The reference is to the shared instance, so it shows later replacements too; whoever wants to
// restore the hooks afterwards has to keep a copy.
const TCustomerMaskHooks& CustomerMaskHooks()
{
    return Hooks();
}

// Replaces both hooks at once. Either may be left empty: without a chooser the media button acts
// as if the user had cancelled, and without an opener it shows the warning.
void SetCustomerMaskHooks(const TCustomerMaskHooks& AHooks)
{
    Hooks() = AHooks;
}

// Turns a stored value into the absolute path of a file to open, or an empty string if there is
// none. With the folder "media\" and the value "a\b.jpg" it looks for media/a/b.jpg.
QString CustomerMediaFile(const QString& ARoot, const QString& AValue)
{
    QString name = AValue.trimmed();
    // Values may hold backslashes, which are not separators on every platform; with slashes the
    // same value works on all of them.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty()) return QString();
    QString root = ARoot.trimmed();
    root.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A relative value names a file below the folder; the folder text and
    // the value are joined with one separator whether or not the folder
    // ends with one.
    const QFileInfo direct(name);
    // An absolute path that does not exist is not searched for elsewhere: filePath() returns an
    // absolute name unchanged, so the check for existence below ends it.
    const QFileInfo info =
        direct.isAbsolute() && direct.exists() ? direct : QFileInfo(QDir(root).filePath(name));
    // Only a document: a program or a desktop entry the opener would start
    // is not opened.
    if (!info.exists() || !info.isFile() || info.isExecutable() ||
        info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return QString();
    return info.absoluteFilePath();
}

// The counterpart of CustomerMediaFile(): shortens a chosen file to its path below the folder, so
// that the folder can move without the values changing. With the folder /data/media,
// /data/media/a/b.jpg becomes a/b.jpg, while /data/media2/b.jpg stays whole, because the
// comparison includes the separator after the folder.
QString CustomerMediaValue(const QString& ARoot, const QString& AFile)
{
    QString root = ARoot.trimmed();
    root.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString folder = root.isEmpty() ? QString() : QFileInfo(root).canonicalFilePath();
    // Both sides are resolved to canonical paths, so links and ".." do not hide that the file lies
    // below the folder. The result is empty for a path that does not exist, and the file is then
    // returned as it was chosen.
    const QString file = QFileInfo(AFile).canonicalFilePath();
    if (!folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/')))
        return file.mid(folder.size() + 1);
    return AFile;
}

// The first item with the number in page order, or null if the mask has none.
TYClass_MaskItem_Radio* TQuarvoCustomerMaskRules::RadioItem(const TQuarvoMaskEditor& Editor, int RadioID)
{
    TYClass_MaskItem_Radio* found = nullptr;
    ForEachItem<TYClass_MaskItem_Radio>(Editor, [&](int, TYClass_MaskItem_Radio& AItem) {
        if (!found && AItem.RadioID() == RadioID) found = &AItem;
    });
    return found;
}

// An item that is missing or has no control counts as not checked, so callers cannot tell these
// cases apart.
bool TQuarvoCustomerMaskRules::RadioChecked(const TQuarvoMaskEditor& Editor, int RadioID)
{
    const TYClass_MaskItem_Radio* item = RadioItem(Editor, RadioID);
    const auto* radio = item ? qobject_cast<const QAbstractButton*>(item->RadioComponent) : nullptr;
    return radio && radio->isChecked();
}

// ---- Button click ---------------------------------------------------------------------------------

bool TQuarvoCustomerMaskRules::GenerateDescription(TQuarvoMaskEditor& Editor, int Number)
{
    if (Number != 1) return true;
    TYClass_QuarvoEditObject* object = Editor.QuarvoObject();
    const TYClass_TableStructure* structure = object->TABLES_FindDataStructure(StructureOf(Editor));
    if (!structure) return true;
    QString name;
    const int index = structure->GenerateDescriptionGetInfo(name);
    if (index == -1) return true;
    TYClass_Record* record = Editor.CurrentRecord();
    if (!record) return false;
    // Two indices are in play: the field's place in its structure and its place in the edited
    // table, found by name because the two can differ. The table's index is preferred, and the
    // structure's serves when the table has no such field.
    const int recordIndex = Editor.DataTable() ? Editor.DataTable()->FindFieldIndex(name) : -1;
    // The user is asked only when a text would be overwritten; an empty field is filled at once.
    if (recordIndex >= 0 && !record->GetValue(recordIndex).isEmpty() &&
        AskMessageDlg(GetResString(3503), GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                      mtConfirmation) != mrYes)
        return false;
    // Generated into the record, then set as the user's input is, so that
    // the controls and the checks follow.
    const int field = recordIndex >= 0 ? recordIndex : index;
    object->TRANSLATE_GenerateDescription(*structure, *record, field, Editor.ActLayerID);
    Editor.UpdateFieldContents({name + QLatin1Char('=') + record->GetValue(field)});
    if (Editor.OnLayerPreview) Editor.OnLayerPreview(&Editor, Editor.DataTable(), -1, Editor.CurrentRecord());
    return true;
}

// Numbers 1 to 10 choose a file for MEDIA01 to MEDIA10, and higher numbers open the file of the
// field ten below: 12 opens MEDIA02. Only a page that has the field MEDIAROOT reacts, so the same
// numbers can mean something else on other pages.
void TQuarvoCustomerMaskRules::MediaButton(TQuarvoMaskEditor& Editor, int Number)
{
    if (!PageHasField(Editor, Editor.currentIndex(), QStringLiteral("MEDIAROOT"), Qt::CaseInsensitive))
        return;
    TYClass_QuarvoEditObject* object = Editor.QuarvoObject();
    const QString root = object->GENDATA_GetFieldContent(QStringLiteral("MEDIAROOT")).trimmed();
    if (Number >= 1 && Number <= 10) {
        // A folder that does not exist is not offered to the dialog, which then starts at its own
        // default place.
        const QString folder = !root.isEmpty() && QFileInfo(root).isDir() ? root : QString();
        const QString file = Hooks().ChooseMediaFile ? Hooks().ChooseMediaFile(&Editor, folder) : QString();
        // Cancelling gives an empty name and leaves the field as it was.
        if (!file.isEmpty())
            Editor.UpdateFieldContents(
                {MediaField(Number) + QLatin1Char('=') + CustomerMediaValue(root, file)});
        return;
    }
    if (Number < 11) return;
    const QString value = object->GENDATA_GetFieldContent(MediaField(Number - 10)).trimmed();
    if (value.isEmpty()) return;
    const QString file = CustomerMediaFile(root, value);
    // One warning covers a file that was not found or is not to be opened, a missing hook and an
    // opener that reports failure; it names the stored value, not the path built from it.
    if (file.isEmpty() || !Hooks().OpenUrl || !Hooks().OpenUrl(QUrl::fromLocalFile(file)))
        ShowMessageDlg(GetResStringFmt(20998, {value}), QString(), mtWarning);
}

// The blocks are independent tests and not alternatives: the one for the coordinate buttons
// depends on a runtime state of the object, the others on the structure, so one click can run more
// than one of them.
void TQuarvoCustomerMaskRules::CustomerButtons(TQuarvoMaskEditor& Editor, int Number)
{
    TYClass_QuarvoEditObject* object = Editor.QuarvoObject();
    const QString structure = StructureOf(Editor);
    QStringList changed;
    if (Is(structure, "MOSNSTV2")) {
        if (Number == 1) PostQuarvoMainMessage(kCodeCustomerAddresses, -1);
        // The dialog is told whether the mask is in edit mode because ButtonStates() leaves this
        // button enabled outside it. The mask is updated only when the dialog reports success.
        if (Number == 2 && ExecuteCoordinateDialog(object, changed, Editor.InEditMode()))
            Editor.UpdateFieldContents(changed);
    }
    // The tests before the dialog call decide whether it opens at all, so the call has to stay
    // last in the condition.
    if ((Is(structure, "VANDOREL") || Is(structure, "OSKWERT")) && Number == 1 &&
        ExecuteCoordinateDialogByTable(object, changed, Editor.InEditMode(), structure))
        Editor.UpdateFieldContents(changed);
    if (object->RUNTIME_LocEditMELTO()) {
        if (Number == 1) {
            // The remembered pair is zeroed before the cascade starts, so that nothing in it can
            // find the former position there.
            object->Runtime.REM_CurrentXCoord = 0;
            object->Runtime.REM_CurrentYCoord = 0;
            Editor.RunFieldChangeCascade(EditItem(Editor, QStringLiteral("XCOORD")));
        } else if (Number == 2) {
            if (Editor.OnCardoShowLocation) Editor.OnCardoShowLocation(&Editor);
        } else if (Number == 3) {
            // An object without a database has no register to read, and the button then does
            // nothing.
            if (TYClass_Database* database = object->GetParentDatabase()) {
                TObjectLOCRegistry registry;
                database->OBJECT_ReadLOCREG(object->ProjectID(), object->ObjectID(), nullptr, QString(),
                                            registry);
                // Both coordinates are set before the cascade runs for XCOORD, so it does not meet
                // a new X beside an old Y. The register's values enter with two decimals: 1234.567
                // goes in as 1234.57.
                Editor.UpdateFieldContents({QStringLiteral("XCOORD=") + Fixed2(registry.XCOORD),
                                            QStringLiteral("YCOORD=") + Fixed2(registry.YCOORD)});
                Editor.RunFieldChangeCascade(EditItem(Editor, QStringLiteral("XCOORD")));
            }
        }
    }
    if (Is(structure, "ZELBVEKT") && Number == 1) {
        // The object's own fields are emptied first and the mask follows, with the coordinates
        // shown as zero and EPSG as empty. The cascades come last, once none of the five fields
        // holds an old value.
        for (const char* field : {"EPSG", "XCOORD", "YCOORD", "XUTM32N", "YUTM32N"})
            object->GENDATA_SetFieldContent(QString::fromLatin1(field), QString(), false, true);
        const QString zero = Fixed2(0);
        Editor.UpdateFieldContents({QStringLiteral("EPSG="), QStringLiteral("XCOORD=") + zero,
                                    QStringLiteral("YCOORD=") + zero, QStringLiteral("XUTM32N=") + zero,
                                    QStringLiteral("YUTM32N=") + zero});
        for (const char* field : {"XCOORD", "YCOORD", "XUTM32N", "YUTM32N"})
            Editor.RunFieldChangeCascade(EditItem(Editor, QString::fromLatin1(field)));
    }
}

// The check for the edited object here is the one the three handlers rely on; they use it without
// testing again. Button 1 may act in more than one of them, and refusing to overwrite a
// description ends the whole click.
void TQuarvoCustomerMaskRules::ButtonClick(TQuarvoMaskEditor& Editor, QAbstractButton& Button, int Number)
{
    Q_UNUSED(Button);
    if (!Editor.QuarvoObject() || Number < 0) return;
    if (!GenerateDescription(Editor, Number)) return;
    MediaButton(Editor, Number);
    CustomerButtons(Editor, Number);
}

// ---- States ---------------------------------------------------------------------------------------

void TQuarvoCustomerMaskRules::ButtonStates(TQuarvoMaskEditor& Editor)
{
    const bool edit = Editor.InEditMode();
    const QString structure = StructureOf(Editor);
    TYClass_QuarvoEditObject* object = Editor.QuarvoObject();
    const TYClass_MaskItem_Edit* focused = Editor.FocusedItem();
    // Needed for button 3 below, which replaces both coordinates and is therefore disabled while
    // the user is in one of them.
    const bool coordinateFocused =
        focused && (Is(focused->FieldName(), "XCOORD") || Is(focused->FieldName(), "YCOORD"));
    // Later rules override earlier ones: the edit mode is the starting value, then the media page,
    // then the structure. Buttons without a control or with a negative number are left as they
    // are.
    ForEachItem<TYClass_MaskItem_Button>(Editor, [&](int APage, TYClass_MaskItem_Button& AItem) {
        auto* button = qobject_cast<QAbstractButton*>(AItem.ButtonComponent);
        if (!button) return;
        const int n = ButtonNumber(*button);
        if (n < 0) return;
        bool enabled = edit;
        // The viewer buttons of a media page work outside edit mode.
        if (PageHasField(Editor, APage, QStringLiteral("MEDIA"), Qt::CaseSensitive) && n > 10) enabled = true;
        if (Is(structure, "MOSNSTV2")) {
            if (!object)
                enabled = false;
            else if (n == 1)
                enabled = edit;
            else if (n == 2)
                enabled = true;
        }
        if (Is(structure, "ZELBSEP3") && n == 1) enabled = edit;
        // Here the object's runtime state decides: without it every numbered button of these masks
        // is disabled, including those the lines above had enabled. With it, button 2 works
        // outside edit mode as well, since showing a location changes nothing in the mask.
        if (Is(structure, "PORVIK") || Is(structure, "ZELBSEP3")) {
            if (object && object->RUNTIME_LocEditMELTO()) {
                if (n == 1) enabled = edit;
                if (n == 2) enabled = true;
                if (n == 3 && coordinateFocused) enabled = false;
            } else {
                enabled = false;
            }
        }
        button->setEnabled(enabled);
    });
}

// Derives the radio items from the record, the reverse of what RadioClick() writes. The base class
// runs last, when the items already have their new state.
void TQuarvoCustomerMaskRules::RadioStates(TQuarvoMaskEditor& Editor)
{
    const QString structure = StructureOf(Editor);
    const auto check = [&](int AID, bool AChecked) {
        if (TYClass_MaskItem_Radio* item = RadioItem(Editor, AID)) item->SetChecked(AChecked);
    };
    if (IsCodedLayerTable(structure) && Editor.ActLayerID == -1) {
        // Any content counts as coded, not just the code that RadioClick() writes. This applies
        // only while no sublayer is active, that is with ActLayerID at -1.
        const bool coded = !RecordValue(Editor, kCodedLayerField).isEmpty();
        check(2, coded);
        check(1, !coded);
    } else if (IsSourceClassObjectType(structure) && Editor.ActLayerID != -1) {
        const TYClass_TableStructure* s = Editor.EditTableStructure();
        // Without a record the layer counts as plotted, which selects item 1. With one, only the
        // value "1" does; "0" and an empty field both select item 2.
        const bool plot = !Editor.CurrentRecord() ||
                          RecordValue(Editor, s ? s->GetPlotLayerFld() : -1) == QLatin1String("1");
        check(1, plot);
        check(2, !plot);
    }
    TQuarvoMaskEditorRules::RadioStates(Editor);
}

void TQuarvoCustomerMaskRules::RadioClick(TQuarvoMaskEditor& Editor, QAbstractButton& Radio)
{
    // The mask's radio items form one group: the item clicked on is the
    // one chosen.
    if (Radio.isChecked())
        ForEachItem<TYClass_MaskItem_Radio>(Editor, [&](int, TYClass_MaskItem_Radio& AItem) {
            auto* other = qobject_cast<QAbstractButton*>(AItem.RadioComponent);
            if (other && other != &Radio) other->setChecked(false);
        });
    const QString structure = StructureOf(Editor);
    TYClass_Record* record = Editor.CurrentRecord();
    if (IsCodedLayerTable(structure)) {
        if (!record) return;
        const QString code = Is(structure, "VEKTSD") ? QStringLiteral("63776") : QStringLiteral("507394");
        // Item 2 writes the table's code and any other choice empties the field.
        record->SetValue(kCodedLayerField, RadioChecked(Editor, 2) ? code : QString());
        // Only a record still in the state it was read in is marked for updating; one in another
        // state keeps it, so that a new record, for example, is not turned into an update.
        if (record->RecordState() == trst_read) record->SetRecordState(trst_update);
        Editor.RefreshFieldControls(kCodedLayerField);
        // SubLayerEnabled() depends on the field just written, so the states have to be worked out
        // again.
        Editor.UpdateEnabledStates();
    } else if (IsSourceClassObjectType(structure)) {
        if (!record) return;
        const TYClass_TableStructure* s = Editor.EditTableStructure();
        const int field = s ? s->GetPlotLayerFld() : -1;
        // A structure without a plot field has nowhere to keep the choice, and the click then
        // leaves the record alone.
        if (field >= 0) {
            record->SetValue(field, RadioChecked(Editor, 1) ? QStringLiteral("1") : QStringLiteral("0"));
            if (record->RecordState() == trst_read) record->SetRecordState(trst_update);
            Editor.RefreshFieldControls(field);
        }
    } else if (IsMELTOGEOObjectType(structure)) {
        // The committed writes run the coordinate rule with the typed pair.
        Editor.CommitItem(EditItem(Editor, QStringLiteral("XCOORD")));
        // Comes after XCOORD, so that the record holds both typed values by the time the cascade
        // for YCOORD runs.
        Editor.CommitItem(EditItem(Editor, QStringLiteral("YCOORD")));
        Editor.RunFieldChangeCascade(EditItem(Editor, QStringLiteral("YCOORD")));
    }
    // The editor fires the layer preview after the click.
}

// A coded main layer takes no sublayers, but once a sublayer is active they stay enabled. In the
// FELT types a code of type 1 or 2 in HBS1 disables them. Without a record nothing speaks against
// them.
bool TQuarvoCustomerMaskRules::SubLayerEnabled(const TQuarvoMaskEditor& Editor) const
{
    const TYClass_Record* record = Editor.CurrentRecord();
    if (!record) return true;
    const QString structure = StructureOf(Editor);
    if (IsCodedLayerTable(structure))
        return Editor.ActLayerID != -1 || RecordValue(Editor, kCodedLayerField).isEmpty();
    if (IsFELTObjectTypeDesc(structure))
        return !record->GetValueHasCodeType(QStringLiteral("HBS1"), 1) &&
               !record->GetValueHasCodeType(QStringLiteral("HBS1"), 2);
    return true;
}

// Any text in the field counts; its value is not looked at.
bool TQuarvoCustomerMaskRules::FELTAbf(const TQuarvoMaskEditor& Editor) const
{
    return IsFELTObjectTypeDesc(StructureOf(Editor)) && Editor.CurrentRecord() &&
           !RecordValue(Editor, kFELTLockField).isEmpty();
}

// Keeps the layer table in step with the general-data page: on the third page of PLENDOVA the
// layer editor will start with PLENVR03. The decision rests on the last general-data mask used, a
// static value, and not on the mask of the editor passed in.
void TQuarvoCustomerMaskRules::PageChanged(TQuarvoMaskEditor& Editor)
{
    const QString& mask = TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_GeneralData];
    const QString number = QString::number(Editor.currentIndex() + 1);
    if (Is(mask, "PLENDOVA"))
        TYClass_InputMaskRegistration::LastUsedLayerTable = QStringLiteral("PLENVR0") + number;
    else if (Is(mask, "MOSNSVST"))
        TYClass_InputMaskRegistration::LastUsedLayerTable = QStringLiteral("MOSNSVV") + number;
}

void TQuarvoCustomerMaskRules::CoordinateRule(TQuarvoMaskEditor& Editor, TYClass_MaskItem_Edit& Item,
                                              bool Typing)
{
    TYClass_QuarvoEditObject* object = Editor.QuarvoObject();
    // Nothing is converted while the user is still typing, as a half-entered number would be taken
    // for a coordinate.
    if (!object || Typing || !IsMELTOGEOObjectType(StructureOf(Editor))) return;
    if (!Is(Item.FieldName(), "XCOORD") && !Is(Item.FieldName(), "YCOORD")) return;
    // Radio item 2 selects 3 and item 3 selects 6; with neither checked the values are taken as
    // already converted and stay as typed. Item 2 wins if both are checked.
    const int strip = RadioChecked(Editor, 2) ? 3 : RadioChecked(Editor, 3) ? 6 : 0;
    if (strip == 0) return;
    // The pair as typed into the mask: the object's own fields may hold a
    // pair converted before, which must not be converted again.
    const TYClass_Table* table = Editor.DataTable();
    const TYClass_Record* record = Editor.CurrentRecord();
    if (!table || !record) return;
    const int xIndex = table->FindFieldIndex(QStringLiteral("XCOORD"));
    const int yIndex = table->FindFieldIndex(QStringLiteral("YCOORD"));
    if (xIndex < 0 || yIndex < 0) return;
    double easting = 0, northing = 0;
    // Both values have to be numbers other than zero, so after entering only one coordinate the
    // rule waits for the other.
    if (!TryStrToFloatPointOut(record->GetValue(xIndex), easting) ||
        !TryStrToFloatPointOut(record->GetValue(yIndex), northing) || easting == 0 || northing == 0)
        return;
    double resultNorthing = 0, resultEasting = 0;
    // Northing comes before easting in the input as well as in the results, the reverse of the X
    // and Y order used elsewhere here; exchanging them would compile without complaint.
    if (!GKDatumTransform(false, strip, 3, northing, easting, resultNorthing, resultEasting)) return;
    // The result goes to the object while the record keeps the typed pair, so running the rule
    // again starts from the same input and gives the same result. Values are rounded to whole
    // numbers: 3456789.6 is stored as 3456790.
    object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, std::round(resultEasting));
    object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, std::round(resultNorthing));
}
