/*
 * Edits the sources of a topology operation through three frames: the source's type, the details
 * of a layer source, and the operation a result reference points to. FillEdits copies the model
 * object behind FPropQuarvo into the controls, and the change handlers write a user's edit
 * straight back and refresh the names shown in the tree. Filling a control can fire the same
 * signals as a user's edit, so the handlers return early while FInSetup is set or when no object
 * is connected. The layer frame also starts a search on its source, which reports back through a
 * callback that puts the match count or an error into LB_Info.
 */
#include "ui/maps/FRM_RUZA_TSQSource.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_TSQSource.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/maps/TQuarvoRUZAConditionPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

QUARVO_FRAME_IMPL(TYFRM_RUZA_TSQSource)
QUARVO_FRAME_IMPL(TYFRM_RUZA_TSQLayerSource)
QUARVO_FRAME_IMPL(TYFRM_RUZA_TSQLinkSource)

namespace {

// The label is 16 high and sits 3 below Y so that it centres on the 22 high list of the same row:
// with Y = 8 it spans 11 to 27 and the list 8 to 30, both centred on 19. Parent owns the label.
TQuarvoLabel* SourceFrameLabel(QWidget* Parent, const char* Name, int Y, const QString& Text)
{
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->setGeometry(8, Y + 3, 120, 16);
    label->setText(Text);
    return label;
}

// The list starts at 132, just right of the label that ends at 128, and ends at 392, which leaves
// a margin of 8 in the 400 wide frames.
QComboBox* SourceFrameList(QWidget* Parent, const char* Name, int Y)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(QLatin1String(Name));
    box->setGeometry(132, Y, 260, 22);
    return box;
}

}  // namespace

// ---- Source --------------------------------------------------------------------------------

TYFRM_RUZA_TSQSource::TYFRM_RUZA_TSQSource(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    resize(400, 40);
    LB_SourceType = SourceFrameLabel(this, "LB_SourceType", 8, GetResStringColon(3141));
    CBx_SourceType = SourceFrameList(this, "CBx_SourceType", 8);
    QStringList names;
    TYClass_RUZA_TSQSource::GetSourceTypeNames(names);
    // Qt selects the first item when an empty combo box is filled. The items go in before the
    // connect below, so that this selection does not reach the change handler.
    CBx_SourceType->addItems(names);
    connect(CBx_SourceType, &QComboBox::currentIndexChanged, this, [this] { CBx_SourceTypeChange(); });
}

TYClass_RUZA_TSQSource* TYFRM_RUZA_TSQSource::Source() const
{
    return QuarvoCast<TYClass_RUZA_TSQSource>(FPropQuarvo);
}

void TYFRM_RUZA_TSQSource::FillEdits()
{
    // The type is matched by its display name, so the names in the list and
    // GetSourceTypeNameByType must agree. A name that is not found gives -1 and leaves the list
    // without a selection.
    if (const TYClass_RUZA_TSQSource* source = Source())
        CBx_SourceType->setCurrentIndex(
            CBx_SourceType->findText(TYClass_RUZA_TSQSource::GetSourceTypeNameByType(source->SourceType())));
}

void TYFRM_RUZA_TSQSource::CBx_SourceTypeChange()
{
    TYClass_RUZA_TSQSource* source = Source();
    if (FInSetup || !source) return;
    // The list holds names only, so the chosen text is mapped back to the type here, the reverse
    // of the lookup in FillEdits.
    source->SetSourceType(TYClass_RUZA_TSQSource::GetSourceTypeByName(CBx_SourceType->currentText()));
    source->TreeViewUI_RefreshNodeName();
    // The layer source or the result reference below it.
    source->TreeViewUI_RefreshChildNodes(true);
    RefreshClassName();
}

void TYFRM_RUZA_TSQSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The old value is put back at the end instead of plain false, so a call made during a setup
    // does not end that setup early. Without the flag, the sample selection would be written into
    // a connected source.
    const bool setup = FInSetup;
    FInSetup = true;
    CBx_SourceType->setCurrentIndex(CBx_SourceType->findText(GetResString(3834)));
    FInSetup = setup;
}

