/*
 * Edits one measurement parameter: its names, type, length, unit, options, dictionary and
 * laboratory data. Setting an object fills the lists and options, FillEdits copies the field's
 * values into the controls, and the signal handlers write each change straight back to the field.
 * FInSetup separates the two directions: handlers still run their validation while it is set but
 * store nothing. The edit notifiers supply message and image for names, unit and detection limit,
 * and the unit check also decides whether the parameter views are visible. FrameIsValid makes the
 * final check of the names.
 */
#include "ui/measurementdefs/FRM_MeasurementFieldDef.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/structures/IQuarvoMeasurementDataType.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/DLG_SelectUnit.h"
#include "ui/measurementdefs/FRM_ParameterViews.h"
#include "ui/measurementdefs/MeasurementDefRules.h"
#include "ui/measurementdefs/TQuarvoShortNameValidator.h"
#include "ui/model/DLG_CreateDictionary.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MeasurementFieldDef)

namespace {

// Holds the number of the bit in Field_Opt that the row stands for; rows are found and stored by
// it, not by their position.
constexpr int OptionBitRole = Qt::UserRole + 2;
// Holds the check state last handled, so that OptionChanged can tell a real click from other
// changes to the item.
constexpr int OptionSeenRole = Qt::UserRole + 3;
// FrameIsValid rejects a field that has no parent with this class ID.
constexpr quint16 KFieldDataTypeClassID = 578;

QString GroupCaption(quint32 ID)
{
    // Room for the group's image before the text.
    return QStringLiteral("      ") + GetResString(ID);
}

// The action is owned by the edit, and Button hands it out so that the caller can connect it. Its
// object name is derived: "tbx_Unit" gives "tbx_UnitButton".
QLineEdit* ButtonEdit(QWidget* Parent, const char* Name, QAction*& Button)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    Button = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
    Button->setText(QStringLiteral("..."));
    Button->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Button"));
    return edit;
}

void GridRow(QGridLayout* Grid, int Row, QLabel* Label, QWidget* Edit)
{
    Grid->addWidget(Label, Row, 0);
    Grid->addWidget(Edit, Row, 1);
}

QLabel* CaptionLabel(QWidget* Parent, quint32 ID)
{
    return new QLabel(GetResStringColon(ID), Parent);
}

// Setting a text moves the cursor to the end and clears the undo history, even for an equal text.
// Skipping equal texts lets the frame refill while the user is typing in the box.
void SetEditTextIfChanged(QLineEdit* Edit, const QString& Text)
{
    if (Edit->text() != Text) Edit->setText(Text);
}

// The same protection for the multi-line boxes, where setPlainText would also reset the cursor and
// the undo history.
void SetPlainIfChanged(QPlainTextEdit* Edit, const QString& Text)
{
    if (Edit->toPlainText() != Text) Edit->setPlainText(Text);
}

}  // namespace

