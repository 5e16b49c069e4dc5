/*
 * Edits the items of the grain size configuration: hydrometers, sieve sets, dispersing agents,
 * naming rules, curve areas and default reading times. FillEdits copies an item into the controls,
 * and the change handlers copy the controls back at once unless FInSetup is set. Four of the
 * frames also show a collection in a grid and share TGrainConfGridFrame for it. Their rows take
 * another path: SetupGrid loads the collection into m_Table once, the grid edits that copy, and
 * FrameIsValid writes it back and reloads it.
 */
#include "ui/charts/frames/grain/FRM_GrainConf.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/charts/frames/grain/GrainFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_GrainConfAreometer)
QUARVO_FRAME_IMPL(TYFRM_GrainConfFilterSet)
QUARVO_FRAME_IMPL(TYFRM_GrainConfDispersion)
QUARVO_FRAME_IMPL(TYFRM_GrainConfIdent)
QUARVO_FRAME_IMPL(TYFRM_GrainConfCurveAreas)
QUARVO_FRAME_IMPL(TYFRM_GrainConfAreometerDefaultTimesSet)

namespace {

QLineEdit* ConfEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, Width, 22);
    return e;
}

void ConfSetText(QLineEdit* Edit, const QString& Text)
{
    // setText moves the cursor to the end and clears the undo history even for an equal text. The
    // comparison keeps both intact when a refresh runs while the user is typing, as after
    // ValueChange.
    if (Edit->text() != Text) Edit->setText(Text);
}

// A float edit without limits.
TQuarvoSpinEdit* ConfFloat(QWidget* Parent, const char* Name, int Left, int Top, int Decimals)
{
    // The two zeros are the lower and upper bound; equal bounds stand for no limits here, unlike
    // the 0 to 99 of tbx_UpperValue. The last argument is the step.
    return GrfSpin(Parent, Name, Left, Top, 100, Decimals, 0, 0, 0.1);
}

// The hydrometer with its measures, drawn once: the frame's fixed picture.
QPixmap AreometerPicture()
{
    QPixmap picture(90, 200);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawRect(10, 20, 70, 170);  // the cylinder
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(45, 8, 45, 110);              // the scale
    p.drawEllipse(QRectF(33, 110, 24, 60));  // the body
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.drawLine(10, 60, 80, 60);  // the suspension's surface
    return picture;
}

// The name of an item written and shown in the tree, then code 208.
void StoreName(TY3PropertyFrame& Frame, TY_Quarvo* Item, quint8 Ident, const QString& Name)
{
    // The item has to hold the new name before RefreshClassName shows it in the tree, and the
    // change is reported last, when both agree. Ident is the number of the name property: 8 for a
    // hydrometer, 1 for the other items.
    Item->SetPVString(Ident, Name);
    Frame.RefreshClassName();
    Frame.PropertyChange(kGrainConfNameChanged);
}

}  // namespace

// ---- TYFRM_GrainConfAreometer ---------------------------------------------------------------------

