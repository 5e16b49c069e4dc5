// The help package built with the program, its verified update from a server,
// and the written pages the windows need.
#include "help/QuarvoHelper.h"

#include "core/TQuarvoInstaller.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/resources/ResourcesTestSupport.h"
#include "help/QuarvoHelpSource.h"

#include "foundation/testsupport/RecordingActionWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <sodium.h>

using namespace HTTPTest;

namespace {

// The package made by the build: opened directly in one test, copied into a help folder in others,
// and served as the update in the rest.
const QString kPackage = QStringLiteral(QUARVO_HELP_DIR "/english.qch");

// A file that can't be opened reads as empty, so a missing and an empty file look alike. Tests
// that depend on the content check for that first.
QByteArray ReadTestFile(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fatal assertion needs a function returning void, and on failure it leaves only this helper,
// not the calling test. The file is closed on return, so the bytes can be read back at once.
void WriteTestFile(const QString& Path, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

// A key pair made for the run, and signatures in the minisign format.
struct TestKey {
    unsigned char Public[crypto_sign_PUBLICKEYBYTES];
    unsigned char Secret[crypto_sign_SECRETKEYBYTES];
    QByteArray ID;
    TestKey()
    {
        // Has to come before the other libsodium calls. It returns 1 when the library is already
        // initialised, as for the second key of a test, so only a negative value is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(Public, Secret);
        // The random ID tells keys apart: a signature carries the ID of the key that made it, and
        // two keys of a run practically never share one.
        ID.resize(8);
        randombytes_buf(ID.data(), 8);
    }
    // The minisign public key: "Ed", the 8-byte ID and the 32-byte key, 42 bytes in all, which
    // make 56 Base64 characters without padding.
    QString PublicLine() const
    {
        return QString::fromLatin1(
            (QByteArray("Ed") + ID + QByteArray(reinterpret_cast<const char*>(Public), sizeof Public))
                .toBase64());
    }
    // Signs the file's 64-byte BLAKE2b hash rather than the file itself, which minisign marks with
    // "ED" instead of the "Ed" of the key line.
    QByteArray Sign(const QByteArray& File, const QByteArray& Comment) const
    {
        unsigned char hash[crypto_generichash_BYTES_MAX];
        crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(File.constData()),
                           quint64(File.size()), nullptr, 0);
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr, hash, sizeof hash,
                             Secret);
        // The second signature covers the first one and the trusted comment together, so neither
        // can be exchanged alone. The untrusted comment line is covered by neither.
        const QByteArray signedPart = sig + Comment;
        QByteArray global(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(global.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(signedPart.constData()),
                             quint64(signedPart.size()), Secret);
        return "untrusted comment: signature of a test package\n" + (QByteArray("ED") + ID + sig).toBase64() +
               "\ntrusted comment: " + Comment + "\n" + global.toBase64() + "\n";
    }
};

// A small package of the project's generator with another namespace or
// without the start page.
QByteArray SmallPackage(const QString& Folder, const QString& Namespace, qint32 PageID)
{
    // The base name is "H" and the ID padded to ten digits: 56 gives ENGLISH/H0000000056.html. The
    // same relative path names the file on disk, the contents entry and the file entry, so the
    // generator finds the page beside the project file.
    const QString page = QStringLiteral("ENGLISH/") + HelpPageBaseName(PageID) + ".html";
    WriteTestFile(Folder + "/" + page, "<html><body><p>a page</p></body></html>");
    WriteTestFile(
        Folder + "/small.qhp",
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QtHelpProject version=\"1.0\">"
                       "<namespace>%1</namespace><virtualFolder>quarvo</virtualFolder><filterSection>"
                       "<toc><section title=\"t\" ref=\"%2\"/></toc><keywords/><files><file>%2</file></files>"
                       "</filterSection></QtHelpProject>\n")
            .arg(Namespace, page)
            .toUtf8());
    // Runs the real generator, as the update check has to open a genuine package. The checks here
    // are non-fatal because the function returns a value; when the generator fails, its error
    // output goes into the test's message.
    QProcess p;
    p.start(QStringLiteral(QUARVO_QHELPGENERATOR), {Folder + "/small.qhp", "-o", Folder + "/small.qch"});
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return ReadTestFile(Folder + "/small.qch");
}

// The members are built in this order and destroyed in reverse. The temporary home comes first,
// then the configuration folder is pointed at it, and only then is DefaultFolder() evaluated for
// the settings store; moved up, the store would get its folder before the switch.
class HelpPackage : public testing::Test {
protected:
    // Runs after the test body's locals are gone but before the fixture's members are, so the help
    // system is freed while the string resources and the settings store still exist.
    void TearDown() override { FreeHelpSystem(); }

