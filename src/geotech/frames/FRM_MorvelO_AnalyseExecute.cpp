/*
 * Edits one analysis execution and, for a generator, starts its run. Binding hands the parts of
 * the execution to the sub frames, aligns their labels and stacks the panels that its kind needs;
 * filling copies the stored texts into the controls. The handlers write back unless the frame is
 * in setup. Run goes through its checks and questions before ExecuteAnalyse receives the database,
 * the options and the callbacks for dialogs. The frame of considered results sits inside the
 * execution frame, while the one for a result type edits the type and its limits by itself.
 */
#include "geotech/frames/FRM_MorvelO_AnalyseExecute.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/frames/FRM_InputPropertyValue.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "geotech/kernel/TQuarvoAnalysisResults.h"
#include "geotech/kernel/TQuarvoKernelRunner.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/model/FRM_InputPropertiesValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>

QUARVO_FRAME_IMPL(TYFRM_MorvelO_AnalyseExecute)
QUARVO_FRAME_IMPL(TYFRM_MorvelO_Analyse_ExeResults)
QUARVO_FRAME_IMPL(TYFRM_Morvel_Analyse_ExeResultType)

namespace {

// Returns the widget with its own type, so creating, naming and storing it fit in one expression.
// The name is what a search through findChild goes by.
template <class W>
W* ExeNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

TQuarvoPanel* ExePanel(QWidget* Parent, const char* Name)
{
    auto* panel = ExeNamed(new TQuarvoPanel(Parent), Name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

constexpr int ExeLabelWidth = 170;
constexpr int ExeEditWidth = 300;
constexpr int ExeRowHeight = 26;

// Main-window codes after a run: save the open object, and show its
// one-to-many tables page (the kernel's messages).
constexpr int MainWindowSaveObject = 67;
constexpr int MainWindowShowPage = 59;
constexpr int PageOneToManyTables = 6;

}  // namespace

// Only the path is put together here; no folder is made. The caption of the check box and the
// options of a run both call this, so they name the same place.
QString MorvelCopyResultFilesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
        .filePath(QStringLiteral("quarvo-kernel-files"));
}

// ---- Execution frame -------------------------------------------------------------------------------

TYFRM_MorvelO_AnalyseExecute::TYFRM_MorvelO_AnalyseExecute(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    Panel_Top = ExePanel(this, "Panel_Top");
    LB_Name = ExeNamed(new QLabel(GetResStringColon(2051), Panel_Top), "LB_Name");
    Edit_Name = ExeNamed(new QLineEdit(Panel_Top), "Edit_Name");
    // QLineEdit applies this limit to text set by code as well as to typing.
    Edit_Name->setMaxLength(40);
    LBUnitSystem = ExeNamed(new QLabel(GetResStringColon(4586), Panel_Top), "LBUnitSystem");
    CBUnitSystem = ExeNamed(new QComboBox(Panel_Top), "CBUnitSystem");
    LBComment = ExeNamed(new QLabel(GetResStringColon(2778), Panel_Top), "LBComment");
    Memo_Comment = ExeNamed(new QPlainTextEdit(Panel_Top), "Memo_Comment");
    LBVarCount = ExeNamed(new QLabel(Panel_Top), "LBVarCount");
    // textEdited comes only from typing, so filling the name does not call the handler.
    // textChanged of the comment also comes from setPlainText, and there the setup check in the
    // handler has to stop it.
    connect(Edit_Name, &QLineEdit::textEdited, this, &TYFRM_MorvelO_AnalyseExecute::Edit_NameChange);
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this,
            &TYFRM_MorvelO_AnalyseExecute::Memo_CommentChange);
    // activated comes only from a choice by the user, so filling the list stores nothing.
    connect(CBUnitSystem, &QComboBox::activated, this, &TYFRM_MorvelO_AnalyseExecute::CBUnitSystemChange);

    Panel_InputSection = ExePanel(this, "Panel_InputSection");
    SubFrameProps = ExeNamed(new TYFRM_InputPropertiesValues(Panel_InputSection), "SubFrameProps");
    // A changed property value only renews the count here, while the two choosers also post the
    // change through ChooserChange.
    SubFrameProps->OnValueChange = [this](TYClass_InputPropertyValue*, TY_Quarvo*) { RefreshVarCount(); };

