/*
 * Lets the user pick a layer's ground type from a list and edit that type's properties in an input
 * mask built at run time. FillEdits fills the list and calls BuildMask, which makes a table
 * structure, a record, a mask and an editor from the bound object. Edits come back through
 * RecordChanged, and a new choice goes through Choose, which saves the open edits, swaps the type
 * and builds the mask again. The editor works on the record, structure and mask held by the frame,
 * so FreeMask has to take it down before them.
 */
#include "ui/model/FRM_UGL_GroundType.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoCompare.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_UGL_GroundType)

namespace {

// The label items of the mask's first page.
QList<TYClass_MaskItem_Label*> FirstPageLabels(const TYClass_Mask& Mask)
{
    // Stays empty when the mask has no pages, no first page or no items. The pointers refer to
    // items of the mask, so the list must not be used after the mask is gone.
    QList<TYClass_MaskItem_Label*> out;
    const TYClass_MaskPages* pages = Mask.GetMaskPages();
    const TYClass_MaskPage* page = pages ? pages->Page(0) : nullptr;
    const TYClass_MaskItems* items = page ? page->GetMaskItems() : nullptr;
    for (int i = 0; items && i < items->Count(); ++i)
        if (auto* label = QuarvoCast<TYClass_MaskItem_Label>(items->At(i))) out << label;
    return out;
}

// Returns the first property with this ID, or null when the type has no property list or no such
// entry; ColourComparison depends on the null.
const TYClass_UGL_Property* FindPropertyOf(const TYClass_UGL_GroundType& Type, quint16 ID)
{
    const TYClass_UGL_Properties* values = Type.UGL_Properties();
    for (int i = 0; values && i < values->Count(); ++i)
        if (const TYClass_UGL_Property* p = values->Property(i); p && p->PropertyGUID() == ID) return p;
    return nullptr;
}

}  // namespace

TYFRM_UGL_GroundType::TYFRM_UGL_GroundType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPanelTop = new TQuarvoCaptionPanel(this);
    FPanelTop->setObjectName(QStringLiteral("Panel_Top"));
    FPanelTop->setFixedHeight(34);
    auto* top = new QHBoxLayout(FPanelTop);
    top->setContentsMargins(6, 4, 6, 4);
    FLB1 = new QLabel(GetResStringColon(3949), FPanelTop);
    FLB1->setObjectName(QStringLiteral("LB1"));
    FCB1 = new QComboBox(FPanelTop);
    FCB1->setObjectName(QStringLiteral("CB1"));
    FCB1->setMaxVisibleItems(15);
    FCB1->setMinimumWidth(220);
    top->addWidget(FLB1);
    top->addWidget(FCB1, 1);
    layout->addWidget(FPanelTop);
    FMaskPanel = new QWidget(this);
    FMaskPanel->setObjectName(QStringLiteral("MaskPanel"));
    auto* maskLayout = new QVBoxLayout(FMaskPanel);
    maskLayout->setContentsMargins(0, 0, 0, 0);
    FMaskError = new QLabel(FMaskPanel);
    FMaskError->setObjectName(QStringLiteral("LBMaskError"));
    FMaskError->setWordWrap(true);
    FMaskError->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    FMaskError->hide();
    maskLayout->addWidget(FMaskError);
    FMaskScrollbox = new QScrollArea(FMaskPanel);
    FMaskScrollbox->setObjectName(QStringLiteral("MaskScrollbox"));
    FMaskScrollbox->setFrameShape(QFrame::NoFrame);
    FMaskHost = new QWidget;
    // The scroll area takes ownership of the host here. As it is not set to resize its widget, the
    // host keeps the size that BuildMask gives it, and larger masks scroll.
    FMaskScrollbox->setWidget(FMaskHost);
    maskLayout->addWidget(FMaskScrollbox);
    layout->addWidget(FMaskPanel, 1);
    resize(420, 200);
    // The activated signal comes only from a user's choice, so the setCurrentIndex calls in
    // FillEdits and Choose do not lead back into Choose.
    connect(FCB1, &QComboBox::activated, this, [this](int Index) { Choose(Index); });
}

TYFRM_UGL_GroundType::~TYFRM_UGL_GroundType()
{
    // Needed before the members are destroyed: the record, structure and mask would otherwise go
    // first, while the editor inside FMaskHost would live on until the child widgets are deleted.
    FreeMask();
}

TYClass_UGL_GroundType* TYFRM_UGL_GroundType::GroundType() const
{
    return QuarvoCast<TYClass_UGL_GroundType>(GetPropertyClassObject());
}

void TYFRM_UGL_GroundType::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FBorehole = AProperty ? TYClass_UGL_Borehole::OfLayer(AProperty) : nullptr;
}

void TYFRM_UGL_GroundType::FreeMask()
{
    if (FMaskError) FMaskError->hide();
    // The editor binds the record to its own copy of the structure until it goes.
    delete FEditor;
    // Cleared at once so that a second FreeMask deletes nothing and the other methods can take a
    // null editor as "no mask shown".
    FEditor = nullptr;
    FRecord.reset();
    FStructure.reset();
    FMask.reset();
}

