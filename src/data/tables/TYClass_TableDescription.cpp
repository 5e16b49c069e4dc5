#include "data/tables/TYClass_TableDescription.h"

#include "core/TQuarvoAttribute.h"
#include "data/tables/IQuarvoTableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"

QUARVO_CLASS_IMPL(TYClass_TableExtOption_Geometry)
QUARVO_ITEMS_IMPL(TYClass_TableExtOption_Geometry)
QUARVO_CLASS_IMPL(TYClass_TableExtOption_MainTab)
QUARVO_ITEMS_IMPL(TYClass_TableExtOption_MainTab)
QUARVO_CLASS_IMPL(TYClass_TableExtOptions)
QUARVO_ITEMS_IMPL(TYClass_TableExtOptions)
QUARVO_CLASS_IMPL(TYClass_TableDescription)
QUARVO_ITEMS_IMPL(TYClass_TableDescription)

QUARVO_EXPORT_PROPERTIES(
    TYClass_TableExtOption_Geometry,
    QuarvoExportValue<&TYClass_TableExtOption_Geometry::SupportsPoint>("SupportsPoint",
                                                                       TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_TableExtOption_Geometry::SupportsLine>("SupportsLine",
                                                                      TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_TableExtOption_Geometry::SupportsMultiPoint>("SupportsMultiPoint",
                                                                            TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_TableExtOption_Geometry::SupportsPolygon>("SupportsPolygon",
                                                                         TQuarvoExportKind::Boolean));

QUARVO_EXPORT_PROPERTIES(
    TYClass_TableExtOptions,
    QuarvoExportObject<&TYClass_TableExtOptions::GetTableExtOption_Geometry<>>("TableExtOption_Geometry"));

QUARVO_EXPORT_PROPERTIES(
    TYClass_TableDescription,
    QuarvoExportValue<&TYClass_TableDescription::DisplayNameCLDefault>("DisplayNameCLDefault",
                                                                       TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_TableDescription::Tab_Opt>("Tab_Opt", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_TableDescription::Tab_Type>("Tab_Type", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_TableDescription::Tab_Language>("Tab_Language", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_TableDescription::Tab_InvestigationType>("Tab_InvestigationType",
                                                                        TQuarvoExportKind::String),
    QuarvoExportObject<&TYClass_TableDescription::DisplayName_LocalizeStrings<>>(
        "DisplayName_LocalizeStrings"),
    QuarvoExportObject<&TYClass_TableDescription::Tab_ExtOptions<>>("Tab_ExtOptions"));

namespace {

struct TTabTypeText {
    quint16 Type;
    const char16_t* Text;
};
// The display texts of the table types, as the stored definitions and the
// editors of the data model name them.
constexpr TTabTypeText kTabTypeTexts[] = {
    {1, u"Stammdatentabelle"},
    {2, u"Schichtdatentabelle"},
    {3, u"Ausbau Stammdaten"},
    {4, u"Ausbau Bohrloch"},
    {5, u"Ausbau Verfüllung"},
    {6, u"Ausbau Rohre und Einbau"},
    {7, u"Ausbau Sondereinbauten"},
    {8, u"Ausbau Filterangaben"},
    {9, u"Sedimentproben"},
    {10, u"Sondierungsregistratur"},
    {11, u"Sondierungsdaten"},
    {12, u"Link von LOC"},
    {13, u"Link von FIL"},
    {14, u"Link von PRB"},
    {15, u"Ausbau Spülung"},
    {16, u"undifferenzierte Datentabelle 1:n zu Objekt"},
    {18, u"Titeldaten versionierter Schichtdaten"},
    {19, u"Schichtdaten versionierter Schichtdaten"},
    {22, u"Datentabelle 1:n zu Objekt mit SUBID"},
    {23, u"Datentabelle 1:n zu Objekt mit SUBID zu CLTO_HNMTab"},
    {25, u"Grafikattribute (nur Objektarttyp Attribute)"},
    {26, u"Ausbau Titeldaten Versionen (nur KORUNE)"},
    {27, u"Ausbau Bohrloch Versionen (nur KORUNE)"},
    {28, u"Ausbau Verfüllung Versionen (nur KORUNE)"},
    {29, u"Ausbau Rohre und Einbau Versionen (nur KORUNE)"},
    {30, u"Ausbau Sondereinbauten Versionen (nur KORUNE)"},
    {31, u"Ausbau Filterangaben Versionen (nur KORUNE)"},
    {32, u"Ausbau Spülung Versionen (nur KORUNE)"},
    {33, u"Dokumentbeschreibung Stammdaten -  Objektart (nur Objektarttyp Dokumente)"},
    {34, u"RUZA-Geometrien"},
    {37, u"Quarvo-Klasse an Objektart"},
};

}  // namespace

// ---- Extended options -------------------------------------------------------------------------

void TYClass_TableExtOption_Geometry::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(4)) SetSupportsPolygon(true);
}

void TYClass_TableExtOption_Geometry::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("SupportsPoint"), QStringLiteral("SupportsLine"),
             QStringLiteral("SupportsMultiPoint"), QStringLiteral("SupportsPolygon")};
}

void TYClass_TableExtOption_MainTab::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_TableExtOption_MainTab::GetUserClassName() const
{
    return GetResString(10493);
}

void TYClass_TableExtOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TableExtOptions::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("TableExtOption_Geometry")};
}

TSupportedGeometries TYClass_TableExtOptions::GetSupportedGeometries() const
{
    const TYClass_TableExtOption_Geometry* g = GetTableExtOption_Geometry();
    if (!g) return 0;
    TSupportedGeometries set = 0;
    if (g->SupportsPoint()) set |= GeometryModeBit(gmPoint);
    if (g->SupportsMultiPoint()) set |= GeometryModeBit(gmMultipoint);
    if (g->SupportsLine()) set |= GeometryModeBit(gmLine);
    if (g->SupportsPolygon()) set |= GeometryModeBit(gmPolygon);
    return set;
}

// ---- Description ---------------------------------------------------------------------------------

void TYClass_TableDescription::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TableDescription::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->GetUIString().isEmpty() && !StoredDisplayName().isEmpty())
        names->SetString(ystr_automatic, StoredDisplayName());
}