    Panel_ActionAndGroundMass = ExePanel(this, "Panel_ActionAndGroundMass");
    SubFrameActions = ExeNamed(new TYFRM_InputPropertyValue(Panel_ActionAndGroundMass), "SubFrameActions");
    SubFrameGroundMasses =
        ExeNamed(new TYFRM_InputPropertyValue(Panel_ActionAndGroundMass), "SubFrameGroundMasses");
    SubFrameActions->SetOnValueChange([this](TYClass_InputPropertyValue*, TY_Quarvo*) { ChooserChange(); });
    SubFrameGroundMasses->SetOnValueChange(
        [this](TYClass_InputPropertyValue*, TY_Quarvo*) { ChooserChange(); });

    PN_PostProcResults = ExePanel(this, "PN_PostProcResults");
    LBExeResults = ExeNamed(new QLabel(GetResStringColon(5280), PN_PostProcResults), "LBExeResults");
    ExeResultsFrame = ExeNamed(new TYFRM_MorvelO_Analyse_ExeResults(PN_PostProcResults), "ExeResultsFrame");

    Panel_Run = ExePanel(this, "Panel_Run");
    Btn_Run = ExeNamed(new QPushButton(GetResString(3526), Panel_Run), "Btn_Run");
    BTDebug = ExeNamed(new QPushButton(QStringLiteral("XML"), Panel_Run), "BTDebug");
    CBCopyResultFiles = ExeNamed(new QCheckBox(Panel_Run), "CBCopyResultFiles");
    // The caption names the folder the files really go to.
    CBCopyResultFiles->setText(QStringLiteral("Copy engine result files to ") +
                               MorvelCopyResultFilesFolder());
    // The manual import of a kernel output file stays hidden: nothing imports through it.
    btn_ReadXML = ExeNamed(new QPushButton(QStringLiteral("ReadResultXML"), Panel_Run), "btn_ReadXML");
    btn_ReadXML->hide();
    connect(Btn_Run, &QPushButton::clicked, this, &TYFRM_MorvelO_AnalyseExecute::Btn_RunClick);
    connect(BTDebug, &QPushButton::clicked, this, &TYFRM_MorvelO_AnalyseExecute::BTDebugClick);

    // The fixed rows of the top panel.
    int y = 4;
    // Only the controls whose place does not depend on the bound object are set here. StackPanels
    // places the rest.
    LB_Name->setGeometry(4, y + 4, ExeLabelWidth, 18);
    Edit_Name->setGeometry(ExeLabelWidth + 8, y, ExeEditWidth, ExeRowHeight - 2);
    Btn_Run->setGeometry(4, 4, 110, ExeRowHeight);
    BTDebug->setGeometry(120, 4, 60, ExeRowHeight);
    CBCopyResultFiles->move(190, 8);
    CBCopyResultFiles->adjustSize();
    btn_ReadXML->setGeometry(4, 4 + ExeRowHeight + 4, 120, ExeRowHeight);
    Panel_Run->resize(ExeLabelWidth + ExeEditWidth + 300, ExeRowHeight + 10);
    resize(ExeLabelWidth + ExeEditWidth + 300, 300);
}

TYClass_MorvelO_AnalyseExecute* TYFRM_MorvelO_AnalyseExecute::Execute() const
{
    // Gives null when nothing is bound or the object is of another class, so the handlers check it
    // before use.
    return QuarvoCast<TYClass_MorvelO_AnalyseExecute>(GetPropertyClassObject());
}

void TYFRM_MorvelO_AnalyseExecute::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    if (!e) return;
    // Values and choosers are bound first, because the common label width and the stacking need
    // their sizes. Each chooser's input is prepared just before it is handed over.
    SubFrameProps->SetPropertyClassObject(e->InputPropertiesValues(), AParentFrameHandler);
    e->PrepareInputAction();
    SubFrameActions->SetPropertyClassObject(e->InputActionGUIDS(), AParentFrameHandler);
    e->PrepareInputGroundMass();
    SubFrameGroundMasses->SetPropertyClassObject(e->InputGroundMassGUIDS(), AParentFrameHandler);
    // One label column for the values and both choosers.
    const int label = std::max({SubFrameProps->IPVLabelLength(), SubFrameActions->IPVLabelLength(),
                                SubFrameGroundMasses->IPVLabelLength()});
    SubFrameProps->HorAlignInputPropertyValue(label);
    SubFrameActions->HorAlignInputPropertyValue(label);
    SubFrameGroundMasses->HorAlignInputPropertyValue(label);
    // The stored results are checked before the tree gets them, so the tree is bound to the list
    // as the check leaves it.
    e->CheckExistingPostProcExeResults();
    ExeResultsFrame->SetPropertyClassObject(e->PostProcExeResults(), AParentFrameHandler);
    // Comes last, since the heights of the sub frames are final only after the alignment.
    StackPanels();
}

