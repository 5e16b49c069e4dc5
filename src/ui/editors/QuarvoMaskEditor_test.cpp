// The mask editor's construction: the layout of the items as pure geometry,
// one control per validation type, the static items with their names, the
// enlarged display, the size in the host, the picture of a page, and the
// single-record editor's hold on its record.
#include "ui/editors/QuarvoMaskEditor.h"

#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/editors/MaskEditorTestSupport.h"
#include "ui/editors/QuarvoMaskGeometry.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <tuple>

#include <gtest/gtest.h>

using namespace MaskEditorTest;

namespace {

// ---- Geometry as pure functions ------------------------------------------------------------------

TEST(MaskGeometry, LineHeightIsTheEmHeightRoundedHalfToEvenPlusTwo)
{
    // One row is one font size at one resolution. Expected is a whole pixel height, so a change in
    // the rounding shows up as a difference of one.
    struct TCase {
        int Points;
        double Dpi;
        int Expected;
    };
    // 9 pt at 100 dpi is 12.5 and goes down to 12, 9 pt at 140 dpi is 17.5 and goes up to 18; with
    // the 2 added that is 14 and 20. Rounding halves away from zero would give 15 for the first,
    // so these two rows hold the rule.
    for (const TCase& c :
         {TCase{8, 96, 13}, TCase{10, 96, 15}, TCase{8, 120, 15}, TCase{9, 100, 14}, TCase{9, 140, 20}})
        EXPECT_EQ(MaskLineHeight(c.Points, c.Dpi), c.Expected) << c.Points << " pt at " << c.Dpi;
}

TEST(MaskGeometry, ItemRectanglesAtNormalAndEnlargedSizeAndOnAScaledScreen)
{
    // The line heights fit their font and screen: 8 pt at 96 dpi gives 13, 10 pt at 96 dpi gives
    // 15, and 8 pt at 144 dpi, which is the scale of 1.5, gives 16 + 2 = 18. The rectangle
    // functions take these numbers as given.
    const TMaskGeometry normal{false, 1.0, 13};
    const TMaskGeometry enlarged{true, 1.0, 15};
    const TMaskGeometry hidpi{false, 1.5, 18};
    const QRect item(10, 10, 90, 20);
    struct TCase {
        const char* Name;
        QRect Actual;
        QRect Expected;
    };
    const TCase cases[] = {
        // A label with a line break is two lines high, centred (truncating div).
        {"two-line label", MaskLabelRect(normal, item, false, true), QRect(12, 7, 87, 26)},
        {"one-line label", MaskLabelRect(normal, item, false, false), QRect(12, 13, 87, 13)},
        {"variable label", MaskLabelRect(normal, item, true, false), QRect(12, 13, 87, 20)},
        // (19 - 26) div 2 is -3, not -4.
        {"odd overhang", MaskLabelRect(normal, QRect(10, 10, 90, 19), false, true), QRect(12, 7, 87, 26)},
        // Enlarged: (12, 5, 87, 30) × 1.25 = (15, 6.25, 108.75, 37.5), then 2 up and 4 taller.
        {"enlarged label", MaskLabelRect(enlarged, item, false, true), QRect(15, 4, 109, 42)},
        // 12.5 and 112.5 round to the even neighbour.
        {"enlarged edit", MaskScaledRect(enlarged, item), QRect(12, 12, 112, 25)},
        {"radio", MaskRadioRect(normal, item), QRect(12, 13, 87, 13)},
        {"button", MaskButtonRect(normal, item), QRect(10, 12, 90, 19)},
        {"missing field", MaskMissingFieldRect(normal, item), QRect(10, 9, 90, 22)},
        {"screen scale 1.5", MaskScaledRect(hidpi, QRect(11, 10, 90, 21)), QRect(16, 15, 135, 32)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Actual, c.Expected) << c.Name;
}

TEST(MaskGeometry, ContentSizeAndPlaceInTheHost)
{
    // Without a mask the two display sizes are not looked at; the fixed 506 by 282 is scaled
    // instead.
    const QSize none = MaskContentSize(false, 0, 0, 1.0);
    EXPECT_EQ(none, QSize(506, 282));
    // (800 - 506) div 2 is 147. The top is not centred: it is a fixed 20 as soon as the host is
    // higher than the content.
    EXPECT_EQ(MaskEditorPosition(none, QSize(800, 600)), QPoint(147, 20));
    EXPECT_EQ(MaskEditorPosition(none, QSize(400, 200)), QPoint(0, 0));
    EXPECT_EQ(MaskEditorPosition(none, QSize(506, 600)), QPoint(0, 20)) << "only a larger host centres";
    // Only the height gets the extra pixel, 200 + 1; the width stays as the mask gives it.
    EXPECT_EQ(MaskContentSize(true, 400, 200, 1.0), QSize(400, 201));
    EXPECT_EQ(MaskContentSize(false, 0, 0, 1.25), QSize(632, 352)) << "632.5 rounds to even";
}

// ---- The editor's controls ------------------------------------------------------------------------

// One record of a run-time table with a field for every control kind.
class MaskEditorBuild : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        MaskEditorFixture::SetUp();
        Table = TY_Quarvo::CreateRuntime<TYClass_Table>();
        TYClass_TableStructure* s = Table->GetTableStructure();
        s->GetDescription()->SetTab_Desc(QStringLiteral("ATTR"));
        // TEXT must stay the first field, because SetUp and the tests address it as value 0. The
        // lengths pass through quint8, so one above 255 would wrap round; the 200 of MEMO still
        // fits.
        for (const auto& [name, type, length] :
             {std::tuple{"TEXT", "C", 20}, std::tuple{"MEMO", "C", 200}, std::tuple{"DATUM", "D", 10},
              std::tuple{"PLZ", "C", 5}, std::tuple{"COUNT", "N", 5}, std::tuple{"SHORT", "C", 8},
              std::tuple{"LEVEL", "N", 10}, std::tuple{"CODE", "C", 20}, std::tuple{"FIXED", "C", 20},
              std::tuple{"LIST", "C", 20}, std::tuple{"LONGTEXT", "M", 10}})
            s->GetFieldDefs()->AddField(QString::fromLatin1(name), QString::fromLatin1(type), quint8(length),
                                        0);
        s->GetFieldDefs()->FindFieldDef(QStringLiteral("LEVEL"))->SetField_Dec(3);
        Record = Table->AppendRecord();
        // No other value is written here. The test of the record's return to its table relies on
        // that when it expects a value count of 1.
        Record->SetValue(0, QStringLiteral("kept"));
    }
    // Hands the mask, the record and its table's structure straight to the factory. The items must
    // be on their page before this call, since the tests look for the controls as soon as it
    // returns.
    TQuarvoMaskEditor* OpenSingle(bool AllowEdit = true)
    {
        // The old editor goes before the old host: a Qt parent deletes its children, and Editor
        // would be left holding a widget that is already gone.
        Editor.reset();
        Host = std::make_unique<QWidget>();
        Host->resize(600, 400);
        Editor.reset(TQuarvoMaskEditor::CreateQuarvoPanelDS(Host.get(), false, AllowEdit, Masks.Mask.get(),
                                                            QStringLiteral("ATTR"), Record,
                                                            Table->GetTableStructure()));
        return Editor.get();
    }

