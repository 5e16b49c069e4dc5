// The layer column with its signs from a layer query: the single query over
// one field, a classification file of the layer-query cache, and the
// problems a query run leaves on the element.
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <QDir>

namespace {

using namespace DrawLogTest;

const std::vector<TLayerRow> kLayers = {
    {"0.30", "Mu", "topsoil"}, {"1.20", "S", "sand"}, {"3.50", "T", "clay"}, {"5.00", "G", "gravel"}};

// A built-in layer-description type answers layer queries, "BOR" does not.
constexpr const char* kQueryType = "KA5LOKAT";

class DrawLogQuery : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        Type(kQueryType, {"LOC", "LAY"});
        CreateQuarvoLayerQueries(nullptr);
        // The layer queries read the codes through the global registration.
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        QuarvoPtr<TYClass_Dictionary> petro = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        petro->AssignClass(Petro);
        petro->REFRESH_CodesRuntimes();
        Registration->AddLoadedDictionary(std::move(petro));
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        Log->LogParams()->LogDataSource()->SetSignSourceType(dlogsst_query);
    }
    void TearDown() override
    {
        FreeQuarvoLayerQueries();
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        Registration.reset();
        DrawLogFixture::TearDown();
    }
    TYClass_LogLayerQuery* Query() const { return Log->LogParams()->LogDataSource()->LayerQuery(); }
    void SingleQuery(const char* Field, const char* Definition) const
    {
        Query()->SetLayerQueryType(dloglqt_singlequery);
        TYClass_LogLayerSingleQuery* single = Query()->LayerSingleQuery();
        single->SetQueryField(QString::fromUtf8(Field));
        single->SetQueryDefinition(QString::fromUtf8(Definition));
        single->QuerySign()->SetVectorSign(QStringLiteral("QUARDEF"), 3, 0x000000, kMatchColor, 0);
    }
    // A classification file whose class 1 marks the layers containing "T"
    // with sign 2; it names its own sign table.
    QString WriteClassificationFile() const
    {
        QuarvoPtr<TYClass_SVQ_LayerQuery> file = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        file->MakeSingleClausel(QString::fromLatin1(kQueryType), QStringLiteral("QUARDEF"),
                                QStringLiteral("PETRO"), QStringLiteral("clay"), QStringLiteral("T"), 2, 0,
                                kMatchColor);
        const QString path = QDir(Tree.Path(QStringLiteral("SYSLIB"))).filePath(QStringLiteral("CLAY.YLQ"));
        file->SaveQuarvoClassToFile(path);
        return path;
    }
    // Each picture as "top-bottom:sign number".
    QStringList Pictures() const
    {
        QStringList l;
        if (!Log->FLayerPics) return l;
        for (const TSVO_LayerPic* p : *Log->FLayerPics)
            l << QStringLiteral("%1-%2:%3")
                     .arg(p->HG)
                     .arg(p->LG)
                     .arg(p->FillSign.MainSignsC > 0 ? p->FillSign.MainSigns[0].Index : 0);
        return l;
    }
    static constexpr quint32 kMatchColor = 0x00C0FF;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
};

