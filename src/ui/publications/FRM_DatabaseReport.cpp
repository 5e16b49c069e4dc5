/*
 * Lets the user pick a report template, fill in its parameters, pick a target file and decide
 * after the run whether the result is saved. The edits write straight into the method object, and
 * FillEdits hooks the frame into that object's callbacks, which the destructor takes out again.
 * Choosing a template rebuilds the parameter edits, since they are bound to the values of the
 * current template. BeforeExecute holds the run back until the values are filled; AfterExecute
 * shows the change protocol, saves on consent and resets the document.
 */
#include "ui/publications/FRM_DatabaseReport.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/publications/Dlg_ShowODTChangeProtocol.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodCreateDatabaseReport)

namespace {

// The height of the frame's three steps without parameters.
constexpr int kReportFrameHeight = 265;

QLabel* StepNumber(const char* Text, QWidget* Parent)
{
    auto* label = new QLabel(QLatin1String(Text), Parent);
    label->setStyleSheet(
        QStringLiteral("color: blue; font-weight: bold; font-style: italic; font-size: 13px;"));
    return label;
}

}  // namespace

// Builds the fixed part only. ParameterPanel is placed empty between the two file rows, and
// RebuildParameters fills and sizes it once a method is set.
TYFRM_PublicationMethodCreateDatabaseReport::TYFRM_PublicationMethodCreateDatabaseReport(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(this);
    lbl_help = new QLabel(GetResString(8390), this);
    lbl_help->setObjectName(QStringLiteral("lbl_help"));
    lbl_help->setWordWrap(true);
    layout->addWidget(lbl_help);
    // Hands the new button and label back through the reference parameters, which are the frame's
    // members. It captures the local layout by reference and so must not be kept beyond the
    // constructor.
    const auto fileRow = [&](const char* Number, quint32 Caption, const char* ButtonName,
                             const char* LabelName, QPushButton*& Button, QLabel*& Label) {
        auto* row = new QHBoxLayout;
        row->addWidget(StepNumber(Number, this));
        row->addWidget(new QLabel(GetResStringColon(Caption), this));
        Button = new QPushButton(QStringLiteral("..."), this);
        Button->setObjectName(QLatin1String(ButtonName));
        row->addWidget(Button);
        // Text 8389 stands in the label while no file is chosen; the other places that set the
        // label fall back to it for an empty name.
        Label = new QLabel(GetResString(8389), this);
        Label->setObjectName(QLatin1String(LabelName));
        row->addWidget(Label, 1);
        layout->addLayout(row);
    };
    fileRow("1)", 8387, "btn_Source", "lbl_Source", btn_Source, lbl_Source);
    ParameterPanel = new QWidget(this);
    ParameterPanel->setObjectName(QStringLiteral("ParameterPanel"));
    // Created with the panel as its parent, the layout installs itself there. RebuildParameters
    // casts it back without a check, so it has to stay a QFormLayout.
    new QFormLayout(ParameterPanel);
    layout->addWidget(ParameterPanel);
    fileRow("2)", 8392, "btn_Target", "lbl_Target", btn_Target, lbl_Target);
    auto* options = new QHBoxLayout;
    options->addWidget(StepNumber("3)", this));
    options->addWidget(new QLabel(GetResStringColon(1367), this));
    options->addStretch(1);
    layout->addLayout(options);
    cbx_Replace = new QCheckBox(GetResString(8399), this);
    cbx_Replace->setObjectName(QStringLiteral("cbx_Replace"));
    layout->addWidget(cbx_Replace);
    layout->addStretch(1);
    connect(btn_Source, &QPushButton::clicked, this,
            &TYFRM_PublicationMethodCreateDatabaseReport::ChooseTemplate);
    connect(btn_Target, &QPushButton::clicked, this,
            &TYFRM_PublicationMethodCreateDatabaseReport::ChooseTarget);
    connect(cbx_Replace, &QCheckBox::toggled, this, [this](bool On) {
        // Filling the check box from the method also emits toggled; InSetup() keeps that from
        // being written back as a user's change.
        if (!InSetup() && Method()) Method()->DoReplace = On;
    });
}

