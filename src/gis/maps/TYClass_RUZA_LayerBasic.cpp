/*
 * Fills in the defaults of a layer's settings, classifies layer types and converts the
 * configuration text between its stored form and the form callers see. The type functions depend
 * on nothing but their argument, and the class methods build on them. SetLayerConfigString and
 * LayerConfigString belong together: the first puts the root macro into each line before storing,
 * the second expands it again, so a change to one usually needs a matching change to the other.
 */
#include "gis/maps/TYClass_RUZA_LayerBasic.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"

QUARVO_CLASS_IMPL(TYClass_RUZA_LayerBasic)
QUARVO_ITEMS_IMPL(TYClass_RUZA_LayerBasic)

namespace {

struct TLayerTypeInfo {
    int Id;
    TEGISLayerType LayerType;
    const char* LayerTypeFileExt;
};

// The first row whose document type matches wins: "URL" gives WMS.
constexpr TLayerTypeInfo kLayerTypeInfos[] = {
    {0, lt_SHP, "SHP"},  {1, lt_JPG, "JPG"},  {2, lt_ECW, "ECW"},  {3, lt_IMG, "IMG"},
    {4, lt_TIFF, "TIF"}, {5, lt_GRD, "GRD"},  {6, lt_CSV, "CSV"},  {7, lt_QuarvoYGF, "YGF"},
    {8, lt_WMS, "URL"},  {9, lt_MIF, "MIF"},  {10, lt_KML, "KML"}, {11, lt_TMS, "URL"},
    {12, lt_MDB, "MDB"}, {13, lt_PNG, "PNG"}, {14, lt_GML, "GML"}, {15, lt_GEOJSON, "GEOJSON"},
};

// The doubled-separator form of a folder that older maps handed to their
// drawing kit.
QString DoubledSeparators(QString Folder)
{
    // Both kinds of separator are doubled and kept in kind: "D:\Lib/" becomes "D:\\Lib//". A
    // folder without separators comes back unchanged, which SetLayerConfigString tests for.
    QString doubled;
    for (const QChar c : Folder) {
        doubled += c;
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) doubled += c;
    }
    return doubled;
}

}  // namespace

QString LayerTypeShortDescription(TEGISLayerType Type)
{
    // Types without a case, such as lt_CSV or lt_KML, end in the empty string;
    // GetLayerTypeShortDescription relies on that to leave out the parentheses.
    switch (Type) {
    case lt_SHP: return QStringLiteral("SHP");
    case lt_DXF: return QStringLiteral("DXF");
    case lt_JPG: return QStringLiteral("JPG");
    case lt_QuarvoQuery: return QStringLiteral("Query");
    case lt_ECW: return QStringLiteral("ECW");
    case lt_TIFF: return QStringLiteral("TIFF");
    case lt_QuarvoYGF: return QStringLiteral("Cross Section");
    case lt_GRD: return QStringLiteral("GRD");
    case lt_IMG: return QStringLiteral("IMG");
    case lt_WMS: return QStringLiteral("WMS");
    case lt_TMS: return QStringLiteral("TMS");
    case lt_MDB: return QStringLiteral("MDB");
    case lt_PNG: return QStringLiteral("PNG");
    default: return QString();
    }
}

TEGISLayerType LayerTypeByADCType(const QString& AType)
{
    // The whole text has to match, not just its beginning: "tif" gives lt_TIFF, while "tiff"
    // matches no row and falls through to lt_SHP.
    for (const TLayerTypeInfo& row : kLayerTypeInfos)
        if (AType.compare(QLatin1String(row.LayerTypeFileExt), Qt::CaseInsensitive) == 0)
            return row.LayerType;
    return lt_SHP;
}

bool IsVectorLayerType(TEGISLayerType Type)
{
    switch (Type) {
    case lt_SHP:
    case lt_DXF:
    case lt_QuarvoQuery:
    case lt_QuarvoYGF:
    case lt_CSV:
    case lt_MDB:
    case lt_GML:
    case lt_GEOJSON: return true;
    default: return false;
    }
}