// Places the visible panels from top to bottom and sets the frame's height to their sum. An
// execution must be bound, which both callers make sure of. It can run again at any time, because
// each position is computed anew.
void TYFRM_MorvelO_AnalyseExecute::StackPanels()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    const bool generator = e->IsGenerator();
    const int width = this->width();
    // The top panel: a result shows its tree name and no unit system; the comment moves up.
    int y = 4 + ExeRowHeight;
    LBUnitSystem->setVisible(generator);
    CBUnitSystem->setVisible(generator);
    if (generator) {
        LBUnitSystem->setGeometry(4, y + 4, ExeLabelWidth, 18);
        CBUnitSystem->setGeometry(ExeLabelWidth + 8, y, ExeEditWidth, ExeRowHeight - 2);
        y += ExeRowHeight;
    }
    LBComment->setGeometry(4, y + 4, ExeLabelWidth, 18);
    Memo_Comment->setGeometry(ExeLabelWidth + 8, y, ExeEditWidth, 3 * ExeRowHeight);
    y += 3 * ExeRowHeight + 4;
    LBVarCount->setGeometry(4, y, ExeLabelWidth + ExeEditWidth, 20);
    LBVarCount->setVisible(generator);
    if (generator) y += 22;
    Panel_Top->setGeometry(0, 0, width, y);

    // An empty set of values still gets a strip 24 high.
    Panel_InputSection->setGeometry(0, Panel_Top->height(), width, std::max(SubFrameProps->height(), 20) + 4);
    SubFrameProps->move(0, 0);
    int bottom = Panel_InputSection->y() + Panel_InputSection->height();

    // Only a generator can show the post-processing panel. Any other execution shows the choosers,
    // whatever its process type.
    const bool post = generator && e->AnalysisProcessType() == ganltp_postprocessing;
    // The choosers under the values, the ground masses under the foundations.
    Panel_ActionAndGroundMass->setVisible(!post);
    if (!post) {
        SubFrameActions->move(0, 0);
        SubFrameGroundMasses->move(0, SubFrameActions->height());
        Panel_ActionAndGroundMass->setGeometry(
            0, bottom, width, SubFrameActions->height() + SubFrameGroundMasses->height() + 3);
        bottom += Panel_ActionAndGroundMass->height();
    }
    PN_PostProcResults->setVisible(post);
    if (post) {
        PN_PostProcResults->setGeometry(0, bottom, width, 250);
        LBExeResults->setGeometry(4, 4, std::max(ExeLabelWidth, SubFrameGroundMasses->IPVInputStartLeft()),
                                  18);
        ExeResultsFrame->setGeometry(4, 26, width - 8, 250 - 30);
        bottom += 250;
    }
    Panel_Run->setVisible(generator);
    if (generator) {
        Panel_Run->setGeometry(0, bottom, width, ExeRowHeight + 10);
        bottom += Panel_Run->height();
    } else {
        // A result cannot be run. The hidden panel gets no height, and nothing is added to the
        // total.
        Panel_Run->setGeometry(0, bottom, width, 0);
    }
    // Without a configuration the developer controls stay hidden.
    const bool developer = QuarvoConfig() && QuarvoConfig()->ConfigSystem()->EditMorvelConfig();
    BTDebug->setVisible(developer);
    CBCopyResultFiles->setVisible(developer);
    // A tick must not live on in a box that the user can no longer see.
    if (!developer) CBCopyResultFiles->setChecked(false);
    btn_ReadXML->hide();
    resize(width, bottom);
}