TYFRM_MeasurementFieldDef::TYFRM_MeasurementFieldDef(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* outer = new QVBoxLayout(this);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("FramePanel"));
    outer->addWidget(FPanel);
    auto* layout = new QHBoxLayout(FPanel);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    auto* database = new QGroupBox(GroupCaption(2324), FPanel);
    database->setObjectName(QStringLiteral("grp_Database"));
    auto* dbGrid = new QGridLayout(database);
    QAction* longButton = nullptr;
    FLongName = ButtonEdit(database, "tbx_LongNameBtn", longButton);
    FLongName->setMaxLength(140);
    FShortName = new QLineEdit(database);
    FShortName->setObjectName(QStringLiteral("tbx_ShortName"));
    FShortName->setMaxLength(10);
    FShortName->setValidator(new TQuarvoShortNameValidator(10, false, FShortName));
    FType = new QComboBox(database);
    FType->setObjectName(QStringLiteral("ddl_FieldType"));
    FLengthLabel = CaptionLabel(database, 7087);
    FLength = new QSpinBox(database);
    FLength->setObjectName(QStringLiteral("tbx_FieldLength"));
    // Only the starting range; ApplyTypeControls sets the maximum that fits the field's type.
    FLength->setRange(1, 254);
    FNegative = new QCheckBox(GetResString(5236), database);
    FNegative->setObjectName(QStringLiteral("cbx_Negative"));
    FDefault = new QLineEdit(database);
    FDefault->setObjectName(QStringLiteral("tbx_FieldDef"));
    FDefault->setMaxLength(120);
    FColWidthLabel = CaptionLabel(database, 1578);
    FColWidth = new QSpinBox(database);
    FColWidth->setObjectName(QStringLiteral("tbx_ColWidth"));
    // Zero is a permitted value and stands for an automatic width; the label beside the box is
    // shown for it.
    FColWidth->setRange(0, 254);
    FColWidthAuto = new QLabel(GetResString(1954), database);
    FColWidthAuto->setObjectName(QStringLiteral("lbl_ColWidthAuto"));
    GridRow(dbGrid, 0, CaptionLabel(database, 7093), FLongName);
    GridRow(dbGrid, 1, CaptionLabel(database, 7097), FShortName);
    GridRow(dbGrid, 2, CaptionLabel(database, 2854), FType);
    GridRow(dbGrid, 3, FLengthLabel, FLength);
    dbGrid->addWidget(FNegative, 4, 1);
    GridRow(dbGrid, 5, CaptionLabel(database, 7786), FDefault);
    GridRow(dbGrid, 6, FColWidthLabel, FColWidth);
    dbGrid->addWidget(FColWidthAuto, 6, 2);
    dbGrid->setColumnMinimumWidth(2, 22);
    left->addWidget(database);

    auto* unitBox = new QGroupBox(GroupCaption(7090), FPanel);
    unitBox->setObjectName(QStringLiteral("grp_Unit"));
    auto* unitGrid = new QGridLayout(unitBox);
    QAction* unitButton = nullptr;
    FUnit = ButtonEdit(unitBox, "tbx_Unit", unitButton);
    FUnit->setMaxLength(40);
    FDecimalsLabel = CaptionLabel(unitBox, 7086);
    FDecimals = new QSpinBox(unitBox);
    FDecimals->setObjectName(QStringLiteral("Ed_Decimals"));
    FDecimals->setRange(0, 15);
    FMaxDigitsLabel = CaptionLabel(unitBox, 6005);
    FMaxDigits = new QSpinBox(unitBox);
    FMaxDigits->setObjectName(QStringLiteral("Ed_MaxDigits"));
    FMaxDigits->setRange(0, 20);
    GridRow(unitGrid, 0, CaptionLabel(unitBox, 8628), FUnit);
    GridRow(unitGrid, 1, FDecimalsLabel, FDecimals);
    GridRow(unitGrid, 2, FMaxDigitsLabel, FMaxDigits);
    unitGrid->setColumnMinimumWidth(2, 22);
    unitGrid->setColumnStretch(1, 1);
    // The views frame sits in a panel of its own, so ValidateUnit and the help mode can hide it as
    // a whole.
    FViewsPanel = new QWidget(unitBox);
    FViewsPanel->setObjectName(QStringLiteral("pan_ParameterViews"));
    auto* viewsLayout = new QVBoxLayout(FViewsPanel);
    viewsLayout->setContentsMargins(0, 0, 0, 0);
    FViewsFrame = new TYFRM_ParameterViews(FViewsPanel);
    FViewsFrame->setObjectName(QStringLiteral("ParameterViewsFrame"));
    viewsLayout->addWidget(FViewsFrame);
    unitGrid->addWidget(FViewsPanel, 3, 0, 1, 3);
    left->addWidget(unitBox);

    auto* special = new QGroupBox(GroupCaption(1804), FPanel);
    special->setObjectName(QStringLiteral("grp_Special"));
    auto* spGrid = new QGridLayout(special);
    FOptions = new QTreeWidget(special);
    FOptions->setObjectName(QStringLiteral("tl_Options"));
    FOptions->setHeaderLabels({GetResString(1367)});
    FOptions->setColumnWidth(0, 200);
    FOptions->setRootIsDecorated(false);
    spGrid->addWidget(FOptions, 0, 0, 1, 3);
    FDictionaries = new QComboBox(special);
    FDictionaries->setObjectName(QStringLiteral("ddl_Dictionaries"));
    FDicAdd = new QToolButton(special);
    FDicAdd->setObjectName(QStringLiteral("SB_DicAdd"));
    FDicAdd->setText(QStringLiteral("+"));
    FDicAdd->setToolTip(GetResString(4168));
    FDicType = new QComboBox(special);
    FDicType->setObjectName(QStringLiteral("ddl_DicType"));
    FProperties = new QPlainTextEdit(special);
    FProperties->setObjectName(QStringLiteral("mem_FieldPrp"));
    FComment = new QPlainTextEdit(special);
    FComment->setObjectName(QStringLiteral("mem_FieldCom"));
    GridRow(spGrid, 1, CaptionLabel(special, 7787), FDictionaries);
    spGrid->addWidget(FDicAdd, 1, 2);
    GridRow(spGrid, 2, CaptionLabel(special, 8614), FDicType);
    GridRow(spGrid, 3, new QLabel(GetResStringCapitalizedColon(7095), special), FProperties);
    GridRow(spGrid, 4, CaptionLabel(special, 2778), FComment);
    right->addWidget(special);

    FLabor = new QGroupBox(GroupCaption(8615), FPanel);
    FLabor->setObjectName(QStringLiteral("grp_Labor"));
    auto* labGrid = new QGridLayout(FLabor);
    FLaboratory = new QLineEdit(FLabor);
    FLaboratory->setObjectName(QStringLiteral("tbx_FieldLab"));
    QAction* methodButton = nullptr;
    FMethod = ButtonEdit(FLabor, "tbx_FieldMet", methodButton);
    // The box shows a name looked up from the stored ident, so typing into it would have nothing
    // to store; the method is chosen with the button.
    FMethod->setReadOnly(true);
    FDetectionLimit = new QLineEdit(FLabor);
    FDetectionLimit->setObjectName(QStringLiteral("tbx_FieldDtl"));
    GridRow(labGrid, 0, CaptionLabel(FLabor, 7891), FLaboratory);
    GridRow(labGrid, 1, CaptionLabel(FLabor, 3845), FMethod);
    GridRow(labGrid, 2, CaptionLabel(FLabor, 7441), FDetectionLimit);
    labGrid->setColumnMinimumWidth(2, 22);
    right->addWidget(FLabor);
    right->addStretch();
    resize(820, 600);

    FShortNameNotify = new TQuarvoEditNotify(FShortName);
    FShortNameNotify->OnRefreshValidationImage = [this](QWidget*, const QString& Text, QString& Message,
                                                        int& Image) {
        if (!Field()) return;
        const TNameCheck check = CheckParameterShortName(*Field(), Text);
        Message = check.Message;
        Image = check.Image();
        // The long name's uniqueness depends on the short name.
        if (check.State == ncs_Valid && FLongNameNotify) FLongNameNotify->DoChange(FLongName->text());
    };
    FLongNameNotify = new TQuarvoEditNotify(FLongName);
    FLongNameNotify->OnRefreshValidationImage = [this](QWidget*, const QString& Text, QString& Message,
                                                       int& Image) {
        if (!Field()) return;
        const TNameCheck check = CheckParameterLongName(*Field(), Text);
        Message = check.Message;
        Image = check.Image();
    };
    FUnitNotify = new TQuarvoEditNotify(FUnit);
    FUnitNotify->OnRefreshValidationImage = [this](QWidget*, const QString& Text, QString& Message,
                                                   int& Image) { ValidateUnit(Text, Message, Image); };
    FDtlNotify = new TQuarvoEditNotify(FDetectionLimit);
    FDtlNotify->OnRefreshValidationImage = [](QWidget*, const QString& Text, QString& Message, int& Image) {
        double value = 0;
        // Intermediate input ("-", "1,") only shows the image; no box opens.
        if (Text.trimmed().isEmpty() || TryStrToFloatPointOut(Text.trimmed(), value)) {
            Image = -1;
            return;
        }
        Image = 93;
        Message = GetResString(6064);
    };

    // The list and the dialogs are called through these replaceable functions; the defaults set
    // here use the program's own.
    DictionaryList = [] { return RegisteredDictionaryEntries(); };
    SelectUnit = [] { return ShowSelectUnitDlg(QString()); };
    SelectMethod = [](TYClass_MesValueMethod*& Method) {
        return ShowSelectMethodDlg(GetResString(7828), Method);
    };
    CreateDictionary = [] { return ShowCreateDictionaryDlg(); };

    connect(FLongName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Validation runs before the setup test, so the image also follows texts that were loaded
        // and not typed. Only the storing is skipped during setup.
        FLongNameNotify->DoChange(Text);
        if (FInSetup || !Field()) return;
        Field()->Field_LongLocalizeStrings()->SetUIString(Text.trimmed());
        RefreshClassName();
    });
    connect(longButton, &QAction::triggered, this, [this] {
        if (FInSetup || !Field()) return;
        // The dialog edits the field's strings directly, so after OK the controls are filled again
        // from the field.
        if (EditLocalizeStringsDlg(GetResString(1880), *Field()->Field_LongLocalizeStrings(),
                                   FLongName->mapToGlobal(QPoint(5, FLongName->height() + 5))))
            SetupEdits();
    });
    connect(FShortName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FShortNameNotify->DoChange(Text);
        if (FInSetup || !Field()) return;
        Field()->SetField_Name(Text.trimmed());
        RefreshClassName();
    });
    // The activated signal comes only from a choice by the user, so setCurrentIndex in FillEdits
    // doesn't reach the handler. The same holds for the two dictionary boxes.
    connect(FType, &QComboBox::activated, this, &TYFRM_MeasurementFieldDef::TypeChosen);
    connect(FLength, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && Field()) Field()->SetField_Len(quint8(Value));
    });
    connect(FColWidth, &QSpinBox::valueChanged, this, [this](int Value) {
        if (FInSetup || !Field()) return;
        Field()->SetDefaultTextColWidth(Value);
        // Switches the label for the automatic width: it appears at 0 and disappears from 1 on.
        InSetupGuard([this] { ApplyTypeControls(); });
    });
    connect(FDefault, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Field()) Field()->SetField_Def(Text.trimmed());
    });
    connect(FNegative, &QCheckBox::clicked, this, [this](bool Checked) {
        if (!FInSetup && Field()) Field()->SetMesParamNegativeAllowed(Checked);
    });
    connect(FOptions, &QTreeWidget::itemChanged, this, &TYFRM_MeasurementFieldDef::OptionChanged);
    connect(FUnit, &QLineEdit::textChanged, this, &TYFRM_MeasurementFieldDef::UnitChanged);
    connect(unitButton, &QAction::triggered, this, [this] {
        // A unit can be picked only for a floating-point field; for other types the button does
        // nothing.
        if (FInSetup || !Field() || !Field()->IsDouble()) return;
        const QString symbol = SelectUnit();
        // Setting the text raises textChanged, and UnitChanged then validates and stores the
        // symbol, so nothing is written here.
        if (!symbol.isEmpty()) FUnit->setText(symbol);
    });
    connect(FDecimals, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && Field()) Field()->SetField_FmtDecimals(Value);
    });
    connect(FMaxDigits, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && Field()) Field()->SetField_FmtMaxDigits(Value);
    });
    connect(FDictionaries, &QComboBox::activated, this, &TYFRM_MeasurementFieldDef::DictionaryChosen);
    connect(FDicType, &QComboBox::activated, this, [this](int Index) {
        if (!FInSetup && Field()) Field()->SetDictionaryInputTypeFromDescription(FDicType->itemText(Index));
    });
    connect(FDicAdd, &QToolButton::clicked, this, &TYFRM_MeasurementFieldDef::CreateDictionaryButton);
    connect(FProperties, &QPlainTextEdit::textChanged, this, [this] {
        // Stored untrimmed, unlike the single-line texts, so that line breaks and indentation
        // survive. The comment below is treated alike.
        if (!FInSetup && Field()) Field()->SetField_Prp(FProperties->toPlainText());
    });
    connect(FComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup && Field()) Field()->SetField_Com(FComment->toPlainText());
    });
    connect(FLaboratory, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Field()) Field()->SetField_Lab(Text.trimmed());
    });
    connect(methodButton, &QAction::triggered, this, &TYFRM_MeasurementFieldDef::MethodButton);
    connect(FDetectionLimit, &QLineEdit::textChanged, this,
            &TYFRM_MeasurementFieldDef::DetectionLimitChanged);
}

