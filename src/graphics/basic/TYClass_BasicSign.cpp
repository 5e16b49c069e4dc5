/*
 * Gives signs, symbols and their collections their properties and defaults, and turns one symbol
 * into lines of clear-text CGM. A sign keeps two sets of draw-command lists, which are topped up
 * to three lists after creation or loading, so that GetCommands can address a variant by its
 * index. For the export, CreateCGM writes the fixed frame and walks the outline list and then the
 * fill list, handing each command to AppendCgmCommand. That helper scales the points through one
 * shared TWO_System and appends zero or more lines to the caller's list.
 */
#include "graphics/basic/TYClass_BasicSign.h"

#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TWO_System.h"

#include <cstdlib>

QUARVO_CLASS_IMPL(TYClass_BasicSign)
QUARVO_ITEMS_IMPL(TYClass_BasicSign)
QUARVO_CLASS_IMPL(TYClass_BasicSigns)
QUARVO_ITEMS_IMPL(TYClass_BasicSigns)
QUARVO_CLASS_IMPL(TYClass_BasicSymbol)
QUARVO_ITEMS_IMPL(TYClass_BasicSymbol)
QUARVO_CLASS_IMPL(TYClass_BasicSymbols)
QUARVO_ITEMS_IMPL(TYClass_BasicSymbols)

// ---- Basic sign ------------------------------------------------------------------------------

void TYClass_BasicSign::InitProperties()
{
    inherited::InitProperties();
    // The numbers passed to Created are the item numbers of TYClass_BasicSign_ITEMS: 4 is
    // SignHWide, 5 is SignVWide and 6 is BKColor. Renumbering an item there means changing it here
    // as well. A default is set just for an item that InitItems reports as newly created.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(4)) SetSignHWide(100);
    if (created.Created(5)) SetSignVWide(100);
    if (created.Created(6)) SetBKColor(kWinWhite);
}

void TYClass_BasicSign::AfterCreateOrLoad()
{
    // The inherited step comes first; the sets are topped up last because loaded data may bring
    // fewer than three lists.
    inherited::AfterCreateOrLoad();
    PrepareCommandSets();
}

TYClass_BasicDrawCommands* TYClass_BasicSign::GetCommands(int Index, bool Fill) const
{
    // Either set may be null, and an index outside the set also ends in a null result, so callers
    // test the pointer before using it.
    const TYClass_BasicDrawCommandsSet* set = Fill ? FillDrawCommandsSet() : EmptyDrawCommandsSet();
    return set ? set->CommandsAt(Index) : nullptr;
}

bool TYClass_BasicSign::HasCommands() const
{
    // Looks at indices 0 to 2 of both sets. A command in a fourth or later list would not be
    // counted.
    for (bool fill : {true, false})
        for (int i = 0; i < 3; ++i)
            if (const TYClass_BasicDrawCommands* list = GetCommands(i, fill); list && list->Count() > 0)
                return true;
    return false;
}

void TYClass_BasicSign::PrepareCommandSets()
{
    // Lists are appended at the end, so those already there keep their index: a set loaded with
    // one list keeps it as variant 0 and gains empty variants 1 and 2. Longer sets are left as
    // they are.
    for (TYClass_BasicDrawCommandsSet* set : {FillDrawCommandsSet(), EmptyDrawCommandsSet()})
        if (set)
            while (set->Count() < 3)
                set->AddClassToCollection<TYClass_BasicDrawCommands>();
}

void TYClass_BasicSigns::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_BasicSigns::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // SignAt casts the items to this same class, so the two have to change together.
    CollectionOptions.CollectionClass = &TYClass_BasicSign::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
}

// ---- Basic symbol and its CGM ------------------------------------------------------------------

void TYClass_BasicSymbol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

