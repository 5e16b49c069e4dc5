// The fixture of the layer-query runs: the methods' object type with the
// dictionary SOILDIC on SOILLAY.SOIL, five objects of three layers each, and
// the layer query of LayerQueryTestSupport.h over that field with a
// classification of its first two classes.
#pragma once

#include "data/tables/TYClass_FieldDef.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/queries/layer/LayerQueryTestSupport.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "ui/queries/methods/LayerQueryRun.h"
#include "ui/queries/methods/QueryMethodsTestFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace LayerQueryRunTest {

// The layer query of the tests over SOILLAY.SOIL: the classes Sand (mS,
// fS), Kies (G) and "Sand not Kies", and a classification of the first two.
class LayerQueryRunBase : public QueryMethodsTest::MethodsBase {
protected:
    // The base goes first because the SOILLAY structure fetched from Defs is dereferenced without
    // a check, so it has to be defined by then. Naming SOILDIC on the SOIL field ties the column
    // to the dictionary that SetUp builds under the same descriptor.
    void InstallService() override
    {
        MethodsBase::InstallService();
        TYClass_TableStructure* layers = Defs->FindDefinitionsCoreStructure(QStringLiteral("SOILLAY"));
        layers->FieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("SOILDIC"));
        RegisterQuarvoQueryDatabaseServices();
    }
    // Takes down in the reverse order of InstallService: the query services go before what the
    // base installed.
    void RemoveService() override
    {
        UnregisterQuarvoQueryDatabaseServices();
        MethodsBase::RemoveService();
    }
    void SetUp() override
    {
        MethodsBase::SetUp();
        // A fatal assertion in the base's SetUp only leaves that function, so this check stops the
        // rest from working on a half-built database.
        if (HasFatalFailure()) return;
        Soil = DictionariesTest::MakeTestDictionary({{"mS"}, {"fS"}, {"G"}, {"u"}});
        Soil->Description()->SetDescriptor(QStringLiteral("SOILDIC"));
        Soil->Description()->SetDelimiters(QStringLiteral(",-()"));
        // Comes after the delimiters are set, so that the refresh sees them as well as the codes.
        Soil->REFRESH_CodesRuntimes();
        Lookup.Add(Soil.get());
        Layered = LayerQueryTest::MakeQuery();
        Layered->SetObjectTypeDesc(QStringLiteral("NLBSGRCL"));
        // The query keeps a plain pointer to Lookup, which in turn is given a plain pointer to
        // Soil. The members are declared in the order Soil, Lookup, Layered, so they are destroyed
        // the other way round and neither pointer outlives its target.
        Layered->DictionaryLookup = &Lookup;
        for (int i = 0; i < Layered->Definitions()->Clausels()->Count(); ++i)
            Layered->Definitions()->Clausels()->ClauselAt(i)->SetClauselField(QStringLiteral("SOIL"));
        auto* op = Layered->Execute()->Classifications()->AddOperation();
        op->SetOperationName(QStringLiteral("Sand or gravel"));
        op->IDs()->AddIDs({1, 2});
        OperationID = op->OperationID();
        for (int id = 1; id <= 5; ++id) {
            AddObject(id, QStringLiteral("B%1").arg(id));
            // The start shifts with the id: object 1 gets G, u, mS, object 2 gets u, mS, G and
            // object 3 gets mS, G, u, at depths 1.5, 3 and 4.5. Each object thus holds each soil
            // once, and objects 4 and 5 repeat 1 and 2.
            const char* soils[] = {"mS", "G", "u"};
            for (int r = 0; r < 3; ++r)
                AddRow("SOILLAY", id, r + 1,
                       {{"DEPTH", 1.5 * (r + 1)}, {"SOIL", QString::fromLatin1(soils[(id + r) % 3])}});
        }
    }
    // Makes a new method object per call and keeps it in Method, so a test can read its Run and
    // LayerRows afterwards. Definitions is shared by the calls of one test and is not emptied
    // between them.
    int RunOnce(const TYClass_YQQuery& Query, qint64& Run, TYClass_YQQuery* Group = nullptr,
                const QString& File = QStringLiteral("/q/Sand.YLQ"))
    {
        Method = TY_Quarvo::CreateRoot<TYClass_QueryMethod_LayerQuery>();
        return Method->Execute(*db, Query, Run, 0, QStringLiteral("Result"), Group, OperationID, glqo_class,
                               *Layered, File, &Definitions, QStringLiteral("ABC123"));
    }
    qint64 Scalar(const QString& SQL) { return Link().YDO_FDC_ExecuteScalar(SQL).toLongLong(); }
    qint64 Rows(const char* Table_, qint64 Run)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE YLQ_ID = %2")
                          .arg(Table(QString::fromLatin1(Table_)))
                          .arg(Run));
    }
    // Returns one string per row with the cells as numbers: 1, 1.5 and NULL give "1|1.5|-". Text
    // that is not a number comes out as "0", so use it for numeric columns. A failed statement is
    // reported and gives an empty list.
    QStringList Select(const QString& SQL)
    {
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        EXPECT_TRUE(q.exec(SQL)) << SQL.toStdString();
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("-") : QString::number(q.value(i).toDouble()));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QuarvoPtr<TYClass_YQQuery> AllFive()
    {
        return Query({{1, "B1"}, {2, "B2"}, {3, "B3"}, {4, "B4"}, {5, "B5"}});
    }

    QuarvoPtr<TYClass_Dictionary> Soil;
    TDictionaryListLookup Lookup;
    QuarvoPtr<TYClass_SVQ_LayerQuery> Layered;
    int OperationID = 0;
    QuarvoPtr<TYClass_PrjDefItems> DefinitionsRoot = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    // Bound to the object of DefinitionsRoot, which therefore has to stay declared above it.
    TYClass_PrjDefItems& Definitions = *DefinitionsRoot;
    QuarvoPtr<TYClass_QueryMethod_LayerQuery> Method;
};

}  // namespace LayerQueryRunTest
