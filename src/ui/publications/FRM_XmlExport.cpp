/*
 * Runs the XML export from the publication window and lets its template be tried out and edited.
 * The export frame binds the stored options to its settings page; when a run starts it saves them,
 * switches to the process page and is then driven by the method's callbacks, which fill rows,
 * status texts and error lines. The tester dialog edits a copy of the template and previews it
 * with a real object after each pause in the editing; the frame takes the copy over only after OK.
 * A separate command edits the whole template collection in its file.
 */
#include "ui/publications/FRM_XmlExport.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodExportXML)

namespace {

// The images of the info list's rows.
constexpr int kXmlImageRunning = 374;
constexpr int kXmlImageWarning = 420;
constexpr int kXmlImageError = 93;
// Keeps the image's number beside the icon, because a QIcon cannot tell which number it was made
// from. RowImage reads it back.
constexpr int kXmlImageRole = Qt::UserRole + 1;

// Returns the widget in its own type, so that creating, naming and storing it fit into one
// expression.
template <class T>
T* XmlNamed(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QLabel* XmlLabel(quint32 Res, QWidget* Parent)
{
    return new QLabel(GetResStringColon(Res), Parent);
}

// The three names together are the place of the stored export options. FillEdits loads and
// PrepareExportRun saves under them, so a changed name leaves the options saved so far unread.
const QString kOptionsPath = QStringLiteral("ChildWindows");
const QString kOptionsSection = QStringLiteral("XMLExport");
const QString kOptionsIdent = QStringLiteral("ExportOptions");

// Sets number and icon together; setting only the icon would let RowImage report the former image.
void SetXmlRowImage(QTreeWidgetItem* Item, int Image)
{
    Item->setData(0, kXmlImageRole, Image);
    Item->setIcon(0, QuarvoImages(qil_Properties).Icon(Image));
}

}  // namespace

// ---- The export frame ----------------------------------------------------------------------

TYFRM_PublicationMethodExportXML::TYFRM_PublicationMethodExportXML(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    TracingLabel = XmlNamed(new QLabel(GetResString(5716), this), "TracingLabel");
    QFont bold = TracingLabel->font();
    bold.setBold(true);
    bold.setUnderline(true);
    TracingLabel->setFont(bold);
    TracingCaption = XmlNamed(new QLabel(GetResString(5717), this), "TracingCaption");
    TracingCaption->setWordWrap(true);
    layout->addWidget(TracingLabel);
    layout->addWidget(TracingCaption);

    Views = XmlNamed(new QStackedWidget(this), "Views");
    layout->addWidget(Views, 1);

    // The settings.
    Panel_Settings = XmlNamed(new QWidget(Views), "Panel_Settings");
    auto* settings = new QVBoxLayout(Panel_Settings);
    settings->setContentsMargins(0, 0, 0, 0);
    settings->addWidget(XmlLabel(2552, Panel_Settings));
    Edit_Destpath = XmlNamed(new TQuarvoButtonEdit(Panel_Settings), "Edit_Destpath");
    settings->addWidget(Edit_Destpath);
    settings->addWidget(XmlLabel(5718, Panel_Settings));
    auto* docs = new QHBoxLayout;
    CB_Docs = XmlNamed(new QComboBox(Panel_Settings), "CB_Docs");
    Btn_OpenConfig = XmlNamed(new QToolButton(Panel_Settings), "Btn_OpenConfig");
    Btn_OpenConfig->setText(QStringLiteral("..."));
    Btn_OpenConfig->setToolTip(GetResStringColon(4883));
    docs->addWidget(CB_Docs, 1);
    docs->addWidget(Btn_OpenConfig);
    settings->addLayout(docs);
    CategoryPanel1 = XmlNamed(new QGroupBox(GetResString(3491), Panel_Settings), "CategoryPanel1");
    // The check mark of the group box serves as its expander: checked means open. The toggled
    // handlers further down show and hide the contents.
    CategoryPanel1->setCheckable(true);
    auto* description = new QVBoxLayout(CategoryPanel1);
    Memo1 = XmlNamed(new QPlainTextEdit(CategoryPanel1), "Memo1");
    Memo1->setReadOnly(true);
    description->addWidget(Memo1);
    settings->addWidget(CategoryPanel1);
    CategoryPanel2 = XmlNamed(new QGroupBox(GetResString(2613), Panel_Settings), "CategoryPanel2");
    CategoryPanel2->setCheckable(true);
    auto* output = new QVBoxLayout(CategoryPanel2);
    // The two radio buttons exclude each other because they share the parent CategoryPanel2.
    // Check_Override stands between them in the layout because it belongs to the file output.
    RB_ExportToFiles = XmlNamed(new QRadioButton(GetResString(8401), CategoryPanel2), "RB_ExportToFiles");
    RB_ExportToZIP = XmlNamed(new QRadioButton(GetResString(8290), CategoryPanel2), "RB_ExportToZIP");
    Check_Override = XmlNamed(new QCheckBox(GetResString(8299), CategoryPanel2), "Check_Override");
    Check_WriteLogFile = XmlNamed(new QCheckBox(GetResString(8439), CategoryPanel2), "Check_WriteLogFile");
    output->addWidget(RB_ExportToFiles);
    output->addWidget(Check_Override);
    output->addWidget(RB_ExportToZIP);
    output->addWidget(Check_WriteLogFile);
    settings->addWidget(CategoryPanel2);
    settings->addStretch(1);
    Views->addWidget(Panel_Settings);

    // The process view.
    Panel_ProcessView = XmlNamed(new QWidget(Views), "Panel_ProcessView");
    auto* process = new QVBoxLayout(Panel_ProcessView);
    process->setContentsMargins(0, 0, 0, 0);
    process->addWidget(XmlLabel(8294, Panel_ProcessView));
    InfoList = XmlNamed(new QTreeWidget(Panel_ProcessView), "InfoList");
    InfoList->setColumnCount(3);
    InfoList->setHeaderLabels({GetResString(7829), GetResString(4240), GetResString(8533)});
    InfoList->setColumnWidth(0, 70);
    InfoList->setColumnWidth(1, 270);
    InfoList->setColumnWidth(2, 90);
    InfoList->header()->setStretchLastSection(true);
    InfoList->setRootIsDecorated(false);
    InfoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter is there for the End key, which switches the automatic scrolling on again.
    InfoList->installEventFilter(this);
    process->addWidget(InfoList, 2);
    process->addWidget(XmlLabel(5757, Panel_ProcessView));
    Memo_ItemInfo = XmlNamed(new QPlainTextEdit(Panel_ProcessView), "Memo_ItemInfo");
    Memo_ItemInfo->setReadOnly(true);
    process->addWidget(Memo_ItemInfo, 1);
    Views->addWidget(Panel_ProcessView);

    Button_Stop = XmlNamed(new QPushButton(GetResString(1652), this), "Button_Stop");
    // There is nothing to stop yet; OnBeforeExecute enables the button and the end of the run
    // disables it.
    Button_Stop->setEnabled(false);
    layout->addWidget(Button_Stop, 0, Qt::AlignRight);
    StatusBar = XmlNamed(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    const int widths[3] = {150, 170, 50};
    for (int i = 0; i < 3; ++i) {
        FStatus[i] = new QLabel(StatusBar);
        FStatus[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        FStatus[i]->setMinimumWidth(widths[i]);
        StatusBar->addWidget(FStatus[i], i == 2 ? 1 : 0);
    }
    // The bar lies inside the first status panel without a layout and covers its text, hence the
    // fixed width of 150, equal to the panel's minimum. It has to be hidden before a text in panel
    // 0 can be read.
    ProgressBar = XmlNamed(new QProgressBar(FStatus[0]), "ProgressBar");
    ProgressBar->setGeometry(0, 0, 150, 16);
    ProgressBar->hide();
    layout->addWidget(StatusBar);
    resize(460, 520);

    // The description starts collapsed, the output kinds open.
    CategoryPanel1->setChecked(false);
    // The toggled handlers are connected only below, so unchecking the box does not hide the memo
    // by itself.
    Memo1->setVisible(false);
    CategoryPanel2->setChecked(true);

    connect(CategoryPanel1, &QGroupBox::toggled, this, [this](bool On) {
        Memo1->setVisible(On);
        // Only opening a box closes the other one. Closing it leaves the other alone, so both can
        // be closed at once.
        if (On) CategoryPanelFlip(CategoryPanel1);
    });
    connect(CategoryPanel2, &QGroupBox::toggled, this, [this](bool On) {
        for (QWidget* w : {static_cast<QWidget*>(RB_ExportToFiles), static_cast<QWidget*>(RB_ExportToZIP),
                           static_cast<QWidget*>(Check_Override), static_cast<QWidget*>(Check_WriteLogFile)})
            w->setVisible(On);
        if (On) CategoryPanelFlip(CategoryPanel2);
    });
    connect(CB_Docs, &QComboBox::currentTextChanged, this, [this](const QString& Name) {
        TYClass_XML_ExportOptions* options = Method() ? Method()->GetExportOptions() : nullptr;
        // FillEdits clears and refills the list, and each of these steps can change the current
        // text. Without the InSetup test the first entry added would replace the stored template
        // name before it is looked up.
        if (InSetup() || !options) return;
        try {
            options->SetTemplateName(Name);
            PropertyChange(340);
            ShowTemplateDescription();
            UpdateOverride();
        } catch (...) {
            // The error goes on to the caller with the name of the chosen template, so the message
            // can say which one failed.
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, 8283, {Name});
        }
    });
    connect(Edit_Destpath, &TQuarvoButtonEdit::textChanged, this, [this](const QString& Folder) {
        if (InSetup() || !Method()) return;
        // Stored with each change of the text, so typing and the folder dialog, which only sets
        // the text, take the same way.
        Method()->GetExportOptions()->SetExportFolder(Folder);
        PropertyChange(340);
    });
    connect(Edit_Destpath, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString folder = Edit_Destpath->text();
        const bool chosen = SelectFolder ? SelectFolder(folder)
                                         : ExecuteSelectFolder(GetResStringColon(2552), folder,
                                                               QStringLiteral("XMLExport"), 0);
        if (chosen) Edit_Destpath->setText(folder);
    });
    // One connection is enough for both buttons: they exclude each other, so switching this one
    // off means that ZIP was chosen.
    connect(RB_ExportToFiles, &QRadioButton::toggled, this, [this](bool On) {
        if (InSetup() || !Method()) return;
        Method()->GetExportOptions()->SetExportTarget(On ? xmlET_File : xmlET_ZipFile);
        UpdateOverride();
    });
    connect(Check_Override, &QCheckBox::toggled, this, [this](bool On) {
        if (!InSetup() && Method()) Method()->GetExportOptions()->SetOverrideExisting(On);
    });
    connect(Check_WriteLogFile, &QCheckBox::toggled, this, [this](bool On) {
        if (!InSetup() && Method()) Method()->GetExportOptions()->SetWriteLog(On);
    });
    connect(Button_Stop, &QPushButton::clicked, this, [this] {
        // Disabled at once, so a second click cannot follow. The click itself only sets the flag;
        // the run ends when the method takes notice of it.
        Button_Stop->setEnabled(false);
        if (Method()) Method()->Cancel = true;
    });
    connect(Btn_OpenConfig, &QToolButton::clicked, this, [this] { Btn_OpenConfigClick(); });
    connect(InfoList, &QTreeWidget::itemClicked, this, [this] {
        // A click shows that the user wants to read this row, so new rows no longer scroll it away
        // until End is pressed in the list.
        FDoAutoScroll = false;
        ShowRowInfo();
    });
}

// An empty token means that none is held, so the call is harmless at the end of the run and again
// in the destructor.
void TYFRM_PublicationMethodExportXML::ReleaseProcessingToken()
{
    if (FProcessingToken.isEmpty()) return;
    SetProcessingToken(false, FProcessingToken);
    FProcessingToken.clear();
}

TYFRM_PublicationMethodExportXML::~TYFRM_PublicationMethodExportXML()
{
    // A frame destroyed during a run must not leave the wait cursor or the processing token
    // behind, since both reach beyond the frame.
    if (FWaitCursor) EndWaitCursor();
    ReleaseProcessingToken();
    // The method may outlive the frame: its events must not reach it.
    if (TYClass_PublicationMethodExportXML* m = Method()) {
        // These are the ten callbacks that ConnectEvents sets. One added there has to be cleared
        // here too.
        m->OnBeforeExecute = nullptr;
        m->OnAfterExecute = nullptr;
        m->OnExportProgressBegin = nullptr;
        m->OnExportProgress = nullptr;
        m->OnExportProgressEnd = nullptr;
        m->OnSingleItemStart = nullptr;
        m->OnSingleItemFinish = nullptr;
        m->OnProgressEventErrorDoc = nullptr;
        m->OnCanNotWriteFile = nullptr;
        m->OnProgressTextMessage = nullptr;
    }
}

TYClass_PublicationMethodExportXML* TYFRM_PublicationMethodExportXML::Method() const
{
    return QuarvoCast<TYClass_PublicationMethodExportXML>(GetPropertyClassObject());
}

QString TYFRM_PublicationMethodExportXML::StatusText(int Panel) const
{
    // A panel outside 0 to 2 gives an empty text, and SetStatusText ignores it, so callers need
    // not check the number.
    return Panel >= 0 && Panel < 3 ? FStatus[Panel]->text() : QString();
}

void TYFRM_PublicationMethodExportXML::SetStatusText(int Panel, const QString& Text)
{
    if (Panel >= 0 && Panel < 3) FStatus[Panel]->setText(Text);
}

int TYFRM_PublicationMethodExportXML::RowImage(const QTreeWidgetItem* Item)
{
    // -1 stands for a missing row. A row without a stored number would give 0, but AddRow always
    // stores one.
    return Item ? Item->data(0, kXmlImageRole).toInt() : -1;
}

QStringList TYFRM_PublicationMethodExportXML::RowErrors(int Row) const
{
    // A row without errors gives an empty list, and asking does not create an entry.
    return FErrorLines.value(Row);
}

// Appends a row at the end. The callbacks and FErrorLines address rows by this position, so the
// list must not be sorted and no single row may be removed.
QTreeWidgetItem* TYFRM_PublicationMethodExportXML::AddRow(int Image, const QString& Name, const QString& Size)
{
    auto* item = new QTreeWidgetItem(InfoList);
    // The item is already in the list when it is counted, hence the minus 1: the first row shows
    // "0", the same number the callbacks use for it.
    item->setText(0, QString::number(InfoList->topLevelItemCount() - 1));
    item->setText(1, Name);
    item->setText(2, Size);
    SetXmlRowImage(item, Image);
    if (FDoAutoScroll) InfoList->scrollToItem(item);
    return item;
}

void TYFRM_PublicationMethodExportXML::ShowRowInfo()
{
    // Cleared first, so a row without errors does not keep showing the lines of the row selected
    // before it.
    Memo_ItemInfo->clear();
    const QList<QTreeWidgetItem*> selected = InfoList->selectedItems();
    if (selected.isEmpty()) return;
    const int row = InfoList->indexOfTopLevelItem(selected.first());
    if (FErrorLines.contains(row))
        Memo_ItemInfo->setPlainText(FErrorLines.value(row).join(QLatin1Char('\n')));
}

// Only watches the key and passes the event on, so End still moves the list to its last row as
// usual.
bool TYFRM_PublicationMethodExportXML::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == InfoList && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_End)
        FDoAutoScroll = true;
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Hangs the frame on the method's events. The usual course is before-execute, progress begin, then
// item start and finish with progress in between, progress end and after-execute. Each function
// captures the frame, so the destructor has to remove them.
void TYFRM_PublicationMethodExportXML::ConnectEvents(TYClass_PublicationMethodExportXML& M)
{
    M.OnBeforeExecute = [this](TYClass_PublicationMethod*, bool& CanExecute) {
        CanExecute = true;
        // Enabled before the preparation, because PrepareExportRun already processes events and
        // the button has to react from then on.
        Button_Stop->setEnabled(true);
        PrepareExportRun();
    };
    M.OnAfterExecute = [this](TYClass_PublicationMethod*) {
        ShowExportFinished();
        Button_Stop->setEnabled(false);
    };
    M.OnExportProgressBegin = [this](int Max) {
        // At least 1, because Qt shows a range from 0 to 0 as an endless busy bar instead of
        // progress.
        ProgressBar->setRange(0, std::max(1, Max));
        ProgressBar->setValue(0);
        ProgressBar->show();
        // Wait cursor and token are taken only if the frame does not hold them yet. A second begin
        // without an end would otherwise need two releases, and the frame makes only one.
        if (!FWaitCursor) BeginWaitCursor();
        FWaitCursor = true;
        if (FProcessingToken.isEmpty()) SetProcessingToken(true, FProcessingToken);
    };
    M.OnExportProgress = [this](int Position, int, const QString& Text) {
        SetStatusText(1, Text);
        ProgressBar->setValue(Position);
    };
    M.OnExportProgressEnd = [this](TYClass_PublicationMethod*) {
        if (FWaitCursor) EndWaitCursor();
        // The flag goes down together with the cursor, so that neither ShowExportFinished nor the
        // destructor ends it a second time.
        FWaitCursor = false;
        ReleaseProcessingToken();
    };
    M.OnSingleItemStart = [this](const QString& Name) {
        AddRow(kXmlImageRunning, Name, GetResString(2438) + QStringLiteral("..."));
    };
    M.OnSingleItemFinish = [this](int Row, qint64 Size, int Image) {
        // topLevelItem gives null for a row that does not exist, so an unknown number is ignored.
        if (QTreeWidgetItem* item = InfoList->topLevelItem(Row)) {
            item->setText(2, QString::number(Size));
            SetXmlRowImage(item, Image);
        }
    };
    M.OnProgressEventErrorDoc = [this](int Row, std::unique_ptr<QStringList> Lines) {
        if (QTreeWidgetItem* item = InfoList->topLevelItem(Row)) SetXmlRowImage(item, kXmlImageWarning);
        // The handler owns the lines and copies them into the map. A null pointer is stored as an
        // empty list, so the row still counts as one with an entry.
        FErrorLines.insert(Row, Lines ? *Lines : QStringList());
    };
    // The failed file gets a row of its own, with "0" in the size column.
    M.OnCanNotWriteFile = [this](const QString& Name) { AddRow(kXmlImageError, Name, QStringLiteral("0")); };
    M.OnProgressTextMessage = [this](int Panel, const QString& Text) { SetStatusText(Panel, Text); };
}

