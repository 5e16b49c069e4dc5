/*
 * Turns the name=value lines of a layout into typed settings and finds the files such a layout
 * names. InitParameters does the reading, and it stores the distances sorted because MaxDistance
 * and DistanceClass depend on that order. The search point is converted before it is stored, so
 * later readers see target coordinates. GeothermicDataFile stands apart from the object: it
 * accepts a name only if the canonical file lies in one of the given folders.
 */
#include "graphics/logs/TYClass_WASKGeothermic.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_WASKGeothermic)
QUARVO_ITEMS_IMPL(TYClass_WASKGeothermic)

namespace {

// Value is written only on success, so a caller's preset survives bad text. The whole trimmed text
// must be a number: " 1000" gives 1000, "3a" fails.
bool ReadInteger(const QString& Text, qint32& Value)
{
    bool ok = false;
    const qint32 v = Text.trimmed().toInt(&ok);
    if (ok) Value = v;
    return ok;
}

// Whether Path lies inside Root (both canonical).
bool InsideGeothermicFolder(const QString& Path, const QString& Root)
{
    // canonicalFilePath gives an empty text for a folder that does not exist; with the slash added
    // below, such a root would become "/" and match every absolute Unix path.
    if (Root.isEmpty() || Path.isEmpty()) return false;
    // The closing slash keeps a sibling such as "/data2/x" from counting as inside "/data".
    const QString root = Root.endsWith(QLatin1Char('/')) ? Root : Root + QLatin1Char('/');
    return Path.startsWith(root);
}

}  // namespace

void TYClass_WASKGeothermic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(18)) SetObjectTypeDescriptor(QString::fromLatin1(kSubLayersSEP3ObjectType));
    if (created.Created(19)) SetDepthField(QStringLiteral("DEPTHTO"));
}

void TYClass_WASKGeothermic::InitParameters(const TYClass_StringList& Parameters)
{
    auto text = [&Parameters](const char* Name) { return Parameters.GetValue(QString::fromLatin1(Name)); };
    SetObjectTypeDescriptor(text("ObjectTypeDescriptor"));
    SetDepthField(text("DepthField"));
    SetSearchTable(text("SearchTable"));
    SetSearchXField(text("SearchXField"));
    SetSearchYField(text("SearchYField"));
    SetSearchCondition(text("SearchCondition"));
    SetDepthIntervals(text("DepthIntervals"));
    SetLegendFile(text("LegendFile"));
    SetGeolPosShape(text("GeolPosShape"));
    SetGeolPosField(text("GeolPosField"));
    SetDGMFile(text("DGMFile"));

    // Preset with the held values, so text that is no number leaves them as they were.
    double x = SearchX(), y = SearchY(), read = 0;
    if (TryStrToFloatPointOut(text("SearchX").trimmed(), read)) x = read;
    if (TryStrToFloatPointOut(text("SearchY").trimmed(), read)) y = read;
    qint32 source = 0, dest = 0;
    if (ReadInteger(text("SourceEPSG"), source) && ReadInteger(text("DestEPSG"), dest))
        RequiredQuarvoEditCoordinateServices().ConvertCoordinate2D(source, dest, x, y);
    SetSearchX(x);
    SetSearchY(y);

    // Kept ascending: the largest is the search radius, and a distance's
    // class is the first entry not smaller than it.
    QList<qint32> distances;
    // "5000, 1000,x,2000" yields 5000, 1000 and 2000; the x, like zero or a negative number, is
    // dropped.
    for (const QString& part : text("CalculationDistances").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        qint32 d = 0;
        if (ReadInteger(part, d) && d > 0) distances.append(d);
    }
    std::sort(distances.begin(), distances.end());
    if (distances.isEmpty()) distances.append(2000);
    CalculationDistances()->FreeAll();
    CalculationDistances()->AddIDs(distances);

    qint32 id = 0;
    if (ReadInteger(text("WLFLegendID"), id)) SetWLFLegendID(id);
    if (ReadInteger(text("DISLegendID"), id)) SetDISLegendID(id);
    if (ReadInteger(text("CreateSitePlan"), id)) SetCreateSitePlan(id == 1);
}

qint32 TYClass_WASKGeothermic::MaxDistance() const
{
    const TYClass_IDList* list = CalculationDistances();
    return list->Count() > 0 ? qint32(list->GetID(list->Count() - 1)) : 0;
}

int TYClass_WASKGeothermic::DistanceClass(double Distance) const
{
    const TYClass_IDList* list = CalculationDistances();
    // With 1000, 2000 and 5000, a distance of 1500 passes 1000 and stops at 2000, which gives
    // class 2.
    for (int i = 0; i < list->Count(); ++i)
        if (!(double(qint32(list->GetID(i))) < Distance)) return i + 1;
    return 0;
}

QString GeothermicDataFile(const QString& AName, const QStringList& AFolders)
{
    // The macro is expanded first, so that the checks below see the final name.
    QString name = ExpandRootMacro(AName).trimmed();
    if (name.isEmpty() || AFolders.isEmpty()) return QString();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // GDAL's virtual file systems and any scheme but a drive letter would
    // reach beyond the local folders.
    if (name.startsWith(QLatin1String("/vsi"), Qt::CaseInsensitive)) return QString();
    const int colon = name.indexOf(QLatin1Char(':'));
    // A colon at index 1 is a drive letter, as in "C:/"; in "http:" it stands at 4.
    if (colon > 1) return QString();
    const QString absolute = QDir::cleanPath(QDir(AFolders.first()).absoluteFilePath(name));
    const QFileInfo info(absolute);
    if (!info.isFile()) return QString();
    // Links are resolved here, so a link inside a folder is judged by its target.
    const QString canonical = info.canonicalFilePath();
    for (const QString& folder : AFolders)
        if (InsideGeothermicFolder(canonical, QFileInfo(folder).canonicalFilePath())) return canonical;
    return QString();
}

QString GeothermicDataFile(const QString& AName)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return QString();
    QStringList folders{config->ConfigSystem()->ProgramDataFolder()};
    folders += config->SystemLayoutFolders;
    return GeothermicDataFile(AName, folders);
}
