/*
 * Runs the SEP export on an in-memory query tree and checks the files it leaves in a temporary
 * folder. The fixture sets up three object types, gives SEP filters to two of them and installs a
 * loader that builds each object on demand from the maps Add fills. A test therefore adds its
 * nodes first, then sets the export type and destination, and only then calls Execute. One test
 * reads an exported file back through the SEP import, and the name rules are tested without the
 * fixture.
 */
#include "model/exports/TYClass_PublicationMethodExportSEP.h"

#include "core/legacy/SV_ImExFilters.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/objects/LayersTestSupport.h"
#include "model/publications/Quarvo_PublicationsClasses.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

// Serves both as the query root and as its results: a root owns its children and hands them out as
// plain pointers. The database is null, which works here because the fixture's loaders ignore
// their database argument.
class TNode : public IQuarvoPublicationNode {
public:
    QString Caption;
    qint32 Location = 0;
    std::vector<std::unique_ptr<TNode>> Children;
    quint16 PublicationNodeClassID() const override { return QuarvoPublicationNode_ObjectQuery; }
    QString PRJ_ID() const override { return QStringLiteral("ABC123"); }
    qint32 LOC_ID() const override { return Location; }
    QString INV_ID() const override { return QString(); }
    QString PublicationCaption() const override { return Caption; }
    int PublicationChildCount() override { return int(Children.size()); }
    IQuarvoPublicationNode* PublicationChild(int Index) override { return Children.at(size_t(Index)).get(); }
    TYClass_Database* PublicationDatabase() const override { return nullptr; }
    // Only the SEP export question gets a yes; every other question is refused.
    bool PublicationCan(TQuarvoPublicationQuestion Q) override { return Q == pubq_CanSEPExport; }
};

// The SEP filter of a type: the head line's four entries and the name on
// the second line.
std::unique_ptr<TSVO_SEPFltr> Filter(const char* AType)
{
    auto filter = std::make_unique<TSVO_SEPFltr>();
    filter->HeadDesc = QString::fromLatin1(AType);
    filter->Entrys = std::make_unique<TColl>();
    const int entries[][5] = {
        {1, 1, 10, 0, 0}, {1, 11, 3, 0, 0}, {1, 14, 10, 0, 0}, {1, 24, 10, 0, 0}, {2, 40, 10, 0, 4}};
    for (const auto& l : entries) {
        auto e = std::make_unique<TSVO_SEPEntry>();
        e->LineNr = quint8(l[0]);
        e->FBeg = quint8(l[1]);
        e->FLen = quint8(l[2]);
        e->FDec = quint8(l[3]);
        e->FPos = quint8(l[4]);
        filter->Entrys->Insert(std::move(e));
    }
    return filter;
}

class SEPExport : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoExportsClasses();
        // The type name completes both table names, so BOH gets LOCBOH and LAYBOH; the loader
        // builds the LAY name the same way.
        for (const char* type : {"BOH", "OTH", "KELDSEP3"}) {
            const QByteArray loc = QByteArray("LOC") + type, lay = QByteArray("LAY") + type;
            Core(loc.constData(), 1,
                 {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"KOMMENTAR", "C", 80}, {"NAME"}}, "", true);
            TYClass_TableStructure* l = LayerStructure(
                lay.constData(), 2, false,
                {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO", "C", 200}});
            // OTH gets this flag too, so the missing filter is the only thing in this setup that
            // sets it apart from BOH.
            l->GetDescription()->SetIsSEP1Compatible(true);
            Type(type, {loc.constData(), lay.constData()});
        }
        Filters = std::make_unique<TSVO_SEPFltrs>();
        Filters->Insert(Filter("BOH"));
        Filters->Insert(Filter("KELDSEP3"));
        // Only a plain pointer is handed over; the fixture keeps ownership, so TearDown must
        // withdraw it.
        SetQuarvoSEPFilters(Filters.get());
        Method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportSEP>();
        Method->YOMClass = &Query;
        // The location ID is the key into both maps. An ID that Add never issued makes at() throw
        // instead of yielding an empty object.
        Method->ObjectLoader = [this](TYClass_Database*, const QString&, qint32 Loc) {
            auto o = NewObject(Types.at(Loc), "ABC123", quint32(Loc));
            o->GENDATA_SetFieldContent(QStringLiteral("NAME"), Names.at(Loc), false, true);
            // This single layer row is the one the read-back test counts.
            AddRow(*o->TABLES_TableNeeded(QStringLiteral("LAY") + QLatin1String(Types.at(Loc))),
                   {"ABC123", "1", "2.5", "S"});
            return o;
        };
    }
    void TearDown() override
    {
        // The method goes first because it points to Query and its loader captures the fixture.
        // The filter pointer is then cleared before Filters is destroyed with the fixture.
        Method.reset();
        SetQuarvoSEPFilters(nullptr);
        LayersFixture::TearDown();
    }
    void Add(const char* Type, const QString& Name)
    {
        auto n = std::make_unique<TNode>();
        // Taken before the push, so the first node gets 1 and the location equals the node's
        // position in the query.
        n->Location = qint32(Query.Children.size() + 1);
        n->Caption = Name;
        // Stores the pointer, not the text, so Type has to outlive the test; the string literals
        // passed here do.
        Types[n->Location] = Type;
        Names[n->Location] = Name;
        Query.Children.push_back(std::move(n));
    }
    QByteArray Read(const QString& Name) const
    {
        QFile f(Dir.filePath(Name));
        // A missing file reads as empty, just like a file without content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files, QDir::Name); }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    TNode Query;
    std::map<qint32, const char*> Types;
    std::map<qint32, QString> Names;
    std::unique_ptr<TSVO_SEPFltrs> Filters;
    QuarvoPtr<TYClass_PublicationMethodExportSEP> Method;
};

