/*
 * Builds the ruler out of drawing elements (frame, caption, texts, separators) that the owning
 * graphic creates from the settings, and draws them. DRAW_GetElementList makes the elements, while
 * DrawToDevice keeps the finished list in FDrawn together with the values it was made from and
 * makes it again only when one of them differs. FLastTextHeight carries the line height from a
 * call with a world system to later calls without one. BuildParameterTree is separate from the
 * drawing and offers the location's fields and the calculated distances for use in the texts.
 */
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/TYClass_DrawElementList.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

QUARVO_CLASS_IMPL(TYClass_DrawSectionObjectInfo)
QUARVO_ITEMS_IMPL(TYClass_DrawSectionObjectInfo)

void TYClass_DrawSectionObjectInfo::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(YLOT_DrawSectionObjectInfo);
}

void TYClass_DrawSectionObjectInfo::InitRuntime()
{
    inherited::InitRuntime();
    FLastTextHeight = 0;
    // DrawToDevice uses its own element list only while this flag is set, and otherwise leaves the
    // drawing to the base class.
    Runtime.CalcOK = true;
}

void TYClass_DrawSectionObjectInfo::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The ident is set here as well as in InitProperties, so an element read from storage ends up
    // with the same one as a new element.
    if (TYClass_GraphicBasic* b = GetBasic()) b->SetIdent(YLOT_DrawSectionObjectInfo);
}

QString TYClass_DrawSectionObjectInfo::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? GetObjName() : name;
}

QString TYClass_DrawSectionObjectInfo::GetObjName() const
{
    return GetResString(8837);
}

void TYClass_DrawSectionObjectInfo::DoneRuntime()
{
    // Drops the kept list and the settings copy before the base class ends its run time; the next
    // drawing starts with an empty FDrawn and makes both again.
    FDrawn = TDrawnList();
    inherited::DoneRuntime();
}

void TYClass_DrawSectionObjectInfo::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                                 const TWO_System& World, TYL_DrawOptions DrawOpt)
{
    IQuarvoGraphic* graphic = GetGraphic();
    // The list needs a TY_Quarvo as its parent, but GetGraphic gives an interface. The cast also
    // yields null when there is no graphic, so the one test of owner covers both cases.
    auto* owner = dynamic_cast<TY_Quarvo*>(graphic);
    if (!Runtime.CalcOK || !owner) {
        inherited::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    const TYClass_GraphicBasic* b = Basic();
    TYClass_SectionObjectInfo* settings = SectionObjectInfo();
    const quint8 layer = ElementLayer();
    // The world system affects the list only through this height. Comparing the height is
    // therefore enough to tell whether a list made for another page or destination still fits.
    const qint32 height = GetLineHighWorld(*settings->ObjectsFont(), World);
    TDrawnList& d = FDrawn;
    // The order of the tests matters: a missing list or settings copy ends the comparison before
    // it is used. The graphic is compared by address only and never reached through the kept
    // pointer, which may be out of date.
    const bool same = d.List && d.Graphic == owner && d.XPos == b->XPos() && d.YPos == b->YPos() &&
                      d.XWide == b->XWide() && d.YWide == b->YWide() && d.Layer == layer &&
                      d.TextHeight == height && d.Settings &&
                      d.Settings->Compare_ClassIdenticalWith(settings);
    // The list hangs below the graphic only while it is made and drawn, so
    // that its elements find their document; kept, it refers to none, as
    // the ruler may outlive its graphic (taken out of it).
    struct THang {
        // A reference to the member, not a copy: when the list is replaced further down, the
        // destructor still detaches the list that is current at the end, also when an exception
        // leaves the method.
        QuarvoPtr<TY_Quarvo>& List;
        ~THang()
        {
            if (List) List->ParentQuarvo = nullptr;
        }
    } hang{d.List};
    if (!same) {
        // Emptying the record first means a failure while the list is being made leaves no graphic
        // or settings recorded. The next drawing then finds a difference and starts over instead
        // of showing a half-filled list.
        d = TDrawnList();
        d.List = TY_Quarvo::CreateRoot(TYClass_DrawElementList::QClass);
        d.List->ParentQuarvo = owner;
        DRAW_GetElementList(d.List.get(), World, layer);
        d.Graphic = owner;
        d.XPos = b->XPos();
        d.YPos = b->YPos();
        d.XWide = b->XWide();
        d.YWide = b->YWide();
        d.Layer = layer;
        d.TextHeight = height;
        // A copy is needed because the settings are edited in place; comparing the object with
        // itself would never show a change.
        d.Settings = settings->CreateRootClassCopy();
    }
    // A reused list lost its parent at the end of the last drawing and gets it back here; for a
    // new list this repeats the value.
    d.List->ParentQuarvo = owner;
    DRAW_RenderElementList(d.List.get(), DrawDC, ParentClass, World, DrawOpt);
}

void TYClass_DrawSectionObjectInfo::CalcDraw(TQuarvoDC& CalcDC)
{
    inherited::CalcDraw(CalcDC);
    Runtime.CalcOK = true;
}

void TYClass_DrawSectionObjectInfo::DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World,
                                                        quint8 Layer)
{
    // The address of a reference is never null, so this way in always refreshes FLastTextHeight.
    DRAW_GetElementList(ElementList, &World, Layer);
}