void TYFRM_MorvelO_AnalyseExecute::FillEdits()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    if (!e) return;
    const bool generator = e->IsGenerator();
    // A generator shows its own name, which can be edited; a result shows its tree name,
    // read-only.
    Edit_Name->setText(generator ? e->Name() : e->TreeName());
    Edit_Name->setReadOnly(!generator);
    // Cleared in every case, so a result does not keep the unit systems of a generator shown
    // before.
    CBUnitSystem->clear();
    if (generator)
        if (const TYClass_Morvel_Config* config =
                MorvelConfigOf(e) ? MorvelConfigOf(e) : QuarvoMorvelConfig()) {
            // The configuration the execution belongs to comes first, and the general one stands
            // in when there is none. With neither the box stays empty.
            TQuarvoTextList systems;
            config->Morvel_UnitConfig()->MorvelUnitSystems()->GetValidUnitSystems(systems, muvf_Analysis);
            // The order follows the user's locale, not the order in the configuration.
            std::sort(systems.begin(), systems.end(), [](const TQuarvoTextItem& A, const TQuarvoTextItem& B) {
                return A.Text.localeAwareCompare(B.Text) < 0;
            });
            // The GUID goes along as item data; CBUnitSystemChange stores it from there, so the
            // sorted position has no meaning of its own.
            for (const TQuarvoTextItem& s : systems)
                if (const auto* system = QuarvoCast<TYClass_Morvel_UnitSystem>(s.Object))
                    CBUnitSystem->addItem(s.Text, system->GUID());
            for (int i = 0; i < CBUnitSystem->count(); ++i)
                if (SameMorvelGUID(CBUnitSystem->itemData(i).toString(), e->UnitSystemGUID()))
                    CBUnitSystem->setCurrentIndex(i);
        }
    Memo_Comment->setPlainText(e->Comment());
    SubFrameProps->SetupEdits();
    SubFrameActions->SetupEdits();
    SubFrameGroundMasses->SetupEdits();
    ExeResultsFrame->SetupEdits();
    // The panels are stacked again with the heights the sub frames have after their setup.
    StackPanels();
    RefreshVarCount();
}

// Collects one count for each analysis to run and shows them as one text. With a database the
// count is made for the analysis concerned. Without one, the input values alone decide, so each
// analysis gets the same number.
void TYFRM_MorvelO_AnalyseExecute::RefreshVarCount()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    if (!e) return;
    QList<qint64> counts;
    TYClass_QuarvoObject* object = e->OwnerObject();
    TYClass_Database* db = object ? object->GetParentDatabase() : nullptr;
    QuarvoPtr<TYClass_DBData_Object> access;
    // The access object serves only the counting through the database and is made once for all
    // analyses.
    if (db) access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    for (TYClass_MorvelO_Analyse* a : e->AnalysesToRun()) {
        if (db)
            counts << AnalyseVariationCount(*db, *access, *e, a->GUID());
        else
            counts << e->InputPropertiesValues()->VariationCount();
    }
    LBVarCount->setText(GetResStringColon(4242) + QLatin1Char(' ') +
                        TYClass_MorvelO_AnalyseExecute::VariationCountText(counts));
}

void TYFRM_MorvelO_AnalyseExecute::Edit_NameChange()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    // For a result the edit holds the tree name, which must not be stored as the name of the
    // execution.
    if (InSetup() || !e || !e->IsGenerator()) return;
    e->SetName(Edit_Name->text());
    // The name appears outside this frame too, so the class name and the field content are renewed
    // along with the stored value.
    RefreshClassName();
    PropertyChange(296);
    e->RefreshFieldContentOnSVObject();
}

void TYFRM_MorvelO_AnalyseExecute::Memo_CommentChange()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    if (InSetup() || !e) return;
    e->SetComment(Memo_Comment->toPlainText());
    PropertyChange(296);
}

void TYFRM_MorvelO_AnalyseExecute::CBUnitSystemChange()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    // An index below zero means that no system is chosen, and there is no GUID to store then.
    if (InSetup() || !e || CBUnitSystem->currentIndex() < 0) return;
    e->SetUnitSystemGUID(CBUnitSystem->currentData().toString());
    // The new system is applied to the execution before the value edits are filled again, so they
    // show the state after the switch.
    e->SetupUnitSystem();
    SubFrameProps->SetupEdits();
    PropertyChange(296);
}

void TYFRM_MorvelO_AnalyseExecute::ChooserChange()
{
    // Binding and filling can reach this through the choosers; in setup it must neither count nor
    // post a change.
    if (InSetup() || !Execute()) return;
    RefreshVarCount();
    PropertyChange(296);
}

bool TYFRM_MorvelO_AnalyseExecute::FrameIsValid(bool ShowErrorMessage)
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    // The checks stop at the first failure, so one message is shown at most by this chain. A
    // chooser is checked only when something is chosen in it: an empty pick of actions or ground
    // masses does not make the frame invalid.
    if (!SubFrameProps->FrameIsValid(ShowErrorMessage)) return false;
    if (e && !e->ActionGUIDs().isEmpty() && !SubFrameActions->FrameIsValid(ShowErrorMessage)) return false;
    if (e && !e->GroundMassGUIDs().isEmpty() && !SubFrameGroundMasses->FrameIsValid(ShowErrorMessage))
        return false;
    return true;
}

