// The help's build tool.
//
//   quarvo_make_help_package table <topics.tsv> <out.cpp>
//       writes the compiled topic array;
//   quarvo_make_help_package pages <topics.tsv> <pages folder> <language> <out folder>
//       writes the help project of the language (<out>/<FOLDER>/H##########.html,
//       <out>/<language>.qhp, <out>/quarvo.qhcp) from the written pages
//       <pages folder>/<ID>.md, which qhelpgenerator then compiles.
//
// A fault of the table or a lint of a page stops the build with its line.
#include "help/QuarvoHelpSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString& What)
{
    std::fprintf(stderr, "quarvo_make_help_package: %s\n", qPrintable(What));
    std::exit(1);
}

QByteArray ReadAll(const QString& Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read %1").arg(Path));
    return f.readAll();
}

void Write(const QString& Path, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Bytes) != Bytes.size())
        Fail(QStringLiteral("cannot write %1").arg(Path));
}

TQuarvoHelpTopicTable Table(const QString& Path)
{
    QStringList errors;
    TQuarvoHelpTopicTable table = ReadHelpTopicTable(ReadAll(Path), errors);
    if (!errors.isEmpty()) Fail(errors.join(QLatin1Char('\n')));
    return table;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("table")) {
        Write(args[3], WriteHelpTopicArraySource(Table(args[2])));
        return 0;
    }
    if (args.size() != 6 || args[1] != QLatin1String("pages"))
        Fail(QStringLiteral(
            "usage: table <topics.tsv> <out.cpp> | pages <topics.tsv> <pages> <language> <out>"));
    const TQuarvoHelpTopicTable table = Table(args[2]);
    QMap<qint32, QString> pages;
    static const QRegularExpression pageName(QStringLiteral("^([1-9][0-9]*)\\.md$"));
    const QDir pageDir(args[3]);
    for (const QString& name : pageDir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = pageName.match(name);
        if (!m.hasMatch()) Fail(QStringLiteral("%1: a page is named <topic ID>.md").arg(name));
        pages.insert(m.captured(1).toInt(), QString::fromUtf8(ReadAll(pageDir.filePath(name))));
    }
    QStringList errors;
    const QMap<QString, QByteArray> files = BuildHelpProject(table, pages, args[4], errors);
    if (!errors.isEmpty()) Fail(errors.join(QLatin1Char('\n')));
    const QDir out(args[5]);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        Write(out.filePath(it.key()), it.value());
    return 0;
}
