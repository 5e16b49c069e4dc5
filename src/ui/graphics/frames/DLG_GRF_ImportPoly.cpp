#include "ui/graphics/frames/DLG_GRF_ImportPoly.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/graphics/frames/DLG_GRF_ProjectionSystem.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/GrfPagePreview.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {
constexpr quint32 kPolyCaption = 1443;
constexpr quint32 kPolyTooManyPoints = 1444;
constexpr quint32 kPolyInvalidCoordinates = 1445;
constexpr quint32 kPolyNotAdded = 1448;
constexpr quint32 kPolyFileFilter = 1714;
constexpr qint32 kPolyHelpTopic = 3486;
constexpr quint32 kPolyBlack = 0;

// A page value of 32 bits, or false.
bool PageValue(double Value, qint32& Page)
{
    const double v = std::nearbyint(Value);
    if (!std::isfinite(v) || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return false;
    Page = qint32(v);
    return true;
}

// The page value of a world value along one axis as the page computes it
// (GetPX, GetPY), refused where the page would have to clamp.
bool ProjectedValue(double World, double WorldPos, double Scale, qint32 PaperPos, bool Forward, qint32& Page)
{
    if (!std::isfinite(World)) return false;
    qint32 d = 0;
    if (Scale != 0 && !PageValue((World - WorldPos) / Scale, d)) return false;
    return PageValue(Forward ? double(PaperPos) + d : double(PaperPos) - d, Page);
}

QString Number(double Value)
{
    return QLocale::system().toString(Value, 'f', 2);
}

}  // namespace

double GrfUngenerateUnitFactor(double Typed)
{
    return Typed > 0 && std::isfinite(Typed) ? Typed : 1;
}

bool GrfPlaceFilePoint(const TYClass_GraphicPage& Page, double FX, double FY, double DelUnit, qint32& PX,
                       qint32& PY)
{
    PX = 0;
    PY = 0;
    const TYClass_ProjectionParams* p = Page.ProjectionParams();
    qint32 x = 0, y = 0;
    bool ok = false;
    if (p->UseProjection()) {
        const double wx = FX * DelUnit;
        const double wy = FY * DelUnit;
        ok = ProjectedValue(wx, p->WorldPosX(), p->ScaleX(), p->PaperPosX(), p->XDirectionRight(), x) &&
             ProjectedValue(wy, p->WorldPosY(), p->ScaleY(), p->PaperPosY(), p->YDirectionDown(), y);
        // The page's own rounding, now that the values are known to fit.
        if (ok) {
            x = Page.GetPX(wx);
            y = Page.GetPY(wy);
        }
    } else {
        // File units are centimetres.
        ok = PageValue(FX * 100, x) && PageValue(FY * 100, y);
    }
    if (!ok) return false;
    PX = x;
    PY = y;
    return true;
}