TYFRM_GrainConfAreometer::TYFRM_GrainConfAreometer(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 460, 318);
    const QString cm = QStringLiteral(" ") + GetResString(5304);
    lbl_Name = GrfLabel(panel, "lbl_Name", 8, 11, 230, GetResString(1087));
    tbx_Name = ConfEdit(panel, "tbx_Name", 240, 8, 200);
    lbl_Reading = GrfLabel(panel, "lbl_Reading", 8, 37, 230, GetResString(5693));
    lbl_height1 = GrfLabel(panel, "lbl_height1", 240, 37, 40, GetResString(1149));
    tbx_Height1 = ConfFloat(panel, "tbx_Height1", 280, 34, 3);
    lbl_height8 = GrfLabel(panel, "lbl_height8", 240, 63, 40, GetResString(1150));
    tbx_Height8 = ConfFloat(panel, "tbx_Height8", 280, 60, 3);
    lbl_Scale = GrfLabel(panel, "lbl_Scale", 8, 89, 230, GetResString(5307) + cm);
    tbx_Scale = ConfFloat(panel, "tbx_Scale", 240, 86, 2);
    lbl_HeightScale = GrfLabel(panel, "lbl_HeightScale", 8, 115, 230, GetResString(5786) + cm);
    tbx_HeightScale = ConfFloat(panel, "tbx_HeightScale", 240, 112, 2);
    lbl_Volume = GrfLabel(panel, "lbl_Volume", 8, 141, 230,
                          GetResString(5787) + QStringLiteral(" ") + GetResString(5306));
    tbx_Volume = ConfFloat(panel, "tbx_Volume", 240, 138, 2);
    lbl_CrossSectionSurface = GrfLabel(panel, "lbl_CrossSectionSurface", 8, 167, 230,
                                       GetResString(5789) + QStringLiteral(" ") + GetResString(5305));
    lbl_CrossSectionSurface->setWordWrap(true);
    tbx_CrossSectionSurface = ConfFloat(panel, "tbx_CrossSectionSurface", 240, 164, 2);
    lbl_HeightBody = GrfLabel(panel, "lbl_HeightBody", 8, 193, 230, GetResString(5790) + cm);
    tbx_HeightBody = ConfFloat(panel, "tbx_HeightBody", 240, 190, 2);
    lbl_MenKorr = GrfLabel(panel, "lbl_MenKorr", 8, 219, 230, GetResString(5782));
    tbx_MenKorr = ConfFloat(panel, "tbx_MenKorr", 240, 216, 2);
    lbl_MenUnit = GrfLabel(panel, "lbl_MenUnit", 344, 219, 60, GetResString(5376));
    lbl_AreoKorr = GrfLabel(panel, "lbl_AreoKorr", 8, 245, 230, GetResString(5783));
    tbx_AreoKorr = ConfFloat(panel, "tbx_AreoKorr", 240, 242, 2);
    lbl_AreoUnit = GrfLabel(panel, "lbl_AreoUnit", 344, 245, 60, GetResString(5376));
    lbl_FullKorr = GrfLabel(panel, "lbl_FullKorr", 8, 271, 230, GetResString(5784));
    tbx_FullKorr = ConfFloat(panel, "tbx_FullKorr", 240, 268, 2);
    lbl_FullUnit = GrfLabel(panel, "lbl_FullUnit", 344, 271, 60, GetResString(5376));
    img_Areometer = GrfLabel(panel, "img_Areometer", {390, 60, 64, 140}, QString());
    img_Areometer->setPixmap(
        AreometerPicture().scaled(64, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // textEdited comes only from typing, not from setText, so filling the edit does not store the
    // name again.
    connect(tbx_Name, &QLineEdit::textEdited, this, [this] { NameChange(); });
    // The edits fall into three groups with one handler each. A handler stores its whole group, so
    // every edit of the group must already show the item's value when one of them changes;
    // FillEdits sees to that.
    for (TQuarvoSpinEdit* e :
         {tbx_Scale, tbx_HeightScale, tbx_Volume, tbx_CrossSectionSurface, tbx_HeightBody})
        GrfOnSpinEdited(e, this, [this] { GeometryChange(); });
    for (TQuarvoSpinEdit* e : {tbx_MenKorr, tbx_AreoKorr, tbx_FullKorr})
        GrfOnSpinEdited(e, this, [this] { CorrectionChange(); });
    for (TQuarvoSpinEdit* e : {tbx_Height1, tbx_Height8})
        GrfOnSpinEdited(e, this, [this] { ReadingChange(); });
}

TYFRM_GrainConfAreometer::~TYFRM_GrainConfAreometer()
{
    // The child widgets are destroyed later, in the QWidget destructor. A signal they send then
    // must not reach the handlers of a frame that is already gone.
    GrainDisconnectControls(this);
}

void TYFRM_GrainConfAreometer::FillEdits()
{
    // An unbound frame or an item of another type gives null here, and the edits keep what they
    // show.
    auto* h = QuarvoCast<TYClass_GrainConfAreometer>(FPropQuarvo);
    if (!h) return;
    // An old hydrometer counted its scale 0 to 8: it reads densities now.
    if (std::trunc(h->Height8()) == 8) {
        // This changes the item itself, as soon as it is shown. Any Height8 from 8 up to just
        // below 9 counts as the old scale; the 1.03 written here truncates to 1, so the conversion
        // does not run a second time.
        h->SetHeight1(0.995);
        h->SetHeight8(1.03);
    }
    ConfSetText(tbx_Name, h->Name());
    tbx_Height1->SetValue(h->Height1());
    tbx_Height8->SetValue(h->Height8());
    tbx_Scale->SetValue(h->Scale());
    tbx_HeightScale->SetValue(h->HeightScale());
    tbx_Volume->SetValue(h->Volume());
    tbx_CrossSectionSurface->SetValue(h->CrossSectionSurface());
    tbx_HeightBody->SetValue(h->HeightBody());
    tbx_MenKorr->SetValue(h->MenKorr());
    tbx_AreoKorr->SetValue(h->AreoKorr());
    tbx_FullKorr->SetValue(h->FullKorr());
}

void TYFRM_GrainConfAreometer::NameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    StoreName(*this, FPropQuarvo, 8, tbx_Name->text());
}

