// Small pieces the ground-description frames share: the trimming of texts
// and the red mark of a value that differs from the compared object's.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

// The text without its trailing blanks; leading ones are kept.
inline QString UGLRightTrimmed(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

// The comparison's red is RGB(255, 0, 0); an unmarked control takes its
// parent's colours again.
inline QColor UGLCompareRed()
{
    return QColor(255, 0, 0);
}

inline void UGLMarkDifferent(QWidget* Control, bool Different)
{
    if (!Control) return;
    if (!Different) {
        Control->setPalette(QPalette());
        Control->setProperty("quarvoDifferent", false);
        return;
    }
    QPalette palette = Control->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, UGLCompareRed());
    Control->setPalette(palette);
    Control->setProperty("quarvoDifferent", true);
}
