#include "app/Quarvo_DemoDatabase.h"

#include "app/Quarvo_DemoGeotech.h"
#include "app/Quarvo_DemoGrain.h"

#include "core/EQuarvoError.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_ADC_NewDocument.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <span>

namespace {

// A code of a demo dictionary: its long text (the SEP3 text in English), its
// short form, and how a log draws it.
struct TDemoCode {
    const char* Code;
    const char* Long;
    const char* Norm;
    quint8 Intensity;  // main component 12, secondary 5
    quint16 Sign;      // fill sign number
    quint32 Colour;    // fill colour (0x00BBGGRR)
    quint8 BarWide;    // width in the log, per cent
    // How a well draws a pipe of the code, or a sample column or a symbol
    // log the code: its graphic (draw) type, the symbol of the default
    // symbol library it names, and the symbol group whose log shows it
    // (0: none).
    quint16 GraphicType = 0;
    quint16 SymbolNumber = 0;
    quint8 SymbolGroup = 0;
    // How a well draws a pipe of the code: only pipes of draw orders 1 to 7,
    // their walls in the line style (0 draws them without a line).
    quint8 DrawOrder = 0;
    quint8 LineStyle = 0;
};

// The numbers of the default sign library's signs the soils are drawn with
// (the program's own "QUARDEF", resources/QUARDEF.SGA): a soil whose code
// named another number would be drawn with whatever sign has it.
enum TDemoSign : quint16 { DemoSand = 1, DemoSilt = 2, DemoClay = 3, DemoGravel = 4, DemoTopsoil = 12 };

// SEP3 soil codes: the main components, then the secondary ones, each
// drawn with the sign of its soil.
constexpr TDemoCode DemoSoilCodes[] = {
    {"Mu", "Topsoil", "Mu", 12, DemoTopsoil, 0x00305070, 70},
    {"G", "Gravel", "G", 12, DemoGravel, 0x0040A0FF, 100},
    {"S", "Sand", "S", 12, DemoSand, 0x0080E0FF, 80},
    {"fS", "Fine sand", "fS", 12, DemoSand, 0x00A0F0FF, 75},
    {"mS", "Medium sand", "mS", 12, DemoSand, 0x0070D8F8, 80},
    {"gS", "Coarse sand", "gS", 12, DemoSand, 0x0050C0F0, 85},
    {"U", "Silt", "U", 12, DemoSilt, 0x0090B0B0, 60},
    {"T", "Clay", "T", 12, DemoClay, 0x00A08070, 40},
    {"g", "gravelly", "g", 5, DemoGravel, 0x0040A0FF, 100},
    {"s", "sandy", "s", 5, DemoSand, 0x0080E0FF, 80},
    {"u", "silty", "u", 5, DemoSilt, 0x0090B0B0, 60},
    {"t", "clayey", "t", 5, DemoClay, 0x00A08070, 40},
    {"h", "humic", "h", 5, DemoTopsoil, 0x00305070, 70},
};

constexpr TDemoCode DemoColourCodes[] = {
    {"br", "brown", "br", 0, 0, 0x00204A8B, 0},
    {"dbr", "dark brown", "dbr", 0, 0, 0x00132B50, 0},
    {"gebr", "yellowish brown", "gebr", 0, 0, 0x002F85C0, 0},
    {"ge", "yellow", "ge", 0, 0, 0x0040D0F0, 0},
    {"gr", "grey", "gr", 0, 0, 0x00808080, 0},
    {"hgr", "light grey", "hgr", 0, 0, 0x00C0C0C0, 0},
    {"ol", "olive", "ol", 0, 0, 0x00208080, 0},
    {"rbr", "reddish brown", "rbr", 0, 0, 0x00203090, 0},
};

// The well's pipes: the blank casing a plain tube, the screen a slotted
// tube, the sump a plain tube again; all in the first draw order with solid
// walls (a code's defaults, 0, would leave them undrawn and unlined).
constexpr TDemoCode DemoPipeCodes[] = {
    {"Blank pipe", "Blank pipe", "Blank pipe", 0, 0, 0x00FFFFFF, 0, 1, 0, 0, 1, 1},
    {"Filter pipe", "Filter pipe", "Filter pipe", 0, 0, 0x00FFFFFF, 0, 17, 0, 0, 1, 1},
    {"Sump pipe", "Sump pipe", "Sump pipe", 0, 0, 0x00FFFFFF, 0, 1, 0, 0, 1, 1},
};

// The backfill around the pipes, drawn with the signs of gravel and clay.
constexpr TDemoCode DemoBackfillCodes[] = {
    {"Filter gravel", "Filter gravel", "Filter gravel", 12, DemoGravel, 0x0040A0FF, 100},
    {"Clay seal", "Clay seal", "Clay seal", 12, DemoClay, 0x00A08070, 100},
};

// The symbols of the default symbol library ("QUARDEF", resources/QUARDEF.SYA)
// the sample types and special symbols name.
enum TDemoSymbol : quint16 { DemoSymbolProbe = 5, DemoSymbolCross = 8 };
// The draw types the sample column and the symbol log know.
enum TDemoGraphic : quint8 {
    DemoSampleTriangle = 5,  // frame, axis and a filled triangle at the bottom
    DemoSampleSymbol = 8,    // the code's symbol
    DemoSampleCircle = 9,    // an open circle at the bottom
    DemoSpecialLine = 3,     // a line beside the layer, top to bottom
    DemoSpecialWave = 44,    // a double wavy line beside the layer
    DemoSpecialMark = 42,    // the code's symbol at the layer's bottom
};
constexpr quint32 DemoWhite = 0x00FFFFFF;

// Sample types, each drawn with its own sample symbol.
constexpr TDemoCode DemoSampleTypeCodes[] = {
    {"BP", "disturbed sample", "BP", 0, 0, DemoWhite, 0, DemoSampleTriangle},
    {"KP", "core sample", "KP", 0, 0, DemoWhite, 0, DemoSampleSymbol, DemoSymbolProbe},
    {"WP", "water sample", "WP", 0, 0, DemoWhite, 0, DemoSampleCircle},
};

// Special symbols of the layers, shown by a symbol log of group 1.
constexpr TDemoCode DemoSpecialCodes[] = {
    {"wz", "water inflow", "wz", 0, 0, DemoWhite, 0, DemoSpecialWave, 0, 1},
    {"wk", "soft zone", "wk", 0, 0, DemoWhite, 0, DemoSpecialLine, 0, 1},
    {"st", "stones", "st", 0, 0, DemoWhite, 0, DemoSpecialMark, DemoSymbolCross, 1},
};

struct TDemoLayer {
    double Depth;  // bottom depth, m below ground
    const char* Soil;
    const char* Colour;
    const char* Description;
    const char* Special = "";  // a code of the special symbols
};

// Three boreholes in a line, 170 m apart, the ground falling from the first
// to the third; the layers dip the same way, more steeply than the ground,
// and a silt layer sets in between the sand and the clay after the first.
constexpr TDemoLayer DemoLayers1[] = {{0.30, "Mu", "dbr", "humic, with roots"},
                                      {1.20, "S", "gebr", "medium dense, moist"},
                                      {3.50, "T", "gr", "stiff, plastic"},
                                      {5.00, "G", "hgr", "dense, water-bearing", "wz"}};
constexpr TDemoLayer DemoLayers2[] = {{0.40, "Mu,s", "dbr", "humic, loose"},
                                      {1.60, "S,u", "gebr", "medium dense, moist"},
                                      {2.30, "U", "br", "soft, wet", "wk"},
                                      {4.60, "T", "gr", "stiff, plastic"},
                                      {6.50, "G,s", "hgr", "dense, water-bearing"}};
constexpr TDemoLayer DemoLayers3[] = {{0.30, "Mu", "dbr", "humic, with roots"},
                                      {1.90, "fS,u", "ge", "loose, moist"},
                                      {3.00, "U,t", "ol", "soft, wet"},
                                      {5.80, "T,u", "gr", "stiff to firm"},
                                      {8.00, "G", "rbr", "dense, water-bearing", "st"}};

struct TDemoSample {
    double From, To;   // m below ground
    const char* Type;  // a code of the sample types
};

// Two samples per borehole, each of its own type; the first borehole's
// five over its depth carry the laboratory's water contents.
constexpr TDemoSample DemoSamples1[] = {
    {0.50, 0.80, "BP"}, {1.50, 2.00, "BP"}, {2.40, 2.80, "KP"}, {3.60, 3.90, "BP"}, {4.00, 4.50, "KP"}};
constexpr TDemoSample DemoSamples2[] = {{1.00, 1.30, "BP"}, {3.20, 3.60, "KP"}};
constexpr TDemoSample DemoSamples3[] = {{2.20, 2.60, "KP"}, {7.00, 7.20, "WP"}};

struct TDemoLocation {
    const char* Name;
    double X;
    double Y;
    double Elevation;  // of the top, m
    std::span<const TDemoLayer> Layers;
    std::span<const TDemoSample> Samples;
};

constexpr TDemoLocation DemoLocations[] = {
    {"Demo 1", 3500100.0, 5800100.0, 52.40, DemoLayers1, DemoSamples1},
    {"Demo 2", 3500250.0, 5800180.0, 51.90, DemoLayers2, DemoSamples2},
    {"Demo 3", 3500400.0, 5800260.0, 51.20, DemoLayers3, DemoSamples3},
};

QString DemoNumber(double Value, int Decimals)
{
    return QString::number(Value, 'f', Decimals);
}

void RemoveDemoFile(const QString& FileName)
{
    QFile::remove(FileName);
    QFile::remove(FileName + QStringLiteral("-journal"));
}

// A structure of the demo type: the object and the record first, as every
// object table has them.
TYClass_TableStructure* AddDemoStructure(TYClass_ObjectTypeDefinitions& Definitions,
                                         const QString& Descriptor, quint16 TableType, const QString& Caption,
                                         const QString& InvType = {})
{
    auto* s = Definitions.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(Descriptor);
    s->Description()->SetTab_Type(TableType);
    s->Description()->SetDisplayNameCLDefault(Caption);
    if (!InvType.isEmpty()) s->Description()->SetTab_InvestigationType(InvType);
    // The general data hold one row per object: there the object is unique.
    const quint32 key = TableType == 1 ? FieldOptionBit(fob_HasIndex) | FieldOptionBit(fob_HasUniqueIndex)
                                       : FieldOptionBit(fob_HasIndex);
    s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, key,
                             QStringLiteral("Object"));
    s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                             QStringLiteral("Record"));
    return s;
}

