// Generated layer texts in one run: 1,000 main layers with three properties
// and two sub-layers through XSLGenerateDescription with a realistic style
// sheet compiled once and reused, against the same transform with the sheet
// parsed again for every layer. Prints layers per second and the ratio.
#include "core/QuarvoXml.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

// Both the loop bound of the timed runs and the numerator in LayersPerSecond, so the two have to
// keep using this one constant or the printed rates are wrong.
constexpr int BenchLayers = 1000;

// Ground type, its properties in order with their names, the sub-layers as
// remarks or ranges: about what a configuration's main-layer sheet does.
const char* const kBenchSheet =
    R"XSL(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text" encoding="UTF-8"/>
<xsl:template match="/MAINLAYER">
  <xsl:apply-templates select="INTERBEDDING"/>
  <xsl:for-each select="SUBLAYER">
    <xsl:text>; </xsl:text>
    <xsl:choose>
      <xsl:when test="@At"><xsl:text>at </xsl:text><xsl:value-of select="@At"/><xsl:value-of select="@Unit"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="@From"/><xsl:text>-</xsl:text><xsl:value-of select="@To"/><xsl:value-of select="@Unit"/></xsl:otherwise>
    </xsl:choose>
    <xsl:text>: </xsl:text>
    <xsl:apply-templates select="INTERBEDDING"/>
  </xsl:for-each>
  <xsl:text> (to </xsl:text><xsl:value-of select="@To"/><xsl:text> </xsl:text><xsl:value-of select="@Unit"/><xsl:text>)</xsl:text>
</xsl:template>
<xsl:template match="INTERBEDDING">
  <xsl:for-each select="GROUNDTYPE">
    <xsl:if test="position() &gt; 1"><xsl:text> with </xsl:text></xsl:if>
    <xsl:value-of select="@Name"/>
    <xsl:for-each select="PROPERTY[CONTENT]">
      <xsl:text>, </xsl:text>
      <xsl:for-each select="CONTENT">
        <xsl:if test="position() &gt; 1"><xsl:text> and </xsl:text></xsl:if>
        <xsl:value-of select="translate(@Value, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')"/>
      </xsl:for-each>
    </xsl:for-each>
  </xsl:for-each>
</xsl:template>
</xsl:stylesheet>)XSL";

// Run has to work through exactly BenchLayers layers, since the rate is that constant over the
// elapsed time: a run of 0.5 s gives 2,000 layers/s. The steady clock keeps a change of the system
// time out of the result.
template <class F>
double LayersPerSecond(const F& Run)
{
    const auto start = std::chrono::steady_clock::now();
    Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return BenchLayers / seconds;
}

}  // namespace

