#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"

#include "data/tables/structures/TYClass_SystemStructures.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/LayersTestSupport.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace ObjectsTest;
using namespace LayersTest;
using QuarvoObjectGraphics::ArrangeLayerSign;

QString StructuredSymbolSpans(const TYOG_SymbolLogPictures& Pics)
{
    QStringList out;
    for (const TYOG_SymbolLogPicture* p : Pics)
        out << QStringLiteral("%1-%2").arg(p->PictureTop).arg(p->PictureBottom);
    return out.join(u' ');
}

// A constituent: sign number, class, rank (the number behind the code),
// share; a second sign number when given.
struct TSignPart {
    qint32 Sign;
    qint32 Intensity;
    quint8 Rank;
    quint8 Share = 50;
    qint32 Sign2 = 0;
};

// "M:" the main signs as number/quantity, "S:" the sub signs, "A:" the add
// signs, "L:" the main and sub legend sign counts.
QString ArrangedSign(const std::vector<TSignPart>& Parts, TLayerSignType Type = dlogst_auto,
                     std::initializer_list<qint32> Special = {})
{
    TWBO_GAnteile list;
    for (const TSignPart& p : Parts)
        list.AddAnteil(QString::number(p.Sign), QString(), QString(), QString(), p.Intensity, false, p.Rank,
                       p.Share, 100, 0, p.Sign, p.Sign2, 0, 0x100 + quint32(p.Sign));
    const QList<qint32> special(Special);
    TLayerSign sign;
    ArrangeLayerSign(
        list, Type, [&](qint32 n) { return special.contains(n); }, sign);
    QStringList m, s, a;
    for (int i = 0; i < sign.MainSignsC; ++i)
        m << QStringLiteral("%1/%2")
                 .arg(sign.MainSigns[size_t(i)].Index)
                 .arg(sign.MainSigns[size_t(i)].Quantity);
    for (int i = 0; i < sign.SubSignsC; ++i)
        s << QString::number(sign.SubSigns[size_t(i)].Index);
    for (int i = 0; i < sign.AddSignsC; ++i)
        a << QString::number(sign.AddSigns[size_t(i)]);
    return QStringLiteral("M:%1 S:%2 A:%3 L:%4/%5")
        .arg(m.join(u','), s.join(u','), a.join(u','))
        .arg(sign.MainLegendSignsC)
        .arg(sign.SubLegendSignsC);
}

