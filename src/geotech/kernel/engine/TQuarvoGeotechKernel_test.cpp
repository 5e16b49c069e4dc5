// The kernel on input files written by hand in the host's form: the
// variations it expands, the engineering values it writes (checked against
// the Annex D formulas evaluated by hand), its messages and its refusals;
// then the program itself as a child process.
#include "geotech/kernel/engine/TQuarvoGeotechKernel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <memory>

namespace {

// Takes the folder from the schema's path: section with 0 to -2 drops the last component, so
// "/a/b/k.xsd" gives "/a/b" and then "/a/b/testdata/Name". A file that won't open is reported
// without stopping the test, and the empty bytes returned make the later checks fail as well.
QByteArray Fixture(const char* Name)
{
    QFile f(QStringLiteral(QUARVO_GEOTECH_KERNEL_SCHEMA).section(QLatin1Char('/'), 0, -2) + "/testdata/" +
            QString::fromLatin1(Name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Name;
    return f.readAll();
}

QByteArray Schema()
{
    QFile f(QStringLiteral(QUARVO_GEOTECH_KERNEL_SCHEMA));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The fixed time stamp lets the first test compare run-date and run-time as exact text. MaxResults
// keeps its default, so no test here runs into a lowered cap.
TGeotechKernelOptions Options()
{
    TGeotechKernelOptions o;
    o.Schema = Schema();
    o.RunTime = QDateTime(QDate(2024, 5, 17), QTime(12, 30, 5));
    return o;
}

// Input is taken by value, so the replacement leaves the caller's bytes alone. Out goes into an
// XML attribute without escaping and therefore must not hold quotes, "&" or "<". The default path
// is never created: the tests that use it only compute, and the program tests pass a path in a
// temporary folder.
QByteArray WithOut(QByteArray Input, const QString& Out = QStringLiteral("/run/out.xml"))
{
    return Input.replace("@OUT@", Out.toUtf8());
}

// A parsed document asked with XPath.
class TDoc {
public:
    // FDoc stays null when the bytes are not well-formed XML; Ok() tells. XML_PARSE_NONET keeps
    // libxml2 off the network, and "t.xml" is just the name it uses in its messages.
    explicit TDoc(const QByteArray& Bytes)
        : FDoc(xmlReadMemory(Bytes.constData(), int(Bytes.size()), "t.xml", nullptr, XML_PARSE_NONET),
               xmlFreeDoc)
    {
    }
    bool Ok() const { return FDoc != nullptr; }
    // XPath's string() takes the first matching node in document order and gives an empty string
    // when nothing matches. An absent node and an empty one thus look alike here; where absence
    // matters the tests ask Count instead.
    QString Text(const char* Path) const
    {
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(FDoc.get()),
                                                                             xmlXPathFreeContext);
        const QByteArray expr = QByteArray("string(") + Path + ")";
        xmlXPathObject* o =
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expr.constData()), ctx.get());
        // The evaluation gives null for an invalid expression, which becomes an empty string.
        // fromUtf8 copies the text, so the XPath object, owned here, can be freed before
        // returning.
        const QString s =
            o && o->stringval ? QString::fromUtf8(reinterpret_cast<const char*>(o->stringval)) : QString();
        xmlXPathFreeObject(o);
        return s;
    }
    double Number(const char* Path) const { return Text(Path).toDouble(); }
    // The path is wrapped twice: "//Error" becomes string(count(//Error)), whose text, such as
    // "3", is turned back into a number.
    int Count(const char* Path) const { return int(Number((QByteArray("count(") + Path + ")").constData())); }

private:
    // Owns the parsed tree. The XPath contexts made in Text borrow this pointer and are gone
    // before Text returns, so the tree outlives them.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> FDoc;
};

// N_q, N_γ by the Annex's formulas, for the expected values.
double Nq(double phi)
{
    // The tangents need radians. For φ = 30° the result is e^(π·tan 30°) · tan²(60°) = 6.13 · 3 =
    // 18.40.
    const double r = phi * M_PI / 180;
    return std::exp(M_PI * std::tan(r)) * std::pow(std::tan(M_PI / 4 + r / 2), 2);
}

// The value of a series at the index of its independent value x.
double SeriesAt(const TDoc& Doc, const char* Series, double X)
{
    // A series is one comma-separated text, and two series belong together by position: the third
    // depth goes with the third value of the other series.
    const QStringList xs = Doc.Text("//parameterSeries[@name='depth1']").split(QLatin1Char(','));
    const QStringList ys =
        Doc.Text(QByteArray("//parameterSeries[@name='") + Series + "']").split(QLatin1Char(','));
    // Depths are compared with a tolerance because they are decimal text turned into doubles. A
    // dependent series that is too short gives 0 through value(i) instead of an index out of
    // range.
    for (int i = 0; i < xs.size(); ++i)
        if (std::abs(xs[i].toDouble() - X) < 1e-9) return ys.value(i).toDouble();
    // ADD_FAILURE marks the test as failed but lets it go on, so a value must still be returned.
    ADD_FAILURE() << "no depth " << X;
    return 0;
}

}  // namespace

