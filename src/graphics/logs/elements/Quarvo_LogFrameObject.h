// Which of a multi-object frame's objects a column draws: its data source
// names the object by a one-based index, the way the frame numbers them.
#pragma once

#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QList>

#include <algorithm>

// The loaded object of the source's index (an index below 1 is the first);
// the first object without a source.
template <class TSource>
TYClass_LoadedQuarvoObject* LogColumnObject(const TYClass_GraphicElementar& Column, const TSource* Source)
{
    const qint32 index = Source ? qint32(Source->MFrameObjIndex()) : 1;
    return Column.DATA_GetObject(std::max(index, 1) - 1);
}

// The source's index added to the frame's used objects once, inside a
// multi-object frame only.
template <class TSource>
void AddLogColumnFrameObject(const TYClass_GraphicElementar& Column, const TSource* Source,
                             QList<qint32>& IDList)
{
    if (!Column.INFO_IsPartOfMFrame() || !Source) return;
    const qint32 index = Source->MFrameObjIndex();
    if (!IDList.contains(index)) IDList.append(index);
}
