// The sources of the help: the topic table (topics.tsv) and the pages written
// for the program (pages/en/<ID>.md), and what the build makes of them: the
// compiled topic array and the Qt help project (.qhp, .qhcp and one HTML page
// per topic). Qt Core only, so that the build tool compiles it without the
// libraries it builds.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// One row of the topic table.
struct TQuarvoHelpSourceTopic {
    qint32 ID = 0;
    qint32 Parent = 0;  // 0 for the root
    quint16 Title = 0;
    quint16 Qualifier1 = 0;
    quint16 Qualifier2 = 0;
    qint32 Image = -1;
    bool Visible = true;
    QString Window;  // the documented window class; empty = none
    qint32 Mode = 0;
    QString Text;  // the English title
};

struct TQuarvoHelpTopicTable {
    std::vector<TQuarvoHelpSourceTopic> Rows;  // in tree order
    // The row index of each ID.
    QMap<qint32, int> IndexOf;
    // The English text of each title resource.
    QMap<quint16, QString> Texts;

    const TQuarvoHelpSourceTopic* Find(qint32 ID) const;
    // Visible, and so are all its ancestors.
    bool Reachable(qint32 ID) const;
    // The title with its qualifiers: "T (Q1 - Q2)".
    QString ExtendedTitle(const TQuarvoHelpSourceTopic& Topic) const;
    // The children of a topic, in their order.
    QList<qint32> Children(qint32 ID) const;
};

// Reads the table; every fault is one line "topics.tsv:<line>: <what>" in
// Errors (an empty table then). Checks: the header, the column count,
// numbers, unique IDs, a single root, parents named before their children.
TQuarvoHelpTopicTable ReadHelpTopicTable(const QByteArray& TSV, QStringList& Errors);

// The C++ source of the compiled topic array (TQuarvoHelpTopicRow, see
// QuarvoHelpTopicTable.h).
QByteArray WriteHelpTopicArraySource(const TQuarvoHelpTopicTable& Table);

// "H" + the ID padded with zeros to 10 digits.
QString HelpPageBaseName(qint32 ID);

// The page markup turned into HTML (the body only). Lines: "# ", "## ",
// "### " headings; "- " list items; blank lines end paragraphs; **bold** and
// *emphasis*. Everything else is text (escaped), link markers included: the
// viewer turns them into links when it loads the page.
QString HelpMarkupToHtml(const QString& Markup);

// The lints of a written page: each fault as "<ID>.md:<line>: <what>".
// Marker targets exist and are reachable, the marker is written in its exact
// case, no other "#" on a marker's line, no "<", ">" or "#" in a caption, no
// "HR:LNK".
QStringList LintHelpPage(qint32 ID, const QString& Markup, const TQuarvoHelpTopicTable& Table);

// The files of the help project of one language: "<FOLDER>/H##########.html"
// for every topic (the written page, else a structure page), "<lang>.qhp" and
// "quarvo.qhcp". Deterministic: the same input gives the same bytes. Written
// pages whose ID is not in the table are faults in Errors.
QMap<QString, QByteArray> BuildHelpProject(const TQuarvoHelpTopicTable& Table,
                                           const QMap<qint32, QString>& Pages, const QString& Language,
                                           QStringList& Errors);

// The namespace of the package of a language ("english", "german",
// "russian"): "quarvo.help.<language>".
QString HelpNamespace(const QString& Language);
// The virtual folder of every package.
inline constexpr char HelpVirtualFolder[] = "quarvo";
// The keyword identifier of a topic: "quarvo.topic.<ID>".
QString HelpTopicIdentifier(qint32 ID);
// The text of a structure page.
inline constexpr char HelpNoPageYetText[] = "This topic has no page yet.";
