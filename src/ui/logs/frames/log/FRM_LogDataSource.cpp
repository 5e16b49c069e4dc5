#include "ui/logs/frames/log/FRM_LogDataSource.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_DLG_VarPictADC.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

QUARVO_FRAME_IMPL(TYFRM_LogDataSource)

namespace {

constexpr int kDataSourceFrameWidth = 340;
constexpr int kTopPanelHeight = 96;
constexpr int kSourcePanelHeight = 156;
// The registered number of the log's parameters (TYClass_Log), whose nodes
// differ between a log of the database and one of documents.
constexpr quint16 kLogClassID = 177;

TQuarvoPanel* DataSourcePanel(QWidget* Parent, const char* Name, int Top, int Height)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(0, Top, kDataSourceFrameWidth, Height);
    return p;
}

TQuarvoLabel* WrappedNote(QWidget* Parent, const char* Name, int Top, quint32 Text)
{
    TQuarvoLabel* l =
        GrfLabel(Parent, Name, QRect(26, Top, kDataSourceFrameWidth - 34, 32), GetResString(Text));
    l->setWordWrap(true);
    return l;
}

}  // namespace

TYFRM_LogDataSource::TYFRM_LogDataSource(QWidget* Parent) : TLogSideFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* frame = CreateFramePanel(this, kDataSourceFrameWidth, kTopPanelHeight + kSourcePanelHeight);
    resize(kDataSourceFrameWidth, kTopPanelHeight + kSourcePanelHeight);

    PNDS = DataSourcePanel(frame, "PNDS", 0, kTopPanelHeight);
    Leg1 = new QLabel(PNDS);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 11, 16, 16);
    EDTable = GrfButtonEdit(PNDS, "EDTable", 28, 8, 304);
    Multi.Create(PNDS, 8, 38, 324);

    PNDefault = DataSourcePanel(frame, "PNDefault", kTopPanelHeight, kSourcePanelHeight);
    LB1 = GrfLabel(PNDefault, "LB1", 8, 4, 300, GetResStringColon(3141));
    RBData = GrfRadio(PNDefault, "RBData", 8, 24, 300, GetResString(3148));
    LBData = WrappedNote(PNDefault, "LBData", 46, 3143);
    RBQuery = GrfRadio(PNDefault, "RBQuery", 8, 82, 300, GetResString(2789));
    LBQuery = WrappedNote(PNDefault, "LBQuery", 104, 3144);

    // The documents' panel takes the same place.
    PNDoc = DataSourcePanel(frame, "PNDoc", kTopPanelHeight, kSourcePanelHeight);
    LBMacro = GrfLabel(PNDoc, "LBMacro", 8, 4, 300, GetResStringColon(3165));
    EDMacro = GrfButtonEdit(PNDoc, "EDMacro", 8, 22, 324);
    EDMacro->installEventFilter(this);
    BTADC = new TQuarvoButton(PNDoc);
    BTADC->setObjectName(QStringLiteral("BTADC"));
    BTADC->setGeometry(8, 54, 180, 26);
    BTADC->setText(GetResStringEllipsis(3166));
    PNDoc->hide();

    connect(EDTable, &QLineEdit::textChanged, this, [this] { EDTableChange(); });
    connect(EDTable, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDTableButtonClick(); });
    GrfOnSpinEdited(Multi.EDIndex, this, [this] { EDIndexChange(); });
    for (TQuarvoRadioButton* b : {RBData, RBQuery})
        connect(b, &QRadioButton::clicked, this, [this] { RBSourceClick(); });
    connect(EDMacro, &QLineEdit::textChanged, this, [this] { EDMacroChange(); });
    connect(EDMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDMacroEnter(); });
    connect(BTADC, &QPushButton::clicked, this, [this] { BTADCClick(); });

    ChooseTable = GrfTableChooserAt(&FPropQuarvo, 1, PR_Borehole, GetResString(1137), GetResString(3141),
                                    [this] { return GetCenterPos(); });
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
    SearchDocument = [this](TYClass_PictureDataSource* Source, TYClass_GraphicElementar* Element) {
        return ShowVarPictADCDialog(this, Source, false, Element);
    };
}

TYClass_LogDataSource* TYFRM_LogDataSource::Source() const
{
    return QuarvoCast<TYClass_LogDataSource>(GetPropertyClassObject());
}

bool TYFRM_LogDataSource::ShowsDocumentPanel() const
{
    return !PNDoc->isHidden();
}