bool IsWebLayerType(TEGISLayerType Type)
{
    return Type == lt_WMS || Type == lt_TMS || Type == lt_WMTS;
}

// ---- Layer settings -------------------------------------------------------------------------

void TYClass_RUZA_LayerBasic::InitProperties()
{
    inherited::InitProperties();
    // The numbers are the idents of the item list in the header. A default is set only for an item
    // reported as created, so values that already exist are not overwritten.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetLayerType(lt_SHP);
    if (created.Created(4)) SetActive(true);
    if (created.Created(5)) SetLegendExpanded(true);
    if (created.Created(6)) SetTransparency(100);
    if (created.Created(7)) SetObjectsSelectable(true);
    if (created.Created(13)) SetLabelsOnTop(true);
    // Tied to creation like the defaults, so that an existing GUID stays the same when the
    // settings are initialised again.
    if (created.Created(15)) SetGUID(CreateGUIDString());
}

QString TYClass_RUZA_LayerBasic::GetUserClassName() const
{
    return GetResString(4874);
}

void TYClass_RUZA_LayerBasic::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(5954);
}

void TYClass_RUZA_LayerBasic::TreeViewUI_RefreshChildNodes(bool WithExpand)
{
    inherited::TreeViewUI_RefreshChildNodes(WithExpand);
    // The layer above is refreshed with true whatever WithExpand says; settings without such a
    // layer stop after their own refresh.
    if (TY_Quarvo* layer = GetParentClass(TYClass_RUZA_LayerElementar::QClass))
        layer->TreeViewUI_RefreshChildNodes(true);
}

TEGISLayerType TYClass_RUZA_LayerBasic::LayerType() const
{
    // The range check comes before the cast, so callers that switch on the type meet lt_ALL
    // instead of a value outside the enumeration.
    return HasValidLayerType() ? TEGISLayerType(LayerTypeByte()) : lt_ALL;
}

void TYClass_RUZA_LayerBasic::SetLayerTypeByADCType(const QString& AType)
{
    SetLayerType(LayerTypeByADCType(AType));
}

QString TYClass_RUZA_LayerBasic::GetLayerTypeShortDescription() const
{
    const QString text = LayerTypeShortDescription(LayerType());
    return text.isEmpty() ? QString() : QLatin1Char('(') + text + QLatin1Char(')');
}

namespace {

// The macro routines make a whole text a path (its separators "\" when
// stored, "/" and single when read): line by line, so that only the lines
// with the folder are paths and an address on another line stays whole.
QString EachLine(const QString& Text, QString (*Convert)(const QString&))
{
    // Splitting keeps empty lines and joining uses the same character, so blank lines and a final
    // line break survive. Convert is a plain function pointer: a lambda passed here cannot capture
    // anything.
    QStringList lines = Text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = Convert(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString TYClass_RUZA_LayerBasic::LayerConfigString() const
{
    // The canvas's style text keeps paths as they are: the separators are
    // not doubled again on reading.
    return EachLine(StoredLayerConfigString(), [](const QString& Line) { return ExpandRootMacro(Line); });
}

void TYClass_RUZA_LayerBasic::SetLayerConfigString(const QString& Value)
{
    // The doubled folder is reduced first, so that the macro step below sees the folder with
    // single separators. With the folder "D:\Lib\", the text "D:\\Lib\\a" becomes "D:\Lib\a".
    // Without a configuration this step is skipped and the macro step still runs.
    QString text = Value;
    if (const TYClass_QuarvoConfig* config = QuarvoConfig()) {
        const QString folder = config->ConfigSystem()->CGMLibFolder();
        const QString doubled = DoubledSeparators(folder);
        // An empty search text would match between all characters, hence the check. Case is
        // ignored in the search, and the match takes on the spelling of the configured folder.
        if (!folder.isEmpty() && doubled != folder) text.replace(doubled, folder, Qt::CaseInsensitive);
    }
    SetStoredLayerConfigString(EachLine(text, [](const QString& Line) { return CollapseRootMacro(Line); }));
}