// A depth or elevation with two decimals, stored in metres.
void AddDemoMetres(TYClass_TableStructure& Structure, const char* Name, quint8 Length, const char* Caption)
{
    Structure.FieldDefs()
        ->AddField(QString::fromLatin1(Name), QStringLiteral("N"), Length, 2, 0, 0,
                   QString::fromLatin1(Caption))
        ->SetField_Unit(QStringLiteral("m"));
}

QuarvoPtr<TYClass_Dictionary> DemoDictionary(const QString& Descriptor, const TDemoCode* Codes, size_t Count)
{
    QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(Descriptor);
    dic->Description()->SetDelimiters(QStringLiteral(","));
    for (size_t i = 0; i < Count; ++i) {
        const TDemoCode& c = Codes[i];
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(QString::fromLatin1(c.Code));
        code->SetDefaultLong(QString::fromLatin1(c.Long));
        code->SetDefaultNormText(QString::fromLatin1(c.Norm));
        TYClass_DictionaryCodeSign* sign = code->DefaultCodeDef()->Sign();
        sign->SetIntensity(c.Intensity);
        sign->SetSign1(c.Sign);
        sign->SetSignColor(0);
        sign->SetBackColor(c.Colour);
        sign->SetBarWide(c.BarWide);
        if (c.GraphicType != 0) code->DefaultCodeDef()->Graphic()->SetGraphicType(c.GraphicType);
        if (c.SymbolNumber != 0) code->DefaultCodeDef()->Graphic()->SetSymbolNumber(c.SymbolNumber);
        if (c.SymbolGroup != 0) code->SetSymbolLogGroup(c.SymbolGroup);
        if (c.DrawOrder != 0) code->DefaultCodeDef()->Graphic()->SetDrawOrder(c.DrawOrder);
        if (c.LineStyle != 0) code->DefaultCodeDef()->Graphic()->SetLineStyle(c.LineStyle);
    }
    dic->REFRESH_CodesRuntimes();
    return dic;
}

TYClass_Record* DemoRow(TYClass_Table& Table, std::initializer_list<std::pair<const char*, QString>> Values)
{
    TYClass_Record* row = Table.AppendObjectRecord(false);
    for (const auto& [field, value] : Values) {
        const int index = Table.FindFieldIndex(QString::fromLatin1(field));
        if (index < 0) throw EQuarvoError::CreateStr(QStringLiteral("iError: demo field %1").arg(field));
        row->SetValue(index, value);
    }
    return row;
}

struct TDemoPipe {
    double From, To;
    const char* Kind;
};
struct TDemoBackfill {
    double From, To;
    const char* Kind;
};

// A well of one pipe string, 125 mm, in the borehole of 300 mm to Bottom.
void FillDemoWell(TYClass_QuarvoObject& Object, double Bottom, std::span<const TDemoPipe> Pipes,
                  std::span<const TDemoBackfill> Backfill)
{
    DemoRow(
        *Object.TABLES_TableNeeded(QuarvoDemoBoreholeTable),
        {{"BLBEG", DemoNumber(0, 2)}, {"BLEND", DemoNumber(Bottom, 2)}, {"BLWIDE", QStringLiteral("300")}});
    TYClass_Table& pipes = *Object.TABLES_TableNeeded(QuarvoDemoPipeTable);
    for (const TDemoPipe& p : Pipes)
        DemoRow(pipes, {{"TOURID", QStringLiteral("1")},
                        {"ELBEG", DemoNumber(p.From, 2)},
                        {"ELEND", DemoNumber(p.To, 2)},
                        {"ELWIDE", QStringLiteral("125")},
                        {"ELCODE", QString::fromLatin1(p.Kind)}});
    TYClass_Table& fill = *Object.TABLES_TableNeeded(QuarvoDemoBackfillTable);
    for (const TDemoBackfill& b : Backfill)
        DemoRow(fill, {{"VFBEG", DemoNumber(b.From, 2)},
                       {"VFEND", DemoNumber(b.To, 2)},
                       {"VFCODE", QString::fromLatin1(b.Kind)}});
}

