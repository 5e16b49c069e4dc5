// Graphics other subsystems build in code: the print frame an automation
// caller places on a cross section, and the one-map layout of the map tools.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "foundation/config/EXT_INIT.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/logs/section/TYClass_Section.h"

namespace {

// This name serves three purposes: it names the layer, it identifies the rectangle on a later
// call, and with " Top" and " Bottom" added it finds the two lines that bound the height. Changing
// it means that frames and lines already named this way are no longer found.
const QString kMethodSection = QStringLiteral("Method");
const QString kPrintFrameName = QStringLiteral("system print frame");
constexpr quint16 kFixedStyle = 32;
// The map layout creates its frame by this number, so this file does not need the frame's class;
// the cast to TYClass_GraphicGroup then checks what came back.
constexpr quint16 kSObjectFrameClassID = 137;
// The map layout's page orientation.
constexpr quint8 kMapLayoutLandscape = 9;

// The first top-level element of the type with exactly that name.
TYClass_GraphicElementar* NamedElement(const TY_Quarvo& List, quint16 Type, const QString& Name)
{
    // Elements inside groups are not searched, and entries that are not graphic elements are
    // passed over. The name comparison is case-sensitive, and with duplicates the first one wins.
    for (int i = 0; i < List.Count(); ++i)
        if (auto* e = dynamic_cast<TYClass_GraphicElementar*>(List.At(i)))
            if (e->ElementType() == Type && e->ElementName() == Name) return e;
    return nullptr;
}

}  // namespace

TYClass_GraphicElementar* TQuarvoGraphicOperations::COM_OpenGraphicFile(const TExtMemIniFile& Params)
{
    // The method name is compared without surrounding blanks and in any case. A missing key reads
    // as empty and fails too, and this return comes before anything in the document is changed.
    if (Params.ReadString(kMethodSection, QStringLiteral("Name"), QString())
            .trimmed()
            .compare(QLatin1String("ZoomCrossSection"), Qt::CaseInsensitive) != 0)
        return nullptr;
    FGraphic.GraphicLayers()->LayerNeeded(kPrintFrameName, true, true);
    const double x1 = Params.ReadFloat(kMethodSection, QStringLiteral("X1"), 0);
    const double y1 = Params.ReadFloat(kMethodSection, QStringLiteral("Y1"), 0);
    const double x2 = Params.ReadFloat(kMethodSection, QStringLiteral("X2"), 0);
    const double y2 = Params.ReadFloat(kMethodSection, QStringLiteral("Y2"), 0);
    // The frame spans the whole page width unless a section can place the points. Each edge is
    // decided on its own, so one point that cannot be placed leaves the other edge where the
    // section put it.
    qint32 left = 0;
    qint32 right = FGraphic.GetPageSizeX();
    if (auto* section = dynamic_cast<TYClass_Section*>(FGraphic.MasterCross())) {
        bool ok = false;
        const qint32 l = section->CalculatePaperX(x1, y1, ok);
        if (ok) left = l;
        const qint32 r = section->CalculatePaperX(x2, y2, ok);
        if (ok) right = r;
    }
    // A call without the key sets 1000 again, even if an earlier call had chosen another value.
    FGraphic.PrintFrameResolution = Params.ReadInteger(kMethodSection, QStringLiteral("Resolution"), 1000);
    const TY_Quarvo& list = *FGraphic.GraphicObjects();
    const TYClass_GraphicElementar* topLine =
        NamedElement(list, YLOT_DrawLine, kPrintFrameName + QStringLiteral(" Top"));
    const TYClass_GraphicElementar* bottomLine =
        NamedElement(list, YLOT_DrawLine, kPrintFrameName + QStringLiteral(" Bottom"));
    // A missing top line counts as 0 and a missing bottom line as the page height. With lines at
    // 300 and 2500 the height is 2200.
    const qint32 top = topLine ? topLine->GetBasic()->YPos() : 0;
    const qint32 height = (bottomLine ? bottomLine->GetBasic()->YPos() : FGraphic.GetPageSizeY()) - top;
    // An existing frame is only moved and resized, so repeated calls do not pile up rectangles.
    // Its layer, style and outline stay as they are, because those are set only on creation.
    TYClass_GraphicElementar* frame = NamedElement(list, YLOT_DrawRectangle, kPrintFrameName);
    if (frame) {
        frame->SetElementRectangle({left, top, right - left, height});
    } else {
        frame = FGraphic.OBJECTS_AddRectangle(nullptr, left, top, right - left, height, FGraphic.ActLayer(),
                                              nullptr);
        if (!frame) return nullptr;
        frame->RemoveStyle(kFixedStyle);
        if (TYClass_Line* outline = frame->GetOutLine()) {
            outline->SetColor(255);
            outline->SetWidthHMM(100);
        }
        // Without the name the next call would not find this rectangle and would add another.
        frame->GetBasic()->SetElementName(kPrintFrameName);
    }
    // The old selection is cleared first, then the frame is flagged and made the selected element,
    // and the notification comes last, when both agree.
    GraphicEditing(FGraphic).SetAllSelectionFlag(false);
    frame->GetBasic()->SetSelected(true);
    GraphicEditing(FGraphic).SetG4_SelectedElement(frame);
    GraphicEditing(FGraphic).G4_SelectionChangedToOne();
    return frame;
}

void TQuarvoGraphicOperations::RUZA_PrepareFormatLayout(qint32 Width, qint32 Height, bool Landscape,
                                                        const QString& AName, bool UseCurrentMapView)
{
    Q_UNUSED(UseCurrentMapView);
    GraphicEditing(FGraphic).SetNewPage(Width, Height);
    FGraphic.SetDescription(AName);
    auto* frame = dynamic_cast<TYClass_GraphicGroup*>(
        FGraphic.GraphicObjects()->AddClassToCollection(kSObjectFrameClassID));
    // By now the page size and the description are already changed; only the frame and its picture
    // are left out.
    if (!frame) return;
    frame->AfterInsert(Width, Height, 0, FGraphic.ActLayer());
    auto* picture = frame->GroupObjects()->AddClassToCollection<TYClass_DrawVarPicture>();
    // A margin of 200 on all four sides: a page of 3000 by 2000 gives a picture at 200, 200 of
    // 2600 by 1600. Width and Height have to be above 400 for the picture to have any size.
    picture->SetElementPosition(200, 200, Width - 400, Height - 400);
    picture->GetBasic()->SetLayer(FGraphic.ActLayer());
    TYClass_PictureDataSource* source = picture->Picture()->PictureDataSource();
    source->SetPictureType(gpt_adc);
    source->SetVarPictureSource(gvps_adc);
    source->SetPictureSourceMacro(QStringLiteral("Map"));
    if (TY_Quarvo* mapLayout = picture->GetRUZAMapLayout())
        mapLayout->SetPVBoolean(kMapLayoutLandscape, Landscape);
    // The one map frame of the sheet (none while the map library is absent).
    picture->RUZA_AddSingleFrame();
    // Comes last so that the calculation covers the frame, the picture and its map settings
    // together.
    FGraphic.CalcAllDraw();
}
