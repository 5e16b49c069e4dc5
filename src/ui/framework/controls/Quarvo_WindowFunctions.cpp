/*
 * Helpers around the program's windows: placing popups, finding the form a dialog belongs to,
 * filling menu items, making bitmaps from icons, reporting memory and passing messages to the main
 * form. Placement is split into a calculation on plain rectangles and an overload that fetches the
 * real screen and main form for it. The memory figures share one recorded start value, so
 * RecordStartupFreeAddressSpace has to run before the headroom and percentage mean anything.
 */
#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include "foundation/helpers/Quarvo_MainMessages.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QAction>
#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLocale>
#include <QMimeDatabase>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

namespace {

// Stays 0 until the startup value is recorded; GetMemoryUsagePercent takes that as unknown.
std::atomic<qint64> gStartupFreeAddressSpace{0};

QWidget* MainFormWidget()
{
    return QuarvoApplication::MainForm();
}

}  // namespace

// On false, Left and Top are untouched. With a main form at 0, 0 of 1000 x 800 on a wider desktop,
// a window of 300 x 200 asked for at 900, 700 is moved to 695, 595, which keeps 5 pixels free at
// the right and below.
bool CalcWindowPosition(QPoint Point, TEW_PosType PosType, int Width, int Height, const QRect& Desktop,
                        const std::optional<QRect>& MainForm, int& Left, int& Top)
{
    if (PosType == ewpt_Ignore || Point.x() < 0 || Point.y() < 0) return false;
    int left = Point.x();
    int top = Point.y();
    if (PosType == ewpt_Center) {
        left -= Width / 2;
        top -= Height / 2;
    }
    if (left + Width > Desktop.width()) left = Desktop.width() - Width;
    int bottomLimit = Desktop.height();
    if (MainForm) {
        const int rightLimit = MainForm->left() + MainForm->width() - 5;
        bottomLimit = MainForm->top() + MainForm->height();
        if (left + Width > rightLimit) left = rightLimit - Width;
    }
    if (top + Height > bottomLimit - 5) top = bottomLimit - Height - 5;
    // Clamped last, so a window too large for the limits starts at 0 and keeps its upper left
    // corner in view.
    Left = qMax(0, left);
    Top = qMax(0, top);
    return true;
}

bool CalcWindowPosition(QPoint Point, TEW_PosType PosType, int Width, int Height, int& Left, int& Top)
{
    QRect desktop(0, 0, 1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) desktop = screen->virtualGeometry();
    std::optional<QRect> main;
    // Both an unset bridge function and an empty rectangle mean no main form, and then only the
    // desktop limits the position.
    if (const auto& geometry = QuarvoUIBridge().UIMainFormGeometry) {
        const QRect r = geometry();
        if (!r.isEmpty()) main = r;
    }
    return CalcWindowPosition(Point, PosType, Width, Height, desktop, main, Left, Top);
}

QWidget* GetActiveModalForm()
{
    QWidget* main = MainFormWidget();
    if (QWidget* w = QApplication::activeModalWidget(); w && w != main) return w;
    // Qt may report no active modal widget, or the main form itself; a visible modal window is
    // then searched for among all top-level ones.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && w->isModal()) return w;
    return nullptr;
}

QWidget* GetActiveNonMainForm()
{
    QWidget* w = QApplication::activeWindow();
    return w && w != MainFormWidget() ? w : nullptr;
}

QWidget* GetModalOrMainForm()
{
    QWidget* w = GetActiveModalForm();
    return w ? w : MainFormWidget();
}

// Labels and panels are QFrames too, so the quarvoFrame property decides which ancestor counts.
// The search starts at the parent, so Control itself is never returned.
QFrame* GetParentFrame(const QWidget* Control)
{
    for (QWidget* p = Control ? Control->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* frame = qobject_cast<QFrame*>(p); frame && p->property("quarvoFrame").toBool())
            return frame;
    return nullptr;
}

// Blocks the caller while the external program runs, for up to 5 seconds before it is given up.
bool HasFileAssociation(const QString& Extension)
{
    if (Extension.isEmpty()) return false;
    QString ext = Extension.startsWith(QLatin1Char('.')) ? Extension.mid(1) : Extension;
    // Only the name is matched, so no such file has to exist: ".txt" becomes "x.txt" and gives
    // text/plain. An unknown extension yields the default type and is refused below.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return false;
    QProcess p;
    // A fixed program with its arguments; the extension is never a shell text.
    p.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    if (!p.waitForFinished(5000)) {
        p.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        p.waitForFinished(1000);
        return false;
    }
    // Exit code 0 alone is not enough: an empty answer names no application.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           !QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().isEmpty();
}

