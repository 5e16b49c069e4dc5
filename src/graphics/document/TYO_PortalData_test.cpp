// A request of the web portal: its sections read into the portal data, the
// two ways a query value is split, copying between requests and the
// password kept only in the object.
#include "foundation/config/EXT_INIT.h"
#include "graphics/document/TYO_PortalData.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty string, so the test that reads every value asserts
// that the text is not empty before it goes on.
QString Fixture(const char* Name)
{
    QFile file(QStringLiteral(QUARVO_TESTDATA "/portal/") + QLatin1String(Name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(PortalData, ARequestFillsEveryPart)
{
    TYO_PortalData data;
    const QString request = Fixture("request.ini");
    ASSERT_FALSE(request.isEmpty());
    // This call also loads the request, which the checks below rely on.
    EXPECT_TRUE(data.ObjectIsSelectedYOMObject(request));
    EXPECT_EQ(data.DataBase, QStringLiteral("SiteDB"));
    EXPECT_EQ(data.UserName, QStringLiteral("portal"));
    EXPECT_EQ(data.Password(), QStringLiteral("s3cret!"));
    EXPECT_EQ(data.ObjectIDs, (QStringList{QStringLiteral("SelectedYOMObject"), QStringLiteral("BH-102")}));
    EXPECT_EQ(data.QLConfigs, QStringList{QStringLiteral("Quick A")});
    EXPECT_EQ(data.VersionName, QStringLiteral("Final"));
    EXPECT_EQ(data.Scale, 200);
    EXPECT_EQ(data.DocumentName, QStringLiteral("Report.ylo"));
    // Reading a request does not touch the report name or the client-call flag, so both keep their
    // defaults.
    EXPECT_TRUE(data.ReportName.isEmpty());
    EXPECT_FALSE(data.ClientCall);
    // "~" keeps a "+" inside the parameter; "+" splits every part; an empty
    // value adds no query.
    ASSERT_EQ(data.PortalQueries.size(), 2u);
    EXPECT_EQ(data.PortalQueries[0]->QueryName, QStringLiteral("Layers"));
    EXPECT_EQ(data.PortalQueries[0]->QueryParams, QStringList{QStringLiteral("depth>2+top")});
    EXPECT_EQ(data.PortalQueries[1]->QueryName, QStringLiteral("Samples"));
    EXPECT_EQ(data.PortalQueries[1]->QueryParams, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(PortalData, OddTextsGiveEmptyOrNeutralValues)
{
    struct Case {
        const char* Text;
        const char* FirstQuery;
        qint32 Scale;
        bool Selected;
    };
    // A key outside a section is not read. The fourth row matches the object in lower case and
    // splits at ~, so its query is Q and a+b stays whole. In the last row QueryX counts by its
    // beginning, while Other does not.
    const Case cases[] = {
        {"", "", 0, false},
        {"no sections at all\nQuery1=x+y", "", 0, false},
        {"[Params]\nScale=abc", "", 0, false},  // a scale that is no number
        {"[Objects]\nObjectID1=selectedyomobject\n[QueryParams]\nQuery7=Q~a+b", "Q", 0, true},
        {"[QueryParams]\nQueryX=Q+a+b\nOther=Z", "Q", 0, false},
    };
    for (const Case& c : cases) {
        TYO_PortalData data;
        EXPECT_EQ(data.ObjectIsSelectedYOMObject(QString::fromUtf8(c.Text)), c.Selected) << c.Text;
        EXPECT_EQ(data.Scale, c.Scale) << c.Text;
        // No query gives a null QString, which equals the empty expected text, so one check serves
        // both outcomes.
        EXPECT_EQ(data.PortalQueries.empty() ? QString() : data.PortalQueries[0]->QueryName,
                  QString::fromUtf8(c.FirstQuery))
            << c.Text;
        EXPECT_TRUE(data.DataBase.isEmpty()) << c.Text;
    }
}

TEST(PortalData, AssigningCopiesTheConnectionAndAppendsTheObjects)
{
    TYO_PortalData source;
    source.InitFromRequestString(Fixture("request.ini"));
    // These two differ from the defaults, so the checks that the target's stay empty and false
    // would notice a copy.
    source.ReportName = QStringLiteral("Profile");
    source.ClientCall = true;

    TYO_PortalData target;
    // The target starts with an object, a query and a document name of its own, to show which are
    // appended, replaced or kept.
    target.InitFromRequestString(QStringLiteral("[Objects]\nObjectID1=OWN\n[QueryParams]\nQuery1=Mine+x\n"
                                                "[DOCUMENT]\nName=Mine.ylo"));
    // Assigning twice tells appending from replacing: the object IDs grow to 1 + 2 + 2 = 5 and the
    // configurations to 0 + 1 + 1 = 2, while the queries stay at the source's 2.
    target.AssignPortalData(source);
    target.AssignPortalData(source);
    EXPECT_EQ(target.ObjectIDs, (QStringList{QStringLiteral("OWN"), QStringLiteral("SelectedYOMObject"),
                                             QStringLiteral("BH-102"), QStringLiteral("SelectedYOMObject"),
                                             QStringLiteral("BH-102")}));
    EXPECT_EQ(target.QLConfigs.size(), 2);
    // ASSERT, because the next line would read past the end of an empty list.
    ASSERT_EQ(target.PortalQueries.size(), 2u) << "the queries are replaced, not appended";
    EXPECT_EQ(target.PortalQueries[0]->QueryName, QStringLiteral("Layers"));
    EXPECT_NE(target.PortalQueries[0].get(), source.PortalQueries[0].get()) << "copies of their own";
    EXPECT_EQ(target.DataBase, QStringLiteral("SiteDB"));
    EXPECT_EQ(target.Password(), QStringLiteral("s3cret!"));
    EXPECT_EQ(target.Scale, 200);
    EXPECT_EQ(target.VersionName, QStringLiteral("Final"));
    EXPECT_EQ(target.DocumentName, QStringLiteral("Mine.ylo")) << "not copied";
    EXPECT_TRUE(target.ReportName.isEmpty());
    EXPECT_FALSE(target.ClientCall);

    // The password is the object's own: overwriting it leaves the source's.
    target.SetPassword(QStringLiteral("other"));
    EXPECT_EQ(source.Password(), QStringLiteral("s3cret!"));
}

}  // namespace
