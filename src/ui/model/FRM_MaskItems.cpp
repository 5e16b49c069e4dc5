/*
 * Provides the property editors for input masks, from the mask and its pages down to item
 * positions, edit items with their validators, radio items and buttons. SetPropertyClassObject
 * binds an object and passes parts of it to sub-frames; FillEdits then loads the widgets, so
 * binding comes before loading. The handlers write each change into the object, then report
 * kMaskLookChange, and stay idle during set-up. Which validations suit a field is decided by free
 * functions that work on plain values, and the edit item's frame applies their results to its
 * buttons and boxes.
 */
#include "ui/model/FRM_MaskItems.h"

#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/ModelCheckLists.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_Mask)
QUARVO_FRAME_IMPL(TYFRM_MaskPage)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_Position)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_Edit)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_EditValidRange)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_EditValidFloat)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_EditValidFormat)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_EditValidLookup)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_EditValidDictionary)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_Radio)
QUARVO_FRAME_IMPL(TYFRM_MaskItem_Button)

namespace {

// The one change code these frames report, sent after the object has been written so that a
// receiver reads the new value.
constexpr quint16 kMaskLookChange = 201;

// Returns the widget in its own type, so creating, naming and assigning it fit into one
// expression. The name is the key by which findChild finds the widget.
template <class E>
E* MaskNamed(E* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Makes a whole-number edit with steps of 1. Min and Max also bound what is stored: the handlers
// cast the number to qint16, qint32 or quint8 without a check, so the range given here must fit
// the setter's type.
TQuarvoSpinEdit* MaskSpin(QWidget* Parent, const char* Name, double Min, double Max)
{
    auto* edit = MaskNamed(new TQuarvoSpinEdit(Parent), Name);
    edit->SetSpinValueType(vtInteger);
    edit->SetMinValue(Min);
    edit->SetMaxValue(Max);
    edit->SetIncrement(1);
    return edit;
}

// The line edit inside the spin edit changes its text on typing and on stepping alike, so one
// signal covers both.
QLineEdit* MaskSpinLine(TQuarvoSpinEdit* Edit)
{
    return Edit->findChild<QLineEdit*>();
}

// Each typed or stepped change of the spin edit hands its number, clamped to
// the edit's range, to Store (the frame's set-up excepted).
void OnMaskSpinChange(TY3PropertyFrame* Frame, TQuarvoSpinEdit* Edit, std::function<void(qint64)> Store)
{
    // Frame is the context of the connection, which therefore ends with the frame. Edit and Store
    // are copied into the lambda because the parameters are gone when it runs.
    QObject::connect(MaskSpinLine(Edit), &QLineEdit::textChanged, Frame, [Frame, Edit, Store] {
        // Loading a value changes the same text, so without the first test it would be stored back
        // and reported. The second test lets Store use the bound object without checking it for
        // null.
        if (Frame->InSetup() || !Frame->GetPropertyClassObject()) return;
        // Half-typed numbers are stored too: typing 510 into an edit with the range 200 to 4000
        // stores 200 for "5", 200 for "51" and then 510.
        Store(Edit->CheckedIntValue());
    });
}

QLabel* MaskCaption(QWidget* Parent, quint32 Res)
{
    return new QLabel(GetResStringColon(Res), Parent);
}

// The localized-strings frame as "SubFrameLoc" of Frame, at the top of Layout.
TY3PropertyFrame* MaskLocalizedSubFrame(TY3PropertyFrame* Frame, QVBoxLayout* Layout)
{
    TY3PropertyFrame* sub = TY3PropertyFrame::CreatePropertySubFrame(
        TYFRM_LocalizeStrings::QFrameClass, Frame, Frame, QStringLiteral("SubFrameLoc"), 0, 0);
    sub->setMinimumHeight(150);
    Layout->addWidget(sub);
    return sub;
}

// Without a field the type is quarft_Unknown, for which MaskValidationRadio shows a VPxPV
// validation as mvr_Format.
TQuarvoFieldType MaskFieldTypeOf(const TYClass_FieldDef* Field)
{
    return Field ? Field->FieldTypeType() : quarft_Unknown;
}

}  // namespace

// The new sub-frame is not bound yet. Its owner passes it to BindMaskPositionFrame when an object
// is set and calls its SetupEdits from its own FillEdits.
TY3PropertyFrame* AddMaskPositionFrame(TY3PropertyFrame* Frame, QBoxLayout* Layout)
{
    TY3PropertyFrame* sub = TY3PropertyFrame::CreatePropertySubFrame(
        TYFRM_MaskItem_Position::QFrameClass, Frame, Frame, QStringLiteral("SubFramePosition"), 0, 0);
    sub->setMinimumHeight(70);
    Layout->addWidget(sub);
    return sub;
}

// Takes the item as its base type, so edit, radio and button frames can share it. An object that
// is no TYClass_MaskItem_Basic binds null, and the position frame then has nothing to load or
// store.
void BindMaskPositionFrame(TY3PropertyFrame* Sub, TY_Quarvo* Item, QObject* Handler)
{
    const auto* item = QuarvoCast<TYClass_MaskItem_Basic>(Item);
    Sub->SetPropertyClassObject(item ? item->GetPosition() : nullptr, Handler);
}

// ---- Rules ---------------------------------------------------------------------------------

TMaskValidationRadio MaskValidationRadio(TVAL_VType Type, TQuarvoFieldType FieldType)
{
    // Three radio buttons share VPxPV, so the field type decides between them: a quarft_Date field
    // shows mvr_Date, a quarft_Text field mvr_Format. The two dictionary types share one button,
    // and a type not listed shows as mvr_No.
    switch (Type) {
    case VPxPV:
        if (FieldType == quarft_Date) return mvr_Date;
        if (FieldType == quarft_TimeStamp) return mvr_Timestamp;
        return mvr_Format;
    case VRangeV: return mvr_Range;
    case VStrLV: return mvr_Lookup;
    case VRealV: return mvr_Float;
    case VDictV:
    case VDictComboV: return mvr_Dict;
    default: return mvr_No;
    }
}

// Reverses MaskValidationRadio, though not one to one. The dictionary button gives VDictV and not
// VDictComboV, which is set by the dictionary validator's frame from the chosen input type.
TVAL_VType MaskValidationOfRadio(TMaskValidationRadio Radio)
{
    switch (Radio) {
    case mvr_Range: return VRangeV;
    case mvr_Float: return VRealV;
    case mvr_Format:
    case mvr_Date:
    case mvr_Timestamp: return VPxPV;
    case mvr_Lookup: return VStrLV;
    case mvr_Dict: return VDictV;
    default: return VNoV;
    }
}

TVAL_VType MaskFieldDefaultValidation(TQuarvoFieldType FieldType, bool HasDict, bool Multiline,
                                      TMaskValidationRadio CurrentRadio, TVAL_VType CurrentType)
{
    // A multi-line item has no validation whatever its field.
    if (Multiline) return VNoV;
    // Keeps the current validation where the field type allows it and takes the type's default
    // otherwise. An integer field with mvr_Lookup checked keeps its lookup, but with mvr_Float
    // checked it gets VRangeV.
    switch (FieldType) {
    case quarft_Text:
        if (HasDict) return VDictV;
        // Behind both date buttons stands VPxPV, which on a text field would turn into a format
        // check; the item therefore falls back to no validation.
        return CurrentRadio == mvr_Date || CurrentRadio == mvr_Timestamp ? VNoV : CurrentType;
    case quarft_Int:
        // Asks for the button and not for the type, because VPxPV alone does not tell a format
        // from a date or a timestamp.
        return CurrentRadio == mvr_Format || CurrentRadio == mvr_Range || CurrentRadio == mvr_Lookup
                   ? CurrentType
                   : VRangeV;
    case quarft_Double:
        return CurrentRadio == mvr_Format || CurrentRadio == mvr_Range || CurrentRadio == mvr_Float
                   ? CurrentType
                   : VRealV;
    // Date and timestamp fields have this one choice, so the current setting does not matter.
    case quarft_Date:
    case quarft_TimeStamp: return VPxPV;
    case quarft_Memo: return VNoV;
    default: return CurrentType;
    }
}

TMaskEditEnabling MaskEditEnabling(TQuarvoFieldType FieldType, bool HasDict, bool Multiline)
{
    // Works out which controls a field leaves usable. A plain integer field gets the format, range
    // and lookup buttons; a text field with a dictionary gets the dictionary button alone; a memo
    // field gets no button but may be multi-line.
    const bool text = FieldType == quarft_Text;
    const bool plain = !HasDict;
    TMaskEditEnabling e;
    e.Multiline = text || FieldType == quarft_Memo;
    // Joining depends on the multi-line state as well as on the field, so this has to be worked
    // out again after each change of that box.
    e.JoinFields = text && Multiline;
    e.Radios[mvr_No] = text && plain;
    const bool number = text || FieldType == quarft_Int || FieldType == quarft_Double;
    e.Radios[mvr_Format] = number && plain;
    e.Radios[mvr_Range] = number && plain;
    e.Radios[mvr_Float] = (text || FieldType == quarft_Double) && plain;
    e.Radios[mvr_Lookup] = (text || FieldType == quarft_Int) && plain;
    e.Radios[mvr_Dict] = text;
    e.Radios[mvr_Date] = FieldType == quarft_Date;
    e.Radios[mvr_Timestamp] = FieldType == quarft_TimeStamp;
    return e;
}

namespace {

// The master-data fields of every object type of the program, sorted, each name once.
QuarvoPtr<TYClass_TreeNodeDatas> MaskFieldList()
{
    // Built anew at each call, so it follows the definitions as they are now. Without definitions
    // the list is empty and not null, which lets callers loop over it directly.
    QuarvoPtr<TYClass_TreeNodeDatas> list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    if (const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions())
        defs->GetFieldNamesExt(QString(), {1}, 0, 0, list.get());
    return list;
}

}  // namespace

TYClass_FieldDef* FindMaskFieldDef(const QString& FieldName)
{
    // An empty name returns early and saves building the list.
    if (FieldName.isEmpty()) return nullptr;
    QuarvoPtr<TYClass_TreeNodeDatas> list = MaskFieldList();
    for (int i = 0; i < list->Count(); ++i) {
        const auto* node = QuarvoCast<TYClass_TreeNodeData>(list->At(i));
        // The cast is unchecked and relies on the node holding a TYClass_FieldDef. The field
        // returned belongs to the program's definitions, so the caller must not delete it.
        auto* field = node ? static_cast<TYClass_FieldDef*>(node->FieldDef()) : nullptr;
        if (field && field->Field_Name().compare(FieldName, Qt::CaseInsensitive) == 0) return field;
    }
    return nullptr;
}

// ---- Mask ----------------------------------------------------------------------------------

TYFRM_Mask::TYFRM_Mask(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    SubFrameLoc = MaskLocalizedSubFrame(this, layout);
    auto* panel = MaskNamed(new QWidget(this), "PNProps");
    auto* form = new QFormLayout(panel);
    // Both size ranges end at 4000, well inside the qint16 that the handlers cast to.
    EDWidth = MaskSpin(panel, "EDWidth", 200, 4000);
    EDHeight = MaskSpin(panel, "EDHeight", 200, 4000);
    // The recommended sizes of the two kinds of masks.
    LBHint = MaskNamed(new QLabel(GetResStringColon(1408) + QStringLiteral(" 510*280\n") +
                                      GetResStringColon(2877) + QStringLiteral(" 400*250"),
                                  panel),
                       "LBHint");
    EDCat = MaskNamed(new QLineEdit(panel), "EDCat");
    form->addRow(MaskCaption(panel, 1050), EDWidth);
    form->addRow(MaskCaption(panel, 1243), EDHeight);
    form->addRow(QString(), LBHint);
    form->addRow(MaskCaption(panel, 2758), EDCat);
    layout->addWidget(panel);
    layout->addStretch();
    resize(420, 340);
    OnMaskSpinChange(this, EDWidth, [this](qint64 V) {
        // Mask() is used without a test because OnMaskSpinChange calls this only with an object
        // bound; that object has to be a TYClass_Mask.
        Mask()->SetWidth(qint16(V));
        PropertyChange(kMaskLookChange);
    });
    OnMaskSpinChange(this, EDHeight, [this](qint64 V) {
        Mask()->SetHeight(qint16(V));
        PropertyChange(kMaskLookChange);
    });
    // Connected directly and not through OnMaskSpinChange, so it makes the set-up and null tests
    // itself.
    connect(EDCat, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Mask()) return;
        Mask()->SetMaskCategories(Text.trimmed());
        PropertyChange(kMaskLookChange);
    });
}

