// The layer preview document: its prepared page, the log column bound to a
// run-time copy of the edited borehole, and the edited layer copied in.
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/LogLibrariesTestSupport_test.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/LayersTestSupport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The prepared page's background colour.
constexpr TWinColor kPreviewBackgroundColour = 16777214;

// Drives the layer preview's three steps on a fresh document and reads the outcome back from the
// document itself. LayerPreview_Prepare builds the page, LayerPreview_Init binds its log to a copy
// of the borehole, and LayerPreview_Change puts one edited layer into that copy. The order
// matters: without the preparation the other two leave the document empty, and a change before the
// init loads no object. The helpers walk from the document to the frame, its log and the loaded
// copy at each call, and give null where a link is not there yet. The last test checks drawn
// pixels instead of parameters.
class LayerPreview : public LayersTest::LayersFixture {
protected:
    // Declared ahead of Doc and Source, so it outlives both: members are destroyed in reverse
    // order.
    ScopedClassRegistry Registry;

    void SetUp() override
    {
        // The base set-up runs first and its tear-down last, so everything built here lives inside
        // the base fixture's lifetime.
        LayersFixture::SetUp();
        // The Add calls all come before the two Register calls, and the first object is created
        // only after both.
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        BuildBorehole();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Source = NewObject("BOH", "ABC123", 42);
        // Two layers on purpose: the preview's copy ends up with one row, so a count of two in the
        // source later shows that the edit did not reach it.
        TYClass_Table* lay = Source->TABLES_TableNeeded(QStringLiteral("LAY"));
        Row(*lay, {{"DEPTH", "1.5"}});
        Row(*lay, {{"DEPTH", "4.0"}});
    }
    void TearDown() override
    {
        // Released by hand while the base fixture still stands; left to the members' own
        // destructors, this would happen only after the base tear-down.
        Doc.reset();
        Source.reset();
        LayersFixture::TearDown();
    }

