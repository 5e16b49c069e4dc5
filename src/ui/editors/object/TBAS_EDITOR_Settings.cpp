/*
 * Moves the object data editor's options between a settings record and one registry section.
 * Reading goes value by value through small helpers that hand a default along and then settle what
 * came in, so the record returned holds one of two font names and plain Booleans. Writing stores
 * its values as they are, so a font name outside those two is written but reads back as "Courier
 * New". The layer text font stands apart: one object for the whole process, which neither reading
 * nor writing touches here.
 */
#include "ui/editors/object/TBAS_EDITOR_Settings.h"

#include "foundation/config/QuarvoRegistry.h"

#include <limits>

namespace {

// Passed as the default when the caller must tell a missing value from 0 and 1: as the smallest
// qint32 it lands in the same branch as 2 or -1.
constexpr qint32 BasMissingValue = std::numeric_limits<qint32>::min();

qint32 ReadBasInteger(const QString& Ident, qint32 Default)
{
    return RegReadInteger(BasEditorRegistryKey, BasEditorRegistrySection, Ident, Default);
}

QString ReadBasFontName()
{
    const QString name = RegReadString(BasEditorRegistryKey, BasEditorRegistrySection,
                                       QStringLiteral("FontName"), QStringLiteral("Courier New"));
    // Case is ignored but the result has one spelling: "fixedsys" reads "FixedSys", while "Arial"
    // or an empty string falls through to "Courier New".
    if (name.compare(QLatin1String("FixedSys"), Qt::CaseInsensitive) == 0) return QStringLiteral("FixedSys");
    return QStringLiteral("Courier New");
}

}  // namespace

bool ReadBasEditorBool(const QString& Ident, bool Default)
{
    switch (ReadBasInteger(Ident, BasMissingValue)) {
    case 0: return false;
    case 1: return true;
    default: return Default;
    }
}

void WriteBasEditorBool(const QString& Ident, bool Value)
{
    RegWriteInteger(BasEditorRegistryKey, BasEditorRegistrySection, Ident, Value ? 1 : 0);
}

TBasEditorSettings ReadBasEditorSettings()
{
    TBasEditorSettings s;
    s.FullTextEditor = ReadBasEditorBool(QStringLiteral("FullTextEditor"), false);
    s.FontName = ReadBasFontName();
    // Only -13 to -9 is replaced below; -14 or -8 passes through, so a caller cannot count on a
    // positive size.
    s.FontSize = ReadBasInteger(QStringLiteral("FontSize"), 10);
    // Sizes stored as negative pixel heights of old installations.
    if (s.FontSize >= -13 && s.FontSize <= -9) s.FontSize = 10;
    s.FontBold = ReadBasEditorBool(QStringLiteral("FontBold"), true);
    s.Last1NTable = RegReadString(BasEditorRegistryKey, BasEditorRegistrySection,
                                  QStringLiteral("Last1NTable"), QString());
    s.GraphicPreview = ReadBasEditorBool(QStringLiteral("GraphicPreview"), true);
    s.TextPreviewHeight = ReadBasInteger(QStringLiteral("TextPreviewHeight"), 300);
    s.MapPreview = ReadBasEditorBool(QStringLiteral("MapPreview"), false);
    s.MapPreviewHeight = ReadBasInteger(QStringLiteral("MapPreviewHeight"), 300);
    return s;
}

void WriteBasEditorSettings(const TBasEditorSettings& Settings)
{
    WriteBasEditorBool(QStringLiteral("FullTextEditor"), Settings.FullTextEditor);
    RegWriteInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("TextPreviewHeight"),
                    Settings.TextPreviewHeight);
    RegWriteInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("MapPreviewHeight"),
                    Settings.MapPreviewHeight);
    RegWriteString(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("FontName"),
                   Settings.FontName);
    RegWriteInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("FontSize"),
                    Settings.FontSize);
    WriteBasEditorBool(QStringLiteral("FontBold"), Settings.FontBold);
    RegWriteString(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("Last1NTable"),
                   Settings.Last1NTable);
}

bool BasEditorGridsEnlarged()
{
    return ReadBasInteger(QStringLiteral("EditDimension"), 0) > 0;
}

TBasLayerTextFont& BasLayerTextFont()
{
    // Built on the first call and shared from then on: a change made through the returned
    // reference is seen by every later caller.
    static TBasLayerTextFont font;
    return font;
}
