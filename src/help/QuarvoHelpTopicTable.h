// The help topic table compiled into the program: one row per topic in tree
// order (a parent before its children, siblings in their order), generated at
// build time from topics.tsv.
#pragma once

#include <QtGlobal>

struct TQuarvoHelpTopicRow {
    qint32 ID;
    qint32 Parent;       // 0 for the root
    quint16 Title;       // string resource of the title
    quint16 Qualifier1;  // string resources of the qualifiers; 0 = none
    quint16 Qualifier2;
    qint32 Image;  // index of the 16-pixel property image list
    bool Visible;
    const char* Window;  // the documented window class; empty = none
    qint32 Mode;         // the help mode of that window
};

extern const TQuarvoHelpTopicRow QuarvoHelpTopicRows[];
extern const int QuarvoHelpTopicRowCount;