TYClass_Mask* TYFRM_Mask::Mask() const
{
    return QuarvoCast<TYClass_Mask>(GetPropertyClassObject());
}

void TYFRM_Mask::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Must come first, since Mask() reads the object that the base class stores here.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The caption texts are a part of the mask and are edited by the sub-frame. It gets the same
    // handler, so its reports reach the same receiver as those of this frame.
    SubFrameLoc->SetPropertyClassObject(Mask() ? Mask()->GetCaptionLocalizeStrings() : nullptr,
                                        AParentFrameHandler);
}

void TYFRM_Mask::FillEdits()
{
    // Done before the test for a mask, so the grid also loses the former texts when nothing is
    // bound.
    SubFrameLoc->SetupEdits();
    const TYClass_Mask* mask = Mask();
    if (!mask) return;
    EDWidth->SetValue(mask->Width());
    EDHeight->SetValue(mask->Height());
    EDCat->setText(mask->MaskCategories());
}

// ---- Page ----------------------------------------------------------------------------------

TYFRM_MaskPage::TYFRM_MaskPage(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    LBCapt = MaskNamed(new QLabel(GetResStringColon(3171), this), "LBCapt");
    layout->addWidget(LBCapt);
    SubFrameLoc = MaskLocalizedSubFrame(this, layout);
    layout->addStretch();
    resize(420, 240);
}