TYClass_FieldDef* TYFRM_MeasurementFieldDef::Field() const
{
    // Null when no object is set or it isn't a field, which is why the handlers test the result
    // before they use it.
    return QuarvoCast<TYClass_FieldDef>(GetPropertyClassObject());
}

QTreeWidgetItem* TYFRM_MeasurementFieldDef::OptionNode(int Bit) const
{
    // The rows differ by field type, so the bit is searched for and not used as an index; null
    // means the current type doesn't offer that option.
    for (int i = 0; i < FOptions->topLevelItemCount(); ++i)
        if (FOptions->topLevelItem(i)->data(0, OptionBitRole).toInt() == Bit)
            return FOptions->topLevelItem(i);
    return nullptr;
}

void TYFRM_MeasurementFieldDef::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class has to take the object first, because Field() reads it from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FHelpMode = false;
    TYClass_FieldDef* field = Field();
    // The embedded views frame follows the field; without a field it gets null and so lets go of
    // the previous field's views.
    FViewsFrame->SetPropertyClassObject(field ? field->Field_ParameterViews() : nullptr, AParentFrameHandler);
    FLabor->setVisible(MeasurementDefsLaborSolution());
    // Runs under the setup guard so that refilling the boxes doesn't write anything into the new
    // field.
    InSetupGuard([this, field] {
        FillLists();
        BuildOptions(false);
        if (field) {
            // The checks are started by hand, because the edits may not hold the new field's texts
            // yet, and the images must fit the new object.
            FUnitNotify->DoChange(field->Field_Unit());
            FShortNameNotify->DoChange(field->Field_Name());
            FLongNameNotify->DoChange(field->Field_Long());
        }
    });
    ApplySystemEdit();
}

