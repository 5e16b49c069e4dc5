// The computed series of a result file as data sequences of an object
// whose type keeps them (the objects' borehole fixture), with their lines
// and descriptions.
#include "geotech/kernel/TQuarvoKernelResultImport.h"

#include "geotech/kernel/TQuarvoConsideredResults.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/records/TY_Record.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TY_DynamicMeasurementData.h"

#include <cmath>

namespace {

class KernelSequencesOfObjects : public ObjectsTest::ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDREG"))
            ->GetFieldDefs()
            ->AddField(QStringLiteral("PARDESC"), QStringLiteral("C"), 254, 0);
        Object = NewObject("BOH");
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

}  // namespace

TEST_F(KernelSequencesOfObjects, OneSequencePerSeriesWithItsIndependentOne)
{
    const TKernelResultFile r =
        ReadKernelResultFile(QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA "/result-full.xml"), false);
    auto translations = TY_Quarvo::CreateRoot<TYClass_Morvel_ParameterTranslations>();
    auto* t = translations->AddClassToCollection<TYClass_Morvel_ParameterTranslation>();
    t->SetXMLName(QStringLiteral("DEPTH1"));
    t->SetDisplayName(QStringLiteral("Base depth"));
    EXPECT_EQ(AddKernelDataSequences(*Object, r, translations.get()), 2);
    const TYClass_Table* q = Object->DATASEQ_FindTableByName(QStringLiteral("Qult [kN]"));
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->GetRecordCount(), 5);
    EXPECT_DOUBLE_EQ(q->GetRecord(1)->GetValueReal(3), 1.5);
    EXPECT_DOUBLE_EQ(q->GetRecord(1)->GetValueReal(4), 20);
    // Values beyond the three depths stand without one.
    EXPECT_TRUE(q->GetRecord(3)->GetValue(3).isEmpty());
    EXPECT_DOUBLE_EQ(q->GetRecord(4)->GetValueReal(4), 50);
    EXPECT_EQ(Object->DATASEQ_GetUniplotParamDescription(q->TableDescriptor()),
              QStringLiteral("MorvelDepthName:Base depth [m]"));
    EXPECT_NE(Object->DATASEQ_FindTableByName(QStringLiteral("short")), nullptr);
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("orphan [m]")), nullptr);

    // A data set of one series removes what was there and makes nothing.
    TKernelResultFile one = r;
    one.HasDataSet = false;
    EXPECT_EQ(AddKernelDataSequences(*Object, one, nullptr), 0);
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("Qult [kN]")), nullptr);
    // Without translations the series' own name.
    AddKernelDataSequences(*Object, r, nullptr);
    EXPECT_EQ(Object->DATASEQ_GetUniplotParamDescription(
                  Object->DATASEQ_FindTableByName(QStringLiteral("Qult [kN]"))->TableDescriptor()),
              QStringLiteral("MorvelDepthName:depth1 [m]"));
}

// A ground mass's depth profile of a modulus: one line per depth that is a
// number, rounded to three decimals, with the modulus of the same index; a
// depth beyond the last modulus, or whose modulus is no number, alone.
// Values that are no profile input make none.
TEST_F(KernelSequencesOfObjects, ProfileInputsBecomeSequencesNamedByTheirPrefix)
{
    AddQuarvoGeotechClassRegistration();
    auto properties = TY_Quarvo::CreateRoot<TYClass_InputProperties>();
    auto numeric = [&](const char* Macro, const char* Description) {
        TYClass_InputProperty* p = properties->AddProperty();
        p->SetMacroName(QString::fromLatin1(Macro));
        p->SetDescription(QString::fromLatin1(Description));
        p->SetPropertyType(iptp_numeric);
        p->NumericDefinitions()->SetAllowInputTypeList(true);
        return p;
    };
    TYClass_InputProperty* modulus = numeric("ES", "Modulus");
    TYClass_InputProperty* depth = numeric("Z", "Depth");
    depth->NumericDefinitions()->SetEditProfile(true);
    depth->NumericDefinitions()->SetProfileParam(modulus->PropertyGUID());
    numeric("B", "Width");
    auto values = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    values->PrepareFromConfig(properties.get(), nullptr, {}, QString());
    TYClass_InputPropertyValue* z = values->GetPropertyValueByGUID(depth->PropertyGUID());
    TYClass_InputPropertyValue* e = values->GetPropertyValueByGUID(modulus->PropertyGUID());
    ASSERT_TRUE(z && e);
    z->SetVariationType(ipnt_list);
    z->SetInputValueList(QStringLiteral("0.5,x,1.23456,2,3.5"));
    e->SetVariationType(ipnt_list);
    e->SetInputValueList(QStringLiteral("10,99,20,y"));

    EXPECT_EQ(AddKernelProfileSequences(*Object, values.get(), QStringLiteral("GM ")), 1);
    const TYClass_Table* t = Object->DATASEQ_FindTableByName(QStringLiteral("GM Modulus"));
    ASSERT_NE(t, nullptr);
    QStringList lines;
    for (int i = 0; i < t->GetRecordCount(); ++i)
        lines << t->GetRecord(i)->GetValue(3) + QLatin1Char('|') + t->GetRecord(i)->GetValue(4);
    EXPECT_EQ(lines, (QStringList{"0.500|10", "1.235|20", "2.000|", "3.500|"}));
    // The foundation's prefix; no values, or a type without data sequences, make none.
    EXPECT_EQ(AddKernelProfileSequences(*Object, values.get(), QStringLiteral("FD ")), 1);
    EXPECT_NE(Object->DATASEQ_FindTableByName(QStringLiteral("FD Modulus")), nullptr);
    EXPECT_EQ(AddKernelProfileSequences(*Object, nullptr, QStringLiteral("GM ")), 0);
}