// Connects the events, loads the stored options into the method and only then fills the widgets
// from them. The change handlers return at once during the setup, so whatever depends on a change
// has to be called here directly.
void TYFRM_PublicationMethodExportXML::FillEdits()
{
    TYClass_PublicationMethodExportXML* m = Method();
    if (!m) return;
    ConnectEvents(*m);
    TYClass_XML_ExportOptions* options = m->GetExportOptions();
    options->LoadQuarvoClassFromStreamRegistry(kOptionsPath, kOptionsSection, kOptionsIdent);
    Edit_Destpath->setText(options->ExportFolder());
    CB_Docs->clear();
    // Without a template collection the list simply stays empty, and so does the description.
    if (TYClass_XML_TemplateConfig* config = m->GetTemplateColl()) {
        TYClass_XML_Documents* docs = config->GetXML_Documents();
        for (int i = 0; i < docs->Count(); ++i)
            CB_Docs->addItem(docs->Document(i)->DisplayName());
    }
    // findText gives -1 for a template that no longer exists. The box then shows no selection
    // instead of silently presenting the first entry as the chosen one.
    CB_Docs->setCurrentIndex(CB_Docs->findText(options->TemplateName()));
    ShowTemplateDescription();
    RB_ExportToFiles->setChecked(options->ExportTarget() == xmlET_File);
    RB_ExportToZIP->setChecked(options->ExportTarget() == xmlET_ZipFile);
    Check_WriteLogFile->setChecked(options->WriteLog());
    Check_Override->setChecked(options->OverrideExisting());
    // Needed here because the radio button's handler, which normally does this, returns early
    // during the setup.
    UpdateOverride();
}

