// The demo database of a first start, made through the program's own layers
// and read back through the domain objects.
#include "app/AppTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoGeotech.h"
#include "app/Quarvo_FirstStart.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/logs/TSVO_DrawWellElements.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_Well.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointF>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace {

// A first start's data folder with its demo database, the system data loaded.
class DemoDatabaseTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        // The demo's own tests see what the program's routine makes.
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path(), TQuarvoDemoMaking::EachTime);
        ASSERT_TRUE(Start->Made());
        Folder = Start->Folder();
    }
    void TearDown() override
    {
        Db.reset();
        Start.reset();
    }
    QString DatabaseFile() const { return Start->DatabaseFile(); }
    TYClass_Database& Open()
    {
        Db = Start->OpenDatabase();
        EXPECT_TRUE(Db);
        return *Db;
    }
    QuarvoPtr<TYClass_QuarvoObject> Load(const QString& Name) { return Start->LoadLocation(*Db, Name); }
    static QString Value(const TYClass_Table& Table, int Row, const char* Field)
    {
        return Table.GetRecord(Row)->GetValue(Table.FindFieldIndex(QString::fromLatin1(Field)));
    }
    static const TYClass_TableStructure* Structure(const TYClass_QuarvoObject& Object, const QString& Table)
    {
        for (const TYClass_TableStructure* s : Object.ObjectTypeCoreStructures())
            if (s->StructureDescriptor() == Table) return s;
        return nullptr;
    }

    QTemporaryDir Home;
    QString Folder;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
};

// A layer of a borehole as the demo gives it: its bottom in metres, the text
// of its soil codes and its description.
struct TExpectedLayer {
    double Bottom;
    const char* Soil;
    const char* Description;
    const char* Special = nullptr;  // the special symbol's text, the last of the layer's
};

const TExpectedLayer ExpectedDemo1[] = {{0.30, "Topsoil", "humic, with roots"},
                                        {1.20, "Sand", "medium dense, moist"},
                                        {3.50, "Clay", "stiff, plastic"},
                                        {5.00, "Gravel", "dense, water-bearing", "water inflow"}};
const TExpectedLayer ExpectedDemo2[] = {{0.40, "Topsoil, sandy", "humic, loose"},
                                        {1.60, "Sand, silty", "medium dense, moist"},
                                        {2.30, "Silt", "soft, wet", "soft zone"},
                                        {4.60, "Clay", "stiff, plastic"},
                                        {6.50, "Gravel, sandy", "dense, water-bearing"}};
const TExpectedLayer ExpectedDemo3[] = {{0.30, "Topsoil", "humic, with roots"},
                                        {1.90, "Fine sand, silty", "loose, moist"},
                                        {3.00, "Silt, clayey", "soft, wet"},
                                        {5.80, "Clay, silty", "stiff to firm"},
                                        {8.00, "Gravel", "dense, water-bearing", "stones"}};

const struct {
    const char* Name;
    double Elevation;
    std::span<const TExpectedLayer> Layers;
} ExpectedBoreholes[] = {
    {"Demo 1", 52.40, ExpectedDemo1},
    {"Demo 2", 51.90, ExpectedDemo2},
    {"Demo 3", 51.20, ExpectedDemo3},
};