    ResourcesTest::ScopedStringResources FStrings;
    QTemporaryDir FHome;
    TQuarvoInstaller<QByteArray> FConfigHome{ConfigTest::XdgConfigHome, ConfigTest::SetXdgConfigHome,
                                             QFile::encodeName(FHome.path())};
    ConfigTest::ScopedSettingsStore FStore{TQuarvoSettingsStore::DefaultFolder()};
};

}  // namespace

// Opens the package without a help system and checks that each reachable topic's identifier leads
// to its page, then looks into the start page itself.
TEST_F(HelpPackage, TheBuiltPackageHoldsEveryTopic)
{
    std::unique_ptr<TQuarvoHelpPackage> package = TQuarvoHelpPackage::Open(kPackage);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->Namespace(), QStringLiteral("quarvo.help.english"));
    // An exact count, so a file the build adds or loses shows up here and the number has to follow
    // an intended change.
    EXPECT_EQ(package->Files().size(), 1123);
    TY_QuarvoHelpRoot root;
    // Mismatches are counted instead of checked one by one, so a wrong identifier scheme gives one
    // failure rather than one for each topic.
    int unresolved = 0;
    root.ForEach([&](TY_QuarvoHelp* t) {
        if (!t->Reachable()) return;
        const QString page = QStringLiteral("ENGLISH/") + HelpPageBaseName(t->HelpClassID) + ".html";
        const QStringList docs = package->DocumentsForIdentifier(HelpTopicIdentifier(t->HelpClassID));
        // Comparing with a list of one also catches an identifier that leads to no document or to
        // several.
        if (docs != QStringList{page}) ++unresolved;
    });
    EXPECT_EQ(unresolved, 0);

    // The main window's topic shows its written page, a topic without one
    // its structure.
    const QString root56 = QString::fromUtf8(package->FileData("ENGLISH/H0000000056.html"));
    const QString written = QString::fromUtf8(ReadTestFile(QUARVO_HELP_SOURCE_DIR "/pages/en/56.md"));
    // Must hold before the next check, since every string contains the empty one and a missing
    // source would pass.
    ASSERT_FALSE(written.isEmpty());
    // Compares up to 30 characters of the source's first line, escaped because the page is HTML.
    EXPECT_TRUE(root56.contains(written.section(QLatin1Char('\n'), 0, 0).left(30).toHtmlEscaped()));
    EXPECT_FALSE(root56.contains(QLatin1String(HelpNoPageYetText)));
}

