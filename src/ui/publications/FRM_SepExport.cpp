/*
 * Offers the SEP export as single files or as a catalogue and asks for the matching target just
 * before the run. The radio buttons write the kind straight into the bound method, and FillEdits
 * hangs the callbacks on it that lead back into the frame. BeforeExecute turns the kind into a
 * folder or file dialog and stores the target, and AfterExecute chooses its message by the
 * method's Cancel flag. The frame list at the end also covers the AGS export.
 */
#include "ui/publications/FRM_SepExport.h"

#include "ui/publications/FRM_AgsExport.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodExportSEP)

TYFRM_PublicationMethodExportSEP::TYFRM_PublicationMethodExportSEP(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(this);
    LBHint = new QLabel(GetResString(2376) + QLatin1Char(' ') + GetResString(10447), this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setWordWrap(true);
    layout->addWidget(LBHint);
    RBSingleFile = new QRadioButton(GetResString(2247), this);
    RBSingleFile->setObjectName(QStringLiteral("RBSingleFile"));
    RBCatalog = new QRadioButton(GetResString(2212), this);
    RBCatalog->setObjectName(QStringLiteral("RBCatalog"));
    layout->addWidget(RBSingleFile);
    layout->addWidget(RBCatalog);
    layout->addStretch(1);
    const auto clicked = [this] {
        // A change of kind toggles both buttons, so this runs twice. It reads the state of
        // RBSingleFile instead of the signal's argument, so both calls store the same kind. While
        // the frame is being filled nothing is written back.
        if (InSetup() || !Method()) return;
        Method()->SetExportType(RBSingleFile->isChecked() ? texpst_SingleFiles : texpst_Catalog);
    };
    connect(RBSingleFile, &QRadioButton::toggled, this, clicked);
    connect(RBCatalog, &QRadioButton::toggled, this, clicked);
}

TYFRM_PublicationMethodExportSEP::~TYFRM_PublicationMethodExportSEP()
{
    // The callbacks capture the frame, and the method can outlive it. Without this a later run
    // would call into a destroyed frame.
    if (TYClass_PublicationMethodExportSEP* m = Method()) {
        m->OnBeforeExecute = nullptr;
        m->ClearProgressHooks();
        m->OnAfterExecute = nullptr;
    }
}

TYClass_PublicationMethodExportSEP* TYFRM_PublicationMethodExportSEP::Method() const
{
    return QuarvoCast<TYClass_PublicationMethodExportSEP>(GetPropertyClassObject());
}

void TYFRM_PublicationMethodExportSEP::FillEdits()
{
    TYClass_PublicationMethodExportSEP* m = Method();
    if (!m) return;
    RBSingleFile->setChecked(m->ExportType() == texpst_SingleFiles);
    RBCatalog->setChecked(m->ExportType() == texpst_Catalog);
    m->OnBeforeExecute = [this](TYClass_PublicationMethod*, bool& CanExecute) { BeforeExecute(CanExecute); };
    // The run reports to the program's progress window.
    m->ReportProgressToActionWindow(2374, 2370);
    m->OnAfterExecute = [this](TYClass_PublicationMethod*) { AfterExecute(); };
}

void TYFRM_PublicationMethodExportSEP::BeforeExecute(bool& CanExecute)
{
    TYClass_PublicationMethodExportSEP* m = Method();
    CanExecute = false;
    if (!m) return;
    // A cancel left over from an earlier run would otherwise make AfterExecute report this run as
    // cancelled.
    m->Cancel = false;
    QString target;
    if (m->ExportType() == texpst_Catalog) {
        // Keeps only the description in front of the first "|" of the resource text and attaches
        // its own pattern: "Text|*.abc" becomes "Text|*.KHY".
        const QString filter = GetResString(2219).section(QLatin1Char('|'), 0, 0) + QStringLiteral("|*.KHY");
        CanExecute = SelectCatalogFile
                         ? SelectCatalogFile(target)
                         : ExecuteSaveDialogFilter(filter, target, QStringLiteral("ExportSEP"), false);
    } else {
        // The leading "::" is needed: inside the class the plain name means the replaceable
        // member, which is empty in this branch.
        CanExecute = SelectFolder
                         ? SelectFolder(target)
                         : ::SelectFolder(GetResStringColon(1658), target, QStringLiteral("ExportSEP"));
        // Only a folder gets the closing slash, "/out" becoming "/out/"; the catalogue's target is
        // a complete file name.
        if (CanExecute && !target.endsWith(QLatin1Char('/'))) target += QLatin1Char('/');
    }
    // After an aborted dialog the method keeps its former destination and CanExecute stays false.
    if (CanExecute) m->OutputDestination = target;
}

void TYFRM_PublicationMethodExportSEP::AfterExecute()
{
    TYClass_PublicationMethodExportSEP* m = Method();
    if (!m) return;
    const QString text = GetResString(m->Cancel ? 2411 : 7321);
    if (ShowInformation)
        ShowInformation(text);
    else
        ShowMessageDlg(text, GetResString(2374), mtInformation);
}

std::span<const TQuarvoFrameClass* const> FileExportFrameClasses()
{
    // Static, since the span handed out refers to the array itself. A file export frame missing
    // here is not passed on by this list.
    static const TQuarvoFrameClass* const frames[] = {&TYFRM_PublicationMethodExportAGS::QFrameClass,
                                                      &TYFRM_PublicationMethodExportSEP::QFrameClass};
    return frames;
}
