/*
 * Lets a user edit plausibility rules and choose which rows a report shows, writing each change
 * into the bound object at once, without a separate save. An object is bound first, then a setup
 * pass copies its values into the widgets; meanwhile FInSetup keeps the signal handlers from
 * writing those values back. The shared base creates the common controls and handlers, while the
 * two rule frames arrange them and decide which change codes are reported. Name and condition are
 * checked as the text changes, but a failed check only shows an image or a message and does not
 * stop the text from being stored.
 */
#include "ui/model/FRM_Plausibility.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_FormulaEngine.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/TYClass_PlausiCalculator.h"
#include "graphics/reports/TYClass_Report.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_Plausibilities)
QUARVO_FRAME_IMPL(TYFRM_Plausibility)
QUARVO_FRAME_IMPL(TYFRM_PlausibilityReport)
QUARVO_FRAME_IMPL(TYFRM_PlausiCalculator)

namespace {

// Image indices handed to the name edit's notify object. The tests compare the bare numbers, so a
// change here has to be made there too.
constexpr int kPlausiImageError = 93;
constexpr int kPlausiImageWarning = 420;
constexpr int kPlausiImageValid = 364;
// The program's red as a stored colour value.
const QString kPlausiRedCaption = QStringLiteral("color: rgb(255, 0, 0)");

// Returns the widget with its own type, so creating, naming and assigning fit in one expression.
// The object name is what findChild looks for.
template <class E>
E* PlausiNamed(E* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

bool PlausiUnderTable(const TY_Quarvo* Object)
{
    return Object && Object->GetParentClass(TYClass_TableStructure::QClass) != nullptr;
}

void MarkPlausiDifference(QWidget* Control, bool Differs)
{
    // An empty style sheet removes the red of an earlier comparison, so this has to be called for
    // equal values as well.
    Control->setStyleSheet(Differs ? kPlausiRedCaption : QString());
}

}  // namespace

int PlausibilityNameImage(const QString& Name, bool UnderTableStructure, QString& Message)
{
    const QString name = Name.trimmed();
    // Cleared first, so that a valid name does not leave the hint of an earlier call in the
    // caller's string.
    Message.clear();
    if (name.isEmpty()) {
        Message = GetResString(7042);
        return kPlausiImageError;
    }
    // The first opening bracket and the first closing one after it count. In "Low [ ]" they stand
    // at 4 and 6, so mid(5, 1) is a single blank that trims to nothing and gives the warning; in
    // "Low [WATER" close stays -1. The text between the brackets is not looked up among the
    // fields, so a misspelt field still gets the valid image.
    if (UnderTableStructure) {
        const qsizetype open = name.indexOf(u'[');
        const qsizetype close = open >= 0 ? name.indexOf(u']', open + 1) : -1;
        if (close < 0 || name.mid(open + 1, close - open - 1).trimmed().isEmpty()) {
            Message = GetResString(9323);
            return kPlausiImageWarning;
        }
    }
    return kPlausiImageValid;
}

namespace {

// The parser's message for the condition on a record of sample values, empty
// when it builds and calculates.
QString ConditionErrorOn(const QString& Formula, const TYClass_FieldDefs* Fields,
                         const TYClass_Record& Record)
{
    // Whether the evaluation throws is all that counts: its result and hadEmpty are dropped, so a
    // condition that calculates to false on the sample values passes. Exceptions other than
    // EFormulaError go on to the caller.
    try {
        int_OpParams elements;
        QString prepared;
        PrepareRecordSelection(Fields, quarft_Text, Formula, prepared, elements);
        bool hadEmpty = false;
        EvaluatePreparedSelection(prepared, elements, &Record, QString(), nullptr, false, false, hadEmpty,
                                  QLatin1Char('%'), QLatin1Char('_'));
    } catch (const EFormulaError& e) {
        return e.Message().trimmed();
    }
    return QString();
}

}  // namespace

QString PlausibilityConditionError(const QString& Formula, const TYClass_FieldDefs* Fields)
{
    // A blank condition is no error; it returns before a record is built.
    if (Formula.trimmed().isEmpty()) return QString();
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
    // The index i addresses both the field definition and the record's value, so the two must keep
    // the same order. Without field definitions the loop does not run, and each macro in the
    // formula then counts as unknown.
    for (int i = 0; Fields && i < Fields->Count(); ++i) {
        const TQuarvoFieldType type = Fields->Field(i)->FieldTypeType();
        // Fields of other types are left as the new record has them.
        if (type == quarft_Int || type == quarft_Double)
            record->SetValue(i, QStringLiteral("1"));
        else if (type == quarft_Text || type == quarft_Memo)
            record->SetValue(i, QStringLiteral("x"));
    }
    // A macro that is no field of the record (another data type's, a
    // variable) gets its value when the rule runs: it may be a number or a
    // text, so the condition is wrong only when it fails with either.
    static const QRegularExpression macro(QStringLiteral("\\$([^$\\s]+)\\$"));
    // Two copies of the formula, alike except where an unknown macro stood: "$WST:WASSPNN$<20"
    // becomes "1<20" in one and "'x'<20" in the other. Within one copy all unknown macros get the
    // same kind of value.
    QString asNumber, asText;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : macro.globalMatch(Formula)) {
        // The lookup uses the name without its dollar signs. A known macro is copied unchanged,
        // because the preparation step resolves it against the sample record.
        const bool known = Fields && Fields->FindFieldIndex(m.captured(1)) >= 0;
        // The text between the previous match and this one. In "$A$ > $B$" the second match starts
        // at 6 while at is 3, so " > " is copied.
        const QStringView before = QStringView(Formula).mid(at, m.capturedStart() - at);
        asNumber += before;
        asText += before;
        asNumber += known ? m.captured(0) : QStringLiteral("1");
        asText += known ? m.captured(0) : QStringLiteral("'x'");
        at = m.capturedEnd();
    }
    // The rest after the last macro; when nothing matched, at is still 0 and this copies the whole
    // formula.
    asNumber += QStringView(Formula).mid(at);
    asText += QStringView(Formula).mid(at);
    const QString error = ConditionErrorOn(asNumber, Fields, *record);
    // Equal copies mean that no macro was replaced, so a second trial could only repeat the first
    // error.
    if (error.isEmpty() || asNumber == asText) return error;
    // When both trials fail, the message of the number trial is the one shown.
    return ConditionErrorOn(asText, Fields, *record).isEmpty() ? QString() : error;
}

