// The picture frames over picture elements of a small document: the data
// source of a fixed picture (loading a small PNG, the switch to the layout
// list with its question, removing and saving), the variable sources, the
// draw and bar-code options and the effects with their inverted opacity.
#include "ui/graphics/frames/FRM_PictureEffectFrames.h"
#include "ui/graphics/frames/FRM_PictureFrames.h"

#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QFile>
#include <QImage>
#include <QSlider>
#include <QTemporaryDir>

#include <cmath>

using namespace GrfFramesTest;

namespace {

// Each test here binds a frame to a part of one of two picture elements, works its controls as a
// user would, and then checks both the model and the change codes that were posted. Codes() hands
// over the codes gathered since its last call and starts afresh, so each check covers just the
// steps after the previous one, and the order of those calls matters. Dialogs are replaced by
// lambdas or a preset answer. The two tests that draw check pixels instead, with DarkBox as their
// measure.
class PictureFrames : public FramesFixture {
protected:
    PictureFrames() : Fixed(AddElement<TYClass_DrawPicture>()), Var(AddElement<TYClass_DrawVarPicture>()) {}
    TYClass_PictureDataSource* FixedSource() const { return Fixed->Picture()->PictureDataSource(); }
    TYClass_PictureDataSource* VarSource() const { return Var->Picture()->PictureDataSource(); }
    // A 4 x 3 PNG with one red pixel.
    QString WritePng()
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(1, 1, qRgb(255, 0, 0));
        const QString file = Dir.filePath(QStringLiteral("small.png"));
        image.save(file, "PNG");
        return file;
    }
    // Gives the tests a frame whose picture came in through the load button, not straight through
    // the model. The load leaves code 202 waiting, which a caller must read before it checks its
    // own steps.
    std::unique_ptr<TYFRM_PictureDataSource> LoadedPngFrame()
    {
        auto f = Bind<TYFRM_PictureDataSource>(FixedSource());
        const QString png = WritePng();
        // The path is captured by value because the lambda lives on in the returned frame after
        // this function's locals are gone.
        f->ChooseOpenFile = [png](const QString&, const QString&, QString& File) {
            File = png;
            return true;
        };
        f->BtLoad->click();
        return f;
    }
    QTemporaryDir Dir;
    TYClass_DrawPicture* Fixed;
    TYClass_DrawVarPicture* Var;
};

// A file that cannot be opened yields an empty array, not an error.
QByteArray FileBytes(const QString& File)
{
    QFile f(File);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(PictureFrames, ALoadedPictureIsKeptWhenTheSwitchToTheLayoutListIsDeclined)
{
    auto f = LoadedPngFrame();
    EXPECT_EQ(FixedSource()->PictureType(), gpt_mcm);
    EXPECT_EQ(Codes(), CodeList{202});
    EXPECT_TRUE(f->BtDelete->isEnabled());
    EXPECT_TRUE(f->BTSave->isEnabled());
    EXPECT_FALSE(f->CBLLImages->isEnabled());
    // Kept as the reference for the declined switch below, which must not alter a single byte.
    const QByteArray bytes = FixedSource()->PictureData()->Bytes();
    EXPECT_EQ(bytes, FileBytes(Dir.filePath(QStringLiteral("small.png")))) << "the file's bytes as read";

    Dialogs.Answer = mrNo;
    f->RBLayoutList->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QStringLiteral("Confirmation|")));
    EXPECT_TRUE(Dialogs.Shown[0].endsWith(
        QStringLiteral("The current image will be deleted? Do you want to proceed?")));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No is the default";
    // The click has already checked the layout-list button by the time the question is answered,
    // so declining must also move the check back to the file button.
    EXPECT_TRUE(f->RBFile->isChecked());
    EXPECT_EQ(FixedSource()->PictureType(), gpt_mcm);
    EXPECT_EQ(FixedSource()->PictureData()->Bytes(), bytes);
    EXPECT_TRUE(Codes().empty());

    // The same click again, now confirmed: the type changes, the picture's own bytes are dropped,
    // and loading and deleting give way to the image list.
    Dialogs.Answer = mrYes;
    f->RBLayoutList->click();
    EXPECT_EQ(FixedSource()->PictureType(), gpt_Layoutlist);
    EXPECT_EQ(FixedSource()->PictureData()->Size(), 0);
    EXPECT_TRUE(f->CBLLImages->isEnabled());
    EXPECT_FALSE(f->BtLoad->isEnabled());
    EXPECT_FALSE(f->BtDelete->isEnabled());
    EXPECT_EQ(Codes(), CodeList{202});
}