void TYFRM_UGL_GroundType::FillEdits()
{
    FCB1->clear();
    // FEntries runs parallel to the combo box: entry i is the object behind item i. Both must be
    // cleared and filled together, as Choose looks up the object by the combo index.
    FEntries.clear();
    TYClass_UGL_GroundType* type = GroundType();
    if (!type) return;
    if (const TYClass_UGL_Conf_GroundTypes* types = type->UGL_Conf_GroundTypes()) {
        TQuarvoTextList names;
        types->AddIPItemNames(names);
        for (const TQuarvoTextItem& n : std::as_const(names)) {
            FCB1->addItem(n.Text);
            FEntries << n.Object;
        }
    }
    // A combo box selects its first item by itself when filled. Without this reset, a type missing
    // from the list would appear as the first entry.
    FCB1->setCurrentIndex(-1);
    if (const TYClass_UGL_Conf_GroundType* current = type->UGL_Conf_GroundType()) {
        // The match is made by ID, not by pointer. The mask is built even if no entry matches; the
        // list then just shows no selection.
        for (int i = 0; i < FEntries.size(); ++i)
            if (const auto* c = QuarvoCast<TYClass_UGL_Conf_GroundType>(FEntries.at(i));
                c && c->GroundTypeID() == current->GroundTypeID()) {
                FCB1->setCurrentIndex(i);
                break;
            }
        BuildMask();
    } else {
        FreeMask();
    }
}

// Builds in the order structure, record, mask, editor, as each step needs the ones before it. If a
// step yields nothing, the parts already made are released, so that a record never stays behind
// without an editor.
void TYFRM_UGL_GroundType::BuildMask()
{
    FreeMask();
    TYClass_UGL_GroundType* type = GroundType();
    if (!type) return;
    FStructure = type->GroundTypeTableStructureNeeded();
    if (!FStructure) return;
    FRecord = type->CreateRuntimeStructureRecord(*FStructure);
    if (!FRecord) {
        FStructure.reset();
        return;
    }
    const bool forSub = type->OwnerSubLayer() != nullptr;
    // A first mask measures the labels; the second gets the column they need.
    int widest = 0;
    // This mask is only measured and then dropped; 150 is its provisional label width. Header
    // labels do not count towards the widest text.
    if (QuarvoPtr<TYClass_Mask> probe = type->InputMaskNeeded(forSub, 150)) {
        const QFontMetrics metrics(FMaskPanel->font());
        for (const TYClass_MaskItem_Label* label : FirstPageLabels(*probe))
            if (!label->IsGroundDescriptionHeader && label->LabelLocalizeStrings())
                widest = std::max(widest,
                                  metrics.horizontalAdvance(label->LabelLocalizeStrings()->GetLocalizeString(
                                      BuildLocalizeDataInputString, ystr_automatic)));
    }
    // With a widest label of 95 pixels the column becomes 100; without a measurable label it is 5.
    FLabelWidth = widest + 5;
    FMask = type->InputMaskNeeded(forSub, FLabelWidth);
    if (!FMask) {
        FRecord.reset();
        FStructure.reset();
        return;
    }
    // Colours the labels in the mask before the editor is created from it.
    ColourComparison(*FMask);
    // The extra 6 is the editor's left offset set below. A mask 300 wide and 120 high gives a host
    // of 306 by 120, a frame width of 315 and, with the top panel's 34, a height of 169.
    FMaskHost->resize(FMask->Width() + 6, FMask->Height());
    try {
        FEditor = TQuarvoMaskEditor::CreateQuarvoPanelDS(FMaskHost, false, !ShowDisabled(), FMask.get(),
                                                         FStructure->StructureDescriptor(), FRecord.get(),
                                                         FStructure.get());
    } catch (const EQuarvoError& e) {
        // The frame shows why and holds no mask.
        FreeMask();
        // The text is shown only after FreeMask, because FreeMask hides this label.
        FMaskError->setText(e.Message().trimmed());
        FMaskError->show();
        return;
    }
    FEditor->UGLClassData = type->UGLClassData();
    // The callback holds a plain pointer to the frame. That works because FreeMask deletes the
    // editor no later than in the frame's destructor.
    FEditor->OnLayerPreview = [this](QObject*, TYClass_Table*, int, TYClass_Record* ARecord) {
        RecordChanged(ARecord);
    };
    FEditor->move(6, 0);
    FEditor->resize(FMask->Width(), FMask->Height());
    SetNewWidth(FMask->Width() + 15);
    setMinimumHeight(FMask->Height() + FPanelTop->height() + 15);
    resize(width(), FMask->Height() + FPanelTop->height() + 15);
}

void TYFRM_UGL_GroundType::CheckLayerText()
{
    TYClass_UGL_GroundType* type = GroundType();
    if (!type) return;
    // By now the values are already in the type. An error in the description is only shown and
    // undoes nothing; exceptions other than EQuarvoError pass on to the caller.
    try {
        type->CheckCalcDescription();
    } catch (const EQuarvoError& e) {
        ShowMessageDlg(e.Message(), GetResString(1635), mtError);
    }
}