void TYFRM_MaskPage::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* page = QuarvoCast<TYClass_MaskPage>(AProperty);
    SubFrameLoc->SetPropertyClassObject(page ? page->GetCaptionLocalizeStrings() : nullptr,
                                        AParentFrameHandler);
}

// The page has no edits of its own; its caption texts are loaded by the sub-frame, which was bound
// in SetPropertyClassObject.
void TYFRM_MaskPage::FillEdits()
{
    SubFrameLoc->SetupEdits();
}

// ---- Position ------------------------------------------------------------------------------

TYFRM_MaskItem_Position::TYFRM_MaskItem_Position(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* grid = new QGridLayout(this);
    EDLeft = MaskSpin(this, "EDLeft", 0, 999);
    EDTop = MaskSpin(this, "EDTop", 0, 999);
    // Width and height begin at 1 while left and top begin at 0: an item may touch the edge, but
    // it cannot shrink to nothing.
    EDWidth = MaskSpin(this, "EDWidth", 1, 999);
    EDHeight = MaskSpin(this, "EDHeight", 1, 999);
    grid->addWidget(new QLabel(QStringLiteral("X:"), this), 0, 0);
    grid->addWidget(EDLeft, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y:"), this), 0, 2);
    grid->addWidget(EDTop, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("B:"), this), 1, 0);
    grid->addWidget(EDWidth, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("H:"), this), 1, 2);
    grid->addWidget(EDHeight, 1, 3);
    resize(300, 70);
    // Pairs each edit with the setter for its coordinate, so one loop connects all four. The
    // setters share one signature, so the compiler would not notice two of them being swapped.
    const std::pair<TQuarvoSpinEdit*, void (TYClass_MaskItem_Position::*)(qint16)> edits[] = {
        {EDLeft, &TYClass_MaskItem_Position::SetLeft},
        {EDTop, &TYClass_MaskItem_Position::SetTop},
        {EDWidth, &TYClass_MaskItem_Position::SetWidth},
        {EDHeight, &TYClass_MaskItem_Position::SetHeight},
    };
    // The lambda copies the setter, because the array ends with the constructor while the handler
    // lives as long as the frame.
    for (const auto& [edit, setter] : edits)
        OnMaskSpinChange(this, edit, [this, setter = setter](qint64 V) {
            // Looked up at each change, so the number goes to the position bound at that moment
            // and not to one bound earlier.
            auto* position = QuarvoCast<TYClass_MaskItem_Position>(GetPropertyClassObject());
            if (!position) return;
            (position->*setter)(qint16(V));
            PropertyChange(kMaskLookChange);
        });
}

void TYFRM_MaskItem_Position::FillEdits()
{
    const auto* position = QuarvoCast<TYClass_MaskItem_Position>(GetPropertyClassObject());
    // With no position bound the edits keep their numbers, and OnMaskSpinChange drops whatever is
    // typed meanwhile.
    if (!position) return;
    EDLeft->SetValue(position->Left());
    EDTop->SetValue(position->Top());
    EDWidth->SetValue(position->Width());
    EDHeight->SetValue(position->Height());
}

// ---- Edit item -----------------------------------------------------------------------------