    QuarvoPtr<TYClass_Table> Table;
    TYClass_Record* Record = nullptr;
};

// The field's type counts beside the validation type: VPxPV gives a date edit on the D field DATUM
// but a mask edit on the C field PLZ. Likewise VNoV gives a one-line edit for TEXT and, through
// SetMultiline, a memo for MEMO.
TEST_F(MaskEditorBuild, EveryValidationTypeGetsItsControl)
{
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("All"));
    int top = 0;
    // The step is added before the value is used, so the eleven rows start at 25, 50 and so on to
    // 275. Items 20 high leave 5 between them and do not overlap.
    const auto next = [&top] { return ItemRect(10, top += 25, 120, 20); };
    TMaskBuilder::Edit(page, "TEXT", VNoV, next());
    TMaskBuilder::Edit(page, "MEMO", VNoV, next())->SetMultiline(true);
    TMaskBuilder::Edit(page, "DATUM", VPxPV, next())
        ->EditValidFormat()
        ->SetFormat(QStringLiteral("!99/99/0000;1;_"));
    TMaskBuilder::Edit(page, "PLZ", VPxPV, next())->EditValidFormat()->SetFormat(QStringLiteral("00000;1;_"));
    TMaskBuilder::Edit(page, "COUNT", VRangeV, next());
    TMaskBuilder::Edit(page, "SHORT", VStrLV, next());
    TYClass_MaskItem_EditValidFloat* level =
        TMaskBuilder::Edit(page, "LEVEL", VRealV, next())->EditValidFloat();
    // The item's 3 decimals agree with the 3 that SetUp gives the field LEVEL, so the numeric edit
    // is expected to have 3 whichever of the two it takes.
    level->SetMaxPreDecimals(6);
    level->SetMaxDecimals(3);
    TMaskBuilder::Edit(page, "CODE", VDictV, next());
    // The same validation type as CODE; only the disabled state differs, and it alone turns the
    // button edit into a plain one.
    TMaskBuilder::Edit(page, "FIXED", VDictV, next())->SetEnabled(false);
    TMaskBuilder::Edit(page, "LIST", VDictComboV, next());
    TMaskBuilder::Edit(page, "LONGTEXT", VMemoV, next());
    OpenSingle();

    const auto control = [&](const char* field) { return ControlOf(field); };
    EXPECT_EQ(qobject_cast<TQuarvoPxTextEdit*>(control("TEXT"))->maxLength(), 20);
    auto* memo = qobject_cast<TQuarvoMemo*>(control("MEMO"));
    // ASSERT and not EXPECT, because the next lines go through the pointer and a failed EXPECT
    // would carry on with null.
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(memo->WantTab()) << "Tab leaves the memo";
    auto* date = qobject_cast<TQuarvoDateEdit*>(control("DATUM"));
    ASSERT_NE(date, nullptr) << "a picture item on a date field is a date edit";
    EXPECT_TRUE(date->DropDownButton()->isHidden());
    auto* picture = qobject_cast<TQuarvoCxMaskEdit*>(control("PLZ"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->EditMask(), QStringLiteral("00000;1;_"));
    EXPECT_NE(qobject_cast<TQuarvoNumericEdit*>(control("COUNT")), nullptr);
    EXPECT_EQ(qobject_cast<TQuarvoNumericEdit*>(control("COUNT"))->Decimals(), 0);
    EXPECT_NE(qobject_cast<TQuarvoPxTextEdit*>(control("SHORT")), nullptr);
    auto* levelEdit = qobject_cast<TQuarvoNumericEdit*>(control("LEVEL"));
    ASSERT_NE(levelEdit, nullptr);
    EXPECT_EQ(levelEdit->Decimals(), 3);
    EXPECT_NE(qobject_cast<TQuarvoPxButtonEdit*>(control("CODE")), nullptr);
    // A disabled coded item is a plain edit, never editable.
    QWidget* fixed = control("FIXED");
    EXPECT_EQ(qobject_cast<TQuarvoButtonEdit*>(fixed), nullptr);
    EXPECT_NE(qobject_cast<TQuarvoPxTextEdit*>(fixed), nullptr);
    EXPECT_FALSE(fixed->isEnabled());
    EXPECT_TRUE(control("TEXT")->isEnabled());
    EXPECT_NE(qobject_cast<TQuarvoPxComboBox*>(control("LIST")), nullptr);
    // VMemoV and later: no control and no frame.
    EXPECT_EQ(control("LONGTEXT"), nullptr);
    // The search stops at direct children, so frames inside a control do not count. A QLabel is a
    // QFrame too, which is why this page must have no labels for the count to be 1.
    EXPECT_EQ(Editor->widget(0)->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly).size(), 1)
        << "only the memo is a frame";
    // The record is shown; each control names its item.
    EXPECT_EQ(qobject_cast<QLineEdit*>(control("TEXT"))->text(), QStringLiteral("kept"));
    EXPECT_EQ(Editor->ItemOfControl(control("LEVEL"))->FieldName(), QStringLiteral("LEVEL"));
    // Eleven items went onto the page and ten of them got a control. Whoever adds a row to this
    // page has to look at both counts again.
    EXPECT_EQ(Masks.Mask->MaskPages()->Page(0)->EditCount, 10);
    EXPECT_EQ(Masks.Mask->MaskPages()->Page(0)->MemoCount, 1);
}