void TYFRM_MeasurementFieldDef::ApplySystemEdit()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    TYClass_FieldDef* field = Field();
    // Outside the system edit mode, or without a field, the panel's state isn't touched.
    if (!config || !config->ConfigSystem()->SystemEdit() || !field) return;
    // The data type that encloses the field decides whether its parameters can be edited; if none
    // is found, the panel stays as it is.
    if (const IQuarvoMeasurementDataType* dt = FindMeasurementDataTypeAbove(field))
        FPanel->setEnabled(dt->INFO_FrameCanEdit());
}

// Clearing the boxes loses their current entries, so FillEdits has to select them again
// afterwards. It finds them by text and needs the lists filled first.
void TYFRM_MeasurementFieldDef::FillLists()
{
    FType->clear();
    QStringList types;
    TYClass_FieldDef::BuildFieldTypesList(types);
    FType->addItems(types);
    FDictionaries->clear();
    // The first entry stores nothing: its text has no descriptor in brackets.
    FDictionaries->addItem(QLatin1Char(' ') + GetResStringInAngles(2454));
    FDictionaries->addItems(DictionaryList());
    FDicType->clear();
    QStringList inputTypes;
    TYClass_FieldDef::BuildDictionaryInputTypeList(inputTypes);
    FDicType->addItems(inputTypes);
}

