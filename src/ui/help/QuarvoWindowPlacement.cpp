#include "ui/help/QuarvoWindowPlacement.h"

#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoRegistry.h"

#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace {

std::function<QList<TQuarvoMonitor>()>& MonitorSource()
{
    static std::function<QList<TQuarvoMonitor>()> source;
    return source;
}

// The text written before the placement was kept per monitor set-up: one
// rectangle as "Top=..", "Left=..", "Height=..", "Width=..", "State=.." lines
// (State 2 maximised) without any section.
bool ReadSingleRectangle(const QString& Stored, TQuarvoWindowPlacement& Placement)
{
    QHash<QString, int> values;
    for (const QString& line :
         Stored.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) return false;
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        bool ok = false;
        const int value = trimmed.mid(eq + 1).trimmed().toInt(&ok);
        if (ok) values.insert(trimmed.left(eq).trimmed().toLower(), value);
    }
    for (const char* key : {"top", "left", "height", "width"})
        if (!values.contains(QString::fromLatin1(key))) return false;
    Placement.Normal = QRect(values.value(QStringLiteral("left")), values.value(QStringLiteral("top")),
                             values.value(QStringLiteral("width")), values.value(QStringLiteral("height")));
    Placement.State = values.value(QStringLiteral("state")) == 2 ? 3 : 1;
    return true;
}

// The rectangle moved (and if need be shrunk) into the available area of the
// monitor it overlaps most; a rectangle off every monitor goes to the
// primary one's.
QRect Clamp(QRect R, const QList<TQuarvoMonitor>& Monitors)
{
    if (Monitors.isEmpty()) return R;
    QRect area;
    qint64 best = -1;
    for (const TQuarvoMonitor& m : Monitors) {
        const QRect avail = m.Available.isValid() ? m.Available : m.Geometry;
        const QRect common = avail.intersected(R);
        const qint64 size = common.isValid() ? qint64(common.width()) * common.height() : 0;
        if (size > best || (size == best && size == 0 && m.Primary)) {
            best = size;
            area = avail;
        }
    }
    if (!area.isValid()) return R;
    R.setWidth(std::min(R.width(), area.width()));
    R.setHeight(std::min(R.height(), area.height()));
    if (R.right() > area.right()) R.moveRight(area.right());
    if (R.bottom() > area.bottom()) R.moveBottom(area.bottom());
    if (R.left() < area.left()) R.moveLeft(area.left());
    if (R.top() < area.top()) R.moveTop(area.top());
    return R;
}

}  // namespace

QList<TQuarvoMonitor> QuarvoMonitors()
{
    if (MonitorSource()) return MonitorSource()();
    QList<TQuarvoMonitor> monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.append({qRound(screen->logicalDotsPerInch()), screen == primary, screen->geometry(),
                         screen->availableGeometry()});
    return monitors;
}

void SetQuarvoMonitorSource(std::function<QList<TQuarvoMonitor>()> Source)
{
    MonitorSource() = std::move(Source);
}

QString GetMonitorProfile(const QList<TQuarvoMonitor>& Monitors)
{
    QStringList items;
    for (qsizetype i = 0; i < Monitors.size(); ++i) {
        const TQuarvoMonitor& m = Monitors[i];
        items.append(QStringLiteral("%1=%2DPI(%3,%4,%5,%6,%7)")
                         .arg(i)
                         .arg(m.Dpi)
                         .arg(m.Primary ? QStringLiteral("True") : QStringLiteral("False"))
                         .arg(m.Geometry.left())
                         .arg(m.Geometry.top())
                         .arg(m.Geometry.width())
                         .arg(m.Geometry.height()));
    }
    return items.join(QLatin1Char(':'));
}

QString GetMonitorProfile()
{
    return GetMonitorProfile(QuarvoMonitors());
}

TQuarvoWindowPlacement QuarvoPlacementFromText(const QString& Stored, const QString& Profile,
                                               const QList<TQuarvoMonitor>& Monitors)
{
    TQuarvoWindowPlacement p;
    if (!ReadSingleRectangle(Stored, p)) {
        TExtMemIniFile ini;
        ini.SetStringsFromString(Stored);
        p.Normal = QRect(ini.ReadInteger(Profile, QStringLiteral("Left"), 1),
                         ini.ReadInteger(Profile, QStringLiteral("Top"), 1),
                         ini.ReadInteger(Profile, QStringLiteral("Width"), 1024),
                         ini.ReadInteger(Profile, QStringLiteral("Height"), 768));
        // A window stored minimised would start invisible: it comes back normal.
        p.State = ini.ReadInteger(Profile, QStringLiteral("WindowState"), 1) == 3 ? 3 : 1;
        if (p.Normal.width() <= 0 || p.Normal.height() <= 0) p = TQuarvoWindowPlacement();
    }
    p.Normal = Clamp(p.Normal, Monitors);
    return p;
}

void SaveHelpWindowPlacement(const QString& Root, const QString& Key, const QString& ValueName,
                             const QWidget* Window)
{
    if (!Window) return;
    TExtMemIniFile ini;
    const QString stored = RegReadString(Root, Key, ValueName, QString());
    // The single rectangle of before is replaced by the sections.
    TQuarvoWindowPlacement old;
    if (!ReadSingleRectangle(stored, old)) ini.SetStringsFromString(stored);
    const QString profile = GetMonitorProfile();
    const QRect r = Window->normalGeometry().isValid() ? Window->normalGeometry() : Window->geometry();
    const Qt::WindowStates state = Window->windowState();
    ini.WriteInteger(profile, QStringLiteral("Top"), r.top());
    ini.WriteInteger(profile, QStringLiteral("Left"), r.left());
    ini.WriteInteger(profile, QStringLiteral("Height"), r.height());
    ini.WriteInteger(profile, QStringLiteral("Width"), r.width());
    ini.WriteInteger(profile, QStringLiteral("WindowState"),
                     state & Qt::WindowMinimized ? 2 : (state & Qt::WindowMaximized ? 3 : 1));
    RegWriteString(Root, Key, ValueName, ini.GetText());
}

void RestoreHelpWindowPlacement(const QString& Root, const QString& Key, const QString& ValueName,
                                QWidget* Window)
{
    if (!Window) return;
    const QList<TQuarvoMonitor> monitors = QuarvoMonitors();
    const TQuarvoWindowPlacement p = QuarvoPlacementFromText(RegReadString(Root, Key, ValueName, QString()),
                                                             GetMonitorProfile(monitors), monitors);
    // The normal rectangle first, so that leaving the maximised state returns to it.
    Window->setWindowState(Window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    Window->setGeometry(p.Normal);
    if (p.State == 3) Window->setWindowState(Window->windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(const QString& Section, const QString& Ident, const QWidget* Window)
{
    SaveHelpWindowPlacement(Section, QString(), Ident, Window);
}

void RestoreWindowPlacement(const QString& Section, const QString& Ident, QWidget* Window)
{
    RestoreHelpWindowPlacement(Section, QString(), Ident, Window);
}