TEST_F(KernelSequencesOfObjects, XYTablesBecomeResultTables)
{
    Core("Y1GRDYDA", 37, {{"PRJ_ID"}})->GetDescription()->SetIsClassData(true);
    Type("RESULTS", {"LOC", "Y1GRDYDA"});
    auto object = NewObject("RESULTS");
    const TKernelResultFile r =
        ReadKernelResultFile(QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA "/result-full.xml"), false);
    EXPECT_EQ(AddKernelXYTables(*object, r), 2);
    const TYClass_Table* t = object->DYNMESDATA_FindTable(QStringLiteral(">DYM:LOADDISP"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TableStructure()->GetDescription()->Tab_Type(), 38);
    const TYClass_FieldDefs* f = t->TableStructure()->GetFieldDefs();
    ASSERT_EQ(f->Count(), 2);
    EXPECT_EQ(f->Field(0)->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(f->Field(0)->Field_Unit(), QStringLiteral("kN"));
    EXPECT_EQ(f->Field(1)->Field_Fmt(), QStringLiteral("30"));
    ASSERT_EQ(t->GetRecordCount(), 2);
    EXPECT_DOUBLE_EQ(t->GetRecord(1)->GetValueReal(0), 200);
    EXPECT_EQ(t->GetRecord(0)->GetValue(1), QStringLiteral("first"));
    // The holder has one record; a second import replaces the tables.
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("Y1GRDYDA"))->GetRecordCount(), 1);
    EXPECT_EQ(AddKernelXYTables(*object, r), 2);
    QStringList names;
    object->DYNMESDATA_AddTableNames(names);
    EXPECT_EQ(names.size(), 2);
    // Without containers nothing changes; a type without result tables takes none.
    EXPECT_EQ(AddKernelXYTables(*Object, r), 0);
}

// A considered result's sequences come back in registry order with their
// "name [unit]", and a line without depth is written without one (not as
// depth 0) in the post-processing input; equal depth lists share a series.
TEST_F(KernelSequencesOfObjects, ConsideredResultSequencesGoIntoTheInputsDataSet)
{
    const TKernelResultFile r =
        ReadKernelResultFile(QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA "/result-full.xml"), false);
    ASSERT_EQ(AddKernelDataSequences(*Object, r, nullptr), 2);
    const QList<TKernelInputSequence> s = ConsideredResultSequences(*Object);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].Name, QStringLiteral("Qult [kN]"));
    EXPECT_EQ(s[0].Values, (QStringList{"10", "20", "30", "40", "50"}));
    ASSERT_EQ(s[0].Depths.size(), 5);
    EXPECT_DOUBLE_EQ(s[0].Depths[1], 1.5);
    EXPECT_TRUE(std::isnan(s[0].Depths[3]));
    EXPECT_EQ(s[1].Name, QStringLiteral("short"));

    TKernelInputPostProcessing post;
    post.GeneratorName = QStringLiteral("Post");
    post.Serie = {{nullptr, QStringLiteral("pp"), nullptr}};
    TKernelInputResult one;
    one.Sequences = s;
    one.Sequences << s[0];
    post.Results = {one};
    const QString xml = QString::fromUtf8(KernelInputPostProcessingXML(post));
    EXPECT_TRUE(xml.contains(QLatin1String(">0.000,1.500,3.000,,</parameterSeries>"))) << xml.toStdString();
    EXPECT_EQ(xml.count(QLatin1String("name=\"depth")), 2);  // Qult twice and short: two lists
    EXPECT_TRUE(xml.contains(QLatin1String("name=\"Qult\" type=\"float\" separator=\",\" unit=\"kN\" "
                                           "independent-parameter-series=\"depth1\">10,20,30,40,50<")));
    EXPECT_TRUE(xml.contains(QLatin1String("unit=\"\" independent-parameter-series=\"depth2\">7,8<")));
}