TYFRM_MaskItem_Edit::TYFRM_MaskItem_Edit(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* field = MaskNamed(new QWidget(this), "PNField");
    auto* fieldLayout = new QVBoxLayout(field);
    fieldLayout->setContentsMargins(6, 0, 6, 23);
    LBField = MaskNamed(new QLabel(GetResStringColon(5896), field), "LBField");
    fieldLayout->addWidget(LBField);
    tbx_FieldDef = MaskNamed(new TQuarvoCxTreeList(field), "tbx_FieldDef");
    tbx_FieldDef->setRootIsDecorated(false);
    // Column 0 takes the display name and column 1 the field name. SelectField searches column 1,
    // so the order of the columns matters.
    tbx_FieldDef->AddColumn(3050, 220);
    tbx_FieldDef->AddColumn(3470, 60);
    tbx_FieldDef->setMinimumHeight(160);
    fieldLayout->addWidget(tbx_FieldDef);
    layout->addWidget(field);
    auto* grid = new QGridLayout;
    CBRequired = MaskNamed(new QCheckBox(GetResString(7792), this), "CBRequired");
    CBDisabled = MaskNamed(new QCheckBox(GetResString(1751), this), "CBDisabled");
    CBMultiline = MaskNamed(new QCheckBox(GetResString(1767), this), "CBMultiline");
    CBJoinFields = MaskNamed(new QCheckBox(GetResString(1773), this), "CBJoinFields");
    CBCharCase = MaskNamed(new QComboBox(this), "CBCharCase");
    CBCharCase->addItems({GetResString(1810), GetResString(1815), GetResString(1860)});
    grid->addWidget(CBRequired, 0, 0);
    grid->addWidget(CBDisabled, 0, 1);
    grid->addWidget(CBMultiline, 1, 0);
    grid->addWidget(CBJoinFields, 1, 1);
    grid->addWidget(MaskCaption(this, 1808), 2, 0);
    grid->addWidget(CBCharCase, 2, 1);
    layout->addLayout(grid);
    auto* box = new QGroupBox(this);
    auto* radios = new QGridLayout(box);
    LBValid = MaskNamed(new QLabel(GetResString(1635), box), "LBValid");
    radios->addWidget(LBValid, 0, 0, 1, 2);
    // The order must be that of TMaskValidationRadio, because the index of a button is cast to
    // that type and back in the handlers.
    static constexpr std::pair<const char*, quint32> kRadios[] = {
        {"RBVNo", 1810},     {"RBVRange", 2266}, {"RBVFloat", 5184}, {"RBVFormat", 3376},
        {"RBVLookup", 4216}, {"RBVDict", 5832},  {"RBVDate", 5185},  {"RBVTimestamp", 8163},
    };
    for (int i = 0; i < kMaskValidationRadioCount; ++i) {
        FRadios[i] = MaskNamed(new QRadioButton(GetResString(kRadios[i].second), box), kRadios[i].first);
        // Two buttons share a row below the caption in row 0: button 5 goes to row 3, column 1.
        radios->addWidget(FRadios[i], 1 + i / 2, i % 2);
        // Uses clicked and not toggled, since clicked is not sent when SetRadios checks a button
        // from code.
        connect(FRadios[i], &QRadioButton::clicked, this, [this, i] {
            TYClass_MaskItem_Edit* item = Item();
            if (FInSetup || !item) return;
            item->SetValidationType(MaskValidationOfRadio(TMaskValidationRadio(i)));
            // Follows the change of type, so the child nodes are made from the new validation.
            RebuildItemNodes();
            PropertyChange(kMaskLookChange);
        });
    }
    layout->addWidget(box);
    SubFramePosition = AddMaskPositionFrame(this, layout);
    layout->addStretch();
    resize(440, 600);

    // Runs for a choice by mouse or keyboard and also for SelectField, which moves the current
    // item from code.
    connect(tbx_FieldDef, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FInSetup) FieldChosen();
    });
    const std::pair<QCheckBox*, void (TYClass_MaskItem_Edit::*)(bool)> checks[] = {
        {CBRequired, &TYClass_MaskItem_Edit::SetRequired},
        {CBMultiline, &TYClass_MaskItem_Edit::SetMultiline},
        {CBJoinFields, &TYClass_MaskItem_Edit::SetJoinFields},
    };
    for (const auto& [check, setter] : checks)
        connect(check, &QCheckBox::toggled, this, [this, setter = setter](bool On) {
            TYClass_MaskItem_Edit* item = Item();
            // Unlike clicked, toggled is also sent by setChecked, so the set-up flag is what
            // separates loading from a user's choice.
            if (FInSetup || !item) return;
            (item->*setter)(On);
            // The multi-line box decides whether fields may be joined, so the enabling is worked
            // out again from the value just stored.
            UpdateEnabling();
            PropertyChange(kMaskLookChange);
        });
    // The check box says "disabled": the item stores whether it is enabled.
    connect(CBDisabled, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Item()) return;
        Item()->SetEnabled(!On);
        PropertyChange(kMaskLookChange);
    });
    connect(CBCharCase, &QComboBox::currentIndexChanged, this, [this](int Index) {
        TYClass_MaskItem_Edit* item = Item();
        if (FInSetup || !item) return;
        // FillEdits holds the inverse of this mapping, and the two must change together. An index
        // other than 1 or 2, including -1 for no selection, gives miechc_Normal.
        item->SetCharCase(Index == 1 ? miechc_Uppercase : Index == 2 ? miechc_Lowercase : miechc_Normal);
        item->SetJoinFields(CBJoinFields->isChecked());
        PropertyChange(kMaskLookChange);
    });
}

TYFRM_MaskItem_Edit::~TYFRM_MaskItem_Edit() = default;

TYClass_MaskItem_Edit* TYFRM_MaskItem_Edit::Item() const
{
    return QuarvoCast<TYClass_MaskItem_Edit>(GetPropertyClassObject());
}

