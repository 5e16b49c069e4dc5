// The commands of the system tree's publications (new, edit, delete) on a
// temporary configuration folder, and the frames of a publication and of
// where it is offered.
#include "ui/publications/TMeth_PublicationCommands.h"

#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/publications/PublicationsTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/publications/FRM_Publications.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace PublicationsTest;

namespace {

// Sets up a configuration in a temporary folder, a global publication list and a tree root, so
// that the commands run on real files.
class PublicationCommands : public ::testing::Test {
protected:
    PublicationCommands()
    {
        // The classes are registered before the configuration is created and before any test saves
        // or loads a publication.
        AddPublicationsTestRegistrations();
        AddQuarvoMainClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        EXPECT_NE(CreateQuarvoConfig(dir.path() + QLatin1Char('/')), nullptr);
        QDir().mkpath(Folder());
        // Deleting needs system edit mode, and the edit test expects an editable dialog.
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        SetQuarvoPublications(list.get());
    }
    ~PublicationCommands() override
    {
        // The destructor body runs before the members are destroyed, so the global pointer is
        // cleared while the list still exists.
        SetQuarvoPublications(nullptr);
        FreeQuarvoConfig();
    }
    static QString Folder() { return QuarvoConfig()->ConfigSystem()->ConfigFolder(); }
    TYOMSY_Publication* SavedNode(const QString& Name)
    {
        // Builds by hand what the new-publication command leaves behind: a list entry, its saved
        // file and a tree node pointing to it.
        auto* p = list->AddClassToCollection<TYClass_Publication>();
        p->YOMNameLocalizeStrings()->SetUIString(Name);
        p->FileName = QDir(Folder()).filePath(Name + QStringLiteral(".YPC"));
        p->SaveQuarvoClassToFile(p->FileName);
        return static_cast<TYOMSY_Publication*>(root->AddPublication(p));
    }

    // Members are destroyed in reverse order: root goes before list, whose publications its nodes
    // point to, and both go before the registry.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingDialogs dialogs;
    QTemporaryDir dir;
    QuarvoPtr<TYClass_Publications> list = TY_Quarvo::CreateRoot<TYClass_Publications>();
    QuarvoPtr<TYOMSY_Publications> root = TY_Quarvo::CreateRoot<TYOMSY_Publications>();
};

TEST_F(PublicationCommands, ANewPublicationIsSavedInTheConfigurationFolder)
{
    TMeth_NewPublication window;
    // The node is set first because PrepareNode and CreatePublication both read it.
    window.SetYOMClass(root.get());
    ASSERT_TRUE(window.PrepareNode());
    EXPECT_FALSE(window.ButtonOK->isEnabled());
    // The blanks around the name show that it is trimmed: OK is enabled and the file is called
    // Wells.YPC.
    window.EDName->setText(QStringLiteral(" Wells "));
    EXPECT_TRUE(window.ButtonOK->isEnabled());
    TYClass_Publication* p = window.CreatePublication();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->FileName, QDir(Folder()).filePath(QStringLiteral("Wells.YPC")));
    EXPECT_TRUE(QFile::exists(p->FileName));
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(root->Count(), 1);

    // An existing file is replaced only on Yes.
    dialogs.Answer = mrNo;
    // The name is unchanged, so the file from the first call is found and the question comes up.
    EXPECT_EQ(window.CreatePublication(), nullptr);
    EXPECT_EQ(list->Count(), 1);
    dialogs.Answer = mrYes;
    EXPECT_NE(window.CreatePublication(), nullptr);
    // The count rises from 1 to 2, which shows that the Yes led to a new entry and the No before
    // it did not.
    EXPECT_EQ(list->Count(), 2);

    // A name that leaves the folder is refused.
    window.EDName->setText(QStringLiteral("../outside"));
    // The refusal comes as an exception, not as a null result, and the check below confirms that
    // no file was written outside.
    EXPECT_THROW(window.CreatePublication(), EQuarvoError);
    EXPECT_FALSE(QFile::exists(QDir(Folder()).filePath(QStringLiteral("../outside.YPC"))));
}

TEST_F(PublicationCommands, EditingWorksOnACopyAndSavesOnOK)
{
    TYOMSY_Publication* node = SavedNode(QStringLiteral("Wells"));
    // The pointer stays usable through both runs because OK assigns the copy's content into this
    // object and does not replace it.
    auto* p = static_cast<TYClass_Publication*>(node->PPublication);
    TFunc_EditPublication edit;
    edit.SetYOMClass(node);
    ASSERT_TRUE(edit.PrepareNode());
    bool answer = false;
    // The answer is captured by reference, so one hook serves for Cancel and then OK. It renames
    // the copy both times, which makes the first run prove that a cancelled change is dropped.
    edit.EditConfig = [&answer](TYClass_Publication* Copy, const QString&, bool Editable) {
        EXPECT_TRUE(Editable);
        Copy->YOMNameLocalizeStrings()->SetUIString(QStringLiteral("Renamed"));
        return answer;
    };
    bool focus = false;
    edit.ExecuteModalOK(focus);
    EXPECT_EQ(p->GetUserClassName(), QStringLiteral("Wells")) << "cancelled: the stored one is unchanged";
    answer = true;
    edit.ExecuteModalOK(focus);
    EXPECT_EQ(p->GetUserClassName(), QStringLiteral("Renamed"));
    // A fresh object is loaded from disk, so the new name is shown to be in the file and not just
    // in memory.
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_Publication>();
    reloaded->LoadQuarvoClassFromFile(p->FileName, true);
    EXPECT_EQ(reloaded->GetUserClassName(), QStringLiteral("Renamed"));

    // A file that failed to load shows only its error.
    p->LoadException = QStringLiteral("The file is damaged");
    bool called = false;
    // The hook would set the flag if it were called, so a flag that stays false proves that the
    // editor never opened.
    edit.EditConfig = [&called](TYClass_Publication*, const QString&, bool) { return called = true; };
    edit.ExecuteModalOK(focus);
    EXPECT_FALSE(called);
    ASSERT_FALSE(dialogs.Shown.isEmpty());
    EXPECT_TRUE(dialogs.Shown.last().contains(QStringLiteral("The file is damaged")));
}

