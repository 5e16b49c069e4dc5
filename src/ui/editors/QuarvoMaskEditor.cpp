/*
 * Builds a page control from a mask and edits one record at a time through its controls, with a
 * rules object that reacts to clicks and page changes. Initalize stores the object, edit kind,
 * mask and table name, then PrepareEditTable picks the table and ties the mask items to field
 * definitions, and CreateTabs turns the items into widgets by means of those ties. General data
 * and single records use the editor's own runtime table, the other kinds a table of the object.
 * The mask items point to their controls, and the destructor clears these pointers before the
 * pages go.
 */
#include "ui/editors/QuarvoMaskEditor.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/editors/QuarvoEditorSettings.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

// The tab bar of the mask editor: a page change by the mouse, the keyboard
// or the wheel asks the editor first (the page check of the page left).
class TQuarvoMaskTabBar : public QTabBar {
public:
    explicit TQuarvoMaskTabBar(TQuarvoMaskEditor* AEditor) : QTabBar(AEditor), FEditor(AEditor) {}

protected:
    // Only a left click on another tab asks the editor. A click on the current tab, or beside the
    // tabs where tabAt gives -1, runs no page check. A refused press is accepted here, so the base
    // class never sees it and the page stays.
    void mousePressEvent(QMouseEvent* AEvent) override
    {
        const int tab = tabAt(AEvent->position().toPoint());
        if (AEvent->button() == Qt::LeftButton && tab >= 0 && tab != currentIndex() &&
            !FEditor->CanChangePage()) {
            AEvent->accept();
            return;
        }
        QTabBar::mousePressEvent(AEvent);
    }
    // The editor is asked for each key that reaches the bar. Accepting a refused key also keeps it
    // from travelling on to the parent widget.
    void keyPressEvent(QKeyEvent* AEvent) override
    {
        if (!FEditor->CanChangePage()) {
            AEvent->accept();
            return;
        }
        QTabBar::keyPressEvent(AEvent);
    }
    // A refused wheel turn is accepted for the same reason: left unaccepted, it would go on to the
    // parent, which might scroll.
    void wheelEvent(QWheelEvent* AEvent) override
    {
        if (!FEditor->CanChangePage()) {
            AEvent->accept();
            return;
        }
        QTabBar::wheelEvent(AEvent);
    }

private:
    // Not owned: the editor is the Qt parent of the bar.
    TQuarvoMaskEditor* FEditor;
};

namespace {

// The controls of an item carry it in this property too, so that other code
// that holds only the control (the hosts' key handlers) finds it.
constexpr const char* kMaskItemProperty = "quarvoMaskItem";

TQuarvoEditCharCase MaskEditCharCase(TMaskItem_Edit_CharCase ACase)
{
    switch (ACase) {
    case miechc_Lowercase: return ecLowerCase;
    case miechc_Uppercase: return ecUpperCase;
    case miechc_Normal: break;
    }
    return ecNormal;
}

// The frame is lowered beneath its siblings on the sheet, so a label or control in the same place
// stays visible and clickable. The parent owns it.
QFrame* MaskBevel(QWidget* AParent, const QRect& ARect, QFrame::Shape AShape, QFrame::Shadow AShadow)
{
    auto* bevel = new TQuarvoBevel(AParent);
    bevel->setFrameShape(AShape);
    bevel->setFrameShadow(AShadow);
    bevel->setGeometry(ARect);
    bevel->lower();
    return bevel;
}

// An item without a position gives an empty rectangle.
QRect MaskItemRect(const TYClass_MaskItem_Basic& AItem)
{
    const TYClass_MaskItem_Position* p = AItem.GetPosition();
    return p ? QRect(p->Left(), p->Top(), p->Width(), p->Height()) : QRect();
}

// Mask texts follow the data input language; an item without strings gives an empty text.
QString MaskLocalized(const TYClass_LocalizeStrings* AStrings)
{
    return AStrings ? AStrings->GetUIString(CurrentDataInputLanguage()) : QString();
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

TQuarvoMaskEditor::TQuarvoMaskEditor(QWidget* AOwner)
    : TQuarvoPageControl(AOwner), FValidInfo(std::make_unique<TTY_ValidInfo>()),
      FRules(std::make_unique<TQuarvoMaskEditorRules>()), FTabBar(new TQuarvoMaskTabBar(this))
{
    setObjectName(QStringLiteral("QuarvoMaskEditor"));
    // The tab bar must be in place before the first page.
    setTabBar(FTabBar);
    // No tab stop: the focus moves between the edit controls only (the page
    // control hands its policy to its tab bar, so the bar's comes after).
    setFocusPolicy(Qt::ClickFocus);
    FTabBar->setFocusPolicy(Qt::NoFocus);
    setFont(MaskFont(8));
    FGeometry = MaskGeometry(false, 8);
    // Adding the first page and deleting pages also emit currentChanged. The two flags keep the
    // rules from being told of pages that are still being built or already going.
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!FInCreateTabs && !FDestroying) FRules->PageChanged(*this);
    });
}