TEST_F(MaskEditorBuild, StaticItemsTakeTheirNamesAndPlaces)
{
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Static"));
    TMaskBuilder::Bevel(page, ItemRect(5, 5, 300, 150));
    // The text holds a single backslash, doubled only for C++. It marks the line break: the label
    // shows a newline in its place and becomes two lines high.
    TMaskBuilder::Label(page, QStringLiteral("Tiefe\\[m]"), ItemRect(10, 10, 90, 20));
    TMaskBuilder::Label(page, QStringLiteral("A long text that wraps"), ItemRect(10, 40, 90, 40), true)
        ->SetBorder(1);
    TMaskBuilder::Radio(page, 7, QStringLiteral("Yes"), ItemRect(10, 90, 90, 20), true);
    TMaskBuilder::Button(page, 12, QStringLiteral("Compute"), ItemRect(120, 90, 90, 20));
    // No field of the table has this name, so the item gets a raised box in place of a control.
    TMaskBuilder::Edit(page, "MISSING", VNoV, ItemRect(120, 10, 80, 20));
    OpenSingle(false);
    ASSERT_DOUBLE_EQ(Editor->Geometry().ScreenScale, 1.0) << "the rectangles below are at 96 dpi";
    EXPECT_EQ(Editor->Geometry().LineHeight, 13);
    QWidget* sheet = Editor->widget(0);
    // The number in a label's name is the item's place on the page, counted from 0 over items of
    // other kinds as well: the bevel takes 0, so the first label is L01S. Radios and buttons carry
    // the number given to them, 7 and 12.
    auto* twoLines = sheet->findChild<QLabel*>(QStringLiteral("L01S"));
    ASSERT_NE(twoLines, nullptr);
    EXPECT_EQ(twoLines->geometry(), QRect(12, 7, 87, 26));
    EXPECT_EQ(twoLines->text(), QStringLiteral("Tiefe\n[m]"));
    EXPECT_FALSE(twoLines->wordWrap());
    EXPECT_EQ(twoLines->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(twoLines->font().pointSize(), 8);
    // font() returns just what was asked for, while QFontInfo tells which font Qt really found.
    // That can be checked only on a machine where the file is installed.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        EXPECT_EQ(QFontInfo(twoLines->font()).family(), QStringLiteral("Tahoma"))
            << "the font the masks were made for";
    auto* wrapped = sheet->findChild<QLabel*>(QStringLiteral("L02S"));
    ASSERT_NE(wrapped, nullptr);
    // Variable text starts 3 below the item's top, 40 + 3, and keeps the item's own height of 40
    // without any centring.
    EXPECT_EQ(wrapped->geometry(), QRect(12, 43, 87, 40));
    EXPECT_TRUE(wrapped->wordWrap());
    auto* radio = sheet->findChild<QRadioButton*>(QStringLiteral("R7"));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->geometry(), QRect(12, 93, 87, 13));
    EXPECT_TRUE(radio->isChecked());
    EXPECT_FALSE(radio->isEnabled()) << "not in edit mode";
    auto* button = sheet->findChild<QPushButton*>(QStringLiteral("B12"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(120, 92, 90, 19));
    EXPECT_EQ(TQuarvoMaskEditorRules::ButtonNumber(*button), 12);
    EXPECT_FALSE(button->isEnabled());
    // The frames: the bevel, the label's border, and the missing field's raised box.
    QStringList frames;
    // Labels derive from QFrame and would turn up here as well, so they are left out. The border
    // of the wrapped label still appears, because it is a frame of its own with the item's full
    // rectangle.
    for (const QFrame* f : sheet->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const QLabel*>(f))
            frames << QStringLiteral("%1,%2,%3,%4 %5 %6")
                          .arg(f->x())
                          .arg(f->y())
                          .arg(f->width())
                          .arg(f->height())
                          .arg(int(f->frameShape()))
                          .arg(int(f->frameShadow()));
    // Both lists are sorted as text, so the comparison does not depend on the order in which the
    // frames were created.
    frames.sort();
    const QString box = QString::number(int(QFrame::Box)), panel = QString::number(int(QFrame::Panel));
    const QString raised = QString::number(int(QFrame::Raised)),
                  sunken = QString::number(int(QFrame::Sunken));
    QStringList expected{QStringLiteral("5,5,300,150 ") + box + QLatin1Char(' ') + sunken,
                         QStringLiteral("10,40,90,40 ") + panel + QLatin1Char(' ') + sunken,
                         QStringLiteral("120,9,80,22 ") + box + QLatin1Char(' ') + raised};
    expected.sort();
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(ControlOf("MISSING"), nullptr);
}

TEST_F(MaskEditorBuild, AnEnlargedMaskHasTenPointFontsAndScaledRectangles)
{
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Big"));
    TMaskBuilder::Label(page, QStringLiteral("Tiefe\\[m]"), ItemRect(10, 10, 90, 20));
    TMaskBuilder::Edit(page, "TEXT", VNoV, ItemRect(110, 10, 90, 20));
    // The mask must allow scaling and the display must be set to enlarged; both happen before the
    // editor is built. The second is a static call and so is not tied to this one mask.
    Masks.Mask->SetCanScale(true);
    TYClass_Mask::SetDisplayEnlarged(true);
    OpenSingle();
    EXPECT_EQ(Editor->Geometry().LineHeight, 15);
    QWidget* sheet = Editor->widget(0);
    auto* label = sheet->findChild<QLabel*>(QStringLiteral("L00S"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(15, 4, 109, 42));
    EXPECT_EQ(label->font().pointSize(), 10);
    // 110 × 1.25 = 137.5 goes up to 138, while 12.5 and 112.5 go down to 12 and 112: each half
    // goes to its even neighbour.
    EXPECT_EQ(ControlOf("TEXT")->geometry(), QRect(138, 12, 112, 25));
    EXPECT_EQ(ControlOf("TEXT")->font().pointSize(), 10);
    int v = 0, h = 0;
    // The height comes back first and the width second, hence QSize(h, v). The host of 100 by 100
    // is smaller than the mask on purpose: the size reported is that of the content, 400 × 1.25
    // and 200 × 1.25 + 1.
    Editor->DoResize(100, 100, v, h);
    EXPECT_EQ(QSize(h, v), QSize(500, 251)) << "400 × 200 enlarged, and one more line";
}

TEST_F(MaskEditorFixture, WithoutAMaskTheEditorIs506By282AndSitsInItsHost)
{
    // The host is declared before the editor so that it is destroyed after it. The other way
    // round, the host would try to delete a child that lives on the stack.
    QWidget host;
    TQuarvoMaskEditor editor(&host);
    editor.Initalize(Object.get(), MSKEdLayers, true, nullptr, QStringLiteral("LAY"));
    EXPECT_EQ(editor.count(), 0);
    int v = 0, h = 0;
    editor.DoResize(800, 600, v, h);
    EXPECT_EQ(editor.geometry(), QRect(147, 20, 506, 282));
    EXPECT_EQ(QSize(h, v), QSize(506, 282));
    // A host that is too small moves the editor to the corner but does not shrink it.
    editor.DoResize(400, 200, v, h);
    EXPECT_EQ(editor.geometry(), QRect(0, 0, 506, 282));
}

// The picture of a page at 96 dpi: the text of a label stays inside its
// rectangle, and a missing field's raised frame lies where the item is.
TEST_F(MaskEditorBuild, APagePaintsItsLabelInsideItsRectangleAndTheFrameOfAMissingField)
{
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Picture"));
    TMaskBuilder::Label(page, QStringLiteral("Tiefe\\[m]"), ItemRect(10, 10, 90, 20));
    TMaskBuilder::Edit(page, "MISSING", VNoV, ItemRect(130, 40, 80, 20));
    OpenSingle();
    QWidget* sheet = Editor->widget(0);
    Host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Host.get()));
    QImage image(sheet->size(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    // A colour the page is not expected to use: any spot the sheet leaves unpainted stays magenta,
    // differs from the background and is reported as drawn outside.
    image.fill(Qt::magenta);
    sheet->render(&image);
    // Taken near the bottom right corner, so no item of this page may reach that far; otherwise
    // every comparison below would use the wrong colour.
    const QRgb background = image.pixel(sheet->width() - 2, sheet->height() - 2);
    const QRect label(12, 7, 87, 26);
    // The item (130, 40, 80, 20) with one pixel more above and below.
    const QRect frame(130, 39, 80, 22);
    int textPixels = 0;
    QRect outside;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background) continue;
            if (label.contains(x, y)) {
                ++textPixels;
            } else if (!frame.adjusted(-1, -1, 1, 1).contains(x, y)) {
                // United with a null rectangle, a pixel gives just itself, so the first stray
                // pixel starts the area and later ones widen it. It stays null only if there was
                // none.
                outside = outside.united(QRect(x, y, 1, 1));
            }
        }
    EXPECT_GT(textPixels, 30) << "the label's text is drawn";
    EXPECT_TRUE(outside.isNull()) << "drawn outside the items: " << outside.x() << "," << outside.y() << " "
                                  << outside.width() << "x" << outside.height();
    // The frame's outline: its four edges differ from the page, within a pixel.
    const auto edgeDrawn = [&](QPoint a, QPoint b) {
        int drawn = 0, total = 0;
        for (QPoint p = a; p != b; p += QPoint(a.x() == b.x() ? 0 : 1, a.y() == b.y() ? 0 : 1), ++total) {
            bool any = false;
            for (int d = -1; d <= 1 && !any; ++d) {
                const QPoint q = a.x() == b.x() ? p + QPoint(d, 0) : p + QPoint(0, d);
                any = image.pixel(q) != background;
            }
            drawn += any;
        }
        // With a equal to b nothing is walked, and the check on total keeps that from passing as a
        // drawn edge.
        return total > 0 && drawn == total;
    };
    // The corners are left out. QRect::right() is left + width - 1 = 209, so this edge covers x
    // from 131 to 208.
    EXPECT_TRUE(edgeDrawn(QPoint(frame.left() + 1, frame.top()), QPoint(frame.right(), frame.top())));
    EXPECT_TRUE(edgeDrawn(QPoint(frame.left() + 1, frame.bottom()), QPoint(frame.right(), frame.bottom())));
    EXPECT_TRUE(edgeDrawn(QPoint(frame.left(), frame.top() + 1), QPoint(frame.left(), frame.bottom())));
    EXPECT_TRUE(edgeDrawn(QPoint(frame.right(), frame.top() + 1), QPoint(frame.right(), frame.bottom())));
}

