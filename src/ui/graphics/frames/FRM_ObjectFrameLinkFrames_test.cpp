// The object link, elevation and data-source frames of object frames, and
// the element link chooser: an element inside and outside a multi-object
// frame, the query name from the entry's brackets, the elevation's
// enabling and its number dialog, and what the chooser answers.
#include "ui/graphics/frames/FRM_DLG_GraphicObjectLink.h"
#include "ui/graphics/frames/FRM_ObjectFrameLinkFrames.h"

#include "graphics/document/element/TYClass_GraphicObjectLink.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

using namespace GrfFramesTest;

namespace {

// Each test starts with one element inside a multi-object frame (Inner) and one outside it
// (Outer), so both cases can be compared on the same document.
class ObjectLinkFrames : public FramesFixture {
protected:
    ObjectLinkFrames()
    {
        Multi = AddElement<TYClass_MObjectFrame>();
        // Inner is created in Multi's own group of objects, so Multi has to exist first. Outer
        // goes directly into the document and has no enclosing frame.
        Inner = Multi->GroupObjects()->AddClassToCollection<TYClass_DrawVarText>();
        Outer = AddElement<TYClass_DrawVarText>();
    }
    TYClass_MObjectFrame* Multi;
    TYClass_DrawVarText* Inner;
    TYClass_DrawVarText* Outer;
};

TEST_F(ObjectLinkFrames, TheObjectNumberOnlyInsideAMultiObjectFrame)
{
    // The number is stored before binding, so the last check of this block can tell that a
    // disabled group leaves it at 7 instead of clearing it.
    Outer->GraphicObjectLink()->SetMFrameObjIndex(7);
    auto outside = Bind<TYFRM_MObjectFrameLink>(Outer->GraphicObjectLink());
    EXPECT_EQ(outside->GraphicElementar(), Outer);
    EXPECT_FALSE(outside->Number.GroupBox->isEnabled());
    EXPECT_FALSE(outside->Number.EDIndex->isEnabled());
    EXPECT_EQ(outside->Number.EDIndex->toolTip(), QString()) << "no frame, no hint";
    EXPECT_EQ(Outer->GraphicObjectLink()->MFrameObjIndex(), 7) << "kept as stored";

    Inner->GraphicObjectLink()->SetMFrameObjIndex(3);
    auto inside = Bind<TYFRM_MObjectFrameLink>(Inner->GraphicObjectLink());
    EXPECT_TRUE(inside->Number.EDIndex->isEnabled());
    EXPECT_DOUBLE_EQ(inside->Number.EDIndex->Value(), 3.0);
    // The expected hint is asked from the frame itself, so the test does not depend on how object
    // names are worded.
    EXPECT_EQ(inside->Number.EDIndex->toolTip(), Multi->DATA_GetObjectName(3));
    Type(inside->Number.EDIndex, QStringLiteral("2"));
    EXPECT_EQ(Inner->GraphicObjectLink()->MFrameObjIndex(), 2);
    EXPECT_EQ(inside->Number.EDIndex->toolTip(), Multi->DATA_GetObjectName(2)) << "the hint follows";
    // One code for the one typed change: binding the two frames and filling their fields must post
    // nothing.
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ObjectLinkFrames, TheQueryNameIsTheEntrysFirstBracketText)
{
    auto f = Bind<TYFRM_MObjectFrameLink>(Inner->GraphicObjectLink());
    // The nested case rules out cutting at the first closing bracket, which would give "Q[1". The
    // case with two groups rules out cutting at the last one, which would give "A] x [B". So
    // brackets have to be matched in pairs, and text without any gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"desc [Q1]", "Q1"}, {"desc [Q[1]]", "Q[1]"}, {"[A] x [B]", "A"}, {"no brackets", ""}};
    for (const auto& [text, name] : cases) {
        f->EDQuery->setText(QString::fromUtf8(text));
        EXPECT_EQ(Inner->GraphicObjectLink()->QueryName(), QString::fromUtf8(name)) << text;
    }
    // Every new text posts once, also the last one, which empties the name.
    EXPECT_EQ(Codes(), (CodeList{203, 203, 203, 203}));
}

TEST_F(ObjectLinkFrames, TheQueryChooserShowsItsEntryWhichStoresTheName)
{
    Inner->GraphicObjectLink()->SetQueryName(QStringLiteral("Q1"));
    auto f = Bind<TYFRM_MObjectFrameLink>(Inner->GraphicObjectLink());
    QString offered;
    bool ok = false;
    f->ChooseQuery = [&](QString& Descriptor) {
        offered = Descriptor;
        Descriptor = QStringLiteral("90\tLayers of the boreholes [Q[2]]");
        return ok;
    };
    f->EDQuery->Button()->click();
    EXPECT_EQ(offered, QStringLiteral("Q1")) << "the current name";
    EXPECT_EQ(Inner->GraphicObjectLink()->QueryName(), QStringLiteral("Q1")) << "cancelled";
    EXPECT_TRUE(Codes().empty());
    ok = true;
    f->EDQuery->Button()->click();
    // The part up to the tab, "90", does not reach the field; the name is then taken from the
    // brackets of what remains.
    EXPECT_EQ(f->EDQuery->text(), QStringLiteral("Layers of the boreholes [Q[2]]"));
    EXPECT_EQ(Inner->GraphicObjectLink()->QueryName(), QStringLiteral("Q[2]"));
    // The accepted choice counts as a single change, although it sets both the field's text and
    // the stored name.
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ObjectLinkFrames, TheStartElevationFollowsAlignmentAndUserChoice)
{
    TYClass_MObjectFrameElevation* e = Multi->FrameElevation();
    // Alignment is off while the user choice is on, so the disabled controls below can only come
    // from the alignment.
    e->SetAlignElevation(false);
    e->SetUserStartElevation(true);
    e->SetStartElevation(12.5);
    auto f = Bind<TYFRM_MObjectFrameElevation>(e);
    EXPECT_FALSE(f->RBUser->isEnabled());
    EXPECT_FALSE(f->EDStart->isEnabled());
    f->show();
    QTest::mouseClick(f->LBAlignElevation, Qt::LeftButton);
    EXPECT_TRUE(e->AlignElevation()) << "the label toggles the box";
    EXPECT_TRUE(f->EDStart->isEnabled());
    // Going to automatic and back must not touch the stored elevation: the dialog further down is
    // still offered 12.5.
    f->RBAuto->click();
    EXPECT_FALSE(e->UserStartElevation());
    EXPECT_FALSE(f->EDStart->isEnabled());
    f->RBUser->click();

    bool ok = false;
    f->InputStartElevation = [&](double& Value) {
        EXPECT_DOUBLE_EQ(Value, 12.5);
        // Value is changed before a cancelled answer too, so the 12.5 expected after it proves
        // that only true lets the new value through.
        Value = -3.25;
        return ok;
    };
    f->EDStartEnter();
    EXPECT_DOUBLE_EQ(e->StartElevation(), 12.5) << "cancelled";
    ok = true;
    f->EDStartEnter();
    EXPECT_DOUBLE_EQ(e->StartElevation(), -3.25);
    EXPECT_DOUBLE_EQ(f->EDStart->Value(), -3.25);
    // The four codes are the label click, the two radio buttons and the accepted dialog; the
    // cancelled dialog adds none.
    EXPECT_EQ(Codes(), (CodeList{276, 276, 276, 276}));
}

TEST_F(ObjectLinkFrames, TheAllowedDataSourcesPostOnlyTheMark)
{
    TYClass_ObjectFrameLinkOptions* o = Multi->FrameParams()->ObjectFrameLinkOptions();
    // The two options start out opposite, so the clicks cover both switching on and switching off.
    o->SetLinkDatabase(false);
    o->SetLinkProject(true);
    auto f = Bind<TYFRM_ObjectFrameLinkOptions>(o);
    EXPECT_FALSE(f->CBDB->isChecked());
    EXPECT_TRUE(f->CBPRJ->isChecked());
    f->CBDB->click();
    f->CBPRJ->click();
    EXPECT_TRUE(o->LinkDatabase());
    EXPECT_FALSE(o->LinkProject());
    EXPECT_EQ(Codes(), (CodeList{293, 293}));
}

TEST_F(ObjectLinkFrames, TheLinkChooserAnswersOnlyForAnotherName)
{
    TFRM_DLG_GraphicObjectLink dlg;
    dlg.resize(300, 66);
    dlg.Prepare(QStringLiteral("Log 1"), QStringLiteral("Graphic element:"), {14}, Outer);
    EXPECT_EQ(dlg.LBHint->text(), QStringLiteral("Graphic element:"));
    EXPECT_EQ(dlg.CBLinkTo->currentText(), QStringLiteral("Log 1"));
    dlg.CBLinkTo->setEditText(QStringLiteral("Log 1   "));
    dlg.TryAccept();
    EXPECT_FALSE(dlg.Changed()) << "right-trimmed, the same name";
    // The same dialog is prepared again for each case, so Prepare also has to clear what the run
    // before left behind.
    dlg.Prepare(QStringLiteral("Log 1"), QString(), {14}, Outer);
    dlg.CBLinkTo->setEditText(QStringLiteral("Chart 2"));
    dlg.Cancel();
    EXPECT_FALSE(dlg.Changed());
    dlg.Prepare(QStringLiteral("Log 1"), QString(), {14}, Outer);
    dlg.CBLinkTo->setEditText(QStringLiteral("Chart 2 "));
    dlg.TryAccept();
    EXPECT_TRUE(dlg.Changed());
    // The answer itself comes without the trailing blank, not just the comparison.
    EXPECT_EQ(dlg.Result(), QStringLiteral("Chart 2"));

    // The routine, driven by the keys a user presses.
    QString name = QStringLiteral("Log 1");
    // The dialog call blocks until the dialog closes, so the key press is queued beforehand and
    // runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<TFRM_DLG_GraphicObjectLink*>(QApplication::activeModalWidget()))
            QTest::keyClick(box->CBLinkTo, Qt::Key_Return);
    });
    EXPECT_FALSE(ShowGraphicObjectLinkDialog(nullptr, name, QString(), {14}, 280, QPoint(10, 10), Outer));
    // Return on an unchanged name answers false and leaves the caller's string alone; the second
    // run below changes the text first and gets it back through the same variable.
    EXPECT_EQ(name, QStringLiteral("Log 1"));
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<TFRM_DLG_GraphicObjectLink*>(QApplication::activeModalWidget())) {
            box->CBLinkTo->setEditText(QStringLiteral("Site plan"));
            QTest::keyClick(box->CBLinkTo, Qt::Key_Return);
        }
    });
    EXPECT_TRUE(ShowGraphicObjectLinkDialog(nullptr, name, QString(), {14}, 280, QPoint(10, 10), Outer));
    EXPECT_EQ(name, QStringLiteral("Site plan"));
}

}  // namespace
