// What acts on one cell or on the grid as a whole: the help texts of a
// field from the view's input mask, the buttons of dictionary, link and
// user cells, the SEP code tree, search, the clipboard of the open editor,
// and the column-header and group-row menus.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"
#include "ui/framework/grid/TQuarvoCxGroupProxy.h"
#include "ui/framework/inputdialogs/TDlgGetName.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

// The hint comes from the item of the input mask that carries the focused field's name. Without a
// mask, a focused field or an item for it, the result is an empty string, so callers need no test
// of their own.
QString TQuarvoCxTableView::GetEditShortHelp() const
{
    TYClass_FieldDef* field = FocusedField();
    if (!FGridMask || !field) return QString();
    TYClass_MaskItem_Edit* item = FGridMask->FindItem_Edit(field->Field_Name());
    return item ? item->ShortHelpLocalizeStrings()->GetUIString() : QString();
}

// Looks the item up the same way as GetEditShortHelp, but shows the long text in a message box. A
// field without a long text opens no box at all.
void TQuarvoCxTableView::ShowLongHelp()
{
    TYClass_FieldDef* field = FocusedField();
    if (!FGridMask || !field) return;
    TYClass_MaskItem_Edit* item = FGridMask->FindItem_Edit(field->Field_Name());
    const QString text = item ? item->LongHelpLocalizeStrings()->GetUIString() : QString();
    if (text.isEmpty()) return;
    // The localized long name is the caption when the grid uses localized strings and the field
    // has one; otherwise the plain long name stands in, so an untranslated field still gets its
    // own caption.
    const QString caption = FParentGrid->UseLocalizeStrings() && !field->Field_LocalizedLong().isEmpty()
                                ? field->Field_LocalizedLong()
                                : field->Field_Long();
    ShowMessageDlg(text, caption, mtInformation);
}

// The grid has no help text itself and passes the question to the view that has the focus. With no
// focused view the text is empty.
QString TQuarvoCxGrid::GetEditShortHelp() const
{
    return FFocusedView ? FFocusedView->GetEditShortHelp() : QString();
}

// ---- The focused cell of an editor --------------------------------------------------------------

bool TQuarvoCxTableView::FocusedCell(TYClass_Record*& ARecord, int& AFieldIndex,
                                     TYClass_FieldDef*& AField) const
{
    // The callers pass uninitialized pointers, so both are set to null before the first return. On
    // false the outputs must not be used: the record may be set while the field is still null.
    ARecord = nullptr;
    AField = nullptr;
    AFieldIndex = FocusedFieldIndex();
    // Outside data edit mode the answer is false even on a valid cell. This one test keeps the
    // editor buttons and the code tree from working on a grid that is merely being viewed.
    if (!FParentGrid->DataEditMode() || AFieldIndex == -1) return false;
    ARecord = FocusedQuarvoRecord();
    TYClass_Table* table = QuarvoTable();
    // A missing table or missing field definitions leave the field null. A true result therefore
    // also means that the view has a table, and the button handlers rely on that.
    AField = table && table->FieldDefs() ? table->FieldDefs()->Field(AFieldIndex) : nullptr;
    return ARecord && AField;
}

// Climbs from the widget with the keyboard focus until it meets a direct child of one of the two
// viewports, which is where item views place their cell editors. The result is null when the focus
// is elsewhere, for example in a dialog or on the table itself.
QWidget* TQuarvoCxTableView::ActiveEditor() const
{
    // The active control, or the editor it is the inner control of.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        for (QTableView* view : {FTableView, FFixedView})
            if (w->parentWidget() == view->viewport() && w != view->viewport()) return w;
    return nullptr;
}

namespace {

// Puts a text into the open editor without writing it to the record; the caller does that. A null
// editor, or one that is not a QLineEdit, is passed over, so the handlers can also run without an
// open editor.
void ShowInEditor(QWidget* AEditor, const QString& AText)
{
    // The text comes from a dialog, not from typing: read-only is lifted for the moment.
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    if (!edit) return;
    // The former state is remembered rather than assumed, so an editor that refused typing before
    // refuses it afterwards too.
    const bool readOnly = edit->isReadOnly();
    edit->setReadOnly(false);
    edit->setText(AText);
    edit->setReadOnly(readOnly);
}

}  // namespace