// ---- The rule list -------------------------------------------------------------------------

TYFRM_Plausibilities::TYFRM_Plausibilities(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Import and export of the rules' text file are not offered here.
    TopPanel = PlausiNamed(new QWidget(this), "TopPanel");
    auto* top = new QHBoxLayout(TopPanel);
    top->addWidget(PlausiNamed(new QPushButton(GetResString(2303), TopPanel), "Btn_Import"));
    top->addWidget(PlausiNamed(new QPushButton(GetResString(2438), TopPanel), "Btn_Export"));
    TopPanel->hide();
    layout->addWidget(TopPanel);
    CollectionFrame = CreatePropertySubFrame(TYFRM_Collection::QFrameClass, this, this,
                                             QStringLiteral("CollectionFrame"), 0, 0);
    layout->addWidget(CollectionFrame);
    resize(420, 320);
}

void TYFRM_Plausibilities::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The inner frame gets the same object and the same handler as this one, so both work on one
    // collection.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_Plausibilities::FillEdits()
{
    // This frame has no values of its own to fill; the list inside it runs its own setup.
    CollectionFrame->SetupEdits();
}

// ---- The shared rule parts -----------------------------------------------------------------

TYFRM_PlausibilityBase::TYFRM_PlausibilityBase(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The default editor, held in a replaceable function so that a caller can run Build without
    // the dialog. Condition and message both open it in the tedmt_formel mode.
    EditMacro = [](TY_Quarvo* Object, quint8 PropID, const QString& Caption, QString& Macro, QPoint At) {
        return EditMacroTextDlg(Object, PropID, Caption, tedmt_formel, Macro, At);
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Panel gets no layout here, only children. Each derived constructor has to set one and place
    // the shared widgets in it; a widget left out would stay unarranged at the panel's origin.
    Panel = PlausiNamed(new QWidget(this), "FramePanel");
    outer->addWidget(Panel);
    LBName = PlausiNamed(new QLabel(GetResStringColon(2051), Panel), "LBName");
    LBName->setWordWrap(true);
    Edit_Name = PlausiNamed(new TQuarvoEdit(Panel), "Edit_Name");
    // Radio buttons exclude each other within one parent widget, so the mode buttons need a group
    // box of their own to stay independent of other choices on the panel.
    GBx_ExpressionType = PlausiNamed(new QGroupBox(Panel), "GBx_ExpressionType");
    RdB_Plausible = PlausiNamed(new QRadioButton(GBx_ExpressionType), "RdB_Plausible");
    RdB_Unplausible = PlausiNamed(new QRadioButton(GBx_ExpressionType), "RdB_Unplausible");
    auto* modes = new QVBoxLayout(GBx_ExpressionType);
    modes->addWidget(RdB_Plausible);
    modes->addWidget(RdB_Unplausible);
    LBCond = PlausiNamed(new QLabel(Panel), "LBCond");
    Memo_Formula = PlausiNamed(new QPlainTextEdit(Panel), "Memo_Formula");
    LBCondError = PlausiNamed(new QLabel(Panel), "LBCondError");
    LBCondError->setWordWrap(true);
    LBCondError->setStyleSheet(kPlausiRedCaption);
    LBCondError->hide();
    Btn_Build1 = PlausiNamed(new QPushButton(GetResString(3138), Panel), "Btn_Build1");
    LBMsg = PlausiNamed(new QLabel(GetResStringColon(5768), Panel), "LBMsg");
    Memo_Message = PlausiNamed(new QPlainTextEdit(Panel), "Memo_Message");
    Btn_Build2 = PlausiNamed(new QPushButton(GetResString(3138), Panel), "Btn_Build2");
    for (QPlainTextEdit* memo : {Memo_Formula, Memo_Message})
        memo->setMaximumHeight(70);

    connect(Edit_Name, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Runs before the setup check, so the name is also validated when it is filled in from the
        // rule or from the help sample. What follows is for edits by the user and needs a bound
        // rule.
        NameChanged();
        if (FInSetup || !Rule()) return;
        Rule()->SetName(Text);
        RefreshClassName();
        Report(NameChange());
    });
    // The clicked signal comes from a user's click or from click(), not from setChecked(), so
    // checking the button while filling does not get here. Of the two mode buttons only the one
    // clicked reports.
    connect(RdB_Plausible, &QRadioButton::clicked, this, [this] {
        if (FInSetup || !Rule()) return;
        Rule()->SetPlausiMode(pm_Plausible);
        Report(OtherChange());
    });
    connect(RdB_Unplausible, &QRadioButton::clicked, this, [this] {
        if (FInSetup || !Rule()) return;
        Rule()->SetPlausiMode(pm_UnPlausible);
        Report(OtherChange());
    });
    connect(Memo_Formula, &QPlainTextEdit::textChanged, this, [this] {
        // As with the name, the check comes before the setup test, so a condition that is already
        // wrong when the rule is bound shows its message at once.
        CheckCondition();
        if (FInSetup || !Rule()) return;
        Rule()->SetFormula(Memo_Formula->toPlainText());
        Report(OtherChange());
    });
    connect(Memo_Message, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !Rule()) return;
        Rule()->SetMessageMacro(Memo_Message->toPlainText());
        Report(OtherChange());
    });
    // Only the condition's button asks first whether the editor may open; the message's button
    // always goes straight to Build.
    connect(Btn_Build1, &QPushButton::clicked, this, [this] {
        if (CanBuildCondition()) Build(2, Memo_Formula);
    });
    connect(Btn_Build2, &QPushButton::clicked, this, [this] { Build(3, Memo_Message); });
}