// The three angles of the list must give three results in the order of the list. The expected
// values are worked out here from the formulas, not taken from the kernel, so a change to a
// bearing factor in the kernel shows up.
TEST(GeotechKernel, BearingOfAStripForEveryFrictionAngleOfTheList)
{
    const TGeotechKernelRun run = ComputeGeotechKernelRun(WithOut(Fixture("strip-phi-list.xml")), Options());
    ASSERT_EQ(run.Exit, gkx_Ok) << run.ExitText.toStdString();
    EXPECT_EQ(run.OutputFile, QStringLiteral("/run/out.xml"));
    // Must be an ASSERT: the loop below indexes three results, and going on with fewer would read
    // past the list.
    ASSERT_EQ(run.Results.size(), 3);
    EXPECT_TRUE(run.Errors.isEmpty()) << run.Errors.value(0).Message.toStdString();
    const double phis[] = {25, 30, 35};
    for (int i = 0; i < 3; ++i) {
        const TDoc doc(run.Results[i]);
        ASSERT_TRUE(doc.Ok());
        EXPECT_EQ(doc.Text("/AnalysisResult/@run-date"), QStringLiteral("2024-05-17"));
        EXPECT_EQ(doc.Text("/AnalysisResult/@run-time"), QStringLiteral("12:30:05"));
        EXPECT_EQ(doc.Text("//Analysis/parameter[@name='analysisType']/@valueGUID"),
                  QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C11}"));
        // The result form: one value each, the norm chosen.
        EXPECT_EQ(doc.Text("//GroundUnit/parameter[@name='phi']/@value").toDouble(), phis[i]);
        // A result file describes one combination, so the parameter must have lost the variation
        // attribute it had in the input.
        EXPECT_EQ(doc.Count("//GroundUnit/parameter[@name='phi']/@variation"), 0);
        EXPECT_EQ(doc.Text("//Analysis/parameter[@name='verification']/@value"), QStringLiteral("DA2"));
        EXPECT_EQ(doc.Text("//GroundmassModel/@guid"),
                  QStringLiteral("{11111111-0000-0000-0000-000000000001}"));
        EXPECT_EQ(doc.Text("//Action/@name"), QStringLiteral("Strip"));
        // The label repeats the number as the input spells it, "25.0" with its decimal, hence the
        // fixed format with one digit.
        EXPECT_EQ(doc.Text("//Analysis/@variation"), QStringLiteral("phi=%1").arg(phis[i], 0, 'f', 1));

        // R/A′ = q N_q + ½ γ B N_γ with q = 18 kPa, γ = 18, B = 2, c′ = 0.
        const double nq = Nq(phis[i]);
        // For φ = 30°: N_q = 18.40 and N_γ = 2 · 17.40 · tan 30° = 20.09, so 18 · 18.40 + ½ · 18 ·
        // 2 · 20.09 = 331.2 + 361.7 = 692.9 kPa.
        const double expected = 18 * nq + 0.5 * 18 * 2 * 2 * (nq - 1) * std::tan(phis[i] * M_PI / 180);
        EXPECT_NEAR(SeriesAt(doc, "bearingResistance", 1.0), expected, 1e-3) << phis[i];
        EXPECT_NEAR(SeriesAt(doc, "designResistance", 1.0), expected / 1.4, 1e-3);
        // RA is the resistance per area, whereas RD is the design value times the width of 2 m:
        // for φ = 30°, 692.9 / 1.4 = 494.9 and times 2 gives 989.9.
        EXPECT_NEAR(doc.Number("//DataPointContainer[@name='BEARING']//value[@name='RA']"), expected, 1e-3);
        EXPECT_NEAR(doc.Number("//DataPointContainer[@name='BEARING']//value[@name='RD']"),
                    expected / 1.4 * 2, 1e-3);
        // The depth series: 0 to 2 D in ten steps; at the surface only the γ term.
        EXPECT_EQ(doc.Text("//parameterSeries[@name='depth1']"),
                  QStringLiteral("0,0.2,0.4,0.6,0.8,1,1.2,1.4,1.6,1.8,2"));
        EXPECT_EQ(doc.Text("//parameterSeries[@name='bearingResistance']/@independent-parameter-series"),
                  QStringLiteral("depth1"));
        // At depth 0 there is no soil beside the base, so the N_q term drops out; for φ = 30°,
        // 361.7 kPa remain.
        EXPECT_NEAR(SeriesAt(doc, "bearingResistance", 0.0), expected - 18 * nq, 1e-3);
    }
    // φ′ = 30° is the published case: 692.9 kPa.
    EXPECT_NEAR(SeriesAt(TDoc(run.Results[1]), "bearingResistance", 1.0), 692.9, 0.05);

    const TDoc summary(run.Summary);
    EXPECT_EQ(summary.Text("/AnalysisOutput/Messages/Message"),
              QStringLiteral("quarvo-geotech-kernel 1.0: 3 results"));
    EXPECT_EQ(summary.Count("//Error"), 0);
}

