/*
 * Edits one input value with the editor that suits its input type: spin edit, start/end/step
 * triple, list, pick list, text or file name, plus a grid for a depth profile or a parameter
 * group. SetPropertyClassObject prepares label, pick items, editor and menus, FillEdits copies the
 * value into the controls, and HorAlignInputPropertyValue places the panels in a row. Change
 * handlers store into the value and report through Announce. A new variation or unit rebuilds the
 * editor inside a setup guard, and FFillingGrid mutes the grids while code fills them.
 */
#include "geotech/frames/FRM_InputPropertyValue.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_InputPropertyValue)

namespace {

// Pixel width shared by the editor panels. Because they are equally wide, the layout can use the
// numeric panel's width for whichever editor is showing.
constexpr int IpvEditorWidth = 370;
// Added to the frame's width only while the check box panel PNGID is shown.
constexpr int IpvGIDWidth = 60;

// Returns the widget with its own type after naming it, so that the result can be assigned
// directly to a typed member.
template <class W>
W* IpvNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Panels start hidden; the code that needs one shows it. The layout relies on this explicit state,
// which isHidden reports correctly even before the frame itself is on screen, whereas isVisible
// would still be false.
TQuarvoPanel* IpvPanel(QWidget* Parent, const char* Name)
{
    auto* panel = IpvNamed(new TQuarvoPanel(Parent), Name);
    panel->setFrameShape(QFrame::NoFrame);
    panel->hide();
    return panel;
}

// A number rounded half away from zero to Decimals and written with at most
// 12 significant digits and "." (the lists' stored form).
QString IpvRoundedPoint(double Value, int Decimals)
{
    // Negative decimals count as 0, so the scale is at least 1. With two decimals, 1.256 becomes
    // 125.6, then 126, then 1.26; with none, -2.5 becomes -3.
    const double scale = std::pow(10.0, std::max(Decimals, 0));
    const double rounded = std::round(Value * scale) / scale;
    return FloatToStrGeneralPoint(rounded);
}

}  // namespace

// Creates every editor once and leaves it to ShowEditor to show the fitting one, so a change of
// variation needs no new widgets. Apart from the grids, which are made when first filled, all
// controls exist from here on and can be used without null checks.
TYFRM_InputPropertyValue::TYFRM_InputPropertyValue(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    PNIPVLabel = IpvPanel(this, "PNIPVLabel");
    PNIPVLabel->show();
    IPVLabel = IpvNamed(new QLabel(GetResStringColon(2230), PNIPVLabel), "IPVLabel");
    // The label's font height is the unit of the whole layout: a row is two of these high, and an
    // edit is one plus 8 pixels.
    FLabelHeight = QFontMetrics(IPVLabel->font()).height();

    PNUnit = IpvPanel(this, "PNUnit");
    btn_Unit = IpvNamed(new QToolButton(PNUnit), "btn_Unit");
    PopupUnit = IpvNamed(new QMenu(btn_Unit), "PopupUnit");
    connect(btn_Unit, &QToolButton::clicked, this,
            [this] { PopupUnit->popup(btn_Unit->mapToGlobal(QPoint(0, btn_Unit->height()))); });

    PNVariation = IpvPanel(this, "PNVariation");
    btn_Variation = IpvNamed(new QToolButton(PNVariation), "btn_Variation");
    PopupVariation = IpvNamed(new QMenu(btn_Variation), "PopupVariation");
    // Creates one menu entry per variation kind, with its caption taken from VariationCaption so
    // that the menu and the button always use the same words.
    auto addItem = [this](const char* Name, int Type, void (TYFRM_InputPropertyValue::*Handler)()) {
        QAction* a = PopupVariation->addAction(VariationCaption(Type));
        a->setObjectName(QString::fromLatin1(Name));
        connect(a, &QAction::triggered, this, Handler);
        return a;
    };
    PU_Value = addItem("PU_Value", ipnt_constant, &TYFRM_InputPropertyValue::PU_ValueClick);
    PU_List = addItem("PU_List", ipnt_list, &TYFRM_InputPropertyValue::PU_ListClick);
    PU_Increment = addItem("PU_Increment", ipnt_increment, &TYFRM_InputPropertyValue::PU_IncrementClick);
    PU_Statistic = addItem("PU_Statistic", ipnt_statistic, &TYFRM_InputPropertyValue::PU_StatisticClick);
    PU_NoValue = addItem("PU_NoValue", ipnt_novalue, &TYFRM_InputPropertyValue::PU_NoValueClick);
    PU_Auto = addItem("PU_Auto", ipnt_auto, &TYFRM_InputPropertyValue::PU_AutoClick);
    connect(btn_Variation, &QToolButton::clicked, this, &TYFRM_InputPropertyValue::btn_VariationClick);

    PNAuto = IpvPanel(this, "PNAuto");
    CBAuto = IpvNamed(new QCheckBox(QStringLiteral("Auto"), PNAuto), "CBAuto");
    connect(CBAuto, &QCheckBox::clicked, this, &TYFRM_InputPropertyValue::CBAutoClick);

    PNIPVNumericValue = IpvPanel(this, "PNIPVNumericValue");
    IPVInputNumericValue = IpvNamed(new TQuarvoSpinEdit(PNIPVNumericValue), "IPVInputNumericValue");
    // Typed numbers are stored when editing ends, with Enter or loss of focus, and not at each
    // key. ScaleValueChanged leads to the same handler, so both ways of changing the number are
    // treated alike.
    connect(IPVInputNumericValue, &QAbstractSpinBox::editingFinished, this,
            &TYFRM_InputPropertyValue::IPVInputNumericValueChange);
    connect(IPVInputNumericValue, &TQuarvoSpinEdit::ScaleValueChanged, this,
            &TYFRM_InputPropertyValue::IPVInputNumericValueChange);

    PNIPVIncrement = IpvPanel(this, "PNIPVIncrement");
    LBMin = IpvNamed(new QLabel(QStringLiteral("Min"), PNIPVIncrement), "LBMin");
    LBMax = IpvNamed(new QLabel(QStringLiteral("Max"), PNIPVIncrement), "LBMax");
    LBInc = IpvNamed(new QLabel(QStringLiteral("Inc"), PNIPVIncrement), "LBInc");
    IPVIncFrom = IpvNamed(new TQuarvoSpinEdit(PNIPVIncrement), "IPVIncFrom");
    IPVIncTo = IpvNamed(new TQuarvoSpinEdit(PNIPVIncrement), "IPVIncTo");
    IPVInc = IpvNamed(new TQuarvoSpinEdit(PNIPVIncrement), "IPVInc");
    // Pairs each of the three spin edits with its own handler and connects the same two signals as
    // for the single number above.
    for (auto [spin, handler] : {std::pair{IPVIncFrom, &TYFRM_InputPropertyValue::IPVIncFromChange},
                                 std::pair{IPVIncTo, &TYFRM_InputPropertyValue::IPVIncToChange},
                                 std::pair{IPVInc, &TYFRM_InputPropertyValue::IPVIncChange}}) {
        connect(spin, &QAbstractSpinBox::editingFinished, this, handler);
        connect(spin, &TQuarvoSpinEdit::ScaleValueChanged, this, handler);
    }

    PNIPVPickupValue = IpvPanel(this, "PNIPVPickupValue");
    IPVPickupValue = IpvNamed(new QComboBox(PNIPVPickupValue), "IPVPickupValue");
    connect(IPVPickupValue, &QComboBox::currentIndexChanged, this,
            &TYFRM_InputPropertyValue::IPVPickupValueChange);

    PNIPVEditText = IpvPanel(this, "PNIPVEditText");
    IPVInputEditText = IpvNamed(new QLineEdit(PNIPVEditText), "IPVInputEditText");
    connect(IPVInputEditText, &QLineEdit::textEdited, this,
            &TYFRM_InputPropertyValue::IPVInputEditTextChange);

    PNIPVPickupList = IpvPanel(this, "PNIPVPickupList");
    IPVInputPickupList = IpvNamed(new QLineEdit(PNIPVPickupList), "IPVInputPickupList");
    // The list cannot be typed, as it must consist of possible items; it changes through the
    // dialog opened by the button or by a double click.
    IPVInputPickupList->setReadOnly(true);
    connect(IPVInputPickupList->addAction(QIcon(), QLineEdit::TrailingPosition), &QAction::triggered, this,
            &TYFRM_InputPropertyValue::IPVInputPickupListButtonClick);
    IPVInputPickupList->installEventFilter(this);

    PNIPVEditNumericList = IpvPanel(this, "PNIPVEditNumericList");
    IPVInputNumericList = IpvNamed(new QLineEdit(PNIPVEditNumericList), "IPVInputNumericList");
    // Two signals share the work: textEdited stores the list at each key, and editingFinished then
    // shows it in its stored form.
    connect(IPVInputNumericList, &QLineEdit::textEdited, this,
            &TYFRM_InputPropertyValue::IPVInputNumericListChange);
    connect(IPVInputNumericList, &QLineEdit::editingFinished, this,
            &TYFRM_InputPropertyValue::IPVInputNumericListExit);

    PNIPVFilename = IpvPanel(this, "PNIPVFilename");
    IPVFilename = IpvNamed(new QLineEdit(PNIPVFilename), "IPVFilename");
    connect(IPVFilename, &QLineEdit::textEdited, this, &TYFRM_InputPropertyValue::IPVFilenameChange);
    connect(IPVFilename->addAction(QIcon(), QLineEdit::TrailingPosition), &QAction::triggered, this,
            &TYFRM_InputPropertyValue::IPVFilenameButtonClick);

    PNGID = IpvPanel(this, "PNGID");
    CBGID = IpvNamed(new QCheckBox(PNGID), "CBGID");
    CBGID->setToolTip(GetResString(4234));
    connect(CBGID, &QCheckBox::clicked, this, &TYFRM_InputPropertyValue::CBGIDClick);

    PNIPVParameterGroup = IpvPanel(this, "PNIPVParameterGroup");
    ParamGroupValues = IpvNamed(new TQuarvoSpinEdit(PNIPVParameterGroup), "ParamGroupValues");
    // Holds the number of variations in a parameter group, a whole number from 0 to 10000.
    ParamGroupValues->SetSpinValueType(vtInteger);
    ParamGroupValues->SetMinValue(0);
    ParamGroupValues->SetMaxValue(10000);
    connect(ParamGroupValues, &QAbstractSpinBox::editingFinished, this,
            &TYFRM_InputPropertyValue::ParamGroupValuesChange);
    connect(ParamGroupValues, &TQuarvoSpinEdit::ScaleValueChanged, this,
            &TYFRM_InputPropertyValue::ParamGroupValuesChange);

    PNProfileGrid = IpvPanel(this, "PNProfileGrid");

    // The editors' own geometry inside their panels.
    const int h = FLabelHeight + 8;
    // Resizes all editors alike, which HorAlignInputPropertyValue depends on when it computes the
    // total width.
    for (TQuarvoPanel* p : EditorPanels())
        p->resize(IpvEditorWidth, 2 * FLabelHeight);
    IPVInputNumericValue->setGeometry(0, 2, IpvEditorWidth, h);
    IPVPickupValue->setGeometry(0, 2, IpvEditorWidth, h);
    IPVInputEditText->setGeometry(0, 2, IpvEditorWidth, h);
    IPVInputPickupList->setGeometry(0, 2, IpvEditorWidth, h);
    IPVInputNumericList->setGeometry(0, 2, IpvEditorWidth, h);
    IPVFilename->setGeometry(0, 2, IpvEditorWidth, h);
    ParamGroupValues->setGeometry(0, 2, 100, h);
    // The triple shares the width in equal parts: 370 / 3 gives 123, so the groups begin at 0, 123
    // and 246. In each group the spin edit gets what the label leaves, less a gap of 4.
    const int third = IpvEditorWidth / 3;
    int x = 0;
    for (auto [label, spin] :
         {std::pair{LBMin, IPVIncFrom}, std::pair{LBMax, IPVIncTo}, std::pair{LBInc, IPVInc}}) {
        // Measured with "Max" for all three labels, so that the spin edits come out equally wide.
        const int w = QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Max")) + 4;
        label->setGeometry(x, 4, w, FLabelHeight);
        spin->setGeometry(x + w, 2, third - w - 4, h);
        x += third;
    }
    PNGID->resize(IpvGIDWidth, 2 * FLabelHeight);
    CBGID->move(4, 4);
    resize(IpvEditorWidth + 200, 2 * FLabelHeight);
}