void TYFRM_MeasurementFieldDef::BuildOptions(bool HelpMode)
{
    // Each change to an item below would raise itemChanged and reach OptionChanged; blocking the
    // tree prevents that while the rows are built.
    const QSignalBlocker block(FOptions);
    FOptions->clear();
    const TYClass_FieldDef* field = Field();
    // Without a field the tree stays empty, except in help mode, which has its own set of options
    // and needs no field.
    if (!field && !HelpMode) return;
    const QList<const TFieldOptionDef*> defs =
        HelpMode ? FieldOptionsHelpPicture() : FieldOptionsFor(field->FieldTypeType());
    for (const TFieldOptionDef* def : defs) {
        auto* node = new QTreeWidgetItem(FOptions, {GetResString(def->Caption)});
        node->setData(0, OptionBitRole, def->Bit);
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Reads a single bit: with Field_Opt at 5, binary 101, the options for bits 0 and 2 are
        // checked and the one for bit 1 isn't.
        const bool checked = !HelpMode && ((field->Field_Opt() >> def->Bit) & 1u);
        node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        // Starts equal to the check state, so the first real click is seen as a change.
        node->setData(0, OptionSeenRole, checked);
    }
}

void TYFRM_MeasurementFieldDef::ApplyTypeControls()
{
    const TYClass_FieldDef* field = Field();
    if (!field) return;
    const bool text = field->Field_Len_Used();
    FLengthLabel->setVisible(text);
    FLength->setVisible(text);
    // The spin box starts at 1, so a type that reports a maximum of 0 still gets a valid range of
    // 1 to 1. Lowering the maximum can change the value and raise valueChanged, so call this under
    // the setup guard.
    FLength->setMaximum(qMax(1, field->Field_Len_Max()));
    FNegative->setVisible(field->Field_NegativeAllowed_Used());
    const bool colWidth = field->Field_ColWidth_Used();
    FColWidthLabel->setVisible(colWidth);
    FColWidth->setVisible(colWidth);
    FColWidthAuto->setVisible(colWidth && field->DefaultTextColWidth() < 1);
    const bool dec = field->Field_Dec_Used();
    for (QWidget* w : std::initializer_list<QWidget*>{FDecimalsLabel, FDecimals, FMaxDigitsLabel, FMaxDigits})
        w->setVisible(dec);
    FUnit->setEnabled(field->Field_Unit_Used());
    FDictionaries->setEnabled(field->Field_Dic_Used());
    FDicAdd->setEnabled(field->Field_Dic_Used());
    // The input type has a meaning only with a dictionary, so it depends on the stored descriptor
    // and not on the field's type.
    FDicType->setEnabled(!field->Field_Dic().isEmpty());
}