// The tables of one borehole: layers (one with a special symbol) and two
// samples for all, a groundwater level and a well in the first, a fallen
// level and a well in the second, a cone penetration
// curve in the third.
void FillDemoLocation(TYClass_QuarvoObject& Object, const TDemoLocation& Location, int Number)
{
    const double bottom = Location.Layers.back().Depth;
    Object.GENDATA_SetLongName(QString::fromLatin1(Location.Name));
    Object.GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, Location.X);
    Object.GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, Location.Y);
    Object.GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, Location.Elevation);
    Object.GENDATA_SetFieldContentReal(QStringLiteral("DEPTH"), true, bottom);
    TYClass_Table& layers = *Object.TABLES_TableNeeded(QuarvoDemoLayerTable);
    for (const TDemoLayer& layer : Location.Layers)
        DemoRow(layers, {{"DEPTH", DemoNumber(layer.Depth, 2)},
                         {"PETRO", QString::fromLatin1(layer.Soil)},
                         {"COLOR", QString::fromLatin1(layer.Colour)},
                         {"DESCRIPT", QString::fromLatin1(layer.Description)},
                         {"SPECIAL", QString::fromLatin1(layer.Special)}});
    TYClass_Table& samples = *Object.TABLES_TableNeeded(QuarvoDemoSampleTable);
    const int invid = samples.FindFieldIndex(QStringLiteral("INVID"));
    int n = 1;
    for (const TDemoSample& t : Location.Samples) {
        TYClass_Record* row = DemoRow(samples, {{"INVZBEG", DemoNumber(t.From, 2)},
                                                {"INVZEND", DemoNumber(t.To, 2)},
                                                {"INVNAME", QStringLiteral("P%1").arg(n++)},
                                                {"INVTYPE", QString::fromLatin1(t.Type)}});
        row->SetValue(invid, Object.TABLES_GetNewInvID(samples, invid));
    }
    if (Number == 0) {
        DemoRow(*Object.TABLES_TableNeeded(QuarvoDemoWaterTable),
                {{"GWTIEFEA", DemoNumber(2.10, 2)}, {"GWDATE", QStringLiteral("12.03.2026")}});
        Object.GENDATA_SetFieldContentReal(QStringLiteral("GWLEVEL"), true, 2.10);
        // A well in the borehole: casing and screen in filter gravel under a clay seal.
        const TDemoPipe pipes[] = {{0.00, 3.00, "Blank pipe"}, {3.00, 4.50, "Filter pipe"}};
        const TDemoBackfill backfill[] = {{0.00, 2.50, "Clay seal"}, {2.50, 5.00, "Filter gravel"}};
        FillDemoWell(Object, bottom, pipes, backfill);
    } else if (Number == 1) {
        // The water fell from the level after drilling to the one measured later.
        Object.GENDATA_SetFieldContentReal(QStringLiteral("GWLEVEL"), true, 1.80);
        Object.GENDATA_SetFieldContentReal(QStringLiteral("GWFALLEN"), true, 2.40);
        const TDemoPipe pipes[] = {
            {0.00, 4.80, "Blank pipe"}, {4.80, 6.00, "Filter pipe"}, {6.00, 6.50, "Sump pipe"}};
        const TDemoBackfill backfill[] = {{0.00, 4.00, "Clay seal"}, {4.00, 6.50, "Filter gravel"}};
        FillDemoWell(Object, bottom, pipes, backfill);
    } else {
        DemoRow(*Object.TABLES_TableNeeded(QuarvoDemoSequenceTable),
                {{"SNDID", QStringLiteral("1")}, {"SNDNAME", QStringLiteral("Cone resistance qc [MPa]")}});
        TYClass_Table& values = *Object.TABLES_TableNeeded(QuarvoDemoSequenceValueTable);
        // Every 20 cm to the final depth; a smooth rise with the sand layers' peaks.
        for (int k = 1; k * 0.2 <= bottom + 1e-9; ++k) {
            const double depth = k * 0.2;
            const double qc = 2.0 + 0.9 * depth + 3.0 * std::sin(depth * 1.1) * std::sin(depth * 1.1);
            DemoRow(values, {{"SNDID", QStringLiteral("1")},
                             {"DEPTH", DemoNumber(depth, 2)},
                             {"SNDVALUE", DemoNumber(qc, 2)}});
        }
    }
}

void PlaceDemoItem(TYClass_MaskItem_Basic& Item, int Left, int Top, int Width)
{
    TYClass_MaskItem_Position* p = Item.Position();
    p->SetLeft(qint16(Left));
    p->SetTop(qint16(Top));
    p->SetWidth(qint16(Width));
    p->SetHeight(21);
}

struct TDemoMaskField {
    const char* Field;
    const char* Label;
    TVAL_VType Type;
    int Width;
};

// One page of labelled fields, one a line.
QuarvoPtr<TYClass_Mask> DemoMask(const QString& Descriptor, const char* Caption, const char* PageCaption,
                                 std::span<const TDemoMaskField> Fields)
{
    QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    mask->SetDescriptor(Descriptor);
    mask->SetWidth(440);
    mask->SetHeight(qint16(60 + 30 * int(Fields.size())));
    mask->CaptionLocalizeStrings()->SetString(ystr_english, QString::fromLatin1(Caption));
    auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(ystr_english, QString::fromLatin1(PageCaption));
    int top = 16;
    for (const TDemoMaskField& f : Fields) {
        auto* label = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
        label->LabelLocalizeStrings()->SetString(ystr_english, QString::fromLatin1(f.Label));
        label->SetField_Name(QString::fromLatin1(f.Field));
        PlaceDemoItem(*label, 16, top, 120);
        auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(QString::fromLatin1(f.Field));
        edit->SetValidationType(f.Type);
        if (f.Type == VRealV) {
            edit->EditValidFloat()->SetMaxPreDecimals(8);
            edit->EditValidFloat()->SetMaxDecimals(2);
        }
        // A list of the codes' long texts that stores the code, as a mask
        // made in the mask editor gives its combos.
        if (f.Type == VDictComboV) edit->EditValidDictionary()->SetDictionaryInputType(TVKK_NoEditC);
        PlaceDemoItem(*edit, 144, top, f.Width);
        top += 30;
    }
    return mask;
}

struct TDemoParam {
    const char* Name;
    const char* Type;
    quint8 Length, Decimals;
    const char* Caption;
    const char* Unit;
};

// A root data type of one parameter group, with a fixed identity: every
// first start writes the same description. Nothing when it is there.
void AddDemoDataType(TYClass_MeasurementDescription& Description, const QString& Descriptor,
                     const char* Caption, bool WithoutName, const char* Group, const char* GroupCaption,
                     std::span<const TDemoParam> Params, const char* GUID)
{
    if (Description.DATATYPE_ROOT_FindDataType(Descriptor)) return;
    auto* type = Description.DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(Descriptor);
    type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(Caption));
    type->SetOption(mdtob_WithoutName, WithoutName);
    auto* group =
        type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QString::fromLatin1(Group));
    group->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(GroupCaption));
    for (const TDemoParam& p : Params) {
        TYClass_FieldDef* field = group->ParamDefs()->AddField(
            QString::fromLatin1(p.Name), QString::fromLatin1(p.Type), p.Length, p.Decimals);
        field->SetField_Long(QString::fromLatin1(p.Caption));
        if (*p.Unit) field->SetField_Unit(QString::fromLatin1(p.Unit));
    }
    type->MESPARAM_Changed();
    type->SetGUID(QString::fromLatin1(GUID));
}