// Looked up from the bound object on each call and not kept, so the handlers follow a new binding.
// It is null when no rule is bound, which callers have to check.
TYClass_Plausibility* TYFRM_PlausibilityBase::Rule() const
{
    return QuarvoCast<TYClass_Plausibility>(GetPropertyClassObject());
}

void TYFRM_PlausibilityBase::Report(quint16 Code)
{
    // Code 0 stands for a change that is written but not reported, which is what the base's
    // NameChange and OtherChange return.
    if (Code) PropertyChange(Code);
}

void TYFRM_PlausibilityBase::Build(quint8 PropID, QPlainTextEdit* Memo)
{
    TYClass_Plausibility* rule = Rule();
    if (!rule || !EditMacro) return;
    // The editor works on this copy, so a cancelled dialog leaves both memo and rule as they were.
    QString macro = Memo->toPlainText();
    if (!EditMacro(rule, PropID, rule->Name(), macro, GetCenterPos())) return;
    // Setting the text fires the memo's textChanged. Under the guard that handler still refreshes
    // the condition's error but neither writes nor reports, so the rule is set once below and one
    // change is reported instead of two.
    InSetupGuard([&] { Memo->setPlainText(macro); });
    if (PropID == 2)
        rule->SetFormula(macro);
    else
        rule->SetMessageMacro(macro);
    Report(OtherChange());
}