TEST(LayerSignArrangement, MainSignsShareTheWidthByCountAndRank)
{
    struct TCase {
        const char* Name;
        std::vector<TSignPart> Parts;
        TLayerSignType Type;
        const char* Expected;
    };
    const TCase cases[] = {
        {"one main", {{1, 10, 10}}, dlogst_auto, "M:1/1 S: A: L:1/0"},
        {"second of rank 12", {{1, 10, 12}, {2, 10, 12}}, dlogst_auto, "M:1/3,2/3 S: A: L:2/0"},
        {"second of rank 5", {{1, 10, 12}, {2, 10, 5}}, dlogst_auto, "M:1/2,2/4 S: A: L:2/0"},
        {"three swap", {{1, 10, 10}, {2, 10, 10}, {3, 10, 10}}, dlogst_auto, "M:1/3,3/4,2/4 S: A: L:3/0"},
        {"three in main columns",
         {{1, 10, 10}, {2, 10, 10}, {3, 10, 10}},
         dlogst_maincols,
         "M:1/3,2/4,3/4 S: A: L:3/0"},
        {"five mains",
         {{1, 10, 10}, {2, 10, 10}, {3, 10, 10}, {4, 10, 10}, {5, 10, 10}},
         dlogst_auto,
         "M:1/4,3/4,2/4,4/4 S: A: L:4/0"},
        // A second sign number takes a slot of its own, with the first's rank.
        {"two numbers", {{1, 10, 10, 50, 7}, {2, 10, 3}}, dlogst_auto, "M:1/3,2/4,7/4 S: A: L:2/0"},
        {"rank 13 stands apart",
         {{1, 10, 13}, {2, 10, 11}, {3, 10, 11}},
         dlogst_auto,
         "M:1/5,2/3,3/3 S: A: L:3/0"},
        {"secondaries", {{1, 10, 10}, {5, 5, 3, 30}, {6, 5, 2, 0}}, dlogst_auto, "M:1/1 S:5 A: L:1/1"},
        {"special sign", {{1, 10, 10}, {9, 10, 9}}, dlogst_auto, "M:1/1 S: A:9 L:1/0"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ArrangedSign(c.Parts, c.Type, {9}), QString::fromLatin1(c.Expected)) << c.Name;
}

TEST(LayerSignArrangement, SpecialMainClassesDecideAboutSubSigns)
{
    // A share of 100 counts as main while no class-11 or 12 main is taken ...
    EXPECT_EQ(ArrangedSign({{1, 10, 10}, {5, 5, 4, 100}}), "M:1/2,5/4 S: A: L:2/0");
    // ... after one it is a sub sign, as every secondary with a share ...
    EXPECT_EQ(ArrangedSign({{1, 11, 10}, {5, 5, 4, 100}, {6, 5, 3, 20}}), "M:1/1 S:5,6 A: L:1/2");
    // ... and after a class-12 main there are no sub signs at all, and no
    // further main of class 11 to 14.
    EXPECT_EQ(ArrangedSign({{1, 12, 10}, {2, 13, 9}, {5, 5, 4, 100}, {6, 5, 3, 20}}), "M:1/1 S: A: L:1/0");
    // In main-columns mode every class from 10 to 14 is a main sign.
    EXPECT_EQ(ArrangedSign({{1, 12, 10}, {2, 13, 9}}, dlogst_maincols), "M:1/2,2/4 S: A: L:2/0");
    // A special sign of a secondary is no add sign; the fill stays empty.
    EXPECT_EQ(ArrangedSign({{9, 5, 4, 30}}, dlogst_auto, {9}), "M: S:9 A: L:0/1");
    // A rank-14 first constituent whose sign is 0 takes the next main's number.
    EXPECT_EQ(ArrangedSign({{0, 10, 14}, {3, 10, 10}}), "M:3/1 S: A: L:2/0");
}

// Layers of a type-2 table "LAY" and of a sorted table "LSRT" (type 11),
// both with the coded description PETRO (sign level 1) and a colour code
// ADD (level 2), of object type "BOR"; interbedded layers of type
// "BOKORUNE" in "KOR".
class LayerPictures : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        for (const auto& [desc, type] : {std::pair{"LAY", 2}, std::pair{"LSRT", 11}}) {
            TYClass_TableStructure* s = LayerStructure(
                desc, quint16(type), false,
                {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO"}, {"ADD"}});
            SetDictionary(*s, "PETRO", "PET", 1);
            SetDictionary(*s, "ADD", "COL", 2);
        }
        TYClass_TableStructure* k = LayerStructure("KOR", 2, true,
                                                   {{"PRJ_ID", "C", 6},
                                                    {"LOCID", "N", 10},
                                                    {"DEPTHFROM", "N", 10},
                                                    {"DEPTHTO", "N", 10},
                                                    {"KIND"},
                                                    {"LAYERID", "N", 10},
                                                    {"LAYERCNTR", "N", 10},
                                                    {"PETRO"},
                                                    {"SBESTPROZ"},
                                                    {"SBESTFOLGE", "N", 4},
                                                    {"ADD"}});
        SetDictionary(*k, "KIND", "KIN", 0);
        SetDictionary(*k, "ADD", "COL", 2);
        SetDictionary(*k, "PETRO", "PET", 1);
        Type("BOR", {"LOC", "LAY", "LSRT"});
        Type("BOKORUNE", {"LOC", "KOR"});
        TYClass_Dictionary& pet = AddDictionary("PET", {{"G", "Kies", "G", 10, 1},
                                                        {"S", "Sand", "S", 10, 2},
                                                        {"u", "schluffig", "u", 5, 3},
                                                        {"X", "Steine", "X", 10, 4}});
        AllowNumbers(pet);
        for (const auto& [code, colour] : {std::pair{"G", 0x0000FFu}, std::pair{"S", 0x00FF00u}})
            Code(pet, code)->DefaultCodeDef()->Sign()->SetBackColor(colour);
        TYClass_Dictionary& col = AddDictionary("COL", {{"R", "rot", "R", 10, 0}});
        Code(col, "R")->DefaultCodeDef()->Sign()->SetBackColor(0x123456);
        TYClass_Dictionary& kin =
            AddDictionary("KIN", {{"H", "Haupt"}, {"E", "Einlagerung"}, {"F", "Folge"}});
        for (const auto& [code, type] : {std::pair{"H", 1}, std::pair{"E", 1}, std::pair{"F", 2}})
            Code(kin, code)->DefaultCodeDef()->Graphic()->SetGraphicType(quint16(type));
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    }
    static QString Describe(const TSVO_LayerPics& Pics)
    {
        QStringList out;
        for (const TSVO_LayerPic* p : Pics) {
            QStringList signs;
            for (int i = 0; i < p->FillSign.MainSignsC; ++i)
                signs << QString::number(p->FillSign.MainSigns[size_t(i)].Index);
            out << QStringLiteral("%1-%2:%3").arg(p->HG).arg(p->LG).arg(signs.join(u'+'));
        }
        return out.join(u' ');
    }

    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};

TEST_F(LayerPictures, TableTypeDecidesOrderAndBadRecordsGiveNoPicture)
{
    QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BOR");
    for (const char* desc : {"LAY", "LSRT"}) {
        TYClass_Table& t = *object->TABLES_TableNeeded(QString::fromLatin1(desc));
        Row(t, {{"DEPTH", "4"}, {"PETRO", "G"}});
        Row(t, {{"DEPTH", "2"}, {"PETRO", "S,G2"}});
        Row(t, {{"DEPTH", ""}, {"PETRO", "G"}});     // unusable: no picture
        Row(t, {{"DEPTH", "abc"}, {"PETRO", "G"}});  // no number: no picture
        Row(t, {{"DEPTH", "6"}, {"PETRO", "Q"}});    // unknown code: an empty sign
    }
    TSVO_LayerPics stored;
    stored.ATRCDrv = 0;
    stored.SignLevel = stored.MergeLevel = 1;
    EXPECT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("LAY"), stored));
    // Type 2 keeps record order and the tops as the running top gave them.
    EXPECT_EQ(Describe(stored), "0-4:1 4-2:2+1 2-6:");
    EXPECT_EQ(stored.BreakProz, object->TABLES_FindDataStructure(QStringLiteral("LAY"))->CalcBreakProz(1));

    TSVO_LayerPics sorted;
    sorted.ATRCDrv = 0;
    sorted.SignLevel = sorted.MergeLevel = 1;
    EXPECT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("LSRT"), sorted));
    EXPECT_EQ(Describe(sorted), "0-2:2+1 2-4:1 4-6:");
    // "S,G2": G has rank 2 although its class is 10, so the two signs share
    // 2 and 4, not 3 and 3.
    EXPECT_EQ(sorted.At(0)->FillSign.MainSigns[0].Quantity, 2);
    EXPECT_EQ(sorted.At(0)->FillSign.MainSigns[1].Quantity, 4);

    // Without AutoRange only the overlap with Von..Bis.
    TSVO_LayerPics range;
    range.ATRCDrv = 0;
    range.SignLevel = range.MergeLevel = 1;
    range.AutoRange = false;
    range.Von = 3;
    range.Bis = 5;
    QuarvoPtr<TYClass_QuarvoObject> ordered = NewObject("BOR");
    for (const char* depth : {"2", "4", "6"})
        Row(*ordered->TABLES_TableNeeded(QStringLiteral("LSRT")), {{"DEPTH", depth}, {"PETRO", "G"}});
    Graphics->LAYERS_CalculateMergedTablePictures(*ordered, QStringLiteral("LSRT"), range);
    // Made contiguous, the first layer still starts at Von, not at 0.
    EXPECT_EQ(Describe(range), "3-4:1 4-5:1");
}