void TYFRM_GrainConfAreometer::GeometryChange()
{
    // The cast comes before the test because h is needed for it: the handler does nothing during a
    // fill or without a hydrometer.
    auto* h = QuarvoCast<TYClass_GrainConfAreometer>(FPropQuarvo);
    if (FInSetup || !h) return;
    h->SetScale(tbx_Scale->Value());
    h->SetHeightScale(tbx_HeightScale->Value());
    h->SetVolume(tbx_Volume->Value());
    h->SetCrossSectionSurface(tbx_CrossSectionSurface->Value());
    h->SetHeightBody(tbx_HeightBody->Value());
}

void TYFRM_GrainConfAreometer::CorrectionChange()
{
    auto* h = QuarvoCast<TYClass_GrainConfAreometer>(FPropQuarvo);
    if (FInSetup || !h) return;
    // The two single corrections are stored first, because the total below is worked out from the
    // stored values and not from the edits.
    h->SetMenKorr(tbx_MenKorr->Value());
    h->SetAreoKorr(tbx_AreoKorr->Value());
    // While both corrections are 0 the total is typed.
    if (h->MenKorr() != 0 || h->AreoKorr() != 0)
        InSetupGuard([&] { tbx_FullKorr->SetValue(h->MenKorr() + h->AreoKorr()); });
    // With corrections 0.5 and 0.2 the total is 0.7, and a total typed by hand is replaced by it.
    // 0.5 and -0.5 also count as given and force the total to 0. With both at 0 the typed total is
    // stored. The edit was set inside InSetupGuard so that the change is not handled as one made
    // by the user.
    h->SetFullKorr(h->MenKorr() != 0 || h->AreoKorr() != 0 ? h->MenKorr() + h->AreoKorr()
                                                           : tbx_FullKorr->Value());
}

void TYFRM_GrainConfAreometer::ReadingChange()
{
    auto* h = QuarvoCast<TYClass_GrainConfAreometer>(FPropQuarvo);
    if (FInSetup || !h) return;
    // Both ends of the scale are stored as typed; no order between them is enforced here.
    h->SetHeight1(tbx_Height1->Value());
    h->SetHeight8(tbx_Height8->Value());
}

// ---- TGrainConfGridFrame -----------------------------------------------------------------------

TGrainConfGridFrame::TGrainConfGridFrame(QString Structure, QList<quint8> Props, QWidget* Parent)
    : TY3PropertyFrame(Parent), FStructure(std::move(Structure)), FProps(std::move(Props))
{
    // The frame panel is made by the frame; pan_Tree and the button join it there.
    pan_Tree = nullptr;
    sb_Del = nullptr;
    lbl_Del = nullptr;
    // The grid works on this table and not on the collection, so edits stay in the table until
    // FrameIsValid writes them back.
    m_Table = TY_Quarvo::CreateRoot<TYClass_Table>();
}

TGrainConfGridFrame::~TGrainConfGridFrame()
{
    // Handlers are cut off first, then editing is ended, then the grid is deleted by hand. As a
    // child of pan_Tree it would otherwise live until the QWidget destructor, after m_Table, which
    // its view still points to, has been destroyed. Deleting a child takes it out of its parent,
    // so Qt does not delete it twice.
    GrainDisconnectControls(this);
    if (QuarvoCxGrid) QuarvoCxGrid->EndDataEdit();
    delete QuarvoCxGrid;
}

void TGrainConfGridFrame::SetupGrid()
{
    // Builds the grid at the first call that finds a collection and a panel. Later calls return
    // here, so a repeated FillEdits refreshes the edits but leaves the rows, and any edits in
    // them, alone. Until a collection is bound nothing is built and a later call can still
    // succeed.
    TY_Quarvo* collection = Collection();
    if (FInitDone || !collection || !pan_Tree) return;
    if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
        if (const TYClass_TableStructure* s = system->GetSystemStructure(FStructure))
            m_Table->MakeOwnTableStructure()->AssignClass(s);
    // The table needs its structure before the rows are filled, and the view its field list before
    // Initialize.
    FillTable();
    QuarvoCxGrid = new TQuarvoCxGrid(pan_Tree);
    QuarvoCxGrid->setObjectName(QStringLiteral("QuarvoCxGrid"));
    pan_Tree->layout()->addWidget(QuarvoCxGrid);
    TQuarvoCxTableView* view = QuarvoCxGrid->QuarvoRootLevelView();
    view->FieldList() = ViewFields();
    view->Initialize(m_Table.get(), true);
    QuarvoCxGrid->WithoutCustomization();
    view->SetGroupByBoxVisible(false);
    // The frame's own settings come after Initialize, when the columns they name exist.
    // QuarvoCxGrid has to be set by now, since two of the frames attach their grid events here.
    PrepareView(*view);
    QuarvoCxGrid->BeginDataEdit();
    FInitDone = true;
}