void TYFRM_MeasurementFieldDef::FillEdits()
{
    FHelpMode = false;
    TYClass_FieldDef* field = Field();
    if (!field) return;
    // Must come before the values are set. If the previous field allowed a length of 10 and this
    // one has 80, the spin box would otherwise cut the 80 down to 10.
    ApplyTypeControls();
    SetEditTextIfChanged(FLongName, field->Field_Long());
    SetEditTextIfChanged(FShortName, field->Field_Name());
    FType->setCurrentIndex(FType->findText(field->FieldTypeName()));
    FLength->setValue(field->Field_Len());
    FColWidth->setValue(field->DefaultTextColWidth());
    FNegative->setChecked(field->MesParamNegativeAllowed());
    SetEditTextIfChanged(FUnit, field->Field_Unit());
    SetEditTextIfChanged(FLaboratory, field->Field_Lab());
    SetEditTextIfChanged(FDefault, field->Field_Def());
    // Entry 0 is the one for no dictionary. The search starts at 1, and a descriptor missing from
    // the list falls back to entry 0.
    int dictionary = 0;
    for (int i = 1; i < FDictionaries->count() && !field->Field_Dic().isEmpty(); ++i)
        if (ExtractBracketDescriptor(FDictionaries->itemText(i)) == field->Field_Dic()) dictionary = i;
    FDictionaries->setCurrentIndex(dictionary);
    FDicType->setCurrentIndex(FDicType->findText(field->DictionaryInputTypeDescription()));
    SetPlainIfChanged(FComment, field->Field_Com());
    SetPlainIfChanged(FProperties, field->Field_Prp());
    // For types without decimals the boxes are hidden, and their old values don't matter.
    if (field->Field_Dec_Used()) {
        FDecimals->setValue(field->Field_FmtDecimals());
        FMaxDigits->setValue(field->Field_FmtMaxDigits());
    }
    FViewsFrame->SetupEdits();
    double limit = 0;
    // A stored limit that isn't a number is shown as an empty box. Otherwise it is shown with the
    // field's decimals: 1.256 appears as 1.26 with two decimals.
    const bool hasLimit = TryStrToFloatPointOut(field->Field_Dtl(), limit);
    SetEditTextIfChanged(FDetectionLimit,
                         hasLimit ? QString::number(limit, 'f', field->Field_Dec()) : QString());
    ShowMethodName();
    // Needed even when the text is unchanged, since the edit then raises no signal, while the
    // result also depends on the field itself, for instance its type.
    FUnitNotify->DoChange(FUnit->text());
}