TEST_F(HelpPackage, PagesComeFromThePackageForEveryLanguage)
{
    QTemporaryDir dir;
    // The helper is given a folder and looks for english.qch in it, so each test that opens a
    // package makes a folder of its own.
    ASSERT_TRUE(QFile::copy(kPackage, dir.filePath("english.qch")));
    SetHelpSystem(std::make_unique<TY_QuarvoHelper>(dir.path()));
    ASSERT_NE(HelpSystem()->HelpZip(), nullptr);
    TY_QuarvoHelp& root = HelpSystem()->HelpRoot();
    // Three interface languages with only english.qch in the folder: all of them have to get the
    // English page. The language number in the message tells which one failed.
    for (TResourceLanguage language : {ystr_english, ystr_france, ystr_turkish}) {
        SetCurrentResourceLanguage(language);
        HelpSystem()->CheckCurrentHelpZip();
        QTextDocument doc;
        EXPECT_EQ(root.RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Package) << int(language);
        EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("Quarvo Help"))) << int(language);
    }
    // A German interface has no german.qch: pages from the folder, missing here.
    SetCurrentResourceLanguage(ystr_german);
    // In this test each language change is followed by this call, after which HelpZip() belongs to
    // the new language. German does not fall back to the English package.
    HelpSystem()->CheckCurrentHelpZip();
    EXPECT_EQ(HelpSystem()->HelpZip(), nullptr);
    QTextDocument doc;
    EXPECT_EQ(root.RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Missing);

    // Links on a structure page lead to the topic's parent and children: the
    // first reachable topic with a reachable child and no written page.
    SetCurrentResourceLanguage(ystr_english);
    HelpSystem()->CheckCurrentHelpZip();
    const QDir written(QStringLiteral(QUARVO_HELP_SOURCE_DIR "/pages/en"));
    TY_QuarvoHelp* topic = nullptr;
    TY_QuarvoHelp* child = nullptr;
    root.ForEach([&](TY_QuarvoHelp* T) {
        // ForEach can't be stopped early, so the first match is kept by ignoring everything after
        // it. The root and its direct children are passed over, so the parent link checked below
        // leads to a topic other than the root.
        if (topic || !T->Reachable() || !T->ParentQuarvo || T->ParentQuarvo == &root ||
            written.exists(QString::number(T->HelpClassID) + QStringLiteral(".md")))
            return;
        for (int i = 0; i < T->Count() && !child; ++i)
            if (T->At(i)->Reachable()) child = T->At(i);
        // The child is found and the topic set in the same visit, so the two belong together.
        if (child) topic = T;
    });
    // Once every candidate has a written page there is no structure page to look at, and this part
    // is skipped without failing.
    if (topic) {
        ASSERT_EQ(topic->RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Package);
        EXPECT_TRUE(doc.toPlainText().contains(QLatin1String(HelpNoPageYetText)));
        // Has to run before the links are collected: until then the page holds them as text
        // markers, not as anchors.
        TY_QuarvoHelp::RTFReplaceQuarvoHelpLinks(doc);
        QStringList hrefs;
        // An anchor is a character format, so the links are found by going through the fragments
        // of each text block. The target of a topic link is the bare decimal ID, such as "1684".
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    hrefs.append(it.fragment().charFormat().anchorHref());
        EXPECT_TRUE(hrefs.contains(QString::number(child->HelpClassID))) << topic->HelpClassID;
        EXPECT_TRUE(hrefs.contains(QString::number(topic->ParentQuarvo->HelpClassID))) << topic->HelpClassID;
    }

    // The search over the package finds "Layer" inside "Layers", in tree order.
    QList<TQuarvoHelpListItem> hits;
    // "ayer" never starts the word "Layer", so a hit needs a match inside a word. The same text in
    // capitals has to give as many hits.
    root.ListViewSearchRTF(hits, QStringLiteral("ayer"));
    ASSERT_FALSE(hits.isEmpty());
    QList<TQuarvoHelpListItem> again;
    root.ListViewSearchRTF(again, QStringLiteral("AYER"));
    EXPECT_EQ(again.size(), hits.size());
    bool layers = false;
    for (const TQuarvoHelpListItem& h : hits)
        layers = layers || h.Topic->HelpClassID == 1684;
    EXPECT_TRUE(layers);
}