// The chosen field stays the frame's: the item's run-time link to a field
// definition belongs to the editors, and in a mask the registration keeps
// loaded it would outlive the program's definitions it pointed into.
TYClass_FieldDef* TYFRM_MaskItem_Edit::SelectedField() const
{
    QTreeWidgetItem* node = tbx_FieldDef->currentItem();
    // A node that carries some other kind of object gives null, just as if nothing were selected.
    return node ? dynamic_cast<TYClass_FieldDef*>(QuarvoItemObject(node)) : nullptr;
}

// Binds the position along with the item, so that both frames show the same one.
void TYFRM_MaskItem_Edit::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    BindMaskPositionFrame(SubFramePosition, AProperty, AParentFrameHandler);
}

void TYFRM_MaskItem_Edit::FillEdits()
{
    SubFramePosition->SetupEdits();
    // Holds to the end of the method, since clearing the tree and setting its current item would
    // otherwise report a newly chosen field.
    const QSignalBlocker block(tbx_FieldDef);
    tbx_FieldDef->clear();
    TYClass_MaskItem_Edit* item = Item();
    // Released at the end of the method. The tree nodes keep plain pointers to the fields
    // themselves, which must therefore live as long as the tree shows them.
    QuarvoPtr<TYClass_TreeNodeDatas> list = MaskFieldList();
    QTreeWidgetItem* current = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        const auto* data = QuarvoCast<TYClass_TreeNodeData>(list->At(i));
        auto* field = data ? static_cast<TYClass_FieldDef*>(data->FieldDef()) : nullptr;
        if (!field) continue;
        QTreeWidgetItem* node = tbx_FieldDef->AddItem();
        node->setText(0, data->GetName());
        node->setText(1, field->Field_Name());
        SetQuarvoItemObject(node, field);
        // Upper and lower case count as equal, as in FindMaskFieldDef. If several nodes carry the
        // name, the last one added is selected.
        if (item && field->Field_Name().compare(item->FieldName(), Qt::CaseInsensitive) == 0) current = node;
    }
    tbx_FieldDef->sortItems(0, Qt::AscendingOrder);
    // Sorting moves the nodes without making new ones, so the pointer is still good. A null
    // pointer clears the selection, after which SelectedField returns null.
    tbx_FieldDef->setCurrentItem(current);
    if (current) tbx_FieldDef->scrollToItem(current);
    if (!item) return;
    // A field the structures no longer have is marked; the item keeps its name.
    FMissingField = !item->FieldName().isEmpty() && !current;
    ShowMissingField();
    CBRequired->setChecked(item->Required());
    CBDisabled->setChecked(!item->Enabled());
    CBMultiline->setChecked(item->Multiline());
    CBJoinFields->setChecked(item->JoinFields());
    CBCharCase->setCurrentIndex(item->CharCase() == miechc_Uppercase   ? 1
                                : item->CharCase() == miechc_Lowercase ? 2
                                                                       : 0);
    // This call and the next both read the selected field, so they have to come after the tree's
    // current item is set.
    SetRadios();
    UpdateEnabling();
}

// Puts the unknown name and a question mark behind the caption in red. The other branch also
// resets the style, or the red of an earlier item would stay.
void TYFRM_MaskItem_Edit::ShowMissingField()
{
    const TYClass_MaskItem_Edit* item = Item();
    if (FMissingField && item) {
        LBField->setText(GetResStringColon(5896) + QStringLiteral(" ") + item->FieldName() +
                         QStringLiteral(" ?"));
        LBField->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    } else {
        LBField->setText(GetResStringColon(5896));
        LBField->setStyleSheet(QString());
    }
}

// An item whose field is not in the list makes the frame invalid until another field is chosen. An
// item with an empty field name counts as valid.
bool TYFRM_MaskItem_Edit::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    return !FMissingField;
}

// Looks for the whole field name in column 1, ignoring case. If it is not found the selection
// stays as it was; otherwise a change of selection outside set-up runs FieldChosen, as a click
// would.
bool TYFRM_MaskItem_Edit::SelectField(const QString& FieldName)
{
    const QList<QTreeWidgetItem*> found = tbx_FieldDef->findItems(FieldName, Qt::MatchFixedString, 1);
    if (found.isEmpty()) return false;
    tbx_FieldDef->setCurrentItem(found.first());
    return true;
}

// Takes over the chosen field in a fixed order: name, missing mark, defaults, enabling. The report
// comes last, so a receiver sees the finished item and gets one message for the whole choice.
void TYFRM_MaskItem_Edit::FieldChosen()
{
    TYClass_MaskItem_Edit* item = Item();
    TYClass_FieldDef* field = SelectedField();
    if (!item || !field) return;
    item->SetFieldName(field->Field_Name());
    FMissingField = false;
    ShowMissingField();
    // The guard silences the handlers of the boxes changed inside, which would otherwise store and
    // report each step on its own.
    InSetupGuard([&] { ApplyFieldDefaults(*field); });
    UpdateEnabling();
    PropertyChange(kMaskLookChange);
}

// Has to run inside a set-up guard. The box handlers are silent then, so each step sets both the
// box and the item by hand.
void TYFRM_MaskItem_Edit::ApplyFieldDefaults(const TYClass_FieldDef& Field)
{
    TYClass_MaskItem_Edit* item = Item();
    const TQuarvoFieldType type = Field.FieldTypeType();
    if (type != quarft_Text && type != quarft_Memo) {
        CBMultiline->setChecked(false);
        item->SetMultiline(false);
    }
    // Reads the multi-line flag after the step above may have cleared it: going from a joined
    // multi-line text to an integer field clears both flags.
    if (type != quarft_Text || !item->Multiline()) {
        CBJoinFields->setChecked(false);
        item->SetJoinFields(false);
    }
    // The buttons still show the choice made for the previous field, because SetRadios moves them
    // only later. If none is checked, mvr_No stands.
    TMaskValidationRadio current = mvr_No;
    for (int i = 0; i < kMaskValidationRadioCount; ++i)
        if (FRadios[i]->isChecked()) current = TMaskValidationRadio(i);
    // When a text field with VRealV is replaced by an integer field, mvr_Float is the checked
    // button; it does not suit integers, so VRangeV is set.
    SetValidationType(MaskFieldDefaultValidation(type, Field.IsDicField(), item->Multiline(), current,
                                                 item->ValidationType()));
}

