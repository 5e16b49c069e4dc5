// A list of texts with one selected entry: what the property frames of log
// columns show as a drop-down list, filled by the element without any
// widget, so that the frames and the tests read the same choice.
#pragma once

#include "foundation/helpers/Quarvo_Text.h"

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
    // Selects Name: an empty name the first entry, a listed name itself or
    // the entry whose key in square brackets it is (the columns store the
    // key: "V2 [3]" is chosen by "3"), any other name appended in square
    // brackets when AppendUnknown, else nothing.
    void Select(const QString& Name, bool AppendUnknown)
    {
        ItemIndex = -1;
        if (Name.isEmpty()) {
            if (!Items.isEmpty()) ItemIndex = 0;
            return;
        }
        ItemIndex = int(Items.indexOf(Name));
        for (int i = 0; ItemIndex < 0 && i < Items.size(); ++i)
            if (ExtractEnclosed(Items.at(i), QLatin1Char('['), QLatin1Char(']')) == Name) ItemIndex = i;
        if (ItemIndex >= 0 || !AppendUnknown) return;
        Items.append(QLatin1Char('[') + Name + QLatin1Char(']'));
        ItemIndex = int(Items.size()) - 1;
    }
    // The selected entry's text, empty when nothing is selected.
    QString Text() const
    {
        return ItemIndex >= 0 && ItemIndex < Items.size() ? Items.at(ItemIndex) : QString();
    }
};
