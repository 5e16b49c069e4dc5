/*
 * Holds the graphic editor's settings in one record shared by the whole program and moves them
 * between memory and the registry. Reading hands over each current value as the one to fall back
 * on, then checks many of the numbers before they replace it. Callers change the record in place
 * through GraphicEditorOptions(), and nothing reaches the registry until one of the two save
 * functions runs. Reading also sets the program's file size limit, which is kept outside the
 * record.
 */
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"

#include "core/Quarvo_FileReading.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QStringList>

namespace {

// Starts with the defaults of its type, which serve until ReadGraphicEditorOptions runs.
TGraphicEditorOptions GEditorOptions;

const QString kEditorKey = QStringLiteral("ChildWindows\\GRFMAIN\\");
const QString kGraphic = QStringLiteral("Graphic");
const QString kWMFEMF = QStringLiteral("WMFEMF");
const QString kColorDialogColors = QStringLiteral("ColorDialogColors");
const QString kSectionTool = QStringLiteral("SectionTool");

qint32 ReadOptionInteger(const QString& Section, const char* Name, qint32 Current)
{
    return RegReadInteger(kEditorKey, Section, QLatin1String(Name), Current);
}

bool ReadOptionBool(const QString& Section, const char* Name, bool Current)
{
    return RegReadBool(kEditorKey, Section, QLatin1String(Name), Current);
}

// Colours pass through the registry as signed integers. One from 0x80000000 up is negative there,
// 0xFF000008 as -16777208, and the cast back restores the same bits.
TWinColor ReadOptionColor(const char* Name, TWinColor Current)
{
    return TWinColor(RegReadInteger(kEditorKey, kGraphic, QLatin1String(Name), qint32(Current)));
}

void WriteOptionInteger(const QString& Section, const char* Name, qint32 Value)
{
    RegWriteInteger(kEditorKey, Section, QLatin1String(Name), Value);
}

void WriteOptionBool(const QString& Section, const char* Name, bool Value)
{
    RegWriteBool(kEditorKey, Section, QLatin1String(Name), Value);
}

}  // namespace

// Returns the record itself, so a change through the reference takes effect at once for every
// other user of it.
TGraphicEditorOptions& GraphicEditorOptions()
{
    return GEditorOptions;
}

void ReadGraphicEditorOptions()
{
    TGraphicEditorOptions& o = GEditorOptions;
    // The registry holds one less than the record: 0 to 20 there means 1 to 21 here.
    // SaveGraphicEditorOptions subtracts the 1 again, and both places have to change together.
    const qint32 steps = ReadOptionInteger(kGraphic, "UndoStepCount", o.UndoStepCount - 1);
    if (steps >= 0 && steps <= 20) o.UndoStepCount = steps + 1;
    // Kept in bytes but stored in units of 1024, so the largest accepted value, 500000, becomes
    // 512000000 bytes. A value out of range leaves the current one in force.
    const qint32 memory = ReadOptionInteger(kGraphic, "UndoStepMemory", qint32(o.UndoStepMemory / 1024));
    if (memory >= 100 && memory <= 500000) o.UndoStepMemory = qint64(memory) * 1024;
    const qint32 marker = ReadOptionInteger(kGraphic, "MarkerWide", o.MarkerWide);
    if (marker >= 3 && marker <= 20) {
        o.MarkerWide = marker;
        // MarkerWide1 is derived and not stored; it has to stay one above MarkerWide.
        o.MarkerWide1 = marker + 1;
    }
    // Locale-free: the text is written with "." whatever the user's format.
    const QString scale =
        RegReadString(kEditorKey, kWMFEMF, QStringLiteral("Scale"), FloatToStrPoint(o.Scale));
    try {
        o.Scale = StrToFloatStrict(scale);
    } catch (...) {
        // Text that is not a number gives 1.0 and not the former scale, unlike the range checks
        // above.
        o.Scale = 1.0;
    }
    o.AutoSignScale = ReadOptionBool(kGraphic, "AutoSignScale", o.AutoSignScale);
    o.UseScale = ReadOptionBool(kWMFEMF, "UseScale", o.UseScale);
    o.WMFToClipBoard = ReadOptionBool(kWMFEMF, "WMFToClipBoard", o.WMFToClipBoard);
    o.ShowPositionPoint = ReadOptionBool(kGraphic, "ShowPositionPoint", o.ShowPositionPoint);
    o.ShowAnchorPoint = ReadOptionBool(kGraphic, "ShowAnchorPoint", o.ShowAnchorPoint);
    o.ShowFrameIcons = ReadOptionBool(kGraphic, "ShowFrameIcons", o.ShowFrameIcons);
    o.QVDisplayEmpty = ReadOptionBool(kGraphic, "QVDisplayEmpty", o.QVDisplayEmpty);
    o.QVDisplayGroups = ReadOptionBool(kGraphic, "QVDisplayGroups", o.QVDisplayGroups);
    o.PropertyAlign = ReadOptionInteger(kGraphic, "PropertyAlign", o.PropertyAlign);
    o.ShowAlignLines = ReadOptionBool(kGraphic, "ShowAlignLines", o.ShowAlignLines);
    o.DXFExportBlockStructure =
        ReadOptionBool(kGraphic, "DXFExportBlockStructure", o.DXFExportBlockStructure);
    o.DXFRemoveSolids = ReadOptionBool(kGraphic, "DXFRemoveSolids", o.DXFRemoveSolids);
    const qint32 dxfScale = ReadOptionInteger(kGraphic, "DXFExportScale", o.DXFExportScale);
    // Only three scales are accepted; a stored 50 becomes 1, whatever was set before.
    o.DXFExportScale = dxfScale == 1 || dxfScale == 10 || dxfScale == 100 ? dxfScale : 1;
    o.DefaultSelectionColor = ReadOptionColor("DefaultSelectionColor", o.DefaultSelectionColor);
    o.FixedSelectionColor = ReadOptionColor("FixedSelectionColor", o.FixedSelectionColor);
    o.PositionPointColor = ReadOptionColor("PositionPointColor", o.PositionPointColor);
    o.SectionToolColor = ReadOptionColor("SectionToolColor", o.SectionToolColor);
    o.AnchorPointColor = ReadOptionColor("AnchorPointColor", o.AnchorPointColor);
    for (int i = 0; i < 16; ++i) {
        const QString text = RegReadString(kEditorKey, kColorDialogColors, QStringLiteral("C%1").arg(i),
                                           QString::number(o.CustomColors[size_t(i)]));
        bool ok = false;
        const qint64 value = text.trimmed().toLongLong(&ok);
        // Both spellings of a 32-bit colour are accepted: -1 and 4294967295 give the same entry.
        // Other text, or a number outside the two ranges, leaves this entry as it was and the loop
        // goes on.
        if (ok && value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<quint32>::max())
            o.CustomColors[size_t(i)] = TWinColor(value);
    }
    const qint32 border = ReadOptionInteger(kSectionTool, "ConnectionBorder", o.ConnectionBorder);
    o.ConnectionBorder = border >= 1 && border <= 4 ? border : 1;
    o.AutoFillSign = ReadOptionBool(kSectionTool, "AutoFillSign", o.AutoFillSign);
    o.AutoConnect2 = ReadOptionBool(kSectionTool, "AutoConnect2", o.AutoConnect2);
    // The largest file a document or list may name, in MB.
    constexpr qint64 MB = 1024 * 1024;
    const qint32 limit = ReadOptionInteger(kGraphic, "NamedFileLimitMB", qint32(QuarvoFileReadLimit() / MB));
    // Zero or a negative number leaves the limit alone. The product needs 64 bits, since 4096 MB
    // is already 4294967296 bytes.
    if (limit > 0) SetQuarvoFileReadLimit(qint64(limit) * MB);
}