// Finds out which kind of button the focused cell has and hands over to its handler. The cell is
// taken from the focus of the view and not from AEditor, which serves to read and show text and
// may be null.
void TQuarvoCxTableView::EditorButtonClick(QWidget* AEditor)
{
    TYClass_Record* record;
    int fieldIndex;
    TYClass_FieldDef* field;
    if (!FocusedCell(record, fieldIndex, field)) return;
    // Field indexes count the table's fields and columns count those of the data source, so the
    // index is translated before the column settings are read.
    const int column = FDataSource->ColumnOfField(fieldIndex);
    switch (FDataSource->Columns()[column].Settings.Button) {
    case TQuarvoCxButtonKind::Dictionary: DictionaryButton(AEditor, record, fieldIndex, field); break;
    case TQuarvoCxButtonKind::Link: LinkButton(AEditor, record, field); break;
    case TQuarvoCxButtonKind::User: UserButton(AEditor, record, fieldIndex); break;
    case TQuarvoCxButtonKind::None: break;
    }
}

// The common end of the handlers that write to the record directly. They call BeginRecordEdit
// first, then SetValue, then this method, which marks the record as updated, notes the change and
// has the row repainted.
void TQuarvoCxTableView::CellWrittenByButton(TYClass_Record* ARecord)
{
    ARecord->SetRecordState(trst_update);
    NoteRecordModified(ARecord);
    // The whole row is announced because a button may fill a neighbouring field as well, as
    // LinkButton does. With 4 columns the range is 0 to 3. A record that is not among the rows is
    // still marked, but no signal is sent.
    const int row = FDataSource->RowOf(ARecord);
    if (row >= 0)
        emit FDataSource->dataChanged(FDataSource->index(row, 0),
                                      FDataSource->index(row, std::max(0, FDataSource->columnCount() - 1)));
}

// Runs the dictionary search for the cell and takes over its result in one of two ways: a single
// code goes through the editor and the delegate, while a multiple change is written to the record
// at once.
void TQuarvoCxTableView::DictionaryButton(QWidget* AEditor, TYClass_Record* ARecord, int AFieldIndex,
                                          TYClass_FieldDef* AField)
{
    IQuarvoDictionary* dictionary = AField->DICT_GetDictionary();
    if (!dictionary) return;
    QString descriptor;
    AField->DICT_GetDictDesc(descriptor);
    TYClass_Table* table = QuarvoTable();
    // A dictionary built from this very table is read again before the search.
    if (const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration()) {
        // The registration names the table from which a dictionary is built, if there is one. The
        // comparison ignores case, and a dictionary from another table keeps its loaded content.
        const QString reload = registration->GetDictionary_ReloadTableStructureName(descriptor);
        if (!reload.isEmpty() && reload.compare(table->TableDescriptor(), Qt::CaseInsensitive) == 0) {
            registration->UnLoadDictionary(descriptor);
            table->DICTIONARY_LoadDatabaseDictionary(descriptor);
            // The pointer is fetched anew because the earlier one belongs to the dictionary that
            // was just unloaded. If loading gave no dictionary, the click ends here.
            dictionary = AField->DICT_GetDictionary();
            if (!dictionary) return;
        }
    }
    // The search is a callback of the grid's owner. Without it the button does nothing, though a
    // dictionary of this table has been reloaded by then.
    if (!FParentGrid->QueryDictionaryCode) return;
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    TDictionaryQueryHelper helper;
    // The search gets the text as it stands in the editor, which may not be stored yet; the stored
    // value travels separately in FieldData.
    helper.EditText = TQuarvoCxEditorFactory::EditorText(AEditor);
    // QLineEdit reports -1 as selection start when nothing is selected, so the cursor position is
    // used in that case. With the cursor after "ab" and no selection, the helper gets start 2 and
    // length 0.
    helper.EditSelStart =
        edit ? (edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) : 0;
    helper.EditSelLength = edit ? int(edit->selectedText().size()) : 0;
    helper.InpFldType = AField->DictionaryInputType();
    helper.IsSEPCompatible = false;
    helper.SEPDefWB = 0;
    // The handler fills in the restriction, and its return value plays no part here, unlike in
    // RefreshDictionaryCombo with ARestricted set.
    if (FParentGrid->Events.YGrid_OnDictionaryRestriction)
        FParentGrid->Events.YGrid_OnDictionaryRestriction(this, table, ARecord, AFieldIndex,
                                                          helper.Restriction);
    helper.FieldData = ARecord->GetValue(AFieldIndex);
    // False leaves both the record and the editor text as they were.
    if (!FParentGrid->QueryDictionaryCode(dictionary, helper)) return;
    if (helper.QK_MultiChanged) {
        // Several codes changed at once: the stored value comes back whole.
        BeginRecordEdit(ARecord);
        // FieldData is the complete new cell value, while EditText is merely what the editor
        // shows. That is why this branch stores the one and displays the other.
        ARecord->SetValue(AFieldIndex, helper.FieldData);
        CellWrittenByButton(ARecord);
        ShowInEditor(AEditor, helper.EditText);
    } else {
        ShowInEditor(AEditor, helper.EditText);
        // QLineEdit::setText clears the modified flag. It is set again before the commit so that
        // the new text counts as the user's input.
        if (edit) edit->setModified(true);
        // This path writes through the delegate, as typed text does, so there is no
        // BeginRecordEdit or CellWrittenByButton here.
        FDelegate->CommitEditor(AEditor);
    }
    // The selection comes last because setText drops it and moves the cursor to the end. The
    // search may have changed both numbers in the helper.
    if (edit) edit->setSelection(helper.EditSelStart, helper.EditSelLength);
}

