// The gridding templates' frames show their texts in one column of edits,
// a row every 28 pixels.
#pragma once

#include "ui/framework/edits/TQuarvoEdit.h"

#include <QString>
#include <QWidget>

inline TQuarvoEdit* InterpolSrfEdit(QWidget* Panel, const char* Name, int Row)
{
    auto* edit = new TQuarvoEdit(Panel);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setGeometry(8, 8 + 28 * Row, 344, 22);
    return edit;
}