void TYFRM_PublicationMethodExportXML::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The guard makes the change handlers treat the sample values as part of a setup, so they are
    // not written into a bound method's options.
    InSetupGuard([this] {
        Edit_Destpath->setText(QStringLiteral("C:\\Program Files\\Quarvo\\Export"));
        CB_Docs->clear();
        CB_Docs->addItem(QStringLiteral("SEP3 --> BoreholeML v2.0"));
    });
}

void TYFRM_PublicationMethodExportXML::ShowTemplateDescription()
{
    Memo1->clear();
    TYClass_PublicationMethodExportXML* m = Method();
    if (!m || !m->GetTemplateColl()) return;
    // Looked up by the text shown in the box. An unknown or empty name finds no document, and the
    // memo stays empty.
    if (TYClass_XML_Document* doc =
            m->GetTemplateColl()->GetXML_Documents()->FindDocument(CB_Docs->currentText()))
        Memo1->setPlainText(doc->Description());
}

void TYFRM_PublicationMethodExportXML::UpdateOverride()
{
    // Replacing existing files is a choice for the output to single files only. The tick itself is
    // kept while the box is disabled.
    Check_Override->setEnabled(RB_ExportToFiles->isChecked());
}

void TYFRM_PublicationMethodExportXML::CategoryPanelFlip(QGroupBox* Expanded)
{
    if (FInCategoryFlip) return;
    // Unchecking the other box fires its toggled handler in the middle of this call. The flag
    // keeps any such signal from starting a second flip.
    FInCategoryFlip = true;
    (Expanded == CategoryPanel1 ? CategoryPanel2 : CategoryPanel1)->setChecked(false);
    FInCategoryFlip = false;
}

