// The program's icons come from a freedesktop icon theme installed with the
// system (breeze, SVG), looked up by name: the table "QuarvoThemeIcons.tsv"
// (a resource, one line per image index: list, index, icon name, meaning)
// says which icon each index of the method, node and glyph lists shows. The
// program sets the theme itself, so the desktop's theme changes nothing. An
// index without a line shows the neutral icon, never a numbered box.
#pragma once

#include "ui/framework/controls/QuarvoImages.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

// The index spaces of the table: the lists of one space share its indexes.
enum TQuarvoIconSpace : quint8 {
    qis_Methods,  // "METH": the method lists (48 x 48) and the modules
    qis_Nodes,    // "NODE": the trees, menus and property trees (16 x 16)
    qis_Glyphs,   // "GLYPH": the buttons (glyph pairs, tool bars, 18 x 18)
    qis_None,     // lists the table does not cover: the neutral icon
};

struct TQuarvoThemeIconEntry {
    TQuarvoIconSpace Space = qis_None;
    qint32 Index = -1;
    QString Name;
    QString Meaning;
};

// The theme the program draws from, and the neutral icon.
inline constexpr const char* QuarvoIconThemeName = "breeze";
inline constexpr const char* QuarvoNeutralIconName = "applications-other";

// Makes the program's theme the one QIcon::fromTheme reads (with the system
// icon folders on its search path and hicolor behind it). Idempotent.
void SetQuarvoIconTheme();

// The table's lines in file order; a line that is not four fields of a
// known list and a number is left out and counted.
const QList<TQuarvoThemeIconEntry>& QuarvoThemeIconEntries();
int QuarvoThemeIconTableErrors();
// The icon name of the index, empty when the table has none.
QString QuarvoThemeIconName(TQuarvoIconSpace Space, qint32 Index);
TQuarvoIconSpace QuarvoIconSpaceOf(TQuarvoImageListKind Kind);
// The theme's icon of the name, else the neutral icon.
QIcon QuarvoThemeIcon(const QString& Name);
// The icon of an image index: the table's, else the neutral icon (which
// records the index as a miss).
QIcon QuarvoIndexIcon(TQuarvoIconSpace Space, qint32 Index);

// The indexes asked for since the last clear that have no line, as
// (space, index): what a window showed the neutral icon for.
QSet<QPair<int, int>> QuarvoThemeIconMisses();
void ClearQuarvoThemeIconMisses();