// The steps run from cheap to final: the frame's and the class's own checks, CanExecute, the
// kernel programs, the question about earlier results, and then the run. Each may return, and up
// to the question nothing has been changed. Keep new checks above the question.
void TYFRM_MorvelO_AnalyseExecute::Btn_RunClick()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    if (InSetup() || !e || !e->IsGenerator()) return;
    if (!CheckFrameValid(true) || !CheckClassValid(true)) return;
    // The screen position under the button, used for every message and question of this run.
    const QPoint below = Btn_Run->mapToGlobal(QPoint(0, Btn_Run->height()));
    QString message, caption;
    if (!e->CanExecute(&message, &caption)) {
        ShowMessageDlgAt(message, caption, mtError, below);
        return;
    }
    TYClass_QuarvoObject* object = e->OwnerObject();
    TYClass_Database* db = object ? object->GetParentDatabase() : nullptr;
    if (!db) return;
    // Every check that can refuse the run comes before the question about the
    // earlier results: a run that cannot start must not cost them.
    for (TYClass_MorvelO_Analyse* a : e->AnalysesToRun())
        if (const TYClass_Morvel_Analyse* config = a->AnalyseConfig()) {
            // An empty text means that the program can be used. One refused program stops the
            // whole run, also for the other analyses; an analysis without a configuration is
            // passed over.
            const QString refused = CheckKernelProgram(config->FinalExecuteApplication());
            if (!refused.isEmpty()) {
                ShowMessageDlgAt(refused, GetResString(3526), mtError, below);
                return;
            }
        }
    const QString project = object->ProjectID();
    // The question appears only when this execution already has results in the project. Every
    // answer but Yes ends the run here, including closing the dialog.
    if (HasAnalysisResults(*db, project, e->GUID())) {
        const QString text = GetResString(4236) + QLatin1Char('\n') + GetResString(5839);
        if (AskMessageDlgAt(text, GetResString(4235), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, below,
                            mtConfirmation, ewpt_TopLeft) != mrYes)
            return;
        // The earlier results go once the new ones are in (the Run replaces them).
    }
    const bool developer = QuarvoConfig() && QuarvoConfig()->ConfigSystem()->EditMorvelConfig();
    // Assigned in both cases, so a true left from an earlier run does not survive an unticked box.
    e->CopyEngineResultFiles = developer && CBCopyResultFiles->isChecked();
    TAnalyseExecutionOptions options;
    if (e->CopyEngineResultFiles) options.KeepFilesIn = MorvelCopyResultFilesFolder();
    // These callbacks let the run show errors, post codes, notice a cancel and ask questions
    // without knowing this frame.
    TAnalyseExecutionUi ui;
    ui.ShowError = [below](const QString& Text, const QString& Caption) {
        ShowMessageDlgAt(Text, Caption, mtError, below);
    };
    ui.PostMainWindowCode = [](int Code) { PostQuarvoMainFormMessage(Code, 0); };
    // The cancel belongs to the progress scope opened around the run below, which is created with
    // cancelling allowed.
    ui.Cancelled = [] { return QuarvoActionCancelled(); };
    // No is the default, so a partial import needs a deliberate Yes. For a count of 3 the text is
    // the failure, an empty line and "3".
    ui.ImportPartial = [below](const QString& Failure, int Count) {
        return AskMessageDlgAt(Failure + QStringLiteral("\n\n") + QString::number(Count), GetResString(3526),
                               MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, below, mtConfirmation,
                               ewpt_TopLeft) == mrYes;
    };
    // Yes is the default here, since only viewing is offered. The icon tells errors from warnings.
    ui.AskViewMessages = [below](const QString& Text, bool Errors) {
        return AskMessageDlgAt(Text, GetResString(3526), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                               below, Errors ? mtError : mtWarning, ewpt_TopLeft) == mrYes;
    };
    // Declared outside the block, because the code is still needed after the progress scope has
    // ended.
    TAnalyseExecutionResult result;
    {
        // The block ends the progress scope before the main window is told to save and change its
        // page.
        TQuarvoActionScope progress(true, 3526, 0, ydaOpt_AllowCancel);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        result = ExecuteAnalyse(*db, *access, *object, *e, options, ui);
    }
    // Posted whatever the run returned, not only after a success.
    PostQuarvoMainFormMessage(MainWindowSaveObject, 0);
    // Waiting events are handled between the two codes, so the saving can happen before the page
    // is asked for. After this line only the local result is used, nothing of the frame.
    QApplication::processEvents();
    if (result.Code == 2) PostQuarvoMainFormMessage(MainWindowShowPage, PageOneToManyTables);
}