// Goes through the states in a fixed order: no server, a cancelled download, a good update with
// seq=5, then offers that must all be refused and leave that update in place. The refusals depend
// on the installed package, above all the one for an older number.
TEST_F(HelpPackage, UpdatesAreAcceptedOnlyWhenSignedAndWhole)
{
    const QByteArray good = ReadTestFile(kPackage);
    // Rules out the empty result of an unreadable file, and makes sure that the halved package and
    // the 4096-byte limit below really cut something off.
    ASSERT_GT(good.size(), 100000);
    const TestKey key;
    const TestKey foreign;
    QTemporaryDir work;
    // Each small package breaks one rule: the first has the start page 56 but a foreign namespace,
    // the second the right namespace but only page 569.
    const QByteArray otherNamespace = SmallPackage(work.filePath("ns"), "quarvo.help.other", 56);
    const QByteArray noRoot = SmallPackage(work.filePath("root"), "quarvo.help.english", 569);

    QMutex mutex;
    QByteArray served;
    QByteArray signature;
    LoopbackHTTPServer server([&](const Request& request, QTcpSocket& socket) {
        // The handler reads the offer while the test body replaces it between updates, so both
        // sides take the mutex.
        QMutexLocker lock(&mutex);
        if (request.Target == "/help/90/english.qch")
            Respond(socket, 200, "OK", served);
        else if (request.Target == "/help/90/english.qch.minisig")
            Respond(socket, 200, "OK", signature);
        else
            Respond(socket, 404, "Not Found", "");
    });

    QTemporaryDir help;
    const QString folder = help.filePath("HELP");
    // Loose pages of the language, a file of the user's and a link out of
    // the folder: only the pages go, and only after the new package opened.
    WriteTestFile(folder + "/ENGLISH/H0000000056.RTF", "{\\rtf1 old}");
    WriteTestFile(folder + "/ENGLISH/notes.txt", "mine");
    WriteTestFile(help.filePath("outside/H0000000067.RTF"), "{\\rtf1 outside}");
    ASSERT_TRUE(QFile::link(help.filePath("outside/H0000000067.RTF"), folder + "/ENGLISH/H0000000067.RTF"));

    SetCurrentResourceLanguage(ystr_english);
    SetHelpSystem(std::make_unique<TY_QuarvoHelper>(folder));
    TY_QuarvoHelper& helper = *HelpSystem();
    QString reason;
    // Without a server the update is refused before anything is sent, which the empty request list
    // confirms.
    EXPECT_FALSE(helper.CanUpdate());
    EXPECT_FALSE(helper.UpdateHelp(&reason));
    EXPECT_EQ(reason, QStringLiteral("No update server for the help is set."));
    EXPECT_TRUE(server.Requests().isEmpty());
    helper.UpdateServer = server.URL(QString());
    helper.TestPublicKey = key.PublicLine();
    ASSERT_TRUE(helper.CanUpdate());

    // Package and signature change under one lock, so the handler never sees the new one of the
    // pair beside the old one.
    const auto offer = [&](const QByteArray& Package, const QByteArray& Signature) {
        QMutexLocker lock(&mutex);
        served = Package;
        signature = Signature;
    };
    // Becomes the installed number once the update succeeds; the later offers are measured against
    // seq=5.
    const QByteArray comment = "package=help lang=english format=1 seq=5";
    offer(good, key.Sign(good, comment));
    {
        // A cancel in the progress window ends the download: nothing written.
        RecordingActionWindow progress;
        progress.CancelAfter = 1;
        EXPECT_FALSE(helper.UpdateHelp(&reason));
        EXPECT_EQ(reason, QStringLiteral("The help package could not be downloaded."));
        EXPECT_FALSE(QFile::exists(folder + "/english.qch"));
        // The progress window has to be closed after a cancel as well.
        EXPECT_EQ(progress.Starts, progress.Stops);
    }
    {
        // The package arrives under the progress window "Online update".
        RecordingActionWindow progress;
        // Fatal on failure, because everything below needs the installed package.
        ASSERT_TRUE(helper.UpdateHelp(&reason)) << qPrintable(reason);
        EXPECT_EQ(progress.Captions, QList<quint32>{2387});
        EXPECT_EQ(progress.Starts, 1);
        EXPECT_EQ(progress.Stops, 1);
        EXPECT_TRUE(progress.Calls.join('\n').contains(QStringLiteral("WebBarPos"))) << "byte progress";
    }
    // Compared inside EXPECT_TRUE so that a failure doesn't print the bytes of both packages.
    EXPECT_TRUE(ReadTestFile(folder + "/english.qch") == good);
    ASSERT_NE(helper.HelpZip(), nullptr);
    EXPECT_EQ(helper.HelpZipName(), folder + "/english.qch");
    // The loose page is gone while the user's file stays, and the page outside is still there
    // although a link in the language folder led to it.
    EXPECT_FALSE(QFile::exists(folder + "/ENGLISH/H0000000056.RTF"));
    EXPECT_TRUE(QFile::exists(folder + "/ENGLISH/notes.txt"));
    EXPECT_TRUE(QFile::exists(help.filePath("outside/H0000000067.RTF")));

    QByteArray changed = good;
    // Flipping the lowest bit always changes the byte but not the size, so only the signature can
    // tell the difference.
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x01);
    // Altered after signing: the file's own signature still fits and only the one over the comment
    // fails. Both numbers are above the installed 5, so the age of the package can't be the
    // reason.
    QByteArray alteredComment = key.Sign(good, "package=help lang=english format=1 seq=7");
    alteredComment.replace("seq=7", "seq=9");
    struct Case {
        const char* Name;
        QByteArray Package;
        QByteArray Signature;
        const char* Reason;
        // 64 MiB unless a case sets its own limit; only the oversize case does.
        qint64 Cap = 64ll * 1024 * 1024;
    };
    // Each offer is correct except for one thing, so the reason shows which check refused it. The
    // truncated file and the HTML page are signed over their own bytes and therefore fail only as
    // help files. Several cases repeat the installed seq=5 and are refused for their own reason,
    // not as older.
    const std::vector<Case> cases = {
        {"one byte changed", changed, key.Sign(good, comment),
         "The signature does not match the help package."},
        {"altered trusted comment", good, alteredComment,
         "The trusted comment of the signature was altered."},
        {"foreign key", good, foreign.Sign(good, comment), "The help package is signed by another key."},
        {"no signature", good, "", "The signature of the help package is missing or damaged."},
        {"other language", good, key.Sign(good, "package=help lang=german format=1 seq=6"),
         "The help package is for another language."},
        {"other package kind", good, key.Sign(good, "package=objecttypes lang=english format=1 seq=6"),
         "The package is not a help package."},
        {"rollback", good, key.Sign(good, "package=help lang=english format=1 seq=4"),
         "The help package is older than the installed one."},
        {"truncated", good.left(good.size() / 2), key.Sign(good.left(good.size() / 2), comment),
         "The help package is not a readable help file."},
        {"HTML page", "<html><body>Login</body></html>", key.Sign("<html><body>Login</body></html>", comment),
         "The help package is not a readable help file."},
        {"another namespace", otherNamespace, key.Sign(otherNamespace, comment),
         "The help package has another namespace."},
        {"no start page", noRoot, key.Sign(noRoot, comment), "The help package lacks its start page."},
        {"oversize", good, key.Sign(good, comment), "The help package is too large.", 4096},
    };
    // Read once after the good update. Package and signature must both survive each refusal, or
    // the installed pair would no longer match.
    const QByteArray installedSignature = ReadTestFile(folder + "/english.qch.minisig");
    for (const Case& c : cases) {
        offer(c.Package, c.Signature);
        // Set for every case, so a limit doesn't carry over from the one before.
        helper.MaxPackageBytes = c.Cap;
        // Keeps the reason of the previous case from passing for this one's; several cases expect
        // the same text.
        reason.clear();
        EXPECT_FALSE(helper.UpdateHelp(&reason)) << c.Name;
        EXPECT_EQ(reason, QString::fromUtf8(c.Reason)) << c.Name;
        EXPECT_TRUE(ReadTestFile(folder + "/english.qch") == good) << c.Name;
        EXPECT_TRUE(ReadTestFile(folder + "/english.qch.minisig") == installedSignature) << c.Name;
        EXPECT_NE(helper.HelpZip(), nullptr) << c.Name;
    }
    // No partial download may be left beside the pair. The loose pages' folder isn't listed, and
    // neither are hidden files, as the filter doesn't ask for them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"english.qch", "english.qch.minisig"}));

    // A package the server does not have: the refusal carries the transfer's
    // own message, which names the address, after its first line.
    helper.UpdateServer = server.URL(QStringLiteral("/elsewhere"));
    // The handler answers 404 for this path, so the reason gets a second part after its fixed
    // first line.
    EXPECT_FALSE(helper.UpdateHelp(&reason));
    const QStringList lines = reason.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2) << qPrintable(reason);
    EXPECT_EQ(lines.first(), QStringLiteral("The help package could not be downloaded."));
    EXPECT_TRUE(reason.contains(QLatin1String("/elsewhere/help/90/english.qch"))) << qPrintable(reason);
    EXPECT_TRUE(ReadTestFile(folder + "/english.qch") == good);
    // The right address again, so the last refusal can't come from a failed download.
    helper.UpdateServer = server.URL(QString());

    // A help-authoring folder is never updated.
    helper.MaxPackageBytes = 64ll * 1024 * 1024;
    WriteTestFile(folder + "/.authoring", "");
    // Newer than the installed package and correctly signed, so nothing but the marker file stands
    // in the way of this offer.
    offer(good, key.Sign(good, "package=help lang=english format=1 seq=8"));
    EXPECT_FALSE(helper.UpdateHelp(&reason));
    EXPECT_EQ(reason,
              QStringLiteral("The help folder is a help-authoring folder: the help is not updated there."));
}