// The method object can outlive the frame, and two of the callbacks hold this frame's pointer.
// Without the reset, a later run would call into a destroyed frame.
TYFRM_PublicationMethodCreateDatabaseReport::~TYFRM_PublicationMethodCreateDatabaseReport()
{
    if (TYClass_PublicationMethodCreateDatabaseReport* m = Method()) {
        m->OnBeforeExecute = nullptr;
        m->OnAfterExecute = nullptr;
        m->OnCancelQuery = nullptr;
    }
}

TYClass_PublicationMethodCreateDatabaseReport* TYFRM_PublicationMethodCreateDatabaseReport::Method() const
{
    return QuarvoCast<TYClass_PublicationMethodCreateDatabaseReport>(GetPropertyClassObject());
}

// Copies the method's state into the widgets and then hooks the callbacks. Assigning them replaces
// earlier ones, so a repeated fill does not make them run twice.
void TYFRM_PublicationMethodCreateDatabaseReport::FillEdits()
{
    TYClass_PublicationMethodCreateDatabaseReport* m = Method();
    if (!m) return;
    cbx_Replace->setChecked(m->DoReplace);
    lbl_Source->setText(m->FileName.isEmpty() ? GetResString(8389) : m->FileName);
    lbl_Target->setText(m->FileNameTarget.isEmpty() ? GetResString(8389) : m->FileNameTarget);
    RebuildParameters();
    m->OnBeforeExecute = [this](TYClass_PublicationMethod*, bool& CanExecute) { BeforeExecute(CanExecute); };
    m->OnAfterExecute = [this](TYClass_PublicationMethod*) { AfterExecute(); };
    // Without an action window the answer is false and the run goes on.
    m->OnCancelQuery = [] {
        IQuarvoActionWindow* w = QuarvoActionWindow();
        return w && w->CancelFlag();
    };
}

// Throws away all parameter rows and makes one edit per input value, in the order of the values.
// It has to run after each change of template, because every edit keeps a pointer to its value.
void TYFRM_PublicationMethodCreateDatabaseReport::RebuildParameters()
{
    auto* form = static_cast<QFormLayout*>(ParameterPanel->layout());
    // removeRow deletes the label and the edit of the row as well, so the pointers in
    // ParameterEdits are dead after the loop and are cleared at once.
    while (form->rowCount() > 0)
        form->removeRow(0);
    ParameterEdits.clear();
    TYClass_PublicationMethodCreateDatabaseReport* m = Method();
    if (!m) return;
    TYClass_InputPropertiesValues* values = m->QuarvoODT()->InputPropertiesValues();
    for (int i = 0; i < values->Count(); ++i) {
        TYClass_InputPropertyValue* value = values->ValueAt(i);
        const TYClass_InputProperty* def = value->PropertyDefinitions();
        auto* edit = new QLineEdit(value->InputValue(), ParameterPanel);
        edit->setObjectName(QStringLiteral("edit_Param%1").arg(i));
        // Connected after the edit got its initial text, so building the row writes nothing back.
        // The lambda keeps the bare pointer: the value has to live as long as the edit is in use.
        connect(edit, &QLineEdit::textChanged, this,
                [value](const QString& Text) { value->SetInputValue(Text); });
        form->addRow(def ? def->Description() : QString(), edit);
        ParameterEdits.append(edit);
    }
    ParameterPanel->setVisible(values->Count() > 0);
    // The frame is its steps' 265 pixels plus the parameters' edits, so that
    // the property panel scrolls to the last of them.
    const int parameters = values->Count() > 0 ? ParameterPanel->sizeHint().height() : 0;
    ParameterPanel->setFixedHeight(parameters);
    // A panel that needs 60 pixels gives a frame of 265 + 60 = 325; without parameters it stays at
    // 265.
    setMinimumHeight(kReportFrameHeight + parameters);
    resize(width(), kReportFrameHeight + parameters);
    AdjustFrameHandlerHeight();
}

