/*
 * Turns a filled description of an analysis into the XML bytes of a kernel input, and separately
 * puts such bytes on disk. The two builders, one per root element, work top down, and the order of
 * their calls is the order of the elements in the document. Both use the same helper for the
 * analysis type, norms and values. Ground masses, foundations, norms and value sets are reached
 * through const pointers, and null ones are left out. The disk is not touched until the bytes are
 * handed to the write function, so a caller can also just compare them.
 */
#include "geotech/kernel/TQuarvoKernelInputFile.h"

#include "core/QuarvoXml.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"

#include <QSaveFile>
#include <cmath>

namespace {

const QString UnknownGUID = QStringLiteral("unknown GUID");

void Attr(TQuarvoXmlNode& Node, const char* Name, const QString& Value)
{
    Node.SetAttribute(QString::fromLatin1(Name), Value);
}

// With a configuration its XML name is written, or its plain name when the XML name is empty; the
// entry's own Name is then not looked at.
QString AnalysisName(const TKernelInputAnalysis& A)
{
    if (!A.Config) return A.Name;
    return A.Config->XMLName().isEmpty() ? A.Config->Name() : A.Config->XMLName();
}

QString AnalysisGUID(const TKernelInputAnalysis& A)
{
    return A.Config ? A.Config->GUID() : UnknownGUID;
}

void AnalysisType(TQuarvoXmlNode Parent, const QList<TKernelInputAnalysis>& Serie, bool PostProcessing)
{
    TQuarvoXmlNode p = Parent.AddElement(QStringLiteral("parameter"));
    Attr(p, "name", PostProcessing ? QStringLiteral("postProcessingType") : QStringLiteral("analysisType"));
    Attr(p, "type", QStringLiteral("enum"));
    // One analysis gets the plain "value" form. Any other count takes the list form, so an empty
    // serie writes "variation" with two empty lists.
    if (Serie.size() == 1) {
        Attr(p, "value", AnalysisName(Serie.first()));
        Attr(p, "valueGUID", AnalysisGUID(Serie.first()));
        return;
    }
    // Both lists are filled in the same pass, so the nth GUID belongs to the nth name. An entry
    // without configuration still adds its "unknown GUID" text, which keeps the positions aligned.
    QStringList names, guids;
    for (const TKernelInputAnalysis& a : Serie) {
        names << AnalysisName(a);
        guids << AnalysisGUID(a);
    }
    Attr(p, "variation", QStringLiteral("values"));
    Attr(p, "values", names.join(QLatin1Char(',')));
    Attr(p, "valuesGUID", guids.join(QLatin1Char(',')));
}

// The type parameter, every serie member's model norms, then the values.
void AnalysisPart(TQuarvoXmlNode Element, const QList<TKernelInputAnalysis>& Serie,
                  const TYClass_InputPropertiesValues* Values, bool PostProcessing)
{
    AnalysisType(Element, Serie, PostProcessing);
    // The norms of all members go under the same element as the type parameter, in serie order.
    for (const TKernelInputAnalysis& a : Serie)
        if (a.ModelNorms) a.ModelNorms->MorvelXML(Element);
    if (Values) Values->MorvelXML(Element);
}

TQuarvoXmlDocument NewDocument()
{
    TQuarvoXmlDocument doc;
    doc.SetEncoding(QStringLiteral("UTF-8"));
    return doc;
}

// The result's sequences: first one "depthN" series per distinct depth
// list (numbered by first appearance), then one series per sequence.
void DataSet(TQuarvoXmlNode Parent, const QList<TKernelInputSequence>& Sequences)
{
    TQuarvoXmlNode set = Parent.AddElement(QStringLiteral("DataSet"));
    QStringList depthLists;
    QList<int> depthOf;
    for (const TKernelInputSequence& s : Sequences) {
        // Depth lists are compared as text with three decimals, so 0.5 and 0.5001 both count as
        // "0.500". A NaN becomes an empty entry instead of being dropped, so the later depths keep
        // their place beside the values.
        QStringList depths;
        for (double d : s.Depths)
            depths << (std::isnan(d) ? QString() : FloatToStrFixedPoint(3, d));
        const QString list = depths.join(QLatin1Char(','));
        qsizetype at = depthLists.indexOf(list);
        if (at < 0) {
            depthLists << list;
            at = depthLists.size() - 1;
        }
        // Holds the number used in the series name for each sequence, counted from 1 and in step
        // with Sequences. Depth lists A, B, A give 1, 2, 1, so the first and third sequence share
        // "depth1".
        depthOf << int(at + 1);
    }
    for (int i = 0; i < depthLists.size(); ++i) {
        TQuarvoXmlNode d = set.AddElement(QStringLiteral("parameterSeries"));
        Attr(d, "name", QStringLiteral("depth%1").arg(i + 1));
        Attr(d, "type", QStringLiteral("float"));
        Attr(d, "separator", QStringLiteral(","));
        Attr(d, "unit", QStringLiteral("m"));
        d.AddText(depthLists[i]);
    }
    for (int i = 0; i < Sequences.size(); ++i) {
        const TKernelInputSequence& s = Sequences[i];
        // Splits "name [unit]". In "bearingResistance [kPa]" the brackets stand at 18 and 22, so
        // the name is the trimmed text before 18 and the unit the 22 - 18 - 1 = 3 characters from
        // 19. Without a closing bracket the unit is all the rest; without an opening one it is
        // empty.
        const qsizetype open = s.Name.indexOf(QLatin1Char('['));
        const QString name = (open < 0 ? s.Name : s.Name.left(open)).trimmed();
        const qsizetype close = s.Name.indexOf(QLatin1Char(']'), open);
        const QString unit = open < 0 ? QString() : s.Name.mid(open + 1, close < 0 ? -1 : close - open - 1);
        TQuarvoXmlNode v = set.AddElement(QStringLiteral("parameterSeries"));
        Attr(v, "name", name);
        Attr(v, "type", QStringLiteral("float"));
        Attr(v, "separator", QStringLiteral(","));
        Attr(v, "unit", unit);
        Attr(v, "independent-parameter-series", QStringLiteral("depth%1").arg(depthOf[i]));
        v.AddText(s.Values.join(QLatin1Char(',')));
    }
}

}  // namespace