void TYFRM_MeasurementFieldDef::ShowMethodName()
{
    const TYClass_FieldDef* field = Field();
    const TYClass_MesValueExtensions* catalogue = QuarvoMesValueExtensions();
    QString name;
    if (field && catalogue && !field->Field_Met().isEmpty())
        for (TY_Object* item : *catalogue->Methods())
            if (auto* m = QuarvoCast<TYClass_MesValueMethod>(item);
                m && QString::number(m->Ident()) == field->Field_Met())
                name = m->Name();
    SetEditTextIfChanged(FMethod, name);
}

void TYFRM_MeasurementFieldDef::TypeChosen(int Index)
{
    TYClass_FieldDef* field = Field();
    if (FInSetup || !field) return;
    field->SetFieldTypeName(FType->itemText(Index));
    // The options offered depend on the type, so those set for the old type are reset before the
    // option rows are built again.
    field->ResetOptions();
    InSetupGuard([this] {
        BuildOptions(false);
        ApplyTypeControls();
    });
    // The unit check takes the field into account, so the same unit text has to be judged again
    // for the new type.
    FUnitNotify->DoChange(FUnit->text());
    SetupEdits();
}

void TYFRM_MeasurementFieldDef::OptionChanged(QTreeWidgetItem* Node, int Column)
{
    TYClass_FieldDef* field = Field();
    if (FInSetup || FHelpMode || !field || Column != 0) return;
    const bool checked = Node->checkState(0) == Qt::Checked;
    // itemChanged is raised for changes to any of an item's data, so an unchanged check state ends
    // here.
    if (Node->data(0, OptionSeenRole).toBool() == checked) return;
    // This call raises itemChanged again. The role already equals the check state by then, so the
    // nested call stops at the comparison above.
    Node->setData(0, OptionSeenRole, checked);
    field->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, Node->data(0, OptionBitRole).toInt(), checked);
    SetupEdits();
}

void TYFRM_MeasurementFieldDef::DictionaryChosen(int Index)
{
    TYClass_FieldDef* field = Field();
    if (FInSetup || !field) return;
    // Choosing the first entry yields an empty descriptor and so removes the dictionary; the input
    // type box is then disabled below.
    field->SetField_Dic(ExtractBracketDescriptor(FDictionaries->itemText(Index)));
    InSetupGuard([this] { ApplyTypeControls(); });
}

void TYFRM_MeasurementFieldDef::CreateDictionaryButton()
{
    TYClass_FieldDef* field = Field();
    if (FInSetup || !field) return;
    const QString descriptor = CreateDictionary();
    if (descriptor.isEmpty()) return;
    field->SetField_Dic(descriptor);
    // The new dictionary must be in the list before SetupEdits runs, or its descriptor wouldn't be
    // found and the box would show no dictionary.
    InSetupGuard([this] { FillLists(); });
    SetupEdits();
}

void TYFRM_MeasurementFieldDef::UnitChanged(const QString& Text)
{
    FUnitNotify->DoChange(Text);
    TYClass_FieldDef* field = Field();
    if (FInSetup || !field) return;
    // Stored before the views are tested, because the test below asks about the field's unit and
    // would otherwise judge the old one.
    field->SetField_Unit(Text.trimmed());
    TYClass_ParameterViews* views = field->Field_ParameterViews();
    // Parameter views that can't be converted to the new unit have no use any more and are
    // deleted; a convertible unit keeps them.
    if (views && views->Count() > 0 && !views->IsConvertable(field->Field_Unit()))
        FViewsFrame->DeleteParameterRecords();
}