// The rain, the water analyses and the laboratory's data type, and the
// samples' investigation type.
void AddDemoMesdataTypes(TYClass_MeasurementDescription& Description)
{
    if (!Description.InvTypes()->FindInvType(QuarvoDemoSampleInvType)) {
        auto* invType = Description.InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        invType->SetDescriptor(QuarvoDemoSampleInvType);
        invType->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo samples"));
        invType->SetOptions(mprt_PrbReg);
        invType->DataTypes()->AddString(QuarvoDemoLaboratoryType);
    }
    static constexpr TDemoParam kRain[] = {{"RAIN", "N", 8, 1, "Precipitation", "mm"}};
    AddDemoDataType(Description, QuarvoDemoRainType, "Precipitation", true, "RN", "Daily precipitation",
                    kRain, "{7B2E4C91-6A3D-4F08-B1C5-2E9D8A7F6B10}");
    static constexpr TDemoParam kAnalysis[] = {{"CA", "N", 10, 2, "Calcium", "mg/l"},
                                               {"MG", "N", 10, 2, "Magnesium", "mg/l"},
                                               {"NA", "N", 10, 2, "Sodium", "mg/l"},
                                               {"KA", "N", 10, 2, "Potassium", "mg/l"},
                                               {"HCO3", "N", 10, 2, "Hydrogen carbonate", "mg/l"},
                                               {"CO3", "N", 10, 2, "Carbonate", "mg/l"},
                                               {"CL", "N", 10, 2, "Chloride", "mg/l"},
                                               {"SO4", "N", 10, 2, "Sulphate", "mg/l"},
                                               {"NO3", "N", 10, 2, "Nitrate", "mg/l"},
                                               {"PH", "N", 6, 1, "pH value", ""}};
    AddDemoDataType(Description, QuarvoDemoWaterAnalysisType, "Water analysis", false, "IO", "Major ions",
                    kAnalysis, "{3C8F1A62-9E47-4D2B-A0F3-6B5C4D3E2F11}");
    static constexpr TDemoParam kLaboratory[] = {{"WC", "N", 8, 1, "Water content", "%"}};
    AddDemoDataType(Description, QuarvoDemoLaboratoryType, "Laboratory", false, "LB", "Soil mechanics",
                    kLaboratory, "{9D4B2F73-1C58-4E6A-8B2D-7F0E1A2B3C12}");
}

}  // namespace

void AddQuarvoDemoMasks(TYClass_InputMaskRegistration& Registration, const QString& SyslibFolder)
{
    static constexpr TDemoMaskField general[] = {
        {"LONGNAME", "Name", VNoV, 260},          {"XCOORD", "Easting", VRealV, 120},
        {"YCOORD", "Northing", VRealV, 120},      {"ZCOORDB", "Elevation [m]", VRealV, 90},
        {"DEPTH", "Final depth [m]", VRealV, 90},
    };
    static constexpr TDemoMaskField layers[] = {
        {"DEPTH", "Depth to [m]", VRealV, 90},
        {"PETRO", "Soil", VDictComboV, 220},
        {"COLOR", "Colour", VDictComboV, 160},
        {"DESCRIPT", "Description", VNoV, 260},
    };
    const struct {
        const QString& Descriptor;
        const QString& Owner;
        TQuarvoMaskType Type;
        const char* Caption;
        const char* Page;
        std::span<const TDemoMaskField> Fields;
    } masks[] = {
        {QuarvoDemoGeneralMask, QuarvoDemoObjectType, ymaskt_GeneralData, "Demo general data", "General data",
         general},
        {QuarvoDemoLayerMask, QuarvoDemoLayerTable, ymaskt_LayerData, "Demo layers", "Layer", layers},
    };
    const QString folder =
        SyslibFolder.endsWith(QLatin1Char('/')) ? SyslibFolder : SyslibFolder + QLatin1Char('/');
    for (const auto& m : masks) {
        if (Registration.GetRegistrationItemByDescriptor(m.Descriptor)) continue;
        // A file that is there is never replaced.
        const QString file = folder + m.Descriptor + QStringLiteral(".YSM");
        if (!QFileInfo::exists(file))
            DemoMask(m.Descriptor, m.Caption, m.Page, m.Fields)->SaveQuarvoClassToFile(file);
        auto* item =
            Registration.RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        item->SetDescriptor(m.Descriptor);
        item->SetMaskType(m.Type);
        item->SetIsPrimaryMask(true);
        item->DisplayName_LocalizeStrings()->SetString(ystr_english, QString::fromLatin1(m.Caption));
        Registration.AddToMaskLists(m.Owner, m.Descriptor);
    }
}