TQuarvoMaskEditor::~TQuarvoMaskEditor()
{
    // The page is read before the pages are deleted, as currentIndex is -1 afterwards. An editor
    // without pages leaves the remembered page untouched.
    if (FEdType == MSKEdGeneralData && FInputMask && count() > 0)
        TYClass_InputMaskRegistration::LastGeneralDataPage = currentIndex();
    FDestroying = true;
    // Without its filters the editor no longer receives events that the controls send while they
    // are being deleted.
    for (auto it = FControlItems.cbegin(); it != FControlItems.cend(); ++it)
        const_cast<QObject*>(it.key())->removeEventFilter(this);
    FControlItems.clear();
    // The controls go with their pages now, while the items can still be
    // told that their controls are gone.
    if (FInputMask) {
        for (int p = 0; p < MaskPageCount(); ++p) {
            const TYClass_MaskItems* items = MaskPage(p)->GetMaskItems();
            for (int i = 0; items && i < items->Count(); ++i) {
                TY_Object* item = items->At(i);
                if (auto* edit = QuarvoCast<TYClass_MaskItem_Edit>(item)) edit->EditComponent = nullptr;
                if (auto* label = QuarvoCast<TYClass_MaskItem_Label>(item)) label->LabelComponent = nullptr;
                if (auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(item)) radio->RadioComponent = nullptr;
                if (auto* button = QuarvoCast<TYClass_MaskItem_Button>(item))
                    button->ButtonComponent = nullptr;
            }
        }
    }
    // Deleting a page widget also takes it out of the tab widget, so count() falls by one each
    // turn and the loop ends.
    while (count() > 0)
        delete widget(0);
    FQuarvoObject = nullptr;
    // This has to happen in the destructor's body: the editor's table is released with the members
    // afterwards, and the record's parent would then point to freed table data.
    RestoreAttributeRecord();
}

void TQuarvoMaskEditor::SetRules(std::unique_ptr<TQuarvoMaskEditorRules> ARules)
{
    // Null brings back the default rules, so FRules is never empty and its callers need no test.
    FRules = ARules ? std::move(ARules) : std::make_unique<TQuarvoMaskEditorRules>();
}

// Without a mask the font size is 8 and no pages are made. The object may be null for the
// single-record kinds, which take their data from the attribute record.
void TQuarvoMaskEditor::Initalize(TYClass_QuarvoEditObject* AObject, TTITEdType AEdType, bool AllowEdit,
                                  TYClass_Mask* AMask, const QString& ATableDescriptor)
{
    const int fontSize = AMask ? AMask->GetMaskFontSize() : 8;
    setFont(MaskFont(fontSize));
    FGeometry = MaskGeometry(AMask && AMask->GetShouldScale(), fontSize);
    FQuarvoObject = AObject;
    FEdType = AEdType;
    FInEditMode = AllowEdit;
    FInputMask = AMask;
    FTableDescriptor = ATableDescriptor;
    PrepareEditTable();
    CreateTabs();
}

TQuarvoMaskEditor* TQuarvoMaskEditor::CreateQuarvoPanelDS(QWidget* AOwner, bool WithSetFocus, bool AllowEdit,
                                                          TYClass_Mask* AMask,
                                                          const QString& ATableDescriptor,
                                                          TYClass_Record* ARecord,
                                                          TYClass_TableStructure* AStructure)
{
    auto* editor = new TQuarvoMaskEditor(AOwner);
    // The owner stays hidden while the pages are built.
    const bool ownerVisible = AOwner && AOwner->isVisible();
    if (ownerVisible) AOwner->hide();
    try {
        // The record and the structure must be set before Initalize, because PrepareEditTable
        // reads both.
        editor->FAttributeRecord = ARecord;
        editor->FSpecialStructure = AStructure;
        editor->Initalize(nullptr, MSKEdSingleRecord, AllowEdit, AMask, ATableDescriptor);
    } catch (...) {
        // Deleting the editor also gives the record its own parent back, so a failed build leaves
        // the record as it was. The owner is shown again before the error goes on.
        delete editor;
        if (ownerVisible) AOwner->show();
        throw;
    }
    int vRange = 0, hRange = 0;
    if (AOwner) editor->DoResize(AOwner->width(), AOwner->height(), vRange, hRange);
    if (ownerVisible) AOwner->show();
    editor->show();
    // The focus is set only if the caller wants it and editing is allowed.
    editor->ShowData(WithSetFocus && AllowEdit);
    return editor;
}

TQuarvoMaskEditor* TQuarvoMaskEditor::CreateQuarvoPanelDS(QWidget* AOwner, bool WithSetFocus, bool AllowEdit,
                                                          TYClass_Record* ARecord)
{
    // The table is found by going up the record's parents. A record outside a table gives an empty
    // descriptor, with which the mask is then looked up.
    auto* table =
        ARecord ? QuarvoCast<TYClass_Table>(ARecord->GetParentClass(TYClass_Table::QClass)) : nullptr;
    const QString descriptor = table ? table->TableDescriptor() : QString();
    TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration();
    TYClass_Mask* mask = registration ? registration->LoadQuarvoMask(descriptor) : nullptr;
    // The error comes before an editor exists, so nothing has to be undone for the record.
    if (!mask) throw EQuarvoError::CreateRes(2750);
    return CreateQuarvoPanelDS(AOwner, WithSetFocus, AllowEdit, mask, descriptor, ARecord,
                               table ? table->GetTableStructure() : nullptr);
}

