/*
 * Turns an image index or an icon name into a QIcon. A tab-separated resource, parsed on first
 * use, gives a (space, index) pair its icon name; the name is looked for as an SVG file in the
 * theme's folders, then through Qt's own theme lookup, and the neutral icon stands in when both
 * fail. Files found are drawn by an icon engine that loads the SVG at its first drawing and keeps
 * the pictures. The table, folder list, file paths and icons live in function-local statics for
 * the whole run, so a file installed after its name was looked up is not noticed.
 */
#include "ui/framework/controls/QuarvoThemeIcons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

// Entries keeps the accepted lines in file order and Names is the lookup over the same lines; both
// are filled together, so a pair is in both or in neither. Errors counts the rejected lines, or is
// 1 when the resource cannot be opened.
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
    // The first line that is neither empty nor a # comment is dropped as the column header without
    // a look at its content, so a table without a header would lose its first entry.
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
        // value() gives an empty string past the end of the list, so a short line ends with ok
        // false instead of an out-of-range read.
        const qint32 index = fields.value(1).toInt(&ok);
        const TQuarvoIconSpace space = ThemeIconSpaceOfText(fields.value(0));
        // at(2) is reached only once the count is known to be four. An empty meaning passes, since
        // split keeps empty fields: "METH", "5", a name and a trailing tab make four fields,
        // without that tab three, which is an error. Of two lines for one pair the first wins.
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
    // Initialised by the first caller and const from then on, so references into it stay valid for
    // the rest of the run.
    static const TThemeIconTable table = ReadThemeIconTable();
    return table;
}

QMutex& ThemeIconMissesLock()
{
    static QMutex lock;
    return lock;
}

// To be touched only while ThemeIconMissesLock is held; the reference itself gives no protection.
QSet<QPair<int, int>>& ThemeIconMissSet()
{
    static QSet<QPair<int, int>> misses;
    return misses;
}

// The theme's folders of SVG files: context by context (the contexts most
// names of the table are in first), the largest size first in each. Drawn
// from its largest file, an icon scales to every list's size (the theme's
// folders are of fixed sizes, and a 48-pixel list would get a 32-pixel or a
// 16-pixel picture from them).
QStringList ReadThemeIconFolders()
{
    static const QStringList preferred = {QStringLiteral("actions"),   QStringLiteral("places"),
                                          QStringLiteral("apps"),      QStringLiteral("status"),
                                          QStringLiteral("mimetypes"), QStringLiteral("devices")};
    QStringList folders;
    for (const QString& root : QIcon::themeSearchPaths()) {
        // The layout read here is root/theme/context/size, for example breeze/actions/22 below a
        // search path.
        const QDir theme(root + QLatin1Char('/') + QString::fromLatin1(QuarvoIconThemeName));
        if (!theme.exists()) continue;
        QStringList contexts = theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // "actions" ranks 0 and "devices" 5; a context outside the list ranks 6. The sort is
        // stable, so those unlisted contexts keep the order entryList gave them.
        std::stable_sort(contexts.begin(), contexts.end(), [](const QString& A, const QString& B) {
            const auto rank = [](const QString& C) {
                const qsizetype i = preferred.indexOf(C);
                return i < 0 ? preferred.size() : i;
            };
            return rank(A) < rank(B);
        });
        for (const QString& context : contexts) {
            const QDir contextDir(theme.filePath(context));
            QList<std::pair<int, QString>> sized;
            for (const QString& sizeName : contextDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                bool ok = false;
                const int size = sizeName.toInt(&ok);
                // "16@2x" and the like hold the same pictures.
                if (ok) sized.append({size, contextDir.filePath(sizeName)});
            }
            std::sort(sized.begin(), sized.end(),
                      [](const auto& A, const auto& B) { return A.first > B.first; });
            // Sizes 16, 22 and 48 are added as 48, 22, 16. The trailing slash lets ThemeIconFile
            // build a path by appending the name and suffix.
            for (const auto& [size, folder] : sized)
                folders << folder + QLatin1Char('/');
        }
        // The first search path that yields folders supplies them all; themes of the same name
        // under later paths are not merged in. A theme folder without numeric size folders does
        // not end the search.
        if (!folders.isEmpty()) break;
    }
    return folders;
}

// The largest SVG file of the name in the first context that has it, empty
// when the theme has none.
QString ThemeIconFile(const QString& Name)
{
    // The theme is set first because that call adds the system icon folders to the search paths
    // read next. The list is built once, so later changes to the paths do not reach it.
    static const QStringList folders = [] {
        SetQuarvoIconTheme();
        return ReadThemeIconFolders();
    }();
    static QHash<QString, QString> found;
    if (const auto it = found.constFind(Name); it != found.cend()) return *it;
    QString file;
    for (const QString& folder : folders)
        if (const QString candidate = folder + Name + QStringLiteral(".svg"); QFileInfo::exists(candidate)) {
            file = candidate;
            break;
        }
    // An empty path is stored too, so a name the theme lacks costs one walk through the folders,
    // not one per request.
    found.insert(Name, file);
    return file;
}