TEST(GeotechKernel, SquareSettlementAndUndrainedBearing)
{
    // The fixture is turned into other cases by replacing text. A pattern that isn't found changes
    // nothing and gives no error, so editing the fixture's spelling or spacing must go with
    // editing these patterns; the checks on the results are what would notice.
    QByteArray input = WithOut(Fixture("strip-phi-list.xml"));
    // A 2 × 2 m square at the surface, V = 600 kN (q = 150 kPa), over one
    // unit 10 m thick with E_s = 10 MPa: the settlement analysis.
    input.replace("value=\"BearingResistance\" valueGUID=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C11}\"",
                  "value=\"Settlement\" valueGUID=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C12}\"");
    input.replace("value=\"strip\"", "value=\"rectangular\"");
    // The embedment parameter is turned into the length L, which leaves the input without a D and
    // so puts the base at the surface.
    input.replace("name=\"D\" auto=\"false\" value=\"1.00\"", "name=\"L\" auto=\"false\" value=\"2.00\"");
    input.replace("value=\"500.0\"", "value=\"600.0\"");
    // A single value takes the place of the list, which brings the three combinations down to one.
    input.replace("variation=\"values\" values=\"25.0,30.0,35.0\"", "value=\"30.0\"");
    input.replace("name=\"c\" auto=\"false\" value=\"0.0\"", "name=\"Es\" auto=\"false\" value=\"10.0\"");
    const TGeotechKernelRun run = ComputeGeotechKernelRun(input, Options());
    ASSERT_EQ(run.Results.size(), 1);
    EXPECT_TRUE(run.Errors.isEmpty()) << run.Errors.value(0).Message.toStdString();
    const TDoc doc(run.Results[0]);
    const QStringList settlement = doc.Text("//parameterSeries[@name='settlement']").split(QLatin1Char(','));
    ASSERT_EQ(settlement.size(), 20);
    // The series is a running sum over the 20 sublayers, so its last entry is the total settlement
    // in mm, the same figure the load table gives for the full load.
    EXPECT_NEAR(settlement.last().toDouble(), 30.8, 0.1);
    // 10 m over 20 sublayers makes each 0.5 m thick, and the depths are the sublayers' middles:
    // 0.25, 0.75, 1.25 and so on.
    EXPECT_EQ(doc.Text("//parameterSeries[@name='depth1']").section(QLatin1Char(','), 0, 1),
              QStringLiteral("0.25,0.75"));
    // The third sublayer's middle lies at 1.25 m: m = n = 0.8, where
    // Newmark's table gives 0.1461, so Δσ_z = 4 · 0.1461 · 150 kPa.
    EXPECT_NEAR(SeriesAt(doc, "stress", 1.25), 4 * 0.1461 * 150, 0.1);
    // The load–settlement table: nine rows from 0 to twice the load, the load itself in row 5.
    EXPECT_EQ(doc.Count("//DataPointContainer[@name='LOADDISP']/DataPoints/DataPoint"), 9);
    EXPECT_NEAR(
        doc.Number("//DataPointContainer[@name='LOADDISP']/DataPoints/DataPoint[5]/value[@name='LOAD']"), 600,
        1e-9);
    EXPECT_NEAR(
        doc.Number(
            "//DataPointContainer[@name='LOADDISP']/DataPoints/DataPoint[5]/value[@name='SETTLEMENT']"),
        30.8, 0.1);
    EXPECT_EQ(doc.Text("//DataPointHeader[@name='SETTLEMENT']/@unit"), QStringLiteral("mm"));
    // The 10 m unit ends where the square still adds 4 % of q: no warning.
    EXPECT_TRUE(run.Warnings.isEmpty());

    // The same square, undrained with c_u = 50 kPa at D = 1 m in γ = 18:
    // 326.5 kPa, the design value a seventh less.
    QByteArray undrained = WithOut(Fixture("strip-phi-list.xml"));
    undrained.replace("value=\"Frictional\"", "value=\"Cohesive\"");
    undrained.replace("name=\"phi\" use-in-object-ids=\"yes\" auto=\"false\" variation=\"values\" "
                      "values=\"25.0,30.0,35.0\"",
                      "name=\"cu\" auto=\"false\" value=\"50\"");
    undrained.replace("value=\"strip\"", "value=\"rectangular\"");
    // Together with the next replacement this turns the load V = 500 into the length L = 2. Here D
    // must stay, because the soil above the base counts, so the load is given up instead; the
    // bearing resistance is found without it.
    undrained.replace("name=\"V\"", "name=\"L\"");
    undrained.replace("value=\"500.0\"", "value=\"2.0\"");
    const TGeotechKernelRun u = ComputeGeotechKernelRun(undrained, Options());
    ASSERT_EQ(u.Results.size(), 1);
    EXPECT_TRUE(u.Errors.isEmpty()) << u.Errors.value(0).Message.toStdString();
    // (π + 2) · 50 kPa · 1.2 for the square shape is 308.5 kPa, and the 18 kPa beside the base
    // make it 326.5 kPa.
    EXPECT_NEAR(SeriesAt(TDoc(u.Results[0]), "bearingResistance", 1.0), 326.5, 0.05);
    EXPECT_NEAR(SeriesAt(TDoc(u.Results[0]), "designResistance", 1.0), 326.5 / 1.4, 0.05);
}