TEST_F(LayerPictures, MergingTakesTheBackgroundOfTheSecondLevel)
{
    QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BOR");
    TYClass_Table& t = *object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(t, {{"DEPTH", "1"}, {"PETRO", "G"}, {"ADD", "R"}});
    Row(t, {{"DEPTH", "2"}, {"PETRO", "S"}});
    TSVO_LayerPics pics;
    pics.ATRCDrv = 0;
    pics.DoMerge = true;
    pics.SignLevel = 1;
    pics.BackColorLevel = 2;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("LAY"), pics));
    ASSERT_EQ(pics.Count(), 2);
    EXPECT_EQ(pics.At(0)->FillSign.MainSigns[0].Index, 1);
    EXPECT_EQ(pics.At(0)->FillSign.MainSigns[0].BackColor, 0x123456u);
    // No sign at the background level: white, not the sign level's green.
    EXPECT_EQ(pics.At(1)->FillSign.MainSigns[0].BackColor, SignWhite);

    TSVO_LayerPics plain;
    plain.ATRCDrv = 0;
    plain.MergeLevel = 1;
    Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("LAY"), plain);
    EXPECT_EQ(plain.At(1)->FillSign.MainSigns[0].BackColor, 0x00FF00u);
}

TEST_F(LayerPictures, InterbeddedComponentsAreReducedToTheLargestShares)
{
    QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BOKORUNE");
    TYClass_Table& t = *object->TABLES_TableNeeded(QStringLiteral("KOR"));
    Row(t, {{"DEPTHTO", "10"}, {"KIND", "H"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"PETRO", "G"}});
    for (const auto& [share, kind] : {std::pair{"25", "F"}, std::pair{"60", "E"}, std::pair{"9", "E"},
                                      std::pair{"6", "F"}, std::pair{"x", "H"}})
        Row(t, {{"DEPTHFROM", "2"},
                {"DEPTHTO", "3"},
                {"KIND", kind},
                {"LAYERID", "1"},
                {"LAYERCNTR", "1"},
                {"PETRO", "S"},
                {"SBESTPROZ", share}});
    // A record of another layer ID is no component of this one.
    Row(t, {{"DEPTHTO", "12"}, {"KIND", "E"}, {"LAYERID", "2"}, {"LAYERCNTR", "0"}, {"PETRO", "G"}});
    TSVO_LayerPics pics;
    pics.ATRCDrv = 0;
    pics.SignLevel = pics.MergeLevel = 1;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("KOR"), pics));
    ASSERT_EQ(pics.Count(), 2);
    const TSVO_LayerPic& p = *pics.At(0);
    EXPECT_EQ(p.DrawType, svoldt_interbedding);
    ASSERT_TRUE(p.SubPics);
    // 60, 25, 9, 6 and an unknown share (-1): 9 and 6 go, three are kept
    // (60, 25 and the unknown one, which counts as an equal part),
    // normalised to 100.
    QStringList shares;
    for (const TSVO_ComponentPic* c : *p.SubPics)
        shares << QStringLiteral("%1:%2").arg(c->Anteil).arg(c->DrawType);
    EXPECT_EQ(shares, QStringList({"51:0", "21:1", "28:0"}));
    EXPECT_EQ(p.SubPics->At(0)->FillSign.MainSigns[0].Index, 2);
    EXPECT_EQ(p.SubPics->At(0)->HG, 2);
    EXPECT_EQ(p.SubPics->At(0)->LG, 3);
}