void TYFRM_MaskItem_Edit::SetValidationType(TVAL_VType Type)
{
    TYClass_MaskItem_Edit* item = Item();
    if (!item) return;
    // Compared before the new type is written, since afterwards the two would be equal.
    const bool changed = item->ValidationType() != Type;
    item->SetValidationType(Type);
    // Needed even when the type stays the same: going from a text field with a format to a date
    // field keeps VPxPV but moves the mark to mvr_Date.
    SetRadios();
    if (changed) RebuildItemNodes();
}

void TYFRM_MaskItem_Edit::SetRadios()
{
    const TYClass_MaskItem_Edit* item = Item();
    if (!item) return;
    const TMaskValidationRadio radio =
        MaskValidationRadio(item->ValidationType(), MaskFieldTypeOf(SelectedField()));
    // The buttons share one parent and exclude each other, so checking one unchecks the rest.
    InSetupGuard([&] { FRadios[radio]->setChecked(true); });
}

void TYFRM_MaskItem_Edit::UpdateEnabling()
{
    const TYClass_FieldDef* field = SelectedField();
    const TYClass_MaskItem_Edit* item = Item();
    // Without a field there is nothing to judge by, so the boxes and buttons keep their enabling
    // and only the caption is reset.
    if (!field || !item) {
        LBValid->setText(GetResString(1635));
        return;
    }
    // Put together from the plain caption each time, so the details of the previous field are
    // replaced and not added to.
    LBValid->setText(GetResStringColon(1635) + QStringLiteral(" (") + field->Field_TypeC() + u',' +
                     QString::number(field->Field_Len()) + u',' +
                     QString::number(field->GetDatabaseUnitDisplayDecimals()) + u')');
    // Takes the multi-line flag from the item and not from the box, so a handler has to store the
    // flag before it calls UpdateEnabling.
    const TMaskEditEnabling e =
        MaskEditEnabling(field->FieldTypeType(), field->IsDicField(), item->Multiline());
    CBMultiline->setEnabled(e.Multiline);
    CBJoinFields->setEnabled(e.JoinFields);
    for (int i = 0; i < kMaskValidationRadioCount; ++i)
        FRadios[i]->setEnabled(e.Radios[i]);
}

// Does nothing for an item that is not connected to a tree view, as it has no nodes to refresh
// there.
void TYFRM_MaskItem_Edit::RebuildItemNodes()
{
    if (TYClass_MaskItem_Edit* item = Item(); item && item->TreeViewUI_HasConnection())
        item->TreeViewUI_RefreshChildNodes(false);
}

// ---- Validators ----------------------------------------------------------------------------

TYFRM_MaskItem_EditValidRange::TYFRM_MaskItem_EditValidRange(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    auto* form = new QFormLayout(this);
    // The validator keeps 32-bit numbers: the edits stay within them.
    EDMin = MaskSpin(this, "EDMin", -2147483648.0, 2147483647.0);
    EDMax = MaskSpin(this, "EDMax", -2147483648.0, 2147483647.0);
    for (TQuarvoSpinEdit* edit : {EDMin, EDMax})
        edit->setMinimumWidth(110);
    form->addRow(MaskCaption(this, 5934), EDMin);
    form->addRow(MaskCaption(this, 4082), EDMax);
    resize(300, 80);
    // Casts at each call, so the handlers reach the validator bound at that moment. Both handlers
    // keep a copy of this lambda, because the local one ends with the constructor.
    auto range = [this] { return QuarvoCast<TYClass_MaskItem_EditValidRange>(GetPropertyClassObject()); };
    OnMaskSpinChange(this, EDMin, [this, range](qint64 V) {
        range()->SetMin(qint32(V));
        PropertyChange(kMaskLookChange);
    });
    OnMaskSpinChange(this, EDMax, [this, range](qint64 V) {
        range()->SetMax(qint32(V));
        PropertyChange(kMaskLookChange);
    });
}

void TYFRM_MaskItem_EditValidRange::FillEdits()
{
    // An object of another class leaves both edits as they are.
    if (const auto* range = QuarvoCast<TYClass_MaskItem_EditValidRange>(GetPropertyClassObject())) {
        EDMin->SetValue(range->Min());
        EDMax->SetValue(range->Max());
    }
}

