/*
 * Checks what happens when the clipboard holds a picture and not elements of this program. Helpers
 * build PNG and SVG bytes and put them on the clipboard, then UI_PasteFromClipboard turns them
 * into a picture element, or refuses and leaves the document alone. The tests follow the bytes
 * into the stored picture source and look at the selection, the undo list and the progress window.
 * The clipboard and the editor options outlive a test, so the fixture cleans up both.
 */
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Encodes in memory. The buffer writes straight into bytes and must be open before the image is
// saved to it.
QByteArray Png(const QImage& Image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

QByteArray RedPng(int W, int H)
{
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return Png(image);
}

// The sizes are text because they go into the drawing as attributes. The "100%" inside the drawing
// is left alone by arg, since no digit follows the percent sign.
QByteArray Svg(const char* Width, const char* Height)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"100%\" height=\"100%\" fill=\"blue\"/></svg>")
        .arg(QLatin1String(Width), QLatin1String(Height))
        .toUtf8();
}

void PutOnClipboard(const QString& Type, const QByteArray& Bytes)
{
    // Not deleted here, because the clipboard takes ownership of the object.
    auto* data = new QMimeData;
    data->setData(Type, Bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

// The real picture element (with the standard elements) in a new document
// with an undo list of six states.
class GraphicPicturePaste : public GraphicDocumentClassesTest {
protected:
    GraphicPicturePaste() : FSaved(GraphicEditorOptions())
    {
        // Registered before the document is created, so that the paste can produce a real
        // TYClass_DrawPicture.
        RegisterQuarvoGraphicsStandardElementClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->SetWindowSink(&Sink);
        Doc->GraphicLayers()->SetActLayer(1);
        GraphicEditorOptions().UndoStepCount = 6;
        GraphicEditing(*Doc).PrepareBackFunction();
        // The clipboard belongs to the whole process, so content left from elsewhere could
        // otherwise be pasted.
        QGuiApplication::clipboard()->clear();
    }
    ~GraphicPicturePaste() override
    {
        QGuiApplication::clipboard()->clear();
        GraphicEditorOptions() = FSaved;
    }
    // Null unless the document holds exactly one element and that element is a picture, so a
    // second element fails the test too.
    TYClass_DrawPicture* Pasted() const
    {
        return Doc->GraphicObjects()->Count() == 1
                   ? dynamic_cast<TYClass_DrawPicture*>(Doc->GraphicObjects()->ElementAt(0))
                   : nullptr;
    }

    TRecordingSink Sink;
    QuarvoPtr<TYClass_Graphic> Doc;

private:
    TGraphicEditorOptions FSaved;
};

TEST_F(GraphicPicturePaste, PicturesOfOtherProgramsBecomeAPictureElement)
{
    const struct {
        const char* What;
        QString Type;
        QByteArray Bytes;
        QSize Stored;  // empty: nothing pasted
    } cases[] = {
        {"a PNG as it is", QStringLiteral("image/png"), RedPng(20, 10), {20, 10}},
        {"an SVG drawing at its own size", QStringLiteral("image/svg+xml"), Svg("40", "30"), {40, 30}},
        {"a huge drawing, bounded", QStringLiteral("image/svg+xml"), Svg("100000", "50000"), {4096, 2048}},
        {"bytes that are no PNG", QStringLiteral("image/png"), QByteArray("\x89PNG broken", 11), {}},
        {"text that is no drawing", QStringLiteral("image/svg+xml"), QByteArray("<svg"), {}},
        {"plain text", QStringLiteral("text/plain"), QByteArray("hello"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each row starts with an empty list, a fresh undo list and no message, so what is read
        // below comes from this row.
        Doc->GraphicObjects()->FreeAll();
        GraphicEditing(*Doc).PrepareBackFunction();
        Doc->CurrentElementName.clear();
        PutOnClipboard(c.Type, c.Bytes);
        const bool pasted = GraphicEditing(*Doc).UI_PasteFromClipboard();
        // A default QSize counts as empty, which marks the rows where the paste must refuse.
        EXPECT_EQ(pasted, !c.Stored.isEmpty());
        if (c.Stored.isEmpty()) {
            EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
            // Only the starting state: a refused paste stores no step.
            EXPECT_EQ(Doc->GetBackStepCount(), 1);
            // The message is expected where a picture type was offered but could not be read. For
            // plain text the test asks for none.
            if (c.Type != QStringLiteral("text/plain"))
                EXPECT_EQ(Doc->CurrentElementName,
                          QStringLiteral("The clipboard holds no graphic elements that can be pasted.\t"));
            continue;
        }
        TYClass_DrawPicture* picture = Pasted();
        ASSERT_NE(picture, nullptr);
        const TYClass_PictureDataSource* source = picture->Picture()->PictureDataSource();
        // Holds for the SVG rows as well: a drawing is stored as a PNG, not as its text.
        EXPECT_EQ(source->PictureType(), gpt_mcm);
        EXPECT_EQ(source->PictureSubType(), yifmt_png);
        QImage stored;
        ASSERT_TRUE(stored.loadFromData(source->PictureData()->Bytes(), "PNG"));
        // The huge drawing is scaled by its longer side, 100000 to 4096, and 50000 becomes 2048 by
        // the same factor, so the proportions stay.
        EXPECT_EQ(stored.size(), c.Stored);
        const TYClass_GraphicBasic* b = picture->GetBasic();
        // Position and size on the page do not depend on the pixels: 20 by 10 and 40 by 30 both
        // give 1000 by 1000.
        EXPECT_EQ(QRect(b->XPos(), b->YPos(), b->XWide(), b->YWide()), QRect(0, 0, 1000, 1000));
        EXPECT_EQ(picture->ElementLayer(), 1);
        EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), picture);
        EXPECT_TRUE(Doc->IsBadGraph);
        EXPECT_EQ(Doc->BackSteps->TheSteps.back().StepName, QStringLiteral("Insert element(s)"));
    }
}

TEST_F(GraphicPicturePaste, StoringTheStepOfALargeDocumentShowsProgress)
{
    // Noise does not compress: a PNG of about 1.4 MB.
    QImage noise(600, 600, QImage::Format_ARGB32);
    // A fixed seed gives the same noise, and so the same PNG size, in every run.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());
    const QByteArray png = Png(noise);
    // 600 by 600 pixels of four bytes are 1440000 bytes before packing, and noise hardly shrinks.
    ASSERT_GT(png.size(), 1024000);
    RecordingActionWindow window;
    PutOnClipboard(QStringLiteral("image/png"), png);
    ASSERT_TRUE(GraphicEditing(*Doc).UI_PasteFromClipboard());
    EXPECT_EQ(window.Starts, 0) << "a new document has no size yet";

    // Saved, the document is as large as its stream.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Saving is what gives the document its size. The paste before showed no progress although the
    // picture was just as large.
    Doc->SaveToFile(dir.filePath(QStringLiteral("large.ygf")));
    ASSERT_GT(Doc->TheSize, 1024000);
    // The clipboard still holds the same picture, so this paste differs from the first only in the
    // known document size.
    ASSERT_TRUE(GraphicEditing(*Doc).UI_PasteFromClipboard());
    EXPECT_EQ(window.Starts, 1);
    // The progress display must be closed as often as it was opened.
    EXPECT_EQ(window.Stops, 1);
    EXPECT_EQ(window.Captions, (QList<quint32>{1547}));
    EXPECT_EQ(window.Texts, (QStringList{QStringLiteral("Safe information for undo function")}));
    // A step stored without progress display shows none.
    GraphicEditing(*Doc).StoreToBackStream(QString(), 1524, true);
    // Still the one start from the paste above.
    EXPECT_EQ(window.Starts, 1);
}

}  // namespace