// Lets the owner choose an inventory entry and writes its ID and its text into a pair of fields,
// of which the clicked column need be just one.
void TQuarvoCxTableView::LinkButton(QWidget* AEditor, TYClass_Record* ARecord, TYClass_FieldDef* AField)
{
    if (!FParentGrid->Events.YGrid_OnDefineLink) return;
    // The column decides the direction: INVIDT, in any case, asks for a parent and fills INVID and
    // INVIDT. Any other link column asks for a child and fills LNKINVID and LNKINVIDT.
    const bool parent = AField->Field_Name().compare(QLatin1String("INVIDT"), Qt::CaseInsensitive) == 0;
    QString inventoryID, inventoryText;
    if (!FParentGrid->Events.YGrid_OnDefineLink(this, parent ? ldt_Parent : ldt_Child, inventoryID,
                                                inventoryText))
        return;
    // No null test is needed for the table, since FocusedCell found the field in its definitions.
    TYClass_FieldDefs* defs = QuarvoTable()->FieldDefs();
    const int idField = defs->FindFieldIndex(parent ? QStringLiteral("INVID") : QStringLiteral("LNKINVID"));
    const int textField =
        defs->FindFieldIndex(parent ? QStringLiteral("INVIDT") : QStringLiteral("LNKINVIDT"));
    BeginRecordEdit(ARecord);
    // The two fields are checked separately, so a table that has just one of them still gets that
    // value.
    if (idField >= 0) ARecord->SetValue(idField, inventoryID);
    if (textField >= 0) ARecord->SetValue(textField, inventoryText);
    CellWrittenByButton(ARecord);
    ShowInEditor(AEditor, inventoryText);
}

// The handler receives the stored value in content and changes it there. When it returns false,
// nothing is written and the record does not enter editing.
void TQuarvoCxTableView::UserButton(QWidget* AEditor, TYClass_Record* ARecord, int AFieldIndex)
{
    if (!FParentGrid->Events.YGrid_OnUserBtnContent) return;
    QString content = ARecord->GetValue(AFieldIndex);
    if (!FParentGrid->Events.YGrid_OnUserBtnContent(this, ARecord, AFieldIndex, content)) return;
    BeginRecordEdit(ARecord);
    ARecord->SetValue(AFieldIndex, content);
    CellWrittenByButton(ARecord);
    ShowInEditor(AEditor, content);
    // A handler may have opened a window of its own, so the focus is given back to the editor for
    // further typing.
    if (AEditor) AEditor->setFocus();
}