TEST_F(MaskEditorFixture, AUnitMarkInALabelShowsTheUnitOfTheUsersSystem)
{
    TablesTest::ScopedUnitCatalogue catalogue;
    const QString system = QStringLiteral("{7E0B1F52-0000-4000-8000-00000000CE11}");
    TYClass_FieldDef* depth = Field(*Layers()->GetTableStructure(), "DEPTH");
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("cm"));
    view->SetFormat(QStringLiteral("10.0"));
    // The view is tied to the unit system that is made the user's own on the next line; through
    // this match its symbol "cm" reaches the label.
    view->UnitSystems()->AddString(system);
    SetCurrentUserUnitSystem(system);
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Units"));
    TMaskBuilder::Label(page, QStringLiteral("Depth [$%U$]"), ItemRect(10, 10, 90, 20), false, "DEPTH");
    // A label whose field does not exist keeps the mark as it was written.
    TMaskBuilder::Label(page, QStringLiteral("Other [$%U$]"), ItemRect(10, 40, 90, 20), false, "NOSUCH");
    AddLayer("2.5");
    OpenEditor();
    EXPECT_EQ(Editor->widget(0)->findChild<QLabel*>(QStringLiteral("L00S"))->text(),
              QStringLiteral("Depth [cm]"));
    EXPECT_EQ(Editor->widget(0)->findChild<QLabel*>(QStringLiteral("L01S"))->text(),
              QStringLiteral("Other [$%U$]"));
    // The unit system was set by its own call and not through the scoped catalogue, so the test
    // takes it back itself.
    SetCurrentUserUnitSystem(QString());
}