TYFRM_InputPropertyValue::~TYFRM_InputPropertyValue() = default;

// The panels that take turns in the editor column. ShowEditor hides them and the layout moves them
// through this list, so a new editor panel has to be added here or it would stay visible and in
// its old place.
QList<TQuarvoPanel*> TYFRM_InputPropertyValue::EditorPanels() const
{
    return {PNIPVNumericValue, PNIPVIncrement,       PNIPVPickupValue, PNIPVEditText,
            PNIPVPickupList,   PNIPVEditNumericList, PNIPVFilename,    PNIPVParameterGroup};
}

// The bound object as an input value, fetched anew at each call. The result is null when nothing
// suitable is bound, which callers have to expect.
TYClass_InputPropertyValue* TYFRM_InputPropertyValue::Value() const
{
    return QuarvoCast<TYClass_InputPropertyValue>(GetPropertyClassObject());
}

// Gives the caption for the menu, the button and the width measurement. An unknown kind yields an
// empty text, which adds nothing to a width.
QString TYFRM_InputPropertyValue::VariationCaption(int VariationType)
{
    switch (VariationType) {
    case ipnt_constant: return GetResString(4215);
    case ipnt_list: return GetResString(4216);
    case ipnt_increment: return GetResString(4217);
    case ipnt_statistic: return GetResString(6687);
    case ipnt_novalue: return GetResString(4588);
    case ipnt_auto: return GetResString(1038);
    default: return QString();
    }
}

// True only when the value has a definition that edits a parameter group and belongs to a set of
// values. Callers may therefore use PropertyDefinitions without a further null check once this has
// returned true.
bool TYFRM_InputPropertyValue::IsParameterGroupHead() const
{
    const TYClass_InputPropertyValue* v = Value();
    return v && v->PropertyDefinitions() && v->PropertyDefinitions()->EditParameterGroup() &&
           v->OwnerValues();
}

// ---- Binding -------------------------------------------------------------------------------------

