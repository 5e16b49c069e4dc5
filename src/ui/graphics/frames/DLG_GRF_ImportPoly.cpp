/*
 * Reads polylines from a file into the separate list NewPolys, computes their page positions,
 * previews them and moves them into the graphic on command. Every point carries its file values,
 * from which PlacePolys works out the page values, so a new unit factor or projection needs no
 * second reading of the file. UngResult.HasCoordErr links the steps: PlacePolys sets it, and while
 * it is set the preview shows no lines and the add command is refused.
 */
#include "ui/graphics/frames/DLG_GRF_ImportPoly.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/DLG_GRF_ProjectionSystem.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/GrfPagePreview.h"

#include <QApplication>

#include <cmath>
#include <limits>

namespace {
constexpr quint32 kPolyCaption = 1443;
constexpr quint32 kPolyInvalidCoordinates = 1445;
constexpr TGrfUngenerateTexts kPolyTexts{kPolyCaption, 1448, 1714, 3486};
constexpr quint32 kPolyBlack = 0;

// A page value of 32 bits, or false.
bool PageValue(double Value, qint32& Page)
{
    // Rounding comes before the range test, so 2147483647.4 still fits as 2147483647. On failure
    // Page keeps its old value.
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
    // World 1500 with WorldPos 1000 and Scale 2.5 gives d = 200; with PaperPos 100 the result is
    // 300 forward and -100 backward. A scale of 0 leaves d at 0, which puts the point on PaperPos.
    if (Scale != 0 && !PageValue((World - WorldPos) / Scale, d)) return false;
    // Added as doubles, because two large 32-bit values could overflow: 2000000000 + 2000000000 is
    // refused here and does not wrap.
    return PageValue(Forward ? double(PaperPos) + d : double(PaperPos) - d, Page);
}

}  // namespace

double GrfUngenerateUnitFactor(double Typed)
{
    // NaN fails the first comparison and infinity the second, so both give 1, as do 0 and -5. A
    // factor of 0.01 is kept.
    return Typed > 0 && std::isfinite(Typed) ? Typed : 1;
}

bool GrfPlaceFilePoint(const TYClass_GraphicPage& Page, double FX, double FY, double DelUnit, qint32& PX,
                       qint32& PY)
{
    PX = 0;
    PY = 0;
    const TYClass_ProjectionParams* p = Page.ProjectionParams();
    // Results are collected in locals, so a point whose x fits but whose y does not leaves PX and
    // PY both at 0.
    qint32 x = 0, y = 0;
    bool ok = false;
    // DelUnit counts only with a projection. Without one, 21 in the file becomes 2100, the width
    // of an A4 page in tenths of a millimetre, whatever factor is typed.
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

TDLG_GRF_ImportPoly::TDLG_GRF_ImportPoly(QWidget* Parent) : TDLG_GRF_UngenerateImport(kPolyTexts, Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_ImportPoly"));
    setFixedSize(660, 440);
    AddFileLabels(164);
    LBPolyC = AddLabel("LBPolyC", QString(), 8, 146);
    LBDel = AddLabel("LBDel", GetResString(1493), 8, 196, 60);
    REDel = GrfSpin(this, "REDel", 70, 194, 90, 4, -1e9, 1e9, 1);
    // Matches the initial value of DelUnit, so the field and the factor agree before the first
    // edit.
    REDel->SetValue(1);
    GrfOnSpinEdited(REDel, this, [this] { REDelChange(); });
    LBDelUnit = AddLabel("LBDelUnit", QStringLiteral("cm"), 164, 196, 24);
    BTNewCalc = AddButton("BTNewCalc", 1494, 8, 224);
    BTPrjSys = AddButton("BTPrjSys", 1251, 8, 258);
    BTNimmPl = AddButton("BTNimmPl", 1442, 8, 292);
    BTLayer = AddButton("BTLayer", 1083, 8, 326);
    // Kept for the layout of the form; it has no action.
    BTLayer->setVisible(false);
    AddFootButtons(400);
    PBPreview = new TGrfPaintBox(this);
    PBPreview->setObjectName(QStringLiteral("PBPreview"));
    PBPreview->setGeometry(200, 8, 452, 424);
    PBPreview->OnPaint = [this](QPainter& Painter, QSize Box) {
        if (Graphic) DrawImportPreview(Painter, Box, *Graphic, PendingLines());
    };
    connect(BTNewCalc, &QPushButton::clicked, this, [this] { BTNewCalcClick(); });
    connect(BTPrjSys, &QPushButton::clicked, this, [this] { BTPrjSysClick(); });
    connect(BTNimmPl, &QPushButton::clicked, this, [this] { BTNimmPlClick(); });
    // Until this point REDelChange returns at once, so a signal raised while the controls are
    // being built cannot change DelUnit.
    FInSetup = false;
}

TDLG_GRF_ImportPoly::~TDLG_GRF_ImportPoly() = default;

bool TDLG_GRF_ImportPoly::HasPendingLines() const
{
    return NewPolys && NewPolys->Count() > 0;
}

// The pointers are borrowed from NewPolys and do not survive a Discard, so the list is fetched
// anew for each paint.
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
    // The whole list goes, not just its contents; LoadFile creates a new one for the next file.
    NewPolys.reset();
    ForgetFile();
}

