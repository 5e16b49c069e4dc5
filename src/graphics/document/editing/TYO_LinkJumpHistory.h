// The portal links a user followed in one graphic window, for back and
// forward navigation; the window keeps one history and shows the
// neighbouring entries as button hints.
#pragma once

#include "graphics/document/elements/TYClass_YLLink.h"

#include <QStringList>

#include <memory>
#include <vector>

struct TYO_LinkJumpItem {
    TYLinkType LinkType = ylinkt_None;
    QString URL;
    QStringList RequestParams;
    QString Hint;
    qint32 ClientJumpPageNumber = 0;
};

class TYO_LinkJumpHistory {
public:
    int Count() const { return int(FItems.size()); }
    // The current entry, -1 when empty.
    int ActJump() const { return FActJump; }
    const TYO_LinkJumpItem& Item(int Index) const { return *FItems.at(size_t(Index)); }
    void Clear();
    // Drops every entry after the current one; the copy of Jump (page
    // number 0) becomes the current entry.
    void AddJump(const TYO_LinkJumpItem& Jump);
    bool CanGoPrev(QString& Hint) const;
    bool CanGoNext(QString& Hint) const;
    // The entry made current, null when there is none to go to.
    const TYO_LinkJumpItem* GoPrev();
    const TYO_LinkJumpItem* GoNext();

private:
    std::vector<std::unique_ptr<TYO_LinkJumpItem>> FItems;
    int FActJump = -1;
};