// Uses the same ExecuteAnalyse as Run, but with a file name for the debug output. It asks nothing
// about earlier results and posts no code to the main window afterwards.
void TYFRM_MorvelO_AnalyseExecute::BTDebugClick()
{
    TYClass_MorvelO_AnalyseExecute* e = Execute();
    if (InSetup() || !e) return;
    const QPoint below = BTDebug->mapToGlobal(QPoint(0, BTDebug->height()));
    QString message, caption;
    if (!e->CanExecute(&message, &caption)) {
        ShowMessageDlgAt(message, caption, mtError, below);
        return;
    }
    TYClass_QuarvoObject* object = e->OwnerObject();
    TYClass_Database* db = object ? object->GetParentDatabase() : nullptr;
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Filled by the save dialog. The condition below is read from left to right, so the dialog is
    // called only when there is a database and the bridge has such a function; a cancelled dialog
    // ends the method.
    QString file;
    if (!db || !bridge.UIOnGetSaveFileName ||
        !bridge.UIOnGetSaveFileName(GetResString(8408), file, QStringLiteral("MorvelDebug"), false))
        return;
    TAnalyseExecutionOptions options;
    options.DebugXMLFileName = file;
    // Only errors are reported to the user here; the other callbacks stay unset.
    TAnalyseExecutionUi ui;
    ui.ShowError = [below](const QString& Text, const QString& Caption) {
        ShowMessageDlgAt(Text, Caption, mtError, below);
    };
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    ExecuteAnalyse(*db, *access, *object, *e, options, ui);
}

// ---- Considered results ----------------------------------------------------------------------------

TYFRM_MorvelO_Analyse_ExeResults::TYFRM_MorvelO_Analyse_ExeResults(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TLResults = ExeNamed(new QTreeWidget(this), "TLResults");
    TLResults->setColumnCount(1);
    TLResults->setHeaderLabels({GetResString(5281)});
    // Several results can be marked and deleted in one go.
    TLResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TLResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SB_Add = ExeNamed(new QToolButton(this), "SB_Add");
    SB_Add->setText(QStringLiteral("+"));
    SB_Add->setToolTip(GetResString(4197));
    SB_Delete = ExeNamed(new QToolButton(this), "SB_Delete");
    SB_Delete->setText(QStringLiteral("-"));
    SB_Delete->setToolTip(GetResString(4200));
    connect(SB_Add, &QToolButton::clicked, this, &TYFRM_MorvelO_Analyse_ExeResults::SB_AddClick);
    connect(SB_Delete, &QToolButton::clicked, this, &TYFRM_MorvelO_Analyse_ExeResults::SB_DeleteClick);
    // Deleting depends on what is selected, so the buttons are checked again with each change of
    // the selection.
    connect(TLResults, &QTreeWidget::itemSelectionChanged, this,
            &TYFRM_MorvelO_Analyse_ExeResults::UpdateButtons);
    resize(400, 200);
}

void TYFRM_MorvelO_Analyse_ExeResults::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    // The list leaves 34 pixels for the buttons: at a width of 400 it is 366 wide and the buttons
    // start at 370. It never gets narrower than 50.
    TLResults->setGeometry(0, 0, std::max(width() - 34, 50), height());
    SB_Add->setGeometry(width() - 30, 0, 26, 26);
    SB_Delete->setGeometry(width() - 30, 30, 26, 26);
}

TYClass_MorvelO_Analyse_ExeResults* TYFRM_MorvelO_Analyse_ExeResults::Results() const
{
    return QuarvoCast<TYClass_MorvelO_Analyse_ExeResults>(GetPropertyClassObject());
}

void TYFRM_MorvelO_Analyse_ExeResults::FillEdits()
{
    FillTree();
    UpdateButtons();
}

