/*
 * Turns a file of 3D points into one polyline along the graphic's master cross section and keeps
 * it in FPending until a button hands it, or a symbol for each of its points, to the graphic.
 * Prepare has to run first, since LoadFile does nothing without a graphic and a pending list. Both
 * previews read the shared state when they paint: FPending and UngResult for the page,
 * WorldPoints3D for the section. A failed or cancelled load goes through Discard, and a successful
 * add empties the same state, which disables the buttons again.
 */
#include "ui/graphics/frames/DLG_GRF_ImportGOK.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/graphics/frames/GrfPagePreview.h"

#include <QApplication>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
constexpr quint32 kGokCaption = 1496;
constexpr quint32 kGokNoValidPoints = 1499;
constexpr quint32 kGokCoordinateSystemsHint = 10518;
constexpr TGrfUngenerateTexts kGokTexts{kGokCaption, 1498, 1713, 3490};
constexpr quint16 kGokDrawSymbolClassID = 145;
constexpr quint16 kGokFixedStyle = 32;
// In tenths of a millimetre, so 50 gives a symbol 5 mm wide.
constexpr qint32 kGokAnchorSize = 50;
constexpr quint32 kGokRed = 255;
constexpr quint32 kGokBlack = 0;

// A preview coordinate; one that cannot be computed goes to the largest integer.
int PreviewValue(double Value)
{
    // The test comes before the cast because converting NaN or a double outside the int range is
    // undefined in C++. Values far below the range also end at the largest integer, so -1e12 gives
    // 2147483647.
    if (!std::isfinite(Value) || Value > std::numeric_limits<int>::max() ||
        Value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    return int(Value);
}

}  // namespace

void DrawSectionPreview(QPainter& Painter, QSize Box, TYClass_Graphic& Graphic,
                        const TYClass_WorldPoints3D* Points)
{
    Painter.fillRect(QRect(QPoint(0, 0), Box), Qt::white);
    auto* section = dynamic_cast<TYClass_Section*>(Graphic.MasterCross());
    // Without a section, or with an empty one, the box stays plain white.
    if (!section || section->SectionPoints()->Count() == 0) return;
    double minR = 0, minH = 0, maxH = 0, maxR = 0;
    if (!section->SectionPoints()->GetMaxLineKoord(minR, minH, maxH, maxR)) return;
    // MinR, MaxR along the line's x, MinH, MaxH its y.
    const double scale = std::max((maxR - minR) / std::max(Box.width() - 20, 1),
                                  (maxH - minH) / std::max(Box.height() - 20, 1));
    const double s = scale > 0 ? scale : 1;
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(Qt::NoBrush);
    // The frame leaves 5 pixels around the drawn line: at a length of 864 and scale 2 the line
    // runs from 10 to 442 and the frame from 5 to 447.
    Painter.drawRect(QRect(
        QPoint(5, 5), QPoint(PreviewValue((maxR - minR) / s + 15), PreviewValue((maxH - minH) / s + 15))));
    // PapX and PapY are read below as pixel positions at this scale, so this call has to come
    // before the loop.
    section->CalcMapObjectsCoords(s, maxH, minH, minR);
    Painter.setPen(QPen(Qt::blue, 1));
    const TYClass_SectionPoints* line = section->SectionPoints();
    QPolygon blue;
    for (int i = 0; i < line->Count(); ++i)
        if (const TYClass_SectionPoint* p = line->PointAt(i))
            blue << QPoint(PreviewValue(double(p->PapX) + 10), PreviewValue(double(p->PapY) + 10));
    Painter.drawPolyline(blue);
    if (Points && Points->Count() > 0) {
        Painter.setPen(QPen(Qt::red, 1));
        QPolygon red;
        // X is taken along the section line and Y as height. Pixels count downwards, so the height
        // is subtracted from maxH: with maxH 73, Y 33 and scale 2 the point lands at 20 + 10 = 30.
        for (int i = 0; i < Points->Count(); ++i)
            if (const TYClass_WorldPoint3D* p = Points->Point(i))
                red << QPoint(PreviewValue((p->X() - minR) / s + 10), PreviewValue((maxH - p->Y()) / s + 10));
        Painter.drawPolyline(red);
    }
    Painter.setPen(QPen(Qt::black, 1));
}