void TYFRM_UGL_GroundType::RecordChanged(TYClass_Record* ARecord)
{
    TYClass_UGL_GroundType* type = GroundType();
    if (!type || !ARecord || !FStructure) return;
    // The type takes the record's values first, so that the class name and the description check
    // work on the new input and receivers of 296 find it stored.
    type->FromRuntimeStructureRecord(*FStructure, *ARecord);
    type->CreateClassNameDescriptionRecord(ARecord);
    RefreshClassName();
    CheckLayerText();
    PropertyChange(296);
}

void TYFRM_UGL_GroundType::Choose(int Index)
{
    TYClass_UGL_GroundType* type = GroundType();
    // FInSetup keeps out calls made while the frame itself is setting controls; the range check
    // also covers -1, the index for no selection.
    if (FInSetup || !type || Index < 0 || Index >= FEntries.size()) return;
    const auto* chosen = QuarvoCast<TYClass_UGL_Conf_GroundType>(FEntries.at(Index));
    if (!chosen) return;
    bool changed = false;
    InSetupGuard([&] {
        if (FCB1->currentIndex() != Index) FCB1->setCurrentIndex(Index);
        if (FEditor && FRecord) {
            // Input still open in the editor must reach the type now: BuildMask discards this
            // record, and the check for lost properties should see the latest values.
            FEditor->PostDataEdit();
            type->FromRuntimeStructureRecord(*FStructure, *FRecord);
        }
        const quint16 id = chosen->GroundTypeID();
        QString lost;
        if (type->CheckLooseProperties(id, lost)) {
            const QString lines = QStringLiteral("\r\n\r\n") + lost + QStringLiteral("\r\n");
            if (AskMessageDlg(GetResStringFmt(3961, {lines}), GetResString(1732),
                              MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes) {
                // Any answer but Yes keeps the old type. The combo box already shows the new
                // choice, so it is set back to the entry with the type's unchanged ID, or to -1 if
                // there is none.
                int current = -1;
                for (int i = 0; i < FEntries.size(); ++i)
                    if (const auto* c = QuarvoCast<TYClass_UGL_Conf_GroundType>(FEntries.at(i));
                        c && c->GroundTypeID() == type->GroundTypeID()) {
                        current = i;
                        break;
                    }
                FCB1->setCurrentIndex(current);
                // Leaves only the lambda; changed is still false, so the method ends below without
                // reporting anything.
                return;
            }
        }
        // The properties for the new ID and the ID itself must be set before BuildMask, which
        // derives the structure, record and mask from the type.
        type->PrepareNeededProperties(id, true);
        type->SetGroundTypeID(id);
        BuildMask();
        changed = true;
    });
    if (!changed) return;
    RefreshClassName();
    PropertyChange(296);
    CheckLayerText();
}

bool TYFRM_UGL_GroundType::FrameIsValid(bool ShowErrorMessage)
{
    TYClass_UGL_GroundType* type = GroundType();
    // Without an editor there is nothing to check, so the frame counts as valid.
    if (!FEditor || !FRecord || !type) return true;
    // A syntax error ends the check before anything is posted, so the type keeps its earlier
    // values. ShowErrorMessage decides only whether the field and message are shown, not the
    // result.
    if (FEditor->HasSyntaxMsg()) {
        if (ShowErrorMessage) FEditor->ShowErrorFieldAndMsg();
        return false;
    }
    // A successful check also saves: the open input is posted and copied into the type, without a
    // change code from this method.
    FEditor->PostDataEdit();
    type->FromRuntimeStructureRecord(*FStructure, *FRecord);
    return true;
}

void TYFRM_UGL_GroundType::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    // Reaches only an editor that exists now; one built later gets its mode from ShowDisabled in
    // BuildMask.
    if (FEditor) FEditor->SetEditMode(EditMode, false);
}

void TYFRM_UGL_GroundType::ColourComparison(TYClass_Mask& AMask) const
{
    TYClass_UGL_GroundType* type = GroundType();
    const TY_QuarvoCompare* info = type ? type->Compare_CompareInfo() : nullptr;
    const auto* other = info ? QuarvoCast<TYClass_UGL_GroundType>(info->CompareClass) : nullptr;
    // Without a comparison partner of the same class the labels keep their colours.
    if (!other) return;
    for (TYClass_MaskItem_Label* label : FirstPageLabels(AMask)) {
        // A label turns red only if both types hold the property and the values differ. A property
        // present on one side only leaves its label as it is.
        const TYClass_UGL_Property* a = FindPropertyOf(*type, label->UGLPropertyGUID);
        const TYClass_UGL_Property* b = FindPropertyOf(*other, label->UGLPropertyGUID);
        // The colour is the program's red, 255 as a stored colour value.
        if (a && b && a->PropValue() != b->PropValue() && label->Font()) label->Font()->SetFontColor(255);
    }
}