// ---- Layer source --------------------------------------------------------------------------

TYFRM_RUZA_TSQLayerSource::TYFRM_RUZA_TSQLayerSource(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    resize(400, 290);
    LB_Layers = SourceFrameLabel(this, "LB_Layers", 8, GetResStringColon(3834));
    CBx_Layers = SourceFrameList(this, "CBx_Layers", 8);
    auto radio = [this](const char* Name, int Y, quint32 Text) {
        auto* button = new QRadioButton(GetResString(Text), this);
        button->setObjectName(QLatin1String(Name));
        button->setGeometry(8, Y, 384, 20);
        return button;
    };
    RB_Selection = radio("RB_Selection", 38, 4891);
    RB_Condition = radio("RB_Condition", 60, 1948);
    RB_AllObjects = radio("RB_AllObjects", 82, 2316);
    Panel_MergeOption = new TQuarvoPanel(this);
    Panel_MergeOption->setObjectName(QStringLiteral("Panel_MergeOption"));
    Panel_MergeOption->setGeometry(0, 104, 400, 30);
    CBx_Merge = new QCheckBox(GetResString(4899), Panel_MergeOption);
    CBx_Merge->setObjectName(QStringLiteral("CBx_Merge"));
    CBx_Merge->setGeometry(8, 5, 384, 20);
    Panel_Memo = new TQuarvoPanel(this);
    Panel_Memo->setObjectName(QStringLiteral("Panel_Memo"));
    Panel_Memo->setGeometry(8, 138, 384, 110);
    ConditionPanel = new TQuarvoRUZAConditionPanel(this);
    ConditionPanel->SetupEdits(Panel_Memo);
    LB_Info = new TQuarvoLabel(this);
    LB_Info->setObjectName(QStringLiteral("LB_Info"));
    LB_Info->setGeometry(8, 252, 384, 34);
    LB_Info->setWordWrap(true);

    connect(CBx_Layers, &QComboBox::currentIndexChanged, this, [this] { CBx_LayersChange(); });
    for (QRadioButton* button : {RB_Selection, RB_Condition, RB_AllObjects})
        connect(button, &QRadioButton::clicked, this, [this] { RB_SourceTypeClick(); });
    connect(CBx_Merge, &QCheckBox::clicked, this, [this] { CBx_MergeClick(); });
    // The panel reports through these two callbacks. A text change only stores the condition; the
    // search waits for Enter, so a half typed condition is not evaluated at every key.
    ConditionPanel->OnConditionChange = [this] { ConditionChange(); };
    ConditionPanel->OnKeyDown = [this](QKeyEvent* Event, bool& Handled) {
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter. Other keys
        // leave Handled untouched.
        if (Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter) return;
        StartSearch();
        Handled = true;
    };
}

// The source's handler holds the frame by a guarded pointer: a report after
// the frame is gone reaches nothing, and the frame never touches a source
// that may already be freed.
TYFRM_RUZA_TSQLayerSource::~TYFRM_RUZA_TSQLayerSource() = default;

TYClass_RUZA_TSQLayerSource* TYFRM_RUZA_TSQLayerSource::LayerSource() const
{
    return QuarvoCast<TYClass_RUZA_TSQLayerSource>(FPropQuarvo);
}

void TYFRM_RUZA_TSQLayerSource::ConnectChosenLayer()
{
    // FillEdits stores the layer pointers as void* in the item data, so this cast must name the
    // same type that GetMapLayerNames delivers. The pointers are not owned here.
    auto* layer = static_cast<TYClass_RUZA_LayerElementarVector*>(CBx_Layers->currentData().value<void*>());
    // With no selection the panel is connected to nullptr, which drops the fields of the layer
    // chosen before.
    ConditionPanel->ConnectLayer(CBx_Layers->currentIndex() >= 0 ? layer : nullptr);
}