// Builds the tree anew from the stored results, grouped under one head for each analysis type.
// Heads appear in the order in which their types are first met.
void TYFRM_MorvelO_Analyse_ExeResults::FillTree()
{
    TLResults->clear();
    const TYClass_MorvelO_Analyse_ExeResults* results = Results();
    if (!results) return;
    const TYClass_Morvel_Config* config =
        MorvelConfigOf(results) ? MorvelConfigOf(results) : QuarvoMorvelConfig();
    // The key is the GUID in upper case, so two spellings of one GUID share a head.
    QHash<QString, QTreeWidgetItem*> types;
    for (int i = 0; i < results->Count(); ++i) {
        const TYClass_MorvelO_Analyse_ExeResult* r = results->ResultAt(i);
        if (!r) continue;
        const TYClass_Morvel_Analyse* analyse =
            config ? config->FindAnalyse(r->ResultAnalysisTypeGUID()) : nullptr;
        QTreeWidgetItem* item = nullptr;
        if (analyse) {
            // A reference to the entry in the hash: the first result of a type creates the head
            // and stores it through this reference, and later ones find it there.
            QTreeWidgetItem*& head = types[analyse->GUID().toUpper()];
            if (!head) head = new QTreeWidgetItem(TLResults, {analyse->Name()});
            item = new QTreeWidgetItem(head, {r->ResultAnalysisName()});
        } else {
            // A result whose type is not in the configuration, or for which there is no
            // configuration, still appears, at the top level.
            item = new QTreeWidgetItem(TLResults, {r->ResultAnalysisName()});
        }
        // Only results carry a GUID. The heads have none, and that is how the delete button and
        // the deletion tell them apart.
        item->setData(0, Qt::UserRole, r->ResultAnalysisGUID());
    }
    TLResults->expandAll();
}

void TYFRM_MorvelO_Analyse_ExeResults::UpdateButtons()
{
    const bool enabled = ShowEnabled() && Results();
    SB_Add->setEnabled(enabled);
    bool selectedResult = false;
    // A selection of heads alone does not enable the button, because a head cannot be deleted.
    for (const QTreeWidgetItem* item : TLResults->selectedItems())
        selectedResult = selectedResult || !item->data(0, Qt::UserRole).toString().isEmpty();
    SB_Delete->setEnabled(enabled && selectedResult);
}

void TYFRM_MorvelO_Analyse_ExeResults::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    UpdateButtons();
}

void TYFRM_MorvelO_Analyse_ExeResults::SB_AddClick()
{
    TYClass_MorvelO_Analyse_ExeResults* results = Results();
    if (!results) return;
    // When the dialog reports nothing new, the tree stays as it is and no change is posted.
    if (!results->DoUserDlgNewCollectionItems(SB_Add->mapToGlobal(QPoint(0, 0)))) return;
    FillTree();
    UpdateButtons();
    PropertyChange(296);
}