void TYFRM_PublicationMethodExportXML::PrepareExportRun()
{
    TYClass_PublicationMethodExportXML* m = Method();
    if (!m) return;
    // Saved before the export begins, so the settings are kept even if the run is cancelled or
    // fails.
    m->GetExportOptions()->SaveQuarvoClassToStreamRegistry(kOptionsPath, kOptionsSection, kOptionsIdent);
    m->ExportRunning = true;
    PropertyChange(340);
    // Events are processed before and after the page change, so that the changed state and the
    // process page are on the screen before control goes back to the run.
    QCoreApplication::processEvents();
    Views->setCurrentWidget(Panel_ProcessView);
    QCoreApplication::processEvents();
}

void TYFRM_PublicationMethodExportXML::ShowExportFinished()
{
    TYClass_PublicationMethodExportXML* m = Method();
    // The closing work is done once per frame, since FAllDone is not reset here; a second call
    // must neither overwrite the status texts nor close the program again.
    if (FAllDone || !m) return;
    FAllDone = true;
    // Covers a run that arrives here without its progress end; after a regular end the flag is
    // already down and nothing happens.
    if (FWaitCursor) EndWaitCursor();
    FWaitCursor = false;
    if (m->GetExportOptions()->ExportTarget() == xmlET_ZipFile)
        SetStatusText(
            1, GetResStringFmt(8402, {QFileInfo(m->GetExportOptions()->ExportZipFileName()).fileName()}));
    // The bar covers panel 0, so it has to go before the number of exports written there can be
    // seen.
    ProgressBar->hide();
    SetStatusText(0, GetResStringFmt(8281, {m->CurrentExportCount}));
    // A test can supply its own clock. The time is shown in whole seconds: a start at 10:00:00 and
    // an end at 10:01:05 give "65".
    const QDateTime now = m->Clock ? m->Clock() : QDateTime::currentDateTime();
    SetStatusText(1, QString::number(m->StartTime.secsTo(now)));
    SetStatusText(2, QString());
    // An automated export ends the program.
    if (m->AutoStart) {
        // A test can take over the closing here; otherwise the program's main window is asked by a
        // message.
        if (CloseMainWindow)
            CloseMainWindow();
        else
            PostQuarvoMainMessage(19, 0);
    }
}

