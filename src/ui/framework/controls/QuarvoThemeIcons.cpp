#include "ui/framework/controls/QuarvoThemeIcons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

struct TThemeIconTable {
    QList<TQuarvoThemeIconEntry> Entries;
    QHash<QPair<int, int>, QString> Names;
    int Errors = 0;
};

TQuarvoIconSpace ThemeIconSpaceOfText(const QString& Text)
{
    if (Text == QLatin1String("METH")) return qis_Methods;
    if (Text == QLatin1String("NODE")) return qis_Nodes;
    if (Text == QLatin1String("GLYPH")) return qis_Glyphs;
    return qis_None;
}

TThemeIconTable ReadThemeIconTable()
{
    TThemeIconTable table;
    QFile file(QStringLiteral(":/quarvo/icons/QuarvoThemeIcons.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        table.Errors = 1;
        return table;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool ok = false;
        const qint32 index = fields.value(1).toInt(&ok);
        const TQuarvoIconSpace space = ThemeIconSpaceOfText(fields.value(0));
        if (fields.size() != 4 || !ok || index < 0 || space == qis_None || fields.at(2).isEmpty() ||
            table.Names.contains({int(space), index})) {
            ++table.Errors;
            continue;
        }
        table.Entries.append({space, index, fields.at(2), fields.at(3)});
        table.Names.insert({int(space), index}, fields.at(2));
    }
    return table;
}

const TThemeIconTable& ThemeIconTable()
{
    static const TThemeIconTable table = ReadThemeIconTable();
    return table;
}

QMutex& ThemeIconMissesLock()
{
    static QMutex lock;
    return lock;
}

QSet<QPair<int, int>>& ThemeIconMissSet()
{
    static QSet<QPair<int, int>> misses;
    return misses;
}

// The theme's folders of SVG files, the largest size first in each context:
// drawn from its largest file through the SVG icon engine, an icon scales to
// every list's size (the theme's folders are of fixed sizes, and a 48-pixel
// list would get a 32-pixel or a 16-pixel picture from them).
QStringList ReadThemeIconFolders()
{
    QStringList folders;
    for (const QString& root : QIcon::themeSearchPaths()) {
        const QDir theme(root + QLatin1Char('/') + QString::fromLatin1(QuarvoIconThemeName));
        if (!theme.exists()) continue;
        QList<std::pair<int, QString>> sized;
        for (const QString& context : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir contextDir(theme.filePath(context));
            for (const QString& sizeName : contextDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                bool ok = false;
                const int size = sizeName.toInt(&ok);
                // "16@2x" and the like hold the same pictures.
                if (ok) sized.append({size, contextDir.filePath(sizeName)});
            }
        }
        std::stable_sort(sized.begin(), sized.end(),
                         [](const auto& A, const auto& B) { return A.first > B.first; });
        for (const auto& [size, folder] : sized)
            folders << folder + QLatin1Char('/');
        if (!folders.isEmpty()) break;
    }
    return folders;
}

// The largest SVG file of the name, empty when the theme has none.
QString ThemeIconFile(const QString& Name)
{
    static const QStringList folders = [] {
        SetQuarvoIconTheme();
        return ReadThemeIconFolders();
    }();
    for (const QString& folder : folders)
        if (const QString file = folder + Name + QStringLiteral(".svg"); QFileInfo::exists(file)) return file;
    return QString();
}

QIcon ThemeIconOfName(const QString& Name)
{
    static QHash<QString, QIcon> made;
    if (const auto it = made.constFind(Name); it != made.cend()) return *it;
    const QString file = ThemeIconFile(Name);
    const QIcon icon = file.isEmpty() ? QIcon::fromTheme(Name) : QIcon(file);
    made.insert(Name, icon);
    return icon;
}

}  // namespace

void SetQuarvoIconTheme()
{
    const QString theme = QString::fromLatin1(QuarvoIconThemeName);
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& system :
         {QStringLiteral("/usr/share/icons"), QStringLiteral("/usr/local/share/icons")})
        if (!paths.contains(system) && QDir(system).exists()) paths.append(system);
    if (paths != QIcon::themeSearchPaths()) QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName() != theme) QIcon::setThemeName(theme);
    if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}

const QList<TQuarvoThemeIconEntry>& QuarvoThemeIconEntries()
{
    return ThemeIconTable().Entries;
}

int QuarvoThemeIconTableErrors()
{
    return ThemeIconTable().Errors;
}

QString QuarvoThemeIconName(TQuarvoIconSpace Space, qint32 Index)
{
    return ThemeIconTable().Names.value({int(Space), Index});
}

TQuarvoIconSpace QuarvoIconSpaceOf(TQuarvoImageListKind Kind)
{
    switch (Kind) {
    case qil_Modules:
    case qil_ModulesDisabled:
    case qil_Methods:
    case qil_MethodsMasked:
    case qil_MethodsSpare: return qis_Methods;
    case qil_Properties:
    case qil_PropertiesMasked: return qis_Nodes;
    case qil_GlyphPairs:
    case qil_Toolbar:
    case qil_ToolbarDisabled: return qis_Glyphs;
    default: return qis_None;
    }
}

QIcon QuarvoThemeIcon(const QString& Name)
{
    SetQuarvoIconTheme();
    if (!Name.isEmpty() && QIcon::hasThemeIcon(Name)) return ThemeIconOfName(Name);
    return ThemeIconOfName(QString::fromLatin1(QuarvoNeutralIconName));
}

QIcon QuarvoIndexIcon(TQuarvoIconSpace Space, qint32 Index)
{
    const QString name = Space == qis_None ? QString() : QuarvoThemeIconName(Space, Index);
    if (name.isEmpty() && Space != qis_None && Index >= 0) {
        const QMutexLocker locker(&ThemeIconMissesLock());
        ThemeIconMissSet().insert({int(Space), Index});
    }
    return QuarvoThemeIcon(name);
}

QSet<QPair<int, int>> QuarvoThemeIconMisses()
{
    const QMutexLocker locker(&ThemeIconMissesLock());
    return ThemeIconMissSet();
}

void ClearQuarvoThemeIconMisses()
{
    const QMutexLocker locker(&ThemeIconMissesLock());
    ThemeIconMissSet().clear();
}