void AddQuarvoDemoObjectType(TYClass_ObjectTypeDefinitions& Definitions)
{
    AddQuarvoDemoGeotechObjectTypes(Definitions);
    if (Definitions.HasObjectType(QuarvoDemoObjectType)) return;
    auto* type = Definitions.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QuarvoDemoObjectType);
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo borehole"));
    type->SetOptions((1u << otob_CanCreate) | 1u);
    TYClass_TableStructure* general = AddDemoStructure(
        Definitions, QuarvoDemoGeneralTable, 1, QStringLiteral("General data"), QuarvoDemoBoreholeInvType);
    general->Description()->SetIsMainTab(true);
    general->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                   QStringLiteral("Name"));
    general->FieldDefs()->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 12, 2, 0, 0,
                                   QStringLiteral("Easting"));
    general->FieldDefs()->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 12, 2, 0, 0,
                                   QStringLiteral("Northing"));
    // The program's elevation field: logs and sections of several boreholes
    // line them up by it.
    AddDemoMetres(*general, "ZCOORDB", 8, "Elevation");
    AddDemoMetres(*general, "DEPTH", 7, "Final depth");
    // The groundwater levels the groundwater column draws: a level and a
    // fallen level (groundwater sign kinds 1 and 2 of the general data).
    AddDemoMetres(*general, "GWLEVEL", 7, "Groundwater level");
    general->FieldDefs()
        ->FindFieldDef(QStringLiteral("GWLEVEL"))
        ->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
    AddDemoMetres(*general, "GWFALLEN", 7, "Groundwater fallen");
    general->FieldDefs()
        ->FindFieldDef(QStringLiteral("GWFALLEN"))
        ->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 3, true);

    TYClass_TableStructure* layers =
        AddDemoStructure(Definitions, QuarvoDemoLayerTable, 2, QStringLiteral("Layers"));
    AddDemoMetres(*layers, "DEPTH", 7, "Depth to");
    TYClass_FieldDef* soil = layers->FieldDefs()->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 40,
                                                           0, 0, 0, QStringLiteral("Soil"));
    soil->SetField_Dic(QuarvoDemoSoilDictionary);
    // The soil codes give the layer's fill signs (sign level 1).
    soil->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
    layers->FieldDefs()
        ->AddField(QStringLiteral("COLOR"), QStringLiteral("C"), 20, 0, 0, 0, QStringLiteral("Colour"))
        ->SetField_Dic(QuarvoDemoColourDictionary);
    layers->FieldDefs()->AddField(QStringLiteral("DESCRIPT"), QStringLiteral("C"), 80, 0, 0, 0,
                                  QStringLiteral("Description"));
    // The special symbols a symbol log draws beside the column.
    layers->FieldDefs()
        ->AddField(QStringLiteral("SPECIAL"), QStringLiteral("C"), 20, 0, 0, 0,
                   QStringLiteral("Special symbol"))
        ->SetField_Dic(QuarvoDemoSpecialDictionary);

    // The samples' first fields are those of the sample register.
    TYClass_TableStructure* samples = AddDemoStructure(Definitions, QuarvoDemoSampleTable, 9,
                                                       QStringLiteral("Samples"), QStringLiteral("PRB"));
    samples->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0, 0, 0,
                                   QStringLiteral("Sample ID"));
    AddDemoMetres(*samples, "INVZBEG", 8, "From");
    AddDemoMetres(*samples, "INVZEND", 8, "To");
    samples->FieldDefs()->AddField(QStringLiteral("INVNAME"), QStringLiteral("C"), 20, 0, 0, 0,
                                   QStringLiteral("Name"));
    TYClass_FieldDef* sampleType = samples->FieldDefs()->AddField(
        QStringLiteral("INVTYPE"), QStringLiteral("C"), 10, 0, 0, 0, QStringLiteral("Sample type"));
    sampleType->SetField_Dic(QuarvoDemoSampleTypeDictionary);
    // The type gives the sample's symbol (sign level 1).
    sampleType->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);

    TYClass_TableStructure* water =
        AddDemoStructure(Definitions, QuarvoDemoWaterTable, 16, QStringLiteral("Groundwater"));
    AddDemoMetres(*water, "GWTIEFEA", 7, "Water level depth");
    water->FieldDefs()->AddField(QStringLiteral("GWDATE"), QStringLiteral("C"), 10, 0, 0, 0,
                                 QStringLiteral("Date"));

    // The well (the working tables of the well design, no versions):
    // borehole sections, pipes (one string, TOURID 1) and backfill.
    TYClass_TableStructure* borehole =
        AddDemoStructure(Definitions, QuarvoDemoBoreholeTable, 4, QStringLiteral("Borehole"));
    AddDemoMetres(*borehole, "BLBEG", 7, "From");
    AddDemoMetres(*borehole, "BLEND", 7, "To");
    borehole->FieldDefs()->AddField(QStringLiteral("BLWIDE"), QStringLiteral("N"), 5, 0, 0, 0,
                                    QStringLiteral("Diameter [mm]"));
    TYClass_TableStructure* pipes =
        AddDemoStructure(Definitions, QuarvoDemoPipeTable, 6, QStringLiteral("Well pipes"));
    pipes->FieldDefs()->AddField(QStringLiteral("TOURID"), QStringLiteral("N"), 2, 0, 0, 0,
                                 QStringLiteral("Pipe string"));
    AddDemoMetres(*pipes, "ELBEG", 7, "From");
    AddDemoMetres(*pipes, "ELEND", 7, "To");
    pipes->FieldDefs()->AddField(QStringLiteral("ELWIDE"), QStringLiteral("N"), 5, 0, 0, 0,
                                 QStringLiteral("Diameter [mm]"));
    pipes->FieldDefs()
        ->AddField(QStringLiteral("ELCODE"), QStringLiteral("C"), 20, 0, 0, 0, QStringLiteral("Pipe"))
        ->SetField_Dic(QuarvoDemoPipeDictionary);
    TYClass_TableStructure* backfill =
        AddDemoStructure(Definitions, QuarvoDemoBackfillTable, 5, QStringLiteral("Backfill"));
    AddDemoMetres(*backfill, "VFBEG", 7, "From");
    AddDemoMetres(*backfill, "VFEND", 7, "To");
    backfill->FieldDefs()
        ->AddField(QStringLiteral("VFCODE"), QStringLiteral("C"), 20, 0, 0, 0, QStringLiteral("Material"))
        ->SetField_Dic(QuarvoDemoBackfillDictionary);

    TYClass_TableStructure* sequences =
        AddDemoStructure(Definitions, QuarvoDemoSequenceTable, 10, QStringLiteral("Data sequences"));
    sequences->FieldDefs()->AddField(QStringLiteral("SNDID"), QStringLiteral("N"), 4, 0, 0, 0,
                                     QStringLiteral("Sequence"));
    sequences->FieldDefs()->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 60, 0, 0, 0,
                                     QStringLiteral("Name"));
    TYClass_TableStructure* values = AddDemoStructure(Definitions, QuarvoDemoSequenceValueTable, 11,
                                                      QStringLiteral("Data sequence values"));
    values->FieldDefs()->AddField(QStringLiteral("SNDID"), QStringLiteral("N"), 4, 0, 0, 0,
                                  QStringLiteral("Sequence"));
    AddDemoMetres(*values, "DEPTH", 7, "Depth");
    values->FieldDefs()->AddField(QStringLiteral("SNDVALUE"), QStringLiteral("N"), 10, 2, 0, 0,
                                  QStringLiteral("Value"));

    for (const QString& table :
         {QuarvoDemoGeneralTable, QuarvoDemoLayerTable, QuarvoDemoSampleTable, QuarvoDemoWaterTable,
          QuarvoDemoBoreholeTable, QuarvoDemoPipeTable, QuarvoDemoBackfillTable, QuarvoDemoSequenceTable,
          QuarvoDemoSequenceValueTable})
        type->CoreTableNames()->AddString(table);

    // The distances a cross section supplies for its distance ruler's texts
    // (calculated variables 74, 78 and 80).
    const struct {
        const char* Name;
        int CalculatedID;
    } sectionVars[] = {{"Distance", 74}, {"ObjectDistance", 78}, {"ProjectionDistance", 80}};
    for (const auto& v : sectionVars) {
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetName(QString::fromLatin1(v.Name));
        var->SetDescriptor(QString::fromLatin1(v.Name));
        var->SetVarType(22);
        var->SetObjectTypeVarValue(QString::number(v.CalculatedID));
    }
}

void AddQuarvoDemoDictionaries(TYClass_DictionaryRegistration& Registration, const QString& SyslibFolder)
{
    const struct {
        const QString& Descriptor;
        const char* Name;
        const TDemoCode* Codes;
        size_t Count;
    } dictionaries[] = {
        {QuarvoDemoSoilDictionary, "Demo soils (SEP3)", DemoSoilCodes, std::size(DemoSoilCodes)},
        {QuarvoDemoColourDictionary, "Demo colours", DemoColourCodes, std::size(DemoColourCodes)},
        {QuarvoDemoPipeDictionary, "Demo well pipes", DemoPipeCodes, std::size(DemoPipeCodes)},
        {QuarvoDemoBackfillDictionary, "Demo backfill", DemoBackfillCodes, std::size(DemoBackfillCodes)},
        {QuarvoDemoSampleTypeDictionary, "Demo sample types", DemoSampleTypeCodes,
         std::size(DemoSampleTypeCodes)},
        {QuarvoDemoSpecialDictionary, "Demo special symbols", DemoSpecialCodes, std::size(DemoSpecialCodes)},
    };
    const QString folder =
        SyslibFolder.endsWith(QLatin1Char('/')) ? SyslibFolder : SyslibFolder + QLatin1Char('/');
    for (const auto& d : dictionaries) {
        if (Registration.HasRegistrationItem(d.Descriptor)) continue;
        // A file that is there is never replaced.
        const QString file = folder + d.Descriptor + QStringLiteral(".YSD");
        if (!QFileInfo::exists(file))
            DemoDictionary(d.Descriptor, d.Codes, d.Count)->SaveQuarvoClassToFile(file);
        Registration.AddRegistrationItem(d.Descriptor, QString::fromLatin1(d.Name), QStringLiteral(","), 1, 0,
                                         QString());
    }
}