void TYFRM_RUZA_TSQLayerSource::FillEdits()
{
    TYClass_RUZA_TSQLayerSource* source = LayerSource();
    if (!source) return;
    const QPointer<TYFRM_RUZA_TSQLayerSource> self(this);
    // The handler must be in place before the search at the end of this method starts. It is a
    // single slot: another frame that fills itself from the same source takes the reports over.
    source->OnSearchResultAvailable = [self] {
        if (self) self->SearchResultAvailable();
    };
    CBx_Layers->clear();
    TRUZAVectorLayerList layers;
    source->GetMapLayerNames(layers);
    for (const auto& [name, layer] : layers)
        CBx_Layers->addItem(name, QVariant::fromValue<void*>(layer));
    // A stored name the map no longer has selects nothing: no field lists.
    CBx_Layers->setCurrentIndex(CBx_Layers->findText(source->LayerName()));
    // Called directly because CBx_LayersChange, which does this for a user's choice, returns early
    // during setup.
    ConnectChosenLayer();
    RB_Selection->setChecked(source->SourceType() == lst_activeSelection);
    RB_Condition->setChecked(source->SourceType() == lst_Condition);
    RB_AllObjects->setChecked(source->SourceType() == lst_allObjects);
    CBx_Merge->setChecked(source->MergeMode() == mm_Union);
    // Setting the text also runs OnConditionChange, as typing does. ConditionChange then relies on
    // FInSetup to keep the loaded text from being treated as an edit.
    ConditionPanel->SetConditionText(source->Condition());
    // Reads the radio buttons, so it has to follow the setChecked calls above.
    UpdatePanelStates();
    source->StartGetSourceObjects(false);
}

// Derives the panel states from RB_Condition and the source, so it is called after either may have
// changed. Disabling the editor keeps its text, and going back to the condition brings it into use
// again.
void TYFRM_RUZA_TSQLayerSource::UpdatePanelStates()
{
    ConditionPanel->SetDisabled(!RB_Condition->isChecked());
    const TYClass_RUZA_TSQLayerSource* source = LayerSource();
    Panel_MergeOption->setVisible(source && source->AllowMerge());
}

// The parent source's node is refreshed along with the layer source's own, so that both tree
// entries follow a change of layer, source type or condition. A layer source without such a parent
// refreshes itself alone.
void TYFRM_RUZA_TSQLayerSource::RefreshSourceName()
{
    if (TYClass_RUZA_TSQLayerSource* source = LayerSource()) {
        source->TreeViewUI_RefreshNodeName();
        if (auto* parent = static_cast<TY_Quarvo*>(source->GetParentClass(TYClass_RUZA_TSQSource::QClass)))
            parent->TreeViewUI_RefreshNodeName();
    }
    RefreshClassName();
}

void TYFRM_RUZA_TSQLayerSource::StartSearch()
{
    if (TYClass_RUZA_TSQLayerSource* source = LayerSource()) {
        // Cleared before the search starts, not after, so that a result delivered during the start
        // call would not be wiped. An empty LB_Info thus means that no result has arrived yet.
        LB_Info->clear();
        source->StartGetSourceObjects(false);
    }
}

void TYFRM_RUZA_TSQLayerSource::CBx_LayersChange()
{
    TYClass_RUZA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    ConnectChosenLayer();
    // The new name has to be stored before StartSearch, because the search works on the source's
    // settings and not on the controls.
    source->SetLayerName(CBx_Layers->currentText());
    RefreshSourceName();
    StartSearch();
}

// Serves all three radio buttons and reads which one is checked now. Qt sends clicked for a button
// that is already checked too, so clicking it again repeats the search.
void TYFRM_RUZA_TSQLayerSource::RB_SourceTypeClick()
{
    TYClass_RUZA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    source->SetSourceType(RB_Selection->isChecked()   ? lst_activeSelection
                          : RB_Condition->isChecked() ? lst_Condition
                                                      : lst_allObjects);
    UpdatePanelStates();
    StartSearch();
    RefreshSourceName();
}