TEST_F(DemoDatabaseTest, TheBoreholesLoadWithTheirElevationsAndLayersInMetres)
{
    EXPECT_LT(QFileInfo(DatabaseFile()).size(), 1024 * 1024);
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("SYSLIB/DEMOSOIL.YSD")));
    Open();
    const auto locations = Start->Locations();
    // The three boreholes, and the ground mass and strip foundation of Demo 1
    // in the geotechnical project.
    ASSERT_EQ(locations.size(), 5u);
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    ASSERT_TRUE(units);
    std::map<QString, QuarvoPtr<TYClass_QuarvoObject>> loaded;
    for (const auto& b : ExpectedBoreholes) {
        SCOPED_TRACE(b.Name);
        const QString name = QString::fromLatin1(b.Name);
        QuarvoPtr<TYClass_QuarvoObject>& object = loaded[name];
        object = Load(name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->ObjectDescriptor(), QuarvoDemoObjectType);
        EXPECT_EQ(object->GENDATA_GetLongName(), name);
        // The elevation where the program looks for it, and in the register.
        EXPECT_DOUBLE_EQ(object->GENDATA_GetElevation(), b.Elevation);
        EXPECT_DOUBLE_EQ(locations.at(name).Elevation, b.Elevation);
        const TYClass_Table* layers = object->TABLES_FindTable(QuarvoDemoLayerTable);
        ASSERT_TRUE(layers);
        const TYClass_TableStructure* structure = Structure(*object, QuarvoDemoLayerTable);
        ASSERT_TRUE(structure);
        const TYClass_FieldDef* depth = structure->GetFieldDefs()->Field(structure->GetDepthToFldNr());
        ASSERT_TRUE(depth);
        EXPECT_EQ(depth->Field_Name(), QStringLiteral("DEPTH"));
        EXPECT_EQ(depth->GetUnitSymbol(FieldUnitSystemUnit, QString()), QStringLiteral("m"));
        EXPECT_TRUE(units->UnitExist(QStringLiteral("m")));
        ASSERT_EQ(layers->GetRecordCount(), int(b.Layers.size()));
        for (int i = 0; i < layers->GetRecordCount(); ++i) {
            const TExpectedLayer& e = b.Layers[size_t(i)];
            EXPECT_DOUBLE_EQ(layers->GetRecord(i)->GetValueReal(structure->GetDepthToFldNr()), e.Bottom) << i;
            EXPECT_EQ(
                object->LAYERS_CalculateRecordNormText(*layers->GetRecord(i), *structure, 0, 1, false, true),
                QString::fromLatin1(e.Soil))
                << i;
            EXPECT_EQ(Value(*layers, i, "DESCRIPT"), QString::fromLatin1(e.Description)) << i;
        }
        EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentReal(QStringLiteral("DEPTH")),
                         b.Layers.back().Bottom);
    }

    // The boreholes lie in a line, in order, and the top of the clay and of
    // the gravel fall from each to the next by more than the ground: a
    // section through them shows the layers dipping.
    const auto at = [&](const char* Name) {
        const QuarvoPtr<TYClass_QuarvoObject>& o = loaded[QString::fromLatin1(Name)];
        return QPointF(o->GENDATA_GetX(), o->GENDATA_GetY());
    };
    const QPointF a = at("Demo 1"), b = at("Demo 2"), c = at("Demo 3");
    const QPointF ab = b - a, ac = c - a;
    EXPECT_NEAR(ab.x() * ac.y() - ab.y() * ac.x(), 0, 1e-6 * QPointF::dotProduct(ac, ac));
    EXPECT_GT(QPointF::dotProduct(ab, ac), QPointF::dotProduct(ab, ab));
    const auto topOf = [](const TExpectedLayer* Layers, size_t Count, double Elevation, const char* Soil) {
        for (size_t i = 1; i < Count; ++i)
            if (QString::fromLatin1(Layers[i].Soil).startsWith(QLatin1String(Soil)))
                return Elevation - Layers[i - 1].Bottom;
        return std::nan("");
    };
    for (const char* soil : {"Clay", "Gravel"}) {
        SCOPED_TRACE(soil);
        for (size_t i = 0; i + 1 < std::size(ExpectedBoreholes); ++i) {
            const auto& upper = ExpectedBoreholes[i];
            const auto& lower = ExpectedBoreholes[i + 1];
            const double fall = topOf(upper.Layers.data(), upper.Layers.size(), upper.Elevation, soil) -
                                topOf(lower.Layers.data(), lower.Layers.size(), lower.Elevation, soil);
            EXPECT_GT(fall, upper.Elevation - lower.Elevation) << i;
        }
    }

    // The first borehole's samples and groundwater, the second's well, the
    // third's cone penetration curve, each within its borehole.
    const QuarvoPtr<TYClass_QuarvoObject>& first = loaded[QStringLiteral("Demo 1")];
    const TYClass_Table* samples = first->TABLES_FindTable(QuarvoDemoSampleTable);
    ASSERT_TRUE(samples);
    // Five over its depth, for the laboratory's values.
    ASSERT_EQ(samples->GetRecordCount(), 5);
    EXPECT_EQ(Value(*samples, 0, "INVID"),
              TQuarvoInvid(first->ProjectID(), first->ObjectID(), QStringLiteral("PRB"), 1).Text());
    EXPECT_EQ(Value(*samples, 1, "INVNAME"), QStringLiteral("P2"));
    EXPECT_LE(Value(*samples, 1, "INVZEND").toDouble(), 5.00);
    const TYClass_Table* water = first->TABLES_FindTable(QuarvoDemoWaterTable);
    ASSERT_TRUE(water);
    ASSERT_EQ(water->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(Value(*water, 0, "GWTIEFEA").toDouble(), 2.10);

    const QuarvoPtr<TYClass_QuarvoObject>& second = loaded[QStringLiteral("Demo 2")];
    const TYClass_Table* pipes = second->TABLES_FindTable(QuarvoDemoPipeTable);
    ASSERT_TRUE(pipes);
    ASSERT_EQ(pipes->GetRecordCount(), 3);
    EXPECT_EQ(Value(*pipes, 1, "ELCODE"), QStringLiteral("Filter pipe"));
    EXPECT_DOUBLE_EQ(Value(*pipes, 2, "ELEND").toDouble(), 6.50) << "the well ends at the borehole's bottom";

    // The well and groundwater columns' pictures of the first two: a well
    // of 300 mm with a casing and a screen of 125 mm in two backfills; a
    // level at 2.10 m, and a fallen level paired with its level.
    QuarvoPtr<TYClass_QuarvoObjectGraphics> graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    QuarvoPtr<TYClass_Piezometers> piezometers = TY_Quarvo::CreateRoot<TYClass_Piezometers>();
    QuarvoPtr<TYClass_WellText> text = TY_Quarvo::CreateRoot<TYClass_WellText>();
    TSVO_DrawWellElements well;
    for (auto* o : {first.get(), second.get()}) {
        SCOPED_TRACE(o->GENDATA_GetLongName().toStdString());
        well.WellGraphicOptions->SetDrawBorehole(true);
        well.WellGraphicOptions->SetDrawBackfill(true);
        well.WellGraphicOptions->SetDrawCasing(true);
        graphics->WELL_CalcPictures(*o, 0, well, *piezometers, *text, 1, QString());
        EXPECT_TRUE(well.HasWellDesignElements);
        EXPECT_EQ(well.MaxWellDiameter, 300);
        EXPECT_EQ(well.BackFillElements.Count(), 2);
        EXPECT_EQ(well.CasingElements.Count(), o == first.get() ? 2 : 3);
        // A well draws only the pipes of draw orders 1 to 7, their walls in
        // their line type (0 draws none).
        for (const TSVO_WellPic* pipe : well.CasingElements) {
            EXPECT_GE(pipe->DrawOrder, 1);
            EXPECT_LE(pipe->DrawOrder, 7);
            EXPECT_GT(pipe->LineType, 0);
        }
    }
    EXPECT_EQ(well.CasingElements.At(1)->DrawType, 17) << "the screen";
    TSVO_GWaterPics levels;
    int drawType = 0;
    ASSERT_TRUE(first->GWATER_CalculatePictures(QString(), levels, drawType));
    ASSERT_EQ(levels.Count(), 1);
    EXPECT_DOUBLE_EQ(levels.At(0)->LG, 2.10);
    TSVO_GWaterPics fallen;
    ASSERT_TRUE(second->GWATER_CalculatePictures(QString(), fallen, drawType));
    ASSERT_EQ(fallen.Count(), 2);
    EXPECT_EQ(fallen.At(1)->GWType, 2);
    EXPECT_EQ(fallen.FindSecondGW(fallen.At(1)), fallen.At(0));

    const QuarvoPtr<TYClass_QuarvoObject>& third = loaded[QStringLiteral("Demo 3")];
    const TYClass_Table* curve = third->TABLES_FindTable(QuarvoDemoSequenceValueTable);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetRecordCount(), 40);
    EXPECT_TRUE(third->TABLES_FindTable(QuarvoDemoSequenceTable));
}