// Names, sections and conversions have to match those in ReadGraphicEditorOptions, or a saved
// value would be missed or read back changed.
void SaveGraphicEditorOptions()
{
    const TGraphicEditorOptions& o = GEditorOptions;
    WriteOptionInteger(kGraphic, "UndoStepCount", o.UndoStepCount - 1);
    WriteOptionInteger(kGraphic, "UndoStepMemory", qint32(o.UndoStepMemory / 1024));
    WriteOptionInteger(kGraphic, "MarkerWide", o.MarkerWide);
    RegWriteString(kEditorKey, kWMFEMF, QStringLiteral("Scale"), FloatToStrPoint(o.Scale));
    WriteOptionBool(kGraphic, "AutoSignScale", o.AutoSignScale);
    WriteOptionBool(kWMFEMF, "UseScale", o.UseScale);
    WriteOptionBool(kWMFEMF, "WMFToClipBoard", o.WMFToClipBoard);
    WriteOptionBool(kGraphic, "ShowPositionPoint", o.ShowPositionPoint);
    WriteOptionBool(kGraphic, "ShowAnchorPoint", o.ShowAnchorPoint);
    WriteOptionBool(kGraphic, "ShowFrameIcons", o.ShowFrameIcons);
    WriteOptionInteger(kGraphic, "PropertyAlign", o.PropertyAlign);
    WriteOptionBool(kGraphic, "ShowAlignLines", o.ShowAlignLines);
    WriteOptionInteger(kGraphic, "DefaultSelectionColor", qint32(o.DefaultSelectionColor));
    WriteOptionInteger(kGraphic, "FixedSelectionColor", qint32(o.FixedSelectionColor));
    WriteOptionInteger(kGraphic, "PositionPointColor", qint32(o.PositionPointColor));
    WriteOptionInteger(kGraphic, "SectionToolColor", qint32(o.SectionToolColor));
    WriteOptionInteger(kGraphic, "AnchorPointColor", qint32(o.AnchorPointColor));
}

// Separate from the other settings, so the custom colours can be stored without writing the rest.
void SaveColorDialogColors()
{
    QStringList colors;
    for (TWinColor c : GEditorOptions.CustomColors)
        colors << QString::number(c);
    // The position in the list matters: the reader looks for the names C0 to C15 and puts each
    // number into the entry of that index.
    RegWriteStringList(kEditorKey, kColorDialogColors, QStringLiteral("C"), colors);
}