void TQuarvoMaskEditor::PrepareEditTable()
{
    FMaskEditTable = TY_Quarvo::CreateRuntime<TYClass_Table>();
    if (FEdType == MSKEdGeneralData && FQuarvoObject) {
        // The structure is filled before the record is appended, since the record's values are
        // laid out by its fields. The record appended here is the one CurrentRecord returns as
        // number 0.
        FQuarvoObject->GENDATA_BuildTableStructure(*FMaskEditTable->GetTableStructure());
        // The combined fields are general data: their record checks are those
        // of a general-data table (the name, the dates).
        FMaskEditTable->GetTableStructure()->GetDescription()->SetTab_Type(1);
        TYClass_Record* record = FMaskEditTable->AppendRecord();
        FQuarvoObject->GENDATA_BuildRecord(*FMaskEditTable, *record);
    } else if (FEdType == MSKEdSingleRecord || FEdType == MSKEdGroundDescription) {
        if (FSpecialStructure) FMaskEditTable->GetTableStructure()->AssignClass(FSpecialStructure);
        if (FAttributeRecord) {
            // The record reads its field definitions through the table above
            // it: while the editor lives that is the editor's copy. Its own
            // parent comes back when the editor goes.
            FAttributeRecordParent = FAttributeRecord->ParentQuarvo;
            FAttributeRecord->ParentQuarvo = FMaskEditTable->TableData();
        }
    }
    if (TYClass_Table* table = DataTable()) {
        // The table may outlive the editor (an object's table).
        QPointer<TQuarvoMaskEditor> self(this);
        // The handler stays on the table after the editor is gone; the QPointer is null by then
        // and the handler does nothing.
        table->OnGetExtendedValidationInfo = [self](TYClass_Table* ATable, TYClass_Record* ARecord,
                                                    TTY_ValidInfo& AValidInfo) {
            if (self) self->ExtendedValidationInfo(ATable, ARecord, AValidInfo);
        };
    }
    TYClass_TableStructure* structure = EditTableStructure();
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    // The field indexes once: every look-up by item is then constant.
    QHash<const TYClass_FieldDef*, int> fieldIndexes;
    const TYClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    for (int i = 0; fields && i < fields->Count(); ++i)
        fieldIndexes.insert(fields->Field(i), i);
    FItemFieldIndexes.clear();
    for (int p = 0; p < MaskPageCount(); ++p) {
        TYClass_MaskPage* page = MaskPage(p);
        page->CreateEditInfo(structure);
        for (auto e = page->GetEnumerator(); e.MoveNext();) {
            TYClass_MaskItem_Edit* item = e.GetCurrent();
            // An item whose field the structure lacks gets no index and is later drawn as a frame.
            if (item->EditFieldDef)
                FItemFieldIndexes.insert(item, fieldIndexes.value(item->EditFieldDef, -1));
            page->PrepareValidationOptions(structure, item);
            // The items belong to the mask and can outlive an editor, so the error and the flag
            // left by an earlier one are cleared before they are worked out again.
            item->DictionaryError.clear();
            item->SEPDictionary = false;
            const TYClass_FieldDef* field = item->EditFieldDef;
            // A dictionary name that starts with @ is not looked up in the registration, so such a
            // field gets neither an error nor the SEP flag.
            if (!field || !field->IsDicField() || field->Field_Dic().startsWith(QLatin1Char('@'))) continue;
            const QString descriptor = field->Field_Dic();
            // A missing registration counts like an unusable dictionary. The registration's own
            // load error is preferred; if it is empty, message 1745 with the descriptor is used.
            // CreateEditControl shows the text as the control's tool tip.
            if (!registration || !registration->CanUseDictionary(descriptor)) {
                const QString loadError =
                    registration ? registration->DatabaseLoadError(descriptor) : QString();
                item->DictionaryError = loadError.isEmpty() ? GetResStringFmt(1745, {descriptor}) : loadError;
            } else {
                item->SEPDictionary = registration->RegistrationItemIsSEP(descriptor);
            }
        }
    }
    if (FQuarvoObject && structure && FQuarvoObject->RUNTIME_LocEditMELTO())
        structure->GetFieldDefs()->PrepareMELTOValidateImmediateChange();
}

// The old parent comes back only while the record still hangs under the editor's table; a parent
// set by others in the meantime is kept. A second call does nothing, as the record pointer is
// cleared.
void TQuarvoMaskEditor::RestoreAttributeRecord()
{
    if (!FAttributeRecord) return;
    if (FMaskEditTable && FAttributeRecord->ParentQuarvo == FMaskEditTable->TableData())
        FAttributeRecord->ParentQuarvo = FAttributeRecordParent;
    FAttributeRecord = nullptr;
}