// Shows the code tree for the text in the editor, stored or not. A cell without a dictionary is
// left silently, while an empty text or a dictionary that is not registered as SEP brings the
// message.
void TQuarvoCxTableView::SEP3Tree(QWidget* AEditor)
{
    TYClass_Record* record;
    int fieldIndex;
    TYClass_FieldDef* field;
    if (!FocusedCell(record, fieldIndex, field)) return;
    IQuarvoDictionary* dictionary = field->DICT_GetDictionary();
    if (!dictionary) return;
    QString descriptor;
    field->DICT_GetDictDesc(descriptor);
    QString text = TQuarvoCxEditorFactory::EditorText(AEditor);
    // Spaces are cut at the end alone, so a cell of blanks counts as empty and "G  " is looked up
    // as "G". Leading spaces stay part of the text.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    // The text is tested first, so an empty cell gives the message whatever its dictionary is.
    if (text.isEmpty() || !registration || !registration->RegistrationItemIsSEP(descriptor)) {
        ShowMessageDlgRes(4049, 4048, mtInformation);
        return;
    }
    if (FParentGrid->ShowSep3CodeTreeDlg) FParentGrid->ShowSep3CodeTreeDlg(dictionary, text);
}

// ---- Search -------------------------------------------------------------------------------------

void TQuarvoCxTableView::SearchFrom(int AStartIndex, const QString& AText)
{
    // The search looks in the focused column and nowhere else. Without a focused field or a table
    // it ends without a message.
    const int fieldIndex = FocusedFieldIndex();
    TYClass_Table* table = QuarvoTable();
    if (fieldIndex < 0 || !table) return;
    const int count = FDataSource->RecordCount();
    // The index counts records of the data source, not rows on the screen, so sorting the view
    // does not change the order of the hits. A negative start is raised to 0.
    for (int i = std::max(0, AStartIndex); i < count; ++i) {
        TYClass_Record* record = FDataSource->RecordAt(i);
        const QString value = record ? record->GetValue(fieldIndex) : QString();
        // Empty values never match. An empty search text, in contrast, is contained in any string
        // and stops at the next visible record that has a value.
        if (value.isEmpty() || !value.contains(AText, Qt::CaseInsensitive)) continue;
        // A match the filter hides is passed over: the focus lands on what is shown.
        if (ViewRowOf(record) < 0) continue;
        SetFocusedQuarvoRecordIndex(i);
        return;
    }
    // There is no wrap to the beginning. The focus stays where it was, so calling again from the
    // same place gives the same message.
    ShowMessageDlg(GetResStringFmt(8833, {AText}), GetResString(1693), mtInformation);
}

// The search runs in the root view even when another view has the focus.
void TQuarvoCxGrid::SearchFrom(int AStartIndex)
{
    FRootView->SearchFrom(AStartIndex, FSearchString);
}

// Asks for the term and searches from the first record, wherever the focus is. The dialog works on
// a copy, so cancelling keeps the former term for Search_Next.
void TQuarvoCxGrid::Search_Start()
{
    QString text = FSearchString;
    bool changed = false;
    if (!InputNameDlg(1693, text, nullptr, false, false, 255, changed)) return;
    FSearchString = text;
    SearchFrom(0);
}

// Continues with the stored term behind the focused record. With record 2 focused it starts at 3;
// with no focus, index -1, it starts at 0.
void TQuarvoCxGrid::Search_Next()
{
    SearchFrom(FRootView->FocusedQuarvoRecordIndex() + 1);
}

// ---- Commands on the open editor ----------------------------------------------------------------

void TQuarvoCxGrid::SEP3Tree()
{
    if (!FDataEditMode || !FFocusedView) return;
    QWidget* editor = FFocusedView->ActiveEditor();
    // The column's editor kind is checked as well as the open editor, so the command has no effect
    // in a plain text cell.
    const int column = FFocusedView->ColumnOfField(FFocusedView->FocusedFieldIndex());
    if (!editor || column < 0 ||
        FFocusedView->QuarvoCxDataSource()->Columns()[column].Settings.Editor != TQuarvoCxEditorKind::Button)
        return;
    FFocusedView->SEP3Tree(editor);
}

// Applies to a QLineEdit with the keyboard focus in a cell. With other editors, with no open
// editor or outside edit mode the command does nothing.
void TQuarvoCxGrid::DoClipCmd(TClipBoardCommand ACmd)
{
    if (!FDataEditMode || !FFocusedView) return;
    auto* edit = qobject_cast<QLineEdit*>(FFocusedView->ActiveEditor());
    if (!edit) return;
    switch (ACmd) {
    case clpcm_Cut: edit->cut(); break;
    case clpcm_Copy: edit->copy(); break;
    case clpcm_Paste: edit->paste(); break;
    }
}

// ---- Menus --------------------------------------------------------------------------------------