void TYClass_DrawSectionObjectInfo::DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System* World,
                                                        quint8 Layer)
{
    IQuarvoGraphic* graphic = GetGraphic();
    if (!graphic || !ElementList) return;
    const TYClass_GraphicBasic* b = Basic();
    TYClass_SectionObjectInfo* settings = SectionObjectInfo();
    const TYClass_SectionObjectInfoOptions* options = settings->SectionObjectInfoOptions();
    TYClass_Font* font = settings->ObjectsFont();
    const TYClass_SignOutLine* frame = settings->FrameStyle();
    graphic->OBJECTS_AddRectangle(ElementList, b->XPos(), b->YPos(), b->XWide(), b->YWide(), Layer, frame);
    if (World) FLastTextHeight = GetLineHighWorld(*font, *World);
    // Centres the text row in the band. With YPos 100, YWide 60 and a line height of 20 the row is
    // at 100 + 40 / 2 = 120. With YWide 10 it is at 100 - 10 / 2 = 95, so a text higher than the
    // band stands out equally on both sides. The sum is made in 64 bits and clamped, as the 32-bit
    // values could overflow.
    const qint32 row = Clamp32(qint64(b->YPos()) + (qint64(b->YWide()) - FLastTextHeight) / 2);
    // Texts are measured as on the screen, whatever the destination.
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    graphic->OBJECTS_AddText(ElementList, Clamp32(qint64(b->XPos()) + 10), row, Layer, options->TextCaption(),
                             quint16(TA_LEFT | TA_TOP), font, *dc);
    const bool between = options->TextPositionType() == spoitp_BetweenObjects;
    const TYClass_SectionObjectTexts* texts = settings->SectionObjectTexts();
    for (int i = 0; i < texts->Count(); ++i) {
        const auto* item = texts->At<TYClass_SectionObjectText>(i);
        const qint32 position = item->ObjectPosition();
        // An empty text adds no text element, but its location still gets a separator in the
        // between style.
        if (!item->ObjectText().isEmpty()) {
            qint64 x = position;
            // Moves the text to the middle of the gap to the next location: positions 100 and 300
            // give 100 + 200 / 2 = 200. The last text has no next location and stays centred at
            // its own position.
            if (between && i + 1 < texts->Count())
                x += (qint64(texts->At<TYClass_SectionObjectText>(i + 1)->ObjectPosition()) - position) / 2;
            graphic->OBJECTS_AddText(ElementList, Clamp32(x), row, Layer, item->ObjectText(),
                                     quint16(TA_CENTER | TA_TOP), font, *dc);
        }
        // The separators stand at every location, also the last one, which
        // has no distance to show.
        if (between)
            graphic->OBJECTS_AddLine(ElementList, position, b->YPos(), 0, b->YWide(), Layer,
                                     frame->OutLine());
    }
}

qint32 TYClass_DrawSectionObjectInfo::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg,
                                                   double& ObjYEnd)
{
    Q_UNUSED(AUserWide);
    ObjXWide = 20;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return ObjXWide;
}

bool TYClass_DrawSectionObjectInfo::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID,
                                                       QString& InfoHint, TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    Q_UNUSED(InfoHint);
    TYClass_LoadedQuarvoObject* loaded = DATA_GetElementOrDBQuarvoObject();
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // Without a loaded location the tree stays as it is, without the calculated distances too, and
    // the call still reports true.
    if (!object || !Tree) return true;
    for (TYClass_TableStructure* structure : object->ObjectTypeCoreStructures(1)) {
        const QString descriptor = structure->GetDescription()->Tab_Desc();
        TYClass_QuarvoTreeNode* node = Tree->AddNameDescriptorNode(
            nullptr, structure->GetDescription()->DisplayNameCLDefault(), descriptor, 25, nullptr);
        // The descriptor given to the table's node is passed on here as well, so the object's
        // parameters are built for that same table and below its node.
        object->TRANSLATE_BuildParameters(Tree, node, descriptor, false);
    }
    // The section supplies these for each location (calculated variables
    // 74, 78 and 80).
    TYClass_QuarvoTreeNode* node =
        Tree->AddNameDescriptorNode(nullptr, 3308u, QStringLiteral("CALCPARS"), 46, nullptr);
    Tree->AddNameDescriptorNode(node, 8838u, QStringLiteral("%Distance"), 110, nullptr);
    Tree->AddNameDescriptorNode(node, 3202u, QStringLiteral("%ObjectDistance"), 110, nullptr);
    Tree->AddNameDescriptorNode(node, 6130u, QStringLiteral("%ProjectionDistance"), 110, nullptr);
    return true;
}