TEST_F(PublicationCommands, DeletingRemovesFileAndPublicationOrNothing)
{
    TYOMSY_Publication* node = SavedNode(QStringLiteral("Old"));
    const QString file = static_cast<TYClass_Publication*>(node->PPublication)->FileName;
    {
        // The file is gone already: 2030, and the publication stays.
        QFile::remove(file);
        TMeth_DeletePublication window;
        window.SetYOMClass(node);
        // PrepareNode still succeeds with the file missing, as it looks only at the node and the
        // edit mode; the failure appears on execution.
        ASSERT_TRUE(window.PrepareNode());
        bool focus = false;
        EXPECT_EQ(RaisedBy([&] { window.ExecuteModalOK(focus); }), 2030);
        EXPECT_EQ(list->Count(), 1);
    }
    // Writes the file again so that the second window has something to remove.
    static_cast<TYClass_Publication*>(node->PPublication)->SaveQuarvoClassToFile(file);
    TMeth_DeletePublication window;
    window.SetYOMClass(node);
    ASSERT_TRUE(window.PrepareNode());
    bool focus = false;
    window.ExecuteModalOK(focus);
    // File, list entry and tree node must all be gone, unlike in the failed attempt above.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(root->Count(), 0);
}

// Writes a square red PNG and returns its path, so that the call can stand directly in an
// argument.
QString WritePNG(const QString& Path, int Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(Path, "PNG");
    return Path;
}

TEST_F(PublicationCommands, TheSymbolMustBe48By48)
{
    auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
    TYFRM_Publication frame;
    frame.SetPropertyClassObject(p.get(), nullptr);
    // The frame is connected to its object before its edits are set up.
    frame.SetupEdits();
    // A 32 by 32 picture is refused: the publication keeps its empty symbol and the user sees text
    // 2271.
    EXPECT_FALSE(frame.LoadSymbol(WritePNG(dir.filePath(QStringLiteral("small.png")), 32)));
    EXPECT_TRUE(p->MethodIconPNG().isEmpty());
    ASSERT_FALSE(dialogs.Shown.isEmpty());
    EXPECT_TRUE(dialogs.Shown.last().contains(GetResString(2271)));
    EXPECT_TRUE(frame.LoadSymbol(WritePNG(dir.filePath(QStringLiteral("right.png")), 48)));
    // The stored bytes are decoded again, which checks that they are a readable PNG of the right
    // size.
    EXPECT_EQ(QImage::fromData(p->MethodIconPNG(), "PNG").size(), QSize(48, 48));
    EXPECT_FALSE(frame.LoadSymbol(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_FALSE(p->MethodIconPNG().isEmpty()) << "a failed load keeps the symbol";

    // The frame writes the name through as the text changes, trimmed of its blanks.
    frame.EDName->setText(QStringLiteral("  Wells  "));
    EXPECT_EQ(p->GetUserClassName(), QStringLiteral("Wells"));
    // With an empty field the publication falls back to the name in text 1042.
    frame.EDName->setText(QString());
    EXPECT_EQ(p->GetUserClassName(), GetResString(1042));
}

TEST_F(PublicationCommands, TheNodeClassBoxesEditTheList)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_PublicationConfig>();
    // Starting with one ID in the list shows that the boxes are read from it: Object is ticked and
    // Project is not.
    config->YOMClassIDs()->AddID(QuarvoPublicationNode_Object);
    TYFRM_PublicationConfig frame;
    frame.SetPropertyClassObject(config.get(), nullptr);
    frame.SetupEdits();
    EXPECT_TRUE(frame.CBObject->isChecked());
    EXPECT_FALSE(frame.CBProject->isChecked());
    // Ticking adds an ID and unticking removes one. Project goes in before Object comes out, so
    // 1109 alone remains.
    frame.CBProject->setChecked(true);
    frame.CBObject->setChecked(false);
    EXPECT_EQ(config->YOMClassIDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1109"));
    // Unticking empties the list and ticking fills it again, so the count must return to 1.
    frame.CBProject->setChecked(false);
    frame.CBProject->setChecked(true);
    EXPECT_EQ(config->YOMClassIDs()->Count(), 1) << "an ID is never added twice";
}

}  // namespace