void FillQuarvoDemoDatabase(TYClass_Database& Database)
{
    // The type's rows, then its tables: each its own unit.
    Database.OBJECTTYPE_Register(QuarvoDemoObjectType);
    Database.OBJECTTYPE_CheckObjectTypeLOCTables(QuarvoDemoObjectType);
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    QString error;
    const QString author = qEnvironmentVariable("USER", QStringLiteral("Quarvo"));
    // A fixed project ID: every first start makes the same demo.
    if (!Database.PRJMAN_PrepareProjectParams(*params, QStringLiteral("DEMO01"), error, QString(), QString(),
                                              QString(), QString(), QString(), QString(), QString(),
                                              QString(), author.isEmpty() ? QStringLiteral("Quarvo") : author,
                                              QStringLiteral("Demo project")))
        throw EQuarvoError::CreateStr(error);
    Database.PROJECT_Create(*params);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    int number = 0;
    for (const TDemoLocation& location : DemoLocations) {
        const qint32 id = access->OBJECT_NewToProject(Database, QuarvoDemoObjectType, params->PrjID());
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
        // The codes are stored as typed; nothing needs the dictionaries loaded here.
        access->OBJECT_LoadData(Database, *object, params->PrjID(), id, TLTO_TabSet(), TLTO_TabSet(),
                                ObjectLoadOption(oblopt_NoRegisterDictionaries), QString());
        FillDemoLocation(*object, location, number++);
        object->Runtime.LocRegUpdate = true;
        access->OBJECT_SaveData(Database, *object, SaveLOCOption(slo_CalcUpdateFlags));
    }
    // The demo coordinates are Gauss-Krueger zone 3: the register names
    // that system where the general data gave none, so that the map view
    // places the boreholes.
    if (TYDOBASDatabase* db = Database.YDODatabase())
        db->ExecuteSQL(
            QStringLiteral("UPDATE %1 SET EPSG = :E WHERE PRJ_ID = :P AND (EPSG IS NULL OR EPSG = 0)")
                .arg(Database.SQL_GetTableName(QStringLiteral("LOCREG"))),
            {{QStringLiteral("E"), QuarvoDemoEPSG}, {QStringLiteral("P"), params->PrjID()}});
    FillQuarvoDemoMeasurements(Database, params->PrjID());
    FillQuarvoDemoDocuments(Database, params->PrjID());
    FillQuarvoDemoGeotech(Database);
}

void FillQuarvoDemoDocuments(TYClass_Database& Database, const QString& ProjectID)
{
    // Only a program with the archive shows (and deletes) documents.
    if (!Database.YDODatabase() || !QuarvoDatabaseServices<IQuarvoDocumentServices>()) return;
    QuarvoPtr<TYClass_Table> register_ = TY_Quarvo::CreateRoot<TYClass_Table>();
    Database.PROJECT_GetLocationList(ProjectID, *register_);
    const int name = register_->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int loc = register_->FindFieldIndex(QStringLiteral("LOCID"));
    qint32 location = -1;
    for (int i = 0; name >= 0 && loc >= 0 && i < register_->GetRecordCount(); ++i)
        if (register_->GetRecord(i)->GetValue(name) == QLatin1String("Demo 1"))
            location = register_->GetRecord(i)->GetValueInt(loc);
    if (location < 0) return;
    // The location's own inventory ID, as its register row has it.
    TYDOBASDatabase& db = *Database.YDODatabase();
    QVariantMap params;
    const QString condition = db.SQL_GetObjectIDCondition(ProjectID, location, params);
    QStringList invids;
    db.ReadFieldValues(QStringLiteral("SELECT INVID FROM %1 WHERE %2")
                           .arg(Database.SQL_GetTableName(QStringLiteral("LOCREG")), condition),
                       params, invids);
    const QString invid = invids.value(0).trimmed();
    if (invid.isEmpty()) return;

    TQuarvoDocumentStore store(Database);
    store.CheckOrCreateTables();
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Location;
    set->PRJID = ProjectID;
    set->INVID = invid;
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    // Made once: a demo written into a database again keeps its documents.
    if (set->DocumentCount() > 0) return;
    const QString photos = set->DocumentStructure()->GetADCFinderID(
        set->DocumentStructure()->AddFolder(nullptr, QStringLiteral("Photos")));

    double date = 0;
    TryEncodeDate(2024, 5, 14, date);
    const auto document = [&](const QString& Name, const QString& Type, const QByteArray& Data, bool Zip,
                              const QString& Folder) {
        TADCNewDocument d;
        d.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        d.Item->SetADC_NAME(Name);
        d.Item->SetADC_TYPE(Type);
        d.Item->SetADC_DATETIME(date);
        d.Item->SetData(Data);
        d.Zip = Zip;
        d.FolderPath = Folder;
        return d;
    };
    // A photo of the core boxes: a drawn picture, so that nothing is read
    // from outside.
    QImage photo(160, 120, QImage::Format_RGB32);
    photo.fill(QColor(196, 170, 120));
    QPainter painter(&photo);
    for (int box = 0; box < 4; ++box)
        painter.fillRect(10, 10 + box * 27, 140, 20, QColor(120 + box * 25, 96, 64));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    // A one-page report.
    const QByteArray pdf = QByteArrayLiteral(
        "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count "
        "1>>endobj\n"
        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Contents 4 0 R/Resources<</Font<</F1 5 0 "
        "R>>>>>>"
        "endobj\n4 0 obj<</Length 58>>stream\nBT /F1 18 Tf 72 760 Td (Demo 1: drilling report) Tj "
        "ET\nendstream\n"
        "endobj\n5 0 obj<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>endobj\ntrailer<</Root 1 0 "
        "R>>\n%%EOF\n");
    QByteArray rtf = ADC_EmptyRTFDocument;
    rtf.insert(rtf.lastIndexOf("\\par}"), " Groundwater met at 2.10 m below the top.");
    std::vector<TADCNewDocument> documents;
    documents.push_back(document(QStringLiteral("Core boxes"), QStringLiteral("PNG"), png, false, photos));
    documents.push_back(
        document(QStringLiteral("Drilling report"), QStringLiteral("PDF"), pdf, true, QString()));
    documents.push_back(document(QStringLiteral("Site note"), QStringLiteral("RTF"), rtf, true, QString()));
    // A linked file: the shipped borehole log layout, through an alias for
    // the program's layout folder.
    db.ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:ID, :NAME, :TEXT)")
            .arg(db.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCALIAS"))),
        {{QStringLiteral("ID"), 1},
         {QStringLiteral("NAME"), QStringLiteral("LAYOUTS")},
         {QStringLiteral("TEXT"), QStringLiteral("$%QUARVOROOT$LAYOUTS")}});
    TADCNewDocument link = document(QStringLiteral("Borehole log layout"), QStringLiteral("YLO"),
                                    QByteArray(), false, QString());
    link.Item->UnLoadData();
    link.Item->SetADC_FILE(QStringLiteral("$LAYOUTS$\\Borehole log.YLO"));
    documents.push_back(std::move(link));
    store.AddDocuments(*set, documents);
}

void AddQuarvoDemoMeasurementTypes(TYClass_MeasurementDescription& Description)
{
    if (!Description.InvTypes()->FindInvType(QuarvoDemoBoreholeInvType)) {
        auto* invType = Description.InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        invType->SetDescriptor(QuarvoDemoBoreholeInvType);
        invType->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo boreholes"));
        invType->SetOptions(mprt_LocReg);
        for (const QString& desc :
             {QuarvoDemoWaterLevelType, QuarvoDemoRainType, QuarvoDemoWaterAnalysisType})
            invType->DataTypes()->AddString(desc);
    }
    AddDemoMesdataTypes(Description);
    if (Description.DATATYPE_ROOT_FindDataType(QuarvoDemoWaterLevelType)) return;
    auto* type = Description.DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(QuarvoDemoWaterLevelType);
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Groundwater"));
    // A reading is named by its date and time.
    type->SetOption(mdtob_WithoutName, true);
    auto* group =
        type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("WL"));
    group->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water level"));
    TYClass_FieldDef* level =
        group->ParamDefs()->AddField(QStringLiteral("WLEVEL"), QStringLiteral("N"), 8, 2);
    level->SetField_Long(QStringLiteral("Water level a.s.l."));
    level->SetField_Unit(QStringLiteral("m"));
    group->ParamDefs()
        ->AddField(QStringLiteral("REMARK"), QStringLiteral("C"), 60, 0)
        ->SetField_Long(QStringLiteral("Remark"));
    type->MESPARAM_Changed();
    // An approved reading is kept as it is.
    auto* rule = type->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("Approved readings are write-protected"));
    rule->SetFormula(QStringLiteral("$REMARK$ = 'approved'"));
    rule->SetPlausiMode(pm_Plausible);
    rule->SetPlausiType(pt_RecordReadOnly);
    rule->SetPlausiEnabled(true);
    // A fixed identity: every first start writes the same description.
    type->SetGUID(QStringLiteral("{5E0A7D2C-3B41-4C9E-9F6A-0D1E2F3A4B5C}"));
}

