/*
 * Lets the user choose a target folder and two options for a data transfer, and accompanies the
 * run with checks, progress and messages. FillEdits copies the method's settings into the widgets
 * and hangs the frame's callbacks on the method; from then on the method drives the frame through
 * them. BeforeExecute decides whether the run may start, the progress callbacks work on the shared
 * action window, and AfterExecute reports the end. The callbacks hold a pointer to the frame, so
 * the destructor has to take them off again. Dialogs and messages go through replaceable functions
 * first.
 */
#include "ui/publications/FRM_SendData.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodSendData)

TYFRM_PublicationMethodSendData::TYFRM_PublicationMethodSendData(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(this);
    lbl_help = new QLabel(this);
    lbl_help->setObjectName(QStringLiteral("lbl_help"));
    lbl_help->setWordWrap(true);
    layout->addWidget(lbl_help);
    layout->addWidget(new QLabel(QStringLiteral("1) ") + GetResStringColon(10449), this));
    auto* folderRow = new QHBoxLayout;
    Image_Folder = new QPushButton(this);
    Image_Folder->setObjectName(QStringLiteral("Image_Folder"));
    Image_Folder->setIcon(QuarvoGlyphPairIcon(129));
    Image_Folder->setFlat(true);
    lbl_FolderName = new QLabel(GetResString(10452), this);
    lbl_FolderName->setObjectName(QStringLiteral("lbl_FolderName"));
    folderRow->addWidget(Image_Folder);
    folderRow->addWidget(lbl_FolderName, 1);
    layout->addLayout(folderRow);
    btn_OpenFolder = new QPushButton(GetResString(10451), this);
    btn_OpenFolder->setObjectName(QStringLiteral("btn_OpenFolder"));
    // Stays hidden until ShowFolder finds that the chosen folder exists.
    btn_OpenFolder->setVisible(false);
    layout->addWidget(btn_OpenFolder, 0, Qt::AlignLeft);
    auto* layoutCaption =
        new QLabel(QStringLiteral("2) ") + GetResString(2486) + QLatin1Char(' ') + GetResString(2600), this);
    layoutCaption->setWordWrap(true);
    layout->addWidget(layoutCaption);
    cbx_layout = new QCheckBox(GetResString(2485), this);
    cbx_layout->setObjectName(QStringLiteral("cbx_layout"));
    layout->addWidget(cbx_layout);
    auto* configCaption = new QLabel(QStringLiteral("3) ") + GetResString(2579), this);
    configCaption->setWordWrap(true);
    layout->addWidget(configCaption);
    cbx_config = new QCheckBox(GetResString(5472), this);
    cbx_config->setObjectName(QStringLiteral("cbx_config"));
    layout->addWidget(cbx_config);
    layout->addStretch(1);
    connect(Image_Folder, &QPushButton::clicked, this, &TYFRM_PublicationMethodSendData::ChooseFolder);
    connect(btn_OpenFolder, &QPushButton::clicked, this, [this] {
        if (Method()) QDesktopServices::openUrl(QUrl::fromLocalFile(Method()->FolderName));
    });
    connect(cbx_layout, &QCheckBox::toggled, this, [this](bool On) {
        // Filling the frame also toggles the box, and that must not be stored. With IncludeLayout
        // true but CanUseLayout false the box is shown unticked; without the InSetup test this
        // display value could overwrite the stored true.
        if (!InSetup() && Method()) Method()->IncludeLayout = On;
    });
    connect(cbx_config, &QCheckBox::toggled, this, [this](bool On) {
        if (!InSetup() && Method()) Method()->IncludeConfig = On;
    });
}

TYFRM_PublicationMethodSendData::~TYFRM_PublicationMethodSendData()
{
    // The method can live longer than the frame, and several of its callbacks capture the frame.
    // The seven cleared here are the seven that FillEdits sets; one added there has to be cleared
    // here as well.
    if (TYClass_PublicationMethodSendData* m = Method()) {
        m->OnBeforeExecute = nullptr;
        m->OnExportProgressBegin = nullptr;
        m->OnExportProgress = nullptr;
        m->OnCancelQuery = nullptr;
        m->OnExportProgressEnd = nullptr;
        m->OnAfterExecute = nullptr;
        m->OnWarning = nullptr;
    }
}

TYClass_PublicationMethodSendData* TYFRM_PublicationMethodSendData::Method() const
{
    // Null when no object is bound, which is why the callers test the result before using it.
    return QuarvoCast<TYClass_PublicationMethodSendData>(GetPropertyClassObject());
}

void TYFRM_PublicationMethodSendData::ShowFolder()
{
    TYClass_PublicationMethodSendData* m = Method();
    const bool chosen = m && !m->FolderName.isEmpty();
    lbl_FolderName->setText(chosen ? m->FolderName : GetResString(10452));
    // A chosen folder that no longer exists keeps its name on display, but there is nothing to
    // open, so the button disappears.
    btn_OpenFolder->setVisible(chosen && QFileInfo(m->FolderName).isDir());
}