TEST_F(HelpPackage, UpdateIntoAFolderThatDidNotExist)
{
    const QByteArray good = ReadTestFile(kPackage);
    const TestKey key;
    // Answers every path, so the address is checked separately from the recorded requests. The
    // handler holds references to the package and the key, which are declared before the server
    // and so outlive it.
    LoopbackHTTPServer server([&](const Request& request, QTcpSocket& socket) {
        if (request.Target.endsWith(".minisig"))
            Respond(socket, 200, "OK", key.Sign(good, "package=help lang=english format=1 seq=1"));
        else
            Respond(socket, 200, "OK", good);
    });
    QTemporaryDir dir;
    // Neither the folder nor its parent exists yet; the update has to create both. With nothing
    // installed there is no earlier number to compare with, so seq=1 is accepted.
    const QString folder = dir.filePath("new/HELP");
    SetCurrentResourceLanguage(ystr_english);
    SetHelpSystem(std::make_unique<TY_QuarvoHelper>(folder));
    // This address ends in a slash, unlike the one in the test above. The requested path has to be
    // the same, without a doubled slash.
    HelpSystem()->UpdateServer = server.URL(QStringLiteral("/"));
    HelpSystem()->TestPublicKey = key.PublicLine();
    QString reason;
    ASSERT_TRUE(HelpSystem()->UpdateHelp(&reason)) << qPrintable(reason);
    // The package is asked for before its signature. Without any request value(0) gives an empty
    // one, so the check fails instead of reading past the end.
    EXPECT_EQ(server.Requests().value(0).Target, QByteArray("/help/90/english.qch"));
    EXPECT_TRUE(QFile::exists(folder + "/english.qch"));
    // The update leaves no empty folder for loose pages behind.
    EXPECT_FALSE(QFile::exists(folder + "/ENGLISH"));
    QTextDocument doc;
    // The new package is in use at once, without another CheckCurrentHelpZip().
    EXPECT_EQ(HelpSystem()->HelpRoot().RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Package);
}

