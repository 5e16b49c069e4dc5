// The AGS export's test fixture: the scene of AgsExportSceneTestSupport.h
// over a ground-description set-up, a configuration folder and a target
// folder, the method configured and its messages kept.
#pragma once

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"
#include "model/exports/AgsExportSceneTestSupport.h"
#include "model/exports/AgsRuleChecker_test.h"
#include "model/exports/IQuarvoAgsLayoutLines.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/exports/TYClass_PublicationMethodExportAGS.h"
#include "model/publications/ExportNodeTestSupport.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "model/publications/Quarvo_PublicationsClasses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

namespace AgsExportTest {

// Gives each test a configuration, an empty target folder, the standard fake layouts and an empty
// query, and lets it build a scene, run the export and read back what was written. A test adds
// boreholes with AddBorehole, which puts the query object and its ground description under the
// same location number, then gets a configured method from MakeMethod. Exported, ExportedFiles and
// Messages show the outcome. TearDown drops the method before it frees the configuration.
class AgsExportFixture : public GroundDescriptionTest::TUGLFixture {
protected:
    void SetUp() override
    {
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoExportsClasses();
        // A failed ASSERT here leaves SetUp at once, and the test framework then skips the test
        // body. OutDir keeps its closing slash because the file name is appended to it directly.
        ASSERT_NE(CreateQuarvoConfig(Dir.path() + QLatin1Char('/')), nullptr);
        OutDir = Dir.filePath(QStringLiteral("out")) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(OutDir));
        Layouts = TFakeLayouts::Standard();
        Query.Caption = QStringLiteral("Boreholes");
    }
    void TearDown() override
    {
        Method.reset();
        FreeQuarvoConfig();
    }

    TYClass_UGL_Borehole& AddBorehole(const QString& AName, qint32 ALoc,
                                      std::initializer_list<double> Bottoms, bool Legends = true)
    {
        Query.AddObject(AName, ALoc);
        // The location number is the key by which the geology writer finds the borehole. A number
        // used twice replaces the earlier borehole here, while the query gets a further object.
        Boreholes[ALoc] = MakeAgsTestBorehole(AName, std::vector<double>(Bottoms), Legends);
        return *Boreholes[ALoc];
    }

    TYClass_PublicationMethodExportAGS& MakeMethod(IQuarvoPublicationNode& ANode)
    {
        Method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportAGS>();
        Configure(*Method, ANode);
        return *Method;
    }
    // The method's settings of the tests: TRAN row, configuration, target,
    // the fake layouts and the boreholes of the test.
    void Configure(TYClass_PublicationMethodExportAGS& M, IQuarvoPublicationNode& ANode)
    {
        // Layouts and Boreholes are handed over by reference and looked up during the run, so they
        // have to be members that outlive the call. What a test adds or swaps after this line
        // still counts.
        ConfigureAgsTestMethod(M, ANode, Dir.filePath(QStringLiteral("AGSExport.AED")),
                               OutDir + QStringLiteral("export.ags"), Layouts, Boreholes);
        // The prefix keeps the kind of message in the text: a warning "x" is stored as "W: x", any
        // other as "I: x".
        M.OnMessage = [this](const QString& Text, const QString&, bool Warning) {
            Messages.append((Warning ? QStringLiteral("W: ") : QStringLiteral("I: ")) + Text);
        };
        // TRAN edits the first method configured.
        if (!Current) Current = &M;
    }
    void TRAN(int Field, const char* Value) { Current->TRANRecord()->SetValue(Field, Q(Value)); }

    static QByteArray Read(const QString& File)
    {
        QFile f(File);
        // A file that cannot be opened reads as empty, so a test cannot tell it from an empty file
        // by this result alone.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray Exported() const { return Read(OutDir + QStringLiteral("export.ags")); }
    QStringList ExportedFiles() const { return QDir(OutDir).entryList(QDir::Files, QDir::Name); }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    QString OutDir;
    TNode Query;
    std::unique_ptr<TFakeLayouts> Layouts;
    std::map<qint32, QuarvoPtr<TYClass_UGL_Borehole>> Boreholes;
    QStringList Messages;
    QuarvoPtr<TYClass_PublicationMethodExportAGS> Method;
    TYClass_PublicationMethodExportAGS* Current = nullptr;
};

}  // namespace AgsExportTest
