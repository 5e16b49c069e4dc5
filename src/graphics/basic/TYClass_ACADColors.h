// The table that maps a colour to the AutoCAD Color Index (ACI) of a DXF
// colour code: 255 entries built by the index scheme (nine fixed colours,
// 24 hues of ten shades, six greys), changed and extended by the optional
// file "ACAD_COLORS.TXT" of the system library folder. One table for the
// process, built at start-up and whenever the graphic environment is
// confirmed.
#pragma once

#include "core/TY_Quarvo.h"

#include <QHash>
#include <QString>

// ColorIndex: the ACI number of the colour Red, Green, Blue.
#define TYClass_ACADColor_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyInt32, Int32, ColorIndex, SetColorIndex, "ColorIndex")                            \
    X(VALUE, 2, TY_PropertyByte, Byte, Red, SetRed, "Red")                                                   \
    X(VALUE, 3, TY_PropertyByte, Byte, Green, SetGreen, "Green")                                             \
    X(VALUE, 4, TY_PropertyByte, Byte, Blue, SetBlue, "Blue")

class TYClass_ACADColor : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ACADColor, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ACADColor)
    void InitProperties() override;
};

#define TYClass_ACADColors_ITEMS(X) X(COLLECTION, TYClass_ACADColor, "")

class TYClass_ACADColors : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ACADColors, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ACADColors)
    void InitProperties() override;

    TYClass_ACADColor* ColorAt(int Index) const { return CollectionItemClass<TYClass_ACADColor>(Index); }
    TYClass_ACADColor* AddACADColor(qint32 ColorIndex, quint8 Red, quint8 Green, quint8 Blue);
    // The first entry of these three values, or null.
    TYClass_ACADColor* FindACADColor(quint8 Red, quint8 Green, quint8 Blue) const;
    // Empties the table and fills it with the 255 entries of the scheme.
    void FillBuiltInColors();
    // Applies "ACAD_COLORS.TXT" of Folder: each line "red,green,blue=ACI"
    // (all four decimal 0 to 255) sets the ACI of the entry of that colour
    // or appends one. Comments (";" first), lines without "=", values out
    // of range or unreadable, and a missing file are skipped.
    void LoadACADColorsFile(const QString& Folder);
    // The ACI number of a colour (red in the low byte; a system colour
    // counts as its current value): the number of the fixed entry (the
    // first nine) of the same red, green and blue, else of the first entry
    // nearest to it (sum of the three channel differences); 0 for an empty
    // table. Answers are kept per colour until the table changes.
    quint8 GetDXFColor(quint32 SearchColor) const;

private:
    mutable QHash<quint32, quint8> FCache;
};

inline constexpr const char* kACADColorsFileName = "ACAD_COLORS.TXT";

// The process's table; null before InitializeACADColors and after FreeACADColors.
TYClass_ACADColors* QuarvoACADColors();
// Builds the table anew: the scheme, then the file of Folder.
void InitializeACADColors(const QString& Folder);
// The same with the system library folder of the configuration (the
// built-in table alone while there is no configuration).
void InitializeACADColors();
void FreeACADColors();
// GetDXFColor of the process's table; 0, as for an empty table, without one.
quint8 GetDXFColor(quint32 SearchColor);
