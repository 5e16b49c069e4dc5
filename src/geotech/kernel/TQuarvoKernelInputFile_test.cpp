// The input file the host writes, from ground masses and foundations made
// with the shipped configuration: compared with golden files, checked with
// the schema, and run through the kernel (its test copy) as a child
// process, so that the bearing values read back are the Annex's for each
// friction angle of the list.
#include "geotech/kernel/TQuarvoKernelInputFile.h"

#include "core/TY_SmallRecords.h"
#include "geotech/kernel/TQuarvoKernelResultReader.h"
#include "geotech/kernel/TQuarvoKernelRunner.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"

#include "geotech/kernel/KernelTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

namespace {

const QString Testdata = QStringLiteral(QUARVO_GEOTECHKERNEL_TESTDATA);

// A golden file that cannot be opened fails the test here, but the test goes on with empty bytes.
QByteArray Golden(const char* Name)
{
    QFile f(Testdata + QLatin1Char('/') + QString::fromLatin1(Name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Name;
    return f.readAll();
}

// The golden files are indented and carry a comment saying how they were
// made; the writer writes neither.
QByteArray Normalized(QByteArray Xml)
{
    // The comments are removed before the white space, because the line breaks on both sides of a
    // comment then form one run between two tags. The lazy match ends each comment at its own end
    // mark, and the dot option lets it span lines. Only white space directly between ">" and "<"
    // is dropped, so spaces inside a text stay.
    QString s = QString::fromUtf8(Xml);
    s.remove(
        QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
    s.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    return s.trimmed().toUtf8();
}

// The value of the property, added when the set has none: objects without
// an owning object of kind 1 prepare as results, which keep what they hold.
TYClass_InputPropertyValue* Need(TYClass_InputPropertiesValues* Values, const QString& GUID)
{
    // Looking the value up first keeps a property from being added twice to the same set.
    if (TYClass_InputPropertyValue* v = Values->GetPropertyValueByGUID(GUID)) return v;
    const TYClass_Morvel_Config* config = QuarvoMorvelConfig();
    return Values->AddProperty(config->InputProperties()->FindProperty(GUID), MorvelGUID::DefaultUnitSystem,
                               false);
}

void Set(TYClass_InputPropertiesValues* Values, const QString& GUID, const char* Value)
{
    TYClass_InputPropertyValue* v = Need(Values, GUID);
    // The assertion leaves this helper only; the calling test goes on, already marked as failed.
    ASSERT_NE(v, nullptr) << GUID.toStdString();
    v->SetVariationType(ipnt_constant);
    v->SetInputValue(QString::fromLatin1(Value));
}

// The written file passes xmllint against the kernel's schema (skipped
// where xmllint is not installed).
void SchemaCheck(const QByteArray& Written)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // The skip also returns from this helper alone but marks the whole test as skipped. The tests
    // therefore call the check last, after their comparisons have run.
    if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("input.xml"));
    QString why;
    ASSERT_TRUE(WriteKernelInputFile(file, Written, &why)) << why.toStdString();
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"),
                         Testdata + QStringLiteral("/../engine/kernel-input.xsd"), file});
    // The wait is limited to ten seconds, and it also fails when the process could not be started.
    ASSERT_TRUE(lint.waitForFinished(10000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

// Makes the smallest complete input: a ground mass with one sand unit, a strip foundation and one
// bearing analysis. Input holds plain pointers to objects that the three owning members keep
// alive, so those must last as long as Input is used. A test may change Input or the objects
// freely, since GoogleTest builds a new fixture for each test.
class KernelInputFile : public MorvelTest::MorvelFixture {
protected:
    KernelInputFile()
    {
        const TYClass_Morvel_Analyse* bearing = Config->FindAnalyse(MorvelDefault::BearingAnalysis);
        Mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
        Mass->SetName(QStringLiteral("Demo ground"));
        Mass->SetGUID(QStringLiteral("{11111111-0000-0000-0000-000000000001}"));
        Mass->MorvelO_Analyses()->AddAnalyse(bearing);
        TYClass_MorvelO_GroundUnit* unit = Mass->MorvelO_GroundUnits()->AddUnit();
        unit->SetGroundType(QStringLiteral("Sand"));
        unit->SetGroundBehaviour(QStringLiteral("f"));
        unit->SetBottom(10);
        Mass->PrepareProperties();
        TYClass_InputPropertiesValues* values = unit->InputPropertiesValues();
        TYClass_InputPropertyValue* phi = Need(values, MorvelDefault::Phi);
        // A list of three friction angles makes the kernel compute three variations; the last test
        // counts on exactly these angles in this order.
        phi->SetVariationType(ipnt_list);
        phi->SetInputValueList(QStringLiteral("25.0,30.0,35.0"));
        phi->SetUseInAnalysisName(true);
        Set(values, MorvelDefault::Cohesion, "0.0");
        Set(values, MorvelDefault::UnitWeight, "18.0");
        Set(values, MorvelDefault::BuoyantUnitWeight, "10.0");

        Strip = TY_Quarvo::CreateRoot<TYClass_MorvelO_Foundation>();
        Strip->SetName(QStringLiteral("Strip"));
        Strip->SetGUID(QStringLiteral("{22222222-0000-0000-0000-000000000001}"));
        Strip->SetFoundationTypeGUID(MorvelDefault::Strip);
        Strip->MorvelO_Analyses()->AddAnalyse(bearing);
        Strip->PrepareProperties();
        // With the unit weight of 18 above, a depth of 1 m gives a surcharge of 18 kPa at the
        // foundation base. The last test computes with these numbers, so a change here must be
        // made there too.
        Set(Strip->InputPropertiesValues(), MorvelDefault::Width, "2.00");
        Set(Strip->InputPropertiesValues(), MorvelDefault::Depth, "1.00");
        Set(Strip->InputPropertiesValues(), MorvelDefault::Load, "500.0");

        Analyses = TY_Quarvo::CreateRoot<TYClass_MorvelO_Analyses>();
        TYClass_MorvelO_Analyse* a = Analyses->AddAnalyse(bearing);
        a->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(MorvelDefault::BearingDA2);
        Input.GeneratorName = QStringLiteral("Bearing run");
        // A fixed text instead of a path, so that the document is the same on every machine and
        // can be compared with a golden file. The test that runs the kernel replaces it with a
        // real path.
        Input.OutputFile = QStringLiteral("@OUT@");
        // The name can stay empty because the configuration is given and supplies it.
        Input.Serie = {{bearing, QString(), a->ModelNorms()}};
        Input.GroundMasses = {Mass.get()};
        Input.Foundations = {Strip.get()};
    }

    QuarvoPtr<TYClass_MorvelO_GroundMass> Mass;
    QuarvoPtr<TYClass_MorvelO_Foundation> Strip;
    QuarvoPtr<TYClass_MorvelO_Analyses> Analyses;
    TKernelInputBasic Input;
};

}  // namespace

TEST_F(KernelInputFile, BasicShapeMatchesItsGoldenFileAndTheSchema)
{
    const QByteArray written = KernelInputBasicXML(Input);
    // Both sides are normalized, as the golden file is indented and the written one is not. The
    // XML declaration is then checked on the raw bytes.
    EXPECT_EQ(Normalized(written), Normalized(Golden("input-basic.golden.xml")));
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    SchemaCheck(written);
}

TEST_F(KernelInputFile, SerieChoicesAndTheFormsOfTheParameters)
{
    // Two analyses of a serie, the first without its configuration; a mass
    // chosen twice; a foundation without type is left out.
    const TYClass_Morvel_Analyse* settlement = Config->FindAnalyse(MorvelDefault::SettlementAnalysis);
    // Two norm GUIDs joined by a comma must come out as a parameter with a list of values,
    // "characteristic,DA2", and the flag set below as use-in-object-ids="yes".
    TYClass_MorvelO_Analyse* second = Analyses->AddAnalyse(settlement);
    second->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(MorvelDefault::SettlementCharacteristic +
                                                       QLatin1Char(',') + MorvelDefault::SettlementDA2);
    second->ModelNorms()->ModelNormAt(0)->SetUseNormInAnalysisName(true);
    // The first entry has neither configuration nor norms. It brings its own name and "unknown
    // GUID" into the lists, and the norms in the document come from the second entry alone.
    Input.Serie = {{nullptr, QStringLiteral("Own"), nullptr}, {settlement, QString(), second->ModelNorms()}};
    Input.GroundMasses = {Mass.get(), Mass.get()};
    QuarvoPtr<TYClass_MorvelO_Foundation> untyped = TY_Quarvo::CreateRoot<TYClass_MorvelO_Foundation>();
    Input.Foundations = {untyped.get(), Strip.get()};
    Input.UseGroundMassInName = false;
    // A range, a statistic and a value without number of decimals of its own.
    TYClass_InputPropertiesValues* values = Mass->MorvelO_GroundUnits()->UnitAt(0)->InputPropertiesValues();
    // With one decimal, 17 is expected as "17.0", 19.25 as "19.3" and 0.125 as "0.1". 19.25 lies
    // exactly halfway, so it also pins down that a half is rounded up.
    TYClass_InputPropertyValue* gamma = values->GetPropertyValueByGUID(MorvelDefault::UnitWeight);
    gamma->SetVariationType(ipnt_increment);
    gamma->SetIncrementStart(17);
    gamma->SetIncrementEnd(19.25);
    gamma->SetIncrement(0.125);
    // Only the variation type changes here; the fixture's constant values were set before and must
    // not show up in the elements of these two properties.
    values->GetPropertyValueByGUID(MorvelDefault::BuoyantUnitWeight)->SetVariationType(ipnt_statistic);
    values->GetPropertyValueByGUID(MorvelDefault::Cohesion)->SetVariationType(ipnt_novalue);
    const QString xml = QString::fromUtf8(KernelInputBasicXML(Input));
    // No version: the first analysis has no configuration.
    EXPECT_TRUE(xml.contains(QLatin1String("<AnalysisInputData output-filename=\"@OUT@\">")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<parameter name=\"analysisType\" type=\"enum\" variation=\"values\" "
                                    "values=\"Own,Settlement\" valuesGUID=\"unknown GUID,%1\"/>")
                         .arg(MorvelDefault::SettlementAnalysis)));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<parameter guid=\"%1\" name=\"verification\" use-in-object-ids=\"yes\" "
                                    "variation=\"values\" values=\"characteristic,DA2\" type=\"enum\"/>")
                         .arg(MorvelDefault::SettlementModel)));
    EXPECT_EQ(xml.count(QLatin1String("<GroundmassModelGenerator name=\"Demo ground\"")), 2);
    // The blank after the name matters: without it the enclosing "ActionGenerators" element would
    // be counted as well. The count of one shows that the untyped foundation wrote nothing.
    EXPECT_EQ(xml.count(QLatin1String("<ActionGenerator ")), 1);
    // The range with the unit's decimals (one for γ), the statistic without any value.
    EXPECT_TRUE(xml.contains(
        QStringLiteral("name=\"gamma\" auto=\"false\" variation=\"range\" min-value=\"17.0\" "
                       "max-value=\"19.3\" inc-value=\"0.1\" type=\"float\" unit=\"kN/m\u00B3\"/>")))
        << xml.toStdString();
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<parameter guid=\"%1\" name=\"gammaB\" auto=\"false\" type=\"float\" "
                                    "unit=\"kN/m\u00B3\"/>")
                         .arg(MorvelDefault::BuoyantUnitWeight)));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("name=\"c\" auto=\"false\" variation=\"noValue\" type=\"float\"")));
}