void TGrainConfGridFrame::FillTable()
{
    TY_Quarvo* collection = Collection();
    // FProps lists the property numbers that go into the table, and FrameIsValid uses the same
    // list for the way back, so both directions match. FillRow then lets a frame add values beyond
    // these properties; rows without an item in QuarvoTag are skipped.
    m_Table->CollectionClassToTable(collection, FProps);
    for (int i = 0; i < m_Table->RecordCount(); ++i)
        if (TYClass_Record* row = m_Table->GetRecord(i); row->QuarvoTag) FillRow(*row, *row->QuarvoTag);
}

bool TGrainConfGridFrame::FrameIsValid(bool ShowErrorMessage)
{
    // Despite its name this checks nothing and returns true on every path: it is the step that
    // writes the table to the collection. Without a grid or a collection there is nothing to
    // write.
    Q_UNUSED(ShowErrorMessage);
    TY_Quarvo* collection = Collection();
    if (!QuarvoCxGrid || !collection) return true;
    // A row still being edited is written too.
    QuarvoCxGrid->PostDataEdit();
    // The collection is rebuilt from the table first and only then put in order by AfterWriteBack,
    // so the rows reloaded below show the final items in their final order.
    m_Table->CollectionTableToClass(collection, FProps);
    AfterWriteBack(*collection);
    // Sorting and dropping duplicates made new items: the rows follow them.
    const bool edit = QuarvoCxGrid->DataEditMode();
    // Editing is ended while the records are exchanged, and started again below if it was on. The
    // old records must go before FillTable, because their QuarvoTag belongs to the items before
    // the write-back.
    QuarvoCxGrid->EndDataEdit();
    m_Table->ClearRecords();
    FillTable();
    QuarvoCxGrid->QuarvoRootLevelView()->DataChanged();
    if (edit) QuarvoCxGrid->BeginDataEdit();
    return true;
}

void TGrainConfGridFrame::DeleteClick()
{
    // Removes the row from the grid only; the collection is written in FrameIsValid.
    if (!FInSetup && QuarvoCxGrid) QuarvoCxGrid->DeleteRecord();
}

namespace {

// The grid panel and the delete button below the controls of a frame.
void ConfGridParts(TGrainConfGridFrame& Frame, TQuarvoPanel* Panel, int Top, int Height)
{
    // Has to run in the frame's constructor, since SetupGrid does nothing without pan_Tree and
    // adds the grid to the layout made here. With Top 36 and Height 230 the button sits at 270 and
    // its label at 274, so the frame panel must be about 30 higher than Top + Height.
    Frame.pan_Tree = new TQuarvoPanel(Panel);
    Frame.pan_Tree->setObjectName(QStringLiteral("pan_Tree"));
    Frame.pan_Tree->setGeometry(0, Top, Panel->width(), Height);
    auto* layout = new QVBoxLayout(Frame.pan_Tree);
    layout->setContentsMargins(3, 3, 3, 3);
    // The button belongs to the frame's own panel, so the reference to Frame held by the click
    // handler does not outlive the frame.
    Frame.sb_Del =
        GrfSpeedButton(Panel, "sb_Del", 8, Top + Height + 4, 1, 1086, [&Frame] { Frame.DeleteClick(); });
    Frame.lbl_Del = GrfLabel(Panel, "lbl_Del", 36, Top + Height + 8, 300, GetResString(5382));
}

}  // namespace

// ---- TYFRM_GrainConfFilterSet ----------------------------------------------------------------------

TYFRM_GrainConfFilterSet::TYFRM_GrainConfFilterSet(QWidget* Parent)
    : TGrainConfGridFrame(QStringLiteral("GRAINCONFFILTER"), {1, 2}, Parent)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 300);
    lbl_FilterSetName = GrfLabel(panel, "lbl_FilterSetName", 8, 11, 100, GetResStringColon(5777));
    tbx_FilterName = ConfEdit(panel, "tbx_FilterName", 110, 8, 200);
    ConfGridParts(*this, panel, 36, 230);
    connect(tbx_FilterName, &QLineEdit::textEdited, this, [this] { NameChange(); });
}

TYFRM_GrainConfFilterSet::~TYFRM_GrainConfFilterSet() = default;