// Every borehole's samples and its one special symbol, as the sample column
// and the symbol log compute them: each sample with its type's symbol, the
// special symbol on its layer with the symbol of the default library.
TEST_F(DemoDatabaseTest, TheSamplesAndTheSpecialSymbolsCarryTheirSymbols)
{
    struct TSample {
        double Top, Bottom;
        quint8 DrawType;
        qint32 Symbol;
        const char* Legend;
    };
    const struct {
        const char* Name;
        std::vector<TSample> Samples;
        double SpecialTop, SpecialBottom;
        quint8 SpecialDrawType;
        qint32 SpecialSymbol;
        const char* SpecialLegend;
    } expected[] = {
        {"Demo 1",
         {{0.50, 0.80, 5, 0, "disturbed sample"},
          {1.50, 2.00, 5, 0, "disturbed sample"},
          {2.40, 2.80, 8, 5, "core sample"},
          {3.60, 3.90, 5, 0, "disturbed sample"},
          {4.00, 4.50, 8, 5, "core sample"}},
         3.50,
         5.00,
         44,
         0,
         "water inflow"},
        {"Demo 2",
         {{1.00, 1.30, 5, 0, "disturbed sample"}, {3.20, 3.60, 8, 5, "core sample"}},
         1.60,
         2.30,
         3,
         0,
         "soft zone"},
        {"Demo 3",
         {{2.20, 2.60, 8, 5, "core sample"}, {7.00, 7.20, 9, 0, "water sample"}},
         5.80,
         8.00,
         42,
         8,
         "stones"},
    };
    Open();
    QuarvoPtr<TYClass_QuarvoObjectGraphics> graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    for (const auto& b : expected) {
        SCOPED_TRACE(b.Name);
        QuarvoPtr<TYClass_QuarvoObject> object = Load(QString::fromLatin1(b.Name));
        ASSERT_TRUE(object);
        TSVO_SamplePics samples;
        ASSERT_EQ(graphics->SAMPLES_CalculatePictures(*object, 0, 0, QString(), 0, 0, 1, true, QString(),
                                                      QStringLiteral("$INVNAME$"), QString(), QString(),
                                                      false, QString(), samples, QStringLiteral("INVZBEG"),
                                                      QStringLiteral("INVZEND")),
                  0);
        ASSERT_EQ(samples.Count(), int(b.Samples.size()));
        for (int i = 0; i < samples.Count(); ++i) {
            const TSVO_SamplePic& pic = *samples.At(i);
            const auto& e = b.Samples[i];
            EXPECT_DOUBLE_EQ(pic.HG, e.Top) << i;
            EXPECT_DOUBLE_EQ(pic.LG, e.Bottom) << i;
            EXPECT_EQ(pic.DrawType, e.DrawType) << i;
            EXPECT_EQ(pic.SymbolNr, e.Symbol) << i;
            EXPECT_EQ(pic.LegendText, QString::fromLatin1(e.Legend)) << i;
            EXPECT_EQ(pic.TheText, QStringLiteral("P%1").arg(i + 1)) << i;
        }
        // Symbol group 1 of a symbol log (its group code 16).
        TYOG_SymbolLogPictures specials;
        ASSERT_TRUE(
            graphics->LAYERS_CalcSymbolLogPictures(*object, QuarvoDemoLayerTable, 16, false, specials, 0));
        ASSERT_EQ(specials.Count(), 1);
        const TYOG_SymbolLogPicture& special = *specials.At(0);
        EXPECT_DOUBLE_EQ(special.PictureTop, b.SpecialTop);
        EXPECT_DOUBLE_EQ(special.PictureBottom, b.SpecialBottom);
        EXPECT_EQ(special.ConsistencyRefs[0].DrawType, b.SpecialDrawType);
        EXPECT_EQ(special.ConsistencyRefs[0].SymbolNr, b.SpecialSymbol);
        EXPECT_EQ(special.ConsistencyRefs[0].LegendText, QString::fromLatin1(b.SpecialLegend));
    }
    // The symbols they name are in the default symbol library.
    const TSGN_SymReg* symbols = QuarvoSymReg();
    ASSERT_TRUE(symbols);
    for (quint16 number : {5, 8})
        EXPECT_GE(symbols->GetSymbolIndexByNumber(QStringLiteral("QUARDEF"), number), 0) << number;
}