TDLG_GRF_ImportGOK::TDLG_GRF_ImportGOK(QWidget* Parent) : TDLG_GRF_UngenerateImport(kGokTexts, Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_ImportGOK"));
    setFixedSize(660, 520);
    AddFileLabels(146);
    BTNimmPl = AddButton("BTNimmPl", 1497, 8, 180);
    BtNummPt = AddButton("BtNummPt", 3328, 8, 214);
    AddFootButtons(484);
    PBPreview = new TGrfPaintBox(this);
    PBPreview->setObjectName(QStringLiteral("PBPreview"));
    PBPreview->setGeometry(200, 8, 452, 330);
    // Graphic is looked up at paint time, because the dialog is constructed before Prepare
    // supplies one.
    PBPreview->OnPaint = [this](QPainter& Painter, QSize Box) {
        if (!Graphic) return;
        std::vector<TYClass_GraphicElementar*> lines;
        if (HasPendingLine() && !UngResult.HasCoordErr) lines.push_back(NewPoly());
        DrawImportPreview(Painter, Box, *Graphic, lines);
    };
    PBMonLine = new TGrfPaintBox(this);
    PBMonLine->setObjectName(QStringLiteral("MonLine"));
    PBMonLine->setGeometry(200, 346, 452, 166);
    PBMonLine->OnPaint = [this](QPainter& Painter, QSize Box) {
        if (Graphic) DrawSectionPreview(Painter, Box, *Graphic, WorldPoints3D.get());
    };
    connect(BTNimmPl, &QPushButton::clicked, this, [this] { BTNimmPlClick(); });
    connect(BtNummPt, &QPushButton::clicked, this, [this] { BtNummPtClick(); });
}

TDLG_GRF_ImportGOK::~TDLG_GRF_ImportGOK() = default;

void TDLG_GRF_ImportGOK::Prepare(TYClass_Graphic* AGraphic)
{
    // Set before the base call, so that if the base refreshes the view, HasPendingLine already
    // answers from the new list. A null graphic leaves no list, which LoadFile and NewPoly both
    // check.
    FPending = AGraphic ? TY_Quarvo::CreateRuntime<TYClass_GraphicObjects>(AGraphic) : nullptr;
    TDLG_GRF_UngenerateImport::Prepare(AGraphic);
}

// The pointer is borrowed from FPending. It is null when there is no list, when the list is empty
// or when its first element is not a polyline.
TYClass_DrawPolyLine* TDLG_GRF_ImportGOK::NewPoly() const
{
    return FPending && FPending->Count() > 0 ? dynamic_cast<TYClass_DrawPolyLine*>(FPending->ElementAt(0))
                                             : nullptr;
}

bool TDLG_GRF_ImportGOK::HasPendingLine() const
{
    return NewPoly() != nullptr;
}

void TDLG_GRF_ImportGOK::Discard()
{
    WorldPoints3D.reset();
    // The list is emptied but kept, because LoadFile needs it again and only Prepare creates it.
    if (FPending) FPending->FreeAll();
    ForgetFile();
}

