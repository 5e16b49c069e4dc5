/*
 * Lets the user edit how page positions map to world coordinates, together with two tables of
 * named unit factors, and shows the effect in a preview with the coordinates of two page corners.
 * Prepare stores the page and fills the controls from it. From then on the spin edits and check
 * boxes write into that page as they change, while the tables are read back only by the BTAktu
 * button or on OK. Each change ends in UpdateLabels, which renews the corner texts and the
 * preview. FInSetup keeps values set by the program from being taken for typing.
 */
#include "ui/graphics/frames/DLG_GRF_ProjectionSystem.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/GrfPagePreview.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include <cmath>

namespace {
constexpr quint32 kPrjDrawingAreaLimit = 1241;
constexpr quint32 kPrjInputControl = 1635;
// Rows in each unit table, and so the largest number of units shown.
constexpr int kPrjUnitRows = 19;
// Longest unit name in characters; ReadGrid cuts off the rest.
constexpr int kPrjUnitNameLength = 20;
constexpr qint32 kPrjHelpTopic = 3383;
}  // namespace

// Accepts comma or point as the decimal sign: "2,5" gives 2.5, while "1,234.5" turns into
// "1.234.5" and fails. Empty text, zero, infinity and NaN are refused, negative factors are not.
// Factor keeps its old value when the result is false.
bool GrfReadUnitFactor(const QString& Cell, double& Factor)
{
    QString text = Cell.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.isEmpty()) return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value == 0) return false;
    Factor = value;
    return true;
}