TEST_F(MaskEditorBuild, TheRecordReadsThroughTheEditorWhileItLivesAndGetsItsTableBack)
{
    TMaskBuilder::Edit(Masks.Page(QStringLiteral("One")), "TEXT", VNoV, ItemRect(10, 10, 90, 20));
    // The page is fetched again by its index, so both items lie on the same page.
    TMaskBuilder::Edit(Masks.Mask->MaskPages()->Page(0), "MISSING", VNoV, ItemRect(10, 40, 90, 20));
    // Must be read before the editor opens, because opening changes it.
    TY_Quarvo* parent = Record->ParentQuarvo;
    OpenSingle();
    EXPECT_NE(Record->ParentQuarvo, parent) << "bound to the editor's copy of the structure";
    EXPECT_EQ(Editor->CurrentRecord(), Record);
    EXPECT_EQ(Editor->RecordCount(), 1);
    Editor.reset();
    EXPECT_EQ(Record->ParentQuarvo, parent);
    EXPECT_EQ(Record->GetValue(0), QStringLiteral("kept"));
    // The one value is the "kept" from SetUp; a write for MISSING would have raised the count.
    EXPECT_EQ(Record->GetValueCount(), 1) << "the missing field was never written";
}

TEST_F(MaskEditorFixture, TheTablesValidationLearnsTheLayerBoundsAndForgetsTheEditorThatGoes)
{
    BuildLayerMask();
    AddLayer("1.0");
    AddLayer("2.5");
    OpenEditor();
    Editor->SetCurrentRecordIndex(1);
    Editor->ShowData(false);
    TYClass_Table* layers = Layers();
    ASSERT_TRUE(bool(layers->OnGetExtendedValidationInfo));
    TTY_ValidInfo info;
    info.InFieldIndex = layers->FindFieldIndex(QStringLiteral("DEPTH"));
    // Calls the hook directly, as the table would. With the second layer current, the top is the
    // 1.0 of the layer before it and the bottom its own 2.5.
    layers->OnGetExtendedValidationInfo(layers, Editor->CurrentRecord(), info);
    EXPECT_DOUBLE_EQ(info.InLayerTop, 1.0);
    EXPECT_DOUBLE_EQ(info.InLayerBottom, 2.5);
    EXPECT_FALSE(info.InLayerSubLayer);
    // The object's table outlives the editor: its hook then does nothing.
    Editor.reset();
    TTY_ValidInfo after;
    // The record now comes from the table, since there is no editor left to ask. The fresh info
    // still has its 0.0, where the first call had filled in 2.5.
    layers->OnGetExtendedValidationInfo(layers, layers->GetRecord(1), after);
    EXPECT_DOUBLE_EQ(after.InLayerBottom, 0.0);
}

TEST_F(MaskEditorBuild, ARecordWithoutARegisteredMaskGetsNoEditor)
{
    QWidget host;
    // The short form gets no mask, only the record. The result is not kept: the test looks at the
    // single error line and then for an editor left behind in the host.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { TQuarvoMaskEditor::CreateQuarvoPanelDS(&host, false, true, Record); }),
              QStringList{"Entry mask not available"});
    EXPECT_TRUE(host.findChildren<TQuarvoMaskEditor*>().isEmpty());
}

}  // namespace