// The dialog works on a copy of the name, so a cancelled choice leaves label, template and
// parameters as they were.
void TYFRM_PublicationMethodCreateDatabaseReport::ChooseTemplate()
{
    TYClass_PublicationMethodCreateDatabaseReport* m = Method();
    if (!m) return;
    QString file = m->FileName;
    const bool chosen = SelectTemplate
                            ? SelectTemplate(file)
                            : ExecuteOpenDialog(GetResString(8388), file, QStringLiteral("OpenODT"));
    if (chosen) {
        lbl_Source->setText(file.isEmpty() ? GetResString(8389) : file);
        // A template that cannot be opened passes its error on; the name stays chosen.
        try {
            // On failure the edits are still rebuilt from what the method now holds and the change
            // is reported, since the lines below are not reached; the bare throw then passes on
            // the same exception.
            m->SetTemplate(file);
        } catch (...) {
            RebuildParameters();
            PropertyChange(340);
            throw;
        }
        RebuildParameters();
    }
    PropertyChange(340);
}

// Only notes the name; the file itself is written in AfterExecute.
void TYFRM_PublicationMethodCreateDatabaseReport::ChooseTarget()
{
    TYClass_PublicationMethodCreateDatabaseReport* m = Method();
    if (!m) return;
    QString file = m->FileNameTarget;
    const bool chosen =
        SelectTarget ? SelectTarget(file)
                     : ExecuteSaveDialogFilter(GetResString(8388), file, QStringLiteral("SaveODT"), false);
    if (chosen) {
        m->FileNameTarget = file;
        lbl_Target->setText(file.isEmpty() ? GetResString(8389) : file);
    }
    PropertyChange(340);
}

// Sets CanExecute whatever it was before. A missing method also refuses the run, but without a
// message.
void TYFRM_PublicationMethodCreateDatabaseReport::BeforeExecute(bool& CanExecute)
{
    TYClass_PublicationMethodCreateDatabaseReport* m = Method();
    CanExecute = m && m->QuarvoODT()->PropertiesValuesFilled();
    if (CanExecute || !m) return;
    if (ShowError)
        ShowError(GetResString(8603));
    else
        ShowMessageDlg(GetResString(8603), GetResString(8386), mtError);
}

void TYFRM_PublicationMethodCreateDatabaseReport::AfterExecute()
{
    TYClass_PublicationMethodCreateDatabaseReport* m = Method();
    if (!m) return;
    TYCLASS_QuarvoOpenDocumentText* odt = m->QuarvoODT();
    // Read once before the dialog, so that the dialog and the decision to save work with the same
    // answer. A cancelled run still shows its protocol but is not saved, even if confirmed.
    const bool cancelled = m->CancelRequested();
    const bool confirmed = ShowProtocol ? ShowProtocol(odt->ODTChangeProtocols(), cancelled)
                                        : ShowChangeProtocolDialog(odt->ODTChangeProtocols(), cancelled);
    if (confirmed && !cancelled) {
        odt->SaveToFile(m->FileNameTarget);
        const QString text = GetResStringFmt(1736, {m->FileNameTarget});
        if (ShowInformation)
            ShowInformation(text);
        else
            ShowMessageDlg(text, GetResString(8386), mtConfirmation);
    }
    // Comes last because the dialog and the saving both still need the document; it also follows a
    // refused or cancelled report.
    odt->ResetDocument();
}

std::span<const TQuarvoFrameClass* const> DatabaseReportFrameClasses()
{
    // Static, because the returned span only points to the array.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_PublicationMethodCreateDatabaseReport::QFrameClass};
    return frames;
}