void TYFRM_InputPropertyValue::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_InputPropertyValue* v = Value();
    if (!v) return;
    // The guard is needed because filling the combo box emits currentIndexChanged; unguarded, the
    // first item added would be stored as the value.
    InSetupGuard([&] {
        RefreshLabel(false);
        // Has to come before ShowEditor, which fills the combo box for text values from this
        // collection.
        FPickupItems = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
        v->GetPossiblePickupItems(FPickupItems.get(), ipnt_constant);
        ShowEditor();
        // Comes before the menus and the button caption, so that both are built from the variation
        // type as it stands after the check.
        v->CheckAllowVariation();
        PrepareMenus();
        btn_Variation->setText(VariationCaption(v->VariationType()));
        RefreshUnitCaption();
    });
    // Publishes the width of the label's text, without the padding. HorAlignInputPropertyValue
    // takes such a width and adds the padding itself.
    SetIPVLabelLength(QFontMetrics(IPVLabel->font()).horizontalAdvance(IPVLabel->text()));
    resize(width(), 2 * FLabelHeight + (PNProfileGrid->isHidden() ? 0 : PNProfileGrid->height()));
}

// Composes the label: the group's name for a parameter group head that has one, otherwise the
// value's display name. WithoutUnit is used while the unit button is showing, so that the unit
// does not appear twice. A colon is added unless the text already ends with one.
void TYFRM_InputPropertyValue::RefreshLabel(bool WithoutUnit)
{
    const TYClass_InputPropertyValue* v = Value();
    if (!v) return;
    QString text;
    if (IsParameterGroupHead() && !v->PropertyDefinitions()->ParameterGroupName().isEmpty())
        text = v->PropertyDefinitions()->ParameterGroupName();
    else
        text = WithoutUnit ? v->GetDisplayNameWithoutUnit() : v->GetDisplayName();
    IPVLabel->setText(text.endsWith(QLatin1Char(':')) ? text : text + QLatin1Char(':'));
    IPVLabel->setToolTip(v->PropertyDefinitions() ? v->PropertyDefinitions()->Hint() : QString());
    IPVLabel->adjustSize();
}

void TYFRM_InputPropertyValue::RefreshUnitCaption()
{
    const TYClass_InputPropertyValue* v = Value();
    btn_Unit->setText(v ? v->GetCurrentUnitAbbreviationInBrackets() : QString());
}

// Decides which variations and units can be chosen and how wide their buttons are. Without a
// definition, or inside a graphic document, both button panels are hidden and the rest is skipped.
void TYFRM_InputPropertyValue::PrepareMenus()
{
    TYClass_InputPropertyValue* v = Value();
    const TYClass_InputProperty* def = v ? v->PropertyDefinitions() : nullptr;
    const TYClass_InputPropertiesValues* set = v ? v->OwnerValues() : nullptr;
    const bool insideGraphic = v && v->HasAsParent(GraphicDocumentClassID);
    if (!def || insideGraphic) {
        PNVariation->hide();
        PNUnit->hide();
        return;
    }
    Q_UNUSED(set);
    // The order must match the flag arrays below, because entry and permission are paired by
    // index.
    const QList<QAction*> items{PU_Value, PU_List, PU_Increment, PU_Statistic, PU_NoValue, PU_Auto};
    int allowed = 0;
    if (def->PropertyType() == iptp_numeric) {
        const TYClass_InputPropertyNumeric* n = v->UnitNumericDef();
        const bool flags[] = {n->AllowInputTypeConstant(),  n->AllowInputTypeList(),
                              n->AllowInputTypeIncrement(), n->AllowInputTypeStatistic(),
                              n->AllowInputTypeNoValue(),   n->AllowInputTypeAuto()};
        for (int i = 0; i < items.size(); ++i) {
            items[i]->setVisible(flags[i]);
            allowed += flags[i] ? 1 : 0;
        }
    } else if (def->PropertyType() == iptp_text) {
        const TYClass_InputPropertyString* s = def->StringDefinitions();
        // Text values have no increment and no statistic, hence the two fixed false entries that
        // keep the array in step with the menu.
        const bool flags[] = {s->AllowInputTypeConstant(), s->AllowInputTypeList(), false, false,
                              s->AllowInputTypeNoValue(),  s->AllowInputTypeAuto()};
        for (int i = 0; i < items.size(); ++i) {
            items[i]->setVisible(flags[i]);
            allowed += flags[i] ? 1 : 0;
        }
    }
    // One permitted kind leaves nothing to choose, so the button needs at least two. For types
    // other than numeric and text the count stays 0 and the button is disabled.
    btn_Variation->setEnabled(allowed >= 2);

    // The unit menu: one item per numeric definition whose unit the configuration knows.
    PopupUnit->clear();
    if (def->PropertyType() == iptp_numeric) {
        // The main definition comes first and the alternatives follow, which gives the order of
        // the menu entries.
        QList<const TYClass_InputPropertyNumeric*> defs{def->NumericDefinitions()};
        const TYClass_InputPropertyNumerics* alternatives = def->NumericsDefinitions();
        for (int i = 0; alternatives && i < alternatives->Count(); ++i)
            if (auto* a = alternatives->CollectionItemClass<TYClass_InputPropertyNumeric>(i)) defs << a;
        for (const TYClass_InputPropertyNumeric* d : defs) {
            const TYClass_Morvel_Unit* unit = FindInstalledMorvelUnit(d->PropertyUnitGUID());
            if (!unit) continue;
            // The GUID is copied into the handler because the definition pointer belongs to this
            // loop, while the menu entry lives on until the menu is next cleared.
            const QString guid = d->PropertyUnitGUID();
            QAction* a = PopupUnit->addAction(unit->ShortName());
            connect(a, &QAction::triggered, this, [this, guid] { UnitItemClick(guid); });
        }
    }
    // A single unit offers no choice. HorAlignInputPropertyValue applies the same test before it
    // shows the button's panel.
    btn_Unit->setEnabled(PopupUnit->actions().size() > 1);

    // Widths: the widest caption plus 20, measured with the label's font.
    const QFontMetrics fm(IPVLabel->font());
    int variationWidth = 0;
    // Runs over the numeric range of the kinds, so ipnt_constant and ipnt_auto have to remain its
    // ends. Measuring all captions, and not just the current one, keeps the button's width
    // unchanged when the variation changes.
    for (int t = ipnt_constant; t <= ipnt_auto; ++t)
        variationWidth = std::max(variationWidth, fm.horizontalAdvance(VariationCaption(t)));
    btn_Variation->setGeometry(0, 2, variationWidth + 20, FLabelHeight + 8);
    int unitWidth = 0;
    // Prefers the configuration the value belongs to and falls back on the general one. With
    // neither, the unit button gets only its padding of 20.
    if (const TYClass_Morvel_Config* config = MorvelConfigOf(v) ? MorvelConfigOf(v) : QuarvoMorvelConfig()) {
        const TYClass_Morvel_Units* units = config->Morvel_UnitConfig()->MorvelUnits();
        // Measures all units of the configuration, not just those in this menu, so that frames for
        // different values get equally wide unit buttons and line up.
        for (int i = 0; i < units->Count(); ++i)
            if (const TYClass_Morvel_Unit* u = units->UnitAt(i))
                unitWidth = std::max(
                    unitWidth, fm.horizontalAdvance(QLatin1Char('[') + u->ShortName() + QLatin1Char(']')));
    }
    btn_Unit->setGeometry(0, 2, unitWidth + 20, FLabelHeight + 8);
    PNVariation->resize(btn_Variation->width() + 5, 2 * FLabelHeight);
    PNUnit->resize(btn_Unit->width() + 5, 2 * FLabelHeight);
    PNAuto->resize(CBAuto->sizeHint().width() + 5, 2 * FLabelHeight);
    CBAuto->move(0, 4);
}