TY_Quarvo* TYFRM_GrainConfFilterSet::Collection() const
{
    auto* set = QuarvoCast<TYClass_GrainConfFilterSet>(FPropQuarvo);
    // Null without a sieve set; SetupGrid and FrameIsValid both test for it.
    return set ? set->Filters() : nullptr;
}

void TYFRM_GrainConfFilterSet::PrepareView(TQuarvoCxTableView& View)
{
    // A single column of mesh sizes, largest first.
    View.SetColumnSorting(QStringLiteral("GCF_Diam"), Qt::DescendingOrder);
}

void TYFRM_GrainConfFilterSet::AfterWriteBack(TY_Quarvo& Collection)
{
    // Sorting first puts equal mesh sizes next to each other before duplicates are removed. The
    // cast holds because FrameIsValid passes on what Collection() returned, which is Filters() for
    // this frame.
    Collection.SortDown(false);
    static_cast<TYClass_GrainConfFilters&>(Collection).RemoveDuplicates();
}

void TYFRM_GrainConfFilterSet::FillEdits()
{
    auto* set = QuarvoCast<TYClass_GrainConfFilterSet>(FPropQuarvo);
    if (!set) return;
    // The set is sorted before SetupGrid copies it into the table. Once the grid exists,
    // AfterWriteBack keeps the order.
    if (!FInitDone) set->Filters()->SortDown(false);
    SetupGrid();
    ConfSetText(tbx_FilterName, set->FilterSetName());
}

void TYFRM_GrainConfFilterSet::NameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    StoreName(*this, FPropQuarvo, 1, tbx_FilterName->text());
}

// ---- TYFRM_GrainConfDispersion ---------------------------------------------------------------------

TYFRM_GrainConfDispersion::TYFRM_GrainConfDispersion(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 260);
    lbl_Name = GrfLabel(panel, "lbl_Name", 8, 11, 100, GetResString(5797));
    tbx_Name = ConfEdit(panel, "tbx_Name", 110, 8, 300);
    lbl_Density = GrfLabel(panel, "lbl_Density", 8, 38, 404, GetResString(5308));
    mem_Density = new TQuarvoMemo(panel);
    mem_Density->setObjectName(QStringLiteral("mem_Density"));
    mem_Density->setGeometry(8, 56, 404, 80);
    lbl_Toughness = GrfLabel(panel, "lbl_Toughness", 8, 142, 404, GetResString(5457));
    mem_Toughness = new TQuarvoMemo(panel);
    mem_Toughness->setObjectName(QStringLiteral("mem_Toughness"));
    mem_Toughness->setGeometry(8, 160, 404, 80);
    connect(tbx_Name, &QLineEdit::textEdited, this, [this] { NameChange(); });
    // Unlike textEdited, textChanged also fires when a program sets the text, so MemoChange
    // depends on its FInSetup test. Without it, filling mem_Density for another item would store
    // the old text of mem_Toughness in that item before FillEdits had read its own.
    for (TQuarvoMemo* m : {mem_Density, mem_Toughness})
        connect(m, &QPlainTextEdit::textChanged, this, [this] { MemoChange(); });
}

TYFRM_GrainConfDispersion::~TYFRM_GrainConfDispersion()
{
    GrainDisconnectControls(this);
}

void TYFRM_GrainConfDispersion::FillEdits()
{
    auto* d = QuarvoCast<TYClass_GrainConfDispersion>(FPropQuarvo);
    if (!d) return;
    ConfSetText(tbx_Name, d->Name());
    // Set only when different: MemoChange ends in SetupEdits, and setPlainText would throw the
    // cursor back to the start at each key.
    if (mem_Density->toPlainText() != d->Density()) mem_Density->setPlainText(d->Density());
    if (mem_Toughness->toPlainText() != d->Toughness()) mem_Toughness->setPlainText(d->Toughness());
}

void TYFRM_GrainConfDispersion::NameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    StoreName(*this, FPropQuarvo, 1, tbx_Name->text());
}

void TYFRM_GrainConfDispersion::MemoChange()
{
    auto* d = QuarvoCast<TYClass_GrainConfDispersion>(FPropQuarvo);
    if (FInSetup || !d) return;
    d->SetDensity(mem_Density->toPlainText());
    d->SetToughness(mem_Toughness->toPlainText());
    SetupEdits();
}

// ---- TYFRM_GrainConfIdent -------------------------------------------------------------------------

