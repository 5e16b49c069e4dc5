#include "ui/model/DLG_CreateDictionary.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace ModelEditorsTest;

// Starts with one registered dictionary, SOILTYPE, and saves the registration at once, so that
// DICREG.SYS exists and can be compared before and after an attempt.
class CreateDictionaryTest : public TModelEditorsFixture {
protected:
    CreateDictionaryTest()
    {
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        Registration->AddRegistrationItem(QStringLiteral("SOILTYPE"), QStringLiteral("Soil types"), QString(),
                                          0, 1, QString());
        Registration->SaveDictionaryRegistration(Folder.path());
        FPrevious = SetQuarvoMainMessageReceiver([this](const TQuarvoMainMessage& M) { Posted << M.Code; });
    }
    // The receiver set in the constructor captures this fixture, so the previous one must be back
    // before the fixture is gone.
    ~CreateDictionaryTest() override { SetQuarvoMainMessageReceiver(FPrevious); }
    // Fills the form as a program does, not as typing does: setText sends no textEdited, so small
    // letters stay small. The language list is replaced by one known entry, which makes the
    // expected number 2 independent of the catalogue. With Language false nothing is selected.
    std::unique_ptr<TDlgCreateDictionary> Dialog(const char* Desc, const char* Name, bool Language = true)
    {
        auto dialog = std::make_unique<TDlgCreateDictionary>(Registration.get(), Folder.path());
        dialog->findChild<QLineEdit*>(QStringLiteral("EDDesc"))->setText(QString::fromUtf8(Desc));
        dialog->findChild<QLineEdit*>(QStringLiteral("EDName"))->setText(QString::fromUtf8(Name));
        auto* languages = dialog->findChild<QComboBox*>(QStringLiteral("CBLang"));
        languages->clear();
        languages->addItem(QStringLiteral("English [2]"));
        languages->setCurrentIndex(Language ? 0 : -1);
        return dialog;
    }
    // A file that cannot be opened reads as empty, so callers test for non-empty contents to prove
    // that it exists.
    QByteArray Read(const QString& Name) const
    {
        QFile f(Folder.filePath(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir Folder;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
    QList<int> Posted;
    RecordingDialogs Messages;

private:
    TQuarvoMainMessageReceiver FPrevious;
};

// Each case breaks one rule and passes the checks made before it. The name cases, for example,
// need the free descriptor NEWDICT1, or the descriptor message would come first.
TEST_F(CreateDictionaryTest, RefusesWrongDescriptorsAndTakenNames)
{
    struct Case {
        const char* Desc;
        const char* Name;
        bool Language;
        quint32 Message;
    };
    const Case cases[] = {
        {"NEWDICT", "New", true, 4169},          // seven characters
        {"NEW DICT", "New", true, 4169},         // a blank
        {"NEW_DICT", "New", true, 4169},         // an underscore
        {"../../xy", "New", true, 4169},         // a path
        {"newdictx", "New", true, 4169},         // small letters (the edit makes them capitals as typed only)
        {"SOILTYPE", "New", true, 4170},         // the descriptor is registered
        {"NEWDICT1", "  ", true, 1643},          // no name
        {"NEWDICT1", "Soil types", true, 4171},  // the name is registered
        {"NEWDICT1", "New", false, 4172},        // no language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Desc);
        Messages.Shown.clear();
        auto dialog = Dialog(c.Desc, c.Name, c.Language);
        EXPECT_FALSE(dialog->TryAccept());
        // Exactly one message proves that the attempt stopped at the first failed check.
        ASSERT_EQ(Messages.Shown.size(), 1);
        EXPECT_TRUE(Messages.Shown.first().startsWith(GetResString(1635) + QStringLiteral("|1|")));
        // Only the text before the placeholder can be compared, since the shown message has it
        // replaced. Without a percent sign indexOf gives -1, and left then returns the whole text.
        const QString expected = GetResString(c.Message);
        EXPECT_TRUE(Messages.Shown.first().contains(expected.left(expected.indexOf(u'%'))))
            << Messages.Shown.first().toStdString();
        EXPECT_TRUE(dialog->NewDesc.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("NEWDICT1.YSD"))));
    EXPECT_TRUE(Posted.isEmpty());
}

// The blanks around the name are there on purpose: the registered name must come out trimmed.
TEST_F(CreateDictionaryTest, CreatesRegistersSavesAndPostsTheRefresh)
{
    auto dialog = Dialog("NEWDICT1", " New dictionary ");
    ASSERT_TRUE(dialog->TryAccept()) << Messages.Shown.join(u'\n').toStdString();
    EXPECT_EQ(dialog->NewDesc, QStringLiteral("NEWDICT1"));
    EXPECT_FALSE(Read(QStringLiteral("NEWDICT1.YSD")).isEmpty());
    const TYClass_DictionaryRegistrationItem* item =
        Registration->GetRegistrationItemByDescriptor(QStringLiteral("NEWDICT1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->DisplayNameCLDefault(), QStringLiteral("New dictionary"));
    EXPECT_EQ(item->ClassLanguage(), 2);
    // A second one of the same name is refused although its name lives in
    // the item's language texts only.
    auto second = Dialog("NEWDICT2", "new DICTIONARY");
    EXPECT_FALSE(second->TryAccept());
    // The saved registration knows it.
    QuarvoPtr<TYClass_DictionaryRegistration> saved = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // Loaded into a fresh object, so the item can come only from the file and not from the
    // registration in memory.
    saved->LoadQuarvoClassFromFile(Folder.filePath(QStringLiteral("DICREG.SYS")), true);
    EXPECT_NE(saved->GetRegistrationItemByDescriptor(QStringLiteral("NEWDICT1")), nullptr);
    // Lets the event loop run, so that a message delivered through it arrives before the list is
    // compared. A single 66 is expected, since the refused second attempt announces nothing.
    QTest::qWait(0);
    EXPECT_EQ(Posted, QList<int>{66});
}

TEST_F(CreateDictionaryTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    QFile existing(Folder.filePath(QStringLiteral("NEWDICT1.YSD")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old contents");
    existing.close();
    // Taken before the attempt, to show that No changes nothing on disk and Yes does.
    const QByteArray registration = Read(QStringLiteral("DICREG.SYS"));
    Messages.Answer = mrNo;
    auto dialog = Dialog("NEWDICT1", "New");
    EXPECT_FALSE(dialog->TryAccept());
    // The recorder keeps questions as well as errors; the one entry here is the question whether
    // to replace the file.
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().startsWith(GetResString(1732)))
        << Messages.Shown.first().toStdString();
    EXPECT_EQ(Read(QStringLiteral("NEWDICT1.YSD")), QByteArray("old contents"));
    EXPECT_EQ(Read(QStringLiteral("DICREG.SYS")), registration);
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("NEWDICT1")), nullptr);

    // The same dialog is used again, which shows that a refusal leaves its input ready for another
    // try.
    Messages.Answer = mrYes;
    EXPECT_TRUE(dialog->TryAccept());
    EXPECT_NE(Read(QStringLiteral("NEWDICT1.YSD")), QByteArray("old contents"));
    EXPECT_NE(Read(QStringLiteral("DICREG.SYS")), registration);
}

}  // namespace
