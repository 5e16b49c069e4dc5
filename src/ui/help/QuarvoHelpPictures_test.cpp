#include "ui/help/QuarvoHelpPictures.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window of 400 x 300 with a panel "PNInner" of 120 x 80.
std::unique_ptr<QWidget> SampleWindow(qint32 Mode, int* Built = nullptr)
{
    auto w = std::make_unique<QWidget>();
    w->resize(400, 300);
    auto* panel = new QLabel(QStringLiteral("mode %1").arg(Mode), w.get());
    panel->setObjectName(QStringLiteral("PNInner"));
    panel->setGeometry(10, 10, 120, 80);
    if (Built) ++*Built;
    return w;
}

}  // namespace

TEST(HelpPictures, SizesOfFormsAndFrames)
{
    struct Case {
        const char* Why;
        bool Frame;
        QString Panel;
        QSize Size;
    };
    const Case cases[] = {
        {"a form: the whole window", false, QString(), QSize(400, 300)},
        {"a form's missing panel: the whole window", false, QStringLiteral("PNNone"), QSize(400, 300)},
        {"a form's panel", false, QStringLiteral("PNInner"), QSize(120, 80)},
        {"a frame without a panel", true, QString(), QSize(225, 225)},
        {"a frame's panel", true, QStringLiteral("PNInner"), QSize(120, 80)},
        {"a frame's missing panel: no picture", true, QStringLiteral("PNNone"), QSize()},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w = SampleWindow(0);
        const QImage image = c.Frame ? GetFrameBitMap(*w, c.Panel) : GetFormBitMap(*w, c.Panel);
        if (c.Size.isValid())
            EXPECT_EQ(image.size() / image.devicePixelRatio(), c.Size) << c.Why;
        else
            EXPECT_TRUE(image.isNull()) << c.Why;
        EXPECT_FALSE(w->isVisible()) << c.Why;
    }
}

TEST(HelpPictures, TheRegistryBuildsTheWindowInTheTopicsMode)
{
    int built = 0;
    qint32 mode = -1;
    RegisterHelpPicture(QStringLiteral("TTestHelpWindow"), {[&](qint32 Mode) {
                                                                mode = Mode;
                                                                return SampleWindow(Mode, &built);
                                                            },
                                                            true});
    EXPECT_TRUE(RegisteredHelpPictures().contains(QStringLiteral("TTESTHELPWINDOW")));
    const QImage image = GetControlClassImage(QStringLiteral("ttesthelpwindow"), 2, QString());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(225, 225));
    EXPECT_TRUE(GetControlClassImage(QStringLiteral("TOther"), 0, QString()).isNull());
    EXPECT_TRUE(GetControlClassImage(QString(), 0, QString()).isNull());
    UnregisterHelpPicture(QStringLiteral("TTestHelpWindow"));
    EXPECT_TRUE(GetControlClassImage(QStringLiteral("TTestHelpWindow"), 0, QString()).isNull());
}