TEST_F(LayerPictures, ComponentSharesAreCutToTheMaximumAndNormalised)
{
    QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BOKORUNE");
    TYClass_Table& t = *object->TABLES_TableNeeded(QStringLiteral("KOR"));
    Row(t, {{"DEPTHTO", "10"}, {"KIND", "H"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"PETRO", "G"}});
    for (const char* share : {"25", "60", "9", "6"})
        Row(t, {{"KIND", "E"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"PETRO", "S"}, {"SBESTPROZ", share}});
    TSVO_LayerPics pics;
    pics.ATRCDrv = 0;
    pics.SignLevel = pics.MergeLevel = 1;
    pics.MinInterPercent = 10;
    pics.MaxInterCount = 3;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("KOR"), pics));
    QList<qint32> shares;
    for (const TSVO_ComponentPic* c : *pics.At(0)->SubPics)
        shares << c->Anteil;
    EXPECT_EQ(shares, QList<qint32>({71, 29}));
}

TEST_F(LayerPictures, MergingGivesEachComponentTheBackgroundOfItsCounterpart)
{
    QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BOKORUNE");
    TYClass_Table& t = *object->TABLES_TableNeeded(QStringLiteral("KOR"));
    Row(t, {{"DEPTHTO", "10"}, {"KIND", "H"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"PETRO", "G"}});
    Row(t, {{"KIND", "E"},
            {"LAYERID", "1"},
            {"LAYERCNTR", "1"},
            {"PETRO", "S"},
            {"SBESTPROZ", "70"},
            {"ADD", "R"}});
    Row(t, {{"KIND", "E"}, {"LAYERID", "1"}, {"LAYERCNTR", "2"}, {"PETRO", "S"}, {"SBESTPROZ", "30"}});
    TSVO_LayerPics pics;
    pics.ATRCDrv = 0;
    pics.DoMerge = true;
    pics.SignLevel = 1;
    pics.BackColorLevel = 2;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("KOR"), pics));
    ASSERT_TRUE(pics.At(0)->SubPics);
    ASSERT_EQ(pics.At(0)->SubPics->Count(), 2);
    // The layer has no colour code: white; the first component takes its
    // own red, the second has none at that level: white.
    EXPECT_EQ(pics.At(0)->FillSign.MainSigns[0].BackColor, SignWhite);
    EXPECT_EQ(pics.At(0)->SubPics->At(0)->FillSign.MainSigns[0].BackColor, 0x123456u);
    EXPECT_EQ(pics.At(0)->SubPics->At(0)->FillSign.MainSigns[0].Index, 2);
    EXPECT_EQ(pics.At(0)->SubPics->At(1)->FillSign.MainSigns[0].BackColor, SignWhite);
}

