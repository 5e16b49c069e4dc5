// What the drawing of graphic elements needs of the sign registry: loading
// a sign library, filling a region with the pattern of a draw sign (on a
// device or into an export group), and one pattern cell as a tile. The
// registry of the sign libraries implements it and installs itself with
// SetQuarvoSignRegistry; until one is installed, a vector sign is drawn
// with its background colour and its outline only.
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <QtGlobal>

class TQuarvoDC;
class TWO_System;
class TY_Quarvo;
struct TDrawSign;

class IQuarvoSignRegistry {
public:
    virtual ~IQuarvoSignRegistry() = default;
    // Loads the library from the system library folder unless it is loaded.
    virtual void LoadSignLib(const QString& LibName, bool Flag) = 0;
    // Fills Region (world coordinates divided by SHFactor) with the draw
    // sign of library LibName: on DC through World, or into ExportGroup (an
    // export group of the DXF export model) when DC is null. MaxXWide: the
    // width of the filled column in world units (100 without a column);
    // PenWidth: the device pen width, 0 for thin. Nothing when the library
    // is not loaded; failures inside end the drawing and are swallowed.
    virtual void FillWithHatch(TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup,
                               qint32 MaxXWide, qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign,
                               bool WhiteToHollow, const TDrawSign& Sign, const QString& LibName,
                               const QRegion& Region) = 0;
    // One pattern cell of the draw sign for DC as a tile (its height and
    // width in device pixels); a null image on failure.
    virtual QImage CreateSignBitmap(TQuarvoDC& DC, const TWO_System& World, qint32& TileHeight,
                                    qint32& TileWidth, qint32 MaxXWide, bool AutoScaleSign,
                                    bool WhiteToHollow, const TDrawSign& Sign, const QString& LibName) = 0;
};

// The installed registry, or null.
IQuarvoSignRegistry* QuarvoSignRegistry();
// Installs Registry (not owned; null removes it) and gives the one before.
IQuarvoSignRegistry* SetQuarvoSignRegistry(IQuarvoSignRegistry* Registry);
