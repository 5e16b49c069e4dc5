#include "help/QuarvoHelpSource.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

const QString kMarker = QStringLiteral("#QuarvoHelpLink:");

QString Escape(const QString& Text)
{
    return Text.toHtmlEscaped();
}

// **bold** and *emphasis* of one escaped line.
QString Inline(const QString& Escaped)
{
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression emphasis(QStringLiteral("\\*(.+?)\\*"));
    QString s = Escaped;
    s.replace(bold, QStringLiteral("<b>\\1</b>"));
    s.replace(emphasis, QStringLiteral("<i>\\1</i>"));
    return s;
}

QString Marker(const QString& Caption, qint32 ID)
{
    return kMarker + QLatin1Char('<') + Caption + QLatin1Char('>') + QString::number(ID) + QLatin1Char('#');
}

}  // namespace

const TQuarvoHelpSourceTopic* TQuarvoHelpTopicTable::Find(qint32 ID) const
{
    const auto it = IndexOf.constFind(ID);
    return it == IndexOf.cend() ? nullptr : &Rows[size_t(*it)];
}

bool TQuarvoHelpTopicTable::Reachable(qint32 ID) const
{
    for (const TQuarvoHelpSourceTopic* t = Find(ID); t; t = t->Parent ? Find(t->Parent) : nullptr)
        if (!t->Visible) return false;
    return Find(ID) != nullptr;
}

QString TQuarvoHelpTopicTable::ExtendedTitle(const TQuarvoHelpSourceTopic& Topic) const
{
    QString s = Topic.Text;
    if (Topic.Qualifier1 == 0) return s;
    s += QStringLiteral(" (") + Texts.value(Topic.Qualifier1);
    if (Topic.Qualifier2 != 0) s += QStringLiteral(" - ") + Texts.value(Topic.Qualifier2);
    return s + QLatin1Char(')');
}

QList<qint32> TQuarvoHelpTopicTable::Children(qint32 ID) const
{
    QList<qint32> ids;
    for (const TQuarvoHelpSourceTopic& t : Rows)
        if (t.Parent == ID && t.ID != ID) ids.append(t.ID);
    return ids;
}

TQuarvoHelpTopicTable ReadHelpTopicTable(const QByteArray& TSV, QStringList& Errors)
{
    TQuarvoHelpTopicTable table;
    const QList<QByteArray> lines = TSV.split('\n');
    bool header = true;
    int roots = 0;
    const auto fail = [&](int line, const QString& what) {
        Errors.append(QStringLiteral("topics.tsv:%1: %2").arg(line).arg(what));
    };
    for (int n = 0; n < lines.size(); ++n) {
        QString line = QString::fromUtf8(lines[n]);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (header && line.startsWith(QLatin1Char('#'))) continue;
        if (line.isEmpty()) continue;
        if (header) {
            if (line != QLatin1String(
                            "id\tparent\ttitle\tqualifier1\tqualifier2\timage\tvisible\twindow\tmode\ttext"))
                fail(n + 1, QStringLiteral("unexpected header"));
            header = false;
            continue;
        }
        const QStringList c = line.split(QLatin1Char('\t'));
        if (c.size() != 10) {
            fail(n + 1, QStringLiteral("not ten columns"));
            continue;
        }
        TQuarvoHelpSourceTopic t;
        bool ok[8];
        t.ID = c[0].toInt(&ok[0]);
        t.Parent = c[1].toInt(&ok[1]);
        t.Title = c[2].toUShort(&ok[2]);
        t.Qualifier1 = c[3].toUShort(&ok[3]);
        t.Qualifier2 = c[4].toUShort(&ok[4]);
        t.Image = c[5].toInt(&ok[5]);
        t.Visible = c[6] == QLatin1String("1");
        ok[6] = c[6] == QLatin1String("1") || c[6] == QLatin1String("0");
        t.Window = c[7];
        t.Mode = c[8].toInt(&ok[7]);
        t.Text = c[9];
        if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || t.ID <= 0 ||
            t.Title == 0) {
            fail(n + 1, QStringLiteral("bad value"));
            continue;
        }
        if (t.Qualifier1 == 0 && t.Qualifier2 != 0)
            fail(n + 1, QStringLiteral("second qualifier without a first"));
        if (table.IndexOf.contains(t.ID)) {
            fail(n + 1, QStringLiteral("ID %1 given twice").arg(t.ID));
            continue;
        }
        if (t.Parent == 0) {
            if (++roots > 1) fail(n + 1, QStringLiteral("a second root"));
        } else if (!table.IndexOf.contains(t.Parent)) {
            fail(n + 1, QStringLiteral("parent %1 not named before").arg(t.Parent));
        }
        const auto known = table.Texts.constFind(t.Title);
        if (known != table.Texts.cend() && *known != t.Text)
            fail(n + 1, QStringLiteral("title %1 has two texts").arg(t.Title));
        table.Texts.insert(t.Title, t.Text);
        table.IndexOf.insert(t.ID, int(table.Rows.size()));
        table.Rows.push_back(std::move(t));
    }
    if (header) Errors.append(QStringLiteral("topics.tsv: no header"));
    for (const TQuarvoHelpSourceTopic& t : table.Rows)
        for (quint16 q : {t.Qualifier1, t.Qualifier2})
            if (q != 0 && !table.Texts.contains(q))
                Errors.append(
                    QStringLiteral("topics.tsv: topic %1: qualifier %2 is no title").arg(t.ID).arg(q));
    if (!Errors.isEmpty()) return {};
    return table;
}