// Takes decimals and limits from the value's current unit, so it has to run again after a change
// of unit. Zero decimals switch the edit to whole numbers.
void TYFRM_InputPropertyValue::SetupNumericSpin(TQuarvoSpinEdit* Spin, double Step, bool Limited)
{
    const TYClass_InputPropertyValue* v = Value();
    const int decimals = v->UnitDependedDecimals();
    Spin->SetSpinValueType(decimals == 0 ? vtInteger : vtFloat);
    Spin->SetFloatDecimals(decimals);
    Spin->SetIncrement(Step);
    if (Limited) {
        Spin->SetMinValue(v->UnitDependedMinValue());
        Spin->SetMaxValue(v->UnitDependedMaxValue());
    } else {
        // Equal limits stand for no limit. IPVInputNumericValueChange relies on this when it
        // compares minimum and maximum to decide how to read the number.
        Spin->SetMinValue(0);
        Spin->SetMaxValue(0);
    }
}

// Shows the one editor that fits the value. The tests run in order of precedence: a value that may
// not be edited, then no value or automatic, then a parameter group head, and only then the input
// type. Call it inside InSetupGuard, since it refills the combo box and so emits change signals.
void TYFRM_InputPropertyValue::ShowEditor()
{
    TYClass_InputPropertyValue* v = Value();
    for (TQuarvoPanel* p : EditorPanels())
        p->hide();
    PNProfileGrid->hide();
    if (!v) return;
    const TYClass_InputProperty* def = v->PropertyDefinitions();
    const bool profile = def && def->ProfileInput() && v->GetProfileValue();
    // Undoes what an earlier call may have set on the text edit, which serves normal text as well
    // as the read-only and the empty display.
    IPVInputEditText->setReadOnly(false);
    IPVInputEditText->setEnabled(true);
    IPVInputEditText->setBackgroundRole(QPalette::Base);
    IPVInputEditText->setAutoFillBackground(false);
    bool gridEditable = true;
    if (!v->AllowEdit) {
        // The text edit stands in for whatever editor the type would have; FillEdits puts the
        // display value into it.
        PNIPVEditText->show();
        IPVInputEditText->setReadOnly(true);
        gridEditable = false;
    } else if (v->HasNoValueAutoAllVariation()) {
        PNIPVEditText->show();
        IPVInputEditText->clear();
        IPVInputEditText->setEnabled(false);
        QPalette pal = IPVInputEditText->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        IPVInputEditText->setPalette(pal);
        gridEditable = false;
    } else if (IsParameterGroupHead()) {
        PNIPVParameterGroup->show();
        // The grid has to be filled before it is laid out, because its height follows from the
        // number of rows.
        FillParamGroupGrid();
        LayoutGridPanel();
        // Returns early so that the profile part below cannot claim the same grid panel.
        return;
    } else {
        switch (v->PropertyValueInputType()) {
        case ipft_numericValue:
            SetupNumericSpin(IPVInputNumericValue, v->UnitDependedSpinIncrement(), v->UseMinMaxAutoCorrect);
            PNIPVNumericValue->show();
            break;
        case ipft_numericList: PNIPVEditNumericList->show(); break;
        case ipft_numericIncrement: {
            SetupNumericSpin(IPVIncFrom, v->UnitDependedSpinIncrement(), v->UseMinMaxAutoCorrect);
            SetupNumericSpin(IPVIncTo, v->UnitDependedSpinIncrement(), v->UseMinMaxAutoCorrect);
            SetupNumericSpin(IPVInc, 1, false);
            // Replaces the open limits set just before: a step is not negative and cannot exceed
            // the whole range. With limits of 10 and 50 it may lie between 0 and 40.
            IPVInc->SetMinValue(0);
            IPVInc->SetMaxValue(v->UnitDependedMaxValue() - v->UnitDependedMinValue());
            PNIPVIncrement->show();
            break;
        }
        case ipft_numericPickup: {
            // The enumeration holds one choice per line. Empty lines are dropped and each choice
            // is trimmed, so the stored text has no stray blanks.
            IPVPickupValue->clear();
            if (const TYClass_InputPropertyNumeric* n = v->UnitNumericDef())
                for (const QString& line : n->Enumeration().split(
                         QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
                    IPVPickupValue->addItem(line.trimmed());
            PNIPVPickupValue->show();
            break;
        }
        case ipft_numericPickupList:
        case ipft_stringPickupList: PNIPVPickupList->show(); break;
        case ipft_stringValue: {
            const int length = def ? def->StringDefinitions()->PropertyLength() : 0;
            // A length of 0 or less means no restriction, so the edit gets 32767, the usual
            // maximum of a QLineEdit.
            IPVInputEditText->setMaxLength(length > 0 ? length : 32767);
            PNIPVEditText->show();
            break;
        }
        case ipft_stringPickup: {
            IPVPickupValue->clear();
            // Keeps the order of the collection, as IPVPickupValueChange uses the combo box index
            // to find the chosen object.
            for (int i = 0; FPickupItems && i < FPickupItems->Count(); ++i)
                if (const TY_Quarvo* item = FPickupItems->CollectionItemClass(i))
                    IPVPickupValue->addItem(item->GetUserClassName());
            PNIPVPickupValue->show();
            break;
        }
        case ipft_stringFileName: PNIPVFilename->show(); break;
        case ipft_numericStatistic:
        default: break;
        }
    }
    if (profile) {
        FillProfileGrid();
        // Cells can be edited only when the value itself can be and the frame is enabled;
        // otherwise the grid is just a display.
        if (ProfileGrid)
            ProfileGrid->setEditTriggers(gridEditable && ShowEnabled() ? QAbstractItemView::AllEditTriggers
                                                                       : QAbstractItemView::NoEditTriggers);
        LayoutGridPanel();
    }
}

// Loads all editors, including the hidden ones, so that a later change of variation finds them
// filled with the value's data.
void TYFRM_InputPropertyValue::FillEdits()
{
    TYClass_InputPropertyValue* v = Value();
    if (!v) return;
    FUnreadableNumber = false;
    const QString result = v->ResultValue();
    // An empty value must look empty and not like the number 0, so the text is removed from the
    // line edit inside the spin edit.
    if (result.isEmpty())
        IPVInputNumericValue->findChild<QLineEdit*>()->clear();
    else
        IPVInputNumericValue->SetValue(v->RealValue());
    IPVIncFrom->SetValue(v->IncrementStart());
    IPVIncTo->SetValue(v->IncrementEnd());
    IPVInc->SetValue(v->Increment());
    // A result that is not among the items gives index -1, which leaves the combo box without a
    // selection.
    IPVPickupValue->setCurrentIndex(IPVPickupValue->findText(result));
    if (!v->AllowEdit)
        IPVInputEditText->setText(v->DisplayValue());
    else if (v->HasNoValueAutoAllVariation())
        IPVInputEditText->clear();
    else
        IPVInputEditText->setText(result);
    IPVInputPickupList->setText(v->InputValueList());
    IPVInputNumericList->setText(v->InputValueList());
    IPVFilename->setText(result);
    CBGID->setChecked(v->UseInAnalysisName());
    CBAuto->setChecked(v->AutomaticValue());
    RefreshUnitCaption();
    // The label leaves out the unit exactly when the unit button shows it.
    RefreshLabel(!PNUnit->isHidden());
    // A visible grid is refilled from the value too; which one it is depends on whether the value
    // heads a parameter group.
    if (!PNProfileGrid->isHidden()) {
        if (IsParameterGroupHead())
            FillParamGroupGrid();
        else
            FillProfileGrid();
    }
}

// Adjusts the controls that depend on more than the edit mode. The text edit also needs a value
// that exists and may be edited, and the row count needs a list or an increment, as the other
// kinds have a fixed number of rows.
void TYFRM_InputPropertyValue::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    PrepareMenus();
    TYClass_InputPropertyValue* v = Value();
    if (!v) return;
    const bool noValue = v->HasNoValueAutoAllVariation();
    IPVInputEditText->setReadOnly(noValue || !EditMode || !v->AllowEdit);
    const bool rows = v->VariationType() == ipnt_list || v->VariationType() == ipnt_increment;
    ParamGroupValues->setEnabled(EditMode && rows);
}

// ---- Layout ----------------------------------------------------------------------------------------

int TYFRM_InputPropertyValue::HorAlignInputPropertyValue(int MaxLength)
{
    TYClass_InputPropertyValue* v = Value();
    PNIPVLabel->setGeometry(0, 0, MaxLength + 10, 2 * FLabelHeight);
    IPVLabel->move(0, 4);
    const int left = PNIPVLabel->width();
    // Both button panels start at the label's right edge; the unit panel moves on below if the
    // variation panel is shown too.
    PNUnit->move(left, 0);
    PNVariation->move(left, 0);
    const bool hasDef = v && v->PropertyDefinitions() && !v->HasAsParent(GraphicDocumentClassID);
    int editorsLeft = left;
    if (v && v->ShowVariations && hasDef) {
        // File names have no choice of variation, so the button gives way when their editor is
        // showing.
        PNVariation->setVisible(PNIPVFilename->isHidden());
        PNUnit->hide();
        const bool autoPanel = v->ShowAutomaticType;
        PNAuto->move(PNVariation->x() + PNVariation->width(), 0);
        PNAuto->setVisible(autoPanel);
        CBAuto->setVisible(autoPanel && v->CurrentAutomaticType != prautot_without);
        // Continues after the last panel shown: after the automatic panel if there is one,
        // otherwise after the variation panel, or directly after the label if that is hidden as
        // well.
        editorsLeft = autoPanel ? PNAuto->x() + PNAuto->width()
                                : (PNVariation->isHidden() ? left : PNVariation->x() + PNVariation->width());
        // The unit button stands beside the variation button when there is a choice of units.
        if (PopupUnit->actions().size() > 1 && PNIPVFilename->isHidden()) {
            PNUnit->move(editorsLeft, 0);
            PNUnit->show();
            editorsLeft += PNUnit->width();
        }
    } else {
        PNVariation->hide();
        PNUnit->hide();
        PNAuto->hide();
    }
    // Done only now, because the decision whether the unit button is shown has just been made.
    if (!PNUnit->isHidden()) RefreshLabel(true);
    SetIPVInputStartLeft(editorsLeft);
    for (TQuarvoPanel* p : EditorPanels())
        p->move(editorsLeft, 0);
    // Stands right of the editor column, whichever editor is in it. It is left out when a grid or
    // the file name editor is showing.
    PNGID->move(editorsLeft + PNIPVNumericValue->width(), 0);
    PNGID->setVisible(v && v->ShowUseInAnalysisName && PNProfileGrid->isHidden() &&
                      PNIPVFilename->isHidden() && hasDef);
    int height = PNIPVLabel->height();
    if (!PNProfileGrid->isHidden()) {
        // A group grid starts at the left edge and runs under the label, as its columns cover
        // several values. A profile grid stays under the editor column.
        if (IsParameterGroupHead())
            PNProfileGrid->setGeometry(0, height, editorsLeft + IpvEditorWidth, PNProfileGrid->height());
        else
            PNProfileGrid->setGeometry(editorsLeft, height, IpvEditorWidth, PNProfileGrid->height());
        height += PNProfileGrid->height();
    }
    const int width = editorsLeft + PNIPVNumericValue->width() + (PNGID->isHidden() ? 0 : PNGID->width());
    resize(width, height);
    return width;
}

void TYFRM_InputPropertyValue::LayoutGridPanel()
{
    QTableWidget* grid = IsParameterGroupHead() ? ParamGroupGrid : ProfileGrid;
    if (!grid) return;
    const int rows = grid->rowCount();
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    // Shows at most eight rows and leaves the rest to scrolling. With rows of 30 and a header of
    // 25, twelve rows give 8 * 30 + 25 + 4 = 269 pixels.
    const int h = std::min(rows, 8) * rowHeight + grid->horizontalHeader()->sizeHint().height() + 4;
    PNProfileGrid->resize(PNProfileGrid->width() > 0 ? PNProfileGrid->width() : IpvEditorWidth, h + 12);
    grid->setGeometry(6, 0, PNProfileGrid->width() - 16, h);
    PNProfileGrid->show();
    // Both grids live in the same panel once they have been created, so the one not in use has to
    // be hidden.
    if (ProfileGrid) ProfileGrid->setVisible(grid == ProfileGrid);
    if (ParamGroupGrid) ParamGroupGrid->setVisible(grid == ParamGroupGrid);
}

// ---- Announcing ------------------------------------------------------------------------------------

void TYFRM_InputPropertyValue::Announce(TY_Quarvo* SelectedItem)
{
    TYClass_InputPropertyValue* v = Value();
    if (!v) return;
    PropertyChange(203);
    PropertyChange(296);
    v->TreeViewUI_RefreshNodeName();
    v->PropertyValueChanged(SelectedItem);
    if (FOnValueChange) FOnValueChange(v, SelectedItem);
}

// Gives grid cells the same form as the stored lists, so that reading a cell back yields the
// number that was written.
QString TYFRM_InputPropertyValue::NumberText(double Value, int Decimals) const
{
    return IpvRoundedPoint(Value, Decimals);
}

// ---- Change handlers -------------------------------------------------------------------------------

void TYFRM_InputPropertyValue::IPVInputNumericValueChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    const QString text = IPVInputNumericValue->text().trimmed();
    bool readable = true;
    if (!text.isEmpty()) {
        // An unreadable text gives the spin edit's minimum: tell it apart by a second reading.
        const double a = IPVInputNumericValue->Value();
        const double saved = IPVInputNumericValue->MinValue();
        // Raising the minimum by one changes the result only if the result is the minimum itself.
        // With a minimum of 5 an unreadable text reads as 5 and then as 6, while a text of 12
        // reads as 12 both times.
        IPVInputNumericValue->SetMinValue(saved + 1);
        const double b = IPVInputNumericValue->Value();
        // The old minimum has to be back before the number is stored, because the check for limits
        // below uses it.
        IPVInputNumericValue->SetMinValue(saved);
        readable = a == b;
    }
    // Remembered for FrameIsValid, which turns it into an error as long as the numeric editor is
    // showing.
    FUnreadableNumber = !readable;
    if (!readable) return;  // the stored value stays; validation names the fault
    if (text.isEmpty()) {
        // An emptied edit clears the value instead of storing 0, so that no input and the number 0
        // stay different.
        v->SetInputValue(QString());
    } else {
        // Different limits mean that the spin edit was set up as limited, and only then is the
        // checked number used. Otherwise both are 0 and the plain number is taken.
        const bool limited = IPVInputNumericValue->MinValue() != IPVInputNumericValue->MaxValue();
        v->SetRealValue(limited ? IPVInputNumericValue->CheckedValue() : IPVInputNumericValue->Value());
    }
    v->CheckWarning = true;
    Announce();
}