// An icon drawn from one SVG file of the theme. The file is read and parsed
// once, when the icon is first drawn (an icon made and never shown costs no
// reading), and each size and mode is drawn once. Its size is the size asked
// for: the theme's pictures are square. The disabled and selected forms are
// the style's, as for the SVG icon engine of Qt.
class TQuarvoSvgFileIconEngine final : public QIconEngine {
public:
    explicit TQuarvoSvgFileIconEngine(const QString& File) : FFile(File) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        const qreal ratio = Painter->device() ? Painter->device()->devicePixelRatioF() : 1.0;
        Painter->drawPixmap(Rect, scaledPixmap(Rect.size(), Mode, State, ratio));
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return scaledPixmap(Size, Mode, State, 1.0);
    }

    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State, qreal Scale) override
    {
        // On and off look the same, so the state is neither drawn nor part of the key.
        Q_UNUSED(State);
        // Size is in logical units: 24 x 24 at a scale of 2.0 is rendered as 48 x 48 pixels, not
        // stretched from 24.
        const QSize pixels = Size * Scale;
        if (pixels.isEmpty()) return QPixmap();
        const QString key =
            QStringLiteral("%1x%2/%3").arg(pixels.width()).arg(pixels.height()).arg(int(Mode));
        if (const auto it = FDrawn.constFind(key); it != FDrawn.cend()) return *it;
        QPixmap pm = Drawn(pixels);
        if (!pm.isNull() && Mode != QIcon::Normal) {
            // The style belongs to QApplication; under another kind of application object the
            // normal picture serves for all modes, as it does when the style returns a null
            // pixmap.
            if (const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QApplication::palette();
                const QPixmap generated = app->style()->generatedIconPixmap(Mode, pm, &option);
                if (!generated.isNull()) pm = generated;
            }
        }
        // Set last, because the style may have replaced the pixmap above.
        pm.setDevicePixelRatio(Scale);
        FDrawn.insert(key, pm);
        return pm;
    }

    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override { return Size; }

    // A list for callers that enumerate sizes, not a limit: Drawn renders any size that is not
    // empty.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(22, 22), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QString key() const override { return QStringLiteral("QuarvoSvgFile"); }

    // The copy shares nothing but the path; it parses the file and draws its pictures anew.
    QIconEngine* clone() const override { return new TQuarvoSvgFileIconEngine(FFile); }

    QString iconName() override { return QFileInfo(FFile).completeBaseName(); }

private:
    // Renders the SVG over the whole image. A file that does not parse gives a null pixmap, and
    // its renderer is kept, so the next size does not read the file again.
    QPixmap Drawn(const QSize& Pixels)
    {
        if (!FRenderer) FRenderer = std::make_unique<QSvgRenderer>(FFile);
        if (!FRenderer->isValid()) return QPixmap();
        QImage image(Pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; without the fill, parts the SVG leaves open would
        // show garbage.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        FRenderer->render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }

    QString FFile;
    // Null until the first drawing.
    std::unique_ptr<QSvgRenderer> FRenderer;
    QHash<QString, QPixmap> FDrawn;
};

// Makes one icon per name. Copies of a QIcon share their engine, so the places that show a name
// also share its drawn pictures. The QIcon owns the engine passed to it.
QIcon ThemeIconOfName(const QString& Name)
{
    static QHash<QString, QIcon> made;
    if (const auto it = made.constFind(Name); it != made.cend()) return *it;
    const QString file = ThemeIconFile(Name);
    // fromTheme reads the application-wide theme, which must be the program's before the lookup.
    if (file.isEmpty()) SetQuarvoIconTheme();
    const QIcon icon = file.isEmpty() ? QIcon::fromTheme(Name) : QIcon(new TQuarvoSvgFileIconEngine(file));
    made.insert(Name, icon);
    return icon;
}

}  // namespace

// Each setter is called only when its value would change. The system folders go behind the paths
// already present, which therefore keep precedence, and a fallback theme already chosen is left
// alone.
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
    // An unknown pair, a negative index or qis_None gives an empty string, as no such key is ever
    // stored.
    return ThemeIconTable().Names.value({int(Space), Index});
}

// Disabled, masked and spare lists share the space of their base list, so index 20 names the same
// icon in qil_Toolbar and qil_ToolbarDisabled. A kind not listed here ends up with the neutral
// icon.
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
    // The theme's own files first: no theme index needs reading for them.
    if (!Name.isEmpty() && !ThemeIconFile(Name).isEmpty()) return ThemeIconOfName(Name);
    SetQuarvoIconTheme();
    // Reached for names without a file in the folder list; Qt may still find them, for instance in
    // the fallback theme.
    if (!Name.isEmpty() && QIcon::hasThemeIcon(Name)) return ThemeIconOfName(Name);
    return ThemeIconOfName(QString::fromLatin1(QuarvoNeutralIconName));
}

QIcon QuarvoIndexIcon(TQuarvoIconSpace Space, qint32 Index)
{
    const QString name = Space == qis_None ? QString() : QuarvoThemeIconName(Space, Index);
    // A negative index or qis_None gets the neutral icon without being recorded. A pair whose line
    // names an icon the theme lacks is not recorded either: misses are about the table, not the
    // theme.
    if (name.isEmpty() && Space != qis_None && Index >= 0) {
        const QMutexLocker locker(&ThemeIconMissesLock());
        ThemeIconMissSet().insert({int(Space), Index});
    }
    return QuarvoThemeIcon(name);
}

// Returns a copy taken under the lock, so the caller can walk it while further misses are added.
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