void FillQuarvoDemoMeasurements(TYClass_Database& Database, const QString& ProjectID)
{
    TYClass_MeasurementDescription* system = TQuarvoMeasurementDatabaseServices::SystemDescription();
    TYClass_MeasurementDataType* source =
        system ? system->DATATYPE_ROOT_FindDataType(QuarvoDemoWaterLevelType) : nullptr;
    if (!source) return;
    MEASUREMENTS_ROOT_AddDataType(Database, source, 0, {}, {QuarvoDemoBoreholeInvType});
    TYClass_MeasurementDataType* type =
        MeasurementDescriptionOf(Database)->DATATYPE_ROOT_FindDataType(QuarvoDemoWaterLevelType);
    // Demo 1's measuring point: the borehole itself.
    QuarvoPtr<TYClass_Table> register_ = TY_Quarvo::CreateRoot<TYClass_Table>();
    Database.PROJECT_GetLocationList(ProjectID, *register_);
    const int name = register_->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int loc = register_->FindFieldIndex(QStringLiteral("LOCID"));
    QString invid;
    for (int i = 0; name >= 0 && loc >= 0 && i < register_->GetRecordCount(); ++i)
        if (register_->GetRecord(i)->GetValue(name) == QLatin1String("Demo 1"))
            invid =
                TQuarvoInvid(ProjectID, register_->GetRecord(i)->GetValueInt(loc), QuarvoDemoBoreholeInvType)
                    .Text();
    if (invid.isEmpty()) return;
    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(*type, true);
    TYClass_Table& table = *holder->LoadedDataTypeTable();
    const int level = table.FindFieldIndex(QStringLiteral("WLEVEL"));
    const int remark = table.FindFieldIndex(QStringLiteral("REMARK"));
    QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    // Monthly readings of two years, the level highest in spring; 2.10 m
    // below Demo 1's top (52.40 m) on average.
    for (int m = 0; m < 24; ++m) {
        TYClass_Record* record = table.AppendRecord();
        record->SetValue(mrf_INVID, invid);
        record->MES_SetINVTYPEFromID();
        double day = 0;
        TryEncodeDate(2024 + m / 12, m % 12 + 1, 15, day);
        double time = 0;
        TryEncodeTime(8, 0, 0, 0, time);
        record->SetValueDate(mrf_SMPDATE, day);
        record->SetValueTime(mrf_SMPTIME, time);
        const double value = 50.30 + 0.35 * std::cos((m - 3) * M_PI / 6.0) - 0.005 * m;
        record->SetValue(level, DemoNumber(value, 2));
        if (m == 0)
            record->SetValue(remark, QStringLiteral("approved"));
        else if (m == 7 || m == 19)
            record->SetValue(remark, QStringLiteral("after heavy rain"));
        writer->MesRecordAction(Database, *type, *record, tecmd_insert, 0);
    }
    // The query that lists the boreholes' measuring points below the project.
    if (!QuarvoDatabaseServices<IQuarvoQueryServices>() || !Database.YDODatabase()) return;
    QString prefix = Database.YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    prefix.chop(QStringLiteral("_LOC_LOCREG").size());
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->InitInvTypeQuery(QuarvoDemoBoreholeInvType, mprt_LocReg, prefix);
    query->SetQueryName(QStringLiteral("Groundwater levels"));
    QuarvoPtr<TYClass_PrjDefItems> items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    QUERY_AddQuery(Database, query.get(), ProjectID, items.get());
    FillQuarvoDemoMesdataSeries(Database, ProjectID);
}

QString QuarvoDemoMeasuringPoint(TYClass_Database& Database, const QString& ProjectID, const QString& Name)
{
    QuarvoPtr<TYClass_Table> register_ = TY_Quarvo::CreateRoot<TYClass_Table>();
    Database.PROJECT_GetLocationList(ProjectID, *register_);
    const int name = register_->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int loc = register_->FindFieldIndex(QStringLiteral("LOCID"));
    for (int i = 0; name >= 0 && loc >= 0 && i < register_->GetRecordCount(); ++i)
        if (register_->GetRecord(i)->GetValue(name) == Name)
            return TQuarvoInvid(ProjectID, register_->GetRecord(i)->GetValueInt(loc),
                                QuarvoDemoBoreholeInvType)
                .Text();
    return QString();
}

namespace {

// The database's copy of a data type of the system description, added
// for the investigation type unless there; null without it.
TYClass_MeasurementDataType* DemoDatabaseType(TYClass_Database& Database, const QString& Descriptor,
                                              const QString& InvType)
{
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(Database);
    if (TYClass_MeasurementDataType* there = description->DATATYPE_ROOT_FindDataType(Descriptor))
        return there;
    TYClass_MeasurementDescription* system = TQuarvoMeasurementDatabaseServices::SystemDescription();
    TYClass_MeasurementDataType* source = system ? system->DATATYPE_ROOT_FindDataType(Descriptor) : nullptr;
    if (!source) return nullptr;
    MEASUREMENTS_ROOT_AddDataType(Database, source, 0, {}, {InvType});
    return description->DATATYPE_ROOT_FindDataType(Descriptor);
}

// A day of the series as a date, from 2024-01-01.
double DemoSeriesDay(int Day)
{
    double first = 0;
    TryEncodeDate(2024, 1, 1, first);
    return first + Day;
}

// The laboratory's water content of each of Demo 1's samples, named as
// the samples, on the day they were tested.
void FillDemoLaboratory(TYClass_Database& Database, const QString& ProjectID,
                        TYClass_DBData_Measurements& Writer)
{
    const QString point = QuarvoDemoMeasuringPoint(Database, ProjectID, QStringLiteral("Demo 1"));
    TYClass_MeasurementDataType* type =
        point.isEmpty() ? nullptr
                        : DemoDatabaseType(Database, QuarvoDemoLaboratoryType, QuarvoDemoSampleInvType);
    if (!type) return;
    // The samples' INVIDs as the builder numbered them, in their order.
    const TQuarvoInvid location = TQuarvoInvid::Parse(point);
    static constexpr double kWaterContent[] = {12.4, 24.8, 27.3, 9.6, 11.2};
    static_assert(std::size(kWaterContent) == std::size(DemoSamples1));
    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(*type, true);
    TYClass_Table& table = *holder->LoadedDataTypeTable();
    const int content = table.FindFieldIndex(QStringLiteral("WC"));
    for (size_t i = 0; i < std::size(kWaterContent); ++i) {
        TYClass_Record* r = table.AppendRecord();
        r->SetValue(
            mrf_INVID,
            TQuarvoInvid(ProjectID, location.LocationID(), QuarvoDemoSampleInvType, qint32(i + 1)).Text());
        r->MES_SetINVTYPEFromID();
        r->SetValue(mrf_SMPNAME, QStringLiteral("P%1").arg(i + 1));
        r->SetValueDate(mrf_SMPDATE, DemoSeriesDay(20));
        r->SetValue(content, DemoNumber(kWaterContent[i], 1));
        Writer.MesRecordAction(Database, *type, *r, tecmd_insert, 0);
    }
}

}  // namespace

