// The picture of the program's first start (CTest quarvo_app_screenshots
// leaves screenshots/main-window.png and its snapshot) read back: no numbered
// placeholder box anywhere, every icon cell the window reported a picture
// that is no placeholder, and at least 20 different ones. Runs as quarvo_app_screenshot_icons after the
// picture was taken (QUARVO_SCREENSHOT_CHECK names the snapshot); skipped in the ordinary run.
#include <QFile>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The numbered placeholder the program drew for an index before it had
// icons: a light grey field with a grey frame and the index (the list's name
// above it in the large lists), so that a cell showing one is recognised.
QImage PlaceholderPicture(const QString& List, QSize Size, int Index)
{
    QImage image(Size, QImage::Format_ARGB32);
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(0, 0, Size.width() - 1, Size.height() - 1);
    p.setPen(QColor(60, 60, 60));
    QFont f = p.font();
    f.setPixelSize(qMax(6, Size.height() / (Size.height() >= 32 ? 4 : 2)));
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter,
               Size.height() >= 32 ? List + QLatin1Char('\n') + QString::number(Index)
                                   : QString::number(Index));
    return image;
}

// The share of a cell's pixels that equal its placeholder's.
double PlaceholderLikeness(const QImage& Cell, const QImage& Placeholder)
{
    int same = 0;
    for (int y = 0; y < Cell.height(); ++y)
        for (int x = 0; x < Cell.width(); ++x)
            same += (Cell.pixel(x, y) | 0xFF000000u) == (Placeholder.pixel(x, y) | 0xFF000000u);
    return double(same) / double(qMax(1, Cell.width() * Cell.height()));
}

bool Uniform(const QImage& Cell)
{
    for (int y = 0; y < Cell.height(); ++y)
        for (int x = 0; x < Cell.width(); ++x)
            if (Cell.pixel(x, y) != Cell.pixel(0, 0)) return false;
    return true;
}

// A numbered placeholder: a box of the list's size with a grey (160) frame
// around a light grey (236) field, as the program drew before it had icons.
bool HasPlaceholderBox(const QImage& Screenshot, int Size)
{
    const QRgb frame = qRgb(160, 160, 160);
    const QRgb field = qRgb(236, 236, 236);
    const auto at = [&](int X, int Y) { return Screenshot.pixel(X, Y) | 0xFF000000u; };
    for (int y = 0; y + Size <= Screenshot.height(); ++y)
        for (int x = 0; x + Size <= Screenshot.width(); ++x) {
            if (at(x, y) != frame || at(x + Size - 1, y + Size - 1) != frame || at(x + 1, y + 1) != field)
                continue;
            bool box = true;
            for (int i = 0; i < Size && box; ++i)
                box = at(x + i, y) == frame && at(x + i, y + Size - 1) == frame && at(x, y + i) == frame &&
                      at(x + Size - 1, y + i) == frame;
            if (box) return true;
        }
    return false;
}

TEST(MainWindowPicture, ShowsThemeIconsAndNoNumberedPlaceholder)
{
    const QString snapshot = qEnvironmentVariable("QUARVO_SCREENSHOT_CHECK");
    if (snapshot.isEmpty()) GTEST_SKIP() << "only after the screenshot run";
    QFile file(snapshot);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << snapshot.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_TRUE(json.value(QStringLiteral("iconMisses")).toArray().isEmpty())
        << QJsonDocument(json.value(QStringLiteral("iconMisses")).toArray()).toJson().toStdString();
    const QImage screenshot =
        QImage(json.value(QStringLiteral("picture")).toString()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(screenshot.isNull());
    ASSERT_GT(screenshot.width(), 600);

    for (int size : {16, 18, 48})
        EXPECT_FALSE(HasPlaceholderBox(screenshot, size)) << size;

    // Every icon cell the window reported: a picture, no placeholder, and
    // enough different ones.
    const QJsonArray cells = json.value(QStringLiteral("iconCells")).toArray();
    ASSERT_GE(cells.size(), 20);
    QSet<QByteArray> different;
    const char* lists[] = {"METH", "PROP", "TB"};
    for (const QJsonValue& v : cells) {
        const QJsonObject c = v.toObject();
        const QRect rect(c.value(QStringLiteral("x")).toInt(), c.value(QStringLiteral("y")).toInt(),
                         c.value(QStringLiteral("w")).toInt(), c.value(QStringLiteral("h")).toInt());
        const int space = c.value(QStringLiteral("space")).toInt();
        const int index = c.value(QStringLiteral("index")).toInt();
        SCOPED_TRACE(QStringLiteral("cell %1,%2 %3x%4 space %5 index %6")
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height())
                         .arg(space)
                         .arg(index)
                         .toStdString());
        ASSERT_TRUE(screenshot.rect().contains(rect));
        const QImage cell = screenshot.copy(rect);
        EXPECT_FALSE(Uniform(cell)) << "an empty cell";
        const QImage placeholder =
            PlaceholderPicture(QString::fromLatin1(lists[qBound(0, space, 2)]), rect.size(), index);
        EXPECT_LT(PlaceholderLikeness(cell, placeholder), 0.5) << "the cell shows a numbered placeholder";
        different.insert(
            QByteArray(reinterpret_cast<const char*>(cell.constBits()), int(cell.sizeInBytes())));
    }
    EXPECT_GE(different.size(), 20) << "different icon pictures among " << cells.size() << " cells";
}

}  // namespace