// Ground descriptions in "UGLT" of the types "UGLO" and "y1borlog"; the
// standard 3 configures ground type 10 with the properties 1 (codes of
// "PET", sign level 1) and 2 (symbols of "SYM", symbol-log group 0).
class StructuredLayerPictures : public LayerPictures {
protected:
    void SetUp() override
    {
        LayerPictures::SetUp();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        standard->SetStandardID(3);
        for (const auto& [id, dictionary] : {std::pair{1, "PET"}, std::pair{2, "SYM"}}) {
            auto* p = standard->UGL_Conf_Properties()->AddClassToCollection<TYClass_UGL_Conf_Property>();
            p->SetPropertyID(quint16(id));
            p->SetName(QString::fromLatin1(dictionary));
            p->SetDictionary(QString::fromLatin1(dictionary));
        }
        auto* type = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TYClass_UGL_Conf_GroundType>();
        type->SetGroundTypeID(10);
        type->SetName(QStringLiteral("Soil"));
        for (quint16 id : {1, 2})
            type->UGL_Conf_PropertyLinks()
                ->AddClassToCollection<TYClass_UGL_Conf_PropertyLink>()
                ->SetPropertyID(id);
        TYClass_Dictionary& sym = AddDictionary(
            "SYM", {{"a", "weich", "a", 10, 0, 0, 100, "", 0}, {"b", "steif", "b", 10, 0, 0, 100, "", 0}});
        for (const char* code : {"a", "b"}) {
            Code(sym, code)->DefaultCodeDef()->Graphic()->SetGraphicType(3);
            Code(sym, code)->DefaultCodeDef()->Graphic()->SetSymbolNumber(quint16(code[0] - 'a' + 21));
        }
        ASSERT_TRUE(Dir.isValid());
        const QString folder = Dir.path() + u'/';
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(folder, QStringLiteral("UGLT")));
        Configs.CheckLoadUGL(folder, QStringLiteral("UGLT"));
        Core("UGLT", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTHTO", "N", 10}})
            ->GetDescription()
            ->SetIsClassData(true);
        Type("UGLO", {"LOC", "UGLT"});
        Type("y1borlog", {"LOC", "UGLT"});
        Ground = NewObject("UGLO");
    }
    static TYClass_UGL_Borehole* BoreholeOf(TYClass_QuarvoObject& Object)
    {
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
            Object.TABLES_TableNeeded(QStringLiteral("UGLT"))->GetTableClassData());
        TYClass_UGL_Borehole* borehole = ground ? ground->UGL_Boreholes()->AddBorehole() : nullptr;
        if (borehole) borehole->SetStandardID(3);
        return borehole;
    }
    // The ground types of a description, each of ground type ID with its
    // codes and symbols.
    static void Typed(TYClass_UGL_Description& Description, quint16 ID,
                      std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        TYClass_UGL_GroundTypes* list = Description.UGL_GroundTypes();
        int g = 0;
        for (const auto& [codes, symbols] : Values) {
            while (list->Count() <= g)
                list->AddClassToCollection<TYClass_UGL_GroundType>();
            TYClass_UGL_GroundType* type = list->GroundType(g++);
            type->SetGroundTypeID(ID);
            type->PrepareNeededProperties(ID, false);
            for (const auto& [property, value] : {std::pair{1, codes}, std::pair{2, symbols}})
                if (TYClass_UGL_Property* p = type->FindProperty(quint16(property)))
                    p->SetPropValue(QString::fromLatin1(value));
        }
    }
    void TearDown() override
    {
        Ground.reset();
        SetQuarvoSystemStructures(nullptr);
        LayerPictures::TearDown();
    }

    QuarvoPtr<TYClass_SystemStructures> Structures;
    QTemporaryDir Dir;
    TUGLConfigs Configs;
    TUGLConfigsInstallation Installed{Configs};
    QuarvoPtr<TYClass_QuarvoObject> Ground;
};