// While FLayerBounds.Depth is above 0 the bounds are worked out once and reused. For a layer from
// 1.5 to 3.0 the first call at depth 1 asks the object and stores {1, true, 1.5, 3.0}; the next
// call answers from that. At depth 0 nothing is stored and each call asks again.
void TQuarvoMaskEditor::LayerBounds(double& ATop, double& ABottom)
{
    ATop = ABottom = 0;
    if (FLayerBounds.Depth > 0 && FLayerBounds.Valid) {
        ATop = FLayerBounds.Top;
        ABottom = FLayerBounds.Bottom;
        return;
    }
    TYClass_Record* current = CurrentRecord();
    // For other edit kinds, or without an object or record, both bounds stay 0.
    if (FEdType == MSKEdLayers && FQuarvoObject && current)
        FQuarvoObject->LAYERS_GetLayerBegEnd(FTableDescriptor, current, ATop, ABottom);
    if (FLayerBounds.Depth > 0) FLayerBounds = {FLayerBounds.Depth, true, ATop, ABottom};
}

// Called back by the table during validation to supply what the table cannot know: the bounds of
// the layer, whether a sublayer is being edited (ActLayerID other than -1) and the dictionary
// restriction.
void TQuarvoMaskEditor::ExtendedValidationInfo(TYClass_Table* ATable, TYClass_Record* ARecord,
                                               TTY_ValidInfo& AValidInfo)
{
    double top = 0, bottom = 0;
    LayerBounds(top, bottom);
    AValidInfo.InLayerTop = top;
    AValidInfo.InLayerBottom = bottom;
    AValidInfo.InLayerSubLayer = ActLayerID != -1;
    // Only a coded field has a restriction to ask for.
    const TYClass_FieldDefs* fields =
        ATable && ATable->GetTableStructure() ? ATable->GetTableStructure()->GetFieldDefs() : nullptr;
    const TYClass_FieldDef* field = fields ? fields->Field(AValidInfo.InFieldIndex) : nullptr;
    if (FQuarvoObject && ARecord && field && field->IsDicField())
        FQuarvoObject->Edit_GetDictionaryRestriction(*ARecord, AValidInfo.InFieldIndex, UGLClassData,
                                                     AValidInfo.InFieldDictionaryRestriction);
}

TYClass_MaskPage* TQuarvoMaskEditor::MaskPage(int AIndex) const
{
    const TYClass_MaskPages* pages = FInputMask ? FInputMask->GetMaskPages() : nullptr;
    return pages ? pages->Page(AIndex) : nullptr;
}

// Without a mask the count is 0, so the loops over the pages do nothing and never ask for a page.
int TQuarvoMaskEditor::MaskPageCount() const
{
    const TYClass_MaskPages* pages = FInputMask ? FInputMask->GetMaskPages() : nullptr;
    return pages ? pages->Count() : 0;
}

// A page number out of range gives a static empty list, so the returned reference is valid in
// every case. With two pages, -1 and 2 both give the empty list.
const std::vector<TYClass_MaskItem_Edit*>& TQuarvoMaskEditor::PageEditItems(int APage) const
{
    static const std::vector<TYClass_MaskItem_Edit*> none;
    return APage >= 0 && APage < int(FPageEditItems.size()) ? FPageEditItems[size_t(APage)] : none;
}

// Gives -1 for an item that was not placed on a page by this editor.
int TQuarvoMaskEditor::PageOfItem(const TYClass_MaskItem_Basic* AItem) const
{
    return FItemPages.value(AItem, -1);
}

void TQuarvoMaskEditor::CreateTabs()
{
    // The guard puts the flag back even when building a page throws.
    QScopedValueRollback<bool> building(FInCreateTabs, true);
    const int pages = MaskPageCount();
    // The lists get one entry per page before the loop, because the two creation methods index
    // them by page number.
    FPageEditItems.assign(size_t(pages), {});
    FPageVarLabels.assign(size_t(pages), {});
    for (int p = 0; p < pages; ++p) {
        TYClass_MaskPage* page = MaskPage(p);
        TQuarvoTabSheet* sheet = AddPage(MaskLocalized(page->GetCaptionLocalizeStrings()));
        sheet->BeginUpdate();
        CreateStaticItems(p, *page, *sheet);
        sheet->EndUpdate();
        sheet->BeginUpdate();
        CreateEditControls(p, *page, *sheet);
        sheet->EndUpdate();
    }
    // This still runs under the building flag, so the rules hear nothing of the first page.
    if (pages > 0) setCurrentIndex(0);
}

QString TQuarvoMaskEditor::LabelText(const TYClass_MaskItem_Label& AItem) const
{
    QString text = MaskLocalized(AItem.LabelLocalizeStrings());
    return ReplaceUnitSymbol(AItem, text);
}