void TYFRM_LogDataSource::FillEdits()
{
    TYClass_LogDataSource* s = Source();
    if (!s) return;
    SetupTableListEntry(s->DataSource(), PR_Borehole, EDTable, Leg1, 1, TSelectTableOptions());
    Multi.EDIndex->SetValue(s->MFrameObjIndex());
    (s->SignSourceType() == dlogsst_query ? RBQuery : RBData)->setChecked(true);
    EDMacro->setText(s->DocumentSource());
    ApplyPanelRule();
}

void TYFRM_LogDataSource::ApplyPanelRule()
{
    TYClass_LogDataSource* s = Source();
    Multi.Refresh(SideElement(), s ? s->MFrameObjIndex() : 1);
    const bool documents = s && s->BuildFromDocuments();
    PNDoc->setVisible(documents);
    PNDefault->setVisible(!documents);
}

void TYFRM_LogDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        SetTableListEntry(QString::number(PR_Borehole) + QLatin1Char('\t') + GetResString(1038), EDTable,
                          Leg1);
        RBData->setChecked(true);
        Multi.LBIndex->setEnabled(false);
        Multi.EDIndex->setEnabled(false);
        PNDoc->hide();
        PNDefault->show();
    });
}

void TYFRM_LogDataSource::EDTableChange()
{
    TYClass_LogDataSource* s = Source();
    if (FInSetup || !s) return;
    const bool wasDocuments = s->BuildFromDocuments();
    // A text without brackets names no table: the source is cleared.
    s->SetDataSource(LogBracketKey(EDTable->text()));
    ApplyPanelRule();
    // A log of documents shows other parts in the tree than one of the
    // database; the rebuild takes this frame's node, so it runs queued.
    if (s->BuildFromDocuments() != wasDocuments)
        if (IQuarvoFrameHost* host = FrameHost()) host->RebuildParentNodesAndReselect(s, kLogClassID);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogDataSource::EDTableButtonClick()
{
    TYClass_LogDataSource* s = Source();
    if (FInSetup || !s || !ChooseTable) return;
    QString descriptor = s->DataSource();
    // Showing the chosen entry fires the change handler, which writes it.
    if (ChooseTable(descriptor)) SetTableListEntry(descriptor, EDTable, Leg1);
}

void TYFRM_LogDataSource::EDIndexChange()
{
    TYClass_LogDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetMFrameObjIndex(Multi.Chosen());
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogDataSource::RBSourceClick()
{
    TYClass_LogDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetSignSourceType(RBData->isChecked() ? dlogsst_data : dlogsst_query);
    // The layer query's node shows only for a log of a query.
    s->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogDataSource::EDMacroChange()
{
    TYClass_LogDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetDocumentSource(EDMacro->text());
    PropertyChange(GrfChange::RecalculatePictures);
}

bool TYFRM_LogDataSource::eventFilter(QObject* Watched, QEvent* Event)
{
    // A modal dialog opened inside the focus event would take the focus
    // while the edit is still receiving it: the dialog waits for the event
    // to end.
    if (Watched == EDMacro && Event->type() == QEvent::FocusIn && !FInSetup && !FAsking) {
        const auto reason = static_cast<QFocusEvent*>(Event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { EDMacroEnter(); });
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_LogDataSource::EDMacroEnter()
{
    TYClass_LogDataSource* s = Source();
    if (FInSetup || FAsking || !s || !EditMacro) return;
    FAsking = true;
    QString macro = s->DocumentSource();
    if (EditMacro(s, 5, GetResString(3165), QString(), macro)) EDMacro->setText(macro);
    SetFocusToTreeView();
    // The focus going back may be queued behind this call: the flag stays
    // until the events of the dialog's close are through.
    QTimer::singleShot(0, this, [this] { FAsking = false; });
}

void TYFRM_LogDataSource::BTADCClick()
{
    TYClass_LogDataSource* s = Source();
    if (FInSetup || !s || !SearchDocument) return;
    // The chooser works on a picture source of its own, made without a
    // parent so that nothing of it stays in the document whatever happens.
    QuarvoPtr<TYClass_PictureDataSource> picture = TY_Quarvo::CreateRuntime<TYClass_PictureDataSource>();
    picture->SetPictureSourceMacro(s->DocumentSource());
    picture->SetPictureADCLink(gpadcl_location);
    if (SearchDocument(picture.get(), GraphicElementar())) EDMacro->setText(picture->PictureSourceMacro());
}