TEST_F(SEPExport, SingleFilesAreNumberedByPositionAndSkipObjectsWithoutFilter)
{
    Add("BOH", QStringLiteral("Müller 1"));
    Add("OTH", QStringLiteral("No filter"));
    Add("BOH", QStringLiteral("B3"));
    // This type has a filter, yet no 00004.HY is expected below, so the type itself must be left
    // out.
    Add("KELDSEP3", QStringLiteral("SEP3"));
    EXPECT_EQ(Method->ExportType(), texpst_SingleFiles);
    Method->OutputDestination = Dir.path() + QLatin1Char('/');
    Method->Execute();
    // The skipped second object leaves a gap: the third keeps its number 3 and is not moved up to
    // 2.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("00001.HY"), QStringLiteral("00003.HY")}));
    const QByteArray bytes = Read(QStringLiteral("00001.HY"));
    // FC is the single Windows-1252 byte for ü; UTF-8 would have written the two bytes C3 BC.
    EXPECT_TRUE(bytes.contains("M\xFCller 1")) << bytes.toStdString();
    // Equal counts mean that no LF stands without its CR.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    // The bytes are Windows-1252 as an outside converter reads them.
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    // The cross-check is skipped on machines without iconv.
    if (!iconv.isEmpty()) {
        QProcess p;
        p.start(iconv, {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                        QStringLiteral("UTF-8"), Dir.filePath(QStringLiteral("00001.HY"))});
        ASSERT_TRUE(p.waitForFinished(4000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Müller 1")));
    }

    // The file reads back into an object through the SEP import.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The text ends with CR LF, so the split leaves an empty last element that is not a line of
    // the file.
    lines.removeLast();
    auto back = NewObject("BOH");
    EXPECT_EQ(back->IMPORT_ReadSEP1(lines, *Filters->GetFltr(QStringLiteral("BOH"))), 0);
    EXPECT_EQ(back->GENDATA_GetFieldContent(QStringLiteral("NAME")), QStringLiteral("Müller 1"));
    const TYClass_Table* lay = back->TABLES_FindTable(QStringLiteral("LAYBOH"));
    ASSERT_NE(lay, nullptr);
    EXPECT_EQ(lay->GetRecordCount(), 1);
}

TEST_F(SEPExport, ACatalogueGetsItsIndexFileBesideIt)
{
    Add("BOH", QStringLiteral("B1"));
    Add("OTH", QStringLiteral("No filter"));
    Add("BOH", QStringLiteral("B3"));
    Method->SetExportType(texpst_Catalog);
    Method->OutputDestination = Dir.filePath(QStringLiteral("data.KHY"));
    Method->Execute();
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("data.KHY"), QStringLiteral("data.NHY")}));
    // The index keeps the query positions, so the object without a filter leaves a gap here as
    // well.
    EXPECT_EQ(Read(QStringLiteral("data.NHY")), QByteArray("00001.HY\r\n00003.HY\r\n"));
    const QByteArray catalog = Read(QStringLiteral("data.KHY"));
    EXPECT_TRUE(catalog.contains("B1"));
    EXPECT_TRUE(catalog.contains("B3"));
    EXPECT_FALSE(catalog.contains("No filter"));
}

TEST_F(SEPExport, ACancelledCatalogueKeepsTheObjectsDoneAndAFailureEndsTheProgress)
{
    Add("BOH", QStringLiteral("B1"));
    Add("BOH", QStringLiteral("B2"));
    Method->SetExportType(texpst_Catalog);
    Method->OutputDestination = Dir.filePath(QStringLiteral("data.KHY"));
    int steps = 0;
    Method->OnExportProgress = [&](int, int, const QString&) { ++steps; };
    // The first progress call raises steps to 1 and every later query answers yes, so B1 is
    // finished and B2 is never written.
    Method->OnCancelQuery = [&] { return steps >= 1; };
    Method->Execute();
    EXPECT_EQ(Read(QStringLiteral("data.NHY")), QByteArray("00001.HY\r\n"));

    bool ended = false;
    // Both the flag and the callback must go, as steps stays at 1 and would cancel the second run
    // before the loader can fail.
    Method->Cancel = false;
    Method->OnCancelQuery = nullptr;
    Method->OnExportProgressEnd = [&](TYClass_PublicationMethod*) { ended = true; };
    Method->ObjectLoader = [](TYClass_Database*, const QString&, qint32) -> QuarvoPtr<TYClass_QuarvoObject> {
        throw EQuarvoError::CreateStr(QStringLiteral("cannot be read"));
    };
    // The loader's error must reach the caller, and the end callback must still have run on the
    // way out.
    EXPECT_THROW(Method->Execute(), EQuarvoError);
    EXPECT_TRUE(ended);
}

TEST(SEPExportNames, FileNamesAndIndexFiles)
{
    EXPECT_EQ(TYClass_PublicationMethodExportSEP::SEPFileName(3), QStringLiteral("00003.HY"));
    EXPECT_EQ(TYClass_PublicationMethodExportSEP::SEPFileName(12345), QStringLiteral("12345.HY"));
    // The cases cover a replaced extension, a missing one, a dot in the folder name that must not
    // count as an extension, and a name with two dots where only the last part changes.
    const struct {
        const char* Catalog;
        const char* Index;
    } cases[] = {{"/x/data.KHY", "/x/data.NHY"},
                 {"/x/data", "/x/data.NHY"},
                 {"/x.y/data", "/x.y/data.NHY"},
                 {"/x/a.b.khy", "/x/a.b.NHY"}};
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_PublicationMethodExportSEP::IndexFileName(QString::fromLatin1(c.Catalog)),
                  QString::fromLatin1(c.Index))
            << c.Catalog;
}

}  // namespace