void TDLG_GRF_ImportGOK::LoadFile(const QString& AFileName)
{
    if (!Graphic || !FPending) return;
    // Comes before FileName is set, since Discard also forgets the file.
    Discard();
    // Updates the dialog when the function is left, so the early returns and the rethrown errors
    // below need no refresh of their own.
    TRefreshOnExit refresh{this};
    FileName = AFileName;
    WorldPoints3D = TY_Quarvo::CreateRoot<TYClass_WorldPoints3D>();
    bool cancelled = false;
    try {
        TQuarvoActionScope progress(true, kGokCaption, 1000, ydaOpt_AllowCancel);
        WorldPoints3D->LoadFromUngenerateTin(AFileName, UngResult);
        // Asked while the progress scope is still open and kept in a variable, because the scope
        // ends with this block.
        cancelled = QuarvoActionCancelled();
    } catch (...) {
        Discard();
        throw;
    }
    if (cancelled) {
        Discard();
        return;
    }
    // The polyline is created inside FPending, so Discard also frees it in the failure paths
    // below.
    auto* poly =
        dynamic_cast<TYClass_DrawPolyLine*>(FPending->AddClassToCollection(TYClass_DrawPolyLine::QClass));
    if (!poly) {
        Discard();
        return;
    }
    poly->SetBasicProperties(0, 0, 0, 0, Graphic->ActLayer());
    poly->AddStyle(kGokFixedStyle);
    poly->GetOutLine()->SetColor(kGokRed);
    auto* section = dynamic_cast<TYClass_Section*>(Graphic->MasterCross());
    bool built = false;
    try {
        // Fills the polyline's points from the world points. A graphic without a master cross
        // section skips the call and ends in the same message as a false result.
        built = section && section->LoadTin(*Graphic->GraphicPage()->ProjectionParams(), *WorldPoints3D,
                                            *poly->PolyPoints());
    } catch (...) {
        Discard();
        throw;
    }
    if (!built) {
        // Runs before the message is shown, so a repaint behind the message box does not find an
        // unfinished line.
        Discard();
        ShowMessageDlg(GetResString(kGokNoValidPoints) + QLatin1Char(' ') +
                           GetResString(kGokCoordinateSystemsHint),
                       GetResString(kGokCaption), mtInformation);
        return;
    }
    // Both calculations work on the polyline's points and so wait until LoadTin has filled them.
    poly->SetExtention();
    poly->CalcDrawDC();
    WarnOverMaxPoints();
}

void TDLG_GRF_ImportGOK::BTNimmPlClick()
{
    TYClass_DrawPolyLine* poly = NewPoly();
    if (!Graphic || !poly || UngResult.HasCoordErr) return;
    // The red marked a line that was still waiting; in the graphic it is black.
    poly->GetOutLine()->SetColor(kGokBlack);
    TYClass_GraphicObjects* list = Graphic->GraphicObjects();
    // Moves the element itself, not a copy, so poly stays usable afterwards. FPending is empty
    // from here on, which disables both buttons and ends the question on closing.
    list->MoveCollectionItemFrom(FPending.get(), 0);
    poly->CalcDrawDC();
    poly->CalcWorldCoord();
    list->SetSortIDsByOrder();
    WorldPoints3D.reset();
    Graphic->IsBadGraph = true;
    WasImported = true;
    RefreshView();
}

void TDLG_GRF_ImportGOK::BtNummPtClick()
{
    TYClass_DrawPolyLine* poly = NewPoly();
    if (!Graphic || !poly || UngResult.HasCoordErr) return;
    TYClass_GraphicObjects* list = Graphic->GraphicObjects();
    const TYClass_PolyPoints* points = poly->PolyPoints();
    // The points belong to the pending polyline, so FPending may be emptied only after this loop.
    // A boundary of 12 points asks for 12 symbols, each created directly in the graphic's list.
    for (int i = 0; i < points->Count(); ++i) {
        const TYClass_PolyPoint* p = points->PointAt(i);
        auto* symbol =
            dynamic_cast<TYClass_GraphicElementar*>(list->AddClassToCollection(kGokDrawSymbolClassID));
        // A symbol that cannot be created is skipped and the remaining points are still handled.
        if (!symbol) continue;
        symbol->SetBasicProperties(p->X(), p->Y(), kGokAnchorSize, kGokAnchorSize, Graphic->ActLayer());
        symbol->AddStyle(kGokFixedStyle);
        symbol->CalcDrawDC();
        symbol->CalcWorldCoord();
    }
    // The boundary itself goes with the points.
    FPending->FreeAll();
    WorldPoints3D.reset();
    Graphic->IsBadGraph = true;
    WasImported = true;
    RefreshView();
}

void TDLG_GRF_ImportGOK::RefreshView()
{
    TDLG_GRF_UngenerateImport::RefreshView();
    // The same condition the two click handlers test; they repeat it because they are public and
    // can be called without the buttons.
    const bool addable = HasPendingLine() && !UngResult.HasCoordErr;
    BTNimmPl->setEnabled(addable);
    BtNummPt->setEnabled(addable);
    PBPreview->update();
    PBMonLine->update();
}

bool ExecuteImportGOKDlg(TYClass_Graphic& Graphic, QWidget* Parent)
{
    TDLG_GRF_ImportGOK dlg(Parent ? Parent : QApplication::activeWindow());
    return ExecuteUngenerateImportDlg(dlg, Graphic);
}
