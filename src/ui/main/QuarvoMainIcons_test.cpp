// Every image index the main window and its nodes use has a line in the
// table of theme icons: the registration table's images, the images the node
// kinds give their methods, themselves and their queries, the window's
// buttons and menus, the language flags.
#include "foundation/resources/TYClass_StringResources.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MethodTable.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace MainTest;

namespace {

using TUse = std::tuple<int, int, QString>;  // space, index, where

// The literal image indexes of the sources of a folder: the method entries
// (method image, popup image), the node images and query images (every
// number a GetImageIndex, GetOpenImageIndex or query-image function
// returns), the window's buttons and menu items.
void ScanImageIndexes(const QString& Folder, std::set<TUse>& Uses)
{
    const QRegularExpression method(
        QStringLiteral(R"(AddIconMethod\(\s*\w+\s*,\s*(\d+)\s*,\s*[^,]+,\s*(-?\d+))"));
    const QRegularExpression imageFunction(
        QStringLiteral(R"((?:GetImageIndex|GetOpenImageIndex|ObjectQueryImage)\([^)]*\)[^{;]*\{(.*?)\n?\})"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression number(QStringLiteral(R"((?:return|\?|:)\s*(\d+)\b)"));
    const QRegularExpression queryImage(QStringLiteral(R"(QueryImageIndex\s*=(?!=)\s*([^;]+);)"));
    const QRegularExpression digits(QStringLiteral(R"(\b(\d+)\b)"));
    const QRegularExpression glyph(
        QStringLiteral(R"((?:NamedButton\([^;]*?QStringLiteral\("\w+"\),|QuarvoGlyphPairIcon\()\s*(\d+))"));
    const QRegularExpression collapsed(QStringLiteral(R"(NamedButton\(panel,\s*ButtonName,\s*(\d+)\))"));
    const QRegularExpression nodePicture(
        QStringLiteral(R"((?:images\.Icon|qil_Properties\)\.(?:Icon|Pixmap))\((\d+)\))"));
    const QRegularExpression collapsedImage(QStringLiteral(R"(QStringLiteral\("Im_\w+"\),\s*(\d+))"));
    QDirIterator files(Folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String("_test")) || path.contains(QLatin1String("_bench")) ||
            path.contains(QLatin1String("Fake")) || path.contains(QLatin1String("TestSupport")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QString where = QFileInfo(path).fileName();
        for (auto m = method.globalMatch(text); m.hasNext();) {
            const auto found = m.next();
            Uses.insert({qis_Methods, found.captured(1).toInt(), where});
            if (found.captured(2).toInt() >= 0) Uses.insert({qis_Nodes, found.captured(2).toInt(), where});
        }
        for (auto m = imageFunction.globalMatch(text); m.hasNext();) {
            const QString body = m.next().captured(1);
            for (auto n = number.globalMatch(body); n.hasNext();)
                Uses.insert({qis_Nodes, n.next().captured(1).toInt(), where});
        }
        for (auto m = queryImage.globalMatch(text); m.hasNext();) {
            const QString value = m.next().captured(1);
            for (auto n = digits.globalMatch(value); n.hasNext();)
                if (const int i = n.next().captured(1).toInt(); i > 1) Uses.insert({qis_Nodes, i, where});
        }
        for (const QRegularExpression* rx : {&glyph, &collapsed})
            for (auto m = rx->globalMatch(text); m.hasNext();)
                Uses.insert({qis_Glyphs, m.next().captured(1).toInt(), where});
        for (const QRegularExpression* rx : {&nodePicture, &collapsedImage})
            for (auto m = rx->globalMatch(text); m.hasNext();)
                Uses.insert({qis_Nodes, m.next().captured(1).toInt(), where});
    }
}

TEST(MainIcons, EveryImageIndexInUseHasAThemeIcon)
{
    std::set<TUse> uses;
    for (const TQuarvoMethodRow& row : QuarvoMethodTable()) {
        if (row.MethodImage >= 0)
            uses.insert({qis_Methods, row.MethodImage, QString::fromLatin1(row.WindowClass)});
        if (row.PopupImage >= 0)
            uses.insert({qis_Nodes, row.PopupImage, QString::fromLatin1(row.WindowClass)});
    }
    const QString sources = QStringLiteral(QUARVO_SOURCE_DIR);
    const size_t fromTable = uses.size();
    ScanImageIndexes(sources + QStringLiteral("/ui/main"), uses);
    ScanImageIndexes(sources + QStringLiteral("/data/database"), uses);
    // The scan finds the node kinds' methods, images and the window's glyphs.
    EXPECT_GT(uses.size(), fromTable + 100);
    for (int l = 0; l <= 15; ++l)
        if (QuarvoUILanguages & ResourceLanguageBit(TResourceLanguage(l)))
            uses.insert({qis_Nodes, TYClass_StringResources::GetLanguageImageIndex(TResourceLanguage(l)),
                         QStringLiteral("language %1").arg(l)});
    int glyphs = 0;
    for (const auto& [space, index, where] : uses) {
        glyphs += space == qis_Glyphs;
        EXPECT_FALSE(QuarvoThemeIconName(TQuarvoIconSpace(space), index).isEmpty())
            << "space " << space << ", index " << index << " (" << where.toStdString() << ")";
    }
    EXPECT_GE(glyphs, 10);
}

// The window itself, its three menus filled, asks for no index without a line.
TEST_F(MethodHandlerFixture, MainWindowAndMenusShowNoNeutralIcon)
{
    auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    auto system = TY_Quarvo::CreateRoot<TYOMSY_System>();
    ClearQuarvoThemeIconMisses();
    TQuarvoOM om;
    om.Init_YOMDesign(*databases, *system, *Handler);
    om.Init_SetControlResources();
    om.FillFileMenu();
    om.FillInfoMenu();
    om.FillHelpMenu();
    om.resize(1000, 700);
    om.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QuarvoThemeIconMisses().isEmpty()) << QuarvoThemeIconMisses().size();
    EXPECT_FALSE(om.FilePopup->actions().isEmpty());
    om.Done_YOMDesign();
}

}  // namespace