QByteArray KernelInputBasicXML(const TKernelInputBasic& Input)
{
    TQuarvoXmlDocument doc = NewDocument();
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("AnalysisInputData"));
    // The version comes from the first analysis alone; when that one has no configuration the
    // attribute is absent, not empty.
    if (!Input.Serie.isEmpty() && Input.Serie.first().Config)
        Attr(root, "version", Input.Serie.first().Config->ExecuteApplicationVersion());
    if (!Input.OutputFile.isEmpty()) Attr(root, "output-filename", Input.OutputFile);
    TQuarvoXmlNode generator = root.AddElement(QStringLiteral("AnalysisGenerator"));
    Attr(generator, "name", Input.GeneratorName);
    AnalysisPart(generator, Input.Serie, Input.Values, false);
    TQuarvoXmlNode masses = root.AddElement(QStringLiteral("GroundmassModelGenerators"));
    for (const TYClass_MorvelO_GroundMass* m : Input.GroundMasses)
        if (m) m->MorvelXML(masses, Input.UseGroundMassInName, false);
    TQuarvoXmlNode actions = root.AddElement(QStringLiteral("ActionGenerators"));
    for (const TYClass_MorvelO_Foundation* f : Input.Foundations)
        if (f) f->MorvelXML(actions, Input.UseActionInName, false);
    return doc.SaveToBytes();
}

QByteArray KernelInputPostProcessingXML(const TKernelInputPostProcessing& Input)
{
    TQuarvoXmlDocument doc = NewDocument();
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("PostProcessingInputData"));
    if (!Input.OutputFile.isEmpty()) Attr(root, "output-filename", Input.OutputFile);
    TQuarvoXmlNode generator = root.AddElement(QStringLiteral("PostProcessingGenerator"));
    Attr(generator, "name", Input.GeneratorName);
    AnalysisPart(generator, Input.Serie, Input.Values, true);
    TQuarvoXmlNode results = root.AddElement(QStringLiteral("AnalysisResults"));
    for (const TKernelInputResult& r : Input.Results) {
        TQuarvoXmlNode e = results.AddElement(QStringLiteral("AnalysisResult"));
        // A run time that is not valid gives empty date and time attributes; the attributes
        // themselves are still written.
        Attr(e, "run-date",
             r.KernelRun.isValid() ? r.KernelRun.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        // Always ":": the reader of the result form expects hh:mm:ss
        // whatever the system's time separator is.
        Attr(e, "run-time",
             r.KernelRun.isValid() ? r.KernelRun.toString(QStringLiteral("HH:mm:ss")) : QString());
        Attr(e, "kernel-version", r.KernelVersion);
        Attr(e, "kernel-name", r.KernelName);
        TQuarvoXmlNode data = e.AddElement(QStringLiteral("AnalysisInputData"));
        TQuarvoXmlNode analysis = data.AddElement(QStringLiteral("Analysis"));
        Attr(analysis, "name", r.Name);
        Attr(analysis, "variation", r.Variation);
        Attr(analysis, "tree-name", r.TreeName);
        Attr(analysis, "full-name", r.FullName);
        // The result's own analysis goes in as a serie of one, which gives the single "value"
        // form. The flag is false although the document is a post-processing one, so the parameter
        // is called "analysisType" here and "postProcessingType" only under the generator.
        AnalysisPart(analysis, {r.Analysis}, r.Values, false);
        if (r.GroundMass) r.GroundMass->MorvelXML(data, false, true);
        if (r.Foundation) r.Foundation->MorvelXML(data, false, true);
        DataSet(e, r.Sequences);
    }
    return doc.SaveToBytes();
}

bool WriteKernelInputFile(const QString& FileName, const QByteArray& Bytes, QString* Why)
{
    // QSaveFile writes to a temporary file and puts it in place on commit. If opening, a full
    // write or the commit fails, the file that stood under this name before is left as it was. Why
    // may be null and is only set on failure.
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit()) {
        if (Why) *Why = f.errorString();
        return false;
    }
    return true;
}