void TYFRM_PlausibilityBase::CheckCondition()
{
    // Field definitions come from the table structure above the rule. For a rule elsewhere, or
    // with no rule bound, there are none, and the condition is tested with replacement values for
    // all its macros.
    const TY_Quarvo* rule = Rule();
    const auto* structure =
        rule ? QuarvoCast<TYClass_TableStructure>(rule->GetParentClass(TYClass_TableStructure::QClass))
             : nullptr;
    const QString error = PlausibilityConditionError(Memo_Formula->toPlainText(),
                                                     structure ? structure->GetFieldDefs() : nullptr);
    LBCondError->setText(error);
    LBCondError->setVisible(!error.isEmpty());
}

void TYFRM_PlausibilityBase::FillCommon()
{
    const TYClass_Plausibility* rule = Rule();
    if (!rule) return;
    // Meant to run during setup: these two memos and the name edit signal their changes, and
    // outside setup the handlers would write and report them as user edits.
    Edit_Name->setText(rule->Name());
    (rule->PlausiMode() == pm_UnPlausible ? RdB_Unplausible : RdB_Plausible)->setChecked(true);
    Memo_Formula->setPlainText(rule->Formula());
    Memo_Message->setPlainText(rule->MessageMacro());
}

// The help picture's sample; the rule is not written.
void TYFRM_PlausibilityBase::ShowHelpSample()
{
    // The guard keeps the sample out of a bound rule, while the name and condition checks still
    // run on the sample text.
    InSetupGuard([this] {
        Edit_Name->setText(GetResString(5774));
        Memo_Formula->setPlainText(QStringLiteral("$WST:WASSPNN$<20"));
        Memo_Message->setPlainText(GetResString(5774));
        RdB_Plausible->setChecked(true);
    });
}

// ---- A rule of a table or data type ---------------------------------------------------------

TYFRM_Plausibility::TYFRM_Plausibility(QWidget* Parent) : TYFRM_PlausibilityBase(Parent)
{
    GBx_ExpressionType->setTitle(GetResString(4420));
    RdB_Plausible->setText(GetResString(2522));
    RdB_Unplausible->setText(GetResString(2498));
    LBCond->setText(GetResStringColon(1948));
    cbx_Enabled = PlausiNamed(new QCheckBox(GetResString(4357), Panel), "cbx_Enabled");
    // A second group box, so that choosing an action does not uncheck the mode chosen in the other
    // one.
    GBAction = PlausiNamed(new QGroupBox(GetResString(6190), Panel), "GBAction");
    rbt_Error = PlausiNamed(new QRadioButton(GetResString(2787), GBAction), "rbt_Error");
    rbt_Message = PlausiNamed(new QRadioButton(GetResString(8301), GBAction), "rbt_Message");
    rbt_ReadOnly = PlausiNamed(new QRadioButton(GetResString(2526), GBAction), "rbt_ReadOnly");
    auto* actions = new QHBoxLayout(GBAction);
    actions->addWidget(rbt_Error);
    actions->addWidget(rbt_Message);
    actions->addWidget(rbt_ReadOnly);
    auto* grid = new QGridLayout(Panel);
    grid->addWidget(LBName, 0, 0, 1, 2);
    grid->addWidget(Edit_Name, 1, 0, 1, 2);
    grid->addWidget(cbx_Enabled, 2, 0, 1, 2);
    grid->addWidget(GBx_ExpressionType, 3, 0, 1, 2);
    grid->addWidget(GBAction, 4, 0, 1, 2);
    grid->addWidget(LBCond, 5, 0);
    grid->addWidget(Btn_Build1, 5, 1);
    grid->addWidget(Memo_Formula, 6, 0, 1, 2);
    grid->addWidget(LBCondError, 7, 0, 1, 2);
    grid->addWidget(LBMsg, 8, 0);
    grid->addWidget(Btn_Build2, 8, 1);
    grid->addWidget(Memo_Message, 9, 0, 1, 2);
    // The first column takes the spare width, which keeps the build buttons at their own size on
    // the right.
    grid->setColumnStretch(0, 1);
    // Room for the name's validation image right of the edit.
    grid->setContentsMargins(9, 9, 28, 9);
    resize(460, 470);
    // Unlike clicked, toggled also fires on setChecked(), so the setup check is what keeps
    // FillEdits from writing the value back. Activation and action are written without a report.
    connect(cbx_Enabled, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Rule()) Rule()->SetPlausiEnabled(On);
    });
    const std::pair<QRadioButton*, TPlausiType> types[] = {
        {rbt_Error, pt_Error}, {rbt_Message, pt_Message}, {rbt_ReadOnly, pt_RecordReadOnly}};
    // Each lambda keeps its own copy of type, since it runs long after the loop variable and the
    // array are gone.
    for (const auto& [radio, type] : types)
        connect(radio, &QRadioButton::clicked, this, [this, type = type] {
            if (!FInSetup && Rule()) Rule()->SetPlausiType(type);
        });
}