TYFRM_GrainConfIdent::TYFRM_GrainConfIdent(QWidget* Parent)
    : TGrainConfGridFrame(QStringLiteral("GRAINCONFIDENTRANGE"), {4, 1, 2, 3}, Parent)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 460, 380);
    lbl_Name = GrfLabel(panel, "lbl_Name", 8, 11, 100, GetResStringColon(5336));
    tbx_Name = ConfEdit(panel, "tbx_Name", 110, 8, 300);
    lbl_UpperValue = GrfLabel(panel, "lbl_UpperValue", 8, 37, 280, GetResString(5397));
    tbx_UpperValue = GrfSpin(panel, "tbx_UpperValue", 290, 34, 60, 0, 0, 99, 1);
    lbl_Percent2 = GrfLabel(panel, "lbl_Percent2", 354, 37, 30, GetResString(4800));
    lbl_UpperSign = GrfLabel(panel, "lbl_UpperSign", 8, 63, 280, GetResString(5395));
    tbx_UpperSign = ConfEdit(panel, "tbx_UpperSign", 290, 60, 60);
    // The sign is cut off at five characters while typing; ValueChange adds no check of its own.
    tbx_UpperSign->setMaxLength(5);
    lbl_LowerValue = GrfLabel(panel, "lbl_LowerValue", 8, 89, 280, GetResString(5398));
    tbx_LowerValue = GrfSpin(panel, "tbx_LowerValue", 290, 86, 60, 0, 0, 98, 1);
    lbl_Percent1 = GrfLabel(panel, "lbl_Percent1", 354, 89, 30, GetResString(4800));
    lbl_LowerSign = GrfLabel(panel, "lbl_LowerSign", 8, 115, 280, GetResString(5395));
    tbx_LowerSign = ConfEdit(panel, "tbx_LowerSign", 290, 112, 60);
    tbx_LowerSign->setMaxLength(5);
    ConfGridParts(*this, panel, 140, 200);
    connect(tbx_Name, &QLineEdit::textEdited, this, [this] { NameChange(); });
    for (TQuarvoSpinEdit* e : {tbx_UpperValue, tbx_LowerValue})
        GrfOnSpinEdited(e, this, [this] { ValueChange(); });
    for (QLineEdit* e : {tbx_UpperSign, tbx_LowerSign})
        connect(e, &QLineEdit::textEdited, this, [this] { ValueChange(); });
}

TYFRM_GrainConfIdent::~TYFRM_GrainConfIdent() = default;

TY_Quarvo* TYFRM_GrainConfIdent::Collection() const
{
    auto* rule = QuarvoCast<TYClass_GrainConfIdent>(FPropQuarvo);
    return rule ? rule->GrainConfIdentRanges() : nullptr;
}

void TYFRM_GrainConfIdent::PrepareView(TQuarvoCxTableView& View)
{
    Q_UNUSED(View);
    // The event is a member of the grid, which exists by the time SetupGrid calls PrepareView. The
    // parameter View is not needed for it.
    QuarvoCxGrid->Events.YGrid_OnAfterInsertRecord = [this](TQuarvoCxTableView* AView, TYClass_Table*,
                                                            TYClass_Record* Record,
                                                            bool) { RowInserted(AView, Record); };
}

void TYFRM_GrainConfIdent::RowInserted(TQuarvoCxTableView* View, TYClass_Record* Record)
{
    if (!Record) return;
    const TYClass_Record* before = View ? View->GetPreviousQuarvoRecord(Record) : nullptr;
    // A new range starts where the one before it ends: if column 2 of the previous row holds 15,
    // column 1 of the new row gets 15. The first row, or a call without a view, starts at 0.
    Record->SetValueReal(1, before ? before->GetValueReal(2) : 0);
}

void TYFRM_GrainConfIdent::FillEdits()
{
    auto* rule = QuarvoCast<TYClass_GrainConfIdent>(FPropQuarvo);
    if (!rule) return;
    SetupGrid();
    ConfSetText(tbx_Name, rule->Name());
    tbx_UpperValue->SetValue(rule->UpperValue());
    ConfSetText(tbx_UpperSign, rule->UpperSign());
    tbx_LowerValue->SetValue(rule->LowerValue());
    ConfSetText(tbx_LowerSign, rule->LowerSign());
}

void TYFRM_GrainConfIdent::NameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    StoreName(*this, FPropQuarvo, 1, tbx_Name->text());
}

void TYFRM_GrainConfIdent::ValueChange()
{
    auto* rule = QuarvoCast<TYClass_GrainConfIdent>(FPropQuarvo);
    if (FInSetup || !rule) return;
    // Percentages are whole numbers and cut, not rounded: 15.7 is stored as 15. Both values and
    // both signs are written whichever edit changed, then SetupEdits shows what the rule now
    // holds.
    rule->SetUpperValue(qint32(std::trunc(tbx_UpperValue->CheckedValue())));
    rule->SetUpperSign(tbx_UpperSign->text());
    rule->SetLowerValue(qint32(std::trunc(tbx_LowerValue->CheckedValue())));
    rule->SetLowerSign(tbx_LowerSign->text());
    SetupEdits();
}