// Only the marker itself is replaced, at each place it occurs: with the symbol m, "Depth to
// [$%U$]" becomes "Depth to [m]". If the label names no field, or one the structure lacks, the
// text keeps its marker.
QString TQuarvoMaskEditor::ReplaceUnitSymbol(const TYClass_MaskItem_Label& AItem, QString AText) const
{
    if (!AText.contains(QLatin1String("$%U$"))) return AText;
    const TYClass_TableStructure* structure = EditTableStructure();
    const TYClass_FieldDef* field = structure && !AItem.Field_Name().isEmpty()
                                        ? structure->GetFieldDefs()->FindFieldDef(AItem.Field_Name())
                                        : nullptr;
    if (!field) return AText;
    AText.replace(QLatin1String("$%U$"),
                  field->GetFieldUnitSymbol(FieldAllowUserEditUnit, CurrentUserUnitSystem(),
                                            CurrentDataInputLanguage(), BuildLocalizeDataInputString));
    return AText;
}

void TQuarvoMaskEditor::CreateStaticItems(int APageIndex, TYClass_MaskPage& APage, TQuarvoTabSheet& ASheet)
{
    const TYClass_MaskItems* items = APage.GetMaskItems();
    const int fontSize = FInputMask->GetMaskFontSize();
    for (int i = 0; items && i < items->Count(); ++i) {
        TYClass_MaskItem_Basic* item = items->Item(i);
        if (!item) continue;
        // The page is noted for each item, whatever its kind, so that PageOfItem can answer for
        // labels and buttons too.
        FItemPages.insert(item, APageIndex);
        const QRect r = MaskItemRect(*item);
        if (QuarvoCast<TYClass_MaskItem_Bevel>(item)) {
            MaskBevel(&ASheet, MaskScaledRect(FGeometry, r), QFrame::Box, QFrame::Sunken);
        } else if (auto* label = QuarvoCast<TYClass_MaskItem_Label>(item)) {
            // The border is a separate frame behind the label: 0 means none, 1 a sunken one and
            // any other value a raised one. It takes the item's full rectangle, while the label
            // gets its own from MaskLabelRect.
            if (label->Border() != 0)
                MaskBevel(&ASheet, MaskScaledRect(FGeometry, r), QFrame::Panel,
                          label->Border() == 1 ? QFrame::Sunken : QFrame::Raised);
            auto* control = new TQuarvoLabel(&ASheet);
            // The name holds the page and the item's place in it: item 3 of page 0 is "L03S".
            control->setObjectName(QStringLiteral("L%1%2S").arg(APageIndex).arg(i));
            const TYClass_Font* font = label->Font();
            control->SetMaskEditStyles(QStringLiteral("Tahoma"), fontSize,
                                       font ? QuarvoColorFromTColor(font->FontColor()) : QColor(Qt::black));
            control->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            if (font)
                control->SetFontClassAlignment(font->TextAlignLeft(), font->TextAlignCenter(),
                                               font->TextAlignRight());
            QString text = LabelText(*label);
            // A backslash in a mask text stands for a line break. It is looked for before setText
            // below, because replace changes the text in place and no backslash would be left to
            // find.
            const bool twoLines = text.contains(QLatin1Char('\\'));
            control->setWordWrap(label->IsVarText());
            control->setGeometry(MaskLabelRect(FGeometry, r, label->IsVarText(), twoLines));
            control->setText(text.replace(QLatin1Char('\\'), QLatin1Char('\n')));
            label->LabelComponent = control;
            // Labels with variable text are also listed by page, so they can be reached without
            // going through all items.
            if (label->IsVarText()) FPageVarLabels[size_t(APageIndex)].push_back(label);
        } else if (auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(item)) {
            auto* control = new TQuarvoRadioButton(&ASheet);
            control->setObjectName(QStringLiteral("R%1").arg(radio->RadioID()));
            control->setFont(MaskFont(fontSize));
            control->setGeometry(MaskRadioRect(FGeometry, r));
            control->setText(MaskLocalized(radio->LabelLocalizeStrings()));
            // The states are the rules' (several items may be checked).
            control->setAutoExclusive(false);
            control->setChecked(radio->Checked());
            control->setEnabled(FInEditMode);
            connect(control, &QAbstractButton::clicked, this, [this, control] {
                // The rule runs first and the record is fetched after it, so the preview gets the
                // data as the rule left it.
                FRules->RadioClick(*this, *control);
                if (TYClass_Record* record = CurrentRecord(); record && OnLayerPreview)
                    OnLayerPreview(this, DataTable(), -1, record);
            });
            radio->RadioComponent = control;
        } else if (auto* button = QuarvoCast<TYClass_MaskItem_Button>(item)) {
            auto* control = new QPushButton(&ASheet);
            control->setObjectName(QStringLiteral("B%1").arg(button->ButtonID()));
            control->setFont(MaskFont(fontSize));
            control->setGeometry(MaskButtonRect(FGeometry, r));
            control->setText(MaskLocalized(button->LabelLocalizeStrings()));
            control->setEnabled(FInEditMode);
            // In a dialog an auto-default button could be triggered by Enter while the user is in
            // an edit field.
            control->setAutoDefault(false);
            connect(control, &QAbstractButton::clicked, this, [this, control] {
                FRules->ButtonClick(*this, *control, TQuarvoMaskEditorRules::ButtonNumber(*control));
            });
            button->ButtonComponent = control;
        }
    }
    // An edit item whose field the table lacks shows a raised frame instead
    // of a control; it is never written.
    for (int i = 0; items && i < items->Count(); ++i) {
        auto* edit = QuarvoCast<TYClass_MaskItem_Edit>(items->At(i));
        if (edit && !edit->EditFieldDef)
            MaskBevel(&ASheet, MaskMissingFieldRect(FGeometry, MaskItemRect(*edit)), QFrame::Box,
                      QFrame::Raised);
    }
}