// "Open|sCtrl+O" gives the caption "Open" and the shortcut Ctrl+O. Text without the mark clears an
// existing shortcut, while empty text changes nothing.
void SetMenuItemCaption(QAction* Item, const QString& Text)
{
    if (!Item || Text.isEmpty()) return;
    const qsizetype at = Text.indexOf(QLatin1String("|s"));
    if (at < 0) {
        Item->setText(Text);
        Item->setShortcut(QKeySequence());
        return;
    }
    Item->setText(Text.left(at));
    Item->setShortcut(QKeySequence::fromString(Text.mid(at + 2), QKeySequence::PortableText));
}

void SetMenuItemCaptionRes(QAction* Item, quint32 ResID)
{
    SetMenuItemCaption(Item, GetResString(ResID));
}

// The icon is 8 pixels smaller than the bitmap and drawn at 8, 8, leaving a white strip at the top
// and left: 40 x 40 holds an icon of up to 32 x 32. Sizes of 8 or less leave no room and give a
// null pixmap.
QPixmap CreateBitmapFromFileIcon(const QString& FileName, int Width, int Height)
{
    if (Width <= 8 || Height <= 8 || !QFileInfo::exists(FileName)) return QPixmap();
    const QIcon icon = QFileIconProvider().icon(QFileInfo(FileName));
    const QPixmap glyph = icon.pixmap(QSize(Width - 8, Height - 8));
    if (glyph.isNull()) return QPixmap();
    QPixmap pm(Width, Height);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.drawPixmap(8, 8, glyph);
    return pm;
}

QPixmap CreateBitmapFromIconFile(const QString& IconFileName)
{
    const QIcon icon(IconFileName);
    const QList<QSize> sizes = icon.availableSizes();
    if (icon.isNull() || sizes.isEmpty()) return QPixmap();
    // Takes the last size listed, without comparing them.
    return icon.pixmap(sizes.last());
}

bool IsWindowsVistaOrLater()
{
    return true;
}

bool UsesUSMeasurement()
{
    // Locales with British imperial units count as not US.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem;
}

qint64 GetAllocatedMemory()
{
    const struct mallinfo2 info = mallinfo2();
    // Blocks that malloc maps separately are not part of the first figure, so both are added.
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// With a limit on the address space this is the whole limit, not what is left of it; otherwise it
// is the free physical memory, or 0 if the system does not tell.
qint64 GetFreeAddressSpace()
{
    struct rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return qint64(limit.rlim_cur);
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

void RecordStartupFreeAddressSpace()
{
    gStartupFreeAddressSpace.store(GetFreeAddressSpace());
}

qint64 GetMemoryHeadroom()
{
    return gStartupFreeAddressSpace.load() - GetAllocatedMemory();
}

int GetMemoryUsagePercent()
{
    const qint64 total = gStartupFreeAddressSpace.load();
    if (total <= 0) return 0;
    // Adding half the total rounds to the nearest percent: 126 of 1000 gives 13100 / 1000 = 13.
    // The result can exceed 100.
    return int((GetAllocatedMemory() * 100 + total / 2) / total);
}

void SetQuarvoMainFormMessageReceiver(std::function<void(int Code, qint64 Param)> Receiver)
{
    // Wrapped in the lambda below, an empty receiver would look like a set one and throw when
    // called, so it is passed on as null.
    if (!Receiver) {
        SetQuarvoMainMessageReceiver(nullptr);
        return;
    }
    SetQuarvoMainMessageReceiver(
        [Receiver = std::move(Receiver)](const TQuarvoMainMessage& M) { Receiver(M.Code, M.Param); });
}

bool PostQuarvoMainFormMessage(int Code, qint64 Param)
{
    return PostQuarvoMainMessage(Code, Param);
}

void ShowHelpTopic(qint32 TopicID)
{
    // The result of posting is dropped, so the caller does not learn whether the message was
    // taken.
    PostQuarvoMainFormMessage(83, TopicID);
}