TDLG_GRF_ProjectionSystem::TDLG_GRF_ProjectionSystem(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_ProjectionSystem"));
    setWindowTitle(GetResString(1267));
    setFixedSize(640, 470);

    GBParams = new TQuarvoGroupBox(this);
    GBParams->setObjectName(QStringLiteral("GBParams"));
    GBParams->setTitle(GetResString(1251));
    GBParams->setGeometry(8, 8, 380, 150);
    auto label = [](QWidget* Owner, const QString& Text, int Left, int Top, int Width = 110) {
        auto* l = new TQuarvoLabel(Owner);
        l->setText(Text);
        l->setGeometry(Left, Top, Width, 18);
        return l;
    };
    label(GBParams, GrfLabelColon(GetResString(1252)), 10, 46);
    label(GBParams, GetResString(1253), 10, 74);
    label(GBParams, GetResString(1254), 10, 102);
    label(GBParams, QStringLiteral("X"), 130, 24, 20);
    label(GBParams, QStringLiteral("Y"), 250, 24, 20);
    // The limits follow below.
    auto spin = [this](const char* Name, int Left, int Top, int Decimals) {
        // The range of 0 to 0 is only a placeholder; the two loops after the edits set the real
        // limits.
        TQuarvoSpinEdit* e = GrfSpin(GBParams, Name, Left, Top, 110, Decimals, 0, 0, 1);
        // One handler serves all six edits and tells them apart by the pointer captured here.
        GrfOnSpinEdited(e, this, [this, e] { REChange(e); });
        return e;
    };
    REPaperPosX = spin("REPaperPosX", 130, 44, 2);
    REPaperPosY = spin("REPaperPosY", 250, 44, 2);
    REWorldPosX = spin("REWorldPosX", 130, 72, 4);
    REWorldPosY = spin("REWorldPosY", 250, 72, 4);
    REScaleX = spin("REScaleX", 130, 100, 2);
    REScaleY = spin("REScaleY", 250, 100, 2);
    for (TQuarvoSpinEdit* e : {REPaperPosX, REPaperPosY}) {
        // Wider than the limit, so that a value beyond it reaches the check.
        e->SetMinValue(-100000);
        e->SetMaxValue(100000);
    }
    for (TQuarvoSpinEdit* e : {REWorldPosX, REWorldPosY, REScaleX, REScaleY}) {
        // Wide enough for world coordinates and scales of either sign, which REChange takes over
        // without a limit of its own.
        e->SetMinValue(-1e12);
        e->SetMaxValue(1e12);
    }
    auto check = [this](const char* Name, quint32 Text, int Left, int Top) {
        TQuarvoCheckBox* c = GrfCheck(GBParams, Name, Left, Top, 170, GetResString(Text));
        // Connected to clicked, which fires for the user's clicks but not for setChecked, so
        // filling the boxes in InitEdits does not write back.
        connect(c, &QCheckBox::clicked, this, [this, c] { CheckBoxClick(c); });
        return c;
    };
    CBToRight = check("CBToRight", 1258, 130, 124);
    CBToDown = check("CBToDown", 1259, 250, 124);
    CBIsOn = check("CBIsOn", 1260, 10, 124);
    // Overrides the position given just before: this switch sits at the top left of the group.
    CBIsOn->setGeometry(10, 20, 110, 20);

    GBUnits = new TQuarvoGroupBox(this);
    GBUnits->setObjectName(QStringLiteral("GBUnits"));
    GBUnits->setTitle(GetResString(1255));
    GBUnits->setGeometry(8, 166, 380, 290);
    label(GBUnits, GetResString(1256), 10, 20, 170);
    label(GBUnits, GetResString(1257), 195, 20, 170);
    auto grid = [this](const char* Name, int Left) {
        // The cells have no items at first, so reading a cell can give null; ReadGrid allows for
        // that.
        auto* g = new QTableWidget(kPrjUnitRows, 2, GBUnits);
        g->setObjectName(QLatin1String(Name));
        g->setGeometry(Left, 40, 175, 240);
        g->setHorizontalHeaderLabels({GetResString(1261), GetResString(1262)});
        g->verticalHeader()->setDefaultSectionSize(20);
        g->horizontalHeader()->setStretchLastSection(true);
        g->setColumnWidth(0, 70);
        return g;
    };
    SGPosUnits = grid("SGPosUnits", 10);
    SGSizeUnits = grid("SGSizeUnits", 195);

    GBPreview = new TQuarvoGroupBox(this);
    GBPreview->setObjectName(QStringLiteral("GBPreview"));
    GBPreview->setTitle(GetResString(1270));
    GBPreview->setGeometry(396, 8, 236, 400);
    LBX1 = label(GBPreview, QString(), 10, 20, 216);
    LBY1 = label(GBPreview, QString(), 10, 38, 216);
    PBPreview = new TGrfPaintBox(GBPreview);
    PBPreview->setObjectName(QStringLiteral("PBPreview"));
    PBPreview->setGeometry(10, 58, 216, 216);
    // The page is looked up at each painting, so the box can exist before Prepare is called and
    // stays blank until then.
    PBPreview->OnPaint = [this](QPainter& Painter, QSize Box) {
        if (FWorkPrjSys) DrawProjectionPreview(Painter, Box, *FWorkPrjSys);
    };
    LBX2 = label(GBPreview, QString(), 10, 278, 216);
    LBY2 = label(GBPreview, QString(), 10, 296, 216);
    for (TQuarvoLabel* l : {LBX2, LBY2})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBX1->setObjectName(QStringLiteral("LBX1"));
    LBY1->setObjectName(QStringLiteral("LBY1"));
    LBX2->setObjectName(QStringLiteral("LBX2"));
    LBY2->setObjectName(QStringLiteral("LBY2"));
    RBPos = new TQuarvoRadioButton(GBPreview);
    RBPos->setObjectName(QStringLiteral("RBPos"));
    RBPos->setText(GetResString(1256));
    RBPos->setGeometry(10, 322, 100, 20);
    RBPos->setChecked(true);
    RBSize = new TQuarvoRadioButton(GBPreview);
    RBSize->setObjectName(QStringLiteral("RBSize"));
    RBSize->setText(GetResString(1257));
    RBSize->setGeometry(120, 322, 100, 20);
    // One connection is enough: the two radio buttons exclude each other, so RBPos toggles
    // whenever the choice changes.
    connect(RBPos, &QRadioButton::toggled, this, [this] { UpdateLabels(); });
    BTAktu = new TQuarvoButton(GBPreview);
    BTAktu->setObjectName(QStringLiteral("BTAktu"));
    BTAktu->setText(GetResString(1269));
    BTAktu->setGeometry(10, 356, 216, 26);
    connect(BTAktu, &QPushButton::clicked, this, [this] { BTAktuClick(); });

    auto button = [this](const char* Name, quint32 Text, int Left) {
        auto* b = new TQuarvoButton(this);
        b->setObjectName(QLatin1String(Name));
        b->setText(GetResString(Text));
        b->setGeometry(Left, 428, 75, 28);
        return b;
    };
    BTOK = button("BTOK", 1651, 396);
    BTCancel = button("BTCancel", 1652, 476);
    BTHelp = button("BTHelp", 2684, 556);
    BTOK->setDefault(true);
    connect(BTOK, &QPushButton::clicked, this, [this] { TryAccept(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(BTHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kPrjHelpTopic); });
}

TDLG_GRF_ProjectionSystem::~TDLG_GRF_ProjectionSystem() = default;

// Must be called before the dialog is shown. The page is kept by pointer and edited in place, so
// it has to outlive the dialog.
void TDLG_GRF_ProjectionSystem::Prepare(TYClass_GraphicPage* Page)
{
    FWorkPrjSys = Page;
    InitEdits();
}

// Shows at most kPrjUnitRows units, one per row, after clearing the old cells; null leaves the
// table empty. The table takes ownership of the new items.
void TDLG_GRF_ProjectionSystem::FillGrid(QTableWidget* Grid, const TYClass_ProjectionUnits* Units)
{
    Grid->clearContents();
    const int n = Units ? std::min(Units->Count(), kPrjUnitRows) : 0;
    for (int i = 0; i < n; ++i) {
        const TYClass_ProjectionUnit* u = Units->UnitAt(i);
        if (!u) continue;
        // 15 significant digits return a typed decimal such as 0.1 unchanged, without the noise of
        // its binary form.
        Grid->setItem(i, 0, new QTableWidgetItem(QString::number(u->ProjectionUnitFactor(), 'g', 15)));
        Grid->setItem(i, 1, new QTableWidgetItem(u->ProjectionUnitName()));
    }
}

void TDLG_GRF_ProjectionSystem::InitEdits()
{
    // SetValue would otherwise reach REChange and write half-filled settings back to the page.
    FInSetup = true;
    if (const TYClass_GraphicPage* page = FWorkPrjSys) {
        const TYClass_ProjectionParams* p = page->ProjectionParams();
        // The page keeps positions in hundredths of a centimetre and the field shows centimetres:
        // 1050 appears as 10.5.
        REPaperPosX->SetValue(p->PaperPosX() / 100.0);
        REPaperPosY->SetValue(p->PaperPosY() / 100.0);
        REWorldPosX->SetValue(p->WorldPosX());
        REWorldPosY->SetValue(p->WorldPosY());
        // Scales are shown multiplied by 100 and divided again in REChange, so a stored 0.01 reads
        // as 1.
        REScaleX->SetValue(p->ScaleX() * 100);
        REScaleY->SetValue(p->ScaleY() * 100);
        CBToRight->setChecked(p->XDirectionRight());
        CBToDown->setChecked(p->YDirectionDown());
        CBIsOn->setChecked(p->UseProjection());
        FillGrid(SGPosUnits, page->PositionUnits());
        FillGrid(SGSizeUnits, page->SizeUnits());
    }
    FInSetup = false;
    UpdateLabels();
}

// Takes over a typed value at once. Text that cannot be read as a number leaves the page as it
// was, so a half-typed entry does no harm to the stored value.
void TDLG_GRF_ProjectionSystem::REChange(TQuarvoSpinEdit* Edit)
{
    if (FInSetup || !FWorkPrjSys || !Edit) return;
    double value = 0;
    if (!TryReadEditNumber(Edit->text(), value)) return;
    TYClass_ProjectionParams* p = FWorkPrjSys->ProjectionParams();
    if (Edit == REPaperPosX || Edit == REPaperPosY) {
        // The limit counts in both directions and applies to the paper position only. The edits
        // allow up to 100000, so the user gets this warning instead of a silently clipped number.
        if (std::abs(value) > kGrfDrawingAreaMaxCm) {
            ShowMessageDlgResFmt(kPrjDrawingAreaLimit, {TY_Variant(qint32(kGrfDrawingAreaMaxCm))}, mtWarning,
                                 kPrjInputControl);
            // Setting the field to 0 writes 0.
            FInSetup = true;
            // The flag stops this SetValue from entering REChange again. The zero is then stored
            // by the normal path below, so field and page agree.
            Edit->SetValue(0);
            FInSetup = false;
            value = 0;
        }
        if (Edit == REPaperPosX)
            p->SetPaperPosX(GrfTypedPageValue(value));
        else
            p->SetPaperPosY(GrfTypedPageValue(value));
    } else if (Edit == REWorldPosX) {
        p->SetWorldPosX(value);
    } else if (Edit == REWorldPosY) {
        p->SetWorldPosY(value);
    } else if (Edit == REScaleX) {
        p->SetScaleX(value / 100);
    } else if (Edit == REScaleY) {
        p->SetScaleY(value / 100);
    }
    UpdateLabels();
}

void TDLG_GRF_ProjectionSystem::CheckBoxClick(TQuarvoCheckBox* Box)
{
    if (FInSetup || !FWorkPrjSys) return;
    TYClass_ProjectionParams* p = FWorkPrjSys->ProjectionParams();
    if (Box == CBToRight) p->SetXDirectionRight(Box->isChecked());
    if (Box == CBToDown) p->SetYDirectionDown(Box->isChecked());
    if (Box == CBIsOn) p->SetUseProjection(Box->isChecked());
    // Switching a direction or the projection changes the world coordinates of the corners.
    UpdateLabels();
}

// Rebuilds the unit list from the table. Rows without a usable factor are skipped, so gaps close
// up: units in rows 0 and 2 become the first and second unit. A missing name is allowed and stored
// empty.
void TDLG_GRF_ProjectionSystem::ReadGrid(const QTableWidget* Grid, TYClass_ProjectionUnits* Units)
{
    if (!Units) return;
    // Without this each reading would append the table to the units already there.
    Units->FreeAll();
    for (int row = 0; row < Grid->rowCount(); ++row) {
        const QTableWidgetItem* factorCell = Grid->item(row, 0);
        double factor = 0;
        if (!factorCell || !GrfReadUnitFactor(factorCell->text(), factor)) continue;
        const QTableWidgetItem* nameCell = Grid->item(row, 1);
        // The name is cut before it is trimmed, so leading spaces count towards the 20 characters.
        const QString name = nameCell ? nameCell->text().left(kPrjUnitNameLength).trimmed() : QString();
        Units->AddUnit(name, factor);
    }
}

void TDLG_GRF_ProjectionSystem::UpdateUnits()
{
    if (!FWorkPrjSys) return;
    ReadGrid(SGPosUnits, FWorkPrjSys->PositionUnits());
    ReadGrid(SGSizeUnits, FWorkPrjSys->SizeUnits());
}

// Writes the world coordinates of the top left corner (0, 0) and of the opposite corner (page
// width, page height), in the position or size units chosen by the radio buttons. Does nothing
// before Prepare.
void TDLG_GRF_ProjectionSystem::UpdateLabels()
{
    const TYClass_GraphicPage* page = FWorkPrjSys;
    if (!page) return;
    const TYClass_ProjectionUnits* units = RBSize->isChecked() ? page->SizeUnits() : page->PositionUnits();
    const qint32 w = page->PageParams()->PageSizeX();
    const qint32 h = page->PageParams()->PageSizeY();
    LBX1->setText(QStringLiteral("X") + page->GetKoordTxt(0, page->GetWX(0), units));
    LBY1->setText(QStringLiteral("Y") + page->GetKoordTxt(0, page->GetWY(0), units));
    LBX2->setText(QStringLiteral("X") + page->GetKoordTxt(w, page->GetWX(w), units));
    LBY2->setText(QStringLiteral("Y") + page->GetKoordTxt(h, page->GetWY(h), units));
    // Only requests a repaint; the preview then reads the current page settings itself.
    PBPreview->update();
}

void TDLG_GRF_ProjectionSystem::BTAktuClick()
{
    // The tables come first, because the labels are formatted with the units this call rebuilds.
    UpdateUnits();
    UpdateLabels();
    BTOK->setFocus();
}

// Reads the unit tables before closing, since edits there have not reached the page yet unless
// BTAktu was pressed. Nothing is refused, so the result is always true.
bool TDLG_GRF_ProjectionSystem::TryAccept()
{
    UpdateUnits();
    accept();
    return true;
}

void TDLG_GRF_ProjectionSystem::Cancel()
{
    reject();
}

// Runs the dialog modally on the caller's page and returns true only when it was accepted. Without
// a parent it is placed over the active window.
bool ExecuteProjectionSystemDlg(TYClass_GraphicPage& Page, QWidget* Parent)
{
    TDLG_GRF_ProjectionSystem dlg(Parent ? Parent : QApplication::activeWindow());
    dlg.Prepare(&Page);
    dlg.MoveToParentCenter();
    return dlg.exec() == QDialog::Accepted;
}