TEST_F(PictureFrames, AFileThatCannotBeDecodedLeavesThePictureAsItWas)
{
    auto f = LoadedPngFrame();
    const QByteArray bytes = FixedSource()->PictureData()->Bytes();
    // Takes the 202 of the successful load off the list, so that the empty list expected at the
    // end speaks for the failed load alone.
    Codes();
    const QString bad = Dir.filePath(QStringLiteral("bad.png"));
    {
        // The inner scope closes the file, so its text is on disk before the frame tries to read
        // it.
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("not a picture at all");
    }
    f->ChooseOpenFile = [bad](const QString& Filter, const QString& Key, QString& File) {
        EXPECT_EQ(Key, QStringLiteral("Images"));
        EXPECT_TRUE(Filter.startsWith(QStringLiteral("Image (*.wmf;*.emf;*.ygf;")));
        File = bad;
        return true;
    };
    f->BtLoad->click();
    // The failure is reported once, and type, bytes and code list all stay as they were: the old
    // picture may be replaced only after the new one has been decoded.
    EXPECT_EQ(Dialogs.Shown.size(), 1) << "the model's error is shown";
    EXPECT_EQ(FixedSource()->PictureType(), gpt_mcm);
    EXPECT_EQ(FixedSource()->PictureData()->Bytes(), bytes);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(PictureFrames, SavingWritesThePictureBytesUnchanged)
{
    auto f = LoadedPngFrame();
    const QString target = Dir.filePath(QStringLiteral("saved.png"));
    bool asked = false;
    // Capturing by reference is enough here, as the dialog runs during the click below while the
    // locals still exist.
    f->ChooseSaveFile = [&](const QString&, const QString& Key, QString& File) {
        EXPECT_EQ(Key, QStringLiteral("Images"));
        asked = true;
        File = target;
        return true;
    };
    f->BTSave->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(FileBytes(target), FixedSource()->PictureData()->Bytes());
}

TEST_F(PictureFrames, RemoveImageOnlyForPicturesOfTheirOwn)
{
    // The flag says whether the delete button is enabled for the type. Empty, layout-list and
    // archive pictures have nothing of their own to remove.
    const std::pair<TGraphPictureType, bool> cases[] = {
        {gpt_empty, false}, {gpt_Layoutlist, false}, {gpt_adc, false},
        {gpt_mcm, true},    {gpt_wmf, true},         {gpt_BarCode, true},
    };
    for (const auto& [type, removable] : cases) {
        // The type is set before the frame is bound, because the buttons take their state when the
        // frame is filled; hence a new frame for each type.
        FixedSource()->SetPictureType(type);
        auto f = Bind<TYFRM_PictureDataSource>(FixedSource());
        EXPECT_EQ(f->BtDelete->isEnabled(), removable) << int(type);
        EXPECT_EQ(f->RBLayoutList->isChecked(), type == gpt_Layoutlist) << int(type);
    }
    FixedSource()->SetPictureType(gpt_wmf);
    auto f = Bind<TYFRM_PictureDataSource>(FixedSource());
    f->BtDelete->click();
    EXPECT_EQ(FixedSource()->PictureType(), gpt_empty);
    // One code only, from the delete click: the types set on the model and the frames bound in the
    // loop have posted nothing.
    EXPECT_EQ(Codes(), CodeList{202});
}

TEST_F(PictureFrames, TheObjectGraphicDisablesMacroStandardRepeatAndTheRasterOptions)
{
    auto f = Bind<TYFRM_VarPicture>(VarSource());
    EXPECT_TRUE(f->RBFile->isChecked());
    EXPECT_TRUE(f->EDMacro->isEnabled());
    EXPECT_FALSE(f->BTADC->isEnabled());
    f->RBClass->click();
    EXPECT_EQ(VarSource()->VarPictureSource(), gvps_classdata);
    EXPECT_EQ(Codes(), CodeList{203});
    for (QWidget* w : std::initializer_list<QWidget*>{f->EDMacro, f->CBL_TRC, f->CBRepeat, f->LBMacro})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Bound after the click on RBClass, so this frame is filled while the source is already
    // gvps_classdata.
    auto draw = Bind<TYFRM_PictureDrawOptions>(Var->Picture()->PictureDrawOptions());
    EXPECT_FALSE(draw->GBBitmap->isEnabled());
    EXPECT_FALSE(draw->RBTC->isEnabled());
    EXPECT_TRUE(draw->CBKeep->isEnabled());

    int searched = 0;
    // Counts the call and then returns false through the comma operator, which plays a cancelled
    // dialog.
    f->SearchDocument = [&](TYClass_PictureDataSource*) { return ++searched, false; };
    f->RBADC->click();
    EXPECT_TRUE(f->BTADC->isEnabled());
    f->BTADC->click();
    EXPECT_EQ(searched, 1) << "cancelled: nothing posted";
    EXPECT_TRUE(f->CBPrintIcon->isEnabled());
    f->CBPrintIcon->click();
    EXPECT_TRUE(VarSource()->PrintIcon());
    EXPECT_TRUE(f->CBRepeat->isChecked()) << "new sources repeat a single document";
    f->CBRepeat->click();
    EXPECT_FALSE(VarSource()->ShowSingleDocOnEveryPage());
    // 203 comes from the change of source, 293 from the print icon and 201 from the repeat box.
    // The cancelled search between them adds nothing.
    EXPECT_EQ(Codes(), (CodeList{203, 293, 201}));
    auto fixedDraw = Bind<TYFRM_PictureDrawOptions>(Fixed->Picture()->PictureDrawOptions());
    EXPECT_TRUE(fixedDraw->GBBitmap->isEnabled());
    EXPECT_TRUE(fixedDraw->BTPage->isEnabled());
    EXPECT_FALSE(fixedDraw->BTPortal->isEnabled()) << "no portal resolution is settled";

    // A document chosen: the frame shows the source's new macro.
    f->SearchDocument = [](TYClass_PictureDataSource* S) {
        S->SetPictureSourceMacro(QStringLiteral("Plan"));
        return true;
    };
    Codes();
    f->BTADC->click();
    EXPECT_EQ(f->EDMacro->text(), QStringLiteral("Plan"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(PictureFrames, AVariablePicturesDataSourceGetsTheVariablePictureFrame)
{
    // The addresses are compared because a class is identified by its one QClass object. Both
    // sources have the same C++ type, yet the variable one must answer with a frame key of its
    // own.
    EXPECT_EQ(&VarSource()->GetFrameClass(nullptr), &TYFrame_VarPictureDataSource::QClass);
    EXPECT_EQ(&FixedSource()->GetFrameClass(nullptr), &TYClass_PictureDataSource::QClass);
}

TEST_F(PictureFrames, TheVariableSourceTakesItsQueryMacroAndStandard)
{
    VarSource()->SetPictureSourceMacro(QStringLiteral("$FILE$"));
    auto f = Bind<TYFRM_VarPicture>(VarSource());
    EXPECT_EQ(f->EDMacro->text(), QStringLiteral("$FILE$"));
    // The identifier has brackets itself, so the outer pair must be matched: stopping at the first
    // closing bracket would give "Q[1" instead of "Q[1]". Text without brackets, as in the next
    // step, clears the data source.
    f->EDQuery->setText(QStringLiteral("Boreholes [Q[1]]"));
    EXPECT_EQ(VarSource()->MacroDataSource(), QStringLiteral("Q[1]"));
    f->EDQuery->setText(QStringLiteral("none"));
    EXPECT_EQ(VarSource()->MacroDataSource(), QString());
    // Captured by reference, so one lambda serves both the cancelled and the confirmed click. It
    // writes the new macro in both cases, which proves that the frame ignores the text when the
    // result is false.
    bool ok = false;
    f->EditMacro = [&](TY_Quarvo*, quint8 PropID, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(PropID, 7);
        EXPECT_EQ(Caption, QStringLiteral("Data source macro"));
        Macro = QStringLiteral("$LONGNAME$.png");
        return ok;
    };
    f->EDMacro->Button()->click();
    EXPECT_EQ(VarSource()->PictureSourceMacro(), QStringLiteral("$FILE$")) << "cancelled";
    ok = true;
    f->EDMacro->Button()->click();
    EXPECT_EQ(VarSource()->PictureSourceMacro(), QStringLiteral("$LONGNAME$.png"));
    // Guards the selection of index 1 below; the number expected in the model is read from that
    // entry's own brackets.
    ASSERT_GT(f->CBL_TRC->count(), 1);
    f->CBL_TRC->setCurrentIndex(1);
    EXPECT_EQ(VarSource()->MacroTRC(),
              ExtractEnclosedInt(f->CBL_TRC->itemText(1), QLatin1Char('['), QLatin1Char(']')));
    // Four codes for two query texts, the confirmed macro and the standard. The cancelled macro
    // dialog posts none.
    EXPECT_EQ(Codes(), (CodeList{203, 203, 203, 203}));
}

TEST_F(PictureFrames, BarCodeTypesAndRotations)
{
    auto* options = Fixed->Picture()->PictureBarCodeOptions();
    auto f = Bind<TYFRM_PictureBarCodeOptions>(options);
    QStringList shown;
    for (int i = 0; i < f->DRType->count(); ++i)
        shown << f->DRType->itemText(i);
    // The order is part of the stored format, since the index is the symbology: inserting or
    // sorting entries would change the meaning of saved pictures. QR-Code is the fourteenth entry
    // and so has index 13, which is selected below.
    EXPECT_EQ(shown, (QStringList{"EAN-13", "EAN-8", "UPC-A", "UPC-E", "Code 128", "ITF-Code",
                                  "Interleaved 2 of 5", "Code 39", "Code 39 Extended", "Code 93",
                                  "Code 93 Extended", "MSI", "Code 11", "QR-Code"}));
    const std::pair<TcxRotationAngle, const char*> rotations[] = {
        {ra0, "RB0"}, {raPlus90, "RBP90"}, {raMinus90, "RBM90"}, {ra180, "RB180"}};
    for (const auto& [angle, button] : rotations) {
        options->SetCXRotationAngle(angle);
        auto g = Bind<TYFRM_PictureBarCodeOptions>(options);
        // The button is looked up by its object name, so the names given in the frame must stay
        // equal to those in the table.
        EXPECT_TRUE(g->findChild<QRadioButton*>(QLatin1String(button))->isChecked()) << button;
    }
    EXPECT_EQ(f->RBM90->text(), QStringLiteral("-90"));
    f->RBP90->click();
    EXPECT_EQ(options->CXRotationAngle(), raPlus90);
    f->DRType->setCurrentIndex(13);
    EXPECT_EQ(options->BarCodeSymbology(), CodeQRCode);
    f->CBShowText->click();
    // Rotation, type and text switch post one code each; the angles set directly on the options in
    // the loop post none.
    EXPECT_EQ(Codes(), (CodeList{201, 201, 201}));
}

TEST_F(PictureFrames, TheShadowShowsMillimetresAndTheTransparencyInverted)
{
    TYClass_PictureEffects& effects = Fixed->Picture()->PictureEffectsNeeded();
    TYClass_PictureEffectShadow* shadow = effects.EffectShadow();
    auto f = Bind<TYFRM_PictureEffectShadow>(shadow);
    // The edit holds millimetres and the model tenths of them: 2.5 is stored as 25. For the other
    // edit, -1.25 gives -12.5, which rounds to the even -12 and not to -13.
    Type(f->EDX, QStringLiteral("2.5"));
    EXPECT_EQ(shadow->XOffset(), 25);
    Type(f->EDY, QStringLiteral("-1.25"));
    EXPECT_EQ(shadow->YOffset(), -12) << "half to even";
    EXPECT_EQ(Codes(), (CodeList{202, 202}));
    auto again = Bind<TYFRM_PictureEffectShadow>(shadow);
    EXPECT_DOUBLE_EQ(again->EDX->Value(), 2.5);

    // The stored value is 255 minus the slider position, so 128 on the slider is stored as 127.
    // The label shows the position, not the stored value.
    const std::pair<int, int> bars[] = {{0, 255}, {255, 0}, {128, 127}};
    for (const auto& [position, stored] : bars) {
        again->TBAlpha->setValue(position);
        EXPECT_EQ(shadow->Alpha(), stored) << position;
    }
    EXPECT_EQ(again->LBAlpha->text(), QStringLiteral("Transparency (128):"));
    EXPECT_EQ(Codes(), (CodeList{201, 201, 201}));

    TYClass_PictureEffectTransparency* transparency = effects.EffectTransparency();
    // Set before binding to test the way back: 255 - 55 puts the slider at 200.
    transparency->SetTransparency(55);
    auto t = Bind<TYFRM_PictureEffectTransparency>(transparency);
    EXPECT_EQ(t->TBTransp->value(), 200);
    EXPECT_EQ(t->LBTransp->text(), QStringLiteral("Transparency (200):"));
    for (const auto& [position, stored] : bars) {
        t->TBTransp->setValue(position);
        EXPECT_EQ(transparency->Transparency(), stored) << position;
    }
    EXPECT_EQ(t->LBTransp->text(), QStringLiteral("Transparency (128):"));
    // The slider goes from 200 to 0, 255 and 128; each is a real change, so there are three codes.
    // Filling the frame has posted none.
    EXPECT_EQ(Codes(), (CodeList{220, 220, 220}));
}

TEST_F(PictureFrames, EffectSwitchesPostTheirCodes)
{
    TYClass_PictureEffects& effects = Fixed->Picture()->PictureEffectsNeeded();
    auto e = Bind<TYFRM_PictureEffects>(&effects);
    e->CBUseEffects->click();
    EXPECT_TRUE(effects.UseEffects());
    auto c = Bind<TYFRM_PictureEffectColoring>(effects.EffectColoring());
    // Brightness is signed and stored as shown, without the inversion used for the transparency.
    c->TBBri->setValue(-40);
    EXPECT_EQ(effects.EffectColoring()->Brightness(), -40);
    EXPECT_EQ(c->LBBri->text(), QStringLiteral("Brightness (-40):"));
    auto v = Bind<TYFRM_PictureEffectVignette>(effects.EffectVignette());
    Type(v->EDD, QStringLiteral("12"));
    EXPECT_EQ(effects.EffectVignette()->Dimension(), 12);
    Fixed->Picture()->PictureDataSource();
    // Each frame has its own code: 216 for the effects switch, 218 for the colouring and 219 for
    // the vignette.
    EXPECT_EQ(Codes(), (CodeList{216, 218, 219}));
}

// The bounding box of the dark pixels (every channel below the middle, so
// that red is not dark).
QRect DarkBox(const QImage& Image)
{
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the box.
    // Dark pixels at (50, 60) and (52, 61) give left 50, top 60, width 3 and height 2. Without
    // dark pixels the box stays empty.
    QRect box;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QRgb c = Image.pixel(x, y);
            if (qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128) box |= QRect(x, y, 1, 1);
        }
    return box;
}

TEST(PictureDrawing, AQRCodeTurnedByMinus90IsTheUprightCodeTurnedCounterClockwise)
{
    // Drawn offscreen into a wide bitmap: the code keeps its square, turned
    // about the bitmap's centre.
    QImage upright, turned;
    ASSERT_EQ(RenderBarCode(QStringLiteral("Quarvo"), CodeQRCode, false, ra0, 0, upright, 300, 200), bcr_Ok);
    ASSERT_EQ(RenderBarCode(QStringLiteral("Quarvo"), CodeQRCode, false, raMinus90, 0, turned, 300, 200),
              bcr_Ok);
    const QRect a = DarkBox(upright);
    const QRect b = DarkBox(turned);
    ASSERT_FALSE(a.isEmpty());
    // A quarter turn swaps the sides, so width is compared with height, while the centre must stay
    // in place. Two pixels are allowed for rounding.
    EXPECT_NEAR(a.width(), b.height(), 2);
    EXPECT_NEAR(a.height(), b.width(), 2);
    EXPECT_NEAR(a.center().x(), b.center().x(), 2);
    EXPECT_NEAR(a.center().y(), b.center().y(), 2);
    // Every bar of the upright code lies turned a quarter counter-clockwise
    // (on the device, y down: right goes up) in the turned one.
    // Sampled away from the module borders, where a pixel either way is
    // rounding; the clockwise turn must match far worse.
    const QPointF c(a.center().x() + 0.5, a.center().y() + 0.5);
    int dark = 0, counter = 0, clockwise = 0;
    // Rounds down instead of cutting off, so that -0.5 becomes -1 and falls outside the image, not
    // onto column 0. Points outside count as light.
    auto darkAt = [&turned](QPointF P) {
        const QPoint t(int(std::floor(P.x())), int(std::floor(P.y())));
        return turned.rect().contains(t) && qGray(turned.pixel(t)) < 128;
    };
    for (int y = a.top(); y <= a.bottom(); y += 3)
        for (int x = a.left(); x <= a.right(); x += 3) {
            if (qGray(upright.pixel(x, y)) >= 128) continue;
            // The offset is taken from the pixel's centre, as the turn is about a point and not
            // about a pixel's corner.
            const QPointF p(x + 0.5 - c.x(), y + 0.5 - c.y());
            ++dark;
            // With y down, the offset (10, 0) becomes (0, -10): right goes up, the
            // counter-clockwise turn. The next line sends it to (0, 10), the clockwise one.
            if (darkAt(c + QPointF(p.y(), -p.x()))) ++counter;
            if (darkAt(c + QPointF(-p.y(), p.x()))) ++clockwise;
        }
    // Enough samples for the percentages to mean something. With 200 dark samples, more than 170
    // must match counter-clockwise and fewer than 150 clockwise; a wrong turn still meets many
    // dark modules by chance, so its limit cannot be near zero.
    ASSERT_GT(dark, 100);
    EXPECT_GT(counter, dark * 85 / 100) << counter << " of " << dark;
    EXPECT_LT(clockwise, dark * 75 / 100) << clockwise << " of " << dark;
}

TEST_F(PictureFrames, AShadowTypedAs2Point5MillimetresLies25PixelsOffAt254Dpi)
{
    {
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        ASSERT_TRUE(red.save(Dir.filePath(QStringLiteral("red.png"))));
    }
    TYClass_Picture* picture = Fixed->Picture();
    picture->PictureDataSource()->NewPictureFromFile(Dir.filePath(QStringLiteral("red.png")));
    TYClass_PictureEffects& effects = picture->PictureEffectsNeeded();
    auto e = Bind<TYFRM_PictureEffects>(&effects);
    e->CBUseEffects->click();
    auto f = Bind<TYFRM_PictureEffectShadow>(effects.EffectShadow());
    f->CBDrawShadow->click();
    Type(f->EDX, QStringLiteral("2.5"));
    Type(f->EDY, QStringLiteral("2.5"));
    f->TBAlpha->setValue(0);  // an opaque shadow
    f->ColorBox->SetGDIColor(0);
    // Also set on the model, so the drawn shadow does not depend on whether the box passes on a
    // colour set by code. DarkBox can find the shadow only if it is dark.
    effects.EffectShadow()->SetColor(0);
    picture->PreparePicture();

    // At 254 dpi one page unit (0.1 mm) is one pixel.
    TQuarvoImageDC dc(QSize(300, 300), 254);
    // Maps 300 by 300 units onto as many pixels, so the coordinates below can be read as pixel
    // positions.
    const TWO_System world(0, 0, 300, 300, 0, 0, 300, 300, false, Center);
    TYL_DrawOptions options;
    ASSERT_TRUE(picture->WorldDrawDC(world, dc, {50, 50, 150, 150}, options));
    const QImage image = dc.Finish().copy();
    // The picture covers 50 to 149 and the shadow 75 to 174 in both directions. This point lies in
    // both, so it also shows that the picture is drawn over its shadow.
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 0, 0)) << "the picture";
    EXPECT_LT(qGray(image.pixel(160, 160)), 60) << "the shadow right and below";
    // Column 160 is within the shadow's width, but row 40 lies above its top at 75.
    EXPECT_EQ(image.pixel(160, 40), qRgb(255, 255, 255)) << "none above its offset";
    EXPECT_EQ(image.pixel(200, 200), qRgb(255, 255, 255)) << "nor far beyond it";
    // The shadow's edges are soft: its half-dark outline is the picture's
    // square moved 25 pixels right and down.
    const QRect shadow = DarkBox(image);
    // Red is not dark, so the box encloses just the visible strips of shadow at the right and
    // below. Its left edge near 75 comes from the lower strip: 75 - 50 = 25.
    EXPECT_NEAR(shadow.left() - 50, 25, 2) << shadow.left();
    // QRect::right() is the last column inside the box, hence the added one: 174 + 1 - 150 = 25.
    EXPECT_NEAR(shadow.right() + 1 - 150, 25, 2) << shadow.right();
    EXPECT_NEAR(shadow.bottom() + 1 - 150, 25, 2) << shadow.bottom();
}

}  // namespace