int main()
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoObjectTypesClasses();
    RegisterQuarvoDictionariesClasses();

    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    {
        // Built here, saved, and released at the end of the block. The measured configuration is
        // the one read back from the file through CheckLoadUGL.
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        standard->SetStandardID(1);
        standard->SetClassLanguage(9);
        auto* type = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TYClass_UGL_Conf_GroundType>();
        type->SetGroundTypeID(1);
        type->SetName(QStringLiteral("Sand"));
        // Each property is defined once at the standard and then linked to the ground type by the
        // same ID, so the two IDs have to agree.
        for (quint16 id = 1; id <= 3; ++id) {
            auto* p = standard->UGL_Conf_Properties()->AddClassToCollection<TYClass_UGL_Conf_Property>();
            p->SetPropertyID(id);
            p->SetName(QStringLiteral("Property %1").arg(id));
            type->UGL_Conf_PropertyLinks()
                ->AddClassToCollection<TYClass_UGL_Conf_PropertyLink>()
                ->SetPropertyID(id);
        }
        // The sheet's root template matches /MAINLAYER, so it belongs in the main-layer slot.
        standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(QString::fromUtf8(kBenchSheet));
        // "GEOLAY" ties the steps together: the file name here, CheckLoadUGL, FindUGL and the
        // table's data descriptor all use it, and they have to change together.
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(folder, QStringLiteral("GEOLAY")));
    }
    TUGLConfigs configs;
    // Declared after configs and before the table, so the table goes first at the end of main,
    // then the installation, then configs.
    TUGLConfigsInstallation installed(configs);
    configs.CheckLoadUGL(folder, QStringLiteral("GEOLAY"));
    const TYClass_UGL_Conf* conf = configs.FindUGL(QStringLiteral("GEOLAY"));
    if (!conf) {
        std::fprintf(stderr, "configuration not loaded\n");
        return 1;
    }

    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->SetDataDescriptor(QStringLiteral("GEOLAY"));
    table->SetTableClassData(TY_Quarvo::Create<TYClass_UGL_ObjectGroundDescription>());
    // The cast holds because the object handed to the table one line earlier is of exactly this
    // class.
    auto* gd = static_cast<TYClass_UGL_ObjectGroundDescription*>(table->GetTableClassData());
    TYClass_UGL_Borehole* borehole = gd->UGL_Boreholes()->AddBorehole();
    for (int l = 0; l < BenchLayers; ++l) {
        auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        // Bottoms run 0.5, 1.0 and so on to 500.0, so layer l reaches from 0.5 * l to 0.5 * (l +
        // 1).
        layer->SetBottom(0.5 * (l + 1));
        TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
        type->SetGroundTypeID(1);
        // Has to come before the FindProperty calls, whose results are dereferenced at once:
        // properties 1 to 3 must exist by then.
        type->PrepareNeededProperties(1, false);
        // The running number gives each layer a text of its own.
        type->FindProperty(1)->SetPropValue(QStringLiteral("Medium SAND %1").arg(l));
        type->FindProperty(2)->SetPropValue(QStringLiteral("Grey"));
        // The characters < and & have to be escaped in XML, so the values are not just plain
        // words.
        type->FindProperty(3)->SetPropValue(QStringLiteral("Roots <5 cm & shells"));
        for (int s = 0; s < 2; ++s) {
            auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
            // Both tops lie inside their main layer: for l = 1, which spans 0.5 to 1.0, they are
            // 0.6 and 0.7.
            sub->SetTop(0.5 * l + 0.1 * (s + 1));
            sub->SetTopDefined(true);
        }
    }
    const TYClass_UGL_Conf_TransStyleSheet* sheet =
        conf->Standard(0)->UGL_Conf_TransStyleSheets()->MainLayerXSL();
    TYClass_UGL_Layers* layers = borehole->LayerData()->UGL_Layers();
    // Collects the text lengths of both runs and is printed at the end, so the generated texts are
    // really used and the work cannot be optimised away.
    qsizetype checksum = 0;

    // No warm-up call precedes this run, so whatever happens only on the first call counts in the
    // figure, spread over 1,000 layers.
    const double cached = LayersPerSecond([&] {
        for (int l = 0; l < BenchLayers; ++l) {
            QString text;
            borehole->XSLGenerateDescription(layers->Layer(l), sheet, text, 0);
            checksum += text.size();
        }
    });
    // Takes the steps one by one: a new fragment for each layer, then parsing the sheet and
    // transforming. The last argument is 0 in both runs, so both work on the same fragments.
    const double parsed = LayersPerSecond([&] {
        for (int l = 0; l < BenchLayers; ++l) {
            TQuarvoXmlDocument fragment;
            borehole->WriteLayerFragment(layers->Layer(l), fragment.DocumentNode(), 0);
            checksum += TQuarvoXslStyleSheet::ParseText(sheet->Content()).TransformToText(fragment).size();
        }
    });
    // Taken after both timings so that it costs neither run anything. Layer(1) is the second
    // layer, hence "layer 2" in the output, and its text holds "medium sand 1" because the sheet
    // lowers the case of values.
    QString sample;
    borehole->XSLGenerateDescription(layers->Layer(1), sheet, sample, 0);
    std::printf("%d layers: compiled once %.0f layers/s, parsed per layer %.0f layers/s, ratio %.2f\n",
                BenchLayers, cached, parsed, cached / parsed);
    std::printf("layer 2: %s (checksum %lld)\n", qPrintable(sample), static_cast<long long>(checksum));
    return 0;
}