QMenu* TQuarvoCxGrid::PrepareHeaderMenu(TQuarvoCxTableView* AView, int AColumn)
{
    if (!FUseBuiltInPopupMenus) return nullptr;
    // The menu is built on the first call and kept; later calls return the same object. What
    // depends on the column or the view is set anew further down, so nothing of that kind belongs
    // in this block.
    if (!FHeaderMenu) {
        FHeaderMenu = new QMenu(this);
        FHeaderMenu->setObjectName(QStringLiteral("HeaderMenu"));
        const auto add = [this](const QString& AName, quint32 AText) {
            QAction* action = FHeaderMenu->addAction(GetResString(AText));
            // The object name is the key by which the rest of the method finds an item. An item
            // added without one would never be connected.
            action->setObjectName(AName);
            return action;
        };
        add(QStringLiteral("SortAscending"), 5133);
        add(QStringLiteral("SortDescending"), 5134);
        add(QStringLiteral("ClearSorting"), 5135);
        FHeaderMenu->addSeparator();
        add(QStringLiteral("GroupByThisField"), 5136);
        add(QStringLiteral("ClearGrouping"), 6020);
        FHeaderMenu->addSeparator();
        add(QStringLiteral("BestFit"), 5141);
        add(QStringLiteral("BestFitAll"), 5142);
        QMenu* footer = FHeaderMenu->addMenu(GetResString(5144));
        footer->menuAction()->setObjectName(QStringLiteral("Summaries"));
        const std::pair<quint32, TQuarvoCxSummaryKind> kinds[] = {
            {5132, TQuarvoCxSummaryKind::None},  {5145, TQuarvoCxSummaryKind::Sum},
            {3501, TQuarvoCxSummaryKind::Min},   {3502, TQuarvoCxSummaryKind::Max},
            {3940, TQuarvoCxSummaryKind::Count}, {5146, TQuarvoCxSummaryKind::Average}};
        for (const auto& [text, kind] : kinds) {
            QAction* action = footer->addAction(GetResString(text));
            // The kind travels in the action's data and is read back when the submenu is
            // connected, so the order of this list can change freely.
            action->setData(int(kind));
        }
    }
    // Both members must be set before the menu opens: the program's own items read them at the
    // moment of the click.
    FHeaderMenuView = AView;
    FHeaderMenuColumn = AColumn;
    // A fixed column is shown by a table view of its own, so the best fit must act on that one.
    QTableView* band = AView->IsFixedColumn(AColumn) ? AView->FixedView() : AView->TableView();
    const auto find = [this](const char* AName) {
        // findChild also searches below the submenu, which is how the "Summaries" action is found
        // although it belongs to the footer menu.
        return FHeaderMenu->findChild<QAction*>(QLatin1String(AName));
    };
    // The program's own items, each put at the top once: they show in the reverse order.
    if (FShowQuarvoMenus && AView->QuarvoTable() && !find("QuarvoSeparator")) {
        const auto top = [this](QAction* AAction) {
            FHeaderMenu->insertAction(FHeaderMenu->actions().value(0), AAction);
        };
        QAction* separator = new QAction(FHeaderMenu);
        separator->setSeparator(true);
        separator->setObjectName(QStringLiteral("QuarvoSeparator"));
        top(separator);
        if (Events.YGrid_OnSearchColumnEvent) {
            QAction* search = new QAction(GetResString(6463) + QStringLiteral("..."), FHeaderMenu);
            search->setObjectName(QStringLiteral("QuarvoMenuSearchCol"));
            connect(search, &QAction::triggered, this, [this] {
                if (FHeaderMenuView) Events.YGrid_OnSearchColumnEvent(FHeaderMenuView);
            });
            top(search);
        }
        QAction* units = new QAction(FHeaderMenu);
        units->setObjectName(QStringLiteral("QuarvoMenuUnits"));
        connect(units, &QAction::triggered, this, [this] {
            if (FHeaderMenuView) FHeaderMenuView->SetHeaderUnits(!FHeaderMenuView->HeaderUnits());
        });
        top(units);
        QAction* names = new QAction(FHeaderMenu);
        names->setObjectName(QStringLiteral("QuarvoMenuLongShort"));
        connect(names, &QAction::triggered, this, [this] {
            if (FHeaderMenuView) FHeaderMenuView->SetHeaderShortNames(!FHeaderMenuView->HeaderShortNames());
        });
        top(names);
        if (FAllowUserEditUnit) {
            QAction* unit = new QAction(GetResString(6317) + QStringLiteral("..."), FHeaderMenu);
            unit->setObjectName(QStringLiteral("QuarvoMenuUCS"));
            connect(unit, &QAction::triggered, this, [this] {
                if (FHeaderMenuView) FHeaderMenuView->SelectUserEditUnit(FHeaderMenuColumn);
            });
            top(unit);
        }
    }
    // Captions and the state of this column, on every opening.
    TYClass_QuarvoCxView* current = AView->UserView()->ViewNeeded();
    // The view object composes the two captions from these settings, so they are handed over
    // before the captions are asked for.
    current->SetShortNamesInHeader(AView->HeaderShortNames());
    current->SetFieldUnitsInHeader(AView->HeaderUnits());
    if (QAction* units = find("QuarvoMenuUnits")) units->setText(current->HeaderUnitsMenuCaption());
    if (QAction* names = find("QuarvoMenuLongShort")) names->setText(current->HeaderNamesMenuCaption());
    if (QAction* unit = find("QuarvoMenuUCS")) {
        TYClass_FieldDef* field =
            AView->QuarvoCxDataSource() ? AView->QuarvoCxDataSource()->FieldOfColumn(AColumn) : nullptr;
        // The field is tested first, so the column settings are not read for a column that has no
        // field.
        const bool isFloat = field && AView->QuarvoCxDataSource()->Columns()[AColumn].Settings.Value ==
                                          TQuarvoCxValueKind::Float;
        unit->setVisible(isFloat && !field->Field_Unit().isEmpty());
    }
    // The standard items act on the column of this opening.
    for (QAction* action : FHeaderMenu->actions())
        disconnect(action, &QAction::triggered, this, nullptr);
    const auto on = [&](const char* AName, std::function<void()> AProc) {
        // An item that was not added is skipped, so the calls below need not know which options
        // are set.
        if (QAction* action = find(AName)) connect(action, &QAction::triggered, this, AProc);
    };
    // The menu outlives the view it was opened for, so the handlers hold a guarded pointer that
    // turns null when the view is destroyed.
    QPointer<TQuarvoCxTableView> view(AView);
    on("SortAscending", [view, AColumn] {
        if (view && view->Proxy()) view->Proxy()->sort(AColumn, Qt::AscendingOrder);
    });
    on("SortDescending", [view, AColumn] {
        if (view && view->Proxy()) view->Proxy()->sort(AColumn, Qt::DescendingOrder);
    });
    on("ClearSorting", [view] {
        // Column -1 stands for no sort column, just as -1 below stands for no group column.
        if (view && view->Proxy()) view->Proxy()->sort(-1);
    });
    on("GroupByThisField", [view, AColumn] {
        if (view) view->SetGroupColumn(AColumn);
    });
    on("ClearGrouping", [view] {
        if (view) view->SetGroupColumn(-1);
    });
    on("BestFit", [band, AColumn] { band->resizeColumnToContents(AColumn); });
    on("BestFitAll", [view] {
        if (view) view->TableView()->resizeColumnsToContents();
    });
    // The reconnection above dropped the program's own items: connect them again.
    on("QuarvoMenuSearchCol", [this] {
        if (FHeaderMenuView && Events.YGrid_OnSearchColumnEvent)
            Events.YGrid_OnSearchColumnEvent(FHeaderMenuView);
    });
    on("QuarvoMenuUnits", [this] {
        if (FHeaderMenuView) FHeaderMenuView->SetHeaderUnits(!FHeaderMenuView->HeaderUnits());
    });
    on("QuarvoMenuLongShort", [this] {
        if (FHeaderMenuView) FHeaderMenuView->SetHeaderShortNames(!FHeaderMenuView->HeaderShortNames());
    });
    on("QuarvoMenuUCS", [this] {
        if (FHeaderMenuView) FHeaderMenuView->SelectUserEditUnit(FHeaderMenuColumn);
    });
    if (QAction* summaries = find("Summaries")) {
        for (QAction* action : summaries->menu()->actions()) {
            // These actions sit in the submenu and are not reached by the loop over the header
            // menu, so they are disconnected here.
            disconnect(action, &QAction::triggered, this, nullptr);
            const auto kind = TQuarvoCxSummaryKind(action->data().toInt());
            connect(action, &QAction::triggered, this, [view, AColumn, kind] {
                if (view) view->Footer()->SetSummary(AColumn, kind);
            });
        }
    }
    return FHeaderMenu;
}

