/*
 * Holds drawings as nested collections: a set contains command lists, a list contains commands,
 * and each command has a type and its own list of integer points. A drawing is built from the
 * outside in, by adding a command with its type and then adding points to it in the order their
 * roles require. RotateLine and the keyword lookup work on this data without changing its
 * structure.
 */
#include "graphics/basic/TYClass_BasicDrawCommand.h"

#include <utility>

QUARVO_CLASS_IMPL(TYClass_IntPoint2D)
QUARVO_ITEMS_IMPL(TYClass_IntPoint2D)
QUARVO_CLASS_IMPL(TYClass_IntPoints2D)
QUARVO_ITEMS_IMPL(TYClass_IntPoints2D)
QUARVO_CLASS_IMPL(TYClass_BasicDrawCommand)
QUARVO_ITEMS_IMPL(TYClass_BasicDrawCommand)
QUARVO_CLASS_IMPL(TYClass_BasicDrawCommands)
QUARVO_ITEMS_IMPL(TYClass_BasicDrawCommands)
QUARVO_CLASS_IMPL(TYClass_BasicDrawCommandsSet)
QUARVO_ITEMS_IMPL(TYClass_BasicDrawCommandsSet)
QUARVO_CLASS_IMPL(TYClass_IntRectangle)
QUARVO_ITEMS_IMPL(TYClass_IntRectangle)

void TYClass_IntPoint2D::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_IntPoints2D::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_IntPoints2D::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited call comes first, so that the settings made below are the ones that stand.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_IntPoint2D::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

TYClass_IntPoint2D* TYClass_IntPoints2D::AddPoint(qint32 X, qint32 Y)
{
    // A point's role follows from its index, so points have to be added in the order the command
    // type expects.
    auto* point = AddClassToCollection<TYClass_IntPoint2D>();
    point->SetX(X);
    point->SetY(Y);
    return point;
}

qint32 TYClass_IntPoints2D::GetX(int Index) const
{
    const TYClass_IntPoint2D* p = PointAt(Index);
    // The 0 for a missing point looks like a real coordinate 0; a caller that must tell them apart
    // tests PointAt for null.
    return p ? p->X() : 0;
}

qint32 TYClass_IntPoints2D::GetY(int Index) const
{
    const TYClass_IntPoint2D* p = PointAt(Index);
    return p ? p->Y() : 0;
}

void TYClass_IntPoints2D::SetX(int Index, qint32 Value)
{
    if (TYClass_IntPoint2D* p = PointAt(Index)) p->SetX(Value);
}

void TYClass_IntPoints2D::SetY(int Index, qint32 Value)
{
    if (TYClass_IntPoint2D* p = PointAt(Index)) p->SetY(Value);
}

void TYClass_BasicDrawCommand::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_BasicDrawCommand::RotateLine()
{
    TYClass_IntPoints2D* points = Points();
    TYClass_IntPoint2D* p0 = points->PointAt(0);
    TYClass_IntPoint2D* p1 = points->PointAt(1);
    // The command type is not looked at, and points after the second stay as they are.
    if (!p0 || !p1) return;
    auto exchange = [&] {
        // Only the coordinates change places, so both point objects keep their positions in the
        // list. The first pair is saved because the next two lines overwrite it.
        const qint32 x = p0->X(), y = p0->Y();
        p0->SetX(p1->X());
        p0->SetY(p1->Y());
        p1->SetX(x);
        p1->SetY(y);
    };
    // Equal y must be handled first: the last branch would swap a horizontal line on each call. As
    // it stands, 8,4 to 3,4 becomes 3,4 to 8,4, a second call changes nothing, and two identical
    // points are left alone.
    if (p0->Y() == p1->Y()) {
        if (p0->X() > p1->X()) exchange();
    } else if (p0->X() == p1->X()) {
        if (p0->Y() > p1->Y()) exchange();
    } else if (p0->Y() >= p1->Y()) {
        // A slanted line from 5,9 to 2,3 becomes 2,3 to 5,9, whichever way its x runs.
        exchange();
    }
}

void TYClass_BasicDrawCommands::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_BasicDrawCommands::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_BasicDrawCommand::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

TYClass_BasicDrawCommand* TYClass_BasicDrawCommands::AddCommand(TSymDrawType CommandType)
{
    auto* command = AddClassToCollection<TYClass_BasicDrawCommand>();
    command->SetCommandType(CommandType);
    return command;
}

void TYClass_BasicDrawCommandsSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_BasicDrawCommandsSet::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_BasicDrawCommands::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_IntRectangle::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_IntRectangle::SetRect(const TIntRect& Source)
{
    // The edges are taken over unsorted, so a Left greater than Right stays that way and Rect()
    // returns it so.
    SetLeft(Source.Left);
    SetTop(Source.Top);
    SetRight(Source.Right);
    SetBottom(Source.Bottom);
}

int DrawCommandKeywordIndex(const QString& Keyword)
{
    if (Keyword.isEmpty()) return 0;
    // The search starts at 1 because 0 means "no keyword". The result is a position in
    // kDrawCommandKeywords, not a TSymDrawType: "line" gives 5, while SymLine is 3.
    for (int i = 1; i < int(std::size(kDrawCommandKeywords)); ++i)
        if (Keyword.compare(QLatin1String(kDrawCommandKeywords[i]), Qt::CaseInsensitive) == 0) return i;
    return 0;
}