// Each layer's picture, as a log column computes it from the soil codes,
// names a sign of the default sign library the start loaded (the one the
// first start compiled) and carries its code's colour; its text by the
// type's default macro names its depth, soil, colour and description.
TEST_F(DemoDatabaseTest, TheLayersAreDrawnWithTheSignsColoursAndTextsOfTheirCodes)
{
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    ASSERT_TRUE(signs);
    const TYClass_SignLib* library = signs->FindSignLib(QStringLiteral("QUARDEF"));
    ASSERT_TRUE(library);
    // The five soils' signs, each a pattern of its own.
    QSet<quint16> numbers;
    for (const char* name : {"Topsoil", "Sand", "Silt", "Clay", "Gravel"}) {
        const int index = signs->GetSignIndexByName(QStringLiteral("QUARDEF"), QString::fromLatin1(name));
        ASSERT_GT(index, 0) << name;
        EXPECT_NE(signs->GetSignType(QStringLiteral("QUARDEF"), index), SgnNull) << name;
        numbers.insert(quint16(signs->GetSignNumberByIndex(QStringLiteral("QUARDEF"), index)));
    }
    EXPECT_EQ(numbers.size(), 5);

    Open();
    QuarvoPtr<TYClass_QuarvoObjectGraphics> graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    for (const auto& b : ExpectedBoreholes) {
        SCOPED_TRACE(b.Name);
        QuarvoPtr<TYClass_QuarvoObject> object = Load(QString::fromLatin1(b.Name));
        ASSERT_TRUE(object);
        const TYClass_Table* layers = object->TABLES_FindTable(QuarvoDemoLayerTable);
        ASSERT_TRUE(layers);
        TSVO_LayerPics pics;
        pics.ATRCDrv = 0;
        pics.SignLevel = pics.MergeLevel = 1;
        ASSERT_TRUE(graphics->LAYERS_CalculateMergedTablePictures(*object, QuarvoDemoLayerTable, pics));
        ASSERT_EQ(pics.Count(), int(b.Layers.size()));
        // Loaded with the object, as its layers name it.
        const TYClass_Dictionary* soils =
            TLayerRegisteredDictionaries().LoadedDictionary(QuarvoDemoSoilDictionary);
        ASSERT_TRUE(soils);
        double top = 0;
        for (int i = 0; i < pics.Count(); ++i) {
            const TSVO_LayerPic& pic = *pics.At(i);
            const TExpectedLayer& e = b.Layers[size_t(i)];
            EXPECT_DOUBLE_EQ(pic.HG, top) << i;
            EXPECT_DOUBLE_EQ(pic.LG, e.Bottom) << i;
            top = e.Bottom;
            // The main soil: the layer's first code, its text the first word of the layer's.
            const QString code = Value(*layers, i, "PETRO").section(QLatin1Char(','), 0, 0);
            const TYClass_DictionaryCode* soil = soils->Codes()->SEARCH_SearchCode(code, false);
            ASSERT_TRUE(soil) << i;
            ASSERT_GE(pic.FillSign.MainSignsC, 1) << i;
            const TCodeSignRef& sign = pic.FillSign.MainSigns[0];
            EXPECT_EQ(sign.BackColor, soil->DefaultCodeDef()->Sign()->BackColor()) << i;
            const QString soilName = QString::fromLatin1(e.Soil).section(QLatin1Char(','), 0, 0);
            const QString signName = library->GetSignByNumber(quint16(sign.Index))->SignName();
            // The sand fractions are drawn as sand.
            EXPECT_TRUE(soilName == signName || soilName.endsWith(QStringLiteral(" ") + signName.toLower()))
                << i << " " << soilName.toStdString() << " drawn as " << signName.toStdString();
        }
        // The texts beside the column, by the type's default plain-text macro.
        const QString macro = object->LAYERS_GetDefaultMacro(QuarvoDemoLayerTable, QuarvoDemoLayerTable, 0,
                                                             TWB_WhatText::Klartext);
        TSVO_LayerTexts texts;
        graphics->LAYERS_CalculateMacro(*object, nullptr, QuarvoDemoLayerTable, 0, QString(), 0, 0, true, 0,
                                        macro, 1, texts, nullptr);
        ASSERT_EQ(texts.Count(), int(b.Layers.size())) << macro.toStdString();
        const TYClass_Dictionary* colours =
            TLayerRegisteredDictionaries().LoadedDictionary(QuarvoDemoColourDictionary);
        ASSERT_TRUE(colours);
        for (int i = 0; i < texts.Count(); ++i) {
            const TExpectedLayer& e = b.Layers[size_t(i)];
            const TYClass_DictionaryCode* colour =
                colours->Codes()->SEARCH_SearchCode(Value(*layers, i, "COLOR"), false);
            ASSERT_TRUE(colour) << i;
            QString expected = QString::number(e.Bottom, 'f', 2) + QLatin1Char(' ') +
                               QString::fromLatin1(e.Soil) + QStringLiteral(", ") + colour->DefaultLong() +
                               QStringLiteral(", ") + QString::fromLatin1(e.Description);
            if (e.Special) expected += QStringLiteral(", ") + QString::fromLatin1(e.Special);
            // Blanks as the macro's parts give them.
            EXPECT_EQ(texts.At(i)->TheText.simplified(), expected) << i;
            EXPECT_DOUBLE_EQ(texts.At(i)->LG, e.Bottom) << i;
        }
    }
}

