/*
 * Keeps visited links in a list with a cursor, FActJump, which is -1 when empty and otherwise a
 * valid index. The Go methods move it only after the matching Can method agrees.
 */
#include "graphics/document/editing/TYO_LinkJumpHistory.h"

void TYO_LinkJumpHistory::Clear()
{
    FItems.clear();
    FActJump = -1;
}

void TYO_LinkJumpHistory::AddJump(const TYO_LinkJumpItem& Jump)
{
    // Keeps the entries up to the cursor: with four entries and the cursor at 1, two stay and the
    // new one gets index 2.
    FItems.resize(size_t(FActJump + 1));
    auto item = std::make_unique<TYO_LinkJumpItem>();
    item->LinkType = Jump.LinkType;
    item->URL = Jump.URL;
    item->RequestParams = Jump.RequestParams;
    item->Hint = Jump.Hint;
    FItems.push_back(std::move(item));
    FActJump = Count() - 1;
}

bool TYO_LinkJumpHistory::CanGoPrev(QString& Hint) const
{
    const bool can = FActJump > 0 && FActJump < Count();
    Hint = can ? Item(FActJump - 1).Hint : QString();
    return can;
}

bool TYO_LinkJumpHistory::CanGoNext(QString& Hint) const
{
    const bool can = FActJump >= 0 && FActJump < Count() - 1;
    Hint = can ? Item(FActJump + 1).Hint : QString();
    return can;
}

const TYO_LinkJumpItem* TYO_LinkJumpHistory::GoPrev()
{
    QString hint;
    if (!CanGoPrev(hint)) return nullptr;
    return &Item(--FActJump);
}

const TYO_LinkJumpItem* TYO_LinkJumpHistory::GoNext()
{
    QString hint;
    if (!CanGoNext(hint)) return nullptr;
    return &Item(++FActJump);
}
