// The layout-reference frame over a collection with two layout files on
// disk: the referenced layout is loaded again when the name is taken, not
// while it is typed.
#include "ui/graphics/frames/FRM_LayoutReference.h"

#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QLineEdit>
#include <QTemporaryDir>

using namespace GraphicEditorTest;

namespace {

// Two layouts described as "A" and "B" are saved under matching file names, so the description of
// the referenced layout tells which file was loaded. The reference starts on "A".
class LayoutReferenceFrameTest : public GraphicEditorFixture {
protected:
    LayoutReferenceFrameTest()
    {
        for (const char* name : {"A", "B"}) {
            QuarvoPtr<TYClass_Graphic> layout = NewDocument(true);
            layout->SetDescription(QString::fromLatin1(name));
            layout->SaveToFile(File(name));
        }
        Collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
        Collection->SetClassFileName(Tmp.filePath(QStringLiteral("site.YLC")));
        Collection->LayoutReferences()->AddLayoutReferenceFromYLL(File("A"), 1);
        Reference = Collection->LayoutReferences()->CollectionItemClass<TYClass_LayoutReference>(0);
    }
    QString File(const char* Name) const
    {
        return Tmp.filePath(QString::fromLatin1(Name) + QStringLiteral(".YLO"));
    }

    // Declared before the collection and so destroyed after it, which keeps the files on disk as
    // long as the collection exists.
    QTemporaryDir Tmp;
    QuarvoPtr<TYClass_LayoutReferenceList> Collection;
    TYClass_LayoutReference* Reference = nullptr;
    RecordingFrameHost Host;
};

TEST_F(LayoutReferenceFrameTest, LayoutReloadsWhenTheNameIsTakenNotPerKeystroke)
{
    ASSERT_TRUE(Reference && Reference->ReferencedLayout());
    ASSERT_EQ(Reference->ReferencedLayout()->Description(), QStringLiteral("A"));
    TYFRM_LayoutReference frame;
    frame.SetPropertyClassObject(Reference, &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.EDFile->text(), File("A"));

    // Typing the new name (each change of the text) loads nothing.
    const QString target = File("B");
    // Sets six texts, from the bare folder path without "B.YLO" up to the full name. Even the last
    // one, a valid file, must not be loaded yet.
    for (int n = target.size() - 5; n <= target.size(); ++n)
        frame.EDFile->setText(target.left(n));
    EXPECT_EQ(Reference->RealFileName(), File("A"));
    EXPECT_EQ(Reference->ReferencedLayout()->Description(), QStringLiteral("A"));

    // setText() never emits this signal, so the end of typing is given by hand.
    Q_EMIT frame.EDFile->editingFinished();
    EXPECT_EQ(Reference->RealFileName(), File("B"));
    ASSERT_TRUE(Reference->ReferencedLayout());
    EXPECT_EQ(Reference->ReferencedLayout()->Description(), QStringLiteral("B"));
    ASSERT_EQ(Collection->RuntimeLayouts()->Count(), 1) << "the collection's run-time layouts renewed";

    // Finishing again without a change keeps the loaded layout.
    const TYClass_Graphic* loaded = Reference->ReferencedLayout();
    Q_EMIT frame.EDFile->editingFinished();
    EXPECT_EQ(Reference->ReferencedLayout(), loaded);
}

// A name without a file is still taken: the old layout must not stay behind, and the reference
// shows itself as invalid by its class name.
TEST_F(LayoutReferenceFrameTest, MissingFileLeavesTheReferenceWithoutLayout)
{
    TYFRM_LayoutReference frame;
    frame.SetPropertyClassObject(Reference, &Host);
    frame.SetupEdits();
    frame.EDFile->setText(File("missing"));
    frame.TakeFileName();
    EXPECT_EQ(Reference->ReferencedLayout(), nullptr);
    EXPECT_TRUE(Reference->GetUserClassName().startsWith(QStringLiteral("Invalid: ")));
}

}  // namespace