void TYFRM_InputPropertyValue::IPVIncFromChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    v->SetIncrementStart(IPVIncFrom->Value());
    v->CheckWarning = true;
    // The depths of a profile follow from start, end and step, so a visible grid is rebuilt before
    // the change is announced. The same holds for the other two increment handlers and for the
    // list.
    if (ProfileGrid && !PNProfileGrid->isHidden()) FillProfileGrid();
    Announce();
}

void TYFRM_InputPropertyValue::IPVIncToChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    v->SetIncrementEnd(IPVIncTo->Value());
    v->CheckWarning = true;
    if (ProfileGrid && !PNProfileGrid->isHidden()) FillProfileGrid();
    Announce();
}

void TYFRM_InputPropertyValue::IPVIncChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    v->SetIncrement(IPVInc->Value());
    if (ProfileGrid && !PNProfileGrid->isHidden()) FillProfileGrid();
    Announce();
}

void TYFRM_InputPropertyValue::IPVInputNumericListChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    // The rounded list goes into the value while the edit keeps the text as typed. Replacing the
    // text at each key would move the cursor and disturb half-typed numbers.
    v->SetInputValueList(v->RoundNumericValueList(IPVInputNumericList->text()));
    v->CheckWarning = true;
    if (ProfileGrid && !PNProfileGrid->isHidden()) FillProfileGrid();
    Announce();
}

