#include "ui/framework/controls/TQuarvoColorDialog.h"

#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QColorDialog>

namespace {

class ColorDialog : public ::testing::Test {
protected:
    ~ColorDialog() override { GraphicEditorOptions() = TGraphicEditorOptions(); }
};

TEST_F(ColorDialog, TheApplicationAnswersTheGraphicsColourDialog)
{
    EXPECT_TRUE(HasQuarvoColorDialog());
    GraphicEditorOptions().CustomColors[2] = WinRGB(10, 20, 30);
    TWinColor color = WinRGB(0, 0, 255);
    // Cancelled: the colour and the custom colours stay, whatever was picked.
    QColor preselected;
    QColor shownCustom;
    WidgetTest::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        preselected = dialog->currentColor();
        shownCustom = QColorDialog::customColor(2);
        dialog->setCurrentColor(Qt::red);
        QColorDialog::setCustomColor(2, Qt::green);
        dialog->reject();
    });
    EXPECT_FALSE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(preselected, QColor(0, 0, 255));
    EXPECT_EQ(shownCustom, QColor(10, 20, 30));
    EXPECT_EQ(color, WinRGB(0, 0, 255));
    EXPECT_EQ(GraphicEditorOptions().CustomColors[2], WinRGB(10, 20, 30));
    // Confirmed: both are taken.
    WidgetTest::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(255, 167, 80));
        QColorDialog::setCustomColor(2, Qt::green);
        dialog->accept();
    });
    EXPECT_TRUE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(color, WinRGB(255, 167, 80));
    EXPECT_EQ(GraphicEditorOptions().CustomColors[2], WinRGB(0, 255, 0));
}

}  // namespace