void TQuarvoMaskEditor::CreateEditControls(int APageIndex, TYClass_MaskPage& APage, TQuarvoTabSheet& ASheet)
{
    APage.EditCount = 0;
    APage.MemoCount = 0;
    std::vector<TYClass_MaskItem_Edit*>& list = FPageEditItems[size_t(APageIndex)];
    for (auto e = APage.GetEnumerator(); e.MoveNext();) {
        TYClass_MaskItem_Edit* item = e.GetCurrent();
        // The mask may have been shown by an earlier editor; an item that gets no control below
        // must not keep an old pointer.
        item->EditComponent = nullptr;
        list.push_back(item);
        FItemPages.insert(item, APageIndex);
        // The upper-case key makes the look-up independent of case. A field that stands on two
        // pages has both its items in one list.
        FFieldItems[item->FieldName().toUpper()].append(item);
    }
    // Without data no control is made: nothing could be read or written.
    APage.FMaskPageAvail = HasData();
    if (!APage.FMaskPageAvail) return;
    QWidget* previous = nullptr;
    for (TYClass_MaskItem_Edit* item : list) {
        if (!item->EditFieldDef) continue;
        QWidget* control = CreateEditControl(*item, ASheet);
        // A validation type without a control of its own gives null; the item is then left out of
        // the count and the tab order.
        if (!control) continue;
        ++APage.EditCount;
        if (qobject_cast<QPlainTextEdit*>(control)) ++APage.MemoCount;
        // The tab order is the item order.
        if (previous) QWidget::setTabOrder(previous, control);
        // Only real controls enter the chain, so Tab passes over items without one.
        previous = control;
    }
}