TEST_F(StructuredLayerPictures, TwoGroundTypesMakeAnInterbeddingOfEqualShares)
{
    auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
        Ground->TABLES_TableNeeded(QStringLiteral("UGLT"))->GetTableClassData());
    ASSERT_TRUE(ground);
    TYClass_UGL_Borehole* borehole = ground->UGL_Boreholes()->AddBorehole();
    borehole->SetStandardID(3);
    // A description has its main ground type from the start.
    for (int types : {1, 2}) {
        auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        layer->SetBottom(types * 2.0);
        TYClass_UGL_GroundTypes* list = layer->UGL_Description()->UGL_GroundTypes();
        while (list->Count() < types)
            list->AddClassToCollection<TYClass_UGL_GroundType>();
        ASSERT_EQ(list->Count(), types);
    }
    TSVO_LayerPics pics;
    pics.ATRCDrv = 0;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*Ground, QStringLiteral("UGLT"), pics));
    EXPECT_EQ(pics.BreakProz, 73);
    ASSERT_EQ(pics.Count(), 2);
    EXPECT_EQ(pics.At(0)->DrawType, svoldt_mainlayer);
    EXPECT_FALSE(pics.At(0)->SubPics);
    const TSVO_LayerPic& p = *pics.At(1);
    EXPECT_EQ(p.DrawType, svoldt_interbedding);
    EXPECT_EQ(p.FillSign.MainSignsC, 0);
    ASSERT_TRUE(p.SubPics);
    ASSERT_EQ(p.SubPics->Count(), 2);
    for (const TSVO_ComponentPic* c : *p.SubPics) {
        EXPECT_EQ(c->Anteil, 50);
        EXPECT_EQ(c->HG, 2);
        EXPECT_EQ(c->LG, 4);
    }
}