// Once typing is over, the edit takes on the list as stored, with its rounding visible.
void TYFRM_InputPropertyValue::IPVInputNumericListExit()
{
    if (const TYClass_InputPropertyValue* v = Value()) IPVInputNumericList->setText(v->InputValueList());
}

void TYFRM_InputPropertyValue::IPVPickupValueChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    v->SetInputValue(IPVPickupValue->currentText());
    TY_Quarvo* selected = nullptr;
    // Only text items come from a collection of objects; numeric choices are plain texts, and for
    // them Announce gets null.
    if (v->PropertyValueInputType() == ipft_stringPickup && FPickupItems)
        selected = FPickupItems->CollectionItemClass(IPVPickupValue->currentIndex());
    Announce(selected);
}

void TYFRM_InputPropertyValue::IPVInputEditTextChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    v->SetInputValue(IPVInputEditText->text());
    Announce();
}

void TYFRM_InputPropertyValue::IPVFilenameChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    v->SetInputValue(IPVFilename->text());
    Announce();
}

void TYFRM_InputPropertyValue::IPVFilenameButtonClick()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v || !v->PropertyDefinitions()) return;
    const TYClass_InputPropertyFileName* f = v->PropertyDefinitions()->FileNameDefinitions();
    QString filter = f->FileExtensions().trimmed();
    // Without extensions in the definition every file is offered.
    if (filter.isEmpty()) filter = QStringLiteral("*.*");
    QString name = IPVFilename->text();
    const TQuarvoUIBridge& ui = QuarvoUIBridge();
    bool chosen = false;
    // An output file need not exist yet, so it is asked for with the save dialog and any other
    // file with the open dialog. If the dialog function is not set, chosen stays false and nothing
    // changes.
    if (f->FileType() == ipfnt_Out)
        chosen = ui.UIOnGetSaveFileName && ui.UIOnGetSaveFileName(filter, name, QString(), false);
    else
        chosen = ui.UIOnGetOpenFileName && ui.UIOnGetOpenFileName(filter, name, QString());
    if (!chosen) return;
    IPVFilename->setText(name);
    // The setText call above does not emit textEdited, so the handler has to be called to store
    // the name.
    IPVFilenameChange();
}

void TYFRM_InputPropertyValue::IPVInputPickupListButtonClick()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v || ShowDisabled()) return;
    const TQuarvoPropertyValueEnumerationDlg& dialog = QuarvoPropertyValueEnumerationDlg();
    if (!dialog) return;
    // The dialog gets temporary collections, so leaving it without OK keeps the value's own items.
    // The possible items are requested for the list variation, unlike those in FPickupItems, which
    // are for a single choice.
    auto current = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    auto possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    v->GetCurrentPickupItems(current.get());
    v->GetPossiblePickupItems(possible.get(), ipnt_list);
    const QPoint below = IPVInputPickupList->mapToGlobal(QPoint(0, IPVInputPickupList->height()));
    if (!dialog(v, current.get(), possible.get(), IPVInputPickupList->width(), below)) return;
    v->SetCurrentPickupItems(current.get());
    // Shows the list as the value has stored it, not as the dialog returned it.
    IPVInputPickupList->setText(v->InputValueList());
    Announce();
}

bool TYFRM_InputPropertyValue::eventFilter(QObject* Watched, QEvent* Event)
{
    // Entering the pick-list edit opens its dialog, as its button does.
    if (Watched == IPVInputPickupList && Event->type() == QEvent::MouseButtonDblClick)
        IPVInputPickupListButtonClick();
    // The event is passed on in either case, so the edit still receives its double click.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_InputPropertyValue::CBGIDClick()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    v->SetUseInAnalysisName(CBGID->isChecked());
    Announce();
}

void TYFRM_InputPropertyValue::CBAutoClick()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    // The automatic state affects which editor is shown, so the change goes through
    // VariationChange like a choice from the menu.
    v->SetAutomaticValue(CBAuto->isChecked());
    VariationChange();
    SetupEdits();
}

void TYFRM_InputPropertyValue::btn_VariationClick()
{
    PopupVariation->popup(btn_Variation->mapToGlobal(QPoint(0, btn_Variation->height())));
}

void TYFRM_InputPropertyValue::UnitItemClick(const QString& UnitGUID)
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v) return;
    // Only the unit changes: the numbers stay as entered, limits and formats follow.
    v->SetMorvelUnitGUID(UnitGUID);
    RefreshLabel(true);
    RefreshUnitCaption();
    // Limits, decimals and the choices of a numeric pick list depend on the unit, so the editor is
    // set up again. The guard stops the refilled combo box from storing its first item.
    InSetupGuard([&] { ShowEditor(); });
    SetupEdits();
    Announce();
}

// Common path of the menu entries other than the constant one. Choosing the current kind again
// does nothing, so it causes no announcement and does not clear any data.
void TYFRM_InputPropertyValue::SetVariation(int VariationType)
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v || v->VariationType() == VariationType) return;
    v->SetVariationType(TInputPropertyVariationType(VariationType));
    // These two kinds carry no input of their own, so the earlier value is removed and cannot come
    // back as a result.
    if (VariationType == ipnt_novalue || VariationType == ipnt_auto) v->SetInputValue(QString());
    VariationChange();
}

