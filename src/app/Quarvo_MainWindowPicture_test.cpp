// The picture of the program's first start (CTest quarvo_app_screenshots
// leaves screenshots/main-window.png and its snapshot) read back: no numbered
// placeholder box anywhere, and at least 20 different theme icons found in
// it. Runs as quarvo_app_screenshot_icons after the picture was taken
// (QUARVO_SCREENSHOT_CHECK names the snapshot); skipped in the ordinary run.
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct TOpaquePixel {
    int X;
    int Y;
    QRgb Colour;
};

// The fully opaque pixels of a picture: they look the same on any background.
std::vector<TOpaquePixel> OpaquePixels(const QImage& Picture)
{
    const QImage image = Picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<TOpaquePixel> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) pixels.push_back({x, y, image.pixel(x, y) | 0xFF000000u});
    return pixels;
}

// Where each colour stands in the screenshot, so that a picture is looked
// for only where its rarest opaque colour is.
class TColourIndex {
public:
    explicit TColourIndex(const QImage& Screenshot) : FShot(Screenshot)
    {
        for (int y = 0; y < FShot.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(FShot.constScanLine(y));
            for (int x = 0; x < FShot.width(); ++x)
                FAt[line[x] | 0xFF000000u].push_back(y * FShot.width() + x);
        }
    }
    // Whether the picture's opaque pixels stand somewhere in the screenshot.
    bool Shows(const QImage& Picture) const
    {
        const std::vector<TOpaquePixel> pixels = OpaquePixels(Picture);
        // Too little of it opaque to tell it from other pictures.
        if (int(pixels.size()) < Picture.width() * Picture.height() / 8) return false;
        const TOpaquePixel* anchor = nullptr;
        size_t fewest = std::numeric_limits<size_t>::max();
        for (const TOpaquePixel& p : pixels) {
            const auto it = FAt.constFind(p.Colour);
            const size_t count = it == FAt.cend() ? 0 : it->size();
            if (count == 0) return false;
            if (count < fewest) {
                fewest = count;
                anchor = &p;
            }
        }
        for (const int position : FAt.value(anchor->Colour)) {
            const int left = position % FShot.width() - anchor->X;
            const int top = position / FShot.width() - anchor->Y;
            if (left < 0 || top < 0 || left + Picture.width() > FShot.width() ||
                top + Picture.height() > FShot.height())
                continue;
            bool all = true;
            for (const TOpaquePixel& p : pixels)
                if ((FShot.pixel(left + p.X, top + p.Y) | 0xFF000000u) != p.Colour) {
                    all = false;
                    break;
                }
            if (all) return true;
        }
        return false;
    }

private:
    const QImage& FShot;
    QHash<QRgb, std::vector<int>> FAt;
};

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

    if (!GlobalImageListsCreated()) CreateGlobalImageLists();
    const TColourIndex index(screenshot);
    // Different pictures: an icon name at a size counts once.
    QSet<QString> found;
    const QJsonArray icons = json.value(QStringLiteral("icons")).toArray();
    ASSERT_FALSE(icons.isEmpty());
    for (const QJsonValue& v : icons) {
        const QJsonObject icon = v.toObject();
        const auto space = TQuarvoIconSpace(icon.value(QStringLiteral("space")).toInt());
        const int number = icon.value(QStringLiteral("index")).toInt();
        const int size = icon.value(QStringLiteral("size")).toInt();
        std::vector<QImage> pictures;
        if (space == qis_Glyphs) {
            pictures.push_back(QuarvoImages(qil_Toolbar).Pixmap(number).toImage());
            pictures.push_back(QuarvoImages(qil_ToolbarDisabled).Pixmap(number).toImage());
        } else {
            const QIcon themed = QuarvoIndexIcon(space, number);
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                pictures.push_back(themed.pixmap(QSize(size, size), 1.0, mode).toImage());
        }
        for (const QImage& picture : pictures)
            if (!picture.isNull() && index.Shows(picture)) {
                found.insert(QuarvoThemeIconName(space, number) + QLatin1Char('/') + QString::number(size));
                break;
            }
    }
    EXPECT_GE(found.size(), 20) << "of " << icons.size() << " icons the window drew";
}

}  // namespace