QByteArray WriteHelpTopicArraySource(const TQuarvoHelpTopicTable& Table)
{
    QByteArray s = "// Generated from topics.tsv by quarvo_make_help_package; do not edit.\n"
                   "#include \"help/QuarvoHelpTopicTable.h\"\n\n"
                   "const TQuarvoHelpTopicRow QuarvoHelpTopicRows[] = {\n";
    for (const TQuarvoHelpSourceTopic& t : Table.Rows) {
        s += "    {" + QByteArray::number(t.ID) + ", " + QByteArray::number(t.Parent) + ", " +
             QByteArray::number(t.Title) + ", " + QByteArray::number(t.Qualifier1) + ", " +
             QByteArray::number(t.Qualifier2) + ", " + QByteArray::number(t.Image) + ", " +
             (t.Visible ? "true" : "false") + ", \"" + t.Window.toLatin1() + "\", " +
             QByteArray::number(t.Mode) + "},\n";
    }
    s += "};\n\nconst int QuarvoHelpTopicRowCount = " + QByteArray::number(qsizetype(Table.Rows.size())) +
         ";\n";
    return s;
}

QString HelpPageBaseName(qint32 ID)
{
    return QStringLiteral("H%1").arg(ID, 10, 10, QLatin1Char('0'));
}

QString HelpNamespace(const QString& Language)
{
    return QStringLiteral("quarvo.help.") + Language;
}

QString HelpTopicIdentifier(qint32 ID)
{
    return QStringLiteral("quarvo.topic.") + QString::number(ID);
}

QString HelpMarkupToHtml(const QString& Markup)
{
    QString html;
    QStringList paragraph;
    bool inList = false;
    const auto flushParagraph = [&] {
        if (!paragraph.isEmpty()) html += QStringLiteral("<p>") + paragraph.join(QLatin1Char(' ')) + "</p>\n";
        paragraph.clear();
    };
    const auto closeList = [&] {
        if (inList) html += QStringLiteral("</ul>\n");
        inList = false;
    };
    const QStringList lines = QString(Markup).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            flushParagraph();
            closeList();
            continue;
        }
        int level = 0;
        if (line.startsWith(QLatin1String("### ")))
            level = 3;
        else if (line.startsWith(QLatin1String("## ")))
            level = 2;
        else if (line.startsWith(QLatin1String("# ")))
            level = 1;
        if (level > 0) {
            flushParagraph();
            closeList();
            html += QStringLiteral("<h%1>%2</h%1>\n").arg(level + 1).arg(Inline(Escape(line.mid(level + 1))));
        } else if (line.startsWith(QLatin1String("- "))) {
            flushParagraph();
            if (!inList) html += QStringLiteral("<ul>\n");
            inList = true;
            html += QStringLiteral("<li>") + Inline(Escape(line.mid(2))) + "</li>\n";
        } else {
            closeList();
            paragraph.append(Inline(Escape(line)));
        }
    }
    flushParagraph();
    closeList();
    return html;
}