TYFRM_MaskItem_EditValidFloat::TYFRM_MaskItem_EditValidFloat(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    auto* grid = new QGridLayout(this);
    // The four digit counts run from 0 to 20, which fits the quint8 their setters take.
    EDPMin = MaskSpin(this, "EDPMin", 0, 20);
    EDPMax = MaskSpin(this, "EDPMax", 0, 20);
    EDDMin = MaskSpin(this, "EDDMin", 0, 20);
    EDDMax = MaskSpin(this, "EDDMax", 0, 20);
    CBSign = MaskNamed(new QCheckBox(GetResString(1893), this), "CBSign");
    grid->addWidget(new QLabel(GetResString(1885), this), 0, 0, 1, 4);
    grid->addWidget(MaskCaption(this, 5934), 1, 0);
    grid->addWidget(EDPMin, 1, 1);
    grid->addWidget(MaskCaption(this, 4082), 1, 2);
    grid->addWidget(EDPMax, 1, 3);
    grid->addWidget(new QLabel(GetResString(7086), this), 2, 0, 1, 4);
    grid->addWidget(MaskCaption(this, 5934), 3, 0);
    grid->addWidget(EDDMin, 3, 1);
    grid->addWidget(MaskCaption(this, 4082), 3, 2);
    grid->addWidget(EDDMax, 3, 3);
    grid->addWidget(CBSign, 4, 0, 1, 4);
    resize(340, 150);
    // The four setters have the same signature, so a mix-up between digits before and after the
    // decimal point would compile; the pairs must be kept with care.
    const std::pair<TQuarvoSpinEdit*, void (TYClass_MaskItem_EditValidFloat::*)(quint8)> edits[] = {
        {EDPMin, &TYClass_MaskItem_EditValidFloat::SetMinPreDecimals},
        {EDPMax, &TYClass_MaskItem_EditValidFloat::SetMaxPreDecimals},
        {EDDMin, &TYClass_MaskItem_EditValidFloat::SetMinDecimals},
        {EDDMax, &TYClass_MaskItem_EditValidFloat::SetMaxDecimals},
    };
    for (const auto& [edit, setter] : edits)
        OnMaskSpinChange(this, edit, [this, setter = setter](qint64 V) {
            // Used without a test, since OnMaskSpinChange has already found an object bound; it
            // has to be the float validator.
            auto* v = QuarvoCast<TYClass_MaskItem_EditValidFloat>(GetPropertyClassObject());
            (v->*setter)(quint8(V));
            PropertyChange(kMaskLookChange);
        });
    connect(CBSign, &QCheckBox::toggled, this, [this](bool On) {
        auto* v = QuarvoCast<TYClass_MaskItem_EditValidFloat>(GetPropertyClassObject());
        // The check box does not go through OnMaskSpinChange and therefore tests set-up and object
        // here.
        if (FInSetup || !v) return;
        v->SetSigned(On);
        PropertyChange(kMaskLookChange);
    });
}

void TYFRM_MaskItem_EditValidFloat::FillEdits()
{
    const auto* v = QuarvoCast<TYClass_MaskItem_EditValidFloat>(GetPropertyClassObject());
    if (!v) return;
    EDPMin->SetValue(v->MinPreDecimals());
    EDPMax->SetValue(v->MaxPreDecimals());
    EDDMin->SetValue(v->MinDecimals());
    EDDMax->SetValue(v->MaxDecimals());
    CBSign->setChecked(v->Signed());
}

TYFRM_MaskItem_EditValidFormat::TYFRM_MaskItem_EditValidFormat(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    auto* form = new QFormLayout(this);
    EDF = MaskNamed(new QLineEdit(this), "EDF");
    form->addRow(MaskCaption(this, 1930), EDF);
    resize(300, 50);
    connect(EDF, &QLineEdit::textChanged, this, [this](const QString& Text) {
        auto* v = QuarvoCast<TYClass_MaskItem_EditValidFormat>(GetPropertyClassObject());
        if (FInSetup || !v) return;
        // Stored exactly as typed, without trimming, so blanks at either end stay part of the
        // format.
        v->SetFormat(Text);
        PropertyChange(kMaskLookChange);
    });
}

void TYFRM_MaskItem_EditValidFormat::FillEdits()
{
    if (const auto* v = QuarvoCast<TYClass_MaskItem_EditValidFormat>(GetPropertyClassObject()))
        EDF->setText(v->Format());
}

TYFRM_MaskItem_EditValidLookup::TYFRM_MaskItem_EditValidLookup(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MaskCaption(this, 4228));
    Lookups = MaskNamed(new QPlainTextEdit(this), "Lookups");
    Lookups->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With wrapping off, each line on the screen is one entry of the lookup list.
    Lookups->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Lookups);
    resize(300, 200);
    connect(Lookups, &QPlainTextEdit::textChanged, this, [this] {
        auto* v = QuarvoCast<TYClass_MaskItem_EditValidLookup>(GetPropertyClassObject());
        if (FInSetup || !v || !v->Strings()) return;
        // The whole text is handed over at every change and not only the line being edited.
        v->Strings()->SetText(Lookups->toPlainText());
        PropertyChange(kMaskLookChange);
    });
}

void TYFRM_MaskItem_EditValidLookup::FillEdits()
{
    const auto* v = QuarvoCast<TYClass_MaskItem_EditValidLookup>(GetPropertyClassObject());
    if (!v || !v->Strings()) return;
    // Writes one entry per line, the same form in which the handler gives the text back to
    // SetText.
    Lookups->setPlainText(v->Strings()->Strings().join(u'\n'));
}

TYFRM_MaskItem_EditValidDictionary::TYFRM_MaskItem_EditValidDictionary(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    auto* form = new QFormLayout(this);
    CBDicInpType = MaskNamed(new QComboBox(this), "CBDicInpType");
    LBDictionary = MaskNamed(new QLabel(this), "LBDictionary");
    form->addRow(MaskCaption(this, 4658), CBDicInpType);
    form->addRow(LBDictionary);
    resize(360, 70);
    // This field belongs to no object type. It exists to be asked for the list of input types and
    // gets a dictionary name before that call.
    FDummyField = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    FDummyField->SetField_Dic(QStringLiteral("DUMMY"));
    QStringList types;
    FDummyField->BuildDictionaryInputTypeList(types);
    // An entry's place in the list gives its value: the third one is stored as TVQC_Single + 2.
    // The list must therefore keep the order of the enumeration.
    for (int i = 0; i < types.size(); ++i)
        AddValueItem(CBDicInpType, types.at(i), TVQC_Single + i);
    connect(CBDicInpType, &QComboBox::currentIndexChanged, this, [this] {
        auto* v = QuarvoCast<TYClass_MaskItem_EditValidDictionary>(GetPropertyClassObject());
        if (FInSetup || !v) return;
        const auto type = TVAL_InpFldType(SelectedValue(CBDicInpType, TVQC_Single));
        v->SetDictionaryInputType(type);
        // The input type also decides the validation type of the edit item above. Three input
        // types make it VDictComboV and the others VDictV; both show as the same radio button in
        // the edit item's frame.
        if (FEditItem)
            FEditItem->SetValidationType(
                type == TVKK_NoEditC || type == TVKK_NoEditK || type == TVKK_EditK ? VDictComboV : VDictV);
        PropertyChange(kMaskLookChange);
    });
}