void TYFRM_PublicationMethodSendData::FillEdits()
{
    TYClass_PublicationMethodSendData* m = Method();
    if (!m) return;
    // Indexed by DataSendMode, so the order counts, and the last two numbers are deliberately not
    // ascending: mode 2 takes 5461 and mode 3 takes 5460. The mask with 3 keeps the index inside
    // the four entries.
    static const quint32 whatIDs[] = {5458, 5459, 5461, 5460};
    lbl_help->setText(GetResStringFmt(5462, {GetResString(whatIDs[m->DataSendMode & 3])}));
    ShowFolder();
    cbx_layout->setEnabled(m->CanUseLayout);
    cbx_layout->setChecked(m->IncludeLayout && m->CanUseLayout);
    cbx_config->setChecked(m->IncludeConfig);
    // Each filling assigns the callbacks anew. An assignment replaces the former function, so
    // repeated fillings do not lead to repeated calls.
    m->OnBeforeExecute = [this](TYClass_PublicationMethod*, bool& CanExecute) { BeforeExecute(CanExecute); };
    m->OnExportProgressBegin = [](int Max) {
        if (IQuarvoActionWindow* w = QuarvoActionWindow()) w->Start(5359, Max, ydaOpt_AllowCancel);
    };
    // Captures the method and not the frame. The function is stored in that same method, so the
    // pointer is valid as long as the callback exists. A cancel seen in the action window is
    // copied into the method's own flag.
    m->OnExportProgress = [m](int, int, const QString&) {
        if (IQuarvoActionWindow* w = QuarvoActionWindow()) {
            w->SetActionTxtInc(GetResString(2482));
            if (w->CancelFlag()) m->Cancel = true;
        }
    };
    m->OnCancelQuery = [] {
        IQuarvoActionWindow* w = QuarvoActionWindow();
        // Without an action window the answer is false, so the run goes on.
        return w && w->CancelFlag();
    };
    m->OnExportProgressEnd = [](TYClass_PublicationMethod*) {
        if (IQuarvoActionWindow* w = QuarvoActionWindow()) w->Stop();
    };
    m->OnWarning = [this](const QString& Text) {
        if (ShowWarning)
            ShowWarning(Text, GetResString(5950));
        else
            ShowMessageDlg(Text, GetResString(5950), mtWarning);
    };
    m->OnAfterExecute = [this](TYClass_PublicationMethod*) { AfterExecute(); };
}

void TYFRM_PublicationMethodSendData::ChooseFolder()
{
    TYClass_PublicationMethodSendData* m = Method();
    if (!m) return;
    // The dialog works on a copy, so an aborted choice leaves the method's folder as it was.
    QString folder = m->FolderName;
    const bool chosen =
        SelectFolder ? SelectFolder(folder)
                     : ExecuteSelectFolder(GetResString(1658), folder, QStringLiteral("SendDataFolder"), 0);
    if (chosen && !folder.isEmpty()) {
        // The stored folder ends with exactly the slash it needs: "/out" becomes "/out/", while
        // "/out/" and "/" stay unchanged.
        if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
        m->FolderName = folder;
    }
    ShowFolder();
}

void TYFRM_PublicationMethodSendData::BeforeExecute(bool& CanExecute)
{
    TYClass_PublicationMethodSendData* m = Method();
    // Refusal is the starting value, so each early return below stops the run; only the last line
    // permits it.
    CanExecute = false;
    if (!m) return;
    int results = 0;
    // Only the query mode counts results. In the other modes 0 is passed on to the check.
    if (m->DataSendMode == tsdm_Query) {
        if (QueryResultCount)
            results = QueryResultCount();
        else if (m->YOMClass) {
            // The query has to have run before its children are counted, otherwise the count would
            // not describe its result.
            m->YOMClass->ExecutedObjectQueryNeeded();
            results = m->YOMClass->PublicationChildCount();
        }
    }
    // The check answers 0 for "go ahead" and otherwise the resource number of the message to show.
    // Of these numbers only 8352 has its text formatted with the result count.
    const quint16 refusal = m->CheckBeforeExecute(results);
    if (refusal) {
        const QString text =
            refusal == 8352 ? GetResStringFmt(8352, {QString::number(results)}) : GetResString(refusal);
        if (ShowWarning)
            ShowWarning(text, GetResString(5950));
        else
            ShowMessageDlg(text, GetResString(5950), mtWarning);
        return;
    }
    CanExecute = true;
}

void TYFRM_PublicationMethodSendData::AfterExecute()
{
    if (ShowInformation)
        ShowInformation(GetResString(10426));
    else
        ShowMessageDlg(GetResString(10426), GetResString(5855), mtInformation);
}

std::span<const TQuarvoFrameClass* const> SendDataFrameClasses()
{
    // Static, because the returned span only points to the array and must stay valid after the
    // call.
    static const TQuarvoFrameClass* const frames[] = {&TYFRM_PublicationMethodSendData::QFrameClass};
    return frames;
}