void TYClass_TableDescription::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* src = QuarvoCast<TYClass_TableDescription>(Source))
        FAllwaysShowContentDecimals = src->FAllwaysShowContentDecimals;
}

void TYClass_TableDescription::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("DisplayNameCLDefault"),
             QStringLiteral("Tab_Opt"),
             QStringLiteral("Tab_Type"),
             QStringLiteral("Tab_Language"),
             QStringLiteral("Tab_InvestigationType"),
             QStringLiteral("DisplayName_LocalizeStrings"),
             QStringLiteral("Tab_ExtOptions")};
}

bool TYClass_TableDescription::GetTabTypeAsString(quint16 Type, QString& Text)
{
    for (const TTabTypeText& t : kTabTypeTexts)
        if (t.Type == Type) {
            Text = QString::fromUtf16(t.Text);
            return true;
        }
    return false;
}

bool TYClass_TableDescription::IsLayerDataTable() const
{
    return Tab_Type() == 2 || Tab_Type() == 19;
}

bool TYClass_TableDescription::CanHaveUnits() const
{
    const quint16 t = Tab_Type();
    return (t >= 1 && t <= 9) || t == 11 || t == 15 || t == 16 || t == 19 || t == 22 || t == 23 ||
           (t >= 26 && t <= 33);
}

quint8 TYClass_TableDescription::GetInvTypeRegType() const
{
    switch (Tab_Type()) {
    case 1: return 1;
    case 8: return 2;
    case 9: return 3;
    default: return 0;
    }
}

QString TYClass_TableDescription::DisplayNameCLDefault() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString text = names ? names->GetUIString() : QString();
    return text.isEmpty() ? StoredDisplayName() : text;
}

void TYClass_TableDescription::SetDisplayNameCLDefault(const QString& Value)
{
    if (TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings())
        names->SetString(ystr_automatic, Value);
}

QString TYClass_TableDescription::DisplayNameIPLocalized() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names ? names->BuildIPString(GetResourceLanguage(), DisplayNameCLDefault())
                 : DisplayNameCLDefault();
}

QString TYClass_TableDescription::DisplayNameDesc() const
{
    return DisplayNameCLDefault() + QStringLiteral(" [") + Tab_Desc() + QLatin1Char(']');
}

QString TYClass_TableDescription::GetInvTypeDesc() const
{
    const QString type = Tab_InvestigationType();
    return type.size() > 2 ? type.left(3) : QStringLiteral("???");
}

bool TYClass_TableDescription::DescriptorDuplicate() const
{
    const IQuarvoTableStructure* owner = ParentSupports<IQuarvoTableStructure>();
    return owner && owner->DescriptorDuplicate();
}

QString TYClass_TableDescription::CorrectInvType() const
{
    QString type = Tab_InvestigationType();
    while (type.size() < 3)
        type += QLatin1Char('?');
    return type;
}