TDLG_GRF_ImportPoly::TDLG_GRF_ImportPoly(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_ImportPoly"));
    setWindowTitle(GetResString(kPolyCaption));
    setFixedSize(660, 440);
    auto button = [this](const char* Name, quint32 Text, int Left, int Top, int Width = 180) {
        auto* b = new TQuarvoButton(this);
        b->setObjectName(QLatin1String(Name));
        b->setText(GetResString(Text));
        b->setGeometry(Left, Top, Width, 28);
        return b;
    };
    auto label = [this](const char* Name, const QString& Text, int Left, int Top, int Width = 180) {
        auto* l = new TQuarvoLabel(this);
        l->setObjectName(QLatin1String(Name));
        l->setText(Text);
        l->setGeometry(Left, Top, Width, 18);
        return l;
    };
    BTLoadFile = button("BTLoadFile", 1705, 8, 8);
    LBFile = label("LBFile", GetResString(1708), 8, 44, 40);
    LBFileName = label("LBFileName", QString(), 48, 44, 140);
    LBFileName->setWordWrap(false);
    LBMinX = label("LBMinX", QString(), 8, 68);
    LBMaxX = label("LBMaxX", QString(), 8, 86);
    LBMinY = label("LBMinY", QString(), 8, 104);
    LBMaxY = label("LBMaxY", QString(), 8, 122);
    LBPolyC = label("LBPolyC", QString(), 8, 146);
    LBPntC = label("LBPntC", QString(), 8, 164);
    LBDel = label("LBDel", GetResString(1493), 8, 196, 60);
    REDel = new TQuarvoSpinEdit(this);
    REDel->setObjectName(QStringLiteral("REDel"));
    REDel->setGeometry(70, 194, 90, 22);
    REDel->SetSpinValueType(vtFloat);
    REDel->SetFloatDecimals(4);
    REDel->SetMinValue(-1e9);
    REDel->SetMaxValue(1e9);
    REDel->SetIncrement(1);
    REDel->SetValue(1);
    if (auto* line = REDel->findChild<QLineEdit*>())
        connect(line, &QLineEdit::textEdited, this, [this] { REDelChange(); });
    connect(REDel, &TQuarvoSpinEdit::ScaleValueChanged, this, [this] { REDelChange(); });
    LBDelUnit = label("LBDelUnit", QStringLiteral("cm"), 164, 196, 24);
    BTNewCalc = button("BTNewCalc", 1494, 8, 224);
    BTPrjSys = button("BTPrjSys", 1251, 8, 258);
    BTNimmPl = button("BTNimmPl", 1442, 8, 292);
    BTLayer = button("BTLayer", 1083, 8, 326);
    // Kept for the layout of the form; it has no action.
    BTLayer->setVisible(false);
    BTEnd = button("BTEnd", 1659, 8, 400, 88);
    BTHelp = button("BTHelp", 2684, 100, 400, 88);
    PBPreview = new TGrfPaintBox(this);
    PBPreview->setObjectName(QStringLiteral("PBPreview"));
    PBPreview->setGeometry(200, 8, 452, 424);
    PBPreview->OnPaint = [this](QPainter& Painter, QSize Box) {
        if (Graphic) DrawImportPreview(Painter, Box, *Graphic, PendingLines());
    };
    connect(BTLoadFile, &QPushButton::clicked, this, [this] { BTLoadFileClick(); });
    connect(BTNewCalc, &QPushButton::clicked, this, [this] { BTNewCalcClick(); });
    connect(BTPrjSys, &QPushButton::clicked, this, [this] { BTPrjSysClick(); });
    connect(BTNimmPl, &QPushButton::clicked, this, [this] { BTNimmPlClick(); });
    connect(BTEnd, &QPushButton::clicked, this, [this] { reject(); });
    connect(BTHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kPolyHelpTopic); });
    FInSetup = false;
}

TDLG_GRF_ImportPoly::~TDLG_GRF_ImportPoly() = default;

void TDLG_GRF_ImportPoly::Prepare(TYClass_Graphic* AGraphic)
{
    Graphic = AGraphic;
    WasImported = false;
    RefreshView();
}

bool TDLG_GRF_ImportPoly::HasPendingLines() const
{
    return NewPolys && NewPolys->Count() > 0;
}

std::vector<TYClass_GraphicElementar*> TDLG_GRF_ImportPoly::PendingLines() const
{
    std::vector<TYClass_GraphicElementar*> lines;
    // Lines that could not be placed are not shown.
    if (!NewPolys || UngResult.HasCoordErr) return lines;
    for (int i = 0; i < NewPolys->Count(); ++i)
        lines.push_back(NewPolys->ElementAt(i));
    return lines;
}

void TDLG_GRF_ImportPoly::Discard()
{
    NewPolys.reset();
    FileName.clear();
    UngResult = TYLU_UngResult();
}

void TDLG_GRF_ImportPoly::BTLoadFileClick()
{
    QString name;
    if (!ExecuteOpenDialog(GetResString(kPolyFileFilter), name, QStringLiteral("Ungenerate"))) return;
    LoadFile(name);
}

void TDLG_GRF_ImportPoly::LoadFile(const QString& AFileName)
{
    if (!Graphic) return;
    Discard();
    struct TRefresh {
        TDLG_GRF_ImportPoly* Dialog;
        ~TRefresh() { Dialog->RefreshView(); }
    } refresh{this};
    // Linked to the graphic (its page, its layers) but not among its elements.
    NewPolys = TY_Quarvo::CreateRuntime<TYClass_GraphicObjects>(Graphic);
    FileName = AFileName;
    try {
        // The graphic reads under the progress window (caption 1443, one
        // step a line, cancel allowed).
        Graphic->OBJECTS_LoadUngenerateLin(NewPolys.get(), AFileName, Graphic->ActLayer(), UngResult);
    } catch (...) {
        Discard();
        throw;
    }
    if (QuarvoActionCancelled()) {
        Discard();
        return;
    }
    PlacePolys();
    if (UngResult.OverMaxPP)
        ShowMessageDlgResFmt(kPolyTooManyPoints, {TY_Variant(qint32(kGrfUngenerateWarnPoints))}, mtWarning,
                             kPolyCaption);
}