    // Finds the frame by type, not by index, because the background rectangle comes first in the
    // list. Null when the page was never prepared.
    TYClass_SObjectFrame* Frame() const
    {
        const TY_Quarvo& list = *Doc->GraphicObjects();
        for (int i = 0; i < list.Count(); ++i)
            if (auto* f = dynamic_cast<TYClass_SObjectFrame*>(list.At(i))) return f;
        return nullptr;
    }
    // Takes the frame's first object as the log column. Null when there is no frame, when the
    // frame is empty, or when its first object is of another type.
    TYClass_DrawLog* Log() const
    {
        TYClass_SObjectFrame* f = Frame();
        return f && f->GroupObjects()->Count() ? dynamic_cast<TYClass_DrawLog*>(f->GroupObjects()->At(0))
                                               : nullptr;
    }
    // Null has several causes here: no frame, no first object entry, or an entry with nothing
    // loaded. A test that means only the last must check the frame separately.
    TYClass_QuarvoObject* PreviewObject() const
    {
        TYClass_LoadedQuarvoObject* loaded = Frame() ? Frame()->GetDATA_FirstObject() : nullptr;
        return loaded ? loaded->LoadedObject() : nullptr;
    }
    // Order is x, y, x extent, y extent. As a vector, one comparison covers all four values and a
    // failure prints them together.
    static std::vector<qint32> RectOf(const TYClass_GraphicElementar& E)
    {
        const TYClass_GraphicBasic* b = E.GetBasic();
        return {b->XPos(), b->YPos(), b->XWide(), b->YWide()};
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    QuarvoPtr<TYClass_QuarvoObject> Source;
};

TEST_F(LayerPreview, NeverPreparedItIsEmptyAndNothingRaises)
{
    // An empty and a null QString compare equal, so either passes.
    EXPECT_EQ(GraphicOperations(*Doc).LayerPreview_GetMacro(0), QString());
    EXPECT_NO_THROW(GraphicOperations(*Doc).LayerPreview_Init(*Source, QStringLiteral("LAY"), 1));
    EXPECT_NO_THROW(GraphicOperations(*Doc).LayerPreview_Change(*Source, QStringLiteral("LAY"),
                                                                QStringLiteral("LAY"), nullptr, 0, 1));
    // Still zero: neither the init nor the change builds the page on its own.
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
    // The change must not leave the processing token held, even when it finds nothing to work on.
    EXPECT_FALSE(ProcessingTokenHeld());
}

TEST_F(LayerPreview, ThePreparedPageHoldsABackgroundAndOneFrameWithOneLogColumn)
{
    Doc->OBJECTS_AddRectangle(nullptr, 0, 0, 10, 10, 1, nullptr);  // freed by the preparation
    GraphicOperations(*Doc).LayerPreview_Prepare();
    EXPECT_EQ(Doc->GetPageSizeX(), 200);
    EXPECT_EQ(Doc->GetPageSizeY(), 202);
    // Two and not three: the rectangle added above is gone. The index 0 used next relies on this
    // count, hence the assertion that stops the test.
    ASSERT_EQ(Doc->GraphicObjects()->Count(), 2);
    auto* background = dynamic_cast<TYClass_GraphicElementar*>(Doc->GraphicObjects()->At(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->ElementType(), YLOT_DrawRectangle);
    EXPECT_EQ(RectOf(*background), (std::vector<qint32>{0, -5, 200, 206}));
    EXPECT_EQ(background->GetBasic()->AnchorType(), at_Center);
    EXPECT_EQ(background->GetSignOutLine()->GetSign()->Colors()->SignColor(), 16777214u);
    EXPECT_EQ(background->GetOutLine()->Style(), 0);
    ASSERT_NE(Frame(), nullptr);
    // (The calculation sizes the frame around its column.)
    EXPECT_EQ(Frame()->GetBasic()->AnchorType(), at_Center);
    ASSERT_EQ(Frame()->GroupObjects()->Count(), 1);
    ASSERT_NE(Log(), nullptr);
    EXPECT_EQ(RectOf(*Log()), (std::vector<qint32>{15, 0, 200, 200}));
    EXPECT_EQ(Log()->GetBasic()->AnchorType(), at_Center);
    // Preparing only lays out the page; a borehole is loaded by the init.
    EXPECT_EQ(PreviewObject(), nullptr);
}

TEST_F(LayerPreview, TheLogShowsARuntimeCopyThatTakesTheEditedLayerTwoUnitsHigh)
{
    GraphicOperations(*Doc).LayerPreview_Prepare();
    // Without a loaded object a change only recalculates.
    GraphicOperations(*Doc).LayerPreview_Change(*Source, QStringLiteral("LAY"), QStringLiteral("LAY"),
                                                nullptr, 1, 2);
    EXPECT_EQ(PreviewObject(), nullptr);
    EXPECT_FALSE(ProcessingTokenHeld());

    // No template layout in reach: the log is set up without one.
    GraphicOperations(*Doc).LayerPreview_Init(*Source, QStringLiteral("LAY"), 3);
    TYClass_SObjectFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    // With automatic scaling off and the scale at 100, page height converts to depth at a fixed
    // rate: 200 units become the 2.00 expected further down.
    EXPECT_FALSE(frame->FrameParams()->ScaleParams()->AutoScale());
    EXPECT_EQ(frame->FrameParams()->ScaleParams()->Scale(), 100u);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Data);
    // Fetched once and read again after the change below, so the test also relies on the change
    // updating this log in place. The same goes for the object pointer.
    TYClass_Log* params = Log()->LogParams();
    EXPECT_EQ(params->LogDataSource()->DataSource(), QStringLiteral("LAY"));
    // The init's last argument arrives here. The change below passes 2 instead, so a value left
    // over from the init would show.
    EXPECT_EQ(params->LogText()->LogTextOptions()->TextTRC(), 3);
    TYClass_QuarvoObject* object = PreviewObject();
    ASSERT_NE(object, nullptr);
    // A different object with the same project and object ID: the preview edits its own copy and
    // never the caller's borehole.
    EXPECT_NE(object, Source.get());
    EXPECT_EQ(object->ProjectID(), QStringLiteral("ABC123"));
    EXPECT_EQ(object->ObjectID(), 42);

    // Row 1 is the source's second layer, at depth 4.0. It becomes the copy's only row, and its
    // depth is replaced by the one that fills the page.
    GraphicOperations(*Doc).LayerPreview_Change(*Source, QStringLiteral("LAY"), QStringLiteral("LAY"),
                                                nullptr, 1, 2);
    EXPECT_FALSE(ProcessingTokenHeld());
    EXPECT_EQ(params->LogText()->LogTextOptions()->TextTRC(), 2);
    const TYClass_Table* lay = object->TABLES_FindTable(QStringLiteral("LAY"));
    ASSERT_NE(lay, nullptr);
    ASSERT_EQ(lay->GetRecordCount(), 1);
    EXPECT_EQ(Value(lay->GetRecord(0), *lay, "DEPTH"), QStringLiteral("2.00")) << "(202 - 2) / 100";
    EXPECT_EQ(Source->TABLES_FindTable(QStringLiteral("LAY"))->GetRecordCount(), 2) << "the source stays";
}

// The template layout of the system library folder lends its log named
// after the draw table (any case); another table, or a file that does not
// load, leaves the log set up without template.
TEST_F(LayerPreview, TheTemplatesLogOfTheDrawTableStylesTheColumn)
{
    ConfigTest::TempTree tree;
    tree.MakeFolder(QStringLiteral("SYSLIB"));
    ASSERT_NE(CreateQuarvoConfig(tree.Path(QString())), nullptr);
    // A guard object, so the configuration is also freed when an assertion leaves the test early.
    // Being declared after the tree, it is destroyed before it, while the folder still exists.
    struct TFreeConfig {
        ~TFreeConfig() { FreeQuarvoConfig(); }
    } freeConfig;
    QuarvoConfig()->ConfigSystem()->SetSyslibFolder(tree.Path(QStringLiteral("SYSLIB")));
    {
        // The layout lives only in this block. What the init finds later can come only from the
        // saved file.
        QuarvoPtr<TYClass_Graphic> layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        layout->SetIsLayout(true);
        auto* frame = static_cast<TYClass_SObjectFrame*>(
            layout->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>());
        // The wanted log is second and in lower case, so taking the first log or comparing
        // case-sensitively would fail. DIN marks the wrong log, SEP the right one, and the
        // standard Klartext means no template was applied.
        for (const auto& [name, text] :
             {std::pair{"OTHER", TWB_WhatText::DIN}, std::pair{"lay", TWB_WhatText::SEP}}) {
            auto* log =
                static_cast<TYClass_DrawLog*>(frame->GroupObjects()->AddClassToCollection<TYClass_DrawLog>());
            log->GetBasic()->SetElementName(QString::fromLatin1(name));
            log->LogParams()->LogText()->LogTextMacro()->SetTextType(text);
        }
        // The init is given no path; it reaches this file through the system library folder set in
        // the configuration above.
        layout->SaveToFile(tree.Path(QStringLiteral("SYSLIB/LayerPreview.ylo")));
    }
    GraphicOperations(*Doc).LayerPreview_Prepare();
    // Walks to the log anew at each call, so it stays valid even if an init replaces the log or
    // its parameters.
    const auto textType = [&] { return Log()->LogParams()->LogText()->LogTextMacro()->TextType(); };
    GraphicOperations(*Doc).LayerPreview_Init(*Source, QStringLiteral("LAY"), 1);
    EXPECT_EQ(textType(), TWB_WhatText::SEP);
    // Neither log in the template is named SMP. The SEP taken over by the previous init must
    // therefore be reset, not kept.
    GraphicOperations(*Doc).LayerPreview_Init(*Source, QStringLiteral("SMP"), 1);
    EXPECT_EQ(textType(), TWB_WhatText::Klartext) << "no template: the standard text";
    EXPECT_EQ(Log()->LogParams()->LogDataSource()->DataSource(), QStringLiteral("SMP"));

    QFile broken(tree.Path(QStringLiteral("SYSLIB/LayerPreview.ylo")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("no layout");
    // Closing writes the buffered text out, so the next init reads the broken content and not an
    // empty file.
    broken.close();
    // LAY matched a template log before, so falling back to Klartext now can only come from the
    // file failing to load. It also shows that the earlier template is not reused.
    EXPECT_NO_THROW(GraphicOperations(*Doc).LayerPreview_Init(*Source, QStringLiteral("LAY"), 1));
    EXPECT_EQ(textType(), TWB_WhatText::Klartext);
    EXPECT_NE(PreviewObject(), nullptr);
}

// The edited layer drawn into the preview's bitmap (one pixel a page unit,
// printer colours): it fills the column from the page's top to the bottom
// of its layer height in its soil's colour, left of the column the
// background stays; on a page twice as high the column grows with it. In
// preview language 0 the codes' default definitions draw; in translation
// type 1 the codes' definitions of that type (also where the library holds
// no sign table of the type, the colours are the codes' own), and a
// dictionary without definitions of the type gives the layer no sign, so
// the column stays unfilled.
TEST_F(LayerPreview, TheEditedLayerFillsTheColumnInItsSoilsColour)
{
    constexpr TWinColor kTopsoil = 0x2F4F6B, kSand = 0x66E0FF;
    TYClass_TableStructure* structure = Defs->FindDefinitionsCoreStructure(QStringLiteral("LAY"));
    ASSERT_NE(structure, nullptr);
    SetDictionary(*structure, "SOIL", "PET", 1);
    // The codes Mu and S are the values the SOIL column holds in the rows below; that match leads
    // from a layer to its colour.
    TYClass_Dictionary& soils =
        AddDictionary("PET", {{"Mu", "topsoil", "Mu", 10, 1}, {"S", "sand", "S", 10, 2}});
    // The two colours differ from each other, from the background and from the unfilled white, so
    // a sampled pixel tells which row was drawn.
    Code(soils, "Mu")->DefaultCodeDef()->Sign()->SetBackColor(kTopsoil);
    Code(soils, "S")->DefaultCodeDef()->Sign()->SetBackColor(kSand);
    // A borehole of topsoil to 1.5 m and sand to 4 m.
    Source = NewObject("BOH", "ABC123", 42);
    TYClass_Table* lay = Source->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*lay, {{"DEPTH", "1.5"}, {"SOIL", "Mu"}});
    Row(*lay, {{"DEPTH", "4.0"}, {"SOIL", "S"}});

    // The program's object graphics make the frame's layer pictures, and
    // the sign library fills them.
    InstallQuarvoObjectGraphics();
    QTemporaryDir libraries;
    ASSERT_TRUE(libraries.isValid());
    DrawLogTest::WriteLogLibraries(libraries.path());
    // The preparation hook and the factory are set outside the document and would carry over into
    // other tests. The destructor resets them on an early exit too, and runs before the library
    // folder is removed.
    struct TUninstall {
        ~TUninstall()
        {
            FreeQuarvoSymReg();
            FreeQuarvoSgnReg();
            SetQuarvoObjectGraphicPreparation(nullptr);
            TYClass_GraphicGroup::SetObjectGraphicsFactory({});
        }
    } uninstall;
    GraphicOperations(*Doc).LayerPreview_Prepare();
    // A point outside the image gives an invalid colour, whose name is #000000. No expected colour
    // has that name, so a bad coordinate fails the comparison.
    const auto colourAt = [](const QImage& Image, int X, int Y) {
        return Image.valid(X, Y) ? QColor(Image.pixel(X, Y)) : QColor();
    };
    const auto colour = [](TWinColor C) { return QColor(WinRed(C), WinGreen(C), WinBlue(C)); };
    // The fill of a type the dictionary does not define: none.
    constexpr TWinColor kUnfilled = 0xFFFFFF;
    // The cases run in order on one document, so each inherits the page height of the one before.
    // The unfilled case asks for language 1 while the dictionary is still at 0, before any case
    // has switched it to 1.
    const struct {
        quint8 Language;
        quint16 DictionaryLanguage;
        int Row;
        TWinColor Fill;
        qint32 PageHeight;
    } cases[] = {{0, 0, 0, kTopsoil, 202},  {0, 0, 1, kSand, 202},    {0, 0, 0, kTopsoil, 404},
                 {1, 0, 0, kUnfilled, 202}, {1, 1, 0, kTopsoil, 202}, {1, 1, 1, kSand, 202}};
    for (const auto& c : cases) {
        // The language is cast to int because a quint8 would be streamed as a character.
        SCOPED_TRACE(testing::Message()
                     << "language " << int(c.Language) << " of dictionary language " << c.DictionaryLanguage
                     << ", row " << c.Row << ", page " << c.PageHeight);
        soils.ChangeDefaultLanguage(c.DictionaryLanguage);
        GraphicOperations(*Doc).LayerPreview_Init(*Source, QStringLiteral("LAY"), c.Language);
        // The page is resized before the change, which derives the layer's depth from the current
        // height. By the rule above, 404 units give (404 - 2) / 100 = 4.02. The case after it sets
        // the page back to 202.
        if (Doc->GetPageSizeY() != c.PageHeight)
            GraphicEditing(*Doc).SetNewPage(Doc->GetPageSizeX(), c.PageHeight);
        GraphicOperations(*Doc).LayerPreview_Change(*Source, QStringLiteral("LAY"), QStringLiteral("LAY"),
                                                    nullptr, c.Row, c.Language);
        // Width 200 and the case's height equal the page size, so the sample points below can be
        // given directly in page units.
        const std::unique_ptr<QImage> bitmap =
            Doc->CreateBitmap(Doc->GetFullPageRect(), 200, c.PageHeight, 5, 1, false, YLDT_Printer);
        ASSERT_NE(bitmap, nullptr);
        // The column stands from x 15 over 100 units; the layer reaches
        // (page height - 2) units down.
        const qint32 columnX = Log()->GetBasic()->BeginPX() + 50;
        // Makes sure the column was really placed, and that its sample lies clear of the
        // background sample at x 5.
        ASSERT_GT(columnX, 20);
        const qint32 bottom = c.PageHeight - 2;
        // Near the top, in the middle and near the bottom: 5, 100 and 195 on the page of 202, and
        // 5, 201 and 397 on the page of 404. The last lies beyond the smaller page, so it passes
        // only if the column grew.
        for (const qint32 y : {5, bottom / 2, bottom - 5}) {
            SCOPED_TRACE(y);
            EXPECT_EQ(colourAt(*bitmap, columnX, y).name(), colour(c.Fill).name());
        }
        // The background is one step below pure white, so this also tells a painted background
        // from a bitmap left white.
        EXPECT_EQ(colourAt(*bitmap, 5, bottom / 2).name(), colour(kPreviewBackgroundColour).name());
    }
}

}  // namespace