void TYFRM_MeasurementFieldDef::ValidateUnit(const QString& Text, QString& Message, int& Image)
{
    const TYClass_FieldDef* field = Field();
    if (!field) return;
    const TUnitBoxCheck check = CheckFieldUnit(*field, Text.trimmed(), QuarvoGUnitSystem());
    Image = check.Image;
    Message = check.Message;
    // A side effect of the validation: calling the unit notifier also updates the visibility of
    // the views, and TypeChosen and FillEdits rely on it.
    FViewsPanel->setVisible(check.ShowViews);
}

void TYFRM_MeasurementFieldDef::DetectionLimitChanged(const QString& Text)
{
    FDtlNotify->DoChange(Text);
    TYClass_FieldDef* field = Field();
    if (FInSetup || !field) return;
    const QString trimmed = Text.trimmed();
    double value = 0;
    // Empty text clears the limit and a readable number is stored in one uniform notation.
    // Anything else isn't stored, so the last valid limit stays in the field while the user is
    // still typing.
    if (trimmed.isEmpty())
        field->SetField_Dtl(QString());
    else if (TryStrToFloatPointOut(trimmed, value))
        field->SetField_Dtl(FloatToStrGeneralPoint(value));
}

void TYFRM_MeasurementFieldDef::MethodButton()
{
    TYClass_FieldDef* field = Field();
    const TYClass_MesValueExtensions* catalogue = QuarvoMesValueExtensions();
    if (FInSetup || !field || !catalogue || catalogue->Methods()->Count() == 0) return;
    TYClass_MesValueMethod* method = nullptr;
    // Accepting the dialog without a method counts as a cancel, and the stored ident is kept.
    if (!SelectMethod(method) || !method) return;
    field->SetField_Met(QString::number(method->Ident()));
    ShowMethodName();
}

bool TYFRM_MeasurementFieldDef::FrameIsValid(bool ShowErrorMessage)
{
    TYClass_FieldDef* field = Field();
    if (!field) return false;
    // Returns false in all cases, so a check can report and leave in one statement. The focus
    // moves to the faulty box even when no message is wanted.
    auto fail = [&](const QString& Message, QWidget* Focus) {
        if (ShowErrorMessage && !Message.isEmpty()) ShowMessageDlg(Message, GetResString(2787), mtError);
        if (Focus) Focus->setFocus();
        return false;
    };
    const QString name = field->Field_Name().trimmed();
    if (name.isEmpty()) return fail(GetResStringFmt(8616, {TY_Variant(name)}), FShortName);
    // Fails without a message, since nothing the user types here could correct it. The checks that
    // follow can then count on a data type above the field.
    if (!field->HasAsParent(KFieldDataTypeClassID)) return false;
    // An empty result means that the name is free; otherwise it is used as the text in the
    // message.
    const QString taken = ParameterNameTakenIn(*field, name);
    if (!taken.isEmpty()) return fail(GetResStringFmt(7046, {TY_Variant(taken)}), FShortName);
    if (field->HasReservedName()) return fail(GetResStringFmt(5148, {TY_Variant(name)}), FShortName);
    if (!TYClass_FieldDef::IsValidFieldName(name))
        return fail(GetResStringFmt(8616, {TY_Variant(name)}), FShortName);
    const TNameCheck longCheck = CheckParameterLongName(*field, field->Field_Long());
    // Only the error state blocks; other results of the check let the field pass.
    if (longCheck.State == ncs_Error) return fail(longCheck.Message, FLongName);
    // Validation also writes here: once the names have passed, the length in the box is stored
    // through the field's own validity rule.
    if (field->Field_Len_Used()) field->SetValidFieldLen(FLength->value());
    return true;
}

void TYFRM_MeasurementFieldDef::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        // Makes OptionChanged ignore clicks on the rows built below. SetPropertyClassObject and
        // FillEdits switch it off again.
        FHelpMode = true;
        FViewsPanel->hide();
        FLabor->setVisible(MeasurementDefsLaborSolution());
        BuildOptions(true);
        FLengthLabel->hide();
        FLength->hide();
        // Shown whatever the field's type says, so that the help picture contains them; the length
        // controls are hidden in return.
        for (QWidget* w : std::initializer_list<QWidget*>{FNegative, FDecimalsLabel, FDecimals,
                                                          FMaxDigitsLabel, FMaxDigits})
            w->show();
    });
}