// ---- TYFRM_GrainConfCurveAreas -----------------------------------------------------------------------

TYFRM_GrainConfCurveAreas::TYFRM_GrainConfCurveAreas(QWidget* Parent)
    : TGrainConfGridFrame(QStringLiteral("GRAINCONFAREA"), {1, 2, 3}, Parent)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 340);
    lbl_Name = GrfLabel(panel, "lbl_Name", 8, 11, 120, GetResString(1087));
    tbx_Name = ConfEdit(panel, "tbx_Name", 130, 8, 260);
    lbl_Interpolation = GrfLabel(panel, "lbl_Interpolation", 8, 37, 120, GetResString(1205));
    ddl_Interpolation = new QComboBox(panel);
    ddl_Interpolation->setObjectName(QStringLiteral("ddl_Interpolation"));
    ddl_Interpolation->setGeometry(130, 34, 180, 22);
    // The position in this list is the curve type itself: InterpolationChange casts the index, and
    // FillEdits uses the type as index. The order must therefore follow TQuarvoPolyCurveType.
    ddl_Interpolation->addItems({GetResString(1221), GetResString(1228), GetResString(5375)});
    lbl_Qual = GrfLabel(panel, "lbl_Qual", 8, 63, 120, GetResStringColon(1230));
    tbx_Qual = GrfSpin(panel, "tbx_Qual", 130, 60, 80, 0, 1, 50, 1);
    ConfGridParts(*this, panel, 88, 220);
    connect(tbx_Name, &QLineEdit::textEdited, this, [this] { NameChange(); });
    connect(ddl_Interpolation, &QComboBox::currentIndexChanged, this, [this] { InterpolationChange(); });
    GrfOnSpinEdited(tbx_Qual, this, [this] { QualityChange(); });
}

TYFRM_GrainConfCurveAreas::~TYFRM_GrainConfCurveAreas() = default;

TY_Quarvo* TYFRM_GrainConfCurveAreas::Collection() const
{
    auto* areas = QuarvoCast<TYClass_GrainConfCurveAreas>(FPropQuarvo);
    return areas ? areas->GrainConfAreas() : nullptr;
}

void TYFRM_GrainConfCurveAreas::PrepareView(TQuarvoCxTableView& View)
{
    // The view sorts by diameter upwards, the same direction AfterWriteBack uses for the
    // collection, so the rows keep their places after a reload.
    View.SetColumnSorting(QStringLiteral("GCA_Diam"), Qt::AscendingOrder);
}

void TYFRM_GrainConfCurveAreas::AfterWriteBack(TY_Quarvo& Collection)
{
    Collection.SortUp(false);
}

void TYFRM_GrainConfCurveAreas::FillEdits()
{
    auto* areas = QuarvoCast<TYClass_GrainConfCurveAreas>(FPropQuarvo);
    if (!areas) return;
    SetupGrid();
    ConfSetText(tbx_Name, areas->Name());
    const int type = areas->PolyCurve()->PolyCurveType();
    // A type outside 0 to 2 has no entry and leaves the box empty. InterpolationChange ignores
    // index -1, so such a type stays in the item until the user picks another.
    ddl_Interpolation->setCurrentIndex(type >= 0 && type <= 2 ? type : -1);
    tbx_Qual->SetValue(areas->PolyCurve()->SplineQuality());
}

void TYFRM_GrainConfCurveAreas::NameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    StoreName(*this, FPropQuarvo, 1, tbx_Name->text());
}

void TYFRM_GrainConfCurveAreas::InterpolationChange()
{
    auto* areas = QuarvoCast<TYClass_GrainConfCurveAreas>(FPropQuarvo);
    const int index = ddl_Interpolation->currentIndex();
    // currentIndexChanged also fires when FillEdits sets the index, hence the FInSetup test.
    if (FInSetup || !areas || index < 0) return;
    areas->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType(index));
}

void TYFRM_GrainConfCurveAreas::QualityChange()
{
    auto* areas = QuarvoCast<TYClass_GrainConfCurveAreas>(FPropQuarvo);
    if (FInSetup || !areas) return;
    // Rounded, then limited to 1 to 50: 12.6 becomes 13, and 0.4 becomes 0 and then 1. Limiting
    // before the cast keeps the value within qint32.
    areas->PolyCurve()->SetSplineQuality(qint32(std::clamp(std::nearbyint(tbx_Qual->Value()), 1.0, 50.0)));
}