void TYFRM_RUZA_TSQLayerSource::CBx_MergeClick()
{
    TYClass_RUZA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    source->SetMergeMode(CBx_Merge->isChecked() ? mm_Union : mm_None);
    StartSearch();
}

void TYFRM_RUZA_TSQLayerSource::ConditionChange()
{
    TYClass_RUZA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    source->SetCondition(ConditionPanel->ConditionText());
    RefreshSourceName();
}

// Reads everything from the source the frame shows at this moment; the report itself carries no
// data. An error replaces the count, so LB_Info shows one or the other.
void TYFRM_RUZA_TSQLayerSource::SearchResultAvailable()
{
    const TYClass_RUZA_TSQLayerSource* source = LayerSource();
    if (!source) return;
    // A condition that does not compile: the evaluator's message under the
    // editor.
    if (!source->SearchError().isEmpty()) {
        LB_Info->setText(source->SearchError());
    } else {
        // With 50 matches this reads "The source definition produces 50 matches."; a merged result
        // gets a blank and "Merged" appended.
        QString text = GetResStringFmt(5772, {QString::number(source->ResultCount())});
        if (source->HasMergedResult()) text += QLatin1Char(' ') + GetResString(8265);
        LB_Info->setText(text);
    }
    UpdatePanelStates();
}

void TYFRM_RUZA_TSQLayerSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    const bool setup = FInSetup;
    FInSetup = true;
    // Checked before UpdatePanelStates, which then shows the condition editor as disabled.
    RB_Selection->setChecked(true);
    CBx_Layers->clear();
    CBx_Layers->addItem(GetResString(3834));
    UpdatePanelStates();
    FInSetup = setup;
}

// ---- Link source ---------------------------------------------------------------------------

TYFRM_RUZA_TSQLinkSource::TYFRM_RUZA_TSQLinkSource(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    resize(400, 40);
    LB_LinkSource = SourceFrameLabel(this, "LB_LinkSource", 8, GetResString(8261));
    Cbx_LinkSource = SourceFrameList(this, "Cbx_LinkSource", 8);
    connect(Cbx_LinkSource, &QComboBox::currentIndexChanged, this, [this] { Cbx_LinkSourceChange(); });
}

TYClass_RUZA_TSQLinkSource* TYFRM_RUZA_TSQLinkSource::LinkSource() const
{
    return QuarvoCast<TYClass_RUZA_TSQLinkSource>(FPropQuarvo);
}

// The list is rebuilt at each fill, because the operations that can be referenced depend on the
// process and may have changed since the last one.
void TYFRM_RUZA_TSQLinkSource::FillEdits()
{
    const TYClass_RUZA_TSQLinkSource* link = LinkSource();
    if (!link) return;
    QStringList names;
    link->GetPossibleLinkSources(names);
    Cbx_LinkSource->clear();
    Cbx_LinkSource->addItems(names);
    // addItems has just selected the first entry. This call replaces that by the stored link, or
    // by no selection when the link is not in the list, so the frame does not show a reference the
    // model lacks.
    Cbx_LinkSource->setCurrentIndex(Cbx_LinkSource->findText(link->LinkName()));
}

void TYFRM_RUZA_TSQLinkSource::Cbx_LinkSourceChange()
{
    TYClass_RUZA_TSQLinkSource* link = LinkSource();
    // Clearing the selection sends a change with index -1. It is ignored, so that the stored link
    // is not overwritten by an empty name.
    if (FInSetup || !link || Cbx_LinkSource->currentIndex() < 0) return;
    link->SetLinkName(Cbx_LinkSource->currentText());
    link->TreeViewUI_RefreshNodeName();
    RefreshClassName();
}

void TYFRM_RUZA_TSQLinkSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Same save and restore of FInSetup as in the other frames: the sample entry must not become
    // the link's name.
    const bool setup = FInSetup;
    FInSetup = true;
    Cbx_LinkSource->clear();
    Cbx_LinkSource->addItem(GetResString(8203));
    FInSetup = setup;
}