QStringList LintHelpPage(qint32 ID, const QString& Markup, const TQuarvoHelpTopicTable& Table)
{
    QStringList faults;
    static const QRegularExpression marker(QStringLiteral("#QuarvoHelpLink:<([^<>#]*)>([^#]*)#"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = QString(Markup).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const auto fault = [&](const QString& what) {
            faults.append(QStringLiteral("%1.md:%2: %3").arg(ID).arg(n + 1).arg(what));
        };
        if (line.contains(QLatin1String("HR:LNK"), Qt::CaseInsensitive))
            fault(QStringLiteral("\"HR:LNK\" keeps every marker of the page as text"));
        if (!line.contains(QLatin1String("#QuarvoHelpLink:"), Qt::CaseInsensitive)) continue;
        int markers = 0;
        int markerHashes = 0;
        for (auto it = marker.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            ++markers;
            markerHashes += 2;
            if (!m.captured(0).startsWith(kMarker))
                fault(QStringLiteral("marker not written as \"#QuarvoHelpLink:\""));
            bool isNumber = false;
            const qint32 target = m.captured(2).toInt(&isNumber);
            if (!isNumber)
                fault(QStringLiteral("marker target \"%1\" is no topic number").arg(m.captured(2)));
            else if (!Table.Find(target))
                fault(QStringLiteral("marker target %1 is no topic").arg(target));
            else if (!Table.Reachable(target))
                fault(QStringLiteral("marker target %1 is not reachable in the tree").arg(target));
        }
        const int allMarkers = int(line.count(QLatin1String("#QuarvoHelpLink:"), Qt::CaseInsensitive));
        if (markers != allMarkers)
            fault(QStringLiteral("a marker whose caption holds \"<\", \">\" or \"#\""));
        if (line.count(QLatin1Char('#')) != markerHashes)
            fault(QStringLiteral("another \"#\" on a marker's line pairs with a marker's \"#\""));
    }
    return faults;
}

QMap<QString, QByteArray> BuildHelpProject(const TQuarvoHelpTopicTable& Table,
                                           const QMap<qint32, QString>& Pages, const QString& Language,
                                           QStringList& Errors)
{
    QMap<QString, QByteArray> files;
    const QString folder = Language.toUpper();
    for (auto it = Pages.cbegin(); it != Pages.cend(); ++it) {
        if (!Table.Find(it.key())) {
            Errors.append(QStringLiteral("%1.md: no topic %1 in the table").arg(it.key()));
            continue;
        }
        Errors += LintHelpPage(it.key(), it.value(), Table);
    }
    const auto pagePath = [&](qint32 ID) {
        return folder + QLatin1Char('/') + HelpPageBaseName(ID) + ".html";
    };
    for (const TQuarvoHelpSourceTopic& t : Table.Rows) {
        const QString title = Table.ExtendedTitle(t);
        QString body;
        const auto page = Pages.constFind(t.ID);
        if (page != Pages.cend()) {
            body = HelpMarkupToHtml(*page);
        } else {
            body = QStringLiteral("<p>%1</p>\n").arg(QLatin1String(HelpNoPageYetText));
            QStringList ancestors;
            for (const TQuarvoHelpSourceTopic* a = t.Parent ? Table.Find(t.Parent) : nullptr; a;
                 a = a->Parent ? Table.Find(a->Parent) : nullptr) {
                const QString caption = a->Text;
                ancestors.prepend(Table.Reachable(a->ID) ? Escape(Marker(caption, a->ID)) : Escape(caption));
            }
            if (!ancestors.isEmpty()) {
                body += QStringLiteral("<p>It belongs to:</p>\n<ul>\n");
                for (const QString& a : std::as_const(ancestors))
                    body += QStringLiteral("<li>") + a + "</li>\n";
                body += QStringLiteral("</ul>\n");
            }
            QStringList children;
            for (qint32 c : Table.Children(t.ID))
                if (Table.Reachable(c)) children.append(Escape(Marker(Table.Find(c)->Text, c)));
            if (!children.isEmpty()) {
                body += QStringLiteral("<p>Topics below it:</p>\n<ul>\n");
                for (const QString& c : std::as_const(children))
                    body += QStringLiteral("<li>") + c + "</li>\n";
                body += QStringLiteral("</ul>\n");
            }
        }
        const QString html =
            QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                           "<body>\n<h1>%1</h1>\n%2</body></html>\n")
                .arg(Escape(title), body);
        files.insert(pagePath(t.ID), html.toUtf8());
    }

    // The table of contents follows the tree as the viewer shows it.
    QString toc;
    std::function<void(qint32, int)> section = [&](qint32 ID, int depth) {
        const TQuarvoHelpSourceTopic* t = Table.Find(ID);
        if (!t->Visible) return;
        const QString indent(depth * 2 + 4, QLatin1Char(' '));
        const QList<qint32> children = Table.Children(ID);
        const QString head = QStringLiteral("<section title=\"%1\" ref=\"%2\"")
                                 .arg(Escape(t->Text).replace('"', QLatin1String("&quot;")), pagePath(ID));
        bool any = false;
        for (qint32 c : children)
            any = any || Table.Find(c)->Visible;
        if (!any) {
            toc += indent + head + "/>\n";
            return;
        }
        toc += indent + head + ">\n";
        for (qint32 c : children)
            section(c, depth + 1);
        toc += indent + "</section>\n";
    };
    if (!Table.Rows.empty()) section(Table.Rows.front().ID, 0);
    QString keywords;
    QString fileList;
    for (const TQuarvoHelpSourceTopic& t : Table.Rows) {
        keywords += QStringLiteral("      <keyword name=\"%1\" id=\"%2\" ref=\"%3\"/>\n")
                        .arg(Escape(Table.ExtendedTitle(t)).replace('"', QLatin1String("&quot;")),
                             HelpTopicIdentifier(t.ID), pagePath(t.ID));
        fileList += QStringLiteral("      <file>%1</file>\n").arg(pagePath(t.ID));
    }
    const QString qhp =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QtHelpProject version=\"1.0\">\n"
                       "  <namespace>%1</namespace>\n  <virtualFolder>%2</virtualFolder>\n"
                       "  <filterSection>\n    <toc>\n%3    </toc>\n    <keywords>\n%4    </keywords>\n"
                       "    <files>\n%5    </files>\n  </filterSection>\n</QtHelpProject>\n")
            .arg(HelpNamespace(Language), QLatin1String(HelpVirtualFolder), toc, keywords, fileList);
    files.insert(Language + QStringLiteral(".qhp"), qhp.toUtf8());
    const QString qhcp =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QHelpCollectionProject version=\"1.0\">\n"
            "  <docFiles>\n    <generate>\n      <file>\n        <input>%1.qhp</input>\n"
            "        <output>%1.qch</output>\n      </file>\n    </generate>\n"
            "    <register>\n      <file>%1.qch</file>\n    </register>\n  </docFiles>\n"
            "</QHelpCollectionProject>\n")
            .arg(Language);
    files.insert(QStringLiteral("quarvo.qhcp"), qhcp.toUtf8());
    return files;
}
