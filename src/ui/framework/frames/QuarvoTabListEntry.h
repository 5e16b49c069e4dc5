// The table-list entry that the choice lists of the frames show and store:
// "<image number><TAB><caption>", the number -1 when the line has none. One
// reader and one writer, so that the frames, the chooser and the legends
// agree on what a line without a number means.
#pragma once

#include <QString>

struct TQuarvoTabListEntry {
    qint32 ImageIndex = -1;
    QString Caption;

    // A line without a tab is all caption; a part before the tab that is no
    // integer gives image -1.
    static TQuarvoTabListEntry Parse(const QString& Line);
    QString Text() const;
};