void TDLG_GRF_ImportPoly::PlacePolys()
{
    UngResult.HasCoordErr = false;
    if (!Graphic || !NewPolys) return;
    const TYClass_GraphicPage& page = *Graphic->GraphicPage();
    for (int i = 0; i < NewPolys->Count() && !UngResult.HasCoordErr; ++i) {
        auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(NewPolys->ElementAt(i));
        if (!poly) continue;
        TYClass_PolyPoints* points = poly->PolyPoints();
        for (int k = 0; k < points->Count(); ++k) {
            TYClass_PolyPoint* p = points->PointAt(k);
            qint32 x = 0, y = 0;
            const bool placed = GrfPlaceFilePoint(page, p->RX(), p->RY(), DelUnit, x, y);
            p->SetX(x);
            p->SetY(y);
            if (!placed) {
                UngResult.HasCoordErr = true;
                break;
            }
        }
        if (!UngResult.HasCoordErr) poly->CalcDrawDC();
    }
    if (UngResult.HasCoordErr) ShowMessageDlgRes(kPolyInvalidCoordinates, kPolyCaption, mtInformation);
}

void TDLG_GRF_ImportPoly::REDelChange()
{
    if (FInSetup) return;
    double value = 0;
    if (!TryReadEditNumber(REDel->text(), value)) return;
    DelUnit = GrfUngenerateUnitFactor(value);
}

void TDLG_GRF_ImportPoly::BTNewCalcClick()
{
    PlacePolys();
    RefreshView();
}

void TDLG_GRF_ImportPoly::BTPrjSysClick()
{
    if (!Graphic) return;
    struct TRefresh {
        TDLG_GRF_ImportPoly* Dialog;
        ~TRefresh() { Dialog->RefreshView(); }
    } refresh{this};
    QuarvoPtr<TYClass_GraphicPage> copy = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    copy->AssignClass(Graphic->GraphicPage());
    if (!ExecuteProjectionSystemDlg(*copy, this)) return;
    Graphic->GraphicPage()->AssignClass(copy.get());
    Graphic->CalcAllWorldCoord();
    Graphic->IsBadGraph = true;
    PlacePolys();
}

void TDLG_GRF_ImportPoly::BTNimmPlClick()
{
    if (!Graphic || !HasPendingLines() || UngResult.HasCoordErr) return;
    TYClass_GraphicObjects* list = Graphic->GraphicObjects();
    while (NewPolys->Count() > 0) {
        TYClass_GraphicElementar* poly = NewPolys->ElementAt(0);
        if (poly && !UngResult.HasSignDefs)
            if (TYClass_Line* outline = poly->GetOutLine()) outline->SetColor(kPolyBlack);
        list->MoveCollectionItemFrom(NewPolys.get(), 0);
        if (poly) {
            poly->CalcWorldCoord();
            poly->SetExtention();
        }
    }
    NewPolys.reset();
    Graphic->IsBadGraph = true;
    WasImported = true;
    RefreshView();
}

bool TDLG_GRF_ImportPoly::CanClose()
{
    if (!HasPendingLines()) return true;
    return AskMessageDlgRes(kPolyNotAdded, kPolyCaption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) == mrYes;
}

void TDLG_GRF_ImportPoly::reject()
{
    // Close and Escape alike.
    if (!CanClose()) return;
    TQuarvoDlgForm::reject();
}

void TDLG_GRF_ImportPoly::RefreshView()
{
    const bool loaded = HasPendingLines();
    LBFileName->setText(FileName);
    LBFileName->setToolTip(FileName);
    const TYLU_UngResult& r = UngResult;
    const bool extent = loaded && r.PntC > 0;
    LBMinX->setText(QStringLiteral("Min-X: ") + (extent ? Number(r.MinX) : QString()));
    LBMaxX->setText(QStringLiteral("Max-X: ") + (extent ? Number(r.MaxX) : QString()));
    LBMinY->setText(QStringLiteral("Min-Y: ") + (extent ? Number(r.MinY) : QString()));
    LBMaxY->setText(QStringLiteral("Max-Y: ") + (extent ? Number(r.MaxY) : QString()));
    LBPolyC->setText(GetResString(1446) + QLatin1Char(' ') + QString::number(loaded ? r.PolyC : 0));
    LBPntC->setText(GrfLabelColon(GetResString(1447)) + QLatin1Char(' ') +
                    QString::number(loaded ? r.PntC : 0));
    BTNimmPl->setEnabled(loaded && !r.HasCoordErr);
    PBPreview->update();
}

bool ExecuteImportPolyDlg(TYClass_Graphic& Graphic, QWidget* Parent)
{
    TDLG_GRF_ImportPoly dlg(Parent ? Parent : QApplication::activeWindow());
    dlg.Prepare(&Graphic);
    dlg.MoveToParentCenter();
    dlg.exec();
    return dlg.Result();
}