TEST_F(KernelInputFile, PostProcessingShapeWithSharedDepthSeries)
{
    TKernelInputPostProcessing post;
    post.GeneratorName = QStringLiteral("Post");
    post.OutputFile = QStringLiteral("/run/out.xml");
    post.Serie = {{nullptr, QStringLiteral("Envelope"), nullptr}};
    TKernelInputResult r;
    // Hour, minute and second are all below ten, so the golden comparison also covers the leading
    // zeros: "09:05:07".
    r.KernelRun = QDateTime(QDate(2024, 5, 17), QTime(9, 5, 7));
    r.KernelVersion = QStringLiteral("1.0");
    r.KernelName = QStringLiteral("quarvo-geotech-kernel");
    r.Name = QStringLiteral("Bearing run");
    r.Variation = QStringLiteral("phi=30.0");
    r.TreeName = QStringLiteral("Bearing run phi=30.0");
    r.FullName = QStringLiteral("Bearing run / BearingResistance / phi=30.0");
    // This analysis has a configuration while the serie's "Envelope" has none, so one document
    // covers both ways of writing name and GUID.
    r.Analysis = Input.Serie.first();
    r.GroundMass = Mass.get();
    r.Foundation = Strip.get();
    // The first and third sequence have the same depths and the second has its own. Two depth
    // series are expected for three sequences: depth1 is used by the first and third, depth2 by
    // the second.
    r.Sequences = {{QStringLiteral("bearingResistance [kPa]"), {0, 0.5, 1}, {"361.7", "527.3", "692.9"}},
                   {QStringLiteral("settlement [mm]"), {0.25, 0.75}, {"1.2", "2.5"}},
                   {QStringLiteral("designResistance [kPa]"), {0, 0.5, 1}, {"258.3", "376.6", "494.9"}}};
    post.Results = {r};
    const QByteArray written = KernelInputPostProcessingXML(post);
    EXPECT_EQ(Normalized(written), Normalized(Golden("input-postprocessing.golden.xml")));
    SchemaCheck(written);
}