// Fixes both the number and the order of the combinations. The order matters as much as the
// number, because a result is known by its position in the numbering.
TEST(GeotechKernel, VariationsExpandAsTheHostCountsThem)
{
    // A serie of two analyses (the one run first), a norm list for each, a
    // range of 5 values on the analysis, two ground models (of 1 and 2
    // variations) and one foundation: (2 + 1) · 5 · (1 + 2) · 1 for the
    // first member and 1 · 5 · 3 for the second.
    QByteArray input = WithOut(Fixture("strip-phi-list.xml"));
    input.replace(
        "<parameter name=\"analysisType\" type=\"enum\" value=\"BearingResistance\" "
        "valueGUID=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C11}\"/>",
        "<parameter name=\"analysisType\" type=\"enum\" variation=\"values\" "
        "values=\"Settlement,BearingResistance\" "
        "valuesGUID=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C12},{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C11}\"/>");
    // Both norm parameters share one name and differ by guid; each belongs to one member of the
    // serie. The range includes both ends: 8, 8.5, 9, 9.5 and 10, five values.
    input.replace("<parameter guid=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C21}\" name=\"verification\" "
                  "value=\"DA2\" type=\"enum\"/>",
                  "<parameter guid=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C22}\" name=\"verification\" "
                  "use-in-object-ids=\"yes\" "
                  "variation=\"values\" values=\"characteristic,DA2\" type=\"enum\"/>"
                  "<parameter guid=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C21}\" name=\"verification\" "
                  "value=\"DA2\" type=\"enum\"/>"
                  "<parameter guid=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D05}\" name=\"gammaB\" auto=\"false\" "
                  "variation=\"range\" "
                  "min-value=\"8\" max-value=\"10\" inc-value=\"0.5\" type=\"float\" unit=\"kN/m³\"/>");
    // The space after the tag name keeps the search from stopping at the enclosing
    // "<GroundmassModelGenerators>", which begins with the same letters. The end index lies behind
    // the closing tag, so the block can be cut out whole and copied.
    const int massStart = int(input.indexOf("<GroundmassModelGenerator "));
    const int massEnd =
        int(input.indexOf("</GroundmassModelGenerator>")) + int(strlen("</GroundmassModelGenerator>"));
    // Both copies are cut from the untouched block before the input is rebuilt. The second keeps a
    // list of two angles, the first gets one fixed angle: 2 + 1 = 3 ground variations.
    QByteArray second = input.mid(massStart, massEnd - massStart);
    second.replace("values=\"25.0,30.0,35.0\"", "values=\"30,35\"").replace("Demo ground", "Second ground");
    QByteArray first = input.mid(massStart, massEnd - massStart);
    first.replace("variation=\"values\" values=\"25.0,30.0,35.0\"", "value=\"30\"");
    input = input.left(massStart) + first + second + input.mid(massEnd);
    const TGeotechKernelRun run = ComputeGeotechKernelRun(input, Options());
    // Errors are expected in this run, so the test can't ask for an empty list; it checks instead
    // that the edited input still passed the schema. value(0) gives an empty message when there is
    // none.
    EXPECT_TRUE(run.Errors.value(0).Category != QLatin1String("schema"))
        << run.Errors.value(0).Message.toStdString();
    // 2 norms · 5 unit weights · 3 grounds = 30 for the settlement member and 1 · 5 · 3 = 15 for
    // the bearing member, 45 in all.
    ASSERT_EQ(run.Results.size(), 2 * 5 * 3 + 5 * 3);
    // The first member's results carry its own norm list, the second's its single norm.
    const TDoc first0(run.Results[0]);
    EXPECT_EQ(first0.Text("//Analysis/parameter[@name='analysisType']/@value"), QStringLiteral("Settlement"));
    EXPECT_EQ(first0.Text("//Analysis/parameter[@name='verification']/@value"),
              QStringLiteral("characteristic"));
    EXPECT_EQ(first0.Text("//Analysis/parameter[@name='gammaB']/@value"), QStringLiteral("8"));
    EXPECT_EQ(first0.Text("//GroundmassModel/@name"), QStringLiteral("Demo ground"));
    const TDoc first1(run.Results[1]);
    EXPECT_EQ(first1.Text("//GroundmassModel/@name"), QStringLiteral("Second ground"));
    EXPECT_EQ(first1.Text("//GroundUnit/parameter[@name='phi']/@value"), QStringLiteral("30"));
    // The ground changes fastest, then gammaB, then the norm, then the serie member. Results 0 to
    // 2 go through the three grounds at gammaB = 8, so index 3 is the first with 8.5 and still has
    // the first norm.
    const TDoc first3(run.Results[3]);
    EXPECT_EQ(first3.Text("//Analysis/parameter[@name='gammaB']/@value"), QStringLiteral("8.5"));
    const TDoc last(run.Results.last());
    EXPECT_EQ(last.Text("//Analysis/parameter[@name='analysisType']/@value"),
              QStringLiteral("BearingResistance"));
    EXPECT_EQ(last.Text("//Analysis/parameter[@name='verification']/@value"), QStringLiteral("DA2"));
    EXPECT_EQ(last.Text("//Analysis/parameter[@name='gammaB']/@value"), QStringLiteral("10"));
    EXPECT_EQ(last.Text("//GroundUnit/parameter[@name='phi']/@value"), QStringLiteral("35"));
    // The three are analysisType, verification and gammaB: the other member's norm parameter must
    // not be carried along.
    EXPECT_EQ(last.Count("//Analysis/parameter"), 3);
    // Names: the serie member, the norm and phi marked for the names; two
    // masses without "use-in-object-ids" on the first one's copy... both are marked.
    EXPECT_EQ(first0.Text("//Analysis/@variation"),
              QStringLiteral("Settlement; verification=characteristic; Demo ground"));
    EXPECT_EQ(last.Text("//Analysis/@variation"), QStringLiteral("BearingResistance; Second ground; phi=35"));
    EXPECT_EQ(last.Text("//Analysis/@tree-name"),
              QStringLiteral("Bearing run BearingResistance; Second ground; phi=35"));
    // The settlement members miss E_s: one error each, numbered, with its analysis.
    ASSERT_FALSE(run.Errors.isEmpty());
    // Message IDs count from 1 like the result files, while the Results list counts from 0: ID "1"
    // belongs to Results[0].
    EXPECT_EQ(run.Errors[0].ID, QStringLiteral("1"));
    EXPECT_EQ(run.Errors[0].AnalysisGUID, QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C12}"));
    EXPECT_TRUE(run.Errors[0].Message.contains(QLatin1String("constrained modulus")));
    // One error for each of the 30 settlement results; the 15 bearing results need no E_s and add
    // none.
    EXPECT_EQ(run.Errors.size(), 30);
}

