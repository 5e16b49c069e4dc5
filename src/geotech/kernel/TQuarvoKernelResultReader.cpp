/*
 * Turns the XML files of the analysis kernel into plain structs and keeps no state between calls.
 * Both readers first load the file, which either yields a tree with an acceptable root or raises
 * 1632, and then copy the wanted strings out through the node helpers. Text, Children and Part
 * accept a null node, so an element the file lacks ends as an empty field or an unset flag, not as
 * an error. Making data-sequence lines is a separate, later step that works on the series alone.
 */
#include "geotech/kernel/TQuarvoKernelResultReader.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QDir>
#include <QFileInfo>

namespace {

using TNode = TYClass_QuarvoTreeNode;

// The first match in the depth-first search wins, so with Recursive an element of the same name
// earlier in the file hides a later one. InChildren is for fields that must belong to one given
// node.
const TQuarvoNodeSearchOptions Recursive{gns_SearchRecursive, gnc_NodeName};
const TQuarvoNodeSearchOptions InChildren{gns_SearchInChilds, gnc_NodeName};

// Because it never returns, the code after a failed check may rely on that check, such as a
// non-null root.
[[noreturn]] void Unreadable(const QString& FileName)
{
    throw EQuarvoError::CreateResFmt(1632, {FileName});
}

// The tree of a kernel file, with the checks outside input needs.
QuarvoPtr<TYClass_QuarvoTree> LoadKernelFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    // The size has to be tested before the load, which reads the content. The comparison is
    // strict: a file of exactly 268435456 bytes still passes. isFile is false for a missing path
    // and for a folder.
    if (!info.isFile() || info.size() > MaxKernelFileBytes) Unreadable(FileName);
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // Raises 1632 itself; the parser refuses entity declarations.
    tree->LoadXMLFile(FileName);
    const TNode* root = tree->RootNode();
    // A page that happens to be well-formed XML gets through the parser, so only its root name
    // gives it away.
    if (!root || root->GetText().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
        Unreadable(FileName);
    return tree;
}

// Node must not be null; the callers test it first or take it from Children.
TKernelElement Element(const TNode* Node)
{
    TKernelElement e;
    e.Name = Node->GetText();
    if (const QStringList* attrs = Node->Attributes())
        for (const QString& line : *attrs) {
            // Only the first "=" separates: "note=a=b" gives the name "note" and the value "a=b".
            // Without one, eq is -1, left(-1) returns the whole line as the name and the value
            // stays empty.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            e.Attributes.append({line.left(eq), eq < 0 ? QString() : line.mid(eq + 1)});
        }
    return e;
}

// An element's text is held as an entry named "Text" among its attributes. An element with text
// alone therefore counts as having attributes wherever HasAttributes decides.
QString Text(const TNode* Node)
{
    return Node ? Element(Node).Attr(QStringLiteral("Text")) : QString();
}

// A null node gives an empty list, so the result of a failed search can be passed straight in.
QList<const TNode*> Children(const TNode* Node)
{
    QList<const TNode*> list;
    for (TNode* c = Node ? Node->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
        list << c;
    return list;
}

// Reads the first element named List and makes one record of each direct child named Item, in file
// order; children of other names are skipped. If the list is missing, no record results.
QList<TKernelMessageRecord> Records(const TYClass_QuarvoTree& Tree, const char* List, const char* Item)
{
    QList<TKernelMessageRecord> records;
    const TNode* list = Tree.FindNode(Tree.RootNode(), Recursive, QString::fromLatin1(List));
    for (const TNode* c : Children(list)) {
        if (c->GetText().compare(QLatin1String(Item), Qt::CaseInsensitive) != 0) continue;
        // The search stays among the item's own children, so a field missing here is not filled
        // from a neighbouring record. The cast is there because FindNode takes a non-const start
        // node.
        auto field = [&](const char* name) {
            return Text(Tree.FindNode(const_cast<TNode*>(c), InChildren, QString::fromLatin1(name)));
        };
        // Filled by position: the order must follow the members of TKernelMessageRecord, which are
        // all strings, so the compiler would not notice a swap.
        records.append(
            {field("type"), field("category"), field("message"), field("ID"), field("analysisGUID")});
    }
    return records;
}

// Messages, then its first child Message: not the first "message" anywhere,
// which may be an error's.
QString ExecuteMessage(const TYClass_QuarvoTree& Tree)
{
    TNode* messages = Tree.FindNode(Tree.RootNode(), Recursive, QStringLiteral("Messages"));
    return Text(Tree.FindNode(messages, InChildren, QStringLiteral("Message")));
}

// Sorts the children by one test: those with attributes become parameters, those without become
// groups. It goes no deeper than the grandchildren, and of these keeps only the ones with
// attributes. A group left with no parameters is still listed.
TKernelResultPart Part(const TNode* Node)
{
    TKernelResultPart p;
    if (!Node) return p;
    const TKernelElement self = Element(Node);
    p.Present = true;
    p.ElementName = self.Name;
    p.Name = self.Attr(QStringLiteral("name"));
    p.Variation = self.Attr(QStringLiteral("variation"));
    p.FullName = self.Attr(QStringLiteral("full-name"));
    p.TreeName = self.Attr(QStringLiteral("tree-name"));
    p.GUID = self.Attr(QStringLiteral("guid"));
    for (const TNode* c : Children(Node)) {
        const TKernelElement e = Element(c);
        if (e.HasAttributes()) {
            p.Parameters << e;
            continue;
        }
        TKernelResultGroup g{e.Name, {}};
        for (const TNode* gc : Children(c)) {
            const TKernelElement ge = Element(gc);
            if (ge.HasAttributes()) g.Parameters << ge;
        }
        p.Groups << g;
    }
    return p;
}

}  // namespace

// An empty result means either no such attribute or an empty one; Has tells the two apart.
QString TKernelElement::Attr(const QString& AName) const
{
    for (const auto& [name, value] : Attributes)
        if (name.compare(AName, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool TKernelElement::Has(const QString& AName) const
{
    for (const auto& a : Attributes)
        if (a.first.compare(AName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

TKernelSummary ReadKernelSummary(const QString& FileName)
{
    const QuarvoPtr<TYClass_QuarvoTree> tree = LoadKernelFile(FileName);
    TKernelSummary s;
    s.Errors = Records(*tree, "Errors", "Error");
    s.Warnings = Records(*tree, "Warnings", "Warning");
    s.ExecuteMessage = ExecuteMessage(*tree);
    return s;
}

TKernelResultFile ReadKernelResultFile(const QString& FileName, bool PostProcessing)
{
    const QuarvoPtr<TYClass_QuarvoTree> tree = LoadKernelFile(FileName);
    TNode* root = tree->RootNode();
    TKernelResultFile r;
    r.FileName = FileName;
    const TKernelElement rootElement = Element(root);
    r.KernelName = rootElement.Attr(QStringLiteral("kernel-name"));
    r.KernelVersion = rootElement.Attr(QStringLiteral("kernel-version"));
    const QString date = rootElement.Attr(QStringLiteral("run-date"));
    // Without a date the time stamp stays invalid, even if a run time is given. With "2024-05-17"
    // and a missing or malformed time, it becomes midnight of that day.
    if (!date.isEmpty()) {
        const QTime time =
            QTime::fromString(rootElement.Attr(QStringLiteral("run-time")), QStringLiteral("HH:mm:ss"));
        r.KernelRun = QDateTime(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")),
                                time.isValid() ? time : QTime(0, 0));
    }
    r.ExecuteMessage = ExecuteMessage(*tree);

    r.Analysis = Part(tree->FindNode(root, Recursive,
                                     PostProcessing ? QStringLiteral("PostProcessingAnalysis")
                                                    : QStringLiteral("Analysis")));
    const QString typeName =
        PostProcessing ? QStringLiteral("postProcessingType") : QStringLiteral("analysisType");
    // The first parameter meeting both conditions wins; one of the right name but without a
    // valueGUID is passed over and the search goes on. The name's value is compared exactly,
    // unlike attribute names.
    for (const TKernelElement& p : r.Analysis.Parameters)
        if (p.Attr(QStringLiteral("name")) == typeName && !p.Attr(QStringLiteral("valueGUID")).isEmpty()) {
            r.AnalysisType = p;
            r.HasAnalysisType = true;
            break;
        }
    r.GroundModel = Part(tree->FindNode(root, Recursive, QStringLiteral("GroundmassModel")));
    r.Action = Part(tree->FindNode(root, Recursive, QStringLiteral("Action")));

    const TNode* dataSet = tree->FindNode(root, Recursive, QStringLiteral("DataSet"));
    const QList<const TNode*> seriesNodes = Children(dataSet);
    // Children of any name count here, so the flag can be set while Series ends up short or empty.
    r.HasDataSet = seriesNodes.size() > 1;
    if (r.HasDataSet) {
        for (const TNode* s : seriesNodes) {
            if (s->GetText().compare(QLatin1String("parameterSeries"), Qt::CaseInsensitive) != 0) continue;
            const TKernelElement e = Element(s);
            const QString text = e.Attr(QStringLiteral("Text"));
            if (text.isEmpty()) continue;
            // The kernel files spell it "seperator"; the input file "separator".
            QString sep = e.Has(QStringLiteral("seperator")) ? e.Attr(QStringLiteral("seperator"))
                                                             : e.Attr(QStringLiteral("separator"));
            // Covers a missing and an empty separator alike. Splitting by an empty string would
            // cut between the characters: "12" would give four pieces, two of them empty.
            if (sep.isEmpty()) sep = QStringLiteral(",");
            // Empty pieces are kept, so "1,,3" gives three values and later values keep their
            // index, by which the series are paired.
            TKernelSeries series{e.Attr(QStringLiteral("name")), e.Attr(QStringLiteral("unit")),
                                 e.Attr(QStringLiteral("independent-parameter-series")), text.split(sep)};
            if (!series.Values.isEmpty()) r.Series << series;
        }
    }

    const TNode* containers = tree->FindNode(root, Recursive, QStringLiteral("DataPointContainers"));
    r.HasDataPointContainers = containers != nullptr;
    for (const TNode* c : Children(containers)) {
        if (c->GetText().compare(QLatin1String("DataPointContainer"), Qt::CaseInsensitive) != 0) continue;
        const TNode* headers =
            tree->FindNode(const_cast<TNode*>(c), InChildren, QStringLiteral("DataPointHeaders"));
        // A container without headers gives no table, even if it has points.
        if (!headers) continue;
        const TKernelElement e = Element(c);
        TKernelXYTable t;
        // The default names stand in only when there are no attributes at all; a container with
        // attributes but no name gets an empty one.
        if (e.HasAttributes()) {
            t.Name = e.Attr(QStringLiteral("name"));
            t.DisplayName = e.Attr(QStringLiteral("full-name"));
        } else {
            t.Name = QStringLiteral("MORVELXY");
            t.DisplayName = QStringLiteral("XY Data");
        }
        for (const TNode* h : Children(headers)) {
            const TKernelElement he = Element(h);
            if (!he.HasAttributes()) continue;
            t.Headers.append(
                {he.Attr(QStringLiteral("name")),
                 he.Attr(QStringLiteral("type")).compare(QLatin1String("float"), Qt::CaseInsensitive) == 0,
                 he.Attr(QStringLiteral("full-name")), he.Attr(QStringLiteral("unit"))});
        }
        const TNode* points = tree->FindNode(const_cast<TNode*>(c), InChildren, QStringLiteral("DataPoints"));
        for (const TNode* p : Children(points)) {
            if (p->GetText().compare(QLatin1String("DataPoint"), Qt::CaseInsensitive) != 0) continue;
            // Cells carry their field name because a point may leave fields out, so a position in
            // the row need not match one in Headers.
            QList<QPair<QString, QString>> row;
            for (const TNode* v : Children(p)) {
                const TKernelElement ve = Element(v);
                if (ve.HasAttributes())
                    row.append({ve.Attr(QStringLiteral("name")), ve.Attr(QStringLiteral("Text"))});
            }
            t.Rows << row;
        }
        r.Tables << t;
    }
    return r;
}

// Pairs each series with the one it names as independent. A series that names none, or one not in
// the list, yields no sequence; of several with the same name, the first is used.
QList<TKernelDataSequence> KernelDataSequences(const QList<TKernelSeries>& Series)
{
    QList<TKernelDataSequence> sequences;
    for (const TKernelSeries& s : Series) {
        if (s.Independent.isEmpty()) continue;
        const TKernelSeries* x = nullptr;
        for (const TKernelSeries& c : Series)
            if (c.Name.compare(s.Independent, Qt::CaseInsensitive) == 0) {
                x = &c;
                break;
            }
        if (!x) continue;
        TKernelDataSequence q;
        q.Name = s.Unit.isEmpty() ? s.Name : s.Name + QStringLiteral(" [") + s.Unit + QLatin1Char(']');
        q.IndependentName = x->Name;
        q.IndependentUnit = x->Unit;
        // The dependent series sets the number of lines. With x values 0, 1.5 and y values 10, 20,
        // 30 the lines are "0.000", tab, "10"; "1.500", tab, "20"; and "30". Surplus x values are
        // dropped, and y keeps its text unchanged.
        for (qsizetype i = 0; i < s.Values.size(); ++i) {
            if (i < x->Values.size())
                q.Lines << FloatToStrFixedPoint(3, StrToFloatPoint(x->Values[i])) + QLatin1Char('\t') +
                               s.Values[i];
            else
                q.Lines << s.Values[i];
        }
        sequences << q;
    }
    return sequences;
}

// Only the last suffix is removed: "run.v2.xml" with index 3 gives "run.v2_3.xml" in the same
// folder.
QString KernelResultFileName(const QString& OutputFile, int Index)
{
    const QFileInfo info(OutputFile);
    return info.dir().filePath(QStringLiteral("%1_%2.xml").arg(info.completeBaseName()).arg(Index));
}