void FillQuarvoDemoMesdataSeries(TYClass_Database& Database, const QString& ProjectID)
{
    QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    const QString point = QuarvoDemoMeasuringPoint(Database, ProjectID, QStringLiteral("Demo 2"));
    TYClass_MeasurementDataType* levels =
        DemoDatabaseType(Database, QuarvoDemoWaterLevelType, QuarvoDemoBoreholeInvType);
    TYClass_MeasurementDataType* rain =
        DemoDatabaseType(Database, QuarvoDemoRainType, QuarvoDemoBoreholeInvType);
    if (!point.isEmpty() && levels && rain) {
        // Rain on about a third of the days, from a fixed sequence; the
        // level follows the seasons (highest in March) and the rain of the
        // days before, each day's water draining away slowly.
        constexpr int kDays = 731, kLag = 4;
        QuarvoPtr<TYClass_DBData_DataType> levelHolder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        levelHolder->InitializeDataType(*levels, true);
        QuarvoPtr<TYClass_DBData_DataType> rainHolder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        rainHolder->InitializeDataType(*rain, true);
        TYClass_Table& levelTable = *levelHolder->LoadedDataTypeTable();
        TYClass_Table& rainTable = *rainHolder->LoadedDataTypeTable();
        const int level = levelTable.FindFieldIndex(QStringLiteral("WLEVEL"));
        const int amount = rainTable.FindFieldIndex(QStringLiteral("RAIN"));
        double time = 0;
        TryEncodeTime(8, 0, 0, 0, time);
        std::vector<double> daily(kDays, 0.0);
        quint32 seed = 171;
        for (double& mm : daily) {
            seed = seed * 1664525u + 1013904223u;
            const quint32 draw = seed >> 8;
            if (draw % 3 == 0) mm = 0.5 + (draw >> 4) % 200 / 10.0;
        }
        double stored = 0;
        for (int d = 0; d < kDays; ++d) {
            stored = stored * 0.93 + (d >= kLag ? daily[d - kLag] : 0.0) * 0.004;
            TYClass_Record* r = rainTable.AppendRecord();
            r->SetValue(mrf_INVID, point);
            r->MES_SetINVTYPEFromID();
            r->SetValueDate(mrf_SMPDATE, DemoSeriesDay(d));
            r->SetValue(amount, DemoNumber(daily[d], 1));
            TYClass_Record* l = levelTable.AppendRecord();
            l->SetValue(mrf_INVID, point);
            l->MES_SetINVTYPEFromID();
            l->SetValueDate(mrf_SMPDATE, DemoSeriesDay(d));
            l->SetValueTime(mrf_SMPTIME, time);
            const double seasonal = 0.5 * std::cos((d - 75) * 2 * M_PI / 365.25);
            l->SetValue(level, DemoNumber(49.75 + seasonal + stored, 2));
        }
        writer->InsertMesTableData(Database, *rain, rainTable, 6573, MESSaveOption(msop_NewSMPID));
        writer->InsertMesTableData(Database, *levels, levelTable, 6573, MESSaveOption(msop_NewSMPID));
    }
    if (TYClass_MeasurementDataType* analyses =
            point.isEmpty()
                ? nullptr
                : DemoDatabaseType(Database, QuarvoDemoWaterAnalysisType, QuarvoDemoBoreholeInvType)) {
        // mg/l: Ca, Mg, Na, K, HCO3, CO3, Cl, SO4, NO3; then the pH. The
        // seawater is the classic major-ion table, the synthetic water
        // has whole milliequivalents; each balance closes within 1 %.
        struct TDemoAnalysis {
            const char* Name;
            int Day;
            double Ions[9];
            double PH;
        };
        static constexpr TDemoAnalysis kAnalyses[] = {
            {"Seawater", 45, {400, 1272, 10556, 380, 140, 0, 18980, 2649, 0}, 8.1},
            {"Synthetic", 230, {40.08, 12.15, 20.69, 3.91, 122.04, 0, 35.45, 48.03, 0}, 7.4},
            {"Ca-HCO3 water", 410, {60.12, 12.15, 18.39, 3.91, 213.57, 0, 21.27, 28.82, 12.40}, 7.2},
            {"Na-Cl water", 600, {30.06, 15.80, 183.92, 7.82, 91.53, 6.00, 301.33, 38.42, 0}, 8.3},
        };
        static constexpr const char* kIons[] = {"CA", "MG", "NA", "KA", "HCO3", "CO3", "CL", "SO4", "NO3"};
        QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        holder->InitializeDataType(*analyses, true);
        TYClass_Table& table = *holder->LoadedDataTypeTable();
        for (const TDemoAnalysis& a : kAnalyses) {
            TYClass_Record* r = table.AppendRecord();
            r->SetValue(mrf_INVID, point);
            r->MES_SetINVTYPEFromID();
            r->SetValue(mrf_SMPNAME, QString::fromLatin1(a.Name));
            r->SetValueDate(mrf_SMPDATE, DemoSeriesDay(a.Day));
            for (size_t i = 0; i < std::size(kIons); ++i)
                r->SetValue(table.FindFieldIndex(QString::fromLatin1(kIons[i])), DemoNumber(a.Ions[i], 2));
            r->SetValue(table.FindFieldIndex(QStringLiteral("PH")), DemoNumber(a.PH, 1));
            writer->MesRecordAction(Database, *analyses, *r, tecmd_insert, 0);
        }
    }
    FillDemoLaboratory(Database, ProjectID, *writer);
    // Demo 2's first sample: its grain-size analysis.
    FillQuarvoDemoGrainAnalysis(Database, ProjectID);
}

bool CreateQuarvoDemoDatabaseFile(const QString& FileName)
{
    // What is there is the user's.
    if (FileName.isEmpty() || QFileInfo::exists(FileName)) return false;
    const QString folder = QFileInfo(FileName).absolutePath();
    if (!QDir().mkpath(folder)) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + folder});
    // The empty database: its system tables in one unit; it removes itself on failure.
    const QString connection = CreateEmptyQuarvoDatabase(FileName);
    try {
        QFile::setPermissions(FileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QuarvoPtr<TYClass_Database> database = TY_Quarvo::CreateRoot<TYClass_Database>();
        database->SetDatabaseName(QuarvoDemoDatabaseName);
        database->INIT_CreatePhysicalLink(FDC_DataBase, QuarvoDemoDatabaseName);
        database->Settings()->SetConnectionString(connection);
        if (!database->QuarvoOpen()) throw EQuarvoError::CreateResFmt(10105, {FileName});
        FillQuarvoDemoDatabase(*database);
        database->QuarvoClose();
    } catch (...) {
        RemoveDemoFile(FileName);
        throw;
    }
    return true;
}

bool CreateQuarvoDemoDatabase()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return false;
    const QString connectionFile = TYClass_DatabaseSettings::SystemConfigFileName(QuarvoDemoDatabaseName);
    const QString file = QDir(config->ConfigSystem()->MxDatabasesFolder())
                             .filePath(QuarvoDemoDatabaseName + QStringLiteral(".sqlite"));
    // What is there is the user's: a deleted demo is not brought back by
    // this function either, since only a first start calls it.
    if (connectionFile.isEmpty() || QFileInfo::exists(connectionFile) || !CreateQuarvoDemoDatabaseFile(file))
        return false;
    // Last: only a whole database appears in the tree.
    QuarvoPtr<TYClass_DatabaseSettings> settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + QuarvoRootMacro +
                                  QStringLiteral("\\databases\\") + QuarvoDemoDatabaseName +
                                  QStringLiteral(".sqlite"));
    settings->SetAutoOpen(true);
    try {
        settings->SaveQuarvoClassToFile(connectionFile);
    } catch (...) {
        QFile::remove(connectionFile);
        RemoveDemoFile(file);
        throw;
    }
    return true;
}