// Faults in the input's content don't stop the run: the exit code stays gkx_Ok and the messages in
// the summary tell what went wrong.
TEST(GeotechKernel, InputErrorsBecomeSummaryMessages)
{
    struct Case {
        const char* From;
        const char* To;
        const char* Message;  // part of the one error
        const char* Category;
    };
    // The first row changes the list but leaves variation="values" in place, so it becomes a list
    // of one angle and one result. The other rows of category "input" keep the three angles and so
    // give three.
    const Case cases[] = {
        {"values=\"25.0,30.0,35.0\"", "values=\"55\"", "lies outside 0 to 50", "input"},
        {"name=\"B\" auto=\"false\" value=\"2.00\"", "name=\"B\" auto=\"false\" value=\"0\"",
         "B must be above 0", "input"},
        {"value=\"10.00\" type=\"float\" unit=\"m\"", "value=\"\" type=\"float\" unit=\"m\"",
         "bottom depth is missing", "input"},
        {"value=\"strip\"", "value=\"pile\"", "is not computed", "input"},
        // Not the input's shape: the schema's message, and nothing computed.
        {"<GroundUnitGenerator>", "<GroundUnitGenerator><unknown/>", "unknown", "schema"},
        {"variation=\"values\" values=\"25.0", "variation=\"many\" values=\"25.0", "many", "schema"},
    };
    for (const Case& c : cases) {
        QByteArray input = WithOut(Fixture("strip-phi-list.xml"));
        // Guards against a replacement that finds nothing, which would run the unchanged fixture
        // and fail with a misleading message.
        ASSERT_TRUE(input.contains(c.From)) << c.From;
        input.replace(c.From, c.To);
        const TGeotechKernelRun run = ComputeGeotechKernelRun(input, Options());
        ASSERT_EQ(run.Exit, gkx_Ok) << c.From;
        ASSERT_FALSE(run.Errors.isEmpty()) << c.From;
        EXPECT_TRUE(run.Errors[0].Message.contains(QLatin1String(c.Message)))
            << run.Errors[0].Message.toStdString();
        EXPECT_EQ(run.Errors[0].Category, QLatin1String(c.Category));
        const TDoc summary(run.Summary);
        EXPECT_EQ(summary.Count("/AnalysisOutput/Errors/Error"), run.Errors.size());
        EXPECT_EQ(summary.Text("/AnalysisOutput/Errors/Error[1]/message"), run.Errors[0].Message);
        // A schema error ends the run before the combinations are expanded, so there are no result
        // files, yet the summary is still made and holds the message.
        if (QLatin1String(c.Category) == QLatin1String("schema")) {
            EXPECT_TRUE(run.Results.isEmpty());
        } else {
            // Every combination keeps its result file, numbered as the host counts them.
            EXPECT_EQ(run.Results.size(), QByteArray(c.To) == "values=\"55\"" ? 1 : 3);
            EXPECT_EQ(summary.Text("/AnalysisOutput/Errors/Error[1]/ID"), QStringLiteral("1"));
            // The file of a combination that failed is kept so that the numbering has no gaps; it
            // carries a message in place of the data sets.
            EXPECT_TRUE(TDoc(run.Results[0]).Text("//Message").contains(QLatin1String("not computed")));
            EXPECT_EQ(TDoc(run.Results[0]).Count("//DataSet"), 0);
        }
    }

    // No ground model at all, unchecked by the schema (found by the fuzz
    // target: the bearing looked up a unit among none).
    QByteArray massless = WithOut(Fixture("strip-phi-list.xml"));
    // Removes everything up to the closing tag of the list, so the list element stays but is
    // empty. The angles go with it, which is why one combination is left.
    const int from = int(massless.indexOf("<GroundmassModelGenerator "));
    const int to = int(massless.indexOf("</GroundmassModelGenerators>"));
    massless.remove(from, to - from);
    TGeotechKernelOptions unchecked = Options();
    // An empty schema turns validation off, so the input reaches the computation, whose own check
    // is tested here.
    unchecked.Schema.clear();
    const TGeotechKernelRun none = ComputeGeotechKernelRun(massless, unchecked);
    ASSERT_EQ(none.Results.size(), 1);
    ASSERT_EQ(none.Errors.size(), 1);
    EXPECT_EQ(none.Errors[0].Message, QStringLiteral("no ground model"));

    // A base below the deepest unit is computed, with a warning.
    QByteArray deep = WithOut(Fixture("strip-phi-list.xml"));
    // The unit now ends at 0.50 m, above the base at 1 m. Each of the three angles gives its own
    // warning.
    deep.replace("value=\"10.00\" type=\"float\" unit=\"m\"", "value=\"0.50\" type=\"float\" unit=\"m\"");
    const TGeotechKernelRun run = ComputeGeotechKernelRun(deep, Options());
    EXPECT_TRUE(run.Errors.isEmpty());
    EXPECT_EQ(run.Warnings.size(), 3);
    EXPECT_EQ(TDoc(run.Summary).Count("/AnalysisOutput/Warnings/Warning"), 3);
}