// Layers 0-2 (G; symbols a, b), 2-6 (G and S, the symbol a only on the
// second; sub-layers 3-4 of S with b, plotted, and 4.5-5 of G, neither
// plotted nor with a symbol) and 6-8 of a ground type the standard does not
// configure.
TEST_F(StructuredLayerPictures, ConfiguredGroundTypesGiveSignsComponentsAndSymbols)
{
    QuarvoPtr<TYClass_QuarvoObject> object = NewObject("y1borlog");
    TYClass_UGL_Borehole* borehole = BoreholeOf(*object);
    ASSERT_TRUE(borehole);
    TYClass_UGL_Layers* layers = borehole->LayerData()->UGL_Layers();
    const auto layer = [&](double Bottom) {
        auto* l = layers->AddClassToCollection<TYClass_UGL_Layer>();
        l->SetBottom(Bottom);
        return l;
    };
    const auto sub = [](TYClass_UGL_Layer& L, double Top, double Bottom, bool Plotted) {
        auto* s = L.UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
        s->SetTop(Top);
        s->SetTopDefined(true);
        s->SetBottom(Bottom);
        s->SetBottomDefined(true);
        s->SetPlotToGraphic(Plotted);
        return s->UGL_Description();
    };
    Typed(*layer(2)->UGL_Description(), 10, {{"G", "a,b"}});
    TYClass_UGL_Layer* second = layer(6);
    Typed(*second->UGL_Description(), 10, {{"G", ""}, {"S", "a"}});
    Typed(*sub(*second, 3, 4, true), 10, {{"S", "b"}});
    Typed(*sub(*second, 4.5, 5, false), 10, {{"G", ""}});
    Typed(*layer(8)->UGL_Description(), 99, {{"G", "a"}});

    TSVO_LayerPics pics;
    pics.ATRCDrv = 0;
    pics.SignLevel = pics.MergeLevel = 1;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("UGLT"), pics));
    ASSERT_EQ(pics.Count(), 3);
    ASSERT_EQ(pics.At(0)->FillSign.MainSignsC, 1);
    EXPECT_EQ(pics.At(0)->FillSign.MainSigns[0].Index, 1);
    EXPECT_EQ(pics.At(0)->FillSign.MainSigns[0].BackColor, 0x0000FFu);
    ASSERT_TRUE(pics.At(1)->SubPics);
    QStringList components;
    for (const TSVO_ComponentPic* c : *pics.At(1)->SubPics)
        components << QStringLiteral("%1:%2").arg(c->FillSign.MainSigns[0].Index).arg(c->Anteil);
    components.sort();
    EXPECT_EQ(components, QStringList({"1:50", "2:50"}));
    // Without its configuration the ground type has no record: no sign.
    EXPECT_EQ(pics.At(2)->FillSign.MainSignsC, 0);

    // Only the plotted sub-layer is a component, with its own sign.
    TSVO_ComponentPics plotted;
    plotted.ATRCDrv = 0;
    plotted.SignLevel = plotted.MergeLevel = 1;
    ASSERT_TRUE(Graphics->LAYERS_ComponentsY1(*object, QStringLiteral("UGLT"), plotted));
    ASSERT_EQ(plotted.Count(), 1);
    EXPECT_EQ(plotted.At(0)->HG, 3);
    EXPECT_EQ(plotted.At(0)->LG, 4);
    EXPECT_EQ(plotted.At(0)->FillSign.MainSigns[0].Index, 2);

    // The first ground type with a symbol gives the layer's picture.
    TYOG_SymbolLogPictures symbols;
    ASSERT_TRUE(
        Graphics->LAYERS_CalcSymbolLogPictures(*object, QStringLiteral("UGLT"), 15, false, symbols, 0));
    ASSERT_EQ(StructuredSymbolSpans(symbols), "0-2 2-6");
    EXPECT_EQ(symbols.At(0)->ConsistencyRefs[0].SymbolNr, 21);
    EXPECT_EQ(symbols.At(0)->ConsistencyRefs[1].SymbolNr, 22);
    EXPECT_EQ(symbols.At(1)->ConsistencyRefs[0].SymbolNr, 21);
    // With the components the walk stops at the first ground type, whose
    // sub-layer has a symbol: the second ground type's symbol is not drawn.
    TYOG_SymbolLogPictures split;
    Graphics->LAYERS_CalcSymbolLogPictures(*object, QStringLiteral("UGLT"), 15, true, split, 0);
    EXPECT_EQ(StructuredSymbolSpans(split), "0-2 3-4");
    EXPECT_EQ(split.At(1)->ConsistencyRefs[0].SymbolNr, 22);
}

}  // namespace