QMenu* TQuarvoCxGrid::PrepareGroupRowMenu(TQuarvoCxTableView* AView, int ARow)
{
    // The menu has a single item, which needs this event. Null tells the caller that there is no
    // menu to show, as it does for a row that is no group row.
    if (!Events.YGrid_OnGroupRowCreateObjectGroup) return nullptr;
    // The cast succeeds when the table currently shows the grouping model; with another model
    // there are no group rows.
    auto* groups = qobject_cast<TQuarvoCxGroupProxy*>(AView->TableView()->model());
    if (!groups || !groups->IsGroupRow(ARow)) return nullptr;
    FGridGroupRowIndex = groups->GroupOfRow(ARow);
    // One grouping level: the caption of the row is the whole caption.
    FGridGroupRowCaption = groups->GroupCaption(FGridGroupRowIndex).simplified();
    if (!FGroupRowMenu) {
        FGroupRowMenu = new QMenu(this);
        QAction* create = FGroupRowMenu->addAction(GetResString(6099));
        create->setObjectName(QStringLiteral("QuarvoMenuCreateObjectGroup"));
        // Connected once is enough here, because the handler reads the group and the view from
        // members that are renewed on each opening.
        connect(create, &QAction::triggered, this, [this] {
            if (Events.YGrid_OnGroupRowCreateObjectGroup)
                Events.YGrid_OnGroupRowCreateObjectGroup(FHeaderMenuView, FGridGroupRowIndex,
                                                         FGridGroupRowCaption);
        });
    }
    // Both menus share this member, so it names the view of the menu prepared last.
    FHeaderMenuView = AView;
    return FGroupRowMenu;
}