// Another first start over the same folder, as after a start that stopped
// before its ini file, makes nothing again and changes no byte: not the
// system files, not the demo database, not its connection file.
TEST_F(DemoDatabaseTest, DemoOneKeepsItsFourDocumentsInTheArchive)
{
    TYClass_Database& db = Open();
    ASSERT_TRUE(db.FHasDocumentTables);
    QuarvoPtr<TYClass_Table> register_ = TY_Quarvo::CreateRoot<TYClass_Table>();
    const QString project = Start->Locations().begin()->second.ProjectID;
    db.PROJECT_GetLocationList(project, *register_);
    qint32 location = -1;
    for (int i = 0; i < register_->GetRecordCount(); ++i)
        if (register_->GetRecord(i)->GetValue(register_->FindFieldIndex(QStringLiteral("LONGNAME"))) ==
            QLatin1String("Demo 1"))
            location =
                register_->GetRecord(i)->GetValueInt(register_->FindFieldIndex(QStringLiteral("LOCID")));
    ASSERT_GE(location, 0);
    EXPECT_TRUE(db.INFO_LocationHasADC(project, location));
    TQuarvoDocumentStore store(db);
    const QList<QPair<QString, QString>> owners = store.OwnersWithDocuments(project);
    ASSERT_EQ(owners.size(), 1);
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Location;
    set->PRJID = owners.front().first;
    set->INVID = owners.front().second;
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    QStringList names;
    for (int i = 0; i < set->DocumentCount(); ++i)
        names << set->Document(i)->ADC_NAME();
    EXPECT_EQ(names, (QStringList{"Core boxes", "Drilling report", "Site note", "Borehole log layout"}));
    EXPECT_EQ(set->GetFullDocumentPath(set->Document(0)->ADC_ID()),
              QStringLiteral("\\\\Documents\\Photos\\"));
    EXPECT_TRUE(set->Document(3)->IsLinkToFile());
    TADCAliasNames aliases;
    store.ReadAliasNames(aliases, Folder);
    EXPECT_TRUE(QFileInfo::exists(aliases.GetPhysicalFileName(set->Document(3)->ADC_FILE())))
        << aliases.GetPhysicalFileName(set->Document(3)->ADC_FILE()).toStdString();
    TYClass_DocumentItem* note = set->Document(2);
    store.ReadDocumentData(*note, true);
    EXPECT_TRUE(note->ADC_DATA()->Bytes().startsWith("{\\rtf1"));
}