void TYFRM_InputPropertyValue::PU_ValueClick()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v || v->VariationType() == ipnt_constant) return;
    QString kept;
    // Fetched before the type changes, while the value is still a list, so that its first entry
    // can carry over to a single text value.
    if (v->VariationType() == ipnt_list) kept = v->FirstValueFromList();
    const bool numeric = v->PropertyDefinitions() && v->PropertyDefinitions()->PropertyType() == iptp_numeric;
    v->SetVariationType(ipnt_constant);
    // A numeric value takes the number held by the spin edit; other types take the list's first
    // entry if there was one and otherwise keep what they have.
    if (numeric)
        v->SetRealValue(IPVInputNumericValue->Value());
    else if (!kept.isEmpty())
        v->SetInputValue(kept);
    VariationChange();
}

void TYFRM_InputPropertyValue::PU_ListClick()
{
    SetVariation(ipnt_list);
}

void TYFRM_InputPropertyValue::PU_IncrementClick()
{
    SetVariation(ipnt_increment);
}

void TYFRM_InputPropertyValue::PU_StatisticClick()
{
    SetVariation(ipnt_statistic);
}

void TYFRM_InputPropertyValue::PU_NoValueClick()
{
    SetVariation(ipnt_novalue);
}

void TYFRM_InputPropertyValue::PU_AutoClick()
{
    SetVariation(ipnt_auto);
}

// Brings the frame into line with a variation type that is already stored: caption, editor,
// layout, the use in analysis names and the edits, in this order. The layout has to follow
// ShowEditor, because it asks which panels are hidden.
void TYFRM_InputPropertyValue::VariationChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (!v) return;
    btn_Variation->setText(VariationCaption(v->VariationType()));
    InSetupGuard([&] { ShowEditor(); });
    // The layout adds 10 to the width it receives, so 10 is taken off here. A label panel of 160
    // passes 150 and stays at 160, where passing the full width would make it grow with each
    // change.
    HorAlignInputPropertyValue(PNIPVLabel->width() - 10);
    // Only a list or an increment yields several variations that a name has to tell apart, so the
    // flag is switched on for these, unless the definition excludes them from the count, and off
    // for the other kinds.
    if (!PNGID->isHidden()) {
        const bool rows = v->VariationType() == ipnt_list || v->VariationType() == ipnt_increment;
        const TYClass_InputPropertyNumeric* n = v->UnitNumericDef();
        if (!rows)
            v->SetUseInAnalysisName(false);
        else if (!v->UseInAnalysisName() && !(n && n->DoNotCountVariations()))
            v->SetUseInAnalysisName(true);
        InSetupGuard([&] { CBGID->setChecked(v->UseInAnalysisName()); });
    }
    SetupEdits();
    Announce();
    // Read again after Announce, so that the edit shows the list as it stands once the change has
    // been passed on.
    IPVInputPickupList->setText(v->InputValueList());
}

void TYFRM_InputPropertyValue::ParamGroupValuesChange()
{
    TYClass_InputPropertyValue* v = Value();
    if (InSetup() || !v || FChangingGroupRows) return;
    // While this is set, FillParamGroupGrid leaves the row count alone, and a signal from the spin
    // edit cannot start this handler a second time.
    FChangingGroupRows = true;
    const int rows = int(ParamGroupValues->CheckedIntValue());
    // A list gets the given number of entries, while an increment is adjusted to give that many
    // variations.
    if (v->VariationType() == ipnt_list)
        v->AdjustParameterGroupValueCount(rows);
    else
        v->AdjustParameterGroupIncrement(rows);
    Announce();
    // Comes after the adjustment, as the grid is rebuilt from the values of the group.
    FillParamGroupGrid();
    FChangingGroupRows = false;
}

// ---- Validation ------------------------------------------------------------------------------------

bool TYFRM_InputPropertyValue::FrameIsValid(bool ShowErrorMessage)
{
    TYClass_InputPropertyValue* v = Value();
    if (v && FUnreadableNumber && !PNIPVNumericValue->isHidden()) {
        if (ShowErrorMessage)
            ShowMessageDlgAt(v->GetDisplayName() + QStringLiteral(":\r\n\r\n") + GetResString(4579),
                             GetResString(2787), mtError, GetCenterPos());
        return false;
    }
    return TY3PropertyFrame::FrameIsValid(ShowErrorMessage);
}

// ---- Profile grid ----------------------------------------------------------------------------------

void TYFRM_InputPropertyValue::FillProfileGrid()
{
    TYClass_InputPropertyValue* v = Value();
    TYClass_InputPropertyValue* profile = v ? v->GetProfileValue() : nullptr;
    if (!profile) return;
    if (!FProfileTable) {
        FProfileTable = TY_Quarvo::CreateRoot<TYClass_Table>();
        FProfileTable->FieldDefs()->AddDoubleFieldDef(QStringLiteral("DEPTH"));
        FProfileTable->FieldDefs()->AddDoubleFieldDef(QStringLiteral("DEPTHV"));
        ProfileGrid = IpvNamed(new QTableWidget(PNProfileGrid), "ProfileGrid");
        ProfileGrid->setSortingEnabled(false);
        ProfileGrid->verticalHeader()->hide();
        ProfileGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        connect(ProfileGrid, &QTableWidget::cellChanged, this,
                &TYFRM_InputPropertyValue::ProfileGridCellChanged);
    }
    // The profile follows the depth's variation: no value and automatic pass on, anything else is a list.
    const TInputPropertyVariationType t = v->VariationType();
    profile->SetVariationType(t == ipnt_novalue || t == ipnt_auto ? t : ipnt_list);
    v->BuildProfileInputTable(*FProfileTable);
    // Setting an item emits cellChanged; without this flag each cell would store a half-filled
    // column and announce a change.
    FFillingGrid = true;
    ProfileGrid->setColumnCount(2);
    ProfileGrid->setHorizontalHeaderLabels({v->GetDisplayName(), profile->GetDisplayName()});
    ProfileGrid->setRowCount(FProfileTable->RecordCount());
    const int vd = profile->UnitDependedDecimals();
    for (int r = 0; r < FProfileTable->RecordCount(); ++r) {
        const TYClass_Record* rec = FProfileTable->GetRecord(r);
        auto* depth = new QTableWidgetItem(NumberText(MorvelNumber(rec->GetValue(0)), 2));
        // The depths are computed from the value above the grid, so they can be read here but not
        // edited.
        depth->setFlags(depth->flags() & ~Qt::ItemIsEditable);
        ProfileGrid->setItem(r, 0, depth);
        ProfileGrid->setItem(r, 1, new QTableWidgetItem(NumberText(MorvelNumber(rec->GetValue(1)), vd)));
    }
    FFillingGrid = false;
    // Gives the profile's list exactly one entry for each depth, also when the number of depths
    // has just changed.
    WriteProfileColumn();
}