// ---- Dictionary combos --------------------------------------------------------------------------

void TQuarvoCxTableView::RefreshDictionaryCombo(TYClass_Record* ARecord, int AColumn, bool ARestricted)
{
    TYClass_FieldDef* field = FDataSource ? FDataSource->FieldOfColumn(AColumn) : nullptr;
    // Columns of another value type are left alone, which lets RefreshDictionaryCombos pass in
    // every column.
    if (!field || FDataSource->Columns()[AColumn].Settings.VType != VDictComboV) return;
    TDictionaryQueryRestriction restriction;
    const auto& event = FParentGrid->Events.YGrid_OnDictionaryRestriction;
    const int fieldIndex = FDataSource->FieldIndexOfColumn(AColumn);
    if (ARestricted) {
        // With ARestricted the list is rebuilt only for a record whose restriction the handler
        // confirms with true. In the other cases the present list stays.
        if (!ARecord || !event || !event(this, QuarvoTable(), ARecord, fieldIndex, restriction)) return;
    } else if (ARecord && event) {
        // Without ARestricted the list is built in any case. The handler may still narrow it, and
        // its return value is not needed.
        event(this, QuarvoTable(), ARecord, fieldIndex, restriction);
    }
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const IQuarvoDictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(field->Field_Dic()) : nullptr;
    if (!dictionary) return;
    const TDictionaryBuildListOptions options = DictionaryBuildListOption(dicblo_AddEmptyEntry) |
                                                DictionaryBuildListOption(dicblo_DefineListLanguage);
    TDictionaryLongItems items;
    dictionary->GetDefaultLongs(items, options, 0, restriction);
    // The validation takes its list without the input category.
    if (!restriction.InputCategory.isEmpty()) {
        restriction.InputCategory.clear();
        dictionary->GetDefaultLongs(items, options, 0, restriction);
    }
    TYClass_FieldValidate* validate =
        field->ValidateOptions() ? field->ValidateOptions() : field->PrepareValidationOptions();
    // The list is kept with the field definition, not with the record, so one list serves the
    // whole column and must be renewed when another record needs a different one.
    validate->SetDictionaryLongItems(items);
}

// Applies the refresh to each column in turn; the single-column method picks out the dictionary
// combos. Without a data source there is nothing to do.
void TQuarvoCxTableView::RefreshDictionaryCombos(TYClass_Record* ARecord, bool ARestricted)
{
    if (!FDataSource) return;
    for (int c = 0; c < FDataSource->columnCount(); ++c)
        RefreshDictionaryCombo(ARecord, c, ARestricted);
}