// Opens the tester for the chosen template, with the query's results or with the single object,
// depending on the export mode. Without a current template or a node there is nothing to test, and
// the click has no effect.
void TYFRM_PublicationMethodExportXML::Btn_OpenConfigClick()
{
    TYClass_PublicationMethodExportXML* m = Method();
    TYClass_XML_Document* current = m ? m->GetCurrentTemplate() : nullptr;
    if (!current || !m->YOMClass) return;
    TDlg_XML_ConfigTester tester(this);
    // Passes on the method's own loader, so the preview gets its objects the same way as the
    // method does. If it is empty, the tester uses the standard loader.
    tester.ObjectLoader = m->ObjectLoader;
    if (m->ExportMode == em_Query) {
        // The query has to be executed before its children are counted. An empty result ends in an
        // error naming the query, because the tester would have no object to preview.
        m->YOMClass->ExecutedObjectQueryNeeded();
        if (m->YOMClass->PublicationChildCount() <= 0)
            throw EQuarvoError::CreateResFmt(8297, {m->YOMClass->PublicationCaption()});
        tester.SetupEdits(current, m->YOMClass, m->Database);
    } else {
        tester.SetupEditsObject(current, m->YOMClass, m->Database);
    }
    const int result = ExecTester ? ExecTester(tester) : tester.exec();
    // The tester edits a copy: only OK brings its changes back and saves.
    if (result != QDialog::Accepted || current->Compare_ClassIdenticalWith(tester.WorkTemplate())) return;
    // The contents are copied into the existing document, which stays the same object in its
    // collection. Saving the collection has to follow, or the change would last only as long as
    // the method.
    current->AssignClass(tester.WorkTemplate());
    m->SaveTemplateCollection();
}