TEST_F(KernelInputFile, TheKernelComputesWhatTheHostWrote)
{
    KernelTest::NeedApplication();
    TQuarvoKernelRunFolder folder;
    // The kernel learns from the input file where to write, so the path has to be set before the
    // XML is built.
    Input.OutputFile = folder.OutputFile();
    QString why;
    ASSERT_TRUE(WriteKernelInputFile(folder.InputFile(), KernelInputBasicXML(Input), &why));
    const TKernelRunResult run =
        RunKernel(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST), folder.InputFile(), folder.LogFile(), {});
    ASSERT_TRUE(run.Ok());
    const TKernelSummary summary = ReadKernelSummary(folder.OutputFile());
    EXPECT_TRUE(summary.Errors.isEmpty()) << summary.Errors.value(0).Message.toStdString();
    EXPECT_EQ(summary.ExecuteMessage, QStringLiteral("quarvo-geotech-kernel 1.0: 3 results"));
    const double phis[] = {25, 30, 35};
    // The result files are numbered from 1 and the angles indexed from 0. Each file is expected to
    // hold the variation at the same place in the list.
    for (int i = 1; i <= 3; ++i) {
        const TKernelResultFile r = ReadKernelResultFile(KernelResultFileName(folder.OutputFile(), i), false);
        ASSERT_TRUE(r.HasAnalysisType);
        EXPECT_EQ(r.AnalysisType.Attr(QStringLiteral("valueGUID")), MorvelDefault::BearingAnalysis);
        ASSERT_EQ(r.GroundModel.Groups.size(), 1);
        // R/A′ = q N_q + ½ γ B N_γ (q = 18 kPa, γ = 18 kN/m³, B = 2 m, c′ = 0).
        const double phi = phis[i - 1] * M_PI / 180;
        // N_q = e^(π tan φ) · tan²(45° + φ/2), and N_γ = 2 (N_q - 1) tan φ, whose factor 2 cancels
        // the ½ of the formula. For φ = 30° N_q is about 18.40, so the two parts are 18 · 18.40 =
        // 331.2 and 18 · 2 · 17.40 · 0.577 = 361.7, together 692.9 kPa.
        const double nq = std::exp(M_PI * std::tan(phi)) * std::pow(std::tan(M_PI / 4 + phi / 2), 2);
        const double expected = 18 * nq + 18 * 2 * (nq - 1) * std::tan(phi);
        // NaN stands for "not found": if the series or its line at depth 1.000 is missing, the
        // comparison below fails, because nothing is near NaN.
        double at1 = NAN;
        for (const TKernelDataSequence& s : KernelDataSequences(r.Series))
            if (s.Name == QLatin1String("bearingResistance [kPa]"))
                for (const QString& line : s.Lines)
                    if (line.startsWith(QLatin1String("1.000\t")))
                        at1 = line.section(QLatin1Char('\t'), 1).toDouble();
        EXPECT_NEAR(at1, expected, 1e-3) << phis[i - 1];
        // Asserted, not just expected, because the next line reads the first table.
        ASSERT_FALSE(r.Tables.isEmpty());
        EXPECT_EQ(r.Tables[0].Name, QStringLiteral("BEARING"));
    }
    // Three angles make three files; a fourth would mean an extra variation.
    EXPECT_FALSE(QFile::exists(KernelResultFileName(folder.OutputFile(), 4)));
}