// The caller makes sure that the item has a field definition. The item's validation type picks the
// kind of control, and the field's validation options set its details; they are prepared here if
// the field has none yet.
QWidget* TQuarvoMaskEditor::CreateEditControl(TYClass_MaskItem_Edit& AItem, TQuarvoTabSheet& ASheet)
{
    TYClass_FieldDef* field = AItem.EditFieldDef;
    TYClass_FieldValidate* options =
        field->ValidateOptions() ? field->ValidateOptions() : field->PrepareValidationOptions();
    QWidget* control = nullptr;
    switch (AItem.ValidationType()) {
    case VNoV:
        if (AItem.Multiline()) {
            auto* memo = new TQuarvoMemo(&ASheet);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Tab leaves the memo, as it leaves every other control.
            memo->SetWantTab(false);
            control = memo;
        } else {
            auto* text = new TQuarvoPxTextEdit(&ASheet);
            text->SetEditOnce(field->EditOnce());
            control = text;
        }
        break;
    case VPxPV:
        // A date edit needs a date type in the field's options. Any other picture item becomes a
        // masked edit with the options' picture.
        if (options->ValidateType() == VPxDate || options->ValidateType() == VPxDateTime) {
            auto* date = new TQuarvoDateEdit(&ASheet);
            date->SetAsDateTime(options->ValidateType() == VPxDateTime);
            // The button is hidden; F2 opens the calendar.
            date->DropDownButton()->hide();
            // The hidden button needs no room, so the margin is given back to the text.
            date->setTextMargins(0, 0, 0, 0);
            control = date;
        } else {
            auto* mask = new TQuarvoCxMaskEdit(&ASheet);
            mask->SetEditMask(options->ValidatePicture());
            control = mask;
        }
        break;
    case VRangeV: {
        auto* numeric = new TQuarvoNumericEdit(&ASheet);
        // A range item takes whole numbers only; decimals, sign and exponent are set just for the
        // float case below.
        numeric->DefineIntegerInput();
        control = numeric;
        break;
    }
    case VStrLV: control = new TQuarvoPxTextEdit(&ASheet); break;
    case VRealV: {
        auto* numeric = new TQuarvoNumericEdit(&ASheet);
        numeric->DefineFloatInput(options->ValidateFloatMaxDec(), options->ValidateFloatSigned(),
                                  options->ValidateFloatExponent(), field->EditFullDecimals());
        control = numeric;
        break;
    }
    case VDictV:
        // A disabled dictionary item is an ordinary text edit without a search button.
        if (AItem.Enabled()) {
            auto* button = new TQuarvoPxButtonEdit(&ASheet);
            button->SetButtonGlyph(btglyph_Dictionar);
            // Without the code search of the model editors there is nothing
            // to open: the code is typed and checked as usual.
            if (!QuarvoDictionaryDialogs().QueryDictionaryCode) {
                // The hook is tested when the control is made, so installing the search later does
                // not bring the button back in an editor that is already open.
                button->Button()->hide();
                button->setTextMargins(0, 0, 0, 0);
            }
            TYClass_MaskItem_Edit* item = &AItem;
            connect(button, &TQuarvoButtonEdit::ButtonClick, this, [this, item] { DictionarySearch(item); });
            control = button;
        } else {
            control = new TQuarvoPxTextEdit(&ASheet);
        }
        break;
    case VDictComboV: {
        // The combo lists the dictionary's long texts: the field converts
        // between them and its codes as such a combo does, whatever input
        // type its definition has.
        if (field->IsDicField() && options->ValidateType() == VDictV) options->SetValidateType(VDictComboV);
        auto* combo = new TQuarvoPxComboBox(&ASheet);
        // A list that takes no typing unless the field allows own texts.
        combo->setEditable(options->ValidateAllowLookupEdit());
        control = combo;
        break;
    }
    // The caller skips the item when it gets null.
    default: return nullptr;
    }
    control->setGeometry(MaskScaledRect(FGeometry, MaskItemRect(AItem)));
    control->setFont(MaskFont(FInputMask->GetMaskFontSize()));
    auto* line = qobject_cast<QLineEdit*>(control);
    // A combo that is not editable has no line edit. The pointer is then null, and the length
    // limit and read-only setting below pass it by.
    if (auto* combo = qobject_cast<QComboBox*>(control)) line = combo->lineEdit();
    // Picture edits are left out, as their picture already fixes what fits. An item that joins
    // fields takes the length of the joined text instead of that of its one field. A length of 0
    // or less sets no limit.
    if (AItem.ValidationType() != VPxPV && line) {
        const int length = AItem.JoinFields()
                               ? EditTableStructure()->GetFieldDefs()->JoinedMemoLength(field->Field_Name())
                               : options->ValidateMaxLength();
        if (length > 0) line->setMaxLength(length);
    }
    if (auto* mask = qobject_cast<TQuarvoCxMaskEdit*>(control))
        mask->SetCharCase(MaskEditCharCase(options->InputCharCase()));
    if (options->ValidateFieldIsReadOnly()) {
        if (line) line->setReadOnly(true);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setReadOnly(true);
    }
    if (!AItem.DictionaryError.isEmpty()) control->setToolTip(AItem.DictionaryError);
    control->setProperty(kMaskItemProperty, QVariant::fromValue(static_cast<void*>(&AItem)));
    // The map leads from a control back to its item, and the destructor uses it to find the
    // controls whose filters must go.
    FControlItems.insert(control, &AItem);
    AItem.EditComponent = control;
    if (QuarvoSpellCheckSwitch() && field->SupportSpellChecker()) SwitchSpellHook(AItem, true);
    // The change signals are connected last, so text set while the control is being prepared does
    // not count as typing.
    ConnectEditControl(control, AItem);
    return control;
}

void TQuarvoMaskEditor::ConnectEditControl(QWidget* AControl, TYClass_MaskItem_Edit& AItem)
{
    Q_UNUSED(AItem);
    AControl->installEventFilter(this);
    // The three kinds report changes by different signals, but all end in ControlChanged. Text
    // that is set by the program passes through it as well, since these signals do not tell who
    // made the change.
    if (auto* combo = qobject_cast<QComboBox*>(AControl)) {
        if (combo->isEditable())
            connect(combo, &QComboBox::editTextChanged, this, [this, combo] { ControlChanged(combo); });
        // A choice from the list is typed and committed at once.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // An editable combo has already reported the choice through editTextChanged. One that
            // is not editable has no such text, so the change is reported here before it is
            // committed.
            if (!combo->isEditable()) ControlChanged(combo);
            CommitControl(combo, true, false);
        });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(AControl)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { ControlChanged(memo); });
    } else if (auto* line = qobject_cast<QLineEdit*>(AControl)) {
        connect(line, &QLineEdit::textChanged, this, [this, line] { ControlChanged(line); });
    }
}

// ---- Size and pages -----------------------------------------------------------------------------

void TQuarvoMaskEditor::DoResize(int NewWidth, int NewHeight, int& NewVRange, int& NewHRange)
{
    const QSize content =
        MaskContentSize(FInputMask != nullptr, FInputMask ? FInputMask->GetDisplayWidth() : 0,
                        FInputMask ? FInputMask->GetDisplayHeight() : 0, FGeometry.ScreenScale);
    // The host receives the content size as its ranges, the width for the horizontal and the
    // height for the vertical one; the parameters come in the opposite order.
    NewHRange = content.width();
    NewVRange = content.height();
    // The editor always takes the full content size. The host's size only influences where it is
    // placed.
    setGeometry(QRect(MaskEditorPosition(content, QSize(NewWidth, NewHeight)), content));
}