TEST(HelpWrittenPages, EveryTopicAWindowReportsHasOne)
{
    // The topics the screenshot tests' windows reported and those F1 in them
    // asked for (help-ids/<shot>.txt).
    const QDir reported(QStringLiteral(QUARVO_SCREENSHOT_DIR "/help-ids"));
    const QStringList shots = reported.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // The reports come from another test run, so without them the test is skipped rather than
    // passed.
    if (shots.isEmpty()) GTEST_SKIP() << "no screenshot run has reported help topics yet";
    TY_QuarvoHelpRoot root;
    QStringList without;
    QStringList unknown;
    for (const QString& shot : shots) {
        for (const QString& line : QString::fromUtf8(ReadTestFile(reported.filePath(shot))).split('\n')) {
            if (line.isEmpty()) continue;
            // A line holds the ID, a tab and a description. A first field that isn't a number
            // becomes ID 0 and is looked up like any other.
            const qint32 id = line.section('\t', 0, 0).toInt();
            // The ID fills %1 first, then the other two values fill %2 and %3 together, so a
            // percent sign in the description isn't taken for a placeholder.
            const QString where = QStringLiteral("%1 (%2, %3)").arg(id).arg(line.section('\t', 1), shot);
            // Searched in the tree, so a topic that isn't below the root counts as unknown too. An
            // unknown topic isn't also listed as lacking a page.
            if (!root.FindHelpClassByID(id))
                unknown.append(where);
            else if (!QFile::exists(QStringLiteral(QUARVO_HELP_SOURCE_DIR "/pages/en/%1.md").arg(id)))
                without.append(where);
        }
    }
    // Both lists are complete by now, so one run names all the topics that need work.
    EXPECT_TRUE(unknown.isEmpty()) << "topics that are not in the table:\n" << qPrintable(unknown.join('\n'));
    EXPECT_TRUE(without.isEmpty()) << "topics of windows without a written page:\n"
                                   << qPrintable(without.join('\n'));
}