void TYFRM_Plausibility::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The binding has to come first: Rule() below reads the object it sets. FUnderTable must in
    // turn be known before the edits are filled, because the name check depends on it.
    TYFRM_PlausibilityBase::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FUnderTable = PlausiUnderTable(AProperty);
    LBName->setText(FUnderTable ? GetResStringColon(2051) + u' ' + GetResString(9323)
                                : GetResStringColon(2051));
    // Outside a table structure the message action cannot be chosen. A rule that already has it
    // still shows it checked, only greyed.
    rbt_Message->setEnabled(FUnderTable);
    const TYClass_Plausibility* rule = Rule();
    // Without a rule, or with one that may not be edited, the whole panel is disabled, and its
    // children with it.
    Panel->setEnabled(rule && rule->FRAME_CanEdit());
}

void TYFRM_Plausibility::FillEdits()
{
    const TYClass_Plausibility* rule = Rule();
    if (!rule) return;
    FillCommon();
    cbx_Enabled->setChecked(rule->PlausiEnabled());
    (rule->PlausiType() == pt_Error            ? rbt_Error
     : rule->PlausiType() == pt_RecordReadOnly ? rbt_ReadOnly
                                               : rbt_Message)
        ->setChecked(true);
    // Needed besides the textChanged handler: a line edit does not signal when the new text equals
    // the old one, yet the newly bound rule may stand under a different kind of parent.
    ValidateName();
    ColourComparison();
}

void TYFRM_Plausibility::NameChanged()
{
    ValidateName();
}

void TYFRM_Plausibility::ValidateName()
{
    TQuarvoEditNotify* notify = Edit_Name->Notify();
    const bool underTable = FUnderTable;
    // Set anew on each call with the current value of FUnderTable. The lambda captures that value
    // and not the frame, so a later binding takes effect only through another call of
    // ValidateName.
    notify->OnRefreshValidationImage = [underTable](QWidget*, const QString& Text, QString& Message,
                                                    int& Image) {
        Image = PlausibilityNameImage(Text, underTable, Message);
    };
    notify->DoChange(Edit_Name->text());
}

void TYFRM_Plausibility::ColourComparison()
{
    TYClass_Plausibility* rule = Rule();
    // With comparison off, or no rule to compare with, other stays null and both flags are false,
    // so the loops below clear any red left from before.
    const TY_QuarvoCompare* info = rule && ShowCompareFrame() ? rule->Compare_CompareInfo() : nullptr;
    const auto* other = info ? QuarvoCast<TYClass_Plausibility>(info->CompareClass) : nullptr;
    const bool modes = other && other->PlausiMode() != rule->PlausiMode();
    const bool types = other && other->PlausiType() != rule->PlausiType();
    // All buttons of a group are marked together, since the difference lies in the choice and not
    // in one button.
    for (QWidget* w : {static_cast<QWidget*>(RdB_Plausible), static_cast<QWidget*>(RdB_Unplausible)})
        MarkPlausiDifference(w, modes);
    for (QWidget* w : {static_cast<QWidget*>(rbt_Error), static_cast<QWidget*>(rbt_Message),
                       static_cast<QWidget*>(rbt_ReadOnly)})
        MarkPlausiDifference(w, types);
}