TYFRM_MaskItem_EditValidDictionary::~TYFRM_MaskItem_EditValidDictionary() = default;

void TYFRM_MaskItem_EditValidDictionary::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                                QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The validator lies below its edit item, which is found by going up through the parents. It
    // is looked up at each binding, and it is null when nothing is bound or no such parent exists.
    FEditItem =
        AProperty
            ? QuarvoCast<TYClass_MaskItem_Edit>(AProperty->GetParentClass(TYClass_MaskItem_Edit::QClass))
            : nullptr;
}

void TYFRM_MaskItem_EditValidDictionary::FillEdits()
{
    const auto* v = QuarvoCast<TYClass_MaskItem_EditValidDictionary>(GetPropertyClassObject());
    if (!v) return;
    SelectValueItem(CBDicInpType, v->DictionaryInputType());
    // The dictionary's name is not taken from the validator but from the field that the edit item
    // names. With no edit item, an unknown field or a field without a dictionary, a fixed resource
    // text is shown instead.
    const TYClass_FieldDef* field = FEditItem ? FindMaskFieldDef(FEditItem->FieldName()) : nullptr;
    const QString dictionary = field && field->IsDicField() ? field->Field_Dic() : GetResString(4262);
    // Written whole at every set-up, so the descriptor never repeats.
    LBDictionary->setText(GetResStringColon(5832) + u' ' + dictionary);
}

// ---- Radio item and button -----------------------------------------------------------------

TYFRM_MaskItem_Radio::TYFRM_MaskItem_Radio(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SubFrameLoc = MaskLocalizedSubFrame(this, layout);
    auto* form = new QFormLayout;
    form->setContentsMargins(6, 4, 6, 6);
    // The range of 0 to 10 fits the quint8 that SetRadioID takes.
    EDID = MaskSpin(this, "EDID", 0, 10);
    CBChecked = MaskNamed(new QCheckBox(GetResString(2453), this), "CBChecked");
    form->addRow(MaskCaption(this, 8985), EDID);
    form->addRow(CBChecked);
    layout->addLayout(form);
    SubFramePosition = AddMaskPositionFrame(this, layout);
    layout->addStretch();
    resize(420, 330);
    OnMaskSpinChange(this, EDID, [this](qint64 V) {
        // Runs only with an object bound, so the cast is not tested; the frame must be bound to a
        // radio item.
        QuarvoCast<TYClass_MaskItem_Radio>(GetPropertyClassObject())->SetRadioID(quint8(V));
        PropertyChange(kMaskLookChange);
    });
    connect(CBChecked, &QCheckBox::toggled, this, [this](bool On) {
        auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(GetPropertyClassObject());
        // Loading calls setChecked, which sends toggled when the state differs; the set-up flag
        // keeps that from being stored and reported.
        if (FInSetup || !radio) return;
        radio->SetChecked(On);
        PropertyChange(kMaskLookChange);
    });
}

void TYFRM_MaskItem_Radio::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(AProperty);
    SubFrameLoc->SetPropertyClassObject(radio ? radio->LabelLocalizeStrings() : nullptr, AParentFrameHandler);
    // Gets the object as it came in, because BindMaskPositionFrame does its own cast to the common
    // item class.
    BindMaskPositionFrame(SubFramePosition, AProperty, AParentFrameHandler);
}

void TYFRM_MaskItem_Radio::FillEdits()
{
    // Both sub-frames are set up before the item is looked at, so the text grid is also emptied
    // when no radio item is bound.
    SubFrameLoc->SetupEdits();
    SubFramePosition->SetupEdits();
    if (const auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(GetPropertyClassObject())) {
        EDID->SetValue(radio->RadioID());
        CBChecked->setChecked(radio->Checked());
    }
}

// Built like the radio item's frame but without a checked state, so the number is the only value
// the frame stores itself; texts and position go through the sub-frames.
TYFRM_MaskItem_Button::TYFRM_MaskItem_Button(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SubFrameLoc = MaskLocalizedSubFrame(this, layout);
    auto* form = new QFormLayout;
    form->setContentsMargins(6, 4, 6, 6);
    EDID = MaskSpin(this, "EDID", 0, 10);
    form->addRow(MaskCaption(this, 8985), EDID);
    layout->addLayout(form);
    SubFramePosition = AddMaskPositionFrame(this, layout);
    layout->addStretch();
    resize(420, 310);
    OnMaskSpinChange(this, EDID, [this](qint64 V) {
        // As in the radio frame, the bound object has to be of the matching class, since only its
        // presence has been tested before this runs.
        QuarvoCast<TYClass_MaskItem_Button>(GetPropertyClassObject())->SetButtonID(quint8(V));
        PropertyChange(kMaskLookChange);
    });
}

void TYFRM_MaskItem_Button::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Stores the object for the later handlers and FillEdits, which fetch it again through
    // GetPropertyClassObject.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* button = QuarvoCast<TYClass_MaskItem_Button>(AProperty);
    SubFrameLoc->SetPropertyClassObject(button ? button->LabelLocalizeStrings() : nullptr,
                                        AParentFrameHandler);
    BindMaskPositionFrame(SubFramePosition, AProperty, AParentFrameHandler);
}

void TYFRM_MaskItem_Button::FillEdits()
{
    // The sub-frames load their own parts of the button; they were bound in SetPropertyClassObject
    // and would show the previous button's data if that step were left out.
    SubFrameLoc->SetupEdits();
    SubFramePosition->SetupEdits();
    if (const auto* button = QuarvoCast<TYClass_MaskItem_Button>(GetPropertyClassObject()))
        EDID->SetValue(button->ButtonID());
}