namespace {

QString CgmLine(qint64 X1, qint64 Y1, qint64 X2, qint64 Y2)
{
    return QStringLiteral("LINE %1 %2 %3 %4;").arg(X1).arg(Y1).arg(X2).arg(Y2);
}

// Filled matters for SymPoly alone; every other kind writes the same lines from either list. Kinds
// without a case write nothing.
void AppendCgmCommand(const TYClass_BasicDrawCommand& Command, const TWO_System& World, bool Filled,
                      QStringList& Lines)
{
    const TYClass_IntPoints2D* points = Command.Points();
    const int n = points ? points->Count() : 0;
    // Converted coordinates are widened to 64 bits before the differences below are formed.
    // Without a point list each coordinate is that of symbol point 0,0, which CreateCGM's scaling
    // places at -10000,10000.
    auto x = [&](int i) -> qint64 { return World.ConWX(points ? points->GetX(i) : 0); };
    auto y = [&](int i) -> qint64 { return World.ConWY(points ? points->GetY(i) : 0); };
    switch (Command.CommandType()) {
    case SymEllipse: {
        // Points 0 and 1 are opposite corners of the bounding box. ELLIPSE takes the centre and
        // then the ends of two radii, here the middle of the side at x(0) and the middle of the
        // side at y(0).
        const qint64 cx = x(0) + (x(1) - x(0)) / 2;
        const qint64 cy = y(0) + (y(1) - y(0)) / 2;
        Lines << QStringLiteral("ELLIPSE %1 %2 %3 %4 %5 %6;")
                     .arg(cx)
                     .arg(cy)
                     .arg(x(0))
                     .arg(cy)
                     .arg(cx)
                     .arg(y(0));
        return;
    }
    case SymRectangle:
        Lines << QStringLiteral("RECT %1 %2 %3 %4;").arg(x(0)).arg(y(0)).arg(x(1)).arg(y(1));
        return;
    case SymLine: Lines << CgmLine(x(0), y(0), x(1), y(1)); return;
    case SymPoly:
        // A polygon needs three points. Shorter fills, and outlines of whatever length, become n -
        // 1 separate lines with no closing one: three points give two lines, and one point or none
        // gives nothing.
        if (Filled && n > 2) {
            QString line = QStringLiteral("POLYGON");
            for (int i = 0; i < n; ++i)
                line += QStringLiteral(" %1 %2").arg(x(i)).arg(y(i));
            Lines << line + QLatin1Char(';');
            return;
        }
        for (int i = 0; i + 1 < n; ++i)
            Lines << CgmLine(x(i), y(i), x(i + 1), y(i + 1));
        return;
    case SymArc:
    case SymChord:
    case SymPie: {
        const qint64 hw = (x(1) - x(0)) / 2;
        // With y turned upwards hh is negative when the first corner is the upper one, and the
        // centre still comes out right: for the whole box 10000 + (-20000 / 2) = 0.
        const qint64 hh = (y(1) - y(0)) / 2;
        const qint64 cx = x(0) + hw;
        const qint64 cy = y(0) + hh;
        Lines << QStringLiteral("ARCCTR %1 %2 %3 %4 %5 %6 %7;")
                     .arg(cx)
                     .arg(cy)
                     .arg(cx - x(3))
                     .arg(cy - y(3))
                     .arg(cx - x(2))
                     .arg(cy - y(2))
                     .arg(hw);
        // A chord is closed by one line between the two end points 2 and 3; a pie gets a line from
        // each of them to the centre.
        if (Command.CommandType() == SymChord) Lines << CgmLine(x(2), y(2), x(3), y(3));
        if (Command.CommandType() == SymPie) {
            Lines << CgmLine(x(2), y(2), cx, cy);
            Lines << CgmLine(x(3), y(3), cx, cy);
        }
        return;
    }
    // Point 0 is the centre, but the x of point 1 is the radius, a length. It therefore goes
    // through ConWS, which scales without the offset: 25 becomes 5000. The absolute value keeps
    // the radius from turning negative.
    case SymCircle:
        Lines << QStringLiteral("CIRCLE %1 %2 %3;")
                     .arg(x(0))
                     .arg(y(0))
                     .arg(std::abs(qint64(World.ConWS(points ? points->GetX(1) : 0))));
        return;
    default: return;
    }
}

}  // namespace

void TYClass_BasicSymbol::CreateCGM(QStringList& CGMLines) const
{
    CGMLines << QStringLiteral("BEGMF;");
    CGMLines << QStringLiteral("BEGPIC \"%1\";").arg(SymbolName());
    // These bounds must match the target range given to the TWO_System below, or the drawing would
    // no longer fit the declared extent.
    CGMLines << QStringLiteral("vdcext %1 %2 %3 %4;").arg(-10000).arg(-10000).arg(10000).arg(10000);
    CGMLines << QStringLiteral("BEGPICBODY;");
    CGMLines << QStringLiteral("linewidth 2;");
    // The symbol box 0..100 (y down) onto -10000..10000 with y up; the
    // export draws nothing, so the screen's W2Pix stays.
    const TW2PixGuard keep;
    // Has to follow the guard, which keeps the W2Pix value from before this constructor runs. Each
    // symbol unit becomes 200 CGM units, so point 10,20 lands on -10000 + 2000 = -8000 and 10000 -
    // 4000 = 6000.
    const TWO_System world(0, 100, 100, 0, -10000, -10000, 10000, 10000, false, UnFit);
    if (const TYClass_BasicDrawCommands* outline = EmptyDrawCommands(); outline && outline->Count() > 0)
        for (int i = 0; i < outline->Count(); ++i)
            if (const TYClass_BasicDrawCommand* c = outline->CommandAt(i))
                AppendCgmCommand(*c, world, false, CGMLines);
    // The interior style is written just when the fill list has entries, so a symbol of outlines
    // alone goes straight on to ENDPIC.
    if (const TYClass_BasicDrawCommands* fill = FillDrawCommands(); fill && fill->Count() > 0) {
        CGMLines << QStringLiteral("INTSTYLE SOLID;");
        for (int i = 0; i < fill->Count(); ++i)
            if (const TYClass_BasicDrawCommand* c = fill->CommandAt(i))
                AppendCgmCommand(*c, world, true, CGMLines);
    }
    CGMLines << QStringLiteral("ENDPIC;");
    CGMLines << QStringLiteral("ENDMF;");
}

void TYClass_BasicSymbols::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_BasicSymbols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_BasicSymbol::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
}
