// The portal settings of a graphic: the image width that follows the page
// size, the template files offered, and the JSON records the portal reads.
#include "core/TY_QuarvoTree.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using WebConfig = StandardElements;

// Checks the defaults through the portal root, then scales the width for a table of page changes.
TEST_F(WebConfig, TheImageWidthFollowsTheLongerSideOfThePage)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_YLGraphicPortalConfig>();
    TYClass_YLGraphicWebConfig* web = config->WebConfig();
    EXPECT_EQ(web->Resolution(), 800);
    EXPECT_EQ(web->BKColor(), 0xFFFFFF);
    EXPECT_EQ(web->ImageAlign(), 2);
    EXPECT_EQ(web->WebCacheConfig()->ExpirationTime(), 60u);
    // One page change: the width before it, both page sizes, and the width expected afterwards.
    struct TCase {
        qint16 Start;
        qint32 OldX, OldY, NewX, NewY;
        qint16 Expected;
    };
    const TCase cases[] = {
        {800, 2100, 2970, 2970, 4200, 1131},  // A4 to A3: 1131.3
        {800, 2100, 2970, 2970, 2100, 800},   // turned: the longer side stays
        {800, 0, 2970, 2970, 4200, 800},      // a new page: nothing
        {800, 2100, 2970, 2970, 0, 800},
        {5, 4, 1, 10, 1, 12},                // 12.5 to the even neighbour
        {7, 4, 1, 10, 1, 18},                // 17.5 to 18
        {30000, 1000, 10, 2000, 10, 32767},  // the 16-bit property's limit
        {1, 4000, 10, 1000, 10, 1},          // never below one pixel
    };
    // The width is set anew for each row, so no row depends on the result of the one before. The
    // message after the check names the row that failed.
    for (const TCase& c : cases) {
        web->SetResolution(c.Start);
        web->PageSizeChanged(c.OldX, c.OldY, c.NewX, c.NewY);
        EXPECT_EQ(web->Resolution(), c.Expected)
            << c.Start << " " << c.OldX << "x" << c.OldY << " to " << c.NewX << "x" << c.NewY;
    }
}

TEST_F(WebConfig, TemplateFilesOfTheGraphicsFolderAreOffered)
{
    // The folder is deleted when this object goes out of scope. It is declared before the files
    // below, so the file still open at the end is closed first.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The graphic is only given a path here; its file does not exist yet, as the folder is taken
    // from the path alone.
    Graphic->FileName = QDir(dir.path()).filePath(QStringLiteral("Site.YLG"));
    auto config = TY_Quarvo::CreateRuntime<TYClass_YLGraphicPortalConfig>(Graphic.get());
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The hint starts with text so that the check below proves it was cleared.
    QString hint = QStringLiteral("x");
    EXPECT_TRUE(config->WebConfig()->BuildParameterTree(nullptr, 4, hint, tree.get()));
    EXPECT_TRUE(hint.isEmpty());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    EXPECT_EQ(tree->GetItems()->Node(0)->GetItems()->NodeCount(), 0) << "no templates yet";
    EXPECT_TRUE(tree->GetItems()->Node(0)->Text().startsWith(QStringLiteral("Available files   [")));

    // Opening for writing creates each file empty. Two of the four match the masks, and "b.php" is
    // created first although "a.HTML" is expected first in the tree.
    for (const char* name : {"b.php", "a.HTML", "c.txt", "Site.YLG"}) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A matching file one level deeper must not be offered, which is why the count below stays at
    // 2.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QFile deeper(QDir(dir.path()).filePath(QStringLiteral("sub/d.htm")));
    ASSERT_TRUE(deeper.open(QIODevice::WriteOnly));
    // A second tree is needed because BuildParameterTree adds to the tree it gets and removes
    // nothing; the first one would end up with two roots.
    auto again = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    config->WebConfig()->BuildParameterTree(nullptr, 4, hint, again.get());
    const TYClass_QuarvoTreeNodes* files = again->GetItems()->Node(0)->GetItems();
    ASSERT_EQ(files->NodeCount(), 2);
    EXPECT_EQ(files->Node(0)->Text(), QStringLiteral("a.HTML   [a.HTML]"));
    EXPECT_EQ(files->Node(1)->Text(), QStringLiteral("b.php   [b.php]"));
    EXPECT_EQ(files->Node(1)->GetImageIndex(), 263);
}

TEST_F(WebConfig, TheJSONRecordsFollowThePropertiesOnEveryRequest)
{
    auto web = TY_Quarvo::CreateRoot<TYClass_YLGraphicWebConfig>();
    // This pointer is kept across the property changes below to show that the second request fills
    // the same object.
    const TJSON_YLGraphicWebConfig* first = web->JSON_YLGraphicWebConfig();
    EXPECT_EQ(first->FResolution, 800);
    // The web record points at the cache configuration's own record, so both ways of asking lead
    // to one address.
    EXPECT_EQ(first->FJSON_WebCacheConfig, web->JSON_WebCacheConfig());
    // The setters do not touch the records; the new values arrive with the next request.
    web->SetResolution(1024);
    web->SetUseWebCache(true);
    web->WebCacheConfig()->SetExpirationTime(120);
    const TJSON_YLGraphicWebConfig* second = web->JSON_YLGraphicWebConfig();
    EXPECT_EQ(second, first) << "the same record";
    EXPECT_EQ(second->FResolution, 1024);
    EXPECT_TRUE(second->FUseWebCache);
    EXPECT_EQ(second->FJSON_WebCacheConfig->FExpirationTime, 120);
    // Fixes the key names, their order and the nesting that a reader of the text sees. 16777215 is
    // the default colour 0xFFFFFF in decimal.
    EXPECT_EQ(second->ToJSON().Serialize(0),
              QStringLiteral(
                  "{\"Resolution\":1024,\"RefreshIntervall\":0,\"BKColor\":16777215,\"UseWebCache\":true,"
                  "\"JSON_WebCacheConfig\":{\"ExpirationTime\":120,\"RenewExpirationTime\":false}}"));
}

}  // namespace
