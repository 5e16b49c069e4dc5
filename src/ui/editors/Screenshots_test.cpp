// Pictures of the mask editor for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_editors_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run. Both pages of
// a layer mask with every kind of control, in edit mode, side by side; the
// same mask enlarged.
#include "data/tables/TablesTestSupport.h"
#include "ui/editors/MaskEditorTestSupport.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QDir>
#include <QPainter>
#include <QScreen>

namespace {

using namespace MaskEditorTest;

// Holds what both picture tests share. A test first calls BuildMask, then OpenEditor, then
// SaveBothPages: the mask and its records must exist before the editor opens, and the pictures are
// taken from the open host window.
class Screenshots : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp before the base SetUp has run. GoogleTest then leaves out
        // the test body but still calls TearDown, so TearDown also runs when no mask was set up.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        MaskEditorFixture::SetUp();
        // The pages below the tabs are 215 high.
        Masks.Mask->SetHeight(240);
        // With a code search installed the coded field shows its button.
        TQuarvoDictionaryDialogs hooks;
        // The search returns false and leaves its arguments alone, since the pictures only need
        // the hook to be there.
        hooks.QueryDictionaryCode = [](IQuarvoDictionary*, TDictionaryQueryHelper&) { return false; };
        SetQuarvoDictionaryDialogs(hooks);
    }
    void TearDown() override
    {
        // The hooks are installed through a free function and not kept in the fixture, so empty
        // ones are put back here; otherwise the lambda would stay installed for later tests.
        SetQuarvoDictionaryDialogs({});
        MaskEditorFixture::TearDown();
    }
    // Sets up the dictionary and the layer fields, then the two pages, then two records. The
    // lowest items end at 195 (175 + 20) on the first page and at 186 (96 + 90) on the second,
    // inside the 215 of a page; keep new items within that height.
    void BuildMask()
    {
        AddDictionary("SOILS", {{"S", "sand"}, {"G", "gravel"}, {"U", "silt"}, {"T", "clay"}});
        TYClass_TableStructure* layers = Layers()->GetTableStructure();
        // SOIL and CODE share one dictionary but get different input types, so that both ways of
        // entering a code are in the picture.
        SetDictionary(*layers, "SOIL", "SOILS", 0);
        Field(*layers, "SOIL")->SetDictionaryInputType(TVQK_Single);
        SetDictionary(*layers, "CODE", "SOILS", 0);
        Field(*layers, "CODE")->SetDictionaryInputType(TVKK_NoEditC);
        TYClass_MaskPage* layer = Masks.Page(QStringLiteral("Layer"));
        Masks.Bevel(layer, ItemRect(5, 5, 390, 130));
        Masks.Label(layer, QStringLiteral("Depth to [$%U$]"), ItemRect(10, 12, 100, 20), false, "DEPTH");
        TYClass_MaskItem_EditValidFloat* depth =
            TMaskBuilder::Edit(layer, "DEPTH", VRealV, ItemRect(120, 12, 80, 20))->EditValidFloat();
        // Four digits before and two after the decimal point leave room for the 3.75 of the record
        // shown.
        depth->SetMaxPreDecimals(4);
        depth->SetMaxDecimals(2);
        Masks.Label(layer, QStringLiteral("Soil"), ItemRect(10, 40, 100, 20));
        TMaskBuilder::Edit(layer, "SOIL", VDictV, ItemRect(120, 40, 160, 20));
        Masks.Label(layer, QStringLiteral("Main component"), ItemRect(10, 68, 100, 20));
        TMaskBuilder::Edit(layer, "CODE", VDictComboV, ItemRect(120, 68, 160, 20));
        // The doubled backslash is a single one in the text, the line break of a mask label. Two
        // lines at the default line height of 13 need 26, hence an item 30 high where the others
        // have 20.
        Masks.Label(layer, QStringLiteral("Sampled\\on"), ItemRect(10, 96, 100, 30));
        TMaskBuilder::Edit(layer, "DATUM", VPxPV, ItemRect(120, 100, 90, 20));
        Masks.Label(layer, QStringLiteral("Layer no."), ItemRect(230, 100, 60, 20));
        Masks.Label(layer, QStringLiteral("$RecIdx$"), ItemRect(300, 100, 40, 20), true)->SetBorder(2);
        Masks.Label(layer, QStringLiteral("Moisture"), ItemRect(10, 145, 100, 20))->SetBorder(1);
        Masks.Radio(layer, 1, QStringLiteral("dry"), ItemRect(120, 145, 60, 20), true);
        Masks.Radio(layer, 2, QStringLiteral("moist"), ItemRect(180, 145, 60, 20), false);
        Masks.Radio(layer, 3, QStringLiteral("wet"), ItemRect(240, 145, 60, 20), false);
        Masks.Button(layer, 1, QStringLiteral("Describe"), ItemRect(310, 145, 80, 20));
        // The name is meant to match no field of the table, which brings the raised frame for a
        // missing field into the picture.
        TMaskBuilder::Edit(layer, "NOSUCHFIELD", VNoV, ItemRect(120, 175, 160, 20));
        Masks.Label(layer, QStringLiteral("(field missing)"), ItemRect(290, 175, 100, 20));

        TYClass_MaskPage* more = Masks.Page(QStringLiteral("Description"));
        Masks.Label(more, QStringLiteral("Soil"), ItemRect(10, 12, 100, 20));
        TMaskBuilder::Edit(more, "SOIL", VNoV, ItemRect(120, 12, 160, 20));
        Masks.Label(more, QStringLiteral("Sample no."), ItemRect(10, 40, 100, 20));
        // The AB1234 of the full record fits this format: two letters, then four digits.
        TMaskBuilder::Edit(more, "PRJ_ID", VPxPV, ItemRect(120, 40, 80, 20))
            ->EditValidFormat()
            ->SetFormat(QStringLiteral("LL0000;1;_"));
        Masks.Label(more, QStringLiteral("Count"), ItemRect(10, 68, 100, 20));
        TMaskBuilder::Edit(more, "LOCID", VRangeV, ItemRect(120, 68, 60, 20));
        Masks.Label(more, QStringLiteral("Note"), ItemRect(10, 96, 100, 20));
        TMaskBuilder::Edit(more, "NOTE", VNoV, ItemRect(120, 96, 270, 90))->SetMultiline(true);
        // The order of the two records matters: SaveBothPages shows index 1, which is the full row
        // added after this one.
        AddLayer("1.20", "G");
        Row(*Layers(), {{"PRJ_ID", "AB1234"},
                        {"LOCID", "42"},
                        {"DEPTH", "3.75"},
                        {"SOIL", "S"},
                        {"CODE", "U"},
                        {"DATUM", "14.05.2024"},
                        {"NOTE", "Fine to medium sand, some silt, grey-brown; water at 3.1 m."}});
    }
    // Both pages, side by side, from the screen.
    void SaveBothPages(const QString& AName)
    {
        Editor->SetCurrentRecordIndex(1);
        Editor->ShowData(true);
        // The host is 40 larger each way, so the editor gets a margin of 20 at the left, right and
        // top.
        Host->resize(Editor->width() + 40, Editor->height() + 40);
        int v = 0, h = 0;
        Editor->DoResize(Host->width(), Host->height(), v, h);
        Host->show();
        // The pictures are copied from the screen, so the window must really be exposed before the
        // first grab.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Host.get()));
        QImage pages[2];
        for (int p = 0; p < 2; ++p) {
            Editor->SwitchToMask(p, true);
            // Gives the switched page time to be painted; a grab made at once could still show the
            // page before.
            QTest::qWait(200);
            const QRect g = Host->frameGeometry();
            pages[p] = Host->screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
            ASSERT_FALSE(pages[p].isNull());
        }
        // The higher page sets the height, so neither is cut off, and a white gap of 10 parts
        // them: with pages 600 wide the picture is 1210 wide and the second page starts at 610.
        QImage both(pages[0].width() + pages[1].width() + 10, std::max(pages[0].height(), pages[1].height()),
                    QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawImage(0, 0, pages[0]);
        painter.drawImage(pages[0].width() + 10, 0, pages[1]);
        painter.end();
        // Saving does not create folders, so the path is made first; mkpath also succeeds when it
        // exists.
        QDir().mkpath(WidgetTest::ScreenshotFolder());
        ASSERT_TRUE(both.save(QDir(WidgetTest::ScreenshotFolder()).filePath(AName + QStringLiteral(".png"))));
    }
};

TEST_F(Screenshots, MaskEditor)
{
    // Lives to the end of the test body, so the mask is built, opened and photographed while the
    // catalogue is in place.
    TablesTest::ScopedUnitCatalogue catalogue;
    BuildMask();
    OpenEditor();
    Host->setWindowTitle(QStringLiteral("Layer mask"));
    SaveBothPages(QStringLiteral("mask-editor"));
}

TEST_F(Screenshots, MaskEditorEnlarged)
{
    TablesTest::ScopedUnitCatalogue catalogue;
    BuildMask();
    // Scaling is allowed for this mask and the enlarged display, a static setting of the class, is
    // switched on, both before the editor opens. With the factor 1.25 an item at 120 moves to 150
    // and a width of 100 becomes 125.
    Masks.Mask->SetCanScale(true);
    TYClass_Mask::SetDisplayEnlarged(true);
    OpenEditor();
    Host->setWindowTitle(QStringLiteral("Layer mask, enlarged"));
    SaveBothPages(QStringLiteral("mask-editor-enlarged"));
}

}  // namespace