// ---- TYFRM_GrainConfAreometerDefaultTimesSet ---------------------------------------------------------

TYFRM_GrainConfAreometerDefaultTimesSet::TYFRM_GrainConfAreometerDefaultTimesSet(QWidget* Parent)
    : TGrainConfGridFrame(QStringLiteral("GRAINCONFAREOMETERDEFAULTTIME"), {1, 2, 3, 4}, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 330);
    lbl_Name = GrfLabel(panel, "lbl_Name", 8, 11, 100, GetResStringColon(1087));
    tbx_Name = ConfEdit(panel, "tbx_Name", 110, 8, 280);
    cbx_IsDefault = GrfCheck(panel, "cbx_IsDefault", 8, 36, 200, GetResStringColon(3238));
    ConfGridParts(*this, panel, 62, 230);
    connect(tbx_Name, &QLineEdit::textEdited, this, [this] { NameChange(); });
    connect(cbx_IsDefault, &QAbstractButton::clicked, this, [this] { IsDefaultClick(); });
}

TYFRM_GrainConfAreometerDefaultTimesSet::~TYFRM_GrainConfAreometerDefaultTimesSet() = default;

TY_Quarvo* TYFRM_GrainConfAreometerDefaultTimesSet::Collection() const
{
    auto* set = QuarvoCast<TYClass_GrainConfAreometerDefaultTimesSet>(FPropQuarvo);
    return set ? set->GrainConfAreometerDefaultTimes() : nullptr;
}

void TYFRM_GrainConfAreometerDefaultTimesSet::PrepareView(TQuarvoCxTableView& View)
{
    // The hidden duration orders the rows.
    View.SetColumnVisible(QStringLiteral("GCADT_DateTimeValue"), false);
    View.SetColumnSorting(QStringLiteral("GCADT_DateTimeValue"), Qt::AscendingOrder);
    // Each posted row runs through RowPosted, because the hidden column that sorts the rows is not
    // one the user can type into.
    QuarvoCxGrid->Events.YGrid_OnRecordPost = [this](TQuarvoCxTableView*, TYClass_Table*,
                                                     TYClass_Record* Record,
                                                     TQuarvoRecord_PostType) { RowPosted(Record); };
}

void TYFRM_GrainConfAreometerDefaultTimesSet::FillRow(TYClass_Record& Row, TY_Quarvo& Item) const
{
    // The hidden fifth column: the duration that orders the rows.
    if (auto* time = QuarvoCast<TYClass_GrainConfAreometerDefaultTime>(&Item))
        time->CollectionItemToRecord(Row);
}

void TYFRM_GrainConfAreometerDefaultTimesSet::RowPosted(TYClass_Record* Record)
{
    if (!Record) return;
    if (auto* time = QuarvoCast<TYClass_GrainConfAreometerDefaultTime>(Record->QuarvoTag)) {
        time->UpdateFromRecord(*Record);
    } else {
        // A new row has no time yet: it is made at the write-back.
        auto scratch = TY_Quarvo::CreateRoot<TYClass_GrainConfAreometerDefaultTime>();
        scratch->UpdateFromRecord(*Record);
    }
    // The record may have changed outside the grid's own editing, so the view is told to read it
    // again.
    if (QuarvoCxGrid) QuarvoCxGrid->QuarvoRootLevelView()->DataChanged();
}

void TYFRM_GrainConfAreometerDefaultTimesSet::AfterWriteBack(TY_Quarvo& Collection)
{
    Collection.SortUp(false);
}

void TYFRM_GrainConfAreometerDefaultTimesSet::FillEdits()
{
    auto* set = QuarvoCast<TYClass_GrainConfAreometerDefaultTimesSet>(FPropQuarvo);
    if (!set) return;
    SetupGrid();
    ConfSetText(tbx_Name, set->Name());
    // The flag is stored as a number, and just the value 1 counts as checked. setChecked does not
    // send clicked, so filling the box does not store it again.
    cbx_IsDefault->setChecked(set->IsDefault() == 1);
}

void TYFRM_GrainConfAreometerDefaultTimesSet::NameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    StoreName(*this, FPropQuarvo, 1, tbx_Name->text());
}

void TYFRM_GrainConfAreometerDefaultTimesSet::IsDefaultClick()
{
    auto* set = QuarvoCast<TYClass_GrainConfAreometerDefaultTimesSet>(FPropQuarvo);
    if (FInSetup || !set) return;
    set->SetIsDefault(cbx_IsDefault->isChecked() ? 1 : 0);
}