void TDLG_GRF_ImportPoly::LoadFile(const QString& AFileName)
{
    if (!Graphic) return;
    Discard();
    TRefreshOnExit refresh{this};
    // Linked to the graphic (its page, its layers) but not among its elements.
    NewPolys = TY_Quarvo::CreateRuntime<TYClass_GraphicObjects>(Graphic);
    // Set after Discard, which would forget the name again.
    FileName = AFileName;
    try {
        // The graphic reads under the progress window (caption 1443, one
        // step a line, cancel allowed).
        Graphic->OBJECTS_LoadUngenerateLin(NewPolys.get(), AFileName, Graphic->ActLayer(), UngResult);
    } catch (...) {
        Discard();
        throw;
    }
    // The reader can return normally after a cancel with part of the lines in the list, so this is
    // checked before anything is placed or warned about.
    if (QuarvoActionCancelled()) {
        Discard();
        return;
    }
    PlacePolys();
    WarnOverMaxPoints();
}

void TDLG_GRF_ImportPoly::PlacePolys()
{
    // Cleared first, so a placement that failed can succeed after the factor or the projection has
    // changed.
    UngResult.HasCoordErr = false;
    if (!Graphic || !NewPolys) return;
    const TYClass_GraphicPage& page = *Graphic->GraphicPage();
    // Stops at the first polyline with a bad point. If that is the second of three, the first is
    // fully placed, the second partly and the third keeps its earlier page values; PendingLines
    // then returns none of them.
    for (int i = 0; i < NewPolys->Count() && !UngResult.HasCoordErr; ++i) {
        auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(NewPolys->ElementAt(i));
        if (!poly) continue;
        TYClass_PolyPoints* points = poly->PolyPoints();
        for (int k = 0; k < points->Count(); ++k) {
            TYClass_PolyPoint* p = points->PointAt(k);
            qint32 x = 0, y = 0;
            const bool placed = GrfPlaceFilePoint(page, p->RX(), p->RY(), DelUnit, x, y);
            // Stored even when the placement failed, in which case x and y are both 0.
            p->SetX(x);
            p->SetY(y);
            if (!placed) {
                UngResult.HasCoordErr = true;
                // Leaves just the inner loop; the flag ends the outer one.
                break;
            }
        }
        if (!UngResult.HasCoordErr) poly->CalcDrawDC();
    }
    // Shown after the loops, so one placement gives at most one message.
    if (UngResult.HasCoordErr) ShowMessageDlgRes(kPolyInvalidCoordinates, kPolyCaption, mtInformation);
}

void TDLG_GRF_ImportPoly::REDelChange()
{
    if (FInSetup) return;
    double value = 0;
    // Text that does not read as a number leaves the last factor in force. A new factor moves
    // nothing by itself; the lines follow at the next PlacePolys.
    if (!TryReadEditNumber(REDel->text(), value)) return;
    DelUnit = GrfUngenerateUnitFactor(value);
}

void TDLG_GRF_ImportPoly::BTNewCalcClick()
{
    // PlacePolys does not update the dialog, hence the refresh after it, which also sets the add
    // button by the new error state.
    PlacePolys();
    RefreshView();
}

void TDLG_GRF_ImportPoly::BTPrjSysClick()
{
    if (!Graphic) return;
    TRefreshOnExit refresh{this};
    // The dialog edits this copy, so leaving it without OK keeps the graphic's page as it was.
    QuarvoPtr<TYClass_GraphicPage> copy = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    copy->AssignClass(Graphic->GraphicPage());
    if (!ExecuteProjectionSystemDlg(*copy, this)) return;
    Graphic->GraphicPage()->AssignClass(copy.get());
    // Elements already in the graphic get new world coordinates from the changed page. The waiting
    // polylines go the other way: PlacePolys below computes their page positions from the file
    // values.
    Graphic->CalcAllWorldCoord();
    Graphic->IsBadGraph = true;
    PlacePolys();
}

void TDLG_GRF_ImportPoly::BTNimmPlClick()
{
    if (!Graphic || !HasPendingLines() || UngResult.HasCoordErr) return;
    TYClass_GraphicObjects* list = Graphic->GraphicObjects();
    // Each move shortens NewPolys by one, so index 0 is the next line until the list is empty.
    while (NewPolys->Count() > 0) {
        TYClass_GraphicElementar* poly = NewPolys->ElementAt(0);
        // Lines read with sign definitions keep the colour they came with.
        if (poly && !UngResult.HasSignDefs)
            if (TYClass_Line* outline = poly->GetOutLine()) outline->SetColor(kPolyBlack);
        list->MoveCollectionItemFrom(NewPolys.get(), 0);
        if (poly) {
            // Calculated after the move, when the polyline already belongs to the graphic's own
            // list.
            poly->CalcWorldCoord();
            poly->SetExtention();
        }
    }
    NewPolys.reset();
    Graphic->IsBadGraph = true;
    WasImported = true;
    RefreshView();
}

void TDLG_GRF_ImportPoly::RefreshView()
{
    TDLG_GRF_UngenerateImport::RefreshView();
    const bool loaded = HasPendingLines();
    // UngResult still holds the count of the last file after its lines were added, so the label
    // shows 0 once nothing is waiting.
    LBPolyC->setText(GetResString(1446) + QLatin1Char(' ') + QString::number(loaded ? UngResult.PolyC : 0));
    BTNimmPl->setEnabled(loaded && !UngResult.HasCoordErr);
    PBPreview->update();
}

bool ExecuteImportPolyDlg(TYClass_Graphic& Graphic, QWidget* Parent)
{
    // Without a parent the active window is used, so the dialog still opens over the window the
    // user is working in.
    TDLG_GRF_ImportPoly dlg(Parent ? Parent : QApplication::activeWindow());
    return ExecuteUngenerateImportDlg(dlg, Graphic);
}
