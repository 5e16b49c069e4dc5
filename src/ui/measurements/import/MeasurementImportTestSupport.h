// What the import wizard's tests share: the editor's installation with the
// demo database and its water-quality data type "TW1" (PH, COND, TURB,
// NOTE), the wizard and the automatic import registered, an import and a
// report folder of the test with the laboratory file of the engine's tests
// in it, and the wizard opened on a node as the method framework opens it.
#pragma once

#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/QuarvoRegistry.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/measurements/import/TFunc_MesAutoImport.h"
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"
#include "ui/measurements/import/TQuarvoImportSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

namespace MesImportTest {

using namespace MesEditorTest;

inline QString LabFile()
{
    return QStringLiteral(QUARVO_TESTDATA "/../../../model/measurements/import/testdata/lab-semicolon.csv");
}

class MesImportFixture : public MesEditorFixture {
protected:
    void SetUp() override
    {
        MesEditorFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterQuarvoMeasurementsImportClasses();
        RegisterQuarvoMeasurementImport();
        ASSERT_TRUE(Folders.isValid());
        ImportFolder = Folders.filePath(QStringLiteral("import"));
        ReportFolder = Folders.filePath(QStringLiteral("reports"));
        QDir().mkpath(ImportFolder);
        RegWriteString(QStringLiteral("Import\\"), QStringLiteral("MesAutoImport"),
                       QStringLiteral("ImportFolder"), ImportFolder);
        RegWriteString(QStringLiteral("Import\\"), QStringLiteral("MesAutoImport"),
                       QStringLiteral("ReportFolder"), ReportFolder);
        Lab = ImportFolder + QStringLiteral("/lab-semicolon.csv");
        ASSERT_TRUE(QFile::copy(QDir::cleanPath(LabFile()), Lab)) << LabFile().toStdString();
    }
    void TearDown() override
    {
        for (auto& wizard : Wizards)
            wizard->Finalize();
        Wizards.clear();
        UnregisterQuarvoMeasurementImport();
        MesEditorFixture::TearDown();
    }

    // The wizard as the method framework makes it and binds it to the node;
    // null when the node gives no window.
    TMeth_Import_MeasurementData* OpenWizard(TYOM_Elementar* Node,
                                             TMethodIdent Ident = CWT_ImportMeasurementData,
                                             TY_Quarvo* StartParams = nullptr)
    {
        auto wizard = std::make_unique<TMeth_Import_MeasurementData>();
        wizard->MIdent = Ident;
        wizard->MShowType = CWS_Modal;
        wizard->YOMDB_Databases = Databases;
        wizard->Initialize();
        wizard->AssignStartParams(StartParams);
        wizard->resize(980, 700);
        if (!wizard->TreeViewChange(Node)) {
            wizard->Finalize();
            return nullptr;
        }
        Wizards.push_back(std::move(wizard));
        return Wizards.back().get();
    }
    // The wizard on the levels query (Demo 1 and 2) with the laboratory
    // file read, "TW1" chosen, "Well 1" linked to Demo 1 and the parameter
    // columns linked automatically.
    TMeth_Import_MeasurementData* LinkedWizard(const QString& AFile = QString())
    {
        TMeth_Import_MeasurementData* w = OpenWizard(LevelsQuery());
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        EXPECT_TRUE(
            w->ImportFilePreview()->OpenSource(AFile.isEmpty() ? Lab : AFile, QStringLiteral(";"), true));
        w->ImportFilePreview()->SetDateFormat(QStringLiteral("DD/MM/YYYY"));
        w->DataSource_OnDateFormatChange();
        w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
        EXPECT_TRUE(Select(w->MesPointListDB(), QStringLiteral("Demo 1")));
        EXPECT_TRUE(Select(w->MesPointListData(), QStringLiteral("Well 1")));
        EXPECT_TRUE(w->MesPointLink_Pair());
        w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
        ChooseDataType(*w, QStringLiteral("TW1"));
        w->ParameterLink_Auto();
        return w;
    }
    static void ChooseDataType(TMeth_Import_MeasurementData& W, const QString& ADescriptor)
    {
        const int index = W.CBDataType->findData(ADescriptor);
        ASSERT_GE(index, 0) << ADescriptor.toStdString();
        W.CBDataType->setCurrentIndex(index);
        W.ParameterLink_DataObjectTypeChange();
    }
    static bool Select(QTreeWidget* AList, const QString& AText)
    {
        for (int i = 0; i < AList->topLevelItemCount(); ++i)
            if (AList->topLevelItem(i)->text(0) == AText) {
                AList->setCurrentItem(AList->topLevelItem(i));
                return true;
            }
        return false;
    }
    static QStringList Texts(QTreeWidget* AList)
    {
        QStringList texts;
        for (int i = 0; i < AList->topLevelItemCount(); ++i)
            texts << AList->topLevelItem(i)->text(0);
        return texts;
    }
    QString WriteFile(const QString& AName, const QByteArray& ABytes)
    {
        const QString path = ImportFolder + QLatin1Char('/') + AName;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
        return path;
    }
    // The project's query of all its objects (Demo 1 to 3 and those a test added).
    TYOMDB_ObjectQuery* AllObjects()
    {
        TYOMDB_Project* project = DemoProject();
        TYOMDB_Objects* folder = project ? project->GetLocationsNode() : nullptr;
        if (!folder) return nullptr;
        folder->TreeViewUI_ExpandNode(false);
        // Once objects were added the type's own query may take the place of all objects'.
        TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
        if (!all) all = folder->GetDescLocQuery(QuarvoDemoObjectType);
        if (all) all->TreeViewUI_ExpandNode(false);
        return all;
    }
    // A value a second connection reads (the table named as the program
    // names it).
    QString Scalar(const QString& ASQL, const char* ATable, const QVariantMap& AParams = {})
    {
        if (!Second) Second = OpenSecond(Db().Settings()->ConnectionString());
        TYDOBASDatabase& link = *Second->YDODatabase();
        const QString table = QString::fromLatin1(ATable);
        // The measurement register is named as the database's system tables are.
        return link.YDO_FDC_ExecuteScalar(ASQL.arg(table == QLatin1String("MESREG")
                                                       ? Second->SQL_GetTableName(table)
                                                       : link.YDO_GetSchemaPrefixTabName(table)),
                                          AParams);
    }
    // The TW1 records of Demo 1 and 2 a second connection reads.
    size_t StoredTW1() { return Stored(QStringLiteral("TW1"), Demo1, QStringLiteral("PH")).size(); }

    QTemporaryDir Folders;
    QString ImportFolder;
    QString ReportFolder;
    QString Lab;
    std::vector<std::unique_ptr<TMeth_Import_MeasurementData>> Wizards;
};

}  // namespace MesImportTest
