// What the object data editor keeps in the registry under
// "ChildWindows\LOCEDIT", section "EditOptions": read at set-up, written at
// clean-up (the previews when their buttons are toggled). A Boolean is stored
// as an integer: 0 reads false, 1 true, anything else (also a missing or
// damaged value) the default.
#pragma once

#include <QString>

inline const QString BasEditorRegistryKey = QStringLiteral("ChildWindows\\LOCEDIT");
inline const QString BasEditorRegistrySection = QStringLiteral("EditOptions");

struct TBasEditorSettings {
    bool FullTextEditor = false;
    QString FontName = QStringLiteral("Courier New");
    qint32 FontSize = 10;
    bool FontBold = true;
    QString Last1NTable;
    bool GraphicPreview = true;
    qint32 TextPreviewHeight = 300;
    bool MapPreview = false;
    qint32 MapPreviewHeight = 300;
};

// A Boolean of the section by the rule above.
bool ReadBasEditorBool(const QString& Ident, bool Default);
void WriteBasEditorBool(const QString& Ident, bool Value);
// Every value of the table; "FontName" other than "FixedSys" or "Courier
// New" reads "Courier New", a "FontSize" from -13 to -9 reads 10.
TBasEditorSettings ReadBasEditorSettings();
// The clean-up's values: "FullTextEditor", "TextPreviewHeight",
// "MapPreviewHeight", "FontName", "FontSize", "FontBold", "Last1NTable" (the
// previews' switches are written when toggled).
void WriteBasEditorSettings(const TBasEditorSettings& Settings);
// "EditDimension": above 0, new record grids use font size 9.
bool BasEditorGridsEnlarged();

// The layer text font shared by the editors while the program runs (the
// layer text editor uses it); set from the registry at each set-up.
struct TBasLayerTextFont {
    QString Name = QStringLiteral("Courier New");
    qint32 Size = 10;
    bool Bold = true;
};
TBasLayerTextFont& BasLayerTextFont();