void TYFRM_Plausibility::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    ShowHelpSample();
    // The guard is needed for the check box, whose toggled handler would otherwise switch on a
    // bound rule.
    InSetupGuard([this] {
        cbx_Enabled->setChecked(true);
        rbt_Error->setChecked(true);
    });
    // Sets the image explicitly, since an edit that already held the sample text would not have
    // signalled a change.
    ValidateName();
}

// ---- A rule of a report --------------------------------------------------------------------

TYFRM_PlausibilityReport::TYFRM_PlausibilityReport(QWidget* Parent) : TYFRM_PlausibilityBase(Parent)
{
    GBx_ExpressionType->setTitle(GetResString(6144));
    RdB_Plausible->setText(GetResString(6140));
    RdB_Unplausible->setText(GetResString(6141));
    LBCond->setText(GetResStringColon(6745));
    // The shared widgets only: a report's rule offers no activation or action here, so the grid
    // has fewer rows than that of a table's rule.
    auto* grid = new QGridLayout(Panel);
    grid->addWidget(LBName, 0, 0, 1, 2);
    grid->addWidget(Edit_Name, 1, 0, 1, 2);
    grid->addWidget(GBx_ExpressionType, 2, 0, 1, 2);
    grid->addWidget(LBCond, 3, 0);
    grid->addWidget(Btn_Build1, 3, 1);
    grid->addWidget(Memo_Formula, 4, 0, 1, 2);
    grid->addWidget(LBCondError, 5, 0, 1, 2);
    grid->addWidget(LBMsg, 6, 0);
    grid->addWidget(Btn_Build2, 6, 1);
    grid->addWidget(Memo_Message, 7, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    resize(440, 360);
}

void TYFRM_PlausibilityReport::FillEdits()
{
    FillCommon();
}

bool TYFRM_PlausibilityReport::CanBuildCondition()
{
    const TY_Quarvo* rule = Rule();
    const auto* report =
        rule ? dynamic_cast<const TYClass_Report*>(rule->GetParentClass(TYClass_Report::QClass)) : nullptr;
    // A rule without a report above it is not held back. Under a report the editor opens only once
    // a data source is selected; otherwise the click ends here.
    return !report || report->HasSelectedDataSource();
}

void TYFRM_PlausibilityReport::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    ShowHelpSample();
}

// ---- The report's presentation -------------------------------------------------------------

TYFRM_PlausiCalculator::TYFRM_PlausiCalculator(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    Group1 = PlausiNamed(new QGroupBox(GetResString(5769), this), "Group1");
    RB1 = PlausiNamed(new QRadioButton(GetResString(1503), Group1), "RB1");
    RB2 = PlausiNamed(new QRadioButton(GetResString(5770), Group1), "RB2");
    RB3 = PlausiNamed(new QRadioButton(GetResString(5771), Group1), "RB3");
    auto* radios = new QVBoxLayout(Group1);
    // Buttons and presentations are paired by counting up from pp_ShowAll: RB1 shows all, RB2 the
    // plausible rows, RB3 the implausible ones. The order of the enum's values must therefore
    // match the order of the buttons, and FillEdits names the same pairs.
    int value = pp_ShowAll;
    for (QRadioButton* rb : {RB1, RB2, RB3}) {
        radios->addWidget(rb);
        // Captured by value, so each button keeps the number it had when connected, although value
        // counts on and ends with the constructor.
        connect(rb, &QRadioButton::clicked, this, [this, value] {
            auto* calc = QuarvoCast<TYClass_PlausiCalculator>(GetPropertyClassObject());
            if (FInSetup || !calc) return;
            calc->SetPlausiPresentation(TPlausiPresentation(value));
            PropertyChange(203);
        });
        ++value;
    }
    layout->addWidget(Group1);
    layout->addStretch();
    resize(300, 130);
}

void TYFRM_PlausiCalculator::FillEdits()
{
    // A presentation other than the two named ones falls back to RB1. Checking a button here does
    // not fire clicked, so nothing is written or reported.
    const auto* calc = QuarvoCast<TYClass_PlausiCalculator>(GetPropertyClassObject());
    if (!calc) return;
    (calc->PlausiPresentation() == pp_ShowImplausible ? RB3
     : calc->PlausiPresentation() == pp_ShowPlausible ? RB2
                                                      : RB1)
        ->setChecked(true);
}

void TYFRM_PlausiCalculator::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample choice is the implausible rows; it needs no bound calculator.
    InSetupGuard([this] { RB3->setChecked(true); });
}