// These inputs end with an exit code and leave the summary empty too, unlike the schema errors
// above, which are reported inside a summary.
TEST(GeotechKernel, RefusesInputItCannotTrust)
{
    struct Case {
        QByteArray Input;
        TGeotechKernelExit Exit;
    };
    const QByteArray good = WithOut(Fixture("strip-phi-list.xml"));
    QByteArray entity = good;
    // Declares an entity that stands for a file on disk and then refers to it in an attribute. The
    // run must stop as unreadable instead of carrying on with the input.
    entity.replace(
        "<AnalysisInputData",
        "<!DOCTYPE AnalysisInputData [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<AnalysisInputData");
    entity.replace("name=\"Bearing run\"", "name=\"&x;\"");
    QByteArray noOutput = good;
    noOutput.replace("output-filename=\"/run/out.xml\"", "");
    // In order: XML cut off in the middle, well-formed XML with another root, the entity, the
    // missing output path, and 67108865 bytes, one more than the limit.
    const Case cases[] = {{good.left(good.size() / 2), gkx_InputUnreadable},
                          {"<html><body>not it</body></html>", gkx_InputUnreadable},
                          {entity, gkx_InputUnreadable},
                          {noOutput, gkx_NoOutputFile},
                          {QByteArray(GeotechKernelMaxInputBytes + 1, ' '), gkx_InputUnreadable}};
    for (const Case& c : cases) {
        const TGeotechKernelRun run = ComputeGeotechKernelRun(c.Input, Options());
        // left(60) keeps a failure message readable, since the last input is over 64 MB long.
        EXPECT_EQ(run.Exit, c.Exit) << c.Input.left(60).toStdString();
        EXPECT_TRUE(run.Results.isEmpty());
        EXPECT_TRUE(run.Summary.isEmpty());
    }
    // Just the last suffix is taken off the file name, so the dot inside "run.out" survives.
    EXPECT_EQ(GeotechKernelResultPath(QStringLiteral("/t/run.out.xml"), 12),
              QStringLiteral("/t/run.out_12.xml"));
}