TEST_F(DemoDatabaseTest, RunningTheFirstStartAgainChangesNothing)
{
    const QMap<QString, QByteArray> before = QuarvoFolderSnapshot(Folder);
    for (const char* file : {"QUARVO.INI", "SYSLIB/LTPDEF.SYS", "SYSLIB/DICREG.SYS", "SYSLIB/QUARDEF.SGN",
                             "databases/Demo.sqlite", "CONFIG/Demo.CON"})
        EXPECT_TRUE(before.contains(QString::fromLatin1(file))) << file;
    QFile::remove(Folder + QStringLiteral("QUARVO.INI"));
    EXPECT_EQ(WriteQuarvoFirstStartFolder(Folder), QStringList{QStringLiteral("QUARVO.INI")});
    EXPECT_FALSE(CreateQuarvoDemoDatabase());
    EXPECT_FALSE(CreateQuarvoDemoDatabaseFile(DatabaseFile()));
    EXPECT_EQ(QuarvoFolderSnapshot(Folder), before);
}

// Nothing of the demo depends on the day or on chance: its project has a
// fixed ID, and the rows are the program's constants (the cone resistance of
// the third borehole follows one formula of the depth).
TEST_F(DemoDatabaseTest, TheDemoIsTheSameEachTime)
{
    const auto locations = Start->Locations();
    // The geotechnical objects have a project of their own, with its fixed ID.
    for (const auto& [name, key] : locations)
        EXPECT_EQ(key.ProjectID, name == QuarvoDemoGroundMassName || name == QuarvoDemoFoundationName
                                     ? QuarvoDemoGeotechProject
                                     : QStringLiteral("DEMO01"))
            << name.toStdString();
    Open();
    QuarvoPtr<TYClass_QuarvoObject> third = Load(QStringLiteral("Demo 3"));
    const TYClass_Table* curve = third->TABLES_FindTable(QuarvoDemoSequenceValueTable);
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->GetRecordCount(), 40);
    const struct {
        int Row;
        double Depth;
        double Value;
    } points[] = {{0, 0.2, 2.32}, {1, 0.4, 2.9}, {39, 8.0, 10.23}};
    for (const auto& p : points) {
        EXPECT_DOUBLE_EQ(Value(*curve, p.Row, "DEPTH").toDouble(), p.Depth) << p.Row;
        EXPECT_DOUBLE_EQ(Value(*curve, p.Row, "SNDVALUE").toDouble(), p.Value) << p.Row;
    }
}

