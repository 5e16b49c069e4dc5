/*
 * Parse splits a line at its first tab and falls back to image -1; Text writes the form that Parse
 * reads back.
 */
#include "ui/framework/frames/QuarvoTabListEntry.h"

TQuarvoTabListEntry TQuarvoTabListEntry::Parse(const QString& Line)
{
    const qsizetype tab = Line.indexOf(QLatin1Char('\t'));
    if (tab < 0) return {-1, Line};
    bool ok = false;
    const qint32 index = Line.left(tab).trimmed().toInt(&ok);
    return {ok ? index : -1, Line.mid(tab + 1)};
}

QString TQuarvoTabListEntry::Text() const
{
    return QString::number(ImageIndex) + QLatin1Char('\t') + Caption;
}