void TQuarvoMaskEditor::BuildGeneralDataRecord()
{
    if (!FQuarvoObject || !FMaskEditTable) return;
    // The general data is one record built anew from the object, so record pointers taken before
    // this call must not be used afterwards.
    FMaskEditTable->ClearRecords();
    TYClass_Record* record = FMaskEditTable->AppendRecord();
    FQuarvoObject->GENDATA_BuildRecord(*FMaskEditTable, *record);
}

void TQuarvoMaskEditor::ReleaseData()
{
    if (!FQuarvoObject) return;
    // Only layers, and the well general data of an object without versions, have a trailing empty
    // record removed; other kinds leave the object's tables alone.
    if (FEdType == MSKEdLayers || (FEdType == MSKEdWellGeneralData && !FQuarvoObject->WELL_HasVersions()))
        FQuarvoObject->TABLES_DeleteLastEmptyRecord(FTableDescriptor, LayerContext());
}

void TQuarvoMaskEditor::SwitchToMask(int MaskNo, bool SetFocusActEdit)
{
    // A page number out of range is ignored without an error.
    if (MaskNo < 0 || MaskNo >= count()) return;
    // The flag holds while the page changes and the focus moves, and then returns to its former
    // value, so nested calls do not end the skipping too early.
    QScopedValueRollback<bool> skip(FSkipValidation, true);
    if (currentIndex() != MaskNo) setCurrentIndex(MaskNo);
    if (SetFocusActEdit) FocusFirstEditEntry();
}

// The help text is given only while editing is allowed.
QString TQuarvoMaskEditor::GetShortHelp() const
{
    return FInEditMode ? FCurrentShortHlp : QString();
}

// ---- Data access --------------------------------------------------------------------------------

bool TQuarvoMaskEditor::HasData() const
{
    // This asks for a source of data, not for a record: an object whose table is empty still
    // counts, so callers must test CurrentRecord on its own.
    if (FEdType == MSKEdSingleRecord || FEdType == MSKEdGroundDescription) return FAttributeRecord != nullptr;
    return FQuarvoObject != nullptr;
}

// General data is always record 0 of the editor's table, and the single-record kinds use the
// record handed in. Only the other kinds follow the current record index, within the context of
// the layer.
TYClass_Record* TQuarvoMaskEditor::CurrentRecord() const
{
    switch (FEdType) {
    case MSKEdGeneralData:
        return FQuarvoObject && FMaskEditTable && FMaskEditTable->GetRecordCount() > 0
                   ? FMaskEditTable->GetRecord(0)
                   : nullptr;
    case MSKEdSingleRecord:
    case MSKEdGroundDescription: return FAttributeRecord;
    default: break;
    }
    if (!FQuarvoObject) return nullptr;
    return FQuarvoObject->TABLES_GetRecord(FTableDescriptor, FCurrentRecordIndex, LayerContext());
}

void TQuarvoMaskEditor::SetCurrentRecordIndex(int AValue)
{
    // Negative values become 0, but there is no upper limit here: -3 gives 0, while 7 stays 7 even
    // if the table has three records.
    FCurrentRecordIndex = std::max(0, AValue);
}

// Null is a normal answer for the kinds that work on the object, when there is no object or no
// table under the name.
TYClass_Table* TQuarvoMaskEditor::DataTable() const
{
    switch (FEdType) {
    case MSKEdGeneralData:
    case MSKEdSingleRecord:
    case MSKEdGroundDescription: return FMaskEditTable.get();
    default: break;
    }
    return FQuarvoObject ? FQuarvoObject->TABLES_FindTable(FTableDescriptor) : nullptr;
}

// If the object has no such table yet, its data structure still supplies the field definitions, so
// the mask items can be tied to fields without a table. The kinds with the editor's own table have
// no such fallback.
TYClass_TableStructure* TQuarvoMaskEditor::EditTableStructure() const
{
    if (const TYClass_Table* table = DataTable()) return table->GetTableStructure();
    if (FEdType != MSKEdGeneralData && FEdType != MSKEdSingleRecord && FEdType != MSKEdGroundDescription &&
        FQuarvoObject)
        return FQuarvoObject->TABLES_FindDataStructure(FTableDescriptor);
    return nullptr;
}

// Unlike EditTableStructure this looks at the table alone, so the result is empty as long as the
// table does not exist.
QString TQuarvoMaskEditor::CurrentStructureDescriptor() const
{
    const TYClass_TableStructure* structure = DataTable() ? DataTable()->GetTableStructure() : nullptr;
    return structure ? structure->GetStructureDescriptor() : QString();
}

// The kinds that edit one record report 1, and so do the others when they have no object.
int TQuarvoMaskEditor::RecordCount() const
{
    switch (FEdType) {
    case MSKEdGeneralData:
    case MSKEdSingleRecord:
    case MSKEdGroundDescription: return 1;
    default: break;
    }
    if (!FQuarvoObject) return 1;
    return FQuarvoObject->TABLES_GetTypeDependedRecordCount(FTableDescriptor, LayerContext());
}