void TYFRM_MorvelO_Analyse_ExeResults::SB_DeleteClick()
{
    TYClass_MorvelO_Analyse_ExeResults* results = Results();
    if (!results) return;
    // No is the default, so a hasty Enter deletes nothing.
    if (AskMessageDlg(GetResString(1717) + QLatin1Char('?'), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    // The tree is rebuilt only after the loop, so the selected items stay valid while their GUIDs
    // are read. Selected heads are passed over; their results stay unless they are selected
    // themselves.
    for (const QTreeWidgetItem* item : TLResults->selectedItems()) {
        const QString guid = item->data(0, Qt::UserRole).toString();
        if (!guid.isEmpty()) results->DeleteResult(guid);
    }
    // Called once after the whole selection, not for each result.
    results->AfterDeleteCollectionItem(0);
    FillTree();
    UpdateButtons();
    PropertyChange(296);
}

// ---- Result type -------------------------------------------------------------------------------------

TYFRM_Morvel_Analyse_ExeResultType::TYFRM_Morvel_Analyse_ExeResultType(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    LBAnalysisType = ExeNamed(new QLabel(GetResStringColon(2854), this), "LBAnalysisType");
    CbxAnalysisTypes = ExeNamed(new QComboBox(this), "CbxAnalysisTypes");
    LBNumber = ExeNamed(new QLabel(GetResStringColon(5279), this), "LBNumber");
    LBMin = ExeNamed(new QLabel(GetResStringColon(5934), this), "LBMin");
    EDMin = ExeNamed(new TQuarvoSpinEdit(this), "EDMin");
    LBMax = ExeNamed(new QLabel(GetResStringColon(4082), this), "LBMax");
    EDMax = ExeNamed(new TQuarvoSpinEdit(this), "EDMax");
    // Both limits are whole numbers from 0 to 10000, which also fits the 32-bit fields they are
    // stored in.
    for (TQuarvoSpinEdit* spin : {EDMin, EDMax}) {
        spin->SetSpinValueType(vtInteger);
        spin->SetMinValue(0);
        spin->SetMaxValue(10000);
        spin->SetIncrement(1);
    }
    LBAnalysisType->setGeometry(8, 12, 120, 18);
    CbxAnalysisTypes->setGeometry(130, 8, 300, 24);
    LBNumber->setGeometry(8, 44, 420, 18);
    LBMin->setGeometry(8, 72, 40, 18);
    EDMin->setGeometry(50, 68, 80, 24);
    LBMax->setGeometry(150, 72, 40, 18);
    EDMax->setGeometry(192, 68, 80, 24);
    resize(440, 100);
    connect(CbxAnalysisTypes, &QComboBox::activated, this,
            &TYFRM_Morvel_Analyse_ExeResultType::CbxAnalysisTypesChange);
    // Each limit is stored when the editing ends and when the edit reports a new value. Both
    // signals may come for one change; the second then just stores the same number again.
    connect(EDMin, &QAbstractSpinBox::editingFinished, this,
            &TYFRM_Morvel_Analyse_ExeResultType::EDMinChange);
    connect(EDMin, &TQuarvoSpinEdit::ScaleValueChanged, this,
            &TYFRM_Morvel_Analyse_ExeResultType::EDMinChange);
    connect(EDMax, &QAbstractSpinBox::editingFinished, this,
            &TYFRM_Morvel_Analyse_ExeResultType::EDMaxChange);
    connect(EDMax, &TQuarvoSpinEdit::ScaleValueChanged, this,
            &TYFRM_Morvel_Analyse_ExeResultType::EDMaxChange);
}

TYClass_Morvel_Analyse_ExeResultType* TYFRM_Morvel_Analyse_ExeResultType::ResultType() const
{
    return QuarvoCast<TYClass_Morvel_Analyse_ExeResultType>(GetPropertyClassObject());
}

void TYFRM_Morvel_Analyse_ExeResultType::FillEdits()
{
    TYClass_Morvel_Analyse_ExeResultType* t = ResultType();
    if (!t) return;
    CbxAnalysisTypes->clear();
    // Only the configuration that the type belongs to is used. Without one the list stays empty.
    if (const TYClass_Morvel_Config* config = MorvelConfigOf(t)) {
        const TYClass_Morvel_Analyses* analyses = config->Morvel_Analyses();
        for (int i = 0; i < analyses->Count(); ++i)
            if (const TYClass_Morvel_Analyse* a = analyses->AnalyseAt(i)) {
                CbxAnalysisTypes->addItem(a->Name(), a->GUID());
                // The item just added is the last one, so its index is the count less one.
                if (SameMorvelGUID(a->GUID(), t->ResultAnalysisTypeGUID()))
                    CbxAnalysisTypes->setCurrentIndex(CbxAnalysisTypes->count() - 1);
            }
    }
    // Has to follow the filling: a combo box selects its first item when it is added, and a type
    // that cannot be found would otherwise be shown as that one.
    if (!t->ResultAnalysisConfig()) CbxAnalysisTypes->setCurrentIndex(-1);
    EDMin->SetValue(t->MinSelectedResults());
    EDMax->SetValue(t->MaxSelectedResults());
}

void TYFRM_Morvel_Analyse_ExeResultType::CbxAnalysisTypesChange()
{
    TYClass_Morvel_Analyse_ExeResultType* t = ResultType();
    // During filling and without a choice nothing is stored, so an unknown type is kept until the
    // user picks another.
    if (InSetup() || !t || CbxAnalysisTypes->currentIndex() < 0) return;
    t->SetResultAnalysisTypeGUID(CbxAnalysisTypes->currentData().toString());
    RefreshClassName();
}

void TYFRM_Morvel_Analyse_ExeResultType::EDMinChange()
{
    // FillEdits sets the spin edits as well, and the setup check keeps those values from being
    // written back.
    if (TYClass_Morvel_Analyse_ExeResultType* t = ResultType(); t && !InSetup())
        t->SetMinSelectedResults(qint32(EDMin->CheckedIntValue()));
}

void TYFRM_Morvel_Analyse_ExeResultType::EDMaxChange()
{
    if (TYClass_Morvel_Analyse_ExeResultType* t = ResultType(); t && !InSetup())
        t->SetMaxSelectedResults(qint32(EDMax->CheckedIntValue()));
}