// Rewrites the whole list from the grid, whichever cell has changed. An unreadable cell counts as
// 0, so the entries keep their rows: 1.256, NaN and 3 with two decimals become "1.26,0,3".
void TYFRM_InputPropertyValue::WriteProfileColumn()
{
    TYClass_InputPropertyValue* v = Value();
    TYClass_InputPropertyValue* profile = v ? v->GetProfileValue() : nullptr;
    if (!profile || !ProfileGrid) return;
    QStringList parts;
    const int vd = profile->UnitDependedDecimals();
    for (int r = 0; r < ProfileGrid->rowCount(); ++r) {
        const QTableWidgetItem* item = ProfileGrid->item(r, 1);
        const double x = MorvelNumber(item ? item->text() : QString());
        parts << IpvRoundedPoint(std::isnan(x) ? 0 : x, vd);
    }
    // The comma can separate the entries because the numbers are written with a point, whatever
    // the system's decimal sign is.
    profile->SetInputValueList(parts.join(QLatin1Char(',')));
}

void TYFRM_InputPropertyValue::ProfileGridCellChanged(int Row, int Column)
{
    Q_UNUSED(Row);
    // Leaves out changes made by code and those in the depth column.
    if (FFillingGrid || InSetup() || Column != 1) return;
    WriteProfileColumn();
    Announce();
}

// ---- Parameter-group grid --------------------------------------------------------------------------

void TYFRM_InputPropertyValue::FillParamGroupGrid()
{
    TYClass_InputPropertyValue* v = Value();
    if (!v) return;
    FGroupValues = {v};
    v->GetParameterGroupValues(FGroupValues);
    if (!FParamGroupTable) {
        ParamGroupGrid = IpvNamed(new QTableWidget(PNProfileGrid), "ParamGroupGrid");
        ParamGroupGrid->setSortingEnabled(false);
        ParamGroupGrid->verticalHeader()->hide();
        ParamGroupGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        connect(ParamGroupGrid, &QTableWidget::cellChanged, this,
                &TYFRM_InputPropertyValue::ParameterGroup_OnFieldContentChanged);
    }
    // Built anew each time, because its fields depend on how many values the group has. The grid
    // widget itself is kept.
    FParamGroupTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FParamGroupTable->FieldDefs()->AddTextFieldDef(QStringLiteral("V"), 5);
    for (int k = 0; k < FGroupValues.size(); ++k)
        FParamGroupTable->FieldDefs()->AddTextFieldDef(QStringLiteral("P%1").arg(k + 1), 40);

    // 1. The row count.
    if (!FChangingGroupRows) {
        InSetupGuard([&] {
            switch (v->VariationType()) {
            // A constant has one row, a list as many as it has entries and an increment as many as
            // it yields variations; other kinds have none.
            case ipnt_constant: ParamGroupValues->SetValue(1); break;
            case ipnt_list: ParamGroupValues->SetValue(v->InputValueListCount()); break;
            case ipnt_increment: ParamGroupValues->SetValue(double(v->VariationCount())); break;
            default: ParamGroupValues->SetValue(0); break;
            }
        });
    }
    const bool rows = v->VariationType() == ipnt_list || v->VariationType() == ipnt_increment;
    ParamGroupValues->setEnabled(rows && ShowEnabled());

    // 2. The table, written back at once so that lists get exactly its rows.
    v->BuildParameterGroupInputTable(*FParamGroupTable);
    FFillingGrid = true;
    QStringList titles{QStringLiteral("V")};
    for (const TYClass_InputPropertyValue* g : FGroupValues)
        titles << g->GetDisplayName();
    ParamGroupGrid->setColumnCount(int(titles.size()));
    ParamGroupGrid->setHorizontalHeaderLabels(titles);
    ParamGroupGrid->setRowCount(FParamGroupTable->RecordCount());
    for (int r = 0; r < FParamGroupTable->RecordCount(); ++r) {
        const TYClass_Record* rec = FParamGroupTable->GetRecord(r);
        auto* label = new QTableWidgetItem(rec->GetValue(0));
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        ParamGroupGrid->setItem(r, 0, label);
        for (int k = 0; k < FGroupValues.size(); ++k) {
            // Field 0 holds the row's label, so value k of the group is found in field and column
            // k + 1. WriteParamGroupBack uses the same shift.
            const double x = MorvelNumber(rec->GetValue(k + 1));
            ParamGroupGrid->setItem(r, k + 1,
                                    new QTableWidgetItem(NumberText(
                                        std::isnan(x) ? 0 : x, FGroupValues[k]->UnitDependedDecimals())));
        }
    }
    FFillingGrid = false;
    WriteParamGroupBack();
}

// Stores the grid into all values of the group. The head's variation type decides for every member
// how its column is read, so the whole group varies in the same way.
void TYFRM_InputPropertyValue::WriteParamGroupBack()
{
    TYClass_InputPropertyValue* v = Value();
    if (!v || !ParamGroupGrid) return;
    auto cell = [this](int Row, int Column) {
        const QTableWidgetItem* item = ParamGroupGrid->item(Row, Column);
        const double x = MorvelNumber(item ? item->text() : QString());
        return std::isnan(x) ? 0.0 : x;
    };
    for (int k = 0; k < FGroupValues.size(); ++k) {
        TYClass_InputPropertyValue* g = FGroupValues[k];
        const int column = k + 1;
        switch (v->VariationType()) {
        case ipnt_constant:
            // Without a row there is nothing to read, and the value keeps its number instead of
            // becoming 0.
            if (ParamGroupGrid->rowCount() > 0) g->SetRealValue(cell(0, column));
            break;
        case ipnt_list: {
            QStringList parts;
            for (int r = 0; r < ParamGroupGrid->rowCount(); ++r)
                parts << IpvRoundedPoint(cell(r, column), g->UnitDependedDecimals());
            g->SetInputValueList(parts.join(QLatin1Char(',')));
            break;
        }
        case ipnt_increment:
            // An increment uses three rows: start, end and step. With fewer rows the column is
            // incomplete and the value stays as it is.
            if (ParamGroupGrid->rowCount() >= 3) {
                g->SetIncrementStart(cell(0, column));
                g->SetIncrementEnd(cell(1, column));
                g->SetIncrement(cell(2, column));
            }
            break;
        default: break;
        }
    }
}

void TYFRM_InputPropertyValue::ParameterGroup_OnFieldContentChanged(int Row, int Column)
{
    TYClass_InputPropertyValue* v = Value();
    // Column 0 holds the labels, so only changes from column 1 on concern a value.
    if (FFillingGrid || InSetup() || !v || Column < 1) return;
    // Must come first, as the adjustments below work on the values and have to see the new
    // numbers.
    WriteParamGroupBack();
    if (v->VariationType() == ipnt_increment) {
        const int count = int(ParamGroupValues->CheckedIntValue());
        FFillingGrid = true;
        for (int k = 0; k < FGroupValues.size(); ++k) {
            TYClass_InputPropertyValue* g = FGroupValues[k];
            const int decimals = g->UnitDependedDecimals();
            // Start, end, step and count depend on each other and the count is kept. A new start
            // or end therefore changes the step, and a new step changes the end. This is done for
            // each value of the group, not just for the edited column.
            if (Row == 0 || Row == 1) {
                g->AdjustParameterIncrement(count);
                if (QTableWidgetItem* inc = ParamGroupGrid->item(2, k + 1))
                    inc->setText(NumberText(g->Increment(), decimals));
            } else if (Row == 2) {
                g->AdjustParameterIncrementEnd(count);
                if (QTableWidgetItem* max = ParamGroupGrid->item(1, k + 1))
                    max->setText(NumberText(g->IncrementEnd(), decimals));
            }
        }
        // Released before Announce, so that cells edited from then on are stored again.
        FFillingGrid = false;
    }
    Announce();
}