// The single query marks the layers whose field holds the definition; the
// column draws them with the query's sign and the query's sign table. The
// clause takes the definition as its value, so a quote in it only makes a
// value no layer holds.
TEST_F(DrawLogQuery, TheSingleQueryMarksTheLayersHoldingItsDefinition)
{
    MakeLocation(kLayers, kQueryType);
    struct TCase {
        const char* Field;
        const char* Definition;
        QStringList Pictures;
    };
    const TCase cases[] = {
        {"LAY.PETRO", "S", {"0-0.3:0", "0.3-1.2:3", "1.2-3.5:0", "3.5-5:0"}},
        {"PETRO", "G", {"0-0.3:0", "0.3-1.2:0", "1.2-3.5:0", "3.5-5:3"}},
        {"LAY.PETRO", "S' OR 'T", {"0-0.3:0", "0.3-1.2:0", "1.2-3.5:0", "3.5-5:0"}},
    };
    // The clause reads alike under an English and a German user interface.
    for (const char* word : {"contains", "enthält"}) {
        TReplacedResources language({{4433, QString::fromUtf8(word)}});
        for (const TCase& c : cases) {
            SingleQuery(c.Field, c.Definition);
            Calculate();
            EXPECT_EQ(Log->FClassError, glqce_OK) << word << " " << c.Definition;
            EXPECT_EQ(Pictures(), c.Pictures) << word << " " << c.Definition;
            EXPECT_EQ(Log->FQuerySignTable, QStringLiteral("QUARDEF"));
        }
    }

    SingleQuery("LAY.PETRO", "S");
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    const QStringList fills = Fills(Draw());
    EXPECT_EQ(fills.filter(QStringLiteral(" %1").arg(kMatchColor, 6, 16, QLatin1Char('0'))).size(), 1)
        << fills.join(QLatin1Char('\n')).toStdString();
}

// A classification file of the cache: its class marks the layers, its sign
// table replaces the translation type's; a missing file or an operation the
// file does not hold is the element's problem.
TEST_F(DrawLogQuery, AClassificationFileAndItsProblems)
{
    MakeLocation(kLayers, kQueryType);
    const QString file = WriteClassificationFile();
    Query()->SetLayerQueryType(dloglqt_operation);
    TYClass_LogLayerQueryOperation* operation = Query()->LayerQueryOperation();
    operation->SetOperationType(dloglct_classification);
    struct TCase {
        QString File;
        qint16 OperationID;
        TSVQ_ClassError Error;
        quint16 Problem, Solution;  // 1180: the element's "no problem"
        QStringList Pictures;
    };
    const TCase cases[] = {
        {file, 1, glqce_OK, 1180, 0, {"0-0.3:0", "0.3-1.2:0", "1.2-3.5:2", "3.5-5:0"}},
        {file, 9, glqce_opid, 4404, 4405, {}},
        {file + QStringLiteral(".missing"), 1, glqce_classfile, 4402, 4403, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.OperationID);
        operation->SetOperationFile(c.File);
        operation->SetOperationID(c.OperationID);
        EXPECT_NO_THROW(Calculate());
        EXPECT_EQ(Log->FClassError, c.Error);
        EXPECT_EQ(Pictures(), c.Pictures);
        TYL_ProblemInfo info;
        Log->GetProblemInfo(info);
        EXPECT_EQ(info.TheProblem, c.Problem);
        EXPECT_EQ(info.TheLoesung, c.Solution);
        TWinColor colour = 0;
        if (c.Error != glqce_OK) {
            ASSERT_TRUE(Log->PlaceholderColor(colour));
            EXPECT_EQ(colour, WinRGB(255, 0, 0)) << "a layer-query error is red";
        }
    }
}

// A type outside the layer-description types gets no pictures and the
// problem that it cannot show layer query results.
TEST_F(DrawLogQuery, OnlyLayerQueryTypesShowQueryResults)
{
    MakeLocation(kLayers, "BOR");
    SingleQuery("LAY.PETRO", "S");
    Calculate();
    EXPECT_EQ(Log->FClassError, glqce_loctype);
    EXPECT_FALSE(Log->HasPict());
    TYL_ProblemInfo info;
    Log->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 4450);
    TWinColor colour = 0;
    ASSERT_TRUE(Log->PlaceholderColor(colour));
    EXPECT_EQ(colour, WinRGB(255, 0, 0));
    // The data signs of the same location are drawn as before.
    Log->LogParams()->LogDataSource()->SetSignSourceType(dlogsst_data);
    Calculate();
    EXPECT_EQ(Log->FClassError, glqce_OK);
    EXPECT_TRUE(Log->HasPict());
}

}  // namespace