namespace {
// Exit means something only when Status is NormalExit, so the tests that expect a crash look at
// Status.
struct TProgramRun {
    int Exit = -1;
    QProcess::ExitStatus Status = QProcess::NormalExit;
    QByteArray Err;
};

// Runs the program to its end and returns its exit and standard error. Env entries have the form
// "NAME=value" and are added to this process's environment; without that base the child would lose
// settings such as library paths.
TProgramRun RunProgram(const QString& Program, const QStringList& Arguments, const QStringList& Env = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Splits at the first "=": section 0 is the name and everything from section 1 on is the
    // value, so a path that contains "=" stays whole.
    for (const QString& e : Env)
        env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(Program, Arguments);
    // False after 20 seconds, and also when the program could not be started. The check doesn't
    // stop the test, so the exit values are returned either way.
    EXPECT_TRUE(p.waitForFinished(20000));
    return {p.exitCode(), p.exitStatus(), p.readAllStandardError()};
}
}  // namespace

TEST(GeotechKernelProgram, WritesTheSummaryAndTheNumberedResultsBesideIt)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("output.xml"));
    const QString in = dir.filePath(QStringLiteral("input.xml"));
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WithOut(Fixture("strip-phi-list.xml"), out));
    // Closing writes out the buffered bytes; the child process would otherwise find an empty or
    // partial input file.
    f.close();
    // The shipped program knows none of the test copy's switches.
    const TProgramRun run = RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL), {in},
                                       {QStringLiteral("GEOTECH_STANDIN_MODE=crash")});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Status, QProcess::NormalExit);
    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // Comparing the whole list also shows that the program leaves no further visible file beside
    // the results.
    EXPECT_EQ(files,
              QStringList({"input.xml", "output.xml", "output_1.xml", "output_2.xml", "output_3.xml"}));
    QFile summary(out);
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
    EXPECT_EQ(TDoc(summary.readAll()).Text("//Messages/Message"),
              QStringLiteral("quarvo-geotech-kernel 1.0: 3 results"));

    // Its one argument is the input path: none or two are refused.
    EXPECT_EQ(RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL), {}).Exit, int(gkx_Usage));
    EXPECT_EQ(RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL), {in, in}).Exit, int(gkx_Usage));
    // A path that doesn't exist is a correct call with an unreadable input, so it has its own exit
    // code, apart from gkx_Usage.
    EXPECT_EQ(
        RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL), {dir.filePath(QStringLiteral("none.xml"))}).Exit,
        int(gkx_InputUnreadable));
}