// The boreholes' register rows name the system of their coordinates, so
// that the map view places them (the general data has no system field).
TEST_F(DemoDatabaseTest, TheBoreholesRegisterRowsNameGaussKruegerZoneThree)
{
    TYClass_Database& db = Open();
    QStringList codes;
    db.YDODatabase()->ReadFieldValues(QStringLiteral("SELECT EPSG FROM %1 WHERE PRJ_ID = :P ORDER BY LOCID")
                                          .arg(db.SQL_GetTableName(QStringLiteral("LOCREG"))),
                                      {{QStringLiteral("P"), QStringLiteral("DEMO01")}}, codes);
    EXPECT_EQ(codes,
              (QStringList{QStringLiteral("31467"), QStringLiteral("31467"), QStringLiteral("31467")}));
}

// The demo database and its project in the object manager: closed and opened
// again by their own commands, the node keeping its expand button while
// closed.
TEST_F(DemoDatabaseTest, TheDatabaseAndItsProjectCloseAndOpenAgainThroughTheirCommands)
{
    TQuarvoMethodHandler handler;
    handler.RegisterMethodClasses();
    auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    auto system = TY_Quarvo::CreateRoot<TYOMSY_System>();
    {
        TQuarvoOM om;
        om.Init_YOMDesign(*databases, *system, handler);
        databases->TreeViewUI_ExpandNode(false);
        TYOMDB_Database* demo = databases->FindDatabaseByName(QuarvoDemoDatabaseName);
        ASSERT_TRUE(demo);
        const auto item = [](const TY_Quarvo* Node) {
            return static_cast<QTreeWidgetItem*>(Node->TreeViewUI_TreeNode());
        };
        const auto run = [&](TMethodIdent Ident, TYOM_Elementar* Node) {
            ASSERT_TRUE(handler.CanStartMethod(Ident)) << int(Ident);
            handler.ShowQuarvoMethod(Ident, -1, QPoint(10, 10), ewpt_Ignore, Node);
            QCoreApplication::processEvents();
        };
        run(CWT_OpenDatabase, demo);
        ASSERT_TRUE(demo->ConnectionIsOpen());
        ASSERT_FALSE(demo->ProjectNodes().isEmpty());
        EXPECT_TRUE(item(demo)->isExpanded());

        run(CWT_CloseDatabase, demo);
        EXPECT_FALSE(demo->ConnectionIsOpen());
        EXPECT_TRUE(demo->ProjectNodes().isEmpty());
        EXPECT_EQ(item(demo)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "the button stays";
        run(CWT_OpenDatabase, demo);
        ASSERT_TRUE(demo->ConnectionIsOpen()) << "opened again by its command";
        // The demo project and the geotechnical one.
        ASSERT_EQ(demo->ProjectNodes().size(), 2);
        EXPECT_TRUE(item(demo)->isExpanded());

        TYOMDB_Project* project = demo->ProjectNodes().front();
        run(CWT_ProjectOpen, project);
        ASSERT_TRUE(project->IsOpen());
        EXPECT_TRUE(item(project)->isExpanded());
        run(CWT_ProjectClose, project);
        EXPECT_FALSE(project->IsOpen());
        EXPECT_EQ(item(project)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        run(CWT_ProjectOpen, project);
        EXPECT_TRUE(project->IsOpen()) << "opened again by its command";
        EXPECT_TRUE(item(project)->isExpanded());
        EXPECT_GT(item(project)->childCount(), 0);
        om.Done_YOMDesign();
    }
    databases.reset();
    system.reset();
    handler.UnRegisterMethodClasses();
}

}  // namespace

namespace {

// The demo type opens on forms of its own: the general data and the layers,
// each registered and loaded by the program's input-mask registration, with
// an edit for every field the demo fills.
TEST_F(DemoDatabaseTest, TheDemoTypeHasItsGeneralDataAndLayerMasks)
{
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    const struct {
        const QString& Owner;
        TQuarvoMaskType Type;
        QStringList Fields;
    } cases[] = {
        {QuarvoDemoObjectType,
         ymaskt_GeneralData,
         {QStringLiteral("LONGNAME"), QStringLiteral("XCOORD"), QStringLiteral("YCOORD"),
          QStringLiteral("ZCOORDB"), QStringLiteral("DEPTH")}},
        {QuarvoDemoLayerTable,
         ymaskt_LayerData,
         {QStringLiteral("DEPTH"), QStringLiteral("PETRO"), QStringLiteral("COLOR"),
          QStringLiteral("DESCRIPT")}},
    };
    for (const auto& c : cases) {
        TYClass_Mask* mask =
            masks->LoadQuarvoEditMask(c.Owner, c.Type, MaskSelection(mslop_AutoSelectPrimaryMask));
        ASSERT_NE(mask, nullptr) << c.Owner.toStdString();
        QStringList fields;
        const auto* page = QuarvoCast<TYClass_MaskPage>(mask->MaskPages()->At(0));
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < page->MaskItems()->Count(); ++i)
            if (const auto* edit = QuarvoCast<TYClass_MaskItem_Edit>(page->MaskItems()->At(i)))
                fields << edit->FieldName();
        EXPECT_EQ(fields, c.Fields) << c.Owner.toStdString();
    }
    // A second first start leaves the registered masks as they are.
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("SYSLIB/DEMOGEN.YSM")));
    EXPECT_FALSE(WriteQuarvoFirstStartFolder(Folder).contains(QStringLiteral("SYSLIB/MSKREG.SYS")));
}

}  // namespace