TEST_F(HelpPackage, TheSearchInAWorkerFillsTheCache)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(kPackage, dir.filePath("english.qch")));
    SetCurrentResourceLanguage(ystr_english);
    SetHelpSystem(std::make_unique<TY_QuarvoHelper>(dir.path()));
    TY_QuarvoHelper& helper = *HelpSystem();
    // The same hits as the search on this thread, in tree order.
    QList<TQuarvoHelpListItem> items;
    helper.HelpRoot().ListViewSearchRTF(items, QStringLiteral("ayer"));
    QList<qint32> expected;
    for (const TQuarvoHelpListItem& i : items)
        expected.append(i.Topic->HelpClassID);
    // The cache is emptied so that the texts counted below can only come from the worker's search.
    helper.TextCache().Texts.clear();

    TQuarvoHelpSearchTask task;
    task.Start(helper, helper.HelpRoot(), QStringLiteral("ayer"));
    // Compares IDs in order, so the worker has to keep the tree order and not just find the same
    // topics.
    EXPECT_EQ(task.Wait(), expected);
    EXPECT_EQ(task.Visited(), 1062);
    // One cached text for each visited topic, whether or not it was a hit.
    EXPECT_EQ(helper.TextCache().Texts.size(), 1062);
    // Again from the cache, with the same result.
    task.Start(helper, helper.HelpRoot(), QStringLiteral("AYER"));
    // The texts don't depend on the search term, so another spelling can use the same cache.
    EXPECT_EQ(task.Wait(), expected);

    // Cancelled at once: no page read, the hits so far (none) kept.
    task.Start(helper, helper.HelpRoot(), QStringLiteral("ayer"));
    task.Cancel();
    const QList<qint32> partial = task.Wait();
    EXPECT_LE(partial.size(), expected.size());
    // How far the worker gets before the cancel is a matter of timing. Any beginning of the full
    // list is accepted, from no hits to all of them, but no gaps and no other order.
    EXPECT_EQ(partial, expected.mid(0, partial.size()));

    // Another package opened: the cache starts again.
    SetCurrentResourceLanguage(ystr_german);
    helper.CheckCurrentHelpZip();
    // There is no german.qch, so no package is open now; the cached English texts must go all the
    // same.
    EXPECT_TRUE(helper.TextCache().Texts.isEmpty());
}

TEST_F(HelpPackage, APackageWithoutThePageShowsTheShortMissingText)
{
    QTemporaryDir dir;
    // Has the right namespace but only page 569. Found in the help folder it is opened, although
    // an update with such a package is refused for lacking the start page.
    WriteTestFile(dir.filePath("english.qch"), SmallPackage(dir.filePath("src"), "quarvo.help.english", 569));
    SetCurrentResourceLanguage(ystr_english);
    SetHelpSystem(std::make_unique<TY_QuarvoHelper>(dir.path()));
    ASSERT_NE(HelpSystem()->HelpZip(), nullptr);
    QTextDocument doc;
    TY_QuarvoHelp& root = HelpSystem()->HelpRoot();
    EXPECT_EQ(root.RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Missing);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("No help was found for this chapter."));
    // The same document is used again: loading clears it, so nothing of the missing-page text
    // remains.
    EXPECT_EQ(root.FindHelpClassByID(569)->RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Package);
    EXPECT_EQ(doc.toPlainText().trimmed(), QStringLiteral("a page"));
    // With an update server the advice to update follows.
    const TestKey key;
    // Names under .invalid are reserved and never resolve. The longer text therefore follows from
    // the settings alone, not from reaching a server.
    HelpSystem()->UpdateServer = QStringLiteral("https://help.invalid");
    HelpSystem()->TestPublicKey = key.PublicLine();
    EXPECT_EQ(root.RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Missing);
    EXPECT_EQ(doc.toPlainText(),
              QStringLiteral(
                  "No help was found for this chapter.\n\nIf you have an internet connection you can easily "
                  "update your Quarvo help files with the latest contents. Just click on the 'Online "
                  "update' button in this window."));
}
