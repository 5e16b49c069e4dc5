// A list of texts with one selected entry: what the property frames of log
// columns show as a drop-down list, filled by the element without any
// widget, so that the frames and the tests read the same choice.
#pragma once

#include <QString>
#include <QStringList>

struct TQuarvoChoiceList {
    QStringList Items;
    // -1 when nothing is selected.
    int ItemIndex = -1;

    void Clear()
    {
        Items.clear();
        ItemIndex = -1;
    }
    // The selected entry's text, empty when nothing is selected.
    QString Text() const
    {
        return ItemIndex >= 0 && ItemIndex < Items.size() ? Items.at(ItemIndex) : QString();
    }
};