TEST(GeotechKernelProgram, TheTestCopyFailsAsTold)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("output.xml"));
    const QString in = dir.filePath(QStringLiteral("input.xml"));
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WithOut(Fixture("strip-phi-list.xml"), out));
    f.close();
    const QString log = dir.filePath(QStringLiteral("kernel.log"));
    // With nothing but the log set, the test copy must still finish normally, so the log describes
    // an ordinary run.
    const TProgramRun logged = RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST), {in},
                                          {QStringLiteral("GEOTECH_STANDIN_LOG=") + log});
    EXPECT_EQ(logged.Exit, 0);
    QFile l(log);
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    const QByteArray text = l.readAll();
    // argc counts the arguments without the program's own name. The line breaks in the pattern
    // make both entries match as whole lines.
    EXPECT_TRUE(text.contains("\nargc=1\narg1=" + in.toUtf8() + "\n")) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains("\ninput:\n<?xml"));

    const TProgramRun crash = RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST), {in},
                                         {QStringLiteral("GEOTECH_STANDIN_MODE=crash")});
    EXPECT_EQ(crash.Status, QProcess::CrashExit);
    // 3 is not among the values of TGeotechKernelExit, so it can't be mistaken for one of the
    // kernel's own exits.
    EXPECT_EQ(RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST), {in},
                         {QStringLiteral("GEOTECH_STANDIN_MODE=exit3")})
                  .Exit,
              3);
    // The logged run has already written these files. Unless they are removed first, the checks
    // below could find old ones and say nothing about the partial run.
    QFile::remove(out);
    for (int i = 1; i <= 3; ++i)
        QFile::remove(GeotechKernelResultPath(out, i));
    const TProgramRun partial = RunProgram(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST), {in},
                                           {QStringLiteral("GEOTECH_STANDIN_MODE=partial")});
    // This mode crashes between the second and the third result file, which gives a numbered set
    // that breaks off in the middle.
    EXPECT_EQ(partial.Status, QProcess::CrashExit);
    EXPECT_TRUE(QFile::exists(GeotechKernelResultPath(out, 2)));
    EXPECT_FALSE(QFile::exists(GeotechKernelResultPath(out, 3)));
}
