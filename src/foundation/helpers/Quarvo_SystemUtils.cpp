/*
 * Reads facts about the user and the screen, keeps a nested wait cursor, starts programs and hands
 * files to the desktop, using Qt and POSIX calls. The functions that touch the screen, the cursor
 * or the desktop first check that the application object is a QGuiApplication, and take a fixed
 * answer or do nothing without one. The wait cursor functions share two globals and must be called
 * in pairs. RunProcess uses the quoting helpers only for its error text, and ShellOpenFile opens
 * what ShellOpenURL returns. The object type predicates compare whole codes with fixed lists.
 */
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include "core/QuarvoAsciiText.h"

#include "core/EQuarvoError.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>

#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// Counts the open Begin calls even without a user interface, so that pairs stay balanced there
// too.
int gWaitCursorDepth = 0;
// True only while the override cursor on Qt's stack is the one BeginWaitCursor put there, so that
// EndWaitCursor never pops a cursor set elsewhere.
bool gWaitCursorPushed = false;

bool IsOneOf(const QString& code, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (SameTextAscii(code, QLatin1StringView(n))) return true;
    return false;
}

// Makes the argument borders visible in a message: a b becomes "a b", and an empty argument
// becomes "". Backslashes are not doubled, so the result is for reading and not for a shell.
QString QuotedForDisplay(const QString& arg)
{
    if (!arg.isEmpty() && !arg.contains(QLatin1Char(' ')) && !arg.contains(QLatin1Char('"'))) return arg;
    QString q = arg;
    q.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString CommandLineForDisplay(const QString& program, const QStringList& arguments)
{
    QStringList parts{QuotedForDisplay(program)};
    for (const QString& a : arguments)
        parts.append(QuotedForDisplay(a));
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QString GetWindowsUserName()
{
    // sysconf gives -1 when the system states no limit; the buffer then gets 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A user without an entry gives return code 0 and a null result, so both are tested. The name
    // points into buffer, which has to live until the text is converted.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_name)
        return QString();
    return QString::fromLocal8Bit(found->pw_name).left(41).trimmed();
}

QString GetWindowsUserNameUpper()
{
    return QLocale().toUpper(GetWindowsUserName());
}

double GetScreenScale()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

int GetAppliedDPI()
{
    // The first call fixes the value for the run, the fallback 96 included, so a call made before
    // the application object exists decides it too.
    static const int dpi = [] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 96;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int value = screen ? qRound(screen->logicalDotsPerInch()) : 0;
        return value > 0 ? value : 96;
    }();
    return dpi;
}

quint32 PaletteIndexToRGB(quint8 PaletteIndex)
{
    auto rgb = [](quint32 r, quint32 g, quint32 b) { return r | (g << 8) | (b << 16); };
    static const quint32 low[10] = {
        rgb(0, 0, 0),     rgb(128, 0, 0),   rgb(0, 128, 0),     rgb(128, 128, 0),   rgb(0, 0, 128),
        rgb(128, 0, 128), rgb(0, 128, 128), rgb(192, 192, 192), rgb(192, 220, 192), rgb(166, 202, 240)};
    static const quint32 high[10] = {
        rgb(255, 251, 240), rgb(160, 160, 164), rgb(128, 128, 128), rgb(255, 0, 0),   rgb(0, 255, 0),
        rgb(255, 255, 0),   rgb(0, 0, 255),     rgb(255, 0, 255),   rgb(0, 255, 255), rgb(255, 255, 255)};
    if (PaletteIndex < 10) return low[PaletteIndex];
    // Index 246 maps to the first entry of the upper table; 252 gives high[6], blue, which is
    // 0xFF0000.
    if (PaletteIndex >= 246) return high[PaletteIndex - 246];
    return 0;
}

void ProcessAppMessages()
{
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void BeginWaitCursor()
{
    if (gWaitCursorDepth++ > 0) return;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const QCursor* current = QGuiApplication::overrideCursor();
    // A wait cursor that is already showing is left alone and the flag stays false, so the
    // matching end leaves it in place.
    if (current && current->shape() == Qt::WaitCursor) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    gWaitCursorPushed = true;
}

void EndWaitCursor()
{
    if (gWaitCursorDepth == 0) return;
    if (--gWaitCursorDepth > 0) return;
    if (gWaitCursorPushed && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
    gWaitCursorPushed = false;
}

int WaitCursorDepth()
{
    return gWaitCursorDepth;
}

int GetGWTriangleWidth(int TriangleStyle)
{
    return TriangleStyle == 2 ? 30 : 15;
}

int GetGWTriangleHeight(int TriangleStyle)
{
    return TriangleStyle == 2 ? 20 : 30;
}

int RunProcess(const QString& Program, const QStringList& Arguments, int ShowState, bool Wait)
{
    Q_UNUSED(ShowState);
    QProcess process;
    process.setProgram(Program);
    process.setArguments(Arguments);
    // A program that reads its input meets the end of the file at once instead of waiting on this
    // process's input.
    process.setStandardInputFile(QProcess::nullDevice());
    // The code after each use of fail relies on it not returning: it raises the system's text
    // together with the command line.
    auto fail = [&](const QString& systemText) {
        ReRaiseQuarvoError(std::make_exception_ptr(EPlatformError(systemText)), 1,
                           CommandLineForDisplay(Program, Arguments));
    };
    if (Program.isEmpty()) fail(QStringLiteral("No program given"));
    if (!Wait) {
        if (!process.startDetached()) fail(process.errorString());
        return 0;
    }
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) fail(process.errorString());
    process.waitForFinished(-1);
    // The exit code has a meaning only after a normal exit.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QUrl ShellOpenURL(const QString& FileOrAddress)
{
    const QString text = FileOrAddress.trimmed();
    if (text.isEmpty()) return QUrl();
    const QUrl url(text, QUrl::StrictMode);
    // Text with another scheme, such as "javascript:alert(1)", is taken as a file name. A relative
    // path is resolved against the current directory.
    static const QStringList addressSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                            QStringLiteral("ftp"), QStringLiteral("mailto"),
                                            QStringLiteral("file")};
    if (url.isValid() && addressSchemes.contains(url.scheme().toLower())) return url;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool ShellOpenFile(const QString& FileOrAddress)
{
    const QUrl url = ShellOpenURL(FileOrAddress);
    if (!url.isValid()) return false;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QDesktopServices::openUrl(url);
}

bool IsZOKKERNObjectType(const QString& ObjectTypeCode)
{
    return SameTextAscii(ObjectTypeCode, QLatin1StringView("ZOKKERN"));
}

bool IsS3LayerDataObjectType(const QString& ObjectTypeCode)
{
    return IsOneOf(ObjectTypeCode, {"PORSCHS3", "S3SCHDAT"});
}

bool IsLegacyObjectTypeDesc(const QString& ObjectTypeCode)
{
    return IsOneOf(ObjectTypeCode, {"ZORDSEP3", "KA5LOKAT", "TAMBREL", "ZORDVEKT", "OSKWERT", "Y1BORLOG",
                                    "PORVIK", "MOSNSTV2"});
}

// Narrower than IsLegacyObjectTypeDesc: Y1BORLOG is not in the list, and the layer code matters
// for PORVIK alone.
bool IsLegacyLayerQueryObjectType(const QString& ObjectTypeCode, const QString& LayerDescriptionCode)
{
    if (IsOneOf(ObjectTypeCode, {"ZORDSEP3", "KA5LOKAT", "TAMBREL", "ZORDVEKT", "OSKWERT", "MOSNSTV2"}))
        return true;
    return SameTextAscii(ObjectTypeCode, QLatin1StringView("PORVIK")) &&
           SameTextAscii(LayerDescriptionCode, QLatin1StringView("PORSCHS3"));
}

bool IsFELTObjectTypeDesc(const QString& ObjectTypeCode)
{
    return IsOneOf(ObjectTypeCode, {"FELTSCHV", "FELTHYDI", "FELTINGI"});
}

bool IsSourceClassObjectType(const QString& ObjectTypeCode)
{
    return IsOneOf(ObjectTypeCode, {"Y1SRCLAS", "Y3SRCLAS", "MESRCLAS", "R1SRCLAS"});
}

bool IsMELTOGEOObjectType(const QString& ObjectTypeCode)
{
    return IsOneOf(ObjectTypeCode, {"MELTOGEO", "PORVIK"});
}