// ---- The tester ----------------------------------------------------------------------------

TDlg_XML_ConfigTester::TDlg_XML_ConfigTester(QWidget* Parent) : TQuarvoToolDlg(Parent)
{
    setObjectName(QStringLiteral("TDlg_XML_ConfigTester"));
    resize(956, 727);
    setMinimumSize(300, 300);
    auto* layout = new QVBoxLayout(this);
    TracingLabel = XmlNamed(new QLabel(GetResString(8295), this), "TracingLabel");
    QFont bold = TracingLabel->font();
    bold.setBold(true);
    TracingLabel->setFont(bold);
    TracingCaption = XmlNamed(new QLabel(GetResString(8296), this), "TracingCaption");
    layout->addWidget(TracingLabel);
    layout->addWidget(TracingCaption);
    auto* objects = new QHBoxLayout;
    LB_ConnectObject = XmlNamed(new QLabel(GetResString(2353), this), "LB_ConnectObject");
    Cbx_ObjectNames = XmlNamed(new QComboBox(this), "Cbx_ObjectNames");
    objects->addWidget(LB_ConnectObject);
    objects->addWidget(Cbx_ObjectNames, 1);
    layout->addLayout(objects);

    Splitter = XmlNamed(new QSplitter(Qt::Horizontal, this), "Splitter");
    auto* left = new QWidget(Splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    LB_Configuration = XmlNamed(new QLabel(GetResStringColon(3981), left), "LB_Configuration");
    ClassEditPanel = XmlNamed(new TQuarvoClassEditPanel(left), "ClassEditPanel");
    leftLayout->addWidget(LB_Configuration);
    leftLayout->addWidget(ClassEditPanel, 1);
    auto* right = new QWidget(Splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    LB_Preview = XmlNamed(new QLabel(GetResStringColon(7976), right), "LB_Preview");
    Preview = XmlNamed(new QPlainTextEdit(right), "Preview");
    Preview->setReadOnly(true);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    Preview->setFont(mono);
    rightLayout->addWidget(LB_Preview);
    rightLayout->addWidget(Preview, 1);
    Splitter->addWidget(left);
    Splitter->addWidget(right);
    // The two widths add up to the dialog's 956: 511 for the editor and 445 for the preview.
    Splitter->setSizes({511, 956 - 511});
    layout->addWidget(Splitter, 1);

    auto* buttons = new QHBoxLayout;
    ButtonHelp = XmlNamed(new QPushButton(GetResString(2684), this), "ButtonHelp");
    ButtonOK = XmlNamed(new QPushButton(GetResString(1651), this), "ButtonOK");
    ButtonCancel = XmlNamed(new QPushButton(GetResString(1652), this), "ButtonCancel");
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    ButtonOK->setDefault(true);

    RefreshTimer = new QTimer(this);
    RefreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
    RefreshTimer->setInterval(500);
    // Fires once per start, so the preview is not recalculated every half second while nothing
    // changes.
    RefreshTimer->setSingleShot(true);
    connect(RefreshTimer, &QTimer::timeout, this, [this] { RefreshTimerTimer(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(Cbx_ObjectNames, &QComboBox::currentIndexChanged, this, [this](int) {
        // Filling or changing the box has a meaning only for a query, and before the setup there
        // is no template to run.
        if (FExportMode != em_Query || !FTemplate) return;
        try {
            ShowPreview(CurrentObject());
        } catch (...) {
            // The error is shown here because Qt does not support exceptions leaving a slot. A
            // faulty template is normal while it is being edited, and the dialog has to survive
            // it.
            const QString message = GetQuarvoErrorText(std::current_exception(), false);
            if (ShowError)
                ShowError(message);
            else
                ShowMessageDlg(message, windowTitle(), mtError);
        }
    });
}

TDlg_XML_ConfigTester::~TDlg_XML_ConfigTester()
{
    // FTemplate is destroyed right after this body, but the panel, as a child widget, only later
    // by the base class. Without the disconnection it would still refer to a template that is
    // gone.
    ClassEditPanel->ClearClassConnection();
}

// Common part of both setups. The caller has to set FExportMode first, since it decides which
// widgets are visible.
void TDlg_XML_ConfigTester::SetupEditsInternal(TYClass_XML_Document* ATemplate, TYClass_Database* ADatabase)
{
    FOriginal = ATemplate;
    FDatabase = ADatabase;
    // The tester edits a copy: Cancel leaves the template untouched.
    auto copy = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
    copy->AssignClass(ATemplate);
    FTemplate = std::move(copy);
    setWindowTitle(ATemplate->GetUserClassName());
    // A help class of -1 means that there is no help, so the button is not offered.
    ButtonHelp->setVisible(ATemplate->HelpClassID() != -1);
    ClassEditPanel->InitLink(this, true);
    // The panel edits the copy, so this has to come after FTemplate has been set.
    ClassEditPanel->InitClassConnection(FTemplate.get());
    const bool query = FExportMode == em_Query;
    Cbx_ObjectNames->setVisible(query);
    LB_ConnectObject->setVisible(query);
    TracingCaption->setVisible(query);
}

void TDlg_XML_ConfigTester::SetupEdits(TYClass_XML_Document* ATemplate, IQuarvoPublicationNode* AQuery,
                                       TYClass_Database* ADatabase)
{
    FExportMode = em_Query;
    FQuery = AQuery;
    SetupEditsInternal(ATemplate, ADatabase);
    // The first entry added to an empty box becomes current and would already start a preview
    // through the signal. With the signals blocked there is one preview, the direct call below,
    // and its errors reach the caller instead of the message box.
    const QSignalBlocker blocker(Cbx_ObjectNames);
    Cbx_ObjectNames->clear();
    // Without a query, or with an empty one, the box stays empty and no preview is made.
    const int count = AQuery ? AQuery->PublicationChildCount() : 0;
    for (int i = 0; i < count; ++i)
        Cbx_ObjectNames->addItem(AQuery->PublicationChild(i)->PublicationCaption());
    if (count > 0) {
        Cbx_ObjectNames->setCurrentIndex(0);
        ShowPreview(CurrentObject());
    }
}

void TDlg_XML_ConfigTester::SetupEditsObject(TYClass_XML_Document* ATemplate, IQuarvoPublicationNode* AObject,
                                             TYClass_Database* ADatabase)
{
    FExportMode = em_singleObject;
    FConnectedObjPointer = AObject;
    SetupEditsInternal(ATemplate, ADatabase);
    // With a single object there is no choice above the two halves, and the captions are folded to
    // height 0 as well.
    LB_Configuration->setFixedHeight(0);
    LB_Preview->setFixedHeight(0);
    ShowPreview(AObject);
}

IQuarvoPublicationNode* TDlg_XML_ConfigTester::CurrentObject() const
{
    if (FExportMode == em_singleObject) return FConnectedObjPointer;
    // The box was filled in the order of the query's children, so its index is the child's index.
    // It is checked again because it is -1 for an empty box and the number of children may have
    // changed since.
    const int index = Cbx_ObjectNames->currentIndex();
    return FQuery && index >= 0 && index < FQuery->PublicationChildCount() ? FQuery->PublicationChild(index)
                                                                           : nullptr;
}

// Prepares the edited template, copies it, loads the object into the copy, transforms it and shows
// the result as formatted text. Errors of these steps go to the caller; only a failed formatting
// is handled here.
void TDlg_XML_ConfigTester::ShowPreview(IQuarvoPublicationNode* AObject)
{
    if (!AObject || !FTemplate) return;
    // Counted before any step that can fail, so failed previews are included.
    ++PreviewCount;
    FTemplate->PrepareDocument(true, FDatabase);
    auto copy = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
    // The object's data and the output go into a throwaway copy. In FTemplate they would come back
    // to the original with OK and would also upset the comparison that looks for changes.
    copy->AssignClass(FTemplate.get());
    (ObjectLoader ? ObjectLoader : XmlExportLoadObject)(*copy, FDatabase, AObject->PRJ_ID(),
                                                        AObject->LOC_ID());
    // The run writes its numbers with "." by itself; the program's format
    // settings are never switched here.
    copy->RunTransformation();
    const QByteArray bytes = copy->SaveOutputBytes();
    QByteArray formatted;
    try {
        formatted = TQuarvoXmlDocument::FormatText(QString::fromUtf8(bytes));
    } catch (const EXmlError&) {
        // Output that is not well-formed is shown as it is, so that the mistake in the template
        // can be seen.
        formatted = bytes;
    }
    Preview->setPlainText(QString::fromUtf8(formatted));
}

void TDlg_XML_ConfigTester::RestartRefreshTimer()
{
    // Each change starts the 500 ms again: changes at 0, 300 and 600 ms give one preview at about
    // 1100 ms.
    RefreshTimer->stop();
    RefreshTimer->start();
}

void TDlg_XML_ConfigTester::RefreshTimerTimer()
{
    Preview->setEnabled(false);
    // The destructor enables the preview again on every way out, even if showing the error throws.
    // It runs at the end of the function, so the preview stays disabled while a message is open.
    struct TAfter {
        TDlg_XML_ConfigTester& D;
        ~TAfter()
        {
            D.RefreshTimer->stop();
            D.Preview->setEnabled(true);
        }
    } after{*this};
    try {
        ShowPreview(CurrentObject());
    } catch (...) {
        const QString message = GetQuarvoErrorText(std::current_exception(), false);
        if (ShowError)
            ShowError(message);
        else
            ShowMessageDlg(message, windowTitle(), mtError);
    }
}

bool TDlg_XML_ConfigTester::event(QEvent* Event)
{
    if (Event->type() == TQuarvoFrameEvent::EventType()) {
        const auto* e = static_cast<TQuarvoFrameEvent*>(Event);
        // Only a property change with code 320 makes the preview stale. The event goes on to the
        // base class in any case.
        if (e->Kind() == yfn_PropertyChange && e->Code() == 320) RestartRefreshTimer();
    }
    return TQuarvoToolDlg::event(Event);
}

void TDlg_XML_ConfigTester::ButtonOKClick()
{
    TQuarvoFrameHandler* handler = ClassEditPanel->FrameHandler();
    // Invalid entries are reported and the dialog stays open, so the export frame never receives
    // an unchecked copy.
    if (handler && !handler->CheckValid()) {
        handler->ShowValidMsg(true);
        return;
    }
    ClassEditPanel->GetStateIndexes();
    // Ends the dialog with Accepted, the result Btn_OpenConfigClick needs to take the changes
    // over.
    accept();
}

// ---- The configuration command -------------------------------------------------------------

bool TFunc_EditXMLConfiguration::PrepareNode()
{
    // The command is available only on the XML configuration node; the cast gives null for any
    // other node and for none.
    return dynamic_cast<TYOMSY_XMLConfiguration*>(YOMClass()) != nullptr;
}

void TFunc_EditXMLConfiguration::ExecuteModalOK(bool& TreeFocus)
{
    // Set before the first return, so it also holds when there is no configuration or the user
    // cancels.
    TreeFocus = true;
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return;
    const QString file = config->ConfigSystem()->XMLTemplateFile();
    auto templates = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    // A missing file is no error: the editing starts with a new collection, and the file is
    // written only after OK.
    if (QFileInfo::exists(file)) templates->LoadQuarvoClassFromFile(file, true);
    const QString caption =
        config->ConfigSystem()->SystemEdit() ? GetResString(4883) : GetResStringColon(4884);
    const bool ok = EditConfig
                        ? EditConfig(templates.get(), caption)
                        : ShowPropertiesDlg(templates.get(), caption, nullptr, mapToGlobal(QPoint(0, 0)),
                                            ewpt_TopLeft, trpop_ConfirmAbort, 800, 700, 400, nullptr);
    // The collection was loaded into an object of this call, so a cancel leaves the file untouched
    // and the edits vanish with the object.
    if (!ok) return;
    // Has to come before the save, because the folder may not exist when the file is written for
    // the first time.
    ForceFileDirectory(file);
    templates->SaveQuarvoClassToFile(file);
}

std::span<const TQuarvoFrameClass* const> XmlExportFrameClasses()
{
    // Static, because the span returned only refers to this array.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_PublicationMethodExportXML::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoXmlExportCommands()
{
    // Registers a factory and not a form: each call makes a new one, which the caller owns. The
    // parent passed in is not used.
    RegisterQuarvoMethodForm(CWT_XMLConfig, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditXMLConfiguration>();
    });
}
